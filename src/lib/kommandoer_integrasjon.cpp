/*
 * Defines registrer_integrasjon with an empty body, so calling it adds no commands.
 */
#include "lib/kommandoer.hpp"

namespace vuzuv::kommandoer {

void registrer_integrasjon(ipc::Kommandotabell&) {}

}  // namespace vuzuv::kommandoer

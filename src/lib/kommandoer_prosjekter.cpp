/*
 * Defines registrer_prosjekter with an empty body, so calling it adds no commands.
 */
#include "lib/kommandoer.hpp"

namespace vuzuv::kommandoer {

void registrer_prosjekter(ipc::Kommandotabell&) {}

}  // namespace vuzuv::kommandoer

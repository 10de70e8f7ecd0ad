/*
 * Defines registrer_virksomhet with an empty body, so calling it adds no commands.
 */
#include "lib/kommandoer.hpp"

namespace vuzuv::kommandoer {

void registrer_virksomhet(ipc::Kommandotabell&) {}

}  // namespace vuzuv::kommandoer

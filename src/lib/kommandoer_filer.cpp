/*
 * Defines registrer_filer with an empty body, so calling it adds no commands.
 */
#include "lib/kommandoer.hpp"

namespace vuzuv::kommandoer {

void registrer_filer(ipc::Kommandotabell&) {}

}  // namespace vuzuv::kommandoer

#include "lib/kommandoer.hpp"

namespace vuzuv::kommandoer {

void registrer_pseudonym(ipc::Kommandotabell&) {}

}  // namespace vuzuv::kommandoer

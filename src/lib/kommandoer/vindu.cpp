#include "lib/kommandoer.hpp"

namespace vuzuv::kommandoer {

void registrer_vindu(ipc::Kommandotabell&) {}

}  // namespace vuzuv::kommandoer

#include "lib/kommandoer.hpp"
#include "setningsmodell/modell.hpp"

namespace vuzuv::kommandoer {

void registrer_setning(ipc::Kommandotabell& t) {
  // Reads the start-up search's cell; never loads the model.
  t.legg_til("setning_status", ipc::Modus::Synkron, ipc::kall(setningsmodell::setningsmodell_funnet));
  t.legg_til("setning_poeng", ipc::Modus::Blokkerende, ipc::kall(setningsmodell::setning_poeng_arbeid, "setninger"));
}

}  // namespace vuzuv::kommandoer

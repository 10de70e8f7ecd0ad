#include "lib/kommandoer.hpp"
#include "revisjon/revisjon.hpp"

namespace vuzuv::ipc {

const Kommandotabell& app_kommandoer() {
  static const Kommandotabell tabell = [] {
    Kommandotabell t;
    kommandoer::registrer_vindu(t);
    kommandoer::registrer_filer(t);
    kommandoer::registrer_prosjekter(t);
    kommandoer::registrer_integrasjon(t);
    kommandoer::registrer_pseudonym(t);
    kommandoer::registrer_virksomhet(t);
    revisjon::registrer(t);
    return t;
  }();
  return tabell;
}

}  // namespace vuzuv::ipc

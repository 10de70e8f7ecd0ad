/*
 * Builds the application's single command table by passing an empty one through each area's
 * registration function, then hands out a reference to it.
 */
#include "lib/kommandoer.hpp"

namespace vuzuv::ipc {

const Kommandotabell& app_kommandoer() {
  // Filled on the first call, once even if threads race, and const afterwards; later calls return
  // the same table.
  static const Kommandotabell tabell = [] {
    Kommandotabell t;
    kommandoer::registrer_vindu(t);
    kommandoer::registrer_filer(t);
    kommandoer::registrer_prosjekter(t);
    kommandoer::registrer_integrasjon(t);
    kommandoer::registrer_pseudonym(t);
    kommandoer::registrer_virksomhet(t);
    kommandoer::registrer_pdfvisning(t);
    kommandoer::registrer_revisjon(t);
    kommandoer::registrer_bilder(t);
    kommandoer::registrer_setning(t);
    kommandoer::registrer_sikkerhetskopier(t);
    kommandoer::registrer_utskrift(t);
    kommandoer::registrer_dialoger(t);
    kommandoer::registrer_motor(t);
    return t;
  }();
  return tabell;
}

}  // namespace vuzuv::ipc

#include "lib/kommandoer.hpp"
#include "virksomhet/retningslinjer.hpp"

namespace vuzuv::kommandoer {

using ipc::Json;
using ipc::Svar;

void registrer_virksomhet(ipc::Kommandotabell& t) {
  t.legg_til("retningslinjer_les", ipc::Modus::Synkron, [](ipc::Argumenter&) {
    const auto& r = virksomhet::retningslinjer_hent();
    if (r.feil) return Svar::feil(*r.feil);
    return Svar::med(Json::parse(poster::retningslinjer_skriv_json(r.linjer)));
  });
}

}  // namespace vuzuv::kommandoer

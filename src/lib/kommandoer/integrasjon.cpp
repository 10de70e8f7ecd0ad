#include <chrono>
#include <thread>

#include "grunn/utf8.hpp"
#include "prosjekter/kopimapper.hpp"
#include "integrasjon/integrasjon.hpp"
#include "lib/kommandoer.hpp"
#include "virksomhet/retningslinjer.hpp"

namespace vuzuv::kommandoer {

using ipc::Json;
using ipc::Svar;

void registrer_integrasjon(ipc::Kommandotabell& t) {
  t.legg_til("integrasjon_jobb", ipc::Modus::Synkron, [](ipc::Argumenter&) {
    const auto* jobb = integrasjon::jobbcelle();
    if (jobb == nullptr) return Svar::med();
    integrasjon::jobb_start_merk();
    // The command line's source is the user's choice; a run without a project remembers nothing.
    if (jobb->kilde) kopimapper::kilde_valgt(*jobb->kilde, !jobb->utenProsjekt);
    // The host keeps the paths as bytes; the page gets the lossless text form.
    poster::Jobb side = *jobb;
    for (auto* sti : {&side.kilde, &side.ut, &side.prosjekt, &side.resultat})
      if (*sti) **sti = sti_som_tekst(**sti);
    return Svar::med(Json::parse(poster::jobb_skriv_json(side)));
  });
  t.legg_til("integrasjon_logg", ipc::Modus::Synkron, ipc::kall(integrasjon::integrasjon_logg, "linje"));
  t.legg_til("integrasjon_delsvar", ipc::Modus::Synkron, ipc::kall(integrasjon::integrasjon_delsvar, "svar"));
  t.legg_til("integrasjon_linje", ipc::Modus::Synkron, ipc::kall(integrasjon::integrasjon_linje, "svar"));
  // With a job it does not return.
  t.legg_til("integrasjon_ferdig", ipc::Modus::Synkron, ipc::kall(integrasjon::integrasjon_ferdig, "kode", "svar"));
  t.legg_til("vakt_liste", ipc::Modus::Synkron, [](ipc::Argumenter&) {
    auto liste = integrasjon::vakt_liste();
    if (auto* feil = std::get_if<std::string>(&liste)) return Svar::feil(*feil);
    return Svar::med(std::get<Json>(std::move(liste)));
  });
  t.legg_til("integrasjon_vent", ipc::Modus::Blokkerende, [](ipc::Argumenter& a) {
    std::this_thread::sleep_for(std::chrono::milliseconds(a.u64("ms")));
    return Svar::med();
  });
  t.legg_til("finder_status", ipc::Modus::Synkron, [](ipc::Argumenter&) {
    const auto& r = virksomhet::retningslinjer_hent();
    Json ut = Json::object();
    ut["avAvRetningslinjer"] = r.linjer.has_value() && !r.linjer->kommandolinje;
    ut["lagtInn"] = false;
    ut["stottet"] = false;
    return Svar::med(ut);
  });
}

}  // namespace vuzuv::kommandoer

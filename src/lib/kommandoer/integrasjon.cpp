/*
 * Connects the page to a command-line run. The page fetches the job through integrasjon_jobb, and
 * its log lines, partial answers and final answer go straight to the integrasjon functions. Watch
 * list, waiting and policy status are small adapters beside that path.
 */
#include <chrono>
#include <thread>

#include "grunn/utf8.hpp"
#include "prosjekter/kopimapper.hpp"
#include "integrasjon/integrasjon.hpp"
#include "lib/kommandoer.hpp"
#include "virksomhet/retningslinjer.hpp"

namespace vuzuv::kommandoer {

using ipc::Json;

namespace {

Json integrasjon_jobb() {
  const auto* jobb = integrasjon::jobbcelle();
  // Without a job the answer is null, and no start is marked.
  if (jobb == nullptr) return nullptr;
  integrasjon::jobb_start_merk();
  // The command line's source is the user's choice; a run without a project remembers nothing.
  if (jobb->kilde) kopimapper::kilde_valgt(*jobb->kilde, !jobb->utenProsjekt);
  // The host keeps the paths as bytes; the page gets the lossless text form.
  poster::Jobb side = *jobb;
  // Only the copy in side is rewritten, so the job keeps its bytes. Paths that are not set stay
  // unset.
  for (auto* sti : {&side.kilde, &side.ut, &side.prosjekt, &side.resultat})
    if (*sti) **sti = sti_som_tekst(**sti);
  return Json::parse(poster::jobb_skriv_json(side));
}

Resultat<Json> vakt_liste() {
  auto liste = integrasjon::vakt_liste();
  // The result is a variant: a string is the error message, JSON is the list.
  if (auto* feil = std::get_if<std::string>(&liste)) return Feil{*feil};
  return std::get<Json>(std::move(liste));
}

void integrasjon_vent(std::uint64_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

Json finder_status() {
  const auto& r = virksomhet::retningslinjer_hent();
  Json ut = Json::object();
  // True only when a policy exists and turns the command line off; having no policy gives false.
  ut["avAvRetningslinjer"] = r.linjer.has_value() && !r.linjer->kommandolinje;
  ut["lagtInn"] = false;
  ut["stottet"] = false;
  return ut;
}

}  // namespace

void registrer_integrasjon(ipc::Kommandotabell& t) {
  using ipc::kall;
  using ipc::Modus;
  t.legg_til("integrasjon_jobb", Modus::Synkron, kall(integrasjon_jobb));
  t.legg_til("integrasjon_logg", Modus::Synkron, kall(integrasjon::integrasjon_logg, "linje"));
  t.legg_til("integrasjon_delsvar", Modus::Synkron, kall(integrasjon::integrasjon_delsvar, "svar"));
  t.legg_til("integrasjon_linje", Modus::Synkron, kall(integrasjon::integrasjon_linje, "svar"));
  // With a job it does not return.
  t.legg_til("integrasjon_ferdig", Modus::Synkron, kall(integrasjon::integrasjon_ferdig, "kode", "svar"));
  t.legg_til("vakt_liste", Modus::Synkron, kall(vakt_liste));
  // Sleeps on its own thread for the whole time, so it must stay Blokkerende; as Synkron it would
  // freeze the window.
  t.legg_til("integrasjon_vent", Modus::Blokkerende, kall(integrasjon_vent, "ms"));
  t.legg_til("finder_status", Modus::Synkron, kall(finder_status));
}

}  // namespace vuzuv::kommandoer

/*
 * Lets the page start, query and stop the local engines. Requests find the engine through a socket
 * path derived from the runtime folder in motormapper, and status records are written as JSON text
 * and parsed again before they are answered. Progress from the engine takes another way, as
 * "engine" events sent through the receiver set at registration.
 */
#include <exception>

#include "engine/generer.hpp"
#include "engine/kanal.hpp"
#include "engine/katalog.hpp"
#include "engine/oppstart.hpp"
#include "engine/quor.hpp"
#include "engine/status.hpp"
#include "lib/kommandoer.hpp"

namespace vuzuv::kommandoer {

namespace {

using ipc::Json;

// Parsing makes the answer a JSON value; the text itself would reach the page as one quoted
// string.
Json json_svar(const std::string& tekst) { return Json::parse(tekst); }

// The start reports only through "engine" events; whatever happens, the answer is null.
void engine_start(const std::optional<std::string>& modell) {
  try {
    engine::engine_oppstart(modell, engine::motormapper());
  } catch (const std::exception&) {
  }
}

Json engine_status() {
  // This starting value is the answer if looking up the folders or asking the engine throws, so
  // the page gets a status rather than an error.
  engine::Motorstatus s = engine::engine_status_av();
  try {
    s = engine::engine_status_arbeid(engine::engine_sokkelsti(engine::motormapper().kjoretid));
  } catch (const std::exception&) {
  }
  return json_svar(engine::skriv_motorstatus(s));
}

void engine_stop() {
  try {
    engine::engine_avslutt(engine::motormapper());
  } catch (const std::exception&) {
  }
  // Stands outside the try so that quor is shut down even when stopping the engine throws.
  engine::quor_avslutt();
}

Resultat<std::string> engine_generate(const std::string& prompt, const std::optional<bool>& pelk,
                                      const std::optional<std::string>& form) {
  // A missing pelk counts as false, while a missing form is passed on as missing.
  return engine::engine_generer(engine::engine_sokkelsti(engine::motormapper().kjoretid), prompt, form,
                                pelk.value_or(false));
}

Json finn_pelk_modell() {
  return json_svar(engine::skriv_modellkandidat(engine::finn_pelk_modell(engine::motormapper().pelk)));
}

Json quor_status() { return json_svar(engine::skriv_quorstatus(engine::quor_status(engine::motormapper()))); }

Resultat<Json> quor_start() {
  auto r = engine::quor_start(engine::motormapper());
  if (!r) return r.som_feil();
  return json_svar(engine::skriv_quorstatus(*r));
}

Resultat<Json> quor_finn(const std::string& tekst) {
  auto r = engine::quor_finn(tekst);
  if (!r) return r.som_feil();
  return json_svar(engine::skriv_quorfunn(*r));
}

}  // namespace

void registrer_motor(ipc::Kommandotabell& t) {
  using ipc::kall;
  using ipc::Modus;
  // Set before the commands are added, so the receiver is in place before engine_start can be
  // called through this table.
  engine::sett_hendelsesmottaker([](const std::string& json) { ipc::send_hendelse("engine", Json::parse(json)); });

  t.legg_til("engine_start", Modus::Blokkerende, kall(engine_start, "modelPath"));
  t.legg_til("engine_status", Modus::Blokkerende, kall(engine_status));
  t.legg_til("engine_stop", Modus::Blokkerende, kall(engine_stop));
  t.legg_til("engine_generate", Modus::Blokkerende, kall(engine_generate, "prompt", "pelk", "form"));
  t.legg_til("finn_pelk_modell", Modus::Synkron, kall(finn_pelk_modell));
  t.legg_til("quor_status", Modus::Synkron, kall(quor_status));
  // The runner's start and requests wait in the handler for their line, within the runner's limits.
  t.legg_til("quor_start", Modus::Synkron, kall(quor_start));
  t.legg_til("quor_finn", Modus::Synkron, kall(quor_finn, "text"));
  // Stops quor alone, whereas engine_stop ends both.
  t.legg_til("quor_stop", Modus::Blokkerende, kall(engine::quor_avslutt));
}

}  // namespace vuzuv::kommandoer

/*
 * Builds the status record, either pushed as JSON to one registered receiver or returned after a
 * health probe. The model name and the receiver are shared state, each behind its own mutex, and
 * the name is attached only when the model is available.
 */
#include "engine/status.hpp"

#include <mutex>

#include "engine/kanal.hpp"
#include "grunn/poster/json.hpp"

namespace vuzuv::engine {

namespace {
std::mutex navnelaas;
std::optional<std::string> motornavn;
std::mutex mottakerlaas;
Hendelsesmottaker mottaker;
}  // namespace

std::string skriv_motorstatus(const Motorstatus& s) {
  poster::Skriver w;
  w.objekt_start();
  w.nokkel("phase");
  w.tekst(s.phase);
  w.nokkel("detail");
  w.tekst(s.detail);
  w.nokkel("progress");
  w.flyt32(s.progress);
  w.nokkel("available");
  w.flagg(s.available);
  w.nokkel("model");
  if (s.model)
    w.tekst(*s.model);
  else
    w.null();
  w.objekt_slutt();
  return w.ta();
}

std::string engine_modellnavn() {
  std::lock_guard l(navnelaas);
  // The fallback also applies after a start whose model file name was not UTF-8, since that stores
  // no name.
  return motornavn.value_or("llama3.2:1b");
}

void sett_modellnavn(std::optional<std::string> navn) {
  std::lock_guard l(navnelaas);
  motornavn = std::move(navn);
}

void sett_hendelsesmottaker(Hendelsesmottaker m) {
  std::lock_guard l(mottakerlaas);
  mottaker = std::move(m);
}

void engine_status_send(std::string_view phase, std::string_view detail, float progress, bool available) {
  Motorstatus s{std::string(phase), std::string(detail), progress, available, std::nullopt};
  if (available) s.model = engine_modellnavn();
  Hendelsesmottaker m;
  {
    std::lock_guard l(mottakerlaas);
    // Copied so the call below runs without the lock: a receiver that sends or replaces the
    // receiver would otherwise deadlock.
    m = mottaker;
  }
  if (m) m(skriv_motorstatus(s));
}

Motorstatus engine_status_av() { return {"av", "I ro. Ingenting kjører.", 0.0f, false, std::nullopt}; }

Motorstatus engine_status_arbeid(const std::filesystem::path& sokkel) {
  if (!engine_helsesjekk(sokkel)) return engine_status_av();
  return {"klar", "Lokal modell er oppe.", 1.0f, true, engine_modellnavn()};
}

}  // namespace vuzuv::engine

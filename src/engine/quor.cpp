/*
 * Keeps one child process in a mutex-guarded slot and exchanges single lines with it over pipes. A
 * start launches the child and puts it in the slot once its first line reports ready; a search
 * needs that child, writes one JSON request and reads one answer. The lock is held through the
 * whole exchange, so answers cannot be mixed between callers, and a stop waits for a running
 * search. Timeouts and stops empty the slot, after which a new start is needed.
 */
#include "engine/quor.hpp"
#include "grunn/systemtekst.hpp"

#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "grunn/poster/json.hpp"
#include "grunn/utf8.hpp"
#include "plattform/barn.hpp"

namespace vuzuv::engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* modellnavn = "quor-pii-ner-no-v1.0.0";
// The publisher named in the ready text: ours, no vendor's.
constexpr const char* utgiver = "Vuzuv-prosjektet";
constexpr const char* forgiftet = "poisoned lock: another task failed inside";

struct Quorplass {
  std::mutex m;
  bool odelagt = false;
  plattform::Barn barn;
  std::string buffer;  // what was read past the last line
  pid_t gruppe = 0;     // kept after the stop for the wait on strays
};
Quorplass& plass() {
  // Allocated and not freed, so the mutex outlives static destruction and a thread still running
  // at exit can lock it.
  static auto* p = new Quorplass();
  return *p;
}

bool vanlig_fil(const fs::path& p) {
  std::error_code ec;
  // Links are followed, so an interpreter that links to a regular file, as in a virtual
  // environment, counts. An error reads as false.
  return fs::is_regular_file(p, ec);
}

fs::path vektmappe(const Motormapper& m) { return m.quor / "quor-pii-ner-no"; }

std::optional<fs::path> tolk(const Motormapper& m) {
  for (const char* navn : {"quor-kjor/bin/python3", "quor-kjor/bin/python"})
    if (vanlig_fil(m.quor / navn)) return m.quor / navn;
  return std::nullopt;
}

std::optional<fs::path> skript(const Motormapper& m) {
  if (vanlig_fil(m.quor / "quor-kjor.py")) return m.quor / "quor-kjor.py";
  const fs::path reserve = m.quor_reserve / "../scripts/quor-kjor.py";
  if (vanlig_fil(reserve)) return reserve;
  return std::nullopt;
}

// Closes the child's pipes, kills its group and reaps it; the slot is emptied.
void drep(Quorplass& p) {
  if (p.barn.inn >= 0) ::close(p.barn.inn);
  if (p.barn.ut >= 0) ::close(p.barn.ut);
  if (p.barn.pid > 0) plattform::stopp_tre(p.barn.pid);
  p.barn = {};
  // Leftover bytes belong to the ended child and must not be read as a later child's answer.
  p.buffer.clear();
}

// A runner's helper may outlive it for a moment: its group is watched, never
// a process name, which would also match other users' processes.
void quor_vent_til_borte(pid_t gruppe) {
  // Signalling group 0 would hit our own process group.
  if (gruppe <= 0) return;
  bool ventet = false;
  for (int sjekk = 0; plattform::gruppe_lever(gruppe); ++sjekk) {
    // Gives up after 40 rounds of 250 ms, about 10 seconds, so a group that cannot be killed does
    // not hold the caller forever.
    if (sjekk == 40) return;
    ::kill(-gruppe, SIGKILL);
    ventet = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  if (ventet) std::this_thread::sleep_for(std::chrono::milliseconds(400));
}


}  // namespace

std::string skriv_quorstatus(const Quorstatus& s) {
  poster::Skriver w;
  w.objekt_start();
  w.nokkel("available");
  w.flagg(s.available);
  w.nokkel("label");
  if (s.label)
    w.tekst(*s.label);
  else
    w.null();
  w.nokkel("detalj");
  w.tekst(s.detalj);
  w.objekt_slutt();
  return w.ta();
}

std::string skriv_quorfunn(const std::vector<Quorfunn>& funn) {
  poster::Skriver w;
  w.liste_start();
  for (const auto& f : funn) {
    w.objekt_start();
    w.nokkel("type");
    w.tekst(f.type);
    w.nokkel("text");
    w.tekst(f.text);
    w.nokkel("score");
    if (f.score)
      w.flyt32(*f.score);
    else
      w.null();
    w.objekt_slutt();
  }
  w.liste_slutt();
  return w.ta();
}

Quorstatus quor_status(const Motormapper& m) {
  if (!vanlig_fil(vektmappe(m) / "pytorch_model.bin") || !vanlig_fil(vektmappe(m) / "tokenizer.json"))
    return {false, std::nullopt, "Quor-vektene ligger ikke på den eksterne disken."};
  if (tolk(m) && skript(m))
    return {true, modellnavn, std::string("Quor norsk PII-NER er klar. ") + utgiver + ", Apache 2.0."};
  return {false, modellnavn, "Vektene er på plass, men løperen (quor-kjor) mangler."};
}

// Missing files are not an error here: the status comes back with `available` false. With a child
// already running the call changes nothing. Otherwise it holds the lock until the new child is
// ready or `frister.klar` runs out.
Resultat<Quorstatus> quor_start(const Motormapper& m, const Quorfrister& frister) {
  const Quorstatus status = quor_status(m);
  if (!status.available) return status;
  auto& p = plass();
  std::lock_guard l(p.m);
  if (p.odelagt) return Feil{forgiftet};
  if (p.barn.pid > 0) {
    auto slutt = plattform::barn_avsluttet(p.barn.pid);
    if (!slutt) return slutt.som_feil();
    // No exit value means the child still runs and is reused. An ended one stays in the slot until
    // its replacement is ready.
    if (!slutt->has_value()) return status;
  }
  // Looked up again, since the files may have gone after the status check.
  const auto program = tolk(m);
  if (!program) return Feil{"Fant ikke quor-kjor-python."};
  const auto fil = skript(m);
  if (!fil) return Feil{"Fant ikke quor-kjor.py."};
  auto miljo = plattform::miljo_utvalg({"HOME", "PATH", "TMPDIR", "USER", "LOGNAME", "LANG"});
  miljo.insert(miljo.end(), {{"HF_HUB_OFFLINE", "1"},
                             {"TRANSFORMERS_OFFLINE", "1"},
                             {"HF_HUB_DISABLE_TELEMETRY", "1"},
                             {"TOKENIZERS_PARALLELISM", "false"},
                             {"RIVUD_AROD_OZA", vektmappe(m).string()},
                             // Without it a ready line printed but not flushed never comes through the pipe.
                             {"PYTHONUNBUFFERED", "1"}});
  auto barn = plattform::start_barn({*program, {fil->string()}, miljo, {}, {plattform::Strom::Ror},
                                     {plattform::Strom::Ror}, {}});
  if (!barn) return Feil{"Klarte ikke å starte Quor: " + barn.feil()};
  // The new child stays outside the slot until it is ready, so each failure below must end it with
  // `drep`.
  Quorplass ny;
  ny.barn = *barn;
  auto linje = plattform::les_linje(barn->ut, ny.buffer, frister.klar, frister.linjetak);
  if (!linje) {
    drep(ny);
    return Feil{"Quor svarte ikke: " + linje.feil()};
  }
  if (linje->tekst.find("klar") == std::string::npos) {
    drep(ny);
    return Feil{"Quor startet ikke pent: " + std::string(utf8_trim(linje->tekst))};
  }
  // An ended earlier runner goes now.
  if (p.barn.pid > 0) drep(p);
  p.barn = ny.barn;
  // Bytes read past the ready line are kept, because the next read on this pipe continues from
  // them.
  p.buffer = std::move(ny.buffer);
  p.gruppe = p.barn.pid;
  return status;
}

Resultat<std::vector<Quorfunn>> quor_finn(const std::string& text, const Quorfrister& frister) {
  // Counts bytes, not characters: "Åse Bø" has 6 characters but 8 bytes and is sent.
  if (utf8_trim(text).size() < 8) return std::vector<Quorfunn>{};
  auto& p = plass();
  std::lock_guard l(p.m);
  if (p.odelagt) return Feil{forgiftet};
  if (p.barn.pid <= 0) return Feil{"Quor kjører ikke."};
  // The dump escapes line breaks inside the text, so the request stays on one line. Invalid UTF-8
  // is replaced, where the default handler would throw.
  const std::string foresporsel = nlohmann::json{{"text", text}}.dump(-1, ' ', false,
                                                                          nlohmann::json::error_handler_t::replace) +
                                  "\n";
  if (const int e = plattform::skriv_ror(p.barn.inn, foresporsel); e != 0)
    return Feil{std::string("Quor tok ikke imot: ") + vuzuv::systemtekst(e)};
  // After a timeout the child cannot be kept: its late answer would be taken for the reply to the
  // next request.
  auto linje = plattform::les_linje(p.barn.ut, p.buffer, frister.svar, frister.linjetak);
  if (!linje) {
    // A runner past its limit holds nothing more of ours: its group goes and the slot empties.
    drep(p);
    return Feil{"Quor svarte ikke: " + linje.feil()};
  }
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(utf8_trim(linje->tekst));
  } catch (const nlohmann::json::exception& e) {
    // The child stays in the slot here, since its answer line has been read in full.
    return Feil{std::string("Quor-svar: ") + e.what()};
  }
  std::vector<Quorfunn> ut;
  // An answer without a "funn" list counts as no finds, not as an error.
  if (!j.is_object() || !j.contains("funn") || !j["funn"].is_array()) return ut;
  for (const auto& e : j["funn"]) {
    if (!e.is_object()) continue;
    const std::string type = e.contains("type") && e["type"].is_string() ? e["type"].get<std::string>() : "";
    if (!e.contains("text") || !e["text"].is_string()) continue;
    std::string tekst = e["text"].get<std::string>();
    // An entry without a type or text is dropped alone and the others are kept; a missing score is
    // allowed.
    if (type.empty() || tekst.empty()) continue;
    std::optional<float> score;
    if (e.contains("score") && e["score"].is_number()) score = e["score"].get<float>();
    ut.push_back({type, std::move(tekst), score});
  }
  return ut;
}

void quor_avslutt() {
  auto& p = plass();
  pid_t gruppe = 0;
  {
    std::lock_guard l(p.m);
    // Taken out under the lock and cleared, so a second stop does not signal an id the system may
    // have reused. The wait itself comes after the lock is released, as it can last seconds.
    gruppe = p.gruppe;
    p.gruppe = 0;
    if (!p.odelagt && p.barn.pid > 0) {
      (void)plattform::skriv_ror(p.barn.inn, "stopp\n");
      drep(p);
    }
  }
  quor_vent_til_borte(gruppe);
}

pid_t quor_gruppe() {
  auto& p = plass();
  std::lock_guard l(p.m);
  return p.barn.pid > 0 ? p.barn.pid : 0;
}

}  // namespace vuzuv::engine

#include "engine/oppstart.hpp"
#include "grunn/systemtekst.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/kanal.hpp"
#include "engine/katalog.hpp"
#include "engine/status.hpp"
#include "plattform/barn.hpp"
#include "plattform/unixsokkel.hpp"

namespace vuzuv::engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* aapner = "Åpner den lokale modellen…";
constexpr const char* forgiftet = "poisoned lock: another task failed inside";

// MOTORPROSESS: the server child, behind its mutex, with the broken flag.
struct Prosessplass {
  std::mutex m;
  bool odelagt = false;
  pid_t barn = 0;
};
Prosessplass& prosessplass() {
  static auto* p = new Prosessplass();
  return *p;
}

// MOTORMODELL: the model the server was last started with.
std::mutex modellaas;
std::optional<fs::path> motormodell;

// Two starts at once would each see the other's half-made server and stop it:
// one start at a time, the second then reuses the first's server.
std::mutex oppstartslaas;

void feil(const std::string& tekst) { engine_status_send("feil", tekst, 0.0f, false); }

bool ligger_under(const fs::path& sti, const fs::path& mappe) {
  auto a = sti.begin();
  for (auto b = mappe.begin(); b != mappe.end(); ++b, ++a)
    if (a == sti.end() || *a != *b) return false;
  return a != sti.end();
}

// `modelPath` crosses the IPC border and is parsed by native code: it counts
// only as a .gguf file (links resolved) inside the engine's models folder or
// the Pelk catalogue.
std::optional<fs::path> godkjent_modell(const std::string& tekst, const fs::path& motormappe, const fs::path& pelk) {
  std::error_code ec;
  const fs::path ekte = fs::canonical(fs::path(tekst), ec);
  if (ec || !engine_er_gguf(ekte)) return std::nullopt;
  for (const auto& rot : {motormappe / "models", pelk}) {
    std::error_code e;
    const fs::path r = fs::canonical(rot, e);
    if (!e && ligger_under(ekte, r)) return ekte;
  }
  return std::nullopt;
}

// Log files of earlier runs go after 7 days; one dated in the future stays.
void rydd_logger(const fs::path& mappe) {
  std::error_code ec;
  const auto naa = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(mappe, ec), slutt; !ec && it != slutt; it.increment(ec)) {
    const std::string navn = it->path().filename().string();
    if (!navn.starts_with("motor-") || !navn.ends_with(".log")) continue;
    std::error_code e;
    if (!it->is_regular_file(e) || it->is_symlink(e)) continue;
    const auto tid = fs::last_write_time(it->path(), e);
    if (!e && tid < naa && naa - tid > std::chrono::seconds(604800)) fs::remove(it->path(), e);
  }
}

std::vector<std::pair<std::string, std::string>> servermiljo() {
  // Nothing else of ours reaches the server: it reads some LLAMA_ARG_* variables
  // as option defaults, and LD_PRELOAD and the like must not reach it either.
  auto miljo = plattform::miljo_utvalg({"PATH", "HOME", "TMPDIR", "LANG"});
  // The key through the environment: a command line is readable by every local user.
  miljo.emplace_back("LLAMA_API_KEY", engine_nokkel());
  // Waiting worker threads spin by default, which slows the answer on a busy machine.
  miljo.emplace_back("OMP_WAIT_POLICY", "PASSIVE");
  return miljo;
}

// Steps under the process slot: start a server unless a running one is there.
// False when the start has failed (the event is sent).
bool start_under_laas(const fs::path& motormappe, const fs::path& modell, const fs::path& sokkel,
                      const fs::path& loggmappe) {
  auto& p = prosessplass();
  std::lock_guard l(p.m);
  if (p.odelagt) {
    feil(forgiftet);
    return false;
  }
  if (p.barn != 0) {
    auto slutt = plattform::barn_avsluttet(p.barn);
    if (!slutt) {
      feil(slutt.feil());
      return false;
    }
    if (!slutt->has_value()) return true;
    // Ended: reaped with whatever its helpers left.
    plattform::stopp_tre(p.barn);
    p.barn = 0;
    sett_motorpid(0);
  }
  std::error_code ec;
  fs::remove(sokkel, ec);
  rydd_logger(loggmappe);
  const fs::path logg = loggmappe / ("motor-" + std::to_string(::getpid()) + ".log");
  const int ut = ::open(logg.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (ut < 0) {
    feil(vuzuv::systemtekst(errno));
    return false;
  }
  ::fchmod(ut, 0600);
  const int feilut = ::fcntl(ut, F_DUPFD_CLOEXEC, 0);
  if (feilut < 0) {
    feil(vuzuv::systemtekst(errno));
    ::close(ut);
    return false;
  }
  std::error_code se;
  const auto storrelse = fs::file_size(modell, se);
  const std::string kontekst = !se && storrelse >= 3221225472ull ? "4096" : "8192";
  auto barn = plattform::start_barn({motormappe / serverprogram,
                                     {"--host", sokkel.string(), "--model", modell.string(), "--ctx-size", kontekst,
                                      "--n-gpu-layers", "99", "--parallel", "1", "--no-webui", "--no-slots"},
                                     servermiljo(),
                                     motormappe,
                                     {},
                                     {plattform::Strom::Fil, ut},
                                     {plattform::Strom::Fil, feilut}});
  ::close(ut);
  ::close(feilut);
  if (!barn) {
    feil("Klarte ikke å starte motoren: " + barn.feil());
    return false;
  }
  p.barn = barn->pid;
  sett_motorpid(barn->pid);
  return true;
}

}  // namespace

pid_t engine_barn() {
  auto& p = prosessplass();
  std::lock_guard l(p.m);
  return p.barn;
}

void engine_oppstart(const std::optional<std::string>& modelPath, const Motormapper& mapper, Ventevalg vent) {
  std::lock_guard en_om_gangen(oppstartslaas);
  engine_status_send("starter", aapner, 0.15f, false);
  const auto motormappe = engine_finn_mappe(engine_mappekandidater(mapper.ressurser));
  if (!motormappe) return feil("Motoren mangler i installasjonen. Bygg på nytt med vendoret motor.");
  std::error_code ec;
  if (!fs::is_regular_file(*motormappe / serverprogram, ec)) return feil("Fant ikke motoren i pakken. Ingenting lastes ned.");
  std::optional<fs::path> modell;
  if (modelPath) modell = godkjent_modell(*modelPath, *motormappe, mapper.pelk);
  if (!modell) modell = engine_finn_modell(*motormappe);
  if (!modell) return feil("Fant ikke motoren eller modellfilen i pakken. Ingenting lastes ned.");
  if (mapper.appdata.empty()) return feil("Fant ikke programmets datamappe.");
  const fs::path loggmappe = mapper.appdata / "runtime";
  fs::create_directories(loggmappe, ec);
  if (ec) return feil(vuzuv::systemtekst(ec.value()));
  // The socket in our private run-time folder: in a shared one another user could bind it first.
  if (auto r = privat_mappe(mapper.kjoretid); !r) return feil("Klarte ikke å starte motoren: " + r.feil());
  const fs::path sokkel = engine_sokkelsti(mapper.kjoretid);
  if (sokkel.native().size() > plattform::sokkelsti_grense())
    return feil("Klarte ikke å starte motoren: sokkelstien er for lang (" + std::to_string(sokkel.native().size()) +
                " byte)");

  std::optional<fs::path> forrige;
  {
    std::lock_guard l(modellaas);
    forrige = motormodell;
  }
  if (engine_helsesjekk(sokkel) && forrige && *forrige == *modell) {
    engine_status_send("klar", "Modellen er klar.", 1.0f, true);
    return;
  }
  if (engine_helsesjekk(sokkel) || forrige) engine_avslutt(mapper);
  sett_modellnavn(modellnavn_for(*modell));
  {
    std::lock_guard l(modellaas);
    motormodell = *modell;
  }
  engine_status_send("starter", aapner, 0.45f, false);
  if (!start_under_laas(*motormappe, *modell, sokkel, loggmappe)) return;

  for (int i = 0; i < vent.forsok; ++i) {
    if (engine_helsesjekk(sokkel)) {
      engine_status_send("klar", "Modellen er klar.", 1.0f, true);
      return;
    }
    {
      auto& p = prosessplass();
      std::lock_guard l(p.m);
      if (!p.odelagt && p.barn != 0) {
        auto slutt = plattform::barn_avsluttet(p.barn);
        if (slutt && slutt->has_value())
          return feil("Motoren stoppet under oppstart (" + plattform::utgangstekst(**slutt) + ").");
      }
    }
    std::this_thread::sleep_for(vent.pause);
  }
  feil("Motoren startet, men svarte ikke.");
}

void engine_avslutt(const Motormapper& mapper) {
  auto& p = prosessplass();
  std::lock_guard l(p.m);
  if (p.odelagt) return;
  if (p.barn != 0) plattform::stopp_tre(p.barn);
  p.barn = 0;
  sett_motorpid(0);
  {
    std::lock_guard m(modellaas);
    motormodell.reset();
  }
  std::error_code ec;
  fs::remove(engine_sokkelsti(mapper.kjoretid), ec);
}

}  // namespace vuzuv::engine

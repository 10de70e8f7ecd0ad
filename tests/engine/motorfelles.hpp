/*
 * Lays out an installation in a temporary folder, registers a receiver that collects the engine's
 * events, and lets tests start the engine and read back what the fake server recorded about its
 * own start. The receiver is set through a free function and cleared by the destructor, so
 * fixtures should live one after another, not side by side. The string builders at the end give
 * the exact JSON that collected events are compared with, and borte() waits for a process to go.
 */
#pragma once
// A temporary installation for the engine tests: resource folder with the
// fake server as llama-server and a model, app data, private run-time folder,
// Pelk catalogue; the "engine" events collected in order.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/mapper.hpp"
#include "engine/oppstart.hpp"
#include "engine/status.hpp"
#include "../felles/filer.hpp"
#include "../felles/tempmappe.hpp"
#include "plattform/prosess.hpp"

namespace testhjelp {

namespace fs = std::filesystem;

inline const std::string falsk_server = std::string(TEST_DATA) + "/motor/falsk-llama-server";

class Motorinstallasjon {
 public:
  explicit Motorinstallasjon(const std::string& scenario = "{}", const fs::path& motor = "engine") {
    // The constructor itself creates the engine folder and the pelk folder; the other paths are
    // just named here.
    mapper_ = {t_ / "ressurser", t_ / "app", t_ / "kjoring", t_ / "quor", t_ / "program", t_ / "pelk"};
    legg_motor(motor, scenario);
    fs::create_directories(mapper_.pelk);
    vuzuv::engine::sett_hendelsesmottaker([this](const std::string& j) {
      std::lock_guard l(m_);
      hendelser_.push_back(j);
    });
  }
  // The engine is stopped while the receiver can still reach the list, and the receiver, which
  // holds this, is replaced before the members go. The temporary folder is declared first and so
  // is destroyed last.
  ~Motorinstallasjon() {
    vuzuv::engine::engine_avslutt(mapper_);
    vuzuv::engine::sett_hendelsesmottaker({});
  }

  // An engine folder with the fake server and the model models/a.gguf.
  void legg_motor(const fs::path& under, const std::string& scenario) {
    const fs::path m = mapper_.ressurser / under;
    fs::create_directories(m / "models");
    fs::copy_file(falsk_server, m / "llama-server", fs::copy_options::overwrite_existing);
    std::ofstream(m / "models" / "a.gguf") << "GGUF";
    skriv_scenario(scenario, under);
  }
  // The text is written under another name and then renamed, so a server reading scenario.json
  // finds either the old or the new text whole. Tests use this to change how a server behaves
  // while it runs.
  void skriv_scenario(const std::string& scenario, const fs::path& under = "engine") {
    const fs::path m = mapper_.ressurser / under;
    std::ofstream(m / "scenario.json.ny") << scenario;
    fs::rename(m / "scenario.json.ny", m / "scenario.json");
  }
  fs::path motor(const fs::path& under = "engine") const { return mapper_.ressurser / under; }
  const vuzuv::engine::Motormapper& mapper() const { return mapper_; }
  const fs::path& rot() const { return t_.rot(); }

  // Empties the list as it hands it over, so each check sees just the events since the previous
  // call.
  std::vector<std::string> ta_hendelser() {
    std::lock_guard l(m_);
    return std::exchange(hendelser_, {});
  }
  // The recorded start of the server with this pid.
  nlohmann::json opptak(pid_t pid, const fs::path& under = "engine") const {
    const fs::path fil = motor(under) / ("opptak-" + std::to_string(pid) + ".json");
    // The server writes the file from its own process, so wait for it: 1000 rounds of 10 ms, about
    // ten seconds. If it has not come by then, parsing the empty text throws.
    for (int i = 0; i < 1000 && !fs::exists(fil); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return nlohmann::json::parse(les_fil(fil.string()));
  }
  void start(const std::optional<std::string>& modell = std::nullopt, vuzuv::engine::Ventevalg v = {400, std::chrono::milliseconds(50)}) {
    vuzuv::engine::engine_oppstart(modell, mapper_, v);
  }

 private:
  Tempmappe t_;
  vuzuv::engine::Motormapper mapper_;
  std::mutex m_;
  std::vector<std::string> hendelser_;
};

// The progress is passed as text and put in without quotes, so "0.15" is compared digit for digit.
// No model gives a JSON null. Nothing is escaped, so the texts must not hold quotes or
// backslashes.
inline std::string status_json(const char* fase, const char* tekst, const char* fremdrift, bool tilgjengelig,
                               const char* modell = nullptr) {
  return std::string("{\"phase\":\"") + fase + "\",\"detail\":\"" + tekst + "\",\"progress\":" + fremdrift +
         ",\"available\":" + (tilgjengelig ? "true" : "false") + ",\"model\":" +
         (modell ? std::string("\"") + modell + "\"" : std::string("null")) + "}";
}
inline std::string starter(const char* f) { return status_json("starter", "Åpner den lokale modellen…", f, false); }
inline std::string klar(const char* modell) { return status_json("klar", "Modellen er klar.", "1.0", true, modell); }
inline std::string feil(const std::string& tekst) { return status_json("feil", tekst.c_str(), "0.0", false); }

// Gone: no such process, or only the zombie of someone else's child.
inline bool borte(pid_t pid) {
  // Polls 500 times at 10 ms, about five seconds, since a killed process may take a moment to
  // disappear.
  for (int i = 0; i < 500; ++i) {
    if (!vuzuv::plattform::prosess_lever(static_cast<std::uint32_t>(pid))) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace testhjelp

#pragma once
// What the front end learns of the language-model server: one record, pushed
// as the event "engine" during a start and answered to `engine_status`.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vuzuv::engine {

struct Motorstatus {
  std::string phase;   // "starter", "klar", "feil", "av"
  std::string detail;
  float progress = 0;
  bool available = false;
  std::optional<std::string> model;
};

// Keys in the record's order; the progress in its shortest 32-bit form.
std::string skriv_motorstatus(const Motorstatus& s);

// MOTORNAVN: the model name of the last start, "llama3.2:1b" before one.
std::string engine_modellnavn();
void sett_modellnavn(std::optional<std::string> navn);

// Where the "engine" events go (the shell's event sender; a test's list).
using Hendelsesmottaker = std::function<void(const std::string& json)>;
void sett_hendelsesmottaker(Hendelsesmottaker mottaker);

void engine_status_send(std::string_view phase, std::string_view detail, float progress, bool available);
Motorstatus engine_status_av();

// `engine_status`: one health probe.
Motorstatus engine_status_arbeid(const std::filesystem::path& sokkel);

}  // namespace vuzuv::engine

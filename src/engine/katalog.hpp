#pragma once
// Model files: which engine folder and model a start takes, and the Pelk
// track's choice among large models by size class and a fixed memory budget.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vuzuv::engine {

inline constexpr const char* serverprogram = "llama-server";

// A regular file whose extension is "gguf" in any ASCII case.
bool engine_er_gguf(const std::filesystem::path& sti);
// The first model of "<mappe>/models" in path order.
std::optional<std::filesystem::path> engine_finn_modell(const std::filesystem::path& mappe);
// "engine", "bundled/engine", "resources/engine" under the resource folder.
std::vector<std::filesystem::path> engine_mappekandidater(const std::filesystem::path& ressurser);
// The first candidate holding the server program and a model.
std::optional<std::filesystem::path> engine_finn_mappe(const std::vector<std::filesystem::path>& kandidater);
// The file name without its last extension; none when it is not UTF-8.
std::optional<std::string> modellnavn_for(const std::filesystem::path& modell);

// Tier (3 for 32b, 2 for 24b/27b/30b, else 1), then size.
std::pair<int, std::uintmax_t> engine_modellrang(const std::filesystem::path& modell);

struct Modellkandidat {
  std::optional<std::string> path, label, grunn;
};
std::string skriv_modellkandidat(const Modellkandidat& k);

Modellkandidat finn_pelk_modell(const std::filesystem::path& katalog);

}  // namespace vuzuv::engine

/*
 * Scans folders for .gguf files and settles on one by two separate rules. The packaged engine
 * takes the first candidate folder that holds both the server program and a model, and there the
 * smallest path. The Pelk choice drops small files, then those over the memory budget, and ranks
 * the rest by tier and size. File-system errors count as "not there" and are not reported.
 */
#include "engine/katalog.hpp"

#include <algorithm>
#include <cctype>

#include "grunn/poster/json.hpp"
#include "grunn/utf8.hpp"

namespace vuzuv::engine {

namespace fs = std::filesystem;

namespace {

std::string smaa(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The memory budget: a 16 GB machine, at most 11 whole GiB for the model.
constexpr std::uintmax_t minne_gb = 16;
// Compared with the size shifted down to whole GiB: 11.9 GiB becomes 11 and fits, 12 GiB is the
// first that fails.
constexpr std::uintmax_t hoyst_gib = 11;
// An exclusive bound in bytes: a file of exactly this size is not a candidate.
constexpr std::uintmax_t minste_kandidat = 2'000'000'000;

}  // namespace

bool engine_er_gguf(const fs::path& sti) {
  std::error_code ec;
  return fs::is_regular_file(sti, ec) && smaa(sti.extension().string()) == ".gguf";
}

std::optional<fs::path> engine_finn_modell(const fs::path& mappe) {
  std::error_code ec;
  std::vector<fs::path> modeller;
  // A missing folder gives an empty list, and an error midway ends the loop with what was found so
  // far.
  for (fs::directory_iterator it(mappe / "models", ec), slutt; !ec && it != slutt; it.increment(ec))
    if (engine_er_gguf(it->path())) modeller.push_back(it->path());
  if (modeller.empty()) return std::nullopt;
  // Directory order is unspecified; the smallest path makes the choice repeatable.
  return *std::min_element(modeller.begin(), modeller.end());
}

std::vector<fs::path> engine_mappekandidater(const fs::path& ressurser) {
  // Joined to an empty path, "engine" would be looked up in the working directory.
  if (ressurser.empty()) return {};
  return {ressurser / "engine", ressurser / "bundled/engine", ressurser / "resources/engine"};
}

std::optional<fs::path> engine_finn_mappe(const std::vector<fs::path>& kandidater) {
  for (const auto& k : kandidater) {
    std::error_code ec;
    if (fs::is_regular_file(k / serverprogram, ec) && engine_finn_modell(k)) return k;
  }
  return std::nullopt;
}

std::optional<std::string> modellnavn_for(const fs::path& modell) {
  const std::string navn = modell.stem().string();
  if (!gyldig_utf8(navn)) return std::nullopt;
  return navn;
}

std::pair<int, std::uintmax_t> engine_modellrang(const fs::path& modell) {
  std::string navn = modell.filename().string();
  // A name that is not UTF-8 is emptied, so it matches no size class and lands in tier 1.
  navn = gyldig_utf8(navn) ? smaa(navn) : std::string();
  auto har = [&](const char* s) { return navn.find(s) != std::string::npos; };
  const int lag = (har("32b") || har("32-b")) ? 3 : (har("24b") || har("27b") || har("30b")) ? 2 : 1;
  std::error_code ec;
  const auto storrelse = fs::file_size(modell, ec);
  // On error file_size returns the largest value, which would rank an unreadable file first in its
  // tier.
  return {lag, ec ? 0 : storrelse};
}

std::string skriv_modellkandidat(const Modellkandidat& k) {
  poster::Skriver w;
  w.objekt_start();
  for (const auto& [nokkel, verdi] : {std::pair{"path", &k.path}, {"label", &k.label}, {"grunn", &k.grunn}}) {
    w.nokkel(nokkel);
    if (*verdi)
      w.tekst(**verdi);
    else
      w.null();
  }
  w.objekt_slutt();
  return w.ta();
}

Modellkandidat finn_pelk_modell(const fs::path& katalog) {
  struct Kandidat {
    fs::path sti;
    std::uintmax_t storrelse;
  };
  std::vector<Kandidat> kandidater;
  std::error_code ec;
  for (fs::directory_iterator it(katalog, ec), slutt; !ec && it != slutt; it.increment(ec)) {
    // An error code per entry, because an error left in `ec` would end the loop for the remaining
    // files.
    std::error_code e;
    if (!it->is_regular_file(e) || e || smaa(it->path().extension().string()) != ".gguf") continue;
    const auto n = it->file_size(e);
    if (!e && n > minste_kandidat) kandidater.push_back({it->path(), n});
  }
  if (kandidater.empty()) return {};
  std::vector<Kandidat> passer;
  for (const auto& k : kandidater)
    if ((k.storrelse >> 30) <= hoyst_gib) passer.push_back(k);
  if (!passer.empty()) {
    // Descending, tier before size: a 5 GiB 27b model goes ahead of a 10 GiB one without a size
    // class. Equal ranks keep directory order.
    std::stable_sort(passer.begin(), passer.end(), [](const Kandidat& a, const Kandidat& b) {
      return engine_modellrang(a.sti) > engine_modellrang(b.sti);
    });
    const auto& best = passer.front();
    return {utf8_erstatt(best.sti.string()), modellnavn_for(best.sti), std::nullopt};
  }
  std::uintmax_t storst = 0;
  for (const auto& k : kandidater) storst = std::max(storst, k.storrelse >> 30);
  return {std::nullopt, std::nullopt,
          std::to_string(storst) + " GB-modellen er for stor for " + std::to_string(minne_gb) +
              " GB minne. Pelk bruker den pakkede."};
}

}  // namespace vuzuv::engine

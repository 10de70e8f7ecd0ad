/*
 * Adds the allocator bound to the tunables text, then applies it twice: through the environment
 * for later children and by mallopt for this process. When a bound is already set, neither is
 * touched.
 */
#include "plattform/minne.hpp"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace vuzuv::plattform {

namespace {

constexpr std::string_view noekkel = "glibc.malloc.mmap_threshold";

// True when the colon-separated list holds `noekkel=…`.
bool har_noekkel(std::string_view liste) {
  for (std::size_t start = 0; start <= liste.size();) {
    const std::size_t slutt = std::min(liste.find(':', start), liste.size());
    const std::string_view del = liste.substr(start, slutt - start);
    // The length test comes first, so the index of '=' stays inside the entry; a longer name with
    // the same beginning does not match.
    if (del.size() > noekkel.size() && del.substr(0, noekkel.size()) == noekkel && del[noekkel.size()] == '=')
      return true;
    start = slutt + 1;
  }
  return false;
}

}  // namespace

std::optional<std::string> tunables_med_mmapgrense(const char* naa, bool eldre_satt) {
  const std::string_view liste = naa != nullptr ? naa : "";
  if (eldre_satt || har_noekkel(liste)) return std::nullopt;
  const std::string var = std::string(noekkel) + "=" + std::to_string(mmap_grense);
  // Other tunables are kept: "a=1" becomes "a=1:glibc.malloc.mmap_threshold=131072".
  return liste.empty() ? var : std::string(liste) + ":" + var;
}

void sett_mmapgrense() {
  const auto ny =
      tunables_med_mmapgrense(std::getenv("GLIBC_TUNABLES"), std::getenv("MALLOC_MMAP_THRESHOLD_") != nullptr);
  if (!ny) return;
  ::setenv("GLIBC_TUNABLES", ny->c_str(), 1);
  // glibc read the environment when this process started: here the bound is set by hand.
  ::mallopt(M_MMAP_THRESHOLD, static_cast<int>(mmap_grense));
}

}  // namespace vuzuv::plattform

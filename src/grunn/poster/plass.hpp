#pragma once
// The main window's remembered placement `Plass` ("vindu.json").
#include <cstdint>

#include "grunn/poster/json.hpp"

namespace vuzuv::poster {

struct Plass {
  std::int32_t x = 0;  // negative on a monitor left of or above the primary one
  std::int32_t y = 0;
  std::uint32_t b = 0;
  std::uint32_t h = 0;
  bool maks = false;
  bool operator==(const Plass&) const = default;
};

template <> inline constexpr bool er_post<Plass> = true;
template <> const Postform<Plass>& postform<Plass>();

Resultat<Plass> plass_fra_json(std::string_view tekst);
std::string plass_skriv_json(const Plass& p);

}  // namespace vuzuv::poster

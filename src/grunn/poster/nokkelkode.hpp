#pragma once
// The key code that opens a key package: 12 characters of a 32-character
// alphabet, shown as XXXX-XXXX-XXXX.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "grunn/poster/json.hpp"

namespace vuzuv::poster {

inline constexpr std::string_view NOKKELKODE_ALFABET = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// Typed text -> the 12 characters, or "Koden stemmer ikke." /
// "Nøkkelkoden har 12 tegn: XXXX-XXXX-XXXX.". White space and "-" are
// skipped, lower case is raised, I and L read as 1 and O as 0.
Resultat<std::string> nokkelkode_tolk(std::string_view tekst);

// The code of 8 random bytes: their first 60 bits, most significant first,
// in twelve groups of 5 (the last 4 bits are not used).
std::string nokkelkode_fra_bytes(const std::array<std::uint8_t, 8>& bytes);
// A fresh code from the system's random source.
std::string nokkelkode_ny();
// "XXXX-XXXX-XXXX".
std::string nokkelkode_vis(std::string_view kode);

}  // namespace vuzuv::poster

#pragma once
// The key code that opens a key package: 12 characters of a 32-character
// alphabet, shown as XXXX-XXXX-XXXX.
#include <string>
#include <string_view>

#include "grunn/poster/json.hpp"

namespace vuzuv::poster {

inline constexpr std::string_view NOKKELKODE_ALFABET = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// Typed text -> the 12 characters, or "Koden stemmer ikke." /
// "Nøkkelkoden har 12 tegn: XXXX-XXXX-XXXX.". White space and "-" are
// skipped, lower case is raised, I and L read as 1 and O as 0.
Resultat<std::string> nokkelkode_tolk(std::string_view tekst);

}  // namespace vuzuv::poster

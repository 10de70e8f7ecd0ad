/*
 * Turns typed text into a key code's 12 plain characters, makes codes from random bytes, and
 * groups them for display. Typed input and generated bytes end in the same form without hyphens,
 * which nokkelkode_vis expects.
 */
#include "grunn/poster/nokkelkode.hpp"

#include <cstdint>

#include "grunn/krypto.hpp"
#include "grunn/utf8.hpp"

namespace vuzuv::poster {

Resultat<std::string> nokkelkode_tolk(std::string_view tekst) {
  std::string kode;
  for (std::size_t i = 0; i < tekst.size();) {
    char32_t k = neste_tegn(tekst, i);
    if (er_mellomrom(k) || k == '-') continue;
    if (k >= 'a' && k <= 'z') k -= 'a' - 'A';
    if (k == 'I' || k == 'L') k = '1';
    if (k == 'O') k = '0';
    // The range test comes before the cast: U+0141 cut to one byte would pass as A. The letter U
    // is refused too.
    if (k >= 0x80 || NOKKELKODE_ALFABET.find(static_cast<char>(k)) == std::string_view::npos)
      return Feil{"Koden stemmer ikke."};
    kode += static_cast<char>(k);
  }
  if (kode.size() != 12) return Feil{"Nøkkelkoden har 12 tegn: XXXX-XXXX-XXXX."};
  return kode;
}

std::string nokkelkode_fra_bytes(const std::array<std::uint8_t, 8>& bytes) {
  std::uint64_t biter = 0;
  for (auto b : bytes) biter = (biter << 8) | b;
  std::string kode;
  // Shifts run from 59 down to 4; bytes FF 00 00 and so on begin ZW0.
  for (int i = 0; i < 12; ++i) kode += NOKKELKODE_ALFABET[(biter >> (59 - 5 * i)) & 31];
  return kode;
}

std::string nokkelkode_ny() {
  std::array<std::uint8_t, 8> b{};
  krypto::tilfeldig(b.data(), b.size());
  std::string kode = nokkelkode_fra_bytes(b);
  krypto::tork(b.data(), b.size());
  return kode;
}

std::string nokkelkode_vis(std::string_view kode) {
  // A code shorter than 8 characters makes substr throw.
  return std::string(kode.substr(0, 4)) + "-" + std::string(kode.substr(4, 4)) + "-" + std::string(kode.substr(8, 4));
}

}  // namespace vuzuv::poster

#include "grunn/poster/nokkelkode.hpp"

#include <cstdint>

namespace vuzuv::poster {

namespace {
// One UTF-8 character from `i`; an ill-formed byte reads as itself (it is then refused).
std::uint32_t neste_tegn(std::string_view s, std::size_t& i) {
  const auto c = static_cast<unsigned char>(s[i++]);
  int n = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  std::uint32_t k = n == 3 ? (c & 0x07) : n == 2 ? (c & 0x0F) : n == 1 ? (c & 0x1F) : c;
  for (; n > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; --n)
    k = (k << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  return k;
}

bool er_mellomrom(std::uint32_t k) {
  return (k >= 0x09 && k <= 0x0D) || k == 0x20 || k == 0x85 || k == 0xA0 || k == 0x1680 ||
         (k >= 0x2000 && k <= 0x200A) || k == 0x2028 || k == 0x2029 || k == 0x202F || k == 0x205F || k == 0x3000;
}
}  // namespace

Resultat<std::string> nokkelkode_tolk(std::string_view tekst) {
  std::string kode;
  for (std::size_t i = 0; i < tekst.size();) {
    std::uint32_t k = neste_tegn(tekst, i);
    if (er_mellomrom(k) || k == '-') continue;
    if (k >= 'a' && k <= 'z') k -= 'a' - 'A';
    if (k == 'I' || k == 'L') k = '1';
    if (k == 'O') k = '0';
    if (k >= 0x80 || NOKKELKODE_ALFABET.find(static_cast<char>(k)) == std::string_view::npos)
      return Feil{"Koden stemmer ikke."};
    kode += static_cast<char>(k);
  }
  if (kode.size() != 12) return Feil{"Nøkkelkoden har 12 tegn: XXXX-XXXX-XXXX."};
  return kode;
}

}  // namespace vuzuv::poster

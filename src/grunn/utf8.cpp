#include "grunn/utf8.hpp"

namespace vuzuv {

namespace {

// The length of the well-formed character at i, or 0.
std::size_t tegnlengde(std::string_view s, std::size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  std::size_t n;
  char32_t kp, min;
  if (b < 0x80) return 1;
  if ((b & 0xE0) == 0xC0) {
    n = 1, kp = b & 0x1F, min = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    n = 2, kp = b & 0x0F, min = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    n = 3, kp = b & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + n >= s.size()) return 0;  // cut off at the end
  for (std::size_t k = 1; k <= n; ++k) {
    const auto f = static_cast<unsigned char>(s[i + k]);
    if ((f & 0xC0) != 0x80) return 0;
    kp = (kp << 6) | (f & 0x3F);
  }
  if (kp < min || kp > 0x10FFFF || (kp >= 0xD800 && kp <= 0xDFFF)) return 0;
  return n + 1;
}

}  // namespace

bool gyldig_utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = tegnlengde(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string utf8_erstatt(std::string_view s) {
  std::string ut;
  ut.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = tegnlengde(s, i);
    if (n == 0) {
      ut += "\xEF\xBF\xBD";
      ++i;
    } else {
      ut.append(s.substr(i, n));
      i += n;
    }
  }
  return ut;
}

}  // namespace vuzuv

/*
 * Decodes, checks, trims and escapes UTF-8 held in plain byte strings. `neste_tegn` is the lenient
 * decoder behind the two white-space removers, while `tegnlengde` is the strict one that
 * validation, replacement and the path conversion build on. Each loop moves its index at least one
 * byte per round, so broken input still ends. The functions share no changing state.
 */
#include "grunn/utf8.hpp"
#include "grunn/synlig.hpp"

namespace vuzuv {

// Needs `i < s.size()`, since the first byte is read unchecked. The lead byte sets how many
// continuation bytes may follow, and overlong forms and surrogates are not refused here.
char32_t neste_tegn(std::string_view s, std::size_t& i) {
  const auto c = static_cast<unsigned char>(s[i++]);
  int n = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  char32_t k = n == 3 ? (c & 0x07) : n == 2 ? (c & 0x0F) : n == 1 ? (c & 0x1F) : c;
  // Stops at the first byte that is not a continuation byte, so a cut-off character does not
  // swallow the next one: in E2 41 the 41 is left for the next call.
  for (; n > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; --n)
    k = (k << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  return k;
}

bool er_mellomrom(char32_t k) {
  return (k >= 0x09 && k <= 0x0D) || k == 0x20 || k == 0x85 || k == 0xA0 || k == 0x1680 ||
         (k >= 0x2000 && k <= 0x200A) || k == 0x2028 || k == 0x2029 || k == 0x202F || k == 0x205F || k == 0x3000;
}

std::string tekst_uten_mellomrom(std::string_view s) {
  std::string ut;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t fra = i;
    if (!er_mellomrom(neste_tegn(s, i))) ut.append(s.substr(fra, i - fra));
  }
  return ut;
}

// Notes where the first visible character begins and where the last one ends; white space between
// them stays. For " a b " that is 1 and 4, giving "a b". The result is a view into `s` and lives
// no longer than its bytes.
std::string_view uten_mellomrom_rundt(std::string_view s) {
  std::size_t start = 0, slutt = 0;
  bool sett = false;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t fra = i;
    if (er_mellomrom(neste_tegn(s, i))) continue;
    if (!sett) start = fra;
    sett = true;
    slutt = i;
  }
  return sett ? s.substr(start, slutt - start) : std::string_view();
}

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
  // `min` refuses overlong forms: C0 80 decodes to 0, below the 0x80 a two-byte form must reach.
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

namespace {

constexpr char32_t bytesone = 0xF700;

// Called only with bytes from 0x80 up, which keeps the result within what `er_bytetegn`
// recognises: 0xFF becomes U+F7FF, written EF 9F BF.
void skriv_bytetegn(std::string& ut, unsigned char b) {
  const char32_t kp = bytesone + b;  // three UTF-8 bytes: EF 9E/9F xx
  ut.push_back(static_cast<char>(0xE0 | (kp >> 12)));
  ut.push_back(static_cast<char>(0x80 | ((kp >> 6) & 0x3F)));
  ut.push_back(static_cast<char>(0x80 | (kp & 0x3F)));
}

// True when the three bytes at i are a character in U+F780…U+F7FF.
bool er_bytetegn(std::string_view s, std::size_t i) {
  return i + 2 < s.size() && static_cast<unsigned char>(s[i]) == 0xEF &&
         (static_cast<unsigned char>(s[i + 1]) == 0x9E || static_cast<unsigned char>(s[i + 1]) == 0x9F) &&
         (static_cast<unsigned char>(s[i + 2]) & 0xC0) == 0x80;
}

}  // namespace

std::string sti_som_tekst(std::string_view s) {
  std::string ut;
  ut.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = tegnlengde(s, i);
    // A character already in the escape range is escaped byte by byte too, or `sti_fra_tekst`
    // would turn it into a single byte. EF 9F BF in a name becomes U+F7EF, U+F79F, U+F7BF and
    // comes back as the same three bytes.
    if (n == 0 || er_bytetegn(s, i)) {
      for (std::size_t k = 0; k < (n == 0 ? 1 : n); ++k) skriv_bytetegn(ut, static_cast<unsigned char>(s[i + k]));
      i += n == 0 ? 1 : n;
    } else {
      ut.append(s.substr(i, n));
      i += n;
    }
  }
  return ut;
}

std::string sti_fra_tekst(std::string_view s) {
  std::string ut;
  ut.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    if (er_bytetegn(s, i)) {
      // For EF 9E 80 this gives 0x780; with 0xF000 added and `bytesone` taken off, the byte 0x80
      // is left.
      const char32_t kp = (static_cast<char32_t>(s[i + 1] & 0x3F) << 6) | static_cast<char32_t>(s[i + 2] & 0x3F);
      ut.push_back(static_cast<char>((0xF000 | kp) - bytesone));
      i += 3;
    } else {
      ut.push_back(s[i++]);
    }
  }
  return ut;
}

std::string_view utf8_trim(std::string_view s) {
  // Unicode's White_Space characters, as UTF-8.
  static constexpr std::string_view blanke[] = {
      " ", "\t", "\n", "\v", "\f", "\r", "\xc2\x85", "\xc2\xa0", "\xe1\x9a\x80", "\xe2\x80\x80", "\xe2\x80\x81",
      "\xe2\x80\x82", "\xe2\x80\x83", "\xe2\x80\x84", "\xe2\x80\x85", "\xe2\x80\x86", "\xe2\x80\x87", "\xe2\x80\x88",
      "\xe2\x80\x89", "\xe2\x80\x8a", "\xe2\x80\xa8", "\xe2\x80\xa9", "\xe2\x80\xaf", "\xe2\x81\x9f", "\xe3\x80\x80"};
  // Goes round until a whole pass removes nothing, because taking one blank off can uncover
  // another that stands earlier in the list.
  for (bool endret = true; endret;) {
    endret = false;
    for (auto b : blanke) {
      if (s.starts_with(b)) s.remove_prefix(b.size()), endret = true;
      if (s.ends_with(b)) s.remove_suffix(b.size()), endret = true;
    }
  }
  return s;
}

std::string synlig_tekst(std::string_view s) {
  static const char* hex = "0123456789abcdef";
  std::string ut;
  ut.reserve(s.size());
  const auto byte = [&](unsigned v) {
    ut += "\\x";
    ut += hex[(v >> 4) & 15];
    ut += hex[v & 15];
  };
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      if (b == '\n') ut += "\\n";
      else if (b == '\r') ut += "\\r";
      else if (b == '\t') ut += "\\t";
      else if (b == 0x1b) ut += "\\e";
      else if (b < 0x20 || b == 0x7f) byte(b);
      else ut += static_cast<char>(b);
      ++i;
      continue;
    }
    const std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    // The length guessed from the lead byte is only trusted once the slice validates; otherwise
    // just this byte is escaped and reading resumes at the next one.
    if (n == 1 || i + n > s.size() || !gyldig_utf8(s.substr(i, n))) {
      byte(b);
      ++i;
      continue;
    }
    char32_t kp = b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) kp = (kp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    // C1 controls are valid characters, so they get this far; U+0085 is written \x85, the same as
    // a stray 0x85 byte.
    if (kp >= 0x80 && kp <= 0x9F) {
      byte(static_cast<unsigned>(kp));
    } else if (kp == 0x2028 || kp == 0x2029 || (kp >= 0x202A && kp <= 0x202E) || (kp >= 0x2066 && kp <= 0x2069)) {
      ut += "\\u";
      for (int skift = 12; skift >= 0; skift -= 4) ut += hex[(kp >> skift) & 15];
    } else {
      ut.append(s.substr(i, n));
    }
    i += n;
  }
  return ut;
}

}  // namespace vuzuv

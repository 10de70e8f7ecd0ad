#pragma once
#include <string>
#include <string_view>

namespace vuzuv {

// One character from `i` on, which moves past it; an ill-formed byte reads
// as itself (callers then refuse it as a character outside their alphabet).
char32_t neste_tegn(std::string_view s, std::size_t& i);
// Unicode White_Space.
bool er_mellomrom(char32_t k);
// The text with every white-space character taken out, and with those at
// both ends taken off.
std::string tekst_uten_mellomrom(std::string_view s);
std::string_view uten_mellomrom_rundt(std::string_view s);

// True when the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool gyldig_utf8(std::string_view s);

// The bytes as UTF-8 text: each byte that does not begin a well-formed
// character becomes U+FFFD.
std::string utf8_erstatt(std::string_view s);

// The text without Unicode white space at either end (U+00A0 and U+3000 included).
std::string_view utf8_trim(std::string_view s);

// A file path's bytes as text the page can hold and hand back unchanged: a
// byte that does not begin a well-formed character becomes U+F700 + the byte
// (U+F780…U+F7FF, private use), and a character already in that range has its
// own bytes written so. `sti_fra_tekst` turns U+F780…U+F7FF back into bytes,
// so two names that differ in their bytes never look alike or read as one.
std::string sti_som_tekst(std::string_view bytes);
std::string sti_fra_tekst(std::string_view tekst);

}  // namespace vuzuv

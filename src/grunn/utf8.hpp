#pragma once
#include <string>
#include <string_view>

namespace vuzuv {

// True when the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool gyldig_utf8(std::string_view s);

// The bytes as UTF-8 text: each byte that does not begin a well-formed
// character becomes U+FFFD.
std::string utf8_erstatt(std::string_view s);

}  // namespace vuzuv

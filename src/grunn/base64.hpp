#pragma once
// Base64 of RFC 4648: the standard alphabet with "=" fill, and the URL-safe
// alphabet without fill. Reading is strict: only canonical text decodes.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grunn/resultat.hpp"

namespace vuzuv::base64 {

std::string skriv(std::span<const std::uint8_t> b);
std::string skriv_url(std::span<const std::uint8_t> b);

// Fails with a sentence naming the first fault (a foreign character and its
// place, a wrong length, fill where none belongs, stray bits in the last character).
Resultat<std::vector<std::uint8_t>> les(std::string_view t);
Resultat<std::vector<std::uint8_t>> les_url(std::string_view t);
// The same reading, the bytes handed back as a string (file contents).
Resultat<std::string> les_tekst(std::string_view t);

}  // namespace vuzuv::base64

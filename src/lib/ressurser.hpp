#pragma once
// The front end's files, baked into the binary at build time.
#include <cstddef>
#include <string_view>

namespace vuzuv::ressurser {

struct Ressurs {
  const char* sti;  // "/index.html", "/assets/…"
  const unsigned char* data;
  std::size_t storrelse;
};

extern const Ressurs tabell[];
extern const std::size_t antall;

// The file at an absolute asset path, or nullptr.
const Ressurs* finn(std::string_view sti);
// Content-Type for a path, by its extension.
std::string_view innholdstype(std::string_view sti);

}  // namespace vuzuv::ressurser

/*
 * Finds embedded files by exact path and picks a content type from a path's ending. The two
 * lookups are independent, so a type comes back even for a path the table lacks.
 */
#include "lib/ressurser.hpp"

#include <cstring>

namespace vuzuv::ressurser {

const Ressurs* finn(std::string_view sti) {
  for (std::size_t i = 0; i < antall; ++i)
    if (sti == tabell[i].sti) return &tabell[i];
  return nullptr;
}

std::string_view innholdstype(std::string_view sti) {
  struct Par {
    std::string_view ending, type;
  };
  static constexpr Par typer[] = {
      {".html", "text/html; charset=utf-8"},  {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"}, {".css", "text/css; charset=utf-8"},
      {".json", "application/json"},           {".wasm", "application/wasm"},
      {".woff2", "font/woff2"},                {".woff", "font/woff"},
      {".ttf", "font/ttf"},                    {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},                 {".png", "image/png"},
      {".svg", "image/svg+xml"},               {".mp4", "video/mp4"},
      {".webm", "video/webm"},                 {".txt", "text/plain; charset=utf-8"},
      {".bcmap", "application/octet-stream"},  {".pfb", "application/octet-stream"},
  };
  // The size check keeps the subtraction from wrapping, which would make substr throw. The last
  // three characters of "/a.mjs" are "mjs", so ".js" does not match it.
  for (const auto& p : typer)
    if (sti.size() >= p.ending.size() && sti.substr(sti.size() - p.ending.size()) == p.ending) return p.type;
  // Matching is case-sensitive: "/A.PNG" ends up here.
  return "application/octet-stream";
}

}  // namespace vuzuv::ressurser

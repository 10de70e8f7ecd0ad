#pragma once
// The PDF library behind the page commands: MuPDF, linked in. One base context
// with lock callbacks is made once; each request clones it, so requests may run
// on several threads at once. Coordinates are points of the displayed page:
// origin top left, y downward.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "grunn/resultat.hpp"

namespace vuzuv::plattform::pdfmotor {

struct Sidestorrelse {
  float bredde;
  float hoyde;
};

struct Tegn {
  std::string t;  // UTF-8, "" when not a valid scalar
  float x0, y0, x1, y1;
  float gx, gy;
  float str;
  float vinkel;
  bool laget;
};

struct Bilde {
  int bredde;
  int hoyde;
  std::vector<std::uint8_t> rgb;  // rows of R, G, B
};

// Sizes of every page.
Resultat<std::vector<Sidestorrelse>> sidestorrelser(const std::string& sti);

// What one page request needs: the page's size, its image at a pixel size
// worked out from that size, and its characters.
struct Sidesvar {
  Sidestorrelse storrelse;
  Bilde bilde;
  std::vector<Tegn> tegn;
};

// Opens the document, loads page `side` and renders it at the pixel size that
// `piksler` gives for the page size; `merknader` draws annotations and form
// fields too.
using Pikselmal = std::pair<int, int> (*)(float bredde, float hoyde, double skala);
Resultat<Sidesvar> side(const std::string& sti, std::int64_t side, double skala, bool merknader, Pikselmal piksler);

}  // namespace vuzuv::plattform::pdfmotor

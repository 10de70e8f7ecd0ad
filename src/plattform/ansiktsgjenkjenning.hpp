#pragma once
// The machine's own face detector: OpenCV's LBP cascade for frontal faces
// (lbpcascade_frontalface_improved.xml of Debian's opencv-data). It reads gray
// pixels and answers pixel boxes, origin top-left. A detector serves one
// thread; make one for each.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "grunn/resultat.hpp"
#include "plattform/bildekoding.hpp"

namespace vuzuv::plattform {

struct Ansiktsboks {
  std::uint32_t x = 0, y = 0, bredde = 0, hoyde = 0;
};

// One byte a pixel, rows of `steg` bytes (steg ≥ bredde).
struct Graabilde {
  std::vector<std::uint8_t> data;
  std::uint32_t bredde = 0, hoyde = 0;
  std::size_t steg = 0;
};

Graabilde bilde_graa(const Bitmap& b);

class Ansiktsdetektor {
 public:
  // Whether the detector's data loads on this machine.
  static Resultat<bool> stottet();
  static Resultat<Ansiktsdetektor> lag();
  // Scale step 1.3, 8 neighbours, faces from 64 pixels; a picture larger
  // than 1000 pixels is reduced first and the boxes scaled back.
  Resultat<std::vector<Ansiktsboks>> finn(const std::uint8_t* piksler, std::uint32_t bredde, std::uint32_t hoyde,
                                          std::size_t steg) const;
  Resultat<std::vector<Ansiktsboks>> finn(const Graabilde& g) const { return finn(g.data.data(), g.bredde, g.hoyde, g.steg); }

 private:
  struct Indre;
  std::shared_ptr<Indre> indre_;
};

// Processors this process may run on (its affinity mask), when it can be told.
std::optional<unsigned> tilgjengelige_kjerner();

}  // namespace vuzuv::plattform

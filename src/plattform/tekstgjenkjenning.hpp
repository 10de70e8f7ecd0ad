#pragma once
// The machine's own text recogniser: the tesseract library in this process,
// Norwegian when its trained data loads. Lines and words come in reading
// order with pixel rectangles of the bitmap read (origin top-left); this
// recogniser measures no text angle, so its rectangles lie in the image's frame.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "grunn/resultat.hpp"
#include "plattform/bildekoding.hpp"

namespace vuzuv::plattform {

struct GjenkjentOrd {
  std::string tekst;
  float x = 0, y = 0, bredde = 0, hoyde = 0;
};

struct GjenkjentLinje {
  std::string tekst;
  std::vector<GjenkjentOrd> ord;
};

struct Gjenkjenning {
  std::vector<GjenkjentLinje> linjer;
  std::optional<double> tekstvinkel;
};

class OcrMotor {
 public:
  // The first of "nb-NO", "nn-NO", "da-DK", "sv-SE" whose data loads; none without.
  static std::optional<OcrMotor> lag();
  const std::string& sprak() const { return sprak_; }
  static constexpr std::uint32_t maks_dimensjon() { return 10000; }
  Resultat<Gjenkjenning> gjenkjenn(const Bitmap& b) const;

 private:
  std::string sprak_;
  std::string data_;  // the trained data's name
};

}  // namespace vuzuv::plattform

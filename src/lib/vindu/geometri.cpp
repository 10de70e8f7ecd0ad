/*
 * Computes a default size and position for a window and tests whether an old position is still
 * usable. Sizes are worked out in logical pixels, one axis at a time, and multiplied by the scale
 * again for centring, because positions are physical. Without both window sizes the frame stays
 * zero.
 */
#include "lib/vindu/geometri.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vuzuv::vindu {

namespace {

constexpr Storrelse minste_mal{1100, 720}, storste_mal{1600, 1040};
constexpr double storste_ramme = 120;

std::int32_t heltall(double v) {
  // NaN would pass through std::clamp unchanged, and casting it to an integer is undefined.
  if (std::isnan(v)) return 0;
  const double r = std::round(v);
  return static_cast<std::int32_t>(std::clamp(r, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                              static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

// Size along one axis: 0.9 of the logical work area within the target bounds,
// but never more than the work area leaves beside the frame.
double akse(double logisk, double ramme, double minst, double storst) {
  // A logical width of 1920 gives 1728, capped to 1600; a height of 1080 gives 972.
  const double mal = std::clamp(0.9 * logisk, minst, storst);
  const double plass = logisk - ramme;
  return std::floor(std::isnan(plass) ? mal : std::min(mal, plass));
}

}  // namespace

Standardplass standardplass(const Rute& arbeidsflate, double skala, std::optional<Storrelse> ytre,
                            std::optional<Storrelse> indre) {
  Storrelse ramme;
  if (ytre && indre) {
    ramme.b = std::min(std::max(0.0, ytre->b - indre->b) / skala, storste_ramme);
    ramme.h = std::min(std::max(0.0, ytre->h - indre->h) / skala, storste_ramme);
  }
  const double b = akse(arbeidsflate.b / skala, ramme.b, minste_mal.b, storste_mal.b);
  const double h = akse(arbeidsflate.h / skala, ramme.h, minste_mal.h, storste_mal.h);
  Standardplass ut;
  ut.bredde = heltall(b);
  ut.hoyde = heltall(h);
  ut.x = heltall(arbeidsflate.x + std::max(0.0, (arbeidsflate.b - skala * (b + ramme.b)) * 0.5));
  ut.y = heltall(arbeidsflate.y + std::max(0.0, (arbeidsflate.h - skala * (h + ramme.h)) * 0.5));
  return ut;
}

std::optional<std::size_t> plass_passer(const poster::Plass& p, const std::vector<Rute>& skjermer) {
  if (p.h < 80) return std::nullopt;
  const double x = p.x, y = p.y, b = p.b;
  for (std::size_t i = 0; i < skjermer.size(); ++i) {
    const Rute& m = skjermer[i];
    const double overlapp = std::min(m.x + m.b, x + b) - std::max(x, m.x);
    // The top edge must lie on the monitor with more than 40 pixels below it: on one 1080 high at
    // y 0, 1039 passes and 1040 does not. At least 120 pixels of the width must show.
    if (y >= m.y && overlapp >= 120 && y < m.y + m.h - 40) return i;
  }
  return std::nullopt;
}

}  // namespace vuzuv::vindu

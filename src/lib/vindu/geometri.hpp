#pragma once
// Where the main window goes: the default size and centring on its monitor,
// and whether a remembered placement still lies sensibly on a monitor. Plain
// arithmetic, apart from the window system.
#include <cstdint>
#include <optional>
#include <vector>

#include "grunn/poster/plass.hpp"

namespace vuzuv::vindu {

// A rectangle in physical pixels, desktop coordinates.
struct Rute {
  double x = 0, y = 0, b = 0, h = 0;
};

struct Storrelse {
  double b = 0, h = 0;
};

struct Standardplass {
  std::int32_t bredde = 0, hoyde = 0;  // inner size, whole logical pixels
  std::int32_t x = 0, y = 0;           // outer position, physical pixels
};

// The default placement on a monitor with the work area `arbeidsflate` and
// scale factor `skala`. `ytre` and `indre` are the window's outer and inner
// size in physical pixels; when either is unknown the frame counts as none.
Standardplass standardplass(const Rute& arbeidsflate, double skala, std::optional<Storrelse> ytre,
                            std::optional<Storrelse> indre);

// The first monitor (full rectangles, physical pixels) on which the remembered
// placement may be restored, or none.
std::optional<std::size_t> plass_passer(const poster::Plass& plass, const std::vector<Rute>& skjermer);

}  // namespace vuzuv::vindu

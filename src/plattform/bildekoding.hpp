#pragma once
// Images for reading: decoded once (EXIF turn applied, premultiplied BGRA),
// scaled, cut and written as PNG. The size is read from the file's header
// before anything is decoded, so a tiny file cannot claim gigabytes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grunn/resultat.hpp"

namespace vuzuv::plattform {

// Four bytes a pixel: blue, green, red, alpha (premultiplied), rows without gaps.
struct Bitmap {
  std::uint32_t bredde = 0, hoyde = 0;
  std::vector<std::uint8_t> bgra;
};

struct Dekodet {
  Bitmap bilde;
  std::optional<double> dpi_x;  // the file's own horizontal resolution, when it states one
};

inline constexpr std::uint64_t MAKS_PIKSLER = 100'000'000;

// Width and height as the header states them (before any EXIF turn).
std::optional<std::pair<std::uint32_t, std::uint32_t>> bilde_storrelse(std::string_view bytes);
// The horizontal resolution stated in a PNG (pHYs), JPEG (JFIF, EXIF) or TIFF.
std::optional<double> bilde_dpi(std::string_view bytes);

// Fails with "Bildet lar seg ikke åpne: …".
Resultat<Dekodet> bilde_dekod(std::string_view bytes);
// Resized with area averaging (shrinking) or bicubic (enlarging).
Bitmap bilde_skaler(const Bitmap& b, std::uint32_t bredde, std::uint32_t hoyde);
// PNG at compression level 1, alpha ignored.
Resultat<std::string> bilde_png(const Bitmap& b);
// The region of a PNG as PNG; a region outside the image fails.
Resultat<std::string> bilde_utsnitt_png(std::string_view png, std::uint32_t x, std::uint32_t y, std::uint32_t bredde,
                                        std::uint32_t hoyde);
// A bitmap from BGRA bytes (w × h × 4).
Bitmap bilde_fra_bgra(std::uint32_t bredde, std::uint32_t hoyde, std::vector<std::uint8_t> bgra);

// OpenCV's own thread pool down to one thread: our readings share out the work
// themselves. Done once while the program starts, before any thread of ours
// runs (changing the pool while another thread works in it brings the process
// down); a later call does nothing.
void opencv_forbered();

}  // namespace vuzuv::plattform

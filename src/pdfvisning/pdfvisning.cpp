#include "pdfvisning/pdfvisning.hpp"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

#include <png.h>

#include "grunn/base64.hpp"

namespace vuzuv::pdfvisning {

namespace {

constexpr double PIKSELTAK = 40'000'000.0;

int avrund_mettet(double v) {
  const double r = std::round(v);
  if (!(r < static_cast<double>(INT_MAX))) return INT_MAX;
  if (r < static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(r);
}

// A 32-bit float in its shortest decimal form; not finite gives null.
nlohmann::ordered_json flyt(float v) {
  if (!std::isfinite(v)) return nullptr;
  char buf[32];
  auto [slutt, feil] = std::to_chars(buf, buf + sizeof buf, v);
  (void)feil;
  *slutt = '\0';
  return std::strtod(buf, nullptr);
}

// The page image is shown once and thrown away: the quickest encoding wins.
// libpng's default adaptive row filters cost several times the page's
// rendering; the UP filter at zlib's fastest level keeps text pages about as
// small (and scanned ones smaller than no filter) at a fraction of that.
void skriv_pngbit(png_structp png, png_bytep bit, png_size_t n) {
  auto* ut = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  // Reserved up front, so nothing is allocated (and nothing thrown) inside libpng.
  if (ut->capacity() - ut->size() < n) png_error(png, "PNG-bufferen er full");
  ut->insert(ut->end(), bit, bit + n);
}

void png_advarsel(png_structp, png_const_charp) {}

// Only plain values live in this frame: libpng's errors return through longjmp.
bool png_kod(const plattform::pdfmotor::Bilde& b, std::vector<std::uint8_t>& ut) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, png_advarsel);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &ut, skriv_pngbit, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(b.bredde), static_cast<png_uint_32>(b.hoyde), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  const std::size_t rad = 3 * static_cast<std::size_t>(b.bredde);
  for (int y = 0; y < b.hoyde; ++y) png_write_row(png, const_cast<png_bytep>(b.rgb.data() + rad * static_cast<std::size_t>(y)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

Resultat<std::string> png_data(const plattform::pdfmotor::Bilde& b) {
  if (b.bredde <= 0 || b.hoyde <= 0 || b.rgb.size() < 3 * static_cast<std::size_t>(b.bredde) * static_cast<std::size_t>(b.hoyde))
    return Feil{"PNG-kodingen feilet"};
  std::vector<std::uint8_t> png;
  // Room for the worst case: the filtered rows stored, plus zlib's and the chunks' overhead.
  const std::size_t raa = (3 * static_cast<std::size_t>(b.bredde) + 1) * static_cast<std::size_t>(b.hoyde);
  png.reserve(raa + raa / 100 + 64 * 1024);
  if (!png_kod(b, png)) return Feil{"PNG-kodingen feilet"};
  return "data:image/png;base64," + base64::skriv(png);
}

}  // namespace

std::pair<int, int> bildestorrelse(float bredde, float hoyde, double skala) {
  double s = std::min(skala, std::sqrt(PIKSELTAK / std::max(static_cast<double>(bredde) * hoyde, 1.0)));
  if (std::isnan(s)) s = skala;
  return {std::max(1, avrund_mettet(bredde * s)), std::max(1, avrund_mettet(hoyde * s))};
}

Resultat<Pdfinfo> pdf_info_arbeid(const std::string& sti) {
  auto r = plattform::pdfmotor::sidestorrelser(sti);
  if (!r) return r.som_feil();
  return Pdfinfo{std::move(*r)};
}

Resultat<Pdfside> pdf_side_arbeid(const std::string& sti, std::uint64_t side, double skala, bool merknader) {
  if (!std::isfinite(skala) || skala <= 0 || skala > 8) {
    char buf[64];
    auto [slutt, feil] = std::to_chars(buf, buf + sizeof buf, skala);
    (void)feil;
    return Feil{"Ugyldig skala " + std::string(buf, slutt)};
  }
  const auto indeks = side > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(side);
  auto r = plattform::pdfmotor::side(sti, indeks, skala, merknader, bildestorrelse);
  if (!r) return r.som_feil();
  auto png = png_data(r->bilde);
  if (!png) return png.som_feil();
  return Pdfside{r->storrelse.bredde, r->storrelse.hoyde, r->bilde.bredde, r->bilde.hoyde, std::move(*png), std::move(r->tegn)};
}

nlohmann::ordered_json pdf_info_skriv_json(const Pdfinfo& info) {
  auto sider = nlohmann::ordered_json::array();
  for (const auto& s : info.sider) sider.push_back({{"bredde", flyt(s.bredde)}, {"hoyde", flyt(s.hoyde)}});
  return {{"sider", std::move(sider)}};
}

nlohmann::ordered_json pdf_side_skriv_json(const Pdfside& side) {
  auto tegn = nlohmann::ordered_json::array();
  for (const auto& t : side.tegn)
    tegn.push_back({{"t", t.t},
                    {"x0", flyt(t.x0)},
                    {"y0", flyt(t.y0)},
                    {"x1", flyt(t.x1)},
                    {"y1", flyt(t.y1)},
                    {"gx", flyt(t.gx)},
                    {"gy", flyt(t.gy)},
                    {"str", flyt(t.str)},
                    {"vinkel", flyt(t.vinkel)},
                    {"laget", t.laget}});
  return {{"bredde", flyt(side.bredde)}, {"hoyde", flyt(side.hoyde)}, {"px_bredde", side.px_bredde},
          {"px_hoyde", side.px_hoyde},   {"bilde", side.bilde},        {"tegn", std::move(tegn)}};
}

}  // namespace vuzuv::pdfvisning

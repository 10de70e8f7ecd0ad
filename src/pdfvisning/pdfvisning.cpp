#include "pdfvisning/pdfvisning.hpp"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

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

Resultat<std::string> png_data(const plattform::pdfmotor::Bilde& b) {
  try {
    cv::Mat rgb(b.hoyde, b.bredde, CV_8UC3, const_cast<std::uint8_t*>(b.rgb.data()));
    cv::Mat bgr;
    cv::cvtColor(rgb, bgr, cv::COLOR_RGB2BGR);
    std::vector<std::uint8_t> png;
    if (!cv::imencode(".png", bgr, png, {cv::IMWRITE_PNG_COMPRESSION, 1})) return Feil{"PNG-kodingen feilet"};
    return "data:image/png;base64," + base64::skriv(png);
  } catch (const cv::Exception& e) {
    return Feil{e.what()};
  }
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

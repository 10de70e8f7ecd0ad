// The machine's recogniser: engine per reading, the whole image (enlarged
// ×1.5 when small), and its answer as OCR lines with a measured tilt.
#include <algorithm>
#include <cmath>

#include "syn/lesing.hpp"

namespace vuzuv::syn {

namespace {

constexpr double GRAD = 57.29577951308232;

}  // namespace

// Works in two passes: the first measures how much the word centres in each line still slope, the
// second builds boxes turned by the engine's angle t and sized for the total tilt t + m.
Ocrsvar syn_ocr_linjer(const plattform::Gjenkjenning& g, double W, double H, std::optional<std::string> sprak) {
  const double t = g.tekstvinkel.value_or(0);
  std::vector<double> stigninger;
  for (const auto& linje : g.linjer) {
    // A single word gives no slope, so such a line has no say in the tilt.
    if (linje.ord.size() < 2) continue;
    double mx = 0, my = 0;
    for (const auto& o : linje.ord) {
      mx += o.x + o.bredde / 2.0;
      my += o.y + o.hoyde / 2.0;
    }
    mx /= double(linje.ord.size());
    my /= double(linje.ord.size());
    double sxx = 0, sxy = 0;
    for (const auto& o : linje.ord) {
      const double dx = o.x + o.bredde / 2.0 - mx, dy = o.y + o.hoyde / 2.0 - my;
      sxx += dx * dx;
      sxy += dx * dy;
    }
    // Least-squares slope through the centres: (0,0) and (100,5) give sxy 250 over sxx 5000, which
    // is 0.05 or about 2.9 degrees. Nearly coinciding x positions are left out, as the division
    // would blow up.
    if (sxx >= 1) stigninger.push_back(std::clamp(std::atan(sxy / sxx) * GRAD, -15.0, 15.0));
  }
  std::sort(stigninger.begin(), stigninger.end());
  // The median keeps one oddly read line from tilting the page; with an even count the upper
  // middle is taken, so 1 and 3 give 3.
  const double m = stigninger.empty() ? 0 : stigninger[stigninger.size() / 2];
  const double a = t + m;
  const double linjevinkel = std::abs(a) >= 0.05 ? a : 0;
  // Tested on t and m apart, not on their sum: with t = 2 and m = -2 the boxes must still be
  // turned although the reported tilt is 0.
  const bool dreid = !(std::abs(t) < 0.05 && std::abs(m) < 0.05);
  const double tr = t / GRAD, mr = m / GRAD, ar = a / GRAD;

  Ocrsvar ut;
  ut.sprak = std::move(sprak);
  for (const auto& linje : g.linjer) {
    const std::string& T = linje.tekst;
    std::size_t f = 0;
    double venstre = INFINITY, topp = INFINITY, hoyre = -INFINITY, bunn = -INFINITY;
    Tekstlinje l;
    l.tekst = T;
    for (const auto& o : linje.ord) {
      double bx = o.x, by = o.y, bw = o.bredde, bh = o.hoyde;
      if (dreid) {
        const double w2 = o.bredde / std::max(std::cos(mr), 0.5);
        // A sloping word's box is taller than its letters. At 5 degrees, 100 wide and 20 high, the
        // slope accounts for 8.7, leaving 11.3; the floor is 45 per cent, here 9.
        const double h2 = std::max(o.hoyde - std::abs(std::tan(mr)) * o.bredde, 0.45 * o.hoyde);
        const double cx = o.x + o.bredde / 2.0 - W / 2, cy = o.y + o.hoyde / 2.0 - H / 2;
        const double ncx = W / 2 + cx * std::cos(tr) - cy * std::sin(tr);
        const double ncy = H / 2 + cx * std::sin(tr) + cy * std::cos(tr);
        bw = w2 * std::abs(std::cos(ar)) + h2 * std::abs(std::sin(ar));
        bh = w2 * std::abs(std::sin(ar)) + h2 * std::abs(std::cos(ar));
        bx = ncx - bw / 2;
        by = ncy - bh / 2;
      }
      venstre = std::min(venstre, bx);
      topp = std::min(topp, by);
      hoyre = std::max(hoyre, bx + bw);
      bunn = std::max(bunn, by + bh);
      if (o.tekst.empty()) continue;
      // Searching from the end of the last match gives repeated words their own places: in "to be
      // to" the second "to" is found at 6, not 0.
      const std::size_t p = T.find(o.tekst, f);
      if (p == std::string::npos) continue;
      const std::uint64_t start = utf16_lengde(std::string_view(T).substr(0, p));
      l.ord.push_back({boks_fra_piksler(bx, by, bw, bh, W, H), start, start + utf16_lengde(o.tekst)});
      f = p + o.tekst.size();
    }
    // Without words the limits are still infinite and reversed, so the line is dropped.
    if (!(venstre <= hoyre)) continue;
    l.boks = {venstre / W, 1 - bunn / H, (hoyre - venstre) / W, (bunn - topp) / H};
    l.tillit = 1.0f;
    l.vinkel = linjevinkel;
    ut.linjer.push_back(std::move(l));
  }
  return ut;
}

Resultat<Ocrsvar> syn_windows_ocr(const plattform::OcrMotor& motor, const plattform::Bitmap& b) {
  auto g = motor.gjenkjenn(b);
  if (!g) return g.som_feil();
  return syn_ocr_linjer(*g, b.bredde, b.hoyde, motor.sprak());
}

std::optional<std::vector<Tekstlinje>> syn_ocr_hele(const plattform::OcrMotor& motor, const plattform::Bitmap& full,
                                                    const plattform::Bitmap& skalert) {
  Resultat<Ocrsvar> r = Feil{};
  // A longest side of 2000 becomes 3000. Boxes come back as fractions of the picture read, so the
  // enlargement need not be undone.
  if (std::max(full.bredde, full.hoyde) <= 2000) {
    const auto storre = plattform::bilde_skaler(full, til_u32(1.5 * full.bredde), til_u32(1.5 * full.hoyde));
    r = syn_windows_ocr(motor, storre);
  } else {
    r = syn_windows_ocr(motor, skalert);
  }
  if (!r) return std::nullopt;
  return std::move(r->linjer);
}

}  // namespace vuzuv::syn

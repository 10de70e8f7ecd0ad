// Deskew: the bitmap turned by the first pass's tilt, read again, and the
// second pass's lines carried back into the unturned frame.
#include <algorithm>
#include <cmath>

#include "syn/lesing.hpp"

namespace vuzuv::syn {

namespace {

constexpr double RAD = 0.017453292519943295;

std::size_t alfanumeriske_i(const std::vector<Tekstlinje>& linjer) {
  std::size_t n = 0;
  for (const auto& l : linjer) n += alfanumeriske(l.tekst);
  return n;
}

}  // namespace

// Goes backwards: each target pixel is carried by the turn into the source and blended from four
// neighbours there, so the result has no holes. Text tilted by alfa comes out level.
plattform::Bitmap syn_drei(const plattform::Bitmap& b, double alfa) {
  const double r = alfa * RAD, c = std::cos(r), s = std::sin(r);
  const double w = b.bredde, h = b.hoyde;
  // The new frame holds the whole turned picture: 100 by 50 at 30 degrees needs 86.6 + 25, rounded
  // up to 112, by 50 + 43.3, rounded up to 94.
  const auto W2 = static_cast<std::uint32_t>(std::ceil(std::abs(c) * w + std::abs(s) * h));
  const auto H2 = static_cast<std::uint32_t>(std::ceil(std::abs(s) * w + std::abs(c) * h));
  std::vector<std::uint8_t> ut(std::size_t(W2) * H2 * 4);
  const std::uint8_t* P = b.bgra.data();
  const std::size_t rad = std::size_t(b.bredde) * 4;
  for (std::uint32_t y2 = 0; y2 < H2; ++y2) {
    for (std::uint32_t x2 = 0; x2 < W2; ++x2) {
      std::uint8_t* q = &ut[(std::size_t(y2) * W2 + x2) * 4];
      // The half steps move between pixel indexes and pixel centres, so the turn is about the true
      // middle of both pictures.
      const double dx = x2 + 0.5 - W2 / 2.0, dy = y2 + 0.5 - H2 / 2.0;
      const double sx = dx * c - dy * s + w / 2 - 0.5, sy = dx * s + dy * c + h / 2 - 0.5;
      // The upper limits leave room for the neighbour to the right and the one below; without them
      // the blend would read past the row or the buffer. Everything outside becomes light grey.
      if (sx >= 0 && sx < w - 1 && sy >= 0 && sy < h - 1) {
        const auto x0 = static_cast<std::size_t>(std::floor(sx)), y0 = static_cast<std::size_t>(std::floor(sy));
        const double fx = sx - x0, fy = sy - y0;
        const std::uint8_t* p00 = P + y0 * rad + x0 * 4;
        for (int k = 0; k < 3; ++k) {
          const double v = (p00[k] * (1 - fx) + p00[4 + k] * fx) * (1 - fy) + (p00[rad + k] * (1 - fx) + p00[rad + 4 + k] * fx) * fy;
          q[k] = static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
        }
        q[3] = 255;
      } else {
        q[0] = q[1] = q[2] = 200;
        q[3] = 255;
      }
    }
  }
  return plattform::bilde_fra_bgra(W2, H2, std::move(ut));
}

// A box around tilted text is larger than the text. This first solves for the rectangle W0 by H0
// that fills the box at tilt theta, then turns its centre by alfa and draws a new upright box
// around it at theta + alfa.
Boks syn_boks_tilbake(const Boks& b, double theta, double alfa, double W2, double H2, double w, double h) {
  const double bw = b.bredde * W2, bh = b.hoyde * H2;
  double W0 = bw, H0 = bh;
  const double tr = theta * RAD;
  const double k = std::cos(tr) * std::cos(tr) - std::sin(tr) * std::sin(tr);
  // k equals cos(2 theta) and is the divisor of the solution; it nears zero at 45 degrees, so past
  // about 42 the box size is used unsolved. The same happens when a side comes out non-positive.
  if (std::abs(theta) >= 0.05 && k > 0.1) {
    const double a = (std::abs(std::cos(tr)) * bw - std::abs(std::sin(tr)) * bh) / k;
    const double d = (std::abs(std::cos(tr)) * bh - std::abs(std::sin(tr)) * bw) / k;
    if (a > 0 && d > 0) {
      W0 = a;
      H0 = d;
    }
  }
  // Boxes count y from the bottom, the turn from the top, hence the flip here and again in the
  // result.
  const double cx = b.x * W2 + bw / 2 - W2 / 2, cy = (1 - b.y - b.hoyde) * H2 + bh / 2 - H2 / 2;
  const double ar = alfa * RAD;
  const double CX = w / 2 + cx * std::cos(ar) - cy * std::sin(ar);
  const double CY = h / 2 + cx * std::sin(ar) + cy * std::cos(ar);
  const double t = (theta + alfa) * RAD;
  const double BW = W0 * std::abs(std::cos(t)) + H0 * std::abs(std::sin(t));
  const double BH = W0 * std::abs(std::sin(t)) + H0 * std::abs(std::cos(t));
  return {(CX - BW / 2) / w, 1 - (CY + BH / 2) / h, BW / w, BH / h};
}

std::optional<Rettet> syn_rettet_lesing(const std::vector<Tekstlinje>& forste, const Bildeanalyse& andre, double alfa,
                                        double W2, double H2, double w, double h) {
  const std::size_t N = alfanumeriske_i(andre.tekst), O = alfanumeriske_i(forste);
  // The second pass must keep nine tenths of the letters and digits: against 100 in the first, 90
  // is accepted and 89 refused.
  if (10 * N < 9 * O) return std::nullopt;
  Rettet ut;
  ut.sprak = andre.sprak;
  // Taken by copy, because the test further down needs the boxes of andre still in the turned
  // frame.
  for (Tekstlinje l : andre.tekst) {
    const double theta = l.vinkel;
    l.boks = syn_boks_tilbake(l.boks, theta, alfa, W2, H2, w, h);
    for (auto& o : l.ord) o.boks = syn_boks_tilbake(o.boks, theta, alfa, W2, H2, w, h);
    l.vinkel = theta + alfa;
    ut.linjer.push_back(std::move(l));
  }
  const double r = alfa * RAD, c = std::cos(r), s = std::sin(r);
  for (const Tekstlinje& l : forste) {
    bool behold = andre.tekst.empty();
    if (!behold) {
      // The centre of a first-pass line is turned the opposite way, into the second pass's frame.
      // If it falls in a line there, that line replaces it; otherwise the first-pass line is kept
      // with its own box and tilt.
      const double cx = (l.boks.x + l.boks.bredde / 2) * w - w / 2;
      const double cy = (1 - l.boks.y - l.boks.hoyde / 2) * h - h / 2;
      const double X = (c * cx + s * cy + W2 / 2) / W2;
      const double Y = 1 - (c * cy - s * cx + H2 / 2) / H2;
      behold = true;
      for (const auto& a : andre.tekst)
        if (a.boks.x <= X && X <= a.boks.x + a.boks.bredde && a.boks.y <= Y && Y <= a.boks.y + a.boks.hoyde) behold = false;
    }
    if (behold) ut.linjer.push_back(l);
  }
  return ut;
}

std::optional<Rettet> syn_rett_opp(const plattform::Bitmap& b, double alfa, const std::vector<Tekstlinje>& forste) {
  const plattform::Bitmap dreid = syn_drei(b, alfa);
  auto png = plattform::bilde_png(dreid);
  if (!png) return std::nullopt;
  auto andre = syn_les(*png, true);
  if (!andre) return std::nullopt;
  return syn_rettet_lesing(forste, *andre, alfa, dreid.bredde, dreid.hoyde, b.bredde, b.hoyde);
}

}  // namespace vuzuv::syn

/*
 * Searches a decoded picture for faces and returns their boxes as fractions of it, origin
 * bottom-left. The machine's detector runs on the whole grey picture and then, on several threads,
 * on enlarged crops of regions; the ONNX detectors follow on BGR pixels when their model is
 * loaded. Pixel boxes from the three passes become fractions in one list, where the later passes
 * add only faces that do not overlap one already there, so the order of the passes decides which
 * box stays. A job object can run all this beside the text reading, which later joins it.
 */
#include "syn/ansikter.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "syn/lesing.hpp"

namespace vuzuv::syn {

namespace {

// Puts the machine's detector behind the Ansiktsfinner interface, so that the region search can be
// given another finder through its `lag` argument. It owns its detector, and each region thread
// makes one for itself.
class Maskinfinner : public Ansiktsfinner {
 public:
  explicit Maskinfinner(plattform::Ansiktsdetektor d) : d_(std::move(d)) {}
  Resultat<std::vector<plattform::Ansiktsboks>> finn(const std::uint8_t* p, std::uint32_t w, std::uint32_t h,
                                                     std::size_t steg) override {
    return d_.finn(p, w, h, steg);
  }

 private:
  plattform::Ansiktsdetektor d_;
};

// Halves away from zero; negative values count as 0.
double avrund(double v) { return v <= 0 ? 0 : std::round(v); }

// Flips the vertical axis: the result's y is the box's lower edge measured from the bottom. With H
// = 1000, t = 100 and h = 200 it gives y = 1 - 300 / 1000 = 0.7 and height 0.2.
Boks som_boks(double l, double t, double b, double h, double W, double H) { return {l / W, 1 - (t + h) / H, b / W, h / H}; }

}  // namespace

Resultat<std::unique_ptr<Ansiktsfinner>> maskinens_finner() {
  auto d = plattform::Ansiktsdetektor::lag();
  if (!d) return d.som_feil();
  return std::unique_ptr<Ansiktsfinner>(new Maskinfinner(std::move(*d)));
}

// Measures the overlap against the smaller of the two boxes, so a small box wholly inside a large
// one gives 1 and is dropped, however little of the large one it covers. The box listed first
// stays unchanged.
void syn_legg_til_ansikt(std::vector<Boks>& ansikter, const Boks& b) {
  for (const Boks& s : ansikter) {
    const double iw = std::min(s.x + s.bredde, b.x + b.bredde) - std::max(s.x, b.x);
    const double ih = std::min(s.y + s.hoyde, b.y + b.hoyde) - std::max(s.y, b.y);
    if (iw > 0 && ih > 0 && iw * ih / std::min(s.bredde * s.hoyde, b.bredde * b.hoyde) > 0.35) return;
  }
  ansikter.push_back(b);
}

// The longer side is brought to 1000 pixels within the limits: 400 × 250 gives 2.5, 100 × 80 would
// give 10 and is held at 6, 2000 × 500 would give 0.5 and is held at 1. The 1u keeps an empty crop
// from dividing by zero.
double syn_forstorrelse(std::uint32_t C, std::uint32_t D) {
  return std::min(6.0, std::max(1.0, 1000.0 / std::max({C, D, 1u})));
}

bool syn_ensartet(const std::uint8_t* p, std::size_t steg, std::uint32_t bredde, std::uint32_t hoyde) {
  // Scanner noise on white paper stays within this; a face, even a small and pale one, does not.
  constexpr int SPENN = 16;
  // Starting at opposite ends makes the first pixel set both. An area without pixels counts as
  // uniform.
  std::uint8_t lav = 255, hoy = 0;
  for (std::uint32_t r = 0; r < hoyde; ++r)
    for (const std::uint8_t* q = p + r * steg; q < p + r * steg + bredde; ++q) {
      lav = std::min(lav, *q);
      hoy = std::max(hoy, *q);
      // Values 239 to 255 still pass as one shade, 238 to 255 do not; the scan stops at the first
      // pixel that breaks the limit.
      if (hoy - lav > SPENN) return false;
    }
  return true;
}

// Wg and Hg must be at least 1, since Wg - 1 and Hg - 1 would wrap at 0.
Resultat<std::vector<Pikselboks>> syn_ansikter_utsnitt(Ansiktsfinner& finner, const std::uint8_t* p, std::size_t steg,
                                                       std::uint32_t Wg, std::uint32_t Hg, const ansikt::Omrade& o) {
  const std::uint32_t x0 = std::min<std::uint32_t>(Wg - 1, static_cast<std::uint32_t>(std::max(0.0, std::floor(o.x * Wg))));
  const std::uint32_t y0 = std::min<std::uint32_t>(Hg - 1, static_cast<std::uint32_t>(std::max(0.0, std::floor(o.y * Hg))));
  // The crop is cut at the picture's edge but keeps at least one pixel: with Wg = 1000, o.x = 0.75
  // and o.bredde = 0.5, x0 is 750 and C is 250, not 500.
  const auto C = static_cast<std::uint32_t>(std::max(1.0, std::min<double>(Wg - x0, avrund(Wg * o.bredde))));
  const auto D = static_cast<std::uint32_t>(std::max(1.0, std::min<double>(Hg - y0, avrund(Hg * o.hoyde))));
  // Most squares of a scanned page are blank paper: no face to look for there.
  if (syn_ensartet(p + std::size_t(y0) * steg + x0, steg, C, D)) return std::vector<Pikselboks>{};
  const double F = syn_forstorrelse(C, D);
  const auto ow = static_cast<std::uint32_t>(std::max(1.0, avrund(C * F)));
  const auto oh = static_cast<std::uint32_t>(std::max(1.0, avrund(D * F)));
  // Bilinear, sampling at pixel centres.
  std::vector<std::uint32_t> x1(ow), x2(ow);
  std::vector<double> fx(ow);
  for (std::uint32_t c = 0; c < ow; ++c) {
    // With F = 2, output column 3 samples 3.5 / 2 - 0.5 = 1.25: three quarters of column 1 and one
    // quarter of column 2. The clamp holds the outer half pixels inside the crop.
    const double sx = std::min(std::max(0.0, (c + 0.5) / F - 0.5), double(C - 1));
    x1[c] = static_cast<std::uint32_t>(sx);
    fx[c] = sx - x1[c];
    x2[c] = std::min(C - 1, x1[c] + 1);
  }
  std::vector<std::uint8_t> ut(std::size_t(ow) * oh);
  for (std::uint32_t r = 0; r < oh; ++r) {
    const double sy = std::min(std::max(0.0, (r + 0.5) / F - 0.5), double(D - 1));
    const auto y1 = static_cast<std::uint32_t>(sy);
    const double fy = sy - y1;
    const std::uint32_t y2 = std::min(D - 1, y1 + 1);
    const std::uint8_t* r1 = p + (std::size_t(y0) + y1) * steg + x0;
    const std::uint8_t* r2 = p + (std::size_t(y0) + y2) * steg + x0;
    std::uint8_t* mal = &ut[std::size_t(r) * ow];
    for (std::uint32_t c = 0; c < ow; ++c) {
      const double v = r1[x1[c]] * (1 - fx[c]) * (1 - fy) + r1[x2[c]] * fx[c] * (1 - fy) + r2[x1[c]] * (1 - fx[c]) * fy +
                       r2[x2[c]] * fx[c] * fy;
      mal[c] = static_cast<std::uint8_t>(std::clamp(std::round(v), 0.0, 255.0));
    }
  }
  auto funn = finner.finn(ut.data(), ow, oh, ow);
  if (!funn) return funn.som_feil();
  std::vector<Pikselboks> bokser;
  // Undoes the enlargement before adding the crop's corner: with F = 2.5 and x0 = 750, a face at
  // 100 lies at 790 in the whole picture.
  for (const auto& f : *funn) bokser.push_back({f.x / F + x0, f.y / F + y0, f.bredde / F, f.hoyde / F});
  return bokser;
}

Resultat<std::vector<Pikselboks>> syn_ansikter_i_deler(unsigned trader, const std::vector<ansikt::Omrade>& omrader,
                                                       const std::uint8_t* p, std::size_t steg, std::uint32_t Wg,
                                                       std::uint32_t Hg, const Finnerlager& lag) {
  // Each thread takes the next region no thread has taken: on a page most regions are blank paper,
  // and with fixed shares one thread searched while the other sat idle. The boxes are gathered as
  // thread i's share of regions i, i + T, … was before, so the faces kept are the same.
  struct Svar {
    std::vector<Pikselboks> bokser;
    std::optional<std::string> feil;
  };
  // Sized before the threads start and never resized; each slot is written only by the thread that
  // took its index, so no lock is needed.
  std::vector<Svar> per_omrade(omrader.size());
  std::vector<std::optional<std::string>> finnerfeil(trader);
  std::atomic<std::size_t> neste{0};
  {
    // The jthreads join when this block ends, so the results below are read only after all writing
    // is done.
    std::vector<std::jthread> tradene;
    for (unsigned i = 0; i < trader; ++i)
      tradene.emplace_back([&, i] {
        try {
          auto finner = lag();
          if (!finner) {
            finnerfeil[i] = finner.feil();
            return;
          }
          // The atomic increment hands out each index once; the counter may run past the end,
          // which is what stops the threads.
          for (std::size_t r = neste++; r < omrader.size(); r = neste++) {
            auto b = syn_ansikter_utsnitt(**finner, p, steg, Wg, Hg, omrader[r]);
            if (b)
              per_omrade[r].bokser = std::move(*b);
            else
              per_omrade[r].feil = b.feil();
          }
        } catch (...) {
          // A thread that ends abnormally gives nothing for the region it was on; the others take the rest.
        }
      });
  }
  std::vector<Pikselboks> ut;
  for (unsigned i = 0; i < trader; ++i) {
    // One thread without a finder fails the whole search, even if the others covered every region.
    if (finnerfeil[i]) return Feil{*finnerfeil[i]};
    // With two threads and five regions the order is 0, 2, 4, 1, 3, whichever thread did the work.
    // It matters because syn_legg_til_ansikt keeps the earlier of two overlapping faces.
    for (std::size_t r = i; r < omrader.size(); r += trader) {
      if (per_omrade[r].feil) return Feil{*per_omrade[r].feil};
      ut.insert(ut.end(), per_omrade[r].bokser.begin(), per_omrade[r].bokser.end());
    }
  }
  return ut;
}

Resultat<std::vector<Pikselboks>> syn_ansikter_per_omrade(const plattform::Graabilde& g,
                                                          std::optional<std::uint32_t> dpi) {
  const auto omrader = ansikt::ansikt_omrader(g.bredde, g.hoyde, dpi);
  // Rows shorter than the width, or fewer bytes than the rows need, give no faces rather than a
  // read past the buffer.
  if (omrader.empty() || g.steg < g.bredde || g.data.size() < g.steg * g.hoyde) return std::vector<Pikselboks>{};
  return syn_ansikter_i_deler(ansikt::ansikt_tradantall(), omrader, g.data.data(), g.steg, g.bredde, g.hoyde);
}

Resultat<std::vector<Boks>> syn_ansikter(const plattform::Bitmap& full, std::optional<std::uint32_t> dpi) {
  std::vector<Boks> ansikter;
  auto stottet = plattform::Ansiktsdetektor::stottet();
  if (!stottet) return Feil{LESEFEIL + stottet.feil()};
  if (*stottet) {
    auto detektor = plattform::Ansiktsdetektor::lag();
    if (!detektor) return Feil{LESEFEIL + detektor.feil()};
    const plattform::Graabilde g = plattform::bilde_graa(full);
    const double Wg = g.bredde, Hg = g.hoyde;
    auto hele = detektor->finn(g);
    if (!hele) return Feil{LESEFEIL + hele.feil()};
    for (const auto& f : *hele) ansikter.push_back(som_boks(f.x, f.y, f.bredde, f.hoyde, Wg, Hg));
    // A failure in the regions is not passed on: the faces from the whole picture stand, whereas a
    // failure on the whole picture ends the step.
    if (auto omrader = syn_ansikter_per_omrade(g, dpi))
      for (const auto& b : *omrader) syn_legg_til_ansikt(ansikter, som_boks(b.venstre, b.topp, b.bredde, b.hoyde, Wg, Hg));
  }
  const ansikt::Ansiktsmodeller* modeller = ansikt::ansikt_modeller();
  if (modeller != nullptr && modeller->yunet) {
    const BgrBilde bgr = syn_bgr(full);
    // syn_bgr leaves the data empty when a row holds fewer than four bytes per pixel.
    if (!bgr.data.empty()) {
      const double W = bgr.bredde, H = bgr.hoyde;
      for (const auto& t :
           ansikt::ansikt_finn(bgr.data, bgr.bredde, bgr.hoyde, ansikt::ansikt_omrader(bgr.bredde, bgr.hoyde, dpi)))
        syn_legg_til_ansikt(ansikter, som_boks(t.x, t.y, t.bredde, t.hoyde, W, H));
    }
  }
  return ansikter;
}

Ansiktsjobb::Ansiktsjobb(const plattform::Bitmap& full, bool ansikter, std::optional<std::uint32_t> dpi) {
  // The bitmap is captured by reference and must outlive the job. The future from std::async waits
  // in its destructor, so a reading that returns early still waits for the search to end.
  if (ansikter) jobb_ = std::async(std::launch::async, [&full, dpi] { return syn_ansikter(full, dpi); });
}

Resultat<Bildeanalyse> Ansiktsjobb::fullfor(std::vector<Tekstlinje> linjer, std::optional<std::string> sprak) {
  // No job was started, or its result has already been taken: get() empties the future, so a
  // second call would answer without faces.
  if (!jobb_.valid()) return Bildeanalyse{std::move(linjer), {}, true, std::move(sprak)};
  auto ansikter = jobb_.get();
  if (!ansikter) return ansikter.som_feil();
  return Bildeanalyse{std::move(linjer), std::move(*ansikter), true, std::move(sprak)};
}

// The same finish without a job: the faces are searched on the calling thread, after the lines are
// ready.
Resultat<Bildeanalyse> syn_fullfor(const plattform::Bitmap& full, std::vector<Tekstlinje> linjer,
                                   std::optional<std::string> sprak, bool med_ansikter,
                                   std::optional<std::uint32_t> dpi) {
  if (!med_ansikter) return Bildeanalyse{std::move(linjer), {}, true, std::move(sprak)};
  auto ansikter = syn_ansikter(full, dpi);
  if (!ansikter) return ansikter.som_feil();
  return Bildeanalyse{std::move(linjer), std::move(*ansikter), true, std::move(sprak)};
}

}  // namespace vuzuv::syn

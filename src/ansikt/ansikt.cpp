/*
 * Finds faces in a packed picture of three bytes a pixel, blue first, with two ONNX models. The
 * models are loaded once and published through an atomic pointer that the search reads. A search
 * runs YuNet on the whole picture and on overlapping regions, shared out over threads, and brings
 * in RFB-640 only when some hit is too weak to stand alone. Each run scales its crop onto a fixed
 * canvas and maps the boxes back, so hits from all passes share the picture's pixel coordinates. A
 * sieve on size, shape and confirmation then decides what is returned, best score first.
 */
#include "ansikt/ansikt.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

#include "plattform/ansiktsgjenkjenning.hpp"

namespace vuzuv::ansikt {

namespace fs = std::filesystem;

namespace {

// Null until loading has run. What it points to is not freed or changed afterwards, so readers may
// keep the pointer without a lock.
std::atomic<const Ansiktsmodeller*> celle{nullptr};
std::once_flag celle_satt;

// Halves away from zero, clamped to lo..hi.
std::uint32_t avrund(double v, std::uint32_t lo, std::uint32_t hi) {
  // The negated comparison also catches NaN, which gives lo instead of an undefined conversion.
  const double r = std::round(v);
  if (!(r >= lo)) return lo;
  return r >= hi ? hi : static_cast<std::uint32_t>(r);
}

// Multiplied as size_t, since the product of two large 32-bit sides could wrap. A longer buffer is
// accepted.
bool nok_bytes(std::span<const std::uint8_t> bgr, std::uint32_t w, std::uint32_t h) {
  return w > 0 && h > 0 && bgr.size() >= std::size_t(w) * h * 3;
}

// Source indices and their weights for each output index of one axis.
struct Vekter {
  // One entry per output index: the first source index and how many follow it.
  std::vector<std::size_t> start, antall;
  std::vector<float> vekt;  // antall[i] weights from offset sum(antall[..i])
  std::vector<std::size_t> forskyvning;
};

// Builds a triangle filter centred on each output pixel's place in the source. When shrinking it
// widens with the ratio so that no source pixel is skipped; when enlarging it stays at 1, which is
// linear interpolation. From 4 to 2, output 0 has centre 1 and reach 2 and takes sources 0 to 2
// with raw weights 0.75, 0.75 and 0.25, normalised to about 0.43, 0.43 and 0.14.
Vekter telt(std::uint32_t kilde, std::uint32_t mal) {
  Vekter v;
  const double r = double(kilde) / mal, s = std::max(r, 1.0);
  for (std::uint32_t i = 0; i < mal; ++i) {
    const double c = (i + 0.5) * r;
    const auto fra = static_cast<std::size_t>(std::max(0.0, std::floor(c - s)));
    const auto til = static_cast<std::size_t>(std::min<double>(kilde, std::ceil(c + s)));
    v.start.push_back(fra);
    v.forskyvning.push_back(v.vekt.size());
    double sum = 0;
    for (std::size_t j = fra; j < til; ++j) sum += std::max(0.0, 1 - std::abs((j + 0.5 - c) / s));
    for (std::size_t j = fra; j < til; ++j) {
      const double w = std::max(0.0, 1 - std::abs((j + 0.5 - c) / s));
      // Dividing by the sum keeps the brightness even at the edges, where part of the triangle
      // falls outside the source.
      v.vekt.push_back(static_cast<float>(sum == 0 ? w : w / sum));
    }
    v.antall.push_back(til > fra ? til - fra : 0);
  }
  return v;
}

// A packed copy of a crop, three bytes a pixel.
std::vector<std::uint8_t> klipp(std::span<const std::uint8_t> bgr, std::uint32_t w, std::uint32_t x0, std::uint32_t y0,
                                std::uint32_t cw, std::uint32_t ch) {
  std::vector<std::uint8_t> ut(std::size_t(cw) * ch * 3);
  // There is no bounds check here; the caller must pass a crop that lies inside the picture.
  for (std::uint32_t r = 0; r < ch; ++r)
    std::copy_n(bgr.data() + ((std::size_t(y0) + r) * w + x0) * 3, std::size_t(cw) * 3, ut.data() + std::size_t(r) * cw * 3);
  return ut;
}

void stabil_etter_poeng(std::vector<Ansiktstreff>& t) {
  // Stable, so hits with equal scores keep the order in which they were found.
  std::stable_sort(t.begin(), t.end(), [](const Ansiktstreff& a, const Ansiktstreff& b) { return a.poeng > b.poeng; });
}

}  // namespace

std::optional<fs::path> ansikt_finn_mappe(const fs::path& ressursmappe) {
  const fs::path del = fs::path("engine") / "ansikt";
  // The first folder that holds the YuNet file wins. With the error code, a path that cannot be
  // examined counts as not found instead of throwing.
  for (const fs::path& m : {ressursmappe / del, ressursmappe / "bundled" / del, ressursmappe / "resources" / del}) {
    std::error_code ec;
    if (fs::is_regular_file(m / YUNET_FIL, ec)) return m;
  }
  return std::nullopt;
}

Ansiktsmodeller ansikt_last_fra(const fs::path& mappe) {
  Ansiktsmodeller m;
  auto yunet = Modell::last(mappe / YUNET_FIL, 640);
  // Without YuNet nothing can be found, so RFB is not even tried. RFB may be absent; then weak
  // hits go unconfirmed.
  if (!yunet) return m;
  m.yunet = *yunet;
  if (auto rfb = Modell::last(mappe / RFB_FIL, 480)) m.rfb = *rfb;
  return m;
}

void ansikt_last_modeller(const fs::path& ressursmappe) {
  // Only the first call loads; later calls do nothing, even with another folder.
  std::call_once(celle_satt, [&] {
    const auto mappe = ansikt_finn_mappe(ressursmappe);
    // Stored even when no folder was found, so a non-null pointer means that loading has run, not
    // that there is a model. The release pairs with the acquire in the getter, which makes the
    // finished object visible to other threads.
    celle.store(new Ansiktsmodeller(mappe ? ansikt_last_fra(*mappe) : Ansiktsmodeller{}), std::memory_order_release);
  });
}

const Ansiktsmodeller* ansikt_modeller() { return celle.load(std::memory_order_acquire); }

// Counts as two cores when the number is unknown, and never gives more than eight threads.
unsigned ansikt_tradantall() { return std::min(8u, plattform::tilgjengelige_kjerner().value_or(2)); }

// Plans where to look for faces too small for the whole-picture pass. A page below 300 dpi is
// planned as if larger, at most doubled: 1240 × 1754 at 150 dpi is treated as 2480 × 3508. An
// unknown or zero dpi changes nothing.
std::vector<Omrade> ansikt_omrader(std::uint32_t bredde, std::uint32_t hoyde, std::optional<std::uint32_t> dpi) {
  // The regions are fractions of the picture: those planned on its size at 300 dpi are its own.
  const double k = dpi && *dpi > 0 ? std::clamp(300.0 / *dpi, 1.0, 2.0) : 1.0;
  bredde = static_cast<std::uint32_t>(std::lround(bredde * k));
  hoyde = static_cast<std::uint32_t>(std::lround(hoyde * k));
  std::vector<Omrade> ut;
  // Too small to gain from regions; the search then has only the whole picture.
  if (std::min(bredde, hoyde) < 480) return ut;
  // Four corner regions of 62.5 % a side, overlapping by a quarter of the picture, so a face on
  // the middle line fits whole in one of them.
  for (auto [x, y] : {std::pair{0.0, 0.0}, {0.0, 0.375}, {0.375, 0.0}, {0.375, 0.375}}) ut.push_back({x, y, 0.625, 0.625});
  const double W = bredde, H = hoyde;
  auto starter = [](double L, double q) {
    std::vector<double> s;
    // Steps of 0.7 q make neighbours overlap by 30 %. The last tile is set flush with the edge:
    // length 1000 with q = 320 gives 0, 224, 448, 672 and 680. A side no longer than q gives just
    // 0.
    for (int k = 0; k * 0.7 * q + q < L; ++k) s.push_back(k * 0.7 * q);
    s.push_back(std::max(L - q, 0.0));
    return s;
  };
  auto rutenett = [&](double q) {
    const auto kolonner = starter(W, q);
    for (double y : starter(H, q))
      for (double x : kolonner) ut.push_back({x / W, y / H, std::min(q, W) / W, std::min(q, H) / H});
  };
  // Tiles are 320 pixels up to 4.32 million pixels and then grow with the square root of the area,
  // so their number stays about the same: four times that area gives 640.
  rutenett(std::max(1.0, std::sqrt(W * H / 4'320'000.0)) * 320);
  // A finer grid for smaller faces, only where the picture is small enough to keep the number of
  // runs down.
  if (W * H <= 6'500'000) rutenett(224);
  return ut;
}

// Scales in two passes, first along the rows and then down the columns, which costs far less than
// weighing a whole square of pixels for each output. The result stays in unrounded floats.
std::vector<float> ansikt_skaler(std::span<const std::uint8_t> bgr, std::uint32_t w, std::uint32_t h, std::uint32_t nw,
                                 std::uint32_t nh) {
  const Vekter vx = telt(w, nw), vy = telt(h, nh);
  std::vector<float> rad(std::size_t(nw) * h * 3, 0.0f);
  for (std::uint32_t y = 0; y < h; ++y)
    for (std::uint32_t i = 0; i < nw; ++i) {
      float* ut = &rad[(std::size_t(y) * nw + i) * 3];
      for (std::size_t k = 0; k < vx.antall[i]; ++k) {
        const float v = vx.vekt[vx.forskyvning[i] + k];
        const std::uint8_t* p = &bgr[(std::size_t(y) * w + vx.start[i] + k) * 3];
        ut[0] += v * p[0], ut[1] += v * p[1], ut[2] += v * p[2];
      }
    }
  std::vector<float> ut(std::size_t(nw) * nh * 3, 0.0f);
  for (std::uint32_t j = 0; j < nh; ++j)
    for (std::size_t k = 0; k < vy.antall[j]; ++k) {
      const float v = vy.vekt[vy.forskyvning[j] + k];
      // Whole rows are weighted and added, so memory is read in order.
      const float* kilde = &rad[(vy.start[j] + k) * nw * 3];
      float* mal = &ut[std::size_t(j) * nw * 3];
      for (std::size_t i = 0; i < std::size_t(nw) * 3; ++i) mal[i] += v * kilde[i];
    }
  return ut;
}

namespace {

struct Lerret {
  std::vector<float> plan;  // three planes of rader × 640
  double s;                 // the picture's scale on it
};

// The picture scaled to fit the canvas, from its top-left corner. YuNet takes
// blue, green, red as they are on black; RFB-640 red, green, blue as
// (v − 127)/128 on the value of black.
Lerret paa_lerret(std::span<const std::uint8_t> bgr, std::uint32_t w, std::uint32_t h, std::uint32_t rader, bool rfb) {
  // One scale for both axes keeps the proportions, and small pictures are enlarged. 1280 × 960 on
  // 640 rows gives 0.5 and fills 640 × 480; the rows below keep the value of black.
  const double s = std::min(640.0 / w, double(rader) / h);
  const std::uint32_t nw = avrund(s * w, 1, 640), nh = avrund(s * h, 1, rader);
  const auto px = ansikt_skaler(bgr, w, h, nw, nh);
  const std::size_t flate = std::size_t(rader) * 640;
  std::vector<float> plan(3 * flate, rfb ? -127.0f / 128.0f : 0.0f);
  for (std::uint32_t y = 0; y < nh; ++y)
    for (std::uint32_t x = 0; x < nw; ++x)
      for (int c = 0; c < 3; ++c) {
        // Index 2 - c swaps blue and red for RFB.
        const float v = px[(std::size_t(y) * nw + x) * 3 + (rfb ? 2 - c : c)];
        plan[c * flate + y * 640 + x] = rfb ? (v - 127.0f) / 128.0f : v;
      }
  return {std::move(plan), s};
}

}  // namespace

std::vector<Ansiktstreff> ansikt_yunet_kjor(const Modell& m, std::span<const std::uint8_t> bgr, std::uint32_t w,
                                            std::uint32_t h, float terskel) {
  std::vector<Ansiktstreff> ut;
  if (!nok_bytes(bgr, w, h)) return ut;
  const auto [lerret, s] = paa_lerret(bgr, w, h, 640, false);
  const auto utganger = m.kjor(lerret);
  if (!utganger) return ut;
  for (int k = 0; k < 3; ++k) {
    // Outputs come in groups of three, one per grid: class scores at k, object scores at k + 3 and
    // boxes at k + 6.
    if (utganger->size() < std::size_t(k) + 7) break;
    const Utgang &cls = (*utganger)[k], &obj = (*utganger)[k + 3], &boks = (*utganger)[k + 6];
    if (!cls || !obj || !boks) continue;
    // Steps of 8, 16 and 32 pixels give grids of 80, 40 and 20 cells a side.
    const int steg = 8 << k, g = 640 / steg;
    // The shortest output sets the count, so an unexpected size cannot lead to reading past the
    // end.
    const std::size_t n = std::min({cls->size(), obj->size(), boks->size() / 4});
    for (std::size_t a = 0; a < n; ++a) {
      // The geometric mean of the two scores: 0.64 and 1.0 give 0.8.
      const float poeng = std::sqrt(std::clamp((*cls)[a], 0.0f, 1.0f) * std::clamp((*obj)[a], 0.0f, 1.0f));
      if (terskel > poeng) continue;
      const double kol = double(a % g), rad = double(a / g);
      const float* b = &(*boks)[a * 4];
      // Centres are offsets from the cell and sizes are logarithms, both in steps. Cell 85 at step
      // 8 is column 5, row 1; with b = 0.5, 0.5, 0, 0 the centre is 44, 12 and the box 8 × 8. At s
      // = 0.5 that becomes x 80, y 16 and 16 × 16 in the picture.
      const double cx = (kol + b[0]) * steg, cy = (rad + b[1]) * steg;
      const double bw = std::exp(b[2]) * steg, bh = std::exp(b[3]) * steg;
      ut.push_back({(cx - bw / 2) / s, (cy - bh / 2) / s, bw / s, bh / s, poeng});
    }
  }
  return ut;
}

std::vector<Ansiktstreff> ansikt_rfb_kjor(const Modell& m, std::span<const std::uint8_t> bgr, std::uint32_t w,
                                          std::uint32_t h, float terskel) {
  std::vector<Ansiktstreff> ut;
  if (!nok_bytes(bgr, w, h)) return ut;
  const auto [lerret, s] = paa_lerret(bgr, w, h, 480, true);
  const auto utganger = m.kjor(lerret);
  if (!utganger || utganger->size() < 2 || !(*utganger)[0] || !(*utganger)[1]) return ut;
  const auto &poeng = *(*utganger)[0], &bokser = *(*utganger)[1];
  const std::size_t n = std::min(poeng.size() / 2, bokser.size() / 4);
  for (std::size_t a = 0; a < n; ++a) {
    // Scores come in pairs, and the second of each is the one for a face.
    const float p = poeng[2 * a + 1];
    if (terskel > p) continue;
    const float* b = &bokser[a * 4];
    // Boxes are two corners as fractions of the canvas, turned here into corner and size in
    // picture pixels: at s = 0.5, left 0.25 and right 0.5 give x 320 and width 320.
    ut.push_back({b[0] * 640 / s, b[1] * 480 / s, (b[2] - b[0]) * 640 / s, (b[3] - b[1]) * 480 / s, p});
  }
  return ut;
}

double ansikt_iou(const Ansiktstreff& a, const Ansiktstreff& b) {
  const double iw = std::min(a.x + a.bredde, b.x + b.bredde) - std::max(a.x, b.x);
  const double ih = std::min(a.y + a.hoyde, b.y + b.hoyde) - std::max(a.y, b.y);
  // Must come before the product, as two negative overlaps would multiply to a positive area.
  if (iw <= 0 || ih <= 0) return 0;
  const double snitt = iw * ih;
  return snitt / (a.bredde * a.hoyde + b.bredde * b.hoyde - snitt);
}

std::vector<Ansiktstreff> ansikt_fjern_doble(std::vector<Ansiktstreff> treff, double grense) {
  stabil_etter_poeng(treff);
  std::vector<Ansiktstreff> beholdt;
  // The best hit goes first, and each later one is kept only if it overlaps none of those already
  // kept by more than the limit.
  for (const auto& t : treff)
    if (std::all_of(beholdt.begin(), beholdt.end(), [&](const Ansiktstreff& k) { return ansikt_iou(t, k) <= grense; }))
      beholdt.push_back(t);
  return beholdt;
}

std::vector<Ansiktstreff> ansikt_sil(const std::vector<Ansiktstreff>& yunet, const std::vector<Ansiktstreff>& bekreftelse) {
  std::vector<Ansiktstreff> ut;
  for (const auto& t : yunet) {
    // Measured in picture pixels, not canvas pixels. It also keeps a zero height out of the
    // division below.
    if (t.bredde < 20 || t.hoyde < 20) continue;
    const double forhold = t.bredde / t.hoyde;
    if (forhold < 0.4 || forhold > 1.6) continue;
    const bool bekreftet = std::any_of(bekreftelse.begin(), bekreftelse.end(),
                                       [&](const Ansiktstreff& r) { return ansikt_iou(t, r) > 0.25; });
    // A strong hit stands alone; one at 0.85, say, needs a confirming hit that overlaps it by more
    // than 0.25.
    if (t.poeng >= 0.9f || bekreftet) ut.push_back(t);
  }
  return ut;
}

std::vector<Ansiktstreff> ansikt_i_omrader(Modellpass pass, const Modell& m, std::span<const std::uint8_t> bgr,
                                           std::uint32_t w, std::uint32_t h, const std::vector<Omrade>& omrader,
                                           unsigned trader) {
  // Each worker writes only to its own slot, so no lock is needed. The thread count must be at
  // least 1 for any region to be searched.
  std::vector<std::vector<Ansiktstreff>> deler(trader);
  {
    // The inner block matters: the threads join when the vector is destroyed, so all slots are
    // finished before they are read below.
    std::vector<std::jthread> arbeidere;
    for (unsigned i = 0; i < trader; ++i)
      arbeidere.emplace_back([&, i] {
        // An exception that left the thread function would end the whole program.
        try {
          std::vector<Ansiktstreff> egne;
          // Regions are dealt out in turn: with four threads, worker 1 takes 1, 5, 9 and so on.
          for (std::size_t r = i; r < omrader.size(); r += trader) {
            const Omrade& o = omrader[r];
            // The start is held inside the picture and the size cut to what remains, so the crop
            // has at least one pixel and never reaches past the edge, as the copying requires.
            const std::uint32_t x0 = std::min<std::uint32_t>(w - 1, static_cast<std::uint32_t>(std::max(0.0, o.x * w)));
            const std::uint32_t y0 = std::min<std::uint32_t>(h - 1, static_cast<std::uint32_t>(std::max(0.0, o.y * h)));
            const std::uint32_t cw = std::min(w - x0, avrund(o.bredde * w, 1, w));
            const std::uint32_t ch = std::min(h - y0, avrund(o.hoyde * h, 1, h));
            const auto utsnitt = klipp(bgr, w, x0, y0, cw, ch);
            auto funn = pass == Modellpass::YuNet ? ansikt_yunet_kjor(m, utsnitt, cw, ch, 0.8f)
                                                  : ansikt_rfb_kjor(m, utsnitt, cw, ch, 0.95f);
            for (auto& t : ansikt_fjern_doble(std::move(funn), 0.3)) {
              // Moves the box from the crop's coordinates to the picture's.
              t.x += x0, t.y += y0;
              egne.push_back(t);
            }
          }
          deler[i] = std::move(egne);
        } catch (...) {
          deler[i].clear();  // a worker that fails gives nothing; the others count
        }
      });
  }
  std::vector<Ansiktstreff> ut;
  // Joined in worker order, so the result does not depend on which thread finished first.
  for (auto& d : deler) ut.insert(ut.end(), d.begin(), d.end());
  return ut;
}

std::vector<Ansiktstreff> ansikt_finn(const Ansiktsmodeller& m, std::span<const std::uint8_t> bgr, std::uint32_t w,
                                      std::uint32_t h, const std::vector<Omrade>& omrader, unsigned trader) {
  if (!m.yunet || !nok_bytes(bgr, w, h)) return {};
  bgr = bgr.first(std::size_t(w) * h * 3);
  // Doubles are removed within each run only, so a face found both in the whole picture and in a
  // region is still there twice in what follows.
  auto yunet = ansikt_fjern_doble(ansikt_yunet_kjor(*m.yunet, bgr, w, h, 0.8f), 0.3);
  auto regioner = ansikt_i_omrader(Modellpass::YuNet, *m.yunet, bgr, w, h, omrader, trader);
  yunet.insert(yunet.end(), regioner.begin(), regioner.end());
  std::vector<Ansiktstreff> bekreftelse;
  // The second model can only rescue hits below 0.9, so its runs are skipped when there are none.
  if (m.rfb && std::any_of(yunet.begin(), yunet.end(), [](const Ansiktstreff& t) { return t.poeng < 0.9f; })) {
    bekreftelse = ansikt_fjern_doble(ansikt_rfb_kjor(*m.rfb, bgr, w, h, 0.95f), 0.3);
    auto r = ansikt_i_omrader(Modellpass::Rfb, *m.rfb, bgr, w, h, omrader, trader);
    bekreftelse.insert(bekreftelse.end(), r.begin(), r.end());
  }
  auto ut = ansikt_sil(yunet, bekreftelse);
  stabil_etter_poeng(ut);
  return ut;
}

std::vector<Ansiktstreff> ansikt_finn(std::span<const std::uint8_t> bgr, std::uint32_t w, std::uint32_t h,
                                      const std::vector<Omrade>& omrader) {
  const Ansiktsmodeller* m = ansikt_modeller();
  // Before loading has run, the answer is an empty list, the same as for a picture without faces.
  if (m == nullptr) return {};
  return ansikt_finn(*m, bgr, w, h, omrader, ansikt_tradantall());
}

}  // namespace vuzuv::ansikt

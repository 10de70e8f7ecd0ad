// The ONNX face detectors on the stand-in models of tests/data/ansikt
// (lag_modeller.py): red cells drive YuNet's 32-pixel grid, blue cells its 8-
// and 16-pixel grids, green cells RFB-640's confirmations.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "ansikt/ansikt.hpp"

using namespace vuzuv;
using ansikt::Ansiktstreff;
namespace fs = std::filesystem;

namespace {

const fs::path MODELLER = fs::path(TEST_DATA) / "ansikt";

struct Bilde {
  std::uint32_t w, h;
  std::vector<std::uint8_t> bgr;
  Bilde(std::uint32_t w_, std::uint32_t h_) : w(w_), h(h_), bgr(std::size_t(w_) * h_ * 3, 0) {}
  // A filled square in one channel (0 blue, 1 green, 2 red).
  Bilde& firkant(std::uint32_t x, std::uint32_t y, std::uint32_t side, int kanal, std::uint8_t v) {
    for (std::uint32_t r = y; r < y + side; ++r)
      for (std::uint32_t c = x; c < x + side; ++c) bgr[(std::size_t(r) * w + c) * 3 + kanal] = v;
    return *this;
  }
};

// A folder with the stand-ins under the real file names.
fs::path modellmappe(bool yunet, bool rfb, const std::string& navn) {
  const fs::path m = fs::temp_directory_path() / ("vuzuv-ansikt-" + navn + "-" + std::to_string(::getpid()));
  fs::remove_all(m);
  fs::create_directories(m);
  if (yunet) fs::copy_file(MODELLER / "yunet.onnx", m / ansikt::YUNET_FIL);
  if (rfb) fs::copy_file(MODELLER / "rfb.onnx", m / ansikt::RFB_FIL);
  return m;
}

const ansikt::Ansiktsmodeller& begge() {
  static const ansikt::Ansiktsmodeller m = ansikt::ansikt_last_fra(modellmappe(true, true, "begge"));
  return m;
}

void forvent_treff(const Ansiktstreff& t, double x, double y, double side, float poeng, const std::string& hva) {
  EXPECT_NEAR(t.x, x, 1e-3) << hva;
  EXPECT_NEAR(t.y, y, 1e-3) << hva;
  EXPECT_NEAR(t.bredde, side, 1e-3) << hva;
  EXPECT_NEAR(t.hoyde, side, 1e-3) << hva;
  EXPECT_NEAR(t.poeng, poeng, 1e-3) << hva;
}

}  // namespace

TEST(Ansiktsmodeller, MappeOgFilerSomLasterEllerIkke) {
  ASSERT_TRUE(begge().yunet && begge().rfb);
  struct Rad {
    std::string navn;
    bool yunet, rfb;
    std::string skadet;  // a file written over with these bytes
    bool har_yunet, har_rfb;
  } rader[] = {
      {"bare-rfb", false, true, "", false, false},
      {"bare-yunet", true, false, "", true, false},
      {"yunet-skadet", true, true, ansikt::YUNET_FIL, false, false},
      {"rfb-skadet", true, true, ansikt::RFB_FIL, true, false},
  };
  for (const auto& r : rader) {
    const fs::path m = modellmappe(r.yunet, r.rfb, r.navn);
    if (!r.skadet.empty()) {
      // Cut in the middle: the graph no longer parses.
      const auto n = fs::file_size(m / r.skadet);
      fs::resize_file(m / r.skadet, n / 2);
    }
    const auto l = ansikt::ansikt_last_fra(m);
    EXPECT_EQ(bool(l.yunet), r.har_yunet) << r.navn;
    EXPECT_EQ(bool(l.rfb), r.har_rfb) << r.navn;
    fs::remove_all(m);
  }
  // A file that is no ONNX graph at all.
  const fs::path m = modellmappe(false, true, "tekst");
  std::ofstream(m / ansikt::YUNET_FIL) << "ikke en modell";
  EXPECT_FALSE(ansikt::ansikt_last_fra(m).yunet);
  fs::remove_all(m);
}

TEST(Ansiktsmodeller, MappenErDenForsteAvTreSomHarYuNetSomFil) {
  const fs::path rot = fs::temp_directory_path() / ("vuzuv-ressurser-" + std::to_string(::getpid()));
  fs::remove_all(rot);
  EXPECT_FALSE(ansikt::ansikt_finn_mappe(rot));
  // A folder under YuNet's name does not count.
  fs::create_directories(rot / "engine" / "ansikt" / ansikt::YUNET_FIL);
  fs::create_directories(rot / "resources" / "engine" / "ansikt");
  std::ofstream(rot / "resources" / "engine" / "ansikt" / ansikt::YUNET_FIL) << "x";
  EXPECT_EQ(ansikt::ansikt_finn_mappe(rot), rot / "resources" / "engine" / "ansikt");
  fs::create_directories(rot / "bundled" / "engine" / "ansikt");
  std::ofstream(rot / "bundled" / "engine" / "ansikt" / ansikt::YUNET_FIL) << "x";
  EXPECT_EQ(ansikt::ansikt_finn_mappe(rot), rot / "bundled" / "engine" / "ansikt");
  fs::remove_all(rot);
}

TEST(Ansiktsomrader, KvarterOgRutenett) {
  EXPECT_TRUE(ansikt::ansikt_omrader(479, 2000).empty());
  EXPECT_TRUE(ansikt::ansikt_omrader(2000, 479).empty());
  // 480 × 480: four quarters, 320-squares at 0 and 160, 224-squares at 0, 156.8 and 256.
  const auto r = ansikt::ansikt_omrader(480, 480);
  ASSERT_EQ(r.size(), 4u + 4 + 9);
  EXPECT_DOUBLE_EQ(r[1].y, 0.375);
  EXPECT_DOUBLE_EQ(r[2].x, 0.375);
  EXPECT_DOUBLE_EQ(r[3].bredde, 0.625);
  EXPECT_DOUBLE_EQ(r[5].x, 160.0 / 480);
  EXPECT_DOUBLE_EQ(r[6].y, 160.0 / 480);
  EXPECT_DOUBLE_EQ(r[4].bredde, 320.0 / 480);
  EXPECT_NEAR(r[9].x, 156.8 / 480, 1e-12);
  EXPECT_DOUBLE_EQ(r[10].x, 256.0 / 480);
  EXPECT_DOUBLE_EQ(r[11].y, 156.8 / 480);  // rows outside, columns inside
  EXPECT_DOUBLE_EQ(r[16].bredde, 224.0 / 480);
  // 4000 × 3000: one grid of ≈ 533.3-pixel squares, none of 224.
  const auto s = ansikt::ansikt_omrader(4000, 3000);
  const double q = std::sqrt(12'000'000.0 / 4'320'000.0) * 320;
  EXPECT_NEAR(s[4].bredde * 4000, q, 1e-9);
  std::size_t kolonner = 0, rader = 0;
  for (double x = 0; x + q < 4000; x += 0.7 * q) ++kolonner;
  for (double y = 0; y + q < 3000; y += 0.7 * q) ++rader;
  EXPECT_EQ(s.size(), 4 + (kolonner + 1) * (rader + 1));
  EXPECT_NEAR(s.back().x * 4000, 4000 - q, 1e-6);
  EXPECT_NEAR(s.back().y * 3000, 3000 - q, 1e-6);
  // A side shorter than the square: one start, the whole side.
  const auto smal = ansikt::ansikt_omrader(480, 25000);
  EXPECT_DOUBLE_EQ(smal[4].x, 0.0);
  EXPECT_DOUBLE_EQ(smal[4].bredde, 1.0);
  EXPECT_DOUBLE_EQ(smal[5].x, 0.0);
}

TEST(Ansiktsomrader, SideMedOppløsningSomVed300) {
  // An A4 page drawn at 200 dpi is searched in the inches the same page at 300 dpi is:
  // as many squares, each the same share of the page, and no grid of small squares.
  const auto ved300 = ansikt::ansikt_omrader(2481, 3508);
  const auto ved200 = ansikt::ansikt_omrader(1654, 2339, 200);
  ASSERT_EQ(ved200.size(), ved300.size());
  for (std::size_t i = 0; i < ved200.size(); ++i) {
    EXPECT_NEAR(ved200[i].x, ved300[i].x, 1e-3) << i;
    EXPECT_NEAR(ved200[i].bredde, ved300[i].bredde, 1e-3) << i;
    EXPECT_NEAR(ved200[i].hoyde, ved300[i].hoyde, 1e-3) << i;
  }
  EXPECT_LT(ved200.size(), ansikt::ansikt_omrader(1654, 2339).size());
  // A picture stating no resolution, 300 dpi or more, keeps its own plan; below 150 it is planned as doubled at most.
  for (std::optional<std::uint32_t> dpi :
       {std::optional<std::uint32_t>{}, std::optional<std::uint32_t>{300}, std::optional<std::uint32_t>{600}}) {
    const auto a = ansikt::ansikt_omrader(1654, 2339, dpi), b = ansikt::ansikt_omrader(1654, 2339);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_DOUBLE_EQ(a[i].bredde, b[i].bredde);
  }
  EXPECT_EQ(ansikt::ansikt_omrader(1000, 1000, 50).size(), ansikt::ansikt_omrader(2000, 2000).size());
}

TEST(Ansiktsskalering, TeltfilterBevarerFlaterOgHalverer) {
  Bilde b(4, 2);
  b.firkant(0, 0, 2, 2, 200).firkant(2, 0, 2, 2, 100);
  const auto lik = ansikt::ansikt_skaler(b.bgr, 4, 2, 4, 2);
  for (std::size_t i = 0; i < lik.size(); ++i) EXPECT_FLOAT_EQ(lik[i], b.bgr[i]);
  const auto halv = ansikt::ansikt_skaler(b.bgr, 4, 2, 2, 1);
  ASSERT_EQ(halv.size(), 6u);
  // Output 0 is centred at source 1: weights 0.25, 0.75, 0.75, 0.25 over −1..2, cut at 0.
  EXPECT_NEAR(halv[2], (200 * 0.75 + 200 * 0.75 + 100 * 0.25) / 1.75, 1e-4);
  EXPECT_NEAR(halv[0], 0, 1e-6);
}

TEST(YuNet, RutenettForHvertSteg) {
  const auto& m = *begge().yunet;
  struct Rad {
    std::string hva;
    std::uint32_t x, y, side;
    int kanal;
    std::vector<std::array<double, 2>> hjorner;  // top-left corners of the finds, in order
  } rader[] = {
      // Blue 8-square in 8-cell (5, 7): one find, the 16-cell only a quarter lit.
      {"steg 8", 40, 56, 8, 0, {{40 + 4 - 16, 56 + 4 - 16}}},
      // Blue 16-square in 16-cell (3, 9): its four 8-cells, then the 16-cell.
      {"steg 16", 48, 144, 16, 0, {{36, 132}, {44, 132}, {36, 140}, {44, 140}, {48 + 8 - 16, 144 + 8 - 16}}},
      // Red in the last 32-cell of the canvas.
      {"steg 32", 608, 608, 32, 2, {{608, 608}}},
  };
  for (const auto& r : rader) {
    Bilde b(640, 640);
    b.firkant(r.x, r.y, r.side, r.kanal, 255);
    const auto t = ansikt::ansikt_yunet_kjor(m, b.bgr, b.w, b.h, 0.8f);
    ASSERT_EQ(t.size(), r.hjorner.size()) << r.hva;
    for (std::size_t i = 0; i < t.size(); ++i) forvent_treff(t[i], r.hjorner[i][0], r.hjorner[i][1], 32, 1.0f, r.hva);
  }
  // A picture twice the canvas: boxes come back in its own pixels.
  Bilde stor(1280, 1280);
  stor.firkant(128, 256, 64, 2, 255);
  const auto t = ansikt::ansikt_yunet_kjor(m, stor.bgr, stor.w, stor.h, 0.8f);
  ASSERT_EQ(t.size(), 1u);
  // The tent filter softens the square's edge a little: 0.984.
  forvent_treff(t[0], 128, 256, 64, t[0].poeng, "skalert");
  EXPECT_GT(t[0].poeng, 0.98f);
  // Empty or short input gives nothing.
  EXPECT_TRUE(ansikt::ansikt_yunet_kjor(m, stor.bgr, 0, 10, 0.8f).empty());
  EXPECT_TRUE(ansikt::ansikt_yunet_kjor(m, std::span(stor.bgr).first(100), 1280, 1280, 0.8f).empty());
}

TEST(Rfb, CellerSomBrok) {
  Bilde b(640, 480);
  b.firkant(320, 224, 32, 1, 255).firkant(0, 0, 32, 1, 240);
  const auto t = ansikt::ansikt_rfb_kjor(*begge().rfb, b.bgr, b.w, b.h, 0.95f);
  ASSERT_EQ(t.size(), 1u);  // 240 scores 241/256 < 0.95
  forvent_treff(t[0], 320, 224, 32, 1.0f, "rfb");
  EXPECT_EQ(ansikt::ansikt_rfb_kjor(*begge().rfb, b.bgr, b.w, b.h, 0.9f).size(), 2u);
}

TEST(Ansiktsfinn, TersklerOgBekreftelse) {
  struct Rad {
    std::string hva;
    std::uint8_t rod;         // red 32-square at (64, 64): YuNet scores rod/255
    int gronn_x;              // green 32-square at (gronn_x, 64), -1 none
    std::uint8_t gronn;       // RFB scores (gronn + 1)/256
    bool funnet;
  } rader[] = {
      {"sikker uten bekreftelse", 255, -1, 0, true},
      {"0.92 uten bekreftelse", 235, -1, 0, true},
      {"0.85 ubekreftet", 217, -1, 0, false},
      {"0.85 bekreftet", 217, 64, 255, true},
      {"0.85, bekreftelse under 0.95", 217, 64, 240, false},
      {"0.85, bekreftelse i nabocellen", 217, 96, 255, false},
      {"under YuNets terskel", 200, 64, 255, false},
  };
  for (const auto& r : rader) {
    Bilde b(640, 480);
    b.firkant(64, 64, 32, 2, r.rod);
    if (r.gronn_x >= 0) b.firkant(r.gronn_x, 64, 32, 1, r.gronn);
    const auto t = ansikt::ansikt_finn(begge(), b.bgr, b.w, b.h, {}, 2);
    ASSERT_EQ(t.size(), r.funnet ? 1u : 0u) << r.hva;
    if (r.funnet) forvent_treff(t[0], 64, 64, 32, r.rod / 255.0f, r.hva);
  }
  // Without RFB-640 a weak find is always dropped; a picture without YuNet gives nothing.
  Bilde b(640, 480);
  b.firkant(64, 64, 32, 2, 217).firkant(64, 64, 32, 1, 255);
  ansikt::Ansiktsmodeller uten_rfb{begge().yunet, nullptr};
  EXPECT_TRUE(ansikt::ansikt_finn(uten_rfb, b.bgr, b.w, b.h, {}, 2).empty());
  EXPECT_TRUE(ansikt::ansikt_finn(ansikt::Ansiktsmodeller{nullptr, begge().rfb}, b.bgr, b.w, b.h, {}, 2).empty());
  EXPECT_TRUE(ansikt::ansikt_finn(begge(), std::span(b.bgr).first(b.bgr.size() - 1), b.w, b.h, {}, 2).empty());
}

TEST(Ansiktsfinn, OverlappLikePoengOgFilter) {
  const Ansiktstreff a{0, 0, 10, 10, 0.9f};
  EXPECT_DOUBLE_EQ(ansikt::ansikt_iou(a, {5, 0, 10, 10, 0}), 50.0 / 150);
  EXPECT_EQ(ansikt::ansikt_iou(a, {10, 0, 10, 10, 0}), 0);  // touching
  // Equal scores keep their order; an overlap above 0.3 goes, one of exactly 0.3 stays.
  const std::vector<Ansiktstreff> inn{{0, 0, 10, 10, 0.8f}, {100, 0, 10, 10, 0.95f}, {50, 0, 10, 10, 0.8f},
                                      {1, 0, 10, 10, 0.8f}, {100, 0, 10, 13, 0.95f}};
  const auto ut = ansikt::ansikt_fjern_doble(inn, 0.3);
  ASSERT_EQ(ut.size(), 3u);
  EXPECT_EQ(ut[0].x, 100);
  EXPECT_EQ(ut[0].hoyde, 10);  // the first of the two 0.95s
  EXPECT_EQ(ut[1].x, 0);
  EXPECT_EQ(ut[2].x, 50);
  // A box inside another with 0.3 of its area: IoU exactly 0.3 stays, 0.31 goes.
  EXPECT_EQ(ansikt::ansikt_fjern_doble({{0, 0, 10, 10, 0.9f}, {0, 0, 3, 10, 0.8f}}, 0.3).size(), 2u);
  EXPECT_EQ(ansikt::ansikt_fjern_doble({{0, 0, 10, 10, 0.9f}, {0, 0, 3.1, 10, 0.8f}}, 0.3).size(), 1u);

  struct Rad {
    std::string hva;
    Ansiktstreff t;
    bool beholdt;
  } rader[] = {
      {"19.9 bred", {0, 0, 19.9, 30, 0.99f}, false},
      {"20 × 20", {0, 0, 20, 20, 0.99f}, true},
      {"1.7 ganger så bred", {0, 0, 51, 30, 0.99f}, false},
      {"1.6 ganger så bred", {0, 0, 48, 30, 0.99f}, true},
      {"0.4", {0, 0, 20, 50, 0.99f}, true},
      {"0.85 uten bekreftelse", {200, 200, 30, 30, 0.85f}, false},
      {"0.85, IoU over 0.25", {0, 0, 30, 30, 0.85f}, true},
  };
  const std::vector<Ansiktstreff> bekreftelse{{5, 0, 30, 30, 0.96f}};
  for (const auto& r : rader) EXPECT_EQ(ansikt::ansikt_sil({r.t}, bekreftelse).size(), r.beholdt ? 1u : 0u) << r.hva;
}

TEST(Ansiktsfinn, OmraderDelesUtPaArbeidereIRekkefolge) {
  // Six 640-squares of a 1920 × 1280 picture, each with one red face at its own spot.
  Bilde b(1920, 1280);
  std::vector<ansikt::Omrade> omrader;
  for (int r = 0; r < 6; ++r) {
    const std::uint32_t x0 = (r % 3) * 640, y0 = (r / 3) * 640;
    omrader.push_back({x0 / 1920.0, y0 / 1280.0, 640 / 1920.0, 0.5});
    b.firkant(x0 + 64 + 32 * r, y0 + 96, 32, 2, 255);
  }
  auto hjorne = [](int r) { return std::array<double, 2>{(r % 3) * 640.0 + 64 + 32 * r, (r / 3) * 640.0 + 96}; };
  for (unsigned T : {8u, 4u, 1u}) {
    const auto t = ansikt::ansikt_i_omrader(ansikt::Modellpass::YuNet, *begge().yunet, b.bgr, b.w, b.h, omrader, T);
    // Worker i takes regions i, i + T, …; worker 0's finds come first.
    std::vector<int> rekkefolge;
    for (unsigned i = 0; i < T; ++i)
      for (unsigned r = i; r < 6; r += T) rekkefolge.push_back(int(r));
    ASSERT_EQ(t.size(), 6u) << T;
    for (std::size_t i = 0; i < 6; ++i) {
      const auto h = hjorne(rekkefolge[i]);
      forvent_treff(t[i], h[0], h[1], 32, 1.0f, "T = " + std::to_string(T));
    }
  }
  // The whole search: the whole picture (scaled down) and the regions.
  const auto alle = ansikt::ansikt_finn(begge(), b.bgr, b.w, b.h, omrader, 8);
  EXPECT_GE(alle.size(), 6u);
}

// The face step: the duplicate rule, the region crops and their threads (with
// a stand-in finder), and the machine's detector on real pictures.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "../felles/filer.hpp"
#include "plattform/ansiktsgjenkjenning.hpp"
#include "syn/ansikter.hpp"
#include "syn/lesing.hpp"

using namespace vuzuv;
using syn::Boks;

namespace {

std::string les(const std::string& navn) { return testhjelp::les_fil(std::string(TEST_DATA) + "/bilder/" + navn); }

// Answers one face per crop: its size, so a test can tell the crops apart,
// and counts which threads made a finder.
struct Stedfortreder : syn::Ansiktsfinner {
  std::function<Resultat<std::vector<plattform::Ansiktsboks>>(const std::uint8_t*, std::uint32_t, std::uint32_t)> svar;
  Resultat<std::vector<plattform::Ansiktsboks>> finn(const std::uint8_t* p, std::uint32_t w, std::uint32_t h,
                                                     std::size_t) override {
    return svar(p, w, h);
  }
};

struct Lager {
  std::mutex las;
  std::set<std::thread::id> trader;
  std::atomic<int> laget{0};
  std::function<Resultat<std::vector<plattform::Ansiktsboks>>(const std::uint8_t*, std::uint32_t, std::uint32_t)> svar;
  syn::Finnerlager lag() {
    return [this]() -> Resultat<std::unique_ptr<syn::Ansiktsfinner>> {
      ++laget;
      std::lock_guard l(las);
      trader.insert(std::this_thread::get_id());
      auto f = std::make_unique<Stedfortreder>();
      f->svar = svar;
      return std::unique_ptr<syn::Ansiktsfinner>(std::move(f));
    };
  }
};

}  // namespace

TEST(Ansiktsliste, DobleFjernesOverEnTredjedelAvDenMindste) {
  struct Rad {
    std::string hva;
    Boks ny;
    bool lagt_til;
  } rader[] = {
      {"7/20 av arealet: akkurat grensen", {13, 0, 20, 1}, true},
      {"litt mer enn 0.35", {12.9, 0, 20, 1}, false},
      {"liten boks inni", {2, 0, 2, 1}, false},
      {"bare berøring", {20, 0, 20, 1}, true},
      {"over, uten overlapp i høyden", {0, 1, 20, 1}, true},
  };
  for (const auto& r : rader) {
    std::vector<Boks> liste{{0, 0, 20, 1}};
    syn::syn_legg_til_ansikt(liste, r.ny);
    EXPECT_EQ(liste.size(), r.lagt_til ? 2u : 1u) << r.hva;
  }
}

TEST(Ansiktsutsnitt, UtsnittForstorresOgFunnFlyttesTilbake) {
  EXPECT_EQ(syn::syn_forstorrelse(1200, 900), 1.0);
  EXPECT_EQ(syn::syn_forstorrelse(100, 80), 6.0);
  EXPECT_EQ(syn::syn_forstorrelse(500, 400), 2.0);
  // A 1000 × 800 gray picture whose value is its column / 4.
  const std::uint32_t W = 1000, H = 800;
  std::vector<std::uint8_t> px(std::size_t(W) * H);
  for (std::uint32_t y = 0; y < H; ++y)
    for (std::uint32_t x = 0; x < W; ++x) px[y * W + x] = std::uint8_t(x / 4);
  Stedfortreder f;
  std::uint32_t sett_w = 0, sett_h = 0;
  std::vector<std::uint8_t> sett;
  f.svar = [&](const std::uint8_t* p, std::uint32_t w, std::uint32_t h) -> Resultat<std::vector<plattform::Ansiktsboks>> {
    sett_w = w, sett_h = h;
    sett.assign(p, p + std::size_t(w) * h);
    return std::vector<plattform::Ansiktsboks>{{100, 200, 50, 60}};
  };
  // The lower-right quarter: 500 × 400 from (500, 400), enlarged twice.
  auto b = syn::syn_ansikter_utsnitt(f, px.data(), W, W, H, {0.5, 0.5, 0.5, 0.5});
  ASSERT_TRUE(b);
  EXPECT_EQ(sett_w, 1000u);
  EXPECT_EQ(sett_h, 800u);
  ASSERT_EQ(b->size(), 1u);
  EXPECT_DOUBLE_EQ((*b)[0].venstre, 550);
  EXPECT_DOUBLE_EQ((*b)[0].topp, 500);
  EXPECT_DOUBLE_EQ((*b)[0].bredde, 25);
  EXPECT_DOUBLE_EQ((*b)[0].hoyde, 30);
  // Bilinear at pixel centres: output column 3 samples source 1.25 of the crop.
  EXPECT_EQ(sett[3], std::uint8_t(std::lround(((500 + 1) / 4) * 0.75 + ((500 + 2) / 4) * 0.25)));
  EXPECT_EQ(sett[0], 125);
  // A region reaching past the edge is cut at it.
  auto kant = syn::syn_ansikter_utsnitt(f, px.data(), W, W, H, {0.9, 0.9, 0.5, 0.5});
  ASSERT_TRUE(kant);
  EXPECT_EQ(sett_w, 600u);  // 100 × 80 six-fold
  EXPECT_EQ(sett_h, 480u);
}

TEST(Ansiktsutsnitt, BlanktPapirSokesIkke) {
  // 400 × 400 of paper with faint noise; a mark in one corner, and a pale patch in another.
  const std::uint32_t W = 400, H = 400;
  std::vector<std::uint8_t> px(std::size_t(W) * H);
  for (std::size_t i = 0; i < px.size(); ++i) px[i] = std::uint8_t(240 + (i * 7919) % 13);
  px[350 * W + 350] = 60;
  for (std::uint32_t y = 20; y < 60; ++y)
    for (std::uint32_t x = 220; x < 260; ++x) px[y * W + x] = 215;
  Stedfortreder f;
  int kall = 0;
  f.svar = [&](const std::uint8_t*, std::uint32_t, std::uint32_t) -> Resultat<std::vector<plattform::Ansiktsboks>> {
    ++kall;
    return std::vector<plattform::Ansiktsboks>{};
  };
  struct Tilfelle {
    ansikt::Omrade omrade;
    bool sokes;
  };
  for (const Tilfelle& t : {Tilfelle{{0, 0, 0.5, 0.5}, false}, Tilfelle{{0.5, 0.5, 0.5, 0.5}, true},
                            Tilfelle{{0.5, 0, 0.5, 0.5}, true}, Tilfelle{{0, 0.5, 0.5, 0.5}, false}}) {
    kall = 0;
    ASSERT_TRUE(syn::syn_ansikter_utsnitt(f, px.data(), W, W, H, t.omrade));
    EXPECT_EQ(kall, t.sokes ? 1 : 0) << t.omrade.x << "," << t.omrade.y;
  }
}

TEST(Ansiktsutsnitt, TradeneTarNesteOmradeOgSamlesIRekkefolge) {
  const std::uint32_t W = 1200, H = 1200;
  // Not blank: a blank region is not searched.
  std::vector<std::uint8_t> px(std::size_t(W) * H);
  for (std::size_t i = 0; i < px.size(); ++i) px[i] = std::uint8_t(i % 251);
  // Six regions of growing width; the stand-in reports each crop's width as x.
  std::vector<ansikt::Omrade> omrader;
  for (int i = 0; i < 6; ++i) omrader.push_back({0, 0, (i + 1) / 10.0, 0.5});
  auto bredde_av = [&](int region) { return std::round(W * (region + 1) / 10.0); };
  for (unsigned T : {8u, 4u}) {
    Lager lager;
    lager.svar = [](const std::uint8_t*, std::uint32_t w, std::uint32_t) -> Resultat<std::vector<plattform::Ansiktsboks>> {
      return std::vector<plattform::Ansiktsboks>{{w, 0, 10, 10}};
    };
    auto r = syn::syn_ansikter_i_deler(T, omrader, px.data(), W, W, H, lager.lag());
    ASSERT_TRUE(r);
    // Every thread starts and makes its finder, also those without regions.
    EXPECT_EQ(lager.laget.load(), int(T));
    EXPECT_EQ(lager.trader.size(), T);
    std::vector<int> rekkefolge;
    for (unsigned i = 0; i < T; ++i)
      for (unsigned j = i; j < 6; j += T) rekkefolge.push_back(int(j));
    ASSERT_EQ(r->size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
      const double C = bredde_av(rekkefolge[i]);
      EXPECT_NEAR((*r)[i].venstre, std::round(C * syn::syn_forstorrelse(C, 600)) / syn::syn_forstorrelse(C, 600), 1e-9)
          << "T = " << T << ", plass " << i;
    }
  }
  // A region that takes long holds no other: while one thread is on region 0, the other takes all the rest
  // (with fixed shares region 0's thread also held regions 2 and 4). The wait only guards against a hang.
  {
    Lager treg;
    std::mutex m;
    std::condition_variable cv;
    int andre = 0;
    bool ventet = false;
    treg.svar = [&](const std::uint8_t*, std::uint32_t w,
                    std::uint32_t) -> Resultat<std::vector<plattform::Ansiktsboks>> {
      std::unique_lock l(m);
      if (w == std::round(W * 0.1 * syn::syn_forstorrelse(120, 600))) {
        cv.wait_for(l, std::chrono::seconds(60), [&] { return andre == 5; });
        EXPECT_EQ(andre, 5) << "region 0 waited for regions its own thread held";
        ventet = true;
      } else {
        ++andre;
        cv.notify_all();
      }
      return std::vector<plattform::Ansiktsboks>{{w, 0, 10, 10}};
    };
    auto r = syn::syn_ansikter_i_deler(2, omrader, px.data(), W, W, H, treg.lag());
    ASSERT_TRUE(r);
    EXPECT_TRUE(ventet);
    ASSERT_EQ(r->size(), 6u);
    // Gathered as before: regions 0, 2, 4, then 1, 3, 5.
    for (std::size_t i = 0; i < 6; ++i) {
      const double C = bredde_av(int(std::array{0, 2, 4, 1, 3, 5}[i]));
      EXPECT_NEAR((*r)[i].venstre, std::round(C * syn::syn_forstorrelse(C, 600)) / syn::syn_forstorrelse(C, 600), 1e-9);
    }
  }
  // One region's error is the result; a thread that ends abnormally gives nothing for the region it was on.
  Lager feil;
  feil.svar = [](const std::uint8_t*, std::uint32_t w, std::uint32_t) -> Resultat<std::vector<plattform::Ansiktsboks>> {
    if (w == std::round(1200 * 0.3 * syn::syn_forstorrelse(360, 600))) return Feil{"detektoren svikter"};
    return std::vector<plattform::Ansiktsboks>{{w, 0, 10, 10}};
  };
  auto f = syn::syn_ansikter_i_deler(4, omrader, px.data(), W, W, H, feil.lag());
  ASSERT_FALSE(f);
  EXPECT_EQ(f.feil(), "detektoren svikter");
  Lager kast;
  kast.svar = [](const std::uint8_t*, std::uint32_t w, std::uint32_t) -> Resultat<std::vector<plattform::Ansiktsboks>> {
    if (w == std::round(1200 * 0.3 * syn::syn_forstorrelse(360, 600))) throw std::runtime_error("krasj");
    return std::vector<plattform::Ansiktsboks>{{w, 0, 10, 10}};
  };
  auto k = syn::syn_ansikter_i_deler(4, omrader, px.data(), W, W, H, kast.lag());
  ASSERT_TRUE(k);
  EXPECT_EQ(k->size(), 5u);  // region 2 alone is lost
}

TEST(Ansiktstrinn, AstronautenFinnesTekstsidenGirIngen) {
  ASSERT_TRUE(*plattform::Ansiktsdetektor::stottet());
  auto astronaut = plattform::bilde_dekod(les("astronaut.jpg"));
  ASSERT_TRUE(astronaut);
  auto a = syn::syn_fullfor(astronaut->bilde, {}, std::nullopt);
  ASSERT_TRUE(a) << a.feil();
  ASSERT_EQ(a->ansikter.size(), 1u);
  // Her face: about x 0.37 to 0.52 and, from the bottom, y 0.68 to 0.83.
  const Boks& b = a->ansikter[0];
  EXPECT_NEAR(b.x + b.bredde / 2, 0.44, 0.05);
  EXPECT_NEAR(b.y + b.hoyde / 2, 0.76, 0.05);
  EXPECT_GT(b.bredde, 0.08);
  EXPECT_LT(b.bredde, 0.3);
  // A reading for its text alone (the copy verifier's) leaves the face step out.
  auto uten = syn::syn_fullfor(astronaut->bilde, {}, std::nullopt, false);
  ASSERT_TRUE(uten);
  EXPECT_TRUE(uten->ansikter.empty());
  EXPECT_TRUE(uten->stottet);
  for (const char* side : {"side.png", "skjev.jpg"}) {
    auto d = plattform::bilde_dekod(les(side));
    ASSERT_TRUE(d);
    auto t = syn::syn_fullfor(d->bilde, {}, std::nullopt);
    ASSERT_TRUE(t) << t.feil();
    EXPECT_TRUE(t->ansikter.empty()) << side;
  }
  // 479 pixels on the short side: the whole-picture search alone, still a result.
  auto smal = syn::syn_ansikter_per_omrade(plattform::Graabilde{std::vector<std::uint8_t>(479 * 2000), 479, 2000, 479});
  ASSERT_TRUE(smal);
  EXPECT_TRUE(smal->empty());
}

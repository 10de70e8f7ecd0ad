/*
 * Checks where the window is placed, which points drag it, the guard that bounds how long a close
 * may take, and the counter of readings in progress. The geometry tests run from tables whose rows
 * carry input and expected answer, while the close tests run the guard on its own thread and steer
 * it through shared flags. Flags, counter and drag areas outlive a single test, so each test that
 * uses them sets them to a known state first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "lib/avslutning.hpp"
#include "lib/kommandoer.hpp"
#include "lib/vindu/dra.hpp"
#include "lib/vindu/geometri.hpp"

using namespace vuzuv;
using vindu::Rute;
using vindu::Storrelse;

TEST(Vindu, DefaultSizeAndCentring) {
  // The frame is ytre less indre, here 1616 - 1600 = 16 wide and 975 - 936 = 39 high in the first
  // row; without the two sizes it counts as zero. b and h are divided by the scale, while x and y
  // are in the units of flate.
  struct Tilfelle {
    const char* navn;
    Rute flate;
    double skala;
    std::optional<Storrelse> ytre, indre;
    std::int32_t b, h, x, y;
  };
  const std::vector<Tilfelle> tabell = {
      // 0.9 x 1920 = 1728 is capped at 1600; (1920 - 1616) / 2 and (1040 - 975) / 2 = 32.5 rounded.
      {"full hd med ramme", {0, 0, 1920, 1040}, 1, Storrelse{1616, 975}, Storrelse{1600, 936}, 1600, 936, 152, 33},
      // The target (1152, 720) is cut to the work area.
      {"lav flate", {0, 0, 1280, 680}, 1, std::nullopt, std::nullopt, 1152, 680, 64, 0},
      // 125 %: the work area is divided before the clamp, the size multiplied back when centring.
      {"125 %", {0, 0, 2400, 1560}, 1.25, std::nullopt, std::nullopt, 1600, 1040, 200, 130},
      // 125 % on a smaller area: 0.9 x 1024 = 921.6, floored; (1600 - 1.25 x 1152) / 2 = 80.
      {"125 % liten", {0, 0, 1600, 1280}, 1.25, std::nullopt, std::nullopt, 1152, 921, 80, 64},
      // Monitor to the right of the primary one, at an offset.
      {"andre skjerm", {1920, 100, 2560, 1400}, 1, Storrelse{2000, 1200}, Storrelse{2000, 1200}, 1600, 1040, 2400, 280},
      // A frame is capped at 120 per axis and never negative.
      {"stor ramme", {0, 0, 1280, 800}, 1, Storrelse{1800, 900}, Storrelse{1000, 1000}, 1152, 720, 4, 40},
      // Smaller than the lower bound: the work area less the frame wins.
      {"liten skjerm", {0, 0, 1024, 600}, 1, std::nullopt, std::nullopt, 1024, 600, 0, 0},
  };
  for (const auto& c : tabell) {
    // In the small 125 % row y comes from (1280 - 1.25 x 921) / 2 = 64.375, giving 64. The second
    // monitor adds its own corner: 1920 + (2560 - 1600) / 2 = 2400.
    const auto p = vindu::standardplass(c.flate, c.skala, c.ytre, c.indre);
    EXPECT_EQ(p.bredde, c.b) << c.navn;
    EXPECT_EQ(p.hoyde, c.h) << c.navn;
    EXPECT_EQ(p.x, c.x) << c.navn;
    EXPECT_EQ(p.y, c.y) << c.navn;
  }
  // Positions outside the 32-bit range are clamped; one that is not a number becomes 0.
  const auto langt = vindu::standardplass({1e12, std::nan(""), 1920, 1080}, 1, std::nullopt, std::nullopt);
  EXPECT_EQ(langt.x, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(langt.y, 0);
}

// The answer is the index of the monitor that takes the placement, or nothing. Rows come in pairs
// around a limit: x = -1300 with width 1400 reaches 100 pixels into the monitor and is refused, x
// = -1280 reaches 120 and fits.
TEST(Vindu, RememberedPlacementMustFitAMonitor) {
  const std::vector<Rute> en{{0, 0, 1920, 1080}};
  const std::vector<Rute> to{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  const std::vector<Rute> ingen;  // named: a temporary bound to the member would die before the loop
  struct Tilfelle {
    const char* navn;
    poster::Plass p;
    const std::vector<Rute>& skjermer;
    std::optional<std::size_t> ventet;
  };
  const std::vector<Tilfelle> tabell = {
      {"midt på", {100, 80, 1400, 900, false}, en, 0},
      {"skjermen er borte", {2500, 100, 1200, 800, false}, en, std::nullopt},
      {"på den andre skjermen", {2500, 100, 1200, 800, false}, to, 1},
      {"toppen 30 over bunnen", {100, 1050, 1400, 900, false}, en, std::nullopt},
      {"toppen 50 over bunnen", {100, 1030, 1400, 900, false}, en, 0},
      {"over skjermen", {100, -5, 1400, 900, false}, en, std::nullopt},
      {"100 piksler overlapp", {-1300, 100, 1400, 900, false}, en, std::nullopt},
      {"120 piksler overlapp", {-1280, 100, 1400, 900, false}, en, 0},
      {"h 79", {100, 80, 1400, 79, false}, en, std::nullopt},
      {"h 80", {100, 80, 1400, 80, false}, en, 0},
      {"ingen skjermer", {100, 80, 1400, 900, false}, ingen, std::nullopt},
  };
  for (const auto& c : tabell) EXPECT_EQ(vindu::plass_passer(c.p, c.skjermer), c.ventet) << c.navn;
}

namespace {

void nullstill() {
  auto& f = avslutning::flagg();
  for (auto* b : {&f.startet, &f.utgang, &f.spor, &f.avbrutt, &f.ulagret}) b->store(0);
}

// Resets on the way in and on the way out, so neither an earlier test nor a block that ends early
// leaves a flag set for the next one.
struct Nullstilte {
  Nullstilte() { nullstill(); }
  ~Nullstilte() { nullstill(); }
};

// The guard with 50 ms units: 2 units normally, 6 with unsaved work.
const avslutning::Grenser korte{std::chrono::milliseconds(50), 2, 6, std::chrono::milliseconds(5)};

// Runs the guard on a thread and records how often it asked for the exit and how long it took.
// avsluttet is atomic because a test reads it while the guard still runs; tid is plain and may be
// read only after vent() has joined. Each start() needs its vent(), since destroying a joinable
// std::thread ends the process.
struct Vakt {
  std::atomic<int> avsluttet{0};
  std::chrono::milliseconds tid{0};
  std::thread traad;
  void start() {
    const auto t0 = std::chrono::steady_clock::now();
    traad = std::thread([this, t0] {
      avslutning::avslutning_vakt(korte, [this] { avsluttet++; });
      tid = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0);
    });
  }
  void vent() { traad.join(); }
};

}  // namespace

TEST(Avslutning, GuardEndsAtItsLimitOrWhenReady) {
  auto& f = avslutning::flagg();
  {
    Nullstilte n;
    Vakt v;
    v.start();
    v.vent();
    EXPECT_EQ(v.avsluttet, 1);
    EXPECT_GE(v.tid.count(), 100);
    EXPECT_LT(v.tid.count(), 250);
    EXPECT_EQ(f.utgang.load(), 1) << "the exit flag lets the next close through";
  }
  {
    Nullstilte n;
    f.ulagret.store(1);
    Vakt v;
    v.start();
    v.vent();
    // 6 units of 50 ms make 300, against 2 x 50 = 100 in the block above.
    EXPECT_GE(v.tid.count(), 300) << "unsaved work gives the longer limit";
  }
  {
    Nullstilte n;
    Vakt v;
    v.start();
    f.utgang.exchange(1);  // klar_til_avslutning
    v.vent();
    EXPECT_EQ(v.avsluttet, 1);
    // Under the 100 ms limit, so it was the flag and not the timeout that ended the guard.
    EXPECT_LT(v.tid.count(), 80);
  }
}

TEST(Avslutning, AskingHoldsTheGuardAndCancelKeepsTheAppOpen) {
  auto& f = avslutning::flagg();
  {
    Nullstilte n;
    f.ulagret.store(1);
    f.spor.store(1);
    Vakt v;
    v.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // longer than either limit
    // 500 ms is past the unsaved limit of 300 too, so only the raised spor flag can have held the
    // guard back.
    EXPECT_EQ(v.avsluttet, 0);
    const auto t0 = std::chrono::steady_clock::now();
    f.spor.exchange(0);
    v.vent();
    const auto etter = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0);
    EXPECT_EQ(v.avsluttet, 1);
    EXPECT_GE(etter.count(), 90) << "after asking the normal limit counts, not the unsaved one";
    EXPECT_LT(etter.count(), 250);
  }
  {
    Nullstilte n;
    f.startet.store(1);
    f.spor.store(1);
    Vakt v;
    v.start();
    f.avbrutt.exchange(1);
    v.vent();
    // A cancel makes the guard return without calling the exit, and it clears the flags of this
    // attempt while utgang stays 0.
    EXPECT_EQ(v.avsluttet, 0);
    EXPECT_EQ(f.startet.load(), 0);
    EXPECT_EQ(f.spor.load(), 0);
    EXPECT_EQ(f.avbrutt.load(), 0);
    EXPECT_EQ(f.utgang.load(), 0);
  }
}

TEST(Avslutning, ReadingsCounterNeverGoesBelowZero) {
  auto& n = kommandoer::lesinger_pagar();
  n.store(0);
  kommandoer::lesing_pagar(false);
  EXPECT_EQ(n.load(), 0u);
  kommandoer::lesing_pagar(true);
  kommandoer::lesing_pagar(true);
  kommandoer::lesing_pagar(false);
  EXPECT_EQ(n.load(), 1u);
  // Raced: as many falls as rises, and extra falls, never wrap below zero.
  n.store(0);
  std::vector<std::thread> traader;
  for (int i = 0; i < 8; ++i)
    traader.emplace_back([i] {
      for (int k = 0; k < 20000; ++k) kommandoer::lesing_pagar(i % 2 == 0);
    });
  for (auto& t : traader) t.join();
  // Four of the eight threads count up, 4 x 20000 = 80000 at most. The counter is unsigned, so a
  // fall below zero would show as a huge number here.
  EXPECT_LE(n.load(), 80000u);
  // More falls than the 80000 that can be left, so the counter must end at exactly 0.
  for (int k = 0; k < 100000; ++k) kommandoer::lesing_pagar(false);
  EXPECT_EQ(n.load(), 0u);
}

TEST(Vindu, DragAreasLeaveTheirControlsAlone) {
  vindu::dra_flater_sett({{0, 0, 1100, 48}, {0, 600, 200, 40.5}}, {{1000, 8, 32, 32}});
  struct Tilfelle {
    double x, y;
    bool dra;
  };
  // The left and top edges belong to an area, the right and bottom ones do not: y = 48 is outside
  // a bar 48 high. The second bar ends at 600 + 40.5 = 640.5, between the two rows that test it.
  // The control covers x from 1000 to 1032, so 1010 is held back and 1040 drags again.
  for (const auto& c : std::vector<Tilfelle>{{10, 10, true},      {1010, 20, false}, {1040, 20, true},
                                             {10, 48, false},     {10, 640.4, true}, {10, 641, false},
                                             {1099.9, 47.9, true}, {-1, 10, false}})
    EXPECT_EQ(vindu::dra_treff(c.x, c.y), c.dra) << c.x << "," << c.y;
  // The areas are replaced as a whole, so two empty lists leave nothing that drags.
  vindu::dra_flater_sett({}, {});
  EXPECT_FALSE(vindu::dra_treff(10, 10));
}

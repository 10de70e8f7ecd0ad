// Work handed to the main thread from a worker runs on the main thread, also
// while no main loop runs (before it starts, after it ends): GTK and WebKit
// calls there would otherwise run on the worker, beside the main thread.
#include <gtest/gtest.h>

#include <glib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "lib/skall.hpp"

using namespace vuzuv;

TEST(Hovedtraaden, ArbeidFraEnArbeiderVenterPaaHovedloekka) {
  const auto hoved = std::this_thread::get_id();
  std::atomic<bool> kjort{false};
  std::thread::id kjorte_paa;
  std::thread arbeider([&] {
    skall::paa_hovedtraaden([&] {
      kjorte_paa = std::this_thread::get_id();
      kjort = true;
    });
  });
  arbeider.join();
  // Nothing ran on the worker while no loop turned.
  EXPECT_FALSE(kjort.load());
  const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!kjort && std::chrono::steady_clock::now() < frist) g_main_context_iteration(nullptr, FALSE);
  ASSERT_TRUE(kjort.load());
  EXPECT_EQ(kjorte_paa, hoved);
}

TEST(Hovedtraaden, HovedtraadenKjorerMedEnGang) {
  bool kjort = false;
  skall::paa_hovedtraaden([&] { kjort = true; });
  EXPECT_TRUE(kjort);
}

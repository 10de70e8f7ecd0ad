#pragma once
// The close flow: in a window run a close or quit is held back, the page is
// told "avslutter" and a guard ends the app when the page is ready or a time
// limit passes; the page may ask the user, and the user may stay. A
// window-less run closes at once. Every exit saves the window placement and
// releases what this process holds.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

#include "lib/skall.hpp"

namespace vuzuv::avslutning {

// Process-wide byte flags, only ever swapped or loaded atomically.
struct Flagg {
  std::atomic<std::uint8_t> startet{0};  // a close flow runs
  std::atomic<std::uint8_t> utgang{0};   // the next close or quit goes through
  std::atomic<std::uint8_t> spor{0};     // the page is asking the user
  std::atomic<std::uint8_t> avbrutt{0};  // the user chose to stay
  std::atomic<std::uint8_t> ulagret{0};  // the page holds unsaved work
};
Flagg& flagg();

// The guard's limits: whole `enhet`s are compared, so the tests may shorten them.
struct Grenser {
  std::chrono::milliseconds enhet{1000};
  int vanlig = 2;    // units
  int ulagret = 60;  // units, when unsaved work is reported at the start
  std::chrono::milliseconds intervall{20};
};

// Whether this run is window-less (set once by the setup hook).
void sett_vindusloest(bool vindusloest);
bool vindusloest();

// Starts the flow once: "avslutter" to the page and a guard thread.
void avslutning_start();

// The guard's body: returns after `avslutt` (ready, or the limit passed) or
// when the user stayed (the flags cleared, the app open).
void avslutning_vakt(const Grenser& grenser, const std::function<void()>& avslutt);

// The hooks of the shell.
bool vindu_hendelse(skall::Vindushendelse h);
bool app_hendelse(skall::Kjorehendelse h);

// What a finished command-line job releases: the language engines and the
// source locks (no placement: a window-less run has none).
void avslutning_rydd();

// The exit clean-up: the placement, then what `avslutning_rydd` releases.
// Safe to repeat.
void avslutt_rydd();

}  // namespace vuzuv::avslutning

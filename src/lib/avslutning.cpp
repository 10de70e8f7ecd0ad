/*
 * Holds back a close or quit while the page finishes, and cleans up once the exit goes through.
 * The event hooks call avslutning_start, which notifies the page and starts a detached thread that
 * polls the shared atomic flags until the page is ready, the user stays or time runs out.
 */
#include "lib/avslutning.hpp"

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "engine/oppstart.hpp"
#include "engine/quor.hpp"
#include "lib/vindu/plass.hpp"
#include "prosjekter/prosjekter.hpp"

namespace vuzuv::avslutning {

namespace {
std::atomic<bool> uten_vindu{false};
}

// Allocated once and never destroyed, so the detached guard can still read the flags while the
// process tears down its statics.
Flagg& flagg() {
  static Flagg* f = new Flagg();
  return *f;
}

void sett_vindusloest(bool vindusloest) { uten_vindu = vindusloest; }
bool vindusloest() { return uten_vindu; }

void avslutning_vakt(const Grenser& g, const std::function<void()>& avslutt) {
  auto& f = flagg();
  auto start = std::chrono::steady_clock::now();
  int grense = f.ulagret.load() != 0 ? g.ulagret : g.vanlig;
  for (;;) {
    if (f.utgang.load() != 0) break;
    // Read after utgang, so a ready page wins over a stay. startet is cleared last, because a new
    // flow may begin from that moment and a later reset of spor could erase its question.
    if (f.avbrutt.exchange(0) != 0) {
      f.spor.exchange(0);
      f.startet.exchange(0);
      return;
    }
    if (f.spor.load() != 0) {
      start = std::chrono::steady_clock::now();
      grense = g.vanlig;
    } else if ((std::chrono::steady_clock::now() - start) / g.enhet >= grense) {
      break;
    }
    std::this_thread::sleep_for(g.intervall);
  }
  // Set before the callback, or app_hendelse would hold back the quit it asks for.
  f.utgang.exchange(1);
  avslutt();
}

void avslutning_start() {
  auto& f = flagg();
  if (f.startet.exchange(1) != 0) return;
  // Old answers are cleared before the page is told, so that a quick new one is not lost.
  f.spor.exchange(0);
  f.avbrutt.exchange(0);
  ipc::send_hendelse("avslutter", nullptr);
  try {
    std::thread([] { avslutning_vakt(Grenser{}, [] { skall::avslutt(0); }); }).detach();
  } catch (const std::system_error& e) {
    std::fprintf(stderr, "%s\n", e.what());
    std::abort();
  }
}

void avslutning_rydd() {
  prosjekter::kildelaaser_slipp_alle();
  engine::quor_avslutt();
  engine::engine_avslutt(engine::motormapper());
}

void avslutt_rydd() {
  vindu::vindu_lagre_plass();
  engine::engine_avslutt(engine::motormapper());
  engine::quor_avslutt();
  prosjekter::kildelaaser_slipp_alle();
}

bool vindu_hendelse(skall::Vindushendelse h) {
  switch (h) {
    case skall::Vindushendelse::Flyttet:
      vindu::vindu_husk_plass(GTK_WINDOW(skall::hovedvindu()));
      return true;
    case skall::Vindushendelse::LukkBedt:
      if (uten_vindu || flagg().utgang.load() != 0) {
        vindu::vindu_lagre_plass();
        return true;
      }
      avslutning_start();
      return false;
    case skall::Vindushendelse::Odelagt:
      avslutt_rydd();
      return true;
  }
  return true;
}

bool app_hendelse(skall::Kjorehendelse h) {
  if (h == skall::Kjorehendelse::AvsluttBedt && !uten_vindu && flagg().utgang.load() == 0) {
    avslutning_start();
    return false;
  }
  avslutt_rydd();
  return true;
}

}  // namespace vuzuv::avslutning

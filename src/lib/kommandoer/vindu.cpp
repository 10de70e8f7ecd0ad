/*
 * Connects the page to the menu, the settings, the shutdown flags, the drag areas and a count of
 * readings in progress. The small setters store the page's true or false in atomics owned by the
 * shutdown and window code, which can read them without a lock. The count lives here and is
 * reached through lesinger_pagar.
 */
#include <array>
#include <atomic>
#include <vector>

#include "innstillinger/innstillinger.hpp"
#include "lib/avslutning.hpp"
#include "lib/kommandoer.hpp"
#include "lib/meny.hpp"
#include "lib/vindu/dra.hpp"

namespace vuzuv::kommandoer {

namespace {

// Stores 1 or 0; the old value that exchange returns is not used.
void sett(std::atomic<std::uint8_t>& f, bool verdi) { f.exchange(verdi ? 1 : 0); }

// Can only set the flag, as can avslutning_avbrutt below; neither clears it.
void klar_til_avslutning() { sett(avslutning::flagg().utgang, true); }
void avslutning_spor(bool venter) { sett(avslutning::flagg().spor, venter); }
void avslutning_avbrutt() { sett(avslutning::flagg().avbrutt, true); }
void avslutning_ulagret(bool ulagret) { sett(avslutning::flagg().ulagret, ulagret); }
void dra_omraade(bool paa) { sett(vindu::over_dra_omraade(), paa); }
void dra_flater(const vindu::Rektangler& dra, const vindu::Rektangler& ikke) { vindu::dra_flater_sett(dra, ikke); }

}  // namespace

std::atomic<std::uint64_t>& lesinger_pagar() {
  // Made at the first call, which C++ guarantees happens once even with several threads.
  static std::atomic<std::uint64_t> n{0};
  return n;
}

// Each true should be paired with one false. A false too many leaves the count at zero.
void lesing_pagar(bool paa) {
  auto& n = lesinger_pagar();
  if (paa) {
    n.fetch_add(1);
    return;
  }
  auto naa = n.load();
  // A failed exchange reloads naa, so the test against zero is made afresh each round. With the
  // count at 1 and two callers ending at once, one stores 0 and the other then sees 0 and stops. A
  // plain subtraction would wrap to the largest 64-bit value.
  while (naa > 0 && !n.compare_exchange_weak(naa, naa - 1)) {
  }
}

void registrer_vindu(ipc::Kommandotabell& t) {
  using ipc::kall;
  using ipc::Modus;
  t.legg_til("meny_utvalg", Modus::Synkron, kall(meny::meny_utvalg, "antall"));
  t.legg_til("meny_prosjekt", Modus::Synkron, kall(meny::meny_prosjekt, "aktiv"));
  t.legg_til("meny_tilstand", Modus::Synkron, kall(meny::meny_tilstand, "mappeApen"));
  t.legg_til("meny_vilkar", Modus::Synkron, kall(meny::meny_vilkar, "godtatt"));
  t.legg_til("meny_nylige", Modus::Synkron, kall(meny::meny_nylige, "rader"));
  t.legg_til("innstillinger_les", Modus::Synkron, kall(innstillinger::innstillinger_les));
  t.legg_til("innstillinger_skriv", Modus::Synkron, kall(innstillinger::innstillinger_skriv, "json"));
  t.legg_til("klar_til_avslutning", Modus::Synkron, kall(klar_til_avslutning));
  t.legg_til("avslutning_spor", Modus::Synkron, kall(avslutning_spor, "venter"));
  t.legg_til("avslutning_avbrutt", Modus::Synkron, kall(avslutning_avbrutt));
  t.legg_til("avslutning_ulagret", Modus::Synkron, kall(avslutning_ulagret, "ulagret"));
  t.legg_til("dra_omraade", Modus::Synkron, kall(dra_omraade, "paa"));
  t.legg_til("dra_flater", Modus::Synkron, kall(dra_flater, "dra", "ikke"));
  t.legg_til("lesing_pagar", Modus::Synkron, kall(lesing_pagar, "paa"));
}

}  // namespace vuzuv::kommandoer

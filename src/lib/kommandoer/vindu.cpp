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

using ipc::Modus;
using ipc::Svar;

Svar flagg(std::atomic<std::uint8_t>& f, bool verdi) {
  f.exchange(verdi ? 1 : 0);
  return Svar::med();
}

}  // namespace

std::atomic<std::uint64_t>& lesinger_pagar() {
  static std::atomic<std::uint64_t> n{0};
  return n;
}

void lesing_pagar(bool paa) {
  auto& n = lesinger_pagar();
  if (paa) {
    n.fetch_add(1);
    return;
  }
  auto naa = n.load();
  while (naa > 0 && !n.compare_exchange_weak(naa, naa - 1)) {
  }
}

void registrer_vindu(ipc::Kommandotabell& t) {
  auto& f = avslutning::flagg();
  t.legg_til("meny_utvalg", Modus::Synkron, ipc::kall(meny::meny_utvalg, "antall"));
  t.legg_til("meny_prosjekt", Modus::Synkron, ipc::kall(meny::meny_prosjekt, "aktiv"));
  t.legg_til("meny_tilstand", Modus::Synkron, ipc::kall(meny::meny_tilstand, "mappeApen"));
  t.legg_til("meny_vilkar", Modus::Synkron, ipc::kall(meny::meny_vilkar, "godtatt"));
  t.legg_til("meny_nylige", Modus::Synkron,
             [](ipc::Argumenter& a) { return ipc::svar(meny::meny_nylige(a.tekstpar("rader"))); });
  t.legg_til("innstillinger_les", Modus::Synkron, ipc::kall(innstillinger::innstillinger_les));
  t.legg_til("innstillinger_skriv", Modus::Synkron, ipc::kall(innstillinger::innstillinger_skriv, "json"));
  t.legg_til("klar_til_avslutning", Modus::Synkron, [&f](ipc::Argumenter&) { return flagg(f.utgang, true); });
  t.legg_til("avslutning_spor", Modus::Synkron,
             [&f](ipc::Argumenter& a) { return flagg(f.spor, a.sannhet("venter")); });
  t.legg_til("avslutning_avbrutt", Modus::Synkron, [&f](ipc::Argumenter&) { return flagg(f.avbrutt, true); });
  t.legg_til("avslutning_ulagret", Modus::Synkron,
             [&f](ipc::Argumenter& a) { return flagg(f.ulagret, a.sannhet("ulagret")); });
  t.legg_til("dra_omraade", Modus::Synkron,
             [](ipc::Argumenter& a) { return flagg(vindu::over_dra_omraade(), a.sannhet("paa")); });
  t.legg_til("dra_flater", Modus::Synkron, [](ipc::Argumenter& a) {
    auto dra = a.rektangler("dra");
    vindu::dra_flater_sett(std::move(dra), a.rektangler("ikke"));
    return Svar::med();
  });
  t.legg_til("lesing_pagar", Modus::Synkron, ipc::kall(lesing_pagar, "paa"));
}

}  // namespace vuzuv::kommandoer

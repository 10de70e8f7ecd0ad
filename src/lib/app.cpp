#include "lib/app.hpp"

#include "grunn/sluttkode.hpp"

#include <gtk/gtk.h>
#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "ansikt/ansikt.hpp"
#include "engine/oppstart.hpp"
#include "engine/quor.hpp"
#include "integrasjon/integrasjon.hpp"
#include "lib/avslutning.hpp"
#include "lib/meny.hpp"
#include "lib/vindu/dra.hpp"
#include "lib/vindu/plass.hpp"
#include "lib/kommandolinje.hpp"
#include "nokkelpakke/nokkelpakke.hpp"
#include "prosjekter/prosjekter.hpp"
#include "plattform/mapper.hpp"
#include "plattform/minne.hpp"
#include "plattform/prosess.hpp"
#include "revisjon/revisjon.hpp"
#include "setningsmodell/modell.hpp"
#include "lib/skall.hpp"

namespace vuzuv {

namespace {

constexpr std::size_t kontekst_stabel = 8u * 1024u * 1024u;

// Builds the application context on a thread of its own with an 8 MiB stack,
// and waits for it.
skall::Appkontekst bygg_kontekst() {
  struct Arbeid {
    skall::Appkontekst kontekst;
    bool panikk = false;
  } arbeid;
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, kontekst_stabel);
  pthread_t traad;
  auto kjor = +[](void* data) -> void* {
    auto* a = static_cast<Arbeid*>(data);
    pthread_setname_np(pthread_self(), "app-kontekst");
    try {
      a->kontekst = skall::lag_appkontekst();
    } catch (...) {
      a->panikk = true;
    }
    return nullptr;
  };
  if (pthread_create(&traad, &attr, kjor, &arbeid) != 0) {
    std::fputs("unable to create thread with 8MiB stack\n", stderr);
    plattform::avslutt_prosess(som_tall(Sluttkode::oppstart));
  }
  pthread_attr_destroy(&attr);
  pthread_join(traad, nullptr);
  if (arbeid.panikk) {
    std::fputs("the generated application context panicked during creation\n", stderr);
    plattform::avslutt_prosess(som_tall(Sluttkode::oppstart));
  }
  return arbeid.kontekst;
}

}  // namespace

void app_oppsett(bool vindusloest) {
  // Only children of this process: at start-up that leaves a stale socket of our pid.
  engine::engine_avslutt(engine::motormapper());
  engine::quor_avslutt();
  prosjekter::prosjekter_rot_sett();
  ansikt::ansikt_last_modeller(plattform::programmappe());
  setningsmodell::setningsmodell_finn_mappe(plattform::programmappe());
  revisjon::revisjon_mappe_sett(plattform::app_datamappe() / "revisjon");
  if (auto linje = nokkelpakke::nokkelpakke_fra_it()) std::fprintf(stderr, "%s\n", linje->c_str());
  avslutning::sett_vindusloest(vindusloest);
  integrasjon::sett_avslutningsrydd(avslutning::avslutning_rydd);
  // A window-less run keeps its hidden window as the shell made it.
  if (vindusloest) return;
  if (auto m = meny::meny_bygg(); !m) std::fprintf(stderr, "meny: %s\n", m.feil().c_str());
  auto* vindu = GTK_WINDOW(skall::hovedvindu());
  if (vindu == nullptr) return;
  vindu::dra_koble(skall::hovedvindu(), skall::hovedvisning());
  if (!vindu::vindu_gjenopprett_plass(vindu)) vindu::vindu_standardplass(vindu);
}

skall::Valg app_valg(bool vindusloest) {
  skall::Valg valg;
  valg.vindusloest = vindusloest;
  // The page starts loading the job's code at once, beside asking the host for the job.
  if (vindusloest) valg.forskript.push_back("window.__VUZUV_JOBB__ = true;");
  valg.oppsett = [vindusloest] { app_oppsett(vindusloest); };
  valg.vindu_hendelse = avslutning::vindu_hendelse;
  valg.app_hendelse = avslutning::app_hendelse;
  return valg;
}

std::vector<std::string> app_samle_argumenter(int argc, char** argv) {
  std::vector<std::string> ut;
  for (int i = 1; i < argc; ++i) ut.emplace_back(argv[i]);
  return ut;
}

namespace {

// A signal before the main loop has its own handlers: a job still answers with
// its result line (and its --resultat file); anything else ends as the signal would.
void tidlig_signal(int signal) {
  if (integrasjon::jobbcelle() != nullptr) integrasjon::integrasjon_avbryt(som_tall(Sluttkode::feil), integrasjon::avbrutt_tekst);
  plattform::avslutt_prosess(128 + signal);
}

}  // namespace

void app_kjor(int argc, char** argv) {
  // Before any thread, and before WebKit starts its processes with this environment.
  plattform::sett_mmapgrense();
  plattform::tidlig_signalvakt(tidlig_signal);
  plattform::lag_private_datamapper();
  const auto argumenter = app_samle_argumenter(argc, argv);
  const bool vindusloest = kommandolinje::kommandolinje_start(kommandolinje::kommandolinje_tolk(argumenter));

  GError* feil = nullptr;
  int tom_argc = 0;
  char** tom_argv = nullptr;
  if (!gtk_init_with_args(&tom_argc, &tom_argv, nullptr, nullptr, nullptr, &feil)) {
    const std::string melding =
        std::string("Klarte ikke å starte Vuzuv: ") + (feil != nullptr ? feil->message : "ingen skjerm");
    // A job's caller still gets its result line and code.
    if (vindusloest) integrasjon::integrasjon_avbryt(som_tall(Sluttkode::feil), melding);
    std::fprintf(stderr, "%s\n", melding.c_str());
    plattform::avslutt_prosess(som_tall(Sluttkode::feil));
  }
  const skall::Appkontekst kontekst = bygg_kontekst();
  integrasjon::sett_laasslipp(prosjekter::kildelaaser_slipp_alle);
  const int kode = skall::kjor(kontekst, app_valg(vindusloest));
  avslutning::avslutt_rydd();
  // A job ends the process when it reports; a window-less run that gets here
  // was cut short by a signal or by closing its shown window.
  if (vindusloest) integrasjon::integrasjon_avbryt(som_tall(Sluttkode::feil), integrasjon::avbrutt_tekst);
  plattform::avslutt_prosess(kode);
}

}  // namespace vuzuv

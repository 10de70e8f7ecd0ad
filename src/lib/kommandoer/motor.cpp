#include <exception>

#include "engine/generer.hpp"
#include "engine/kanal.hpp"
#include "engine/katalog.hpp"
#include "engine/oppstart.hpp"
#include "engine/quor.hpp"
#include "engine/status.hpp"
#include "lib/kommandoer.hpp"

namespace vuzuv::kommandoer {

namespace {

ipc::Svar json_svar(const std::string& tekst) { return ipc::Svar::med(ipc::Json::parse(tekst)); }

}  // namespace

void registrer_motor(ipc::Kommandotabell& t) {
  engine::sett_hendelsesmottaker([](const std::string& json) { ipc::send_hendelse("engine", ipc::Json::parse(json)); });

  // The start reports only through "engine" events; whatever happens, the answer is null.
  t.legg_til("engine_start", ipc::Modus::Blokkerende, [](ipc::Argumenter& a) {
    const auto modell = a.valgfri_tekst("modelPath");
    try {
      engine::engine_oppstart(modell, engine::motormapper());
    } catch (const std::exception&) {
    }
    return ipc::Svar::med();
  });
  t.legg_til("engine_status", ipc::Modus::Blokkerende, [](ipc::Argumenter&) {
    engine::Motorstatus s = engine::engine_status_av();
    try {
      s = engine::engine_status_arbeid(engine::engine_sokkelsti(engine::motormapper().kjoretid));
    } catch (const std::exception&) {
    }
    return json_svar(engine::skriv_motorstatus(s));
  });
  t.legg_til("engine_stop", ipc::Modus::Blokkerende, [](ipc::Argumenter&) {
    try {
      engine::engine_avslutt(engine::motormapper());
    } catch (const std::exception&) {
    }
    engine::quor_avslutt();
    return ipc::Svar::med();
  });
  t.legg_til("engine_generate", ipc::Modus::Blokkerende, [](ipc::Argumenter& a) {
    const std::string prompt = a.tekst("prompt");
    const bool pelk = a.valgfri_sannhet("pelk").value_or(false);
    const auto form = a.valgfri_tekst("form");
    return ipc::svar(
        engine::engine_generer(engine::engine_sokkelsti(engine::motormapper().kjoretid), prompt, form, pelk));
  });
  t.legg_til("finn_pelk_modell", ipc::Modus::Synkron, [](ipc::Argumenter&) {
    return json_svar(engine::skriv_modellkandidat(engine::finn_pelk_modell(engine::motormapper().pelk)));
  });
  t.legg_til("quor_status", ipc::Modus::Synkron, [](ipc::Argumenter&) {
    return json_svar(engine::skriv_quorstatus(engine::quor_status(engine::motormapper())));
  });
  // The runner's start and requests wait in the handler for their line, within the runner's limits.
  t.legg_til("quor_start", ipc::Modus::Synkron, [](ipc::Argumenter&) {
    auto r = engine::quor_start(engine::motormapper());
    return r ? json_svar(engine::skriv_quorstatus(*r)) : ipc::Svar::feil(r.feil());
  });
  t.legg_til("quor_finn", ipc::Modus::Synkron, [](ipc::Argumenter& a) {
    auto r = engine::quor_finn(a.tekst("text"));
    return r ? json_svar(engine::skriv_quorfunn(*r)) : ipc::Svar::feil(r.feil());
  });
  t.legg_til("quor_stop", ipc::Modus::Blokkerende, [](ipc::Argumenter&) {
    engine::quor_avslutt();
    return ipc::Svar::med();
  });
}

}  // namespace vuzuv::kommandoer

#include "lib/kommandoer.hpp"
#include "nokkelpakke/nokkelpakke.hpp"
#include "pseudonym/nokkellager.hpp"
#include "virksomhet/innmelding.hpp"
#include "virksomhet/organisasjon.hpp"
#include "virksomhet/retningslinjer.hpp"

namespace vuzuv::kommandoer {

using ipc::Argumenter;
using ipc::Json;
using ipc::Modus;
using ipc::Svar;

namespace {

// A record's writer gives the answer's bytes.
template <class T, class S>
Svar svar_post(const Resultat<T>& r, S skriv) {
  if (!r) return Svar::feil(r.feil());
  return Svar::med(poster::som_verdi(skriv(*r)));
}

// Each command works in the pseudonym folder; failing to find it is the answer.
template <class F>
Svar i_mappen(F&& f) {
  auto m = pseudonym::pseudonym_mappe();
  if (!m) return Svar::feil(m.feil());
  return f(*m);
}

// Passphrases and codes are wiped once the command is done with them.
struct Torkes {
  std::string tekst;
  ~Torkes() { krypto::tork(tekst); }
};

}  // namespace

void registrer_virksomhet(ipc::Kommandotabell& t) {
  namespace v = virksomhet;
  namespace np = nokkelpakke;
  using std::filesystem::path;

  t.legg_til("retningslinjer_les", Modus::Synkron, [](Argumenter&) {
    const auto& r = v::retningslinjer_hent();
    if (r.feil) return Svar::feil(*r.feil);
    return Svar::med(Json::parse(poster::retningslinjer_skriv_json(r.linjer)));
  });

  // Organisation and enrolment.
  t.legg_til("nokkel_status", Modus::Synkron, [](Argumenter&) {
    return i_mappen([](const path& m) { return svar_post(v::nokkel_status(m), poster::nokkelstatus_skriv_json); });
  });
  t.legg_til("virksomhet_opprett", Modus::Async, [](Argumenter& a) {
    const std::string navn = a.tekst("navn");
    Torkes passfrase{a.tekst("passfrase")};
    return i_mappen([&](const path& m) {
      return svar_post(v::virksomhet_opprett(m, navn, passfrase.tekst), poster::nokkelstatus_skriv_json);
    });
  });
  t.legg_til("innmelding_foresporsel", Modus::Synkron, [](Argumenter& a) {
    const std::string navn = a.tekst("navn");
    return i_mappen([&](const path& m) {
      return svar_post(v::innmelding_foresporsel(m, navn), poster::foresporselsvar_skriv_json);
    });
  });
  t.legg_til("innmelding_les", Modus::Synkron, [](Argumenter& a) {
    return svar_post(v::innmelding_les(a.tekst("tekst")), poster::foresporselsinfo_skriv_json);
  });
  t.legg_til("innmelding_godkjenn", Modus::Async, [](Argumenter& a) {
    const std::string tekst = a.tekst("tekst");
    Torkes passfrase{a.tekst("passfrase")};
    Torkes kontrollkode{a.tekst("kontrollkode")};
    return i_mappen([&](const path& m) {
      auto r = v::innmelding_godkjenn(m, tekst, passfrase.tekst, kontrollkode.tekst);
      return r ? Svar::med(*r) : Svar::feil(r.feil());
    });
  });
  t.legg_til("innmelding_ta_i_bruk", Modus::Synkron, [](Argumenter& a) {
    const std::string tekst = a.tekst("tekst");
    return i_mappen([&](const path& m) {
      return svar_post(v::innmelding_ta_i_bruk(m, tekst), poster::nokkelstatus_skriv_json);
    });
  });

  // Key packages.
  t.legg_til("nokkelpakke_les", Modus::Synkron, [](Argumenter& a) {
    return svar_post(np::nokkelpakke_les(a.tekst("tekst")), poster::pakkeinfo_skriv_json);
  });
  t.legg_til("nokkelpakke_lagre_fil", Modus::Synkron, [](Argumenter& a) {
    const std::string sti = a.tekst("sti");
    const std::string pakke = a.tekst("pakke");
    return ipc::svar(np::nokkelpakke_lagre_fil(sti, pakke));
  });
  t.legg_til("nokkelpakke_lag", Modus::Async, [](Argumenter& a) {
    Torkes passfrase{a.tekst("passfrase")};
    return i_mappen([&](const path& m) {
      return svar_post(np::nokkelpakke_lag(m, passfrase.tekst), poster::nokkelpakkesvar_skriv_json);
    });
  });
  t.legg_til("nokkelpakke_ventende", Modus::Async, [](Argumenter&) {
    auto m = pseudonym::pseudonym_mappe();
    return Svar::med(poster::som_verdi(poster::ventende_skriv_json(m ? np::nokkelpakke_ventende(*m) : std::nullopt)));
  });
  t.legg_til("nokkelpakke_ta_i_bruk", Modus::Async, [](Argumenter& a) {
    Torkes kode{a.tekst("kode")};
    auto pakke = a.valgfri_tekst("pakke");
    const auto som = a.valgfri_variant<poster::Som>("som");
    return i_mappen([&](const path& m) {
      return svar_post(np::nokkelpakke_ta_i_bruk(m, kode.tekst, pakke, som), poster::nokkelstatus_skriv_json);
    });
  });
}

}  // namespace vuzuv::kommandoer

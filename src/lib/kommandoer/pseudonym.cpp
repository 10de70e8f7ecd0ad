#include <cstdio>

#include "kodenokkel/kodenokkel.hpp"
#include "grunn/base64.hpp"
#include "lib/kommandoer.hpp"
#include "grunn/poster/json.hpp"
#include "pseudonym/hvelvnokkel.hpp"
#include "pseudonym/nokkelfiler.hpp"
#include "pseudonym/nokkellager.hpp"
#include "pseudonym/nummerbok.hpp"
#include "pseudonym/samarbeid.hpp"

namespace vuzuv::kommandoer {

using ipc::Argumenter;
using ipc::Json;
using ipc::Modus;
using ipc::Svar;

namespace {

template <class T>
Svar svar_med(Resultat<T> r) {
  if (!r) return Svar::feil(r.feil());
  return Svar::med(Json(std::move(*r)));
}

// A list whose items may be missing: null in their place.
Svar svar_med(Resultat<std::vector<std::optional<std::string>>> r) {
  if (!r) return Svar::feil(r.feil());
  Json ut = Json::array();
  for (auto& x : *r) ut.push_back(x ? Json(std::move(*x)) : Json(nullptr));
  return Svar::med(std::move(ut));
}

Svar svar_json(Resultat<std::string> r) {
  if (!r) return Svar::feil(r.feil());
  return Svar::med(poster::som_verdi(*r));
}

Json samarbeid_json(const std::vector<pseudonym::Samarbeidsnokkel>& liste) {
  Json ut = Json::array();
  for (const auto& s : liste) ut.push_back(poster::som_verdi(poster::samarbeidsnokkel_skriv_json(s)));
  return ut;
}

// Every key command first finds the pseudonym folder; its failure is the answer.
template <class F>
Svar i_mappen(F&& f) {
  auto m = pseudonym::pseudonym_mappe();
  if (!m) return Svar::feil(m.feil());
  return f(*m);
}

}  // namespace

void registrer_pseudonym(ipc::Kommandotabell& t) {
  using kodenokkel::Mappe;

  // The key store.
  t.legg_til("pseudonym_finnes", Modus::Synkron,
             [](Argumenter&) { return i_mappen([](const Mappe& m) { return Svar::med(pseudonym::pseudonym_finnes(m)); }); });
  t.legg_til("pseudonym_installer", Modus::Synkron, [](Argumenter& a) {
    std::string nokkel = a.tekst("nokkel");
    // The argument is checked before the folder is looked for.
    if (auto b = base64::les(nokkel); !b) {
      return Svar::feil("Ugyldig nøkkel.");
    } else {
      krypto::tork(*b);
    }
    Svar s = i_mappen([&](const Mappe& m) {
      auto r = pseudonym::pseudonym_installer(m, nokkel);
      if (!r) return Svar::feil(r.feil());
      return Svar::med(*r ? Json(**r) : Json(nullptr));
    });
    krypto::tork(nokkel);
    return s;
  });
  t.legg_til("pseudonym_ord", Modus::Async, [](Argumenter& a) {
    auto passfrase = a.valgfri_tekst("ansvarligPassfrase");
    return i_mappen([&](const Mappe& m) {
      auto r = pseudonym::pseudonym_ord(m, passfrase);
      if (!r) return Svar::feil(r.feil());
      Svar s = Svar::med(*r);
      krypto::tork(*r);
      return s;
    });
  });

  // Key files.
  t.legg_til("pseudonym_nokkelfil_hode", Modus::Synkron, [](Argumenter& a) {
    auto h = pseudonym::pseudonym_nokkelfil_hode(a.tekst("sti"));
    if (!h) return Svar::feil(h.feil());
    return Svar::med(poster::som_verdi(poster::nokkelfilinfo_skriv_json({h->nokkelId, h->laget})));
  });
  t.legg_til("pseudonym_importer_fil", Modus::Async, [](Argumenter& a) {
    const std::string sti = a.tekst("sti");
    std::string passfrase = a.tekst("passfrase");
    Svar s = i_mappen([&](const Mappe& m) {
      auto r = pseudonym::pseudonym_importer_fil(m, sti, passfrase);
      if (!r) return Svar::feil(r.feil());
      return Svar::med(poster::som_verdi(poster::importsvar_skriv_json(*r)));
    });
    krypto::tork(passfrase);
    return s;
  });
  t.legg_til("pseudonym_eksporter", Modus::Blokkerende, [](Argumenter& a) {
    std::string passfrase = a.tekst("passfrase");
    const std::string nokkelId = a.tekst("nokkelId");
    const std::string laget = a.tekst("laget");
    const std::string sti = a.tekst("sti");
    auto ansvarlig = a.valgfri_tekst("ansvarligPassfrase");
    Svar s = i_mappen([&](const Mappe& m) {
      return svar_med(pseudonym::pseudonymnokkel_eksporter(m, passfrase, nokkelId, laget, sti, ansvarlig));
    });
    krypto::tork(passfrase);
    if (ansvarlig) krypto::tork(*ansvarlig);
    return s;
  });

  // Collaboration keys.
  t.legg_til("samarbeid_liste", Modus::Async, [](Argumenter&) {
    return i_mappen([](const Mappe& m) { return Svar::med(samarbeid_json(pseudonym::nokkelring_liste(m))); });
  });
  t.legg_til("samarbeid_fjern", Modus::Async, [](Argumenter& a) {
    const std::string id = a.tekst("id");
    return i_mappen([&](const Mappe& m) {
      auto r = pseudonym::samarbeid_fjern(m, id);
      if (!r) return Svar::feil(r.feil());
      return Svar::med(samarbeid_json(*r));
    });
  });
  // Sealing never prompts here, so the key ring never has to ask first.
  t.legg_til("nokkelring_ma_sporre", Modus::Async, [](Argumenter&) { return Svar::med(false); });

  // Codes, sealed texts and excerpts.
  t.legg_til("kodenokkel_id", Modus::Async,
             [](Argumenter&) { return i_mappen([](const Mappe& m) { return svar_med(kodenokkel::kodenokkel_id(m)); }); });
  t.legg_til("kodenokkel_alle_id", Modus::Async, [](Argumenter&) {
    return i_mappen([](const Mappe& m) { return svar_med(kodenokkel::kodenokkel_alle_id(m)); });
  });
  t.legg_til("kodenokkel_tidligere_id", Modus::Async, [](Argumenter&) {
    return i_mappen([](const Mappe& m) { return svar_med(kodenokkel::kodenokkel_tidligere_id(m)); });
  });
  t.legg_til("kodenokkel_nummerbok", Modus::Async, [](Argumenter&) {
    return i_mappen([](const Mappe& m) { return svar_json(kodenokkel::kodenokkel_nummerbok(m)); });
  });
  // The number book file; large texts, so off the task workers.
  t.legg_til("nummerbok_les", Modus::Blokkerende, [](Argumenter&) {
    return i_mappen([](const Mappe& m) { return ipc::svar(pseudonym::nummerbok_les(m)); });
  });
  t.legg_til("nummerbok_skriv", Modus::Blokkerende, [](Argumenter& a) {
    const std::string json = a.tekst("json");
    return i_mappen([&](const Mappe& m) { return ipc::svar(pseudonym::nummerbok_skriv(m, json)); });
  });
  t.legg_til("kodenokkel_koder", Modus::Async, [](Argumenter& a) {
    auto s = a.postliste("sporsmal", kodenokkel::kodesporsmalform());
    return i_mappen([&](const Mappe& m) { return svar_med(kodenokkel::kodenokkel_koder(m, s)); });
  });
  t.legg_til("kodenokkel_krypter", Modus::Async, [](Argumenter& a) {
    auto s = a.postliste("sporsmal", kodenokkel::krypteringssporsmalform());
    return i_mappen([&](const Mappe& m) { return svar_med(kodenokkel::kodenokkel_krypter(m, s)); });
  });
  t.legg_til("kodenokkel_dekrypter", Modus::Async, [](Argumenter& a) {
    auto s = a.postliste("sporsmal", kodenokkel::dekrypteringssporsmalform());
    return i_mappen([&](const Mappe& m) { return svar_med(kodenokkel::kodenokkel_dekrypter(m, s)); });
  });
  t.legg_til("kodenokkel_lukk", Modus::Async, [](Argumenter& a) {
    auto data = a.tekstliste("data");
    Svar s = i_mappen([&](const Mappe& m) { return svar_med(kodenokkel::kodenokkel_lukk(m, data)); });
    for (auto& d : data) krypto::tork(d);
    return s;
  });
  t.legg_til("kodenokkel_apne", Modus::Async, [](Argumenter& a) {
    auto data = a.tekstliste("data");
    return i_mappen([&](const Mappe& m) { return svar_med(kodenokkel::kodenokkel_apne(m, data)); });
  });

  // The front end's sealed books and the vault key.
  t.legg_til("ror_mappe", Modus::Synkron, [](Argumenter&) {
    auto m = pseudonym::ror_mappe();
    if (!m) return Svar::feil(m.feil());
    return Svar::med(m->string());
  });
  t.legg_til("list_ror", Modus::Synkron, [](Argumenter&) { return svar_med(pseudonym::list_ror()); });
  t.legg_til("ror_nokkel", Modus::Synkron, [](Argumenter&) {
    auto k = pseudonym::ror_nokkel();
    if (!k) return Svar::feil(k.feil());
    std::string b64 = base64::skriv(*k);
    Svar s = Svar::med(b64);
    krypto::tork(b64);
    return s;
  });
}

}  // namespace vuzuv::kommandoer

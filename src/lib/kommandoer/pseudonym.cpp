/*
 * Exposes the pseudonym keys, key files, collaboration keys, codes and sealed texts as commands.
 * Most wrappers pass a lambda to i_pseudonymmappen, which supplies the key folder, and call one
 * pseudonym or kodenokkel function with it. Secrets come in and go out wrapped in Hemmelig, and
 * plain copies made on the way are wiped with krypto::tork. Records are written by the poster
 * functions and handed on as JSON values.
 */
#include <cstdio>

#include "grunn/base64.hpp"
#include "grunn/poster/json.hpp"
#include "kodenokkel/kodenokkel.hpp"
#include "lib/kommandoer.hpp"
#include "pseudonym/hvelvnokkel.hpp"
#include "pseudonym/nokkelfiler.hpp"
#include "pseudonym/nokkellager.hpp"
#include "pseudonym/nummerbok.hpp"
#include "pseudonym/samarbeid.hpp"

namespace vuzuv::kommandoer {

using ipc::Hemmelig;
using ipc::Json;
using kodenokkel::Mappe;

namespace {

// A command over the pseudonym folder alone.
template <auto F>
auto i_mappen() {
  // For functions whose one argument is the folder; as a template value F becomes a function
  // without arguments, which kall can take without names.
  return i_pseudonymmappen(F);
}

// The lambda states its return type, so the answer reaches i_pseudonymmappen as a Resultat.
Resultat<bool> finnes() {
  return i_pseudonymmappen([](const Mappe& m) -> Resultat<bool> { return pseudonym::pseudonym_finnes(m); });
}

Resultat<std::optional<std::string>> installer(const Hemmelig<>& nokkel) {
  // The argument is checked before the folder is looked for.
  auto b = base64::les(nokkel.verdi);
  // Text that is not base64 gets this message even when there is no folder to install into.
  if (!b) return Feil{"Ugyldig nøkkel."};
  // The decoding only tests the argument. The decoded key is wiped at once, and the text form is
  // what gets passed on.
  krypto::tork(*b);
  return i_pseudonymmappen([&](const Mappe& m) { return pseudonym::pseudonym_installer(m, nokkel.verdi); });
}

Resultat<Hemmelig<>> ord(const Hemmelig<std::optional<std::string>>& ansvarlig) {
  return i_pseudonymmappen([&](const Mappe& m) -> Resultat<Hemmelig<>> {
    // The responsible person's passphrase is optional, and its absence is passed on as it is.
    auto r = pseudonym::pseudonym_ord(m, ansvarlig.verdi);
    if (!r) return r.som_feil();
    Hemmelig<> ord(*r);
    // Wiped after the secret wrapper has been made from it. The other way round the answer would
    // carry the wiped text.
    krypto::tork(*r);
    return ord;
  });
}

// Needs neither the folder nor a passphrase: the answer holds just the key id and the "laget"
// value from the file's header.
Resultat<Json> nokkelfil_hode(const std::string& sti) {
  return som_post(pseudonym::pseudonym_nokkelfil_hode(sti), [](const poster::Filhode& h) {
    return poster::nokkelfilinfo_skriv_json({h.nokkelId, h.laget});
  });
}

Resultat<Json> importer_fil(const std::string& sti, const Hemmelig<>& passfrase) {
  // som_post writes a successful result with the given writer and keeps an error as an error.
  return i_pseudonymmappen([&](const Mappe& m) {
    return som_post(pseudonym::pseudonym_importer_fil(m, sti, passfrase.verdi), poster::importsvar_skriv_json);
  });
}

Resultat<std::string> eksporter(const Hemmelig<>& passfrase, const std::string& nokkelId, const std::string& laget,
                                const std::string& sti, const Hemmelig<std::optional<std::string>>& ansvarlig) {
  // The lambda captures by reference, which holds because it is used before eksporter returns.
  // Both passphrases are unwrapped only in the call itself.
  return i_pseudonymmappen([&](const Mappe& m) {
    return pseudonym::pseudonymnokkel_eksporter(m, passfrase.verdi, nokkelId, laget, sti, ansvarlig.verdi);
  });
}

// Shared by the list and remove commands, so the page reads one format from both. Each key is
// written by its poster writer and then made a JSON value, so the array holds records and not
// quoted text; an empty list gives [].
Json samarbeid_json(const std::vector<pseudonym::Samarbeidsnokkel>& liste) {
  Json ut = Json::array();
  for (const auto& s : liste) ut.push_back(poster::som_verdi(poster::samarbeidsnokkel_skriv_json(s)));
  return ut;
}

Resultat<Json> samarbeid_liste() {
  return i_pseudonymmappen(
      [](const Mappe& m) -> Resultat<Json> { return samarbeid_json(pseudonym::nokkelring_liste(m)); });
}

Resultat<Json> samarbeid_fjern(const std::string& id) {
  // Answers with the list that the removal returns, so the page needs no second call to refresh
  // its view.
  return i_pseudonymmappen([&](const Mappe& m) -> Resultat<Json> {
    auto r = pseudonym::samarbeid_fjern(m, id);
    if (!r) return r.som_feil();
    return samarbeid_json(*r);
  });
}

// Sealing never prompts here, so the key ring never has to ask first.
bool ma_sporre() { return false; }

Resultat<Json> nummerbok_json() {
  return i_pseudonymmappen([](const Mappe& m) -> Resultat<Json> {
    // The book arrives as written JSON; som_verdi makes it a value, so the page does not get it as
    // a quoted string.
    auto r = kodenokkel::kodenokkel_nummerbok(m);
    if (!r) return r.som_feil();
    return poster::som_verdi(*r);
  });
}

// The JSON text is passed on unparsed; checking it is left to pseudonym::nummerbok_skriv.
Resultat<Ferdig> nummerbok_skriv(const std::string& json) {
  return i_pseudonymmappen([&](const Mappe& m) { return pseudonym::nummerbok_skriv(m, json); });
}

Resultat<std::vector<std::string>> koder(const ipc::Postliste<kodenokkel::kodesporsmalform>& s) {
  return i_pseudonymmappen([&](const Mappe& m) { return kodenokkel::kodenokkel_koder(m, s.verdi); });
}

Resultat<std::vector<std::string>> krypter(const ipc::Postliste<kodenokkel::krypteringssporsmalform>& s) {
  return i_pseudonymmappen([&](const Mappe& m) { return kodenokkel::kodenokkel_krypter(m, s.verdi); });
}

// Each entry of the answer is optional, so one text without an answer can be told apart from a
// failure of the whole call.
Resultat<std::vector<std::optional<std::string>>> dekrypter(
    const ipc::Postliste<kodenokkel::dekrypteringssporsmalform>& s) {
  return i_pseudonymmappen([&](const Mappe& m) { return kodenokkel::kodenokkel_dekrypter(m, s.verdi); });
}

// The texts to seal are secret and come wrapped; the sealed texts go back as ordinary strings.
Resultat<std::vector<std::string>> lukk(const Hemmelig<std::vector<std::string>>& data) {
  return i_pseudonymmappen([&](const Mappe& m) { return kodenokkel::kodenokkel_lukk(m, data.verdi); });
}

// The reverse of lukk: sealed texts come in as ordinary strings, and the optional entries let a
// single text go unanswered.
Resultat<std::vector<std::optional<std::string>>> apne(const std::vector<std::string>& data) {
  return i_pseudonymmappen([&](const Mappe& m) { return kodenokkel::kodenokkel_apne(m, data); });
}

// Asks for the folder directly instead of through i_pseudonymmappen, and gives the page its path
// as a string.
Resultat<std::string> ror_mappe() {
  auto m = pseudonym::ror_mappe();
  if (!m) return m.som_feil();
  return m->string();
}

Resultat<Hemmelig<>> ror_nokkel() {
  auto k = pseudonym::ror_nokkel();
  if (!k) return k.som_feil();
  // Raw key bytes cannot travel as JSON text, so they go as base64, and the wrapper marks the
  // result as secret.
  return Hemmelig<>(base64::skriv(*k));
}

}  // namespace

// The names given to kall must follow the parameter order of the wrappers above. i_mappen<...>
// entries have no names because the folder is their only argument.
void registrer_pseudonym(ipc::Kommandotabell& t) {
  using ipc::kall;
  using ipc::Modus;

  // The key store.
  t.legg_til("pseudonym_finnes", Modus::Synkron, kall(finnes));
  t.legg_til("pseudonym_installer", Modus::Synkron, kall(installer, "nokkel"));
  t.legg_til("pseudonym_ord", Modus::Async, kall(ord, "ansvarligPassfrase"));

  // Key files.
  t.legg_til("pseudonym_nokkelfil_hode", Modus::Synkron, kall(nokkelfil_hode, "sti"));
  t.legg_til("pseudonym_importer_fil", Modus::Async, kall(importer_fil, "sti", "passfrase"));
  t.legg_til("pseudonym_eksporter", Modus::Blokkerende,
             kall(eksporter, "passfrase", "nokkelId", "laget", "sti", "ansvarligPassfrase"));

  // Collaboration keys.
  t.legg_til("samarbeid_liste", Modus::Async, kall(samarbeid_liste));
  t.legg_til("samarbeid_fjern", Modus::Async, kall(samarbeid_fjern, "id"));
  t.legg_til("nokkelring_ma_sporre", Modus::Async, kall(ma_sporre));

  // Codes, sealed texts and excerpts.
  t.legg_til("kodenokkel_id", Modus::Async, kall(i_mappen<kodenokkel::kodenokkel_id>));
  t.legg_til("kodenokkel_alle_id", Modus::Async, kall(i_mappen<kodenokkel::kodenokkel_alle_id>));
  t.legg_til("kodenokkel_tidligere_id", Modus::Async, kall(i_mappen<kodenokkel::kodenokkel_tidligere_id>));
  t.legg_til("kodenokkel_nummerbok", Modus::Async, kall(nummerbok_json));
  // The number book file; large texts, so off the task workers.
  t.legg_til("nummerbok_les", Modus::Blokkerende, kall(i_mappen<pseudonym::nummerbok_les>));
  t.legg_til("nummerbok_skriv", Modus::Blokkerende, kall(nummerbok_skriv, "json"));
  t.legg_til("kodenokkel_koder", Modus::Async, kall(koder, "sporsmal"));
  t.legg_til("kodenokkel_krypter", Modus::Async, kall(krypter, "sporsmal"));
  t.legg_til("kodenokkel_dekrypter", Modus::Async, kall(dekrypter, "sporsmal"));
  t.legg_til("kodenokkel_lukk", Modus::Async, kall(lukk, "data"));
  t.legg_til("kodenokkel_apne", Modus::Async, kall(apne, "data"));

  // The front end's sealed books and the vault key.
  t.legg_til("ror_mappe", Modus::Synkron, kall(ror_mappe));
  t.legg_til("list_ror", Modus::Synkron, kall(pseudonym::list_ror));
  t.legg_til("ror_nokkel", Modus::Synkron, kall(ror_nokkel));
}

}  // namespace vuzuv::kommandoer

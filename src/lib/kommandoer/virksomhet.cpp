/*
 * Exposes the organisation's policy, enrolment and key packages as commands. Functions that work
 * on keys get the pseudonym folder from i_pseudonymmappen; those that just read a text or save a
 * file do without it. som_post and the poster writers turn results into JSON, and several commands
 * answer with the same key status record, so the page can update its view from whichever it
 * called.
 */
#include "lib/kommandoer.hpp"
#include "nokkelpakke/nokkelpakke.hpp"
#include "pseudonym/nokkellager.hpp"
#include "virksomhet/innmelding.hpp"
#include "virksomhet/organisasjon.hpp"
#include "virksomhet/retningslinjer.hpp"

namespace vuzuv::kommandoer {

using ipc::Hemmelig;
using ipc::Json;
using std::filesystem::path;
namespace v = virksomhet;
namespace np = nokkelpakke;

namespace {

Resultat<Json> retningslinjer_les() {
  // The policy is held by reference and belongs to the virksomhet code. A policy that could not be
  // read becomes the command's error.
  const auto& r = v::retningslinjer_hent();
  if (r.feil) return Feil{*r.feil};
  // The writer gives text, which is parsed again so the page gets a JSON value and not a quoted
  // string.
  return Json::parse(poster::retningslinjer_skriv_json(r.linjer));
}

// Organisation and enrolment.
Resultat<Json> nokkel_status() {
  return i_pseudonymmappen(
      [](const path& m) { return som_post(v::nokkel_status(m), poster::nokkelstatus_skriv_json); });
}

// The passphrase stays in its wrapper until the call that uses it. The answer is the key status,
// in the same form as nokkel_status gives.
Resultat<Json> virksomhet_opprett(const std::string& navn, const Hemmelig<>& passfrase) {
  return i_pseudonymmappen([&](const path& m) {
    return som_post(v::virksomhet_opprett(m, navn, passfrase.verdi), poster::nokkelstatus_skriv_json);
  });
}

// Captures navn by reference, which holds because the lambda is used before this function returns.
Resultat<Json> innmelding_foresporsel(const std::string& navn) {
  return i_pseudonymmappen(
      [&](const path& m) { return som_post(v::innmelding_foresporsel(m, navn), poster::foresporselsvar_skriv_json); });
}

// Reads the request from the text alone, so it needs no key folder.
Resultat<Json> innmelding_les(const std::string& tekst) {
  return som_post(v::innmelding_les(tekst), poster::foresporselsinfo_skriv_json);
}

// Answers with a text and not a record, so the result goes back without som_post. Both the
// passphrase and the control code are treated as secrets.
Resultat<std::string> innmelding_godkjenn(const std::string& tekst, const Hemmelig<>& passfrase,
                                          const Hemmelig<>& kontrollkode) {
  return i_pseudonymmappen(
      [&](const path& m) { return v::innmelding_godkjenn(m, tekst, passfrase.verdi, kontrollkode.verdi); });
}

// Takes the text of an answered enrolment and reports the key status that results.
Resultat<Json> innmelding_ta_i_bruk(const std::string& tekst) {
  return i_pseudonymmappen(
      [&](const path& m) { return som_post(v::innmelding_ta_i_bruk(m, tekst), poster::nokkelstatus_skriv_json); });
}

// Key packages.
Resultat<Json> nokkelpakke_les(const std::string& tekst) {
  return som_post(np::nokkelpakke_les(tekst), poster::pakkeinfo_skriv_json);
}

// Writes the package text to the path the page gives; no key and no passphrase is involved.
Resultat<Ferdig> nokkelpakke_lagre_fil(const std::string& sti, const std::string& pakke) {
  return np::nokkelpakke_lagre_fil(sti, pakke);
}

Resultat<Json> nokkelpakke_lag(const Hemmelig<>& passfrase) {
  return i_pseudonymmappen([&](const path& m) {
    return som_post(np::nokkelpakke_lag(m, passfrase.verdi), poster::nokkelpakkesvar_skriv_json);
  });
}

// Without a pseudonym folder nothing is waiting.
Json nokkelpakke_ventende() {
  // Asks for the folder itself, because i_pseudonymmappen would have no way to answer that nothing
  // is waiting. With no folder the writer gets an empty optional.
  auto m = pseudonym::pseudonym_mappe();
  return poster::som_verdi(poster::ventende_skriv_json(m ? np::nokkelpakke_ventende(*m) : std::nullopt));
}

// Only the code is required. The package and the role may be left out, and the absence is passed
// on for nokkelpakke_ta_i_bruk to settle.
Resultat<Json> nokkelpakke_ta_i_bruk(const Hemmelig<>& kode, const std::optional<std::string>& pakke,
                                     const std::optional<poster::Som>& som) {
  return i_pseudonymmappen([&](const path& m) {
    return som_post(np::nokkelpakke_ta_i_bruk(m, kode.verdi, pakke, som), poster::nokkelstatus_skriv_json);
  });
}

}  // namespace

// The names must follow the wrappers' parameter order. The commands here that take a passphrase or
// a code are registered as Async.
void registrer_virksomhet(ipc::Kommandotabell& t) {
  using ipc::kall;
  using ipc::Modus;

  t.legg_til("retningslinjer_les", Modus::Synkron, kall(retningslinjer_les));

  // Organisation and enrolment.
  t.legg_til("nokkel_status", Modus::Synkron, kall(nokkel_status));
  t.legg_til("virksomhet_opprett", Modus::Async, kall(virksomhet_opprett, "navn", "passfrase"));
  t.legg_til("innmelding_foresporsel", Modus::Synkron, kall(innmelding_foresporsel, "navn"));
  t.legg_til("innmelding_les", Modus::Synkron, kall(innmelding_les, "tekst"));
  t.legg_til("innmelding_godkjenn", Modus::Async, kall(innmelding_godkjenn, "tekst", "passfrase", "kontrollkode"));
  t.legg_til("innmelding_ta_i_bruk", Modus::Synkron, kall(innmelding_ta_i_bruk, "tekst"));

  // Key packages.
  t.legg_til("nokkelpakke_les", Modus::Synkron, kall(nokkelpakke_les, "tekst"));
  t.legg_til("nokkelpakke_lagre_fil", Modus::Synkron, kall(nokkelpakke_lagre_fil, "sti", "pakke"));
  t.legg_til("nokkelpakke_lag", Modus::Async, kall(nokkelpakke_lag, "passfrase"));
  t.legg_til("nokkelpakke_ventende", Modus::Async, kall(nokkelpakke_ventende));
  t.legg_til("nokkelpakke_ta_i_bruk", Modus::Async, kall(nokkelpakke_ta_i_bruk, "kode", "pakke", "som"));
}

}  // namespace vuzuv::kommandoer

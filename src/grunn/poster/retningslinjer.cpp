/*
 * Reads the policy file, checks its values and writes the answer for the front end. The text first
 * becomes a record through the 15-key form; retningslinjer_sjekk then applies the rules on values
 * and stops at the first breach. Writing uses a shorter form made from the same list, so the order
 * of that list matters.
 */
#include "grunn/poster/retningslinjer.hpp"

#include <filesystem>

#include "grunn/poster/nokkelkode.hpp"

namespace vuzuv::poster {

namespace {
std::vector<Felt<Retningslinjer>> alle_felt() {
  using R = Retningslinjer;
  // nokkelkode has to stay last: svarform drops whichever field ends this list, so a key added
  // after it would be dropped instead and the key code written out.
  return {felt("versjon", &R::versjon, Krav::paakrevd),
          felt("virksomhet", &R::virksomhet),
          felt("alltidSkjult", &R::alltidSkjult),
          felt("standardGrupper", &R::standardGrupper),
          felt("kodeform", &R::kodeform),
          felt("ansikterAlltid", &R::ansikterAlltid),
          felt("utenSkanning", &R::utenSkanning),
          felt("prosjekter", &R::prosjekter),
          felt("glemEtterDager", &R::glemEtterDager),
          felt("kommandolinje", &R::kommandolinje),
          felt("revisjonslogg", &R::revisjonslogg),
          felt("revisjonsmappe", &R::revisjonsmappe),
          felt("rapportJson", &R::rapportJson),
          felt("nokkelEksport", &R::nokkelEksport),
          felt("nokkelkode", &R::nokkelkode)};
}

// What the front end gets: every key but the last.
const Postform<Retningslinjer>& svarform() {
  static const Postform<Retningslinjer> f = [] {
    Postform<Retningslinjer> s = postform<Retningslinjer>();
    // s is a copy, so the form used for reading keeps all 15 keys.
    s.felt.pop_back();
    return s;
  }();
  return f;
}

std::string trimmet(std::string_view s) {
  const char* mellomrom = " \t\n\r\f\v";
  const auto a = s.find_first_not_of(mellomrom);
  // Text of white space alone has no first character to keep, and substr at npos would throw.
  if (a == std::string_view::npos) return {};
  return std::string(s.substr(a, s.find_last_not_of(mellomrom) - a + 1));
}
}  // namespace

template <>
const Postform<Retningslinjer>& postform<Retningslinjer>() {
  static const Postform<Retningslinjer> f{"Retningslinjer", "struct Retningslinjer with 15 elements", true,
                                          alle_felt()};
  return f;
}

Resultat<Retningslinjer> retningslinjer_fra_json(std::string_view tekst) { return les_json<Retningslinjer>(tekst); }

Resultat<Retningslinjer> retningslinjer_sjekk(std::string_view tekst) {
  auto r = retningslinjer_fra_json(tekst);
  if (!r) return r;
  if (r->versjon != 1)
    return Feil{"«versjon» er " + std::to_string(r->versjon) + ", men denne Vuzuv kjenner bare versjon 1."};
  if (r->kodeform && *r->kodeform != "lapp" && *r->kodeform != "kort" && *r->kodeform != "full" &&
      *r->kodeform != "svart")
    return Feil{"«kodeform» er lapp, kort, full eller svart, ikke «" + *r->kodeform + "»."};
  // Both ends are allowed: 1 and 365 pass, 0 and 366 do not.
  if (r->glemEtterDager < 1 || r->glemEtterDager > 365)
    return Feil{"«glemEtterDager» må være mellom 1 og 365, ikke " + std::to_string(r->glemEtterDager) + "."};
  if (r->revisjonsmappe) {
    if (!std::filesystem::path(*r->revisjonsmappe).is_absolute())
      return Feil{"«revisjonsmappe» må være en hel sti, ikke «" + *r->revisjonsmappe + "»."};
    // A folder needs the log switched on, but the log may be on without a folder.
    if (!r->revisjonslogg) return Feil{"«revisjonsmappe» er satt, men «revisjonslogg» er ikke på."};
  }
  // The code is only tested here; the record keeps it as typed, so abcd-efgh-jkmn passes and stays
  // in lower case.
  if (r->nokkelkode && !nokkelkode_tolk(*r->nokkelkode))
    return Feil{"«nokkelkode» er ikke en nøkkelkode fra Vuzuv (12 tegn, XXXX-XXXX-XXXX)."};
  return r;
}

std::string retningslinjer_skriv_json(const std::optional<Retningslinjer>& r) {
  if (!r) return "null";
  return skriv_json(*r, false, svarform());
}

std::optional<std::size_t> retningslinjer_felt(std::string_view nokkel) {
  return felt_indeks(postform<Retningslinjer>(), nokkel);
}

std::string retningslinjer_satt_av(const Retningslinjer& r) {
  std::string navn = r.virksomhet ? trimmet(*r.virksomhet) : std::string();
  return navn.empty() ? "virksomheten" : navn;
}

}  // namespace vuzuv::poster

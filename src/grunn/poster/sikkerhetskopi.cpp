/*
 * Describes backups, their sealed names and the space answer as JSON forms, and passes the records
 * through les_json and skriv_json. A Skjult is written as JSON of its own, and its sealed Base64
 * travels in the skjult field of Sikkerhetskopi. Both writers of that record share one form, so
 * they differ in layout only.
 */
#include "grunn/poster/sikkerhetskopi.hpp"

namespace vuzuv::poster {

template <>
const Postform<Sikkerhetskopi>& postform<Sikkerhetskopi>() {
  using S = Sikkerhetskopi;
  // navn and kilde are required even for an encrypted backup, whose info.json carries them as
  // empty strings. kryptert may be missing on reading, and skjult is the one key left out on
  // writing when it has no value.
  static const Postform<S> f{"Sikkerhetskopi", "struct Sikkerhetskopi with 8 elements", false,
                             {felt("id", &S::id, Krav::paakrevd), felt("navn", &S::navn, Krav::paakrevd),
                              felt("kilde", &S::kilde, Krav::paakrevd), felt("laget", &S::laget, Krav::paakrevd),
                              felt("filer", &S::filer, Krav::paakrevd), felt("bytes", &S::bytes, Krav::paakrevd),
                              felt("kryptert", &S::kryptert), felt("skjult", &S::skjult, Krav::utelat)}};
  return f;
}

template <>
const Postform<Skjult>& postform<Skjult>() {
  static const Postform<Skjult> f{"Skjult", "struct Skjult with 2 elements", false,
                                  {felt("navn", &Skjult::navn, Krav::paakrevd),
                                   felt("kilde", &Skjult::kilde, Krav::paakrevd)}};
  return f;
}

template <>
const Postform<Plassvar>& postform<Plassvar>() {
  // Without a value ledig is written as null, not left out.
  static const Postform<Plassvar> f{"Plassvar", "struct Plassvar with 2 elements", false,
                                    {felt("bytes", &Plassvar::bytes, Krav::paakrevd), felt("ledig", &Plassvar::ledig)}};
  return f;
}

Resultat<Sikkerhetskopi> sikkerhetskopi_fra_json(std::string_view tekst) { return les_json<Sikkerhetskopi>(tekst); }
std::optional<std::size_t> sikkerhetskopi_felt(std::string_view nokkel) {
  return felt_indeks(postform<Sikkerhetskopi>(), nokkel);
}
std::string sikkerhetskopi_info_json(const Sikkerhetskopi& s) { return skriv_json(s, true); }
std::string sikkerhetskopi_skriv_json(const Sikkerhetskopi& s) { return skriv_json(s); }

Resultat<Skjult> skjult_fra_json(std::string_view tekst) { return les_json<Skjult>(tekst); }
std::string skjult_skriv_json(const Skjult& s) { return skriv_json(s); }

std::string plass_svar_skriv_json(const Plassvar& p) { return skriv_json(p); }

}  // namespace vuzuv::poster

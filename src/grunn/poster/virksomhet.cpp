/*
 * Holds the JSON forms for enrolment, key packages and the key status sent to the front end, with
 * thin readers and writers on top. Records that are read mark their keys as required and carry a
 * text naming the struct and its size; the answer records leave both out. One form serves both
 * directions, except for Innmeldingsinnhold, which is written through a form of its own.
 * Nokkelstatus nests other records: a waiting Ventende and a list of Samarbeidsnokkel, whose form
 * lives in svar.cpp.
 */
#include "grunn/poster/virksomhet.hpp"

#include <array>

namespace vuzuv::poster {

namespace {
// varianter hands out bare names, so position is the link to Som: medlem is 0 and samarbeid 1. A
// new enumerator needs its name at the same place.
constexpr std::array<std::string_view, 2> SOM{"medlem", "samarbeid"};

// The contents are written with the key first; either order reads.
const Postform<Innmeldingsinnhold>& innhold_skriveform() {
  // Only innmeldingsinnhold_skriv_json uses this form; reading goes through the postform below. A
  // field added to one must be added to the other, or it will be read but not written, or the
  // reverse.
  static const Postform<Innmeldingsinnhold> f{"Innhold", "struct Innhold with 2 elements", false,
                                              {felt("rot", &Innmeldingsinnhold::rot, Krav::paakrevd),
                                               felt("virksomhet", &Innmeldingsinnhold::virksomhet, Krav::paakrevd)}};
  return f;
}
}  // namespace

template <>
std::span<const std::string_view> varianter<Som>() {
  return SOM;
}

template <>
const Postform<Foresporsel>& postform<Foresporsel>() {
  // The count in the text is typed by hand and must follow the list, here 4 keys. The record is
  // named with ø, unlike the C++ type.
  static const Postform<Foresporsel> f{"Forespørsel", "struct Forespørsel with 4 elements", false,
                                       {felt("v", &Foresporsel::v, Krav::paakrevd),
                                        felt("navn", &Foresporsel::navn, Krav::paakrevd),
                                        felt("maskin", &Foresporsel::maskin, Krav::paakrevd),
                                        felt("pub", &Foresporsel::pub, Krav::paakrevd)}};
  return f;
}

template <>
const Postform<Innmelding>& postform<Innmelding>() {
  static const Postform<Innmelding> f{"Innmelding", "struct Innmelding with 6 elements", false,
                                      {felt("v", &Innmelding::v, Krav::paakrevd),
                                       felt("virksomhet", &Innmelding::virksomhet, Krav::paakrevd),
                                       felt("til", &Innmelding::til, Krav::paakrevd),
                                       felt("epk", &Innmelding::epk, Krav::paakrevd),
                                       felt("nonce", &Innmelding::nonce, Krav::paakrevd),
                                       felt("ct", &Innmelding::ct, Krav::paakrevd)}};
  return f;
}

template <>
const Postform<Innmeldingsinnhold>& postform<Innmeldingsinnhold>() {
  static const Postform<Innmeldingsinnhold> f{"Innhold", "struct Innhold with 2 elements", false,
                                              {felt("virksomhet", &Innmeldingsinnhold::virksomhet, Krav::paakrevd),
                                               felt("rot", &Innmeldingsinnhold::rot, Krav::paakrevd)}};
  return f;
}

template <>
const Postform<Hode>& postform<Hode>() {
  // true makes this form refuse unknown keys, unlike the other records read here. kdf is a record
  // in itself, with the form declared in nokkelfil.hpp.
  static const Postform<Hode> f{"Hode", "struct Hode with 5 elements", true,
                                {felt("v", &Hode::v, Krav::paakrevd), felt("virksomhet", &Hode::virksomhet, Krav::paakrevd),
                                 felt("nokkelId", &Hode::nokkelId, Krav::paakrevd), felt("kdf", &Hode::kdf, Krav::paakrevd),
                                 felt("nonce", &Hode::nonce, Krav::paakrevd)}};
  return f;
}

template <>
const Postform<Foresporselsvar>& postform<Foresporselsvar>() {
  static const Postform<Foresporselsvar> f{"Foresporselsvar", "", false,
                                           {felt("tekst", &Foresporselsvar::tekst),
                                            felt("kontrollkode", &Foresporselsvar::kontrollkode)}};
  return f;
}

template <>
const Postform<Foresporselsinfo>& postform<Foresporselsinfo>() {
  static const Postform<Foresporselsinfo> f{
      "Foresporselsinfo", "", false, {felt("navn", &Foresporselsinfo::navn), felt("maskin", &Foresporselsinfo::maskin)}};
  return f;
}

template <>
const Postform<Pakkeinfo>& postform<Pakkeinfo>() {
  static const Postform<Pakkeinfo> f{
      "Pakkeinfo", "", false, {felt("virksomhet", &Pakkeinfo::virksomhet), felt("nokkelId", &Pakkeinfo::nokkelId)}};
  return f;
}

template <>
const Postform<Nokkelpakkesvar>& postform<Nokkelpakkesvar>() {
  static const Postform<Nokkelpakkesvar> f{
      "Nokkelpakkesvar", "", false, {felt("pakke", &Nokkelpakkesvar::pakke), felt("kode", &Nokkelpakkesvar::kode)}};
  return f;
}

template <>
const Postform<Ventende>& postform<Ventende>() {
  static const Postform<Ventende> f{"Ventende", "", false,
                                    {felt("virksomhet", &Ventende::virksomhet), felt("fra", &Ventende::fra),
                                     felt("samarbeid", &Ventende::samarbeid)}};
  return f;
}

template <>
const Postform<Nokkelstatus>& postform<Nokkelstatus>() {
  static const Postform<Nokkelstatus> f{
      "Nokkelstatus", "", false,
      {felt("rolle", &Nokkelstatus::rolle), felt("virksomhet", &Nokkelstatus::virksomhet),
       felt("eksport", &Nokkelstatus::eksport), felt("venter", &Nokkelstatus::venter),
       felt("pakke", &Nokkelstatus::pakke),
       Felt<Nokkelstatus>{"samarbeid", Krav::standard, {},
                          [](Skriver& s, const Nokkelstatus& n) {
                            // A vector of records is written by hand here: the items go into the
                            // Skriver already in use, since liste_skriv_json would start one of
                            // its own and return a separate string. No items give [], not null.
                            // The slots around this function stay empty, so the field can be
                            // written but has no step for reading.
                            s.liste_start();
                            for (const auto& x : n.samarbeid) skriv_post(s, postform<Samarbeidsnokkel>(), x);
                            s.liste_slutt();
                          },
                          {}}}};
  return f;
}

Resultat<Foresporsel> foresporsel_fra_json(std::string_view tekst) { return les_json<Foresporsel>(tekst); }
Resultat<Innmelding> innmelding_fra_json(std::string_view tekst) { return les_json<Innmelding>(tekst); }
Resultat<Innmeldingsinnhold> innmeldingsinnhold_fra_json(std::string_view tekst) {
  return les_json<Innmeldingsinnhold>(tekst);
}
Resultat<Hode> pakkehode_fra_json(std::string_view tekst) { return les_json<Hode>(tekst); }
std::optional<std::size_t> pakkehode_felt(std::string_view nokkel) { return felt_indeks(postform<Hode>(), nokkel); }

Resultat<std::optional<Som>> som_les_json(const Json& verdi) {
  // Null has to be taken out first, as it is no name in SOM. It gives a success holding nothing,
  // so a caller tests twice: first for an error, then for a value.
  if (verdi.is_null()) return std::optional<Som>{};
  auto s = les_variant_verdi<Som>(verdi);
  if (!s) return Feil{s.feil()};
  return std::optional<Som>{*s};
}

std::string foresporsel_skriv_json(const Foresporsel& f) { return skriv_json(f); }
std::string innmelding_skriv_json(const Innmelding& i) { return skriv_json(i); }
std::string innmeldingsinnhold_skriv_json(const Innmeldingsinnhold& i) {
  // false asks for compact text; the form must be passed, or the default one would put virksomhet
  // first.
  return skriv_json(i, false, innhold_skriveform());
}
std::string pakkehode_skriv_json(const Hode& h) { return skriv_json(h); }
std::string foresporselsvar_skriv_json(const Foresporselsvar& f) { return skriv_json(f); }
std::string foresporselsinfo_skriv_json(const Foresporselsinfo& f) { return skriv_json(f); }
std::string pakkeinfo_skriv_json(const Pakkeinfo& p) { return skriv_json(p); }
std::string nokkelpakkesvar_skriv_json(const Nokkelpakkesvar& n) { return skriv_json(n); }
// An absent package is the bare word null, so the answer is valid JSON either way.
std::string ventende_skriv_json(const std::optional<Ventende>& v) { return v ? skriv_json(*v) : "null"; }
std::string nokkelstatus_skriv_json(const Nokkelstatus& n) { return skriv_json(n); }

}  // namespace vuzuv::poster

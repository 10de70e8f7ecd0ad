/*
 * Reads and writes the JSON records around a key file, and makes the key derivation settings with
 * a fresh salt. Field tables drive all record forms, and nested records are read through their own
 * default table. Text input yields errors with line and column, while already parsed values go
 * through the same reader and yield errors without them. The one record with two tables is `Meta`:
 * its role may be missing in text but must be present in a parsed value.
 */
#include "grunn/poster/nokkelfil.hpp"

#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace vuzuv::poster {

namespace {
// Indexed by the numeric value of `Rolle`, both when reading and writing, so the order must match
// the enumeration. Reading "ansvarlig" gives index 1, which is cast straight to the enum.
constexpr std::array<std::string_view, 3> ROLLER{"eier", "ansvarlig", "medlem"};

// The Meta that arrives as an already parsed value names its role.
const Postform<Meta>& meta_med_rolle() {
  // Differs from the default table only in requiring `rolle`. A new `Meta` field has to go into
  // both tables, and the element count in the text must follow.
  static const Postform<Meta> f{"Meta", "struct Meta with 4 elements", false,
                                {felt("rolle", &Meta::rolle, Krav::paakrevd),
                                 felt("virksomhet", &Meta::virksomhet, Krav::utelat),
                                 felt("salt", &Meta::salt, Krav::utelat),
                                 felt("avtrykk", &Meta::avtrykk, Krav::utelat)}};
  return f;
}
}  // namespace

template <>
std::span<const std::string_view> varianter<Rolle>() {
  return ROLLER;
}

template <>
const Postform<Kdf>& postform<Kdf>() {
  static const Postform<Kdf> f{"Kdf", "struct Kdf with 5 elements", false,
                               {felt("navn", &Kdf::navn, Krav::paakrevd),
                                felt("minneKib", &Kdf::minneKib, Krav::paakrevd),
                                felt("runder", &Kdf::runder, Krav::paakrevd),
                                felt("parallell", &Kdf::parallell, Krav::paakrevd),
                                felt("salt", &Kdf::salt, Krav::paakrevd)}};
  return f;
}

template <>
const Postform<Filhode>& postform<Filhode>() {
  static const Postform<Filhode> f{"Filhode", "struct Filhode with 4 elements", false,
                                   {felt("kdf", &Filhode::kdf, Krav::paakrevd),
                                    felt("nonce", &Filhode::nonce, Krav::paakrevd),
                                    felt("nokkelId", &Filhode::nokkelId, Krav::paakrevd),
                                    felt("laget", &Filhode::laget, Krav::paakrevd)}};
  return f;
}

template <>
const Postform<Meta>& postform<Meta>() {
  // `rolle` has the standard rule here, so a text without it keeps the value a fresh `Meta` starts
  // with instead of failing. This table also writes the record, and the role is then always put
  // out.
  static const Postform<Meta> f{"Meta", "struct Meta with 4 elements", false,
                                {felt("rolle", &Meta::rolle), felt("virksomhet", &Meta::virksomhet, Krav::utelat),
                                 felt("salt", &Meta::salt, Krav::utelat),
                                 felt("avtrykk", &Meta::avtrykk, Krav::utelat)}};
  return f;
}

template <>
const Postform<Nokkelfilinnhold>& postform<Nokkelfilinnhold>() {
  // Error texts call this record "Innhold", not by its C++ name. The nested `meta` is read with
  // the default `Meta` table, so a role missing there is accepted.
  static const Postform<Nokkelfilinnhold> f{"Innhold", "struct Innhold with 3 elements", false,
                                            {felt("versjon", &Nokkelfilinnhold::versjon, Krav::paakrevd),
                                             felt("nokkel", &Nokkelfilinnhold::nokkel, Krav::paakrevd),
                                             felt("meta", &Nokkelfilinnhold::meta, Krav::utelat)}};
  return f;
}

Resultat<Filhode> filhode_fra_json(std::string_view tekst) { return les_json<Filhode>(tekst); }
Resultat<Kdf> kdf_fra_json(std::string_view tekst) { return les_json<Kdf>(tekst); }
Resultat<Nokkelfilinnhold> nokkelfilinnhold_fra_json(std::string_view tekst) { return les_json<Nokkelfilinnhold>(tekst); }
Resultat<Meta> meta_fra_json(std::string_view tekst) { return les_json<Meta>(tekst); }
// Passing the table explicitly overrides the default one; without it a missing role would go
// unnoticed.
Resultat<Meta> meta_les_json(const Json& verdi) { return les_json_verdi<Meta>(verdi, meta_med_rolle()); }

Resultat<std::optional<Meta>> meta_les_json_valgfri(const Json& verdi) {
  // JSON null is a successful answer with no `Meta`, distinct from the error answer that a
  // malformed value gives.
  if (verdi.is_null()) return std::optional<Meta>{};
  auto m = meta_les_json(verdi);
  if (!m) return Feil{m.feil()};
  return std::optional<Meta>{*m};
}

Resultat<Rolle> meta_rolle_les_json(const Json& verdi) { return les_variant_verdi<Rolle>(verdi); }

// Builds the settings only; no key is derived here. Each call draws a new salt, so two calls with
// the same costs give different records.
Kdf kdf_ny(std::uint32_t minneKib, std::uint32_t runder, std::uint32_t parallell) {
  unsigned char salt[16];
  // RAND_bytes answers 1 only on success. Anything else throws rather than letting an unfilled
  // buffer become the salt, so callers meet an exception here and not a `Resultat`.
  if (RAND_bytes(salt, sizeof salt) != 1) throw std::runtime_error("Fant ingen tilfeldige tall.");
  // The values follow the member order of `Kdf`. The 16 salt bytes become 24 Base64 characters,
  // the last two being "=" padding.
  return Kdf{"argon2id", minneKib, runder, parallell,
             base64(std::string_view(reinterpret_cast<const char*>(salt), sizeof salt))};
}

std::string filhode_skriv_json(const Filhode& h) { return skriv_json(h); }
std::string kdf_skriv_json(const Kdf& k) { return skriv_json(k); }
std::string nokkelfilinnhold_skriv_json(const Nokkelfilinnhold& i) { return skriv_json(i); }
std::string meta_skriv_json(const Meta& m) { return skriv_json(m); }
// Gives the quoted JSON string, such as "eier" with its quotation marks, whereas `rolle_navn`
// gives the bare name.
std::string rolle_skriv_json(Rolle r) { return json_streng(rolle_navn(r)); }
std::string_view rolle_navn(Rolle r) { return ROLLER[static_cast<std::size_t>(r)]; }

}  // namespace vuzuv::poster

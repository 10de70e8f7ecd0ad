#pragma once
// Key-file records: the header `Filhode` with its `Kdf`, the encrypted
// contents (`Nokkelfilinnhold`, record name `Innhold`), and the key metadata
// `Meta` with the role `Rolle`.
#include <cstdint>
#include <optional>
#include <string>

#include "grunn/poster/json.hpp"

namespace vuzuv::poster {

enum class Rolle { eier, ansvarlig, medlem };

// Argon2id parameters that turn a passphrase into a key.
struct Kdf {
  std::string navn;
  std::uint32_t minneKib = 0;
  std::uint32_t runder = 0;
  std::uint32_t parallell = 0;
  std::string salt;  // Base64 of 16 bytes
};

// The second line of a key file, readable without the passphrase.
struct Filhode {
  Kdf kdf;
  std::string nonce;     // Base64 of the 12-byte nonce
  std::string nokkelId;  // XXXX-XXXX
  std::string laget;     // YYYY-MM-DD
};

struct Meta {
  Rolle rolle = Rolle::eier;
  std::optional<std::string> virksomhet;
  std::optional<std::string> salt;
  std::optional<std::string> avtrykk;
  bool operator==(const Meta&) const = default;
};

struct Nokkelfilinnhold {
  std::uint32_t versjon = 0;
  std::string nokkel;  // Base64 of the 32-byte key
  std::optional<Meta> meta;
};

template <> inline constexpr bool er_post<Kdf> = true;
template <> inline constexpr bool er_post<Filhode> = true;
template <> inline constexpr bool er_post<Meta> = true;
template <> inline constexpr bool er_post<Nokkelfilinnhold> = true;
template <> const Postform<Kdf>& postform<Kdf>();
template <> const Postform<Filhode>& postform<Filhode>();
template <> const Postform<Meta>& postform<Meta>();
template <> const Postform<Nokkelfilinnhold>& postform<Nokkelfilinnhold>();
template <> std::span<const std::string_view> varianter<Rolle>();

// Readers: the record or the reader's error text.
Resultat<Filhode> filhode_fra_json(std::string_view tekst);
Resultat<Kdf> kdf_fra_json(std::string_view tekst);
Resultat<Nokkelfilinnhold> nokkelfilinnhold_fra_json(std::string_view tekst);
Resultat<Meta> meta_fra_json(std::string_view tekst);
// From a JSON value already parsed: here `rolle` is required.
Resultat<Meta> meta_les_json(const Json& verdi);
// As above, where null means no metadata.
Resultat<std::optional<Meta>> meta_les_json_valgfri(const Json& verdi);
Resultat<Rolle> meta_rolle_les_json(const Json& verdi);

// A new Kdf: "argon2id" with a fresh 16-byte salt from the system's random source.
Kdf kdf_ny(std::uint32_t minneKib, std::uint32_t runder, std::uint32_t parallell);

// Writers, compact.
std::string filhode_skriv_json(const Filhode& h);
std::string kdf_skriv_json(const Kdf& k);
std::string nokkelfilinnhold_skriv_json(const Nokkelfilinnhold& i);
std::string meta_skriv_json(const Meta& m);
std::string rolle_skriv_json(Rolle r);  // the name as a JSON string
std::string_view rolle_navn(Rolle r);   // the bare name

}  // namespace vuzuv::poster

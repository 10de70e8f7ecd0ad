#pragma once
// The key package: the organisation's key with its name, sealed under a key
// code, as one line of text "VUZUV-NØKKELPAKKE-1.<header>.<ciphertext>".
// The header (Argon2id parameters, nonce, key id) is bound to the ciphertext
// as associated data, so no part of it can be changed unnoticed.
#include <optional>
#include <string>
#include <string_view>

#include "grunn/krypto.hpp"
#include "grunn/poster/nokkelfil.hpp"
#include "grunn/poster/virksomhet.hpp"
#include "grunn/resultat.hpp"
#include "pseudonym/nokkelfiler.hpp"

namespace vuzuv::nokkelpakke {

inline constexpr std::string_view MAGI = "VUZUV-NØKKELPAKKE-1.";
static_assert(MAGI.size() == 21);

inline constexpr const char* feil_ingen_pakke = "Teksten har ingen nøkkelpakke fra Vuzuv.";
inline constexpr const char* feil_odelagt = "Nøkkelpakken er ødelagt. Be den nøkkelansvarlige om en ny lenke eller fil.";
inline constexpr const char* feil_nyere = "Nøkkelpakken er fra en nyere versjon av Vuzuv.";
inline constexpr const char* feil_feil_kode = "Koden stemmer ikke.";

struct Tolketpakke {
  poster::Hode hode;
  std::string hodejson;  // the header's bytes as carried
  krypto::Bytes chiffer;
};

struct Utpakket {
  krypto::Hemmelighet nokkel;
  poster::Meta meta;
  poster::Hode hode;
};

// The first package in any text (a sentence, a link with the Ø
// percent-encoded) in its canonical form, or none.
std::optional<std::string> nokkelpakke_finn(std::string_view tekst);
Resultat<Tolketpakke> nokkelpakke_tolk(std::string_view kanonisk);
// Opens with a typed code; a wrong code is "Koden stemmer ikke.".
Resultat<Utpakket> nokkelpakke_apne(std::string_view tekst, std::string_view kode);
// Seals the key and the organisation's name under the code (12 characters)
// with a fresh salt and nonce: the canonical text. Every package the program
// hands out has the standard cost; tests make cheap ones.
Resultat<std::string> nokkelpakke_forsegl(krypto::Visning nokkel, const std::string& virksomhet, std::string_view kode,
                                          const pseudonym::Nokkelfilkost& kost = {});

// The key id a package names its key by.
Resultat<std::string> nokkel_id(krypto::Visning nokkel);

}  // namespace vuzuv::nokkelpakke

/*
 * Turns a 32-byte key and its metadata into a single piece of text, encrypted under a key derived
 * from a code, and back again. The text is MAGI, the header JSON in base64url, a full stop, and
 * the ciphertext in base64url. nokkelpakke_finn cuts such a text out of a longer one, and
 * nokkelpakke_tolk reads its header without needing the code. nokkelpakke_apne builds on that to
 * decrypt and cross-check the content, so whatever nokkelpakke_forsegl writes must satisfy the
 * checks of both.
 */
#include "nokkelpakke/format.hpp"

#include <cctype>
#include <cstring>

#include "grunn/base64.hpp"
#include "grunn/poster/nokkelkode.hpp"
#include "pseudonym/undernokler.hpp"

namespace vuzuv::nokkelpakke {

using krypto::Bytes;
using krypto::Hemmelighet;
using krypto::Visning;

namespace {

// The base64url alphabet plus the full stop between the two parts; a padding sign would end the
// payload.
bool nyttelasttegn(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
}

// After "VUZUV-N": the length of "Ø" or "%C3%98" (either hex case), or 0.
std::size_t o_lengde(std::string_view s) {
  if (s.starts_with("\xC3\x98")) return 2;
  auto hex = [](char a, char b, const char* ut) {
    return std::toupper(static_cast<unsigned char>(a)) == ut[0] && std::toupper(static_cast<unsigned char>(b)) == ut[1];
  };
  if (s.size() >= 6 && s[0] == '%' && hex(s[1], s[2], "C3") && s[3] == '%' && hex(s[4], s[5], "98")) return 6;
  return 0;
}

// Ties the readable header to the ciphertext: changing a byte of either MAGI or the header makes
// decryption fail.
Bytes tilleggsdata(std::string_view hodejson) {
  Bytes ut(MAGI.begin(), MAGI.end());
  ut.insert(ut.end(), hodejson.begin(), hodejson.end());
  return ut;
}

std::string_view som_tekst(Visning b) { return {reinterpret_cast<const char*>(b.data()), b.size()}; }

}  // namespace

// Derived from the key itself, so nokkelpakke_apne can recompute it and compare it with the id in
// the header.
Resultat<std::string> nokkel_id(Visning nokkel) {
  auto u = pseudonym::pseudonymnokkel_underkoder(nokkel);
  if (!u) return u.som_feil();
  return (*u)->id;
}

std::optional<std::string> nokkelpakke_finn(std::string_view tekst) {
  // Split around the letter that can arrive either as two UTF-8 bytes or as six percent-encoded
  // characters.
  constexpr std::string_view start = "VUZUV-N", rest = "KKELPAKKE-1.";
  for (std::size_t i = tekst.find(start); i != std::string_view::npos; i = tekst.find(start, i + 1)) {
    std::size_t j = i + start.size();
    const std::size_t o = o_lengde(tekst.substr(j));
    if (o == 0 || tekst.substr(j + o, rest.size()) != rest) continue;
    j += o + rest.size();
    std::size_t slutt = j;
    while (slutt < tekst.size() && nyttelasttegn(tekst[slutt])) ++slutt;
    // A package that ends a sentence keeps its full stop out.
    while (slutt > j && tekst[slutt - 1] == '.') --slutt;
    const std::string_view last = tekst.substr(j, slutt - j);
    // The first complete prefix decides: if its payload has no inner full stop, later ones are not
    // tried.
    if (last.find('.') == std::string_view::npos) return std::nullopt;
    // The prefix is written anew, so a percent-encoded one comes out in the form nokkelpakke_tolk
    // requires.
    return std::string(MAGI) + std::string(last);
  }
  return std::nullopt;
}

Resultat<Tolketpakke> nokkelpakke_tolk(std::string_view tekst) {
  if (!tekst.starts_with(MAGI)) return Feil{feil_ingen_pakke};
  const std::string_view rest = tekst.substr(MAGI.size());
  const auto punkt = rest.find('.');
  if (punkt == std::string_view::npos) return Feil{feil_odelagt};
  auto hode_bytes = base64::les_url(rest.substr(0, punkt));
  auto chiffer = base64::les_url(rest.substr(punkt + 1));
  if (!hode_bytes || !chiffer) return Feil{feil_odelagt};
  Tolketpakke ut;
  // The decoded bytes are kept as they came, because writing the parsed header out again could
  // change spacing or field order and break the decryption.
  ut.hodejson.assign(hode_bytes->begin(), hode_bytes->end());
  auto hode = poster::pakkehode_fra_json(ut.hodejson);
  if (!hode) return Feil{feil_odelagt};
  // Tested before the nonce and length, so another version is not reported as damaged on their
  // account.
  if (hode->v != 1) return Feil{feil_nyere};
  auto nonce = base64::les(hode->nonce);
  if (!nonce || nonce->size() != 12 || chiffer->size() < 48) return Feil{feil_odelagt};
  ut.hode = std::move(*hode);
  ut.chiffer = std::move(*chiffer);
  return ut;
}

Resultat<Utpakket> nokkelpakke_apne(std::string_view tekst, std::string_view typet) {
  auto kode = poster::nokkelkode_tolk(typet);
  if (!kode) return kode.som_feil();
  auto pakke = nokkelpakke_tolk(tekst);
  if (!pakke) return pakke.som_feil();
  auto pakkenokkel = pseudonym::nokkelfil_utled_nokkel(*kode, pakke->hode.kdf);
  krypto::tork(*kode);
  if (!pakkenokkel) return Feil{feil_odelagt};
  auto nonce = base64::les(pakke->hode.nonce);
  if (!nonce) return Feil{feil_odelagt};
  auto klar = krypto::aes_gcm_dekrypter(*pakkenokkel, *nonce, tilleggsdata(pakke->hodejson), pakke->chiffer);
  // GCM cannot tell a wrong code from altered data, so both end in this error.
  if (!klar) return Feil{feil_feil_kode};
  // Bytes 0 to 31 are the key and the rest is metadata, so exactly 32 bytes would leave no
  // metadata.
  if (klar->size() <= 32) return Feil{feil_odelagt};
  auto meta = poster::meta_fra_json(som_tekst(klar->visning().subspan(32)));
  // The encrypted metadata must name the same virksomhet as the readable header, and carry neither
  // salt nor avtrykk.
  if (!meta || meta->rolle != poster::Rolle::medlem || meta->virksomhet != pakke->hode.virksomhet || meta->salt ||
      meta->avtrykk)
    return Feil{feil_odelagt};
  Utpakket ut{Hemmelighet(klar->visning().subspan(0, 32)), std::move(*meta), std::move(pakke->hode)};
  // The header has been moved into ut, so it is read from there from now on.
  auto id = nokkel_id(ut.nokkel);
  if (!id || *id != ut.hode.nokkelId) return Feil{feil_odelagt};
  return ut;
}

Resultat<std::string> nokkelpakke_forsegl(Visning nokkel, const std::string& virksomhet, std::string_view kode,
                                          const pseudonym::Nokkelfilkost& kost) {
  auto id = nokkel_id(nokkel);
  if (!id) return id.som_feil();
  poster::Hode hode;
  hode.v = 1;
  hode.virksomhet = virksomhet;
  hode.nokkelId = *id;
  hode.kdf = poster::kdf_ny(kost.minneKib, kost.runder, kost.parallell);
  // A fresh nonce for each package, since GCM loses its protection when one is reused under the
  // same key.
  const Bytes nonce = krypto::tilfeldige(12);
  hode.nonce = base64::skriv(nonce);
  // Serialised once: the same string is authenticated below and written into the package.
  const std::string hodejson = poster::pakkehode_skriv_json(hode);

  poster::Meta meta;
  meta.rolle = poster::Rolle::medlem;
  meta.virksomhet = virksomhet;
  const std::string metajson = poster::meta_skriv_json(meta);
  Hemmelighet klar(32 + metajson.size());
  std::memcpy(klar.data(), nokkel.data(), 32);
  std::memcpy(klar.data() + 32, metajson.data(), metajson.size());

  auto pakkenokkel = pseudonym::nokkelfil_utled_nokkel(kode, hode.kdf);
  if (!pakkenokkel) return pakkenokkel.som_feil();
  auto chiffer = krypto::aes_gcm_krypter(*pakkenokkel, nonce, tilleggsdata(hodejson), klar);
  if (!chiffer) return Feil{"Krypteringen av nøkkelpakken feilet."};
  return std::string(MAGI) + base64::skriv_url(krypto::som_bytes(hodejson)) + "." + base64::skriv_url(*chiffer);
}

}  // namespace vuzuv::nokkelpakke

/*
 * Carries the organisation's key to a new machine in three steps. innmelding_foresporsel seals a
 * fresh private key and code on disk and returns the request text; innmelding_godkjenn, on the key
 * officer's machine, encrypts the key for that request; innmelding_ta_i_bruk opens the answer with
 * the sealed file, installs the key and removes the file. Both sides build the encryption key
 * through the same helpers, so a change to a label, a parameter or a byte order must reach both
 * machines at once.
 */
#include "virksomhet/innmelding.hpp"
#include "grunn/systemtekst.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "grunn/base64.hpp"
#include "grunn/poster/nokkelkode.hpp"
#include "grunn/utf8.hpp"
#include "plattform/forsegling.hpp"
#include "pseudonym/filer.hpp"
#include "pseudonym/nokkelfiler.hpp"
#include "pseudonym/nokkellager.hpp"
#include "virksomhet/eksportvern.hpp"
#include "virksomhet/organisasjon.hpp"

namespace vuzuv::virksomhet {

namespace fs = std::filesystem;
using krypto::Bytes;
using krypto::Hemmelighet;
using krypto::Visning;

namespace {

// The program's fixed labels, 18 bytes each.
constexpr std::string_view L1 = "vuzuv innmelding 1";  // HKDF info
constexpr std::string_view L2 = "vuzuv kontrollkode";  // salt of the code's Argon2id
constexpr std::string_view L3 = "vuzuv forsegling 1";  // authenticated data of the sealing
// Catches a changed length only. Another text of 18 bytes would compile, but answers from a
// machine with the old label would no longer open.
static_assert(L1.size() == 18 && L2.size() == 18 && L3.size() == 18);

constexpr const char* ikke_fra_vuzuv = "Teksten er ikke fra Vuzuv.";
constexpr const char* ikke_hel = "Teksten er ikke hel. Sjekk at alt er med.";
constexpr const char* foresporsel_skadet = "Forespørselen er skadet.";
// For the sealed file on this machine; the message above is for a request text that was handed in.
constexpr const char* foresporsel_her_skadet = "Forespørselen her er skadet.";
constexpr const char* innmelding_skadet = "Innmeldingen er skadet.";
constexpr const char* kan_ikke_apnes = "Innmeldingen kan ikke åpnes her.";
constexpr const char* ingen_venter = "Det er ingen forespørsel fra denne maskinen som venter. Lag en ny.";

// What "foresporsel.bin" seals: the private key, then the code's 12 characters.
constexpr std::size_t forseglet_lengde = 32 + 12;

// The padding sign is left out, so it ends a run just as other punctuation does.
bool base64_url_tegn(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// An X25519 public key is 32 bytes; other lengths are refused with the caller's message.
Resultat<Bytes> pub_fra(const std::string& b64, const char* feil) {
  auto pub = base64::les(b64);
  if (!pub || pub->size() != 32) return Feil{feil};
  return std::move(*pub);
}

}  // namespace

// A COMPUTERNAME that is set but not UTF-8 gives an empty name; the host name is not tried then.
// The buffer starts as zeros and its last byte is withheld from gethostname, so the text is
// terminated even when the name is cut.
std::string maskinnavn() {
  if (const char* navn = std::getenv("COMPUTERNAME"); navn != nullptr) return gyldig_utf8(navn) ? navn : "";
  char buf[256] = {};
  if (::gethostname(buf, sizeof buf - 1) != 0 || !gyldig_utf8(buf)) return "";
  return buf;
}

Resultat<std::string> innmelding_les_tekst(std::string_view tekst, std::string_view merke) {
  const std::string rent = tekst_uten_mellomrom(tekst);
  const auto start = rent.find(merke);
  if (start == std::string::npos) return Feil{ikke_fra_vuzuv};
  std::size_t slutt = start + merke.size();
  while (slutt < rent.size() && base64_url_tegn(rent[slutt])) ++slutt;
  const std::string_view lop = std::string_view(rent).substr(start + merke.size(), slutt - start - merke.size());
  // With the white space gone, a signature that follows the text joins the
  // run: the longest start of the run that decodes to whole JSON is the text.
  for (std::size_t n = lop.size(); n > 0; --n) {
    auto bytes = base64::les_url(lop.substr(0, n));
    if (!bytes) continue;
    std::string json(bytes->begin(), bytes->end());
    // Example: the JSON {} is e30 in Base64, and a following Hilsen makes the run e30Hilsen. The
    // start e30H decodes to {} and a byte of value 7, which is not JSON, so the search goes on
    // down to e30. Only the syntax is tested here; the callers check the fields.
    if (poster::Json::accept(json)) return json;
  }
  return Feil{ikke_hel};
}

// The salt is computed from the public key, which both sides have, so the answer need not carry
// it. It also ties the result to one request: the same code gives another key for another machine.
Resultat<Hemmelighet> innmelding_kodenokkel(std::string_view kode, Visning pub) {
  Bytes merket(L2.begin(), L2.end());
  merket.insert(merket.end(), pub.begin(), pub.end());
  const auto d = krypto::sha256(merket);
  const poster::Kdf kdf{"argon2id", 65536, 3, 1, base64::skriv(Visning(d.data(), 16))};
  return pseudonym::nokkelfil_utled_nokkel(kode, kdf);
}

// With 32-byte public keys the salt is 64 bytes, epk first. The order of both joins is part of the
// format: swapped parts give another key, and decryption fails.
Hemmelighet innmelding_utled_nokkel(Visning delt, Visning kodenokkel, Visning epk, Visning pub) {
  Bytes salt(epk.begin(), epk.end());
  salt.insert(salt.end(), pub.begin(), pub.end());
  Hemmelighet inn(delt.size() + kodenokkel.size());
  std::memcpy(inn.data(), delt.data(), delt.size());
  std::memcpy(inn.data() + delt.size(), kodenokkel.data(), kodenokkel.size());
  return krypto::hkdf(salt, inn, krypto::som_bytes(L1), 32);
}

// Not sent as such: the receiver builds it from its own public key, so an answer sealed for
// another key fails its tag check.
Bytes innmelding_tilleggsdata(Visning pub) {
  Bytes ut(L3.begin(), L3.end());
  ut.insert(ut.end(), pub.begin(), pub.end());
  return ut;
}

Resultat<poster::Foresporselsvar> innmelding_foresporsel(const fs::path& mappe, std::string_view navn) {
  pseudonym::Lagerlaas laas(mappe);
  // A machine without a key may ask, and so may an eier; the roles ansvarlig and medlem are turned
  // away.
  if (auto lagret = pseudonym::pseudonymnokkel_les(mappe); lagret && *lagret && (*lagret)->meta.rolle != poster::Rolle::eier)
    return Feil{"Denne maskinen hører alt til en virksomhet."};
  // Bytes 0 to 31 hold the private key and bytes 32 to 43 the code; innmelding_ta_i_bruk cuts at
  // the same places.
  Hemmelighet forseglet_innhold(forseglet_lengde);
  krypto::tilfeldig(forseglet_innhold.data(), 32);
  std::string kode = poster::nokkelkode_ny();
  std::memcpy(forseglet_innhold.data() + 32, kode.data(), 12);
  const auto pub = krypto::x25519_offentlig(forseglet_innhold.visning().subspan(0, 32));
  if (!pub) return Feil{plattform::forsegling_feil_beskytt};

  std::error_code ec;
  fs::create_directories(mappe, ec);
  if (ec) return Feil{vuzuv::systemtekst(ec.value())};
  auto forseglet = plattform::dpapi_beskytt(forseglet_innhold);
  if (!forseglet) return forseglet.som_feil();
  // Written before the request text is returned, so a text that gets out has its private key on
  // disk. A new request replaces the file, and answers to the earlier one are then refused because
  // their public key differs.
  if (auto s = pseudonym::erstatt_fil(mappe / FORESPORSEL_FIL, *forseglet); !s) return s.som_feil();

  const poster::Foresporsel f{1, std::string(uten_mellomrom_rundt(navn)), maskinnavn(), base64::skriv(*pub)};
  const std::string json = poster::foresporsel_skriv_json(f);
  poster::Foresporselsvar svar{std::string(FORESPORSEL_MERKE) + base64::skriv_url(krypto::som_bytes(json)),
                               poster::nokkelkode_vis(kode)};
  krypto::tork(kode);
  return svar;
}

// Lets the officer see who asks before approving. The name and machine are what the text itself
// claims; only the form of the public key is checked, and nothing is stored.
Resultat<poster::Foresporselsinfo> innmelding_les(std::string_view tekst) {
  auto json = innmelding_les_tekst(tekst, FORESPORSEL_MERKE);
  if (!json) return json.som_feil();
  auto f = poster::foresporsel_fra_json(*json);
  if (!f) return Feil{ikke_hel};
  if (auto pub = pub_fra(f->pub, foresporsel_skadet); !pub) return pub.som_feil();
  return poster::Foresporselsinfo{f->navn, f->maskin};
}

Resultat<std::string> innmelding_godkjenn(const fs::path& mappe, std::string_view tekst, std::string_view passfrase,
                                          std::string_view kontrollkode) {
  auto lagret = pseudonym::pseudonymnokkel_les(mappe);
  if (!lagret) return lagret.som_feil();
  if (!*lagret) return Feil{"Det finnes ingen nøkkel her."};
  const poster::Meta& meta = (*lagret)->meta;
  if (meta.rolle != poster::Rolle::ansvarlig) return Feil{"Bare den nøkkelansvarlige kan melde inn nye maskiner."};
  // Role and passphrase are checked before the request text is looked at, so a wrong passphrase is
  // reported first even when the text is damaged too.
  if (auto s = virksomhet_sjekk_passfrase(meta, passfrase); !s) return s.som_feil();

  auto json = innmelding_les_tekst(tekst, FORESPORSEL_MERKE);
  if (!json) return json.som_feil();
  auto f = poster::foresporsel_fra_json(*json);
  if (!f) return Feil{ikke_hel};
  auto pub = pub_fra(f->pub, foresporsel_skadet);
  if (!pub) return pub.som_feil();
  auto kode = poster::nokkelkode_tolk(kontrollkode);
  if (!kode) return kode.som_feil();

  // A key pair for this answer alone: the public half travels as epk, and the private half is
  // wiped from use once the shared value is made.
  Hemmelighet eprivat(32);
  krypto::tilfeldig(eprivat.data(), eprivat.size());
  const auto epk = krypto::x25519_offentlig(eprivat);
  auto delt = krypto::x25519_delt(eprivat, *pub);
  if (!epk || !delt) return Feil{foresporsel_skadet};
  auto kodenokkel = innmelding_kodenokkel(*kode, *pub);
  krypto::tork(*kode);
  if (!kodenokkel) return kodenokkel.som_feil();
  const Hemmelighet kek = innmelding_utled_nokkel(*delt, *kodenokkel, *epk, *pub);
  const Bytes nonce = krypto::tilfeldige(12);

  poster::Innmeldingsinnhold innhold{meta.virksomhet.value_or(""), base64::skriv((*lagret)->nokkel)};
  std::string klar = poster::innmeldingsinnhold_skriv_json(innhold);
  auto ct = krypto::aes_gcm_krypter(kek, nonce, innmelding_tilleggsdata(*pub), krypto::som_bytes(klar));
  krypto::tork(klar);
  // Both plain copies of the key are wiped before the result is tested, so the failure path leaves
  // none of them either.
  krypto::tork(innhold.rot);
  if (!ct) return Feil{"Kunne ikke kryptere innmeldingen."};

  // The request's public key is sent back as the address that the receiver compares with its own.
  // The organisation's name stands here in the clear as well, but the receiver stores the one from
  // the encrypted content.
  const poster::Innmelding svar{1, meta.virksomhet.value_or(""), f->pub, base64::skriv(*epk), base64::skriv(nonce),
                                base64::skriv(*ct)};
  return std::string(INNMELDING_MERKE) + base64::skriv_url(krypto::som_bytes(poster::innmelding_skriv_json(svar)));
}

Resultat<poster::Nokkelstatus> innmelding_ta_i_bruk(const fs::path& mappe, std::string_view tekst) {
  {
    // Held from the request's reading to its removal: one answer is applied once.
    pseudonym::Lagerlaas laas(mappe);
    auto fil = pseudonym::les_hel_fil(mappe / FORESPORSEL_FIL, 4096);
    // A file that cannot be read and one that does not exist get the same answer.
    if (!fil || !*fil) return Feil{ingen_venter};
    auto apnet = plattform::dpapi_las_opp(**fil);
    if (!apnet) return apnet.som_feil();

    auto json = innmelding_les_tekst(tekst, INNMELDING_MERKE);
    if (!json) return json.som_feil();
    auto svar = poster::innmelding_fra_json(*json);
    if (!svar) return Feil{ikke_hel};

    if (apnet->size() != forseglet_lengde) return Feil{foresporsel_her_skadet};
    // This view and the code below point into apnet, which must outlive the key derivation. The
    // code has no terminating zero, hence the explicit length of 12.
    const Visning privat = apnet->visning().subspan(0, 32);
    const std::string_view kode(reinterpret_cast<const char*>(apnet->data()) + 32, 12);
    if (!poster::nokkelkode_tolk(kode)) return Feil{foresporsel_her_skadet};
    const auto pub = krypto::x25519_offentlig(privat);
    if (!pub) return Feil{foresporsel_her_skadet};
    // Turns away an answer to another machine, or to an earlier request from this one, before the
    // slow Argon2 step.
    if (base64::skriv(*pub) != svar->til) return Feil{"Innmeldingen er til en annen maskin."};

    auto epk = pub_fra(svar->epk, innmelding_skadet);
    if (!epk) return epk.som_feil();
    auto delt = krypto::x25519_delt(privat, *epk);
    if (!delt) return Feil{innmelding_skadet};
    auto nonce = base64::les(svar->nonce);
    auto ct = base64::les(svar->ct);
    if (!nonce || !ct || nonce->size() != 12) return Feil{innmelding_skadet};
    auto kodenokkel = innmelding_kodenokkel(kode, *pub);
    if (!kodenokkel) return kodenokkel.som_feil();
    const Hemmelighet kek = innmelding_utled_nokkel(*delt, *kodenokkel, *epk, *pub);
    auto klar = krypto::aes_gcm_dekrypter(kek, *nonce, innmelding_tilleggsdata(*pub), *ct);
    // A code typed wrongly by the officer shows up here, as does altered ciphertext: the derived
    // key or the tag no longer fits.
    if (!klar) return Feil{kan_ikke_apnes};

    auto innhold = poster::innmeldingsinnhold_fra_json(
        std::string_view(reinterpret_cast<const char*>(klar->data()), klar->size()));
    if (!innhold) return Feil{innmelding_skadet};
    auto rot = base64::les(innhold->rot);
    krypto::tork(innhold->rot);
    if (!rot) return Feil{innmelding_skadet};
    const Hemmelighet nokkel(*rot);
    krypto::tork(*rot);

    // A medlem gets no salt or imprint, so the passphrase check has nothing to accept here.
    poster::Meta meta;
    meta.rolle = poster::Rolle::medlem;
    meta.virksomhet = innhold->virksomhet;
    // Installed before the request file is removed: if this fails, the file is still there and the
    // same answer can be tried again.
    if (auto s = pseudonym::pseudonymnokkel_installer(mappe, nokkel, meta); !s) return s.som_feil();
    if (::unlink((mappe / FORESPORSEL_FIL).c_str()) != 0 && errno != ENOENT)
      return Feil{vuzuv::systemtekst(errno)};
  }
  return nokkel_status(mappe);
}

}  // namespace vuzuv::virksomhet

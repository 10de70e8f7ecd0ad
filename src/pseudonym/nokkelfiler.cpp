/*
 * Carries the pseudonym key in and out of the store as a text file locked with a passphrase. The
 * file has a fixed first line, a JSON header and a base64 line of AES-GCM ciphertext, with the
 * first two lines authenticated along with it. Export builds the text, writes it under a free name
 * and opens it again through the same steps that import uses. Import opens the file, checks that
 * the key matches its id, and then compares with the store and changes it under a lock.
 */
#include "pseudonym/nokkelfiler.hpp"
#include "grunn/systemtekst.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "grunn/base64.hpp"
#include "grunn/poster/json.hpp"
#include "pseudonym/filer.hpp"
#include "pseudonym/nokkellager.hpp"
#include "pseudonym/undernokler.hpp"
#include "virksomhet/eksportvern.hpp"

namespace vuzuv::pseudonym {

namespace fs = std::filesystem;
using krypto::Hemmelighet;

namespace {

constexpr std::string_view magi = "VUZUV-NØKKELFIL-1";
constexpr std::size_t maks_storrelse = 65536;
constexpr const char* ikke_nokkelfil = "Filen er ikke en nøkkelfil fra Vuzuv.";
constexpr const char* skadet = "Nøkkelfilen er skadet.";
constexpr const char* urimelig = "Nøkkelfilen ber om urimelige innstillinger og åpnes ikke.";

// Takes away the newline that ends the ciphertext line, and other ASCII white space around it,
// before base64 is read.
std::string trim(std::string_view s) {
  const auto hvit = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  std::size_t a = 0, b = s.size();
  while (a < b && hvit(s[a])) ++a;
  while (b > a && hvit(s[b - 1])) --b;
  return std::string(s.substr(a, b - a));
}

}  // namespace

// Empty unless set. A function placed here gets the key that export has read back and may change
// it, which makes the comparison that follows fail.
std::function<void(Hemmelighet&)>& testkontroll() {
  static std::function<void(Hemmelighet&)> f;
  return f;
}

Resultat<std::string> nokkelfil_les_tekst(const fs::path& sti) {
  struct stat st{};
  // This look at the path gives answers that speak of key files. les_hel_fil then makes its own
  // checks on the opened file, since the path may have changed in between.
  if (::stat(sti.c_str(), &st) != 0) return Feil{vuzuv::systemtekst(errno)};
  if (!S_ISREG(st.st_mode)) return Feil{ikke_nokkelfil};
  if (st.st_size > static_cast<off_t>(maks_storrelse)) return Feil{"Filen er for stor til å være en nøkkelfil fra Vuzuv."};
  // A file that cannot be read (another user's, say) says why in the system's words.
  auto b = les_hel_fil(sti, maks_storrelse);
  if (!b) return b.som_feil();
  if (!*b) return Feil{vuzuv::systemtekst(ENOENT)};
  if ((*b)->size() > maks_storrelse || !krypto::gyldig_utf8(**b)) return Feil{ikke_nokkelfil};
  return std::string((*b)->begin(), (*b)->end());
}

Resultat<Nokkelfilhode> nokkelfil_hode_les(std::string_view tekst) {
  const auto lf1 = tekst.find('\n');
  const std::string_view linje1 = tekst.substr(0, lf1);
  // The match is exact: a file whose lines end in CR LF keeps the CR in linje1 and is refused.
  if (linje1 != magi) return Feil{ikke_nokkelfil};
  std::string_view etter = lf1 == std::string_view::npos ? std::string_view() : tekst.substr(lf1 + 1);
  const auto lf2 = etter.find('\n');
  const std::string_view linje2 = etter.substr(0, lf2);
  auto hode = poster::filhode_fra_json(linje2);
  if (!hode) return Feil{skadet};
  Nokkelfilhode ut;
  ut.hode = *hode;
  // Put together from the lines as they were read, not written anew from the parsed header. These
  // bytes are the additional data of the decryption, and another spacing or field order would make
  // it fail.
  ut.hodetekst = std::string(linje1) + "\n" + std::string(linje2) + "\n";
  ut.rest = lf2 == std::string_view::npos ? std::string() : std::string(etter.substr(lf2 + 1));
  return ut;
}

Resultat<Hemmelighet> nokkelfil_utled_nokkel(std::string_view passfrase, const poster::Kdf& kdf) {
  if (kdf.navn != "argon2id") return Feil{"Nøkkelfilen bruker en metode denne versjonen av Vuzuv ikke kjenner."};
  // These numbers come from the file and cannot be authenticated until the key is derived, so they
  // are bounded before any work is done: at most 1048576 KiB (1 GiB), 20 rounds and 16 lanes.
  if (kdf.parallell < 1 || kdf.parallell > 16 || kdf.runder > 20 || kdf.minneKib > 1048576) return Feil{urimelig};
  auto salt = base64::les(kdf.salt);
  if (!salt) return Feil{skadet};
  // Argon2 needs at least 8 KiB for each lane, so 4 lanes need 32 KiB. The product cannot
  // overflow, as the lanes are already held to 16.
  if (kdf.runder < 1 || kdf.minneKib < 8 || kdf.minneKib < 8 * kdf.parallell) return Feil{urimelig};
  return krypto::argon2id(krypto::som_bytes(passfrase), *salt, krypto::Argon2{kdf.minneKib, kdf.runder, kdf.parallell},
                          32);
}

Resultat<std::string> nokkelfil_lag(krypto::Visning nokkel, const std::optional<poster::Meta>& meta,
                                    const std::string& nokkelId, const std::string& laget, std::string_view passfrase,
                                    const Nokkelfilkost& kost) {
  if (krypto::antall_tegn(passfrase) < 12) return Feil{"Passordfrasen må være minst " + std::to_string(12) + " tegn."};
  if (nokkel.size() != 32) return Feil{feil_lengde};
  poster::Filhode hode;
  hode.kdf = poster::kdf_ny(kost.minneKib, kost.runder, kost.parallell);
  const auto nonce = krypto::tilfeldige(12);
  hode.nonce = base64::skriv(nonce);
  hode.nokkelId = nokkelId;
  hode.laget = laget;
  // The header must be complete here, nonce and id included, because this exact text is both
  // authenticated and written out.
  const std::string hodetekst = std::string(magi) + "\n" + poster::filhode_skriv_json(hode) + "\n";
  // Going through the same function as opening does means that a cost outside its bounds fails
  // now, not when the file is needed.
  auto filnokkel = nokkelfil_utled_nokkel(passfrase, hode.kdf);
  if (!filnokkel) return filnokkel.som_feil();
  poster::Nokkelfilinnhold innhold;
  innhold.versjon = 1;
  innhold.nokkel = base64::skriv(nokkel);
  innhold.meta = meta;
  std::string json = poster::nokkelfilinnhold_skriv_json(innhold);
  auto chiffer = krypto::aes_gcm_krypter(*filnokkel, nonce, krypto::som_bytes(hodetekst), krypto::som_bytes(json));
  // Both strings hold the key in plain base64. They are wiped before the result is looked at, so a
  // failed encryption leaves them wiped as well.
  krypto::tork(json);
  krypto::tork(innhold.nokkel);
  if (!chiffer) return Feil{"Krypteringen av nøkkelfilen feilet."};
  return hodetekst + base64::skriv(*chiffer) + "\n";
}

Resultat<Apnet_nokkelfil> nokkelfil_dekrypter(std::string_view tekst, std::string_view passfrase) {
  auto hode = nokkelfil_hode_les(tekst);
  if (!hode) return hode.som_feil();
  auto filnokkel = nokkelfil_utled_nokkel(passfrase, hode->hode.kdf);
  if (!filnokkel) return filnokkel.som_feil();
  auto nonce = base64::les(hode->hode.nonce);
  auto chiffer = base64::les(trim(hode->rest));
  if (!nonce || !chiffer || nonce->size() != 12) return Feil{skadet};
  auto klar = krypto::aes_gcm_dekrypter(*filnokkel, *nonce, krypto::som_bytes(hode->hodetekst), *chiffer);
  // A wrong passphrase and a changed header or ciphertext all fail the same GCM check, so the text
  // has to name both causes.
  if (!klar) return Feil{"Feil passordfrase, eller nøkkelfilen er endret."};
  auto innhold = poster::nokkelfilinnhold_fra_json(
      std::string_view(reinterpret_cast<const char*>(klar->data()), klar->size()));
  if (!innhold) return Feil{skadet};
  if (innhold->versjon != 1) {
    krypto::tork(innhold->nokkel);
    return Feil{"Nøkkelfilen er fra en nyere versjon av Vuzuv."};
  }
  // Decoded only to check the length, and this copy is wiped at once. The key goes on as base64
  // text inside innhold until nokkelfil_nokkel takes it out.
  auto nokkel = base64::les(innhold->nokkel);
  const bool rett = nokkel && nokkel->size() == 32;
  if (nokkel) krypto::tork(*nokkel);
  if (!rett) {
    krypto::tork(innhold->nokkel);
    return Feil{skadet};
  }
  return Apnet_nokkelfil{hode->hode, std::move(*innhold)};
}

// Wipes the key text inside apnet as it takes the key, so call it once for each opened file. The
// header and the meta remain, and import reads them afterwards.
Resultat<Hemmelighet> nokkelfil_nokkel(Apnet_nokkelfil& apnet) {
  auto dekodet = base64::les(apnet.innhold.nokkel);
  krypto::tork(apnet.innhold.nokkel);
  if (!dekodet) return Feil{skadet};
  Hemmelighet nokkel(*dekodet);
  krypto::tork(*dekodet);
  auto nokler = pseudonymnokkel_underkoder(nokkel);
  if (!nokler) return nokler.som_feil();
  // The id is derived anew from the key and compared with the one in the header, so a file that
  // names another key is refused.
  if ((*nokler)->id != apnet.hode.nokkelId) return Feil{"Nøkkelfilen er skadet: nøkkelen stemmer ikke med ID-en i filen."};
  return nokkel;
}

Resultat<Ferdig> fil_skriv_ny(const fs::path& sti, krypto::Visning bytes) {
  auto s = skriv_ny_fil(sti, bytes);
  // The failure carries only text, so a taken name is known by its system text and given the
  // message for an existing file.
  if (!s && s.feil() == vuzuv::systemtekst(EEXIST)) return Feil{feil_finnes_fra_for};
  return s;
}

Resultat<std::string> pseudonymnokkel_eksporter(const fs::path& pseudonymmappe, std::string_view passfrase,
                                                const std::string& nokkelId, const std::string& laget,
                                                const fs::path& sti, const std::optional<std::string>& ansvarlig,
                                                const Nokkelfilkost& kost) {
  auto g = pseudonymnokkel_les(pseudonymmappe);
  if (!g) return g.som_feil();
  if (!*g) return Feil{"Det finnes ingen pseudonymnøkkel å eksportere ennå."};
  const Nokkel& nokkel = **g;
  // The page's id is checked here: a file under another id would pass its own
  // read-back and still be refused by the import, the day it is needed.
  auto egne = pseudonymnokkel_underkoder(nokkel.nokkel);
  if (!egne) return egne.som_feil();
  if ((*egne)->id != nokkelId) return Feil{feil_feil_nokkelid};
  if (auto nei = virksomhet::virksomhet_sjekk_eksport(nokkel.meta, ansvarlig, virksomhet::retningslinjer_nokkel_eksport());
      !nei)
    return nei.som_feil();
  fs::path mal = sti;
  // The extension is replaced, not added: "min.txt" becomes "min.zurezerorav". The path answered
  // can therefore differ from the one asked for.
  if (mal.extension() != ".zurezerorav") mal.replace_extension(".zurezerorav");
  // Standard facts are left out of the file; import reads a missing meta as a default one.
  const std::optional<poster::Meta> meta =
      er_standard(nokkel.meta) ? std::nullopt : std::optional<poster::Meta>(nokkel.meta);
  auto tekst = nokkelfil_lag(nokkel.nokkel, meta, nokkelId, laget, passfrase, kost);
  if (!tekst) return tekst.som_feil();
  // A taken name returns here, before anything can call feil_og_fjern, so a file that was there
  // already is not unlinked.
  if (auto s = fil_skriv_ny(mal, krypto::som_bytes(*tekst)); !s) return s.som_feil();

  // Read back and opened with the same passphrase. A file that fails this is
  // removed before the failure is reported: it would not give the key back.
  auto feil_og_fjern = [&](Feil f) -> Resultat<std::string> {
    ::unlink(mal.c_str());
    return f;
  };
  auto lest = nokkelfil_les_tekst(mal);
  if (!lest) return feil_og_fjern(lest.som_feil());
  // The import's own checks, the id included.
  auto apnet = nokkelfil_dekrypter(*lest, passfrase);
  if (!apnet) return feil_og_fjern(apnet.som_feil());
  auto kontroll = nokkelfil_nokkel(*apnet);
  if (!kontroll) return feil_og_fjern(kontroll.som_feil());
  if (testkontroll()) testkontroll()(*kontroll);
  if (!krypto::like(*kontroll, nokkel.nokkel))
    return feil_og_fjern(Feil{"Nøkkelfilen ble ikke riktig ved kontroll. Prøv igjen."});
  return mal.string();
}

// No passphrase is asked for, so the header is only what the file says about itself; nothing in it
// has been authenticated.
Resultat<poster::Filhode> pseudonym_nokkelfil_hode(const fs::path& sti) {
  auto tekst = nokkelfil_les_tekst(sti);
  if (!tekst) return tekst.som_feil();
  auto hode = nokkelfil_hode_les(*tekst);
  if (!hode) return hode.som_feil();
  return hode->hode;
}

Resultat<Importsvar> pseudonym_importer_fil(const fs::path& pseudonymmappe, const fs::path& sti,
                                            std::string_view passfrase) {
  auto tekst = nokkelfil_les_tekst(sti);
  if (!tekst) return tekst.som_feil();
  auto apnet = nokkelfil_dekrypter(*tekst, passfrase);
  if (!apnet) return apnet.som_feil();
  auto nokkel_r = nokkelfil_nokkel(*apnet);
  if (!nokkel_r) return nokkel_r.som_feil();
  Hemmelighet nokkel = std::move(*nokkel_r);
  const poster::Meta importert = apnet->innhold.meta.value_or(poster::Meta{});

  // Taken after the slow key derivation and kept until the function returns, so the store is
  // compared and changed under one lock.
  Lagerlaas laas(pseudonymmappe);
  auto g = pseudonymnokkel_les(pseudonymmappe);
  if (g && *g && (*g)->meta.rolle == Rolle::medlem) return Feil{feil_medlem};
  Importsvar svar;
  svar.nokkelId = apnet->hode.nokkelId;
  // The same key is not installed again. Its stored meta gives way only when it is standard and
  // the imported one is not; otherwise the stored meta stays.
  if (g && *g && krypto::like((*g)->nokkel, nokkel)) {
    const bool lagret_standard = er_standard((*g)->meta);
    if (!er_standard(importert) && lagret_standard)
      if (auto b = pseudonymnokkel_bytt_meta(pseudonymmappe, importert); !b) return b.som_feil();
    svar.samme = true;
    // With standard meta in the store the imported role holds, whether it was just written or is
    // standard too. Otherwise the stored role still stands.
    svar.rolle = lagret_standard ? importert.rolle : (*g)->meta.rolle;
    return svar;
  }
  auto inst = pseudonymnokkel_installer(pseudonymmappe, nokkel, importert);
  if (!inst) return inst.som_feil();
  svar.flyttet = *inst;
  svar.rolle = importert.rolle;
  return svar;
}

}  // namespace vuzuv::pseudonym

// The key package's text: found in sentences and links, parsed strictly,
// opened only with its code, and bound to its header.
#include <gtest/gtest.h>

#include "grunn/base64.hpp"
#include "grunn/poster/nokkelkode.hpp"
#include "nokkelpakke/format.hpp"
#include "pseudonym/nokkelfiler.hpp"

using namespace vuzuv;
using namespace vuzuv::nokkelpakke;

namespace {

// Packages of the tests are cheap to open; the header names the cost.
const pseudonym::Nokkelfilkost billig{8, 1, 1};
// The bare form, without dashes. The opening test types the same code in lower case with spaces,
// and its wrong codes differ from it in the last character or in length.
const std::string kode = "ABCDEFGHJKMN";

std::string url(std::string_view s) { return base64::skriv_url(krypto::som_bytes(s)); }
std::string url(const krypto::Bytes& b) { return base64::skriv_url(b); }

// Each call seals anew with its own salt and nonce, so two calls with the same key give different
// texts. A test that alters a package must take header and ciphertext from the same returned
// string.
std::string ny_pakke(const krypto::Bytes& nokkel, const std::string& virksomhet = "Etaten") {
  auto p = nokkelpakke_forsegl(nokkel, virksomhet, kode, billig);
  EXPECT_TRUE(p) << p.feil();
  return *p;
}

// The header and ciphertext of a canonical text, as bytes.
std::pair<std::string, krypto::Bytes> deler(const std::string& tekst) {
  // The magic itself ends in a full stop, so it is cut off first. Searching the whole text would
  // stop at that one and not at the full stop between header and ciphertext.
  const std::string rest = tekst.substr(MAGI.size());
  const auto punkt = rest.find('.');
  auto h = base64::les_url(rest.substr(0, punkt));
  auto c = base64::les_url(rest.substr(punkt + 1));
  return {std::string(h->begin(), h->end()), *c};
}

TEST(Nokkelpakkeformat, FoundInSentencesAndLinks) {
  const std::string pakke = std::string(MAGI) + "eyJ2IjoxfQ.QUJD";
  const std::string last = "eyJ2IjoxfQ.QUJD";
  // What is found comes back in canonical form: Ø written as %C3%98 or %c3%98 becomes a plain Ø.
  // The text ends where the ciphertext's characters do, so a sentence's full stop, "&fra=epost"
  // and "#slutt" are left out. The magic is matched by case, which is why "vuzuv-" and a small ø
  // find nothing.
  const struct {
    std::string tekst;
    std::optional<std::string> funnet;
  } tilfeller[] = {
      {pakke, pakke},
      {"Her er nøkkelen: " + pakke + ". Hilsen Kari.", pakke},
      {"Her er nøkkelen: " + pakke + "... Og mer", pakke},
      {"https://vuzuv.no/p#VUZUV-N%C3%98KKELPAKKE-1." + last + "&fra=epost", pakke},
      {"vuzuv://pakke?t=VUZUV-N%c3%98KKELPAKKE-1." + last + "#slutt", pakke},
      {"VUZUV-N%C3%98KKELPAKKE-1." + last, pakke},
      {"vuzuv-nøkkelpakke-1." + last, std::nullopt},
      {"VUZUV-NøKKELPAKKE-1." + last, std::nullopt},
      // A first "VUZUV-N" that is not the magic does not end the search.
      {"VUZUV-NEI og så " + pakke, pakke},
      {"VUZUV-NØKKELPAKKE-2." + last + " " + pakke, pakke},
      // Without the full stop between header and ciphertext there is none, and no later one is looked for.
      {std::string(MAGI) + "eyJ2IjoxfQ " + pakke, std::nullopt},
      {std::string(MAGI) + "eyJ2IjoxfQ.", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& t : tilfeller) EXPECT_EQ(nokkelpakke_finn(t.tekst), t.funnet) << t.tekst;
}

// One good package is sealed, and each case breaks a single part of it, so the error can come from
// that part alone. Parsing takes no code, so none of these cases reach the decryption.
TEST(Nokkelpakkeformat, ParsingRefusesEveryBrokenPart) {
  const auto nokkel = krypto::tilfeldige(32);
  const std::string god = ny_pakke(nokkel);
  ASSERT_TRUE(nokkelpakke_tolk(god));
  const auto [hode, chiffer] = deler(god);
  // The ciphertext is copied by an init-capture because C++17 does not let a lambda capture a
  // structured binding by name. The same goes for `h` below.
  auto med_hode = [&, c = chiffer](const std::string& h) { return std::string(MAGI) + url(h) + "." + url(c); };
  // Replaces the first `fra` in the header and keeps the ciphertext. `fra` must occur there:
  // otherwise find gives npos and replace throws std::out_of_range.
  auto bytt = [&, h = hode](const std::string& fra, const std::string& til) {
    std::string ny = h;
    ny.replace(ny.find(fra), fra.size(), til);
    return med_hode(ny);
  };
  const std::string nonce16 = "\"nonce\":\"" + base64::skriv(krypto::Bytes(16, 1)) + "\"";
  // The whole nonce field is 26 characters: 9 for the quoted name, colon and opening quote, 16 for
  // twelve bytes in base64, and 1 for the closing quote. A nonce of another length would need
  // another count here.
  const std::string nonce = hode.substr(hode.find("\"nonce\""), 26);
  // A newer version has its own error; the other damage after a correct magic is simply a broken
  // package. The last case is one byte short: a 32-byte key and a 16-byte GCM tag make 48, so 47
  // cannot hold both.
  const struct {
    std::string tekst;
    const char* feil;
  } tilfeller[] = {
      {"VUZUV-NØKKELPAKKE-1", feil_ingen_pakke},
      {"vuzuv-nøkkelpakke-1.abc.def", feil_ingen_pakke},
      {std::string(MAGI) + url(hode), feil_odelagt},
      {std::string(MAGI) + url(hode) + "=." + url(chiffer), feil_odelagt},
      {god + ".QUJD", feil_odelagt},
      {std::string(MAGI) + url(hode) + "." + url(chiffer) + "+", feil_odelagt},
      {bytt("\"v\":1,", "\"v\":1,\"ekstra\":1,"), feil_odelagt},
      {bytt(",\"nokkelId\"", ",\"x\""), feil_odelagt},
      {bytt("\"v\":1", "\"v\":2"), feil_nyere},
      {bytt(nonce, nonce16), feil_odelagt},
      {std::string(MAGI) + url(hode) + "." + url(krypto::Bytes(chiffer.begin(), chiffer.begin() + 47)), feil_odelagt},
  };
  for (const auto& t : tilfeller) EXPECT_EQ(nokkelpakke_tolk(t.tekst).feil(), t.feil) << t.tekst;
  // Exactly 48 bytes of ciphertext is long enough to parse.
  EXPECT_TRUE(nokkelpakke_tolk(std::string(MAGI) + url(hode) + "." + url(krypto::Bytes(48, 7))));
}

TEST(Nokkelpakkeformat, OpensOnlyWithItsCodeAndItsOwnHeader) {
  const auto nokkel = krypto::tilfeldige(32);
  const std::string pakke = ny_pakke(nokkel, "Bærum kommune");
  auto apnet = nokkelpakke_apne(pakke, "abcd efgh jkmn");
  ASSERT_TRUE(apnet) << apnet.feil();
  EXPECT_TRUE(krypto::like(apnet->nokkel, nokkel));
  EXPECT_EQ(apnet->meta.rolle, poster::Rolle::medlem);
  EXPECT_EQ(apnet->meta.virksomhet, "Bærum kommune");
  EXPECT_EQ(apnet->hode.nokkelId, *nokkel_id(nokkel));

  // Three refusals at different depths. JKMP is a well-formed code that only the decryption can
  // reject, U is not a character of the code, so JKMU fails when the input is read, and eight
  // characters fail on length.
  EXPECT_EQ(nokkelpakke_apne(pakke, "ABCD-EFGH-JKMP").feil(), feil_feil_kode);
  EXPECT_EQ(nokkelpakke_apne(pakke, "ABCD-EFGH-JKMU").feil(), "Koden stemmer ikke.");
  EXPECT_EQ(nokkelpakke_apne(pakke, "ABCD-EFGH").feil(), "Nøkkelkoden har 12 tegn: XXXX-XXXX-XXXX.");

  // One changed character of the header, or one changed byte of the ciphertext.
  const auto [hode, chiffer] = deler(pakke);
  // The header is authenticated together with the ciphertext, so another organisation name stops
  // the opening even though code and ciphertext are unchanged.
  std::string annen_hode = hode;
  annen_hode.replace(annen_hode.find("Bærum"), 5, "Asker");
  EXPECT_FALSE(nokkelpakke_apne(std::string(MAGI) + url(annen_hode) + "." + url(chiffer), kode));
  krypto::Bytes annet = chiffer;
  // Flips the lowest bit of the sixth byte. The GCM tag then fails just as it does for a wrong
  // key, so the answer is the same text as for a wrong code.
  annet[5] ^= 1;
  EXPECT_EQ(nokkelpakke_apne(std::string(MAGI) + url(hode) + "." + url(annet), kode).feil(), feil_feil_kode);
  // A cost the derivation refuses is a broken package, not a long wait.
  std::string dyr = hode;
  // The 12 characters are the quoted name, the colon and the 8 that `billig` put there. The error
  // tells the stages apart: a derivation that ran would end in a failed decryption and
  // feil_feil_kode, not feil_odelagt.
  dyr.replace(dyr.find("\"minneKib\":8"), 12, "\"minneKib\":99999999");
  EXPECT_EQ(nokkelpakke_apne(std::string(MAGI) + url(dyr) + "." + url(chiffer), kode).feil(), feil_odelagt);

  // Two packages of one key differ in salt, nonce and text.
  const std::string andre = ny_pakke(nokkel, "Bærum kommune");
  EXPECT_NE(andre, pakke);
  EXPECT_NE(deler(andre).first, hode);
}

TEST(Nokkelpakkeformat, SealedContentMustMatchItsHeader) {
  const auto nokkel = krypto::tilfeldige(32);
  const auto [hode, chiffer] = deler(ny_pakke(nokkel, "Etaten"));
  auto pakkehode = poster::pakkehode_fra_json(hode);
  ASSERT_TRUE(pakkehode);
  // Seals `innhold` under the header as it stands, as a writer of the format would.
  auto forsegl = [&, h = hode](const std::string& innhold, std::string hodejson = "") {
    // Without a header of its own the original one is used. Key and nonce are in either case
    // derived from the original header, so another header changes only the authenticated data and
    // the text that is written.
    if (hodejson.empty()) hodejson = h;
    auto pn = pseudonym::nokkelfil_utled_nokkel(kode, pakkehode->kdf);
    krypto::Bytes aad(MAGI.begin(), MAGI.end());
    aad.insert(aad.end(), hodejson.begin(), hodejson.end());
    // The plaintext is the raw key followed directly by the metadata JSON, with no separator; the
    // fixed length of the key marks where the JSON begins.
    krypto::Bytes klar(nokkel.begin(), nokkel.end());
    klar.insert(klar.end(), innhold.begin(), innhold.end());
    auto c = krypto::aes_gcm_krypter(*pn, *base64::les(pakkehode->nonce), aad, klar);
    return std::string(MAGI) + url(hodejson) + "." + url(*c);
  };
  // The control case: with matching content the hand-made package opens, so the refusals below are
  // due to the content and not to the way this helper seals.
  EXPECT_TRUE(nokkelpakke_apne(forsegl(R"({"rolle":"medlem","virksomhet":"Etaten"})"), kode));
  // The quoted name, colon and opening quote take 12 characters and an ID such as ZZZZ-ZZZZ takes
  // 9, so the rest of the header continues at offset 12 + 9 = 21.
  const std::string annen_id = hode.substr(0, hode.find("\"nokkelId\":\"") + 12) + "ZZZZ-ZZZZ" +
                               hode.substr(hode.find("\"nokkelId\":\"") + 21);
  const struct {
    std::string pakke;
    const char* hva;
  } tilfeller[] = {
      {forsegl(""), "bare nøkkelen"},
      {forsegl(R"({"rolle":"ansvarlig","virksomhet":"Etaten"})"), "en annen rolle"},
      {forsegl(R"({"rolle":"medlem","virksomhet":"Asker"})"), "en annen virksomhet"},
      {forsegl(R"({"rolle":"medlem"})"), "ingen virksomhet"},
      {forsegl(R"({"rolle":"medlem","virksomhet":"Etaten","salt":"AAAAAAAAAAAAAAAAAAAAAA=="})"), "med salt"},
      {forsegl(R"({"rolle":"medlem","virksomhet":"Etaten"} x)"), "ikke JSON"},
      {forsegl(R"({"rolle":"medlem","virksomhet":"Etaten"})", annen_id), "en annen nøkkel-ID"},
  };
  // These packages all decrypt with the right code. Hence the error is feil_odelagt and not
  // feil_feil_kode: the comparison with the header comes after the decryption.
  for (const auto& t : tilfeller) EXPECT_EQ(nokkelpakke_apne(t.pakke, kode).feil(), feil_odelagt) << t.hva;
}

}  // namespace

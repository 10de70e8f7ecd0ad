// Pseudonym codes, sealed texts and excerpts through the code-key commands.
#include "pseudonym/kode.hpp"

#include <gtest/gtest.h>

#include "../felles/nokler.hpp"
#include "grunn/base64.hpp"
#include "pseudonym/nokkellager.hpp"
#include "pseudonym/utsnitt.hpp"

using namespace vuzuv;
using namespace vuzuv::pseudonym;
using ipc::Json;
using testhjelp::ring;
namespace fs = std::filesystem;

// The seven questions differ in length, type or entity key, so each comparison below shows what
// one of these inputs does to a code.
TEST(Kode, CodesAreFixedPerEntityAndLength) {
  testhjelp::Datamappe d;
  // A question may be an object with named fields or an array in the order type, entityKey,
  // lengde. A length that is null or left out asks for the default.
  const Json s = Json::array({{{"type", "person"}, {"entityKey", "person:ola nordmann"}, {"lengde", nullptr}},
                              {{"type", "person"}, {"entityKey", "person:ola nordmann"}, {"lengde", 2}},
                              Json::array({"person", "person:ola nordmann", 12}),
                              {{"type", "person"}, {"entityKey", "person:ola nordmann"}},
                              {{"type", "person"}, {"entityKey", "person:ola nordmann"}, {"lengde", 100}},
                              {{"type", "fnr"}, {"entityKey", "person:ola nordmann"}},
                              {{"type", "person"}, {"entityKey", "person:kari"}}});
  auto svar = ring("kodenokkel_koder", {{"sporsmal", s}});
  ASSERT_TRUE(svar.ok) << svar.feiltekst();
  const auto k = svar.verdi.get<std::vector<std::string>>();
  ASSERT_EQ(k.size(), 7u);
  // The default is 10 characters. A length of 2 comes back as 4 characters and 100 as 32, so
  // lengths out of range are pulled to a limit and not refused. A shorter code is the start of the
  // longer one for the same type and entity, which is why k[1] and k[2] can be compared with k[0].
  EXPECT_EQ(k[0].size(), 10u);
  EXPECT_EQ(k[1], k[0].substr(0, 4));
  EXPECT_EQ(k[2].size(), 12u);
  EXPECT_EQ(k[2].substr(0, 10), k[0]);
  EXPECT_EQ(k[3], k[0]);
  EXPECT_EQ(k[4].size(), 32u);
  EXPECT_NE(k[5], k[0]);
  EXPECT_NE(k[6], k[0]);
  // The first character must not be a digit at any of the lengths asked for.
  for (const auto& c : k) EXPECT_FALSE(c[0] >= '0' && c[0] <= '9');
  EXPECT_EQ(ring("kodenokkel_koder", {{"sporsmal", s}}).verdi, svar.verdi);
  EXPECT_EQ(ring("kodenokkel_koder", {{"sporsmal", Json::array()}}).verdi, Json::array());

  // Another key, another code.
  testhjelp::Datamappe d2;
  // Making d2 puts a new data folder in use, and the command finds another key there. svar still
  // holds the codes from the first folder.
  EXPECT_NE(ring("kodenokkel_koder", {{"sporsmal", s}}).verdi[0], svar.verdi[0]);
}

TEST(Kode, BadRequestsFailTheWholeCall) {
  testhjelp::Datamappe d;
  struct Tilfelle {
    Json s;
    std::string ventet;
  };
  const std::string p = "invalid args `sporsmal` for command `kodenokkel_koder`: ";
  // The kinds of error must stay apart: -1 is a number with a bad value, 2.5 is a wrong type, a
  // short array is reported by its length, and a bare string by its type.
  const Tilfelle tilfeller[] = {
      {Json::array({{{"type", "person"}, {"entityKey", "x"}, {"lengde", -1}}}),
       p + "invalid value: integer `-1`, expected u64"},
      {Json::array({{{"type", "person"}, {"entityKey", "x"}, {"lengde", 2.5}}}),
       p + "invalid type: floating point `2.5`, expected u64"},
      {Json::array({{{"type", "person"}}}), p + "missing field `entityKey`"},
      {Json::array({Json::array({"person"})}), p + "invalid length 1, expected struct Kodesporsmal with 3 elements"},
      {Json::array({"person"}), p + "invalid type: string \"person\", expected struct Kodesporsmal"},
      {Json::object(), p + "invalid type: map, expected a sequence"},
  };
  for (const auto& t : tilfeller) EXPECT_EQ(ring("kodenokkel_koder", {{"sporsmal", t.s}}).feiltekst(), t.ventet);
}

// Equal token, code and text give equal ciphertext. The token and the code are bound into it, so a
// change in either keeps it from opening.
TEST(Kode, SealedTextsOpenOnlyForTheirTokenAndCode) {
  testhjelp::Datamappe d;
  auto kr = ring("kodenokkel_krypter",
                 {{"sporsmal", Json::array({{{"token", "PERSON"}, {"kode", "K123456789"}, {"tekst", "Ola Nordmann"}},
                                            {{"token", "PERSON"}, {"kode", "K123456789"}, {"tekst", "Ola Nordmann"}},
                                            {{"token", "PERSON"}, {"kode", "K123456780"}, {"tekst", "Ola Nordmann"}},
                                            {{"token", "PERSON"}, {"kode", "K123456789"}, {"tekst", ""}}})}});
  ASSERT_TRUE(kr.ok) << kr.feiltekst();
  const auto c = kr.verdi.get<std::vector<std::string>>();
  EXPECT_EQ(c[0], c[1]);  // deterministic
  EXPECT_NE(c[0], c[2]);
  // The seal adds 16 bytes to the 12 of the text. 28 bytes are 224 bits, which fill 44 characters
  // of five bits and leave 4 bits for one more, 45 in all.
  EXPECT_EQ(c[0].size(), (16u + 12u) * 8u / 5u + 1u);
  // An empty text still carries the 16 bytes: 128 bits need 26 characters.
  EXPECT_EQ(c[3].size(), 26u);

  std::string lite = c[0];
  for (auto& ch : lite) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  std::string endret = c[0];
  // The swap gives a different character whatever stood there, and one that Base32 can read, so
  // the refusal comes from the seal and not from the decoding.
  endret[5] = endret[5] == 'A' ? 'B' : 'A';
  auto apne = [&](const std::string& token, const std::string& kode, const std::string& chiffer) {
    return Json::array({token, kode, chiffer});
  };
  auto dk = ring("kodenokkel_dekrypter",
                 {{"sporsmal", Json::array({apne("PERSON", "K123456789", c[0]), apne("PERSON", "K123456789", lite),
                                            apne("ADRESSE", "K123456789", c[0]), apne("PERSON", "K12345678", c[0]),
                                            apne("PERSON", "K123456789", endret), apne("PERSON", "K123456789", c[3]),
                                            apne("PERSON", "K123456789", c[0] + "U"),
                                            apne("PERSON", "K123456789", c[0].substr(0, 4) + "-" + c[0].substr(4)),
                                            apne("PERSON", "K123456789", "")})}});
  ASSERT_TRUE(dk.ok) << dk.feiltekst();
  // The sixth answer is the sealed empty text and the last is an empty ciphertext. Callers must
  // keep "" (opened, nothing in it) apart from null (did not open). Lower case opens, but an added
  // "U" or a hyphen does not.
  EXPECT_EQ(dk.verdi, Json::parse(R"(["Ola Nordmann","Ola Nordmann",null,null,null,"",null,null,null])"));
}

TEST(Kode, Base32ReadingRules) {
  // Read from the top bit in groups of five, these bytes give the values 0 to 8 in order. The last
  // three bits, 010, are filled up with zeros to 01000.
  const krypto::Bytes b = {0x00, 0x44, 0x32, 0x14, 0xc7, 0x42};
  const std::string t = kode_base32_skriv(b);
  EXPECT_EQ(*kode_base32_les(t), b);
  std::string med_o = t, med_il = t;
  // Letters easily mistaken for digits read as the digits: O as 0, and a lower-case i as 1.
  for (auto& c : med_o) if (c == '0') c = 'O';
  for (auto& c : med_il) if (c == '1') c = 'i';
  EXPECT_EQ(*kode_base32_les(med_o), b);
  EXPECT_EQ(*kode_base32_les(med_il), b);
  // Two characters carry 10 bits, one byte and two left over, and the left-over bits must be zero.
  // Spaces are refused, not skipped.
  for (const char* feil : {"U0", "0 0", "ø0", "01"}) EXPECT_FALSE(kode_base32_les(feil)) << feil;  // "01": stray bits
  EXPECT_TRUE(kode_base32_les("")->empty());
}

TEST(Kode, TheFirstKeyThatVerifiesDecidesAndReplacedKeysStillOpen) {
  testhjelp::Datamappe d;
  auto mappe = *pseudonym_mappe();
  // A known key is stored before the first command, so that the commands use it and do not make a
  // random one.
  ASSERT_TRUE(pseudonymnokkel_skriv(mappe, krypto::Bytes(32, 1), Meta{}));
  auto gammel = ring("kodenokkel_krypter", {{"sporsmal", Json::array({Json::array({"T", "K", "hemmelig"})})}});
  auto utsnitt = ring("kodenokkel_lukk", {{"data", Json::array({base64::skriv(krypto::som_bytes("bilde"))})}});
  ASSERT_TRUE(gammel.ok && utsnitt.ok);
  // Installing key 2 moves key 1 into a replaced folder. The two openings below work because that
  // folder is searched too.
  ASSERT_TRUE(ring("pseudonym_installer", {{"nokkel", base64::skriv(krypto::Bytes(32, 2))}}).ok);
  EXPECT_EQ(ring("kodenokkel_dekrypter", {{"sporsmal", Json::array({Json::array({"T", "K", gammel.verdi[0]})})}}).verdi,
            Json::array({"hemmelig"}));
  EXPECT_EQ(ring("kodenokkel_apne", {{"data", utsnitt.verdi}}).verdi,
            Json::array({base64::skriv(krypto::som_bytes("bilde"))}));

  // A plaintext that is not UTF-8 under the first verifying key leaves the request unopened.
  auto n = pseudonymnokkel_underkoder(krypto::Bytes(32, 2));
  // Sealed by hand with the same three associated parts, in the same order, that the module uses:
  // the fixed label, the token and the code. With other parts the text would not verify, and the
  // case of verified bytes that are not text would not be reached.
  auto ikke_tekst = krypto::aes_siv_krypter((*n)->siv,
                                            {krypto::som_bytes("vuzuv-pseudonym-2"), krypto::som_bytes("T"),
                                             krypto::som_bytes("K")},
                                            krypto::som_bytes("\xff\xfe"));
  // The function tells this outcome by its own value, while the command below answers with a plain
  // null.
  EXPECT_EQ(pseudonymkode_dekrypter(**n, "T", "K", *ikke_tekst).utfall, Apnet::ikke_tekst);
  EXPECT_EQ(ring("kodenokkel_dekrypter",
                 {{"sporsmal", Json::array({Json::array({"T", "K", kode_base32_skriv(*ikke_tekst)})})}})
                .verdi,
            Json::array({nullptr}));
}

TEST(Utsnitt, SealedFormAndWhatDoesNotOpen) {
  testhjelp::Datamappe d;
  auto lukket = ring("kodenokkel_lukk", {{"data", Json::array({"", "", base64::skriv(krypto::som_bytes("abc"))})}});
  ASSERT_TRUE(lukket.ok) << lukket.feiltekst();
  const auto tom = *base64::les(lukket.verdi[0].get<std::string>());
  // An empty excerpt takes 44 bytes: the 16 of the header line and 28 more. The three bytes of
  // "abc" make it 47, so the content is not padded.
  EXPECT_EQ(tom.size(), 44u);
  EXPECT_EQ(std::string(tom.begin(), tom.begin() + 16), "VUZUV-UTSNITT-1\n");
  EXPECT_NE(lukket.verdi[0], lukket.verdi[1]);  // fresh nonce
  const auto abc = *base64::les(lukket.verdi[2].get<std::string>());
  EXPECT_EQ(abc.size(), 47u);

  // The third item is cut to 28 bytes, less than the 44 that even an empty excerpt needs.
  Json data = Json::array({lukket.verdi[0], lukket.verdi[2], base64::skriv(krypto::Visning(abc.data(), 28))});
  krypto::Bytes versjon = abc;
  // Index 14 is the version digit in the header, just before its newline.
  versjon[14] = '2';
  data.push_back(base64::skriv(versjon));
  // One bit is flipped in the first byte after the header, in one further in, and in the last of
  // the 47. A new copy per round keeps it to one change at a time.
  for (std::size_t i : {16u, 30u, 46u}) {
    krypto::Bytes e = abc;
    e[i] ^= 1;
    data.push_back(base64::skriv(e));
  }
  auto apnet = ring("kodenokkel_apne", {{"data", data}});
  ASSERT_TRUE(apnet.ok) << apnet.feiltekst();
  // YWJj is "abc" in Base64. An item that does not open gives null in its own place, so the
  // answers keep the order of the request.
  EXPECT_EQ(apnet.verdi, Json::parse(R"(["","YWJj",null,null,null,null,null])"));

  // One item that is not Base64 fails the whole list, with the decoder's sentence.
  auto feil = ring("kodenokkel_apne", {{"data", Json::array({lukket.verdi[2], "ikke base64"})}});
  EXPECT_FALSE(feil.ok);
  EXPECT_EQ(feil.feiltekst().rfind("Ugyldig Base64", 0), 0u);
  EXPECT_EQ(ring("kodenokkel_lukk", {{"data", Json::array({"!"})}}).feiltekst().rfind("Ugyldig Base64", 0), 0u);

  // Sealed on another machine (another key): null for that item only.
  testhjelp::Datamappe annen;
  EXPECT_EQ(ring("kodenokkel_apne", {{"data", Json::array({lukket.verdi[2]})}}).verdi, Json::array({nullptr}));
  EXPECT_FALSE(fs::exists(annen.pseudonym() / "nokkel.dpapi"));  // opening makes no key
}

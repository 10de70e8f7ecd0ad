// The shared reading and writing rules, shown on the key-derivation record
// (five required fields) and the key metadata (every field defaulted).
#include "grunn/poster/json.hpp"
#include "grunn/poster/nokkelfil.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

using namespace vuzuv::poster;

namespace {

// Compact and in the writer's own key order, so the same string serves as input and as expected
// output.
const std::string KDF = R"({"navn":"argon2id","minneKib":65536,"runder":3,"parallell":1,"salt":"c2FsdHNhbHRzYWx0c2FsdA=="})";

// EXPECT_FALSE does not stop the test, so a text that is unexpectedly accepted returns a
// placeholder. The table comparison then fails with a readable value instead of asking a
// successful result for its error.
std::string feil_kdf(std::string_view tekst) {
  auto r = kdf_fra_json(tekst);
  EXPECT_FALSE(r) << tekst;
  return r ? std::string("(lest)") : r.feil();
}

TEST(JsonLeser, SyntaksfeilHarTekstOgPosisjon) {
  struct Tilfelle {
    std::string inn, feil;
  };
  // Columns count bytes, and column 0 means nothing was read. Invalid UTF-8 is reported at the
  // closing quote, after the string has been scanned: the lone 0xFF is byte 10 but the error says
  // 11, and the three-byte surrogate at 10 to 12 gives 13. A trailing comma in the record itself
  // has its own message, while inside a skipped unknown value the same slip reads as a missing
  // value or key.
  const std::vector<Tilfelle> tabell = {
      {"", "EOF while parsing a value at line 1 column 0"},
      {"  \n ", "EOF while parsing a value at line 2 column 1"},
      {"\xEF\xBB\xBF{}", "expected value at line 1 column 1"},
      {"x", "expected value at line 1 column 1"},
      {"{\"navn\":\"a\",}", "trailing comma at line 1 column 13"},
      {"{\"navn\" \"a\"}", "expected `:` at line 1 column 9"},
      {"{\"navn\":\"a\" \"b\"}", "expected `,` or `}` at line 1 column 13"},
      {"{1:2}", "key must be a string at line 1 column 2"},
      {"{\"navn\":\"a", "EOF while parsing a string at line 1 column 10"},
      {"{\"navn\":\"a\"", "EOF while parsing an object at line 1 column 11"},
      {"{\"navn\":", "EOF while parsing a value at line 1 column 8"},
      {"{\"navn\":tru}", "expected ident at line 1 column 12"},
      {"{\"navn\":nul", "EOF while parsing a value at line 1 column 11"},
      {"{\"navn\":\"\\q\"}", "invalid escape at line 1 column 11"},
      {"{\"navn\":\"\\u12G4\"}", "invalid escape at line 1 column 14"},
      {"{\"navn\":\"\\ud800\"}", "unexpected end of hex escape at line 1 column 16"},
      {"{\"navn\":\"\\udc00\"}", "lone leading surrogate in hex escape at line 1 column 15"},
      {"{\"navn\":\"\\ud800\\u0041\"}", "lone leading surrogate in hex escape at line 1 column 21"},
      {"{\"navn\":\"a\tb\"}", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 11"},
      {"{\"navn\":\"\xff\"}", "invalid unicode code point at line 1 column 11"},
      {"{\"navn\":\"\xed\xa0\x80\"}", "invalid unicode code point at line 1 column 13"},
      {"{\"navn\":01}", "invalid number at line 1 column 10"},
      {"{\"navn\":-x}", "invalid number at line 1 column 10"},
      {"{\"navn\":1.}", "invalid number at line 1 column 11"},
      {"{\"navn\":1e}", "invalid number at line 1 column 11"},
      {"{\"minneKib\":1e400}", "number out of range at line 1 column 17"},
      {KDF + " x", "trailing characters at line 1 column " + std::to_string(KDF.size() + 2)},
      {"{\"x\":[1,]}", "expected value at line 1 column 9"},
      {"{\"x\":{\"a\":1,}}", "key must be a string at line 1 column 13"},
      {"{\"x\":[1 2]}", "expected `,` or `]` at line 1 column 9"},
      {"{\"x\":[", "EOF while parsing a list at line 1 column 6"},
      {"{\"x\":[1", "EOF while parsing a list at line 1 column 7"},
  };
  for (const auto& t : tabell) EXPECT_EQ(feil_kdf(t.inn), t.feil) << t.inn;
}

TEST(JsonLeser, TypeOgVerdifeilNavngirVerdienOgForventningen) {
  struct Tilfelle {
    std::string inn, feil;
  };
  // Scalars are reported at their last character, but a list or map is refused before its bracket
  // is consumed, so [1] after the colon gives column 12. Minus zero counts as floating point
  // because an integer cannot hold its sign, and 2^64 also falls back to floating point since it
  // is one past the unsigned 64-bit range. A repeated key is reported after the blanks that follow
  // it, which moves column 18 to 20. With several fields missing, the first in declared order is
  // named.
  const std::vector<Tilfelle> tabell = {
      {"\"x\"", "invalid type: string \"x\", expected struct Kdf at line 1 column 3"},
      {"null", "invalid type: null, expected struct Kdf at line 1 column 4"},
      {"12", "invalid type: integer `12`, expected struct Kdf at line 1 column 2"},
      {"{\"minneKib\":-1}", "invalid value: integer `-1`, expected u32 at line 1 column 14"},
      {"{\"minneKib\":4294967296}", "invalid value: integer `4294967296`, expected u32 at line 1 column 22"},
      {"{\"minneKib\":7.0}", "invalid type: floating point `7.0`, expected u32 at line 1 column 15"},
      {"{\"minneKib\":-0}", "invalid type: floating point `-0.0`, expected u32 at line 1 column 14"},
      {"{\"minneKib\":2.5e3}", "invalid type: floating point `2500.0`, expected u32 at line 1 column 17"},
      {"{\"minneKib\":18446744073709551616}",
       "invalid type: floating point `1.8446744073709552e19`, expected u32 at line 1 column 32"},
      {"{\"minneKib\":\"7\"}", "invalid type: string \"7\", expected u32 at line 1 column 15"},
      {"{\"minneKib\":true}", "invalid type: boolean `true`, expected u32 at line 1 column 16"},
      {"{\"minneKib\":[1]}", "invalid type: sequence, expected u32 at line 1 column 12"},
      {"{\"minneKib\":{}}", "invalid type: map, expected u32 at line 1 column 12"},
      {"{\"navn\":\"a\\\"b\\n\"}", "missing field `minneKib` at line 1 column 17"},
      {"{\n  \"navn\": 5\n}", "invalid type: integer `5`, expected a string at line 2 column 11"},
      {"{\"navn\":\"a\",\"navn\":\"b\"}", "duplicate field `navn` at line 1 column 18"},
      {"{\"navn\":\"a\",\"navn\"  :\"b\"}", "duplicate field `navn` at line 1 column 20"},
      {"{\"navn\":\"a\"}", "missing field `minneKib` at line 1 column 12"},
      {"[\"argon2id\",1]", "invalid length 2, expected struct Kdf with 5 elements at line 1 column 14"},
      {"[]", "invalid length 0, expected struct Kdf with 5 elements at line 1 column 2"},
      {"[\"a\",1,2,3,\"s\",6]", "trailing characters at line 1 column 16"},
      {"[\"a\",1,2,3,\"s\",]", "trailing comma at line 1 column 16"},
  };
  for (const auto& t : tabell) EXPECT_EQ(feil_kdf(t.inn), t.feil) << t.inn;
}

TEST(JsonLeser, UkjenteNoklerHoppesOverSelvDypt) {
  // KDF.substr(1) drops the opening brace, so the known fields continue the same object after the
  // unknown ones. The 1000 nested lists go far past the 127 levels that Leser::inn allows, which
  // shows that skipped values are not held to that limit.
  std::string dyp = "{\"ukjent\":" + std::string(1000, '[') + std::string(1000, ']') +
                    ",\"annet\":{\"a\":[null,true,false,-1.5e3,\"\\ud83d\\ude00\"]}," + KDF.substr(1);
  auto k = kdf_fra_json(dyp);
  ASSERT_TRUE(k) << k.feil();
  EXPECT_EQ(k->minneKib, 65536u);

  // Skipping does not recurse: a million open brackets end in a clean error.
  EXPECT_EQ(feil_kdf("{\"x\":" + std::string(1'000'000, '[')),
            "EOF while parsing a list at line 1 column 1000005");
}

// The 128th level throws Lesefeil. The reader signals by exception, whereas the record functions
// used above hand back a result to be asked for feil().
TEST(JsonLeser, DybdenErBegrensetTil127Nivaer) {
  Leser l("");
  for (int i = 0; i < 127; ++i) l.inn();
  EXPECT_THROW(l.inn(), Lesefeil);
}

TEST(JsonLeser, BeggeFormerOgMellomromRundt) {
  auto a = kdf_fra_json(" \t\r\n" + KDF + " \n\t");
  // The array form is accepted on input only; writing it back gives the object form.
  auto b = kdf_fra_json(R"(["argon2id",65536,3,1,"c2FsdHNhbHRzYWx0c2FsdA=="])");
  ASSERT_TRUE(a) << a.feil();
  ASSERT_TRUE(b) << b.feil();
  EXPECT_EQ(kdf_skriv_json(*a), KDF);
  EXPECT_EQ(kdf_skriv_json(*b), KDF);
  // The surrogate pair joins into one code point: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600, which
  // is F0 9F 98 80 in UTF-8. The runder value is the largest 32-bit unsigned number and must still
  // be accepted.
  auto escape = kdf_fra_json(R"({"navn":"\u00e6\ud83d\ude00\/","minneKib":0,"runder":4294967295,"parallell":1,"salt":""})");
  ASSERT_TRUE(escape) << escape.feil();
  EXPECT_EQ(escape->navn, "æ\xF0\x9F\x98\x80/");
  EXPECT_EQ(escape->runder, 4294967295u);
}

// An already parsed Json value no longer knows where it stood in the text, so these messages carry
// the same wording without the line and column.
TEST(JsonLeser, VerdiFraIpcLesesUtenPosisjon) {
  EXPECT_EQ(meta_les_json(Json::parse(R"({"rolle":"Eier"})")).feil(),
            "unknown variant `Eier`, expected one of `eier`, `ansvarlig`, `medlem`");
  EXPECT_EQ(meta_les_json(Json::parse(R"({"rolle":"eier","salt":7.5})")).feil(),
            "invalid type: floating point `7.5`, expected a string");
}

TEST(JsonSkriver, TeksterEscapesSomPostene) {
  EXPECT_EQ(json_streng("a\"b\\c/d\x01\x1f\b\t\n\f\r é\x7f"), "\"a\\\"b\\\\c/d\\u0001\\u001f\\b\\t\\n\\f\\r é\x7f\"");
  // Passing true selects the indented layout with two spaces per level; the default used further
  // down is compact. Empty lists and objects stay on one line even when indented.
  Skriver s(true);
  s.objekt_start();
  s.nokkel("a");
  s.liste_start();
  s.tekst("x");
  s.tall(std::int64_t{-3});
  s.liste_slutt();
  s.nokkel("b");
  s.objekt_start();
  s.objekt_slutt();
  s.nokkel("c");
  s.liste_start();
  s.liste_slutt();
  s.objekt_slutt();
  EXPECT_EQ(s.ta(), "{\n  \"a\": [\n    \"x\",\n    -3\n  ],\n  \"b\": {},\n  \"c\": []\n}");
}

// The digits are the fewest that read back to the same value, and whole numbers keep .0 so they
// still look like floating point. The switch to exponent form depends on the type: 1e15 is written
// out as a double and 1e16 is not, while a float already uses an exponent at 1e13.
TEST(JsonSkriver, KortesteFlyttallsform) {
  EXPECT_EQ(kortest_f64(7.0), "7.0");
  EXPECT_EQ(kortest_f64(2.5), "2.5");
  EXPECT_EQ(kortest_f64(-0.0), "-0.0");
  EXPECT_EQ(kortest_f64(0.001234), "0.001234");
  EXPECT_EQ(kortest_f64(1e-7), "1e-7");
  EXPECT_EQ(kortest_f64(1e300), "1e300");
  EXPECT_EQ(kortest_f64(1234e30), "1.234e33");
  EXPECT_EQ(kortest_f64(1e15), "1000000000000000.0");
  EXPECT_EQ(kortest_f64(1e16), "1e16");
  // Floats need their own routine: widened to double, 0.1f would print as 0.10000000149011612.
  EXPECT_EQ(kortest_f32(0.1f), "0.1");
  EXPECT_EQ(kortest_f32(0.85f), "0.85");
  EXPECT_EQ(kortest_f32(1.0f), "1.0");
  EXPECT_EQ(kortest_f32(1e-6f), "0.000001");
  EXPECT_EQ(kortest_f32(1e-7f), "1e-7");
  EXPECT_EQ(kortest_f32(1e13f), "1e13");
  Skriver s;
  s.liste_start();
  // JSON has no notation for NaN or infinity, so both are written as null.
  s.flyt32(std::numeric_limits<float>::quiet_NaN());
  s.flyt32(INFINITY);
  s.flyt32(0.5f);
  s.liste_slutt();
  EXPECT_EQ(s.ta(), "[null,null,0.5]");
}

TEST(Base64, StandardMedKanoniskFyllOgUrlUtenFyll) {
  EXPECT_EQ(base64("A"), "QQ==");
  // The bits of FB FF split into 62, 63 and 60, giving +, / and 8. The URL form below swaps the
  // first two for - and _ and drops the padding.
  EXPECT_EQ(base64(std::string("\xfb\xff", 2)), "+/8=");
  EXPECT_EQ(fra_base64("QQ==").value_or("?"), "A");
  EXPECT_EQ(fra_base64("").value_or("?"), "");
  // QR== would decode to the same byte as QQ==, but R leaves a non-zero bit in the unused tail.
  // Refusing it keeps one spelling per value. Blanks and a final newline are refused too.
  for (const char* galt : {"QR==", "QQ=", "Q===", "QQ=A", "Q Q=", "-_8=", "QUJD\n"})
    EXPECT_FALSE(fra_base64(galt).has_value()) << galt;
  EXPECT_EQ(base64_url(std::string("\xfb\xff", 2)), "-_8");
  EXPECT_EQ(fra_base64_url("-_8").value_or("?"), std::string("\xfb\xff", 2));
  EXPECT_FALSE(fra_base64_url("+/8").has_value());
  EXPECT_FALSE(fra_base64_url("QQ==").has_value());
}

TEST(LitenFil, LeserHeleFilenOgAvviserForStore) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folders.
  const auto mappe = std::filesystem::temp_directory_path() / ("vuzuv-poster-" + std::to_string(::getpid()));
  std::filesystem::create_directories(mappe);
  {
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // reads below. The size limit is inclusive: 100 bytes pass a limit of 100 and fail one of 99.
    std::ofstream(mappe / "a.json", std::ios::binary) << std::string(100, 'x');
  }
  EXPECT_EQ(les_liten_fil(mappe / "a.json", 100)->size(), 100u);
  EXPECT_EQ(les_liten_fil(mappe / "a.json", 99).feil(), "filen er større enn 99 byte");
  EXPECT_FALSE(les_liten_fil(mappe / "finnes-ikke", 10));
  std::filesystem::remove_all(mappe);
}

}  // namespace

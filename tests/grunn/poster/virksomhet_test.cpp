/*
 * Holds the readers and writers of the package header, enrolment and request records to exact
 * text, both for what they write and for the errors they give. A reader returns either the record
 * or an error whose column is the last byte consumed when the reading stopped. Objects are read by
 * key and arrays by position. The header refuses unknown keys, while the enrolment record and the
 * nested kdf skip them.
 */
#include "grunn/poster/virksomhet.hpp"

#include <gtest/gtest.h>

using namespace vuzuv::poster;

namespace {

// Must stay in the writer's key order and without spaces, since the round trip is compared with
// this text itself.
const std::string HODE =
    R"({"v":1,"virksomhet":"Etaten","nokkelId":"ABCD-EFGH","kdf":{"navn":"argon2id","minneKib":65536,"runder":3,"parallell":1,"salt":"AAAAAAAAAAAAAAAAAAAAAA=="},"nonce":"AAAAAAAAAAAAAAAA"})";

TEST(Pakkehode, RundturOgAvvisteUkjenteNokler) {
  auto h = pakkehode_fra_json(HODE);
  ASSERT_TRUE(h) << h.feil();
  EXPECT_EQ(h->kdf.parallell, 1u);
  EXPECT_EQ(pakkehode_skriv_json(*h), HODE);
  // Drops the closing brace and appends one more key. The error column is the closing quote of
  // that key, three bytes before the end, so the reader stops before it sees the value.
  const std::string ekstra = HODE.substr(0, HODE.size() - 1) + R"(,"ekstra":1})";
  EXPECT_EQ(pakkehode_fra_json(ekstra).feil(),
            "unknown field `ekstra`, expected one of `v`, `virksomhet`, `nokkelId`, `kdf`, `nonce` at line 1 column " +
                std::to_string(ekstra.size() - 3));
  // The nested Kdf still skips keys of its own.
  EXPECT_TRUE(pakkehode_fra_json(R"({"v":1,"virksomhet":"E","nokkelId":"A","kdf":{"x":0,"navn":"a","minneKib":8,"runder":1,"parallell":1,"salt":"s"},"nonce":"n"})"));
  // The array form is positional: four elements are present and the fifth, the nonce, is missing.
  // Column 27 is the outer closing bracket, where the shortage is noticed.
  EXPECT_EQ(pakkehode_fra_json(R"([1,"E","A",["a",8,1,1,"s"]])").feil(),
            "invalid length 4, expected struct Hode with 5 elements at line 1 column 27");
  // The answer is the zero-based place in the key order (v 0, virksomhet 1, nokkelId 2, kdf 3),
  // and case matters.
  EXPECT_EQ(pakkehode_felt("kdf"), std::optional<std::size_t>(3));
  EXPECT_EQ(pakkehode_felt("Kdf"), std::nullopt);
}

TEST(Innmelding, UkjenteNoklerHoppesOverOgTypefeilNavngirPosten) {
  auto i = innmelding_fra_json(R"({"v":1,"virksomhet":"E","til":"t","epk":"e","nonce":"n","ct":"c","ekstra":1})");
  ASSERT_TRUE(i) << i.feil();
  EXPECT_EQ(innmelding_skriv_json(*i), R"({"v":1,"virksomhet":"E","til":"t","epk":"e","nonce":"n","ct":"c"})");
  EXPECT_EQ(innmelding_fra_json("[]").feil(),
            "invalid length 0, expected struct Innmelding with 6 elements at line 1 column 2");
  EXPECT_EQ(innmelding_fra_json("7").feil(), "invalid type: integer `7`, expected struct Innmelding at line 1 column 1");

  // The wrong type in the first element is reported before the array is found to be too short;
  // column 4 is the closing quote of "1".
  auto f = foresporsel_fra_json(R"(["1",1])");
  EXPECT_EQ(f.feil(), "invalid type: string \"1\", expected u32 at line 1 column 4");
  EXPECT_EQ(foresporsel_fra_json(R"({"v":"1","navn":"a","maskin":"m","pub":"p"})").feil(),
            "invalid type: string \"1\", expected u32 at line 1 column 8");
  // The message spells the type with ø, unlike the C++ identifier.
  EXPECT_EQ(foresporsel_fra_json("true").feil(),
            "invalid type: boolean `true`, expected struct Forespørsel at line 1 column 4");
  const Foresporsel fs{1, "Kari på kontoret", "PC-17", "cHVi"};
  EXPECT_EQ(foresporsel_skriv_json(fs), R"({"v":1,"navn":"Kari på kontoret","maskin":"PC-17","pub":"cHVi"})");
  EXPECT_EQ(*foresporsel_fra_json(foresporsel_skriv_json(fs)), fs);
}

TEST(Innmeldingsinnhold, BeggeRekkefolgerLesesLikt) {
  auto a = innmeldingsinnhold_fra_json(R"({"rot":"Uk9U","virksomhet":"Etaten"})");
  auto b = innmeldingsinnhold_fra_json(R"({"virksomhet":"Etaten","rot":"Uk9U"})");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(*a, *b);
  EXPECT_EQ(innmeldingsinnhold_skriv_json(*a), R"({"rot":"Uk9U","virksomhet":"Etaten"})");
  // A missing key can only be known at the closing brace, here column 14.
  EXPECT_EQ(innmeldingsinnhold_fra_json(R"({"rot":"Uk9U"})").feil(),
            "missing field `virksomhet` at line 1 column 14");
  EXPECT_EQ(innmeldingsinnhold_fra_json(R"(["E"])").feil(),
            "invalid length 1, expected struct Innhold with 2 elements at line 1 column 5");
}

TEST(Som, ArgumentetLesesSomNavnEllerIngen) {
  // Two layers: the result tells failure from success, and the optional inside it is empty when
  // the argument is null.
  EXPECT_EQ(som_les_json(Json("medlem"))->value(), Som::medlem);
  EXPECT_EQ(som_les_json(Json::parse(R"({"samarbeid":null})"))->value(), Som::samarbeid);
  EXPECT_FALSE(som_les_json(Json())->has_value());
  // These errors carry no line or column, because the input is an already parsed value and not
  // text.
  EXPECT_EQ(som_les_json(Json("Medlem")).feil(), "unknown variant `Medlem`, expected `medlem` or `samarbeid`");
  EXPECT_EQ(som_les_json(Json(3)).feil(), "invalid type: integer `3`, expected string or map");
  EXPECT_EQ(som_les_json(Json::array()).feil(), "invalid type: sequence, expected string or map");
}

}  // namespace

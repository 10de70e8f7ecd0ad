/*
 * Exercises the records around a key file: Meta, Kdf, Filhode and Nokkelfilinnhold, the last two
 * nesting the first two. Each is read from text and written back, with the exact string compared.
 * Meta has two readers with different strictness: meta_fra_json takes text and fills in defaults,
 * while meta_les_json takes a parsed Json value and insists on rolle. Optional fields that are
 * unset are left out when written, not written as null.
 */
#include "grunn/poster/nokkelfil.hpp"

#include <gtest/gtest.h>

using namespace vuzuv::poster;

namespace {

TEST(Meta, StandardverdierOgUtelatteNokler) {
  auto tom = meta_fra_json("{}");
  ASSERT_TRUE(tom) << tom.feil();
  EXPECT_EQ(*tom, Meta{});
  // The role is written even when it is the default, while the three optional fields vanish.
  EXPECT_EQ(meta_skriv_json(*tom), R"({"rolle":"eier"})");
  // An empty array is accepted because no field of Meta is required in the text form.
  EXPECT_TRUE(meta_fra_json("[]"));

  auto ansvarlig = meta_fra_json(R"({"rolle": "ansvarlig"})");
  ASSERT_TRUE(ansvarlig);
  EXPECT_EQ(ansvarlig->rolle, Rolle::ansvarlig);
  EXPECT_FALSE(ansvarlig->virksomhet);
  EXPECT_EQ(meta_skriv_json(*ansvarlig), R"({"rolle":"ansvarlig"})");

  Meta full{Rolle::ansvarlig, "Kommunen", "c2FsdA==", "YXZ0cnlraw=="};
  const std::string tekst = meta_skriv_json(full);
  EXPECT_EQ(tekst, R"({"rolle":"ansvarlig","virksomhet":"Kommunen","salt":"c2FsdA==","avtrykk":"YXZ0cnlraw=="})");
  EXPECT_EQ(*meta_fra_json(tekst), full);
  EXPECT_EQ(*meta_fra_json(R"(["medlem","Kommunen"])"), (Meta{Rolle::medlem, "Kommunen", {}, {}}));
}

TEST(Meta, RollenLesesStrengt) {
  EXPECT_EQ(meta_fra_json(R"({"rolle":"Eier"})").feil(),
            "unknown variant `Eier`, expected one of `eier`, `ansvarlig`, `medlem` at line 1 column 15");
  // A role may also be a map with one entry whose value is null. A second entry is refused right
  // after that null, at column 23, before the comma is consumed.
  EXPECT_EQ(meta_fra_json(R"({"rolle":{"medlem":null}})")->rolle, Rolle::medlem);
  EXPECT_EQ(meta_fra_json(R"({"rolle":{"medlem":1}})").feil(),
            "invalid type: integer `1`, expected unit at line 1 column 20");
  EXPECT_EQ(meta_fra_json(R"({"rolle":{"medlem":null,"eier":null}})").feil(), "expected value at line 1 column 23");
  EXPECT_EQ(meta_fra_json(R"({"rolle":5})").feil(),
            "invalid type: integer `5`, expected string or map at line 1 column 10");
  EXPECT_EQ(meta_fra_json(R"({"rolle":"eier"} x)").feil(), "trailing characters at line 1 column 18");
  EXPECT_EQ(meta_rolle_les_json(Json("ansvarlig")).ok(), true);
  EXPECT_EQ(rolle_skriv_json(Rolle::medlem), "\"medlem\"");
}

TEST(Meta, VerdileserenKreverRollen) {
  // Here a missing role is an error, whereas the text reader above turns {} into eier. Swapping
  // one reader for the other would change what an empty object means.
  EXPECT_EQ(meta_les_json(Json::object()).feil(), "missing field `rolle`");
  auto m = meta_les_json(Json::parse(R"({"rolle":"medlem","virksomhet":"Etaten","ukjent":[1]})"));
  ASSERT_TRUE(m) << m.feil();
  EXPECT_EQ(m->virksomhet.value_or(""), "Etaten");
  // A default Json is null, which is a successful read of no Meta: the outer result is true and
  // the inner optional is empty.
  auto ingen = meta_les_json_valgfri(Json());
  ASSERT_TRUE(ingen);
  EXPECT_FALSE(ingen->has_value());
  EXPECT_EQ(meta_les_json(Json("eier")).feil(), "invalid type: string \"eier\", expected struct Meta");
}

TEST(Filhode, RundturOgManglendeFelt) {
  const std::string tekst =
      R"({"kdf":{"navn":"argon2id","minneKib":65536,"runder":3,"parallell":1,"salt":"AAAAAAAAAAAAAAAAAAAAAA=="},)"
      R"("nonce":"AAAAAAAAAAAAAAAA","nokkelId":"ABCD-EFGH","laget":"2026-12-15"})";
  auto h = filhode_fra_json(tekst);
  ASSERT_TRUE(h) << h.feil();
  EXPECT_EQ(h->kdf.minneKib, 65536u);
  EXPECT_EQ(h->nokkelId, "ABCD-EFGH");
  EXPECT_EQ(filhode_skriv_json(*h), tekst);

  // Cutting before the last key and closing the object again puts the brace at the final byte, so
  // the column equals the length.
  const std::string uten = tekst.substr(0, tekst.find(",\"laget\"")) + "}";
  EXPECT_EQ(filhode_fra_json(uten).feil(), "missing field `laget` at line 1 column " + std::to_string(uten.size()));
  // A missing field inside the nested Kdf points at the Kdf's closing brace.
  EXPECT_EQ(filhode_fra_json(R"({"kdf":{"navn":"argon2id"},"nonce":"a"})").feil(),
            "missing field `minneKib` at line 1 column 26");

  // The unknown versjon is skipped on reading and therefore lost when the record is written again.
  auto kdf = kdf_fra_json(R"({"versjon":2,"navn":"argon2id","minneKib":8,"runder":1,"parallell":1,"salt":"s"})");
  ASSERT_TRUE(kdf) << kdf.feil();
  EXPECT_EQ(kdf_skriv_json(*kdf), R"({"navn":"argon2id","minneKib":8,"runder":1,"parallell":1,"salt":"s"})");
}

TEST(Nokkelfilinnhold, MetaNullErIngenOgUtelates) {
  auto i = nokkelfilinnhold_fra_json(R"({"versjon":1,"nokkel":"QUJD","meta":null})");
  ASSERT_TRUE(i) << i.feil();
  EXPECT_FALSE(i->meta);
  EXPECT_EQ(nokkelfilinnhold_skriv_json(*i), R"({"versjon":1,"nokkel":"QUJD"})");

  auto med = nokkelfilinnhold_fra_json(R"([1,"QUJD",{"rolle":"medlem","virksomhet":"Etaten"}])");
  ASSERT_TRUE(med) << med.feil();
  EXPECT_EQ(nokkelfilinnhold_skriv_json(*med), R"({"versjon":1,"nokkel":"QUJD","meta":{"rolle":"medlem","virksomhet":"Etaten"}})");
  // The trailing meta may be left off the array, but nokkel may not. The message still names the
  // full count of 3.
  EXPECT_TRUE(nokkelfilinnhold_fra_json(R"([1,"QUJD"])"));
  EXPECT_EQ(nokkelfilinnhold_fra_json(R"([1])").feil(),
            "invalid length 1, expected struct Innhold with 3 elements at line 1 column 3");
  EXPECT_EQ(nokkelfilinnhold_fra_json(R"({"versjon":1,"nokkel":"QUJD","meta":"x"})").feil(),
            "invalid type: string \"x\", expected struct Meta at line 1 column 39");
}

TEST(Kdf, NyHarFriskSalt) {
  const Kdf a = kdf_ny(65536, 3, 1), b = kdf_ny(65536, 3, 1);
  EXPECT_EQ(a.navn, "argon2id");
  // The salt is kept as base64 and must decode to 16 bytes; a failed decode gives an empty string
  // and size 0. Equal salts from two calls would mean it is not drawn afresh.
  EXPECT_EQ(fra_base64(a.salt).value_or("").size(), 16u);
  EXPECT_NE(a.salt, b.salt);
}

}  // namespace

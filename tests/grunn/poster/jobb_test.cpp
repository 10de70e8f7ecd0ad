/*
 * Pins the JSON form of Jobb by reading text with jobb_fra_json, writing it with jobb_skriv_json
 * and comparing whole strings. TOM_JOBB ties the tests together: it fixes the key order, and that
 * order is also the position used by the array form and by jobb_felt. Failures come back as a
 * result whose feil() text is compared to the last character, so rewording a message or shifting a
 * column breaks these tests.
 */
#include "grunn/poster/jobb.hpp"

#include <gtest/gtest.h>

using namespace vuzuv::poster;

namespace {

// Absent optionals are written as null, not left out, so a default job still shows 25 keys.
const std::string TOM_JOBB =
    R"({"kommando":"","kilde":null,"ut":null,"prosjekt":null,"utenProsjekt":false,"navn":null,"kodeform":null,)"
    R"("hjemmel":null,"grupper":null,"ansikter":null,"bareEndrede":false,"prove":false,"resultat":null,)"
    R"("godtaVilkar":false,"stille":false,"frist":0,"ro":0,"intervall":0,"enGang":false,"finder":false,)"
    R"("vedSiden":false,"retning":null,"tekst":null,"ren":false,"tjeneste":false})";

TEST(Jobb, TomtObjektGirStandardjobbOgAlle25Nokler) {
  auto j = jobb_fra_json("{}\n");
  ASSERT_TRUE(j) << j.feil();
  EXPECT_EQ(*j, Jobb{});
  EXPECT_EQ(jobb_skriv_json(*j), TOM_JOBB);
  EXPECT_EQ(*jobb_fra_json(TOM_JOBB), Jobb{});
}

TEST(Jobb, FulltUtfyltJobbGjorRundtur) {
  Jobb j;
  j.kommando = "rens";
  j.kilde = "C:\\Mapper\\Saker";
  j.ut = "/tmp/ut";
  j.grupper = std::vector<std::string>{"navn", "fnr"};
  j.ansikter = false;
  // The largest 64-bit unsigned value; a reader going through a double would round it and fail the
  // comparison.
  j.frist = 18446744073709551615ull;
  j.intervall = 5;
  j.tekst = "Linje 1\nLinje «2»\t\"sitat\"";
  j.ren = j.tjeneste = j.enGang = true;
  const std::string tekst = jobb_skriv_json(j);
  EXPECT_NE(tekst.find(R"("kilde":"C:\\Mapper\\Saker")"), std::string::npos);
  EXPECT_NE(tekst.find(R"("grupper":["navn","fnr"],"ansikter":false)"), std::string::npos);
  // In this raw literal \n and \t are two characters each: control characters and quotes are
  // escaped, while « and » stay as plain UTF-8.
  EXPECT_NE(tekst.find(R"("tekst":"Linje 1\nLinje «2»\t\"sitat\"")"), std::string::npos);
  auto tilbake = jobb_fra_json(tekst);
  ASSERT_TRUE(tilbake) << tilbake.feil();
  EXPECT_EQ(*tilbake, j);
}

TEST(Jobb, LesingEtterReglene) {
  auto a = jobb_fra_json(R"({"kommando": "rens", "kilde": "mappe", "ukjent": 1})");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->kilde.value_or(""), "mappe");
  // Array elements fill fields by position, and a short array leaves the rest at their defaults.
  auto b = jobb_fra_json(R"(["rens", "mappe"])");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->kommando, "rens");
  EXPECT_EQ(b->kilde.value_or(""), "mappe");
  EXPECT_FALSE(b->ut);
  EXPECT_EQ(jobb_fra_json(R"({"ansikter": null})")->ansikter, std::nullopt);
  // Null and false must stay distinct, since an unset ansikter is not the same as one switched
  // off.
  EXPECT_EQ(jobb_fra_json(R"({"ansikter": false})")->ansikter, std::optional<bool>(false));
  EXPECT_EQ(jobb_fra_json(R"({"grupper": ["navn", "fnr"]})")->grupper->size(), 2u);

  struct Tilfelle {
    std::string inn, feil;
  };
  // Columns point at the last character consumed: the second kommando key ends at column 31,
  // before its value is read.
  const std::vector<Tilfelle> tabell = {
      {R"({"kommando": "rens", "kommando": "skann"})", "duplicate field `kommando` at line 1 column 31"},
      {R"({"frist": -5})", "invalid value: integer `-5`, expected u64 at line 1 column 12"},
      {R"({"frist": 2.5})", "invalid type: floating point `2.5`, expected u64 at line 1 column 13"},
      {R"({"frist": null})", "invalid type: null, expected u64 at line 1 column 14"},
      {R"({"kommando": null})", "invalid type: null, expected a string at line 1 column 17"},
      {R"({"stille": null})", "invalid type: null, expected a boolean at line 1 column 15"},
      {R"({"grupper": "navn"})", "invalid type: string \"navn\", expected a sequence at line 1 column 18"},
      {R"({"grupper": ["navn", 5]})", "invalid type: integer `5`, expected a string at line 1 column 22"},
      {R"({} {})", "trailing characters at line 1 column 4"},
  };
  for (const auto& t : tabell) EXPECT_EQ(jobb_fra_json(t.inn).feil(), t.feil) << t.inn;
  // More than 25 elements.
  std::string lang = R"(["rens",null,null,null,false,null,null,null,null,null,false,false,null,false,false,0,0,0,)"
                     R"(false,false,false,null,null,false,false,1])";
  // The 26th element, 1, stands just before the closing bracket, hence size minus one.
  EXPECT_EQ(jobb_fra_json(lang).feil(), "trailing characters at line 1 column " + std::to_string(lang.size() - 1));
}

TEST(Jobb, FeltnavnSlasOppEksakt) {
  EXPECT_EQ(jobb_felt("kommando"), std::optional<std::size_t>(0));
  EXPECT_EQ(jobb_felt("tjeneste"), std::optional<std::size_t>(24));
  EXPECT_EQ(jobb_felt("Kommando"), std::nullopt);
}

}  // namespace

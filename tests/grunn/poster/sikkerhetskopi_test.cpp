/*
 * Checks the backup record Sikkerhetskopi, its companion Skjult, the reply Plassvar and the window
 * placement Plass. Each test feeds compact JSON to a reader or compares a writer's exact output.
 * The rules to keep apart concern absent values: skjult disappears when unset, kryptert is written
 * even when false, and ledig is written as null.
 */
#include "grunn/poster/plass.hpp"
#include "grunn/poster/sikkerhetskopi.hpp"

#include <gtest/gtest.h>

using namespace vuzuv::poster;

namespace {

TEST(Sikkerhetskopi, SkjultUtelatesOgKryptertErUsannUtenNokkel) {
  auto s = sikkerhetskopi_fra_json(R"({"id":"20261215-1","navn":"Saker","kilde":"/home/k/Saker","laget":1765790000000,"filer":3,"bytes":1024,"ukjent":[]})");
  ASSERT_TRUE(s) << s.feil();
  EXPECT_FALSE(s->kryptert);
  EXPECT_FALSE(s->skjult);
  EXPECT_EQ(sikkerhetskopi_skriv_json(*s),
            R"({"id":"20261215-1","navn":"Saker","kilde":"/home/k/Saker","laget":1765790000000,"filer":3,"bytes":1024,"kryptert":false})");
  EXPECT_EQ(sikkerhetskopi_fra_json(R"({"id":"a","navn":"","kilde":"","laget":1,"filer":2})").feil(),
            "missing field `bytes` at line 1 column 51");
  // The first six elements are required, while kryptert and skjult may be left off; five elements
  // fail.
  EXPECT_TRUE(sikkerhetskopi_fra_json(R"(["a","","",1,2,3])"));
  EXPECT_EQ(sikkerhetskopi_fra_json(R"(["a","","",1,2])").feil(),
            "invalid length 5, expected struct Sikkerhetskopi with 8 elements at line 1 column 15");
  EXPECT_EQ(sikkerhetskopi_felt("skjult"), std::optional<std::size_t>(7));
}

TEST(Sikkerhetskopi, KryptertInfoJsonErInnrykketMedSkjult) {
  const Sikkerhetskopi s{"k1", "", "", 5, 1, 9, true, "c2tqdWx0"};
  const std::string info = sikkerhetskopi_info_json(s);
  EXPECT_EQ(info,
            "{\n  \"id\": \"k1\",\n  \"navn\": \"\",\n  \"kilde\": \"\",\n  \"laget\": 5,\n  \"filer\": 1,\n"
            "  \"bytes\": 9,\n  \"kryptert\": true,\n  \"skjult\": \"c2tqdWx0\"\n}");
  EXPECT_EQ(*sikkerhetskopi_fra_json(info), s);
  Sikkerhetskopi liste = s;
  // The writer does not hide skjult by itself. A copy meant to go out without it must have the
  // field reset first.
  liste.skjult.reset();
  EXPECT_EQ(sikkerhetskopi_skriv_json(liste).find("skjult"), std::string::npos);

  const Skjult skjult{"Saker «2026»", "C:\\Users\\kari\\Saker"};
  EXPECT_EQ(skjult_skriv_json(skjult), R"({"navn":"Saker «2026»","kilde":"C:\\Users\\kari\\Saker"})");
  EXPECT_EQ(*skjult_fra_json(skjult_skriv_json(skjult)), skjult);
  // A single character straight after the closing brace is enough to refuse the text; the brace is
  // column 24 and x is 25.
  EXPECT_EQ(skjult_fra_json(R"({"navn":"a","kilde":"b"}x)").feil(), "trailing characters at line 1 column 25");
  EXPECT_EQ(plass_svar_skriv_json(Plassvar{12, std::nullopt}), R"({"bytes":12,"ledig":null})");
  EXPECT_EQ(plass_svar_skriv_json(Plassvar{12, 40}), R"({"bytes":12,"ledig":40})");
}

TEST(Plass, VindusplasseringLesesIBeggeFormer) {
  // Positions are signed, so x can be negative, while b and h are unsigned. A missing maks means
  // false.
  auto p = plass_fra_json(R"({"x": -1200, "y": 40, "b": 1100, "h": 720})");
  ASSERT_TRUE(p) << p.feil();
  EXPECT_EQ(*p, (Plass{-1200, 40, 1100, 720, false}));
  EXPECT_EQ(plass_skriv_json(*p), R"({"x":-1200,"y":40,"b":1100,"h":720,"maks":false})");
  EXPECT_EQ(*plass_fra_json("[10, 20, 1100, 720, true]"), (Plass{10, 20, 1100, 720, true}));
  EXPECT_EQ(plass_fra_json(R"({"x": 10, "y": 10, "b": -5, "h": 720})").feil(),
            "invalid value: integer `-5`, expected u32 at line 1 column 26");
  // One past the largest signed 32-bit value; it is refused instead of wrapping to a negative
  // position.
  EXPECT_EQ(plass_fra_json(R"({"x": 2147483648, "y": 0, "b": 1, "h": 1})").feil(),
            "invalid value: integer `2147483648`, expected i32 at line 1 column 16");
  EXPECT_EQ(plass_fra_json(R"({"x": -2147483649, "y": 0, "b": 1, "h": 1})").feil(),
            "invalid value: integer `-2147483649`, expected i32 at line 1 column 17");
  EXPECT_EQ(plass_fra_json("[1,2,3]").feil(), "invalid length 3, expected struct Plass with 5 elements at line 1 column 7");
  // The smallest int is built by subtraction because 2147483648 does not itself fit an int. A
  // height of 0 comes back unchanged, so the reader checks type ranges, not sensible sizes.
  EXPECT_EQ(*plass_fra_json(plass_skriv_json(Plass{-2147483647 - 1, 2147483647, 4294967295u, 0, true})),
            (Plass{-2147483647 - 1, 2147483647, 4294967295u, 0, true}));
}

}  // namespace

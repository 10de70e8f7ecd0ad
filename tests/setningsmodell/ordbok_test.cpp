// The sentence tokenizer: GPT-2's word pieces, the byte table, the longest
// match first, the frame and the cap, and the vocabulary reader's refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "setningsmodell/ordbok.hpp"

using namespace vuzuv::setningsmodell;

namespace {

std::string tokenfil(const nlohmann::json& ordliste) { return nlohmann::json{{"model", {{"vocab", ordliste}}}}.dump(); }

// Token texts are written in the byte table's alphabet: Ġ is the blank, Ċ the
// line feed, "Ã¦" æ's two bytes C3 A6, "Â²" ²'s two bytes C2 B2.
nlohmann::json ordliste() {
  return {{"[UNK]", 0}, {"[CLS]", 1}, {"[SEP]", 2}, {"Ġ", 3}, {"ĠHei", 4}, {"Ġhan", 5}, {"'s", 6}, {"'", 7},
          {"S", 8},     {"Ġabc", 9},  {"123", 10},  {"Ġx", 11}, {"Â²", 12}, {"Ċ", 13},  {"Hei", 14}, {"Ġb", 15},
          {"Ġbl", 16},  {"Ã¥", 17},   {"bÃ¦r", 18},  {"Ã¸", 19}, {"Ġ" + std::string(99, 'a'), 20},
          {"Ġ" + std::string(100, 'a'), 21}};
}

Ordbok les(const nlohmann::json& liste) {
  auto ob = ordbok_les(tokenfil(liste));
  EXPECT_TRUE(ob) << ob.feil();
  return *ob;
}

}  // namespace

TEST(Ordbok, CutsTextIntoWordPiecesByTheirKinds) {
  const struct {
    std::string tekst;
    std::vector<std::string> stykker;
  } tilfeller[] = {
      {"", {" "}},
      {"Hei", {" Hei"}},
      {" Hei", {" Hei"}},
      {"han's", {" han", "'s"}},
      {"han'S", {" han", "'", "S"}},
      {"we'll 're've'd'm't", {" we", "'ll", " '", "re", "'ve", "'d", "'m", "'t"}},
      {"x'l", {" x", "'", "l"}},
      {"  Hei", {" ", " Hei"}},
      {"\nHei", {" ", "\n", "Hei"}},
      {"a\t Hei", {" a", "\t", " Hei"}},
      {"Hei  ", {" Hei", "  "}},
      {"  ", {"  "}},
      {"a\r\n\r\nb", {" a", "\r\n\r", "\n", "b"}},
      {"abc123", {" abc", "123"}},
      {"x²", {" x", "²"}},
      {"blåbær, ørret!?", {" blåbær", ",", " ørret", "!?"}},
      {"x''s", {" x", "''", "s"}},
      // Pinned: 一 has a numeric value but is a letter (category Lo); Ⅻ is a
      // digit (Nl); U+0085 and U+00A0 are white space, U+FEFF and U+001F not.
      {"x一2", {" x一", "2"}},
      {"aⅫ9", {" a", "Ⅻ9"}},
      {"!\u0085!", {" !", "\u0085", "!"}},
      {"!\u00A0!", {" !", "\u00A0", "!"}},
      {"!\uFEFF!", {" !\uFEFF!"}},
      {"!\x1F!", {" !\x1F!"}},
      {"e\xCC\x81t", {" e", "\xCC\x81", "t"}},
  };
  for (const auto& t : tilfeller) EXPECT_EQ(ordbok_stykker(t.tekst), t.stykker) << "«" << t.tekst << "»";
}

TEST(Ordbok, MatchesTheLongestKnownStretchFirstInsideTheFrame) {
  const Ordbok ob = les(ordliste());
  const std::string a100(100, 'a'), a99(99, 'a');
  const struct {
    std::string tekst;
    std::vector<std::int64_t> ider;
  } tilfeller[] = {
      {"", {1, 3, 2}},
      {"Hei", {1, 4, 2}},
      {" Hei", {1, 4, 2}},
      {"han's", {1, 5, 6, 2}},
      {"han'S", {1, 5, 7, 8, 2}},
      {"  Hei", {1, 3, 4, 2}},
      {"\nHei", {1, 3, 13, 14, 2}},
      {"abc123", {1, 9, 10, 2}},
      {"x²", {1, 11, 12, 2}},
      // æ, ø and å are two table characters each; "Ġbl" is taken before "Ġb".
      {"blåbær", {1, 16, 17, 18, 2}},
      // The remainder "x" is unknown: one [UNK] in place of Ġbl and Ã¥.
      {"blåx", {1, 0, 2}},
      {"ø", {1, 3, 19, 2}},
      // 100 table characters are looked up, 101 are [UNK] though the map holds them.
      {a99, {1, 20, 2}},
      {a100, {1, 0, 2}},
  };
  for (const auto& t : tilfeller) EXPECT_EQ(ordbok_del_opp(ob, t.tekst), t.ider) << "«" << t.tekst << "»";

  auto uten_blank = ordliste();
  uten_blank.erase("Ġ");
  EXPECT_EQ(ordbok_del_opp(les(uten_blank), ""), (std::vector<std::int64_t>{1, 0, 2}));
}

TEST(Ordbok, ALongTextIsCutTo254PiecesBetweenTheFrame) {
  const Ordbok ob = les(ordliste());
  std::string tekst;
  for (int i = 0; i < 400; ++i) tekst += "Hei ";
  auto ider = ordbok_del_opp(ob, tekst);
  ASSERT_EQ(ider.size(), 256u);
  EXPECT_EQ(ider.front(), 1);
  EXPECT_EQ(ider.back(), 2);
  for (std::size_t i = 1; i + 1 < ider.size(); ++i) ASSERT_EQ(ider[i], 4) << i;
  std::string blaabaer;
  for (int i = 0; i < 90; ++i) blaabaer += "blåbær ";
  auto kuttet = ordbok_del_opp(ob, blaabaer);
  ASSERT_EQ(kuttet.size(), 256u);
  // The cut falls inside the 85th word: its first two stretches stay.
  EXPECT_EQ(kuttet[252], 18);
  EXPECT_EQ(kuttet[253], 16);
  EXPECT_EQ(kuttet[254], 17);
}

TEST(Ordbok, TakesOnlyIdsThatAre64BitIntegers) {
  auto liste = ordliste();
  liste["Ġabc"] = 9223372036854775808u;  // 2^63
  liste["123"] = 9223372036854775807;
  liste["Ġx"] = 11.5;
  liste["Â²"] = "12";
  liste["Ċ"] = -13;
  const Ordbok ob = les(liste);
  EXPECT_EQ(ordbok_del_opp(ob, "abc123"), (std::vector<std::int64_t>{1, 0, 9223372036854775807, 2}));
  EXPECT_EQ(ordbok_del_opp(ob, "x²"), (std::vector<std::int64_t>{1, 0, 0, 2}));
  EXPECT_EQ(ordbok_del_opp(ob, "\nHei"), (std::vector<std::int64_t>{1, 3, -13, 14, 2}));
}

TEST(Ordbok, RefusesAFileWithoutAUsableVocabulary) {
  const struct {
    std::string tekst;
    std::string feil;
  } tilfeller[] = {
      {"{}", "ordboken har ingen ordliste"},
      {R"({"model": []})", "ordboken har ingen ordliste"},
      {R"({"model": {"vocab": [["[UNK]", 0]]}})", "ordboken har ingen ordliste"},
      {R"([{"model": {"vocab": {}}}])", "ordboken har ingen ordliste"},
      {R"({"model": {"vocab": {"[CLS]": 1, "[SEP]": 2}}})", "ordboken mangler [UNK]"},
      {R"({"model": {"vocab": {"[UNK]": 0.5, "[CLS]": 1, "[SEP]": 2}}})", "ordboken mangler [UNK]"},
      {R"({"model": {"vocab": {"[UNK]": 0, "[SEP]": 2}}})", "ordboken mangler [CLS]"},
      {R"({"model": {"vocab": {"[UNK]": 0, "[CLS]": 1, "[SEP]": null}}})", "ordboken mangler [SEP]"},
  };
  for (const auto& t : tilfeller) {
    auto ob = ordbok_les(t.tekst);
    ASSERT_FALSE(ob) << t.tekst;
    EXPECT_EQ(ob.feil(), t.feil) << t.tekst;
  }
  for (const char* ikke_json : {"ikke json", "", "{\"model\": {\"vocab\": {}"}) {
    auto ob = ordbok_les(ikke_json);
    ASSERT_FALSE(ob);
    EXPECT_TRUE(ob.feil().starts_with("ordboken: [json.exception.parse_error.")) << ob.feil();
  }
}

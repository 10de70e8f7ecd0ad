// The key code: drawn bits, its shown form, and typed input read back.
#include <gtest/gtest.h>

#include <set>

#include "grunn/poster/nokkelkode.hpp"

using namespace vuzuv::poster;

namespace {

TEST(Nokkelkode, BitsOfFixedBytesInBase32Order) {
  const struct {
    std::array<std::uint8_t, 8> bytes;
    const char* kode;
  } tilfeller[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0}, "000000000000"},
      {{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}, "ZZZZZZZZZZZZ"},
      // 00001 00010 00011 … : each 5-bit group is the next character.
      {{0x08, 0x86, 0x42, 0x98, 0xe8, 0x4a, 0x96, 0xc0}, "123456789ABC"},
      // The top bit is the first character's highest bit.
      {{0x80, 0, 0, 0, 0, 0, 0, 0}, "G00000000000"},
      // The last used bit is bit 4 of byte 7.
      {{0, 0, 0, 0, 0, 0, 0, 0x10}, "000000000001"},
  };
  for (const auto& t : tilfeller) EXPECT_EQ(nokkelkode_fra_bytes(t.bytes), t.kode);
  // The last four bits of byte 7 are not used.
  EXPECT_EQ(nokkelkode_fra_bytes({1, 2, 3, 4, 5, 6, 7, 0x80}), nokkelkode_fra_bytes({1, 2, 3, 4, 5, 6, 7, 0x8f}));
}

TEST(Nokkelkode, DrawnCodesAvoidLookalikesAndReadBackFromTheirShownForm) {
  std::set<std::string> sett;
  for (int i = 0; i < 200; ++i) {
    const std::string kode = nokkelkode_ny();
    ASSERT_EQ(kode.size(), 12u);
    EXPECT_EQ(kode.find_first_of("ILOU"), std::string::npos) << kode;
    const std::string vist = nokkelkode_vis(kode);
    EXPECT_EQ(vist.size(), 14u);
    EXPECT_EQ(vist[4], '-');
    EXPECT_EQ(vist[9], '-');
    EXPECT_EQ(*nokkelkode_tolk(vist), kode);
    sett.insert(kode);
  }
  EXPECT_EQ(sett.size(), 200u);
}

TEST(Nokkelkode, TypedInputIsNormalisedOrRefused) {
  const struct {
    const char* inn;
    const char* kode;  // or the error
    bool ok;
  } tilfeller[] = {
      {"abcd-efgh-jkmn", "ABCDEFGHJKMN", true},
      {"  ABCD EFGH\nJKMN \t", "ABCDEFGHJKMN", true},
      {"ABCD\xE2\x80\xAF" "EFGH\xE3\x80\x80JKMN", "ABCDEFGHJKMN", true},  // narrow and ideographic spaces
      {"oOiI-lL23-4567", "001111234567", true},  // O reads as 0, I and L as 1
      {"ABCD-EFGH-JKMU", "Koden stemmer ikke.", false},
      {"ABCD-EFGH-JKM.", "Koden stemmer ikke.", false},
      {"ABCD_EFGH_JKMN", "Koden stemmer ikke.", false},
      {"ÅBCD-EFGH-JKMN", "Koden stemmer ikke.", false},
      {"U", "Koden stemmer ikke.", false},  // a wrong character before a wrong length
      {"ABCD-EFGH-JKM", "Nøkkelkoden har 12 tegn: XXXX-XXXX-XXXX.", false},
      {"ABCD-EFGH-JKMNP", "Nøkkelkoden har 12 tegn: XXXX-XXXX-XXXX.", false},
      {"", "Nøkkelkoden har 12 tegn: XXXX-XXXX-XXXX.", false},
      {" \n ", "Nøkkelkoden har 12 tegn: XXXX-XXXX-XXXX.", false},
  };
  for (const auto& t : tilfeller) {
    auto r = nokkelkode_tolk(t.inn);
    if (t.ok) {
      ASSERT_TRUE(r) << t.inn;
      EXPECT_EQ(*r, t.kode) << t.inn;
    } else {
      EXPECT_EQ(r.feil(), t.kode) << t.inn;
    }
  }
}

}  // namespace

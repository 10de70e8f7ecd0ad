#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "grunn/synlig.hpp"

namespace {

// The page and the host show a name alike: both are held to the same table.
TEST(SynligTekst, SomSidenViserDen) {
  std::ifstream f(std::string(TEST_DATA) + "/fiendtlig/synlig.json");
  std::stringstream s;
  s << f.rdbuf();
  const auto tilfeller = nlohmann::json::parse(s.str());
  ASSERT_GT(tilfeller.size(), 5u);
  for (const auto& t : tilfeller)
    EXPECT_EQ(vuzuv::synlig_tekst(t[0].get<std::string>()), t[1].get<std::string>()) << t[0];
}

TEST(SynligTekst, BytesSomIkkeErTegn) {
  // 0x9b is the 8-bit CSI some terminals obey; a cut sequence is shown as bytes too.
  EXPECT_EQ(vuzuv::synlig_tekst("a\x9b" "2Jb\xc3"), "a\\x9b2Jb\\xc3");
  EXPECT_EQ(vuzuv::synlig_tekst("\xe2\x80\xae"), "\\u202e");
}

}  // namespace

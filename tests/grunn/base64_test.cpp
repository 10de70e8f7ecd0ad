/*
 * Checks both Base64 alphabets, and that the standard decoder accepts just one spelling of a
 * value.
 */
#include "grunn/base64.hpp"

#include <gtest/gtest.h>

#include "grunn/krypto.hpp"

using namespace vuzuv;

TEST(Base64, Rfc4648VectorsBothWays) {
  const std::pair<const char*, const char*> par[] = {{"", ""},         {"f", "Zg=="},     {"fo", "Zm8="},
                                                     {"foo", "Zm9v"},  {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
                                                     {"foobar", "Zm9vYmFy"}};
  for (auto [klar, b64] : par) {
    EXPECT_EQ(base64::skriv(krypto::som_bytes(klar)), b64);
    auto tilbake = base64::les(b64);
    ASSERT_TRUE(tilbake) << b64;
    EXPECT_EQ(std::string(tilbake->begin(), tilbake->end()), klar);
  }
  // The sixteen bits split into 62, 63 and, after zero padding, 60: the first two are where the
  // alphabets differ.
  const std::uint8_t b[] = {0xfb, 0xff};
  EXPECT_EQ(base64::skriv(b), "+/8=");
  EXPECT_EQ(base64::skriv_url(b), "-_8");
  EXPECT_TRUE(base64::les_url("-_8"));
}

TEST(Base64, OnlyCanonicalTextDecodes) {
  // "Zh==" would give the same byte as "Zg==" but leaves an unused bit set, so it is refused.
  for (const char* t : {"Zg", "Zg=", "Zh==", "Zm9=", "Z===", "Zg==Zg==", "Zm 9v", "Zm9v\n", "-_8=", "=Zg="}) {
    auto r = base64::les(t);
    EXPECT_FALSE(r) << t;
    if (!r) {
      EXPECT_EQ(r.feil().rfind("Ugyldig Base64: ", 0), 0u) << r.feil();
    }
  }
  // Places count from zero: '!' is the third character.
  EXPECT_EQ(base64::les("Zm!v").feil(), "Ugyldig Base64: tegnet «!» på plass 2.");
}

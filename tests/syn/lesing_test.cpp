// The whole reading on real pictures made by tests/data/bilder/lag_bilder.py.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "syn/lesing.hpp"
#include "tesseract/tesseract.hpp"

using namespace vuzuv;

namespace {

std::string les(const std::string& navn) {
  std::ifstream f(std::string(TEST_DATA) + "/bilder/" + navn, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string alt(const syn::Bildeanalyse& a) {
  std::string t;
  for (const auto& l : a.tekst) t += l.tekst + "\n";
  return t;
}

}  // namespace

TEST(Bildelesing, SkannetSideGirLinjerMedOrdOgMendedeAdresser) {
  ASSERT_TRUE(tesseract::tesseract_sted());
  auto a = syn::syn_les(les("side.png"), false);
  ASSERT_TRUE(a) << a.feil();
  EXPECT_EQ(a->sprak.value_or(""), "nor/Tesseract");
  const std::string t = alt(*a);
  EXPECT_NE(t.find("Kari Nordmann"), std::string::npos) << t;
  EXPECT_NE(t.find("kari.nordmann@eksempel.no,"), std::string::npos) << t;
  EXPECT_NE(t.find("per.hansen@firma.no."), std::string::npos) << t;
  // Two phrases far apart on one row are two lines.
  bool saksbehandler = false, oslo = false;
  for (const auto& l : a->tekst) {
    saksbehandler |= l.tekst == "Saksbehandler";
    oslo |= l.tekst == "Oslo kommune";
    EXPECT_EQ(l.ord.empty(), false);
    for (const auto& o : l.ord) {
      EXPECT_GE(o.boks.x, l.boks.x - 1e-9);
      EXPECT_LE(o.boks.x + o.boks.bredde, l.boks.x + l.boks.bredde + 1e-9);
    }
  }
  EXPECT_TRUE(saksbehandler && oslo) << t;
}

TEST(Bildelesing, SkjevtFotoRettesOpp) {
  auto a = syn::syn_les(les("skjev.jpg"), false);
  ASSERT_TRUE(a) << a.feil();
  const std::string t = alt(*a);
  EXPECT_GE(a->tekst.size(), 8u) << t;
  EXPECT_NE(t.find("Fødselsnummer 150385 12345"), std::string::npos) << t;
  EXPECT_NE(t.find("Storgata 12"), std::string::npos) << t;
  // Straightened: the lines carry the tilt, their boxes lie in the photo's frame.
  int skra = 0;
  for (const auto& l : a->tekst) {
    if (std::abs(std::abs(l.vinkel) - 5) < 1) ++skra;
    EXPECT_GT(l.boks.x, -0.05);
    EXPECT_LT(l.boks.x + l.boks.bredde, 1.05);
  }
  EXPECT_GE(skra, 8) << t;
}

TEST(Bildelesing, ForStortBildeAvvisesForDekoding) {
  // A PNG header claiming 30,000 × 30,000 pixels.
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0u0\0\0u0\x08\x02\0\0\0\0\0\0\0", 33);
  auto a = syn::syn_les(png, false);
  ASSERT_FALSE(a);
  EXPECT_EQ(a.feil(), "Bildet lar seg ikke åpne: bildet er for stort (30000 × 30000 piksler)");
}

TEST(Bildelesing, UlesbareBytesOgBase64) {
  auto a = syn::syn_les("ikke et bilde", false);
  ASSERT_FALSE(a);
  EXPECT_EQ(a.feil().rfind("Bildet lar seg ikke åpne: ", 0), 0u) << a.feil();
  auto b = syn::analyser_bilde_arbeid("%%%");
  ASSERT_FALSE(b);
  EXPECT_EQ(b.feil().find("Bildet"), std::string::npos);
}

// The whole reading on real pictures made by tests/data/bilder/lag_bilder.py.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <optional>
#include <sstream>
#include <thread>

#include "../felles/ipc_kall.hpp"
#include "grunn/base64.hpp"
#include "lib/ipc.hpp"
#include "plattform/bildekoding.hpp"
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

// The program for the next page is started ahead with the same arguments; one killed while it waited
// (the machine short of memory) is not the page's answer: a fresh run reads it.
TEST(Bildelesing, ProgrammetStartetForutLeserSomEtNytt) {
  ASSERT_TRUE(tesseract::tesseract_sted());
  const std::string png = les("side.png");
  const auto dekodet = plattform::bilde_dekod(png);
  ASSERT_TRUE(dekodet);
  const double W = dekodet->bilde.bredde, H = dekodet->bilde.hoyde;
  const auto tekst = [&](std::optional<std::uint32_t> dpi) {
    auto l = tesseract::tesseract_les(png, W, H, dpi, false, 3);
    EXPECT_TRUE(l.has_value());
    std::string t;
    for (const auto& x : l.value_or(std::vector<syn::Tekstlinje>{})) t += x.tekst + "\n";
    return t;
  };
  const std::string forste = tekst(300);
  EXPECT_NE(forste.find("Kari Nordmann"), std::string::npos) << forste;
  EXPECT_EQ(tekst(300), forste);
  // Ours alone, found by their parent: the one waiting for the next page is ended.
  int drept = 0;
  for (const auto& d : std::filesystem::directory_iterator("/proc")) {
    const std::string pid = d.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream f(d.path() / "stat");
    std::string stat((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const auto slutt = stat.rfind(')');
    if (slutt == std::string::npos || stat.find("(tesseract)") == std::string::npos) continue;
    std::istringstream felt(stat.substr(slutt + 2));
    char tilstand = 0;
    int forelder = 0;
    felt >> tilstand >> forelder;
    if (forelder == ::getpid() && ::kill(std::stoi(pid), SIGKILL) == 0) ++drept;
  }
  EXPECT_EQ(drept, 1);
  EXPECT_EQ(tekst(300), forste);
  // Other arguments: the one started ahead is not used.
  EXPECT_NE(tekst(150).find("Kari Nordmann"), std::string::npos);
  EXPECT_EQ(tekst(300), forste);
}

TEST(Bildelesing, SkjevtFotoRettesOpp) {
  auto a = syn::syn_les(les("skjev.jpg"), false);
  ASSERT_TRUE(a) << a.feil();
  const std::string t = alt(*a);
  EXPECT_GE(a->tekst.size(), 8u) << t;
  EXPECT_NE(t.find("Fødselsnummer 241185 34561"), std::string::npos) << t;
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

TEST(Bildelesing, UtenSvarFraLeseprogrammetErFeilIkkeTomLesning) {
  // The OCR program gave no reading: without the machine's recogniser, and in a deskew's
  // second round, the answer is a failure; an empty reading would pass the page's copy as clean.
  plattform::Bitmap hvit{40, 20, std::vector<std::uint8_t>(40 * 20 * 4, 0xFF)};
  const auto motor = plattform::OcrMotor::lag();
  for (const bool andre_runde : {false, true}) {
    auto a = syn::syn_uten_program(std::nullopt, hvit, hvit, andre_runde, false);
    ASSERT_FALSE(a) << andre_runde;
    EXPECT_EQ(a.feil(), std::string(syn::LESEFEIL) + "leseprogrammet ga ikke noe svar.");
  }
  if (!motor) GTEST_SKIP() << "ingen tekstgjenkjenner på denne maskinen";
  EXPECT_FALSE(syn::syn_uten_program(motor, hvit, hvit, true, false));
  // With the recogniser at hand it reads in the program's place.
  auto lest = syn::syn_uten_program(motor, hvit, hvit, false, false);
  ASSERT_TRUE(lest) << lest.feil();
  EXPECT_TRUE(lest->stottet);
}

// The machine's recogniser alone, as when the OCR program gives no answer: the page's lines in
// reading order, each word with its rectangle inside the picture.
TEST(Bildelesing, MaskinensGjenkjennerLeserSidenMedOrdOgRektangler) {
  const auto motor = plattform::OcrMotor::lag();
  if (!motor) GTEST_SKIP() << "ingen tekstgjenkjenner på denne maskinen";
  const auto dekodet = plattform::bilde_dekod(les("side.png"));
  ASSERT_TRUE(dekodet);
  const auto& b = dekodet->bilde;
  auto g = motor->gjenkjenn(b);
  ASSERT_TRUE(g) << g.feil();
  std::string t;
  for (const auto& l : g->linjer) {
    t += l.tekst + "\n";
    ASSERT_FALSE(l.ord.empty()) << l.tekst;
    std::string ord;
    for (const auto& o : l.ord) {
      ord += (ord.empty() ? "" : " ") + o.tekst;
      EXPECT_GE(o.x, 0);
      EXPECT_GE(o.y, 0);
      EXPECT_GT(o.bredde, 0);
      EXPECT_GT(o.hoyde, 0);
      EXPECT_LE(o.x + o.bredde, b.bredde);
      EXPECT_LE(o.y + o.hoyde, b.hoyde);
    }
    EXPECT_EQ(ord, l.tekst);
  }
  const auto navn = t.find("Kari Nordmann"), vedtak = t.find("Vedtak om tilskudd"),
             saksbehandler = t.find("Saksbehandler");
  ASSERT_NE(navn, std::string::npos) << t;
  EXPECT_LT(vedtak, navn) << t;
  EXPECT_LT(navn, saksbehandler) << t;
  EXPECT_NE(saksbehandler, std::string::npos) << t;
  // A second reading borrows the engine the first gave back and reads the same.
  auto igjen = motor->gjenkjenn(b);
  ASSERT_TRUE(igjen);
  std::string t2;
  for (const auto& l : igjen->linjer) t2 += l.tekst + "\n";
  EXPECT_EQ(t2, t);
}

TEST(Bildelesing, UlesbareBytesOgBase64) {
  auto a = syn::syn_les("ikke et bilde", false);
  ASSERT_FALSE(a);
  EXPECT_EQ(a.feil().rfind("Bildet lar seg ikke åpne: ", 0), 0u) << a.feil();
  auto b = syn::analyser_bilde_arbeid("%%%");
  ASSERT_FALSE(b);
  EXPECT_EQ(b.feil().find("Bildet"), std::string::npos);
}


TEST(Bildelesing, KommandoenSvarerAnalysenSomJson) {
  const std::string side = les("side.png");
  const std::string b64 = base64::skriv(std::span(reinterpret_cast<const std::uint8_t*>(side.data()), side.size()));
  auto svar = testhjelp::kall_og_vent(ipc::app_kommandoer(), "analyser_bilde", {{"data", b64}});
  ASSERT_TRUE(svar && svar->ok) << (svar ? svar->verdi.dump() : "ukjent");
  const auto& v = svar->verdi;
  std::vector<std::string> nokler;
  for (auto it = v.begin(); it != v.end(); ++it) nokler.push_back(it.key());
  EXPECT_EQ(nokler, (std::vector<std::string>{"tekst", "ansikter", "stottet", "sprak"}));
  EXPECT_EQ(v["sprak"], "nor/Tesseract");
  EXPECT_TRUE(v["ansikter"].empty());
  EXPECT_GE(v["tekst"].size(), 5u);
  // A data-URL prefix is not Base64: the decoder's own text, no reading.
  auto url = testhjelp::kall_og_vent(ipc::app_kommandoer(), "analyser_bilde", {{"data", "data:image/png;base64," + b64}});
  ASSERT_TRUE(url);
  EXPECT_FALSE(url->ok);
  EXPECT_EQ(url->feiltekst().find("Bildeleseren"), std::string::npos) << url->feiltekst();
}

// The page cannot decode TIFF here; the host gives the first page back as PNG of the same size.
TEST(Bildelesing, TiffSomPng) {
  std::ifstream f(std::string(TEST_DATA) + "/../../web/src/documents/testdata/tiff/lzw.tif", std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  const std::string tiff = s.str();
  ASSERT_FALSE(tiff.empty());
  const std::string b64 = base64::skriv(std::span(reinterpret_cast<const std::uint8_t*>(tiff.data()), tiff.size()));
  auto svar = testhjelp::kall_og_vent(ipc::app_kommandoer(), "bilde_som_png", {{"data", b64}});
  ASSERT_TRUE(svar && svar->ok && svar->bytes) << (svar ? svar->feiltekst() : "ukjent");
  EXPECT_EQ(svar->bytes->substr(0, 8), std::string("\x89PNG\r\n\x1a\n"));
  auto storrelse = plattform::bilde_storrelse(*svar->bytes);
  ASSERT_TRUE(storrelse);
  EXPECT_EQ(storrelse->first, 96u);
  EXPECT_EQ(storrelse->second, 40u);

  const std::string skadet = tiff.substr(0, 20);
  const std::string b64s = base64::skriv(std::span(reinterpret_cast<const std::uint8_t*>(skadet.data()), skadet.size()));
  auto feil = testhjelp::kall_og_vent(ipc::app_kommandoer(), "bilde_som_png", {{"data", b64s}});
  ASSERT_TRUE(feil);
  EXPECT_FALSE(feil->ok);
  EXPECT_EQ(feil->feiltekst().rfind("Bildet lar seg ikke åpne", 0), 0u) << feil->feiltekst();
}

namespace {

// The PNG with a text chunk after its header: other bytes, the same pixels.
std::string med_kommentar(const std::string& png) {
  const std::string type_og_data = std::string("tEXt") + "Comment" + '\0' + "kopi";
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : type_og_data) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  crc ^= 0xFFFFFFFFu;
  auto be = [](std::uint32_t v) {
    return std::string{char(v >> 24), char((v >> 16) & 0xFF), char((v >> 8) & 0xFF), char(v & 0xFF)};
  };
  const std::size_t etter_hode = 8 + 8 + 13 + 4;
  return png.substr(0, etter_hode) + be(std::uint32_t(type_og_data.size() - 4)) + type_og_data + be(crc) +
         png.substr(etter_hode);
}

std::vector<std::uint8_t> som_vektor(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace

// The scan, the copy makers and the verifier send the same pixels in other bytes,
// at once or later: the pixels are read once, and a reading with faces answers one
// for text alone. Other pixels are read afresh.
TEST(Bildelesing, DeSammePikslerLesesEnGang) {
  ASSERT_TRUE(tesseract::tesseract_sted());
  auto utsnitt = plattform::bilde_utsnitt_png(les("side.png"), 0, 0, 1000, 420);
  ASSERT_TRUE(utsnitt) << utsnitt.feil();
  auto bilde = plattform::bilde_dekod(*utsnitt);
  ASSERT_TRUE(bilde);
  auto topp = plattform::bilde_png(bilde->bilde);
  ASSERT_TRUE(topp);
  const std::string andre = med_kommentar(*topp);
  ASSERT_NE(andre, *topp);
  ASSERT_TRUE(plattform::bilde_dekod(andre));

  const auto før = syn::syn_lesetelling();
  std::optional<Resultat<syn::Bildeanalyse>> a, b;
  std::thread ta([&] { a.emplace(syn::syn_les_en_gang(som_vektor(*topp), true)); });
  std::thread tb([&] { b.emplace(syn::syn_les_en_gang(som_vektor(andre), true)); });
  ta.join();
  tb.join();
  auto c = syn::syn_les_en_gang(som_vektor(andre), false);
  ASSERT_TRUE(*a && *b && c);
  EXPECT_FALSE(alt(**a).empty());
  EXPECT_EQ(alt(**a), alt(**b));
  EXPECT_EQ(alt(**a), alt(*c));
  auto etter = syn::syn_lesetelling();
  EXPECT_EQ(etter.lest - før.lest, 1u);
  EXPECT_EQ(etter.spart - før.spart, 2u);
  // Only the pixels read count, once.
  EXPECT_EQ(etter.piksler - før.piksler, std::uint64_t(bilde->bilde.bredde) * bilde->bilde.hoyde);

  bilde->bilde.bgra[0] ^= 0xFF;
  auto endret = plattform::bilde_png(bilde->bilde);
  ASSERT_TRUE(endret);
  ASSERT_TRUE(syn::syn_les_en_gang(som_vektor(*endret), false));
  EXPECT_EQ(syn::syn_lesetelling().lest - etter.lest, 1u);
}

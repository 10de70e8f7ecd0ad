/*
 * Renders pages of PDF fixtures and checks the image, the characters with their positions, the
 * error texts and the JSON answer. Most tests call the worker functions directly, usually through
 * `side`, which makes the path and unwraps the result; the last one sends the same requests
 * through the command table as JSON. Pages are counted from zero in calls and from one in
 * messages. One test compares with the program pdftotext, which must therefore be installed where
 * the tests run.
 */
#include "pdfvisning/pdfvisning.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <regex>
#include <string>

#include "../felles/ipc_kall.hpp"
#include "grunn/base64.hpp"
#include "grunn/systemtekst.hpp"
#include "lib/ipc.hpp"

using namespace vuzuv::pdfvisning;

namespace {

// The PDF fixtures of the front end's tests, made by web/testdata/pdf/lag.py.
std::string fil(const std::string& navn) { return std::string(TEST_DATA) + "/../../web/testdata/pdf/" + navn; }

// Returns what the command writes to standard output. If it cannot be started the text is empty,
// and the exit status is not looked at, so a caller must notice missing output itself. The
// unique_ptr closes the pipe with pclose on the way out.
std::string kjor(const std::string& kommando) {
  std::string ut;
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(kommando.c_str(), "r"), pclose);
  std::array<char, 4096> buf{};
  while (p && fgets(buf.data(), buf.size(), p.get())) ut += buf.data();
  return ut;
}

// A failure is recorded and an empty page returned, so the calling test goes on without reading a
// result that is not there.
Pdfside side(const std::string& navn, std::uint64_t n, double skala, bool merknader = true) {
  auto r = pdf_side_arbeid(fil(navn), n, skala, merknader);
  EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.feil());
  return r.ok() ? *r : Pdfside{};
}

// Skips blanks and line breaks from `i`, then collects characters up to the next one. `i` is left
// just after the word: with "Side 1", the first call gives "Side" and i = 4, the next gives "1"
// and i = 6. At the end of the page the word is empty.
std::string ord_av(const Pdfside& s, std::size_t& i) {
  std::string ord;
  while (i < s.tegn.size() && (s.tegn[i].t == " " || s.tegn[i].t == "\n")) ++i;
  while (i < s.tegn.size() && s.tegn[i].t != " " && s.tegn[i].t != "\n") ord += s.tegn[i++].t;
  return ord;
}

}  // namespace

TEST(PdfVisning, RefusesABadScaleBeforeTouchingTheFile) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // NaN is its own case because every ordering comparison with it is false, so a check that only
  // asks whether the scale is too small or too large would let it through.
  for (double skala : {8.0001, 0.0, -1.0, nan, inf}) {
    auto r = pdf_side_arbeid("/finnes/ikke.pdf", 0, skala, true);
    ASSERT_FALSE(r.ok());
    // rfind with position 0 looks only at the start, so this is a prefix test; the number that
    // follows differs from case to case.
    EXPECT_EQ(r.feil().rfind("Ugyldig skala ", 0), 0u) << r.feil();
  }
  // 8 is the largest scale allowed. With it the call gets as far as opening the file, and the
  // missing file is what is reported.
  auto r = pdf_side_arbeid("/finnes/ikke.pdf", 0, 8, true);
  ASSERT_FALSE(r.ok());
  // The agreed form, with why in bokmål.
  EXPECT_EQ(r.feil(), "PDFium: " + vuzuv::systemtekst(ENOENT)) << r.feil();
}

TEST(PdfVisning, CapsTheImageAtFortyMillionPixels) {
  struct Tilfelle {
    float b, h;
    double skala;
    int pb, ph;
  };
  // A0 at scale 8 would be 19072 × 26960, about 514 million pixels; it is shrunk with its
  // proportions kept to 5319 × 7520 = 39,998,880. At scale 2 it is 4768 × 6740, about 32 million,
  // and stays as asked. A4 at 2 gives 1190.55 × 1683.78, rounded to 1191 × 1684. A tiny page still
  // gets one pixel each way.
  for (auto t : {Tilfelle{2384, 3370, 8, 5319, 7520}, Tilfelle{2384, 3370, 2, 4768, 6740},
                 Tilfelle{595.276f, 841.89f, 2, 1191, 1684}, Tilfelle{0.1f, 0.1f, 1, 1, 1}}) {
    auto [pb, ph] = bildestorrelse(t.b, t.h, t.skala);
    EXPECT_EQ(pb, t.pb) << t.b << "×" << t.h << " @" << t.skala;
    EXPECT_EQ(ph, t.ph) << t.b << "×" << t.h << " @" << t.skala;
  }
}

TEST(PdfVisning, RendersA4AndA0AtTheirSizes) {
  auto a4 = side("tekst50.pdf", 0, 2);
  EXPECT_EQ(a4.px_bredde, 1191);
  EXPECT_EQ(a4.px_hoyde, 1684);
  // The page size stays in points whatever the scale; only the px_ values follow it.
  EXPECT_NEAR(a4.bredde, 595.276, 0.01);
  auto a0 = side("a0.pdf", 0, 8);
  EXPECT_EQ(a0.px_bredde, 5319);
  EXPECT_EQ(a0.px_hoyde, 7520);
  // The PNG is what it says: an 8-bit RGB image of that size.
  auto png = vuzuv::base64::les(a4.bilde.substr(std::string("data:image/png;base64,").size()));
  ASSERT_TRUE(png.ok());
  ASSERT_GT(png->size(), 26u);
  // PNG stores numbers with the highest byte first. After the 8-byte signature and the 8 bytes of
  // chunk length and type, width is at 16, height at 20, bit depth at 24 and colour type at 25,
  // where 2 means RGB. The size check above makes sure that byte 25 exists.
  auto be32 = [&](std::size_t i) { return ((*png)[i] << 24) | ((*png)[i + 1] << 16) | ((*png)[i + 2] << 8) | (*png)[i + 3]; };
  EXPECT_EQ(be32(16), 1191);
  EXPECT_EQ(be32(20), 1684);
  EXPECT_EQ((*png)[24], 8);
  EXPECT_EQ((*png)[25], 2);
}

TEST(PdfVisning, AnswersPageSizesAndRefusesPagesBeyondTheLast) {
  auto info = pdf_info_arbeid(fil("tekst50.pdf"));
  ASSERT_TRUE(info.ok());
  EXPECT_EQ(info->sider.size(), 50u);
  auto json = pdf_info_skriv_json(*info);
  EXPECT_EQ(json["sider"][0].dump(), R"({"bredde":595.2756,"hoyde":841.8898})");
  // Index 50 is the first one past the end of 50 pages, and the message names it as page 51.
  auto r = pdf_side_arbeid(fil("tekst50.pdf"), 50, 1, true);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.feil(), "PDF-en har ingen side 51");
  // 2147483648 is 2^31, one more than a signed 32-bit number holds. It is refused when the index
  // is converted, so the message is not the one about a missing page.
  r = pdf_side_arbeid(fil("tekst50.pdf"), 2147483648ull, 1, true);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.feil(), "number too large to fit in target type");
  r = pdf_side_arbeid(fil("passord.pdf"), 0, 1, true);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.feil(), "PDF-en er passordbeskyttet.");
}

TEST(PdfVisning, TurnsARotatedPageAndItsUprightText) {
  // Its media box is 841.89 × 595.28; shown turned, the sizes swap.
  auto s = side("rotert90.pdf", 0, 1);
  EXPECT_NEAR(s.bredde, 595.276, 0.01);
  EXPECT_NEAR(s.hoyde, 841.89, 0.01);
  ASSERT_FALSE(s.tegn.empty());
  EXPECT_EQ(s.tegn[0].t, "K");
  EXPECT_NEAR(s.tegn[0].vinkel, 90, 0.01);
  // Character boxes are given in the turned page's coordinates, so they must fit 595.28 × 841.89
  // and not the media box.
  EXPECT_LE(s.tegn[0].x1, s.bredde);
  EXPECT_LE(s.tegn[0].y1, s.hoyde);
}

TEST(PdfVisning, APageWithoutTextHasNoCharactersButAnImage) {
  auto s = side("tom.pdf", 0, 1);
  EXPECT_TRUE(s.tegn.empty());
  EXPECT_EQ(s.px_bredde, 595);
}

TEST(PdfVisning, MarksTheLineEndsAndSpacesItMadeAndLeavesTheRealOnes) {
  auto s = side("libreoffice.pdf", 0, 1);
  std::string tekst;
  int linjeskift = 0;
  for (const auto& t : s.tegn) {
    tekst += t.t;
    if (t.t == "\n") {
      EXPECT_TRUE(t.laget);
      ++linjeskift;
    }
    // Spaces are left out of this check because they can be of both kinds: some stand in the PDF
    // and some are added between words. Line breaks are always marked, visible characters never.
    if (t.t != " " && t.t != "\n") {
      EXPECT_FALSE(t.laget) << t.t;
    }
  }
  EXPECT_EQ(tekst.rfind("Side 1: Kari Nordmann bor i Storgata 5, 0150 Oslo.\nAvsnitt 1 med", 0), 0u) << tekst.substr(0, 80);
  EXPECT_GE(linjeskift, 25);
  // Geometry is the same at every scale.
  auto stor = side("libreoffice.pdf", 0, 3);
  ASSERT_EQ(stor.tegn.size(), s.tegn.size());
  EXPECT_EQ(stor.tegn[5].x0, s.tegn[5].x0);
}

TEST(PdfVisning, CharacterBoxesAgreeWithPdftotextWithinAPoint) {
  for (const std::string navn : {"libreoffice.pdf", "sperret.pdf", "tekst50.pdf"}) {
    auto s = side(navn, 0, 1);
    const std::string xml = kjor("pdftotext -f 1 -l 1 -bbox '" + fil(navn) + "' -");
    // Groups 1 to 4 are the box's left, top, right and bottom, and group 5 is the word.
    std::regex ord(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::size_t i = 0;
    int sammenlignet = 0;
    for (auto m = std::sregex_iterator(xml.begin(), xml.end(), ord); m != std::sregex_iterator() && sammenlignet < 40; ++m) {
      // ord_av moves `i` past the word, so the old position is kept and moved over the same
      // blanks. The word's characters are then those from `start` to `i - 1`.
      std::size_t start = i;
      std::string vaart = ord_av(s, i);
      while (start < s.tegn.size() && (s.tegn[start].t == " " || s.tegn[start].t == "\n")) ++start;
      // The two lists are walked in step, so after the first word that differs the later pairs
      // would no longer belong together.
      if (vaart != (*m)[5].str()) break;
      EXPECT_NEAR(s.tegn[start].x0, std::stod((*m)[1]), 1.0) << navn << " " << vaart;
      EXPECT_NEAR(s.tegn[i - 1].x1, std::stod((*m)[3]), 1.0) << navn << " " << vaart;
      // The baseline lies inside the word's box.
      EXPECT_GT(s.tegn[start].gy, std::stod((*m)[2])) << navn << " " << vaart;
      // y grows downwards, so the baseline must be greater than the box's top and less than its
      // bottom.
      EXPECT_LT(s.tegn[start].gy, std::stod((*m)[4])) << navn << " " << vaart;
      ++sammenlignet;
    }
    // Keeps the comparison from passing on nothing, as it would if pdftotext gave no output or the
    // first word already differed.
    EXPECT_GE(sammenlignet, 3) << navn;
  }
}

TEST(PdfVisning, DrawsFormFieldsOnlyWithAnnotations) {
  auto med = side("skjema.pdf", 0, 1, true);
  auto uten = side("skjema.pdf", 0, 1, false);
  EXPECT_NE(med.bilde, uten.bilde);
  EXPECT_EQ(med.px_bredde, uten.px_bredde);
}

TEST(PdfVisning, WritesTheAnswerWithItsKeysInOrder) {
  auto s = side("sperret.pdf", 0, 1);
  auto json = pdf_side_skriv_json(s);
  std::string nokler;
  // The expected order is not alphabetical, so the JSON type must keep keys in the order they were
  // inserted.
  for (auto& [k, v] : json.items()) nokler += k + ",";
  EXPECT_EQ(nokler, "bredde,hoyde,px_bredde,px_hoyde,bilde,tegn,");
  nokler.clear();
  for (auto& [k, v] : json["tegn"][0].items()) nokler += k + ",";
  EXPECT_EQ(nokler, "t,x0,y0,x1,y1,gx,gy,str,vinkel,laget,");
  EXPECT_EQ(json["tegn"][0]["str"].get<double>(), 12.0);
}

TEST(PdfVisning, CommandsAnswerThroughTheTableWithAnnotationsByDefault) {
  const auto& tabell = vuzuv::ipc::app_kommandoer();
  auto info = vuzuv::testhjelp::kall_og_vent(tabell, "pdf_info", {{"path", fil("tekst50.pdf")}});
  ASSERT_TRUE(info && info->ok);
  EXPECT_EQ(info->verdi["sider"].size(), 50u);
  // Fills in the fixed arguments on its own copy, so each caller gives only what it wants to vary.
  // Without an answer it returns an empty text after recording the failure.
  auto bilde = [&](vuzuv::ipc::Json args) {
    args["path"] = fil("skjema.pdf");
    args["side"] = 0;
    args["skala"] = 1;
    auto svar = vuzuv::testhjelp::kall_og_vent(tabell, "pdf_side", args);
    EXPECT_TRUE(svar && svar->ok);
    return svar ? svar->verdi["bilde"].get<std::string>() : std::string();
  };
  // An empty object leaves `merknader` out altogether; the image must then equal the one with true
  // and differ from the one with false.
  const auto uten_valg = bilde(vuzuv::ipc::Json::object());
  EXPECT_EQ(uten_valg, bilde({{"merknader", true}}));
  EXPECT_NE(uten_valg, bilde({{"merknader", false}}));
  auto feil = vuzuv::testhjelp::kall_og_vent(tabell, "pdf_side", {{"path", fil("tekst50.pdf")}, {"side", 0}, {"skala", 9}});
  ASSERT_TRUE(feil);
  EXPECT_FALSE(feil->ok);
  EXPECT_EQ(feil->feiltekst(), "Ugyldig skala 9");
}

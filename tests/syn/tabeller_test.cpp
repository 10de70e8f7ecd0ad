// The arithmetic of reading: records and JSON, regions, merges, the OCR
// program's answer and repairs, the recogniser's tilt, deskew and the page merge.
#include <gtest/gtest.h>

#include <cmath>

#include "syn/lesing.hpp"
#include "tesseract/tesseract.hpp"

using namespace vuzuv;
using syn::Boks;
using syn::Tekstlinje;
using tesseract::OcrOrd;

namespace {

// Lines made here have no words, so a test that needs word spans fills in ord itself. Confidence 1
// and angle 0 are the plain case.
Tekstlinje linje(std::string tekst, Boks b, float tillit = 1.0f, double vinkel = 0) {
  Tekstlinje l;
  l.tekst = std::move(tekst);
  l.boks = b;
  l.tillit = tillit;
  l.vinkel = vinkel;
  return l;
}

// The numbers are left edge, width, height and confidence. The top is fixed at 0, so words in a
// test share one upper edge and differ only sideways and in height.
OcrOrd ord(std::string t, double v = 0, double b = 10, double h = 10, float c = 0.9f) {
  return OcrOrd{std::move(t), v, 0, b, h, c};
}

std::vector<std::string> tekster(const std::vector<OcrOrd>& o) {
  std::vector<std::string> ut;
  for (const auto& x : o) ut.push_back(x.tekst);
  return ut;
}

}  // namespace

// The whole string is compared, so key order and number format are part of the contract. NAN must
// come out as null, since JSON has no such number, and 0.87f must print as 0.87 without the digits
// that widening a float to double brings. The first line shows that ord and vinkel are left out
// when empty or 0.
TEST(Analysejson, NoklerTallOgNull) {
  syn::Bildeanalyse a;
  a.tekst.push_back(linje("Hei \"du\"", {0.1, 0.2, 0.3, NAN}, 0.87f));
  auto l = linje("ø", {0, 0, 1, 1});
  // The span 0 to 1 covers "ø" as one UTF-16 unit, though it takes two bytes in UTF-8.
  l.ord.push_back({{0, 0, 1, 1}, 0, 1});
  l.vinkel = 2.5;
  a.tekst.push_back(l);
  EXPECT_EQ(syn::syn_svar_skriv_json(a),
            "{\"tekst\":[{\"tekst\":\"Hei \\\"du\\\"\",\"boks\":{\"x\":0.1,\"y\":0.2,\"bredde\":0.3,\"hoyde\":null},\"tillit\":0.87},"
            "{\"tekst\":\"ø\",\"boks\":{\"x\":0,\"y\":0,\"bredde\":1,\"hoyde\":1},\"tillit\":1,\"ord\":[{\"start\":0,\"end\":1,"
            "\"boks\":{\"x\":0,\"y\":0,\"bredde\":1,\"hoyde\":1}}],\"vinkel\":2.5}],\"ansikter\":[],\"stottet\":true,\"sprak\":null}");
}

TEST(Omrader, LinjeraderOgTallfelt) {
  const double W = 1000, H = 1000;
  // Two lines on one row: 3 line heights apart join, 5 apart stay two rows.
  auto to = [&](double gap) {
    // A height of 0.02 is 20 pixels here, so a gap of 3 is 60 pixels and a gap of 5 is 100. The
    // limit for joining lies somewhere between them.
    return syn::syn_linjeomrader({linje("abcd", {0.1, 0.5, 0.1, 0.02}), linje("efgh", {0.2 + gap * 0.02, 0.5, 0.1, 0.02})}, W, H).size();
  };
  EXPECT_EQ(to(3), 1u);
  EXPECT_EQ(to(5), 2u);
  // This box is a single pixel each way, too small to give a region.
  EXPECT_TRUE(syn::syn_linjeomrader({linje("abcd", {0.1, 0.5, 0.001, 0.001})}, W, H).empty());
  // Digits alone do not qualify a line: ten in a row give no region, while two standing apart
  // after a word do.
  struct Tilfelle {
    const char* tekst;
    bool omrade;
  } tilfeller[] = {{"15.03.1985", true}, {"abc 12", true}, {"1234567890", false}, {"ab1", false}};
  for (const auto& t : tilfeller)
    EXPECT_EQ(syn::syn_tallomrader({linje(t.tekst, {0.1, 0.5, 0.1, 0.02})}, W, H).size(), t.omrade ? 1u : 0u) << t.tekst;
  // The dots are not counted: 2 + 2 + 4 digits make 8.
  EXPECT_EQ(syn::syn_tallomrader({linje("15.03.1985", {0.1, 0.5, 0.1, 0.02})}, W, H)[0].sifre, 8u);
}

TEST(Omrader, FlettInnErstatterOgLeggerTilSlutt) {
  std::vector<Tekstlinje> liste{linje("gammel", {0.1, 0.5, 0.2, 0.02}), linje("annen", {0.1, 0.1, 0.2, 0.02})};
  // The crop (100, 480) 400 × 40 of a 1000 × 1000 image; its line covers the first old line's centre.
  auto ut = syn::syn_flett_inn(liste, {linje("ny", {0, 0, 1, 1})}, {100, 480, 400, 40, 0}, 1000, 1000);
  ASSERT_EQ(ut.size(), 2u);
  EXPECT_EQ(ut[0].tekst, "annen");
  EXPECT_EQ(ut[1].tekst, "ny");
  EXPECT_DOUBLE_EQ(ut[1].boks.x, 0.1);
  EXPECT_NEAR(ut[1].boks.y, 0.48, 1e-12);
  EXPECT_DOUBLE_EQ(ut[1].boks.bredde, 0.4);
}

TEST(Omrader, TallbelteOgTekstomrade) {
  std::vector<Tekstlinje> l{linje("tekst", {0, 0.9, 0.5, 0.01}), linje("12345678901", {0, 0.5, 0.5, 0.01}),
                            linje("nær", {0, 0.45, 0.5, 0.01})};
  auto belte = syn::syn_tallbelte(l);
  ASSERT_EQ(belte.size(), 2u);
  EXPECT_EQ(belte[0].tekst, "12345678901");
  // With no number to gather around, the list keeps its line instead of coming back empty.
  EXPECT_EQ(syn::syn_tallbelte({linje("ingen tall", {0, 0.9, 0.5, 0.01})}).size(), 1u);
  std::vector<Tekstlinje> tre{linje("abc", {0.1, 0.8, 0.3, 0.02}), linje("def", {0.1, 0.6, 0.3, 0.02}),
                              linje("ghi", {0.1, 0.4, 0.3, 0.02})};
  auto o = syn::syn_tekstomrade(tre, 2000, 2000);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->x, 110u);  // 200 less 15% of the 600-pixel extent
  tre.pop_back();
  // Two lines are too few to outline a text area; the caller must handle no answer.
  EXPECT_FALSE(syn::syn_tekstomrade(tre, 2000, 2000));
}

TEST(Ocrprogram, ArgumenterOgPhys) {
  EXPECT_EQ(tesseract::tesseract_argumenter("/t/a.png", 150, true, 3),
            (std::vector<std::string>{"/t/a.png", "stdout", "-l", "nor", "--psm", "3", "--dpi", "150", "-c",
                                      "thresholding_method=2", "tsv"}));
  // Without a resolution the --dpi pair goes, and without the threshold choice the -c pair: 11
  // arguments less 4 are 7.
  EXPECT_EQ(tesseract::tesseract_argumenter("a", std::nullopt, false, 7).size(), 7u);
  // Builds a PNG chunk with a big-endian length. The checksum is a dummy, so the expected results
  // also show that chunks are copied without checking it.
  auto chunk = [](std::string type, std::string data) {
    std::string c;
    const auto n = data.size();
    c += char(n >> 24), c += char(n >> 16), c += char(n >> 8), c += char(n);
    return c + type + data + "CRC!";
  };
  const std::string sig("\x89PNG\r\n\x1a\n", 8);
  // The length claims 64 bytes but only 4 follow. Such a cut-off tail must be kept as it is, with
  // no read past the end.
  const std::string hale("\0\0\0\x40IDATkort", 12);
  // One pHYs chunk has 9 bytes of data and the other 1, before and after the image data, so
  // removal must follow each chunk's own length and go on past IDAT.
  const std::string png = sig + chunk("IHDR", "abc") + chunk("pHYs", "123456789") + chunk("IDAT", "x") + chunk("pHYs", "9") + hale;
  EXPECT_EQ(tesseract::fjern_phys(png), sig + chunk("IHDR", "abc") + chunk("IDAT", "x") + hale);
  // Without the PNG signature the bytes come back untouched, even when they contain the chunk's
  // name or are shorter than the signature.
  EXPECT_EQ(tesseract::fjern_phys("\xFF\xD8pHYs"), "\xFF\xD8pHYs");
  EXPECT_EQ(tesseract::fjern_phys("abcde"), "abcde");
}

TEST(Ocrprogram, TsvKreverHodeOgGrupperer) {
  const std::string hode = "level\tpage_num\tblock_num\tpar_num\tline_num\tword_num\tleft\ttop\twidth\theight\tconf\ttext\n";
  // No header means the output is no table and there is no answer; a header with no rows is a
  // valid reading of an empty page. Callers rely on telling the two apart.
  EXPECT_FALSE(tesseract::tesseract_tsv_les("Vanlig tekst uten tabell\n"));
  ASSERT_TRUE(tesseract::tesseract_tsv_les(hode));
  EXPECT_TRUE(tesseract::tesseract_tsv_les(hode)->empty());
  const std::string tsv = hode + "5\t1\t1\t1\t1\t1\t10\t20\t30\t40\t-1\ten\r\n" + "5\t1\t1\t1\t2\t1\t10\t20\t30\t40\t250\tto\n" +
                          "4\t1\t1\t1\t2\t0\t0\t0\t0\t0\t-1\t\n" + "5\t1\t1\t1\t1\t1\tx\t20\t30\t40\t50\t tre ";
  auto g = tesseract::tesseract_tsv_les(tsv);
  ASSERT_EQ(g->size(), 3u);
  EXPECT_EQ((*g)[0].ord[0].tillit, 0.0f);
  EXPECT_EQ((*g)[1].ord[0].tillit, 1.0f);
  EXPECT_EQ((*g)[2].ord[0].tekst, "tre");
  EXPECT_EQ((*g)[2].ord[0].venstre, 0.0);
}

TEST(Ocrprogram, EpostReparasjoner) {
  // A W is taken for @ only where it stands between lowercase letters in these cases; a capital K
  // at the start or F after it leaves the word alone. Two words with no sign between them join for
  // "kari.nordmann" but not for "kari.no", which already looks like a domain.
  struct Tilfelle {
    std::vector<std::string> inn;
    std::vector<std::string> ut;
  } tilfeller[] = {
      {{"kari", "Ø", "firma.no"}, {"kari@firma.no"}},
      {{"kari&firma.no"}, {"kari@firma.no"}},
      // Trailing punctuation stays after the mended address.
      {{"kari&firma.no,"}, {"kari@firma.no,"}},
      {{"kari", "&firma.no."}, {"kari@firma.no."}},
      {{"kariØ", "firma.no;"}, {"kari@firma.no;"}},
      {{"kariWfirma.no"}, {"kari@firma.no"}},
      {{"KariWfirma.no"}, {"KariWfirma.no"}},
      {{"kariWFirma.no"}, {"kariWFirma.no"}},
      {{"kari.nordmann", "firma.no"}, {"kari.nordmann@firma.no"}},
      {{"kari.no", "firma.no"}, {"kari.no", "firma.no"}},
      {{"Ring", "oss", "på", "tlf."}, {"Ring", "oss", "på", "tlf."}},
  };
  for (const auto& t : tilfeller) {
    std::vector<OcrOrd> o;
    // All words get the same default box, so the table tests the text rules and not the distances.
    for (const auto& s : t.inn) o.push_back(ord(s));
    EXPECT_EQ(tekster(tesseract::tesseract_epost_reparer(o)), t.ut) << t.inn[0];
  }
  // The merged word spans from the first left edge to the last right edge, 60 + 50 - 0 = 110, and
  // takes the tallest height, 12, and the lowest confidence, 0.4.
  auto samlet = tesseract::tesseract_epost_reparer({ord("kari", 0, 40, 10, 0.9f), ord("Ø", 45, 10, 12, 0.4f), ord("firma.no", 60, 50, 10, 0.8f)});
  ASSERT_EQ(samlet.size(), 1u);
  EXPECT_EQ(samlet[0].bredde, 110);
  EXPECT_EQ(samlet[0].hoyde, 12);
  EXPECT_EQ(samlet[0].tillit, 0.4f);
}

TEST(Ocrprogram, DelingOgLinjer) {
  // The first word ends at 50. A gap of 31 splits the line, while 30, which is 1.5 times the
  // height of 20, does not.
  EXPECT_EQ(tesseract::tesseract_del_linje({ord("a", 10, 40, 20), ord("b", 81, 10, 20)}).size(), 2u);
  EXPECT_EQ(tesseract::tesseract_del_linje({ord("a", 10, 40, 20), ord("b", 80, 10, 20)}).size(), 1u);
  auto l = tesseract::tesseract_linje({ord("på", 0, 20, 10), ord("Bjørnø", 30, 60, 10)}, 100, 100);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->tekst, "på Bjørnø");
  // Spans count UTF-16 units, not bytes: "på " is 3 units and "Bjørnø" 6, giving 3 to 9. In UTF-8
  // bytes it would be 4 to 12.
  EXPECT_EQ(l->ord[1].start, 3u);
  EXPECT_EQ(l->ord[1].end, 9u);
  EXPECT_EQ(syn::utf16_lengde("\xF0\x9F\x98\x80"), 2u);
  // Boxes are fractions of the picture, so a width of 0 can give no line.
  EXPECT_FALSE(tesseract::tesseract_linje({ord("a")}, 0, 100));
}

TEST(Gjenkjenner, HellingOgSpenn) {
  // Each word is a 10 × 10 box around its given centre, so the slope between centres is exactly
  // the one the test chose, apart from rounding to float.
  auto lag = [](std::vector<std::pair<double, double>> sentre) {
    plattform::GjenkjentLinje l;
    for (auto [x, y] : sentre) {
      l.ord.push_back({"ab", float(x - 5), float(y - 5), 10, 10});
      l.tekst += (l.tekst.empty() ? "" : " ") + std::string("ab");
    }
    return l;
  };
  // Slopes 1° and 3°: the upper median 3°.
  plattform::Gjenkjenning g;
  g.linjer.push_back(lag({{100, 100}, {200, 100 + 100 * std::tan(1 * M_PI / 180)}}));
  g.linjer.push_back(lag({{100, 300}, {200, 300 + 100 * std::tan(3 * M_PI / 180)}}));
  auto svar = syn::syn_ocr_linjer(g, 1000, 1000, "nb-NO");
  ASSERT_EQ(svar.linjer.size(), 2u);
  // The first line itself slopes 1° but gets 3°: the angle belongs to the whole page.
  EXPECT_NEAR(svar.linjer[0].vinkel, 3, 1e-4);
  // The same two-letter word twice: the second span after the first.
  EXPECT_EQ(svar.linjer[0].ord[1].start, 3u);
  // A line that slopes 40° counts 15.
  plattform::Gjenkjenning bratt;
  bratt.linjer.push_back(lag({{100, 100}, {200, 100 + 100 * std::tan(40 * M_PI / 180)}}));
  EXPECT_NEAR(syn::syn_ocr_linjer(bratt, 1000, 1000, std::nullopt).linjer[0].vinkel, 15, 1e-4);
  // Level text: boxes as read, angle 0.
  plattform::Gjenkjenning rett;
  rett.linjer.push_back(lag({{100, 100}, {200, 100}}));
  auto r = syn::syn_ocr_linjer(rett, 1000, 1000, std::nullopt);
  EXPECT_EQ(r.linjer[0].vinkel, 0);
  EXPECT_DOUBLE_EQ(r.linjer[0].ord[0].boks.x, 0.095);
}

TEST(Rettopp, RammerOgVurdering) {
  plattform::Bitmap b{100, 50, std::vector<std::uint8_t>(100 * 50 * 4, 0)};
  // The frame is width·cos + height·sin by width·sin + height·cos, rounded up. For 30° that is
  // 86.6 + 25 = 111.6, so 112, and 50 + 43.3 = 93.3, so 94. At 90° the cosine is not quite 0 in
  // floating point, which lifts 50 just above a whole number and gives 51.
  struct {
    double alfa;
    std::uint32_t w, h;
  } rammer[] = {{30, 112, 94}, {90, 51, 100}, {3, 103, 56}};
  for (auto r : rammer) {
    auto d = syn::syn_drei(b, r.alfa);
    EXPECT_EQ(d.bredde, r.w) << r.alfa;
    EXPECT_EQ(d.hoyde, r.h) << r.alfa;
  }
  plattform::Bitmap smal{1, 10, std::vector<std::uint8_t>(40, 0)};
  auto d = syn::syn_drei(smal, 3);
  EXPECT_EQ(d.bgra[0], 200);
  // No turn and equal sizes must give the box back unchanged.
  auto boks = syn::syn_boks_tilbake({0.1, 0.2, 0.3, 0.4}, 0, 0, 100, 50, 100, 50);
  EXPECT_NEAR(boks.x, 0.1, 1e-12);
  EXPECT_NEAR(boks.hoyde, 0.4, 1e-12);
  // θ = 10°: a 180.738 × 50.953 upright box untilts to about 180 × 20.
  auto t = syn::syn_boks_tilbake({0, 0, 180.738 / 1000, 50.953 / 1000}, 10, -10, 1000, 1000, 1000, 1000);
  // Tilting 180 × 20 by 10° gives 180·cos + 20·sin = 180.738 across and 180·sin + 20·cos = 50.953
  // up, so these are the sides to recover.
  EXPECT_NEAR(t.bredde * 1000, 180, 0.5);
  EXPECT_NEAR(t.hoyde * 1000, 20, 0.5);
  auto tekst = [](int n) { return linje(std::string(n, 'a'), {0.1, 0.1, 0.1, 0.1}); };
  syn::Bildeanalyse andre{{tekst(90)}, {}, true, "nb-NO"};
  // The second reading replaces the first only if it keeps at least nine tenths of the text: 90
  // characters of 100 pass and 89 do not.
  EXPECT_TRUE(syn::syn_rettet_lesing({tekst(100)}, andre, 0, 100, 100, 100, 100));
  andre.tekst = {tekst(89)};
  EXPECT_FALSE(syn::syn_rettet_lesing({tekst(100)}, andre, 0, 100, 100, 100, 100));
  andre.tekst.clear();
  // Dashes weigh nothing in that comparison, so an empty second reading is accepted, yet the first
  // reading's line is kept.
  auto tom = syn::syn_rettet_lesing({linje("--", {0.1, 0.1, 0.1, 0.1})}, andre, 5, 100, 100, 100, 100);
  ASSERT_TRUE(tom);
  EXPECT_EQ(tom->linjer.size(), 1u);
  EXPECT_EQ(tom->sprak.value_or(""), "nb-NO");
}

TEST(Sidelinjer, SmaLinjerGjentakOgMrz) {
  std::vector<Tekstlinje> B;
  // The size is read before the line is added, so the rows lie 0.05 apart. The last, 0.005 high,
  // is a quarter of the common height and is the one too small to keep.
  for (double h : {0.02, 0.02, 0.02, 0.02, 0.03, 0.03, 0.03, 0.005}) B.push_back(linje("linje", {0.1, 0.9 - B.size() * 0.05, 0.3, h}));
  auto ut = syn::syn_finn_id_dokument({}, B, std::nullopt);
  EXPECT_EQ(ut.size(), 7u);
  std::vector<Tekstlinje> b2{linje("ETTERNAVN/Surname", {0.1, 0.5, 0.4, 0.05}, 1.0f, 2.0)};
  // "Etternavn" lies within the older box and repeats part of its text when case is ignored, so it
  // is dropped. "Ny linje" is new, and takes over the older line's angle of 2.
  auto gjentak = syn::syn_finn_id_dokument({linje("Etternavn", {0.15, 0.51, 0.2, 0.03}, 0.9f), linje("Ny linje", {0.1, 0.1, 0.2, 0.03}, 0.9f)},
                                           b2, std::nullopt);
  ASSERT_EQ(gjentak.size(), 2u);
  EXPECT_EQ(gjentak[0].tekst, "Ny linje");
  EXPECT_EQ(gjentak[0].vinkel, 2.0);
  EXPECT_TRUE(syn::syn_er_mrz("P<NORNORDMANN<<KARI<<<<<<<<<<<<<<<<<<<<<<<<<"));
  EXPECT_FALSE(syn::syn_er_mrz("ABC<DEF<GHI"));
  // Both strings are 36 characters with one "<", but 12 digits are enough and 11 are not.
  EXPECT_TRUE(syn::syn_er_mrz("ABCDEFGHIJKLMNOPQRSTUVW<123456789012"));
  EXPECT_FALSE(syn::syn_er_mrz("ABCDEFGHIJKLMNOPQRSTUVWX<12345678901"));
  EXPECT_EQ(syn::tekst_forenkle("Ærlig, 12!"), "ærlig12");
}

TEST(Sidelinjer, MorkBoks) {
  syn::BgrBilde bilde{std::vector<std::uint8_t>(10 * 10 * 3, 255), 10, 10};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 10; ++x)
      for (int k = 0; k < 3; ++k) bilde.data[(y * 10 + x) * 3 + k] = 10;
  // The dark rows are the first five, the upper half, and the box that matches them starts at y =
  // 0.5: boxes count y from the bottom edge, pixel rows from the top.
  EXPECT_TRUE(syn::syn_mork_boks(bilde, {0, 0.5, 1, 0.5}));
  EXPECT_FALSE(syn::syn_mork_boks(bilde, {0, 0, 1, 0.5}));
  // With no picture to look at, no box counts as dark.
  EXPECT_FALSE(syn::syn_mork_boks(std::nullopt, {0, 0, 1, 1}));
}

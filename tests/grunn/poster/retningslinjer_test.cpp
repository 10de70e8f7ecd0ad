/*
 * Tests the policy record Retningslinjer and the typed key code it may contain.
 * retningslinjer_sjekk first parses, with messages that carry a position, and then checks the
 * values, with Norwegian messages that carry none. The value checks stop at the first failure, so
 * their order is part of what is tested. Writing is deliberately not the mirror of reading:
 * nokkelkode can be read but does not appear in the output. nokkelkode_tolk normalises a code as
 * typed by hand.
 */
#include "grunn/poster/nokkelkode.hpp"
#include "grunn/poster/retningslinjer.hpp"

#include <gtest/gtest.h>

using namespace vuzuv::poster;

namespace {

TEST(Retningslinjer, MinstePolicyOgStandardene) {
  auto r = retningslinjer_sjekk(R"({"versjon": 1})");
  ASSERT_TRUE(r) << r.feil();
  EXPECT_TRUE(r->alltidSkjult.empty());
  EXPECT_FALSE(r->standardGrupper || r->virksomhet || r->kodeform || r->revisjonsmappe || r->nokkelkode);
  // These four are permissions and default to on, so a policy takes something away only by saying
  // false.
  EXPECT_TRUE(r->utenSkanning && r->prosjekter && r->kommandolinje && r->nokkelEksport);
  EXPECT_FALSE(r->ansikterAlltid || r->revisjonslogg || r->rapportJson);
  EXPECT_EQ(r->glemEtterDager, 30u);
  // Absent optionals are written as null here. The output has 14 keys against the 15 that can be
  // read.
  EXPECT_EQ(retningslinjer_skriv_json(*r),
            R"({"versjon":1,"virksomhet":null,"alltidSkjult":[],"standardGrupper":null,"kodeform":null,)"
            R"("ansikterAlltid":false,"utenSkanning":true,"prosjekter":true,"glemEtterDager":30,"kommandolinje":true,)"
            R"("revisjonslogg":false,"revisjonsmappe":null,"rapportJson":false,"nokkelEksport":true})");
  EXPECT_EQ(retningslinjer_skriv_json(std::nullopt), "null");
  // A short array leaves the rest at the same defaults.
  EXPECT_EQ(*retningslinjer_fra_json("[1]"), *r);
  EXPECT_EQ(retningslinjer_satt_av(*r), "virksomheten");
}

TEST(Retningslinjer, LeserenAvviserUkjenteNokler) {
  // The message lists the names in declared order, so adding or moving a field means updating this
  // text.
  const std::string alle =
      "`versjon`, `virksomhet`, `alltidSkjult`, `standardGrupper`, `kodeform`, `ansikterAlltid`, `utenSkanning`, "
      "`prosjekter`, `glemEtterDager`, `kommandolinje`, `revisjonslogg`, `revisjonsmappe`, `rapportJson`, "
      "`nokkelEksport`, `nokkelkode`";
  // A misspelt key is an error instead of being skipped, so a policy line cannot silently have no
  // effect. Names are case-sensitive.
  EXPECT_EQ(retningslinjer_sjekk(R"({"versjon": 1, "Kodeform": "kort"})").feil(),
            "unknown field `Kodeform`, expected one of " + alle + " at line 1 column 25");
  EXPECT_EQ(retningslinjer_sjekk("{}").feil(), "missing field `versjon` at line 1 column 2");
  EXPECT_EQ(retningslinjer_sjekk(R"({"versjon": 1, "versjon": 1})").feil(),
            "duplicate field `versjon` at line 1 column 24");
  // Null is refused for alltidSkjult, which is a plain list, but accepted below for
  // standardGrupper, which is optional.
  EXPECT_EQ(retningslinjer_sjekk(R"({"versjon": 1, "alltidSkjult": null})").feil(),
            "invalid type: null, expected a sequence at line 1 column 35");
  EXPECT_FALSE(retningslinjer_sjekk(R"({"versjon": 1, "standardGrupper": null})")->standardGrupper);
  EXPECT_EQ(retningslinjer_sjekk("[]").feil(),
            "invalid length 0, expected struct Retningslinjer with 15 elements at line 1 column 2");
}

TEST(Retningslinjer, SjekkeneIRekkefolge) {
  struct Tilfelle {
    std::string inn, feil;
  };
  // The first row breaks two rules and must report the version. The row with the relative path
  // logg also lacks revisjonslogg, yet the path is what gets reported, so that check comes first.
  // A code that is one character short and one with the unaccepted letter U share one message.
  const std::vector<Tilfelle> tabell = {
      {R"({"versjon": 2, "kodeform": "Kort"})", "«versjon» er 2, men denne Vuzuv kjenner bare versjon 1."},
      {R"({"versjon": 1, "kodeform": "Kort"})", "«kodeform» er lapp, kort, full eller svart, ikke «Kort»."},
      {R"({"versjon": 1, "glemEtterDager": 0})", "«glemEtterDager» må være mellom 1 og 365, ikke 0."},
      {R"({"versjon": 1, "glemEtterDager": 366})", "«glemEtterDager» må være mellom 1 og 365, ikke 366."},
      {R"({"versjon": 1, "revisjonsmappe": "/srv/revisjon"})",
       "«revisjonsmappe» er satt, men «revisjonslogg» er ikke på."},
      {R"({"versjon": 1, "revisjonsmappe": "logg"})", "«revisjonsmappe» må være en hel sti, ikke «logg»."},
      {R"({"versjon": 1, "nokkelkode": "ABCD-EFGH-JKM"})",
       "«nokkelkode» er ikke en nøkkelkode fra Vuzuv (12 tegn, XXXX-XXXX-XXXX)."},
      {R"({"versjon": 1, "nokkelkode": "ABCD-EFGH-JKMU"})",
       "«nokkelkode» er ikke en nøkkelkode fra Vuzuv (12 tegn, XXXX-XXXX-XXXX)."},
  };
  for (const auto& t : tabell) EXPECT_EQ(retningslinjer_sjekk(t.inn).feil(), t.feil) << t.inn;
  // Both ends of the range 1 to 365 are allowed, and a key code in lower case passes.
  for (const char* ok : {R"({"versjon": 1, "glemEtterDager": 1})", R"({"versjon": 1, "glemEtterDager": 365})",
                         R"({"versjon": 1, "revisjonslogg": true, "revisjonsmappe": "/srv/revisjon"})",
                         R"({"versjon": 1, "kodeform": "svart", "nokkelkode": "abcd-efgh-jkmn"})"})
    EXPECT_TRUE(retningslinjer_sjekk(ok)) << ok;
}

TEST(Retningslinjer, SvaretHolderAldriNokkelkoden) {
  // The blanks around virksomhet are trimmed by retningslinjer_satt_av, which gives Etaten.
  auto r = retningslinjer_sjekk(R"({"versjon":1,"virksomhet":"  Etaten ","nokkelkode":"ABCD-EFGH-JKMN"})");
  ASSERT_TRUE(r) << r.feil();
  EXPECT_EQ(r->nokkelkode.value_or(""), "ABCD-EFGH-JKMN");
  const std::string svar = retningslinjer_skriv_json(*r);
  EXPECT_EQ(svar.find("nokkelkode"), std::string::npos);
  // Looking for the value as well as the key catches a code that leaks out under another name.
  EXPECT_EQ(svar.find("ABCD"), std::string::npos);
  EXPECT_EQ(retningslinjer_satt_av(*r), "Etaten");
  EXPECT_EQ(retningslinjer_felt("nokkelkode"), std::optional<std::size_t>(14));
}

TEST(Nokkelkode, TolkingAvSkrevetKode) {
  EXPECT_EQ(nokkelkode_tolk("abcd-efgh-jkmn").feil(), "");
  // The letters i and l become 1 and o becomes 0, so ilo0 reads as 1100. Blanks, the tab and the
  // no-break space C2 A0 are dropped. The literal is split because the digits after \xA0 would
  // otherwise be taken as part of the hex escape.
  EXPECT_EQ(*nokkelkode_tolk(" ilo0 \t2345\xC2\xA0" "6789 "), "11002345" "6789");
  EXPECT_EQ(nokkelkode_tolk("ABCD-EFGH-JKMU").feil(), "Koden stemmer ikke.");
  // Five characters are also too few, but a character outside the alphabet is reported before the
  // length.
  EXPECT_EQ(nokkelkode_tolk("ABCDÆ").feil(), "Koden stemmer ikke.");
  EXPECT_EQ(nokkelkode_tolk("ABCD-EFGH").feil(), "Nøkkelkoden har 12 tegn: XXXX-XXXX-XXXX.");
}

}  // namespace

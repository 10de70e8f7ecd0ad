/*
 * Covers two small records kept as files inside a folder: Laaseier in .laas and Kopimerke in
 * .vuzuv. Text goes through the fra_json and skriv_json functions, whose error messages are
 * compared exactly, while laaseier_les and kopimerke_les work on the folder and turn a missing or
 * unreadable file into an empty result. laas_teller then decides whether a lock that was read
 * still counts. The folder tests rewrite one file step by step, so their statements depend on
 * order.
 */
#include "grunn/poster/mappemerker.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace vuzuv::poster;

namespace {

TEST(Laaseier, ObjektOgRekkeformLesesLikt) {
  // Unknown keys are skipped whatever they hold, and blanks after the closing bracket are allowed,
  // so both spellings must give equal records.
  auto a = laaseier_fra_json(R"({"pid": 7, "hvem": "appen", "siden": 5, "ekstra": [1, {"a": null}]})");
  auto b = laaseier_fra_json("[7, \"appen\", 5] \t\r\n");
  ASSERT_TRUE(a) << a.feil();
  ASSERT_TRUE(b) << b.feil();
  EXPECT_EQ(*a, (Laaseier{7, "appen", 5}));
  EXPECT_EQ(*a, *b);
  EXPECT_EQ(laaseier_skriv_json(*a), R"({"pid":7,"hvem":"appen","siden":5})");
  // Both numbers are the largest their types hold, 32-bit for pid and 64-bit for siden, and must
  // come back exactly.
  const Laaseier stor{4294967295u, "kommandolinjen", 18446744073709551615ull};
  EXPECT_EQ(*laaseier_fra_json(laaseier_skriv_json(stor)), stor);
}

TEST(Laaseier, Feiltekster) {
  struct Tilfelle {
    std::string inn, feil;
  };
  // The messages say Låseier although the C++ type is spelled Laaseier, so the name in the text
  // cannot be derived from the type. A fourth element and stray text after the array give the same
  // message.
  const std::vector<Tilfelle> tabell = {
      {R"({"pid": 7, "pid": 8, "hvem": "appen", "siden": 5})", "duplicate field `pid` at line 1 column 16"},
      {R"([7, "appen"])", "invalid length 2, expected struct Låseier with 3 elements at line 1 column 12"},
      {R"([7, "appen", 5, 6])", "trailing characters at line 1 column 17"},
      {R"([7, "appen", 5] x)", "trailing characters at line 1 column 17"},
      {R"({"pid": -1, "hvem": "appen", "siden": 5})", "invalid value: integer `-1`, expected u32 at line 1 column 10"},
      {R"({"pid": 4294967296, "hvem": "appen", "siden": 5})",
       "invalid value: integer `4294967296`, expected u32 at line 1 column 18"},
      {R"({"pid": 7.0, "hvem": "appen", "siden": 5})", "invalid type: floating point `7.0`, expected u32 at line 1 column 11"},
      {R"({"pid": "7", "hvem": "appen", "siden": 5})", "invalid type: string \"7\", expected u32 at line 1 column 11"},
      {R"({"pid": 7, "hvem": "appen", "siden": -5})", "invalid value: integer `-5`, expected u64 at line 1 column 39"},
      {R"("appen")", "invalid type: string \"appen\", expected struct Låseier at line 1 column 7"},
      {"{\"pid\": 4242, \"hvem\": \"appen\"}", "missing field `siden` at line 1 column 30"},
      {"\xEF\xBB\xBF[7, \"appen\", 5]", "expected value at line 1 column 1"},
  };
  for (const auto& t : tabell) EXPECT_EQ(laaseier_fra_json(t.inn).feil(), t.feil) << t.inn;
}

TEST(Laaseier, LaasenTellerBareMensDenErUngOgProsessenLever) {
  // The clock, the caller's own pid and the liveness check are all passed in, so the outcome does
  // not depend on real time or real processes.
  const std::uint64_t naa = 1'000'000'000'000;
  auto lever = [](std::uint32_t) { return true; };
  auto doed = [](std::uint32_t) { return false; };
  // The age is 86,399,999, one below the limit. At exactly 86,400,000 the lock no longer counts,
  // even with a living process.
  const Laaseier e{4242, "appen", naa - 86'399'999};
  EXPECT_TRUE(laas_teller(e, naa, 1, lever));
  EXPECT_FALSE(laas_teller(e, naa, 1, doed));
  EXPECT_FALSE(laas_teller(e, naa, 4242, lever));  // our own
  EXPECT_FALSE(laas_teller(Laaseier{4242, "appen", naa - 86'400'000}, naa, 1, lever));
  // Unsigned subtraction would wrap to a huge age here and drop the lock; a start time ahead of
  // the clock has to count as new.
  EXPECT_TRUE(laas_teller(Laaseier{4242, "appen", naa + 5'000'000'000}, naa, 1, lever));  // future: age 0
  EXPECT_EQ(laas_opptatt_tekst(Laaseier{1, "appen", 0}), "Mappen er åpen i Vuzuv");
  EXPECT_EQ(laas_opptatt_tekst(Laaseier{1, "vaktmappen", 0}), "Vaktmappen arbeider med denne kilden");
  // An unrecognised hvem gets the command line wording, so the text is never empty.
  EXPECT_EQ(laas_opptatt_tekst(Laaseier{1, "noe", 0}), "Vuzuv arbeider med denne kilden fra kommandolinjen");
}

TEST(Laaseier, LaasfilSomIkkeLesesErIngenLaas) {
  const auto mappe = std::filesystem::temp_directory_path() / ("vuzuv-laas-" + std::to_string(::getpid()));
  std::filesystem::create_directories(mappe);
  // No lock file yet. Absent, incomplete and oversized files all give the same empty result, so a
  // caller cannot tell them apart.
  EXPECT_FALSE(laaseier_les(mappe));
  std::ofstream(mappe / ".laas", std::ios::binary | std::ios::trunc) << R"({"pid":4242,"hvem":"appen","siden":9})";
  EXPECT_EQ(laaseier_les(mappe), (Laaseier{4242, "appen", 9}));
  std::ofstream(mappe / ".laas", std::ios::binary | std::ios::trunc) << R"({"pid": 4242, "hvem": "appen"})";
  EXPECT_FALSE(laaseier_les(mappe));
  // The padding sits in an unknown key, which the parser would skip, so the size of the file is
  // the sole reason for refusing it.
  std::ofstream(mappe / ".laas", std::ios::binary | std::ios::trunc)
      << R"({"pid":1,"hvem":"appen","siden":9,"x":")" << std::string(100'000, 'x') << "\"}";
  EXPECT_FALSE(laaseier_les(mappe));  // over the cap
  std::filesystem::remove_all(mappe);
}

TEST(Kopimerke, MinsteMerkeOgInnrykketForm) {
  // Only versjon is required. An absent prosjekt is left out when writing, but filer is written
  // even when it is empty.
  auto m = kopimerke_fra_json(R"({"versjon": 1})");
  ASSERT_TRUE(m) << m.feil();
  EXPECT_FALSE(m->prosjekt);
  EXPECT_TRUE(m->filer.empty());
  EXPECT_EQ(kopimerke_skriv_json(*m), "{\n  \"versjon\": 1,\n  \"filer\": {}\n}");
  EXPECT_EQ(kopimerke_fra_json("{}").feil(), "missing field `versjon` at line 1 column 2");
  EXPECT_EQ(kopimerke_fra_json(R"({"versjon":1,"filer":{"a":1}})").feil(),
            "invalid type: integer `1`, expected a string at line 1 column 27");
  EXPECT_EQ(kopimerke_fra_json(R"({"versjon":1,"filer":[]})").feil(),
            "invalid type: sequence, expected a map at line 1 column 21");
  // A key repeated inside the file map keeps its last value; the record's own keys may not repeat.
  EXPECT_EQ(kopimerke_fra_json(R"({"versjon":1,"filer":{"a":"1","a":"2"}})")->filer.at("a"), "2");
  // The positions are versjon, prosjekt and filer, so a null must hold the place of an absent
  // prosjekt.
  EXPECT_EQ(kopimerke_fra_json(R"([1,null,{"a":"b"}])")->filer.at("a"), "b");
  EXPECT_EQ(kopimerke_fra_json(R"({"versjon":1,"prosjekt":null})")->prosjekt, std::nullopt);
}

TEST(Kopimerke, SkrivesOgLesesIMappen) {
  const auto mappe = std::filesystem::temp_directory_path() / ("vuzuv-merke-" + std::to_string(::getpid()));
  std::filesystem::create_directories(mappe);
  EXPECT_FALSE(kopimerke_les(mappe));  // no marker yet

  const Kopimerke m{1, "prosjekt-1", {{"under/brev.docx", std::string(64, 'a')}}};
  // The return value is an optional error, so empty means success and the assertion reads the
  // other way round from the readers.
  ASSERT_FALSE(kopimerke_skriv(mappe, m));
  std::ifstream inn(mappe / ".vuzuv", std::ios::binary);
  const std::string tekst((std::istreambuf_iterator<char>(inn)), {});
  // The bytes on disk are compared exactly: two-space indentation and no newline at the end.
  EXPECT_EQ(tekst, "{\n  \"versjon\": 1,\n  \"prosjekt\": \"prosjekt-1\",\n  \"filer\": {\n    \"under/brev.docx\": \"" +
                       std::string(64, 'a') + "\"\n  }\n}");
  auto lest = kopimerke_les(mappe);
  ASSERT_TRUE(lest);
  EXPECT_EQ(*lest, m);

  std::ofstream(mappe / ".vuzuv", std::ios::binary | std::ios::trunc) << "{\"versjon\": 1,";
  EXPECT_FALSE(kopimerke_les(mappe));  // a damaged marker is no marker
  std::filesystem::remove_all(mappe);
  // Writing does not recreate a missing folder; it reports an error instead.
  EXPECT_TRUE(kopimerke_skriv(mappe, m).has_value());  // the folder is gone
}

}  // namespace

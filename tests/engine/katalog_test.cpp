/*
 * Tests how engine status is written as JSON, how a model name is derived from a file path, and
 * how a model is chosen from a folder. The status tests compare whole strings, so key order and
 * number format are part of what is checked. The catalogue tests fill a temporary folder with
 * empty files stretched to the wanted size, since names and sizes are enough for the choice. The
 * model name lives in a slot shared by the process, so its test clears it first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "engine/katalog.hpp"
#include "engine/status.hpp"
#include "../felles/tempmappe.hpp"

namespace {

using namespace vuzuv::engine;
namespace fs = std::filesystem;

constexpr std::uintmax_t GiB = 1ull << 30;

TEST(Motorstatus, RecordsAreWrittenWithShortFloatsInTheirKeyOrder) {
  EXPECT_EQ(skriv_motorstatus(engine_status_av()),
            R"({"phase":"av","detail":"I ro. Ingenting kjører.","progress":0.0,"available":false,"model":null})");
  // The float 0.15f becomes about 0.150000006 as a double, so it must be written from the float to
  // come out as 0.15.
  EXPECT_EQ(skriv_motorstatus({"starter", "x", 0.15f, false, std::nullopt}),
            R"({"phase":"starter","detail":"x","progress":0.15,"available":false,"model":null})");
  EXPECT_EQ(skriv_motorstatus({"klar", "y", 1.0f, true, "m"}),
            R"({"phase":"klar","detail":"y","progress":1.0,"available":true,"model":"m"})");
  // JSON has no way to write NaN, so the number becomes null.
  EXPECT_EQ(skriv_motorstatus({"feil", "z", std::numeric_limits<float>::quiet_NaN(), false, std::nullopt}),
            R"({"phase":"feil","detail":"z","progress":null,"available":false,"model":null})");
}

TEST(Motorstatus, TheModelNameIsTheDefaultUntilAStartNamesOne) {
  sett_modellnavn(std::nullopt);
  EXPECT_EQ(engine_modellnavn(), "llama3.2:1b");
  EXPECT_EQ(modellnavn_for("/m/modell-7b-q4.gguf"), "modell-7b-q4");
  // A name that starts with its only dot has no extension to the filesystem library, so the whole
  // name is kept.
  EXPECT_EQ(modellnavn_for("/m/.gguf"), ".gguf");
  // A name that is not UTF-8 leaves the slot empty, and the default shows.
  EXPECT_EQ(modellnavn_for("/m/\xff.gguf"), std::nullopt);
  sett_modellnavn(modellnavn_for("/m/\xff.gguf"));
  EXPECT_EQ(engine_modellnavn(), "llama3.2:1b");
}

// The text in svar also selects the check: empty means no candidate, an ending of "pakkede." means
// a refusal with a reason, and anything else is the expected label.
struct Katalogtilfelle {
  const char* navn;
  std::vector<std::pair<std::string, std::uintmax_t>> filer;
  std::string svar;
};

TEST(Modellkatalog, ChoosesByTierAndSizeWithinTheBudget) {
  // The tier goes before the size: 32-B with 3 GiB beats 30b with 9 GiB, and the case of the
  // letters does not matter. The refused file is 13.2 GiB, shown as 13, though it would be 14 in
  // decimal gigabytes.
  const std::vector<Katalogtilfelle> tabell = {
      {"11.5 GiB fits", {{"fjell-32b-q4.gguf", 11 * GiB + GiB / 2}}, "fjell-32b-q4"},
      {"27b beats 7b", {{"a-7b.gguf", 5 * GiB}, {"b-27b.gguf", 10 * GiB}}, "b-27b"},
      {"the larger 7b wins", {{"a-7b.gguf", 4 * GiB}, {"c-7b.gguf", 6 * GiB}}, "c-7b"},
      {"32-b is the top tier", {{"x-32-B.GGUF", 3 * GiB}, {"y-30b.gguf", 9 * GiB}}, "x-32-B"},
      {"too big", {{"stor.gguf", 13 * GiB + GiB / 5}},
       "13 GB-modellen er for stor for 16 GB minne. Pelk bruker den pakkede."},
      {"1.9 GB is never a candidate", {{"liten.gguf", 1'900'000'000}}, ""},
      {"another extension", {{"modell.bin", 5 * GiB}}, ""},
  };
  for (const auto& t : tabell) {
    SCOPED_TRACE(t.navn);
    testhjelp::Tempmappe k;
    for (const auto& [navn, storrelse] : t.filer) {
      std::ofstream(k / navn).close();
      // resize_file needs an existing file, hence the empty one made first. The added length is
      // normally a hole, so several GiB take almost no disk space.
      fs::resize_file(k / navn, storrelse);
    }
    const auto svar = finn_pelk_modell(k.rot());
    if (t.svar.empty()) {
      EXPECT_EQ(skriv_modellkandidat(svar), R"({"path":null,"label":null,"grunn":null})");
    } else if (t.svar.ends_with("pakkede.")) {
      EXPECT_EQ(svar.grunn, t.svar);
      EXPECT_FALSE(svar.path || svar.label);
    } else {
      EXPECT_EQ(svar.label, t.svar);
      ASSERT_TRUE(svar.path);
      EXPECT_EQ(fs::path(*svar.path).parent_path(), k.rot());
      EXPECT_EQ(fs::path(*svar.path).stem(), t.svar);
      EXPECT_FALSE(svar.grunn);
    }
  }
}

TEST(Modellkatalog, AFolderNamedGgufAnEmptyAndAMissingCatalogueGiveNothing) {
  testhjelp::Tempmappe k;
  const std::string ingen = R"({"path":null,"label":null,"grunn":null})";
  EXPECT_EQ(skriv_modellkandidat(finn_pelk_modell(k.rot())), ingen);
  EXPECT_EQ(skriv_modellkandidat(finn_pelk_modell(k / "borte")), ingen);
  // The folder has the right extension, so the name alone must not make it a model.
  fs::create_directory(k / "x.gguf");
  EXPECT_EQ(skriv_modellkandidat(finn_pelk_modell(k.rot())), ingen);
  EXPECT_FALSE(engine_er_gguf(k / "x.gguf"));
}

}  // namespace

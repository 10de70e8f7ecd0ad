/*
 * Tests where copy folders are made, what they are called and when an earlier one may be used
 * again. lag_eksportmappe picks a free name beside the source or in the job's output folder,
 * merk_kopimappe writes the .vuzuv marker with the project's id, and gjenbruk_eksportmappe accepts
 * a folder only if its place and its marker both fit. Failures are compared by their Norwegian
 * texts, since those are what the user sees.
 */
#include "prosjekter/kopimapper.hpp"

#include <gtest/gtest.h>

#include "hjelp.hpp"
#include "prosjekter/prosjekter.hpp"
#include "prosjekter/skrivevakt.hpp"

using namespace vuzuv;
using namespace vuzuv::kopimapper;
using vuzuv::prosjekttest::Tempmappe;
namespace fs = std::filesystem;

// The comparison is on the text, one component at a time: doubled slashes vanish, case counts, and
// the folder is not under itself. A path with "." or ".." is refused rather than resolved, and so
// is a component ending in a dot or a blank.
TEST(LiggerUnder, KomponentForKomponent) {
  struct Tilfelle {
    const char* sti;
    bool under;
  } tilfeller[] = {
      {"/data/Rapport-klar/a.txt", true},
      {"/data/Rapport-klar//sub/a.txt", true},
      {"/data/Rapport-klar", false},
      {"/data/Rapport-klar/", false},
      {"/data/Rapport-klar2/a.txt", false},
      {"/data/rapport-klar/a.txt", false},
      {"/data/Rapport-klar/../x.txt", false},
      {"/data/Rapport-klar/./x.txt", false},
      {"/data/Rapport-klar/sub./x.txt", false},
      {"/data/Rapport-klar/x.txt ", false},
      {"data/Rapport-klar/x.txt", false},
      {"", false},
  };
  for (const auto& t : tilfeller) EXPECT_EQ(ligger_under(t.sti, "/data/Rapport-klar"), t.under) << t.sti;
  // Extra slashes do not matter, but a relative path is not the same as an absolute one.
  EXPECT_TRUE(samme_sti("/a//b/", "/a/b"));
  EXPECT_FALSE(samme_sti("/a/b", "a/b"));
}

// kilde is built from tmp, so tmp must be declared before it.
struct Kopimapper : ::testing::Test {
  Tempmappe tmp;
  std::string kilde = tmp / "Rapport";
  void SetUp() override { fs::create_directories(kilde); }
  // The job source outlives a test; left set, it would send the next test's copy folders
  // elsewhere.
  void TearDown() override { prosjekter::jobbkilde_sett(nullptr); }
};

TEST_F(Kopimapper, NyeMapperFaarLedigeNavn) {
  EXPECT_EQ(svar(lag_eksportmappe(kilde, std::nullopt, std::nullopt)).verdi, tmp / "Rapport-klar");
  // The first call created "Rapport-klar", so the search goes on with " 2".
  EXPECT_EQ(svar(lag_eksportmappe(kilde, std::nullopt, std::nullopt)).verdi, tmp / "Rapport-klar 2");
  // The slash at the end of the source is ignored, and an empty name counts as no name.
  EXPECT_EQ(svar(lag_eksportmappe(kilde + "/", "sladdet", "")).verdi, tmp / "Rapport-sladdet");
  // A suffix that is not accepted falls back to "klar". Since "Rapport-klar" is taken by now, each
  // result has a blank and a number after it.
  for (const char* s : {"ren-2", "", "sladdet!", "med blank"})
    EXPECT_EQ(fs::path(svar(lag_eksportmappe(kilde, std::string(s), std::nullopt)).verdi.get<std::string>()).filename().string().rfind("Rapport-klar ", 0), 0u) << s;
  // A name that holds a separator or is a dot entry is dropped, and the source's own name is used
  // instead.
  for (const char* n : {"a/b", "..", ".", "a\\b"})
    EXPECT_EQ(fs::path(svar(lag_eksportmappe(kilde, "x", std::string(n))).verdi.get<std::string>()).filename().string().rfind("Rapport-x", 0), 0u) << n;
  // The source need not exist, and its extension stays in the name.
  EXPECT_EQ(svar(lag_eksportmappe(tmp / "brev.docx", std::nullopt, std::nullopt)).verdi, tmp / "brev.docx-klar");
  EXPECT_EQ(svar(lag_eksportmappe(kilde, "t", std::string(" navn "))).verdi, tmp / " navn -t");

  // Taken 999 times over.
  fs::create_directories(tmp / "full-klar");
  // With the plain name and the numbers 2 to 999 taken, the search gives up instead of going on to
  // 1000.
  for (int i = 2; i <= 999; ++i) fs::create_directories(tmp / ("full-klar " + std::to_string(i)));
  EXPECT_EQ(svar(lag_eksportmappe(tmp / "full", std::nullopt, std::nullopt)).feiltekst(), "Fant ikke et ledig navn for full-klar.");
  // The missing parent is not created for the caller. Only the start is compared, because the
  // system's reason follows it.
  EXPECT_EQ(svar(lag_eksportmappe(tmp / "mangler/kilde", std::nullopt, std::nullopt)).feiltekst().rfind("Kunne ikke lage " + tmp / "mangler/kilde-klar: ", 0), 0u);
}

TEST_F(Kopimapper, NektetForelderGirForklaring) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  fs::create_directories(tmp / "laast/kilde");
  // Without write permission on the parent, kilde can still be reached but nothing can be made
  // beside it.
  fs::permissions(tmp / "laast", fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
  EXPECT_EQ(svar(lag_eksportmappe(tmp / "laast/kilde", std::nullopt, std::nullopt)).feiltekst().rfind("Vuzuv får ikke lage kopimappen", 0), 0u);
  // Write permission must return before the fixture ends, or kilde could not be removed from this
  // folder.
  fs::permissions(tmp / "laast", fs::perms::owner_all, fs::perm_options::replace);
}

TEST_F(Kopimapper, JobbensUtMappeVinner) {
  // Static, so that the lambda below can use it without a capture.
  static std::string ut;
  ut = tmp / "ut";
  fs::create_directories(ut);
  prosjekter::jobbkilde_sett([] { return std::optional<prosjekter::Jobbmapper>({std::nullopt, ut}); });
  const std::string mappe = svar(lag_eksportmappe(kilde, std::nullopt, std::nullopt)).verdi;
  EXPECT_EQ(mappe, tmp / "ut/Rapport-klar");
  ASSERT_TRUE(svar(merk_kopimappe(mappe, "prosjekt1")).ok);
  EXPECT_TRUE(svar(gjenbruk_eksportmappe(mappe, kilde, "prosjekt1")).ok);
  fs::create_directories(tmp / "Rapport-klar");
  // The marker is right for the project, so only the place can cause the refusal: while a job has
  // an output folder, a folder beside the source does not count.
  kopimerke_skriv(tmp / "Rapport-klar", {1, "prosjekt1", {}});
  EXPECT_EQ(svar(gjenbruk_eksportmappe(tmp / "Rapport-klar", kilde, "prosjekt1")).feiltekst(), "Kopimappen ligger ikke ved siden av kilden.");
}

TEST_F(Kopimapper, MerkeOgGjenbruk) {
  const std::string mappe = svar(lag_eksportmappe(kilde, std::nullopt, std::nullopt)).verdi;
  EXPECT_FALSE(fs::exists(fs::path(mappe) / ".vuzuv"));
  EXPECT_EQ(svar(gjenbruk_eksportmappe(mappe, kilde, "p1")).feiltekst(), "Kopimappen har ikke Vuzuvs merke.");
  // Marking again replaces the project: p0 here, p1 after the next line.
  ASSERT_TRUE(svar(merk_kopimappe(mappe, "p0")).ok);
  ASSERT_TRUE(svar(merk_kopimappe(mappe, "p1")).ok);
  auto merke = kopimerke_les(prosjekttest::les(fs::path(mappe) / ".vuzuv"));
  ASSERT_TRUE(merke);
  EXPECT_EQ(merke->prosjekt, "p1");
  EXPECT_EQ(merke->versjon, 1u);
  for (const auto& e : fs::directory_iterator(mappe)) EXPECT_NE(e.path().extension(), ".tmp") << e.path();

  // Project ids are compared with case, so "P1" is not "p1".
  EXPECT_EQ(svar(gjenbruk_eksportmappe(mappe, kilde, "P1")).feiltekst(), "Kopimappen hører til et annet prosjekt.");
  EXPECT_EQ(svar(gjenbruk_eksportmappe(mappe, kilde, "p1")).verdi, mappe);
  EXPECT_EQ(svar(gjenbruk_eksportmappe(kilde, kilde, "p1")).feiltekst(), "Kopimappen ligger ikke ved siden av kilden.");
  fs::create_directories(tmp / "dypere/Rapport-klar");
  // This folder exists and has the expected name, but its parent is not the source's parent.
  EXPECT_EQ(svar(gjenbruk_eksportmappe(tmp / "dypere/Rapport-klar", kilde, "p1")).feiltekst(), "Kopimappen ligger ikke ved siden av kilden.");
  EXPECT_EQ(svar(gjenbruk_eksportmappe(tmp / "borte", kilde, "p1")).feiltekst(), "Kopimappen finnes ikke lenger.");
  // The link leads to a correctly marked folder and is still reported as gone, so links are not
  // followed.
  fs::create_directory_symlink(mappe, tmp / "lenke-klar");
  EXPECT_EQ(svar(gjenbruk_eksportmappe(tmp / "lenke-klar", kilde, "p1")).feiltekst(), "Kopimappen finnes ikke lenger.");

  // A newer marker version is kept as it is.
  fs::create_directories(tmp / "v2-klar");
  prosjekttest::skriv(tmp / "v2-klar/.vuzuv", R"({"versjon": 2, "prosjekt": "p1"})");
  // lag_eksportmappe did not make this folder, yet it can be marked in the next step once it has
  // been taken into reuse.
  ASSERT_TRUE(svar(gjenbruk_eksportmappe(tmp / "v2-klar", kilde, "p1")).ok);
  ASSERT_TRUE(svar(merk_kopimappe(tmp / "v2-klar", "p1")).ok);
  EXPECT_EQ(kopimerke_les(prosjekttest::les(tmp / "v2-klar/.vuzuv"))->versjon, 2u);

  EXPECT_EQ(svar(merk_kopimappe(tmp / "annen", "p1")).feiltekst(), "Ikke en kopimappe Vuzuv har laget nå.");
}

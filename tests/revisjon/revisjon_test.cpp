/*
 * Checks the audit log from the bottom up: time stamps, washed file names and the keys of a log
 * line, then the clearing of old months, the appending to a file and the command that writes an
 * event. The first tests compare plain return values. Those that touch the disk get an empty
 * folder from tom_mappe and remove it themselves at the end. The last test also changes the log
 * folder for the whole process and must set it back.
 */
#include "revisjon/revisjon.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

using namespace vuzuv;
namespace fs = std::filesystem;

namespace {

// The process id keeps runs at the same time apart. Removing the folder first clears what an
// aborted run with the same id may have left behind.
fs::path tom_mappe(const char* navn) {
  fs::path p = fs::temp_directory_path() / (std::string("vuzuv-revisjon-") + navn + "-" + std::to_string(::getpid()));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

}  // namespace

TEST(Revisjon, TidstempelIUtcMedMillisekunder) {
  struct Tilfelle {
    std::uint64_t ms;
    const char* ventet;
  };
  // The cases are the epoch, the last millisecond of February in a common year, the leap day of
  // 2000 with 7 padded to "007", and the last second that fits a four-digit year.
  for (const auto& t : {Tilfelle{0, "1970-01-01T00:00:00.000Z"}, Tilfelle{1772704800000, "2026-03-05T10:00:00.000Z"},
                        Tilfelle{1772323199999, "2026-02-28T23:59:59.999Z"}, Tilfelle{951782400007, "2000-02-29T00:00:00.007Z"},
                        Tilfelle{253402300799000, "9999-12-31T23:59:59.000Z"}})
    EXPECT_EQ(revisjon::revisjon_tid(t.ms), t.ventet) << t.ms;
}

TEST(Revisjon, FilnavnVaskes) {
  // A space becomes '_', dots at the ends are dropped, a long name is cut to 60 characters, and
  // letters, digits and hyphens pass unchanged.
  EXPECT_EQ(revisjon::filnavn_vask("saks behandler2"), "saks_behandler2");
  EXPECT_EQ(revisjon::filnavn_vask("..x.."), "x");
  EXPECT_EQ(revisjon::filnavn_vask("Bjørn"), "Bj_rn");  // one '_' for the two bytes of ø
  EXPECT_EQ(revisjon::filnavn_vask(std::string(70, 'a')).size(), 60u);
  EXPECT_EQ(revisjon::filnavn_vask("PC-01"), "PC-01");
}

TEST(Revisjon, NoklerIByterekkefolgeOgVertensNoklerVinner) {
  // The event brings its own `maskin` and `tid` and lists its keys out of order. The host's value
  // must win for the first, while the second is kept.
  const auto hendelse = revisjon::Json::parse(R"({"via":"appen","hendelse":"glem","kilde":"id","grunn":"bruker","maskin":"falsk","tid":"egen","øre":1,"ånd":2,"zz":3})");
  const auto linje = revisjon::revisjonslinje(hendelse, 0);
  std::vector<std::string> nokler;
  for (const auto& [k, v] : linje.items()) nokler.push_back(k);
  // UTF-8 byte order: ASCII first, then "å" (C3 A5) before "ø" (C3 B8).
  const std::vector<std::string> ventet = {"bruker", "format", "grunn", "hendelse", "kilde", "maskin", "tid", "via", "vuzuv", "zz", "ånd", "øre"};
  EXPECT_EQ(nokler, ventet);
  EXPECT_EQ(linje["tid"], "egen");  // the event's own time stays
  EXPECT_EQ(linje["maskin"], revisjon::maskin_navn());
  EXPECT_NE(linje["maskin"], "falsk");
  EXPECT_EQ(linje["vuzuv"], VUZUV_VERSJON);
}

TEST(Revisjon, BrukerOgMaskinFraSystemet) {
  ::setenv("USER", "noen-andre", 1);
  // Whoever starts the process chooses USER, so the name in the log must not be taken from it.
  EXPECT_NE(revisjon::bruker_navn(), "noen-andre");
  EXPECT_FALSE(revisjon::bruker_navn().empty());
  EXPECT_FALSE(revisjon::maskin_navn().empty());
}

TEST(Revisjon, RyddingHolderDeSisteFjortenManedene) {
  const auto m = tom_mappe("rydd");
  // Counted from March 2026, the fourteen months kept go back to and include February 2025. So
  // 2025-02 stays and 2025-01 goes, while a month in the future is left alone.
  for (const char* navn : {"2026-03.jsonl", "2025-02.jsonl", "2025-01.jsonl", "2024_12.jsonl", "2024-12.jsonl.bak", "notes.txt", "2027-01.jsonl"})
    std::ofstream(m / navn) << "x\n";
  revisjon::revisjon_rydd(m, "2026-03-05T10:00:00.000Z");
  EXPECT_TRUE(fs::exists(m / "2026-03.jsonl"));
  EXPECT_TRUE(fs::exists(m / "2025-02.jsonl"));
  EXPECT_FALSE(fs::exists(m / "2025-01.jsonl"));
  // The underscore does not save this file, but the next two stay because their names do not end
  // in ".jsonl".
  EXPECT_FALSE(fs::exists(m / "2024_12.jsonl"));
  EXPECT_TRUE(fs::exists(m / "2024-12.jsonl.bak"));
  EXPECT_TRUE(fs::exists(m / "notes.txt"));
  EXPECT_TRUE(fs::exists(m / "2027-01.jsonl"));
  fs::remove_all(m);
}

TEST(Revisjon, LinjerLeggesTilOgLenkerFolgesIkke) {
  const auto m = tom_mappe("linje");
  ASSERT_TRUE(revisjon::fil_legg_til_linje(m / "a.jsonl", "{\"a\":1}"));
  ASSERT_TRUE(revisjon::fil_legg_til_linje(m / "a.jsonl", "{\"b\":2}"));
  std::ifstream inn(m / "a.jsonl");
  std::string alt((std::istreambuf_iterator<char>(inn)), {});
  // The newline is added by the function, so callers pass the line without one.
  EXPECT_EQ(alt, "{\"a\":1}\n{\"b\":2}\n");
  struct stat st {};
  ASSERT_EQ(::stat((m / "a.jsonl").c_str(), &st), 0);
  // The mask drops the file type bits; a new log file can be read and written by its owner only.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // A planted link is refused, and its target is untouched.
  std::ofstream(m / "mal") << "urørt";
  fs::create_symlink(m / "mal", m / "lenke.jsonl");
  auto r = revisjon::fil_legg_til_linje(m / "lenke.jsonl", "x");
  ASSERT_FALSE(r);
  // The message starts its reason after the full path and a colon, so the user can see which file
  // was refused.
  EXPECT_NE(r.feil().find((m / "lenke.jsonl").string() + ": "), std::string::npos);
  std::ifstream mal(m / "mal");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(mal)), {}), "urørt");
  // A folder under the name is no regular file.
  fs::create_directory(m / "mappe.jsonl");
  EXPECT_FALSE(revisjon::fil_legg_til_linje(m / "mappe.jsonl", "x"));
  fs::remove_all(m);
}

// Runs the same append against four starting states of one file name. A refusal must give the
// fixed message and leave the content as it was.
TEST(Revisjon, IEnDeltMappeSkrivesBareIEgenFil) {
  const auto m = tom_mappe("delt");
  const std::string linje = "{\"a\":1}";
  const auto innhold = [](const fs::path& p) {
    std::ifstream inn(p);
    return std::string((std::istreambuf_iterator<char>(inn)), {});
  };
  struct Tilfelle {
    const char* navn;
    // Giving a file to another user takes root, so such a case is skipped for everyone else.
    bool bare_root;
    // Puts in place whatever is to stand at the path before the append.
    std::function<void(const fs::path&)> lag;
    bool godtatt;
  };
  const std::vector<Tilfelle> tilfeller = {
      {"ny fil", false, [](const fs::path&) {}, true},
      {"egen fil", false, [](const fs::path& p) { std::ofstream(p) << "{}\n"; }, true},
      // A second name for another file: our line would land in it.
      {"hard lenke", false,
       [&](const fs::path& p) {
         // Both names lead to the same file, and it belongs to this user, so a check of the owner
         // alone would let it through.
         std::ofstream(m / "hennes") << "hennes\n";
         fs::create_hard_link(m / "hennes", p);
       },
       false},
      {"en annens fil", true,
       [](const fs::path& p) {
         std::ofstream(p) << "plantet\n";
         ::chmod(p.c_str(), 0666);
         // Inside the lambda a failed ASSERT leaves only the lambda; the loop goes on, with the
         // failure recorded.
         ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0);
       },
       false},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(t.navn);
    if (t.bare_root && ::geteuid() != 0) continue;
    const fs::path p = m / "PC-kari.jsonl";
    // Both names are removed before each case, since a hard link cannot be made over an existing
    // name and old content would blur the comparison.
    fs::remove(p);
    fs::remove(m / "hennes");
    t.lag(p);
    // A missing file counts as empty, so one expectation serves both accepted cases: "{}\n" grows
    // to "{}\n{\"a\":1}\n", and nothing becomes the line alone.
    const std::string for_ = fs::exists(p) ? innhold(p) : "";
    auto r = revisjon::fil_legg_til_linje(p, linje, revisjon::Eier::bare_denne_brukeren);
    if (t.godtatt) {
      EXPECT_TRUE(r) << r.feil();
      EXPECT_EQ(innhold(p), for_ + linje + "\n");
    } else {
      ASSERT_FALSE(r);
      EXPECT_EQ(r.feil(), p.string() + " tilhører en annen bruker.");
      // The refusal has to come before anything is written, not after.
      EXPECT_EQ(innhold(p), for_);
    }
  }
  fs::remove_all(m);
}

TEST(Revisjon, UtenRetningslinjerSkrivesIngenting) {
  // This machine has no policy file: the command answers false and makes no folder.
  const auto m = tom_mappe("uten") / "revisjon";
  revisjon::revisjon_mappe_sett(m);
  auto r = revisjon::revisjon_skriv(revisjon::Json::parse(R"({"hendelse":"rens"})"));
  // Set back before the first ASSERT, which could leave the test early and let later tests in the
  // process inherit this folder.
  revisjon::revisjon_mappe_sett(std::nullopt);
  ASSERT_TRUE(r);
  // No policy is a successful answer of false, distinct from a write that failed.
  EXPECT_FALSE(*r);
  EXPECT_FALSE(fs::exists(m));
  fs::remove_all(m.parent_path());
}

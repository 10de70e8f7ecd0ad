/*
 * Runs argument lists through kommandolinje_tolk and checks which of three outcomes comes back: a
 * window start, a text to print with an exit code, or a filled Jobb. Tests of jobs and refusals
 * mostly go through the helpers jobb() and feil(), which unpack one outcome each. The fixture
 * moves the process into a temporary folder, so relative arguments such as "kilde" resolve to
 * known paths; the previous working directory is put back after each test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "hjelpere.hpp"
#include "lib/kommandolinje.hpp"

using namespace vuzuv::kommandolinje;
using vuzuv::testhjelp::Tempmappe;
namespace fs = std::filesystem;

namespace {

// A source folder with a document, a second document outside it, and the
// working directory set to the temporary folder for relative paths.
class Tolk : public ::testing::Test {
 protected:
  Tempmappe t;
  // forrige holds the working directory from before the test; the other three are paths inside t.
  std::string mappe, dok, annen, forrige;

  void SetUp() override {
    mappe = t / "kilde";
    fs::create_directories(mappe + "/under");
    dok = mappe + "/brev.txt";
    vuzuv::testhjelp::skriv(dok, "hei");
    annen = t / "annen";
    fs::create_directories(annen);
    // A second way into the source. Its own path lies outside kilde, so a check that only compared
    // path text would let it through.
    fs::create_directory_symlink(mappe + "/under", t / "lenke-inn");
    // Must be read before the next line changes it, or TearDown would return to the temporary
    // folder.
    forrige = fs::current_path().string();
    fs::current_path(t.sti);
  }
  // Runs before the fixture's members are destroyed, so the process has left the folder by the
  // time t goes away.
  void TearDown() override { fs::current_path(forrige); }

  // Returns the parsed job. If the parser answered with a text instead, that text is recorded as a
  // failure and an empty Jobb comes back, so the caller's checks can run on without a null
  // pointer.
  Jobb jobb(const std::vector<std::string>& arg) {
    auto r = kommandolinje_tolk(arg);
    if (const auto* u = r.utskrift()) ADD_FAILURE() << u->tekst;
    return r.jobb() != nullptr ? *r.jobb() : Jobb{};
  }
};

// Returns the bare message of a usage error, after checking exit code 64 and the fixed text around
// it. "Vuzuv: «jobb» tar én JSON-fil.\nSe «vuzuv hjelp».\n" gives "«jobb» tar én JSON-fil.". When
// nothing was printed it returns "(ingen feil)", which matches no expected message and so shows up
// in the comparison.
std::string feil(const std::vector<std::string>& arg) {
  auto r = kommandolinje_tolk(arg);
  const Utskrift* u = r.utskrift();
  if (u == nullptr) return "(ingen feil)";
  EXPECT_EQ(u->kode, 64);
  const std::string pre = "Vuzuv: ", post = "\nSe «vuzuv hjelp».\n";
  EXPECT_EQ(u->tekst.rfind(pre, 0), 0u) << u->tekst;
  EXPECT_GE(u->tekst.size(), pre.size() + post.size());
  EXPECT_EQ(u->tekst.substr(u->tekst.size() - post.size()), post);
  return u->tekst.substr(pre.size(), u->tekst.size() - pre.size() - post.size());
}

}  // namespace

TEST(Kommandolinje, WindowStartWithoutACommandWord) {
  // The first word alone decides. "--ut" without a value is no error after "ukjent", and "Rens" is
  // not a command because case counts.
  for (const auto& arg : std::vector<std::vector<std::string>>{{}, {"ukjent", "--ut"}, {"/en/sti"}, {"--stille"}, {"Rens"}})
    EXPECT_TRUE(kommandolinje_tolk(arg).vindusstart()) << (arg.empty() ? "" : arg[0]);
}

TEST(Kommandolinje, HelpAndVersionIgnoreWhatFollows) {
  // Extra words are dropped without an error, even an unknown option, and the exit code is 0, not
  // the 64 of a usage error.
  for (const auto& arg : std::vector<std::vector<std::string>>{{"hjelp", "--ukjent"}, {"help"}, {"-h"}, {"--help", "x"}}) {
    auto r = kommandolinje_tolk(arg);
    ASSERT_NE(r.utskrift(), nullptr);
    EXPECT_EQ(r.utskrift()->kode, 0);
    EXPECT_EQ(r.utskrift()->tekst, vuzuv::testhjelp::les(TEST_DATA "/kommandolinje/hjelp.txt"));
  }
  for (const auto& arg : std::vector<std::vector<std::string>>{{"versjon", "a", "b"}, {"version"}, {"-V"}, {"--version"}}) {
    auto r = kommandolinje_tolk(arg);
    ASSERT_NE(r.utskrift(), nullptr);
    EXPECT_EQ(r.utskrift()->kode, 0);
    EXPECT_EQ(r.utskrift()->tekst, "Vuzuv 0.1.0\n");
  }
}

TEST(Kommandolinje, UsageTextIs62LinesOf4312Bytes) {
  const std::string& t = brukstekst();
  // Counts bytes, not characters: a letter such as å takes two in UTF-8. A change to the help text
  // has to be followed here, in the line count below and in hjelp.txt.
  EXPECT_EQ(t.size(), 4312u);  // the Linux text names the file manager where the Mac one says Finder
  EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 62);
}

TEST_F(Tolk, UsageErrorsOfTheOptionScanAndTheCommands) {
  struct Tilfelle {
    std::vector<std::string> arg;
    // The message as feil() returns it, without the opening and the closing hint.
    std::string melding;
  };
  // Messages name a command by its Norwegian form ("clean" gives «rens»), while an option with a
  // bad value is named as typed ("--out" stays --out). Words with a single dash count as sources,
  // so "-x" gives "fikk 2", but a bare "--" is an unknown option. An option that needs a value
  // takes the next word whatever it looks like: "--ut --stille" looks for a folder named
  // "--stille". 18446744073709551616 is 2^64, one more than 64 unsigned bits can hold.
  const std::vector<Tilfelle> tabell = {
      {{"rens"}, "«rens» trenger en kilde: mappen eller dokumentet."},
      {{"clean", "a", "b"}, "«rens» tar én kilde; fikk 2."},
      {{"scan", mappe, "-x"}, "«skann» tar én kilde; fikk 2."},
      {{"rens", mappe, "-"}, "«rens» tar én kilde; fikk 2."},
      {{"rens", mappe, "--ut"}, "--ut mangler en verdi."},
      {{"rens", mappe, "--out"}, "--out mangler en verdi."},
      {{"rens", mappe, "--"}, "ukjent valg «--»."},
      {{"rens", mappe, "--Ut", annen}, "ukjent valg «--Ut»."},
      {{"rens", mappe, "--frist", "-1"}, "--frist tar et antall sekunder, ikke «-1»."},
      {{"rens", mappe, "--timeout", "1.5"}, "--timeout tar et antall sekunder, ikke «1.5»."},
      {{"rens", mappe, "--ro", "30s"}, "--ro tar et antall sekunder, ikke «30s»."},
      {{"rens", mappe, "--settle", ""}, "--settle tar et antall sekunder, ikke «»."},
      {{"rens", mappe, "--frist", "+"}, "--frist tar et antall sekunder, ikke «+»."},
      {{"rens", mappe, "--frist", "18446744073709551616"},
       "--frist tar et antall sekunder, ikke «18446744073709551616»."},
      {{"rens", mappe, "--intervall", "0"}, "--intervall tar et antall sekunder over null, ikke «0»."},
      {{"rens", mappe, "--interval", "x"}, "--interval tar et antall sekunder over null, ikke «x»."},
      {{"tekst"}, "«tekst» tar «rens» eller «tilbake», og teksten på stdin."},
      {{"text", "tilbakefør"}, "«tekst» tar «rens» eller «tilbake», og teksten på stdin."},
      {{"tekst", "rens", "mer"}, "«tekst» tar «rens» eller «tilbake», og teksten på stdin."},
      {{"grupper", "x"}, "«grupper» tar ingen argumenter."},
      {{"jobb"}, "«jobb» tar én JSON-fil."},
      {{"job", "a.json", "b.json"}, "«jobb» tar én JSON-fil."},
      {{"glem", mappe, "--uten-prosjekt"}, "«glem» uten prosjekt har ingenting å glemme."},
      {{"rens", "finnes-ikke"}, "kilden finnes ikke: " + (t.sti / "finnes-ikke").string()},
      {{"rens", mappe, "--ut", "borte"}, "--ut må være en mappe som finnes: " + (t.sti / "borte").string()},
      {{"rens", mappe, "--ut", dok}, "--ut må være en mappe som finnes: " + dok},
      {{"rens", mappe, "--ut", "--stille"}, "--ut må være en mappe som finnes: " + (t.sti / "--stille").string()},
      {{"rens", mappe, "--ut", mappe + "/under"}, "--ut kan ikke ligge inne i kilden: kopiene ville blitt lest neste gang."},
      {{"rens", mappe, "--ut", "kilde/"}, "--ut kan ikke ligge inne i kilden: kopiene ville blitt lest neste gang."},
      {{"rens", mappe, "--prosjekt", mappe + "/p"}, "--prosjekt kan ikke ligge inne i kilden."},
      // Resolved, not compared as text: "..", a link into the source, a new folder below one.
      {{"rens", mappe, "--ut", annen + "/../kilde/under"}, "--ut kan ikke ligge inne i kilden: kopiene ville blitt lest neste gang."},
      {{"rens", mappe, "--ut", "lenke-inn"}, "--ut kan ikke ligge inne i kilden: kopiene ville blitt lest neste gang."},
      {{"rens", mappe, "--prosjekt", annen + "/../kilde/p"}, "--prosjekt kan ikke ligge inne i kilden."},
      {{"rens", mappe, "--prosjekt", "lenke-inn/ny/p"}, "--prosjekt kan ikke ligge inne i kilden."},
      {{"vakt", "lenke-inn", "--ut", mappe}, "innboksen og utboksen kan ikke ligge i hverandre."},
      {{"rens", mappe, "--kodeform", "Lapp"}, "--kodeform er lapp, kort, full eller svart, ikke «Lapp»."},
      {{"rens", dok, "--hjemmel", " \t"}, "--hjemmel trenger en hjemmel, eller «standard»."},
      {{"rens", dok, "--hjemmel", "standard"}, "--hjemmel gjelder bare --kodeform svart."},
      {{"rens", dok, "--hjemmel", "standard", "--kodeform", "kort"}, "--hjemmel gjelder bare --kodeform svart."},
      {{"rens", mappe, "--uten-prosjekt", "--navn", "Presse"}, "--uten-prosjekt og --navn går ikke sammen."},
      {{"rens", mappe, "--navn", "  "}, "--navn trenger et navn."},
      {{"rens", mappe, "--no-project", "--project", annen}, "--uten-prosjekt og --prosjekt går ikke sammen."},
      {{"vakt", dok, "--ut", annen}, "innboksen må være en mappe: " + dok},
      {{"watch", mappe}, "«vakt» trenger --ut: utboksen kopiene legges i."},
      // An outbox inside the inbox is caught by the general --ut check first.
      {{"vakt", mappe, "--ut", mappe + "/under"}, "--ut kan ikke ligge inne i kilden: kopiene ville blitt lest neste gang."},
      {{"vakt", mappe + "/under", "--ut", mappe}, "innboksen og utboksen kan ikke ligge i hverandre."},
      {{"vakt", mappe, "--ut", annen, "--uten-prosjekt"},
       "vaktmappen trenger prosjektene: det er der den ser hva som er levert."},
      {{"skann", mappe, "--uten-prosjekt"}, "«skann» uten prosjekt har ingen steder å legge skanningen."},
      {{"rens", mappe, "--bare-endrede", "--uten-prosjekt"},
       "--bare-endrede trenger prosjektet: det er der forrige levering står."},
  };
  // The first two words identify the row on failure; the size test is for rows with a command word
  // alone.
  for (const auto& c : tabell) EXPECT_EQ(feil(c.arg), c.melding) << c.arg[0] << " " << (c.arg.size() > 1 ? c.arg[1] : "");
}

TEST_F(Tolk, EveryOptionFillsItsFieldAndAliasesMapToTheCanonicalCommand) {
  // Mostly the English spellings, with relative paths, so that one call covers both the aliases
  // and the resolving against the working directory.
  const Jobb j = jobb({"clean", "kilde", "--out", "annen", "--name", " Presse ", "--project", "prosjekter", "--codes",
                       "svart", "--legal-basis", "standard", "--groups", "a, b,,c ,", "--no-faces", "--changed-only",
                       "--prøve", "--result", "svar.json", "--godta-vilkår", "--quiet", "--timeout", "+30", "--plain",
                       "--settle", "0", "--once", "--ut", "annen"});
  EXPECT_EQ(j.kommando, "rens");
  EXPECT_EQ(j.kilde, mappe);
  EXPECT_EQ(j.ut, annen);
  // The name keeps its outer spaces. A name of spaces alone is still refused, as the table of
  // usage errors shows.
  EXPECT_EQ(j.navn, " Presse ");
  EXPECT_EQ(j.prosjekt, t / "prosjekter");
  EXPECT_TRUE(fs::is_directory(t / "prosjekter"));  // made by the parser
  EXPECT_EQ(j.kodeform, "svart");
  EXPECT_EQ(j.hjemmel, "standard");
  // "a, b,,c ," splits into "a", " b", "", "c " and "". Trimming and dropping the empty pieces
  // leaves three names.
  EXPECT_EQ(j.grupper, (std::vector<std::string>{"a", "b", "c"}));
  // The field has three states: unset, true and false. --no-faces sets it to false, and without
  // the option it stays unset, as checked for tom below.
  EXPECT_EQ(j.ansikter, false);
  EXPECT_TRUE(j.bareEndrede && j.prove && j.godtaVilkar && j.stille && j.ren && j.enGang);
  EXPECT_FALSE(j.tjeneste || j.finder || j.vedSiden || j.utenProsjekt);
  EXPECT_EQ(j.resultat, t / "svar.json");
  // A leading plus is accepted when digits follow: "+30" is 30, while "+" alone is a usage error.
  EXPECT_EQ(j.frist, 30u);
  // Zero is a valid value for --settle, unlike for --intervall, which must be above zero.
  EXPECT_EQ(j.ro, 0u);
  EXPECT_EQ(j.intervall, 0u);
  EXPECT_FALSE(j.retning || j.tekst);

  const Jobb tom = jobb({"rens", dok});
  EXPECT_FALSE(tom.ansikter.has_value());  // never true: there is no option for it
  EXPECT_FALSE(tom.grupper || tom.ut || tom.resultat || tom.navn);

  const Jobb tjeneste = jobb({"tekst", "clean", "--service"});
  // The call gives --service but not --plain, and ren is set all the same.
  EXPECT_TRUE(tjeneste.ren && tjeneste.tjeneste);
  // The word after "tekst" is a direction with aliases of its own: "clean" becomes "rens" and
  // "restore" becomes "tilbake".
  EXPECT_EQ(tjeneste.retning, "rens");
  EXPECT_EQ(jobb({"text", "restore"}).retning, "tilbake");
  EXPECT_EQ(jobb({"groups"}).kommando, "grupper");
  EXPECT_EQ(jobb({"restore", dok}).kommando, "tilbake");
  EXPECT_EQ(jobb({"tilbakefør", dok}).kommando, "tilbake");
  EXPECT_EQ(jobb({"forget", "finnes-ikke"}).kilde, t / "finnes-ikke");  // no existence check for glem
  EXPECT_EQ(jobb({"rens", dok, "--navn", "a", "--navn", "b"}).navn, "b");  // the later value wins
}

TEST_F(Tolk, WatchJobsGetTheirDefaultsOthersKeepZero) {
  const Jobb v = jobb({"vakt", mappe, "--ut", annen});
  // Neither option was given, so these are the defaults the parser fills in for vakt. The values
  // in gitt replace them, and a rens job gets neither.
  EXPECT_EQ(v.ro, 10u);
  EXPECT_EQ(v.intervall, 5u);
  const Jobb gitt = jobb({"vakt", mappe, "--ut", annen, "--ro", "3", "--intervall", "1"});
  EXPECT_EQ(gitt.ro, 3u);
  EXPECT_EQ(gitt.intervall, 1u);
  const Jobb r = jobb({"rens", mappe});
  EXPECT_EQ(r.ro, 0u);
  EXPECT_EQ(r.intervall, 0u);
}

TEST_F(Tolk, DocumentMayHaveItsCopyFolderBesideIt) {
  // mappe is the folder dok lies in. The same --ut is refused when the source is a folder
  // containing it, since the copies would be read as input next time; a single document has no
  // such overlap.
  EXPECT_EQ(jobb({"rens", dok, "--ut", mappe}).ut, mappe);
}

TEST_F(Tolk, JobFileOnlyTakesThreeOptionsAndResolvesAgainstTheWorkingDirectory) {
  fs::create_directories(t / "jobber");
  const std::string fil = t / "jobber/j.json";
  // The job file lies in jobber/, but its relative paths start from the working directory: "kilde"
  // becomes t/kilde, not t/jobber/kilde. Command aliases work here too, and the unknown key is
  // ignored.
  vuzuv::testhjelp::skriv(fil, R"({"kommando":"clean","kilde":"kilde","prosjekt":"p","ukjent":1})");
  const Jobb j = jobb({"jobb", fil, "--ut", "annen", "--stille", "--resultat", "r.json", "--godta-vilkar", "--frist", "9"});
  EXPECT_EQ(j.kommando, "rens");
  EXPECT_EQ(j.kilde, mappe);
  EXPECT_EQ(j.prosjekt, t / "p");
  // --ut and --frist are accepted on the command line but have no effect on a job from a file: ut
  // stays unset and frist stays 0, without an error.
  EXPECT_FALSE(j.ut);
  EXPECT_TRUE(j.stille && j.godtaVilkar);
  EXPECT_EQ(j.resultat, t / "r.json");
  EXPECT_EQ(j.frist, 0u);

  // vedSiden and tekst are taken from the file itself, with no option given.
  vuzuv::testhjelp::skriv(fil, R"({"kommando":"rens","kilde":"kilde","vedSiden":true,"tekst":"x"})");
  const Jobb egen = jobb({"job", fil});
  EXPECT_TRUE(egen.vedSiden);
  EXPECT_EQ(egen.tekst, "x");
}

TEST_F(Tolk, JobFileRefusals) {
  const std::string fil = t / "j.json";
  // tekst, jobb and hjelp are commands on the command line but not in a job file. A missing
  // kommando gets the same message.
  for (const char* innhold : {R"({"kommando":"tekst"})", R"({})", R"({"kommando":"jobb"})", R"({"kommando":"hjelp"})"}) {
    vuzuv::testhjelp::skriv(fil, innhold);
    EXPECT_EQ(feil({"jobb", fil}), fil + ": «kommando» må være rens, skann, tilbake, vakt, glem eller grupper.") << innhold;
  }
  vuzuv::testhjelp::skriv(fil, R"({"kommando":"rens"})");
  // Checked after the command has been accepted; unlike the message above, this one does not name
  // the file.
  EXPECT_EQ(feil({"jobb", fil}), "jobben mangler «kilde».");
  vuzuv::testhjelp::skriv(fil, R"({"kommando":"rens",)");
  // Only the opening is compared, because what follows describes the JSON error in detail.
  EXPECT_EQ(feil({"jobb", fil}).rfind(fil + " er ikke en gyldig jobb: ", 0), 0u);
  // The file is named as it was typed, not by its full path, unlike the "kilden finnes ikke"
  // message.
  EXPECT_EQ(feil({"jobb", "mangler.json"}), "kunne ikke lese mangler.json: Filen eller mappen finnes ikke.");
  EXPECT_EQ(feil({"jobb", "kilde"}), "kunne ikke lese kilde: Det er en mappe, ikke en fil.");
  vuzuv::testhjelp::skriv(fil, R"({"kommando":"grupper","kilde":"finnes-ikke"})");
  EXPECT_EQ(jobb({"jobb", fil}).kommando, "grupper");  // groups skip the checks
}

TEST_F(Tolk, FileManagerRunOfADocumentGetsAPrivateTemporaryFolder) {
  auto r = kommandolinje_tolk({"rens", dok, "--finder"});
  ASSERT_NE(r.jobb(), nullptr);
  const Jobb& j = *r.jobb();
  // ASSERT, because both optionals are dereferenced on the next line.
  ASSERT_TRUE(j.ut && r.finder_mappe);
  EXPECT_EQ(*j.ut, *r.finder_mappe);
  EXPECT_TRUE(j.vedSiden);
  const std::string navn = fs::path(*j.ut).filename().string();
  // The process number is part of the name; what follows the last dash is left open.
  EXPECT_EQ(navn.rfind("vuzuv-finder-" + std::to_string(::getpid()) + "-", 0), 0u) << navn;
  struct stat st;
  ASSERT_EQ(::stat(j.ut->c_str(), &st), 0);
  // The mask keeps the permission bits alone. Exactly 0700 means that only the owner can list or
  // open the folder.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // The folder outlives the parsing, so the test removes it. fs::remove deletes a folder only
  // while it is empty.
  fs::remove(*j.ut);

  // A folder, a given --ut or another command: no temporary folder.
  EXPECT_FALSE(kommandolinje_tolk({"rens", mappe, "--finder"}).finder_mappe);
  // A folder given with --ut is kept, so none is made in its place.
  EXPECT_FALSE(kommandolinje_tolk({"rens", dok, "--finder", "--ut", annen}).finder_mappe);
  EXPECT_FALSE(kommandolinje_tolk({"skann", dok, "--finder"}).finder_mappe);
}

TEST(Kommandolinje, CommaListsAreTrimmedAndEmptyPiecesDropped) {
  using L = std::vector<std::string>;
  EXPECT_EQ(kommandolinje_del_liste("a, b,,c"), (L{"a", "b", "c"}));
  // An empty text gives an empty list, not a list with one empty name.
  EXPECT_EQ(kommandolinje_del_liste(""), L{});
  EXPECT_EQ(kommandolinje_del_liste(" , ,"), L{});
  EXPECT_EQ(kommandolinje_del_liste("\tnavn \n"), L{"navn"});
}

TEST(Kommandolinje, AbsolutePathsAreNotNormalised) {
  // The ".." is kept because removing "a/.." as text could point somewhere else when a is a link.
  // A relative path only gets the working directory put in front.
  EXPECT_EQ(absolutt_sti("/a/../b/./c"), "/a/../b/./c");
  EXPECT_EQ(absolutt_sti("x/../y"), (fs::current_path() / "x/../y").string());
}

TEST(Kommandolinje, CommandNames) {
  EXPECT_EQ(kommando_navn("tilbakefør"), "tilbake");
  EXPECT_EQ(kommando_navn("-V"), "versjon");
  // An unknown word gives an empty result, so the caller can tell it from a command; the empty
  // word is treated the same way.
  EXPECT_FALSE(kommando_navn("RENS"));
  EXPECT_FALSE(kommando_navn(""));
}

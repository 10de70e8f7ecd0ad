// The window-less run's host side. The job cell is filled once per process
// and the writers end the process, so each case runs in a child process and
// checks its exit code, stdout, stderr and files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "hjelpere.hpp"
#include "integrasjon/integrasjon.hpp"
#include "lib/kommandolinje.hpp"

using namespace vuzuv;
using testhjelp::Barn;
using testhjelp::kjor_i_barn;
using testhjelp::les;
using testhjelp::Tempmappe;
namespace fs = std::filesystem;

namespace {

// The smallest job the cases need; each sets further fields on its own copy before the cell is
// filled.
integrasjon::Jobb rensejobb() {
  integrasjon::Jobb j;
  j.kommando = "rens";
  j.kilde = "/tmp";
  return j;
}

// The keys come in the order they stand in the text, so comparing this list checks the order as
// well as the set.
std::vector<std::string> nokler(const nlohmann::ordered_json& o) {
  std::vector<std::string> ut;
  for (auto it = o.begin(); it != o.end(); ++it) ut.push_back(it.key());
  return ut;
}

// The one line on stdout, parsed with its key order kept.
nlohmann::ordered_json linje(const Barn& b) {
  EXPECT_FALSE(b.ut.empty());
  EXPECT_EQ(b.ut.back(), '\n');
  // Together with the check of the last byte, one newline means one complete line and nothing
  // after it.
  EXPECT_EQ(std::count(b.ut.begin(), b.ut.end(), '\n'), 1) << b.ut;
  return nlohmann::ordered_json::parse(b.ut);
}

}  // namespace

TEST(Fristvakt, DeadlineEndsTheRunWithTheFailureLineAndReleasesLocks) {
  Tempmappe t;
  const std::string resultat = t / "svar.json", laas = t / "sluppet";
  testhjelp::skriv(resultat, "en gammel og mye lengre linje som skal bort\n");
  // The watch has to end the process from within the call: if it returned, the child would exit
  // with 0 and not 1.
  const Barn b = kjor_i_barn([&] {
    auto j = rensejobb();
    j.frist = 1;
    j.resultat = resultat;
    integrasjon::jobbcelle_sett(j);
    // Marks the job as fetched, which leaves the deadline as the reason to stop.
    integrasjon::jobb_start_merk();
    // The hook leaves a file behind because a variable set in the child would be lost with it.
    integrasjon::sett_laasslipp([&] { testhjelp::skriv(laas, "ja"); });
    integrasjon::integrasjon_fristvakt(j.frist);
  });
  EXPECT_EQ(b.kode, 1);
  const auto l = linje(b);
  // The failure line has its keys in alphabetical order.
  EXPECT_EQ(nokler(l), (std::vector<std::string>{"feil", "format", "kode", "kommando", "ok", "vuzuv"}));
  EXPECT_EQ(l["feil"], "Fristen på 1 sekunder gikk ut.");
  EXPECT_EQ(l["format"], 1);
  EXPECT_EQ(l["kode"], 1);
  EXPECT_EQ(l["kommando"], "rens");
  EXPECT_EQ(l["ok"], false);
  EXPECT_EQ(l["vuzuv"], "0.1.0");
  // The result file gets the same bytes as stdout, newline included, so nothing of the old content
  // may remain.
  EXPECT_EQ(les(resultat), b.ut);
  for (const auto& e : fs::directory_iterator(fs::path(resultat).parent_path()))
    EXPECT_NE(e.path().extension(), ".tmp") << e.path();
  EXPECT_EQ(b.feil, "Vuzuv: Fristen på 1 sekunder gikk ut.\n");
  EXPECT_TRUE(fs::exists(laas));
}

TEST(Fristvakt, EngineCheckComesFirstAndIsDisarmedByFetchingTheJob) {
  // The job is never marked as fetched. The engine limit of 1 second runs out before the deadline
  // of 5, so the engine message wins.
  const Barn ikke = kjor_i_barn([] {
    auto j = rensejobb();
    j.frist = 5;
    integrasjon::jobbcelle_sett(j);
    integrasjon::fristvakt_kjor(j.frist, std::chrono::seconds(1));
  });
  EXPECT_EQ(ikke.kode, 1);
  EXPECT_EQ(linje(ikke)["feil"], "Motoren i vinduet startet ikke.");
  EXPECT_EQ(ikke.feil, "Vuzuv: Motoren i vinduet startet ikke.\n");

  // Both limits are 1 second here. With the job marked as fetched the engine check no longer
  // applies, and the deadline message comes instead.
  const Barn startet = kjor_i_barn([] {
    auto j = rensejobb();
    j.frist = 1;
    integrasjon::jobbcelle_sett(j);
    integrasjon::jobb_start_merk();
    integrasjon::fristvakt_kjor(j.frist, std::chrono::seconds(1));
  });
  EXPECT_EQ(startet.kode, 1);
  EXPECT_EQ(linje(startet)["feil"], "Fristen på 1 sekunder gikk ut.");
}

TEST(Resultat, FinalAnswerGoesToStdoutAndReplacesTheResultFile) {
  Tempmappe t;
  const std::string resultat = t / "svar.json", ryddet = t / "ryddet";
  // Much longer than the answer, so a write that did not shorten the file would leave a tail of x.
  testhjelp::skriv(resultat, std::string(500, 'x'));
  const std::string svar = R"({"format":1,"ok":false,"kode":2,"kommando":"rens"})";
  const Barn b = kjor_i_barn([&] {
    auto j = rensejobb();
    j.resultat = resultat;
    integrasjon::jobbcelle_sett(j);
    // Runs before the process ends; the file it writes is the evidence the parent can see.
    integrasjon::sett_avslutningsrydd([&] { testhjelp::skriv(ryddet, "ja"); });
    integrasjon::integrasjon_ferdig(2, svar);
  });
  EXPECT_EQ(b.kode, 2);
  EXPECT_EQ(b.ut, svar + "\n");
  EXPECT_EQ(les(resultat), svar + "\n");
  EXPECT_EQ(b.feil, "");
  EXPECT_TRUE(fs::exists(ryddet));
}

TEST(Resultat, UnwritableResultFileIsReportedAndTheRunGoesOn) {
  Tempmappe t;
  // The parent folder does not exist, so the file cannot be created. The answer still goes to
  // stdout and the exit code stays 0; only a line on stderr tells of it.
  const std::string resultat = t / "finnes-ikke/svar.json";
  const Barn b = kjor_i_barn([&] {
    auto j = rensejobb();
    j.resultat = resultat;
    integrasjon::jobbcelle_sett(j);
    integrasjon::integrasjon_ferdig(0, "{}");
  });
  EXPECT_EQ(b.kode, 0);
  EXPECT_EQ(b.ut, "{}\n");
  EXPECT_EQ(b.feil, "Vuzuv: kunne ikke skrive " + resultat + ": Filen eller mappen finnes ikke.\n");
}

TEST(Resultat, ExitCodesTheShellCannotCarryBecomeOne) {
  // A shell sees only the low eight bits: 256, 512 and -256 would all look like 0, a success, and
  // 1000 would become 232.
  for (int kode : {256, 512, -256, 1000}) {
    const Barn b = kjor_i_barn([&] {
      integrasjon::jobbcelle_sett(rensejobb());
      integrasjon::integrasjon_ferdig(kode, "{}");
    });
    EXPECT_EQ(b.kode, 1) << kode;
  }
  // Codes that fit pass through unchanged, zero included.
  EXPECT_EQ(integrasjon::utkode(64), 64);
  EXPECT_EQ(integrasjon::utkode(0), 0);
}

TEST(Resultat, TextOnlyModePrintsJustTheTextOrOneStderrLine) {
  struct Tilfelle {
    std::string svar;
    int kode;
    std::string ut, feil;
  };
  // The text is printed as it is, with no newline added when it has none. A failure puts its
  // message on stderr. An answer whose kode is the string "0" counts as malformed even though ok
  // is true, and gets the same general message as text that is not JSON. The kode column is both
  // passed in and expected back.
  const std::vector<Tilfelle> tabell = {
      {R"({"ok":true,"kode":0,"tekst":"[Person 1] bor her.\n"})", 0, "[Person 1] bor her.\n", ""},
      {R"({"ok":true,"kode":0,"tekst":"uten linjeskift"})", 0, "uten linjeskift", ""},
      {R"({"ok":false,"kode":3,"feil":"Vilkårene er ikke godtatt."})", 3, "", "Vuzuv: Vilkårene er ikke godtatt.\n"},
      {R"({"ok":true,"kode":"0","tekst":"x"})", 1, "", "Vuzuv: Noe gikk galt.\n"},
      {"ikke json", 1, "", "Vuzuv: Noe gikk galt.\n"},
  };
  for (const auto& c : tabell) {
    Tempmappe t;
    const std::string resultat = t / "svar.json";
    const Barn b = kjor_i_barn([&] {
      integrasjon::Jobb j;
      j.kommando = "tekst";
      j.ren = true;
      j.resultat = resultat;
      integrasjon::jobbcelle_sett(j);
      integrasjon::integrasjon_ferdig(c.kode, c.svar);
    });
    EXPECT_EQ(b.kode, c.kode) << c.svar;
    EXPECT_EQ(b.ut, c.ut) << c.svar;
    EXPECT_EQ(b.feil, c.feil) << c.svar;
    // In this mode no result file is made, even though the job names one.
    EXPECT_FALSE(fs::exists(resultat)) << c.svar;
  }
  // A failure of the host itself reaches stderr once, with no JSON.
  const Barn avbrutt = kjor_i_barn([] {
    integrasjon::Jobb j;
    j.kommando = "tekst";
    j.ren = true;
    integrasjon::jobbcelle_sett(j);
    integrasjon::integrasjon_avbryt(1, "Fristen på 3 sekunder gikk ut.");
  });
  EXPECT_EQ(avbrutt.kode, 1);
  EXPECT_EQ(avbrutt.ut, "");
  EXPECT_EQ(avbrutt.feil, "Vuzuv: Fristen på 3 sekunder gikk ut.\n");
}

TEST(Resultat, WatchLinesAreAppendedAndTheFinalLineReplacesThem) {
  Tempmappe t;
  const std::string resultat = t / "svar.json";
  std::string underveis;
  const Barn b = kjor_i_barn([&] {
    auto j = rensejobb();
    j.kommando = "vakt";
    j.resultat = resultat;
    integrasjon::jobbcelle_sett(j);
    integrasjon::integrasjon_linje(R"({"n":1})");
    integrasjon::integrasjon_linje(R"({"n":2})");
    // Sends the file's content in the middle of the run to stderr, so the parent can compare it
    // with what remains after the final answer. Stdout keeps all three lines, while the file ends
    // up with the last one alone.
    std::fprintf(stderr, "%s", les(resultat).c_str());
    integrasjon::integrasjon_ferdig(0, R"({"slutt":true})");
  });
  EXPECT_EQ(b.ut, "{\"n\":1}\n{\"n\":2}\n{\"slutt\":true}\n");
  EXPECT_EQ(b.feil, "{\"n\":1}\n{\"n\":2}\n");
  EXPECT_EQ(les(resultat), "{\"slutt\":true}\n");
}

TEST(Resultat, ARunCutShortStillNamesTheFilesItDid) {
  const Barn b = kjor_i_barn([&] {
    integrasjon::jobbcelle_sett(rensejobb());
    integrasjon::integrasjon_delsvar(
        R"({"kopimappe":"/ut/a","skrevet":[{"kilde":"a.txt","kopi":"a.txt"}],"ikkeLevert":[]})");
    // The last report counts; keys the failure line owns and unknown keys are not taken.
    integrasjon::integrasjon_delsvar(
        R"({"kopimappe":"/ut/a","skrevet":[{"kilde":"a.txt","kopi":"a.txt"},{"kilde":"b.txt","kopi":"b.txt"}],)"
        R"("ikkeLevert":[{"kilde":"c.pdf","kopi":null,"grunn":"skadet"}],"ok":true,"kode":0,"annet":1})");
    // A report that cannot be parsed is dropped and the one before it stands.
    integrasjon::integrasjon_delsvar("ikke json");
    integrasjon::integrasjon_avbryt(1, integrasjon::avbrutt_tekst);
  });
  EXPECT_EQ(b.kode, 1);
  const auto l = linje(b);
  // The reported fields are merged in alphabetical order: ikkeLevert lands between format and
  // kode, not at the end.
  EXPECT_EQ(nokler(l), (std::vector<std::string>{"feil", "format", "ikkeLevert", "kode", "kommando", "kopimappe", "ok",
                                                 "skrevet", "vuzuv"}));
  EXPECT_EQ(l["ok"], false);
  EXPECT_EQ(l["kode"], 1);
  EXPECT_EQ(l["feil"], integrasjon::avbrutt_tekst);
  EXPECT_EQ(l["kopimappe"], "/ut/a");
  // Two entries, not three: a new report replaces the earlier one and is not added to it.
  ASSERT_EQ(l["skrevet"].size(), 2u);
  EXPECT_EQ(l["skrevet"][1]["kilde"], "b.txt");
  EXPECT_EQ(l["ikkeLevert"][0]["grunn"], "skadet");
}

TEST(Resultat, ProgressFollowsTheQuietFlag) {
  for (bool stille : {false, true}) {
    const Barn b = kjor_i_barn([&] {
      auto j = rensejobb();
      j.stille = stille;
      integrasjon::jobbcelle_sett(j);
      integrasjon::integrasjon_logg("Vuzuv: leser 3 filer");
      integrasjon::integrasjon_avbryt(1, "Stopp.");
    });
    // The quiet flag silences progress only; the failure line is written in both rounds.
    EXPECT_EQ(b.feil, std::string(stille ? "" : "Vuzuv: leser 3 filer\n") + "Vuzuv: Stopp.\n");
  }
}

TEST(Resultat, WithoutAJobNothingIsWrittenAndTheProcessGoesOn) {
  const Barn b = kjor_i_barn([] {
    integrasjon::integrasjon_linje("{}");
    integrasjon::integrasjon_logg("Vuzuv: noe");
    // With no job this returns instead of ending the process, so the print below is reached and
    // the child exits with 0, not 3.
    integrasjon::integrasjon_ferdig(3, "{}");
    std::printf("videre");
  });
  EXPECT_EQ(b.kode, 0);
  EXPECT_EQ(b.ut, "videre");
  EXPECT_EQ(b.feil, "");
  // Called in the test process itself, whose job cell these cases leave empty by filling it only
  // in children. The string alternative carries the error.
  EXPECT_TRUE(std::holds_alternative<std::string>(integrasjon::vakt_liste()));
}

TEST(Resultat, OnlyTheParsersOwnTemporaryFolderIsRemovedAndNoLinkIsFollowed) {
  Tempmappe t;
  // The last folder has a similar name but is the job's output folder, so a removal that went by
  // the prefix or by the output path would take it too.
  const std::string utenfor = t / "utenfor", finder = t / "vuzuv-finder-1-abc", brukers = t / "vuzuv-finder-bruker";
  fs::create_directories(utenfor);
  testhjelp::skriv(utenfor + "/viktig.txt", "behold");
  fs::create_directories(finder + "/under");
  testhjelp::skriv(finder + "/under/kopi.txt", "x");
  // A removal that followed this link would delete the file outside.
  fs::create_directory_symlink(utenfor, finder + "/lenke");
  fs::create_directories(brukers);
  for (bool avbryt : {false, true}) {
    // The first round removes the folder, so the second starts with an empty one; the nested file
    // and the link are tested in the first round only.
    fs::create_directories(finder);
    const Barn b = kjor_i_barn([&] {
      auto j = rensejobb();
      j.ut = brukers;  // a job file may point here with vedSiden itself
      j.vedSiden = true;
      integrasjon::jobbcelle_sett(j);
      integrasjon::finder_mappe_sett(finder);
      // Ends the process, so the call after it is reached only in the other round. Both ways out
      // must clean up.
      if (avbryt) integrasjon::integrasjon_avbryt(1, "Stopp.");
      integrasjon::integrasjon_ferdig(0, "{}");
    });
    EXPECT_EQ(b.kode, avbryt ? 1 : 0);
    EXPECT_FALSE(fs::exists(finder));
    EXPECT_TRUE(fs::exists(brukers));
    EXPECT_EQ(les(utenfor + "/viktig.txt"), "behold");
  }
}

TEST(Vaktliste, ListsTheInboxWithFingerprintsAndSkipsWhatIsNotReady) {
  Tempmappe t;
  const std::string inn = t / "inn";
  fs::create_directories(inn + "/b-mappe/dypt");
  // Three bytes here and five in the subfolder give the folder the fingerprint start "2:8", two
  // files and eight bytes in all.
  testhjelp::skriv(inn + "/b-mappe/en.txt", "123");
  testhjelp::skriv(inn + "/b-mappe/dypt/to.txt", "12345");
  testhjelp::skriv(inn + "/a.txt", "1");
  // This file and the next two are left out of the list, as is the link further down. The capitals
  // in Thumbs.DB show that the match does not depend on case.
  testhjelp::skriv(inn + "/a.txt.part", "1");
  testhjelp::skriv(inn + "/.skjult", "1");
  testhjelp::skriv(inn + "/Thumbs.DB", "1");
  testhjelp::skriv(inn + "/~", "1");  // one character: never passed over
  fs::create_directories(inn + "/c-laster");
  testhjelp::skriv(inn + "/c-laster/fil.crdownload", "1");
  fs::create_symlink(inn + "/a.txt", inn + "/lenke");
  const Barn b = kjor_i_barn([&] {
    auto j = rensejobb();
    j.kommando = "vakt";
    j.kilde = inn;
    integrasjon::jobbcelle_sett(j);
    auto l = integrasjon::vakt_liste();
    // The child can only hand the list over as text on stdout; an error would print nothing, and
    // the parse in the parent would then throw.
    if (auto* json = std::get_if<nlohmann::ordered_json>(&l)) std::printf("%s", json->dump().c_str());
  });
  const auto liste = nlohmann::ordered_json::parse(b.ut);
  std::vector<std::string> navn;
  for (const auto& e : liste) navn.push_back(e["navn"]);
  // Sorted by name, with "~" last because its byte value is above the letters. The folder with the
  // unfinished download is listed too, but with age 0.
  EXPECT_EQ(navn, (std::vector<std::string>{"a.txt", "b-mappe", "c-laster", "~"}));
  EXPECT_EQ(nokler(liste[0]), (std::vector<std::string>{"navn", "sti", "mappe", "avtrykk", "alderMs"}));
  EXPECT_EQ(liste[1]["sti"], inn + "/b-mappe");
  EXPECT_EQ(liste[1]["mappe"], true);
  // Cuts off the part after the last colon, which the test does not fix, and keeps the file count
  // and the byte count.
  const std::string avtrykk = liste[1]["avtrykk"];
  EXPECT_EQ(avtrykk.substr(0, avtrykk.rfind(':')), "2:8");
  EXPECT_EQ(liste[0]["avtrykk"].get<std::string>().substr(0, 4), "1:1:");
  EXPECT_EQ(liste[2]["alderMs"], 0);  // a partial download inside: still being written

  // The job has a source but its command is not "vakt", and that is enough to refuse the list.
  const Barn ingen = kjor_i_barn([] {
    integrasjon::jobbcelle_sett(rensejobb());
    auto l = integrasjon::vakt_liste();
    std::printf("%s", std::get<std::string>(l).c_str());
  });
  EXPECT_EQ(ingen.ut, "Ingen vaktmappe i denne jobben.");
}

namespace {

// Kept at namespace scope because the getter returns a reference to it and is passed as a function
// without captures.
virksomhet::Retningslinjetilstand testlinjer;
const virksomhet::Retningslinjetilstand& hent_testlinjer() { return testlinjer; }

}  // namespace

TEST(Start, PolicyRefusesTheCommandLineWithCodeFive) {
  struct Tilfelle {
    virksomhet::Retningslinjetilstand linjer;
    std::string melding;
  };
  // Only one of the two has a name: the message opens with that name when it is set and with a
  // general wording when it is not. The third row has no policy but an error text, which also
  // refuses the run and is passed on unchanged.
  virksomhet::Retningslinjer navngitt, anonym;
  navngitt.versjon = anonym.versjon = 1;
  navngitt.virksomhet = "Etaten";
  navngitt.kommandolinje = anonym.kommandolinje = false;
  const std::vector<Tilfelle> tabell = {
      {{navngitt, std::nullopt}, "Etaten tillater ikke at Vuzuv kjøres fra kommandolinjen på denne maskinen."},
      {{anonym, std::nullopt},
       "Virksomhetens retningslinjer tillater ikke at Vuzuv kjøres fra kommandolinjen på denne maskinen."},
      {{std::nullopt, "Virksomhetens retningslinjer for Vuzuv (/etc/x) kan ikke brukes: feil"},
       "Virksomhetens retningslinjer for Vuzuv (/etc/x) kan ikke brukes: feil"},
  };
  Tempmappe t;
  for (const auto& c : tabell) {
    const Barn b = kjor_i_barn([&] {
      // Assigned in the child, so the parent's copy and the next row are not affected.
      testlinjer = c.linjer;
      kommandolinje::kommandolinje_start_med(kommandolinje::kommandolinje_tolk({"grupper", "--resultat", t / "r"}),
                                             hent_testlinjer);
      // Reached only if the start returns; 99 cannot be mistaken for the expected 5.
      std::_Exit(99);
    });
    EXPECT_EQ(b.kode, 5);
    const auto l = linje(b);
    EXPECT_EQ(l["feil"], c.melding);
    EXPECT_EQ(l["kode"], 5);
    EXPECT_EQ(l["kommando"], "grupper");
    EXPECT_EQ(b.feil, "Vuzuv: " + c.melding + "\n");
  }
}

TEST(Start, TextFromStdinMustBeUtf8) {
  // The bytes ff and fe never occur in UTF-8. The run stops with 64, and the failure line still
  // names the command.
  const Barn ugyldig = kjor_i_barn(
      [] {
        kommandolinje::kommandolinje_start_med(kommandolinje::kommandolinje_tolk({"tekst", "rens"}), hent_testlinjer);
        std::_Exit(99);
      },
      "Ola \xff\xfe Nordmann");
  EXPECT_EQ(ugyldig.kode, 64);
  const auto l = linje(ugyldig);
  EXPECT_EQ(l["ok"], false);
  EXPECT_EQ(l["kode"], 64);
  EXPECT_EQ(l["feil"], "Teksten på stdin er ikke UTF-8.");
  EXPECT_EQ(l["kommando"], "tekst");
  EXPECT_EQ(ugyldig.feil, "Vuzuv: Teksten på stdin er ikke UTF-8.\n");

  // Empty input is a valid text: the job must then hold an empty string and not a missing one,
  // which would print "(ingen)".
  for (const std::string inn : {"", "Ola Nordmann bor i Bærum.\n"}) {
    const Barn gyldig = kjor_i_barn(
        [] {
          testlinjer = {};
          const bool vindusloest =
              kommandolinje::kommandolinje_start_med(kommandolinje::kommandolinje_tolk({"tekst", "rens"}), hent_testlinjer);
          // The start has filled the cell by now, and the text read from stdin is found in it.
          const auto* j = integrasjon::jobbcelle();
          std::printf("%d|%s", vindusloest, j != nullptr && j->tekst ? j->tekst->c_str() : "(ingen)");
          // _Exit does not flush stdio, so without this the printed line would be lost.
          std::fflush(stdout);
          std::_Exit(0);
        },
        inn);
    EXPECT_EQ(gyldig.kode, 0);
    EXPECT_EQ(gyldig.ut, "1|" + inn);
  }
}

TEST(Start, PrintCasesWriteTheirTextAndExit) {
  const Barn hjelp = kjor_i_barn([] {
    kommandolinje::kommandolinje_start_med(kommandolinje::kommandolinje_tolk({"hjelp"}), hent_testlinjer);
  });
  EXPECT_EQ(hjelp.kode, 0);
  EXPECT_EQ(hjelp.ut, kommandolinje::brukstekst());
  // The missing source is an error of use: the text goes to stderr with code 64, while the help
  // asked for above goes to stdout with 0.
  const Barn feil = kjor_i_barn([] {
    kommandolinje::kommandolinje_start_med(kommandolinje::kommandolinje_tolk({"rens"}), hent_testlinjer);
  });
  EXPECT_EQ(feil.kode, 64);
  EXPECT_EQ(feil.ut, "");
  EXPECT_EQ(feil.feil, "Vuzuv: «rens» trenger en kilde: mappen eller dokumentet.\nSe «vuzuv hjelp».\n");
  // No arguments mean a window run. The call returns false without ending the process, so it needs
  // no child.
  EXPECT_FALSE(kommandolinje::kommandolinje_start_med(kommandolinje::kommandolinje_tolk({}), hent_testlinjer));
}

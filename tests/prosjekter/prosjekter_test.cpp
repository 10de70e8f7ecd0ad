/*
 * Tests the project store: one folder per project id under a root, holding named files and a .laas
 * file that says which process is using the source. Calls that change a project first look at that
 * lock and refuse while another live process holds it, whereas reading goes ahead. Locks that are
 * expired, damaged or left by an ended process are taken over. Forked children play the other
 * owners, because a lock with our own process number does not count as foreign.
 */
#include "prosjekter/prosjekter.hpp"

#include <gtest/gtest.h>
#include <sched.h>

#include <csignal>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "hjelp.hpp"
#include "plattform/prosess.hpp"

using namespace vuzuv;
using namespace vuzuv::prosjekter;
using vuzuv::prosjekttest::Tempmappe;
namespace fs = std::filesystem;

namespace {

// Fourteen characters that use each kind an id may hold: both cases, a digit, an underscore and a
// hyphen.
const std::string id = "AbCdEfGh_1-xyz";

// A child process that only waits to be ended: a live other owner.
struct Levende {
  // The fork happens while the member is initialised, so the child enters the constructor body
  // with pid 0 and stays there in pause. The destructor kills and reaps it, which keeps the number
  // valid for as long as the object lives.
  pid_t pid = ::fork();
  Levende() {
    if (pid == 0) {
      ::pause();
      ::_exit(0);
    }
  }
  ~Levende() {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
};

// Writes the lock file directly instead of claiming it, so a test can choose the owner and the
// time (siden, in milliseconds).
void plant_laas(const std::string& rot, std::uint32_t pid, const std::string& hvem, std::uint64_t siden) {
  prosjekttest::skriv(fs::path(rot) / id / ".laas", poster::laaseier_skriv_json({pid, hvem, siden}));
}

struct Prosjekter : ::testing::Test {
  Tempmappe tmp;
  std::string rot = tmp / "prosjekter";
  void SetUp() override { prosjekter_rot_sett(rot); }
  // Held locks are remembered by the process, not by the fixture. They are released here, while
  // the temporary folder still exists.
  void TearDown() override { kildelaaser_slipp_alle(); }
};

}  // namespace

TEST(Prosjektnavn, IdOgFilnavnSjekkes) {
  // An id has 8 to 64 characters; both ends are tried, with 7 and 65 just outside.
  EXPECT_TRUE(gyldig_id("abcdefgh"));
  EXPECT_TRUE(gyldig_id(std::string(64, 'a')));
  // The first is one character short. The others are long enough and fail on a dot, a slash, a
  // blank or a letter outside ASCII.
  for (const char* d : {"abcdefg", "abc.defgh", "abc/defgh", "abc defgh", "../../etc", "abcdefgæ"}) EXPECT_FALSE(gyldig_id(d)) << d;
  EXPECT_FALSE(gyldig_id(std::string(65, 'a')));
  EXPECT_TRUE(gyldig_filnavn("meta.json"));
  EXPECT_TRUE(gyldig_filnavn(std::string(100, 'x')));
  // A leading dot is refused, which keeps callers away from the lock and other internal files. The
  // length may be 1 to 100.
  for (const char* n : {"", ".laas", ".meta.ny", "a b", "a/b", ".."}) EXPECT_FALSE(gyldig_filnavn(n)) << n;
  EXPECT_FALSE(gyldig_filnavn(std::string(101, 'x')));
}

TEST_F(Prosjekter, FeilFormerOgManglendeRot) {
  EXPECT_EQ(svar(prosjekt_les("kort", "meta")).feiltekst(), "Ugyldig prosjekt: kort");
  // The name is checked before the id.
  EXPECT_EQ(svar(prosjekt_les("kort", ".laas")).feiltekst(), "Ugyldig navn i prosjektet: .laas");
  EXPECT_EQ(svar(prosjekt_skriv(id, std::string(101, 'n'), "x")).feiltekst(), "Ugyldig navn i prosjektet: " + std::string(101, 'n'));
  // A job's own project folder wins over the stored root.
  static std::string jobbmappe;
  jobbmappe = tmp / "jobb";
  jobbkilde_sett([] { return std::optional<Jobbmapper>(Jobbmapper{jobbmappe, std::nullopt}); });
  // The job's folder is not the root itself: a "vuzuv" folder inside it is.
  EXPECT_EQ(svar(prosjekter_rot()).verdi, (fs::path(jobbmappe) / "vuzuv").string());
  jobbkilde_sett(nullptr);
  EXPECT_EQ(svar(prosjekter_rot()).verdi, rot);
}

TEST_F(Prosjekter, SkrivLesListOgSlett) {
  // A project or file that does not exist reads as null, not as an error.
  EXPECT_TRUE(svar(prosjekt_les(id, "meta")).verdi.is_null());
  ASSERT_TRUE(svar(prosjekt_skriv(id, "meta", "første")).ok);
  ASSERT_TRUE(svar(prosjekt_skriv(id, "meta", "andre ✓")).ok);
  EXPECT_EQ(svar(prosjekt_les(id, "meta")).verdi, "andre ✓");
  for (const auto& e : fs::directory_iterator(fs::path(rot) / id)) EXPECT_NE(e.path().extension(), ".tmp") << e.path();

  // The bytes 0xff and 0xfe cannot occur in UTF-8, so the read must fail rather than return
  // altered text.
  prosjekttest::skriv(fs::path(rot) / id / "ikke-utf8", "\xff\xfe");
  EXPECT_EQ(svar(prosjekt_les(id, "ikke-utf8")).feiltekst().rfind("Kunne ikke lese ikke-utf8: ", 0), 0u);

  // Only valid names of regular files are listed.
  for (const char* n : {".laas.77", ".x.ny", "med blank", "s-a.bok"}) prosjekttest::skriv(fs::path(rot) / id / n, "x");
  prosjekttest::skriv(fs::path(rot) / id / std::string(101, 'l'), "x");
  fs::create_directories(fs::path(rot) / id / "undermappe");
  // Left out are the two dot names, the one with a blank, the one of 101 characters and the
  // sub-folder. The rest come sorted.
  EXPECT_EQ(svar(prosjekt_filer(id)).verdi, ipc::Json({"ikke-utf8", "meta", "s-a.bok"}));

  // "kort1234" has exactly 8 characters and is listed; "kort123" has 7 and is not.
  fs::create_directories(fs::path(rot) / "kort1234"), fs::create_directories(fs::path(rot) / "kort123");
  fs::create_directories(fs::path(rot) / "med.punktum");
  // The name would pass as an id, but it is a file and not a folder.
  prosjekttest::skriv(fs::path(rot) / "filenavnet", "x");
  EXPECT_EQ(svar(prosjekt_liste()).verdi, ipc::Json({id, "kort1234"}));

  // The folder exists but is empty, so there is no time to give.
  EXPECT_TRUE(svar(prosjekt_sist_skrevet("kort1234")).verdi.is_null());
  EXPECT_TRUE(svar(prosjekt_sist_skrevet(id)).verdi.is_number_unsigned());

  EXPECT_TRUE(svar(prosjekt_slett_fil(id, "meta")).ok);
  // Deleting what is already gone succeeds, so a caller may repeat it. The same holds for the
  // whole project below.
  EXPECT_TRUE(svar(prosjekt_slett_fil(id, "meta")).ok);
  EXPECT_TRUE(svar(prosjekt_les(id, "meta")).verdi.is_null());
  EXPECT_TRUE(svar(prosjekt_slett(id)).ok);
  EXPECT_FALSE(fs::exists(fs::path(rot) / id));
  EXPECT_TRUE(svar(prosjekt_slett(id)).ok);
}

TEST_F(Prosjekter, RyddSletterBareUbrukteSkanneboker) {
  // Only "s-b.bok" may go: a scan book needs both a lower-case "s-" in front and ".bok" at the
  // end, and "s-a.bok" is on the list to keep.
  for (const char* n : {"s-a.bok", "s-b.bok", "meta.bok", "S-c.bok", "s-d.txt"}) prosjekttest::skriv(fs::path(rot) / id / n, "x");
  EXPECT_EQ(svar(prosjekt_rydd(id, {"s-a.bok"})).verdi, 1);
  EXPECT_EQ(svar(prosjekt_filer(id)).verdi, ipc::Json({"S-c.bok", "meta.bok", "s-a.bok", "s-d.txt"}));
  EXPECT_EQ(svar(prosjekt_rydd(id, {"s-a.bok"})).verdi, 0);
  // A project without a folder has nothing to tidy and gives 0, not an error.
  EXPECT_EQ(svar(prosjekt_rydd("ingenmappe1", {})).verdi, 0);
}

TEST_F(Prosjekter, SlettFolgerIkkeLenker) {
  const fs::path utenfor = tmp / "utenfor";
  prosjekttest::skriv(utenfor / "viktig.txt", "behold");
  ASSERT_TRUE(svar(prosjekt_skriv(id, "meta", "x")).ok);
  // One link to a folder and one to a file: deleting the project must remove the links themselves
  // and leave their targets alone.
  fs::create_directory_symlink(utenfor, fs::path(rot) / id / "lenke");
  fs::create_symlink(utenfor / "viktig.txt", fs::path(rot) / id / "fil");
  // A read through a planted link is refused rather than followed.
  EXPECT_FALSE(svar(prosjekt_les(id, "fil")).ok);
  EXPECT_TRUE(svar(prosjekt_slett(id)).ok);
  EXPECT_EQ(prosjekttest::les(utenfor / "viktig.txt"), "behold");
}

TEST_F(Prosjekter, LaasensLevetidOgEier) {
  Levende annen;
  // A fixed time instead of the clock lets the limit be tested to the millisecond: one short of
  // laas_levetid_ms still holds, exactly laas_levetid_ms does not.
  const std::uint64_t naa = 10'000'000'000ull;
  const auto pid = static_cast<std::uint32_t>(annen.pid);
  EXPECT_TRUE(laas_gjelder({pid, "appen", naa - (laas_levetid_ms - 1)}, naa));
  EXPECT_FALSE(laas_gjelder({pid, "appen", naa - laas_levetid_ms}, naa));
  EXPECT_TRUE(laas_gjelder({pid, "appen", naa + 5000}, naa));  // in the future: age 0
  // Our own lock does not shut us out.
  EXPECT_FALSE(laas_gjelder({plattform::egen_pid(), "appen", naa}, naa));
  EXPECT_FALSE(laas_gjelder({0, "appen", naa}, naa));
  // As a signed process number this is -1. Like 0 it names no single process, so neither can be an
  // owner.
  EXPECT_FALSE(laas_gjelder({0xffffffffu, "appen", naa}, naa));

  EXPECT_EQ(kildelaas_melding({42, "appen", 0}), "Mappen er åpen i Vuzuv akkurat nå (prosess 42). Prøv igjen når den er ferdig.");
  EXPECT_EQ(kildelaas_melding({42, "vaktmappen", 0}).rfind("Vaktmappen arbeider med denne kilden akkurat nå (prosess 42).", 0), 0u);
  // The owner's name is matched with case: "Appen" is not "appen" and gets the command line's
  // text.
  EXPECT_EQ(kildelaas_melding({42, "Appen", 0}).rfind("Vuzuv arbeider med denne kilden fra kommandolinjen akkurat", 0), 0u);
}

TEST_F(Prosjekter, LevendeAnnenEierHolderKilden) {
  Levende annen;
  const auto pid = static_cast<std::uint32_t>(annen.pid);
  plant_laas(rot, pid, "vaktmappen", naa_ms());
  const std::string før = prosjekttest::les(fs::path(rot) / id / ".laas");
  const std::string melding = kildelaas_melding({pid, "vaktmappen", 0});

  // A busy source is an ordinary answer here, with the message as its value. The calls that change
  // something fail instead, with "OPPTATT: " before the same message.
  EXPECT_EQ(svar(prosjekt_laas(id, "appen")).verdi, melding);
  EXPECT_EQ(prosjekttest::les(fs::path(rot) / id / ".laas"), før);
  for (const ipc::Svar& s : {svar(prosjekt_skriv(id, "meta", "x")), svar(prosjekt_slett(id)),
                            svar(prosjekt_slett_fil(id, "meta")), svar(prosjekt_rydd(id, {}))})
    EXPECT_EQ(s.feiltekst(), "OPPTATT: " + melding);
  // Reading does not ask for the lock; "meta" was never written, and the call still succeeds.
  EXPECT_TRUE(svar(prosjekt_les(id, "meta")).ok);
  // Somebody else's lock is never removed.
  EXPECT_TRUE(svar(prosjekt_slipp(id)).ok);
  EXPECT_EQ(prosjekttest::les(fs::path(rot) / id / ".laas"), før);
}

TEST_F(Prosjekter, UtgattDodOgOdelagtLaasTasOver) {
  // A zombie counts as ended.
  pid_t zombie = ::fork();
  if (zombie == 0) ::_exit(0);
  // Wait until it has ended without reaping it, however busy the machine is.
  siginfo_t info{};
  // WNOWAIT leaves the child unreaped, so it is still a zombie with its number in use throughout
  // the loop below.
  ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(zombie), &info, WEXITED | WNOWAIT), 0);
  ASSERT_FALSE(plattform::prosess_lever(static_cast<std::uint32_t>(zombie)));
  Levende annen;
  const auto levende = static_cast<std::uint32_t>(annen.pid);
  // In order: an ended owner, a live owner whose lock ran out 10 ms ago, text that is not JSON,
  // and JSON without the time.
  const std::string laasinnhold[] = {
      poster::laaseier_skriv_json({static_cast<std::uint32_t>(zombie), "appen", naa_ms()}),
      poster::laaseier_skriv_json({levende, "appen", naa_ms() - laas_levetid_ms - 10}),
      "{ikke json",
      R"({"pid":4242,"hvem":"appen"})",
  };
  for (const auto& innhold : laasinnhold) {
    prosjekttest::skriv(fs::path(rot) / id / ".laas", innhold);
    // Writing gets past the stale lock before anything is claimed; the claim after it replaces the
    // lock with our own.
    EXPECT_TRUE(svar(prosjekt_skriv(id, "meta", "x")).ok) << innhold;
    EXPECT_TRUE(svar(prosjekt_laas(id, "kommandolinjen")).verdi.is_null()) << innhold;
    auto eier = poster::laaseier_fra_json(prosjekttest::les(fs::path(rot) / id / ".laas"));
    ASSERT_TRUE(eier);
    EXPECT_EQ(eier->pid, plattform::egen_pid());
    EXPECT_EQ(eier->hvem, "kommandolinjen");
  }
  ::waitpid(zombie, nullptr, 0);
}

TEST_F(Prosjekter, EgenLaasFornyesOgSlippes) {
  ASSERT_TRUE(svar(prosjekt_laas(id, "appen")).verdi.is_null());
  // Claiming again from the same process renews the lock and replaces the owner's name, and the id
  // is still listed once.
  ASSERT_TRUE(svar(prosjekt_laas(id, "vaktmappen")).verdi.is_null());
  EXPECT_EQ(holdte_laaser(), std::vector<std::string>{id});
  EXPECT_EQ(poster::laaseier_fra_json(prosjekttest::les(fs::path(rot) / id / ".laas"))->hvem, "vaktmappen");
  EXPECT_TRUE(svar(prosjekt_skriv(id, "meta", "x")).ok);
  EXPECT_TRUE(svar(prosjekt_filer(id)).verdi == ipc::Json({"meta"}));
  // Claiming, renewing and writing must leave no temporary files beside the two real ones.
  for (const auto& e : fs::directory_iterator(fs::path(rot) / id))
    EXPECT_TRUE(e.path().filename() == ".laas" || e.path().filename() == "meta") << e.path();

  const std::string id2 = "annetprosjekt";
  ASSERT_TRUE(svar(prosjekt_laas(id2, "appen")).verdi.is_null());
  ASSERT_TRUE(svar(prosjekt_slipp(id)).ok);
  EXPECT_FALSE(fs::exists(fs::path(rot) / id / ".laas"));
  // Releasing one project leaves the lock on the other in place.
  EXPECT_EQ(holdte_laaser(), std::vector<std::string>{id2});
  kildelaaser_slipp_alle();
  EXPECT_FALSE(fs::exists(fs::path(rot) / id2 / ".laas"));
  EXPECT_TRUE(holdte_laaser().empty());
}

// Two processes claim the same source over and over; each holder checks in a
// shared page that nobody else holds it at the same time.
TEST_F(Prosjekter, ToProsesserHolderAldriSammeKildeSamtidig) {
  // A shared mapping is seen by both children after the fork; ordinary memory would be copied, and
  // each would count alone.
  auto* delt = static_cast<int*>(::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(delt, MAP_FAILED);
  delt[0] = 0;  // holders right now
  delt[1] = 0;  // times two held at once
  delt[2] = 0;  // claims won, by both
  // Start from a dead owner's lock, so the first claims race on the takeover.
  plant_laas(rot, 0x3ffffff0u, "appen", naa_ms());
  pid_t barn[2];
  for (pid_t& b : barn) {
    b = ::fork();
    // The child leaves by _exit inside this block, so it neither forks in the next round nor runs
    // the fixture's clean-up.
    if (b == 0) {
      int tatt = 0;
      for (int i = 0; i < 1000; ++i) {
        if (!svar(prosjekt_laas(id, "kommandolinjen")).verdi.is_null()) continue;
        ++tatt;
        // The call returns the new count: 1 means alone, 2 means that the other process is inside
        // as well, which is recorded as a fault.
        if (__atomic_add_fetch(&delt[0], 1, __ATOMIC_SEQ_CST) > 1) __atomic_add_fetch(&delt[1], 1, __ATOMIC_SEQ_CST);
        // Holding on for a moment in some rounds gives an overlap a better chance to show.
        if (i % 7 == 0) ::usleep(50);
        // The count must go down before the release. The other way round, the next holder could
        // come in first and see 2 although the lock worked.
        __atomic_sub_fetch(&delt[0], 1, __ATOMIC_SEQ_CST);
        prosjekt_slipp(id);
        ::sched_yield();  // give the other claimant its turn
      }
      __atomic_add_fetch(&delt[2], tatt, __ATOMIC_SEQ_CST);
      ::_exit(0);
    }
  }
  for (pid_t b : barn) {
    int status = 0;
    ::waitpid(b, &status, 0);
    // A child that crashed would leave its counts unfinished, so a clean exit is required before
    // they are trusted.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  EXPECT_EQ(delt[1], 0);
  // Under load one claimant may lose every round; the source must still be won.
  EXPECT_GT(delt[2], 0);
  ::munmap(delt, 4096);
}

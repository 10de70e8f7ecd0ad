/*
 * Drives the engine's start, status and stop against a fake server that runs as a real child
 * process. Most tests follow one path: build an installation, start, compare the collected events
 * with the expected JSON, then look at the child's pid and its recorded arguments, folder and
 * environment. The engine's child is reached through free functions, so it is shared by the whole
 * test process, and the fixture's destructor stops it before the next test. The fake server's
 * behaviour comes from a scenario text, which some tests replace while it runs.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <set>

#include "engine/kanal.hpp"
#include "motorfelles.hpp"

namespace {

using namespace vuzuv::engine;
using namespace testhjelp;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The full argument list in the order the server must get it. Other tests index into the recorded
// list by these positions: 3 is the model path and 5 the context size.
std::vector<std::string> argv_for(const Motorinstallasjon& m, const fs::path& modell, const char* kontekst = "8192") {
  return {"--host",       engine_sokkelsti(m.mapper().kjoretid).string(),
          "--model",      modell.string(),
          "--ctx-size",   kontekst,
          "--n-gpu-layers", "99",
          "--parallel",   "1",
          "--no-webui",   "--no-slots"};
}

// Keeps the part of each entry before the first equals sign, so that whole environments can be
// compared by name whatever their values are.
std::set<std::string> miljonavn(const nlohmann::json& opptak) {
  std::set<std::string> ut;
  for (const auto& e : opptak["miljo"]) {
    const std::string s = e;
    ut.insert(s.substr(0, s.find('=')));
  }
  return ut;
}

TEST(Motoroppstart, StartsReusesRestartsAndStopsTheServerAsItWasAsked) {
  Motorinstallasjon m;
  std::ofstream(m.motor() / "models" / "b.gguf") << "GGUF";
  // None of these may reach the server; the comparison of names below fails if one does. putenv
  // keeps the pointer it is given, which works here because string literals live as long as the
  // program. They are removed right after the start so that later tests run without them.
  for (const char* n : {"LLAMA_ARG_TOOLS=all", "LLAMA_ARG_MODELS_DIR=/tmp", "AIP_MODE=PREDICTION", "LD_PRELOAD=/nei.so",
                        "HF_TOKEN=hemmelig"})
    ::putenv(const_cast<char*>(n));
  m.start();
  for (const char* n : {"LLAMA_ARG_TOOLS", "LLAMA_ARG_MODELS_DIR", "AIP_MODE", "LD_PRELOAD", "HF_TOKEN"}) ::unsetenv(n);
  EXPECT_EQ(m.ta_hendelser(), (std::vector<std::string>{starter("0.15"), starter("0.45"), klar("a")}));
  const pid_t forste = engine_barn();
  ASSERT_GT(forste, 0);
  const auto opptak = m.opptak(forste);
  EXPECT_EQ(opptak["argv"].get<std::vector<std::string>>(), argv_for(m, m.motor() / "models" / "a.gguf"));
  EXPECT_EQ(opptak["cwd"], m.motor().string());
  EXPECT_EQ(opptak["pgid"], forste);
  std::set<std::string> venter{"LLAMA_API_KEY", "OMP_WAIT_POLICY"};
  // These are expected just when the test process has them itself, so the test does not depend on
  // the machine's setup.
  for (const char* n : {"PATH", "HOME", "TMPDIR", "LANG"})
    if (std::getenv(n) != nullptr) venter.insert(n);
  EXPECT_EQ(miljonavn(opptak), venter);
  const auto miljo = opptak["miljo"].get<std::vector<std::string>>();
  EXPECT_NE(std::find(miljo.begin(), miljo.end(), "LLAMA_API_KEY=" + engine_nokkel()), miljo.end());
  EXPECT_NE(std::find(miljo.begin(), miljo.end(), "OMP_WAIT_POLICY=PASSIVE"), miljo.end());
  // The log is named after the process that starts the server, here the test, not after the
  // server.
  const fs::path logg = m.mapper().appdata / "runtime" / ("motor-" + std::to_string(::getpid()) + ".log");
  struct stat st{};
  ASSERT_EQ(::stat(logg.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(engine_status_arbeid(engine_sokkelsti(m.mapper().kjoretid)).detail, "Lokal modell er oppe.");
  EXPECT_EQ(engine_modellnavn(), "a");

  // The same model again: nothing started, the log file untouched.
  m.start((m.motor() / "models" / "a.gguf").string());
  // A reused server skips the 0.45 step, which is how the events tell reuse from a new start.
  EXPECT_EQ(m.ta_hendelser(), (std::vector<std::string>{starter("0.15"), klar("a")}));
  EXPECT_EQ(engine_barn(), forste);
  struct stat etter{};
  ::stat(logg.c_str(), &etter);
  // The same inode and modification time show that the log was neither replaced nor written to.
  EXPECT_EQ(etter.st_ino, st.st_ino);
  EXPECT_EQ(etter.st_mtim.tv_nsec, st.st_mtim.tv_nsec);
  EXPECT_EQ(etter.st_mtim.tv_sec, st.st_mtim.tv_sec);

  // Another model: the old server goes, a new one comes.
  m.start((m.motor() / "models" / "b.gguf").string());
  EXPECT_EQ(m.ta_hendelser(), (std::vector<std::string>{starter("0.15"), starter("0.45"), klar("b")}));
  const pid_t andre = engine_barn();
  EXPECT_NE(andre, forste);
  EXPECT_TRUE(borte(forste));

  engine_avslutt(m.mapper());
  EXPECT_TRUE(borte(andre));
  EXPECT_FALSE(fs::exists(engine_sokkelsti(m.mapper().kjoretid)));
  EXPECT_EQ(engine_status_arbeid(engine_sokkelsti(m.mapper().kjoretid)).phase, "av");
  // The stop takes away the server and its socket, but the name of the last model is still
  // answered.
  EXPECT_EQ(engine_modellnavn(), "b");
}

TEST(Motoroppstart, ModelPathCountsOnlyForAModelInsideTheTwoFolders) {
  Motorinstallasjon m;
  // The fallback: a path that does not count gives this model instead of an error.
  const fs::path forste = m.motor() / "models" / "a.gguf";
  std::ofstream(m.motor() / "models" / "z.gguf") << "GGUF";
  std::ofstream(m.motor() / "models" / "c.bin") << "GGUF";
  // Each of these fails for its own reason: a folder with the right ending, a file with the wrong
  // ending, a file outside both folders, and a link inside the folder that leads out of it. The
  // table adds a path that does not exist.
  fs::create_directory(m.motor() / "models" / "mappe.gguf");
  std::ofstream(m.mapper().pelk / "stor.gguf") << "GGUF";
  fs::create_directories(m.rot() / "annet");
  std::ofstream(m.rot() / "annet" / "ute.gguf") << "GGUF";
  fs::create_symlink(m.rot() / "annet" / "ute.gguf", m.motor() / "models" / "lenke.gguf");
  struct Tilfelle {
    std::optional<std::string> modelPath;
    fs::path valgt;
  };
  const std::vector<Tilfelle> tabell = {
      {(m.motor() / "models" / "mappe.gguf").string(), forste},
      {(m.motor() / "models" / "borte.gguf").string(), forste},
      {(m.motor() / "models" / "c.bin").string(), forste},
      {(m.rot() / "annet" / "ute.gguf").string(), forste},
      {(m.motor() / "models" / "lenke.gguf").string(), forste},
      {(m.motor() / "models" / "z.gguf").string(), m.motor() / "models" / "z.gguf"},
      {(m.mapper().pelk / "stor.gguf").string(), m.mapper().pelk / "stor.gguf"},
  };
  for (const auto& t : tabell) {
    SCOPED_TRACE(*t.modelPath);
    m.start(t.modelPath);
    ASSERT_EQ(m.ta_hendelser().back(), klar(t.valgt.stem().c_str()));
    // The server is handed the resolved path, so the expected one is resolved too; the temporary
    // folder may itself lie behind a link.
    EXPECT_EQ(m.opptak(engine_barn())["argv"][3], fs::canonical(t.valgt).string());
    // Stopped in each round, so the next one starts a server of its own instead of reusing this
    // one.
    engine_avslutt(m.mapper());
  }
}

TEST(Motoroppstart, TheContextIsSmallerForModelsOfThreeGibibytes) {
  // Three gibibytes are 3 × 1024³ = 3221225472 bytes. That size already gets the small context,
  // and one byte less gets the large one.
  for (const auto& [storrelse, kontekst] : {std::pair{3221225472ull, "4096"}, std::pair{3221225471ull, "8192"}}) {
    Motorinstallasjon m;
    // Growing the file this way writes no data, so on file systems with sparse files it takes
    // hardly any space.
    fs::resize_file(m.motor() / "models" / "a.gguf", storrelse);
    m.start();
    EXPECT_EQ(m.opptak(engine_barn())["argv"][5], kontekst);
  }
}

TEST(Motoroppstart, EngineFoldersAreTakenInOrderAndOneWithoutAModelIsPassedOver) {
  Motorinstallasjon m;
  // The folder still holds a server program, so the missing model alone makes it unusable.
  fs::remove(m.motor() / "models" / "a.gguf");
  m.start();
  EXPECT_EQ(m.ta_hendelser().back(), feil("Motoren mangler i installasjonen. Bygg på nytt med vendoret motor."));
  // A valid model elsewhere does not make up for it.
  std::ofstream(m.mapper().pelk / "stor.gguf") << "GGUF";
  m.start((m.mapper().pelk / "stor.gguf").string());
  EXPECT_EQ(m.ta_hendelser().back(), feil("Motoren mangler i installasjonen. Bygg på nytt med vendoret motor."));
  // Both folders are complete and were added in the opposite order, so the recorded working folder
  // shows that bundled/engine is chosen ahead of resources/engine, not whichever came first.
  m.legg_motor("resources/engine", "{}");
  m.legg_motor("bundled/engine", "{}");
  m.start();
  EXPECT_EQ(m.ta_hendelser().back(), klar("a"));
  EXPECT_EQ(m.opptak(engine_barn(), "bundled/engine")["cwd"], m.motor("bundled/engine").string());
}

TEST(Motoroppstart, AServerThatEndsWhileStartingIsReportedWithItsExit) {
  for (const auto& [scenario, tekst] :
       {std::pair{"{\"slutt\": 1}", "Motoren stoppet under oppstart (exit code: 1)."},
        std::pair{"{\"signal\": 9}", "Motoren stoppet under oppstart (signal: 9 (SIGKILL))."}}) {
    Motorinstallasjon m(scenario);
    m.start();
    // The failure comes after the 0.45 step: the process was started and then ended. Its message
    // tells an exit code from a signal.
    EXPECT_EQ(m.ta_hendelser(), (std::vector<std::string>{starter("0.15"), starter("0.45"), feil(tekst)}));
  }
}

TEST(Motoroppstart, AServerThatNeverAnswersStaysAndIsReusedOnceItDoes) {
  Motorinstallasjon m("{\"helse_etter\": -1}");
  // A short wait, since this server is not going to report itself ready.
  m.start(std::nullopt, {8, 50ms});
  EXPECT_EQ(m.ta_hendelser().back(), feil("Motoren startet, men svarte ikke."));
  const pid_t barn = engine_barn();
  EXPECT_GT(barn, 0);
  // The running server picks up the new scenario, so the second start finds it ready and keeps the
  // same pid.
  m.skriv_scenario("{}");
  m.start();
  EXPECT_EQ(m.ta_hendelser(), (std::vector<std::string>{starter("0.15"), klar("a")}));
  EXPECT_EQ(engine_barn(), barn);
}

TEST(Motoroppstart, OldLogFilesGoAndNothingElse) {
  Motorinstallasjon m;
  const fs::path runtime = m.mapper().appdata / "runtime";
  fs::create_directories(runtime);
  const auto naa = fs::file_time_type::clock::now();
  for (const char* navn : {"motor-1234.log", "motor-1234.txt", "xmotor-1.log", "motor-5.log", "gammel"}) {
    std::ofstream(runtime / navn) << "x";
    // Eight days back, old enough for a file with a matching name to be removed; motor-1234.log is
    // the one that goes.
    fs::last_write_time(runtime / navn, naa - 8 * 24h);
  }
  // The name matches but the time lies a day ahead, so this file does not count as old.
  fs::last_write_time(runtime / "motor-5.log", naa + 24h);
  // A link with a matching name to an old file: neither the link nor its target may be removed.
  fs::create_symlink(runtime / "gammel", runtime / "motor-9.log");
  m.start();
  EXPECT_FALSE(fs::exists(runtime / "motor-1234.log"));
  for (const char* navn : {"motor-1234.txt", "xmotor-1.log", "motor-5.log", "gammel", "motor-9.log"})
    EXPECT_TRUE(fs::exists(fs::symlink_status(runtime / navn))) << navn;
}

TEST(Motoroppstart, AStopWithNothingRunningRemovesAStaleSocket) {
  Motorinstallasjon m;
  privat_mappe(m.mapper().kjoretid);
  // A plain empty file stands where the socket would be, so the stop has to remove it by its path
  // without any server to ask.
  std::ofstream(engine_sokkelsti(m.mapper().kjoretid)) << "";
  engine_avslutt(m.mapper());
  EXPECT_FALSE(fs::exists(engine_sokkelsti(m.mapper().kjoretid)));
}

TEST(Motoroppstart, TwoStartsAtOnceStartOneServer) {
  Motorinstallasjon m;
  // The server dies with the thread that started it: both stay until the count, as pool threads do.
  std::promise<void> slipp;
  std::shared_future<void> sluppet = slipp.get_future().share();
  std::atomic<int> ferdige{0};
  // Each thread counts itself done and then stays parked until the promise is fulfilled, so the
  // server outlives the call that started it.
  auto start = [&] {
    m.start();
    ++ferdige;
    sluppet.wait();
  };
  std::thread a(start), b(start);
  while (ferdige < 2) std::this_thread::sleep_for(10ms);
  // Each server start leaves one recording named after its pid, so counting those files counts the
  // servers.
  int opptak = 0;
  for (const auto& e : fs::directory_iterator(m.motor()))
    if (e.path().filename().string().starts_with("opptak-")) ++opptak;
  // The checks here must not return early: leaving the test while the threads are unjoined would
  // end the whole process.
  EXPECT_EQ(opptak, 1);
  const auto h = m.ta_hendelser();
  // The caller that did not start the server is also told that it is ready, so there are two such
  // events for one server.
  EXPECT_EQ(std::count(h.begin(), h.end(), klar("a")), 2) << ::testing::PrintToString(h);
  // Stopped before the threads are released, so it is the stop that ends the server and not the
  // end of its starting thread.
  engine_avslutt(m.mapper());
  slipp.set_value();
  a.join();
  b.join();
}

TEST(Motoroppstart, StatusDuringAStartIsOffUntilTheServerAnswers) {
  Motorinstallasjon m("{\"helse_etter\": -1}");
  std::atomic<bool> startet{false};
  // The start blocks until the server is ready or the wait runs out, so it gets a thread of its
  // own while the status is asked from here.
  std::thread start([&] {
    m.start(std::nullopt, {400, 50ms});
    startet = true;
  });
  const fs::path sokkel = engine_sokkelsti(m.mapper().kjoretid);
  while (engine_barn() == 0) std::this_thread::sleep_for(10ms);
  // Gives the server time to come up, so that the status is asked of a process that exists but is
  // not ready.
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(engine_status_arbeid(sokkel).phase, "av");
  m.skriv_scenario("{}");
  // Asked until the start has ended (however long the machine takes), then a few times more: the
  // test server answers one connection at a time, and on a busy machine one ask at the start's end
  // came back «av» after the start had seen the server ready.
  std::string fase;
  for (int etter = 0; fase != "klar" && etter < 20; std::this_thread::sleep_for(10ms)) {
    // Asks are counted only from the moment the start has returned, so a slow start uses up none
    // of the 20.
    if (startet) ++etter;
    fase = engine_status_arbeid(sokkel).phase;
  }
  EXPECT_EQ(fase, "klar");
  start.join();
  EXPECT_EQ(m.ta_hendelser().back(), klar("a"));
}

// The server's whole tree goes at every stop; another user's process of that name stays.
TEST(Motoroppstart, EveryStopEndsTheWholeTree) {
  Motorinstallasjon m("{\"hjelpere\": true}");
  std::ofstream(m.motor() / "models" / "b.gguf") << "GGUF";
  // Python prints its pid and then replaces itself with sleep under the name llama-server, so the
  // printed pid stays right. Where runuser may not switch user, nothing is printed, the pid stays
  // 0 and the check at the end is skipped.
  FILE* fremmed =
      ::popen("exec runuser -u nobody -- /usr/bin/python3 -c 'import os; print(os.getpid(), flush=True); "
              "os.execv(\"/bin/sleep\", [\"llama-server\", \"60\"])' 2>/dev/null",
              "r");
  pid_t fremmed_pid = 0;
  char linje[64];
  if (fremmed != nullptr && std::fgets(linje, sizeof linje, fremmed) != nullptr) fremmed_pid = std::atoi(linje);
  for (int runde = 0; runde < 2; ++runde) {
    m.start();
    ASSERT_EQ(m.ta_hendelser().back(), klar("a"));
    const pid_t server = engine_barn();
    const auto opptak = m.opptak(server);
    std::vector<pid_t> tre{server, opptak["hjelpere"][0], opptak["hjelpere"][1]};
    // The first round ends the tree by a plain stop, the second by a change of model.
    if (runde == 0)
      engine_avslutt(m.mapper());
    else
      m.start((m.motor() / "models" / "b.gguf").string());
    for (pid_t p : tre) {
      EXPECT_TRUE(borte(p)) << p;
      // An answer of -1 means there is no such child left to collect, so the server has already
      // been reaped.
      EXPECT_EQ(::waitpid(p, nullptr, WNOHANG), -1) << p;  // no zombie of ours
    }
  }
  engine_avslutt(m.mapper());
  if (fremmed_pid > 0) {
    // Still there: only ours was ever touched.
    EXPECT_TRUE(vuzuv::plattform::prosess_lever(static_cast<std::uint32_t>(fremmed_pid)));
    ::kill(fremmed_pid, SIGKILL);
  }
  // pclose waits for the process to end, which is why it is killed first; otherwise this would
  // last as long as the sleep.
  if (fremmed != nullptr) ::pclose(fremmed);
}

// Run only as a child of the test below: starts a server, says its pid, waits to be killed.
TEST(Motoroppstart, DISABLED_StartOgVent) {
  Motorinstallasjon m;
  m.start();
  // The test below reads this line with the same format, so the two must change together. The
  // flush is needed because output to a pipe is buffered and this process ends by being killed.
  std::printf("server %d vert %d\n", engine_barn(), ::getpid());
  std::fflush(stdout);
  // Limits how long a host lives if nobody kills it.
  std::this_thread::sleep_for(60s);
}

TEST(Motoroppstart, TheServerDiesWithTheHost) {
  // The pid is written out because /proc/self would mean the shell that popen starts, not this
  // test program.
  const std::string kommando = "/proc/" + std::to_string(::getpid()) +
                               "/exe --gtest_also_run_disabled_tests --gtest_filter=Motoroppstart.DISABLED_StartOgVent";
  FILE* vert = ::popen(("exec " + kommando).c_str(), "r");
  char linje[256];
  pid_t server = 0, vertpid = 0;
  // The child also prints the test framework's own lines; they do not match the format, leave the
  // pid at 0 and are skipped.
  while (server == 0 && std::fgets(linje, sizeof linje, vert) != nullptr)
    std::sscanf(linje, "server %d vert %d", &server, &vertpid);
  ASSERT_GT(server, 0);
  ASSERT_GT(vertpid, 0);
  EXPECT_TRUE(vuzuv::plattform::prosess_lever(static_cast<std::uint32_t>(server)));
  ::kill(vertpid, SIGKILL);
  ::pclose(vert);
  // The host was killed with SIGKILL, so no destructor ran and the server's end cannot come from
  // the fixture's stop.
  EXPECT_TRUE(borte(server));
}

}  // namespace

namespace {

using namespace vuzuv::engine;
using namespace testhjelp;

TEST(Motoroppstart, TheSocketFolderMustBePrivateAndThePathFitTheAddress) {
  Motorinstallasjon m;
  // A copy, so that the fixture still has its own folders when its destructor stops the engine.
  auto mapper = m.mapper();
  std::filesystem::create_directories(mapper.kjoretid);
  // Open to everyone, which must make the start refuse before any child exists.
  std::filesystem::permissions(mapper.kjoretid, std::filesystem::perms::all);
  engine_oppstart(std::nullopt, mapper, {4, std::chrono::milliseconds(10)});
  EXPECT_EQ(m.ta_hendelser().back(),
            feil("Klarte ikke å starte motoren: kjøretidsmappen " + mapper.kjoretid.string() + " er ikke privat"));
  EXPECT_EQ(engine_barn(), 0);
  mapper.kjoretid = m.rot() / std::string(100, 'k');
  const std::size_t lengde = engine_sokkelsti(mapper.kjoretid).native().size();
  // A Unix address on Linux has 108 bytes for the path, the ending null included, so 107 is the
  // longest that fits. The hundred letters alone bring the path close to that, and this check
  // makes sure it is past it.
  ASSERT_GE(lengde, 108u);
  engine_oppstart(std::nullopt, mapper, {4, std::chrono::milliseconds(10)});
  EXPECT_EQ(m.ta_hendelser().back(),
            feil("Klarte ikke å starte motoren: sokkelstien er for lang (" + std::to_string(lengde) + " byte)"));
  EXPECT_EQ(engine_barn(), 0);
}

}  // namespace

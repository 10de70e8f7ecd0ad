/*
 * Starts real processes and follows them from start to end: what they inherit, how their pipes are
 * written and read, how their exit is seen and how a whole tree is stopped. start_barn gives a pid
 * and the pipe ends asked for; the tests close those ends themselves. A child is then either
 * reaped with waitpid or ended with stopp_tre. barn_avsluttet only looks, so it can be asked
 * repeatedly before the reaping. Much of this happens a little later in other processes, so the
 * tests poll with an upper time limit.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "../felles/filer.hpp"
#include "../felles/tempmappe.hpp"
#include "plattform/barn.hpp"
#include "plattform/prosess.hpp"

namespace {

using namespace vuzuv::plattform;
using namespace std::chrono_literals;

const std::string tre_skript = std::string(TEST_DATA) + "/motor/tre.py";

// Waits until `sti` exists (the child writes it by a rename), at most 20 s.
bool vent_paa_fil(const std::filesystem::path& sti) {
  for (int i = 0; i < 2000; ++i) {
    // The name appearing is enough: a rename puts the finished file in place at once, so the pids
    // in it are never read half written.
    if (std::filesystem::exists(sti)) return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

// A process that exists and is not a zombie.
bool lever(pid_t pid) { return prosess_lever(static_cast<std::uint32_t>(pid)); }

TEST(Barn, GetsExactlyTheEnvironmentFolderAndStreamsItIsGiven) {
  testhjelp::Tempmappe t;
  ::setenv("LD_PRELOAD", "/nope.so", 1);
  // Close-on-exec keeps this descriptor itself out of the child, which should have the log only as
  // its streams 1 and 2. One more open descriptor would change the count that the script prints.
  const int logg = ::open((t / "logg").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  auto b = start_barn({"/bin/sh",
                       {"-c", "env; pwd; echo feil >&2; ls /proc/self/fd | wc -l; read x; echo \"<$x>\""},
                       {{"A", "1"}, {"PATH", "/usr/bin:/bin"}},
                       t.rot(),
                       {Strom::Ror},
                       {Strom::Fil, logg},
                       {Strom::Fil, logg}});
  ::unsetenv("LD_PRELOAD");
  ::close(logg);
  ASSERT_TRUE(b) << b.feil();
  // The shell is still waiting at `read x`, so it can be asked about. Its group ID equals its own
  // pid: the child leads a group of its own, apart from the tests.
  EXPECT_EQ(::getpgid(b->pid), b->pid);
  // Only standard input was asked for as a pipe, so there is no output end to read or close.
  EXPECT_EQ(b->ut, -1);
  ASSERT_EQ(skriv_ror(b->inn, "hei\n"), 0);
  ::close(b->inn);
  int status = 0;
  ::waitpid(b->pid, &status, 0);
  // Read only after waitpid, when the shell has ended and its log is complete.
  std::istringstream ut(testhjelp::les_fil((t / "logg").string()));
  std::string linje;
  std::vector<std::string> linjer;
  while (std::getline(ut, linje)) linjer.push_back(linje);
  // sh adds PWD (and may add SHLVL, _) itself; nothing of ours beyond the two.
  std::vector<std::string> vaare;
  // Keeps the two variables that were given, and two that would show a leak: the LD_PRELOAD set
  // above and HOME from the surrounding environment.
  for (const auto& l : linjer)
    if (l.starts_with("A=") || l.starts_with("PATH=") || l.starts_with("LD_PRELOAD") || l.starts_with("HOME="))
      vaare.push_back(l);
  EXPECT_EQ(vaare, (std::vector<std::string>{"A=1", "PATH=/usr/bin:/bin"}));
  const std::string alt = testhjelp::les_fil((t / "logg").string());
  EXPECT_NE(alt.find(t.rot().string() + "\n"), std::string::npos);
  EXPECT_NE(alt.find("feil\n"), std::string::npos);
  // The three standard descriptors and the one ls opens to list them: nothing of ours leaked.
  EXPECT_NE(alt.find("\n4\n"), std::string::npos) << alt;
  EXPECT_NE(alt.find("<hei>"), std::string::npos) << alt;
}

TEST(Barn, AFailedStartIsTheSystemsText) {
  auto b = start_barn({"/finnes/ikke", {}, {}, {}, {}, {}, {}});
  ASSERT_FALSE(b);
  EXPECT_EQ(b.feil(), "Filen eller mappen finnes ikke.");
  testhjelp::Tempmappe t;
  // Here the program exists and the working folder does not. That too must come back as a failed
  // start and not as a child that ends early.
  auto m = start_barn({"/bin/true", {}, {}, t / "borte", {}, {}, {}});
  EXPECT_EQ(m.feil(), "Filen eller mappen finnes ikke.");
}

TEST(Barn, EndIsSeenWithoutReapingAndWordedAsTheExitOrTheSignal) {
  struct Tilfelle {
    const char* skript;
    const char* tekst;
  };
  // $$ is the shell's own pid, so it ends itself by the signal, and the text must name the signal
  // instead of an exit code.
  for (const auto& [skript, tekst] : {Tilfelle{"exit 1", "exit code: 1"}, Tilfelle{"kill -9 $$", "signal: 9 (SIGKILL)"},
                                      Tilfelle{"kill -15 $$", "signal: 15 (SIGTERM)"}}) {
    auto b = start_barn({"/bin/sh", {"-c", skript}, {}, {}, {}, {}, {}});
    ASSERT_TRUE(b);
    std::optional<Utgang> u;
    for (int i = 0; i < 2000 && !u; ++i) {
      // Does not wait: the answer is an empty optional as long as the child runs, so the loop asks
      // again every 5 ms for about 10 seconds at most.
      auto r = barn_avsluttet(b->pid);
      ASSERT_TRUE(r) << r.feil();
      u = *r;
      if (!u) std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(u);
    EXPECT_EQ(utgangstekst(*u), tekst);
    // Not reaped: asked again, the same answer, and the pid is still ours to reap.
    EXPECT_TRUE(barn_avsluttet(b->pid)->has_value());
    // waitpid can return this pid only if nobody has reaped it before, which shows that the two
    // questions above left it alone.
    EXPECT_EQ(::waitpid(b->pid, nullptr, 0), b->pid);
  }
  auto b = start_barn({"/bin/sleep", {"30"}, {}, {}, {}, {}, {}});
  EXPECT_FALSE(barn_avsluttet(b->pid)->has_value());
  stopp_tre(b->pid);
  EXPECT_FALSE(lever(b->pid));
}

// The child's helper in its group and the one double-forked into its own
// session: with the subreaper bit the stop leaves none, without it one escapes.
TEST(Barn, StopEndsTheWholeTreeAndTheSubreaperBitKeepsTheEscapedOne) {
  for (const bool subreaper : {true, false}) {
    testhjelp::Tempmappe t;
    std::vector<std::string> arg{tre_skript, (t / "pider").string()};
    // The extra argument makes the script run without the subreaper bit; the rest of the tree is
    // the same in both rounds.
    if (!subreaper) arg.push_back("uten-subreaper");
    auto b = start_barn({"/usr/bin/python3", arg, {{"PATH", "/usr/bin:/bin"}}, {}, {}, {}, {}});
    ASSERT_TRUE(b) << b.feil();
    ASSERT_TRUE(vent_paa_fil(t / "pider"));
    std::istringstream pider(testhjelp::les_fil((t / "pider").string()));
    pid_t hjelper = 0, rommet = 0;
    // The file holds the helper in the child's group first, then the one in its own session.
    pider >> hjelper >> rommet;
    ASSERT_TRUE(lever(hjelper) && lever(rommet));
    stopp_tre(b->pid);
    // Killed processes re-parented to init are reaped by it a little later.
    for (int i = 0; i < 500 && (lever(hjelper) || lever(rommet)); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(lever(b->pid));
    EXPECT_FALSE(lever(hjelper));
    if (subreaper) {
      EXPECT_FALSE(lever(rommet));
    } else {
      // In its own session it is outside the child's group, and without the subreaper bit it no
      // longer hangs under the child once its parent has ended. The stop does not find it, so the
      // test kills it itself.
      EXPECT_TRUE(lever(rommet));
      ::kill(rommet, SIGKILL);
    }
  }
}

TEST(Barn, DiesWithTheThreadThatStartedIt) {
  pid_t pid = 0;
  // The starting thread ends right after the start, while the test program lives on. The child's
  // life follows the thread and not the process, so a child that is to last must be started from a
  // thread that lasts as long.
  std::thread([&] { pid = start_barn({"/bin/sleep", {"30"}, {}, {}, {}, {}, {}})->pid; }).join();
  for (int i = 0; i < 500 && lever(pid); ++i) std::this_thread::sleep_for(10ms);
  // A zombie does not count as living, so this holds before the child is reaped; the waitpid below
  // then removes it.
  EXPECT_FALSE(lever(pid));
  ::waitpid(pid, nullptr, 0);
}

TEST(Barn, AWriteToAPipeWhoseReaderEndedIsBrokenPipeNotASignal) {
  auto b = start_barn({"/bin/true", {}, {}, {}, {Strom::Ror}, {}, {}});
  ASSERT_TRUE(b);
  ::waitpid(b->pid, nullptr, 0);
  // The child is already reaped, so the pipe has no reader left. skriv_ror returns the errno, and
  // 0 when all went well; a SIGPIPE with its default action would have ended the whole test
  // program.
  EXPECT_EQ(skriv_ror(b->inn, "stopp\n"), EPIPE);
  ::close(b->inn);
}

TEST(Barn, LinesComeWhole_TheEndIsMarked_AndTheLimitsHold) {
  auto b = start_barn({"/bin/sh", {"-c", "printf 'en\\nto'; sleep 1"}, {}, {}, {}, {Strom::Ror}, {}});
  // Carries bytes read beyond one line over to the next call, so successive reads of the same pipe
  // must use the same buffer.
  std::string buffer;
  EXPECT_EQ(les_linje(b->ut, buffer, 5s, 1 << 20)->tekst, "en");
  auto to = les_linje(b->ut, buffer, 5s, 1 << 20);
  EXPECT_EQ(to->tekst, "to");
  // "to" has no line break and is complete only when the shell ends after a second. It is first
  // given as an ordinary line; the end is marked by the next call.
  EXPECT_FALSE(to->slutt);
  EXPECT_TRUE(les_linje(b->ut, buffer, 5s, 1 << 20)->slutt);
  ::close(b->ut);
  ::waitpid(b->pid, nullptr, 0);

  auto stille = start_barn({"/bin/sleep", {"30"}, {}, {}, {}, {Strom::Ror}, {}});
  // The sleeping child holds the pipe open without writing, so this is the time limit and not the
  // end of the stream.
  EXPECT_EQ(les_linje(stille->ut, buffer, 200ms, 1 << 20).feil(), "ingen linje innen 200 ms");
  ::close(stille->ut);
  stopp_tre(stille->pid);

  auto lang = start_barn({"/bin/sh", {"-c", "head -c 3000000 /dev/zero; sleep 5"}, {}, {}, {}, {Strom::Ror}, {}});
  // Three million zero bytes without a line break pass the limit of 1 << 20 = 1,048,576. The shell
  // then sleeps with the pipe open, so the error comes from the length and not from the end.
  EXPECT_EQ(les_linje(lang->ut, buffer, 20s, 1 << 20).feil(), "linjen er lengre enn 1 MiB");
  ::close(lang->ut);
  stopp_tre(lang->pid);
}

TEST(Barn, EnvironmentPicksOnlyNamesThatAreSetAndValidUtf8) {
  ::setenv("VUZUV_A", "ja", 1);
  ::setenv("VUZUV_B", "\xff", 1);
  ::unsetenv("VUZUV_C");
  // VUZUV_C is not set and the byte 0xff can never occur in UTF-8, so both are left out without an
  // error and only VUZUV_A remains.
  EXPECT_EQ(miljo_utvalg({"VUZUV_C", "VUZUV_B", "VUZUV_A"}),
            (std::vector<std::pair<std::string, std::string>>{{"VUZUV_A", "ja"}}));
  ::unsetenv("VUZUV_A");
  ::unsetenv("VUZUV_B");
}

}  // namespace

/*
 * Observes how a process ends by ending forked children and reading, through a pipe, what their
 * clean-ups wrote. i_barn returns the raw wait status with those bytes, so a test can tell an exit
 * code from a death by signal. The last test is separate: it checks which leftover folders are
 * removed, judged by the prefix and the process number in their names.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "plattform/prosess.hpp"

namespace {

int ror_inn = -1;

// A library's static whose destructor must not run under a thread still using it.
struct Delt {
  // Set only inside the forked children. The parent's copy stays false, so the test program's own
  // exit passes the destructor quietly.
  std::atomic<bool> i_bruk{false};
  ~Delt() {
    if (i_bruk) std::abort();
  }
};
Delt delt;

// Writes straight to the descriptor, so nothing waits in a buffer that an abrupt exit would drop.
void skriv_a() { (void)!::write(ror_inn, "a", 1); }
void skriv_b() { (void)!::write(ror_inn, "b", 1); }

// Runs `barn` in a child and gives its exit status and what it wrote.
std::pair<int, std::string> i_barn(void (*barn)()) {
  int ror[2];
  EXPECT_EQ(::pipe(ror), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ror[0]);
    ror_inn = ror[1];
    barn();
    // Reached only if barn returns; 99 sets that apart from the 7 the tests ask for.
    std::_Exit(99);
  }
  ::close(ror[1]);
  // The parent's write end must be closed by now, or read would wait for ever instead of reporting
  // the end once the child is gone.
  std::string lest;
  char c;
  while (::read(ror[0], &c, 1) == 1) lest += c;
  ::close(ror[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return {status, lest};
}

TEST(Prosessslutt, RunsCleanUpsLastFirstAndEndsWithTheCodeWhileAThreadStillWorks) {
  auto [status, lest] = i_barn([] {
    vuzuv::plattform::ved_avslutning(skriv_a);
    vuzuv::plattform::ved_avslutning(skriv_b);
    delt.i_bruk = true;
    // Detached, because destroying a joinable std::thread would itself terminate the child.
    std::thread([] {
      for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }).detach();
    vuzuv::plattform::avslutt_prosess(7);
  });
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 7);
  EXPECT_EQ(lest, "ba");
}

TEST(Prosessslutt, ANormalExitWouldDestroyTheStaticUnderTheThread) {
  // The fault the exit above avoids: a normal exit runs the destructor.
  auto [status, lest] = i_barn([] {
    delt.i_bruk = true;
    // exit runs the static destructors, Delt's finds i_bruk set and aborts, and so the status
    // shows a signal rather than code 7.
    std::exit(7);
  });
  EXPECT_TRUE(WIFSIGNALED(status));
}

TEST(Prosessslutt, FoldersLeftByEndedRunsAreRemovedAndOthersKept) {
  namespace fs = std::filesystem;
  // Ended and reaped, so its number belongs to no process when the folders are judged.
  const pid_t død = ::fork();
  if (død == 0) std::_Exit(0);
  ::waitpid(død, nullptr, 0);
  const fs::path rot = fs::temp_directory_path() / ("etterlatt-" + std::to_string(::getpid()));
  fs::remove_all(rot);
  const std::string levende = std::to_string(::getppid());
  // Only the first has both the prefix and an ended process's number. The others name a live
  // process (our parent), have no number, or carry another prefix.
  const std::vector<std::string> alle = {"bilder-" + std::to_string(død) + "-a", "bilder-" + levende + "-b",
                                        "bilder-x-c", "bilder-abc", "skjerm-" + std::to_string(død) + "-d"};
  for (const auto& navn : alle)
    fs::create_directories(rot / navn / "inni");
  vuzuv::plattform::rydd_etterlatte_mapper(rot.string(), "bilder-");
  EXPECT_FALSE(fs::exists(rot / alle[0]));
  for (std::size_t i = 1; i < alle.size(); ++i) EXPECT_TRUE(fs::exists(rot / alle[i])) << alle[i];
  fs::remove_all(rot);
}

}  // namespace

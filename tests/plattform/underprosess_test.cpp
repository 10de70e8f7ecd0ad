// A helper program's time limit: it counts the time the program uses no
// processor, so a working program on a busy machine is waited for and a
// stopped one is ended.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "plattform/lesefremdrift.hpp"
#include "plattform/underprosess.hpp"

using namespace vuzuv::plattform;
using namespace std::chrono_literals;

TEST(Underprosess, AWorkingProgramIsWaitedForPastItsLimit) {
  const auto før = lesefremdrift();
  // Some seconds of counting on an idle machine, longer on a busy one; never a pause. The limit is
  // long enough that a busy machine's scheduler gives the child its turn within it.
  auto svar = kjor_program("/bin/sh", {"-c", "i=0; while [ $i -lt 3000000 ]; do i=$((i+1)); done; echo ferdig"}, {}, 2500ms);
  ASSERT_TRUE(svar.has_value());
  EXPECT_EQ(svar->kode, 0);
  EXPECT_EQ(svar->utdata, "ferdig\n");
  EXPECT_GT(lesefremdrift(), før);
}

TEST(Underprosess, AProgramThatStopsWorkingIsEnded) {
  auto svar = kjor_program("/bin/sleep", {"600"}, {}, 300ms);
  EXPECT_FALSE(svar.has_value());
}

// A reading on a busy machine: the child gets short turns between long waits, so it
// is slow on the clock but keeps using the processor. Ten limits of the clock pass
// (3 s here against about 5 s), far fewer of processor time.
TEST(Underprosess, ASlowButWorkingProgramIsNotEndedByTheClock) {
  auto svar = kjor_program("/bin/sh",
                           {"-c",
                            "n=0; while [ $n -lt 30 ]; do i=0; while [ $i -lt 20000 ]; do i=$((i+1)); done; sleep 0.1; "
                            "n=$((n+1)); done; echo ferdig"},
                           {}, 300ms);
  ASSERT_TRUE(svar.has_value());
  EXPECT_EQ(svar->utdata, "ferdig\n");
}

// A child that ends well within its limit still moves the progress count while it
// works: a page's limit of its own must see a run of such children as progress.
TEST(Underprosess, AWorkingProgramMovesTheProgressCountWithinItsLimit) {
  const auto før = lesefremdrift();
  auto svar = kjor_program("/bin/sh", {"-c", "i=0; while [ $i -lt 1000000 ]; do i=$((i+1)); done"}, {}, 600s);
  ASSERT_TRUE(svar.has_value());
  EXPECT_GT(lesefremdrift(), før);
}

TEST(Underprosess, AProgramThatWorksForEverIsEndedAfterTenLimits) {
  auto svar = kjor_program("/bin/sh", {"-c", "while :; do :; done"}, {}, 200ms);
  EXPECT_FALSE(svar.has_value());
}

// A program started before its input: the input goes in while its output comes out, both
// larger than a pipe holds, so a writer that waited for the one before reading the other would hang.
TEST(Underprosess, AStartedProgramTakesItsInputWhileItAnswers) {
  std::string inn;
  for (int i = 0; i < 200000; ++i) inn += "linje " + std::to_string(i) + "\n";
  auto p = start_program("/bin/cat", {}, {});
  ASSERT_TRUE(p.has_value());
  auto svar = kjor_startet(*p, inn, 5s);
  ASSERT_TRUE(svar.has_value());
  EXPECT_EQ(svar->kode, 0);
  EXPECT_EQ(svar->utdata.size(), inn.size());
  EXPECT_TRUE(svar->utdata == inn);
}

// It waits without using the processor, and that is not held against it: the limit counts from its input.
TEST(Underprosess, AStartedProgramIsTimedFromItsInput) {
  auto p = start_program("/bin/sh", {"-c", "read x; echo \"fikk $x\""}, {});
  ASSERT_TRUE(p.has_value());
  std::this_thread::sleep_for(700ms);
  auto svar = kjor_startet(*p, "ja\n", 300ms);
  ASSERT_TRUE(svar.has_value());
  EXPECT_EQ(svar->utdata, "fikk ja\n");
}

// One that will take no input (it closed it, or ended) gives its answer; the write's SIGPIPE does not end us.
TEST(Underprosess, AStartedProgramThatTakesNoInputStillAnswers) {
  auto p = start_program("/bin/sh", {"-c", "exec 0<&-; sleep 0.2; echo uten; exit 3"}, {});
  ASSERT_TRUE(p.has_value());
  auto svar = kjor_startet(*p, std::string(4 << 20, 'x'), 5s);
  ASSERT_TRUE(svar.has_value());
  EXPECT_EQ(svar->kode, 3);
  EXPECT_EQ(svar->utdata, "uten\n");
}

TEST(Underprosess, AStartedProgramThrownAwayIsEndedAndReaped) {
  auto p = start_program("/bin/cat", {}, {});
  ASSERT_TRUE(p.has_value());
  forkast_startet(*p);
  EXPECT_EQ(::kill(p->pid, 0), -1);
  EXPECT_EQ(errno, ESRCH);
}

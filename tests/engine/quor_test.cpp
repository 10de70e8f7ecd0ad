/*
 * Tests the runner that finds names in text, with a fake Python script in the real one's place. A
 * start launches the script and waits for its first line; after that each request gets one line
 * back, which is parsed into findings. The runner belongs to the whole process: quor_gruppe()
 * gives its process group, or 0 when there is none, and the fixture's destructor stops it so that
 * the next test begins without one. The fake reads its behaviour from a JSON file in the base
 * folder, so a test can change it between two starts.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/quor.hpp"
#include "../felles/filer.hpp"
#include "../felles/tempmappe.hpp"
#include "plattform/barn.hpp"
#include "plattform/prosess.hpp"

namespace {

using namespace vuzuv::engine;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

bool lever(pid_t pid) { return vuzuv::plattform::prosess_lever(static_cast<std::uint32_t>(pid)); }

// A runner's base folder with the fake runner, an interpreter and the weights.
class Quorinstallasjon {
 public:
  // The two flags leave out the weights or the interpreter, so that the status can be tested with
  // one of them missing.
  explicit Quorinstallasjon(const std::string& oppforsel = "{}", bool vekter = true, bool tolk = true) {
    mapper_.quor = t_ / "quor";
    mapper_.quor_reserve = t_ / "program";
    fs::create_directories(mapper_.quor / "quor-kjor" / "bin");
    if (tolk) fs::create_symlink("/usr/bin/python3", mapper_.quor / "quor-kjor" / "bin" / "python3");
    fs::copy_file(std::string(TEST_DATA) + "/motor/falsk-quor-kjor.py", mapper_.quor / "quor-kjor.py");
    if (vekter) {
      fs::create_directories(mapper_.quor / "quor-pii-ner-no");
      // Empty or nearly empty files are enough, since the fake runner loads no model.
      std::ofstream(mapper_.quor / "quor-pii-ner-no" / "pytorch_model.bin") << "";
      std::ofstream(mapper_.quor / "quor-pii-ner-no" / "tokenizer.json") << "{}";
    }
    std::ofstream(mapper_.quor / "oppforsel.json") << oppforsel;
  }
  // Runs before the temporary folder, a member, is destroyed, so the runner is stopped while its
  // files are still there.
  ~Quorinstallasjon() { quor_avslutt(); }
  const Motormapper& mapper() const { return mapper_; }
  // Reads what the fake runner wrote down about its own process; it throws if the runner has not
  // got that far.
  nlohmann::json miljo() const { return nlohmann::json::parse(testhjelp::les_fil((mapper_.quor / "miljo.json").string())); }

 private:
  testhjelp::Tempmappe t_;
  Motormapper mapper_;
};

const std::string klar = R"({"available":true,"label":"quor-pii-ner-no-v1.0.0","detalj":"Quor norsk PII-NER er klar. Vuzuv-prosjektet, Apache 2.0."})";

TEST(Quor, StatusSaysWhatIsInPlace) {
  Quorinstallasjon uten_vekter("{}", false);
  EXPECT_EQ(skriv_quorstatus(quor_status(uten_vekter.mapper())),
            R"({"available":false,"label":null,"detalj":"Quor-vektene ligger ikke på den eksterne disken."})");
  Quorinstallasjon uten_tolk("{}", true, false);
  const std::string mangler =
      R"({"available":false,"label":"quor-pii-ner-no-v1.0.0","detalj":"Vektene er på plass, men løperen (quor-kjor) mangler."})";
  EXPECT_EQ(skriv_quorstatus(quor_status(uten_tolk.mapper())), mangler);
  // A missing interpreter is not a failed call: the start succeeds, answers the same status as
  // before and leaves no process.
  auto start = quor_start(uten_tolk.mapper());
  ASSERT_TRUE(start);
  EXPECT_EQ(skriv_quorstatus(*start), mangler);
  EXPECT_EQ(quor_gruppe(), 0);
  Quorinstallasjon alt;
  EXPECT_EQ(skriv_quorstatus(quor_status(alt.mapper())), klar);
}

TEST(Quor, StartsOnceWithItsOwnEnvironmentAndAnswersRequests) {
  Quorinstallasjon q;
  ::setenv("LD_PRELOAD", "/nei.so", 1);
  auto start = quor_start(q.mapper());
  ::unsetenv("LD_PRELOAD");
  ASSERT_TRUE(start) << start.feil();
  EXPECT_EQ(skriv_quorstatus(*start), klar);
  const pid_t pid = quor_gruppe();
  const auto m = q.miljo();
  EXPECT_EQ(m["pgid"], pid);
  // Compared as a list, so the order counts and any extra variable fails the test, the LD_PRELOAD
  // set around the start included. Variables the test process lacks are left out.
  std::vector<std::string> venter;
  for (const char* n : {"HOME", "PATH", "TMPDIR", "USER", "LOGNAME", "LANG"})
    if (const char* v = std::getenv(n)) venter.push_back(std::string(n) + "=" + v);
  for (const char* n : {"HF_HUB_OFFLINE=1", "TRANSFORMERS_OFFLINE=1", "HF_HUB_DISABLE_TELEMETRY=1",
                        "TOKENIZERS_PARALLELISM=false"})
    venter.push_back(n);
  venter.push_back("RIVUD_AROD_OZA=" + (q.mapper().quor / "quor-pii-ner-no").string());
  venter.push_back("PYTHONUNBUFFERED=1");
  EXPECT_EQ(m["miljo"].get<std::vector<std::string>>(), venter);

  // A second start while the runner lives keeps the process instead of adding another.
  ASSERT_TRUE(quor_start(q.mapper()));
  EXPECT_EQ(quor_gruppe(), pid);
  // The echo shows that the text is sent with its outer spaces and newline intact, although the
  // length check looks at the trimmed text.
  auto funn = quor_finn("  Ola Nordmann \n");
  ASSERT_TRUE(funn) << funn.feil();
  EXPECT_EQ(skriv_quorfunn(*funn), R"([{"type":"ekko","text":"  Ola Nordmann \n","score":0.5}])");
  quor_avslutt();
  EXPECT_FALSE(lever(pid));
  EXPECT_EQ(quor_finn("Ola Nordmann").feil(), "Quor kjører ikke.");
}

TEST(Quor, AnswerLinesAreReadAsTheTableSays) {
  // Each row pairs the runner's raw line with the findings expected from it. A findings field that
  // is absent or not a list gives an empty list. Entries without a type or a text, or that are not
  // objects, are dropped, while the text of the others keeps its spaces. A score that is not a
  // number becomes null, a whole number is written with a decimal (1 gives 1.0), and no range is
  // enforced, as -2 shows.
  const std::vector<std::pair<std::string, std::string>> tabell = {
      {R"({"funn":{"type":"x"}})", "[]"},
      {R"({"annet":[]})", "[]"},
      {R"({"funn":[{"type":"a","text":""},{"type":"","text":"t"},{"text":"t"},7,{"type":"b","text":" t "}]})",
       R"([{"type":"b","text":" t ","score":null}])"},
      {R"({"funn":[{"type":"a","text":"t","score":"0.9"}]})", R"([{"type":"a","text":"t","score":null}])"},
      {R"({"funn":[{"type":"a","text":"t","score":1},{"type":"a","text":"u","score":0.15}]})",
       R"([{"type":"a","text":"t","score":1.0},{"type":"a","text":"u","score":0.15}])"},
      {R"({"funn":[{"type":"a","text":"t","score":-2}]})", R"([{"type":"a","text":"t","score":-2.0}])"},
  };
  nlohmann::json svar;
  for (std::size_t i = 0; i < tabell.size(); ++i) svar["forespørsel " + std::to_string(i)] = tabell[i].first;
  // Sent back as it stands, so the parser itself fails; just the start of the message is compared,
  // as the rest is the library's wording.
  svar["ikke json"] = "nei{";
  Quorinstallasjon q(nlohmann::json{{"svar", svar}}.dump());
  ASSERT_TRUE(quor_start(q.mapper()));
  for (std::size_t i = 0; i < tabell.size(); ++i) {
    auto r = quor_finn("forespørsel " + std::to_string(i));
    ASSERT_TRUE(r) << r.feil();
    EXPECT_EQ(skriv_quorfunn(*r), tabell[i].second) << i;
  }
  EXPECT_TRUE(quor_finn("ikke json").feil().starts_with("Quor-svar: [json.exception.parse_error.101]"));
  // After a failure the runner is still there.
  EXPECT_TRUE(quor_finn("forespørsel 0"));
}

TEST(Quor, ShortTextsAreNotSent) {
  // The test relies on there being no runner: a text that was sent would give an error instead of
  // an empty list.
  EXPECT_EQ(quor_gruppe(), 0);
  // The limit is eight characters after trimming. "  1234567  " is 11 characters long but 7 once
  // trimmed. The fourth text has wide and non-breaking spaces; it takes 11 bytes in UTF-8, so a
  // plain byte count would let it through.
  for (const char* tekst : {"1234567", "  1234567  ", " \t\n", "\u00a0\u3000abc\u3000", ""}) {
    auto r = quor_finn(tekst);
    ASSERT_TRUE(r) << tekst;
    EXPECT_TRUE(r->empty());
  }
  // Eight characters reach the runner step, and the error there shows where the limit lies.
  EXPECT_EQ(quor_finn("12345678").feil(), "Quor kjører ikke.");
}

TEST(Quor, ABadStartLeavesNoRunner) {
  struct Tilfelle {
    const char* oppforsel;
    std::chrono::milliseconds klar;
    const char* feil;
  };
  // A wrong first line is quoted without its outer spaces, an empty one leaves the quote empty,
  // and silence ends at the time limit. The long limits are for the cases where the runner's own
  // behaviour ends the wait.
  for (const auto& t : {Tilfelle{R"({"klar": "  Laster modellen  "})", 120s, "Quor startet ikke pent: Laster modellen"},
                        Tilfelle{R"({"tom": true})", 120s, "Quor startet ikke pent: "},
                        Tilfelle{R"({"stille": true})", 2s, "Quor svarte ikke: ingen linje innen 2 s"}}) {
    Quorinstallasjon q(t.oppforsel);
    auto r = quor_start(q.mapper(), {t.klar, 300ms, 1 << 20});
    EXPECT_EQ(r.feil(), t.feil);
    EXPECT_EQ(quor_gruppe(), 0);
    // A runner slow to start on a busy machine may have been stopped before it wrote its record.
    if (!fs::exists(q.mapper().quor / "miljo.json")) continue;
    // The pid comes from the runner's own record, because the engine has already forgotten the
    // group.
    const pid_t pid = q.miljo()["pid"];
    EXPECT_FALSE(lever(pid));
    EXPECT_FALSE(vuzuv::plattform::gruppe_lever(pid));
  }
}

TEST(Quor, ARunnerThatEndedIsABrokenPipeNotADeadHost) {
  Quorinstallasjon q(R"({"slutt_etter_klar": true})");
  ASSERT_TRUE(quor_start(q.mapper()));
  const pid_t pid = quor_gruppe();
  // Waits up to five seconds for the runner to end, so that the request meets a closed pipe and
  // not a process on its way out. A write to such a pipe would by default end the test process
  // with SIGPIPE, so getting an error back is itself part of the check.
  for (int i = 0; i < 500 && lever(pid); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(quor_finn("Ola Nordmann").feil(), "Quor tok ikke imot: Den andre enden lukket forbindelsen.");
  // A new start notices the ended runner and starts another.
  std::ofstream(q.mapper().quor / "oppforsel.json") << "{}";
  ASSERT_TRUE(quor_start(q.mapper()));
  EXPECT_NE(quor_gruppe(), pid);
  EXPECT_TRUE(quor_finn("Ola Nordmann"));
}

TEST(Quor, AnAnswerPastItsLimitEndsTheRunner) {
  Quorinstallasjon q(R"({"svar": {"vent for alltid": null}})");
  ASSERT_TRUE(quor_start(q.mapper()));
  const pid_t pid = quor_gruppe();
  // The second value is the limit for one answer, as the message shows. Passing it costs the
  // runner its life, so the next request is told that nothing is running.
  EXPECT_EQ(quor_finn("vent for alltid", {1s, 300ms, 1 << 20}).feil(), "Quor svarte ikke: ingen linje innen 300 ms");
  EXPECT_FALSE(lever(pid));
  EXPECT_EQ(quor_gruppe(), 0);
  EXPECT_EQ(quor_finn("Ola Nordmann").feil(), "Quor kjører ikke.");
}

TEST(Quor, TheStopKillsAHelperThatOutlivesTheRunner) {
  Quorinstallasjon q(R"({"hjelper": true})");
  ASSERT_TRUE(quor_start(q.mapper()));
  // Noted before the stop, because afterwards quor_gruppe() no longer gives it. The stop must
  // empty the whole group, not just end the runner.
  const pid_t gruppe = quor_gruppe();
  EXPECT_TRUE(vuzuv::plattform::gruppe_lever(gruppe));
  quor_avslutt();
  EXPECT_FALSE(vuzuv::plattform::gruppe_lever(gruppe));
}

TEST(Quor, AStopWithNoRunnerDoesNotWaitForOtherUsersProcesses) {
  // A process of another user that carries the runner's script name. If it could not be started
  // the pid becomes 0 below, and just the time the stop takes is checked.
  FILE* fremmed = ::popen("exec runuser -u nobody -- /usr/bin/python3 -c 'import os; print(os.getpid(), flush=True); "
                          "os.execv(\"/bin/sleep\", [\"quor-kjor.py\", \"60\"])' 2>/dev/null",
                          "r");
  char linje[64] = {};
  const pid_t pid = fremmed != nullptr && std::fgets(linje, sizeof linje, fremmed) != nullptr ? std::atoi(linje) : 0;
  const auto start = std::chrono::steady_clock::now();
  quor_avslutt();
  // Well under the ten seconds a wait on every process of that name would take.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  if (pid > 0) {
    EXPECT_TRUE(lever(pid));
    ::kill(pid, SIGKILL);
  }
  // pclose waits for the process, so the kill has to come first.
  if (fremmed != nullptr) ::pclose(fremmed);
}

}  // namespace

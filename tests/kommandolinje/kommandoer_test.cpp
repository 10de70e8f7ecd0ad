// The commands of command-line runs, called through the app's command table
// as the front end calls them: in a window run (no job) and, in a child
// process, with a job.
#include <gtest/gtest.h>

#include <chrono>

#include "hjelpere.hpp"
#include "integrasjon/integrasjon.hpp"
#include "lib/ipc.hpp"

using namespace vuzuv;
using ipc::Json;

namespace {

ipc::Svar kall(const std::string& navn, Json args = Json::object()) {
  const ipc::Kommando* k = ipc::app_kommandoer().finn(navn);
  if (k == nullptr) return ipc::Svar::feil("mangler " + navn);
  ipc::Argumenter a(navn, std::move(args), false, "main");
  try {
    return k->kropp(a);
  } catch (const ipc::ArgumentFeil& f) {
    return ipc::Svar::feil(f.tekst);
  }
}

}  // namespace

TEST(Integrasjonskommandoer, InAWindowRunTheyDoNothingJobSpecific) {
  EXPECT_EQ(kall("integrasjon_jobb").verdi, nullptr);
  EXPECT_TRUE(kall("integrasjon_ferdig", {{"kode", 2}, {"svar", "{}"}}).ok);  // answers, and we are still here
  EXPECT_TRUE(kall("integrasjon_linje", {{"svar", "{}"}}).ok);
  EXPECT_TRUE(kall("integrasjon_logg", {{"linje", "x"}}).ok);
  EXPECT_EQ(kall("vakt_liste").feiltekst(), "Ingen vaktmappe i denne jobben.");
  EXPECT_FALSE(kall("integrasjon_ferdig", {{"svar", "{}"}}).ok);  // kode is required
}

TEST(Integrasjonskommandoer, FinderStatusAndWait) {
  const Json s = kall("finder_status").verdi;
  EXPECT_EQ(s.dump(), R"({"avAvRetningslinjer":false,"lagtInn":false,"stottet":false})");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(kall("integrasjon_vent", {{"ms", 0}}).verdi, nullptr);
  EXPECT_EQ(kall("integrasjon_vent", {{"ms", 300}}).verdi, nullptr);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
}

TEST(Integrasjonskommandoer, WithAJobTheFetchAnswersIt25KeysAndFinishEndsTheProcess) {
  const auto b = testhjelp::kjor_i_barn([] {
    integrasjon::Jobb j;
    j.kommando = "vakt";
    j.kilde = "/tmp";
    j.ro = 10;
    integrasjon::jobbcelle_sett(j);
    const bool for_ = integrasjon::jobb_startet();
    const Json svar = kall("integrasjon_jobb").verdi;
    std::fprintf(stderr, "%d%d %zu %s\n", for_, integrasjon::jobb_startet(), svar.size(), svar.begin().key().c_str());
    kall("integrasjon_ferdig", {{"kode", 2}, {"svar", R"({"format":1,"ok":false,"kode":2})"}});
    std::_Exit(99);
  });
  EXPECT_EQ(b.kode, 2);
  EXPECT_EQ(b.feil, "01 25 kommando\n");
  EXPECT_EQ(b.ut, "{\"format\":1,\"ok\":false,\"kode\":2}\n");
}

TEST(Integrasjonskommandoer, PolicyAnswerWithoutAPolicyFileIsNull) {
  // This machine has no policy under /etc (the end-to-end run lays one there).
  if (std::filesystem::exists("/etc/vuzuv/retningslinjer.json")) GTEST_SKIP() << "maskinen har retningslinjer";
  const auto svar = kall("retningslinjer_les");
  EXPECT_TRUE(svar.ok);
  EXPECT_EQ(svar.verdi, nullptr);
}

// The real llama-server that scripts/motor builds, on the model that
// lag_gguf.py writes: started, asked and stopped as the app does it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/generer.hpp"
#include "engine/kanal.hpp"
#include "engine/oppstart.hpp"
#include "engine/status.hpp"
#include "../felles/filer.hpp"
#include "../felles/tempmappe.hpp"
#include "plattform/mapper.hpp"
#include "plattform/prosess.hpp"
#include "plattform/unixsokkel.hpp"

namespace {

using namespace vuzuv::engine;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Taken from the running test program's own folder, so the working directory does not matter, but
// the engine folder must lie one level up.
const fs::path bygget = vuzuv::plattform::programmappe() / ".." / "engine";

// One long run whose order matters: the stranger listens before the start, the process id, command
// line and log are read while the server lives, and the stop comes before the checks that nothing
// is left.
TEST(Ekteserver, StartsAnswersInTheSchemaAndStopsWithNothingLeft) {
  ASSERT_TRUE(fs::exists(bygget / "llama-server")) << "scripts/motor har ikke bygget " << bygget / "llama-server";
  testhjelp::Tempmappe t;
  const Motormapper m{t / "ressurser", t / "app", t / "kjoring", t / "quor", t / "program", t / "pelk"};
  fs::create_directories(m.ressurser / "engine" / "models");
  // canonical removes the ".." and gives an absolute target. A relative target would be resolved
  // from the link's own folder and lead nowhere.
  fs::create_symlink(fs::canonical(bygget / "llama-server"), m.ressurser / "engine" / "llama-server");
  const std::string lag = "/usr/bin/python3 " + std::string(TEST_DATA) + "/motor/lag_gguf.py " + bygget.string() + " " +
                          (m.ressurser / "engine" / "models" / "vuzuv-test.gguf").string();
  ASSERT_EQ(std::system(lag.c_str()), 0);

  // Another user listens where a socket in the shared temporary folder would lie.
  testhjelp::Tempmappe fremmed_mappe;
  // The listener runs as nobody, so the folder that takes its log must be writable for other
  // users.
  fs::permissions(fremmed_mappe.rot(), fs::perms::all);
  const fs::path fremmed_sokkel = "/tmp/vuzuv-" + std::to_string(::getpid()) + ".sock";
  fs::remove(fremmed_sokkel);
  const fs::path fremmed_logg = fremmed_mappe / "logg";
  FILE* fremmed = ::popen(("exec runuser -u nobody -- /usr/bin/python3 " + std::string(TEST_DATA) +
                           "/motor/fremmed_lytter.py " + fremmed_sokkel.string() + " " + fremmed_logg.string())
                              .c_str(),
                          "r");
  char linje[64] = {};
  // fgets blocks until the listener has printed its first line, so the engine is not started
  // before the stranger has reported its process id.
  ASSERT_NE(std::fgets(linje, sizeof linje, fremmed), nullptr);

  // atoi gives 0 for text that is no number, and kill with 0 would signal the test's own process
  // group, so the id is checked before it is used at the end.
  const pid_t fremmed_pid = std::atoi(linje);
  ASSERT_GT(fremmed_pid, 0);
  std::vector<std::string> hendelser;
  std::mutex hm;
  // The receiver refers to locals of this test. It is replaced by an empty one right after the
  // start, so no later event can reach them after they are gone.
  sett_hendelsesmottaker([&](const std::string& j) {
    std::lock_guard l(hm);
    hendelser.push_back(j);
  });
  engine_oppstart(std::nullopt, m, {1200, 250ms});
  sett_hendelsesmottaker({});
  ASSERT_EQ(hendelser.size(), 3u);
  EXPECT_EQ(hendelser.back(),
            R"({"phase":"klar","detail":"Modellen er klar.","progress":1.0,"available":true,"model":"vuzuv-test"})");
  const fs::path sokkel = engine_sokkelsti(m.kjoretid);
  EXPECT_EQ(engine_status_arbeid(sokkel).phase, "klar");

  const std::set<std::string> fem{"person", "address", "health", "date", "secret"};
  std::set<std::string> atte = fem;
  atte.insert({"yrke", "relasjon", "alder"});
  // Without pelk the five basic types are allowed, with it three more. What the model finds is not
  // checked, just the shape of the answer and that the type belongs to the set in force.
  for (const bool pelk : {false, true}) {
    auto svar = engine_generer(sokkel, "Ola Nordmann har diabetes og bor i Storgata 1.", std::nullopt, pelk);
    ASSERT_TRUE(svar) << svar.feil();
    const auto j = nlohmann::json::parse(*svar);
    ASSERT_TRUE(j.is_object() && j.contains("funn") && j["funn"].is_array()) << *svar;
    for (const auto& f : j["funn"]) {
      EXPECT_TRUE(f.contains("text") && f["text"].is_string()) << *svar;
      // A finding without a type falls back to the empty string, which is in neither set, so the
      // count is 0 and the check fails.
      EXPECT_EQ((pelk ? atte : fem).count(f.value("type", "")), 1u) << *svar;
    }
  }
  auto handling = engine_generer(sokkel, "Rett merkene.", "handling", false);
  ASSERT_TRUE(handling) << handling.feil();
  const auto h = nlohmann::json::parse(*handling);
  ASSERT_TRUE(h.contains("handlinger") && h["handlinger"].is_array()) << *handling;
  for (const auto& x : h["handlinger"])
    EXPECT_TRUE(x["merke"].is_string() && x["nr"].is_number_integer() && x["til"].is_string()) << *handling;

  // Another key is refused; the key is on no command line.
  {
    // The request is written by hand on the raw socket, because engine_kall would put the real key
    // in the header.
    auto s = vuzuv::plattform::koble_til(sokkel, 5s);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->skriv("GET /v1/models HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n"
                       "Authorization: Bearer feil\r\n\r\n"),
              0);
    auto svar = tolk_svar(*s->les_alt());
    ASSERT_TRUE(svar);
    EXPECT_EQ(svar->status, 401);
  }
  // The process id has to be fetched before the stop, since it is needed afterwards to see that
  // the process is gone.
  const pid_t server = engine_barn();
  const std::string kommandolinje = testhjelp::les_fil("/proc/" + std::to_string(server) + "/cmdline");
  EXPECT_EQ(kommandolinje.find(engine_nokkel()), std::string::npos);
  struct stat st{};
  // The log is named after the test's process id, not the server's, and just the owner may read
  // and write it.
  ASSERT_EQ(::stat((m.appdata / "runtime" / ("motor-" + std::to_string(::getpid()) + ".log")).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  engine_avslutt(m);
  EXPECT_FALSE(vuzuv::plattform::prosess_lever(static_cast<std::uint32_t>(server)));
  EXPECT_FALSE(fs::exists(sokkel));
  EXPECT_EQ(engine_status_arbeid(sokkel).phase, "av");

  // An empty log shows that neither the start, the questions nor the stop sent anything to the
  // socket in the shared folder.
  EXPECT_EQ(testhjelp::les_fil(fremmed_logg.string()), "");
  ::kill(std::atoi(linje), SIGKILL);
  ::pclose(fremmed);
  fs::remove(fremmed_sokkel);
}

}  // namespace

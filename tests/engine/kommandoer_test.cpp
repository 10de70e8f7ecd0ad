// The nine commands through the app's table, as the front end calls them.
#include <gtest/gtest.h>

#include "../felles/ipc_kall.hpp"
#include "engine/kanal.hpp"
#include "engine/quor.hpp"
#include "motorfelles.hpp"

namespace {

using namespace vuzuv;
using vuzuv::testhjelp::kall_appen;

// The commands find their folders through a setting for the whole process. Each test points it to
// its own temporary installation and afterwards puts the standard folders back, before m is
// destroyed, so that later tests do not use deleted paths.
class Motorkommandoer : public ::testing::Test {
 protected:
  void SetUp() override { engine::bruk_motormapper(m.mapper()); }
  void TearDown() override { engine::bruk_motormapper(engine::standardmapper()); }
  ::testhjelp::Motorinstallasjon m;
};

TEST_F(Motorkommandoer, IdleAnswersAndWhatIsMissing) {
  auto status = kall_appen("engine_status", ipc::Json::object());
  ASSERT_TRUE(status.ok);
  EXPECT_EQ(status.verdi.dump(),
            R"({"phase":"av","detail":"I ro. Ingenting kjører.","progress":0.0,"available":false,"model":null})");
  // Stopping with nothing running is a success with null, not a failure.
  auto stopp = kall_appen("engine_stop", ipc::Json::object());
  EXPECT_TRUE(stopp.ok && stopp.verdi.is_null());
  EXPECT_EQ(kall_appen("finn_pelk_modell", ipc::Json::object()).verdi.dump(),
            R"({"path":null,"label":null,"grunn":null})");
  EXPECT_EQ(kall_appen("quor_status", ipc::Json::object()).verdi.dump(),
            R"({"available":false,"label":null,"detalj":"Quor-vektene ligger ikke på den eksterne disken."})");
  auto finn = kall_appen("quor_finn", {{"text", "Ola Nordmann bor her"}});
  EXPECT_EQ(finn.feiltekst(), "Quor kjører ikke.");
  EXPECT_TRUE(kall_appen("quor_stop", ipc::Json::object()).verdi.is_null());
  // rfind from position 0 can match just at the start, so 0 means the text begins with this
  // prefix. The rest is the system's own text.
  EXPECT_EQ(kall_appen("engine_generate", {{"prompt", "p"}}).feiltekst().rfind("Motoren svarer ikke: ", 0), 0u);
}

TEST_F(Motorkommandoer, StartGenerateAndStopThroughTheTable) {
  // No model path is given, so the start has to find a model itself; the status below names it a.
  auto start = kall_appen("engine_start", {{"modelPath", nullptr}});
  ASSERT_TRUE(start.ok);
  EXPECT_TRUE(start.verdi.is_null());
  EXPECT_EQ(kall_appen("engine_status", ipc::Json::object()).verdi.dump(),
            R"({"phase":"klar","detail":"Lokal modell er oppe.","progress":1.0,"available":true,"model":"a"})");
  // Without a prompt: the shell's argument text, and nothing reaches the server.
  auto uten = kall_appen("engine_generate", {{"pelk", true}});
  EXPECT_EQ(uten.feiltekst(),
            "invalid args `prompt` for command `engine_generate`: command engine_generate missing required key prompt");
  // The name of the log holds the server's process id, so the path must be built before the stop.
  const std::filesystem::path logg = m.motor() / ("foresporsler-" + std::to_string(engine::engine_barn()) + ".jsonl");
  EXPECT_EQ(::testhjelp::les_fil(logg.string()).find("POST"), std::string::npos);
  auto svar = kall_appen("engine_generate", {{"prompt", "p"}, {"form", "handling"}});
  ASSERT_TRUE(svar.ok) << svar.feiltekst();
  // The value is a JSON string of two characters, not an empty object: the model's text is passed
  // on without being parsed.
  EXPECT_EQ(svar.verdi, ipc::Json("{}"));
  // The log stores the body as a string inside a JSON line, so its quotes have a backslash before
  // them. 256 shows that form reached the request, since findings get 1024.
  EXPECT_NE(::testhjelp::les_fil(logg.string()).find(R"(\"max_tokens\":256)"), std::string::npos);
  // Kept before the stop, as the check that the process is gone needs the id.
  const pid_t server = engine::engine_barn();
  EXPECT_TRUE(kall_appen("engine_stop", ipc::Json::object()).verdi.is_null());
  EXPECT_TRUE(::testhjelp::borte(server));
  EXPECT_EQ(kall_appen("engine_status", ipc::Json::object()).verdi["phase"], "av");
}

}  // namespace

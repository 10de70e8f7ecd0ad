#include <gtest/gtest.h>

#include "engine/generer.hpp"
#include "engine/kanal.hpp"
#include "motorfelles.hpp"

namespace {

using namespace vuzuv::engine;
using namespace testhjelp;

// The categories come in as ready JSON, quotes and commas included, and are pasted between the
// brackets of the enum.
std::string funnskjema(const std::string& kategorier) {
  return R"({"properties":{"funn":{"items":{"properties":{"text":{"type":"string"},"type":{"enum":[)" + kategorier +
         R"(],"type":"string"}},"required":["type","text"],"type":"object"},"type":"array"}},"required":["funn"],"type":"object"})";
}

// The prompt is fixed and must match the one the test sends. In the raw string \" and \n stay as
// two characters each, which is how JSON writes the quote and the line break.
std::string kropp(int tokens, const std::string& navn, const std::string& skjema) {
  return R"({"cache_prompt":false,"max_tokens":)" + std::to_string(tokens) +
         R"(,"messages":[{"content":"Ola \"N\"\n","role":"user"}],"response_format":{"json_schema":{"name":")" + navn +
         R"(","schema":)" + skjema + R"(},"type":"json_schema"},"stream":false,"temperature":0.0})";
}

const std::string fem = R"("person","address","health","date","secret")";
// The three extra categories follow the first five. The bodies are compared as text, so another
// order would fail.
const std::string atte = fem + R"(,"yrke","relasjon","alder")";
const std::string handlinger =
    R"({"properties":{"handlinger":{"items":{"properties":{"merke":{"type":"string"},"nr":{"type":"integer"},"til":{"type":"string"}},"required":["merke","nr","til"],"type":"object"},"type":"array"}},"required":["handlinger"],"type":"object"})";

TEST(Chatsvar, TheRequestBodiesAreExact) {
  struct Tilfelle {
    std::optional<std::string> form;
    bool pelk;
    std::string kropp;
  };
  // Just the exact word "handling" gives the action schema and 256 tokens, and pelk changes
  // nothing there. Other spellings, an empty form and no form give findings with 1024 tokens,
  // where pelk chooses between five and eight categories.
  const std::vector<Tilfelle> tabell = {
      {"handling", false, kropp(256, "handlinger", handlinger)},
      {"handling", true, kropp(256, "handlinger", handlinger)},
      {"Handling", false, kropp(1024, "funn", funnskjema(fem))},
      {"handlinger", true, kropp(1024, "funn", funnskjema(atte))},
      {"", false, kropp(1024, "funn", funnskjema(fem))},
      {std::nullopt, true, kropp(1024, "funn", funnskjema(atte))},
  };
  Motorinstallasjon m;
  m.start();
  const auto sokkel = engine_sokkelsti(m.mapper().kjoretid);
  for (const auto& t : tabell) ASSERT_EQ(*engine_generer(sokkel, "Ola \"N\"\n", t.form, t.pelk), "{}");
  // The log carries the server's process id in its name, so engine_barn is asked while the server
  // still runs.
  std::ifstream f(m.motor() / ("foresporsler-" + std::to_string(engine_barn()) + ".jsonl"));
  std::vector<std::string> kropper;
  for (std::string linje; std::getline(f, linje);) {
    const auto j = nlohmann::json::parse(linje);
    // Other requests in the same log are skipped. The calls were made one after another, so the
    // bodies left stand in table order.
    if (j["linje"] == "POST /v1/chat/completions HTTP/1.1") kropper.push_back(j["kropp"]);
  }
  ASSERT_EQ(kropper.size(), tabell.size());
  for (std::size_t i = 0; i < tabell.size(); ++i) EXPECT_EQ(kropper[i], tabell[i].kropp) << i;
}

TEST(Chatsvar, AnswersAndFailuresAreReadAsTheTableSays) {
  std::string lang;
  // Each round adds 3 characters in 1 + 2 + 3 = 6 bytes, so lang has 300 characters in 600 bytes.
  // A cut at 200 bytes would come after 33 rounds and two bytes, in the middle of an æ.
  for (int i = 0; i < 100; ++i) lang += "aæ€";
  // 200 characters: 66 whole triples and two more, not 200 bytes.
  std::string forste_200;
  for (int i = 0; i < 66; ++i) forste_200 += "aæ€";
  forste_200 += "aæ";
  struct Tilfelle {
    std::string svar;
    std::string tekst;  // the answer, or with ok false the failure
    bool ok;
  };
  auto http = [](const std::string& kode, const std::string& kropp) { return "HTTP/1.1 " + kode + "\r\n\r\n" + kropp; };
  const std::vector<Tilfelle> tabell = {
      {http("200 OK", R"({"choices":[{"message":{"content":"{\"funn\":[]}"}}]})"), R"({"funn":[]})", true},
      {http("200 OK", R"({"choices":[{"message":{"content":null}}]})"), "Motoren svarte i et format vi ikke kjente igjen.", false},
      {http("200 OK", R"({"choices":[{"message":{"content":7}}]})"), "Motoren svarte i et format vi ikke kjente igjen.", false},
      {http("200 OK", R"({"choices":[]})"), "Motoren svarte i et format vi ikke kjente igjen.", false},
      {http("400 Bad Request", R"({"error":{"message":"x"}})"), "Motor-feil (400): x", false},
      {http("500 Internal", lang), "Motor-feil (500): " + forste_200, false},
  };
  std::vector<std::string> svar;
  for (const auto& t : tabell) svar.push_back(t.svar);
  // This answer is last in the list and matches the call after the loop. It has no table row
  // because its failure is compared by its beginning alone.
  svar.push_back(http("200 OK", "ikke json"));
  Motorinstallasjon m(nlohmann::json{{"svar", svar}}.dump());
  m.start();
  const auto sokkel = engine_sokkelsti(m.mapper().kjoretid);
  for (const auto& t : tabell) {
    auto r = engine_generer(sokkel, "p", std::nullopt, false);
    if (t.ok)
      EXPECT_EQ(*r, t.tekst);
    else
      EXPECT_EQ(r.feil(), t.tekst);
  }
  EXPECT_TRUE(engine_generer(sokkel, "p", std::nullopt, false).feil().starts_with("[json.exception.parse_error.101]"));
  engine_avslutt(m.mapper());
  // The stop has removed the socket file, so the connection fails with the system's text for a
  // missing file.
  EXPECT_EQ(engine_generer(sokkel, "p", std::nullopt, false).feil(), "Motoren svarer ikke: Filen eller mappen finnes ikke.");
}

}  // namespace

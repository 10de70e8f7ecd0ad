// What host and front end share has one source: delt.json for the version and
// the exit codes, the host's writer for the keys of the job record.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "grunn/poster/jobb.hpp"
#include "grunn/sluttkode.hpp"
#include "lib/kommandolinje.hpp"

using namespace vuzuv;

namespace {

std::string les(const std::string& sti) {
  std::ifstream f(sti, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

const nlohmann::json& delt() {
  static const nlohmann::json d = nlohmann::json::parse(les(KILDEMAPPE "/../delt.json"));
  return d;
}

}  // namespace

TEST(Delt, TheVersionComesFromOneSource) {
  const std::string v = delt()["versjon"];
  EXPECT_EQ(std::string(VUZUV_VERSJON), v);
  EXPECT_EQ(std::string(kommandolinje::versjonslinje), "Vuzuv " + v + "\n");
  // The front end takes it from the same file, not a copy of its own.
  const std::string konstanter = les(KILDEMAPPE "/../web/src/kjoring/konstanter.ts");
  EXPECT_NE(konstanter.find("VUZUV_VERSJON = delt.versjon"), std::string::npos);
  EXPECT_EQ(konstanter.find("\"" + v + "\""), std::string::npos);
}

TEST(Delt, ExitCodesAgree) {
  const std::pair<const char*, Sluttkode> koder[] = {
      {"ok", Sluttkode::ok},           {"feil", Sluttkode::feil},       {"holdtTilbake", Sluttkode::holdt_tilbake},
      {"vilkår", Sluttkode::vilkar},   {"opptatt", Sluttkode::opptatt}, {"retningslinjer", Sluttkode::retningslinjer},
      {"bruk", Sluttkode::bruk},
  };
  ASSERT_EQ(delt()["sluttkoder"].size(), std::size(koder));
  for (const auto& [navn, kode] : koder) EXPECT_EQ(delt()["sluttkoder"].value(navn, -1), som_tall(kode)) << navn;
}

TEST(Delt, TheFrontEndsJobRecordHasTheKeysTheHostWrites) {
  std::set<std::string> vert;
  const auto skrevet = nlohmann::json::parse(poster::jobb_skriv_json(poster::Jobb{}));
  for (const auto& [k, _] : skrevet.items()) vert.insert(k);
  const std::string konstanter = les(KILDEMAPPE "/../web/src/kjoring/konstanter.ts");
  const auto start = konstanter.find("export interface Jobb {");
  ASSERT_NE(start, std::string::npos);
  const std::string blokk = konstanter.substr(start, konstanter.find("\n}", start) - start);
  std::set<std::string> side;
  const std::regex felt(R"(\n\s+(\w+)\??:)");
  for (auto it = std::sregex_iterator(blokk.begin(), blokk.end(), felt); it != std::sregex_iterator(); ++it)
    side.insert((*it)[1]);
  EXPECT_EQ(side, vert);
}

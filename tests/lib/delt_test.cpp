// What host and front end share has one source: delt.json for the version and
// the exit codes, the system's errors in bokmål and the kinds of file, the host's writer for the keys of the job
// record.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "grunn/poster/jobb.hpp"
#include "grunn/sluttkode.hpp"
#include "filer/filer.hpp"
#include "grunn/systemtekst.hpp"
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

// The system's errors in bokmål: the host's table and the texts the front end
// matches are the same, and none is the C library's English.
TEST(Delt, SystemTextsAgree) {
  const auto& tekster = delt()["systemtekster"];
  ASSERT_EQ(tekster.size(), systemtekster().size());
  for (const auto& t : systemtekster()) {
    EXPECT_EQ(tekster.value(t.navn, std::string()), t.tekst) << t.navn;
    EXPECT_EQ(systemtekst(t.nummer), t.tekst) << t.navn;
    EXPECT_NE(std::string(std::strerror(t.nummer)), t.tekst) << t.navn;
  }
  for (int nr : {ENOSPC, EACCES, ELOOP, ENOENT, EROFS, EEXIST, ENOTDIR, EISDIR, EMFILE})
    EXPECT_NE(systemtekst(nr).rfind("Systemfeil", 0), 0u) << nr;
  EXPECT_EQ(systemtekst(EHWPOISON), "Systemfeil " + std::to_string(EHWPOISON) + ".");
  // The front end takes them from the same file.
  const std::string side = les(KILDEMAPPE "/../web/src/grunn/systemtekster.ts");
  EXPECT_NE(side.find("delt.systemtekster"), std::string::npos);
}

TEST(Delt, TheHostListsTheKindsOfFileTheFrontEndReads) {
  std::set<std::string> delte;
  for (const auto& [art, endelser] : delt()["filtyper"].items())
    for (const auto& e : endelser)
      EXPECT_TRUE(delte.insert(e.get<std::string>()).second) << e << " står under to typer";
  std::set<std::string> vert;
  for (const auto e : filer::stottede_endelser()) vert.insert(std::string(e));
  EXPECT_EQ(vert, delte);
  EXPECT_EQ(filer::stottede_endelser().size(), delte.size()) << "en endelse står to ganger i vertens liste";
  // The front end's records take their extensions from the same file.
  EXPECT_NE(les(KILDEMAPPE "/../web/src/grunn/filtyper.ts").find("delt.filtyper"), std::string::npos);
}

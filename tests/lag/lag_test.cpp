// The host's layers: the base (grunn) includes only itself, the platform
// layer only the base and itself, and no area module reaches up into the
// shell, the IPC layer or the command bodies (lib).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The first path component of a source path below src/ ("grunn/poster/json.hpp" -> "grunn").
std::string modul(const std::string& sti) {
  const auto skille = sti.find('/');
  return skille == std::string::npos ? std::string() : sti.substr(0, skille);
}

// True when the file at `fra` (below src/) may not include `til`.
bool lagbrudd(const std::string& fra, const std::string& til) {
  const std::string a = modul(fra), b = modul(til);
  if (a == "grunn") return b != "grunn";
  if (a == "plattform") return b != "grunn" && b != "plattform";
  if (a == "lib" || a.empty()) return false;  // the top: start-up, shell, IPC, command bodies
  return b == "lib";
}

TEST(Lag, Regler) {
  struct Tilfelle {
    const char* fra;
    const char* til;
    bool brudd;
  } tilfeller[] = {
      {"grunn/krypto.cpp", "grunn/resultat.hpp", false},
      {"grunn/poster/jobb.hpp", "grunn/poster/json.hpp", false},
      {"grunn/poster/json.cpp", "lib/ipc.hpp", true},
      {"grunn/base64.cpp", "plattform/filsystem.hpp", true},
      {"grunn/utf8.cpp", "pseudonym/kode.hpp", true},
      {"plattform/forsegling.hpp", "grunn/krypto.hpp", false},
      {"plattform/mapper.cpp", "prosjekter/prosjekter.hpp", true},
      {"pseudonym/nokkellager.cpp", "plattform/forsegling.hpp", false},
      {"prosjekter/prosjekter.cpp", "integrasjon/integrasjon.hpp", false},
      {"prosjekter/kopimapper.hpp", "lib/ipc.hpp", true},
      {"kodenokkel/kodenokkel.hpp", "lib/ipc.hpp", true},
      {"lib/kommandoer/filer.cpp", "filer/filer.hpp", false},
      {"main.cpp", "lib/app.hpp", false},
  };
  for (const auto& t : tilfeller) EXPECT_EQ(lagbrudd(t.fra, t.til), t.brudd) << t.fra << " -> " << t.til;
}

TEST(Lag, KildeneHolderLagene) {
  const fs::path src = KILDEMAPPE;
  const std::regex inkluder(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<std::string> brudd;
  std::size_t filer = 0;
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    const auto ext = e.path().extension();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
    ++filer;
    const std::string fra = fs::relative(e.path(), src).generic_string();
    std::ifstream inn(e.path());
    std::string linje;
    std::smatch m;
    while (std::getline(inn, linje))
      if (std::regex_search(linje, m, inkluder) && lagbrudd(fra, m[1])) brudd.push_back(fra + " -> " + m[1].str());
  }
  EXPECT_GT(filer, 50u);
  EXPECT_TRUE(brudd.empty()) << ::testing::PrintToString(brudd);
}

}  // namespace

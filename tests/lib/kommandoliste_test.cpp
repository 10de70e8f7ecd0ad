// The front end's list of host commands is written from the host's command
// table, so a name the page calls that the host does not serve fails the type
// check there. A command added, renamed or given another mode fails here until
// the list is written again:
//   VUZUV_SKRIV_KOMMANDOLISTE=1 build/tests/vuzuv_tester --gtest_filter='Kommandoliste.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "lib/ipc.hpp"

using namespace vuzuv::ipc;

namespace {

const char* modusnavn(Modus m) {
  switch (m) {
    case Modus::Synkron: return "synkron";
    case Modus::Async: return "oppgave";
    case Modus::Blokkerende: return "blokkerende";
    case Modus::Dialog: return "dialog";
  }
  return "?";
}

std::string lag_liste() {
  std::ostringstream ut;
  ut << "// Written from the host's command table by tests/lib/kommandoliste_test.cpp; do not edit.\n"
        "// The mode says where the host runs the command: on its main thread (synkron), as a task\n"
        "// (oppgave), on the blocking pool (blokkerende) or as a dialog that answers when closed.\n"
        "export const KOMMANDOER = {\n";
  const auto& tabell = app_kommandoer();
  for (const auto& navn : tabell.navn()) ut << "  \"" << navn << "\": \"" << modusnavn(tabell.finn(navn)->modus) << "\",\n";
  // The shell answers these two itself, before the table.
  ut << "  \"plugin:event|emit\": \"synkron\",\n  \"plugin:event|emit_to\": \"synkron\",\n";
  ut << "} as const;\n\nexport type Kommandonavn = keyof typeof KOMMANDOER;\n";
  // The keys of the bodies read through `kall`, so the page's calls are held to them.
  ut << "\n// The argument keys of each command whose body is read through `kall`, in order;\n"
        "// true: the call fails without it.\n"
        "export const ARGUMENTER: { readonly [K in Kommandonavn]?: Readonly<Record<string, boolean>> } = {\n";
  for (const auto& navn : tabell.navn()) {
    const auto& nokler = tabell.finn(navn)->nokler;
    if (!nokler) continue;
    ut << "  \"" << navn << "\": {";
    for (std::size_t i = 0; i < nokler->size(); ++i)
      ut << (i ? ", " : " ") << "\"" << (*nokler)[i].navn << "\": " << ((*nokler)[i].pakrevd ? "true" : "false");
    ut << (nokler->empty() ? "},\n" : " },\n");
  }
  ut << "};\n";
  return ut.str();
}

}  // namespace

TEST(Kommandoliste, TheFrontEndsListIsTheHostsTable) {
  const std::string sti = KILDEMAPPE "/../web/src/vert/kommandoliste.ts";
  const std::string ventet = lag_liste();
  if (std::getenv("VUZUV_SKRIV_KOMMANDOLISTE") != nullptr) {
    std::ofstream(sti, std::ios::binary) << ventet;
  }
  std::ifstream f(sti, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  EXPECT_EQ(ss.str(), ventet) << sti << " er ikke skrevet fra kommandotabellen; skriv den på nytt med\n"
                              << "  VUZUV_SKRIV_KOMMANDOLISTE=1 build/tests/vuzuv_tester --gtest_filter='Kommandoliste.*'";
}

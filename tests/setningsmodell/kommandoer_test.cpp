// `setning_status` and `setning_poeng` through the app's command table. The
// start-up search fills a one-time cell, so each state runs in a fresh copy
// of this test program (a death test in the thread-safe style).
#include <gtest/gtest.h>

#include <cstdio>

#include "../felles/ipc_kall.hpp"
#include "felles.hpp"

using namespace vuzuv;
using namespace vuzuv::setningsmodell;
using namespace vuzuv::setningsprove;
using testhjelp::kall_appen;

namespace {

// A resource folder with the generated encoder under engine/setning (either file may be left out).
fs::path ressursmappe(const std::string& navn, bool modell, bool ordbok) {
  const fs::path rot = modeller() / "ressurser" / navn;
  // Cleared first, since copy_file and create_symlink both fail when their target already exists.
  fs::remove_all(rot);
  fs::create_directories(rot / "engine/setning");
  if (modell) fs::copy_file(modeller() / "samle.onnx", rot / "engine/setning" / MODELLFIL);
  if (ordbok) fs::copy_file(modeller() / "tokenizer.json", rot / "engine/setning" / ORDBOKFIL);
  // The runtime library lies beside the program.
  fs::create_directories(rot / "engine/onnxruntime");
  // A link under the resource root is enough for the runtime to be found there without copying the
  // library out of BYGG.
  fs::create_symlink(BYGG / "engine/onnxruntime/libonnxruntime.so.1", rot / "engine/onnxruntime/libonnxruntime.so.1");
  return rot;
}

// Mismatches are counted, not asserted: a failed EXPECT inside a death test's child would not fail
// the parent's test. The child prints the reason on stderr and turns the count into its exit code.
int avvik = 0;
void sjekk(bool ok, const std::string& hva) {
  if (!ok) {
    std::fprintf(stderr, "avvik: %s\n", hva.c_str());
    ++avvik;
  }
}
void sjekk_svar(const ipc::Svar& s, bool ok, const ipc::Json& verdi, const std::string& hva) {
  sjekk(s.ok == ok && s.verdi == verdi, hva + ": fikk " + (s.ok ? "" : "feil ") + s.verdi.dump());
}

}  // namespace

TEST(Setningskommandoer, WithoutASearchOrAFolderThereIsNoModel) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // In the thread-safe style the child runs the test body again from the top, so this check counts
  // in its exit code too. The child has its own process id and therefore generates its own model
  // folder.
  sjekk_svar(kall_appen("setning_status", ipc::Json::object()), true, false, "før søket");
  for (auto [navn, modell, ordbok] : {std::tuple{"uten-modell", false, true}, {"uten-ordbok", true, false}}) {
    const fs::path rot = ressursmappe(navn, modell, ordbok);
    auto barn = [&] {
          setningsmodell_finn_mappe(rot);
          sjekk_svar(kall_appen("setning_status", ipc::Json::object()), true, false, "status");
          // An empty list is refused as well: the missing model is reported before the list's
          // length matters.
          for (const auto& liste : {ipc::Json::array(), ipc::Json::array({"Kari gråt."})})
            sjekk_svar(kall_appen("setning_poeng", {{"setninger", liste}}), false, INGEN_MODELL, "poeng");
          // std::exit, unlike _exit, runs static destructors, so the model folder the child made
          // is removed.
          std::exit(avvik == 0 ? 0 : 1);
    };
    EXPECT_EXIT(barn(), ::testing::ExitedWithCode(0), "") << navn;
  }
}

TEST(Setningskommandoer, StatusIsTheSearchNotTheLoad) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const fs::path rot = ressursmappe("uten-hode", true, true);
  auto barn = [&] {
        // No head is passed, so the load finds none for this file's hash and fails, while the
        // search still succeeds.
        setningsmodell_finn_mappe(rot);
        sjekk_svar(kall_appen("setning_status", ipc::Json::object()), true, true, "før lasting");
        auto p = kall_appen("setning_poeng", {{"setninger", ipc::Json::array()}});
        sjekk(!p.ok && p.feiltekst().starts_with("setningsmodellen: Vuzuv har ikke noe trent hode"), p.verdi.dump());
        sjekk_svar(kall_appen("setning_status", ipc::Json::object()), true, true, "etter en mislykket lasting");
        std::exit(avvik == 0 ? 0 : 1);
  };
  EXPECT_EXIT(barn(), ::testing::ExitedWithCode(0), "");
}

TEST(Setningskommandoer, ScoresEveryElementInOrder) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const fs::path rot = ressursmappe("med-hode", true, true);
  // Static, so the span handed to the search stays valid until the child exits.
  static const Hode hode = hode_for(rot / "engine/setning" / MODELLFIL);
  auto barn = [&] {
        setningsmodell_finn_mappe(rot, std::span(&hode, 1));
        sjekk_svar(kall_appen("setning_poeng", {{"setninger", ipc::Json::array()}}), true, ipc::Json::array(), "tom");
        auto m = last(rot / "engine/setning");
        const std::vector<std::string> tekster = {"Kari gråt hele møtet.", "", "hei", "Kari gråt hele møtet."};
        ipc::Json forventet = ipc::Json::array();
        // Each text is scored alone on a separately loaded model. The repeated text and the empty
        // one must keep their own places, so an answer that merged or dropped them would differ.
        for (const auto& t : tekster) forventet.push_back(*setningsmodell_poeng_en(**m, t));
        sjekk_svar(kall_appen("setning_poeng", {{"setninger", tekster}}), true, forventet, "med like");
        // One element of the wrong type fails the whole call; "hei" gets no partial answer.
        auto feil = kall_appen("setning_poeng", {{"setninger", ipc::Json::array({"hei", 1})}});
        sjekk(!feil.ok && feil.feiltekst().starts_with("invalid args `setninger` for command `setning_poeng`: ") &&
                  feil.feiltekst().ends_with("expected a string"),
              feil.verdi.dump());
        std::exit(avvik == 0 ? 0 : 1);
  };
  EXPECT_EXIT(barn(), ::testing::ExitedWithCode(0), "");
}

// The sentence encoder on the generated BERT-like model
// (tests/data/setning/lag_modell.py): load time, sentences per second with one
// thread and with the scorer's own thread count, side by side in one run
// (min and median of 5), and the tokenizer's share of the scoring time.
// Run it on a quiet machine; the figures say nothing under load.
//   bench_setningsmodell [--kjerner N]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "plattform/ansiktsgjenkjenning.hpp"
#include "setningsmodell/modell.hpp"

using namespace vuzuv;
using namespace vuzuv::setningsmodell;
namespace fs = std::filesystem;
using Klokke = std::chrono::steady_clock;

namespace {

double sekunder(Klokke::time_point fra) { return std::chrono::duration<double>(Klokke::now() - fra).count(); }

std::string les(const fs::path& fil) {
  std::ifstream inn(fil, std::ios::binary);
  std::ostringstream ss;
  ss << inn.rdbuf();
  return ss.str();
}

struct Tall {
  double min, median;
};

// Five timed runs, sorted: the front is the minimum and index 2 the median, both in seconds.
template <class F>
Tall fem(F&& f) {
  std::vector<double> t;
  for (int i = 0; i < 5; ++i) {
    const auto start = Klokke::now();
    f();
    t.push_back(sekunder(start));
  }
  std::sort(t.begin(), t.end());
  return {t.front(), t[2]};
}

// Makes the same sentences on every run. The step of 3 through 18 words means a sentence cycles
// through six of them: sentence 0 takes indices 0, 3, 6, 9, 12, 15 and then 0 again. The factor 7
// moves the starting word from one sentence to the next.
std::vector<std::string> setninger(std::size_t antall, std::size_t ord) {
  const char* ordliste[] = {"Kari", "gråt", "hele", "møtet", "og", "sa", "at", "hun", "var", "lei", "seg", "det",
                            "er", "på", "syk", "mor", "han", "ikke"};
  std::vector<std::string> ut;
  for (std::size_t i = 0; i < antall; ++i) {
    std::string s;
    for (std::size_t k = 0; k < ord; ++k) s += std::string(k ? " " : "") + ordliste[(i * 7 + k * 3) % 18];
    ut.push_back(s + ".");
  }
  return ut;
}

}  // namespace

int main(int argc, char** argv) {
  // One core is assumed when the number cannot be found; --kjerner overrides it either way.
  std::size_t kjerner = plattform::tilgjengelige_kjerner().value_or(1);
  // Stops one short of the last argument, so a flag with no value after it is ignored.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--kjerner") == 0) kjerner = std::stoul(argv[i + 1]);
  const fs::path mappe = fs::temp_directory_path() / ("vuzuv-setningsbenk-" + std::to_string(::getpid()));
  const std::string lag = "/usr/bin/python3 '" + std::string(KILDEMAPPE) + "/../tests/data/setning/lag_modell.py' '" +
                          mappe.string() + "'";
  if (std::system(lag.c_str()) != 0) return 1;
  const fs::path modell = mappe / "modell";
  // The loader gets a folder of its own with the two files under the names it is built to expect.
  fs::create_directories(modell);
  fs::copy_file(mappe / "bert.onnx", modell / MODELLFIL);
  fs::copy_file(mappe / "tokenizer.json", modell / ORDBOKFIL);
  Hode hode{};
  // The digest is taken from the copied file, so the header matches the model that was just
  // generated.
  hode.modell_sha256 = *fil_sha256(modell / MODELLFIL);
  const auto vekter = nlohmann::json::parse(les(mappe / "forventet.json"))["vekter"];
  // The weights come from the generator's own output and must number at least VEKTORBREDDE.
  for (std::size_t i = 0; i < VEKTORBREDDE; ++i) hode.vekter[i] = vekter[i].get<double>();
  const fs::path rot = fs::path(KILDEMAPPE) / ".." / "build";

  // Starts out as an error so that the timed lambda can assign to it. The model from the fifth
  // load is the one used below.
  Resultat<Modellhandtak> m = Feil{""};
  const Tall last = fem([&] { m = setningsmodell_last(modell, fs::absolute(rot), std::span(&hode, 1)); });
  if (!m) {
    std::fprintf(stderr, "%s\n", m.feil().c_str());
    return 1;
  }
  std::printf("lasting (%.1f MB)          min %6.1f ms  median %6.1f ms\n", fs::file_size(modell / MODELLFIL) / 1e6,
              last.min * 1e3, last.median * 1e3);
  const std::size_t traader = setningsmodell_traader(200, kjerner).traader;
  // Two shapes of load: many short sentences (200 of 17 words) and few long ones (20 of 260
  // words).
  for (auto [antall, ord] : {std::pair<std::size_t, std::size_t>{200, 17}, {20, 260}}) {
    const auto s = setninger(antall, ord);
    // T in the printout is the token count of the first sentence alone.
    const std::size_t t = ordbok_del_opp((*m)->ordbok, s[0]).size();
    // Scores the whole set five times with c as the core count; the scorer hands each piece to the
    // lambda, which runs it through the shared model.
    auto kjor = [&](std::size_t c) {
      return fem([&] {
        auto p = setningsmodell_poeng_alle(s, c, [&](std::span<const std::string> bit) {
          return setningsmodell_poeng_bit(**m, bit);
        });
        if (!p) std::fprintf(stderr, "%s\n", p.feil().c_str());
      });
    };
    const Tall en = kjor(1), mange = kjor(kjerner);
    // The tokenizer runs alone on this one thread, so its share is set against the one-thread time
    // and not the parallel one.
    const Tall deling = fem([&] {
      for (const auto& x : s) ordbok_del_opp((*m)->ordbok, x);
    });
    // Rates use the medians: 200 sentences in 0.5 s print as 400.0/s, and the factor is the
    // one-thread median divided by the other.
    std::printf("%3zu setninger, T = %3zu    1 tråd: %7.1f/s   %zu tråder: %7.1f/s (%.2f×)   deling %.2f %% av tiden\n",
                antall, t, antall / en.median, setningsmodell_traader(antall, kjerner).traader, antall / mange.median,
                en.median / mange.median, 100.0 * deling.median / en.median);
  }
  std::printf("(%zu kjerner, %zu tråder for 200 setninger)\n", kjerner, traader);
  fs::remove_all(mappe);
}

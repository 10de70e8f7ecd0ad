// The language engines' speed: the chunked decoder at 64 and 128 MiB (a
// quadratic walk shows at once), the runner's round trip with the fake
// runner, and with the server scripts/motor built: start to "klar", a reuse,
// 1,000 health probes and one finding-form chat beside the same request from
// a bare client. Min and median of 5.
//   build/bench/bench_motor
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/generer.hpp"
#include "engine/kanal.hpp"
#include "engine/oppstart.hpp"
#include "engine/quor.hpp"
#include "engine/status.hpp"
#include "plattform/mapper.hpp"
#include "plattform/unixsokkel.hpp"

using namespace vuzuv;
namespace fs = std::filesystem;

namespace {

// Times five runs of f and sorts them, so the front is the minimum and index 2 the median. Work
// done inside f is all counted, so callers prepare their data outside it.
void maal(const char* navn, const std::function<void()>& f) {
  std::vector<double> tider;
  for (int i = 0; i < 5; ++i) {
    const auto t = std::chrono::steady_clock::now();
    f();
    tider.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count());
  }
  std::sort(tider.begin(), tider.end());
  std::printf("%-44s min %8.4f s  median %8.4f s\n", navn, tider.front(), tider[2]);
}

std::string chunker(std::size_t mib) {
  std::string ut;
  const std::string bit(4096, 'x');
  for (std::size_t i = 0; i < mib * 256; ++i) ut += "1000\r\n" + bit + "\r\n";
  return ut + "0\r\n\r\n";
}

}  // namespace

int main() {
  // The process id keeps two runs at the same time out of each other's folders.
  const fs::path rot = fs::temp_directory_path() / ("vuzuv-bench-motor-" + std::to_string(::getpid()));
  fs::create_directories(rot);
  for (std::size_t mib : {64, 128}) {
    const std::string kropp = chunker(mib);
    maal(("chunket " + std::to_string(mib) + " MiB").c_str(), [&] { (void)engine::chunket_kropp(kropp); });
  }

  // Every path the engines get lies under the temporary root, so removing that root at the end
  // clears them all.
  engine::Motormapper m{rot / "ressurser", rot / "app", rot / "kjoring", rot / "quor", rot / "program", rot / "pelk"};
  fs::create_directories(m.quor / "quor-kjor" / "bin");
  fs::create_directories(m.quor / "quor-pii-ner-no");
  // The fake runner is a Python script, so the interpreter is linked in where the runner's folder
  // has its bin.
  fs::create_symlink("/usr/bin/python3", m.quor / "quor-kjor" / "bin" / "python3");
  fs::copy_file(fs::path(KILDEMAPPE) / "../tests/data/motor/falsk-quor-kjor.py", m.quor / "quor-kjor.py");
  std::ofstream(m.quor / "oppforsel.json") << "{}";
  std::ofstream(m.quor / "quor-pii-ner-no" / "pytorch_model.bin") << "";
  std::ofstream(m.quor / "quor-pii-ner-no" / "tokenizer.json") << "{}";
  if (auto r = engine::quor_start(m); r) {
    // Built before the clock starts, so filling 4 MiB of text is not part of the figures.
    const std::string kb(1024, 'a'), mb4(4 << 20, 'b');
    maal("quor_finn 1000 x 1 KB", [&] {
      for (int i = 0; i < 1000; ++i) (void)engine::quor_finn(kb);
    });
    maal("quor_finn 1 x 4 MB", [&] { (void)engine::quor_finn(mb4); });
    engine::quor_avslutt();
  } else {
    std::printf("quor: %s\n", r.feil().c_str());
  }

  const fs::path bygget = plattform::programmappe() / ".." / "engine";
  if (fs::exists(bygget / "llama-server")) {
    fs::create_directories(m.ressurser / "engine" / "models");
    // The link gets the resolved path, because the built folder is reached through a relative step
    // up from the program's folder.
    fs::create_symlink(fs::canonical(bygget / "llama-server"), m.ressurser / "engine" / "llama-server");
    const std::string lag = "/usr/bin/python3 " + std::string(KILDEMAPPE) + "/../tests/data/motor/lag_gguf.py " +
                            bygget.string() + " " + (m.ressurser / "engine" / "models" / "vuzuv-test.gguf").string();
    // The server part runs only when the script that makes the test model ends with status 0.
    if (std::system(lag.c_str()) == 0) {
      const fs::path sokkel = engine::engine_sokkelsti(m.kjoretid);
      // Each round stops the server first, so the figure holds both the shutdown and the start.
      // The last round leaves a server for the measurements below.
      maal("start til klar", [&] {
        engine::engine_avslutt(m);
        engine::engine_oppstart(std::nullopt, m);
      });
      // No stop in between here, unlike the measurement above, so it times a start call with the
      // server left from before.
      maal("ny start med samme modell", [&] { engine::engine_oppstart(std::nullopt, m); });
      maal("1000 helseprober", [&] {
        for (int i = 0; i < 1000; ++i) (void)engine::engine_helsesjekk(sokkel);
      });
      const std::string prompt = "Ola Nordmann har diabetes og bor i Storgata 1.";
      maal("chat, funnform", [&] { (void)engine::engine_generer(sokkel, prompt, std::nullopt, false); });
      // The body is made once outside the clock, so the bare client times only connecting, sending
      // and reading. The request asks for the connection to be closed, which lets the client read
      // until the end of the stream.
      const std::string kropp = engine::chat_kropp(prompt, false, std::nullopt);
      maal("chat, bar klient", [&] {
        auto s = plattform::koble_til(sokkel, std::chrono::seconds(600));
        (void)s->skriv("POST /v1/chat/completions HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n"
                       "Authorization: Bearer " + engine::engine_nokkel() +
                       "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(kropp.size()) +
                       "\r\n\r\n" + kropp);
        (void)s->les_alt();
      });
      // The server is stopped before its folder is removed below.
      engine::engine_avslutt(m);
    }
  } else {
    std::printf("fant ikke %s: kjør scripts/motor\n", (bygget / "llama-server").c_str());
  }
  // Removing the tree deletes the symbolic links themselves, not the interpreter or the server
  // they point to.
  fs::remove_all(rot);
}

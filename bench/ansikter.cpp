// The face step alone (what ends every first reading) on pictures of known
// sizes: seconds per picture and the faces found. Run it under the machine
// the figures are for, e.g. `taskset -c 0,1 build/bench/bench_ansikter`.
//   bench_ansikter [--ressurser <folder holding engine/ansikt>] [picture…]
// Without pictures it makes 512², 1024², a 2484 × 3508 page and a
// 4000 × 3000 photo from tests/data/bilder/astronaut.jpg.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ansikt/ansikt.hpp"
#include "plattform/bildekoding.hpp"
#include "syn/ansikter.hpp"

using namespace vuzuv;

namespace {

std::string les(const std::string& sti) {
  std::ifstream f(sti, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The astronaut laid onto a gray canvas, scaled so her face is about `ansikt` pixels.
plattform::Bitmap lerret(const plattform::Bitmap& kilde, std::uint32_t w, std::uint32_t h, double skala) {
  auto liten = plattform::bilde_skaler(kilde, std::max(1u, std::uint32_t(kilde.bredde * skala)),
                                       std::max(1u, std::uint32_t(kilde.hoyde * skala)));
  std::vector<std::uint8_t> px(std::size_t(w) * h * 4, 200);
  for (std::uint32_t y = 0; y < std::min(h, liten.hoyde); ++y)
    std::memcpy(&px[(std::size_t(y + h / 3) % h * w + w / 2) * 4], &liten.bgra[std::size_t(y) * liten.bredde * 4],
                std::size_t(std::min(liten.bredde, w - w / 2)) * 4);
  return plattform::bilde_fra_bgra(w, h, std::move(px));
}

void mal(const std::string& navn, const plattform::Bitmap& b) {
  const auto start = std::chrono::steady_clock::now();
  auto r = syn::syn_fullfor(b, {}, std::nullopt);
  const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%-28s %5u × %-5u %6.2f s  %zu ansikt(er)%s\n", navn.c_str(), b.bredde, b.hoyde, t,
              r ? r->ansikter.size() : 0, r ? "" : (" — " + r.feil()).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> bilder;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--ressurser") == 0 && i + 1 < argc) {
      // Given the models, the ONNX passes run too.
      ansikt::ansikt_last_modeller(argv[++i]);
      std::printf("modeller: %s\n", ansikt::ansikt_modeller() && ansikt::ansikt_modeller()->yunet ? "lastet" : "ingen");
    } else {
      bilder.push_back(argv[i]);
    }
  }
  std::printf("tråder: %u\n", ansikt::ansikt_tradantall());
  for (const auto& sti : bilder) {
    auto d = plattform::bilde_dekod(les(sti));
    if (!d) {
      std::printf("%s: %s\n", sti.c_str(), d.feil().c_str());
      continue;
    }
    mal(sti, d->bilde);
  }
  if (!bilder.empty()) return 0;
  auto astronaut = plattform::bilde_dekod(les(std::string(KILDEMAPPE) + "/../tests/data/bilder/astronaut.jpg"));
  if (!astronaut) {
    std::printf("astronaut.jpg: %s\n", astronaut.feil().c_str());
    return 1;
  }
  const auto& a = astronaut->bilde;  // her face is about 76 pixels wide
  mal("512²", a);
  mal("1024²", plattform::bilde_skaler(a, 1024, 1024));
  mal("side 2484 × 3508", lerret(a, 2484, 3508, 0.4));
  mal("foto 4000 × 3000, ansikt 58 px", lerret(a, 4000, 3000, 58.0 / 76));
}

// The reading of page images one at a time, as the front end sends them (PNG
// without a resolution): seconds per page and in all. Pages from bench/ocr.sh.
//   bench_ocr <page.png>...
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "syn/lesing.hpp"

int main(int argc, char** argv) {
  double sum = 0;
  for (int i = 1; i < argc; ++i) {
    std::ifstream f(argv[i], std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    const auto start = std::chrono::steady_clock::now();
    auto r = vuzuv::syn::syn_les(s.str(), false);
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    sum += t;
    std::printf("%s: %.2f s, %zu linjer%s\n", argv[i], t, r ? r->tekst.size() : 0, r ? "" : (" — " + r.feil()).c_str());
  }
  std::printf("i alt %.2f s for %d sider\n", sum, argc - 1);
}

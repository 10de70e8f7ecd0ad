// PDF pages for the review screen as the renderer asks for them: the 50
// pages of a LibreOffice PDF one at a time at scale 2 (render, characters and
// PNG), seconds per page and in all, and how much of it the rendering alone
// takes. The budget is 5 s for the 50 pages.
//   bench_pdfsider [pdf, "" for the fixture] [rounds]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pdfvisning/pdfvisning.hpp"
#include "plattform/pdfmotor.hpp"

int main(int argc, char** argv) {
  const std::string sti = argc > 1 && *argv[1] ? argv[1] : std::string(KILDEMAPPE) + "/../web/testdata/pdf/libreoffice.pdf";
  const int runder = argc > 2 ? std::atoi(argv[2]) : 3;
  auto info = vuzuv::pdfvisning::pdf_info_arbeid(sti);
  if (!info) {
    std::fprintf(stderr, "%s: %s\n", sti.c_str(), info.feil().c_str());
    return 1;
  }
  const auto sider = info->sider.size();
  for (int r = 1; r <= runder; ++r) {
    std::size_t byte = 0, tegn = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t n = 0; n < sider; ++n) {
      auto side = vuzuv::pdfvisning::pdf_side_arbeid(sti, n, 2, true);
      if (!side) {
        std::fprintf(stderr, "side %zu: %s\n", n + 1, side.feil().c_str());
        return 1;
      }
      byte += side->bilde.size();
      tegn += side->tegn.size();
    }
    const auto midt = std::chrono::steady_clock::now();
    for (std::size_t n = 0; n < sider; ++n)
      (void)vuzuv::plattform::pdfmotor::side(sti, static_cast<std::int64_t>(n), 2, true, vuzuv::pdfvisning::bildestorrelse);
    const auto slutt = std::chrono::steady_clock::now();
    const double t = std::chrono::duration<double>(midt - start).count();
    const double tegning = std::chrono::duration<double>(slutt - midt).count();
    std::printf("runde %d: %zu sider på %.2f s (%.0f ms per side, av dem %.0f ms tegning; %zu KiB PNG og %zu tegn per side)\n", r, sider,
                t, 1000 * t / static_cast<double>(sider), 1000 * tegning / static_cast<double>(sider), byte / sider / 1024,
                tegn / sider);
  }
}

#include "lib/kommandolinje.hpp"

#include <cstdio>
#include <cstdlib>

namespace vuzuv::kommandolinje {

Tolkning kommandolinje_tolk(const std::vector<std::string>& argumenter) { return Tolkning{argumenter}; }

bool kommandolinje_start(const Tolkning& tolkning) {
  if (tolkning.argumenter.empty()) return false;
  std::fputs("Vuzuv: kommandolinjen kan ikke brukes i denne versjonen.\n", stderr);
  std::exit(64);
}

}  // namespace vuzuv::kommandolinje

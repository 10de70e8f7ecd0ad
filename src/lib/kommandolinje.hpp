#pragma once
// The command line: what this process was started to do.
#include <string>
#include <vector>

namespace vuzuv::kommandolinje {

struct Tolkning {
  std::vector<std::string> argumenter;
};

Tolkning kommandolinje_tolk(const std::vector<std::string>& argumenter);

// Acts on the parse: prints and ends the process itself for help, version,
// errors and refusals; answers true when the run is a window-less job.
bool kommandolinje_start(const Tolkning& tolkning);

}  // namespace vuzuv::kommandolinje

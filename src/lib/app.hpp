#pragma once
#include <string>
#include <vector>

#include "lib/skall.hpp"

namespace vuzuv {

// The program's main routine; never returns.
[[noreturn]] void app_kjor(int argc, char** argv);

// The setup hook: runs once on the main thread after the window is built and
// before the page loads; it reports no failure of its own steps.
void app_oppsett(bool vindusloest);

// The shell's options with the app's hooks (setup, window and run events);
// the end-to-end harness starts from these too.
skall::Valg app_valg(bool vindusloest);

// The process arguments without the program path, in order.
std::vector<std::string> app_samle_argumenter(int argc, char** argv);

}  // namespace vuzuv

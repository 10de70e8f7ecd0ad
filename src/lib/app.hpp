#pragma once
#include <string>
#include <vector>

namespace vuzuv {

// The program's main routine; never returns.
[[noreturn]] void app_kjor(int argc, char** argv);

// The process arguments without the program path, in order.
std::vector<std::string> app_samle_argumenter(int argc, char** argv);

}  // namespace vuzuv

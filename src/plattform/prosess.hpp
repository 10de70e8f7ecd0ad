#pragma once
// Processes of this machine, as the source locks need them.
#include <cstdint>

namespace vuzuv::plattform {

// This process's id.
std::uint32_t egen_pid();

// True while a process with this id exists and has not ended. A process we
// may not signal still counts as running; a zombie counts as ended. Ids that
// are no single process (0, or beyond what the kernel hands out) are not running.
bool prosess_lever(std::uint32_t pid);

}  // namespace vuzuv::plattform

#include "plattform/prosess.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace vuzuv::plattform {

std::uint32_t egen_pid() { return static_cast<std::uint32_t>(::getpid()); }

namespace {

// The state letter of /proc/<pid>/stat: the field after the command name in
// parentheses (the name itself may hold spaces and parentheses).
char prosesstilstand(std::uint32_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string linje;
  if (!f || !std::getline(f, linje)) return '?';
  const auto slutt = linje.rfind(')');
  if (slutt == std::string::npos || slutt + 2 >= linje.size()) return '?';
  return linje[slutt + 2];
}

}  // namespace

bool prosess_lever(std::uint32_t pid) {
  // kill() with 0 or a negative id reaches process groups, never one process.
  if (pid == 0 || pid > 0x3fffffffu) return false;
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
  const char t = prosesstilstand(pid);
  return t != 'Z' && t != 'X' && t != 'x';
}

}  // namespace vuzuv::plattform

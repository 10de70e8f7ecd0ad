#pragma once
// AF_UNIX stream sockets for one request each: connect, write without
// SIGPIPE, read until the other end closes, and ask who is at the other end.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "grunn/resultat.hpp"

namespace vuzuv::plattform {

class Unixsokkel {
 public:
  explicit Unixsokkel(int fd) : fd_(fd) {}
  Unixsokkel(Unixsokkel&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
  Unixsokkel(const Unixsokkel&) = delete;
  Unixsokkel& operator=(const Unixsokkel&) = delete;
  ~Unixsokkel();

  // All of `data`; 0 or the errno.
  int skriv(std::string_view data);
  // Everything until the other end closes; a failure (the read limit
  // included) is the system's text.
  Resultat<std::string> les_alt();
  // The process at the other end, as the kernel saw it when it connected.
  struct Motpart {
    pid_t pid = 0;
    uid_t uid = 0;
  };
  Resultat<Motpart> motpart() const;

 private:
  int fd_;
};

// Connects (close-on-exec) with the read limit `lesegrense` and a write limit
// of 15 s. The failure is the system's text; a path the address cannot hold is
// ENAMETOOLONG's.
Resultat<Unixsokkel> koble_til(const std::filesystem::path& sti, std::chrono::nanoseconds lesegrense);

// The longest path an AF_UNIX address holds (107 bytes here).
std::size_t sokkelsti_grense();

}  // namespace vuzuv::plattform

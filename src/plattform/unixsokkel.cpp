/*
 * The client side of one exchange over a local stream socket. `koble_til` makes the descriptor,
 * sets its time limits, connects and hands it over inside the object that closes it. The caller
 * then sends its request with `skriv` and collects the answer with `les_alt`, which ends at the
 * other side's close. `skriv` answers a raw errno, while the others give the system's text.
 */
#include "plattform/unixsokkel.hpp"
#include "grunn/systemtekst.hpp"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vuzuv::plattform {

namespace {

// Whole seconds first, then the rest in microseconds: 1.5 s becomes 1 and 500000.
timeval som_timeval(std::chrono::nanoseconds d) {
  const auto s = std::chrono::duration_cast<std::chrono::seconds>(d);
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(d - s);
  timeval t{static_cast<time_t>(s.count()), static_cast<suseconds_t>(us.count())};
  // 0 would mean "no limit".
  if (t.tv_sec == 0 && t.tv_usec == 0) t.tv_usec = 1;
  return t;
}

}  // namespace

Unixsokkel::~Unixsokkel() {
  if (fd_ >= 0) ::close(fd_);
}

// `send` may take just a part, so the rest is sent again until nothing is left. MSG_NOSIGNAL turns
// a closed other end into EPIPE instead of a signal that would end the process.
int Unixsokkel::skriv(std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

Resultat<std::string> Unixsokkel::les_alt() {
  std::string ut;
  char blokk[65536];
  for (;;) {
    const ssize_t n = ::recv(fd_, blokk, sizeof blokk, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Feil{vuzuv::systemtekst(errno)};
    }
    // Zero bytes means the other end has closed. On a failure before that, what was read so far is
    // dropped.
    if (n == 0) return ut;
    ut.append(blokk, static_cast<std::size_t>(n));
  }
}

Resultat<Unixsokkel::Motpart> Unixsokkel::motpart() const {
  ucred c{};
  socklen_t n = sizeof c;
  if (::getsockopt(fd_, SOL_SOCKET, SO_PEERCRED, &c, &n) != 0) return Feil{vuzuv::systemtekst(errno)};
  return Motpart{c.pid, c.uid};
}

// One byte is kept for the closing null.
std::size_t sokkelsti_grense() { return sizeof(sockaddr_un::sun_path) - 1; }

Resultat<Unixsokkel> koble_til(const std::filesystem::path& sti, std::chrono::nanoseconds lesegrense) {
  // Zeroed, so the path copied in below without its null still ends in one.
  sockaddr_un adr{};
  adr.sun_family = AF_UNIX;
  const std::string& s = sti.native();
  if (s.size() > sokkelsti_grense()) return Feil{vuzuv::systemtekst(ENAMETOOLONG)};
  std::memcpy(adr.sun_path, s.data(), s.size());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return Feil{vuzuv::systemtekst(errno)};
  // Owns the descriptor from here, so the early return below closes it.
  Unixsokkel sokkel(fd);
  const timeval les = som_timeval(lesegrense);
  const timeval skriv = som_timeval(std::chrono::seconds(15));
  // Failures to set the limits are not acted on.
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &les, sizeof les);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &skriv, sizeof skriv);
  int r;
  do r = ::connect(fd, reinterpret_cast<const sockaddr*>(&adr), sizeof adr);
  while (r != 0 && errno == EINTR);
  if (r != 0) return Feil{vuzuv::systemtekst(errno)};
  return sokkel;
}

}  // namespace vuzuv::plattform

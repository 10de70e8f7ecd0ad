/*
 * Reads a capped file by walking its path from "/" one folder descriptor at a time. Each folder is
 * checked through the descriptor that the next name is then opened from, so swapping a name in
 * between cannot move the check to another folder. The file itself is checked and read through a
 * single descriptor, and every failure ends as one of the outcomes in Utfall.
 */
#include "plattform/administratorfiler.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "plattform/trygge_filer.hpp"

namespace vuzuv::plattform {

namespace {

using Utfall = Administratorfil::Utfall;

bool bare_root_skriver(const struct stat& st) { return st.st_uid == 0 && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0; }

// A root-owned folder with mode 1777 passes through the sticky bit, while 0775 does not.
bool trygg_mappe(const struct stat& st) {
  return S_ISDIR(st.st_mode) && st.st_uid == 0 && (bare_root_skriver(st) || (st.st_mode & S_ISVTX) != 0);
}

Administratorfil utfall(Utfall u, int feil = 0) { return {u, {}, feil}; }

// A failed open: missing, a link in the way, or another failure.
Administratorfil apnefeil(int e) {
  if (e == ENOENT) return utfall(Utfall::mangler);
  // O_NOFOLLOW makes a link fail with ELOOP, or with ENOTDIR where a folder was required, so both
  // count as unsafe.
  if (e == ELOOP || e == ENOTDIR) return utfall(Utfall::usikker);
  return utfall(Utfall::feil, e);
}

}  // namespace

Administratorfil les_administratorfil(const std::string& sti, std::size_t maks) {
  if (sti.empty() || sti.front() != '/') return utfall(Utfall::feil, EINVAL);
  std::vector<std::string> deler;
  // Empty names are dropped: "/etc//vuzuv/" gives "etc" and "vuzuv".
  for (std::size_t i = 1; i <= sti.size();) {
    const std::size_t j = std::min(sti.find('/', i), sti.size());
    if (j > i) deler.push_back(sti.substr(i, j - i));
    i = j + 1;
  }
  if (deler.empty()) return utfall(Utfall::feil, EISDIR);
  // O_NOFOLLOW does not stop "..", which would step back out of a checked folder.
  for (const auto& d : deler)
    if (d == "." || d == "..") return utfall(Utfall::usikker);

  Fd mappe(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!mappe) return utfall(Utfall::feil, errno);
  struct stat st{};
  if (::fstat(mappe.get(), &st) != 0) return utfall(Utfall::feil, errno);
  if (!trygg_mappe(st)) return utfall(Utfall::usikker);
  for (std::size_t i = 0; i + 1 < deler.size(); ++i) {
    Fd neste(::openat(mappe.get(), deler[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!neste) return apnefeil(errno);
    if (::fstat(neste.get(), &st) != 0) return utfall(Utfall::feil, errno);
    if (!trygg_mappe(st)) return utfall(Utfall::usikker);
    mappe = std::move(neste);
  }

  // Non-blocking: a pipe planted in the file's place is never waited on.
  Fd fil(::openat(mappe.get(), deler.back().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fil) return apnefeil(errno);
  if (::fstat(fil.get(), &st) != 0) return utfall(Utfall::feil, errno);
  if (S_ISDIR(st.st_mode)) return utfall(Utfall::feil, EISDIR);
  // Ownership comes before type: another user's pipe is unsafe, root's own is EINVAL.
  if (!bare_root_skriver(st)) return utfall(Utfall::usikker);
  if (!S_ISREG(st.st_mode)) return utfall(Utfall::feil, EINVAL);
  if (static_cast<std::size_t>(st.st_size) > maks) return utfall(Utfall::feil, EFBIG);
  Administratorfil ut{Utfall::lest, {}, 0};
  char buf[8192];
  for (;;) {
    const ssize_t n = ::read(fil.get(), buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return utfall(Utfall::feil, errno);
    if (n == 0) break;
    ut.tekst.append(buf, static_cast<std::size_t>(n));
    // A file that grew after the check is capped all the same.
    if (ut.tekst.size() > maks) return utfall(Utfall::feil, EFBIG);
  }
  return ut;
}

}  // namespace vuzuv::plattform

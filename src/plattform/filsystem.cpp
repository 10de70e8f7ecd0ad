/*
 * Reads whole files, deletes folder trees without following links inside them, and works out which
 * permission bits a path really grants. Deletion goes through open descriptors:
 * fjern_mappe_uten_lenker opens the top folder, tom_mappe empties it recursively, and the top
 * itself is removed last.
 */
#include "plattform/filsystem.hpp"

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace vuzuv::plattform {

namespace {

// Empties the folder open at `fd` (which it closes); entries are opened
// relative to their parent with O_NOFOLLOW, so no path is looked up twice.
bool tom_mappe(int fd) {
  DIR* d = ::fdopendir(fd);
  if (d == nullptr) {
    ::close(fd);
    return false;
  }
  bool alt = true;
  // Names are gathered before anything is deleted, because removing entries during readdir may
  // upset the listing.
  std::vector<std::string> navn;
  while (dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    navn.emplace_back(e->d_name);
  }
  const int dfd = ::dirfd(d);
  for (const auto& n : navn) {
    struct stat st;
    if (::fstatat(dfd, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      // One failure doesn't stop the rest; it only makes the final answer false.
      alt = false;
      continue;
    }
    if (S_ISDIR(st.st_mode)) {
      const int under = ::openat(dfd, n.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      // The recursive call closes `under` on every path, so it isn't closed here.
      if (under < 0 || !tom_mappe(under) || ::unlinkat(dfd, n.c_str(), AT_REMOVEDIR) != 0) alt = false;
    } else if (::unlinkat(dfd, n.c_str(), 0) != 0) {
      alt = false;
    }
  }
  ::closedir(d);
  return alt;
}

}  // namespace

int les_hel_fil(const std::string& sti, std::string& innhold) {
  innhold.clear();
  const int fd = ::open(sti.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int feil = errno;
      ::close(fd);
      // What was read before the failure stays in `innhold`; it is complete only when 0 is
      // returned.
      return feil;
    }
    if (n == 0) break;
    innhold.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return 0;
}

bool fjern_mappe_uten_lenker(const std::string& sti) {
  // O_NOFOLLOW guards the last part of the path only; links in the folders above are followed.
  const int fd = ::open(sti.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  if (!tom_mappe(fd)) return false;
  return ::rmdir(sti.c_str()) == 0;
}

// Narrows `grunn` to what the file and its folders allow. With 0644, a file of 0640 gives 0640,
// and a parent of 0700 then leaves 0600. Where something can't be examined, only the owner's bits
// remain.
mode_t tilgang_som(const std::string& sti, mode_t grunn) {
  struct stat st{};
  if (sti.empty() || ::stat(sti.c_str(), &st) != 0) return grunn & 0700;
  mode_t m = grunn & st.st_mode & 0777;
  // Each folder above lets through only the classes with its search bit.
  std::string over = sti;
  while (over.size() > 1) {
    while (over.size() > 1 && over.back() == '/') over.pop_back();
    // Steps up one folder at a time: "/srv/data/fil" is followed by "/srv/data", "/srv" and "/".
    const auto skille = over.find_last_of('/');
    if (skille == std::string::npos) over = ".";
    else over.resize(skille == 0 ? 1 : skille);
    if (::stat(over.c_str(), &st) != 0) return m & 0700;
    const mode_t slipper = ((st.st_mode & S_IXUSR) ? 0700 : 0) | ((st.st_mode & S_IXGRP) ? 0070 : 0) | ((st.st_mode & S_IXOTH) ? 0007 : 0);
    m &= slipper;
    if (over == "." || over == "/") break;
  }
  return m;
}

}  // namespace vuzuv::plattform

/*
 * Works out per-user folders from environment variables, the password database and GLib, with a
 * fallback when a source gives no usable absolute path. kjoretidsmappe can fall back on
 * app_datamappe, and that on hjemmemappe, so a changed HOME may move both. Only
 * lag_private_datamapper creates folders or changes their mode; the others just answer a path.
 */
#include "plattform/mapper.hpp"

#include <cstdlib>
#include <fcntl.h>
#include <glib.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vuzuv::plattform {

namespace fs = std::filesystem;

namespace {

fs::path hjemmemappe() {
  if (const char* h = std::getenv("HOME"); h != nullptr && *h == '/') return h;
  if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
  return "/";
}

}  // namespace

fs::path app_datamappe() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  fs::path base = (xdg != nullptr && *xdg == '/') ? fs::path(xdg) : hjemmemappe() / ".local" / "share";
  return base / "no.vuzuv.app";
}

void lag_private_datamapper() {
  const fs::path rot = app_datamappe();
  for (const fs::path& m : {rot, rot / "pseudonym", rot / "prosjekter"}) {
    std::error_code ec;
    fs::create_directories(m, ec);
    const int fd = ::open(m.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    // Owner and mode are read and changed through one open descriptor, so both steps meet the same
    // folder even if the name is swapped meanwhile. A link as the last part of the path fails the
    // open and is skipped.
    struct stat st{};
    if (::fstat(fd, &st) == 0 && st.st_uid == ::getuid() && (st.st_mode & 077) != 0) ::fchmod(fd, 0700);
    ::close(fd);
  }
}

fs::path kjoretidsmappe() {
  // XDG_RUNTIME_DIR counts only when it is a folder of ours that no one else can enter.
  if (const char* r = std::getenv("XDG_RUNTIME_DIR"); r != nullptr && *r == '/') {
    struct stat st{};
    if (::lstat(r, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0)
      return fs::path(r) / "no.vuzuv.app";
  }
  return app_datamappe() / "kjoring";
}

fs::path skrivebord() {
  if (const char* d = g_get_user_special_dir(G_USER_DIRECTORY_DESKTOP); d != nullptr && *d == '/') {
    std::error_code ec;
    if (fs::is_directory(d, ec)) return d;
  }
  return hjemmemappe();
}

fs::path programmappe() {
  std::error_code ec;
  auto p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : p.parent_path();
}

}  // namespace vuzuv::plattform

/*
 * Reads and writes files relative to an open folder descriptor and reports failures as errno
 * values, which feil_ved_fil turns into text. apne_mappe yields the descriptor; the calls after it
 * use that and not the path, so a folder renamed or swapped meanwhile does not redirect them. New
 * content is written in full to a fresh file, flushed, and only then given its name. skriv_atomisk
 * and erstatt_fil replace what has that name, while skriv_ny and flytt_uten_erstatning answer
 * EEXIST.
 */
#include "plattform/trygge_filer.hpp"
#include "grunn/systemtekst.hpp"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "grunn/krypto.hpp"
#include "grunn/synlig.hpp"
#include "plattform/prosess.hpp"

namespace vuzuv::plattform {

namespace {

// O_NOFOLLOW guards only the last part of a path, which is why apne_mappe opens its parts one by
// one.
constexpr int apne_mappe_flagg = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

int skriv_alt(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// Writes the bytes to a new file `navn` (which must not exist) and flushes it.
int skriv_fersk(int mappe, const std::string& navn, std::string_view bytes, mode_t modus) {
  // O_EXCL turns any existing name into EEXIST, a dangling link included. After a failed write the
  // file stays, and the callers unlink it.
  Fd f(::openat(mappe, navn.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modus));
  if (!f) return errno;
  if (int e = skriv_alt(f.get(), bytes)) return e;
  if (::fsync(f.get()) != 0) return errno;
  return 0;
}

int renameat2_uten_erstatning(int mappe, const char* fra, const char* til) {
#ifdef SYS_renameat2
  // Called by number, so no C library wrapper is needed. An old kernel or a file system without
  // the flag answers with an error instead of replacing the target.
  if (::syscall(SYS_renameat2, mappe, fra, mappe, til, 1u /* RENAME_NOREPLACE */) == 0) return 0;
  return errno;
#else
  (void)mappe, (void)fra, (void)til;
  return ENOSYS;
#endif
}

std::string skjult_sidenavn() {
  // The counter keeps threads apart and the process id keeps processes apart.
  static std::atomic<unsigned long> teller{0};
  return ".vuzuv-ny-" + std::to_string(egen_pid()) + "-" + std::to_string(++teller);
}

}  // namespace

std::string eget_sidenavn(std::string_view navn) {
  // Random, not counted: a name another user can guess is a name they can plant.
  const auto r = krypto::tilfeldige(8);
  static constexpr char hex[] = "0123456789abcdef";
  std::string hale;
  // High half first, so the byte 0x3f becomes "3f"; eight bytes give 16 characters.
  for (const auto b : r) {
    hale.push_back(hex[b >> 4]);
    hale.push_back(hex[b & 15]);
  }
  return "." + std::string(navn) + "." + std::to_string(egen_pid()) + "-" + hale + ".tmp";
}

int erstatt_fil(const std::string& sti, std::string_view bytes) {
  if (sti.empty() || sti.back() == '/') return EISDIR;
  const auto skille = sti.rfind('/');
  // "a.txt" gives folder "." and "/a.txt" gives "/", where a plain cut would leave an empty path;
  // "/x/a.txt" gives "/x". The name is what follows the last slash.
  const std::string mappe = skille == std::string::npos ? "." : (skille == 0 ? "/" : sti.substr(0, skille));
  const std::string navn = skille == std::string::npos ? sti : sti.substr(skille + 1);
  // The folder is the one the caller named, links in its path included.
  Fd m(::open(mappe.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!m) return errno;
  return skriv_atomisk(m.get(), navn, eget_sidenavn(navn), bytes);
}

Fd& Fd::operator=(Fd&& a) noexcept {
  // Without this test a self-move would close the descriptor and then lose it.
  if (this != &a) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = a.fd_;
    a.fd_ = -1;
  }
  return *this;
}

Fd::~Fd() {
  if (fd_ >= 0) ::close(fd_);
}

std::string systemtekst(int feil) { return vuzuv::systemtekst(feil); }

std::string feil_ved_fil(const std::string& sti, int feil) {
  const std::string navn = "«" + synlig_tekst(sti) + "»";
  switch (feil) {
    // ELOOP is what an open with O_NOFOLLOW gives when the last part is a symbolic link.
    case ELOOP: return navn + " er en lenke, og Vuzuv følger ikke lenker her.";
    case ENXIO: return navn + " er ikke en vanlig fil (men et rør, en enhet eller en sokkel), og Vuzuv leser den ikke.";
    case EISDIR: return navn + " er en mappe, ikke en fil.";
    case EFBIG: return navn + " er for stor, og Vuzuv leser den ikke.";
    default: return "Kunne ikke lese " + navn + ": " + systemtekst(feil);
  }
}

// Returns either an open folder or an empty Fd with the errno in feil. folg_base lets only the
// last part of mappe be a link; the names in deler are never followed. Each of those must be a
// single name, since in "a/b" a link at "a" would go unnoticed.
Mappe apne_mappe(const std::string& mappe, std::span<const std::string> deler, bool lag, bool folg_base) {
  Mappe m;
  const int baseflagg = folg_base ? apne_mappe_flagg & ~O_NOFOLLOW : apne_mappe_flagg;
  m.fd = Fd(::open(mappe.c_str(), baseflagg));
  if (!m.fd && errno == ENOENT && lag) {
    std::error_code ec;
    std::filesystem::create_directories(mappe, ec);
    if (ec) {
      m.feil = ec.value();
      return m;
    }
    m.fd = Fd(::open(mappe.c_str(), baseflagg));
  }
  if (!m.fd) {
    m.feil = errno;
    return m;
  }
  for (const auto& del : deler) {
    Fd neste(::openat(m.fd.get(), del.c_str(), apne_mappe_flagg));
    if (!neste && errno == ENOENT && lag) {
      // EEXIST is fine: another process may have made the folder since the first try. The open
      // below still refuses it if it is a link or no folder.
      if (::mkdirat(m.fd.get(), del.c_str(), 0777) != 0 && errno != EEXIST) {
        m.feil = errno;
        m.fd = Fd();
        return m;
      }
      neste = Fd(::openat(m.fd.get(), del.c_str(), apne_mappe_flagg));
    }
    if (!neste) {
      // Saved before the descriptor is let go, because closing it may change errno.
      m.feil = errno;
      m.fd = Fd();
      return m;
    }
    // The assignment closes the parent, so only the folder reached so far stays open.
    m.fd = std::move(neste);
  }
  return m;
}

int les_fil(int mappe, const std::string& navn, std::string& ut, std::size_t maks) {
  // O_NONBLOCK: a FIFO planted under the name must not hang the reader.
  Fd f(::openat(mappe, navn.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!f) return errno;
  // Asked of the open descriptor and not of the name, so the file checked is the very file read.
  struct stat st{};
  if (::fstat(f.get(), &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  ut.clear();
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(f.get(), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return 0;
    ut.append(buf, static_cast<std::size_t>(n));
    // Counted while reading, so a file that grows meanwhile is caught too. Exactly maks bytes are
    // accepted; one more empties ut and gives EFBIG.
    if (ut.size() > maks) {
      ut.clear();
      return EFBIG;
    }
  }
}

bool finnes(int mappe, const std::string& navn) {
  struct stat st{};
  // The link itself is looked at, so a dangling link counts as existing. A failure of any kind
  // counts as absent.
  return ::fstatat(mappe, navn.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// A reader of navn sees either the old content or the new, never a part, because the rename swaps
// them in one step. sidenavn must lie in the same folder for that. ved_bytte becomes true only
// when the rename failed, which tells it from a failed write. The folder is flushed last so that
// the new name survives a power cut.
int skriv_atomisk(int mappe, const std::string& navn, const std::string& sidenavn, std::string_view bytes,
                  bool* ved_bytte, mode_t modus) {
  if (ved_bytte != nullptr) *ved_bytte = false;
  // The sibling is created exclusively and never through a link, so a name
  // nobody can guess (`eget_sidenavn`) is one nobody can plant.
  int e = skriv_fersk(mappe, sidenavn, bytes, modus);
  if (e == 0 && ::renameat(mappe, sidenavn.c_str(), mappe, navn.c_str()) != 0) {
    e = errno;
    if (ved_bytte != nullptr) *ved_bytte = true;
  }
  if (e != 0) {
    ::unlinkat(mappe, sidenavn.c_str(), 0);
    return e;
  }
  ::fsync(mappe);
  return 0;
}

int flytt_uten_erstatning(int mappe, const std::string& fra, const std::string& til) {
  // linkat fails if til exists, so the test and the naming are one step. A stop before the unlink
  // leaves both names on the same complete file.
  if (::linkat(mappe, fra.c_str(), mappe, til.c_str(), 0) == 0) {
    ::unlinkat(mappe, fra.c_str(), 0);
    return 0;
  }
  const int e = errno;
  if (e == EEXIST) return e;
  // File systems without hard links: an exclusive rename does the same.
  return renameat2_uten_erstatning(mappe, fra.c_str(), til.c_str());
}

int skriv_ny(int mappe, const std::string& navn, std::string_view bytes, mode_t modus) {
  // Only a quick answer that saves the writing; a file that appears later is caught when the name
  // is given.
  if (finnes(mappe, navn)) return EEXIST;
  // An unnamed file leaves nothing behind if the process dies mid-write.
  if (Fd t(::openat(mappe, ".", O_WRONLY | O_TMPFILE | O_CLOEXEC, modus)); t) {
    int e = skriv_alt(t.get(), bytes);
    if (e == 0 && ::fsync(t.get()) != 0) e = errno;
    // A failed write, such as on a full disk, ends here. The sibling route is for systems that
    // lack unnamed files or cannot link them.
    if (e != 0) return e;
    const std::string proc = "/proc/self/fd/" + std::to_string(t.get());
    // The /proc entry is a link to the open file, and AT_SYMLINK_FOLLOW makes linkat name that
    // file and not the entry.
    if (::linkat(AT_FDCWD, proc.c_str(), mappe, navn.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      ::fsync(mappe);
      return 0;
    }
    if (errno == EEXIST) return EEXIST;
    // No /proc, or no hard links here: go on with a named sibling.
  }
  const std::string side = skjult_sidenavn();
  int e = skriv_fersk(mappe, side, bytes, modus);
  // After success the sibling's name is already gone and the unlink below finds nothing; after a
  // failed move it removes the leftover.
  if (e == 0) e = flytt_uten_erstatning(mappe, side, navn);
  ::unlinkat(mappe, side.c_str(), 0);
  if (e == 0) ::fsync(mappe);
  return e;
}

}  // namespace vuzuv::plattform

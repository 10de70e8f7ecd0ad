#pragma once
// File work that no link can redirect and no crash can tear.
//
// Every call works on a folder opened once (a descriptor) and names one entry
// in it, so a link planted inside a folder we write is never followed: folders
// are entered and files opened with O_NOFOLLOW. A file that must be whole
// under its final name is written to a hidden sibling, flushed to disk and
// then moved or linked into place in one step. Failures are errno values
// (0 = done); `systemtekst` gives the system's own wording.
#include <sys/types.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vuzuv::plattform {

// An open descriptor, closed with its owner.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& a) noexcept : fd_(a.fd_) { a.fd_ = -1; }
  Fd& operator=(Fd&& a) noexcept;
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd();
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

std::string systemtekst(int feil);

// What went wrong with the file at `sti`, naming it: a link (ELOOP), no regular
// file (ENXIO: a pipe, a device or a socket), a folder (EISDIR), too big
// (EFBIG), or the system's text for any other errno (ENOENT included).
std::string feil_ved_fil(const std::string& sti, int feil);

// Opens the folder `mappe` (the path as given; its own last component must not
// be a link unless `folg_base`: the user's own folders may be links), then
// each of `deler` below it without following links. With `lag`, missing
// folders are made (the base with its ancestors). Answers the descriptor of
// the last folder; on failure `feil` holds the errno.
struct Mappe {
  Fd fd;
  int feil = 0;
};
Mappe apne_mappe(const std::string& mappe, std::span<const std::string> deler = {}, bool lag = false,
                 bool folg_base = false);

// Reads the whole regular file `navn` in the folder. A link or anything but a
// regular file is refused (ELOOP, EINVAL); a file holding more than `maks`
// bytes is refused with EFBIG (what is read is capped, not what stat says).
int les_fil(int mappe, const std::string& navn, std::string& ut, std::size_t maks = SIZE_MAX);

// True when `navn` exists in the folder (a link counts as existing, unfollowed).
bool finnes(int mappe, const std::string& navn);

// Replaces (or creates) `navn` through the new sibling `sidenavn`: written whole,
// flushed, then renamed over the old file. The sibling is removed on failure;
// `ved_bytte` (when given) tells whether the failure came at the rename.
int skriv_atomisk(int mappe, const std::string& navn, const std::string& sidenavn, std::string_view bytes,
                  bool* ved_bytte = nullptr, mode_t modus = 0666);

// A hidden sibling name for one write of `navn` that no other write shares and
// no other user can guess: ".<navn>.<pid>-<16 random hex>.tmp".
std::string eget_sidenavn(std::string_view navn);

// `skriv_atomisk` for a path: `sti`'s folder is opened as named, the file is
// replaced through a sibling of `eget_sidenavn`. Answers 0 or the errno.
int erstatt_fil(const std::string& sti, std::string_view bytes);

// Creates `navn` only when no entry of that name exists (EEXIST otherwise).
// The bytes go to a hidden sibling first and are linked into place, so the
// name never shows a partial file; the sibling is removed in every outcome.
int skriv_ny(int mappe, const std::string& navn, std::string_view bytes, mode_t modus = 0666);

// Moves `fra` to `til` in the same folder only when `til` is free (EEXIST).
int flytt_uten_erstatning(int mappe, const std::string& fra, const std::string& til);

}  // namespace vuzuv::plattform

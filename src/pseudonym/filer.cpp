/*
 * Reads key files under a size cap and writes them either to a fresh sibling or through an opened
 * parent folder. A read ends in one of three ways: bytes, nothing for a missing file, or a
 * refusal. skriv_ny_fil and erstatt_fil both go through forelder and then work on the bare name
 * inside that folder, while skriv_sosken only prepares a file whose path the caller must move into
 * place or remove.
 */
#include "pseudonym/filer.hpp"
#include "grunn/systemtekst.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "grunn/synlig.hpp"
#include "plattform/trygge_filer.hpp"

namespace vuzuv::pseudonym {

namespace fs = std::filesystem;

namespace {

Feil systemfeil(int e) { return Feil{vuzuv::systemtekst(e)}; }

Feil for_stor(const fs::path& fil, std::size_t maks) {
  return Feil{"«" + synlig_tekst(fil.string()) + "» er større enn " + std::to_string(maks / 1024) +
              " KiB, mer enn en slik fil fra Vuzuv kan være, og leses ikke."};
}

struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

Resultat<std::optional<krypto::Bytes>> les_hel_fil(const fs::path& fil, std::size_t maks) {
  // A link, pipe or device planted at a key path is refused, never followed or waited on.
  Fd f{::open(fil.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK)};
  if (f.fd < 0) {
    if (errno == ENOENT) return std::optional<krypto::Bytes>();
    return Feil{plattform::feil_ved_fil(fil.string(), errno)};
  }
  // The open descriptor is asked, not the path, so the file that is checked is the file that is
  // read, even if the name is swapped meanwhile.
  struct stat st{};
  if (::fstat(f.fd, &st) != 0) return Feil{plattform::feil_ved_fil(fil.string(), errno)};
  if (!S_ISREG(st.st_mode)) return Feil{plattform::feil_ved_fil(fil.string(), S_ISDIR(st.st_mode) ? EISDIR : ENXIO)};
  // Said before a byte is read: a sparse file of gigabytes costs nothing to make.
  if (static_cast<std::uint64_t>(st.st_size) > maks) return for_stor(fil, maks);
  krypto::Bytes ut;
  std::uint8_t buf[8192];
  // The cap is checked again here because the file can grow after fstat. With a cap of 65536,
  // exactly 65536 bytes pass and one more refuses the file, so at most 65536 + 8192 bytes are
  // gathered.
  for (;;) {
    const ssize_t n = ::read(f.fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Feil{plattform::feil_ved_fil(fil.string(), errno)};
    if (n == 0) break;
    ut.insert(ut.end(), buf, buf + n);
    if (ut.size() > maks) {
      krypto::tork(ut);
      krypto::tork(buf, sizeof buf);
      return for_stor(fil, maks);
    }
  }
  krypto::tork(buf, sizeof buf);
  return std::optional<krypto::Bytes>(std::move(ut));
}

Resultat<fs::path> skriv_sosken(const fs::path& fil, krypto::Visning bytes) {
  // The process id and 12 random hex digits keep writers apart: "a.json" gives a name like
  // ".a.json.4211-0a1b2c3d4e5f.ny". It lies in the same folder, so a later rename stays on one
  // file system.
  const auto merke = krypto::tilfeldige(6);
  char hale[48];
  std::snprintf(hale, sizeof hale, ".%d-%02x%02x%02x%02x%02x%02x.ny", static_cast<int>(::getpid()), merke[0], merke[1],
                merke[2], merke[3], merke[4], merke[5]);
  const fs::path ny = fil.parent_path() / ("." + fil.filename().string() + hale);
  Fd f{::open(ny.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)};
  if (f.fd < 0) return systemfeil(errno);
  const std::uint8_t* p = bytes.data();
  std::size_t rest = bytes.size();
  while (rest > 0) {
    const ssize_t n = ::write(f.fd, p, rest);
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes need not set errno and could repeat without end, so it counts as EIO. The
    // code is saved before unlink, which may change errno.
    if (n <= 0) {
      const int e = n < 0 ? errno : EIO;
      ::unlink(ny.c_str());
      return systemfeil(e);
    }
    p += n;
    rest -= static_cast<std::size_t>(n);
  }
  if (::fsync(f.fd) != 0) {
    const int e = errno;
    ::unlink(ny.c_str());
    return systemfeil(e);
  }
  return ny;
}

namespace {

std::string_view som_tekst(krypto::Visning bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The key files' folder, opened as named (the pseudonym folder is ours).
Resultat<plattform::Mappe> forelder(const fs::path& fil) {
  auto m = plattform::apne_mappe(fil.parent_path().string(), {}, false, true);
  if (!m.fd) return systemfeil(m.feil);
  return m;
}

}  // namespace

Resultat<Ferdig> skriv_ny_fil(const fs::path& fil, krypto::Visning bytes) {
  auto m = forelder(fil);
  if (!m) return m.som_feil();
  // fil_skriv_ny recognises a taken name by comparing this text with that of EEXIST, so the
  // system's words must be passed on unadorned.
  if (int e = plattform::skriv_ny(m->fd.get(), fil.filename().string(), som_tekst(bytes), 0600)) return systemfeil(e);
  return Ferdig{};
}

Resultat<Ferdig> erstatt_fil(const fs::path& fil, krypto::Visning bytes) {
  auto m = forelder(fil);
  if (!m) return m.som_feil();
  const std::string navn = fil.filename().string();
  if (int e = plattform::skriv_atomisk(m->fd.get(), navn, plattform::eget_sidenavn(navn), som_tekst(bytes), nullptr, 0600))
    return systemfeil(e);
  return Ferdig{};
}

// Flushes the folder's own entries, so that new or renamed names reach the disk. It is a best
// effort: a failure is not reported.
void synk_mappe(const fs::path& mappe) {
  Fd d{::open(mappe.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (d.fd >= 0) ::fsync(d.fd);
}

Resultat<std::vector<fs::path>> undermapper(const fs::path& mappe, std::string_view prefiks) {
  std::vector<fs::path> ut;
  std::error_code ec;
  fs::directory_iterator it(mappe, ec);
  if (ec) {
    if (ec == std::errc::no_such_file_or_directory) return ut;
    return Feil{vuzuv::systemtekst(ec.value())};
  }
  for (fs::directory_iterator slutt; it != slutt; it.increment(ec)) {
    if (ec) return Feil{vuzuv::systemtekst(ec.value())};
    const std::string navn = it->path().filename().string();
    if (navn.size() < prefiks.size() || navn.compare(0, prefiks.size(), prefiks) != 0) continue;
    if (!krypto::gyldig_utf8(krypto::som_bytes(navn))) continue;
    std::error_code ec2;
    // is_directory follows links, so links are ruled out first. An entry that cannot be examined
    // answers false to both questions and is skipped.
    if (it->is_symlink(ec2) || !it->is_directory(ec2)) continue;
    ut.push_back(it->path());
  }
  std::sort(ut.begin(), ut.end(), [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
  return ut;
}

}  // namespace vuzuv::pseudonym

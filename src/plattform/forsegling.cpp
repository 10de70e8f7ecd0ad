#include "plattform/forsegling.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>

#include "plattform/mapper.hpp"

namespace vuzuv::plattform {

namespace fs = std::filesystem;
using krypto::Bytes;
using krypto::Hemmelighet;
using krypto::Visning;

namespace {

// The program's fixed optional entropy (23 bytes). It binds sealed bytes to
// this program; it is associated data, never key material.
constexpr char entropi[] = "Vuzuv pseudonymnokkel 1";
static_assert(sizeof(entropi) - 1 == 23);

// Sealed bytes: magic, 12-byte nonce, ciphertext with its 16-byte tag.
constexpr char magi[] = "VUZUV-FORSEGLET-1\n";
constexpr std::size_t magi_len = sizeof(magi) - 1;
// The master-key file: magic then the 32 key bytes.
constexpr char nokkelmagi[] = "VUZUV-HOVEDNOKKEL-1\n";
constexpr std::size_t nokkelmagi_len = sizeof(nokkelmagi) - 1;
constexpr const char* nokkelfil = "hovednokkel";

std::mutex mappe_laas;
std::optional<fs::path> valgt_mappe;

Bytes tilleggsdata() {
  Bytes a(magi_len + 23);
  std::memcpy(a.data(), magi, magi_len);
  std::memcpy(a.data() + magi_len, entropi, 23);
  return a;
}

struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// The folder must be ours, private and no link; a missing one is made when asked.
bool sjekk_mappe(const fs::path& mappe, bool lag) {
  struct stat st{};
  if (::lstat(mappe.c_str(), &st) != 0) {
    if (errno != ENOENT || !lag) return false;
    std::error_code ec;
    fs::create_directories(mappe.parent_path(), ec);
    if (::mkdir(mappe.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (::lstat(mappe.c_str(), &st) != 0) return false;
  }
  return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// Reads the master key; nothing when it does not exist or does not pass the checks.
std::optional<Hemmelighet> les_hovednokkel(const fs::path& fil) {
  Fd f{::open(fil.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
  if (f.fd < 0) return std::nullopt;
  struct stat st{};
  if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0 ||
      st.st_size != static_cast<off_t>(nokkelmagi_len + 32))
    return std::nullopt;
  Hemmelighet innhold(nokkelmagi_len + 32);
  std::size_t lest = 0;
  while (lest < innhold.size()) {
    const ssize_t n = ::read(f.fd, innhold.data() + lest, innhold.size() - lest);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    lest += static_cast<std::size_t>(n);
  }
  if (std::memcmp(innhold.data(), nokkelmagi, nokkelmagi_len) != 0) return std::nullopt;
  return Hemmelighet(innhold.visning().subspan(nokkelmagi_len));
}

bool skriv_alt(int fd, const std::uint8_t* p, std::size_t n) {
  while (n > 0) {
    const ssize_t s = ::write(fd, p, n);
    if (s < 0 && errno == EINTR) continue;
    if (s <= 0) return false;
    p += s;
    n -= static_cast<std::size_t>(s);
  }
  return true;
}

// Makes the master key: a private sibling is written whole and then linked to
// the final name, which fails when another process got there first; its key
// is then the one used.
std::optional<Hemmelighet> lag_hovednokkel(const fs::path& mappe) {
  const fs::path fil = mappe / nokkelfil;
  Hemmelighet innhold(nokkelmagi_len + 32);
  std::memcpy(innhold.data(), nokkelmagi, nokkelmagi_len);
  krypto::tilfeldig(innhold.data() + nokkelmagi_len, 32);
  const auto merke = krypto::tilfeldige(6);
  char navn[64];
  std::snprintf(navn, sizeof navn, ".%s.%d.%02x%02x%02x%02x%02x%02x.ny", nokkelfil, static_cast<int>(::getpid()),
                merke[0], merke[1], merke[2], merke[3], merke[4], merke[5]);
  const fs::path ny = mappe / navn;
  {
    Fd f{::open(ny.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)};
    if (f.fd < 0) return std::nullopt;
    const bool ok = skriv_alt(f.fd, innhold.data(), innhold.size()) && ::fsync(f.fd) == 0;
    if (!ok) {
      ::unlink(ny.c_str());
      return std::nullopt;
    }
  }
  const int rc = ::link(ny.c_str(), fil.c_str());
  const int feil = errno;
  ::unlink(ny.c_str());
  if (rc != 0) {
    if (feil == EEXIST) return les_hovednokkel(fil);
    return std::nullopt;
  }
  if (Fd d{::open(mappe.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)}; d.fd >= 0) ::fsync(d.fd);
  return Hemmelighet(innhold.visning().subspan(nokkelmagi_len));
}

std::optional<Hemmelighet> hovednokkel(bool lag) {
  const fs::path mappe = forsegling_mappe();
  if (!sjekk_mappe(mappe, lag)) return std::nullopt;
  if (auto k = les_hovednokkel(mappe / nokkelfil)) return k;
  if (!lag) return std::nullopt;
  struct stat st{};
  // A file that is there but fails the checks is never replaced. It may also
  // have been linked in by another process since the read above: read again.
  if (::lstat((mappe / nokkelfil).c_str(), &st) == 0) return les_hovednokkel(mappe / nokkelfil);
  return lag_hovednokkel(mappe);
}

}  // namespace

fs::path forsegling_mappe() {
  std::lock_guard l(mappe_laas);
  return valgt_mappe ? *valgt_mappe : app_datamappe() / "forsegling";
}

void forsegling_bruk_mappe(std::optional<fs::path> mappe) {
  std::lock_guard l(mappe_laas);
  valgt_mappe = std::move(mappe);
}

Resultat<Bytes> dpapi_beskytt(Visning klar) {
  auto nokkel = hovednokkel(true);
  if (!nokkel) return Feil{forsegling_feil_beskytt};
  Bytes ut(magi, magi + magi_len);
  const Bytes nonce = krypto::tilfeldige(12);
  auto chiffer = krypto::aes_gcm_krypter(*nokkel, nonce, tilleggsdata(), klar);
  if (!chiffer) return Feil{forsegling_feil_beskytt};
  ut.insert(ut.end(), nonce.begin(), nonce.end());
  ut.insert(ut.end(), chiffer->begin(), chiffer->end());
  return ut;
}

Resultat<Hemmelighet> dpapi_las_opp(Visning forseglet) {
  if (forseglet.size() < magi_len + 12 + 16 || std::memcmp(forseglet.data(), magi, magi_len) != 0)
    return Feil{forsegling_feil_las_opp};
  auto nokkel = hovednokkel(false);
  if (!nokkel) return Feil{forsegling_feil_las_opp};
  auto klar = krypto::aes_gcm_dekrypter(*nokkel, forseglet.subspan(magi_len, 12), tilleggsdata(),
                                        forseglet.subspan(magi_len + 12));
  if (!klar) return Feil{forsegling_feil_las_opp};
  return std::move(*klar);
}

}  // namespace vuzuv::plattform

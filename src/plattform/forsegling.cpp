#include "plattform/forsegling.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>

#include "grunn/synlig.hpp"
#include "plattform/mapper.hpp"
#include "plattform/trygge_filer.hpp"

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

// The master key, or why it cannot be used: `fil_feil` names a file of the
// wrong kind at its place (a link, a pipe, a folder, a wrong size); a missing
// file, or one of another owner or open to others, leaves it empty.
struct Hovednokkel {
  std::optional<Hemmelighet> nokkel;
  std::string fil_feil;
};

Hovednokkel les_hovednokkel(const fs::path& fil) {
  // Never followed through a link nor waited on as a pipe.
  Fd f{::open(fil.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
  if (!f) return {std::nullopt, errno == ENOENT ? std::string() : feil_ved_fil(fil.string(), errno)};
  struct stat st{};
  if (::fstat(f.get(), &st) != 0) return {std::nullopt, feil_ved_fil(fil.string(), errno)};
  if (!S_ISREG(st.st_mode)) return {std::nullopt, feil_ved_fil(fil.string(), S_ISDIR(st.st_mode) ? EISDIR : ENXIO)};
  if (st.st_size != static_cast<off_t>(nokkelmagi_len + 32))
    return {std::nullopt, "«" + synlig_tekst(fil.string()) + "» har ikke størrelsen til en hovednøkkel fra Vuzuv, og leses ikke."};
  if (st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) return {};
  Hemmelighet innhold(nokkelmagi_len + 32);
  std::size_t lest = 0;
  while (lest < innhold.size()) {
    const ssize_t n = ::read(f.get(), innhold.data() + lest, innhold.size() - lest);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return {};
    lest += static_cast<std::size_t>(n);
  }
  if (std::memcmp(innhold.data(), nokkelmagi, nokkelmagi_len) != 0) return {};
  return {Hemmelighet(innhold.visning().subspan(nokkelmagi_len)), {}};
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
Hovednokkel lag_hovednokkel(const fs::path& mappe) {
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
    if (!f) return {};
    const bool ok = skriv_alt(f.get(), innhold.data(), innhold.size()) && ::fsync(f.get()) == 0;
    if (!ok) {
      ::unlink(ny.c_str());
      return {};
    }
  }
  const int rc = ::link(ny.c_str(), fil.c_str());
  const int feil = errno;
  ::unlink(ny.c_str());
  if (rc != 0) {
    if (feil == EEXIST) return les_hovednokkel(fil);
    return {};
  }
  if (Fd d{::open(mappe.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)}; d) ::fsync(d.get());
  return {Hemmelighet(innhold.visning().subspan(nokkelmagi_len)), {}};
}

Hovednokkel hovednokkel(bool lag) {
  const fs::path mappe = forsegling_mappe();
  if (!sjekk_mappe(mappe, lag)) return {};
  if (auto k = les_hovednokkel(mappe / nokkelfil); k.nokkel || !k.fil_feil.empty() || !lag) return k;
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
  auto hoved = hovednokkel(true);
  if (!hoved.nokkel) return Feil{hoved.fil_feil.empty() ? forsegling_feil_beskytt : hoved.fil_feil};
  const Hemmelighet& nokkel = *hoved.nokkel;
  Bytes ut(magi, magi + magi_len);
  const Bytes nonce = krypto::tilfeldige(12);
  auto chiffer = krypto::aes_gcm_krypter(nokkel, nonce, tilleggsdata(), klar);
  if (!chiffer) return Feil{forsegling_feil_beskytt};
  ut.insert(ut.end(), nonce.begin(), nonce.end());
  ut.insert(ut.end(), chiffer->begin(), chiffer->end());
  return ut;
}

Resultat<Hemmelighet> dpapi_las_opp(Visning forseglet) {
  if (forseglet.size() < magi_len + 12 + 16 || std::memcmp(forseglet.data(), magi, magi_len) != 0)
    return Feil{forsegling_feil_las_opp};
  auto hoved = hovednokkel(false);
  if (!hoved.nokkel) return Feil{hoved.fil_feil.empty() ? forsegling_feil_las_opp : hoved.fil_feil};
  const Hemmelighet& nokkel = *hoved.nokkel;
  auto klar = krypto::aes_gcm_dekrypter(nokkel, forseglet.subspan(magi_len, 12), tilleggsdata(),
                                        forseglet.subspan(magi_len + 12));
  if (!klar) return Feil{forsegling_feil_las_opp};
  return std::move(*klar);
}

}  // namespace vuzuv::plattform

/*
 * Takes, lists, deletes and restores encrypted backups of chosen files, each backup a numbered
 * folder beside a shared sealed key. A backup is built in a hidden work folder: files are streamed
 * through AES-GCM, a sealed list ties each path to its stored file, and a rename to the id
 * publishes the whole at the end. A restore settles descriptor, key and list first, then fills
 * another hidden folder and renames it into place. Work folders are held with flock while in use,
 * because rydd deletes those that nobody has locked.
 */
#include "sikkerhetskopier/sikkerhetskopier.hpp"
#include "grunn/systemtekst.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <set>

#include <nlohmann/json.hpp>

#include "grunn/base64.hpp"
#include "grunn/utf8.hpp"
#include "plattform/forsegling.hpp"
#include "plattform/mapper.hpp"
#include "plattform/trygge_filer.hpp"

namespace vuzuv::sikkerhetskopier {

namespace fs = std::filesystem;
using krypto::Bytes;
using krypto::Hemmelighet;
using krypto::Visning;
using plattform::Fd;
using plattform::systemtekst;
using poster::Sikkerhetskopi;

namespace {

constexpr char magi[] = "VUZUV-KOPI-1";
// The text without its terminating zero byte.
constexpr std::size_t magi_len = 12;
// A stored file is this header, ciphertext as long as the plaintext, and the tag: 100 bytes become
// 24 + 100 + 16 = 140, and an empty file takes 40.
constexpr std::size_t hode_len = 24;  // magic and nonce
constexpr std::size_t tag_len = 16;
constexpr std::size_t bit = 1 << 20;  // files are streamed in pieces of this size
constexpr const char* nokkelnavn = "nokkel.bin";
constexpr const char* listenavn = "navn.morvakopi";
constexpr const char* suffiks = ".morvakopi";
// Hidden folders of work under way: a backup being made or deleted, a restore being built.
constexpr std::string_view ny_prefiks = ".ny-";
constexpr std::string_view slett_prefiks = ".slett-";
constexpr std::string_view gjenoppretter_prefiks = ".vuzuv-gjenoppretter-";
constexpr unsigned ingen_erstatning = 1u;  // RENAME_NOREPLACE

std::string skadet(std::string_view navn) { return std::string(navn) + " i sikkerhetskopien er skadet eller endret."; }

// Renames in one step and fails with EEXIST if the target exists, so no separate check can be
// overtaken by another process. Returns 0 or the errno.
int flytt_ny(int fra_mappe, const std::string& fra, int til_mappe, const std::string& til) {
  if (::syscall(SYS_renameat2, fra_mappe, fra.c_str(), til_mappe, til.c_str(), ingen_erstatning) == 0) return 0;
  return errno;
}

// Eight random bytes as 16 hex characters; the byte 0xA7 becomes "a7".
std::string tilfeldig_hale() {
  static const char* s = "0123456789abcdef";
  std::string ut;
  for (auto b : krypto::tilfeldige(8)) {
    ut += s[b >> 4];
    ut += s[b & 15];
  }
  return ut;
}

// Returns 0 or the errno. A write may take fewer bytes than asked, so the loop goes on from where
// it stopped.
int skriv_alt(int fd, const std::uint8_t* p, std::size_t n) {
  while (n > 0) {
    const ssize_t k = ::write(fd, p, n);
    if (k < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    p += k;
    n -= static_cast<std::size_t>(k);
  }
  return 0;
}

// Reads up to n bytes, stopping early only at the end of the file.
ssize_t les_opp_til(int fd, std::uint8_t* p, std::size_t n) {
  // A count below n therefore means the end of the file to the callers; on -1, errno is the one
  // read left.
  std::size_t lest = 0;
  while (lest < n) {
    const ssize_t k = ::read(fd, p + lest, n - lest);
    if (k < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (k == 0) break;
    lest += static_cast<std::size_t>(k);
  }
  return static_cast<ssize_t>(lest);
}

std::uint64_t naa_ms() {
  const auto t = std::chrono::system_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t).count();
  // A clock set before 1970 gives 0 instead of wrapping to a huge number.
  return ms < 0 ? 0 : static_cast<std::uint64_t>(ms);
}

// The id is used as a folder name, so only digits are let through; "/" and ".." can never get in.
// 24 places are more than the 20 digits a 64-bit number can have.
bool gyldig_id(std::string_view id) {
  return !id.empty() && id.size() <= 24 && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Empty parts are dropped, so "a//b/" gives "a" and "b", and "/" gives nothing.
std::vector<std::string> del_sti(std::string_view sti) {
  std::vector<std::string> ut;
  std::size_t i = 0;
  while (i <= sti.size()) {
    const std::size_t j = std::min(sti.find('/', i), sti.size());
    if (j > i) ut.emplace_back(sti.substr(i, j - i));
    i = j + 1;
  }
  return ut;
}

std::string sammen(const std::vector<std::string>& deler, std::size_t antall) {
  std::string ut;
  for (std::size_t i = 0; i < antall; ++i) ut += (i ? "/" : "") + deler[i];
  return ut;
}

// A trailing "/" would make the root's name empty and its parent the root itself.
std::string uten_sluttskille(std::string root) {
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  return root;
}

// The root "/" has no parts and is called "mappe"; "/home/x" gives "x".
std::string siste_navn(const std::string& root) {
  const auto deler = del_sti(root);
  return deler.empty() ? "mappe" : utf8_erstatt(deler.back());
}

// Removes hidden work folders whose lock no one holds: what a crash left.
void rydd(const std::string& mappe, std::initializer_list<std::string_view> prefikser) {
  // Errors are ignored throughout: a folder that could not be removed is tried again at the next
  // call.
  std::error_code ec;
  for (fs::directory_iterator it(mappe, ec), slutt; !ec && it != slutt; it.increment(ec)) {
    const std::string navn = it->path().filename().string();
    if (std::none_of(prefikser.begin(), prefikser.end(), [&](std::string_view p) { return navn.starts_with(p); }))
      continue;
    // O_NOFOLLOW makes a symbolic link with a matching name fail to open, so it is left alone.
    Fd d(::open(it->path().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    // A held lock means the work is still going on. Once taken, the lock stays with d until the
    // folder has been removed.
    if (!d || ::flock(d.get(), LOCK_EX | LOCK_NB) != 0) continue;
    std::error_code e2;
    fs::remove_all(it->path(), e2);
  }
}

// A new hidden folder "<prefiks><random>" in the folder, locked for as long as
// the answer lives. Its name, or the errno.
struct Arbeidsmappe {
  Fd fd;
  std::string navn;
  int feil = 0;
};
Arbeidsmappe lag_arbeidsmappe(int forelder, std::string_view prefiks, mode_t modus) {
  Arbeidsmappe a;
  // A name already taken, a failed open and a folder lost to a cleaner all lead to a new random
  // name, at most 100 times.
  for (int forsok = 0; forsok < 100; ++forsok) {
    a.navn = std::string(prefiks) + tilfeldig_hale();
    if (::mkdirat(forelder, a.navn.c_str(), modus) != 0) {
      if (errno == EEXIST) continue;
      a.feil = errno;
      return a;
    }
    a.fd = Fd(::openat(forelder, a.navn.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!a.fd) continue;
    ::flock(a.fd.get(), LOCK_EX);
    // A cleaner may have taken the folder before the lock: it must still be ours.
    struct stat egen{}, navngitt{};
    // Device and inode of the open descriptor are compared with what the name now points at; if
    // the folder was removed meanwhile, the lock would protect nothing.
    if (::fstat(a.fd.get(), &egen) == 0 && ::fstatat(forelder, a.navn.c_str(), &navngitt, AT_SYMLINK_NOFOLLOW) == 0 &&
        egen.st_ino == navngitt.st_ino && egen.st_dev == navngitt.st_dev)
      return a;
  }
  a.feil = EEXIST;
  return a;
}

// Two pieces' worth of buffer per thread, made once: fresh pages for every
// file would cost more than the cipher.
struct Puffere {
  // klar holds plaintext and is therefore wiped when the thread ends.
  std::vector<std::uint8_t> klar = std::vector<std::uint8_t>(bit), chiffer = std::vector<std::uint8_t>(bit);
  ~Puffere() { krypto::tork(klar); }
};
Puffere& puffere() {
  // Streams on one thread share these buffers, so one pass must be finished before the next begins
  // on that thread.
  thread_local Puffere p;
  return p;
}

// Failures of a streamed pass: which side, and the errno (0 for the cipher).
struct Stromfeil {
  // ingen is the default, so returning {} means success. skadet says that the stored bytes do not
  // hold together, as opposed to a failed read or write.
  enum Hvor { ingen, lese, skrive, chiffer, skadet } hvor = ingen;
  int e = 0;
};

struct Kryptert {
  // Counts plaintext, without header and tag.
  std::uint64_t bytes = 0;
  std::array<std::uint8_t, tag_len> tag{};
};

// Writes header, ciphertext and tag to ut, and gives the plaintext size and the tag in svar. After
// a failure ut may hold a partial file, which the caller must throw away.
Stromfeil krypter_strom(int inn, int ut, Visning nokkel, std::string_view aad, Kryptert& svar) {
  std::uint8_t hode[hode_len];
  std::memcpy(hode, magi, magi_len);
  // A fresh nonce for each file: GCM loses its protection if one is repeated under the same key.
  krypto::tilfeldig(hode + magi_len, 12);
  krypto::AesGcmStrom c;
  // The aad is covered by the tag but not stored, so decryption must be given exactly the same
  // text.
  if (!c.start(nokkel, {hode + magi_len, 12}, krypto::som_bytes(aad), true)) return {Stromfeil::chiffer};
  if (int e = skriv_alt(ut, hode, hode_len)) return {Stromfeil::skrive, e};
  auto& [klar, chiffer] = puffere();
  // The plaintext left in the buffer is wiped however the pass ends.
  struct Tork {
    std::vector<std::uint8_t>& b;
    // A reference, so the destructor sees the final count. Pieces start at the front of the
    // buffer: after 100 bytes 100 are wiped, after 3 MiB the whole buffer is.
    std::uint64_t& n;
    ~Tork() { krypto::tork(b.data(), static_cast<std::size_t>(std::min<std::uint64_t>(n, bit))); }
  } tork{klar, svar.bytes};
  for (;;) {
    const ssize_t n = les_opp_til(inn, klar.data(), bit);
    if (n < 0) return {Stromfeil::lese, errno};
    if (n == 0) break;
    svar.bytes += static_cast<std::uint64_t>(n);
    // Stops past 2^36 bytes (64 GiB), about where GCM's limit for a single nonce lies.
    if (svar.bytes > (std::uint64_t{1} << 36)) return {Stromfeil::chiffer};
    if (!c.del(klar.data(), static_cast<std::size_t>(n), chiffer.data())) return {Stromfeil::chiffer};
    if (int e = skriv_alt(ut, chiffer.data(), static_cast<std::size_t>(n))) return {Stromfeil::skrive, e};
    // A short piece is the last one. A file of exactly 1 MiB goes round once more and ends on the
    // empty read above.
    if (static_cast<std::size_t>(n) < bit) break;
  }
  if (!c.slutt_krypter(svar.tag.data())) return {Stromfeil::chiffer};
  if (int e = skriv_alt(ut, svar.tag.data(), tag_len)) return {Stromfeil::skrive, e};
  return {};
}

// The stored tag of an encrypted file (its last 16 bytes), or none.
std::optional<std::array<std::uint8_t, tag_len>> lagret_tag(int inn) {
  struct stat st{};
  if (::fstat(inn, &st) != 0 || st.st_size < static_cast<off_t>(hode_len + tag_len)) return std::nullopt;
  std::array<std::uint8_t, tag_len> t{};
  // pread leaves the file offset alone, so dekrypter_strom can still read the same descriptor from
  // its start.
  if (::pread(inn, t.data(), tag_len, st.st_size - static_cast<off_t>(tag_len)) != static_cast<ssize_t>(tag_len))
    return std::nullopt;
  return t;
}

// Decrypts from the start of `inn` into `ut`; what was written counts only
// when the answer is no failure.
Stromfeil dekrypter_strom(int inn, int ut, Visning nokkel, std::string_view aad) {
  struct stat st{};
  if (::fstat(inn, &st) != 0) return {Stromfeil::lese, errno};
  if (st.st_size < static_cast<off_t>(hode_len + tag_len)) return {Stromfeil::skadet};
  std::uint8_t hode[hode_len];
  if (les_opp_til(inn, hode, hode_len) != static_cast<ssize_t>(hode_len)) return {Stromfeil::lese, errno ? errno : EIO};
  if (std::memcmp(hode, magi, magi_len) != 0) return {Stromfeil::skadet};
  krypto::AesGcmStrom c;
  if (!c.start(nokkel, {hode + magi_len, 12}, krypto::som_bytes(aad), false)) return {Stromfeil::chiffer};
  // The ciphertext length follows from the file size: 140 - 24 - 16 = 100. Reading exactly this
  // much leaves the tag as the next bytes.
  std::uint64_t igjen = static_cast<std::uint64_t>(st.st_size) - hode_len - tag_len;
  auto& [klar, chiffer] = puffere();
  // igjen counts down to zero, so the total is kept apart for the wiping.
  std::uint64_t i_alt = igjen;
  struct Tork {
    std::vector<std::uint8_t>& b;
    std::uint64_t n;
    ~Tork() { krypto::tork(b.data(), static_cast<std::size_t>(std::min<std::uint64_t>(n, bit))); }
  } tork{klar, i_alt};
  while (igjen > 0) {
    const std::size_t onsket = static_cast<std::size_t>(std::min<std::uint64_t>(igjen, bit));
    const ssize_t n = les_opp_til(inn, chiffer.data(), onsket);
    if (n < 0) return {Stromfeil::lese, errno};
    if (static_cast<std::size_t>(n) != onsket) return {Stromfeil::skadet};  // shrank while read
    if (!c.del(chiffer.data(), onsket, klar.data())) return {Stromfeil::chiffer};
    if (int e = skriv_alt(ut, klar.data(), onsket)) return {Stromfeil::skrive, e};
    igjen -= onsket;
  }
  std::uint8_t tag[tag_len];
  if (les_opp_til(inn, tag, tag_len) != static_cast<ssize_t>(tag_len)) return {Stromfeil::skadet};
  // Only here does a wrong key, a wrong aad or a changed byte show, after the plaintext has
  // already gone to ut. That is why gjenopprett_fil writes under a temporary name.
  if (!c.slutt_dekrypter(tag)) return {Stromfeil::skadet};
  return {};
}

// The key as stored; none when "nokkel.bin" does not exist.
Resultat<std::optional<Hemmelighet>> les_nokkel(int mappe) {
  std::string blob;
  if (int e = plattform::les_fil(mappe, nokkelnavn, blob, 1 << 20)) {
    // A missing file is an empty success, whereas an unreadable one is an error.
    // sikkerhetskopi_nokkel depends on the difference: it makes a new key only when there is none,
    // not when the old one fails to open.
    if (e == ENOENT) return std::optional<Hemmelighet>{};
    return Feil{std::string("Kunne ikke lese ") + nokkelnavn + ": " + systemtekst(e)};
  }
  auto apnet = plattform::dpapi_las_opp(krypto::som_bytes(blob));
  if (!apnet) return Feil{feil_las_opp};
  if (apnet->size() != 32) return Feil{feil_skadet_nokkel};
  return std::optional<Hemmelighet>(std::move(*apnet));
}

Resultat<Fd> apne(const std::string& mappe) {
  auto m = plattform::apne_mappe(mappe);
  if (!m.fd) return Feil{systemtekst(m.feil)};
  return std::move(m.fd);
}

// Gives the descriptor in the folder's info.json. A missing folder and an unreadable info.json are
// reported alike as not found, while bad contents give the parser's text; feil may be null when
// the reason does not matter.
std::optional<Sikkerhetskopi> les_beskrivelse(int mappe, const std::string& id, std::string* feil = nullptr) {
  Fd d(::openat(mappe, id.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  std::string tekst;
  if (!d || plattform::les_fil(d.get(), "info.json", tekst, 16 << 20) != 0) {
    if (feil) *feil = feil_fant_ikke;
    return std::nullopt;
  }
  auto s = poster::sikkerhetskopi_fra_json(tekst);
  if (!s) {
    if (feil) *feil = s.feil();
    return std::nullopt;
  }
  return *s;
}

// One entry of the sealed list: the path's bytes and the stored file's tag.
struct Listepost {
  // The position in the list matters too: entry 0 belongs to the stored file "1.morvakopi", entry
  // 1 to "2.morvakopi".
  std::string sti;
  std::string merke;
};

// Paths and tags are raw bytes that need not be valid UTF-8, which JSON strings require, so both
// are written as Base64.
std::string liste_json(const std::vector<Listepost>& liste) {
  nlohmann::json ut = nlohmann::json::array();
  for (const auto& p : liste)
    ut.push_back({{"sti", base64::skriv(krypto::som_bytes(p.sti))}, {"merke", base64::skriv(krypto::som_bytes(p.merke))}});
  return ut.dump();
}

std::optional<std::vector<Listepost>> liste_les(std::string_view tekst) {
  // With exceptions off, a parse error gives a discarded value, which is not an array and so ends
  // in the same refusal.
  auto j = nlohmann::json::parse(tekst, nullptr, false);
  if (!j.is_array()) return std::nullopt;
  std::vector<Listepost> ut;
  for (const auto& e : j) {
    if (!e.is_object() || !e.contains("sti") || !e.contains("merke") || !e["sti"].is_string() ||
        !e["merke"].is_string())
      return std::nullopt;
    auto sti = base64::les_tekst(e["sti"].get<std::string>());
    auto merke = base64::les_tekst(e["merke"].get<std::string>());
    // One bad entry rejects the whole list, since skipping it would shift the numbers of the files
    // after it.
    if (!sti || !merke || merke->size() != tag_len) return std::nullopt;
    ut.push_back({std::move(*sti), std::move(*merke)});
  }
  return ut;
}

// Writes a small file whole into a folder no one else sees yet.
int skriv_liten(int mappe, const char* navn, std::string_view bytes) {
  // O_TRUNC lets info.json be written again when sikkerhetskopi_ta has to try another id.
  Fd f(::openat(mappe, navn, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!f) return errno;
  return skriv_alt(f.get(), reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Seals the name and source for info.json as Base64. An empty answer means that the encryption
// failed. The aad "info" must match the one in apne_skjult.
std::string skjult_for(const poster::Skjult& s, Visning nokkel) {
  auto blob = sikkerhetskopi_krypter_fil(nokkel, "info", krypto::som_bytes(poster::skjult_skriv_json(s)));
  return blob ? base64::skriv(*blob) : std::string();
}

// A missing field, bad Base64, a wrong key and bad JSON all give none. The restore uses this as a
// test of whether the key fits the backup.
std::optional<poster::Skjult> apne_skjult(const Sikkerhetskopi& s, const Hemmelighet& nokkel) {
  if (!s.skjult) return std::nullopt;
  auto blob = base64::les(*s.skjult);
  if (!blob) return std::nullopt;
  auto klar = sikkerhetskopi_dekrypter_fil(nokkel, "info", *blob);
  if (!klar) return std::nullopt;
  auto h = poster::skjult_fra_json({reinterpret_cast<const char*>(klar->data()), klar->size()});
  if (!h) return std::nullopt;
  return *h;
}

}  // namespace

Resultat<std::string> sikkerhetskopi_mappe() {
  const fs::path mappe = plattform::app_datamappe() / "sikkerhetskopier";
  std::error_code ec;
  fs::create_directories(mappe.parent_path(), ec);
  if (ec) return Feil{vuzuv::systemtekst(ec.value())};
  // EEXIST is the ordinary case after the first run; the chmod below then narrows a folder that
  // already had wider permissions.
  if (::mkdir(mappe.c_str(), 0700) != 0 && errno != EEXIST) return Feil{systemtekst(errno)};
  // The source's files lie here: no one else may look in.
  ::chmod(mappe.c_str(), 0700);
  return mappe.string();
}

// Gives the stored key, or makes, seals and stores a new one the first time.
Resultat<Hemmelighet> sikkerhetskopi_nokkel(const std::string& mappe) {
  auto d = apne(mappe);
  if (!d) return d.som_feil();
  auto lest = les_nokkel(d->get());
  if (!lest) return lest.som_feil();
  if (*lest) return std::move(**lest);
  Hemmelighet ny(32);
  krypto::tilfeldig(ny.data(), ny.size());
  auto forseglet = plattform::dpapi_beskytt(ny);
  if (!forseglet) return forseglet.som_feil();
  // The new key is returned only after it has been stored: a backup made with a key that was lost
  // could not be opened again.
  const int e = plattform::skriv_ny(d->get(), nokkelnavn,
                                    {reinterpret_cast<const char*>(forseglet->data()), forseglet->size()});
  if (e == EEXIST) {
    // Another process stored the first key meanwhile: use that one.
    auto vinner = les_nokkel(d->get());
    if (!vinner) return vinner.som_feil();
    if (!*vinner) return Feil{std::string("Kunne ikke lese ") + nokkelnavn + ": " + systemtekst(ENOENT)};
    return std::move(**vinner);
  }
  if (e != 0) return Feil{std::string("Kunne ikke skrive ") + nokkelnavn + ": " + systemtekst(e)};
  return ny;
}

// Unlike sikkerhetskopi_nokkel this makes no key, and it folds all failures into none, so the list
// can still be shown without one.
std::optional<Hemmelighet> sikkerhetskopi_nokkel_om_finnes(const std::string& mappe) {
  auto d = apne(mappe);
  if (!d) return std::nullopt;
  auto lest = les_nokkel(d->get());
  if (!lest || !*lest) return std::nullopt;
  return std::move(**lest);
}

// The in-memory counterpart of krypter_strom, with the same header in front, used for the sealed
// list and the hidden name.
Resultat<Bytes> sikkerhetskopi_krypter_fil(Visning nokkel, std::string_view aad, Visning klar) {
  if (nokkel.size() != 32) return Feil{"Ugyldig nøkkellengde for AES-256-GCM."};
  if (klar.size() > (std::size_t{1} << 36)) return Feil{feil_krypter};
  Bytes ut(hode_len);
  std::memcpy(ut.data(), magi, magi_len);
  krypto::tilfeldig(ut.data() + magi_len, 12);
  auto c = krypto::aes_gcm_krypter(nokkel, {ut.data() + magi_len, 12}, krypto::som_bytes(aad), klar);
  if (!c) return Feil{feil_krypter};
  ut.insert(ut.end(), c->begin(), c->end());
  return ut;
}

Resultat<Hemmelighet> sikkerhetskopi_dekrypter_fil(Visning nokkel, std::string_view navn, Visning kryptert) {
  // The sizes are checked before the parts are taken out, so a truncated blob is reported as
  // damaged instead of being read past its end.
  if (kryptert.size() < magi_len || std::memcmp(kryptert.data(), magi, magi_len) != 0 ||
      kryptert.size() < hode_len + tag_len)
    return Feil{skadet(navn)};
  // navn does double duty: it is the aad and also the name in the error message, so it must be the
  // text used when encrypting.
  auto klar = krypto::aes_gcm_dekrypter(nokkel, kryptert.subspan(magi_len, 12), krypto::som_bytes(navn),
                                        kryptert.subspan(hode_len));
  if (!klar) return Feil{skadet(navn)};
  return std::move(*klar);
}

// Joins the parts again with single separators, so "a//b/" becomes "a/b". Besides messages, the
// restore without a list uses it as aad.
std::string sikkerhetskopi_stitekst(std::string_view relativ) {
  std::string ut;
  for (const auto& del : del_sti(relativ)) ut += (ut.empty() ? "" : "/") + utf8_erstatt(del);
  return ut;
}

Resultat<std::vector<std::string>> sikkerhetskopi_relativ_sti(std::string_view sti) {
  const Feil feil{"Ugyldig filsti: " + std::string(sti)};
  if (sti.empty() || sti.front() == '/' || sti.find('\0') != std::string_view::npos) return feil;
  auto deler = del_sti(sti);
  // A leading "." is refused, while later ones are dropped: "a/./b" gives "a" and "b", but "./a"
  // fails. As ".." is refused as well, the first part is always kept and callers may use back() on
  // the answer.
  if (deler.empty() || deler.front() == ".") return feil;
  std::vector<std::string> ut;
  for (auto& d : deler) {
    if (d == "..") return feil;
    if (d != ".") ut.push_back(std::move(d));
  }
  return ut;
}

Sikkerhetskopi sikkerhetskopi_vis_skjult(Sikkerhetskopi s, const Hemmelighet* nokkel) {
  if (nokkel != nullptr && s.skjult) {
    if (auto h = apne_skjult(s, *nokkel)) {
      s.navn = h->navn;
      s.kilde = h->kilde;
    }
  } else if (nokkel == nullptr && s.skjult && s.navn.empty()) {
    s.navn = "Sikkerhetskopi";
  }
  s.skjult.reset();
  return s;
}

Resultat<Sikkerhetskopi> sikkerhetskopi_ta(const std::string& mappe, const std::string& root_inn,
                                           const std::vector<std::string>& filer, const Hemmelighet& nokkel) {
  const std::string root = uten_sluttskille(root_inn);
  auto d = apne(mappe);
  if (!d) return d.som_feil();
  // Runs before this call makes its own work folder, and clears what interrupted runs left behind.
  rydd(mappe, {ny_prefiks, slett_prefiks});

  Sikkerhetskopi s;
  s.laget = naa_ms();
  s.kryptert = true;
  s.filer = static_cast<std::uint32_t>(filer.size());

  Arbeidsmappe arbeid = lag_arbeidsmappe(d->get(), ny_prefiks, 0700);
  if (!arbeid.fd) return Feil{systemtekst(arbeid.feil)};
  const fs::path arbeidssti = fs::path(mappe) / arbeid.navn;
  // From here on each failure must return through avbryt, which removes the work folder while
  // arbeid still holds its lock.
  auto avbryt = [&](std::string feil) -> Resultat<Sikkerhetskopi> {
    std::error_code ec;
    fs::remove_all(arbeidssti, ec);
    return Feil{std::move(feil)};
  };

  std::vector<Listepost> liste;
  if (!filer.empty()) {
    if (::mkdirat(arbeid.fd.get(), "filer", 0700) != 0) return avbryt(systemtekst(errno));
    Fd filmappe(::openat(arbeid.fd.get(), "filer", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!filmappe) return avbryt(systemtekst(errno));
    std::set<std::string> sett;
    for (std::size_t k = 0; k < filer.size(); ++k) {
      const auto& sti = filer[k];
      auto deler = sikkerhetskopi_relativ_sti(sti);
      if (!deler) return avbryt(deler.feil());
      // The normalised path is what is compared and stored, so "a/b" and "a//b" count as the same
      // file below.
      const std::string relativ = sammen(*deler, deler->size());
      // Stored files are numbered from 1 in the order of filer, so their real names appear only in
      // the sealed list.
      const std::string lagret = std::to_string(k + 1) + suffiks;
      if (!sett.insert(relativ).second)
        return avbryt(utf8_erstatt(deler->back()) + suffiks +
                      " finnes alt i kopimappen; to kopier fikk samme navn, og den første er beholdt");
      // O_NONBLOCK: a FIFO among the files must not hang the backup.
      Fd inn(::open((root + "/" + relativ).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
      struct stat st{};
      // The check is made on the open descriptor, so it concerns the very file that will be read.
      // Folders give EISDIR, and pipes, devices and sockets EINVAL.
      int e = !inn ? errno : ::fstat(inn.get(), &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : !S_ISREG(st.st_mode) ? EINVAL : 0;
      if (e) return avbryt("Kunne ikke lese " + utf8_erstatt(sti) + ": " + systemtekst(e));
      ::fcntl(inn.get(), F_SETFL, 0);
      ::posix_fadvise(inn.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
      Fd ut(::openat(filmappe.get(), lagret.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
      if (!ut) return avbryt("Kunne ikke skrive " + utf8_erstatt(sti) + ": " + systemtekst(errno));
      Kryptert k_svar;
      // The number is the aad, so two stored files that have changed places no longer decrypt;
      // gjenopprett_ved_liste passes the same number.
      const Stromfeil f = krypter_strom(inn.get(), ut.get(), nokkel, std::to_string(k + 1), k_svar);
      if (f.hvor == Stromfeil::lese) return avbryt("Kunne ikke lese " + utf8_erstatt(sti) + ": " + systemtekst(f.e));
      if (f.hvor == Stromfeil::skrive) return avbryt("Kunne ikke skrive " + utf8_erstatt(sti) + ": " + systemtekst(f.e));
      if (f.hvor != Stromfeil::ingen) return avbryt(feil_krypter);
      // What was read is not kept in the page cache: a backup must not push out the user's work.
      ::posix_fadvise(inn.get(), 0, 0, POSIX_FADV_DONTNEED);
      s.bytes += k_svar.bytes;
      // Numbers repeat from backup to backup under the same key. The tag in the list is what tells
      // this backup's "1.morvakopi" from another's.
      liste.push_back({relativ, std::string(reinterpret_cast<const char*>(k_svar.tag.data()), tag_len)});
    }
  }

  const poster::Skjult skjult{siste_navn(root), utf8_erstatt(root)};
  // Written even when filer is empty, as an empty array, so the restore still finds a list.
  auto listeblob = sikkerhetskopi_krypter_fil(nokkel, "navn", krypto::som_bytes(liste_json(liste)));
  const std::string skjult_tekst = skjult_for(skjult, nokkel);
  if (!listeblob || skjult_tekst.empty()) return avbryt(feil_krypter);
  if (int e = skriv_liten(arbeid.fd.get(), listenavn, {reinterpret_cast<const char*>(listeblob->data()), listeblob->size()}))
    return avbryt(systemtekst(e));
  // navn and kilde in s are still unset while info.json is written; the real values lie sealed in
  // skjult and are filled in only for the answer at the end.
  s.skjult = skjult_tekst;

  // Everything reaches the disk before the backup gets its name, and it
  // shows whole or not at all.
  std::uint64_t n = s.laget;
  // The id starts as the creation time in milliseconds. If 1700000000000 is taken, 1700000000001
  // is tried next, while laget stays as it was.
  for (bool forste = true;; forste = false, ++n) {
    s.id = std::to_string(n);
    if (int e = skriv_liten(arbeid.fd.get(), "info.json", poster::sikkerhetskopi_info_json(s))) return avbryt(systemtekst(e));
    // The first round flushes the whole file system, files and list included. Later rounds have
    // changed only info.json, so syncing that one is enough.
    if (forste) {
      if (::syncfs(arbeid.fd.get()) != 0) return avbryt(systemtekst(errno));
    } else {
      Fd info(::openat(arbeid.fd.get(), "info.json", O_RDONLY | O_CLOEXEC));
      if (!info || ::fsync(info.get()) != 0) return avbryt(systemtekst(errno));
    }
    const int e = flytt_ny(d->get(), arbeid.navn, d->get(), s.id);
    if (e == 0) break;
    // A taken id leads to another round; other errors give up and remove the work folder.
    if (e != EEXIST && e != ENOTEMPTY) return avbryt(systemtekst(e));
  }
  ::fsync(d->get());
  s.navn = skjult.navn;
  s.kilde = skjult.kilde;
  s.skjult.reset();
  return s;
}

std::vector<Sikkerhetskopi> sikkerhetskopi_les_alle(const std::string& mappe, const Hemmelighet* nokkel) {
  std::vector<Sikkerhetskopi> ut;
  auto d = apne(mappe);
  if (!d) return ut;
  std::error_code ec;
  for (fs::directory_iterator it(mappe, ec), slutt; !ec && it != slutt; it.increment(ec)) {
    const std::string navn = it->path().filename().string();
    // Hidden names are work folders, either unfinished or on their way out.
    if (navn.starts_with(".")) continue;
    // Entries without a readable descriptor are passed over. That covers the key file as well,
    // which lies in the same folder and cannot be opened as a directory.
    if (auto s = les_beskrivelse(d->get(), navn)) ut.push_back(sikkerhetskopi_vis_skjult(std::move(*s), nokkel));
  }
  // Newest first; backups with the same time keep the order in which they were read.
  std::stable_sort(ut.begin(), ut.end(), [](const auto& a, const auto& b) { return a.laget > b.laget; });
  return ut;
}

// Finds the folder and the key for sikkerhetskopi_ta; the very first backup creates both.
Resultat<Sikkerhetskopi> sikkerhetskopi_lag(const std::string& root, const std::vector<std::string>& filer) {
  auto mappe = sikkerhetskopi_mappe();
  if (!mappe) return mappe.som_feil();
  auto nokkel = sikkerhetskopi_nokkel(*mappe);
  if (!nokkel) return nokkel.som_feil();
  return sikkerhetskopi_ta(*mappe, root, filer, *nokkel);
}

Resultat<std::vector<Sikkerhetskopi>> sikkerhetskopi_liste() {
  auto mappe = sikkerhetskopi_mappe();
  if (!mappe) return mappe.som_feil();
  rydd(*mappe, {ny_prefiks, slett_prefiks});
  // May be none, and the backups are then listed without their hidden names.
  auto nokkel = sikkerhetskopi_nokkel_om_finnes(*mappe);
  return sikkerhetskopi_les_alle(*mappe, nokkel ? &*nokkel : nullptr);
}

// Answers with the list as it stands after the deletion, so the caller need not ask again.
Resultat<std::vector<Sikkerhetskopi>> sikkerhetskopi_slett(const std::string& id) {
  if (!gyldig_id(id)) return Feil{feil_ugyldig_id};
  auto mappe = sikkerhetskopi_mappe();
  if (!mappe) return mappe.som_feil();
  auto d = apne(*mappe);
  if (!d) return d.som_feil();
  // Out of the list first, in one step; then away.
  const std::string bort = std::string(slett_prefiks) + tilfeldig_hale();
  // ENOENT counts as done: the backup is already gone, and the fresh list is returned as usual.
  if (int e = flytt_ny(d->get(), id, d->get(), bort); e != 0 && e != ENOENT) return Feil{systemtekst(e)};
  else if (e == 0) {
    // Locked, so a cleaner in another process leaves it to us.
    Fd laas(::openat(d->get(), bort.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (laas) ::flock(laas.get(), LOCK_EX);
    std::error_code ec;
    // If a cleaner got in before the lock, nothing is left to remove, which remove_all does not
    // treat as an error.
    fs::remove_all(fs::path(*mappe) / bort, ec);
    if (ec) return Feil{vuzuv::systemtekst(ec.value())};
  }
  return sikkerhetskopi_liste();
}

// Adds up the sizes of the files as they are now, without the 40 bytes of header and tag each one
// gains. A missing file counts as nothing, but an invalid path fails the call.
Resultat<poster::Plassvar> sikkerhetskopi_plass(const std::string& root_inn, const std::vector<std::string>& filer) {
  const std::string root = uten_sluttskille(root_inn);
  poster::Plassvar p;
  for (const auto& sti : filer) {
    auto deler = sikkerhetskopi_relativ_sti(sti);
    if (!deler) return deler.som_feil();
    struct stat st{};
    if (::stat((root + "/" + sammen(*deler, deler->size())).c_str(), &st) == 0 && st.st_size > 0)
      p.bytes += static_cast<std::uint64_t>(st.st_size);
  }
  auto mappe = sikkerhetskopi_mappe();
  if (!mappe) return mappe.som_feil();
  struct statvfs v{};
  // f_bavail counts the blocks open to ordinary users, in units of f_frsize: 1000 blocks of 4096
  // bytes give 4096000.
  if (::statvfs(mappe->c_str(), &v) == 0) p.ledig = static_cast<std::uint64_t>(v.f_bavail) * v.f_frsize;
  return p;
}

namespace {

// Restores one file into `mappe` under `navn`: written under a hidden name,
// and given its own only once its tag has checked.
Resultat<Ferdig> gjenopprett_fil(int inn, int mappe, const std::string& navn, const Hemmelighet* nokkel,
                                 std::string_view aad, const std::string& vist) {
  const std::string midlertidig = ".vuzuv-del-" + tilfeldig_hale();
  // Mode 0666 less the umask gives a restored file the user's ordinary permissions, not the narrow
  // ones of the backup. O_EXCL ensures that the temporary file is new.
  Fd ut(::openat(mappe, midlertidig.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!ut) return Feil{"Kunne ikke skrive " + utf8_erstatt(navn) + ": " + systemtekst(errno)};
  Stromfeil f;
  // A null key means that the backup was stored in the clear; the bytes are then copied as they
  // are, with no tag to check.
  if (nokkel != nullptr) {
    f = dekrypter_strom(inn, ut.get(), *nokkel, aad);
  } else {
    auto& buf = puffere().chiffer;
    for (;;) {
      const ssize_t n = les_opp_til(inn, buf.data(), bit);
      if (n < 0) { f = {Stromfeil::lese, errno}; break; }
      if (n == 0) break;
      if (int e = skriv_alt(ut.get(), buf.data(), static_cast<std::size_t>(n))) { f = {Stromfeil::skrive, e}; break; }
    }
  }
  // The order of the chain matters: the rename stands inside the later conditions, so it is tried
  // only when the stream succeeded. Whatever fails, the temporary file is removed below.
  Resultat<Ferdig> svar = Ferdig{};
  if (f.hvor == Stromfeil::lese) svar = Feil{systemtekst(f.e)};
  else if (f.hvor == Stromfeil::skrive) svar = Feil{"Kunne ikke skrive " + utf8_erstatt(navn) + ": " + systemtekst(f.e)};
  else if (f.hvor != Stromfeil::ingen) svar = Feil{skadet(vist)};
  else if (int e = flytt_ny(mappe, midlertidig, mappe, navn); e == EEXIST || e == ENOTEMPTY)
    svar = Feil{utf8_erstatt(navn) + " finnes alt i kopimappen; to kopier fikk samme navn, og den første er beholdt"};
  else if (e != 0)
    svar = Feil{"Kunne ikke skrive " + utf8_erstatt(navn) + ": " + systemtekst(e)};
  if (!svar) ::unlinkat(mappe, midlertidig.c_str(), 0);
  return svar;
}

// Opens (making them) the folders above the file's place in the restore.
Resultat<Fd> mappe_for(int rot, const std::vector<std::string>& deler) {
  // All parts but the last: {"a", "b", "c.txt"} gives a/b. deler must not be empty, which
  // sikkerhetskopi_relativ_sti guarantees.
  std::vector<std::string> over(deler.begin(), deler.end() - 1);
  // The path through /proc names the open descriptor itself, so the folders are made below the
  // work folder that the caller holds.
  auto m = plattform::apne_mappe("/proc/self/fd/" + std::to_string(rot), over, true, true);
  if (!m.fd) return Feil{systemtekst(m.feil)};
  return std::move(m.fd);
}

// Walks "filer" as a backup without a sealed list is read.
Resultat<Ferdig> gjenopprett_ved_gang(const fs::path& filer, int rot, const Hemmelighet* nokkel) {
  std::error_code ec;
  // A backup without "filer" restores as empty instead of failing.
  if (!fs::is_directory(fs::symlink_status(filer, ec))) return Ferdig{};
  for (fs::recursive_directory_iterator it(filer, fs::directory_options::skip_permission_denied, ec), slutt;
       !ec && it != slutt; it.increment(ec)) {
    std::error_code e2;
    if (!it->is_regular_file(e2) || it->is_symlink(e2)) continue;
    std::string relativ = it->path().lexically_relative(filer).string();
    if (nokkel != nullptr) {
      // In an encrypted backup only names with the suffix are files to restore;
      // "a/b.txt.morvakopi" goes back to "a/b.txt".
      if (!relativ.ends_with(suffiks)) continue;
      relativ.resize(relativ.size() - std::strlen(suffiks));
    }
    auto deler = sikkerhetskopi_relativ_sti(relativ);
    if (!deler) continue;
    auto mappe = mappe_for(rot, *deler);
    if (!mappe) return mappe.som_feil();
    Fd inn(::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!inn) return Feil{systemtekst(errno)};
    const std::string tekst = sikkerhetskopi_stitekst(relativ);
    // The path text is both aad and display name here, unlike in gjenopprett_ved_liste, where the
    // aad is the file's number.
    auto r = gjenopprett_fil(inn.get(), mappe->get(), deler->back(), nokkel, tekst, tekst);
    if (!r) return r;
  }
  return Ferdig{};
}

Resultat<Ferdig> gjenopprett_ved_liste(int backup, const std::vector<Listepost>& liste, int rot,
                                       const Hemmelighet& nokkel) {
  // May fail to open. With an empty list that does not matter; otherwise the first entry is
  // reported as damaged.
  Fd filer(::openat(backup, "filer", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  for (std::size_t k = 0; k < liste.size(); ++k) {
    const std::string vist = sikkerhetskopi_stitekst(liste[k].sti);
    auto deler = sikkerhetskopi_relativ_sti(liste[k].sti);
    // The paths were checked when the backup was made, so an invalid one here means that the list
    // itself is wrong.
    if (!deler) return Feil{skadet(listenavn)};
    const std::string lagret = std::to_string(k + 1) + suffiks;
    Fd inn(filer ? ::openat(filer.get(), lagret.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC) : -1);
    if (!inn) return Feil{skadet(vist)};
    // The stored file must be the one the list names (not one from another backup).
    auto tag = lagret_tag(inn.get());
    // Compared before anything is written, so a file that does not belong here is refused without
    // being decrypted.
    if (!tag || !krypto::like(*tag, krypto::som_bytes(liste[k].merke))) return Feil{skadet(vist)};
    auto mappe = mappe_for(rot, *deler);
    if (!mappe) return mappe.som_feil();
    auto r = gjenopprett_fil(inn.get(), mappe->get(), deler->back(), &nokkel, std::to_string(k + 1), vist);
    if (!r) return r;
  }
  return Ferdig{};
}

}  // namespace

// Restores one backup into a new folder and returns its path. reserve is the parent folder used
// when the place the backup came from no longer exists.
Resultat<std::string> sikkerhetskopi_gjenopprett_ta(const std::string& mappe, const std::string& id,
                                                    const std::string& reserve) {
  if (!gyldig_id(id)) return Feil{feil_ugyldig_id};
  auto d = apne(mappe);
  if (!d) return Feil{feil_fant_ikke};
  std::string feil;
  auto s = les_beskrivelse(d->get(), id, &feil);
  if (!s) return Feil{feil};
  Fd backup(::openat(d->get(), id.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!backup) return Feil{feil_fant_ikke};

  // Key and list are settled before anything is made outside.
  const bool kryptert = s->kryptert || s->skjult.has_value();
  std::optional<Hemmelighet> nokkel;
  std::optional<std::vector<Listepost>> liste;
  if (kryptert) {
    auto lest = les_nokkel(d->get());
    if (!lest) return lest.som_feil();
    if (!*lest) return Feil{feil_ingen_nokkel};
    nokkel = std::move(**lest);
    // If the hidden name opens, the key is right, and a list that fails must be damaged. If
    // neither opens, the key is reported as the wrong one.
    const bool skjult_apnet = apne_skjult(*s, *nokkel).has_value();
    std::string blob;
    const int e = plattform::les_fil(backup.get(), listenavn, blob, std::size_t{1} << 30);
    // A missing list is allowed: liste stays empty and the files are found by walking the folder
    // instead.
    if (e != 0 && e != ENOENT) return Feil{systemtekst(e)};
    if (e == 0) {
      auto klar = sikkerhetskopi_dekrypter_fil(*nokkel, "navn", krypto::som_bytes(blob));
      if (!klar) return Feil{s->skjult && !skjult_apnet ? feil_feil_nokkel : skadet(listenavn)};
      liste = liste_les({reinterpret_cast<const char*>(klar->data()), klar->size()});
      if (!liste) return Feil{skadet(listenavn)};
    } else if (s->skjult && !skjult_apnet) {
      return Feil{feil_feil_nokkel};
    }
  }
  const Sikkerhetskopi vist = sikkerhetskopi_vis_skjult(*s, nokkel ? &*nokkel : nullptr);

  std::string forelder = reserve;
  if (const std::string kilde = uten_sluttskille(vist.kilde); !kilde.empty()) {
    // Prefers the folder the source lay in: "/home/x/prosjekt" gives "/home/x". The parent of "/"
    // is "/" itself, so that case falls back to reserve.
    const fs::path over = fs::path(kilde).parent_path();
    std::error_code ec;
    if (!over.empty() && over != fs::path(kilde) && fs::is_directory(over, ec)) forelder = over.string();
  }
  // The name comes from the descriptor, which a plain backup does not seal.
  std::string navn = vist.navn;
  // Without separators the name stays a single folder name: "a/b" becomes "a_b (gjenopprettet)".
  // The ending also keeps a name such as ".." from meaning another folder.
  std::replace(navn.begin(), navn.end(), '/', '_');
  const std::string grunnavn = navn + " (gjenopprettet)";

  auto fd_forelder = plattform::apne_mappe(forelder, {}, false, true);
  if (!fd_forelder.fd) return Feil{"Kunne ikke lage " + (fs::path(forelder) / grunnavn).string() + ": " + systemtekst(fd_forelder.feil)};
  // Looks only for the restore prefix, since this is the user's own folder and not the backup
  // folder.
  rydd(forelder, {gjenoppretter_prefiks});
  // Mode 0777 less the umask, as the folder becomes an ordinary one of the user's after the
  // rename.
  Arbeidsmappe arbeid = lag_arbeidsmappe(fd_forelder.fd.get(), gjenoppretter_prefiks, 0777);
  if (!arbeid.fd) return Feil{"Kunne ikke lage " + (fs::path(forelder) / grunnavn).string() + ": " + systemtekst(arbeid.feil)};

  // The result is held back instead of returned at once: the folder gets its final name first, and
  // a failure is reported after that.
  Resultat<Ferdig> r = liste ? gjenopprett_ved_liste(backup.get(), *liste, arbeid.fd.get(), *nokkel)
                             : gjenopprett_ved_gang(fs::path(mappe) / id / "filer", arbeid.fd.get(),
                                                    kryptert ? &*nokkel : nullptr);
  ::syncfs(arbeid.fd.get());
  // A failure part-way keeps what was restored (every file in it checked).
  for (int i = 1; i <= 999; ++i) {
    // The first try has no number, so the names run "x (gjenopprettet)", "x (gjenopprettet) 2" and
    // so on up to 999.
    const std::string kandidat = i == 1 ? grunnavn : grunnavn + " " + std::to_string(i);
    const int e = flytt_ny(fd_forelder.fd.get(), arbeid.navn, fd_forelder.fd.get(), kandidat);
    if (e == EEXIST || e == ENOTEMPTY) continue;
    // Without a usable name the restored files would stay hidden, so they are removed before the
    // error is returned.
    if (e != 0) {
      std::error_code ec;
      fs::remove_all(fs::path(forelder) / arbeid.navn, ec);
      return Feil{"Kunne ikke lage " + (fs::path(forelder) / kandidat).string() + ": " + systemtekst(e)};
    }
    ::fsync(fd_forelder.fd.get());
    if (!r) return r.som_feil();
    return (fs::path(forelder) / kandidat).string();
  }
  // Reached only when all 999 names are taken.
  std::error_code ec;
  fs::remove_all(fs::path(forelder) / arbeid.navn, ec);
  return Feil{"Fant ikke et ledig navn for " + grunnavn + "."};
}

// Uses the desktop folder as the fallback place.
Resultat<std::string> sikkerhetskopi_gjenopprett(const std::string& id) {
  auto mappe = sikkerhetskopi_mappe();
  if (!mappe) return mappe.som_feil();
  return sikkerhetskopi_gjenopprett_ta(*mappe, id, plattform::skrivebord().string());
}

}  // namespace vuzuv::sikkerhetskopier

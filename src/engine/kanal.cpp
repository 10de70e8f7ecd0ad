/*
 * Speaks HTTP/1.1 to the engine over a Unix socket, one connection per request. engine_kall
 * connects, checks who is at the other end, writes head and body, reads the whole reply and leaves
 * it to tolk_svar, which splits head from body and undoes chunking. Two pieces of process-wide
 * state feed each call: the key, made on first use, and the registered engine pid. The pid should
 * be set before calls are made, since without it only the peer's user is checked.
 */
#include "engine/kanal.hpp"
#include "grunn/systemtekst.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "grunn/krypto.hpp"
#include "grunn/utf8.hpp"
#include "plattform/unixsokkel.hpp"

namespace vuzuv::engine {

namespace fs = std::filesystem;

namespace {

// 0 means that no engine is registered. Atomic, so it can be set and read from different threads.
std::atomic<pid_t> registrert{0};

constexpr std::string_view blanke = " \t\r\n\v\f";

std::string_view trim(std::string_view s) {
  const auto a = s.find_first_not_of(blanke);
  if (a == std::string_view::npos) return {};
  return s.substr(a, s.find_last_not_of(blanke) - a + 1);
}


// A line up to LF, without the LF and one CR before it.
std::string_view neste_linje(std::string_view& rest) {
  // Without an LF the remainder is the last line, and rest becomes empty, which ends the caller's
  // loop.
  const auto lf = rest.find('\n');
  std::string_view linje = rest.substr(0, lf);
  rest = lf == std::string_view::npos ? std::string_view{} : rest.substr(lf + 1);
  if (!linje.empty() && linje.back() == '\r') linje.remove_suffix(1);
  return linje;
}

// "HTTP/1.1 200 OK" gives 200. The protocol field is not looked at; a second field that is
// missing, not a number or above 65535 gives none.
std::optional<std::uint16_t> statuskode(std::string_view linje) {
  // The second field of the line split at runs of white space.
  auto start = linje.find_first_not_of(blanke);
  if (start == std::string_view::npos) return std::nullopt;
  auto slutt = linje.find_first_of(blanke, start);
  if (slutt == std::string_view::npos) return std::nullopt;
  start = linje.find_first_not_of(blanke, slutt);
  if (start == std::string_view::npos) return std::nullopt;
  std::string_view felt = linje.substr(start, linje.find_first_of(blanke, start) - start);
  if (felt.starts_with('+')) felt.remove_prefix(1);
  if (felt.empty()) return std::nullopt;
  std::uint32_t n = 0;
  for (char c : felt) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<std::uint32_t>(c - '0');
    if (n > 65535) return std::nullopt;
  }
  return static_cast<std::uint16_t>(n);
}

// The name must match in full, whatever its case, with no blank before the colon. In the value,
// "chunked" may stand anywhere, as in "gzip, chunked".
bool er_chunket(std::string_view linje) {
  const auto kolon = linje.find(':');
  if (kolon == std::string_view::npos) return false;
  const std::string_view navn = linje.substr(0, kolon);
  constexpr std::string_view te = "transfer-encoding";
  if (navn.size() != te.size()) return false;
  for (std::size_t i = 0; i < te.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(navn[i])) != te[i]) return false;
  std::string verdi(linje.substr(kolon + 1));
  for (auto& c : verdi) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return verdi.find("chunked") != std::string::npos;
}

std::optional<std::uint64_t> hex64(std::string_view s) {
  if (s.starts_with('+')) s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  std::uint64_t n = 0;
  for (char c : s) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return std::nullopt;
    // Tested before the shift, which would push the top four bits out: 16 digits always fit, a
    // 17th only after a leading zero.
    if (n > (UINT64_MAX >> 4)) return std::nullopt;
    n = (n << 4) | static_cast<std::uint64_t>(d);
  }
  return n;
}

}  // namespace

// The pid in the name keeps processes that share the folder from using the same socket path.
fs::path engine_sokkelsti(const fs::path& kjoretid) {
  return kjoretid / ("vuzuv-" + std::to_string(::getpid()) + ".sock");
}

Resultat<Ferdig> privat_mappe(const fs::path& mappe) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(mappe, ec))) {
    fs::create_directories(mappe.parent_path(), ec);
    // EEXIST is let through: if someone else made the folder in the meantime, the checks below
    // judge it like any existing one.
    if (::mkdir(mappe.c_str(), 0700) != 0 && errno != EEXIST) return Feil{vuzuv::systemtekst(errno)};
  }
  struct stat st{};
  // lstat does not follow a link, so a symlink to a folder fails the S_ISDIR test.
  if (::lstat(mappe.c_str(), &st) != 0) return Feil{vuzuv::systemtekst(errno)};
  // Any right for group or others is refused: mode 0750 leaves 050 after the mask.
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0)
    return Feil{"kjøretidsmappen " + mappe.string() + " er ikke privat"};
  return Ferdig{};
}

// 32 random bytes as 64 hex digits, made once even when threads race here, and unchanged for the
// rest of the process.
const std::string& engine_nokkel() {
  static std::once_flag gang;
  static std::string nokkel;
  std::call_once(gang, [] {
    std::uint8_t b[32];
    krypto::tilfeldig(b, sizeof b);
    static constexpr char hex[] = "0123456789abcdef";
    for (std::uint8_t x : b) {
      nokkel += hex[x >> 4];
      nokkel += hex[x & 15];
    }
    krypto::tork(b, sizeof b);
  });
  return nokkel;
}

void sett_motorpid(pid_t pid) { registrert = pid; }
pid_t motorpid() { return registrert; }

// "5\r\nhello\r\n0\r\n\r\n": the size line ends at 1, data runs from 3 to 8, and pos moves to 10,
// where the size 0 ends the loop. An unreadable size also ends it, and what was gathered so far is
// returned.
std::string chunket_kropp(std::string_view rest) {
  // An offset walks the body: dropping each chunk from the front would copy the rest every time.
  std::string ut;
  ut.reserve(rest.size());
  std::size_t pos = 0;
  while (rest.size() - pos >= 2) {
    const auto k = rest.find("\r\n", pos);
    if (k == std::string_view::npos) break;
    std::string_view linje = rest.substr(pos, k - pos);
    // Only a line with other than ASCII needs decoding (and its Unicode blanks trimming).
    std::string dekodet;
    if (std::any_of(linje.begin(), linje.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
      linje = dekodet = utf8_erstatt(linje);
    // Chunk extensions after a semicolon are dropped before the size is read.
    linje = linje.substr(0, linje.find(';'));
    const auto storrelse = hex64(dekodet.empty() ? trim(linje) : utf8_trim(linje));
    if (!storrelse || *storrelse == 0) break;
    const std::uint64_t data = k + 2;
    std::uint64_t slutt;
    // The size may be anything up to 64 bits, so the sum is checked before it is compared with the
    // length.
    if (__builtin_add_overflow(data, *storrelse, &slutt)) break;
    if (slutt > rest.size()) {
      // The body ends inside this chunk: the part that arrived is kept.
      ut.append(rest.substr(data));
      break;
    }
    ut.append(rest.substr(data, *storrelse));
    // Skips the CRLF after the data. The cap keeps pos within rest, since the loop condition
    // subtracts it from the size.
    pos = static_cast<std::size_t>(std::min<std::uint64_t>(slutt + 2, rest.size()));
  }
  return ut;
}

Resultat<Motorsvar> tolk_svar(std::string_view svar) {
  const auto skille = svar.find("\r\n\r\n");
  if (svar.size() < 4 || skille == std::string_view::npos) return Feil{"Motoren svarte uten hode."};
  // Only the head is decoded as text; the body stays raw, because chunk sizes count its original
  // bytes.
  const std::string hode = utf8_erstatt(svar.substr(0, skille));
  const std::string_view raa = svar.substr(skille + 4);
  std::string_view rest = hode;
  // neste_linje also moves rest past the status line, so the loop below sees header lines only.
  const auto kode = hode.empty() ? std::nullopt : statuskode(neste_linje(rest));
  if (!kode) return Feil{"Motoren svarte uten statuslinje."};
  bool chunket = false;
  while (!rest.empty() && !chunket) chunket = er_chunket(neste_linje(rest));
  return Motorsvar{*kode, chunket ? chunket_kropp(raa) : std::string(raa)};
}

// With a body the request is a POST, without one a GET. Any status counts as success here; an
// error means that no readable reply came.
Resultat<Motorsvar> engine_kall(const fs::path& sokkel, std::string_view sti, const std::optional<std::string>& kropp,
                                std::chrono::nanoseconds lesegrense) {
  auto s = plattform::koble_til(sokkel, lesegrense);
  if (!s) return Feil{"Motoren svarer ikke: " + s.feil()};
  // The server answers /health without a key: the peer must be ours before anything is sent.
  const auto motpart = s->motpart();
  const pid_t barn = motorpid();
  // With a registered engine the peer's pid must match too; with 0 the same user is enough.
  if (!motpart || motpart->uid != ::getuid() || (barn != 0 && motpart->pid != barn))
    return Feil{"Motoren svarer ikke: en annen prosess svarer på sokkelen"};
  std::string hode = std::string(kropp ? "POST " : "GET ") + std::string(sti) +
                     " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\nAccept: application/json\r\n"
                     "Authorization: Bearer " + engine_nokkel() + "\r\n";
  // Content-Length counts the bytes of kropp, which must be written unchanged right after the
  // head.
  if (kropp) hode += "Content-Type: application/json\r\nContent-Length: " + std::to_string(kropp->size()) + "\r\n";
  hode += "\r\n";
  int e = s->skriv(hode);
  if (e == 0 && kropp) e = s->skriv(*kropp);
  if (e != 0) return Feil{std::string("Fikk ikke sendt til motoren: ") + vuzuv::systemtekst(e)};
  auto svar = s->les_alt();
  if (!svar) return Feil{"Motoren svarte ikke ferdig: " + svar.feil()};
  return tolk_svar(*svar);
}

// False for every failure, from a refused connection to a status other than 200, so it can be
// polled while the engine starts.
bool engine_helsesjekk(const fs::path& sokkel) {
  auto r = engine_kall(sokkel, "/health", std::nullopt, std::chrono::milliseconds(800));
  return r && r->status == 200;
}

}  // namespace vuzuv::engine

/*
 * Writes audit events as JSON lines when the policy asks for it. An event gets its time, user,
 * machine and program version, goes first to the shared folder if the policy names one, and then
 * to the month's file in the local folder. A failure in the shared folder is noted in the local
 * line rather than stopping the write. After a local write, old monthly files are removed.
 */
#include "revisjon/revisjon.hpp"
#include "grunn/systemtekst.hpp"

#include <fcntl.h>
#include <glib.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>

#include "plattform/mapper.hpp"
#include "plattform/trygge_filer.hpp"
#include "virksomhet/retningslinjer.hpp"

namespace vuzuv::revisjon {

namespace fs = std::filesystem;


namespace {

// Guards lokal_mappe, which is set by revisjon_mappe_sett and copied by revisjon_skriv.
std::mutex mappe_mutex;
std::optional<fs::path> lokal_mappe;

std::uint64_t naa_ms() {
  const auto d = std::chrono::system_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
  // A clock set before 1970 gives 0 instead of wrapping to a huge unsigned number.
  return ms < 0 ? 0 : static_cast<std::uint64_t>(ms);
}

bool gyldig_utf8(const std::string& s) {
  return g_utf8_validate(s.data(), static_cast<gssize>(s.size()), nullptr) != 0;
}

std::string to(unsigned v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

}  // namespace

std::string bruker_navn() {
  std::string navn;
  // The effective user id is also what fil_legg_til_linje compares file owners with.
  if (const passwd* pw = ::getpwuid(::geteuid()); pw != nullptr && pw->pw_name != nullptr) navn = pw->pw_name;
  return !navn.empty() && gyldig_utf8(navn) ? navn : "ukjent";
}

std::string maskin_navn() {
  char buf[256] = {};
  // One byte is held back because gethostname need not terminate a name it cuts short; the zeroed
  // buffer then does.
  if (::gethostname(buf, sizeof buf - 1) != 0) return "ukjent";
  std::string navn = buf;
  return !navn.empty() && gyldig_utf8(navn) ? navn : "ukjent";
}

// As an example, "blå maskin." becomes "bl__maskin": one '_' for the two-byte å, one for the
// space, and the last dot is dropped. A name of dots alone gives an empty string.
std::string filnavn_vask(const std::string& navn) {
  std::string ut;
  // One '_' per character, also for one of several bytes.
  for (const char* p = navn.c_str(); *p != '\0';) {
    const unsigned char c = static_cast<unsigned char>(*p);
    // The 0x80 test keeps the result independent of the locale, where isalnum may accept high
    // bytes.
    const bool ok = std::isalnum(c) != 0 && c < 0x80;
    ut += (ok || c == '-' || c == '.' || c == '_') ? static_cast<char>(c) : '_';
    // A byte that is not valid UTF-8 alone starts or belongs to a longer character, so the step
    // goes to the next character start; the line below makes sure p always advances.
    const char* neste = gyldig_utf8(std::string(1, *p)) ? p + 1 : g_utf8_find_next_char(p, nullptr);
    p = (neste == nullptr || neste <= p) ? p + 1 : neste;
  }
  const auto fra = ut.find_first_not_of('.');
  if (fra == std::string::npos) return "";
  ut = ut.substr(fra, ut.find_last_not_of('.') - fra + 1);
  return ut.size() > 60 ? ut.substr(0, 60) : ut;
}

std::string revisjon_tid(std::uint64_t ms) {
  const std::uint64_t sek = ms / 1000;
  std::int64_t dager = static_cast<std::int64_t>(sek / 86400);
  const unsigned s = sek % 86400;
  // Civil date from days since 1970 (proleptic Gregorian).
  dager += 719468;
  // Counts in 400-year eras of 146097 days, with years starting on 1 March so the leap day comes
  // last. For 2026-03-05 the shifted day is 739985: era 5, doe 9500, yoe 26, doy 4, mp 0, which
  // gives day 5 of month 3 in 2026.
  const std::int64_t era = dager / 146097;
  const unsigned doe = static_cast<unsigned>(dager - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t aar = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned dag = doy - (153 * mp + 2) / 5 + 1;
  const unsigned mnd = mp < 10 ? mp + 3 : mp - 9;
  // January and February close the March-based year, so they belong to the next calendar year.
  if (mnd <= 2) aar += 1;
  std::string a = std::to_string(aar);
  while (a.size() < 4) a = "0" + a;
  std::string millis = std::to_string(ms % 1000);
  while (millis.size() < 3) millis = "0" + millis;
  return a + "-" + to(mnd) + "-" + to(dag) + "T" + to(s / 3600) + ":" + to(s / 60 % 60) + ":" + to(s % 60) + "." + millis +
         "Z";
}

void revisjon_rydd(const fs::path& mappe, const std::string& tid) {
  auto tall = [](const std::string& t, std::size_t fra, std::size_t n) -> std::optional<int> {
    if (t.size() < fra + n) return std::nullopt;
    int v = 0;
    for (std::size_t i = fra; i < fra + n; ++i) {
      if (t[i] < '0' || t[i] > '9') return std::nullopt;
      v = v * 10 + (t[i] - '0');
    }
    return v;
  };
  const auto aar = tall(tid, 0, 4), mnd = tall(tid, 5, 2);
  if (!aar || !mnd) return;
  // Months are compared as one number. For 2026-03 the limit is 2026 * 12 + 3 - 13 = 24302:
  // 2025-02 is exactly 24302 and stays, 2025-01 is 24301 and goes.
  const int grense = *aar * 12 + *mnd - 13;
  std::error_code ec;
  for (fs::directory_iterator it(mappe, ec), slutt; !ec && it != slutt; it.increment(ec)) {
    const std::string navn = it->path().filename().string();
    // Seven characters of year and month plus ".jsonl" make 13; files with other lengths or
    // endings are left alone.
    if (navn.size() != 13 || navn.substr(7) != ".jsonl") continue;
    const auto y = tall(navn, 0, 4), m = tall(navn, 5, 2);
    if (!y || !m || *y * 12 + *m >= grense) continue;
    // A separate error code, so one file that cannot be removed does not end the loop.
    std::error_code sec;
    fs::remove(it->path(), sec);
  }
}

Resultat<Ferdig> fil_legg_til_linje(const fs::path& sti, const std::string& tekst, Eier eier) {
  // O_NOFOLLOW refuses a symbolic link as the last path part, and O_NONBLOCK keeps the open from
  // hanging on a FIFO without a reader.
  const int fd = ::open(sti.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd < 0) return Feil{sti.string() + ": " + plattform::systemtekst(errno)};
  plattform::Fd vakt(fd);
  struct stat st {};
  // Checks the opened descriptor, not the path, so the file tested is the very file written to
  // even if the name is swapped meanwhile.
  if (::fstat(fd, &st) != 0) return Feil{sti.string() + ": " + plattform::systemtekst(errno)};
  if (!S_ISREG(st.st_mode)) return Feil{sti.string() + ": " + plattform::systemtekst(EINVAL)};
  if (eier == Eier::bare_denne_brukeren && (st.st_uid != ::geteuid() || st.st_nlink != 1))
    return Feil{sti.string() + " tilhører en annen bruker."};
  const std::string linje = tekst + "\n";
  // With O_APPEND, a single write places the whole line at the current end of the file, also when
  // other processes append. A short write is reported as EIO and not continued, since the rest
  // could land after another's line.
  const ssize_t n = ::write(fd, linje.data(), linje.size());
  if (n < 0) return Feil{sti.string() + ": " + plattform::systemtekst(errno)};
  if (static_cast<std::size_t>(n) != linje.size()) return Feil{sti.string() + ": " + plattform::systemtekst(EIO)};
  return Ferdig{};
}

Json revisjonslinje(const Json& hendelse, std::uint64_t ms) {
  // std::map orders std::string keys by bytes, which is UTF-8 byte order.
  std::map<std::string, Json> felt;
  felt["format"] = 1;
  felt["tid"] = revisjon_tid(ms);
  for (const auto& [k, v] : hendelse.items()) felt[k] = v;
  // Set after the event's own fields, so an event cannot supply a different user, machine or
  // version.
  felt["bruker"] = bruker_navn();
  felt["maskin"] = maskin_navn();
  felt["vuzuv"] = VUZUV_VERSJON;
  Json ut = Json::object();
  for (auto& [k, v] : felt) ut[k] = std::move(v);
  return ut;
}

void revisjon_mappe_sett(std::optional<fs::path> mappe) {
  std::lock_guard l(mappe_mutex);
  lokal_mappe = std::move(mappe);
}

Resultat<bool> revisjon_skriv(const Json& hendelse) {
  const auto& r = virksomhet::retningslinjer_hent();
  if (r.feil) return Feil{*r.feil};
  if (!r.linjer || !r.linjer->revisjonslogg) return false;
  // The same instant gives both the line's time and the file's month, so an event at the turn of a
  // month lands in the file its own time names.
  const std::uint64_t ms = naa_ms();
  Json linje = revisjonslinje(hendelse, ms);
  const std::string maaned = revisjon_tid(ms).substr(0, 7);
  std::optional<fs::path> lokal;
  {
    // The path is copied so that the lock is not held during file work.
    std::lock_guard l(mappe_mutex);
    lokal = lokal_mappe;
  }
  if (r.linjer->revisjonsmappe) {
    const fs::path felles = *r.linjer->revisjonsmappe;
    std::optional<std::string> feil;
    std::error_code ec;
    // A missing shared folder is not created here; it is recorded as an error like a failed
    // append.
    if (!fs::is_directory(felles, ec))
      feil = felles.string() + " finnes ikke";
    else if (auto a = fil_legg_til_linje(felles / (filnavn_vask(maskin_navn()) + "-" + filnavn_vask(bruker_navn()) + ".jsonl"),
                                         linje.dump(-1, ' ', false, Json::error_handler_t::replace),
                                         Eier::bare_denne_brukeren);
             !a)
      feil = a.feil();
    if (feil) {
      // The key goes in its byte-order place among the others.
      std::map<std::string, Json> felt;
      for (auto& [k, v] : linje.items()) felt[k] = v;
      felt["fellesFeil"] = *feil;
      linje = Json::object();
      for (auto& [k, v] : felt) linje[k] = std::move(v);
    }
  }
  if (!lokal) return true;
  std::error_code ec;
  fs::create_directories(*lokal, ec);
  if (ec) return Feil{systemtekst(ec.value())};
  ::chmod(lokal->c_str(), 0700);
  // The replace handler turns invalid UTF-8 in an event into U+FFFD, where dump would otherwise
  // throw and lose the line.
  if (auto a = fil_legg_til_linje(*lokal / (maaned + ".jsonl"), linje.dump(-1, ' ', false, Json::error_handler_t::replace)); !a)
    return a.som_feil();
  revisjon_rydd(*lokal, revisjon_tid(ms));
  return true;
}

}  // namespace vuzuv::revisjon

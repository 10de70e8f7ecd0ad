/*
 * Reports the progress and outcome of a window-less run and ends its process, and lists the watch
 * folder's entries. The job is published once in `celle` and read without a lock by the rest. A
 * run ends either through `integrasjon_ferdig` or through `integrasjon_avbryt`; both take
 * `sluttlaas` first and then write through `integrasjon_skriv_svar`, which takes `utlaas`, so the
 * locks must keep that order. Partial results and clean-up hooks are stored beforehand under
 * mutexes of their own, so that whichever thread ends the run can use them.
 */
#include "integrasjon/integrasjon.hpp"
#include "grunn/systemtekst.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "grunn/synlig.hpp"
#include "grunn/utf8.hpp"
#include "grunn/sluttkode.hpp"
#include "plattform/filsystem.hpp"
#include "plattform/prosess.hpp"
#include "plattform/skjerm.hpp"
#include "plattform/trygge_filer.hpp"

namespace vuzuv::integrasjon {

namespace {

// Null until a job is set. The Jobb behind it is never freed or replaced, so a pointer from
// `jobbcelle` can be kept without a lock.
std::atomic<const Jobb*> celle{nullptr};
std::atomic<bool> startet{false};

// Every write to stdout and to the --resultat file goes under this lock, one
// whole line at a time, so a run ended from the deadline thread never cuts a
// line or a file in half.
std::mutex& utlaas() {
  static std::mutex m;
  return m;
}

// Held for good by the first final answer: a second one (the deadline firing
// while the front end reports) waits until the process has ended.
std::mutex& sluttlaas() {
  static std::mutex m;
  return m;
}

// The files a run has done so far, as the front end last reported them: a run
// cut short still names them in its failure line.
struct Delsvar {
  std::mutex m;
  nlohmann::json felt = nlohmann::json::object();
};

Delsvar& delsvar() {
  // Never deleted, so a thread still running while static objects are destroyed at exit can use
  // it. `rydding` does the same.
  static Delsvar* d = new Delsvar();
  return *d;
}

struct Rydding {
  std::mutex m;
  std::function<void()> laasslipp, avslutning;
  std::string finder_mappe;
};

Rydding& rydding() {
  static Rydding* r = new Rydding();
  return *r;
}

// Copies the hook under the lock and calls it after letting go: the mutex is not recursive, so a
// hook that came back to a setter here would otherwise deadlock.
void kall(std::function<void()> Rydding::*hvilken) {
  std::function<void()> f;
  {
    std::lock_guard l(rydding().m);
    f = rydding().*hvilken;
  }
  if (f) f();
}

[[noreturn]] void slutt(int kode) { plattform::avslutt_prosess(kode); }

void skriv_stdout(const std::string& tekst) {
  std::fwrite(tekst.data(), 1, tekst.size(), stdout);
  std::fflush(stdout);
}

void skriv_stderr(const std::string& tekst) {
  std::fwrite(tekst.data(), 1, tekst.size(), stderr);
  std::fflush(stderr);
}

// Replaces `sti` with `innhold` through a sibling and a rename, so the file
// under its own name is always whole. The error text on failure.
std::string skriv_hel_fil(const std::string& sti, const std::string& innhold) {
  const int e = plattform::erstatt_fil(sti, innhold);
  return e == 0 ? std::string() : plattform::systemtekst(e);
}

bool tekstmodus() {
  const Jobb* j = jobbcelle();
  return j != nullptr && j->ren;
}

}  // namespace

void jobbcelle_sett(Jobb jobb) {
  static std::once_flag fylt;
  // The release store pairs with the acquire load in `jobbcelle`: a thread that sees the pointer
  // also sees a fully built Jobb.
  std::call_once(fylt, [&] { celle.store(new Jobb(std::move(jobb)), std::memory_order_release); });
}

const Jobb* jobbcelle() { return celle.load(std::memory_order_acquire); }

void jobb_start_merk() { startet.exchange(true); }
bool jobb_startet() { return startet.load(); }

void finder_mappe_sett(std::string sti) {
  std::lock_guard l(rydding().m);
  rydding().finder_mappe = std::move(sti);
}

void finder_mappe_rydd() {
  std::string sti;
  {
    std::lock_guard l(rydding().m);
    // The swap empties the stored path, so a second call finds nothing to remove, and the slow
    // removal runs outside the lock.
    sti.swap(rydding().finder_mappe);
  }
  if (!sti.empty()) plattform::fjern_mappe_uten_lenker(sti);
}

void sett_laasslipp(std::function<void()> f) {
  std::lock_guard l(rydding().m);
  rydding().laasslipp = std::move(f);
}

void sett_avslutningsrydd(std::function<void()> f) {
  std::lock_guard l(rydding().m);
  rydding().avslutning = std::move(f);
}

// Wakes once a second and measures on the steady clock, so setting the system time does not move
// the limits. Elapsed time is cut to whole seconds.
void fristvakt_kjor(std::uint64_t frist, std::chrono::seconds motorgrense) {
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const auto gatt = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    if (!jobb_startet() && gatt >= motorgrense) integrasjon_avbryt(som_tall(Sluttkode::feil), "Motoren i vinduet startet ikke.");
    // The deadline must be exceeded, not just reached: with `frist` 10 the run ends once 11 whole
    // seconds have passed. With 0 the loop goes on for as long as the process lives.
    if (frist != 0 && static_cast<std::uint64_t>(gatt.count()) > frist) break;
  }
  // Must come before `integrasjon_avbryt`, which does not return and does not call this hook
  // itself.
  kall(&Rydding::laasslipp);
  integrasjon_avbryt(som_tall(Sluttkode::feil), "Fristen på " + std::to_string(frist) + " sekunder gikk ut.");
}

void integrasjon_fristvakt(std::uint64_t frist) { fristvakt_kjor(frist, std::chrono::seconds(121)); }

std::string feillinje(int kode, const std::string& melding) {
  const Jobb* j = jobbcelle();
  // nlohmann::json keeps its keys sorted by bytes.
  nlohmann::json linje = {
      {"feil", melding}, {"format", 1}, {"kode", kode}, {"kommando", j != nullptr ? j->kommando : std::string()},
      {"ok", false},     {"vuzuv", VUZUV_VERSJON},
  };
  {
    std::lock_guard l(delsvar().m);
    // The host's own keys win; a reported field is only added under a name that is still free.
    for (const auto& [nokkel, verdi] : delsvar().felt.items())
      if (!linje.contains(nokkel)) linje[nokkel] = verdi;
  }
  // With `replace`, ill-formed UTF-8 in the message or the fields becomes U+FFFD instead of making
  // `dump` throw, which would lose the failure line.
  return linje.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void integrasjon_skriv_svar(const std::string& svar) {
  const Jobb* j = jobbcelle();
  std::lock_guard l(utlaas());
  if (j != nullptr && j->ren) {
    // Parses without exceptions: broken JSON gives a discarded value that fails `is_object` and so
    // ends in the general failure text.
    const auto v = nlohmann::json::parse(svar, nullptr, false);
    if (v.is_object() && v.contains("kode") && v["kode"].is_number_integer() && v["kode"].get<long long>() == 0 &&
        v.contains("tekst") && v["tekst"].is_string()) {
      // Written exactly as it is, with no escaping and no added newline, so the output is the text
      // alone.
      skriv_stdout(v["tekst"].get<std::string>());
    } else {
      const bool har_feil = v.is_object() && v.contains("feil") && v["feil"].is_string();
      skriv_stderr("Vuzuv: " + synlig_tekst(har_feil ? v["feil"].get<std::string>() : std::string("Noe gikk galt.")) + "\n");
    }
    return;
  }
  if (j != nullptr && j->resultat) {
    const std::string feil = skriv_hel_fil(*j->resultat, svar + "\n");
    // A failed write is only reported on stderr; the answer still goes to stdout below.
    if (!feil.empty()) skriv_stderr("Vuzuv: kunne ikke skrive " + synlig_tekst(*j->resultat) + ": " + feil + "\n");
  }
  skriv_stdout(svar + "\n");
}

void integrasjon_avbryt(int kode, const std::string& melding) {
  // Never unlocked, since the process ends below. The answer is written before the clean-up, so a
  // slow removal cannot hold it back.
  sluttlaas().lock();
  integrasjon_skriv_svar(feillinje(kode, melding));
  finder_mappe_rydd();
  // In text-only mode `integrasjon_skriv_svar` has already put the message on stderr, so it is not
  // repeated.
  if (!tekstmodus()) skriv_stderr("Vuzuv: " + synlig_tekst(melding) + "\n");
  slutt(kode);
}

int utkode(int kode) { return kode < 0 || kode > 255 ? 1 : kode; }

void integrasjon_ferdig(int kode, const std::string& svar) {
  // Must stay ahead of the lock: a call that returned with `sluttlaas` held would block every
  // later final answer.
  if (jobbcelle() == nullptr) return;
  sluttlaas().lock();
  integrasjon_skriv_svar(svar);
  finder_mappe_rydd();
  kall(&Rydding::avslutning);
  slutt(utkode(kode));
}

void integrasjon_delsvar(const std::string& svar) {
  auto felt = nlohmann::json::parse(svar, nullptr, false);
  // Anything but an object is dropped and the previous report stays. A valid report replaces the
  // old one whole, so a key it leaves out disappears.
  if (!felt.is_object()) return;
  nlohmann::json utvalg = nlohmann::json::object();
  for (const char* nokkel : {"kilde", "kopimappe", "skrevet", "ikkeLevert"})
    if (felt.contains(nokkel)) utvalg[nokkel] = felt[nokkel];
  std::lock_guard l(delsvar().m);
  delsvar().felt = std::move(utvalg);
}

void integrasjon_linje(const std::string& svar) {
  const Jobb* j = jobbcelle();
  if (j == nullptr) return;
  // Held across both the read and the rewrite of the file, or two threads could read the same
  // content and one line would be lost.
  std::lock_guard l(utlaas());
  if (j->resultat) {
    // Appended through a sibling too: the file is small, one line per item.
    std::string innhold;
    plattform::les_hel_fil(*j->resultat, innhold);
    skriv_hel_fil(*j->resultat, innhold + svar + "\n");
  }
  skriv_stdout(svar + "\n");
}

void integrasjon_logg(const std::string& linje) {
  const Jobb* j = jobbcelle();
  if (j == nullptr || j->stille) return;
  // Escaped before the newline is added, so one call gives one line on stderr even when `linje`
  // has line breaks in it.
  skriv_stderr(synlig_tekst(linje) + "\n");
}

// Compares in lower case, changing only ASCII letters, so "Film.MKV.CRDOWNLOAD" is passed over as
// well.
bool vaktnavn_hoppes_over(std::string_view navn) {
  std::string lav(navn);
  for (auto& c : lav)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (lav.size() == 1) return lav == ".";
  if (lav.rfind(".", 0) == 0 || lav.rfind("~$", 0) == 0) return true;
  // The length check comes first because `lav.size() - ending.size()` would wrap for a shorter
  // name and make `compare` throw.
  for (std::string_view ending : {".part", ".partial", ".crdownload", ".download", ".tmp", ".temp", ".icloud"})
    if (lav.size() >= ending.size() && lav.compare(lav.size() - ending.size(), ending.size(), ending) == 0) return true;
  return lav == "thumbs.db" || lav == "desktop.ini";
}

namespace {

std::uint64_t ms_av(const struct timespec& t) {
  // A time before 1970 counts as 0; cast to unsigned it would become a huge number and look like
  // the far future.
  if (t.tv_sec < 0) return 0;
  return static_cast<std::uint64_t>(t.tv_sec) * 1000u + static_cast<std::uint64_t>(t.tv_nsec / 1000000);
}

struct Avtrykk {
  std::uint64_t antall = 0, bytes = 0, sist = 0;
  bool skrives = false;  // an entry below shows the folder is still being written
};

// Walks a folder without following links; unreadable entries are passed over.
void gaa_gjennom(const std::string& mappe, Avtrykk& a) {
  DIR* d = ::opendir(mappe.c_str());
  if (d == nullptr) return;
  while (dirent* e = ::readdir(d)) {
    const std::string navn = e->d_name;
    if (navn == "." || navn == "..") continue;
    const std::string sti = mappe + "/" + navn;
    struct stat st;
    if (::lstat(sti.c_str(), &st) != 0) continue;
    // A "film.part" inside marks the folder as still being written, while a hidden name does not.
    // Either way the entry goes on to be counted below.
    if (vaktnavn_hoppes_over(navn) && navn[0] != '.') a.skrives = true;
    a.sist = std::max(a.sist, ms_av(st.st_mtim));
    // `lstat` reports a link as a link, so one that points to a folder is not entered and cannot
    // lead the walk in a circle.
    if (S_ISDIR(st.st_mode)) {
      gaa_gjennom(sti, a);
    } else if (!S_ISLNK(st.st_mode)) {
      a.antall += 1;
      a.bytes += static_cast<std::uint64_t>(st.st_size);
    }
  }
  ::closedir(d);
}

}  // namespace

std::variant<nlohmann::ordered_json, std::string> vakt_liste() {
  const Jobb* j = jobbcelle();
  if (j == nullptr || j->kommando != "vakt" || !j->kilde) return std::string("Ingen vaktmappe i denne jobben.");
  // Read before the scan, so an entry changed while it runs can be newer than `naa`; the age below
  // allows for that.
  const auto naa = static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count());
  DIR* d = ::opendir(j->kilde->c_str());
  if (d == nullptr) return "Kunne ikke lese innboksen: " + vuzuv::systemtekst(errno);
  std::vector<std::string> navnene;
  while (dirent* e = ::readdir(d)) {
    const std::string navn = e->d_name;
    if (navn != "." && navn != ".." && !vaktnavn_hoppes_over(navn)) navnene.push_back(navn);
  }
  ::closedir(d);
  std::sort(navnene.begin(), navnene.end());  // by bytes; a prefix sorts first
  nlohmann::ordered_json ut = nlohmann::ordered_json::array();
  for (const auto& navn : navnene) {
    const std::string sti = *j->kilde + "/" + navn;
    struct stat st;
    // An entry that vanished after the folder was read is skipped without failing the list, and so
    // are links.
    if (::lstat(sti.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) continue;
    Avtrykk a;
    // Starts from the entry's own time, so an empty folder has one too.
    a.sist = ms_av(st.st_mtim);
    const bool mappe = S_ISDIR(st.st_mode);
    if (mappe) {
      gaa_gjennom(sti, a);
    } else {
      a.antall = 1;
      a.bytes = static_cast<std::uint64_t>(st.st_size);
    }
    nlohmann::ordered_json oppforing;
    // Names can hold bytes that are not UTF-8, which JSON cannot carry; `sti_fra_tekst` gives the
    // original bytes back.
    oppforing["navn"] = sti_som_tekst(navn);
    oppforing["sti"] = sti_som_tekst(sti);
    oppforing["mappe"] = mappe;
    // Count, bytes and newest change: two files of 100 and 200 bytes, last changed at 5000 ms,
    // give "2:300:5000". A caller can compare two listings to see whether an entry has settled.
    oppforing["avtrykk"] = std::to_string(a.antall) + ":" + std::to_string(a.bytes) + ":" + std::to_string(a.sist);
    // A time ahead of `naa` gives age 0, since the unsigned subtraction would wrap to an enormous
    // age. A folder still being written also counts as brand new.
    oppforing["alderMs"] = a.skrives || a.sist > naa ? 0 : naa - a.sist;
    ut.push_back(std::move(oppforing));
  }
  return ut;
}

}  // namespace vuzuv::integrasjon

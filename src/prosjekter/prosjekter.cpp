/*
 * Stores each project's files in a folder named by its id and lets one process at a time claim a
 * project through a lock file in that folder. A call checks the id, and the file name if it has
 * one, then finds the root and goes to the project folder. Writing, deleting and tidying refuse
 * while another live process holds the lock; reading and listing do not look at it. The root comes
 * from a job or from prosjekter_rot_sett, which must have run before the first call when no job
 * names a folder. Claimed ids are remembered so that kildelaaser_slipp_alle can release them at
 * exit.
 */
#include "prosjekter/prosjekter.hpp"
#include "grunn/systemtekst.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "integrasjon/integrasjon.hpp"
#include "grunn/utf8.hpp"
#include "plattform/mapper.hpp"
#include "plattform/prosess.hpp"
#include "plattform/trygge_filer.hpp"

namespace vuzuv::prosjekter {

namespace fs = std::filesystem;
using plattform::Fd;

namespace {

// Null means that the job cell is asked instead. The release store and acquire load let a source
// be swapped while other threads call jobbmapper.
std::atomic<Jobbkilde> jobbkilde{nullptr};

// Guards rot_verdi, which stays empty until prosjekter_rot_sett runs; prosjekter_rot answers an
// error until then unless a job names the folder.
std::mutex rot_mutex;
std::optional<std::string> rot_verdi;

// Guards holdte, the ids claimed by this process, without duplicates and in the order taken.
std::mutex holdte_mutex;
std::vector<std::string> holdte;

const std::string laasnavn = poster::LAAS_NAVN;

// Tests ASCII ranges directly, so the answer does not depend on the locale. The full stop is let
// through for file names but not for ids.
bool idtegn(char c, bool punktum) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         (punktum && c == '.');
}

// The project folder: root and id, with the root opened as given and the id's
// folder entered without following a link.
struct Prosjektmappe {
  std::string rot;
  std::string id;
  // Joining is enough because gyldig_id has already ruled out slashes and full stops in the id.
  std::string sti() const { return (fs::path(rot) / id).string(); }
  plattform::Mappe apne(bool lag) const {
    const std::string deler[] = {id};
    return plattform::apne_mappe(rot, deler, lag, true);
  }
};

// Checks the id before the root and touches nothing on disk, so a project that does not exist yet
// still gets a Prosjektmappe.
Resultat<Prosjektmappe> prosjekt_mappe(const std::string& id) {
  if (!gyldig_id(id)) return Feil{"Ugyldig prosjekt: " + id};
  auto rot = prosjekter_rot();
  if (!rot) return rot.som_feil();
  return Prosjektmappe{*rot, id};
}

// Answers the folder, not a path to the file: the caller opens the folder and uses the checked
// name relative to it.
Resultat<Prosjektmappe> prosjekt_filsti(const std::string& id, const std::string& navn) {
  if (!gyldig_filnavn(navn)) return Feil{"Ugyldig navn i prosjektet: " + navn};
  return prosjekt_mappe(id);
}

// A missing, unreadable, non-UTF-8 or unparsable lock all read as none, which is why prosjekt_laas
// still has to check whether a file is in the way.
std::optional<poster::Laaseier> laas_i(int mappe) {
  std::string tekst;
  if (plattform::les_fil(mappe, laasnavn, tekst) != 0 || !gyldig_utf8(tekst)) return std::nullopt;
  auto l = poster::laaseier_fra_json(tekst);
  if (!l) return std::nullopt;
  return *l;
}

// None covers this process's own lock as well as a stale one, so the holder's own writes pass
// kildelaas_sjekk.
std::optional<poster::Laaseier> levende_eier(int mappe) {
  auto l = laas_i(mappe);
  if (l && laas_gjelder(*l, naa_ms())) return l;
  return std::nullopt;
}

// Claims and releases in this folder run one at a time across processes; the
// kernel drops the hold when a holder dies, so a crash never wedges a source.
class Mappevakt {
 public:
  // The descriptor is borrowed and must stay open longer than the guard, so callers declare the
  // opened folder first. A signal can interrupt the wait, hence the retry on EINTR.
  explicit Mappevakt(int fd) : fd_(fd) {
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~Mappevakt() { ::flock(fd_, LOCK_UN); }

 private:
  int fd_;
};

// The "OPPTATT: " prefix marks this refusal as an error; prosjekt_laas answers the same sentence
// without it, as an ordinary value.
Resultat<Ferdig> kildelaas_sjekk(int mappe) {
  if (auto l = levende_eier(mappe)) return Feil{"OPPTATT: " + kildelaas_melding(*l)};
  return Ferdig{};
}

// Same as above, for a folder that may not exist yet (then nothing holds it).
Resultat<Ferdig> kildelaas_sjekk(const Prosjektmappe& pm) {
  auto m = pm.apne(false);
  if (!m.fd) return Ferdig{};
  return kildelaas_sjekk(m.fd.get());
}

// Reads the owner and removes the file under one Mappevakt, so the lock cannot pass to another
// claimant between the two steps. A lock with another pid is left alone.
void kildelaas_fjern(const Prosjektmappe& pm) {
  auto m = pm.apne(false);
  if (!m.fd) return;
  Mappevakt vakt(m.fd.get());
  if (auto l = laas_i(m.fd.get()); l && l->pid == plattform::egen_pid()) ::unlinkat(m.fd.get(), laasnavn.c_str(), 0);
}

// When stat_ok is false the status could not be read, for instance because the entry vanished
// after it was listed, and st holds only zeros.
struct Oppforing {
  std::string navn;
  struct stat st{};
  bool stat_ok = false;
};

// The folder's entries (not "." and ".."), with their own or their target's status.
bool list_mappe(int mappe, bool folg_lenker, std::vector<Oppforing>& ut) {
  // closedir closes the descriptor it was given, so the listing runs on a duplicate and the
  // caller's stays open. The duplicate shares its read position with the original, which is why
  // the stream is rewound before reading.
  const int kopi = ::dup(mappe);
  if (kopi < 0) return false;
  DIR* d = ::fdopendir(kopi);
  if (d == nullptr) {
    ::close(kopi);
    return false;
  }
  ::rewinddir(d);
  while (const dirent* e = ::readdir(d)) {
    std::string navn = e->d_name;
    if (navn == "." || navn == "..") continue;
    Oppforing o{navn};
    // One entry without a status does not stop the listing; each caller decides whether stat_ok
    // matters to it.
    o.stat_ok = ::fstatat(mappe, navn.c_str(), &o.st, folg_lenker ? 0 : AT_SYMLINK_NOFOLLOW) == 0;
    ut.push_back(std::move(o));
  }
  ::closedir(d);
  return true;
}

std::string skrivefeil(const std::string& navn, int e) {
  return "Kunne ikke skrive " + navn + ": " + plattform::systemtekst(e);
}

}  // namespace

void jobbkilde_sett(Jobbkilde kilde) { jobbkilde.store(kilde, std::memory_order_release); }

// A source set with jobbkilde_sett wins over the job cell, even when it answers none.
std::optional<Jobbmapper> jobbmapper() {
  if (const Jobbkilde k = jobbkilde.load(std::memory_order_acquire)) return k();
  if (const auto* j = integrasjon::jobbcelle()) return Jobbmapper{j->prosjekt, j->ut};
  return std::nullopt;
}

void prosjekter_rot_sett() { prosjekter_rot_sett((plattform::app_datamappe() / "prosjekter").string()); }

void prosjekter_rot_sett(std::string rot) {
  std::lock_guard l(rot_mutex);
  rot_verdi = std::move(rot);
}

Resultat<std::string> prosjekter_rot() {
  // A job folder "/data/p" gives the root "/data/p/vuzuv". A job without `prosjekt` falls through
  // to the stored root.
  if (auto j = jobbmapper(); j && j->prosjekt) return (fs::path(*j->prosjekt) / "vuzuv").string();
  std::lock_guard l(rot_mutex);
  if (!rot_verdi) return Feil{"Prosjektmappen er ikke klar."};
  return *rot_verdi;
}

// With 8 to 64 characters and no full stop or slash, an id is one plain folder name: "abcd-123"
// passes, "abcd.123" and "abc-123" do not.
bool gyldig_id(std::string_view id) {
  return id.size() >= 8 && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) { return idtegn(c, false); });
}

// Refusing a leading full stop keeps the lock file and its ".laas." helpers out of reach of the
// store's read, write and delete calls.
bool gyldig_filnavn(std::string_view navn) {
  return !navn.empty() && navn.size() <= 100 && navn[0] != '.' &&
         std::all_of(navn.begin(), navn.end(), [](char c) { return idtegn(c, true); });
}

// Uses the wall clock because lock stamps are compared between processes. A clock set before 1970
// gives 0 rather than a huge unsigned number.
std::uint64_t naa_ms() {
  const auto d = std::chrono::system_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
  return ms < 0 ? 0 : static_cast<std::uint64_t>(ms);
}

bool laas_gjelder(const poster::Laaseier& eier, std::uint64_t naa) {
  return poster::laas_teller(eier, naa, plattform::egen_pid(), plattform::prosess_lever);
}

std::optional<poster::Laaseier> kildelaas_les(const std::string& mappe) {
  auto m = plattform::apne_mappe(mappe);
  if (!m.fd) return std::nullopt;
  return levende_eier(m.fd.get());
}

std::string kildelaas_melding(const poster::Laaseier& eier) {
  return poster::laas_opptatt_tekst(eier) + " akkurat nå (prosess " + std::to_string(eier.pid) + "). Prøv igjen når den er ferdig.";
}

Resultat<std::optional<std::string>> prosjekt_les(const std::string& id, const std::string& navn) {
  auto p = prosjekt_filsti(id, navn);
  if (!p) return p.som_feil();
  const Prosjektmappe& pm = *p;
  auto m = pm.apne(false);
  // A missing folder and a missing file both mean that nothing is stored, so both answer none;
  // other errors become a sentence.
  if (!m.fd && m.feil == ENOENT) return std::optional<std::string>{};
  std::string tekst;
  int e = m.fd ? plattform::les_fil(m.fd.get(), navn, tekst) : m.feil;
  if (e == ENOENT) return std::optional<std::string>{};
  if (e != 0) return Feil{"Kunne ikke lese " + navn + ": " + plattform::systemtekst(e)};
  if (!gyldig_utf8(tekst)) return Feil{"Kunne ikke lese " + navn + ": innholdet er ikke gyldig UTF-8"};
  return tekst;
}

Resultat<Ferdig> prosjekt_skriv(const std::string& id, const std::string& navn, const std::string& tekst) {
  auto p = prosjekt_filsti(id, navn);
  if (!p) return p.som_feil();
  const Prosjektmappe& pm = *p;
  // Checked before the folder is made or any file is touched, so a refused write leaves the
  // project as it was.
  if (auto s = kildelaas_sjekk(pm); !s) return s.som_feil();
  auto m = pm.apne(true);
  if (!m.fd) return Feil{plattform::systemtekst(m.feil)};
  // The text goes to a sibling name of this process and then replaces the target, so a reader
  // meets the old or the new content, not half of it. Mode 0600 keeps the file to its owner.
  if (int e = plattform::skriv_atomisk(m.fd.get(), navn, plattform::eget_sidenavn(navn), tekst, nullptr, 0600)) return Feil{skrivefeil(navn, e)};
  return Ferdig{};
}

Resultat<Ferdig> prosjekt_slett(const std::string& id) {
  auto p = prosjekt_mappe(id);
  if (!p) return p.som_feil();
  const Prosjektmappe& pm = *p;
  if (auto s = kildelaas_sjekk(pm); !s) return s.som_feil();
  std::error_code ec;
  // remove_all takes links away as links; it never walks into their targets.
  fs::remove_all(pm.sti(), ec);
  // A project that is already gone counts as deleted.
  if (ec && ec.value() != ENOENT) return Feil{"Kunne ikke glemme prosjektet: " + vuzuv::systemtekst(ec.value())};
  return Ferdig{};
}

Resultat<Ferdig> prosjekt_slett_fil(const std::string& id, const std::string& navn) {
  auto p = prosjekt_filsti(id, navn);
  if (!p) return p.som_feil();
  const Prosjektmappe& pm = *p;
  auto m = pm.apne(false);
  if (!m.fd) {
    if (m.feil == ENOENT) return Ferdig{};
    return Feil{"Kunne ikke glemme " + navn + ": " + plattform::systemtekst(m.feil)};
  }
  // The lock is checked through the same descriptor that unlinkat uses, so both act on the same
  // folder even if its path changes meanwhile.
  if (auto s = kildelaas_sjekk(m.fd.get()); !s) return s.som_feil();
  if (::unlinkat(m.fd.get(), navn.c_str(), 0) != 0 && errno != ENOENT)
    return Feil{"Kunne ikke glemme " + navn + ": " + plattform::systemtekst(errno)};
  return Ferdig{};
}

// Removes the "s-….bok" files that `behold` does not name. With `behold` holding "s-a.bok", a
// folder of "s-a.bok", "s-b.bok" and "x.json" loses only "s-b.bok" and the answer is 1. A folder
// that cannot be opened or listed answers 0.
Resultat<std::uint64_t> prosjekt_rydd(const std::string& id, const std::vector<std::string>& behold) {
  auto p = prosjekt_mappe(id);
  if (!p) return p.som_feil();
  const Prosjektmappe& pm = *p;
  auto m = pm.apne(false);
  if (!m.fd) return std::uint64_t{0};
  if (auto s = kildelaas_sjekk(m.fd.get()); !s) return s.som_feil();
  std::vector<Oppforing> liste;
  if (!list_mappe(m.fd.get(), false, liste)) return std::uint64_t{0};
  std::uint64_t slettet = 0;
  for (const auto& o : liste) {
    const std::string& n = o.navn;
    if (!gyldig_utf8(n) || n.size() < 4 || !n.starts_with("s-") || !n.ends_with(".bok")) continue;
    if (std::find(behold.begin(), behold.end(), n) != behold.end()) continue;
    // A file that cannot be removed is left out of the count and does not stop the rest.
    if (::unlinkat(m.fd.get(), n.c_str(), 0) == 0) ++slettet;
  }
  return slettet;
}

// Links are followed, so a link to a regular file is listed too. gyldig_filnavn hides the lock
// file, and a folder that cannot be opened gives an empty list.
Resultat<std::vector<std::string>> prosjekt_filer(const std::string& id) {
  auto p = prosjekt_mappe(id);
  if (!p) return p.som_feil();
  const Prosjektmappe& pm = *p;
  std::vector<std::string> navn;
  auto m = pm.apne(false);
  std::vector<Oppforing> liste;
  if (m.fd && list_mappe(m.fd.get(), true, liste))
    for (const auto& o : liste)
      if (o.stat_ok && S_ISREG(o.st.st_mode) && gyldig_filnavn(o.navn)) navn.push_back(o.navn);
  std::sort(navn.begin(), navn.end());
  return navn;
}

Resultat<std::vector<std::string>> prosjekt_liste() {
  auto rot = prosjekter_rot();
  if (!rot) return rot.som_feil();
  std::vector<std::string> ider;
  auto m = plattform::apne_mappe(*rot, {}, false, true);
  std::vector<Oppforing> liste;
  if (m.fd && list_mappe(m.fd.get(), true, liste))
    for (const auto& o : liste)
      if (o.stat_ok && S_ISDIR(o.st.st_mode) && gyldig_id(o.navn)) ider.push_back(o.navn);
  // The system lists entries in no fixed order; sorting makes the answer repeatable.
  std::sort(ider.begin(), ider.end());
  return ider;
}

// Takes the newest modification time among the entries, with links judged by their own time and
// not their target's.
Resultat<std::optional<std::uint64_t>> prosjekt_sist_skrevet(const std::string& id) {
  auto p = prosjekt_mappe(id);
  if (!p) return p.som_feil();
  const Prosjektmappe& pm = *p;
  auto m = pm.apne(false);
  std::vector<Oppforing> liste;
  if (!m.fd || !list_mappe(m.fd.get(), false, liste)) return std::optional<std::uint64_t>{};
  std::optional<std::uint64_t> nyest;
  for (const auto& o : liste) {
    // A time before 1970 would wrap to a huge value in the unsigned conversion below and win as
    // the newest.
    if (!o.stat_ok || o.st.st_mtim.tv_sec < 0) continue;
    // 1700 seconds and 250,000,000 nanoseconds give 1,700,250 milliseconds.
    const std::uint64_t ms =
        static_cast<std::uint64_t>(o.st.st_mtim.tv_sec) * 1000 + static_cast<std::uint64_t>(o.st.st_mtim.tv_nsec) / 1'000'000;
    nyest = std::max(nyest.value_or(0), ms);
  }
  return nyest;
}

// Writes the claim in full to a file of its own and then renames it into place, so no one reads a
// half-written lock. For pid 4321 the helper names are ".laas.4321" and ".laas.gammel.4321".
// Taking a lock this process already has renews its stamp and holder text.
Resultat<std::optional<std::string>> prosjekt_laas(const std::string& id, const std::string& hvem) {
  auto p = prosjekt_mappe(id);
  if (!p) return p.som_feil();
  const Prosjektmappe& pm = *p;
  auto m = pm.apne(true);
  if (!m.fd) return Feil{plattform::systemtekst(m.feil)};
  const int mappe = m.fd.get();
  const std::uint32_t pid = plattform::egen_pid();
  const std::string egen = laasnavn + "." + std::to_string(pid);
  const std::string til_side = laasnavn + ".gammel." + std::to_string(pid);
  {
    Mappevakt vakt(mappe);
    // Each round starts again from what is on disk. After eight rounds lost to other changes, the
    // ninth still reports a live owner if there is one and otherwise gives up with EAGAIN.
    for (int forsok = 0;; ++forsok) {
      if (auto l = levende_eier(mappe)) {
        ::unlinkat(mappe, egen.c_str(), 0);
        return std::optional<std::string>(kildelaas_melding(*l));
      }
      if (forsok == 8) return Feil{plattform::systemtekst(EAGAIN)};
      const poster::Laaseier ny{pid, hvem, naa_ms()};
      ::unlinkat(mappe, egen.c_str(), 0);
      {
        // O_EXCL demands a fresh file, so a leftover from an earlier process with the same pid is
        // unlinked just before.
        Fd f(::openat(mappe, egen.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (!f) return Feil{plattform::systemtekst(errno)};
        const std::string tekst = poster::laaseier_skriv_json(ny);
        if (::write(f.get(), tekst.data(), tekst.size()) != static_cast<ssize_t>(tekst.size()) || ::fsync(f.get()) != 0)
          return Feil{plattform::systemtekst(errno)};
      }
      // No live foreign owner is left at this point, so the lock is our own, stale, unreadable or
      // absent.
      const auto gammel = laas_i(mappe);
      if (gammel && gammel->pid == pid) {
        // Our own lock: refresh it in one step, so it never goes missing.
        if (::renameat(mappe, egen.c_str(), mappe, laasnavn.c_str()) != 0) return Feil{plattform::systemtekst(errno)};
      } else {
        // A stale or unreadable lock is moved aside under our own name first,
        // so that only one claimant can take it over.
        if (plattform::finnes(mappe, laasnavn)) {
          if (::renameat(mappe, laasnavn.c_str(), mappe, til_side.c_str()) != 0) {
            // The lock vanished after it was seen, so the situation is judged afresh.
            if (errno == ENOENT) continue;
            return Feil{plattform::systemtekst(errno)};
          }
          ::unlinkat(mappe, til_side.c_str(), 0);
        }
        // The move fails with EEXIST instead of replacing, so a lock that appeared in the meantime
        // survives and the next round looks at its owner.
        const int e = plattform::flytt_uten_erstatning(mappe, egen, laasnavn);
        if (e == EEXIST) continue;
        if (e != 0) return Feil{plattform::systemtekst(e)};
      }
      // Reading the lock back confirms that the claim on disk carries our pid; otherwise another
      // round begins.
      if (auto l = laas_i(mappe); l && l->pid == pid) break;
    }
  }
  std::lock_guard l(holdte_mutex);
  // A renewed lock is already listed, and one entry per id is enough for the release at exit.
  if (std::find(holdte.begin(), holdte.end(), id) == holdte.end()) holdte.push_back(id);
  return std::optional<std::string>{};
}

Resultat<Ferdig> prosjekt_slipp(const std::string& id) {
  auto p = prosjekt_mappe(id);
  if (!p) return p.som_feil();
  const Prosjektmappe& pm = *p;
  // Only a lock with our pid is removed, so releasing a project that was not held succeeds and
  // leaves another's lock in place.
  kildelaas_fjern(pm);
  std::lock_guard l(holdte_mutex);
  holdte.erase(std::remove(holdte.begin(), holdte.end(), id), holdte.end());
  return Ferdig{};
}

void kildelaaser_slipp_alle() {
  std::vector<std::string> ider;
  {
    std::lock_guard l(holdte_mutex);
    // The list is emptied under the mutex and the files are removed after it is let go, so disk
    // work does not block other users of the list.
    ider.swap(holdte);
  }
  for (const auto& id : ider) {
    if (auto pm = prosjekt_mappe(id)) kildelaas_fjern(*pm);
  }
}

std::vector<std::string> holdte_laaser() {
  std::lock_guard l(holdte_mutex);
  return holdte;
}

}  // namespace vuzuv::prosjekter

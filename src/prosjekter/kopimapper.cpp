/*
 * Finds or makes the folder that copies are written to, and remembers for this run which folders
 * may be used. `lag_eksportmappe` makes a new folder and `gjenbruk_eksportmappe` takes back an
 * earlier one by its mark; both register it, after which `tillatt_mappe` and `med_kopimappe` find
 * paths below it. Folders are made through `apne_maalmappe`, which walks the path without
 * following links. The chosen sources are a separate list, also stored as JSON in the app's data
 * folder. Allowed folders, copy folders and sources have a mutex each.
 */
#include "prosjekter/kopimapper.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "grunn/utf8.hpp"
#include "plattform/filsystem.hpp"
#include "plattform/mapper.hpp"
#include "prosjekter/prosjekter.hpp"
#include "plattform/trygge_filer.hpp"

namespace vuzuv::kopimapper {

namespace fs = std::filesystem;

namespace {

std::mutex tillatte_mutex;
std::vector<std::string> tillatte_mapper;

// Held while the work given to `med_kopimappe` runs, not just during the lookup.
std::mutex kopimapper_mutex;
std::vector<Kopimappe> kopimapper;

// Guards both source lists and `kilder_lest`.
std::mutex kilder_mutex;
// Oldest first, the latest choice at the back.
std::vector<std::string> valgte_kilder;
// Choices made with `husk` false; they are not written to the file.
std::vector<std::string> kilder_denne_kjoringen;
// Set at the first attempt to read, whether or not it succeeds.
bool kilder_lest = false;
constexpr const char* kildefil = "valgte-kilder.json";
constexpr std::size_t maks_kilder = 1000;

const char* const nektet_ved_siden =
    "Vuzuv får ikke lage kopimappen ved siden av mappen: der er det ikke lov å skrive. Flytt dokumentet inn i en "
    "mappe (eller mappen til et sted du kan lagre filer), og prøv igjen.";

// "/a/b//" becomes "/a/b", while "/" stays. With a slash left at the end, `parent_path` would
// answer the folder itself instead of the one above.
std::string uten_skraastrek(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// The folder above the path as text ("." when it has none).
std::string forelder_av(const std::string& sti) {
  const std::string s = uten_skraastrek(sti);
  const std::string f = fs::path(s).parent_path().string();
  if (s == "/" || f.empty()) return ".";
  return f;
}

// The last name of the path, when it is a name (not "/", "." or "..").
std::optional<std::string> siste_navn(const std::string& sti) {
  auto d = komponenter(sti);
  if (d.empty() || d.back() == "/" || d.back() == "." || d.back() == "..") return std::nullopt;
  return d.back();
}

// ASCII letters and digits only, so a suffix can bring no slash or dot into a folder name. Empty
// text passes; the caller tests for that.
bool bare_alfanumerisk(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
}

// A copy folder gives no more access than its source; a document's read bits
// become the folder's read and search bits. The owner keeps full use.
mode_t kopimappe_modus(const std::string& kilde) {
  struct stat st{};
  if (::stat(kilde.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) {
    const mode_t f = plattform::tilgang_som(kilde, 0666);
    // Each read bit moved two places down is the search bit of the same class: if 0640 comes back,
    // 0440 gives 0110, and the folder gets 0750.
    return 0700 | f | ((f & 0444) >> 2);
  }
  return 0700 | plattform::tilgang_som(kilde, 0777);
}

// An older entry for the same path is replaced, so a path has one mark. `tillat` has released its
// own lock before this one is taken. Must not be called from work running inside `med_kopimappe`,
// which already holds `kopimapper_mutex`.
void registrer(const std::string& mappe, const poster::Kopimerke& merke) {
  tillat(mappe);
  std::lock_guard l(kopimapper_mutex);
  std::erase_if(kopimapper, [&](const Kopimappe& k) { return samme_sti(k.mappe, mappe); });
  kopimapper.push_back({mappe, merke});
}

}  // namespace

// Works on the text alone: "/a//b/" gives "/", "a", "b". The leading "/" is a part of its own,
// which tells absolute paths from relative ones. "." and ".." are kept as they stand.
std::vector<std::string> komponenter(std::string_view sti) {
  std::vector<std::string> ut;
  if (!sti.empty() && sti.front() == '/') ut.emplace_back("/");
  std::size_t i = 0;
  while (i < sti.size()) {
    const std::size_t j = std::min(sti.find('/', i), sti.size());
    if (j > i) ut.emplace_back(sti.substr(i, j - i));
    i = j + 1;
  }
  return ut;
}

// Extra slashes do not matter, but "/a/./b" and "/a/b" differ, and links are not resolved.
bool samme_sti(std::string_view a, std::string_view b) { return komponenter(a) == komponenter(b); }

// Strictly below: the folder itself does not count. Whole names are compared, so "/a/bc/x" is not
// under "/a/b". A relative path is refused, and so is one with a part that ends in a dot or a
// blank, "." and ".." included, since the text would not show where it leads.
bool ligger_under(std::string_view sti, std::string_view mappe) {
  const auto s = komponenter(sti);
  const auto m = komponenter(mappe);
  if (s.empty() || s.front() != "/") return false;
  for (std::size_t i = 1; i < s.size(); ++i) {
    const std::string& d = s[i];
    if (d == "." || d == ".." || d.back() == '.' || d.back() == ' ') return false;
  }
  return s.size() > m.size() && std::equal(m.begin(), m.end(), s.begin());
}

namespace {

// The folders where a file could run or steer the next login, by device and inode.
std::vector<std::pair<dev_t, ino_t>> oppsettmapper() {
  std::vector<fs::path> stier;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && *xdg == '/') stier.emplace_back(xdg);
  if (const char* h = std::getenv("HOME"); h != nullptr && *h == '/') {
    const fs::path hjem(h);
    for (const char* d : {".config", ".config/autostart", ".local/share/applications", ".local/bin", ".ssh", ".gnupg"})
      stier.push_back(hjem / d);
  }
  // Split at colons, with empty pieces skipped; unset or empty falls back to /etc/xdg.
  const char* dirs = std::getenv("XDG_CONFIG_DIRS");
  const std::string_view liste = dirs != nullptr && *dirs != '\0' ? dirs : "/etc/xdg";
  for (std::size_t i = 0; i <= liste.size();) {
    const std::size_t j = std::min(liste.find(':', i), liste.size());
    if (j > i) stier.emplace_back(std::string(liste.substr(i, j - i)));
    i = j + 1;
  }
  std::vector<std::pair<dev_t, ino_t>> ut;
  for (const auto& s : stier) {
    struct stat st{};
    // `stat` follows links, so a setup folder that is itself a link is known by its target.
    // Folders that do not exist are left out.
    if (::stat(s.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ut.emplace_back(st.st_dev, st.st_ino);
  }
  return ut;
}

}  // namespace

// Opens the path one part at a time, each relative to the descriptor before it, so a folder
// swapped for a link on the way is not followed. On success `fd` is open; otherwise `nekt` holds a
// refusal to show the user, or `feil` the errno. Both can be set, so look at `nekt` first.
Maalmappe apne_maalmappe(const std::string& sti) {
  Maalmappe m;
  const auto forbudt = oppsettmapper();
  const auto er_forbudt = [&](int fd) {
    struct stat st{};
    // Compared by device and inode, so another spelling of the path makes no difference.
    return ::fstat(fd, &st) == 0 && std::find(forbudt.begin(), forbudt.end(), std::pair{st.st_dev, st.st_ino}) != forbudt.end();
  };
  const std::string oppsett = "Vuzuv legger ikke filer i oppsettmappene dine (" + sti_som_tekst(sti) +
                              "): der kan en fil styre hva som starter neste gang du logger inn.";
  const auto deler = komponenter(sti);
  const bool absolutt = !deler.empty() && deler.front() == "/";
  m.fd = plattform::Fd(::open(absolutt ? "/" : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!m.fd) {
    m.feil = errno;
    return m;
  }
  for (std::size_t i = absolutt ? 1 : 0; i < deler.size(); ++i) {
    if (deler[i] == ".") continue;
    plattform::Fd neste(::openat(m.fd.get(), deler[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!neste) {
      // Saved before `fstatat` can overwrite it. ENOTDIR can mean a link as well as a plain file,
      // so the entry itself is looked at to tell them apart.
      const int e = errno;
      struct stat st{};
      if (deler[i] == ".." || ((e == ELOOP || e == ENOTDIR) && ::fstatat(m.fd.get(), deler[i].c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)))
        m.nekt = "Vuzuv skriver ikke i " + sti_som_tekst(sti) + ": veien dit går gjennom en lenke.";
      m.feil = e;
      m.fd = plattform::Fd();
      return m;
    }
    m.fd = std::move(neste);
    // Tested at each step, not just at the end, so a folder deep inside a setup folder is refused
    // too.
    if (er_forbudt(m.fd.get())) {
      m.nekt = oppsett;
      m.fd = plattform::Fd();
      return m;
    }
  }
  // Covers paths where the loop opened nothing, such as "/" or ".".
  if (er_forbudt(m.fd.get())) {
    m.nekt = oppsett;
    m.fd = plattform::Fd();
  }
  return m;
}

// Tries "bok-klar", then "bok-klar 2", up to "bok-klar 999". Making the folder is itself the test
// for a free name, so two runs cannot both get the same one. Only EEXIST moves on to the next
// number; other errors end the search.
Resultat<std::string> kopimappe_ledig_navn(const std::string& forelder, const std::string& navn,
                                           const std::optional<std::string>& nektmelding, mode_t modus) {
  auto m = apne_maalmappe(forelder);
  if (!m.nekt.empty()) return Feil{m.nekt};
  for (int i = 1; i <= 999; ++i) {
    const std::string navnet = i == 1 ? navn : navn + " " + std::to_string(i);
    const std::string kandidat = (fs::path(forelder) / navnet).string();
    if (m.fd && ::mkdirat(m.fd.get(), navnet.c_str(), modus) == 0) return kandidat;
    // When the parent could not be opened, its stored errno is reported in the first round.
    const int e = m.fd ? errno : m.feil;
    if (e == EEXIST) continue;
    if ((e == EACCES || e == EPERM || e == EROFS) && nektmelding) return Feil{*nektmelding};
    return Feil{"Kunne ikke lage " + kandidat + ": " + plattform::systemtekst(e)};
  }
  return Feil{"Fant ikke et ledig navn for " + navn + "."};
}

std::optional<poster::Kopimerke> kopimerke_les(std::string_view tekst) {
  auto m = poster::kopimerke_fra_json(tekst);
  if (!m) return std::nullopt;
  return *m;
}

// The result of the write is not passed on; the mark in memory does not depend on it.
void kopimerke_skriv(int mappe, const poster::Kopimerke& merke) {
  plattform::skriv_atomisk(mappe, std::string(merkenavn), plattform::eget_sidenavn(merkenavn), poster::kopimerke_skriv_json(merke));
}

void kopimerke_skriv(const std::string& mappe, const poster::Kopimerke& merke) {
  auto m = plattform::apne_mappe(mappe);
  if (m.fd) kopimerke_skriv(m.fd.get(), merke);
}

// Answers a copy of the first folder that holds `sti`, so it stays valid after the lock is
// released.
std::optional<std::string> tillatt_mappe(std::string_view sti) {
  std::lock_guard l(tillatte_mutex);
  for (const auto& m : tillatte_mapper)
    if (ligger_under(sti, m)) return m;
  return std::nullopt;
}

void tillat(std::string mappe) {
  std::lock_guard l(tillatte_mutex);
  tillatte_mapper.push_back(std::move(mappe));
}

// `tillat` may have added the same folder several times; all equal entries go at once.
void glem_tillatt(std::string_view mappe) {
  std::lock_guard l(tillatte_mutex);
  std::erase_if(tillatte_mapper, [&](const std::string& m) { return samme_sti(m, mappe); });
}

// The pointer is valid only during `arbeid`, and is null when `sti` lies in no registered copy
// folder. The lock is held throughout, so `arbeid` must not call `merk_kopimappe`, `med_kopimappe`
// or anything that registers a folder: that would wait on itself.
Resultat<Ferdig> med_kopimappe(std::string_view sti, const std::function<Resultat<Ferdig>(Kopimappe*)>& arbeid) {
  std::lock_guard l(kopimapper_mutex);
  for (auto& k : kopimapper)
    if (ligger_under(sti, k.mappe)) return arbeid(&k);
  return arbeid(nullptr);
}

namespace {

// Under kilder_mutex: the stored list, read once.
void les_valgte_kilder() {
  if (kilder_lest) return;
  kilder_lest = true;
  auto m = plattform::apne_mappe(plattform::app_datamappe().string(), {}, false, true);
  std::string tekst;
  if (!m.fd || plattform::les_fil(m.fd.get(), kildefil, tekst, 4u << 20) != 0) return;
  // Broken JSON gives a discarded value instead of an exception, and is then turned away as no
  // array.
  const auto liste = nlohmann::json::parse(tekst, nullptr, false);
  if (!liste.is_array()) return;
  for (const auto& k : liste)
    if (k.is_string()) valgte_kilder.push_back(sti_fra_tekst(k.get<std::string>()));
}

}  // namespace

void kilde_valgt(std::string kilde, bool husk) {
  std::lock_guard l(kilder_mutex);
  if (!husk) {
    kilder_denne_kjoringen.push_back(std::move(kilde));
    return;
  }
  // Must come before the change, or the write below would replace the stored list with the new
  // choice alone.
  les_valgte_kilder();
  // Choosing the latest source again changes nothing: no write.
  if (!valgte_kilder.empty() && samme_sti(valgte_kilder.back(), kilde)) return;
  // A source chosen before moves to the back: A, B, C becomes B, C, A when A is chosen. The oldest
  // is thus the first to go when the list is full.
  const auto gammel = std::find_if(valgte_kilder.begin(), valgte_kilder.end(),
                                   [&](const std::string& k) { return samme_sti(k, kilde); });
  if (gammel != valgte_kilder.end()) valgte_kilder.erase(gammel);
  valgte_kilder.push_back(std::move(kilde));
  if (valgte_kilder.size() > maks_kilder) valgte_kilder.erase(valgte_kilder.begin());
  nlohmann::json liste = nlohmann::json::array();
  for (const auto& k : valgte_kilder) liste.push_back(sti_som_tekst(k));
  // Not written is not fatal: the choice still holds for this run.
  auto m = plattform::apne_mappe(plattform::app_datamappe().string(), {}, true, true);
  if (m.fd) plattform::skriv_atomisk(m.fd.get(), kildefil, plattform::eget_sidenavn(kildefil), liste.dump(), nullptr, 0600);
}

bool i_valgt_kilde(std::string_view sti) {
  std::lock_guard l(kilder_mutex);
  les_valgte_kilder();
  // `ligger_under` leaves out the folder itself, so the source's own path is tested apart.
  const auto holder = [&](const std::string& k) { return samme_sti(sti, k) || ligger_under(sti, k); };
  return std::any_of(valgte_kilder.begin(), valgte_kilder.end(), holder) ||
         std::any_of(kilder_denne_kjoringen.begin(), kilder_denne_kjoringen.end(), holder);
}

// With no usable name or suffix, "/home/bok/" gives "/home/bok-klar". A given name must be a
// single path part, or the source's own last name is used.
Resultat<std::string> lag_eksportmappe(const std::string& root, const std::optional<std::string>& suffix,
                                       const std::optional<std::string>& navn) {
  std::string grunn;
  if (navn && !navn->empty() && navn->find_first_of("/\\") == std::string::npos && *navn != "." && *navn != "..")
    grunn = *navn;
  else
    grunn = siste_navn(root).value_or("mappe");
  const std::string hale = suffix && !suffix->empty() && bare_alfanumerisk(*suffix) ? *suffix : "klar";

  std::optional<std::string> ut;
  // A job's output folder, when set, takes the place of the source's parent. The message about
  // writing beside the source then does not fit, so the system's own text is used.
  if (auto j = prosjekter::jobbmapper()) ut = j->ut;
  const std::string forelder = ut ? *ut : forelder_av(root);
  const std::optional<std::string> nekt = ut ? std::nullopt : std::optional<std::string>(nektet_ved_siden);

  auto s = kopimappe_ledig_navn(forelder, grunn + "-" + hale, nekt, kopimappe_modus(root));
  // Registered in memory only; the mark is written to the folder by `merk_kopimappe`.
  if (s) registrer(*s, poster::Kopimerke{1, std::nullopt, {}});
  return s;
}

Resultat<std::string> gjenbruk_eksportmappe(const std::string& sti, const std::string& kilde,
                                            const std::string& prosjekt) {
  struct stat st{};
  // `lstat`, so a link to a folder is not accepted as the copy folder.
  if (::lstat(sti.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return Feil{"Kopimappen finnes ikke lenger."};

  std::optional<std::string> ut;
  if (auto j = prosjekter::jobbmapper()) ut = j->ut;
  const std::string ventet = ut ? *ut : forelder_av(kilde);
  // The folder must be where `lag_eksportmappe` would put it now, and must not be the source
  // itself. A path ending in ".." has no last name and is refused.
  if (!siste_navn(sti) || !samme_sti(forelder_av(sti), ventet) || samme_sti(sti, kilde))
    return Feil{"Kopimappen ligger ikke ved siden av kilden."};

  auto m = plattform::apne_mappe(sti);
  std::string tekst;
  std::optional<poster::Kopimerke> merke;
  if (m.fd && plattform::les_fil(m.fd.get(), std::string(merkenavn), tekst) == 0) merke = kopimerke_les(tekst);
  if (!merke) return Feil{"Kopimappen har ikke Vuzuvs merke."};
  // A mark without a project is refused as well, so a folder must have been tied to this project
  // before it is reused.
  if (!merke->prosjekt || *merke->prosjekt != prosjekt) return Feil{"Kopimappen hører til et annet prosjekt."};

  registrer(sti, *merke);
  return sti;
}

// Works only on folders registered in this run. The mark in memory and the one on disk are updated
// under the same lock, so two calls cannot mix them.
Resultat<Ferdig> merk_kopimappe(const std::string& sti, const std::string& prosjekt) {
  std::lock_guard l(kopimapper_mutex);
  for (auto& k : kopimapper) {
    if (!samme_sti(k.mappe, sti)) continue;
    k.merke.prosjekt = prosjekt;
    kopimerke_skriv(k.mappe, k.merke);
    return Ferdig{};
  }
  return Feil{"Ikke en kopimappe Vuzuv har laget nå."};
}

}  // namespace vuzuv::kopimapper

/*
 * Puts the copies on disk and decides where they may land. write_file_b64, write_text_file and
 * kopidel_fullfor all end in skriv_i_kopimappe, which accepts a target under an admitted folder or
 * the app's "ror" folder. In a copy folder a file is replaced only while its hash matches the one
 * in the marker. A large copy is gathered with kopidel_skriv, starting at offset 0, and then
 * finished or discarded. lag_arbeidsmappe admits a temporary folder until slipp_arbeidsmappe
 * withdraws it, and legg_ved_siden moves a finished copy beside its source document.
 */
#include "prosjekter/skrivevakt.hpp"

#include "grunn/base64.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <openssl/sha.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "prosjekter/kopimapper.hpp"
#include "filer/filer.hpp"
#include "grunn/utf8.hpp"
#include "plattform/filsystem.hpp"
#include "plattform/mapper.hpp"
#include "plattform/prosess.hpp"
#include "plattform/trygge_filer.hpp"

namespace vuzuv::skrivevakt {

namespace fs = std::filesystem;
using kopimapper::komponenter;
using kopimapper::ligger_under;

namespace {

// Guards both the list of working folders and the running number below it.
std::mutex arbeidsmapper_mutex;
std::vector<std::string> arbeidsmapper;
// Only grows, so a released number is never handed out again in this run.
unsigned long arbeidsnummer = 0;

// Gives 64 lowercase hex digits. The marker stores this form and skriv_i_kopi compares it as text,
// so changing the spelling would make existing files look edited.
std::string sha256_hex(std::string_view b) {
  unsigned char d[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(b.data()), b.size(), d);
  static const char* hex = "0123456789abcdef";
  std::string ut;
  for (unsigned char c : d) {
    // The high four bits come first: the byte 0xA7 becomes "a7".
    ut += hex[c >> 4];
    ut += hex[c & 15];
  }
  return ut;
}

// Answers an empty name when the path has no components or ends in the root itself; skriv_ny_fil
// turns that into an error.
std::string filnavn_av(const std::string& sti) {
  auto d = komponenter(sti);
  return d.empty() || d.back() == "/" ? std::string() : d.back();
}

// Where a target lies: its folder opened beneath the admitted folder without
// following links (made when `lag`), and its file name.
struct Plass {
  plattform::Mappe mappe;
  std::vector<std::string> under;  // components below the admitted folder, file name last
  std::string navn;
};

// `maal` must lie strictly below `base`, or there is no last component to take. With base "/a/b"
// and target "/a/b/c/d.txt", `under` is "c", "d.txt", the name is "d.txt" and only "c" is opened
// or made. The caller must check mappe.fd before using the result.
Plass finn_plass(const std::string& maal, const std::string& base, bool lag) {
  Plass p;
  const auto alle = komponenter(maal);
  const auto antall = komponenter(base).size();
  p.under.assign(alle.begin() + static_cast<std::ptrdiff_t>(antall), alle.end());
  p.navn = p.under.back();
  // Leaves out the file name, so `lag` cannot make a folder with the name of the file.
  const std::span<const std::string> mapper(p.under.data(), p.under.size() - 1);
  p.mappe = plattform::apne_mappe(base, mapper, lag);
  return p;
}

// Builds the key under which the marker lists a file, with "/" between components and backslashes
// turned into "/". The same target must give the same key each time, or its recorded hash is not
// found.
std::string relativt_navn(const std::vector<std::string>& under) {
  std::string ut;
  for (const auto& d : under) {
    if (!ut.empty()) ut += '/';
    ut += d;
  }
  std::replace(ut.begin(), ut.end(), '\\', '/');
  return sti_som_tekst(ut);
}

// Creates only; an existing file stays as it is, and a name clash gets its own sentence because
// two copies wanted the same name.
Resultat<Ferdig> ny_fil_i(int mappe, const std::string& navn, std::string_view bytes, mode_t modus = 0666) {
  const int e = plattform::skriv_ny(mappe, navn, bytes, modus);
  if (e == EEXIST)
    return Feil{navn + " finnes alt i kopimappen; to kopier fikk samme navn, og den første er beholdt"};
  if (e != 0) return Feil{"Kunne ikke skrive " + navn + ": " + plattform::systemtekst(e)};
  return Ferdig{};
}

// Runs inside med_kopimappe, so the hash check, the write and the marker update happen under the
// copy-folder lock. `p` must be relative to k.mappe, since its components become the marker key.
Resultat<Ferdig> skriv_i_kopi(Plass& p, kopimapper::Kopimappe& k, std::string_view bytes, mode_t modus) {
  const std::string rel = relativt_navn(p.under);
  // Only the marker at the top of the copy folder is reserved: "under/.vuzuv" gives a different
  // key and passes.
  if (rel == kopimapper::merkenavn) return Feil{"Det navnet er Vuzuvs eget."};
  const int mappe = p.mappe.fd.get();
  if (!plattform::finnes(mappe, p.navn)) {
    if (auto s = ny_fil_i(mappe, p.navn, bytes, modus); !s) return s;
  } else {
    std::string naa;
    if (int e = plattform::les_fil(mappe, p.navn, naa))
      return Feil{"Kunne ikke lese " + p.navn + ": " + plattform::systemtekst(e)};
    // A file the marker does not know is refused just like one whose content has changed since it
    // was written, so the user's own work is kept.
    const auto kjent = k.merke.filer.find(rel);
    if (kjent == k.merke.filer.end() || kjent->second != sha256_hex(naa))
      return Feil{p.navn + " ligger alt i kopimappen og er endret etter at Vuzuv laget den, så den er ikke byttet ut"};
    // Tells whether the failure came while replacing the old file or earlier, while writing the
    // new one, so that the sentence fits.
    bool ved_bytte = false;
    if (int e = plattform::skriv_atomisk(mappe, p.navn, plattform::eget_sidenavn(p.navn), bytes, &ved_bytte, modus))
      return Feil{(ved_bytte ? "Kunne ikke bytte ut " : "Kunne ikke skrive ") + p.navn + ": " +
                        plattform::systemtekst(e)};
  }
  // Recorded only after the file is in place; a failed write returns earlier and leaves the old
  // hash standing.
  k.merke.filer[rel] = sha256_hex(bytes);
  // The marker lies in the copy folder itself, which may be above the target.
  kopimapper::kopimerke_skriv(k.mappe, k.merke);
  return Ferdig{};
}

std::string trim(std::string s) {
  const char* blankt = " \t\n\r\f\v";
  const auto a = s.find_first_not_of(blankt);
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(blankt);
  return s.substr(a, b - a + 1);
}

}  // namespace

// Does not consult the admitted folders, so the caller answers for the choice of path. It neither
// makes the parent folder nor replaces a file, and a bare name lands in the current folder.
Resultat<Ferdig> skriv_ny_fil(const std::string& sti, std::string_view bytes) {
  const std::string navn = filnavn_av(sti);
  const std::string forelder = fs::path(sti).parent_path().string();
  auto m = plattform::apne_mappe(forelder.empty() ? "." : forelder, {}, false, true);
  // EINVAL stands in when the folder opened but the path held no file name, since there is no
  // system error to report then.
  if (!m.fd || navn.empty()) return Feil{"Kunne ikke skrive " + navn + ": " + plattform::systemtekst(m.fd ? EINVAL : m.feil)};
  return ny_fil_i(m.fd.get(), navn, bytes);
}

// Picks one of three ways to write: atomic replacement under "ror", new files only in an admitted
// folder without a marker, and hash-checked replacement in a copy folder.
Resultat<Ferdig> skriv_i_kopimappe(const std::string& maal, std::string_view bytes, mode_t modus) {
  const auto tillatt = kopimapper::tillatt_mappe(maal);
  if (!tillatt) {
    const std::string ror = (plattform::app_datamappe() / "ror").string();
    if (!ligger_under(maal, ror)) return Feil{"Vuzuv skriver bare i sin egen eksportmappe, ikke til " + maal + "."};
    // finn_plass may make missing folders here, because ligger_under has just shown that the
    // target is strictly inside "ror".
    Plass p = finn_plass(maal, ror, true);
    if (!p.mappe.fd) return Feil{plattform::systemtekst(p.mappe.feil)};
    if (int e = plattform::skriv_atomisk(p.mappe.fd.get(), p.navn, plattform::eget_sidenavn(p.navn), bytes))
      return Feil{"Kunne ikke skrive " + maal + ": " + plattform::systemtekst(e)};
    return Ferdig{};
  }
  return kopimapper::med_kopimappe(maal, [&](kopimapper::Kopimappe* k) -> Resultat<Ferdig> {
    // The copy folder is preferred as the base over the admitted folder, so that the marker keys
    // are counted from the folder the marker lies in.
    Plass p = finn_plass(maal, k != nullptr ? k->mappe : *tillatt, true);
    if (!p.mappe.fd) return Feil{plattform::systemtekst(p.mappe.feil)};
    if (k == nullptr) return ny_fil_i(p.mappe.fd.get(), p.navn, bytes, modus);
    return skriv_i_kopi(p, *k, bytes, modus);
  });
}

// Decoding comes first, so invalid data touches no file. `original` only supplies the access mode
// of the copy; its content is not read here.
Resultat<Ferdig> write_file_b64(const std::string& path, const std::string& data, const std::optional<std::string>& original) {
  auto bytes = base64::les_tekst(data);
  if (!bytes) return Feil{"Ugyldig data: " + bytes.feil()};
  return skriv_i_kopimappe(path, *bytes, original ? plattform::tilgang_som(*original, 0666) : 0666);
}

Resultat<Ferdig> write_text_file(const std::string& path, const std::string& text, const std::optional<std::string>& original) {
  return skriv_i_kopimappe(path, text, original ? plattform::tilgang_som(*original, 0666) : 0666);
}

namespace {

// The copies being written in parts, by target; each an unlinked file of the host's.
std::mutex kopidel_mutex;
// Owns the descriptors: glem_kopidel closes one as it drops the entry. The key is the target text
// exactly as given, so the calls for one copy must spell the path the same way.
std::map<std::string, int> kopideler;

// The file has no name, so the system frees it when the descriptor closes, even after a crash.
// Where O_TMPFILE is not supported, a named file is made and unlinked at once.
int ny_delfil() {
  const fs::path mappe = plattform::app_datamappe();
  std::error_code ec;
  fs::create_directories(mappe, ec);
  // On disk, not in the run-time folder: that may be memory.
  int fd = ::open(mappe.c_str(), O_RDWR | O_TMPFILE | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  std::string mal = (mappe / "vuzuv-kopidel-XXXXXX").string();
  // mkostemp writes the chosen name back into `mal`, which the unlink needs.
  fd = ::mkostemp(mal.data(), O_CLOEXEC);
  if (fd >= 0) ::unlink(mal.c_str());
  return fd;
}

// The caller must hold kopidel_mutex. A target without a begun copy is left as it is.
void glem_kopidel(const std::string& maal) {
  const auto it = kopideler.find(maal);
  if (it == kopideler.end()) return;
  ::close(it->second);
  kopideler.erase(it);
}

// Reads by position and so leaves the file offset alone. The answer is shorter than asked at the
// end of the file, and empty when `fra` lies beyond it.
Resultat<std::string> les_del(int fd, std::uint64_t fra, std::uint64_t lengde) {
  std::string ut(static_cast<std::size_t>(lengde), '\0');
  std::size_t lest = 0;
  while (lest < ut.size()) {
    const ssize_t n = ::pread(fd, ut.data() + lest, ut.size() - lest, static_cast<off_t>(fra + lest));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Feil{"Kunne ikke lese kopien: " + plattform::systemtekst(errno)};
    if (n == 0) break;
    lest += static_cast<std::size_t>(n);
  }
  ut.resize(lest);
  return ut;
}

}  // namespace

// Adds one part at the end of the copy. If the first part has 1000 bytes, the next must say 1000;
// 900 or 1100 drops the whole copy, which then has to start again from 0.
Resultat<Ferdig> kopidel_skriv(const std::string& maal, const std::string& data, std::uint64_t fra) {
  auto bytes = base64::les_tekst(data);
  if (!bytes) return Feil{"Ugyldig data: " + bytes.feil()};
  std::lock_guard l(kopidel_mutex);
  if (fra == 0) {
    // Offset 0 begins afresh, so an unfinished earlier attempt at the same target is closed first.
    glem_kopidel(maal);
    const int fd = ny_delfil();
    if (fd < 0) return Feil{"Kunne ikke lage kopien: " + plattform::systemtekst(errno)};
    kopideler[maal] = fd;
  }
  const auto it = kopideler.find(maal);
  if (it == kopideler.end()) return Feil{"Kopien er ikke begynt."};
  struct stat st {};
  // Parts come in order: a gap or an overlap would be a copy no one verified.
  if (::fstat(it->second, &st) != 0 || static_cast<std::uint64_t>(st.st_size) != fra) {
    glem_kopidel(maal);
    return Feil{"Kopiens deler kom i feil rekkefølge."};
  }
  // pwrite may take fewer bytes than offered, so the loop goes on from where it stopped.
  std::size_t skrevet = 0;
  while (skrevet < bytes->size()) {
    const ssize_t n =
        ::pwrite(it->second, bytes->data() + skrevet, bytes->size() - skrevet, static_cast<off_t>(fra + skrevet));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // errno is saved first because the close in glem_kopidel can overwrite it.
      const int e = errno;
      glem_kopidel(maal);
      return Feil{"Kunne ikke skrive kopien: " + plattform::systemtekst(e)};
    }
    skrevet += static_cast<std::size_t>(n);
  }
  return Ferdig{};
}

Resultat<std::string> kopidel_les(const std::string& maal, std::uint64_t fra, std::uint64_t lengde) {
  // Checked before les_del, which reserves the full length up front.
  if (lengde > filer::maks_fildel) return Feil{"For stor del."};
  std::lock_guard l(kopidel_mutex);
  const auto it = kopideler.find(maal);
  if (it == kopideler.end()) return Feil{"Kopien er ikke begynt."};
  return les_del(it->second, fra, lengde);
}

// Takes the gathered bytes out under the mutex and writes them after letting it go, so other
// copies are not held up by the write.
Resultat<Ferdig> kopidel_fullfor(const std::string& maal, const std::optional<std::string>& original) {
  std::string bytes;
  {
    std::lock_guard l(kopidel_mutex);
    const auto it = kopideler.find(maal);
    if (it == kopideler.end()) return Feil{"Kopien er ikke begynt."};
    struct stat st {};
    if (::fstat(it->second, &st) != 0) return Feil{"Kunne ikke lese kopien: " + plattform::systemtekst(errno)};
    auto r = les_del(it->second, 0, static_cast<std::uint64_t>(st.st_size));
    // Dropped whether or not the read succeeded. After any later failure the copy must therefore
    // be sent again from the first part.
    glem_kopidel(maal);
    if (!r) return r.som_feil();
    bytes = std::move(*r);
  }
  return skriv_i_kopimappe(maal, bytes, original ? plattform::tilgang_som(*original, 0666) : 0666);
}

// Discarding a copy that was not begun also succeeds, so a caller can tidy up without knowing how
// far it came.
Resultat<Ferdig> kopidel_forkast(const std::string& maal) {
  std::lock_guard l(kopidel_mutex);
  glem_kopidel(maal);
  return Ferdig{};
}

Resultat<std::string> lag_arbeidsmappe() {
  std::lock_guard l(arbeidsmapper_mutex);
  const fs::path hjem = plattform::kjoretidsmappe();
  std::error_code ec;
  // Only a run-time folder made here gets mode 0700; one that already exists keeps its access.
  if (!fs::exists(hjem, ec)) {
    fs::create_directories(hjem, ec);
    if (!ec) ::chmod(hjem.c_str(), 0700);
  }
  // A taken name just moves on to the next number, while any other error ends the loop. Process
  // 4321 tries "vuzuv-arbeid-4321-1" first.
  for (;;) {
    const std::string sti =
        (hjem / ("vuzuv-arbeid-" + std::to_string(plattform::egen_pid()) + "-" + std::to_string(++arbeidsnummer))).string();
    // Exclusive: a folder that is already there (ours or planted) is never taken over.
    if (::mkdir(sti.c_str(), 0700) == 0) {
      // Admitting the folder is what lets skriv_i_kopimappe write in it.
      kopimapper::tillat(sti);
      arbeidsmapper.push_back(sti);
      return sti;
    }
    if (errno != EEXIST) return Feil{"Kunne ikke lage en midlertidig mappe: " + plattform::systemtekst(errno)};
  }
}

Resultat<Ferdig> slipp_arbeidsmappe(const std::string& sti) {
  std::lock_guard l(arbeidsmapper_mutex);
  // Compares by components, so a spelling with a doubled slash still matches. The folder removed
  // is the listed one, and a path not handed out by lag_arbeidsmappe is refused.
  const auto it = std::find_if(arbeidsmapper.begin(), arbeidsmapper.end(),
                               [&](const std::string& m) { return kopimapper::samme_sti(m, sti); });
  if (it == arbeidsmapper.end()) return Feil{"Ikke en av Vuzuvs arbeidsmapper."};
  // Copied before the erase, which invalidates the iterator.
  const std::string mappe = *it;
  arbeidsmapper.erase(it);
  // A released folder is no longer a place to write: a later write must not
  // bring a folder of a known name back to life.
  kopimapper::glem_tillatt(mappe);
  plattform::fjern_mappe_uten_lenker(mappe);
  return Ferdig{};
}

// Checks the copy and then the original before anything is written, and answers the path of the
// new file. The copy must be a regular file in an admitted folder, and the original a regular file
// belonging to a source the user chose.
Resultat<std::string> legg_ved_siden(const std::string& kopi, const std::string& original,
                                     const std::optional<std::string>& merke, const std::optional<std::string>& stamme) {
  const std::string ord = merke.value_or("Vuzuv");
  if (ord != "Vuzuv" && ord != "tilbakeført") return Feil{"Ukjent merke «" + ord + "»."};
  // A stem of nothing but blanks counts as not given, so the original's own stem is used.
  const std::string egen_stamme = stamme ? trim(*stamme) : std::string();
  // The explicit length 3 brings the NUL character into the set; without it the text would end
  // before the NUL.
  if (!egen_stamme.empty() && (egen_stamme.find_first_of(std::string("/\\\0", 3)) != std::string::npos ||
                               egen_stamme == "." || egen_stamme == ".."))
    return Feil{"Navnet kan ikke være en sti."};

  const auto base = kopimapper::tillatt_mappe(kopi);
  const char* ikke_kopi = "Kopien ligger ikke i Vuzuvs kopimappe.";
  if (!base) return Feil{ikke_kopi};
  // Made with `lag` false, so asking about a copy that does not exist leaves no folders behind.
  Plass fra = finn_plass(kopi, *base, false);
  struct stat st{};
  if (!fra.mappe.fd || ::fstatat(fra.mappe.fd.get(), fra.navn.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(st.st_mode))
    return Feil{ikke_kopi};

  const fs::path opath(original);
  if (!opath.has_parent_path() || !opath.has_filename()) return Feil{"Dokumentet ligger ikke i en mappe."};
  const fs::path forelder = opath.parent_path();
  // The original's folder is reached without following a link: a link planted
  // on the way (into autostart, say) would lay the file where it can run.
  auto ved = kopimapper::apne_maalmappe(forelder.string());
  // Our own refusal is answered before the general "Finner ikke", so the user learns why the
  // folder was turned down.
  if (!ved.nekt.empty()) return Feil{ved.nekt};
  if (!ved.fd || ::fstatat(ved.fd.get(), opath.filename().c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(st.st_mode) || !kopimapper::i_valgt_kilde(original))
    return Feil{"Finner ikke " + original};

  std::string stem = egen_stamme;
  if (stem.empty()) stem = opath.stem().string();
  if (stem.empty()) stem = "dokument";
  // The ending comes from the copy, not the original, so "rapport.docx" with a copy "x.pdf"
  // becomes "rapport (Vuzuv).pdf".
  const fs::path kpath(fra.navn);
  const std::string endelse = kpath.has_extension() ? kpath.extension().string() : std::string();
  // The copy keeps the original's kind or is a document kind Vuzuv writes:
  // never a name the page picks freely ("oppdatering.desktop" in autostart).
  if (filer::endelse(kpath) != filer::endelse(opath) && !filer::er_stottet_endelse(filer::endelse(kpath)))
    return Feil{"Kopien må være en dokumenttype Vuzuv leser, ikke «" + endelse + "»."};

  std::string bytes;
  if (int e = plattform::les_fil(fra.mappe.fd.get(), fra.navn, bytes)) return Feil{plattform::systemtekst(e)};
  const mode_t modus = plattform::tilgang_som(original, 0666);
  // Tries "rapport (Vuzuv).docx", then "rapport (Vuzuv 2).docx", and so on up to 999.
  for (int i = 1; i <= 999; ++i) {
    const std::string navn =
        stem + " (" + ord + (i == 1 ? std::string() : " " + std::to_string(i)) + ")" + endelse;
    // Creating and testing the name are one step, so a file that appears meanwhile is not
    // overwritten. The copy in the copy folder is unlinked only after this succeeds, and a failure
    // to unlink it does not change the answer.
    const int e = plattform::skriv_ny(ved.fd.get(), navn, bytes, modus);
    if (e == EEXIST) continue;
    if (e != 0) return Feil{"Kunne ikke legge kopien ved siden av: " + plattform::systemtekst(e)};
    ::unlinkat(fra.mappe.fd.get(), fra.navn.c_str(), 0);
    return (forelder / navn).string();
  }
  return Feil{"Fant ikke et ledig navn ved siden av dokumentet."};
}

}  // namespace vuzuv::skrivevakt

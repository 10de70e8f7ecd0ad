/*
 * Keeps a 32-byte key and its Meta in one sealed file per folder, and replaces a key without
 * losing the old one. Reading runs from les_nokkelfil through pseudonymnokkel_pakk_opp, writing
 * from pseudonymnokkel_pakk_inn to a new or replaced file. Functions that write the key file hold
 * a Lagerlaas, which can nest, so they may call each other. The commands at the end add the role
 * and export checks on top.
 */
#include "pseudonym/nokkellager.hpp"
#include "grunn/systemtekst.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <system_error>

#include "grunn/base64.hpp"
#include "pseudonym/filer.hpp"
#include "pseudonym/undernokler.hpp"
#include "plattform/forsegling.hpp"
#include "plattform/mapper.hpp"
#include "virksomhet/eksportvern.hpp"

namespace vuzuv::pseudonym {

namespace fs = std::filesystem;
using krypto::Bytes;
using krypto::Hemmelighet;
using krypto::Visning;

namespace {

std::recursive_mutex lager_mutex;
// Counts the locks this thread holds, whatever folder they name. Only the step from 0 to 1 takes
// the flock, so a nested lock on a subfolder relies on the flock of the outer folder.
thread_local int lager_dybde = 0;

Resultat<Ferdig> skriv_inn(const fs::path& mappe, Visning nokkel, const Meta& meta) {
  auto forseglet = pseudonymnokkel_pakk_inn(nokkel, meta);
  if (!forseglet) return forseglet.som_feil();
  return skriv_ny_fil(mappe / nokkelfilnavn, *forseglet);
}

// Key and Meta lie in one sealed blob, so a new Meta means opening the key and sealing it again.
// The caller holds the lock, so no other writer can swap the key between the read and the
// replacement.
Resultat<Ferdig> bytt_meta_inn(const fs::path& mappe, const Meta& meta) {
  auto gammel = pseudonymnokkel_les(mappe);
  if (!gammel) return gammel.som_feil();
  if (!*gammel) return Feil{"Det finnes ingen nøkkel her."};
  auto forseglet = pseudonymnokkel_pakk_inn((*gammel)->nokkel, meta);
  if (!forseglet) return forseglet.som_feil();
  return erstatt_fil(mappe / nokkelfilnavn, *forseglet);
}

std::uint64_t millisekunder() {
  const auto n = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
  return n < 0 ? 0 : static_cast<std::uint64_t>(n);
}

Feil systemfeil(int e) { return Feil{vuzuv::systemtekst(e)}; }

// A step that the tests make fail, as if the system had refused it.
bool feiler(std::string_view steg) {
  if (testfeil() && testfeil()(steg)) {
    errno = EIO;
    return true;
  }
  return false;
}

}  // namespace

Lagerlaas::Lagerlaas(const fs::path& mappe) {
  lager_mutex.lock();
  // A second flock through a new descriptor would wait for ever for the one this thread already
  // holds, so inner locks only count.
  if (lager_dybde++ == 0) {
    fd_ = ::open(mappe.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ >= 0)
      while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      }
  }
}

Lagerlaas::~Lagerlaas() {
  if (fd_ >= 0) ::close(fd_);  // releases the flock
  --lager_dybde;
  lager_mutex.unlock();
}

std::function<bool(std::string_view)>& testfeil() {
  static std::function<bool(std::string_view)> f;
  return f;
}

bool er_standard(const Meta& m) { return m == Meta{}; }

Resultat<fs::path> pseudonym_mappe() {
  const fs::path mappe = plattform::app_datamappe() / "pseudonym";
  std::error_code ec;
  fs::create_directories(mappe, ec);
  if (ec) return Feil{vuzuv::systemtekst(ec.value())};
  return mappe;
}

Resultat<std::optional<Bytes>> les_nokkelfil(const fs::path& mappe) {
  auto b = les_hel_fil(mappe / nokkelfilnavn);
  if (!b) return b.som_feil();
  return std::move(*b);
}

// The content is the key followed directly by the Meta as JSON, with no length field: a 40-byte
// JSON text gives 72 bytes. A default Meta adds nothing. The key length is not checked here, but
// must be 32 for pseudonymnokkel_pakk_opp to split it right.
Resultat<Bytes> pseudonymnokkel_pakk_inn(Visning nokkel, const Meta& meta) {
  Hemmelighet innhold(nokkel);
  if (!er_standard(meta)) {
    std::string json = poster::meta_skriv_json(meta);
    Hemmelighet med(innhold.size() + json.size());
    std::memcpy(med.data(), innhold.data(), innhold.size());
    std::memcpy(med.data() + innhold.size(), json.data(), json.size());
    krypto::tork(json);
    innhold = std::move(med);
  }
  return plattform::dpapi_beskytt(innhold);
}

// Splits at byte 32: fewer bytes mean damage, exactly 32 a default Meta, and anything beyond must
// parse as Meta JSON.
Resultat<Nokkel> pseudonymnokkel_pakk_opp(Visning forseglet) {
  auto klar = plattform::dpapi_las_opp(forseglet);
  if (!klar) return klar.som_feil();
  if (klar->size() < 32) return Feil{feil_skadet_kort};
  Nokkel ut;
  if (klar->size() > 32) {
    const std::string_view json(reinterpret_cast<const char*>(klar->data()) + 32, klar->size() - 32);
    auto meta = poster::meta_fra_json(json);
    if (!meta) return Feil{feil_skadet_meta};
    ut.meta = *meta;
  }
  ut.nokkel = Hemmelighet(klar->visning().subspan(0, 32));
  return ut;
}

// An empty optional means that there is no key file, while a file that cannot be read or opened is
// an error. Callers must keep the two apart, since only the first allows a new key to be made.
Resultat<std::optional<Nokkel>> pseudonymnokkel_les(const fs::path& mappe) {
  auto bytes = les_nokkelfil(mappe);
  if (!bytes) return bytes.som_feil();
  if (!*bytes) return std::optional<Nokkel>();
  auto n = pseudonymnokkel_pakk_opp(**bytes);
  if (!n) return n.som_feil();
  return std::optional<Nokkel>(std::move(*n));
}

Resultat<Ferdig> pseudonymnokkel_skriv(const fs::path& mappe, Visning nokkel, const Meta& meta) {
  Lagerlaas laas(mappe);
  return skriv_inn(mappe, nokkel, meta);
}

Resultat<Ferdig> pseudonymnokkel_bytt_meta(const fs::path& mappe, const Meta& meta) {
  Lagerlaas laas(mappe);
  return bytt_meta_inn(mappe, meta);
}

// The first look is made without the lock, so two callers can both find nothing. The later write
// is then refused, and that caller drops its own random key for the stored one.
Resultat<Hemmelighet> pseudonymnokkel_lag(const fs::path& pseudonymmappe) {
  auto finnes = pseudonymnokkel_les(pseudonymmappe);
  if (!finnes) return finnes.som_feil();
  if (*finnes) return std::move((*finnes)->nokkel);
  Lagerlaas laas(pseudonymmappe);
  Hemmelighet ny(32);
  krypto::tilfeldig(ny.data(), ny.size());
  auto skrevet = skriv_inn(pseudonymmappe, ny, Meta{});
  if (skrevet) return ny;
  // Another caller made the first key meanwhile: that key is the key.
  if (skrevet.feil() == vuzuv::systemtekst(EEXIST)) {
    auto der = pseudonymnokkel_les(pseudonymmappe);
    if (!der) return der.som_feil();
    if (*der) return std::move((*der)->nokkel);
  }
  return skrevet.som_feil();
}

Resultat<std::optional<std::string>> pseudonymnokkel_installer(const fs::path& pseudonymmappe, Visning nokkel,
                                                               const Meta& meta) {
  using Svar = std::optional<std::string>;
  if (nokkel.size() != 32) return Feil{feil_lengde};
  Lagerlaas laas(pseudonymmappe);
  auto gjeldende = pseudonymnokkel_les(pseudonymmappe);
  // Only a missing file takes this short way. A read error is not returned, but leads on to the
  // replacement below.
  if (gjeldende && !*gjeldende) {
    auto s = skriv_inn(pseudonymmappe, nokkel, meta);
    if (!s) return s.som_feil();
    return Svar();
  }
  // The same key keeps its stored Meta (role, organisation and passphrase check).
  if (gjeldende && krypto::like((*gjeldende)->nokkel, nokkel)) return Svar();

  // Another key, or one that cannot be opened: the new sealed file is staged
  // first; the old plain files then move aside, and the staged file is renamed
  // over "nokkel.dpapi". Any failure puts everything back.
  auto forseglet = pseudonymnokkel_pakk_inn(nokkel, meta);
  if (!forseglet) return forseglet.som_feil();
  auto stadium = skriv_sosken(pseudonymmappe / nokkelfilnavn, *forseglet);
  if (!stadium) return stadium.som_feil();
  const fs::path staget = *stadium;

  // A name already in use makes mkdir fail, so two replacements in the same millisecond cannot mix
  // their files.
  const fs::path erstattet = pseudonymmappe / ("erstattet-" + std::to_string(millisekunder()));
  if (feiler("mkdir") || ::mkdir(erstattet.c_str(), 0700) != 0) {
    const int e = errno;
    ::unlink(staget.c_str());
    return systemfeil(e);
  }
  std::vector<fs::path> flyttet;
  bool lenket = false;
  // Undoes the steps in reverse. rmdir takes only an empty folder, so the moved files and the
  // extra link must be out of it first. The error number is passed in because these calls may
  // change errno.
  auto rull_tilbake = [&](int e) -> Resultat<Svar> {
    for (auto it = flyttet.rbegin(); it != flyttet.rend(); ++it)
      ::rename((erstattet / it->filename()).c_str(), it->c_str());
    if (lenket) ::unlink((erstattet / nokkelfilnavn).c_str());
    ::rmdir(erstattet.c_str());
    ::unlink(staget.c_str());
    return systemfeil(e);
  };

  std::error_code ec;
  // The names are gathered before anything moves, since renaming while a directory is being read
  // can skip or repeat entries. Subfolders and symlinks stay where they are, but a plain file such
  // as nummerbok.json moves along with the old key.
  std::vector<fs::path> filer;
  for (fs::directory_iterator it(pseudonymmappe, ec), slutt; !ec && it != slutt; it.increment(ec)) {
    std::error_code ec2;
    if (!it->is_regular_file(ec2) || it->is_symlink(ec2)) continue;
    if (it->path() == staget) continue;
    filer.push_back(it->path());
  }
  if (ec) return rull_tilbake(ec.value());
  for (const auto& fil : filer) {
    if (fil.filename() == nokkelfilnavn) {
      // The current key stays in place until the new one replaces it.
      if (feiler("lenk") || ::link(fil.c_str(), (erstattet / nokkelfilnavn).c_str()) != 0)
        return rull_tilbake(errno);
      lenket = true;
      continue;
    }
    if (feiler("flytt") || ::rename(fil.c_str(), (erstattet / fil.filename()).c_str()) != 0)
      return rull_tilbake(errno);
    flyttet.push_back(fil);
  }
  // This rename is the switch: the key's usual name goes from the old file to the new one with no
  // gap between. The old sealed file lives on through its link in the erstattet folder.
  if (feiler("omdop") || ::rename(staget.c_str(), (pseudonymmappe / nokkelfilnavn).c_str()) != 0)
    return rull_tilbake(errno);
  synk_mappe(pseudonymmappe);
  synk_mappe(erstattet);
  return Svar(erstattet.string());
}

Resultat<std::vector<fs::path>> nokkelring_erstattet(const fs::path& pseudonymmappe) {
  auto liste = undermapper(pseudonymmappe, "erstattet-");
  if (!liste) return liste;
  std::reverse(liste->begin(), liste->end());
  return liste;
}

// Looks at the file type without opening the key: a damaged key file counts as present, a symlink
// does not.
bool pseudonym_finnes(const fs::path& pseudonymmappe) {
  struct stat st{};
  return ::lstat((pseudonymmappe / nokkelfilnavn).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The member check sits here and not in pseudonymnokkel_installer, so it does not apply to callers
// that use that function directly.
Resultat<std::optional<std::string>> pseudonym_installer(const fs::path& pseudonymmappe, std::string_view nokkel_b64) {
  auto b = base64::les(nokkel_b64);
  if (!b) return Feil{"Ugyldig nøkkel."};
  Hemmelighet nokkel(*b);
  krypto::tork(*b);
  if (auto g = pseudonymnokkel_les(pseudonymmappe); g && *g && (*g)->meta.rolle == Rolle::medlem)
    return Feil{feil_medlem};
  return pseudonymnokkel_installer(pseudonymmappe, nokkel, Meta{});
}

Resultat<std::string> pseudonym_ord(const fs::path& pseudonymmappe, const std::optional<std::string>& ansvarlig) {
  auto g = pseudonymnokkel_les(pseudonymmappe);
  if (!g) return g.som_feil();
  if (!*g) return Feil{"Det finnes ingen nøkkel ennå."};
  if (auto nei = virksomhet::virksomhet_sjekk_eksport((*g)->meta, ansvarlig, virksomhet::retningslinjer_nokkel_eksport()); !nei.ok())
    return nei.som_feil();
  return base64::skriv((*g)->nokkel);
}

}  // namespace vuzuv::pseudonym

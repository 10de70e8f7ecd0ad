/*
 * Reads and replaces one JSON text file in the pseudonym folder. Both ways the text must be UTF-8,
 * hold a single object and keep within nummerbok_maks, but what the object contains is not looked
 * at. Writers take the same Lagerlaas as the key store; the reader takes none and relies on the
 * file being swapped whole.
 */
#include "pseudonym/nummerbok.hpp"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

#include "grunn/krypto.hpp"
#include "grunn/poster/json.hpp"
#include "grunn/utf8.hpp"
#include "plattform/trygge_filer.hpp"
#include "pseudonym/nokkellager.hpp"

namespace vuzuv::pseudonym {

namespace fs = std::filesystem;

namespace {

// One JSON object and nothing after it, read without recursion.
bool er_ett_objekt(std::string_view tekst) {
  if (!gyldig_utf8(tekst)) return false;
  try {
    poster::Leser l(tekst);
    if (l.titt() != '{') return false;
    l.hopp_over_verdi();
    l.slutt();
    return true;
  } catch (const poster::Lesefeil&) {
    return false;
  }
}

// A sibling no other writer uses: "nummerbok.<pid>-<random>.json.tmp".
std::string sidenavn() {
  const auto r = krypto::tilfeldige(8);
  // The longest tail, with an 11-character process id, is 38 characters and the terminator, so it
  // is not cut short.
  char hale[64];
  std::snprintf(hale, sizeof hale, ".%d-%02x%02x%02x%02x%02x%02x%02x%02x.json.tmp", static_cast<int>(::getpid()), r[0],
                r[1], r[2], r[3], r[4], r[5], r[6], r[7]);
  return "nummerbok" + std::string(hale);
}

}  // namespace

Resultat<std::string> nummerbok_les(const fs::path& pseudonymmappe) {
  auto m = plattform::apne_mappe(pseudonymmappe.string(), {}, true, true);
  if (!m.fd) return Feil{plattform::systemtekst(m.feil)};
  std::string tekst;
  // Capped while reading: a device or a growing file never passes on its size.
  const int e = plattform::les_fil(m.fd.get(), nummerboknavn, tekst, nummerbok_maks);
  if (e == ENOENT) return std::string("{}");
  if (e == EFBIG) return Feil{feil_nummerbok_uleselig};
  if (e != 0) return Feil{plattform::systemtekst(e)};
  if (!er_ett_objekt(tekst)) return Feil{feil_nummerbok_uleselig};
  return tekst;
}

Resultat<Ferdig> nummerbok_skriv(const fs::path& pseudonymmappe, std::string_view json) {
  // The checks come before the lock and the temporary file, so a refused text leaves the stored
  // book as it was. A text of 67,108,864 bytes passes, one byte more does not.
  if (json.size() > nummerbok_maks) return Feil{feil_nummerbok_stor};
  if (!er_ett_objekt(json)) return Feil{feil_nummerbok_ikke_objekt};
  auto m = plattform::apne_mappe(pseudonymmappe.string(), {}, true, true);
  if (!m.fd) return Feil{plattform::systemtekst(m.feil)};
  Lagerlaas laas(pseudonymmappe);
  if (int e = plattform::skriv_atomisk(m.fd.get(), nummerboknavn, sidenavn(), json, nullptr, 0600))
    return Feil{plattform::systemtekst(e)};
  return Ferdig{};
}

}  // namespace vuzuv::pseudonym

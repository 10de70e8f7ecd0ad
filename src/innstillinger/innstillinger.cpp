#include "innstillinger/innstillinger.hpp"

#include <unistd.h>

#include <cerrno>

#include "grunn/poster/json.hpp"
#include "grunn/utf8.hpp"
#include "plattform/mapper.hpp"
#include "plattform/trygge_filer.hpp"

namespace vuzuv::innstillinger {

namespace {

// Empty when the text is one JSON value; else the reader's text with its place.
std::string jsonfeil(const std::string& tekst, bool& objekt) {
  poster::Leser l(tekst);
  try {
    objekt = l.titt() == '{';
    l.hopp_over_verdi();
    l.slutt();
    return {};
  } catch (const poster::Lesefeil& f) {
    return f.tekst();
  }
}

plattform::Mappe apne(const std::string& mappe) { return plattform::apne_mappe(mappe, {}, true, true); }

}  // namespace

Resultat<std::string> les(const std::string& mappe) {
  auto m = apne(mappe);
  if (!m.fd) return Feil{plattform::systemtekst(m.feil)};
  std::string tekst;
  const int e = plattform::les_fil(m.fd.get(), filnavn, tekst);
  if (e == ENOENT) return std::string("{}");
  if (e != 0) return Feil{plattform::systemtekst(e)};
  bool objekt = false;
  if (tekst.size() > storste || !gyldig_utf8(tekst) || !jsonfeil(tekst, objekt).empty() || !objekt)
    return std::string("{}");
  return tekst;
}

Resultat<Ferdig> skriv(const std::string& mappe, const std::string& json) {
  if (json.size() > storste) return Feil{"Innstillingene er for store."};
  bool objekt = false;
  if (auto f = jsonfeil(json, objekt); !f.empty()) return Feil{f};
  if (!objekt) return Feil{"Innstillingene må være et objekt."};
  auto m = apne(mappe);
  if (!m.fd) return Feil{plattform::systemtekst(m.feil)};
  // Two writers, in this process or another, never share a sibling, so no
  // torn file can be renamed into place.
  if (int e = plattform::skriv_atomisk(m.fd.get(), filnavn, plattform::eget_sidenavn(filnavn), json, nullptr, 0600)) return Feil{plattform::systemtekst(e)};
  return Ferdig{};
}

Resultat<std::string> innstillinger_les() { return les(plattform::app_datamappe().string()); }

Resultat<Ferdig> innstillinger_skriv(const std::string& json) { return skriv(plattform::app_datamappe().string(), json); }

}  // namespace vuzuv::innstillinger

#include "virksomhet/retningslinjer.hpp"

#include <cerrno>
#include <cstring>

#include "grunn/utf8.hpp"
#include "plattform/filsystem.hpp"

namespace vuzuv::virksomhet {

std::string retningslinjer_sti() { return "/etc/vuzuv/retningslinjer.json"; }

Retningslinjetilstand retningslinjer_last(const std::string& sti) {
  const std::string forst = "Virksomhetens retningslinjer for Vuzuv (" + sti + ") ";
  std::string tekst;
  if (const int feil = plattform::les_hel_fil(sti, tekst); feil != 0) {
    if (feil == ENOENT) return {};
    return {std::nullopt, forst + "kan ikke leses: " + std::strerror(feil)};
  }
  if (!gyldig_utf8(tekst)) return {std::nullopt, forst + "kan ikke leses: filen er ikke UTF-8."};
  auto sjekket = poster::retningslinjer_sjekk(tekst);
  if (!sjekket) return {std::nullopt, forst + "kan ikke brukes: " + sjekket.feil()};
  return {std::move(*sjekket), std::nullopt};
}

const Retningslinjetilstand& retningslinjer_hent() {
  static const Retningslinjetilstand tilstand = retningslinjer_last(retningslinjer_sti());
  return tilstand;
}

std::string retningslinjer_avsender(const Retningslinjer& r) {
  return r.virksomhet ? *r.virksomhet : std::string("Virksomhetens retningslinjer");
}

}  // namespace vuzuv::virksomhet

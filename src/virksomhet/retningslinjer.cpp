/*
 * Reads the administrator's policy file once per process and keeps its key code apart from the
 * rest. retningslinjer_hent loads the file on first use, hands out the policy without the code and
 * puts the code in a locked cell, which retningslinjer_ta_nokkelkode empties.
 */
#include "virksomhet/retningslinjer.hpp"
#include "grunn/systemtekst.hpp"

#include <cerrno>
#include <cstring>
#include <mutex>

#include "grunn/krypto.hpp"
#include "grunn/utf8.hpp"
#include "plattform/administratorfiler.hpp"

namespace vuzuv::virksomhet {

namespace {

// A policy is a small JSON object; anything far larger is not one.
constexpr std::size_t retningslinjer_maks = 1u << 20;

// Guards kode_fra_it. The policy itself needs no lock, as it is constant once loaded.
std::mutex kode_laas;
std::optional<std::string> kode_fra_it;

// The process's policy and, kept apart from every copy of it, its key code.
struct Lastet {
  Retningslinjetilstand tilstand;
  std::optional<std::string> nokkelkode;
};

Lastet last_med_kode(const std::string& sti) {
  Lastet ut{retningslinjer_last(sti), std::nullopt};
  if (ut.tilstand.linjer && ut.tilstand.linjer->nokkelkode) {
    ut.nokkelkode = *ut.tilstand.linjer->nokkelkode;
    // Wiped before the reset, since releasing a string does not clear its memory.
    krypto::tork(*ut.tilstand.linjer->nokkelkode);
    ut.tilstand.linjer->nokkelkode.reset();
  }
  return ut;
}

}  // namespace

std::string retningslinjer_mappe() { return "/etc/vuzuv"; }
std::string retningslinjer_sti() { return retningslinjer_mappe() + "/retningslinjer.json"; }

Retningslinjetilstand retningslinjer_tolk(const std::string& sti, const plattform::Administratorfil& lest) {
  using Utfall = plattform::Administratorfil::Utfall;
  const std::string forst = "Virksomhetens retningslinjer for Vuzuv (" + sti + ") ";
  switch (lest.utfall) {
    // No file is the normal case without a policy: neither policy nor message. The other failures
    // give a message and no policy.
    case Utfall::mangler: return {};
    case Utfall::usikker:
      return {std::nullopt,
              forst + "kan ikke brukes: fila eller mappa den ligger i kan endres av andre enn administratoren."};
    case Utfall::feil: return {std::nullopt, forst + "kan ikke leses: " + systemtekst(lest.feil)};
    case Utfall::lest: break;
  }
  if (!gyldig_utf8(lest.tekst)) return {std::nullopt, forst + "kan ikke leses: filen er ikke UTF-8."};
  auto sjekket = poster::retningslinjer_sjekk(lest.tekst);
  if (!sjekket) return {std::nullopt, forst + "kan ikke brukes: " + sjekket.feil()};
  return {std::move(*sjekket), std::nullopt};
}

Retningslinjetilstand retningslinjer_last(const std::string& sti) {
  auto lest = plattform::les_administratorfil(sti, retningslinjer_maks);
  auto tilstand = retningslinjer_tolk(sti, lest);
  // The raw text may hold the key code, so it is wiped once parsed. The returned state still
  // carries the code; last_med_kode takes it out.
  krypto::tork(lest.tekst);
  return tilstand;
}

const Retningslinjetilstand& retningslinjer_hent() {
  // The language runs this initialiser once, even with several threads arriving together. Later
  // changes to the file are seen after a restart.
  static const Retningslinjetilstand tilstand = [] {
    auto lastet = last_med_kode(retningslinjer_sti());
    std::lock_guard l(kode_laas);
    kode_fra_it.swap(lastet.nokkelkode);
    return std::move(lastet.tilstand);
  }();
  return tilstand;
}

std::optional<std::string> retningslinjer_ta_nokkelkode() {
  // Must come before the lock: the first load takes kode_laas itself, and locking it twice in one
  // thread would hang.
  retningslinjer_hent();
  std::lock_guard l(kode_laas);
  std::optional<std::string> ut;
  // The swap leaves the cell empty, so the code is handed out once and later calls get nothing.
  ut.swap(kode_fra_it);
  return ut;
}

std::string retningslinjer_avsender(const Retningslinjer& r) {
  return r.virksomhet ? *r.virksomhet : std::string("Virksomhetens retningslinjer");
}

}  // namespace vuzuv::virksomhet

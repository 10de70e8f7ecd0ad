/*
 * Registers three commands for the sealed books: their folder, their list and the vault key. Each
 * lambda takes no arguments from the page and turns a result into a Svar, with errors passed on as
 * text.
 */
#include "lib/base64.hpp"
#include "lib/kommandoer.hpp"
#include "pseudonym/hvelvnokkel.hpp"

namespace vuzuv::kommandoer {

using ipc::Argumenter;
using ipc::Json;
using ipc::Modus;
using ipc::Svar;

namespace {

// Moves the value into JSON, so r must not be used afterwards.
template <class T>
Svar svar_med(Resultat<T> r) {
  if (!r) return Svar::feil(r.feil());
  return Svar::med(Json(std::move(*r)));
}

}  // namespace

void registrer_pseudonym(ipc::Kommandotabell& t) {
  // The front end's sealed books and the vault key.
  t.legg_til("ror_mappe", Modus::Synkron, [](Argumenter&) {
    auto m = pseudonym::ror_mappe();
    if (!m) return Svar::feil(m.feil());
    return Svar::med(m->string());
  });
  t.legg_til("list_ror", Modus::Synkron, [](Argumenter&) { return svar_med(pseudonym::list_ror()); });
  t.legg_til("ror_nokkel", Modus::Synkron, [](Argumenter&) {
    auto k = pseudonym::ror_nokkel();
    if (!k) return Svar::feil(k.feil());
    std::string b64 = base64::skriv(*k);
    Svar s = Svar::med(b64);
    // Wiped after the answer has been built from it; wiping first would send the wiped text.
    krypto::tork(b64);
    return s;
  });
}

}  // namespace vuzuv::kommandoer

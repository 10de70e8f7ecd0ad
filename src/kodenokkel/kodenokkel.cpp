/*
 * Makes and opens pseudonym codes, ciphers and excerpts with the keys of a given directory, and
 * reports key ids and the number-book key. Each operation asks for its keys by that directory when
 * called, so this code keeps nothing between calls but three static field tables. Work that
 * creates something uses the single key from pseudonymnokkel_gjeldende, while work that opens
 * something hands the whole list from pseudonymnokkel_alle to the opener. A failed key lookup is
 * returned before any item is touched, and answers to a list of requests keep its order.
 */
#include "kodenokkel/kodenokkel.hpp"

#include "grunn/base64.hpp"
#include "grunn/poster/json.hpp"
#include "pseudonym/kode.hpp"
#include "pseudonym/nokkellager.hpp"
#include "pseudonym/undernokler.hpp"
#include "pseudonym/utsnitt.hpp"

namespace vuzuv::kodenokkel {

using poster::felt;
using poster::Krav;
using poster::Postform;

namespace {

// The table is a function-local static: built on the first call, with the language guarding
// against concurrent first calls, and handed out by reference so that readers share one copy.
const Postform<Kodesporsmal>& kodeform() {
  static const Postform<Kodesporsmal> f{"Kodesporsmal",
                                        "struct Kodesporsmal with 3 elements",
                                        false,
                                        {felt("type", &Kodesporsmal::type, Krav::paakrevd),
                                         felt("entityKey", &Kodesporsmal::entityKey, Krav::paakrevd),
                                         felt("lengde", &Kodesporsmal::lengde, Krav::standard)}};
  return f;
}

const Postform<Krypteringssporsmal>& krypteringsform() {
  static const Postform<Krypteringssporsmal> f{"Krypteringssporsmal",
                                               "struct Krypteringssporsmal with 3 elements",
                                               false,
                                               {felt("token", &Krypteringssporsmal::token, Krav::paakrevd),
                                                felt("kode", &Krypteringssporsmal::kode, Krav::paakrevd),
                                                felt("tekst", &Krypteringssporsmal::tekst, Krav::paakrevd)}};
  return f;
}

const Postform<Dekrypteringssporsmal>& dekrypteringsform() {
  static const Postform<Dekrypteringssporsmal> f{"Dekrypteringssporsmal",
                                                 "struct Dekrypteringssporsmal with 3 elements",
                                                 false,
                                                 {felt("token", &Dekrypteringssporsmal::token, Krav::paakrevd),
                                                  felt("kode", &Dekrypteringssporsmal::kode, Krav::paakrevd),
                                                  felt("chiffer", &Dekrypteringssporsmal::chiffer, Krav::paakrevd)}};
  return f;
}

}  // namespace

const Postform<Kodesporsmal>& kodesporsmalform() { return kodeform(); }
const Postform<Krypteringssporsmal>& krypteringssporsmalform() { return krypteringsform(); }
const Postform<Dekrypteringssporsmal>& dekrypteringssporsmalform() { return dekrypteringsform(); }

Resultat<std::string> kodenokkel_id(const Mappe& m) {
  auto k = pseudonym::pseudonymnokkel_gjeldende(m);
  if (!k) return k.som_feil();
  // The result wraps a pointer to the key: the first dereference opens the result, the second
  // reaches the key.
  return (*k)->id;
}

Resultat<std::vector<std::string>> kodenokkel_koder(const Mappe& m, const std::vector<Kodesporsmal>& s) {
  auto k = pseudonym::pseudonymnokkel_gjeldende(m);
  if (!k) return k.som_feil();
  std::vector<std::string> ut;
  for (const auto& q : s) {
    // The cap is applied in 64 bits before the cast, so a huge length cannot wrap where size_t is
    // narrower. No length gives 10, 12 stays 12, 40 becomes 32, and 0 is passed on as 0.
    const std::uint64_t n = q.lengde.value_or(10);
    ut.push_back(pseudonym::pseudonymkode_utled(**k, q.type, q.entityKey, n > 32 ? 32 : static_cast<std::size_t>(n)));
  }
  return ut;
}

Resultat<std::vector<std::string>> kodenokkel_krypter(const Mappe& m, const std::vector<Krypteringssporsmal>& s) {
  auto k = pseudonym::pseudonymnokkel_gjeldende(m);
  if (!k) return k.som_feil();
  std::vector<std::string> ut;
  for (const auto& q : s) {
    auto c = pseudonym::pseudonymkode_krypter(**k, q.token, q.kode, q.tekst);
    // One failed item ends the call with its error and drops the ciphers already made, so a caller
    // gets a full list or none.
    if (!c) return c.som_feil();
    ut.push_back(std::move(*c));
  }
  return ut;
}

Resultat<std::vector<std::optional<std::string>>> kodenokkel_dekrypter(const Mappe& m,
                                                                       const std::vector<Dekrypteringssporsmal>& s) {
  auto ring = pseudonym::pseudonymnokkel_alle(m);
  if (!ring) return ring.som_feil();
  std::vector<std::optional<std::string>> ut;
  // The loop has no error exit: whatever the opener gives for an item is stored at that item's
  // position, and an empty optional there does not stop the rest. Only the key lookup above can
  // fail the call.
  for (const auto& q : s) ut.push_back(pseudonym::pseudonymkode_apne_med_ring(*ring, q.token, q.kode, q.chiffer));
  return ut;
}

Resultat<std::vector<std::string>> kodenokkel_lukk(const Mappe& m, const std::vector<std::string>& data) {
  auto k = pseudonym::pseudonymnokkel_gjeldende(m);
  if (!k) return k.som_feil();
  std::vector<std::string> ut;
  for (const auto& d : data) {
    auto s = pseudonym::utsnitt_lukk_en(d, **k);
    if (!s) return s.som_feil();
    ut.push_back(std::move(*s));
  }
  return ut;
}

Resultat<std::vector<std::optional<std::string>>> kodenokkel_apne(const Mappe& m, const std::vector<std::string>& data) {
  auto ring = pseudonym::pseudonymnokkel_alle(m);
  if (!ring) return ring.som_feil();
  std::vector<std::optional<std::string>> ut;
  for (const auto& d : data) {
    auto a = pseudonym::utsnitt_apne_en(d, *ring);
    // Unlike kodenokkel_dekrypter, an error from a single item fails the whole call here.
    if (!a) return a.som_feil();
    ut.push_back(std::move(*a));
  }
  return ut;
}

Resultat<std::string> kodenokkel_nummerbok(const Mappe& m) {
  auto k = pseudonym::pseudonymnokkel_gjeldende(m);
  if (!k) return k.som_feil();
  poster::Skriver w;
  w.objekt_start();
  w.nokkel("id");
  w.tekst((*k)->id);
  w.nokkel("nokkel");
  std::string b64 = base64::skriv((*k)->nummerbok);
  w.tekst(b64);
  // Wiped only after the writer has been given the text, since wiping earlier would put the wrong
  // value in the JSON. This clears the local copy; the returned string still contains the encoded
  // key.
  krypto::tork(b64);
  w.objekt_slutt();
  return w.ta();
}

Resultat<std::vector<std::string>> kodenokkel_alle_id(const Mappe& m) {
  auto ring = pseudonym::pseudonymnokkel_alle(m);
  if (!ring) return ring.som_feil();
  std::vector<std::string> ut;
  for (const auto& k : *ring) ut.push_back(k->id);
  return ut;
}

Resultat<std::vector<std::string>> kodenokkel_tidligere_id(const Mappe& m) {
  auto mapper = pseudonym::nokkelring_erstattet(m);
  if (!mapper) return mapper.som_feil();
  std::vector<std::string> ut;
  // A directory whose key fails to load, or loads as null, is skipped without an error, so the
  // list may be shorter than the directory list: three directories with one unreadable key give
  // two ids. Position therefore says nothing about which directory an id came from.
  for (const auto& mappe : *mapper)
    if (auto k = pseudonym::pseudonymnokkel_last(mappe); k && *k) ut.push_back((**k)->id);
  return ut;
}

}  // namespace vuzuv::kodenokkel

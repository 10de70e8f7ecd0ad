/*
 * Serves the page's calls: a command is looked up by name, its body reads typed arguments out of
 * the JSON payload, and the outcome goes back through the call's answer function. The readers
 * share one lookup, hent, and report a bad argument by throwing ArgumentFeil, which the dispatcher
 * turns into a failed answer. The command's mode decides which thread runs the body. Queued jobs
 * keep a pointer into the command table, so the table must outlive them.
 */
#include "lib/ipc.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "grunn/utf8.hpp"
#include "lib/oppgaver.hpp"

namespace vuzuv::ipc {

namespace {

// The found-type words of the JSON reader's type messages.
std::string beskriv(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return std::string("boolean `") + (v.get<bool>() ? "true" : "false") + "`";
    case Json::value_t::number_integer: return "integer `" + v.dump() + "`";
    case Json::value_t::number_unsigned: return "integer `" + v.dump() + "`";
    case Json::value_t::number_float: return "floating point `" + v.dump() + "`";
    case Json::value_t::string: return "string " + v.dump();
    case Json::value_t::array: return "sequence";
    case Json::value_t::object: return "map";
    default: return "value";
  }
}

}  // namespace

std::string ukjent_kommando(std::string_view navn) { return "Command " + std::string(navn) + " not found"; }

// Throws in every case, which is why the readers go on to use a value right after their check
// without a branch for failure.
void Argumenter::ugyldig(const char* nokkel, const std::string& grunn) const {
  throw ArgumentFeil{"invalid args `" + std::string(nokkel) + "` for command `" + kommando_ + "`: " + grunn};
}

void Argumenter::feil_type(const char* nokkel, const Json& v, const char* forventet) const {
  // An integer where an integer type is expected is the right kind with the wrong range.
  const std::string_view f(forventet);
  const bool heltallstype = f == "u64" || f == "i32";
  // For u64, -1 gives "invalid value: integer `-1`, expected u64", while 2.5 gives "invalid type:
  // floating point `2.5`, expected u64".
  const bool verdifeil = heltallstype && v.is_number() && !v.is_number_float();
  ugyldig(nokkel, std::string(verdifeil ? "invalid value: " : "invalid type: ") + beskriv(v) + ", expected " + forventet);
}

// Finds the value under a key, as a pointer into the stored payload that is valid only as long as
// this object. With pakrevd set it never returns null, so callers dereference it unchecked. A JSON
// null counts as absent for an optional key, but is returned as a value for a required one and
// left to the reader's type check. A payload that is not an object has no keys, and a bytes call
// fails even for optional ones.
const Json* Argumenter::hent(const char* nokkel, bool pakrevd) {
  if (bytes_)
    ugyldig(nokkel, "command " + kommando_ + " expected a value for key " + nokkel +
                        " but the IPC call used a bytes payload");
  const Json* v = nullptr;
  if (nyttelast_.is_object()) {
    auto it = nyttelast_.find(nokkel);
    if (it != nyttelast_.end()) v = &*it;
  }
  if (v == nullptr || (!pakrevd && v->is_null())) {
    if (pakrevd) ugyldig(nokkel, "command " + kommando_ + " missing required key " + nokkel);
    return nullptr;
  }
  return v;
}

namespace {

template <std::size_t N>
bool en_av(std::string_view nokkel, const std::string_view (&nokler)[N]) {
  return std::find(std::begin(nokler), std::end(nokler), nokkel) != std::end(nokler);
}

// Keys whose text is content (a document, a record, a passphrase) rather than
// a name: only these may hold a NUL byte.
constexpr std::string_view innholdsnokler[] = {"data", "json", "text", "tekst", "svar", "linje",
                                               "passfrase", "ansvarligPassfrase", "tittel"};

// Keys whose text is a file path or name, in the lossless form the host hands
// out (`sti_som_tekst`): read back into the path's bytes.
constexpr std::string_view stinokler[] = {"root", "path", "sti", "kilde", "kopi", "original", "stamme"};

}  // namespace

std::string Argumenter::streng(const char* nokkel, const Json& v) const {
  if (!v.is_string()) feil_type(nokkel, v, "a string");
  // Path keys are decoded before the NUL test, so the test sees the bytes that will be used and
  // not their text form.
  std::string s = en_av(nokkel, stinokler) ? sti_fra_tekst(v.get<std::string>()) : v.get<std::string>();
  // A path is cut at its first NUL by every system call: "/etc/passwd\0.txt"
  // would pass a check on ".txt" and open /etc/passwd.
  if (s.find('\0') != std::string::npos && !en_av(nokkel, innholdsnokler)) ugyldig(nokkel, "invalid value: a NUL byte");
  return s;
}

std::string Argumenter::tekst(const char* nokkel) { return streng(nokkel, *hent(nokkel, true)); }

std::optional<std::string> Argumenter::valgfri_tekst(const char* nokkel) {
  const Json* v = hent(nokkel, false);
  if (v == nullptr) return std::nullopt;
  return streng(nokkel, *v);
}

bool Argumenter::sannhet(const char* nokkel) {
  const Json* v = hent(nokkel, true);
  if (!v->is_boolean()) feil_type(nokkel, *v, "a boolean");
  return v->get<bool>();
}

std::optional<bool> Argumenter::valgfri_sannhet(const char* nokkel) {
  const Json* v = hent(nokkel, false);
  if (v == nullptr) return std::nullopt;
  if (!v->is_boolean()) feil_type(nokkel, *v, "a boolean");
  return v->get<bool>();
}

namespace {
// Integers must be written as integers: 2.0 and 2e0 are refused.
std::optional<std::uint64_t> som_u64(const Json& v) {
  // Unsigned is tested first because is_number_integer is true for unsigned values too, and
  // reading one above the int64 range as signed would change it. The second test takes
  // non-negative numbers stored as signed, as in a Json built from a C++ int.
  if (v.is_number_unsigned()) return v.get<std::uint64_t>();
  if (v.is_number_integer() && v.get<std::int64_t>() >= 0) return static_cast<std::uint64_t>(v.get<std::int64_t>());
  return std::nullopt;
}
}  // namespace

std::uint64_t Argumenter::u64(const char* nokkel) {
  const Json* v = hent(nokkel, true);
  auto n = som_u64(*v);
  if (!n) feil_type(nokkel, *v, "u64");
  return *n;
}

std::optional<std::uint64_t> Argumenter::valgfri_u64(const char* nokkel) {
  const Json* v = hent(nokkel, false);
  if (v == nullptr) return std::nullopt;
  auto n = som_u64(*v);
  if (!n) feil_type(nokkel, *v, "u64");
  return n;
}

std::int32_t Argumenter::i32(const char* nokkel) {
  const Json* v = hent(nokkel, true);
  // Both branches fall through to the error below when the number is out of range: 2147483647 is
  // returned, 2147483648 is refused. The error call does not return, so the function needs no
  // final return value.
  if (v->is_number_unsigned()) {
    auto n = v->get<std::uint64_t>();
    if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return static_cast<std::int32_t>(n);
  } else if (v->is_number_integer()) {
    auto n = v->get<std::int64_t>();
    if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max())
      return static_cast<std::int32_t>(n);
  }
  feil_type(nokkel, *v, "i32");
}

double Argumenter::tall(const char* nokkel) {
  const Json* v = hent(nokkel, true);
  // Integers pass as well as floating-point numbers, so 3 is read as 3.0.
  if (!v->is_number()) feil_type(nokkel, *v, "f64");
  return v->get<double>();
}

std::optional<double> Argumenter::valgfritt_tall(const char* nokkel) {
  const Json* v = hent(nokkel, false);
  if (v == nullptr) return std::nullopt;
  if (!v->is_number()) feil_type(nokkel, *v, "f64");
  return v->get<double>();
}

std::vector<std::string> Argumenter::tekstliste(const char* nokkel) {
  const Json* v = hent(nokkel, true);
  if (!v->is_array()) feil_type(nokkel, *v, "a sequence");
  std::vector<std::string> ut;
  // Each element follows the path and NUL rules of the list's own key, and one bad element refuses
  // the whole list.
  for (const auto& e : *v) ut.push_back(streng(nokkel, e));
  return ut;
}

std::vector<std::array<double, 4>> Argumenter::rektangler(const char* nokkel) {
  const Json* v = hent(nokkel, true);
  if (!v->is_array()) feil_type(nokkel, *v, "a sequence");
  std::vector<std::array<double, 4>> ut;
  for (const auto& e : *v) {
    if (!e.is_array()) feil_type(nokkel, e, "a tuple of size 4");
    // A wrong element count is reported apart from a wrong type: [1,2,3] gives "invalid length 3,
    // expected a tuple of size 4". An empty outer list is accepted and gives an empty result.
    if (e.size() != 4) ugyldig(nokkel, "invalid length " + std::to_string(e.size()) + ", expected a tuple of size 4");
    std::array<double, 4> r{};
    for (size_t i = 0; i < 4; ++i) {
      if (!e[i].is_number()) feil_type(nokkel, e[i], "f64");
      r[i] = e[i].get<double>();
    }
    ut.push_back(r);
  }
  return ut;
}

std::vector<std::pair<std::string, std::string>> Argumenter::tekstpar(const char* nokkel) {
  const Json* v = hent(nokkel, true);
  if (!v->is_array()) feil_type(nokkel, *v, "a sequence");
  std::vector<std::pair<std::string, std::string>> ut;
  for (const auto& e : *v) {
    if (!e.is_array()) feil_type(nokkel, e, "a tuple of size 2");
    if (e.size() != 2) ugyldig(nokkel, "invalid length " + std::to_string(e.size()) + ", expected a tuple of size 2");
    ut.emplace_back(streng(nokkel, e[0]), streng(nokkel, e[1]));
  }
  return ut;
}

Json Argumenter::objekt(const char* nokkel) {
  const Json* v = hent(nokkel, true);
  if (!v->is_object()) feil_type(nokkel, *v, "a map");
  return *v;
}

// A null under the key is a valid value here and only a missing key fails, whereas valgfri_verdi
// gives none for both.
Json Argumenter::verdi(const char* nokkel) { return *hent(nokkel, true); }

std::optional<Json> Argumenter::valgfri_verdi(const char* nokkel) {
  const Json* v = hent(nokkel, false);
  if (v == nullptr) return std::nullopt;
  return *v;
}

void Kommandotabell::legg_til(std::string navn, Modus modus, Kropp kropp) {
  sett_inn(Kommando{std::move(navn), modus, std::move(kropp), {}, std::nullopt});
}

void Kommandotabell::legg_til(std::string navn, Modus modus, Kallkropp kropp) {
  sett_inn(Kommando{std::move(navn), modus, std::move(kropp.kropp), {}, std::move(kropp.nokler)});
}

void Kommandotabell::legg_til_dialog(std::string navn, Dialogkropp kropp) {
  sett_inn(Kommando{std::move(navn), Modus::Dialog, {}, std::move(kropp), std::nullopt});
}

void Kommandotabell::sett_inn(Kommando k) {
  // A second body under one name would silently win: start-up stops instead.
  if (kommandoer_.count(k.navn) > 0) throw std::logic_error("kommandoen «" + k.navn + "» er registrert to ganger");
  auto n = k.navn;
  kommandoer_[n] = std::move(k);
}

// The map's transparent comparison looks the name up without building a string. The pointer stays
// valid when more commands are added, since map nodes do not move.
const Kommando* Kommandotabell::finn(std::string_view navn) const {
  auto it = kommandoer_.find(navn);
  return it == kommandoer_.end() ? nullptr : &it->second;
}

std::vector<std::string> Kommandotabell::navn() const {
  std::vector<std::string> ut;
  for (const auto& [n, _] : kommandoer_) ut.push_back(n);
  return ut;
}

namespace {

// Runs the body and turns every way out of it into one answer.
Svar kjor_kropp(const Kommando& k, Argumenter& a) {
  // ArgumentFeil does not derive from std::exception, so it needs a handler of its own to become
  // an answer.
  try {
    Svar s = k.kropp(a);
    // The dumped text is thrown away. The call is made because dump throws on a string that is not
    // valid UTF-8, and here that happens inside the try, before the answer is handed on.
    if (s.ok) s.verdi.dump();  // an answer that cannot be written fails with the writer's message
    return s;
  } catch (const ArgumentFeil& f) {
    return Svar::feil(f.tekst);
  } catch (const nlohmann::json::exception& e) {
    return Svar::feil(e.what());
  } catch (const std::exception& e) {
    // A body that breaks must still answer; the next call is served normally.
    return Svar::feil(e.what());
  }
}

}  // namespace

bool ipc_fordeler(const Kommandotabell& tabell, Kall kall) {
  const Kommando* k = tabell.finn(kall.kommando);
  // The answer function is left uncalled, so the caller must answer when this returns false.
  if (k == nullptr) return false;
  if (k->modus == Modus::Dialog) {
    // The arguments live only until this function returns, so a dialog body must read what it
    // needs before it returns and not keep the reference. It gets its own copy of the answer
    // function, which leaves this one usable in the handler below.
    Argumenter a(kall.kommando, std::move(kall.nyttelast), kall.bytes, kall.vindu);
    try {
      k->dialogkropp(a, kall.svar);
    } catch (const ArgumentFeil& f) {
      kall.svar(Svar::feil(f.tekst));
    }
    return true;
  }
  // The call is moved into the job, so kall must not be used after this. The job moves the payload
  // out in turn and can therefore run only once. It answers on whichever thread runs it.
  auto jobb = [k, kall = std::move(kall)]() mutable {
    Argumenter a(kall.kommando, std::move(kall.nyttelast), kall.bytes, kall.vindu);
    kall.svar(kjor_kropp(*k, a));
  };
  switch (k->modus) {
    case Modus::Synkron: jobb(); break;
    case Modus::Async: oppgaver::oppgave(std::move(jobb)); break;
    case Modus::Blokkerende: oppgaver::blokkerende(std::move(jobb)); break;
    // Dialog calls have already returned above; the case is here so that the switch names each
    // mode.
    case Modus::Dialog: break;
  }
  return true;
}

}  // namespace vuzuv::ipc

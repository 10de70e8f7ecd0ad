#pragma once
// The host's records and their one JSON form each.
//
// Every record that crosses a file, the IPC border or the command line is read
// by one strict reader and written by one writer. The reader takes the whole
// text and answers the record or the reader's error text, with its line and
// column; the writer answers the exact bytes. Readers refuse repeated keys,
// cap the nesting of what they read, never recurse on skipped values, and
// check UTF-8 inside the strings they keep.
//
// A record is described once, as an ordered field table (`Postform`); the
// same table drives the object form, the array form, the defaults and the
// writer, so each record file only lists its fields.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "grunn/resultat.hpp"

namespace vuzuv::poster {

using Json = nlohmann::ordered_json;


// A reading failure inside the reader. `linje` 0: a rule error that the
// enclosing value places once it has finished with its closing bracket.
struct Lesefeil {
  std::string melding;
  std::size_t linje = 0;
  std::size_t kolonne = 0;
  // "<melding> at line <l> column <k>", or the bare message when unplaced.
  std::string tekst() const;
};

// A JSON number as read: an integer that fits u64 or i64, else a float.
struct Tall {
  enum class Art { U64, I64, F64 } art = Art::U64;
  std::uint64_t u = 0;
  std::int64_t i = 0;
  double f = 0;
  // "integer `7`", "floating point `7.0`".
  std::string beskriv() const;
};

// The cursor over one text. Positions count bytes per line from 1.
class Leser {
 public:
  explicit Leser(std::string_view tekst) : t_(tekst) {}

  // Skips whitespace (space, tab, line feed, carriage return); the next byte or -1.
  int titt();
  void spis() { ++i_; }

  Lesefeil feil(std::string melding) const;       // at what has been consumed
  Lesefeil titt_feil(std::string melding) const;  // including the next byte
  Lesefeil plasser(Lesefeil f) const;             // places an unplaced rule error here

  void inn();  // one level deeper; 127 levels of read values at most
  void ut() { ++dybde_; }

  std::string les_streng();  // after the opening quote
  Tall les_tall();           // at '-' or a digit
  void kolon();
  void hopp_over_verdi();  // any well-formed value, without recursion
  // The closing of an object or array that was read into a value; the
  // error, if any, is handed back so that an earlier error can win.
  std::optional<Lesefeil> slutt_objekt();
  std::optional<Lesefeil> slutt_rekke();
  void slutt();  // only whitespace may follow the record
  // A value of the wrong JSON type, described and placed.
  [[noreturn]] void feil_type(std::string_view forventet);
  void ident(std::string_view rest);  // the rest of null/true/false

  // Reads an enumeration's name (a string, or an object with the name as its
  // only key and null as value); answers the index in `navn`.
  std::size_t les_variant(std::span<const std::string_view> navn);

  // Next-element and next-key steps of arrays and objects: false at the end.
  bool neste_element(bool& forste);
  bool neste_nokkel(bool& forste);

 private:
  Lesefeil paa(std::size_t indeks, std::string melding) const;
  int neste(char lukk, bool& forste);
  void hex4(std::uint32_t& n);
  void escape(std::string& ut);
  void hopp_over_streng();

  std::string_view t_;
  std::size_t i_ = 0;
  int dybde_ = 128;
};

// Writes JSON: compact, or indented by two spaces with one member per line.
class Skriver {
 public:
  explicit Skriver(bool innrykk = false) : innrykk_(innrykk) {}
  void objekt_start();
  void objekt_slutt();
  void liste_start();
  void liste_slutt();
  void nokkel(std::string_view n);
  void tekst(std::string_view s);
  void tall(std::uint64_t n);
  void tall(std::int64_t n);
  void flagg(bool b);
  void null();
  void flyt32(float f);  // shortest form that reads back; null when not finite
  std::string ta() { return std::move(ut_); }

 private:
  void verdi_start();
  void linje();
  std::string ut_;
  bool innrykk_;
  struct Niva {
    bool objekt;
    bool har_verdi = false;
  };
  std::vector<Niva> stabel_;
};

// Texts shared by readers and writers.
std::string json_streng(std::string_view s);      // quoted, escaped as the records write it
std::string rust_debug(std::string_view s);       // a string as error texts show it
std::string kortest_f64(double d);                // shortest round-trip form, "7.0", "1e300"
std::string kortest_f32(float f);
std::string en_av(std::span<const std::string_view> navn);  // "`a` or `b`", "one of `a`, `b`, `c`"

// --- Field tables -------------------------------------------------------------

enum class Krav {
  paakrevd,  // missing: "missing field"
  standard,  // missing: the record's default
  utelat,    // optional; missing: none, and the writer leaves it out when none
};

template <class T>
struct Felt {
  std::string_view nokkel;
  Krav krav;
  std::function<void(Leser&, T&)> les;
  std::function<void(Skriver&, const T&)> skriv;
  std::function<bool(const T&)> fravaer;  // set for Krav::utelat
};

template <class T>
struct Postform {
  std::string_view navn;        // "Låseier": "struct Låseier" in type errors
  std::string_view rekketekst;  // "struct Låseier with 3 elements"
  bool avvis_ukjente = false;
  std::vector<Felt<T>> felt;
};

// Each record declares `template <> inline constexpr bool er_post<X> = true;`
// and `template <> const Postform<X>& postform<X>();`; each enumeration
// declares `template <> std::span<const std::string_view> varianter<E>();`.
template <class T>
inline constexpr bool er_post = false;
template <class T>
const Postform<T>& postform();
template <class E>
std::span<const std::string_view> varianter();

template <class T>
struct er_valgfri : std::false_type {};
template <class X>
struct er_valgfri<std::optional<X>> : std::true_type {};

// Values by kind.
void les_verdi(Leser& l, std::string& v);
void les_verdi(Leser& l, std::uint32_t& v);
void les_verdi(Leser& l, std::uint64_t& v);
void les_verdi(Leser& l, std::int32_t& v);
void les_verdi(Leser& l, bool& v);
void les_verdi(Leser& l, std::vector<std::string>& v);
void les_verdi(Leser& l, std::map<std::string, std::string>& v);

void skriv_verdi(Skriver& s, const std::string& v);
void skriv_verdi(Skriver& s, std::uint32_t v);
void skriv_verdi(Skriver& s, std::uint64_t v);
void skriv_verdi(Skriver& s, std::int32_t v);
void skriv_verdi(Skriver& s, bool v);
void skriv_verdi(Skriver& s, const std::vector<std::string>& v);
void skriv_verdi(Skriver& s, const std::map<std::string, std::string>& v);
void skriv_verdi(Skriver& s, const std::optional<float>& v);

template <class T>
void les_post(Leser& l, const Postform<T>& f, T& ut);
template <class T>
void skriv_post(Skriver& s, const Postform<T>& f, const T& v);

template <class X>
  requires requires(Leser& l, X& x) { les_verdi(l, x); }
void les_verdi(Leser& l, std::optional<X>& v) {
  if (l.titt() == 'n') {
    l.spis();
    l.ident("ull");
    v.reset();
    return;
  }
  X x{};
  les_verdi(l, x);
  v = std::move(x);
}

template <class E>
  requires std::is_enum_v<E>
void les_verdi(Leser& l, E& v) {
  v = static_cast<E>(l.les_variant(varianter<E>()));
}

template <class T>
  requires er_post<T>
void les_verdi(Leser& l, T& v) {
  les_post(l, postform<T>(), v);
}

template <class X>
void skriv_verdi(Skriver& s, const std::optional<X>& v) {
  if (v)
    skriv_verdi(s, *v);
  else
    s.null();
}

template <class E>
  requires std::is_enum_v<E>
void skriv_verdi(Skriver& s, E v) {
  s.tekst(varianter<E>()[static_cast<std::size_t>(v)]);
}

template <class T>
  requires er_post<T>
void skriv_verdi(Skriver& s, const T& v) {
  skriv_post(s, postform<T>(), v);
}

// One field bound to a member.
template <class T, class V>
Felt<T> felt(std::string_view nokkel, V T::*m, Krav krav = Krav::standard) {
  Felt<T> f{nokkel, krav, {}, [m](Skriver& s, const T& t) { skriv_verdi(s, t.*m); }, {}};
  // Kinds that are only ever written (32-bit floats of answers) have no reader.
  if constexpr (requires(Leser& l, V& v) { les_verdi(l, v); }) f.les = [m](Leser& l, T& t) { les_verdi(l, t.*m); };
  if constexpr (er_valgfri<V>::value) {
    if (krav == Krav::utelat) f.fravaer = [m](const T& t) { return !(t.*m).has_value(); };
  }
  return f;
}

// The index of the field a key names (exact, case-sensitive), or none.
template <class T>
std::optional<std::size_t> felt_indeks(const Postform<T>& f, std::string_view nokkel) {
  for (std::size_t i = 0; i < f.felt.size(); ++i)
    if (f.felt[i].nokkel == nokkel) return i;
  return std::nullopt;
}

namespace detalj {
std::string ukjent_felt(std::string_view nokkel, std::span<const std::string_view> nokler);
}

template <class T>
void les_objektform(Leser& l, const Postform<T>& f, T& ut) {
  std::vector<bool> sett(f.felt.size(), false);
  bool forste = true;
  while (l.neste_nokkel(forste)) {
    l.spis();
    const std::string nokkel = l.les_streng();
    const auto funnet = felt_indeks(f, nokkel);
    if (!funnet) {
      if (f.avvis_ukjente) {
        std::vector<std::string_view> nokler;
        for (const auto& x : f.felt) nokler.push_back(x.nokkel);
        throw Lesefeil{detalj::ukjent_felt(nokkel, nokler)};
      }
      l.kolon();
      l.hopp_over_verdi();
      continue;
    }
    const std::size_t i = *funnet;
    if (sett[i]) throw Lesefeil{"duplicate field `" + nokkel + "`"};
    l.kolon();
    f.felt[i].les(l, ut);
    sett[i] = true;
  }
  for (std::size_t i = 0; i < f.felt.size(); ++i)
    if (!sett[i] && f.felt[i].krav == Krav::paakrevd)
      throw Lesefeil{"missing field `" + std::string(f.felt[i].nokkel) + "`"};
}

template <class T>
void les_rekkeform(Leser& l, const Postform<T>& f, T& ut) {
  bool forste = true;
  for (std::size_t i = 0; i < f.felt.size(); ++i) {
    if (l.neste_element(forste)) {
      f.felt[i].les(l, ut);
    } else if (f.felt[i].krav == Krav::paakrevd) {
      throw Lesefeil{"invalid length " + std::to_string(i) + ", expected " + std::string(f.rekketekst)};
    }
  }
}

template <class T>
void les_post(Leser& l, const Postform<T>& f, T& ut) {
  const int c = l.titt();
  if (c == -1) throw l.titt_feil("EOF while parsing a value");
  if (c != '[' && c != '{') l.feil_type("struct " + std::string(f.navn));
  const bool rekke = c == '[';
  l.inn();
  l.spis();
  std::optional<Lesefeil> feil;
  try {
    if (rekke)
      les_rekkeform(l, f, ut);
    else
      les_objektform(l, f, ut);
  } catch (Lesefeil& e) {
    feil = std::move(e);
  }
  l.ut();
  // The closing bracket is taken even after an error, so that a rule error
  // (missing field, short array) points at it.
  auto slutt = rekke ? l.slutt_rekke() : l.slutt_objekt();
  if (!feil) feil = std::move(slutt);
  if (feil) throw l.plasser(std::move(*feil));
}

template <class T>
void skriv_post(Skriver& s, const Postform<T>& f, const T& v) {
  s.objekt_start();
  for (const auto& x : f.felt) {
    if (x.fravaer && x.fravaer(v)) continue;
    s.nokkel(x.nokkel);
    x.skriv(s, v);
  }
  s.objekt_slutt();
}

// --- Entry points -------------------------------------------------------------

// Reads a whole text as the record; errors carry line and column.
template <class T>
Resultat<T> les_json(std::string_view tekst, const Postform<T>& f = postform<T>()) {
  try {
    Leser l(tekst);
    T ut{};
    les_post(l, f, ut);
    l.slutt();
    return ut;
  } catch (const Lesefeil& e) {
    return Feil{e.tekst()};
  }
}

// Reads a JSON value already parsed (an IPC argument): the same rules, the
// texts without positions.
std::string verditekst(const Json& v);
std::string uten_posisjon(const std::string& tekst);
template <class T>
Resultat<T> les_json_verdi(const Json& v, const Postform<T>& f = postform<T>()) {
  auto r = les_json<T>(verditekst(v), f);
  if (!r) return Feil{uten_posisjon(r.feil())};
  return r;
}

// An enumeration given as a JSON value.
template <class E>
  requires std::is_enum_v<E>
Resultat<E> les_variant_verdi(const Json& v) {
  try {
    const std::string tekst = verditekst(v);
    Leser l(tekst);
    E e{};
    les_verdi(l, e);
    l.slutt();
    return e;
  } catch (const Lesefeil& f) {
    return Feil{f.melding};
  }
}

// The record's compact form, or its indented form.
template <class T>
std::string skriv_json(const T& v, bool innrykk = false, const Postform<T>& f = postform<T>()) {
  Skriver s(innrykk);
  skriv_post(s, f, v);
  return s.ta();
}

// A writer's bytes as a JSON value for an IPC answer (key order kept).
Json som_verdi(std::string_view json);

// Reads a small file whole. Fails with the system's error text, or with
// "filen er større enn <grense> byte" when it is over its cap.
Resultat<std::string> les_liten_fil(const std::filesystem::path& sti, std::size_t grense);

// Standard Base64 with "=" padding (canonical padding required when reading),
// and the URL-safe alphabet without padding for records carried in texts.
std::string base64(std::string_view bytes);
std::optional<std::string> fra_base64(std::string_view tekst);
std::string base64_url(std::string_view bytes);
std::optional<std::string> fra_base64_url(std::string_view tekst);

}  // namespace vuzuv::poster

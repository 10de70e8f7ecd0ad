/*
 * Turns JSON text into typed values and back, with error messages that carry line and column.
 * Reading moves one index forward over the text: `titt` skips blanks and shows the next byte, the
 * caller consumes it, and the `les_verdi` overloads build on that, with faults thrown as
 * `Lesefeil`. Writing goes through `Skriver`, whose stack of open levels decides where commas and
 * line breaks fall, so a start call needs its matching end call. Float formatting serves both the
 * error texts and the output. A size-limited file read and base64 helpers complete it.
 */
#include "grunn/poster/json.hpp"

#include "grunn/base64.hpp"
#include "grunn/systemtekst.hpp"
#include "grunn/utf8.hpp"

#include <openssl/evp.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>

namespace vuzuv::poster {

namespace {

// What the reader was waiting for when the text ran out picks the message: `[1` gives the list
// one, `[1,` the value one and `{"a"` the object one.
constexpr const char* EOF_VERDI = "EOF while parsing a value";
constexpr const char* EOF_LISTE = "EOF while parsing a list";
constexpr const char* EOF_OBJEKT = "EOF while parsing an object";
constexpr const char* EOF_STRENG = "EOF while parsing a string";

// Takes an int so that the -1 for end of text can be passed in directly and counts as no digit.
bool er_siffer(int c) { return c >= '0' && c <= '9'; }

int hexverdi(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Expects a scalar value, not a surrogate; `escape` sorts those out before it calls. Example: 0xE5
// lies below 0x800, so it becomes 0xC0 | 3 = 0xC3 and 0x80 | 0x25 = 0xA5.
void legg_til_utf8(std::string& ut, std::uint32_t k) {
  if (k < 0x80) {
    ut += static_cast<char>(k);
  } else if (k < 0x800) {
    ut += static_cast<char>(0xC0 | (k >> 6));
    ut += static_cast<char>(0x80 | (k & 0x3F));
  } else if (k < 0x10000) {
    ut += static_cast<char>(0xE0 | (k >> 12));
    ut += static_cast<char>(0x80 | ((k >> 6) & 0x3F));
    ut += static_cast<char>(0x80 | (k & 0x3F));
  } else {
    ut += static_cast<char>(0xF0 | (k >> 18));
    ut += static_cast<char>(0x80 | ((k >> 12) & 0x3F));
    ut += static_cast<char>(0x80 | ((k >> 6) & 0x3F));
    ut += static_cast<char>(0x80 | (k & 0x3F));
  }
}


// Shortest digits and decimal exponent of a finite, non-zero value:
// value = 0.d1d2d3… × 10^kk, the layout rules of the records' float writer.
template <class F>
std::string kortest(F v, int grense, int liten) {
  // NaN and the infinities have no digits to lay out, so they leave before `to_chars`. The sign is
  // then taken off by its bit rather than by comparing with zero, which keeps it for negative
  // zero: "-0.0".
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  std::string ut;
  if (std::signbit(v)) {
    ut += '-';
    v = -v;
  }
  if (v == 0) return ut + "0.0";
  char buf[64];
  // Without a precision argument `to_chars` gives the fewest digits that read back as the same
  // value. 1234.5 comes out as "1.2345e+03", which splits into the digits "12345" and the exponent
  // 3.
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string_view sci(buf, r.ptr - buf);  // d.ddde±XX
  const auto e = sci.find('e');
  std::string siffer;
  for (char c : sci.substr(0, e))
    if (c != '.') siffer += c;
  int eksp = 0;
  // `from_chars` accepts a minus but not a plus, so the plus has to be stepped over.
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), eksp);
  const int lengde = static_cast<int>(siffer.size());
  const int kk = eksp + 1;  // 10^(kk-1) <= v < 10^kk
  const int k = kk - lengde;
  // The value is 0.digits × 10^kk, and `k` is the number of zeros to add before the point. With
  // 1234.5, kk is 4 and k is -1, so the second branch puts the point after four digits. In the f64
  // form 1e15 has kk 16 and is written out in full with ".0", while 1e16 has kk 17 and becomes
  // "1e16".
  if (0 <= k && kk <= grense) {
    ut += siffer + std::string(k, '0') + ".0";
  } else if (0 < kk && kk <= grense) {
    ut += siffer.substr(0, kk) + "." + siffer.substr(kk);
  } else if (liten < kk && kk <= 0) {
    ut += "0." + std::string(-kk, '0') + siffer;
  } else if (lengde == 1) {
    ut += siffer + "e" + std::to_string(kk - 1);
  } else {
    ut += siffer.substr(0, 1) + "." + siffer.substr(1) + "e" + std::to_string(kk - 1);
  }
  return ut;
}

}  // namespace

// The limits are where plain notation gives way to an exponent. For f64, 0.00001 has kk -4 and
// stays plain, while 0.000001 has kk -5 and becomes "1e-6". The f32 form goes one decimal further
// down, but its upper limit is lower: 1e13 already gets an exponent.
std::string kortest_f64(double d) { return kortest(d, 16, -5); }
std::string kortest_f32(float f) { return kortest(f, 13, -6); }

// One name stands alone, two are joined by "or", and more become a list after "one of". An empty
// list would leave "one of " with nothing behind it, which is why `ukjent_felt` handles that case
// before calling.
std::string en_av(std::span<const std::string_view> navn) {
  std::string ut;
  if (navn.size() == 1) return "`" + std::string(navn[0]) + "`";
  if (navn.size() == 2) return "`" + std::string(navn[0]) + "` or `" + std::string(navn[1]) + "`";
  ut = "one of ";
  for (std::size_t i = 0; i < navn.size(); ++i) {
    if (i > 0) ut += ", ";
    ut += "`" + std::string(navn[i]) + "`";
  }
  return ut;
}

namespace detalj {
std::string ukjent_felt(std::string_view nokkel, std::span<const std::string_view> nokler) {
  if (nokler.empty()) return "unknown field `" + std::string(nokkel) + "`, there are no fields";
  return "unknown field `" + std::string(nokkel) + "`, expected " + en_av(nokler);
}
}  // namespace detalj

std::string rust_debug(std::string_view s) {
  std::string ut = "\"";
  for (unsigned char c : s) {
    switch (c) {
      case '"': ut += "\\\""; break;
      case '\\': ut += "\\\\"; break;
      case '\n': ut += "\\n"; break;
      case '\r': ut += "\\r"; break;
      case '\t': ut += "\\t"; break;
      case '\0': ut += "\\0"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char b[16];
          std::snprintf(b, sizeof b, "\\u{%x}", c);
          ut += b;
        } else {
          ut += static_cast<char>(c);
        }
    }
  }
  return ut + "\"";
}

std::string json_streng(std::string_view s) {
  std::string ut = "\"";
  for (unsigned char c : s) {
    switch (c) {
      case '"': ut += "\\\""; break;
      case '\\': ut += "\\\\"; break;
      case '\b': ut += "\\b"; break;
      case '\t': ut += "\\t"; break;
      case '\n': ut += "\\n"; break;
      case '\f': ut += "\\f"; break;
      case '\r': ut += "\\r"; break;
      default:
        if (c < 0x20) {
          char b[8];
          std::snprintf(b, sizeof b, "\\u%04x", c);
          ut += b;
        } else {
          ut += static_cast<char>(c);
        }
    }
  }
  return ut + "\"";
}

std::string Lesefeil::tekst() const {
  if (linje == 0) return melding;
  return melding + " at line " + std::to_string(linje) + " column " + std::to_string(kolonne);
}

std::string Tall::beskriv() const {
  switch (art) {
    case Art::U64: return "integer `" + std::to_string(u) + "`";
    case Art::I64: return "integer `" + std::to_string(i) + "`";
    case Art::F64: break;
  }
  return "floating point `" + kortest_f64(f) + "`";
}

// --- Leser ----------------------------------------------------------------------

int Leser::titt() {
  // Blanks are consumed for good, but the byte returned is not. It is widened through unsigned
  // char so that no byte in the text can be mistaken for the -1 at the end.
  while (i_ < t_.size()) {
    const char c = t_[i_];
    if (c != ' ' && c != '\n' && c != '\t' && c != '\r') return static_cast<unsigned char>(c);
    ++i_;
  }
  return -1;
}

Lesefeil Leser::paa(std::size_t indeks, std::string melding) const {
  Lesefeil f{std::move(melding), 1, 0};
  for (std::size_t i = 0; i < indeks; ++i) {
    if (t_[i] == '\n') {
      ++f.linje;
      f.kolonne = 0;
    } else {
      ++f.kolonne;
    }
  }
  return f;
}

// Points at the last byte consumed, whereas `titt_feil` points at the byte that was only peeked
// at. Which one to use depends on whether the offending byte has been consumed, or the column is
// off by one.
Lesefeil Leser::feil(std::string melding) const { return paa(i_, std::move(melding)); }

Lesefeil Leser::titt_feil(std::string melding) const {
  // Counts the peeked byte as well, held to the length of the text because at the end there is no
  // such byte.
  return paa(std::min(i_ + 1, t_.size()), std::move(melding));
}

Lesefeil Leser::plasser(Lesefeil f) const {
  // An error that already has a position keeps it, so an outer level does not move the place
  // reported by an inner one.
  if (f.linje != 0) return f;
  return feil(std::move(f.melding));
}

void Leser::inn() {
  // Counts down the levels still allowed and throws on reaching zero, which bounds the recursion
  // of nested values. It is paired with `ut`, which the caller runs when the level is done.
  if (--dybde_ == 0) throw titt_feil("recursion limit exceeded");
}

void Leser::ident(std::string_view rest) {
  // The caller has consumed the first letter, so `rest` is "ull" for null. The byte is consumed
  // before it is compared, which makes the error column include the one that did not match.
  for (char forventet : rest) {
    if (i_ >= t_.size()) throw feil(EOF_VERDI);
    if (t_[i_++] != forventet) throw feil("expected ident");
  }
}

void Leser::hex4(std::uint32_t& n) {
  // With fewer than four bytes left the index goes to the end first, so the error is placed where
  // the text stops and not at the escape.
  if (i_ + 4 > t_.size()) {
    i_ = t_.size();
    throw feil(EOF_STRENG);
  }
  n = 0;
  for (int j = 0; j < 4; ++j) {
    const int h = hexverdi(static_cast<unsigned char>(t_[i_++]));
    if (h < 0) throw feil("invalid escape");
    n = (n << 4) | static_cast<std::uint32_t>(h);
  }
}

void Leser::escape(std::string& ut) {
  // Starts after the backslash. Simple escapes append one character and return; only `u` goes on
  // to the hex digits below.
  if (i_ >= t_.size()) throw feil(EOF_STRENG);
  const char c = t_[i_++];
  switch (c) {
    case '"': ut += '"'; return;
    case '\\': ut += '\\'; return;
    case '/': ut += '/'; return;
    case 'b': ut += '\b'; return;
    case 'f': ut += '\f'; return;
    case 'n': ut += '\n'; return;
    case 'r': ut += '\r'; return;
    case 't': ut += '\t'; return;
    case 'u': break;
    default: throw feil("invalid escape");
  }
  std::uint32_t n;
  hex4(n);
  if (n >= 0xDC00 && n <= 0xDFFF) throw feil("lone leading surrogate in hex escape");
  if (n < 0xD800 || n > 0xDBFF) {
    legg_til_utf8(ut, n);
    return;
  }
  // A leading surrogate must be followed by "\u" and a trailing one.
  for (char del : {'\\', 'u'}) {
    if (i_ >= t_.size()) throw feil(EOF_STRENG);
    if (t_[i_++] != del) throw feil("unexpected end of hex escape");
  }
  std::uint32_t n2;
  hex4(n2);
  if (n2 < 0xDC00 || n2 > 0xDFFF) throw feil("lone leading surrogate in hex escape");
  // Each half carries ten bits. For D83D and DE00 that is 0x3D << 10 = 0xF400, or-ed with 0x200 to
  // 0xF600, plus 0x10000 = 0x1F600. The largest pair gives 0x10FFFF, the top of the range.
  legg_til_utf8(ut, (((n - 0xD800) << 10) | (n2 - 0xDC00)) + 0x10000);
}

std::string Leser::les_streng() {
  std::string ut;
  // The opening quote must already be consumed. `start` marks a run of plain bytes that is copied
  // in one go when a quote or backslash ends it, and it is set anew after an escape.
  std::size_t start = i_;
  for (;;) {
    while (i_ < t_.size()) {
      const auto c = static_cast<unsigned char>(t_[i_]);
      if (c == '"' || c == '\\' || c < 0x20) break;
      ++i_;
    }
    if (i_ == t_.size()) throw feil(EOF_STRENG);
    const char c = t_[i_];
    if (c == '"') {
      ut.append(t_.substr(start, i_ - start));
      ++i_;
      // Checked once on the finished string. Escapes have only added well-formed sequences, so a
      // failure here comes from raw bytes in the text.
      if (!gyldig_utf8(ut)) throw feil("invalid unicode code point");
      return ut;
    }
    if (c == '\\') {
      ut.append(t_.substr(start, i_ - start));
      ++i_;
      escape(ut);
      start = i_;
      continue;
    }
    // Steps over the control character first so that the column includes it.
    ++i_;
    throw feil("control character (\\u0000-\\u001F) found while parsing a string");
  }
}

void Leser::hopp_over_streng() {
  // Follows the same path as `les_streng` but stores nothing, and it is more lenient: four hex
  // digits are enough after `u`, with no pairing of surrogates, and the bytes are not checked as
  // UTF-8.
  for (;;) {
    while (i_ < t_.size()) {
      const auto c = static_cast<unsigned char>(t_[i_]);
      if (c == '"' || c == '\\' || c < 0x20) break;
      ++i_;
    }
    if (i_ == t_.size()) throw feil(EOF_STRENG);
    const char c = t_[i_];
    if (c == '"') {
      ++i_;
      return;
    }
    if (c != '\\') throw feil("control character (\\u0000-\\u001F) found while parsing a string");
    ++i_;
    if (i_ >= t_.size()) throw feil(EOF_STRENG);
    switch (t_[i_++]) {
      case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't': break;
      case 'u': {
        std::uint32_t n;
        hex4(n);
        break;
      }
      default: throw feil("invalid escape");
    }
  }
}

Tall Leser::les_tall() {
  // Checks the JSON grammar by hand while it adds up the whole digits, and leaves the conversion
  // of fractions and exponents to `from_chars`. Unsigned integers end as U64, negative ones as I64
  // and the rest as F64.
  const std::size_t start = i_;
  const bool negativ = i_ < t_.size() && t_[i_] == '-';
  if (negativ) ++i_;
  auto titt_raa = [&]() -> int { return i_ < t_.size() ? static_cast<unsigned char>(t_[i_]) : -1; };
  if (i_ >= t_.size()) throw feil(EOF_VERDI);
  const char forste = t_[i_++];
  if (!er_siffer(forste)) throw feil("invalid number");
  bool flyt = false;
  bool over_u64 = false;
  std::uint64_t siffer = static_cast<std::uint64_t>(forste - '0');
  if (forste == '0') {
    // A zero may not be followed by another digit, so "01" is refused here.
    if (er_siffer(titt_raa())) throw titt_feil("invalid number");
  } else {
    while (er_siffer(titt_raa())) {
      const auto d = static_cast<std::uint64_t>(t_[i_] - '0');
      // Tests for overflow before multiplying. With 1844674407370955161 read so far, a 5 still
      // fits, since (max - 5) / 10 is that same number; a 6 gives one less and sets the flag.
      // Further digits are still consumed, and the number becomes a float.
      if (!over_u64 && siffer > (std::numeric_limits<std::uint64_t>::max() - d) / 10) over_u64 = true;
      if (!over_u64) siffer = siffer * 10 + d;
      ++i_;
    }
  }
  // True while only zeros have been seen before the exponent. Such a number is zero however large
  // its exponent, so it must not be reported as out of range.
  bool null_siffer = siffer == 0 && !over_u64;
  if (titt_raa() == '.') {
    flyt = true;
    ++i_;
    bool noen = false;
    while (er_siffer(titt_raa())) {
      if (t_[i_] != '0') null_siffer = false;
      ++i_;
      noen = true;
    }
    if (!noen) throw titt_feil(i_ < t_.size() ? "invalid number" : EOF_VERDI);
  }
  if (titt_raa() == 'e' || titt_raa() == 'E') {
    flyt = true;
    ++i_;
    bool positiv_eksp = true;
    if (titt_raa() == '+' || titt_raa() == '-') positiv_eksp = t_[i_++] == '+';
    if (i_ >= t_.size()) throw feil(EOF_VERDI);
    if (!er_siffer(t_[i_++])) throw feil("invalid number");
    std::int64_t eksp = t_[i_ - 1] - '0';
    while (er_siffer(titt_raa())) {
      eksp = eksp * 10 + (t_[i_] - '0');
      ++i_;
      // Testing after each digit stops `eksp` long before 64 bits could overflow. An exponent this
      // large is an error for a non-zero number; with a minus sign, or zero digits, the result is
      // zero, and the remaining digits are consumed so that the reader stands after the number.
      if (eksp > std::numeric_limits<std::int32_t>::max()) {
        if (!null_siffer && positiv_eksp) throw feil("number out of range");
        while (er_siffer(titt_raa())) ++i_;
        Tall t;
        t.art = Tall::Art::F64;
        t.f = negativ ? -0.0 : 0.0;
        return t;
      }
    }
  }
  Tall t;
  if (!flyt && !over_u64) {
    if (!negativ) {
      t.art = Tall::Art::U64;
      t.u = siffer;
      return t;
    }
    // The negative side reaches one further than the positive, down to -9223372036854775808, hence
    // the + 1. Zero is left out because an integer cannot hold the sign of "-0". The subtraction
    // wraps in unsigned arithmetic, so even the lowest value converts without signed overflow.
    if (siffer != 0 && siffer <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1) {
      t.art = Tall::Art::I64;
      t.i = static_cast<std::int64_t>(0 - siffer);
      return t;
    }
  }
  // A float: a fraction, an exponent, "-0", or an integer beyond 64 bits.
  t.art = Tall::Art::F64;
  const std::string_view tekst = t_.substr(start, i_ - start);
  const char* b = tekst.data() + (negativ ? 1 : 0);
  double v = 0;
  auto r = std::from_chars(b, tekst.data() + tekst.size(), v);
  // `from_chars` reports overflow and underflow with the same code and leaves `v` untouched, so
  // the size has to be estimated from the text.
  if (r.ec == std::errc::result_out_of_range) {
    // Too large is an error; too small is zero.
    std::string_view heltall = std::string_view(b, tekst.data() + tekst.size() - b);
    const auto e = heltall.find_first_of("eE");
    long long eksp = 0;
    if (e != std::string_view::npos) {
      const char* es = heltall.data() + e + 1;
      if (*es == '+') ++es;
      std::from_chars(es, heltall.data() + heltall.size(), eksp);
    }
    const auto punkt = heltall.find('.');
    // Digits before the point plus the exponent give the rough magnitude: "1e400" gives 1 + 400 =
    // 401 and is an error, "1e-400" gives -399 and becomes zero. When no point is found, `punkt`
    // is the largest possible value and the minimum picks the exponent or the end.
    const long long foran = static_cast<long long>(std::min(punkt, e == std::string_view::npos ? heltall.size() : e));
    if (!null_siffer && foran + eksp > 300) throw feil("number out of range");
    v = 0;
  } else if (std::isinf(v)) {
    throw feil("number out of range");
  }
  t.f = negativ ? -v : v;
  return t;
}

void Leser::kolon() {
  const int c = titt();
  if (c == ':') {
    spis();
    return;
  }
  if (c == -1) throw titt_feil(EOF_OBJEKT);
  throw titt_feil("expected `:`");
}

// The step before each element or key: the end, or a comma after the first.
int Leser::neste(char lukk, bool& forste) {
  // Returns -2 at the closing bracket and leaves it for `slutt_rekke` or `slutt_objekt` to
  // consume. Otherwise the first byte of the element is returned, also unconsumed. `forste`
  // belongs to the caller, has to start as true for each container and is cleared here.
  int c = titt();
  if (c == lukk) return -2;
  if (c == ',' && !forste) {
    spis();
    c = titt();
  } else if (c == -1) {
    throw titt_feil(lukk == ']' ? EOF_LISTE : EOF_OBJEKT);
  } else if (forste) {
    forste = false;
  } else {
    throw titt_feil(lukk == ']' ? "expected `,` or `]`" : "expected `,` or `}`");
  }
  // Reached with a closing bracket only after a comma, since one without a comma has returned
  // above.
  if (c == lukk) throw titt_feil("trailing comma");
  if (c == -1) throw titt_feil(EOF_VERDI);
  return c;
}

bool Leser::neste_element(bool& forste) { return neste(']', forste) != -2; }

bool Leser::neste_nokkel(bool& forste) {
  // Leaves the opening quote in place; the caller consumes it before calling `les_streng`.
  const int c = neste('}', forste);
  if (c == -2) return false;
  if (c != '"') throw titt_feil("key must be a string");
  return true;
}

std::optional<Lesefeil> Leser::slutt_objekt() {
  // Returns the error instead of throwing it, so that `les_beholder` can prefer an error that came
  // earlier in the contents.
  const int c = titt();
  if (c == '}') {
    spis();
    return std::nullopt;
  }
  if (c == ',') return titt_feil("trailing comma");
  if (c == -1) return titt_feil(EOF_OBJEKT);
  return titt_feil("trailing characters");
}

std::optional<Lesefeil> Leser::slutt_rekke() {
  const int c = titt();
  if (c == ']') {
    spis();
    return std::nullopt;
  }
  if (c == ',') {
    // Consumes the comma to see what follows: a closing bracket makes it a trailing comma,
    // anything else means that elements are left over.
    spis();
    return titt_feil(titt() == ']' ? "trailing comma" : "trailing characters");
  }
  if (c == -1) return titt_feil(EOF_LISTE);
  return titt_feil("trailing characters");
}

void Leser::slutt() {
  if (titt() != -1) throw titt_feil("trailing characters");
}

void Leser::feil_type(std::string_view forventet) {
  // Reads the value that stands in the wrong place so that the message can name it, for example:
  // invalid type: string "x", expected a boolean. If that value is itself malformed, its own error
  // is thrown instead. No path returns, and the callers rely on that.
  const int c = titt();
  std::string hva;
  switch (c) {
    case 'n': spis(); ident("ull"); hva = "null"; break;
    case 't': spis(); ident("rue"); hva = "boolean `true`"; break;
    case 'f': spis(); ident("alse"); hva = "boolean `false`"; break;
    case '"': spis(); hva = "string " + rust_debug(les_streng()); break;
    case '[': hva = "sequence"; break;
    case '{': hva = "map"; break;
    default:
      if (c == '-' || er_siffer(c)) {
        hva = les_tall().beskriv();
        break;
      }
      throw titt_feil("expected value");
  }
  throw feil("invalid type: " + hva + ", expected " + std::string(forventet));
}

void Leser::hopp_over_verdi() {
  // Open brackets as a stack of bytes: skipped values may nest without limit.
  std::string stabel;
  for (;;) {
    // Each round takes one scalar or opens one level; the inner loop then finds the next place
    // where a value may stand. Strings and numbers are still checked for form, so broken text
    // inside a skipped value fails.
    const int c = titt();
    bool ny = false;
    switch (c) {
      case -1: throw titt_feil(EOF_VERDI);
      case 'n': spis(); ident("ull"); break;
      case 't': spis(); ident("rue"); break;
      case 'f': spis(); ident("alse"); break;
      case '"': spis(); hopp_over_streng(); break;
      case '[':
      case '{':
        spis();
        stabel += static_cast<char>(c);
        ny = true;
        break;
      default:
        if (c == '-' || er_siffer(c)) {
          les_tall();
          break;
        }
        throw titt_feil("expected value");
    }
    if (stabel.empty()) return;
    // After a value (or at the start of a new level): a comma, a closing
    // bracket that may close several levels, or the next element.
    bool godta_komma = !ny;
    // `godta_komma` is false just after an opening bracket, so `[,` is no separator while `[]`
    // closes at once. A closed level counts as a value in the one around it and may be followed by
    // a comma.
    for (;;) {
      const int d = titt();
      const char ramme = stabel.back();
      if (d == ',' && godta_komma) {
        spis();
        break;
      }
      if ((d == ']' && ramme == '[') || (d == '}' && ramme == '{')) {
        spis();
        stabel.pop_back();
        if (stabel.empty()) return;
        godta_komma = true;
        continue;
      }
      if (d == -1) throw titt_feil(ramme == '[' ? EOF_LISTE : EOF_OBJEKT);
      if (godta_komma) throw titt_feil(ramme == '[' ? "expected `,` or `]`" : "expected `,` or `}`");
      break;
    }
    // In an object the key and colon are taken here, so that the next round always starts at a
    // value. After a trailing comma this test also refuses the closing brace.
    if (stabel.back() == '{') {
      const int k = titt();
      if (k == -1) throw titt_feil(EOF_OBJEKT);
      if (k != '"') throw titt_feil("key must be a string");
      spis();
      hopp_over_streng();
      kolon();
    }
  }
}

std::size_t Leser::les_variant(std::span<const std::string_view> navn) {
  auto les_navn = [&]() -> std::size_t {
    const int c = titt();
    if (c == -1) throw titt_feil(EOF_VERDI);
    if (c != '"') feil_type("variant identifier");
    spis();
    const std::string s = les_streng();
    for (std::size_t i = 0; i < navn.size(); ++i)
      if (navn[i] == s) return i;
    throw feil("unknown variant `" + s + "`, expected " + en_av(navn));
  };
  // A variant is written either as "name" or as an object with that single key and the value null.
  // The names are compared exactly, and the result is the index in `navn`.
  const int c = titt();
  if (c == -1) throw titt_feil(EOF_VERDI);
  if (c == '"') return les_navn();
  if (c != '{') feil_type("string or map");
  inn();
  spis();
  const std::size_t i = les_navn();
  kolon();
  const int v = titt();
  if (v == -1) throw titt_feil(EOF_VERDI);
  if (v != 'n') feil_type("unit");
  spis();
  ident("ull");
  ut();
  const int s = titt();
  if (s == '}') {
    spis();
    return i;
  }
  if (s == -1) throw feil(EOF_OBJEKT);
  throw feil("expected value");
}

// --- Values by kind ---------------------------------------------------------------

void les_verdi(Leser& l, std::string& v) {
  const int c = l.titt();
  if (c == -1) throw l.titt_feil(EOF_VERDI);
  if (c != '"') l.feil_type("a string");
  l.spis();
  v = l.les_streng();
}

namespace {
Tall les_heltall(Leser& l, const char* forventet) {
  const int c = l.titt();
  if (c == -1) throw l.titt_feil(EOF_VERDI);
  if (c != '-' && !er_siffer(c)) l.feil_type(forventet);
  const Tall t = l.les_tall();
  // Without a conversion from float, 1.0 is refused, and so are "-0" and integers beyond 64 bits,
  // which `les_tall` also returns as F64.
  if (t.art == Tall::Art::F64)
    throw l.feil("invalid type: " + t.beskriv() + ", expected " + forventet);
  return t;
}
[[noreturn]] void utenfor(Leser& l, const Tall& t, const char* forventet) {
  throw l.feil("invalid value: " + t.beskriv() + ", expected " + forventet);
}
}  // namespace

void les_verdi(Leser& l, std::uint32_t& v) {
  const Tall t = les_heltall(l, "u32");
  // `les_tall` uses I64 for negative numbers only, so the kind alone rules them out; it is tested
  // first because `u` holds the number only for U64.
  if (t.art == Tall::Art::I64 || t.u > std::numeric_limits<std::uint32_t>::max()) utenfor(l, t, "u32");
  v = static_cast<std::uint32_t>(t.u);
}

void les_verdi(Leser& l, std::uint64_t& v) {
  const Tall t = les_heltall(l, "u64");
  if (t.art == Tall::Art::I64) utenfor(l, t, "u64");
  v = t.u;
}

void les_verdi(Leser& l, std::int32_t& v) {
  const Tall t = les_heltall(l, "i32");
  // Each kind needs one limit: U64 can only be too large and I64 only too small.
  if (t.art == Tall::Art::U64) {
    if (t.u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) utenfor(l, t, "i32");
    v = static_cast<std::int32_t>(t.u);
  } else {
    if (t.i < std::numeric_limits<std::int32_t>::min()) utenfor(l, t, "i32");
    v = static_cast<std::int32_t>(t.i);
  }
}

void les_verdi(Leser& l, bool& v) {
  const int c = l.titt();
  if (c == -1) throw l.titt_feil(EOF_VERDI);
  if (c == 't') {
    l.spis();
    l.ident("rue");
    v = true;
  } else if (c == 'f') {
    l.spis();
    l.ident("alse");
    v = false;
  } else {
    l.feil_type("a boolean");
  }
}

namespace {
// An array or object read into a value: the same closing rule as a record.
template <class Kropp>
void les_beholder(Leser& l, char aapen, const char* forventet, Kropp kropp) {
  const int c = l.titt();
  if (c == -1) throw l.titt_feil(EOF_VERDI);
  if (c != aapen) l.feil_type(forventet);
  l.inn();
  l.spis();
  std::optional<Lesefeil> feil;
  // An error in the contents is held back while the level is given back and the closing bracket
  // tried. The first error wins over the one from closing, and one without a position is placed
  // where the reader then stands.
  try {
    kropp();
  } catch (Lesefeil& e) {
    feil = std::move(e);
  }
  l.ut();
  auto slutt = aapen == '[' ? l.slutt_rekke() : l.slutt_objekt();
  if (!feil) feil = std::move(slutt);
  if (feil) throw l.plasser(std::move(*feil));
}
}  // namespace

void les_verdi(Leser& l, std::vector<std::string>& v) {
  // Cleared first, so old contents do not mix with the new. If an element fails, the ones read
  // before it remain in `v`.
  v.clear();
  les_beholder(l, '[', "a sequence", [&] {
    bool forste = true;
    while (l.neste_element(forste)) {
      std::string s;
      les_verdi(l, s);
      v.push_back(std::move(s));
    }
  });
}

void les_verdi(Leser& l, std::map<std::string, std::string>& v) {
  v.clear();
  les_beholder(l, '{', "a map", [&] {
    bool forste = true;
    while (l.neste_nokkel(forste)) {
      l.spis();
      std::string k = l.les_streng();
      l.kolon();
      std::string s;
      les_verdi(l, s);
      // A repeated key keeps its last value. The map sorts its keys, so writing it out again does
      // not follow the order of the text.
      v.insert_or_assign(std::move(k), std::move(s));
    }
  });
}

// --- Skriver ------------------------------------------------------------------------

void Skriver::linje() {
  ut_ += '\n';
  // Two spaces for each open level. The end calls pop their level before coming here, which puts
  // the closing bracket in line with the start of its container.
  ut_.append(stabel_.size() * 2, ' ');
}

void Skriver::verdi_start() {
  // In an object the key has placed the value already; in a list each
  // element gets its separator and line here.
  if (stabel_.empty() || stabel_.back().objekt) return;
  if (stabel_.back().har_verdi) ut_ += ',';
  stabel_.back().har_verdi = true;
  if (innrykk_) linje();
}

void Skriver::objekt_start() {
  // Must come before the push: the separator belongs to the enclosing level, not to the new one.
  verdi_start();
  ut_ += '{';
  stabel_.push_back({true});
}

void Skriver::objekt_slutt() {
  const bool hadde = stabel_.back().har_verdi;
  stabel_.pop_back();
  // An empty container skips the line break and stays `{}` even when indented.
  if (innrykk_ && hadde) linje();
  ut_ += '}';
}

void Skriver::liste_start() {
  verdi_start();
  ut_ += '[';
  stabel_.push_back({false});
}

void Skriver::liste_slutt() {
  const bool hadde = stabel_.back().har_verdi;
  stabel_.pop_back();
  if (innrykk_ && hadde) linje();
  ut_ += ']';
}

void Skriver::nokkel(std::string_view n) {
  // Needs an open object on the stack. The comma is set here and not with the value, which is why
  // `verdi_start` does nothing inside an object.
  if (stabel_.back().har_verdi) ut_ += ',';
  stabel_.back().har_verdi = true;
  if (innrykk_) linje();
  ut_ += json_streng(n);
  ut_ += innrykk_ ? ": " : ":";
}

void Skriver::tekst(std::string_view s) {
  verdi_start();
  ut_ += json_streng(s);
}

void Skriver::tall(std::uint64_t n) {
  verdi_start();
  ut_ += std::to_string(n);
}

void Skriver::tall(std::int64_t n) {
  verdi_start();
  ut_ += std::to_string(n);
}

void Skriver::flagg(bool b) {
  verdi_start();
  ut_ += b ? "true" : "false";
}

void Skriver::null() {
  verdi_start();
  ut_ += "null";
}

void Skriver::flyt32(float f) {
  // JSON has no NaN or infinity, so they are written as null. This returns before `verdi_start`,
  // because `null` calls it itself and a list would otherwise get two commas.
  if (!std::isfinite(f)) return null();
  verdi_start();
  ut_ += kortest_f32(f);
}

void skriv_verdi(Skriver& s, const std::string& v) { s.tekst(v); }
void skriv_verdi(Skriver& s, std::uint32_t v) { s.tall(static_cast<std::uint64_t>(v)); }
void skriv_verdi(Skriver& s, std::uint64_t v) { s.tall(v); }
void skriv_verdi(Skriver& s, std::int32_t v) { s.tall(static_cast<std::int64_t>(v)); }
void skriv_verdi(Skriver& s, bool v) { s.flagg(v); }
void skriv_verdi(Skriver& s, const std::vector<std::string>& v) {
  s.liste_start();
  for (const auto& x : v) s.tekst(x);
  s.liste_slutt();
}
void skriv_verdi(Skriver& s, const std::map<std::string, std::string>& v) {
  s.objekt_start();
  for (const auto& [k, x] : v) {
    s.nokkel(k);
    s.tekst(x);
  }
  s.objekt_slutt();
}
// An absent value and a non-finite one both come out as null and cannot be told apart when read
// back.
void skriv_verdi(Skriver& s, const std::optional<float>& v) {
  if (v)
    s.flyt32(*v);
  else
    s.null();
}

// --- Entry points -------------------------------------------------------------------

std::string verditekst(const Json& v) { return v.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string uten_posisjon(const std::string& tekst) {
  const auto p = tekst.rfind(" at line ");
  if (p == std::string::npos) return tekst;
  return tekst.substr(0, p);
}

Json som_verdi(std::string_view json) { return Json::parse(json); }

Resultat<std::string> les_liten_fil(const std::filesystem::path& sti, std::size_t grense) {
  std::ifstream inn(sti, std::ios::binary);
  if (!inn) return Feil{vuzuv::systemtekst(errno)};
  std::string ut;
  char buf[65536];
  while (inn) {
    inn.read(buf, sizeof buf);
    // The last block usually comes up short and sets the stream's fail state, but `gcount` still
    // tells how much of it arrived, so it is appended before the loop tests the stream.
    ut.append(buf, static_cast<std::size_t>(inn.gcount()));
    // Tested after each block, so the text outgrows the limit by at most one buffer before it is
    // given up. A file of exactly `grense` bytes is accepted.
    if (ut.size() > grense) return Feil{"filen er større enn " + std::to_string(grense) + " byte"};
  }
  if (inn.bad()) return Feil{vuzuv::systemtekst(errno)};
  return ut;
}

namespace {
std::span<const std::uint8_t> som_bytes(std::string_view s) {
  // A view without a copy, valid only as long as the text behind it.
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}
std::optional<std::string> som_tekst(const Resultat<std::vector<std::uint8_t>>& r) {
  // Drops the reason for the failure; callers learn only that the text could not be decoded.
  if (!r) return std::nullopt;
  return std::string(r->begin(), r->end());
}
}  // namespace

// The function and the namespace share a name. Before `::` C++ looks only for namespaces and
// types, so `base64::skriv` still finds the namespace.
std::string base64(std::string_view bytes) { return base64::skriv(som_bytes(bytes)); }
std::optional<std::string> fra_base64(std::string_view tekst) { return som_tekst(base64::les(tekst)); }
std::string base64_url(std::string_view bytes) { return base64::skriv_url(som_bytes(bytes)); }
std::optional<std::string> fra_base64_url(std::string_view tekst) { return som_tekst(base64::les_url(tekst)); }

}  // namespace vuzuv::poster

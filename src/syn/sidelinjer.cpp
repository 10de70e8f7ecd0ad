// The OCR program's page reading merged into the lines read so far: only
// lines that bring something new are added; identity documents are judged
// more strictly, machine-readable zones spared, and words on dark code labels
// count as known.
#include <glib.h>

#include <algorithm>
#include <cmath>

#include "syn/lesing.hpp"

namespace vuzuv::syn {

namespace {

struct Linjeord {
  Boks boks;
  std::string form;
};

bool inneholder(const Boks& b, double px, double py) {
  return b.x <= px && px <= b.x + b.bredde && b.y <= py && py <= b.y + b.hoyde;
}

// Signed: a negative result is the gap between the boxes, so comparing with a positive share of a
// height also rules out boxes that do not meet.
double loddrett_overlapp(const Boks& a, const Boks& b) {
  return std::min(a.y + a.hoyde, b.y + b.hoyde) - std::max(a.y, b.y);
}

double vannrett_overlapp(const Boks& a, const Boks& b) {
  return std::min(a.x + a.bredde, b.x + b.bredde) - std::max(a.x, b.x);
}

std::size_t tegn_antall(std::string_view t) { return g_utf8_strlen(t.data(), static_cast<gssize>(t.size())); }

// Length is counted after simplifying, so "a-1" has two characters left and is weak whatever its
// confidence.
bool svak(const Tekstlinje& l) { return l.tillit < 0.6f || tegn_antall(tekst_forenkle(l.tekst)) < 3; }

bool kodemerke(const Tekstlinje& l) {
  std::string_view t = l.tekst;
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
  return !t.empty() && t.size() <= 40 && t.front() == '[' && t.back() == ']';
}

// A span of the line's text by UTF-16 offsets, when it lies inside.
std::optional<std::string> spenntekst(const Tekstlinje& l, const Ordspenn& o) {
  const std::uint64_t lengde = utf16_lengde(l.tekst);
  // A span that runs past the text is refused as a whole, not cut short.
  if (!(o.start <= o.end && o.end <= lengde)) return std::nullopt;
  std::string ut;
  std::uint64_t pos = 0;
  const char* p = l.tekst.data();
  const char* e = p + l.tekst.size();
  while (p < e && pos < o.end) {
    const char* neste = g_utf8_next_char(p);
    const gunichar c = g_utf8_get_char(p);
    // Characters above U+FFFF count as two units. In a text of one such character followed by
    // "ab", the span 2 to 4 gives "ab".
    if (pos >= o.start) ut.append(p, neste);
    pos += c > 0xFFFF ? 2 : 1;
    p = neste;
  }
  return ut;
}

// Words with fewer than two letters or digits are left out, so the list can be empty even for a
// line that has words.
std::vector<Linjeord> syn_linjeord(const Tekstlinje& l) {
  std::vector<Linjeord> ut;
  for (const Ordspenn& o : l.ord) {
    auto t = spenntekst(l, o);
    if (!t) continue;
    std::string f = tekst_forenkle(*t);
    if (tegn_antall(f) >= 2) ut.push_back({o.boks, std::move(f)});
  }
  return ut;
}

std::string versaler(std::string_view t) {
  gchar* s = g_utf8_strup(t.data(), static_cast<gssize>(t.size()));
  std::string ut(s);
  g_free(s);
  return ut;
}

// A word is explained in one of three ways: it stands on a dark patch level with a known line, it
// belongs to a bracketed code label, or a known word at the same place has the same simplified
// text.
bool ord_forklart(const Linjeord& w, const std::vector<Tekstlinje>& B, const std::optional<BgrBilde>& bilde) {
  if (syn_mork_boks(bilde, w.boks))
    for (const auto& L : B)
      if (loddrett_overlapp(w.boks, L.boks) > 0.3 * std::min(w.boks.hoyde, L.boks.hoyde)) return true;
  const double wx = w.boks.x + w.boks.bredde / 2, wy = w.boks.y + w.boks.hoyde / 2;
  for (const auto& L : B) {
    if (kodemerke(L)) {
      // First case for a label: it covers more than 30 per cent of the word in both directions.
      if (vannrett_overlapp(w.boks, L.boks) > 0.3 * w.boks.bredde && loddrett_overlapp(w.boks, L.boks) > 0.3 * w.boks.hoyde)
        return true;
      if (loddrett_overlapp(w.boks, L.boks) > 0.3 * std::min(w.boks.hoyde, L.boks.hoyde)) {
        const double lh = L.boks.x + L.boks.bredde;
        // Second case: the word is level with the label and near it. The reach is three label
        // widths to each side, cut back to the nearest other known words on that row. A label from
        // 0.4 to 0.5 reaches 0.1 to 0.8; a word ending at 0.3 moves the left limit to 0.3.
        double venstre = L.boks.x - 3 * L.boks.bredde, hoyre = lh + 3 * L.boks.bredde;
        for (const auto& M : B) {
          // The label's own words must not cut its reach. Comparing addresses works because both
          // loops walk the same vector.
          if (&M == &L) continue;
          for (const auto& v : M.ord) {
            if (!(loddrett_overlapp(v.boks, L.boks) > 0.3 * std::min(v.boks.hoyde, L.boks.hoyde))) continue;
            const double vh = v.boks.x + v.boks.bredde;
            if (vh <= L.boks.x + 0.0001) venstre = std::max(venstre, vh);
            if (v.boks.x >= lh - 0.0001) hoyre = std::min(hoyre, v.boks.x);
          }
        }
        if (wx > venstre && wx < hoyre) return true;
      }
    }
    for (const Ordspenn& v : L.ord) {
      // The centre decides the place, so two readings need not agree on the exact box.
      if (!inneholder(v.boks, wx, wy)) continue;
      auto t = spenntekst(L, v);
      if (t && tekst_forenkle(*t) == w.form) return true;
    }
  }
  return false;
}

}  // namespace

// The common form for comparing readings: only letters and digits, in lower case, so "Ab-1 Ø"
// becomes "ab1ø". Malformed bytes are skipped one at a time and the rest is still used.
std::string tekst_forenkle(std::string_view t) {
  std::string ut;
  const char* p = t.data();
  const char* e = p + t.size();
  while (p < e) {
    gunichar c = g_utf8_get_char_validated(p, e - p);
    if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) {
      ++p;
      continue;
    }
    p = g_utf8_next_char(p);
    if (!g_unichar_isalnum(c)) continue;
    gchar b[8];
    ut.append(b, static_cast<std::size_t>(g_unichar_to_utf8(g_unichar_tolower(c), b)));
  }
  return ut;
}

// More than three "<" settle it for a text of at least 25 bytes without whitespace. With one to
// three, every character must be A to Z, a digit or "<", and at least 12 must be digits.
bool syn_er_mrz(std::string_view tekst) {
  std::string t;
  for (char c : tekst)
    if (!std::isspace(static_cast<unsigned char>(c))) t += c;
  if (t.size() < 25) return false;
  const auto piler = std::count(t.begin(), t.end(), '<');
  if (piler > 3) return true;
  if (piler < 1) return false;
  std::size_t sifre_n = 0;
  for (char c : t) {
    if (c >= '0' && c <= '9') ++sifre_n;
    else if (!(c >= 'A' && c <= 'Z') && c != '<') return false;
  }
  return sifre_n >= 12;
}

// Looks at every second pixel of every second row. The weights for blue, green and red add up to
// 1000, so 64000 means a brightness of 64 out of 255; the box is dark when at least 45 per cent of
// the samples lie below that. No picture or an empty box counts as not dark.
bool syn_mork_boks(const std::optional<BgrBilde>& bilde, const Boks& b) {
  if (!bilde) return false;
  const double W = bilde->bredde, H = bilde->hoyde;
  // Converting a negative or not-a-number value to an unsigned integer is undefined, so both
  // become 0 first.
  auto heltall = [](double v) { return v > 0 ? static_cast<std::uint64_t>(v) : 0; };
  const std::uint64_t bunn = heltall(std::min((1 - b.y) * H, H)), topp = heltall(std::max((1 - b.y - b.hoyde) * H, 0.0));
  const std::uint64_t venstre = heltall(std::max(b.x * W, 0.0)), hoyre = heltall(std::min((b.x + b.bredde) * W, W));
  if (bunn <= topp || hoyre <= venstre) return false;
  std::uint64_t telte = 0, morke = 0;
  for (std::uint64_t y = topp; y < bunn; y += 2)
    for (std::uint64_t x = venstre; x < hoyre; x += 2) {
      const std::uint64_t i = (y * bilde->bredde + x) * 3;
      if (i + 3 > bilde->data.size()) continue;
      ++telte;
      const auto* p = &bilde->data[i];
      if (114u * p[0] + 587u * p[1] + 299u * p[2] < 64000u) ++morke;
    }
  return telte > 0 && morke * 100 >= telte * 45;
}

// B is the reading that stands: lines of A are tested against it and those that survive come
// first, followed by B.
std::vector<Tekstlinje> syn_finn_id_dokument(std::vector<Tekstlinje> A, std::vector<Tekstlinje> B,
                                             const std::optional<BgrBilde>& bilde) {
  // With more than seven lines, those lower than half the median height are dropped before the
  // comparison, so they cannot push out a line of A.
  if (B.size() > 7) {
    std::vector<double> h;
    for (const auto& l : B) h.push_back(l.boks.hoyde);
    std::sort(h.begin(), h.end());
    const double grense = h[h.size() / 2] / 2;
    std::erase_if(B, [&](const Tekstlinje& l) { return l.boks.hoyde < grense; });
  }
  if (B.empty()) return A;

  // The first non-zero tilt in B stands for the page and is given at the end to lines that have
  // none.
  double felles = 0;
  for (const auto& l : B)
    if (l.vinkel != 0) {
      felles = l.vinkel;
      break;
    }
  std::string samlet;
  // The line break keeps a keyword from matching across the end of one line and the start of the
  // next.
  for (std::size_t i = 0; i < B.size(); ++i) samlet += (i ? "\n" : "") + versaler(B[i].tekst);
  auto har = [&](std::initializer_list<const char*> ord) {
    return std::any_of(ord.begin(), ord.end(), [&](const char* o) { return samlet.find(o) != std::string::npos; });
  };
  const bool id_side = har({"PASSPORT", "FØRERKORT", "DRIVING", "IDENTITY", "ID-KORT"}) &&
                       har({"NORWAY", "SURNAME", "ETTERNAVN", "DATE OF BIRTH", "FØDSELSDATO", "NATIONALITY", "PERMIS DE", "LICEN"});
  std::optional<Boks> tekstblokk;
  // The frame is the box around all of B, widened by 15 per cent of its size on each side: 0.2 to
  // 0.8 becomes 0.11 to 0.89.
  if (B.size() >= 8) {
    double v = INFINITY, h = -INFINITY, bu = INFINITY, t = -INFINITY;
    for (const auto& l : B) {
      v = std::min(v, l.boks.x);
      h = std::max(h, l.boks.x + l.boks.bredde);
      bu = std::min(bu, l.boks.y);
      t = std::max(t, l.boks.y + l.boks.hoyde);
    }
    tekstblokk = Boks{v - 0.15 * (h - v), bu - 0.15 * (t - bu), 1.3 * (h - v), 1.3 * (t - bu)};
  }

  auto behold = [&](const Tekstlinje& a) {
    const double cx = a.boks.x + a.boks.bredde / 2, cy = a.boks.y + a.boks.hoyde / 2;
    const std::string form = tekst_forenkle(a.tekst);
    for (const auto& L : B)
      if (inneholder(L.boks, cx, cy) && (svak(a) || tekst_forenkle(L.tekst).find(form) != std::string::npos)) return false;
    const auto ord = syn_linjeord(a);
    // The test for an empty list is needed because all_of is true for no words, which would drop a
    // line nothing has explained.
    if (!ord.empty() && std::all_of(ord.begin(), ord.end(), [&](const Linjeord& w) { return ord_forklart(w, B, bilde); }))
      return false;
    const bool mrz = syn_er_mrz(a.tekst);
    // Outside the text block, or weak, a line is taken as noise unless it is a machine-readable
    // zone. The two checks before this one apply to such zones as well.
    if (tekstblokk && !mrz && (svak(a) || !inneholder(*tekstblokk, cx, cy))) return false;
    if (id_side && !mrz) {
      double sum = 0;
      for (const auto& L : B)
        sum += std::max(0.0, vannrett_overlapp(a.boks, L.boks)) * std::max(0.0, loddrett_overlapp(a.boks, L.boks));
      // The tiny floor keeps a box without area from passing the 30 per cent test with an overlap
      // of 0.
      const double areal = std::max(a.boks.bredde * a.boks.hoyde, 0.000000001);
      if (sum >= 0.3 * areal) return false;
    }
    return true;
  };
  std::vector<Tekstlinje> ut;
  for (auto& a : A)
    if (behold(a)) ut.push_back(std::move(a));
  // B is emptied only now, as behold reads it for each line of A.
  for (auto& b : B) ut.push_back(std::move(b));
  for (auto& l : ut)
    if (l.vinkel == 0) l.vinkel = felles;
  return ut;
}

}  // namespace vuzuv::syn

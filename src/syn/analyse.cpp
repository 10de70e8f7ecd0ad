/*
 * Turns recognised text lines and faces into JSON, and works out which pixel regions of an image
 * hold text worth a closer look. Boxes are fractions of the image with y growing upwards from the
 * bottom edge, while Pikselomrade counts whole pixels downwards from the top, so the conversions
 * flip y. Region functions filter lines by character counts, pad boxes in proportion to line
 * height and clamp to the image. Lines read within such a region go through syn_flett_inn, which
 * maps them back to whole-image fractions and replaces the lines they cover. The functions keep no
 * state between calls.
 */
#include "syn/analyse.hpp"

#include "grunn/poster/json.hpp"

#include <glib.h>

#include <algorithm>
#include <charconv>
#include <concepts>
#include <cmath>

namespace vuzuv::syn {

namespace {

// Walks UTF-8 text as scalar values (a bad byte counts as U+FFFD).
template <class F>
void hver_tegn(std::string_view t, F&& f) {
  const char* p = t.data();
  const char* slutt = p + t.size();
  while (p < slutt) {
    gunichar c = g_utf8_get_char_validated(p, slutt - p);
    // GLib answers -1 for an invalid sequence and -2 for one cut off by the end. Stepping a single
    // byte lets the walk pick up again at the next good character.
    if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) {
      f(0xFFFDu);
      ++p;
      continue;
    }
    f(c);
    p = g_utf8_next_char(p);
  }
}

// Shortest form of the value's own type; a float keeps its float digits.
template <std::floating_point T>
void skriv_tall(std::string& ut, T v) {
  // JSON has no spelling for NaN or infinity.
  if (!std::isfinite(v)) {
    ut += "null";
    return;
  }
  // The shortest form of a double takes at most 24 characters, so to_chars cannot run out of room.
  char b[40];
  auto r = std::to_chars(b, b + sizeof b, v);
  ut.append(b, r.ptr);
}

void skriv_tekst(std::string& ut, std::string_view s) { ut += poster::json_streng(s); }

void skriv_boks(std::string& ut, const Boks& b) {
  ut += "{\"x\":";
  skriv_tall(ut, b.x);
  ut += ",\"y\":";
  skriv_tall(ut, b.y);
  ut += ",\"bredde\":";
  skriv_tall(ut, b.bredde);
  ut += ",\"hoyde\":";
  skriv_tall(ut, b.hoyde);
  ut += '}';
}

Boks union_av(const Boks& a, const Boks& b) {
  const double v = std::min(a.x, b.x), h = std::max(a.x + a.bredde, b.x + b.bredde);
  const double bunn = std::min(a.y, b.y), topp = std::max(a.y + a.hoyde, b.y + b.hoyde);
  return {v, bunn, h - v, topp - bunn};
}

}  // namespace

// The box's lower edge lies topp + h pixels down, hence the flip: topp 10, h 20 and H 100 give y =
// 0.7 and height 0.2.
Boks boks_fra_piksler(double venstre, double topp, double b, double h, double W, double H) {
  return {venstre / W, 1 - (topp + h) / H, b / W, h / H};
}

std::size_t alfanumeriske(std::string_view tekst) {
  std::size_t n = 0;
  hver_tegn(tekst, [&](gunichar c) { n += g_unichar_isalnum(c) ? 1 : 0; });
  return n;
}

// Counts ASCII digits only, whereas alfanumeriske accepts letters and digits of any script.
std::size_t sifre(std::string_view tekst) {
  return static_cast<std::size_t>(std::count_if(tekst.begin(), tekst.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

// Characters above U+FFFF need a surrogate pair and count as two units.
std::uint64_t utf16_lengde(std::string_view tekst) {
  std::uint64_t n = 0;
  hver_tegn(tekst, [&](gunichar c) { n += c > 0xFFFF ? 2 : 1; });
  return n;
}

std::uint32_t til_u32(double v) {
  // The negated test also catches NaN, whose cast to an integer would be undefined, as it would be
  // for negative or too large values.
  if (!(v > 0)) return 0;
  if (v >= 4294967295.0) return 4294967295u;
  return static_cast<std::uint32_t>(v);
}

std::string syn_svar_skriv_json(const Bildeanalyse& a) {
  std::string ut = "{\"tekst\":[";
  for (std::size_t i = 0; i < a.tekst.size(); ++i) {
    const Tekstlinje& l = a.tekst[i];
    if (i > 0) ut += ',';
    ut += "{\"tekst\":";
    skriv_tekst(ut, l.tekst);
    ut += ",\"boks\":";
    skriv_boks(ut, l.boks);
    ut += ",\"tillit\":";
    skriv_tall(ut, l.tillit);
    if (!l.ord.empty()) {
      ut += ",\"ord\":[";
      for (std::size_t k = 0; k < l.ord.size(); ++k) {
        if (k > 0) ut += ',';
        ut += "{\"start\":" + std::to_string(l.ord[k].start) + ",\"end\":" + std::to_string(l.ord[k].end) + ",\"boks\":";
        skriv_boks(ut, l.ord[k].boks);
        ut += '}';
      }
      ut += ']';
    }
    // An angle of zero is left out, as is an empty word list above; NaN gets through and is
    // written as null.
    if (l.vinkel != 0 || std::isnan(l.vinkel)) {
      ut += ",\"vinkel\":";
      skriv_tall(ut, l.vinkel);
    }
    ut += '}';
  }
  ut += "],\"ansikter\":[";
  for (std::size_t i = 0; i < a.ansikter.size(); ++i) {
    if (i > 0) ut += ',';
    skriv_boks(ut, a.ansikter[i]);
  }
  ut += "],\"stottet\":";
  ut += a.stottet ? "true" : "false";
  ut += ",\"sprak\":";
  if (a.sprak)
    skriv_tekst(ut, *a.sprak);
  else
    ut += "null";
  ut += '}';
  return ut;
}

std::vector<Pikselomrade> syn_linjeomrader(const std::vector<Tekstlinje>& linjer, double W, double H) {
  std::vector<Boks> blokker;
  for (const Tekstlinje& l : linjer) {
    if (!(l.boks.hoyde > 0) || alfanumeriske(l.tekst) < 4) continue;
    Boks b = l.boks;
    bool endret = true;
    // Each merge enlarges b, which may now reach blocks already passed over, so the scan restarts.
    // It ends because every merge removes one block.
    while (endret && !blokker.empty()) {
      endret = false;
      for (std::size_t i = 0; i < blokker.size(); ++i) {
        const Boks& s = blokker[i];
        const double hmax = std::max(s.hoyde, b.hoyde);
        const bool loddrett = hmax >= std::abs((s.y + s.hoyde / 2) - (b.y + b.hoyde / 2));
        const double gap = std::max(s.x - (b.x + b.bredde), b.x - (s.x + s.bredde));
        // Allows a gap of four line heights. H / W turns a fraction of the height into one of the
        // width: hmax 0.05 in a 2000 by 1000 image gives 0.1, or 200 pixels. Overlapping boxes
        // have a negative gap and pass.
        const bool vannrett = hmax * 4 * H / W > gap;
        if (loddrett && vannrett) {
          // The union must come first, since s refers to the slot overwritten next.
          b = union_av(b, s);
          blokker[i] = blokker.back();
          blokker.pop_back();
          endret = true;
          break;
        }
      }
    }
    blokker.push_back(b);
  }
  std::vector<Pikselomrade> ut;
  for (const Boks& b : blokker) {
    const double o = b.hoyde * H;
    const double venstre = std::max(0.0, b.x * W - 1.5 * o);
    const double hoyre = std::min(W, (b.x + b.bredde) * W + 1.5 * o);
    const double topp = std::max(0.0, (1 - b.y - b.hoyde) * H - 0.5 * o);
    const double bunn = std::min(H, (1 - b.y) * H + 0.5 * o);
    if (hoyre - venstre >= 20 && bunn - topp >= 10)
      ut.push_back({til_u32(venstre), til_u32(topp), til_u32(hoyre - venstre), til_u32(bunn - topp), 0});
  }
  return ut;
}

std::vector<Pikselomrade> syn_tallomrader(const std::vector<Tekstlinje>& linjer, double W, double H) {
  std::vector<Pikselomrade> ut;
  for (const Tekstlinje& l : linjer) {
    const std::size_t s = sifre(l.tekst), a = alfanumeriske(l.tekst);
    if (s < 2 || a < 4 || a > 8) continue;
    const Boks& b = l.boks;
    const double o = b.hoyde * H;
    const double venstre = std::max(0.0, b.x * W - 0.5 * o);
    const double hoyre = std::min(W, (b.x + b.bredde) * W + 6 * o);
    const double topp = std::max(0.0, (1 - b.y - b.hoyde) * H - 0.5 * o);
    const double bunn = std::min(H, (1 - b.y) * H + 0.5 * o);
    if (hoyre - venstre >= 20 && bunn - topp >= 10)
      ut.push_back({til_u32(venstre), til_u32(topp), til_u32(hoyre - venstre), til_u32(bunn - topp), s});
  }
  return ut;
}

std::vector<Tekstlinje> syn_flett_inn(std::vector<Tekstlinje> liste, std::vector<Tekstlinje> nye, const Pikselomrade& o,
                                      double W, double H) {
  const double rx = o.x, ry = o.y, rw = o.bredde, rh = o.hoyde;
  auto kartlegg = [&](Boks& b) {
    // Flips y to count from the top, adds the region's offset and flips back. With H 1000, ry 200
    // and rh 100, a y of 0.25 becomes 1 - 275 / 1000 = 0.725.
    b = {(rx + b.x * rw) / W, 1 - (ry + (1 - b.y) * rh) / H, b.bredde * rw / W, b.hoyde * rh / H};
  };
  for (Tekstlinje& l : nye) {
    kartlegg(l.boks);
    for (Ordspenn& s : l.ord) kartlegg(s.boks);
  }
  std::vector<Tekstlinje> ut;
  for (Tekstlinje& l : liste) {
    const double cx = l.boks.x + l.boks.bredde / 2, cy = l.boks.y + l.boks.hoyde / 2;
    // Works only after the mapping above, when both lists share whole-image coordinates. An old
    // line goes when its centre lies in a new line's box, edges included.
    const bool dekket = std::any_of(nye.begin(), nye.end(), [&](const Tekstlinje& n) {
      return cx >= n.boks.x && cx <= n.boks.x + n.boks.bredde && cy >= n.boks.y && cy <= n.boks.y + n.boks.hoyde;
    });
    if (!dekket) ut.push_back(std::move(l));
  }
  for (Tekstlinje& n : nye) ut.push_back(std::move(n));
  return ut;
}

std::optional<Pikselomrade> syn_tekstomrade(const std::vector<Tekstlinje>& linjer, double W, double H) {
  double venstre = INFINITY, topp = INFINITY, hoyre = -INFINITY, bunn = -INFINITY;
  int tellende = 0;
  for (const Tekstlinje& l : linjer) {
    if (!(l.tillit >= 0.6f) || alfanumeriske(l.tekst) < 3) continue;
    ++tellende;
    venstre = std::min(venstre, l.boks.x * W);
    topp = std::min(topp, (1 - l.boks.y - l.boks.hoyde) * H);
    hoyre = std::max(hoyre, (l.boks.x + l.boks.bredde) * W);
    bunn = std::max(bunn, (1 - l.boks.y) * H);
  }
  // Fewer than three counted lines give no region, which also keeps the infinite starting values
  // from being used.
  if (tellende < 3 || venstre >= hoyre || topp >= bunn) return std::nullopt;
  const double mx = (hoyre - venstre) * 0.15, my = (bunn - topp) * 0.15;
  const double nv = std::max(0.0, venstre - mx), nt = std::max(0.0, topp - my);
  const double b = std::min(hoyre + mx, W) - nv, h = std::min(bunn + my, H) - nt;
  // Gives up when the padded region is too small or covers over 70 % of the image. Text of 400 by
  // 200 pixels at (100, 100) in a 1000 by 1000 image becomes 520 by 260 at (40, 70) and is kept.
  if (b < 200 || h < 100 || b * h > 0.7 * W * H) return std::nullopt;
  return Pikselomrade{til_u32(nv), til_u32(nt), til_u32(b), til_u32(h), 0};
}

std::vector<Tekstlinje> syn_tallbelte(const std::vector<Tekstlinje>& linjer) {
  auto er_tallinje = [](const std::string& t) {
    if (sifre(t) > 7) return true;
    std::size_t i = 0;
    while (i < t.size()) {
      // Codes 45 to 57 are '-', '.', '/' and the digits. A run needs six digits and a separator:
      // "01.02.99" qualifies, "123456" does not, and a space ends the run.
      if (t[i] < 45 || t[i] > 57) {
        ++i;
        continue;
      }
      std::size_t s = 0;
      bool skille = false;
      for (; i < t.size() && t[i] >= 45 && t[i] <= 57; ++i) {
        if (t[i] >= '0') ++s;
        else if (t[i] == '-' || t[i] == '.' || t[i] == '/') skille = true;
      }
      if (s > 5 && skille) return true;
    }
    return false;
  };
  std::vector<double> hoyder;
  double lav = INFINITY, hoy = -INFINITY;
  bool noen = false;
  for (const Tekstlinje& l : linjer) {
    if (l.boks.hoyde > 0) hoyder.push_back(l.boks.hoyde);
    if (er_tallinje(l.tekst)) {
      noen = true;
      lav = std::min(lav, l.boks.y);
      hoy = std::max(hoy, l.boks.y + l.boks.hoyde);
    }
  }
  if (!noen) return linjer;
  std::sort(hoyder.begin(), hoyder.end());
  // Eight median line heights of margin, so a few odd heights matter little; a median of 0.02
  // gives 0.16, the same as the fallback when no height is positive.
  const double f = hoyder.empty() ? 0.16 : 8 * hoyder[hoyder.size() / 2];
  std::vector<Tekstlinje> ut;
  for (const Tekstlinje& l : linjer) {
    const double c = l.boks.y + l.boks.hoyde / 2;
    if (c >= lav - f && c <= hoy + f) ut.push_back(l);
  }
  return ut;
}

}  // namespace vuzuv::syn

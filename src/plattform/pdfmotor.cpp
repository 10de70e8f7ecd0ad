/*
 * Opens a PDF through MuPDF and answers page sizes, or one page as RGB pixels plus its characters.
 * Each request builds an Okt: apne clones the shared base context and opens the document,
 * sidegrenser loads a page into it, and the destructor releases what is left on every return.
 * MuPDF reports errors by long jumps, so its throwing calls sit inside fz_try and come out as a
 * Feil from motorfeil. The clones share state guarded by the static locks.
 */
#include "plattform/pdfmotor.hpp"

#include "grunn/systemtekst.hpp"

#include <cmath>
#include <cstring>
#include <mutex>

#include <mupdf/fitz.h>

namespace vuzuv::plattform::pdfmotor {

namespace {

std::mutex laaser[FZ_LOCK_MAX];

void laas(void*, int i) { laaser[i].lock(); }
void laas_opp(void*, int i) { laaser[i].unlock(); }
void stille(void*, const char*) {}

// The base context, made once; every request works on a clone of it.
fz_context* grunnkontekst() {
  // The static initialiser runs once even when several threads arrive together. A null result is
  // kept as well, and apne then refuses each request.
  static fz_context* grunn = [] {
    fz_locks_context l{nullptr, laas, laas_opp};
    fz_context* c = fz_new_context(nullptr, &l, FZ_STORE_DEFAULT);
    if (!c) return c;
    fz_set_warning_callback(c, stille, nullptr);
    fz_set_error_callback(c, stille, nullptr);
    fz_try(c) fz_register_document_handlers(c);
    fz_catch(c) {}
    return c;
  }();
  return grunn;
}

// One request's context, document and page, released in reverse order.
struct Okt {
  fz_context* c = nullptr;
  fz_document* dok = nullptr;
  fz_page* side = nullptr;
  // The page and document need the context for their release, so the context goes last. The null
  // checks let apne return early with a half-filled session.
  ~Okt() {
    if (!c) return;
    if (side) fz_drop_page(c, side);
    if (dok) fz_drop_document(c, dok);
    fz_drop_context(c);
  }
};

// The errors keep the page engine's agreed form, "PDFium: " and the description. The library's
// own words are English; where they end in the C library's text for a refusal, the description
// is that refusal from the system texts.
Feil motorfeil(fz_context* c) {
  // A system text is chosen when strerror's wording for its number occurs anywhere in the
  // library's message; the first match in the table wins, and without one the message is passed on
  // as it is.
  const std::string grunn = fz_caught_message(c);
  for (const auto& s : systemtekster())
    if (grunn.find(std::strerror(s.nummer)) != std::string::npos) return Feil{std::string("PDFium: ") + s.tekst};
  return Feil{"PDFium: " + grunn};
}

Resultat<Ferdig> apne(Okt& o, const std::string& sti) {
  fz_context* g = grunnkontekst();
  o.c = g ? fz_clone_context(g) : nullptr;
  if (!o.c) return Feil{"PDFium: kunne ikke starte PDF-biblioteket"};
  fz_document* dok = nullptr;
  fz_try(o.c) dok = fz_open_document(o.c, sti.c_str());
  fz_catch(o.c) return motorfeil(o.c);
  o.dok = dok;
  int laast = 0;
  // fz_catch is reached by a long jump, which may lose a local changed inside fz_try; fz_var keeps
  // such a value reliable.
  fz_var(laast);
  fz_try(o.c) laast = fz_needs_password(o.c, o.dok) && !fz_authenticate_password(o.c, o.dok, "");
  fz_catch(o.c) return motorfeil(o.c);
  if (laast) return Feil{"PDF-en er passordbeskyttet."};
  return Ferdig{};
}

Resultat<int> sidetall(Okt& o) {
  int n = 0;
  fz_var(n);
  fz_try(o.c) n = fz_count_pages(o.c, o.dok);
  fz_catch(o.c) return motorfeil(o.c);
  return n;
}

// A valid Unicode scalar as UTF-8; anything else gives nothing.
void utf8(std::string& ut, int k) {
  const auto u = static_cast<unsigned>(k);
  if (k < 0 || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return;
  char buf[FZ_UTFMAX];
  ut.append(buf, static_cast<std::size_t>(fz_runetochar(buf, k)));
}

struct Tekstside {
  fz_context* c;
  fz_stext_page* p = nullptr;
  ~Tekstside() {
    if (p) fz_drop_stext_page(c, p);
  }
};

Resultat<Ferdig> les_tekst(Okt& o, Tekstside& t, int flagg) {
  fz_stext_options valg;
  std::memset(&valg, 0, sizeof valg);
  valg.flags = flagg;
  fz_stext_page* p = nullptr;
  fz_var(p);
  fz_try(o.c) p = fz_new_stext_page_from_page(o.c, o.side, &valg);
  fz_catch(o.c) return motorfeil(o.c);
  t.p = p;
  return Ferdig{};
}

// Every character in page order; a line end the library does not hold is
// written between lines, and spaces it inserted (absent when spaces are not
// inferred) are marked as made.
Resultat<std::vector<Tegn>> tegn_pa_siden(Okt& o, fz_rect grenser) {
  // The page is read twice, with and without inferred spaces, and the second reading serves as the
  // list of characters the page really holds. Walking both in step shows which spaces were
  // inferred. If the first gives A, space, B and the second A, B, then A moves j to 1, the space
  // differs from B and is marked as made while j stays, and B matches and moves j to 2.
  Tekstside vanlig{o.c}, uten{o.c};
  if (auto r = les_tekst(o, vanlig, 0); !r) return r.som_feil();
  if (auto r = les_tekst(o, uten, FZ_STEXT_INHIBIT_SPACES); !r) return r.som_feil();
  std::vector<int> ekte;
  for (auto* b = uten.p->first_block; b; b = b->next)
    if (b->type == FZ_STEXT_BLOCK_TEXT)
      for (auto* l = b->u.t.first_line; l; l = l->next)
        for (auto* ch = l->first_char; ch; ch = ch->next) ekte.push_back(ch->c);
  std::vector<Tegn> ut;
  std::size_t j = 0;
  bool forste_linje = true;
  const float dx = grenser.x0, dy = grenser.y0;
  for (auto* b = vanlig.p->first_block; b; b = b->next) {
    if (b->type != FZ_STEXT_BLOCK_TEXT) continue;
    for (auto* l = b->u.t.first_line; l; l = l->next) {
      // The break goes before each line but the first, so the text has no trailing one. Its box is
      // all zeros and must not be used as a position.
      if (!forste_linje) ut.push_back(Tegn{"\n", 0, 0, 0, 0, 0, 0, 0, 0, true});
      forste_linje = false;
      // The line direction becomes degrees in the range 0 to 360. With y downward, direction (0,
      // -1) gives -90 and so 270. A tiny negative angle such as -0.001 would end as 359.999, so
      // values that close to 360 are set to 0.
      float v = std::fmod(static_cast<float>(std::atan2(l->dir.y, l->dir.x)) * 57.29578f, 360.0f);
      if (v < 0) v += 360.0f;
      if (std::fabs(v - 360.0f) < 0.01f) v = 0;
      for (auto* ch = l->first_char; ch; ch = ch->next) {
        Tegn t{};
        utf8(t.t, ch->c);
        // A slanted character's quad becomes the upright rectangle around it, then everything is
        // moved so that the page's top left corner is the origin.
        fz_rect r = fz_rect_from_quad(ch->quad);
        t.x0 = r.x0 - dx;
        t.y0 = r.y0 - dy;
        t.x1 = r.x1 - dx;
        t.y1 = r.y1 - dy;
        t.gx = ch->origin.x - dx;
        t.gy = ch->origin.y - dy;
        t.str = ch->size;
        t.vinkel = v;
        if (j < ekte.size() && ekte[j] == ch->c) {
          ++j;
        } else if (ch->c == ' ') {
          t.laget = true;
        }
        ut.push_back(std::move(t));
      }
    }
  }
  return ut;
}

// Loads page i into the session and answers its displayed bounds.
Resultat<fz_rect> sidegrenser(Okt& o, int i) {
  fz_page* s = nullptr;
  fz_rect b{};
  fz_var(s);
  fz_var(b);
  fz_try(o.c) {
    s = fz_load_page(o.c, o.dok, i);
    b = fz_bound_page(o.c, s);
  }
  fz_catch(o.c) {
    // If the bounds fail after the page was loaded, it is released here. o.side is set only on
    // success, so the session never holds a page that is already dropped.
    if (s) fz_drop_page(o.c, s);
    return motorfeil(o.c);
  }
  o.side = s;
  return b;
}

}  // namespace

Resultat<std::vector<Sidestorrelse>> sidestorrelser(const std::string& sti) {
  Okt o;
  if (auto r = apne(o, sti); !r) return r.som_feil();
  auto n = sidetall(o);
  if (!n) return n.som_feil();
  std::vector<Sidestorrelse> ut;
  for (int i = 0; i < *n; ++i) {
    auto b = sidegrenser(o, i);
    if (!b) return b.som_feil();
    // sidegrenser overwrites o.side without releasing it, so the page is dropped before the next
    // one is loaded. Clearing the pointer keeps the destructor from dropping it again when a later
    // page fails.
    fz_drop_page(o.c, o.side);
    o.side = nullptr;
    ut.push_back({b->x1 - b->x0, b->y1 - b->y0});
  }
  return ut;
}

Resultat<Sidesvar> side(const std::string& sti, std::int64_t indeks, double skala, bool merknader, Pikselmal piksler) {
  Okt o;
  if (auto r = apne(o, sti); !r) return r.som_feil();
  if (indeks > 2147483647) return Feil{"number too large to fit in target type"};
  auto n = sidetall(o);
  if (!n) return n.som_feil();
  // Indexes count from 0 but the message counts from 1: index 3 in a document of three pages is
  // reported as page 4. The earlier limit check makes the cast to int below lossless.
  if (indeks < 0 || indeks >= *n) return Feil{"PDF-en har ingen side " + std::to_string(indeks + 1)};
  auto grenser = sidegrenser(o, static_cast<int>(indeks));
  if (!grenser) return grenser.som_feil();
  const fz_rect b = *grenser;
  Sidesvar svar;
  svar.storrelse = {b.x1 - b.x0, b.y1 - b.y0};
  auto [bredde, hoyde] = piksler(svar.storrelse.bredde, svar.storrelse.hoyde, skala);

  fz_pixmap* bilde = nullptr;
  fz_var(bilde);
  fz_try(o.c) bilde = fz_new_pixmap(o.c, fz_device_rgb(o.c), bredde, hoyde, nullptr, 0);
  fz_catch(o.c) bilde = nullptr;
  if (!bilde)
    return Feil{"PDFium: kunne ikke lage bilde av siden (" + std::to_string(bredde) + "×" + std::to_string(hoyde) + " piksler)"};
  fz_device* enhet = nullptr;
  bool tegnet = false;
  fz_var(enhet);
  fz_var(tegnet);
  fz_try(o.c) {
    // The pixmap has no alpha and starts with undefined samples, so it is filled with white before
    // drawing.
    fz_clear_pixmap_with_value(o.c, bilde, 255);
    // The scale comes from the whole pixel counts, not from skala, so the page fills the image
    // exactly after rounding. A page 600 points wide drawn at 1200 pixels gives 2. The two axes
    // may differ slightly, and an empty side uses 1 to avoid dividing by zero.
    const float sx = svar.storrelse.bredde > 0 ? bredde / svar.storrelse.bredde : 1;
    const float sy = svar.storrelse.hoyde > 0 ? hoyde / svar.storrelse.hoyde : 1;
    fz_matrix m = fz_concat(fz_translate(-b.x0, -b.y0), fz_scale(sx, sy));
    enhet = fz_new_draw_device(o.c, fz_identity, bilde);
    if (merknader)
      fz_run_page(o.c, o.side, enhet, m, nullptr);
    else
      fz_run_page_contents(o.c, o.side, enhet, m, nullptr);
    // Closing finishes pending drawing and can itself fail, so tegnet is set only after it;
    // dropping the device alone would not finish the work.
    fz_close_device(o.c, enhet);
    tegnet = true;
  }
  fz_always(o.c) fz_drop_device(o.c, enhet);
  fz_catch(o.c) {}
  if (!tegnet) {
    Feil f = motorfeil(o.c);
    fz_drop_pixmap(o.c, bilde);
    return f;
  }
  svar.bilde.bredde = fz_pixmap_width(o.c, bilde);
  svar.bilde.hoyde = fz_pixmap_height(o.c, bilde);
  // A row in the pixmap may take more bytes than its pixels need, so rows are copied one by one
  // into a buffer without padding.
  const int steg = static_cast<int>(fz_pixmap_stride(o.c, bilde));
  const unsigned char* data = fz_pixmap_samples(o.c, bilde);
  const std::size_t rad = static_cast<std::size_t>(svar.bilde.bredde) * 3;
  svar.bilde.rgb.resize(rad * static_cast<std::size_t>(svar.bilde.hoyde));
  for (int y = 0; y < svar.bilde.hoyde; ++y)
    std::memcpy(svar.bilde.rgb.data() + rad * static_cast<std::size_t>(y), data + static_cast<std::ptrdiff_t>(steg) * y, rad);
  fz_drop_pixmap(o.c, bilde);

  auto tegn = tegn_pa_siden(o, b);
  if (!tegn) return tegn.som_feil();
  svar.tegn = std::move(*tegn);
  return svar;
}

}  // namespace vuzuv::plattform::pdfmotor

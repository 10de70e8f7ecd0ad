/*
 * Reads a picture by running the tesseract program and turns its table of words into text lines
 * with boxes. The program is searched for once per process and the answer is shared by later
 * readings. A reading sends the PNG to the program's standard input, groups the words of its
 * answer by line, mends broken e-mail addresses, splits lines at wide gaps and converts pixels to
 * page fractions. A semaphore limits how many readings run at once. For page readings, one further
 * process is started ahead and waits behind a mutex until a reading with the same arguments takes
 * it.
 */
#include "tesseract/tesseract.hpp"

#include <glib.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <semaphore>
#include <sys/stat.h>
#include <unistd.h>

#include "grunn/utf8.hpp"
#include "plattform/ansiktsgjenkjenning.hpp"
#include "plattform/mapper.hpp"
#include "plattform/prosess.hpp"
#include "plattform/underprosess.hpp"

namespace vuzuv::tesseract {

namespace fs = std::filesystem;

namespace {

// stat follows links, so a link to a regular file counts; a missing path or a folder does not.
bool er_vanlig_fil(const fs::path& p) {
  struct stat st{};
  return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The Norwegian model and the "tsv" configuration are both named in the arguments, so a place
// lacking either cannot serve.
bool brukbart(const Programsted& s) {
  return er_vanlig_fil(s.program) && er_vanlig_fil(s.tessdata / "nor.traineddata") &&
         er_vanlig_fil(s.tessdata / "configs" / "tsv");
}

// celle is written only inside the call_once on this flag and just read afterwards, so readers
// need no lock.
std::once_flag sett;
std::optional<Programsted> celle;

std::optional<Programsted> let_opp() {
  const fs::path rot = plattform::programmappe();
  for (const fs::path& m : {rot / "engine" / "tesseract", rot / "bundled" / "engine" / "tesseract",
                            rot / "resources" / "engine" / "tesseract"}) {
    Programsted s{m / "tesseract", m / "tessdata"};
    if (er_vanlig_fil(s.program) && er_vanlig_fil(s.tessdata / "nor.traineddata")) {
      // The first place with the program is taken, as it stands.
      return brukbart(s) ? std::optional(s) : std::nullopt;
    }
  }
  Programsted system{"/usr/bin/tesseract", "/usr/share/tesseract-ocr/5/tessdata"};
  if (brukbart(system)) return system;
  return std::nullopt;
}

// Scalar values of UTF-8 text.
std::vector<gunichar> tegn(std::string_view t) {
  std::vector<gunichar> ut;
  const char* p = t.data();
  const char* e = p + t.size();
  while (p < e) {
    gunichar c = g_utf8_get_char_validated(p, e - p);
    if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) {
      // A malformed byte becomes one replacement character. It is neither letter nor digit, so a
      // word containing it fails the address tests.
      ut.push_back(0xFFFD);
      ++p;
    } else {
      ut.push_back(c);
      p = g_utf8_next_char(p);
    }
  }
  return ut;
}

// Characters treated as a possibly misread at sign: "&", "@" itself, "Ø" and "ø".
bool er_krollalf(gunichar c) { return c == U'&' || c == U'@' || c == 0xD8 || c == 0xF8; }

// Byte length of the first scalar value of `t` (0 when empty).
std::size_t forste_lengde(std::string_view t) {
  if (t.empty()) return 0;
  return static_cast<std::size_t>(g_utf8_next_char(t.data()) - t.data());
}

// Byte offset where the last character begins, so that cutting there never splits a multi-byte
// letter.
std::size_t siste_start(std::string_view t) {
  if (t.empty()) return 0;
  return static_cast<std::size_t>(g_utf8_find_prev_char(t.data(), t.data() + t.size()) - t.data());
}

// The part before the at sign: letters, digits and "+-._", with at least one letter or digit, so
// "..." is refused.
bool er_lokaldel(std::string_view t) {
  if (t.empty()) return false;
  bool alnum = false;
  for (gunichar c : tegn(t)) {
    if (g_unichar_isalnum(c)) alnum = true;
    else if (c != '+' && c != '-' && c != '.' && c != '_') return false;
  }
  return alnum;
}

// Needs at least two parts separated by dots, none empty, and a last part of letters only.
// "firma.no" passes; "firma..no" and "firma.n0" do not.
bool er_domene(std::string_view t) {
  std::vector<std::string_view> deler;
  std::size_t fra = 0;
  while (true) {
    const std::size_t p = t.find('.', fra);
    deler.push_back(t.substr(fra, p == std::string_view::npos ? std::string_view::npos : p - fra));
    if (p == std::string_view::npos) break;
    fra = p + 1;
  }
  if (deler.size() < 2) return false;
  for (std::string_view d : deler) {
    if (d.empty()) return false;
    for (gunichar c : tegn(d))
      if (!g_unichar_isalnum(c) && c != '-') return false;
  }
  const std::string_view siste = deler.back();
  if (siste.size() < 2) return false;
  for (gunichar c : tegn(siste))
    if (!g_unichar_isalpha(c)) return false;
  return true;
}

bool har_stor(std::string_view t) {
  for (gunichar c : tegn(t))
    if (g_unichar_isupper(c)) return true;
  return false;
}

// Widens the previous word's box to cover both and keeps the lower confidence; the text is left to
// the caller. The edges are worked out before any field is overwritten, since the right edge
// depends on the old left one.
void slaa_sammen(OcrOrd& forrige, const OcrOrd& ord) {
  const double v = std::min(forrige.venstre, ord.venstre), t = std::min(forrige.topp, ord.topp);
  const double h = std::max(forrige.venstre + forrige.bredde, ord.venstre + ord.bredde);
  const double b = std::max(forrige.topp + forrige.hoyde, ord.topp + ord.hoyde);
  forrige.venstre = v;
  forrige.topp = t;
  forrige.bredde = h - v;
  forrige.hoyde = b - t;
  forrige.tillit = std::min(forrige.tillit, ord.tillit);
}

// The trailing run of punctuation that may follow an address in running text.
std::size_t hale_start(std::string_view t) {
  std::size_t i = t.size();
  while (i > 0 && std::string_view(",.;:!?)").find(t[i - 1]) != std::string_view::npos) --i;
  return i;
}

// The whole field must be a number, otherwise the result is zero: "12" gives 12, "12x" gives 0.
template <class T>
T tall_eller_null(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  // from_chars does not accept a leading plus sign.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  T v{};
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return (r.ec == std::errc() && r.ptr == s.data() + s.size()) ? v : T{};
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<Programsted> tesseract_finn() {
  std::call_once(sett, [] { celle = let_opp(); });
  return celle;
}

// The reference stays good for the rest of the run, because celle does not change after the
// search.
const std::optional<Programsted>& tesseract_sted() {
  tesseract_finn();
  return celle;
}

std::vector<std::string> tesseract_argumenter(const std::string& fil, std::optional<std::uint32_t> dpi, bool terskel,
                                              std::uint8_t psm) {
  std::vector<std::string> a{fil, "stdout", "-l", "nor", "--psm", std::to_string(psm)};
  if (dpi) {
    a.push_back("--dpi");
    a.push_back(std::to_string(*dpi));
  }
  if (terskel) {
    a.push_back("-c");
    a.push_back("thresholding_method=2");
  }
  // The configuration name comes after the options, where the program expects it; it selects the
  // table that tesseract_tsv_les reads.
  a.push_back("tsv");
  return a;
}

// Copies the PNG chunk by chunk and leaves out pHYs, which states the pixel density, so the
// program cannot take a resolution from it. Every chunk has its own checksum, so the others stay
// valid unchanged. Data without the PNG signature is returned as it is.
std::string fjern_phys(std::string_view b) {
  static constexpr unsigned char signatur[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (b.size() < 8 || !std::equal(signatur, signatur + 8, reinterpret_cast<const unsigned char*>(b.data())))
    return std::string(b);
  std::string ut(b.substr(0, 8));
  std::size_t p = 8;
  // Twelve bytes is the smallest chunk: length, type and checksum of four bytes each, with no
  // data.
  while (b.size() - p >= 12) {
    const auto* u = reinterpret_cast<const unsigned char*>(b.data() + p);
    const std::uint64_t n = (std::uint64_t(u[0]) << 24) | (u[1] << 16) | (u[2] << 8) | u[3];
    // A length reaching past the end stops the walk, and what remains is appended untouched below.
    if (12 + n > b.size() - p) break;
    if (b.substr(p + 4, 4) != "pHYs") ut.append(b.substr(p, 12 + n));
    p += 12 + n;
  }
  ut.append(b.substr(p));
  return ut;
}

// Without the header row the answer is no table, and the result is nullopt. A table with no words
// gives an empty list instead, so callers can tell a failed reading from a blank page.
std::optional<std::vector<Linjegruppe>> tesseract_tsv_les(std::string_view tsv) {
  if (tsv.substr(0, 6) != "level\t") return std::nullopt;
  std::vector<Linjegruppe> grupper;
  std::size_t fra = 0;
  while (fra < tsv.size()) {
    std::size_t slutt = tsv.find('\n', fra);
    std::string_view linje = tsv.substr(fra, slutt == std::string_view::npos ? std::string_view::npos : slutt - fra);
    fra = slutt == std::string_view::npos ? tsv.size() : slutt + 1;
    if (!linje.empty() && linje.back() == '\r') linje.remove_suffix(1);
    std::vector<std::string_view> felt;
    std::size_t f = 0;
    while (true) {
      const std::size_t t = linje.find('\t', f);
      felt.push_back(linje.substr(f, t == std::string_view::npos ? std::string_view::npos : t - f));
      if (t == std::string_view::npos) break;
      f = t + 1;
    }
    // Level 5 rows are the words; the other levels describe pages, blocks, paragraphs and lines.
    if (felt.size() < 12 || felt[0] != "5") continue;
    OcrOrd ord;
    ord.tekst = std::string(trim(felt[11]));
    if (ord.tekst.empty()) continue;
    const auto blokk = tall_eller_null<std::uint32_t>(felt[2]);
    const auto avsnitt = tall_eller_null<std::uint32_t>(felt[3]);
    const auto nr = tall_eller_null<std::uint32_t>(felt[4]);
    ord.venstre = tall_eller_null<double>(felt[6]);
    ord.topp = tall_eller_null<double>(felt[7]);
    ord.bredde = tall_eller_null<double>(felt[8]);
    ord.hoyde = tall_eller_null<double>(felt[9]);
    const float c = tall_eller_null<float>(felt[10]);
    // The table gives confidence from 0 to 100: 87.5 becomes 0.875, and a negative value becomes
    // 0.
    ord.tillit = std::min(std::max(c, 0.0f) / 100.0f, 1.0f);
    // Only the last group is compared, so this relies on the words of one line standing together
    // in the table.
    if (grupper.empty() || grupper.back().blokk != blokk || grupper.back().avsnitt != avsnitt || grupper.back().linje != nr)
      grupper.push_back({blokk, avsnitt, nr, {}});
    grupper.back().ord.push_back(std::move(ord));
  }
  return grupper;
}

std::vector<OcrOrd> tesseract_epost_reparer(std::vector<OcrOrd> ord) {
  std::vector<OcrOrd> ut;
  for (OcrOrd& o : ord) {
    // Tests see the word without trailing punctuation; a mended address keeps it after.
    const std::size_t h = hale_start(o.tekst);
    const std::string hale = o.tekst.substr(h);
    std::string kjerne = o.tekst.substr(0, h);

    // 1. Inside the word.
    bool fant_krollalf = false;
    {
      const auto t = tegn(kjerne);
      std::size_t byte = 0;
      for (gunichar c : t) {
        const std::size_t l = forste_lengde(std::string_view(kjerne).substr(byte));
        if (er_krollalf(c)) {
          // Set even when the parts do not form an address: a word with such a character is not
          // tried again with Q or W. Only the first one in the word is considered.
          fant_krollalf = true;
          const std::string venstre = kjerne.substr(0, byte), hoyre = kjerne.substr(byte + l);
          if (er_lokaldel(venstre) && er_domene(hoyre)) {
            kjerne = venstre + "@" + hoyre;
            o.tekst = kjerne + hale;
          }
          break;
        }
        byte += l;
      }
    }
    if (!fant_krollalf) {
      const std::size_t q = kjerne.find_first_of("QW");
      if (q != std::string::npos) {
        const std::string venstre = kjerne.substr(0, q), hoyre = kjerne.substr(q + 1);
        const auto hoyre_tegn = tegn(hoyre);
        // Q and W are ordinary letters, so the rest must be free of capitals and the domain must
        // begin with a small letter: "olaQfirma.no" is mended, "QWERTY.no" is not. The emptiness
        // test must come before the look at the first character.
        if (!venstre.empty() && !har_stor(venstre) && !hoyre.empty() && g_unichar_islower(hoyre_tegn[0]) &&
            !har_stor(hoyre) && er_lokaldel(venstre) && er_domene(hoyre)) {
          kjerne = venstre + "@" + hoyre;
          o.tekst = kjerne + hale;
        }
      }
    }

    // 2. With the previous accepted word.
    if (!ut.empty()) {
      // A reference into ut, so it must not be used after a push_back, which may move the
      // elements. Each push in this block is followed by continue.
      OcrOrd& forrige = ut.back();
      const auto t = tegn(kjerne);
      const std::size_t siste = siste_start(forrige.tekst);
      const bool forrige_slutter = !forrige.tekst.empty() && er_krollalf(tegn(forrige.tekst.substr(siste)).front());
      const std::size_t forste = forste_lengde(kjerne);
      // The word is nothing but an at sign. It is joined on now, and the domain is expected as the
      // next word.
      if (t.size() == 1 && er_krollalf(t[0]) && hale.empty() && er_lokaldel(forrige.tekst)) {
        forrige.tekst += "@";
        slaa_sammen(forrige, o);
        continue;
      }
      // The previous word ends in an at sign, from the step above or as read, as in "ola&" before
      // "firma.no". If the two do not form an address, the word is accepted as it is and the later
      // rules are skipped.
      if (forrige_slutter) {
        const std::string uten = forrige.tekst.substr(0, siste);
        if (er_lokaldel(uten) && er_domene(kjerne)) {
          forrige.tekst = uten + "@" + kjerne + hale;
          slaa_sammen(forrige, o);
          continue;
        }
        ut.push_back(std::move(o));
        continue;
      }
      // The sign opens this word instead, as in "ola" followed by "&firma.no".
      if (!t.empty() && er_krollalf(t[0])) {
        const std::string rest = kjerne.substr(forste);
        if (er_lokaldel(forrige.tekst) && er_domene(rest)) {
          forrige.tekst += "@" + rest + hale;
          slaa_sammen(forrige, o);
          continue;
        }
        ut.push_back(std::move(o));
        continue;
      }
      const std::string& p = forrige.tekst;
      // No sign was read at all, so more evidence is asked for: the previous word must contain a
      // dot or underscore and not end in a dot, and this word must be a domain.
      if (er_lokaldel(p) && p.find_first_of("_.") != std::string::npos && p.back() != '.' && er_domene(kjerne)) {
        const std::size_t punkt = p.rfind('.');
        const std::string bit = punkt == std::string::npos ? p : p.substr(punkt + 1);
        // A last piece of at most three letters looks like the ending of a domain, so "side.no"
        // before "firma.no" stays apart, while "post_kasse" before "firma.no" is joined.
        bool kort_bokstaver = !bit.empty() && bit.size() <= 3;
        if (kort_bokstaver)
          for (gunichar c : tegn(bit)) kort_bokstaver = kort_bokstaver && g_unichar_isalpha(c);
        if (!kort_bokstaver) {
          forrige.tekst += "@" + kjerne + hale;
          slaa_sammen(forrige, o);
          continue;
        }
      }
    }
    ut.push_back(std::move(o));
  }
  return ut;
}

// Splits where the space between neighbours is more than one and a half times the taller word's
// height, as between columns. At height 20 a gap of 30 stays together and 31 splits. Overlapping
// words have a negative gap and stay together.
std::vector<std::vector<OcrOrd>> tesseract_del_linje(const std::vector<OcrOrd>& ord) {
  std::vector<std::vector<OcrOrd>> ut;
  for (const OcrOrd& o : ord) {
    if (ut.empty()) {
      ut.push_back({o});
      continue;
    }
    const OcrOrd& forrige = ut.back().back();
    const double gap = o.venstre - (forrige.venstre + forrige.bredde);
    // The 1.0 keeps the limit above zero when both heights are 0.
    const double grense = 1.5 * std::max({forrige.hoyde, o.hoyde, 1.0});
    if (gap <= grense)
      ut.back().push_back(o);
    else
      ut.push_back({o});
  }
  return ut;
}

// Joins the words with single spaces and gives each its span in UTF-16 units: "på" and "to" get 0
// to 2 and 3 to 5. Without words or a positive page size there is no line.
std::optional<syn::Tekstlinje> tesseract_linje(const std::vector<OcrOrd>& ord, double W, double H) {
  if (!(W > 0) || !(H > 0) || ord.empty()) return std::nullopt;
  syn::Tekstlinje l;
  l.tillit = 0;
  double v = INFINITY, t = INFINITY, h = -INFINITY, b = -INFINITY;
  float sum = 0;
  for (const OcrOrd& o : ord) {
    if (!l.tekst.empty()) l.tekst += ' ';
    // Measured after the space is added, so the span begins at the word itself.
    const std::uint64_t start = syn::utf16_lengde(l.tekst);
    l.tekst += o.tekst;
    l.ord.push_back({syn::boks_fra_piksler(o.venstre, o.topp, o.bredde, o.hoyde, W, H), start,
                     start + syn::utf16_lengde(o.tekst)});
    v = std::min(v, o.venstre);
    t = std::min(t, o.topp);
    h = std::max(h, o.venstre + o.bredde);
    b = std::max(b, o.topp + o.hoyde);
    sum += o.tillit;
  }
  l.boks = syn::boks_fra_piksler(v, t, h - v, b - t, W, H);
  l.tillit = sum / static_cast<float>(ord.size());
  l.vinkel = 0;
  return l;
}

// Addresses are mended before the line is split: a joined word's box covers the gap between its
// parts, which could otherwise have cut the address in two.
std::vector<syn::Tekstlinje> tesseract_linjer(const std::vector<Linjegruppe>& grupper, double W, double H) {
  std::vector<syn::Tekstlinje> ut;
  for (const Linjegruppe& g : grupper)
    for (const auto& del : tesseract_del_linje(tesseract_epost_reparer(g.ord)))
      if (auto l = tesseract_linje(del, W, H)) ut.push_back(std::move(*l));
  return ut;
}

namespace {

// The next page reading's program, started as one begins with the same arguments: it
// loads its trained model (a tenth of a second, a third of a letter's band) while this
// one reads and the page makes the next picture. One at most, for page readings only.
struct Forut {
  std::vector<std::string> argumenter;
  plattform::Startetprogram program;
};
// Guards forut. It is not held while a program is being started, so other readings need not wait
// for that.
std::mutex forut_laas;
std::optional<Forut> forut;

void forkast_forut() {
  std::lock_guard l(forut_laas);
  if (forut) plattform::forkast_startet(forut->program);
  forut.reset();
}

// Empties the slot in either case. A program waiting with other arguments is discarded, since its
// options were fixed when it started and it would read this picture with the wrong ones.
std::optional<plattform::Startetprogram> ta_forut(const std::vector<std::string>& argumenter) {
  std::lock_guard l(forut_laas);
  if (!forut) return std::nullopt;
  Forut f = std::move(*forut);
  forut.reset();
  if (f.argumenter == argumenter) return f.program;
  plattform::forkast_startet(f.program);
  return std::nullopt;
}

void start_forut(const Programsted& sted, const std::vector<std::string>& argumenter,
                 const std::vector<std::pair<std::string, std::string>>& miljo) {
  {
    // Readings side by side: one waiting with these arguments is enough.
    std::lock_guard l(forut_laas);
    if (forut && forut->argumenter == argumenter) return;
  }
  auto p = plattform::start_program(sted.program, argumenter, miljo);
  // A failed start is passed over quietly; the next page reading then starts its own program.
  if (!p) return;
  std::lock_guard l(forut_laas);
  // It must not outlive us: with our end of its input closed it ends by itself, this only sooner.
  static std::once_flag registrert;
  std::call_once(registrert, [] { plattform::ved_avslutning(forkast_forut); });
  // The lock was released during the start, so another reading may have filled the slot meanwhile.
  // That program is discarded before being replaced, or nothing would refer to it any more.
  if (forut) plattform::forkast_startet(forut->program);
  forut = Forut{argumenter, *p};
}

}  // namespace

// The result is nullopt when the program is missing, the run fails or the answer is no table; an
// empty list means that nothing was read. bredde and hoyde must be in the same pixels as png,
// because the word boxes are divided by them.
std::optional<std::vector<syn::Tekstlinje>> tesseract_les(std::string_view png, double bredde, double hoyde,
                                                         std::optional<std::uint32_t> dpi, bool terskel,
                                                         std::uint8_t psm) {
  const auto& sted = tesseract_sted();
  if (!sted) return std::nullopt;
  // The search result is remembered, so the program may have disappeared since it was found.
  if (!er_vanlig_fil(sted->program)) return std::nullopt;
  // The picture goes in on its standard input: no file of it is written.
  const auto argumenter = tesseract_argumenter("stdin", dpi, terskel, psm);
  // One thread per run: with its own OpenMP the program is three times slower on two cores.
  const std::vector<std::pair<std::string, std::string>> miljo{{"TESSDATA_PREFIX", sted->tessdata.string()},
                                                               {"OMP_THREAD_LIMIT", "1"}};
  const std::string bilde = fjern_phys(png);
  // Pages are read side by side, but never more runs than the cores this process may use:
  // more would only share them and make each run slower.
  static std::counting_semaphore<> plasser(std::max(1u, plattform::tilgjengelige_kjerner().value_or(1)));
  plasser.acquire();
  // Gives the place back on every way out of the function. It is declared after acquire, so only a
  // place that was taken is returned.
  struct Slipp {
    ~Slipp() { plasser.release(); }
  } slipp;
  const bool side = psm == 3;
  // Taking must come before starting: the other way round, start_forut would find the waiting
  // program and do nothing, and taking that one would leave the slot empty for the next page.
  auto startet = side ? ta_forut(argumenter) : std::nullopt;
  if (side) start_forut(*sted, argumenter, miljo);
  const auto kjor = [&](const plattform::Startetprogram& p) {
    return plattform::kjor_startet(p, bilde, std::chrono::seconds(60));
  };
  std::optional<plattform::Programsvar> svar;
  if (startet) svar = kjor(*startet);
  // One started ahead that failed (ended while it waited) is not this picture's answer: a fresh run is.
  if (!svar || svar->kode != 0) {
    // This is also the ordinary way for readings other than psm 3, which have no program waiting.
    auto p = plattform::start_program(sted->program, argumenter, miljo);
    svar = p ? kjor(*p) : std::nullopt;
  }
  if (!svar || svar->kode != 0) return std::nullopt;
  auto grupper = tesseract_tsv_les(utf8_erstatt(svar->utdata));
  if (!grupper) return std::nullopt;
  return tesseract_linjer(*grupper, bredde, hoyde);
}

}  // namespace vuzuv::tesseract

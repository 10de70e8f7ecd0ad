/*
 * Reads a tokenizer's JSON into an Ordbok and turns text into token ids with it. The Ordbok must
 * first come from ordbok_les, since ordbok_del_opp relies on its byte table and its three special
 * ids. Text goes through ordbok_stykker, which classifies each character and cuts where the class
 * changes; each piece's bytes are then rewritten through the byte table and matched greedily
 * against the tokens. No state is kept between calls.
 */
#include "setningsmodell/ordbok.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <limits>

#include <nlohmann/json.hpp>

namespace vuzuv::setningsmodell {

namespace {

enum class Art { mellomrom, bokstav, siffer, annet };

// Digits by General Category N (Nd, Nl, No): a Han numeral such as 一 is a
// letter, as the independent implementations of this scheme read it.
Art art(UChar32 c) {
  if (c < 0) return Art::annet;  // an ill-formed byte
  if (u_hasBinaryProperty(c, UCHAR_WHITE_SPACE)) return Art::mellomrom;
  // Must come before the alphabetic test: a numeral such as Ⅷ (Nl) is both a number and
  // Alphabetic, and counts as a digit here.
  if ((U_GET_GC_MASK(c) & U_GC_N_MASK) != 0) return Art::siffer;
  if (u_hasBinaryProperty(c, UCHAR_ALPHABETIC)) return Art::bokstav;
  return Art::annet;
}

// Writes one or two bytes, enough for code points up to 0x7FF; the table below needs at most 256 +
// 67 = 323. 256 becomes C4 80.
std::string som_utf8(char32_t c) {
  std::string ut;
  if (c < 0x80) {
    ut += static_cast<char>(c);
  } else {
    ut += static_cast<char>(0xC0 | (c >> 6));
    ut += static_cast<char>(0x80 | (c & 0x3F));
  }
  return ut;
}

// GPT-2's byte-to-character table: the printable Latin-1 bytes stand for
// themselves, the other 68 for U+0100 on in byte order.
std::array<std::string, 256> lag_bytetabell() {
  std::array<std::string, 256> t;
  char32_t neste = 256;
  for (int b = 0; b < 256; ++b) {
    // The blank, byte 32, is the 33rd byte that cannot stand for itself, so it becomes 256 + 32 =
    // U+0120.
    const bool selv = (b >= 33 && b <= 126) || (b >= 161 && b <= 172) || (b >= 174);
    t[b] = som_utf8(selv ? static_cast<char32_t>(b) : neste++);
  }
  return t;
}

// Index i must be in range. lengde is set only on true and counts the apostrophe: 's gives 2, 'll
// gives 3. What follows is not looked at, so "'start" is cut into "'s" and "tart".
bool er_sammentrekning(const std::vector<UChar32>& t, std::size_t i, std::size_t& lengde) {
  if (t[i] != U'\'' || i + 1 >= t.size()) return false;
  const UChar32 a = t[i + 1];
  if (a == 'd' || a == 'm' || a == 's' || a == 't') {
    lengde = 2;
    return true;
  }
  if (i + 2 >= t.size()) return false;
  const UChar32 b = t[i + 2];
  if ((a == 'l' && b == 'l') || (a == 'r' && b == 'e') || (a == 'v' && b == 'e')) {
    lengde = 3;
    return true;
  }
  return false;
}

}  // namespace

Resultat<Ordbok> ordbok_les(std::string_view json) {
  nlohmann::json dok;
  try {
    dok = nlohmann::json::parse(json);
  } catch (const std::exception& e) {
    return Feil{std::string("ordboken: ") + e.what()};
  }
  const nlohmann::json* liste = nullptr;
  if (dok.is_object()) {
    auto modell = dok.find("model");
    if (modell != dok.end() && modell->is_object()) {
      auto v = modell->find("vocab");
      if (v != modell->end() && v->is_object()) liste = &*v;
    }
  }
  if (liste == nullptr) return Feil{"ordboken har ingen ordliste"};
  Ordbok ob;
  ob.tokens.reserve(liste->size());
  for (const auto& [tekst, verdi] : liste->items()) {
    if (!verdi.is_number_integer()) continue;
    // An unsigned value above the signed maximum would change its value in the conversion below,
    // so the entry is left out.
    if (verdi.is_number_unsigned() &&
        verdi.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      continue;
    ob.tokens.insert_or_assign(tekst, verdi.get<std::int64_t>());
  }
  for (auto [navn, id] : {std::pair{"[UNK]", &ob.ukjent}, {"[CLS]", &ob.start}, {"[SEP]", &ob.slutt}}) {
    auto it = ob.tokens.find(std::string_view(navn));
    // Without these three ids ordbok_del_opp could not frame a text or mark an unknown piece, so a
    // missing one fails the whole read.
    if (it == ob.tokens.end()) return Feil{std::string("ordboken mangler ") + navn};
    *id = it->second;
  }
  ob.bytetabell = lag_bytetabell();
  return ob;
}

std::vector<std::string> ordbok_stykker(std::string_view inn) {
  std::string tekst;
  if (inn.empty() || inn.front() != ' ') tekst = " ";
  tekst += inn;
  // Each character with where its bytes begin; the last entry is the end.
  std::vector<UChar32> tegn;
  std::vector<Art> arter;
  std::vector<std::size_t> fra;
  for (std::int32_t i = 0, n = static_cast<std::int32_t>(tekst.size()); i < n;) {
    fra.push_back(static_cast<std::size_t>(i));
    UChar32 c;
    // Moves i past the character and sets c negative for ill-formed bytes, which art() classes as
    // annet.
    U8_NEXT(tekst.data(), i, n, c);
    tegn.push_back(c);
    arter.push_back(art(c));
  }
  const std::size_t n = tegn.size();
  fra.push_back(tekst.size());
  std::vector<std::string> stykker;
  auto legg_til = [&](std::size_t a, std::size_t b) { stykker.emplace_back(tekst.substr(fra[a], fra[b] - fra[a])); };
  for (std::size_t i = 0; i < n;) {
    std::size_t lengde = 0;
    if (er_sammentrekning(tegn, i, lengde)) {
      legg_til(i, i + lengde);
      i += lengde;
      continue;
    }
    const std::size_t start = i;
    // A blank joins the piece after it, and the class is then taken from the character following
    // the blank.
    if (tegn[i] == ' ' && i + 1 < n && arter[i + 1] != Art::mellomrom) ++i;
    const Art a = arter[i];
    if (a == Art::mellomrom) {
      // In " a  b" the run of two blanks gives the piece " " and leaves the second blank for " b".
      // A run of one, such as a tab before a word, is taken whole, or the loop would not advance.
      std::size_t j = i;
      while (j < n && arter[j] == Art::mellomrom) ++j;
      // Before a word the run's last character is left to start the next piece.
      const std::size_t slutt = (j == n || j - i == 1) ? j : j - 1;
      legg_til(i, slutt);
      i = slutt;
      continue;
    }
    ++i;
    while (i < n && arter[i] == a) ++i;
    legg_til(start, i);
  }
  return stykker;
}

std::vector<std::int64_t> ordbok_del_opp(const Ordbok& ob, std::string_view tekst) {
  std::vector<std::int64_t> ider{ob.start};
  std::string tegn;
  std::vector<std::size_t> fra;
  for (const auto& stykke : ordbok_stykker(tekst)) {
    // One place is kept for the closing id.
    if (ider.size() >= MAKS_IDER - 1) break;
    // The size is in bytes, so a piece of 60 two-byte letters is already too long.
    if (stykke.size() > MAKS_STYKKETEGN) {
      ider.push_back(ob.ukjent);
      continue;
    }
    tegn.clear();
    fra.clear();
    for (unsigned char b : stykke) {
      // Visible characters take one or two bytes, so these offsets keep each lookup on whole
      // characters, one per original byte.
      fra.push_back(tegn.size());
      tegn += ob.bytetabell[b];
    }
    fra.push_back(tegn.size());
    const std::size_t merke = ider.size(), m = stykke.size();
    for (std::size_t pos = 0; pos < m;) {
      std::size_t slutt = m;
      for (; slutt > pos; --slutt) {
        auto it = ob.tokens.find(std::string_view(tegn).substr(fra[pos], fra[slutt] - fra[pos]));
        if (it != ob.tokens.end()) {
          ider.push_back(it->second);
          break;
        }
      }
      // Not even a single byte matched: the ids already pushed for this piece are dropped and one
      // unknown id stands for all of it.
      if (slutt == pos) {
        ider.resize(merke);
        ider.push_back(ob.ukjent);
        break;
      }
      pos = slutt;
    }
  }
  // One piece can add up to 100 ids, so 254 may grow to 354; cutting to 255 leaves room for the
  // last id.
  if (ider.size() > MAKS_IDER - 1) ider.resize(MAKS_IDER - 1);
  ider.push_back(ob.slutt);
  return ider;
}

}  // namespace vuzuv::setningsmodell

// The tokenizer against an independent implementation of the same scheme:
// npm's `tokenizers` reads the same tokenizer.json in its full layout. Only
// the empty text differs (the package puts no blank in front of it).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "felles.hpp"

using namespace vuzuv;
using namespace vuzuv::setningsmodell;
using namespace vuzuv::setningsprove;

namespace {

// Pieces the random texts are made of. No "[": the package matches its special tokens in text.
const std::vector<std::string> DELER = {
    "a", "b", "e", "i", "k", "r", "s", "t", "x", "æ", "ø", "å", "Æ", "Ø", "Å", "K", "S", "hei", "og", "er",
    "det", "på", "blå", "bær", "syk", "dom", "han", "mor", "gråt", "Kari", "møtet", "abc", "ab", "st", "re", "0",
    "1", "2", "3", "9", "123", " ", " ", " ", "  ", "\t", "\r\n", "\n", "'", "'s", "'t", "'re", "'ve", "'m",
    "'ll", "'d", "'S", "'L", ".", ",", "!", "?", "-", ":", ";", "(", ")", "\"", "一", "²", "Ⅻ", "\u0085",
    "\u00A0", "\uFEFF", "\x1F", "😀", "e\u0301", "\u0301",
};

std::vector<std::string> tilfeldige(std::size_t n) {
  std::mt19937 rng(53);
  std::uniform_int_distribution<std::size_t> lengde(0, 40), del(0, DELER.size() - 1);
  std::vector<std::string> ut;
  for (std::size_t i = 0; i < n; ++i) {
    std::string t;
    for (std::size_t k = lengde(rng); k > 0; --k) t += DELER[del(rng)];
    ut.push_back(t);
  }
  return ut;
}

// Long texts, words around the 100-character limit, partial matches.
std::vector<std::string> grenser() {
  std::vector<std::string> ut;
  for (const char* foran : {"", " ", "x ", "\n", "hei "})
    for (std::size_t k = 94; k <= 106; ++k) {
      ut.push_back(foran + std::string(k, 'a'));
      ut.push_back(foran + std::string(k, 'a') + " og");
      ut.push_back(foran + std::string(k - 1, 'a') + "b");
    }
  for (std::size_t k = 30; k <= 60; k += 3) ut.push_back("å" + std::string(k, 'a') + "ø");
  for (const char* ord : {"hei ", "blåbær ", "Kari gråt. ", "x ", "abcz "})
    for (std::size_t antall : {1, 2, 100, 252, 253, 254, 255, 256, 257, 300, 400, 500}) {
      std::string t;
      for (std::size_t i = 0; i < antall; ++i) t += ord;
      ut.push_back(t);
    }
  for (const char* delvis : {"blåx", "abcz", "abq", "møtetz", "grå", "gråtx", "Øy", "æøå", "st re", "'sx", "'ll'"})
    for (const char* foran : {"", " ", "  ", "\t", "k"}) ut.push_back(foran + std::string(delvis));
  ut.resize(313);
  return ut;
}

}  // namespace

TEST(Ordbokorakel, IdsEqualThePackagesOnRandomAndBoundaryTexts) {
  auto tekster = tilfeldige(20000);
  auto grense = grenser();
  ASSERT_EQ(grense.back().empty(), false);
  tekster.insert(tekster.end(), grense.begin(), grense.end());
  const fs::path inn = modeller() / "orakel-inn.json", ut = modeller() / "orakel-ut.json";
  std::ofstream(inn) << nlohmann::json(tekster).dump();
  const std::string kommando = "node '" + std::string(TEST_DATA) + "/setning/orakel.cjs' '" +
                               (modeller() / "tokenizer.json").string() + "' '" + inn.string() + "' '" + ut.string() + "'";
  ASSERT_EQ(std::system(kommando.c_str()), 0) << kommando;
  const auto svar = nlohmann::json::parse(les(ut));
  ASSERT_EQ(svar.size(), tekster.size());

  auto ob = ordbok_les(les(modeller() / "tokenizer.json"));
  ASSERT_TRUE(ob) << ob.feil();
  std::size_t tomme = 0, avvik = 0, unk = 0, kuttet = 0;
  for (std::size_t i = 0; i < tekster.size(); ++i) {
    const auto ider = ordbok_del_opp(*ob, tekster[i]);
    if (tekster[i].empty()) {
      ++tomme;
      continue;
    }
    unk += std::count(ider.begin(), ider.end(), ob->ukjent) > 0;
    kuttet += ider.size() == MAKS_IDER;
    if (ider != svar[i].get<std::vector<std::int64_t>>() && ++avvik <= 10)
      ADD_FAILURE() << (i < 20000 ? "tilfeldig " : "grense ") << i << ": " << nlohmann::json(tekster[i]).dump();
  }
  EXPECT_EQ(avvik, 0u);
  // The texts reach what they are for: empty ones, [UNK] pieces and the cap.
  EXPECT_GT(tomme, 100u);
  EXPECT_GT(unk, 1000u);
  EXPECT_GT(kuttet, 20u);
}

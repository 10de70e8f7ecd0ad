#pragma once
// The sentence encoder's vocabulary, read from "tokenizer.json" beside the
// model, and the byte-level cutting of a text into its token ids: GPT-2's
// word pieces, each piece's bytes as visible characters, then the longest
// known stretch first.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "grunn/resultat.hpp"

namespace vuzuv::setningsmodell {

// Token texts are looked up by views into one piece, without copying.
struct Teksthash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Ordbok {
  // The UTF-8 of the visible character that stands for each byte value.
  std::array<std::string, 256> bytetabell;
  std::unordered_map<std::string, std::int64_t, Teksthash, std::equal_to<>> tokens;
  std::int64_t ukjent = 0, start = 0, slutt = 0;  // [UNK], [CLS], [SEP]
};

inline constexpr std::size_t MAKS_IDER = 256;
inline constexpr std::size_t MAKS_STYKKETEGN = 100;

// Reads the vocabulary at "/model/vocab" of the tokenizer file's text.
Resultat<Ordbok> ordbok_les(std::string_view json);

// The text's word pieces, each with its prefix blank (a blank is put in front
// of a text that does not begin with one).
std::vector<std::string> ordbok_stykker(std::string_view tekst);

// 2 to 256 ids: [CLS], the pieces' ids, [SEP]. Never fails.
std::vector<std::int64_t> ordbok_del_opp(const Ordbok& ordbok, std::string_view tekst);

}  // namespace vuzuv::setningsmodell

/*
 * Converts bytes to Base64 text and back. One writer and one reader do the work for both
 * alphabets; the public functions pick the alphabet and whether "=" fill is written and required.
 * The reader checks length, fill and characters before it decodes, so a fault yields an error and
 * never partial bytes.
 */
#include "grunn/base64.hpp"

#include <array>

namespace vuzuv::base64 {

namespace {

constexpr char standard[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char url[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string skriv_med(std::span<const std::uint8_t> b, const char* abc, bool fyll) {
  std::string ut;
  ut.reserve((b.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= b.size(); i += 3) {
    const std::uint32_t v = (b[i] << 16) | (b[i + 1] << 8) | b[i + 2];
    for (int k = 18; k >= 0; k -= 6) ut += abc[(v >> k) & 63];
  }
  const std::size_t rest = b.size() - i;
  if (rest > 0) {
    // Missing bytes count as zero bits. The single byte 0x41 becomes 0x410000, whose top two
    // groups are both 16, giving "QQ==" with fill and "QQ" without.
    const std::uint32_t v = (b[i] << 16) | (rest == 2 ? (b[i + 1] << 8) : 0);
    ut += abc[(v >> 18) & 63];
    ut += abc[(v >> 12) & 63];
    if (rest == 2) ut += abc[(v >> 6) & 63];
    if (fyll) ut.append(rest == 1 ? "==" : "=");
  }
  return ut;
}

std::string tegn(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 0x20 && u < 0x7F) return std::string("«") + c + "»";
  return "med koden " + std::to_string(u);
}

Resultat<std::vector<std::uint8_t>> les_med(std::string_view t, const char* abc, bool fyll) {
  std::array<int, 256> verdi{};
  verdi.fill(-1);
  for (int i = 0; i < 64; ++i) verdi[static_cast<unsigned char>(abc[i])] = i;

  // At most two trailing "=" are taken off; one further in is not in the alphabet and is reported
  // as a foreign character.
  std::size_t data = t.size();
  if (fyll) {
    if (t.size() % 4 != 0) return Feil{"Ugyldig Base64: lengden " + std::to_string(t.size()) + " går ikke opp i 4."};
    while (data > 0 && t.size() - data < 2 && t[data - 1] == '=') --data;
  }
  for (std::size_t i = 0; i < data; ++i)
    if (verdi[static_cast<unsigned char>(t[i])] < 0)
      return Feil{"Ugyldig Base64: tegnet " + tegn(t[i]) + " på plass " + std::to_string(i) + "."};
  // One character left over carries 6 bits, too few for a byte. With fill this cannot happen,
  // since the length is a multiple of 4 and at most two characters were removed.
  if (data % 4 == 1) return Feil{"Ugyldig Base64: teksten slutter midt i et tegn."};

  std::vector<std::uint8_t> ut;
  ut.reserve(data / 4 * 3 + 2);
  // Old bits may shift out at the top; no more than the lowest 12 are still needed.
  std::uint32_t akk = 0;
  int biter = 0;
  for (std::size_t i = 0; i < data; ++i) {
    akk = (akk << 6) | static_cast<std::uint32_t>(verdi[static_cast<unsigned char>(t[i])]);
    biter += 6;
    if (biter >= 8) {
      biter -= 8;
      ut.push_back(static_cast<std::uint8_t>((akk >> biter) & 0xFF));
    }
  }
  // Keeps one spelling per byte sequence: "QQ==" decodes to 0x41, while "QR==" leaves the bits
  // 0001 over and is refused.
  if (biter > 0 && (akk & ((1u << biter) - 1)) != 0)
    return Feil{"Ugyldig Base64: det siste tegnet " + tegn(t[data - 1]) + " har biter til overs."};
  return ut;
}

}  // namespace

std::string skriv(std::span<const std::uint8_t> b) { return skriv_med(b, standard, true); }
std::string skriv_url(std::span<const std::uint8_t> b) { return skriv_med(b, url, false); }
Resultat<std::vector<std::uint8_t>> les(std::string_view t) { return les_med(t, standard, true); }
Resultat<std::vector<std::uint8_t>> les_url(std::string_view t) { return les_med(t, url, false); }
Resultat<std::string> les_tekst(std::string_view t) {
  auto b = les(t);
  if (!b) return b.som_feil();
  return std::string(b->begin(), b->end());
}

}  // namespace vuzuv::base64

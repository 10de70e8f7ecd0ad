/*
 * Derives short one-way codes with HMAC-SHA-256 and seals texts with AES-SIV so that they can be
 * opened again. Sealed bytes are written in a base32 alphabet that tolerates confusable letters.
 * Opening reverses that writing and then tries the keys of a ring, and it succeeds only with the
 * same token and code that the text was sealed with.
 */
#include "pseudonym/kode.hpp"

#include <algorithm>

namespace vuzuv::pseudonym {

namespace {

constexpr char alfabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::string_view merke_kode = "vuzuv-pseudonym-1";
constexpr std::string_view merke_forseglet = "vuzuv-pseudonym-2";

std::vector<krypto::Visning> tilleggsdata(std::string_view& token, std::string_view& kode) {
  return {krypto::som_bytes(merke_forseglet), krypto::som_bytes(token), krypto::som_bytes(kode)};
}

// U is not in the alphabet and gives -1. The loop ends at 32, before the array's closing zero, so
// a zero byte is refused too.
int verdi(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c == 'I' || c == 'L') return 1;
  if (c == 'O') return 0;
  for (int i = 0; i < 32; ++i)
    if (alfabet[i] == c) return i;
  return -1;
}

}  // namespace

std::string pseudonymkode_utled(const Undernokler& n, std::string_view type, std::string_view entitetsnokkel,
                                std::size_t lengde) {
  // The zero bytes mark where each part ends. Without them type "ab" with key "c" and type "a"
  // with key "bc" would give the same code.
  std::string melding(merke_kode);
  melding += '\0';
  melding += type;
  melding += '\0';
  melding += entitetsnokkel;
  const auto d = krypto::hmac_sha256(n.kode, krypto::som_bytes(melding));
  return kode_base32(d, std::clamp<std::size_t>(lengde, 4, 32));
}

Resultat<std::string> pseudonymkode_krypter(const Undernokler& n, std::string_view token, std::string_view kode,
                                            std::string_view tekst) {
  auto ut = krypto::aes_siv_krypter(n.siv, tilleggsdata(token, kode), krypto::som_bytes(tekst));
  if (!ut) return Feil{"Krypteringen feilet."};
  return kode_base32_skriv(*ut);
}

Apning pseudonymkode_dekrypter(const Undernokler& n, std::string_view token, std::string_view kode,
                               krypto::Visning forseglet) {
  // The first 16 bytes are the SIV, so an empty text still seals to 16 bytes, which base32 writes
  // as 26 characters.
  if (forseglet.size() < 16) return {};
  auto klar = krypto::aes_siv_dekrypter(n.siv, tilleggsdata(token, kode), forseglet);
  if (!klar) return {};
  if (!krypto::gyldig_utf8(*klar)) return {Apnet::ikke_tekst, {}};
  return {Apnet::tekst, std::string(reinterpret_cast<const char*>(klar->data()), klar->size())};
}

std::optional<std::string> pseudonymkode_apne_med_ring(const std::vector<Delte>& ring, std::string_view token,
                                                        std::string_view kode, std::string_view chiffer) {
  auto bytes = kode_base32_les(chiffer);
  if (!bytes) return std::nullopt;
  for (const auto& n : ring) {
    auto a = pseudonymkode_dekrypter(*n, token, kode, *bytes);
    if (a.utfall == Apnet::tekst) return std::move(a.tekst);
    // The key has verified here, so no later key is tried even though the content is not text.
    if (a.utfall == Apnet::ikke_tekst) return std::nullopt;
  }
  return std::nullopt;
}

// The byte 0xFF gives "ZW": the top five bits are 31, and the last three, moved up by two, are 28.
// Old bits shifted out of akk have already been written.
std::string kode_base32_skriv(krypto::Visning b) {
  std::string ut;
  std::uint32_t akk = 0;
  int biter = 0;
  for (std::uint8_t x : b) {
    akk = (akk << 8) | x;
    biter += 8;
    while (biter >= 5) {
      biter -= 5;
      ut += alfabet[(akk >> biter) & 31];
    }
  }
  if (biter > 0) ut += alfabet[(akk << (5 - biter)) & 31];
  return ut;
}

std::optional<krypto::Bytes> kode_base32_les(std::string_view t) {
  krypto::Bytes ut;
  std::uint32_t akk = 0;
  int biter = 0;
  for (char c : t) {
    const int v = verdi(c);
    if (v < 0) return std::nullopt;  // also every byte of a non-ASCII character
    akk = (akk << 5) | static_cast<std::uint32_t>(v);
    biter += 5;
    if (biter >= 8) {
      biter -= 8;
      ut.push_back(static_cast<std::uint8_t>((akk >> biter) & 0xFF));
    }
  }
  // Left-over bits must be fewer than five and all zero. "ZW" leaves two zero bits and reads as
  // 0xFF, "ZX" leaves 01 and is refused, and a lone character leaves five bits and is refused.
  if (biter >= 5 || (akk & ((1u << biter) - 1)) != 0) return std::nullopt;
  return ut;
}

}  // namespace vuzuv::pseudonym

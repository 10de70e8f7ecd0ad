#pragma once
// Thin wrappers over OpenSSL 3 and libargon2: the only cryptography of the
// host. Secrets live in `Hemmelighet`, which wipes itself when it goes away.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grunn/resultat.hpp"

namespace vuzuv::krypto {

using Bytes = std::vector<std::uint8_t>;
using Visning = std::span<const std::uint8_t>;
using Sha256 = std::array<std::uint8_t, 32>;

// Overwrites memory with zeros in a way the compiler keeps.
void tork(void* p, std::size_t n);
inline void tork(Bytes& b) { tork(b.data(), b.size()); }
inline void tork(std::string& s) { tork(s.data(), s.size()); }

// A byte buffer for key material: move-only, wiped on destruction.
class Hemmelighet {
 public:
  Hemmelighet() = default;
  explicit Hemmelighet(std::size_t n) : b_(n) {}
  explicit Hemmelighet(Visning v) : b_(v.begin(), v.end()) {}
  Hemmelighet(Hemmelighet&& o) noexcept : b_(std::move(o.b_)) { o.b_.clear(); }
  Hemmelighet& operator=(Hemmelighet&& o) noexcept {
    if (this != &o) {
      tork(b_);
      b_ = std::move(o.b_);
      o.b_.clear();
    }
    return *this;
  }
  Hemmelighet(const Hemmelighet&) = delete;
  Hemmelighet& operator=(const Hemmelighet&) = delete;
  ~Hemmelighet() { tork(b_); }

  std::uint8_t* data() { return b_.data(); }
  const std::uint8_t* data() const { return b_.data(); }
  std::size_t size() const { return b_.size(); }
  bool empty() const { return b_.empty(); }
  Visning visning() const { return {b_.data(), b_.size()}; }
  operator Visning() const { return visning(); }
  // Shortens the buffer, wiping what is cut off.
  void kort_ned(std::size_t n);

 private:
  Bytes b_;
};

inline Visning som_bytes(std::string_view s) { return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()}; }

// Bytes from the system random source. A random source that fails is a broken
// machine: the process ends.
void tilfeldig(std::uint8_t* ut, std::size_t n);
Bytes tilfeldige(std::size_t n);

// Compares without stopping at the first difference; other lengths differ.
bool like(Visning a, Visning b);

Sha256 sha256(Visning data);
// SHA-256 over data given in parts, for a file read a block at a time.
class Sha256Strom {
 public:
  Sha256Strom();
  ~Sha256Strom();
  Sha256Strom(const Sha256Strom&) = delete;
  Sha256Strom& operator=(const Sha256Strom&) = delete;
  void legg_til(Visning data);
  Sha256 ferdig();

 private:
  void* ktx_;
};
std::array<std::uint8_t, 32> hmac_sha256(Visning nokkel, Visning melding);

// HKDF-SHA256 (RFC 5869). An empty salt stands for 32 zero bytes.
std::array<std::uint8_t, 32> hkdf_extract(Visning salt, Visning ikm);
Hemmelighet hkdf_expand(Visning prk, Visning info, std::size_t lengde);
Hemmelighet hkdf(Visning salt, Visning ikm, Visning info, std::size_t lengde);

// X25519 (RFC 7748): a 32-byte private key, clamped when used. The public
// key of a private key, or none for a key of another length.
std::optional<std::array<std::uint8_t, 32>> x25519_offentlig(Visning privat);
// The shared value, or none for keys of another length and for a public key
// of low order (the shared value would be all zeros).
std::optional<Hemmelighet> x25519_delt(Visning privat, Visning offentlig);

// AES-256-GCM with a 12-byte nonce; the output is ciphertext then the 16-byte tag.
std::optional<Bytes> aes_gcm_krypter(Visning nokkel, Visning nonce, Visning aad, Visning klar);
// Nothing when the tag does not verify (or the input is shorter than a tag).
std::optional<Hemmelighet> aes_gcm_dekrypter(Visning nokkel, Visning nonce, Visning aad, Visning chiffer);

// AES-SIV (RFC 5297) with a 32-, 48- or 64-byte key (S2V key, then CTR key; 64 for AES-256) and a list of
// associated-data strings; the output is the 16-byte synthetic IV then the ciphertext.
std::optional<Bytes> aes_siv_krypter(Visning nokkel, const std::vector<Visning>& aad, Visning klar);
std::optional<Hemmelighet> aes_siv_dekrypter(Visning nokkel, const std::vector<Visning>& aad, Visning iv_og_chiffer);
// The synthetic IV alone (S2V of RFC 5297 over the associated data and the plaintext).
std::array<std::uint8_t, 16> aes_siv_s2v(Visning nokkel, const std::vector<Visning>& aad, Visning klar);

// AES-256-GCM over a stream, piece by piece (files too large for memory).
// `start` fails on a key or nonce of the wrong length; the output of each
// piece is as long as its input.
class AesGcmStrom {
 public:
  AesGcmStrom();
  ~AesGcmStrom();
  AesGcmStrom(const AesGcmStrom&) = delete;
  AesGcmStrom& operator=(const AesGcmStrom&) = delete;
  bool start(Visning nokkel, Visning nonce, Visning aad, bool krypter);
  bool del(const std::uint8_t* inn, std::size_t n, std::uint8_t* ut);
  // Encrypting: gives the tag. Decrypting: true only when the tag verifies.
  bool slutt_krypter(std::uint8_t tag[16]);
  bool slutt_dekrypter(const std::uint8_t tag[16]);

 private:
  void* ctx_;
  bool krypter_ = true;
};

// Argon2id, version 0x13. Failure: "Argon2 feilet: " and libargon2's description.
struct Argon2 {
  std::uint32_t minne_kib = 65536;
  std::uint32_t runder = 3;
  std::uint32_t parallell = 1;
};
Resultat<Hemmelighet> argon2id(Visning passord, Visning salt, const Argon2& kost, std::size_t lengde,
                               Visning hemmelig = {}, Visning tilleggsdata = {});

// True when the bytes are well-formed UTF-8 (no overlongs, surrogates or values above U+10FFFF).
bool gyldig_utf8(Visning b);
// Number of Unicode scalar values of well-formed UTF-8.
std::size_t antall_tegn(std::string_view utf8);

}  // namespace vuzuv::krypto

/*
 * Wraps OpenSSL and libargon2 for random bytes, SHA-256, HMAC, HKDF, X25519, AES-GCM, AES-SIV and
 * Argon2id. Functions with no way to report an error stop the process when the library fails,
 * while those returning an optional, a bool or a Resultat report bad lengths and failed
 * authentication to the caller. GCM output carries its tag after the ciphertext, SIV output
 * carries its synthetic IV in front. A streamed GCM message goes through start, then del for the
 * pieces in order, then the closing call that matches its direction.
 */
#include "grunn/krypto.hpp"

#include "grunn/utf8.hpp"

#include <argon2.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/kdf.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <memory>

namespace vuzuv::krypto {

namespace {

// With these deleters unique_ptr frees the OpenSSL objects on early returns too.
struct CipherCtxFri {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFri>;
struct CipherFri {
  void operator()(EVP_CIPHER* c) const { EVP_CIPHER_free(c); }
};
struct PkeyFri {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFri>;
struct PkeyCtxFri {
  void operator()(EVP_PKEY_CTX* k) const { EVP_PKEY_CTX_free(k); }
};
struct KdfFri {
  void operator()(EVP_KDF* k) const { EVP_KDF_free(k); }
};
struct KdfCtxFri {
  void operator()(EVP_KDF_CTX* k) const { EVP_KDF_CTX_free(k); }
};

// OpenSSL wants non-const pointers in its parameter lists and a real pointer for empty input.
unsigned char* ptr(Visning v) {
  // The byte only lends an address; callers pass length 0 along with it. The const_cast below is
  // for input parameters, so the result must not be used as an output buffer.
  static unsigned char tom = 0;
  return v.empty() ? &tom : const_cast<unsigned char*>(v.data());
}

// Aborting keeps callers without an error result from going on with a zeroed digest or an unfilled
// random buffer.
[[noreturn]] void brutt(const char* hva) {
  std::fprintf(stderr, "Vuzuv: %s feilet.\n", hva);
  std::abort();
}

// Shared by the three HKDF modes, which differ in what is passed as `nokkel`: input key material
// when extracting, the extracted key when only expanding.
Hemmelighet hkdf_kjor(int modus, Visning salt, Visning nokkel, Visning info, std::size_t lengde) {
  std::unique_ptr<EVP_KDF, KdfFri> kdf(EVP_KDF_fetch(nullptr, "HKDF", nullptr));
  if (!kdf) brutt("HKDF");
  std::unique_ptr<EVP_KDF_CTX, KdfCtxFri> ctx(EVP_KDF_CTX_new(kdf.get()));
  if (!ctx) brutt("HKDF");
  char digest[] = "SHA256";
  // Room for five parameters and the end marker. The entries point at `modus`, `digest` and the
  // caller's bytes instead of copying them, so these must live until the derive call.
  OSSL_PARAM p[6];
  int n = 0;
  p[n++] = OSSL_PARAM_construct_int(OSSL_KDF_PARAM_MODE, &modus);
  p[n++] = OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0);
  p[n++] = OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, ptr(nokkel), nokkel.size());
  // An absent salt means 32 zero bytes to HKDF with SHA-256, so leaving out an empty one does not
  // change the result.
  if (!salt.empty()) p[n++] = OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, ptr(salt), salt.size());
  if (!info.empty()) p[n++] = OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, ptr(info), info.size());
  p[n] = OSSL_PARAM_construct_end();
  Hemmelighet ut(lengde);
  // HKDF can expand to at most 255 blocks of 32 bytes, so a `lengde` above 8160 ends in the abort.
  if (EVP_KDF_derive(ctx.get(), ut.data(), ut.size(), p) != 1) brutt("HKDF");
  return ut;
}

}  // namespace

// OPENSSL_cleanse is used because a plain memset of memory about to be released may be optimized
// away.
void tork(void* p, std::size_t n) {
  if (p != nullptr && n > 0) OPENSSL_cleanse(p, n);
}

// Wipes the tail before shrinking, since resize alone would leave the old bytes in the buffer:
// going from 32 to 16 clears bytes 16 to 31 first. An `n` at or above the current size changes
// nothing, so this never grows the secret.
void Hemmelighet::kort_ned(std::size_t n) {
  if (n >= b_.size()) return;
  tork(b_.data() + n, b_.size() - n);
  b_.resize(n);
}

void tilfeldig(std::uint8_t* ut, std::size_t n) {
  if (n > 0 && RAND_bytes(ut, static_cast<int>(n)) != 1) brutt("Tilfeldighetskilden");
}

Bytes tilfeldige(std::size_t n) {
  Bytes b(n);
  tilfeldig(b.data(), n);
  return b;
}

// The time spent on the contents does not depend on where they differ. Unequal lengths return at
// once, so the length itself is not hidden. Two empty inputs are equal.
bool like(Visning a, Visning b) {
  if (a.size() != b.size()) return false;
  return a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

Sha256 sha256(Visning data) {
  Sha256 ut{};
  unsigned int len = 0;
  if (EVP_Digest(ptr(data), data.size(), ut.data(), &len, EVP_sha256(), nullptr) != 1) brutt("SHA-256");
  return ut;
}

Sha256Strom::Sha256Strom() : ktx_(EVP_MD_CTX_new()) {
  if (ktx_ == nullptr || EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(ktx_), EVP_sha256(), nullptr) != 1)
    brutt("SHA-256");
}

Sha256Strom::~Sha256Strom() { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(ktx_)); }

// Pieces added in order give the same digest as sha256 over them joined together.
void Sha256Strom::legg_til(Visning data) {
  if (EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(ktx_), ptr(data), data.size()) != 1) brutt("SHA-256");
}

// Finalizing ends the context and no method here starts it again, so use one object per message
// and add nothing afterwards.
Sha256 Sha256Strom::ferdig() {
  Sha256 ut{};
  unsigned int len = 0;
  if (EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(ktx_), ut.data(), &len) != 1) brutt("SHA-256");
  return ut;
}

std::array<std::uint8_t, 32> hmac_sha256(Visning nokkel, Visning melding) {
  std::array<std::uint8_t, 32> ut{};
  unsigned int len = 0;
  if (HMAC(EVP_sha256(), ptr(nokkel), static_cast<int>(nokkel.size()), ptr(melding), melding.size(), ut.data(),
           &len) == nullptr)
    brutt("HMAC");
  return ut;
}

// Extraction yields exactly one SHA-256 output, hence the fixed 32, and takes no info.
std::array<std::uint8_t, 32> hkdf_extract(Visning salt, Visning ikm) {
  auto prk = hkdf_kjor(EVP_KDF_HKDF_MODE_EXTRACT_ONLY, salt, ikm, {}, 32);
  std::array<std::uint8_t, 32> ut{};
  std::copy(prk.data(), prk.data() + 32, ut.begin());
  return ut;
}

// Expanding the result of hkdf_extract with the same info and length gives the same bytes as one
// call to hkdf.
Hemmelighet hkdf_expand(Visning prk, Visning info, std::size_t lengde) {
  return hkdf_kjor(EVP_KDF_HKDF_MODE_EXPAND_ONLY, {}, prk, info, lengde);
}

Hemmelighet hkdf(Visning salt, Visning ikm, Visning info, std::size_t lengde) {
  return hkdf_kjor(EVP_KDF_HKDF_MODE_EXTRACT_AND_EXPAND, salt, ikm, info, lengde);
}

std::optional<std::array<std::uint8_t, 32>> x25519_offentlig(Visning privat) {
  if (privat.size() != 32) return std::nullopt;
  Pkey k(EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, privat.data(), privat.size()));
  std::array<std::uint8_t, 32> ut{};
  std::size_t n = ut.size();
  if (!k || EVP_PKEY_get_raw_public_key(k.get(), ut.data(), &n) != 1 || n != 32) return std::nullopt;
  return ut;
}

// Each side combines its own private key with the other's public key and both arrive at the same
// 32 bytes. Wrong lengths and failed derivations give nullopt.
std::optional<Hemmelighet> x25519_delt(Visning privat, Visning offentlig) {
  if (privat.size() != 32 || offentlig.size() != 32) return std::nullopt;
  Pkey egen(EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, privat.data(), privat.size()));
  Pkey andre(EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, offentlig.data(), offentlig.size()));
  if (!egen || !andre) return std::nullopt;
  std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFri> ctx(EVP_PKEY_CTX_new(egen.get(), nullptr));
  Hemmelighet ut(32);
  // Goes in as the size of the buffer and comes back as the number of bytes written, which is why
  // it is checked afterwards.
  std::size_t n = ut.size();
  if (!ctx || EVP_PKEY_derive_init(ctx.get()) != 1 || EVP_PKEY_derive_set_peer(ctx.get(), andre.get()) != 1 ||
      EVP_PKEY_derive(ctx.get(), ut.data(), &n) != 1 || n != 32)
    return std::nullopt;
  // A low-order public key gives zeros: nothing secret would be shared.
  if (like(ut, Bytes(32, 0))) return std::nullopt;
  return ut;
}

// The result is the ciphertext, as long as the plaintext, followed by a 16-byte tag: 10 bytes in
// give 26 out, with the tag at offset 10. A nonce must never be used twice with the same key, or
// GCM loses both secrecy and authenticity.
std::optional<Bytes> aes_gcm_krypter(Visning nokkel, Visning nonce, Visning aad, Visning klar) {
  if (nokkel.size() != 32 || nonce.size() != 12) return std::nullopt;
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  int len = 0;
  Bytes ut(klar.size() + 16);
  // The cipher is chosen first without key or nonce, so that the nonce length is set before the
  // nonce is loaded.
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, 12, nullptr) != 1 ||
      EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, nokkel.data(), nonce.data()) != 1)
    return std::nullopt;
  // A null output pointer marks the bytes as associated data, which must go in before any
  // plaintext.
  if (!aad.empty() && EVP_EncryptUpdate(ctx.get(), nullptr, &len, aad.data(), static_cast<int>(aad.size())) != 1)
    return std::nullopt;
  int skrevet = 0;
  if (!klar.empty()) {
    if (EVP_EncryptUpdate(ctx.get(), ut.data(), &len, klar.data(), static_cast<int>(klar.size())) != 1)
      return std::nullopt;
    skrevet = len;
  }
  // Final writes no bytes in GCM, but it completes the tag, so the tag can be read only after it.
  if (EVP_EncryptFinal_ex(ctx.get(), ut.data() + skrevet, &len) != 1) return std::nullopt;
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, 16, ut.data() + klar.size()) != 1) return std::nullopt;
  return ut;
}

// Reverses aes_gcm_krypter and needs the same key, nonce and associated data. Input shorter than
// the 16-byte tag is refused, which also keeps the subtraction below from wrapping; exactly 16
// bytes is a sealed empty text.
std::optional<Hemmelighet> aes_gcm_dekrypter(Visning nokkel, Visning nonce, Visning aad, Visning chiffer) {
  if (nokkel.size() != 32 || nonce.size() != 12 || chiffer.size() < 16) return std::nullopt;
  const std::size_t n = chiffer.size() - 16;
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  int len = 0;
  Hemmelighet ut(n);
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, 12, nullptr) != 1 ||
      EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, nokkel.data(), nonce.data()) != 1)
    return std::nullopt;
  if (!aad.empty() && EVP_DecryptUpdate(ctx.get(), nullptr, &len, aad.data(), static_cast<int>(aad.size())) != 1)
    return std::nullopt;
  int lest = 0;
  if (n > 0) {
    if (EVP_DecryptUpdate(ctx.get(), ut.data(), &len, chiffer.data(), static_cast<int>(n)) != 1) return std::nullopt;
    lest = len;
  }
  // The expected tag must be in place before Final, which does the comparison. Until Final
  // succeeds `ut` holds unverified plaintext, so it is returned only after that.
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, 16, const_cast<std::uint8_t*>(chiffer.data() + n)) != 1)
    return std::nullopt;
  if (EVP_DecryptFinal_ex(ctx.get(), ut.data() + lest, &len) != 1) return std::nullopt;
  return ut;
}

namespace {

// An AES-SIV key is two AES keys of equal length joined, so 32, 48 and 64 bytes mean AES-128,
// AES-192 and AES-256.
bool siv_lengde(std::size_t n) { return n == 32 || n == 48 || n == 64; }

std::unique_ptr<EVP_CIPHER, CipherFri> siv_chiffer(std::size_t nokkellengde) {
  // Any length other than 32 and 48 falls through to AES-256-SIV, so callers check siv_lengde
  // first.
  const char* navn = nokkellengde == 32 ? "AES-128-SIV" : nokkellengde == 48 ? "AES-192-SIV" : "AES-256-SIV";
  std::unique_ptr<EVP_CIPHER, CipherFri> c(EVP_CIPHER_fetch(nullptr, navn, nullptr));
  if (!c) brutt("AES-SIV");
  return c;
}

}  // namespace

namespace {

struct MacFri {
  void operator()(EVP_MAC* m) const { EVP_MAC_free(m); }
};
struct MacCtxFri {
  void operator()(EVP_MAC_CTX* m) const { EVP_MAC_CTX_free(m); }
};
using Blokk = std::array<std::uint8_t, 16>;

// The cipher name follows the key length: 16 bytes give "AES-128-CBC". A length that is no AES key
// size makes the setup fail and ends the process.
Blokk cmac(Visning nokkel, Visning data) {
  char chiffer[16];
  std::snprintf(chiffer, sizeof chiffer, "AES-%zu-CBC", nokkel.size() * 8);
  std::unique_ptr<EVP_MAC, MacFri> mac(EVP_MAC_fetch(nullptr, "CMAC", nullptr));
  if (!mac) brutt("CMAC");
  std::unique_ptr<EVP_MAC_CTX, MacCtxFri> ctx(EVP_MAC_CTX_new(mac.get()));
  OSSL_PARAM p[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_CIPHER, chiffer, 0), OSSL_PARAM_construct_end()};
  Blokk ut{};
  std::size_t len = 0;
  if (!ctx || EVP_MAC_init(ctx.get(), nokkel.data(), nokkel.size(), p) != 1 ||
      EVP_MAC_update(ctx.get(), ptr(data), data.size()) != 1 || EVP_MAC_final(ctx.get(), ut.data(), &len, 16) != 1)
    brutt("CMAC");
  return ut;
}

// Doubling in GF(2^128) as RFC 5297 defines it.
void dbl(Blokk& b) {
  // The top bit must be read before the shift pushes it out; if it was set, 0x87 is folded into
  // the last byte. A block of 0x80 followed by zeros thus becomes fifteen zeros and 0x87.
  const bool bar = (b[0] & 0x80) != 0;
  for (int i = 0; i < 15; ++i) b[i] = static_cast<std::uint8_t>((b[i] << 1) | (b[i + 1] >> 7));
  b[15] = static_cast<std::uint8_t>(b[15] << 1);
  if (bar) b[15] ^= 0x87;
}

}  // namespace

// Computes the synthetic IV with the first half of the key, starting from the CMAC of a zero
// block. Each associated string doubles the running block before its own CMAC is mixed in, so
// their order and number count, and an empty string is not the same as none.
Blokk aes_siv_s2v(Visning nokkel, const std::vector<Visning>& aad, Visning klar) {
  const Visning k1 = nokkel.subspan(0, nokkel.size() / 2);
  Blokk d = cmac(k1, Blokk{});
  for (const auto& a : aad) {
    dbl(d);
    const Blokk m = cmac(k1, a);
    for (int i = 0; i < 16; ++i) d[i] ^= m[i];
  }
  Bytes t;
  // From 16 bytes up, the running block is mixed into the last 16 bytes of the text. Shorter text
  // is padded and mixed into a doubled block: 3 bytes change t[0] to t[2], and the 0x80 marker
  // lands in t[3]. At most 15 bytes reach that branch, so the marker always fits.
  if (klar.size() >= 16) {
    t.assign(klar.begin(), klar.end());
    for (int i = 0; i < 16; ++i) t[t.size() - 16 + i] ^= d[i];
  } else {
    dbl(d);
    t.assign(d.begin(), d.end());
    for (std::size_t i = 0; i < klar.size(); ++i) t[i] ^= klar[i];
    t[klar.size()] ^= 0x80;
  }
  Blokk v = cmac(k1, t);
  // Both buffers are derived from the plaintext or the key and are wiped before they are released.
  tork(t);
  tork(d.data(), d.size());
  return v;
}

// OpenSSL 3.0 skips an empty plaintext (and then reports no valid tag), so the
// synthetic IV of an empty plaintext, which is all its sealed form holds, is
// computed with S2V over OpenSSL's CMAC. Every other input goes through
// OpenSSL's AES-SIV whole.
std::optional<Bytes> aes_siv_krypter(Visning nokkel, const std::vector<Visning>& aad, Visning klar) {
  if (!siv_lengde(nokkel.size())) return std::nullopt;
  if (klar.empty()) {
    const Blokk v = aes_siv_s2v(nokkel, aad, klar);
    return Bytes(v.begin(), v.end());
  }
  auto chiffer = siv_chiffer(nokkel.size());
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  // The first 16 bytes are kept for the synthetic IV and the ciphertext follows: 5 bytes in give
  // 21 out.
  Bytes ut(16 + klar.size());
  int len = 0;
  // No IV is passed in, because SIV derives it from the key, the associated data and the
  // plaintext. Equal inputs therefore give equal output.
  if (!ctx || EVP_EncryptInit_ex2(ctx.get(), chiffer.get(), nokkel.data(), nullptr, nullptr) != 1)
    return std::nullopt;
  // EVP_Cipher and not Update: Update skips an empty associated-data string,
  // which RFC 5297 counts.
  for (const auto& a : aad)
    if (EVP_Cipher(ctx.get(), nullptr, ptr(a), static_cast<unsigned>(a.size())) < 0) return std::nullopt;
  // The whole plaintext goes in with one call, since the IV depends on all of it before the first
  // byte can be encrypted. The IV is fetched last, into the space in front.
  if (EVP_Cipher(ctx.get(), ut.data() + 16, klar.data(), static_cast<unsigned>(klar.size())) < 0 ||
      EVP_EncryptFinal_ex(ctx.get(), nullptr, &len) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_GET_TAG, 16, ut.data()) != 1)
    return std::nullopt;
  return ut;
}

// The associated strings must be the same, in the same order, as when sealing. Anything shorter
// than the IV is refused before the subtraction.
std::optional<Hemmelighet> aes_siv_dekrypter(Visning nokkel, const std::vector<Visning>& aad,
                                             Visning iv_og_chiffer) {
  if (!siv_lengde(nokkel.size()) || iv_og_chiffer.size() < 16) return std::nullopt;
  const std::size_t n = iv_og_chiffer.size() - 16;
  // A sealed empty text is the IV alone, so recomputing and comparing it is the whole check.
  // Success gives an empty secret, which is distinct from nullopt.
  if (n == 0) {
    const Blokk v = aes_siv_s2v(nokkel, aad, {});
    if (!like(v, iv_og_chiffer)) return std::nullopt;
    return Hemmelighet();
  }
  auto chiffer = siv_chiffer(nokkel.size());
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  Hemmelighet ut(n);
  int len = 0;
  // The IV must be set before the ciphertext is passed in: it starts the counter used for
  // decryption and is also the value the result is checked against.
  if (!ctx || EVP_DecryptInit_ex2(ctx.get(), chiffer.get(), nokkel.data(), nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_SET_TAG, 16, const_cast<std::uint8_t*>(iv_og_chiffer.data())) != 1)
    return std::nullopt;
  for (const auto& a : aad)
    if (EVP_Cipher(ctx.get(), nullptr, ptr(a), static_cast<unsigned>(a.size())) < 0) return std::nullopt;
  // The synthetic IV is checked in constant time; Final reports a mismatch.
  if (EVP_Cipher(ctx.get(), ut.data(), iv_og_chiffer.data() + 16, static_cast<unsigned>(n)) < 0 ||
      EVP_DecryptFinal_ex(ctx.get(), nullptr, &len) != 1)
    return std::nullopt;
  return ut;
}

// Costs or lengths outside libargon2's limits, such as a salt under 8 bytes, come back as a Feil
// with the library's message instead of ending the process.
Resultat<Hemmelighet> argon2id(Visning passord, Visning salt, const Argon2& kost, std::size_t lengde,
                               Visning hemmelig, Visning tilleggsdata) {
  Hemmelighet ut(lengde);
  argon2_context c{};
  c.out = ut.data();
  c.outlen = static_cast<std::uint32_t>(lengde);
  c.pwd = ptr(passord);
  c.pwdlen = static_cast<std::uint32_t>(passord.size());
  c.salt = ptr(salt);
  c.saltlen = static_cast<std::uint32_t>(salt.size());
  // The secret and the associated data are optional; a null pointer with length 0 leaves them out.
  c.secret = hemmelig.empty() ? nullptr : ptr(hemmelig);
  c.secretlen = static_cast<std::uint32_t>(hemmelig.size());
  c.ad = tilleggsdata.empty() ? nullptr : ptr(tilleggsdata);
  c.adlen = static_cast<std::uint32_t>(tilleggsdata.size());
  c.t_cost = kost.runder;
  // Counted in KiB, so 65536 means 64 MiB.
  c.m_cost = kost.minne_kib;
  // The number of lanes is part of the result, while the number of threads affects only the speed.
  // Stored results can be reproduced only with the same lanes, rounds, memory and version.
  c.lanes = kost.parallell;
  c.threads = kost.parallell;
  c.version = ARGON2_VERSION_13;
  // The default flags leave the password and secret buffers unwiped by the library, which is
  // needed because they are the caller's const bytes.
  c.flags = ARGON2_DEFAULT_FLAGS;
  const int rc = argon2_ctx(&c, Argon2_id);
  if (rc != ARGON2_OK) return Feil{std::string("Argon2 feilet: ") + argon2_error_message(rc)};
  return ut;
}

bool gyldig_utf8(Visning b) {
  return vuzuv::gyldig_utf8(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
}

// Counts code points by skipping continuation bytes (10xxxxxx): "blå" is 4 bytes and counts as 3.
// A combining mark counts on its own, and the input is taken to be valid UTF-8.
std::size_t antall_tegn(std::string_view utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Allocation may fail here without notice; start then returns false.
AesGcmStrom::AesGcmStrom() : ctx_(EVP_CIPHER_CTX_new()) {}
AesGcmStrom::~AesGcmStrom() { EVP_CIPHER_CTX_free(static_cast<EVP_CIPHER_CTX*>(ctx_)); }

// Must succeed before del is called. The direction is remembered so that the closing call for the
// other direction fails. All associated data is given here, ahead of the text.
bool AesGcmStrom::start(Visning nokkel, Visning nonce, Visning aad, bool krypter) {
  auto* c = static_cast<EVP_CIPHER_CTX*>(ctx_);
  krypter_ = krypter;
  if (c == nullptr || nokkel.size() != 32 || nonce.size() != 12) return false;
  int len = 0;
  if (EVP_CipherInit_ex(c, EVP_aes_256_gcm(), nullptr, nullptr, nullptr, krypter ? 1 : 0) != 1 ||
      EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_SET_IVLEN, 12, nullptr) != 1 ||
      EVP_CipherInit_ex(c, nullptr, nullptr, nokkel.data(), nonce.data(), krypter ? 1 : 0) != 1)
    return false;
  return aad.empty() || EVP_CipherUpdate(c, nullptr, &len, aad.data(), static_cast<int>(aad.size())) == 1;
}

// GCM gives one byte out per byte in, so `ut` needs room for `n` bytes and nothing is held back
// between calls. OpenSSL takes an int length, so a larger piece is refused and must be split by
// the caller.
bool AesGcmStrom::del(const std::uint8_t* inn, std::size_t n, std::uint8_t* ut) {
  if (n == 0) return true;
  int len = 0;
  return n <= INT32_MAX &&
         EVP_CipherUpdate(static_cast<EVP_CIPHER_CTX*>(ctx_), ut, &len, inn, static_cast<int>(n)) == 1 &&
         static_cast<std::size_t>(len) == n;
}

// Fails if the stream was started for decryption. `rest` only gives Final somewhere to write; GCM
// leaves it unused, and the tag exists only after that call.
bool AesGcmStrom::slutt_krypter(std::uint8_t tag[16]) {
  auto* c = static_cast<EVP_CIPHER_CTX*>(ctx_);
  std::uint8_t rest[16];
  int len = 0;
  return krypter_ && EVP_CipherFinal_ex(c, rest, &len) == 1 && len == 0 &&
         EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_GET_TAG, 16, tag) == 1;
}

// Text already handed out by del is unverified until this returns true, so the caller must hold it
// back or discard it on false. The tag is copied because the OpenSSL call takes a non-const
// pointer.
bool AesGcmStrom::slutt_dekrypter(const std::uint8_t tag[16]) {
  auto* c = static_cast<EVP_CIPHER_CTX*>(ctx_);
  std::uint8_t t[16], rest[16];
  std::memcpy(t, tag, 16);
  int len = 0;
  return !krypter_ && EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_SET_TAG, 16, t) == 1 &&
         EVP_CipherFinal_ex(c, rest, &len) == 1 && len == 0;
}

}  // namespace vuzuv::krypto

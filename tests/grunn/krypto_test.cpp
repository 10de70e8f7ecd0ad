// The crypto wrappers against the published vectors.
#include "grunn/krypto.hpp"

#include <gtest/gtest.h>

#include "../felles/nokler.hpp"

using namespace vuzuv;
using namespace vuzuv::krypto;
using testhjelp::hex;
using testhjelp::til_hex;

// Extract and expand are checked separately before the combined call, so a failure shows which
// step went wrong.
TEST(Krypto, HkdfRfc5869) {
  struct Tilfelle {
    const char *ikm, *salt, *info;
    std::size_t l;
    const char *prk, *okm;
  };
  const Tilfelle tilfeller[] = {
      {"0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b", "000102030405060708090a0b0c", "f0f1f2f3f4f5f6f7f8f9", 42,
       "077709362c2e32df0ddc3f0dc47bba6390b6c73bb50f9c3122ec844ad7c2b3e5",
       "3cb25f25faacd57a90434f64d0362f2a2d2d0a90cf1a5a4c5db02d56ecc4c5bf34007208d5b887185865"},
      {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f202122232425262728292a2b2c2d2e2f303132333435"
       "363738393a3b3c3d3e3f404142434445464748494a4b4c4d4e4f",
       "606162636465666768696a6b6c6d6e6f707172737475767778797a7b7c7d7e7f808182838485868788898a8b8c8d8e8f909192939495"
       "969798999a9b9c9d9e9fa0a1a2a3a4a5a6a7a8a9aaabacadaeaf",
       "b0b1b2b3b4b5b6b7b8b9babbbcbdbebfc0c1c2c3c4c5c6c7c8c9cacbcccdcecfd0d1d2d3d4d5d6d7d8d9dadbdcdddedfe0e1e2e3e4e5"
       "e6e7e8e9eaebecedeeeff0f1f2f3f4f5f6f7f8f9fafbfcfdfeff",
       82, "06a6b88c5853361a06104c9ceb35b45cef760014904671014a193f40c15fc244",
       "b11e398dc80327a1c8e7f78c596a49344f012eda2d4efad8a050cc4c19afa97c59045a99cac7827271cb41c65e590e09da3275600c2f09b8"
       "367793a9aca3db71cc30c58179ec3e87c14c01d5c1f3434f1d87"},
      {"0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b", "", "", 42,
       "19ef24a32c717b167f33a91d6f648bdf96596776afdb6377ac434c1c293ccb04",
       "8da4e775a563c18f715f802a063c5a31b8a11f5c5ee1879ec3454e5f3c738d2d9d201395faa4b61a96c8"},
  };
  // Expansion yields 32-byte blocks and cuts the last one: 42 bytes take two blocks with 10 bytes
  // kept from the second, and 82 take three with 18 kept from the third.
  for (const auto& t : tilfeller) {
    // The salt comes first and the input key second; swapping them gives another result.
    const auto prk = hkdf_extract(hex(t.salt), hex(t.ikm));
    EXPECT_EQ(til_hex(prk), t.prk);
    EXPECT_EQ(til_hex(hkdf_expand(prk, hex(t.info), t.l)), t.okm);
    EXPECT_EQ(til_hex(hkdf(hex(t.salt), hex(t.ikm), hex(t.info), t.l)), t.okm);
  }
  // No salt is the same as 32 zero bytes.
  EXPECT_EQ(hkdf_extract({}, hex("01")), hkdf_extract(Bytes(32, 0), hex("01")));
}

TEST(Krypto, HmacRfc4231) {
  const std::string lang(
      "This is a test using a larger than block-size key and a larger than block-size data. The key needs to be "
      "hashed before being used by the HMAC algorithm.");
  struct Tilfelle {
    Bytes nokkel, data;
    const char* mac;
  };
  // SHA-256 works in 64-byte blocks. The 131-byte keys are longer and get hashed first, while the
  // shorter keys are padded with zeros, so both paths are covered.
  const Tilfelle tilfeller[] = {
      {Bytes(20, 0x0b), hex("4869205468657265"), "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
      {hex("4a656665"), Bytes(som_bytes("what do ya want for nothing?").begin(), som_bytes("what do ya want for nothing?").end()),
       "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
      {Bytes(20, 0xaa), Bytes(50, 0xdd), "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
      {Bytes(131, 0xaa), Bytes(som_bytes("Test Using Larger Than Block-Size Key - Hash Key First").begin(),
                               som_bytes("Test Using Larger Than Block-Size Key - Hash Key First").end()),
       "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
      {Bytes(131, 0xaa), Bytes(som_bytes(lang).begin(), som_bytes(lang).end()),
       "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
  };
  for (const auto& t : tilfeller) EXPECT_EQ(til_hex(hmac_sha256(t.nokkel, t.data)), t.mac);
}

TEST(Krypto, AesSivRfc5297) {
  // A.1: deterministic, one associated-data string.
  const Bytes k1 = hex("fffefdfcfbfaf9f8f7f6f5f4f3f2f1f0f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff");
  const Bytes ad1 = hex("101112131415161718191a1b1c1d1e1f2021222324252627");
  const Bytes p1 = hex("112233445566778899aabbccddee");
  auto c1 = aes_siv_krypter(k1, {ad1}, p1);
  ASSERT_TRUE(c1);
  // The output is a 16-byte tag followed by as many bytes as the plaintext has: 16 + 14 = 30
  // bytes, or 60 hex digits.
  EXPECT_EQ(til_hex(*c1), "85632d07c6e8f37f950acd320a2ecc9340c02b9690c4dc04daef7f6afe5c");
  auto d1 = aes_siv_dekrypter(k1, {ad1}, *c1);
  ASSERT_TRUE(d1);
  EXPECT_EQ(til_hex(*d1), til_hex(p1));
  // S2V alone gives the first 16 bytes of the output above, which tells a fault in the tag apart
  // from one in the encryption.
  EXPECT_EQ(til_hex(aes_siv_s2v(k1, {ad1}, p1)), "85632d07c6e8f37f950acd320a2ecc93");

  // A.2: nonce-based, three associated-data strings (the nonce is the last).
  const Bytes k2 = hex("7f7e7d7c7b7a79787776757473727170404142434445464748494a4b4c4d4e4f");
  const std::vector<Bytes> ad2 = {
      hex("00112233445566778899aabbccddeeffdeaddadadeaddadaffeeddccbbaa99887766554433221100"),
      hex("102030405060708090a0"), hex("09f911029d74e35bd84156c5635688c0")};
  const Bytes p2 = hex("7468697320697320736f6d6520706c61696e7465787420746f20656e6372797074207573696e67205349562d414553");
  const std::vector<Visning> ad2v(ad2.begin(), ad2.end());
  auto c2 = aes_siv_krypter(k2, ad2v, p2);
  ASSERT_TRUE(c2);
  EXPECT_EQ(til_hex(*c2),
            "7bdb6e3b432667eb06f4d14bff2fbd0fcb900f2fddbe404326601965c889bf17dba77ceb094fa663b7a3f748ba8af829ea64ad544a272e9c485b62a3fd5c0d");
  EXPECT_EQ(til_hex(aes_siv_s2v(k2, ad2v, p2)), "7bdb6e3b432667eb06f4d14bff2fbd0f");

  // Any change fails: a flipped bit, another or a missing associated-data string.
  Bytes endret = *c2;
  // The last byte lies in the ciphertext, not in the tag at the front. The tag is recomputed from
  // the decrypted text, so the change is still noticed.
  endret.back() ^= 1;
  EXPECT_FALSE(aes_siv_dekrypter(k2, ad2v, endret));
  // Leaves out the last string, the nonce.
  EXPECT_FALSE(aes_siv_dekrypter(k2, {ad2v[0], ad2v[1]}, *c2));
  // The same three strings in another order: the order is part of what is authenticated.
  EXPECT_FALSE(aes_siv_dekrypter(k2, {ad2v[0], ad2v[2], ad2v[1]}, *c2));

  // An empty plaintext and an empty associated-data string each count.
  const Bytes k3(64, 7);
  // A 64-byte key is split into two AES-256 halves; the 32-byte keys above give two AES-128
  // halves.
  auto tom = aes_siv_krypter(k3, {som_bytes("a")}, {});
  ASSERT_TRUE(tom);
  // With no plaintext only the tag remains, and it still depends on the associated data, as the
  // next two checks show.
  EXPECT_EQ(tom->size(), 16u);
  EXPECT_TRUE(aes_siv_dekrypter(k3, {som_bytes("a")}, *tom));
  EXPECT_FALSE(aes_siv_dekrypter(k3, {som_bytes("b")}, *tom));
  // An empty string in the list is not the same as no string, so callers must not drop empty
  // entries.
  EXPECT_NE(*aes_siv_krypter(k3, {som_bytes("a"), som_bytes("")}, som_bytes("x")),
            *aes_siv_krypter(k3, {som_bytes("a")}, som_bytes("x")));
}

TEST(Krypto, Argon2idRfc9106) {
  // The settings are memory in KiB, passes and lanes. Argon2 needs at least 8 KiB for each lane,
  // so 32 is the least that four lanes allow.
  auto ut = argon2id(Bytes(32, 0x01), Bytes(16, 0x02), Argon2{32, 3, 4}, 32, Bytes(8, 0x03), Bytes(12, 0x04));
  ASSERT_TRUE(ut) << ut.feil();
  EXPECT_EQ(til_hex(*ut), "0d640df58d78766c08c037a34a8b53c9d01ef0452d75b65eb52520e96b01e659");
  // libargon2's own refusal is the description.
  auto kort = argon2id(som_bytes("passord"), Bytes(4, 0), Argon2{64, 1, 1}, 32);
  ASSERT_FALSE(kort);
  // The salt is four bytes, under the library's minimum of eight.
  EXPECT_EQ(kort.feil(), "Argon2 feilet: Salt is too short");
}

TEST(Krypto, AesGcmRoundTripAndTamper) {
  const Bytes k(32, 9), n(12, 1), aad = hex("0102");
  auto c = aes_gcm_krypter(k, n, aad, som_bytes("hemmelig"));
  ASSERT_TRUE(c);
  // The ciphertext is as long as the plaintext, 8 bytes, and a 16-byte tag is added.
  EXPECT_EQ(c->size(), 8u + 16u);
  EXPECT_TRUE(aes_gcm_dekrypter(k, n, aad, *c));
  // Covers all 24 positions, so both the ciphertext and the tag are tampered with. A fresh copy in
  // each round keeps the change to one byte.
  for (std::size_t i = 0; i < c->size(); ++i) {
    Bytes e = *c;
    e[i] ^= 0x80;
    EXPECT_FALSE(aes_gcm_dekrypter(k, n, aad, e)) << i;
  }
  // The associated data is not part of the output, yet decryption must be given the same bytes.
  EXPECT_FALSE(aes_gcm_dekrypter(k, n, hex("0103"), *c));
  // NIST SP 800-38D test case 13: zero key and nonce, empty plaintext.
  auto tom = aes_gcm_krypter(Bytes(32, 0), Bytes(12, 0), {}, {});
  // With nothing to encrypt, the result is the tag alone.
  EXPECT_EQ(til_hex(*tom), "530f8afbc74536b9a963b4f1c4cb738b");
}

TEST(Krypto, Utf8AndCharacters) {
  EXPECT_TRUE(gyldig_utf8(som_bytes("blåbær ✓ 😀")));
  // In order: an overlong NUL, the surrogate U+D800, a value past U+10FFFF, a sequence cut short,
  // a lone continuation byte, and a byte that UTF-8 never uses.
  for (const char* feil : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82", "\x80", "\xFF"})
    EXPECT_FALSE(gyldig_utf8(som_bytes(feil))) << til_hex(som_bytes(feil));
  // Counts characters and not bytes; these three letters take two bytes each.
  EXPECT_EQ(antall_tegn("æøå"), 3u);
}

TEST(Krypto, X25519Rfc7748) {
  // Section 6.1: both sides reach the same shared value.
  const auto alice = hex("77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a");
  const auto bob = hex("5dab087e624a8a4b79e17f8b83800ee66f3bb1292618b6fd1c2f8b27ff88e0eb");
  const auto alice_pub = x25519_offentlig(alice);
  const auto bob_pub = x25519_offentlig(bob);
  ASSERT_TRUE(alice_pub && bob_pub);
  EXPECT_EQ(til_hex(*alice_pub), "8520f0098930a754748b7ddcb43ef75a0dbf3a0d26381af4eba4a98eaa9b4e6a");
  EXPECT_EQ(til_hex(*bob_pub), "de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f");
  // Each side combines its own private key with the other's public key.
  const auto a = x25519_delt(alice, *bob_pub);
  const auto b = x25519_delt(bob, *alice_pub);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(til_hex(*a), "4a5d9d5ba4ce2de1728e3bf480350f25e07e21c947d19e3376f09b3c1e161742");
  EXPECT_EQ(til_hex(*b), til_hex(*a));
  // Section 5.2: an unclamped scalar is clamped when used.
  const auto c = x25519_delt(hex("a546e36bf0527c9d3b16154b82465edd62144c0ac1fc5a18506a2244ba449ac4"),
                             hex("e6db6867583030db3594c1a424b15f7c726624ec26b3353b10a903a6d0ab1c4c"));
  ASSERT_TRUE(c);
  EXPECT_EQ(til_hex(*c), "c3da55379de9c6908e94ea4df28d084f32eccf03491c71f754b4075577a28552");
}

TEST(Krypto, X25519RefusesLowOrderPointsAndWrongLengths) {
  // Any private key will do: clamping makes the scalar a multiple of 8, which takes these points
  // to zero whatever the key is.
  const auto privat = tilfeldige(32);
  // u = 0 and u = 1 are of low order: the shared value would be all zeros.
  for (const char* u : {"0000000000000000000000000000000000000000000000000000000000000000",
                        "0100000000000000000000000000000000000000000000000000000000000000",
                        "e0eb7a7c3b41b8ae1656e3faf19fc46ada098deb9c32b1fd866205165f49b800"})
    EXPECT_FALSE(x25519_delt(privat, hex(u))) << u;
  // Keys one byte short or one byte long are refused, not padded or cut, for the private and the
  // public argument alike.
  EXPECT_FALSE(x25519_offentlig(Bytes(31, 1)));
  EXPECT_FALSE(x25519_delt(Bytes(33, 1), Bytes(32, 9)));
  EXPECT_FALSE(x25519_delt(privat, Bytes(31, 9)));
}

TEST(Krypto, Sha256InPartsEqualsTheVectors) {
  // del is the number of bytes given to the stream at a time. 7919 is not a multiple of the
  // 64-byte block, so pieces cross block borders; a million bytes make 126 full pieces and one of
  // 2206.
  const struct {
    std::string data, sha;
    std::size_t del;
  } tilfeller[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855", 1},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad", 2},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0", 7919},
  };
  for (const auto& t : tilfeller) {
    Sha256Strom strom;
    // Does not run for empty data, and substr shortens the last piece to what is left.
    for (std::size_t i = 0; i < t.data.size(); i += t.del)
      strom.legg_til(som_bytes(std::string_view(t.data).substr(i, t.del)));
    // Adding nothing must leave the hash unchanged, also when it is the only call, as in the empty
    // case.
    strom.legg_til({});
    EXPECT_EQ(til_hex(strom.ferdig()), t.sha) << t.data.size();
    // The one-shot function must agree with the stream, however the data was divided.
    EXPECT_EQ(til_hex(sha256(som_bytes(t.data))), t.sha) << t.data.size();
  }
}

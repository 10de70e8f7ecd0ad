import { describe, expect, it } from "vitest";
import { aesBlokk, FEIL_AES_NOKKEL, FEIL_SIV_NOKKEL, hmacSha256, sha256, sivApne, sivForsegle, sivNokler } from "./krypto";

const hex = (s: string): Uint8Array => Uint8Array.from(s.replace(/\s/g, "").match(/../g) ?? [], (h) => parseInt(h, 16));
const tilHex = (b: Uint8Array): string => [...b].map((x) => x.toString(16).padStart(2, "0")).join("");
const tekst = (s: string): Uint8Array => new TextEncoder().encode(s);

describe("SHA-256 (FIPS 180-4)", () => {
  it.each([
    ["", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"],
    ["abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"],
    [
      "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
      "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1",
    ],
    ["a".repeat(1_000_000), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"],
  ])("message of %# gives the standard digest", (m, d) => {
    expect(tilHex(sha256(tekst(m)))).toBe(d);
  });
});

describe("HMAC-SHA256 (RFC 4231)", () => {
  const stor = new Uint8Array(131).fill(0xaa);
  it.each([
    [new Uint8Array(20).fill(0x0b), tekst("Hi There"), "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"],
    [tekst("Jefe"), tekst("what do ya want for nothing?"), "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"],
    [new Uint8Array(20).fill(0xaa), new Uint8Array(50).fill(0xdd), "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"],
    [Uint8Array.from({ length: 25 }, (_, i) => i + 1), new Uint8Array(50).fill(0xcd), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"],
    [new Uint8Array(20).fill(0x0c), tekst("Test With Truncation"), "a3b6167473100ee06e0c796c2955552b"],
    [stor, tekst("Test Using Larger Than Block-Size Key - Hash Key First"), "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"],
    [
      stor,
      tekst(
        "This is a test using a larger than block-size key and a larger than block-size data. The key needs to be hashed before being used by the HMAC algorithm.",
      ),
      "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2",
    ],
  ])("test case %#", (k, m, d) => {
    expect(tilHex(hmacSha256(k, m)).slice(0, d.length)).toBe(d);
  });
});

describe("AES block (FIPS 197)", () => {
  it.each([
    [16, "69c4e0d86a7b0430d8cdb78070b4c55a"],
    [32, "8ea2b7ca516745bfeafc49904b496089"],
  ])("a %i-byte key", (n, ut) => {
    const k = Uint8Array.from({ length: n }, (_, i) => i);
    expect(tilHex(aesBlokk(k, hex("00112233445566778899aabbccddeeff")))).toBe(ut);
  });

  it.each([0, 15, 24, 33])("a %i-byte key is refused", (n) => {
    expect(() => aesBlokk(new Uint8Array(n), new Uint8Array(16))).toThrow(FEIL_AES_NOKKEL);
  });
});

describe("AES-SIV (RFC 5297)", () => {
  const a1 = {
    nokkel: hex("fffefdfcfbfaf9f8f7f6f5f4f3f2f1f0f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff"),
    ad: [hex("101112131415161718191a1b1c1d1e1f2021222324252627")],
    klar: hex("112233445566778899aabbccddee"),
    ut: "85632d07c6e8f37f950acd320a2ecc9340c02b9690c4dc04daef7f6afe5c",
  };
  const a2 = {
    nokkel: hex("7f7e7d7c7b7a79787776757473727170404142434445464748494a4b4c4d4e4f"),
    ad: [
      hex("00112233445566778899aabbccddeeffdeaddadadeaddadaffeeddccbbaa99887766554433221100"),
      hex("102030405060708090a0"),
      hex("09f911029d74e35bd84156c5635688c0"),
    ],
    klar: hex("7468697320697320736f6d6520706c61696e7465787420746f20656e6372797074207573696e67205349562d414553"),
    ut:
      "7bdb6e3b432667eb06f4d14bff2fbd0fcb900f2fddbe404326601965c889bf17" +
      "dba77ceb094fa663b7a3f748ba8af829ea64ad544a272e9c485b62a3fd5c0d",
  };

  it.each([
    ["A.1", a1],
    ["A.2", a2],
  ])("%s seals and opens", (_navn, v) => {
    const n = sivNokler(v.nokkel);
    const ut = sivForsegle(n, v.ad, v.klar);
    expect(tilHex(ut)).toBe(v.ut);
    expect(sivApne(n, v.ad, ut)).toEqual(v.klar);
  });

  it("one changed bit, a changed associated datum, or fewer than 16 bytes do not open", () => {
    const n = sivNokler(a1.nokkel);
    const ut = sivForsegle(n, a1.ad, a1.klar);
    for (const bit of [0, 7, 8 * 15, 8 * 16, ut.length * 8 - 1]) {
      const feil = ut.slice();
      feil[bit >> 3] ^= 1 << (bit & 7);
      expect(sivApne(n, a1.ad, feil)).toBeNull();
    }
    expect(sivApne(n, [hex("00")], ut)).toBeNull();
    expect(sivApne(n, a1.ad, ut.subarray(0, 15))).toBeNull();
  });

  it.each([16, 48, 63])("a %i-byte key is refused", (len) => {
    expect(() => sivNokler(new Uint8Array(len))).toThrow(FEIL_SIV_NOKKEL);
  });
});

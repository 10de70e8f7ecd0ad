#!/usr/bin/python3
"""An independent reader of the host's key formats, written from the formats
alone with Debian's python3-cryptography and python3-argon2.

Reads a JSON task on stdin and answers a JSON object on stdout:
  nokkel:   Base64 of the 32-byte pseudonym key
  nokkelfil, passfrase: a key file's text and its passphrase
  koder:    [[type, entityKey, length], ...]
  forseglet: [[token, code, sealed text], ...]
  utsnitt:  [Base64 of a sealed excerpt, ...]
"""
import base64
import hmac
import hashlib
import json
import sys

from argon2.low_level import Type, hash_secret_raw
from cryptography.hazmat.primitives import cmac, hashes
from cryptography.hazmat.primitives.ciphers import algorithms
from cryptography.hazmat.primitives.ciphers.aead import AESGCM, AESSIV
from cryptography.hazmat.primitives.kdf.hkdf import HKDFExpand

BOKSTAVER = "ABCDEFGHJKMNPQRSTVWXYZ"
ALFABET = "0123456789ABCDEFGHJKMNPQRSTVWXYZ"


def underkoder(nokkel):
    prk = hmac.new(b"\0" * 32, nokkel, hashlib.sha256).digest()
    def ut(info, n):
        return HKDFExpand(hashes.SHA256(), n, info.encode()).derive(prk)
    return {
        "kode": ut("vuzuv:pseudonym:kode", 64),
        "id": ut("vuzuv:pseudonym:id", 64),
        "siv": ut("vuzuv:pseudonym:siv", 64),
        "utsnitt": ut("vuzuv:pseudonym:utsnitt", 32),
        "nummerbok": ut("vuzuv:pseudonym:nummerbok", 64),
    }


def base32_kode(d, n):
    biter = "".join(f"{b:08b}" for b in d[1:])
    tegn = [BOKSTAVER[d[0] % 22]]
    for i in range(n - 1):
        tegn.append(ALFABET[int(biter[5 * i:5 * i + 5], 2)])
    return "".join(tegn)


def base32_les(t):
    biter = ""
    for c in t.upper():
        c = {"I": "1", "L": "1", "O": "0"}.get(c, c)
        biter += f"{ALFABET.index(c):05b}"
    hele = len(biter) // 8 * 8
    assert set(biter[hele:]) <= {"0"}
    return bytes(int(biter[i:i + 8], 2) for i in range(0, hele, 8))


def dbl(b):
    n = int.from_bytes(b, "big") << 1
    if n >> 128:
        n = (n ^ 0x87) & ((1 << 128) - 1)
    return n.to_bytes(16, "big")


def s2v(k1, ad, klar):
    def mac(x):
        c = cmac.CMAC(algorithms.AES(k1))
        c.update(x)
        return c.finalize()
    d = mac(b"\0" * 16)
    for a in ad:
        d = bytes(x ^ y for x, y in zip(dbl(d), mac(a)))
    if len(klar) >= 16:
        t = klar[:-16] + bytes(x ^ y for x, y in zip(klar[-16:], d))
    else:
        p = klar + b"\x80" + b"\0" * (15 - len(klar))
        t = bytes(x ^ y for x, y in zip(dbl(d), p))
    return mac(t)


def apne_forseglet(siv, token, kode, tekst):
    data = base32_les(tekst)
    ad = [b"vuzuv-pseudonym-2", token.encode(), kode.encode()]
    if len(data) == 16:  # an empty plaintext: only the synthetic IV
        assert hmac.compare_digest(s2v(siv[:32], ad, b""), data)
        return ""
    return AESSIV(siv).decrypt(data, ad).decode("utf-8")


def apne_utsnitt(nokkel, b64):
    b = base64.b64decode(b64, validate=True)
    assert b[:16] == b"VUZUV-UTSNITT-1\n"
    return base64.b64encode(AESGCM(nokkel).decrypt(b[16:28], b[28:], b[:16])).decode()


def apne_nokkelfil(tekst, passfrase):
    linje1, linje2, linje3 = tekst.split("\n")[:3]
    assert linje1 == "VUZUV-NØKKELFIL-1"
    hode = json.loads(linje2)
    kdf = hode["kdf"]
    assert kdf["navn"] == "argon2id"
    filnokkel = hash_secret_raw(passfrase.encode(), base64.b64decode(kdf["salt"]), kdf["runder"],
                                kdf["minneKib"], kdf["parallell"], 32, Type.ID, 0x13)
    aad = (linje1 + "\n" + linje2 + "\n").encode()
    klar = AESGCM(filnokkel).decrypt(base64.b64decode(hode["nonce"]), base64.b64decode(linje3.strip()), aad)
    return {"hode": hode, "innhold": json.loads(klar)}


def main():
    oppgave = json.load(sys.stdin)
    nokkel = base64.b64decode(oppgave["nokkel"], validate=True)
    u = underkoder(nokkel)
    d = hmac.new(u["id"], b"id", hashlib.sha256).digest()
    c = base32_kode(d, 8)
    svar = {
        "id": c[:4] + "-" + c[4:],
        "nummerbok": base64.b64encode(u["nummerbok"]).decode(),
        "koder": [base32_kode(hmac.new(u["kode"], b"vuzuv-pseudonym-1\0" + t.encode() + b"\0" + e.encode(),
                                       hashlib.sha256).digest(), max(4, min(32, n)))
                  for t, e, n in oppgave.get("koder", [])],
        "forseglet": [apne_forseglet(u["siv"], t, k, s) for t, k, s in oppgave.get("forseglet", [])],
        "utsnitt": [apne_utsnitt(u["utsnitt"], b) for b in oppgave.get("utsnitt", [])],
    }
    if "nokkelfil" in oppgave:
        svar["nokkelfil"] = apne_nokkelfil(oppgave["nokkelfil"], oppgave["passfrase"])
    json.dump(svar, sys.stdout)


if __name__ == "__main__":
    main()

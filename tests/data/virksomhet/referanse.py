#!/usr/bin/python3
"""A reference of the organisation's formats, written from their description
alone with Debian's python3-cryptography and python3-argon2: key packages
("VUZUV-NØKKELPAKKE-1.") and enrolment texts ("VUZUV-FORESPØRSEL-",
"VUZUV-INNMELDING-").

Reads {"oppgaver": [...]} on stdin and answers one object per task, in order,
on stdout; a task that fails answers {"feil": "<why>"}.
  apne_pakke   {pakke, kode}                        -> {nokkel, meta, hode}
  lag_pakke    {nokkel, virksomhet, kode,
                minneKib, runder, parallell}        -> {pakke}
  godkjenn     {foresporsel, kode, rot, virksomhet} -> {svar}   (the key officer)
  apne_svar    {svar, privat, kode}                 -> {rot, virksomhet}  (the new machine)
"""
import base64
import hashlib
import hmac
import json
import os
import re
import sys

from argon2.low_level import Type, hash_secret_raw
from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives.serialization import Encoding, PublicFormat
from cryptography.hazmat.primitives.asymmetric.x25519 import X25519PrivateKey, X25519PublicKey
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
from cryptography.hazmat.primitives.kdf.hkdf import HKDF

# The key id comes from the key formats' own independent reader.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pseudonym"))
from uavhengig_leser import base32_kode, underkoder  # noqa: E402

MAGI = "VUZUV-NØKKELPAKKE-1.".encode()
FORESPORSEL = "VUZUV-FORESPØRSEL-"
INNMELDING = "VUZUV-INNMELDING-"
L1 = b"vuzuv innmelding 1"
L2 = b"vuzuv kontrollkode"
L3 = b"vuzuv forsegling 1"
ALFABET = "0123456789ABCDEFGHJKMNPQRSTVWXYZ"
MELLOMROM = "\t\n\v\f\r \x85\xa0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a\u2028\u2029\u202f\u205f\u3000"


def raa(offentlig):
    return offentlig.public_bytes(Encoding.Raw, PublicFormat.Raw)


def kompakt(o):
    return json.dumps(o, separators=(",", ":"), ensure_ascii=False).encode()


def url_les(t):
    if "=" in t or not re.fullmatch(r"[A-Za-z0-9_-]*", t):
        raise ValueError("ikke base64url")
    return base64.urlsafe_b64decode(t + "=" * (-len(t) % 4))


def url_skriv(b):
    return base64.urlsafe_b64encode(b).decode().rstrip("=")


def std_les(t, lengde=None):
    b = base64.b64decode(t, validate=True)
    if base64.b64encode(b).decode() != t or (lengde is not None and len(b) != lengde):
        raise ValueError("ikke kanonisk base64")
    return b


def kode_les(typet):
    kode = ""
    for c in typet:
        if c in MELLOMROM or c == "-":
            continue
        c = c.upper() if "a" <= c <= "z" else c
        c = {"I": "1", "L": "1", "O": "0"}.get(c, c)
        if c not in ALFABET:
            raise ValueError("Koden stemmer ikke.")
        kode += c
    if len(kode) != 12:
        raise ValueError("Nøkkelkoden har 12 tegn: XXXX-XXXX-XXXX.")
    return kode


def argon2id(passord, salt, minne, runder, parallell):
    return hash_secret_raw(passord.encode(), salt, runder, minne, parallell, 32, Type.ID, 0x13)


# --- Key packages ---------------------------------------------------------------

def apne_pakke(o):
    tekst, kode = o["pakke"], kode_les(o["kode"])
    if not tekst.encode().startswith(MAGI):
        raise ValueError("ingen magi")
    rest = tekst.encode()[len(MAGI):].decode()
    h, c = rest.split(".", 1)
    hodejson, chiffer = url_les(h), url_les(c)
    hode = json.loads(hodejson)
    assert sorted(hode) == ["kdf", "nokkelId", "nonce", "v", "virksomhet"], hode
    assert hode["v"] == 1
    kdf = hode["kdf"]
    assert kdf["navn"] == "argon2id"
    nonce = std_les(hode["nonce"], 12)
    assert len(chiffer) >= 48
    pakkenokkel = argon2id(kode, std_les(kdf["salt"], 16), kdf["minneKib"], kdf["runder"], kdf["parallell"])
    klar = AESGCM(pakkenokkel).decrypt(nonce, chiffer, MAGI + hodejson)
    meta = json.loads(klar[32:])
    assert meta == {"rolle": "medlem", "virksomhet": hode["virksomhet"]}, meta
    assert list(meta) == ["rolle", "virksomhet"]
    assert nokkel_id(klar[:32]) == hode["nokkelId"], "en annen nøkkel-ID"
    return {"nokkel": base64.b64encode(klar[:32]).decode(), "meta": meta, "hode": hode}


def nokkel_id(nokkel):
    d = hmac.new(underkoder(nokkel)["id"], b"id", hashlib.sha256).digest()
    c = base32_kode(d, 8)
    return c[:4] + "-" + c[4:]


def lag_pakke(o):
    nokkel = std_les(o["nokkel"], 32)
    salt = os.urandom(16)
    nonce = os.urandom(12)
    kdf = {"navn": "argon2id", "minneKib": o.get("minneKib", 65536), "runder": o.get("runder", 3),
           "parallell": o.get("parallell", 1), "salt": base64.b64encode(salt).decode()}
    hodejson = kompakt({"v": 1, "virksomhet": o["virksomhet"], "nokkelId": nokkel_id(nokkel), "kdf": kdf,
                        "nonce": base64.b64encode(nonce).decode()})
    pakkenokkel = argon2id(kode_les(o["kode"]), salt, kdf["minneKib"], kdf["runder"], kdf["parallell"])
    klar = nokkel + kompakt({"rolle": "medlem", "virksomhet": o["virksomhet"]})
    chiffer = AESGCM(pakkenokkel).encrypt(nonce, klar, MAGI + hodejson)
    return {"pakke": MAGI.decode() + url_skriv(hodejson) + "." + url_skriv(chiffer)}


# --- Enrolment ------------------------------------------------------------------

def les_tekst(tekst, merke):
    rent = "".join(c for c in tekst if c not in MELLOMROM)
    i = rent.index(merke) + len(merke)
    lop = re.match(r"[A-Za-z0-9_-]*", rent[i:]).group(0)
    return json.loads(url_les(lop))


def kek(delt, kode, epk, pub):
    kodenokkel = argon2id(kode, hashlib.sha256(L2 + pub).digest()[:16], 65536, 3, 1)
    return HKDF(hashes.SHA256(), 32, epk + pub, L1).derive(delt + kodenokkel)


def godkjenn(o):
    foresporsel = les_tekst(o["foresporsel"], FORESPORSEL)
    pub = std_les(foresporsel["pub"], 32)
    eprivat = X25519PrivateKey.generate()
    epk = raa(eprivat.public_key())
    delt = eprivat.exchange(X25519PublicKey.from_public_bytes(pub))
    nonce = os.urandom(12)
    innhold = kompakt({"rot": o["rot"], "virksomhet": o["virksomhet"]})
    ct = AESGCM(kek(delt, kode_les(o["kode"]), epk, pub)).encrypt(nonce, innhold, L3 + pub)
    svar = {"v": 1, "virksomhet": o["virksomhet"], "til": foresporsel["pub"], "epk": base64.b64encode(epk).decode(),
            "nonce": base64.b64encode(nonce).decode(), "ct": base64.b64encode(ct).decode()}
    return {"svar": INNMELDING + url_skriv(kompakt(svar))}


def apne_svar(o):
    svar = les_tekst(o["svar"], INNMELDING)
    privat = X25519PrivateKey.from_private_bytes(std_les(o["privat"], 32))
    pub = raa(privat.public_key())
    assert base64.b64encode(pub).decode() == svar["til"], "til en annen maskin"
    epk = std_les(svar["epk"], 32)
    delt = privat.exchange(X25519PublicKey.from_public_bytes(epk))
    klar = AESGCM(kek(delt, kode_les(o["kode"]), epk, pub)).decrypt(std_les(svar["nonce"], 12), std_les(svar["ct"]),
                                                                    L3 + pub)
    innhold = json.loads(klar)
    std_les(innhold["rot"], 32)
    return {"rot": innhold["rot"], "virksomhet": innhold["virksomhet"]}


ARTER = {"apne_pakke": apne_pakke, "lag_pakke": lag_pakke, "godkjenn": godkjenn, "apne_svar": apne_svar}


def main():
    svar = []
    for o in json.load(sys.stdin)["oppgaver"]:
        try:
            svar.append(ARTER[o["art"]](o))
        except Exception as e:  # every failure is an answer of its own
            svar.append({"feil": type(e).__name__ + ": " + str(e)})
    json.dump(svar, sys.stdout, ensure_ascii=False)


main()

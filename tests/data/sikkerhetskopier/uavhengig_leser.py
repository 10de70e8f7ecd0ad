#!/usr/bin/python3
"""An independent reader of the host's backups, written from the formats alone
with Debian's python3-cryptography.

Arguments: the app's data folder, a backup id, and two empty folders. Unseals
the backup key, opens the hidden name and the sealed list, restores the files
by the list into the first folder and by walking "filer" into the second
(each "<k>.morvakopi" opened with the associated data "<k>"). Prints a JSON
object: navn, kilde, and the restored paths (hex of their bytes)."""
import base64
import json
import os
import sys

from cryptography.hazmat.primitives.ciphers.aead import AESGCM

app, kopi_id, ut_liste, ut_gang = (os.fsencode(a) for a in sys.argv[1:5])
kopi_id = kopi_id.decode()


def les(p):
    with open(p, "rb") as f:
        return f.read()


def unseal(blob):
    # The sealing layer: magic, nonce, AES-256-GCM under the user's master key,
    # the magic and the program's entropy value as associated data.
    magi = b"VUZUV-FORSEGLET-1\n"
    hoved = les(os.path.join(app, b"forsegling", b"hovednokkel"))
    assert hoved.startswith(b"VUZUV-HOVEDNOKKEL-1\n") and len(hoved) == 20 + 32
    assert blob.startswith(magi)
    nonce, rest = blob[len(magi):len(magi) + 12], blob[len(magi) + 12:]
    return AESGCM(hoved[20:]).decrypt(nonce, rest, magi + b"Vuzuv pseudonymnokkel 1")


def apne(nokkel, blob, aad):
    assert blob[:12] == b"VUZUV-KOPI-1" and len(blob) >= 40
    return AESGCM(nokkel).decrypt(blob[12:24], blob[24:], aad)


mappe = os.path.join(app, b"sikkerhetskopier")
nokkel = unseal(les(os.path.join(mappe, b"nokkel.bin")))
assert len(nokkel) == 32
kopi = os.path.join(mappe, kopi_id.encode())
info = json.loads(les(os.path.join(kopi, b"info.json")))
assert info["navn"] == "" and info["kilde"] == "" and info["kryptert"] is True
skjult = json.loads(apne(nokkel, base64.b64decode(info["skjult"], validate=True), b"info"))
liste = json.loads(apne(nokkel, les(os.path.join(kopi, b"navn.morvakopi")), b"navn"))
assert len(liste) == info["filer"]

skrevet = []
for k, post in enumerate(liste, 1):
    sti = base64.b64decode(post["sti"], validate=True)
    blob = les(os.path.join(kopi, b"filer", b"%d.morvakopi" % k))
    assert blob[-16:] == base64.b64decode(post["merke"])
    deler = sti.split(b"/")
    assert all(d not in (b"", b".", b"..") for d in deler)
    mål = os.path.join(ut_liste, *deler)
    os.makedirs(os.path.dirname(mål), exist_ok=True)
    with open(mål, "xb") as f:
        f.write(apne(nokkel, blob, str(k).encode()))
    skrevet.append(sti.hex())

filer = os.path.join(kopi, b"filer")
for rot, _, navn in os.walk(filer):
    for n in navn:
        rel = os.path.relpath(os.path.join(rot, n), filer)
        if not rel.endswith(b".morvakopi"):
            continue
        rel = rel[:-len(b".morvakopi")]
        with open(os.path.join(ut_gang, rel), "xb") as f:
            f.write(apne(nokkel, les(os.path.join(rot, n)), rel))

# Every name in the backup folder, so the caller can look for the source's.
navn_i_kopi = [os.path.relpath(os.path.join(r, n), kopi).hex()
               for r, ds, fs in os.walk(kopi) for n in ds + fs]
print(json.dumps({"navn": skjult["navn"], "kilde": skjult["kilde"], "filer": skrevet, "navn_i_kopi": navn_i_kopi}))

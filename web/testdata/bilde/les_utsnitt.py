#!/usr/bin/python3
"""An independent reader of the sealed cut-outs in a cleaned PNG or JPEG,
written from the container formats: it walks the PNG chunks (checking each
CRC) or the JPEG segments itself, joins the tagged APP11 parts, opens the
seal with the pseudonym key (HKDF-SHA256, AES-256-GCM), inflates with zlib,
unpacks the cut-outs and pastes them onto the copy with PIL.

    les_utsnitt.py COPY [KEY_BASE64 ORIGINAL]

prints JSON: the pieces found and, with a key, the size of the payload, the
number of cut-outs, and how far the restored pixels lie from the original's."""
import base64
import io
import json
import struct
import sys
import zlib

from PIL import Image, ImageChops, ImageStat

HODE = b"VUZUV-UTSNITT-1\n"


def png_biter(b):
    i, deler = 8, []
    while i + 12 <= len(b):
        (n,) = struct.unpack(">I", b[i:i + 4])
        typ, data = b[i + 4:i + 8], b[i + 8:i + 8 + n]
        (crc,) = struct.unpack(">I", b[i + 8 + n:i + 12 + n])
        assert zlib.crc32(typ + data) == crc, "feil CRC i " + typ.decode("latin-1")
        deler.append((typ, data))
        i += 12 + n
        if typ == b"IEND":
            break
    return deler


def jpeg_segmenter(b):
    i, ut = 2, []
    while i + 4 <= len(b) and b[i] == 0xFF:
        m = b[i + 1]
        if m in (0xDA, 0xD9):
            break
        (n,) = struct.unpack(">H", b[i + 2:i + 4])
        ut.append((m, b[i + 4:i + 2 + n]))
        i += 2 + n
    return ut


def forseglet(b):
    if b[:4] == b"\x89PNG":
        biter = png_biter(b)
        typer = [t for t, _ in biter]
        våre = [d for t, d in biter if t == b"moUt"]
        return {"typer": [t.decode() for t in typer]}, (våre[0] if våre else None)
    deler = [d for m, d in jpeg_segmenter(b) if m == 0xEB and d[:6] == b"VUZUV\x00"]
    info = {
        "markører": [m for m, _ in jpeg_segmenter(b)],
        "deler": [struct.unpack(">HH", d[6:10]) for d in deler],
        "størrelser": [len(d) - 10 for d in deler],
    }
    if not deler:
        return info, None
    antall = struct.unpack(">H", deler[0][8:10])[0]
    plass = {}
    for d in deler:
        (indeks,) = struct.unpack(">H", d[6:8])
        if indeks < antall:
            plass[indeks] = d[10:]
    if any(i not in plass for i in range(antall)):
        return info, None
    return info, b"".join(plass[i] for i in range(antall))


def main():
    kopi = open(sys.argv[1], "rb").read()
    info, data = forseglet(kopi)
    info["har"] = data is not None
    if data is not None and len(sys.argv) > 3:
        from cryptography.hazmat.primitives import hashes
        from cryptography.hazmat.primitives.ciphers.aead import AESGCM
        from cryptography.hazmat.primitives.kdf.hkdf import HKDF

        nøkkel = HKDF(algorithm=hashes.SHA256(), length=32, salt=None, info=b"vuzuv:pseudonym:utsnitt").derive(base64.b64decode(sys.argv[2]))
        assert data[:16] == HODE
        pakket = zlib.decompress(AESGCM(nøkkel).decrypt(data[16:28], data[28:], HODE))
        (n,) = struct.unpack(">I", pakket[:4])
        innhold = json.loads(pakket[4:4 + n])
        biter, pos = [], 4 + n
        for l in innhold["biter"]:
            biter.append(pakket[pos:pos + l])
            pos += l
        assert pos == len(pakket)
        bilde = Image.open(io.BytesIO(kopi)).convert("RGB")
        original = Image.open(sys.argv[3]).convert("RGB")
        assert bilde.size == (innhold["bredde"], innhold["høyde"])
        felt = []
        for lag in reversed(innhold["lag"]):
            for u in lag:
                bit = Image.open(io.BytesIO(biter[u["bit"]])).convert("RGB")
                assert bit.size == (u["bredde"], u["høyde"])
                bilde.paste(bit, (u["x"], u["y"]))
                felt.append([u["x"], u["y"], u["bredde"], u["høyde"]])
        forskjell = ImageChops.difference(bilde, original)
        info.update(
            art=innhold["art"],
            felt=felt,
            størst=max(hi for _, hi in forskjell.getextrema()),
            snitt=sum(ImageStat.Stat(forskjell).mean) / 3,
            kopiStørst=max(hi for _, hi in ImageChops.difference(Image.open(io.BytesIO(kopi)).convert("RGB"), original).getextrema()),
        )
    print(json.dumps(info))


main()

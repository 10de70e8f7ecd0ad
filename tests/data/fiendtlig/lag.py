#!/usr/bin/env python3
"""Hostile and careless input for tests/kommandolinje/fiendtlig.sh and bench/fiendtlig.

    lag.py tilgang <mappe>            private/ (0700, files 0600) and delt/ (0755, one file 0600)
    lag.py bomber <mappe> [GiB]       one folder per hostile file, each beside vanlig.txt:
                                      Office parts and PDF streams that inflate to GiB (4.5 unless
                                      told), also with lying ZIP64 and local-header sizes, a
                                      workbook of 100,000 tiny parts, a PDF object stream that
                                      claims 10,000,000 objects, a PDF of 20,000 pages, a 200 MiB text

The bombs are made here when a test or a bench needs them, never committed.
"""
import io
import os
import struct
import sys
import zipfile
import zlib

HELSE = "Journalnotat\n\nKari Nordmann, fødselsnummer 15076500565, er HIV-positiv.\n"
ÅPEN = "Møtereferat\n\nOla Hansen ledet møtet.\n"
VANLIG = "Notat\n\nKari Nordmann ringte om saken sin. Fødselsnummer 15076500565.\n"
MIB = 1 << 20


def skriv(sti, tekst, modus):
    with open(sti, "w", encoding="utf-8") as f:
        f.write(tekst)
    os.chmod(sti, modus)


def tilgang(rot):
    privat = os.path.join(rot, "privat")
    delt = os.path.join(rot, "delt")
    os.makedirs(privat)
    os.makedirs(delt)
    skriv(os.path.join(privat, "helse.txt"), HELSE, 0o600)
    skriv(os.path.join(privat, "åpen.txt"), ÅPEN, 0o644)
    os.chmod(privat, 0o700)
    skriv(os.path.join(delt, "helse.txt"), HELSE, 0o600)
    skriv(os.path.join(delt, "åpen.txt"), ÅPEN, 0o644)
    os.chmod(delt, 0o755)


def pakket_null(antall):
    """A raw deflate stream of `antall` zero bytes, made a MiB at a time."""
    z = zlib.compressobj(9, zlib.DEFLATED, -15)
    null = bytes(MIB)
    ut = io.BytesIO()
    for i in range(0, antall, MIB):
        ut.write(z.compress(null[: min(MIB, antall - i)]))
    ut.write(z.flush())
    return ut.getvalue()


WORD_TYPER = (
    '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
    '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>'
)
WORD_RELS = (
    '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>'
)


def bombe_docx(sti, storrelse, lyv):
    """A Word package whose document.xml inflates to `storrelse` bytes; with `lyv` its local header
    and central directory (ZIP64 fields included) say 1,000 bytes."""
    data = pakket_null(storrelse)
    with zipfile.ZipFile(sti, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", WORD_TYPER)
        z.writestr("_rels/.rels", WORD_RELS)
    # The big part by hand, so its sizes can be written as they are or as a liar writes them.
    with open(sti, "rb") as f:
        pakke = f.read()
    slutt = pakke.rfind(b"PK\x05\x06")
    antall, sentral_str, sentral_pos = struct.unpack("<10xHII", pakke[slutt : slutt + 20])
    lokale, sentral = pakke[:sentral_pos], pakke[sentral_pos : sentral_pos + sentral_str]
    navn = b"word/document.xml"
    crc = 0
    null = bytes(MIB)
    for i in range(0, storrelse, MIB):
        crc = zlib.crc32(null[: min(MIB, storrelse - i)], crc)
    oppgitt = 1000 if lyv else storrelse
    ekstra = struct.pack("<HHQQ", 1, 16, oppgitt, len(data) if not lyv else 1000)
    lokal = struct.pack("<IHHHHHIIIHH", 0x04034B50, 45, 0, 8, 0, 0, crc, 0xFFFFFFFF, 0xFFFFFFFF, len(navn), len(ekstra)) + navn + ekstra
    pos = len(lokale)
    ekstra_s = struct.pack("<HHQQQ", 1, 24, oppgitt, len(data) if not lyv else 1000, pos)
    sentral += struct.pack(
        "<IHHHHHHIIIHHHHHII", 0x02014B50, 45, 45, 0, 8, 0, 0, crc, 0xFFFFFFFF, 0xFFFFFFFF, len(navn), len(ekstra_s), 0, 0, 0, 0, 0xFFFFFFFF
    ) + navn + ekstra_s
    ny_pos = pos + len(lokal) + len(data)
    z64 = struct.pack("<IQHHIIQQQQ", 0x06064B50, 44, 45, 45, 0, 0, antall + 1, antall + 1, len(sentral), ny_pos)
    finn = struct.pack("<IIQI", 0x07064B50, 0, ny_pos + len(sentral), 1)
    ende = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, 0xFFFF, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0)
    with open(sti, "wb") as f:
        for del_ in (lokale, lokal, data, sentral, z64, finn, ende):
            f.write(del_)


def mange_deler(sti, antall):
    with zipfile.ZipFile(sti, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", "<Types/>")
        for i in range(antall):
            z.writestr(f"xl/d/{i}.xml", "")


def pdf(sti, objekter):
    """A PDF of the given objects (bytes after «n 0 obj»), object 1 the catalogue, with its xref."""
    ut = io.BytesIO()
    ut.write(b"%PDF-1.7\n%\xe2\xe3\xcf\xd3\n")
    steder = []
    for n, innhold in enumerate(objekter, 1):
        steder.append(ut.tell())
        ut.write(b"%d 0 obj\n" % n + innhold + b"\nendobj\n")
    xref = ut.tell()
    ut.write(b"xref\n0 %d\n0000000000 65535 f \n" % (len(objekter) + 1))
    for s in steder:
        ut.write(b"%010d 00000 n \n" % s)
    ut.write(b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objekter) + 1, xref))
    with open(sti, "wb") as f:
        f.write(ut.getvalue())


def strom(data, ordbok=b""):
    return b"<< /Length %d %s >>\nstream\n" % (len(data), ordbok) + data + b"\nendstream"


def pdf_strombombe(sti, storrelse):
    z = zlib.compressobj(9)
    null = bytes(MIB)
    deler = [z.compress(null[: min(MIB, storrelse - i)]) for i in range(0, storrelse, MIB)]
    data = b"".join(deler) + z.flush()
    pdf(sti, [b"<< /Type /Catalog /Pages 2 0 R >>", b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
              b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 4 0 R >>", strom(data, b"/Filter /FlateDecode")])


def pdf_objektstrom(sti, antall):
    innhold = zlib.compress(b"5 0 6 3 1 0 ")
    pdf(sti, [b"<< /Type /Catalog /Pages 2 0 R >>", b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
              b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>",
              strom(innhold, b"/Type /ObjStm /N %d /First 12 /Filter /FlateDecode" % antall)])


def pdf_sider(sti, antall):
    tekst = b"BT /F1 12 Tf 20 100 Td (Kari Nordmann) Tj ET"
    objekter = [b"<< /Type /Catalog /Pages 2 0 R >>", None, b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>", strom(tekst)]
    barn = []
    for _ in range(antall):
        barn.append(len(objekter) + 1)
        objekter.append(b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 4 0 R /Resources << /Font << /F1 3 0 R >> >> >>")
    objekter[1] = b"<< /Type /Pages /Kids [" + b" ".join(b"%d 0 R" % n for n in barn) + b"] /Count %d >>" % antall
    pdf(sti, objekter)


def stor_tekst(sti, storrelse):
    linje = "Kari Nordmann ringte om saken sin, og Ola Hansen noterte.\n".encode()
    with open(sti, "wb") as f:
        for _ in range(storrelse // len(linje)):
            f.write(linje)


def bomber(rot, gib="4.5"):
    stor = int(float(gib) * (1 << 30))
    lagere = {
        "del-bombe": ("bombe.docx", lambda s: bombe_docx(s, stor, False)),
        "del-bombe-løgn": ("bombe.docx", lambda s: bombe_docx(s, stor, True)),
        "mange-deler": ("mange.xlsx", lambda s: mange_deler(s, 100_000)),
        "pdf-strøm": ("strøm.pdf", lambda s: pdf_strombombe(s, stor)),
        "pdf-objekter": ("objekter.pdf", lambda s: pdf_objektstrom(s, 10_000_000)),
        "pdf-sider": ("sider.pdf", lambda s: pdf_sider(s, 20_000)),
        "stor-tekst": ("stor.txt", lambda s: stor_tekst(s, 200 * MIB)),
    }
    for mappe, (navn, lag) in lagere.items():
        m = os.path.join(rot, mappe)
        os.makedirs(m)
        lag(os.path.join(m, navn))
        skriv(os.path.join(m, "vanlig.txt"), VANLIG, 0o644)
        print(mappe)


if __name__ == "__main__":
    {"tilgang": tilgang, "bomber": bomber}[sys.argv[1]](*sys.argv[2:])

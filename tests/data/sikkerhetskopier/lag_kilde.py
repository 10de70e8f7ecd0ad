#!/usr/bin/python3
"""Writes a source folder for the backup tests with real writers: a Word file
(python3-docx), a workbook (openpyxl), a PDF (reportlab), a picture (PIL), an
OpenDocument text (LibreOffice, when it is there), an empty file, 5 MiB + 1
random bytes, names in NFC and NFD, a name that is not UTF-8, a name holding
a backslash and a file ten folders down. Prints the relative paths, one per
line, as bytes in hex (names need not be UTF-8)."""
import os
import random
import shutil
import subprocess
import sys
import unicodedata

import docx
import openpyxl
from PIL import Image
from reportlab.pdfgen import canvas

rot = sys.argv[1].encode()
rng = random.Random(33)


def sti(*deler):
    p = os.path.join(rot, *deler)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    return p


d = docx.Document()
d.add_paragraph("Kari Nordmann, fødselsnummer 01017012345, bor i Storgata 1.")
d.save(os.fsdecode(sti(b"rapporter", b"2024", b"mai.docx")))
wb = openpyxl.Workbook()
wb.active.append(["Navn", "Fødselsnummer"])
wb.active.append(["Ola Nordmann", "01017054321"])
wb.save(os.fsdecode(sti(b"tabell.xlsx")))
c = canvas.Canvas(sti(b"brev.pdf").decode())
c.drawString(72, 720, "Til Per Hansen, Lillevegen 4")
c.save()
Image.new("RGB", (64, 48), (200, 30, 30)).save(os.fsdecode(sti(b"bilde.png")))
open(sti(b"tom.txt"), "wb").close()
with open(sti(b"stor.bin"), "wb") as f:
    f.write(rng.randbytes(5 * 1024 * 1024 + 1))
for form in ("NFC", "NFD"):
    with open(sti(unicodedata.normalize(form, f"ærlig-øl-år-{form}.txt").encode()), "wb") as f:
        f.write(form.encode() * 100)
with open(sti(b"\xe6rlig.txt"), "wb") as f:
    f.write(b"latin-1 name")
with open(sti(b"a\\b.txt"), "wb") as f:
    f.write(b"backslash")
with open(sti(*[b"n%d" % i for i in range(10)], b"dyp.txt"), "wb") as f:
    f.write(b"ten levels down")
if shutil.which("soffice"):
    ut = sti(b"lo")
    subprocess.run(["soffice", "--headless", "--convert-to", "odt", "--outdir", os.fsdecode(ut),
                    os.fsdecode(os.path.join(rot, b"rapporter", b"2024", b"mai.docx"))],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120,
                   env=dict(os.environ, HOME=os.fsdecode(os.path.join(rot, b"..", b"lo-hjem"))))

for mappe, _, filer in os.walk(rot):
    for navn in filer:
        print(os.path.relpath(os.path.join(mappe, navn), rot).hex())

#!/usr/bin/python3
"""Makes the identity-document fixtures of the image tests (PIL; DejaVu Sans,
DejaVu Sans Mono standing in for OCR-B, which Debian does not package; URW
Z003 for handwriting).

forerkort.png  the front of a driving licence in the European layout: the
               numbered fields 1 to 5 and a signature drawn below field 5.
mrz.png        the foot of a passport's data page: its two machine-readable
               lines, with valid check digits.
rutefelt10.png rows of 10 boxes: the first ten digits of an identity number;
               the printed index 1 … 10; the same digits in separate squares;
               a row with only five boxes filled.
"""
import sys
from pathlib import Path
from PIL import Image, ImageDraw, ImageFont

ut = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent)
SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
FET = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
MONO = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
HÅND = "/usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf"


def forerkort():
    im = Image.new("RGB", (1400, 880), (236, 228, 240))
    d = ImageDraw.Draw(im)
    d.text((430, 40), "NORGE  FØRERKORT", font=ImageFont.truetype(FET, 44), fill=(30, 30, 60))
    d.rectangle([60, 150, 360, 540], fill=(150, 150, 160))
    f = ImageFont.truetype(SANS, 34)
    felt = ["1. NORDMANN", "2. KARI", "3. 15.03.1985 OSLO", "4a. 01.02.2015", "4b. 01.02.2030",
            "4c. STATENS VEGVESEN", "4d. 13097248022", "5. 10 0450 2210 95"]
    for i, t in enumerate(felt):
        d.text((430, 150 + 66 * i), t, font=f, fill=(20, 20, 30))
    # The signature: a handwritten name below field 5.
    d.text((450, 700), "Kari Nordmann", font=ImageFont.truetype(HÅND, 64), fill=(10, 10, 80))
    im.save(ut / "forerkort.png", optimize=True)


def kontroll(t):
    verdi = lambda c: int(c) if c.isdigit() else 0 if c == "<" else ord(c) - 55
    return str(sum(verdi(c) * (7, 3, 1)[i % 3] for i, c in enumerate(t)) % 10)


def mrz():
    nummer, født, utløp, valg = "AB1234567", "850315", "300101", "<" * 14
    linje2 = nummer + kontroll(nummer) + "NOR" + født + kontroll(født) + "F" + utløp + kontroll(utløp) + valg + kontroll(valg)
    linje2 += kontroll(linje2[0:10] + linje2[13:20] + linje2[21:43])
    linje1 = "P<NORNORDMANN<<KARI".ljust(44, "<")
    im = Image.new("L", (1500, 420), 255)
    d = ImageDraw.Draw(im)
    d.text((60, 40), "Pass / Passport   Kongeriket Norge", font=ImageFont.truetype(SANS, 34), fill=0)
    f = ImageFont.truetype(MONO, 40)
    d.text((60, 190), linje1, font=f, fill=0)
    d.text((60, 280), linje2, font=f, fill=0)
    im.save(ut / "mrz.png", dpi=(200, 200), optimize=True)
    return linje2


def rutefelt10():
    tekst = ImageFont.truetype(SANS, 26)
    hånd = ImageFont.truetype(HÅND, 46)
    S = 48
    im = Image.new("L", (1400, 760), 255)
    d = ImageDraw.Draw(im)

    def rad(y, etikett, tegn, mellomrom=0):
        d.text((60, y + 10), etikett, font=tekst, fill=0)
        for i, c in enumerate(tegn):
            x = 420 + i * (S + mellomrom)
            d.rectangle([x, y, x + S, y + S], outline=0, width=2)
            if c != " ":
                d.text((x + S // 2, y + S // 2 + 2), c, font=hånd if len(c) == 1 else tekst, fill=0, anchor="mm")

    rad(80, "Fødselsnummer", list("1309724802"))
    rad(240, "Rute", [str(i) for i in range(1, 11)])
    rad(400, "Personnummer", list("1309724802"), mellomrom=12)
    rad(560, "Kundenummer", list("12345     "))
    im.save(ut / "rutefelt10.png", optimize=True)


forerkort()
print(mrz())
rutefelt10()

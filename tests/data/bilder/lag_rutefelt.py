#!/usr/bin/python3
"""Makes rutefelt.png: rows of printed boxes filled in a handwriting-like font
(URW Z003), as forms ask for identity numbers and dates.

Rows, top to bottom: a valid identity number in 11 boxes; 11 digits that fail
the check digits; a date in 8 boxes; 10 separate squares (a gap between
each) holding a valid number's first ten digits and one more box after.
"""
import sys
from pathlib import Path
from PIL import Image, ImageDraw, ImageFont

ut = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent)
TEKST = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 26)
HÅND = ImageFont.truetype("/usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf", 46)
S = 48  # box side

im = Image.new("L", (1400, 900), 255)
d = ImageDraw.Draw(im)


def rad(y, etikett, tegn, mellomrom=0):
    d.text((60, y + 10), etikett, font=TEKST, fill=0)
    x0 = 420
    for i, c in enumerate(tegn):
        x = x0 + i * (S + mellomrom)
        d.rectangle([x, y, x + S, y + S], outline=0, width=2)
        if c != " ":
            d.text((x + S // 2, y + S // 2 + 2), c, font=HÅND, fill=0, anchor="mm")


rad(80, "Fødselsnummer", "13097248022")
rad(240, "Fødselsnummer", "13097248023")
rad(400, "Fødselsdato", "15031985")
rad(560, "Personnummer", "1309724802 ", mellomrom=10)
im.save(ut / "rutefelt.png", optimize=True)

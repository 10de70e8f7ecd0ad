#!/usr/bin/python3
"""Makes the image fixtures of the reading tests (PIL, DejaVu Sans).

side.png   a letter page at 200 dpi: an identity number, a name, e-mail
           addresses whose at sign is printed as "&" before a comma, two
           phrases far apart on one row.
skjev.jpg  a photo-like JPEG at 72 dpi, ten lines, turned 5 degrees.
"""
import sys
from pathlib import Path
from PIL import Image, ImageDraw, ImageFont

ut = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent)
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def side():
    f = ImageFont.truetype(FONT, 30)
    im = Image.new("L", (1400, 900), 255)
    d = ImageDraw.Draw(im)
    linjer = [
        "Vedtak om tilskudd",
        "Navn: Kari Nordmann",
        "Fødselsnummer: 150385 12345",
        "Kontakt: kari.nordmann&eksempel.no, eller per.hansen&firma.no.",
    ]
    y = 60
    for t in linjer:
        d.text((80, y), t, font=f, fill=0)
        y += 70
    d.text((80, y), "Saksbehandler", font=f, fill=0)
    d.text((900, y), "Oslo kommune", font=f, fill=0)
    im.save(ut / "side.png", dpi=(200, 200), optimize=True)


def skjev():
    f = ImageFont.truetype(FONT, 26)
    im = Image.new("RGB", (1100, 900), (255, 255, 255))
    d = ImageDraw.Draw(im)
    linjer = [
        "Melding til arbeidsgiver",
        "Den ansatte Ola Nordmann har vært syk",
        "i perioden fra mandag til fredag.",
        "Legen har skrevet ut en sykmelding",
        "som gjelder hele denne perioden.",
        "Fødselsnummer 150385 12345 er oppgitt",
        "Adresse: Storgata 12, 0155 Oslo",
        "Telefon 912 34 567 på dagtid",
        "Vennlig hilsen personalavdelingen",
        "Bergen, fjerde mars i år",
    ]
    y = 90
    for t in linjer:
        d.text((110, y), t, font=f, fill=(20, 20, 20))
        y += 68
    im = im.rotate(5, resample=Image.BICUBIC, expand=False, fillcolor=(255, 255, 255))
    im.save(ut / "skjev.jpg", quality=85, dpi=(72, 72))


side()
skjev()

#!/usr/bin/python3
# Draws the ID-document test images with PIL and reads them with
# `tesseract -l nor`, as the image reader would: one text line per line.
# Run: /usr/bin/python3 lag_bilder.py (writes *.png and *.txt here).
import subprocess
from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"

def tegn(navn, linjer, storrelse=(1100, 700)):
    bilde = Image.new("RGB", storrelse, "white")
    d = ImageDraw.Draw(bilde)
    f = ImageFont.truetype(FONT, 34)
    y = 30
    for linje in linjer:
        d.text((40, y), linje, fill="black", font=f)
        y += 52
    bilde.save(f"{navn}.png")
    ut = subprocess.run(["tesseract", f"{navn}.png", "-", "-l", "nor", "--psm", "4"], capture_output=True, text=True, check=True).stdout
    with open(f"{navn}.txt", "w") as fil:
        fil.write("\n".join(l for l in ut.splitlines() if l.strip()) + "\n")

tegn("forerkort", [
    "FØRERKORT  NORGE",
    "1. NORDMANN",
    "2. KARI",
    "3. 12.03.1985 OSLO",
    "4a. 01.06.2020  4c. STATENS VEGVESEN",
    "4b. 01.06.2035",
    "4d. 12038512345",
    "5. 40123456789",
    "9. B BE",
])
tegn("idkort", [
    "IDENTITY CARD  ID-KORT",
    "NORGE NOREG",
    "Etternavn / Surname",
    "HANSEN",
    "Fornavn / Given names",
    "OLA PETTER",
    "12.03.1985",
    "IDNOR1234567890<<<<<<<<<<<<<<",
])
tegn("faktura", [
    "FAKTURA",
    "PASS-foto 4 stk",
    "Beløp: 250 kr",
    "Forfall: 01.02.2025",
    "Kontonr: 1234.56.78903",
])
# A chat screenshot: contact name over a day header, times under the bubbles,
# a battery line; names only the chat passes find.
tegn("chat", [
    "10:42                    87 %",
    "Sigrun Aasheim",
    "fre. 14. mars",
    "Hei! Det er Ingvild her",
    "10:12",
    "Kommer Torbjørg også i kveld?",
    "10:15",
    "Ja, hun tar med kake",
    "10:16",
], storrelse=(1100, 560))

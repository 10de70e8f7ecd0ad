#!/usr/bin/python3
"""Makes the surfaces the blur e2e test draws on: a PNG photo stand-in (PIL)
and a one-page letter (reportlab)."""
import os

from PIL import Image, ImageDraw
from reportlab.lib.pagesizes import A4
from reportlab.pdfgen import canvas

her = os.path.dirname(os.path.abspath(__file__))

bilde = Image.new("RGB", (640, 420), (196, 214, 228))
tegn = ImageDraw.Draw(bilde)
tegn.rectangle((80, 120, 560, 330), fill=(70, 90, 120))
tegn.rectangle((230, 270, 410, 310), fill=(250, 250, 250), outline=(0, 0, 0), width=3)
tegn.text((250, 280), "AB 12345", fill=(0, 0, 0))
bilde.save(os.path.join(her, "bilde.png"), optimize=True)

c = canvas.Canvas(os.path.join(her, "side.pdf"), pagesize=A4, invariant=1)
c.setFont("Helvetica", 14)
for i, linje in enumerate(["Brev om saken.", "Underskrevet av saksbehandleren.", "Med vennlig hilsen kontoret."]):
    c.drawString(72, 760 - 24 * i, linje)
c.showPage()
c.save()

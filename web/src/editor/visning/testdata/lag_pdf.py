"""Writes the PDF fixtures of the view tests with reportlab: two text pages
(the second with text turned 90 degrees), a scanned page (an image only) and
a form with a filled field."""
import io
import os
import sys

from PIL import Image, ImageDraw
from reportlab.lib.pagesizes import A4
from reportlab.lib.utils import ImageReader
from reportlab.pdfgen import canvas

ut = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))

c = canvas.Canvas(os.path.join(ut, "tekst.pdf"), pagesize=A4, invariant=1)
c.setFont("Helvetica", 12)
c.drawString(72, 770, "Ola Nordmann bor i Storgata 1.")
c.drawString(72, 750, "Fødselsnummer 01017012345.")
c.showPage()
c.setFont("Helvetica", 12)
c.drawString(72, 770, "Side to.")
c.saveState()
c.translate(300, 400)
c.rotate(90)
c.drawString(0, 0, "Rotert tekst om Kari")
c.restoreState()
c.showPage()
c.save()

bilde = Image.new("RGB", (600, 300), "white")
ImageDraw.Draw(bilde).text((40, 120), "Kari Hansen", fill="black")
b = io.BytesIO()
bilde.save(b, "PNG")
c = canvas.Canvas(os.path.join(ut, "skannet.pdf"), pagesize=(600, 300), invariant=1)
c.drawImage(ImageReader(io.BytesIO(b.getvalue())), 0, 0, 600, 300)
c.showPage()
c.save()

c = canvas.Canvas(os.path.join(ut, "skjema.pdf"), pagesize=A4, invariant=1)
c.setFont("Helvetica", 12)
c.drawString(72, 770, "Navn:")
c.acroForm.textfield(name="navn", value="Per Olsen", x=120, y=760, width=200, height=20, borderWidth=0)
c.showPage()
c.save()

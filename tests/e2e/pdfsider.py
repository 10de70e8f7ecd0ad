"""The PDF pages of tests/e2e/pdfsider.e2e.js. `lag` writes them with
reportlab into $HOME/pdfsider: a page turned 90 degrees, a scanned page (an
image only) and a filled form field. `sjekk` draws each page with pdftoppm at
the view's scale (2 × 72 dpi) and compares it loosely with the PNG the web
view showed (grey 8 × 8 blocks by PIL, ImageMagick's compare with a fuzz)."""
import base64
import io
import os
import subprocess
import sys

mappe = os.path.join(os.environ["HOME"], "pdfsider")
SIDER = ["rotert", "skannet", "skjema"]


def lag():
    from PIL import Image, ImageDraw
    from reportlab.lib.pagesizes import A4
    from reportlab.lib.utils import ImageReader
    from reportlab.pdfgen import canvas

    os.makedirs(mappe, exist_ok=True)
    c = canvas.Canvas(os.path.join(mappe, "rotert.pdf"), pagesize=A4, invariant=1)
    # reportlab lays the page out landscape (842 × 595) when it is turned; it shows upright.
    c.setPageRotation(90)
    c.setFont("Helvetica", 28)
    c.drawString(72, 480, "Ola Nordmann, Storgata 1")
    c.rect(72, 200, 300, 150, fill=1)
    c.showPage()
    c.save()

    bilde = Image.new("RGB", (1200, 600), "white")
    tegn = ImageDraw.Draw(bilde)
    tegn.rectangle((60, 60, 1140, 540), outline="black", width=8)
    tegn.rectangle((100, 250, 700, 330), fill="black")
    b = io.BytesIO()
    bilde.save(b, "PNG")
    c = canvas.Canvas(os.path.join(mappe, "skannet.pdf"), pagesize=(600, 300), invariant=1)
    c.drawImage(ImageReader(io.BytesIO(b.getvalue())), 0, 0, 600, 300)
    c.showPage()
    c.save()

    c = canvas.Canvas(os.path.join(mappe, "skjema.pdf"), pagesize=A4, invariant=1)
    c.setFont("Helvetica", 20)
    c.drawString(72, 770, "Navn:")
    c.acroForm.textfield(name="navn", value="Per Olsen", x=160, y=760, width=250, height=28, borderWidth=0, fontSize=18)
    c.showPage()
    c.save()


def sjekk():
    from PIL import Image

    feil = []
    for navn in SIDER:
        vist = os.path.join(mappe, navn + "-vist.png")
        with open(os.path.join(mappe, navn + ".b64"), "rb") as f:
            with open(vist, "wb") as ut:
                ut.write(base64.b64decode(f.read()))
        subprocess.run(["pdftoppm", "-png", "-r", "144", "-singlefile", os.path.join(mappe, navn + ".pdf"), os.path.join(mappe, navn + "-poppler")], check=True)
        poppler = os.path.join(mappe, navn + "-poppler.png")
        bilder = [Image.open(p) for p in (vist, poppler)]
        if bilder[0].size != bilder[1].size:
            feil.append(f"{navn}: visningen er {bilder[0].size}, pdftoppm {bilder[1].size}")
            continue
        # Grey blocks of 8 × 8 pixels: the two drawers' edge smoothing evens out,
        # a word or box drawn in one and not the other does not (a missing
        # field value changes about 40 blocks).
        små = []
        for bilde, p in zip(bilder, (vist, poppler)):
            liten = p[:-4] + "-8.png"
            bilde.convert("L").reduce(8).save(liten)
            små.append(liten)
        # compare writes the count of blocks that differ by more than the fuzz to stderr.
        r = subprocess.run(["compare", "-metric", "AE", "-fuzz", "15%", *små, "null:"], capture_output=True, text=True)
        ulike = int(float(r.stderr.split()[0]))
        print(f"{navn}: {bilder[0].size[0]} × {bilder[0].size[1]}, {ulike} av {Image.open(små[0]).size[0] * Image.open(små[0]).size[1]} blokker ulike", file=sys.stderr)
        if ulike > 10:
            feil.append(f"{navn}: {ulike} blokker skiller seg fra pdftoppm")
    if feil:
        sys.exit("; ".join(feil))


{"lag": lag, "sjekk": sjekk}[sys.argv[1]]()

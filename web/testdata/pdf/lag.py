#!/usr/bin/python3
"""Makes the PDF fixtures of the document tests with real writers: reportlab
for most, LibreOffice for one. Run from anywhere; writes beside this file."""
import os
import subprocess
import sys
import tempfile

from reportlab.lib import pdfencrypt
from reportlab.lib.pagesizes import A0, A3, A4
from reportlab.pdfgen import canvas

her = os.path.dirname(os.path.abspath(__file__))


def fnr(dato, løpe):
    """A national identity number with valid check digits."""
    s = [int(c) for c in dato + løpe]
    k1 = 11 - sum(a * b for a, b in zip(s, [3, 7, 6, 1, 8, 9, 4, 5, 2])) % 11
    k1 = 0 if k1 == 11 else k1
    s.append(k1)
    k2 = 11 - sum(a * b for a, b in zip(s, [5, 4, 3, 2, 7, 6, 5, 4, 3, 2])) % 11
    k2 = 0 if k2 == 11 else k2
    assert k1 < 10 and k2 < 10
    return dato + løpe + str(k1) + str(k2)


def lerret(navn, størrelse=A4, **kw):
    return canvas.Canvas(os.path.join(her, navn), pagesize=størrelse, invariant=1, **kw)


def tekst50():
    c = lerret("tekst50.pdf")
    for n in range(1, 51):
        c.setFont("Helvetica", 11)
        c.drawString(72, 780, f"Side {n} av journalen")
        c.drawString(72, 750, "Pasient: Kari Nordmann")
        c.drawString(72, 730, f"Fødselsnummer: {fnr('130972', '480')}")
        y = 700
        for i in range(30):
            c.drawString(72, y, f"Linje {i + 1}: vanlig tekst om behandlingen, uten noe som skal skjules.")
            y -= 18
        c.showPage()
    c.save()


def sperret():
    c = lerret("sperret.pdf")
    c.setFont("Helvetica", 12)
    c.drawString(72, 760, "N o r d m a n n")
    c.drawString(72, 730, "O l a  N o r d m a n n")
    # Every letter drawn on its own, a little apart.
    x = 72
    for t in "Hansen":
        c.drawString(x, 700, t)
        x += c.stringWidth(t, "Helvetica", 12) + 3
    c.drawString(72, 670, "Navn: Per Hansen")
    c.save()


def rotert():
    c = lerret("rotert.pdf")
    c.setFont("Helvetica", 12)
    c.drawString(72, 760, "Rett linje med Kari Nordmann")
    c.saveState()
    c.translate(200, 400)
    c.rotate(30)
    c.drawString(0, 0, "Skrå linje med Ola Nordmann")
    c.restoreState()
    c.save()


def kapiteler_rotert():
    from reportlab.pdfbase import pdfmetrics
    from reportlab.pdfbase.ttfonts import TTFont
    pdfmetrics.registerFont(TTFont("DejaVu", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"))
    c = lerret("kapiteler_rotert.pdf")
    # Small caps: each word's capital, then smaller capitals.
    x = 72
    for ord_ in ("Kontaktperson", "Marte", "Kvamme"):
        for i, tegn in enumerate(ord_.upper()):
            c.setFont("DejaVu", 12 if i == 0 else 9)
            c.drawString(x, 760, tegn)
            x += c.stringWidth(tegn, "DejaVu", 12 if i == 0 else 9)
        x += c.stringWidth(" ", "DejaVu", 12)
    # Turned and letter-spaced: pdf.js gives it word by word, the glyphs set apart with spaces.
    c.saveState()
    c.translate(150, 400)
    c.rotate(30)
    t = c.beginText(0, 0)
    t.setFont("DejaVu", 12)
    t.setCharSpace(2.5)
    t.textLine("Mottatt fra Jonas Fossum, telefon +47 22 33 44 55")
    c.drawText(t)
    c.restoreState()
    c.save()


def smaa():
    c = lerret("smaa.pdf", A3)
    c.setFont("Helvetica", 6)
    for i in range(20):
        c.drawString(60, 1100 - i * 8, f"Liten skrift {i}: Kari Nordmann, Storgata {i + 1}, 0150 Oslo.")
    c.save()


def skjema():
    c = lerret("skjema.pdf")
    c.setFont("Helvetica", 12)
    c.drawString(72, 705, "Navn:")
    c.acroForm.textfield(name="navn", value="Kari Nordmann", x=120, y=700, width=200, height=20,
                         borderWidth=0, fontName="Helvetica", fontSize=12)
    c.drawString(72, 655, "Ingen verdi her:")
    c.acroForm.textfield(name="tom", value="", x=180, y=650, width=200, height=20, borderWidth=0)
    c.drawString(72, 600, "Slutt på skjemaet")
    c.save()


def kryptert():
    krypt = pdfencrypt.StandardEncryption("", ownerPassword="eier", canPrint=1, canCopy=0, strength=128)
    c = lerret("kryptert.pdf", encrypt=krypt)
    c.setFont("Helvetica", 12)
    c.drawString(72, 760, "Kryptert brev til Kari Nordmann")
    c.save()


def a0():
    c = lerret("a0.pdf", A0)
    c.setFont("Helvetica", 40)
    c.drawString(200, 3000, "Plakat for Kari Nordmann")
    c.save()


def rotert90():
    # reportlab lays this page's media box out landscape (841.89 × 595.28).
    c = lerret("rotert90.pdf")
    c.setPageRotation(90)
    c.setFont("Helvetica", 12)
    c.drawString(72, 500, "Kari Nordmann")
    c.save()


def stokket():
    """Words of a line drawn out of order, upright and turned; two columns on shared baselines drawn column by column."""
    from reportlab.pdfbase import pdfmetrics
    from reportlab.pdfbase.ttfonts import TTFont
    if "DejaVu" not in pdfmetrics.getRegisteredFontNames():
        pdfmetrics.registerFont(TTFont("DejaVu", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"))
    c = lerret("stokket.pdf")
    c.setFont("DejaVu", 12)

    def stokk(x, y, ord_, orden):
        """Draws the words at the places they have in the line, in the given order."""
        steder, px = [], x
        for o in ord_:
            steder.append(px)
            px += c.stringWidth(o + " ", "DejaVu", 12)
        for i in orden:
            c.drawString(steder[i], y, ord_[i])

    c.drawString(60, 790, "Notat fra legen")
    stokk(60, 760, ["Lege:", "Håvard", "Lien"], [2, 0, 1])
    stokk(60, 730, ["Pasient", "Kari", "Nordmann,", "fnr", "13097248022"], [4, 1, 3, 0, 2])
    c.drawString(60, 700, "Neste linje står i orden.")
    c.saveState()
    c.translate(150, 450)
    c.rotate(30)
    stokk(0, 0, ["Mottatt", "fra", "Ola", "Nordmann"], [3, 0, 2, 1])
    c.restoreState()
    for x, spalte in ((60, "Venstre"), (320, "Høyre")):
        for i, tall in enumerate(("en", "to")):
            c.drawString(x, 300 - 15 * i, f"{spalte} spalte {tall}")
    c.save()


def vedlegg():
    """A note, form tooltips and a chosen value, and an attached file with a value in its name, text and description (qpdf)."""
    with tempfile.TemporaryDirectory() as d:
        rå = os.path.join(d, "uten-vedlegg.pdf")
        c = canvas.Canvas(rå, pagesize=A4, invariant=1)
        c.setFont("Helvetica", 12)
        c.drawString(72, 760, "Søknad om parkering")
        c.drawString(72, 720, "Søker:")
        c.acroForm.choice(name="soker", value="Kari Nordmann", options=["Kari Nordmann", "Per Hansen"], x=140, y=712, width=200, height=20,
                          tooltip="Velg Per Hansen")
        c.acroForm.checkbox(name="samtykke", x=140, y=680, checked=True, tooltip="Samtykke fra Ola Nordmann")
        c.textAnnotation("Kontrollert: Ola Nordmann, Storgata 5", Rect=(400, 750, 420, 770), relative=0)
        c.drawString(72, 640, "Vedtaket sendes i posten.")
        c.save()
        fil = os.path.join(d, "Legeerklæring Kari Nordmann.txt")
        with open(fil, "w", encoding="utf-8") as f:
            f.write("Legeerklæring for Kari Nordmann, Storgata 5.\n")
        subprocess.run(["qpdf", rå, "--add-attachment", fil, "--description=Erklæring Kari Nordmann", "--", os.path.join(her, "vedlegg.pdf")],
                       check=True, capture_output=True)


def tom():
    c = lerret("tom.pdf")
    c.rect(100, 100, 200, 200, fill=1)
    c.save()


def passord():
    c = lerret("passord.pdf", encrypt=pdfencrypt.StandardEncryption("hemmelig", ownerPassword="eier", strength=128))
    c.drawString(72, 760, "Bak passord")
    c.save()


def libreoffice(navn="libreoffice", sider=50):
    with tempfile.TemporaryDirectory() as d:
        kilde = os.path.join(d, f"{navn}.fodt")
        avsnitt = []
        for n in range(1, sider + 1):
            brudd = ' text:style-name="Brudd"' if n > 1 else ""
            avsnitt.append(f"<text:p{brudd}>Side {n}: Kari Nordmann bor i Storgata 5, 0150 Oslo.</text:p>")
            avsnitt += [f"<text:p>Avsnitt {i + 1} med vanlig tekst om saken.</text:p>" for i in range(25)]
        with open(kilde, "w", encoding="utf-8") as f:
            f.write(f"""<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">
<office:automatic-styles><style:style style:name="Brudd" style:family="paragraph"><style:paragraph-properties fo:break-before="page"/></style:style></office:automatic-styles>
<office:body><office:text>{''.join(avsnitt)}</office:text></office:body></office:document>""")
        subprocess.run(["soffice", "--headless", f"-env:UserInstallation=file://{d}/profil", "--convert-to", "pdf", "--outdir", her, kilde],
                       check=True, capture_output=True)


def libreoffice2():
    libreoffice("libreoffice2", 2)


def brev():
    """Two pages with the planted values, for copies with sealed cut-outs and their restore."""
    c = lerret("brev.pdf")
    c.setTitle("Brev om saken")
    c.setAuthor("Saksbehandler")
    for n in (1, 2):
        c.setFont("Helvetica", 14)
        c.drawString(72, 760, f"Side {n}: brev til Kari Nordmann om saken.")
        c.drawString(72, 730, "Hun bor i Storgata 5 i Oslo.")
        c.drawString(72, 700, "Med vennlig hilsen kontoret.")
        c.showPage()
    c.save()


# Names on the command line make only those fixtures.
for lag in (brev, tekst50, sperret, rotert, kapiteler_rotert, smaa, skjema, kryptert, a0, rotert90, stokket, vedlegg, tom, passord, libreoffice, libreoffice2):
    if len(sys.argv) < 2 or lag.__name__ in sys.argv[1:]:
        lag()

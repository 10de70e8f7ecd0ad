#!/usr/bin/python3
"""Real documents with planted Norwegian personal data, written by real writers.

    lag_korpus.py <folder> [--raskt]

Writes the documents into <folder> and the planted values into
<folder>/../plantet.json (one list per file: the exact forms planted). The
same run gives the same files (fixed seeds, fixed dates). --raskt leaves out
what is slow to make or to read (LibreOffice, pictures, scanned pages).
"""
import base64, datetime, email.message, email.policy, email.utils, json, mailbox, os, pathlib, random, shutil, subprocess, sys, tempfile

ut = pathlib.Path(sys.argv[1])
raskt = "--raskt" in sys.argv
ut.mkdir(parents=True, exist_ok=True)
plantet = {}
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
FONTB = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def fnr(dato, ind):
    """An identity number with valid check digits for date ddmmyy and a 3-digit individual number."""
    for i in range(ind, ind + 50):
        s = dato + "%03d" % i
        d = [int(c) for c in s]
        k1 = 11 - sum(a * b for a, b in zip(d, [3, 7, 6, 1, 8, 9, 4, 5, 2])) % 11
        k1 = 0 if k1 == 11 else k1
        if k1 == 10:
            continue
        d.append(k1)
        k2 = 11 - sum(a * b for a, b in zip(d, [5, 4, 3, 2, 7, 6, 5, 4, 3, 2])) % 11
        k2 = 0 if k2 == 11 else k2
        if k2 == 10:
            continue
        return s + str(k1) + str(k2)
    raise ValueError(dato)


def kontonr(start):
    for i in range(start, start + 50):
        s = "%010d" % i
        k = 11 - sum(int(c) * w for c, w in zip(s, [5, 4, 3, 2, 7, 6, 5, 4, 3, 2])) % 11
        k = 0 if k == 11 else k
        if k != 10:
            return s + str(k)
    raise ValueError(start)


# The people. Each file plants a few of them in the ways people write them.
F1 = fnr("010190", 123)            # 01019012345-like
F2 = fnr("150385", 442)
D1 = fnr("450572", 311)            # D-number (day + 40)
K1 = kontonr(1503_22_1234)
K2 = kontonr(9710_05_4321)
mellom = lambda f: f[:6] + " " + f[6:]
prikk = lambda k: k[:4] + "." + k[4:6] + "." + k[6:]


def verdier(*v):
    return [x for x in v]


def noter(navn, *v):
    plantet[navn] = sorted(set(plantet.get(navn, []) + list(v)))


# A body of text used by many kinds, with the values in several forms.
def brevtekst(navn="Kari Nordmann", f=F1, tlf="tlf. 22 33 44 55", mob="+47 915 12 345",
              adr="Storgata 12 B, 0155 Oslo", epost="kari.nordmann@example.no", konto=K1):
    return [
        "Vedtak om tilskudd",
        f"Søker: {navn}",
        f"Fødselsnummer: {mellom(f)}",
        f"Adresse: {adr}",
        f"Kontakt {navn.split()[0]} på {tlf} eller mobil {mob}, e-post {epost}.",
        f"Beløpet utbetales til konto {prikk(konto)}.",
        f"{navn} har diabetes type 2 og får oppfølging hos fastlegen.",
        "Med vennlig hilsen",
        "Saksbehandler Ola Hansen",
    ], [navn, f, mellom(f), epost, prikk(konto), "22 33 44 55", "915 12 345", "Storgata 12 B", "Ola Hansen"]


# ---------------------------------------------------------------- PDF (reportlab)
from reportlab.lib.pagesizes import A4, landscape
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas
from reportlab.lib import colors

pdfmetrics.registerFont(TTFont("DejaVu", FONT))
pdfmetrics.registerFont(TTFont("DejaVuB", FONTB))


def ny_pdf(navn, tittel=None, forfatter=None):
    c = canvas.Canvas(str(ut / navn), pagesize=A4, invariant=1)
    if tittel:
        c.setTitle(tittel)
    if forfatter:
        c.setAuthor(forfatter)
    return c


# Plain letter in Helvetica, with metadata and an outline.
linjer, v = brevtekst()
c = ny_pdf("brev.pdf", tittel="Vedtak for Kari Nordmann", forfatter="Ola Hansen")
y = 780
c.setFont("Helvetica", 11)
for l in linjer:
    c.drawString(72, y, l.replace("ø", "o") if False else l)
    y -= 18
c.bookmarkPage("s1")
c.addOutlineEntry("Vedtak for Kari Nordmann", "s1", 0)
c.showPage()
c.save()
noter("brev.pdf", *v, "Vedtak for Kari Nordmann")

# TTF with æøå, two columns, a table, small print, a rotated line and a second page turned.
c = ny_pdf("notat_ttf.pdf", tittel="Notat", forfatter="Kari Nordmann")
c.setFont("DejaVu", 10)
venstre = [f"Pasient: Åse Bjørnstad", f"F.nr. {F2}", "Tlf: 22 44 66 88", "Bjørnstadvegen 7, 2815 Gjøvik"]
høyre = ["Pårørende: Øyvind Bjørnstad", "Mobil 934 56 789", "oyvind.bjornstad@example.no", f"Konto {K2}"]
for i, (a, b) in enumerate(zip(venstre, høyre)):
    c.drawString(50, 780 - 16 * i, a)
    c.drawString(310, 780 - 16 * i, b)
# A table.
rader = [["Navn", "Fødselsnr.", "Telefon"], ["Lars Johansen", mellom(fnr("120467", 201)), "41 22 33 44"],
         ["Ingrid Bakken", fnr("300899", 512), "98 76 54 32"]]
for r, rad in enumerate(rader):
    for k, celle in enumerate(rad):
        c.rect(50 + 170 * k, 680 - 20 * r, 170, 20)
        c.drawString(55 + 170 * k, 686 - 20 * r, celle)
c.setFont("DejaVu", 6)
c.drawString(50, 560, f"Liten skrift: D-nummer {D1} tilhører Sigrid Lunde.")
c.saveState()
c.translate(500, 300)
c.rotate(90)
c.setFont("DejaVuB", 12)
c.drawString(0, 0, "Rotert: Magnus Berg")
c.restoreState()
c.showPage()
c.setPageRotation(90)
c.setFont("DejaVu", 11)
c.drawString(72, 500, "Side to: Henrik Solberg, henrik.solberg@example.com")
c.showPage()
c.save()
noter("notat_ttf.pdf", "Åse Bjørnstad", F2, "22 44 66 88", "Bjørnstadvegen 7", "Øyvind Bjørnstad", "934 56 789",
      "oyvind.bjornstad@example.no", K2, "Lars Johansen", fnr("120467", 201), "41 22 33 44", "Ingrid Bakken",
      fnr("300899", 512), "98 76 54 32", D1, "Sigrid Lunde", "Magnus Berg", "Henrik Solberg",
      "henrik.solberg@example.com", "Kari Nordmann")

# A form with a filled field and an annotation.
c = ny_pdf("skjema.pdf")
c.setFont("Helvetica", 12)
c.drawString(72, 780, "Søknadsskjema")
c.drawString(72, 750, "Navn:")
c.acroForm.textfield(name="navn", value="Nora Eriksen", x=130, y=740, width=250, height=20)
c.drawString(72, 710, "Fødselsnummer:")
c.acroForm.textfield(name="fnr", value=fnr("050578", 334), x=190, y=700, width=200, height=20)
c.linkURL("mailto:nora.eriksen@example.no", (72, 640, 300, 660))
c.drawString(72, 645, "Skriv til nora.eriksen@example.no")
c.showPage()
c.save()
noter("skjema.pdf", "Nora Eriksen", fnr("050578", 334), "nora.eriksen@example.no")

# An attachment in the PDF (reportlab has no embedded-file API; pdf-lib via node is not used here).

# ---------------------------------------------------------------- scanned-looking PDF (page images only)
from PIL import Image, ImageDraw, ImageFont, ImageFilter
tmp = pathlib.Path(tempfile.mkdtemp())

fnt = ImageFont.truetype(FONT, 34)


def side_bilde(linjer, størrelse=(1240, 1754), skrift=fnt):
    im = Image.new("L", størrelse, 255)
    d = ImageDraw.Draw(im)
    y = 150
    for l in linjer:
        d.text((110, y), l, font=skrift, fill=0)
        y += 60
    return im


skann_linjer = ["Henvisning", "Pasient: Kari Nordmann", f"Fødselsnummer {F1}", "Adresse: Storgata 12 B, 0155 Oslo",
                "Telefon 22 33 44 55", "Diagnose: depresjon"]
if not raskt:
    im = side_bilde(skann_linjer).filter(ImageFilter.GaussianBlur(0.6))
    im.save(tmp / "s.png", dpi=(150, 150))
    c = ny_pdf("skannet.pdf")
    c.drawImage(str(tmp / "s.png"), 0, 0, width=A4[0], height=A4[1])
    c.showPage()
    c.save()
    noter("skannet.pdf", "Kari Nordmann", F1, "Storgata 12 B", "22 33 44 55")

# Text layer plus a scanned image on the same page.
c = ny_pdf("blandet.pdf")
c.setFont("Helvetica", 12)
c.drawString(72, 800, "Innkomne dokumenter for Per Olsen")
bit = side_bilde([f"Fnr: {F2}", "Per Olsen"], (1000, 220), ImageFont.truetype(FONT, 44))
bit.save(tmp / "b.png", dpi=(200, 200))
c.drawImage(str(tmp / "b.png"), 72, 600, width=360, height=80)
c.showPage()
c.save()
noter("blandet.pdf", "Per Olsen", F2)

# ---------------------------------------------------------------- LibreOffice PDF (subset Identity-H fonts)
import docx
doc = docx.Document()
linjer, v = brevtekst(navn="Åsmund Grønli", f=F2, epost="asmund.gronli@example.no", adr="Kongens gate 3, 7011 Trondheim")
for l in linjer:
    doc.add_paragraph(l)
doc.core_properties.author = "Åsmund Grønli"
doc.save(tmp / "lo_brev.docx")
if not raskt:
    subprocess.run(["soffice", "--headless", f"-env:UserInstallation=file://{tmp}/lo", "--convert-to", "pdf", "--outdir", str(ut),
                    str(tmp / "lo_brev.docx")], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    noter("lo_brev.pdf", *[x for x in v if x != "Storgata 12 B"], "Åsmund Grønli", "Kongens gate 3")

    # RTF by LibreOffice.
    subprocess.run(["soffice", "--headless", f"-env:UserInstallation=file://{tmp}/lo", "--convert-to", "rtf", "--outdir", str(ut),
                    str(tmp / "lo_brev.docx")], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    noter("lo_brev.rtf", *[x for x in v if x != "Storgata 12 B"], "Kongens gate 3")

    # ---------------------------------------------------------------- images
    from PIL import TiffImagePlugin
    from PIL.TiffImagePlugin import ImageFileDirectory_v2

    bilde = side_bilde(["Kari Nordmann", f"Fnr {mellom(F1)}", "Storgata 12 B, 0155 Oslo"], (1200, 400), ImageFont.truetype(FONT, 46)).convert("RGB")
    exif = Image.Exif()
    exif[0x013B] = "Kari Nordmann"                  # Artist
    exif[0x010E] = "Bilde av Ola Hansen"            # ImageDescription
    exif[0x8298] = "Per Olsen"                      # Copyright
    bilde.save(ut / "foto.jpg", quality=92, exif=exif)
    noter("foto.jpg", "Kari Nordmann", F1, mellom(F1), "Storgata 12 B", "Ola Hansen", "Per Olsen")
    xmp = ('<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">'
           '<rdf:Description xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:creator>Ingrid Bakken</dc:creator>'
           '</rdf:Description></rdf:RDF></x:xmpmeta>')
    from PIL import PngImagePlugin
    info = PngImagePlugin.PngInfo()
    info.add_text("Author", "Ingrid Bakken")
    info.add_itxt("XML:com.adobe.xmp", xmp)
    side_bilde(["Ingrid Bakken", "tlf. 98 76 54 32"], (900, 260), ImageFont.truetype(FONT, 46)).save(ut / "skjermbilde.png", pnginfo=info)
    noter("skjermbilde.png", "Ingrid Bakken", "98 76 54 32")

    sider = [side_bilde(["Side en", "Lars Johansen", f"Fnr {fnr('120467', 201)}"], (1000, 400), ImageFont.truetype(FONT, 44)),
             side_bilde(["Side to", "Nora Eriksen", "nora.eriksen@example.no"], (1000, 400), ImageFont.truetype(FONT, 44))]
    sider[0].save(ut / "sider.tif", save_all=True, append_images=sider[1:], compression="tiff_lzw")
    noter("sider.tif", "Lars Johansen", fnr("120467", 201), "Nora Eriksen", "nora.eriksen@example.no")

# ---------------------------------------------------------------- e-mail
from email.headerregistry import Address
m = email.message.EmailMessage()
m["From"] = Address("Kari Nordmann", addr_spec="kari.nordmann@example.no")
m["To"] = Address("Øyvind Bjørnstad", addr_spec="oyvind.bjornstad@example.no")
m["Subject"] = "Søknad for Åse Bjørnstad"
m["Date"] = "Tue, 01 Dec 2026 10:00:00 +0100"
m["Message-ID"] = "<kari.nordmann@example.no>"
tekst = "\n".join(brevtekst()[0]) + "\n"
m.set_content(tekst, cte="quoted-printable")
m.add_alternative("<html><body><p>" + "</p><p>".join(brevtekst()[0]) + "</p></body></html>", subtype="html", cte="base64")
m.add_attachment(("Vedlegg: Lars Johansen, fnr " + fnr("120467", 201) + "\n").encode("utf-8"), maintype="text",
                 subtype="plain", filename="vedlegg.txt")
m.add_attachment((tmp / "lo_brev.docx").read_bytes(), maintype="application",
                 subtype="vnd.openxmlformats-officedocument.wordprocessingml.document", filename="brev.docx")
m.add_attachment((ut / "skjema.pdf").read_bytes(), maintype="application", subtype="pdf", filename="skjema.pdf")
(ut / "epost.eml").write_bytes(m.as_bytes(policy=email.policy.SMTP))
_, v = brevtekst()
noter("epost.eml", *v, "Øyvind Bjørnstad", "oyvind.bjornstad@example.no", "Åse Bjørnstad", "Lars Johansen", fnr("120467", 201),
      F2, "Åsmund Grønli", "asmund.gronli@example.no", "Nora Eriksen", fnr("050578", 334))

mb = mailbox.mbox(str(ut / "innboks.mbox"))
for navn, adr, f in [("Lars Johansen", "lars.johansen@example.no", fnr("120467", 201)), ("Ingrid Bakken", "ingrid.bakken@example.com", F2)]:
    e = email.message.EmailMessage()
    e["From"] = Address(navn, addr_spec=adr)
    e["To"] = "post@kommune.example.no"
    e["Subject"] = f"Henvendelse fra {navn}"
    e["Date"] = "Wed, 02 Dec 2026 09:00:00 +0100"
    e.set_content(f"Hei,\n\nJeg heter {navn} og har fødselsnummer {f}.\nRing meg på +47 915 12 345.\n\nHilsen {navn}\n", cte="base64")
    mb.add(e)
mb.flush()
noter("innboks.mbox", "Lars Johansen", "lars.johansen@example.no", fnr("120467", 201), "Ingrid Bakken", "ingrid.bakken@example.com",
      F2, "915 12 345")

# ---------------------------------------------------------------- text kinds
linjer, v = brevtekst()
(ut / "brev_utf8.txt").write_text("\n".join(linjer) + "\n", encoding="utf-8")
noter("brev_utf8.txt", *v)
linjer2, v2 = brevtekst(navn="Åse Bjørnstad", f=F2, tlf="22 44 66 88", epost="ase.bjornstad@example.no",
                        adr="Bjørnstadvegen 7, 2815 Gjøvik", konto=K2)
(ut / "brev_utf16.txt").write_bytes("\r\n".join(linjer2).encode("utf-16"))
noter("brev_utf16.txt", *[x for x in v2 if x != "Storgata 12 B"], "Bjørnstadvegen 7")
(ut / "brev_latin1.txt").write_bytes(("\r\n".join(linjer2) + "\r\n").encode("latin-1"))
noter("brev_latin1.txt", *[x for x in v2 if x != "Storgata 12 B"], "Bjørnstadvegen 7")
(ut / "liste_semikolon.csv").write_text(
    "Navn;Fødselsnummer;Telefon;Adresse\r\n"
    f"Kari Nordmann;{F1};22 33 44 55;\"Storgata 12 B, 0155 Oslo\"\r\n"
    f"Lars Johansen;{fnr('120467', 201)};41 22 33 44;\"Kirkeveien 5; 0368 Oslo\"\r\n", encoding="utf-8")
noter("liste_semikolon.csv", "Kari Nordmann", F1, "22 33 44 55", "Storgata 12 B", "Lars Johansen", fnr("120467", 201),
      "41 22 33 44", "Kirkeveien 5")
(ut / "liste_komma.csv").write_text(
    "navn,epost,konto\n"
    f"\"Bakken, Ingrid\",ingrid.bakken@example.com,{K1}\n"
    f"Nora Eriksen,nora.eriksen@example.no,{prikk(K2)}\n", encoding="utf-8")
noter("liste_komma.csv", "Ingrid", "Bakken", "ingrid.bakken@example.com", K1, "Nora Eriksen", "nora.eriksen@example.no", prikk(K2))
(ut / "sak.json").write_text(json.dumps({"sak": 41, "part": {"navn": "Magnus Berg", "fnr": D1, "telefon": "+47 934 56 789",
                                         "epost": "magnus.berg@example.no"}, "notat": "Magnus Berg har astma."},
                                        ensure_ascii=False, indent=2), encoding="utf-8")
noter("sak.json", "Magnus Berg", D1, "934 56 789", "magnus.berg@example.no")
(ut / "referat.md").write_text(
    "---\ntittel: Referat\nforfatter: Henrik Solberg\nepost: henrik.solberg@example.com\n---\n\n"
    "# Møte med Sigrid Lunde\n\nSigrid Lunde (fnr " + mellom(F2) + ") bor i Storgata 12 B, 0155 Oslo.\n", encoding="utf-8")
noter("referat.md", "Henrik Solberg", "henrik.solberg@example.com", "Sigrid Lunde", F2, mellom(F2), "Storgata 12 B")

shutil.rmtree(tmp, ignore_errors=True)
(ut.parent / "plantet.json").write_text(json.dumps(plantet, ensure_ascii=False, indent=1), encoding="utf-8")

#!/usr/bin/python3
"""Shapes the other corpora do not hold, with Norwegian personal data planted
where real writers put it: LibreOffice PDFs with footnotes, endnotes, text
boxes, columns, comments, bookmarks and PDF/A metadata; PDFs with attached
files, annotations and form choices; text drawn glyph by glyph, spaced, in
small caps, invisible, under a picture, in a Type3 font; an OCR'd scan with
its invisible text layer; a turned JPEG scan; a 36-page PDF; Word parts for
endnotes, hidden runs, tracked moves, MERGEFIELD results, comment replies and
their people, text boxes with their VML twin, SmartArt data, HTML chunks and
document variables; workbooks with threaded comments, chart titles, input
messages, text rules and far-away cells; CSV in Windows-1252, UTF-8 with BOM
and UTF-16; HTML-only and forwarded e-mail with encoded names and folded
headers; text with values over line breaks, dotted numbers and c/o; names in
file and folder names; .doc and .odt, which Vuzuv does not read.

    lag.py <mappe> [--utvalg]

Writes the documents into <mappe> and <mappe>/../plantet.json: per file (its
path in the folder) the planted values ({art, verdi}) and the ordinary words
that must survive ({art: "behold", verdi}). Deterministic. --utvalg writes
only the slice the command-line test runs (no LibreOffice start)."""
import base64, datetime, email.message, email.policy, email.utils, io, json, pathlib, re, shutil, subprocess, sys, tempfile
sys.path.insert(0, str(pathlib.Path(__file__).parent.parent))
sys.path.insert(0, str(pathlib.Path(__file__).parent.parent / "kontorkorpus"))
import verdier  # the identity and account numbers' check digits
from plantering import behold, endre_pakke, esc, fnr, mellom, n, noter, plantet, skriv_plantet

ut = pathlib.Path(sys.argv[1])
utvalg = "--utvalg" in sys.argv
ut.mkdir(parents=True, exist_ok=True)
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
tmp = pathlib.Path(tempfile.mkdtemp(prefix="lekkasje2-"))




class P:
    def __init__(self, nr, fornavn, etternavn, dag, mnd, aar, d_nummer=False):
        self.fornavn, self.etternavn = fornavn, etternavn
        self.navn = f"{fornavn} {etternavn}"
        self.fnr = fnr(dag + (40 if d_nummer else 0), mnd, aar, 200 + 31 * nr)
        self.konto = verdier.konto(1254_10_0000 + 6337 * nr).replace(".", "")
        lokal = f"{fornavn}.{etternavn}".lower().translate(str.maketrans({"æ": "ae", "ø": "o", "å": "a", " ": ""}))
        self.epost = f"{lokal}@example.no"
        self.mobil = f"{9 if nr % 2 else 4}{(12345670 + 7331 * nr) % 10**7:07d}"


SOLVEIG = P(0, "Solveig", "Haugland", 14, 2, 1979)
EIRIK = P(1, "Eirik", "Brattli", 3, 11, 1985)
MARTE = P(2, "Marte", "Kvamme", 22, 6, 1991)
HAVARD = P(3, "Håvard", "Lien", 9, 9, 1968)
INGEBORG = P(4, "Ingeborg", "Sæter", 30, 4, 1957, d_nummer=True)
JONAS = P(5, "Jonas", "Fossum", 17, 1, 2003)
THEA = P(6, "Thea", "Rønning", 5, 5, 1999)
SINDRE = P(7, "Sindre", "Bakkevold", 28, 8, 1974)
HANNE = P(8, "Hanne", "Strøm", 11, 12, 1982)
EVEN = P(9, "Even", "Tveit", 1, 3, 1960)
MATHILDE = P(10, "Mathilde", "Aasen", 19, 10, 2011)
KRISTOFFER = P(11, "Kristoffer", "Moe", 7, 7, 1988)
RAGNHILD = P(12, "Ragnhild", "Vik", 25, 1, 1949)
AMUND = P(13, "Amund", "Hovland", 13, 3, 1977)












def prikk(f):
    return f"{f[:6]}.{f[6:]}"


def kjør(*a, **k):
    return subprocess.run(list(a), check=True, capture_output=True, timeout=240, **k)


def soffice(kilde, til, mappe):
    kjør("soffice", f"-env:UserInstallation=file://{tmp}/profil", "--headless", "--convert-to", til, "--outdir", str(mappe), str(kilde))


def bilde(linjer, størrelse=None, skrift=40):
    from PIL import Image, ImageDraw, ImageFont
    f = ImageFont.truetype(FONT, skrift)
    im = Image.new("RGB", størrelse or (1400, 60 + int(skrift * 1.5) * len(linjer)), "white")
    d = ImageDraw.Draw(im)
    for i, l in enumerate(linjer):
        d.text((40, 30 + int(skrift * 1.5) * i), l, fill="black", font=f)
    return im


def png(linjer, **k):
    b = io.BytesIO()
    bilde(linjer, **k).save(b, "PNG")
    return b.getvalue()


# ============================================================ LibreOffice Writer
ODF_NS = {"office": "office:1.0", "style": "style:1.0", "text": "text:1.0", "table": "table:1.0", "draw": "drawing:1.0",
          "fo": "xsl-fo-compatible:1.0", "meta": "meta:1.0", "svg": "svg-compatible:1.0"}


def rapport_fodt(fil):
    """One Writer document with the places a report holds text; the same source gives PDF, docx, odt and doc."""
    S, E, M, H, I, J = SOLVEIG, EIRIK, MARTE, HAVARD, INGEBORG, JONAS
    attr = " ".join(f'xmlns:{k}="urn:oasis:names:tc:opendocument:xmlns:{v}"' for k, v in ODF_NS.items())
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<office:document {attr} xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:dc="http://purl.org/dc/elements/1.1/"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
<office:meta><dc:title>Tilsynsrapport {esc(n(fil, S))}</dc:title><dc:subject>Fødselsnummer {noter(fil, 'fnr', S.fnr)}</dc:subject>
<dc:creator>{esc(n(fil, E))}</dc:creator><meta:initial-creator>{esc(E.navn)}</meta:initial-creator>
<meta:keyword>{esc(noter(fil, 'epost', E.epost))}</meta:keyword></office:meta>
<office:automatic-styles>
<style:style style:name="Sect1" style:family="section"><style:section-properties><style:columns fo:column-count="2" fo:column-gap="0.8cm"/></style:section-properties></style:style>
<style:page-layout style:name="pm1"><style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm" fo:margin="2cm"/>
<style:header-style/><style:footer-style/></style:page-layout></office:automatic-styles>
<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="pm1">
<style:header><text:p>Tilsyn i hjemmet til {esc(n(fil, S))}</text:p></style:header>
<style:footer><text:p>Kontaktperson {esc(n(fil, H))}, mobil {noter(fil, 'telefon', HAVARD.mobil[:3] + ' ' + HAVARD.mobil[3:5] + ' ' + HAVARD.mobil[5:])}</text:p></style:footer>
</style:master-page></office:master-styles>
<office:body><office:text>
<text:h text:outline-level="1"><text:bookmark text:name="{esc(S.fornavn)}_{esc(S.etternavn)}"/>Rapport om {esc(n(fil, S))}</text:h>
<text:p>Tilsynet ble gjennomført i samarbeid med kommunens helsetjeneste.<text:note text:id="fn1" text:note-class="footnote"><text:note-citation>1</text:note-citation><text:note-body><text:p>Opplyst av nabo {esc(n(fil, M))}, tlf. {noter(fil, 'telefon', '22 41 87 30')}.</text:p></text:note-body></text:note></text:p>
<text:p>Vurderingen bygger på journalen.<text:note text:id="en1" text:note-class="endnote"><text:note-citation>i</text:note-citation><text:note-body><text:p>Journal for {esc(n(fil, I))}, D-nummer {noter(fil, 'dnummer', I.fnr)}.</text:p></text:note-body></text:note></text:p>
<text:section text:style-name="Sect1" text:name="Spalter">
<text:p>Venstre spalte: {esc(n(fil, J))} er pårørende og bor i {noter(fil, 'adresse', 'Fjellveien 18')}, 5019 Bergen. Han har ansvar for innkjøp og følger opp legetimene.</text:p>
<text:p>Høyre spalte: {esc(n(fil, J, 'Jonas'))} kan nås på {noter(fil, 'epost', J.epost)} eller konto {noter(fil, 'konto', J.konto)} for refusjon.</text:p>
</text:section>
<text:p>Se <text:a xlink:type="simple" xlink:href="mailto:{noter(fil, 'epost', M.epost)}">kontaktskjemaet</text:a> for spørsmål.</text:p>
<text:p>Merknad.<office:annotation><dc:creator>{esc(n(fil, H))}</dc:creator><dc:date>2024-03-01T09:00:00</dc:date><text:p>Ring {esc(n(fil, S, 'Solveig'))} før besøket, fnr {mellom(S.fnr)}.</text:p></office:annotation></text:p>
<table:table table:name="Deltakere"><table:table-column table:number-columns-repeated="2"/>
<table:table-row><table:table-cell><text:p>Navn</text:p></table:table-cell><table:table-cell><text:p>Rolle</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell><text:p>{esc(n(fil, E))}</text:p></table:table-cell><table:table-cell><text:p>Tilsynsfører</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell><text:p>{esc(n(fil, M))}</text:p></table:table-cell><table:table-cell><text:p>Nabo</text:p></table:table-cell></table:table-row>
</table:table>
<text:p><draw:frame draw:name="Boks" text:anchor-type="paragraph" svg:width="14cm" svg:height="2.5cm"><draw:text-box><text:p>Tekstboks: {esc(n(fil, S))} har diabetes og bruker insulin.</text:p></draw:text-box></draw:frame></text:p>
<text:p>Konklusjon: tilsynet avsluttes.</text:p>
</office:text></office:body></office:document>"""


def libreoffice_filer():
    kilde = tmp / "tilsynsrapport.fodt"
    valg = ('{"SelectPdfVersion":{"type":"long","value":"2"},"UseTaggedPDF":{"type":"boolean","value":"true"},'
            '"ExportNotes":{"type":"boolean","value":"true"},"ExportBookmarks":{"type":"boolean","value":"true"}}')
    for fil, til in [("tilsynsrapport.pdf", "pdf:writer_pdf_Export:" + valg), ("tilsynsrapport.docx", "docx:MS Word 2007 XML"),
                     ("tilsynsrapport.odt", "odt"), ("tilsynsrapport.doc", "doc:MS Word 97")]:
        kilde.write_text(rapport_fodt(fil), encoding="utf-8")
        soffice(kilde, til, ut)
        behold(fil, "Tilsynsfører", "Konklusjon", "helsetjeneste")


# ============================================================ PDFs (reportlab, qpdf, matplotlib, tesseract)
def pdf_lerret(sti):
    from reportlab.lib.pagesizes import A4
    from reportlab.pdfbase import pdfmetrics
    from reportlab.pdfbase.ttfonts import TTFont
    from reportlab.pdfgen import canvas
    if "DejaVu" not in pdfmetrics.getRegisteredFontNames():
        pdfmetrics.registerFont(TTFont("DejaVu", FONT))
    return canvas.Canvas(str(sti), pagesize=A4, invariant=1)


def tegn_pdf():
    """Text as odd writers draw it: glyph by glyph, spaced, small caps, out of order, turned, invisible, hidden under a picture."""
    fil = "tegnsetting.pdf"
    c = pdf_lerret(ut / fil)
    c.setFont("DejaVu", 12)
    c.drawString(60, 790, "Notat fra hjemmebesøk")
    # Every glyph its own string.
    x = 60
    for tegn in "Pasient: " + n(fil, SOLVEIG):
        c.drawString(x, 760, tegn)
        x += c.stringWidth(tegn, "DejaVu", 12)
    # Character spacing.
    t = c.beginText(60, 730)
    t.setFont("DejaVu", 12)
    t.setCharSpace(2.5)
    t.textLine("Pårørende: " + n(fil, EIRIK) + ", fnr " + noter(fil, "fnr", EIRIK.fnr))
    c.drawText(t)
    # Small caps: a capital, then smaller capitals.
    x = 60
    for ord_ in ("Kontaktperson", MARTE.fornavn, MARTE.etternavn):
        for i, tegn in enumerate(ord_.upper()):
            størrelse = 12 if i == 0 else 9
            c.setFont("DejaVu", størrelse)
            c.drawString(x, 700, tegn)
            x += c.stringWidth(tegn, "DejaVu", størrelse)
        x += 5
    n(fil, MARTE, MARTE.navn.upper())
    # The surname drawn before the first name, to its right.
    c.setFont("DejaVu", 12)
    c.drawString(60 + c.stringWidth("Lege: Håvard ", "DejaVu", 12), 670, "Lien")
    c.drawString(60, 670, "Lege: Håvard ")
    n(fil, HAVARD)
    # Turned 30 degrees, still letter-spaced (the spacing outlives its text object).
    c.saveState()
    c.translate(200, 480)
    c.rotate(30)
    c.drawString(0, 0, "Mottatt fra " + n(fil, JONAS) + " " + noter(fil, "telefon", "+47 22 33 44 55"))
    c.restoreState()
    # Invisible text, as an OCR layer leaves it.
    t = c.beginText(60, 420)
    t.setFont("DejaVu", 12)
    t.setTextRenderMode(3)
    t.textLine("Skjult lag: " + n(fil, THEA) + " " + noter(fil, "fnr", THEA.fnr))
    c.drawText(t)
    # White on white.
    c.setFillColorRGB(1, 1, 1)
    c.drawString(60, 390, "Hvit tekst: " + n(fil, SINDRE) + " " + noter(fil, "konto", SINDRE.konto))
    c.setFillColorRGB(0, 0, 0)
    # Text a picture covers.
    c.drawString(60, 330, "Under bildet: " + n(fil, HANNE) + " " + noter(fil, "epost", HANNE.epost))
    bilde(["Vedlegg"], (600, 80)).save(tmp / "dekke.png")
    c.drawImage(str(tmp / "dekke.png"), 50, 320, width=400, height=30)
    c.setFont("DejaVu", 10)
    c.drawString(60, 250, "Saken gjelder tilrettelegging av bolig.")
    behold(fil, "hjemmebesøk", "tilrettelegging")
    c.showPage()
    c.save()


def skjema_pdf():
    """Form choices, tooltips, a multi-line field, notes, a mailto link and an attached file (qpdf)."""
    fil = "søknadsskjema.pdf"
    rå = tmp / "skjema-uten-vedlegg.pdf"
    c = pdf_lerret(rå)
    c.setFont("DejaVu", 12)
    c.drawString(60, 790, "Søknad om parkeringstillatelse")
    c.drawString(60, 750, "Søker:")
    c.acroForm.choice(name="soker", value=n(fil, EVEN), options=[EVEN.navn, n(fil, KRISTOFFER)], x=160, y=740, width=250, height=20,
                      tooltip="Velg " + EVEN.navn)
    c.drawString(60, 710, "Merknad:")
    c.acroForm.textfield(name="merknad", value="Bilen " + noter(fil, "bilnummer", "EV 41277") + " tilhører " + n(fil, RAGNHILD),
                         x=160, y=680, width=300, height=40, fieldFlags="multiline", tooltip="Fritekst")
    c.acroForm.checkbox(name="samtykke", x=160, y=640, checked=True, tooltip="Samtykke fra " + n(fil, AMUND))
    c.textAnnotation("Kontrollert mot folkeregisteret: " + n(fil, EVEN) + ", fnr " + noter(fil, "fnr", EVEN.fnr),
                     Rect=(400, 780, 420, 800), relative=0)
    c.linkURL("mailto:" + noter(fil, "epost", KRISTOFFER.epost), (60, 600, 300, 615))
    c.drawString(60, 603, "Send spørsmål til saksbehandler")
    c.drawString(60, 560, "Vedtaket sendes i posten.")
    behold(fil, "parkeringstillatelse", "saksbehandler")
    c.showPage()
    c.save()
    vedlegg = tmp / f"Legeerklæring {RAGNHILD.navn}.txt"
    vedlegg.write_text(f"Legeerklæring for {RAGNHILD.navn}, fnr {noter(fil, 'fnr', RAGNHILD.fnr)}. Diagnose: KOLS.\n", encoding="utf-8")
    kjør("qpdf", str(rå), "--add-attachment", str(vedlegg), "--description=Erklæring " + RAGNHILD.navn, "--", str(ut / fil))


def type3_pdf():
    """matplotlib writes its text as Type3 fonts (glyph procedures, no text encoding of its own)."""
    fil = "diagram type3.pdf"
    import matplotlib
    matplotlib.use("Agg")
    matplotlib.rcParams["pdf.fonttype"] = 3
    matplotlib.rcParams["svg.hashsalt"] = "lekkasje2"
    import matplotlib.pyplot as plt
    fig, ax = plt.subplots(figsize=(8.27, 11.69))
    ax.axis("off")
    ax.text(0.05, 0.9, "Oppfølging av " + n(fil, AMUND), fontsize=16)
    ax.text(0.05, 0.85, "Fødselsnummer " + noter(fil, "fnr", AMUND.fnr), fontsize=14)
    ax.text(0.05, 0.80, "E-post " + noter(fil, "epost", AMUND.epost), fontsize=14)
    ax.text(0.05, 0.70, "Månedlig rapport om fremdrift", fontsize=14)
    behold(fil, "fremdrift", "rapport")
    fig.savefig(ut / fil, metadata={"CreationDate": None, "Creator": "matplotlib"})
    plt.close(fig)


def ocr_pdf():
    """A scan run through OCR: the picture with tesseract's invisible text on top."""
    fil = "skannet med tekstlag.pdf"
    im = bilde(["Henvisning til fysioterapi", "Pasient: " + n(fil, KRISTOFFER), "Fødselsnummer " + noter(fil, "fnr", KRISTOFFER.fnr),
                "Adresse: " + noter(fil, "adresse", "Solbakken 4") + ", 2212 Kongsvinger", "Smerter i korsryggen"],
               (1240, 1754), 36).convert("L")
    im.save(tmp / "ocr.png", dpi=(150, 150))
    kjør("tesseract", str(tmp / "ocr.png"), str(tmp / "ocr"), "-l", "nor", "pdf", env={"OMP_THREAD_LIMIT": "1", "PATH": "/usr/bin:/bin"})
    shutil.copy(tmp / "ocr.pdf", ut / fil)


def skjev_skann():
    """A 150-dpi page scanned slightly turned, with noise, saved as a rough JPEG."""
    fil = "skannet skjevt.pdf"
    import random
    from PIL import Image
    im = bilde(["Melding om flytting", "Navn: " + n(fil, RAGNHILD), "Fnr: " + noter(fil, "fnr", mellom(RAGNHILD.fnr)),
                "Ny adresse: " + noter(fil, "adresse", "Bekkeveien 9") + ", 3512 Hønefoss", "Telefon " + noter(fil, "telefon", "32 14 77 90")],
               (1240, 1754), 34).convert("L").rotate(1.5, resample=Image.BICUBIC, fillcolor=255)
    r = random.Random(7)
    px = im.load()
    for _ in range(25000):
        x, y = r.randrange(im.width), r.randrange(im.height)
        px[x, y] = r.choice((0, 90, 180))
    im.save(tmp / "skjev.jpg", quality=35, dpi=(150, 150))
    from reportlab.lib.pagesizes import A4
    c = pdf_lerret(ut / fil)
    c.drawImage(str(tmp / "skjev.jpg"), 0, 0, width=A4[0], height=A4[1])
    c.showPage()
    c.save()


def lang_pdf():
    """36 pages; the values stand on the first, a middle and the last page."""
    fil = "årsrapport 36 sider.pdf"
    c = pdf_lerret(ut / fil)
    for side in range(1, 37):
        c.setFont("DejaVu", 11)
        c.drawString(60, 800, f"Årsrapport 2024 – side {side}")
        for i in range(40):
            c.drawString(60, 770 - 17 * i, f"Avsnitt {i + 1}: Virksomheten har fulgt opp tiltakene i planen for kvalitet.")
        if side == 1:
            c.drawString(60, 80, "Utarbeidet av " + n(fil, THEA) + ", " + noter(fil, "epost", THEA.epost))
        if side == 18:
            c.drawString(60, 80, "Avvik meldt av " + n(fil, SINDRE) + ", fnr " + noter(fil, "fnr", SINDRE.fnr))
        if side == 36:
            c.drawString(60, 80, "Godkjent av " + n(fil, HANNE) + ", tlf. " + noter(fil, "telefon", "55 21 09 87"))
        c.showPage()
    c.save()
    behold(fil, "Virksomheten", "kvalitet")


# ============================================================ Word parts python-docx does not write
W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main"
R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"


def word_deler():
    import docx
    fil = "Word-deler.docx"
    d = docx.Document()
    d.add_paragraph("Saksframlegg om tildeling av omsorgsbolig.")
    d.add_paragraph("PLASS")
    d.save(ut / fil)
    S, E, M, H, I, J, T, SI, HA, EV = SOLVEIG, EIRIK, MARTE, HAVARD, INGEBORG, JONAS, THEA, SINDRE, HANNE, EVEN
    r = lambda t, extra="": f'<w:r>{extra}<w:t xml:space="preserve">{esc(t)}</w:t></w:r>'
    felt = (f'<w:p>{r("Mottaker: ")}<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> MERGEFIELD Mottaker \\* MERGEFORMAT </w:instrText></w:r>'
            f'<w:r><w:fldChar w:fldCharType="separate"/></w:r>{r(n(fil, S))}<w:r><w:fldChar w:fldCharType="end"/></w:r></w:p>')
    skjult = f'<w:p>{r("Synlig tekst. ")}{r("Skjult: " + n(fil, E) + " " + noter(fil, "fnr", E.fnr), "<w:rPr><w:vanish/></w:rPr>")}</w:p>'
    flytt = (f'<w:p><w:moveFromRangeStart w:id="21" w:name="move1" w:author="{esc(n(fil, I))}" w:date="2024-02-01T10:00:00Z"/>'
             f'<w:moveFrom w:id="22" w:author="{esc(I.navn)}" w:date="2024-02-01T10:00:00Z">{r("Flyttet: " + n(fil, M) + ", " + noter(fil, "adresse", "Lindeveien 22"))}</w:moveFrom>'
             f'<w:moveFromRangeEnd w:id="21"/></w:p>'
             f'<w:p><w:moveToRangeStart w:id="23" w:name="move1" w:author="{esc(I.navn)}" w:date="2024-02-01T10:00:00Z"/>'
             f'<w:moveTo w:id="24" w:author="{esc(I.navn)}" w:date="2024-02-01T10:00:00Z">{r("Flyttet: " + M.navn + ", Lindeveien 22")}</w:moveTo>'
             f'<w:moveToRangeEnd w:id="23"/></w:p>')
    kommentert = (f'<w:p><w:commentRangeStart w:id="1"/>{r("Vurdering av behov.")}<w:commentRangeEnd w:id="1"/>'
                  f'<w:r><w:commentReference w:id="1"/></w:r><w:r><w:commentReference w:id="2"/></w:r></w:p>')
    fotnote = f'<w:p>{r("Vedtaket gjelder fra 1. mars.")}<w:r><w:rPr><w:rStyle w:val="FootnoteReference"/></w:rPr><w:footnoteReference w:id="2"/></w:r>' \
              f'<w:r><w:endnoteReference w:id="2"/></w:r></w:p>'
    boks_tekst = "Tekstboks: " + n(fil, H) + ", mobil " + noter(fil, "telefon", H.mobil)
    boks = ('<w:p><w:r><mc:AlternateContent xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006"><mc:Choice Requires="wps">'
            '<w:drawing><wp:anchor xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" distT="0" distB="0" distL="0" distR="0" simplePos="0" relativeHeight="1" behindDoc="0" locked="0" layoutInCell="1" allowOverlap="1">'
            '<wp:simplePos x="0" y="0"/><wp:positionH relativeFrom="column"><wp:posOffset>0</wp:posOffset></wp:positionH><wp:positionV relativeFrom="paragraph"><wp:posOffset>0</wp:posOffset></wp:positionV>'
            '<wp:extent cx="4000000" cy="600000"/><wp:wrapNone/><wp:docPr id="50" name="Tekstboks 1"/>'
            '<a:graphic xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><a:graphicData uri="http://schemas.microsoft.com/office/word/2010/wordprocessingShape">'
            '<wps:wsp xmlns:wps="http://schemas.microsoft.com/office/word/2010/wordprocessingShape"><wps:cNvSpPr txBox="1"/><wps:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="4000000" cy="600000"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></wps:spPr>'
            f'<wps:txbx><w:txbxContent><w:p>{r(boks_tekst)}</w:p></w:txbxContent></wps:txbx><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></mc:Choice>'
            '<mc:Fallback><w:pict><v:shape xmlns:v="urn:schemas-microsoft-com:vml" style="width:315pt;height:47pt" type="#_x0000_t202">'
            f'<v:textbox><w:txbxContent><w:p>{r(boks_tekst)}</w:p></w:txbxContent></v:textbox></v:shape></w:pict></mc:Fallback></mc:AlternateContent></w:r></w:p>')
    smartart = ('<w:p><w:r><w:drawing><wp:inline xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"><wp:extent cx="4000000" cy="2000000"/><wp:docPr id="51" name="Diagram 1"/>'
                '<a:graphic xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/diagram">'
                '<dgm:relIds xmlns:dgm="http://schemas.openxmlformats.org/drawingml/2006/diagram" r:dm="rIdDgm1" r:lo="rIdDgm2" r:qs="rIdDgm3" r:cs="rIdDgm4"/>'
                '</a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>')
    chunk = '<w:altChunk r:id="rIdChunk1"/>'
    kropp = felt + skjult + flytt + kommentert + fotnote + boks + smartart + chunk
    dgm_data = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<dgm:dataModel xmlns:dgm="http://schemas.openxmlformats.org/drawingml/2006/diagram" '
                'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><dgm:ptLst><dgm:pt modelId="{00000000-0000-0000-0000-000000000001}" type="doc"><dgm:prSet/><dgm:spPr/><dgm:t><a:bodyPr/><a:p><a:endParaRPr/></a:p></dgm:t></dgm:pt>'
                + "".join(f'<dgm:pt modelId="{{00000000-0000-0000-0000-00000000001{i}}}"><dgm:prSet/><dgm:spPr/><dgm:t><a:bodyPr/><a:p><a:r><a:t>{esc(t)}</a:t></a:r></a:p></dgm:t></dgm:pt>'
                          for i, t in enumerate(["Koordinator " + n(fil, T), "Fastlege " + n(fil, SI)]))
                + '</dgm:ptLst><dgm:cxnLst/></dgm:dataModel>')
    dgm_tegning = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<dsp:drawing xmlns:dsp="http://schemas.microsoft.com/office/drawing/2008/diagram" '
                   'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><dsp:spTree><dsp:nvGrpSpPr><dsp:cNvPr id="0" name=""/><dsp:cNvGrpSpPr/></dsp:nvGrpSpPr><dsp:grpSpPr/>'
                   + "".join(f'<dsp:sp modelId="{{0000000{i}}}"><dsp:nvSpPr><dsp:cNvPr id="{i + 1}" name=""/><dsp:cNvSpPr/></dsp:nvSpPr><dsp:spPr/><dsp:txBody><a:bodyPr/><a:p><a:r><a:t>{esc(t)}</a:t></a:r></a:p></dsp:txBody></dsp:sp>'
                             for i, t in enumerate(["Koordinator " + T.navn, "Fastlege " + SI.navn]))
                   + '</dsp:spTree></dsp:drawing>')
    dgm_tom = lambda rot: f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<dgm:{rot} xmlns:dgm="http://schemas.openxmlformats.org/drawingml/2006/diagram"/>'
    kommentarer = (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:comments xmlns:w="{W}" xmlns:w14="http://schemas.microsoft.com/office/word/2010/wordml">'
                   f'<w:comment w:id="1" w:author="{esc(n(fil, HA))}" w:initials="HS" w:date="2024-01-01T10:00:00Z"><w:p w14:paraId="1A2B3C01">{r("Sjekk dette med " + n(fil, EV, "Even") + ".")}</w:p></w:comment>'
                   f'<w:comment w:id="2" w:author="{esc(n(fil, EV))}" w:initials="ET" w:date="2024-01-02T10:00:00Z"><w:p w14:paraId="1A2B3C02">{r("Svar: ring " + noter(fil, "telefon", "51 88 20 14") + ".")}</w:p></w:comment></w:comments>')
    utvidet = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w15:commentsEx xmlns:w15="http://schemas.microsoft.com/office/word/2012/wordml">'
               '<w15:commentEx w15:paraId="1A2B3C01" w15:done="0"/><w15:commentEx w15:paraId="1A2B3C02" w15:paraIdParent="1A2B3C01" w15:done="0"/></w15:commentsEx>')
    folk = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w15:people xmlns:w15="http://schemas.microsoft.com/office/word/2012/wordml">'
            + "".join(f'<w15:person w15:author="{esc(p.navn)}"><w15:presenceInfo w15:providerId="AD" w15:userId="{noter(fil, "epost", p.epost)}"/></w15:person>'
                      for p in (HA, EV)) + '</w15:people>')
    noter_xml = lambda rot, ref, tekst: (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:{rot}s xmlns:w="{W}">'
                                         f'<w:{rot} w:type="separator" w:id="-1"><w:p><w:r><w:separator/></w:r></w:p></w:{rot}>'
                                         f'<w:{rot} w:type="continuationSeparator" w:id="0"><w:p><w:r><w:continuationSeparator/></w:r></w:p></w:{rot}>'
                                         f'<w:{rot} w:id="2"><w:p><w:r><w:{ref}/></w:r>{r(tekst)}</w:p></w:{rot}></w:{rot}s>')
    fotnoter = noter_xml("footnote", "footnoteRef", "Fotnote: opplyst av " + n(fil, J) + ", " + noter(fil, "epost", J.epost))
    sluttnoter = noter_xml("endnote", "endnoteRef", "Sluttnote: " + n(fil, S) + " har fødselsnummer " + noter(fil, "fnr", mellom(S.fnr)))
    html = (f'<html><head><meta charset="utf-8"><title>Vedlegg om {esc(n(fil, T))}</title></head><body>'
            f'<p>Innlimt HTML: {esc(T.navn)} (fnr {noter(fil, "fnr", T.fnr)}) bor i {noter(fil, "adresse", "Granlia 31")}, 1430 Ås.</p></body></html>')
    variabler = f'<w:docVars><w:docVar w:name="Klient" w:val="{esc(n(fil, SI))}"/><w:docVar w:name="KlientFnr" w:val="{noter(fil, "fnr", SI.fnr)}"/></w:docVars>'
    rels = [("rIdDgm1", "diagramData", "diagrams/data1.xml"), ("rIdDgm2", "diagramLayout", "diagrams/layout1.xml"),
            ("rIdDgm3", "diagramQuickStyle", "diagrams/quickStyle1.xml"), ("rIdDgm4", "diagramColors", "diagrams/colors1.xml"),
            ("rIdChunk1", "aFChunk", "afchunk.htm"), ("rIdKom", "comments", "comments.xml"),
            ("rIdFot", "footnotes", "footnotes.xml"), ("rIdSlutt", "endnotes", "endnotes.xml")]
    ms_rels = [("rIdKomEx", "http://schemas.microsoft.com/office/2011/relationships/commentsExtended", "commentsExtended.xml"),
               ("rIdFolk", "http://schemas.microsoft.com/office/2011/relationships/people", "people.xml"),
               ("rIdDgmT", "http://schemas.microsoft.com/office/2007/relationships/diagramDrawing", "diagrams/drawing1.xml")]
    typer = [("/word/diagrams/data1.xml", "drawingml.diagramData"), ("/word/diagrams/layout1.xml", "drawingml.diagramLayout"),
             ("/word/diagrams/quickStyle1.xml", "drawingml.diagramStyle"), ("/word/diagrams/colors1.xml", "drawingml.diagramColors"),
             ("/word/comments.xml", "wordprocessingml.comments"), ("/word/footnotes.xml", "wordprocessingml.footnotes"),
             ("/word/endnotes.xml", "wordprocessingml.endnotes")]

    def endre(navn, x):
        if navn == "word/document.xml":
            x = x.replace("<w:p><w:r><w:t>PLASS</w:t></w:r></w:p>", kropp)
            if 'xmlns:r=' not in x[:2000]:
                x = x.replace("<w:document ", f'<w:document xmlns:r="{R}" ', 1)
        elif navn == "word/_rels/document.xml.rels":
            ny = "".join(f'<Relationship Id="{i}" Type="{R}/{t}" Target="{m}"/>' for i, t, m in rels)
            ny += "".join(f'<Relationship Id="{i}" Type="{t}" Target="{m}"/>' for i, t, m in ms_rels)
            x = x.replace("</Relationships>", ny + "</Relationships>")
        elif navn == "[Content_Types].xml":
            ny = "".join(f'<Override PartName="{p}" ContentType="application/vnd.openxmlformats-officedocument.{t}+xml"/>' for p, t in typer)
            ny += ('<Override PartName="/word/commentsExtended.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.commentsExtended+xml"/>'
                   '<Override PartName="/word/people.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.people+xml"/>'
                   '<Override PartName="/word/diagrams/drawing1.xml" ContentType="application/vnd.ms-office.drawingml.diagramDrawing+xml"/>'
                   '<Default Extension="htm" ContentType="application/xhtml+xml"/>')
            x = x.replace("</Types>", ny + "</Types>")
        elif navn == "word/settings.xml":
            x = re.sub(r"(<w:settings[^>]*>)", lambda m: m.group(1) + variabler, x, count=1)
        return x
    endre_pakke(ut / fil, endre, {
        "word/diagrams/data1.xml": dgm_data, "word/diagrams/drawing1.xml": dgm_tegning, "word/diagrams/layout1.xml": dgm_tom("layoutDef"),
        "word/diagrams/quickStyle1.xml": dgm_tom("styleDef"), "word/diagrams/colors1.xml": dgm_tom("colorsDef"),
        "word/afchunk.htm": html, "word/comments.xml": kommentarer, "word/commentsExtended.xml": utvidet, "word/people.xml": folk,
        "word/footnotes.xml": fotnoter, "word/endnotes.xml": sluttnoter})
    behold(fil, "Saksframlegg", "omsorgsbolig", "Synlig tekst")


# ============================================================ workbook places
def arbeidsbok():
    import openpyxl
    from openpyxl.chart import BarChart, Reference
    from openpyxl.comments import Comment
    from openpyxl.formatting.rule import Rule
    from openpyxl.styles.differential import DifferentialStyle
    from openpyxl.styles import Font
    from openpyxl.worksheet.datavalidation import DataValidation
    fil = "Ark-steder.xlsx"
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Timer"
    ws.append(["Ansatt", "Timer", "Avdeling"])
    for i, p in enumerate((AMUND, KRISTOFFER, RAGNHILD)):
        ws.append([n(fil, p), 30 + i * 5, "Drift"])
    # A threaded comment; openpyxl writes the legacy twin, the threaded part is added after.
    ws["B2"].comment = Comment("[Trådet kommentar]\nKommentar:\n    Overtid godkjent av " + n(fil, EVEN), "tc={00000000-0000-0000-0000-0000000000A1}")
    graf = BarChart()
    graf.title = "Timer for " + n(fil, MATHILDE)
    graf.add_data(Reference(ws, min_col=2, min_row=1, max_row=4), titles_from_data=True)
    ws.add_chart(graf, "E2")
    dv = DataValidation(type="whole", operator="between", formula1="0", formula2="100", showInputMessage=True, showErrorMessage=True,
                        promptTitle="Kontakt " + n(fil, HANNE), prompt="Spør " + HANNE.navn + " på " + noter(fil, "telefon", HANNE.mobil),
                        errorTitle="Feil", error="Meld til " + noter(fil, "epost", HANNE.epost))
    ws.add_data_validation(dv)
    dv.add("B2:B20")
    ws.conditional_formatting.add("A2:A20", Rule(type="containsText", operator="containsText", text=n(fil, THEA, THEA.etternavn),
                                                  formula=[f'NOT(ISERROR(SEARCH("{THEA.etternavn}",A2)))'], dxf=DifferentialStyle(font=Font(bold=True))))
    noter(fil, "etternavn", THEA.etternavn)
    # A long and wide sheet: the values stand far from A1.
    langt = wb.create_sheet("Logg")
    for rad in range(1, 3001):
        langt.cell(rad, 1, f"Hendelse {rad}")
        langt.cell(rad, 2, rad % 7)
    langt.cell(2999, 1, "Innmeldt av " + n(fil, SINDRE) + ", fnr " + noter(fil, "fnr", SINDRE.fnr))
    langt.cell(12, 240, n(fil, JONAS) + " " + noter(fil, "konto", JONAS.konto))
    wb.properties.creator = "Lønn"
    wb.save(ut / fil)
    tråd = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<ThreadedComments xmlns="http://schemas.microsoft.com/office/spreadsheetml/2018/threadedcomments">'
            '<threadedComment ref="B2" dT="2024-03-04T10:00:00.00" personId="{00000000-0000-0000-0000-0000000000B1}" id="{00000000-0000-0000-0000-0000000000A1}">'
            f'<text>Overtid godkjent av {esc(EVEN.navn)}</text></threadedComment>'
            '<threadedComment ref="B2" dT="2024-03-04T11:00:00.00" personId="{00000000-0000-0000-0000-0000000000B2}" id="{00000000-0000-0000-0000-0000000000A2}" parentId="{00000000-0000-0000-0000-0000000000A1}">'
            f'<text>Svar: gjelder også {esc(n(fil, INGEBORG))}, D-nr {noter(fil, "dnummer", INGEBORG.fnr)}</text></threadedComment></ThreadedComments>')
    personer = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<personList xmlns="http://schemas.microsoft.com/office/spreadsheetml/2018/threadedcomments">'
                + "".join(f'<person displayName="{esc(n(fil, p))}" id="{{00000000-0000-0000-0000-0000000000B{i + 1}}}" userId="{noter(fil, "epost", p.epost)}" providerId="AD"/>'
                          for i, p in enumerate((EVEN, MARTE))) + '</personList>')

    def endre(navn, x):
        if navn == "xl/worksheets/_rels/sheet1.xml.rels":
            x = x.replace("</Relationships>", '<Relationship Id="rIdTc1" Type="http://schemas.microsoft.com/office/2017/10/relationships/threadedComment" Target="../threadedComments/threadedComment1.xml"/></Relationships>')
        elif navn == "xl/_rels/workbook.xml.rels":
            x = x.replace("</Relationships>", '<Relationship Id="rIdPers1" Type="http://schemas.microsoft.com/office/2017/10/relationships/person" Target="persons/person.xml"/></Relationships>')
        elif navn == "[Content_Types].xml":
            x = x.replace("</Types>", '<Override PartName="/xl/threadedComments/threadedComment1.xml" ContentType="application/vnd.ms-excel.threadedcomments+xml"/>'
                          '<Override PartName="/xl/persons/person.xml" ContentType="application/vnd.ms-excel.person+xml"/></Types>')
        return x
    endre_pakke(ut / fil, endre, {"xl/threadedComments/threadedComment1.xml": tråd, "xl/persons/person.xml": personer})
    behold(fil, "Hendelse", "Drift", "Avdeling")


# ============================================================ CSV as Excel and others save it
def csv_filer():
    fil = "eksport windows-1252.csv"
    rader = ["Etternavn;Fornavn;Fødselsnummer;Merknad",
             f"{n(fil, EIRIK, EIRIK.etternavn)};{n(fil, EIRIK, EIRIK.fornavn)};{noter(fil, 'fnr', EIRIK.fnr)};Søkt om støtte",
             f"{n(fil, HAVARD, HAVARD.etternavn)};{n(fil, HAVARD, HAVARD.fornavn)};{noter(fil, 'fnr', prikk(HAVARD.fnr))};\"Kontakt datter {n(fil, THEA)}\r\npå {noter(fil, 'telefon', THEA.mobil)}\""]
    (ut / fil).write_bytes(("\r\n".join(rader) + "\r\n").encode("cp1252"))
    behold(fil, "Merknad")
    fil = "eksport utf-8 bom.csv"
    rader = ["Navn;E-post;Konto;Beløp", f"{n(fil, MARTE)};{noter(fil, 'epost', MARTE.epost)};{noter(fil, 'konto', MARTE.konto)};1 250,00",
             f"{n(fil, SOLVEIG)};{noter(fil, 'epost', SOLVEIG.epost)};{noter(fil, 'konto', SOLVEIG.konto)};980,50"]
    (ut / fil).write_bytes("\ufeff".encode() + ("\r\n".join(rader) + "\r\n").encode("utf-8"))
    behold(fil, "Beløp")
    fil = "eksport unicode.csv"
    rader = ["Navn\tFødselsnummer\tAdresse", f"{n(fil, HANNE)}\t{noter(fil, 'fnr', HANNE.fnr)}\t{noter(fil, 'adresse', 'Øvre Bakke 14')}, 7020 Trondheim",
             f"{n(fil, EVEN)}\t{noter(fil, 'fnr', mellom(EVEN.fnr))}\t{noter(fil, 'adresse', 'Postboks 2231')} Sentrum, 0103 Oslo"]
    (ut / fil).write_bytes(("\r\n".join(rader) + "\r\n").encode("utf-16"))
    behold(fil, "Adresse")


# ============================================================ e-mail
def html_epost():
    fil = "bare html.eml"
    m = email.message.EmailMessage()
    m["From"] = email.utils.formataddr((n(fil, KRISTOFFER), noter(fil, "epost", KRISTOFFER.epost)))
    m["To"] = "postmottak@kommune.example.no"
    m["Subject"] = "Innsendt klage"
    m["Date"] = "Mon, 04 Mar 2024 08:15:00 +0100"
    m["Message-ID"] = "<klage-4711@example.no>"
    # Names written as entities, an inline picture of a form, a title and alt text.
    hav = HAVARD.navn.replace("å", "&aring;")
    html = (f"<html><head><title>Klage fra {esc(KRISTOFFER.navn)}</title></head><body>"
            f"<p>Klage p&aring; vedtak for {hav} (f&oslash;dselsnummer {noter(fil, 'fnr', HAVARD.fnr)}).</p>"
            f"<p>Kopi til <a href=\"mailto:{noter(fil, 'epost', INGEBORG.epost)}\">saksbehandler</a>.</p>"
            f"<p><img src=\"cid:skjema1@example.no\" alt=\"Skjema utfylt av {esc(n(fil, INGEBORG))}\"></p>"
            f"<p>Med vennlig hilsen<br>{esc(KRISTOFFER.navn)}<br>Telefon {noter(fil, 'telefon', '+47 907 12 345')}</p></body></html>")
    n(fil, HAVARD)
    m.set_content(html, subtype="html", cte="quoted-printable")
    m.add_related(png(["Skjema", "Navn: " + n(fil, AMUND), "Fnr " + noter(fil, "fnr", AMUND.fnr)], skrift=44), maintype="image", subtype="png",
                  cid="<skjema1@example.no>", filename="skjema.png")
    (ut / fil).write_bytes(m.as_bytes(policy=email.policy.SMTP))
    behold(fil, "Klage", "vedtak", "saksbehandler")


def videresendt_epost():
    fil = "videresendt.eml"
    indre = email.message.EmailMessage()
    indre["From"] = email.utils.formataddr((n(fil, RAGNHILD), noter(fil, "epost", RAGNHILD.epost)))
    indre["To"] = email.utils.formataddr(("Bydel Østensjø", "postmottak@ostensjo.example.no"))
    indre["Subject"] = "Søknad om plass for " + n(fil, MATHILDE)
    indre["Date"] = "Fri, 01 Mar 2024 12:00:00 +0100"
    indre.set_content(f"Hei,\n\nJeg søker plass i SFO for {MATHILDE.navn}, født {noter(fil, 'fodselsdato', '19.10.2011')}.\n"
                      f"Fødselsnummeret hennes er {noter(fil, 'fnr', MATHILDE.fnr)}.\n\nHilsen {RAGNHILD.fornavn}\n", cte="base64")
    indre.add_attachment(f"Attest for {MATHILDE.navn}: astma.\n".encode("utf-8"), maintype="text", subtype="plain",
                         filename=f"Attest {MATHILDE.navn}.txt")
    ytre = email.message.EmailMessage()
    mottakere = [(n(fil, p), noter(fil, "epost", p.epost)) for p in (THEA, SINDRE, HANNE, JONAS, SOLVEIG, MARTE)]
    ytre["Received"] = (f"from mx.example.no (mx.example.no [192.0.2.10]) by post.kommune.example.no with ESMTPS id 4711 "
                        f"for <{noter(fil, 'epost', EIRIK.epost)}>; Fri, 01 Mar 2024 12:05:00 +0100")
    ytre["Delivered-To"] = EIRIK.epost
    ytre["From"] = email.utils.formataddr((n(fil, EIRIK), EIRIK.epost))
    ytre["To"] = ", ".join(email.utils.formataddr(x) for x in mottakere[:3])
    ytre["Cc"] = ", ".join(email.utils.formataddr(x) for x in mottakere[3:])
    ytre["Reply-To"] = email.utils.formataddr((EIRIK.navn, EIRIK.epost))
    ytre["Subject"] = "VS: Søknad om plass for " + MATHILDE.navn + " – videresendt til saksbehandling i bydelen med vedlegg og attest"
    ytre["Thread-Topic"] = "Søknad om plass for " + MATHILDE.navn
    ytre["Date"] = "Fri, 01 Mar 2024 12:05:00 +0100"
    ytre["Message-ID"] = "<vs-4712@example.no>"
    ytre.set_content("Videresender søknaden til behandling.\n\nEirik\n")
    ytre.add_attachment(indre, filename=f"Søknad fra {RAGNHILD.navn}.eml")
    (ut / fil).write_bytes(ytre.as_bytes(policy=email.policy.SMTP))
    behold(fil, "Videresender", "behandling")


# ============================================================ text shapes
def tekst():
    fil = "telefonnotat.txt"
    linjer = [
        "TELEFONNOTAT",
        f"Innringer: {n(fil, SOLVEIG, SOLVEIG.fornavn)}",
        f"{n(fil, SOLVEIG, SOLVEIG.etternavn)} ringte om søknaden. Fødselsnummer {noter(fil, 'fnr', prikk(SOLVEIG.fnr))}.",
        f"Hun ba om at svaret sendes c/o {n(fil, EIRIK)}, {noter(fil, 'adresse', 'Postboks 318')} Sentrum, 5804 Bergen.",
        f"Ny kontakt er {EIRIK.fornavn} Bratt-",
        "li, som kan nås på " + noter(fil, "telefon", "+47 55 30 12 99") + ".",
        "Skrev ned navnet på fastlegen: Håvard",
        "Lien ved legekontoret.",
        f"E-post til {noter(fil, 'epost', MARTE.epost)}; profil https://www.facebook.com/{noter(fil, 'lokaldel', 'marte.kvamme')}",
        f"Dokumenter ligger i C:\\Users\\{noter(fil, 'lokaldel', 'ingeborg.saeter')}\\Documents\\Saker",
        f"Kontonummer: {noter(fil, 'konto', JONAS.konto[:4] + ' ' + JONAS.konto[4:6] + ' ' + JONAS.konto[6:])}",
        "Oppfølging: ring tilbake torsdag.",
    ]
    n(fil, EIRIK, "Brattli")
    n(fil, HAVARD)
    (ut / fil).write_text("\n".join(linjer) + "\n", encoding="utf-8")
    behold(fil, "TELEFONNOTAT", "Oppfølging", "legekontoret", "torsdag")

    fil = "sak med escapes.json"
    data = {"sak": "2024/77", "klient": {"navn": n(fil, HAVARD), "fnr": noter(fil, "fnr", HAVARD.fnr),
                                          "notat": f"Pårørende {n(fil, INGEBORG)}\nmobil {noter(fil, 'telefon', INGEBORG.mobil)}"},
            n(fil, AMUND): {"rolle": "verge", "epost": noter(fil, "epost", AMUND.epost)}}
    (ut / fil).write_text(json.dumps(data, ensure_ascii=True, indent=2), encoding="utf-8")
    behold(fil, "verge")

    fil = "referat med lenker.md"
    md = [f"# Møte med {n(fil, KRISTOFFER)}", "",
          f"<!-- internt: {KRISTOFFER.navn}, fnr {noter(fil, 'fnr', KRISTOFFER.fnr)} -->",
          f"Kontakt: <{noter(fil, 'epost', KRISTOFFER.epost)}> eller [sekretær](mailto:{noter(fil, 'epost', THEA.epost)}).",
          f"![Bilde av {n(fil, THEA)}](bilder/{THEA.fornavn.lower()}.png)",
          "", "[ref]: https://example.no/sak?fnr=" + noter(fil, "fnr", SINDRE.fnr), "", "Neste møte avtales senere."]
    (ut / fil).write_text("\n".join(md) + "\n", encoding="utf-8")
    behold(fil, "Neste møte")


def filnavn():
    """Names and numbers in file and folder names: the copy's path must be clean too."""
    fil = f"Søknad fra {SOLVEIG.navn}.txt"
    n(fil, SOLVEIG)
    (ut / fil).write_text("Søknaden gjelder barnehageplass.\n", encoding="utf-8")
    behold(fil, "barnehageplass")
    mappe = ut / f"Saker {EIRIK.navn} {EIRIK.fnr}"
    mappe.mkdir(exist_ok=True)
    fil = f"{mappe.name}/notat.md"
    n(fil, EIRIK)
    noter(fil, "fnr", EIRIK.fnr)
    (mappe / "notat.md").write_text("Notatet gjelder oppfølging av saken.\n", encoding="utf-8")
    behold(fil, "oppfølging")


FILER = [
    ("libreoffice", libreoffice_filer), ("tegnsetting", tegn_pdf), ("skjema", skjema_pdf), ("type3", type3_pdf),
    ("ocr", ocr_pdf), ("skjev", skjev_skann), ("lang", lang_pdf), ("word", word_deler), ("ark", arbeidsbok),
    ("csv", csv_filer), ("html-epost", html_epost), ("videresendt", videresendt_epost), ("tekst", tekst), ("filnavn", filnavn),
]
# The command-line test's slice: quick to make and to clean, one of each reader; no LibreOffice.
# tegnsetting.pdf once crashed the host (a late answer to the page through the script-message road).
UTVALG = {"tegnsetting", "skjema", "word", "ark", "csv", "html-epost", "videresendt", "tekst", "filnavn"}

for navn, lag in FILER:
    if not utvalg or navn in UTVALG:
        lag()
shutil.rmtree(tmp, ignore_errors=True)
skriv_plantet(ut)

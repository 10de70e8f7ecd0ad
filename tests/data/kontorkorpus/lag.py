#!/usr/bin/python3
"""Writes Office documents with planted Norwegian personal data in every place
real files hold text, and plantet.json listing what stands where.
    lag.py <mappe>        (deterministic; LibreOffice converts the flat ODF files)"""
import base64, io, json, re, pathlib, shutil, subprocess, sys, tempfile, zipfile
from verdier import Person

ut = pathlib.Path(sys.argv[1])
ut.mkdir(parents=True, exist_ok=True)
plantet = []  # {fil, sted, person, felt}
_neste = [0]

def person(fil, sted, felt=("navn", "fnr", "tlf", "mobil", "epost", "adresse", "konto")):
    p = Person(_neste[0])
    _neste[0] += 1
    plantet.append({"fil": fil, "sted": sted, "person": _neste[0] - 1, "felt": list(felt)})
    return p

def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")

def bilde_med_tekst(linjer, fmt="PNG", exif=None):
    from PIL import Image, ImageDraw, ImageFont
    font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 40)
    img = Image.new("RGB", (1400, 80 + 60 * len(linjer)), "white")
    d = ImageDraw.Draw(img)
    for i, l in enumerate(linjer):
        d.text((40, 40 + 60 * i), l, fill="black", font=font)
    b = io.BytesIO()
    if exif:
        e = Image.Exif()
        for k, v in exif.items():
            e[k] = v
        img.save(b, fmt, exif=e.tobytes(), quality=95)
    else:
        img.save(b, fmt)
    return b.getvalue()

_profil = tempfile.mkdtemp(prefix="lo-profil-")

def soffice(kilde, til, mappe):
    # One profile for the whole run: LibreOffice's first start in a new one is slow.
    subprocess.run(["soffice", f"-env:UserInstallation=file://{_profil}", "--headless", "--convert-to", til,
                    "--outdir", str(mappe), str(kilde)], check=True, capture_output=True, timeout=180)

def konverter(tekst, navn, til):
    """A flat ODF or HTML file written here, converted by LibreOffice into the corpus."""
    with tempfile.TemporaryDirectory() as tmp:
        kilde = pathlib.Path(tmp) / navn
        kilde.write_text(tekst, encoding="utf-8")
        soffice(kilde, til, ut)

def odf_hode(art):
    ns = {"office": "office:1.0", "style": "style:1.0", "text": "text:1.0", "table": "table:1.0", "draw": "drawing:1.0",
          "fo": "xsl-fo-compatible:1.0", "presentation": "presentation:1.0", "meta": "meta:1.0", "svg": "svg-compatible:1.0"}
    attr = " ".join(f'xmlns:{k}="urn:oasis:names:tc:opendocument:xmlns:{v}"' for k, v in ns.items())
    return (f'<office:document {attr} xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:dc="http://purl.org/dc/elements/1.1/" '
            f'office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.{art}">')

# ---------------------------------------------------------------- python-docx
def lag_pythondocx():
    import docx
    from docx.oxml.shared import OxmlElement, qn
    from docx.opc.constants import RELATIONSHIP_TYPE as RT
    fil_person = Person(39)
    fil = f"Vedtak {fil_person.navn}.docx"
    plantet.append({"fil": fil, "sted": "filnavn", "person": 39, "felt": ["navn"]})
    d = docx.Document()
    d.add_heading("Vedtak om tildeling av bolig", 1)
    d.add_paragraph(person(fil, "brødtekst").setning())
    p = person(fil, "oppdelte løp", ("navn", "fnr", "epost"))
    par = d.add_paragraph("Saksbehandler ")
    par.add_run(p.fornavn[:2])
    par.add_run(p.fornavn[2:] + " ").bold = True
    par.add_run(p.etternavn).italic = True
    par.add_run(" har fødselsnummer ")
    par.add_run(p.fnr[:4])
    par.add_run(p.fnr[4:])
    par.add_run(". Skriv til ")
    par.add_run(p.epost.upper()[:5].lower())
    par.add_run(p.epost[5:] + ".")
    p = person(fil, "tabell")
    t = d.add_table(rows=0, cols=2)
    for k, v in [("Navn", p.navn), ("Fødselsnummer", p.fnr_skrevet), ("Adresse", p.adresse),
                 ("Telefon", "tlf. " + p.tlf), ("Mobil", p.mobil), ("E-post", p.epost), ("Konto", p.konto)]:
        r = t.add_row().cells
        r[0].text, r[1].text = k, v
    s = d.sections[0]
    s.header.paragraphs[0].text = person(fil, "topptekst").setning()
    s.footer.paragraphs[0].text = person(fil, "bunntekst").setning()
    s.different_first_page_header_footer = True
    s.first_page_header.paragraphs[0].text = person(fil, "topptekst første side", ("navn", "fnr")).setning()
    # Hyperlinks whose address is the value.
    p = person(fil, "lenkemål", ("epost", "fnr"))
    par = d.add_paragraph("Ta kontakt: ")
    for tekst, mål in [("send en e-post", f"mailto:{p.epost}"), ("saken", f"https://example.no/sak?fnr={p.fnr}")]:
        rid = d.part.relate_to(mål, RT.HYPERLINK, is_external=True)
        h = OxmlElement("w:hyperlink")
        h.set(qn("r:id"), rid)
        r = OxmlElement("w:r")
        te = OxmlElement("w:t")
        te.text = tekst
        r.append(te)
        h.append(r)
        par._p.append(h)
        par.add_run(" ")
    # An image with text in it, and a photo whose EXIF names someone.
    p = person(fil, "bilde (OCR)", ("navn", "fnr"))
    d.add_picture(io.BytesIO(bilde_med_tekst([p.navn, "Fødselsnummer " + p.fnr])), width=docx.shared.Cm(14))
    p = person(fil, "EXIF", ("navn", "epost"))
    jpg = bilde_med_tekst(["Foto fra befaring"], "JPEG", {0x013B: p.navn, 0x010E: f"Tatt av {p.navn}, {p.epost}"})
    d.add_picture(io.BytesIO(jpg), width=docx.shared.Cm(8))
    c = d.core_properties
    p = person(fil, "dokumentegenskaper", ("navn", "epost", "fnr"))
    c.author, c.title, c.subject = p.navn, f"Vedtak for {p.navn}", f"Fødselsnummer {p.fnr}"
    c.keywords, c.comments = p.epost, "Utarbeidet av " + p.navn
    p = person(fil, "sist endret av", ("navn",))
    c.last_modified_by = p.navn
    d.save(ut / fil)

# ------------------------------------------------------------ LibreOffice docx
def fodt():
    fil = "libreoffice-notat.docx"
    pb = person(fil, "brødtekst")
    pt = person(fil, "tabell")
    ph = person(fil, "topptekst")
    pf = person(fil, "bunntekst")
    pfo = person(fil, "fotnote")
    pk = person(fil, "kommentar")
    pka = person(fil, "kommentarforfatter", ("navn",))
    ptb = person(fil, "tekstboks")
    pi = person(fil, "sporet innsetting")
    pd = person(fil, "sporet sletting")
    pia = person(fil, "endringsforfatter", ("navn",))
    pl = person(fil, "lenkemål", ("epost",))
    pm = person(fil, "egenskaper", ("navn", "fnr", "epost"))
    pc = person(fil, "egendefinert egenskap", ("navn", "fnr"))
    pbi = person(fil, "bilde (OCR)", ("navn", "fnr"))
    png = base64.b64encode(bilde_med_tekst([pbi.navn, "F.nr. " + pbi.fnr])).decode()
    rad = "".join(f"<table:table-row><table:table-cell><text:p>{esc(k)}</text:p></table:table-cell>"
                  f"<table:table-cell><text:p>{esc(v)}</text:p></table:table-cell></table:table-row>"
                  for k, v in [("Navn", pt.navn), ("Fødselsnummer", pt.fnr_skrevet), ("Adresse", pt.adresse),
                               ("Telefon", "tlf. " + pt.tlf), ("E-post", pt.epost), ("Konto", pt.konto)])
    x = f"""<?xml version="1.0" encoding="UTF-8"?>
{odf_hode("text")}
<office:meta><dc:title>Notat om {esc(pm.navn)}</dc:title><dc:description>Fødselsnummer {pm.fnr}</dc:description>
<meta:initial-creator>{esc(pm.navn)}</meta:initial-creator><dc:creator>{esc(pm.navn)}</dc:creator><meta:keyword>{esc(pm.epost)}</meta:keyword>
<meta:user-defined meta:name="Saksbehandler">{esc(pc.navn)}</meta:user-defined><meta:user-defined meta:name="Fnr">{pc.fnr}</meta:user-defined></office:meta>
<office:automatic-styles><style:page-layout style:name="pm1"><style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm"/>
<style:header-style/><style:footer-style/></style:page-layout></office:automatic-styles>
<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="pm1">
<style:header><text:p>{esc(ph.setning())}</text:p></style:header><style:footer><text:p>{esc(pf.setning())}</text:p></style:footer></style:master-page></office:master-styles>
<office:body><office:text>
<text:tracked-changes>
<text:changed-region text:id="ct1"><text:insertion><office:change-info><dc:creator>{esc(pia.navn)}</dc:creator><dc:date>2024-03-01T10:00:00</dc:date></office:change-info></text:insertion></text:changed-region>
<text:changed-region text:id="ct2"><text:deletion><office:change-info><dc:creator>Saksbehandler</dc:creator><dc:date>2024-03-02T10:00:00</dc:date></office:change-info><text:p>{esc(pd.setning())}</text:p></text:deletion></text:changed-region>
</text:tracked-changes>
<text:h text:outline-level="1">Notat</text:h>
<text:p>{esc(pb.setning())}<text:note text:id="n1" text:note-class="footnote"><text:note-citation>1</text:note-citation><text:note-body><text:p>{esc(pfo.setning())}</text:p></text:note-body></text:note></text:p>
<text:p>Se merknaden.<office:annotation><dc:creator>{esc(pka.navn)}</dc:creator><dc:date>2024-03-01T09:00:00</dc:date><text:p>{esc(pk.setning())}</text:p></office:annotation></text:p>
<text:p>Tillegg: <text:change-start text:change-id="ct1"/>{esc(pi.setning())}<text:change-end text:change-id="ct1"/> Fjernet: <text:change text:change-id="ct2"/>slutt.</text:p>
<text:p>Skriv til <text:a xlink:type="simple" xlink:href="mailto:{pl.epost}">saksbehandleren</text:a>.</text:p>
<table:table table:name="Opplysninger"><table:table-column table:number-columns-repeated="2"/>{rad}</table:table>
<text:p><draw:frame draw:name="Boks" text:anchor-type="paragraph" svg:width="12cm" svg:height="3cm"><draw:text-box><text:p>{esc(ptb.setning())}</text:p></draw:text-box></draw:frame></text:p>
<text:p><draw:frame draw:name="Skann" text:anchor-type="paragraph" svg:width="14cm" svg:height="1.6cm"><draw:image><office:binary-data>{png}</office:binary-data></draw:image></draw:frame></text:p>
</office:text></office:body></office:document>"""
    konverter(x, "libreoffice-notat.fodt", "docx:MS Word 2007 XML")

def html_docx():
    fil = "nettside.docx"
    pb, pt, pl = person(fil, "brødtekst"), person(fil, "tabell", ("navn", "fnr", "epost")), person(fil, "lenkemål", ("epost",))
    pti = person(fil, "tittel", ("navn",))
    h = f"""<!DOCTYPE html><html lang="nb"><head><meta charset="utf-8"><title>Referat {esc(pti.navn)}</title></head><body>
<h1>Referat</h1><p>{esc(pb.setning())}</p>
<table border="1"><tr><th>Navn</th><th>Fødselsnummer</th><th>E-post</th></tr>
<tr><td>{esc(pt.navn)}</td><td>{pt.fnr_skrevet}</td><td>{esc(pt.epost)}</td></tr></table>
<p><a href="mailto:{pl.epost}">Skriv til oss</a></p></body></html>"""
    konverter(h, "nettside.html", "docx:MS Word 2007 XML")

# ------------------------------------------------------------------ workbooks
def lag_openpyxl(fil, mappe):
    import openpyxl
    from openpyxl.comments import Comment
    from openpyxl.chart import BarChart, Reference
    from openpyxl.workbook.defined_name import DefinedName
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Klienter"
    ws.append(["Navn", "Fødselsnummer", "Telefon", "E-post", "Adresse", "Konto", "Timer"])
    for i in range(4):
        p = person(fil, f"celle rad {i + 2}")
        ws.append([p.navn, p.fnr_skrevet, "tlf. " + p.tlf if i % 2 else p.mobil, p.epost, p.adresse, p.konto, 3 + i])
    p = person(fil, "tall med format", ("fnr", "tlf"))
    ws["A7"], ws["B7"] = "Tall", int(p.fnr)
    ws["B7"].number_format = "00000000000"
    ws["C7"] = int(p.tlf.replace(" ", ""))
    p = person(fil, "formel-literal", ("navn", "epost"))
    ws["A8"] = f'="Kontakt: "&A2&" eller {p.navn}, {p.epost}"'
    p = person(fil, "kommentar", ("navn", "fnr", "epost"))
    ws["A2"].comment = Comment(f"Kontrollert mot folkeregisteret: {p.navn}, {p.fnr}, {p.epost}", p.navn)
    p = person(fil, "topp- og bunntekst", ("navn", "fnr"))
    ws.oddHeader.center.text = f"Klientliste for {p.navn}"
    ws.oddFooter.left.text = f"Fnr {p.fnr}"
    p = person(fil, "arknavn", ("navn",))
    ark = wb.create_sheet(p.navn)
    ark["A1"] = "Oppfølging"
    ark["A2"] = "=Klienter!G2*2"
    ark["A3"] = f"='{p.navn}'!A1"
    p = person(fil, "skjult ark")
    skjult = wb.create_sheet("Skjult")
    skjult.sheet_state = "hidden"
    skjult["A1"] = p.setning()
    p = person(fil, "definert navn", ("navn",))
    dn = DefinedName("Kontaktperson", attr_text=f'"{p.navn}"')
    if hasattr(wb.defined_names, "add"):
        wb.defined_names.add(dn)
    else:
        wb.defined_names.append(dn)
    diag = BarChart()
    diag.title = "Timer per klient"
    diag.add_data(Reference(ws, min_col=7, min_row=1, max_row=5), titles_from_data=True)
    diag.set_categories(Reference(ws, min_col=1, min_row=2, max_row=5))
    ws.add_chart(diag, "I2")
    p = person(fil, "dokumentegenskaper", ("navn", "epost"))
    wb.properties.creator, wb.properties.title, wb.properties.keywords = p.navn, f"Klienter hos {p.navn}", p.epost
    sti = mappe / fil
    wb.save(sti)
    return sti

def inline_streng(sti, fil):
    """openpyxl writes shared strings; some writers put the text in the cell."""
    p = person(fil, "inline-streng", ("navn", "fnr"))
    med = io.BytesIO()
    with zipfile.ZipFile(sti) as z, zipfile.ZipFile(med, "w", zipfile.ZIP_DEFLATED) as n:
        for info in z.infolist():
            data = z.read(info)
            if info.filename == "xl/worksheets/sheet1.xml":
                x = data.decode()
                celle = f'<c r="H2" t="inlineStr"><is><t>{esc(p.navn)} {p.fnr}</t></is></c>'
                x = x.replace("</row>", celle + "</row>", 1)
                x = x.replace('<dimension ref="A1:G8"/>', '<dimension ref="A1:H8"/>')
                data = x.encode()
            n.writestr(info, data)
    sti.write_bytes(med.getvalue())

def arbeidsbøker():
    fil = "klienter openpyxl.xlsx"
    sti = lag_openpyxl(fil, ut)
    inline_streng(sti, fil)
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        for navn, til, filter_ in [("klienter libreoffice.xlsx", "xlsx", "xlsx:Calc MS Excel 2007 XML"),
                                   ("klienter libreoffice.xls", "xls", "xls:MS Excel 97")]:
            start = len(plantet)
            kilde = lag_openpyxl(navn, tmp)
            konv = tmp / "konv"
            soffice(kilde, filter_, konv)
            shutil.move(str(konv / (kilde.stem + "." + til)), ut / navn)
            for r in plantet[start:]:
                r["fil"] = navn

# ------------------------------------------------------------- presentation
def presentasjon():
    fil = "presentasjon.pptx"
    ps, pn, pt, pg, pm = (person(fil, "lysbilde"), person(fil, "notater"), person(fil, "tabell", ("navn", "fnr", "epost")),
                          person(fil, "gruppert figur", ("navn", "fnr", "tlf")), person(fil, "egenskaper", ("navn",)))
    pti = person(fil, "tittel", ("navn",))
    pbi = person(fil, "bilde (OCR)", ("navn", "fnr"))
    png = base64.b64encode(bilde_med_tekst([pbi.navn, "Fnr " + pbi.fnr])).decode()
    x = f"""<?xml version="1.0" encoding="UTF-8"?>
{odf_hode("presentation")}
<office:meta><dc:creator>{esc(pm.navn)}</dc:creator><meta:initial-creator>{esc(pm.navn)}</meta:initial-creator></office:meta>
<office:styles/><office:automatic-styles><style:page-layout style:name="PM1"><style:page-layout-properties fo:page-width="28cm" fo:page-height="15.75cm"/></style:page-layout></office:automatic-styles>
<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="PM1"/></office:master-styles>
<office:body><office:presentation>
<draw:page draw:name="Side1" draw:master-page-name="Standard">
<draw:frame svg:x="1cm" svg:y="1cm" svg:width="26cm" svg:height="2cm"><draw:text-box><text:p>Sak for {esc(pti.navn)}</text:p></draw:text-box></draw:frame>
<draw:frame svg:x="1cm" svg:y="4cm" svg:width="26cm" svg:height="4cm"><draw:text-box><text:p>{esc(ps.setning())}</text:p></draw:text-box></draw:frame>
<draw:g><draw:custom-shape svg:x="1cm" svg:y="9cm" svg:width="12cm" svg:height="2cm"><text:p>{esc(pg.navn)}</text:p></draw:custom-shape>
<draw:custom-shape svg:x="14cm" svg:y="9cm" svg:width="12cm" svg:height="2cm"><text:p>{pg.fnr_skrevet}, tlf. {pg.tlf}</text:p></draw:custom-shape></draw:g>
<presentation:notes><draw:frame svg:x="2cm" svg:y="15cm" svg:width="17cm" svg:height="10cm" presentation:class="notes"><draw:text-box><text:p>{esc(pn.setning())}</text:p></draw:text-box></draw:frame></presentation:notes>
</draw:page>
<draw:page draw:name="Side2" draw:master-page-name="Standard">
<draw:frame svg:x="1cm" svg:y="1cm" svg:width="20cm" svg:height="4cm"><table:table><table:table-column table:number-columns-repeated="3"/>
<table:table-row><table:table-cell><text:p>Navn</text:p></table:table-cell><table:table-cell><text:p>Fnr</text:p></table:table-cell><table:table-cell><text:p>E-post</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell><text:p>{esc(pt.navn)}</text:p></table:table-cell><table:table-cell><text:p>{pt.fnr_skrevet}</text:p></table:table-cell><table:table-cell><text:p>{esc(pt.epost)}</text:p></table:table-cell></table:table-row>
</table:table></draw:frame>
<draw:frame svg:x="1cm" svg:y="7cm" svg:width="20cm" svg:height="2cm"><draw:image><office:binary-data>{png}</office:binary-data></draw:image></draw:frame>
</draw:page>
</office:presentation></office:body></office:document>"""
    konverter(x, "presentasjon.fodp", "pptx:Impress MS PowerPoint 2007 XML")

# --------------------------------------------------------- harder Word places
def endre_pakke(sti, endre):
    """Rewrites parts of a package: endre(name, bytes) -> bytes; extra parts from endre.nye."""
    med = io.BytesIO()
    with zipfile.ZipFile(sti) as z, zipfile.ZipFile(med, "w", zipfile.ZIP_DEFLATED) as n:
        for info in z.infolist():
            n.writestr(info, endre(info.filename, z.read(info)))
        for navn, data in getattr(endre, "nye", {}).items():
            n.writestr(navn, data)
    sti.write_bytes(med.getvalue())

def vanskelig_docx():
    import docx
    fil = "skjema med felt.docx"
    d = docx.Document()
    d.add_paragraph("Skjema for saken.")
    d.add_picture(io.BytesIO(bilde_med_tekst(["Vedlegg"])))
    d.add_paragraph("PLASS")
    sti = ut / fil
    d.save(sti)
    pb, pa, pf, pf2, pc, pkom, pins, pdel, papp, pxml = (
        person(fil, "bokmerke", ("navn",)), person(fil, "alternativ tekst", ("navn", "fnr")),
        person(fil, "feltkode", ("epost", "fnr")), person(fil, "enkelt felt", ("epost",)),
        person(fil, "innholdskontroll", ("navn", "fnr", "epost")), person(fil, "Word-kommentar"),
        person(fil, "Word sporet innsetting"), person(fil, "Word sporet sletting", ("navn", "fnr", "adresse")),
        person(fil, "app-egenskaper", ("navn",)), person(fil, "egendefinert XML", ("navn", "fnr", "epost")))
    W = 'w:rsidR="00AB1234"'
    kropp = (f'<w:p><w:bookmarkStart w:id="7" w:name="{pb.fornavn.replace(" ", "_")}_{pb.etternavn}"/><w:r><w:t>Merket avsnitt.</w:t></w:r><w:bookmarkEnd w:id="7"/></w:p>'
             f'<w:p><w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> HYPERLINK "https://example.no/sak?fnr={pf.fnr}&amp;epost={pf.epost}" </w:instrText></w:r>'
             f'<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>Åpne saken</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r></w:p>'
             f'<w:p><w:fldSimple w:instr=" HYPERLINK &quot;mailto:{pf2.epost}&quot; "><w:r><w:t>Skriv til oss</w:t></w:r></w:fldSimple></w:p>'
             f'<w:sdt><w:sdtPr><w:alias w:val="Søker"/><w:tag w:val="{esc(pc.navn)}"/></w:sdtPr><w:sdtContent><w:p><w:r><w:t xml:space="preserve">{esc(pc.navn)}, {pc.fnr_skrevet}, {esc(pc.epost)}</w:t></w:r></w:p></w:sdtContent></w:sdt>'
             f'<w:p><w:commentRangeStart w:id="1"/><w:r><w:t>Kommentert tekst.</w:t></w:r><w:commentRangeEnd w:id="1"/><w:r><w:commentReference w:id="1"/></w:r></w:p>'
             f'<w:p><w:ins w:id="11" w:author="{esc(pins.navn)}" w:date="2024-01-02T10:00:00Z"><w:r><w:t xml:space="preserve">{esc(pins.setning())}</w:t></w:r></w:ins>'
             f'<w:del w:id="12" w:author="Saksbehandler" w:date="2024-01-02T10:00:00Z"><w:r><w:delText xml:space="preserve">{esc(pdel.navn)}, {pdel.fnr}, {esc(pdel.adresse)}</w:delText></w:r></w:del></w:p>')
    kommentarer = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:comments xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">'
                   f'<w:comment w:id="1" w:author="{esc(pkom.navn)}" w:initials="{pkom.fornavn[0]}{pkom.etternavn[0]}" w:date="2024-01-01T10:00:00Z">'
                   f'<w:p><w:r><w:t>{esc(pkom.setning())}</w:t></w:r></w:p></w:comment></w:comments>')
    egen = (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<Sak xmlns="urn:example:sak"><Part><Navn>{esc(pxml.navn)}</Navn>'
            f'<Fodselsnummer>{pxml.fnr}</Fodselsnummer><Epost>{esc(pxml.epost)}</Epost></Part></Sak>')
    def endre(navn, data):
        x = data.decode("utf-8") if navn.endswith((".xml", ".rels")) else None
        if navn == "word/document.xml":
            x = x.replace("<w:p><w:r><w:t>PLASS</w:t></w:r></w:p>", kropp)
            x = x.replace('descr=""', f'descr="Bilde av {esc(pa.navn)}, fnr {pa.fnr}"', 1) if 'descr=""' in x else \
                x.replace('<wp:docPr id="1" name="Picture 1"', f'<wp:docPr id="1" name="Picture 1" descr="Bilde av {esc(pa.navn)}, fnr {pa.fnr}"', 1)
        elif navn == "word/_rels/document.xml.rels":
            x = x.replace("</Relationships>", '<Relationship Id="rIdK1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments" Target="comments.xml"/>'
                          '<Relationship Id="rIdX1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/customXml" Target="../customXml/item9.xml"/></Relationships>')
        elif navn == "[Content_Types].xml":
            x = x.replace("</Types>", '<Override PartName="/word/comments.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml"/></Types>')
        elif navn == "docProps/app.xml":
            x = re.sub(r"<Company>.*?</Company>|<Company/>", "", x)
            x = x.replace("</Properties>", f"<Manager>{esc(papp.navn)}</Manager><Company>Kontoret til {esc(papp.navn)}</Company></Properties>")
        return x.encode("utf-8") if x is not None else data
    endre.nye = {"word/comments.xml": kommentarer.encode(), "customXml/item9.xml": egen.encode()}
    endre_pakke(sti, endre)

def vanskelig_xlsx():
    import openpyxl
    from openpyxl.worksheet.datavalidation import DataValidation
    from openpyxl.formatting.rule import FormulaRule
    from openpyxl.styles import PatternFill
    fil = "tall og lenker.xlsx"
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Oversikt"
    p = person(fil, "fnr som tall med mellomrom i formatet", ("fnr",))
    ws["A1"], ws["A1"].number_format = int(p.fnr), "000000 00000"
    p = person(fil, "telefon som tall med format", ("tlf",))
    ws["A2"], ws["A2"].number_format = int(p.tlf.replace(" ", "")), "00 00 00 00"
    p = person(fil, "konto som tall med format", ("konto",))
    ws["A3"], ws["A3"].number_format = int(p.konto.replace(".", "")), "0000\".\"00\".\"00000"
    p = person(fil, "lenke i celle", ("epost", "fnr"))
    ws["A4"] = "Send e-post"
    ws["A4"].hyperlink = f"mailto:{p.epost}?subject=Sak {p.fnr}"
    p = person(fil, "rik tekst", ("navn", "fnr"))
    ws["A5"] = "RIK"
    rik = (f'<c r="A5" t="inlineStr"><is><r><rPr><b/></rPr><t>{esc(p.fornavn)}</t></r><r><t xml:space="preserve"> {esc(p.etternavn)}, </t></r>'
           f'<r><rPr><i/></rPr><t>{p.fnr_skrevet}</t></r></is></c>')
    p = person(fil, "gyldighetsliste", ("navn",))
    dv = DataValidation(type="list", formula1=f'"{p.navn},Ukjent"', allow_blank=True)
    ws.add_data_validation(dv)
    dv.add("B1:B10")
    p = person(fil, "betinget formatering", ("navn",))
    ws.conditional_formatting.add("C1:C10", FormulaRule(formula=[f'C1="{p.navn}"'], fill=PatternFill("solid", fgColor="FFFF00")))
    p = person(fil, "celle med navn og fnr")
    ws["D1"] = p.setning()
    wb.save(ut / fil)
    # Rich text split over runs, as Excel writes it; this openpyxl has no API for it.
    def endre(navn, data):
        if navn != "xl/worksheets/sheet1.xml":
            return data
        return re.sub(r'<c r="A5"[^>]*>.*?</c>', rik, data.decode(), count=1).encode()
    endre_pakke(ut / fil, endre)

def pivot():
    """A pivot table from LibreOffice: its cache holds every name as a shared item."""
    fil = "pivot.xlsx"
    folk = [person(fil, f"pivotdata {i}", ("navn",)) for i in range(3)]
    rader = "".join(f'<table:table-row><table:table-cell office:value-type="string"><text:p>{esc(p.navn)}</text:p></table:table-cell>'
                    f'<table:table-cell office:value-type="float" office:value="{i + 2}"><text:p>{i + 2}</text:p></table:table-cell></table:table-row>'
                    for i, p in enumerate(folk))
    x = f"""<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:body><office:spreadsheet>
<table:table table:name="Data"><table:table-row><table:table-cell office:value-type="string"><text:p>Klient</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Timer</text:p></table:table-cell></table:table-row>{rader}</table:table>
<table:table table:name="Pivot"><table:table-row><table:table-cell/></table:table-row></table:table>
<table:data-pilot-tables><table:data-pilot-table table:name="Pivot1" table:target-range-address="Pivot.A1:B6" table:buttons="Pivot.A1">
<table:source-cell-range table:cell-range-address="Data.A1:Data.B4"/>
<table:data-pilot-field table:source-field-name="Klient" table:orientation="row"/>
<table:data-pilot-field table:source-field-name="Timer" table:orientation="data" table:function="sum"/>
</table:data-pilot-table></table:data-pilot-tables>
</office:spreadsheet></office:body></office:document>"""
    konverter(x, "pivot.fods", "xlsx:Calc MS Excel 2007 XML")

def fast_person(fil, sted, i, felt):
    """A person picked by number: these must have an identity number with a leading zero."""
    plantet.append({"fil": fil, "sted": sted, "person": i, "felt": list(felt)})
    return Person(i)

def pivot_tall():
    """A pivot table over identity numbers and phone numbers typed as numbers: its cache holds them as number items."""
    fil = "pivot med tall.xlsx"
    folk = [person(fil, f"pivotcache {i}", ("navn", "fnr", "tlf")) for i in range(2)]
    folk.append(fast_person(fil, "pivotcache, tall uten ledende null", 112, ("navn", "fnr", "tlf")))
    celle = lambda v, stil="", art="float": (f'<table:table-cell{stil} office:value-type="{art}" office:value="{v}"><text:p>{v}</text:p></table:table-cell>')
    rader = "".join(f'<table:table-row><table:table-cell office:value-type="string"><text:p>{esc(p.navn)}</text:p></table:table-cell>'
                    + celle(int(p.fnr), ' table:style-name="fnr"') + celle(int(p.tlf.replace(" ", ""))) + celle(i + 2) + "</table:table-row>"
                    for i, p in enumerate(folk))
    x = f"""<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:styles><number:number-style style:name="N11"><number:number number:decimal-places="0" number:min-integer-digits="11"/></number:number-style>
<style:style style:name="fnr" style:family="table-cell" style:data-style-name="N11"/></office:styles>
<office:body><office:spreadsheet>
<table:table table:name="Data"><table:table-row><table:table-cell office:value-type="string"><text:p>Klient</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Fødselsnummer</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>Telefon</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Timer</text:p></table:table-cell></table:table-row>{rader}</table:table>
<table:table table:name="Pivot"><table:table-row><table:table-cell/></table:table-row></table:table>
<table:data-pilot-tables><table:data-pilot-table table:name="Pivot1" table:target-range-address="Pivot.A1:D10" table:buttons="Pivot.A1">
<table:source-cell-range table:cell-range-address="Data.A1:Data.D4"/>
<table:data-pilot-field table:source-field-name="Klient" table:orientation="row"/>
<table:data-pilot-field table:source-field-name="Fødselsnummer" table:orientation="row"/>
<table:data-pilot-field table:source-field-name="Telefon" table:orientation="row"/>
<table:data-pilot-field table:source-field-name="Timer" table:orientation="data" table:function="sum"/>
</table:data-pilot-table></table:data-pilot-tables>
</office:spreadsheet></office:body></office:document>"""
    konverter(x, "pivot med tall.fods", "xlsx:Calc MS Excel 2007 XML")

def diagram():
    """Charts over identity and phone numbers, names and e-mail addresses: LibreOffice writes their caches."""
    import openpyxl
    from openpyxl.chart import BarChart, Reference
    fil = "diagram.xlsx"
    tittel = person(fil, "diagramtittel", ("navn",))
    serie = person(fil, "serienavn", ("navn",))
    folk = [person(fil, f"diagrambuffer {i}", ("navn", "fnr", "tlf", "epost")) for i in range(2)]
    folk.append(fast_person(fil, "diagrambuffer, tall uten ledende null", 113, ("navn", "fnr", "tlf", "epost")))
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Data"
    ws.append(["Navn", serie.navn, "Telefon", "E-post"])
    for p in folk:
        ws.append([p.navn, int(p.fnr), int(p.tlf.replace(" ", "")), p.epost])
    for r in range(2, 5):
        ws.cell(r, 2).number_format = "00000000000"
    d = BarChart()
    d.title = f"Timer for {tittel.navn}"
    d.add_data(Reference(ws, min_col=2, min_row=1, max_row=4), titles_from_data=True)
    d.set_categories(Reference(ws, min_col=1, min_row=2, max_row=4))
    ws.add_chart(d, "F2")
    t = BarChart()
    t.add_data(Reference(ws, min_col=3, min_row=2, max_row=4))
    t.set_categories(Reference(ws, min_col=4, min_row=2, max_row=4))
    ws.add_chart(t, "F20")
    with tempfile.TemporaryDirectory() as tmp:
        kilde = pathlib.Path(tmp) / fil
        wb.save(kilde)
        konv = pathlib.Path(tmp) / "konv"
        soffice(kilde, "xlsx:Calc MS Excel 2007 XML", konv)
        shutil.move(str(konv / fil), ut / fil)

lag_pythondocx()
fodt()
html_docx()
arbeidsbøker()
presentasjon()
vanskelig_docx()
vanskelig_xlsx()
pivot()
pivot_tall()
diagram()
shutil.rmtree(_profil, ignore_errors=True)
(ut.parent / (ut.name + "-plantet.json")).write_text(json.dumps(plantet, ensure_ascii=False, indent=1), encoding="utf-8")

#!/usr/bin/python3
"""Documents as Microsoft Word, Excel and PowerPoint and macOS leave them, with
Norwegian personal data planted in the places those writers use:
Word: a value split into one run per digit by revision ids, proofing marks and
smart tags (with the name again in the tag's attribute) around names, bookmark
and comment ranges starting inside a value, soft and non-breaking hyphens in
names, non-breaking and narrow no-break spaces in numbers, a tab and a line
break inside an address, a symbol before a phone number, content controls
with a placeholder and bound to a custom XML part that holds the values, a
glossary of building blocks, the template path in the settings, custom, app
(Company, Manager, titles of parts) and core properties, the thumbnail, an
embedded workbook (OLE package) with its preview picture, and a chart whose
cached values and embedded workbook hold names.
Excel: a very hidden sheet, header and footer texts with their codes (&L &R,
fonts, a different first page), a constant defined name and print titles,
table column names, rich-text shared strings split into runs, an external
link's cached cells and path, and a data connection.
PowerPoint: footers on the slide master and layouts, a hidden slide, speaker
notes, legacy and modern comments with their authors, a table, a chart with
its embedded workbook, SmartArt data and the alt text of a picture.
Text as macOS writes it: names in Unicode NFD (also in the file's own name),
zero-width spaces and joiners inside values, non-breaking spaces in numbers.
PDF: the outline, mailto links, the Info dictionary and XMP, an attached file
and its name, form fields with their appearance streams, pages turned 90° and
270°.

    lag.py <mappe> [--utvalg]

Writes the documents into <mappe> and <mappe>/../plantet.json: per file the
planted values ({art, verdi}) and the words that must survive ({art: "behold", verdi}).
Deterministic. Only python-docx, openpyxl and PIL are run (no LibreOffice);
--utvalg makes the same files (the corpus is small enough to run whole)."""
import io, pathlib, sys, unicodedata, zlib
sys.path.insert(0, str(pathlib.Path(__file__).parent.parent))
sys.path.insert(0, str(pathlib.Path(__file__).parent.parent / "kontorkorpus"))
import verdier  # the identity and account numbers' check digits
from plantering import A, CT, FONT, R, W, XML, behold, endre_pakke, esc, fnr, legg_til, mellom, n, noter, overstyr, pdf_lit, pdf_tekst, skriv_plantet, standard

HER = pathlib.Path(__file__).parent
ut = pathlib.Path(sys.argv[1])
ut.mkdir(parents=True, exist_ok=True)
C = "http://schemas.openxmlformats.org/drawingml/2006/chart"


class P:
    def __init__(self, nr, fornavn, etternavn, dag, mnd, aar):
        self.fornavn, self.etternavn = fornavn, etternavn
        self.navn = f"{fornavn} {etternavn}"
        self.fnr = fnr(dag, mnd, aar, 400 + 23 * nr)
        self.konto = verdier.konto(1506_22_0000 + 4271 * nr).replace(".", "")
        self.mobil = f"{9 if nr % 2 else 4}{(34567120 + 8123 * nr) % 10**7:07d}"


AASE = P(0, "Åse Marit", "Ødegård", 3, 4, 1971)
JORGEN = P(1, "Jørgen", "Brå", 21, 9, 1983)
INGRID = P(2, "Ingrid", "Skaar-Hølaas", 11, 1, 1995)
PEROLAV = P(3, "Per Olav", "Fjellstad", 6, 6, 1962)
SIRI = P(4, "Siri", "Breivik", 29, 2, 1988)
TORMOD = P(5, "Tormod", "Kvåle", 14, 10, 1954)
LINNEA = P(6, "Linnéa", "Müller", 8, 3, 2001)
HAAKON = P(7, "Håkon", "Sjøholt", 25, 7, 1977)
GUNNHILD = P(8, "Gunnhild", "Vårdal", 17, 12, 1969)
OLAMARTIN = P(9, "Ola Martin", "Rønneberg", 2, 2, 1990)
KRISTIN = P(10, "Kristin", "Løvås", 30, 5, 1986)
ELDAR = P(11, "Eldar", "Nygård", 13, 8, 1973)
SYNNOVE = P(12, "Synnøve", "Tjøtta", 4, 11, 1959)
ANDREAS = P(13, "Andreas", "Grønli", 19, 4, 1999)
RAGNAR = P(14, "Ragnar", "Espeland", 1, 10, 1948)
MONA = P(15, "Mona", "Håland", 23, 1, 1981)
RENE = P(16, "René", "Aanonsen", 10, 9, 1975)


def tlf(m):
    return f"{m[:3]} {m[3:5]} {m[5:]}"


def bilde(linjer, størrelse=(900, 300), skrift=34, fmt="PNG"):
    from PIL import Image, ImageDraw, ImageFont
    f = ImageFont.truetype(FONT, skrift)
    im = Image.new("RGB", størrelse, "white")
    d = ImageDraw.Draw(im)
    for i, l in enumerate(linjer):
        d.text((30, 30 + int(skrift * 1.5) * i), l, fill="black", font=f)
    b = io.BytesIO()
    im.save(b, fmt, quality=90)
    return b.getvalue()


EKSTERN = ' TargetMode="External"'


def rels(*rader):
    return (XML + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            + "".join(f'<Relationship Id="{i}" Type="{t}" Target="{esc(m)}"{EKSTERN if m.startswith("file:") else ""}/>' for i, t, m in rader)
            + "</Relationships>")


def arbeidsbok_bytes(rader, tittel="Ark1"):
    """A small workbook (openpyxl) as the bytes an embedding holds."""
    import openpyxl
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = tittel
    for r in rader:
        ws.append(r)
    b = io.BytesIO()
    wb.save(b)
    return b.getvalue()


def diagram(tittel, serie, kategorier, tall):
    """A bar chart part whose caches hold the categories (names) and the series name; its data in ../embeddings."""
    pkt = lambda vs: f'<c:ptCount val="{len(vs)}"/>' + "".join(f'<c:pt idx="{i}"><c:v>{esc(str(v))}</c:v></c:pt>' for i, v in enumerate(vs))
    return (XML + f'<c:chartSpace xmlns:c="{C}" xmlns:a="{A}" xmlns:r="{R}"><c:chart>'
            f'<c:title><c:tx><c:rich><a:bodyPr/><a:p><a:r><a:t>{esc(tittel)}</a:t></a:r></a:p></c:rich></c:tx><c:overlay val="0"/></c:title>'
            '<c:autoTitleDeleted val="0"/><c:plotArea><c:layout/><c:barChart><c:barDir val="col"/><c:grouping val="clustered"/><c:varyColors val="0"/>'
            f'<c:ser><c:idx val="0"/><c:order val="0"/><c:tx><c:strRef><c:f>Ark1!$B$1</c:f><c:strCache>{pkt([serie])}</c:strCache></c:strRef></c:tx>'
            f'<c:cat><c:strRef><c:f>Ark1!$A$2:$A${len(kategorier) + 1}</c:f><c:strCache>{pkt(kategorier)}</c:strCache></c:strRef></c:cat>'
            f'<c:val><c:numRef><c:f>Ark1!$B$2:$B${len(tall) + 1}</c:f><c:numCache><c:formatCode>General</c:formatCode>{pkt(tall)}</c:numCache></c:numRef></c:val></c:ser>'
            '<c:axId val="111"/><c:axId val="222"/></c:barChart>'
            '<c:catAx><c:axId val="111"/><c:scaling><c:orientation val="minMax"/></c:scaling><c:delete val="0"/><c:axPos val="b"/><c:crossAx val="222"/></c:catAx>'
            '<c:valAx><c:axId val="222"/><c:scaling><c:orientation val="minMax"/></c:scaling><c:delete val="0"/><c:axPos val="l"/><c:crossAx val="111"/></c:valAx>'
            '</c:plotArea><c:plotVisOnly val="1"/></c:chart><c:externalData r:id="rId1"><c:autoUpdate val="0"/></c:externalData></c:chartSpace>')


# ============================================================ Word as Word writes it
def r(t, rpr="", rsid=""):
    rsid = f' w:rsidR="{rsid}"' if rsid else ""
    rpr = f"<w:rPr>{rpr}</w:rPr>" if rpr else ""
    return f'<w:r{rsid}>{rpr}<w:t xml:space="preserve">{esc(t)}</w:t></w:r>'


def p(*deler, rsid="00B41C2E"):
    return f'<w:p w:rsidR="{rsid}" w:rsidRDefault="{rsid}">{"".join(deler)}</w:p>'


def word_løp():
    """The shapes Word leaves in the body: revision-id runs, proofing marks, smart tags, ranges inside values, special characters."""
    import docx
    fil = "Notat skrevet i Word.docx"
    d = docx.Document()
    d.add_paragraph("PLASS")
    d.save(ut / fil)
    Aa, J, I, PO, S, T, H, G = AASE, JORGEN, INGRID, PEROLAV, SIRI, TORMOD, HAAKON, GUNNHILD
    sifre = "".join(r(c, rsid=f"00{0xA10000 + 97 * i:06X}") for i, c in enumerate(noter(fil, "fnr", Aa.fnr)))
    telefon = "".join(r(c, rsid=f"00{0xC20000 + 89 * i:06X}") for i, c in enumerate(noter(fil, "telefon", J.mobil)))
    navn_i_løp = (r("Samtale med ") + r(n(fil, Aa, "Åse")) + r(" Ma", rsid="00D1E2F3") + r("rit", rsid="00D1E2F4")
                  + r(" Øde") + r("gård", "<w:b/>", "00D1E2F5") + r(", fødselsnummer ") + sifre + r("."))
    stavekontroll = (r("Verge er ") + '<w:proofErr w:type="spellStart"/>' + r(PO.fornavn.split()[0]) + '<w:proofErr w:type="spellEnd"/>'
                     + r(" ") + '<w:proofErr w:type="spellStart"/>' + r("Olav Fjell") + r("stad", rsid="00E0A0B1") + '<w:proofErr w:type="spellEnd"/>'
                     + '<w:proofErr w:type="gramStart"/>' + r(", mobil ") + '<w:proofErr w:type="gramEnd"/>' + telefon + r("."))
    n(fil, PO)
    smartmerke = (r("Henvist av ")
                  + f'<w:smartTag w:uri="urn:schemas-microsoft-com:office:smarttags" w:element="PersonName"><w:smartTagPr><w:attr w:name="ProductID" w:val="{esc(n(fil, S))}"/></w:smartTagPr>'
                  + r(S.fornavn) + r(" " + S.etternavn) + '</w:smartTag>' + r(", som bor i ")
                  + f'<w:smartTag w:uri="urn:schemas-microsoft-com:office:smarttags" w:element="address"><w:smartTagPr><w:attr w:name="ProductID" w:val="{noter(fil, "adresse", "Fjellveien 41 B")}"/></w:smartTagPr>'
                  + r("Fjellveien 41") + r(" B") + '</w:smartTag>' + r("."))
    kommentar = (r("Kontonummer " + noter(fil, "konto", f"{T.konto[:4]}.{T.konto[4:6]}.{T.konto[6:]}")[:7]) + '<w:commentRangeStart w:id="0"/>'
                 + r(T.konto[6:]) + '<w:commentRangeEnd w:id="0"/><w:r><w:commentReference w:id="0"/></w:r>'
                 + r(" tilhører ") + '<w:bookmarkStart w:id="0" w:name="_Hlk150001"/>' + r(n(fil, T, "Tormod")) + '<w:bookmarkEnd w:id="0"/>'
                 + r(" Kvåle, og bokmerket ") + '<w:bookmarkStart w:id="1" w:name="Klientnummer"/>' + r("står her") + '<w:bookmarkEnd w:id="1"/>' + r("."))
    n(fil, T)
    bindestrek = (r("Mor er Ingrid Skaar") + '<w:r><w:noBreakHyphen/></w:r>' + r("Hølaas, far er Håkon Sjø") + '<w:r><w:softHyphen/></w:r>' + r("holt."))
    n(fil, I)
    n(fil, H)
    noter(fil, "etternavn", "Hølaas")
    mellomrom = (r("Farens fødselsnummer er " + noter(fil, "fnr", H.fnr[:6] + "\u00a0" + H.fnr[6:]) + ", mobil "
                   + noter(fil, "telefon", f"{G.mobil[:3]}\u202f{G.mobil[3:5]}\u202f{G.mobil[5:]}") + " (mormor " + n(fil, G) + ")."))
    adresse = (r("Adresse: " + noter(fil, "adresse", "Nordre gate 17")) + '<w:r><w:tab/></w:r>' + r("7011 Trondheim")
               + '<w:r><w:br/></w:r>' + r("Postadresse: " + noter(fil, "adresse", "Postboks 9123") + " Torgarden"))
    symbol = (r("Kontakt: ") + '<w:r><w:sym w:font="Wingdings" w:char="F028"/></w:r>'
              + r(" " + noter(fil, "telefon", tlf(S.mobil))) + r(" eller ") + '<w:r><w:sym w:font="Wingdings" w:char="F02A"/></w:r>'
              + r(" " + noter(fil, "epost", "siri.breivik@trondheim.kommune.no")))
    kropp = "".join(p(x) for x in (navn_i_løp, stavekontroll, smartmerke, kommentar, bindestrek, mellomrom, adresse, symbol))
    kropp += p(r("Oppfølgingen avtales i ansvarsgruppen. Referatet arkiveres i saken."))
    kommentarer = (XML + f'<w:comments xmlns:w="{W}"><w:comment w:id="0" w:author="{esc(n(fil, G))}" w:initials="GV" w:date="2024-05-02T09:00:00Z">'
                   f'<w:p><w:r><w:annotationRef/></w:r>{r("Sjekk kontoen med " + n(fil, J) + ".")}</w:p></w:comment></w:comments>')

    def endre(navn, x):
        if navn == "word/document.xml":
            x = x.replace("<w:p><w:r><w:t>PLASS</w:t></w:r></w:p>", kropp)
        elif navn == "word/_rels/document.xml.rels":
            x = legg_til(x, "</Relationships>", f'<Relationship Id="rIdKom" Type="{R}/comments" Target="comments.xml"/>')
        elif navn == "[Content_Types].xml":
            x = overstyr(x, ("/word/comments.xml", f"{CT}.wordprocessingml.comments+xml"))
        elif navn == "word/settings.xml":
            x = x.replace("</w:settings>", '<w:rsids><w:rsidRoot w:val="00B41C2E"/><w:rsid w:val="00A10000"/><w:rsid w:val="00D1E2F3"/></w:rsids></w:settings>')
        return x
    endre_pakke(ut / fil, endre, {"word/comments.xml": kommentarer})
    behold(fil, "ansvarsgruppen", "Referatet", "Postadresse", "Kontakt")


def word_deler():
    """The parts around the body: content controls bound to custom XML, building blocks, properties, thumbnail, embeddings, a chart."""
    import docx
    fil = "Vedtak fra Word.docx"
    d = docx.Document()
    d.add_paragraph("PLASS")
    c = d.core_properties
    L, O, K, E, SY, AN, RA, MO = LINNEA, OLAMARTIN, KRISTIN, ELDAR, SYNNOVE, ANDREAS, RAGNAR, MONA
    c.author = n(fil, K)
    c.last_modified_by = n(fil, E, "Eldar Nygård")
    c.title = "Vedtak for " + n(fil, L)
    c.subject = "Fnr " + noter(fil, "fnr", mellom(L.fnr))
    c.keywords = "vedtak; " + n(fil, O)
    c.comments = "Utkast sendt til " + noter(fil, "epost", "ola.martin.ronneberg@nav.no")
    c.category = "Barnevern"
    d.save(ut / fil)
    PLASSHOLDER = '<w:rStyle w:val="PlaceholderText"/>'
    lager = "{5C7D1E2A-3B4C-4D5E-8F60-718293A4B5C6}"
    bundet = lambda alias, xpath, vist, plass=False: (
        f'<w:sdt><w:sdtPr><w:alias w:val="{alias}"/><w:tag w:val="{alias.lower()}"/><w:id w:val="{-1000 - len(alias)}"/>'
        + ('<w:showingPlcHdr/>' if plass else '')
        + f'<w:dataBinding w:prefixMappings="xmlns:ns0=\'urn:vuzuv:sak\'" w:xpath="/ns0:sak[1]/ns0:{xpath}[1]" w:storeItemID="{lager}"/><w:text/></w:sdtPr>'
        f'<w:sdtContent>{r(vist, PLASSHOLDER if plass else "")}</w:sdtContent></w:sdt>')
    kontroller = p(r("Barnet: "), bundet("Barn", "barn", n(fil, L)), r(", født "), bundet("Fnr", "fnr", noter(fil, "fnr", L.fnr)),
                   r(". Kontaktperson: "), bundet("Kontakt", "kontakt", "Klikk eller trykk her for å skrive inn tekst.", plass=True), r("."))
    egendefinert = (XML + f'<sak xmlns="urn:vuzuv:sak"><barn>{esc(L.navn)}</barn><fnr>{L.fnr}</fnr>'
                    f'<kontakt>{esc(n(fil, SY))}</kontakt><kontakttelefon>{noter(fil, "telefon", SY.mobil)}</kontakttelefon>'
                    f'<adresse>{noter(fil, "adresse", "Lerkeveien 8 A")}, 4016 Stavanger</adresse></sak>')
    egendefinert_egenskaper = (XML + f'<ds:datastoreItem ds:itemID="{lager}" xmlns:ds="http://schemas.openxmlformats.org/officeDocument/2006/customXml">'
                               '<ds:schemaRefs><ds:schemaRef ds:uri="urn:vuzuv:sak"/></ds:schemaRefs></ds:datastoreItem>')
    ole = ('<w:p><w:r><w:object w:dxaOrig="6000" w:dyaOrig="1600"><v:shape id="_x0000_i1025" type="#_x0000_t75" style="width:300pt;height:80pt" o:ole="">'
           '<v:imagedata r:id="rIdOleBilde" o:title=""/></v:shape>'
           '<o:OLEObject Type="Embed" ProgID="Excel.Sheet.12" ShapeID="_x0000_i1025" DrawAspect="Content" ObjectID="_1768812345" r:id="rIdOle"/></w:object></w:r></w:p>')
    forhåndsvisning = bilde(["Navn           Timer", f"{AN.navn}   12", f"{RA.navn}   7"], (900, 240))
    n(fil, AN)
    n(fil, RA)
    innebygd = arbeidsbok_bytes([["Navn", "Fødselsnummer", "Timer"], [AN.navn, noter(fil, "fnr", AN.fnr), 12], [RA.navn, noter(fil, "fnr", RA.fnr), 7]])
    graf_ref = ('<w:p><w:r><w:drawing><wp:inline distT="0" distB="0" distL="0" distR="0"><wp:extent cx="5000000" cy="2500000"/><wp:docPr id="60" name="Diagram 1"/>'
                f'<a:graphic xmlns:a="{A}"><a:graphicData uri="{C}"><c:chart xmlns:c="{C}" r:id="rIdGraf"/></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>')
    graf = diagram("Fravær per elev", "Dager borte", [n(fil, MO), n(fil, O, "Ola M. Rønneberg")], [4, 9])
    graf_bok = arbeidsbok_bytes([["Elev", "Dager borte"], [MO.navn, 4], [O.navn, 9], ["Kontakt " + n(fil, E), noter(fil, "telefon", tlf(E.mobil))]])
    ordliste = (XML + f'<w:glossaryDocument xmlns:w="{W}"><w:docParts><w:docPart><w:docPartPr><w:name w:val="Signatur"/>'
                '<w:category><w:name w:val="Generelt"/><w:gallery w:val="autoTxt"/></w:category><w:guid w:val="{11111111-2222-3333-4444-555555555555}"/></w:docPartPr>'
                f'<w:docPartBody>{p(r("Med vennlig hilsen " + n(fil, K) + ", barnevernkonsulent, telefon " + noter(fil, "telefon", tlf(K.mobil))))}</w:docPartBody></w:docPart></w:docParts></w:glossaryDocument>')
    mal = f"file:///C:\\Users\\{n(fil, RENE)}\\AppData\\Roaming\\Microsoft\\Templates\\Vedtaksmal.dotm"
    app = (XML + '<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties" xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes">'
           '<Template>Vedtaksmal.dotm</Template><TotalTime>42</TotalTime><Pages>1</Pages><Application>Microsoft Office Word</Application>'
           '<HeadingPairs><vt:vector size="2" baseType="variant"><vt:variant><vt:lpstr>Tittel</vt:lpstr></vt:variant><vt:variant><vt:i4>1</vt:i4></vt:variant></vt:vector></HeadingPairs>'
           f'<TitlesOfParts><vt:vector size="1" baseType="lpstr"><vt:lpstr>Vedtak for {esc(L.navn)}</vt:lpstr></vt:vector></TitlesOfParts>'
           f'<Manager>{esc(n(fil, SY, "Synnøve Tjøtta"))}</Manager><Company>Barneverntjenesten i Sandnes</Company><AppVersion>16.0000</AppVersion></Properties>')
    egne = (XML + '<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/custom-properties" xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes">'
            f'<property fmtid="{{D5CDD505-2E9C-101B-9397-08002B2CF9AE}}" pid="2" name="Saksbehandler"><vt:lpwstr>{esc(K.navn)}</vt:lpwstr></property>'
            f'<property fmtid="{{D5CDD505-2E9C-101B-9397-08002B2CF9AE}}" pid="3" name="Barnets fødselsnummer"><vt:lpwstr>{L.fnr}</vt:lpwstr></property></Properties>')
    miniatyr = bilde(["Vedtak", "Barnet: " + L.navn], (600, 240), 36, "JPEG")
    kropp = p(r("Vedtak om tiltak etter barnevernsloven")) + kontroller + ole + graf_ref + p(r("Vedtaket kan påklages til Statsforvalteren."))

    def endre(navn, x):
        if navn == "word/document.xml":
            x = x.replace("<w:p><w:r><w:t>PLASS</w:t></w:r></w:p>", kropp)
        elif navn == "word/_rels/document.xml.rels":
            x = x.replace('Target="../customXml/item1.xml"/>', 'Target="../customXml/item1.xml"/>'
                          f'<Relationship Id="rIdOle" Type="{R}/package" Target="embeddings/Microsoft_Excel_Worksheet.xlsx"/>'
                          f'<Relationship Id="rIdOleBilde" Type="{R}/image" Target="media/image1.png"/>'
                          f'<Relationship Id="rIdGraf" Type="{R}/chart" Target="charts/chart1.xml"/>'
                          f'<Relationship Id="rIdOrd" Type="{R}/glossaryDocument" Target="glossary/document.xml"/>')
        elif navn == "_rels/.rels":
            x = legg_til(x, "</Relationships>", f'<Relationship Id="rId9" Type="{R}/custom-properties" Target="docProps/custom.xml"/>')
        elif navn == "[Content_Types].xml":
            x = standard(standard(x, "xlsx", f"{CT}.spreadsheetml.sheet"), "png", "image/png")
            x = overstyr(x, ("/word/charts/chart1.xml", f"{CT}.drawingml.chart+xml"), ("/docProps/custom.xml", f"{CT}.custom-properties+xml"),
                         ("/word/glossary/document.xml", f"{CT}.wordprocessingml.document.glossary+xml"))
        elif navn == "word/settings.xml":
            x = x.replace("</w:settings>", '<w:attachedTemplate r:id="rIdMal"/></w:settings>')
            if "xmlns:r=" not in x[:3000]:
                x = x.replace("<w:settings ", f'<w:settings xmlns:r="{R}" ', 1)
        return x
    endre_pakke(ut / fil, endre, {
        "customXml/item1.xml": egendefinert, "customXml/itemProps1.xml": egendefinert_egenskaper,
        "word/embeddings/Microsoft_Excel_Worksheet.xlsx": innebygd, "word/media/image1.png": forhåndsvisning,
        "word/charts/chart1.xml": graf, "word/charts/_rels/chart1.xml.rels": rels(("rId1", f"{R}/package", "../embeddings/Microsoft_Excel_Worksheet1.xlsx")),
        "word/embeddings/Microsoft_Excel_Worksheet1.xlsx": graf_bok, "word/glossary/document.xml": ordliste,
        "word/_rels/settings.xml.rels": rels(("rIdMal", f"{R}/attachedTemplate", mal)),
        "docProps/app.xml": app, "docProps/custom.xml": egne, "docProps/thumbnail.jpeg": miniatyr})
    behold(fil, "Vedtak om tiltak", "barnevernsloven", "Statsforvalteren", "Barnet", "Kontaktperson")


# ============================================================ Excel as Excel writes it
def excel():
    import openpyxl
    from openpyxl.worksheet.table import Table, TableStyleInfo
    fil = "Vaktliste fra Excel.xlsx"
    K, E, MO, RA, SY, AN, G, PO = KRISTIN, ELDAR, MONA, RAGNAR, SYNNOVE, ANDREAS, GUNNHILD, PEROLAV
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Vakter"
    ws.append(["Uke", n(fil, K), n(fil, E), "Merknad"])
    for uke in range(1, 9):
        ws.append([uke, 20 + uke % 3, 15 + uke % 4, "Kveld" if uke % 2 else "Dag"])
    ws.append(["Ansvar", "RIKPLASS", None, None])
    tabell = Table(displayName="Vaktplan", ref="A1:D9")
    tabell.tableStyleInfo = TableStyleInfo(name="TableStyleMedium2", showRowStripes=True)
    ws.add_table(tabell)
    ws.oddHeader.left.text = "Ansvarlig: " + n(fil, MO)
    ws.oddHeader.left.font = "Calibri,Fet"
    ws.oddHeader.right.text = "&D"
    ws.oddFooter.left.text = "Vakttelefon " + noter(fil, "telefon", tlf(MO.mobil))
    ws.oddFooter.right.text = "Side &P av &N"
    ws.firstHeader.center.text = "Vaktliste for " + n(fil, RA) + " &P"
    ws.print_title_rows = "1:1"
    skjult = wb.create_sheet("Lønn")
    skjult.sheet_state = "veryHidden"
    skjult.append(["Navn", "Fødselsnummer", "Konto"])
    skjult.append([n(fil, SY), noter(fil, "fnr", SY.fnr), noter(fil, "konto", SY.konto)])
    from openpyxl.workbook.defined_name import DefinedName
    wb.defined_names.append(DefinedName("Vaktsjef", attr_text='"' + n(fil, AN) + ", tlf " + noter(fil, "telefon", AN.mobil) + '"'))
    wb.properties.creator = "Vaktkontoret"
    wb.save(ut / fil)
    rik = (f'<si><r><t xml:space="preserve">Ansvarlig i helgen: </t></r><r><rPr><b/><sz val="11"/></rPr><t>{esc(G.fornavn)}</t></r>'
           f'<r><rPr><sz val="11"/></rPr><t xml:space="preserve"> {esc(G.etternavn[:3])}</t></r><r><rPr><i/><sz val="11"/></rPr><t>{esc(G.etternavn[3:])}</t></r></si>')
    n(fil, G)
    ekstern = (XML + '<externalLink xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="' + R + '">'
               '<externalBook r:id="rId1"><sheetNames><sheetName val="Klienter"/></sheetNames><sheetDataSet><sheetData sheetId="0">'
               f'<row r="2"><cell r="A2" t="str"><v>{esc(n(fil, PO))}</v></cell><cell r="B2" t="str"><v>{noter(fil, "fnr", PO.fnr)}</v></cell></row>'
               '</sheetData></sheetDataSet></externalBook></externalLink>')
    ekstern_sti = f"file:///\\\\fil01\\felles\\Klienter\\{n(fil, TORMOD)}\\oversikt.xlsx"
    tilkobling = (XML + '<connections xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
                  f'<connection id="1" name="Fagsystem" description="Uttrekk for {esc(n(fil, LINNEA))}" type="1" refreshedVersion="6" background="1" saveData="1">'
                  f'<dbPr connection="DSN=Fagsystem;UID=vakt;" command="SELECT * FROM klient WHERE fnr = \'{noter(fil, "fnr", LINNEA.fnr)}\'"/></connection></connections>')

    def endre(navn, x):
        if navn == "xl/worksheets/sheet1.xml":
            # Excel keeps text in the shared strings, a partly bold name as runs.
            x = x.replace('t="inlineStr"><is><t>RIKPLASS</t></is>', 't="s"><v>0</v>')
        elif navn == "xl/workbook.xml":
            x = x.replace("</sheets>", f'</sheets><externalReferences><externalReference xmlns:r="{R}" r:id="rIdExt1"/></externalReferences>')
        elif navn == "xl/_rels/workbook.xml.rels":
            x = legg_til(x, "</Relationships>", f'<Relationship Id="rIdExt1" Type="{R}/externalLink" Target="externalLinks/externalLink1.xml"/>'
                         f'<Relationship Id="rIdKob" Type="{R}/connections" Target="connections.xml"/>'
                         f'<Relationship Id="rIdDelte" Type="{R}/sharedStrings" Target="sharedStrings.xml"/>')
        elif navn == "[Content_Types].xml":
            x = overstyr(x, ("/xl/externalLinks/externalLink1.xml", f"{CT}.spreadsheetml.externalLink+xml"),
                         ("/xl/connections.xml", f"{CT}.spreadsheetml.connections+xml"), ("/xl/sharedStrings.xml", f"{CT}.spreadsheetml.sharedStrings+xml"))
        return x
    endre_pakke(ut / fil, endre, {"xl/externalLinks/externalLink1.xml": ekstern,
                                  "xl/externalLinks/_rels/externalLink1.xml.rels": rels(("rId1", f"{R}/externalLinkPath", ekstern_sti)),
                                  "xl/connections.xml": tilkobling,
                                  "xl/sharedStrings.xml": XML + f'<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="1" uniqueCount="1">{rik}</sst>'})
    behold(fil, "Merknad", "Kveld", "Ansvar")


# ============================================================ PowerPoint
def powerpoint():
    """LibreOffice's presentation as the base (master, layouts, theme), with the places PowerPoint adds."""
    import shutil, zipfile
    fil = "Ansvarsgruppe fra PowerPoint.pptx"
    shutil.copyfile(HER.parent / "kontor" / "libreoffice-presentasjon.pptx", ut / fil)
    Aa, J, I, S, T, H, RE, E = AASE, JORGEN, INGRID, SIRI, TORMOD, HAAKON, RENE, ELDAR
    SKJULT = ' show="0"'
    P_NS = "http://schemas.openxmlformats.org/presentationml/2006/main"
    with zipfile.ZipFile(ut / fil) as z:
        lysbilde1 = z.read("ppt/slides/slide1.xml").decode()
        notat1 = z.read("ppt/notesSlides/notesSlide1.xml").decode()
        deler = z.namelist()
    bunntekst = "Saksbehandler " + n(fil, H) + ", " + noter(fil, "telefon", tlf(H.mobil))
    lysbilde1 = (lysbilde1.replace("Klient: Ola </a:t>", f"Klient: {esc(n(fil, Aa, 'Åse Marit'))} </a:t>").replace(">Nord</a:t>", ">Øde</a:t>")
                 .replace(">mann</a:t>", ">gård</a:t>").replace("Adresse: Storgata 5", "Adresse: " + noter(fil, "adresse", "Bakkegata 3 C")))
    n(fil, Aa)
    bilde_sp = (f'<p:pic><p:nvPicPr><p:cNvPr id="60" name="Bilde 3" descr="Foto av {esc(n(fil, J))} ved skolen"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr>'
                '<p:blipFill><a:blip r:embed="rIdBilde"/><a:stretch><a:fillRect/></a:stretch></p:blipFill>'
                '<p:spPr><a:xfrm><a:off x="720000" y="2500000"/><a:ext cx="1800000" cy="1200000"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr></p:pic>')
    lysbilde1 = lysbilde1.replace("</p:spTree>", bilde_sp + "</p:spTree>")
    tekstboks = lambda i, y, tekst: (f'<p:sp><p:nvSpPr><p:cNvPr id="{i}" name="Tekst {i}"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr>'
                                     f'<p:spPr><a:xfrm><a:off x="720000" y="{y}"/><a:ext cx="8000000" cy="700000"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr>'
                                     f'<p:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="nb-NO" sz="1800"/><a:t>{esc(tekst)}</a:t></a:r></a:p></p:txBody></p:sp>')
    ramme = lambda i, y, h, innhold: (f'<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="{i}" name="Ramme {i}"/><p:cNvGraphicFramePr/><p:nvPr/></p:nvGraphicFramePr>'
                                      f'<p:xfrm><a:off x="720000" y="{y}"/><a:ext cx="8000000" cy="{h}"/></p:xfrm><a:graphic>{innhold}</a:graphic></p:graphicFrame>')
    lysbilde = lambda former, vis=True: (XML + f'<p:sld xmlns:a="{A}" xmlns:p="{P_NS}" xmlns:r="{R}"{"" if vis else SKJULT}><p:cSld><p:spTree>'
                                         '<p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>'
                                         + former + '</p:spTree></p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>')
    skjult = lysbilde(tekstboks(2, 720000, "Skjult lysbilde: " + n(fil, I) + ", fnr " + noter(fil, "fnr", mellom(I.fnr))), vis=False)
    celle = lambda t: f'<a:tc><a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="nb-NO"/><a:t>{esc(t)}</a:t></a:r></a:p></a:txBody><a:tcPr/></a:tc>'
    tabell = (f'<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/table"><a:tbl><a:tblPr firstRow="1"/><a:tblGrid><a:gridCol w="4000000"/><a:gridCol w="4000000"/></a:tblGrid>'
              f'<a:tr h="370840">{celle("Rolle")}{celle("Navn")}</a:tr><a:tr h="370840">{celle("Kontaktlærer")}{celle(n(fil, S))}</a:tr>'
              f'<a:tr h="370840">{celle("Helsesykepleier")}{celle(n(fil, RE) + ", " + noter(fil, "telefon", tlf(RE.mobil)))}</a:tr></a:tbl></a:graphicData>')
    graf = f'<a:graphicData uri="{C}"><c:chart xmlns:c="{C}" r:id="rIdGraf"/></a:graphicData>'
    smart = ('<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/diagram">'
             '<dgm:relIds xmlns:dgm="http://schemas.openxmlformats.org/drawingml/2006/diagram" r:dm="rIdDgm1" r:lo="rIdDgm2" r:qs="rIdDgm3" r:cs="rIdDgm4"/></a:graphicData>')
    lysbilde3 = lysbilde(tekstboks(2, 200000, "Ansvarsgruppen") + ramme(3, 900000, 1200000, tabell) + ramme(4, 2200000, 1500000, graf)
                         + ramme(5, 3800000, 1200000, smart))
    dgm_tekster = ["Koordinator " + n(fil, T), "Foresatt " + n(fil, E)]
    dgm_data = (XML + '<dgm:dataModel xmlns:dgm="http://schemas.openxmlformats.org/drawingml/2006/diagram" xmlns:a="' + A + '"><dgm:ptLst>'
                '<dgm:pt modelId="{00000000-0000-0000-0000-000000000001}" type="doc"><dgm:prSet/><dgm:spPr/><dgm:t><a:bodyPr/><a:p><a:endParaRPr/></a:p></dgm:t></dgm:pt>'
                + "".join(f'<dgm:pt modelId="{{00000000-0000-0000-0000-00000000001{i}}}"><dgm:prSet phldrT="[Tekst]"/><dgm:spPr/><dgm:t><a:bodyPr/><a:p><a:r><a:rPr lang="nb-NO"/><a:t>{esc(t)}</a:t></a:r></a:p></dgm:t></dgm:pt>'
                          for i, t in enumerate(dgm_tekster)) + '</dgm:ptLst><dgm:cxnLst/></dgm:dataModel>')
    dgm_tegning = (XML + '<dsp:drawing xmlns:dsp="http://schemas.microsoft.com/office/drawing/2008/diagram" xmlns:a="' + A + '"><dsp:spTree><dsp:nvGrpSpPr><dsp:cNvPr id="0" name=""/><dsp:cNvGrpSpPr/></dsp:nvGrpSpPr><dsp:grpSpPr/>'
                   + "".join(f'<dsp:sp modelId="{{0000000{i}}}"><dsp:nvSpPr><dsp:cNvPr id="{i + 1}" name=""/><dsp:cNvSpPr/></dsp:nvSpPr><dsp:spPr/><dsp:txBody><a:bodyPr/><a:p><a:r><a:t>{esc(t)}</a:t></a:r></a:p></dsp:txBody></dsp:sp>'
                             for i, t in enumerate(dgm_tekster)) + '</dsp:spTree></dsp:drawing>')
    dgm_tom = lambda rot: XML + f'<dgm:{rot} xmlns:dgm="http://schemas.openxmlformats.org/drawingml/2006/diagram"/>'
    graf_del = diagram("Fravær høst", "Timer", [n(fil, Aa, "Åse M. Ødegård"), n(fil, I, "Ingrid")], [6, 3])
    graf_bok = arbeidsbok_bytes([["Elev", "Timer"], ["Åse M. Ødegård", 6], ["Ingrid", 3], ["Mor: " + n(fil, I, I.navn), noter(fil, "epost", "ingrid.skaar-holaas@online.no")]])
    gamle_forfattere = (XML + f'<p:cmAuthorLst xmlns:p="{P_NS}"><p:cmAuthor id="0" name="{esc(n(fil, S))}" initials="SB" lastIdx="1" clrIdx="0"/></p:cmAuthorLst>')
    gammel_kommentar = (XML + f'<p:cmLst xmlns:p="{P_NS}"><p:cm authorId="0" dt="2024-05-03T10:00:00.000" idx="1"><p:pos x="10" y="10"/>'
                        f'<p:text>Husk å ringe {esc(n(fil, J, "Jørgen"))} på {noter(fil, "telefon", tlf(J.mobil))}</p:text></p:cm></p:cmLst>')
    n(fil, J, "Jørgen Brå")
    P188 = "http://schemas.microsoft.com/office/powerpoint/2018/8/main"
    forfatter_id = "{A1B2C3D4-0000-4000-8000-000000000001}"
    nye_forfattere = (XML + f'<p188:authorLst xmlns:p188="{P188}"><p188:author id="{forfatter_id}" name="{esc(n(fil, T))}" initials="TK" '
                      f'userId="{noter(fil, "epost", "tormod.kvale@skole.no")}" providerId="AD"/></p188:authorLst>')
    ny_kommentar = (XML + f'<p188:cmLst xmlns:a="{A}" xmlns:r="{R}" xmlns:p188="{P188}"><p188:cm id="{{B1B2C3D4-0000-4000-8000-000000000002}}" authorId="{forfatter_id}" created="2024-05-04T08:30:00.000">'
                    '<pc:sldMkLst xmlns:pc="http://schemas.microsoft.com/office/powerpoint/2013/main/command"><pc:docMk/><pc:sldMk cId="0" sldId="258"/></pc:sldMkLst>'
                    f'<p188:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="nb-NO"/><a:t>Far {esc(n(fil, H))} har D-nummer? Nei, fnr {noter(fil, "fnr", H.fnr)}</a:t></a:r></a:p></p188:txBody></p188:cm></p188:cmLst>')
    notat2 = notat1.replace('notesSlide1', 'notesSlide2')
    notat2 = _bytt_notattekst(notat2, "Notat til skjult lysbilde: " + n(fil, I, "Ingrid S.-H.") + " flytter til " + noter(fil, "adresse", "Kirkeveien 66") + ".")
    notat1 = _bytt_notattekst(notat1, "Husk: " + n(fil, Aa, "Åse") + " bor hos " + n(fil, E) + ", telefon " + noter(fil, "telefon", E.mobil) + ".")
    noter(fil, "telefon", H.mobil)
    slide_rels = lambda *ekstra: rels(("rId1", f"{R}/slideLayout", "../slideLayouts/slideLayout2.xml"), *ekstra)

    def endre(navn, x):
        if navn.startswith(("ppt/slideMasters/slideMaster", "ppt/slideLayouts/slideLayout")) and navn.endswith(".xml"):
            x = x.replace("&lt;footer&gt;", esc(bunntekst))
        elif navn == "ppt/presentation.xml":
            x = x.replace('<p:sldId id="256" r:id="rId4"/>', '<p:sldId id="256" r:id="rId4"/><p:sldId id="257" r:id="rIdS2"/><p:sldId id="258" r:id="rIdS3"/>')
        elif navn == "ppt/_rels/presentation.xml.rels":
            x = legg_til(x, "</Relationships>", f'<Relationship Id="rIdS2" Type="{R}/slide" Target="slides/slide2.xml"/>'
                         f'<Relationship Id="rIdS3" Type="{R}/slide" Target="slides/slide3.xml"/>'
                         f'<Relationship Id="rIdForf" Type="{R}/commentAuthors" Target="commentAuthors.xml"/>'
                         '<Relationship Id="rIdNyeForf" Type="http://schemas.microsoft.com/office/2018/10/relationships/authors" Target="authors.xml"/>')
        elif navn == "ppt/slides/_rels/slide1.xml.rels":
            x = legg_til(x, "</Relationships>", f'<Relationship Id="rIdBilde" Type="{R}/image" Target="../media/foto1.png"/>'
                         f'<Relationship Id="rIdKom" Type="{R}/comments" Target="../comments/comment1.xml"/>')
        elif navn == "[Content_Types].xml":
            x = standard(standard(x, "xlsx", f"{CT}.spreadsheetml.sheet"), "png", "image/png")
            pml = f"{CT}.presentationml"
            x = overstyr(x, ("/ppt/slides/slide2.xml", f"{pml}.slide+xml"), ("/ppt/slides/slide3.xml", f"{pml}.slide+xml"),
                         ("/ppt/notesSlides/notesSlide2.xml", f"{pml}.notesSlide+xml"), ("/ppt/commentAuthors.xml", f"{pml}.commentAuthors+xml"),
                         ("/ppt/comments/comment1.xml", f"{pml}.comments+xml"), ("/ppt/authors.xml", "application/vnd.ms-powerpoint.authors+xml"),
                         ("/ppt/comments/modernComment_102_0.xml", "application/vnd.ms-powerpoint.comments+xml"),
                         ("/ppt/charts/chart1.xml", f"{CT}.drawingml.chart+xml"),
                         ("/ppt/diagrams/data1.xml", f"{CT}.drawingml.diagramData+xml"), ("/ppt/diagrams/layout1.xml", f"{CT}.drawingml.diagramLayout+xml"),
                         ("/ppt/diagrams/quickStyle1.xml", f"{CT}.drawingml.diagramStyle+xml"), ("/ppt/diagrams/colors1.xml", f"{CT}.drawingml.diagramColors+xml"),
                         ("/ppt/diagrams/drawing1.xml", "application/vnd.ms-office.drawingml.diagramDrawing+xml"))
        return x
    assert "ppt/notesSlides/notesSlide1.xml" in deler
    endre_pakke(ut / fil, endre, {
        "ppt/slides/slide1.xml": lysbilde1, "ppt/notesSlides/notesSlide1.xml": notat1, "ppt/media/foto1.png": bilde([], (300, 200)),
        "ppt/slides/slide2.xml": skjult, "ppt/slides/_rels/slide2.xml.rels": slide_rels(("rId2", f"{R}/notesSlide", "../notesSlides/notesSlide2.xml")),
        "ppt/notesSlides/notesSlide2.xml": notat2,
        "ppt/notesSlides/_rels/notesSlide2.xml.rels": rels(("rId1", f"{R}/notesMaster", "../notesMasters/notesMaster1.xml"), ("rId2", f"{R}/slide", "../slides/slide2.xml")),
        "ppt/slides/slide3.xml": lysbilde3,
        "ppt/slides/_rels/slide3.xml.rels": slide_rels(("rIdGraf", f"{R}/chart", "../charts/chart1.xml"),
                                                      ("rIdDgm1", f"{R}/diagramData", "../diagrams/data1.xml"), ("rIdDgm2", f"{R}/diagramLayout", "../diagrams/layout1.xml"),
                                                      ("rIdDgm3", f"{R}/diagramQuickStyle", "../diagrams/quickStyle1.xml"), ("rIdDgm4", f"{R}/diagramColors", "../diagrams/colors1.xml"),
                                                      ("rIdDgmT", "http://schemas.microsoft.com/office/2007/relationships/diagramDrawing", "../diagrams/drawing1.xml"),
                                                      ("rIdNyKom", "http://schemas.microsoft.com/office/2018/10/relationships/comments", "../comments/modernComment_102_0.xml")),
        "ppt/charts/chart1.xml": graf_del, "ppt/charts/_rels/chart1.xml.rels": rels(("rId1", f"{R}/package", "../embeddings/Microsoft_Excel_Worksheet1.xlsx")),
        "ppt/embeddings/Microsoft_Excel_Worksheet1.xlsx": graf_bok,
        "ppt/diagrams/data1.xml": dgm_data, "ppt/diagrams/drawing1.xml": dgm_tegning, "ppt/diagrams/layout1.xml": dgm_tom("layoutDef"),
        "ppt/diagrams/quickStyle1.xml": dgm_tom("styleDef"), "ppt/diagrams/colors1.xml": dgm_tom("colorsDef"),
        "ppt/commentAuthors.xml": gamle_forfattere, "ppt/comments/comment1.xml": gammel_kommentar,
        "ppt/authors.xml": nye_forfattere, "ppt/comments/modernComment_102_0.xml": ny_kommentar})
    behold(fil, "Ansvarsgruppen", "Kontaktlærer", "Rolle")


def _bytt_notattekst(x, tekst):
    """The notes slide's body text placeholder gets the text; its slide number placeholder stays."""
    import re
    treff = list(re.finditer(r"<a:t>[^<]*</a:t>", x))
    assert treff, "notatet har ingen tekst å bytte"
    for m in treff:
        if "&lt;" not in m.group(0) and not m.group(0)[5:-6].isdigit():
            return x[:m.start()] + f"<a:t>{esc(tekst)}</a:t>" + x[m.end():]
    # No body text: put it in the last text run.
    m = treff[-1]
    return x[:m.start()] + f"<a:t>{esc(tekst)}</a:t>" + x[m.end():]


# ============================================================ text as macOS leaves it
def nfd(s):
    return unicodedata.normalize("NFD", s)


def mac_tekst():
    fil = nfd(f"Referat {AASE.navn}.txt")
    Aa, L, RE, H = AASE, LINNEA, RENE, HAAKON
    n(fil, Aa, nfd(Aa.navn))
    noter(fil, "navn", nfd("Åse"))
    linjer = [
        "Referat fra møte i ansvarsgruppen",
        nfd(f"Til stede: {Aa.navn}, {n(fil, L, nfd(L.navn))}, {n(fil, RE, nfd(RE.navn))} og {n(fil, H, nfd(H.navn))}."),
        nfd(f"Åse bor i {noter(fil, 'adresse', nfd('Åsveien 12 B'))}, 4016 Stavanger. Fødselsnummer {noter(fil, 'fnr', mellom(Aa.fnr))}."),
        nfd(f"Linnéa Müller er å nå på {noter(fil, 'telefon', tlf(L.mobil))} eller {noter(fil, 'epost', nfd('linnea.muller@skole.no'))}."),
        "Neste møte er i juni. Skolen sender innkalling.",
    ]
    (ut / fil).write_text("\n".join(linjer) + "\n", encoding="utf-8")
    behold(fil, "ansvarsgruppen", "innkalling", "Skolen")

    fil = "Chat fra Teams.txt"
    J, S, T, MO = JORGEN, SIRI, TORMOD, MONA
    zw = "\u200b"
    # A value pasted from a web page or a chat keeps the zero-width marks its source had.
    linjer = [
        "[09:14] Møteleder: Saken gjelder ny søknad.",
        f"[09:15] {n(fil, S)}: Søker er {J.fornavn}{zw} {J.etternavn}, fnr {J.fnr[:6]}{zw}{J.fnr[6:]}.",
        f"[09:16] {S.fornavn}: Mobil {J.mobil[:3]}\u2060{J.mobil[3:]}, adresse {noter(fil, 'adresse', 'Lundsvei 4')}\u200d, 5003 Bergen.",
        f"[09:17] {n(fil, T)}: Kontoen er {T.konto[:4]}\u00a0{T.konto[4:6]}\u00a0{T.konto[6:]}, e-post mona.haa{zw}land@bergen.kommune.no",
        "[09:18] Møteleder: Takk, vi går videre.",
    ]
    n(fil, J)
    noter(fil, "fnr", J.fnr)
    noter(fil, "telefon", J.mobil)
    noter(fil, "konto", T.konto)
    noter(fil, "epost", "mona.haaland@bergen.kommune.no")
    (ut / fil).write_text("\n".join(linjer) + "\n", encoding="utf-8")
    behold(fil, "Møteleder", "søknad", "videre")


# ============================================================ PDF places


def pdf():
    """A form PDF written object by object: outline, mailto links, Info and XMP, an attached file, fields with appearances, turned pages."""
    fil = "Søknad med skjema.pdf"
    O, K, E, SY, AN, RA, G, PO = OLAMARTIN, KRISTIN, ELDAR, SYNNOVE, ANDREAS, RAGNAR, GUNNHILD, PEROLAV
    obj = {}

    def tekststrøm(linjer, x=72, y=770):
        ops = "".join(f"BT /F1 12 Tf {x} {y - 20 * i} Td {pdf_lit(l)} Tj ET\n" for i, l in enumerate(linjer))
        return ops.encode("cp1252")

    def strøm(nr, data, ordbok=""):
        obj[nr] = f"<< {ordbok} /Length {len(data)} >>\nstream\n".encode() + data + b"\nendstream"

    sider = [
        (0, ["Søknad om støttekontakt", "Søker: " + n(fil, O), "Fødselsnummer: " + noter(fil, "fnr", mellom(O.fnr)), "Se skjemaet under."]),
        (90, ["Vedlegg A (liggende side)", "Kontaktperson: " + n(fil, K) + ", telefon " + noter(fil, "telefon", tlf(K.mobil))]),
        (270, ["Vedlegg B (liggende side)", "Adresse: " + noter(fil, "adresse", "Havnegata 9 A") + ", 8006 Bodø", "Søknaden behandles fortløpende."]),
    ]
    sidenr = [10 + 3 * i for i in range(len(sider))]
    felter = [("Navn", n(fil, E), 700), ("Telefon", noter(fil, "telefon", tlf(E.mobil)), 660)]
    feltnr = [40, 42]
    epost = noter(fil, "epost", "synnove.tjotta@bodo.kommune.no")
    for i, (snu, linjer) in enumerate(sider):
        s = sidenr[i]
        annots = []
        if i == 0:
            annots = [30] + feltnr
        # The first page draws the address the link covers.
        strøm(s + 1, tekststrøm(linjer) + (f"BT /F1 10 Tf 72 600 Td (E-post: {epost}) Tj ET\n".encode() if i == 0 else b""))
        merknader = f" /Annots [{' '.join(f'{a} 0 R' for a in annots)}]" if annots else ""
        obj[s] = (f"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Rotate {snu} /Contents {s + 1} 0 R "
                  f"/Resources << /Font << /F1 5 0 R >> >>{merknader} >>").encode()
    obj[30] = f"<< /Type /Annot /Subtype /Link /Rect [110 595 320 612] /Border [0 0 0] /A << /S /URI /URI (mailto:{epost}?subject=S%C3%B8knad) >> >>".encode()
    for (navn, verdi, y), nr in zip(felter, feltnr):
        strøm(nr + 1, f"/Tx BMC q BT /F1 11 Tf 2 4 Td {pdf_lit(verdi)} Tj ET Q EMC".encode("cp1252"),
              "/Type /XObject /Subtype /Form /BBox [0 0 250 18] /Resources << /Font << /F1 5 0 R >> >>")
        obj[nr] = (f"<< /Type /Annot /Subtype /Widget /FT /Tx /T ({navn}) /TU {pdf_tekst('Skriv inn ' + navn.lower())} /V {pdf_tekst(verdi)} "
                   f"/Rect [200 {y} 450 {y + 18}] /F 4 /P {sidenr[0]} 0 R /DA (/F1 11 Tf 0 g) /AP << /N {nr + 1} 0 R >> >>").encode()
    obj[2] = f"<< /Type /Pages /Kids [{' '.join(f'{s} 0 R' for s in sidenr)}] /Count {len(sidenr)} >>".encode()
    obj[5] = b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"
    # The outline: one entry per page, named as the writer named its headings.
    titler = ["Søknad fra " + n(fil, O, "Ola Martin Rønneberg"), "Kontaktperson " + n(fil, K), "Bolig for " + n(fil, SY)]
    disp = list(range(50, 50 + len(titler)))
    obj[49] = f"<< /Type /Outlines /First {disp[0]} 0 R /Last {disp[-1]} 0 R /Count {len(disp)} >>".encode()
    for i, (t, nr) in enumerate(zip(titler, disp)):
        obj[nr] = (f"<< /Title {pdf_tekst(t)} /Parent 49 0 R /Dest [{sidenr[i]} 0 R /XYZ 0 842 0]"
                   f"{f' /Prev {nr - 1} 0 R' if i else ''}{f' /Next {nr + 1} 0 R' if i < len(disp) - 1 else ''} >>").encode()
    vedlegg_navn = f"Journal {RA.navn}.txt"
    n(fil, RA)
    innhold = f"Journalnotat: {RA.navn} ringte. Fnr {noter(fil, 'fnr', RA.fnr)}.\n".encode("utf-8")
    strøm(61, zlib.compress(innhold), f"/Type /EmbeddedFile /Filter /FlateDecode /Params << /Size {len(innhold)} >>")
    obj[60] = (f"<< /Type /Filespec /F {pdf_lit(vedlegg_navn.encode('cp1252').decode('latin-1'))} /UF {pdf_tekst(vedlegg_navn)} /Desc {pdf_tekst('Journal fra ' + n(fil, G))} "
               "/EF << /F 61 0 R >> >>").encode()
    xmp = f"""<?xpacket begin="\ufeff" id="W5M0MpCehiHzreSzNTczkc9d"?>
<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">
<rdf:Description rdf:about="" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:pdf="http://ns.adobe.com/pdf/1.3/" xmlns:xmp="http://ns.adobe.com/xap/1.0/">
<dc:creator><rdf:Seq><rdf:li>{esc(AN.navn)}</rdf:li></rdf:Seq></dc:creator>
<dc:title><rdf:Alt><rdf:li xml:lang="x-default">Søknad fra {esc(O.navn)}</rdf:li></rdf:Alt></dc:title>
<dc:description><rdf:Alt><rdf:li xml:lang="x-default">Fnr {O.fnr}</rdf:li></rdf:Alt></dc:description>
<pdf:Keywords>støttekontakt; {esc(PO.navn)}</pdf:Keywords><pdf:Producer>Skjemaverktøy 2.1</pdf:Producer>
<xmp:CreatorTool>Microsoft® Word for Microsoft 365</xmp:CreatorTool>
</rdf:Description></rdf:RDF></x:xmpmeta>
<?xpacket end="w"?>""".encode("utf-8")
    strøm(70, xmp, "/Type /Metadata /Subtype /XML")
    n(fil, AN)
    n(fil, PO)
    noter(fil, "fnr", O.fnr)
    obj[1] = (f"<< /Type /Catalog /Pages 2 0 R /Outlines 49 0 R /PageMode /UseOutlines /Metadata 70 0 R "
              f"/Names << /EmbeddedFiles << /Names [{pdf_tekst(vedlegg_navn)} 60 0 R] >> >> "
              f"/AcroForm << /Fields [{' '.join(f'{f} 0 R' for f in feltnr)}] /DA (/F1 11 Tf 0 g) /DR << /Font << /F1 5 0 R >> >> >> >>").encode()
    obj[80] = (f"<< /Author {pdf_tekst(AN.navn)} /Title {pdf_tekst('Søknad fra ' + O.navn)} /Subject {pdf_tekst('Fnr ' + O.fnr)} "
               f"/Keywords {pdf_tekst('støttekontakt; ' + PO.navn)} /Creator (Microsoft Word) /Producer (Skjemaverkt\\370y 2.1) >>").encode()
    b = bytearray(b"%PDF-1.7\n%\xe2\xe3\xcf\xd3\n")
    plass = {}
    for nr in sorted(obj):
        plass[nr] = len(b)
        b += f"{nr} 0 obj\n".encode() + obj[nr] + b"\nendobj\n"
    størst = max(obj) + 1
    xref = len(b)
    b += f"xref\n0 {størst}\n0000000000 65535 f \n".encode()
    for nr in range(1, størst):
        b += (f"{plass[nr]:010d} 00000 n \n" if nr in plass else "0000000000 65535 f \n").encode()
    b += f"trailer\n<< /Size {størst} /Root 1 0 R /Info 80 0 R /ID [<4C454B4B4153534A4534> <4C454B4B4153534A4534>] >>\nstartxref\n{xref}\n%%EOF\n".encode()
    (ut / fil).write_bytes(bytes(b))
    behold(fil, "støttekontakt", "fortløpende", "Vedlegg")


for lag in (word_løp, word_deler, excel, powerpoint, mac_tekst, pdf):
    lag()
skriv_plantet(ut)

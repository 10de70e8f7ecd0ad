#!/usr/bin/python3
"""What old revisions, hidden layers and structure leave behind: places a
reader that only reads what is shown does not see, with Norwegian personal
data planted in them.
PDF: an incremental update that replaces the first revision's page and Info
(the old objects stay in the file), also one after which the page shows
nothing to find, an object no page references and an
object the cross-reference lists as free; an object stream and a
cross-reference stream holding a tagged page (ActualText, Alt and E in the
structure tree and marked content), a layer switched off, and text in a form
XObject drawn on two pages; a text annotation with its popup and author, a
widget's tooltip, named destinations and page labels made from a name, a
JavaScript action and a URI holding an e-mail address, destinations keyed by a
name object, an annotation's own name and a page thumbnail showing the filled-in form; a CID font with no
ToUnicode map and no cmap (glyphs only: the text is seen by OCR alone) and a
subset CID font with a ToUnicode map as LibreOffice writes it.
Word: deleted runs, simple and complex fields whose instruction holds the
value while the result shows something else (AUTHOR, HYPERLINK mailto,
INCLUDETEXT), an alternative chunk that is a whole Word document and one that
is plain text, text in the footnote separators, people whose user id is the
name, headers and footers for first, even and odd pages in two sections
without revision ids, a picture's description and title with a mailto link,
and SharePoint properties in a custom XML item.
Excel: shared strings no cell uses, a formula whose cached value differs from
its literal text, a name as a sheet's name (with a formula pointing to it)
and as a chart series' name, legacy comments with their author, a hidden
defined name, the shared workbook's revision log and user names, and a mailto
hyperlink.
Pictures: a JPEG with XMP and IPTC (photographer and subject), a PNG with
text chunks, a TIFF with Artist, ImageDescription and XMP tags.

    lag.py <mappe> [--utvalg]

Writes the documents into <mappe> and <mappe>/../plantet.json: per file the
planted values ({art, verdi}) and the words that must survive ({art: "behold", verdi}).
Deterministic. Only python-docx, openpyxl, PIL and fontTools are run (no
LibreOffice); --utvalg makes the same files (the corpus is small enough to run whole)."""
import io, pathlib, struct, sys, zlib
sys.path.insert(0, str(pathlib.Path(__file__).parent.parent))
sys.path.insert(0, str(pathlib.Path(__file__).parent.parent / "kontorkorpus"))
from plantering import Person, A, CT, FONT, R, W, XML, behold, endre_pakke, esc, fnr, legg_til, mellom, n, noter, overstyr, pdf_lit, pdf_tekst, skriv_plantet, standard

ut = pathlib.Path(sys.argv[1])
ut.mkdir(parents=True, exist_ok=True)


FOLK = [Person(i, *v, (500, 7), (1607_33_0000, 3719), (45678120, 6113), "kommune.example.no") for i, v in enumerate([
    ("Torunn", "Haugerud", 12, 3, 1968), ("Vegard", "Solbakken", 4, 7, 1980), ("Marit", "Lysgaard", 27, 10, 1992),
    ("Bjørnar", "Eikrem", 9, 1, 1975), ("Hildegunn", "Strand", 16, 6, 1963), ("Arild", "Myklebust", 2, 12, 1957),
    ("Sunniva", "Kleppe", 21, 4, 2002), ("Øystein", "Rognstad", 30, 8, 1971), ("Randi", "Fjærli", 5, 5, 1984),
    ("Geir Inge", "Valderhaug", 18, 2, 1966), ("Ingvild", "Sørbø", 11, 11, 1990), ("Kjetil", "Aamodt", 7, 9, 1978),
    ("Tone", "Hjelmeland", 24, 1, 1959), ("Petter", "Nesheim", 13, 3, 1987), ("Liv Berit", "Ottesen", 3, 10, 1952),
    ("Frode", "Hovland", 28, 6, 1983), ("Karianne", "Bøe", 15, 2, 1996), ("Steinar", "Grimstad", 20, 12, 1961),
    ("Åshild", "Berge", 6, 4, 1979), ("Dag Erik", "Tangen", 1, 7, 1970), ("Wenche", "Løken", 19, 9, 1965),
    ("Halvard", "Skogen", 26, 5, 1988), ("Mette", "Ulvestad", 10, 8, 1974), ("Trond", "Kvalheim", 23, 11, 1958),
    ("Gro", "Sandvik", 8, 2, 1967), ("Jostein", "Tveiten", 14, 9, 1981), ("Elin", "Bjørnstad", 22, 3, 1993),
    ("Ove", "Lundberg", 29, 10, 1955), ("Solfrid", "Heggem", 3, 6, 1972), ("Audun", "Ravnås", 17, 1, 1985),
    ("Nina", "Fossheim", 12, 12, 1990), ("Rune", "Helland", 5, 8, 1963), ("Sigrun", "Mjelde", 27, 4, 1978),
    ("Lars Petter", "Dybvik", 9, 11, 1969), ("Hege", "Sætre", 18, 7, 1986), ("Morten", "Brekke", 1, 3, 1960),
    ("Anita", "Sollien", 24, 5, 1994), ("Einar", "Hole", 11, 2, 1951), ("Kjersti", "Nordbø", 6, 9, 1982),
    ("Svein Olav", "Lie", 20, 10, 1976), ("Britt", "Aarnes", 15, 1, 1964), ("Tor Arne", "Holmen", 30, 7, 1989),
    ("Vigdis", "Engen", 2, 4, 1958), ("Odd", "Midtbø", 13, 6, 1971), ("Camilla", "Røed", 25, 11, 1997),
    ("Terje", "Furuseth", 7, 12, 1966), ("Heidi", "Kolstad", 19, 8, 1980), ("Jan Egil", "Storvik", 4, 1, 1973),
    ("Ragnhild", "Opsahl", 28, 2, 1962), ("Bård", "Ness", 16, 5, 1987), ("Merete", "Slåtten", 10, 10, 1979),
    ("Knut", "Vangen", 21, 3, 1953), ("Eli", "Hatlestad", 8, 8, 1991), ("Roar", "Tøsse", 26, 6, 1968),
    ("Lene", "Grøtte", 3, 12, 1984), ("Asbjørn", "Kleiven", 14, 4, 1957), ("Oddny", "Bergset", 9, 9, 1977),
    ("Håvard", "Lystad", 22, 1, 1986), ("Jorunn", "Skarstein", 16, 3, 1963), ("Eivind", "Øvrebø", 4, 8, 1991),
    ("Torhild", "Aasland", 27, 11, 1974), ("Jarle", "Førde", 8, 5, 1969), ("Signe", "Tverberg", 12, 7, 1983),
])]


def tlf(m):
    return f"{m[:3]} {m[3:5]} {m[5:]}"


# ============================================================ PDF, written object by object


def tekst_ops(linjer, x=72, y=770, font="/F1", str_=12):
    return "".join(f"BT {font} {str_} Tf {x} {y - 20 * i} Td {pdf_lit(l)} Tj ET\n" for i, l in enumerate(linjer))


def strøm(data, ordbok="", flate=True):
    if isinstance(data, str):
        data = data.encode("cp1252")
    if flate:
        data, ordbok = zlib.compress(data, 9), ordbok + " /Filter /FlateDecode"
    return f"<< {ordbok} /Length {len(data)} >>\nstream\n".encode() + data + b"\nendstream"


def som_bytes(o):
    return o if isinstance(o, bytes) else o.encode("cp1252")


HELVETICA = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"
PDF_ID = "/ID [<4C454B4B4153534A4535> <4C454B4B4153534A4535>]"


def skriv_objekter(b, obj):
    """Appends the objects; their offsets."""
    plass = {}
    for nr in sorted(obj):
        plass[nr] = len(b)
        b += f"{nr} 0 obj\n".encode() + som_bytes(obj[nr]) + b"\nendobj\n"
    return plass


def xref_tabell(plass, frie=(), størst=None):
    """A classic cross-reference section in runs of consecutive numbers; frie are listed as free."""
    rader = {nr: f"{p:010d} 00000 n \n" for nr, p in plass.items()}
    rader.update({nr: "0000000000 00001 f \n" for nr in frie})
    rader[0] = "0000000000 65535 f \n" if størst else None
    rader = {k: v for k, v in rader.items() if v}
    ut, nr = "xref\n", sorted(rader)
    i = 0
    while i < len(nr):
        j = i
        while j + 1 < len(nr) and nr[j + 1] == nr[j] + 1:
            j += 1
        ut += f"{nr[i]} {j - i + 1}\n" + "".join(rader[k] for k in nr[i:j + 1])
        i = j + 1
    return ut.encode()


def pdf_klassisk(obj, tilhenger, frie=()):
    b = bytearray(b"%PDF-1.7\n%\xe2\xe3\xcf\xd3\n")
    plass = skriv_objekter(b, obj)
    størst = max(list(obj) + list(frie)) + 1
    xref = len(b)
    b += xref_tabell(plass, frie, størst)
    b += f"trailer\n<< /Size {størst} {tilhenger} {PDF_ID} >>\nstartxref\n{xref}\n%%EOF\n".encode()
    return b, xref, størst


def pdf_revisjoner():
    """A decision the writer saved twice: the second save replaced the page and the Info, the first is still in the file."""
    fil = "Vedtak lagret to ganger.pdf"
    GAMMEL, INFO, FORELDRELØS, FRI, NY = FOLK[0], FOLK[1], FOLK[2], FOLK[3], FOLK[4]
    obj = {
        1: "<< /Type /Catalog /Pages 2 0 R >>",
        2: "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        3: "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
        4: strøm(tekst_ops(["Vedtak om avlastning", "Gjelder: " + n(fil, GAMMEL), "Fødselsnummer " + noter(fil, "fnr", mellom(GAMMEL.fnr)),
                            "Adresse: " + noter(fil, "adresse", "Lerkeveien 14 B") + ", 2815 Gjøvik"])),
        5: HELVETICA,
        6: f"<< /Author {pdf_tekst(n(fil, INFO))} /Title {pdf_tekst('Vedtak for ' + GAMMEL.navn)} /Producer (Skjemaverktøy) >>",
        # Left behind by the writer: nothing refers to it.
        7: f"<< /Type /Merknad /Tekst {pdf_tekst('Ring ' + n(fil, FORELDRELØS) + ' på ' + noter(fil, 'telefon', tlf(FORELDRELØS.mobil)))} >>",
        # Listed as free in the cross-reference, but its bytes are still there.
        8: strøm(tekst_ops(["Saksbehandler " + n(fil, FRI) + ", fnr " + noter(fil, "fnr", FRI.fnr)])),
    }
    ny = {
        4: strøm(tekst_ops(["Vedtak om avlastning", "Gjelder: " + n(fil, NY), "Telefon " + noter(fil, "telefon", tlf(NY.mobil)),
                            "Vedtaket gjelder fra mars. Klagefristen er tre uker."])),
        6: "<< /Author (Kommunen) /Title (Vedtak) /Producer (Skjemaverktøy) >>",
    }
    lagret_to_ganger(fil, obj, ny, frie=(8,))
    behold(fil, "avlastning", "Klagefristen", "Vedtaket")


def lagret_to_ganger(fil, første, andre, frie=()):
    """The first save whole, the second appended as an incremental update that replaces some of its objects."""
    b, xref, størst = pdf_klassisk(første, "/Root 1 0 R /Info 6 0 R", frie)
    plass = skriv_objekter(b, andre)
    ny_xref = len(b)
    b += xref_tabell(plass)
    b += f"trailer\n<< /Size {størst} /Root 1 0 R /Info 6 0 R /Prev {xref} {PDF_ID} >>\nstartxref\n{ny_xref}\n%%EOF\n".encode()
    (ut / fil).write_bytes(bytes(b))


def pdf_uten_funn_sist():
    """The second save took every value out of the page and the Info: what the file shows has nothing to find."""
    fil = "Skjema trukket tilbake.pdf"
    SØKER, FORF = FOLK[56], FOLK[57]
    første = {
        1: "<< /Type /Catalog /Pages 2 0 R >>",
        2: "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        3: "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
        4: strøm(tekst_ops(["Søknad om omsorgsstønad", "Søker: " + n(fil, SØKER), "Fødselsnummer " + noter(fil, "fnr", mellom(SØKER.fnr))])),
        5: HELVETICA,
        6: f"<< /Author {pdf_tekst(n(fil, FORF))} /Producer (Skjemaverktøy) >>",
    }
    andre = {
        4: strøm(tekst_ops(["Søknad om omsorgsstønad", "Søknaden er trukket tilbake og arkivert uten behandling."])),
        6: "<< /Producer (Skjemaverktøy) >>",
    }
    lagret_to_ganger(fil, første, andre)
    behold(fil, "omsorgsstønad", "trukket", "arkivert")


def pdf_med_objektstrøm(obj, i_strøm, rot, info):
    """The objects in i_strøm packed into one object stream, the rest plain, and a cross-reference stream."""
    strømnr, xrefnr = max(obj) + 1, max(obj) + 2
    hode, kropp = [], b""
    for nr in i_strøm:
        hode.append(f"{nr} {len(kropp)}")
        kropp += som_bytes(obj[nr]) + b"\n"
    hode = " ".join(hode).encode() + b"\n"
    alle = {k: v for k, v in obj.items() if k not in i_strøm}
    alle[strømnr] = strøm(hode + kropp, f"/Type /ObjStm /N {len(i_strøm)} /First {len(hode)}")
    b = bytearray(b"%PDF-1.7\n%\xe2\xe3\xcf\xd3\n")
    plass = skriv_objekter(b, alle)
    xref = len(b)
    rader = b""
    for nr in range(xrefnr + 1):
        if nr == xrefnr:
            rader += struct.pack(">BIH", 1, xref, 0)
        elif nr in plass:
            rader += struct.pack(">BIH", 1, plass[nr], 0)
        elif nr in i_strøm:
            rader += struct.pack(">BIH", 2, strømnr, i_strøm.index(nr))
        else:
            rader += struct.pack(">BIH", 0, 0, 65535 if nr == 0 else 1)
    b += f"{xrefnr} 0 obj\n".encode() + strøm(rader, f"/Type /XRef /Size {xrefnr + 1} /W [1 4 2] /Root {rot} 0 R /Info {info} 0 R {PDF_ID}") + b"\nendobj\n"
    b += f"startxref\n{xref}\n%%EOF\n".encode()
    return bytes(b)


def pdf_struktur():
    """A tagged report in an object stream: actual and alternate texts, an expansion, a layer switched off, a form XObject on both pages."""
    fil = "Tilsynsrapport med lag.pdf"
    AKT, ALT, UTV, LAG, SKJEMA, SIDE2 = FOLK[5], FOLK[6], FOLK[7], FOLK[8], FOLK[9], FOLK[10]
    PRIVAT, SIDEXMP = FOLK[60], FOLK[61]
    side1 = ("/P << /MCID 0 >> BDC " + tekst_ops(["Tilsynsrapport fra hjemmebesøket"]) + "EMC\n"
             f"/Span << /MCID 1 /ActualText {pdf_tekst(n(fil, AKT))} >> BDC " + tekst_ops(["Beboeren"], y=740) + "EMC\n"
             f"/Span << /MCID 2 /E {pdf_tekst(n(fil, UTV))} >> BDC " + tekst_ops(["Kontakt: Ø. R."], y=720) + "EMC\n"
             "/Figure << /MCID 3 >> BDC 0.8 g 72 560 200 120 re f 0 g EMC\n"
             "/OC /Skjult BDC " + tekst_ops(["Internt: " + n(fil, LAG) + ", fnr " + noter(fil, "fnr", LAG.fnr)], y=520) + "EMC\n"
             + tekst_ops(["Rapporten er sendt til tilsynsutvalget."], y=480) + "q 1 0 0 1 72 400 cm /Fx Do Q\n")
    side2 = tekst_ops(["Side to: oppfølging", "Ny gjennomgang " + "avtales med " + n(fil, SIDE2) + "."]) + "q 1 0 0 1 72 400 cm /Fx Do Q\n"
    ressurser = "<< /Font << /F1 5 0 R >> /XObject << /Fx 9 0 R >> /Properties << /Skjult 20 0 R >> >>"
    obj = {
        1: ("<< /Type /Catalog /Pages 2 0 R /MarkInfo << /Marked true >> /StructTreeRoot 30 0 R "
            "/OCProperties << /OCGs [20 0 R] /D << /Order [20 0 R] /OFF [20 0 R] >> >> >>"),
        2: "<< /Type /Pages /Kids [3 0 R 6 0 R] /Count 2 >>",
        3: f"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources {ressurser} /StructParents 0 >>",
        4: strøm(side1),
        5: HELVETICA,
        6: (f"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 7 0 R /Resources {ressurser} /Metadata 41 0 R "
            f"/PieceInfo << /Rapportverktoy << /LastModified (D:20240412) /Private << /Saksbehandler {pdf_tekst(n(fil, PRIVAT))} >> >> >> >>"),
        # The page's own XMP packet.
        41: strøm(xmp(n(fil, SIDEXMP), "Side to"), "/Type /Metadata /Subtype /XML", flate=False),
        7: strøm(side2),
        9: strøm(tekst_ops(["Tilsynsfører " + n(fil, SKJEMA) + ", " + noter(fil, "telefon", tlf(SKJEMA.mobil))], x=0, y=0, str_=10),
                 "/Type /XObject /Subtype /Form /BBox [0 -5 400 20] /Resources << /Font << /F1 5 0 R >> >>"),
        20: "<< /Type /OCG /Name (Interne notater) >>",
        30: "<< /Type /StructTreeRoot /K 31 0 R /ParentTree 35 0 R >>",
        31: "<< /Type /StructElem /S /Document /P 30 0 R /K [32 0 R 33 0 R 34 0 R] >>",
        32: f"<< /Type /StructElem /S /P /P 31 0 R /Pg 3 0 R /K [0 1] /T {pdf_tekst('Avsnitt om ' + AKT.navn)} >>",
        33: f"<< /Type /StructElem /S /Span /P 31 0 R /Pg 3 0 R /K 2 /E {pdf_tekst(UTV.navn)} >>",
        34: f"<< /Type /StructElem /S /Figure /P 31 0 R /Pg 3 0 R /K 3 /Alt {pdf_tekst('Foto av ' + n(fil, ALT) + ' i stua')} >>",
        35: "<< /Nums [0 [32 0 R 32 0 R 33 0 R 34 0 R]] >>",
        40: f"<< /Title {pdf_tekst('Tilsynsrapport')} /Producer (Rapportverktøy) >>",
    }
    noter(fil, "etternavn", AKT.etternavn)
    (ut / fil).write_bytes(pdf_med_objektstrøm(obj, [1, 2, 3, 6, 20, 30, 31, 32, 33, 34, 35, 40], 1, 40))
    behold(fil, "hjemmebesøket", "tilsynsutvalget", "oppfølging")


def pdf_navn(tekst):
    """A PDF name object: bytes outside the regular characters written as #xx (UTF-8)."""
    return "/" + "".join(chr(b) if 0x21 < b < 0x7f and chr(b) not in "#/()<>[]{}%" else f"#{b:02X}" for b in tekst.encode("utf-8"))


def pdf_merknader():
    """A form with a note and its popup, a tooltip, named destinations and page labels from a name, a script and a URI with an e-mail."""
    fil = "Skjema med merknader.pdf"
    NOTAT, FORF, TIPS, MÅL, ETIKETT, SKRIPT, URI = FOLK[11], FOLK[12], FOLK[13], FOLK[14], FOLK[15], FOLK[16], FOLK[17]
    GAMMELT_MÅL, MERKNADSNAVN, MINIATYR = FOLK[58], FOLK[59], FOLK[62]
    mål = f"Klient {n(fil, MÅL)}"
    # The older form: destinations keyed by name objects, and an annotation's own name.
    navnemål = pdf_navn(n(fil, GAMMELT_MÅL))
    bilde = foto(["Egenerklæring om helse", "Utfylt av " + n(fil, MINIATYR), "Fnr " + noter(fil, "fnr", mellom(MINIATYR.fnr))], (700, 300))
    bredde, høyde = bilde.size
    b = io.BytesIO()
    bilde.save(b, "JPEG", quality=90)
    miniatyr = b.getvalue()
    skript = f"app.mailMsg({{bUI: true, cTo: \"{noter(fil, 'epost', SKRIPT.epost)}\", cSubject: \"Skjema\"}});"
    obj = {
        1: (f"<< /Type /Catalog /Pages 2 0 R /Names << /Dests 40 0 R /JavaScript 41 0 R >> /Dests << {navnemål} [3 0 R /Fit] >> "
            f"/PageLabels << /Nums [0 << /S /D /P {pdf_tekst(n(fil, ETIKETT) + ' side ')} >>] >> "
            "/AcroForm << /Fields [32 0 R] /DA (/F1 11 Tf 0 g) /DR << /Font << /F1 5 0 R >> >> >> "
            f"/OpenAction << /S /JavaScript /JS {pdf_lit(skript)} >> >>"),
        2: "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        3: ("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> "
            "/Annots [30 0 R 31 0 R 32 0 R 34 0 R 35 0 R 36 0 R] /Thumb 37 0 R >>"),
        4: strøm(tekst_ops(["Egenerklæring om helse", "Fyll ut feltet under og send skjemaet.", "Se også veilederen på nettsiden."])),
        5: HELVETICA,
        30: (f"<< /Type /Annot /Subtype /Text /Rect [400 760 420 780] /Contents {pdf_tekst('Snakk med ' + n(fil, NOTAT) + ' om ' + noter(fil, 'telefon', tlf(NOTAT.mobil)))} "
             f"/T {pdf_tekst(n(fil, FORF))} /M (D:20240312101500+01'00') /Popup 31 0 R /F 4 /Name /Comment "
             f"/NM {pdf_tekst('Merknad til ' + n(fil, MERKNADSNAVN))} >>"),
        31: "<< /Type /Annot /Subtype /Popup /Rect [420 680 580 760] /Parent 30 0 R /Open false /F 4 >>",
        32: (f"<< /Type /Annot /Subtype /Widget /FT /Tx /T (Lege) /TU {pdf_tekst('Fastlegen er ' + n(fil, TIPS) + ', ' + noter(fil, 'telefon', tlf(TIPS.mobil)))} "
             "/Rect [72 700 300 718] /F 4 /P 3 0 R /DA (/F1 11 Tf 0 g) /AP << /N 33 0 R >> >>"),
        33: strøm("/Tx BMC EMC", "/Type /XObject /Subtype /Form /BBox [0 0 228 18]"),
        34: f"<< /Type /Annot /Subtype /Link /Rect [72 640 300 655] /Border [0 0 0] /A << /S /GoTo /D {pdf_tekst(mål)} >> >>",
        35: (f"<< /Type /Annot /Subtype /Link /Rect [72 620 300 635] /Border [0 0 0] "
             f"/A << /S /URI /URI (https://minside.example.no/skjema?innsender={noter(fil, 'epost', URI.epost)}) >> >>"),
        36: f"<< /Type /Annot /Subtype /Link /Rect [72 600 300 615] /Border [0 0 0] /Dest {navnemål} >>",
        # The page's thumbnail, made before the form was emptied: it still shows who filled it in.
        37: strøm(miniatyr, f"/Type /XObject /Subtype /Image /Width {bredde} /Height {høyde} /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode", flate=False),
        40: f"<< /Names [{pdf_tekst(mål)} [3 0 R /XYZ 0 842 0]] >>",
        41: f"<< /Names [(Send) 42 0 R] >>",
        42: f"<< /S /JavaScript /JS {pdf_lit(skript)} >>",
        50: "<< /Title (Egenerklæring) /Producer (Skjemaverktøy) >>",
    }
    b, _, _ = pdf_klassisk(obj, "/Root 1 0 R /Info 50 0 R")
    (ut / fil).write_bytes(bytes(b))
    behold(fil, "Egenerklæring", "veilederen", "skjemaet")


def cid_pdf(fil, linjer, med_tegnkart):
    """A page in a Type0 font over a subset of DejaVu Sans with glyph-order codes, as LibreOffice writes it;
    without the map the font loses its cmap and glyph names too, so the codes say nothing."""
    from fontTools.subset import Options, Subsetter
    from fontTools.ttLib import TTFont
    tegn = sorted(set("".join(linjer)))
    font = TTFont(FONT)
    valg = Options()
    valg.glyph_names = False
    valg.notdef_outline = True
    valg.drop_tables += ["FFTM"]
    s = Subsetter(valg)
    s.populate(unicodes=[ord(c) for c in tegn])
    s.subset(font)
    kart = font.getBestCmap()
    gid = {c: font.getGlyphID(kart[ord(c)]) for c in tegn}
    bredder = {g: font["hmtx"][font.getGlyphName(g)][0] * 1000 // font["head"].unitsPerEm for g in gid.values()}
    if not med_tegnkart:
        del font["cmap"]
        font["post"].formatType = 3.0
    b = io.BytesIO()
    font.save(b)
    fontdata = b.getvalue()
    ops = "".join(f"BT /F1 13 Tf 72 {770 - 22 * i} Td <{''.join(f'{gid[c]:04X}' for c in l)}> Tj ET\n" for i, l in enumerate(linjer))
    obj = {
        1: "<< /Type /Catalog /Pages 2 0 R >>",
        2: "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        3: "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
        4: strøm(ops),
        5: "<< /Type /Font /Subtype /Type0 /BaseFont /BAAAAA+DejaVuSans /Encoding /Identity-H /DescendantFonts [6 0 R]"
           + (" /ToUnicode 9 0 R" if med_tegnkart else "") + " >>",
        6: ("<< /Type /Font /Subtype /CIDFontType2 /BaseFont /BAAAAA+DejaVuSans /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> "
            f"/FontDescriptor 7 0 R /CIDToGIDMap /Identity /DW 600 /W [{' '.join(f'{g} [{w}]' for g, w in sorted(bredder.items()))}] >>"),
        7: ("<< /Type /FontDescriptor /FontName /BAAAAA+DejaVuSans /Flags 4 /FontBBox [-1021 -463 1793 1232] /ItalicAngle 0 "
            "/Ascent 928 /Descent -236 /CapHeight 729 /StemV 80 /FontFile2 8 0 R >>"),
        8: strøm(fontdata, f"/Length1 {len(fontdata)}"),
        50: "<< /Producer (LibreOffice 7.5) >>",
    }
    if med_tegnkart:
        rader = "".join(f"<{g:04X}> <{ord(c):04X}>\n" for c, g in sorted(gid.items(), key=lambda x: x[1]))
        obj[9] = strøm("/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                       "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"
                       f"{len(gid)} beginbfchar\n{rader}endbfchar\nendcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n")
    b, _, _ = pdf_klassisk(obj, "/Root 1 0 R /Info 50 0 R")
    (ut / fil).write_bytes(bytes(b))


def pdf_fonter():
    fil = "Brev uten tegnkart.pdf"
    P1, P2 = FOLK[18], FOLK[19]
    cid_pdf(fil, ["Innkalling til samtale", "Til " + n(fil, P1), "Fødselsnummer " + noter(fil, "fnr", mellom(P1.fnr)),
                  "Kopi sendes " + n(fil, P2) + ".", "Samtalen holdes på kontoret."], False)
    fil = "Brev fra LibreOffice.pdf"
    P3, P4 = FOLK[20], FOLK[21]
    cid_pdf(fil, ["Melding om vedtak", "Mottaker: " + n(fil, P3), "Mobil " + noter(fil, "telefon", tlf(P3.mobil)),
                  "Adresse: " + noter(fil, "adresse", "Bjørkeveien 27") + ", 3510 Hønefoss", "Verge: " + n(fil, P4),
                  "Vedtaket kan påklages innen tre uker."], True)
    behold(fil, "påklages", "Melding", "Verge")


# ============================================================ Word
def r(t, rpr=""):
    rpr = f"<w:rPr>{rpr}</w:rPr>" if rpr else ""
    return f'<w:r>{rpr}<w:t xml:space="preserve">{esc(t)}</w:t></w:r>'


def p(*deler):
    return f'<w:p>{"".join(deler)}</w:p>'


def felt(instruks, resultat):
    return ('<w:r><w:fldChar w:fldCharType="begin"/></w:r>'
            f'<w:r><w:instrText xml:space="preserve"> {esc(instruks)} </w:instrText></w:r>'
            '<w:r><w:fldChar w:fldCharType="separate"/></w:r>' + r(resultat) + '<w:r><w:fldChar w:fldCharType="end"/></w:r>')


EKSTERN = ' TargetMode="External"'


def rels(*rader):
    return (XML + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            + "".join(f'<Relationship Id="{i}" Type="{t}" Target="{esc(m)}"{EKSTERN if ekstern else ""}/>' for i, t, m, ekstern in rader)
            + "</Relationships>")


def docx_bytes(avsnitt):
    import docx
    d = docx.Document()
    for a in avsnitt:
        d.add_paragraph(a)
    b = io.BytesIO()
    d.save(b)
    return b.getvalue()


def plassdokument(fil):
    """A python-docx document whose one paragraph, PLASS, the body is put in place of."""
    import docx
    d = docx.Document()
    d.add_paragraph("PLASS")
    d.save(ut / fil)


def word_revisjoner():
    """Deleted runs, fields whose instruction holds the value, chunks, separators with text, people."""
    fil = "Avtale med endringer.docx"
    plassdokument(fil)
    SLETT, FORF, EPOST, STI, ENKEL, CHUNK, TEKST, SKILLE, FOLKET = FOLK[22:31]
    slettet = p(r("Avtalen gjelder "),
                f'<w:del w:id="11" w:author="{esc(n(fil, FOLKET))}" w:date="2024-03-01T10:00:00Z"><w:r><w:delText xml:space="preserve">{esc(n(fil, SLETT))}, fnr {noter(fil, "fnr", SLETT.fnr)}</w:delText></w:r></w:del>',
                f'<w:ins w:id="12" w:author="{esc(FOLKET.navn)}" w:date="2024-03-01T10:00:00Z">{r("brukeren")}</w:ins>', r(" og avløser."))
    enkle = p(r("Skrevet av "), f'<w:fldSimple w:instr=" AUTHOR &quot;{esc(n(fil, FORF))}&quot; \\* MERGEFORMAT ">{r("saksbehandleren")}</w:fldSimple>',
              r(". Spørsmål: "), felt(f'HYPERLINK "mailto:{noter(fil, "epost", EPOST.epost)}"', "send en e-post"), r("."))
    sti = f"\\\\\\\\fil01\\\\klienter\\\\{n(fil, STI)}\\\\journal.docx"
    inkluder = p(r("Journalen er satt inn her: "), felt(f'INCLUDETEXT "{sti}" \\* MERGEFORMAT', "(journalutdrag)"), r("."))
    enkel_felt = p(r("Kontaktperson: "), f'<w:fldSimple w:instr=" USERNAME &quot;{esc(n(fil, ENKEL))}&quot; ">{r("se vedlegg")}</w:fldSimple>')
    kropp = slettet + enkle + inkluder + enkel_felt + '<w:altChunk r:id="rIdChunkDocx"/><w:altChunk r:id="rIdChunkTxt"/>' + p(r("Avtalen evalueres etter seks måneder."))
    kropp += p(r("Se fotnoten."), '<w:r><w:rPr><w:rStyle w:val="FootnoteReference"/></w:rPr><w:footnoteReference w:id="1"/></w:r>')
    innlimt = docx_bytes(["Innlimt avtale", "Avløser: " + n(fil, CHUNK) + ", mobil " + noter(fil, "telefon", tlf(CHUNK.mobil))])
    tekst = f"Notat limt inn som ren tekst: {n(fil, TEKST)} bor i {noter(fil, 'adresse', 'Solbergveien 3 C')}, 1394 Nesbru.\r\n".encode("utf-8")
    fotnoter = (XML + f'<w:footnotes xmlns:w="{W}">'
                f'<w:footnote w:type="separator" w:id="-1"><w:p><w:r><w:separator/></w:r>{r("Skille " + n(fil, SKILLE))}</w:p></w:footnote>'
                f'<w:footnote w:type="continuationSeparator" w:id="0"><w:p><w:r><w:continuationSeparator/></w:r>{r(noter(fil, "fnr", SKILLE.fnr))}</w:p></w:footnote>'
                f'<w:footnote w:id="1"><w:p><w:r><w:footnoteRef/></w:r>{r(" Avtalen er drøftet i teamet.")}</w:p></w:footnote></w:footnotes>')
    folk = (XML + '<w15:people xmlns:w15="http://schemas.microsoft.com/office/word/2012/wordml">'
            f'<w15:person w15:author="{esc(FOLKET.navn)}"><w15:presenceInfo w15:providerId="None" w15:userId="{esc(FOLKET.navn)}"/></w15:person></w15:people>')

    def endre(navn, x):
        if navn == "word/document.xml":
            x = x.replace("<w:p><w:r><w:t>PLASS</w:t></w:r></w:p>", kropp)
        elif navn == "word/_rels/document.xml.rels":
            x = legg_til(x, "</Relationships>", f'<Relationship Id="rIdChunkDocx" Type="{R}/aFChunk" Target="innlimt.docx"/>'
                         f'<Relationship Id="rIdChunkTxt" Type="{R}/aFChunk" Target="innlimt.txt"/>'
                         f'<Relationship Id="rIdFot" Type="{R}/footnotes" Target="footnotes.xml"/>'
                         '<Relationship Id="rIdFolk" Type="http://schemas.microsoft.com/office/2011/relationships/people" Target="people.xml"/>')
        elif navn == "[Content_Types].xml":
            x = standard(standard(x, "docx", f"{CT}.wordprocessingml.document"), "txt", "text/plain")
            x = overstyr(x, ("/word/footnotes.xml", f"{CT}.wordprocessingml.footnotes+xml"),
                         ("/word/people.xml", f"{CT}.wordprocessingml.people+xml"))
        return x
    endre_pakke(ut / fil, endre, {"word/innlimt.docx": innlimt, "word/innlimt.txt": tekst, "word/footnotes.xml": fotnoter, "word/people.xml": folk})
    behold(fil, "avløser", "evalueres", "Journalen")


def word_seksjoner():
    """Two sections with first, even and odd headers and footers, a picture with description, title and a mailto link, SharePoint properties."""
    fil = "Rapport med seksjoner.docx"
    plassdokument(fil)
    H1, H2, H3, F1, H4, BESKR, TITTEL, LENKE, SP = FOLK[31:40]
    hode = lambda rot, tekst: (XML + f'<w:{rot} xmlns:w="{W}" xmlns:r="{R}">' + p(r(tekst)) + f'</w:{rot}>')
    deler = {
        "word/header1.xml": hode("hdr", "Rapport om " + n(fil, H1)),
        "word/header2.xml": hode("hdr", "Partall: " + n(fil, H2) + ", fnr " + noter(fil, "fnr", H2.fnr)),
        "word/header3.xml": hode("hdr", "Forside: saksbehandler " + n(fil, H3)),
        "word/footer1.xml": hode("ftr", "Kontakt " + noter(fil, "telefon", tlf(F1.mobil))),
        "word/header4.xml": hode("hdr", "Del 2 gjelder " + n(fil, H4) + ", " + noter(fil, "adresse", "Kirkebakken 5")),
        "word/footer2.xml": hode("ftr", "Del 2, førsteside: " + noter(fil, "epost", H4.epost)),
    }
    hr = lambda t, id_: f'<w:{t}Reference w:type="{id_[0]}" r:id="{id_[1]}"/>'
    sekt1 = ('<w:sectPr>' + hr("header", ("default", "rIdH1")) + hr("header", ("even", "rIdH2")) + hr("header", ("first", "rIdH3"))
             + hr("footer", ("default", "rIdF1")) + '<w:pgSz w:w="11906" w:h="16838"/><w:titlePg/></w:sectPr>')
    sekt2 = ('<w:sectPr>' + hr("header", ("first", "rIdH4")) + hr("footer", ("first", "rIdF2"))
             + '<w:pgSz w:w="11906" w:h="16838"/><w:titlePg/></w:sectPr>')
    bildet = (f'<w:r><w:drawing><wp:inline xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"><wp:extent cx="1828800" cy="914400"/>'
              f'<wp:docPr id="5" name="Bilde 5" descr="{esc("Foto av " + n(fil, BESKR))}" title="{esc(n(fil, TITTEL))}">'
              f'<a:hlinkClick xmlns:a="{A}" r:id="rIdPost"/></wp:docPr>'
              f'<a:graphic xmlns:a="{A}"><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture">'
              '<pic:pic xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:nvPicPr><pic:cNvPr id="5" name="foto.png"/><pic:cNvPicPr/></pic:nvPicPr>'
              '<pic:blipFill><a:blip r:embed="rIdFoto"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>'
              '<pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="1828800" cy="914400"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></pic:spPr>'
              '</pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>')
    kropp = (p(r("Rapport fra første halvår")) + p(r("Tiltakene er fulgt opp som planlagt.")) + p(bildet)
             + f'<w:p><w:pPr>{sekt1}</w:pPr>{r("Slutt på første del.")}</w:p>' + p(r("Andre del: evaluering av tiltakene.")))
    noter(fil, "epost", LENKE.epost)
    from PIL import Image
    b = io.BytesIO()
    Image.new("RGB", (120, 60), (200, 210, 220)).save(b, "PNG")
    sp_egenskaper = (XML + '<p:properties xmlns:p="http://schemas.microsoft.com/office/2006/metadata/properties" '
                     'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:pc="http://schemas.microsoft.com/office/infopath/2007/PartnerControls">'
                     f'<documentManagement><Saksbehandler xmlns="urn:kommune:arkiv">{esc(n(fil, SP))}</Saksbehandler>'
                     f'<Klientnummer xmlns="urn:kommune:arkiv">{noter(fil, "fnr", SP.fnr)}</Klientnummer></documentManagement></p:properties>')
    sp_item = (XML + '<ds:datastoreItem ds:itemID="{7A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}" xmlns:ds="http://schemas.openxmlformats.org/officeDocument/2006/customXml">'
               '<ds:schemaRefs><ds:schemaRef ds:uri="http://schemas.microsoft.com/office/2006/metadata/properties"/></ds:schemaRefs></ds:datastoreItem>')

    def endre(navn, x):
        if navn == "word/document.xml":
            x = x.replace("<w:p><w:r><w:t>PLASS</w:t></w:r></w:p>", kropp)
            start = x.index("<w:sectPr", x.index("Andre del"))
            slutt = x.index("</w:sectPr>", start) + len("</w:sectPr>")
            x = x[:start] + sekt2 + x[slutt:]
        elif navn == "word/_rels/document.xml.rels":
            ny = [(f"rId{k}", f"{R}/{'header' if k[0] == 'H' else 'footer'}", f"{'header' if k[0] == 'H' else 'footer'}{k[1]}.xml")
                  for k in ("H1", "H2", "H3", "F1", "H4", "F2")]
            x = legg_til(x, "</Relationships>", "".join(f'<Relationship Id="{i}" Type="{t}" Target="{m}"/>' for i, t, m in ny)
                         + f'<Relationship Id="rIdFoto" Type="{R}/image" Target="media/foto.png"/>'
                         + f'<Relationship Id="rIdPost" Type="{R}/hyperlink" Target="mailto:{esc(LENKE.epost)}?subject=Rapport" TargetMode="External"/>')
        elif navn == "word/settings.xml":
            x = x.replace("</w:settings>", "<w:evenAndOddHeaders/></w:settings>") if "evenAndOddHeaders" not in x else x
        elif navn == "[Content_Types].xml":
            x = standard(x, "png", "image/png")
            x = overstyr(x, *[(f"/word/{k}.xml", f"{CT}.wordprocessingml.{'header' if k[0] == 'h' else 'footer'}+xml")
                              for k in ("header1", "header2", "header3", "footer1", "header4", "footer2")],
                         ("/customXml/itemProps1.xml", f"{CT}.customXmlProperties+xml"))
        return x
    deler.update({"word/media/foto.png": b.getvalue(), "customXml/item1.xml": sp_egenskaper, "customXml/itemProps1.xml": sp_item,
                  "customXml/_rels/item1.xml.rels": rels(("rId1", f"{R}/customXmlProps", "itemProps1.xml", False))})

    def endre_med_kobling(navn, x):
        x = endre(navn, x)
        if navn == "word/_rels/document.xml.rels":
            x = legg_til(x, "</Relationships>", f'<Relationship Id="rIdSp" Type="{R}/customXml" Target="../customXml/item1.xml"/>')
        return x
    endre_pakke(ut / fil, endre_med_kobling, deler)
    behold(fil, "halvår", "Tiltakene", "evaluering")


# ============================================================ Excel
def excel():
    import openpyxl
    from openpyxl.chart import BarChart, Reference, Series
    from openpyxl.chart.series import SeriesLabel
    from openpyxl.comments import Comment
    fil = "Klientliste med historikk.xlsx"
    ARK, FORMEL, DELT, SERIE, KOMM, KFORF, SKJULT, LOGG, BRUKER, LENKE = FOLK[40:50]
    wb = openpyxl.Workbook()
    ws = wb.active
    arknavn = n(fil, ARK)
    ws.title = arknavn
    ws.append(["Uke", "Timer", "Merknad"])
    for uke in range(1, 6):
        ws.append([uke, 3 + uke % 3, "Hjemmebesøk" if uke % 2 else "Telefon"])
    ws["A8"] = "Kontakt"
    ws["B8"] = f'="{FORMEL.fornavn} "&"{FORMEL.etternavn}"'
    ws["C8"] = "e-post"
    ws["C8"].hyperlink = "mailto:" + noter(fil, "epost", LENKE.epost)
    ws["A2"].comment = Comment("Ring " + n(fil, KOMM) + " først", n(fil, KFORF))
    oversikt = wb.create_sheet("Oversikt")
    oversikt["A1"] = "Sum timer"
    oversikt["B1"] = f"=SUM('{arknavn}'!B2:B6)"
    diagram = BarChart()
    serie = Series(Reference(ws, min_col=2, min_row=2, max_row=6))
    serie.tx = SeriesLabel(v="Timer for " + n(fil, SERIE))
    diagram.series.append(serie)
    oversikt.add_chart(diagram, "D2")
    from openpyxl.workbook.defined_name import DefinedName
    skjult_navn = DefinedName("Kontaktperson", attr_text='"' + n(fil, SKJULT) + ", " + noter(fil, "telefon", SKJULT.mobil) + '"', hidden=True)
    wb.defined_names.append(skjult_navn)
    wb.save(ut / fil)
    n(fil, FORMEL)
    noter(fil, "fornavn", FORMEL.fornavn)
    ubrukte = (f'<si><t>{esc(n(fil, DELT))}</t></si><si><t>{noter(fil, "fnr", DELT.fnr)}</t></si>'
               f'<si><t>{esc(noter(fil, "adresse", "Nedre Strandgate 12"))}</t></si>')
    logg_hode = (XML + '<headers xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="' + R + '" '
                 'guid="{3B1A2C4D-5E6F-4710-8293-A4B5C6D7E8F9}" lastGuid="{3B1A2C4D-5E6F-4710-8293-A4B5C6D7E8F9}" shared="1" diskRevisions="1" revisionId="2" version="3">'
                 f'<header guid="{{3B1A2C4D-5E6F-4710-8293-A4B5C6D7E8F9}}" dateTime="2024-04-02T09:30:00" maxSheetId="3" userName="{esc(n(fil, BRUKER))}" r:id="rId1">'
                 '<sheetIdMap count="2"><sheetId val="1"/><sheetId val="2"/></sheetIdMap></header></headers>')
    logg = (XML + '<revisions xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
            '<rcc rId="1" sId="1"><nc r="C3" t="inlineStr"><is><t>'
            f'{esc(n(fil, LOGG))} ringte, fnr {noter(fil, "fnr", LOGG.fnr)}</t></is></nc></rcc></revisions>')
    brukere = (XML + '<users xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="1">'
               f'<userInfo guid="{{5C2B3D4E-6F70-4821-93A4-B5C6D7E8F901}}" name="{esc(BRUKER.navn)}" id="1198231" dateTime="2024-04-02T09:28:00"/></users>')

    def endre(navn, x):
        if navn == "xl/sharedStrings.xml":
            import re
            x = x.replace("</sst>", ubrukte + "</sst>")
            x = re.sub(r'uniqueCount="(\d+)"', lambda m: f'uniqueCount="{int(m.group(1)) + 3}"', x)
        elif navn == "xl/worksheets/sheet1.xml":
            # Excel keeps the formula's last value beside it.
            import re
            x = re.sub(r'<c r="B8"[^>]*>(<f>.*?</f>).*?</c>', lambda m: f'<c r="B8" t="str">{m.group(1)}<v>{esc(FORMEL.navn)}</v></c>', x)
            assert FORMEL.navn in x
        elif navn == "xl/workbook.xml":
            x = x.replace("<workbookPr", '<fileVersion appName="xl" lastEdited="7" lowestEdited="7" rupBuild="27328"/><workbookPr', 1)
        elif navn == "xl/_rels/workbook.xml.rels":
            x = legg_til(x, "</Relationships>", f'<Relationship Id="rIdRevH" Type="{R}/revisionHeaders" Target="revisions/revisionHeaders.xml"/>'
                         f'<Relationship Id="rIdBrukere" Type="{R}/usernames" Target="revisions/userNames.xml"/>')
        elif navn == "[Content_Types].xml":
            x = overstyr(x, ("/xl/revisions/revisionHeaders.xml", f"{CT}.spreadsheetml.revisionHeaders+xml"),
                         ("/xl/revisions/revisionLog1.xml", f"{CT}.spreadsheetml.revisionLog+xml"),
                         ("/xl/revisions/userNames.xml", f"{CT}.spreadsheetml.userNames+xml"))
        return x
    endre_pakke(ut / fil, endre, {"xl/revisions/revisionHeaders.xml": logg_hode,
                                  "xl/revisions/_rels/revisionHeaders.xml.rels": rels(("rId1", f"{R}/revisionLog", "revisionLog1.xml", False)),
                                  "xl/revisions/revisionLog1.xml": logg, "xl/revisions/userNames.xml": brukere})
    behold(fil, "Hjemmebesøk", "Merknad", "Oversikt")


# ============================================================ pictures
def foto(linjer, størrelse=(640, 360)):
    from PIL import Image, ImageDraw, ImageFont
    im = Image.new("RGB", størrelse, (235, 232, 220))
    d = ImageDraw.Draw(im)
    f = ImageFont.truetype(FONT, 30)
    for i, l in enumerate(linjer):
        d.text((30, 30 + 45 * i), l, fill="black", font=f)
    d.rectangle((400, 200, 600, 330), fill=(120, 140, 110))
    return im


def iptc(felt):
    """IPTC datasets (record 2) in a Photoshop resource block."""
    data = b"".join(b"\x1c\x02" + bytes([nr]) + struct.pack(">H", len(v.encode())) + v.encode() for nr, v in felt)
    data += b"\0" * (len(data) % 2)
    blokk = b"8BIM\x04\x04\0\0" + struct.pack(">I", len(data)) + data
    return b"Photoshop 3.0\0" + blokk


def xmp(skaper, beskrivelse):
    return (f'<?xpacket begin="\ufeff" id="W5M0MpCehiHzreSzNTczkc9d"?><x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">'
            '<rdf:Description rdf:about="" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:Iptc4xmpExt="http://iptc.org/std/Iptc4xmpExt/2008-02-29/">'
            f'<dc:creator><rdf:Seq><rdf:li>{esc(skaper)}</rdf:li></rdf:Seq></dc:creator>'
            f'<dc:description><rdf:Alt><rdf:li xml:lang="x-default">{esc(beskrivelse)}</rdf:li></rdf:Alt></dc:description>'
            f'<Iptc4xmpExt:PersonInImage><rdf:Bag><rdf:li>{esc(beskrivelse.split(": ")[-1])}</rdf:li></rdf:Bag></Iptc4xmpExt:PersonInImage>'
            '</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end="w"?>').encode("utf-8")


def bilder():
    from PIL import Image, PngImagePlugin
    fil = "Foto fra hjemmebesøk.jpg"
    FOTOGRAF, MOTIV = FOLK[50], FOLK[51]
    b = io.BytesIO()
    foto(["Hjemmebesøk, stua"]).save(b, "JPEG", quality=88)
    jpeg = b.getvalue()
    app1 = b"http://ns.adobe.com/xap/1.0/\0" + xmp(n(fil, FOTOGRAF), "Hjemmebesøk hos: " + n(fil, MOTIV))
    app13 = iptc([(80, FOTOGRAF.navn), (120, f"{MOTIV.navn}, fnr {noter(fil, 'fnr', MOTIV.fnr)}"), (25, MOTIV.etternavn)])
    segment = lambda merke, data: b"\xff" + bytes([merke]) + struct.pack(">H", len(data) + 2) + data
    (ut / fil).write_bytes(jpeg[:2] + segment(0xE1, app1) + segment(0xED, app13) + jpeg[2:])

    fil = "Skisse av leiligheten.png"
    TEGNER, BEBOER = FOLK[52], FOLK[53]
    info = PngImagePlugin.PngInfo()
    info.add_text("Author", n(fil, TEGNER))
    info.add_text("Description", "Leiligheten til " + n(fil, BEBOER) + ", " + noter(fil, "adresse", "Fjordgata 21 C"))
    info.add_text("Comment", "Telefon " + noter(fil, "telefon", tlf(BEBOER.mobil)))
    foto(["Skisse: stue og kjøkken"]).save(ut / fil, "PNG", pnginfo=info)

    fil = "Skannet samtykke.tif"
    KUNSTNER, SAMTYKKE = FOLK[54], FOLK[55]
    from PIL import TiffImagePlugin
    tagger = TiffImagePlugin.ImageFileDirectory_v2()
    tagger[315] = n(fil, KUNSTNER)
    tagger[270] = "Samtykke fra " + n(fil, SAMTYKKE) + ", fnr " + noter(fil, "fnr", SAMTYKKE.fnr)
    tagger[700] = xmp(KUNSTNER.navn, "Samtykke: " + SAMTYKKE.navn)
    tagger.tagtype[700] = 1
    foto(["Samtykkeerklæring"], (800, 300)).convert("L").save(ut / fil, "TIFF", tiffinfo=tagger, compression="tiff_deflate")


for lag in (pdf_revisjoner, pdf_uten_funn_sist, pdf_struktur, pdf_merknader, pdf_fonter, word_revisjoner, word_seksjoner, excel, bilder):
    lag()
skriv_plantet(ut)

#!/usr/bin/python3
"""Reads the cleaned copies of a leak corpus (tests/data/lekkasje*/lag.py) back
with readers that share nothing with Vuzuv, and lists every planted value that
survives, every ordinary word that went, every copy not made and every copy a
reader cannot open; with --tabell a tally per kind of value and name origin.

Readers: pdftotext (also -raw), pdfinfo (also -meta), pdfdetach, the strings
of qpdf's uncompressed form, the raw bytes with every stream inflated (old
revisions, orphans and free objects included, and name objects decoded),
pdftoppm + tesseract, tesseract of every JPEG stream (a page's thumbnail among
them); python-docx, openpyxl and every zip part (text and attributes); Python's e-mail parser (policy.default)
through forwarded messages, its mbox reader, encoded words decoded as the header's
standard joins them, calendar lines unfolded, the .emlx message and plist; an RTF's text (escapes decoded,
every group); python-docx or the paragraphs of word/document.xml; html.parser's text of HTML and of Markdown
(inline tags, entities); the XML parser's
text and attributes; the decoded text of plain files; the copy's path.
Every file's bytes (and every zip part's) are also searched as UTF-8, UTF-16,
Base64, quoted-printable and PDF hex strings.

    lesere.py <kildemappe> <plantet.json> <svar.json from vuzuv rens> [--tabell] [--uten-ocr]

Exit 1 when a planted value survives in a copy the answer calls clean, when a
word that must stay is gone, when a copy is missing (a kind Vuzuv does not
read must be listed as not read), or when a copy does not open."""
import base64, binascii, collections, datetime, email, email.header, email.policy, mailbox, glob, html, html.parser, io, json, pathlib, quopri, re, subprocess, sys, tempfile, unicodedata, zipfile, zlib
sys.path.insert(0, str(pathlib.Path(__file__).parent / "kontorkorpus"))
from verdier import bildets_tekstdeler, xml_tekst

# Kinds Vuzuv does not read: they must be listed as not read, never copied.
ULESTE = {".doc", ".odt", ".html", ".htm", ".xml"}


def kjør(*a, **k):
    return subprocess.run(a, capture_output=True, timeout=300, **k).stdout.decode("utf-8", "replace")


def dekod(data):
    if data.startswith((b"\xff\xfe", b"\xfe\xff")):
        return data.decode("utf-16")
    if data.startswith(b"\xef\xbb\xbf"):
        return data[3:].decode("utf-8", "replace")
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("cp1252", "replace")


def pdf_strenger(data):
    """Every literal and hex string of an uncompressed PDF, escapes and UTF-16 decoded."""
    ut = []
    for m in re.finditer(rb"\((?:\\.|[^\\)])*\)|<([0-9A-Fa-f\s]{4,})>", data, re.S):
        if m.group(1) is not None:
            try:
                b = binascii.unhexlify(re.sub(rb"\s", b"", m.group(1)))
            except binascii.Error:
                continue
        else:
            s = m.group(0)[1:-1]
            b = re.sub(rb"\\([0-7]{1,3}|.)", lambda e: bytes([int(e.group(1), 8) & 255]) if e.group(1)[:1] in b"01234567" else
                       {b"n": b"\n", b"r": b"\r", b"t": b"\t"}.get(e.group(1), e.group(1)), s, flags=re.S)
        ut.append(b[2:].decode("utf-16-be", "replace") if b.startswith(b"\xfe\xff") else b.decode("latin-1"))
    return "\n".join(ut)


def pdf_inflatert(data):
    """The file's bytes with every stream inflated after them, those of old revisions, of
    objects nothing refers to and of free-listed ones too."""
    deler = [data]
    for m in re.finditer(rb"stream\r?\n", data):
        slutt = data.find(b"endstream", m.end())
        try:
            deler.append(zlib.decompressobj().decompress(data[m.end():slutt if slutt > 0 else len(data)]))
        except zlib.error:
            pass
    return b"\n".join(deler)


def pdf_rå(data):
    """What a hex editor shows: every stream inflated, and the strings in it."""
    alt = pdf_inflatert(data)
    # A name object writes what is not a regular character as #xx: «/Kari#20Nordmann».
    navn = [re.sub(rb"#([0-9A-Fa-f]{2})", lambda m: bytes([int(m.group(1), 16)]), m.group(0)) for m in re.finditer(rb"/[^\s/\[\]()<>{}%]*#[^\s/\[\]()<>{}%]*", alt)]
    return alt.decode("latin-1") + "\n" + pdf_strenger(alt) + "\n" + "\n".join(dekod(x[1:]) for x in navn)


def ocr_sider(sti, sider):
    with tempfile.TemporaryDirectory() as t:
        tekst = []
        for s in sider:
            kjør("pdftoppm", "-r", "150", "-f", str(s), "-l", str(s), "-png", str(sti), f"{t}/s")
            for bilde in sorted(pathlib.Path(t).glob("s*.png")):
                tekst.append(kjør("tesseract", str(bilde), "-", "-l", "nor", env={"OMP_THREAD_LIMIT": "1", "PATH": "/usr/bin:/bin"}))
                bilde.unlink()
        return "\n".join(tekst)


def ocr_jpeg_strømmer(data, høyst=6):
    """The JPEG streams of a PDF that no page draws (a page's thumbnail, an orphan) read by OCR, enlarged
    when small; the pictures pages draw are read in the page images already."""
    from PIL import Image
    tekst = []
    # References by a resource name, also inside object streams: «/Im1 8 0 R».
    alt = pdf_inflatert(data)
    tegnet = set(re.findall(rb"/[^\s/\[\]()<>{}%]+\s+(\d+)\s+0\s+R", alt)) - set(re.findall(rb"/Thumb\s+(\d+)\s+0\s+R", alt))
    with tempfile.TemporaryDirectory() as t:
        for m in re.finditer(rb"stream\r?\n(?=\xff\xd8\xff)", data):
            nr = re.findall(rb"(\d+)\s+0\s+obj\b", data[max(0, m.start() - 4000):m.start()])
            if nr and nr[-1] in tegnet:
                continue
            slutt = data.find(b"endstream", m.end())
            try:
                bilde = Image.open(io.BytesIO(data[m.end():slutt if slutt > 0 else len(data)]))
                if min(bilde.size) < 48:
                    continue
                if max(bilde.size) < 1200:
                    bilde = bilde.resize((bilde.width * 3, bilde.height * 3))
                bilde.convert("RGB").save(f"{t}/b.png")
            except Exception:
                continue
            tekst.append(kjør("tesseract", f"{t}/b.png", "-", "-l", "nor", env={"OMP_THREAD_LIMIT": "1", "PATH": "/usr/bin:/bin"}))
            if len(tekst) >= høyst:
                break
    return "\n".join(tekst)


class HtmlTekst(html.parser.HTMLParser):
    """The text a browser shows (entities decoded, markup gone) and every attribute value."""
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.deler, self.attributter = [], []

    def handle_data(self, data):
        self.deler.append(data)

    def handle_starttag(self, tag, attrs):
        self.attributter += [v for _, v in attrs if v]


def html_tekst(tekst):
    p = HtmlTekst()
    p.feed(tekst)
    p.close()
    return "".join(p.deler) + "\n" + "\n".join(p.attributter)


def hode_etter_standarden(v):
    return str(email.header.make_header(email.header.decode_header(re.sub(r"\r?\n[ \t]", " ", v))))


def epostdeler(m, ut, dybde=0):
    for del_ in m.walk():
        ut += [f"{k}: {v}" for k, v in del_.items()]
        # Adjacent encoded words join with no space between them, also over a folded line.
        ut += [f"{k}: {hode_etter_standarden(v)}" for k, v in del_.raw_items() if "=?" in v]
        if del_.get_filename():
            ut.append(del_.get_filename())
        if del_.is_multipart():
            continue
        if del_.get_content_type() == "message/rfc822":
            continue
        innhold = del_.get_content()
        if isinstance(innhold, email.message.Message):
            epostdeler(innhold, ut, dybde + 1)
        elif isinstance(innhold, str) and del_.get_content_subtype() == "calendar":
            # A calendar shows its lines unfolded and its escapes decoded.
            ut.append(re.sub(r"\\([,;\\nN])", lambda e: "\n" if e.group(1) in "nN" else e.group(1), re.sub(r"\r?\n[ \t]", "", innhold)))
        elif isinstance(innhold, str):
            ut.append(html.unescape(re.sub(r"<[^>]*>", " ", innhold)) if del_.get_content_subtype() == "html" else innhold)
        elif del_.get_content_maintype() == "text":
            ut.append(dekod(innhold))


def rtf_tekst(rtf):
    """An RTF file's text as a plain reader sees it: \\'xx in the code page and \\uN decoded, control
    words gone, every group kept (hidden text, the info group and annotations too)."""
    def tegn(m):
        if m.group(1):
            return bytes([int(m.group(1), 16)]).decode("cp1252", "replace")
        if m.group(2):
            return chr(int(m.group(2)) % 65536)
        return {"par": "\n", "line": "\n", "tab": "\t"}.get(m.group(3), " " if m.group(3) else m.group(4))
    rtf = re.sub(r"\\pict[^{}]*", "", rtf)
    tekst = re.sub(r"\\'([0-9a-fA-F]{2})|\\u(-?\d+)\??|\\([a-z]+)-?\d* ?|\\([^a-z])", tegn, rtf)
    return tekst.replace("{", "").replace("}", "")


MÅNEDER = ["januar", "februar", "mars", "april", "mai", "juni", "juli", "august", "september", "oktober", "november", "desember"]


def celletekster(c):
    """A cell's value, and a number or date also as its format shows it (a zero-padded identity number)."""
    ut = [str(c.value)]
    if isinstance(c.value, int) and re.fullmatch(r"0+", c.number_format or ""):
        ut.append(str(c.value).zfill(len(c.number_format)))
    if isinstance(c.value, (datetime.date, datetime.datetime)):
        ut += [f"{c.value:%d.%m.%Y}", f"{c.value:%d.%m.%y}", f"{c.value.day}. {MÅNEDER[c.value.month - 1]} {c.value.year}"]
    return ut


def lesninger(sti, rot, ocr=True):
    """(reader, text) pairs; the first is the reader the words-kept check uses."""
    s = sti.suffix.lower()
    data = sti.read_bytes()
    ut = []
    if s in (".docm", ".dotx", ".dotm"):
        # python-docx opens only .docx: the paragraphs as Word shows them.
        with zipfile.ZipFile(sti) as z:
            ut.append(("word-avsnitt", avsnitt(z.read("word/document.xml"), "w")))
    elif s == ".docx":
        import docx
        d = docx.Document(str(sti))
        deler = [p.text for p in d.paragraphs] + [c.text for t in d.tables for r in t.rows for c in r.cells]
        for sek in d.sections:
            deler += [p.text for p in sek.header.paragraphs] + [p.text for p in sek.footer.paragraphs]
        c = d.core_properties
        deler += [str(getattr(c, k) or "") for k in ("author", "title", "subject", "keywords", "comments", "last_modified_by")]
        ut.append(("python-docx", "\n".join(deler)))
    elif s in (".xlsx", ".xlsm", ".xltx", ".xltm"):
        import openpyxl
        wb = openpyxl.load_workbook(str(sti))
        deler = list(wb.sheetnames)
        for ws in wb.worksheets:
            for r in ws.iter_rows():
                for c in r:
                    if c.value is not None:
                        deler += celletekster(c)
                    if c.comment:
                        deler += [c.comment.text, c.comment.author or ""]
        deler += [str(wb.properties.creator or ""), str(wb.properties.lastModifiedBy or "")]
        ut.append(("openpyxl", "\n".join(deler)))
    elif s in (".pptx", ".pptm", ".potx", ".ppsx"):
        # The slides' and notes' text runs in slide order, as a viewer shows them.
        with zipfile.ZipFile(sti) as z:
            nr = lambda d: int(re.search(r"(\d+)\.xml$", d).group(1))
            deler = sorted((d for d in z.namelist() if re.fullmatch(r"ppt/(slides/slide|notesSlides/notesSlide)\d+\.xml", d)), key=lambda d: (d.startswith("ppt/notes"), nr(d)))
            ut.append(("pptx a:t", "\n".join(avsnitt(z.read(d), "a") for d in deler)))
    elif s == ".pdf":
        ut += [("pdftotext", kjør("pdftotext", str(sti), "-")), ("pdftotext -raw", kjør("pdftotext", "-raw", str(sti), "-")),
               ("pdfinfo", kjør("pdfinfo", str(sti))), ("pdfinfo -meta", kjør("pdfinfo", "-meta", str(sti))),
               ("pdfdetach -list", kjør("pdfdetach", "-list", str(sti)))]
        with tempfile.TemporaryDirectory() as t:
            kjør("pdfdetach", "-saveall", "-o", t, str(sti))
            ut += [(f"vedlegg {f.name}", dekod(f.read_bytes())) for f in pathlib.Path(t).iterdir()]
            subprocess.run(["qpdf", "--qdf", "--object-streams=disable", str(sti), f"{t}/qdf.pdf"], capture_output=True)
            if pathlib.Path(f"{t}/qdf.pdf").exists():
                qdf = pathlib.Path(f"{t}/qdf.pdf").read_bytes()
                ut += [("qpdf-strenger", pdf_strenger(qdf)), ("qpdf-bytes", qdf.decode("latin-1"))]
        ut.append(("pdf-rå", pdf_rå(data)))
        if ocr:
            sider = int(re.search(r"Pages:\s+(\d+)", ut[2][1]).group(1)) if re.search(r"Pages:\s+(\d+)", ut[2][1]) else 0
            valgt = range(1, sider + 1) if sider <= 4 else [1, 2, sider // 2, sider // 2 + 1, sider - 1, sider]
            ut.append(("pdftoppm + tesseract", ocr_sider(sti, sorted(set(valgt)))))
            ut.append(("JPEG-strømmer + tesseract", ocr_jpeg_strømmer(data)))
    elif s in (".eml", ".emlx"):
        if s == ".emlx":
            # Apple Mail: the message's byte count on the first line, the message, then a plist.
            linje, _, rest = data.partition(b"\n")
            data, plist = rest[:int(linje)], rest[int(linje):]
            ut.append(("emlx-plist", xml_tekst(plist)))
        m = email.message_from_bytes(data, policy=email.policy.default)
        deler = []
        epostdeler(m, deler)
        ut.insert(0, ("email policy.default", "\n".join(deler)))
    elif s == ".mbox":
        deler = []
        for m in mailbox.mbox(str(sti), factory=lambda f: email.message_from_binary_file(f, policy=email.policy.default), create=False):
            epostdeler(m, deler)
        # The separator lines, which the mailbox reader keeps apart from the messages.
        deler += re.findall(r"(?m)^From .*$", dekod(data))
        ut.append(("mailbox.mbox", "\n".join(deler)))
        ut.append(("tekst", dekod(data)))
    elif s == ".rtf":
        ut.append(("rtf-tekst", rtf_tekst(data.decode("latin-1"))))
        ut.append(("tekst", dekod(data)))
    elif s == ".json":
        ut.append(("json", json.dumps(json.loads(dekod(data)), ensure_ascii=False)))
    elif s == ".md":
        # Markdown is shown as HTML: inline tags and entities read as a browser shows them.
        ut.append(("tekst", dekod(data)))
        ut.append(("markdown som html", html_tekst(dekod(data))))
    elif s in (".html", ".htm"):
        ut.append(("html.parser", html_tekst(dekod(data))))
        ut.append(("tekst", dekod(data)))
    elif s == ".xml":
        ut.append(("xml", xml_tekst(data)))
        ut.append(("tekst", dekod(data)))
    else:
        ut.append(("tekst", dekod(data)))
    if zipfile.is_zipfile(sti):
        ut += zipdeler(zipfile.ZipFile(sti))
    ut.append(("bytes", bytesøk(data)))
    ut.append(("sti", str(sti.relative_to(rot))))
    return ut


def zipdeler(z, forran=""):
    """Every part of a package, a package embedded in it (an OLE workbook, a chart's data) read the same way."""
    ut = []
    for navn in z.namelist():
        del_ = z.read(navn)
        if del_[:4] == b"PK\x03\x04":
            ut += zipdeler(zipfile.ZipFile(io.BytesIO(del_)), f"{forran}{navn} > ")
            continue
        tekstdeler = bildets_tekstdeler(del_)
        ut.append((f"unzip {forran}{navn}", xml_tekst(del_) if navn.endswith((".xml", ".rels")) else dekod(del_ if tekstdeler is None else tekstdeler)))
        ut.append((f"bytes {forran}{navn}", bytesøk(del_)))
        if navn.startswith("word/") and navn.endswith(".xml"):
            ut.append((f"word-avsnitt {forran}{navn}", avsnitt(del_, "w")))
    return ut


def avsnitt(data, prefiks):
    """The text of each paragraph as Word or PowerPoint shows it: runs joined, tabs and breaks as spaces,
    a non-breaking hyphen as a hyphen, a soft hyphen as nothing."""
    tekst = data.decode("utf-8", "replace")
    tekst = re.sub(rf"<{prefiks}:(tab|br|cr)\b[^>]*/>", " ", tekst)
    tekst = re.sub(rf"<{prefiks}:noBreakHyphen\b[^>]*/>", "<{0}:t>-</{0}:t>".format(prefiks), tekst)
    ut = []
    for a in re.findall(rf"<{prefiks}:p\b.*?</{prefiks}:p>", tekst, re.S):
        ut.append("".join(html.unescape(t) for t in re.findall(rf"<{prefiks}:t(?:\s[^>]*)?>([^<]*)</{prefiks}:t>", a)))
    return "\n".join(ut)


def bytesøk(data):
    """The bytes as text in the forms an encoder may hide a value in; of a
    picture only the parts that carry text."""
    tekstdeler = bildets_tekstdeler(data)
    data = data if tekstdeler is None else tekstdeler
    deler = [data.decode("utf-8", "replace"), data.decode("utf-16-le", "replace"), data.decode("utf-16-be", "replace"),
             data[1:].decode("utf-16-le", "replace")]
    for m in re.finditer(rb"[A-Za-z0-9+/=\r\n]{24,}", data):
        for forskyv in range(4):
            try:
                deler.append(base64.b64decode(re.sub(rb"\s", b"", m.group(0))[forskyv:] + b"===")
                             .decode("utf-8", "replace"))
            except (binascii.Error, ValueError):
                pass
    if b"=\r\n" in data or b"=\n" in data or re.search(rb"=[0-9A-F]{2}", data):
        deler.append(quopri.decodestring(data).decode("utf-8", "replace"))
    return "\n".join(deler)


def normal(t):
    # macOS writes names decomposed (A + ring above); zero-width marks pasted with a value do not show.
    t = unicodedata.normalize("NFC", t).translate(USYNLIGE).translate(BINDESTREKER)
    t = re.sub(r"(?<=\w)-[ \t]*\r?\n\s*(?=\w)", "", t)  # a word hyphenated at the line's end
    t = re.sub(r"(?<=\d)[ .\u00a0\u2009\u202f-](?=\d)", "", t)  # a number shown with spaces, dots or dashes is one number
    return re.sub(r"\s+", " ", t).casefold()


def finnes(verdi, tekst):
    n = normal(verdi)
    if re.fullmatch(r"[+\d]+", n):
        n = n.lstrip("+")
        n = n[4:] if n.startswith("0047") else n[2:] if n.startswith("47") and len(n) == 10 else n
        # The number with or without its country code: "+4791234567" holds "91234567".
        return re.search(r"(?<!\d)(?:\+?47|0047)?" + re.escape(n) + r"(?!\d)", tekst) is not None
    return re.search(r"(?<!\w)" + re.escape(n) + r"(?!\w)", tekst) is not None


def deler_av(v):
    """An address leaks by any of its parts: the street, the flat number."""
    if v["art"] == "adresse":
        return [d for d in re.split(r",\s*|\s+(?=H\d{4}\b)", v["verdi"]) if d]
    return [v["verdi"]]


USYNLIGE = dict.fromkeys(map(ord, "\u00ad\u200b\u200c\u200d\u2060\ufeff"))
BINDESTREKER = str.maketrans({"\u2010": "-", "\u2011": "-", "\u2212": "-"})
ORD = re.compile(r"[^\W\d_]{3,}")


def sjekk(argv):
    kildemappe = pathlib.Path(argv[0])
    plantet = json.loads(pathlib.Path(argv[1]).read_text(encoding="utf-8"))
    svar = json.loads(pathlib.Path(argv[2]).read_text(encoding="utf-8").strip().splitlines()[-1])
    ocr = "--uten-ocr" not in argv
    kopimappe = pathlib.Path(svar["kopimappe"])
    kopi_for = {s["kilde"]: s["kopi"] for s in svar["skrevet"]}
    ikke_rene = {s["kilde"] for s in svar.get("stårIgjen", [])}
    ikke_levert = {s.get("kilde", s.get("navn", "")): s for s in svar.get("ikkeLevert", [])}
    ikke_lest = {m.rsplit(" (", 1)[0] for m in svar.get("merknader", []) if m.endswith("(filtypen leses ikke)")}
    lekk, alle = collections.Counter(), collections.Counter()
    feil, merk = [], []
    for fil, verdier in plantet.items():
        ext = pathlib.Path(fil).suffix.lower()
        if fil not in kopi_for:
            if ext in ULESTE and fil in ikke_lest:
                merk.append(f"IKKE LEST (som ventet): {fil}")
            elif fil in ikke_levert:
                feil.append(f"IKKE LEVERT: {fil}: {ikke_levert[fil].get('grunn', '')}")
            else:
                feil.append(f"IKKE LAGET: {fil}")
            continue
        if ext in ULESTE:
            feil.append(f"KOPIERT, MEN LESES IKKE: {fil}")
        kopi = kopimappe / kopi_for[fil]
        try:
            rå = lesninger(kopi, kopimappe, ocr)
            # What the copy writer lays beside it (the PDF's side text, a code list) is read too.
            for side in sorted(kopi.parent.glob(glob.escape(kopi.stem) + "-*.txt")):
                rå.append((f"ved siden: {side.name}", dekod(side.read_bytes())))
            les = [(l, normal(t)) for l, t in rå]
            # Digits a layout splits over lines or spaces (turned text) read as one number as well.
            les += [(l + " (sifre samlet)", normal(re.sub(r"(?<=\d)\s+(?=\d)", "", t))) for l, t in rå if l.startswith(("pdftotext", "ved siden"))]
        except Exception as e:  # a copy a reader refuses is a broken copy
            feil.append(f"KAN IKKE ÅPNES: {fil}: {type(e).__name__}: {e}")
            continue
        for v in verdier:
            nøkkel = v["art"] + (f" / {v['opphav']}" if v.get("opphav") and v["art"] != "behold" else "")
            alle[nøkkel] += 1
            # A short value turns up in any picture's bytes: the byte search takes longer ones.
            hvor = [l for l, t in les if (len(v["verdi"]) >= 6 or not l.startswith("bytes")) and any(finnes(d, t) for d in deler_av(v))]
            if v["art"] == "behold":
                if not finnes(v["verdi"], les[0][1]):
                    lekk[nøkkel] += 1
                    feil.append(f"FJERNET: {fil}: «{v['verdi']}» (skulle stått igjen)")
            elif hvor:
                lekk[nøkkel] += 1
                linje = f"LEKK{' (svaret sier at noe står igjen)' if fil in ikke_rene else ''}: {fil}: {v['art']} «{v['verdi']}» i {', '.join(hvor[:4])}"
                (merk if fil in ikke_rene else feil).append(linje)
        # Ordinary words gone that the planted list does not name.
        kilde = lesninger(kildemappe / fil, kildemappe, ocr=False)
        # A black PDF made from another kind is held against the source's own first reader.
        før = collections.Counter(ORD.findall(dict(kilde).get(les[0][0], kilde[0][1])))
        etter = collections.Counter(ORD.findall(dict(rå)[les[0][0]]))
        planted = " ".join(v["verdi"] for v in verdier if v["art"] != "behold").casefold()
        borte = sorted(o for o in før if før[o] > etter.get(o, 0) and o.casefold() not in planted)
        if borte:
            merk.append(f"BORTE (ikke plantet): {fil}: {', '.join(borte[:30])}")
    for l in merk + feil:
        print(l)
    if "--tabell" in argv:
        print(f"\n{'art / opphav':40} {'plantet':>8} {'igjen':>6}")
        for k in sorted(alle):
            print(f"{k:40} {alle[k]:8} {lekk[k]:6}")
    return 1 if feil else 0


if __name__ == "__main__":
    sys.exit(sjekk(sys.argv[1:]))

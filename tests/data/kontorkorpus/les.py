#!/usr/bin/python3
"""Reads cleaned Office copies back with readers that share nothing with Vuzuv
and lists every planted value that survives.
    les.py <plantet.json> <svar.json from vuzuv rens> [--uten-libreoffice] [--uten-ocr]
Exit 0 when nothing survives in a copy the answer calls clean, 1 otherwise."""
import io, json, pathlib, re, subprocess, sys, tempfile, zipfile
sys.path.insert(0, str(pathlib.Path(__file__).parent))
from verdier import Person, bildets_tekstdeler, xml_tekst

plantet = json.loads(pathlib.Path(sys.argv[1]).read_text(encoding="utf-8"))
svar = json.loads(pathlib.Path(sys.argv[2]).read_text(encoding="utf-8").strip().splitlines()[-1])
med_lo = "--uten-libreoffice" not in sys.argv
med_ocr = "--uten-ocr" not in sys.argv
kopimappe = pathlib.Path(svar["kopimappe"])
kopi_for = {s["kilde"]: s["kopi"] for s in svar["skrevet"]}
ikke_rene = {s["kilde"] for s in svar.get("stårIgjen", [])}

def normal(tekst):
    # Digits that a reader shows with spaces, dots or dashes count as one number.
    t = re.sub(r"(?<=\d)[ .\u00a0\u2009-](?=\d)", "", tekst).replace("_", " ")
    return t.casefold()

def ocr(data):
    with tempfile.NamedTemporaryFile(suffix=".img") as f:
        f.write(data)
        f.flush()
        r = subprocess.run(["tesseract", f.name, "-", "-l", "nor"], capture_output=True, timeout=120)
        return r.stdout.decode("utf-8", "replace")

def pakke_lesninger(sti):
    """(reader, text) pairs: every part of the zip, images by OCR."""
    with zipfile.ZipFile(sti) as z:
        for navn in z.namelist():
            data = z.read(navn)
            yield f"filnavn i pakken {navn}", navn
            if navn.endswith((".xml", ".rels", ".vml")) or data[:5] == b"<?xml":
                yield f"XML {navn}", xml_tekst(data)
            else:
                tekstdeler = bildets_tekstdeler(data)
                søk = data if tekstdeler is None else tekstdeler
                yield f"bytes {navn}", søk.decode("utf-8", "replace") + søk.decode("utf-16-le", "replace") + søk.decode("latin-1")
                if med_ocr and navn.lower().endswith((".png", ".jpg", ".jpeg", ".gif", ".bmp", ".tif", ".tiff")):
                    yield f"OCR {navn}", ocr(data)
                if navn.lower().endswith((".xlsx", ".docx", ".pptx", ".bin")) and data[:2] == b"PK":
                    with tempfile.NamedTemporaryFile(suffix=".zip") as f:
                        f.write(data)
                        f.flush()
                        for leser, tekst in pakke_lesninger(f.name):
                            yield f"{navn} / {leser}", tekst

def python_lesninger(sti):
    if sti.suffix == ".docx":
        import docx
        d = docx.Document(str(sti))
        deler = [p.text for p in d.paragraphs]
        for t in d.tables:
            deler += [c.text for r in t.rows for c in r.cells]
        for s in d.sections:
            for hf in (s.header, s.footer, s.first_page_header, s.first_page_footer):
                deler += [p.text for p in hf.paragraphs]
        c = d.core_properties
        deler += [str(getattr(c, k) or "") for k in ("author", "title", "subject", "keywords", "comments", "last_modified_by", "category")]
        yield "python-docx", "\n".join(deler)
    elif sti.suffix == ".xlsx":
        import openpyxl
        wb = openpyxl.load_workbook(str(sti))
        deler = list(wb.sheetnames)
        for ws in wb.worksheets:
            for rad in ws.iter_rows():
                for c in rad:
                    if c.value is None:
                        continue
                    v = c.value
                    if isinstance(v, (int, float)) and "0" in (c.number_format or ""):
                        nuller = c.number_format.count("0")
                        deler.append(str(int(v)).zfill(nuller) if float(v).is_integer() else str(v))
                    deler.append(str(v))
                    if c.comment:
                        deler += [c.comment.text, c.comment.author or ""]
            deler += [str(ws.oddHeader.center.text or ""), str(ws.oddFooter.left.text or "")]
        p = wb.properties
        deler += [str(p.creator or ""), str(p.title or ""), str(p.keywords or ""), str(p.lastModifiedBy or "")]
        yield "openpyxl", "\n".join(deler)

LO_FORMAT = {".docx": "txt:Text (encoded):UTF8", ".xlsx": "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1",
             ".pptx": "pdf"}

def libreoffice_lesninger(kopier, profil, mappe):
    """LibreOffice's text, every sheet as csv and the slides as PDF read by pdftotext: one start per format."""
    ut = {k: [] for k in kopier}
    for ext, til in LO_FORMAT.items():
        disse = [k for k in kopier if k.suffix == ext]
        if not disse:
            continue
        m = pathlib.Path(mappe) / ext[1:]
        m.mkdir()
        # Copies are renamed by index so that two copies never share an output name.
        for i, k in enumerate(disse):
            (m / f"k{i}{ext}").write_bytes(k.read_bytes())
        subprocess.run(["soffice", f"-env:UserInstallation=file://{profil}", "--headless", "--convert-to", til, "--outdir", str(m / "ut")]
                       + [str(m / f"k{i}{ext}") for i in range(len(disse))], capture_output=True, timeout=600)
        for i, k in enumerate(disse):
            for f in sorted((m / "ut").glob(f"k{i}[.-]*")):
                if f.suffix == ".pdf":
                    ut[k].append(("LibreOffice pdf + pdftotext", subprocess.run(["pdftotext", str(f), "-"], capture_output=True).stdout.decode()))
                else:
                    ut[k].append((f"LibreOffice {f.suffix[1:]}", f.read_text(encoding="utf-8", errors="replace")))
    return ut

funn = []
with tempfile.TemporaryDirectory() as profil, tempfile.TemporaryDirectory() as lomappe:
    kilder = sorted({r["fil"] for r in plantet})
    kopier = [kopimappe / kopi_for[k] for k in kilder if k in kopi_for]
    lo = libreoffice_lesninger(kopier, profil, lomappe) if med_lo else {}
    for kilde in kilder:
        if kilde not in kopi_for:
            print(f"IKKE LAGET: {kilde}")
            funn.append(kilde)
            continue
        kopi = kopimappe / kopi_for[kilde]
        lesninger = [("kopiens navn", kopi.name)]
        lesninger += list(pakke_lesninger(kopi))
        lesninger += list(python_lesninger(kopi))
        if med_lo:
            if not lo[kopi]:
                print(f"LibreOffice kunne ikke lese {kopi.name}")
                funn.append(kilde)
            lesninger += lo[kopi]
        lesninger = [(l, normal(t)) for l, t in lesninger]
        for r in (r for r in plantet if r["fil"] == kilde):
            nåler = Person(r["person"]).nåler()
            for felt in r["felt"] + (["etternavn"] if "navn" in r["felt"] else []):
                for nål in nåler[felt]:
                    n = re.compile(r"(?<![\w])" + re.escape(normal(nål)) + r"(?![\w])")
                    hvor = sorted({l for l, t in lesninger if n.search(t)})
                    if hvor:
                        merke = "" if kilde not in ikke_rene else " (rapporten sier at noe står igjen)"
                        print(f"LEKK{merke}: {kilde} [{r['sted']}] {felt} «{nål}» i: {'; '.join(hvor[:4])}")
                        if kilde not in ikke_rene:
                            funn.append((kilde, r["sted"], felt))
sys.exit(1 if funn else 0)

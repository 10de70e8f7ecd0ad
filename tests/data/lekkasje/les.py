#!/usr/bin/python3
"""Reads the cleaned copies back with readers that share nothing with Vuzuv,
lists every planted value that survives and every ordinary word that went,
and tallies both per kind of value and per origin of the name.

    les.py <kildemappe> <plantet.json> <svar.json from vuzuv rens> [--tabell]

Exit 1 when a planted value survives in a copy the answer calls clean, when a
word that must stay is gone, or when a copy is missing."""
import collections, email, email.policy, json, pathlib, re, subprocess, sys, zipfile
sys.path.insert(0, str(pathlib.Path(__file__).parent.parent / "kontorkorpus"))
from verdier import xml_tekst

kildemappe = pathlib.Path(sys.argv[1])
plantet = json.loads(pathlib.Path(sys.argv[2]).read_text(encoding="utf-8"))
svar = json.loads(pathlib.Path(sys.argv[3]).read_text(encoding="utf-8").strip().splitlines()[-1])
kopimappe = pathlib.Path(svar["kopimappe"])
kopi_for = {s["kilde"]: s["kopi"] for s in svar["skrevet"]}
ikke_rene = {s["kilde"] for s in svar.get("stårIgjen", [])}


def kjør(*a):
    return subprocess.run(a, capture_output=True).stdout.decode("utf-8", "replace")


def lesninger(sti):
    """(reader, text) pairs; the first is the reader the words-kept check uses."""
    s = sti.suffix.lower()
    ut = []
    if s == ".docx":
        import docx
        d = docx.Document(str(sti))
        deler = [p.text for p in d.paragraphs] + [c.text for t in d.tables for r in t.rows for c in r.cells]
        c = d.core_properties
        deler += [str(getattr(c, k) or "") for k in ("author", "title", "subject", "keywords", "comments", "last_modified_by")]
        ut.append(("python-docx", "\n".join(deler)))
    elif s == ".xlsx":
        import openpyxl
        wb = openpyxl.load_workbook(str(sti))
        deler = list(wb.sheetnames)
        for ws in wb.worksheets:
            deler += [str(c.value) for r in ws.iter_rows() for c in r if c.value is not None]
        deler += [str(wb.properties.creator or ""), str(wb.properties.lastModifiedBy or "")]
        ut.append(("openpyxl", "\n".join(deler)))
    elif s == ".pdf":
        ut += [("pdftotext", kjør("pdftotext", str(sti), "-")), ("pdftotext -raw", kjør("pdftotext", "-raw", str(sti), "-")),
               ("pdfinfo", kjør("pdfinfo", str(sti)))]
    elif s == ".eml":
        m = email.message_from_bytes(sti.read_bytes(), policy=email.policy.default)
        deler = []
        for del_ in m.walk():
            deler += [f"{k}: {v}" for k, v in del_.items()]
            if not del_.is_multipart():
                innhold = del_.get_content()
                deler.append(innhold if isinstance(innhold, str) else innhold.decode("utf-8", "replace"))
        ut.append(("email policy.default", "\n".join(deler)))
        ut.append(("bytes", sti.read_bytes().decode("utf-8", "replace")))
    else:
        ut.append(("tekst", sti.read_bytes().decode("utf-8", "replace")))
    if zipfile.is_zipfile(sti):
        with zipfile.ZipFile(sti) as z:
            for n in z.namelist():
                data = z.read(n)
                ut.append((f"unzip {n}", xml_tekst(data) if n.endswith((".xml", ".rels")) else data.decode("latin-1")))
    ut.append(("filnavn", sti.name))
    return ut


def normal(t):
    # A number a reader shows with spaces, dots or dashes is one number.
    t = re.sub(r"(?<=\d)[ .\u00a0\u2009-](?=\d)", "", t)
    return re.sub(r"\s+", " ", t).casefold()


def finnes(verdi, tekst):
    n = normal(verdi)
    if re.fullmatch(r"[+\d]+", n):
        n = n.lstrip("+")
        n = n[4:] if n.startswith("0047") else n[2:] if n.startswith("47") and len(n) == 10 else n
        return re.search(r"(?<!\d)" + re.escape(n) + r"(?!\d)", tekst) is not None
    return re.search(r"(?<!\w)" + re.escape(n) + r"(?!\w)", tekst) is not None


ORD = re.compile(r"[^\W\d_]{3,}")
lekk = collections.Counter()
alle = collections.Counter()
feil = []
for fil, verdier in plantet.items():
    if fil not in kopi_for:
        feil.append(f"IKKE LAGET: {fil}")
        continue
    kopi = kopimappe / kopi_for[fil]
    les = [(l, normal(t)) for l, t in lesninger(kopi)]
    for v in verdier:
        nøkkel = v["art"] if v["art"] == "behold" else f"{v['art']}" + (f" / {v['opphav']}" if v["opphav"] else "")
        alle[nøkkel] += 1
        # An address leaks by any of its parts: the street, the flat number.
        deler = [v["verdi"]]
        if v["art"] == "adresse":
            deler = [d for d in re.split(r",\s*|\s+(?=H\d{4}\b)", v["verdi"]) if d]
        hvor = [l for l, t in les if any(finnes(d, t) for d in deler)]
        if v["art"] == "behold":
            if not finnes(v["verdi"], les[0][1]):
                lekk[nøkkel] += 1
                feil.append(f"FJERNET: {fil}: «{v['verdi']}» (skulle stått igjen)")
        elif hvor:
            lekk[nøkkel] += 1
            merke = " (svaret sier at noe står igjen)" if fil in ikke_rene else ""
            linje = f"LEKK{merke}: {fil}: {v['art']} «{v['verdi']}» i {', '.join(hvor[:3])}"
            print(linje) if fil in ikke_rene else feil.append(linje)
    # Ordinary words gone from the copy: over-cleaning the planted list does not name.
    kilde = dict(lesninger(kildemappe / fil))
    før = collections.Counter(ORD.findall(kilde[les[0][0]]))
    etter = collections.Counter(ORD.findall(dict(lesninger(kopi))[les[0][0]]))
    planted = " ".join(v["verdi"] for v in verdier if v["art"] != "behold").casefold()
    borte = sorted(o for o in før if før[o] > etter.get(o, 0) and o.casefold() not in planted)
    if borte:
        print(f"BORTE (ikke plantet): {fil}: {', '.join(borte)}")
for l in feil:
    print(l)
if "--tabell" in sys.argv:
    print(f"\n{'art / opphav':40} {'plantet':>8} {'igjen':>6}")
    for k in sorted(alle):
        print(f"{k:40} {alle[k]:8} {lekk[k]:6}")
sys.exit(1 if feil else 0)

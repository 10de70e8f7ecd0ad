#!/usr/bin/python3
"""Reads cleaned copies back with independent readers and lists every planted value that survives.

    les_kopier.py <copy folder> <plantet.json> [--uten-ocr] [--resultat <result line>]

With --resultat the copy of each source is the one the result line names
(an RTF becomes text, for instance).

One line per leak: "<file>: <value> (<reader>)"; one per file missing from the
copy folder. Exit 1 when anything is listed.
"""
import base64, email, email.policy, io, json, pathlib, re, shutil, subprocess, sys, tempfile, zipfile

mappe = pathlib.Path(sys.argv[1])
plantet = json.loads(pathlib.Path(sys.argv[2]).read_text(encoding="utf-8"))
ocr = "--uten-ocr" not in sys.argv
kopinavn = {}
if "--resultat" in sys.argv:
    linje = pathlib.Path(sys.argv[sys.argv.index("--resultat") + 1]).read_text(encoding="utf-8").strip().splitlines()[-1]
    kopinavn = {s["kilde"]: s["kopi"] for s in json.loads(linje)["skrevet"]}
funn = []


def kjør(*a, inn=None):
    r = subprocess.run(a, input=inn, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return r.stdout.decode("utf-8", "replace")


def har_program(p):
    return shutil.which(p) is not None


def dekod_tekst(b):
    if b.startswith(b"\xff\xfe") or b.startswith(b"\xfe\xff"):
        return b.decode("utf-16", "replace")
    try:
        return b.decode("utf-8")
    except UnicodeDecodeError:
        return b.decode("latin-1")


def base64_biter(t):
    ut = []
    for m in re.finditer(r"[A-Za-z0-9+/=\r\n]{40,}", t):
        try:
            ut.append(dekod_tekst(base64.b64decode(re.sub(r"\s", "", m.group(0)), validate=False)))
        except Exception:
            pass
    return "\n".join(ut)


def ooxml_tekst(b):
    deler = []
    with zipfile.ZipFile(io.BytesIO(b)) as z:
        for n in z.namelist():
            if n.endswith(".xml") or n.endswith(".rels"):
                x = z.read(n).decode("utf-8", "replace")
                deler.append(re.sub(r"<[^>]+>", "", x))
                deler.append(x)
    return "\n".join(deler)


def pdf_lesere(sti):
    ut = {"pdftotext": kjør("pdftotext", str(sti), "-"), "pdftotext -raw": kjør("pdftotext", "-raw", str(sti), "-"),
          "pdfinfo": kjør("pdfinfo", "-meta", str(sti))}
    if har_program("qpdf"):
        with tempfile.TemporaryDirectory() as t:
            subprocess.run(["qpdf", "--qdf", "--object-streams=disable", str(sti), t + "/q.pdf"], stderr=subprocess.DEVNULL)
            if pathlib.Path(t + "/q.pdf").exists():
                ut["qpdf --qdf"] = pathlib.Path(t + "/q.pdf").read_bytes().decode("latin-1")
    with tempfile.TemporaryDirectory() as t:
        subprocess.run(["pdfdetach", "-saveall", "-o", t, str(sti)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for v in pathlib.Path(t).iterdir():
            ut["pdfdetach " + v.name] = v.read_bytes().decode("utf-8", "replace")
    if ocr:
        with tempfile.TemporaryDirectory() as t:
            subprocess.run(["pdftoppm", "-r", "150", "-png", "-l", "3", str(sti), t + "/s"], stderr=subprocess.DEVNULL)
            ut["tesseract"] = "\n".join(ocr_bilde(p) for p in sorted(pathlib.Path(t).glob("*.png")))
    return ut


def ocr_bilde(sti):
    return kjør("tesseract", str(sti), "-", "-l", "nor")


def bilde_lesere(sti):
    ut = {}
    if har_program("exiftool"):
        ut["exiftool"] = kjør("exiftool", "-a", "-u", "-b", "-all", str(sti)) + kjør("exiftool", "-a", "-u", str(sti))
    from PIL import Image
    with Image.open(sti) as im:
        meta = [str(im.info)]
        try:
            meta.append(str(dict(im.getexif())))
        except Exception:
            pass
        ut["PIL"] = "\n".join(meta)
        if ocr:
            tekster = []
            with tempfile.TemporaryDirectory() as t:
                for i in range(getattr(im, "n_frames", 1)):
                    im.seek(i)
                    im.convert("RGB").save(f"{t}/{i}.png")
                    tekster.append(ocr_bilde(f"{t}/{i}.png"))
            ut["tesseract"] = "\n".join(tekster)
    ut["bytes"] = sti.read_bytes().decode("latin-1")
    return ut


def epost_lesere(b):
    ut = {}
    try:
        m = email.message_from_bytes(b, policy=email.policy.default)
        deler = []
        for k, v in m.items():
            deler.append(f"{k}: {v}")
        for del_ in m.walk():
            for k, v in del_.items():
                deler.append(f"{k}: {v}")
            if del_.is_multipart():
                continue
            innhold = del_.get_content()
            navn = del_.get_filename() or ""
            if isinstance(innhold, str):
                deler.append(innhold)
            elif navn.endswith(".docx"):
                deler.append(ooxml_tekst(innhold))
            elif navn.endswith(".pdf"):
                with tempfile.TemporaryDirectory() as t:
                    pathlib.Path(t, "v.pdf").write_bytes(innhold)
                    deler += list(pdf_lesere(pathlib.Path(t, "v.pdf")).values())
            else:
                deler.append(dekod_tekst(innhold))
        ut["email policy.default"] = "\n".join(deler)
    except Exception as e:
        funn.append(f"kan ikke leses med policy.default: {type(e).__name__}: {e}")
    return ut


def lesere(sti):
    b = sti.read_bytes()
    s = sti.suffix.lower()
    if s == ".pdf":
        return pdf_lesere(sti)
    if s in (".jpg", ".jpeg", ".png", ".tif", ".tiff"):
        return bilde_lesere(sti)
    if s == ".eml":
        return {**epost_lesere(b), "bytes": b.decode("latin-1"), "base64": base64_biter(b.decode("latin-1"))}
    if s == ".mbox":
        import mailbox
        ut = {"bytes": b.decode("latin-1")}
        for i, m in enumerate(mailbox.mbox(str(sti), create=False)):
            for k, v in epost_lesere(m.as_bytes()).items():
                ut[f"{k} #{i}"] = v
        return ut
    t = dekod_tekst(b)
    ut = {"tekst": t, "base64": base64_biter(t)}
    if s == ".rtf":
        # \'xx escapes and \uN? in RTF.
        ut["rtf"] = re.sub(r"\\u(-?\d+)\??", lambda m: chr(int(m.group(1)) % 65536), re.sub(
            r"\\'([0-9a-f]{2})", lambda m: bytes([int(m.group(1), 16)]).decode("cp1252"), t))
        ut["rtf"] = re.sub(r"\\[a-z]+-?\d* ?|[{}]", "", ut["rtf"])
    return ut


def former(verdi):
    """The forms a reader may give back: as planted, and digits without spaces and dots."""
    f = {re.sub(r"\s+", " ", verdi)}
    if re.fullmatch(r"[\d .+]+", verdi):
        f.add(re.sub(r"\D", "", verdi))
    return f


def normal(t):
    return re.sub(r"\s+", " ", t).casefold()


for fil, verdier in plantet.items():
    kopi = mappe / kopinavn.get(fil, fil)
    if not kopi.exists():
        funn.append(f"{fil}: ingen kopi")
        continue
    for leser, tekst in lesere(kopi).items():
        n = normal(tekst)
        tall = re.sub(r"[\s.]", "", tekst)
        for v in verdier:
            for f in former(v):
                if (f.isdigit() and f in tall) or normal(f) in n:
                    funn.append(f"{fil}: {v} ({leser})")
                    break
for l in dict.fromkeys(funn):
    print(l)
sys.exit(1 if funn else 0)

"""What the leak corpora's lag.py share: the list of planted values and the
words that must stay, how a name is planted, and the written forms of values."""
import io, json, pathlib, sys, zipfile
sys.path.insert(0, str(pathlib.Path(__file__).parent / "kontorkorpus"))
import verdier  # the identity and account numbers' check digits

plantet = {}
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main"
R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
A = "http://schemas.openxmlformats.org/drawingml/2006/main"
CT = "application/vnd.openxmlformats-officedocument"
XML = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'


def fnr(dag, mnd, aar, ind):
    """A valid identity number for the date, with the first individual number from ind that has check digits."""
    return next(f for i in range(ind, ind + 60) if (f := verdier.fnr(dag, mnd, aar, i)))


class Person:
    """A planted person: a valid identity number from the first individual number ind, and an account,
    a mobile number and an address at domene all made from the person's place nr in the corpus."""
    def __init__(self, nr, fornavn, etternavn, dag, mnd, aar, ind, konto, mobil, domene):
        self.fornavn, self.etternavn = fornavn, etternavn
        self.navn = f"{fornavn} {etternavn}"
        self.fnr = fnr(dag, mnd, aar, ind[0] + ind[1] * nr)
        self.konto = verdier.konto(konto[0] + konto[1] * nr).replace(".", "")
        self.mobil = f"{9 if nr % 2 else 4}{(mobil[0] + mobil[1] * nr) % 10**7:07d}"
        lokal = f"{fornavn}.{etternavn}".lower().translate(str.maketrans({"æ": "ae", "ø": "o", "å": "a", " ": "", "é": "e"}))
        self.epost = f"{lokal}@{domene}"


def noter(fil, art, verdi):
    plantet.setdefault(fil, []).append({"art": art, "verdi": verdi})
    return verdi


def n(fil, p, skrevet=None):
    """A name as written; its surname is planted as well, since a half-replaced name leaks it."""
    skrevet = skrevet or p.navn
    noter(fil, "navn", skrevet)
    if p.etternavn.casefold() in skrevet.casefold() and skrevet.casefold() != p.etternavn.casefold():
        noter(fil, "etternavn", p.etternavn)
    return skrevet


def behold(fil, *ord_):
    for o in ord_:
        noter(fil, "behold", o)


def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def mellom(f):
    return f"{f[:6]} {f[6:]}"


def skriv_plantet(mappe):
    """plantet.json beside the corpus folder."""
    (pathlib.Path(mappe).parent / "plantet.json").write_text(json.dumps(plantet, ensure_ascii=False, indent=1), encoding="utf-8")


def endre_pakke(sti, endre, nye=None):
    """Rewrites a zip package's parts: endre(name, text) -> text for XML parts; nye adds parts or replaces them."""
    nye = nye or {}
    med = io.BytesIO()
    with zipfile.ZipFile(sti) as z, zipfile.ZipFile(med, "w", zipfile.ZIP_DEFLATED) as ny:
        for info in z.infolist():
            if info.filename in nye:
                continue
            data = z.read(info)
            if info.filename.endswith((".xml", ".rels")):
                data = endre(info.filename, data.decode("utf-8")).encode("utf-8")
            ny.writestr(info, data)
        for navn, data in nye.items():
            ny.writestr(navn, data if isinstance(data, bytes) else data.encode("utf-8"))
    sti.write_bytes(med.getvalue())


def legg_til(x, slutt, ny):
    return x.replace(slutt, ny + slutt, 1)


def overstyr(x, *deler):
    """Content types for new parts (name, type)."""
    return legg_til(x, "</Types>", "".join(f'<Override PartName="{p}" ContentType="{t}"/>' for p, t in deler))


def standard(x, ext, typ):
    return x if f'Extension="{ext}"' in x else legg_til(x, "</Types>", f'<Default Extension="{ext}" ContentType="{typ}"/>')


def pdf_tekst(s):
    """A PDF text string: UTF-16BE with its mark, as Word and Acrobat write names with æøå."""
    return "<FEFF" + s.encode("utf-16-be").hex().upper() + ">"


def pdf_lit(s):
    return "(" + s.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)") + ")"

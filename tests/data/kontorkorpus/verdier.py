"""Planted values of the Office corpus: one record per place a real file holds
text, so a value that survives in a copy names the place it came from."""
import re
import struct
import zlib
import xml.etree.ElementTree as ET

def fnr(dag, mnd, aar, individ):
    """A valid Norwegian identity number (both check digits), or None."""
    s = f"{dag:02d}{mnd:02d}{aar % 100:02d}{individ:03d}"
    d = [int(c) for c in s]
    k1 = 11 - sum(a * b for a, b in zip(d, [3, 7, 6, 1, 8, 9, 4, 5, 2])) % 11
    k1 = 0 if k1 == 11 else k1
    if k1 == 10:
        return None
    d.append(k1)
    k2 = 11 - sum(a * b for a, b in zip(d, [5, 4, 3, 2, 7, 6, 5, 4, 3, 2])) % 11
    k2 = 0 if k2 == 11 else k2
    if k2 == 10:
        return None
    return s + str(k1) + str(k2)

def konto(start):
    """A bank account number with a valid mod-11 check digit, written 1234.56.78903."""
    n = start
    while True:
        s = f"{n:010d}"
        k = 11 - sum(int(c) * w for c, w in zip(s, [5, 4, 3, 2, 7, 6, 5, 4, 3, 2])) % 11
        if k != 10:
            s += str(0 if k == 11 else k)
            return f"{s[:4]}.{s[4:6]}.{s[6:]}"
        n += 1

NAVN = [
    ("Kari", "Nordmann"), ("Ole-Martin", "Bråten"), ("Åse", "Ødegård"), ("Per", "Olsen"),
    ("Ingrid", "Haugen"), ("Lars", "Johansen"), ("Sigrid", "Bakke"), ("Bjørn", "Kristiansen"),
    ("Marit", "Solberg"), ("Jon", "Eriksen"), ("Hilde", "Berg"), ("Tor Erik", "Lunde"),
    ("Randi", "Strand"), ("Knut", "Pedersen"), ("Liv", "Moen"), ("Geir", "Halvorsen"),
    ("Turid", "Aas"), ("Espen", "Nilsen"), ("Anne-Lise", "Dahl"), ("Håkon", "Lie"),
    ("Solveig", "Jensen"), ("Terje", "Karlsen"), ("Gunn", "Sæther"), ("Øyvind", "Holm"),
    ("Berit", "Andersen"), ("Svein", "Larsen"), ("Torill", "Hansen"), ("Rune", "Jakobsen"),
    ("Astrid", "Hagen"), ("Arne", "Gundersen"), ("Elin", "Mathisen"), ("Vidar", "Iversen"),
    ("Nina", "Ruud"), ("Kjell", "Tangen"), ("Wenche", "Løken"), ("Morten", "Brekke"),
    ("Unni", "Fjeld"), ("Trond", "Myhre"), ("Heidi", "Aune"), ("Stian", "Knutsen"),
]
GATER = ["Storgata", "Kirkeveien", "Parkveien", "Skolegata", "Strandveien", "Bjørnstjerne Bjørnsons gate",
         "Løkkeveien", "Øvre Slottsgate", "Granveien", "Åsveien"]
STEDER = [("0155", "Oslo"), ("5003", "Bergen"), ("7010", "Trondheim"), ("4006", "Stavanger"),
          ("9008", "Tromsø"), ("3015", "Drammen"), ("1606", "Fredrikstad"), ("2317", "Hamar")]

class Person:
    def __init__(self, i):
        self.fornavn, self.etternavn = NAVN[i % len(NAVN)]
        self.navn = f"{self.fornavn} {self.etternavn}"
        individ, n = 100 + 7 * i, 0
        while True:
            f = fnr(1 + i % 28, 1 + i % 12, 1950 + i, individ + n)
            if f:
                break
            n += 1
        self.fnr = f
        # People write it with and without the space after the birth date.
        self.fnr_skrevet = f if i % 2 else f"{f[:6]} {f[6:]}"
        t = 22334400 + 11 * i
        self.tlf = f"{str(t)[:2]} {str(t)[2:4]} {str(t)[4:6]} {str(t)[6:]}"
        m = 91512300 + 13 * i
        self.mobil = f"+47 {str(m)[:3]} {str(m)[3:5]} {str(m)[5:]}"
        lokal = (self.fornavn + "." + self.etternavn).lower().replace(" ", "").translate(str.maketrans("æøå", "aoa"))
        self.epost = f"{lokal}@example.no"
        self.gate = f"{GATER[i % len(GATER)]} {12 + i}{' B' if i % 3 == 0 else ''}"
        post, sted = STEDER[i % len(STEDER)]
        self.adresse = f"{self.gate}, {post} {sted}"
        self.konto = konto(1503000000 + 7919 * i)

    def setning(self):
        return (f"{self.navn} (fødselsnummer {self.fnr_skrevet}) bor i {self.adresse}, "
                f"tlf. {self.tlf}, mobil {self.mobil}, e-post {self.epost}, kontonummer {self.konto}.")

    def nåler(self):
        """The forms a reader may find: what was written, and the bare digits."""
        siffer = lambda s: re.sub(r"\D", "", s)
        return {
            "navn": [self.navn],
            # A half-replaced name leaks the surname (these are all distinctive enough).
            "etternavn": [self.etternavn],
            # An identity number typed as a number loses its leading zero.
            "fnr": [self.fnr] + ([self.fnr[1:]] if self.fnr.startswith("0") else []),
            "tlf": [siffer(self.tlf)],
            "mobil": [siffer(self.mobil)[2:]],
            "epost": [self.epost],
            "adresse": [self.gate],
            "konto": [siffer(self.konto)],
        }


def xml_tekst(data):
    """Every text node and every attribute value of an XML part."""
    try:
        rot = ET.fromstring(data)
    except ET.ParseError:
        return data.decode("utf-8", "replace")
    deler = []
    for e in rot.iter():
        deler.extend(e.attrib.values())
        if e.text:
            deler.append(e.text)
        if e.tail:
            deler.append(e.tail)
    # Text split over runs reads joined as well.
    return "\n".join(deler) + "\n" + "".join(e.text or "" for e in rot.iter())


def bildets_tekstdeler(data):
    """The parts of a PNG or JPEG picture that can carry text (text chunks,
    EXIF, XMP, comments), or None for anything else. The compressed pixels are
    left out: searched as text they hold a short name now and then by chance."""
    if data[:8] == b"\x89PNG\r\n\x1a\n":
        deler, i = [], 8
        while i + 8 <= len(data):
            lengde, art = struct.unpack(">I4s", data[i:i + 8])
            innhold = data[i + 8:i + 8 + lengde]
            if art in (b"tEXt", b"eXIf", b"iTXt", b"zTXt"):
                deler.append(innhold)
                _, resten = innhold.split(b"\0", 1) if b"\0" in innhold else (b"", b"")
                # zTXt: method, then the compressed text; iTXt: flag, method, language, translated keyword, text.
                if art == b"zTXt":
                    deler.append(_pakk_opp(resten[1:]))
                elif art == b"iTXt" and resten[:1] == b"\1":
                    deler.append(_pakk_opp(resten[2:].split(b"\0", 2)[-1]))
            i += 12 + lengde
        return b"\n".join(deler)
    if data[:3] == b"\xff\xd8\xff":
        deler, i = [], 2
        while i + 4 <= len(data) and data[i] == 0xFF:
            merke = data[i + 1]
            if merke == 0xDA:  # the pixels follow
                break
            lengde = struct.unpack(">H", data[i + 2:i + 4])[0]
            if 0xE0 <= merke <= 0xEF or merke == 0xFE:
                deler.append(data[i + 4:i + 2 + lengde])
            i += 2 + lengde
        return b"\n".join(deler)
    return None


def _pakk_opp(data):
    try:
        return zlib.decompress(data)
    except zlib.error:
        return data

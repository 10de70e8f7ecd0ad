#!/usr/bin/python3
"""Teller treningstekstene for ordleseren av private setninger.

Bruk: tell.py [mappe] [--vis] [--per-fil]

Klipper tekstene omtrent slik leseren gjør (setningsslutt, linjer som fortsetter, personlinjer,
merkelapper, tabellceller i CSV) og teller kandidater i og utenfor merkene ⟪…⟫. Tallene er et
overslag: leseren selv krever også et personfunn, som bare detektoren kan gi.
Varsler om merker som ikke er lukket, og om merker som holder mer enn én kandidat.
"""
import csv
import io
import os
import re
import sys
from collections import Counter

START, SLUTT = "\u27ea", "\u27eb"
FORKORTELSE = re.compile(
    r"(?<![^\W\d_])(?:ca|kl|f\.eks|bl\.a|dvs|mht|evt|ev|nr|dr|jf|jfr|pga|ifm|tlf|mob|osv|mg|ml|offl|fvl|bvl|aml|ftrl|hpl|pasrl|pbrl|tvl|strl)\.$",
    re.I,
)
SLUTTTEGN = re.compile(r"[.!?]+")
ORD = re.compile(r"[^\W_]+")
TRE_BOKSTAVER = re.compile(r"[^\W\d_]{3}")
LISTEMERKE = re.compile(r"^[ \t]*(?:\d{1,3}[.)]?|[a-zæøå][.)]|[-•*–])[ \t]+")
ETIKETT = re.compile(
    r"^[ \t]*(?:>[ \t]*)*(?:(?:[-•*–]|\d{1,3}[.)])[ \t]+)?"
    r"(?:(?:[A-ZÆØÅ]{1,4}\d{0,2}|[A-ZÆØÅ][a-zæøåäöüéèáóúïñç]*(?:[ \t]+[a-zæøåäöüéèáóú]+){0,2})[ \t]*:[ \t]*)?"
)
PERSONLINJE = re.compile(
    r"^[ \t]*(?:(?:rom|r|beboer|pasient|bruker)[ \t]*\d*[ \t]+)?"
    r"([A-ZÆØÅ][\w'\-]*(?:[ \t]+(?:[A-ZÆØÅ][\w'\-]*|van|von|de|bin|al|el|ibn)){0,3})[ \t]*:[ \t]*(?=\S)",
    re.I,
)
# Merkelapper som ikke er navn; en personlinje har et navn foran kolonet.
MERKELAPPER = {
    "til", "fra", "emne", "dato", "sendt", "kopi", "cc", "tiltak", "observasjon", "vurdering", "plan",
    "merknad", "sak", "tema", "referent", "til stede", "forfall", "sted", "tid", "mål", "status",
    "obs", "info", "notat", "kort", "beskrivelse", "bakgrunn", "konklusjon", "vedtak", "hjemmel",
    "subject", "from", "to", "date", "note", "action", "ansvar", "frist", "neste møte", "møteleder",
    "innkalt", "ad", "eventuelt", "oppfølging", "problemstilling", "funn", "anamnese", "resultat",
    "henvisende lege", "problemstilling", "spørsmål", "svar", "kommentar", "beskjed", "hugs", "husk",
    "bruker", "brukar", "pasient", "beboer", "bebuar", "veileder", "rettleiar", "elev", "mor", "far",
}
SETNING_MIN, LINJE_MIN = 20, 8
DOMSFORMEL = re.compile(
    r"(?:dømmes|tilpliktes)\s+(?:in\s+solidum\s+)?til\s+å\s+(?:betale|erstatte)"
    r"|tilkjennes\s+(?:sakskostnader|saksomkostninger|erstatning)|tvisteloven\s+§",
    re.I,
)
NAVNECELLE = re.compile(r"^[A-ZÆØÅ][\w'\-]+(?:[ ,]+[A-ZÆØÅ][\w'\-]+){0,3}$")


def ord_antall(t):
    return len(ORD.findall(t))


def uten_merker(t):
    return t.replace(START, "").replace(SLUTT, "")


def setningsslutter(tekst):
    """Endene (indeks etter skilletegnene) der en setning slutter."""
    ender = []
    for m in SLUTTTEGN.finditer(tekst):
        etter = tekst[m.end():]
        rest = etter.lstrip(START + SLUTT)
        if rest.strip() == "":
            slutt = True
        elif rest[0].isspace():
            neste = rest.lstrip()
            neste = neste.lstrip(START + SLUTT)
            slutt = bool(neste) and not neste[0].islower()
        else:
            slutt = False
        if slutt and FORKORTELSE.search(uten_merker(tekst[max(0, m.start() - 8):m.end()])[-7:]):
            slutt = False
        if slutt:
            ender.append(m.end())
    return ender


class Teller:
    def __init__(self):
        self.privat = 0
        self.ikke = 0
        self.merker = 0
        self.varsler = []
        self.kandidater = []

    def kandidat(self, tekst, minste, ordkrav, fil, celle=False):
        ren = uten_merker(tekst).strip()
        if len(ren) < minste or len(ren) > 400 or ord_antall(ren) < ordkrav:
            return
        if celle and not TRE_BOKSTAVER.search(ren):
            return
        if DOMSFORMEL.search(ren):
            return  # en domsslutning er aldri en kandidat
        privat = START in tekst or SLUTT in tekst or self.inne
        self.kandidater.append((ren, privat))
        if privat:
            self.privat += 1
        else:
            self.ikke += 1

    def les_tekst(self, tekst, fil):
        linjer = tekst.split("\n")
        self.inne = False  # står vi inne i et merke ved starten av en bit?
        buffer = ""
        i = 0
        while i < len(linjer):
            linje = linjer[i].rstrip()
            i += 1
            if not linje.strip() or linje.count(";") >= 2 or "\t" in LISTEMERKE.sub("", linje):
                self.flush(buffer, fil)
                buffer = ""
                self.oppdater(linje)
                continue
            ren_linje = uten_merker(linje)
            m = PERSONLINJE.match(ren_linje)
            navn = m.group(1) if m else ""
            navnlik = bool(m) and navn.lower() not in MERKELAPPER and navn[:1].isupper() and not re.search(r"[\d_]", navn) and all(
                o[:1].isupper() or o in ("van", "von", "de", "bin", "al", "el", "ibn") for o in navn.split()
            )
            e = m.end() if navnlik else ETIKETT.match(ren_linje).end()
            if not navnlik:
                l = LISTEMERKE.match(ren_linje)
                e = max(e, l.end() if l else 0)
            # Samme posisjon i linjen med merker.
            teller = pos = 0
            while teller < e and pos < len(linje):
                if linje[pos] not in (START, SLUTT):
                    teller += 1
                pos += 1
            while pos < len(linje) and linje[pos] == SLUTT:
                pos += 1
            if navnlik:
                self.flush(buffer, fil)
                buffer = ""
                self.oppdater(linje[:pos])
                inne_for = self.inne
                self.kandidat(linje[pos:], LINJE_MIN, 2, fil)
                self.oppdater(linje[pos:])
                self.sjekk_merke(linje[pos:], inne_for, fil)
                continue
            self.oppdater(linje[:pos])
            linje_les = linje[pos:]
            # Fortsetter linjen?
            fortsetter = False
            if i < len(linjer):
                neste = linjer[i].lstrip().lstrip(START + SLUTT)
                ren = uten_merker(linje).strip()
                fortsetter = len(ren) >= 20 and not ren.endswith(("!", "?", ":")) and neste[:1].islower()
            # Klipp i setninger.
            start = 0
            for ende in setningsslutter(linje_les):
                if fortsetter and linje_les[ende:].strip(START + SLUTT + " ") == "":
                    continue
                bit = linje_les[start:ende]
                while ende < len(linje_les) and linje_les[ende] == SLUTT:
                    bit += SLUTT
                    ende += 1
                buffer = (buffer + " " + bit) if buffer else bit
                self.flush(buffer, fil)
                buffer = ""
                start = ende
            rest = linje_les[start:]
            if rest.strip():
                buffer = (buffer + " " + rest) if buffer else rest
            if not fortsetter:
                self.flush(buffer, fil)
                buffer = ""
        self.flush(buffer, fil)
        if self.inne:
            self.varsler.append(f"{fil}: et merke er ikke lukket")

    def flush(self, buffer, fil):
        if not buffer.strip():
            return
        inne_for = self.inne
        self.kandidat(buffer, SETNING_MIN, 3, fil)
        self.oppdater(buffer)
        self.sjekk_merke(buffer, inne_for, fil)

    def sjekk_merke(self, bit, inne_for, fil):
        """Varsler når et merke dekker mer enn én kandidat eller bare en del av en."""
        ren = uten_merker(bit).strip()
        if ord_antall(ren) < 2:
            return
        if inne_for:
            self.varsler.append(f"{fil}: merket holder flere kandidater: «{ren[:70]}»")
            return
        if START in bit and ORD.search(uten_merker(bit[: bit.index(START)])):
            self.varsler.append(f"{fil}: merket dekker bare slutten av «{ren[:70]}»")
        if SLUTT in bit and ORD.search(bit[bit.rindex(SLUTT) + 1 :]):
            self.varsler.append(f"{fil}: merket dekker bare starten av «{ren[:70]}»")

    def oppdater(self, bit):
        for ch in bit:
            if ch == START:
                if self.inne:
                    self.varsler.append("merke åpnet to ganger")
                self.inne = True
                self.merker += 1
            elif ch == SLUTT:
                self.inne = False

    def les_csv(self, tekst, fil):
        self.inne = False
        forste = tekst.split("\n", 1)[0]
        skille = ";" if forste.count(";") >= forste.count(",") else ","
        for rad in csv.reader(io.StringIO(tekst), delimiter=skille):
            for celle in rad:
                celle = celle.strip()
                if NAVNECELLE.match(celle):
                    continue  # en celle som bare er et navn, leses aldri
                inne_for = self.inne
                self.kandidat(celle, LINJE_MIN, 2, fil, celle=True)
                self.oppdater(celle)
                self.sjekk_merke(celle, inne_for, fil)
        if self.inne:
            self.varsler.append(f"{fil}: et merke er ikke lukket")


def main():
    argv = [a for a in sys.argv[1:] if not a.startswith("--")]
    vis = "--vis" in sys.argv
    per_fil = "--per-fil" in sys.argv
    mappe = argv[0] if argv else os.path.join(os.path.dirname(os.path.abspath(__file__)), "tren")
    filer = sorted(f for f in os.listdir(mappe) if f.endswith((".txt", ".csv")))
    total = Teller()
    sum_fil = Counter()
    nn = en = harde = 0
    harde_kand = 0
    nn_kand = en_kand = 0
    tegn = 0
    for navn in filer:
        with open(os.path.join(mappe, navn), encoding="utf-8") as f:
            tekst = f.read()
        tegn += len(uten_merker(tekst))
        t = Teller()
        (t.les_csv if navn.endswith(".csv") else t.les_tekst)(tekst, navn)
        if tekst.count(START) != tekst.count(SLUTT):
            t.varsler.append(f"{navn}: {tekst.count(START)} ⟪ mot {tekst.count(SLUTT)} ⟫")
        sort = "csv" if navn.endswith(".csv") else "txt"
        sum_fil[sort] += 1
        if "-nn-" in navn:
            nn += 1
            nn_kand += t.privat + t.ikke
        if "-en-" in navn:
            en += 1
            en_kand += t.privat + t.ikke
        if navn.startswith("harde-negativer"):
            harde += 1
            harde_kand += t.ikke
            if t.privat:
                t.varsler.append(f"{navn}: {t.privat} merkede kandidater i en fil med harde negativer")
        total.privat += t.privat
        total.ikke += t.ikke
        total.merker += t.merker
        total.varsler += t.varsler
        total.kandidater += t.kandidater
        if per_fil:
            print(f"{navn:48} kandidater {t.privat + t.ikke:4}  private {t.privat:4}  merker {t.merker:4}")
    alle = total.privat + total.ikke
    print(f"filer: {len(filer)} ({sum_fil['txt']} txt, {sum_fil['csv']} csv), {tegn} tegn")
    print(f"merker ⟪…⟫: {total.merker}")
    print(f"kandidater: {alle}; private {total.privat}, ikke private {total.ikke}, harde negativer {harde_kand} (i {harde} filer)")
    if filer:
        print(f"nynorsk: {nn} filer ({100 * nn / len(filer):.1f} %), {nn_kand} kandidater ({100 * nn_kand / max(1, alle):.1f} %)")
        print(f"engelsk: {en} filer ({100 * en / len(filer):.1f} %), {en_kand} kandidater ({100 * en_kand / max(1, alle):.1f} %)")
    like = Counter(k.lower() for k, _ in total.kandidater)
    dobbelt = sum(n - 1 for n in like.values() if n > 1)
    print(f"kandidater som står mer enn én gang: {dobbelt}")
    motstrid = [k for k in like if len({p for kk, p in total.kandidater if kk.lower() == k}) > 1] if dobbelt else []
    for k in motstrid[:20]:
        print(f"  merket ulikt: «{k[:80]}»")
    for v in total.varsler[:50]:
        print("varsel:", v)
    if vis:
        for k, p in total.kandidater:
            print(("P " if p else "- ") + k)


if __name__ == "__main__":
    main()

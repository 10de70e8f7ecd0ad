#!/usr/bin/python3
"""Teller prøvesettet: dokumenter, merkede setninger og omtrentlige kandidater.

Kandidatene finnes omtrent slik leseren klipper en fil når den leser alt:
linjer, personlinjer (navn, kolon, tekst), setninger som brytes over linjer,
merkelapper foran kolon og celler i CSV. Navn gjettes ut fra store bokstaver,
så tallene er omtrentlige. Med --sjekk skrives også merker som ikke dekker
nøyaktig én kandidat, og kandidater som bare delvis ligger i et merke.

Med --liste skrives hver kandidat, med P foran de private.

Bruk: tell.py [--sjekk] [--liste] [dokumentmappe]
"""
import os
import re
import sys

START, SLUTT = "\u27ea", "\u27eb"

FORKORTELSE = re.compile(
    r"(?<![^\W\d_])(?:ca|kl|f\.eks|bl\.a|dvs|mht|evt|ev|nr|dr|jf|jfr|pga|ifm|tlf|mob|osv|mg|ml|offl|fvl|bvl|aml|ftrl|hpl|pasrl|pbrl|tvl|strl)\.$",
    re.I,
)
DOMSFORMEL = re.compile(
    r"(?:dømmes|tilpliktes)\s+(?:in\s+solidum\s+)?til\s+å\s+(?:betale|erstatte)|tilkjennes\s+(?:sakskostnader|saksomkostninger|erstatning)|tvisteloven\s+§",
    re.I,
)
LISTEMERKE = re.compile(r"^[ \t]*(?:\d{1,3}[.)]?|[a-zæøå][.)]|[-•*–])\t")
LISTEPREFIKS = re.compile(r"^[ \t]*(?:(?:\d{1,3}[.)]|[-•*–])[ \t]+)?")
STOR = "A-ZÆØÅÉÜÖÄÁČŠŽĐŊŦ"
SMÅ = "a-zæøåéüöäáčšžđŋŧï'’"
NAVNEORD = rf"[{STOR}][{SMÅ}]+(?:-[{STOR}]?[{SMÅ}]+)*"
PERSONLINJE = re.compile(
    rf"^[ \t]*(?:(?i:rom|r|beboer|pasient|bruker)[ \t]*\d*[ \t]+)?((?:{NAVNEORD})(?:[ \t]+(?:{NAVNEORD})){{0,3}})[ \t]*:[ \t]*(\S.*)$",
)
# Merkelapper som ikke er navn (enkeltord foran kolon).
MERKELAPPER = set(
    """tiltak observasjon dato tid sted tema sak vedtak merknad merknader kommentar kommentarer referent fra til emne
    kopi deltakere tilstede til stede forfall saksnr saksnummer innkalt bakgrunn vurdering konklusjon anbefaling
    beskrivelse hendelse årsak oppfølging status ansvar frist neste møte agenda notat referat diagnose diagnoser
    funn plan hovedtema innhold formål problemstilling henvisning mottaker avsender gjelder sendt skrevet signert
    melder tlf telefon epost adresse kontakt navn fødselsdato gjeldende vedlegg info obs nb svar spørsmål ps
    subjective objective assessment assessment anamnese medisiner medikamenter allergier legemidler undersøkelse
    resultat tilråding drøfting bakgrunnen skule skole barnehage heim hjem økonomi bolig helse familie arbeid
    konklusjonen oppsummering sammendrag innledning formalia saka sakshandsamar saksbehandler leiar leder
    vedtak kostnad kostnader beløp frå til møtestad møtetid ordførar ordfører forslag innstilling votering
    handsaming behandling saksgang klage klager påklaget krav grunnlag skadedato skadested forsikringstaker
    stilling arbeidssted arbeidstid lønn prøvetid oppsigelse ferie ansettelsesdato tiltredelse arbeidsgiver arbeidstaker
    dagsorden meldt meldar vitner vitne fornærmede mistenkte anmelder politidistrikt lensmann gjerningsstad
    mandag tirsdag onsdag torsdag fredag lørdag søndag måndag tysdag laurdag sundag
    viktig husk påminnelse oppslag beskjed""".split()
)
BOKSTAV = re.compile(r"[^\W\d_]")
TRE_BOKSTAVER = re.compile(r"[^\W\d_]{3}")


def ord_antall(tekst):
    return len(tekst.split())


def er_personlinje(linje):
    m = PERSONLINJE.match(linje)
    if not m:
        return None
    navn = m.group(1).split()
    # Et enkelt ord foran kolon er oftest en merkelapp; navn står med etternavn.
    if len(navn) == 1:
        return None
    if any(n.lower() in MERKELAPPER for n in navn):
        return None
    return m.start(2)


def etikett_lengde(linje):
    m = re.match(
        rf"^([ \t]*)((?:>[ \t]*)*)((?:[-•*–][ \t]+|\d{{1,3}}[.)][ \t]+)?)(?:(?:[{STOR}]{{1,4}}\d{{0,2}}|[{STOR}][a-zæøå]*(?:[ \t]+[a-zæøå]+){{0,2}})[ \t]*:[ \t]*)?",
        linje,
    )
    return m.end() if m else 0


def tabellaktig(linje):
    if linje.count(";") >= 2:
        return True
    if "\t" in linje:
        m = LISTEMERKE.match(linje)
        if not (m and "\t" not in linje[m.end():]):
            return True
    return False


def setningsslutt(tekst, fra, til):
    """Offsets just past each sentence-ending run of . ! ? in tekst[fra:til]."""
    ut = []
    for m in re.finditer(r"[.!?]+", tekst[fra:til]):
        e = fra + m.end()
        etter = tekst[e:til]
        if re.match(r"\s*$", etter) or re.match(r"\s+[^a-zæøåéüöäá\s]", etter):
            if FORKORTELSE.search(tekst[max(0, e - 7):e]):
                continue
            ut.append(e)
    return ut


def les_tekst(tekst):
    """Kandidater i en tekstfil: lister av deler (start, slutt)."""
    kandidater = []
    buffer = []
    linjer = []
    pos = 0
    for rå in tekst.split("\n"):
        linjer.append((pos, pos + len(rå.rstrip())))
        pos += len(rå) + 1

    def legg(s, e):
        while s < e and tekst[s].isspace():
            s += 1
        while e > s and tekst[e - 1].isspace():
            e -= 1
        if e > s:
            buffer.append((s, e))

    def tøm():
        if buffer:
            hel = " ".join(tekst[s:e] for s, e in buffer)
            if 20 <= len(hel) <= 400 and ord_antall(hel) >= 3 and not DOMSFORMEL.search(hel):
                kandidater.append(list(buffer))
            buffer.clear()

    for i, (ls, le) in enumerate(linjer):
        linje = tekst[ls:le]
        if not linje.strip() or tabellaktig(linje):
            tøm()
            continue
        p = er_personlinje(linje)
        if p is not None:
            tøm()
            s, e = ls + p, le
            bit = tekst[s:e]
            if 8 <= len(bit) <= 400 and ord_antall(bit) >= 2:
                kandidater.append([(s, e)])
            continue
        start = max(LISTEPREFIKS.match(linje).end(), etikett_lengde(linje))
        neste = tekst[linjer[i + 1][0]:linjer[i + 1][1]].lstrip() if i + 1 < len(linjer) else ""
        fortsetter = (
            len(linje.strip()) >= 20
            and not linje.rstrip().endswith(("!", "?", ":"))
            and bool(neste)
            and neste[0].islower()
        )
        # Tagger deler linjen i segmenter.
        segmenter = []
        s0 = ls + start
        for m in re.finditer(r"</?[a-z][^<>]{0,200}>", tekst[s0:le], re.I):
            segmenter.append((s0, s0 + m.start()))
            s0 = s0 + m.end()
        segmenter.append((s0, le))
        for n, (ss, se) in enumerate(segmenter):
            siste_seg = n == len(segmenter) - 1
            står = ss
            for e in setningsslutt(tekst, ss, se):
                if siste_seg and fortsetter and tekst[e:se].strip() == "":
                    continue
                legg(står, e)
                tøm()
                står = e
            legg(står, se)
            if not (siste_seg and fortsetter):
                tøm()
    tøm()
    return kandidater


def csv_skille(tekst):
    tell = {";": 0, "\t": 0, ",": 0}
    sitert = False
    for c in "\n".join(tekst.split("\n")[:20]):
        if c == '"':
            sitert = not sitert
        elif not sitert and c in tell:
            tell[c] += 1
    return max(tell, key=lambda c: (tell[c], c == ","))


NAVNECELLE = re.compile(rf"^(?:{NAVNEORD})(?:[ \t]+(?:{NAVNEORD}|[a-zæøå]{{1,3}})){{0,3}}$")


def les_csv(tekst):
    skille = csv_skille(tekst)
    rader = []
    celler = []
    start = 0
    sitert = False

    def celle(e):
        s = start
        if e > s and tekst[e - 1] == "\r":
            e -= 1
        if e - s >= 2 and tekst[s] == '"' and tekst[e - 1] == '"':
            s, e = s + 1, e - 1
        if tekst[s:e].strip():
            celler.append((s, e))

    for i in range(len(tekst) + 1):
        c = tekst[i] if i < len(tekst) else None
        if c is None:
            celle(i)
            if len(celler) >= 2:
                rader.append(list(celler))
        elif c == '"':
            sitert = not sitert
        elif not sitert and c == skille:
            celle(i)
            start = i + 1
        elif not sitert and c == "\n":
            celle(i)
            if len(celler) >= 2:
                rader.append(list(celler))
            celler = []
            start = i + 1
    kandidater = []
    for rad in rader[1:]:
        if not any(NAVNECELLE.match(tekst[s:e].strip()) for s, e in rad):
            continue
        for s, e in rad:
            bit = tekst[s:e].strip()
            if NAVNECELLE.match(bit):
                continue
            if 8 <= len(bit) <= 400 and ord_antall(bit) >= 2 and TRE_BOKSTAVER.search(bit):
                while tekst[s].isspace():
                    s += 1
                while tekst[e - 1].isspace():
                    e -= 1
                kandidater.append([(s, e)])
    return kandidater


def fjern_merker(rå):
    """Teksten uten merker, og merkenes spenn i den."""
    ut = []
    merker = []
    åpen = None
    for c in rå:
        if c == START:
            if åpen is not None:
                raise ValueError("merke i merke")
            åpen = len(ut)
        elif c == SLUTT:
            if åpen is None:
                raise ValueError("slutt uten start")
            merker.append((åpen, len(ut)))
            åpen = None
        else:
            ut.append(c)
    if åpen is not None:
        raise ValueError("merke uten slutt")
    return "".join(ut), merker


def main():
    argv = sys.argv[1:]
    sjekk = "--sjekk" in argv
    liste = "--liste" in argv
    argv = [a for a in argv if a not in ("--sjekk", "--liste")]
    mappe = argv[0] if argv else os.path.join(os.path.dirname(os.path.abspath(__file__)), "dokumenter")
    filer = sorted(f for f in os.listdir(mappe) if f.endswith((".txt", ".csv")))
    sum_dok = sum_merker = sum_kand = sum_privat = 0
    sum_nn = sum_en = 0
    feil = 0
    for f in filer:
        with open(os.path.join(mappe, f), encoding="utf-8") as h:
            rå = h.read()
        try:
            tekst, merker = fjern_merker(rå)
        except ValueError as e:
            print(f"{f}: {e}")
            feil += 1
            continue
        kandidater = les_csv(tekst) if f.endswith(".csv") else les_tekst(tekst)
        privat = 0
        for k in kandidater:
            inne = [any(ms <= s and e <= me for ms, me in merker) for s, e in k]
            delvis = [any(s < me and ms < e for ms, me in merker) for s, e in k]
            if liste:
                hel = " ".join(tekst[s:e] for s, e in k).replace("\n", " ")
                print(f"{'P' if all(inne) else '-'} {f}: {hel}")
            if all(inne):
                privat += 1
            elif any(delvis) and sjekk:
                feil += 1
                print(f"{f}: delvis merket: «{' '.join(tekst[s:e] for s, e in k)[:90]}»")
        if sjekk:
            for ms, me in merker:
                inni = [k for k in kandidater if all(ms <= s and e <= me for s, e in k)]
                if len(inni) != 1:
                    feil += 1
                    print(f"{f}: merket dekker {len(inni)} kandidater: «{tekst[ms:me][:90]}»")
                elif (inni[0][0][0], inni[0][-1][1]) != (ms, me):
                    feil += 1
                    print(f"{f}: merket er videre enn kandidaten: «{tekst[ms:me][:90]}»")
        sum_dok += 1
        sum_merker += len(merker)
        sum_kand += len(kandidater)
        sum_privat += privat
        if "-nn-" in f:
            sum_nn += len(kandidater)
        if "-en-" in f:
            sum_en += len(kandidater)
        print(f"{f:44} merker {len(merker):4}  kandidater {len(kandidater):4}  private {privat:4}")
    print(f"\ndokumenter {sum_dok}, merkede setninger {sum_merker}, kandidater omtrent {sum_kand} "
          f"(private {sum_privat}, ikke private {sum_kand - sum_privat})")
    if sum_kand:
        print(f"nynorsk {sum_nn} kandidater ({100 * sum_nn / sum_kand:.0f} %), engelsk {sum_en} kandidater")
    if sjekk:
        print(f"avvik {feil}")
    return 1 if sjekk and feil else 0


if __name__ == "__main__":
    sys.exit(main())

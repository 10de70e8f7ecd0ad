#!/usr/bin/python3
"""Fixtures and read-back for the delivery e2e: `lag` writes a small folder
(a text file and a Word document made by python-docx) in $HOME/levering;
`sjekk <suffix>` reads every copy in $HOME/levering-<suffix> with readers of
its own (zipfile + XML for Word, pdftotext for PDF) and fails on a planted value."""
import os
import re
import subprocess
import sys
import zipfile
from pathlib import Path

HJEM = Path(os.environ["HOME"])
KILDE = HJEM / "levering"


def fnr() -> str:
    """A valid national identity number (01.01.1980), so the rules must take it."""
    for ind in range(100, 500):
        d = [int(c) for c in f"010180{ind}"]
        k1 = 11 - sum(a * b for a, b in zip(d, [3, 7, 6, 1, 8, 9, 4, 5, 2])) % 11
        k1 = 0 if k1 == 11 else k1
        if k1 == 10:
            continue
        d.append(k1)
        k2 = 11 - sum(a * b for a, b in zip(d, [5, 4, 3, 2, 7, 6, 5, 4, 3, 2])) % 11
        k2 = 0 if k2 == 11 else k2
        if k2 == 10:
            continue
        return "".join(map(str, d + [k2]))
    raise SystemExit("fant ikke et gyldig fødselsnummer")


VERDIER = ["Kari Nordmann", fnr()]


def lag() -> None:
    from docx import Document

    KILDE.mkdir(parents=True, exist_ok=True)
    (KILDE / "notat.txt").write_text(f"Notat fra møtet\n\nKari Nordmann (fnr. {VERDIER[1]}) ba om innsyn i saken.\n", encoding="utf-8")
    doc = Document()
    doc.add_heading("Vedtak", level=1)
    doc.add_paragraph(f"Søker: Kari Nordmann, fødselsnummer {VERDIER[1]}.")
    doc.add_paragraph("Kari Nordmann får innvilget søknaden.")
    doc.save(KILDE / "vedtak.docx")


def tekst(sti: Path) -> str:
    if sti.suffix == ".docx":
        with zipfile.ZipFile(sti) as z:
            return "\n".join(re.sub(r"<[^>]+>", "", z.read(n).decode("utf-8")) for n in z.namelist() if n.endswith(".xml"))
    if sti.suffix == ".pdf":
        return subprocess.run(["pdftotext", "-layout", str(sti), "-"], check=True, capture_output=True, text=True).stdout
    return sti.read_text(encoding="utf-8-sig")


def sjekk(suffiks: str) -> None:
    mappe = HJEM / f"levering-{suffiks}"
    kopier = sorted(p for p in mappe.iterdir() if p.is_file() and not p.name.startswith(".") and "rapport" not in p.name.lower())
    navn = [p.name for p in kopier]
    if navn != ["notat.txt", "vedtak.docx"]:
        raise SystemExit(f"kopiene i {mappe}: {navn}")
    for p in kopier:
        t = tekst(p)
        for v in VERDIER + VERDIER[0].split():
            if v in t:
                raise SystemExit(f"{p.name}: «{v}» står igjen")
        if not re.search(r"\[Person \d+\]", t):
            raise SystemExit(f"{p.name}: ingen merkelapp for personen: {t[:300]!r}")
    print("levering: kopiene er rene:", ", ".join(navn))


def logg() -> None:
    """The shareable CSV read by the csv module, the sensitive PDF by pdftotext."""
    import csv

    with open(HJEM / "delbar.csv", encoding="utf-8-sig", newline="") as f:
        rader = list(csv.reader(f, delimiter=";"))
    if rader[0] != ["# Endringslogg fra Vuzuv (delbar: uten opplysningene og filnavnene)"]:
        raise SystemExit(f"delbar.csv: {rader[:2]}")
    titler = ["Tid", "Hvem", "Brukernavn", "Maskin", "Handling", "Typer", "Antall", "Art"]
    if rader[3] != titler or len(rader) != 5 or rader[4][4] != "La stå":
        raise SystemExit(f"delbar.csv: {rader}")
    if any("Kari" in c or "notat" in c for r in rader for c in r):
        raise SystemExit(f"delbar.csv har opplysninger: {rader}")
    pdf = tekst(HJEM / "sensitiv.pdf")
    for t in ["Endringslogg fra Vuzuv (sensitiv", "La stå «Kari Nordmann»", "Side 1 av 1"]:
        if t not in pdf:
            raise SystemExit(f"sensitiv.pdf mangler «{t}»: {pdf[:400]!r}")
    print("levering: endringsloggene er lest")


if __name__ == "__main__":
    {"lag": lag, "logg": logg}.get(sys.argv[1], lambda: sjekk(sys.argv[2]))()

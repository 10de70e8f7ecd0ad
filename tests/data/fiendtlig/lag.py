#!/usr/bin/env python3
"""Hostile and careless input for tests/kommandolinje/fiendtlig.sh.

    lag.py tilgang <mappe>   private/ (0700, files 0600) and delt/ (0755, one file 0600)
"""
import os
import sys

HELSE = "Journalnotat\n\nKari Nordmann, fødselsnummer 15076500565, er HIV-positiv.\n"
ÅPEN = "Møtereferat\n\nOla Hansen ledet møtet.\n"


def skriv(sti, tekst, modus):
    with open(sti, "w", encoding="utf-8") as f:
        f.write(tekst)
    os.chmod(sti, modus)


def tilgang(rot):
    privat = os.path.join(rot, "privat")
    delt = os.path.join(rot, "delt")
    os.makedirs(privat)
    os.makedirs(delt)
    skriv(os.path.join(privat, "helse.txt"), HELSE, 0o600)
    skriv(os.path.join(privat, "åpen.txt"), ÅPEN, 0o644)
    os.chmod(privat, 0o700)
    skriv(os.path.join(delt, "helse.txt"), HELSE, 0o600)
    skriv(os.path.join(delt, "åpen.txt"), ÅPEN, 0o644)
    os.chmod(delt, 0o755)


if __name__ == "__main__":
    {"tilgang": tilgang}[sys.argv[1]](*sys.argv[2:])

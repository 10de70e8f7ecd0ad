#!/usr/bin/python3
"""Makes the files the rule families are tested on: an e-mail written by
Python's email package (8-bit body, headers and all) and a Markdown table.
Run from this folder: /usr/bin/python3 lag_filer.py"""
from email.message import EmailMessage
from email.policy import SMTP

brev = EmailMessage(policy=SMTP)
brev["From"] = "Kari Fjell <kari.fjell@eksempel.no>"
brev["To"] = "Ola Berg <ola.berg@eksempel.no>"
brev["Subject"] = "Nøkler og koder til hytta"
brev["Date"] = "Tue, 15 Dec 2026 09:00:00 +0100"
brev.set_content(
    "Hei Ola!\n\n"
    "Koden til hytta er 4821, og nøkkelboks hos Kari: 7315.\n"
    "Wifi-passordet er Fjord!2024.\n"
    "Brukernavn: ola.berg77\n"
    "Databasen: postgres://ola:Hemmelig1@db.eksempel.no/app\n"
    "Ny adresse: Postboks 412 Hamar\n"
    "I USA: 350 Fifth Avenue, New York\n"
    "Ring meg på 0731234567 eller +1 (415) 555-0132.\n"
    "Rabattkode: 5599 gjelder i nettbutikken.\n\n"
    "Hilsen Kari\n",
    charset="utf-8",
    cte="8bit",
)
with open("koder.eml", "wb") as f:
    f.write(brev.as_bytes())

with open("kontakter.md", "w", encoding="utf-8") as f:
    f.write(
        "| Hva | Verdi |\n"
        "| --- | --- |\n"
        "| Portkode: 9173 | dør |\n"
        "| Tlf.: 022-33 44 55 | sentralbord |\n"
        "| Leil. H0304 | Gnr. 12 Bnr. 34 - Haugveien 5 |\n"
        "| api_key = 8f3a9c2d7e1b | test |\n"
    )

#!/usr/bin/python3
"""Makes the sentence reader's fixtures with real writers: a mail message by
Python's email package and a workbook by openpyxl. Run it again to make the
same files."""
import email.message
import email.policy
import os

import openpyxl

her = os.path.dirname(os.path.abspath(__file__))

m = email.message.EmailMessage(policy=email.policy.SMTP)
m["From"] = "Lise Berg <lise.berg@example.no>"
m["To"] = "Per Olsen <per.olsen@example.no>"
m["Subject"] = "Oppfølging av Ingrid"
m["Date"] = "Mon, 04 Mar 2024 09:15:00 +0100"
m["Message-ID"] = "<oppfolging-1@example.no>"
m.set_content(
    "Hei Per,\n\n"
    "Ingrid Hansen ringte i går og fortalte at hun har sovet dårlig siden operasjonen.\n"
    "Møtet neste uke holdes som vanlig i andre etasje.\n\n"
    "Hilsen Lise\n"
)
with open(os.path.join(her, "oppfolging.eml"), "wb") as f:
    f.write(bytes(m))

wb = openpyxl.Workbook()
ark = wb.active
ark.title = "Logg"
for rad in [
    ("Observasjon", "Beboer"),
    ("Var urolig hele natten og ville ikke spise", "Kari Nordmann"),
    ("Ringte datteren og gråt lenge etterpå", "Ola Hansen"),
    ("Fikk besøk av sønnen sin i helgen", "Ingrid Berg"),
    ("Per Olsen", "Kari Nordmann"),
]:
    ark.append(rad)
wb.properties.creator = "Vuzuv"
wb.properties.created = wb.properties.modified = __import__("datetime").datetime(2024, 3, 4, 9, 0, 0)
wb.save(os.path.join(her, "beboerlogg.xlsx"))

#!/usr/bin/python3
"""Makes the files the layout detectors are tested on: a Word form with
label and value in separate paragraphs and cells, a workbook with a name and
an identity number split over cells, and a reply e-mail with header blocks,
a «skrev» line and a signature. Run from this folder: /usr/bin/python3 lag_filer.py"""
from email.message import EmailMessage
from email.policy import SMTP

import docx
import openpyxl

# Word: each paragraph and each cell its own block.
d = docx.Document()
d.add_paragraph("Opplysninger om eleven")
d.add_paragraph("Allergier:")
d.add_paragraph("Nøtter og penicillin")
d.add_paragraph("Medisiner:")
d.add_paragraph("Ingen")
d.add_paragraph("Kundenr")
d.add_paragraph("4471203")
t = d.add_table(rows=5, cols=2)
for rad, (a, b) in enumerate([
    ("Fødselsdato", "12.03.1985"),
    ("Tlf", "99 88 77 66"),
    ("Passord", "Sommer2024x"),
    ("Hansen", "Kari"),
    ("190606", "18499"),
]):
    t.cell(rad, 0).text = a
    t.cell(rad, 1).text = b
d.add_paragraph("Mor: Anne Hansen henter etter skolen. Hei Kari og Ola!")
d.add_paragraph("Med vennlig hilsen")
d.add_paragraph("Ingrid")
d.save("skjema.docx")

# Workbook: given name and surname in two cells, an identity number in two.
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Påmeldte"
ws.append(["Gruppe", "Merknad", "", "", ""])
ws.append(["Blå", "Sola", "Strand", "Møtes kl. 9", ""])
ws.append(["Rød", "Ola Petter", "Nilsen", "190606", "18499"])
ws.append(["Grønn", "Tur", "Fjell", "Matpakke", ""])
wb.save("pamelding.xlsx")

# A reply with a header block, a quoted «skrev» line and a signature.
brev = EmailMessage(policy=SMTP)
brev["From"] = "Kari Nordmann <kari.nordmann@eksempel.no>"
brev["To"] = "Kundeservice <post@butikken.no>, Per Olsen <per.olsen@gmail.com>"
brev["Cc"] = "Nyhetsbrev <noreply@butikken.no>"
brev["Subject"] = "SV: Bestilling"
brev["Date"] = "Tue, 15 Dec 2026 09:00:00 +0100"
brev.set_content(
    "Hei Per,\n\n"
    "takk for svaret. Jeg sender kvitteringen i morgen.\n\n"
    "Vennlig hilsen\n"
    "Kari Nordmann\n\n"
    "Den 14. desember 2026 kl. 10:15 skrev Per Olsen <per.olsen@gmail.com>:\n"
    "> Hei! Har du kvitteringen?\n",
    charset="utf-8",
    cte="8bit",
)
with open("svar.eml", "wb") as f:
    f.write(brev.as_bytes())

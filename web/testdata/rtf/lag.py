#!/usr/bin/python3
"""Makes the RTF fixture of the RTF reader's tests: a letter written by
python-docx, saved as RTF by LibreOffice. Run from anywhere; writes brev.rtf
beside this file."""
import os
import subprocess
import tempfile

import docx

her = os.path.dirname(os.path.abspath(__file__))

with tempfile.TemporaryDirectory() as d:
    dok = docx.Document()
    dok.add_paragraph("Kjære Kari Nordmann,")
    dok.add_paragraph("Blåbærsyltetøy fra Łódź – «sitat» € 100")
    t = dok.add_table(rows=2, cols=2)
    t.cell(0, 0).text = "Navn"
    t.cell(0, 1).text = "Fødselsnummer"
    t.cell(1, 0).text = "Åse Bjørnstad"
    t.cell(1, 1).text = "01020312345"
    dok.core_properties.author = "Øyvind Ås"
    dok.add_paragraph("Hilsen Øyvind")
    kilde = os.path.join(d, "brev.docx")
    dok.save(kilde)
    subprocess.run(["soffice", f"-env:UserInstallation=file://{d}/profil", "--headless", "--convert-to", "rtf", "--outdir", her, kilde],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600)

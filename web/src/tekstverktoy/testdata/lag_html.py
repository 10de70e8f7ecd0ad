#!/usr/bin/python3
# Makes the paste fixtures: a Word file written by python-docx and the HTML
# LibreOffice makes of it (what a word processor puts on the clipboard).
import os, shutil, subprocess, tempfile
from docx import Document
from docx.shared import Pt, RGBColor

her = os.path.dirname(os.path.abspath(__file__))
d = Document()
d.add_heading("Vedtak om tilskudd", level=1)
p = d.add_paragraph()
p.add_run("Søker: ")
r = p.add_run("Kari Nordmann")
r.bold = True
p.add_run(", født ")
r = p.add_run("01.02.1980")
r.italic = True
p.add_run(".")
p = d.add_paragraph()
r = p.add_run("Rød tekst i Georgia 14 pt")
r.font.color.rgb = RGBColor(0xC0, 0x00, 0x00)
r.font.name = "Georgia"
r.font.size = Pt(14)
d.add_paragraph("Første punkt", style="List Bullet")
d.add_paragraph("Andre punkt", style="List Bullet")
t = d.add_table(rows=1, cols=2)
t.rows[0].cells[0].text = "Telefon"
t.rows[0].cells[1].text = "912 34 567"
d.add_paragraph("Med vennlig hilsen")

with tempfile.TemporaryDirectory() as mappe:
    docx = os.path.join(mappe, "vedtak.docx")
    d.save(docx)
    subprocess.run(["soffice", f"-env:UserInstallation=file://{mappe}/profil", "--headless", "--convert-to", "html:HTML (StarWriter)", "--outdir", mappe, docx], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shutil.copy(os.path.join(mappe, "vedtak.html"), os.path.join(her, "libreoffice-vedtak.html"))

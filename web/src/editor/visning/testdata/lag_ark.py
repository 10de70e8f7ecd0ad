#!/usr/bin/python3
# Workbooks for the spreadsheet view's tests: openpyxl writes them, LibreOffice
# re-saves one as .xls and as its own .xlsx.
#   /usr/bin/python3 lag_ark.py   (in this folder)
import datetime, io, os, subprocess, sys, tempfile
import openpyxl
from openpyxl.comments import Comment
from openpyxl.drawing.image import Image
from openpyxl.styles import Alignment, Border, Font, PatternFill, Side
from openpyxl.workbook.defined_name import DefinedName

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
from smaabilde import png


wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Oversikt"
ws["A1"] = "Navn"
ws["A1"].font = Font(bold=True, color="C00000")
ws["B1"] = "Beløp"
ws["A2"] = "Kari Nordmann"
ws["B2"] = 1234567.891
ws["B2"].number_format = "#,##0.00"
ws["A3"] = "Dato"
ws["B3"] = datetime.date(2023, 3, 15)
ws["B3"].number_format = "dd.mm.yyyy"
ws["A4"] = "Sum"
ws["B4"] = "=B2*2"
ws["A5"] = "Sammenslått"
ws["B5"] = "Over to"
ws.merge_cells("B5:C5")
ws["B5"].fill = PatternFill("solid", fgColor="FFFF00")
ws["B5"].border = Border(bottom=Side(style="thick", color="0000FF"))
ws["A6"] = 0.5
ws["A6"].number_format = "# ?/?"
ws["A7"] = "Lang tekst som renner over tomme celler til høyre"
ws["A8"] = "Brytes"
ws["A8"].alignment = Alignment(wrap_text=True)
ws["B2"].comment = Comment("Sjekk beløpet", "Revisor")
ws.column_dimensions["D"].hidden = True
ws.freeze_panes = "A2"
ws.oddHeader.center.text = "Fortrolig topptekst"
ws.add_image(Image(io.BytesIO(png(40, 20))), "E2")
wb.defined_names.append(DefinedName("Beløpet", attr_text="Oversikt!$B$2"))
wb.properties.creator = "Ola Forfatter"
wb.properties.title = "Lønnsliste"
skjult = wb.create_sheet("Skjult")
skjult["A1"] = "I et skjult ark"
skjult.sheet_state = "hidden"
veldig = wb.create_sheet("Veldig")
veldig["A1"] = "Veldig skjult innhold"
veldig.sheet_state = "veryHidden"
bred = wb.create_sheet("Bred")
for c in range(1, 25):
    bred.cell(row=1, column=c, value=f"K{c}")
    bred.column_dimensions[openpyxl.utils.get_column_letter(c)].width = 12
for r in range(2, 200):
    bred.cell(row=r, column=1, value=f"Rad {r}")
bred.cell(row=400, column=1, value="Etter gapet")
wb.save(os.path.join(here, "ark.xlsx"))

# Columns without a width of their own next to each other, one the author made
# narrow, one longer than any column should be, a heading over empty cells.
kol = openpyxl.Workbook()
sk = kol.active
sk.title = "Søkere"
sk["A1"] = "Oversikt over søkere til kommunale boliger i 2026"
for r, rad in enumerate([("Kari Nordmann-Kristiansen", "01017012345", 1234567.891, "Smal kolonne", "x" * 200, "slutt"),
                         ("Ola Hansen", "15057512345", 12.5, "Smal", "kort", "slutt")], start=3):
    for c, v in enumerate(rad, start=1):
        sk.cell(row=r, column=c, value=v)
    sk.cell(row=r, column=3).number_format = "#,##0.00"
sk.column_dimensions["D"].width = 5
kol.save(os.path.join(here, "kolonner.xlsx"))

# openpyxl empties the cells under a merge; Excel keeps what was there.
import zipfile
kilde = os.path.join(here, "ark.xlsx")
with zipfile.ZipFile(kilde) as z:
    deler = {n: z.read(n) for n in z.namelist()}
ark1 = deler["xl/worksheets/sheet1.xml"].decode()
ark1 = ark1.replace("<t>Over to</t></is></c>", '<t>Over to</t></is></c><c r="C5" t="inlineStr"><is><t>Skjult verdi</t></is></c>', 1)
deler["xl/worksheets/sheet1.xml"] = ark1.encode()
with zipfile.ZipFile(kilde, "w", zipfile.ZIP_DEFLATED) as z:
    for n, d in deler.items():
        z.writestr(n, d)

with tempfile.TemporaryDirectory() as t:
    env = dict(os.environ, HOME=t)
    subprocess.run(["soffice", "--headless", "--convert-to", "xls", "--outdir", t, os.path.join(here, "ark.xlsx")], check=True, env=env, capture_output=True)
    os.replace(os.path.join(t, "ark.xls"), os.path.join(here, "ark.xls"))

# A long sheet (past 2,000 rows the view builds it in pieces): numbers in
# formats, dates, truth values, an error, a formula, line ends, a merge across
# a piece's edge, rich text and a name far down.
lang = openpyxl.Workbook()
ws = lang.active
ws.title = "Lang"
ws.append(["Nr", "Navn", "Beløp", "Dato", "Aktiv"])
for r in range(2, 2101):
    ws.cell(row=r, column=1, value=r - 1)
    ws.cell(row=r, column=2, value=f"Person {r - 1}")
    b = ws.cell(row=r, column=3, value=(r - 1) * 1234.5)
    b.number_format = "#,##0.00"
    d = ws.cell(row=r, column=4, value=datetime.date(2023, 1, 1) + datetime.timedelta(days=r % 365))
    d.number_format = "dd.mm.yyyy"
    ws.cell(row=r, column=5, value=r % 2 == 0)
ws["F10"] = "#N/A"
ws["F11"] = "=A11*2"
ws["F12"] = "Linje én\r\nLinje to"
ws["F12"].alignment = Alignment(wrap_text=True)
ws["F99"] = "Over kanten"
ws.merge_cells("F99:F102")
ws["F1500"] = "Rik tekst her"
ws["B2050"] = "Kari Nordmann"
ws["C2050"].fill = PatternFill("solid", fgColor="FFCC00")
ws["C2050"].border = Border(right=Side(style="double", color="00AA00"))
# openpyxl writes inline strings, which hold no runs: the runs are put in by
# hand and LibreOffice saves the book again with shared strings.
with tempfile.TemporaryDirectory() as t:
    kilde = os.path.join(t, "lang.xlsx")
    lang.save(kilde)
    with zipfile.ZipFile(kilde) as z:
        deler = {n: z.read(n) for n in z.namelist()}
    ark1 = deler["xl/worksheets/sheet1.xml"].decode()
    assert "<is><t>Rik tekst her</t></is>" in ark1
    ark1 = ark1.replace("<is><t>Rik tekst her</t></is>", '<is><r><rPr><b/></rPr><t xml:space="preserve">Rik </t></r><r><t>tekst her</t></r></is>', 1)
    deler["xl/worksheets/sheet1.xml"] = ark1.encode()
    with zipfile.ZipFile(kilde, "w", zipfile.ZIP_DEFLATED) as z:
        for n, d in deler.items():
            z.writestr(n, d)
    ut = os.path.join(t, "ut")
    env = dict(os.environ, HOME=t)
    subprocess.run(["soffice", "--headless", "--convert-to", "xlsx", "--outdir", ut, kilde], check=True, env=env, capture_output=True)
    # LibreOffice writes the line end as a line feed; Excel keeps the carriage return as _x000D_.
    with zipfile.ZipFile(os.path.join(ut, "lang.xlsx")) as z:
        deler = {n: z.read(n) for n in z.namelist()}
    strenger = deler["xl/sharedStrings.xml"].decode()
    assert "Linje én&#10;Linje to" in strenger
    deler["xl/sharedStrings.xml"] = strenger.replace("Linje én&#10;Linje to", "Linje én_x000D_&#10;Linje to", 1).encode()
    with zipfile.ZipFile(os.path.join(here, "lang.xlsx"), "w", zipfile.ZIP_DEFLATED) as z:
        for n, d in deler.items():
            z.writestr(n, d)

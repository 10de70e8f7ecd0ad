#!/usr/bin/python3
# Makes the table fixtures: workbooks written by openpyxl, saved as CSV by
# LibreOffice (semicolons, UTF-8), the way an export from a case system looks.
# Run from this folder: /usr/bin/python3 lag_tabeller.py
import os, shutil, subprocess, tempfile
from openpyxl import Workbook

KLIENTER = [
    ["Etternavn", "Fornavn", "Fødselsdato", "Adresse", "Telefon", "Kundenummer", "Passord", "Kode", "Gjelder", "Merknad"],
    ["Nordmann", "Kari", "120385", "Elvebakken 46", "412 34 567", "10234", "Sommer2024!", "4821", "Nøkkelboks", "Ringer etter kl. 16, sier \"helst\" SMS\nnår hun er på jobb"],
    ["Haugen", "Ola", "03.11.1972", "Storgata 12B", "90011223", "10235", "ukjent", "7315", "Postkasse", ""],
    ["Berg", "Sigrid", "1990-07-14", "Fjellveien 3", "+47 934 56 789", "311", "fjord77", "", "", "Vil ha brev, ikke e-post"],
    ["Etternavn", "Fornavn", "Fødselsdato", "Adresse", "Telefon", "Kundenummer", "Passord", "Kode", "Gjelder", "Merknad"],
    ["Dahl", "Torbjørn", "250561", "Bakkelia 9", "478 76 616", "10236", "Blåbær#9", "0099", "Portkode garasje", "Verge: søsteren"],
]

PERSONER = [
    ["Navn", "Personnummer del 1", "del 2", "E-post"],
    ["Marte Myrvold", "211070", "27898", "marte.myrvold@eksempel.no"],
    ["Rønning, Ingrid", "090469", "22570", "ingrid.r@eksempel.no"],
]

# Eleven-digit numbers with valid dates and wrong check digits: only the
# person's rows and the identity-number column make them identity numbers.
LOSE = [
    ["Navn", "Fødselsnummer", "Referanse", "Merknad"],
    ["Kari Nordmann", "01019012345", "", ""],
    ["Ola Haugen", "", "41019012345", ""],
    ["Sigrid Berg", "", "", "Ny avtale 15069012345"],
    ["", "", "", "Ordre 01019054321"],
]

# Numbers that look like phones but are order numbers, KIDs and a row count;
# the phones under Telefon count up too, and stay.
BETALINGER = [
    ["Navn", "Ordrenr", "KID", "Telefon", "Beløp", "Merknad"],
    ["Kari Nordmann", "51234560", "47123456", "92345670", "45000", "Betalt"],
    ["Ola Haugen", "51234561", "47123457", "92345671", "1200", ""],
    ["Sigrid Berg", "51234562", "47123458", "92345672", "830", "Purret"],
]

# A form laid out as heading and value side by side.
SKJEMA = [
    ["Kontaktperson", ""],
    ["Fornavn", "kari"],
    ["Etternavn", "Nordmann"],
    ["Telefon", "41234567"],
    ["Navn på barn", "Ola"],
]

def csv(navn, rader, filter="59,34,76,1"):
    mappe = tempfile.mkdtemp()
    try:
        wb = Workbook()
        ark = wb.active
        for rad in rader:
            ark.append(rad)
        for rad in ark.iter_rows():
            for c in rad:
                c.number_format = "@"
        xlsx = os.path.join(mappe, navn + ".xlsx")
        wb.save(xlsx)
        subprocess.run(
            ["soffice", "--headless", f"-env:UserInstallation=file://{mappe}/profil", "--convert-to",
             "csv:Text - txt - csv (StarCalc):" + filter, "--outdir", mappe, xlsx],
            check=True, capture_output=True)
        shutil.copy(os.path.join(mappe, navn + ".csv"), navn + ".csv")
    finally:
        shutil.rmtree(mappe)


csv("klienter", KLIENTER)
# Excel writes the separator line first; the reader must follow it.
with open("klienter.csv", "rb") as f:
    innhold = f.read()
with open("klienter.csv", "wb") as f:
    f.write(b"sep=;\n" + innhold)
# Commas, and quotes only where a field needs them.
csv("personer", PERSONER, "44,34,76,1,,0,false,true,false,false")
csv("lose", LOSE)
csv("betalinger", BETALINGER)
csv("skjema", SKJEMA)

# The same clients as a workbook, read by the app's workbook reader.
wb = Workbook()
ark = wb.active
ark.title = "Klienter"
ark.append(["Klientliste"])
for rad in KLIENTER[:4]:
    ark.append(rad)
ark.append([])
ark.append(["Vare", "Pris", "Kode"])
ark.append(["Kaffe", "49", "4821"])
wb.save("klienter.xlsx")

# The payments as a workbook: an order number under its heading, and a sheet
# of postcodes with nothing personal beside them.
wb = Workbook()
ark = wb.active
ark.title = "Betalinger"
for rad in BETALINGER:
    ark.append(rad)
ark.append([])
ark.append(["Ordrenr"])
ark.append(["61234567"])
steder = wb.create_sheet("Steder")
steder.append(["Sted", "Postnr"])
steder.append(["Oslo", "0150"])
steder.append(["Bergen", "5003"])
wb.save("betalinger.xlsx")

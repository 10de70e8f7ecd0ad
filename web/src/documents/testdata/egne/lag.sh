#!/usr/bin/env bash
# Makes the own-markings fixtures with real writers: an openpyxl workbook that
# LibreOffice Calc saves as CSV, and a text file with CRLF line ends.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
/usr/bin/python3 - "$tmp/egne.xlsx" <<'PY'
import sys, openpyxl
bok = openpyxl.Workbook(); ark = bok.active
for rad in [["Verdi", "Type"], ["Kari Nordmann", "Person"], ["Storgata 1, Oslo", "Adresse"], ['Firma "Nord" AS', "Virksomhet"], ["Diabetes", "sensitiv"]]:
    ark.append(rad)
bok.save(sys.argv[1])
PY
soffice --headless --convert-to csv:"Text - txt - csv (StarCalc)":59,34,76 --outdir "$tmp" "$tmp/egne.xlsx" >/dev/null
cp "$tmp/egne.csv" calc.csv
printf 'ord\r\nOla Nordmann\r\n98765432\ttelefon\r\n' > crlf.txt

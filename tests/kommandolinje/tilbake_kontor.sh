#!/usr/bin/env bash
# Office round trip through the real binary: Word and Excel files made by
# python-docx and openpyxl, a presentation and a Word file written by
# LibreOffice, cleaned with `vuzuv rens --kodeform full`, restored with
# `vuzuv tilbake`, and read back by python-docx, openpyxl and ElementTree:
# every text must equal the original's, and each file its original byte for
# byte (python-docx's thumbnail given back from the key). A LibreOffice pivot table over
# identity numbers typed as numbers and charts over them go the same way, read
# as LibreOffice shows their data sheet (csv, Norwegian formats). The pivot's own
# output sheet is left out: LibreOffice lays it out again from a cache whose
# number items came back as the text they showed. Then the refusals: the same copies on
# a machine with another key, and a text copy whose key is not recorded.
#   tilbake_kontor.sh <vuzuv>   (under xvfb-run)
set -uo pipefail
vuzuv=$1
data=$(cd "$(dirname "$0")/../data/kontor" && pwd)
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
export WEBKIT_DISABLE_DMABUF_RENDERER=1 GDK_BACKEND=x11 NO_AT_BRIDGE=1
hjem() { export HOME=$t/$1 XDG_DATA_HOME=$t/$1/data XDG_CONFIG_HOME=$t/$1/config XDG_CACHE_HOME=$t/$1/cache; mkdir -p "$HOME"; }
hjem hjem
py=/usr/bin/python3
feil=0
nei() { echo "tilbake_kontor: $*" >&2; feil=1; }

mkdir -p "$t/kilde" "$t/lo"
$py - "$t/kilde" "$t/lo" <<'PY'
import os, sys, docx, openpyxl
ut, lo = sys.argv[1], sys.argv[2]
d = docx.Document()
d.core_properties.title = "Vedtak om Kari Nordmann"
d.add_paragraph("Søker: Kari Nordmann, fødselsnummer 01017012345.")
p = d.add_paragraph("Kontakt ")
for tekst, fet in [("Ka", True), ("ri Nord", False), ("mann", True), (" på kari.nordmann@eksempel.no.", False)]:
    p.add_run(tekst).bold = fet
p = d.add_paragraph("Kopi til ")
p.add_run("Ola").bold = True
p.add_run(" Han").italic = True
p.add_run("sen, Storgata 1.")
tabell = d.add_table(rows=2, cols=2)
for i, (a, b) in enumerate([("Navn", "Telefon"), ("Ola Hansen", "91234567")]):
    tabell.cell(i, 0).text, tabell.cell(i, 1).text = a, b
d.sections[0].header.paragraphs[0].text = "Saksbehandler: Ola Hansen"
d.save(os.path.join(ut, "vedtak.docx"))
d.save(os.path.join(lo, "notat.docx"))
b = openpyxl.Workbook()
a = b.active
a.title = "Søkere"
for rad in [("Navn", "Fødselsnummer", "E-post"), ("Kari Nordmann", "01017012345", "kari.nordmann@eksempel.no"), ("Ola Hansen", "15057512345", "ola.hansen@eksempel.no")]:
    a.append(rad)
a["E2"] = "=\"Ring \"&A2"
b.create_sheet("Notat")["A1"] = "Møte med Ola Hansen i Storgata 1, 0155 Oslo"
b.save(os.path.join(ut, "liste.xlsx"))
# A flat presentation for LibreOffice to write as PowerPoint.
with open(os.path.join(lo, "lysbilder.fodp"), "w", encoding="utf-8") as f:
    f.write('''<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0" office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.presentation">
<office:body><office:presentation>
<draw:page draw:name="s1"><draw:frame svg:x="1cm" svg:y="1cm" svg:width="24cm" svg:height="6cm"><draw:text-box>
<text:p>Klient: Kari Nordmann</text:p><text:p>Fødselsnummer 01017012345, telefon 91234567</text:p></draw:text-box></draw:frame></draw:page>
<draw:page draw:name="s2"><draw:frame svg:x="1cm" svg:y="1cm" svg:width="24cm" svg:height="6cm"><draw:text-box>
<text:p>Ola Hansen bor i Storgata 1, 0155 Oslo.</text:p></draw:text-box></draw:frame></draw:page>
</office:presentation></office:body></office:document>''')
PY
soffice "-env:UserInstallation=file://$t/lo-profil" --headless --convert-to pptx --outdir "$t/kilde" "$t/lo/lysbilder.fodp" >/dev/null 2>&1
soffice "-env:UserInstallation=file://$t/lo-profil" --headless --convert-to 'docx:MS Word 2007 XML' --outdir "$t/kilde" "$t/lo/notat.docx" >/dev/null 2>&1
cp "$data/libreoffice-pivot.xlsx" "$t/kilde/pivot.xlsx"
cp "$data/libreoffice-diagram.xlsx" "$t/kilde/diagram.xlsx"
for f in vedtak.docx notat.docx liste.xlsx lysbilder.pptx; do [ -f "$t/kilde/$f" ] || nei "kilden mangler $f"; done

# The data sheets as LibreOffice shows them (numbers in their formats, so a number turned into its shown text
# reads the same), for pairs of workbooks in one start: vist <folder> <name>… writes <folder>/<name>-Data.csv.
vist() {
  local m=$1
  shift
  soffice "-env:UserInstallation=file://$t/lo-profil" --headless --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,1044,false,true,true,false,false,-1' \
    --outdir "$m" "${@/#/$m/}" >/dev/null 2>&1
}

# What an independent reader sees of each file.
les() {
  $py - "$1" <<'PY'
import sys, zipfile, re, xml.etree.ElementTree as ET
sti = sys.argv[1]
if sti.endswith(".docx"):
    import docx
    d = docx.Document(sti)
    print("tittel", repr(d.core_properties.title))
    # The runs with their formatting: a name split over bold and italic runs comes back split the same way.
    for p in d.paragraphs: print(repr(p.text), [(r.text, bool(r.bold), bool(r.italic)) for r in p.runs if r.text])
    for t in d.tables:
        for r in t.rows: print([c.text for c in r.cells])
    for s in d.sections: print("topp", [p.text for p in s.header.paragraphs])
elif sti.endswith(".xlsx"):
    import openpyxl
    b = openpyxl.load_workbook(sti)
    print(b.sheetnames)
    for a in b.worksheets:
        for r in a.iter_rows():
            for c in r:
                if c.value is not None: print(a.title, c.coordinate, repr(c.value))
else:
    z = zipfile.ZipFile(sti)
    A = "{http://schemas.openxmlformats.org/drawingml/2006/main}"
    for n in sorted(n for n in z.namelist() if re.match(r"ppt/slides/slide\d+\.xml$", n)):
        for p in ET.fromstring(z.read(n)).iter(A + "p"):
            print(n, repr("".join(x.text or "" for x in p.iter(A + "t"))))
PY
}

mkdir -p "$t/ut"
"$vuzuv" rens "$t/kilde" --kodeform full --godta-vilkar --uten-prosjekt --ut "$t/ut" --stille >"$t/rens.json" 2>"$t/rens.feil" || nei "rens: $(cat "$t/rens.json" "$t/rens.feil")"
kopi=$(node -e 'console.log(JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")).kopimappe ?? "")' "$t/rens.json" 2>/dev/null)
[ -d "$kopi" ] || { nei "rens: ingen kopimappe i $(cat "$t/rens.json")"; exit 1; }
for f in vedtak.docx notat.docx liste.xlsx lysbilder.pptx; do
  [ -f "$kopi/$f" ] || { nei "rens: $f ble ikke skrevet: $(cat "$t/rens.json")"; continue; }
  les "$kopi/$f" | grep -Eq "Kari Nordmann|01017012345|Ola Hansen" && nei "rens: $f holder verdiene: $(les "$kopi/$f" | head -5)"
  unzip -p "$kopi/$f" docProps/custom.xml 2>/dev/null | grep -q 'name="ZurezErorav"' || nei "rens: $f har ikke nøkkelegenskapen"
done
for f in pivot.xlsx diagram.xlsx; do
  [ -f "$kopi/$f" ] || { nei "rens: $f ble ikke skrevet: $(cat "$t/rens.json")"; continue; }
  unzip -p "$kopi/$f" | grep -aEq "Kari Nordmann|Per Hansen|1017012345" && nei "rens: $f holder verdiene i en del"
  unzip -p "$kopi/$f" docProps/custom.xml 2>/dev/null | grep -q 'name="ZurezErorav"' || nei "rens: $f har ikke nøkkelegenskapen"
done
nokkel=$(unzip -p "$kopi/vedtak.docx" docProps/custom.xml 2>/dev/null | grep -o '<vt:lpwstr>[0-9A-Z-]*</vt:lpwstr>' | sed 's/<[^>]*>//g')

"$vuzuv" tilbake "$kopi" --stille >"$t/tilbake.json" 2>"$t/tilbake.feil"
kode=$?
ny=$(node -e '
  const l = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
  if (!l.ok || !(l.tilbakeført?.koder > 0) || l.tilbakeført.ikke !== 0 || l.tilbakeført.ukjenteKoder !== 0) process.exit(1);
  console.log(l.kopimappe);' "$t/tilbake.json") || nei "tilbake: kode $kode: $(cat "$t/tilbake.json" "$t/tilbake.feil")"
if [ -d "$ny" ]; then
  for f in vedtak.docx notat.docx liste.xlsx lysbilder.pptx; do
    [ "$(les "$ny/$f")" = "$(les "$t/kilde/$f")" ] || nei "tilbake: $f leses ikke likt originalen: $(diff <(les "$t/kilde/$f") <(les "$ny/$f") | head -8)"
    cmp -s "$ny/$f" "$t/kilde/$f" || nei "tilbake: $f er ikke byte for byte lik originalen: $(grep -F "$f —" "$ny/Vuzuv — tilbakeført.txt")"
    unzip -p "$ny/$f" docProps/custom.xml 2>/dev/null | grep -q ZurezErorav && nei "tilbake: $f har fortsatt nøkkelegenskapen"
  done
  mkdir -p "$t/vist"
  for f in pivot diagram; do cp "$t/kilde/$f.xlsx" "$t/vist/$f-original.xlsx"; cp "$ny/$f.xlsx" "$t/vist/$f-tilbake.xlsx"; done
  vist "$t/vist" pivot-original.xlsx pivot-tilbake.xlsx diagram-original.xlsx diagram-tilbake.xlsx
  for f in pivot.xlsx diagram.xlsx; do
    s=${f%.xlsx}
    [ -s "$t/vist/$s-original-Data.csv" ] || nei "tilbake: LibreOffice leste ikke $f"
    cmp -s "$t/vist/$s-original-Data.csv" "$t/vist/$s-tilbake-Data.csv" || nei "tilbake: $f vises ikke likt originalen: $(diff "$t/vist/$s-original-Data.csv" "$t/vist/$s-tilbake-Data.csv" | head -8)"
    unzip -p "$ny/$f" docProps/custom.xml 2>/dev/null | grep -q ZurezErorav && nei "tilbake: $f har fortsatt nøkkelegenskapen"
    unzip -p "$ny/$f" xl/pivotCache/pivotCacheDefinition1.xml 2>/dev/null | grep -q '\[' && nei "tilbake: $f har koder igjen i pivotbufferen"
  done
  grep -q "Kopiene er laget med: nøkkel $nokkel" "$ny/Vuzuv — tilbakeført.txt" || nei "tilbake: rapporten nevner ikke nøkkelen $nokkel"
fi

# One Office document, restored beside its copy.
"$vuzuv" tilbake "$kopi/liste.xlsx" --stille >"$t/dok.json" 2>"$t/dok.feil"
dok=$(node -e '
  const l = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
  if (!l.ok || l.vedSiden !== true) process.exit(1);
  console.log(l.kopi);' "$t/dok.json") || nei "tilbake dokument: $(cat "$t/dok.json" "$t/dok.feil")"
[ -n "${dok:-}" ] && { [ "$(les "$dok")" = "$(les "$t/kilde/liste.xlsx")" ] || nei "tilbake dokument: $dok leses ikke likt originalen"; }

# Another machine, another key: the refusal names the key the copies were made with.
hjem annen
"$vuzuv" tilbake "$kopi" --godta-vilkar --stille >"$t/annen.json" 2>/dev/null
kode=$?
[ $kode = 1 ] || nei "annen nøkkel: kode $kode"
grep -q "Kopiene er laget med nøkkel $nokkel, som denne maskinen ikke har" "$t/annen.json" || nei "annen nøkkel: $(cat "$t/annen.json")"
"$vuzuv" tilbake "$kopi/vedtak.docx" --stille >"$t/annen-dok.json" 2>/dev/null
grep -q "Kopien er laget med nøkkel $nokkel, som denne maskinen ikke har" "$t/annen-dok.json" || nei "annen nøkkel, dokument: $(cat "$t/annen-dok.json")"
# A text copy records no key: the refusal says the key is missing.
mkdir -p "$t/tekst-klar"
$py -c 'import docx,sys; print("\n".join(p.text for p in docx.Document(sys.argv[1]).paragraphs))' "$kopi/vedtak.docx" >"$t/tekst-klar/vedtak.txt"
"$vuzuv" tilbake "$t/tekst-klar" --stille >"$t/tekst.json" 2>/dev/null
grep -q "Kopiene har koder fra Vuzuv, men denne maskinen har ikke nøkkelen de ble laget med" "$t/tekst.json" || nei "ingen nøkkel: $(cat "$t/tekst.json")"
exit $feil

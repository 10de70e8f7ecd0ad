#!/usr/bin/env bash
# `vuzuv rens` and `vuzuv vakt` end to end on folders Python writes: the real
# binary with its hidden window, the copies and reports it writes, the result
# line and the exit code.
#   rens.sh <vuzuv> rens|vakt        (run under xvfb-run)
set -uo pipefail
vuzuv=$1 tilfelle=$2
t=$(mktemp -d)
sover=
trap '[ -n "$sover" ] && kill "$sover" 2>/dev/null; [ -n "${BEHOLD:-}" ] || rm -rf "$t"' EXIT
export HOME=$t/hjem XDG_DATA_HOME=$t/hjem/data XDG_CONFIG_HOME=$t/hjem/config XDG_CACHE_HOME=$t/hjem/cache
export WEBKIT_DISABLE_DMABUF_RENDERER=1 GDK_BACKEND=x11 NO_AT_BRIDGE=1
# The run's own files (the private display, pictures handed to the OCR
# program) go here, so the test sees what a run leaves behind.
export XDG_RUNTIME_DIR=$t/kjoring
mkdir -p -m 700 "$HOME" "$XDG_RUNTIME_DIR"
cd "$t"
export T=$t
py=/usr/bin/python3

feil=0
nei() { echo "rens ($tilfelle): $*" >&2; feil=1; }

kjor() {
  local navn=$1
  shift
  "$vuzuv" "$@" >"$t/$navn.ut" 2>"$t/$navn.feil" </dev/null
  echo $? >"$t/$navn.kode"
}
kode() { cat "$t/$1.kode"; }
# sjekk <name> <js expression over `l`, the last line of stdout>
sjekk() {
  node -e '
    const linjer = require("fs").readFileSync(process.argv[1], "utf8").trim().split("\n");
    const l = JSON.parse(linjer[linjer.length - 1]);
    const alle = linjer.map((x) => JSON.parse(x));
    const svar = ('"$2"');
    if (svar !== true) { console.log(String(svar) + " i " + linjer.join("\n")); process.exit(1); }' "$t/$1.ut" ||
    nei "$1: resultatet stemmer ikke ($(cat "$t/$1.feil" | tail -3))"
}

# lag <folder>: txt, md, csv and json with planted e-mail addresses.
lag() {
  "$py" - "$1" <<'PY'
import json, pathlib, sys
d = pathlib.Path(sys.argv[1])
(d / "under").mkdir(parents=True)
(d / "brev.txt").write_text("Hei,\r\nskriv til kari.nordmann@example.no om saken.\r\n", encoding="utf-8")
(d / "notat.md").write_text("# Notat\n\nKontakt: ola.hansen@example.com\n", encoding="utf-8")
(d / "under" / "liste.csv").write_text("navn;epost\nPer;per.olsen@example.org\n", encoding="utf-8")
(d / "data.json").write_text(json.dumps({"epost": "lise@example.net", "tekst": "hei"}, ensure_ascii=False), encoding="utf-8")
PY
}
PLANTET='kari\.nordmann@example\.no|ola\.hansen@example\.com|per\.olsen@example\.org|lise@example\.net'

case $tilfelle in
rens)
  lag "$t/mappe"
  kjor en rens "$t/mappe" --godta-vilkar --resultat svar.json
  [ "$(kode en)" = 0 ] || nei "rens: kode $(kode en) ($(tail -3 "$t/en.feil"))"
  sjekk en 'JSON.stringify(Object.keys(l)) === JSON.stringify(["format","ok","kode","kilde","kopimappe","rapport","filer","grupper","kodeform","skrevet","ikkeLevert","merknader","rapportJson","gjennomgått","prosjekt","kommando","sekunder","motor","vuzuv"]) && l.ok === true && l.kode === 0 && l.kopimappe === process.env.T + "/mappe-klar" && l.filer.totalt === 4 && l.filer.lest === 4 && l.skrevet.length === 4 && l.ikkeLevert.length === 0 && l.kodeform === "lapp" && l.rapportJson === l.rapport.replace(/\.txt$/, ".json")'
  cmp -s "$t/en.ut" "$t/svar.json" || nei "rens: --resultat er ikke lik stdout"
  ut=$t/mappe-klar
  for f in brev.txt notat.md under/liste.csv data.json; do [ -f "$ut/$f" ] || nei "kopien $f mangler"; done
  grep -rEq "$PLANTET" "$ut" && nei "en plantet verdi står igjen i kopiene: $(grep -rEo "$PLANTET" "$ut" | head -3)"
  "$py" -c 'import json,sys; d=json.load(open(sys.argv[1])); assert d["tekst"] == "hei", d' "$ut/data.json" || nei "data.json er ikke gyldig JSON med teksten urørt"
  "$py" - "$ut" <<'PY' || nei "rapport.json stemmer ikke"
import json, pathlib, sys
ut = pathlib.Path(sys.argv[1])
r = json.loads((ut / "rapport.json").read_text(encoding="utf-8"))
assert list(r)[:5] == ["format", "versjon", "vuzuv", "motor", "laget"], list(r)
assert r["format"] == "vuzuv-rapport" and r["sum"]["skrevet"] == 4 and r["sum"]["skjult"].get("email") == 4, r
assert (ut / "rapport.txt").read_text(encoding="utf-8").strip()
PY

  # Right after a delivery, --bare-endrede finds nothing new.
  kjor igjen rens "$t/mappe" --bare-endrede --godta-vilkar
  [ "$(kode igjen)" = 0 ] || nei "bare endrede: kode $(kode igjen)"
  sjekk igjen 'l.merknad === "Ingenting er endret siden forrige levering." && l.filer.fraBuffer === 4 && l.kopimappe === null'

  # Another process holds the source: busy, code 4, nothing written.
  laas=$(find "$XDG_DATA_HOME/no.vuzuv.app/prosjekter" -mindepth 1 -maxdepth 1 -type d | head -1)
  sleep 120 &
  sover=$!
  export SOVER=$sover
  printf '{"pid":%s,"hvem":"appen","siden":%s}' "$sover" "$(date +%s%3N)" >"$laas/.laas"
  kjor opptatt rens "$t/mappe" --godta-vilkar
  [ "$(kode opptatt)" = 4 ] || nei "opptatt: kode $(kode opptatt)"
  sjekk opptatt 'l.ok === false && l.kode === 4 && l.feil === "Mappen er åpen i Vuzuv akkurat nå (prosess " + process.env.SOVER + "). Prøv igjen når den er ferdig."'
  [ -e "$t/mappe-klar 2" ] && nei "opptatt: en kopimappe ble laget"
  rm -f "$laas/.laas"

  # A group that does not exist: a usage error, 64, before anything is read.
  kjor gruppe rens "$t/mappe" --grupper navn,tull --godta-vilkar
  [ "$(kode gruppe)" = 64 ] || nei "ukjent gruppe: kode $(kode gruppe)"
  sjekk gruppe 'l.ok === false && l.feil === "Ukjent gruppe: tull. Se «vuzuv grupper»."'

  # A kind without its copy maker: code 2, listed with its reason, never in the copy folder.
  # A Word document beside it is rewritten, and its copy holds no planted value.
  lag "$t/to"
  "$py" -c 'import docx,sys; d=docx.Document(); d.add_paragraph("Ring Kari på kari.nordmann@example.no"); d.save(sys.argv[1])' "$t/to/vedtak.docx"
  "$py" -c 'import sys; from PIL import Image; Image.new("RGB", (64, 48), "white").save(sys.argv[1])' "$t/to/bilde.jpg"
  # An e-mail from Python's email package (encoded subject, a PDF attachment named after the
  # address) and an RTF written by LibreOffice: delivered as .eml and .txt copies.
  "$py" - "$t/to/melding.eml" <<'PY'
import sys
from email.message import EmailMessage
m = EmailMessage()
m["From"] = "Saksbehandler <post@kommune.example>"
m["To"] = "Kari <kari.nordmann@example.no>"
m["Subject"] = "Søknad fra ola.hansen@example.com"
m["Received"] = "from mx.example by mx2.example"
m.set_content("Hei,\nsvar til per.olsen@example.org før fredag.\n")
m.add_alternative("<html><body><p>Svar til <b>per.olsen@example.org</b></p></body></html>", subtype="html")
m.add_attachment(b"%PDF-1.4 lise@example.net", maintype="application", subtype="pdf", filename="brev til lise@example.net.pdf")
open(sys.argv[1], "wb").write(bytes(m))
PY
  printf 'Notat\n\nSkriv til kari.nordmann@example.no om vedtaket.\n' >"$t/rtfkilde.txt"
  soffice "-env:UserInstallation=file://$t/lo" --headless --convert-to 'rtf:Rich Text Format' --outdir "$t/to" "$t/rtfkilde.txt" >/dev/null 2>&1 &&
    mv "$t/to/rtfkilde.rtf" "$t/to/notat.rtf" || nei "LibreOffice skrev ikke RTF-filen"
  kjor to rens "$t/to" --uten-prosjekt --godta-vilkar
  sjekk to 'l.skrevet.some((e) => e.kilde === "melding.eml" && e.kopi === "melding.eml") && l.skrevet.some((e) => e.kilde === "notat.rtf" && e.kopi === "notat.txt") && !(l.stårIgjen ?? []).some((e) => /melding|notat\.rtf/.test(e.kilde))'
  "$py" - "$t/to-klar/melding.eml" "$PLANTET" <<'PY' || nei "e-postkopien stemmer ikke, lest med Pythons email-pakke"
import email, re, sys
rå = open(sys.argv[1], "rb").read()
m = email.message_from_bytes(rå)
alt = rå.decode("utf-8")
for p in m.walk():
    if not p.is_multipart():
        alt += "\n" + p.get_payload(decode=True).decode(p.get_content_charset() or "utf-8")
assert not re.search(sys.argv[2], alt), re.findall(sys.argv[2], alt)
assert "Received" not in m, "Received står igjen"
assert re.search(r"^Subject: Søknad fra \[E-post \d+\]$", alt, re.M), alt
typer = [p.get_content_type() for p in m.walk()]
assert "application/pdf" not in typer and "text/html" in typer, typer
assert "er tatt ut av kopien" in alt and ".fjernet.txt" in alt, alt
PY
  grep -q "vedtaket" "$t/to-klar/notat.txt" || nei "RTF-kopien mangler teksten"
  [ "$(kode to)" = 0 ] || nei "alt levert og rent: kode $(kode to)"
  # An image is delivered once the verifier has read it back: a blank one holds nothing.
  sjekk to 'l.ok === true && l.kode === 0 && l.skrevet.some((e) => e.kilde === "bilde.jpg") && l.ikkeLevert.length === 0'
  sjekk to 'l.skrevet.some((e) => e.kilde === "vedtak.docx")'
  "$py" -c 'import sys; from PIL import Image; Image.open(sys.argv[1]).verify()' "$t/to-klar/bilde.jpg" || nei "bilde.jpg i kopimappen er ikke et bilde"
  igjen=$(find "$XDG_RUNTIME_DIR/no.vuzuv.app" -mindepth 1 2>/dev/null)
  [ -z "$igjen" ] || nei "kjøringen etterlot filer: $igjen"
  unzip -p "$t/to-klar/vedtak.docx" word/document.xml | grep -Eq "$PLANTET" && nei "vedtak.docx i kopimappen holder verdien"
  # One document as the source: its copy folder lies beside it, named after it.
  kjor en-fil rens "$t/to/brev.txt" --uten-prosjekt --godta-vilkar
  sjekk en-fil 'l.ok === true && l.kode === 0 && l.kopimappe === process.env.T + "/to/brev-klar" && l.skrevet.length === 1'
  grep -Eq "$PLANTET" "$t/to/brev-klar/brev.txt" && nei "brev.txt i kopimappen holder verdien"
  ;;

pdf)
  # Text PDFs from reportlab and from LibreOffice's PDF export, with planted addresses and a planted number.
  mkdir -p "$t/pdf"
  "$py" - "$t/pdf" <<'PY'
import pathlib, subprocess, sys
from reportlab.lib.pagesizes import A4
from reportlab.pdfgen import canvas
d = pathlib.Path(sys.argv[1])
c = canvas.Canvas(str(d / "brev.pdf"), pagesize=A4)
c.setAuthor("kari.nordmann@example.no")
c.setTitle("Brev til kari.nordmann@example.no")
c.setFont("Helvetica", 12)
c.drawString(72, 760, "Skriv til kari.nordmann@example.no om saken.")
c.drawString(72, 740, "Kontonummer 1503.15.44443 er oppgitt.")
c.showPage()
c.drawString(72, 760, "Side to: svar til ola.hansen@example.com innen fredag.")
c.save()
(d / "notat.txt").write_text("Notat om per.olsen@example.org og saken hans.\n", encoding="utf-8")
subprocess.run(["soffice", "--headless", f"-env:UserInstallation=file://{d.parent}/lo", "--convert-to", "pdf", "--outdir", str(d), str(d / "notat.txt")],
               check=True, capture_output=True)
(d / "notat.txt").unlink()
PY
  [ -f "$t/pdf/notat.pdf" ] || nei "LibreOffice laget ingen PDF"
  PDFPLANTET='kari\.nordmann@example\.no|ola\.hansen@example\.com|per\.olsen@example\.org|1503\.?15\.?44443'
  kjor pdf rens "$t/pdf" --uten-prosjekt --godta-vilkar
  sjekk pdf 'l.ok === true && l.filer.totalt === 2 && l.skrevet.length === 2 && l.ikkeLevert.length === 0'
  # Without a text reader the page images stay unread by the verifier, so the copies are listed, never called clean.
  sjekk pdf '(l.stårIgjen ?? []).every((e) => e.grunn === "deler kontrollen ikke kunne lese")'
  ut=$t/pdf-klar
  for f in brev.pdf notat.pdf; do
    [ -f "$ut/$f" ] || { nei "kopien $f mangler ($(tail -3 "$t/pdf.feil"))"; continue; }
    tekst=$(pdftotext "$ut/$f" -)
    # A code drawn into a narrow box may lose its blank to pdftotext, and a
    # second written form carries a letter: «[E-post1]», «[E-post 1b]».
    # Here-strings, not pipes: under pipefail a reader that stops at its first match can fail the pipe.
    grep -Eq '\[[^]]+ ?[0-9]+[a-z]?\]' <<<"$tekst" || nei "$f: ingen kode i tekstlaget ($(echo "$tekst" | tr '\n' ' ' | cut -c1-300))"
    grep -Eq "$PDFPLANTET" <<<"$tekst" && nei "$f: pdftotext leser en plantet verdi"
    grep -q "saken" <<<"$tekst" || nei "$f: teksten rundt verdiene mangler"
    grep -aEq "$PDFPLANTET" "$ut/$f" && nei "$f: en plantet verdi står i filens bytes"
    pdfinfo "$ut/$f" | grep -Eq "$PDFPLANTET" && nei "$f: en plantet verdi står i egenskapene"
    pdffonts "$ut/$f" | tail -n +3 | grep -Evq '^(Helvetica|Courier)(-Bold)? +Type 1 .* no +no +no ' && nei "$f: andre skrifter enn standardskriftene: $(pdffonts "$ut/$f")"
    side=$ut/${f%.pdf}-renset.txt
    [ -f "$side" ] || nei "$f: teksten ved siden av mangler"
    grep -Eq "$PDFPLANTET" "$side" && nei "$f: teksten ved siden av holder en verdi"
  done
  [ "$(pdfinfo "$ut/brev.pdf" | sed -n 's/^Pages: *//p')" = 2 ] || nei "brev.pdf har ikke to sider"
  ;;
vakt)
  mkdir -p "$t/inn" "$t/ut"
  lag "$t/inn/gammel"
  mkdir -p "$t/inn/feil" "$t/inn/ny"
  echo "bare et bilde" >"$t/inn/feil/bilde.xyz"
  echo "ny tekst" >"$t/inn/ny/a.txt"
  touch -d '-1 hour' "$t/inn/gammel" "$t/inn/gammel"/* "$t/inn/gammel/under"/* "$t/inn/feil" "$t/inn/feil"/*
  # "ny" must still count as being written when the run looks, also on a busy machine.
  . "$(dirname "$0")/tidsfaktor.sh"
  kjor vakt vakt "$t/inn" --ut "$t/ut" --en-gang --ro $((30 * faktor)) --godta-vilkar
  [ "$(kode vakt)" = 1 ] || nei "vakt: kode $(kode vakt) ($(tail -3 "$t/vakt.feil"))"
  sjekk vakt 'l.ok === false && l.kode === 1 && l.feil === "1 av sakene i innboksen feilet." && l.renset === 1 && l.feilet === 1 && l.ventende === 1 && l.kommando === "vakt" && alle.length === 3 && alle[0].kilde.endsWith("/inn/feil") && alle[0].ok === false && alle[1].kilde.endsWith("/inn/gammel") && alle[1].kode === 0'
  [ -f "$t/ut/gammel-klar/brev.txt" ] || nei "vakt: kopien kom ikke i utboksen ($(ls -R "$t/ut" | head))"
  grep -rEq "$PLANTET" "$t/ut" && nei "vakt: en plantet verdi står igjen"
  # A rerun tries the failed item again; the delivered one is done.
  kjor igjen vakt "$t/inn" --ut "$t/ut" --en-gang --ro 600 --godta-vilkar
  sjekk igjen 'l.feilet === 1 && l.renset === 0 && alle.length === 2 && alle[0].kilde.endsWith("/inn/feil")'
  ;;
svart)
  # Black redaction of every kind that is laid out and printed: each copy is a
  # PDF whose text (read by pdftotext) keeps the words around the values and
  # has neither a value nor a label; A4 pages, landscape for a seven-cell CSV,
  # the Word document's own Letter pages (python-docx's template).
  "$py" - "$t/saker" <<'PY'
import pathlib, sys
from email.message import EmailMessage
import docx
d = pathlib.Path(sys.argv[1])
d.mkdir(parents=True)
(d / "brev.txt").write_text("Hei,\r\nskriv til kari.nordmann@example.no om saken.\r\n", encoding="utf-8")
(d / "liste.csv").write_text("navn;epost;a;b;c;d;e\nPer;per.olsen@example.org;1;2;3;4;5\n", encoding="utf-8")
m = EmailMessage()
m["From"] = "Saksbehandler <saksbehandler@example.com>"
m["To"] = "mottak@example.com"
m["Subject"] = "Om saken"
m.set_content("Hei, svar til ola.hansen@example.com innen fredag.\n")
(d / "post.eml").write_bytes(bytes(m))
w = docx.Document()
for i in range(1, 61):
    w.add_paragraph(f"Avsnitt {i}: kontakt lise@example.net om saken.")
w.save(d / "notat.docx")
PY
  kjor svart rens "$t/saker" --godta-vilkar --kodeform svart
  [ "$(kode svart)" = 0 ] || nei "svart: kode $(kode svart) ($(tail -3 "$t/svart.feil"))"
  sjekk svart 'l.ok === true && l.kode === 0 && l.kodeform === "svart" && l.kopimappe === process.env.T + "/saker-sladdet" && l.skrevet.length === 4 && l.ikkeLevert.length === 0'
  ut=$t/saker-sladdet
  for par in "brev:skriv til|om saken:595 x 842" "liste:navn|epost:842 x 595" "post:Om saken|innen fredag:595 x 842" "notat:Avsnitt 1: kontakt|Avsnitt 60: kontakt|om saken.:612 x 792"; do
    navn=${par%%:*} rest=${par#*:} str=${par##*:}
    ord=${rest%:*}
    pdf=$ut/$navn.pdf
    [ -f "$pdf" ] || { nei "svart: $navn.pdf mangler ($(ls "$ut" | tr '\n' ' '))"; continue; }
    tekst=$(pdftotext "$pdf" - | tr -s ' \n' '  ')
    IFS='|' read -ra ventet <<<"$ord"
    for v in "${ventet[@]}"; do
      grep -qF -- "$v" <<<"$tekst" || nei "svart: «$v» mangler i $navn.pdf: ${tekst:0:200}"
    done
    grep -Eq "$PLANTET|\[|\]" <<<"$tekst" && nei "svart: en verdi eller merkelapp står i $navn.pdf: ${tekst:0:200}"
    sider=$(pdfinfo -l 99 "$pdf" | sed -n 's/^Page *[0-9]* size: *\([0-9]*\)[0-9.]* x \([0-9]*\)[0-9.]* pts.*/\1 x \2/p' | sort -u)
    [ "$sider" = "$str" ] || nei "svart: $navn.pdf har sidene «$sider», ikke $str"
  done
  [ "$(ls "$ut" | grep -vc '\.pdf$')" = 2 ] || nei "svart: andre filer enn PDF-er og rapporten: $(ls "$ut" | tr '\n' ' ')"
  grep -q "Skrevet, men noe står igjen\|Deler kontrollen ikke kunne lese" "$ut/rapport.txt" && nei "svart: kontrollen leste ikke PDF-ene: $(grep -A6 'Deler kontrollen' "$ut/rapport.txt")"
  ;;
kort)
  # Short codes: txt, docx, xlsx and pdf with planted values. The copies carry
  # display codes and a code list (read by python-docx, openpyxl, pdftotext),
  # `vuzuv tilbake` gives the values back; then black boxes with the standard
  # basis print the short basis on the boxes and write the basis sheet.
  "$py" - "$t/kort" <<'PY'
import pathlib, shutil, sys
import docx, openpyxl
from reportlab.lib.pagesizes import A4
from reportlab.pdfgen import canvas
d = pathlib.Path(sys.argv[1])
d.mkdir(parents=True)
(d / "brev.txt").write_text("Hei,\nskriv til kari.nordmann@example.no om saken.\nFødselsnummer: 01017012345\n", encoding="utf-8")
w = docx.Document()
w.add_paragraph("Kontakt ola.hansen@example.com om saken.")
w.add_paragraph("Fødselsnummer: 01017012345")
w.save(d / "notat.docx")
b = openpyxl.Workbook()
a = b.active
a.title = "Liste"
a.append(["navn", "epost"])
a.append(["Per", "per.olsen@example.org"])
b.save(d / "liste.xlsx")
c = canvas.Canvas(str(d / "skjema.pdf"), pagesize=A4)
c.setFont("Helvetica", 12)
c.drawString(72, 760, "Svar til lise@example.net innen fredag.")
c.save()
s = d.parent / "svart"
s.mkdir()
for n in ("brev.txt", "skjema.pdf"):
    shutil.copy(d / n, s / n)
PY
  KPLANTET='kari\.nordmann@example\.no|ola\.hansen@example\.com|per\.olsen@example\.org|lise@example\.net|01017012345'
  kjor kort rens "$t/kort" --kodeform kort --godta-vilkar --uten-prosjekt
  [ "$(kode kort)" = 0 ] || nei "kort: kode $(kode kort) ($(tail -3 "$t/kort.feil"))"
  sjekk kort 'l.kodeform === "kort" && l.skrevet.length === 4 && l.ikkeLevert.length === 0'
  ut=$t/kort-klar
  "$py" - "$ut" <<'PY' || nei "kort: kopiene har ikke korte koder og kodeliste"
import pathlib, re, subprocess, sys
import docx, openpyxl
ut = pathlib.Path(sys.argv[1])
kort = re.compile(r"\[(E-post|Fødselsnummer|Person) \d+[a-z]{0,2}\]")
# pdftotext joins a code broken at its hyphen without the hyphen.
full = re.compile(r"\[[A-ZØ-]+_[0-9A-Z]{10}-?[0-9A-Z]{26,}\]")
def liste(tekster, navn):
    tekst = "\n".join(tekster)
    i = tekst.find("Kodeliste fra Vuzuv")
    assert i > 0, (navn, tekst)
    foran, bak = tekst[:i], tekst[i:]
    assert kort.search(foran) and not full.search(foran), (navn, foran)
    assert {m.group(0) for m in kort.finditer(foran)} <= {m.group(0) for m in kort.finditer(bak)}, (navn, tekst)
    assert full.search(bak), (navn, bak)
liste([(ut / "brev.txt").read_text(encoding="utf-8")], "brev.txt")
d = docx.Document(ut / "notat.docx")
liste([p.text for p in d.paragraphs] + [c.text for t in d.tables for r in t.rows for c in r.cells], "notat.docx")
b = openpyxl.load_workbook(ut / "liste.xlsx")
assert b.sheetnames == ["Liste", "Kodeliste"], b.sheetnames
liste([str(c.value) for a in b.worksheets for r in a.iter_rows() for c in r if c.value is not None], "liste.xlsx")
liste([subprocess.run(["pdftotext", str(ut / "skjema.pdf"), "-"], capture_output=True, text=True, check=True).stdout.replace("\n\n", "\n")], "skjema.pdf")
liste([(ut / "skjema-renset.txt").read_text(encoding="utf-8")], "skjema-renset.txt")
PY
  for f in brev.txt notat.docx liste.xlsx skjema.pdf skjema-renset.txt; do
    [ -f "$ut/$f" ] || nei "kort: $f mangler"
  done
  grep -aEq "$KPLANTET" "$ut/brev.txt" "$ut/skjema-renset.txt" && nei "kort: en plantet verdi står i en tekstkopi"
  pdftotext "$ut/skjema.pdf" - | grep -Eq "$KPLANTET" && nei "kort: pdftotext leser en plantet verdi"
  for f in notat.docx liste.xlsx; do unzip -p "$ut/$f" | grep -aEq "$KPLANTET" && nei "kort: en plantet verdi står i $f"; done

  kjor tilbake tilbake "$ut" --stille
  [ "$(kode tilbake)" = 0 ] || nei "kort tilbake: kode $(kode tilbake) ($(tail -3 "$t/tilbake.feil"))"
  sjekk tilbake 'l.ok === true && l.kopimappe === process.env.T + "/kort-tilbake" && l.tilbakeført.ikke === 0 && l.tilbakeført.ukjenteKoder === 0'
  ny=$t/kort-tilbake
  cmp -s "$t/kort/brev.txt" "$ny/brev.txt" || nei "kort tilbake: brev.txt er ikke lik originalen"
  "$py" - "$t/kort" "$ny" <<'PY' || nei "kort tilbake: Office-kopiene har ikke originalens verdier"
import sys, docx, openpyxl
def les(mappe):
    d = docx.Document(f"{mappe}/notat.docx")
    b = openpyxl.load_workbook(f"{mappe}/liste.xlsx")
    return [p.text for p in d.paragraphs], b.sheetnames, [[c.value for c in r] for a in b.worksheets for r in a.iter_rows()]
assert les(sys.argv[1]) == les(sys.argv[2]), (les(sys.argv[1]), les(sys.argv[2]))
PY
  tekst=$(pdftotext "$ny/skjema.pdf" -)
  grep -q "Svar til lise@example.net innen fredag." <<<"$tekst" || nei "kort tilbake: skjema.pdf har ikke originalens tekst: $tekst"
  grep -q "Kodeliste" <<<"$tekst" && nei "kort tilbake: skjema.pdf har fortsatt kodelisten"

  kjor hjemmel rens "$t/svart" --kodeform svart --hjemmel standard --godta-vilkar --uten-prosjekt
  [ "$(kode hjemmel)" = 0 ] || nei "hjemmel: kode $(kode hjemmel) ($(tail -3 "$t/hjemmel.feil"))"
  sv=$t/svart-sladdet
  grep -q "offl. § 26 (5)" <<<"$(pdftotext "$sv/brev.pdf" -)" || nei "hjemmel: brev.pdf viser ikke hjemmelen på fødselsnummeret: $(pdftotext "$sv/brev.pdf" -)"
  for f in brev.pdf skjema.pdf; do
    s=$(pdftotext "$sv/$f" -)
    grep -q "offl. § 13" <<<"$s" || nei "hjemmel: $f viser ikke hjemmelen på e-postadressen: $s"
    grep -Eq "$KPLANTET|\[" <<<"$s" && nei "hjemmel: en verdi eller kode står i $f: $s"
  done
  ark=$sv/"Hjemler for sladdingen.txt"
  [ -f "$ark" ] || nei "hjemmel: hjemmelsarket mangler ($(ls "$sv" | tr '\n' ' '))"
  "$py" - "$ark" <<'PY' || nei "hjemmel: arket stemmer ikke: $(cat "$ark")"
import sys
l = open(sys.argv[1], encoding="utf-8").read().split("\n")
assert l[0] == "Hjemler for sladdingen" and l[1].startswith("Laget av Vuzuv ") and l[1].endswith(". Hvert svarte felt i kopiene er merket med hjemmelen det bygger på.") and l[2] == "", l
grupper = "\n".join(l[3:])
assert "offl. § 26 femte ledd\n  På feltene: «offl. § 26 (5)»\n  Gjelder: fødselsnummer\n  Sladdet: 1 sted\n" in grupper, grupper
assert "offl. § 13 jf. fvl. § 13 første ledd nr. 1\n  På feltene: «offl. § 13»\n  Gjelder: E-post\n  Sladdet: 2 steder" in grupper, grupper
PY
  ;;
svart_kontor)
  # Black redaction of workbooks (openpyxl's xlsx, LibreOffice's xls) and a
  # presentation (LibreOffice's pptx of a flat ODP): each copy is a PDF whose
  # text keeps the words around the values (hidden sheets and the wide
  # sheet's far columns too, a text its cell would clip is wrapped in print)
  # and has no value, no label; page sizes are the sheet's own pages and the
  # slides' 0.75 pt per pixel of a 1120-px slide.
  "$py" - "$t/saker" >"$t/plantet.txt" <<'PY'
import os, pathlib, subprocess, sys, tempfile
import openpyxl
d = pathlib.Path(sys.argv[1])
d.mkdir(parents=True)
def fnr(d_, m, y, ind):
    s = [int(c) for c in f"{d_:02d}{m:02d}{y:02d}{ind:03d}"]
    k1 = (11 - sum(a * b for a, b in zip(s, [3, 7, 6, 1, 8, 9, 4, 5, 2])) % 11) % 11
    s.append(k1)
    k2 = (11 - sum(a * b for a, b in zip(s, [5, 4, 3, 2, 7, 6, 5, 4, 3, 2])) % 11) % 11
    assert k1 < 10 and k2 < 10
    return "".join(map(str, s + [k2]))
a, b, c = fnr(12, 3, 81, 123), fnr(5, 11, 67, 245), fnr(23, 7, 90, 301)
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Oversikt"
ws.append(["Saksnummer", "Fødselsnummer", "Epost", "Beløp"])
ws.append(["2024-17", a, "kari.nordmann@example.no", 1234.5])
ws["D2"].number_format = "#,##0.00"
ws.merge_cells("A4:C4")
ws["A4"] = "Merknad over tre celler"
for k in range(1, 16):
    ws.column_dimensions[openpyxl.utils.get_column_letter(k)].width = 16
    if k >= 5:
        ws.cell(row=1, column=k, value=f"Kolonne{k}")
skjult = wb.create_sheet("Arkiv")
skjult["A1"] = "Arkivert sak"
skjult["B1"] = "ola.hansen@example.com"
skjult.sheet_state = "hidden"
wb.save(d / "bok.xlsx")
gammel = openpyxl.Workbook()
gammel.active.append(["Gammel liste", b])
with tempfile.TemporaryDirectory() as t:
    gammel.save(os.path.join(t, "gammel.xlsx"))
    subprocess.run(["soffice", "--headless", "--convert-to", "xls", "--outdir", t, os.path.join(t, "gammel.xlsx")], check=True, capture_output=True, env=dict(os.environ, HOME=t))
    os.replace(os.path.join(t, "gammel.xls"), d / "gammel.xls")
    fodp = f"""<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.presentation">
<office:automatic-styles><style:page-layout style:name="PM1"><style:page-layout-properties fo:page-width="28cm" fo:page-height="15.75cm"/></style:page-layout></office:automatic-styles>
<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="PM1"/></office:master-styles>
<office:body><office:presentation>
<draw:page draw:name="a" draw:master-page-name="Standard">
<draw:frame presentation:class="title" svg:x="2cm" svg:y="1cm" svg:width="24cm" svg:height="2.5cm"><draw:text-box><text:p>Møteplan for saken</text:p></draw:text-box></draw:frame>
<draw:frame svg:x="2cm" svg:y="5cm" svg:width="24cm" svg:height="2cm"><draw:text-box><text:p>Klagerens nummer er {c} i saken.</text:p></draw:text-box></draw:frame>
</draw:page>
<draw:page draw:name="b" draw:master-page-name="Standard">
<draw:frame svg:x="2cm" svg:y="1cm" svg:width="20cm" svg:height="3cm"><table:table><table:table-column/><table:table-column/>
<table:table-row><table:table-cell><text:p>Kontaktperson</text:p></table:table-cell><table:table-cell><text:p>per.olsen@example.org</text:p></table:table-cell></table:table-row>
</table:table></draw:frame>
</draw:page>
</office:presentation></office:body></office:document>"""
    with open(os.path.join(t, "lysbilder.fodp"), "w", encoding="utf-8") as f:
        f.write(fodp)
    subprocess.run(["soffice", "--headless", "--convert-to", "pptx", "--outdir", t, os.path.join(t, "lysbilder.fodp")], check=True, capture_output=True, env=dict(os.environ, HOME=t))
    os.replace(os.path.join(t, "lysbilder.pptx"), d / "lysbilder.pptx")
print("|".join([a, b, c]))
PY
  plantet="$(cat "$t/plantet.txt")|$PLANTET"
  kjor svart rens "$t/saker" --godta-vilkar --kodeform svart
  [ "$(kode svart)" = 0 ] || nei "svart: kode $(kode svart) ($(tail -3 "$t/svart.feil"))"
  sjekk svart 'l.ok === true && l.kode === 0 && l.kodeform === "svart" && l.skrevet.length === 3 && l.ikkeLevert.length === 0'
  ut=$t/saker-sladdet
  for par in "bok:Saksnummer|Fødselsnummer|1 234,50|Merknad over tre celler|Arkivert sak|Kolonne15" "gammel:Gammel liste" "lysbilder:Møteplan for saken|Klagerens nummer er|i saken.|Kontaktperson"; do
    navn=${par%%:*} ord=${par#*:}
    pdf=$ut/$navn.pdf
    [ -f "$pdf" ] || { nei "svart: $navn.pdf mangler ($(ls "$ut" | tr '\n' ' '))"; continue; }
    tekst=$(pdftotext "$pdf" - | tr -s ' \n\302\240' '   ')
    IFS='|' read -ra ventet <<<"$ord"
    for v in "${ventet[@]}"; do
      grep -qF -- "$v" <<<"$tekst" || nei "svart: «$v» mangler i $navn.pdf: ${tekst:0:300}"
    done
    grep -Eq "$plantet|\[|\]" <<<"$tekst" && nei "svart: en verdi eller merkelapp står i $navn.pdf: ${tekst:0:300}"
    # Every page is a sane size: no sliver, nothing beyond a few A3 widths.
    pdfinfo -l 99 "$pdf" | sed -n 's/^Page *[0-9]* size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1 \2/p' | while read -r b h; do
      awk -v b="$b" -v h="$h" 'BEGIN { exit !(b >= 100 && h >= 100 && b <= 3000 && h <= 3000) }' || nei "svart: $navn.pdf har en side på $b x $h pt"
    done
  done
  # A slide prints at its own 1120-px width: 840 pt wide, 16:9 of that high.
  sider=$(pdfinfo -l 99 "$ut/lysbilder.pdf" | sed -n 's/^Page *[0-9]* size: *\([0-9]*\)[0-9.]* x \([0-9]*\)[0-9.]* pts.*/\1 x \2/p' | sort -u)
  [ "$sider" = "840 x 472" ] || [ "$sider" = "840 x 473" ] || nei "svart: lysbilder.pdf har sidene «$sider», ikke 840 x 472,5"
  grep -q "Skrevet, men noe står igjen\|Deler kontrollen ikke kunne lese" "$ut/rapport.txt" && nei "svart: kontrollen leste ikke PDF-ene: $(grep -A6 'Deler kontrollen' "$ut/rapport.txt")"
  ;;
svart_kanter)
  # Black redaction reaches the far edge of every page: openpyxl sheets of 8,
  # 20 and 60 columns keep the words of their last column and last row, and a
  # LibreOffice slide keeps the line along its bottom edge. A value in a cell
  # comment or a speaker note never stands in the clear (the PDF shows sheets
  # and slides, not the comments and notes beside them).
  "$py" - "$t/kanter" <<'PY'
import os, pathlib, subprocess, sys, tempfile
import openpyxl
from openpyxl.comments import Comment
d = pathlib.Path(sys.argv[1])
d.mkdir(parents=True)
for n in (8, 20, 60):
    wb = openpyxl.Workbook()
    ws = wb.active
    for k in range(1, n + 1):
        ws.cell(row=1, column=k, value=f"Tittel{k}")
    ws.cell(row=2, column=n, value="kari.nordmann@example.no")
    ws.cell(row=3, column=n, value=f"Slutt{n}")
    ws.cell(row=44, column=n, value=f"Bunn{n}")
    ws["A2"].comment = Comment("Ring ola.hansen@example.com om saken", "Saksbehandler")
    wb.save(d / f"bred{n}.xlsx")
fodp = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.presentation">
<office:automatic-styles><style:page-layout style:name="PM1"><style:page-layout-properties fo:page-width="28cm" fo:page-height="15.75cm"/></style:page-layout></office:automatic-styles>
<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="PM1"/></office:master-styles>
<office:body><office:presentation>
<draw:page draw:name="a" draw:master-page-name="Standard">
<draw:frame svg:x="2cm" svg:y="1cm" svg:width="24cm" svg:height="2cm"><draw:text-box><text:p>Referat fra møtet</text:p></draw:text-box></draw:frame>
<draw:frame svg:x="2cm" svg:y="14.85cm" svg:width="24cm" svg:height="0.85cm"><draw:text-box><text:p>Bunnlinje per.olsen@example.org slutt</text:p></draw:text-box></draw:frame>
<presentation:notes><draw:frame presentation:class="notes" svg:x="2cm" svg:y="10cm" svg:width="17cm" svg:height="8cm"><draw:text-box><text:p>Notat: ring lise@example.net</text:p></draw:text-box></draw:frame></presentation:notes>
</draw:page>
</office:presentation></office:body></office:document>"""
with tempfile.TemporaryDirectory() as t:
    with open(os.path.join(t, "lysbilde.fodp"), "w", encoding="utf-8") as f:
        f.write(fodp)
    subprocess.run(["soffice", "--headless", "--convert-to", "pptx", "--outdir", t, os.path.join(t, "lysbilde.fodp")], check=True, capture_output=True, env=dict(os.environ, HOME=t))
    os.replace(os.path.join(t, "lysbilde.pptx"), d / "lysbilde.pptx")
PY
  kjor kanter rens "$t/kanter" --godta-vilkar --kodeform svart
  [ "$(kode kanter)" = 0 ] || nei "kanter: kode $(kode kanter) ($(tail -3 "$t/kanter.feil"))"
  sjekk kanter 'l.ok === true && l.skrevet.length === 4 && l.ikkeLevert.length === 0'
  ut=$t/kanter-sladdet
  for par in "bred8:Tittel1|Tittel8|Slutt8|Bunn8" "bred20:Tittel20|Slutt20|Bunn20" "bred60:Tittel59|Tittel60|Slutt60|Bunn60" "lysbilde:Referat fra møtet|Bunnlinje|slutt"; do
    navn=${par%%:*} ord=${par#*:}
    pdf=$ut/$navn.pdf
    [ -f "$pdf" ] || { nei "kanter: $navn.pdf mangler ($(ls "$ut" | tr '\n' ' '))"; continue; }
    tekst=$(pdftotext "$pdf" - | tr -s ' \n\302\240' '   ')
    IFS='|' read -ra ventet <<<"$ord"
    for v in "${ventet[@]}"; do
      grep -qw -- "$v" <<<"$tekst" || nei "kanter: «$v» mangler i $navn.pdf: ${tekst:0:200} … ${tekst: -200}"
    done
    grep -Eq "$PLANTET|\[|\]" <<<"$tekst" && nei "kanter: en verdi eller merkelapp står i $navn.pdf: ${tekst:0:300}"
  done
  ;;
prosjekt)
  # A project keeps its image readings sealed beside the scan buffer: a second run reads the same
  # pictures from them, delivers the same copies, and no reading stands in plain text on disk.
  mkdir -p "$t/bilder"
  "$py" - "$t/bilder" <<'PY'
import pathlib, sys
from PIL import Image, ImageDraw, ImageFont
d = pathlib.Path(sys.argv[1])
skrift = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 36)
bilde = Image.new("RGB", (1400, 220), "white")
tegn = ImageDraw.Draw(bilde)
tegn.text((30, 30), "Skriv til kari.nordmann@example.no om saken.", fill="black", font=skrift)
tegn.text((30, 120), "Ring Kari på telefon 912 34 567 i morgen.", fill="black", font=skrift)
bilde.save(d / "skjerm.png")
(d / "notat.txt").write_text("Notat om per.olsen@example.org og saken hans.\n", encoding="utf-8")
PY
  prosjekter=$XDG_DATA_HOME/no.vuzuv.app/prosjekter
  mkdir -p "$t/ut1" "$t/ut2"
  kjor forste rens "$t/bilder" --ut "$t/ut1" --godta-vilkar
  sjekk forste 'l.ok === true && l.filer.lest === 2 && l.skrevet.length === 2'
  lesninger=$(find "$prosjekter" -name 's-b-*.bok' | wc -l)
  [ "$lesninger" -ge 1 ] || nei "prosjekt: ingen bildelesning er tatt vare på ($(ls -R "$prosjekter" | tr '\n' ' '))"
  kjor andre rens "$t/bilder" --ut "$t/ut2" --godta-vilkar
  sjekk andre 'l.ok === true && l.filer.fraBuffer === 2 && l.skrevet.length === 2'
  for f in skjerm.png notat.txt; do
    cmp -s "$t/ut1/bilder-klar/$f" "$t/ut2/bilder-klar/$f" || nei "prosjekt: $f er ikke den samme kopien i andre kjøring"
  done
  grep -rEaq "kari|nordmann|example|912 ?34 ?567|per\.olsen|Skriv til|saken" "$prosjekter" && nei "prosjekt: en lesning står i klartekst i prosjektmappen"
  [ "$(find "$prosjekter" -name 's-b-*.bok' | wc -l)" -le "$lesninger" ] || nei "prosjekt: lesningene vokser fra kjøring til kjøring"
  ;;
*)
  echo "rens.sh: ukjent tilfelle $tilfelle" >&2
  exit 2
  ;;
esac
exit $feil

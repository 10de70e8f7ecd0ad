#!/usr/bin/env bash
# Office and PDF attachments of e-mails cleaned inside the mail copy: mails
# written by Python's email package carry a python-docx document, an openpyxl
# workbook and a reportlab PDF holding a name and an identity number. The mail
# copy is read back by Python's email parser, each attachment by python-docx,
# openpyxl and pdftotext: every attachment opens and holds neither value, under
# a name that holds none either. With full codes `vuzuv tilbake` gives the
# values back in the Office and PDF attachments.
#   epostvedlegg.sh <vuzuv>   (under xvfb-run)
set -uo pipefail
vuzuv=$1
t=$(mktemp -d)
trap '[ -n "${BEHOLD:-}" ] || rm -rf "$t"' EXIT
export HOME=$t/hjem XDG_DATA_HOME=$t/hjem/data XDG_CONFIG_HOME=$t/hjem/config XDG_CACHE_HOME=$t/hjem/cache
export WEBKIT_DISABLE_DMABUF_RENDERER=1 GDK_BACKEND=x11 NO_AT_BRIDGE=1 OMP_THREAD_LIMIT=1
mkdir -p "$HOME" "$t/kilde" "$t/ut" "$t/full"
py=/usr/bin/python3
feil=0
nei() { echo "epostvedlegg: $*" >&2; feil=1; }

"$py" - "$t/kilde" <<'PY' || { echo "epostvedlegg: e-postene ble ikke laget" >&2; exit 1; }
import io, os, sys, docx, openpyxl
from email.message import EmailMessage
from reportlab.pdfgen import canvas
ut = sys.argv[1]

def word():
    d = docx.Document()
    d.add_paragraph("Vedtak for Kari Nordmann, fødselsnummer 01017012345.")
    d.add_paragraph("Saken gjelder støtte til barnehageplass.")
    b = io.BytesIO(); d.save(b); return b.getvalue()

def bok():
    b = openpyxl.Workbook(); a = b.active; a.title = "Søkere"
    for rad in [("Navn", "Fødselsnummer"), ("Kari Nordmann", "01017012345")]:
        a.append(rad)
    f = io.BytesIO(); b.save(f); return f.getvalue()

def pdf():
    f = io.BytesIO(); c = canvas.Canvas(f)
    c.setFont("Helvetica", 14)
    c.drawString(72, 760, "Journalnotat for Kari Nordmann")
    c.drawString(72, 730, "Fodselsnummer 01017012345")
    c.showPage(); c.save(); return f.getvalue()

vedlegg = {
    "word": ("vedtak Kari Nordmann.docx", "application", "vnd.openxmlformats-officedocument.wordprocessingml.document", word()),
    "excel": ("soekere.xlsx", "application", "vnd.openxmlformats-officedocument.spreadsheetml.sheet", bok()),
    "pdf": ("journal.pdf", "application", "pdf", pdf()),
}
for navn, (filnavn, hoved, under, data) in vedlegg.items():
    m = EmailMessage()
    m["From"] = "Ola Hansen <ola.hansen@eksempel.no>"
    m["To"] = "Saksbehandler <post@kommune.no>"
    m["Subject"] = "Dokumentet i saken"
    m.set_content("Hei,\n\nDokumentet i saken ligger ved.\n\nHilsen Ola\n")
    m.add_attachment(data, maintype=hoved, subtype=under, filename=filnavn)
    with open(os.path.join(ut, f"{navn}.eml"), "wb") as f:
        f.write(bytes(m))
PY

# Reads each mail copy: the parser's defects, each attachment opened by its own reader; prints what it read.
les() {
  "$py" - "$@" <<'PY'
import io, os, subprocess, sys, docx, openpyxl
from email import policy
from email.parser import BytesParser
ok = True
for sti in sys.argv[1:]:
    with open(sti, "rb") as f:
        m = BytesParser(policy=policy.default).parse(f)
    if m.defects: print(f"FEIL {sti}: {m.defects}"); ok = False
    vedlegg = list(m.iter_attachments())
    if len(vedlegg) != 1: print(f"FEIL {sti}: {len(vedlegg)} vedlegg"); ok = False
    for v in vedlegg:
        navn = v.get_filename() or ""
        data = v.get_payload(decode=True) or b""
        print(f"NAVN {navn}")
        try:
            if navn.endswith(".docx"):
                tekst = "\n".join(p.text for p in docx.Document(io.BytesIO(data)).paragraphs)
            elif navn.endswith(".xlsx"):
                b = openpyxl.load_workbook(io.BytesIO(data))
                tekst = "\n".join(str(c.value) for a in b.worksheets for r in a.iter_rows() for c in r if c.value is not None)
            elif navn.endswith(".pdf"):
                tekst = subprocess.run(["pdftotext", "-", "-"], input=data, capture_output=True, check=True).stdout.decode()
            else:
                print(f"FEIL {sti}: vedlegget «{navn}» er ikke renset inn"); ok = False; continue
        except Exception as e:
            print(f"FEIL {sti}: «{navn}» åpnes ikke: {e}"); ok = False; continue
        print(f"TEKST {tekst}")
sys.exit(0 if ok else 1)
PY
}

"$vuzuv" rens "$t/kilde" --godta-vilkar --uten-prosjekt --ut "$t/ut" --stille >"$t/rens.json" 2>"$t/rens.feil" </dev/null ||
  nei "rens: kode $? ($(tail -c 600 "$t/rens.json") $(tail -3 "$t/rens.feil"))"
kopi=$(node -e 'console.log(JSON.parse(require("fs").readFileSync(process.argv[1], "utf8").trim().split("\n").pop()).kopimappe ?? "")' "$t/rens.json" 2>/dev/null)
if [ -z "$kopi" ] || [ ! -d "$kopi" ]; then
  nei "rens: ingen kopimappe ($(tail -c 600 "$t/rens.json"))"
else
  les "$kopi"/word.eml "$kopi"/excel.eml "$kopi"/pdf.eml >"$t/lest.txt" || nei "kopiene leses ikke: $(grep FEIL "$t/lest.txt")"
  for verdi in "Kari" "Nordmann" "01017012345"; do
    grep -q "$verdi" "$t/lest.txt" && nei "«$verdi» står igjen i et vedlegg: $(grep "$verdi" "$t/lest.txt" | head -3)"
  done
  for f in "$kopi"/*.eml; do grep -aq "Nordmann\|01017012345" "$f" && nei "$(basename "$f") holder en verdi i klartekst"; done
  grep -q "^Saken gjelder støtte til barnehageplass.$" "$t/lest.txt" || nei "Word-vedlegget mistet teksten som ikke er personopplysning"
  grep -q "Person" "$t/lest.txt" || nei "vedleggene har ingen koder: $(head -c 400 "$t/lest.txt")"
  rapport=$(ls "$kopi"/rapport*.txt 2>/dev/null | head -1)
  grep -q "Fødselsnummer: [3-9]" "$rapport" 2>/dev/null || nei "rapporten teller ikke vedleggenes fødselsnumre: $(grep -i "fødselsnummer" "$rapport" 2>/dev/null)"
  grep -q "^Filer: 3$" "$rapport" 2>/dev/null || nei "rapporten teller vedleggene som filer: $(grep "^Filer" "$rapport" 2>/dev/null)"
  node -e '
    const r = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
    const mangler = r.filer.filter((f) => !(f.skjult.fnr >= 1)).map((f) => f.kopi);
    if (mangler.length) { console.log(mangler.join(", ")); process.exit(1); }' "$kopi/rapport.json" >"$t/json.txt" ||
    nei "rapport.json teller ikke vedleggets fødselsnummer under e-posten: $(cat "$t/json.txt")"
fi

# With full codes the Office attachments come back as they were.
"$vuzuv" rens "$t/kilde" --kodeform full --godta-vilkar --uten-prosjekt --ut "$t/full" --stille >"$t/full.json" 2>"$t/full.feil" </dev/null ||
  nei "rens full: $(tail -c 600 "$t/full.json") $(tail -3 "$t/full.feil")"
fullkopi=$(node -e 'console.log(JSON.parse(require("fs").readFileSync(process.argv[1], "utf8").trim().split("\n").pop()).kopimappe ?? "")' "$t/full.json" 2>/dev/null)
if [ -n "$fullkopi" ] && [ -d "$fullkopi" ]; then
  "$vuzuv" tilbake "$fullkopi" --stille >"$t/tilbake.json" 2>"$t/tilbake.feil" </dev/null
  ny=$(node -e 'const l = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8").trim().split("\n").pop()); console.log(l.ok ? l.kopimappe : "")' "$t/tilbake.json" 2>/dev/null)
  if [ -z "$ny" ] || [ ! -d "$ny" ]; then
    nei "tilbake: $(cat "$t/tilbake.json" "$t/tilbake.feil" | tail -c 600)"
  else
    les "$ny"/word.eml "$ny"/excel.eml "$ny"/pdf.eml >"$t/tilbake.txt" || nei "tilbakeførte e-poster leses ikke: $(grep FEIL "$t/tilbake.txt")"
    grep -q "^TEKST Journalnotat for Kari Nordmann$" "$t/tilbake.txt" && grep -q "^Fodselsnummer 01017012345$" "$t/tilbake.txt" ||
      nei "tilbake: PDF-vedlegget fikk ikke verdiene igjen: $(grep -A2 "NAVN journal" "$t/tilbake.txt")"
    grep -q "^TEKST Vedtak for Kari Nordmann, fødselsnummer 01017012345." "$t/tilbake.txt" || nei "tilbake: Word-vedlegget fikk ikke verdiene igjen: $(head -c 400 "$t/tilbake.txt")"
    grep -q "^Kari Nordmann$" "$t/tilbake.txt" && grep -q "^01017012345$" "$t/tilbake.txt" || nei "tilbake: arbeidsboka fikk ikke verdiene igjen: $(head -c 400 "$t/tilbake.txt")"
    grep -q "^NAVN vedtak Kari Nordmann.docx$" "$t/tilbake.txt" || nei "tilbake: vedleggets navn kom ikke tilbake: $(grep NAVN "$t/tilbake.txt")"
  fi
else
  nei "rens full: ingen kopimappe"
fi
exit $feil

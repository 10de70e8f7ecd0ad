#!/usr/bin/env bash
# Pictures inside Office copies through the real binary: a Word file made by
# python-docx and a workbook made by openpyxl hold the public-domain astronaut
# photo (python3-skimage's astronaut.png, and tests/data/bilder/astronaut.jpg),
# a picture with a printed name and identity number, and a plain picture; the
# photo as a PNG file and the name picture as a JPEG file lie beside them. They
# are cleaned with `vuzuv rens --kodeform full` (the face pixelated, the text
# covered, the cut-outs sealed into the pictures) and restored with
# `vuzuv tilbake`. PIL compares the restored pictures with the sources: PNG
# exactly, JPEG within its tolerance; the plain picture leaves restore as the
# copy had it; the image files' containers are read by an independent reader
# (testdata/bilde/les_utsnitt.py). A copy whose name picture was sealed on
# another machine restores its text and names that picture; an image file
# sealed there is not restored and is listed with the reason.
#   tilbake_bilder.sh <vuzuv>   (under xvfb-run)
set -uo pipefail
vuzuv=$1
data=$(cd "$(dirname "$0")/../data" && pwd)
lesutsnitt=$(cd "$(dirname "$0")/../../web/testdata/bilde" && pwd)/les_utsnitt.py
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
export WEBKIT_DISABLE_DMABUF_RENDERER=1 GDK_BACKEND=x11 NO_AT_BRIDGE=1 OMP_THREAD_LIMIT=1
hjem() { export HOME=$t/$1 XDG_DATA_HOME=$t/$1/data XDG_CONFIG_HOME=$t/$1/config XDG_CACHE_HOME=$t/$1/cache; mkdir -p "$HOME"; }
py=/usr/bin/python3
feil=0
nei() { echo "tilbake_bilder: $*" >&2; feil=1; }
json() { node -e "const l = JSON.parse(require('fs').readFileSync(process.argv[1], 'utf8')); $2" "$1"; }

mkdir -p "$t/kilde" "$t/bilder"
cp /usr/lib/python3/dist-packages/skimage/data/astronaut.png "$t/bilder/astronaut.png"
cp "$data/bilder/astronaut.jpg" "$t/bilder/astronaut.jpg"
$py - "$t/kilde" "$t/bilder" <<'PY'
import os, sys, docx, openpyxl
from docx.shared import Cm
from openpyxl.drawing.image import Image as XlBilde
from PIL import Image, ImageDraw, ImageFont
ut, b = sys.argv[1], sys.argv[2]
skrift = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 44)
navn = Image.new("RGB", (1100, 260), "white")
d = ImageDraw.Draw(navn)
d.text((40, 40), "Søker: Kari Nordmann", font=skrift, fill="black")
d.text((40, 140), "Fødselsnummer 01017012345", font=skrift, fill="black")
navn.save(os.path.join(b, "navn.png"))
# Nothing to find: a soft colour ramp.
rampe = Image.linear_gradient("L").resize((300, 200)).convert("RGB")
rampe.save(os.path.join(b, "rampe.png"))
# Image files of their own beside the documents.
Image.open(os.path.join(b, "astronaut.png")).save(os.path.join(ut, "bilde.png"))
navn.save(os.path.join(ut, "navn.jpg"), quality=90)
navn.save(os.path.join(b, "navn.jpg"), quality=90)
d = docx.Document()
d.add_paragraph("Vedtak for Kari Nordmann, fødselsnummer 01017012345.")
for f in ["astronaut.png", "navn.png", "rampe.png"]:
    d.add_picture(os.path.join(b, f), width=Cm(8))
d.add_paragraph("Saksbehandler: Ola Hansen")
d.save(os.path.join(ut, "vedtak.docx"))
bok = openpyxl.Workbook()
a = bok.active
a.title = "Søkere"
for rad in [("Navn", "Fødselsnummer"), ("Kari Nordmann", "01017012345"), ("Ola Hansen", "15057512345")]:
    a.append(rad)
a.add_image(XlBilde(os.path.join(b, "astronaut.jpg")), "D2")
a.add_image(XlBilde(os.path.join(b, "navn.png")), "D30")
bok.save(os.path.join(ut, "liste.xlsx"))
PY

# What a reader sees of the text, to compare with the original.
tekst() {
  $py - "$1" <<'PY'
import sys
sti = sys.argv[1]
if sti.endswith(".docx"):
    import docx
    for p in docx.Document(sti).paragraphs: print(repr(p.text))
else:
    import openpyxl
    for r in openpyxl.load_workbook(sti).active.iter_rows():
        for c in r:
            if c.value is not None: print(c.coordinate, repr(c.value))
PY
}

# bilder <copy> <restored> <source pictures…>: each media part is named by the source picture it was made from
# and compared with it by PIL: the largest difference, the mean, and the largest mean over a 16 × 16 block.
bilder() {
  $py - "$@" <<'PY'
import io, json, sys, zipfile
import numpy as np
from PIL import Image
kopi, tilbake, *kilder = sys.argv[1:]
def piksler(b): return np.asarray(Image.open(io.BytesIO(b)).convert("RGB"), dtype=np.int16)
def avvik(a, b):
    if a.shape != b.shape: return {"størrelse": [a.shape, b.shape]}
    d = np.abs(a - b)
    h, w = d.shape[0] // 16 * 16, d.shape[1] // 16 * 16
    blokk = d[:h, :w].reshape(h // 16, 16, w // 16, 16, 3).mean(axis=(1, 3, 4)).max()
    return {"størst": int(d.max()), "snitt": round(float(d.mean()), 3), "blokk": round(float(blokk), 2)}
kz, tz = zipfile.ZipFile(kopi), zipfile.ZipFile(tilbake)
kilde = {k: open(k, "rb").read() for k in kilder}
ut = {}
for n in kz.namelist():
    if "/media/" not in n: continue
    kb, tb = kz.read(n), tz.read(n)
    kp = piksler(kb)
    # The source picture is the one the copy's picture is nearest to in size and pixels.
    navn, kp0 = min(((k, piksler(b)) for k, b in kilde.items() if piksler(b).shape == kp.shape),
                    key=lambda x: np.abs(x[1] - kp).mean())
    ut[n] = {"kilde": navn.rsplit("/", 1)[-1], "kopi": avvik(kp0, kp), "tilbake": avvik(kp0, piksler(tb)),
             "urørt": kb == tb, "format": Image.open(io.BytesIO(tb)).format}
print(json.dumps(ut))
PY
}

hjem hjem
mkdir -p "$t/ut"
"$vuzuv" rens "$t/kilde" --kodeform full --godta-vilkar --uten-prosjekt --ut "$t/ut" --stille >"$t/rens.json" 2>"$t/rens.feil" || nei "rens: $(cat "$t/rens.json" "$t/rens.feil")"
kopi=$(json "$t/rens.json" 'console.log(l.kopimappe ?? "")' 2>/dev/null)
[ -d "$kopi" ] || { nei "rens: ingen kopimappe i $(cat "$t/rens.json")"; exit 1; }
for f in vedtak.docx liste.xlsx; do
  [ -f "$kopi/$f" ] || { nei "rens: $f ble ikke skrevet: $(cat "$t/rens.json")"; continue; }
  mkdir -p "$t/media/$f"
  (cd "$t/media/$f" && unzip -qo "$kopi/$f" '*/media/*')
  for b in "$t/media/$f"/*/media/*; do
    tesseract "$b" - -l nor 2>/dev/null | grep -Eq "Nordmann|01017012345|12345" && nei "rens: $f: ${b##*/} viser verdien"
  done
done

"$vuzuv" tilbake "$kopi" --stille >"$t/tilbake.json" 2>"$t/tilbake.feil"
kode=$?
ny=$(json "$t/tilbake.json" '
  if (!l.ok || !(l.tilbakeført?.koder > 0) || !(l.tilbakeført?.områder >= 4) || l.tilbakeført.ikke !== 0) process.exit(1);
  console.log(l.kopimappe);') || nei "tilbake: kode $kode: $(cat "$t/tilbake.json" "$t/tilbake.feil")"
if [ -d "$ny" ]; then
  for f in vedtak.docx liste.xlsx; do
    [ "$(tekst "$ny/$f")" = "$(tekst "$t/kilde/$f")" ] || nei "tilbake: $f leses ikke likt originalen: $(diff <(tekst "$t/kilde/$f") <(tekst "$ny/$f") | head -6)"
  done
  bilder "$kopi/vedtak.docx" "$ny/vedtak.docx" "$t/bilder/astronaut.png" "$t/bilder/navn.png" "$t/bilder/rampe.png" >"$t/vedtak-bilder.json" || nei "PIL leste ikke vedtak.docx"
  bilder "$kopi/liste.xlsx" "$ny/liste.xlsx" "$t/bilder/astronaut.jpg" "$t/bilder/navn.png" >"$t/liste-bilder.json" || nei "PIL leste ikke liste.xlsx"
  # PNG exact; JPEG, encoded again, within its tolerance (the copy's own changes are far larger); the plain
  # picture untouched by restore.
  node -e '
    const fs = require("fs");
    const feil = [];
    for (const [fil, ventet] of [["vedtak", ["astronaut.png", "navn.png", "rampe.png"]], ["liste", ["astronaut.jpg", "navn.png"]]]) {
      const b = JSON.parse(fs.readFileSync(process.argv[1] + "/" + fil + "-bilder.json", "utf8"));
      const kilder = Object.values(b).map((d) => d.kilde).sort();
      if (JSON.stringify(kilder) !== JSON.stringify(ventet.sort())) feil.push(`${fil}: bildene er ${kilder}`);
      for (const [del, d] of Object.entries(b)) {
        const hva = `${fil} ${del} (${d.kilde})`;
        console.error(hva, "kopi", JSON.stringify(d.kopi), "tilbake", JSON.stringify(d.tilbake));
        if (d.kilde === "rampe.png") {
          if (!d.urørt) feil.push(`${hva}: endret av tilbakeføringen`);
          if (d.kopi.størst !== 0) feil.push(`${hva}: endret i kopien: ${JSON.stringify(d.kopi)}`);
          continue;
        }
        if (!(d.kopi.blokk > 40)) feil.push(`${hva}: kopien er ikke sladdet: ${JSON.stringify(d.kopi)}`);
        if (d.kilde.endsWith(".png") ? d.tilbake.størst !== 0 : !(d.tilbake.snitt < 2 && d.tilbake.blokk < 8))
          feil.push(`${hva}: pikslene er ikke som i originalen: ${JSON.stringify(d.tilbake)}`);
        if (d.format !== (d.kilde.endsWith(".png") ? "PNG" : "JPEG")) feil.push(`${hva}: ${d.format}`);
      }
    }
    if (feil.length) { console.log(feil.join("\n")); process.exit(1); }' "$t" || nei "bildene: $(cat "$t/vedtak-bilder.json" "$t/liste-bilder.json" | head -c 1500)"
  # A picture drawn back is its original's pixels in new bytes: the report also says the file is not the original's bytes.
  grep -q "vedtak.docx — .*sladdede områder lagt tilbake (2 bilde(r) i dokumentet gjort om; filen er ikke byte for byte lik originalen (word/media/image1.png, word/media/image2.png har annet innhold))" "$ny/Vuzuv — tilbakeført.txt" \
    || nei "rapporten: $(grep vedtak "$ny/Vuzuv — tilbakeført.txt")"
fi

# The image files: the copy's container as an independent reader walks it, the restored pixels as PIL sees them.
for f in bilde.png navn.jpg; do
  [ -f "$kopi/$f" ] || { nei "rens: $f ble ikke skrevet"; continue; }
  $py "$lesutsnitt" "$kopi/$f" >"$t/$f.beholder.json" || { nei "les_utsnitt: $f: $(cat "$t/$f.beholder.json")"; continue; }
  node -e '
    const b = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
    const ok = b.har && (process.argv[2].endsWith(".png") ? JSON.stringify(b.typer.slice(-2)) === "[\"moUt\",\"IEND\"]" : b.markører[0] === 0xe0 && b.markører[1] === 0xeb);
    process.exit(ok ? 0 : 1)' "$t/$f.beholder.json" "$f" || nei "$f: beholderen stemmer ikke: $(cat "$t/$f.beholder.json")"
  [ -d "${ny:-}" ] || continue
  $py - "$t/kilde/$f" "$kopi/$f" "$ny/$f" <<'PY' || nei "tilbake: $f er ikke som originalen"
import sys
import numpy as np
from PIL import Image
kilde, kopi, tilbake = (np.asarray(Image.open(s).convert("RGB"), dtype=np.int16) for s in sys.argv[1:])
png = sys.argv[1].endswith(".png")
d, k = np.abs(tilbake - kilde), np.abs(kopi - kilde)
print(sys.argv[1].rsplit("/", 1)[-1], "kopi", int(k.max()), round(float(k.mean()), 3), "tilbake", int(d.max()), round(float(d.mean()), 3), file=sys.stderr)
sys.exit(0 if k.max() > 100 and (d.max() == 0 if png else d.mean() < 2) and Image.open(sys.argv[3]).format == ("PNG" if png else "JPEG") else 1)
PY
done

# The name picture of the Word copy sealed on another machine, laid into this machine's copy: the text
# restores, the picture is named and stays as the copy had it, the astronaut is drawn back.
hjem annen
mkdir -p "$t/annen-kilde" "$t/annen-ut"
cp "$t/kilde/vedtak.docx" "$t/kilde/bilde.png" "$t/annen-kilde/"
"$vuzuv" rens "$t/annen-kilde" --kodeform full --godta-vilkar --uten-prosjekt --ut "$t/annen-ut" --stille >"$t/annen.json" 2>"$t/annen.feil" || nei "rens, annen nøkkel: $(cat "$t/annen.json" "$t/annen.feil")"
annen=$(json "$t/annen.json" 'console.log(l.kopimappe ?? "")' 2>/dev/null)
hjem hjem
mkdir -p "$t/blandet-klar"
navnedel=$(node -e 'const b = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")); console.log(Object.keys(b).find((k) => b[k].kilde === "navn.png") ?? "")' "$t/vedtak-bilder.json" 2>/dev/null)
if [ -f "$annen/vedtak.docx" ] && [ -n "$navnedel" ]; then
  $py - "$kopi/vedtak.docx" "$annen/vedtak.docx" "$t/blandet-klar/vedtak.docx" "$navnedel" <<'PY'
import sys, zipfile
egen, fremmed, ut, del_ = sys.argv[1:]
with zipfile.ZipFile(egen) as e, zipfile.ZipFile(fremmed) as f, zipfile.ZipFile(ut, "w", zipfile.ZIP_DEFLATED) as u:
    for i in e.infolist():
        u.writestr(i, f.read(del_) if i.filename == del_ else e.read(i.filename))
PY
  cp "$annen/bilde.png" "$t/blandet-klar/"
  "$vuzuv" tilbake "$t/blandet-klar" --stille >"$t/blandet.json" 2>"$t/blandet.feil"
  bl=$(json "$t/blandet.json" 'if (!l.ok || !(l.tilbakeført?.koder > 0) || l.tilbakeført.ikke !== 1) process.exit(1); console.log(l.kopimappe);') \
    || nei "blandet: $(cat "$t/blandet.json" "$t/blandet.feil")"
  if [ -d "$bl" ]; then
    [ "$(tekst "$bl/vedtak.docx")" = "$(tekst "$t/kilde/vedtak.docx")" ] || nei "blandet: teksten er ikke tilbakeført"
    rapport=$(grep "vedtak.docx — " "$bl/Vuzuv — tilbakeført.txt")
    for del in "(1 bilde(r) i dokumentet gjort om; 1 bilde(r) i dokumentet kunne ikke gjøres om; " \
      "$navnedel: utsnittene i bildet er laget med en nøkkel Vuzuv ikke har, eller endret"; do
      grep -qF "$del" <<<"$rapport" || nei "blandet: rapporten mangler «$del»: $rapport"
    done
    grep -qF "bilde.png — bildet kan ikke gjøres om: utsnittene i bildet er laget med en nøkkel Vuzuv ikke har, eller endret" "$bl/Vuzuv — tilbakeført.txt" \
      || nei "blandet: bildefilen er ikke nevnt: $(cat "$bl/Vuzuv — tilbakeført.txt")"
    [ -e "$bl/bilde.png" ] && nei "blandet: bildefilen ble skrevet"
    cmp -s <(unzip -p "$bl/vedtak.docx" "$navnedel") <(unzip -p "$annen/vedtak.docx" "$navnedel") || nei "blandet: det fremmede bildet er endret"
    bilder "$t/blandet-klar/vedtak.docx" "$bl/vedtak.docx" "$t/bilder/astronaut.png" "$t/bilder/navn.png" "$t/bilder/rampe.png" >"$t/blandet-bilder.json"
    node -e 'const b = Object.values(JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"))).find((d) => d.kilde === "astronaut.png");
      process.exit(b && b.tilbake.størst === 0 ? 0 : 1)' "$t/blandet-bilder.json" || nei "blandet: astronauten er ikke tilbakeført: $(cat "$t/blandet-bilder.json")"
  fi
else
  nei "annen nøkkel: ingen kopi av vedtak.docx ($(cat "$t/annen.json")) eller ingen navnebilde"
fi
exit $feil

#!/usr/bin/env bash
# The README's first command on the bundled sample case, on a machine without
# a display: every file is delivered and verified, and readers of our own
# choosing (pdftotext, tesseract over pdftoppm, unzip, Python's email package)
# find none of the planted values in the copies.
#   eksempel.sh <vuzuv> <eksempler-mappen>
set -uo pipefail
vuzuv=$1 eksempler=$2
t=$(mktemp -d)
trap '[ -n "${BEHOLD:-}" ] || rm -rf "$t"' EXIT
export HOME=$t/hjem XDG_DATA_HOME=$t/hjem/data XDG_CONFIG_HOME=$t/hjem/config XDG_CACHE_HOME=$t/hjem/cache
export WEBKIT_DISABLE_DMABUF_RENDERER=1 NO_AT_BRIDGE=1
mkdir -p "$HOME"
cp -a "$eksempler/sak" "$t/sak"

env -u DISPLAY -u WAYLAND_DISPLAY "$vuzuv" rens "$t/sak" --godta-vilkar >"$t/ut.json" 2>"$t/feil.txt" </dev/null
kode=$?
if [ "$kode" != 0 ]; then
  echo "eksempel: kode $kode" >&2; tail -5 "$t/feil.txt" >&2; cat "$t/ut.json" >&2; exit 1
fi

/usr/bin/python3 - "$t/ut.json" "$t/sak-klar" "$eksempler/sak-verdier.json" <<'PY'
import email, email.policy, json, pathlib, subprocess, sys, tempfile, zipfile
linje = json.loads(pathlib.Path(sys.argv[1]).read_text().strip().splitlines()[-1])
klar = pathlib.Path(sys.argv[2])
fasit = json.loads(pathlib.Path(sys.argv[3]).read_text())
feil = []
if linje["kopimappe"] != str(klar): feil.append(f"kopimappe {linje['kopimappe']}")
if sorted(s["kilde"] for s in linje["skrevet"]) != sorted(fasit["filer"]): feil.append(f"skrevet {linje['skrevet']}")
for rapport in ("rapport.txt", "rapport.json"):
    if not (klar / rapport).is_file(): feil.append(f"{rapport} mangler")
if linje["ikkeLevert"] or linje.get("stårIgjen"): feil.append(f"ikke levert {linje['ikkeLevert']} {linje.get('stårIgjen')}")

def ocr(bilde):
    return subprocess.run(["tesseract", str(bilde), "-", "-l", "nor"], capture_output=True, text=True).stdout

def les(fil):
    if fil.suffix == ".pdf":
        tekst = subprocess.run(["pdftotext", str(fil), "-"], capture_output=True, text=True, check=True).stdout
        with tempfile.TemporaryDirectory() as d:
            subprocess.run(["pdftoppm", "-r", "150", "-png", str(fil), f"{d}/side"], check=True)
            tekst += "".join(ocr(p) for p in sorted(pathlib.Path(d).glob("side*.png")))
        return tekst
    if fil.suffix in (".docx", ".xlsx", ".pptx"):
        with zipfile.ZipFile(fil) as z:
            return "\n".join(z.read(n).decode("utf-8", "replace") for n in z.namelist())
    if fil.suffix in (".jpg", ".png"):
        return ocr(fil)
    if fil.suffix == ".eml":
        m = email.message_from_bytes(fil.read_bytes(), policy=email.policy.compat32)
        deler = [str(v) for _, v in m.items()]
        for p in m.walk():
            innhold = p.get_payload(decode=True)
            if innhold: deler.append(innhold.decode(p.get_content_charset() or "utf-8", "replace"))
        return "\n".join(deler)
    return fil.read_text(encoding="utf-8", errors="replace")

for fil in sorted(klar.rglob("*")):
    if not fil.is_file() or fil.name.startswith("rapport.") or fil.name.startswith(".vuzuv"): continue
    tekst = les(fil)
    igjen = [v for v in fasit["verdier"] if v.lower() in tekst.lower()]
    if igjen: feil.append(f"{fil.name}: {igjen}")
# The care note's private sentence is coded away whole; the sentence that only says who was there stays.
notat = (klar / "notat.txt").read_text(encoding="utf-8")
if "trappene" in notat or "[Merknad" not in notat: feil.append(f"notat.txt: den private setningen står: {notat!r}")
if "var til stede." not in notat: feil.append(f"notat.txt: «var til stede.» er borte: {notat!r}")
if feil:
    print("eksempel:", *feil, sep="\n  ", file=sys.stderr)
    sys.exit(1)
PY

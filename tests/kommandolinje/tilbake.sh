#!/usr/bin/env bash
# Round trip through the real binary: a folder of Python-made text files is
# cleaned with `vuzuv rens --kodeform kort|full`, the copy is restored with
# `vuzuv tilbake`, and every restored file must equal its original byte for byte.
#   tilbake.sh <vuzuv>   (under xvfb-run)
set -uo pipefail
vuzuv=$1
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
export HOME=$t/hjem XDG_DATA_HOME=$t/hjem/data XDG_CONFIG_HOME=$t/hjem/config XDG_CACHE_HOME=$t/hjem/cache
export WEBKIT_DISABLE_DMABUF_RENDERER=1 GDK_BACKEND=x11 NO_AT_BRIDGE=1
mkdir -p "$HOME"
feil=0
nei() { echo "tilbake: $*" >&2; feil=1; }

# The originals: CRLF, a byte-order mark, Base64 runs, and Norwegian letters.
/usr/bin/python3 - "$t/kilde" <<'PY'
import base64, csv, io, json, os, sys
ut = sys.argv[1]
os.makedirs(os.path.join(ut, "under"))
def skriv(navn, tekst, bom=False):
    with open(os.path.join(ut, navn), "wb") as f:
        f.write((b"\xef\xbb\xbf" if bom else b"") + tekst.encode("utf-8"))
vedlegg = base64.b64encode("Hilsen fra Kari Nordmann, fnr. 01017012345, kari.nordmann@eksempel.no".encode()).decode()
open(os.path.join(ut, "..", "vedlegg.b64"), "w").write(vedlegg)
skriv("brev.txt", "Til Kari Nordmann\r\nFødselsnummer: 01017012345\r\nRing Kari Nordmann på 22 33 44 55.\r\nVedlegg: " + vedlegg + "\r\n", bom=True)
skriv("notat.md", "# Notat om Kari Nordmann\n\nKari Nordmann bor i Storgata 1, 0155 Oslo.\n\nE-post: kari.nordmann@eksempel.no\n")
b = io.StringIO()
w = csv.writer(b, delimiter=";", lineterminator="\r\n")
w.writerows([["navn", "fnr", "telefon"], ["Kari Nordmann", "01017012345", "22 33 44 55"], ["Ola Hansen", "15057512345", "99 88 77 66"]])
skriv("liste.csv", b.getvalue(), bom=True)
skriv("under/data.json", json.dumps({"navn": "Ola Hansen", "epost": "ola.hansen@eksempel.no",
    "vedlegg": base64.b64encode("Hilsen fra Kari Nordmann, fnr. 01017012345, kari.nordmann@eksempel.no".encode()).decode()}, ensure_ascii=False, indent=2) + "\n")
PY

mkdir -p "$t/ut-full" "$t/ut-kort" "$t/ut-lapp"
for form in full kort; do
  "$vuzuv" rens "$t/kilde" --kodeform $form --godta-vilkar --uten-prosjekt --ut "$t/ut-$form" --stille >"$t/rens-$form.json" 2>"$t/rens-$form.feil"
  kode=$?
  [ $kode = 0 ] || { nei "rens $form: kode $kode: $(cat "$t/rens-$form.json" "$t/rens-$form.feil")"; continue; }
  kopi=$(node -e 'const l = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")); console.log(l.kopimappe ?? "")' "$t/rens-$form.json")
  [ -d "$kopi" ] || { nei "rens $form: ingen kopimappe i $(cat "$t/rens-$form.json")"; continue; }
  grep -q "01017012345" "$kopi/brev.txt" && nei "rens $form: fødselsnummeret står i kopien"
  for f in brev.txt notat.md liste.csv under/data.json; do
    cmp -s "$t/kilde/$f" "$kopi/$f" && nei "rens $form: $f er ikke renset"
  done
  grep -qF "$(cat "$t/vedlegg.b64")" "$kopi/brev.txt" && nei "rens $form: Base64-feltet er ikke renset"

  "$vuzuv" tilbake "$kopi" --stille >"$t/tilbake-$form.json" 2>"$t/tilbake-$form.feil"
  kode=$?
  [ $kode = 0 ] || { nei "tilbake $form: kode $kode: $(cat "$t/tilbake-$form.json" "$t/tilbake-$form.feil")"; continue; }
  ny=$(node -e '
    const l = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
    if (!l.ok || l.kommando !== "tilbake" || !(l.tilbakeført?.koder > 0) || l.tilbakeført.ikke !== 0 || l.tilbakeført.ukjenteKoder !== 0) process.exit(1);
    console.log(l.kopimappe);' "$t/tilbake-$form.json") || { nei "tilbake $form: svaret stemmer ikke: $(cat "$t/tilbake-$form.json")"; continue; }
  [ -d "$ny" ] || { nei "tilbake $form: mappen $ny finnes ikke"; continue; }
  for f in brev.txt notat.md liste.csv under/data.json; do
    cmp -s "$t/kilde/$f" "$ny/$f" || nei "tilbake $form: $f er ikke lik originalen: $(head -c 400 "$ny/$f" | od -c | head -5)"
  done
  [ -f "$ny/Vuzuv — tilbakeført.txt" ] || nei "tilbake $form: rapporten mangler"
  # One document: restored beside the copy.
  if [ $form = full ]; then
    "$vuzuv" tilbake "$kopi/notat.md" --stille >"$t/dok.json" 2>"$t/dok.feil"
    kode=$?
    dok=$(node -e '
      const l = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
      if (!l.ok || l.vedSiden !== true || l.tilbakeført?.filer !== 1) process.exit(1);
      console.log(l.kopi);' "$t/dok.json") || nei "tilbake dokument: kode $kode: $(cat "$t/dok.json" "$t/dok.feil")"
    [ -n "$dok" ] && { cmp -s "$t/kilde/notat.md" "$dok" || nei "tilbake dokument: $dok er ikke lik originalen"; }
  fi
  # The copy itself is never changed.
  grep -q "01017012345" "$kopi/brev.txt" && nei "tilbake $form: kopien ble endret"
done

# A label copy has nothing to restore: a Norwegian refusal with code 1.
"$vuzuv" rens "$t/kilde" --kodeform lapp --godta-vilkar --uten-prosjekt --ut "$t/ut-lapp" --stille >"$t/rens-lapp.json" 2>/dev/null
lapp=$(node -e 'console.log(JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")).kopimappe ?? "")' "$t/rens-lapp.json" 2>/dev/null)
if [ -d "$lapp" ]; then
  "$vuzuv" tilbake "$lapp" --stille >"$t/tilbake-lapp.json" 2>/dev/null
  kode=$?
  [ $kode = 1 ] || nei "tilbake lapp: kode $kode"
  grep -q "Fant ingen koder Vuzuv kan tilbakeføre i mappen" "$t/tilbake-lapp.json" || nei "tilbake lapp: $(cat "$t/tilbake-lapp.json")"
else
  nei "rens lapp: $(cat "$t/rens-lapp.json")"
fi
exit $feil

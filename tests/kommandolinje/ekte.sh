#!/usr/bin/env bash
# Real documents with planted personal data (tests/data/ekte/lag_korpus.py:
# reportlab, PIL, Python's email and mailbox packages) through `vuzuv rens`;
# every copy read back by other readers (pdftotext, pdfinfo, pdfdetach, qpdf,
# tesseract, Python's strict e-mail parser, plain search) must hold none of
# the planted values, and every file must be delivered.
#   ekte.sh <vuzuv> <tests/data>        (run under xvfb-run)
set -uo pipefail
vuzuv=$1 data=$2
t=$(mktemp -d)
trap '[ -n "${BEHOLD:-}" ] || rm -rf "$t"' EXIT
export HOME=$t/hjem XDG_DATA_HOME=$t/hjem/data XDG_CONFIG_HOME=$t/hjem/config XDG_CACHE_HOME=$t/hjem/cache
export WEBKIT_DISABLE_DMABUF_RENDERER=1 GDK_BACKEND=x11 NO_AT_BRIDGE=1 OMP_THREAD_LIMIT=1
mkdir -p "$HOME"
py=/usr/bin/python3
feil=0
nei() { echo "ekte: $*" >&2; feil=1; }

"$py" "$data/ekte/lag_korpus.py" "$t/korpus" --raskt || { echo "ekte: korpuset ble ikke laget" >&2; exit 1; }
"$vuzuv" rens "$t/korpus" --godta-vilkar --uten-prosjekt --stille >"$t/ut.json" 2>"$t/feil.txt" </dev/null
kode=$?
[ "$kode" -gt 128 ] && { echo "ekte: vuzuv døde med kode $kode ($(tail -3 "$t/feil.txt"))" >&2; exit 1; }
[ "$kode" = 0 ] || nei "rens: kode $kode ($(tail -c 600 "$t/ut.json") $(tail -3 "$t/feil.txt"))"
node -e '
  const l = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8").trim().split("\n").pop());
  const filer = Object.keys(JSON.parse(require("fs").readFileSync(process.argv[2], "utf8")));
  const skrevet = new Set(l.skrevet.map((s) => s.kilde));
  const mangler = filer.filter((f) => !skrevet.has(f));
  if (mangler.length || l.ikkeLevert.length) { console.log("ikke levert: " + mangler.join(", ") + " " + JSON.stringify(l.ikkeLevert)); process.exit(1); }' \
  "$t/ut.json" "$t/plantet.json" || nei "rens leverte ikke alle filene"
"$py" "$data/ekte/les_kopier.py" "$t/korpus-klar" "$t/plantet.json" --resultat "$t/ut.json" >"$t/lekk.txt" ||
  nei "står igjen i kopiene:
$(cat "$t/lekk.txt")"
exit $feil

#!/usr/bin/env bash
# A slice of the office-writing corpus (tests/data/lekkasje/lag.py: case notes,
# letters, decisions, HR sheets, e-mail threads and CSV exports, with names of
# many origins and numbers written as people write them) through `vuzuv rens`;
# every copy read back by readers that share nothing with Vuzuv (python-docx,
# openpyxl, every zip part, pdftotext, Python's e-mail parser, plain search).
# A planted value in a copy the answer calls clean, an ordinary word gone, or
# a copy not made, fails.
#   lekkasje.sh <vuzuv> <tests/data/lekkasje>   (under xvfb-run)
set -uo pipefail
vuzuv=$1 korpus=$2
t=$(mktemp -d)
trap '[ -n "${BEHOLD:-}" ] || rm -rf "$t"' EXIT
export HOME=$t/hjem XDG_DATA_HOME=$t/hjem/data XDG_CONFIG_HOME=$t/hjem/config XDG_CACHE_HOME=$t/hjem/cache
export WEBKIT_DISABLE_DMABUF_RENDERER=1 GDK_BACKEND=x11 NO_AT_BRIDGE=1 OMP_THREAD_LIMIT=1
mkdir -p "$HOME"

/usr/bin/python3 "$korpus/lag.py" "$t/kilde" --utvalg || { echo "lekkasje: korpuset ble ikke laget" >&2; exit 1; }
"$vuzuv" rens "$t/kilde" --godta-vilkar --uten-prosjekt --stille >"$t/svar.json" 2>"$t/feil" </dev/null
kode=$?
if [ "$kode" != 0 ] && [ "$kode" != 2 ]; then
  echo "lekkasje: vuzuv rens ga kode $kode: $(tail -5 "$t/feil")" >&2
  exit 1
fi
/usr/bin/python3 "$korpus/les.py" "$t/kilde" "$t/plantet.json" "$t/svar.json"

#!/usr/bin/env bash
# A slice of the corpus of shapes the other corpora lack (tests/data/lekkasje2/lag.py:
# text drawn glyph by glyph, spaced, invisible or under a picture; PDF form choices,
# notes and attached files; Word endnotes, hidden runs, moves, merge fields, comment
# replies, text boxes, SmartArt, HTML chunks, document variables; threaded comments,
# chart titles and far cells; CSV in Windows-1252, UTF-8 with BOM and UTF-16; HTML-only
# and forwarded e-mail; values over line breaks; names in file and folder names)
# through `vuzuv rens`, each copy read back by readers that share nothing with Vuzuv.
# A planted value in a copy the answer calls clean, an ordinary word gone, a copy not
# made or a copy that does not open, fails.
#   lekkasje2.sh <vuzuv> <tests/data/lekkasje2> [kodeform]   (under xvfb-run)
set -uo pipefail
vuzuv=$1 korpus=$2 kodeform=${3:-lapp}
t=$(mktemp -d)
trap '[ -n "${BEHOLD:-}" ] || rm -rf "$t"' EXIT
export HOME=$t/hjem XDG_DATA_HOME=$t/hjem/data XDG_CONFIG_HOME=$t/hjem/config XDG_CACHE_HOME=$t/hjem/cache
export WEBKIT_DISABLE_DMABUF_RENDERER=1 GDK_BACKEND=x11 NO_AT_BRIDGE=1 OMP_THREAD_LIMIT=1
mkdir -p "$HOME"

/usr/bin/python3 "$korpus/lag.py" "$t/kilde" --utvalg || { echo "lekkasje2: korpuset ble ikke laget" >&2; exit 1; }
"$vuzuv" rens "$t/kilde" --godta-vilkar --uten-prosjekt --stille --kodeform "$kodeform" >"$t/svar.json" 2>"$t/feil" </dev/null
kode=$?
if [ "$kode" != 0 ] && [ "$kode" != 2 ]; then
  echo "lekkasje2: vuzuv rens ga kode $kode: $(tail -5 "$t/feil")" >&2
  exit 1
fi
/usr/bin/python3 "$korpus/les.py" "$t/kilde" "$t/plantet.json" "$t/svar.json"

#!/usr/bin/env bash
# A three-page TIFF (PIL) through `vuzuv rens`: pages 2 and 3 hold an identity
# number and a name. Every page becomes a PNG copy of its own; tesseract and
# PIL read each back: none of the planted values, one page each at the page's
# size, and the report's image line counts the three pages.
#   tiff.sh <vuzuv>        (run under xvfb-run)
set -uo pipefail
vuzuv=$1
t=$(mktemp -d)
trap '[ -n "${BEHOLD:-}" ] || rm -rf "$t"' EXIT
export HOME=$t/hjem XDG_DATA_HOME=$t/hjem/data XDG_CONFIG_HOME=$t/hjem/config XDG_CACHE_HOME=$t/hjem/cache
export WEBKIT_DISABLE_DMABUF_RENDERER=1 GDK_BACKEND=x11 NO_AT_BRIDGE=1 OMP_THREAD_LIMIT=1
mkdir -p "$HOME" "$t/saker"
py=/usr/bin/python3
feil=0
nei() { echo "tiff: $*" >&2; feil=1; }

"$py" - "$t/saker/sider.tif" <<'PY' || { echo "tiff: filen ble ikke laget" >&2; exit 1; }
import sys
from PIL import Image, ImageDraw, ImageFont
f = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 44)
def side(linjer):
    b = Image.new("L", (1100, 360), 255)
    d = ImageDraw.Draw(b)
    for i, l in enumerate(linjer):
        d.text((40, 30 + 90 * i), l, font=f, fill=0)
    return b
s = [side(["Side en", "Vedtak om tilskudd"]), side(["Side to", "Lars Johansen", "Fnr 12046720111"]),
     side(["Side tre", "Nora Eriksen", "Fnr 13097248022"])]
s[0].save(sys.argv[1], save_all=True, append_images=s[1:], compression="tiff_lzw")
PY

"$vuzuv" rens "$t/saker" --godta-vilkar --uten-prosjekt --stille >"$t/ut.json" 2>"$t/feil.txt" </dev/null
kode=$?
[ "$kode" -gt 128 ] && { echo "tiff: vuzuv døde med kode $kode ($(tail -3 "$t/feil.txt"))" >&2; exit 1; }
[ "$kode" = 0 ] || nei "rens: kode $kode ($(tail -c 600 "$t/ut.json") $(tail -3 "$t/feil.txt"))"

k=$t/saker-klar
for s in "sider.png" "sider side 2.png" "sider side 3.png"; do
  [ -f "$k/$s" ] || { nei "$s mangler ($(ls "$k" 2>&1 | tr '\n' ' '))"; continue; }
  lest=$(tesseract "$k/$s" - -l nor 2>/dev/null)
  for v in 12046720111 13097248022 "Lars Johansen" "Nora Eriksen" Johansen Eriksen; do
    tr -d ' ' <<<"$lest" | grep -qi -- "$(tr -d ' ' <<<"$v")" && nei "$s: «$v» står igjen"
  done
  grep -q "Side" <<<"$lest" || nei "$s: siden ble ikke lest tilbake ($lest)"
  "$py" -c 'import sys; from PIL import Image; b = Image.open(sys.argv[1]); print(b.format, b.size, getattr(b, "n_frames", 1))' "$k/$s" |
    grep -qx "PNG (1100, 360) 1" || nei "$s: ikke én PNG-side på 1100 × 360"
done
[ "$(ls "$k" | grep -c '\.png$')" = 3 ] || nei "ikke tre sider: $(ls "$k" | tr '\n' ' ')"
grep -q "Side to" <<<"$(tesseract "$k/sider side 2.png" - -l nor 2>/dev/null)" || nei "side 2 er ikke den andre siden"
grep -qx 'sider\.png — 3 sider, 4 felt, 0 ansikt(er)' "$k/rapport.txt" ||
  nei "rapporten mangler bildelinjen: $(grep -n 'sider' "$k/rapport.txt")"
grep -q "flersidet TIFF" "$k/rapport.txt" && nei "rapporten sier at TIFF-en ikke lot seg dele"
exit $feil

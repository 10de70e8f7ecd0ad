#!/usr/bin/env bash
# Office documents with planted personal data in every place real files hold
# text (python-docx, openpyxl and LibreOffice wrote them; tests/data/kontorkorpus/lag.py
# makes them again) cleaned by `vuzuv rens`, and every copy read back by readers
# that share nothing with Vuzuv: each XML part's text and attributes, the other
# parts' bytes, python-docx and openpyxl, LibreOffice's text, csv and PDF export,
# and tesseract on each image. A planted value in a copy the answer calls clean,
# or a copy not made, fails.
#   kontorkorpus.sh <vuzuv> <tests/data/kontorkorpus>   (under xvfb-run)
set -uo pipefail
vuzuv=$1 korpus=$2
t=$(mktemp -d)
trap '[ -n "${BEHOLD:-}" ] || rm -rf "$t"' EXIT
export HOME=$t/hjem XDG_DATA_HOME=$t/hjem/data XDG_CONFIG_HOME=$t/hjem/config XDG_CACHE_HOME=$t/hjem/cache
export WEBKIT_DISABLE_DMABUF_RENDERER=1 GDK_BACKEND=x11 NO_AT_BRIDGE=1 OMP_THREAD_LIMIT=1
mkdir -p "$HOME"
cp -r "$korpus/kilde" "$t/kilde"

"$vuzuv" rens "$t/kilde" --godta-vilkar --uten-prosjekt --stille >"$t/svar.json" 2>"$t/feil" </dev/null
kode=$?
if [ "$kode" != 0 ] && [ "$kode" != 2 ]; then
  echo "kontorkorpus: vuzuv rens ga kode $kode: $(tail -5 "$t/feil")" >&2
  exit 1
fi
/usr/bin/python3 "$korpus/les.py" "$korpus/kilde-plantet.json" "$t/svar.json"

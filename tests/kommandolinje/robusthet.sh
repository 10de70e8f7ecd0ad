#!/usr/bin/env bash
# The robustness corpus (tests/data/robusthet/lag.py: documents that Debian
# packages ship as test data or samples, none written here) through `vuzuv
# rens`: every file cleaned with a copy its kind's reader opens, or refused
# with a reason that names it; no step that works past the bound without
# progress; the text unchanged where nothing was hidden. Prints the figures.
#   robusthet.sh <vuzuv> <tests/data/robusthet>   (under xvfb-run)
set -uo pipefail
vuzuv=$1 korpus=$2
t=$(mktemp -d)
trap '[ -n "${BEHOLD:-}" ] || rm -rf "$t"' EXIT
export HOME=$t/hjem XDG_DATA_HOME=$t/hjem/data XDG_CONFIG_HOME=$t/hjem/config XDG_CACHE_HOME=$t/hjem/cache
export WEBKIT_DISABLE_DMABUF_RENDERER=1 GDK_BACKEND=x11 NO_AT_BRIDGE=1 OMP_THREAD_LIMIT=1
mkdir -p "$HOME"
/usr/bin/python3 "$korpus/lag.py" "$t/kilde" || { echo "robusthet: korpuset ble ikke laget" >&2; exit 1; }
# A step is a file read, a copy written or verified; none works for 15 processor
# minutes (the slowest, a 22-page PDF copy read back page by page, takes about 450
# here). Processor time, not the clock's: a busy machine only makes it wait.
/usr/bin/python3 "$korpus/sjekk.py" "$vuzuv" "$t/kilde" "$t" 900

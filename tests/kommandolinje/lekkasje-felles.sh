# Sourced by the leak-corpus runs (lekkasje*.sh): a private home, the web
# view's settings for xvfb, then `rens_og_les <navn> <korpusmappe> [rens-valg…]`
# makes the corpus slice with its lag.py, cleans it with `vuzuv rens` and
# reads every copy back with tests/data/lesere.py; its exit code is the run's.
set -uo pipefail
t=$(mktemp -d)
trap '[ -n "${BEHOLD:-}" ] || rm -rf "$t"' EXIT
export HOME=$t/hjem XDG_DATA_HOME=$t/hjem/data XDG_CONFIG_HOME=$t/hjem/config XDG_CACHE_HOME=$t/hjem/cache
export WEBKIT_DISABLE_DMABUF_RENDERER=1 GDK_BACKEND=x11 NO_AT_BRIDGE=1 OMP_THREAD_LIMIT=1
mkdir -p "$HOME"

rens_og_les() {
  local navn=$1 korpus=$2 kode
  shift 2
  /usr/bin/python3 "$korpus/lag.py" "$t/kilde" --utvalg || { echo "$navn: korpuset ble ikke laget" >&2; return 1; }
  "$vuzuv" rens "$t/kilde" --godta-vilkar --uten-prosjekt --stille "$@" >"$t/svar.json" 2>"$t/feil" </dev/null
  kode=$?
  if [ "$kode" != 0 ] && [ "$kode" != 2 ]; then
    echo "$navn: vuzuv rens ga kode $kode: $(tail -5 "$t/feil")" >&2
    return 1
  fi
  /usr/bin/python3 "$korpus/../lesere.py" "$t/kilde" "$t/plantet.json" "$t/svar.json"
}

#!/usr/bin/env bash
# The desktop window under a real window manager (openbox) with trusted input
# (xdotool): closing ends the process with 0 and stores the window's place in
# key order, a restart puts the window back there, and a signal ends it with 0
# too, never by a crash.
#   vindu.sh <vuzuv>        (run under xvfb-run)
set -uo pipefail
vuzuv=$1
t=$(mktemp -d)
wm=
app=
trap '[ -n "$app" ] && kill -9 "$app" 2>/dev/null; [ -n "$wm" ] && kill "$wm" 2>/dev/null; [ -n "${BEHOLD:-}" ] || rm -rf "$t"' EXIT
export HOME=$t/hjem XDG_DATA_HOME=$t/hjem/data XDG_CONFIG_HOME=$t/hjem/config XDG_CACHE_HOME=$t/hjem/cache
export XDG_RUNTIME_DIR=$t/kjoring WEBKIT_DISABLE_DMABUF_RENDERER=1 GDK_BACKEND=x11 NO_AT_BRIDGE=1
mkdir -p -m 700 "$HOME" "$XDG_RUNTIME_DIR"
plassfil=$XDG_DATA_HOME/no.vuzuv.app/vindu.json

feil=0
nei() { echo "vindu: $*" >&2; feil=1; }

openbox >/dev/null 2>&1 &
wm=$!
# The window manager is up once it answers for its desktops.
for _ in $(seq 1 200); do xdotool get_num_desktops >/dev/null 2>&1 && break; sleep 0.05; done
sleep 0.5

# start <name>: the app in the background; its window id in $vindu.
start() {
  "$vuzuv" >"$t/$1.ut" 2>"$t/$1.feil" </dev/null &
  app=$!
  vindu=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vuzuv$' | head -1)
  [ -n "$vindu" ] || { nei "$1: ingen vindu ($(tail -n 3 "$t/$1.feil"))"; exit 1; }
  # The page boots and answers the close flow once it is up.
  sleep 4
}

# slutt <name> <how>: waits (at most 20 s) for the app; checks it ended with 0 by itself.
slutt() {
  local navn=$1 hvordan=$2 kode
  for _ in $(seq 1 400); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$app" 2>/dev/null; then
    nei "$navn: endte ikke etter $hvordan"
    kill -9 "$app"
  fi
  wait "$app"
  kode=$?
  app=
  [ "$kode" = 0 ] || nei "$navn: kode $kode etter $hvordan ($(tail -n 3 "$t/$navn.feil"))"
}

plass() { eval "$(xdotool getwindowgeometry --shell "$vindu")"; echo "$X $Y"; }

start en
xdotool windowmove --sync "$vindu" 300 200
sleep 0.5
flyttet=$(plass)
xdotool windowactivate --sync "$vindu"
xdotool key alt+F4
slutt en "Alt+F4"
[ -f "$plassfil" ] || nei "vindu.json ble ikke skrevet"
node -e '
  const p = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
  const ok = JSON.stringify(Object.keys(p)) === JSON.stringify(["x", "y", "b", "h", "maks"]) && p.maks === false &&
    Math.abs(p.x - 300) <= 40 && Math.abs(p.y - 200) <= 60;
  if (!ok) { console.log(JSON.stringify(p)); process.exit(1); }' "$plassfil" || nei "vindu.json stemmer ikke med flyttingen ($flyttet)"

start to
[ "$(plass)" = "$flyttet" ] || nei "omstart: vinduet står på $(plass), ikke på $flyttet"
barn=$(pgrep -P "$app" | tr '\n' ' ')
kill -TERM "$app"
slutt to "SIGTERM"
# The web engine's processes end with us.
for _ in $(seq 1 100); do
  lever=
  for b in $barn; do kill -0 "$b" 2>/dev/null && lever="$lever $b"; done
  [ -z "$lever" ] && break
  sleep 0.05
done
[ -z "$lever" ] || nei "prosessene$lever lever etter at Vuzuv endte"

# Nothing of the runs stays in the run folder.
igjen=$(find "$XDG_RUNTIME_DIR/no.vuzuv.app" -mindepth 1 2>/dev/null)
[ -z "$igjen" ] || nei "kjøringene etterlot filer: $igjen"
exit $feil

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

# The waits below are for a quiet machine, times the time factor on a busy one.
. "$(dirname "$0")/tidsfaktor.sh"
feil=0
nei() { echo "vindu: $*" >&2; feil=1; }

openbox >/dev/null 2>&1 &
wm=$!
# The window manager is up once it answers for its desktops.
for _ in $(seq 1 200); do xdotool get_num_desktops >/dev/null 2>&1 && break; sleep 0.05; done
sleep 0.5

# The terms are accepted once, as a first command-line run does, so the
# window opens on the start screen with its header.
mkdir -p "$t/kilde"
printf 'Ingen personer her.\n' >"$t/kilde/a.txt"
"$vuzuv" rens "$t/kilde" --godta-vilkar --uten-prosjekt --stille >/dev/null 2>&1 || nei "rens med --godta-vilkar feilet"

# start <name>: the app in the background; its window id in $vindu.
start() {
  "$vuzuv" >"$t/$1.ut" 2>"$t/$1.feil" </dev/null &
  app=$!
  # xdotool's search fails outright (BadWindow) when a window it walks goes
  # away meanwhile, as the last run's may: searched again until found.
  vindu=
  for _ in $(seq 1 120); do
    vindu=$(xdotool search --onlyvisible --name '^Vuzuv$' 2>/dev/null | head -1)
    [ -n "$vindu" ] && break
    sleep 0.5
  done
  [ -n "$vindu" ] || { nei "$1: ingen vindu ($(tail -n 3 "$t/$1.feil"))"; exit 1; }
  # The page boots and answers the close flow once it is up.
  sleep 4
}

# slutt <name> <how>: waits (at most 60 s: a loaded machine is slow to close) for the app; checks it ended with 0 by itself.
slutt() {
  local navn=$1 hvordan=$2 kode
  for _ in $(seq 1 $((1200 * faktor))); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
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
# hode: the start screen's top bar, found in the screen's pixels as the first
# blue row (the bar runs from #0056d6 to light blue) a fifth into the window,
# past the panel's margin; prints its y inside the window, or nothing while
# the start screen is not drawn.
hode() {
  eval "$(xwininfo -id "$vindu" | sed -n 's/^ *Absolute upper-left \([XY]\): *\(-\?[0-9]*\)/A\1=\2/p; s/^ *Width: *\([0-9]*\)/AB=\1/p')"
  /usr/bin/python3 - "$AX" "$AY" "$AB" <<'PY'
import sys
from PIL import ImageGrab
x, y, b = (int(a) for a in sys.argv[1:4])
bilde = ImageGrab.grab().convert("RGB")
for dy in range(0, 300):
    r, g, bl = bilde.getpixel((x + b // 5, y + dy))
    if bl >= 180 and bl - r >= 60:
        print(dy)
        break
PY
}
storrelse() { eval "$(xdotool getwindowgeometry --shell "$vindu")"; echo "$WIDTH $HEIGHT"; }
# Windows of the app that are shown: the main window, and a dialog when one is open.
vinduer() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }
# venter <sekunder> <test…>: waits until the test holds.
venter() {
  local s=$1; shift
  for _ in $(seq 1 $((s * 20 * faktor))); do "$@" && return 0; sleep 0.05; done
  return 1
}

start en
xdotool windowmove --sync "$vindu" 300 200
sleep 0.5
flyttet=$(plass)
# On a loaded machine the window manager can drop a key pressed as focus moves (the app never
# hears of it: no close starts, no place is stored); as a user would, the test presses again.
for forsok in 1 2 3; do
  xdotool windowactivate --sync "$vindu" 2>/dev/null
  xdotool key alt+F4
  for _ in $(seq 1 $((200 * faktor))); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$app" 2>/dev/null || break
  echo "vindu: en: Alt+F4 nr. $forsok nådde ikke fram på 10 s, trykkes igjen" >&2
done
slutt en "Alt+F4"
[ -f "$plassfil" ] || nei "vindu.json ble ikke skrevet"
node -e '
  const p = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
  const ok = JSON.stringify(Object.keys(p)) === JSON.stringify(["x", "y", "b", "h", "maks"]) && p.maks === false &&
    Math.abs(p.x - 300) <= 40 && Math.abs(p.y - 200) <= 60;
  if (!ok) { console.log(JSON.stringify(p)); process.exit(1); }' "$plassfil" || nei "vindu.json stemmer ikke med flyttingen ($flyttet)"

start to
[ "$(plass)" = "$flyttet" ] || nei "omstart: vinduet står på $(plass), ikke på $flyttet"

# The start screen's header moves the window when dragged and maximises it
# on a double press; a second double press restores it. Pressed in the
# middle of the header (the menu bar lies above the page).
xdotool windowactivate --sync "$vindu"
read -r bredde _ < <(storrelse)
hode_x=$((bredde / 2))
hode_y=
for _ in $(seq 1 120); do
  topp=$(hode)
  [ -n "$topp" ] && { hode_y=$((topp + 20)); break; }
  sleep 0.5
done
[ -n "$hode_y" ] || { nei "startskjermen kom ikke fram"; hode_y=50; }
fra=$(plass)
xdotool mousemove --window "$vindu" "$hode_x" "$hode_y" mousedown 1
sleep 0.2
xdotool mousemove_relative --sync 40 30
sleep 0.1
xdotool mousemove_relative --sync 60 50
sleep 0.3
xdotool mouseup 1
sleep 0.5
read -r fx fy <<<"$fra"
read -r nx ny < <(plass)
[ $((nx - fx)) -ge 80 ] && [ $((nx - fx)) -le 120 ] && [ $((ny - fy)) -ge 60 ] && [ $((ny - fy)) -le 100 ] ||
  nei "dra i hodet: vinduet flyttet seg fra $fra til $nx $ny, ikke (100, 80)"
stor=$(storrelse)
xdotool mousemove --window "$vindu" "$hode_x" "$hode_y" click --repeat 2 --delay 80 1
maks() { [ "$(storrelse)" != "$stor" ]; }
venter 20 maks || nei "dobbelttrykk i hodet: vinduet ble ikke maksimert ($(storrelse))"
# The window's own state follows the window manager's new size a moment
# later; a double press before it would maximise again.
sleep 2
xdotool mousemove --window "$vindu" "$hode_x" "$hode_y" click --repeat 2 --delay 80 1
ikke_maks() { [ "$(storrelse)" = "$stor" ]; }
venter 20 ikke_maks || nei "nytt dobbelttrykk: vinduet ble ikke som før ($(storrelse), før $stor)"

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

# Unsaved work in the text tool: closing asks, «Avbryt» keeps the window,
# and «Forkast» lets it close.
start tre
xdotool windowactivate --sync "$vindu"
for _ in $(seq 1 120); do [ -n "$(hode)" ] && break; sleep 0.5; done
xdotool key ctrl+shift+r
sleep 3
read -r bredde hoyde < <(storrelse)
xdotool mousemove --window "$vindu" $((bredde * 2 / 5)) $((hoyde / 2)) click 1
sleep 0.5
xdotool type --delay 30 "Kari Nordmann ringte i dag."
sleep 1.5
xdotool key alt+F4
to_vinduer() { [ "$(vinduer)" -ge 2 ]; }
if venter 10 to_vinduer; then
  xdotool key Escape
  sleep 3
  kill -0 "$app" 2>/dev/null || nei "avbryt: Vuzuv endte selv om brukeren ble"
  [ "$(vinduer)" = 1 ] || nei "avbryt: spørsmålet ble ikke borte"
else
  nei "lukk med ulagret tekst: ingen spørsmål"
fi

xdotool key alt+F4
if venter 10 to_vinduer; then
  # The focus starts on «Avbryt» (the safe answer); «Forkast» is next.
  xdotool key Tab Return
fi
slutt tre "Forkast"

# A page that no longer answers (its web process stopped) does not hold the
# window open: closing ends the process with 0 after the guard's wait.
start fire
side=$(pgrep -P "$app" -f WebKitWebProcess | head -1)
[ -n "$side" ] || nei "stille side: fant ikke sidens prosess"
kill -STOP "$side" 2>/dev/null
xdotool windowactivate --sync "$vindu"
t0=$(date +%s%N)
xdotool key alt+F4
slutt fire "Alt+F4 med stille side"
ms=$(( ($(date +%s%N) - t0) / 1000000 ))
[ "$ms" -ge 1500 ] && [ "$ms" -le 10000 ] || nei "stille side: endte etter $ms ms, ikke 2–10 s"
kill -CONT "$side" 2>/dev/null

# Nothing of the runs stays in the run folder.
igjen=$(find "$XDG_RUNTIME_DIR/no.vuzuv.app" -mindepth 1 2>/dev/null)
[ -z "$igjen" ] || nei "kjøringene etterlot filer: $igjen"
exit $feil

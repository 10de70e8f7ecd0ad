#!/usr/bin/env bash
# Window-less runs on a machine with no display at all: the real binary starts
# a private Xvfb of its own, does the job, and leaves no server, lock file or
# folder behind, also when it is stopped by a signal or killed outright.
#   skjerm.sh <vuzuv> rens|signal|drept        (run it without xvfb-run)
set -uo pipefail
vuzuv=$1 tilfelle=$2
t=$(mktemp -d)
jobb=
trap '[ -n "$jobb" ] && kill -9 "$jobb" 2>/dev/null; [ -n "${BEHOLD:-}" ] || rm -rf "$t"' EXIT
export HOME=$t/hjem XDG_DATA_HOME=$t/hjem/data XDG_CONFIG_HOME=$t/hjem/config XDG_CACHE_HOME=$t/hjem/cache
export XDG_RUNTIME_DIR=$t/run NO_AT_BRIDGE=1
unset DISPLAY WAYLAND_DISPLAY GDK_BACKEND XAUTHORITY
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
kjoretid=$XDG_RUNTIME_DIR/no.vuzuv.app
cd "$t"
py=/usr/bin/python3

feil=0
nei() { echo "skjerm ($tilfelle): $*" >&2; feil=1; }

# Our own Xvfb, known by its cookie file under this run's folder.
var_xvfb() { pgrep -f -- "-auth $kjoretid/" | head -1; }

# The display number a server listens on: its socket under /tmp/.X11-unix.
nummer_for() {
  local ino
  ino=$(ls -l /proc/"$1"/fd 2>/dev/null | sed -n 's/.*socket:\[\([0-9]*\)\]$/\1/p' | tr '\n' ' ')
  awk -v l=" $ino " '$8 ~ /X11-unix\/X[0-9]+$/ && index(l, " " $7 " ") { sub(/.*X11-unix\/X/, "", $8); print $8; exit }' /proc/net/unix
}

# After the process has ended: nothing of the private display may remain: no
# server, no socket or lock file of its display (unless another live server
# has taken the number since). Other servers' lock files come and go with
# the tests running beside this one, so only our display's count.
nummer=
sjekk_ryddet() {
  local hva=$1
  for _ in $(seq 1 100); do [ -z "$(var_xvfb)" ] && break; sleep 0.02; done
  [ -z "$(var_xvfb)" ] || nei "$hva: Xvfb kjører fortsatt: $(pgrep -af -- "-auth $kjoretid/")"
  [ -n "$nummer" ] || return 0
  # Another test's server may be taking the number over right now (its lock
  # file comes before its socket), so a leftover only counts when it stays
  # without a live owner for a while.
  local eier= laaseier
  for _ in $(seq 1 40); do
    { [ -e "/tmp/.X11-unix/X$nummer" ] || [ -e "/tmp/.X$nummer-lock" ]; } || return 0
    eier=
    for p in $(pgrep -x Xvfb); do [ "$(nummer_for "$p")" = "$nummer" ] && eier=$p; done
    laaseier=$(tr -dc 0-9 <"/tmp/.X$nummer-lock" 2>/dev/null)
    [ -n "$laaseier" ] && kill -0 "$laaseier" 2>/dev/null && eier=$laaseier
    [ -n "$eier" ] && return 0
    sleep 0.05
  done
  nei "$hva: skjerm :$nummer ble liggende ($(ls -la /tmp/.X11-unix/X$nummer /tmp/.X$nummer-lock 2>&1))"
}

sjekk_ingen_mappe() {
  [ -z "$(ls -A "$kjoretid" 2>/dev/null | grep '^skjerm-')" ] || nei "$1: mappen ble liggende: $(ls -A "$kjoretid")"
}

# sjekk <name> <js expression over `l`, the last line of stdout>
sjekk() {
  node -e '
    const linjer = require("fs").readFileSync(process.argv[1], "utf8").trim().split("\n");
    const l = JSON.parse(linjer[linjer.length - 1]);
    const svar = ('"$2"');
    if (svar !== true) { console.log(String(svar) + " i " + linjer.join("\n")); process.exit(1); }' "$t/$1.ut" ||
    nei "$1: resultatet stemmer ikke ($(tail -3 "$t/$1.feil"))"
}

kjor() {
  local navn=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY "$vuzuv" "$@" >"$t/$navn.ut" 2>"$t/$navn.feil" </dev/null
  echo $? >"$t/$navn.kode"
}
kode() { cat "$t/$1.kode"; }

# A long run in the background: the watch folder, which waits for ever.
start_vakt() {
  mkdir -p "$t/inn" "$t/ut"
  env -u DISPLAY -u WAYLAND_DISPLAY "$vuzuv" vakt "$t/inn" --ut "$t/ut" --godta-vilkar --intervall 1 \
    >"$t/vakt.ut" 2>"$t/vakt.feil" </dev/null &
  jobb=$!
  for _ in $(seq 1 500); do [ -n "$(var_xvfb)" ] && break; sleep 0.02; done
  [ -n "$(var_xvfb)" ] || { nei "vakt: ingen Xvfb startet ($(cat "$t/vakt.feil"))"; exit 1; }
  # The page fetches its job once the window is up; give it that time.
  sleep 3
  kill -0 "$jobb" 2>/dev/null || { nei "vakt: endte for tidlig ($(cat "$t/vakt.ut" "$t/vakt.feil"))"; exit 1; }
}

case $tilfelle in
rens)
  "$py" - "$t/sak" <<'PY'
import pathlib, sys
d = pathlib.Path(sys.argv[1])
(d / "under").mkdir(parents=True)
(d / "brev.txt").write_text("Til Kari Nordmann\nFødselsnummer: 01017012345\nE-post: kari.nordmann@example.no\n", encoding="utf-8")
(d / "under" / "notat.md").write_text("# Notat\n\nKontakt: ola.hansen@example.com\n", encoding="utf-8")
PY
  kjor rens rens "$t/sak" --godta-vilkar --uten-prosjekt --kodeform full
  [ "$(kode rens)" = 0 ] || nei "rens: kode $(kode rens) ($(tail -3 "$t/rens.feil"))"
  sjekk rens 'l.ok === true && l.kode === 0 && l.skrevet.length === 2 && l.kopimappe.endsWith("/sak-klar")'
  for f in brev.txt under/notat.md; do [ -f "$t/sak-klar/$f" ] || nei "rens: kopien $f mangler"; done
  grep -rEq '01017012345|kari\.nordmann@example\.no|ola\.hansen@example\.com' "$t/sak-klar" && nei "rens: en plantet verdi står igjen"
  sjekk_ryddet rens
  sjekk_ingen_mappe rens

  # The copy goes back the same way.
  kjor tilbake tilbake "$t/sak-klar"
  [ "$(kode tilbake)" = 0 ] || nei "tilbake: kode $(kode tilbake) ($(tail -3 "$t/tilbake.feil"))"
  sjekk tilbake 'l.ok === true && l.kopimappe.endsWith("/sak-tilbake") && l.tilbakeført.ikke === 0'
  for f in brev.txt under/notat.md; do
    cmp -s "$t/sak/$f" "$t/sak-tilbake/$f" || nei "tilbake: $f er ikke lik originalen"
  done
  sjekk_ryddet tilbake
  sjekk_ingen_mappe tilbake
  ;;

signal)
  start_vakt
  # Only a client with the cookie gets in, and only on the local socket.
  xvfb=$(var_xvfb)
  kake=$(tr '\0' '\n' </proc/"$xvfb"/cmdline | sed -n '/^-auth$/{n;p}')
  nummer=$(nummer_for "$xvfb")
  [ -n "$nummer" ] || nei "signal: fant ikke skjermnummeret"
  [ "$(stat -c %a "$(dirname "$kake")")" = 700 ] && [ "$(stat -c %a "$kake")" = 600 ] || nei "signal: informasjonskapselen er ikke privat"
  DISPLAY=:$nummer XAUTHORITY=$t/ingen xdotool getdisplaygeometry >/dev/null 2>&1 && nei "signal: en klient uten informasjonskapsel kom inn"
  DISPLAY=:$nummer XAUTHORITY=$kake xdotool getdisplaygeometry >/dev/null 2>&1 || nei "signal: en klient med informasjonskapselen kom ikke inn"
  grep -qi ":$(printf '%04X' $((6000 + nummer))) " /proc/net/tcp /proc/net/tcp6 && nei "signal: skjermen lytter på TCP"

  kill -TERM "$jobb"
  wait "$jobb"
  echo $? >"$t/vakt.kode"
  jobb=
  [ "$(kode vakt)" = 1 ] || nei "signal: kode $(kode vakt)"
  sjekk vakt 'l.ok === false && l.kode === 1 && l.feil === "Jobben ble avbrutt før den var ferdig." && l.kommando === "vakt"'
  grep -qxF "Vuzuv: Jobben ble avbrutt før den var ferdig." "$t/vakt.feil" || nei "signal: stderr «$(tail -3 "$t/vakt.feil")»"
  sjekk_ryddet signal
  sjekk_ingen_mappe signal
  ;;

drept)
  start_vakt
  nummer=$(nummer_for "$(var_xvfb)")
  kill -9 "$jobb"
  wait "$jobb" 2>/dev/null
  jobb=
  # The server gets its death signal with us and removes its own lock.
  sjekk_ryddet drept
  # The folder can only go with the next run, which sweeps it.
  [ -n "$(ls -A "$kjoretid" | grep '^skjerm-')" ] || nei "drept: mappen forsvant uten noen å fjerne den"
  mkdir -p "$t/neste" && echo "Ola Nordmann" >"$t/neste/brev.txt"
  kjor neste rens "$t/neste" --godta-vilkar --uten-prosjekt
  [ "$(kode neste)" = 0 ] || nei "neste: kode $(kode neste) ($(tail -3 "$t/neste.feil"))"
  sjekk_ryddet neste
  sjekk_ingen_mappe neste
  ;;
*)
  echo "skjerm.sh: ukjent tilfelle $tilfelle" >&2
  exit 2
  ;;
esac
exit $feil

#!/usr/bin/env bash
# Hostile and careless use of the real binary, one case per run:
#   fiendtlig.sh <vuzuv> <tilfelle>   (under xvfb-run)
#   tilgang  — copies and restored files give no more access than their source
#              (read back as a second, real user when run as root)
#   minne    — a run without a project remembers nothing; the data folders are private
#   nul      — a NUL in a job file's path is refused with 64, nothing written
#   ut       — an --ut the user cannot write in is refused before the work starts (a second user)
#   tilbake  — a restore that leaves tampered codes as they stood exits 2 and says how many
#   signal   — SIGTERM, SIGINT or SIGHUP while a run starts still ends with its result line
#              and its --resultat file
#   visning  — the web process that runs the job dies midway: the failure line comes at once and
#              names the copies already made
#   bomber   — each hostile file (parts and streams that inflate past the limits, lying sizes,
#              100,000 parts, 10,000,000 claimed objects, 20,000 pages, a 200 MiB text) is
#              refused with its reason, the note beside it is cleaned, the result line written,
#              and the whole process tree stays under 1.5 GiB
set -uo pipefail
vuzuv=$1
tilfelle=$2
t=$(mktemp -d)
annen=""
rydd() {
  [ -n "$annen" ] && userdel "$annen" >/dev/null 2>&1
  rm -rf "$t"
}
trap rydd EXIT
# The parent is open to all, as a shared disk is: only the source's own modes protect it.
chmod 755 "$t"
export HOME=$t/hjem XDG_DATA_HOME=$t/hjem/data XDG_CONFIG_HOME=$t/hjem/config XDG_CACHE_HOME=$t/hjem/cache
export WEBKIT_DISABLE_DMABUF_RENDERER=1 GDK_BACKEND=x11 NO_AT_BRIDGE=1
mkdir -p "$HOME"
feil=0
nei() { echo "fiendtlig $tilfelle: $*" >&2; feil=1; }
modus() { stat -c %a "$1"; }
felt() { node -e 'const l = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")); const v = process.argv[2].split(".").reduce((o, k) => o?.[k], l); console.log(v ?? "")' "$1" "$2"; }
lag() { /usr/bin/python3 "$(dirname "$0")/../data/fiendtlig/lag.py" "$@"; }

# A second user who tries to read what the victim's run left.
annen_bruker() {
  [ "$(id -u)" = 0 ] || return 1
  annen="vuzuvannen$$"
  useradd -M -N -s /usr/sbin/nologin "$annen" >/dev/null 2>&1 || { annen=""; return 1; }
}
leser_annen() { setpriv --reuid="$annen" --regid="$(id -g "$annen")" --clear-groups -- cat "$1" >/dev/null 2>&1; }

case $tilfelle in
tilgang)
  annen_bruker || { echo "fiendtlig tilgang: trenger root for en ekte andre bruker" >&2; exit 77; }
  lag tilgang "$t"
  # privat/ is 0700 with files 0600; delt/ is 0755 with one 0600 file among 0644 ones.
  leser_annen "$t/privat/helse.txt" && nei "oppsettet: den andre leser originalen"
  leser_annen "$t/delt/åpen.txt" || nei "oppsettet: den andre leser ikke det delte"
  mkdir -p "$t/ut" && chmod 755 "$t/ut"
  for kilde in privat delt; do
    "$vuzuv" rens "$t/$kilde" --kodeform full --godta-vilkar --uten-prosjekt --ut "$t/ut" --stille >"$t/$kilde.json" 2>"$t/$kilde.feil"
    kode=$?
    [ $kode = 0 ] || { nei "rens $kilde: kode $kode: $(cat "$t/$kilde.json" "$t/$kilde.feil")"; continue; }
    kopi=$(felt "$t/$kilde.json" kopimappe)
    [ -d "$kopi" ] || { nei "rens $kilde: ingen kopimappe"; continue; }
    "$vuzuv" tilbake "$kopi" --stille >"$t/$kilde-tilbake.json" 2>"$t/$kilde-tilbake.feil"
    kode=$?
    [ $kode = 0 ] || { nei "tilbake $kilde: kode $kode: $(cat "$t/$kilde-tilbake.json" "$t/$kilde-tilbake.feil")"; continue; }
    ny=$(felt "$t/$kilde-tilbake.json" kopimappe)
    [ -d "$ny" ] || { nei "tilbake $kilde: ingen mappe"; continue; }
    "$vuzuv" tilbake "$kopi/helse.txt" --stille >"$t/$kilde-dok.json" 2>"$t/$kilde-dok.feil"
    dok=$(felt "$t/$kilde-dok.json" kopi)
    [ -f "$dok" ] || nei "tilbake $kilde/helse.txt: $(cat "$t/$kilde-dok.json" "$t/$kilde-dok.feil")"
    grep -q "HIV-positiv" "$ny/helse.txt" || nei "tilbake $kilde: helse.txt er ikke tilbakeført"
    if [ $kilde = privat ]; then
      for m in "$kopi" "$ny"; do [ "$(modus "$m")" = 700 ] || nei "$m er $(modus "$m"), ikke 700"; done
    fi
    for f in "$kopi/helse.txt" "$ny/helse.txt" "$dok"; do
      [ -f "$f" ] || continue
      [ "$(modus "$f")" = 600 ] || nei "$f er $(modus "$f"), ikke 600 som originalen"
      leser_annen "$f" && nei "den andre brukeren leser $f"
    done
  done
  # What was open to all stays readable: the copy is meant to be shared.
  leser_annen "$(felt "$t/delt.json" kopimappe)/åpen.txt" || nei "den åpne kopien ble stengt"
  ;;
minne)
  lag tilgang "$t"
  mkdir -p "$t/ut"
  "$vuzuv" rens "$t/delt" --godta-vilkar --uten-prosjekt --ut "$t/ut" --stille >"$t/rens.json" 2>"$t/rens.feil"
  kode=$?
  [ $kode = 0 ] || nei "rens: kode $kode: $(cat "$t/rens.json" "$t/rens.feil")"
  data=$XDG_DATA_HOME/no.vuzuv.app
  husket=$(grep -rlF "$t/delt" "$data" 2>/dev/null)
  [ -z "$husket" ] || nei "kilden står i $husket"
  for m in "$data" "$data/pseudonym" "$data/prosjekter"; do
    [ -d "$m" ] || { nei "$m finnes ikke"; continue; }
    [ "$(modus "$m")" = 700 ] || nei "$m er $(modus "$m"), ikke 700"
  done
  while IFS= read -r f; do
    nei "$f er $(modus "$f"), ikke 600"
  done < <(find "$data/pseudonym" "$data/prosjekter" -maxdepth 3 -type f ! -perm 600 2>/dev/null)
  ;;
ut)
  annen_bruker || { echo "fiendtlig ut: trenger root for en ekte andre bruker" >&2; exit 77; }
  mkdir -p "$t/kilde" "$t/ut" "$t/annen"
  chmod 755 "$t/kilde" "$t/ut"
  chmod 777 "$t/annen"
  echo "Kari Nordmann" >"$t/kilde/a.txt"
  chmod 644 "$t/kilde/a.txt"
  HOME=$t/annen XDG_DATA_HOME=$t/annen/data XDG_CONFIG_HOME=$t/annen/config XDG_CACHE_HOME=$t/annen/cache \
    setpriv --reuid="$annen" --regid="$(id -g "$annen")" --clear-groups -- \
    "$vuzuv" rens "$t/kilde" --godta-vilkar --uten-prosjekt --ut "$t/ut" --stille >"$t/ut.json" 2>"$t/ut.feil"
  kode=$?
  [ $kode = 64 ] || nei "--ut uten skrivetilgang: kode $kode, ikke 64: $(cat "$t/ut.json" "$t/ut.feil")"
  grep -q -- "--ut kan ikke skrives i" "$t/ut.json" "$t/ut.feil" || nei "--ut: meldingen sier ikke hva som er galt: $(cat "$t/ut.json" "$t/ut.feil")"
  [ -z "$(ls -A "$t/ut")" ] || nei "--ut: noe ble skrevet"
  ;;
nul)
  mkdir -p "$t/kilde" "$t/ut"
  echo "Kari Nordmann" >"$t/kilde/a.txt"
  for felt in resultat ut kilde prosjekt; do
    /usr/bin/python3 - "$t" "$felt" >"$t/jobb.json" <<'PY'
import json, sys
t, felt = sys.argv[1], sys.argv[2]
jobb = {"kommando": "rens", "kilde": t + "/kilde", "ut": t + "/ut", "resultat": t + "/svar.json", "godtaVilkar": True}
jobb[felt] = {"resultat": t + "/svar.json", "ut": t + "/ut", "kilde": t + "/kilde", "prosjekt": t + "/prosjekt"}[felt] + "\u0000.x"
print(json.dumps(jobb))
PY
    "$vuzuv" jobb "$t/jobb.json" >"$t/nul.ut" 2>"$t/nul.feil"
    kode=$?
    [ $kode = 64 ] || nei "$felt med NUL: kode $kode, ikke 64: $(cat "$t/nul.ut" "$t/nul.feil")"
    grep -q "NUL" "$t/nul.feil" "$t/nul.ut" || nei "$felt med NUL: meldingen nevner ikke NUL: $(cat "$t/nul.feil")"
    [ -e "$t/svar.json" ] && nei "$felt med NUL: svar.json ble skrevet"
    rm -f "$t/svar.json"
  done
  ;;
tilbake)
  mkdir -p "$t/kilde" "$t/ut"
  printf 'Kari Nordmann, fnr 15076500565, ringte Ola Hansen på 912 34 567 om Per Olsen.\nKopi til kari.nordmann@eksempel.no og Anne Berg, Storgata 5, 0155 Oslo.\n' >"$t/kilde/brev.txt"
  "$vuzuv" rens "$t/kilde" --kodeform full --godta-vilkar --uten-prosjekt --ut "$t/ut" --stille >"$t/rens.json" 2>"$t/rens.feil"
  kopi=$(felt "$t/rens.json" kopimappe)
  [ -f "$kopi/brev.txt" ] || { nei "rens: $(cat "$t/rens.json" "$t/rens.feil")"; exit 1; }
  # One character of each code's sealed part changed, as a careless edit or a forger leaves it.
  /usr/bin/python3 - "$kopi/brev.txt" <<'PY'
import re, sys
t = open(sys.argv[1], encoding="utf-8").read()
kode = r"(\[[A-ZÆØÅ]+_[0-9A-Z]+-)([0-9A-Z])"
assert len(re.findall(kode, t)) >= 7, t
ny = re.sub(kode, lambda m: m[1] + ("2" if m[2] != "2" else "3"), t, count=5)
open(sys.argv[1], "w", encoding="utf-8").write(ny)
PY
  "$vuzuv" tilbake "$kopi" --stille >"$t/tilbake.json" 2>"$t/tilbake.feil"
  kode=$?
  [ $kode = 2 ] || nei "tilbake med fem endrede koder: kode $kode, ikke 2: $(cat "$t/tilbake.json")"
  [ "$(felt "$t/tilbake.json" tilbakeført.ukjenteKoder)" = 5 ] || nei "tilbake: ukjenteKoder er ikke 5: $(cat "$t/tilbake.json")"
  ;;
signal)
  mkdir -p "$t/kilde" "$t/ut"
  echo "Kari Nordmann ringte." >"$t/kilde/a.txt"
  # Its own display, as a run without a desktop starts it: the slow first seconds.
  unset DISPLAY WAYLAND_DISPLAY
  fanger() { # whether process $1 catches signal number $2 yet
    local maske
    maske=$(awk '/^SigCgt:/ {print $2}' "/proc/$1/status" 2>/dev/null) || return 1
    [ -n "$maske" ] && (((16#$maske >> ($2 - 1)) & 1))
  }
  har_xvfb() { pgrep -P "$1" -x Xvfb >/dev/null; }
  for sig in TERM INT HUP; do
    nummer=$(kill -l "$sig")
    # The moments: as soon as it catches the signal, as soon as its display
    # runs (before the page exists), and a second after that.
    for tid in fanget skjerm skjerm+1; do
      svar="$t/svar-$sig-$tid.json"
      env --default-signal=INT,TERM,HUP "$vuzuv" rens "$t/kilde" --godta-vilkar --uten-prosjekt --ut "$t/ut" \
        --resultat "$svar" --stille >"$t/signal.ut" 2>"$t/signal.feil" &
      pid=$!
      for _ in $(seq 600); do
        case $tid in
        fanget) fanger $pid "$nummer" && break ;;
        skjerm*) har_xvfb $pid && break ;;
        esac
        kill -0 $pid 2>/dev/null || break
        sleep 0.05
      done
      [ $tid = skjerm+1 ] && sleep 1
      kill -s "$sig" $pid 2>/dev/null
      wait $pid
      kode=$?
      hvor="SIG$sig ($tid)"
      linje=$(tail -n 1 "$t/signal.ut")
      [ -n "$linje" ] || { nei "$hvor: kode $kode og ingen resultatlinje: $(cat "$t/signal.feil")"; continue; }
      [ -f "$svar" ] || { nei "$hvor: ingen --resultat-fil (kode $kode)"; continue; }
      [ "$(cat "$svar")" = "$linje" ] || nei "$hvor: --resultat-fila er ikke resultatlinja"
      [ "$(felt "$svar" kode)" = "$kode" ] || nei "$hvor: kode $kode, men linja sier $(felt "$svar" kode)"
      if [ "$kode" != 0 ]; then
        felt "$svar" feil | grep -q "avbrutt" || nei "$hvor: linja sier ikke at jobben ble avbrutt: $linje"
      fi
    done
  done
  ;;
visning)
  # The page that runs the job dies (killed as the kernel's memory killer
  # would) after the first copies are written: the run ends at once with its
  # failure line, which names the copies made, and every copy it names is there.
  mkdir -p "$t/kilde" "$t/ut"
  for i in $(seq -w 1 60); do echo "Kari Nordmann ringte om sak $i." >"$t/kilde/notat-$i.txt"; done
  nettside() { # the web process under process $1 (WebKit may start it through a sandbox)
    local barn
    for barn in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
      [ "$(cat /proc/"$barn"/comm 2>/dev/null)" = WebKitWebProces ] && { echo "$barn"; return 0; }
      nettside "$barn" && return 0
    done
    return 1
  }
  "$vuzuv" rens "$t/kilde" --godta-vilkar --uten-prosjekt --ut "$t/ut" --resultat "$t/svar.json" >"$t/visning.ut" 2>"$t/visning.feil" &
  pid=$!
  # The third copy's line comes after the second copy is written and reported.
  for _ in $(seq 6000); do
    grep -q "kontrollerer kopi 3 av" "$t/visning.feil" && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.05
  done
  side=$(nettside $pid) || nei "fant ikke visningens prosess: $(tail -n 3 "$t/visning.feil")"
  # Stopped first, so it cannot finish the run while it is being found out.
  [ -n "$side" ] && kill -STOP "$side" && kill -KILL "$side"
  wait $pid
  kode=$?
  linje=$(tail -n 1 "$t/visning.ut")
  if [ "$(felt "$t/svar.json" ok)" = true ]; then
    echo "fiendtlig visning: kjøringen ble ferdig før visningen ble stoppet; ikke prøvd" >&2
    exit 77
  fi
  [ "$kode" = 1 ] || nei "kode $kode etter at visningen døde, ikke 1: $linje"
  [ "$(cat "$t/svar.json" 2>/dev/null)" = "$linje" ] || nei "--resultat-fila er ikke resultatlinja: $linje"
  felt "$t/svar.json" feil | grep -q "Visningen som kjørte jobben stoppet" || nei "linja sier ikke at visningen stoppet: $linje"
  kopimappe=$(felt "$t/svar.json" kopimappe)
  antall=$(node -e 'console.log(JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")).skrevet?.length ?? 0)' "$t/svar.json")
  [ "$antall" -ge 2 ] || nei "linja nevner $antall kopier, ikke minst de 2 som var laget: $linje"
  for kopi in $(node -e 'for (const s of JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")).skrevet ?? []) console.log(s.kopi)' "$t/svar.json"); do
    [ -f "$kopimappe/$kopi" ] || { nei "$kopi står i linja, men ikke i $kopimappe"; continue; }
    grep -q "Nordmann" "$kopimappe/$kopi" && nei "$kopi har navnet i seg"
  done
  ;;
bomber)
  # Past the 128 MiB part limit by far, yet quick to make.
  lag bomber "$t/filer" 0.5 >/dev/null || { nei "lag.py bomber feilet"; exit 1; }
  for mappe in "$t"/filer/*/; do
    navn=$(basename "$mappe")
    mkdir -p "$t/ut-$navn"
    /usr/bin/python3 "$(dirname "$0")/../data/fiendtlig/topp.py" "$t/$navn.topp" \
      "$vuzuv" rens "$mappe" --ut "$t/ut-$navn" --uten-prosjekt --godta-vilkar --stille >"$t/$navn.json" 2>"$t/$navn.feil"
    linje=$(tail -n 1 "$t/$navn.json")
    [ -n "$linje" ] || { nei "$navn: ingen resultatlinje: $(tail -n 3 "$t/$navn.feil")"; continue; }
    topp=$(cat "$t/$navn.topp")
    [ "$topp" -lt $((1536 * 1024 * 1024)) ] || nei "$navn: topp $((topp >> 20)) MiB for hele treet, over 1,5 GiB"
    kopi=$(felt "$t/$navn.json" kopimappe)
    [ -f "$kopi/vanlig.txt" ] || { nei "$navn: vanlig.txt ble ikke renset: $linje"; continue; }
    grep -q 15076500565 "$kopi/vanlig.txt" && nei "$navn: fødselsnummeret står i kopien"
    hostil=$(find "$mappe" -type f ! -name vanlig.txt -printf '%f')
    [ -e "$kopi/$hostil" ] && nei "$navn: $hostil ble levert"
    # Sizes that lie make a package that does not hold together: refused as damaged.
    grunn="for stor\|for mange"
    [ "$navn" = del-bombe-løgn ] && grunn="$grunn\|feil lengde\|skadet"
    grep -F "$hostil" "$kopi/rapport.txt" | grep -q "$grunn" ||
      nei "$navn: rapporten sier ikke hvorfor $hostil ble holdt tilbake: $(grep -F "$hostil" "$kopi/rapport.txt")"
  done
  ;;
*)
  echo "ukjent tilfelle: $tilfelle" >&2
  exit 2
  ;;
esac
exit $feil

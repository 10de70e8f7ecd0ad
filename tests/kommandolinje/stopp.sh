#!/usr/bin/env bash
# `vuzuv rens` stopped by a signal: while it makes the copies it finishes the
# file at hand, writes the report for the copies made and ends with its result
# line (code 1, the stop named); every copy the line lists is in the copy
# folder and the report names the files left. Stopped while it reads, it ends
# with its result line and makes no copy.
#   stopp.sh <vuzuv>   (under xvfb-run)
set -uo pipefail
vuzuv=$1
t=$(mktemp -d)
jobb=
trap '[ -n "$jobb" ] && kill -KILL "$jobb" 2>/dev/null; [ -n "${BEHOLD:-}" ] || rm -rf "$t"' EXIT
export WEBKIT_DISABLE_DMABUF_RENDERER=1 GDK_BACKEND=x11 NO_AT_BRIDGE=1 OMP_THREAD_LIMIT=1
hjem() { export HOME=$t/$1 XDG_DATA_HOME=$t/$1/data XDG_CONFIG_HOME=$t/$1/config XDG_CACHE_HOME=$t/$1/cache; mkdir -p "$HOME"; }
feil=0
nei() { echo "stopp: $*" >&2; feil=1; }

mkdir -p "$t/kilde" "$t/ut" "$t/ut2"
for i in $(seq 1 30); do printf 'Notat %s: Kari Nordmann ringte fra 912 34 567 om saken.\n' "$i" >"$t/kilde/notat$i.txt"; done
/usr/bin/python3 - "$t/kilde" <<'PY' || { echo "stopp: PDF-ene ble ikke laget" >&2; exit 1; }
import os, sys
from reportlab.pdfgen import canvas
for i in range(6):
    c = canvas.Canvas(os.path.join(sys.argv[1], f"brev{i}.pdf"))
    for side in range(3):
        c.drawString(72, 700, f"Brev til Ola Hansen, side {side + 1}")
        c.showPage()
    c.save()
PY

# Starts a run and sends it TERM once its error stream shows the line given.
stopp_ved() {
  local navn=$1 ut=$2 linje=$3
  hjem "$navn"
  "$vuzuv" rens "$t/kilde" --godta-vilkar --uten-prosjekt --ut "$ut" >"$t/$navn.json" 2>"$t/$navn.feil" </dev/null &
  jobb=$!
  local i
  for i in $(seq 1 600); do grep -q "$linje" "$t/$navn.feil" && break; kill -0 "$jobb" 2>/dev/null || break; sleep 0.1; done
  kill -TERM "$jobb" 2>/dev/null
  wait "$jobb"
  echo $? >"$t/$navn.kode"
  jobb=
}

stopp_ved kopier "$t/ut" "kontrollerer kopi 2 av"
[ "$(cat "$t/kopier.kode")" = 1 ] || nei "stoppet under kopieringen: kode $(cat "$t/kopier.kode") ($(tail -3 "$t/kopier.feil"))"
node -e '
  const fs = require("fs"), path = require("path");
  const l = JSON.parse(fs.readFileSync(process.argv[1], "utf8").trim().split("\n").pop());
  const feil = [];
  if (l.ok !== false || l.kode !== 1 || l.feil !== "Jobben ble avbrutt før den var ferdig. Rapporten gjelder kopiene som ble laget.") feil.push("linjen: " + JSON.stringify(l).slice(0, 300));
  if (!l.kopimappe || !l.rapport || !fs.existsSync(path.join(l.kopimappe, l.rapport))) feil.push("ingen rapport");
  else {
    const rapport = fs.readFileSync(path.join(l.kopimappe, l.rapport), "utf8");
    if (!/jobben ble avbrutt før denne filen/.test(rapport)) feil.push("rapporten nevner ikke filene som ble igjen");
    if (!new RegExp(`^Filer: ${l.skrevet.length} av 36 `, "m").test(rapport)) feil.push("rapporten teller ikke kopiene: " + (rapport.match(/^Filer:.*$/m) ?? [""])[0]);
  }
  if (!(l.skrevet.length >= 1 && l.skrevet.length < 36)) feil.push(`${l.skrevet.length} kopier i linjen`);
  for (const s of l.skrevet) if (!fs.existsSync(path.join(l.kopimappe, s.kopi))) feil.push(`${s.kopi} mangler i kopimappen`);
  if (!l.ikkeLevert.some((x) => x.grunn === "jobben ble avbrutt før denne filen")) feil.push("linjen nevner ikke filene som ble igjen");
  if (feil.length) { console.log(feil.join("; ")); process.exit(1); }' "$t/kopier.json" >"$t/kopier.sjekk" ||
  nei "stoppet under kopieringen: $(cat "$t/kopier.sjekk")"
for f in "$t"/ut/*/notat*.txt; do [ -e "$f" ] && grep -q "Kari Nordmann" "$f" && nei "$(basename "$f") er ikke renset"; done

stopp_ved lesing "$t/ut2" "leser 36 filer"
[ "$(cat "$t/lesing.kode")" = 1 ] || nei "stoppet under lesingen: kode $(cat "$t/lesing.kode") ($(tail -3 "$t/lesing.feil"))"
node -e '
  const l = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8").trim().split("\n").pop());
  if (l.ok !== false || l.kode !== 1 || typeof l.feil !== "string" || !l.feil.startsWith("Jobben ble")) { console.log(JSON.stringify(l).slice(0, 300)); process.exit(1); }' \
  "$t/lesing.json" >"$t/lesing.sjekk" || nei "stoppet under lesingen: $(cat "$t/lesing.sjekk")"
[ -z "$(find "$t/ut2" -name 'notat*.txt')" ] || nei "stoppet under lesingen: kopier ble laget"
exit $feil

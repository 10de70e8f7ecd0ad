#!/usr/bin/env bash
# `vuzuv rens` with and without a sentence model beside the program, on a fresh
# home each: the program as built (no engine/setning) and a copy of it in a
# folder with the generated encoder and the runtime but no head trained for
# that file. The model then fails to load and the words alone read the
# sentences: the run ends as the one without a model, with the same copies.
# The e2e harness in the same folder shows what the page logs while it scans.
#   setningsmodell.sh <vuzuv> <vuzuv_e2e> <build folder>        (run under xvfb-run)
set -uo pipefail
vuzuv=$1 harness=$2 bygg=$3
t=$(mktemp -d)
trap '[ -n "${BEHOLD:-}" ] || rm -rf "$t"' EXIT
export WEBKIT_DISABLE_DMABUF_RENDERER=1 GDK_BACKEND=x11 NO_AT_BRIDGE=1
py=/usr/bin/python3
feil=0
nei() { echo "setningsmodell: $*" >&2; feil=1; }

[ -f "$bygg/engine/onnxruntime/libonnxruntime.so.1" ] || { echo "HOPPET OVER: kjøretiden mangler (scripts/oppsett legger den i build/engine)"; exit 77; }

# A folder of notes with names and private sentences, as case workers write them.
lag() {
  "$py" - "$1" <<'PY'
import pathlib, sys
d = pathlib.Path(sys.argv[1])
d.mkdir(parents=True)
(d / "notat.txt").write_text(
    "Besøkte Ingrid Brekke i dag.\n\n"
    "Ingrid sier at trappene er blitt for tunge etter operasjonen, og at hun sover dårlig.\n\n"
    "Ola Hansen ringte om møtet på fredag.\n", encoding="utf-8")
(d / "logg.md").write_text("# Logg\n\nKari Nordmann gråt hele møtet og ville ikke snakke om sønnen.\n", encoding="utf-8")
PY
}

# kjor <name> <program>: a clean run of its own folder in a home of its own.
kjor() {
  local navn=$1 program=$2 hjem=$t/$1/hjem
  mkdir -p -m 700 "$hjem" "$t/$navn/kjoring"
  lag "$t/$navn/mappe"
  HOME=$hjem XDG_DATA_HOME=$hjem/data XDG_CONFIG_HOME=$hjem/config XDG_CACHE_HOME=$hjem/cache XDG_RUNTIME_DIR=$t/$navn/kjoring \
    "$program" rens "$t/$navn/mappe" --godta-vilkar >"$t/$navn.ut" 2>"$t/$navn.feil" </dev/null
  echo $? >"$t/$navn.kode"
}

# The program copied into a folder of its own: the model sits beside it, the runtime linked in.
mkdir -p "$t/program/engine/setning" "$t/modeller"
cp "$vuzuv" "$t/program/vuzuv"
cp "$harness" "$t/program/vuzuv_e2e"
ln -s "$bygg/engine/onnxruntime" "$t/program/engine/onnxruntime"
"$py" "$(dirname "$0")/../data/setning/lag_modell.py" "$t/modeller" >/dev/null || nei "lag_modell.py feilet"
cp "$t/modeller/bert.onnx" "$t/program/engine/setning/norbert3-small.onnx"
cp "$t/modeller/tokenizer.json" "$t/program/engine/setning/tokenizer.json"

kjor uten "$vuzuv"
kjor med "$t/program/vuzuv"

for navn in uten med; do
  [ "$(cat "$t/$navn.kode")" = 0 ] || nei "$navn: kode $(cat "$t/$navn.kode") ($(tail -3 "$t/$navn.feil"))"
  node -e '
    const linjer = require("fs").readFileSync(process.argv[1], "utf8").trim().split("\n");
    const l = JSON.parse(linjer[linjer.length - 1]);
    if (!(l.ok === true && l.filer.lest === 2 && l.skrevet.length === 2)) { console.log(linjer.join("\n")); process.exit(1); }' "$t/$navn.ut" ||
    nei "$navn: resultatlinjen stemmer ikke"
  for f in notat.txt logg.md; do
    [ -f "$t/$navn/mappe-klar/$f" ] || nei "$navn: kopien $f mangler"
  done
  grep -rEq 'Ingrid|Brekke|Ola Hansen|Kari Nordmann|trappene|gråt' "$t/$navn/mappe-klar" --include='*.txt' --include='*.md' --exclude='rapport*' &&
    nei "$navn: en verdi står igjen: $(grep -rEo 'Ingrid|Brekke|Ola Hansen|Kari Nordmann|trappene|gråt' "$t/$navn/mappe-klar" --exclude='rapport*' | head -3)"
done
# The model that does not load changes nothing: the words alone read the sentences in both runs.
# Each home has its own key, so the codes' numbers differ; what is replaced must not.
uten_tall() { sed -E 's/\[([^]0-9]+) [0-9]+\]/[\1 N]/g' "$1"; }
for f in notat.txt logg.md; do
  [ "$(uten_tall "$t/uten/mappe-klar/$f")" = "$(uten_tall "$t/med/mappe-klar/$f")" ] ||
    nei "kopien $f er ulik med modellen uten hode: $(diff <(uten_tall "$t/uten/mappe-klar/$f") <(uten_tall "$t/med/mappe-klar/$f") | head -6)"
done
grep -qi "merknad" "$t/uten/mappe-klar/notat.txt" ||
  nei "ordleseren byttet ikke setningen: $(head -5 "$t/uten/mappe-klar/notat.txt")"

# The page's own account of the same: the words read alone, and the log says why.
"$(dirname "$0")/../e2e/kjor" "$t/program/vuzuv_e2e" "$(dirname "$0")/../e2e/setningsmodell_uten_hode.js" >"$t/harness.ut" 2>&1 ||
  nei "harnessen ved modellen uten hode: $(grep -v '^Vuzuv' "$t/harness.ut" | tail -5)"

[ $feil = 0 ] && echo "BESTÅTT: uten modell og med en modell uten hode blir kopiene de samme"
exit $feil

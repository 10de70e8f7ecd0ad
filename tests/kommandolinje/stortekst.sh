#!/usr/bin/env bash
# `vuzuv rens` of a text over the size a run once refused (32 MiB): it is read,
# detected, coded and verified in blocks, and the copy read back by Python holds
# none of the values planted beside the blocks' seams, nor one named only once
# at the start and again, bare, near the end.
#   stortekst.sh <vuzuv>        (run under xvfb-run)
set -uo pipefail
vuzuv=$1
t=$(mktemp -d)
trap '[ -n "${BEHOLD:-}" ] || rm -rf "$t"' EXIT
export HOME=$t/hjem XDG_DATA_HOME=$t/hjem/data XDG_CONFIG_HOME=$t/hjem/config XDG_CACHE_HOME=$t/hjem/cache
export WEBKIT_DISABLE_DMABUF_RENDERER=1 GDK_BACKEND=x11 NO_AT_BRIDGE=1 XDG_RUNTIME_DIR=$t/kjoring
mkdir -p -m 700 "$HOME" "$XDG_RUNTIME_DIR" "$t/mappe" "$t/ut"
py=/usr/bin/python3

"$py" - "$t/mappe/logg.txt" <<'PY'
import sys
MIB = 1 << 20
linje = "Vedtaket kan påklages innen tre uker fra det er mottatt, og svaret sendes i posten.\n".encode()
ut = bytearray("Saksbehandler Kari Nordmann har ansvaret for saken.\n".encode())
# Values on the lines around every eighth block seam, whichever line a seam falls on: the seams are found
# as the reader finds them (blocks of 128 KiB, each ending after its last line end).
BLOKK = 128 << 10
planter = ["Fødselsnummer 13097248022 er registrert.\n", "Kontakt Ingrid Haugen på telefon 915 52 344.\n"]
søm, nr = 0, 0
while len(ut) < 33 * MIB:
    grense = søm + BLOKK
    while len(ut) < grense - (300 if nr % 8 == 7 else 0):
        ut += linje
    if nr % 8 == 7:
        for p in planter * 4:
            ut += p.encode()
    søm = ut.rfind(b"\n", søm, grense) + 1
    nr += 1
ut += "Til slutt: Kari Nordmann\n".encode()
open(sys.argv[1], "wb").write(ut)
PY

"$vuzuv" rens "$t/mappe" --ut "$t/ut" --uten-prosjekt --godta-vilkar >"$t/svar" 2>"$t/feil" </dev/null
kode=$?
feil=0
nei() { echo "stortekst: $*" >&2; feil=1; }
[ "$kode" = 0 ] || nei "kode $kode ($(tail -5 "$t/feil"); $(tail -1 "$t/svar"))"
"$py" - "$t/mappe/logg.txt" "$t/ut" "$t/svar" <<'PY' || feil=1
import json, pathlib, sys
kilde = open(sys.argv[1], encoding="utf-8").read()
svar = json.loads(open(sys.argv[3]).read().strip().splitlines()[-1])
kopier = [p for p in pathlib.Path(sys.argv[2]).rglob("logg*.txt")]
feil = []
if len(svar.get("skrevet", [])) != 1 or svar.get("ikkeLevert"):
    feil.append(f"resultatet: {svar}")
if len(kopier) != 1:
    feil.append(f"kopiene: {kopier}")
else:
    kopi = kopier[0].read_text(encoding="utf-8")
    for verdi in ["13097248022", "Kari Nordmann", "Ingrid Haugen", "915 52 344"]:
        if verdi in kopi:
            feil.append(f"{verdi} står i kopien ({kopi.count(verdi)} ganger)")
    if kopi.count("\n") != kilde.count("\n"):
        feil.append(f"linjene: {kopi.count(chr(10))} i kopien, {kilde.count(chr(10))} i kilden")
    if not kopi.rstrip().endswith("Til slutt: [Person 1]"):
        feil.append(f"slutten: {kopi[-60:]!r}")
for f in feil:
    print("stortekst:", f, file=sys.stderr)
sys.exit(1 if feil else 0)
PY
exit $feil

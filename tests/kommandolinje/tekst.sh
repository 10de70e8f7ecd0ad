#!/usr/bin/env bash
# `vuzuv tekst` through the real binary: a generated Norwegian text is cleaned
# with `tekst rens --ren` and turned back by a second process with
# `tekst tilbake --ren` from the sealed book (labels carry the number book's
# fixed numbers); the result must equal the
# original byte for byte. A book sealed under another home's vault key is
# left as it is, and the text is still cleaned.
#   tekst.sh <vuzuv>   (under xvfb-run)
set -uo pipefail
vuzuv=$1
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
export WEBKIT_DISABLE_DMABUF_RENDERER=1 GDK_BACKEND=x11 NO_AT_BRIDGE=1
hjem() {
  export HOME=$t/$1 XDG_DATA_HOME=$t/$1/data XDG_CONFIG_HOME=$t/$1/config XDG_CACHE_HOME=$t/$1/cache
  mkdir -p "$HOME"
}
feil=0
nei() { echo "tekst: $*" >&2; feil=1; }

# Valid identity numbers (mod 11), names, addresses, phones and e-mail, with
# CRLF and a no-break space, as a user might paste them.
/usr/bin/python3 - "$t/original.txt" "$t/verdier.txt" <<'PY'
import random, sys
random.seed(24)
def fnr():
    while True:
        d, m, y = random.randint(1, 28), random.randint(1, 12), random.randint(40, 99)
        ind = random.randint(100, 499)
        s = [int(c) for c in f"{d:02d}{m:02d}{y:02d}{ind:03d}"]
        k1 = 11 - sum(a * b for a, b in zip(s, [3, 7, 6, 1, 8, 9, 4, 5, 2])) % 11
        if k1 == 11: k1 = 0
        if k1 == 10: continue
        s.append(k1)
        k2 = 11 - sum(a * b for a, b in zip(s, [5, 4, 3, 2, 7, 6, 5, 4, 3, 2])) % 11
        if k2 == 11: k2 = 0
        if k2 == 10: continue
        return "".join(map(str, s + [k2]))
personer = [("Kari", "Nordmann"), ("Ola", "Hansen"), ("Ingrid", "Johansen"), ("Per", "Olsen"), ("Silje", "Berg")]
gater = ["Storgata 12, 0155 Oslo", "Kongens gate 3, 7011 Trondheim", "Strandveien 45, 9008 Tromsø"]
linjer, verdier = [], []
for i, (f, e) in enumerate(personer):
    n, a, tlf = fnr(), gater[i % len(gater)], f"9{random.randint(1000000, 9999999)}"
    post = f"{f.lower()}.{e.lower()}@eksempel.no"
    linjer += [f"Notat om {f} {e} (fødselsnummer {n}).",
               f"{f} {e} bor i {a} og kan nås på {tlf[:3]} {tlf[3:5]} {tlf[5:]} eller {post}.",
               f"Saksbehandler snakket med {f} {e} om søknaden.", ""]
    verdier += [f"{f} {e}", n, a.split(",")[0], post]
tekst = "\r\n".join(linjer) + "Med vennlig hilsen\u00a0Ola Hansen\r\n"
open(sys.argv[1], "wb").write(tekst.encode("utf-8"))
open(sys.argv[2], "w").write("\n".join(verdier) + "\n")
PY

hjem a
"$vuzuv" tekst rens --ren --godta-vilkar <"$t/original.txt" >"$t/renset.txt" 2>"$t/rens.feil"
kode=$?
[ $kode = 0 ] || nei "rens: kode $kode: $(cat "$t/rens.feil")"
[ -s "$t/renset.txt" ] || nei "rens: ingen tekst på stdout"
while IFS= read -r v; do
  grep -qF -- "$v" "$t/renset.txt" && nei "rens: «$v» står i den rensede teksten"
done <"$t/verdier.txt"
grep -qE '\[Person [0-9]{7}\]' "$t/renset.txt" || nei "rens: ingen merkelapp: $(head -c 300 "$t/renset.txt")"
head -c 1 "$t/renset.txt" | grep -q '{' && nei "rens: --ren skrev JSON"
bok=$XDG_DATA_HOME/no.vuzuv.app/ror/tekstrens.bok
[ -f "$bok" ] || nei "rens: tekstrens.bok ble ikke lagret"
head -1 "$bok" | grep -qx 'VUZUV-HVELV-1' || nei "rens: boken er ikke forseglet"
grep -q 'Nordmann' "$bok" && nei "rens: boken har navn i klartekst"

# A second process opens the book and turns the answer back.
"$vuzuv" tekst tilbake --ren <"$t/renset.txt" >"$t/tilbake.txt" 2>"$t/tilbake.feil"
kode=$?
[ $kode = 0 ] || nei "tilbake: kode $kode: $(cat "$t/tilbake.feil")"
cmp -s "$t/original.txt" "$t/tilbake.txt" || nei "tilbake: ikke lik originalen: $(diff <(od -c "$t/original.txt") <(od -c "$t/tilbake.txt") | head -6)"

# The JSON answer counts what was swapped back.
"$vuzuv" tekst tilbake <"$t/renset.txt" >"$t/tilbake.json" 2>/dev/null
node -e '
  const l = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8").trim().split("\n").pop());
  if (!l.ok || l.kommando !== "tekst" || !(l.byttet > 10) || l.ukjente !== 0) process.exit(1);' "$t/tilbake.json" \
  || nei "tilbake: JSON-svaret stemmer ikke: $(cat "$t/tilbake.json")"

# Another home has another vault key: its book does not open there, stays
# byte for byte, and the text is still cleaned.
kopi=$t/bok-fra-a
cp "$bok" "$kopi"
hjem b
mkdir -p "$XDG_DATA_HOME/no.vuzuv.app/ror"
cp "$kopi" "$XDG_DATA_HOME/no.vuzuv.app/ror/tekstrens.bok"
"$vuzuv" tekst rens --godta-vilkar <"$t/original.txt" >"$t/b.json" 2>"$t/b.feil"
kode=$?
[ $kode = 0 ] || nei "annen nøkkel: kode $kode: $(cat "$t/b.json" "$t/b.feil")"
cmp -s "$kopi" "$XDG_DATA_HOME/no.vuzuv.app/ror/tekstrens.bok" || nei "annen nøkkel: boken ble skrevet over"
grep -qF "Koblingene i «tekstrens.bok» kunne ikke låses opp." "$t/b.feil" || nei "annen nøkkel: ingen melding: $(cat "$t/b.feil")"
node -e '
  const l = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8").trim().split("\n").pop());
  if (!l.ok || !(l.byttet > 10) || l.tekst.includes("Nordmann")) process.exit(1);' "$t/b.json" \
  || nei "annen nøkkel: teksten ble ikke renset: $(head -c 300 "$t/b.json")"
exit $feil

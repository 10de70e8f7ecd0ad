#!/usr/bin/env bash
# One organisation of three local users on one machine, end to end: Kari
# creates it and makes a key package into a shared folder, Ola takes the
# package in, Per enrols through Kari. All three clean one document alike, and
# Kari restores Ola's copy. Each user runs on his own display under a root
# policy laid over /etc in a private mount namespace.
#   organisasjon.sh <vuzuv> <vuzuv_e2e>
# Needs root (useradd, runuser, mount); exit 77 means skipped.
set -uo pipefail
vuzuv=$1 harness=$2
[ "$(id -u)" = 0 ] && command -v useradd >/dev/null && command -v runuser >/dev/null ||
  { echo "organisasjon: trenger root, useradd og runuser; hoppet over" >&2; exit 77; }
e2e=$(cd "$(dirname "$0")/../e2e" && pwd)
rot=$(cd "$(dirname "$0")/../.." && pwd)
t=$(mktemp -d)
chmod 755 "$t"
merke=$(od -An -N3 -tx1 /dev/urandom | tr -d ' \n')
gruppe=vzg$merke kari=vzk$merke ola=vzo$merke per=vzp$merke
rydd() {
  for u in "$kari" "$ola" "$per"; do userdel "$u" 2>/dev/null; done
  groupdel "$gruppe" 2>/dev/null
  rm -rf "$t"
}
trap rydd EXIT
feil=0
nei() { echo "organisasjon: $*" >&2; feil=1; }
stopp() { echo "organisasjon: $*" >&2; exit 1; }

groupadd "$gruppe" || stopp "groupadd feilet"
for u in "$kari" "$ola" "$per"; do
  useradd -M -d "$t/$u" -s /usr/sbin/nologin -G "$gruppe" "$u" || stopp "useradd $u feilet"
  # Homes others may enter, as on many machines: the data folder keeps itself private.
  install -d -o "$u" -g "$u" -m 755 "$t/$u" "$t/$u/ut"
done
# The exchange folder of the three, and the audit folder as the README lays it.
install -d -o root -g "$gruppe" -m 2770 "$t/delt"
install -d -o root -g "$gruppe" -m 3770 "$t/revisjon"
install -d -m 755 "$t/dok"
printf 'Saken gjelder Kari Nordmann, født 12.03.1980, tlf. 912 34 567.\nOla Hansen svarte.\n' >"$t/dok/brev.txt"
chmod 644 "$t/dok/brev.txt"

# The root policy, 0644 in /etc/vuzuv, over /etc for every run below.
mkdir -p "$t/ovre/vuzuv" "$t/arbeid"
politikk() { printf '%s' "$1" >"$t/ovre/vuzuv/retningslinjer.json" && chmod 644 "$t/ovre/vuzuv/retningslinjer.json"; }
politikk "{\"versjon\":1,\"virksomhet\":\"Testetaten\",\"revisjonslogg\":true,\"revisjonsmappe\":\"$t/revisjon\"}"
inni='mount -t overlay overlay -o "lowerdir=/etc,upperdir=$1/ovre,workdir=$1/arbeid" /etc && shift && exec "$@"'
unshare --mount --propagation private sh -c "$inni" sh "$t" true 2>/dev/null || { echo "organisasjon: ingen monteringsnavnerom; hoppet over" >&2; exit 77; }
# som <user> <command…>: in the namespace, as that user, in his home.
som() {
  local u=$1
  shift
  unshare --mount --propagation private sh -c "$inni" sh "$t" \
    runuser -u "$u" -- env -u DISPLAY HOME="$t/$u" XDG_DATA_HOME="$t/$u/data" XDG_CONFIG_HOME="$t/$u/config" \
    XDG_CACHE_HOME="$t/$u/cache" VUZUV_E2E_HJEM="$t/$u" "$@"
}
# steg <user> <step> [key=file in the shared folder …]: one run of organisasjon.js.
steg() {
  local u=$1 s=$2
  shift 2
  local inn="{\"steg\":\"$s\",\"delt\":\"$t/delt\",\"bruker\":\"$u\""
  for par in "$@"; do
    inn+=",\"${par%%=*}\":$(node -e 'process.stdout.write(JSON.stringify(require("fs").readFileSync(process.argv[1], "utf8")))' "$t/delt/${par#*=}")"
  done
  { echo "const INN = $inn};"; cat "$e2e/organisasjon.js"; } >"$t/$u/steg.js"
  chown "$u:" "$t/$u/steg.js"
  som "$u" "$e2e/kjor" "$harness" "$t/$u/steg.js" >"$t/$u-$s.logg" 2>&1 || stopp "$u $s: $(grep -v "^CONSOLE" "$t/$u-$s.logg" | grep -v "^\s*$" | tail -3)"
}

steg "$kari" opprett
steg "$ola" pakke pakke=testetaten.morvapakke kode=kode.txt
steg "$per" foresporsel
steg "$kari" godkjenn foresporsel=foresporsel.txt kontrollkode=kontrollkode.txt
steg "$per" innmeld innmelding=innmelding.txt
id=$(cat "$t/delt/id-$kari")
[ -n "$id" ] && [ "$(cat "$t/delt/id-$ola")" = "$id" ] && [ "$(cat "$t/delt/id-$per")" = "$id" ] ||
  nei "nøkkel-ID-ene: $id, $(cat "$t/delt/id-$ola"), $(cat "$t/delt/id-$per")"

# One document cleaned with full codes by each: the same bytes for all three.
for u in "$kari" "$ola" "$per"; do
  som "$u" "$vuzuv" rens "$t/dok/brev.txt" --kodeform full --godta-vilkar --uten-prosjekt --ut "$t/$u/ut" --stille \
    >"$t/$u-rens.ut" 2>"$t/$u-rens.feil" || nei "$u rens: $(cat "$t/$u-rens.ut" "$t/$u-rens.feil" | tail -3)"
done
kopi() { find "$t/$1/ut" -name 'brev*.txt' ! -name '*tilbake*' | head -1; }
for u in "$ola" "$per"; do
  cmp -s "$(kopi "$kari")" "$(kopi "$u")" || nei "kopien til $u er ikke lik Karis"
done
grep -q "Kari Nordmann\|912 34 567" "$(kopi "$kari")" && nei "kopien har opplysningene: $(cat "$(kopi "$kari")")"
# Kari restores Ola's copy.
install -d -o "$kari" -m 755 "$t/$kari/fra-ola"
install -o "$kari" -m 644 "$(kopi "$ola")" "$t/$kari/fra-ola/brev.txt"
som "$kari" "$vuzuv" tilbake "$t/$kari/fra-ola/brev.txt" --godta-vilkar --stille >"$t/tilbake.ut" 2>"$t/tilbake.feil" ||
  nei "tilbake: $(cat "$t/tilbake.ut" "$t/tilbake.feil" | tail -3)"
tilbake=$(find "$t/$kari/fra-ola" -name '*tilbake*' | head -1)
cmp -s "$t/dok/brev.txt" "$tilbake" || nei "Olas kopi ført tilbake av Kari er ikke originalen («$tilbake»)"

# Each user's audit lines land in his own file, which is his and private.
maskin=$(/usr/bin/python3 -c 'import re, socket; print(re.sub(r"[^A-Za-z0-9._-]", "_", socket.gethostname()).strip(".")[:60])')
for u in "$kari" "$ola" "$per"; do
  f=$t/revisjon/$maskin-$u.jsonl
  [ "$(stat -c '%U %a' "$f" 2>/dev/null)" = "$u 600" ] || nei "revisjon $u: $(ls -l "$f" 2>&1)"
  grep -q '"hendelse":"rens"' "$f" 2>/dev/null || nei "revisjon $u: ingen rens-linje"
  grep -qv "\"bruker\":\"$u\"" "$f" 2>/dev/null && nei "revisjon $u: en annens linje i fila"
done
# A file Ola plants under Per's name gets none of Per's lines.
rm -f "$t/revisjon/$maskin-$per.jsonl"
som "$ola" sh -c 'printf "plantet\n" >"$1" && chmod 666 "$1"' sh "$t/revisjon/$maskin-$per.jsonl"
som "$per" "$vuzuv" rens "$t/dok/brev.txt" --godta-vilkar --uten-prosjekt --ut "$t/$per/ut" --stille >/dev/null 2>&1
[ "$(cat "$t/revisjon/$maskin-$per.jsonl")" = plantet ] || nei "den plantede fila fikk linjer: $(head -c 300 "$t/revisjon/$maskin-$per.jsonl")"
grep -hq "tilhører en annen bruker" "$t/$per/data/no.vuzuv.app/revisjon/"*.jsonl || nei "Pers lokale linje sier ikke at fila er en annens"

# No one lists another's data folder or reads his key.
som "$ola" ls "$t/$kari/data/no.vuzuv.app" >/dev/null 2>&1 && nei "Ola lister Karis datamappe"
som "$ola" cat "$t/$kari/data/no.vuzuv.app/pseudonym/nokkel.dpapi" >/dev/null 2>&1 && nei "Ola leser Karis nøkkel"
# What the README says a member's key is: a program he runs opens it.
sed -n '/^```python$/,/^```$/p' "$rot/README.md" | sed '1d;$d' >"$t/apne.py"
for u in "$kari" "$ola" "$per"; do
  [ "$(som "$u" /usr/bin/python3 "$t/apne.py" 2>&1 | wc -c)" = 65 ] || nei "README-koden åpner ikke nøkkelen til $u"
done
[ "$(som "$ola" /usr/bin/python3 "$t/apne.py")" = "$(som "$per" /usr/bin/python3 "$t/apne.py")" ] || nei "Ola og Per har ikke samme nøkkel"

# IT's package: the package Kari made, in /etc/vuzuv with its code in the policy.
fjerde=vzf$merke
useradd -M -d "$t/$fjerde" -s /usr/sbin/nologin "$fjerde" && install -d -o "$fjerde" -m 755 "$t/$fjerde" || stopp "useradd $fjerde feilet"
trap 'userdel "$fjerde" 2>/dev/null; rydd' EXIT
install -m 644 "$t/delt/testetaten.morvapakke" "$t/ovre/vuzuv/nokkel.morvapakke"
politikk "{\"versjon\":1,\"virksomhet\":\"Testetaten\",\"nokkelkode\":\"$(cat "$t/delt/kode.txt")\"}"
som "$fjerde" "$vuzuv" grupper >/dev/null 2>"$t/it1.feil"
grep -qxF "nøkkelpakken fra IT er tatt i bruk" "$t/it1.feil" || nei "IT, første start: «$(cat "$t/it1.feil")»"
som "$fjerde" "$vuzuv" grupper >/dev/null 2>"$t/it2.feil"
grep -q "nøkkelpakken" "$t/it2.feil" && nei "IT, andre start: «$(cat "$t/it2.feil")»"
[ "$(som "$fjerde" /usr/bin/python3 "$t/apne.py")" = "$(som "$ola" /usr/bin/python3 "$t/apne.py")" ] || nei "IT-pakken ga ikke virksomhetens nøkkel"
chown "$per" "$t/ovre/vuzuv/nokkel.morvapakke"
som "$fjerde" "$vuzuv" grupper >/dev/null 2>"$t/it3.feil"
grep -qxF "nøkkelpakken fra IT ble ikke tatt i bruk: fila kan endres av andre enn administratoren." "$t/it3.feil" || nei "IT, pakke eid av en bruker: «$(cat "$t/it3.feil")»"
chown 0 "$t/ovre/vuzuv/nokkel.morvapakke"
chmod 666 "$t/ovre/vuzuv/retningslinjer.json"
som "$fjerde" "$vuzuv" grupper >"$t/usikker.ut" 2>/dev/null
[ $? = 5 ] || nei "retningslinjer 0666: kode ikke 5 ($(cat "$t/usikker.ut"))"

# A waiting request copied into another user's key folder is tests/e2e/brukere's.
exit $feil

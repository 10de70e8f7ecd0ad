#!/usr/bin/env bash
# End-to-end runs of the real vuzuv binary from the command line.
#   e2e.sh <vuzuv> <data folder> uten-skjerm|vindusloest|frist|retningslinjer|virkninger|administrator
# uten-skjerm needs no display; the others run the hidden window under Xvfb.
# Exit 77 means skipped (no mount namespace for the policy case).
set -uo pipefail
vuzuv=$1 data=$2 tilfelle=$3
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
export HOME=$t/hjem XDG_DATA_HOME=$t/hjem/data XDG_CONFIG_HOME=$t/hjem/config XDG_CACHE_HOME=$t/hjem/cache
export WEBKIT_DISABLE_DMABUF_RENDERER=1 GDK_BACKEND=x11 NO_AT_BRIDGE=1
mkdir -p "$HOME" "$t/kilde"
echo "Ola Nordmann" > "$t/kilde/brev.txt"
e2emappe=$(cd "$(dirname "$0")/../e2e" && pwd)
cd "$t"

feil=0
nei() { echo "e2e ($tilfelle): $*" >&2; feil=1; }

# kjor <name> <stdin> <args…>: runs vuzuv, keeps stdout, stderr and the code.
kjor() {
  local navn=$1 inn=$2
  shift 2
  printf '%b' "$inn" | "$vuzuv" "$@" >"$t/$navn.ut" 2>"$t/$navn.feil"
  echo $? >"$t/$navn.kode"
}
kode() { cat "$t/$1.kode"; }

# sjekk_json <file> <js expression over `l`, the parsed line>: true or a message.
sjekk_json() {
  node -e '
    const fs = require("fs");
    const tekst = fs.readFileSync(process.argv[1], "utf8");
    if (!tekst.endsWith("\n") || tekst.indexOf("\n") !== tekst.length - 1) { console.log("ikke én linje: " + tekst); process.exit(1); }
    const l = JSON.parse(tekst);
    const svar = ('"$2"');
    if (svar !== true) { console.log(String(svar) + " i " + tekst); process.exit(1); }' "$1" || nei "$1: JSON stemmer ikke"
}

# A private mount namespace that lays $t/ovre over /etc for one run:
# i_etc <name> <vuzuv args…> keeps stdout, stderr and the code as kjor does.
etc_navnrom() {
  mkdir -p "$t/ovre/vuzuv" "$t/arbeid"
  inni='mount -t overlay overlay -o "lowerdir=/etc,upperdir=$1/ovre,workdir=$1/arbeid" /etc && shift && exec "$@"'
  navnrom=(unshare --mount --propagation private)
  [ "$(id -u)" = 0 ] || navnrom=(unshare --user --map-root-user --mount --propagation private)
  "${navnrom[@]}" sh -c "$inni" sh "$t" true 2>/dev/null || { echo "e2e: ingen monteringsnavnerom her; hoppet over" >&2; exit 77; }
}
i_etc() {
  local navn=$1
  shift
  "${navnrom[@]}" sh -c "$inni" sh "$t" "$vuzuv" "$@" >"$t/$navn.ut" 2>"$t/$navn.feil"
  echo $? >"$t/$navn.kode"
}

case $tilfelle in
uten-skjerm)
  unset DISPLAY WAYLAND_DISPLAY
  kjor hjelp "" hjelp --ukjent-valg
  [ "$(kode hjelp)" = 0 ] || nei "hjelp: kode $(kode hjelp)"
  cmp -s "$t/hjelp.ut" "$data/kommandolinje/hjelp.txt" || nei "hjelp: bruksteksten er ikke den ventede"
  [ -s "$t/hjelp.feil" ] && nei "hjelp: noe på stderr"

  kjor versjon "" --version to ord
  [ "$(kode versjon)" = 0 ] || nei "versjon: kode $(kode versjon)"
  versjon=$(/usr/bin/python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["versjon"])' "$(dirname "$0")/../../delt.json")
  [ "$(cat "$t/versjon.ut")" = "Vuzuv $versjon" ] && [ "$(wc -c <"$t/versjon.ut")" = $((7 + ${#versjon})) ] || nei "versjon: $(cat "$t/versjon.ut")"

  # Usage errors: the message, the pointer to help, code 64, nothing on stdout.
  while IFS='|' read -r melding args; do
    # shellcheck disable=SC2086
    kjor bruk "" $args
    [ "$(kode bruk)" = 64 ] || nei "$args: kode $(kode bruk)"
    [ -s "$t/bruk.ut" ] && nei "$args: noe på stdout"
    printf 'Vuzuv: %s\nSe «vuzuv hjelp».\n' "$melding" | cmp -s - "$t/bruk.feil" || nei "$args: stderr var «$(cat "$t/bruk.feil")»"
  done <<'EOF'
«rens» trenger en kilde: mappen eller dokumentet.|rens
«rens» tar én kilde; fikk 2.|clean kilde -x
ukjent valg «--».|rens kilde --
--ut mangler en verdi.|rens kilde --ut
--frist tar et antall sekunder, ikke «30s».|rens kilde --frist 30s
--intervall tar et antall sekunder over null, ikke «0».|vakt kilde --intervall 0
«tekst» tar «rens» eller «tilbake», og teksten på stdin.|tekst tilbakefør
«grupper» tar ingen argumenter.|grupper x
«jobb» tar én JSON-fil.|jobb
--kodeform er lapp, kort, full eller svart, ikke «Lapp».|rens kilde --kodeform Lapp
EOF
  kjor bruk "" rens finnes-ikke
  grep -qxF "Vuzuv: kilden finnes ikke: $t/finnes-ikke" "$t/bruk.feil" || nei "kilden finnes ikke: $(cat "$t/bruk.feil")"

  # Text that is not UTF-8 ends the run before any window: a result line, 64.
  kjor tekst 'Ola \xff\xfe Nordmann' tekst rens --resultat svar.json
  [ "$(kode tekst)" = 64 ] || nei "tekst: kode $(kode tekst)"
  sjekk_json "$t/tekst.ut" 'l.ok === false && l.kode === 64 && l.feil === "Teksten på stdin er ikke UTF-8." && l.kommando === "tekst" && l.format === 1 && l.vuzuv === "0.1.0"'
  cmp -s "$t/tekst.ut" "$t/svar.json" || nei "tekst: --resultat er ikke lik stdout"
  [ "$(cat "$t/tekst.feil")" = "Vuzuv: Teksten på stdin er ikke UTF-8." ] || nei "tekst: stderr «$(cat "$t/tekst.feil")»"

  # A job without a display, and no Xvfb to make one, still answers with its result line.
  PATH=/usr/lib/vuzuv-ingen-xvfb kjor skjerm "" rens kilde
  [ "$(kode skjerm)" = 1 ] || nei "uten skjerm: kode $(kode skjerm)"
  sjekk_json "$t/skjerm.ut" 'l.ok === false && l.kode === 1 && l.kommando === "rens" && l.feil === "Klarte ikke å starte Vuzuv: ingen skjerm, og Xvfb finnes ikke (pakken xvfb)."'
  ;;

vindusloest)
  # The front end fetches the job and answers; its answer is the result line.
  kjor rens "" rens kilde --resultat svar.json
  cp "$t/rens.ut" "$t/forste.ut"
  # Terms never accepted in this home: code 3 before anything is read.
  [ "$(kode rens)" = 3 ] || nei "rens: kode $(kode rens) ($(cat "$t/rens.feil"))"
  sjekk_json "$t/rens.ut" 'JSON.stringify(Object.keys(l)) === JSON.stringify(["format","ok","kode","feil","kommando","sekunder","motor","vuzuv"]) && l.format === 1 && l.ok === false && l.kode === 3 && l.kommando === "rens" && typeof l.sekunder === "number" && l.motor === "686d5e7c9392b04b" && l.vuzuv === "0.1.0" && /^Vilkårene for Vuzuv \(versjon 2026-11-09.2\) er ikke godtatt/.test(l.feil)'
  cmp -s "$t/rens.ut" "$t/svar.json" || nei "rens: --resultat er ikke lik stdout"
  # A second run replaces the file.
  kjor rens "" clean kilde --result svar.json --quiet
  cmp -s "$t/rens.ut" "$t/svar.json" || nei "rens 2: --resultat er ikke lik stdout"
  ls -A "$t" | grep -q '\.tmp$' && nei "rens: søskenfilen ble liggende"
  # A shared case folder (group-writable, no sticky bit): another user plants
  # a link to our private file under the sibling name the result file once had.
  if command -v setpriv >/dev/null && [ "$(id -u)" = 0 ]; then
    echo hemmelig >"$t/privat" && chmod 600 "$t/privat" && chmod 755 "$t"
    mkdir -m 777 "$t/delt"
    setpriv --reuid=65534 --regid=65534 --clear-groups ln -s "$t/privat" "$t/delt/svar.json.vuzuv-ny"
    kjor delt "" rens kilde --resultat "$t/delt/svar.json"
    [ "$(cat "$t/privat")" = hemmelig ] || nei "delt: den private filen ble skrevet over"
    [ -L "$t/delt/svar.json.vuzuv-ny" ] || nei "delt: den andres lenke ble fjernet"
    cmp -s "$t/delt.ut" "$t/delt/svar.json" || nei "delt: --resultat er ikke lik stdout"
  fi
  # A result file in a folder that does not exist: reported, the run goes on.
  kjor borte "" rens kilde --resultat borte/svar.json
  [ "$(kode borte)" = 3 ] || nei "borte: kode $(kode borte)"
  grep -qF "Vuzuv: kunne ikke skrive $t/borte/svar.json: Filen eller mappen finnes ikke." "$t/borte.feil" || nei "borte: stderr «$(cat "$t/borte.feil")»"
  sjekk_json "$t/borte.ut" 'l.kommando === "rens"'
  # A file-manager run of one document: its private temporary folder is gone at the end.
  mkdir -p "$t/tmp"
  TMPDIR=$t/tmp kjor finder "" rens kilde/brev.txt --finder
  [ "$(kode finder)" = 3 ] || nei "finder: kode $(kode finder)"
  [ -z "$(ls -A "$t/tmp")" ] || nei "finder: igjen i tmp: $(ls -A "$t/tmp")"
  ;;

frist)
  # A run whose front end never answers: its web processes are stopped as
  # soon as they appear, and --frist ends it. A lost race is tried again.
  for forsok in 1 2 3; do
    sh -c 'echo $$ >"$1/pid"; exec "$2" rens "$1/kilde" --frist 2 --resultat "$1/svar.json"' sh "$t" "$vuzuv" \
      >"$t/frist.ut" 2>"$t/frist.feil" &
    barn=$!
    stoppet=()
    for _ in $(seq 1 300); do
      if [ -s "$t/pid" ]; then
        for p in $(pgrep -P "$(cat "$t/pid")"); do
          [[ " ${stoppet[*]} " == *" $p "* ]] || { kill -STOP "$p" 2>/dev/null && stoppet+=("$p"); }
        done
      fi
      kill -0 $barn 2>/dev/null || break
      sleep 0.01
    done
    wait $barn
    echo $? >"$t/frist.kode"
    for p in "${stoppet[@]}"; do kill -CONT "$p" 2>/dev/null; kill "$p" 2>/dev/null; done
    rm -f "$t/pid"
    grep -q "Fristen" "$t/frist.ut" && break
  done
  [ "$(kode frist)" = 1 ] || nei "frist: kode $(kode frist)"
  sjekk_json "$t/frist.ut" 'JSON.stringify(Object.keys(l)) === JSON.stringify(["feil","format","kode","kommando","ok","vuzuv"]) && l.feil === "Fristen på 2 sekunder gikk ut." && l.kode === 1 && l.kommando === "rens" && l.ok === false'
  cmp -s "$t/frist.ut" "$t/svar.json" || nei "frist: --resultat er ikke lik stdout"
  grep -qxF "Vuzuv: Fristen på 2 sekunder gikk ut." "$t/frist.feil" || nei "frist: stderr «$(cat "$t/frist.feil")»"
  ;;

retningslinjer)
  # The policy lives under /etc; a private mount namespace lays a test policy
  # over /etc for this run only.
  etc_navnrom
  policy() {
    printf '%s' "$1" >"$t/ovre/vuzuv/retningslinjer.json"
    shift
    i_etc pol "$@"
  }
  policy '{"versjon":1,"virksomhet":"Etaten","kommandolinje":false}' rens kilde --resultat svar.json
  [ "$(kode pol)" = 5 ] || nei "nei: kode $(kode pol)"
  sjekk_json "$t/pol.ut" 'l.kode === 5 && l.ok === false && l.feil === "Etaten tillater ikke at Vuzuv kjøres fra kommandolinjen på denne maskinen."'
  cmp -s "$t/pol.ut" "$t/svar.json" || nei "nei: --resultat er ikke lik stdout"
  grep -qxF "Vuzuv: Etaten tillater ikke at Vuzuv kjøres fra kommandolinjen på denne maskinen." "$t/pol.feil" || nei "nei: stderr"

  policy '{"versjon":2}' grupper
  [ "$(kode pol)" = 5 ] || nei "ødelagt: kode $(kode pol)"
  sjekk_json "$t/pol.ut" 'l.feil === "Virksomhetens retningslinjer for Vuzuv (/etc/vuzuv/retningslinjer.json) kan ikke brukes: «versjon» er 2, men denne Vuzuv kjenner bare versjon 1." && l.kommando === "grupper"'

  # ProgramData does not move the policy: the same file still refuses.
  ProgramData=$t/annet policy '{"versjon":1,"kommandolinje":false}' grupper
  [ "$(kode pol)" = 5 ] || nei "ProgramData: kode $(kode pol)"
  sjekk_json "$t/pol.ut" 'l.feil.startsWith("Virksomhetens retningslinjer tillater ikke")'

  # Help still works under a policy that forbids the command line.
  policy '{"versjon":1,"kommandolinje":false}' hjelp
  [ "$(kode pol)" = 0 ] || nei "hjelp under forbud: kode $(kode pol)"
  ;;
virkninger)
  # What each key of the policy does to a command-line run, one row a key, under
  # a policy laid over /etc as above.
  etc_navnrom
  mkdir -p "$t/felles" "$t"/ut-{grupper,kodeform,prosjekt,rapport,uten,revisjon,plantet} "$t/utboks"
  data_app=$XDG_DATA_HOME/no.vuzuv.app
  # rad <name> <policy> <code> <js over l> <vuzuv args…>
  rad() {
    local navn=$1 pol=$2 ventet=$3 uttrykk=$4
    shift 4
    printf '%s' "$pol" >"$t/ovre/vuzuv/retningslinjer.json"
    i_etc rad "$@"
    [ "$(kode rad)" = "$ventet" ] || nei "$navn: kode $(kode rad) ($(head -c 400 "$t/rad.ut"))"
    cp "$t/rad.ut" "$t/rad ${navn//\//-}.ut"
    sjekk_json "$t/rad ${navn//\//-}.ut" "$uttrykk"
  }
  E='"versjon":1,"virksomhet":"Etaten"'
  alle="navn, fnr, kontakt, helse, setninger, skilt, penger, hemmelig, sted, dato, jobb, alder, org, sak"
  rad kommandolinje "{$E,\"kommandolinje\":false}" 5 'l.feil === "Etaten tillater ikke at Vuzuv kjøres fra kommandolinjen på denne maskinen."' grupper
  rad "alltidSkjult ukjent" "{$E,\"alltidSkjult\":[\"navn\",\"pass\"]}" 5 \
    "l.feil === \"Virksomhetens retningslinjer for Vuzuv kan ikke brukes: «alltidSkjult» har ukjente grupper: pass. Gruppene er: $alle.\"" grupper
  rad "standardGrupper ukjent" "{$E,\"standardGrupper\":[\"x\"]}" 5 'l.feil.includes("«standardGrupper» har ukjente grupper: x.")' \
    rens kilde --godta-vilkar
  rad grupper "{$E,\"alltidSkjult\":[\"dato\"],\"standardGrupper\":[\"navn\"]}" 0 \
    'l.grupper.filter((g) => g.alltid === true).map((g) => g.id).join() === "dato" && l.grupper.filter((g) => g.standard).map((g) => g.id).join() === "navn,dato" && l.grupper.filter((g) => "alltid" in g).length === 1' grupper
  rad "alltidSkjult i jobben" "{$E,\"alltidSkjult\":[\"dato\"]}" 0 'l.ok && l.grupper.includes("dato") && l.grupper.includes("navn")' \
    rens kilde --grupper navn --uten-prosjekt --godta-vilkar --ut "$t/ut-grupper"
  rad "kodeform annen" "{$E,\"kodeform\":\"svart\"}" 5 'l.feil === "Etaten: kopiene skrives med kodeformen «svart», ikke «kort»."' \
    rens kilde --kodeform kort --godta-vilkar
  rad "kodeform brukt" "{$E,\"kodeform\":\"full\"}" 0 'l.ok && l.kodeform === "full"' rens kilde --uten-prosjekt --godta-vilkar --ut "$t/ut-kodeform"
  grep -qE '^\[PERSON_[^]]+\]$' "$t"/ut-kodeform/*/brev.txt || nei "kodeform brukt: kopien er «$(cat "$t"/ut-kodeform/*/brev.txt)»"
  rad ansikterAlltid "{$E,\"ansikterAlltid\":true}" 5 'l.feil === "Etaten: ansikter pikseleres alltid (--uten-ansikter er ikke tillatt)."' \
    rens kilde --uten-ansikter --godta-vilkar
  rad "prosjekter: skann" "{$E,\"prosjekter\":false}" 5 'l.feil === "Etaten: Vuzuv skal ikke huske mappene, så det er ingenting å skanne på forhånd til."' \
    skann kilde --godta-vilkar
  rad "prosjekter: bare endrede" "{$E,\"prosjekter\":false}" 5 \
    'l.feil === "Etaten: Vuzuv skal ikke huske mappene, så den vet ikke hva som er levert før (--bare-endrede)."' rens kilde --bare-endrede --godta-vilkar
  rad "prosjekter: vakt" "{$E,\"prosjekter\":false}" 5 'l.kode === 5 && l.feil === "Etaten: Vuzuv skal ikke huske mappene, og uten det vet ikke vaktmappen hva som er levert."' \
    vakt kilde --ut "$t/utboks" --en-gang --godta-vilkar
  rad "prosjekter: rens husker ingenting" "{$E,\"prosjekter\":false}" 0 'l.ok' rens kilde --godta-vilkar --ut "$t/ut-prosjekt"
  [ -n "$(ls -A "$data_app/prosjekter" 2>/dev/null)" ] && nei "prosjekter: et prosjekt ble husket: $(ls -A "$data_app/prosjekter")"
  rad rapportJson "{$E,\"rapportJson\":true}" 0 'l.ok && typeof l.rapportJson === "string" && l.rapportJson.endsWith(".json")' \
    rens kilde --uten-prosjekt --godta-vilkar --ut "$t/ut-rapport"
  node -e 'JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"))' "$(ls "$t"/ut-rapport/*/*.json | head -1)" || nei "rapportJson: rapporten er ikke JSON"

  # The audit keys: nothing without revisjonslogg; with it, a line here and one in the shared folder.
  rad "uten revisjonslogg" "{$E}" 0 'l.ok' rens kilde --uten-prosjekt --godta-vilkar --ut "$t/ut-uten"
  [ -e "$data_app/revisjon" ] && nei "uten revisjonslogg: revisjonsmappen ble laget"
  rad revisjonslogg "{$E,\"revisjonslogg\":true,\"revisjonsmappe\":\"$t/felles\"}" 0 'l.ok' rens kilde --uten-prosjekt --godta-vilkar --ut "$t/ut-revisjon"
  lokal=$(ls "$data_app"/revisjon/*.jsonl 2>/dev/null | head -1)
  delt=$(ls "$t"/felles/*.jsonl 2>/dev/null | head -1)
  if [ -z "$lokal" ] || [ -z "$delt" ]; then
    nei "revisjonslogg: lokal «$lokal», felles «$delt»"
  else
    sjekk_json "$lokal" 'l.hendelse === "rens" && l.via === "kommandolinjen" && l.format === 1 && !("fellesFeil" in l)'
    cmp -s "$lokal" "$delt" || nei "revisjonslogg: den felles linjen er ikke den lokale"
    # A file of another user's under our name in the shared folder gets nothing.
    if [ "$(id -u)" = 0 ]; then
      navn=$(basename "$delt")
      rm "$delt" "$lokal"
      printf 'plantet\n' >"$t/felles/$navn" && chmod 666 "$t/felles/$navn" && chown 65534 "$t/felles/$navn"
      rad "revisjonsmappe: plantet fil" "{$E,\"revisjonslogg\":true,\"revisjonsmappe\":\"$t/felles\"}" 0 'l.ok' \
        rens kilde --uten-prosjekt --godta-vilkar --ut "$t/ut-plantet"
      [ "$(cat "$t/felles/$navn")" = plantet ] || nei "revisjonsmappe: den plantede fila fikk linjer"
      sjekk_json "$data_app/revisjon/$(basename "$lokal")" "l.fellesFeil === \"$t/felles/$navn tilhører en annen bruker.\""
    fi
  fi

  # The window under the policy, in the real web view. A project remembered
  # before the policy is forgotten at the window's start, with its audit line.
  harness=$(dirname "$vuzuv")/tests/vuzuv_e2e
  vindu() {
    printf '%s' "$1" >"$t/ovre/vuzuv/retningslinjer.json"
    VUZUV_E2E_HJEM=$HOME "${navnrom[@]}" sh -c "$inni" sh "$t" "$e2emappe/kjor" "$harness" "$e2emappe/$2" >"$t/$2.logg" 2>&1 ||
      nei "$2: $(grep -v '^\s*$' "$t/$2.logg" | tail -5)"
  }
  rm -f "$t/ovre/vuzuv/retningslinjer.json" && rm -rf "$data_app/revisjon"
  mkdir -p "$t/ut-husket"
  kjor husket "" rens kilde --godta-vilkar --ut "$t/ut-husket"
  [ "$(kode husket)" = 0 ] && [ -n "$(ls -A "$data_app/prosjekter")" ] || nei "husket: kode $(kode husket), prosjekter «$(ls -A "$data_app/prosjekter")»"
  vindu "{$E,\"alltidSkjult\":[\"helse\"],\"kodeform\":\"full\",\"ansikterAlltid\":true,\"utenSkanning\":false,\"prosjekter\":false,\"revisjonslogg\":true,\"nokkelEksport\":false,\"nokkelkode\":\"ABCD-EFGH-JKMN\"}" retningslinjer_vindu.js
  grep -h '"hendelse":"glem"' "$data_app"/revisjon/*.jsonl 2>/dev/null >"$t/glemt.jsonl"
  sjekk_json "$t/glemt.jsonl" 'l.grunn === "retningslinjer" && l.via === "appen" && typeof l.kilde === "string"'
  vindu "{$E,\"alltidSkjult\":[\"navn\",\"pass\"]}" retningslinjer_stopp.js

  # «glemEtterDager»: the harness moves the page's clock (VUZUV_E2E_KLOKKE days),
  # since a project's last use is sealed. A day short of the limit the project
  # stays; a day past it, it is forgotten with the reason «utløpt».
  rm -rf "$data_app/revisjon" "$data_app/prosjekter" && mkdir -p "$t/ut-utlopt"
  kjor utlopt "" rens kilde --godta-vilkar --ut "$t/ut-utlopt"
  [ "$(kode utlopt)" = 0 ] && [ -n "$(ls -A "$data_app/prosjekter")" ] || nei "utløpt: kode $(kode utlopt), ingen prosjekter"
  VUZUV_E2E_KLOKKE=9 vindu "{$E,\"glemEtterDager\":10,\"revisjonslogg\":true}" retningslinjer_utlopt.js
  grep -qs '"hendelse":"glem"' "$data_app"/revisjon/*.jsonl && nei "utløpt: glemt etter 9 av 10 dager"
  VUZUV_E2E_KLOKKE=11 vindu "{$E,\"glemEtterDager\":10,\"revisjonslogg\":true}" retningslinjer_utlopt.js
  grep -h '"hendelse":"glem"' "$data_app"/revisjon/*.jsonl 2>/dev/null >"$t/utlopt.jsonl"
  sjekk_json "$t/utlopt.jsonl" 'l.grunn === "utløpt" && l.via === "appen" && typeof l.kilde === "string"'
  ;;
administrator)
  # What the administrator lays under /etc/vuzuv, in a private mount
  # namespace as above: refused where others than root may change it, and the
  # IT key package applied at the first start only.
  etc_navnrom
  pol=$t/ovre/vuzuv/retningslinjer.json fil=$t/ovre/vuzuv/nokkel.morvapakke
  usikker="Virksomhetens retningslinjer for Vuzuv (/etc/vuzuv/retningslinjer.json) kan ikke brukes: fila eller mappa den ligger i kan endres av andre enn administratoren."
  refusert() {
    i_etc usikker grupper
    [ "$(kode usikker)" = 5 ] || nei "$1: kode $(kode usikker)"
    sjekk_json "$t/usikker.ut" "l.feil === \"$usikker\""
  }
  printf '%s' '{"versjon":1}' >"$pol"
  chmod 775 "$t/ovre/vuzuv"
  refusert "gruppeskrivbar mappe"
  chmod 755 "$t/ovre/vuzuv"
  chmod 666 "$pol"
  refusert "fil 0666"
  chmod 644 "$pol"
  mv "$pol" "$t/ovre/ekte.json"
  ln -s /etc/ekte.json "$pol"
  refusert "lenke"
  rm "$pol"
  mv "$t/ovre/ekte.json" "$pol"
  if [ "$(id -u)" = 0 ]; then
    chown nobody "$pol"
    refusert "fil eid av en bruker"
    chown 0 "$pol"
  fi

  # A package of IT's, with its code in the policy, inside a mail pasted into the file.
  nokkel=$(/usr/bin/python3 -c 'import base64, os; print(base64.b64encode(os.urandom(32)).decode())')
  lag_pakke() {
    printf '{"oppgaver":[{"art":"lag_pakke","nokkel":"%s","virksomhet":"%s","kode":"ABCD-EFGH-JKMN","minneKib":8,"runder":1}]}' "$nokkel" "$1" |
      /usr/bin/python3 "$data/virksomhet/referanse.py" | node -e 'process.stdout.write(JSON.parse(require("fs").readFileSync(0, "utf8"))[0].pakke)'
  }
  printf 'Hei!\nHer er nøkkelen:\n%s\nHilsen IT\n' "$(lag_pakke IT-etaten)" >"$fil"
  printf '%s' '{"versjon":1,"virksomhet":"IT-etaten","nokkelkode":"abcd efgh jkmn"}' >"$pol"
  i_etc forste grupper
  grep -qxF "nøkkelpakken fra IT er tatt i bruk" "$t/forste.feil" || nei "første start: stderr «$(cat "$t/forste.feil")»"
  [ -f "$XDG_DATA_HOME/no.vuzuv.app/pseudonym/nokkel.dpapi" ] || nei "første start: ingen nøkkel"
  i_etc andre grupper
  grep -q "nøkkelpakken" "$t/andre.feil" && nei "andre start: stderr «$(cat "$t/andre.feil")»"
  # The code never reaches the front end's copy of the policy, nor stderr.
  grep -qi "ABCD" "$t/forste.feil" "$t/andre.feil" && nei "koden i stderr"

  chmod 666 "$fil"
  i_etc usikker_pakke grupper
  grep -qxF "nøkkelpakken fra IT ble ikke tatt i bruk: fila kan endres av andre enn administratoren." "$t/usikker_pakke.feil" ||
    nei "pakke 0666: stderr «$(cat "$t/usikker_pakke.feil")»"
  chmod 644 "$fil"

  # A key officer keeps his key and says why.
  ansvarlig=$t/ansvarlig
  mkdir -p "$ansvarlig"
  VUZUV_E2E_HJEM=$ansvarlig "$e2emappe/kjor" "$(dirname "$vuzuv")/tests/vuzuv_e2e" "$e2emappe/ansvarlig.js" >"$t/ansvarlig.logg" 2>&1 ||
    nei "ansvarlig: $(tail -3 "$t/ansvarlig.logg")"
  HOME=$ansvarlig XDG_DATA_HOME=$ansvarlig/data i_etc officer grupper
  grep -qxF "nøkkelpakken fra IT ble ikke tatt i bruk: Denne maskinen er nøkkelansvarlig for Egen etat. Nøkkelen her byttes ikke." "$t/officer.feil" ||
    nei "nøkkelansvarlig: stderr «$(cat "$t/officer.feil")»"
  ;;
*)
  echo "e2e: ukjent tilfelle $tilfelle" >&2
  exit 2
  ;;
esac
exit $feil

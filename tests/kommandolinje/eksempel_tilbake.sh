#!/usr/bin/env bash
# The sample case cleaned with short codes and restored from the command line:
# no code is left in any restored text, every restored file reads as its
# original (the text file, the e-mail and the Office files byte for byte, the
# Word file's first-page thumbnail back from the key, the e-mail's headers in
# their encoded words; Word, Excel and e-mail through python-docx, openpyxl and
# Python's email package; the e-mail's parts in their source's types and
# transfer encodings), and the restore reports no code it could not turn back.
#   eksempel_tilbake.sh <vuzuv> <eksempler-mappen>
set -uo pipefail
vuzuv=$1 eksempler=$2
t=$(mktemp -d)
trap '[ -n "${BEHOLD:-}" ] || rm -rf "$t"' EXIT
export HOME=$t/hjem XDG_DATA_HOME=$t/hjem/data XDG_CONFIG_HOME=$t/hjem/config XDG_CACHE_HOME=$t/hjem/cache
export WEBKIT_DISABLE_DMABUF_RENDERER=1 NO_AT_BRIDGE=1
mkdir -p "$HOME"
cp -a "$eksempler/sak" "$t/sak"

feil() { echo "eksempel_tilbake: $*" >&2; exit 1; }
env -u DISPLAY -u WAYLAND_DISPLAY "$vuzuv" rens "$t/sak" --godta-vilkar --uten-prosjekt --kodeform kort >"$t/rens.json" 2>"$t/rens.txt" </dev/null \
  || { tail -5 "$t/rens.txt" >&2; feil "rens: $(cat "$t/rens.json")"; }
env -u DISPLAY -u WAYLAND_DISPLAY "$vuzuv" tilbake "$t/sak-klar" >"$t/tilbake.json" 2>"$t/tilbake.txt" </dev/null \
  || { tail -5 "$t/tilbake.txt" >&2; feil "tilbake: $(cat "$t/tilbake.json")"; }

for f in notat.txt melding.eml vedtak.docx klientliste.xlsx; do
  cmp "$t/sak/$f" "$t/sak-tilbake/$f" || feil "$f er ikke lik originalen: $(diff "$t/sak/$f" "$t/sak-tilbake/$f")"
done

/usr/bin/python3 - "$t/tilbake.json" "$t/sak" "$t/sak-tilbake" <<'PY'
import email, email.policy, json, pathlib, re, sys
import docx, openpyxl
linje = json.loads(pathlib.Path(sys.argv[1]).read_text().strip().splitlines()[-1])
kilde, tilbake = pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
feil = []
t = linje["tilbakeført"]
if t["ikke"] or t["ukjenteKoder"]: feil.append(f"tilbakeført {t}")
KODE = re.compile(r"\[(?:Person|E-post|Telefon|Adresse|Fødselsnummer|Kontonummer|Sensitiv|[A-ZÆØÅ-]+_)[^\]]*\]")

def word(p):
    d = docx.Document(p)
    return [x.text for x in d.paragraphs] + [c.text for tb in d.tables for r in tb.rows for c in r.cells]
def excel(p):
    return [[c.value for c in r] for ws in openpyxl.load_workbook(p).worksheets for r in ws.iter_rows()]
def epost(p):
    m = email.message_from_bytes(p.read_bytes(), policy=email.policy.default)
    hoder = [(k, str(v)) for k, v in m.items() if k.lower() in ("from", "to", "cc", "subject", "message-id")]
    # A Base64 text attachment comes back as 8-bit text in the message's own line ends.
    deler = [(d.get_filename(), d.get_content().replace("\r\n", "\n")) for d in m.walk() if d.get_content_maintype() == "text"]
    return hoder, deler

def epostform(p):
    # Each part's type and transfer encoding as written: the restore writes the parts as the source sent them.
    m = email.message_from_bytes(p.read_bytes(), policy=email.policy.compat32)
    return [(d.get("content-type"), d.get("content-transfer-encoding")) for d in m.walk()]

for navn, les in (("vedtak.docx", word), ("klientliste.xlsx", excel), ("melding.eml", epost), ("melding.eml", epostform)):
    a, b = les(kilde / navn), les(tilbake / navn)
    if a != b: feil.append(f"{navn}: {a!r}\n    ble {b!r}")
    koder = KODE.findall(repr(b))
    if koder: feil.append(f"{navn}: koder står igjen: {koder}")
if feil:
    print("eksempel_tilbake:", *feil, sep="\n  ", file=sys.stderr)
    sys.exit(1)
PY

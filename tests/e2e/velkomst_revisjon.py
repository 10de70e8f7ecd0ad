"""Reads the audit lines the organisation walk left in each home's audit folder
and checks the key events: which, in order, for which organisation, and that
none carries a key code, a package, a request, an answer or a passphrase.

    velkomst_revisjon.py <walk folder> <JSON list of secret texts>
"""
import json
import pathlib
import sys

mappe = pathlib.Path(sys.argv[1])
hemmelige = [h for h in json.loads(sys.argv[2]) if h]
VENTET = {
    "kari": ["virksomhet opprettet", "nøkkelpakke laget", "innmelding godkjent", "innmelding godkjent"],
    "ola": ["nøkkelpakke tatt i bruk"],
    "per": ["innmeldt"],
    "lise": ["samarbeidsnøkkel lagt til"],
}
feil = []
for hjem, ventet in VENTET.items():
    revisjon = mappe / hjem / "data" / "no.vuzuv.app" / "revisjon"
    filer = sorted(p for p in revisjon.rglob("*") if p.is_file()) if revisjon.is_dir() else []
    linjer = [json.loads(l) for p in filer for l in p.read_text(encoding="utf-8").splitlines() if l.strip()]
    nokkel = [l for l in linjer if l.get("hendelse") == "nøkkel"]
    handlinger = [l.get("handling") for l in nokkel]
    if handlinger != ventet:
        feil.append(f"{hjem}: {handlinger}, ventet {ventet}")
    for l in nokkel:
        if l.get("virksomhet") != "Etaten":
            feil.append(f"{hjem}: virksomhet {l.get('virksomhet')!r} i {l}")
        for ulovlig in ("pakke", "kode", "kontrollkode", "passfrase", "tekst", "svar"):
            if ulovlig in l:
                feil.append(f"{hjem}: nøkkelen {ulovlig} i {l}")
        if l.get("handling") == "innmelding godkjent" and (l.get("til") != "Per" or not isinstance(l.get("maskin"), str) or not l["maskin"]):
            feil.append(f"{hjem}: til/maskin i {l}")
    rå = "\n".join(p.read_text(encoding="utf-8") for p in filer)
    for h in hemmelige:
        if h in rå or h.lower() in rå.lower():
            feil.append(f"{hjem}: en hemmelighet ({h[:6]}…) står i revisjonsloggen")
for f in feil:
    print("revisjon:", f, file=sys.stderr)
sys.exit(1 if feil else 0)

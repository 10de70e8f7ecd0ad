#!/usr/bin/python3
"""Delivery and the change logs in the real web view, driven by WebKitWebDriver:
  levering.py <vuzuv_e2e>
Two text files delivered as black redaction with the legal basis on the
fields, the PDF copies read back by pdftotext; then a marking and a decision
in each of two files whose names a spreadsheet would take for a formula or
split at «;», the history exported as CSV and PDF through the host's save dialog and read back
by Python's csv module and pdftotext."""
import csv
import io
import os
import re
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from okt import kjor  # noqa: E402
from gjennomgang import INNSTILLINGER, ORD, TOAST, lag_mappe, til_startskjermen, vent_lest  # noqa: E402
from veiledning import FNR, PROVE, apne_dialogen  # noqa: E402


def pdftekst(sti):
    return subprocess.run(["pdftotext", "-layout", sti, "-"], capture_output=True, text=True, check=True).stdout


def lag_kopiene(okt):
    """Presses the dialog's make button once the trial is done; the done dialog's text."""
    okt.vent(f"return /Kontrollen fant ikke noe/.test({PROVE})", 90, "prøven fant ikke kopiene rene: " + str(okt.js(f"return {PROVE}")))
    okt.trykk(lambda: okt.element('[data-lv="lag"]'))
    return okt.vent("return ((d) => d && d.textContent)(document.querySelector('.lv-ferdig, .lv-feil'))", 90, "kopiene ble ikke laget")


def svart_med_hjemmel(okt):
    okt.godta_vilkar(INNSTILLINGER)
    filer = {f"vedtak{n}.txt": f"Vedtak {n}\n\nPer Olav Hansen (fnr. {FNR}) får innsyn i saken.\n" for n in range(1, 3)}
    rot = lag_mappe(okt, "innsyn", filer)
    okt.apne_mappe(rot, skann=True)
    vent_lest(okt, 2)
    apne_dialogen(okt, 2, "svart")
    okt.trykk(lambda: okt.element('[data-lv="hjemmel-på"]'))
    felt = okt.element('.lv-hjemmel [data-lv="hjemmel"]')
    okt.sjekk(felt.get_attribute("value") == "offl. § 13 jf. fvl. § 13 første ledd nr. 1", "hjemmelen: " + felt.get_attribute("value"))
    ferdig = lag_kopiene(okt)
    okt.sjekk("2 kopier er laget." in ferdig and "Kopiene er PDF-er med svart sladd." in ferdig, "ferdig: " + ferdig)
    mappe = rot + "-sladdet"
    kopier = sorted(n for n in os.listdir(mappe) if n.endswith(".pdf"))
    okt.sjekk(kopier == ["vedtak1.pdf", "vedtak2.pdf"], f"kopiene: {os.listdir(mappe)}")
    okt.sjekk("Hjemler for sladdingen.txt" in os.listdir(mappe), f"hjemmelsarket mangler: {os.listdir(mappe)}")
    for navn in kopier:
        tekst = pdftekst(os.path.join(mappe, navn))
        # Each black field carries the short basis of its type; neither the value nor a label is left.
        okt.sjekk("offl. § 13" in tekst and "offl. § 26 (5)" in tekst, f"{navn}: hjemmelen står ikke på feltene: {tekst!r}")
        for rest in ("Per", "Olav", "Hansen", FNR, "Person", "Fødselsnummer"):
            okt.sjekk(not re.search(rf"\b{rest}\b", tekst), f"{navn}: «{rest}» står i kopien: {tekst!r}")
        okt.sjekk("får innsyn i saken" in tekst, f"{navn}: teksten rundt mangler: {tekst!r}")
    okt.trykk(lambda: okt.knapp("Tilbake til mappen"))


# File names a spreadsheet would run as a formula or split into cells.
FORMEL = "=1+1.txt"
SITAT = 'sitat "a";b.txt'


def endringslogger(okt):
    til_startskjermen(okt)
    rot = lag_mappe(okt, "logg", {FORMEL: "Notat\n\nSamtale med Kari i dag.\n", SITAT: "Notat\n\nBrev fra Ola i dag.\n"})
    okt.apne_mappe(rot, skann=False)
    vent_lest(okt, 2)
    # In each file: a click marks the name (an own marking), then the place is let stand.
    for verdi, fil in (("Kari", FORMEL), ("Ola", SITAT)):
        okt.js("[...document.querySelectorAll('.mv-fil')].find((f) => f.textContent.includes(arguments[0])).click()", fil)
        okt.klikk_pa(okt.vent(f"return {ORD}", 20, f"«{verdi}» vises ikke", verdi))
        okt.vent(f"const t = {TOAST}; return t.startsWith(arguments[0])", 10, f"ingen melding etter klikket på {verdi}", f"«{verdi}»")
        okt.klikk_pa(okt.vent(f"const w = {ORD}; return w && w.classList.contains('bytt') && w", 10, f"«{verdi}» ble ikke skjult", verdi),
                     knapp="høyre")
        okt.trykk(lambda: okt.element('.mv-pop:not([hidden]) [data-h="la-sta-her"]'))
        okt.vent(f"return !{ORD}.classList.contains('bytt')", 10, f"«{verdi}» fikk ikke stå", verdi)
    okt.trykk(lambda: okt.element('[data-act="endringer"]'))
    okt.vent("return /4\\u00a0endringer|4 endringer/.test(document.querySelector('.mv-endringer').textContent)", 10,
             "historikken har ikke fire endringer: " + str(okt.js("return (document.querySelector('.mv-endringer') || {}).textContent")))
    okt.trykk(lambda: okt.element('[data-hk="eksport"]'))
    logger = {}
    for art in ("delbar", "sensitiv"):
        for type_ in ("csv", "pdf"):
            sti = os.path.join(okt.hjem, f"{art}.{type_}")
            svar = okt.kall("test_dialogsvar", sti=sti)
            okt.sjekk(svar.get("ok"), f"test_dialogsvar: {svar}")
            okt.trykk(lambda: okt.element(f'[data-hk="logg"][data-art="{art}"][data-type="{type_}"]'))
            okt.vent(f"return {TOAST} === arguments[0]", 15, f"{art} {type_} ble ikke lagret", f"Lagret {art}.{type_}.")
            with open(sti, "rb") as f:
                logger[art, type_] = f.read()

    for art in ("delbar", "sensitiv"):
        data = logger[art, "csv"]
        okt.sjekk(data.startswith(b"\xef\xbb\xbf"), f"{art}.csv begynner ikke med BOM: {data[:12]!r}")
        okt.sjekk(data.endswith(b"\r\n") and data.count(b"\n") == data.count(b"\r\n"), f"{art}.csv har ikke CR LF overalt: {data!r}")
        rader = list(csv.reader(io.StringIO(data.decode("utf-8-sig"), newline=""), delimiter=";"))
        okt.sjekk(rader[0][0].startswith(f"# Endringslogg fra Vuzuv ({art}"), f"{art}.csv: første linje {rader[0]}")
        titler = next((r for r in rader if r and r[0] == "Tid"), None)
        okt.sjekk(titler is not None, f"{art}.csv: ingen kolonnetitler: {rader}")
        if titler is None:
            continue
        poster = [dict(zip(titler, r)) for r in rader[rader.index(titler) + 1:]]
        okt.sjekk(len(poster) == 4 and all(len(r) == len(titler) for r in rader[rader.index(titler) + 1:]), f"{art}.csv: radene {poster}")
        tekst = data.decode("utf-8-sig")
        if art == "delbar":
            for privat in ("Kari", "Ola", "1+1", "sitat"):
                okt.sjekk(privat not in tekst, f"delbar.csv nevner «{privat}»: {tekst!r}")
        else:
            rader = [(p.get("Hva"), p.get("Filer")) for p in poster]
            # A cell a spreadsheet would run gets an apostrophe; «;» and quotes are quoted, read back whole.
            okt.sjekk(rader == [("Merket «Kari»", ""), ("La stå «Kari»", "'" + FORMEL), ("Merket «Ola»", ""), ("La stå «Ola»", SITAT)],
                      f"sensitiv.csv: {rader}")
            okt.sjekk(b'"sitat ""a"";b.txt"' in data, f"sensitiv.csv: sitatet er ikke sitert: {data!r}")

    for art, slag in (("delbar", "Delbar"), ("sensitiv", "Sensitiv: inneholder personopplysninger")):
        sti = os.path.join(okt.hjem, f"lest-{art}.pdf")
        with open(sti, "wb") as f:
            f.write(logger[art, "pdf"])
        tekst = re.sub(r"\s+", " ", pdftekst(sti))
        okt.sjekk(f"Endringslogg fra Vuzuv ({art}" in tekst, f"{art}.pdf: tittelen mangler: {tekst!r}")
        okt.sjekk(f"Side 1 av 1 · {slag} · Vuzuv" in tekst, f"{art}.pdf: bunnteksten mangler: {tekst!r}")
        if art == "delbar":
            okt.sjekk("Kari" not in tekst and "1+1" not in tekst, f"delbar.pdf nevner opplysningene: {tekst!r}")
        else:
            okt.sjekk("Merket «Kari»" in tekst and "La stå «Ola»" in tekst and FORMEL in tekst, f"sensitiv.pdf: {tekst!r}")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    kjor(sys.argv[1], [svart_med_hjemmel, endringslogger])

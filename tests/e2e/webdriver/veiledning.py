#!/usr/bin/python3
"""Guided review and delivery in the real web view, keyed and clicked by WebKitWebDriver:
  veiledning.py <vuzuv_e2e> [--nye-referanser]
Three text files with Kari in each: a review of her three unresolved places
(a decision taken back with «Forrige» and replaced, Esc leaving the rest
«ikke avgjort», Ctrl+Z undoing the whole review); a review of a new value
hiding its clear places at once; the copies made as labels and
read back from disk; a remainder packed and planted in Base64, which the
writer cannot reach, listed by the trial."""
import base64
import gzip
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from okt import Feil, kjor  # noqa: E402
from gjennomgang import INNSTILLINGER, ORD, TOAST, lag_mappe, til_startskjermen, vent_lest  # noqa: E402

KARI = "[...document.querySelectorAll('.doc .w')].filter((s) => s.textContent === 'Kari')"
FILER = {f"notat{n}.txt": f"Notat {n}\n\nSamtale med Kari om saken i Oslo.\n" for n in range(1, 4)}


def tast(okt, *taster, ctrl=False):
    from selenium.webdriver.common.keys import Keys
    h = okt.handling()
    if ctrl:
        h.key_down(Keys.CONTROL)
    for t in taster:
        h.send_keys(t)
    if ctrl:
        h.key_up(Keys.CONTROL)
    h.perform()


def statuser(okt):
    return okt.js("return [...document.querySelectorAll('.mv-fil-status')].map((s) => s.textContent)")


def gjennomgang_med_forrige_og_esc(okt):
    from selenium.webdriver.common.keys import Keys
    okt.godta_vilkar(INNSTILLINGER)
    okt.apne_mappe(lag_mappe(okt, "notater", FILER), skann=False)
    vent_lest(okt, 3)
    # Kari marked for later from the right button's popover: three unresolved places.
    okt.klikk_pa(okt.vent(f"return {KARI}[0]", 20, "Kari vises ikke"), knapp="høyre")
    okt.vent("const p = document.querySelector('.mv-pop'); return p && !p.hidden", 10, "ingen popover")
    okt.trykk(lambda: okt.knapp("Senere"))
    toast = okt.vent(f"const t = {TOAST}; return t.startsWith('«Kari»') && t", 10, "ingen melding for «Senere»")
    okt.sjekk(toast == "«Kari» ligger under «Uavklart».", "meldingen: " + toast)
    okt.vent("return document.querySelector('.mv-toast').hidden", 10, "meldingen ble stående")
    for_gjennomgang = statuser(okt)
    okt.sjekk(for_gjennomgang == ["1\u00a0sted · 1 uavklart"] * 3, f"fillisten før gjennomgangen: {for_gjennomgang}")
    # G without a focus walks every unresolved place.
    tast(okt, Keys.ESCAPE)
    tast(okt, "g")
    linje = "((b) => b ? b.textContent : '')(document.querySelector('[aria-label=\"Gjennomgang\"]'))"
    okt.vent("return document.body.classList.contains('detouring')", 10, "gjennomgangen startet ikke")
    okt.vent(f"return /1\\u00a0av\\u00a03|1 av 3/.test({linje})", 10, "ikke på første sted: " + str(okt.js(f"return {linje}")))
    tast(okt, Keys.ENTER)
    okt.vent(f"return /2\\u00a0av\\u00a03|2 av 3/.test({linje})", 10, "ikke videre til andre sted: " + str(okt.js(f"return {linje}")))
    # The bar's buttons are off while the view moves to the place.
    okt.vent("const b = document.querySelector('[data-act=\"gj-forrige\"]'); return b && !b.disabled", 10, "«Forrige» ble ikke på")
    okt.trykk(lambda: okt.knapp("Forrige"))
    okt.vent(f"return /1\\u00a0av\\u00a03|1 av 3/.test({linje})", 10, "«Forrige» gikk ikke tilbake: " + str(okt.js(f"return {linje}")))
    tast(okt, "b")
    okt.vent(f"return /2\\u00a0av\\u00a03|2 av 3/.test({linje})", 10, "ikke videre etter B: " + str(okt.js(f"return {linje}")))
    tast(okt, Keys.ESCAPE)
    toast = okt.vent(f"const t = {TOAST}; return t.startsWith('«Uavklart»') && t", 10, "ingen oppsummering av gjennomgangen")
    okt.sjekk(toast == "«Uavklart»: 1 får stå, 2 ikke avgjort. Du er tilbake der du var.", "oppsummeringen: " + toast)
    okt.sjekk(not okt.js("return document.body.classList.contains('detouring')"), "gjennomgangen ble ikke avsluttet")
    etter = statuser(okt)
    # Ctrl+Z takes the whole review back.
    tast(okt, "z", ctrl=True)
    okt.vent("return [...document.querySelectorAll('.mv-fil-status')].map((s) => s.textContent).join('|') === arguments[0].join('|')",
             10, f"angre ga ikke tilbake fillisten før gjennomgangen: {for_gjennomgang} / {etter}", for_gjennomgang)
    okt.sjekk(etter == ["1\u00a0sted"] + ["1\u00a0sted · 1 uavklart"] * 2, f"fillisten etter gjennomgangen: {etter}")


def fly_skjuler_tydelige(okt):
    """«Gå gjennom» on a new value with «Skjul tydelige treff» on: every clear place is hidden at once, none is shown."""
    til_startskjermen(okt)
    filer = {f"samtale{n}.txt": f"Samtale {n}\n\nMøte med Sigrun om saken i Bergen.\n" for n in range(1, 4)}
    okt.apne_mappe(lag_mappe(okt, "fly", filer), skann=False)
    vent_lest(okt, 3)
    for_gjennomgang = statuser(okt)
    okt.klikk_pa(okt.vent(f"return {ORD}", 20, "Sigrun vises ikke", "Sigrun"), knapp="høyre")
    okt.vent("const p = document.querySelector('.mv-pop'); return p && !p.hidden", 10, "ingen popover")
    okt.trykk(lambda: okt.knapp("Gå gjennom"))
    toast = okt.vent(f"const t = {TOAST}; return t.startsWith('«Sigrun»') && t", 10, "ingen oppsummering av gjennomgangen")
    okt.sjekk(toast.startswith("«Sigrun»: 3 skjules."), "oppsummeringen: " + toast)
    okt.sjekk(not okt.js("return document.body.classList.contains('detouring')"), "gjennomgangen viste steder som var tydelige")
    okt.sjekk(okt.js("return document.querySelector('[aria-label=\"Gjennomgang\"]').hidden"), "gjennomgangslinjen ble stående")
    etter = statuser(okt)
    okt.sjekk(etter == ["1\u00a0sted"] * 3, f"fillisten etter gjennomgangen: {etter}")
    # One undo takes the marking and the automatic hiding back.
    okt.vent("return document.querySelector('.mv-toast').hidden", 15, "meldingen ble stående")
    tast(okt, "z", ctrl=True)
    okt.vent("return [...document.querySelectorAll('.mv-fil-status')].map((s) => s.textContent).join('|') === arguments[0].join('|')",
             10, f"angre ga ikke tilbake fillisten før gjennomgangen: {for_gjennomgang} / {statuser(okt)}", for_gjennomgang)
    okt.sjekk(not okt.js(f"return {ORD}.classList.contains('bytt')", "Sigrun"), "Sigrun er fortsatt skjult etter angre")


def fnr():
    """A valid national identity number (01.01.1980), so the rules must take it."""
    for ind in range(100, 500):
        d = [int(c) for c in f"010180{ind}"]
        k1 = (11 - sum(a * b for a, b in zip(d, [3, 7, 6, 1, 8, 9, 4, 5, 2])) % 11) % 11
        if k1 == 10:
            continue
        d.append(k1)
        k2 = (11 - sum(a * b for a, b in zip(d, [5, 4, 3, 2, 7, 6, 5, 4, 3, 2])) % 11) % 11
        if k2 != 10:
            return "".join(map(str, d + [k2]))
    raise Feil("fant ikke et gyldig fødselsnummer")


FNR = fnr()


def apne_dialogen(okt, antall, form="lapp"):
    """Opens «Før kopiene lages» from the footer's button and picks the code form."""
    lag = '.rg-fot [data-act="lag-kopier"]'
    okt.vent(f"const b = document.querySelector('{lag}'); return b && !b.disabled", 60, "«Lag kopier» kan ikke trykkes")
    tekst = okt.js(f"return document.querySelector('{lag}').textContent")
    okt.sjekk(tekst == f"Lag {antall}\u00a0{'kopi' if antall == 1 else 'kopier'}", "knappen: " + tekst)
    okt.trykk(lambda: okt.element(lag))
    okt.element(".lv-dialog")
    okt.velg(f'[data-lv="form"][value="{form}"]')


PROVE = "((b) => b ? b.textContent : '')(document.querySelector('.lv-provebox'))"


def levering_som_merkelapper(okt):
    til_startskjermen(okt)
    filer = {f"brev{n}.txt": f"Brev {n}\n\nPer Olav Hansen (fnr. {FNR}) ba om innsyn i saken.\n" for n in range(1, 3)}
    rot = lag_mappe(okt, "levering", filer)
    okt.apne_mappe(rot, skann=True)
    vent_lest(okt, 2)
    apne_dialogen(okt, 2)
    okt.vent(f"return /Kontrollen fant ikke noe/.test({PROVE})", 90, "prøven fant ikke kopiene rene: " + str(okt.js(f"return {PROVE}")))
    okt.trykk(lambda: okt.element('[data-lv="lag"]'))
    ferdig = okt.vent("return ((d) => d && d.textContent)(document.querySelector('.lv-ferdig, .lv-feil'))", 90, "kopiene ble ikke laget")
    okt.sjekk("2 kopier er laget. Originalene ligger urørt." in ferdig and "Kopiene har bare merkelapper." in ferdig, "ferdig: " + ferdig)
    # The copies read back from disk: a label for each value, no value left.
    klar = rot + "-klar"
    kopier = sorted(n for n in os.listdir(klar) if n.endswith(".txt") and "rapport" not in n.lower())
    okt.sjekk(kopier == ["brev1.txt", "brev2.txt"], f"kopiene: {kopier}")
    for navn in kopier:
        with open(os.path.join(klar, navn), encoding="utf-8-sig") as f:
            tekst = f.read()
        for verdi in ("Per", "Olav", "Hansen", FNR):
            okt.sjekk(not re.search(rf"\b{verdi}\b", tekst), f"{navn}: «{verdi}» står igjen: {tekst!r}")
        okt.sjekk(re.search(r"\[Person \d+\]", tekst) and re.search(r"\[Fødselsnummer \d+\]", tekst), f"{navn}: merkelappene mangler: {tekst!r}")
    okt.trykk(lambda: okt.knapp("Tilbake til mappen"))


def rest_i_base64(okt):
    til_startskjermen(okt)
    # Packed before it was encoded, as attachments and exported fields are.
    skjult = base64.b64encode(gzip.compress(f"Per Olav Hansen, fødselsnummer {FNR}, bor i Storgata 1.".encode(), mtime=0)).decode()
    filer = {"notat.txt": f"Notat\n\nPer Olav Hansen (fnr. {FNR}) ringte.\n",
             "vedlegg.txt": f"Vedlegg\n\nData: {skjult}\n"}
    okt.apne_mappe(lag_mappe(okt, "base64", filer), skann=True)
    vent_lest(okt, 2)
    apne_dialogen(okt, 2)
    prove = okt.vent(f"const t = {PROVE}; return !/kontrollerer kopiene/.test(t) && t", 90, "prøven ble ikke ferdig")
    okt.sjekk(prove.startswith("I én kopi står noe igjen"), "prøveboksen: " + prove)
    rader = okt.js("return [...document.querySelectorAll('.lv-provebox .lv-hinder')].map((r) => [r.querySelector('b').textContent, r.textContent])")
    okt.sjekk(len(rader) == 1 and rader[0][0] == "vedlegg.txt" and "person" in rader[0][1] and "fødselsnummer" in rader[0][1],
              f"restene i prøveboksen: {rader}")
    okt.trykk(lambda: okt.element('[data-lv="lukk"]'))


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    kjor(sys.argv[1], [gjennomgang_med_forrige_og_esc, fly_skjuler_tydelige, levering_som_merkelapper, rest_i_base64])

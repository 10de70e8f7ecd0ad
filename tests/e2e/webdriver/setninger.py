#!/usr/bin/python3
"""The text tool's reading with the sentence model, driven by WebKitWebDriver:
  setninger.py <vuzuv_e2e_setning> <vuzuv_e2e>
The first harness carries the generated encoder beside it and one head made
for that file only (a head that calls every sentence private, so the model's
reading shows in the cleaned text); the second has no model. Typing shows
«Leser grundig …» and then «Lest grundig», «Les grundig» reads at once,
«Kopier» reads before it copies, and without the model «Rask sjekk» stays."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from okt import Feil, kjor  # noqa: E402
from gjennomgang import INNSTILLINGER  # noqa: E402

STATUS = "(document.querySelector('.rt-lesing') || {}).textContent"
RENSET = "document.querySelector('textarea[aria-label=\"Renset tekst\"]')"
# The plain editor: each key reaches the tool's state as it is typed.
FELT = 'textarea[aria-label="Teksten"]'
# Every reading status the page shows, as it shows it: a short reading may come and go between two polls.
LYTT = """
  window.vistStatus = [];
  const merk = () => {
    const t = document.querySelector('.rt-lesing')?.textContent;
    if (t && window.vistStatus[window.vistStatus.length - 1] !== t) window.vistStatus.push(t);
  };
  new MutationObserver(merk).observe(document.body, { subtree: true, childList: true, characterData: true });
  merk();
"""


def til_tekstverktoyet(okt):
    okt.godta_vilkar(INNSTILLINGER)
    okt.trykk(lambda: okt.js("return [...document.querySelectorAll('.start-kort')].find((k) => k.textContent.startsWith('Tekstverktøy'))"))
    okt.element(".rt-rik")
    okt.trykk(lambda: okt.element('[title="Formatering"]'))
    okt.element(FELT)
    okt.vent(f"return !!{STATUS}", 20, "lesestatusen vises ikke")


def skriv(okt, tekst):
    """Types into the editor as a person does, after what stands there is selected and typed over."""
    from selenium.webdriver.common.keys import Keys
    felt = okt.element(FELT)
    # The mark layer lies over the text area: it is focused, not clicked.
    okt.js("arguments[0].focus(); arguments[0].select()", felt)
    felt.send_keys(Keys.DELETE)
    okt.vent("return document.querySelector(arguments[0]).value === ''", 10, "teksten ble ikke tømt", FELT)
    felt.send_keys(tekst)
    okt.vent("return document.querySelector(arguments[0]).value === arguments[1]", 10, "teksten kom ikke inn", FELT, tekst,
             diagnose=f"return document.querySelector({FELT!r}).value")


def vis(okt, knapp):
    """The sheet's view switch (what lies over it while the panel slides is not what is tested here)."""
    okt.js("arguments[0].click()", okt.knapp(knapp))


def renset(okt):
    vis(okt, "Renset")
    okt.element('textarea[aria-label="Renset tekst"]')
    return okt.js(f"return {RENSET}.value")


def skriving_leses_grundig_etter_pausen(okt):
    til_tekstverktoyet(okt)
    okt.sjekk(okt.js(f"return {STATUS}") == "Rask sjekk", "før teksten: " + str(okt.js(f"return {STATUS}")))
    okt.js(LYTT)
    skriv(okt, "Besøkte Ingrid Brekke i dag.")
    okt.vent(f"return {STATUS} === 'Lest grundig'", 30, "teksten ble ikke lest grundig",
             diagnose="return JSON.stringify(window.vistStatus)")
    vist = okt.js("return window.vistStatus")
    okt.sjekk("Leser grundig …" in vist and vist.index("Leser grundig …") < vist.index("Lest grundig"),
              f"statusene: {vist}")
    okt.sjekk(okt.js("return document.querySelector('.rt-lesing').title") ==
              "Lest med reglene, ordleseren og setningsmodellen, som dokumentene.", "tittelen på «Lest grundig»")
    renset(okt)
    okt.vent(f"return /^\\[Merknad \\d+\\]$/.test({RENSET}.value)", 20, "modellens setning er ikke byttet",
             diagnose=f"return {RENSET}.value")
    vis(okt, "Original")


# Clicks «Les grundig» as soon as the page shows it; false when the pause after the typing ran out first.
KLIKK_LES_GRUNDIG = """
  const ferdig = arguments[arguments.length - 1];
  (function se() {
    const b = [...document.querySelectorAll('button')].find((x) => x.textContent.trim() === 'Les grundig');
    if (b) {
      b.click();
      ferdig(true);
    } else if (/^(Leser|Lest) grundig/.test(document.querySelector('.rt-lesing').textContent)) ferdig(false);
    else requestAnimationFrame(se);
  })();
"""


def les_grundig_leser_med_en_gang(okt):
    # On a machine so busy that the pause after the typing runs out before the click, again.
    for forsok in range(4):
        skriv(okt, "Samtale med Ola Hansen om flyttingen" + "." * (forsok + 1))
        if okt.d.execute_async_script(KLIKK_LES_GRUNDIG):
            break
    else:
        raise Feil("«Les grundig» kom aldri før pausen var ute")
    okt.vent(f"return {STATUS} === 'Lest grundig'", 30, "«Les grundig» leste ikke", diagnose=f"return {STATUS}")
    renset(okt)
    okt.vent(f"return /^\\[Merknad \\d+\\]$/.test({RENSET}.value)", 20, "modellens setning er ikke byttet",
             diagnose=f"return {RENSET}.value")
    vis(okt, "Original")


def kopier_leser_forst(okt):
    # Without the code list the copy is the cleaned text alone.
    if okt.js("return [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Kodeliste')"
              "?.getAttribute('aria-pressed') === 'true'"):
        vis(okt, "Kodeliste")
    skriv(okt, "Kari Nordmann kom til kontoret klokken ni.")
    okt.vent("return [...document.querySelectorAll('button')].some((b) => b.textContent.trim() === 'Kopier' && !b.disabled)", 20,
             "«Kopier» ble ikke mulig")
    okt.trykk(lambda: okt.knapp("Kopier"))
    okt.vent("return document.body.textContent.includes('Den rensede teksten er kopiert.')", 30, "kopien ble ikke laget")
    svar = okt.kall("test_utklipp_les", type="text/plain")
    okt.sjekk(svar.get("ok") and isinstance(svar.get("v"), str) and svar["v"].startswith("[Merknad") and "Kari" not in svar["v"],
              f"utklippstavlen: {svar}")
    okt.sjekk(okt.js(f"return {STATUS}") == "Lest grundig", "etter kopien: " + str(okt.js(f"return {STATUS}")))


def uten_modell_star_rask_sjekk(okt):
    til_tekstverktoyet(okt)
    skriv(okt, "Besøkte Ingrid Brekke i dag.")
    renset(okt)
    okt.vent(f"return /\\[Person \\d+\\]/.test({RENSET}.value)", 20, "teksten ble ikke renset")
    okt.sjekk(okt.js(f"return {STATUS}") == "Rask sjekk", "status: " + str(okt.js(f"return {STATUS}")))
    okt.sjekk(okt.js("return document.querySelector('.rt-lesing').title") ==
              "Reglene og ordleseren har lest teksten. Setningsmodellen, som dokumentene også leses med, "
              "er ikke på denne maskinen, så private setninger kan bli stående.", "tittelen uten modell")
    okt.sjekk(not okt.js("return [...document.querySelectorAll('button')].some((b) => b.textContent.trim() === 'Les grundig')"),
              "«Les grundig» vises uten modell")
    okt.sjekk("Merknad" not in okt.js(f"return {RENSET}.value"), "renset uten modell: " + okt.js(f"return {RENSET}.value"))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        raise Feil("bruk: setninger.py <vuzuv_e2e_setning> <vuzuv_e2e>")
    kjor(sys.argv[1], [skriving_leses_grundig_etter_pausen, les_grundig_leser_med_en_gang, kopier_leser_forst])
    kjor(sys.argv[2], [uten_modell_star_rask_sjekk])

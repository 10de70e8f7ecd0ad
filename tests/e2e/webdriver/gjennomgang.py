#!/usr/bin/python3
"""The review screen in the real web view, clicked and keyed by WebKitWebDriver:
  gjennomgang.py <vuzuv_e2e> [--nye-referanser]
Five text files made here, Kari in each: one click hides her in all five; a
drag marks a span; the right button gives one popover; the space bar shows the
copy; Esc during an animated scan; a word split over two runs of a Word file
and its header mirrored on every page. Screenshots are compared loosely with
the references in referanser/ (--nye-referanser writes them anew)."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from okt import Feil, kjor  # noqa: E402

INNSTILLINGER = {"forste-skann": "1", "sikkerhetskopi": "0", "live": "0"}
# Page expressions the cases share.
KARI = "[...document.querySelectorAll('.doc .w')].find((s) => s.textContent === 'Kari')"
TOAST = "((t) => (t && !t.hidden && (t.querySelector('span') || {}).textContent) || '')(document.querySelector('.mv-toast'))"
ORD = "[...document.querySelectorAll('.doc .w')].find((s) => s.textContent === arguments[0])"


def lag_mappe(okt, navn, filer):
    rot = os.path.join(okt.hjem, navn)
    os.makedirs(rot)
    for filnavn, tekst in filer.items():
        with open(os.path.join(rot, filnavn), "w", encoding="utf-8") as f:
            f.write(tekst)
    return rot


def vent_lest(okt, antall):
    okt.vent(f"return document.querySelectorAll('.mv-fil').length === {antall}", 30, "filene vises ikke")
    okt.vent("return !document.body.classList.contains('skanner')", 60, "skanningen ble ikke ferdig")
    okt.vent("return !document.querySelector('.mv-vent')", 90, "leseren ble ikke klar")


def til_startskjermen(okt):
    okt.trykk(lambda: okt.element('[data-act="hjem"]'))
    okt.vent("return document.querySelectorAll('.start-kort').length === 3", 20, "startskjermen kom ikke tilbake")


def klikk_kari(okt):
    okt.godta_vilkar(INNSTILLINGER)
    filer = {f"referat{n}.txt": f"Referat {n}\n\nMøtet med Kari gikk fint, og neste møte er avtalt.\n" for n in range(1, 6)}
    okt.apne_mappe(lag_mappe(okt, "kari", filer), skann=False)
    vent_lest(okt, 5)
    kari = okt.vent("return " + KARI, 20, "Kari vises ikke")
    okt.handling().move_to_element(kari).click().perform()
    toast = okt.vent(f"const t = {TOAST}; return t.startsWith('«Kari»') && t", 10, "ingen melding etter klikket")
    okt.sjekk(toast == "«Kari» skjules på 5\u00a0steder i mappen.", "meldingen: " + toast)
    okt.sjekk("bytt" in okt.js(f"return {KARI}.className"), "Kari er ikke merket")
    statuser = okt.js("return [...document.querySelectorAll('.mv-fil-status')].map((s) => s.textContent)")
    okt.sjekk(statuser == ["1\u00a0sted"] * 5, f"fillisten: {statuser}")
    # Every file's own view shows her hidden too.
    for i in range(5):
        okt.js("document.querySelectorAll('.mv-fil')[arguments[0]].click()", i)
        okt.vent(f"const k = {KARI}; return !!k && k.classList.contains('bytt') && "
                 f"document.querySelector('.doc').textContent.includes('Referat {i + 1}')", 10,
                 f"Kari er ikke skjult i referat{i + 1}.txt")
    okt.vent("return document.querySelector('.mv-toast').hidden", 15, "meldingen ble stående")
    okt.sammenlign("kari-merket", okt.skjermbilde(".mv-midt"))


def dra_utvalg(okt):
    fra, til = okt.js("return " + ORD, "neste"), okt.js("return " + ORD, "møte")
    okt.handling().click_and_hold(fra).move_to_element(til).release().perform()
    toast = okt.vent(f"const t = {TOAST}; return t.startsWith('«neste møte»') && t", 10,
                     "draget merket ikke «neste møte»")
    okt.sjekk(toast == "«neste møte» skjules på 5\u00a0steder i mappen.", "meldingen: " + toast)
    klasser = [okt.js(f"return {ORD}.className", w) for w in ("neste", "møte", "avtalt")]
    okt.sjekk("bytt" in klasser[0] and "bytt" in klasser[1] and "bytt" not in klasser[2], f"merkene: {klasser}")


def hoyreklikk(okt):
    kari = okt.js("return " + KARI)
    okt.handling().context_click(kari).perform()
    okt.vent("const p = document.querySelector('.mv-pop'); return p && !p.hidden", 10, "ingen popover")
    okt.sjekk(okt.js("return document.querySelectorAll('.mv-pop h3').length") == 1, "mer enn én popover")
    okt.sjekk(okt.js("return document.querySelectorAll('.mv-pop:not([hidden])').length") == 1, "flere åpne popovere")
    r = okt.js("const r = document.querySelector('.mv-pop').getBoundingClientRect(); return [r.left, r.right, r.bottom, innerWidth, innerHeight]")
    okt.sjekk(r[0] >= 0 and r[1] <= r[3] and r[2] <= r[4], f"popoveren ligger utenfor vinduet: {r}")
    okt.sammenlign("kari-popover", okt.skjermbilde(), toleranse=14)
    from selenium.webdriver.common.keys import Keys
    okt.handling().send_keys(Keys.ESCAPE).perform()
    okt.vent("return document.querySelector('.mv-pop').hidden", 5, "Esc lukket ikke popoveren")


def mellomrom_viser_kopien(okt):
    from selenium.webdriver.common.keys import Keys
    okt.handling().key_down(Keys.SPACE).perform()
    try:
        kode = okt.vent("return document.body.classList.contains('copy') && (" + KARI + " || {}).textContent"
                        " || [...document.querySelectorAll('.doc .w')].map((s) => s.textContent).find((t) => /^\\[Person \\d+\\]$/.test(t))",
                        5, "kopien vises ikke mens mellomrom holdes")
        okt.sjekk(okt.js("return /\\[Person \\d+\\]/.test(document.querySelector('.doc').textContent)"), f"koden i kopien: {kode}")
        okt.sjekk(okt.js("return !/\\bKari\\b/.test(document.querySelector('.doc').textContent)"), "Kari står i kopien")
    finally:
        okt.handling().key_up(Keys.SPACE).perform()
    okt.vent("return !document.body.classList.contains('copy') && !!(" + KARI + ")", 5, "originalen kom ikke tilbake")
    # Ctrl+Z takes the drag's marking back, then Kari's, in all five files.
    for _ in range(2):
        okt.handling().key_down(Keys.CONTROL).send_keys("z").key_up(Keys.CONTROL).perform()
    okt.vent(f"const k = {KARI}; return k && !k.classList.contains('bytt')", 5, "angre virket ikke")
    statuser = okt.js("return [...document.querySelectorAll('.mv-fil-status')].map((s) => s.textContent)")
    okt.sjekk(statuser == ["ingen merker ennå"] * 5, f"fillisten etter angre: {statuser}")


def esc_i_animert_skanning(okt):
    til_startskjermen(okt)
    okt.js("localStorage.setItem('vuzuv.editor.live', '1')")
    fyll = " ".join(f"Punkt {i} i saken ble gjennomgått." for i in range(300))
    filer = {f"sak{n}.txt": f"Sak {n}\n\n{fyll}\nKontakt: Kari Nordmann, telefon 912 34 567.\n{fyll}\nKari Nordmann takket.\n"
             for n in range(1, 6)}
    okt.apne_mappe(lag_mappe(okt, "skann", filer), skann=True)
    # The read head moves through a file; Esc then.
    okt.vent("return !!document.querySelector('.doc .w.lese')", 90, "lesehodet vises ikke i en animert skanning")
    from selenium.webdriver.common.keys import Keys
    okt.handling().send_keys(Keys.ESCAPE).perform()
    pille = okt.vent("const p = document.querySelector('.mv-pille'); return !document.body.classList.contains('skanner') ? 'ferdig'"
                     " : p && !p.hidden && p.textContent.startsWith('Leser i bakgrunnen') && p.textContent", 10,
                     "Esc tok ikke over: " + str(okt.js("return (document.querySelector('.mv-pille') || {}).textContent")))
    # The open file's marks at once, and no later file animated.
    okt.vent("return !document.querySelector('.doc .w.lese, .doc .w.spor')", 5, "lesehodet ble stående")
    merket = okt.js("return [...document.querySelectorAll('.doc .w')].filter((s) => s.textContent.startsWith('Nordmann'))"
                    ".map((s) => s.dataset.o ? 1 : 0)")
    okt.sjekk(merket and all(merket), f"merkene i filen som ble lest: {merket} ({pille})")
    while okt.js("return document.body.classList.contains('skanner')"):
        okt.sjekk(not okt.js("return !!document.querySelector('.doc .w.lese')"), "en senere fil ble animert")
    vent_lest(okt, 5)
    toast = okt.vent(f"const t = {TOAST}; return t.startsWith('Skanningen fant') && t", 10, "ingen oppsummering")
    okt.sjekk("i 5\u00a0filer" in toast, "oppsummeringen: " + toast)


def lag_word(sti):
    """About five pages under one header naming Kari; one paragraph with
    «Nordmann» written as two runs (the second bold), as editors leave it."""
    from docx import Document
    dok = Document()
    dok.sections[0].header.paragraphs[0].text = "Saksbehandler Kari Hansen"
    avsnitt = dok.add_paragraph("Vedtaket gjelder Ola Nord")
    avsnitt.add_run("mann").bold = True
    avsnitt.add_run(", som bor i Oslo.")
    for i in range(1, 216):
        dok.add_paragraph(f"Avsnitt {i}: saken ble gjennomgått på nytt og vurdert etter reglene.")
    dok.save(sti)


def word_delt_ord_og_speilet_topptekst(okt):
    til_startskjermen(okt)
    rot = os.path.join(okt.hjem, "word")
    os.makedirs(rot)
    lag_word(os.path.join(rot, "vedtak.docx"))
    okt.apne_mappe(rot, skann=False)
    vent_lest(okt, 1)
    # The renderer's two text nodes are two words, each mapped to the text.
    biter = okt.vent("const w = [...document.querySelectorAll('.doc article .w')];"
                     "const i = w.findIndex((s) => s.textContent === 'Nord');"
                     "return i >= 0 && [w[i].textContent, w[i + 1].textContent, w[i].parentElement !== w[i + 1].parentElement]", 30,
                     "«Nord» vises ikke som eget ord")
    okt.sjekk(biter == ["Nord", "mann", True], f"det delte ordet: {biter}")
    okt.klikk_pa("[...document.querySelectorAll('.doc article .w')].find((s) => s.textContent === 'Nord')")
    toast = okt.vent(f"const t = {TOAST}; return /skjules/.test(t) && t", 10, "ingen melding etter klikket på «Nord»")
    okt.sjekk(toast.startswith("«Ola Nord"), "meldingen: " + toast)
    # The header: read once, mirrored on the other pages, marked in every copy.
    hoder = okt.vent("const h = [...document.querySelectorAll('.doc section > header[data-del]')]; return h.length > 1 && h.length", 20,
                     "toppteksten gjentas ikke på sidene")
    kari = okt.vent("return [...document.querySelectorAll('.doc section > header[data-del]:not(.vis-word-kopi) .w')]"
                    ".find((s) => s.textContent === 'Kari')", 10, "Kari står ikke i toppteksten som leses")
    okt.klikk_pa(kari)
    okt.vent(f"const t = {TOAST}; return t.startsWith('«Kari')", 10, "ingen melding etter klikket på Kari")
    merket = okt.vent("const h = [...document.querySelectorAll('.doc section > header[data-del]')];"
                      "const m = h.map((x) => [...x.querySelectorAll('.w')].some((s) => s.textContent === 'Kari' && s.classList.contains('bytt')));"
                      "return m.every(Boolean) && m", 10,
                      "Kari er ikke merket i alle toppteksten: " + str(okt.js(
                          "return [...document.querySelectorAll('.doc section > header[data-del]')].map((x) => x.innerHTML.slice(0, 300))")))
    okt.sjekk(len(merket) == hoder, f"toppteksten: {merket}")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    kjor(sys.argv[1], [klikk_kari, dra_utvalg, hoyreklikk, mellomrom_viser_kopien, esc_i_animert_skanning,
                       word_delt_ord_og_speilet_topptekst])

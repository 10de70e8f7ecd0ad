#!/usr/bin/python3
"""Blur shapes drawn with the mouse in the real web view, driven by WebKitWebDriver:
  sloring.py <vuzuv_e2e>
A reportlab PDF page and a PNG, each with a checkered patch: a freehand
shape of three points is dropped, a drawn rectangle undone gives its number
back, a corner dragged far past the page stops at the edge; the PDF's shape
covers, the PNG's pixelates, and the copies are read back with pdftoppm and
PIL: the patch is gone where the shape was, the rest stands."""
import os
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from okt import Feil, kjor  # noqa: E402
from gjennomgang import INNSTILLINGER, TOAST, lag_mappe, vent_lest  # noqa: E402
from veiledning import apne_dialogen, tast  # noqa: E402

# The checkered patch, as fractions of the surface (left, top, right, bottom).
RUTER = (0.25, 0.30, 0.55, 0.50)
FLATE = "document.querySelector('.doc .pdf-side')"
FORMER = "[...document.querySelectorAll('.doc .slor-lag .ansikt.manuelt')]"


def ruter(tegn, b, h, rute):
    """Black and white squares of rute pixels over RUTER of a b x h surface."""
    x0, y0, x1, y1 = (round(RUTER[0] * b), round(RUTER[1] * h), round(RUTER[2] * b), round(RUTER[3] * h))
    for y in range(y0, y1, rute):
        for x in range(x0, x1, rute):
            if ((x - x0) // rute + (y - y0) // rute) % 2 == 0:
                tegn(x, y, min(rute, x1 - x), min(rute, y1 - y))


def lag_png(sti):
    from PIL import Image, ImageDraw
    bilde = Image.new("RGB", (800, 600), "white")
    tegning = ImageDraw.Draw(bilde)
    ruter(lambda x, y, b, h: tegning.rectangle((x, y, x + b - 1, y + h - 1), fill="black"), 800, 600, 4)
    bilde.save(sti)


def lag_pdf(sti):
    from reportlab.lib.pagesizes import A4
    from reportlab.pdfgen import canvas
    b, h = A4
    c = canvas.Canvas(sti, pagesize=A4)
    c.setFont("Helvetica", 14)
    c.drawString(72, h - 72, "Skjema med underskrift")
    # reportlab counts from the bottom; the patch is placed as seen from the top.
    ruter(lambda x, y, bb, hh: c.rect(x, h - y - hh, bb, hh, stroke=0, fill=1), b, h, 6)
    c.showPage()
    c.save()


def punkt(okt, fx, fy):
    """The window point at the fractions fx, fy of the open surface (beyond 0..1 lies outside it)."""
    return okt.vent(f"const f = {FLATE}; if (!f) return null; const r = f.getBoundingClientRect();"
                    "return r.width > 50 && [Math.round(r.left + r.width * arguments[0]), Math.round(r.top + r.height * arguments[1])]",
                    20, "ingen flate å tegne på", fx, fy)


def dra(okt, fra, *via):
    """Presses at fra, moves through via without steps between, releases at the last point."""
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    h = ActionBuilder(okt.d, duration=0)
    h.pointer_action.move_to_location(*fra)
    h.pointer_action.pointer_down()
    for p in via:
        h.pointer_action.move_to_location(*p)
    h.pointer_action.pointer_up()
    h.perform()


def boks(okt):
    """The open file's shapes: id and box in percent of the surface."""
    return okt.js(f"return {FORMER}.map((e) => [e.dataset.id, ...['left', 'top', 'width', 'height'].map((k) => parseFloat(e.style[k]))])")


def apne_fil(okt, navn, art):
    okt.js("[...document.querySelectorAll('.mv-fil')].find((f) => f.textContent.includes(arguments[0])).click()", navn)
    okt.vent(f"const f = {FLATE}; const img = f && f.querySelector('img, canvas');"
             "return !!img && (img.tagName !== 'IMG' || img.complete && img.naturalWidth > 0) && f.getBoundingClientRect().width > 50",
             30, f"{navn} vises ikke")
    okt.vent(f"return !!document.querySelector('.doc .vis-{art}') || !!document.querySelector('.doc .vis-pdf')", 10, f"{navn}: ikke en {art}-visning")


def tegn_firkant(okt, til=(0.57, 0.52)):
    """A rectangle over the patch, from a little above its top left corner."""
    antall = len(boks(okt))
    dra(okt, punkt(okt, RUTER[0] - 0.02, RUTER[1] - 0.02), punkt(okt, *til))
    okt.vent(f"return {FORMER}.length === arguments[0]", 10, "firkanten ble ikke tegnet", antall + 1)
    toast = okt.vent(f"return {TOAST}", 10, "ingen melding etter tegningen")
    okt.sjekk(toast == "Området pikseleres i kopien.", "meldingen: " + toast)
    return boks(okt)[-1]


def frihand_faller_bort_og_angre_gir_nummeret_tilbake(okt):
    okt.godta_vilkar(INNSTILLINGER)
    rot = lag_mappe(okt, "slor", {})
    lag_png(os.path.join(rot, "bilskilt.png"))
    lag_pdf(os.path.join(rot, "skjema.pdf"))
    okt.apne_mappe(rot, skann=False)
    vent_lest(okt, 2)
    apne_fil(okt, "bilskilt.png", "bilde")
    okt.trykk(lambda: okt.element('[data-act="slor"]'))
    okt.vent("return document.body.classList.contains('tegner-slor')", 10, "tegningen ble ikke slått på")
    okt.trykk(lambda: okt.element('[data-act="slor-form"][data-form="frihånd"]'))
    # Three points only: the start and two moves, each more than 3 px on.
    x, y = punkt(okt, 0.4, 0.4)
    dra(okt, (x, y), (x + 40, y), (x + 40, y + 40))
    okt.sjekk(boks(okt) == [], f"en frihåndsform av tre punkter ble stående: {boks(okt)}")
    okt.trykk(lambda: okt.element('[data-act="slor-form"][data-form="firkant"]'))
    første = tegn_firkant(okt)
    okt.sjekk(første[0] == "slør-1", f"den første formen: {første}")
    tast(okt, "z", ctrl=True)
    okt.vent(f"return {FORMER}.length === 0 && {TOAST} === 'Angret.'", 10, "angre tok ikke bort firkanten")
    igjen = tegn_firkant(okt)
    okt.sjekk(igjen[0] == "slør-1", f"angre ga ikke nummeret tilbake: {igjen}")


def dra_hjornet(okt, til):
    """Drags the first shape's corner handle to the point til (a function giving it, once the handle is found)."""
    hjorne = okt.treffpunkt(f"(({FORMER}[0] || {{}}).querySelector || (() => null)).call({FORMER}[0], '.slor-hjorne')")
    dra(okt, hjorne, (hjorne[0] + 10, hjorne[1] + 10), til())


def storrelse_stopper_ved_kanten(okt):
    før = boks(okt)[0]
    def forbi():
        """Past the surface's bottom right corner, inside the window."""
        p = okt.js(f"const r = {FLATE}.getBoundingClientRect(); const x = Math.min(r.right + 150, innerWidth - 2), y = Math.min(r.bottom + 150, innerHeight - 2);"
                   "return x > r.right + 5 && y > r.bottom + 5 ? [Math.round(x), Math.round(y)] : JSON.stringify([r, innerWidth, innerHeight])")
        if not isinstance(p, list):
            raise Feil(f"flaten går ut av vinduet: {p}")
        return p
    dra_hjornet(okt, forbi)
    okt.vent(f"return parseFloat({FORMER}[0].style.width) > arguments[0] + 5", 10, "størrelsen ble ikke endret", før[3])
    _, venstre, topp, bredde, hoyde = boks(okt)[0]
    okt.sjekk(abs(venstre + bredde - 100) < 0.01 and abs(topp + hoyde - 100) < 0.01,
              f"formen gikk forbi kanten: {[venstre, topp, bredde, hoyde]}")
    okt.sjekk(abs(venstre - før[1]) < 0.01 and abs(topp - før[2]) < 0.01, f"hjørnet flyttet formen: {før} / {boks(okt)[0]}")
    # Undo gives the drawn box back.
    tast(okt, "z", ctrl=True)
    okt.vent(f"return parseFloat({FORMER}[0].style.width) < arguments[0] + 0.5", 10, "angre ga ikke tilbake størrelsen", før[3])


def dekket_pa_pdf_siden(okt):
    """The PDF page: a rectangle over the patch, switched to cover it completely."""
    apne_fil(okt, "skjema.pdf", "pdf")
    okt.vent("return document.body.classList.contains('tegner-slor')", 10, "tegningen er ikke lenger på")
    tegn_firkant(okt)
    # The style button shows while the pointer is over the shape.
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    h = ActionBuilder(okt.d, duration=0)
    h.pointer_action.move_to_location(*okt.treffpunkt(f"{FORMER}[0]"))
    h.perform()
    knapp = okt.treffpunkt(f"{FORMER}[0].querySelector('[data-slor-handling=\"stil\"]')", rull=False)
    h = ActionBuilder(okt.d, duration=0)
    h.pointer_action.move_to_location(*knapp)
    h.pointer_action.click()
    h.perform()
    toast = okt.vent(f"const t = {TOAST}; return /dekkes/.test(t) && t", 10, "stilen ble ikke endret")
    okt.sjekk(toast == "Området dekkes helt i kopien.", "meldingen: " + toast)
    okt.sjekk(okt.js(f"return {FORMER}[0].classList.contains('blokk')"), "formen er ikke dekket")
    tast(okt, "\ue00c")  # Esc ends drawing


def andel_mork(bilde, boks):
    """The share of dark pixels in the box (fractions) of a grey image."""
    b, h = bilde.size
    del_ = bilde.crop((round(boks[0] * b), round(boks[1] * h), round(boks[2] * b), round(boks[3] * h)))
    data = list(del_.getdata())
    return sum(1 for p in data if p < 100) / len(data), min(data), max(data)


def kopiene_er_dekket(okt):
    from PIL import Image, ImageStat
    rot = os.path.join(okt.hjem, "slor")
    apne_dialogen(okt, 2)
    okt.vent("return /Kontrollen fant ikke noe|kontrollerer/.test(document.querySelector('.lv-provebox').textContent)", 60, "prøven kom ikke")
    okt.trykk(lambda: okt.element('[data-lv="lag"]'))
    ferdig = okt.vent("return ((d) => d && d.textContent)(document.querySelector('.lv-ferdig, .lv-feil'))", 90, "kopiene ble ikke laget",
                     diagnose="return ((d) => d && d.textContent.slice(0, 800))(document.querySelector('.lv-dialog, .lv-slor'))")
    okt.sjekk("2 kopier er laget." in ferdig, "ferdig: " + ferdig)
    klar = rot + "-klar"
    print("kopimappen:", sorted(os.listdir(klar)))
    # Inside the drawn box, away from its edges; and the patch's part the box left out.
    inne = (RUTER[0] + 0.02, RUTER[1] + 0.02, RUTER[2] - 0.02, RUTER[3] - 0.02)
    with Image.open(os.path.join(klar, "bilskilt.png")) as png:
        grå = png.convert("L")
        # Pixelated: the 4 px squares are gone, blocks of one grey stand.
        spredning = ImageStat.Stat(grå.crop(tuple(round(v * n) for v, n in zip(inne, grå.size * 2)))).stddev[0]
        original = ImageStat.Stat(Image.open(os.path.join(rot, "bilskilt.png")).convert("L").crop(
            tuple(round(v * n) for v, n in zip(inne, grå.size * 2)))).stddev[0]
        okt.sjekk(spredning < original / 3, f"bilskilt.png: rutene står i kopien (spredning {spredning:.1f} mot {original:.1f})")
        okt.sjekk(grå.getpixel((round(0.1 * grå.width), round(0.9 * grå.height))) > 240, "bilskilt.png: utenfor formen er ikke hvitt")
    pdf = next((n for n in os.listdir(klar) if n.startswith("skjema") and n.endswith(".pdf")), None)
    okt.sjekk(pdf is not None, f"ingen PDF-kopi: {os.listdir(klar)}")
    if pdf:
        ut = os.path.join(okt.hjem, "side")
        subprocess.run(["pdftoppm", "-r", "60", "-gray", "-png", "-singlefile", os.path.join(klar, pdf), ut], check=True)
        with Image.open(ut + ".png") as side:
            side = side.convert("L")
            mork, _, lys = andel_mork(side, inne)
            okt.sjekk(mork > 0.98, f"{pdf}: feltet er ikke dekket ({mork:.0%} mørkt, lyseste {lys})")
            okt.sjekk(andel_mork(side, (0.6, 0.6, 0.9, 0.9))[0] < 0.01, f"{pdf}: resten av siden er ikke hvit")
    okt.trykk(lambda: okt.knapp("Tilbake til mappen"))


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    kjor(sys.argv[1], [frihand_faller_bort_og_angre_gir_nummeret_tilbake, storrelse_stopper_ved_kanten, dekket_pa_pdf_siden,
                       kopiene_er_dekket])

#!/usr/bin/python3
"""The copies' pixels of a scanned PDF and a photo, driven by WebKitWebDriver:
  piksler.py <vuzuv_e2e>
A scanned page (PIL writes it as one picture) and a JPEG photo, each with a
face the scan finds; on the photo a box is drawn over a checkered patch and
switched to cover it completely. The copies are read with pdftoppm and PIL at
the places the review showed the face and the box: the face is pixelated, the
box black, and the rest of the picture is as the source has it."""
import os
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from okt import kjor  # noqa: E402
from gjennomgang import INNSTILLINGER, TOAST, lag_mappe, vent_lest  # noqa: E402
from veiledning import apne_dialogen, tast  # noqa: E402
from ansikter import DATA, VISNINGEN, lag_skannet_pdf  # noqa: E402
from sloring import dra, punkt  # noqa: E402

FLATE = "document.querySelector('.doc .pdf-side')"
ANSIKT = "document.querySelector('.doc .pdf-side .ansikt:not(.manuelt)')"
FORM = "document.querySelector('.doc .slor-lag .ansikt.manuelt')"
# The checkered patch on the photo, as fractions of it (left, top, right, bottom).
RUTER = (0.62, 0.25, 0.92, 0.55)


def lag_foto(sti):
    """A photo of a face at the left, a checkered patch at the right, white between."""
    from PIL import Image, ImageDraw
    bilde = Image.new("RGB", (1000, 700), "white")
    bilde.paste(Image.open(os.path.join(DATA, "bilder", "astronaut.jpg")).convert("RGB").resize((400, 400)), (40, 150))
    tegning = ImageDraw.Draw(bilde)
    x0, y0, x1, y1 = (round(RUTER[0] * 1000), round(RUTER[1] * 700), round(RUTER[2] * 1000), round(RUTER[3] * 700))
    for y in range(y0, y1, 8):
        for x in range(x0, x1, 8):
            if ((x - x0) // 8 + (y - y0) // 8) % 2 == 0:
                tegning.rectangle((x, y, x + 7, y + 7), fill="black")
    bilde.save(sti, quality=95)


def boks(okt, el):
    """An element's box as fractions of the page surface it lies on, as the review shows it."""
    return okt.js(f"const e = {el}, f = {FLATE}; const a = e.getBoundingClientRect(), r = f.getBoundingClientRect();"
                  "return [(a.left - r.left) / r.width, (a.top - r.top) / r.height, (a.right - r.left) / r.width, (a.bottom - r.top) / r.height]")


def apne(okt, navn, forhold):
    """Opens the file and waits for its surface (known by its width to height) with the face on it."""
    # Right after the scan the review opens its first file as it settles: a click that lands before that is
    # taken back, so the file is clicked again until it is the open one.
    okt.vent(f"const rad = [...document.querySelectorAll('.mv-fil')].find((f) => f.textContent.includes(arguments[1]));"
             "if (rad && !rad.classList.contains('on')) { rad.click(); return false; }"
             f"const f = {FLATE}; const img = f && f.querySelector('img, canvas'); const r = f && f.getBoundingClientRect();"
             "return !!img && (img.tagName !== 'IMG' || img.complete && img.naturalWidth > 0) && r.width > 50"
             " && Math.abs(r.width / r.height - arguments[0]) < 0.05"
             f" && !!{ANSIKT} && {ANSIKT}.getBoundingClientRect().width > 5",
             90, f"{navn}: siden eller ansiktet vises ikke", forhold, navn, diagnose=VISNINGEN)


def inni(b, kant=0.15):
    """The box shrunk by a share of its size on each side: away from its edges."""
    db, dh = (b[2] - b[0]) * kant, (b[3] - b[1]) * kant
    return (b[0] + db, b[1] + dh, b[2] - db, b[3] - dh)


def utsnitt(bilde, b):
    w, h = bilde.size
    return bilde.crop((round(b[0] * w), round(b[1] * h), round(b[2] * w), round(b[3] * h)))


def pikselert(okt, navn, kopi, kilde, b):
    """Pixelated: blocks of one colour where the source has detail; and no longer the source there."""
    from PIL import ImageChops, ImageStat
    k, s = utsnitt(kopi, inni(b)), utsnitt(kilde, inni(b))
    # Neighbouring pixels agree inside blocks: the mean difference to the picture shifted by one pixel drops.
    def nabo(bilde):
        return ImageStat.Stat(ImageChops.difference(bilde.crop((1, 0, bilde.width, bilde.height)),
                                                     bilde.crop((0, 0, bilde.width - 1, bilde.height)))).mean[0]
    okt.sjekk(nabo(k) < nabo(s) / 2, f"{navn}: ansiktet er ikke pikselert (naboforskjell {nabo(k):.1f} mot {nabo(s):.1f} i kilden)")
    okt.sjekk(ImageStat.Stat(ImageChops.difference(k, s)).mean[0] > 3, f"{navn}: ansiktet står som i kilden")


def urort(okt, navn, kopi, kilde, ute):
    """Outside every box the copy is the source, within a lossy encoder's noise."""
    from PIL import ImageChops, ImageStat
    for b in ute:
        forskjell = ImageStat.Stat(ImageChops.difference(utsnitt(kopi, b), utsnitt(kilde, b))).mean[0]
        okt.sjekk(forskjell < 4, f"{navn}: utenfor formene er bildet endret ({forskjell:.1f} i {b})")


def side(sti, ut):
    subprocess.run(["pdftoppm", "-r", "75", "-gray", "-png", "-f", "1", "-l", "1", "-singlefile", sti, ut], check=True)
    from PIL import Image
    return Image.open(ut + ".png").convert("L")


def ansikt_og_svart_boks_i_kopiene(okt):
    from PIL import Image
    okt.godta_vilkar(INNSTILLINGER)
    rot = lag_mappe(okt, "piksler", {})
    lag_skannet_pdf(os.path.join(rot, "skannet.pdf"))
    lag_foto(os.path.join(rot, "foto.jpg"))
    okt.apne_mappe(rot, skann=True)
    vent_lest(okt, 2)

    apne(okt, "skannet.pdf", 1240 / 1754)
    ansikt_side = boks(okt, ANSIKT)
    apne(okt, "foto.jpg", 1000 / 700)
    ansikt_foto = boks(okt, ANSIKT)
    # A box over the patch, switched to cover it.
    okt.trykk(lambda: okt.element('[data-act="slor"]'))
    okt.vent("return document.body.classList.contains('tegner-slor')", 10, "tegningen ble ikke slått på")
    okt.trykk(lambda: okt.element('[data-act="slor-form"][data-form="firkant"]'))
    dra(okt, punkt(okt, RUTER[0] - 0.02, RUTER[1] - 0.03), punkt(okt, RUTER[2] + 0.02, RUTER[3] + 0.03))
    okt.vent(f"return !!{FORM}", 10, "firkanten ble ikke tegnet")
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    h = ActionBuilder(okt.d, duration=0)
    h.pointer_action.move_to_location(*okt.treffpunkt(FORM))
    h.perform()
    knapp = okt.treffpunkt(f"{FORM}.querySelector('[data-slor-handling=\"stil\"]')", rull=False)
    h = ActionBuilder(okt.d, duration=0)
    h.pointer_action.move_to_location(*knapp)
    h.pointer_action.click()
    h.perform()
    okt.vent(f"return {TOAST} === 'Området dekkes helt i kopien.'", 10, "firkanten ble ikke dekket")
    svart = boks(okt, FORM)
    tast(okt, "\ue00c")
    print("ansiktet på siden:", ansikt_side, "på fotoet:", ansikt_foto, "boksen:", svart)

    apne_dialogen(okt, 2)
    okt.vent("return /Kontrollen fant ikke noe|kontrollerer/.test(document.querySelector('.lv-provebox').textContent)", 120, "prøven kom ikke")
    okt.trykk(lambda: okt.element('[data-lv="lag"]'))
    ferdig = okt.vent("return ((d) => d && d.textContent)(document.querySelector('.lv-ferdig, .lv-feil'))", 180, "kopiene ble ikke laget",
                     diagnose="return ((d) => d && d.textContent.slice(0, 800))(document.querySelector('.lv-dialog, .lv-slor'))")
    okt.sjekk("2 kopier er laget." in ferdig, "ferdig: " + ferdig)
    klar = rot + "-klar"
    kopier = sorted(os.listdir(klar))
    print("kopimappen:", kopier)

    foto = next((n for n in kopier if n.startswith("foto") and n.lower().endswith((".jpg", ".jpeg"))), None)
    okt.sjekk(foto is not None, f"ingen kopi av fotoet: {kopier}")
    if foto:
        with Image.open(os.path.join(klar, foto)) as k, Image.open(os.path.join(rot, "foto.jpg")) as s:
            k, s = k.convert("L"), s.convert("L")
            okt.sjekk(k.size == s.size, f"fotoets størrelse: {k.size} mot {s.size}")
            pikselert(okt, foto, k, s, ansikt_foto)
            inne = utsnitt(k, inni(svart, 0.1))
            okt.sjekk(max(inne.getdata()) < 60, f"{foto}: boksen er ikke svart (lyseste {max(inne.getdata())})")
            urort(okt, foto, k, s, [(0.0, 0.0, 1.0, 0.18), (0.48, 0.6, 1.0, 1.0), (0.0, 0.85, 1.0, 1.0)])

    pdf = next((n for n in kopier if n.startswith("skannet") and n.endswith(".pdf")), None)
    okt.sjekk(pdf is not None, f"ingen PDF-kopi: {kopier}")
    if pdf:
        arbeid = os.path.join(okt.hjem, "sider")
        os.makedirs(arbeid, exist_ok=True)
        k, s = side(os.path.join(klar, pdf), os.path.join(arbeid, "kopi")), side(os.path.join(rot, "skannet.pdf"), os.path.join(arbeid, "kilde"))
        okt.sjekk(k.size == s.size, f"sidens størrelse: {k.size} mot {s.size}")
        if k.size == s.size:
            pikselert(okt, pdf, k, s, ansikt_side)
            # Below the photo and right of it the scanned page is white in both.
            urort(okt, pdf, k, s, [(0.6, 0.25, 1.0, 0.6), (0.0, 0.75, 1.0, 1.0)])
    shutil.rmtree(os.path.join(okt.hjem, "sider"), ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    kjor(sys.argv[1], [ansikt_og_svart_boks_i_kopiene])

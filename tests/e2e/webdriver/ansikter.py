#!/usr/bin/python3
"""Faces in the real web view, driven by WebKitWebDriver:
  ansikter.py <vuzuv_e2e>
A Word document with a photo, and a scanned PDF whose page is a photo: the
scan finds the face, the view shows it on the picture or page, a click lets it
stand, and the folder opened anew shows it standing still (the face key saved
and restored with the project)."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from okt import kjor  # noqa: E402
from gjennomgang import INNSTILLINGER, TOAST, lag_mappe, til_startskjermen, vent_lest  # noqa: E402
from veiledning import tast  # noqa: E402

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")


def lag_word_med_foto(sti):
    """A Word document with a photo of a face (the image reader finds it in tests/data)."""
    from docx import Document
    from docx.shared import Cm
    dok = Document()
    dok.add_paragraph("Bildet under er tatt på kontoret.")
    dok.add_picture(os.path.join(DATA, "bilder", "astronaut.jpg"), width=Cm(8))
    dok.save(sti)


def lag_skannet_pdf(sti):
    """A scanned page as a scanner leaves it (PIL writes the page as one picture): a few typed
    lines and a photo of a face; a page without readable text is not read at all."""
    from PIL import Image, ImageDraw, ImageFont
    side = Image.new("RGB", (1240, 1754), "white")
    tegn = ImageDraw.Draw(side)
    skrift = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 40)
    for i, linje in enumerate(["Notat fra samtalen", "Bildet under ble levert med søknaden."]):
        tegn.text((120, 140 + 70 * i), linje, fill="black", font=skrift)
    side.paste(Image.open(os.path.join(DATA, "bilder", "astronaut.jpg")).convert("RGB"), (120, 400))
    side.save(sti, "PDF", resolution=150)


ANSIKT_I_WORD = "document.querySelector('.doc [data-medie] .ansikt:not(.manuelt)')"
ANSIKT_PA_SIDEN = "document.querySelector('.doc .pdf-side .ansikt:not(.manuelt)')"
# What the view shows and each file's state, for a failure.
VISNINGEN = "return (document.querySelector('.doc') || {}).innerHTML?.slice(0, 400) + ' | ' + [...document.querySelectorAll('.mv-fil-status')].map((s) => s.textContent)"


def ansikt_i_word_bildet_star_etter_gjenopprett(okt):
    okt.godta_vilkar(INNSTILLINGER)
    rot = lag_mappe(okt, "foto", {})
    lag_word_med_foto(os.path.join(rot, "rapport.docx"))
    okt.apne_mappe(rot, skann=True)
    vent_lest(okt, 1)
    okt.vent(f"return !!{ANSIKT_I_WORD}", 60, "ansiktet i bildet vises ikke",
             diagnose=VISNINGEN)
    okt.sjekk(okt.js(f"return {ANSIKT_I_WORD}.closest('[data-medie]').dataset.medie") == "word/media/image1.jpg",
              "bildets del: " + str(okt.js(f"return {ANSIKT_I_WORD}.closest('[data-medie]').dataset.medie")))
    la_sta_og_gjenopprett(okt, rot, ANSIKT_I_WORD)


def ansikt_pa_skannet_side_star_etter_gjenopprett(okt):
    til_startskjermen(okt)
    rot = lag_mappe(okt, "skann", {})
    lag_skannet_pdf(os.path.join(rot, "skannet.pdf"))
    okt.apne_mappe(rot, skann=True)
    vent_lest(okt, 1)
    okt.vent(f"return !!{ANSIKT_PA_SIDEN}", 90, "ansiktet på den skannede siden vises ikke",
             diagnose=VISNINGEN)
    la_sta_og_gjenopprett(okt, rot, ANSIKT_PA_SIDEN)


def la_sta_og_gjenopprett(okt, rot, ANSIKT):
    okt.klikk_pa(ANSIKT)
    toast = okt.vent(f"const t = {TOAST}; return /Ansiktet/.test(t) && t", 10, "ingen melding etter klikket på ansiktet")
    okt.sjekk(toast == "Ansiktet står i kopien.", "meldingen: " + toast)
    okt.vent(f"return {ANSIKT}.classList.contains('står')", 10, "ansiktet er ikke merket som stående")
    # Saved now, then the folder opened again: the project gives the face back as it was left.
    tast(okt, "s", ctrl=True)
    okt.vent("return document.querySelector('.mv-lagring').textContent === 'Lagret'", 20,
             "lagringen ble ikke bekreftet: " + str(okt.js("return document.querySelector('.mv-lagring').textContent")))
    til_startskjermen(okt)
    okt.apne_mappe(rot, skann=None)
    vent_lest(okt, 1)
    okt.vent(f"const a = {ANSIKT}; return !!a && a.classList.contains('står')", 60, "ansiktet står ikke etter gjenopprettingen",
             diagnose=f"const a = {ANSIKT}; return a ? a.outerHTML.slice(0, 200) : 'intet ansikt'")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    kjor(sys.argv[1], [ansikt_i_word_bildet_star_etter_gjenopprett, ansikt_pa_skannet_side_star_etter_gjenopprett])

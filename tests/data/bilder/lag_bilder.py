#!/usr/bin/python3
"""Makes the image fixtures of the reading tests (PIL, DejaVu Sans).

side.png   a letter page at 200 dpi: an identity number, a name, e-mail
           addresses whose at sign is printed as "&" before a comma, two
           phrases far apart on one row.
skjev.jpg  a photo-like JPEG at 72 dpi, ten lines, turned 5 degrees.
skannet.pdf  two pages written by reportlab, rendered by pdftoppm at 150 dpi,
           blurred and turned a little, put back as an image-only PDF.
           With --sider N (and a folder) it makes N pages, for the benchmark.
astronaut.jpg  the public-domain astronaut photo (NASA, Eileen Collins) that
           python3-skimage 0.19.3 ships as skimage/data/astronaut.png, as JPEG.
to_ansikter.jpg  that photo beside its mirror image: two faces.
           With --to-ansikter only this one is made.
"""
import subprocess, sys, tempfile
from pathlib import Path
from PIL import Image, ImageDraw, ImageFilter, ImageFont

args = [a for a in sys.argv[1:] if not a.startswith("--")]
ut = Path(args[0] if args else Path(__file__).parent)
SIDER = int(sys.argv[sys.argv.index("--sider") + 1]) if "--sider" in sys.argv else 0
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def side():
    f = ImageFont.truetype(FONT, 30)
    im = Image.new("L", (1400, 900), 255)
    d = ImageDraw.Draw(im)
    linjer = [
        "Vedtak om tilskudd",
        "Navn: Kari Nordmann",
        "Fødselsnummer: 150385 12345",
        "Kontakt: kari.nordmann&eksempel.no, eller per.hansen&firma.no.",
    ]
    y = 60
    for t in linjer:
        d.text((80, y), t, font=f, fill=0)
        y += 70
    d.text((80, y), "Saksbehandler", font=f, fill=0)
    d.text((900, y), "Oslo kommune", font=f, fill=0)
    im.save(ut / "side.png", dpi=(200, 200), optimize=True)


def skjev():
    f = ImageFont.truetype(FONT, 26)
    im = Image.new("RGB", (1100, 900), (255, 255, 255))
    d = ImageDraw.Draw(im)
    linjer = [
        "Melding til arbeidsgiver",
        "Den ansatte Ola Nordmann har vært syk",
        "i perioden fra mandag til fredag.",
        "Legen har skrevet ut en sykmelding",
        "som gjelder hele denne perioden.",
        "Fødselsnummer 241185 34561 er oppgitt",
        "Adresse: Storgata 12, 0155 Oslo",
        "Telefon 912 34 567 på dagtid",
        "Vennlig hilsen personalavdelingen",
        "Bergen, fjerde mars i år",
    ]
    y = 90
    for t in linjer:
        d.text((110, y), t, font=f, fill=(20, 20, 20))
        y += 68
    im = im.rotate(5, resample=Image.BICUBIC, expand=False, fillcolor=(255, 255, 255))
    im.save(ut / "skjev.jpg", quality=85, dpi=(72, 72))


def skannet(sider, navn):
    from reportlab.lib.pagesizes import A4
    from reportlab.pdfbase import pdfmetrics
    from reportlab.pdfbase.ttfonts import TTFont
    from reportlab.pdfgen import canvas

    pdfmetrics.registerFont(TTFont("DejaVu", FONT))
    with tempfile.TemporaryDirectory() as t:
        c = canvas.Canvas(f"{t}/tekst.pdf", pagesize=A4)
        for n in range(sider):
            c.setFont("DejaVu", 13)
            y = 780
            for linje in [
                f"Side {n + 1}: Referat fra møte i barnevernet",
                "Navn: Kari Nordmann",
                "Fødselsnummer: 13097248022",
                "Adresse: Storgata 5, 0150 Oslo",
                "Saken gjelder oppfølging av familien.",
                "E-post: kari.nordmann@eksempel.no",
            ]:
                c.drawString(72, y, linje)
                y -= 26
            c.showPage()
        c.save()
        subprocess.run(["pdftoppm", "-r", "150", "-png", f"{t}/tekst.pdf", f"{t}/s"], check=True)
        bilder = []
        for p in sorted(Path(t).glob("s-*.png")):
            im = Image.open(p).convert("L").filter(ImageFilter.GaussianBlur(0.8))
            bilder.append(im.rotate(0.7, resample=Image.BICUBIC, fillcolor=255))
        bilder[0].save(ut / navn, save_all=True, append_images=bilder[1:], resolution=150)


def astronaut():
    im = Image.open("/usr/lib/python3/dist-packages/skimage/data/astronaut.png").convert("RGB")
    im.save(ut / "astronaut.jpg", quality=85)


def to_ansikter():
    im = Image.open("/usr/lib/python3/dist-packages/skimage/data/astronaut.png").convert("RGB")
    to = Image.new("RGB", (2 * im.width, im.height), (255, 255, 255))
    to.paste(im, (0, 0))
    to.paste(im.transpose(Image.FLIP_LEFT_RIGHT), (im.width, 0))
    to.save(ut / "to_ansikter.jpg", quality=85)


if "--to-ansikter" in sys.argv:
    to_ansikter()
elif SIDER:
    skannet(SIDER, "skannet.pdf")
else:
    side()
    skjev()
    skannet(2, "skannet.pdf")
    astronaut()
    to_ansikter()

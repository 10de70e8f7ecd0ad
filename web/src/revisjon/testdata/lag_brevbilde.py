#!/usr/bin/python3
# A scanned letter as a JPEG, written by PIL: the letterhead's switchboard
# number stands apart from its label, right-aligned as letterheads set it; the
# case worker's mobile stands in a sentence and on a row under a person.
# Usage: lag_brevbilde.py <file.jpg>
import sys
from PIL import Image, ImageDraw, ImageFont

vanlig = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 30)
fet = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 40)
bilde = Image.new("RGB", (1700, 1300), "white")
d = ImageDraw.Draw(bilde)
d.text((100, 80), "Nordvik kommune", font=fet, fill="black")
d.text((1000, 80), "Sentralbord", font=vanlig, fill="black")
d.text((1350, 80), "75 55 50 00", font=vanlig, fill="black")
d.text((100, 300), "Kari Nordmann", font=vanlig, fill="black")
d.text((100, 345), "Elvebakken 46, 8003 Bodø", font=vanlig, fill="black")
d.text((100, 480), "Vedtak om hjemmesykepleie", font=fet, fill="black")
d.text((100, 560), "Ring saksbehandler på 912 34 567 om du har spørsmål.", font=vanlig, fill="black")
d.text((100, 700), "Pårørende", font=vanlig, fill="black")
d.text((500, 700), "Ola Nordmann", font=vanlig, fill="black")
d.text((1000, 700), "Mobil", font=vanlig, fill="black")
d.text((1350, 700), "480 12 345", font=vanlig, fill="black")
bilde.save(sys.argv[1], quality=75)

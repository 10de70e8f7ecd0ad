#!/usr/bin/python3
# Image fixtures for the image copies: a letter drawn by PIL in DejaVu Sans.
import os
from PIL import Image, ImageDraw, ImageFont

her = os.path.dirname(os.path.abspath(__file__))
skrift = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 34)
bilde = Image.new("RGB", (1400, 500), "white")
tegn = ImageDraw.Draw(bilde)
for i, linje in enumerate(["Brev til Kari Nordmann om saken.", "Hun bor i Storgata 5 i Oslo.", "Med vennlig hilsen kontoret."]):
    tegn.text((60, 60 + i * 90), linje, font=skrift, fill="black")
bilde.save(os.path.join(her, "brev.png"))
bilde.save(os.path.join(her, "brev.jpg"), quality=90)

#!/usr/bin/python3
"""Multi-page TIFFs for the TIFF helpers' tests, written by PIL and libtiff's tiffcp.

    lag_tiff.py <folder>

Three pages of 96 x 40 pixels each (different pictures), in the compressions
PIL writes, plus tiles and big-endian from tiffcp. The first page carries an
Artist and an ImageDescription that the rebuilt pages must not keep.
"""
import pathlib, subprocess, sys
from PIL import Image, ImageDraw

ut = pathlib.Path(sys.argv[1])
ut.mkdir(parents=True, exist_ok=True)


def side(n, modus):
    b = Image.new("RGB", (96, 40), (255, 255, 255))
    d = ImageDraw.Draw(b)
    d.rectangle((4 + 20 * n, 4, 30 + 20 * n, 34), fill=(200 - 60 * n, 40 * n, 90))
    d.text((6, 12), f"S{n + 1}", fill=(0, 0, 0))
    return b.convert(modus)


def lagre(navn, modus, **valg):
    sider = [side(n, modus) for n in range(3)]
    info = {315: "Kari Nordmann", 270: "Bilde av Ola Hansen"}
    sider[0].save(ut / navn, save_all=True, append_images=sider[1:], tiffinfo=info, **valg)


lagre("ingen.tif", "RGB")
lagre("lzw.tif", "RGB", compression="tiff_lzw")
lagre("deflate.tif", "RGB", compression="tiff_adobe_deflate")
lagre("packbits.tif", "L", compression="packbits")
lagre("g4.tif", "1", compression="group4")
lagre("jpeg.tif", "RGB", compression="jpeg")
subprocess.run(["tiffcp", "-t", "-w", "32", "-l", "32", "-c", "lzw", str(ut / "ingen.tif"), str(ut / "fliser.tif")], check=True)
subprocess.run(["tiffcp", "-B", "-c", "zip", str(ut / "ingen.tif"), str(ut / "storendian.tif")], check=True)

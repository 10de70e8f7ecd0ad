// A picture as one page, exactly like a scanned PDF page: its OCR lines as an
// invisible, selectable layer and its faces boxed.
import { lagFlate } from "../../documents/flate";
import type { Bildeanalyse, Gjengiver, Visning } from "./kontrakt";
import { visesSom } from "../../grunn/filtyper";
import { ansiktslag, biterFraBilde, byggSide, byggTekstlag, lagMåler } from "./lag";

const TYPER: Record<string, string> = { png: "image/png", jpg: "image/jpeg", jpeg: "image/jpeg", tif: "image/tiff", tiff: "image/tiff" };
const BREDDE = 820;
export const BILDEFEIL = "Bildet lar seg ikke vise.";

// The web view shows no TIFF in an img: page 1 is decoded here and shown as PNG.
async function tiffSomPng(bytes: Uint8Array): Promise<Uint8Array> {
  const modul = await import("utif2");
  const UTIF = modul.default ?? modul;
  const buffer = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength) as ArrayBuffer;
  const ifd = UTIF.decode(buffer)[0];
  if (!ifd) throw new Error(BILDEFEIL);
  UTIF.decodeImage(buffer, ifd);
  const rgba = UTIF.toRGBA8(ifd);
  const flate = ifd.width > 0 && ifd.height > 0 ? lagFlate(ifd.width, ifd.height) : null;
  if (!flate) throw new Error(BILDEFEIL);
  const data = flate.ctx.createImageData(ifd.width, ifd.height);
  data.data.set(rgba.subarray(0, data.data.length));
  flate.ctx.putImageData(data, 0, 0);
  return flate.kod("image/png");
}

function naturligStørrelse(document: Document, url: string): Promise<{ bredde: number; høyde: number }> {
  return new Promise((ok, feil) => {
    const img = document.createElement("img");
    img.onload = () => (img.naturalWidth > 0 && img.naturalHeight > 0 ? ok({ bredde: img.naturalWidth, høyde: img.naturalHeight }) : feil(new Error(BILDEFEIL)));
    img.onerror = () => feil(new Error(BILDEFEIL));
    img.src = url;
  });
}

async function gjengiBilde(bytes: Uint8Array, ext: string, document: Document, analyse: Bildeanalyse | null | undefined): Promise<Visning> {
  let type = TYPER[ext] ?? "image/*";
  let vis = bytes;
  if (type === "image/tiff") {
    try {
      vis = await tiffSomPng(bytes);
    } catch {
      throw new Error(BILDEFEIL);
    }
    type = "image/png";
  }
  const url = URL.createObjectURL(new Blob([vis as Uint8Array<ArrayBuffer>], { type }));
  try {
    const størrelse = await naturligStørrelse(document, url);
    const lag = byggTekstlag(document, biterFraBilde(analyse, størrelse), lagMåler());
    lag.classList.add("pdf-ocr");
    const side = byggSide(document, 1, størrelse, lag);
    const ansikter = analyse?.ansikter ?? [];
    if (ansikter.length > 0) side.append(ansiktslag(document, ansikter));
    side.querySelector<HTMLImageElement>("img.pdf-bilde")!.src = url;
    const rot = document.createElement("section");
    rot.className = "vis-pdf vis-bilde";
    rot.style.setProperty("--pdf-zoom", String(Math.min(1, BREDDE / størrelse.bredde)));
    rot.append(side);
    return { art: "bilde", rot, deler: [], lukk: () => URL.revokeObjectURL(url) };
  } catch (e) {
    URL.revokeObjectURL(url);
    throw e;
  }
}

export const bildeGjengiver: Gjengiver = {
  kan: (ext) => visesSom(ext, "bilde"),
  gjengi: (bytes, fil, document, ekstra) => gjengiBilde(bytes, fil.ext.toLowerCase(), document, ekstra?.bilde),
};

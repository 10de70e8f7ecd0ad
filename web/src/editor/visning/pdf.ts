// PDF pages as images with an invisible, selectable text layer. Pages come
// from the host (PDFium's stand-in) when the view runs in the desktop shell
// and the file has a path, else from pdf.js; the text layer comes from the
// scan's own reading of the text. Images load lazily, one at a time.
import { åpnePdf } from "../../documents/pdfapning";
import { AnnotationMode, åpnePdfjs, type PdfDokument } from "../../documents/pdfjs";
import { pdfTekst, type Pdfelement, type Sideoppsett } from "../../documents/pdftekst";
import { lagFlate } from "../../documents/flate";
import { iSkallet } from "../../revisjon/ipc";
import { vert, type Pdftegn } from "../../revisjon/vert";
import { BIT, ZOOM_HENDELSE, type Del, type Ekstra, type Gjengiver, type Tekstbit, type Visning, type Visningsfil } from "./kontrakt";
import { ansiktslag, biterFraBilde, byggSide, byggTekstlag, lagMåler, rettStrekk, type Sidestørrelse } from "./lag";

export const NÆR_VISNING = 1200;

/** Where page images come from. */
export interface Bildekilde {
  art: "pdfium" | "pdfjs";
  størrelser: Sidestørrelse[];
  /** An image URL of the page (from 1) at this scale. */
  bilde(side: number, skala: number): Promise<string>;
  /** The page's characters, for the host. */
  tegn?(side: number): Promise<Pdftegn[]>;
  lukk(): void;
}

async function vertskilde(sti: string, utenMerknader: boolean): Promise<Bildekilde> {
  const info = await vert.pdfInfo(sti);
  const underveis = new Map<string, ReturnType<typeof vert.pdfSide>>();
  let lukket = false;
  const hent = (side: number, skala: number) => {
    const nøkkel = `${side}:${skala}`;
    let p = underveis.get(nøkkel);
    if (!p) {
      p = vert.pdfSide(sti, side - 1, skala, !utenMerknader);
      underveis.set(nøkkel, p);
      const glem = () => void underveis.delete(nøkkel);
      p.then(glem, glem);
    }
    return p;
  };
  return {
    art: "pdfium",
    størrelser: info.sider.map((s) => ({ bredde: s.bredde, høyde: s.hoyde })),
    bilde: async (side, skala) => {
      if (lukket) throw new Error("lukket");
      return (await hent(side, skala)).bilde;
    },
    tegn: async (side) => (await hent(side, 1)).tegn,
    lukk: () => {
      lukket = true;
      underveis.clear();
    },
  };
}

async function pdfjskilde(bytes: Uint8Array, utenMerknader: boolean): Promise<Bildekilde & { dok: PdfDokument }> {
  const dok = await åpnePdfjs(bytes);
  const størrelser: Sidestørrelse[] = [];
  for (let n = 1; n <= dok.numPages; n++) {
    const v = (await dok.getPage(n)).getViewport({ scale: 1 });
    størrelser.push({ bredde: v.width, høyde: v.height });
  }
  const urler = new Set<string>();
  let lukket = false;
  return {
    art: "pdfjs",
    dok,
    størrelser,
    bilde: async (n, skala) => {
      const side = await dok.getPage(n);
      const visning = side.getViewport({ scale: skala });
      const flate = lagFlate(Math.ceil(visning.width), Math.ceil(visning.height));
      if (!flate) throw new Error("Fant ingen 2d-flate å tegne siden på.");
      flate.ctx.fillStyle = "#ffffff";
      flate.ctx.fillRect(0, 0, flate.bredde, flate.høyde);
      await side.render({
        canvas: null,
        canvasContext: flate.ctx,
        viewport: visning,
        annotationMode: utenMerknader ? AnnotationMode.DISABLE : AnnotationMode.ENABLE,
      }).promise;
      side.cleanup();
      let jpeg: Uint8Array;
      try {
        jpeg = await flate.kod("image/jpeg", 0.88);
      } catch {
        throw new Error("Klarte ikke å lage bilde av siden.");
      }
      const url = URL.createObjectURL(new Blob([jpeg as Uint8Array<ArrayBuffer>], { type: "image/jpeg" }));
      if (lukket) {
        URL.revokeObjectURL(url);
        throw new Error("lukket");
      }
      urler.add(url);
      return url;
    },
    lukk: () => {
      lukket = true;
      for (const u of urler) URL.revokeObjectURL(u);
      urler.clear();
      void dok.destroy();
    },
  };
}

const somEtter = (t: string): Tekstbit["etter"] => (t.includes("\n") ? "\n" : t.length > 0 ? " " : "");

/** Angles of rotated text items by their rounded top-left position, from a second pdf.js pass. */
async function rotasjonstabell(dok: PdfDokument, side: number): Promise<Map<string, number>> {
  const tabell = new Map<string, number>();
  try {
    const { Util } = await import("pdfjs-dist");
    const s = await dok.getPage(side);
    const visning = s.getViewport({ scale: 1 });
    const innhold = await s.getTextContent();
    for (const item of innhold.items) {
      if (!("str" in item) || !item.str.trim()) continue;
      const m = Util.transform(visning.transform, item.transform);
      let vinkel = Math.round(((((Math.atan2(m[1], m[0]) * 180) / Math.PI) % 360) + 360) % 360 * 100) / 100;
      if (vinkel === 360) vinkel = 0;
      tabell.set(`${Math.round(m[4])},${Math.round(m[5])}`, vinkel);
    }
  } catch {
    tabell.clear();
  }
  return tabell;
}

export function biterFraElementer(side: Sideoppsett, rotasjon?: Map<string, number>): Tekstbit[] {
  return side.items.map((e: Pdfelement, i) => {
    const y = side.height - e.y;
    let vinkel = 0;
    if (e.rot) {
      vinkel = rotasjon?.get(`${Math.round(e.x)},${Math.round(y)}`) ?? (e.bbox.y1 - e.bbox.y0 > e.bbox.x1 - e.bbox.x0 ? 270 : 0);
    }
    const neste = side.items[i + 1];
    const etter = neste ? somEtter(side.text.slice(e.end, neste.start)) : "";
    return { str: e.str, x: e.x, y, w: e.w, size: e.size, vinkel, mono: e.mono || undefined, etter };
  });
}

/** Runs of the host's characters, closed at line ends, blanks and changes of angle or baseline. */
export function biterFraTegn(tegn: readonly Pdftegn[]): Tekstbit[] {
  const biter: Tekstbit[] = [];
  let løp: Pdftegn[] = [];
  const lukk = (etter: Tekstbit["etter"]) => {
    const første = løp[0];
    const siste = løp[løp.length - 1];
    if (!første || !siste) return;
    const flat = første.vinkel === 0 || første.vinkel === 180;
    biter.push({
      str: løp.map((t) => t.t).join(""),
      x: første.gx,
      y: første.gy,
      w: flat ? Math.abs(siste.x1 - første.x0) : Math.abs(siste.y1 - første.y0),
      size: første.str,
      vinkel: første.vinkel,
      etter,
    });
    løp = [];
  };
  for (const t of tegn) {
    if (t.t === "\r" || t.t === "\n") {
      if (løp.length > 0) lukk("\n");
      else if (biter.length > 0) biter[biter.length - 1]!.etter = "\n";
    } else if (t.t === "" || t.t.trim() === "") {
      if (løp.length > 0) lukk(" ");
    } else {
      const forrige = løp[løp.length - 1];
      if (forrige && (t.vinkel !== forrige.vinkel || Math.abs(t.gy - forrige.gy) > Math.max(t.str, forrige.str) / 2)) lukk("\n");
      løp.push(t);
    }
  }
  lukk("");
  return biter;
}

function bildeskala(vindu: Window | null): number {
  const dpr = vindu?.devicePixelRatio || 1;
  return Math.min(4, (96 / 72) * Math.max(1.5, Math.min(dpr, 2.5)));
}

async function gjengiPdf(bytes: Uint8Array, fil: Visningsfil, document: Document, ekstra?: Ekstra): Promise<Visning> {
  let sider: Sideoppsett[] | null = null;
  let lesefeil: unknown = null;
  try {
    sider = await pdfTekst(bytes);
  } catch (e) {
    lesefeil = e;
  }
  let flat: { bytes: Uint8Array; utenMerknader: boolean };
  try {
    flat = await åpnePdf(bytes);
  } catch {
    flat = { bytes, utenMerknader: false };
  }

  let kilde: Bildekilde | null = null;
  if (iSkallet() && fil.path) {
    try {
      kilde = await vertskilde(fil.path, flat.utenMerknader);
    } catch {
      console.warn("PDF-visning: PDFium ikke tilgjengelig, bruker pdf.js");
    }
  }
  let pdfjsDok: PdfDokument | null = null;
  if (!kilde) {
    if (!sider) throw lesefeil instanceof Error ? lesefeil : new Error(String(lesefeil));
    const k = await pdfjskilde(flat.bytes, flat.utenMerknader);
    pdfjsDok = k.dok;
    kilde = k;
  }
  const aktivKilde = kilde;

  try {
    const størrelser: Sidestørrelse[] = sider ? sider.map((s) => ({ bredde: s.width, høyde: s.height })) : aktivKilde.størrelser;
    const biterPerSide: Tekstbit[][] = [];
    for (let i = 0; i < størrelser.length; i++) {
      const side = sider?.[i];
      if (side) {
        let rotasjon: Map<string, number> | undefined;
        if (side.items.some((e) => e.rot)) {
          pdfjsDok ??= await åpnePdfjs(flat.bytes);
          rotasjon = await rotasjonstabell(pdfjsDok, i + 1);
        }
        biterPerSide.push(biterFraElementer(side, rotasjon));
      } else if (!sider && aktivKilde.tegn) biterPerSide.push(biterFraTegn(await aktivKilde.tegn(i + 1)));
      else biterPerSide.push([]);
    }
    // A pdf.js document opened only for the angles is not the image source's.
    if (pdfjsDok && aktivKilde.art !== "pdfjs") void pdfjsDok.destroy();

    const rot = document.createElement("section");
    rot.className = "vis-pdf";
    rot.dataset.kilde = aktivKilde.art;
    const måler = lagMåler();
    const deler: Del[] = [];
    const sideelementer: HTMLElement[] = [];
    størrelser.forEach((størrelse, i) => {
      let biter = biterPerSide[i] ?? [];
      const analyse = ekstra?.sider?.[i] ?? null;
      let ocr = false;
      if (biter.length === 0 && analyse) {
        biter = biterFraBilde(analyse, størrelse);
        ocr = true;
      }
      const lag = byggTekstlag(document, biter, måler);
      if (ocr) lag.classList.add("pdf-ocr");
      const side = byggSide(document, i + 1, størrelse, lag);
      side.classList.add(BIT);
      if (biter.length === 0) side.classList.add("pdf-uten-tekst");
      if (analyse && analyse.ansikter.length > 0) side.append(ansiktslag(document, analyse.ansikter));
      rot.append(side);
      sideelementer.push(side);
      deler.push({ id: `side-${i + 1}`, navn: `Side ${i + 1}`, el: side });
    });

    const lukk = sidestyring(document, sideelementer, aktivKilde);
    return { art: "pdf", rot, deler, lukk };
  } catch (e) {
    aktivKilde.lukk();
    throw e;
  }
}

/** The image queue and the text-layer refitting of one view; answers its `lukk`. */
function sidestyring(document: Document, sider: HTMLElement[], kilde: Bildekilde): () => void {
  const vindu = document.defaultView;
  const skala = bildeskala(vindu);
  const spurt = new Set<HTMLElement>();
  const kø: HTMLElement[] = [];
  const nær = new Set<HTMLElement>();
  let arbeider = false;
  let lukket = false;

  const neste = async () => {
    if (arbeider) return;
    arbeider = true;
    while (!lukket && kø.length > 0) {
      const side = kø.shift()!;
      const nr = Number(side.dataset.side);
      try {
        const url = await kilde.bilde(nr, skala);
        if (lukket) break;
        side.querySelector<HTMLImageElement>("img.pdf-bilde")!.src = url;
      } catch {
        if (lukket) break;
        side.classList.add("pdf-uten-bilde");
        console.warn("PDF-visning: side " + nr + " lot seg ikke tegne");
      }
    }
    arbeider = false;
  };
  const be = (side: HTMLElement) => {
    if (lukket || spurt.has(side)) return;
    spurt.add(side);
    kø.push(side);
    void neste();
  };

  let ramme = 0;
  const tilpass = () => {
    if (lukket || ramme || !vindu?.requestAnimationFrame) return;
    ramme = vindu.requestAnimationFrame(() => {
      ramme = 0;
      if (lukket || document.body?.classList.contains("copy")) return;
      for (const side of nær) {
        const bredde = Math.round(side.getBoundingClientRect().width * 10) / 10;
        if (bredde > 0 && String(bredde) !== side.dataset.strekk) rettStrekk(side);
      }
    });
  };

  let observatør: IntersectionObserver | null = null;
  if (sider[0]) be(sider[0]);
  const IO = (vindu as (Window & typeof globalThis) | null)?.IntersectionObserver;
  if (IO) {
    observatør = new IO(
      (oppføringer) => {
        for (const o of oppføringer) {
          const side = o.target as HTMLElement;
          if (o.isIntersecting) {
            nær.add(side);
            be(side);
          } else nær.delete(side);
        }
        tilpass();
      },
      { rootMargin: `${NÆR_VISNING}px 0px` },
    );
    for (const side of sider) observatør.observe(side);
  } else {
    for (const side of sider) {
      nær.add(side);
      be(side);
    }
  }

  const påZoom = () => tilpass();
  vindu?.addEventListener(ZOOM_HENDELSE, påZoom);
  vindu?.addEventListener("resize", påZoom);
  void document.fonts?.ready.then(() => {
    if (lukket) return;
    for (const side of sider) delete side.dataset.strekk;
    tilpass();
  });

  return () => {
    lukket = true;
    kø.length = 0;
    observatør?.disconnect();
    if (ramme) vindu?.cancelAnimationFrame(ramme);
    vindu?.removeEventListener(ZOOM_HENDELSE, påZoom);
    vindu?.removeEventListener("resize", påZoom);
    kilde.lukk();
  };
}

export const pdfGjengiver: Gjengiver = {
  kan: (ext) => ext === "pdf",
  gjengi: gjengiPdf,
};

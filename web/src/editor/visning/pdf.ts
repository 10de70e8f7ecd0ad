// PDF pages as images with an invisible, selectable text layer. Pages come
// from the host (PDFium's stand-in) when the view runs in the desktop shell
// and the file has a path, else from pdf.js; the text layer comes from the
// scan's own reading of the text. Images load lazily, one at a time.
import { åpnePdf } from "../../documents/pdfapning";
import { åpnePdfjs, type PdfDokument } from "../../documents/pdfjs";
import { tegnetSide } from "../../documents/pdfsidebilder";
import { pdfTekst, type Pdfelement, type Sideoppsett } from "../../documents/pdftekst";
import { iSkallet } from "../../vert/ipc";
import { vert, type Pdftegn } from "../../vert/vert";
import { BIT, ZOOM_HENDELSE, type Del, type Ekstra, type Gjengiver, type Tekstbit, type Visning, type Visningsfil } from "./kontrakt";
import { ansiktslag, biterFraBilde, byggSide, formTekstlag, lagMåler, rettStrekk, tekstlagUtkast, type Sidestørrelse } from "./lag";
import { observatørklasse, rullefelt, vaktNær } from "./naer";
import { visesSom } from "../../grunn/filtyper";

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

/** pdf.js as the image source; it is used only when the text was read, so the sizes come from that reading. */
async function pdfjskilde(bytes: Uint8Array, utenMerknader: boolean, størrelser: Sidestørrelse[]): Promise<Bildekilde & { dok: PdfDokument }> {
  const dok = await åpnePdfjs(bytes);
  const urler = new Set<string>();
  // Pages being drawn: the document is destroyed once they end, as pdf.js's worker
  // leaves a page's stream aborted mid-draw as an unhandled rejection.
  const tegnes = new Set<Promise<unknown>>();
  let lukket = false;
  return {
    art: "pdfjs",
    dok,
    størrelser,
    bilde: async (n, skala) => {
      const tegning = dok.getPage(n).then((side) => tegnetSide(side, skala, utenMerknader));
      tegnes.add(tegning);
      void tegning.finally(() => tegnes.delete(tegning)).catch(() => {});
      const flate = await tegning;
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
      void Promise.allSettled([...tegnes]).then(() => dok.destroy()).catch((e) => console.warn("PDF-visning: kunne ikke lukke pdf.js", e));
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

/** One page's text layer: its spans' texts are in the DOM from the start, placed only when the page comes near. */
interface Sidelag {
  side: HTMLElement;
  lag: HTMLElement;
  spenn: HTMLElement[];
  biter: Tekstbit[];
  /** Index of the page in the reading, when its items hold rotated text (their angles need a pdf.js pass). */
  rotert?: number;
  bygget?: Promise<void>;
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
  // pdf.js for the angles of rotated text: the image source's document, else one opened when first needed.
  let vinkeldok: Promise<PdfDokument> | null = null;
  let egetVinkeldok = false;
  if (!kilde) {
    if (!sider) throw lesefeil instanceof Error ? lesefeil : new Error(String(lesefeil));
    const k = await pdfjskilde(flat.bytes, flat.utenMerknader, sider.map((s) => ({ bredde: s.width, høyde: s.height })));
    vinkeldok = Promise.resolve(k.dok);
    kilde = k;
  }
  const aktivKilde = kilde;
  // Page 1's image is drawn while the pages are built.
  const skala = bildeskala(document.defaultView);
  const førsteBilde = aktivKilde.bilde(1, skala);
  førsteBilde.catch(() => {});
  let lukket = false;
  const slipp = () => {
    lukket = true;
    aktivKilde.lukk();
    if (egetVinkeldok) void vinkeldok?.then((d) => d.destroy(), () => {});
  };

  try {
    const størrelser: Sidestørrelse[] = sider ? sider.map((s) => ({ bredde: s.width, høyde: s.height })) : aktivKilde.størrelser;
    const rot = document.createElement("section");
    rot.className = "vis-pdf";
    rot.dataset.kilde = aktivKilde.art;
    const deler: Del[] = [];
    const lagene: Sidelag[] = [];
    for (const [i, størrelse] of størrelser.entries()) {
      const lest = sider?.[i];
      let biter: Tekstbit[] = lest ? biterFraElementer(lest) : !sider && aktivKilde.tegn ? biterFraTegn(await aktivKilde.tegn(i + 1)) : [];
      const analyse = ekstra?.sider?.[i] ?? null;
      let ocr = false;
      if (biter.length === 0 && analyse) {
        biter = biterFraBilde(analyse, størrelse);
        ocr = true;
      }
      const { lag, spenn } = tekstlagUtkast(document, biter);
      if (ocr) lag.classList.add("pdf-ocr");
      // Out of style and layout until it is placed.
      lag.hidden = true;
      const side = byggSide(document, i + 1, størrelse, lag);
      side.classList.add(BIT);
      if (biter.length === 0) side.classList.add("pdf-uten-tekst");
      if (analyse && analyse.ansikter.length > 0) side.append(ansiktslag(document, analyse.ansikter));
      rot.append(side);
      lagene.push({ side, lag, spenn, biter, rotert: lest?.items.some((e) => e.rot) ? i : undefined });
      deler.push({ id: `side-${i + 1}`, navn: `Side ${i + 1}`, el: side });
    }

    const måler = lagMåler();
    const plasser = async (s: Sidelag) => {
      let biter = s.biter;
      if (s.rotert !== undefined && sider?.[s.rotert]) {
        if (!vinkeldok) {
          vinkeldok = åpnePdfjs(flat.bytes);
          egetVinkeldok = true;
        }
        const rotasjon = await vinkeldok.then((d) => rotasjonstabell(d, s.rotert! + 1), () => undefined);
        if (lukket) return;
        biter = biterFraElementer(sider[s.rotert], rotasjon);
      }
      formTekstlag(s.spenn, biter, måler);
      s.lag.hidden = false;
    };
    const bygg = (s: Sidelag) => (s.bygget ??= plasser(s));

    // The first page before answering; without an observer every page, as the images.
    for (const s of observatørklasse(document) ? lagene.slice(0, 1) : lagene) await bygg(s);

    const lukk = sidestyring(document, rot, lagene, aktivKilde, { skala, førsteBilde, bygg, slipp });
    return { art: "pdf", rot, deler, lukk };
  } catch (e) {
    slipp();
    throw e;
  }
}

interface Styring {
  skala: number;
  /** Page 1's image, asked for already. */
  førsteBilde: Promise<string>;
  /** Places a page's text layer (once). */
  bygg: (s: Sidelag) => Promise<void>;
  /** Releases the image source. */
  slipp: () => void;
}

/** The image queue, the text layers near the view and their refitting; answers the view's `lukk`. */
function sidestyring(document: Document, rot: HTMLElement, lagene: Sidelag[], kilde: Bildekilde, { skala, førsteBilde, bygg, slipp }: Styring): () => void {
  const vindu = document.defaultView;
  const sider = lagene.map((s) => s.side);
  const lagFor = new Map(lagene.map((s) => [s.side, s]));
  const spurt = new Set<HTMLElement>();
  const kø: HTMLElement[] = [];
  const nær = new Set<HTMLElement>();
  const plassert = new Set<HTMLElement>();
  let arbeider = false;
  let lukket = false;

  // The queued page nearest the middle of the view goes first: after a jump the
  // page shown waits for no page the look-ahead asked for around it.
  const taNærmeste = (): HTMLElement => {
    const ramme = rullefelt(rot)?.getBoundingClientRect();
    const midt = ramme ? (ramme.top + ramme.bottom) / 2 : (vindu?.innerHeight ?? 0) / 2;
    let best = 0;
    let avstand = Infinity;
    for (const [i, side] of kø.entries()) {
      const r = side.getBoundingClientRect();
      const a = Math.abs((r.top + r.bottom) / 2 - midt);
      if (a < avstand) [best, avstand] = [i, a];
    }
    return kø.splice(best, 1)[0];
  };
  const neste = async () => {
    if (arbeider) return;
    arbeider = true;
    while (!lukket && kø.length > 0) {
      const side = taNærmeste();
      const nr = Number(side.dataset.side);
      try {
        const url = await (nr === 1 ? førsteBilde : kilde.bilde(nr, skala));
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
        // A page not yet placed would record its width with nothing fitted.
        if (!plassert.has(side)) continue;
        const bredde = Math.round(side.getBoundingClientRect().width * 10) / 10;
        if (bredde > 0 && String(bredde) !== side.dataset.strekk) rettStrekk(side);
      }
    });
  };
  const plasser = (side: HTMLElement) => {
    const s = lagFor.get(side);
    if (!s) return;
    void bygg(s).then(() => {
      if (lukket) return;
      plassert.add(side);
      tilpass();
    });
  };

  if (sider[0]) be(sider[0]);
  const stoppVakt = vaktNær(rot, sider, NÆR_VISNING, (oppføringer) => {
    for (const o of oppføringer) {
      const side = o.target as HTMLElement;
      if (o.isIntersecting) {
        nær.add(side);
        plasser(side);
        be(side);
      } else nær.delete(side);
    }
    tilpass();
  });
  if (!stoppVakt) {
    for (const side of sider) {
      nær.add(side);
      plasser(side);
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
    stoppVakt?.();
    if (ramme) vindu?.cancelAnimationFrame(ramme);
    vindu?.removeEventListener(ZOOM_HENDELSE, påZoom);
    vindu?.removeEventListener("resize", påZoom);
    slipp();
  };
}

export const pdfGjengiver: Gjengiver = {
  kan: (ext) => visesSom(ext, "pdf"),
  gjengi: gjengiPdf,
};

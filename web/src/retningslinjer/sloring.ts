// The register's blur shapes and the faces the user lets stay, and how they
// reach the copy writer: as shapes in the files' image readings.
import type { Bildeanalyse, Bildeside, Boks } from "../documents/bildeleser";
import { erFiltype } from "../grunn/filtyper";

export interface Slørform {
  id: string;
  fil: string;
  side: number;
  medie?: string;
  x: number;
  y: number;
  b: number;
  h: number;
  form?: "oval" | "frihånd";
  punkter?: [number, number][];
  stil?: "blokk" | "piksel";
}

/** The part of the register blur shapes live in. */
export interface Slørlager {
  neste: number;
  slør?: unknown[];
  ansiktUt?: string[];
}

export const former = (l: Slørlager): Slørform[] => (l.slør ?? []) as Slørform[];

/** A shape as a box of an image reading: fractions, origin bottom left; freehand points relative to the box from its top. */
export function somLesboks(s: Slørform): Boks & { form?: string; punkter?: { x: number; y: number }[] } {
  const boks = { x: s.x, y: 1 - s.y - s.h, bredde: s.b, hoyde: s.h };
  return { ...boks, ...(s.form ? { form: s.form } : {}), ...(s.punkter ? { punkter: s.punkter.map(([x, y]) => ({ x, y })) } : {}) };
}

interface Kopifil {
  id: string;
  ext: string;
  bildesider?: Bildeside[];
}

const TOM: Bildeanalyse = { tekst: [], ansikter: [], stottet: true, sprak: null };

/**
 * The files' image readings with the review's shapes added ("slør" pixelated, "blokk" covered) and the faces the
 * user lets stay taken out. A PDF page without a reading gets one holding only its shapes; an image file without a
 * reading (`lest` gives none) is left alone, since its copy is refused anyway.
 */
export function medSløring<F extends Kopifil>(filer: readonly F[], l: Slørlager, lest: (f: F) => Bildeanalyse | undefined = () => undefined): F[] {
  const alle = former(l).filter((s) => !s.medie);
  const ut = new Set(l.ansiktUt ?? []);
  return filer.map((f) => {
    const egne = alle.filter((s) => s.fil === f.id);
    const harUt = [...ut].some((k) => k.startsWith(`${f.id}:`) && !k.startsWith(`${f.id}:m:`));
    if (!egne.length && !harUt) return f;
    const pdf = erFiltype(f.ext.toLowerCase(), "pdf");
    const sider = [...(f.bildesider ?? [])];
    if (!pdf && !sider.length) {
      const a = lest(f);
      if (!a) return f;
      sider.push({ analyse: a, bredde: 0, høyde: 0, start: 0 });
    }
    const sideFor = (nr: number): number => {
      const i = sider.findIndex((b) => (pdf ? (b.side ?? -1) + 1 : 1) === nr);
      if (i >= 0 || !pdf) return i;
      sider.push({ analyse: { ...TOM }, bredde: 0, høyde: 0, start: 0, side: nr - 1 });
      return sider.length - 1;
    };
    for (const s of egne) {
      const i = sideFor(s.side);
      if (i < 0) continue;
      const a = sider[i].analyse as Bildeanalyse & { slør?: unknown[]; blokk?: unknown[] };
      const felt = s.stil === "blokk" ? "blokk" : "slør";
      sider[i] = { ...sider[i], analyse: { ...a, [felt]: [...(a[felt] ?? []), somLesboks(s)] } };
    }
    sider.forEach((b, i) => {
      const nr = pdf ? (b.side ?? 0) + 1 : 1;
      const ansikter = b.analyse.ansikter ?? [];
      if (ansikter.some((_, j) => ut.has(`${f.id}:${nr}:${j}`)))
        sider[i] = { ...b, analyse: { ...b.analyse, ansikter: ansikter.filter((_, j) => !ut.has(`${f.id}:${nr}:${j}`)) } };
    });
    return { ...f, bildesider: sider };
  });
}

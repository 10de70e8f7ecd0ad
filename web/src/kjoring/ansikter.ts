// The review's face choices applied to the scan's image readings before any
// copy is made: the faces switch off takes every face out, else the faces the
// user lets stay are taken out one by one; the user's own shapes are added.
// The copy makers pixelate what the readings still hold.
import { medSløring, somLesboks, type Slørform } from "../retningslinjer/sloring";
import type { Bildeanalyse } from "../documents/bildeleser";
import type { Skanneresultat } from "./kopimaker";

type Lesning = { ansikter?: unknown[]; slør?: unknown[]; blokk?: unknown[] };

// The faces taken out are still counted, for the line that says they were let stand.
const utenFjes = <T,>(a: T): T => {
  const fjes = (a as Lesning | undefined)?.ansikter;
  return Array.isArray(fjes) && fjes.length > 0 ? { ...a, ansikter: [], ikkePikselert: fjes.length } : a;
};

function hverVerdi<T>(kart: Record<string, T> | undefined, f: (v: T, nøkkel: string) => T): Record<string, T> | undefined {
  if (!kart) return kart;
  return Object.fromEntries(Object.entries(kart).map(([k, v]) => [k, f(v, k)]));
}

/** Every face of every reading taken out: whole images, images inside documents, PDF and TIFF pages. */
export function utenAnsikter(skann: Skanneresultat): Skanneresultat {
  return {
    ...skann,
    filer: skann.filer.map((f) => (f.bildesider?.length ? { ...f, bildesider: f.bildesider.map((b) => ({ ...b, analyse: utenFjes(b.analyse) })) } : f)),
    bildeanalyser: hverVerdi(skann.bildeanalyser, utenFjes),
    medieanalyser: hverVerdi(skann.medieanalyser, utenFjes),
  };
}

/** A face key of an image inside a document, "<file id>:m:<media>:<nr>", as [file id, media, nr]. */
function mediensAnsikt(nøkkel: string): [string, string, number] | undefined {
  const m = /^(.*?):m:(.+):(\d+)$/.exec(nøkkel);
  return m ? [m[1], m[2], Number(m[3])] : undefined;
}

/** The readings of images inside documents with the faces the user lets stay taken out and the user's shapes added. */
function medMedievalg(skann: Skanneresultat, former: readonly Slørform[], ansiktUt: readonly string[]): Skanneresultat["medieanalyser"] {
  const stier = new Map(skann.filer.map((f) => [f.id, f.path]));
  const ut = new Map<string, Set<number>>();
  for (const k of ansiktUt) {
    const a = mediensAnsikt(k);
    const sti = a && stier.get(a[0]);
    if (!a || sti === undefined) continue;
    const nøkkel = `${sti}::${a[1]}`;
    ut.set(nøkkel, (ut.get(nøkkel) ?? new Set()).add(a[2]));
  }
  let kart = skann.medieanalyser;
  if (ut.size > 0)
    kart = hverVerdi(kart, (v, nøkkel) => {
      const fjes = (v as Lesning | undefined)?.ansikter;
      const bort = ut.get(nøkkel);
      return bort && Array.isArray(fjes) ? { ...(v as object), ansikter: fjes.filter((_, i) => !bort.has(i)) } : v;
    });
  for (const s of former) {
    const sti = s.medie ? stier.get(s.fil) : undefined;
    const nøkkel = `${sti}::${s.medie}`;
    const lest = kart?.[nøkkel] as (Bildeanalyse & Lesning) | undefined;
    // An image the scan could not read is not redrawn: its shape has nothing to go into.
    if (sti === undefined || !lest || !Array.isArray(lest.tekst)) continue;
    const felt = s.stil === "blokk" ? "blokk" : "slør";
    kart = { ...kart, [nøkkel]: { ...lest, [felt]: [...(lest[felt] ?? []), somLesboks(s)] } };
  }
  return kart;
}

/**
 * The scan as the copy makers need it: with `pikselerAnsikter` false no face is left
 * in any reading; otherwise the faces of `ansiktUt` are taken out. Drawn shapes are
 * added either way.
 */
export function medAnsiktsvalg(skann: Skanneresultat, valg: { pikselerAnsikter?: boolean; sløring?: unknown[]; ansiktUt?: string[] }): Skanneresultat {
  const av = valg.pikselerAnsikter === false;
  const ansiktUt = av ? [] : (valg.ansiktUt ?? []);
  const former = (valg.sløring ?? []) as Slørform[];
  const grunn = av ? utenAnsikter(skann) : skann;
  if (former.length === 0 && ansiktUt.length === 0) return grunn;
  const lest = (f: Skanneresultat["filer"][number]) => grunn.bildeanalyser?.[f.path] as Bildeanalyse | undefined;
  return {
    ...grunn,
    filer: medSløring(grunn.filer, { neste: 0, slør: former, ansiktUt }, lest),
    medieanalyser: medMedievalg(grunn, former.filter((f) => f.medie), ansiktUt),
  };
}

const harNoe = (a: unknown) => {
  const l = a as Lesning | undefined;
  return !!(l?.ansikter?.length || l?.slør?.length || l?.blokk?.length);
};

/** Whether any reading of the file (the image, its pages, the images inside it) has a face or a shape to hide. */
export function harNoeÅSkjule(skann: Skanneresultat, fil: Skanneresultat["filer"][number]): boolean {
  if (harNoe(skann.bildeanalyser?.[fil.path]) || (fil.bildesider ?? []).some((b) => harNoe(b.analyse))) return true;
  return Object.entries(skann.medieanalyser ?? {}).some(([k, a]) => k.startsWith(`${fil.path}::`) && harNoe(a));
}

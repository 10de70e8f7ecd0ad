// The source the window opens: a folder, one document, or some documents of a
// folder; and how dropped or handed-over paths become one.

export interface Fil {
  path: string;
  name: string;
  ext: string;
  size: number;
  relative: string;
}

export interface Valgt {
  sti: string;
  tittel: string;
  filer: Fil[];
  som: "mappe" | "dokument";
  utvalg?: boolean;
  prosjekt?: { pid: string; navn?: string };
}

export type Lister = (mappe: string) => Promise<Fil[]>;

export const FANT_INGEN = "Fant ingen dokumenter Vuzuv kan lese i mappen.";
export const KAN_IKKE_LESE_EN = "Vuzuv kan ikke lese denne filtypen.";
export const KAN_IKKE_LESE_FLERE = "Vuzuv kan ikke lese disse filtypene.";
export const BARE_SAMME_MAPPE = "Bare dokumentene fra samme mappe som det første er tatt med.";

function delAv(sti: string): { mappe: string; navn: string } {
  const trimmet = sti.length > 1 ? sti.replace(/[\\/]+$/, "") : sti;
  const i = Math.max(trimmet.lastIndexOf("/"), trimmet.lastIndexOf("\\"));
  if (i < 0) return { mappe: "", navn: trimmet };
  return { mappe: i === 0 ? trimmet.slice(0, 1) : trimmet.slice(0, i), navn: trimmet.slice(i + 1) };
}

export function sisteLedd(sti: string): string {
  return delAv(sti).navn || sti;
}

export function mappeAv(sti: string): string {
  return delAv(sti).mappe;
}

function sammeSti(a: string, b: string): boolean {
  return a.normalize("NFC") === b.normalize("NFC");
}

/** Opens a folder as a whole. */
export async function mappeValg(mappe: string, list: Lister): Promise<Valgt | string> {
  const filer = await list(mappe);
  if (filer.length === 0) return FANT_INGEN;
  return { sti: mappe, tittel: sisteLedd(mappe), filer, som: "mappe" };
}

/** Opens one document of its folder. */
export async function dokumentValg(sti: string, list: Lister): Promise<Valgt | string> {
  const { mappe, navn } = delAv(sti);
  const filer = await list(mappe).catch(() => [] as Fil[]);
  const fil = filer.find((f) => sammeSti(f.path, sti));
  if (!fil) return KAN_IKKE_LESE_EN;
  return { sti: mappe, tittel: navn, filer: [fil], som: "dokument" };
}

export interface Stisvar {
  valgt?: Valgt;
  melding?: string;
}

/** Dropped paths, or paths handed over by the system. */
export async function valgFraStier(stier: readonly string[], list: Lister, kildeÅpen = false): Promise<Stisvar> {
  if (stier.length === 0) return {};
  if (stier.length === 1) {
    let filer: Fil[] | null = null;
    try {
      filer = await list(stier[0]);
    } catch {
      filer = null;
    }
    if (filer) {
      if (filer.length === 0) return { melding: FANT_INGEN };
      return { valgt: { sti: stier[0], tittel: sisteLedd(stier[0]), filer, som: "mappe" } };
    }
  }
  const mappe = mappeAv(stier[0]);
  const lest = await list(mappe).catch(() => [] as Fil[]);
  const iMappen = stier.filter((s) => sammeSti(mappeAv(s), mappe));
  const filer = iMappen.map((s) => lest.find((f) => sammeSti(f.path, s))).filter((f): f is Fil => !!f);
  if (filer.length === 0) return { melding: stier.length === 1 ? KAN_IKKE_LESE_EN : KAN_IKKE_LESE_FLERE };
  const melding = iMappen.length < stier.length && !kildeÅpen ? BARE_SAMME_MAPPE : undefined;
  if (filer.length === 1) return { valgt: { sti: mappe, tittel: filer[0].name, filer, som: "dokument" }, melding };
  return { valgt: { sti: mappe, tittel: sisteLedd(mappe), filer, som: "mappe", utvalg: true }, melding };
}

/** Local paths of a drop's text/uri-list (file: addresses only). */
export function stierFraUriListe(tekst: string): string[] {
  const ut: string[] = [];
  for (const linje of tekst.split(/\r?\n/)) {
    const l = linje.trim();
    if (!l || l.startsWith("#")) continue;
    try {
      const u = new URL(l);
      if (u.protocol !== "file:" || (u.host && u.host !== "localhost")) continue;
      ut.push(decodeURIComponent(u.pathname));
    } catch {
      // not an address
    }
  }
  return ut;
}

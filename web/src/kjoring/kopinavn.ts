// Copy names: file names, relative paths and the copy folder's own name are
// cleaned of values, paths are taken out of messages, and every copy of the
// source gets a planned name in the copy folder, free of clashes.
import { filtypepost, filtypepostEksakt, kopiensEndelse } from "../grunn/filtyper";

/** Replaces values in a short text (a name or a path segment); the name patterns of the run fill it. */
export type Navnerenser = (tekst: string, sti?: boolean) => string;

const BARE_SKILLE = /^[\s._-]*$/;

export function rensFilnavn(navn: string, bytt: Navnerenser, hel = false): string {
  let stamme = navn;
  let ext = "";
  if (!hel) {
    const i = navn.lastIndexOf(".");
    if (i > 0 && i < navn.length - 1 && !/\s/.test(navn.slice(i + 1)) && navn.length - i <= 8) {
      stamme = navn.slice(0, i);
      ext = navn.slice(i);
    }
  }
  let ren = bytt(stamme, true);
  if (BARE_SKILLE.test(ren)) ren = "fil";
  return ren + ext;
}

export function rensSti(sti: string, bytt: Navnerenser): string {
  const deler = sti.split("/");
  return deler.map((d, i) => rensFilnavn(d, bytt, i < deler.length - 1)).join("/");
}

export interface Mappenavn {
  navn: string;
  holdtTilbake: boolean;
  grunn?: "verdi" | "ugyldig" | "lengde";
  renset: boolean;
}

export function rensMappenavn(navn: string, bytt: Navnerenser, harVerdi: (navn: string) => boolean): Mappenavn {
  const ren = bytt(navn, true).trim();
  const renset = ren !== navn;
  if (harVerdi(ren)) return { navn: "kopi", holdtTilbake: true, grunn: "verdi", renset };
  if (BARE_SKILLE.test(ren) || ren === "." || ren === ".." || /[\\/]/.test(ren)) {
    return { navn: "kopi", holdtTilbake: true, grunn: "ugyldig", renset };
  }
  if (new TextEncoder().encode(ren).length > 230) return { navn: "kopi", holdtTilbake: true, grunn: "lengde", renset };
  return { navn: ren, holdtTilbake: false, renset };
}

export const mappenavnHaddeVerdi = (m: Mappenavn): boolean => m.grunn === "verdi" || m.renset;

const GRUNNTEKST = { lengde: "det ble for langt for en mappe", ugyldig: "det kunne ikke brukes som mappenavn", verdi: "det inneholdt en opplysning" };

export function kildelinje(m: Mappenavn): string {
  return m.holdtTilbake && m.grunn ? `Kilde: (navnet er holdt tilbake: ${GRUNNTEKST[m.grunn]})` : `Kilde: ${m.navn}`;
}

/** The text with the given paths (and home folders) taken out. */
export function utenStier(tekst: string, stier: readonly string[]): string {
  const alle = new Set<string>();
  for (const s of stier) {
    if (!s || s.length <= 3) continue;
    alle.add(s);
    alle.add(s.normalize("NFC"));
    alle.add(s.normalize("NFD"));
  }
  let ut = tekst;
  for (const s of [...alle].sort((a, b) => b.length - a.length)) ut = ut.split(s).join("…");
  return ut.replace(/(?:\/Users\/|\/home\/|[A-Za-z]:[\\/]Users[\\/])[^\\/\s«»"']+/gi, "~");
}

export function foreldermappe(sti: string): string {
  const i = Math.max(sti.lastIndexOf("/"), sti.lastIndexOf("\\"));
  return i < 0 ? "" : sti.slice(0, i);
}

/** The copy's name (from its kind's record: its own extension or another) and the text written beside it, if any. */
export function kopiEndelse(sti: string, art: string): { hoved: string; side?: string } {
  const post = filtypepostEksakt(art);
  const ny = post?.kopiendelse?.[art];
  if (ny) return { hoved: sti.replace(/\.[^./]*$/, "") + "." + ny };
  if (post?.sidetekst) return { hoved: sti, side: utenEndelse(sti, art) + post.sidetekst };
  return { hoved: sti };
}

/** The name without the extension given (letters and digits), in any case, when it ends in it. */
function utenEndelse(navn: string, ext: string): string {
  return navn.replace(new RegExp(`\\.${ext}$`, "i"), "");
}

export interface Planfil {
  id: string;
  relRen: string;
  ext: string;
  sider?: number;
  lik?: string;
}

export interface Kopinavnplan {
  navn: Map<string, { hoved: string; side?: string; flereSider?: string[] }>;
  rapport: string;
  omdøpt: string[];
  omdøptFil: Map<string, string>;
  omdøptAlene: Map<string, { av: string; linje: string }>;
}

const nøkkel = (n: string): string => n.normalize("NFC").toLowerCase();

function medTeller(navn: string, n: number): string {
  if (n === 1) return navn;
  const skråstrek = navn.lastIndexOf("/");
  const punkt = navn.lastIndexOf(".");
  return punkt > skråstrek + 1 ? `${navn.slice(0, punkt)} (${n})${navn.slice(punkt)}` : `${navn} (${n})`;
}

export function planleggKopinavn(filer: readonly Planfil[], rapportnavn = "rapport.txt", reserve = "rapport fra Vuzuv.txt"): Kopinavnplan {
  const holder = new Map<string, string>();
  const plan: Kopinavnplan = { navn: new Map(), rapport: rapportnavn, omdøpt: [], omdøptFil: new Map(), omdøptAlene: new Map() };
  const ledig = (a: string, b: string) => !holder.has(nøkkel(a)) && !holder.has(nøkkel(b));
  const ta = (id: string, a: string, b: string) => {
    if (!holder.has(nøkkel(a))) holder.set(nøkkel(a), id);
    if (!holder.has(nøkkel(b))) holder.set(nøkkel(b), id);
  };
  const ordnet = [
    ...filer.filter((f) => kopiEndelse(f.relRen, f.ext).hoved === f.relRen),
    ...filer.filter((f) => kopiEndelse(f.relRen, f.ext).hoved !== f.relRen),
  ];
  for (const f of ordnet) {
    const ønsket = kopiEndelse(f.relRen, f.ext).hoved;
    const andre = kopiEndelse(f.lik ?? f.relRen, f.ext).hoved;
    const eier = holder.get(nøkkel(ønsket)) ?? holder.get(nøkkel(andre));
    let n = 1;
    while (!ledig(medTeller(ønsket, n), medTeller(andre, n))) n++;
    const hoved = medTeller(ønsket, n);
    ta(f.id, hoved, medTeller(andre, n));
    plan.navn.set(f.id, { hoved });
    if (n > 1) {
      const linje = `${f.relRen} — skrevet som ${hoved}: en annen kopi hadde alt navnet ${ønsket}`;
      plan.omdøpt.push(linje);
      plan.omdøptFil.set(f.id, linje);
      if (eier && eier !== f.id) {
        plan.omdøptAlene.set(f.id, { av: eier, linje: `${f.relRen} — skrevet som ${hoved}: navnet ${ønsket} er satt av til kopien av en annen fil i mappen` });
      }
    }
  }
  for (const f of ordnet) {
    const post = plan.navn.get(f.id)!;
    const ext = f.ext.toLowerCase();
    const filtype = filtypepost(ext);
    if (filtype?.sidetekst) {
      const ønsket = utenEndelse(post.hoved, ext) + filtype.sidetekst;
      let n = 1;
      while (!ledig(medTeller(ønsket, n), medTeller(ønsket, n))) n++;
      post.side = medTeller(ønsket, n);
      ta(f.id, post.side, post.side);
    }
    if (filtype?.sidePerBilde && (f.sider ?? 1) > 1) {
      const side = kopiensEndelse(ext);
      post.flereSider = [];
      for (let k = 2; k <= (f.sider ?? 1); k++) {
        const ønsket = `${utenEndelse(post.hoved, side)} side ${k}.${side}`;
        let n = 1;
        while (!ledig(medTeller(ønsket, n), medTeller(ønsket, n))) n++;
        post.flereSider.push(medTeller(ønsket, n));
        ta(f.id, medTeller(ønsket, n), medTeller(ønsket, n));
      }
    }
  }
  if (holder.has(nøkkel(rapportnavn))) {
    let n = 1;
    while (holder.has(nøkkel(medTeller(reserve, n)))) n++;
    plan.rapport = medTeller(reserve, n);
    plan.omdøpt.push(`Rapporten er skrevet som ${plan.rapport}, siden mappen har en egen ${rapportnavn}`);
  }
  return plan;
}

export function omdopteLinjer(plan: Kopinavnplan, skrevne: ReadonlySet<string>): string[] {
  const ut: string[] = [];
  const linjeTilFil = new Map([...plan.omdøptFil].map(([id, l]) => [l, id]));
  for (const linje of plan.omdøpt) {
    const id = linjeTilFil.get(linje);
    if (id === undefined) {
      ut.push(linje);
      continue;
    }
    if (!skrevne.has(id)) continue;
    const alene = plan.omdøptAlene.get(id);
    ut.push(alene && !skrevne.has(alene.av) ? alene.linje : linje);
  }
  return ut;
}

// The review register: the user's decisions over a source's findings. Every
// operation returns a new register; the review model is rebuilt from it.
import { entityKeyFor, type Funn, type Funntypeid } from "../detect/funn";
import { ordtester } from "../koder/ordtester";
import { liten } from "../grunn/sokeform";

export type Status = "bytt" | "sjekk" | "behold";
export type Nymerke = "senere" | "gjennom";

export interface Register {
  funn: Funn[];
  fjernet: string[];
  nye: Record<string, Nymerke>;
  steder: Record<string, { st: Status }>;
  av: Funntypeid[];
  neste: number;
}

export const stedNokkel = (fil: string, start: number, end: number): string => `${fil}:${start}:${end}`;

export function nyttRegister(funn: Funn[] = [], av: Iterable<Funntypeid> = []): Register {
  return { funn, fjernet: [], nye: {}, steder: {}, av: [...new Set(av)], neste: 1 };
}

export interface Utvalg {
  fil: string;
  start: number;
  end: number;
  tekst: string;
  type: Funntypeid;
}

export function leggTilHandfunn(r: Register, u: Utvalg, merke?: Nymerke): Register {
  const entityKey = entityKeyFor(u.type, u.tekst);
  const funn: Funn = {
    id: `hånd-${r.neste}`, fileId: u.fil, type: u.type, text: u.tekst, start: u.start, end: u.end,
    confidence: 1, source: "hånd", accepted: true, entityKey,
  };
  return {
    ...r,
    funn: [...r.funn, funn],
    fjernet: r.fjernet.filter((k) => k !== entityKey),
    nye: merke ? { ...r.nye, [entityKey]: merke } : r.nye,
    neste: r.neste + 1,
  };
}

/**
 * A lone shared name bound to one person in its file (the place hidden with that person's code):
 * a manual finding of the name with the person's key. A choice made before for the name in that file gives way.
 */
export function bindNavn(r: Register, u: Omit<Utvalg, "type">, person: string): Register {
  const navn = liten(u.tekst.trim());
  const funn: Funn = {
    id: `hånd-${r.neste}`, fileId: u.fil, type: "person", text: u.tekst, start: u.start, end: u.end,
    confidence: 1, source: "hånd", accepted: true, entityKey: person, bundetNavn: true,
  };
  const eldre = (f: Funn) => f.bundetNavn && f.fileId === u.fil && liten(f.text.trim()) === navn;
  return {
    ...r,
    funn: [...r.funn.filter((f) => !eldre(f)), funn],
    steder: { ...r.steder, [stedNokkel(u.fil, u.start, u.end)]: { st: "bytt" } },
    neste: r.neste + 1,
  };
}

export function settStatus(r: Register, sted: string, st: Status): Register {
  return { ...r, steder: { ...r.steder, [sted]: { st } } };
}

/** Entities and places as far as the register operations need them from a model. */
interface Modelldel {
  opplysninger: Record<string, { nøkler: string[] }>;
  steder: { nøkkel: string; ent: string }[];
}

export function settStatusFor(r: Register, steder: readonly { nøkkel: string; ent?: string }[], st: Status, modell?: Modelldel): Register {
  const nye = { ...r.steder };
  for (const s of steder) nye[s.nøkkel] = { st };
  let merker = r.nye;
  if (modell) {
    merker = { ...r.nye };
    for (const s of steder) for (const k of (s.ent && modell.opplysninger[s.ent]?.nøkler) || []) delete merker[k];
  }
  return { ...r, steder: nye, nye: merker };
}

export function fjernNyeMerker(r: Register, ent: { nøkler: string[] }): Register {
  const nye = { ...r.nye };
  for (const k of ent.nøkler) delete nye[k];
  return { ...r, nye };
}

export function fjernOpplysning(r: Register, ent: { id: string; nøkler: string[] }, modell: Modelldel): Register {
  const nøkler = new Set(ent.nøkler);
  const steder = { ...r.steder };
  for (const s of modell.steder) if (s.ent === ent.id) delete steder[s.nøkkel];
  const nye = { ...r.nye };
  for (const k of nøkler) delete nye[k];
  return {
    ...r,
    steder,
    nye,
    funn: r.funn.filter((f) => !(f.source === "hånd" && nøkler.has(f.entityKey))),
    fjernet: [...new Set([...r.fjernet, ...nøkler])],
  };
}

/** Switches types off (`på` false) or back on. */
export function slaAvTyper(r: Register, typer: Iterable<Funntypeid>, på: boolean): Register {
  const t = new Set(typer);
  return { ...r, av: på ? r.av.filter((x) => !t.has(x)) : [...new Set([...r.av, ...t])] };
}

/** The type a manual marking most likely has. */
export function gjettType(valgt: string): Funntypeid {
  const t = valgt.trim();
  if (/^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(t)) return "email";
  if (/^[\d \u00A0+.\-]+$/.test(t) && /\d/.test(t)) {
    const sifre = t.replace(/\D/g, "");
    if (/^\d{4}[ .\u00A0]\d{2}[ .\u00A0]\d{5}$/.test(t)) return "kontonr";
    if (sifre.length === 11) return "fnr";
    if (sifre.length === 8 || (sifre.length === 10 && sifre.startsWith("47"))) return "phone";
    if (sifre.length === 9) return "orgnr";
    return "annet";
  }
  const ord = t.split(/\s+/);
  if (/^\p{Lu}/u.test(t) && ord.length <= 4 && !/[,;:!?]/.test(t) && ord.every((w) => !w.includes(".") || /^\p{Lu}\.$/u.test(w)))
    return "person";
  return "annet";
}

const ORD = /[\p{L}\p{N}](?:[\p{L}\p{N}]|[._%+@'’-](?=\p{L}|\p{N}))*/uy;
const SIFFERSKILLE = new Set([" ", ".", "\u00A0"]);
const erSiffer = (c: string | undefined): boolean => c !== undefined && c >= "0" && c <= "9";

function ordEtter(tekst: string, fra: number): number {
  ORD.lastIndex = fra;
  const m = ORD.exec(tekst);
  return m ? fra + m[0].length : fra;
}

function ordFør(tekst: string, til: number): number {
  let i = til;
  while (i > 0 && /[\p{L}\p{N}._%+@'’-]/u.test(tekst[i - 1])) i--;
  while (i < til && !/[\p{L}\p{N}]/u.test(tekst[i])) i++;
  return i;
}

/** A manual selection widened to the whole number or the whole name it is part of. */
export function utvidUtvalg(tekst: string, start: number, end: number): { start: number; end: number } {
  const valgt = tekst.slice(start, end);
  if (/^\d[\d .\u00A0]*$/.test(valgt)) {
    while (erSiffer(tekst[start - 1])) start--;
    while (erSiffer(tekst[end])) end++;
    while (SIFFERSKILLE.has(tekst[start - 1]) && erSiffer(tekst[start - 2])) {
      start -= 1;
      while (erSiffer(tekst[start - 1])) start--;
    }
    while (SIFFERSKILLE.has(tekst[end]) && erSiffer(tekst[end + 1])) {
      end += 1;
      while (erSiffer(tekst[end])) end++;
    }
    return { start, end };
  }
  if (/^\p{Lu}\p{Ll}/u.test(valgt)) {
    if (tekst[end] === " " && /\p{Lu}/u.test(tekst[end + 1] ?? "")) return { start, end: ordEtter(tekst, end + 1) };
    if (tekst[start - 1] === " ") {
      const s = ordFør(tekst, start - 1);
      const foran = tekst.slice(Math.max(0, s - 40), s);
      const forst = /^[ \t\u00A0]*$/.test(foran) || /[.!?:\n•–-][ \t\u00A0]*$/.test(foran);
      if (s < start - 1 && /^\p{Lu}/u.test(tekst[s]) && !forst) return { start: s, end };
    }
  }
  return { start, end };
}

const escRe = (s: string): string => s.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
export const erHeltOrd = (tekst: string, ord: string): boolean =>
  new RegExp(`(?<!\\p{L}|\\p{N})${escRe(ord)}(?!\\p{L}|\\p{N})`, "u").test(tekst);

/** The full name a lone name most likely belongs to: a known person, else the most frequent pair in the texts. */
export function fulltNavnFor(
  navn: string,
  modell: { opplysninger: Record<string, { type: Funntypeid; verdi: string }> },
  filer: readonly { text: string }[],
): string {
  let ord = navn.trim();
  if (/^\p{L}{2,}s$/u.test(ord) && filer.some((f) => erHeltOrd(f.text, ord.slice(0, -1)))) ord = ord.slice(0, -1);
  for (const e of Object.values(modell.opplysninger)) {
    if (e.type !== "person") continue;
    const deler = e.verdi.split(/\s+/);
    if (deler.length >= 2 && (deler[0] === ord || deler[deler.length - 1] === ord)) return e.verdi;
  }
  const esc = escRe(ord);
  const etter = new RegExp(`(?<!\\p{L}|\\p{N})${esc} (\\p{Lu}\\p{Ll}+)(?!\\p{L}|\\p{N})`, "gu");
  const foran = new RegExp(`(?<!\\p{L}|\\p{N})(\\p{Lu}\\p{Ll}+) ${esc}(?!\\p{L}|\\p{N})`, "gu");
  const tall = new Map<string, number>();
  const tell = (k: string) => tall.set(k, (tall.get(k) ?? 0) + 1);
  for (const f of filer) {
    const treff: { i: number; k: string }[] = [];
    for (const m of f.text.matchAll(etter)) treff.push({ i: m.index, k: `${ord} ${m[1]}` });
    for (const m of f.text.matchAll(foran)) {
      const før = f.text.slice(Math.max(0, m.index - 40), m.index);
      const førstISetning = (m.index <= 40 && /^[ \t\u00A0]*$/.test(før)) || /[.!?:\n•–-][ \t\u00A0]*$/.test(før);
      if (førstISetning && ordtester.erVanligOrd(m[1].toLowerCase())) continue;
      treff.push({ i: m.index, k: `${m[1]} ${ord}` });
    }
    treff.sort((a, b) => a.i - b.i);
    for (const t of treff) tell(t.k);
  }
  let best: string | undefined;
  for (const [k, n] of tall) if (best === undefined || n > tall.get(best)!) best = k;
  return best ?? ord;
}

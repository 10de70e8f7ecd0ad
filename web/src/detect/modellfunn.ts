// What the language model and the sentence reader propose, read and merged with
// the rule findings: the prompt chunks, the answer's JSON objects, the check of
// each proposed value, and the merges of rule and model findings and of the
// readings of a document with tracked changes.
import { hemmelighetHer } from "./hemmelighet";
import { ferdigeFunn, slaSammenFunn, type Verden } from "./finnfunn";
import { entityKeyFor, erFunntype, nyFunnId, type Funn, type Funntypeid, type RaaFunn } from "./funn";
import { erForerkortOrd } from "./iddokument";
import { erFornavn, erVanligOrd } from "./leksikon";
import { erEtikettord, erFeltord, erProduktnavnFrase, MANEDSNAVN, STORBYER, UKEDAGER } from "./ordtester";
import { erTelefonnummer } from "./regler/telefon";
import { harSensitivtOrd } from "./sensitiv";

/** Where a block lies: all the model readers need of one. */
type Sted = { start: number; end: number };

export interface Modellvalg {
  pelk?: boolean;
  verden?: Verden;
}

/** The text cut into prompt chunks of whole blocks, none longer than max unless one block is. */
export function delForModell(tekst: string, blokker?: readonly Sted[], maks = 1800): string[] {
  const deler = blokker ?? linjer(tekst);
  const ut: string[] = [];
  let bit: string[] = [];
  let lengde = 0;
  for (const b of deler) {
    const t = tekst.slice(b.start, b.end);
    if (t.trim() === "") continue;
    if (bit.length > 0 && lengde + t.length + 1 > maks) {
      ut.push(bit.join("\n"));
      bit = [];
      lengde = 0;
    }
    bit.push(t);
    lengde += t.length + 1;
  }
  if (bit.length > 0) ut.push(bit.join("\n"));
  return ut;
}

function linjer(tekst: string): Sted[] {
  const ut: Sted[] = [];
  let s = 0;
  for (;;) {
    const n = tekst.indexOf("\n", s);
    ut.push({ start: s, end: n < 0 ? tekst.length : n });
    if (n < 0) return ut;
    s = n + 1;
  }
}

/** The JSON objects at brace depth 0 of a model answer, from its first "[" on; broken ones are skipped. */
export function jsonObjekter(svar: string): Record<string, unknown>[] {
  const ut: Record<string, unknown>[] = [];
  const fra = Math.max(0, svar.indexOf("["));
  let dybde = 0;
  let start = -1;
  let iStreng = false;
  for (let i = fra; i < svar.length; i++) {
    const c = svar[i];
    if (iStreng) {
      if (c === "\\") i++;
      else if (c === '"') iStreng = false;
    } else if (c === '"') iStreng = true;
    else if (c === "{") {
      if (dybde === 0) start = i;
      dybde++;
    } else if (c === "}" && dybde > 0) {
      dybde--;
      if (dybde === 0) {
        try {
          const v: unknown = JSON.parse(svar.slice(start, i + 1));
          if (v !== null && typeof v === "object" && !Array.isArray(v)) ut.push(v as Record<string, unknown>);
        } catch {
          // A broken object is skipped; the rest are still read.
        }
      }
    }
  }
  return ut;
}

const SKILLETEGN = /[·:;|/\\]/;
const GATEORD = /(?:veien|vegen|gata|gate|gaten|plass|plassen|alleen|alléen|allé|vn|gt)(?!\p{L})/iu;
const POSTBOKS = /(?<!\p{L})(?:postboks|pb\.?|boks)(?!\p{L})/iu;
const DATOORD = /^\d{1,4}[./-]\d{1,2}(?:[./-]\d{2,4})?\.?$/;
const STATUSORD = new Set(["aktiv", "inaktiv", "passiv", "pause", "ferie", "sluttet", "ansatt", "status", "ukjent", "ja", "nei"]);
const SELSKAPSFORM = /(?<!\p{L}|\p{N})(?:AS|ASA|ANS|BA|SA|DA|NUF|KF|IKS|HF)(?!\p{L}|\p{N})/u;
const HELSESTAMME = new RegExp(
  "sykdom|sjukdom|syk|itt(?:en|er)?$|ose|emi|pati|" +
    [
      "algi", "terapi", "medisin", "diagnos", "behandl", "operasjon", "operert", "skade", "smerte", "allergi", "infeksjon",
      "syndrom", "lidelse", "forstyrr", "hemm", "funksjon", "betennelse", "svulst", "kreft", "tumor", "virus", "bakterie", "psyk",
      "nevro", "kardio", "ortoped", "revma", "dement", "epilep", "diabet", "astma", "migrene", "depres", "angst", "traume",
      "rehabilit", "sykmeld", "sykehus", "lege", "klinikk", "resept", "vaksine", "symptom", "anfall", "brudd", "ruptur", "protese",
      "implantat", "transplant", "dialyse", "insulin", "hormon", "gravid", "abort", "rus", "alkohol", "narkotik", "uføre",
      "rullestol", "hjelpemid", "blind", "døv",
    ].join("|"),
  "u",
);

function godtaAdresse(t: string, valg: Modellvalg): boolean {
  if (valg.pelk) {
    if (t.length > 60) return false;
    if (STORBYER.has(t.toLowerCase()) && valg.verden !== "lite") return false;
    return (/\d/.test(t) && GATEORD.test(t)) || /^[\p{L} .'’-]{3,}$/u.test(t);
  }
  const ord = t.split(/\s+/);
  if (ord.some((o) => DATOORD.test(o.replace(/[,;]$/, "")))) return false;
  if (!/\p{L}{2}/u.test(t)) return false;
  const små = ord.map((o) => o.toLowerCase().replace(/[^\p{L}]/gu, ""));
  if (/\d/.test(t) && små.some((o) => MANEDSNAVN.has(o))) return false;
  if (/\s[-–—]\s/.test(t)) return false;
  const lange = ord.map((o) => o.replace(/[^\p{L}]/gu, "")).filter((o) => o.length >= 2);
  if (!POSTBOKS.test(t) && !GATEORD.test(t) && lange.length > 0 && lange.every((o) => erVanligOrd(o))) return false;
  return /\d/.test(t);
}

function godtaHelse(t: string): boolean {
  const l = t.toLowerCase();
  if (STATUSORD.has(l) || l.startsWith("sykefravær") || t.includes("|")) return false;
  const sensitiv = harSensitivtOrd(t);
  if (!/\s/.test(t) && t.length <= 8 && !sensitiv) return false;
  if (sensitiv || SELSKAPSFORM.test(t)) return true;
  return t
    .split(/[^\p{L}]+/u)
    .some((o) => o.length >= 9 && !erEtikettord(o) && !erFeltord(o) && HELSESTAMME.test(o.toLowerCase()));
}

/** Whether a value the model proposes for a type may stand as a finding. */
export function godtaModellverdi(type: Funntypeid, tekst: string, valg: Modellvalg = {}): boolean {
  const t = tekst.trim();
  if (t.length < 3) return false;
  switch (type) {
    case "person": {
      if (erProduktnavnFrase(t) || erForerkortOrd(t) || SKILLETEGN.test(t)) return false;
      const ord = t.split(/[\s-]+/).filter(Boolean);
      if (ord.length < 1 || ord.length > 4 || !ord.every((o) => /^\p{Lu}\p{Ll}+$/u.test(o))) return false;
      return ord.length > 1 || (erFornavn(ord[0]) && !erEtikettord(ord[0]));
    }
    case "address":
      return godtaAdresse(t, valg);
    case "date":
      return /\d/.test(t);
    case "phone":
      return erTelefonnummer(t);
    case "secret":
      return t.length >= 8 && (!/\s/.test(t) || /[\d=:/@_#!$%&*]/.test(t));
    case "health":
      return godtaHelse(t);
    case "yrke":
      return t.length >= 5 && t.length <= 80 && !SKILLETEGN.test(t);
    case "relasjon":
      return t.length >= 4 && t.length <= 40;
    case "alder":
      return /\d/.test(t) && t.length <= 24;
    default:
      return true;
  }
}

const UTVIDET = new Set<Funntypeid>(["yrke", "relasjon", "alder"]);
const PASSORDETIKETT = /^(?:passord|api[-_]?nøkkel|api[-_]?key)\s*[:=]\s*/iu;

/** The findings of one model answer: every verbatim occurrence of each accepted value, inside the blocks when given. */
export function lesModellsvar(
  tekst: string, fileId: string, svar: string, blokker: readonly Sted[] | undefined, valg: Modellvalg = {},
): Funn[] {
  const raa: RaaFunn[] = [];
  for (const o of jsonObjekter(svar)) {
    if (typeof o.text !== "string" || typeof o.type !== "string" || !erFunntype(o.type)) continue;
    const type = o.type;
    if (UTVIDET.has(type) && !valg.pelk) continue;
    let verdi = o.text.trim();
    let kort = false;
    if (type === "secret") {
      const etikett = PASSORDETIKETT.exec(verdi);
      if (etikett) {
        verdi = verdi.slice(etikett[0].length).trim();
        kort = /^\p{L}{1,14}$/u.test(verdi);
      }
    }
    if (!godtaModellverdi(type, verdi, valg)) continue;
    for (let i = tekst.indexOf(verdi); i >= 0; i = tekst.indexOf(verdi, i + verdi.length)) {
      const slutt = i + verdi.length;
      if (blokker && !blokker.some((b) => b.start <= i && slutt <= b.end)) continue;
      if (kort && !hemmelighetHer(tekst, i, slutt)) continue;
      raa.push({ type, text: verdi, start: i, end: slutt, confidence: 0.74, source: "modell", ...(kort ? { bakMerkelapp: true as const } : {}) });
    }
  }
  return ferdigeFunn(raa, fileId);
}

// ---------------------------------------------------------------------------
// The readings of a document with tracked changes

export interface Sporetfil {
  id: string;
  sporet?: readonly { synlig: readonly Sted[]; andre: readonly Sted[] }[];
}

const sporingsnøkkel = (f: Funn) => `${f.type}\u0000${f.text.replace(/\s+/g, " ").trim().toLowerCase()}`;
const innenfor = (f: Funn, spenn: readonly Sted[]) => spenn.some((b) => b.start <= f.start && f.end <= b.end);
const sammeCelle = (a: readonly [string, string], b: readonly [string, string]) => a[0] === b[0] && a[1] === b[1];

/** One finding per value across a tracked paragraph's readings: the visible reading's finding keeps the others' flags and cells. */
export function slaSammenSporet(funn: readonly Funn[], filer: readonly Sporetfil[]): Funn[] {
  const bort = new Set<Funn>();
  const endret = new Map<Funn, Funn>();
  for (const fil of filer) {
    if (!fil.sporet?.length) continue;
    const egne = funn.filter((f) => f.fileId === fil.id).sort((a, b) => a.start - b.start);
    for (const par of fil.sporet) {
      const vokter = new Map<string, Funn>();
      for (const f of egne) {
        if (!innenfor(f, par.synlig)) continue;
        const k = sporingsnøkkel(f);
        if (!vokter.has(k)) vokter.set(k, f);
      }
      for (const f of egne) {
        if (!innenfor(f, par.andre) || bort.has(f)) continue;
        const v = vokter.get(sporingsnøkkel(f));
        if (!v) continue;
        bort.add(f);
        endret.set(v, medFlaggFra(endret.get(v) ?? v, f));
      }
    }
  }
  if (bort.size === 0) return [...funn];
  return funn.filter((f) => !bort.has(f)).map((f) => endret.get(f) ?? f);
}

function medFlaggFra(vokter: Funn, borte: Funn): Funn {
  const ny: Funn = { ...vokter };
  for (const flagg of ["alene", "medPerson", "bakMerkelapp"] as const) if (!borte[flagg]) delete ny[flagg];
  if (borte.iRad) ny.iRad = true;
  const celler: [string, string][] = [...(ny.andreCeller ?? [])];
  for (const c of [...(borte.celle ? [borte.celle] : []), ...(borte.andreCeller ?? [])]) {
    if ((ny.celle && sammeCelle(ny.celle, c)) || celler.some((k) => sammeCelle(k, c))) continue;
    celler.push(c);
  }
  if (celler.length > 0) ny.andreCeller = celler;
  return ny;
}

// ---------------------------------------------------------------------------
// Rule and model findings of one file

const FELT = [
  "helhet", "alene", "medPerson", "iRad", "celle", "andreCeller", "bakMerkelapp", "idDokument", "fødselsdato", "personreferanse",
] as const;
type Redusert = RaaFunn & { andreCeller?: [string, string][]; nøkkel: string; fast: boolean };

const erUtvikling = (import.meta as { env?: { DEV?: boolean } }).env?.DEV === true;

/**
 * One file's rule findings with new findings merged in: model findings inside a
 * rule date go, overlaps are resolved by rank, findings that may lie over others
 * stay apart. Called per file: every kept finding gets one file id.
 */
export function flettModellfunn(regelfunn: readonly Funn[], modellfunn: readonly Funn[]): Funn[] {
  const fileId = regelfunn[0]?.fileId ?? modellfunn[0]?.fileId ?? "";
  if (erUtvikling && [...regelfunn, ...modellfunn].some((f) => f.fileId !== fileId))
    throw new Error("flettModellfunn fikk funn fra flere filer");
  const datoer = regelfunn.filter((f) => f.type === "date");
  const nye = modellfunn.filter((t) => t.source !== "modell" || !datoer.some((d) => d.start <= t.start && t.end <= d.end));
  const alle = [...regelfunn, ...nye];
  const tilside = alle.filter((f) => f.overTreff);
  const egenNøkkel = (f: { type: Funntypeid; text: string; helhet?: string }) => entityKeyFor(f.type, f.helhet ?? f.text);
  const former = new Map<string, Set<string>>();
  for (const f of alle) {
    if (!f.skrivemåter?.length) continue;
    for (const k of new Set([f.entityKey, egenNøkkel(f)])) {
      const sett = former.get(k) ?? new Set<string>();
      for (const m of f.skrivemåter) sett.add(m);
      former.set(k, sett);
    }
  }
  const reduserte = alle
    .filter((f) => !f.overTreff)
    .map((f): Redusert => {
      const r: Redusert = {
        type: f.type, text: f.text, start: f.start, end: f.end, confidence: f.confidence, source: f.source,
        nøkkel: f.fastNøkkel ? f.entityKey : egenNøkkel(f), fast: f.fastNøkkel === true,
      };
      const ut = r as unknown as Record<string, unknown>;
      for (const felt of FELT) if (f[felt] !== undefined) ut[felt] = f[felt];
      return r;
    });
  const ut: Funn[] = slaSammenFunn(reduserte).map(({ nøkkel, fast, ...r }) => {
    const f: Funn = { ...r, id: nyFunnId(), fileId, accepted: true, entityKey: nøkkel };
    if (fast) f.fastNøkkel = true;
    const m = former.get(nøkkel);
    if (m) f.skrivemåter = [...m];
    return f;
  });
  const sted = (f: Funn) => `${f.start}\u0000${f.end}\u0000${f.type}`;
  const steder = new Set(ut.map(sted));
  for (const f of tilside) {
    if (steder.has(sted(f))) continue;
    steder.add(sted(f));
    ut.push(f);
  }
  return ut.sort((a, b) => a.start - b.start);
}

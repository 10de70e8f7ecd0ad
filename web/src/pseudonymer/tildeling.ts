// Code assignment and the code writers: numbered codes per entity, full
// pseudonym codes with sealed texts through a key object, and the writers that
// put them into a file's text, also inside Base64 runs.
import { erEtternavn, erFornavn } from "../detect";
import { entityKeyFor, type Funn, type Funntypeid } from "../detect/funn";
import type { Nokkelobjekt } from "./nokler";
import { fraBase64, tilBase64 } from "../grunn/tekstkoding";
import { fullKode, LAGRET_KODE, tokenFor, typeForToken, utenTynnrom, type Kodekart } from "../koder/koder";
import { finnForekomster, type Forekomstvalg } from "../koder/forekomster";
import { navnealias, navnefamilier } from "../koder/sokeliste";
import type { Sokeliste } from "../koder/sokeord";
import { liten } from "../grunn/sokeform";
import { forekomstSpenn, settInnKoder, type Spenn } from "../koder/spenn";

export const FEIL_INGEN_LEDIG_KODE = "Fant ingen ledig pseudonymkode.";

export type Modus = "vuzuv" | "pelk";
export type Tellerfro = Map<string, number>;

export function hoyesteNummer(tekster: Iterable<string>): Tellerfro {
  const ut: Tellerfro = new Map();
  for (const t of tekster) {
    for (const m of t.matchAll(LAGRET_KODE)) {
      const n = Number(m[2]);
      if (n > (ut.get(m[1]) ?? 0)) ut.set(m[1], n);
    }
  }
  return ut;
}

const GATEORD = /\d.*(?:veien|vegen|gata|gate|gaten|plass|plassen|alleen|alléen|allé|vn|gt)|(?:veien|vegen|gata|gate|gaten|plass|plassen|alleen|alléen|allé|vn|gt).*\d/iu;

function fastLapp(f: Funn): string | undefined {
  const t = f.text.trim();
  if (f.type === "alder") return "[ALDER]";
  if (f.type === "date" && (/^(?:19|20)\d\d$/.test(t) || /født/iu.test(t))) return "[ÅR]";
  if (f.type === "address" && !GATEORD.test(t)) return "[BY]";
  return undefined;
}

const navnOrd = (f: Funn): string[] => (f.helhet ?? f.text).trim().split(/\s+/).filter(Boolean);
const enderPaInitial = (ord: string[]): boolean => /^\p{Lu}\.$/u.test(ord[ord.length - 1] ?? "");

export function tildelKoder(funn: Funn[], modus: Modus = "vuzuv", fro?: Tellerfro): Map<string, string> {
  const teller = new Map(fro ?? []);
  const alias = navnealias(funn);
  const kanon = (k: string): string => alias.get(k) ?? k;
  const personer = funn.filter((f) => f.type === "person");

  const fornavnTabell = new Map<string, Set<string>>();
  const prefiksTabell = new Map<string, Set<string>>();
  for (const f of personer) {
    const ord = navnOrd(f);
    const k = kanon(f.entityKey);
    if (ord.length >= 2 && !enderPaInitial(ord)) {
      const n = liten(ord[0]);
      fornavnTabell.set(n, (fornavnTabell.get(n) ?? new Set()).add(k));
    }
    for (const lengde of [2, 3]) {
      if (lengde === 3 && ord.length < 4) continue;
      if (ord.length <= lengde) continue;
      const p = liten(ord.slice(0, lengde).join(" "));
      prefiksTabell.set(p, (prefiksTabell.get(p) ?? new Set()).add(k));
    }
  }

  const ekstra = new Map<string, string>();
  for (const f of personer) {
    const k = kanon(f.entityKey);
    if (alias.has(f.entityKey) || ekstra.has(k)) continue;
    const ord = navnOrd(f);
    if (!f.helhet && (ord.length === 2 || ord.length === 3) && ord.slice(1).every((w) => erFornavn(w) && !erEtternavn(w))) {
      const mål = prefiksTabell.get(liten(ord.join(" ")));
      if (mål?.size === 1) {
        const [m] = mål;
        if (m !== k) ekstra.set(k, m);
      }
      continue;
    }
    if (ord.length >= 2 && !enderPaInitial(ord)) continue;
    const mål = fornavnTabell.get(liten(ord[0] ?? ""));
    if (mål?.size === 1) {
      const [m] = mål;
      if (m !== k) ekstra.set(k, m);
    }
  }

  const koder = new Map<string, string>();
  for (const f of [...funn].sort((a, b) => a.start - b.start)) {
    const k = kanon(f.entityKey);
    if (koder.has(k) || ekstra.has(k)) continue;
    const fast = modus === "pelk" ? fastLapp(f) : undefined;
    if (fast) {
      koder.set(k, fast);
      continue;
    }
    const token = tokenFor(f.type);
    const n = (teller.get(token) ?? 0) + 1;
    teller.set(token, n);
    koder.set(k, `[${token}_${n}]`);
  }
  for (const [fra, til] of alias) {
    const kode = koder.get(til);
    if (kode) koder.set(fra, kode);
  }
  for (const [fra, til] of ekstra) {
    const kode = koder.get(kanon(til));
    if (kode) koder.set(fra, kode);
  }
  for (const key of navnefamilier(funn.filter((f) => f.accepted)).values()) {
    if (koder.has(key)) continue;
    const n = (teller.get("PERSON") ?? 0) + 1;
    teller.set("PERSON", n);
    koder.set(key, `[PERSON_${n}]`);
  }
  return koder;
}

// ---------------------------------------------------------------------------
// Full pseudonym codes

export interface Pseudonymkart {
  tokens: Kodekart;
  koder: Set<string>;
  tekster: number;
  utenTekst: number;
  kodeForVerdi(type: Funntypeid, verdi: string): string;
  forbered(par: [string, string][]): Promise<void>;
  kjør<T>(arbeid: () => T | Promise<T>): Promise<T>;
}

const LAGRET = /^\[([A-ZÆØÅ][A-ZÆØÅ.\-]*)_(\d+)\]$/u;
const kollator = new Intl.Collator("nb");

interface Kodeko {
  /** The findings in text order, ties by key. */
  ordnet: Funn[];
  typeFor: Map<string, Funntypeid>;
  tokens: Kodekart;
  /** Stored code → the key whose pseudonym code it shares. */
  delt: Map<string, string>;
  /** The entities that need a pseudonym code from the key. */
  kø: { type: Funntypeid; key: string }[];
}

/** Which entities keep a fixed label, which share a stored code, and which the key is to give a code. */
function kodeko(funn: Funn[], numre: Map<string, string>): Kodeko {
  const ordnet = [...funn].sort((a, b) => a.start - b.start || kollator.compare(a.entityKey, b.entityKey));
  const typeFor = new Map<string, Funntypeid>();
  const tokens: Kodekart = new Map();
  const delt = new Map<string, string>();
  const kø: { type: Funntypeid; key: string }[] = [];
  const sett = new Set<string>();
  for (const f of ordnet) {
    if (sett.has(f.entityKey)) continue;
    sett.add(f.entityKey);
    typeFor.set(f.entityKey, f.type);
    const nr = numre.get(f.entityKey);
    if (nr && !LAGRET.test(nr)) {
      tokens.set(f.entityKey, nr);
      continue;
    }
    if (nr && delt.has(nr)) continue;
    if (nr) delt.set(nr, f.entityKey);
    kø.push({ type: f.type, key: f.entityKey });
  }
  // A given name several persons share is replaced, where no one of them is meant, by a code of its own: it needs a pseudonym code too, or its place could not be restored.
  for (const key of navnefamilier(funn.filter((f) => f.accepted)).values()) {
    if (sett.has(key)) continue;
    sett.add(key);
    typeFor.set(key, "person");
    kø.push({ type: "person", key });
  }
  return { ordnet, typeFor, tokens, delt, kø };
}

/** Asks the key for codes of growing length until no two entities share one. */
function kodeavleder(nokkel: Nokkelobjekt, tokens: Kodekart, typeFor: Map<string, Funntypeid>) {
  const kodeEier = new Map<string, string>(); // pseudonym code → entity key
  return async function avled(nye: { type: Funntypeid; key: string }[]): Promise<void> {
    let igjen = nye;
    for (const lengde of [10, 12, 14, 16]) {
      if (igjen.length === 0) return;
      const svar = await nokkel.koder(igjen.map((q) => ({ type: q.type, entityKey: q.key, lengde })));
      const neste: typeof igjen = [];
      igjen.forEach((q, i) => {
        const kode = svar[i];
        const eier = kodeEier.get(kode);
        if (eier !== undefined && eier !== q.key) neste.push(q);
        else {
          kodeEier.set(kode, q.key);
          tokens.set(q.key, `[${tokenFor(q.type)}_${kode}]`);
          typeFor.set(q.key, q.type);
        }
      });
      igjen = neste;
    }
    if (igjen.length) throw new Error(FEIL_INGEN_LEDIG_KODE);
  };
}

export async function tildelPseudonymkoder(funn: Funn[], nokkel: Nokkelobjekt, modus: Modus = "vuzuv"): Promise<Pseudonymkart> {
  const numre = tildelKoder(funn, modus);
  const { ordnet, typeFor, tokens, delt, kø } = kodeko(funn, numre);
  const avled = kodeavleder(nokkel, tokens, typeFor);
  await avled(kø);
  for (const f of ordnet) {
    const nr = numre.get(f.entityKey);
    if (!tokens.has(f.entityKey) && nr && delt.has(nr)) {
      const kode = tokens.get(delt.get(nr)!);
      if (kode) tokens.set(f.entityKey, kode);
    }
  }

  const forseglet = new Map<string, string>(); // code + NUL + written form → sealed text
  const telte = new Set<string>();
  const sealKø = new Map<string, { type: Funntypeid; kode: string; tekst: string }>();
  const nøkkelKø = new Map<string, { type: Funntypeid; verdier: Set<string> }>();
  let dybde = 0;
  const resultat: Pseudonymkart = {
    tokens,
    koder: new Set(),
    tekster: 0,
    utenTekst: 0,
    kodeForVerdi: (type, verdi) => {
      const key = entityKeyFor(type, verdi);
      const kode = tokens.get(key);
      if (kode) return tokens.forekomst!(kode, verdi);
      if (dybde > 0) {
        const q = nøkkelKø.get(key) ?? { type, verdier: new Set<string>() };
        q.verdier.add(verdi);
        nøkkelKø.set(key, q);
        return `[${tokenFor(type)}]`;
      }
      resultat.utenTekst += 1;
      return `[${tokenFor(type)}]`;
    },
    forbered: async (par) => {
      // Its own queue: a run's making under way (`kjør`) must see the forms it met still waiting.
      const egne: typeof sealKø = new Map();
      for (const [key, tekst] of par) {
        const kode = tokens.get(key);
        const type = typeFor.get(key);
        if (kode && type) køForsegling(type, kode, tekst, egne);
      }
      await forsegle(egne);
    },
    kjør: async (arbeid) => {
      let svar!: Awaited<ReturnType<typeof arbeid>>;
      for (let runde = 0; runde < 4; runde++) {
        dybde += 1;
        try {
          svar = await arbeid();
        } finally {
          dybde -= 1;
        }
        if (sealKø.size === 0 && nøkkelKø.size === 0) return svar;
        if (runde === 3) break;
        const ventende = [...nøkkelKø];
        nøkkelKø.clear();
        await avled(ventende.filter(([k]) => !tokens.has(k)).map(([key, q]) => ({ key, type: q.type })));
        for (const [key, q] of ventende) {
          const kode = tokens.get(key);
          if (kode) for (const v of q.verdier) køForsegling(q.type, kode, v);
        }
        await forsegle();
      }
      resultat.utenTekst += sealKø.size + nøkkelKø.size;
      sealKø.clear();
      nøkkelKø.clear();
      return svar;
    },
  };

  function køForsegling(type: Funntypeid, kodeTekst: string, tekst: string, kø = sealKø): void {
    const m = /^\[[^_\]]+_([0-9A-Z]+)\]$/u.exec(kodeTekst);
    if (!m) return;
    const t = utenTynnrom(tekst);
    const nokkelTekst = `${m[1]}\u0000${t}`;
    if (!forseglet.has(nokkelTekst)) kø.set(nokkelTekst, { type, kode: m[1], tekst: t });
  }
  async function forsegle(kø = sealKø): Promise<void> {
    const jobber = [...kø.entries()];
    kø.clear();
    if (jobber.length === 0) return;
    const svar = await nokkel.krypter(jobber.map(([, j]) => j));
    jobber.forEach(([k], i) => forseglet.set(k, svar[i]));
  }

  tokens.forekomst = (kodeTekst, skrevet) => {
    const m = /^\[([^_\]]+)_([0-9A-Z]+)\]$/u.exec(kodeTekst);
    if (!m) return kodeTekst;
    const type = typeForToken(m[1]);
    if (!type) return kodeTekst;
    const t = utenTynnrom(skrevet);
    const segl = forseglet.get(`${m[2]}\u0000${t}`);
    if (segl !== undefined) {
      resultat.koder.add(kodeTekst);
      const par = `${m[2]}\u0000${t}`;
      if (!telte.has(par)) {
        telte.add(par);
        resultat.tekster += 1;
      }
      return fullKode(type, m[2], segl);
    }
    if (dybde > 0) sealKø.set(`${m[2]}\u0000${t}`, { type, kode: m[2], tekst: t });
    else resultat.utenTekst += 1;
    return kodeTekst;
  };

  // Every finding's text and whole name, as a whole and run by run, sealed in one call.
  for (const f of funn) {
    const kode = tokens.get(f.entityKey);
    if (!kode) continue;
    for (const t of [f.text, f.helhet].filter((x): x is string => !!x)) {
      køForsegling(f.type, kode, t);
      for (const m of t.matchAll(/[^\s](?:[^\t\n\r]*[^\s])?/gu)) køForsegling(f.type, kode, m[0]);
    }
  }
  await forsegle();
  return resultat;
}

// ---------------------------------------------------------------------------
// Writers

export function skrivKoder(tekst: string, funn: Funn[], kart: Kodekart): string {
  const spenn: Spenn[] = [];
  for (const f of funn) {
    if (!f.accepted) continue;
    const kode = kart.get(f.entityKey);
    if (!kode) continue;
    spenn.push(...forekomstSpenn(kart, kode, tekst.slice(f.start, f.end), f.start));
  }
  spenn.sort((a, b) => a.start - b.start || b.end - a.end);
  const beholdt: Spenn[] = [];
  let slutt = -1;
  for (const s of spenn) {
    if (s.start < slutt) continue;
    beholdt.push(s);
    slutt = s.end;
  }
  return settInnKoder(tekst, beholdt);
}

/** The texts inside a text's Base64 runs, in order. */
export function base64Tekster(tekst: string): string[] {
  const ut: string[] = [];
  iBase64Runer(tekst, (klar) => {
    ut.push(klar);
    return null;
  });
  return ut;
}

const strengUtf8 = new TextDecoder("utf-8", { fatal: true });
// 1: a Base64 digit, 2: "=".
const BASE64_TEGN = new Uint8Array(128);
for (const c of "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/") BASE64_TEGN[c.charCodeAt(0)] = 1;
BASE64_TEGN[61] = 2;
const BASE64_RUN = /^[A-Za-z0-9+/]{16,}={0,2}$/;

function omkodet(run: string, bytt: (klar: string) => string | null): string {
  if (run.length % 4 !== 0 || /^[0-9A-Fa-f]+$/.test(run)) return run;
  let klar: string;
  try {
    const bytes = fraBase64(run);
    if (bytes.some((b) => b <= 0x08 || (b >= 0x0e && b <= 0x1f))) return run;
    klar = strengUtf8.decode(bytes);
  } catch {
    return run;
  }
  const ny = bytt(klar);
  return ny === null || ny === klar ? run : tilBase64(new TextEncoder().encode(ny));
}

/**
 * Each Base64 run that decodes to UTF-8 text is given to `bytt`; a changed
 * text is encoded again in its place. Coding and restore share this, so both
 * see the same runs. A run is a whole stretch of Base64 digits and "=" (16
 * digits or more, then at most two "="), so the text is read once, stretch by stretch.
 */
export function iBase64Runer(tekst: string, bytt: (klar: string) => string | null): string {
  const deler: string[] = [];
  let fra = 0;
  const n = tekst.length;
  let i = 0;
  while (i < n) {
    const k = tekst.charCodeAt(i);
    if (k >= 128 || !BASE64_TEGN[k]) {
      i++;
      continue;
    }
    const start = i;
    for (let c = k; i < n && c < 128 && BASE64_TEGN[c]; c = tekst.charCodeAt(++i));
    if (i - start < 16) continue;
    const run = tekst.slice(start, i);
    if (!BASE64_RUN.test(run)) continue;
    const ny = omkodet(run, bytt);
    if (ny === run) continue;
    deler.push(tekst.slice(fra, start), ny);
    fra = i;
  }
  if (deler.length === 0) return tekst;
  deler.push(tekst.slice(fra));
  return deler.join("");
}

export function byttForekomster(
  tekst: string,
  liste: Sokeliste,
  kart: Kodekart,
  filId?: string,
  valg?: Forekomstvalg,
): string {
  const ut = settInnKoder(tekst, finnForekomster(tekst, liste, kart, filId, valg));
  return iBase64Runer(ut, (klar) => {
    const spenn = finnForekomster(klar, liste, kart, filId);
    return spenn.length === 0 ? null : settInnKoder(klar, spenn);
  });
}


// Risk classes of what a delivery let out, and the residual-risk verdict of the
// report: several indirect facts, or a special category, about one person can
// point to that person even when the name is gone. Earlier deliveries to the
// same receiver count too.
import { funntyper, erFunntype, type Funn, type Funntypeid } from "../detect/funn";
import { STIFIL } from "../detect/finnfunn";

export type Risikoklasse = "direkte" | "kvasi" | "særlig";
export type Risikonivaa = "lav" | "middels" | "høy";

export const risikoklasser: Readonly<Record<Funntypeid, Risikoklasse>> = Object.freeze({
  fnr: "direkte", dnr: "direkte", idnr: "direkte", kjennemerke: "direkte", email: "direkte", phone: "direkte",
  kontonr: "direkte", iban: "direkte", person: "direkte", saksnr: "direkte", secret: "direkte",
  address: "kvasi", postnr: "kvasi", alder: "kvasi", date: "kvasi", yrke: "kvasi", relasjon: "kvasi",
  orgnr: "kvasi", virksomhet: "kvasi", annet: "kvasi",
  health: "særlig", merknad: "særlig",
});

export const risikoklasseNavn: Readonly<Record<Risikoklasse, string>> = Object.freeze({
  direkte: "Direkte identifikatorer",
  kvasi: "Indirekte — farlige i kombinasjon",
  særlig: "Særlige kategorier (art. 9)",
});

/** The types that make a person known to a receiver. */
export const IDENTITETSTYPER: ReadonlySet<string> = new Set(["person", "fnr", "dnr", "email"]);
/** Types that are usually generalised rather than removed. */
export const GENERALISERTE: ReadonlySet<string> = new Set(["address", "postnr", "alder", "date"]);

const NIVÅTALL: Record<Risikonivaa, number> = { lav: 0, middels: 1, høy: 2 };
const TERSKEL = 3;

export function klasseFor(type: string): Risikoklasse | undefined {
  return erFunntype(type) ? risikoklasser[type] : undefined;
}

export interface Risikopost {
  entityKey: string;
  filer: string[];
  typer: string[];
  kvasi: string[];
  særlig: string[];
  generalisert: string[];
  navn: boolean;
}

export interface Tidligere {
  tidligereKvasi: ReadonlyMap<string, readonly string[]>;
  ganger: ReadonlyMap<string, number>;
}

export interface Vurdering {
  entityKey: string;
  nivaa: Risikonivaa;
  grunner: string[];
  kvasiAntall: number;
  særlig: boolean;
  tidligere: number;
  nyeKvasi: string[];
}

export interface Risikoresultat {
  nivaa: Risikonivaa;
  poster: Vurdering[];
  linjer: string[];
  beholdt?: string[];
  ikkeVurdert?: boolean;
  tekst?: string;
}

function leggTil<K, V>(m: Map<K, Set<V>>, k: K, v: V): void {
  let s = m.get(k);
  if (!s) m.set(k, (s = new Set()));
  s.add(v);
}

export function risikoposter(funn: readonly Funn[]): Risikopost[] {
  const alle = new Map<string, Set<string>>();
  const godtatte = new Map<string, Set<string>>();
  for (const f of funn) {
    leggTil(alle, f.fileId, f.type);
    if (f.accepted) leggTil(godtatte, f.fileId, f.type);
  }
  const poster = new Map<string, { filer: Set<string>; typer: Set<string>; godtatt: Set<string>; navn: boolean }>();
  for (const f of funn) {
    if (!f.accepted || f.type === "secret" || f.type === "saksnr" || klasseFor(f.type) !== "direkte") continue;
    let p = poster.get(f.entityKey);
    if (!p) poster.set(f.entityKey, (p = { filer: new Set(), typer: new Set(), godtatt: new Set(), navn: f.type === "person" }));
    p.filer.add(f.fileId);
    for (const t of alle.get(f.fileId) ?? []) p.typer.add(t);
    for (const t of godtatte.get(f.fileId) ?? []) p.godtatt.add(t);
  }
  return [...poster].map(([entityKey, p]) => {
    const typer = [...p.typer];
    return {
      entityKey,
      filer: [...p.filer],
      typer,
      kvasi: typer.filter((t) => klasseFor(t) === "kvasi"),
      særlig: typer.filter((t) => klasseFor(t) === "særlig"),
      generalisert: [...p.godtatt].filter((t) => GENERALISERTE.has(t)),
      navn: p.navn,
    };
  });
}

function typeord(type: string): string {
  const label = erFunntype(type) ? funntyper[type].label : type;
  return /^\p{Lu}\p{Ll}/u.test(label) ? label[0].toLowerCase() + label.slice(1) : label;
}

export function vurderRisiko(
  poster: readonly Risikopost[],
  tidligere?: Tidligere,
  navnFor: (p: Risikopost) => string = () => "1 person",
): Risikoresultat {
  const personerPerFil = new Map<string, Risikopost[]>();
  for (const p of poster) {
    if (!p.navn) continue;
    for (const fil of p.filer) {
      const l = personerPerFil.get(fil) ?? [];
      l.push(p);
      personerPerFil.set(fil, l);
    }
  }
  const vurderte: { post: Risikopost; v: Vurdering; u: number }[] = [];
  for (const p of poster) {
    const ganger = tidligere?.ganger.get(p.entityKey) ?? 0;
    if (!p.navn && ganger === 0) {
      const første = p.filer[0];
      const tilhører = (personerPerFil.get(første) ?? []).some((person) => p.filer.every((f) => person.filer.includes(f)));
      if (tilhører) continue;
    }
    const før = tidligere?.tidligereKvasi.get(p.entityKey) ?? [];
    const union = new Set([...før, ...p.kvasi]);
    const nye = p.kvasi.filter((t) => !før.includes(t));
    const k = p.kvasi.length;
    let nivaa = 0;
    const grunner: string[] = [];
    if (k >= TERSKEL) {
      nivaa = Math.max(nivaa, 1);
      grunner.push(`${k} indirekte opplysninger står på samme person i samme dokument`);
    }
    if (union.size >= TERSKEL && union.size > k) {
      nivaa = Math.max(nivaa, 1);
      grunner.push(`sammen med tidligere utlevering er ${union.size} indirekte opplysninger ute om samme person`);
    }
    if (p.særlig.length > 0 && k >= 1) {
      nivaa = 2;
      grunner.push(`særlig kategori (${p.særlig.map(typeord).join(", ")}) står sammen med ${k} indirekte opplysninger`);
    }
    if (ganger > 0 && nye.length > 0) {
      nivaa = Math.max(nivaa, 1);
      grunner.push(`${nye.length} ny(e) type(r) om en person som har gått ut ${ganger} gang(er) før`);
    }
    if (p.generalisert.length >= 2 && k >= TERSKEL) {
      grunner.push(`${p.generalisert.length} av opplysningene er generalisert, ikke fjernet — de sier fortsatt noe`);
    }
    const navn = (["lav", "middels", "høy"] as const)[nivaa];
    vurderte.push({
      post: p,
      u: union.size,
      v: { entityKey: p.entityKey, nivaa: navn, grunner, kvasiAntall: union.size, særlig: p.særlig.length > 0, tidligere: ganger, nyeKvasi: nye },
    });
  }
  vurderte.sort((a, b) => NIVÅTALL[b.v.nivaa] - NIVÅTALL[a.v.nivaa] || b.u - a.u);
  const grupper = new Map<string, Risikopost[]>();
  for (const { post, v } of vurderte) {
    if (v.nivaa === "lav" || v.grunner.length === 0) continue;
    const nøkkel = v.grunner.join("; ");
    const l = grupper.get(nøkkel) ?? [];
    l.push(post);
    grupper.set(nøkkel, l);
  }
  const linjer = [...grupper].map(([grunner, l]) => (l.length === 1 ? `${navnFor(l[0])}: ${grunner}` : `${l.length} personer: ${grunner}`));
  return { nivaa: vurderte[0]?.v.nivaa ?? "lav", poster: vurderte.map((x) => x.v), linjer };
}

const NIVÅTEKST: Record<Risikonivaa, string> = {
  lav: "Lav. Ingen person har nok indirekte opplysninger igjen til å kunne pekes ut.",
  middels: "Middels. Noen personer har flere indirekte opplysninger ute samtidig. Se listen, og vurder om mottakeren trenger alle.",
  høy: "Høy. Særlige kategorier står sammen med indirekte opplysninger om samme person. Da kan en egenskap knyttes til noen selv om navnet er borte.",
};

export function risikotekst(r: Risikoresultat): string {
  if (r.tekst) return r.tekst;
  if (r.ikkeVurdert) return "Ikke vurdert: regnestykket feilet. Se over kopiene selv.";
  return NIVÅTEKST[r.nivaa];
}

export function ikkeVurdertResultat(): Risikoresultat {
  return { nivaa: "lav", poster: [], linjer: [], ikkeVurdert: true };
}

export function medBeholdteIdentifikatorer(r: Risikoresultat, funn: readonly Funn[], valgte: ReadonlySet<string>): Risikoresultat {
  const beholdte = funn.filter((f) => !f.accepted && !f.egenVirksomhet && f.type !== "saksnr" && klasseFor(f.type) === "direkte");
  if (beholdte.length === 0) return r;
  const avslått = beholdte.filter((f) => !valgte.has(f.type));
  const enkeltvis = beholdte.filter((f) => valgte.has(f.type));
  const linje = (l: Funn[], hvordan: string): string => {
    const n = new Set(l.map((f) => f.entityKey)).size;
    const labels = [...new Set(l.map((f) => (erFunntype(f.type) ? funntyper[f.type].label : f.type)))].join(", ");
    return `${n} ${n === 1 ? "verdi" : "verdier"} (${labels}) satt til «Beholdes» ${hvordan}, ikke kontrollert`;
  };
  const beholdt = [...(r.beholdt ?? [])];
  if (avslått.length > 0) beholdt.push(linje(avslått, "fordi gruppen var slått av"));
  if (enkeltvis.length > 0) beholdt.push(linje(enkeltvis, "enkeltvis"));
  if (avslått.length > 0) {
    let tekst = "Høy. Opplysninger som peker på en person uten hjelp fra noe annet, er satt til «Beholdes» fordi gruppen var slått av, og er ikke kontrollert.";
    if (r.ikkeVurdert) tekst += " Kombinasjonene er ikke vurdert: regnestykket feilet.";
    return { ...r, beholdt, nivaa: "høy", tekst };
  }
  if (!r.ikkeVurdert && NIVÅTALL[r.nivaa] < NIVÅTALL.middels) {
    return {
      ...r,
      beholdt,
      nivaa: "middels",
      tekst: "Middels. Noen treff i grupper som skulle vekk, er satt til «Beholdes» enkeltvis. Se over at de ikke er personopplysninger.",
    };
  }
  return { ...r, beholdt };
}

export function utenKopiRisiko(r: Risikoresultat): Risikoresultat {
  return { ...r, poster: [], linjer: [], beholdt: [], ikkeVurdert: true, tekst: "Ikke vurdert: ingen kopi ble skrevet." };
}

/** Searches names for the entities of name findings; the default compares texts without case. */
export type Navnesøk = (funn: readonly Funn[], navn: readonly string[]) => Set<string>;

const normal = (t: string): string => t.normalize("NFC").toLowerCase();

export const enkeltNavnesøk: Navnesøk = (funn, navn) => {
  const samlet = navn.map(normal);
  const ut = new Set<string>();
  for (const f of funn) {
    const t = normal(f.text.trim());
    if (t && samlet.some((n) => n.includes(t))) ut.add(f.entityKey);
  }
  return ut;
};

export function funnIKopiene(
  funn: readonly Funn[], skrevne: Iterable<string>, navn: readonly string[], søk: Navnesøk = enkeltNavnesøk,
): Funn[] {
  const ider = new Set(skrevne);
  const iFiler = funn.filter((f) => ider.has(f.fileId));
  const stifunn = funn.filter((f) => f.fileId === STIFIL);
  if (stifunn.length === 0) return iFiler;
  const funnet = søk(stifunn, navn);
  return [...iFiler, ...stifunn.filter((f) => funnet.has(f.entityKey))];
}

export function navnFunnUtenfor(
  funn: readonly Funn[], navn: readonly string[], renser: (navn: string) => string, søk: Navnesøk = enkeltNavnesøk,
): number {
  const endrede = navn.filter((n) => renser(n) !== n);
  if (endrede.length === 0) return 0;
  const stifunn = funn.filter((f) => f.fileId === STIFIL);
  const funnet = søk(stifunn, endrede);
  return stifunn.filter((f) => f.accepted && funnet.has(f.entityKey)).length;
}

export function erUrort(a: { skrevne: readonly string[]; funn: readonly Funn[]; navnMedVerdi: boolean; rørt: boolean | (() => boolean) }): boolean {
  if (a.skrevne.length === 0 || a.navnMedVerdi) return false;
  const skrevne = new Set(a.skrevne);
  if (a.funn.some((f) => f.accepted && skrevne.has(f.fileId))) return false;
  return !(typeof a.rørt === "function" ? a.rørt() : a.rørt);
}

export function kontrolltekst(a: { skrevet: number; harVerdier: boolean; bildenumre?: readonly string[]; harBeholdt: boolean }): string {
  if (a.skrevet === 0) return "Ingen kopi ble skrevet, så ingenting er kontrollert. Hver fil står under med grunnen.";
  let t = "Kontrollert: hver kopi ble lest i sin helhet før den ble skrevet (alle deler, metadata og bilder). ";
  t += a.harVerdier
    ? "Ingen av verdiene som skulle byttes ut, sto igjen"
    : "Ingenting ble byttet ut, så kontrollen hadde ingen verdier å lete etter";
  if (a.bildenumre && a.bildenumre.length > 0) {
    t += ", og maskinen leste ingen " + (a.harVerdier ? "andre " : "") + a.bildenumre.join(" eller ") + " i bildene.";
  } else t += ".";
  if (a.harBeholdt) t += " Det som er satt til «Beholdes», er ikke kontrollert.";
  return t;
}

function oppramsing(l: readonly string[]): string {
  return l.length <= 1 ? (l[0] ?? "") : `${l.slice(0, -1).join(", ")} og ${l[l.length - 1]}`;
}

export function ingentingByttetTekst(k: number, ekstra: readonly string[] = [], utenfor = 0): string {
  const grunn =
    k === 0 ? (utenfor > 0 ? "ingenting ble funnet i filene" : "ingenting ble funnet")
      : k === 1 ? "funnet er satt til «Beholdes»"
        : `alle ${k} funn er satt til «Beholdes»`;
  const unntak = [...ekstra];
  if (utenfor > 0) unntak.push("navnene i listene over filer som ikke er med");
  return (
    `Ingenting ble byttet ut: ${grunn}. Kopien har de samme opplysningene som originalen` +
    (unntak.length > 0 ? `, bortsett fra ${oppramsing(unntak)}` : "") +
    "." +
    (k === 0 ? " Se over den selv." : "")
  );
}

export function omfangstekst(skrevet: number, mangler: number): string {
  return skrevet > 0 && mangler > 0 ? ` Gjelder bare filene i kopimappen (${skrevet} av ${skrevet + mangler}).` : "";
}

/** This build runs on Linux; the advice names the system the image reader belongs to. */
export function bildeleserRad(påWindows: boolean, hvor: "mappen" | "dokumentet"): string {
  const system = påWindows ? "Windows" : "Linux";
  return `Bildeleseren i ${system} svarte ikke. Avslutt Vuzuv og åpne det igjen, og rens ${hvor} på nytt.`;
}

export const PAA_WINDOWS: boolean =
  typeof navigator !== "undefined" && typeof navigator.userAgent === "string" && /Windows/i.test(navigator.userAgent);

// The delivery step: each chosen file is coded, its copy made, read back in
// full by the verifier and written through the host's write guard; the run
// ends with the report. One file's failure never stops the run. A copy in
// which something may remain is still written, and listed as not clean;
// with `bareRene` (the older screen) it is not written at all.
import { sisteStartVed } from "../grunn/sma";
import { rettTekst, skjulBeholdte, type Merkelappspenn } from "../documents/merkelapper";
import { beholdRettinger } from "../retningslinjer/rettinger";
import { somMerkelappfil, tillatteAntall } from "./beholdte";
import type { Funn } from "../detect/funn";
import { funntyper, erFunntype } from "../detect/funn";
import { ingentingValgt, ingenGrupperTekst, metodelinjer } from "../detect/grupper";
import { byttIVedleggsnavn, gyldigeHoder, leggKodelisteIEpost, merkKildeform, settInnVedlegg } from "../documents/epost";
import { finnFunn, STIFIL } from "../detect/finnfunn";
import { kodelisteInnhold, kodelisteInnledning, kodelisteTekst, merkelappMonster, merkelappNokkel, visningsnavn, type Kodepar } from "../koder/koder";
import { binaerStreng, tilBase64 } from "../grunn/tekstkoding";
import { base64Tekster } from "../pseudonymer/tildeling";
import { RENTEKST } from "../documents/tekstuttrekk";
import { glemKildesider, kildesider, lesSomSkannet, sjekksumFor } from "./kildelesing";
import { bildeanalyse, kopiHindring } from "./kopihindring";
import { harNoeÅSkjule, medAnsiktsvalg } from "./ansikter";
import { kontrollerKopi, kopiErRen, type Kontrollkroker, type Kontrollresultat, type Spennfinner } from "../revisjon/kopikontroll";
import { vert } from "../vert/vert";
import { foreldermappe, kildelinje, mappenavnHaddeVerdi, omdopteLinjer, planleggKopinavn, rensFilnavn, rensMappenavn, rensSti, utenStier, type Kopinavnplan, type Mappenavn } from "./kopinavn";
import { mottakerbok, mottakerfilnavn, oppdaterMottakerbok, skrivMottakerbok, avtrykkPerEnhet, tidligereUtlevert, type LestBok, vertsBoktilgang } from "./mottakerbok";
import { erUrort, funnIKopiene, navnFunnUtenfor, ingentingByttetTekst, kontrolltekst, medBeholdteIdentifikatorer, risikoklasseNavn, klasseFor, risikoposter, risikotekst, utenKopiRisiko, vurderRisiko, ikkeVurdertResultat, omfangstekst, type Risikoresultat } from "./risiko";
import { lagKodemotor } from "./kodemotor";
import { kopiEndelse } from "./kopinavn";
import { tilSvartPdf } from "../vert/utskrift";
import { utenforSvartPdf } from "./utenforsvartpdf";
import { tallvern, type Tallvern } from "./tallvern";
import { iTur, motorForTur, type Tur } from "./kopiko";
import { BYGG } from "./konstanter";
import { HJEMMELFIL, hjemmelkart, hjemmelsark } from "./leveranse";
import { IkkeSkrevet, type Kodemotor, type Skannefil, type Skanneresultat, type Kjørekontekst, type Klarkopi, type Nektet, type MedMangler, type Notatart, type Rapportgrunnlag, type Skrivevalg, type Vertsflate } from "./kopimaker";


/** The source's bytes as a byte string, or "" when it cannot be read again (the copy then carries no marks of its form). */
async function kildeSomStreng(fil: { path: string; sjekksum?: string }): Promise<string> {
  try {
    return binaerStreng(await lesSomSkannet(fil));
  } catch {
    // Changed or gone since it was read: the copy is written from that reading, only without the source's form.
    return "";
  }
}
export type { Skannefil, Skanneresultat, Kodemotor, Kjørekontekst, Kopimaker, Nektet, MedMangler, Rapportgrunnlag, Rapportlister, Skrivevalg, Vertsflate } from "./kopimaker";
import { synligTekst } from "./synlig";
import { bildekodek, Bildeleserfeil } from "../documents/bildeleser";
import { endelserFor, filtypeFor, filtypepost } from "../grunn/filtyper";
import { filtypekode, kontrollorFor } from "./filarter";
import { kontrollerStortekst, skrivStortekst, vertensKopideler } from "./stortekst";
import type { Tekststrom } from "../documents/tekstblokker";

export const MOTORNAVN = "norske regler";
/** Kinds whose text is the rewritten message the copy is written from (.msg and .emlx as .eml). */
const EPOSTENDELSER = endelserFor("epost");
export const MANGLER_SKRIVER = "kopien kan ikke lages ennå — denne versjonen av Vuzuv mangler skriveren";
export const UKJENTE_IKKE_LISTET = "Filene Vuzuv ikke leser, kunne ikke listes, så «Ikke sett på» kan mangle noen av dem.";
export const INGEN_KOPI_APPTEKST = "Ingen kopi ble skrevet, så ingenting er kontrollert. Grunnen for hver fil står i Vuzuv, under «Ferdig».";

export { kopimakere } from "./filarter";

const IDENTITETSTYPER = ["fnr", "dnr", "kontonr"] as const;

/**
 * The verifier's rule check of the text it reads in a copy's pictures: the identity
 * numbers of the chosen kinds must be gone, except those the user did not accept
 * and those the keep list keeps.
 * Without it a number the scan never saw passes a copy as clean.
 */
export function identitetskroker(
  typer: ReadonlySet<string>, funn: readonly Funn[], fileId: string, beholdteTekster: readonly string[] = [],
): Pick<Kontrollkroker, "regler" | "beholdte"> {
  const valgte: string[] = IDENTITETSTYPER.filter((t) => typer.has(t));
  if (valgte.length === 0) return {};
  const sifre = (t: string) => t.replace(/\D/g, "");
  return {
    regler: (tekst) => {
      let pos = 0;
      const linjer = tekst.split("\n").map((l) => ({ start: pos, end: (pos += l.length + 1) - 1 }));
      return finnFunn(tekst, "kontroll", linjer)
        .filter((f) => valgte.includes(f.type))
        .map((f) => ({ start: f.start, end: f.end, navn: funntyper[f.type].label, sifre: sifre(f.text) }));
    },
    beholdte: new Set([
      ...funn.filter((f) => f.fileId === fileId && !f.accepted && valgte.includes(f.type)).map((f) => sifre(f.text)),
      ...beholdteTekster.map(sifre).filter((d) => d.length > 0),
    ]),
  };
}

export interface Skriveresultat {
  mappe: string;
  skrevet: { fileId: string; navn: string }[];
  skrevne: string[];
  skrevneStier: string[];
  ikkeSkrevneStier: string[];
  nektet: Nektet[];
  medMangler: MedMangler[];
  plan?: { filer: ({ sti: string; b64: string } | { sti: string; tekst: string })[] };
  ikkeRent: string[];
  ikkeLest: string[];
  /** Copies written without part of their source, one line each. */
  ufullstendige: string[];
  /** With `bareRene`: the copies the verifier did not pass, none of them written. */
  ikkeSkrevet: string[];
  rapport: string;
  rapportNavn: string;
  rapportHoldt: boolean;
  advarslerHoldt: string[];
  urørt: string | null;
  kildeLinje: string | null;
  notater: string[];
  /** Files whose copy failed while it was being made; another try may succeed. */
  feilet: string[];
  /** Files whose copy the image reader did not answer for. */
  bildeleserFeil: string[];
  feil?: string;
  /** The run was asked to stop before every file was made. */
  stoppet?: boolean;
}

/** A folder-wide file's name for another try, so the first try's file stays as it was. */
export const forsøksnavn = (navn: string, forsøk?: number): string => (forsøk && forsøk > 1 ? navn.replace(/(\.[^.]*)?$/, ` (forsøk ${forsøk})$1`) : navn);

/** A process-wide diagnostics hook; what it gets stays in memory and must never be stored. */
export const kontrollvakt: { rest: null | ((fileId: string, tekst: string) => void) } = { rest: null };

function medVakt(fileId: string, finn: Spennfinner): Spennfinner {
  return (tekst, valg) => {
    const spenn = finn(tekst, valg);
    const rest = kontrollvakt.rest;
    if (rest) for (const s of spenn) rest(fileId, `${s.token}: ${JSON.stringify(tekst.slice(Math.max(0, s.start - 50), s.end + 50))}`);
    return spenn;
  };
}

const JSONTALL = /-?\d+(?:\.\d+)?(?:[eE][+-]?\d+)?/y;

/**
 * A bare JSON number that holds a value ("mobil": 91234567) becomes a string
 * before the codes go in, so the copy stays JSON instead of being refused.
 */
export function tallMedVerdiSomStrenger(tekst: string, finn: Spennfinner): string {
  let ut = "";
  let fra = 0;
  let i = 0;
  while (i < tekst.length) {
    const c = tekst[i];
    if (c === '"') {
      for (i++; i < tekst.length && tekst[i] !== '"'; i += tekst[i] === "\\" ? 2 : 1);
      i++;
      continue;
    }
    JSONTALL.lastIndex = i;
    const m = c === "-" || (c >= "0" && c <= "9") ? JSONTALL.exec(tekst) : null;
    if (!m) {
      i++;
      continue;
    }
    if (finn(m[0]).length > 0) {
      ut += tekst.slice(fra, i) + '"' + m[0] + '"';
      fra = i + m[0].length;
    }
    i += m[0].length;
  }
  return ut + tekst.slice(fra);
}

export function erGyldigJson(tekst: string): boolean {
  try {
    JSON.parse(tekst.replace(/^\ufeff/, ""));
    return true;
  } catch {
    // the answer: not JSON
    return false;
  }
}

export function stedsord(sted: string): string {
  const s = sted.toLowerCase();
  if (/media\/|\.(png|jpe?g|gif|tiff?|bmp|emf|wmf)\b|bilde/.test(s)) return "i et bilde";
  if (/objekt|strøm|tekstlag/.test(s)) return "i PDF-ens tekst";
  if (/docprops|egenskap|xmp|info/.test(s)) return "i dokumentegenskapene";
  if (/comment|kommentar/.test(s)) return "i en kommentar";
  return "i teksten";
}

function labelFor(token: string, funn: readonly Funn[]): string {
  const t = /^\[([A-ZÆØÅ.-]+)/.exec(token)?.[1];
  const type = Object.entries(funntyper).find(([, v]) => v.token === t)?.[0];
  if (type && erFunntype(type)) return funntyper[type].label;
  return funn.find((f) => f.entityKey === token)?.type ?? token;
}

const samle = (l: readonly string[]) => [...new Set(l)];

/** Kept spans that do not overlap, by start: the i-th is the value behind placeholder i. */
function ikkeOverlappende<S extends { start: number; end: number }>(spenn: readonly S[]): S[] {
  const ut: S[] = [];
  for (const s of [...spenn].sort((a, b) => a.start - b.start || a.end - b.end)) if (ut.length === 0 || s.start >= ut[ut.length - 1].end) ut.push(s);
  return ut;
}

/** What the caller hears while the copies are written. */
export interface Skrivekall {
  notat?: (t: string) => void;
  /** The i-th of n copies is begun; `kopi` is its name as written (cleaned, never the source's). */
  fil?: (i: number, n: number, kopi: string) => void;
  underveis?: (r: Skriveresultat) => Promise<unknown>;
  /** True once the run is asked to stop: no copy is begun after it, and the report covers those made. */
  stopp?: () => boolean;
}

/** One delivery from its plan to its report: the choices, the copy folder, the result and the working lists. */
interface Skriving {
  skanning: Skanneresultat;
  valg: Skrivevalg;
  kall: Skrivekall;
  host: Vertsflate;
  typer: Set<string>;
  valgte: Skannefil[];
  motor: Kodemotor;
  hjemmel: NonNullable<Skrivevalg["hjemmel"]> | null;
  kortform: boolean;
  størrelser: Map<string, number | undefined>;
  ettDokument: boolean;
  grunnavn: string;
  mappenavn: Mappenavn;
  mappe: string;
  plan: Kopinavnplan;
  r: Skriveresultat;
  rensedeNavn: string[];
  notater: string[];
  dypvask: string[];
  uleste: string[];
  hoppet: string[];
  ikkeSkrevne: string[];
  rutefelt: string[];
  artsnotater: Record<Notatart, string[]>;
  /** A mail's attachments put back cleaned in its copy, by the mail's id. */
  vedleggInne: Map<string, string[]>;
  /** One file's copy: its turn, which its writes wait for. */
  tur?: Tur;
}

/** Files this large (together) are not made at the same time: a copy holds its source several times over. */
const SAMMEN_HØYST = 16 * 1024 * 1024;

/** The run's lists a file's copy adds to (beside its notes by kind and its result's lists). */
const FILENS_LISTER = ["rensedeNavn", "notater", "dypvask", "uleste", "hoppet", "ikkeSkrevne", "rutefelt"] as const;

/** One file's copy seen on its own: its engine, its lines and every list its own until it is entered. */
function filensSkriving(s: Skriving, tur: Tur): Skriving {
  const r = Object.fromEntries(Object.entries(s.r).map(([k, v]) => [k, Array.isArray(v) ? [] : v])) as unknown as Skriveresultat;
  if (s.r.plan) r.plan = { filer: [] };
  const { notat, fil } = s.kall;
  const egen: Skriving = {
    ...s, tur, r, motor: motorForTur(s.motor, tur),
    kall: {
      ...(notat ? { notat: (t: string) => tur.si(() => notat(t)) } : {}),
      ...(fil ? { fil: (i: number, n: number, kopi: string) => tur.si(() => fil(i, n, kopi)) } : {}),
    },
    artsnotater: { bilde: [], medie: [], delvis: [] },
  };
  for (const liste of FILENS_LISTER) egen[liste] = [];
  return egen;
}

/** A file's lists after the run's, as they would stand had it been made alone in its turn. */
function taInn(s: Skriving, f: Skriving): void {
  const legg = (til: unknown[], fra: readonly unknown[]) => {
    for (const x of fra) til.push(x);
  };
  for (const liste of FILENS_LISTER) legg(s[liste], f[liste]);
  for (const art of Object.keys(s.artsnotater) as Notatart[]) legg(s.artsnotater[art], f.artsnotater[art]);
  const r = s.r as unknown as Record<string, unknown>;
  for (const [k, v] of Object.entries(f.r)) if (Array.isArray(v)) legg(r[k] as unknown[], v);
  if (f.r.plan) legg(s.r.plan!.filer, f.r.plan.filer);
}

/** Whether these files' copies may be made at the same time: black redaction's print window takes one, a text read in blocks stays alone. */
function sammen(s: Skriving, filer: readonly Skannefil[]): boolean {
  if (s.valg.kodeform === "svart") return false;
  let sum = 0;
  for (const f of filer) {
    if (f.strøm || f.size === undefined) return false;
    sum += f.size;
  }
  return sum <= SAMMEN_HØYST;
}

export async function skrivKopier(skanning: Skanneresultat, valg: Skrivevalg, kall: Skrivekall = {}): Promise<Skriveresultat> {
  const s = await planleggSkriving(skanning, valg, kall);
  const beholdte = new Map<string, Merkelappspenn[]>();
  const kontekst = lagKjørekontekst(s, beholdte);
  const stoppetVed = await iTur<Skriving>({
    antall: s.valgte.length,
    sammen: (fra, til) => sammen(s, s.valgte.slice(fra, til + 1)),
    stopp: () => !!kall.stopp?.(),
    async lag(i, tur) {
      const egen = filensSkriving(s, tur);
      await skrivFil(egen, lagKjørekontekst(egen, beholdte), s.valgte[i], i);
      return egen;
    },
    async inn(_i, egen) {
      taInn(s, egen);
      await kall.underveis?.(s.r);
    },
  }, s.motor.skrivemåter);
  if (stoppetVed < s.valgte.length) stoppFør(s, stoppetVed);
  glemKildesider();
  for (const fil of s.valgte) {
    if (s.r.skrevne.includes(fil.id)) continue;
    const p = s.plan.navn.get(fil.id)!;
    for (const sti of [p.hoved, p.side, ...(p.flereSider ?? [])]) if (sti && !s.r.skrevneStier.includes(sti)) s.r.ikkeSkrevneStier.push(sti);
  }
  await skrivRapporten(s, kontekst);
  if (!s.valg.prøve && s.valg.etterSkriving) {
    try {
      await s.valg.etterSkriving(s.r.skrevne);
    } catch (e) {
      s.r.feil = e instanceof Error ? e.message : String(e);
    }
  }
  return s.r;
}

export const STOPPET_FØR = "jobben ble avbrutt før denne filen";

/** The run was asked to stop before its i-th file: that and the rest are named in the report as left, none of them written. */
function stoppFør(s: Skriving, i: number): void {
  s.r.stoppet = true;
  for (const fil of s.valgte.slice(i)) {
    const navn = rensSti(fil.relative, s.motor.navn);
    s.hoppet.push(`${navn} — ${STOPPET_FØR}`);
    s.r.nektet.push({ navn, grunn: STOPPET_FØR, fileId: fil.id });
  }
}

/** The plan: what is written, under which names, into which copy folder. */
async function planleggSkriving(skanning: Skanneresultat, valg: Skrivevalg, kall: Skrivekall): Promise<Skriving> {
  const host = valg.vert ?? (vert as unknown as Vertsflate);
  skanning = medAnsiktsvalg(skanning, valg);
  const typer = new Set(valg.typer ?? skanning.typer);
  // A mail's attachments are cleaned inside its copy, never on their own.
  const valgte = skanning.filer.filter((f) => !f.vedlegg && (!valg.filer || valg.filer.includes(f.id)));
  if (ingentingValgt(typer, valg.funn) && !valgte.some((f) => harNoeÅSkjule(skanning, f))) throw new Error(ingenGrupperTekst());
  const motor = valg.motor ?? lagKodemotor(skanning, valg);
  const hjemmel = valg.kodeform === "svart" ? (valg.hjemmel ?? null) : null;
  if (hjemmel && !valg.hjemler) valg = { ...valg, hjemler: hjemmelkart(hjemmel, motor.koder ?? []) };
  kall.notat?.("Lager rensede kopier ved siden av originalene…");
  const størrelser = new Map(valgte.map((f) => [f.path, f.size]));

  // Copy folder
  const ettDokument = skanning.som === "dokument" && skanning.filer.length === 1;
  const grunnavn = ettDokument
    ? skanning.filer[0].name.replace(/\.[^.]*$/, "") || skanning.filer[0].name || "dokument"
    : skanning.kilde.replace(/[\\/]+$/, "").split(/[\\/]/).pop() || "mappe";
  const mappenavn = rensMappenavn(grunnavn, motor.navn, (n) => motor.finner("__stier__")(n, { sti: true }).length > 0);
  const suffiks = valg.kodeform === "svart" ? "sladdet" : "klar";
  // One document: its own path (a run given a file lists it with the file as source).
  const kilde = ettDokument ? skanning.filer[0].path || `${skanning.kilde.replace(/[\\/]+$/, "")}/${skanning.filer[0].relative}` : skanning.kilde;
  const mappe = valg.mappe ?? (valg.prøve ? `${foreldermappe(kilde)}/${mappenavn.navn}-${suffiks}` : await host.lagEksportmappe(kilde, suffiks, mappenavn.navn));
  const rensedeNavn: string[] = [];
  if (mappenavnHaddeVerdi(mappenavn)) rensedeNavn.push(`${mappe.split(/[\\/]/).pop()} (kopimappen selv)`);

  // With black redaction every copy is delivered as a PDF.
  const somPdf = (f: Skannefil) => valg.kodeform === "svart" && filtypepost(f.ext)?.kopimaker !== "pdf";
  const plan = planleggKopinavn(skanning.filer.filter((f) => !f.vedlegg).map((f) => ({
    id: f.id, relRen: somPdf(f) ? rensSti(f.relative, motor.navn).replace(/\.[^./]*$/, ".pdf") : rensSti(f.relative, motor.navn), ext: somPdf(f) ? "svartpdf" : f.ext,
    sider: f.bildesider?.length,
  })), forsøksnavn("rapport.txt", valg.forsøk));
  const r: Skriveresultat = {
    mappe, skrevet: [], skrevne: [], skrevneStier: [], ikkeSkrevneStier: [], nektet: [], medMangler: [], ikkeRent: [], ikkeLest: [], ufullstendige: [], ikkeSkrevet: [],
    rapport: "", rapportNavn: plan.rapport, rapportHoldt: false, advarslerHoldt: [], urørt: null, kildeLinje: null, notater: [], feilet: [], bildeleserFeil: [],
  };
  if (valg.prøve) r.plan = { filer: [] };
  return {
    skanning, valg, kall, host, typer, valgte, motor, hjemmel, kortform: valg.kodeform === "kort" && !!motor.variantRader,
    størrelser, ettDokument, grunnavn, mappenavn, mappe, plan, r, rensedeNavn,
    notater: [], dypvask: [], uleste: [], hoppet: [], ikkeSkrevne: [], rutefelt: [], artsnotater: { bilde: [], medie: [], delvis: [] }, vedleggInne: new Map(),
  };
}

/** Writes one file of the copy folder (or, in a trial run, adds it to the plan). */
async function skrivUt(s: Skriving, relSti: string, bytes: Uint8Array | null, tekst?: string, original?: string): Promise<void> {
  const sti = `${s.mappe}/${relSti}`;
  // A copy made ahead of its turn is written in its turn, after every earlier file's.
  if (!s.valg.prøve) await s.tur?.tilTur();
  if (s.valg.prøve) s.r.plan!.filer.push(tekst !== undefined ? { sti: relSti, tekst } : { sti: relSti, b64: tilBase64(bytes!) });
  else if (tekst !== undefined) await s.host.writeTextFile(sti, tekst, original);
  else await s.host.writeFileB64(sti, tilBase64(bytes!), original);
  s.r.skrevneStier.push(relSti);
}

/** Reads a copy back in full; what may remain goes to the not-clean list (with `bareRene`: the copy is not written). */
async function kontrollerOgNoter(
  s: Skriving, kontekst: Kjørekontekst, fil: Skannefil, navn: string, bytes: Uint8Array, kjente?: ReadonlySet<string>, tillatt?: ReadonlyMap<string, number>,
  iDeler?: (kontroller: (bytes: Uint8Array) => Promise<Kontrollresultat>) => Promise<Kontrollresultat>,
) {
  const { valg, motor, r } = s;
  s.kall.notat?.(`Kontrollerer ${fil.relative}`);
  s.tur?.kontrolleres();
  const kroker: Kontrollkroker = { ocr: valg.ocr ?? (() => null), tillatt, ...identitetskroker(s.typer, valg.funn, fil.id, kontekst.beholdte(fil).map((b) => b.text)) };
  // A scanned PDF's copy pages are read against the pages the scan read.
  if (valg.ocr && filtypepost(fil.ext.toLowerCase())?.kopimaker === "pdf" && /\.pdf$/i.test(navn)) {
    kroker.kildeside = kildesider(fil);
    kroker.kodek = bildekodek;
  }
  const kontroller = (b: Uint8Array) => kontrollorFor(fil.ext)(b, navn, medVakt(fil.id, motor.finner(fil.id)), kroker, kjente);
  const k = iDeler ? await iDeler(kontroller) : await kontroller(bytes);
  for (const m of k.merknader) s.uleste.push(`${navn}: ${m}`);
  if (k.rester.length > 0) {
    const typeliste = samle(k.rester.map((x) => labelFor(x.token, valg.funn))).join(", ");
    const steder = samle(k.rester.map((x) => x.sted.trim() || "teksten")).slice(0, 4).join("; ");
    if (valg.bareRene) {
      r.ikkeSkrevet.push(`${navn} — ikke skrevet: ${typeliste} står igjen (${steder})`);
      throw new IkkeSkrevet(navn);
    }
    r.ikkeRent.push(`${navn} — ${typeliste} står igjen (${steder})`);
    if (!r.medMangler.some((m) => m.navn === navn)) {
      // Each remaining code with the value it stands for; a rule hit the scan never saw has none.
      const verdier = await verdierFor(motor, valg.funn, fil.id, new Set(k.rester.map((x) => x.token)));
      const funn = samle(k.rester.map((x) => `${x.token}\u0000${stedsord(x.sted)}`)).map((n) => {
        const [token, sted] = n.split("\u0000");
        return { verdi: verdier.get(token) ?? "", type: labelFor(token, valg.funn), sted };
      });
      r.medMangler.push({ navn, grunn: `${typeliste} står igjen`, fileId: fil.id, funn });
    }
  } else if (k.ulest.length > 0) {
    if (valg.bareRene) {
      r.ikkeSkrevet.push(`${navn} — ikke skrevet: deler som ikke lot seg lese (${k.ulest.slice(0, 3).join("; ")})`);
      throw new IkkeSkrevet(navn);
    }
    r.ikkeRent.push(`${navn} — deler kontrollen ikke kunne lese (${k.ulest.slice(0, 3).join("; ")})`);
    r.medMangler.push({ navn, grunn: "deler kontrollen ikke kunne lese", fileId: fil.id });
  }
  return k;
}

/** How many characters of found texts one search of the value search reads at a time. */
const VERDISOK_BIT = 256 * 1024;

/**
 * The value each of `koder` stands for: the first of the file's accepted found texts (in the findings' order)
 * that codes to it. A text is coded once (a text read in blocks may hold 100,000 findings of far fewer values),
 * the search ends when every code has its value, and the texts the search list finds one of the codes in,
 * searched together a line each, are coded first: coding every text one by one made the collector's heap
 * climb by hundreds of MB at the end of a large text's run. The others follow only for a code still without.
 */
async function verdierFor(motor: Kodemotor, funn: readonly Funn[], fileId: string, koder: ReadonlySet<string>): Promise<Map<string, string>> {
  const tekster: string[] = [];
  const sett = new Set<string>();
  for (const x of funn) {
    if (!x.accepted || x.fileId !== fileId || sett.has(x.text)) continue;
    sett.add(x.text);
    tekster.push(x.text);
  }
  const finn = motor.finner(fileId);
  const mulige = new Set<number>();
  for (let fra = 0; fra < tekster.length; ) {
    const starter: number[] = [];
    let lengde = 0;
    let til = fra;
    for (; til < tekster.length && (til === fra || lengde < VERDISOK_BIT); til++) {
      starter.push(lengde);
      lengde += tekster[til].length + 1;
    }
    for (const s of finn(tekster.slice(fra, til).join("\n"))) {
      if (!koder.has(s.token)) continue;
      mulige.add(fra + sisteStartVed(starter, s.start));
    }
    fra = til;
  }
  const verdier = new Map<string, string>();
  const mangler = new Set(koder);
  for (const først of [true, false]) {
    for (let i = 0; i < tekster.length && mangler.size > 0; i++) {
      if (mulige.has(i) !== først) continue;
      const kode = (await motor.kodTekst(fileId, tekster[i])).trim();
      if (!verdier.has(kode)) verdier.set(kode, tekster[i]);
      mangler.delete(kode);
    }
  }
  return verdier;
}

/** A text copy's code list in its own layout: Markdown, CSV with the file's separator, e-mail in its text parts. */
function medTekstkodeliste(s: Skriving, tekst: string, ext: string, original: string, rader: Kodepar[]): string {
  if (rader.length === 0) return tekst;
  const listeinnledning = kodelisteInnledning(s.motor.nokkelId);
  const slutt = /\r\n/.test(original) ? "\r\n" : "\n";
  if (EPOSTENDELSER.has(ext)) {
    const iDelene = leggKodelisteIEpost(tekst, kodelisteTekst(rader, "tekst", ";", slutt, listeinnledning));
    if (iDelene !== undefined) return iDelene;
  }
  const første = original.split(/\r?\n/, 1)[0];
  const skilletegn = (første.match(/;/g)?.length ?? 0) >= (første.match(/,/g)?.length ?? 0) ? ";" : ",";
  const type = filtypeFor(ext);
  const oppsett = type === "markdown" ? "md" : type === "csv" ? "csv" : "tekst";
  return `${tekst.replace(/\s+$/u, "")}${slutt}${slutt}${kodelisteTekst(rader, oppsett, skilletegn, slutt, listeinnledning)}${slutt}`;
}

/** A short code the copy carries without a row in its list cannot be turned back: the copy says so, it does not pass as clean. */
function ikkeIListen(s: Skriving, fil: Skannefil, navn: string, tekst: string, original: string, rader: Kodepar[]): void {
  // Codes the original held already are its own text, not ours.
  const kjente = new Set([...rader.map(([kort]) => kort), ...[...original.matchAll(merkelappMonster)].map((m) => m[0])].map(merkelappNokkel));
  const mangler = [...new Set([...tekst.matchAll(merkelappMonster)].map((m) => m[0]))].filter((k) => !kjente.has(merkelappNokkel(k)));
  if (mangler.length === 0) return;
  const koder = mangler.slice(0, 4).join(", ") + (mangler.length > 4 ? ` og ${mangler.length - 4} til` : "");
  s.r.ikkeRent.push(`${navn} — ${koder} står ikke i kodelisten og kan ikke føres tilbake`);
  if (!s.r.medMangler.some((m) => m.navn === navn)) s.r.medMangler.push({ navn, grunn: "koder som ikke står i kodelisten", fileId: fil.id });
}

/** What the copy makers get: the run's choices and the verified write. */
function lagKjørekontekst(s: Skriving, beholdtePerFil: Map<string, Merkelappspenn[]>): Kjørekontekst {
  const { valg, skanning, motor, mappe, plan, notater, dypvask, kortform } = s;
  // The keep list counts with the stored codes; it goes first, before any label correction renumbers them.
  const rettinger = [...beholdRettinger(valg.behold ?? []), ...(valg.rettinger ?? [])];
  const kontekst: Kjørekontekst = {
    valg, skanning, motor, mappe, plan, notater, dypvask, rettinger,
    variantRader: async (tekster, rader = []) => (kortform ? motor.variantRader!(tekster, rader) : [...rader]),
    kortKodeliste: async (fil) => (kortform && motor.kortKodeliste ? motor.kortKodeliste(somMerkelappfil(fil), rettinger) : []),
    // Asked by the writer, the copy makers and the report: each file's kept spans are found once.
    beholdte(fil) {
      let spenn = beholdtePerFil.get(fil.id);
      if (!spenn) {
        spenn = rettinger.length && motor.beholdte ? motor.beholdte(somMerkelappfil(fil), rettinger) : [];
        beholdtePerFil.set(fil.id, spenn);
      }
      return spenn;
    },
    skjul(fil) {
      const beholdte = ikkeOverlappende(this.beholdte(fil));
      return { beholdte, skjult: beholdte.length ? skjulBeholdte(fil.text ?? "", beholdte) : undefined };
    },
    kodeliste: (rader) => kodelisteInnhold(rader, motor.nokkelId),
    ufullstendig(linje) {
      kontekst.noter("delvis", linje);
      s.r.ufullstendige.push(linje);
    },
    noter(art, linje) {
      notater.push(linje);
      s.artsnotater[art].push(linje);
    },
    async kontrollerEnKopi(fil, sti, bytes, tekst, kjente, tillatt): Promise<Klarkopi> {
      const ext = fil.ext.toLowerCase();
      const maker = filtypepost(ext)?.kopimaker;
      if (valg.kodeform === "svart" && maker !== "pdf" && maker !== "bilde") {
        // The rewritten document is verified under its own kind, then laid out with every label covered.
        const egen = kopiEndelse(fil.relative, ext).hoved.match(/\.([^./]*)$/)?.[1]?.toLowerCase() ?? ext;
        await kontrollerOgNoter(s, kontekst, fil, sti.replace(/\.pdf$/i, `.${egen}`), bytes, kjente, tillatt);
        s.kall.notat?.(`Lager PDF av ${fil.relative}`);
        const navn = sti.split("/").pop() || "kopi.pdf";
        const pdf = await (valg.tilPdf ?? tilSvartPdf)(bytes, egen, navn, motor.koder ?? [], valg.hjemler);
        const resultat = await kontrollerOgNoter(s, kontekst, fil, sti, pdf, kjente, tillatt);
        return {
          resultat,
          async skriv() {
            await skrivUt(s, sti, pdf, undefined, fil.path);
            const utelatt = await utenforSvartPdf(bytes, egen);
            if (utelatt) notater.push(`${sti} — ${utelatt}`);
          },
        };
      }
      const resultat = await kontrollerOgNoter(s, kontekst, fil, sti, bytes, kjente, tillatt);
      return { resultat, skriv: () => skrivUt(s, sti, tekst === undefined ? bytes : null, tekst, fil.path) };
    },
    async skrivEnKopi(fil, sti, bytes, tekst, kjente, tillatt) {
      const klar = await kontekst.kontrollerEnKopi(fil, sti, bytes, tekst, kjente, tillatt);
      await klar.skriv();
      return klar.resultat;
    },
  };
  return kontekst;
}

/** One file's copy; its failure is its own line, and the notes it had begun are taken back. */
async function skrivFil(s: Skriving, kontekst: Kjørekontekst, fil: Skannefil, i: number): Promise<void> {
  const { motor, r, notater, dypvask, uleste, artsnotater } = s;
  const hoved = s.plan.navn.get(fil.id)!.hoved;
  s.kall.fil?.(i, s.valgte.length, hoved);
  s.kall.notat?.(`Skriver ${fil.relative}`);
  const navn = rensSti(fil.relative, motor.navn);
  const merkeNotater = notater.length;
  const merkeDypvask = dypvask.length;
  const merkeUleste = uleste.length;
  const merkeArter = Object.values(artsnotater).map((l) => l.length);
  const nekt = (grunn: string, liste: string[]) => {
    liste.push(`${navn} — ${grunn}`);
    r.nektet.push({ navn, grunn, fileId: fil.id });
  };
  try {
    if (fil.notat) notater.push(`${navn} — ${motor.navn(await motor.kodTekst(fil.id, fil.notat))}`);
    const ext = fil.ext.toLowerCase();
    const post = filtypepost(ext);
    const art = post?.kopimaker === "tekst" ? undefined : post?.kopimaker;
    let skrevet = false;
    let tvang = 0;
    const hindring = kopiHindring(fil, art === "bilde" && !!bildeanalyse(kontekst, fil));
    if (post && art) {
      const kode = filtypekode(post).kopimaker;
      const maker = kode === "tekst" ? undefined : kode;
      if (!hindring && (art === "pdf" || art === "bilde")) s.kall.notat?.(`Sladder ${fil.relative}`);
      if (hindring) nekt(hindring, s.hoppet);
      else if (!maker) nekt(MANGLER_SKRIVER, s.hoppet);
      else {
        tvang = await maker(kontekst, fil);
        skrevet = true;
      }
    } else if (hindring) nekt(hindring, s.hoppet);
    else if (fil.strøm) skrevet = await skrivStortekstkopi(s, kontekst, fil as Skannefil & { strøm: Tekststrom; size: number }, hoved);
    else skrevet = await skrivTekstkopi(s, kontekst, fil, hoved, (grunn) => nekt(grunn, s.hoppet));
    if (skrevet) {
      r.skrevet.push({ fileId: fil.id, navn: hoved });
      r.skrevne.push(fil.id);
      // The attachments put back cleaned are in the copy folder with it: their findings count.
      r.skrevne.push(...(s.vedleggInne.get(fil.id) ?? []));
      if (navn !== fil.relative) s.rensedeNavn.push(`  ${hoved}`);
      if (tvang > 0) s.rutefelt.push(`${hoved} — ${tvang} rutefelt sladdet uten merkelapp`);
    }
  } catch (e) {
    // A copy the verifier did not pass already stands in the not-written list.
    if (!(e instanceof IkkeSkrevet)) {
      const melding = utenStier(e instanceof Error ? e.message : String(e), [s.mappe, s.skanning.kilde, foreldermappe(s.skanning.kilde)]);
      if (e instanceof Bildeleserfeil) {
        // The copy was not checked: nothing is said of what it holds.
        s.ikkeSkrevne.push(`${navn} — ikke kontrollert: bildeleseren svarte ikke (${melding})`);
        r.nektet.push({ navn, grunn: "bildeleseren svarte ikke", fileId: fil.id });
        r.bildeleserFeil.push(fil.id);
      } else nekt(melding, s.ikkeSkrevne);
      r.feilet.push(fil.id);
    }
  }
  if (!r.skrevne.includes(fil.id)) {
    notater.length = merkeNotater;
    dypvask.length = merkeDypvask;
    uleste.length = merkeUleste;
    Object.values(artsnotater).forEach((l, j) => (l.length = merkeArter[j]));
  }
}

/**
 * The copy of a text read in blocks (kjoring/stortekst.ts): coded part by part into the host's hands, read back
 * part by part by the verifier, and laid in place only then; with short codes its code list follows the text.
 */
async function skrivStortekstkopi(s: Skriving, kontekst: Kjørekontekst, fil: Skannefil & { strøm: Tekststrom; size: number }, hoved: string): Promise<boolean> {
  const maal = `${s.mappe}/${hoved}`;
  await s.tur?.tilTur(); // its parts go to the host as they are made
  let rader: Kodepar[] = await kontekst.kortKodeliste(fil);
  try {
    const lengder = await skrivStortekst(fil, maal, s.motor, vertensKopideler, {
      funn: s.valg.funn,
      merke: fil.utf8Merke === true,
      hverDel: async (kodet) => void (rader = await kontekst.variantRader([kodet, ...base64Tekster(kodet)], rader)),
      hale: async () => (rader.length ? medTekstkodeliste(s, "", fil.ext.toLowerCase(), "", rader) : ""),
    });
    await kontrollerOgNoter(s, kontekst, fil, hoved, new Uint8Array(0), undefined, undefined,
      (kontroller) => kontrollerStortekst(maal, lengder, vertensKopideler, kontroller));
    if (s.valg.prøve) await vertensKopideler.forkast(maal);
    else await vertensKopideler.fullfør(maal, fil.path);
  } catch (e) {
    await vertensKopideler.forkast(maal).catch(() => undefined); // the part file only: nothing was laid in place
    throw e;
  }
  s.r.skrevneStier.push(hoved);
  return true;
}

/** A text file's copy: coded, its code list laid in, verified and written; false when it is refused. */
async function skrivTekstkopi(s: Skriving, kontekst: Kjørekontekst, fil: Skannefil, hoved: string, nekt: (grunn: string) => void): Promise<boolean> {
  const { valg, motor } = s;
  const ext = fil.ext.toLowerCase();
  const json = filtypeFor(ext) === "json";
  const original = fil.text ?? "";
  // JSON carries no code list: with short codes it gets the full ones.
  const tekstmotor = json && motor.fullkoder ? motor.fullkoder : motor;
  // Kept values are hidden while the text is rewritten, so no step can touch them, and put back after.
  const { beholdte, skjult } = kontekst.skjul(fil);
  let inn = skjult?.tekst ?? original;
  if (json && erGyldigJson(original)) inn = tallMedVerdiSomStrenger(inn, motor.finner(fil.id));
  // The label corrections of «Rett» go onto the codes as written, in the text's order.
  const kod = async () => {
    const kodet = rettTekst(await tekstmotor.kodTekst(fil.id, inn, skjult), valg.rettinger ?? [], fil.id);
    // The e-mail reader left the names of what it took out in headers and notes.
    return tekstmotor.navn(EPOSTENDELSER.has(ext) ? byttIVedleggsnavn(kodet, (n) => motor.navn(n, true)) : kodet);
  };
  let ut = await (tekstmotor.forsegl ? tekstmotor.forsegl(kod) : kod());
  if (EPOSTENDELSER.has(ext)) ut = gyldigeHoder(ut);
  if (skjult) ut = skjult.tilbake(ut);
  if (json && erGyldigJson(original) && !erGyldigJson(ut)) {
    nekt("JSON-en ble ugyldig da kodene ble satt inn");
    return false;
  }
  let utenListe: { tekst: string; rader: Kodepar[] } | null = null;
  if (!json) {
    const rader = await kontekst.variantRader([ut, ...base64Tekster(ut)], await kontekst.kortKodeliste(fil));
    utenListe = { tekst: ut, rader };
    ut = medTekstkodeliste(s, ut, ext, original, rader);
  }
  let kjente: ReadonlySet<string> | undefined;
  if (EPOSTENDELSER.has(ext)) ({ tekst: ut, kjente } = await medRensedeVedlegg(s, kontekst, fil, hoved, ut));
  const tillatt = skjult ? tillatteAntall(motor.finner(fil.id), beholdte.map((b, i) => [b.text, skjult.satt[i]] as const)) : undefined;
  // Nothing replaced: the copy is the source's own bytes (its encoding, line ends and escapes), not a re-encoding.
  const urørtKilde = ut === original && RENTEKST.has(ext) && fil.sjekksum !== undefined ? await lesSomSkannet(fil) : undefined;
  if (urørtKilde) await kontekst.skrivEnKopi(fil, hoved, urørtKilde, undefined, kjente, tillatt);
  else {
    // The copy stays readable text; restore writes its parts again as the source sent them.
    if (filtypepost(ext)?.kildeform?.includes(ext)) ut = merkKildeform(ut, await kildeSomStreng(fil));
    if (fil.linjeskift === "crlf") ut = ut.replace(/\r?\n/g, "\r\n");
    if (fil.utf8Merke) ut = "\ufeff" + ut;
    await kontekst.skrivEnKopi(fil, hoved, new TextEncoder().encode(ut), ut, kjente, tillatt);
  }
  if (s.kortform && utenListe) ikkeIListen(s, fil, hoved, utenListe.tekst, original, utenListe.rader);
  return true;
}

/**
 * A mail's attachments of the kinds cleaned inside it, each made by its kind's
 * own maker and verified by the run's verifier under "<mail copy> › <name>",
 * then put back under its cleaned name. One that fails keeps the reader's note
 * and gets a line in the notes. `kjente`: the digests of the attachments put
 * back, verified already, which the mail's verifier need not open again.
 */
async function medRensedeVedlegg(
  s: Skriving, kontekst: Kjørekontekst, epost: Skannefil, hoved: string, tekst: string,
): Promise<{ tekst: string; kjente?: ReadonlySet<string> }> {
  const vedlegg = s.skanning.filer.filter((f) => f.vedlegg?.epost === epost.id);
  if (vedlegg.length === 0) return { tekst };
  const rensede = new Map<number, { navn: string; type: string; bytes: Uint8Array }>();
  const inne: string[] = [];
  for (const v of vedlegg) {
    const navn = rensFilnavn(v.name, s.motor.navn);
    try {
      if (s.valg.kodeform === "svart") throw new Error("med svart sladd blir e-posten en PDF uten vedleggene");
      rensede.set(v.vedlegg!.nr, { navn, type: v.vedlegg!.type, bytes: await rensVedlegg(kontekst, v, `${hoved} › ${navn}`) });
      inne.push(v.id);
    } catch (e) {
      const melding = utenStier(e instanceof Error ? e.message : String(e), [s.mappe, s.skanning.kilde, foreldermappe(s.skanning.kilde)]);
      s.notater.push(`${hoved} — vedlegget «${navn}» er tatt ut av kopien: ${melding}`);
    }
  }
  const { tekst: ut, satt } = settInnVedlegg(tekst, rensede);
  // Only what stands in the copy counts as delivered with it.
  for (const v of vedlegg) {
    if (!inne.includes(v.id) || satt.has(v.vedlegg!.nr)) continue;
    inne.splice(inne.indexOf(v.id), 1);
    s.notater.push(`${hoved} — vedlegget «${rensFilnavn(v.name, s.motor.navn)}» er tatt ut av kopien: det ligger i en videresendt melding inne i e-posten`);
  }
  s.vedleggInne.set(epost.id, inne);
  const kjente = new Set(await Promise.all([...satt].map((nr) => sjekksumFor(rensede.get(nr)!.bytes))));
  return { tekst: ut, kjente };
}

/** One attachment's copy by its kind's maker, verified as every copy is and kept in memory instead of written. */
async function rensVedlegg(kontekst: Kjørekontekst, vedlegg: Skannefil, hoved: string): Promise<Uint8Array> {
  const post = filtypepost(vedlegg.ext.toLowerCase());
  const hindring = kopiHindring(vedlegg, false);
  if (hindring) throw new Error(hindring);
  const maker = post && filtypekode(post).kopimaker;
  if (!maker || maker === "tekst") throw new Error(MANGLER_SKRIVER);
  let kopi: Uint8Array | undefined;
  const inni: Kjørekontekst = {
    ...kontekst,
    plan: { ...kontekst.plan, navn: new Map([[vedlegg.id, { hoved }]]) },
    async kontrollerEnKopi(fil, sti, bytes, tekst, kjente, tillatt) {
      const klar = await kontekst.kontrollerEnKopi(fil, sti, bytes, tekst, kjente, tillatt);
      // Only the file itself goes back into the mail; a text a maker lays beside it has no place there.
      return { resultat: klar.resultat, skriv: async () => void (sti === hoved && (kopi = bytes)) };
    },
    async skrivEnKopi(fil, sti, bytes, tekst, kjente, tillatt) {
      const klar = await inni.kontrollerEnKopi(fil, sti, bytes, tekst, kjente, tillatt);
      await klar.skriv();
      return klar.resultat;
    },
  };
  await maker(inni, vedlegg);
  if (!kopi) throw new Error("kopien av vedlegget ble ikke laget");
  return kopi;
}

/** After the copies: the files left unread, and whether the source folder is as it was. */
async function kildenEtterpå(s: Skriving): Promise<{ ukjente: string[]; kildeLinje: string }> {
  let ukjente: string[] = [];
  if (!s.ettDokument) {
    try {
      ukjente = ((await s.host.listUkjente(s.skanning.kilde)) as string[]) ?? [];
    } catch (e) {
      // Without the listing the report cannot say which files were left unread: it says so instead.
      console.warn("list_ukjente:", e);
      s.notater.push(UKJENTE_IKKE_LISTET);
    }
  }
  try {
    const liste = (await s.host.listDocuments(s.skanning.kilde)) as { path: string; size?: number }[];
    const nå = new Map(liste.map((d) => [d.path, d.size]));
    let endret = 0;
    let borte = 0;
    for (const [sti, str] of s.størrelser) {
      if (!nå.has(sti)) borte++;
      else if (str !== undefined && nå.get(sti) !== str) endret++;
    }
    const kildeLinje = endret + borte === 0
      ? `Originalmappen er uendret. Kontrollert etterpå: ${s.størrelser.size} ${s.størrelser.size === 1 ? "fil" : "filer"}, samme størrelse.`
      : `ADVARSEL: originalmappen er ikke som før — ${endret} endret, ${borte} borte.`;
    return { ukjente, kildeLinje };
  } catch {
    // the report's source line says the folder could not be checked
    return { ukjente, kildeLinje: "Originalmappen kunne ikke kontrolleres etterpå." };
  }
}

/** The receiver's book, read once (one that does not open is neither counted nor written over), and the rest risk over it. */
async function mottakerOgRisiko(s: Skriving, talte: Funn[]) {
  const mottaker = s.skanning.mottaker?.trim();
  const bøker = s.valg.bøker ?? vertsBoktilgang;
  let bok: LestBok | undefined;
  let avtrykk = new Map<string, string>();
  if (mottaker && mottakerfilnavn(mottaker)) {
    try {
      bok = await mottakerbok(mottaker, bøker);
      avtrykk = await avtrykkPerEnhet(await bøker.nokler(), s.valg.funn);
    } catch (e) {
      console.error("mottakerbok:", e);
    }
  }
  let risiko: Risikoresultat;
  try {
    risiko = vurderRisiko(risikoposter(talte), bok?.status === "åpnet" ? tidligereUtlevert(bok.bok, avtrykk) : undefined);
  } catch (e) {
    console.error("restrisiko:", e);
    risiko = ikkeVurdertResultat();
  }
  risiko = medBeholdteIdentifikatorer(risiko, talte, s.typer);
  if (s.r.skrevne.length === 0) risiko = utenKopiRisiko(risiko);
  return { mottaker, bøker, bok, avtrykk, risiko };
}

/** The report: written from the result and the working lists, held back to its short form when a value would stand in it. */
async function skrivRapporten(s: Skriving, kontekst: Kjørekontekst): Promise<void> {
  const { valg, motor, r, plan, mappe, skanning, typer, valgte, notater, dypvask, uleste, hoppet, ikkeSkrevne, rensedeNavn } = s;
  s.kall.notat?.("Skriver rapporten");
  const v = tallvern();
  const { ukjente, kildeLinje } = await kildenEtterpå(s);
  const lesefeil = Object.entries(skanning.lesefeil ?? {});
  const omfang = [`${s.grunnavn}/`, ...valgte.map((f) => f.relative), ...lesefeil.map(([sti]) => sti), ...ukjente.map((u) => u.replace(/ \([^()]*\)$/, ""))];
  const talte = funnIKopiene(valg.funn, r.skrevne, omfang);
  const godtatte = talte.filter((f) => f.accepted);
  const mangler = lesefeil.length + hoppet.length + ikkeSkrevne.length + ukjente.length;
  const urørt = erUrort({ skrevne: r.skrevne, funn: talte, navnMedVerdi: rensedeNavn.length > 0, rørt: false })
    ? ingentingByttetTekst(talte.length - godtatte.filter((f) => f.fileId === "__stier__").length)
    : null;
  r.urørt = urørt;
  const { mottaker, bøker, bok, avtrykk, risiko } = await mottakerOgRisiko(s, talte);

  const { perType, perKlasse } = tellPerTypeOgKlasse(godtatte);
  const skrevetLinje = `Skrevet: ${mappe.split(/[\\/]/).pop()} (ved siden av ${s.ettDokument ? "dokumentet" : "kilden"})`;
  const filLinje = mangler > 0
    ? `Filer: ${v.tall(r.skrevet.length)} av ${v.tall(r.skrevet.length + mangler)} — ${v.tall(mangler)} ligger ikke i kopimappen (se under)`
    : `Filer: ${v.tall(r.skrevet.length)}`;
  const byttetLinje = `Byttet ut: ${v.tall(godtatte.length)} av ${v.tall(talte.length)}`;
  const metode = metodelinjer(typer);
  const seksjon = (overskrift: string, linjer: string[]) => (linjer.length ? [overskrift, ...linjer, ""] : []);
  const skrevneFiler = valgte.filter((f) => r.skrevne.includes(f.id));
  const merking = merkingslinjer(valg.kodeform ?? "lapp", {
    nokkelId: motor.nokkelId ? v.tall(motor.nokkelId) : undefined,
    verdier: new Set(godtatte.map((f) => f.entityKey ?? `${f.type}:${f.text}`)).size,
    skrivemåter: new Set(godtatte.map((f) => `${f.entityKey ?? f.type}\u0000${f.text}`)).size,
    beholdt: skrevneFiler.reduce((n, f) => n + ikkeOverlappende(kontekst.beholdte(f)).length, 0),
    hjemmel: !!s.hjemmel,
    hjemmelfil: forsøksnavn(HJEMMELFIL, valg.forsøk),
  }, v.tall);
  const kildeL = kildelinje(s.mappenavn);
  const lesefeilLinjer = lesefeil.map(([sti, g]) => `${rensSti(sti, motor.navn)} — ${g}`);
  const annenForm = valg.rapportlinjer?.({
    v, hode: [kildeL, skrevetLinje], filLinje, filer: `Filer: ${v.tall(r.skrevet.length)}`, metode, typer: [...typer], urørt, kildeLinje,
    skrevne: r.skrevne, mangler, talte, byttetLikevel: byttetLikevel(talte, skrevneFiler, motor), risiko, nokkelId: motor.nokkelId,
    harVerdier: motor.harVerdier, kopinavn: (id) => plan.navn.get(id)?.hoved, bildeleserFeil: r.bildeleserFeil,
    navnefunnUtenfor: navnFunnUtenfor(valg.funn, [
      ...lesefeil.map(([s]) => s), ...valgte.filter((f) => !r.skrevne.includes(f.id)).map((f) => f.relative),
      ...ukjente.map((u) => u.replace(/ \([^()]*\)$/, "")),
    ], (n) => rensSti(n, motor.navn)),
    lister: {
      notater, dypvask, uleste, hoppet, ikkeSkrevne, ikkeSkrevet: r.ikkeSkrevet, ikkeRent: r.ikkeRent, lesefeil: lesefeilLinjer,
      omdopte: omdopteLinjer(plan, new Set(r.skrevne)), ukjente: ukjente.map((u) => rensSti(u, motor.navn)), rensedeNavn, rutefelt: s.rutefelt, ...s.artsnotater,
    },
  });
  const linjer = annenForm?.full ?? [
    "Vuzuv — eksportrapport", `Bygg: ${v.tall(BYGG)}`, kildeL, skrevetLinje, filLinje,
    byttetLinje, ...metode, ...(urørt ? [v.tallI(urørt)] : []), "Spor: Vuzuv.",
    ...merking.linjer,
    ...(mottaker && mottakerfilnavn(mottaker) ? [`Rør: ${mottaker}`, bok?.status === "uåpnet"
      ? `Mottakerboka for «${mottaker}» kunne ikke åpnes; tidligere utleveringer er ikke regnet med.`
      : `Første utlevering til «${mottaker}». Neste runde med samme navn tar mer om de samme personene kommer igjen.`] : []),
    `Motor: ${MOTORNAVN}`, "",
    ...seksjon("Funnet, delt etter hva det er (originale verdier er ikke tatt med):", [...perKlasse].map(([k, n]) => `  ${k}: ${v.tall(n)}`)),
    ...restrisikolinjer(v, risiko, r.skrevet.length, mangler), "",
    ...MERK_PSEUDONYMISERT, "",
    ...merking.nøkkel,
    ...seksjon("Antall per type:", [...perType].map(([l, n]) => `${l}: ${v.tall(n)}`)),
    r.ikkeRent.some((l) => l.includes(" står igjen ("))
      ? "ADVARSEL: i noen kopier står noe igjen etter rensingen. Kopiene er skrevet; se listen under for hva og hvor."
      : urørt ? "" : kontrolltekst({ skrevet: r.skrevet.length, harVerdier: motor.harVerdier, harBeholdt: valg.funn.some((f) => !f.accepted) }),
    "",
    ...seksjon("Skrevet, men noe står igjen (se over det før kopien sendes):", r.ikkeRent),
    ...seksjon("Deler kontrollen ikke kunne lese (se over dem selv):", samle(uleste).slice(0, 40)),
    ...seksjon("Kunne ikke leses — ikke renset, og ligger ikke i kopimappen:", lesefeilLinjer),
    ...seksjon("Kunne ikke skrives — disse mangler i kopimappen:", ikkeSkrevne),
    ...seksjon("Samme navn i kopimappen:", omdopteLinjer(plan, new Set(r.skrevne))),
    ...seksjon("Hoppet over — disse ligger ikke i kopimappen:", hoppet),
    ...seksjon("Ikke sett på — ligger ikke i kopimappen:", ukjente.map((u) => rensSti(u, motor.navn))),
    ...seksjon("Personopplysning i selve filnavnet. Kopien har fått navnet renset:", rensedeNavn.map((n) => (n.startsWith("  ") ? n : `  ${n}`))),
    ...seksjon("Dypvask av Office-filene (deler utenom teksten):", samle(dypvask)),
    ...seksjon("Merknader:", samle(notater)),
    v.tallI(kildeLinje),
  ];
  const kort = () => annenForm?.kort ?? [
    "Vuzuv — eksportrapport", `Bygg: ${BYGG}`, kildeL, skrevetLinje, v.settInn(filLinje), v.settInn(byttetLinje), ...metode, "",
    "Rapporten er holdt tilbake: en linje i den inneholdt fortsatt en opplysning som skulle vært borte.",
    urørt ?? (r.skrevne.length === 0 ? INGEN_KOPI_APPTEKST : "Kopiene er kontrollert hver for seg før de ble skrevet."),
    kildeLinje,
  ];
  const rapport = await rapportSomKanSkrives(s, v, linjer, kort);
  await skrivUt(s, plan.rapport, null, rapport + "\n");
  if (s.hjemmel && r.skrevne.length > 0) {
    const antall = new Map<string, { label: string; n: number }>();
    for (const f of godtatte) {
      if (f.fileId === STIFIL) continue;
      const a = antall.get(f.type) ?? { label: erFunntype(f.type) ? visningsnavn(f.type) : f.type, n: 0 };
      antall.set(f.type, { ...a, n: a.n + 1 });
    }
    await skrivUt(s, forsøksnavn(HJEMMELFIL, valg.forsøk), null, hjemmelsark(s.hjemmel, antall));
  }
  r.rapport = rapport;
  r.kildeLinje = kildeLinje.startsWith("Originalmappen er uendret") ? null : kildeLinje;
  r.ikkeLest = [...lesefeilLinjer, ...hoppet, ...ikkeSkrevne, ...ukjente];
  r.notater = samle(notater);

  // Only a real delivery counts for the receiver, and never over a book that did not open.
  if (!valg.prøve && mottaker && bok && bok.status !== "uåpnet") {
    try {
      await skrivMottakerbok(mottaker, oppdaterMottakerbok(bok.bok, valg.funn, avtrykk), bøker);
    } catch (e) {
      console.error("mottakerbok:", e);
    }
  }
}

/** The report's text, coded and verified as a copy is; with a value or the source's path left in it, its short form. */
async function rapportSomKanSkrives(s: Skriving, v: Tallvern, linjer: string[], kort: () => string[]): Promise<string> {
  const { motor, r, plan, skanning } = s;
  const stier = [s.mappe, skanning.kilde, foreldermappe(skanning.kilde)];
  // Each entry is one line: a name cannot add one of its own.
  const rå = linjer.map(synligTekst).join("\n").replace(/\n{3,}/g, "\n\n");
  const renset = motor.navn(await motor.kodTekst("rapport", utenStier(rå, stier)));
  const kontroll = await kontrollerKopi(new TextEncoder().encode(renset), plan.rapport, motor.finner("rapport"));
  const ferdig = v.settInn(renset).normalize("NFC");
  const forelder = foreldermappe(skanning.kilde);
  const avslørendeSti = (forelder.length > 3 ? forelder : skanning.kilde).normalize("NFC");
  if (kopiErRen(kontroll) && !(avslørendeSti && ferdig.includes(avslørendeSti))) return ferdig;
  r.rapportHoldt = true;
  r.advarslerHoldt = samle([...s.notater, ...s.dypvask, ...s.uleste]).map((l) => utenStier(l, stier));
  return kort().map(synligTekst).join("\n");
}

/** The replaced findings counted by type label and by risk class, in order of first appearance. */
export function tellPerTypeOgKlasse(godtatte: readonly Funn[]): { perType: Map<string, number>; perKlasse: Map<string, number> } {
  const perType = new Map<string, number>();
  const perKlasse = new Map<string, number>();
  for (const f of godtatte) {
    const l = erFunntype(f.type) ? funntyper[f.type].label : f.type;
    perType.set(l, (perType.get(l) ?? 0) + 1);
    const k = klasseFor(f.type);
    if (k) perKlasse.set(risikoklasseNavn[k], (perKlasse.get(risikoklasseNavn[k]) ?? 0) + 1);
  }
  return { perType, perKlasse };
}

/** The risk line with its kept lines, and the persons it concerns; figures behind the number guard. */
export function restrisikolinjer(v: Tallvern, risiko: Risikoresultat, skrevet: number, mangler: number): string[] {
  return [
    `Restrisiko: ${v.tallI(risikotekst(risiko))}${v.tallI(omfangstekst(skrevet, mangler))}`,
    ...(risiko.beholdt ?? []).map((l) => `  ${v.tallI(l)}`),
    ...(risiko.linjer.length ? ["", "Personer det gjelder (avtrykk, ikke navn):", ...risiko.linjer.map((l) => `  ${v.tallI(l)}`)] : []),
  ];
}

export const MERK_PSEUDONYMISERT = [
  "Merk: kopien er pseudonymisert, ikke anonymisert. Så lenge originalen",
  "finnes, kan de to kobles, og kopien er fortsatt en personopplysning.",
  "Navn og numre er det Vuzuv tar sikrest. Følsomme opplysninger skrevet i vanlige",
  "setninger tas når de kjennes igjen, men ikke alltid: les kopier av saker om",
  "enkeltpersoner før de deles.",
] as const;

/**
 * The findings set to «Beholdes» that the copies replace anyway: the same value
 * is replaced elsewhere in the file, or the value is part of one that is.
 */
export function byttetLikevel(funn: readonly Funn[], filer: readonly Skannefil[], motor: Pick<Kodemotor, "finner">): Funn[] {
  const spennPerFil = new Map<string, { start: number; end: number }[]>();
  const spenn = (fil: Skannefil) => {
    let s = spennPerFil.get(fil.id);
    if (!s) spennPerFil.set(fil.id, (s = motor.finner(fil.id)(fil.text ?? "")));
    return s;
  };
  return funn.filter((f) => {
    if (f.accepted || f.fileId === STIFIL) return false;
    const fil = filer.find((x) => x.id === f.fileId);
    return !!fil && spenn(fil).some((s) => s.start < f.end && f.start < s.end);
  });
}

/**
 * The report's lines on how the copies are marked, and with pseudonym codes
 * the lines on what the key can turn back. `tall` puts each number behind the
 * report's number guard.
 */
export function merkingslinjer(
  kodeform: string,
  o: { nokkelId?: string; verdier: number; skrivemåter: number; beholdt: number; hjemmel: boolean; hjemmelfil?: string },
  tall: (n: number | string) => string = String,
): { linjer: string[]; nøkkel: string[] } {
  const linjer: string[] = [];
  const antall = `${tall(o.verdier)} personer og verdier, ${tall(o.skrivemåter)} skrivemåter.`;
  if (kodeform === "svart") {
    linjer.push("Merking: svart sladd. Hver kopi er en PDF, og under feltene står ingenting. Det kan ikke gjøres om.");
    if (o.hjemmel) linjer.push(`Hjemmel står på hvert felt. Hele hjemlene står i «${o.hjemmelfil ?? HJEMMELFIL}».`);
  } else if (kodeform === "kort" && o.nokkelId) {
    linjer.push(`Merking: korte koder i teksten, med kodeliste bak i hver kopi. Fulle koder med nøkkel ${o.nokkelId} (AES-SIV). ${antall}`);
  } else if (kodeform === "full" && o.nokkelId) {
    linjer.push(`Merking: pseudonymer med nøkkel ${o.nokkelId} (AES-SIV). ${antall}`);
  } else {
    linjer.push("Merking: merkelapper med faste numre («[Person 4814887]»). De kan ikke gjøres om.");
  }
  if (o.beholdt > 0) linjer.push(`La stå på ett sted: ${tall(o.beholdt)} ${o.beholdt === 1 ? "forekomst" : "forekomster"} står som i originalen.`);
  const nøkkel = (kodeform === "kort" || kodeform === "full") && o.nokkelId
    ? [
        kodeform === "kort"
          ? "Hver full kode i kodelisten har teksten i seg, kryptert med AES-SIV. Med nøkkel"
          : "Hver kode har teksten i seg, kryptert med AES-SIV. Med nøkkel",
        `${o.nokkelId} gjøres den om til nøyaktig den teksten som sto der, også på en`,
        "annen maskin der nøkkelen er gjenopprettet. Den som har nøkkelen, kan lese",
        "alt i kopien. Ta vare på de 24 ordene («Nøkkel» øverst på Vuzuvs startside):",
        "uten dem kan ingen gjøre kopien om om maskinen går tapt.",
        "",
      ]
    : [];
  return { linjer, nøkkel };
}

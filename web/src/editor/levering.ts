// Delivery from the review screen: the dialog "Før kopiene lages", the trial
// run of the copy writer that keeps it informed, the making of the copies and
// the done dialog. The screen hands in a narrow surface; the copies themselves
// are written by the review host's delivery function.
import type { Funntypeid } from "../detect/funn";
import { ingenGrupperTekst } from "../detect/grupper";
import { lagret } from "../innstillinger/lagret";
import { HJEMLER, kortHjemmel, STANDARD_HJEMMEL, type Hjemmelsvalg } from "../kjoring/leveranse";
import { typenavn, type Gjennomgangsmodell, type Sted } from "../retningslinjer/gjennomgang";
import type { Status } from "../retningslinjer/register";
import { escapeForLag, leggØverst } from "../deler/lag";
import { INGEN_FILBEHANDLER, KOPIER_STIEN, kopierTekst, STIEN_KOPIERT } from "../deler/mappesti";
import { escapeHtml as esc, flertall } from "../grunn/sma";
import { harSystemfeil, type Systemfeil } from "../grunn/systemtekster";
import type { Kodeform, Lager, Lestfil, Listefil, Låst } from "./tilstand";
import { CMD, TYPEREKKE } from "./tekster";

export type Eksportmodus = "alle" | "valgte" | "denne";

export interface Hinder {
  fileId?: string;
  navn: string;
  grunn: string;
  funn: { verdi: string; type: string; sted: string }[];
  skrives: boolean;
}

export interface Prøve {
  versjon: number;
  nøkkel: string;
  status: "går" | "ferdig" | "feil";
  hindre: Hinder[];
  i: number;
  n: number;
  feil?: string;
}

export interface Hjemmeloppsett {
  på: boolean;
  standard: string;
  perType: Record<string, string>;
}

const PRØV_IGJEN_HVA = "Lager kopiene som feilet på nytt, i den samme kopimappen. Kopiene som ble laget, står som de er.";

export interface Kopiforespørsel {
  lager: Lager;
  ut: Gjennomgangsmodell;
  filer: string[];
  kodeform: Kodeform;
  ansikter: boolean;
  hjemmel: Hjemmelsvalg | null;
  /** Another try of failed copies: into the folder of the first, its report beside the first one's. */
  forsøk?: { mappe: string; nr: number };
}

export interface Kopiresultat {
  mappe: string;
  antall: number;
  merknad?: string;
  fortsatt?: boolean;
  eldre?: string[];
  /** Files whose copy failed while it was being made; «Prøv igjen» makes them again. */
  feilet?: string[];
}

export type Framdrift = (i: number, n: number) => void;

/** One file's copy as the copy writer would write it: its bytes and kind, and the code list beside it; or why it is not made. */
export type Kopiutkast = { bytes: Uint8Array; ext: string; kodeliste?: string } | { grunn: string };

/** What the delivery needs of the review screen. */
export interface Leveringsflate {
  readonly versjon: number;
  readonly info: Listefil[];
  readonly lesteFiler: Lestfil[];
  readonly lager: Lager;
  readonly ut: Gjennomgangsmodell;
  readonly modus: Kodeform;
  readonly ansikterPå: boolean;
  readonly valgteFiler: readonly string[];
  readonly åpenFil: string | null;
  readonly skanner: boolean;
  uleseligGrunn(id: string): string | undefined;
  harUsett(id: string): boolean;
  settKodeform(k: Kodeform): void;
  settSteder(steder: readonly Sted[], st: Status, ryddNye: string[]): void;
  gåTilSted(nøkkel: string): void;
  visFil(id: string): void;
  /** Opens a file and searches for a value a copy would still hold. */
  visRest(id: string, verdi: string | undefined): void;
  melding(tekst: string, valg?: { lang?: boolean }): void;
}

export interface Leveringsvalg {
  rot: HTMLElement;
  skannet: boolean;
  låst?: Låst;
  prøvKopier?(f: Kopiforespørsel, framdrift: Framdrift): Promise<Hinder[]>;
  lagKopier?(f: Kopiforespørsel, framdrift: Framdrift): Promise<Kopiresultat>;
  /** False when no file manager opened the folder. */
  åpneKopier?(sti: string): Promise<boolean>;
}

export const INGENTING_MERKET = "Ingenting er merket ennå. Merk det som skal skjules, eller tegn et slør.";
export const UTEN_SKANNING = "Uten skanning: Vuzuv har ikke lett etter opplysninger i filene. Bare det du har merket, skjules.";
export const PRØVE_VENT = 1500;
export const PRØVE_START = 500;

export const KODEFORMER: readonly { id: Kodeform; tittel: string; hva: string; fot: string; ferdig: string }[] = [
  {
    id: "kort", tittel: "Kort kode og kodeliste",
    hva: "Lett å lese. Hver kopi får en kodeliste bakerst med de fulle kodene, så den kan føres tilbake med kontorets nøkkel.",
    fot: "Kort kode i teksten, kodeliste bakerst i hver fil.", ferdig: "Kodelisten ligger bakerst i hver kopi.",
  },
  { id: "full", tittel: "Full kode i teksten", hva: "Ingen liste. Kan føres tilbake, men er tungt å lese.", fot: "Full kode i teksten.", ferdig: "Kodene står i teksten." },
  {
    id: "lapp", tittel: "Bare merkelapper", hva: "Lett å lese, men kan ikke føres tilbake til originalen.",
    fot: "Bare merkelapper. Kan ikke føres tilbake.", ferdig: "Kopiene har bare merkelapper.",
  },
  {
    id: "svart", tittel: "Svart sladd (PDF)",
    hva: "Hver kopi blir en PDF der opplysningene er dekket med svarte felt. Det som sto der, er borte for godt.",
    fot: "Svart sladd. Hver kopi blir en PDF. Kan ikke føres tilbake.", ferdig: "Kopiene er PDF-er med svart sladd.",
  },
];
const PRØVER: Record<Kodeform, string> = { kort: "[Person 4814887] + liste", full: "[PERSON_VBTF60YD0E-Q7MZ2KXA4RWN]", lapp: "[Person 4814887]", svart: "" };
const FLERTALL: Partial<Record<Funntypeid, string>> = {
  person: "Personer", fnr: "Fødselsnumre", dnr: "D-numre", phone: "Telefonnumre", email: "E-postadresser", address: "Adresser",
  postnr: "Postnumre", kontonr: "Kontonumre", health: "Helseopplysninger", date: "Datoer", kjennemerke: "Bilskilt", saksnr: "Saksnumre",
};
const MAKS_BRIKKER = 14;

// --- Texts -----------------------------------------------------------------------------------

export const eksportnøkkel = (versjon: number, ider: readonly string[]): string => `${versjon}|${ider.join(",")}`;

// By the host's own texts (one table, delt.json), by the number of a system
// error, and by the texts a Windows share may give back through the host.
const FEILRADER: { nr: number[]; feil: Systemfeil[]; tekst: string[]; forklaring: string }[] = [
  {
    nr: [13, 1], feil: ["EACCES", "EPERM"], tekst: ["access is denied"],
    forklaring: "Vuzuv har ikke lov til å skrive kopiene der. Velg en mappe du kan lagre filer i, eller sjekk tilgangen til mappen.",
  },
  { nr: [28], feil: ["ENOSPC", "EDQUOT"], tekst: ["not enough space"], forklaring: "Det er ikke plass til kopiene på disken. Frigjør plass og prøv igjen." },
  { nr: [30], feil: ["EROFS"], tekst: [], forklaring: "Disken kan bare leses. Kopiene må lagres et annet sted." },
  {
    nr: [2], feil: ["ENOENT"], tekst: ["cannot find the path"],
    forklaring: "Mappen eller filen finnes ikke lenger. Er disken koblet fra eller mappen flyttet?",
  },
  { nr: [], feil: ["EBUSY", "ETXTBSY"], tekst: ["being used by another process"], forklaring: "En av filene er åpen i et annet program. Lukk den og prøv igjen." },
];

/** A write error in words a user can act on, the raw message after it in parentheses. */
export function forklarSkrivefeil(melding: string): string {
  const nr = /\(os error (\d+)\)/.exec(melding);
  const liten = melding.toLowerCase();
  const rad =
    (nr && FEILRADER.find((r) => r.nr.includes(Number(nr[1])))) ||
    FEILRADER.find((r) => harSystemfeil(melding, ...r.feil) || r.tekst.some((t) => liten.includes(t)));
  return rad ? `${rad.forklaring} (${melding})` : melding;
}

const navneliste = (navn: readonly string[], maks: number): string =>
  navn.slice(0, maks).join(", ") + (navn.length > maks ? ` og ${navn.length - maks} til` : "");

/** The line about export files Vuzuv could not read; empty without any. */
export function ulesbareTekst(filer: readonly { navn: string; grunn: string }[]): string {
  if (filer.length === 0) return "";
  if (filer.length > 1 && filer.every((f) => f.grunn === filer[0].grunn))
    return `${filer.length} filer blir ikke med (${filer[0].grunn}): ${navneliste(filer.map((f) => f.navn), 4)}.`;
  const start = filer.length === 1 ? "1 fil blir ikke med, Vuzuv kunne ikke lese den" : `${filer.length} filer blir ikke med, Vuzuv kunne ikke lese dem`;
  return `${start}: ${navneliste(filer.map((f) => `${f.navn} (${f.grunn})`), 4)}.`;
}

/** The line about readable export files not read to the end; empty when all are read. */
export function ulestTekst(ulest: readonly string[], eksportfiler: number): string {
  if (ulest.length === 0) return "";
  const g = (n: string) => `«${n}»`;
  if (ulest.length === eksportfiler && eksportfiler > 3) return `Du har ikke lest gjennom noen av de ${eksportfiler} filene.`;
  if (ulest.length > 3) return `Du har ikke lest alt i ${ulest.length} filer, blant annet ${ulest.slice(0, 3).map(g).join(", ")}.`;
  const deler = ulest.map(g);
  const liste = deler.length === 1 ? deler[0] : `${deler.slice(0, -1).join(", ")} og ${deler[deler.length - 1]}`;
  return `Du har ikke lest alt i ${liste}.`;
}

export const uavklartTekst = (n: number): string => `${n === 1 ? "1 sted er" : `${n} steder er`} uavklart. De skjules hvis du går videre.`;

/** The trial box's lines as plain parts, so they can be checked without a page. */
export function prøvetekst(p: Prøve | null, skannet: boolean): { art: string; tekst: string }[] {
  const ut: { art: string; tekst: string }[] = [];
  const uten = { art: "uten", tekst: UTEN_SKANNING };
  if (p?.status === "feil") {
    if (p.feil === ingenGrupperTekst()) return [...(skannet ? [] : [uten]), { art: "ingenting", tekst: INGENTING_MERKET }];
    return [{ art: "feil", tekst: `Prøven av kopiene stoppet: ${p.feil ?? ""}` }];
  }
  if (!skannet) ut.push(uten);
  if (!p || p.status === "går") {
    if (!skannet && !p) return ut;
    ut.push({ art: "går", tekst: `Vuzuv kontrollerer kopiene …${p && p.n ? ` ${Math.min(p.i + 1, p.n)} av ${p.n}` : ""}` });
    ut.push({ art: "går-hint", tekst: "Du trenger ikke vente: trykk «Lag kopier», så gjøres kontrollen ferdig først." });
    return ut;
  }
  const rester = p.hindre.filter((h) => h.skrives);
  const nekt = p.hindre.filter((h) => !h.skrives);
  if (!rester.length && !nekt.length) {
    if (skannet) ut.push({ art: "ren", tekst: "Kontrollen fant ikke noe av det som skal skjules, i kopiene." });
    return ut;
  }
  if (rester.length) {
    ut.push({ art: "rest", tekst: rester.length === 1 ? "I én kopi står noe igjen" : `${rester.length} kopier har noe som står igjen` });
    ut.push({
      art: "rest-hva",
      tekst: "Kontrollen leser kopiene som en mottaker ville gjort, og fant dette. Kopiene lages likevel, og rapporten sier hva som står igjen og hvor. Vil du ha det bort, skjul det her eller se på det i dokumentet.",
    });
  }
  if (nekt.length) ut.push({ art: "nekt", tekst: nekt.length === 1 ? "Én kopi kan ikke lages" : `${nekt.length} kopier kan ikke lages` });
  return ut;
}

export function hinderlinje(h: Hinder): string {
  if (h.funn.length) return h.funn.map((f) => `«${f.verdi}» ${f.type.toLowerCase()} ${f.sted}`).join(", ");
  return h.grunn;
}

const rensHjemmel = (t: string): string => t.replace(/\s+/g, " ").trim();

export function lesHjemmel(): Hjemmeloppsett {
  const standard: Hjemmeloppsett = { på: false, standard: STANDARD_HJEMMEL.standard, perType: { ...STANDARD_HJEMMEL.perType } };
  try {
    const v = JSON.parse(lagret.les("hjemmel") ?? "null");
    if (!v || typeof v !== "object") return standard;
    const perType: Record<string, string> = v.perType && typeof v.perType === "object" ? {} : { ...standard.perType };
    for (const [k, t] of Object.entries(v.perType ?? {})) if (typeof t === "string" && rensHjemmel(t)) perType[k] = rensHjemmel(t);
    return { på: v.på === true, standard: typeof v.standard === "string" && rensHjemmel(v.standard) ? rensHjemmel(v.standard) : standard.standard, perType };
  } catch {
    return standard;
  }
}

/** The basis handed to the writer: only for black redaction with the switch on. */
export function hjemmelForKopier(kodeform: Kodeform, h: Hjemmeloppsett): Hjemmelsvalg | null {
  return kodeform === "svart" && h.på ? { standard: h.standard, perType: { ...h.perType } } : null;
}

// --- The delivery --------------------------------------------------------------------------

export class Levering {
  prøve: Prøve | null = null;
  modusValg: Eksportmodus = "alle";
  hjemmel: Hjemmeloppsett = lesHjemmel();
  private åpen: HTMLElement | null = null;
  private ferdigEl: HTMLElement | null = null;
  private vent: ReturnType<typeof setTimeout> | null = null;
  private startTid: ReturnType<typeof setTimeout> | null = null;
  private kjører: Promise<void> | null = null;
  private ventende: string | null = null;
  private lager = false;
  private knappTekst: string | null = null;
  private feil: { tekst: string; nøkkel: string } | null = null;
  private visTyper = new Set<string>();
  private visHjemmeltyper = false;
  private lukket = false;
  private readonly tast = (e: KeyboardEvent) => this.tastNed(e);

  constructor(private readonly s: Leveringsflate, private readonly o: Leveringsvalg) {
    (o.rot.ownerDocument.defaultView ?? window).addEventListener("keydown", this.tast, true);
  }

  get erÅpen(): boolean {
    return !!this.åpen;
  }

  get lagerNå(): boolean {
    return this.lager;
  }

  // --- Export files --------------------------------------------------------------------------

  modus(): Eksportmodus {
    if (this.modusValg === "valgte" && this.s.valgteFiler.length === 0) return "alle";
    if (this.modusValg === "denne" && !this.s.åpenFil) return "alle";
    return this.modusValg;
  }

  eksportfiler(): string[] {
    const m = this.modus();
    const ider = this.s.info.map((f) => f.id);
    if (m === "valgte") return ider.filter((id) => this.s.valgteFiler.includes(id));
    if (m === "denne") return ider.filter((id) => id === this.s.åpenFil);
    return ider;
  }

  nøkkel(): string {
    return eksportnøkkel(this.s.versjon, this.eksportfiler());
  }

  private forespørsel(): Kopiforespørsel {
    const eksport = new Set(this.eksportfiler());
    return {
      lager: this.s.lager,
      ut: this.s.ut,
      filer: this.s.lesteFiler.map((f) => f.id).filter((id) => eksport.has(id)),
      kodeform: this.s.modus,
      ansikter: this.s.ansikterPå,
      hjemmel: hjemmelForKopier(this.s.modus, this.hjemmel),
    };
  }

  /** The request for one file's copy, as the delivery would make it now. */
  forespørselFor(id: string): Kopiforespørsel {
    return { ...this.forespørsel(), filer: [id] };
  }

  /** What of the delivery's own choices changes a copy: the legal basis on black fields. */
  hjemmelnøkkel(): string {
    return JSON.stringify(hjemmelForKopier(this.s.modus, this.hjemmel));
  }

  private lagbare(): string[] {
    return this.eksportfiler().filter((id) => this.s.uleseligGrunn(id) === undefined);
  }

  private ingentingMerket(): boolean {
    return this.prøve?.status === "feil" && this.prøve.feil === ingenGrupperTekst();
  }

  // --- Trial ----------------------------------------------------------------------------------

  /** A change: a trial in 1.5 s, a newer change restarting the wait. */
  planlegg(): void {
    if (!this.o.prøvKopier || this.lukket) return;
    if (this.vent) clearTimeout(this.vent);
    this.vent = setTimeout(() => {
      this.vent = null;
      this.startPrøve();
    }, PRØVE_VENT);
  }

  startPrøve(): void {
    if (!this.o.prøvKopier || this.lukket || this.s.skanner) return;
    const nøkkel = this.nøkkel();
    if (this.prøve?.nøkkel === nøkkel) return;
    this.prøve = { versjon: this.s.versjon, nøkkel, status: "går", hindre: [], i: 0, n: 0 };
    this.tegn();
    if (this.startTid) clearTimeout(this.startTid);
    this.startTid = setTimeout(() => {
      this.startTid = null;
      this.kjør(nøkkel);
    }, PRØVE_START);
  }

  private kjør(nøkkel: string): void {
    if (this.kjører) {
      this.ventende = nøkkel;
      return;
    }
    if (nøkkel !== this.nøkkel() || this.prøve?.nøkkel !== nøkkel || this.lukket) return;
    const gjelder = () => this.prøve?.nøkkel === nøkkel && !this.lukket;
    this.kjører = (async () => {
      try {
        const hindre = await this.o.prøvKopier!(this.forespørsel(), (i, n) => {
          if (!gjelder()) return;
          this.prøve!.i = i;
          this.prøve!.n = n;
          this.tegnTeller();
        });
        if (gjelder()) this.prøve = { ...this.prøve!, status: "ferdig", hindre };
      } catch (e) {
        if (gjelder()) this.prøve = { ...this.prøve!, status: "feil", feil: e instanceof Error ? e.message : String(e) };
      }
      if (gjelder()) this.tegn();
    })().finally(() => {
      this.kjører = null;
      const neste = this.ventende;
      this.ventende = null;
      if (neste) this.kjør(neste);
    });
  }

  // --- Dialog -----------------------------------------------------------------------------------

  åpne(modus: Eksportmodus): void {
    if (this.lukket) return;
    this.modusValg = modus;
    this.lukkFerdig();
    if (!this.åpen) {
      const el = this.o.rot.ownerDocument.createElement("div");
      el.className = "slor lv-slor";
      el.addEventListener("click", (e) => this.klikk(e));
      el.addEventListener("change", (e) => this.endring(e));
      el.addEventListener("mousedown", (e) => {
        if (e.target === el) this.lukk();
      });
      this.o.rot.appendChild(el);
      leggØverst(el);
      this.åpen = el;
    }
    this.tegn();
    this.startPrøve();
  }

  lukk(): void {
    this.feil = null;
    this.åpen?.remove();
    this.åpen = null;
  }

  private lukkFerdig(): void {
    this.ferdigEl?.remove();
    this.ferdigEl = null;
  }

  /** The screen changed (selection, decisions, choices): redraw an open dialog. */
  oppdater(): void {
    if (this.åpen) this.tegn();
  }

  private tastNed(e: KeyboardEvent): void {
    const lag = this.åpen ?? this.ferdigEl;
    if (!lag) return;
    if (e.key === "Escape") {
      if (!escapeForLag(e, lag)) return;
      e.stopPropagation();
      if (this.åpen) this.lukk();
      else this.lukkFerdig();
      return;
    }
    // The screen's own keys stay off while a dialog is up.
    e.stopPropagation();
  }

  private tegnTeller(): void {
    const t = this.åpen?.querySelector(".lv-teller");
    const p = this.prøve;
    if (t && p?.n) t.textContent = `${Math.min(p.i + 1, p.n)} av ${p.n}`;
  }

  private tegn(): void {
    const el = this.åpen;
    if (!el) return;
    const innhold = el.querySelector(".dialog-innhold");
    const rull = innhold?.scrollTop ?? 0;
    el.innerHTML = this.markup();
    const ny = el.querySelector(".dialog-innhold");
    if (ny) ny.scrollTop = this.feil?.nøkkel === "topp" ? 0 : rull;
  }

  private markup(): string {
    const s = this.s;
    const eksport = this.eksportfiler();
    const navnFor = new Map(s.info.map((f) => [f.id, f.navn]));
    const deler: string[] = [];
    const modus = this.modus();

    if (s.info.length > 1) {
      const valgte = s.valgteFiler.length;
      const åpen = s.åpenFil ? navnFor.get(s.åpenFil) : null;
      const radio = (m: Eksportmodus, tittel: string, hva: string, av = false) =>
        `<label class="lv-valg${av ? " av" : ""}"><input type="radio" name="lv-filer" data-lv="modus" value="${m}"${modus === m ? " checked" : ""}${av ? " disabled" : ""}> <b>${esc(tittel)}</b> <span>${esc(hva)}</span></label>`;
      deler.push(`<section class="lv-filer"><h3>Hvilke filer</h3>${radio("alle", "Alle filene", flertall(s.info.length, "fil", "filer"))}${radio(
        "valgte", "Valgt i listen", valgte ? flertall(valgte, "fil", "filer") : `${CMD}-klikk filer i listen`, !valgte,
      )}${radio("denne", "Bare denne filen", åpen ?? "", !åpen)}</section>`);
    }

    if (this.feil && (this.feil.nøkkel === "topp" || this.feil.nøkkel === this.nøkkel()))
      deler.push(`<p class="lv-feil" role="alert">${esc(this.feil.tekst)}</p>`);

    const ulesbare = eksport.flatMap((id) => {
      const grunn = s.uleseligGrunn(id);
      return grunn === undefined ? [] : [{ navn: navnFor.get(id) ?? id, grunn }];
    });
    const ulesbar = ulesbareTekst(ulesbare);
    if (ulesbar) deler.push(`<p class="lv-merk">${esc(ulesbar)}</p>`);

    deler.push(this.prøveboks());

    const ulest = eksport.filter((id) => s.uleseligGrunn(id) === undefined && s.harUsett(id)).map((id) => navnFor.get(id) ?? id);
    const ulestLinje = ulestTekst(ulest, eksport.filter((id) => s.uleseligGrunn(id) === undefined).length);
    if (ulestLinje) deler.push(`<p class="lv-merk">${esc(ulestLinje)} <button type="button" class="lenke" data-lv="les">Les gjennom</button></p>`);

    const ider = new Set(eksport);
    const steder = s.ut.steder.filter((st) => ider.has(st.fil));
    const uavklart = steder.filter((st) => st.st === "sjekk").length;
    if (uavklart) deler.push(`<p class="lv-merk">${esc(uavklartTekst(uavklart))} <button type="button" class="lenke" data-lv="uavklart">Gå gjennom dem</button></p>`);

    const låst = this.o.låst?.kodeform;
    deler.push(`<section class="lv-former"><h3>Slik står det i kopiene</h3>${KODEFORMER.map((k) => {
      const av = !!låst && låst !== k.id;
      return `<label class="lv-valg${av ? " av" : ""}"${av ? ` title="${esc(this.o.låst!.tekst)}"` : ""}><input type="radio" name="lv-form" data-lv="form" value="${k.id}"${s.modus === k.id ? " checked" : ""}${av ? " disabled" : ""}> <b>${esc(k.tittel)}</b> <span class="lv-prove">${k.id === "svart" ? `<span class="lv-svart"></span>` : esc(PRØVER[k.id])}</span><span class="lv-hva">${esc(k.hva)}</span></label>`;
    }).join("")}</section>`);

    if (s.modus === "svart") deler.push(this.hjemmelboks(steder));
    deler.push(this.fjernes(steder, eksport.length < s.info.length && s.info.length > 1 ? modus : null));

    const form = KODEFORMER.find((k) => k.id === s.modus)!;
    const lagbare = this.lagbare();
    const nektet = this.prøve?.status === "ferdig" ? this.prøve.hindre.filter((h) => !h.skrives && h.fileId && lagbare.includes(h.fileId)).length : 0;
    const n = Math.max(0, lagbare.length - nektet);
    const knapp = this.lager ? this.knappTekst ?? "Lager kopiene …" : lagbare.length === 0 ? "Ingen av filene kan leses" : `Lag ${flertall(n, "kopi", "kopier")}`;
    const av = this.lager || lagbare.length === 0 || this.ingentingMerket();
    return `<div class="dialog lv-dialog" role="dialog" aria-modal="true" aria-label="Før kopiene lages">
<h2 class="dialog-tittel">Før kopiene lages</h2>
<div class="dialog-innhold"><p class="lv-ingress">Velg hvordan kopiene skal se ut, og se over det Vuzuv fjerner. Originalene blir ikke rørt.</p>${deler.join("")}</div>
<footer class="dialog-fot"><span class="lv-fotnote">${esc(form.fot)}</span><span class="fyll"></span><button type="button" class="knapp" data-lv="lukk">Tilbake</button><button type="button" class="knapp hoved" data-lv="lag"${av ? " disabled" : ""}>${esc(knapp)}</button></footer></div>`;
  }

  private prøveboks(): string {
    const p = this.prøve;
    const linjer = prøvetekst(p, this.o.skannet);
    const rader = p?.status === "ferdig" ? p.hindre : [];
    const radMarkup = (h: Hinder) => {
      const ent = this.enheterFor(h);
      return `<li class="lv-hinder"><b>${esc(h.navn)}</b> <span>${esc(hinderlinje(h))}</span>${
        h.fileId ? ` <button type="button" class="lenke" data-lv="vis" data-fil="${esc(h.fileId)}"${h.funn[0]?.verdi ? ` data-verdi="${esc(h.funn[0].verdi)}"` : ""}>Vis</button>` : ""
      }${ent.length ? ` <button type="button" class="lenke" data-lv="skjul-overalt" data-ent="${esc(ent.join("\u0001"))}">Skjul overalt</button>` : ""}</li>`;
    };
    const ut: string[] = [];
    for (const l of linjer) {
      if (l.art === "går") ut.push(`<p class="lv-går">Vuzuv kontrollerer kopiene … <span class="lv-teller">${p && p.n ? `${Math.min(p.i + 1, p.n)} av ${p.n}` : ""}</span></p>`);
      else if (l.art === "rest") ut.push(`<h4>${esc(l.tekst)}</h4>`);
      else if (l.art === "rest-hva") ut.push(`<p>${esc(l.tekst)}</p><ul>${rader.filter((h) => h.skrives).map(radMarkup).join("")}</ul>`);
      else if (l.art === "nekt") ut.push(`<h4>${esc(l.tekst)}</h4><ul>${rader.filter((h) => !h.skrives).map(radMarkup).join("")}</ul>`);
      else ut.push(`<p class="lv-${l.art}">${esc(l.tekst)}</p>`);
    }
    return ut.length ? `<section class="lv-provebox" aria-live="polite">${ut.join("")}</section>` : "";
  }

  /** Entities of an obstacle's remaining values. */
  private enheterFor(h: Hinder): string[] {
    const verdier = new Set(h.funn.map((f) => f.verdi.toLowerCase()).filter(Boolean));
    return Object.values(this.s.ut.opplysninger).filter((e) => verdier.has(e.verdi.toLowerCase())).map((e) => e.id);
  }

  private hjemmelboks(steder: readonly Sted[]): string {
    const h = this.hjemmel;
    const deler = [`<label class="lv-bryter"><input type="checkbox" data-lv="hjemmel-på"${h.på ? " checked" : ""}> Vis hjemmel på sladden</label>
<p class="lv-hva">Til innsyn: hvert svarte felt får lovhjemmelen, for eksempel «${esc(kortHjemmel(h.standard))}».</p>`];
    if (h.på) {
      const typer = [...new Set(steder.filter((s) => s.st !== "behold").map((s) => this.s.ut.opplysninger[s.ent]?.type).filter(Boolean))] as Funntypeid[];
      const egne = Object.keys(h.perType).filter((t) => typer.includes(t as Funntypeid)).length;
      deler.push(`<label class="lv-felt">Hjemmel <input type="text" list="lv-hjemler" data-lv="hjemmel" value="${esc(h.standard)}"></label>
<datalist id="lv-hjemler">${HJEMLER.map((x) => `<option value="${esc(x.full)}" label="${esc(x.hva)}"></option>`).join("")}</datalist>
<button type="button" class="lenke" data-lv="hjemmeltyper">${this.visHjemmeltyper ? "Skjul typene" : `Egen hjemmel for enkelte typer${egne ? ` (${egne})` : ""}`}</button>`);
      if (this.visHjemmeltyper)
        deler.push(typer.map((t) => `<label class="lv-felt">${esc(FLERTALL[t] ?? typenavn(t))} <input type="text" list="lv-hjemler" data-lv="hjemmel-type" data-type="${t}" placeholder="Som over" value="${esc(h.perType[t] ?? "")}"></label>`).join(""));
      deler.push(`<p class="lv-hva">På feltet står den korte formen. Hele hjemlene står i «Hjemler for sladdingen.txt» i kopimappen, til svarbrevet.</p>`);
    }
    return `<section class="lv-hjemmel">${deler.join("")}</section>`;
  }

  private fjernes(steder: readonly Sted[], del: Eksportmodus | null): string {
    const ut = this.s.ut;
    const perEnt = new Map<string, Sted[]>();
    for (const st of steder) (perEnt.get(st.ent) ?? perEnt.set(st.ent, []).get(st.ent)!).push(st);
    const fjernet = [...perEnt].filter(([, l]) => l.some((x) => x.st !== "behold"));
    if (perEnt.size === 0) return `<section class="lv-fjernes"><h3>Dette fjernes</h3><p>Vuzuv fjerner ingenting. Merk det som skal skjules i dokumentene.</p></section>`;
    const antallSteder = fjernet.reduce((n, [, l]) => n + l.filter((x) => x.st !== "behold").length, 0);
    const gjelder = del === "denne" ? " Gjelder bare denne filen." : del === "valgte" ? (this.eksportfiler().length === 1 ? " Gjelder bare den valgte filen." : " Gjelder bare de valgte filene.") : "";
    const deler = [`<h3>Dette fjernes</h3><p>${esc(flertall(fjernet.length, "opplysning", "opplysninger"))} på ${esc(flertall(antallSteder, "sted", "steder"))}. Kryss bort det som skal stå.${gjelder}</p>`];
    const perType = new Map<Funntypeid, string[]>();
    for (const ent of perEnt.keys()) {
      const t = ut.opplysninger[ent].type;
      (perType.get(t) ?? perType.set(t, []).get(t)!).push(ent);
    }
    const rekke = [...TYPEREKKE, ...[...perType.keys()].filter((t) => !TYPEREKKE.includes(t))];
    for (const t of rekke) {
      const ider = perType.get(t);
      if (!ider) continue;
      ider.sort((a, b) => (ut.opplysninger[a].nr ?? Infinity) - (ut.opplysninger[b].nr ?? Infinity));
      const på = ider.filter((id) => perEnt.get(id)!.some((x) => x.st !== "behold")).length;
      const alle = på === ider.length;
      const vis = this.visTyper.has(t) ? ider : ider.slice(0, MAKS_BRIKKER);
      const brikker = vis.map((id) => {
        const l = perEnt.get(id)!;
        const fjern = l.filter((x) => x.st !== "behold").length;
        const tvil = l.some((x) => x.st === "sjekk");
        const tall = l.length > 1 ? ` <span class="lv-tall">${fjern && fjern < l.length ? `${fjern}/${l.length}` : l.length}</span>` : "";
        return `<button type="button" class="lv-brikke${fjern ? " på" : ""}${tvil ? " tvil" : ""}" data-lv="brikke" data-ent="${esc(id)}" title="${esc(this.utdrag(l[0]))}" aria-pressed="${fjern > 0}">${esc(ut.opplysninger[id].verdi)}${tall}</button>`;
      });
      if (ider.length > MAKS_BRIKKER)
        brikker.push(`<button type="button" class="lenke" data-lv="flere" data-type="${t}">${this.visTyper.has(t) ? "Vis færre" : `+${ider.length - MAKS_BRIKKER} til`}</button>`);
      deler.push(`<div class="lv-type"><label class="lv-bryter"><input type="checkbox" data-lv="type" data-type="${t}"${alle ? " checked" : ""}${
        på && !alle ? ` data-halv="1"` : ""
      }> ${esc(FLERTALL[t] ?? typenavn(t))} <span class="lv-tall">${på} av ${ider.length}</span></label><div class="lv-brikker">${brikker.join("")}</div></div>`);
    }
    return `<section class="lv-fjernes">${deler.join("")}</section>`;
  }

  private utdrag(st: Sted): string {
    const tekst = this.s.lesteFiler.find((f) => f.id === st.fil)?.text ?? "";
    return tekst.slice(Math.max(0, st.start - 36), st.end + 36).replace(/\r?\n/g, " · ");
  }

  // --- Events -----------------------------------------------------------------------------------

  private klikk(e: MouseEvent): void {
    const el = (e.target as Element | null)?.closest?.("[data-lv]") as HTMLElement | null;
    if (!el || el.hasAttribute("disabled") || el instanceof HTMLInputElement) return;
    switch (el.dataset.lv) {
      case "lukk":
      case "les":
        return this.lukk();
      case "uavklart": {
        const ider = new Set(this.eksportfiler());
        const første = this.s.ut.steder.find((st) => st.st === "sjekk" && ider.has(st.fil));
        this.lukk();
        if (første) this.s.gåTilSted(første.nøkkel);
        return;
      }
      case "vis": {
        this.lukk();
        this.s.visRest(el.dataset.fil!, el.dataset.verdi);
        return;
      }
      case "skjul-overalt": {
        const ent = new Set(el.dataset.ent!.split("\u0001"));
        const steder = this.s.ut.steder.filter((st) => ent.has(st.ent));
        this.s.settSteder(steder, "bytt", [...ent]);
        return;
      }
      case "brikke":
        return this.veksle([el.dataset.ent!]);
      case "flere": {
        const t = el.dataset.type!;
        if (this.visTyper.has(t)) this.visTyper.delete(t);
        else this.visTyper.add(t);
        return this.tegn();
      }
      case "hjemmeltyper":
        this.visHjemmeltyper = !this.visHjemmeltyper;
        return this.tegn();
      case "lag":
        void this.lag();
        return;
    }
  }

  private endring(e: Event): void {
    const el = e.target as HTMLInputElement;
    switch (el.dataset.lv) {
      case "modus":
        this.modusValg = el.value as Eksportmodus;
        this.tegn();
        return this.startPrøve();
      case "form":
        return this.velgForm(el.value as Kodeform);
      case "type": {
        const t = el.dataset.type;
        const eksport = new Set(this.eksportfiler());
        const ider = [...new Set(this.s.ut.steder.filter((st) => eksport.has(st.fil) && this.s.ut.opplysninger[st.ent]?.type === t).map((st) => st.ent))];
        return this.veksle(ider, !el.checked);
      }
      case "hjemmel-på":
        return this.settHjemmel({ ...this.hjemmel, på: el.checked });
      case "hjemmel": {
        const v = rensHjemmel(el.value);
        if (v) this.settHjemmel({ ...this.hjemmel, standard: v });
        return;
      }
      case "hjemmel-type": {
        const perType = { ...this.hjemmel.perType };
        const v = rensHjemmel(el.value);
        if (v) perType[el.dataset.type!] = v;
        else delete perType[el.dataset.type!];
        return this.settHjemmel({ ...this.hjemmel, perType });
      }
    }
  }

  velgForm(k: Kodeform): void {
    const låst = this.o.låst;
    if (låst?.kodeform && låst.kodeform !== k) {
      this.s.melding(låst.tekst);
      return this.tegn();
    }
    this.s.settKodeform(k);
    lagret.skriv("kodeform", k);
    this.tegn();
    this.startPrøve();
  }

  private settHjemmel(h: Hjemmeloppsett): void {
    this.hjemmel = h;
    lagret.skriv("hjemmel", JSON.stringify(h));
    this.s.settKodeform(this.s.modus);
    this.tegn();
    this.startPrøve();
  }

  /** A chip or a type switch: every place of the entities within the export files, one undo step. */
  private veksle(ent: string[], tilBehold?: boolean): void {
    const eksport = new Set(this.eksportfiler());
    const alle = this.s.ut.steder.filter((st) => ent.includes(st.ent));
    const steder = alle.filter((st) => eksport.has(st.fil));
    if (!steder.length) return;
    const behold = tilBehold ?? steder.some((st) => st.st !== "behold");
    const helt = ent.filter((id) => alle.filter((st) => st.ent === id).every((st) => eksport.has(st.fil)));
    this.s.settSteder(steder, behold ? "behold" : "bytt", helt);
  }

  // --- Making the copies ---------------------------------------------------------------------

  async lag(): Promise<void> {
    if (this.lager || !this.o.lagKopier) return;
    this.lager = true;
    this.feil = null;
    this.knappTekst = null;
    this.tegn();
    try {
      while (this.kjører) await new Promise((r) => setTimeout(r, 100));
      const f = this.forespørsel();
      const nøkkel = this.nøkkel();
      const eksport = this.eksportfiler();
      const navnFor = new Map(this.s.info.map((x) => [x.id, x.navn]));
      const ulesbare = eksport.flatMap((id) => {
        const grunn = this.s.uleseligGrunn(id);
        return grunn === undefined ? [] : [{ navn: navnFor.get(id) ?? id, grunn }];
      });
      try {
        const r = await this.o.lagKopier(f, (i, n) => {
          if (n > 1) {
            this.knappTekst = `Lag kopi ${i + 1} av ${n} …`;
            const b = this.åpen?.querySelector('[data-lv="lag"]');
            if (b) b.textContent = this.knappTekst;
          }
        });
        this.lager = false;
        this.lukk();
        this.visFerdig(r, f, ulesbareTekst(ulesbare));
      } catch (e) {
        this.lager = false;
        const melding = e instanceof Error ? e.message : String(e);
        const tekst = melding === ingenGrupperTekst() ? INGENTING_MERKET : forklarSkrivefeil(melding);
        if (this.åpen && melding !== ingenGrupperTekst()) {
          this.feil = { tekst, nøkkel: "topp" };
          this.tegn();
          this.feil = { tekst, nøkkel };
        } else {
          this.tegn();
          this.s.melding(tekst, { lang: true });
        }
      }
    } finally {
      this.lager = false;
      this.knappTekst = null;
    }
  }

  private visFerdig(r: Kopiresultat, f: Kopiforespørsel, ulesbare: string, forsøk = 1): void {
    const kodeform = f.kodeform;
    const d = this.o.rot.ownerDocument;
    const el = d.createElement("div");
    el.className = "slor lv-slor";
    const deler = r.mappe.replace(/[\\/]+$/, "").split(/[\\/]/);
    const mappe = `${deler.slice(-2).join("/")}/`;
    const notater = [...(r.eldre ?? []), ...[r.merknad, ulesbare].filter(Boolean).join("\n").split("\n").filter(Boolean)];
    const form = KODEFORMER.find((k) => k.id === kodeform)!;
    el.innerHTML = `<div class="dialog lv-ferdig" role="dialog" aria-modal="true" aria-label="Kopiene er laget">
<h2 class="dialog-tittel">Kopiene er laget</h2>
<div class="dialog-innhold"><p class="lv-navn">Vuzuv.</p>
<p>${esc(r.antall === 1 ? "1 kopi er" : `${r.antall} kopier er`)} ${r.fortsatt ? "lagt i kopimappen fra sist" : "laget"}. Originalene ligger urørt. Les gjennom før du deler dem.</p>
<p class="lv-mappe">${esc(mappe)}</p><div class="lv-sti" hidden><p>${esc(INGEN_FILBEHANDLER)}</p><p><code>${esc(r.mappe)}</code> <button type="button" class="knapp" data-lv="kopier-sti">${esc(KOPIER_STIEN)}</button></p></div>${notater.map((n) => `<p class="lv-merk">${esc(n)}</p>`).join("")}<p>${esc(form.ferdig)}</p></div>
<footer class="dialog-fot">${r.feilet?.length ? `<button type="button" class="knapp" data-lv="igjen" title="${esc(PRØV_IGJEN_HVA)}">Prøv igjen</button>` : ""}<button type="button" class="knapp" data-lv="tilbake">Tilbake til mappen</button><button type="button" class="knapp hoved" data-lv="apne">Åpne kopiene</button></footer></div>`;
    el.addEventListener("mousedown", (e) => {
      if (e.target === el) this.lukkFerdig();
    });
    el.addEventListener("click", (e) => {
      const b = (e.target as Element | null)?.closest?.("[data-lv]") as HTMLElement | null;
      if (b?.dataset.lv === "tilbake") this.lukkFerdig();
      else if (b?.dataset.lv === "igjen") void this.prøvIgjen(r, f, forsøk + 1, b);
      else if (b?.dataset.lv === "apne") {
        void (this.o.åpneKopier?.(r.mappe) ?? Promise.resolve(true)).then((åpnet) => {
          if (åpnet) return this.lukkFerdig();
          const felt = el.querySelector<HTMLElement>(".lv-sti");
          if (felt) felt.hidden = false;
        });
      } else if (b?.dataset.lv === "kopier-sti") {
        void kopierTekst(r.mappe).then((ja) => {
          if (ja) b.textContent = STIEN_KOPIERT;
        });
      }
    });
    this.o.rot.appendChild(el);
    leggØverst(el);
    this.ferdigEl = el;
  }

  /** The failed copies made again into the same folder; the first report stays, the try's own beside it. */
  private async prøvIgjen(r: Kopiresultat, f: Kopiforespørsel, forsøk: number, knapp: HTMLElement): Promise<void> {
    if (this.lager || !this.o.lagKopier || !r.feilet?.length) return;
    this.lager = true;
    knapp.setAttribute("disabled", "");
    knapp.textContent = "Prøver igjen …";
    const igjen: Kopiforespørsel = { ...f, filer: r.feilet, forsøk: { mappe: r.mappe, nr: forsøk } };
    try {
      const ny = await this.o.lagKopier(igjen, () => undefined);
      this.lukkFerdig();
      this.visFerdig(ny, igjen, "", forsøk);
    } catch (e) {
      knapp.removeAttribute("disabled");
      knapp.textContent = "Prøv igjen";
      const p = this.o.rot.ownerDocument.createElement("p");
      p.className = "lv-merk";
      p.setAttribute("role", "alert");
      p.textContent = forklarSkrivefeil(e instanceof Error ? e.message : String(e));
      this.ferdigEl?.querySelector(".dialog-innhold")?.appendChild(p);
    } finally {
      this.lager = false;
    }
  }

  avslutt(): void {
    this.lukket = true;
    if (this.vent) clearTimeout(this.vent);
    if (this.startTid) clearTimeout(this.startTid);
    (this.o.rot.ownerDocument.defaultView ?? window).removeEventListener("keydown", this.tast, true);
    this.lukk();
    this.lukkFerdig();
  }
}

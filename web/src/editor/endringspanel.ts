// The review's change history at work: each change is recorded when the
// screen has been quiet for 700 ms, the panel "Endringer" lists the entries,
// one of them can be taken out or the review taken back to it, and the log is
// exported through the review host.
import { VUZUV_VERSJON } from "../kjoring/konstanter";
import type { EgenMerking } from "../kjoring/skjulesalltid";
import { escapeHtml as esc, flertall } from "../grunn/sma";
import {
  egenBilde, egenNøkkel, fraBilde, forskjell, historikkbilde, lagEndring, loggCsv, loggnavn, loggPdf, MAKS_ENDRINGER, reverser,
  type Bilde, type Bruker, type Endring, type Endringsart, type Historikkontekst, type Loggart,
} from "./historikk";
import type { Lager, Listefil } from "./tilstand";
import { ALT, CMD } from "./tekster";

export interface Loggforespørsel {
  forslag: string;
  filtype: "csv" | "pdf";
  data: Uint8Array;
  art: Loggart;
  endringer: number;
}

/** One own marking changed from the screen: the entry before and after (null: none). */
export interface Egenendring {
  verdi: string;
  før: EgenMerking | null;
  etter: EgenMerking | null;
}

/** What the history needs of the review screen. */
export interface Historikkflate extends Historikkontekst {
  readonly lager: Lager;
  readonly info: Listefil[];
  readonly iGjennomgang?: boolean;
  /** The own markings that apply to this source. */
  readonly egneHer: readonly EgenMerking[];
  /** One undo step: the register and the own markings changed with it. */
  brukSteg(ny: Lager, egne?: Egenendring[]): void;
  melding(tekst: string, valg?: { angre?: boolean }): void;
  gåTilSted(nøkkel: string): void;
  visFil(id: string): void;
  finnSted(sti: string, start: number, end: number): string | undefined;
  førsteStedFor(entityKey: string | null, verdi: string | null): string | undefined;
}

export interface Historikkvalg {
  forelder: HTMLElement;
  endret?(): void;
  lagreLogg?(f: Loggforespørsel): Promise<string | null>;
  prosjektnavn?: string;
  prosjektId?: string;
  mappe?: string;
}

export const VENT_MS = 700;
const GJENNOMGANG_FØRST = "Avslutt gjennomgangen først (Esc).";
const klokkeslett = (iso: string) => {
  const d = new Date(iso);
  return `${String(d.getHours()).padStart(2, "0")}:${String(d.getMinutes()).padStart(2, "0")}`;
};

export class Endringslogg {
  endringer: Endring[] = [];
  bruker: Bruker | null = null;
  /** Counts up whenever the entries change, so the project saves the history only then. */
  versjon = 0;
  private prosjektId: string | undefined;
  private grunn: Bilde | null = null;
  /** Own markings changed from this screen since the pending entry began, by key. */
  private egne = new Map<string, Egenendring>();
  private tid: ReturnType<typeof setTimeout> | null = null;
  /** While a guided review runs, its decisions gather into one entry, however slowly they come. */
  private holdt = false;
  private panel: HTMLElement | null = null;
  private eksport = false;

  constructor(private readonly s: Historikkflate, private readonly o: Historikkvalg) {}

  bilde(lager: Lager = this.s.lager): Bilde {
    const sti = new Map(this.s.info.map((f) => [f.id, f.navn]));
    return historikkbilde(lager, (id) => sti.get(id), this.s.egneHer);
  }

  /** Own-marking changes made with the pending change. The list is updated by
   * the host later, so they are recorded as made rather than read from it. */
  egneEndret(endringer: readonly Egenendring[]): void {
    for (const x of endringer) {
      const k = egenNøkkel(x.verdi);
      this.egne.set(k, { ...x, før: this.egne.has(k) ? this.egne.get(k)!.før : x.før });
    }
  }

  private idFor = (sti: string) => this.s.info.find((f) => f.navn === sti)?.id;

  /** Before an undoable change: the register as it stands is the base of a pending entry. */
  før(lager: Lager): void {
    this.fullfør();
    this.grunn = this.bilde(lager);
  }

  /** After every applied register: the pending entry waits for quiet. */
  brukt(): void {
    if (!this.grunn || this.holdt) return;
    if (this.tid) clearTimeout(this.tid);
    this.tid = setTimeout(() => this.fullfør(), VENT_MS);
  }

  /** Holds the pending entry open (true) or writes it (false). */
  samle(på: boolean): void {
    this.holdt = på;
    if (på && this.tid) clearTimeout(this.tid);
    if (!på) this.fullfør();
  }

  fullfør(): void {
    if (this.tid) clearTimeout(this.tid);
    this.tid = null;
    const grunn = this.grunn;
    this.grunn = null;
    if (grunn) this.skriv(grunn);
  }

  /** Records the difference from `grunn` to now; nothing when nothing changed. */
  skriv(grunn: Bilde, valg: { art?: Endringsart; tekst?: string } = {}): Endring | null {
    // Own markings only as changed from here: the list may also change from another window.
    const ops = forskjell(grunn, this.bilde()).filter((op) => !op.k.startsWith("e|"));
    for (const [k, x] of this.egne) {
      const op = { k, ...(x.før ? { f: egenBilde(x.før) } : {}), ...(x.etter ? { e: egenBilde(x.etter) } : {}) };
      if (op.f !== op.e) ops.push(op);
    }
    this.egne.clear();
    if (!ops.length) return null;
    const e = lagEndring(ops, this.s, { ...valg, av: this.bruker });
    this.endringer.push(e);
    if (this.endringer.length > MAKS_ENDRINGER) this.endringer.splice(0, this.endringer.length - MAKS_ENDRINGER);
    this.versjon += 1;
    this.o.endret?.();
    this.tegn();
    return e;
  }

  /** Stored entries first, then those recorded so far; the last 500 stay. */
  start(lagrede: readonly Endring[], bruker: Bruker | null, prosjektId?: string): void {
    this.bruker = bruker;
    if (prosjektId) this.prosjektId = prosjektId;
    const nå = this.endringer.map((e) => (e.av || !bruker ? e : { ...e, av: bruker }));
    this.endringer = [...lagrede, ...nå].slice(-MAKS_ENDRINGER);
    if (lagrede.length) this.versjon += 1;
    this.tegn();
  }

  /** Takes out one change, keeping what was done later. */
  taUt(id: string): void {
    if (this.s.iGjennomgang) return this.s.melding(GJENNOMGANG_FØRST);
    this.fullfør();
    const e = this.endringer.find((x) => x.id === id);
    if (!e) return;
    const nå = this.bilde();
    const { bilde, konflikter } = reverser(nå, e.ops, true);
    if (konflikter === e.ops.length) return this.s.melding("Ingenting å ta ut: alt den endret, er endret senere.");
    if (!this.bruk(nå, bilde, { art: "tatt ut", tekst: `Tok ut: ${e.tekst}` }))
      return this.s.melding("Ingenting å ta ut: alt den endret, er endret senere.");
    const deler = konflikter ? ` ${konflikter === 1 ? "Én del" : `${konflikter} deler`} er endret senere og står som ${konflikter === 1 ? "den" : "de"} er.` : "";
    this.s.melding(`Tok ut «${e.tekst}».${deler}`, { angre: true });
  }

  /** Back to right after an entry (or before all of them, without an id). */
  tilbake(id: string | null): void {
    if (this.s.iGjennomgang) return this.s.melding(GJENNOMGANG_FØRST);
    this.fullfør();
    const i = id === null ? -1 : this.endringer.findIndex((x) => x.id === id);
    if (id !== null && i < 0) return;
    const senere = this.endringer.slice(i + 1);
    let b = this.bilde();
    const nå = b;
    for (const e of [...senere].reverse()) b = reverser(b, e.ops).bilde;
    const tekst = id === null
      ? "Tilbake til slik det var før endringene"
      : `Tilbake til kl. ${klokkeslett(this.endringer[i].tid)} (${senere.length} ${senere.length === 1 ? "endring" : "endringer"} tatt ut)`;
    if (!this.bruk(nå, b, { art: "tilbake", tekst })) return this.s.melding("Det er allerede slik.");
    this.s.melding(`${tekst}.`, { angre: true });
  }

  private bruk(nå: Bilde, mål: Bilde, valg: { art: Endringsart; tekst: string }): boolean {
    const ops = forskjell(nå, mål);
    if (ops.length === 0) return false;
    const lagt = new Date().toISOString().slice(0, 10);
    const egne = ops.filter((op) => op.k.startsWith("e|")).map((op): Egenendring => {
      const verdi = String(JSON.parse(op.e ?? op.f!).verdi);
      return { verdi, før: this.s.egneHer.find((m) => egenNøkkel(m.verdi) === op.k) ?? null, etter: op.e ? { ...JSON.parse(op.e), lagt } : null };
    });
    this.s.brukSteg(fraBilde(mål, this.s.lager, this.idFor), egne);
    // The step's own pending entry is this one.
    if (this.tid) clearTimeout(this.tid);
    this.tid = null;
    this.grunn = null;
    this.skriv(nå, valg);
    return true;
  }

  /** Goes to where a change was made. */
  vis(id: string): void {
    const e = this.endringer.find((x) => x.id === id);
    for (const op of e?.ops ?? []) {
      const [art, sti, a, b] = op.k.split("|");
      if (art === "s") {
        const n = this.s.finnSted(sti, Number(a), Number(b));
        if (n) return this.s.gåTilSted(n);
      } else if (art === "h" || art === "l" || art === "u") {
        const fil = this.idFor(sti);
        if (fil) return this.s.visFil(fil);
      } else if (art === "f" || art === "e") {
        const n = art === "f" ? this.s.førsteStedFor(op.k.slice(2), null) : this.s.førsteStedFor(null, op.k.slice(2));
        if (n) return this.s.gåTilSted(n);
      }
    }
    this.s.melding("Denne endringen har ikke et sted å vise.");
  }

  async eksporter(art: Loggart, filtype: "csv" | "pdf"): Promise<void> {
    if (!this.o.lagreLogg) return;
    this.fullfør();
    const info = { prosjektId: this.prosjektId ?? this.o.prosjektId, prosjektnavn: this.o.prosjektnavn, mappe: this.o.mappe, bruker: this.bruker, versjon: VUZUV_VERSJON };
    const forslag = loggnavn(art, filtype, this.o.prosjektnavn);
    try {
      const data = filtype === "csv" ? new TextEncoder().encode(loggCsv(this.endringer, art, info)) : await loggPdf(this.endringer, art, info);
      const sti = await this.o.lagreLogg({ forslag, filtype, data, art, endringer: this.endringer.length });
      if (sti) this.s.melding(`Lagret ${sti.split(/[\\/]/).pop()}.`);
    } catch (e) {
      this.s.melding(`Endringsloggen ble ikke lagret: ${e instanceof Error ? e.message : String(e)}`);
    }
  }

  avslutt(): void {
    if (this.tid) clearTimeout(this.tid);
    this.tid = null;
    this.grunn = null;
    this.egne.clear();
    this.lukk();
  }

  // --- Panel ------------------------------------------------------------------------------------

  get åpen(): boolean {
    return !!this.panel;
  }

  veksle(): void {
    if (this.panel) return this.lukk();
    this.fullfør();
    const el = this.o.forelder.ownerDocument.createElement("aside");
    el.className = "mv-endringer";
    el.setAttribute("aria-label", "Endringer");
    el.addEventListener("click", (e) => this.klikk(e));
    this.o.forelder.appendChild(el);
    this.panel = el;
    this.tegn();
  }

  lukk(): void {
    this.panel?.remove();
    this.panel = null;
    this.eksport = false;
  }

  private klikk(e: MouseEvent): void {
    const b = (e.target as Element | null)?.closest?.("[data-hk]") as HTMLElement | null;
    if (!b) return;
    const id = b.dataset.id ?? null;
    switch (b.dataset.hk) {
      case "lukk":
        return this.lukk();
      case "eksport":
        this.eksport = !this.eksport;
        return this.tegn();
      case "logg":
        return void this.eksporter(b.dataset.art as Loggart, b.dataset.type as "csv" | "pdf");
      case "ta-ut":
        return this.taUt(id!);
      case "tilbake":
        return this.tilbake(id);
      case "vis":
        return this.vis(id!);
    }
  }

  private tegn(): void {
    const el = this.panel;
    if (!el) return;
    const n = this.endringer.length;
    const tag: Record<Endringsart, string> = { angret: `${CMD}+Z`, "gjort om": `Shift+${CMD}+Z`, "tatt ut": "Tatt ut", tilbake: "Tilbake" };
    const eksport = this.o.lagreLogg && n
      ? `<button type="button" class="lenke" data-hk="eksport" title="Eksporter endringsloggen (CSV eller PDF)">Eksporter</button>${this.eksport ? `<div class="hk-eksport">${([
        ["delbar", "Delbar logg", "Når, hvem og hva slags endring. Uten opplysningene, filnavnene og prosjektets navn."],
        ["sensitiv", "Sensitiv logg", "Også hva som ble gjort, med opplysningene, i hvilke filer. Del den bare med dem som kan se saken."],
      ] as const).map(([art, tittel, hva]) => `<div class="hk-logg"><b>${tittel}</b> <span>${hva}</span> <button type="button" class="knapp" data-hk="logg" data-art="${art}" data-type="csv">CSV</button> <button type="button" class="knapp" data-hk="logg" data-art="${art}" data-type="pdf">PDF</button></div>`).join("")}</div>` : ""}`
      : "";
    const rader: string[] = [];
    let dag = "";
    [...this.endringer].reverse().forEach((e, i) => {
      const d = new Date(e.tid);
      const overskrift = dagtekst(d);
      if (overskrift !== dag) {
        dag = overskrift;
        rader.push(`<h4 class="hk-dag">${esc(dag)}</h4>`);
      }
      rader.push(`<div class="hk-rad"><span class="hk-tid">${klokkeslett(e.tid)}</span><button type="button" class="hk-tekst lenke" data-hk="vis" data-id="${esc(e.id)}">${esc(e.tekst)}</button>${
        e.art ? ` <span class="hk-tag">${esc(tag[e.art])}</span>` : ""
      }<button type="button" class="lenke" data-hk="ta-ut" data-id="${esc(e.id)}" title="Ta ut bare denne endringen; det som er gjort senere, står">Ta ut</button>${
        i === 0 ? `<span class="hk-nå">Nå</span>` : `<button type="button" class="lenke" data-hk="tilbake" data-id="${esc(e.id)}" title="Slik det var rett etter denne: alt som er gjort senere, tas ut">Tilbake hit</button>`
      }</div>`);
    });
    rader.push(n
      ? `<div class="hk-rad hk-først"><span>Slik det var før endringene</span><button type="button" class="lenke" data-hk="tilbake" title="Ta ut alle endringene i listen">Tilbake hit</button></div>`
      : `<p class="hk-tom">Ingen endringer ennå. Det du bestemmer i dokumentene, står her, og kan tas ut igjen.</p>`);
    el.innerHTML = `<header class="hk-topp"><h3>Endringer</h3><span>${esc(n ? `${flertall(n, "endring", "endringer")} · lagres med prosjektet` : "Lagres med prosjektet")}</span>${eksport}<button type="button" class="lukk" data-hk="lukk" title="Lukk (Esc)" aria-label="Lukk (Esc)">×</button></header><div class="hk-liste">${rader.join("")}</div>`;
  }
}

/** The heading of a day in the list; only its first letter is a capital. */
export function dagtekst(d: Date, nå = new Date()): string {
  const dager = Math.round((new Date(nå.getFullYear(), nå.getMonth(), nå.getDate()).getTime() - new Date(d.getFullYear(), d.getMonth(), d.getDate()).getTime()) / 86_400_000);
  if (dager === 0) return "I dag";
  if (dager === 1) return "I går";
  const t = d.toLocaleDateString("nb-NO", { weekday: "long", day: "numeric", month: "long" });
  return t.charAt(0).toUpperCase() + t.slice(1);
}

export const HISTORIKKTAST = `${ALT}+${CMD}+Z`;

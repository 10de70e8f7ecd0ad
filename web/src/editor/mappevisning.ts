// The review screen: one long-lived object written against the page's document
// (templates and events delegated by `data-act`), not a React component, since
// the word map's tens of thousands of spans are painted by class changes.
// Every change of the register goes through `sett`; every change the user makes
// goes through `endre`, which keeps the undo stack.
import type { Funn, Funntypeid } from "../detect/funn";
import { lagret } from "../innstillinger/lagret";
import { brukEgneMerkinger, leggTilEgenMerking, fjernEgenMerking, settEgenMerking, type EgenMerking } from "../kjoring/skjulesalltid";
import { gjelderKilde } from "../documents/egnemerkinger";
import { byggGjennomgang, opplysningFor, visningsmerke, type Gjennomgangsmodell, type Opplysning, type Sted } from "../retningslinjer/gjennomgang";
import type { Nummerbok } from "../retningslinjer/nummerbok";
import {
  bindNavn, erHeltOrd, fjernOpplysning, fulltNavnFor, gjettType, leggTilHandfunn, nyttRegister, settStatus, settStatusFor, slaAvTyper, utvidUtvalg,
  type Nymerke, type Register, type Status,
} from "../retningslinjer/register";
import { brukLagretFargelab } from "./fargelab";
import { lukkFargelab, vekslFargelab } from "./fargelabpanel";
import { lagErApent } from "../deler/lag";
import { erFiltype } from "../grunn/filtyper";
import { escapeHtml as esc, medPunktum, tidsgrense } from "../grunn/sma";
import { foretrekkerRoligBevegelse, nesteBilde, pause, send } from "../deler/skjerm";
import { Endringslogg, type Egenendring, type Loggforespørsel } from "./endringspanel";
import { Levering, type Eksportmodus, type Framdrift, type Hinder, type Kopiforespørsel, type Kopiresultat, type Kopiutkast } from "./levering";
import { flervalgPopHtml, kandidatPopHtml, popPlass, stedPopHtml } from "./funnpop";
import { ring, statuslinje, usettTekst, type Filstand } from "./filliste";
import { Ordkart } from "./ordkart";
import { Utkastvisning } from "./utkastvisning";
import {
  ALT, allerede, CMD, filart, flertall, klemZoom, korttype, lagreEtikett, lesehodeSteg, nesteZoom, pilletekst, skanneSammendrag, skjultNå, tast,
  TYPEREKKE, zoomEtikett, type Lagrestatus,
} from "./tekster";
import type { Ekstra, Gjengiver } from "./visning/kontrakt";
import { ZOOM_HENDELSE } from "./visning/kontrakt";
import { former, Sløring, type Formvalg } from "./sloring";
import { Søk, type Treff } from "./sok";
import { Registerpanel, type Registervert } from "./registerpanel";
import { gruppePå, tilbudteGrupper } from "./valg";
import { musOgTaster } from "./taster";
import { stegFra, Veiledning } from "./veiledning";
import type { Kodeform, Lager, Lestfil, Listefil, Låst } from "./tilstand";
import {
  antallAnsikter, avdekk, bruttLås, endredeSteder, erSynlig, filklikk, fremdrift, funnEtterAngre, gjenopprettLesing, iFlervalg,
  filFerdigLest, leggMotsatt, leggTilAngresteg, nyGjennomgangstilstand, skanningBegynner, skanningSlutter, taAngresteg, usetteDeler, veksle, vekslFlervalg,
  type Gjennomgangstilstand, type Kandidat, type Lesestatus,
} from "./gjennomgangstilstand";

export type { Kodeform, Lager, Lestfil, Listefil, Låst } from "./tilstand";
export type { Lesestatus } from "./gjennomgangstilstand";

export interface Prosjektkobling {
  navn: string | null;
  skrivbar: boolean;
  lagreNå(): Promise<void>;
  døp(navn: string | null): Promise<void>;
}

export interface Mappevalg {
  rot: HTMLElement;
  tittel: string;
  filer: Listefil[];
  gjengivere: readonly Gjengiver[];
  hentBytes(fil: Lestfil): Promise<Uint8Array>;
  skann?: boolean;
  av?: Funntypeid[];
  ansikter?: boolean;
  låst?: Låst;
  live?: boolean;
  kilde?: string;
  nummerbok?: { bok: Nummerbok; lagre(): void } | null;
  endret?(): void;
  prøvKopier?(f: Kopiforespørsel, framdrift: Framdrift): Promise<Hinder[]>;
  lagKopier?(f: Kopiforespørsel, framdrift: Framdrift): Promise<Kopiresultat>;
  /** One file's copy as the copy writer makes it, for «Vis kopien». */
  kopiutkast?(f: Kopiforespørsel): Promise<Kopiutkast>;
  lagreLogg?(f: Loggforespørsel): Promise<string | null>;
  ansikterEndret?(på: boolean): void;
  grupperEndret?(ider: string[]): void;
  egneMerkinger?(): void;
  egneOmfang?(verdi: string, kilder?: string[]): void;
  hjem?(): void;
  tilbake?(): void;
  tilValg?(harBeslutninger: boolean, ulagret: boolean): void;
  åpneKopier?(sti: string): Promise<boolean>;
  fullKode?(e: Opplysning): string;
}

const IKKE_I_TEKSTEN = "Dette ordet står ikke i teksten Vuzuv leser fra filen, og kan ikke skjules her.";
const AVSLUTT_FØRST = "Avslutt gjennomgangen først (Esc).";
/** What a running review refuses: it must be ended first. */
const UNDER_GJENNOMGANG = new Set(["fil", "rad", "rad-gjennom", "minikart", "uavklart", "kopi", "taster", "valg", "hjem", "angre", "eksporter", "lag-kopier", "endringer"]);
const ANIMER_HØYST_HVER = 30_000;
const DIAG_MAKS = 60;
const liten = (s: string): string => s.toLowerCase();

export class Mappevisning {
  readonly oppsett: Mappevalg;
  info: Listefil[];
  filer: Lestfil[] = [];
  lager: Lager;
  ut: Gjennomgangsmodell;
  versjon = 0;
  modus: Kodeform;
  ansikterPå: boolean;
  zoom: number;
  tilpasning = 1;
  skjultePaneler: { v: boolean; h: boolean };
  egneListe: EgenMerking[] = [];
  prosjekt: Prosjektkobling | null = null;
  lagrestatus: Lagrestatus = { s: "venter" };
  åpnet = new Set<string>();
  nyttSidenSist: Record<string, string> = {};
  /** The last events of the diagnostics, kept in memory only: they hold document text. */
  diagnose: string[] = [];
  readonly levering: Levering;
  readonly historikk: Endringslogg;

  private filplass = new Map<string, number>();
  private stedFor = new Map<string, Sted>();
  /** Per opened file, the key of the place each word belongs to. */
  private ordSted = new Map<string, (string | undefined)[]>();
  private ordkart = new Map<string, Ordkart>();
  private lasting = new Map<string, Promise<Ordkart | null>>();
  private visningsfeil = new Map<string, string>();
  private uleselig = new Map<string, string>();
  private forhåndsvist = new Set<string>();
  private bildeanalyser = new Map<string, Ekstra>();
  private ui: Gjennomgangstilstand = nyGjennomgangstilstand();
  private lesekø: { fil: Lestfil; funn: Funn[]; stille: boolean }[] = [];
  private avspilling: Promise<void> | null = null;
  private tidtakere = new Set<ReturnType<typeof setTimeout>>();
  private nummerTid: ReturnType<typeof setTimeout> | null = null;
  private toastTid: ReturnType<typeof setTimeout> | null = null;
  private egneVentende = 0;
  private lyttere: [EventTarget, string, EventListener, boolean?][] = [];
  private lukket = false;
  private tegnetMarkup = new Map<string, string>();
  private minikartmerker = new Map<string, HTMLElement>();
  private minikartVenter = false;
  private el: Record<string, HTMLElement> = {};
  /** The guided review ("Gjennomgang"). */
  veiledning!: Veiledning;
  søk!: Søk;
  sløring!: Sløring;
  private søketreff: Treff | null = null;

  constructor(o: Mappevalg) {
    this.oppsett = o;
    this.info = o.filer.map((f) => ({ ...f, ext: f.ext.toLowerCase() }));
    this.info.forEach((f, i) => this.filplass.set(f.id, i));
    this.lager = { ...nyttRegister([], o.av ?? []), slør: [], ansiktUt: [] };
    const kodeform = lagret.les("kodeform");
    this.modus = o.låst?.kodeform ?? (kodeform === "full" || kodeform === "lapp" || kodeform === "svart" ? kodeform : "kort");
    this.ansikterPå = o.ansikter !== false || o.låst?.ansikter === true;
    const paneler = lagret.les("paneler") ?? "";
    this.skjultePaneler = { v: paneler.includes("v"), h: paneler.includes("h") };
    this.zoom = klemZoom(Number(lagret.les("zoom") ?? 1));
    this.ut = byggGjennomgang(this.lager, []);
    this.levering = new Levering(this, {
      rot: o.rot, skannet: o.skann !== false, låst: o.låst, prøvKopier: o.prøvKopier, lagKopier: o.lagKopier, åpneKopier: o.åpneKopier,
    });
    this.bygg();
    brukLagretFargelab();
    this.veiledning = new Veiledning(this.veiledningsvert());
    this.søk = new Søk(this.søkevert(), this.oppsett.rot.querySelector(".mv-sokplass") as HTMLElement);
    this.sløring = new Sløring({
      rulle: this.el.rulle,
      lager: () => this.lager,
      endre: (l) => this.endre(l as Lager),
      melding: (t, v) => this.melding(t, v),
      åpenFil: () => {
        const f = this.ui.åpenDok ? this.info.find((x) => x.id === this.ui.åpenDok) : undefined;
        return f ? { id: f.id, art: filart(f.ext).art } : null;
      },
      iKopi: () => this.ui.viserKopi,
      ansikterLåst: () => (this.oppsett.låst?.ansikter ? this.oppsett.låst.tekst : null),
      opptatt: () => {
        if (!this.veiledning.løper) return false;
        this.melding(AVSLUTT_FØRST);
        return true;
      },
      tegnDokbar: () => this.tegnDokbar(),
      lytt: (m, t, f, fang) => this.lytt(m, t, f, fang),
    });
    this.oppsett.rot.ownerDocument.body.classList.toggle("ansikter-av", !this.ansikterPå);
    this.tegnAlt();
    this.historikk = new Endringslogg(this, {
      forelder: this.el.midt, endret: () => o.endret?.(), lagreLogg: o.lagreLogg, prosjektnavn: o.tittel, mappe: o.kilde,
    });
    this.taiBruk();
  }

  // --- Markup -------------------------------------------------------------------------------

  private bygg(): void {
    const d = this.oppsett.rot.ownerDocument;
    this.oppsett.rot.innerHTML = `
<div class="mv${this.oppsett.live ? "" : " rolig"}">
  <header class="mv-topp" data-dra-vindu="">
    <button type="button" class="merke" data-act="hjem" title="Til startskjermen"><span class="merke-navn">Vuzuv</span></button>
    <span class="mv-sokplass"></span>
    <span class="mv-lagring" role="status"></span>
    <span class="fyll"></span>
    <button type="button" class="topp-lenke" data-act="endringer" title="Endringer (${ALT}+${CMD}+Z)">Endringer</button>
    <button type="button" class="topp-lenke" data-act="valg" title="Tilbake til «Før skanningen» for denne mappen">Skannevalg</button>
    <button type="button" class="topp-lenke" data-act="hjem" title="Tilbake til startskjermen">Startskjermen</button>
    <button type="button" class="topp-lenke taster" data-act="taster" title="Hurtigtaster" aria-label="Hurtigtaster">?</button>
  </header>
  <div class="mv-kropp">
    <aside class="mv-filer" aria-label="Filer i mappen"></aside>
    <button type="button" class="mv-kant v" data-act="panel-v"></button>
    <main class="mv-midt">
      <div class="mv-dokbar"></div>
      <div class="mv-rulle" tabindex="-1"></div>
      <div class="mv-minikart" aria-hidden="true"></div>
      <div class="mv-pille" hidden></div>
      <div class="mv-multi" hidden></div>
    </main>
    <button type="button" class="mv-kant h" data-act="panel-h"></button>
    <aside class="mv-register" aria-label="Mappens register"></aside>
  </div>
  <div class="mv-toast" role="status" hidden></div>
  <div class="mv-pop" role="dialog" hidden></div>
  <div class="mv-modal" hidden></div>
</div>`;
    const finn = (s: string) => this.oppsett.rot.querySelector(s) as HTMLElement;
    this.el = {
      mv: finn(".mv"), topp: finn(".mv-topp"), lagring: finn(".mv-lagring"), filer: finn(".mv-filer"), dokbar: finn(".mv-dokbar"),
      midt: finn(".mv-midt"), rulle: finn(".mv-rulle"), minikart: finn(".mv-minikart"), pille: finn(".mv-pille"), multi: finn(".mv-multi"), register: finn(".mv-register"),
      toast: finn(".mv-toast"), pop: finn(".mv-pop"), modal: finn(".mv-modal"), kantV: finn(".mv-kant.v"), kantH: finn(".mv-kant.h"),
    };
    if (!this.oppsett.live) d.body.classList.add("rolig");
    this.brukZoom();
    this.tegnAlt();
  }

  private settMarkup(navn: string, el: HTMLElement, html: string): void {
    if (this.tegnetMarkup.get(navn) === html) return;
    this.tegnetMarkup.set(navn, html);
    el.innerHTML = html;
  }

  private lytt(mål: EventTarget, type: string, f: (e: Event) => void, fang = false): void {
    const l = f as EventListener;
    mål.addEventListener(type, l, fang);
    this.lyttere.push([mål, type, l, fang]);
  }

  private taiBruk(): void {
    const rot = this.oppsett.rot;
    const vindu = rot.ownerDocument.defaultView ?? window;
    this.lytt(rot, "click", (e) => this.klikk(e as MouseEvent));
    this.lytt(rot, "mousedown", (e) => this.ned(e as MouseEvent));
    this.lytt(rot, "mouseover", (e) => this.over(e as MouseEvent));
    this.lytt(rot, "mouseout", (e) => this.over(e as MouseEvent, true));
    this.lytt(rot, "contextmenu", (e) => this.kontekst(e as MouseEvent));
    this.lytt(vindu, "mouseup", (e) => this.opp(e as MouseEvent));
    this.lytt(vindu, "keydown", (e) => this.tastNed(e as KeyboardEvent));
    this.lytt(vindu, "keyup", (e) => this.tastOpp(e as KeyboardEvent));
    this.lytt(vindu, "resize", () => {
      this.lukkPop();
      this.tilpass();
      this.etter(260, () => this.tilpass());
    });
    this.lytt(vindu, "vuzuv-lagre", () => void this.lagreNå());
    this.lytt(vindu, "vuzuv-eksporter", (e) => {
      const denne = (e as CustomEvent).detail === "denne" && this.ui.åpenDok;
      this.eksporter(denne ? "denne" : this.ui.valgteFiler.size ? "valgte" : "alle");
    });
    this.lytt(this.el.rulle, "scroll", () => this.merkSett());
    this.lytt(this.el.rulle, "xl-ark", () => void nesteBilde().then(() => this.merkSett()));
    this.lytt(this.el.register, "scroll", () => this.registerpanel?.flereRader());
    this.lytt(this.el.rulle, "wheel", (e) => this.hjul(e as WheelEvent));
    this.lytt(vindu, "mousemove", (e) => this.panorer(e as MouseEvent));
    this.lytt(this.el.rulle, "gesturestart", (e) => {
      e.preventDefault();
      this.ui.zoomVedKnip = this.zoom;
    });
    this.lytt(this.el.rulle, "gesturechange", (e) => {
      const g = e as Event & { scale?: number; clientX?: number; clientY?: number };
      if (!this.ui.zoomVedKnip || !g.scale) return;
      e.preventDefault();
      this.settZoom(this.ui.zoomVedKnip * g.scale, g.clientX !== undefined ? { x: g.clientX, y: g.clientY ?? 0 } : undefined);
    });
    this.lytt(this.el.rulle, "gestureend", () => {
      this.ui.zoomVedKnip = 0;
    });
  }

  private etter(ms: number, f: () => void): ReturnType<typeof setTimeout> {
    const t = setTimeout(() => {
      this.tidtakere.delete(t);
      if (!this.lukket) f();
    }, ms);
    this.tidtakere.add(t);
    return t;
  }

  private logg(hendelse: string): void {
    if (lagret.les("diag") !== "1") return;
    const nå = new Date();
    const tid = [nå.getHours(), nå.getMinutes(), nå.getSeconds()].map((x) => String(x).padStart(2, "0")).join(":");
    this.diagnose.push(`${tid} ${hendelse}`);
    if (this.diagnose.length > DIAG_MAKS) this.diagnose.splice(0, this.diagnose.length - DIAG_MAKS);
  }

  // --- The one update step --------------------------------------------------------------------

  /** Applies a new register: model, maps, saving, trial and the policy's lock. */
  sett(ny: Lager): void {
    const før = this.lager;
    const førUt = this.ut;
    this.lager = ny;
    this.versjon += 1;
    const bok = this.oppsett.nummerbok?.bok ?? null;
    this.ut = byggGjennomgang(ny, this.filer, bok, førUt);
    if (bok?.endret()) {
      if (this.nummerTid) clearTimeout(this.nummerTid);
      this.nummerTid = this.etter(800, () => this.oppsett.nummerbok?.lagre());
    }
    // A change of decisions keeps every place where it is: only the touched files' places are new.
    const endring = endredeSteder(førUt, this.ut);
    if (endring) {
      for (const fil of endring.filer) for (const x of this.ut.perFil[fil] ?? []) this.stedFor.set(x.nøkkel, x);
    } else {
      this.stedFor = new Map(this.ut.steder.map((s) => [s.nøkkel, s]));
      this.ordSted.clear();
    }
    this.oppsett.endret?.();
    this.historikk?.brukt();
    this.planleggPrøve();
    this.sjekkLås(før, førUt);
    if (!endring) return this.tegnAlt();
    // One paint: the panels (each replaced only where its markup changed) and the changed places' words.
    this.tegnTopp();
    this.tegnFiler();
    this.tegnDokbar();
    this.tegnRegister();
    this.tegnFlervalg();
    const doc = this.ui.åpenDok;
    const iDok = doc ? endring.steder.filter((x) => x.fil === doc) : [];
    if (doc && endring.ents.size) for (const x of this.ut.perFil[doc] ?? []) if (endring.ents.has(x.ent)) iDok.push(x);
    this.maleSteder(iDok);
    for (const x of iDok) {
      const m = this.minikartmerker.get(x.nøkkel);
      if (m) m.className = `mk ${x.st}`;
    }
    if (ny.slør !== før.slør || ny.ansiktUt !== før.ansiktUt) this.sløring?.tegn();
  }

  private planleggPrøve(): void {
    this.levering?.planlegg();
    this.levering?.oppdater();
  }

  private sjekkLås(før: Lager, førUt: Gjennomgangsmodell): void {
    const låst = this.oppsett.låst;
    if (!låst?.typer.length) return;
    const brutt = bruttLås(før, førUt, this.lager, this.ut, this.stedFor, låst.typer);
    if (brutt.size) this.melding(`${låst.tekst}: ${[...brutt].map((t) => liten(korttype(t))).join(" og ")} skjules alltid.`);
  }

  /** A change made by the user: one undo step. */
  private endre(ny: Lager, egne?: Egenendring[]): void {
    this.historikk.før(this.lager);
    if (egne) this.historikk.egneEndret(egne);
    leggTilAngresteg(this.ui, { lager: this.lager, egne });
    this.sett(ny);
  }

  /** Undo (1) or redo (-1): the scan's findings are never undone. */
  angre(retning: 1 | -1 = 1): void {
    const steg = taAngresteg(this.ui, retning);
    if (!steg) return;
    this.historikk.fullfør();
    const bilde = this.historikk.bilde();
    leggMotsatt(this.ui, retning, steg, this.lager);
    this.sett({ ...steg.lager, funn: funnEtterAngre(this.lager.funn, steg.lager.funn) });
    const egne = steg.egne ?? [];
    const spill = retning > 0 ? [...egne].reverse().map((x) => ({ ...x, før: x.etter, etter: x.før })) : egne;
    this.historikk.egneEndret(spill);
    this.historikk.skriv(bilde, { art: retning > 0 ? "angret" : "gjort om" });
    for (const x of spill) this.egenEndring(settEgenMerking(x.verdi, x.etter));
    this.melding(retning > 0 ? "Angret." : "Gjort om.");
  }

  get harBestemt(): boolean {
    return this.ui.angre.length > 0 || (this.lager.slør?.length ?? 0) > 0;
  }

  get ulagretUnderLesing(): boolean {
    return this.lagrestatus.s === "venter" && this.harBestemt;
  }

  get lesteFiler(): Lestfil[] {
    return this.filer;
  }

  get angrestakk(): number {
    return this.ui.angre.length;
  }

  get lesestatus(): Lesestatus {
    return { sett: [...this.ui.lesteDeler], åpnet: [...this.åpnet], doc: this.ui.åpenDok };
  }

  get fremdrift(): { ferdig: number; filer: number; uavklart: number } {
    return fremdrift(this.info, this.uleselig, this.ut, (id) => this.usette(id));
  }

  private usette(id: string): string[] {
    if (this.uleselig.has(id)) return [];
    const k = this.ordkart.get(id);
    return usetteDeler(this.ui.lesteDeler, id, k?.visning.enOmGangen ? k.visning.deler.map((d) => d.id) : null);
  }

  // --- Own markings ---------------------------------------------------------------------------

  /** Applies the own-markings list to every read file's findings. */
  brukEgne(liste: EgenMerking[]): void {
    this.egneListe = [...liste];
    if (this.egneVentende > 0) this.egneVentende -= 1;
    const uten = this.lager.funn.filter((f) => f.source !== "liste");
    const lest = new Set(this.filer.map((f) => f.id));
    const perFil = new Map<string, Funn[]>();
    const andre: Funn[] = [];
    for (const f of uten) {
      if (!lest.has(f.fileId)) andre.push(f);
      else (perFil.get(f.fileId) ?? perFil.set(f.fileId, []).get(f.fileId)!).push(f);
    }
    const funn = [...andre];
    for (const fil of this.filer) funn.push(...brukEgneMerkinger(perFil.get(fil.id) ?? [], liste, fil.text, fil.id, "liste", this.oppsett.kilde));
    this.sett({ ...this.lager, funn });
  }

  private egenEndring(løfte: Promise<EgenMerking[]>): void {
    this.egneVentende += 1;
    løfte.catch((e) => {
      this.egneVentende = Math.max(0, this.egneVentende - 1);
      this.melding(e instanceof Error ? e.message : String(e));
    });
  }

  private egenFor(verdi: string): EgenMerking | null {
    return this.egneListe.find((m) => liten(m.verdi) === liten(verdi)) ?? null;
  }

  // --- Project and saving ---------------------------------------------------------------------

  koblProsjekt(binding: Prosjektkobling | null, status: Lagrestatus): void {
    this.prosjekt = binding;
    this.lagrestatus = status;
    this.tegnAlt();
  }

  lagring(status: Lagrestatus): void {
    if (status.s === "lagrer" && this.lagrestatus.s === "lagret") return;
    if (status.s === "lagret") {
      const nå = Date.now();
      if (status.selv || nå - this.ui.lagringAnimert >= ANIMER_HØYST_HVER) {
        this.ui.lagringAnimert = nå;
        this.el.lagring.classList.remove("animer");
        void this.el.lagring.offsetWidth;
        this.el.lagring.classList.add("animer");
      }
    }
    this.lagrestatus = status;
    this.tegnTopp();
  }

  async lagreNå(): Promise<void> {
    const p = this.prosjekt;
    if (!p?.skrivbar) {
      this.melding(this.lagrestatus.s === "av" ? this.lagrestatus.tekst : "Denne mappen lagres ikke.");
      return;
    }
    if (this.lagrestatus.s === "venter") {
      this.melding("Lagres når skanningen er ferdig.");
      return;
    }
    try {
      await p.lagreNå();
      this.ui.lagringBekreftet = Date.now();
      this.tegnTopp();
      this.etter(1600, () => this.tegnTopp());
    } catch (e) {
      this.melding(`Vuzuv fikk ikke lagret: ${e instanceof Error ? e.message : String(e)}`);
    }
  }

  /** Restores saved work: the register, what was seen and opened, the open file. */
  gjenopprett(state: { lager: Lager; status?: Partial<Lesestatus>; nytt?: Record<string, string> }, tekst?: string): void {
    const nytt = state.nytt ?? {};
    gjenopprettLesing(this.ui.lesteDeler, this.åpnet, state.status, nytt);
    this.nyttSidenSist = { ...nytt };
    if (JSON.stringify(state.lager) !== JSON.stringify(this.lager)) {
      this.ui.angre = [];
      this.ui.gjørOm = [];
    }
    this.sett(state.lager);
    const doc = state.status?.doc;
    if (doc && this.filplass.has(doc)) void this.visDok(doc);
    if (tekst) this.melding(tekst);
  }

  // --- Scan progress --------------------------------------------------------------------------

  åpner(): void {
    this.ui.åpner = true;
    this.visPille({ før: "Åpner …", navn: "", etter: "" });
    this.tegnFiler();
  }

  gjørKlar(på: boolean): void {
    if (this.ui.iBakgrunnen) return;
    this.venteskjerm(på);
    this.el.topp.classList.toggle("venter", på);
  }

  venterPåFørste(på: boolean): void {
    this.venteskjerm(på);
  }

  private venteskjerm(på: boolean): void {
    this.ui.venterPåLeser = på;
    const d = this.oppsett.rot.ownerDocument;
    let lag = d.querySelector<HTMLElement>(".mv-vent");
    if (på && !lag) {
      lag = d.createElement("div");
      lag.className = "mv-vent";
      lag.innerHTML = `<div class="mv-vent-kort"><span class="merke-navn">Vuzuv</span><strong>Gjør klar leseren …</strong><span>Første gang tar det litt tid.</span></div>`;
      d.body.append(lag);
    } else if (!på) lag?.remove();
    this.el.pille.classList.toggle("skjult", på);
  }

  skanningStart(): void {
    skanningBegynner(this.ui, this.info.map((f) => f.id), new Set(this.filer.map((f) => f.id)));
    this.el.topp.classList.add("skanner");
    this.oppsett.rot.ownerDocument.body.classList.add("skanner");
    this.pille();
    this.tegnAlt();
  }

  filLeses(id: string): void {
    this.ui.leserNå = id;
    this.ui.lestAndel.set(id, Math.max(0.02, this.ui.lestAndel.get(id) ?? 0));
    this.pille();
    this.tegnFiler();
  }

  filForhånd(fil: Lestfil): void {
    if (!this.ui.skanner || this.ui.iBakgrunnen || this.filer.some((f) => f.id === fil.id) || this.ui.åpenDok) return;
    this.forhåndsvist.add(fil.id);
    this.ui.avdekketTil?.set(fil.id, -1);
    this.leggTilFil(fil);
    void this.visDok(fil.id);
  }

  bilderFor(id: string, analyser: Ekstra): void {
    if (analyser.sider || analyser.bilde || analyser.medier) this.bildeanalyser.set(id, analyser);
  }

  filLest(fil: Lestfil, funn: Funn[], stille = false): void {
    this.lesekø.push({ fil, funn, stille });
    this.spillVidere();
  }

  /**
   * Starts the player when files wait and none plays. A file handed over as the player ends (its loop
   * has found the queue empty, its promise is not yet settled) is played by the next one.
   */
  private spillVidere(): void {
    if (this.avspilling || !this.lesekø.length || this.lukket) return;
    this.avspilling = this.spillKø().finally(() => {
      this.avspilling = null;
      this.spillVidere();
    });
  }

  filKlar(fil: Lestfil): void {
    this.leggTilFil(fil);
    const funn = brukEgneMerkinger([], this.egneListe, fil.text, fil.id, "liste", this.oppsett.kilde);
    this.sett({ ...this.lager, funn: [...this.lager.funn.filter((f) => f.fileId !== fil.id || f.source === "hånd"), ...funn] });
    if (!this.ui.åpenDok) void this.visDok(fil.id);
  }

  filUleselig(id: string, grunn: string): void {
    if (!this.filplass.has(id) || this.filer.some((f) => f.id === id && !this.forhåndsvist.has(id)) || this.uleselig.get(id) === grunn) return;
    if (this.forhåndsvist.delete(id)) {
      this.filer = this.filer.filter((f) => f.id !== id);
      this.ordkart.get(id)?.lukk();
      this.ordkart.delete(id);
    }
    this.uleselig.set(id, grunn);
    if (this.ui.åpenDok === id && !this.ui.skanner) void this.visDok(id);
    this.tegnFiler();
  }

  private leggTilFil(fil: Lestfil): void {
    this.filer = [...this.filer.filter((f) => f.id !== fil.id), fil].sort((a, b) => (this.filplass.get(a.id) ?? 0) - (this.filplass.get(b.id) ?? 0));
  }

  private animert(): boolean {
    const d = this.oppsett.rot.ownerDocument;
    return !!this.oppsett.live && !this.ui.iBakgrunnen && !this.ui.valgtUnderSkann && !foretrekkerRoligBevegelse() && d.visibilityState !== "hidden";
  }

  private async spillKø(): Promise<void> {
    while (this.lesekø.length && !this.lukket) {
      // Files shown without animation are taken together: one model for all of them.
      if (!this.lesekø[0].stille && this.animert()) {
        /* played one by one below */
      } else {
        const samlet: typeof this.lesekø = [];
        while (this.lesekø.length && (this.lesekø[0].stille || !this.animert()) && !this.forhåndsvist.has(this.lesekø[0].fil.id)) samlet.push(this.lesekø.shift()!);
        if (samlet.length) {
          this.spillStille(samlet);
          await nesteBilde();
          continue;
        }
      }
      const neste = this.lesekø.shift()!;
      try {
        await this.spillFil(neste.fil, neste.funn, neste.stille);
      } catch (e) {
        console.warn("gjennomgang:", neste.fil.name, e);
        filFerdigLest(this.ui, neste.fil.id);
        this.ui.lesehode = null;
        this.tegnAlt();
      }
    }
  }

  private spillStille(samlet: { fil: Lestfil; funn: Funn[] }[]): void {
    const ider = new Set(samlet.map((x) => x.fil.id));
    for (const { fil } of samlet) {
      this.leggTilFil(fil);
      filFerdigLest(this.ui, fil.id);
    }
    const funn = this.lager.funn.filter((f) => !ider.has(f.fileId) || f.source === "hånd");
    for (const x of samlet) funn.push(...x.funn);
    this.sett({ ...this.lager, funn });
    if (this.ui.åpenDok && ider.has(this.ui.åpenDok) && !this.el.rulle.contains(this.ordkart.get(this.ui.åpenDok)?.el ?? null)) void this.visDok(this.ui.åpenDok, true);
  }

  private async spillFil(fil: Lestfil, funn: Funn[], stille: boolean): Promise<void> {
    const id = fil.id;
    if (this.forhåndsvist.has(id)) {
      await this.lasting.get(id);
      this.forhåndsvist.delete(id);
      const k = this.ordkart.get(id);
      if (k && (k.fil.text !== fil.text || this.bildeanalyser.has(id))) {
        k.lukk();
        this.ordkart.delete(id);
      }
    }
    this.ui.avdekketTil?.set(id, -1);
    this.leggTilFil(fil);
    const hånd = this.lager.funn.filter((f) => f.fileId === id && f.source === "hånd");
    this.sett({ ...this.lager, funn: [...this.lager.funn.filter((f) => f.fileId !== id), ...hånd, ...funn] });
    if (stille || !this.animert()) {
      filFerdigLest(this.ui, id);
      if (this.ui.åpenDok === id && !this.el.rulle.contains(this.ordkart.get(id)?.el ?? null)) await this.visDok(id, true);
      this.tegnAlt();
      return;
    }
    await this.visDok(id, this.ui.åpenDok === id);
    const k = this.ordkart.get(id);
    const ord = k ? k.ord.filter((p) => p.erOrd).length : 0;
    if (k && ord > 0) {
      const alleOrd = k.ord.map((p, i) => (p.erOrd ? i : -1)).filter((i) => i >= 0);
      const { w, steg } = lesehodeSteg(ord);
      let vist = -1;
      for (const pos of steg) {
        if (!this.animert() || this.lukket) break;
        this.ui.lesehode = { doc: id, pos: alleOrd[Math.min(pos, ord - 1)], w };
        for (let i = Math.min(pos, ord - 1); i >= 0; i--) {
          const p = k.ord[alleOrd[i]];
          if (p.e >= 0) {
            if (p.e > vist) vist = p.e;
            break;
          }
        }
        avdekk(this.ui, id, vist, this.ut.perFil[id] ?? []);
        this.ui.lestAndel.set(id, Math.min(1, pos / ord));
        this.male();
        this.tegnFiler();
        await nesteBilde();
      }
    }
    this.ui.lesehode = null;
    filFerdigLest(this.ui, id);
    this.visAnsikter(k);
    this.tegnAlt();
    await pause(120);
  }

  private visAnsikter(k: Ordkart | undefined): void {
    if (!k) return;
    k.el.classList.remove("ansikter-skjult");
    for (const a of k.el.querySelectorAll(".ansikt")) a.classList.add("funnet");
  }

  /** The user takes over: the rest is read in the background, without animation. */
  overta(): void {
    if (!this.ui.skanner || this.ui.iBakgrunnen || this.ui.venterPåLeser) return;
    this.ui.iBakgrunnen = true;
    for (const k of this.ordkart.values()) this.visAnsikter(k);
    this.pille();
  }

  async skanningFerdig(filer: Lestfil[], funn: Funn[], stille = false): Promise<void> {
    // Files wait only while a player plays them; one handed over as a player ends gets the next player.
    while (this.avspilling && !this.lukket) await this.avspilling.catch(() => undefined); // the end below sets every file and finding, played or not
    if (this.lukket) return;
    this.filer = [...filer].sort((a, b) => (this.filplass.get(a.id) ?? 0) - (this.filplass.get(b.id) ?? 0));
    for (const k of this.ordkart.values()) this.visAnsikter(k);
    skanningSlutter(this.ui, this.info.map((f) => f.id));
    this.ui.åpner = false;
    this.el.topp.classList.remove("skanner");
    this.oppsett.rot.ownerDocument.body.classList.remove("skanner");
    this.venteskjerm(false);
    this.el.pille.hidden = true;
    this.sett({ ...this.lager, funn: [...funn, ...this.lager.funn.filter((f) => f.source === "hånd")] });
    const åpen = this.ui.åpenDok && this.ordkart.has(this.ui.åpenDok);
    if (!((this.ui.iBakgrunnen || this.ui.valgtUnderSkann) && åpen)) {
      const første = this.info.find((f) => this.filer.some((l) => l.id === f.id)) ?? this.info[0];
      if (første) await this.visDok(første.id, this.ui.åpenDok === første.id);
    }
    this.ui.iBakgrunnen = false;
    this.ui.valgtUnderSkann = false;
    void nesteBilde().then(() => this.merkSett());
    if (stille) return;
    const ansikter = this.ansikterIAlt();
    const uavklart = this.ut.steder.filter((s) => s.st === "sjekk").length;
    this.melding(skanneSammendrag(this.ut.steder.length, ansikter, this.info.length - this.uleselig.size, uavklart, this.uleselig.size));
  }

  skanningFeilet(melding: string): void {
    skanningSlutter(this.ui, this.info.map((f) => f.id));
    this.lesekø = [];
    this.el.topp.classList.remove("skanner");
    this.oppsett.rot.ownerDocument.body.classList.remove("skanner");
    this.venteskjerm(false);
    this.el.pille.hidden = true;
    this.tegnAlt();
    this.melding(melding);
  }

  private pille(): void {
    if (!this.ui.skanner) return;
    const id = this.ui.leserNå;
    const i = id ? (this.filplass.get(id) ?? 0) + 1 : 0;
    const navn = id ? this.info[i - 1]?.navn ?? null : null;
    this.visPille(pilletekst(navn, i, this.info.length, this.ui.iBakgrunnen));
  }

  private visPille(t: { før: string; navn: string; etter: string }): void {
    const knapp = this.ui.skanner && !this.ui.iBakgrunnen
      ? ` <button type="button" class="lenke" data-act="overta">Jobb mens den leser <kbd>Esc</kbd></button>`
      : "";
    this.el.pille.innerHTML = `${esc(t.før)}${t.navn ? ` <b>${esc(t.navn)}</b>` : ""}${esc(t.etter)}${knapp}`;
    this.el.pille.hidden = false;
  }

  // --- Document view --------------------------------------------------------------------------

  private lastVisning(id: string): Promise<Ordkart | null> {
    const har = this.ordkart.get(id);
    if (har) return Promise.resolve(har);
    const igang = this.lasting.get(id);
    if (igang) return igang;
    const fil = this.filer.find((f) => f.id === id);
    if (!fil) return Promise.resolve(null);
    const g = this.oppsett.gjengivere.find((x) => x.kan(fil.ext.toLowerCase()));
    if (!g) {
      this.visningsfeil.set(id, `Vuzuv kan ikke vise .${fil.ext} ennå.`);
      return Promise.resolve(null);
    }
    const d = this.oppsett.rot.ownerDocument;
    const jobb = (async () => {
      const bytes = await tidsgrense(this.oppsett.hentBytes(fil), 60_000, "Filen ble ikke lest");
      const visning = await tidsgrense(g.gjengi(bytes, fil, d, this.bildeanalyser.get(id)), 60_000, "Visningen ble ikke ferdig");
      if (this.lukket) {
        visning.lukk?.();
        return null;
      }
      const k = new Ordkart(fil, visning, d, this.el.rulle);
      if (this.ui.skanner && this.animert()) k.el.classList.add("ansikter-skjult");
      k.påBygget = (fra, til) => {
        if (this.ui.åpenDok !== id) return;
        this.male(fra, til);
        this.planleggMinikart();
      };
      this.ordkart.set(id, k);
      this.ordSted.delete(id);
      this.visningsfeil.delete(id);
      return k;
    })()
      .catch((e) => {
        this.visningsfeil.set(id, e instanceof Error ? e.message : String(e));
        return null;
      })
      .finally(() => this.lasting.delete(id));
    this.lasting.set(id, jobb);
    return jobb;
  }

  /** Shows a file in the middle; `behold` keeps the scroll position. */
  async visDok(id: string, behold = false): Promise<void> {
    const bytte = this.ui.åpenDok !== id;
    this.ui.åpenDok = id;
    const art = this.info.find((f) => f.id === id);
    this.sløring?.filByttet(art ? filart(art.ext).art : null);
    if (!this.ui.skanner) this.åpnet.add(id);
    if (bytte) this.ui.fokus = null;
    this.oppsett.endret?.();
    this.tegnFiler();
    const k = await this.lastVisning(id);
    if (this.ui.åpenDok !== id || this.lukket) return;
    const rulle = this.el.rulle;
    if (k) {
      if (rulle.firstElementChild !== k.el) rulle.replaceChildren(k.el);
      if (this.ui.viserKopi) void this.visUtkast();
    } else {
      const boks = this.oppsett.rot.ownerDocument.createElement("div");
      boks.className = "mv-feilboks";
      const grunn = this.uleselig.get(id);
      boks.textContent =
        this.visningsfeil.get(id) ??
        (grunn && !this.ui.skanner ? `${medPunktum(`Vuzuv kan ikke lese denne filen: ${grunn}`)} Den blir ikke med i kopiene.` : this.filer.some((f) => f.id === id) ? "Filen kan ikke vises." : "Filen leses …");
      rulle.replaceChildren(boks);
    }
    if (!behold) rulle.scrollTop = 0;
    this.lukkPop();
    this.male();
    this.tegnAlt();
    this.tilpass();
    // A file short enough to be shown whole is read without a scroll.
    void nesteBilde().then(() => this.merkSett());
  }

  /** The open file's words, each with the first place that covers it. */
  private stederIOrd(id: string): (string | undefined)[] {
    const har = this.ordSted.get(id);
    if (har) return har;
    const k = this.ordkart.get(id);
    const ut: (string | undefined)[] = k ? new Array(k.ord.length) : [];
    if (k) {
      for (const s of this.ut.perFil[id] ?? []) {
        const r = k.ordFor(s.start, s.end);
        if (!r) continue;
        for (let i = r[0]; i <= r[1]; i++) if (!ut[i] && k.ord[i].erOrd) ut[i] = s.nøkkel;
      }
    }
    this.ordSted.set(id, ut);
    return ut;
  }

  /** The place a word of an opened file belongs to. */
  private stedVedOrd(id: string, i: number): Sted | undefined {
    const n = this.stederIOrd(id)[i];
    return n === undefined ? undefined : this.stedFor.get(n);
  }

  private synlig(s: Sted): boolean {
    return erSynlig(s, this.ui.avdekketTil);
  }

  /** The code a place stands as in the copy, genitive included. */
  kodeFor(s: Sted): string {
    const e = this.ut.opplysninger[s.ent];
    const merke = this.modus === "full" ? this.oppsett.fullKode?.(e) ?? e.token : `[${visningsmerke(e)}]`;
    const genitiv = e.type === "person" && /\p{L}{2}s$/u.test(s.tekst.trim()) && !/s$/.test(e.verdi);
    return merke + (genitiv ? "s" : "");
  }

  /** Paints the open file's built words, or one range of them. */
  male(fra = 0, til = Infinity): void {
    const id = this.ui.åpenDok;
    const k = id ? this.ordkart.get(id) : undefined;
    if (!k || !id) return;
    this.maleOmråde(k, id, fra, til);
    k.speil();
  }

  /** Paints the words of some places of the open file (and nothing else); many places paint the whole file. */
  private maleSteder(steder: readonly (Sted | undefined)[]): void {
    const id = this.ui.åpenDok;
    const k = id ? this.ordkart.get(id) : undefined;
    if (!k || !id) return;
    const områder: [number, number][] = [];
    let ord = 0;
    for (const s of steder) {
      if (!s || s.fil !== id) continue;
      const r = k.ordFor(s.start, s.end);
      if (!r) continue;
      områder.push(r);
      ord += r[1] - r[0] + 1;
    }
    if (!områder.length) return;
    if (ord > k.ord.length / 4) return this.male();
    områder.sort((a, b) => a[0] - b[0]);
    let [a, b] = områder[0];
    for (const [x, y] of områder.slice(1)) {
      if (x <= b + 1) b = Math.max(b, y);
      else {
        this.maleOmråde(k, id, a, b + 1);
        [a, b] = [x, y];
      }
    }
    this.maleOmråde(k, id, a, b + 1);
    k.speil();
  }

  private maleNøkler(nøkler: readonly (string | null | undefined)[]): void {
    this.maleSteder(nøkler.map((n) => (n ? this.stedFor.get(n) : undefined)));
  }

  private maleOmråde(k: Ordkart, id: string, fra: number, til: number): void {
    const steder = this.stederIOrd(id);
    const fokus = this.ui.fokus;
    const hl = this.ui.uthevet;
    const multi = new Set<number>();
    for (const m of this.ui.flervalg) if (m.doc === id) for (let i = Math.min(m.a, m.b); i <= Math.max(m.a, m.b); i++) multi.add(i);
    const drag = this.ui.draUtvalg?.doc === id ? this.ui.draUtvalg : null;
    const hode = this.ui.lesehode?.doc === id ? this.ui.lesehode : null;
    const kopi = this.ui.viserKopi;
    const svart = this.modus === "svart";
    const pdf = k.visning.art === "pdf";
    const slutt = Math.min(til, k.ord.length);
    const treff = this.søketreff?.fil === id ? k.ordFor(this.søketreff.start, this.søketreff.end) : null;
    const førsteOrd = new Map<string, number>();
    for (let i = Math.max(0, fra); i < slutt; i++) {
      const p = k.ord[i];
      const span = p.span;
      if (!span) continue;
      let c = p.erOrd ? "w" : "s";
      if (p.erOrd && p.s < 0) c += " ut";
      const nøkkel = steder[i];
      const s = nøkkel === undefined ? undefined : this.stedFor.get(nøkkel);
      let tekst = p.tekst;
      span.removeAttribute("data-tok");
      if (s && this.synlig(s)) {
        const r = k.ordFor(s.start, s.end)!;
        c += ` m ${s.st}`;
        if (i === r[0]) c += " first";
        if (i === r[1] || steder[i + 1] !== nøkkel) c += " last";
        if (s.nøkkel === fokus) c += " fokus";
        if (s.nøkkel === this.ui.pekerPå) c += " hov";
        if (hl && s.ent === hl) c += " hl";
        const sveip = this.ui.sveipForsinkelse.get(s.nøkkel);
        if (sveip !== undefined && s.st !== "behold") {
          c += " sweep";
          span.style.setProperty("--d", `${sveip + 26 * (i - r[0])}ms`);
        }
        span.dataset.o = s.nøkkel;
        if (i === r[0]) {
          const kode = this.kodeFor(s);
          span.dataset.tok = kode;
          span.setAttribute("aria-description", s.st === "behold" ? "får stå" : s.st === "sjekk" ? `uavklart, ${kode}` : `skjules som ${kode}`);
        }
        if (kopi && s.st !== "behold") {
          if (!førsteOrd.has(s.nøkkel) && i === r[0]) {
            førsteOrd.set(s.nøkkel, i);
            c += svart ? " ktok svart" : " ktok";
            if (!(svart && pdf)) tekst = this.kodeFor(s);
          } else c += pdf ? (svart ? " ktok svart" : " ktok dekk") : " skjul";
        }
      } else {
        delete span.dataset.o;
        span.removeAttribute("aria-description");
      }
      if (multi.has(i) && !(s && this.synlig(s))) c += " msel";
      if (drag && i >= Math.min(drag.a, drag.b) && i <= Math.max(drag.a, drag.b)) c += " sel";
      if (treff && i >= treff[0] && i <= treff[1]) c += " treff";
      if (hode) {
        const avstand = hode.pos - i;
        if (avstand >= 0 && avstand < hode.w) c += " lese";
        else if (avstand >= 0 && avstand < 4 * hode.w) c += " spor";
      }
      if (span.className !== c) span.className = c;
      if (span.textContent !== tekst) span.textContent = tekst;
    }
  }

  private tilpass(): void {
    const k = this.ui.åpenDok ? this.ordkart.get(this.ui.åpenDok) : undefined;
    const rom = this.el.rulle.clientWidth - 40;
    let fit = 1;
    if (k && rom > 200) {
      const skala = this.zoom * this.tilpasning;
      let bredest = 0;
      for (const side of k.el.querySelectorAll<HTMLElement>(".pdf-side, .vis-word-omslag > section")) bredest = Math.max(bredest, side.offsetWidth / skala);
      if (bredest > 0) fit = Math.min(1, rom / (bredest * this.zoom));
    }
    if (Math.abs(fit - this.tilpasning) < 0.005) return;
    this.tilpasning = fit;
    this.brukZoom();
  }

  /** Zooms around a point of the window (the pointer), else around the middle of the view. */
  settZoom(z: number, punkt?: { x: number; y: number }): void {
    const r = this.el.rulle;
    const før = this.zoom * this.tilpasning;
    const py = punkt ? punkt.y - r.getBoundingClientRect().top : r.clientHeight / 2;
    const innhold = r.scrollTop + py;
    this.zoom = klemZoom(z);
    lagret.skriv("zoom", String(this.zoom));
    this.brukZoom();
    const f = (this.zoom * this.tilpasning) / før;
    if (f !== 1 && Number.isFinite(f)) {
      r.scrollTop = Math.max(0, innhold * f - py);
      const f0 = this.ui.åpenDok ? this.info.find((x) => x.id === this.ui.åpenDok) : undefined;
      r.scrollLeft = f0 && erFiltype(f0.ext, "csv") ? r.scrollLeft * f : Math.max(0, (r.scrollWidth - r.clientWidth) / 2);
    }
    this.lukkPop();
    void nesteBilde().then(() => send(ZOOM_HENDELSE));
  }

  /**
   * The wheel over the document: Shift alone scrolls sideways; with the command key (Ctrl here) it zooms at the
   * pointer, a mouse notch counted as at most 40. A touchpad pinch comes as a gesture (its scale) or as Ctrl and the wheel.
   */
  private hjul(e: WheelEvent): void {
    if (this.ui.skanner && !this.ui.iBakgrunnen) this.overta();
    const dy = e.deltaMode === 1 ? e.deltaY * 40 : e.deltaY;
    if (e.ctrlKey || e.metaKey) {
      e.preventDefault();
      if (!dy) return;
      this.settZoom(this.zoom * Math.exp(-Math.sign(dy) * Math.min(Math.abs(dy), 40) * 0.005), { x: e.clientX, y: e.clientY });
      return;
    }
    if (e.shiftKey && !e.altKey && dy && !e.deltaX) {
      e.preventDefault();
      this.el.rulle.scrollLeft += dy;
    }
  }

  /** A press that pans the document: the middle button anywhere, the left one beside words and controls. */
  private startPanorering(e: MouseEvent): boolean {
    const r = this.el.rulle;
    const mål = e.target as Element;
    if (!r.contains(mål) || this.veiledning.løper) return false;
    const venstre = e.button === 0 && !e.ctrlKey && !e.metaKey && !e.shiftKey && !this.sløring.på && !mål.closest?.(".w, .s, button, a, input, select, textarea, label, [data-act], [contenteditable]");
    if (e.button !== 1 && !venstre) return false;
    if (r.scrollWidth <= r.clientWidth && r.scrollHeight <= r.clientHeight) return false;
    e.preventDefault();
    this.lukkPop();
    this.ui.panorering = { x: e.clientX, y: e.clientY, venstre: r.scrollLeft, topp: r.scrollTop, på: false };
    return true;
  }

  private panorer(e: MouseEvent): void {
    const p = this.ui.panorering;
    if (!p) return;
    const dx = e.clientX - p.x;
    const dy = e.clientY - p.y;
    if (!p.på && Math.hypot(dx, dy) < 4) return;
    if (!p.på) {
      p.på = true;
      this.el.rulle.classList.add("drar");
    }
    this.el.rulle.scrollLeft = p.venstre - dx;
    this.el.rulle.scrollTop = p.topp - dy;
  }

  /** The minimap is measured in the next frame: its marks follow the laid-out words. */
  private planleggMinikart(): void {
    if (this.minikartVenter) return;
    this.minikartVenter = true;
    void nesteBilde().then(() => {
      this.minikartVenter = false;
      if (!this.lukket) this.tegnMinikart();
    });
  }

  /** One mark per visible place of the open file whose first word is laid out, at its height in the scroll. */
  tegnMinikart(): void {
    const kart = this.el.minikart;
    this.minikartmerker.clear();
    kart.replaceChildren();
    const id = this.ui.åpenDok;
    const k = id ? this.ordkart.get(id) : undefined;
    const r = this.el.rulle;
    if (!id || !k || !r.contains(k.el) || !(r.scrollHeight > 0)) return;
    kart.style.top = `${r.offsetTop}px`;
    kart.style.height = `${r.clientHeight}px`;
    const null0 = r.getBoundingClientRect().top - r.scrollTop;
    const d = this.oppsett.rot.ownerDocument;
    const merker = d.createDocumentFragment();
    for (const s of this.ut.perFil[id] ?? []) {
      if (!this.synlig(s)) continue;
      const o = k.ordFor(s.start, s.end);
      const span = o ? k.ord[o[0]].span : undefined;
      const b = span?.getBoundingClientRect();
      if (!b || (!b.width && !b.height)) continue;
      const m = d.createElement("button");
      m.type = "button";
      m.tabIndex = -1;
      m.className = `mk ${s.st}`;
      m.dataset.act = "minikart";
      m.dataset.o = s.nøkkel;
      m.style.top = `${(((b.top - null0) / r.scrollHeight) * 100).toFixed(2)}%`;
      merker.append(m);
      this.minikartmerker.set(s.nøkkel, m);
    }
    kart.append(merker);
  }

  private brukZoom(): void {
    this.el.rulle?.style.setProperty("--zoom", (this.zoom * this.tilpasning).toFixed(4));
    this.tegnDokbar();
    if (this.el.minikart) this.planleggMinikart();
  }

  private settPaneler(uten: { v: boolean; h: boolean }): void {
    this.skjultePaneler = uten;
    lagret.skriv("paneler", `${uten.v ? "v" : ""}${uten.h ? "h" : ""}`);
    this.el.mv.classList.toggle("uten-v", uten.v);
    this.el.mv.classList.toggle("uten-h", uten.h);
    this.tegnKanter();
    this.etter(240, () => this.tilpass());
  }

  private merkSett(): void {
    const id = this.ui.åpenDok;
    const k = id ? this.ordkart.get(id) : undefined;
    if (!id || !k || this.ui.skanner) return;
    const r = this.el.rulle;
    if (r.scrollTop + r.clientHeight < r.scrollHeight - 40) return;
    const del = k.visning.enOmGangen ? k.visning.deler.find((d) => !d.el.hidden)?.id ?? "main" : "main";
    const nøkkel = `${id}:${del}`;
    if (this.ui.lesteDeler.has(nøkkel)) return;
    this.ui.lesteDeler.add(nøkkel);
    this.oppsett.endret?.();
    this.tegnFiler();
  }

  /** Goes to a place: opens its file, focuses it and scrolls it into view. */
  async gåTil(nøkkel: string, åpnePop = false): Promise<void> {
    const s = this.stedFor.get(nøkkel);
    if (!s) return;
    if (this.førGjennomgangZoom !== null && this.ui.åpenDok !== s.fil) this.angreGjennomgangZoom();
    if (this.ui.åpenDok !== s.fil) {
      await this.visDok(s.fil);
      await pause(40);
    }
    this.ui.fokus = nøkkel;
    this.male();
    const k = this.ordkart.get(s.fil);
    const r = k?.ordFor(s.start, s.end);
    const span = r ? k!.span(r[0]) : undefined;
    if (!span) {
      this.melding("Dette stedet står ikke i selve dokumentet (for eksempel i egenskapene eller et bilde).");
      return;
    }
    this.visDelMed(k!, span);
    if (this.veiledning.løper) this.forstørrSmåttTrykk(span);
    await this.rullTil(span);
    if (åpnePop) this.åpneStedPop(nøkkel);
  }

  /** The zoom before a review raised it, null when it did not. */
  private førGjennomgangZoom: number | null = null;

  /** During a review small print is enlarged: a scanned word under 18 px to 24 px, a PDF word under 10 px to 16 px. */
  private forstørrSmåttTrykk(span: HTMLElement): void {
    const side = span.closest(".pdf-side");
    if (!side) return;
    const høyde = span.getBoundingClientRect().height;
    if (!(høyde > 0)) return;
    const fil = this.ui.åpenDok ? this.info.find((f) => f.id === this.ui.åpenDok) : undefined;
    const nr = Number((side as HTMLElement).dataset.side || "1");
    const skannet = !!fil && (filart(fil.ext).art === "bilde" || !!this.bildeanalyser.get(fil.id)?.sider?.[nr - 1]);
    const [under, mål] = skannet ? [18, 24] : [10, 16];
    if (høyde >= under) return;
    const ny = Math.min(3, Math.max(this.zoom, (this.zoom * mål) / høyde));
    if (ny / this.zoom < 1.05) return;
    if (this.førGjennomgangZoom === null) this.førGjennomgangZoom = this.zoom;
    this.zoom = ny;
    this.brukZoom();
    send(ZOOM_HENDELSE);
  }

  private angreGjennomgangZoom(): void {
    if (this.førGjennomgangZoom === null) return;
    this.zoom = this.førGjennomgangZoom;
    this.førGjennomgangZoom = null;
    this.brukZoom();
    this.tilpass();
    send(ZOOM_HENDELSE);
  }

  /** In a view of one part at a time, shows the part holding the word. */
  private visDelMed(k: Ordkart, span: HTMLElement): void {
    if (!k.visning.enOmGangen) return;
    const del = k.visning.deler.find((d) => d.el.contains(span));
    if (!del || !del.el.hidden) return;
    for (const d of k.visning.deler) d.el.hidden = d !== del;
  }

  /** Scrolls a word into view: during a review it stays put inside a band above the review bar. */
  private async rullTil(span: HTMLElement): Promise<void> {
    const r = this.el.rulle;
    const vr = r.getBoundingClientRect();
    const sr = span.getBoundingClientRect();
    const topp = sr.top - vr.top;
    const høyde = r.clientHeight;
    let mål: number;
    if (this.veiledning.løper) {
      const rom = høyde - this.veiledning.barHøyde;
      const helt = sr.left >= vr.left && sr.right <= vr.right;
      if (topp >= 0.12 * høyde && topp <= Math.min(0.55 * høyde, rom) && helt) return;
      mål = r.scrollTop + topp - Math.min(0.3 * høyde, 0.4 * rom);
    } else {
      if (topp >= 30 && sr.bottom - vr.top <= høyde - 150) return;
      mål = r.scrollTop + topp - høyde / 2 + sr.height / 2;
    }
    const rolig = foretrekkerRoligBevegelse() || Math.abs(mål - r.scrollTop) > 4 * høyde || !this.oppsett.live;
    if (typeof r.scrollTo === "function") r.scrollTo({ top: mål, behavior: rolig ? "auto" : "smooth" });
    else r.scrollTop = mål;
    if (!rolig) await pause(380);
  }

  private veiledningsvert() {
    return {
      forelder: this.oppsett.rot.querySelector(".mv-midt") as HTMLElement,
      levende: () => !!this.oppsett.live && !foretrekkerRoligBevegelse(),
      modell: () => this.ut,
      sted: (n: string) => this.stedFor.get(n),
      lager: () => this.lager,
      sett: (r: Register) => this.sett({ ...this.lager, ...r }),
      åpneSteg: () => {
        this.historikk.før(this.lager);
        leggTilAngresteg(this.ui, { lager: this.lager });
      },
      forkastSteg: () => void this.ui.angre.pop(),
      samleEndringer: (på: boolean) => this.historikk.samle(på),
      angreZoom: () => this.angreGjennomgangZoom(),
      åpenDok: () => this.ui.åpenDok,
      rulle: () => this.el.rulle,
      visDok: (id: string, behold?: boolean) => this.visDok(id, behold),
      gåTil: (n: string) => this.gåTil(n),
      ordTopp: (n: string) => {
        const s = this.stedFor.get(n);
        const k = s && this.ordkart.get(s.fil);
        const r = k?.ordFor(s!.start, s!.end);
        const span = r ? k!.span(r[0]) : undefined;
        return span ? span.getBoundingClientRect().top - this.el.rulle.getBoundingClientRect().top : null;
      },
      filnavn: (id: string) => this.info.find((f) => f.id === id)?.navn ?? id,
      filplass: (id: string) => this.filplass.get(id) ?? 0,
      kodeFor: (s: Sted) => this.kodeFor(s),
      melding: (t: string, v?: { angre?: boolean }) => this.melding(t, v),
      sveip: (l: Sted[], mellom: number) => this.sveip(l, mellom),
      nullstillMarkering: () => {
        this.lukkPop();
        this.ui.uthevet = null;
        this.ui.pekerPå = null;
        this.male();
      },
    };
  }

  private søkevert() {
    return {
      filer: () => this.filer.map((f) => ({ id: f.id, navn: this.info.find((x) => x.id === f.id)?.navn ?? f.name, ext: f.ext, text: f.text })),
      gåTil: async (t: Treff) => {
        if (this.ui.åpenDok !== t.fil) await this.visDok(t.fil);
        const k = this.ordkart.get(t.fil);
        const r = k?.ordFor(t.start, t.end);
        const span = r ? k!.span(r[0]) : undefined;
        this.male();
        if (!span) return false;
        this.visDelMed(k!, span);
        await this.rullTil(span);
        return true;
      },
      skjul: (t: Treff, tekst: string) => {
        const r = this.ordkart.get(t.fil)?.ordFor(t.start, t.end) ?? [0, 0];
        this.bekreftKandidat({ kind: "new", doc: t.fil, a: r[0], b: r[1], s: t.start, e: t.end, type: gjettType(tekst), verdi: tekst }, "alle");
      },
      merk: (t: Treff | null) => {
        // Every new search clears the mark first; without one there is nothing to paint again.
        if (t === this.søketreff) return;
        this.søketreff = t;
        this.male();
      },
      melding: (t: string) => this.melding(t),
    };
  }

  /** Starts a review of an entity's visible places (or of all unresolved ones without an entity). */
  gåGjennom(ent: string | null, valg: { fly?: boolean; stegÅpent?: boolean } = {}): void {
    if (ent) {
      const e = this.ut.opplysninger[ent];
      const steder = this.stederFor(ent).filter((s) => this.synlig(s));
      void this.veiledning.start(steder.map((s) => s.nøkkel), { tittel: e?.verdi ?? "", ent, utenFly: !valg.fly, stegÅpent: valg.stegÅpent });
    } else {
      const steder = this.ut.steder.filter((s) => s.st === "sjekk" && this.synlig(s));
      void this.veiledning.start(steder.map((s) => s.nøkkel), { tittel: "Uavklart", utenFly: !valg.fly, stegÅpent: valg.stegÅpent });
    }
  }

  private stederFor(ent: string): Sted[] {
    return this.ut.steder.filter((s) => s.ent === ent);
  }

  // --- Marking ----------------------------------------------------------------------------------

  /** A candidate from a word range of the open view. */
  lagKandidat(doc: string, a: number, b: number, utvid: boolean): Kandidat | null {
    const k = this.ordkart.get(doc);
    const fil = this.filer.find((f) => f.id === doc);
    if (!k || !fil) return null;
    [a, b] = [Math.min(a, b), Math.max(a, b)];
    while (a < b && (!k.ord[a].erOrd || k.ord[a].s < 0)) a++;
    while (b > a && (!k.ord[b].erOrd || k.ord[b].s < 0)) b--;
    const r = k.tekstFor(a, b);
    if (!r) return null;
    let [s, e] = r;
    if (utvid && a === b) {
      const u = utvidUtvalg(fil.text, s, e);
      const ur = k.ordFor(u.start, u.end);
      if (ur && u.start <= s && u.end >= e && k.blokkFor(ur[0]) === k.blokkFor(a) && k.blokkFor(ur[1]) === k.blokkFor(a)) {
        [s, e] = [u.start, u.end];
        [a, b] = ur;
      }
    }
    const tekst = fil.text.slice(s, e).replace(/\s+/g, " ").trim();
    const type = gjettType(tekst);
    let verdi = tekst;
    if (type === "person") {
      if (utvid && !/\s/.test(tekst)) verdi = fulltNavnFor(tekst, this.ut, this.filer);
      else if (/^\p{L}{2,}s$/u.test(tekst) && this.filer.some((f) => erHeltOrd(f.text, tekst.slice(0, -1)))) verdi = tekst.slice(0, -1);
    }
    const kand: Kandidat = { kind: "new", doc, a, b, s, e, type, verdi };
    if (verdi !== tekst) {
      const i = fil.text.indexOf(verdi, Math.max(0, s - verdi.length));
      if (i >= 0 && i >= s - verdi.length && i <= e) {
        kand.s = i;
        kand.e = i + verdi.length;
      } else {
        const annen = this.filer.find((f) => f.text.includes(verdi));
        if (annen) {
          kand.fil = annen.id;
          kand.s = annen.text.indexOf(verdi);
          kand.e = kand.s + verdi.length;
        }
      }
    }
    return kand;
  }

  /** Commits a candidate: "alle" hides every place, "senere" leaves them unresolved, "gjennom" goes through them. */
  bekreftKandidat(c: Kandidat, modus: "alle" | "gjennom" | "senere"): void {
    this.lukkPop();
    const v = c.verdi;
    const eksisterer = opplysningFor(this.ut, c.type, v);
    if (eksisterer) {
      const alle = this.stederFor(eksisterer.id);
      if (modus === "gjennom") return this.gåGjennom(eksisterer.id, { fly: true });
      const mål: Status = modus === "alle" ? "bytt" : "sjekk";
      const endres = alle.filter((s) => s.st !== mål && s.st !== "bytt");
      if (endres.length === 0) {
        const første = alle.find((s) => s.st === "sjekk") ?? alle[0];
        if (første) void this.gåTil(første.nøkkel);
        this.melding(`«${v}» skjules allerede${alle.length > 1 ? ` (${alle.length} steder)` : ""}.`);
        return;
      }
      this.sveip(endres.filter(() => mål === "bytt"), 40, false);
      this.endre(settStatusFor(this.lager, endres, mål));
      this.melding(allerede(v, modus === "senere", endres.length, alle.length), { angre: true });
      return;
    }
    const før = this.lager;
    const førUt = this.ut;
    const merke: Nymerke | undefined = modus === "alle" ? undefined : modus;
    this.endre(leggTilHandfunn(this.lager, { fil: c.fil ?? c.doc, start: c.s, end: c.e, tekst: v, type: c.type }, merke));
    const ny = opplysningFor(this.ut, c.type, v);
    if (!ny) {
      // The whole attempt is rolled back: no undo step, no manual finding, nothing in own markings.
      this.ui.angre.pop();
      this.sett(før);
      this.melding(`Fant ikke «${v}» i teksten.`);
      return;
    }
    const gammel = this.egenFor(v);
    const etter: EgenMerking = { verdi: v, type: c.type, fra: "dokument", lagt: new Date().toISOString().slice(0, 10) };
    const egne = [{ verdi: v, før: gammel, etter }];
    this.ui.angre[this.ui.angre.length - 1].egne = egne;
    this.historikk.egneEndret(egne);
    this.egenEndring(leggTilEgenMerking(v, c.type, "dokument", this.herKilder()));
    const steder = this.stederFor(ny.id);
    if (modus === "alle") {
      this.sveip(steder.filter((s) => s.st === "bytt"), 40);
      const blittUavklart = førUt.steder.filter((s) => s.st === "bytt" && this.stedFor.get(s.nøkkel)?.st === "sjekk" && s.ent !== ny.id).length;
      const c2 = steder.filter((s) => s.st === "sjekk").length + blittUavklart;
      this.melding(skjultNå(v, steder.length, c2), { angre: true, valg: steder[0]?.nøkkel });
    } else if (modus === "senere") {
      this.melding(`«${v}» ligger under «Uavklart».`, { angre: true });
    } else this.gåGjennom(ny.id, { fly: true, stegÅpent: true });
  }

  /** Places sweep one after another; marked before their change (`male` false), the change's paint shows it. */
  private sveip(steder: readonly { nøkkel: string }[], mellom: number, male = true): void {
    steder.forEach((s, i) => this.ui.sveipForsinkelse.set(s.nøkkel, i * mellom));
    if (steder.length) {
      if (male) this.maleNøkler(steder.map((s) => s.nøkkel));
      this.etter(900 + steder.length * mellom, () => {
        for (const s of steder) this.ui.sveipForsinkelse.delete(s.nøkkel);
        this.maleNøkler(steder.map((s) => s.nøkkel));
      });
    }
  }

  private bekreftFlervalg(modus: "alle" | "gjennom" | "senere", type?: Funntypeid): void {
    const kand = this.ui.flervalg.map((m) => this.lagKandidat(m.doc, m.a, m.b, false)).filter((k): k is Kandidat => !!k);
    this.ui.flervalg = [];
    this.lukkPop();
    const nye = kand.filter((k) => !opplysningFor(this.ut, type ?? k.type, k.verdi));
    const allerede = kand.length - nye.length;
    if (nye.length === 0) {
      this.melding(kand.length === 1 ? "Det valgte er allerede merket." : "Alt det valgte er allerede merket.");
      this.tegnAlt();
      return;
    }
    let r: Lager = this.lager;
    const merke: Nymerke | undefined = modus === "alle" ? undefined : modus;
    for (const k of nye) r = leggTilHandfunn(r, { fil: k.fil ?? k.doc, start: k.s, end: k.e, tekst: k.verdi, type: type ?? k.type }, merke);
    const egne = nye.map((k) => ({
      verdi: k.verdi,
      før: this.egenFor(k.verdi),
      etter: { verdi: k.verdi, type: type ?? k.type, fra: "dokument", lagt: new Date().toISOString().slice(0, 10) } as EgenMerking,
    }));
    this.endre(r, egne);
    for (const k of nye) this.egenEndring(leggTilEgenMerking(k.verdi, type ?? k.type, "dokument", this.herKilder()));
    const ider = new Set(nye.map((k) => opplysningFor(this.ut, type ?? k.type, k.verdi)?.id).filter(Boolean));
    const steder = this.ut.steder.filter((s) => ider.has(s.ent));
    const ekstra = allerede > 0 ? ` ${allerede} var allerede merket.` : "";
    const antall = flertall(ider.size, "opplysning", "opplysninger");
    if (modus === "alle") {
      this.sveip(steder.filter((s) => s.st === "bytt"), 30);
      const c = steder.filter((s) => s.st === "sjekk").length;
      this.melding(`${antall} skjules på ${flertall(steder.length, "sted", "steder")} i mappen.${c ? ` ${c} uavklart.` : ""}${ekstra}`, { angre: true });
    } else if (modus === "senere") this.melding(`${antall} ligger under «Uavklart».${ekstra}`, { angre: true });
    else void this.veiledning.start(steder.map((s) => s.nøkkel), { tittel: antall, stegÅpent: true });
  }

  // --- Place actions ------------------------------------------------------------------------------

  private stedHandling(nøkkel: string, handling: string): void {
    const s = this.stedFor.get(nøkkel);
    if (!s) return;
    const e = this.ut.opplysninger[s.ent];
    this.lukkPop();
    switch (handling) {
      case "skjul-her":
        this.sveip([s], 0, false);
        this.endre(settStatus(this.lager, nøkkel, "bytt"));
        return;
      case "la-sta-her":
        this.endre(settStatus(this.lager, nøkkel, "behold"));
        return;
      case "ga-gjennom":
        return this.gåGjennom(e.id);
      case "la-sta-alle":
        this.endre(settStatusFor(this.lager, this.stederFor(e.id), "behold", this.ut));
        this.melding(`«${e.verdi}» får stå på alle steder.`, { angre: true });
        return;
      case "bare-denne": {
        let r = settStatusFor(this.lager, this.stederFor(e.id), "behold", this.ut);
        const andre = Object.values(this.ut.opplysninger).filter((x) => x.type === "person" && !x.kontor && x.id !== e.id);
        const skjules = this.ut.steder.filter((x) => andre.some((a) => a.id === x.ent) && x.st !== "bytt");
        r = settStatusFor(r, skjules, "bytt");
        const antall = new Set(skjules.map((x) => x.ent)).size;
        this.endre(r);
        this.melding(
          `«${e.verdi}» står, og ${antall} ${antall === 1 ? "annen person" : "andre personer"} skjules. Fødselsnummer, telefon og liknende står som før: se over dem selv.`,
          { angre: true },
        );
        return;
      }
      case "fjern":
        this.ui.fokus = null;
        this.endre(fjernOpplysning(this.lager, e, this.ut));
        this.melding(`Merkingen av «${e.verdi}» er fjernet.`, { angre: true });
        return;
      case "ta-bort-egen": {
        const gammel = this.egenFor(e.verdi);
        this.ui.fokus = null;
        this.endre(fjernOpplysning(this.lager, e, this.ut), gammel ? [{ verdi: e.verdi, før: gammel, etter: null }] : undefined);
        this.egenEndring(fjernEgenMerking(e.verdi));
        this.melding(`«${e.verdi}» er tatt bort fra egne merkinger.`, { angre: true });
        return;
      }
    }
  }

  // --- Popovers -------------------------------------------------------------------------------------

  private åpneKandidatPop(k: Kandidat): void {
    this.ui.åpenPop = { art: "kandidat", k };
    this.visPop(kandidatPopHtml(k, this.ut, this.lager, this.filer), k.doc, k.a);
  }

  private åpneStedPop(nøkkel: string): void {
    const s = this.stedFor.get(nøkkel);
    if (!s) return;
    this.ui.åpenPop = { art: "sted", nøkkel };
    const forrige = this.ui.fokus;
    this.ui.fokus = nøkkel;
    this.visPop(stedPopHtml(s, this.ut, this.modus, this.oppsett.fullKode), s.fil, this.ordkart.get(s.fil)?.ordFor(s.start, s.end)?.[0] ?? 0);
    this.maleNøkler([forrige, nøkkel]);
  }

  /** The answer to «Hvem av dem er dette?»: in this file the name is the chosen person, hidden with that person's code. */
  private velgPerson(nøkkel: string, ent: string): void {
    const s = this.stedFor.get(nøkkel);
    const person = this.ut.opplysninger[ent];
    if (!s || !person) return;
    this.lukkPop();
    this.sveip([s], 0, false);
    this.endre(bindNavn(this.lager, { fil: s.fil, start: s.start, end: s.end, tekst: s.tekst }, person.id));
    const fil = this.info.find((f) => f.id === s.fil)?.navn ?? "filen";
    this.melding(`«${s.tekst.trim()}» er ${person.verdi} i ${fil}.`, { angre: true });
  }

  private åpneFlervalgPop(): void {
    this.ui.åpenPop = { art: "multi" };
    const kand = this.ui.flervalg.map((m) => this.lagKandidat(m.doc, m.a, m.b, false)).filter((k): k is Kandidat => !!k);
    const m0 = this.ui.flervalg[this.ui.flervalg.length - 1];
    this.visPop(flervalgPopHtml(kand), m0?.doc ?? "", m0?.a ?? 0);
  }

  private visPop(html: string, doc: string, ord: number): void {
    const pop = this.el.pop;
    pop.innerHTML = html;
    pop.hidden = false;
    const span = this.ordkart.get(doc)?.span(ord);
    const vindu = this.oppsett.rot.ownerDocument.defaultView ?? window;
    const r = span?.getBoundingClientRect?.();
    if (!r) return;
    // The blurred window is the popover's containing block and clips it: placed from that block's corner, kept inside the screen it covers.
    pop.style.left = pop.style.top = "0px";
    const hjørne = pop.getBoundingClientRect();
    const skjerm = this.oppsett.rot.getBoundingClientRect();
    const fra = { left: Math.max(0, skjerm.left), top: Math.max(0, skjerm.top) };
    const flate = { bredde: Math.min(vindu.innerWidth, skjerm.right || vindu.innerWidth) - fra.left, høyde: Math.min(vindu.innerHeight, skjerm.bottom || vindu.innerHeight) - fra.top };
    const sted = { left: r.left - fra.left, top: r.top - fra.top, bottom: r.bottom - fra.top };
    const { left, top } = popPlass(sted, { bredde: pop.offsetWidth || 320, høyde: pop.offsetHeight || 200 }, flate);
    pop.style.left = `${left + fra.left - hjørne.left}px`;
    pop.style.top = `${top + fra.top - hjørne.top}px`;
  }

  lukkPop(): void {
    if (!this.ui.åpenPop) return;
    this.ui.åpenPop = null;
    this.el.pop.hidden = true;
    this.el.pop.innerHTML = "";
  }

  // --- Events --------------------------------------------------------------------------------

  private ordUnder(e: Event): { doc: string; i: number } | null {
    const span = (e.target as Element | null)?.closest?.(".w, .s") as HTMLElement | null;
    if (!span || !this.el.rulle.contains(span) || span.dataset.i === undefined || !span.dataset.d) return null;
    return { doc: span.dataset.d, i: Number(span.dataset.i) };
  }

  private iKopien(): boolean {
    return this.ui.viserKopi;
  }

  private ned(e: MouseEvent): void {
    const mål = e.target as Element;
    this.søk.utenfor(mål);
    if (this.ui.skanner && !this.ui.iBakgrunnen && !mål.closest?.(".mv-kant, .mv-zoom, [data-dra-vindu]:not(button)")) this.overta();
    if (this.el.pop.contains(mål)) return;
    if (this.startPanorering(e)) return;
    const o = this.ordUnder(e);
    if (!o || this.iKopien()) {
      if (!this.el.pop.contains(mål)) this.lukkPop();
      return;
    }
    if (e.button !== 0 && e.button !== 2) return;
    e.preventDefault();
    this.ui.draUtvalg = { doc: o.doc, a: o.i, b: o.i, knapp: e.button, flere: e.ctrlKey || e.metaKey || e.shiftKey };
  }

  private over(e: MouseEvent, ut = false): void {
    const o = this.ordUnder(e);
    if (this.ui.draUtvalg && o && o.doc === this.ui.draUtvalg.doc && !ut) {
      if (this.ui.draUtvalg.b !== o.i) {
        this.ui.draUtvalg.b = o.i;
        this.male();
      }
      return;
    }
    const span = (e.target as Element | null)?.closest?.(".w.m") as HTMLElement | null;
    const nøkkel = !ut && span ? span.dataset.o ?? null : null;
    const ent = nøkkel ? this.stedFor.get(nøkkel)?.ent ?? null : null;
    const rad = (e.target as Element | null)?.closest?.("[data-ent]") as HTMLElement | null;
    const hl = ent ?? (!ut && rad ? rad.dataset.ent ?? null : null);
    if (nøkkel === this.ui.pekerPå && hl === this.ui.uthevet) return;
    const nøkler = [this.ui.pekerPå, nøkkel];
    const doc = this.ui.åpenDok;
    if (doc && hl !== this.ui.uthevet) for (const x of this.ut.perFil[doc] ?? []) if (x.ent === hl || x.ent === this.ui.uthevet) nøkler.push(x.nøkkel);
    this.ui.pekerPå = nøkkel;
    this.ui.uthevet = hl;
    this.maleNøkler(nøkler);
  }

  private opp(e: MouseEvent): void {
    if (this.ui.panorering) {
      this.ui.panorering = null;
      this.el.rulle.classList.remove("drar");
    }
    const drag = this.ui.draUtvalg;
    if (!drag) return;
    this.ui.draUtvalg = null;
    if (e.button === 2) this.ui.høyreSluppet = Date.now();
    const { doc, a, b } = drag;
    const enkelt = a === b;
    // Only the dragged words (and the places whose focus changes) are painted again.
    const maleDrag = () => this.male(Math.min(a, b), Math.max(a, b) + 1);
    if (drag.flere) {
      vekslFlervalg(this.ui.flervalg, doc, a, b);
      maleDrag();
      this.tegnFlervalg();
      return;
    }
    const k = this.ordkart.get(doc);
    const p = k?.ord[a];
    if (enkelt && p && (!p.erOrd || p.s < 0)) {
      maleDrag();
      if (p.erOrd) this.melding(IKKE_I_TEKSTEN);
      return;
    }
    if (drag.knapp === 2) {
      this.åpnePopOver(doc, a, b, enkelt);
      maleDrag();
      return;
    }
    const sted = enkelt ? this.stedVedOrd(doc, a) : undefined;
    if (sted && this.synlig(sted)) {
      const forrige = this.ui.fokus;
      this.ui.fokus = sted.nøkkel;
      this.lukkPop();
      maleDrag();
      this.maleNøkler([forrige, sted.nøkkel]);
      this.tegnRegister();
      return;
    }
    const kand = this.lagKandidat(doc, a, b, enkelt);
    maleDrag();
    if (!kand) {
      this.melding(IKKE_I_TEKSTEN);
      return;
    }
    this.bekreftKandidat(kand, "alle");
  }

  private kontekst(e: MouseEvent): void {
    e.preventDefault();
    if (Date.now() - this.ui.høyreSluppet < 600) return;
    const o = this.ordUnder(e);
    if (!o || this.iKopien()) return;
    this.åpnePopOver(o.doc, o.i, o.i, true);
  }

  /** The right button over words: the chosen words' popover, the place's, or one offering the words for hiding. */
  private åpnePopOver(doc: string, a: number, b: number, enkelt: boolean): void {
    const sted = enkelt ? this.stedVedOrd(doc, a) : undefined;
    if (enkelt && iFlervalg(this.ui.flervalg, doc, a)) this.åpneFlervalgPop();
    else if (sted && this.synlig(sted)) this.åpneStedPop(sted.nøkkel);
    else {
      const kand = this.lagKandidat(doc, a, b, enkelt);
      if (kand) this.åpneKandidatPop(kand);
      else this.melding(IKKE_I_TEKSTEN);
    }
  }

  private klikk(e: MouseEvent): void {
    const knapp = (e.target as Element | null)?.closest?.("[data-act]") as HTMLElement | null;
    if (!knapp || knapp.hasAttribute("disabled")) return;
    const act = knapp.dataset.act!;
    const pop = this.ui.åpenPop;
    if (this.veiledning.handling(act, knapp)) return;
    if (this.veiledning.løper && UNDER_GJENNOMGANG.has(act)) return this.melding(AVSLUTT_FØRST);
    switch (act) {
      case "hjem":
        return this.oppsett.hjem?.();
      case "endringer":
        return this.historikk.veksle();
      case "valg":
        return this.oppsett.tilValg?.(this.harBestemt, this.ulagretUnderLesing);
      case "overta":
        return this.overta();
      case "angre":
        this.skjulToast();
        return this.angre(1);
      case "toast-lukk":
        return this.skjulToast();
      case "toast-valg":
        this.skjulToast();
        if (knapp.dataset.o) void this.gåTil(knapp.dataset.o, true);
        return;
      case "panel-v":
        return this.settPaneler({ ...this.skjultePaneler, v: !this.skjultePaneler.v });
      case "panel-h":
        return this.settPaneler({ ...this.skjultePaneler, h: !this.skjultePaneler.h });
      case "zoom-ut":
        return this.settZoom(nesteZoom(this.zoom, -1));
      case "zoom-inn":
        return this.settZoom(nesteZoom(this.zoom, 1));
      case "zoom-null":
        return this.settZoom(1);
      case "kopi":
        this.ui.kopiLåst = !this.ui.kopiLåst;
        return this.settKopi(this.ui.kopiLåst);
      case "fil":
        return this.filKlikk(knapp.dataset.id!, e);
      case "ta-bort-utvalg":
        return this.settValgte(new Set());
      case "eksporter":
        return this.eksporter("valgte");
      case "lag-kopier":
        return this.eksporter(this.ui.valgteFiler.size ? "valgte" : "alle");
      case "gruppe": {
        veksle(this.ui.åpneGrupper, knapp.dataset.g!);
        return this.tegnRegister();
      }
      case "egne-liste":
        return this.oppsett.egneMerkinger?.();
      case "egne-gruppe":
        if (!this.registerpanel?.egneEnheter().length) return this.oppsett.egneMerkinger?.();
        veksle(this.ui.åpneGrupper, "egne");
        return this.tegnRegister();
      case "omfang": {
        const verdi = knapp.dataset.v!;
        const m = this.egenFor(verdi);
        const overalt = !m?.kilder?.length;
        this.oppsett.egneOmfang?.(verdi, overalt && this.oppsett.kilde ? [this.oppsett.kilde] : undefined);
        this.melding(overalt ? `«${verdi}» gjelder nå bare i denne mappen.` : `«${verdi}» gjelder nå overalt.`);
        return;
      }
      case "rad": {
        const ent = knapp.dataset.ent!;
        const alle = this.stederFor(ent);
        const første = alle.find((s) => s.st === "sjekk") ?? alle[0];
        if (første) void this.gåTil(første.nøkkel);
        return;
      }
      case "uavklart":
        return this.gåGjennom(null);
      case "minikart":
        if (knapp.dataset.o) void this.gåTil(knapp.dataset.o);
        return;
      case "rad-gjennom":
        return this.gåGjennom(knapp.dataset.ent!);
      case "sted":
        if (pop?.art === "sted") this.stedHandling(pop.nøkkel, knapp.dataset.h!);
        return;
      case "låst-valg":
        return this.melding(`${knapp.title}.`);
      case "velg-person":
        if (pop?.art === "sted") this.velgPerson(pop.nøkkel, knapp.dataset.ent!);
        return;
      case "kand-type":
        if (pop?.art === "kandidat") this.åpneKandidatPop({ ...pop.k, type: knapp.dataset.type as Funntypeid });
        return;
      case "kand-alle":
      case "kand-senere":
      case "kand-gjennom":
        if (pop?.art === "kandidat") this.bekreftKandidat(pop.k, act === "kand-alle" ? "alle" : act === "kand-senere" ? "senere" : "gjennom");
        return;
      case "multi-type":
        for (const c of this.el.pop.querySelectorAll(".chip")) c.classList.toggle("på", c === knapp);
        return;
      case "multi-alle":
      case "multi-senere":
      case "multi-gjennom": {
        const valgt = this.el.pop.querySelector<HTMLElement>(".chip.på")?.dataset.type;
        return this.bekreftFlervalg(act === "multi-alle" ? "alle" : act === "multi-senere" ? "senere" : "gjennom", (valgt || undefined) as Funntypeid | undefined);
      }
      case "multi-avbryt":
        this.ui.flervalg = [];
        this.lukkPop();
        this.male();
        return this.tegnFlervalg();
      case "navn":
        return this.startNavngiving();
      case "valg-gruppe":
        veksle(this.ui.åpneGrupper, "valg");
        return this.tegnRegister();
      case "gruppe-bryter":
        return this.vekslGruppe(knapp.dataset.g!);
      case "ansikter-bryter":
        return this.vekslAnsikter();
      case "slor":
        return this.sløring.settPå(!this.sløring.på);
      case "slor-form":
        return this.sløring.velgForm(knapp.dataset.form as Formvalg);
      case "slor-rad": {
        const s = former(this.lager).find((x) => x.id === knapp.dataset.id);
        if (s) void this.visDok(s.fil).then(() => this.el.rulle.querySelector(`[data-id="${CSS.escape(s.id)}"]`)?.scrollIntoView?.({ block: "center" }));
        return;
      }
      case "taster":
        return this.visTaster(true);
      case "taster-lukk":
        return this.visTaster(false);
    }
  }

  /** A group's types all off when any is on, else all on: one undo step. */
  private vekslGruppe(id: string): void {
    const g = tilbudteGrupper().find((x) => x.id === id);
    if (!g || this.oppsett.låst?.grupper.includes(id)) return;
    this.endre(slaAvTyper(this.lager, g.typer, !gruppePå(g, this.lager.av)));
    this.oppsett.grupperEndret?.(tilbudteGrupper().filter((x) => gruppePå(x, this.lager.av)).map((x) => x.id));
  }

  private vekslAnsikter(): void {
    if (this.oppsett.låst?.ansikter) return this.melding(this.oppsett.låst.tekst);
    this.ansikterPå = !this.ansikterPå;
    this.versjon += 1;
    this.oppsett.rot.ownerDocument.body.classList.toggle("ansikter-av", !this.ansikterPå);
    this.oppsett.ansikterEndret?.(this.ansikterPå);
    this.tegnRegister();
    this.melding(this.ansikterPå ? "Ansiktene pikseleres i kopien." : "Ansiktene står i kopien. Det du har tegnet, pikseleres likevel.");
  }

  private filKlikk(id: string, e: MouseEvent): void {
    const svar = filklikk(this.ui, id, { cmd: e.ctrlKey || e.metaKey, shift: e.shiftKey }, this.info.map((f) => f.id));
    this.ui.sisteKlikkedeFil = svar.sisteKlikk;
    this.settValgte(svar.valgte);
    if (!svar.åpne) return;
    // A click that comes without a press (the keyboard, assistive tools) takes over the scan as a press does.
    if (this.ui.skanner) {
      this.overta();
      this.ui.valgtUnderSkann = true;
    }
    void this.visDok(id).then(() => this.el.rulle.focus?.());
  }

  private settValgte(valgte: Set<string>): void {
    const før = this.ui.valgteFiler.size;
    this.ui.valgteFiler = valgte;
    if (valgte.size !== før) send("vuzuv-utvalg", valgte.size);
    this.planleggPrøve();
    this.tegnFiler();
    this.tegnRegister();
  }

  get valgteFiler(): string[] {
    return this.info.filter((f) => this.ui.valgteFiler.has(f.id)).map((f) => f.id);
  }

  private settKopi(på: boolean): void {
    if (this.ui.viserKopi === på) return;
    this.ui.viserKopi = på;
    this.oppsett.rot.ownerDocument.body.classList.toggle("copy", på);
    this.lukkPop();
    this.male();
    this.tegnDokbar();
    this.tegnKodeliste();
    if (på) void this.visUtkast();
    else this.skjulUtkast();
    if (!på) send(ZOOM_HENDELSE);
  }

  /** The copy as the writer makes it, drawn by the same view; made with the first «Vis kopien». */
  private utkastvisning: Utkastvisning | null = null;

  private async visUtkast(): Promise<void> {
    const id = this.ui.åpenDok;
    const fil = id ? this.filer.find((f) => f.id === id) : undefined;
    if (!id || !fil || this.uleselig.has(id)) return;
    await this.utkast().vis(fil);
  }

  private utkast(): Utkastvisning {
    return (this.utkastvisning ??= new Utkastvisning({
      lagUtkast: this.oppsett.kopiutkast && ((f) => this.oppsett.kopiutkast!(f)),
      forespørselFor: (id) => this.levering.forespørselFor(id),
      gjengivere: this.oppsett.gjengivere,
      dokument: this.oppsett.rot.ownerDocument,
      rulle: this.el.rulle,
      kodeform: () => this.modus,
      nøkkel: () => `${this.versjon}|${this.modus}|${this.ansikterPå}|${this.levering.hjemmelnøkkel()}`,
      visesNå: (id) => this.ui.viserKopi && this.ui.åpenDok === id,
    }));
  }

  private skjulUtkast(): void {
    const k = this.ui.åpenDok ? this.ordkart.get(this.ui.åpenDok) : undefined;
    if (k && this.el.rulle.firstElementChild !== k.el) this.el.rulle.replaceChildren(k.el);
  }

  private visTaster(på: boolean): void {
    const m = this.el.modal;
    m.innerHTML = på ? musOgTaster() : "";
    m.hidden = !på;
    if (på) this.lukkPop();
  }

  private tastNed(e: KeyboardEvent): void {
    if (this.lukket || e.defaultPrevented) return;
    // Under a side page the review is inert: its keys belong to the page on top.
    if (this.oppsett.rot.closest("[inert]")) return;
    const mål = e.target as HTMLElement | null;
    const iFelt = !!mål?.closest?.("input, textarea, select, [contenteditable]");
    const cmd = e.ctrlKey || e.metaKey;
    if (cmd && !e.altKey && e.key.toLowerCase() === "s") {
      e.preventDefault();
      return void this.lagreNå();
    }
    if (lagErApent()) return;
    if (cmd && !e.altKey && e.key.toLowerCase() === "f") {
      e.preventDefault();
      return this.søk.fokuser();
    }
    if (!this.el.modal.hidden) {
      if (e.key === "Escape") {
        e.preventDefault();
        this.visTaster(false);
      }
      return;
    }
    if (this.ui.skanner && !this.ui.iBakgrunnen && !this.ui.venterPåLeser && (e.key === "Escape" || (!cmd && !["Shift", "Alt", "Control", "Meta"].includes(e.key)))) {
      this.overta();
      if (e.key === "Escape") {
        e.preventDefault();
        return;
      }
    }
    if (iFelt) return;
    if (cmd && e.shiftKey && e.key.toLowerCase() === "k") {
      e.preventDefault();
      return vekslFargelab(this.oppsett.rot.ownerDocument);
    }
    if (cmd && e.shiftKey && e.key.toLowerCase() === "d") {
      e.preventDefault();
      const på = this.oppsett.rot.ownerDocument.body.classList.toggle("diskret");
      return this.melding(på ? "Diskretmodus: det som er merket, er sladdet. Hold musen over for å se det." : "Diskretmodus er av.");
    }
    if (cmd && e.altKey && (e.key === "z" || e.key === "Z" || e.code === "KeyZ")) {
      e.preventDefault();
      if (this.veiledning.løper) return this.melding(AVSLUTT_FØRST);
      return this.historikk.veksle();
    }
    if (cmd && !e.altKey && (e.key === "z" || e.key === "Z")) {
      e.preventDefault();
      if (this.veiledning.løper) return this.melding(AVSLUTT_FØRST);
      return this.angre(e.shiftKey ? -1 : 1);
    }
    if (this.veiledning.løper && !cmd && this.veiledning.tast(e)) return;
    if (cmd && (e.key === "+" || e.key === "=")) {
      e.preventDefault();
      return this.settZoom(nesteZoom(this.zoom, 1));
    }
    if (cmd && e.key === "-") {
      e.preventDefault();
      return this.settZoom(nesteZoom(this.zoom, -1));
    }
    if (cmd && e.key === "0") {
      e.preventDefault();
      return this.settZoom(1);
    }
    if (cmd && e.key === "\\") {
      e.preventDefault();
      const begge = this.skjultePaneler.v && this.skjultePaneler.h;
      return this.settPaneler({ v: !begge, h: !begge });
    }
    const pop = this.ui.åpenPop;
    if (e.key === "Escape" && this.sløring.på && !pop) {
      e.preventDefault();
      return this.sløring.settPå(false);
    }
    if (e.key === "Escape") {
      if (pop) {
        this.lukkPop();
        this.ui.fokus = null;
        this.male();
        e.preventDefault();
      } else if (this.historikk.åpen) {
        this.historikk.lukk();
        e.preventDefault();
      } else if (this.ui.flervalg.length) {
        this.ui.flervalg = [];
        this.male();
        this.tegnFlervalg();
      }
      return;
    }
    if (pop && !cmd) {
      const t = e.key.toLowerCase();
      if (pop.art === "kandidat") {
        if (e.key === "Enter") this.bekreftKandidat(pop.k, "gjennom");
        else if (t === "a") this.bekreftKandidat(pop.k, "alle");
        else if (t === "s") this.bekreftKandidat(pop.k, "senere");
        else if (e.shiftKey && (e.key === "ArrowLeft" || e.key === "ArrowRight")) this.flyttKandidat(pop.k, e.key === "ArrowRight" ? 1 : -1);
        else return;
        e.preventDefault();
        return;
      }
      if (pop.art === "sted") {
        const h = e.key === "Enter" ? "skjul-her" : t === "b" ? "la-sta-her" : t === "g" ? "ga-gjennom" : "";
        const person = /^[1-9]$/.test(e.key) ? this.el.pop.querySelectorAll<HTMLElement>("[data-act='velg-person']")[Number(e.key) - 1] : undefined;
        if (h) {
          e.preventDefault();
          this.stedHandling(pop.nøkkel, h);
        } else if (person) {
          e.preventDefault();
          this.velgPerson(pop.nøkkel, person.dataset.ent!);
        }
        return;
      }
      if (pop.art === "multi") {
        if (e.key === "Enter") this.bekreftFlervalg("alle");
        else if (t === "s") this.bekreftFlervalg("senere");
        return;
      }
    }
    if (this.ui.flervalg.length && !cmd) {
      if (e.key === "Enter") return this.bekreftFlervalg("alle");
      if (e.key.toLowerCase() === "s") return this.bekreftFlervalg("senere");
      if (e.key.toLowerCase() === "g") return this.bekreftFlervalg("gjennom");
    }
    if (e.key === " " && !cmd) {
      // The key's repeats while held would scroll the page under the copy.
      e.preventDefault();
      if (!e.repeat) this.settKopi(true);
      return;
    }
    if (cmd || e.altKey || this.veiledning.løper) return;
    this.stegTast(e);
  }

  /** Keys without a popover or review: files, stepping between places, deciding the focused one. */
  private stegTast(e: KeyboardEvent): void {
    const t = e.key.toLowerCase();
    const fokus = this.ui.fokus && this.stedFor.has(this.ui.fokus) ? this.ui.fokus : null;
    if (e.key === "?") return this.visTaster(true);
    if (/^[1-9]$/.test(e.key)) {
      const f = this.info[Number(e.key) - 1];
      if (f) void this.visDok(f.id);
      return;
    }
    const fram = t === "j" || (e.key === "ArrowDown" && fokus);
    const bak = t === "k" || (e.key === "ArrowUp" && fokus);
    if (fram || bak) {
      e.preventDefault();
      const neste = stegFra(this.ut.steder.filter((s) => this.synlig(s)), (f) => this.filplass.get(f) ?? 0, fokus, this.ui.åpenDok, fram ? 1 : -1);
      if (neste) void this.gåTil(neste.nøkkel);
      return;
    }
    if (t === "g") {
      e.preventDefault();
      return this.gåGjennom(fokus ? this.stedFor.get(fokus)!.ent : null);
    }
    if (!fokus) return;
    const st: Status | null = e.key === "Enter" ? "bytt" : e.key === "Backspace" || e.key === "Delete" || t === "b" ? "behold" : null;
    if (!st) return;
    e.preventDefault();
    if (st === "bytt") this.sveip([{ nøkkel: fokus }], 0, false);
    this.endre(settStatus(this.lager, fokus, st));
    const neste = stegFra(this.ut.steder.filter((s) => this.synlig(s)), (f) => this.filplass.get(f) ?? 0, fokus, this.ui.åpenDok, 1);
    if (neste && neste.nøkkel !== fokus) void this.gåTil(neste.nøkkel);
  }

  private tastOpp(e: KeyboardEvent): void {
    if (e.key === " " && !this.ui.kopiLåst) this.settKopi(false);
  }

  private flyttKandidat(k: Kandidat, retning: 1 | -1): void {
    const kart = this.ordkart.get(k.doc);
    if (!kart) return;
    const finnOrd = (fra: number, steg: number) => {
      for (let i = fra + steg; i >= 0 && i < kart.ord.length; i += steg) if (kart.ord[i].erOrd) return i;
      return -1;
    };
    let { a, b } = k;
    if (retning > 0) {
      const n = finnOrd(b, 1);
      if (n < 0 || kart.harLinjeskift(b, n)) return;
      b = n;
    } else {
      const n = finnOrd(a, -1);
      if (n < 0 || kart.harLinjeskift(n, a)) return;
      a = n;
    }
    const ny = this.lagKandidat(k.doc, a, b, false);
    if (ny) this.åpneKandidatPop(ny);
  }

  // --- Toasts ------------------------------------------------------------------------------------

  melding(tekst: string, valg: { angre?: boolean; valg?: string; lang?: boolean } = {}): void {
    this.logg(`melding ${tekst}`);
    const t = this.el.toast;
    const angre = valg.angre ? ` <button type="button" class="lenke" data-act="angre">Angre <kbd>${esc(tast("Z"))}</kbd></button>` : "";
    const velg = valg.valg ? ` <button type="button" class="lenke" data-act="toast-valg" data-o="${esc(valg.valg)}">Valg</button>` : "";
    const lukk = valg.lang ? ` <button type="button" class="lenke" data-act="toast-lukk">Lukk</button>` : "";
    t.innerHTML = `<span>${esc(tekst)}</span>${angre}${velg}${lukk}`;
    t.hidden = false;
    if (this.toastTid) clearTimeout(this.toastTid);
    this.toastTid = this.etter(valg.lang ? 20_000 : valg.angre ? 6000 : 2600, () => this.skjulToast());
  }

  private skjulToast(): void {
    this.el.toast.hidden = true;
  }

  // --- Naming the project -------------------------------------------------------------------------

  private startNavngiving(): void {
    if (!this.prosjekt?.skrivbar) return;
    this.ui.navngir = true;
    const knapp = this.el.filer.querySelector<HTMLElement>('[data-act="navn"]');
    const d = this.oppsett.rot.ownerDocument;
    const felt = d.createElement("input");
    felt.maxLength = 80;
    felt.className = "mv-navnefelt";
    felt.setAttribute("aria-label", "Navnet på prosjektet");
    felt.value = this.prosjekt.navn ?? this.oppsett.tittel;
    knapp?.replaceWith(felt);
    felt.focus();
    felt.select();
    let ferdig = false;
    const avslutt = async (lagre: boolean) => {
      if (ferdig) return;
      ferdig = true;
      this.ui.navngir = false;
      const navn = felt.value.replace(/\s+/g, " ").trim();
      if (lagre && this.prosjekt) {
        try {
          await this.prosjekt.døp(!navn || navn === this.oppsett.tittel ? null : navn);
          this.prosjekt.navn = !navn || navn === this.oppsett.tittel ? null : navn;
        } catch (e) {
          this.melding(`Navnet ble ikke lagret: ${e instanceof Error ? e.message : String(e)}`);
        }
      }
      this.tegnetMarkup.delete("filer");
      this.tegnFiler();
    };
    felt.addEventListener("keydown", (e) => {
      if (e.key === "Enter") void avslutt(true);
      else if (e.key === "Escape") {
        e.stopPropagation();
        void avslutt(false);
      }
    });
    felt.addEventListener("blur", () => void avslutt(true));
  }

  // --- Panels --------------------------------------------------------------------------------------

  private tegnAlt(): void {
    this.tegnTopp();
    this.tegnFiler();
    this.tegnDokbar();
    this.tegnRegister();
    this.tegnFlervalg();
    this.tegnKanter();
    this.male();
    this.sløring?.tegn();
    this.planleggMinikart();
  }

  private tegnTopp(): void {
    const l = lagreEtikett(this.lagrestatus);
    const el = this.el.lagring;
    const bekreftet = Date.now() - this.ui.lagringBekreftet < 1600;
    el.textContent = l?.tekst ?? "";
    el.title = l?.tittel ?? "";
    el.classList.toggle("bekreftet", bekreftet);
  }

  private tegnKanter(): void {
    const v = this.el.kantV;
    const h = this.el.kantH;
    v.title = this.skjultePaneler.v ? "Vis filene" : `Skjul filene (${tast("\\")} skjuler begge sidene)`;
    h.title = this.skjultePaneler.h ? "Vis registeret" : `Skjul registeret (${tast("\\")} skjuler begge sidene)`;
    v.setAttribute("aria-label", v.title);
    h.setAttribute("aria-label", h.title);
  }

  private filstand(f: Listefil): Filstand {
    const uthevet = this.ui.uthevet;
    return {
      åpner: this.ui.åpner,
      skanner: this.ui.skanner,
      lestAndel: this.ui.lestAndel.get(f.id) ?? 0,
      leses: this.ui.leserNå === f.id,
      lest: this.filer.some((x) => x.id === f.id),
      uleselig: this.uleselig.has(f.id),
      visningsfeil: this.visningsfeil.has(f.id),
      steder: () => (this.ut.perFil[f.id] ?? []).filter((s) => this.synlig(s)),
      ansikter: antallAnsikter(this.bildeanalyser.get(f.id)),
      uthevet: uthevet ? (this.ut.perFil[f.id] ?? []).filter((s) => s.ent === uthevet).length : null,
    };
  }

  private tegnFiler(): void {
    if (this.ui.navngir) return;
    const n = this.info.length;
    const navn = this.prosjekt?.navn || this.oppsett.tittel;
    const hode = this.prosjekt?.skrivbar
      ? `<button type="button" class="mv-prosjektnavn" data-act="navn" title="${esc(`Klikk for å gi prosjektet et navn${this.prosjekt.navn ? ` (mappen heter «${this.oppsett.tittel}»)` : ""}`)}">${esc(navn)}</button>`
      : `<span class="mv-prosjektnavn">${esc(navn)}</span>`;
    const rader = this.info
      .map((f, i) => {
        const art = filart(f.ext);
        const klasser = ["mv-fil", this.ui.valgteFiler.has(f.id) ? "valgt" : "", this.ui.åpenDok === f.id ? "on" : ""].filter(Boolean).join(" ");
        const tittel = f.navn + (i < 9 ? ` (${i + 1})` : "");
        const usett = !this.ui.skanner && this.filer.some((x) => x.id === f.id) ? this.usette(f.id) : [];
        const andre = usettTekst(usett.length, this.ordkart.get(f.id)?.visning.deler.length || 1, this.nyttSidenSist[f.id], this.åpnet.has(f.id));
        const stand = this.filstand(f);
        return `<button type="button" class="${klasser}" data-act="fil" data-id="${esc(f.id)}" title="${esc(tittel)}">
<span class="merke-art ${art.art}">${esc(art.merke)}</span><span class="mv-fil-tekst"><span class="mv-fil-navn">${esc(f.navn)}</span><span class="mv-fil-status">${statuslinje(stand)}</span>${andre ? `<span class="mv-fil-usett">${andre}</span>` : ""}</span>${ring(stand)}</button>`;
      })
      .join("");
    let bar = "";
    if (this.ui.valgteFiler.size) {
      bar = `<div class="mv-utvalg">${esc(flertall(this.ui.valgteFiler.size, "fil", "filer"))} valgt <button type="button" class="knapp" data-act="eksporter">Eksporter</button><button type="button" class="lukk" data-act="ta-bort-utvalg" title="Ta bort utvalget" aria-label="Ta bort utvalget">×</button></div>`;
    } else if (n > 1 && !this.ui.skanner && !this.ui.åpner) {
      bar = `<p class="mv-hint">${CMD}-klikk for å velge flere filer å eksportere.</p>`;
    }
    const merk = n > 1 ? `<p class="mv-merk">Det du skjuler i én fil, skjules i <b>alle ${n}</b> filene. Samme person får samme kode i hele mappen.</p>` : "";
    this.settMarkup(
      "filer",
      this.el.filer,
      `<div class="mv-filer-hode">${hode}<span class="mv-antall">${esc(flertall(n, "fil", "filer"))}</span></div><div class="mv-filliste">${rader}</div>${bar}${merk}`,
    );
  }

  private tegnDokbar(): void {
    if (!this.el.dokbar) return;
    const f = this.ui.åpenDok ? this.info.find((x) => x.id === this.ui.åpenDok) : undefined;
    const art = f ? filart(f.ext) : null;
    const kopitekst: Record<Kodeform, string> = {
      kort: "Kopien · kodeliste bakerst", full: "Kopien · full kode i teksten", svart: "Kopien · svart sladd, som PDF", lapp: "Kopien · bare merkelapper",
    };
    const skjult = this.ui.skanner ? " hidden" : "";
    this.settMarkup(
      "dokbar",
      this.el.dokbar,
      `<span class="mv-doknavn" title="${esc(f?.navn ?? "")}">${esc(f?.navn ?? "")}</span>${art ? `<span class="mv-dokart">${esc(art.etikett)}</span>` : ""}
${this.ui.viserKopi ? `<span class="mv-kopistatus">${esc(kopitekst[this.modus])}</span>` : ""}
<span class="mv-forklaring"${skjult}><span class="lg bytt">Skjules</span><span class="lg sjekk">Uavklart</span><span class="lg behold">Får stå</span></span>
<span class="mv-zoom" role="group" aria-label="Forstørrelse"${skjult}><button type="button" data-act="zoom-ut" title="Mindre (${tast("−")})">−</button><button type="button" data-act="zoom-null" title="Vanlig størrelse (${tast("0")})">${zoomEtikett(this.zoom, this.tilpasning)}</button><button type="button" data-act="zoom-inn" title="Større (${tast("+")})">+</button></span>
${this.ui.skanner ? "" : this.sløring?.knapper(art?.art ?? null) ?? ""}
<span class="mv-kopihint"${skjult}><span class="mv-holdtekst">Hold <kbd>mellomrom</kbd>, eller </span><button type="button" class="lenke" data-act="kopi">${this.ui.viserKopi ? "Vis originalen" : "Vis kopien"}</button></span>`,
    );
  }

  private tegnFlervalg(): void {
    const bar = this.el.multi;
    if (!this.ui.flervalg.length || this.ui.viserKopi) {
      bar.hidden = true;
      return;
    }
    const verdier = this.ui.flervalg.map((m) => this.lagKandidat(m.doc, m.a, m.b, false)?.verdi).filter(Boolean) as string[];
    bar.innerHTML = `<span class="mv-multi-tittel">Valgte ord</span> <b>${verdier.length} valgt</b> · ${verdier.map((v) => `«${esc(v)}»`).join(", ")}
<button type="button" class="knapp hoved" data-act="multi-alle">Skjul alle <kbd>↵</kbd></button><button type="button" class="knapp" data-act="multi-senere">Senere <kbd>S</kbd></button><button type="button" class="knapp" data-act="multi-avbryt">Avbryt <kbd>Esc</kbd></button>`;
    bar.hidden = false;
  }

  private tegnKodeliste(): void {
    const k = this.ui.åpenDok ? this.ordkart.get(this.ui.åpenDok) : undefined;
    k?.el.querySelector(".mv-kodeliste")?.remove();
    // A copy the writer makes anew (a picture, a PDF, an Office file) is shown with the list it carries, if any.
    if (!k || !this.ui.viserKopi || this.modus !== "kort" || this.utkast().visesSomUtkast(k.fil.ext)) return;
    const ider = [...new Set((this.ut.perFil[k.fil.id] ?? []).filter((s) => s.st !== "behold").map((s) => s.ent))].map((id) => this.ut.opplysninger[id]);
    if (ider.length === 0) return;
    ider.sort((a, b) => TYPEREKKE.indexOf(a.type) - TYPEREKKE.indexOf(b.type) || (a.nr ?? Infinity) - (b.nr ?? Infinity));
    const d = this.oppsett.rot.ownerDocument;
    const liste = d.createElement("div");
    liste.className = "mv-kodeliste nt";
    liste.innerHTML = `<h3>Kodeliste fra Vuzuv</h3><p>Opplysningene i dette dokumentet er skjult bak koder. Tabellen viser hvilken full kode hver kort kode står for. Kodene kan bare føres tilbake med avsenderens nøkkel. Ikke slett listen hvis dokumentet skal kunne føres tilbake.</p>
<table><thead><tr><th>I teksten</th><th>Full kode</th></tr></thead><tbody>${ider
      .map((e) => `<tr><td>[${esc(visningsmerke(e))}]</td><td>${esc(this.oppsett.fullKode?.(e) ?? "lages når kopien skrives")}</td></tr>`)
      .join("")}</tbody></table>`;
    k.el.append(liste);
  }

  /** The register panel, made with the markup. */
  private registerpanel: Registerpanel | null = null;

  private tegnRegister(): void {
    if (!this.el.register) return;
    this.registerpanel ??= new Registerpanel(this.el.register, this.registervert());
    this.registerpanel.tegn();
  }

  private registervert(): Registervert {
    return {
      modell: () => this.ut,
      lager: () => this.lager,
      tilstand: () => this.ui,
      filer: this.info,
      uleselig: (id) => this.uleselig.has(id),
      egenFor: (verdi) => this.egenFor(verdi),
      skann: this.oppsett.skann !== false,
      låst: this.oppsett.låst,
      ansikterPå: () => this.ansikterPå,
      ansikter: () => this.ansikterIAlt(),
    };
  }

  private ansikterIAlt(): number {
    return [...this.bildeanalyser.values()].reduce((n, e) => n + antallAnsikter(e), 0);
  }

  // --- Delivery ---------------------------------------------------------------------------------

  /** Opens the delivery dialog; ignored while a scan or an opening runs. */
  eksporter(modus: Eksportmodus): void {
    if (this.ui.skanner || this.ui.åpner) return;
    this.levering.åpne(modus);
  }

  get åpenFil(): string | null {
    return this.ui.åpenDok;
  }

  get skanner(): boolean {
    return this.ui.skanner;
  }

  uleseligGrunn(id: string): string | undefined {
    return this.uleselig.get(id);
  }

  harUsett(id: string): boolean {
    return this.usette(id).length > 0;
  }

  settKodeform(k: Kodeform): void {
    this.modus = k;
    this.versjon += 1;
    if (!this.levering.erÅpen) this.planleggPrøve();
    this.tegnAlt();
  }

  settSteder(steder: readonly Sted[], st: Status, ryddNye: string[]): void {
    let r = settStatusFor(this.lager, steder, st);
    const nøkler = new Set(ryddNye.flatMap((id) => this.ut.opplysninger[id]?.nøkler ?? []));
    if (nøkler.size && Object.keys(r.nye).some((k) => nøkler.has(k)))
      r = { ...r, nye: Object.fromEntries(Object.entries(r.nye).filter(([k]) => !nøkler.has(k))) };
    this.endre(r);
  }

  /** Applies a register and own markings from the history as one undo step. */
  brukSteg(ny: Lager, egne: Egenendring[] = []): void {
    this.endre(ny, egne.length ? egne : undefined);
    for (const x of egne) this.egenEndring(settEgenMerking(x.verdi, x.etter));
  }

  /** A marking made here holds in this folder until the user lets it hold everywhere («Overalt»). */
  private herKilder(): string[] | undefined {
    return this.oppsett.kilde ? [this.oppsett.kilde] : undefined;
  }

  get egneHer(): EgenMerking[] {
    return this.egneListe.filter((m) => gjelderKilde(m, this.oppsett.kilde));
  }

  stiFor(fileId: string): string | undefined {
    return this.info[this.filplass.get(fileId) ?? -1]?.navn;
  }

  idFor(sti: string): string | undefined {
    return this.info.find((f) => f.navn === sti)?.id;
  }

  finnSted(sti: string, start: number, end: number): string | undefined {
    const id = this.idFor(sti);
    return id ? this.stedFor.get(`${id}:${start}:${end}`)?.nøkkel : undefined;
  }

  sted(sti: string, start: number, end: number): { type?: Funntypeid; verdi?: string; tekst?: string } | undefined {
    const n = this.finnSted(sti, start, end);
    const s = n ? this.stedFor.get(n) : undefined;
    const e = s && this.ut.opplysninger[s.ent];
    return s ? { type: e?.type, verdi: e?.verdi, tekst: s.tekst } : undefined;
  }

  verdiFor(entityKey: string): string | undefined {
    return Object.values(this.ut.opplysninger).find((e) => e.nøkler.includes(entityKey))?.verdi;
  }

  førsteStedFor(entityKey: string | null, verdi: string | null): string | undefined {
    const e = Object.values(this.ut.opplysninger).find((x) => (entityKey ? x.nøkler.includes(entityKey) : liten(x.verdi) === verdi));
    return e ? this.ut.steder.find((s) => s.ent === e.id)?.nøkkel : undefined;
  }

  gåTilSted(nøkkel: string): void {
    void this.gåTil(nøkkel, true);
  }

  visFil(id: string): void {
    void this.visDok(id);
  }

  visRest(id: string, verdi: string | undefined): void {
    void this.visDok(id).then(() => {
      if (verdi && !this.lukket) return this.søk.søkEtter(verdi, id);
    });
  }

  /** Ends the screen: timers, listeners, views and the markup. */
  lukk(): void {
    if (this.lukket) return;
    this.lukket = true;
    this.levering.avslutt();
    this.historikk.avslutt();
    for (const t of this.tidtakere) clearTimeout(t);
    this.tidtakere.clear();
    if (this.ui.valgteFiler.size) send("vuzuv-utvalg", 0);
    for (const [mål, type, l, fang] of this.lyttere) mål.removeEventListener(type, l, fang);
    this.lyttere = [];
    for (const k of this.ordkart.values()) k.lukk();
    this.ordkart.clear();
    const d = this.oppsett.rot.ownerDocument;
    d.body.classList.remove("skanner", "copy", "rolig");
    d.querySelector(".mv-vent")?.remove();
    lukkFargelab(d);
    this.oppsett.rot.replaceChildren();
  }
}


// Guided review: walks a list of places one by one, across files, asking for
// each whether it is hidden or stays. The whole walk is one undo step; the
// screen hands it what it needs through a small host object.
import type { Gjennomgangsmodell, Opplysning, Sted } from "../retningslinjer/gjennomgang";
import { visningsmerke } from "../retningslinjer/gjennomgang";
import { fjernNyeMerker, settStatus, settStatusFor, type Register, type Status } from "../retningslinjer/register";
import { escapeHtml as esc } from "../grunn/sma";
import { pause } from "../deler/skjerm";

export interface Veiledningsvert {
  forelder: HTMLElement;
  levende(): boolean;
  modell(): Gjennomgangsmodell;
  sted(nøkkel: string): Sted | undefined;
  lager(): Register;
  sett(r: Register): void;
  /** Pushes an undo step holding the register as it is now. */
  åpneSteg(): void;
  /** Drops the step opened by `åpneSteg` (nothing changed). */
  forkastSteg(): void;
  /** Gathers the walk's decisions into one entry of the change list (true), and writes it (false). */
  samleEndringer(på: boolean): void;
  /** Undoes the zoom the review raised for small print. */
  angreZoom(): void;
  åpenDok(): string | null;
  rulle(): HTMLElement;
  visDok(id: string, behold?: boolean): Promise<void>;
  gåTil(nøkkel: string): Promise<void>;
  /** The top of a place's first word relative to the top of the view, null when not drawn. */
  ordTopp(nøkkel: string): number | null;
  filnavn(id: string): string;
  filplass(id: string): number;
  kodeFor(s: Sted): string;
  melding(tekst: string, valg?: { angre?: boolean }): void;
  sveip(steder: Sted[], mellom: number): void;
  nullstillMarkering(): void;
}

export interface Startvalg {
  tittel: string;
  ent?: string;
  stegÅpent?: boolean;
  utenFly?: boolean;
}

interface Løp {
  list: string[];
  alle: string[];
  tittel: string;
  ent?: string;
  i: number;
  auto: number;
  dec: Map<string, Status>;
  before: Map<string, Status>;
  stopped: boolean;
  moving: string | null;
  vist: Status | null;
  linjeH: number;
  eget: boolean;
  førLager: Register;
  doc: string | null;
  scroll: number;
}

/** Walking order: the file's place in the list, then the offset. */
export const gangrekke = (plass: (fil: string) => number) => (a: Sted, b: Sted): number =>
  plass(a.fil) * 1e9 + a.start - (plass(b.fil) * 1e9 + b.start);

/** The next (1) or previous (-1) place from a focused one, wrapping across files; without a focus the first or last of `doc`. */
export function stegFra(steder: readonly Sted[], plass: (fil: string) => number, fokus: string | null, doc: string | null, retning: 1 | -1): Sted | null {
  const rekke = [...steder].sort(gangrekke(plass));
  if (!rekke.length) return null;
  const i = fokus ? rekke.findIndex((s) => s.nøkkel === fokus) : -1;
  if (i >= 0) return rekke[(i + retning + rekke.length) % rekke.length];
  const iDok = rekke.filter((s) => s.fil === doc);
  const utvalg = iDok.length ? iDok : rekke;
  return retning > 0 ? utvalg[0] : utvalg[utvalg.length - 1];
}

/** The closing toast of a review. */
export function sluttmelding(tittel: string, b: number, k: number, f: number, vist: boolean): string {
  const deler = [b ? `${b} skjules` : "", k ? `${k} får stå` : "", f ? `${f} ikke avgjort` : ""].filter(Boolean);
  return `«${tittel}»: ${deler.length ? deler.join(", ") : "ingen endringer"}.${vist ? " Du er tilbake der du var." : ""}`;
}

const FLYTTETID = 650;
const VISTID = 160;

export class Veiledning {
  /** "Skjul tydelige treff uten å vise dem": read when a review starts. */
  fly = true;
  private løp: Løp | null = null;
  private bar: HTMLElement;

  constructor(private v: Veiledningsvert) {
    this.bar = v.forelder.ownerDocument.createElement("div");
    this.bar.className = "mv-gj";
    this.bar.setAttribute("role", "region");
    this.bar.setAttribute("aria-label", "Gjennomgang");
    this.bar.hidden = true;
    v.forelder.append(this.bar);
  }

  get løper(): boolean {
    return this.løp !== null;
  }

  /** The place shown now, for the screen's painting. */
  get nå(): string | null {
    return this.løp ? this.løp.list[this.løp.i] ?? null : null;
  }

  async start(nøkler: readonly string[], valg: Startvalg): Promise<void> {
    if (!nøkler.length || this.løp) return;
    const v = this.v;
    const førLager = v.lager();
    if (!valg.stegÅpent) v.åpneSteg();
    v.samleEndringer(true);
    const løp: Løp = {
      list: [], alle: [...nøkler], tittel: valg.tittel, ent: valg.ent, i: 0, auto: 0, dec: new Map(), before: new Map(),
      stopped: false, moving: null, vist: null, linjeH: 0, eget: !valg.stegÅpent, førLager,
      doc: v.åpenDok(), scroll: v.rulle().scrollTop,
    };
    this.løp = løp;
    v.forelder.ownerDocument.body.classList.add("detouring");
    v.nullstillMarkering();
    let steder = nøkler.map((k) => v.sted(k)).filter((s): s is Sted => !!s);
    if (this.fly && !valg.utenFly) {
      const klare = steder.filter((s) => s.st === "sjekk" && !s.vanskelig);
      if (klare.length) {
        v.sett(settStatusFor(v.lager(), klare, "bytt"));
        løp.auto = klare.length;
        const åpen = v.åpenDok();
        v.sveip(klare.filter((s) => s.fil === åpen).map((s) => v.sted(s.nøkkel) ?? s), 30);
      }
      steder = steder.map((s) => v.sted(s.nøkkel)).filter((s): s is Sted => !!s && s.st === "sjekk");
    }
    steder.sort(gangrekke(v.filplass));
    const åpen = v.åpenDok();
    const start = steder.findIndex((s) => s.fil === åpen && (v.ordTopp(s.nøkkel) ?? -1) >= 0);
    if (start > 0) steder = [...steder.slice(start), ...steder.slice(0, start)];
    løp.list = steder.map((s) => s.nøkkel);
    if (!løp.list.length) return this.slutt();
    await this.vis();
  }

  private async vis(): Promise<void> {
    const løp = this.løp;
    if (!løp) return;
    const nøkkel = løp.list[løp.i];
    const s = this.v.sted(nøkkel);
    if (!s) return this.neste();
    if (!løp.before.has(nøkkel)) løp.before.set(nøkkel, s.st);
    løp.vist = null;
    if (s.fil !== this.v.åpenDok()) {
      løp.moving = this.v.filnavn(s.fil);
      this.tegn();
      await pause(this.v.levende() ? FLYTTETID : 0);
      if (this.løp !== løp) return;
      løp.moving = null;
    }
    await this.v.gåTil(nøkkel);
    if (this.løp !== løp) return;
    this.tegn();
  }

  /** An answer: from the bar's buttons or the keys. */
  async svar(h: "bytt" | "behold" | "neste" | "forrige" | "stopp"): Promise<void> {
    const løp = this.løp;
    if (!løp) return;
    if (h === "stopp") {
      løp.stopped = true;
      return this.slutt();
    }
    if (løp.moving !== null || løp.vist !== null) return;
    if (h === "forrige") {
      if (løp.i === 0) return;
      løp.i -= 1;
      return this.vis();
    }
    if (h === "neste") return this.neste();
    const nøkkel = løp.list[løp.i];
    const s = this.v.sted(nøkkel);
    if (!s) return this.neste();
    løp.dec.set(nøkkel, h);
    this.v.sett(settStatus(this.v.lager(), nøkkel, h));
    if (h === "bytt") this.v.sveip([this.v.sted(nøkkel) ?? s], 0);
    løp.vist = h;
    this.tegn();
    await pause(this.v.levende() ? VISTID : 0);
    if (this.løp !== løp) return;
    løp.vist = null;
    return this.neste();
  }

  private async neste(): Promise<void> {
    const løp = this.løp;
    if (!løp) return;
    if (løp.i + 1 >= løp.list.length) return this.slutt();
    løp.i += 1;
    return this.vis();
  }

  /** Ends the walk: unresolved new places keep their status, the new marks go, the view comes back. */
  async slutt(): Promise<void> {
    const løp = this.løp;
    if (!løp) return;
    this.løp = null;
    const v = this.v;
    const modell = v.modell();
    let r = v.lager();
    const ents = new Set(løp.alle.map((k) => v.sted(k)?.ent).filter((e): e is string => !!e));
    const harNye = (e: Opplysning | undefined) => !!e && e.nøkler.some((k) => r.nye[k]);
    const beholdSjekk = løp.alle
      .map((k) => v.sted(k))
      .filter((s): s is Sted => !!s && s.st === "sjekk" && !r.steder[s.nøkkel] && harNye(modell.opplysninger[s.ent]));
    if (beholdSjekk.length) r = settStatusFor(r, beholdSjekk, "sjekk");
    for (const id of ents) {
      const e = modell.opplysninger[id];
      if (e && e.nøkler.some((k) => r.nye[k])) r = fjernNyeMerker(r, e);
    }
    if (r !== v.lager()) v.sett(r);
    v.forelder.ownerDocument.body.classList.remove("detouring");
    v.angreZoom();
    this.bar.hidden = true;
    this.bar.innerHTML = "";
    if (løp.doc && løp.doc !== v.åpenDok()) await v.visDok(løp.doc);
    v.rulle().scrollTop = løp.scroll;
    const b = løp.auto + [...løp.dec.values()].filter((x) => x === "bytt").length;
    const k = [...løp.dec.values()].filter((x) => x === "behold").length;
    const f = løp.list.length - løp.dec.size;
    if (løp.eget && v.lager() === løp.førLager) v.forkastSteg();
    v.samleEndringer(false);
    v.melding(sluttmelding(løp.tittel, b, k, f, løp.list.length > 0), { angre: b + k > 0 });
  }

  /** The review bar at the bottom of the document. */
  tegn(): void {
    const løp = this.løp;
    if (!løp) return;
    const v = this.v;
    const n = løp.list.length;
    const nøkkel = løp.list[løp.i];
    const s = v.sted(nøkkel);
    const e = løp.ent ? v.modell().opplysninger[løp.ent] : undefined;
    const b = løp.auto + [...løp.dec.values()].filter((x) => x === "bytt").length;
    const k = [...løp.dec.values()].filter((x) => x === "behold").length;
    let spm: string;
    if (løp.moving !== null) spm = `Videre til ${esc(løp.moving)} …`;
    else if (løp.vist === "bytt") spm = `✓ Skjules${s ? ` som ${esc(v.kodeFor(s))}` : ""} · neste …`;
    else if (løp.vist === "behold") spm = "✓ Får stå · neste …";
    else if (!s) spm = "";
    else {
      const fil = esc(v.filnavn(s.fil));
      if (s.st === "sjekk" && s.tvil) spm = `${esc(s.tvil)} · ${fil}`;
      else if (s.st === "behold") spm = `Får stå nå. Vil du skjule det likevel? · ${fil}`;
      else spm = `Skjules som ${esc(v.kodeFor(s))}. Riktig? · ${fil}`;
    }
    const av = løp.moving !== null ? " disabled" : "";
    this.bar.innerHTML = `<div class="gj-spor"><span style="width:${(((løp.i + 1) / n) * 100).toFixed(1)}%"></span></div>
<div class="gj-linje">${e ? `<span class="pille">${esc(visningsmerke(e))}</span>` : ""}<b class="gj-tittel">${esc(løp.tittel)}</b>
<span class="gj-tall">${løp.i + 1} av ${n}</span><span class="gj-telling">${b} skjult${k ? ` · ${k} får stå` : ""}</span></div>
<p class="gj-spm">${spm}</p>
<div class="gj-knapper"><label title="Gjelder neste gjennomgang"><input type="checkbox" data-act="gj-fly"${this.fly ? " checked" : ""}> Skjul tydelige treff uten å vise dem</label>
<button type="button" class="knapp hoved" data-act="gj-bytt"${av}>Skjul <kbd>↵</kbd></button>
<button type="button" class="knapp" data-act="gj-behold"${av}>La stå <kbd>B</kbd></button>
<button type="button" class="knapp" data-act="gj-forrige"${av || (løp.i === 0 ? " disabled" : "")}>Forrige <kbd>←</kbd></button>
<button type="button" class="knapp" data-act="gj-neste"${av}>Neste <kbd>→</kbd></button>
<button type="button" class="knapp" data-act="gj-stopp">Avslutt <kbd>Esc</kbd></button></div>`;
    this.bar.hidden = false;
    løp.linjeH = Math.max(løp.linjeH, this.bar.offsetHeight || 0);
  }

  /** The bar's buttons; true when the act was the review's. */
  handling(act: string, el: HTMLElement): boolean {
    const svar: Record<string, "bytt" | "behold" | "neste" | "forrige" | "stopp"> = {
      "gj-bytt": "bytt", "gj-behold": "behold", "gj-neste": "neste", "gj-forrige": "forrige", "gj-stopp": "stopp",
    };
    if (act === "gj-fly") {
      this.fly = (el as HTMLInputElement).checked;
      return true;
    }
    if (!(act in svar)) return false;
    void this.svar(svar[act]);
    return true;
  }

  /** The keys of a running review; true when the key was taken. */
  tast(e: KeyboardEvent): boolean {
    if (!this.løp) return false;
    const t = e.key.toLowerCase();
    const h =
      e.key === "Enter" ? "bytt"
      : e.key === "Backspace" || e.key === "Delete" || t === "b" ? "behold"
      : e.key === "ArrowRight" ? "neste"
      : e.key === "ArrowLeft" ? "forrige"
      : e.key === "Escape" ? "stopp"
      : null;
    if (!h) return false;
    e.preventDefault();
    void this.svar(h);
    return true;
  }

  /** Room above the bar, for the scrolling rule. */
  get barHøyde(): number {
    return this.løp?.linjeH ?? 0;
  }
}

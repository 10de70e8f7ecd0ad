// Blur shapes and faces on the review screen: drawing, moving and resizing
// shapes on PDF pages and images, letting single faces stay, and handing both
// to the copy writer's image analyses.
import { lagret } from "../innstillinger/lagret";
import { former, type Slørform, type Slørlager } from "../retningslinjer/sloring";
import { escapeHtml as esc } from "../grunn/sma";

export { former, type Slørform, type Slørlager };
export type Formvalg = "firkant" | "oval" | "frihånd";

const klem = (v: number, lav: number, høy: number): number => Math.min(høy, Math.max(lav, v));
const fire = (v: number): number => Math.round(v * 1e4) / 1e4;

export const SMÅ_PX = 6;
const FLYTT_PX = 3;

/**
 * The box of a drawn shape from its start and end (fractions of the surface), or for "frihånd" from its points;
 * null when it is under 6 px on screen either way. Fewer than 4 freehand points make no width.
 */
export function tegnetBoks(
  form: Formvalg, fra: [number, number], til: [number, number], punkter: [number, number][], px: { b: number; h: number },
): Pick<Slørform, "x" | "y" | "b" | "h" | "form" | "punkter"> | null {
  let x: number, y: number, b: number, h: number;
  if (form === "frihånd") {
    const xs = punkter.map((p) => p[0]);
    const ys = punkter.map((p) => p[1]);
    x = Math.min(...xs);
    y = Math.min(...ys);
    b = punkter.length < 4 ? 0 : Math.max(...xs) - x;
    h = Math.max(...ys) - y;
  } else {
    x = Math.min(fra[0], til[0]);
    y = Math.min(fra[1], til[1]);
    b = Math.abs(til[0] - fra[0]);
    h = Math.abs(til[1] - fra[1]);
  }
  if (b * px.b < SMÅ_PX || h * px.h < SMÅ_PX) return null;
  const boks = { x: fire(x), y: fire(y), b: fire(b), h: fire(h) };
  if (form === "oval") return { ...boks, form: "oval" };
  if (form === "frihånd") return { ...boks, form: "frihånd", punkter: punkter.map(([px_, py]) => [fire((px_ - x) / b), fire((py - y) / h)]) };
  return boks;
}

/** A moved box stays inside the surface. */
export function flyttet(s: Pick<Slørform, "x" | "y" | "b" | "h">, dx: number, dy: number): { x: number; y: number } {
  return { x: fire(klem(s.x + dx, 0, 1 - s.b)), y: fire(klem(s.y + dy, 0, 1 - s.h)) };
}

/** A resized box keeps at least 1 % and never reaches past the right or bottom edge. */
export function endretStørrelse(s: Pick<Slørform, "x" | "y" | "b" | "h">, db: number, dh: number): { b: number; h: number } {
  return { b: fire(klem(s.b + db, 0.01, 1 - s.x)), h: fire(klem(s.h + dh, 0.01, 1 - s.y)) };
}

/** Adds a shape as "slør-<neste>" and counts `neste` up. */
export function leggTilForm<T extends Slørlager>(l: T, fil: string, flate: { side: number; medie?: string }, boks: NonNullable<ReturnType<typeof tegnetBoks>>): T {
  const form: Slørform = { id: `slør-${l.neste}`, fil, side: flate.side, ...(flate.medie ? { medie: flate.medie } : {}), ...boks };
  return { ...l, slør: [...former(l), form], neste: l.neste + 1 };
}

export function endreForm<T extends Slørlager>(l: T, id: string, endring: Partial<Slørform>): T {
  return { ...l, slør: former(l).map((s) => (s.id === id ? { ...s, ...endring } : s)) };
}

export function fjernForm<T extends Slørlager>(l: T, id: string): T {
  return { ...l, slør: former(l).filter((s) => s.id !== id) };
}

/** A face's key: "<file>:m:<media>:<i>" inside a document's image, else "<file>:<page>:<i>". */
export function ansiktsnøkkel(fil: string, ansikt: Element): string {
  const i = (ansikt as HTMLElement).dataset.i ?? "0";
  const medie = (ansikt.closest("[data-medie]") as HTMLElement | null)?.dataset.medie;
  if (medie) return `${fil}:m:${medie}:${i}`;
  const side = (ansikt.closest(".pdf-side") as HTMLElement | null)?.dataset.side || "1";
  return `${fil}:${side}:${i}`;
}

export function vekslAnsikt<T extends Slørlager>(l: T, nøkkel: string): { lager: T; står: boolean } {
  const ut = l.ansiktUt ?? [];
  const står = !ut.includes(nøkkel);
  return { lager: { ...l, ansiktUt: står ? [...ut, nøkkel] : ut.filter((k) => k !== nøkkel) }, står };
}

/** The register's rows for the "Sløret" group: where each shape is and how it is hidden. */
export function slørsted(s: Slørform, art: string): string {
  const hvor = s.medie ? "bilde i dokumentet" : art === "pdf" ? `side ${s.side}` : "bildet";
  return `${hvor} · ${s.stil === "blokk" ? "dekket" : "pikselert"}`;
}

// --- On the screen ----------------------------------------------------------------------------

export interface Sløringsvert {
  rulle: HTMLElement;
  lager(): Slørlager;
  endre(l: Slørlager): void;
  melding(tekst: string, valg?: { angre?: boolean }): void;
  åpenFil(): { id: string; art: string } | null;
  iKopi(): boolean;
  /** The policy's text when it always pixelates faces. */
  ansikterLåst(): string | null;
  /** Refuses (with the screen's message) while a review or dialog is in the way. */
  opptatt(): boolean;
  tegnDokbar(): void;
  lytt(mål: EventTarget, type: string, f: (e: Event) => void, fang?: boolean): void;
}

const FLATER = ".pdf-side, [data-slor-medie]";
const MED_SLØR = new Set(["pdf", "bilde", "word", "pptx"]);
export const kanSløres = (art: string): boolean => MED_SLØR.has(art);

type Drag =
  | { art: "ny"; flate: HTMLElement; side: number; medie?: string; fil: string; fra: [number, number]; til: [number, number]; punkter: [number, number][]; sist: [number, number]; el: HTMLElement }
  | { art: "flytt" | "størrelse"; id: string; flate: HTMLElement; start: [number, number]; flyttet: boolean; el: HTMLElement; ny?: Partial<Slørform> };

export class Sløring {
  på = false;
  form: Formvalg;
  private drag: Drag | null = null;
  private tegnet = new Map<HTMLElement, string>();

  constructor(private v: Sløringsvert) {
    const f = lagret.les("slor-form");
    this.form = f === "oval" || f === "frihånd" ? f : "firkant";
    const vindu = v.rulle.ownerDocument.defaultView ?? window;
    v.lytt(v.rulle, "mousedown", (e) => this.ned(e as MouseEvent), true);
    v.lytt(v.rulle, "click", (e) => this.klikk(e as MouseEvent), true);
    v.lytt(vindu, "mousemove", (e) => this.flytt(e as MouseEvent));
    v.lytt(vindu, "mouseup", (e) => this.opp(e as MouseEvent));
  }

  /** The document bar's blur button and shape choice, for kinds with surfaces. */
  knapper(art: string | null): string {
    if (!art || !kanSløres(art)) return "";
    const valg = (f: Formvalg, navn: string, tittel?: string) =>
      `<button type="button" data-act="slor-form" data-form="${f}"${this.form === f ? ' aria-pressed="true" class="på"' : ""}${tittel ? ` title="${esc(tittel)}"` : ""}>${navn}</button>`;
    return `<span class="mv-slor"><button type="button" class="knapp${this.på ? " på" : ""}" data-act="slor" title="Tegn et område som skjules i kopien: et bilskilt, en signatur, et ansikt. Esc avslutter. Med Alt holdt nede kan du tegne uten å slå det på.">${this.på ? "Slør · Esc" : "Slør"}</button>${
      this.på ? `<span class="mv-slorform" role="group" aria-label="Formen du tegner med">${valg("firkant", "Firkant")}${valg("oval", "Oval")}${valg("frihånd", "Frihånd", "Frihånd: tegn rundt det som skal skjules")}</span>` : ""
    }</span>`;
  }

  settPå(på: boolean): void {
    if (this.på === på) return;
    this.på = på;
    this.v.rulle.ownerDocument.body.classList.toggle("tegner-slor", på);
    this.v.tegnDokbar();
  }

  velgForm(f: Formvalg): void {
    this.form = f;
    lagret.skriv("slor-form", f);
    this.v.tegnDokbar();
  }

  /** A kind without surfaces ends the drawing mode. */
  filByttet(art: string | null): void {
    if (this.på && !(art && kanSløres(art))) this.settPå(false);
  }

  private punkt(flate: HTMLElement, e: MouseEvent): [number, number] {
    const r = flate.getBoundingClientRect();
    return [klem((e.clientX - r.left) / (r.width || 1), 0, 1), klem((e.clientY - r.top) / (r.height || 1), 0, 1)];
  }

  private ned(e: MouseEvent): void {
    if (e.button !== 0 || this.v.iKopi()) return;
    const mål = e.target as Element;
    if (mål.closest?.(".slor-verktoy")) return;
    const fil = this.v.åpenFil();
    if (!fil) return;
    const form = mål.closest?.(".ansikt.manuelt") as HTMLElement | null;
    if (form && !this.v.opptatt()) {
      const flate = form.closest(FLATER) as HTMLElement;
      e.preventDefault();
      e.stopPropagation();
      this.drag = { art: mål.closest(".slor-hjorne") ? "størrelse" : "flytt", id: form.dataset.id!, flate, start: [e.clientX, e.clientY], flyttet: false, el: form };
      return;
    }
    if (!this.på && !e.altKey) return;
    const flate = mål.closest?.(FLATER) as HTMLElement | null;
    if (!flate || !this.v.rulle.contains(flate) || this.v.opptatt()) return;
    e.preventDefault();
    e.stopPropagation();
    const p = this.punkt(flate, e);
    const el = flate.ownerDocument.createElement("div");
    el.className = `slor-tmp nt form-${this.form}`;
    this.lagFor(flate).append(el);
    const medie = flate.dataset.slorMedie;
    this.drag = {
      art: "ny", flate, fil: fil.id, side: medie ? 1 : Number(flate.dataset.side || "1"), ...(medie ? { medie } : {}),
      fra: p, til: p, punkter: [p], sist: [e.clientX, e.clientY], el,
    };
    this.plasser(el, { x: p[0], y: p[1], b: 0, h: 0 });
  }

  private flytt(e: MouseEvent): void {
    const d = this.drag;
    if (!d) return;
    if (d.art === "ny") {
      const p = this.punkt(d.flate, e);
      d.til = p;
      if (this.form === "frihånd") {
        if (Math.hypot(e.clientX - d.sist[0], e.clientY - d.sist[1]) >= FLYTT_PX) {
          d.punkter.push(p);
          d.sist = [e.clientX, e.clientY];
        }
        const xs = d.punkter.map((q) => q[0]);
        const ys = d.punkter.map((q) => q[1]);
        const boks = { x: Math.min(...xs), y: Math.min(...ys), b: Math.max(...xs) - Math.min(...xs), h: Math.max(...ys) - Math.min(...ys) };
        this.plasser(d.el, boks);
        d.el.innerHTML = polygon(d.punkter.map(([x, y]) => [(x - boks.x) / (boks.b || 1), (y - boks.y) / (boks.h || 1)]), true);
      } else this.plasser(d.el, { x: Math.min(d.fra[0], p[0]), y: Math.min(d.fra[1], p[1]), b: Math.abs(p[0] - d.fra[0]), h: Math.abs(p[1] - d.fra[1]) });
      return;
    }
    const dx = e.clientX - d.start[0];
    const dy = e.clientY - d.start[1];
    if (!d.flyttet && Math.hypot(dx, dy) < FLYTT_PX) return;
    d.flyttet = true;
    const s = former(this.v.lager()).find((x) => x.id === d.id);
    if (!s) return;
    const r = d.flate.getBoundingClientRect();
    const fx = dx / (r.width || 1);
    const fy = dy / (r.height || 1);
    d.ny = d.art === "flytt" ? flyttet(s, fx, fy) : endretStørrelse(s, fx, fy);
    this.plasser(d.el, { ...s, ...d.ny });
  }

  private opp(e: MouseEvent): void {
    const d = this.drag;
    if (!d) return;
    this.drag = null;
    if (d.art === "ny") {
      d.el.remove();
      const r = d.flate.getBoundingClientRect();
      const boks = tegnetBoks(this.form, d.fra, this.punkt(d.flate, e), d.punkter, { b: r.width, h: r.height });
      if (!boks) return;
      this.v.endre(leggTilForm(this.v.lager(), d.fil, { side: d.side, medie: d.medie }, boks));
      this.v.melding("Området pikseleres i kopien.", { angre: true });
      return;
    }
    if (d.flyttet && d.ny) this.v.endre(endreForm(this.v.lager(), d.id, d.ny));
  }

  private klikk(e: MouseEvent): void {
    const mål = e.target as Element;
    const verktøy = mål.closest?.("[data-slor-handling]") as HTMLElement | null;
    if (verktøy) {
      e.stopPropagation();
      const id = verktøy.dataset.id!;
      const s = former(this.v.lager()).find((x) => x.id === id);
      if (!s) return;
      if (verktøy.dataset.slorHandling === "fjern") {
        this.v.endre(fjernForm(this.v.lager(), id));
        this.v.melding("Sløringen er tatt bort.", { angre: true });
      } else {
        const blokk = s.stil !== "blokk";
        this.v.endre(endreForm(this.v.lager(), id, { stil: blokk ? "blokk" : "piksel" }));
        this.v.melding(blokk ? "Området dekkes helt i kopien." : "Området pikseleres i kopien.", { angre: true });
      }
      return;
    }
    const ansikt = mål.closest?.(".ansikt:not(.manuelt)") as HTMLElement | null;
    const fil = this.v.åpenFil();
    if (!ansikt || !fil || this.på || this.v.iKopi() || ansikt.ownerDocument.body.classList.contains("ansikter-av")) return;
    e.stopPropagation();
    const låst = this.v.ansikterLåst();
    if (låst) return this.v.melding(låst);
    if (this.v.opptatt()) return;
    const { lager, står } = vekslAnsikt(this.v.lager(), ansiktsnøkkel(fil.id, ansikt));
    this.v.endre(lager);
    this.v.melding(står ? "Ansiktet står i kopien." : "Ansiktet sløres i kopien.", { angre: true });
  }

  private lagFor(flate: HTMLElement): HTMLElement {
    const mål = (flate.querySelector(":scope > .word-ansiktsflate") as HTMLElement | null) ?? flate;
    let lag = mål.querySelector(":scope > .slor-lag") as HTMLElement | null;
    if (!lag) {
      lag = flate.ownerDocument.createElement("div");
      lag.className = "slor-lag nt";
      mål.append(lag);
    }
    return lag;
  }

  private plasser(el: HTMLElement, s: { x: number; y: number; b: number; h: number }): void {
    el.style.left = `${s.x * 100}%`;
    el.style.top = `${s.y * 100}%`;
    el.style.width = `${s.b * 100}%`;
    el.style.height = `${s.h * 100}%`;
  }

  /** Paints the open file's shapes, one layer per surface, rebuilt only when its shapes changed; marks faces that stay. */
  tegn(): void {
    const fil = this.v.åpenFil();
    if (!fil) return;
    const l = this.v.lager();
    const alle = former(l).filter((s) => s.fil === fil.id);
    for (const flate of this.v.rulle.querySelectorAll<HTMLElement>(FLATER)) {
      const medie = flate.dataset.slorMedie;
      const egne = alle.filter((s) => (medie ? s.medie === medie : !s.medie && s.side === Number(flate.dataset.side || "1")));
      const nøkkel = JSON.stringify(egne);
      if (this.tegnet.get(flate) === nøkkel && flate.querySelector(".slor-lag")) continue;
      this.tegnet.set(flate, nøkkel);
      const lag = this.lagFor(flate);
      lag.innerHTML = egne.map((s) => formHtml(s)).join("");
      lag.querySelectorAll<HTMLElement>(".ansikt.manuelt").forEach((el, i) => this.plasser(el, egne[i]));
    }
    const ut = new Set(l.ansiktUt ?? []);
    for (const a of this.v.rulle.querySelectorAll<HTMLElement>(".ansikt:not(.manuelt)")) a.classList.toggle("står", ut.has(ansiktsnøkkel(fil.id, a)));
  }
}

function polygon(punkter: number[][], strek = false): string {
  const p = punkter.map(([x, y]) => `${Math.round(x * 1000)},${Math.round(y * 1000)}`).join(" ");
  return `<svg viewBox="0 0 1000 1000" preserveAspectRatio="none" aria-hidden="true"><${strek ? "polyline" : "polygon"} points="${p}"/></svg>`;
}

function formHtml(s: Slørform): string {
  const blokk = s.stil === "blokk";
  const tittel = blokk ? "Tegnet av deg. Dekkes helt i kopien. Dra for å flytte." : "Tegnet av deg. Pikseleres i kopien. Dra for å flytte.";
  const id = esc(s.id);
  return `<div class="ansikt manuelt${blokk ? " blokk" : ""} form-${s.form ?? "firkant"}" data-id="${id}" title="${tittel}">${
    s.form === "frihånd" && s.punkter ? polygon(s.punkter) : ""
  }<span class="slor-verktoy"><button type="button" data-slor-handling="stil" data-id="${id}" title="${blokk ? "Pikseler i stedet for å dekke" : "Dekk helt i stedet for å pikselere"}">${blokk ? "Dekket" : "Pikselert"}</button><button type="button" data-slor-handling="fjern" data-id="${id}" title="Ta bort sløringen" aria-label="Ta bort sløringen">×</button></span><span class="slor-hjorne" title="Dra for å endre størrelsen"></span></div>`;
}

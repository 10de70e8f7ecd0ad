// The page, text-layer and face-layer builders that the PDF and image views
// share: a page is its image with an invisible, selectable text layer over it
// whose spans are stretched to the widths the document gives.
import type { Bildeanalyse, Boks, Tekstbit } from "./kontrakt";
import { lagFlate } from "../../documents/flate";

/** Width of a text at font size 1. */
export type Måler = (tekst: string, mono?: boolean) => number;

export interface Sidestørrelse {
  bredde: number;
  høyde: number;
}

const rund = (v: number, desimaler: number) => {
  const f = 10 ** desimaler;
  return Math.round(v * f) / f;
};

/** A measurer on a 2D canvas when there is one, else a rule of thumb; cached per text and font. */
export function lagMåler(): Måler {
  const flate = lagFlate(1, 1);
  const ctx = flate?.ctx ?? null;
  const minne = new Map<string, number>();
  return (tekst, mono = false) => {
    const nøkkel = (mono ? "m" : "p") + tekst;
    const kjent = minne.get(nøkkel);
    if (kjent !== undefined) return kjent;
    let b: number;
    if (ctx) {
      ctx.font = mono ? "100px Menlo, Consolas, monospace" : "100px Helvetica, Arial, sans-serif";
      b = ctx.measureText(tekst).width / 100;
    } else b = (mono ? 0.6 : 0.5) * tekst.length;
    if (!(b > 0)) b = 0.5 * tekst.length;
    minne.set(nøkkel, b);
    return b;
  };
}

function strekkTransform(vinkel: number, strekk: number, desimaler: number): string {
  const deler: string[] = [];
  if (vinkel !== 0) deler.push(`rotate(${rund(vinkel, 3)}deg)`);
  if (Math.abs(strekk - 1) > 0.001) deler.push(`scaleX(${rund(strekk, desimaler)})`);
  deler.push("translateY(-0.8em)");
  return deler.join(" ");
}

export function byggTekstlag(document: Document, biter: readonly Tekstbit[], måler: Måler): HTMLDivElement {
  const { lag, spenn } = tekstlagUtkast(document, biter);
  formTekstlag(spenn, biter, måler);
  return lag;
}

/** A text layer holding only the spans' texts; `formTekstlag` places them later. */
export function tekstlagUtkast(document: Document, biter: readonly Tekstbit[]): { lag: HTMLDivElement; spenn: HTMLSpanElement[] } {
  const lag = document.createElement("div");
  lag.className = "pdf-tekst";
  const spenn: HTMLSpanElement[] = [];
  for (const bit of biter) {
    const span = document.createElement("span");
    span.textContent = bit.str;
    spenn.push(span);
    lag.append(span);
    if (bit.etter) lag.append(document.createTextNode(bit.etter));
  }
  return { lag, spenn };
}

/** Places and stretches the spans of a draft layer, one span per run in order; their text is left as it is. */
export function formTekstlag(spenn: readonly HTMLElement[], biter: readonly Tekstbit[], måler: Måler): void {
  biter.forEach((bit, i) => {
    const span = spenn[i];
    if (!span) return;
    const size = bit.size > 0 ? bit.size : 10;
    const naturlig = måler(bit.str, bit.mono) * size;
    let strekk = bit.w > 0 && naturlig > 0 ? bit.w / naturlig : 1;
    if (!Number.isFinite(strekk) || strekk <= 0.05 || strekk > 20) strekk = 1;
    const vinkel = (((bit.vinkel || 0) % 360) + 360) % 360;
    span.style.left = `calc(var(--pdf-e) * ${rund(bit.x, 3)})`;
    span.style.top = `calc(var(--pdf-e) * ${rund(bit.y, 3)})`;
    span.style.fontSize = `calc(var(--pdf-e) * ${rund(size, 3)})`;
    span.style.transform = strekkTransform(vinkel, strekk, 3);
    span.dataset.w = String(bit.w);
    span.dataset.x = String(bit.x);
    if (vinkel !== 0) span.dataset.v = String(vinkel);
    if (bit.mono) span.className = "pdf-mono";
  });
}

/** Refits every span of the page's text layer to the width the document gives it. */
export function rettStrekk(side: HTMLElement): void {
  const sidebredde = side.getBoundingClientRect().width;
  const enheter = parseFloat(side.style.getPropertyValue("--pdf-b"));
  const perEnhet = enheter > 0 ? sidebredde / enheter : 0;
  const spenn = Array.from(side.querySelectorAll<HTMLElement>(".pdf-tekst span[data-w]"));
  // Measured untransformed, all at once, so the page lays out twice and not once per span.
  const før = spenn.map((s) => s.style.transform);
  for (const s of spenn) s.style.transform = "none";
  const bredder = spenn.map((s) => s.getBoundingClientRect().width);
  spenn.forEach((s, i) => {
    const ønsket = Number(s.dataset.w) * perEnhet;
    const k = ønsket / (bredder[i] ?? 0);
    if (k > 0.05 && k < 20) {
      const v = s.dataset.v === undefined ? 0 : Number(s.dataset.v);
      const deler: string[] = [];
      if (s.dataset.v !== undefined) deler.push(`rotate(${v}deg)`);
      deler.push(`scaleX(${rund(k, 4)})`, "translateY(-0.8em)");
      s.style.transform = deler.join(" ");
    } else s.style.transform = før[i] ?? "";
  });
  side.dataset.strekk = String(rund(sidebredde, 1));
}

export function byggSide(document: Document, nummer: number, størrelse: Sidestørrelse, tekstlag: HTMLElement): HTMLDivElement {
  const side = document.createElement("div");
  side.className = "pdf-side";
  side.dataset.side = String(nummer);
  side.style.setProperty("--pdf-b", String(størrelse.bredde));
  side.style.setProperty("--pdf-h", String(størrelse.høyde));
  side.style.aspectRatio = `${størrelse.bredde} / ${størrelse.høyde}`;
  const bilde = document.createElement("img");
  bilde.className = "pdf-bilde";
  bilde.alt = "";
  bilde.draggable = false;
  bilde.decoding = "async";
  side.append(bilde, tekstlag);
  return side;
}

/** Spans from an analysis's OCR lines (boxes are fractions of the image, origin bottom-left). */
export function biterFraBilde(analyse: Pick<Bildeanalyse, "tekst"> | null | undefined, størrelse: Sidestørrelse): Tekstbit[] {
  const biter: Tekstbit[] = [];
  for (const linje of analyse?.tekst ?? []) {
    const str = linje.tekst.trim();
    if (!str) continue;
    const size = linje.boks.hoyde * størrelse.høyde;
    const topp = (1 - linje.boks.y - linje.boks.hoyde) * størrelse.høyde;
    biter.push({ str, x: linje.boks.x * størrelse.bredde, y: topp + 0.8 * size, w: linje.boks.bredde * størrelse.bredde, size, vinkel: 0, etter: "\n" });
  }
  const siste = biter[biter.length - 1];
  if (siste) siste.etter = "";
  return biter;
}

export function ansiktslag(document: Document, ansikter: readonly Boks[]): HTMLDivElement {
  const lag = document.createElement("div");
  lag.className = "pdf-ansikter nt";
  ansikter.forEach((a, i) => {
    const boks = document.createElement("div");
    boks.className = "ansikt";
    boks.dataset.i = String(i);
    boks.title = "Ansikt";
    boks.style.left = `${a.x * 100}%`;
    boks.style.top = `${(1 - a.y - a.hoyde) * 100}%`;
    boks.style.width = `${a.bredde * 100}%`;
    boks.style.height = `${a.hoyde * 100}%`;
    lag.append(boks);
  });
  return lag;
}

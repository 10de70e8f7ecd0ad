// DrawingML charts drawn as a small SVG (pies, columns, bars, lines, areas),
// their numbers also listed for the side stripe, and the SmartArt fallback.
// No value can put NaN or Infinity into an SVG attribute: an empty value range
// counts as 1 and a pie summing to 0 or less draws only its legend.
import { IKKE_TEKST } from "./kontrakt";
import { barn, cssFarge, etterkommere, første, førsteFarge, type Fargerom, type Tegnekontekst } from "./tegning";

const SVG = "http://www.w3.org/2000/svg";

export interface Serie {
  navn: string;
  kategorier: string[];
  verdier: number[];
  farge: string;
  punktfarger: Array<string | undefined>;
}

export interface Diagraminfo {
  type: string;
  tittel: string[];
  akser: string[];
  serier: Serie[];
  løse: string[];
  vannrett: boolean;
  punktfarget: boolean;
}

export const somTall = (t: string) => {
  const n = Number(t.trim().replace(",", "."));
  return Number.isFinite(n) ? n : 0;
};

const avsnittstekster = (el: Element | undefined) =>
  etterkommere(el, "p").map((p) => etterkommere(p, "t").map((t) => t.textContent ?? "").join("")).filter((t) => t !== "");
const verdier = (el: Element | undefined) => etterkommere(el, "v").map((v) => v.textContent ?? "");

function aksent(n: number, rom: Fargerom): string {
  const navn = `accent${(n % 6) + 1}`;
  const hex = rom.tema.farger[rom.kart[navn] ?? navn] ?? "000000";
  return `#${hex}`;
}

export function lesDiagram(rot: Element | null | undefined, rom: Fargerom): Diagraminfo | null {
  if (!rot) return null;
  const chart = etterkommere(rot, "chart")[0] ?? rot;
  const tittelEl = første(chart, "title");
  const tittel = avsnittstekster(tittelEl);
  if (tittel.length === 0 && tittelEl) tittel.push(...verdier(tittelEl));
  const plot = etterkommere(chart, "plotArea")[0];
  const typeEl = barn(plot).find((c) => c.localName.endsWith("Chart"));
  const type = typeEl ? typeEl.localName.slice(0, -5) : "annet";
  const punktfarget = første(typeEl, "varyColors")?.getAttribute("val") === "1" || ["pie", "doughnut", "pie3D", "ofPie"].includes(type);
  const linjeaktig = ["line", "line3D", "scatter", "radar"].includes(type);
  const serier: Serie[] = barn(typeEl, "ser").map((ser, n) => {
    const tx = første(ser, "tx");
    const navnVerdier = verdier(tx);
    const navn = navnVerdier.length > 0 ? navnVerdier.join(" ") : (tx?.textContent ?? "").trim();
    const kategorier = verdier(første(ser, "cat") ?? første(ser, "xVal"));
    const tall = verdier(første(ser, "val") ?? første(ser, "yVal")).map(somTall);
    const spPr = første(ser, "spPr");
    const egen = førsteFarge(første(linjeaktig ? første(spPr, "ln") : spPr, "solidFill"), rom);
    const punktfarger: Array<string | undefined> = [];
    for (const dPt of barn(ser, "dPt")) {
      const idx = Number(første(dPt, "idx")?.getAttribute("val") ?? -1);
      const f = førsteFarge(første(første(dPt, "spPr"), "solidFill"), rom);
      if (idx >= 0 && f) punktfarger[idx] = cssFarge(f);
    }
    if (punktfarget) for (let i = 0; i < Math.max(tall.length, kategorier.length); i++) punktfarger[i] ??= aksent(i, rom);
    return { navn, kategorier, verdier: tall, farge: egen ? cssFarge(egen) : aksent(n, rom), punktfarger };
  });
  const akser = ["catAx", "valAx", "dateAx"].flatMap((a) => etterkommere(plot, a).flatMap((ax) => avsnittstekster(første(ax, "title"))));
  const løse = serier.length === 0 ? [...avsnittstekster(rot), ...verdier(rot)] : [];
  return { type, tittel, akser, serier, løse, vannrett: første(typeEl, "barDir")?.getAttribute("val") === "bar", punktfarget };
}

function svgEl(d: Document, navn: string, attributter: Record<string, string | number>): SVGElement {
  const el = d.createElementNS(SVG, navn) as SVGElement;
  for (const [k, v] of Object.entries(attributter)) el.setAttribute(k, typeof v === "number" ? String(Number.isFinite(v) ? Math.round(v * 10) / 10 : 0) : v);
  return el;
}

const ERPAI = new Set(["pie", "doughnut", "pie3D", "ofPie"]);

function pai(d: Document, svg: SVGElement, serie: Serie, smultring: boolean): void {
  const v = serie.verdier.map((x) => Math.max(0, x));
  const sum = v.reduce((s, x) => s + x, 0);
  if (sum > 0) {
    const farge = (i: number) => serie.punktfarger[i] ?? `hsl(${(i * 67) % 360}, 45%, 55%)`;
    const hel = v.findIndex((x) => x === sum);
    if (hel >= 0) svg.append(svgEl(d, "circle", { cx: 500, cy: 300, r: 280, fill: farge(hel), stroke: "#fff", "stroke-width": 2 }));
    else {
      let vinkel = 0;
      v.forEach((x, i) => {
        if (x <= 0) return;
        const fra = vinkel;
        vinkel += (x / sum) * 2 * Math.PI;
        const punkt = (a: number) => `${Math.round((500 + 280 * Math.sin(a)) * 10) / 10} ${Math.round((300 - 280 * Math.cos(a)) * 10) / 10}`;
        const stor = vinkel - fra > Math.PI ? 1 : 0;
        svg.append(svgEl(d, "path", { d: `M500 300L${punkt(fra)}A280 280 0 ${stor} 1 ${punkt(vinkel)}Z`, fill: farge(i), stroke: "#fff", "stroke-width": 2 }));
      });
    }
  }
  if (smultring) svg.append(svgEl(d, "circle", { cx: 500, cy: 300, r: 140, fill: "#fff" }));
}

function akseplot(d: Document, svg: SVGElement, info: Diagraminfo): void {
  const alle = info.serier.flatMap((s) => s.verdier);
  const min = Math.min(0, ...alle);
  const maks = Math.max(0, ...alle);
  const spenn = maks - min || 1;
  const y = (v: number) => 590 - ((v - min) / spenn) * 570;
  const x = (v: number) => 15 + ((v - min) / spenn) * 970;
  const antall = Math.max(1, ...info.serier.map((s) => s.verdier.length));
  if (info.vannrett) svg.append(svgEl(d, "line", { x1: x(0), y1: 0, x2: x(0), y2: 600, stroke: "#999", "stroke-width": 1.5 }));
  else svg.append(svgEl(d, "line", { x1: 0, y1: y(0), x2: 1000, y2: y(0), stroke: "#999", "stroke-width": 1.5 }));

  if (["line", "line3D", "scatter", "radar", "area", "area3D"].includes(info.type)) {
    for (const s of info.serier) {
      const n = Math.max(1, s.verdier.length);
      const punkter = s.verdier.map((v, k) => `${Math.round(((k + 0.5) / n) * 10000) / 10},${Math.round(y(v) * 10) / 10}`);
      if (info.type.startsWith("area")) {
        const start = `${Math.round((0.5 / n) * 10000) / 10},${Math.round(y(0) * 10) / 10}`;
        const slutt = `${Math.round(((n - 0.5) / n) * 10000) / 10},${Math.round(y(0) * 10) / 10}`;
        svg.append(svgEl(d, "polygon", { points: [start, ...punkter, slutt].join(" "), fill: s.farge, opacity: 0.6 }));
      } else {
        svg.append(svgEl(d, "polyline", { points: punkter.join(" "), fill: "none", stroke: s.farge, "stroke-width": 6, "vector-effect": "non-scaling-stroke" }));
      }
    }
    return;
  }
  const serier = Math.max(1, info.serier.length);
  const gruppe = (info.vannrett ? 600 : 1000) / antall;
  const tykk = (0.7 * gruppe) / serier;
  info.serier.forEach((s, si) => {
    s.verdier.forEach((v, k) => {
      const fra = k * gruppe + 0.15 * gruppe + si * tykk;
      const farge = s.punktfarger[k] ?? s.farge;
      if (info.vannrett) {
        const [a, b] = [x(Math.min(v, 0)), x(Math.max(v, 0))];
        svg.append(svgEl(d, "rect", { x: a, y: fra, width: b - a, height: tykk, fill: farge }));
      } else {
        const [a, b] = [y(Math.max(v, 0)), y(Math.min(v, 0))];
        svg.append(svgEl(d, "rect", { x: fra, y: a, width: tykk, height: b - a, fill: farge }));
      }
    });
  });
}

function forklaring(d: Document, oppføringer: Array<[string, string]>): HTMLElement {
  const el = d.createElement("div");
  el.className = `pptx-forklaring ${IKKE_TEKST}`;
  for (const [navn, farge] of oppføringer) {
    const post = d.createElement("span");
    const merke = d.createElement("i");
    merke.style.background = farge;
    post.append(merke, d.createTextNode(navn));
    el.append(post);
  }
  return el;
}

/** Draws a chart part's chart into `forelder`; `samler` gets what the stripe lists. */
export function tegnDiagram(rot: Element | null | undefined, forelder: HTMLElement, kt: Tegnekontekst, samler?: (info: Diagraminfo) => void): HTMLElement {
  const d = kt.document;
  const boks = d.createElement("div");
  boks.className = "pptx-diagram";
  boks.style.fontSize = "11pt";
  const info = lesDiagram(rot, kt.rom);
  for (const linje of info?.tittel ?? []) {
    const t = d.createElement("div");
    t.className = "pptx-diagram-tittel";
    t.textContent = linje;
    boks.append(t);
  }
  if (!info || info.serier.length === 0) {
    const merke = d.createElement("span");
    merke.className = `pptx-etikett ${IKKE_TEKST}`;
    merke.textContent = "Diagram";
    boks.append(merke);
  } else {
    const pie = ERPAI.has(info.type);
    const svg = svgEl(d, "svg", { class: "pptx-graf", viewBox: pie ? "200 0 600 600" : "0 0 1000 600", preserveAspectRatio: pie ? "xMidYMid meet" : "none" });
    if (pie) pai(d, svg, info.serier[0]!, info.type === "doughnut");
    else akseplot(d, svg, info);
    boks.append(svg);
    const førsteSerie = info.serier[0]!;
    if (!pie && !info.vannrett) {
      const kat = d.createElement("div");
      kat.className = `pptx-kategorier ${IKKE_TEKST}`;
      for (const k of førsteSerie.kategorier) {
        const s = d.createElement("span");
        s.textContent = k;
        kat.append(s);
      }
      boks.append(kat);
    }
    if (pie) boks.append(forklaring(d, førsteSerie.kategorier.map((k, i) => [k, førsteSerie.punktfarger[i] ?? `hsl(${(i * 67) % 360}, 45%, 55%)`])));
    else if (info.serier.length > 1 || info.vannrett) boks.append(forklaring(d, info.serier.map((s) => [s.navn, s.farge])));
  }
  if (info) samler?.(info);
  forelder.append(boks);
  return boks;
}

/** The chart's texts and numbers for the side stripe; texts already shown are marked as not document text. */
export function diagramdata(info: Diagraminfo, navn: string, document: Document, vist: Set<string>): HTMLElement {
  const blokk = document.createElement("section");
  blokk.className = "pptx-diagramdata";
  const hode = document.createElement("h4");
  hode.className = IKKE_TEKST;
  hode.textContent = navn;
  blokk.append(hode);
  const avsnitt = (t: string) => {
    const p = document.createElement("p");
    p.textContent = t;
    blokk.append(p);
  };
  for (const t of [...info.tittel, ...info.akser]) avsnitt(t);
  if (info.serier.length > 0) {
    const tabell = document.createElement("table");
    const celle = (tag: "th" | "td", tekst: string) => {
      const c = document.createElement(tag);
      c.textContent = tekst;
      const nøkkel = tekst.trim();
      if (!nøkkel || vist.has(nøkkel)) c.classList.add(IKKE_TEKST);
      else vist.add(nøkkel);
      return c;
    };
    for (const s of info.serier) {
      const navnerad = document.createElement("tr");
      navnerad.append(celle("th", s.navn), ...s.kategorier.map((k) => celle("td", k)));
      const verdirad = document.createElement("tr");
      verdirad.append(celle("th", ""), ...s.verdier.map((v) => celle("td", String(v).replace(".", ","))));
      tabell.append(navnerad, verdirad);
    }
    blokk.append(tabell);
  }
  for (const t of info.løse) avsnitt(t);
  return blokk;
}

/** SmartArt shown as its texts, from the diagram's data part. */
export function smartArt(data: Element | null | undefined, forelder: HTMLElement, document: Document): HTMLElement {
  const boks = document.createElement("div");
  boks.className = "pptx-diagram";
  boks.style.fontSize = "12pt";
  const merke = document.createElement("span");
  merke.className = IKKE_TEKST;
  merke.textContent = "SmartArt";
  boks.append(merke);
  for (const pt of etterkommere(data, "pt")) {
    for (const t of avsnittstekster(første(pt, "t"))) {
      const linje = document.createElement("div");
      linje.textContent = t;
      boks.append(linje);
    }
  }
  forelder.append(boks);
  return boks;
}

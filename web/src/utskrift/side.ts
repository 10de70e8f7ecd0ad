// The print page: runs in the print window, lays each job's document out with
// the review screen's renderers, replaces every label with a black box, cuts
// the layout into page rectangles and has the host print them to PDF.
import { PDFDocument } from "pdf-lib";
import { fraBase64, tilBase64 } from "../grunn/tekstkoding";
import type { Tabellrad } from "../documents/tekstuttrekk";
import type { Visning, Visningsfil } from "../editor/visning/kontrakt";
import { emit, invoke, listen } from "../vert/ipc";
import { JOBB, KLAR, SVAR, type Utskriftsjobb, type Utskriftssvar } from "../vert/utskrift";
import { endelserFor, erFiltype } from "../grunn/filtyper";

export const A4_BREDDE = 794;
export const A4_LIGGENDE = 1123;
export const MARG = 56;
export const LYSBILDEBREDDE = 1120;
export const PT_PER_PX = 0.75;
export const SVART = "#1b2123";
export const WORD_SIDER = ".vis-word-omslag > section, [class$='-wrapper'] > section";

const BILDEENDELSER = new Set(["png", "jpg", "jpeg", "gif", "tif", "tiff", "bmp", "heic", "webp"]);
/** Packages read as text would print their zipped bytes: without a view of their own they are refused. */
const PAKKER = endelserFor("excel", "powerpoint", "word");
const SLADDET = "sladdet";
const ROT2 = Math.SQRT2;

export interface Siderektangel {
  x: number;
  y: number;
  w: number;
  h: number;
  /** Flowing content: the page margin, and whether the page lies. */
  marg?: number;
  liggende?: boolean;
}

// ---------------------------------------------------------------------------
// CSV

/** Rows of cells of a CSV text; `;` separates when the first line has at least as many as `,`. */
export function csvRader(tekst: string): Tabellrad[] {
  const første = tekst.split("\n", 1)[0];
  const telle = (c: string) => første.split(c).length - 1;
  const skille = telle(";") >= telle(",") ? ";" : ",";
  const rader: Tabellrad[] = [];
  let rad: { start: number; end: number }[] = [];
  let start = 0;
  let sitat = false;
  const brukRad = () => {
    if (rad.length > 1 || (rad.length === 1 && rad[0].end > rad[0].start)) rader.push(rad as Tabellrad);
    rad = [];
  };
  for (let i = 0; i <= tekst.length; i++) {
    const c = i < tekst.length ? tekst[i] : "\n";
    if (c === '"') sitat = !sitat;
    else if (!sitat && (c === skille || c === "\n")) {
      rad.push({ start, end: i });
      start = i + 1;
      if (c === "\n") brukRad();
    }
  }
  return rader;
}

/** A CSV with a row of more than six cells is printed landscape. */
export const liggendeCsv = (rader: readonly Tabellrad[]): boolean => rader.some((r) => r.length > 6);

// ---------------------------------------------------------------------------
// Covering labels

const utenforTekst = (n: Node) => !!n.parentElement?.closest("style, script");

function tekstnoder(rot: Node): Text[] {
  const ut: Text[] = [];
  const gå = rot.ownerDocument!.createTreeWalker(rot, 4 /* NodeFilter.SHOW_TEXT */);
  for (let n = gå.nextNode(); n; n = gå.nextNode()) if (!utenforTekst(n)) ut.push(n as Text);
  return ut;
}

const tilRegex = (s: string) => s.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

/** The text of the root outside style and script elements. */
export const synligTekst = (rot: Node): string => tekstnoder(rot).map((t) => t.data).join("");

/**
 * Replaces every occurrence of a label text with a black box as wide as the
 * text was; with a legal basis the box carries it. Labels match literally
 * ("[" and "]" are theirs). Answers the number of covered places.
 */
export function svartUt(rot: HTMLElement, lapper: readonly string[], hjemler?: Readonly<Record<string, string>>): number {
  const alle = [...new Set(lapper.filter((l) => l.length > 0))].sort((a, b) => b.length - a.length);
  if (alle.length === 0) return 0;
  const noder = tekstnoder(rot);
  const starter: number[] = [];
  let samlet = "";
  for (const n of noder) {
    starter.push(samlet.length);
    samlet += n.data;
  }
  // The node holding character p (a boundary belongs to the later node).
  const nodeFor = (p: number) => {
    let lo = 0, hi = noder.length - 1;
    while (lo < hi) {
      const mid = (lo + hi + 1) >> 1;
      if (starter[mid] <= p) lo = mid;
      else hi = mid - 1;
    }
    while (lo < noder.length - 1 && starter[lo] + noder[lo].data.length <= p) lo++;
    return lo;
  };
  const doc = rot.ownerDocument;
  const steder: { range: Range; bredde: number; høyde: number; lapp: string }[] = [];
  for (const m of samlet.matchAll(new RegExp(alle.map(tilRegex).join("|"), "gu"))) {
    const fra = m.index!;
    const til = fra + m[0].length;
    const a = nodeFor(fra);
    const b = nodeFor(til - 1);
    const range = doc.createRange();
    range.setStart(noder[a], fra - starter[a]);
    range.setEnd(noder[b], til - starter[b]);
    let bredde = 0;
    let høyde = 0;
    for (const r of Array.from(range.getClientRects?.() ?? [])) {
      if (r.width <= 0 && r.height <= 0) continue;
      bredde += r.width;
      høyde = Math.max(høyde, r.height);
    }
    steder.push({ range, bredde, høyde, lapp: m[0] });
  }
  for (const s of steder.reverse()) {
    s.range.deleteContents();
    s.range.insertNode(sladd(doc, s.bredde, s.høyde, hjemler?.[s.lapp]));
  }
  return steder.length;
}

function sladd(doc: Document, bredde: number, høyde: number, hjemmel: string | undefined): HTMLSpanElement {
  const span = doc.createElement("span");
  span.setAttribute("aria-label", SLADDET);
  const h = høyde > 0 ? `${høyde.toFixed(2)}px` : "1.1em";
  const st = span.style;
  st.display = "inline-block";
  st.maxWidth = "100%";
  st.height = h;
  st.verticalAlign = "text-bottom";
  st.background = SVART;
  st.setProperty("print-color-adjust", "exact");
  st.setProperty("-webkit-print-color-adjust", "exact");
  if (hjemmel) {
    span.textContent = hjemmel;
    st.minWidth = `${bredde.toFixed(2)}px`;
    st.padding = "0 3px";
    st.color = "#fff";
    st.fontWeight = "600";
    st.fontSize = `${Math.max(7, (høyde || 14) * 0.6)}px`;
    st.lineHeight = h;
    st.fontFamily = '-apple-system, "Helvetica Neue", Arial, sans-serif';
    st.whiteSpace = "nowrap";
    st.textAlign = "center";
    st.overflow = "hidden";
    st.letterSpacing = "normal";
    st.textDecoration = "none";
    st.fontStyle = "normal";
    st.boxSizing = "border-box";
  } else st.width = `${bredde.toFixed(2)}px`;
  return span;
}

// ---------------------------------------------------------------------------
// Pages

const TOMME_TEGN = /[\s\u200b\u00a0]/g;
const INNHOLD = "img, svg, canvas, table, object, video, image, [aria-label='sladdet']";

/** A Word page with children (header and footer aside) none of which shows anything. */
export function tomSide(side: HTMLElement): boolean {
  const barn = Array.from(side.children).filter((c) => c.localName !== "header" && c.localName !== "footer");
  if (barn.length === 0) return false;
  return barn.every((c) => (c.textContent ?? "").replace(TOMME_TEGN, "") === "" && !c.matches(INNHOLD) && !c.querySelector(INNHOLD));
}

function dokRekt(el: Element): Siderektangel {
  const r = el.getBoundingClientRect();
  const v = el.ownerDocument.defaultView;
  return { x: r.left + (v?.scrollX ?? 0), y: r.top + (v?.scrollY ?? 0), w: r.width, h: r.height };
}

/** Vertical extents of line boxes and unbreakable things, sorted and merged. */
function strekninger(rot: HTMLElement, H: number): [number, number][] {
  const doc = rot.ownerDocument;
  const dy = doc.defaultView?.scrollY ?? 0;
  const ut: [number, number][] = [];
  const legg = (r: DOMRect) => {
    if (r.height > 0.5 && r.height < H) ut.push([r.top + dy, r.bottom + dy]);
  };
  const range = doc.createRange();
  for (const t of tekstnoder(rot)) {
    if (!t.data.trim()) continue;
    range.selectNodeContents(t);
    for (const r of Array.from(range.getClientRects())) legg(r);
  }
  for (const el of Array.from(rot.querySelectorAll("img, tr, svg, canvas, [aria-label='sladdet']"))) legg(el.getBoundingClientRect());
  ut.sort((a, b) => a[0] - b[0]);
  const slått: [number, number][] = [];
  for (const s of ut) {
    const siste = slått[slått.length - 1];
    if (siste && s[0] < siste[1]) siste[1] = Math.max(siste[1], s[1]);
    else slått.push([s[0], s[1]]);
  }
  return slått;
}

/** Cuts a rectangle into pages of height H, never through a line or a row when it can help it. */
export function kuttSider(rekt: Siderektangel, H: number, strekk: readonly [number, number][]): Siderektangel[] {
  if (rekt.h <= 1.02 * H) return [rekt];
  const ut: Siderektangel[] = [];
  const bunn = rekt.y + rekt.h;
  let y = rekt.y;
  while (bunn - y > 1) {
    let slutt = y + H;
    if (slutt >= bunn) slutt = bunn;
    else {
      const inni = strekk.find(([a, b]) => a < slutt && slutt < b);
      if (inni && inni[0] > y + 0.3 * H) slutt = inni[0];
    }
    ut.push({ ...rekt, y, h: slutt - y });
    y = slutt;
  }
  return ut;
}

function flytsider(holder: HTMLElement, liggende: boolean): Siderektangel[] {
  const r = dokRekt(holder);
  const H = (liggende ? r.w / ROT2 : r.w * ROT2) - 2 * MARG;
  return kuttSider(r, H, strekninger(holder, H)).map((s) => ({ ...s, marg: MARG, liggende }));
}

function siderektangler(visning: Visning, holder: HTMLElement, liggende: boolean): Siderektangel[] {
  if (visning.art === "word") {
    const sider = Array.from(holder.querySelectorAll<HTMLElement>(WORD_SIDER)).filter((s) => !tomSide(s)).map(dokRekt);
    const høyest = Math.max(0, ...sider.map((s) => s.h));
    const brukbare = sider.filter((s) => s.w > 0 && s.h > 0.2 * høyest);
    if (brukbare.length > 0) return brukbare;
  } else if (visning.art === "pptx" && visning.deler.length > 0) {
    return visning.deler.map((d) => dokRekt(d.el.querySelector(".pptx-lysbilde") ?? d.el)).filter((r) => r.w > 0 && r.h > 0);
  } else if (visning.art === "xlsx" && visning.deler.length > 0) {
    return visning.deler.flatMap((d) => {
      const r = dokRekt(d.el);
      if (r.w <= 0 || r.h <= 0) return [];
      const H = r.w > 900 ? Math.max(600, r.w / ROT2) : r.w * ROT2;
      return kuttSider(r, H, strekninger(d.el, H));
    });
  }
  return flytsider(holder, liggende);
}

// ---------------------------------------------------------------------------
// The print style sheet

export const UTSKRIFTSSTIL = `
.vis-tekst, .vis-eml { padding: 0 !important; }
.vis-tekst .vis-ark { box-shadow: none !important; max-width: none !important; margin: 0 !important; padding: 0 64px !important; }
.vis-eml .ml { box-shadow: none !important; max-width: none !important; border-radius: 0 !important; margin: 0 0 24px !important; }
.vis-pptx { padding: 0 !important; display: flex; flex-direction: column; gap: 24px; }
.vis-pptx .pptx-lysbilde { box-shadow: none !important; outline: none !important; }
.vis-pptx .pptx-lysbilde::after { display: none !important; }
.vis-pptx .pptx-hode { display: none !important; }
.vis-bit { content-visibility: visible !important; }
.vis-word-omslag > section { box-shadow: none !important; }
* { font-variant-ligatures: none !important; font-feature-settings: "liga" 0, "clig" 0, "dlig" 0, "hlig" 0 !important; }
.vis-csv td { overflow-wrap: normal !important; word-break: normal !important; }
.xlsx .xl-tabell td, .xlsx .xl-tabell th { position: static !important; }
.xlsx .xl-fjern > table { display: table !important; }
.xlsx .xl-tabell td { white-space: pre-wrap !important; overflow-wrap: anywhere !important; }
.vis-csv.vis-csv-trang td { overflow-wrap: anywhere !important; word-break: break-all !important; }
`;

// ---------------------------------------------------------------------------
// One job

function utskriftsfil(jobb: Utskriftsjobb, bytes: Uint8Array, godtatt: string): Visningsfil {
  const tekst = new TextDecoder("utf-8").decode(bytes).replace(/^\ufeff/, "").replace(/\r\n?/g, "\n");
  const fil: Visningsfil = { id: jobb.id, name: jobb.navn, ext: godtatt, path: "", relative: jobb.navn, size: bytes.length, text: tekst };
  if (godtatt === "csv") fil.rader = csvRader(tekst);
  return fil;
}

const ventBilder = (rot: HTMLElement) =>
  Promise.all(Array.from(rot.querySelectorAll("img")).map((i) => i.decode().catch(() => undefined)));

/** Lays the job out, covers it, prints its pages and joins them into one PDF. */
export async function lagPdf(jobb: Utskriftsjobb, skrivUt: (sider: number[][]) => Promise<string[]> = (sider) => invoke<string[]>("utskrift_pdf", { sider })): Promise<Uint8Array> {
  const { finnGjengiver } = await import("../editor/visning/gjengivere");
  const bytes = fraBase64(jobb.b64);
  const ext = jobb.ext.toLowerCase();
  let gjengiver = finnGjengiver(ext);
  let godtatt = ext;
  if (!gjengiver && !erFiltype(ext, "pdf") && !BILDEENDELSER.has(ext) && !PAKKER.has(ext)) {
    gjengiver = finnGjengiver("txt");
    godtatt = "txt";
  }
  if (!gjengiver) throw new Error(`Vuzuv kan ikke gjøre .${ext} om til PDF.`);
  const fil = utskriftsfil(jobb, bytes, godtatt);
  const visning = await gjengiver.gjengi(bytes, fil, document);
  try {
    // The whole document is printed: pieces left for when they come near are built now.
    for (const u of visning.utsatte ?? []) u.bygg();
    const holder = document.createElement("div");
    holder.style.background = "#fff";
    const liggende = godtatt === "csv" && liggendeCsv(fil.rader ?? []);
    if (visning.art === "tekst" || visning.art === "eml") {
      holder.style.width = `${liggende ? A4_LIGGENDE : A4_BREDDE}px`;
      if (liggende) holder.dataset.liggende = "";
    } else if (visning.art === "pptx") holder.style.width = `${LYSBILDEBREDDE}px`;
    else holder.style.display = "inline-block";
    holder.append(visning.rot);
    document.body.append(holder);
    const ark = new CSSStyleSheet();
    ark.replaceSync(UTSKRIFTSSTIL);
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, ark];
    for (const d of visning.deler) {
      d.el.hidden = false;
      d.el.style.removeProperty("display");
    }

    await document.fonts.ready;
    await ventBilder(holder);
    void holder.getBoundingClientRect();

    for (const t of Array.from(holder.querySelectorAll<HTMLTableElement>("table.vis-csv")))
      if (t.scrollWidth > (t.parentElement?.clientWidth ?? Infinity) + 0.5) t.classList.add("vis-csv-trang");

    svartUt(holder, jobb.lapper, jobb.hjemler);
    if (visning.art === "word") {
      const { paginering } = await import("../editor/visning/word");
      await paginering(visning.rot, Array.from(holder.querySelectorAll<HTMLElement>(WORD_SIDER)), document);
    }
    const rest = synligTekst(holder);
    const igjen = jobb.lapper.find((l) => l && rest.includes(l));
    if (igjen) throw new Error(`Merkelappen ${igjen} lot seg ikke dekke i PDF-en.`);

    const tittel = jobb.navn.replace(/\.[^.]*$/, "");
    document.title = tittel;
    const sider = siderektangler(visning, holder, liggende);
    if (sider.length === 0) throw new Error("Dokumentet ga ingen sider.");
    const pdfer = await skrivUt(sider.map((s) => [s.x, s.y, s.w, s.h]));
    return await slåSammen(pdfer, sider, tittel);
  } finally {
    visning.lukk?.();
  }
}

/** Joins one PDF per rectangle into the copy: flowing pages on paper with margins, the rest at their own size. */
export async function slåSammen(pdfer: readonly string[], sider: readonly Siderektangel[], tittel: string): Promise<Uint8Array> {
  const ut = await PDFDocument.create({ updateMetadata: false });
  for (const [i, b64] of pdfer.entries()) {
    const rekt = sider[i] ?? sider[sider.length - 1];
    const kilde = await PDFDocument.load(fraBase64(b64));
    const innebygde = await ut.embedPdf(kilde, kilde.getPageIndices());
    for (const side of innebygde) {
      // The host gives pages in points or in pixels: scale to 0.75 pt per CSS pixel.
      const skala = (rekt.w * PT_PER_PX) / side.width;
      const b = side.width * skala;
      const h = side.height * skala;
      if (rekt.marg !== undefined) {
        const pb = rekt.w * PT_PER_PX;
        const ph = (rekt.liggende ? rekt.w / ROT2 : rekt.w * ROT2) * PT_PER_PX;
        const p = ut.addPage([pb, ph]);
        p.drawPage(side, { x: 0, y: ph - rekt.marg * PT_PER_PX - h, width: b, height: h });
      } else {
        // The paper's size is rounded to whole points: the page takes the rectangle's own size, the print at its top.
        const ph = rekt.h * PT_PER_PX;
        const p = ut.addPage([b, ph]);
        p.drawPage(side, { x: 0, y: ph - h, width: b, height: h });
      }
    }
  }
  ut.setTitle(tittel);
  ut.setProducer("Vuzuv");
  ut.setCreator("Vuzuv");
  ut.setAuthor("");
  ut.setSubject("Renset kopi med svart sladd.");
  return ut.save();
}

function tøm() {
  document.body.replaceChildren();
  document.adoptedStyleSheets = [];
}

/** The print window's entry: answers each job, one after another. */
export async function start(): Promise<void> {
  document.title = "Vuzuv";
  document.documentElement.style.background = "#fff";
  document.body.style.background = "#fff";
  document.body.style.margin = "0";
  tøm();
  let kø: Promise<unknown> = Promise.resolve();
  await listen(JOBB, (n) => {
    const jobb = n as Utskriftsjobb;
    kø = kø.then(async () => {
      let svar: Utskriftssvar;
      try {
        svar = { id: jobb.id, b64: tilBase64(await lagPdf(jobb)) };
      } catch (e) {
        svar = { id: jobb.id, feil: e instanceof Error ? e.message : String(e) };
      }
      tøm();
      await emit(SVAR, svar).catch((e) => console.error("utskrift:", e));
    });
  });
  await emit(KLAR);
}

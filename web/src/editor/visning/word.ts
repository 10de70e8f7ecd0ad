// Word documents as pages: laid out by docx-preview (loaded on first use) on a
// prepared package, then made fit for review: the document's fonts mapped to
// the shipped faces with Word's line heights, hidden text shown, nothing that
// loads from outside, comments in a side stripe, headers and footers read
// once, and documents without page-break hints paginated here.
import { IKKE_TEKST, type Del, type Ekstra, type Gjengiver, type Visning, type Visningsfil } from "./kontrakt";
import { ansiktslag, biterFraBilde, byggTekstlag, lagMåler } from "./lag";
import { skriftstabel } from "./skrifter";
import { forberedWord } from "./wordpakke";
import { tilBase64 } from "../../grunn/tekstkoding";
import JSZip from "jszip";
import { visesSom } from "../../grunn/filtyper";

const LINJEFAKTOR: Record<string, number> = {
  calibri: 1.2207, "calibri light": 1.2207, carlito: 1.2207,
  aptos: 1.2, "aptos display": 1.2,
  cambria: 1.1724, caladea: 1.1724,
  "times new roman": 1.149, times: 1.149, "liberation serif": 1.149, arial: 1.149, helvetica: 1.149, "liberation sans": 1.149, "arial nova": 1.149,
  verdana: 1.215, tahoma: 1.207, georgia: 1.136, "segoe ui": 1.33, "courier new": 1.133, consolas: 1.17, garamond: 1.12,
  "book antiqua": 1.17, "palatino linotype": 1.17, "century gothic": 1.226, "trebuchet ms": 1.162, "franklin gothic book": 1.134,
};
export const linjefaktor = (navn: string) => LINJEFAKTOR[navn.trim().toLowerCase()] ?? 1.17;

const SYMBOL: Record<number, string> = {
  183: "•", 167: "▪", 216: "➢", 118: "❖", 252: "✔", 251: "✘", 254: "☒", 253: "☒", 168: "☐", 111: "☐", 113: "❑", 110: "■", 108: "●",
  224: "→", 232: "➔", 45: "–", 62: "›", 215: "⋅", 240: "⇒", 119: "◆", 117: "◆", 159: "•", 161: "○", 74: "☺", 40: "☎", 42: "✉",
};
const SYMBOLTEGN = /[\uf020-\uf0ff]/g;
export const oversettSymboler = (s: string) => s.replace(SYMBOLTEGN, (c) => SYMBOL[c.charCodeAt(0) - 0xf000] ?? "•");

const SKJULT_STIL = "background-image: linear-gradient(to right, #8c8c8c 50%, transparent 50%); background-size: 4px 1px; background-repeat: repeat-x; background-position: left bottom";

let teller = 0;

// --- Styles ------------------------------------------------------------------------------------------

const IKKE_DATA_URL = /url\(\s*(?!['"]?\s*data:)[^)]*\)/gi;

const førsteFamilie = (verdi: string) => verdi.split(",")[0]!.trim().replace(/^["']|["']$/g, "");

/** The first family each of the layout's font variables is given. */
export function skriftvariabler(stiltekster: readonly string[]): Map<string, string> {
  const kart = new Map<string, string>();
  for (const t of stiltekster) for (const m of t.matchAll(/(--docx-[\w-]*-font)\s*:\s*([^;}]+)/g)) if (!kart.has(m[1]!)) kart.set(m[1]!, førsteFamilie(m[2]!));
  return kart;
}

function faktorFor(familie: string, variabler: Map<string, string>): number {
  const v = /^var\(\s*(--docx-[\w-]*-font)/.exec(familie);
  return linjefaktor(v ? (variabler.get(v[1]!) ?? "") : familie);
}

/** Font and line-height treatment shared by style sheets and inline styles. */
export function rettDeklarasjoner(css: string, variabler: Map<string, string>): string {
  return css
    .replace(/(^|[;{\s])font-family\s*:\s*([^;}]+)/gi, (_a, før: string, verdi: string) => {
      const første = verdi.split(",")[0]!.trim();
      const faktor = faktorFor(første.startsWith("var(") ? første : førsteFamilie(verdi), variabler);
      const familie = første.startsWith("var(") ? verdi.trim() : skriftstabel(førsteFamilie(verdi));
      return `${før}font-family: ${familie}; --vuzuv-lh: ${faktor}`;
    })
    .replace(/(--docx-(?:major|minor)[\w-]*-font)\s*:\s*([^;}]+)/g, (_a, navn: string, verdi: string) => `${navn}: ${skriftstabel(førsteFamilie(verdi))}`)
    .replace(/line-height\s*:\s*calc\(100%\s*\+\s*([\d.]+)pt\)/gi, (_a, pt: string) => `line-height: max(calc(var(--vuzuv-lh, 1.17) * 1em), ${pt}pt)`)
    .replace(/line-height\s*:\s*([\d.]+)\s*(?=[;}]|$)/gi, (_a, n: string) => `line-height: calc(${n} * var(--vuzuv-lh, 1.17))`);
}

export function rettStiltekst(css: string, variabler: Map<string, string>): string {
  return rettDeklarasjoner(css, variabler)
    .replace(/@import[^;]*;/gi, "")
    .replace(/display\s*:\s*none\s*(!important)?/gi, `${SKJULT_STIL}; --vuzuv-skjult: 1`)
    .replace(IKKE_DATA_URL, "none")
    .replace(/(content\s*:\s*)(["'])((?:\\.|(?!\2).)*)\2/gi, (_a, før: string, q: string, innhold: string) => {
      const dekodet = innhold.replace(/\\(f0[0-9a-f]{2})\s?/gi, (_b, kode: string) => String.fromCharCode(parseInt(kode, 16)));
      return `${før}${q}${oversettSymboler(dekodet)}${q}`;
    });
}

// --- Element factory ---------------------------------------------------------------------------------

type HElement = { ns?: string; tagName: string; className?: string; style?: Record<string, string> | string; children?: (HElement | Node | string)[] } & Record<string, unknown>;

function lagFabrikk(document: Document, prefiks: string) {
  const h = (elem: HElement | Node | string): Node => {
    if (typeof elem === "string") return document.createTextNode(elem);
    if (elem instanceof document.defaultView!.Node || (typeof Node !== "undefined" && elem instanceof Node)) return elem as Node;
    const { ns, tagName, className, style, children, ...props } = elem as HElement;
    if (tagName === "#fragment") {
      const f = document.createDocumentFragment();
      for (const c of children ?? []) f.append(h(c));
      return f;
    }
    if (tagName === "#comment") return document.createComment(String(children?.[0] ?? ""));
    const el = ns ? document.createElementNS(ns, tagName) : document.createElement(tagName);
    const klasser = className ? className.split(/\s+/).filter(Boolean) : [];
    let stil = style;
    const skjult = (tagName === "span" || tagName === "p") && stil && (typeof stil === "string" ? /display\s*:\s*none/i.test(stil) : stil.display === "none");
    if (skjult) {
      stil = typeof stil === "string" ? stil.replace(/display\s*:\s*none\s*;?/gi, "") : { ...(stil as Record<string, string>), display: "" };
      klasser.push("vis-word-skjult");
    }
    const eneTekst = children?.length === 1 && typeof children[0] === "string" ? (children[0] as string) : undefined;
    let barn = children;
    if (tagName === "sup" && eneTekst !== undefined) klasser.push(IKKE_TEKST, "vis-word-notetall");
    if (className === `${prefiks}-comment-ref` || className === `${prefiks}-comment-author` || className === `${prefiks}-comment-date`) klasser.push(IKKE_TEKST);
    if (tagName === "span" && !className && stil && typeof stil !== "string" && stil.fontFamily && eneTekst !== undefined) {
      klasser.push(IKKE_TEKST, "vis-word-symbol");
      if (/[\uf020-\uf0ff]/.test(eneTekst)) {
        barn = [oversettSymboler(eneTekst)];
        stil = { ...stil, fontFamily: "" };
      }
    }
    if (klasser.length > 0) el.setAttribute("class", klasser.join(" "));
    if (stil) {
      if (typeof stil === "string") el.setAttribute("style", stil);
      else Object.assign((el as HTMLElement).style, stil);
    }
    for (const [k, v] of Object.entries(props)) if (v !== undefined) (el as unknown as Record<string, unknown>)[k] = v;
    for (const c of barn ?? []) el.append(h(c));
    return el;
  };
  return h;
}

// --- After layout --------------------------------------------------------------------------------------

function rens(rot: HTMLElement, prefiks: string): void {
  for (const el of Array.from(rot.querySelectorAll("iframe, link, script, object, embed"))) el.remove();
  for (const el of Array.from(rot.querySelectorAll(`[class*="${prefiks}_vuzuvikketekst"], .${prefiks}-tab-stop`))) el.classList.add(IKKE_TEKST);
  for (const a of Array.from(rot.querySelectorAll("a[href]"))) a.removeAttribute("href");
  for (const el of Array.from(rot.querySelectorAll("[id]"))) el.removeAttribute("id");
  for (const img of Array.from(rot.querySelectorAll("img"))) {
    const kilde = img.getAttribute("src");
    if (kilde !== null && !kilde.startsWith("data:")) img.removeAttribute("src");
    if (img.hasAttribute("srcset")) img.removeAttribute("srcset");
  }
  for (const bilde of Array.from(rot.querySelectorAll("image"))) {
    for (const navn of ["href", "xlink:href"]) {
      const kilde = bilde.getAttribute(navn);
      if (kilde !== null && !kilde.startsWith("data:")) bilde.removeAttribute(navn);
    }
  }
  for (const el of Array.from(rot.querySelectorAll<HTMLElement>("[style]"))) {
    const s = el.getAttribute("style")!;
    if (/url\(/i.test(s)) el.setAttribute("style", s.replace(IKKE_DATA_URL, "none"));
  }
}

const DATO = new Intl.DateTimeFormat("nb-NO", { day: "numeric", month: "short", year: "numeric", hour: "2-digit", minute: "2-digit" });
function visDato(dato: string | undefined): string {
  if (!dato) return "";
  const d = new Date(dato);
  return Number.isNaN(d.getTime()) ? dato : DATO.format(d);
}

type Kommentarer = { commentMap?: Record<string, { author?: string; date?: string }> } | undefined;

function kommentarstripe(document: Document, rot: HTMLElement, prefiks: string, kommentarer: Kommentarer): HTMLElement | undefined {
  const popper = Array.from(rot.querySelectorAll<HTMLElement>(`.${prefiks}-comment-popover`));
  if (popper.length === 0) return undefined;
  const stripe = document.createElement("aside");
  stripe.className = "vis-word-stripe";
  const tittel = document.createElement("h3");
  tittel.className = IKKE_TEKST;
  tittel.textContent = "Kommentarer";
  stripe.append(tittel);
  popper.forEach((pop, i) => {
    const nr = String(i + 1);
    const merke = pop.previousElementSibling as HTMLElement | null;
    const kommentar = merke?.previousSibling;
    const id = kommentar?.nodeType === 8 ? /^comment #(\S+)/.exec(kommentar.textContent ?? "")?.[1] : undefined;
    const kjent = id !== undefined ? kommentarer?.commentMap?.[id] : undefined;
    const forfatterEl = pop.querySelector(`.${prefiks}-comment-author`);
    const datoEl = pop.querySelector(`.${prefiks}-comment-date`);
    const forfatter = kjent?.author ?? forfatterEl?.textContent ?? "";
    const dato = kjent ? visDato(kjent.date) : (datoEl?.textContent ?? "");
    forfatterEl?.remove();
    datoEl?.remove();
    const post = document.createElement("div");
    post.className = "vis-word-kommentar";
    post.dataset.del = "kommentar";
    const hode = document.createElement("div");
    hode.className = `vis-word-kommentarhode ${IKKE_TEKST}`;
    hode.textContent = [nr, forfatter, dato].filter(Boolean).join(" · ");
    post.append(hode, ...Array.from(pop.childNodes));
    stripe.append(post);
    pop.remove();
    if (merke?.classList.contains(`${prefiks}-comment-ref`)) {
      merke.textContent = nr;
      merke.classList.add("vis-word-kommentarmerke", IKKE_TEKST);
    }
  });
  return stripe;
}

function flyttHodeOgFot(sider: HTMLElement[]): void {
  for (const side of sider) {
    const hoder = Array.from(side.children).filter((c) => c.localName === "header") as HTMLElement[];
    const føtter = Array.from(side.children).filter((c) => c.localName === "footer") as HTMLElement[];
    const noter = Array.from(side.children).filter((c) => c.localName === "ol") as HTMLElement[];
    for (const el of hoder) el.style.order = "-1";
    for (const el of føtter) el.style.order = "2";
    for (const el of noter) el.style.order = "1";
    side.append(...hoder, ...føtter, ...noter);
  }
}

function merkKopier(sider: HTMLElement[]): void {
  const kjent = new Set<string>();
  const siste = sider[sider.length - 1];
  const alle = (side: HTMLElement) => Array.from(side.children).filter((c) => c.localName === "header" || c.localName === "footer") as HTMLElement[];
  if (siste) for (const el of alle(siste)) kjent.add(`${el.localName}\u0000${el.textContent}`);
  for (const side of sider) {
    for (const el of alle(side)) {
      el.dataset.del = el.localName === "header" ? "topptekst" : "bunntekst";
      const nøkkel = `${el.localName}\u0000${el.textContent}`;
      if (side !== siste && kjent.has(nøkkel)) el.classList.add(IKKE_TEKST, "vis-word-kopi");
      kjent.add(nøkkel);
    }
    for (const ol of Array.from(side.children).filter((c) => c.localName === "ol") as HTMLElement[]) ol.dataset.del = "fotnoter";
  }
}

async function bildelag(document: Document, rot: HTMLElement, bytes: Uint8Array, medier: Ekstra["medier"]): Promise<void> {
  const bilder = Array.from(rot.querySelectorAll<HTMLImageElement>("img[src^='data:']"));
  if (bilder.length === 0 || !medier) return;
  const zip = await JSZip.loadAsync(bytes);
  const etterInnhold = new Map<string, string>();
  for (const navn of Object.keys(zip.files)) {
    if (/^word\/(.*\/)?media\//i.test(navn) && medier[navn]) etterInnhold.set(tilBase64(await zip.file(navn)!.async("uint8array")), navn);
  }
  const måler = lagMåler();
  for (const img of bilder) {
    const sti = etterInnhold.get(img.src.slice(img.src.indexOf(",") + 1));
    const analyse = sti ? medier[sti] : undefined;
    if (!sti || !analyse) continue;
    const omslag = document.createElement("span");
    omslag.className = "word-ansiktsomslag";
    omslag.dataset.slorMedie = sti;
    for (const egenskap of ["position", "left", "top", "right", "bottom", "float", "margin-top", "margin-right", "margin-bottom", "margin-left", "z-index", "vertical-align"]) {
      const v = img.style.getPropertyValue(egenskap);
      if (v) {
        omslag.style.setProperty(egenskap, v);
        img.style.removeProperty(egenskap);
      }
    }
    if (!omslag.style.position || omslag.style.position === "static") omslag.style.position = "relative";
    img.replaceWith(omslag);
    omslag.append(img);
    const flate = document.createElement("span");
    flate.className = `word-ansiktsflate ${IKKE_TEKST}`;
    flate.style.width = img.style.width;
    flate.style.height = img.style.height;
    flate.style.transform = img.style.transform;
    flate.style.clipPath = img.style.clipPath;
    if (analyse.ansikter.length > 0) {
      const lag = ansiktslag(document, analyse.ansikter);
      lag.dataset.medie = sti;
      flate.append(lag);
    }
    const b = punkter(img.style.width);
    const hø = punkter(img.style.height);
    if (analyse.tekst.length > 0 && b && hø) {
      const lag = byggTekstlag(document, biterFraBilde(analyse, { bredde: b, høyde: hø }), måler);
      lag.classList.add("pdf-ocr", "word-bildetekst");
      lag.dataset.del = "bilde";
      lag.style.setProperty("--pdf-e", "1pt");
      flate.append(lag);
    }
    omslag.append(flate);
  }
}

const ENHET: Record<string, number> = { pt: 1, px: 0.75, in: 72, cm: 72 / 2.54, mm: 72 / 25.4 };
function punkter(verdi: string): number | undefined {
  const m = /^([\d.]+)(pt|px|in|cm|mm)$/.exec(verdi.trim());
  return m ? Number(m[1]) * ENHET[m[2]!]! : undefined;
}

/** Footnotes numbered through the document and listed on the page that cites them. */
export function nummererFotnoter(sider: HTMLElement[], document: Document): void {
  const lister = (side: HTMLElement) => Array.from(side.children).filter((c) => c.localName === "ol") as HTMLOListElement[];
  const henvisninger = sider.map((side) => Array.from(side.querySelectorAll<HTMLElement>(":scope > article sup.vis-word-notetall")));
  const poster = sider.flatMap((side) => lister(side).flatMap((ol) => Array.from(ol.children).filter((c) => c.localName === "li")));
  if (henvisninger.reduce((n, h) => n + h.length, 0) !== poster.length) return;
  let nr = 0;
  sider.forEach((side, i) => {
    const egne = henvisninger[i]!;
    const [liste, ...andre] = lister(side);
    for (const ol of andre) ol.remove();
    if (egne.length === 0) {
      liste?.remove();
      return;
    }
    const ol = liste ?? document.createElement("ol");
    ol.start = nr + 1;
    ol.style.order = "1";
    ol.replaceChildren(...poster.slice(nr, nr + egne.length));
    for (const h of egne) h.textContent = String(++nr);
    if (!liste) side.append(ol);
  });
}

// --- Pagination ------------------------------------------------------------------------------------------

const MAKS_DELINGER = 2000;

/** Splits pages whose content runs past their height; gives the pages back unchanged when it cannot measure. */
export async function paginering(rot: HTMLElement, sider: HTMLElement[], document: Document): Promise<HTMLElement[]> {
  const vindu = document.defaultView;
  if (!vindu || sider.length === 0) return sider;
  let holder: HTMLElement | null = null;
  let plass: { forelder: Node; neste: Node | null } | null = null;
  if (!document.contains(rot)) {
    plass = rot.parentNode ? { forelder: rot.parentNode, neste: rot.nextSibling } : null;
    holder = document.createElement("div");
    holder.style.cssText = "position: absolute; left: -100000px; top: 0; visibility: hidden";
    holder.append(rot);
    document.body.append(holder);
  }
  const noter: Array<[HTMLElement, HTMLElement]> = [];
  try {
    // Layout is what starts loading the fonts the pages use; `ready` waits only
    // for loads already begun, so lay out first (measured with a fallback font,
    // a page split in two or more).
    sider[0]!.getBoundingClientRect();
    // `ready` may still be the promise of an earlier, finished load when layout
    // has only just asked for the font, so ask for the body text's font too.
    const stil = vindu.getComputedStyle(sider[0]!.querySelector("p") ?? sider[0]!);
    await document.fonts?.load?.(`${stil.fontSize} ${stil.fontFamily}`).catch(() => undefined);
    await document.fonts?.ready;
    if (!(sider[0]!.getBoundingClientRect().height > 0)) return sider;
    for (const side of sider) for (const ol of Array.from(side.children).filter((c) => c.localName === "ol") as HTMLElement[]) {
      noter.push([ol, side]);
      ol.remove();
    }
    const ut: HTMLElement[] = [];
    for (const første of sider) {
      let side: HTMLElement | null = første;
      let delinger = 0;
      while (side && delinger < MAKS_DELINGER) {
        ut.push(side);
        side = delSide(side, vindu, document);
        delinger++;
      }
    }
    return ut;
  } catch {
    return sider;
  } finally {
    for (const [ol, side] of noter) side.append(ol);
    if (holder) {
      if (plass) plass.forelder.insertBefore(rot, plass.neste);
      else rot.remove();
      holder.remove();
    }
  }
}

/** Moves what overflows the page into a new page after it; answers the new page, or null. */
function delSide(side: HTMLElement, vindu: Window, document: Document): HTMLElement | null {
  const stil = vindu.getComputedStyle(side);
  const boks = side.getBoundingClientRect();
  const høyde = parseFloat(stil.minHeight) || boks.height;
  const føtter = Array.from(side.children).filter((c) => c.localName === "footer") as HTMLElement[];
  const fothøyde = føtter.reduce((s, f) => s + f.getBoundingClientRect().height + (parseFloat(vindu.getComputedStyle(f).marginBottom) || 0), 0);
  const grense = boks.top + høyde - (parseFloat(stil.paddingBottom) || 0) - fothøyde;
  const artikler = Array.from(side.children).filter((c) => c.localName === "article") as HTMLElement[];
  const blokker = artikler.flatMap((a) => Array.from(a.children) as HTMLElement[]);
  let fra = blokker.findIndex((b) => b.getBoundingClientRect().bottom > grense + 1);
  if (fra < 0) return null;
  const flytt: HTMLElement[] = [];
  const første = blokker[fra]!;
  if (første.localName === "table") {
    const rader = Array.from(første.querySelectorAll(":scope > tbody > tr, :scope > tr")) as HTMLTableRowElement[];
    const r = rader.findIndex((rad) => rad.getBoundingClientRect().bottom > grense + 1);
    const spenner = rader.slice(0, Math.max(r, 0)).some((rad) => Array.from(rad.cells).some((c) => c.rowSpan > 1));
    if (r > 0 && !spenner) {
      const kopi = første.cloneNode(false) as HTMLElement;
      const kolonner = første.querySelector(":scope > colgroup");
      if (kolonner) kopi.append(kolonner.cloneNode(true));
      const kropp = document.createElement("tbody");
      kropp.append(...rader.slice(r));
      kopi.append(kropp);
      flytt.push(kopi);
      fra++;
    }
  }
  if (flytt.length === 0 && fra === 0) fra = 1;
  flytt.push(...blokker.slice(fra));
  if (flytt.length === 0) return null;
  const ny = side.cloneNode(false) as HTMLElement;
  for (const c of Array.from(side.children)) if (c.localName === "header" || c.localName === "footer") ny.append(c.cloneNode(true));
  const førFot = Array.from(ny.children).find((c) => c.localName === "footer") ?? null;
  const artikkelKopier = new Map<Element, HTMLElement>();
  for (const blokk of flytt) {
    const artikkel = (blokk.parentElement?.localName === "article" ? blokk.parentElement : artikler[artikler.length - 1])!;
    let kopi = artikkelKopier.get(artikkel);
    if (!kopi) {
      kopi = artikkel.cloneNode(false) as HTMLElement;
      artikkelKopier.set(artikkel, kopi);
      ny.insertBefore(kopi, førFot);
    }
    kopi.append(blokk);
  }
  side.after(ny);
  return ny;
}

// --- The renderer ------------------------------------------------------------------------------------------

async function gjengiWord(bytes: Uint8Array, _fil: Visningsfil, document: Document, ekstra?: Ekstra): Promise<Visning> {
  const vindu = document.defaultView as (Window & typeof globalThis) | null;
  if (!vindu) throw new Error("Word-visningen trenger et vindu.");
  const { data, wordSideskift } = await forberedWord(bytes, vindu);
  const { renderAsync } = await import("docx-preview");
  const prefiks = `kd${++teller}`;
  const rot = document.createElement("section");
  rot.className = "vis-word";
  const stiler = document.createElement("div");
  stiler.className = "vis-word-stiler";
  const kropp = document.createElement("div");
  kropp.className = "vis-word-kropp";
  rot.append(stiler, kropp);
  const dok = await renderAsync(data, kropp, stiler, {
    className: prefiks, inWrapper: true, hideWrapperOnPrint: false, ignoreWidth: false, ignoreHeight: false, ignoreFonts: false,
    breakPages: true, ignoreLastRenderedPageBreak: false, experimental: true, trimXmlDeclaration: true, useBase64URL: true,
    renderHeaders: true, renderFooters: true, renderFootnotes: true, renderEndnotes: true, renderChanges: true, renderComments: true,
    renderAltChunks: false, debug: false, h: lagFabrikk(document, prefiks) as never,
  });

  const stilelementer = Array.from(stiler.querySelectorAll("style"));
  const variabler = skriftvariabler(stilelementer.map((s) => s.textContent ?? ""));
  for (const s of stilelementer) s.textContent = rettStiltekst(s.textContent ?? "", variabler);
  for (const el of Array.from(kropp.querySelectorAll<HTMLElement>("[style]"))) {
    const s = el.getAttribute("style")!;
    if (/font-family|line-height/i.test(s)) el.setAttribute("style", rettDeklarasjoner(s, variabler));
  }
  const uthev = document.createElement("style");
  uthev.textContent = `::highlight(${prefiks}-comments) { background-color: rgba(244, 196, 48, .35); }`;
  stiler.append(uthev);

  rens(kropp, prefiks);
  const stripe = kommentarstripe(document, kropp, prefiks, (dok as { commentsPart?: Kommentarer })?.commentsPart);
  const omslag = kropp.querySelector<HTMLElement>(`.${prefiks}-wrapper`);
  omslag?.classList.add("vis-word-omslag");
  let sider = omslag ? (Array.from(omslag.children).filter((c) => c.localName === "section") as HTMLElement[]) : [];
  flyttHodeOgFot(sider);
  await bildelag(document, kropp, data, ekstra?.medier);
  if (!wordSideskift) sider = await paginering(rot, sider, document);
  const sluttnoter = ((dok as { endnotesPart?: { notes?: Array<{ noteType?: string }> } })?.endnotesPart?.notes ?? []).filter((n) => !n.noteType || n.noteType === "normal");
  if (sluttnoter.length === 0) nummererFotnoter(sider, document);
  merkKopier(sider);

  const deler: Del[] = sider.length > 1 ? sider.map((el, i) => ({ id: `side-${i + 1}`, navn: `Side ${i + 1}`, el })) : [];
  const visning: Visning = {
    art: "word",
    rot,
    deler,
    lukk: () => {
      const css = (vindu as unknown as { CSS?: { highlights?: Map<string, unknown> } }).CSS;
      css?.highlights?.delete(`${prefiks}-comments`);
    },
  };
  if (stripe) visning.stripe = stripe;
  return visning;
}


export const wordGjengiver: Gjengiver = {
  kan: (ext) => visesSom(ext, "word"),
  gjengi: gjengiWord,
};

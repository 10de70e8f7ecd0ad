// Prepares a Word package for the layout library: text boxes brought into the
// text flow as one-cell tables, wrappers that hide content flattened, legacy
// check boxes drawn as characters, and every section given headers, footers
// and (when it has none) an A4 page. The package is rewritten, without
// compression, only when a part changed.
import JSZip from "jszip";

const W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const MC = "http://schemas.openxmlformats.org/markup-compatibility/2006";
const MAKS_TEKSTBOKSER = 500;
const DELER = /^word\/(document|header\d*|footer\d*|footnotes|endnotes|comments)\.xml$/i;

export interface Wordforberedelse {
  data: Uint8Array;
  /** The document carries the page breaks of its last layout. */
  wordSideskift: boolean;
}

type Parser = { new (): DOMParser };
type Serialiserer = { new (): XMLSerializer };

const barn = (el: Element, navn: string, ns = W) => Array.from(el.children).filter((c) => c.localName === navn && c.namespaceURI === ns);
const førsteBarn = (el: Element, navn: string, ns = W) => barn(el, navn, ns)[0];
const etterkommere = (el: Element | Document, navn: string, ns = W) => Array.from(el.getElementsByTagNameNS(ns, navn));
const nærmeste = (el: Element, navn: string, ns?: string): Element | null => {
  for (let p = el.parentElement; p; p = p.parentElement) if (p.localName === navn && (ns === undefined || p.namespaceURI === ns)) return p;
  return null;
};

function wEl(dok: Document, navn: string, attributter: Record<string, string> = {}, ...innhold: Node[]): Element {
  const el = dok.createElementNS(W, `w:${navn}`);
  for (const [k, v] of Object.entries(attributter)) el.setAttributeNS(W, `w:${k}`, v);
  el.append(...innhold);
  return el;
}

function pakkUt(el: Element): void {
  el.replaceWith(...Array.from(el.childNodes));
}

function giNyttNavn(el: Element, navn: string): void {
  const ny = el.ownerDocument.createElementNS(W, `w:${navn}`);
  for (const a of Array.from(el.attributes)) ny.setAttributeNode(a.cloneNode() as Attr);
  ny.append(...Array.from(el.childNodes));
  el.replaceWith(ny);
}

const farge = (el: Element | undefined | null): string | undefined => {
  const srgb = el ? etterkommere(el, "srgbClr", "http://schemas.openxmlformats.org/drawingml/2006/main")[0] : undefined;
  return srgb?.getAttribute("val") ?? undefined;
};
const vmlFarge = (v: string | null) => (v && /^#?[0-9a-f]{6}$/i.test(v.trim()) ? v.trim().replace("#", "") : undefined);

/** The one-cell table that takes a text box's place after its paragraph. */
function boksTabell(dok: Document, innhold: Element, beholder: Element): Element {
  const A = "http://schemas.openxmlformats.org/drawingml/2006/main";
  const extent = beholder.getElementsByTagNameNS("*", "extent")[0];
  const form = nærmeste(innhold, "textbox")?.parentElement ?? null;
  let bredde: number | undefined;
  const cx = Number(extent?.getAttribute("cx"));
  if (cx > 0) bredde = Math.round(cx / 635);
  else {
    const m = /(?:^|;)\s*width\s*:\s*([\d.]+)pt/i.exec(form?.getAttribute("style") ?? "");
    if (m) bredde = Math.round(Number(m[1]) * 20);
  }
  const spPr = beholder.getElementsByTagNameNS("*", "spPr")[0];
  const ln = spPr ? Array.from(spPr.children).find((c) => c.localName === "ln") : undefined;
  const utenStrek = spPr ? !ln || Array.from(ln.children).some((c) => c.localName === "noFill") : form?.getAttribute("stroked") === "f";
  const strekfarge = (ln && farge(Array.from(ln.children).find((c) => c.localName === "solidFill"))) ?? vmlFarge(form?.getAttribute("strokecolor") ?? null) ?? "000000";
  const fyll = spPr ? farge(Array.from(spPr.children).find((c) => c.localName === "solidFill" && c.namespaceURI === A)) : vmlFarge(form?.getAttribute("fillcolor") ?? null);

  const tblPr = wEl(dok, "tblPr");
  const stil = boksstil(beholder);
  if (stil) tblPr.append(wEl(dok, "tblStyle", { val: stil }));
  if (bredde) tblPr.append(wEl(dok, "tblW", { w: String(bredde), type: "dxa" }));
  const kant = (side: string) => (utenStrek ? wEl(dok, side, { val: "nil" }) : wEl(dok, side, { val: "single", sz: "6", space: "0", color: strekfarge }));
  tblPr.append(wEl(dok, "tblBorders", {}, kant("top"), kant("left"), kant("bottom"), kant("right")));
  if (fyll) tblPr.append(wEl(dok, "shd", { val: "clear", color: "auto", fill: fyll }));
  tblPr.append(
    wEl(dok, "tblCellMar", {}, wEl(dok, "top", { w: "72", type: "dxa" }), wEl(dok, "left", { w: "144", type: "dxa" }), wEl(dok, "bottom", { w: "72", type: "dxa" }), wEl(dok, "right", { w: "144", type: "dxa" })),
    wEl(dok, "tblLook", { val: "0000" }),
  );
  const celle = wEl(dok, "tc", {}, wEl(dok, "tcPr", {}, wEl(dok, "tcW", bredde ? { w: String(bredde), type: "dxa" } : { w: "0", type: "auto" })));
  celle.append(...Array.from(innhold.children).filter((c) => c.namespaceURI === W));
  if (celle.lastElementChild?.localName !== "p") celle.append(wEl(dok, "p"));
  return wEl(dok, "tbl", {}, tblPr, wEl(dok, "tblGrid", {}, wEl(dok, "gridCol", bredde ? { w: String(bredde) } : {})), wEl(dok, "tr", {}, celle));
}

function boksstil(beholder: Element): string | undefined {
  const anker = beholder.getElementsByTagNameNS("*", "anchor")[0];
  if (!anker) return undefined;
  const omslutning = Array.from(anker.children).some((c) => ["wrapSquare", "wrapTight", "wrapThrough"].includes(c.localName));
  if (!omslutning) return undefined;
  const posH = Array.from(anker.children).find((c) => c.localName === "positionH");
  const justering = posH ? Array.from(posH.children).find((c) => c.localName === "align")?.textContent?.trim() : undefined;
  if (justering === "right" || justering === "outside") return "VuzuvBoksHoyre";
  if (justering === "center") return undefined;
  if (!justering) {
    const forskyvning = Number(posH ? Array.from(posH.children).find((c) => c.localName === "posOffset")?.textContent : 0);
    if (forskyvning > 2_000_000) return "VuzuvBoksHoyre";
  }
  return "VuzuvBoksVenstre";
}

function tekstbokser(dok: Document): boolean {
  const bokser = etterkommere(dok, "txbxContent");
  if (bokser.length === 0 || bokser.length > MAKS_TEKSTBOKSER) return false;
  for (const innhold of bokser) {
    if (!dok.documentElement.contains(innhold)) continue;
    const beholder = nærmeste(innhold, "AlternateContent", MC) ?? nærmeste(innhold, "drawing", W) ?? nærmeste(innhold, "pict", W);
    const avsnitt = beholder ? nærmeste(beholder, "p", W) : null;
    if (!beholder || !avsnitt) {
      innhold.remove();
      continue;
    }
    const tabell = boksTabell(dok, innhold, beholder);
    beholder.remove();
    avsnitt.after(tabell);
  }
  return true;
}

function flatUt(dok: Document): boolean {
  let endret = false;
  for (const navn of ["moveFromRangeStart", "moveFromRangeEnd", "moveToRangeStart", "moveToRangeEnd", "customXmlPr", "sdtPr", "sdtEndPr"]) {
    for (const el of etterkommere(dok, navn)) {
      el.remove();
      endret = true;
    }
  }
  for (const navn of ["fldSimple", "customXml", "sdt", "sdtContent"]) {
    for (const el of etterkommere(dok, navn).reverse()) {
      pakkUt(el);
      endret = true;
    }
  }
  for (const [fra, til] of [["moveFrom", "del"], ["moveTo", "ins"]] as const) {
    for (const el of etterkommere(dok, fra).reverse()) {
      giNyttNavn(el, til);
      endret = true;
    }
  }
  return endret;
}

const sann = (v: string | null) => v === null || !["0", "false", "off"].includes(v.trim().toLowerCase());

function avkrysningsbokser(dok: Document): boolean {
  let endret = false;
  for (const tegn of etterkommere(dok, "fldChar")) {
    if (tegn.getAttributeNS(W, "fldCharType") !== "begin") continue;
    const boks = etterkommere(tegn, "checkBox")[0];
    const løp = nærmeste(tegn, "r", W);
    if (!boks || !løp) continue;
    const merket = førsteBarn(boks, "checked");
    const standard = førsteBarn(boks, "default");
    const på = merket ? sann(merket.getAttributeNS(W, "val")) : standard ? ["1", "true", "on"].includes((standard.getAttributeNS(W, "val") ?? "").toLowerCase()) : false;
    const t = wEl(dok, "t", {}, dok.createTextNode(på ? "☒" : "☐"));
    løp.after(wEl(dok, "r", {}, wEl(dok, "rPr", {}, wEl(dok, "rStyle", { val: "VuzuvIkkeTekst" })), t));
    endret = true;
  }
  return endret;
}

const A4 = { w: "11906", h: "16838" };
const MARGER = { top: "1417", right: "1417", bottom: "1417", left: "1417", header: "708", footer: "708", gutter: "0" };

function seksjoner(dok: Document): boolean {
  const kropp = etterkommere(dok, "body")[0];
  if (!kropp) return false;
  let endret = false;
  const alle = etterkommere(kropp, "sectPr").filter((s) => s.parentElement?.localName !== "sectPrChange");
  if (alle.length === 0) {
    kropp.append(wEl(dok, "sectPr"));
    alle.push(kropp.lastElementChild!);
  }
  const arvet = new Map<string, Element>();
  for (const s of alle) {
    for (const navn of ["headerReference", "footerReference"]) {
      const egne = new Set(barn(s, navn).map((r) => `${navn}:${r.getAttributeNS(W, "type") ?? "default"}`));
      for (const [nøkkel, ref] of arvet) {
        if (nøkkel.startsWith(navn + ":") && !egne.has(nøkkel)) {
          s.prepend(ref.cloneNode(true));
          endret = true;
        }
      }
      for (const r of barn(s, navn)) arvet.set(`${navn}:${r.getAttributeNS(W, "type") ?? "default"}`, r);
    }
    if (!førsteBarn(s, "pgSz")) {
      s.append(wEl(dok, "pgSz", A4));
      if (!førsteBarn(s, "pgMar")) s.append(wEl(dok, "pgMar", MARGER));
      endret = true;
    }
  }
  return endret;
}

export async function forberedWord(bytes: Uint8Array, vindu: { DOMParser: Parser; XMLSerializer: Serialiserer }): Promise<Wordforberedelse> {
  const zip = await JSZip.loadAsync(bytes);
  const navn = Object.keys(zip.files).filter((n) => DELER.test(n));
  const rekkefølge = (n: string) => (/document\.xml$/i.test(n) ? 0 : 1);
  navn.sort((a, b) => rekkefølge(a) - rekkefølge(b));
  let wordSideskift = false;
  let endret = false;
  for (const n of navn) {
    const xml = await zip.file(n)!.async("string");
    const erDokument = /^word\/document\.xml$/i.test(n);
    if (erDokument) wordSideskift = xml.includes("lastRenderedPageBreak");
    const dok = new vindu.DOMParser().parseFromString(xml, "application/xml");
    if (dok.getElementsByTagName("parsererror").length > 0) continue;
    let delEndret = tekstbokser(dok);
    delEndret = flatUt(dok) || delEndret;
    delEndret = avkrysningsbokser(dok) || delEndret;
    if (erDokument) delEndret = seksjoner(dok) || delEndret;
    if (delEndret) {
      zip.file(n, new vindu.XMLSerializer().serializeToString(dok));
      endret = true;
    }
  }
  if (!endret) return { data: bytes, wordSideskift };
  const data = await zip.generateAsync({ type: "uint8array", compression: "STORE" });
  return { data, wordSideskift };
}

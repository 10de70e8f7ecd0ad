// DrawingML tables: the grid with merged cells, and the table style (read
// from the package's table styles, or the built-in look of a known style id)
// stacked per cell as Office does.
import { barn, cssBakgrunn, cssFarge, etterkommere, fargeFra, fyllelement, første, førsteFarge, snittfarge, type Farge, type Tegnekontekst } from "./tegning";

export const INGEN_STIL = "{2D5ABB26-0587-4C30-8999-92F81FD0307C}";
export const RUTENETT = "{5940675A-B579-460E-94D1-54222C63F5DA}";
const INNEBYGDE: Record<string, string> = {
  "{073A0DAA-6AF3-43AB-8588-CEC1D06C72B9}": "dk1",
  "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}": "accent1",
  "{21E4AEA4-8DFA-4A89-87EB-49C32662AFE8}": "accent2",
  "{F5AB1C69-6EDB-4FF4-983F-18BD219EF322}": "accent3",
  "{00A15C55-8517-42AA-B614-E9B94910E393}": "accent4",
  "{7DF18680-E054-41AD-8BC1-D1AEF772440D}": "accent5",
  "{93296810-A885-4BE3-A3E7-6D5BEEA58F35}": "accent6",
};

type Kant = "left" | "right" | "top" | "bottom" | "insideH" | "insideV";
const KANTER: Kant[] = ["left", "right", "top", "bottom", "insideH", "insideV"];

export interface Kantlinje {
  farge: Farge;
  bredde: number;
}

/** One part of a table style (wholeTbl, band1H, firstRow, …). */
export interface Stildel {
  fet?: boolean;
  tekstfarge?: Farge | null;
  /** A CSS background, or "none". */
  fyll?: string;
  kanter: Partial<Record<Kant, Kantlinje | null>>;
}

export type Tabellstil = Partial<Record<string, Stildel>>;
const DELER = ["wholeTbl", "band1H", "band2H", "band1V", "band2V", "lastCol", "firstCol", "lastRow", "firstRow"];

/** Cell text drawing of the presentation view; without it, plain paragraphs. */
export type Celletekst = (txBody: Element | undefined, celle: HTMLElement, stil: { farge?: Farge | null; fet?: boolean }) => void;

export interface Tabellkontekst extends Tegnekontekst {
  /** The root of the package's table styles part. */
  tabellstiler?: Element | null;
  celletekst?: Celletekst;
}

function skjemafarge(navn: string, kt: Tegnekontekst, endring?: [string, number]): Farge | null {
  const d = kt.document.implementation.createDocument(null, "x", null);
  const el = d.createElement("schemeClr");
  el.setAttribute("val", navn);
  if (endring) {
    const t = d.createElement(endring[0]);
    t.setAttribute("val", String(endring[1]));
    el.append(t);
  }
  return fargeFra(el, kt.rom);
}

function innebygd(navn: string, kt: Tegnekontekst): Tabellstil {
  const lt1 = skjemafarge("lt1", kt)!;
  const full = cssFarge(skjemafarge(navn, kt));
  const tynn = { farge: lt1, bredde: 12700 };
  const hel: Stildel = { fyll: cssFarge(skjemafarge(navn, kt, ["tint", 20000])), tekstfarge: skjemafarge("dk1", kt), kanter: Object.fromEntries(KANTER.map((k) => [k, tynn])) };
  const bånd: Stildel = { fyll: cssFarge(skjemafarge(navn, kt, ["tint", 40000])), kanter: {} };
  const kant = (k: Stildel["kanter"]): Stildel => ({ fyll: full, tekstfarge: lt1, fet: true, kanter: k });
  return {
    wholeTbl: hel,
    band1H: bånd,
    band1V: bånd,
    firstRow: kant({ bottom: { farge: lt1, bredde: 38100 } }),
    lastRow: kant({ top: { farge: lt1, bredde: 38100 } }),
    firstCol: kant({}),
    lastCol: kant({}),
  };
}

function lesStil(stil: Element, kt: Tegnekontekst): Tabellstil {
  const ut: Tabellstil = {};
  for (const navn of DELER) {
    const del = første(stil, navn);
    if (!del) continue;
    const tekst = første(del, "tcTxStyle");
    const celle = første(del, "tcStyle");
    const s: Stildel = { kanter: {} };
    if (tekst?.getAttribute("b") === "on") s.fet = true;
    const tf = førsteFarge(tekst, kt.rom) ?? førsteFarge(første(tekst, "fontRef"), kt.rom);
    if (tf) s.tekstfarge = tf;
    const fyll = første(celle, "fill");
    const f = fyllelement(fyll);
    if (f) s.fyll = f.localName === "noFill" ? "none" : cssBakgrunn(f, kt.rom);
    else if (første(celle, "fillRef")) s.fyll = cssFarge(førsteFarge(første(celle, "fillRef"), kt.rom));
    const bdr = første(celle, "tcBdr");
    for (const k of KANTER) {
      const side = første(bdr, k);
      if (!side) continue;
      const ln = første(side, "ln");
      if (ln) {
        const lf = fyllelement(ln);
        const farge = !lf || lf.localName === "noFill" ? null : lf.localName === "gradFill" ? snittfarge(lf, kt.rom) : førsteFarge(lf, kt.rom);
        s.kanter[k] = farge ? { farge, bredde: Number(ln.getAttribute("w") ?? 12700) || 12700 } : null;
      } else if (første(side, "lnRef")) {
        const farge = førsteFarge(første(side, "lnRef"), kt.rom);
        s.kanter[k] = farge ? { farge, bredde: 12700 } : null;
      }
    }
    ut[navn] = s;
  }
  return ut;
}

export function tabellstil(tbl: Element, kt: Tabellkontekst): Tabellstil {
  const tblPr = første(tbl, "tblPr");
  const id = (første(tblPr, "tableStyleId")?.textContent?.trim() || kt.tabellstiler?.getAttribute("def") || "").trim();
  if (!id || id === INGEN_STIL) return {};
  if (id === RUTENETT) {
    const tx1 = skjemafarge("tx1", kt)!;
    return { wholeTbl: { kanter: Object.fromEntries(KANTER.map((k) => [k, { farge: tx1, bredde: 12700 }])) } };
  }
  const lest = etterkommere(kt.tabellstiler, "tblStyle").find((s) => s.getAttribute("styleId") === id);
  return lest ? lesStil(lest, kt) : innebygd(INNEBYGDE[id] ?? "accent1", kt);
}

const flagg = (tblPr: Element | undefined, navn: string) => ["1", "true"].includes(tblPr?.getAttribute(navn) ?? "");

function kantCss(k: Kantlinje | null | undefined, kt: Tegnekontekst): string {
  return k ? `${kt.lengde(k.bredde)} solid ${cssFarge(k.farge)}` : "none";
}

export function tegnTabell(tbl: Element, forelder: HTMLElement, kt: Tabellkontekst): HTMLTableElement {
  const d = kt.document;
  const tblPr = første(tbl, "tblPr");
  const [førsteRad, sisteRad, førsteKol, sisteKol, båndRad, båndKol] = ["firstRow", "lastRow", "firstCol", "lastCol", "bandRow", "bandCol"].map((n) => flagg(tblPr, n));
  const stil = tabellstil(tbl, kt);
  const kolonner = barn(første(tbl, "tblGrid"), "gridCol").map((g) => Number(g.getAttribute("w") ?? 0) || 0);
  const rader = barn(tbl, "tr");

  const tabell = d.createElement("table");
  tabell.className = "pptx-tabell";
  tabell.style.borderCollapse = "collapse";
  tabell.style.tableLayout = "fixed";
  tabell.style.width = kt.lengde(kolonner.reduce((s, w) => s + w, 0));
  const gruppe = d.createElement("colgroup");
  for (const w of kolonner) {
    const col = d.createElement("col");
    col.style.width = kt.lengde(w);
    gruppe.append(col);
  }
  tabell.append(gruppe);
  const kropp = d.createElement("tbody");
  tabell.append(kropp);

  rader.forEach((tr, r) => {
    const rad = d.createElement("tr");
    const h = Number(tr.getAttribute("h") ?? 0);
    if (h > 0) rad.style.height = kt.lengde(h);
    let k = 0;
    for (const tc of barn(tr, "tc")) {
      const spenn = Math.max(1, Number(tc.getAttribute("gridSpan") ?? 1) || 1);
      const radspenn = Math.max(1, Number(tc.getAttribute("rowSpan") ?? 1) || 1);
      if (tc.getAttribute("hMerge") === "1" || tc.getAttribute("vMerge") === "1") {
        k += tc.getAttribute("hMerge") === "1" ? 1 : spenn;
        continue;
      }
      const stabel: Stildel[] = [];
      const legg = (navn: string) => stil[navn] && stabel.push(stil[navn]!);
      legg("wholeTbl");
      const iKant = (førsteRad && r === 0) || (sisteRad && r === rader.length - 1);
      if (båndRad && !iKant) legg(((førsteRad ? r - 1 : r) % 2 === 0) ? "band1H" : "band2H");
      const kolKant = (førsteKol && k === 0) || (sisteKol && k + spenn >= kolonner.length);
      if (båndKol && !kolKant) legg(((førsteKol ? k - 1 : k) % 2 === 0) ? "band1V" : "band2V");
      if (sisteKol && k + spenn >= kolonner.length) legg("lastCol");
      if (førsteKol && k === 0) legg("firstCol");
      if (sisteRad && r + radspenn >= rader.length) legg("lastRow");
      if (førsteRad && r === 0) legg("firstRow");

      const td = d.createElement("td");
      if (spenn > 1) td.colSpan = spenn;
      if (radspenn > 1) td.rowSpan = radspenn;
      const tcPr = første(tc, "tcPr");
      const egenFyll = fyllelement(tcPr);
      let fyll: string | undefined;
      if (egenFyll) fyll = egenFyll.localName === "noFill" ? "none" : cssBakgrunn(egenFyll, kt.rom, kt.bilde);
      else for (const s of stabel) if (s.fyll !== undefined) fyll = s.fyll;
      if (fyll && fyll !== "none") td.style.background = fyll;

      const kanter: Record<"left" | "right" | "top" | "bottom", [string, boolean]> = {
        left: ["lnL", k === 0],
        right: ["lnR", k + spenn >= kolonner.length],
        top: ["lnT", r === 0],
        bottom: ["lnB", r + radspenn >= rader.length],
      };
      for (const [side, [egen, ytre]] of Object.entries(kanter) as Array<[Kant & ("left" | "right" | "top" | "bottom"), [string, boolean]]>) {
        const ln = første(tcPr, egen);
        let css: string | undefined;
        if (ln) {
          const lf = fyllelement(ln);
          const farge = lf && lf.localName !== "noFill" ? (lf.localName === "gradFill" ? snittfarge(lf, kt.rom) : førsteFarge(lf, kt.rom)) : null;
          css = kantCss(farge ? { farge, bredde: Number(ln.getAttribute("w") ?? 12700) || 12700 } : null, kt);
        } else {
          const inne: Kant = side === "left" || side === "right" ? "insideV" : "insideH";
          for (let i = stabel.length - 1; i >= 0 && css === undefined; i--) {
            const s = stabel[i]!;
            const helt = s === stil.wholeTbl;
            const nøkkel: Kant = helt ? (ytre ? side : inne) : side;
            if (nøkkel in s.kanter) css = kantCss(s.kanter[nøkkel], kt);
            else if (!helt && !ytre && inne in s.kanter) css = kantCss(s.kanter[inne], kt);
          }
        }
        td.style.setProperty(`border-${side}`, css ?? "none");
      }
      td.style.paddingLeft = kt.lengde(Number(tcPr?.getAttribute("marL") ?? 91440));
      td.style.paddingRight = kt.lengde(Number(tcPr?.getAttribute("marR") ?? 91440));
      td.style.paddingTop = kt.lengde(Number(tcPr?.getAttribute("marT") ?? 45720));
      td.style.paddingBottom = kt.lengde(Number(tcPr?.getAttribute("marB") ?? 45720));
      const anker = tcPr?.getAttribute("anchor");
      td.style.verticalAlign = anker === "ctr" ? "middle" : anker === "b" ? "bottom" : "top";

      let tekstfarge: Farge | null | undefined;
      let fet: boolean | undefined;
      for (const s of stabel) {
        if (s.tekstfarge !== undefined) tekstfarge = s.tekstfarge;
        if (s.fet !== undefined) fet = s.fet;
      }
      const txBody = første(tc, "txBody");
      if (kt.celletekst) kt.celletekst(txBody, td, { farge: tekstfarge, fet });
      else {
        for (const avsnitt of barn(txBody, "p")) {
          const p = d.createElement("p");
          p.textContent = etterkommere(avsnitt, "t").map((t) => t.textContent ?? "").join("");
          if (tekstfarge) p.style.color = cssFarge(tekstfarge);
          if (fet) p.style.fontWeight = "bold";
          td.append(p);
        }
      }
      rad.append(td);
      k += spenn;
    }
    kropp.append(rad);
  });
  forelder.append(tabell);
  return tabell;
}

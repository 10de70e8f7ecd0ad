// Presentations drawn from their DrawingML: each slide with its layout and
// master behind it, shapes, pictures, text with bullets and numbering,
// tables, charts and SmartArt; notes, comments and the other texts no slide
// shows go to a side stripe. Every length is a share of the slide width in
// container units, so a slide scales with its frame without a re-render.
import JSZip from "jszip";
import { naturligSammenlign, samle } from "../../documents/xmltekst";
import { bildeadresse, bildetype } from "./bildeadresse";
import { diagramdata, smartArt, tegnDiagram, type Diagraminfo } from "./diagram";
import { IKKE_TEKST, type Del, type Ekstra, type Gjengiver, type Visning, type Visningsfil } from "./kontrakt";
import { ansiktslag } from "./lag";
import { skriftstabel } from "./skrifter";
import { tegnTabell, type Tabellkontekst } from "./tegningtabell";
import { tekstkart } from "./tekstkart";
import {
  barn, cssBakgrunn, cssFarge, etterkommere, fargeFra, fyllelement, første, førsteFarge, geometri, lesFargekart, lesTema, snittfarge,
  STANDARD_FARGEKART, STANDARDTEMA, tegnForm, tekstinnrykk, type Farge, type Fargerom, type Tegnekontekst, type Tema,
} from "./tegning";
import { visesSom } from "../../grunn/filtyper";

// --- The package ----------------------------------------------------------------------------------

interface Relasjon {
  type: string;
  mål: string;
  ekstern: boolean;
}

interface Pakkedel {
  sti: string;
  rot: Element | null;
  rel: Map<string, Relasjon>;
}

function løs(fra: string, mål: string): string {
  const grunn = mål.startsWith("/") ? [] : fra.split("/").slice(0, -1);
  for (const d of mål.replace(/^\/+/, "").split("/")) {
    if (d === "..") grunn.pop();
    else if (d !== "." && d !== "") grunn.push(d);
  }
  return grunn.join("/");
}

class Pakke {
  private navn: Map<string, string>;
  private deler = new Map<string, Promise<Pakkedel>>();
  constructor(private zip: JSZip, private parser: DOMParser) {
    this.navn = new Map(Object.keys(zip.files).map((n) => [n.toLowerCase(), n]));
  }
  finnes(sti: string): string | undefined {
    return this.zip.files[sti] ? sti : this.navn.get(sti.toLowerCase());
  }
  alleNavn(): string[] {
    return Object.keys(this.zip.files);
  }
  private async xml(sti: string): Promise<Element | null> {
    const n = this.finnes(sti);
    if (!n) return null;
    const tekst = await this.zip.file(n)!.async("string");
    const dok = this.parser.parseFromString(tekst, "application/xml");
    // A document that fails to parse counts as missing.
    if (dok.getElementsByTagName("parsererror").length > 0) return null;
    return dok.documentElement;
  }
  async bytes(sti: string): Promise<Uint8Array | undefined> {
    const n = this.finnes(sti);
    return n ? this.zip.file(n)!.async("uint8array") : undefined;
  }
  del(sti: string): Promise<Pakkedel> {
    let p = this.deler.get(sti);
    if (!p) {
      p = (async () => {
        const rot = await this.xml(sti);
        const relsSti = sti.replace(/([^/]*)$/, "_rels/$1.rels");
        const rels = await this.xml(relsSti);
        const rel = new Map<string, Relasjon>();
        for (const r of etterkommere(rels, "Relationship")) {
          const ekstern = r.getAttribute("TargetMode") === "External";
          const mål = r.getAttribute("Target") ?? "";
          rel.set(r.getAttribute("Id") ?? "", { type: r.getAttribute("Type") ?? "", mål: ekstern ? mål : løs(sti, mål), ekstern });
        }
        return { sti, rot, rel };
      })();
      this.deler.set(sti, p);
    }
    return p;
  }
}

const relAv = (del: Pakkedel, slutt: string) => [...del.rel.values()].find((r) => !r.ekstern && r.type.endsWith(slutt));
const rid = (el: Element | undefined, navn: string) => {
  if (!el) return undefined;
  for (const a of Array.from(el.attributes)) if (a.localName === navn && a.prefix) return a.value;
  return el.getAttribute(`r:${navn}`) ?? undefined;
};
const tall = (el: Element | null | undefined, attr: string, standard: number) => {
  const v = el?.getAttribute(attr);
  const n = v === null || v === undefined ? NaN : Number(v);
  return Number.isFinite(n) ? n : standard;
};
const sann = (v: string | null | undefined) => v === "1" || v === "true";

// --- Drawing context --------------------------------------------------------------------------------

interface Lysbildekontekst extends Tabellkontekst {
  pakke: Pakke;
  cx: number;
  kjede: Pakkedel[];
  malstiler: Element | undefined;
  standardstil: Element | undefined;
  tema: Tema;
  bilder: Map<string, string | null>;
  eierAv: Map<globalThis.Document, Pakkedel>;
  diagrammer: { navn: string; info: Diagraminfo }[];
  navn: string;
  medier?: Ekstra["medier"];
}

const EMU_PER_PT = 12700;

function bildeFor(kt: Lysbildekontekst, blip: Element): string | undefined {
  const eier = kt.eierAv.get(blip.ownerDocument);
  const id = svgId(blip) ?? rid(blip, "embed") ?? rid(blip, "link");
  const r = id && eier ? eier.rel.get(id) : undefined;
  return r && !r.ekstern ? kt.bilder.get(r.mål) ?? undefined : undefined;
}

function svgId(blip: Element): string | undefined {
  const svg = etterkommere(blip, "svgBlip")[0];
  return svg ? rid(svg, "embed") : undefined;
}

/** Loads every picture a part refers to, once per render. */
async function lastBilder(pakke: Pakke, del: Pakkedel, bilder: Map<string, string | null>, urler: string[]): Promise<void> {
  for (const r of del.rel.values()) {
    if (r.ekstern || bilder.has(r.mål)) continue;
    const type = bildetype(r.mål);
    if (!type) continue;
    const data = await pakke.bytes(r.mål);
    if (!data) {
      bilder.set(r.mål, null);
      continue;
    }
    const { url, objekt } = bildeadresse(data, type);
    if (objekt) urler.push(url);
    bilder.set(r.mål, url);
  }
}

// --- Placeholders ------------------------------------------------------------------------------------

interface Plass {
  type: string;
  idx?: string;
}

const plassAv = (form: Element): Plass | undefined => {
  const nv = barn(form).find((c) => c.localName.startsWith("nv"));
  const ph = første(første(nv, "nvPr"), "ph");
  if (!ph) return undefined;
  return { type: ph.getAttribute("type") ?? "obj", idx: ph.getAttribute("idx") ?? undefined };
};
const klasse = (type: string) => (type === "ctrTitle" || type === "title" ? "title" : ["dt", "ftr", "sldNum", "hdr"].includes(type) ? type : "body");

function plassholdere(del: Pakkedel): Element[] {
  const tre = etterkommere(del.rot, "spTree")[0];
  return etterkommere(tre, "sp").concat(etterkommere(tre, "pic")).filter((f) => plassAv(f));
}

/** The placeholders a shape of part `fra` in the chain inherits from, nearest first. */
function arvFor(form: Element, fra: number, kjede: Pakkedel[]): Element[] {
  let plass = plassAv(form);
  const ut: Element[] = [];
  if (!plass) return ut;
  for (let i = fra + 1; i < kjede.length && plass; i++) {
    const erMal = /slideMaster|notesMaster/i.test(kjede[i].sti);
    const kandidater = plassholdere(kjede[i]);
    const p: Plass = plass;
    let funnet = !erMal && p.idx !== undefined ? kandidater.find((k) => plassAv(k)!.idx === p.idx) : undefined;
    funnet ??= kandidater.find((k) => plassAv(k)!.type === p.type);
    if (!funnet && (p.idx === undefined || erMal)) funnet = kandidater.find((k) => klasse(plassAv(k)!.type) === klasse(p.type));
    if (funnet) {
      ut.push(funnet);
      plass = plassAv(funnet);
    }
  }
  return ut;
}

// --- Text -----------------------------------------------------------------------------------------

const WINGDINGS: Record<string, string> = {
  "§": "▪", "\uf0a7": "▪", "Ø": "➢", "Ü": "➢", "\uf0d8": "➢", "ü": "✓", "\uf0fc": "✓", q: "❑", v: "❖", n: "■", "\uf06e": "■",
  l: "●", "\uf06c": "●", o: "□", w: "⬥", "à": "→", "è": "➔", "ð": "⇨",
};

export function punkttegn(tegn: string, skrift: string | undefined): string {
  const f = (skrift ?? "").toLowerCase();
  if (!skrift || f.startsWith("wingdings")) return WINGDINGS[tegn] ?? (skrift ? "•" : tegn);
  if (f === "symbol" && (tegn === "·" || tegn === "\uf0b7")) return "•";
  return tegn;
}

const ROMERSK: [number, string][] = [[1000, "m"], [900, "cm"], [500, "d"], [400, "cd"], [100, "c"], [90, "xc"], [50, "l"], [40, "xl"], [10, "x"], [9, "ix"], [5, "v"], [4, "iv"], [1, "i"]];
const romersk = (n: number) => {
  let s = "";
  for (const [v, t] of ROMERSK) while (n >= v) (s += t), (n -= v);
  return s;
};
const bokstav = (n: number) => {
  let s = "";
  for (; n > 0; n = Math.floor((n - 1) / 26)) s = String.fromCharCode(97 + ((n - 1) % 26)) + s;
  return s;
};

/** The text of an auto-numbered bullet. */
export function nummer(type: string, n: number): string {
  const tall = type.startsWith("alphaLc") ? bokstav(n) : type.startsWith("alphaUc") ? bokstav(n).toUpperCase() : type.startsWith("romanLc") ? romersk(n) : type.startsWith("romanUc") ? romersk(n).toUpperCase() : type.startsWith("circleNum") && n >= 1 && n <= 20 ? String.fromCharCode(0x245f + n) : String(n);
  if (type.endsWith("ParenBoth")) return `(${tall})`;
  if (type.endsWith("ParenR")) return `${tall})`;
  if (type.endsWith("Period")) return `${tall}.`;
  if (type.endsWith("Minus")) return `- ${tall} -`;
  return tall;
}

interface Tekstoppsett {
  form: Element;
  arv: Element[];
  plass?: Plass;
  /** Text colour and boldness a table cell style asks for. */
  celle?: { farge?: Farge | null; fet?: boolean };
}

function nivåstiler(o: Tekstoppsett, nivå: number, kt: Lysbildekontekst): Element[] {
  const navn = `lvl${nivå + 1}pPr`;
  const ut: Element[] = [];
  const legg = (liste: Element | undefined) => {
    const s = første(liste, navn);
    if (s) ut.push(s);
  };
  for (const f of [o.form, ...o.arv]) legg(første(første(f, "txBody"), "lstStyle"));
  if (o.plass) {
    const k = klasse(o.plass.type);
    legg(første(kt.malstiler, k === "title" ? "titleStyle" : k === "body" ? "bodyStyle" : "otherStyle"));
  }
  legg(kt.standardstil);
  if (!o.plass) legg(første(kt.malstiler, "otherStyle"));
  return ut;
}

interface Skriftkilde {
  rPr?: Element;
  fontRef?: Element;
}

function løpskilder(rPr: Element | undefined, pPr: Element | undefined, stiler: Element[], o: Tekstoppsett): Skriftkilde[] {
  const liste: Skriftkilde[] = [{ rPr }, { rPr: første(pPr, "defRPr") }, ...stiler.map((s) => ({ rPr: første(s, "defRPr") }))];
  const fontRef = første(første(o.form, "style"), "fontRef");
  if (fontRef) {
    const k = [o.form, ...o.arv].filter((f) => første(første(første(f, "txBody"), "lstStyle"), "lvl1pPr")).length;
    liste.splice(Math.min(liste.length, 2 + k), 0, { fontRef });
  }
  return liste;
}

function attr(kilder: Skriftkilde[], navn: string): string | undefined {
  for (const k of kilder) {
    const v = k.rPr?.getAttribute(navn);
    if (v !== null && v !== undefined) return v;
  }
  return undefined;
}

function løpsstil(span: HTMLElement, kilder: Skriftkilde[], kt: Lysbildekontekst, skala: number, o: Tekstoppsett, lenke: boolean): void {
  const st = span.style;
  const sz = Number(attr(kilder, "sz") ?? 1800) * skala;
  st.fontSize = kt.lengde((sz / 100) * EMU_PER_PT);
  let skrift: string | undefined;
  for (const k of kilder) {
    if (k.fontRef) {
      const idx = k.fontRef.getAttribute("idx");
      if (idx === "major" || idx === "minor") {
        skrift = idx === "major" ? kt.tema.overskrift : kt.tema.brødtekst;
        break;
      }
      continue;
    }
    const f = første(k.rPr, "latin")?.getAttribute("typeface") || første(k.rPr, "ea")?.getAttribute("typeface");
    if (f) {
      skrift = f;
      break;
    }
  }
  skrift = !skrift || skrift.startsWith("+mn") ? kt.tema.brødtekst : skrift.startsWith("+mj") ? kt.tema.overskrift : skrift;
  st.fontFamily = skriftstabel(skrift);
  const b = attr(kilder, "b");
  if (b !== undefined ? sann(b) : o.celle?.fet) st.fontWeight = "bold";
  if (sann(attr(kilder, "i"))) st.fontStyle = "italic";
  const u = attr(kilder, "u");
  const dekor: string[] = [];
  if ((u && u !== "none") || lenke) dekor.push("underline");
  const strike = attr(kilder, "strike");
  if (strike && strike !== "noStrike") dekor.push("line-through");
  if (dekor.length) st.textDecoration = dekor.join(" ") + (u === "dbl" ? " double" : "");
  let farge: string | undefined;
  for (const k of kilder) {
    if (k.fontRef) {
      const f = førsteFarge(k.fontRef, kt.rom);
      if (f) {
        farge = cssFarge(f);
        break;
      }
      continue;
    }
    const fyll = fyllelement(k.rPr);
    if (!fyll) continue;
    if (fyll.localName === "noFill") farge = "transparent";
    else if (fyll.localName === "gradFill") farge = cssFarge(snittfarge(fyll, kt.rom));
    else farge = cssFarge(førsteFarge(fyll, kt.rom));
    break;
  }
  if (!farge && o.celle?.farge) farge = cssFarge(o.celle.farge);
  if (!farge) farge = cssFarge(skjemafarge(lenke ? "hlink" : "tx1", kt.rom));
  st.color = farge;
  const cap = attr(kilder, "cap");
  if (cap === "all") st.textTransform = "uppercase";
  else if (cap === "small") st.fontVariant = "small-caps";
  const spc = attr(kilder, "spc");
  if (spc) st.letterSpacing = kt.lengde((Number(spc) / 100) * EMU_PER_PT);
  const grunnlinje = Number(attr(kilder, "baseline") ?? 0);
  if (grunnlinje) {
    st.verticalAlign = grunnlinje > 0 ? "super" : "sub";
    st.fontSize = kt.lengde(((sz * 0.66) / 100) * EMU_PER_PT);
  }
  const uthev = første(kilder[0]?.rPr, "highlight");
  if (uthev) st.backgroundColor = cssFarge(førsteFarge(uthev, kt.rom));
}

function skjemafarge(navn: string, rom: Fargerom): Farge | null {
  const d = new DOMParser().parseFromString(`<schemeClr val="${navn}"/>`, "application/xml");
  return fargeFra(d.documentElement, rom);
}

const LINJER = (el: Element) => barn(el).filter((c) => ["r", "fld", "br", "AlternateContent", "m", "oMath", "oMathPara"].includes(c.localName));

/** Draws a text body into `boks`; answers whether it produced any text. */
function tegnTekst(txBody: Element, boks: HTMLElement, o: Tekstoppsett, kt: Lysbildekontekst, bodyPr: { skala: number; reduksjon: number }): boolean {
  const d = kt.document;
  const teller = new Map<number, { type: string; n: number }>();
  let noeTekst = false;
  barn(txBody, "p").forEach((p, pi) => {
    const pPr = første(p, "pPr");
    const nivå = Math.min(8, Math.max(0, tall(pPr, "lvl", 0)));
    const stiler = nivåstiler(o, nivå, kt);
    const pKilder = [pPr, ...stiler].filter((e): e is Element => !!e);
    const pAttr = (navn: string) => pKilder.map((e) => e.getAttribute(navn)).find((v) => v !== null) ?? undefined;
    const pBarn = (navn: string) => pKilder.map((e) => første(e, navn)).find((e) => e);
    const el = d.createElement("div");
    el.className = "pptx-p";
    const løp = LINJER(p);
    const tekstløp = løp.filter((r) => (r.localName === "r" || r.localName === "fld") && (første(r, "t")?.textContent ?? "") !== "");
    const tom = tekstløp.length === 0 && !løp.some((r) => r.localName === "br" || r.localName === "m" || r.localName === "oMath" || r.localName === "oMathPara");
    const førsteRPr = tom ? første(p, "endParaRPr") : første(tekstløp[0], "rPr");
    const kilder = løpskilder(førsteRPr, pPr, stiler, o);
    const sz = Number(attr(kilder, "sz") ?? 1800) * bodyPr.skala;
    el.style.fontSize = kt.lengde((sz / 100) * EMU_PER_PT);
    const algn = pAttr("algn");
    el.style.textAlign = algn === "ctr" ? "center" : algn === "r" ? "right" : algn === "just" || algn === "dist" || algn === "justLow" || algn === "thaiDist" ? "justify" : "left";
    const marL = Number(pAttr("marL") ?? 0);
    const innrykk = Number(pAttr("indent") ?? 0);
    if (marL) el.style.paddingLeft = kt.lengde(marL);
    if (innrykk) el.style.textIndent = kt.lengde(innrykk);
    if (pAttr("rtl") === "1") el.dir = "rtl";
    const lnSpc = pBarn("lnSpc");
    const pts = første(lnSpc, "spcPts");
    if (pts) el.style.lineHeight = kt.lengde((tall(pts, "val", 0) / 100) * EMU_PER_PT);
    else {
      const pct = første(lnSpc, "spcPct");
      const pp = pct ? tall(pct, "val", 100000) / 100000 : 1;
      el.style.lineHeight = Math.max(0.5, (pp - bodyPr.reduksjon) * 1.2).toFixed(3);
    }
    const avstand = (navn: string) => {
      const s = pBarn(navn);
      const sp = første(s, "spcPts");
      if (sp) return kt.lengde((tall(sp, "val", 0) / 100) * EMU_PER_PT);
      const pc = første(s, "spcPct");
      if (pc) return kt.lengde((((tall(pc, "val", 0) / 100000) * sz) / 100) * EMU_PER_PT * 1.2 * (1 - bodyPr.reduksjon));
      return undefined;
    };
    const før = pi > 0 ? avstand("spcBef") : undefined;
    const etter = avstand("spcAft");
    if (før) el.style.marginTop = før;
    if (etter) el.style.marginBottom = etter;

    // Bullets and numbering.
    const bu = pKilder.map((e) => barn(e).find((c) => ["buNone", "buChar", "buAutoNum", "buBlip"].includes(c.localName))).find((e) => e);
    for (const n of [...teller.keys()]) if (n > nivå) teller.delete(n);
    if (!tom) {
      if (bu?.localName !== "buAutoNum") teller.delete(nivå);
      let punkt: string | undefined;
      if (bu?.localName === "buChar") punkt = punkttegn(bu.getAttribute("char") ?? "•", pBarn("buFont")?.getAttribute("typeface") ?? undefined);
      else if (bu?.localName === "buBlip") punkt = "•";
      else if (bu?.localName === "buAutoNum") {
        const type = bu.getAttribute("type") ?? "arabicPeriod";
        const start = tall(bu, "startAt", 1);
        const forrige = teller.get(nivå);
        const n = forrige && forrige.type === type ? forrige.n + 1 : start;
        teller.set(nivå, { type, n });
        punkt = nummer(type, n);
      }
      if (punkt !== undefined) {
        const span = d.createElement("span");
        span.className = `pptx-punkt ${IKKE_TEKST}`;
        span.textContent = punkt;
        løpsstil(span, kilder, kt, bodyPr.skala, o, false);
        const buFont = pBarn("buFont")?.getAttribute("typeface");
        if (buFont && !/^(wingdings|symbol)/i.test(buFont) && !buFont.startsWith("+")) span.style.fontFamily = skriftstabel(buFont);
        const buClr = pBarn("buClr");
        if (buClr) span.style.color = cssFarge(førsteFarge(buClr, kt.rom));
        const pct = pBarn("buSzPct");
        const ptsB = pBarn("buSzPts");
        if (pct) span.style.fontSize = `${tall(pct, "val", 100000) / 1000}%`;
        else if (ptsB) span.style.fontSize = kt.lengde((tall(ptsB, "val", 1800) / 100) * EMU_PER_PT);
        if (innrykk < 0) {
          span.style.display = "inline-block";
          span.style.width = kt.lengde(-innrykk);
          span.style.textIndent = "0";
        } else span.style.marginRight = "0.4em";
        el.append(span);
      }
    }
    for (const r of løp) tegnLøp(r, el, pPr, stiler, o, kt, bodyPr.skala);
    if (tom) el.append(d.createElement("br"));
    else noeTekst = true;
    boks.append(el);
  });
  return noeTekst;
}

function tegnLøp(r: Element, el: HTMLElement, pPr: Element | undefined, stiler: Element[], o: Tekstoppsett, kt: Lysbildekontekst, skala: number): void {
  const d = kt.document;
  if (r.localName === "AlternateContent") {
    const valg = første(r, "Choice") ?? første(r, "Fallback");
    for (const c of barn(valg)) tegnLøp(c, el, pPr, stiler, o, kt, skala);
    return;
  }
  if (r.localName === "br") {
    el.append(d.createElement("br"));
    return;
  }
  if (r.localName === "m" || r.localName === "oMath" || r.localName === "oMathPara") {
    const span = d.createElement("span");
    span.style.fontStyle = "italic";
    span.textContent = etterkommere(r, "t").map((t) => t.textContent ?? "").join("");
    el.append(span);
    return;
  }
  const tekst = første(r, "t")?.textContent ?? "";
  if (!tekst) return;
  const rPr = første(r, "rPr");
  const span = d.createElement("span");
  span.textContent = tekst;
  løpsstil(span, løpskilder(rPr, pPr, stiler, o), kt, skala, o, !!første(rPr, "hlinkClick") && !fyllelement(rPr));
  el.append(span);
}

// --- Shapes -----------------------------------------------------------------------------------------

interface Boks {
  x: number;
  y: number;
  w: number;
  h: number;
}

type Avbilding = (b: Boks) => Boks;
const IDENTITET: Avbilding = (b) => b;

function xfrmAv(form: Element): Element | undefined {
  if (form.localName === "graphicFrame") return første(form, "xfrm");
  return første(første(form, "spPr") ?? første(form, "grpSpPr"), "xfrm");
}

function plassering(form: Element, arv: Element[]): { b: Boks; rot: number; flipH: boolean; flipV: boolean; xfrm: Element } | undefined {
  for (const f of [form, ...arv]) {
    const x = xfrmAv(f);
    const off = første(x, "off");
    const ext = første(x, "ext");
    if (x && off && ext)
      return { b: { x: tall(off, "x", 0), y: tall(off, "y", 0), w: tall(ext, "cx", 0), h: tall(ext, "cy", 0) }, rot: tall(x, "rot", 0), flipH: x.getAttribute("flipH") === "1", flipV: x.getAttribute("flipV") === "1", xfrm: x };
  }
  return undefined;
}

const FORMER = new Set(["sp", "grpSp", "pic", "cxnSp", "graphicFrame"]);

function tegnTre(tre: Element, forelder: HTMLElement, delIndeks: number, kt: Lysbildekontekst, avb: Avbilding, utenPlassholdere: boolean): void {
  for (const c of barn(tre)) {
    if (c.localName === "AlternateContent") {
      const valg = første(c, "Choice") ?? første(c, "Fallback");
      if (valg) tegnTre(valg, forelder, delIndeks, kt, avb, utenPlassholdere);
      continue;
    }
    if (!FORMER.has(c.localName)) continue;
    if (utenPlassholdere && plassAv(c)) continue;
    tegnFigur(c, forelder, delIndeks, kt, avb);
  }
}

function tegnFigur(form: Element, forelder: HTMLElement, delIndeks: number, kt: Lysbildekontekst, avb: Avbilding): void {
  const d = kt.document;
  const arv = arvFor(form, delIndeks, kt.kjede);
  const p = plassering(form, arv);
  if (!p && form.localName !== "grpSp") return;
  const b = avb(p?.b ?? { x: 0, y: 0, w: 0, h: 0 });
  const el = d.createElement("div");
  const art = { sp: "form", grpSp: "gruppe", pic: "bilde", cxnSp: "linje", graphicFrame: "ramme" }[form.localName] ?? "form";
  el.className = `pptx-figur pptx-${art}`;
  el.style.left = kt.lengde(b.x);
  el.style.top = kt.lengde(b.y);
  el.style.width = kt.lengde(b.w);
  el.style.height = kt.lengde(b.h);
  if (p?.rot) el.style.transform = `rotate(${(p.rot / 60000).toFixed(2)}deg)`;
  const nv = barn(form).find((c) => c.localName.startsWith("nv"));
  const cNvPr = første(nv, "cNvPr");
  const alt = cNvPr?.getAttribute("descr");
  if (alt) el.title = alt;
  if (cNvPr?.getAttribute("hidden") === "1") el.classList.add("pptx-skjult-figur");
  forelder.append(el);

  if (form.localName === "grpSp") {
    const x = p?.xfrm;
    const chOff = første(x, "chOff");
    const chExt = første(x, "chExt");
    const sx = chExt && tall(chExt, "cx", 0) > 0 ? b.w / tall(chExt, "cx", 1) : 1;
    const sy = chExt && tall(chExt, "cy", 0) > 0 ? b.h / tall(chExt, "cy", 1) : 1;
    const ox = tall(chOff, "x", 0), oy = tall(chOff, "y", 0);
    const barnAvb: Avbilding = (c) => ({ x: (c.x - ox) * sx, y: (c.y - oy) * sy, w: c.w * sx, h: c.h * sy });
    if (p?.flipH || p?.flipV) el.style.transform = `${el.style.transform} scale(${p.flipH ? -1 : 1}, ${p.flipV ? -1 : 1})`.trim();
    const gkt: Lysbildekontekst = { ...kt, gruppefyll: { fyll: fyllelement(første(form, "grpSpPr")), rom: kt.rom } };
    tegnTre(form, el, delIndeks, gkt, barnAvb, false);
    return;
  }
  if (form.localName === "pic") {
    tegnBilde(form, el, b, kt);
    return;
  }
  if (form.localName === "graphicFrame") {
    tegnRamme(form, el, b, delIndeks, kt);
    return;
  }
  const form2 = tegnForm({ form, arv }, b.w, b.h, kt);
  if (form2) el.append(form2);
  const txBody = første(form, "txBody");
  if (txBody) tegnTekstboks(form, txBody, arv, el, b, kt);
}

function tegnTekstboks(form: Element, txBody: Element, arv: Element[], el: HTMLElement, b: Boks, kt: Lysbildekontekst): void {
  const d = kt.document;
  const prs = [første(txBody, "bodyPr"), ...arv.map((a) => første(første(a, "txBody"), "bodyPr"))].filter((e): e is Element => !!e);
  const bp = (navn: string) => prs.map((e) => e.getAttribute(navn)).find((v) => v !== null) ?? undefined;
  const auto = prs.map((e) => første(e, "normAutofit")).find((e) => e);
  const skala = auto ? tall(auto, "fontScale", 100000) / 100000 : 1;
  const reduksjon = auto ? tall(auto, "lnSpcReduction", 0) / 100000 : 0;
  const boks = d.createElement("div");
  boks.className = "pptx-tekstboks";
  const txXfrm = første(form, "txXfrm");
  let [il, it, ir, ib] = [0, 0, 0, 0];
  if (txXfrm) {
    const off = første(txXfrm, "off"), ext = første(txXfrm, "ext");
    boks.style.left = kt.lengde(tall(off, "x", 0) - (plassering(form, arv)?.b.x ?? 0));
    boks.style.top = kt.lengde(tall(off, "y", 0) - (plassering(form, arv)?.b.y ?? 0));
    boks.style.width = kt.lengde(tall(ext, "cx", b.w));
    boks.style.height = kt.lengde(tall(ext, "cy", b.h));
  } else {
    const g = geometri({ form, arv });
    [il, it, ir, ib] = tekstinnrykk(g.prst, b.w, b.h, g.juster);
    boks.style.inset = "0";
  }
  boks.style.paddingLeft = kt.lengde(Number(bp("lIns") ?? 91440) + il);
  boks.style.paddingRight = kt.lengde(Number(bp("rIns") ?? 91440) + ir);
  boks.style.paddingTop = kt.lengde(Number(bp("tIns") ?? 45720) + it);
  boks.style.paddingBottom = kt.lengde(Number(bp("bIns") ?? 45720) + ib);
  const anker = bp("anchor");
  boks.style.justifyContent = anker === "ctr" ? "center" : anker === "b" ? "flex-end" : "flex-start";
  if (bp("wrap") === "none") boks.classList.add("pptx-ubrutt");
  const vert = bp("vert");
  if (vert === "vert" || vert === "eaVert" || vert === "wordArtVert") boks.style.writingMode = "vertical-rl";
  else if (vert === "vert270") {
    boks.style.writingMode = "vertical-rl";
    boks.style.transform = "rotate(180deg)";
  }
  const kolonner = Number(bp("numCol") ?? 1);
  if (kolonner > 1) {
    boks.style.columnCount = String(kolonner);
    boks.style.columnGap = kt.lengde(Number(bp("spcCol") ?? 0));
  }
  const rot = Number(bp("rot") ?? 0);
  if (rot) boks.style.transform = `${boks.style.transform} rotate(${(rot / 60000).toFixed(2)}deg)`.trim();
  const plass = plassAv(form) ?? (arv[0] ? plassAv(arv[0]) : undefined);
  if (tegnTekst(txBody, boks, { form, arv, plass }, kt, { skala, reduksjon })) el.append(boks);
}

function tegnBilde(form: Element, el: HTMLElement, b: Boks, kt: Lysbildekontekst): void {
  const d = kt.document;
  const blipFill = første(form, "blipFill");
  const blip = første(blipFill, "blip");
  const g = geometri({ form });
  if (g.prst === "ellipse") el.style.borderRadius = "50%";
  else if (g.prst === "roundRect") el.style.borderRadius = kt.lengde((Math.min(50000, g.juster.adj ?? 16667) / 100000) * Math.min(b.w, b.h));
  el.style.overflow = "hidden";
  const eier = blip ? kt.eierAv.get(blip.ownerDocument) : undefined;
  const id = blip ? svgId(blip) ?? rid(blip, "embed") ?? rid(blip, "link") : undefined;
  const rel = id && eier ? eier.rel.get(id) : undefined;
  const url = blip ? bildeFor(kt, blip) : undefined;
  // A crop of l, t, r, b (1/100,000): a crop leaving nothing draws no picture.
  const src = første(blipFill, "srcRect");
  const [l, t, r, bu] = ["l", "t", "r", "b"].map((k) => tall(src, k, 0) / 100000);
  const bredde = 1 - l - r, høyde = 1 - t - bu;
  if (!url || bredde <= 0 || høyde <= 0) {
    el.classList.add("pptx-mangler");
    const merke = d.createElement("span");
    merke.className = IKKE_TEKST;
    merke.textContent = rel ? "Bilde som ikke kan vises" : "Bilde";
    el.append(merke);
    return;
  }
  const img = d.createElement("img");
  img.alt = "";
  img.src = url;
  img.className = "pptx-img";
  img.style.position = "absolute";
  img.style.width = `${(100 / bredde).toFixed(3)}%`;
  img.style.height = `${(100 / høyde).toFixed(3)}%`;
  img.style.left = `${(-(l / bredde) * 100).toFixed(3)}%`;
  img.style.top = `${(-(t / høyde) * 100).toFixed(3)}%`;
  const alfa = første(blip, "alphaModFix");
  if (alfa) img.style.opacity = String(tall(alfa, "amt", 100000) / 100000);
  if (første(blip, "grayscl")) img.style.filter = "grayscale(1)";
  const x = xfrmAv(form);
  if (x?.getAttribute("flipH") === "1" || x?.getAttribute("flipV") === "1") img.style.transform = `scale(${x.getAttribute("flipH") === "1" ? -1 : 1}, ${x.getAttribute("flipV") === "1" ? -1 : 1})`;
  el.append(img);
  if (rel && !rel.ekstern) {
    const flate = d.createElement("div");
    flate.className = `pptx-ansiktsflate ${IKKE_TEKST}`;
    flate.dataset.slorMedie = rel.mål;
    for (const k of ["position", "width", "height", "left", "top", "transform"] as const) flate.style[k] = img.style[k];
    const analyse = kt.medier?.[rel.mål];
    if (analyse?.ansikter?.length) {
      const lag = ansiktslag(d, analyse.ansikter);
      lag.dataset.medie = rel.mål;
      flate.append(lag);
    }
    el.append(flate);
  }
  const ln = første(første(form, "spPr"), "ln");
  const lf = fyllelement(ln);
  if (ln && lf && lf.localName !== "noFill") {
    const w = tall(ln, "w", 9525);
    el.style.outline = `${kt.lengde(w)} solid ${cssFarge(førsteFarge(lf, kt.rom))}`;
    el.style.outlineOffset = `calc(${kt.lengde(w)} / -2)`;
  }
}

function merkelapp(el: HTMLElement, tekst: string, kt: Lysbildekontekst, stiplet = false): void {
  const s = kt.document.createElement("span");
  s.className = `pptx-etikett ${IKKE_TEKST}`;
  s.textContent = tekst;
  if (stiplet) el.style.outline = "1px dashed #999";
  el.append(s);
}

function tegnRamme(form: Element, el: HTMLElement, b: Boks, delIndeks: number, kt: Lysbildekontekst): void {
  const data = etterkommere(form, "graphicData")[0];
  const uri = data?.getAttribute("uri") ?? "";
  const eier = kt.eierAv.get(form.ownerDocument) ?? kt.kjede[delIndeks];
  if (uri.endsWith("/table")) {
    const tbl = første(data, "tbl");
    if (tbl)
      tegnTabell(tbl, el, {
        ...kt,
        celletekst: (txBody, celle, stil) => {
          if (txBody) tegnTekst(txBody, celle, { form: tbl, arv: [], celle: stil }, kt, { skala: 1, reduksjon: 0 });
        },
      });
    return;
  }
  if (uri.endsWith("/chart") || uri.endsWith("/chartex")) {
    const id = rid(etterkommere(data, "chart")[0], "id");
    const rel = id ? eier.rel.get(id) : undefined;
    const info = rel ? kt.diagramRøtter?.get(rel.mål) : undefined;
    if (!info) {
      merkelapp(el, "Diagram", kt);
      return;
    }
    tegnDiagram(info, el, kt, (i) => kt.diagrammer.push({ navn: kt.navn, info: i }));
    return;
  }
  if (uri.endsWith("/diagram")) {
    const relIds = etterkommere(data, "relIds")[0];
    const dm = rid(relIds, "dm");
    const dataRel = dm ? eier.rel.get(dm) : undefined;
    const tegning = dataRel ? kt.smartArtTegning?.get(dataRel.mål) : undefined;
    if (tegning) {
      const tre = etterkommere(tegning.rot, "spTree")[0];
      const gkt: Lysbildekontekst = { ...kt, kjede: [tegning, ...kt.kjede.slice(delIndeks + 1)] };
      if (tre) tegnTre(tre, el, 0, gkt, IDENTITET, false);
      return;
    }
    smartArt(dataRel ? kt.smartArtData?.get(dataRel.mål) : undefined, el, kt.document);
    return;
  }
  const pic = etterkommere(data, "pic")[0];
  if (pic) {
    tegnBilde(pic, el, b, kt);
    return;
  }
  merkelapp(el, "Objekt", kt, true);
}

// --- Slides -----------------------------------------------------------------------------------------

interface Lysbildekontekst {
  diagramRøtter?: Map<string, Element | null>;
  smartArtTegning?: Map<string, Pakkedel>;
  smartArtData?: Map<string, Element | null>;
}

/** Loads what the graphic frames of a part need (charts, SmartArt parts), once per render. */
async function lastRammer(pakke: Pakke, del: Pakkedel, kt: Lysbildekontekst, urler: string[]): Promise<void> {
  kt.diagramRøtter ??= new Map();
  kt.smartArtTegning ??= new Map();
  kt.smartArtData ??= new Map();
  for (const r of del.rel.values()) {
    if (r.ekstern) continue;
    if (/\/chart$|chartEx$/i.test(r.type) && !kt.diagramRøtter.has(r.mål)) kt.diagramRøtter.set(r.mål, (await pakke.del(r.mål)).rot);
    if (r.type.endsWith("/diagramData") && !kt.smartArtData.has(r.mål)) {
      const data = await pakke.del(r.mål);
      kt.smartArtData.set(r.mål, data.rot);
      const ext = etterkommere(data.rot, "dataModelExt")[0]?.getAttribute("relId");
      const tegnRel = (ext ? del.rel.get(ext) : undefined) ?? (() => {
        const alle = [...del.rel.values()].filter((x) => x.type.endsWith("/diagramDrawing"));
        return alle.length === 1 ? alle[0] : undefined;
      })();
      if (tegnRel) {
        const tegning = await pakke.del(tegnRel.mål);
        if (tegning.rot) {
          kt.smartArtTegning.set(r.mål, tegning);
          kt.eierAv.set(tegning.rot.ownerDocument, tegning);
          await lastBilder(pakke, tegning, kt.bilder, urler);
        }
      }
    }
  }
}

function bakgrunn(slide: HTMLElement, kjede: Pakkedel[], kt: Lysbildekontekst): void {
  for (const del of kjede) {
    const bg = første(første(del.rot, "cSld"), "bg");
    if (!bg) continue;
    const bgPr = første(bg, "bgPr");
    const fyll = fyllelement(bgPr);
    if (fyll) {
      if (fyll.localName === "noFill") return;
      if (fyll.localName === "blipFill") {
        const url = første(fyll, "blip") ? bildeFor(kt, første(fyll, "blip")!) : undefined;
        if (url) slide.style.background = første(fyll, "tile") ? `url("${url}") repeat` : `url("${url}") center / 100% 100% no-repeat`;
        return;
      }
      slide.style.background = cssBakgrunn(fyll, kt.rom, (b) => bildeFor(kt, b));
      return;
    }
    const ref = første(bg, "bgRef");
    if (ref) {
      const idx = tall(ref, "idx", 0);
      const farge = førsteFarge(ref, kt.rom);
      const rom: Fargerom = { ...kt.rom, plassholder: farge ?? undefined };
      const temaFyll = idx >= 1001 ? kt.tema.bakgrunner[idx - 1001] : idx >= 1 ? kt.tema.fyll[idx - 1] : undefined;
      if (temaFyll && temaFyll.localName !== "noFill") slide.style.background = cssBakgrunn(temaFyll, rom, (b) => bildeFor(kt, b));
      else if (farge) slide.style.background = cssFarge(farge);
      return;
    }
  }
}

interface Felles {
  pakke: Pakke;
  document: Document;
  cx: number;
  cy: number;
  standardstil: Element | undefined;
  tabellstiler: Element | null;
  bilder: Map<string, string | null>;
  urler: string[];
  eierAv: Map<globalThis.Document, Pakkedel>;
  diagrammer: { navn: string; info: Diagraminfo }[];
  temaer: Map<string, Tema>;
  medier?: Ekstra["medier"];
  rammer: Pick<Lysbildekontekst, "diagramRøtter" | "smartArtTegning" | "smartArtData">;
}

async function kjedeFor(f: Felles, sti: string): Promise<Pakkedel[]> {
  const kjede: Pakkedel[] = [await f.pakke.del(sti)];
  const oppsett = relAv(kjede[0], "/slideLayout");
  if (oppsett) {
    const l = await f.pakke.del(oppsett.mål);
    if (l.rot) {
      kjede.push(l);
      const mal = relAv(l, "/slideMaster");
      if (mal) {
        const m = await f.pakke.del(mal.mål);
        if (m.rot) kjede.push(m);
      }
    }
  }
  return kjede;
}

async function tegnLysbilde(f: Felles, sti: string, navn: string): Promise<HTMLElement> {
  const d = f.document;
  const kjede = await kjedeFor(f, sti);
  const mal = kjede.find((k) => /slideMaster/i.test(k.sti));
  let tema = STANDARDTEMA;
  if (mal) {
    const temaRel = relAv(mal, "/theme");
    if (temaRel) {
      if (!f.temaer.has(temaRel.mål)) f.temaer.set(temaRel.mål, lesTema((await f.pakke.del(temaRel.mål)).rot));
      tema = f.temaer.get(temaRel.mål)!;
    }
  }
  let kart = lesFargekart(første(mal?.rot, "clrMap"), STANDARD_FARGEKART);
  for (const k of [...kjede].reverse()) {
    if (k === mal) continue;
    const ovr = første(første(k.rot, "clrMapOvr"), "overrideClrMapping");
    if (ovr) kart = lesFargekart(ovr, kart);
  }
  for (const k of kjede) {
    if (k.rot) f.eierAv.set(k.rot.ownerDocument, k);
    await lastBilder(f.pakke, k, f.bilder, f.urler);
  }
  const kt: Lysbildekontekst = {
    document: d, lengde: (emu) => `${((emu / f.cx) * 100).toFixed(4)}cqw`, rom: { tema, kart }, pakke: f.pakke, cx: f.cx, kjede,
    malstiler: første(mal?.rot, "txStyles"), standardstil: f.standardstil, tabellstiler: f.tabellstiler, tema, bilder: f.bilder, eierAv: f.eierAv,
    diagrammer: f.diagrammer, navn, medier: f.medier, ...f.rammer,
  };
  kt.bilde = (blip) => bildeFor(kt, blip);
  for (const k of kjede) await lastRammer(f.pakke, k, kt, f.urler);
  Object.assign(f.rammer, { diagramRøtter: kt.diagramRøtter, smartArtTegning: kt.smartArtTegning, smartArtData: kt.smartArtData });

  const slide = d.createElement("div");
  slide.className = "pptx-lysbilde";
  slide.style.aspectRatio = `${f.cx} / ${f.cy}`;
  bakgrunn(slide, kjede, kt);
  const visMal = (k: Pakkedel | undefined) => første(k?.rot, "cSld") && k?.rot?.getAttribute("showMasterSp") !== "0";
  const lag = (klasse: string, i: number) => {
    const el = d.createElement("div");
    el.className = klasse;
    const tre = etterkommere(første(kjede[i].rot, "cSld"), "spTree")[0];
    if (tre) tegnTre(tre, el, i, kt, IDENTITET, i > 0);
    return el;
  };
  const egen = kjede[0];
  if (kjede.length > 2 && visMal(egen) && visMal(kjede[1])) slide.append(lag(`pptx-lag-mal ${IKKE_TEKST}`, 2));
  if (kjede.length > 1 && visMal(egen)) slide.append(lag(`pptx-lag-oppsett ${IKKE_TEKST}`, 1));
  slide.append(lag("pptx-lag-egne", 0));
  return slide;
}

// --- The stripe ----------------------------------------------------------------------------------------

function avsnitt(rot: Element | null | undefined): string[] {
  return etterkommere(rot, "p")
    .map((p) => samle(Array.from(p.getElementsByTagNameNS("*", "*")).filter((e) => e.localName === "t" || e.localName === "br").map((e) => (e.localName === "br" ? " " : e.textContent ?? "")).join("")))
    .filter(Boolean);
}

function seksjon(d: Document, tittel: string, åpen: boolean): { el: HTMLDetailsElement; legg: (hode: string | undefined, linjer: string[], underhode?: string) => void } {
  const el = d.createElement("details");
  el.open = åpen;
  const sum = d.createElement("summary");
  sum.className = IKKE_TEKST;
  sum.textContent = tittel;
  el.append(sum);
  return {
    el,
    legg: (hode, linjer, underhode) => {
      const blokk = d.createElement("div");
      blokk.className = "pptx-stripeblokk";
      if (hode) {
        const h = d.createElement("div");
        h.className = `pptx-stripehode ${IKKE_TEKST}`;
        h.textContent = hode;
        blokk.append(h);
      }
      if (underhode) {
        const b = d.createElement("b");
        b.textContent = underhode;
        blokk.append(b);
      }
      for (const l of linjer) {
        const p = d.createElement("p");
        p.textContent = l;
        blokk.append(p);
      }
      el.append(blokk);
    },
  };
}

const EGENSKAPER: [string, string][] = [
  ["title", "Tittel"], ["subject", "Emne"], ["creator", "Forfatter"], ["keywords", "Stikkord"], ["description", "Beskrivelse"],
  ["lastModifiedBy", "Sist endret av"], ["category", "Kategori"], ["contentStatus", "Status"], ["Company", "Firma"], ["Manager", "Leder"],
];
const ANNEN_FORKLARING = "Navn på figurer og lysbilder, alt-tekst, lenker og annet som står i filen uten å vises på lysbildene.";

async function byggStripe(f: Felles, lysbilder: { sti: string; n: number }[], harLysbilder: boolean, fil: Visningsfil, vist: HTMLElement[]): Promise<HTMLElement | undefined> {
  const d = f.document;
  const stripe = d.createElement("aside");
  stripe.className = "pptx-stripe";
  const notater = seksjon(d, "Notater", true);
  for (const l of lysbilder) {
    const del = await f.pakke.del(l.sti);
    const notat = relAv(del, "/notesSlide");
    if (!notat) continue;
    const nd = await f.pakke.del(notat.mål);
    const former = etterkommere(nd.rot, "sp").filter((s) => plassAv(s)?.type !== "sldImg");
    const linjer = former.flatMap((s) => avsnitt(første(s, "txBody")));
    if (linjer.length) notater.legg(`Lysbilde ${l.n}`, linjer);
  }
  const maler = seksjon(d, "Tekst i oppsett og maler", false);
  if (harLysbilder) {
    const navn = f.pakke.alleNavn();
    for (const mappe of ["slideLayouts", "slideMasters", "notesMasters"])
      for (const n of navn.filter((x) => new RegExp(`^ppt/${mappe}/[^/]+\\.xml$`, "i").test(x)).sort(naturligSammenlign)) {
        const del = await f.pakke.del(n);
        const linjer = avsnitt(del.rot);
        if (linjer.length) maler.legg(første(del.rot, "cSld")?.getAttribute("name") || n.split("/").pop()!, linjer);
      }
  }
  const forfattere = new Map<string, string>();
  for (const [sti, navn] of [["ppt/commentAuthors.xml", "cmAuthor"], ["ppt/authors.xml", "author"]] as const)
    for (const a of etterkommere((await f.pakke.del(sti)).rot, navn)) forfattere.set(a.getAttribute("id") ?? "", a.getAttribute("name") ?? "");
  const moderne = seksjon(d, "Kommentarer", false);
  const eldre = seksjon(d, "Kommentarer", false);
  for (const l of lysbilder) {
    const del = await f.pakke.del(l.sti);
    for (const r of [...del.rel.values()].filter((r) => !r.ekstern && /\/comments$/i.test(r.type))) {
      const k = await f.pakke.del(r.mål);
      for (const cm of etterkommere(k.rot, "cm")) {
        const forfatter = forfattere.get(cm.getAttribute("authorId") ?? "");
        const tekst = første(cm, "text");
        if (tekst) eldre.legg(`Lysbilde ${l.n}`, [samle(tekst.textContent ?? "")].filter(Boolean), forfatter);
        const kropp = første(cm, "txBody");
        if (kropp) moderne.legg(`Lysbilde ${l.n}`, avsnitt(kropp), forfatter);
        for (const svar of etterkommere(cm, "reply")) moderne.legg(`Lysbilde ${l.n}`, avsnitt(første(svar, "txBody")), forfattere.get(svar.getAttribute("authorId") ?? ""));
      }
    }
  }
  const egenskaper = seksjon(d, "Dokumentegenskaper", false);
  const sett = new Set<string>();
  const kjerne = [(await f.pakke.del("docProps/core.xml")).rot, (await f.pakke.del("docProps/app.xml")).rot];
  const liste = d.createElement("dl");
  for (const rot of kjerne)
    for (const [navn, etikett] of EGENSKAPER) {
      const v = samle(etterkommere(rot, navn)[0]?.textContent ?? "");
      if (!v) continue;
      const dt = d.createElement("dt");
      dt.className = IKKE_TEKST;
      dt.textContent = etikett;
      const dd = d.createElement("dd");
      dd.textContent = v;
      if (sett.has(v)) dd.className = IKKE_TEKST;
      sett.add(v);
      liste.append(dt, dd);
    }
  if (liste.children.length) egenskaper.el.append(liste);
  const data = seksjon(d, "Diagramdata", false);
  const vistData = new Set<string>();
  for (const x of f.diagrammer) data.el.append(diagramdata(x.info, x.navn, d, vistData));

  for (const s of [notater, maler, moderne, egenskaper, data, eldre]) if (s.el.children.length > 1) stripe.append(s.el);
  // What no slide or stripe entry shows: names, alt texts, links.
  if (fil.text) {
    const noder: string[] = [];
    for (const rot of [...vist, stripe]) {
      const gå = d.createTreeWalker(rot, 4);
      for (let n = gå.nextNode(); n; n = gå.nextNode()) if (!n.parentElement?.closest(`.${IKKE_TEKST}, style, script`)) noder.push((n as Text).data);
    }
    const kart = tekstkart(noder, fil.text);
    const dekket = new Uint8Array(fil.text.length);
    for (const k of kart.kart) for (const o of k) if (o >= 0) dekket[o] = 1;
    const blokker = fil.blocks?.length ? fil.blocks.map((b) => [b.start, b.end] as const) : linjespenn(fil.text);
    const andre: string[] = [];
    for (const [a, b] of blokker) {
      let mangler = 0, ikkeBlanke = 0;
      for (let i = a; i < b; i++)
        if (!/\s/.test(fil.text[i])) {
          ikkeBlanke++;
          if (!dekket[i]) mangler++;
        }
      if (mangler === 0 || (mangler === 1 && ikkeBlanke > 1)) continue;
      const t = samle(fil.text.slice(a, b));
      if (t && !andre.includes(t)) andre.push(t);
    }
    if (andre.length) {
      const annen = seksjon(d, "Annen tekst i filen", false);
      const forklaring = d.createElement("p");
      forklaring.className = IKKE_TEKST;
      forklaring.textContent = ANNEN_FORKLARING;
      annen.el.append(forklaring);
      const p = d.createElement("p");
      andre.forEach((t, i) => {
        if (i > 0) {
          const skille = d.createElement("span");
          skille.className = IKKE_TEKST;
          skille.textContent = " · ";
          p.append(skille);
        }
        p.append(d.createTextNode(t));
      });
      annen.el.append(p);
      stripe.append(annen.el);
    }
  }
  return stripe.children.length ? stripe : undefined;
}

function linjespenn(tekst: string): (readonly [number, number])[] {
  const ut: [number, number][] = [];
  let a = 0;
  for (let i = 0; i <= tekst.length; i++)
    if (i === tekst.length || tekst[i] === "\n") {
      ut.push([a, i]);
      a = i + 1;
    }
  return ut;
}

// --- The view ---------------------------------------------------------------------------------------------

const STANDARD_BREDDE = 9144000;
const STANDARD_HØYDE = 6858000;

async function gjengiPptx(bytes: Uint8Array, fil: Visningsfil, document: Document, ekstra?: Ekstra): Promise<Visning> {
  const vindu = document.defaultView;
  const Parser = vindu?.DOMParser ?? DOMParser;
  const pakke = new Pakke(await JSZip.loadAsync(bytes), new Parser());
  const rot = document.createElement("section");
  rot.className = "vis-pptx pptx";
  const urler: string[] = [];
  const lukk = () => urler.forEach((u) => URL.revokeObjectURL(u));
  const rotRel = await pakke.del("");
  const presRel = [...rotRel.rel.values()].find((r) => !r.ekstern && /presentation.*\.xml$/i.test(r.mål));
  const pres = await pakke.del(presRel?.mål ?? "ppt/presentation.xml");
  if (!pres.rot) {
    const p = document.createElement("p");
    p.className = `pptx-feil ${IKKE_TEKST}`;
    p.textContent = "Fant ikke presentasjonen i filen.";
    rot.append(p);
    return { art: "pptx", rot, deler: [], enOmGangen: false, lukk };
  }
  // A slide size of 0 or less would divide by nothing: the default takes over.
  const sldSz = første(pres.rot, "sldSz");
  const cx = tall(sldSz, "cx", STANDARD_BREDDE) > 0 ? tall(sldSz, "cx", STANDARD_BREDDE) : STANDARD_BREDDE;
  const cy = tall(sldSz, "cy", STANDARD_HØYDE) > 0 ? tall(sldSz, "cy", STANDARD_HØYDE) : STANDARD_HØYDE;
  const tabellRel = relAv(pres, "/tableStyles");
  const f: Felles = {
    pakke, document, cx, cy, standardstil: første(pres.rot, "defaultTextStyle"), tabellstiler: tabellRel ? (await pakke.del(tabellRel.mål)).rot : null,
    bilder: new Map(), urler, eierAv: new Map(), diagrammer: [], temaer: new Map(), medier: ekstra?.medier, rammer: {},
  };
  const lysbilder: { sti: string; n: number; skjult: boolean }[] = [];
  for (const id of barn(første(pres.rot, "sldIdLst"), "sldId")) {
    const r = pres.rel.get(rid(id, "id") ?? "");
    if (!r || r.ekstern || !pakke.finnes(r.mål)) continue;
    const del = await pakke.del(r.mål);
    if (!del.rot) continue;
    lysbilder.push({ sti: r.mål, n: lysbilder.length + 1, skjult: del.rot.getAttribute("show") === "0" });
  }
  const deler: Del[] = [];
  const ramme = (navn: string, n: number, skjult: boolean, slide: HTMLElement) => {
    const el = document.createElement("div");
    el.className = `pptx-ramme${skjult ? " pptx-skjult" : ""}`;
    el.dataset.lysbilde = String(n);
    const hode = document.createElement("div");
    hode.className = `pptx-hode ${IKKE_TEKST}`;
    hode.textContent = navn;
    if (skjult) {
      const merke = document.createElement("span");
      merke.className = "pptx-merke";
      merke.textContent = "Skjult lysbilde";
      hode.append(" ", merke);
    }
    el.append(hode, slide);
    rot.append(el);
    return el;
  };
  for (const l of lysbilder) {
    const navn = `Lysbilde ${l.n}`;
    const el = ramme(navn, l.n, l.skjult, await tegnLysbilde(f, l.sti, navn));
    deler.push({ id: `lysbilde-${l.n}`, navn, el, ...(l.skjult ? { skjult: true } : {}) });
  }
  if (lysbilder.length === 0) {
    const oppsett = pakke.alleNavn().filter((n) => /^ppt\/slideLayouts\/[^/]+\.xml$/i.test(n)).sort(naturligSammenlign);
    for (const [i, sti] of oppsett.entries()) {
      const del = await pakke.del(sti);
      const egetNavn = første(del.rot, "cSld")?.getAttribute("name");
      const navn = `Oppsett ${i + 1}${egetNavn ? `: ${egetNavn}` : ""}`;
      const el = ramme(navn, i + 1, false, await tegnLysbilde(f, sti, navn));
      deler.push({ id: `lysbilde-${i + 1}`, navn, el });
    }
  }
  const stripe = await byggStripe(f, lysbilder, lysbilder.length > 0, fil, deler.map((d) => d.el));
  const visning: Visning = { art: "pptx", rot, deler, enOmGangen: false, lukk };
  if (stripe) visning.stripe = stripe;
  return visning;
}


export const pptxGjengiver: Gjengiver = {
  kan: (ext) => visesSom(ext, "pptx"),
  gjengi: gjengiPptx,
};

// DrawingML primitives of the Office views: theme colours with their
// transforms, fills and lines, and shape geometry (boxes, preset outlines and
// custom geometry). Lengths are EMU, turned into CSS by the context's `lengde`;
// angles are 1/60,000 degree; percentages 1/100,000.

// --- XML helpers ----------------------------------------------------------------------------------

export const barn = (el: Element | null | undefined, navn?: string): Element[] =>
  el ? Array.from(el.children).filter((c) => navn === undefined || c.localName === navn) : [];
export const første = (el: Element | null | undefined, navn: string): Element | undefined => barn(el, navn)[0];
export const etterkommere = (el: Element | null | undefined, navn: string): Element[] => (el ? Array.from(el.getElementsByTagNameNS("*", navn)) : []);
const tall = (el: Element | null | undefined, attr: string, standard: number): number => {
  const v = el?.getAttribute(attr);
  const n = v === null || v === undefined ? NaN : Number(v);
  return Number.isFinite(n) ? n : standard;
};
export const en = (x: number) => Math.round(x * 10) / 10;

// --- Theme and colour map -----------------------------------------------------------------------------------

export interface Tema {
  farger: Record<string, string>;
  overskrift: string;
  brødtekst: string;
  fyll: Element[];
  linjer: Element[];
  bakgrunner: Element[];
}

const FARGENAVN = ["dk1", "lt1", "dk2", "lt2", "accent1", "accent2", "accent3", "accent4", "accent5", "accent6", "hlink", "folHlink"];
const STANDARDFARGER = ["000000", "FFFFFF", "44546A", "E7E6E6", "4472C4", "ED7D31", "A5A5A5", "FFC000", "5B9BD5", "70AD47", "0563C1", "954F72"];

export const STANDARDTEMA: Tema = {
  farger: Object.fromEntries(FARGENAVN.map((n, i) => [n, STANDARDFARGER[i]!])),
  overskrift: "Calibri Light",
  brødtekst: "Calibri",
  fyll: [],
  linjer: [],
  bakgrunner: [],
};

export function lesTema(rot: Element | null | undefined): Tema {
  if (!rot) return STANDARDTEMA;
  const farger = { ...STANDARDTEMA.farger };
  const skjema = etterkommere(rot, "clrScheme")[0];
  for (const c of barn(skjema)) {
    const srgb = første(c, "srgbClr")?.getAttribute("val");
    const sys = første(c, "sysClr");
    const verdi = srgb ?? sys?.getAttribute("lastClr") ?? (sys?.getAttribute("val") === "window" ? "FFFFFF" : sys ? "000000" : undefined);
    if (verdi) farger[c.localName] = verdi;
  }
  const latin = (navn: string, standard: string) => første(etterkommere(rot, navn)[0], "latin")?.getAttribute("typeface") || standard;
  return {
    farger,
    overskrift: latin("majorFont", STANDARDTEMA.overskrift),
    brødtekst: latin("minorFont", STANDARDTEMA.brødtekst),
    fyll: barn(etterkommere(rot, "fillStyleLst")[0]),
    linjer: barn(etterkommere(rot, "lnStyleLst")[0]),
    bakgrunner: barn(etterkommere(rot, "bgFillStyleLst")[0]),
  };
}

export const STANDARD_FARGEKART: Readonly<Record<string, string>> = {
  bg1: "lt1", tx1: "dk1", bg2: "lt2", tx2: "dk2",
  ...Object.fromEntries(["accent1", "accent2", "accent3", "accent4", "accent5", "accent6", "hlink", "folHlink"].map((n) => [n, n])),
};

export function lesFargekart(clrMap: Element | null | undefined, grunn: Readonly<Record<string, string>> = STANDARD_FARGEKART): Record<string, string> {
  const kart = { ...grunn };
  for (const a of Array.from(clrMap?.attributes ?? [])) kart[a.localName] = a.value;
  return kart;
}

// --- Colours -----------------------------------------------------------------------------------------------

export interface Farge {
  r: number;
  g: number;
  b: number;
  a: number;
}

export interface Fargerom {
  tema: Tema;
  kart: Record<string, string>;
  /** The colour of a style reference (phClr). */
  plassholder?: Farge;
}

const FORHÅNDSFARGER: Record<string, string> = {
  black: "000000", white: "FFFFFF", red: "FF0000", green: "008000", blue: "0000FF", yellow: "FFFF00", gray: "808080", grey: "808080",
  darkGray: "A9A9A9", lightGray: "D3D3D3", orange: "FFA500", navy: "000080", silver: "C0C0C0", maroon: "800000", purple: "800080",
  teal: "008080", olive: "808000", lime: "00FF00", cyan: "00FFFF", magenta: "FF00FF", darkBlue: "00008B", darkRed: "8B0000", darkGreen: "006400",
};

const SVART: Farge = { r: 0, g: 0, b: 0, a: 1 };
const klem = (x: number, lav = 0, høy = 1) => Math.min(høy, Math.max(lav, x));

function fraHex(hex: string | null | undefined): Farge | null {
  if (!hex || !/^[0-9a-f]{6}$/i.test(hex.trim())) return null;
  const n = parseInt(hex.trim(), 16);
  return { r: (n >> 16) & 255, g: (n >> 8) & 255, b: n & 255, a: 1 };
}

function tilHsl({ r, g, b }: Farge): [number, number, number] {
  const [R, G, B] = [r / 255, g / 255, b / 255];
  const maks = Math.max(R, G, B);
  const min = Math.min(R, G, B);
  const l = (maks + min) / 2;
  const d = maks - min;
  if (d === 0) return [0, 0, l];
  const s = d / (1 - Math.abs(2 * l - 1));
  let h = maks === R ? ((G - B) / d) % 6 : maks === G ? (B - R) / d + 2 : (R - G) / d + 4;
  h /= 6;
  return [h < 0 ? h + 1 : h, s, l];
}

function fraHsl(h: number, s: number, l: number, a: number): Farge {
  const k = (n: number) => (n + h * 12) % 12;
  const c = s * Math.min(l, 1 - l);
  const f = (n: number) => Math.round(255 * (l - c * Math.max(-1, Math.min(k(n) - 3, 9 - k(n), 1))));
  return { r: f(0), g: f(8), b: f(4), a };
}

const tilLineær = (c: number) => {
  const x = c / 255;
  return x <= 0.04045 ? x / 12.92 : ((x + 0.055) / 1.055) ** 2.4;
};
const fraLineær = (x: number) => Math.round(255 * klem(x <= 0.0031308 ? x * 12.92 : 1.055 * x ** (1 / 2.4) - 0.055));

function grunnfarge(el: Element, rom: Fargerom): Farge | null {
  switch (el.localName) {
    case "srgbClr":
      return fraHex(el.getAttribute("val"));
    case "sysClr":
      return fraHex(el.getAttribute("lastClr")) ?? (el.getAttribute("val") === "window" ? { r: 255, g: 255, b: 255, a: 1 } : { ...SVART });
    case "prstClr":
      return fraHex(FORHÅNDSFARGER[el.getAttribute("val") ?? ""] ?? "000000");
    case "scrgbClr": {
      const k = (n: string) => Math.round(klem(tall(el, n, 0) / 100000) * 255);
      return { r: k("r"), g: k("g"), b: k("b"), a: 1 };
    }
    case "hslClr":
      return fraHsl((((tall(el, "hue", 0) / 21600000) % 1) + 1) % 1, klem(tall(el, "sat", 0) / 100000), klem(tall(el, "lum", 0) / 100000), 1);
    case "schemeClr": {
      const navn = el.getAttribute("val") ?? "";
      if (navn === "phClr") return rom.plassholder ? { ...rom.plassholder } : { ...SVART };
      const temanavn = rom.kart[navn] ?? navn;
      return fraHex(rom.tema.farger[temanavn]);
    }
    default:
      return null;
  }
}

/** The colour of a colour element with its transforms, or null. */
export function fargeFra(el: Element | null | undefined, rom: Fargerom): Farge | null {
  if (!el) return null;
  const grunn = grunnfarge(el, rom);
  if (!grunn) return null;
  let f = grunn;
  for (const t of barn(el)) {
    const v = tall(t, "val", 0) / 100000;
    switch (t.localName) {
      case "lumMod":
      case "lumOff":
      case "satMod":
      case "satOff":
      case "hueOff": {
        let [h, s, l] = tilHsl(f);
        if (t.localName === "lumMod") l *= v;
        else if (t.localName === "lumOff") l += v;
        else if (t.localName === "satMod") s *= v;
        else if (t.localName === "satOff") s += v;
        else h += tall(t, "val", 0) / 21600000;
        f = fraHsl(((h % 1) + 1) % 1, klem(s), klem(l), f.a);
        break;
      }
      case "tint":
      case "shade": {
        const kanal = (c: number) => fraLineær(t.localName === "tint" ? tilLineær(c) * v + (1 - v) : tilLineær(c) * v);
        f = { r: kanal(f.r), g: kanal(f.g), b: kanal(f.b), a: f.a };
        break;
      }
      case "alpha":
        f = { ...f, a: klem(v) };
        break;
      case "alphaMod":
        f = { ...f, a: klem(f.a * v) };
        break;
    }
  }
  return f;
}

/** The first child of `el` that resolves to a colour. */
export function førsteFarge(el: Element | null | undefined, rom: Fargerom): Farge | null {
  for (const c of barn(el)) {
    const f = fargeFra(c, rom);
    if (f) return f;
  }
  return null;
}

export function cssFarge(f: Farge | null | undefined): string {
  if (!f) return "transparent";
  return f.a >= 1 ? `rgb(${f.r},${f.g},${f.b})` : `rgba(${f.r},${f.g},${f.b},${Math.round(f.a * 1000) / 1000})`;
}

// --- Fills --------------------------------------------------------------------------------------------------

const FYLL = ["solidFill", "gradFill", "blipFill", "pattFill", "noFill", "grpFill"];

/** The fill element of a properties element (spPr, grpSpPr, tcPr, …). */
export function fyllelement(egenskaper: Element | null | undefined): Element | undefined {
  return barn(egenskaper).find((c) => FYLL.includes(c.localName));
}

function stopp(grad: Element, rom: Fargerom): Array<{ pos: number; farge: Farge | null }> {
  return barn(første(grad, "gsLst"), "gs")
    .map((gs) => ({ pos: tall(gs, "pos", 0) / 1000, farge: førsteFarge(gs, rom) }))
    .sort((a, b) => a.pos - b.pos);
}

export function cssGradient(grad: Element, rom: Fargerom): string {
  const s = stopp(grad, rom);
  if (s.length === 0) return "transparent";
  if (s.length === 1) return cssFarge(s[0]!.farge);
  const liste = s.map((x) => `${cssFarge(x.farge)} ${en(x.pos)}%`).join(", ");
  if (første(grad, "path")) return `radial-gradient(ellipse at center, ${liste})`;
  const vinkel = en(tall(første(grad, "lin"), "ang", 0) / 60000 + 90);
  return `linear-gradient(${vinkel}deg, ${liste})`;
}

export function snittfarge(grad: Element, rom: Fargerom): Farge | null {
  const farger = stopp(grad, rom).map((s) => s.farge).filter((f): f is Farge => f !== null);
  if (farger.length === 0) return null;
  const snitt = (k: "r" | "g" | "b") => Math.round(farger.reduce((sum, f) => sum + f[k], 0) / farger.length);
  return { r: snitt("r"), g: snitt("g"), b: snitt("b"), a: farger[0]!.a };
}

/** Loads the picture of a blip; answers its URL. */
export type Bildehenter = (blip: Element) => string | undefined;

export function cssBakgrunn(fyll: Element | null | undefined, rom: Fargerom, bilde?: Bildehenter): string {
  if (!fyll) return "none";
  switch (fyll.localName) {
    case "solidFill":
      return cssFarge(førsteFarge(fyll, rom));
    case "gradFill":
      return cssGradient(fyll, rom);
    case "pattFill": {
      const fg = cssFarge(førsteFarge(første(fyll, "fgClr"), rom));
      const bg = cssFarge(førsteFarge(første(fyll, "bgClr"), rom));
      return `repeating-linear-gradient(45deg, ${fg} 0 2px, ${bg} 2px 6px)`;
    }
    case "blipFill": {
      const blip = første(fyll, "blip");
      const url = blip ? bilde?.(blip) : undefined;
      if (!url) return "none";
      return første(fyll, "tile") ? `url("${url}") repeat` : `url("${url}") center / 100% 100% no-repeat`;
    }
    default:
      return "none";
  }
}

// --- Shape fill and line -----------------------------------------------------------------------------------

/** A shape and the shapes it inherits from (its placeholders), nearest first. */
export interface Formkjede {
  form: Element;
  arv?: readonly Element[];
}

const egenskaperAv = (form: Element) => første(form, "spPr") ?? første(form, "grpSpPr");
const kjede = ({ form, arv = [] }: Formkjede) => [form, ...arv].map(egenskaperAv).filter((e): e is Element => !!e);

export interface Formfyll {
  fyll: Element | undefined;
  rom: Fargerom;
}

export function formfyll(k: Formkjede, rom: Fargerom): Formfyll {
  for (const e of kjede(k)) {
    const f = fyllelement(e);
    if (f) return { fyll: f, rom };
  }
  const ref = første(første(k.form, "style"), "fillRef");
  const idx = tall(ref, "idx", 0);
  if (ref && idx > 0) {
    const fyll = idx >= 1001 ? rom.tema.bakgrunner[idx - 1001] : rom.tema.fyll[idx - 1];
    return { fyll, rom: { ...rom, plassholder: førsteFarge(ref, rom) ?? undefined } };
  }
  return { fyll: undefined, rom };
}

export interface Linje {
  farge: Farge;
  bredde: number;
  strek?: string;
  hode?: string;
  hale?: string;
}

export function formlinje(k: Formkjede, rom: Fargerom): Linje | null {
  let ln: Element | undefined;
  for (const e of kjede(k)) if ((ln = første(e, "ln"))) break;
  let temalinje: Element | undefined;
  let linjerom = rom;
  const ref = første(første(k.form, "style"), "lnRef");
  if (ref && tall(ref, "idx", 0) > 0) {
    temalinje = rom.tema.linjer[tall(ref, "idx", 0) - 1];
    linjerom = { ...rom, plassholder: førsteFarge(ref, rom) ?? undefined };
  }
  const kilde = ln ?? temalinje;
  if (!kilde) return null;
  const rommet = ln ? rom : linjerom;
  const fyll = fyllelement(kilde) ?? (ln && temalinje ? fyllelement(temalinje) : undefined);
  const fyllrom = fyllelement(kilde) ? rommet : linjerom;
  let farge: Farge | null = null;
  if (fyll?.localName === "solidFill") farge = førsteFarge(fyll, fyllrom);
  else if (fyll?.localName === "gradFill") farge = snittfarge(fyll, fyllrom);
  else if (fyll?.localName === "pattFill") farge = førsteFarge(første(fyll, "fgClr"), fyllrom);
  if (!farge) return null;
  const bredde = Math.max(3175, tall(kilde, "w", tall(temalinje, "w", 9525)));
  const strek = første(kilde, "prstDash")?.getAttribute("val") ?? undefined;
  const ende = (navn: string) => {
    const t = første(kilde, navn)?.getAttribute("type");
    return t && t !== "none" ? t : undefined;
  };
  return { farge, bredde, strek: strek && strek !== "solid" ? strek : undefined, hode: ende("headEnd"), hale: ende("tailEnd") };
}

const STREKER: Record<string, number[]> = {
  dot: [1, 1], sysDot: [1, 1], dash: [4, 3], sysDash: [3, 1], lgDash: [8, 3], dashDot: [4, 3, 1, 3], sysDashDot: [3, 1, 1, 1],
  lgDashDot: [8, 3, 1, 3], lgDashDotDot: [8, 3, 1, 3, 1, 3], sysDashDotDot: [3, 1, 1, 1, 1, 1],
};

export function strekmønster(linje: Linje): string | undefined {
  if (!linje.strek) return undefined;
  return (STREKER[linje.strek] ?? [4, 3]).map((x) => Math.round(x * linje.bredde)).join(" ");
}

// --- Geometry ---------------------------------------------------------------------------------------------

export interface Geometri {
  prst?: string;
  egen?: Element;
  juster: Record<string, number>;
}

export function geometri(k: Formkjede): Geometri {
  for (const e of kjede(k)) {
    const g = barn(e).find((c) => c.localName === "prstGeom" || c.localName === "custGeom");
    if (!g) continue;
    const juster: Record<string, number> = {};
    for (const gd of barn(første(g, "avLst"), "gd")) {
      const m = /^val\s+(-?[\d.]+)$/.exec((gd.getAttribute("fmla") ?? "").trim());
      if (m) juster[gd.getAttribute("name") ?? ""] = Number(m[1]);
    }
    return g.localName === "prstGeom" ? { prst: g.getAttribute("prst") ?? "rect", juster } : { egen: g, juster };
  }
  return { juster: {} };
}

const UFYLTE = new Set(["line", "straightConnector1", "bentConnector2", "bentConnector3", "curvedConnector3", "arc", "leftBracket", "rightBracket"]);
const BOKSER = new Set(["rect", "roundRect", "ellipse", "flowChartProcess", "flowChartAlternateProcess", "flowChartConnector", "snipRoundRect", "round2SameRect", "flowChartTerminator"]);

export const aldriFylt = (form: Element, g: Geometri) => form.localName === "cxnSp" || (g.prst !== undefined && UFYLTE.has(g.prst));

type Punkt = [number, number];
const p = (x: number, y: number) => `${en(x)} ${en(y)}`;
const mangekant = (punkter: Punkt[]) => "M" + punkter.map(([x, y]) => p(x, y)).join("L") + "Z";
const ellipse = (cx: number, cy: number, rx: number, ry: number, motsatt = false) => {
  const s = motsatt ? 0 : 1;
  return `M${p(cx - rx, cy)}A${p(rx, ry)} 0 1 ${s} ${p(cx + rx, cy)}A${p(rx, ry)} 0 1 ${s} ${p(cx - rx, cy)}Z`;
};

/** The SVG path data of a preset outline in the box w × h, or undefined when the preset is not in the table. */
export function forhåndsbane(prst: string, w: number, h: number, juster: Record<string, number> = {}): string[] | undefined {
  const s = Math.min(w, h);
  const a = (navn: string, standard: number) => (juster[navn] ?? standard) / 100000;
  switch (prst) {
    case "triangle":
      return [mangekant([[w * a("adj", 50000), 0], [w, h], [0, h]])];
    case "rtTriangle":
      return [mangekant([[0, 0], [w, h], [0, h]])];
    case "diamond":
    case "flowChartDecision":
      return [mangekant([[w / 2, 0], [w, h / 2], [w / 2, h], [0, h / 2]])];
    case "parallelogram": {
      const k = s * a("adj", 25000);
      return [mangekant([[k, 0], [w, 0], [w - k, h], [0, h]])];
    }
    case "trapezoid": {
      const k = s * a("adj", 25000);
      return [mangekant([[k, 0], [w - k, 0], [w, h], [0, h]])];
    }
    case "pentagon":
      return [mangekant([[w / 2, 0], [w, 0.38 * h], [0.81 * w, h], [0.19 * w, h], [0, 0.38 * h]])];
    case "hexagon": {
      const k = s * a("adj", 25000);
      return [mangekant([[k, 0], [w - k, 0], [w, h / 2], [w - k, h], [k, h], [0, h / 2]])];
    }
    case "octagon": {
      const k = s * a("adj", 29289);
      return [mangekant([[k, 0], [w - k, 0], [w, k], [w, h - k], [w - k, h], [k, h], [0, h - k], [0, k]])];
    }
    case "homePlate": {
      const x = w - s * a("adj", 50000);
      return [mangekant([[0, 0], [x, 0], [w, h / 2], [x, h], [0, h]])];
    }
    case "chevron": {
      const k = s * a("adj", 50000);
      return [mangekant([[0, 0], [w - k, 0], [w, h / 2], [w - k, h], [0, h], [k, h / 2]])];
    }
    case "rightArrow":
    case "leftArrow": {
      const skaft = h * a("adj1", 50000);
      const hode = s * a("adj2", 50000);
      const [y0, y1] = [(h - skaft) / 2, (h + skaft) / 2];
      const høyre: Punkt[] = [[0, y0], [w - hode, y0], [w - hode, 0], [w, h / 2], [w - hode, h], [w - hode, y1], [0, y1]];
      return [mangekant(prst === "rightArrow" ? høyre : høyre.map(([x, y]) => [w - x, y]))];
    }
    case "upArrow":
    case "downArrow": {
      const skaft = w * a("adj1", 50000);
      const hode = s * a("adj2", 50000);
      const [x0, x1] = [(w - skaft) / 2, (w + skaft) / 2];
      const ned: Punkt[] = [[x0, 0], [x1, 0], [x1, h - hode], [w, h - hode], [w / 2, h], [0, h - hode], [x0, h - hode]];
      return [mangekant(prst === "downArrow" ? ned : ned.map(([x, y]) => [x, h - y]))];
    }
    case "plus": {
      const k = s * a("adj", 25000);
      return [mangekant([[k, 0], [w - k, 0], [w - k, k], [w, k], [w, h - k], [w - k, h - k], [w - k, h], [k, h], [k, h - k], [0, h - k], [0, k], [k, k]])];
    }
    case "snip1Rect": {
      const k = s * a("adj", 16667);
      return [mangekant([[0, 0], [w - k, 0], [w, k], [w, h], [0, h]])];
    }
    case "snip2SameRect": {
      const k = s * a("adj1", 16667);
      return [mangekant([[k, 0], [w - k, 0], [w, k], [w, h], [0, h], [0, k]])];
    }
    case "star5": {
      const punkter: Punkt[] = [];
      for (let i = 0; i < 10; i++) {
        const v = ((-90 + 36 * i) * Math.PI) / 180;
        const r = i % 2 === 0 ? 0.5 : 0.38;
        punkter.push([w / 2 + r * w * Math.cos(v), (h / 2 + r * h * Math.sin(v)) * 1.05 + 0.03 * h]);
      }
      return [mangekant(punkter)];
    }
    case "donut": {
      const k = s * a("adj", 25000);
      return [ellipse(w / 2, h / 2, w / 2, h / 2) + ellipse(w / 2, h / 2, w / 2 - k, h / 2 - k, true)];
    }
    case "frame": {
      const k = s * a("adj1", 12500);
      return [mangekant([[0, 0], [w, 0], [w, h], [0, h]]) + mangekant([[k, k], [k, h - k], [w - k, h - k], [w - k, k]])];
    }
    case "line":
    case "straightConnector1":
      return [`M${p(0, 0)}L${p(w, h)}`];
    case "bentConnector2":
      return [`M${p(0, 0)}L${p(w, 0)}L${p(w, h)}`];
    case "bentConnector3": {
      const x = w * a("adj1", 50000);
      return [`M${p(0, 0)}L${p(x, 0)}L${p(x, h)}L${p(w, h)}`];
    }
    case "curvedConnector3":
      return [`M${p(0, 0)}C${p(w / 2, 0)} ${p(w / 2, h)} ${p(w, h)}`];
    case "wedgeRectCallout":
    case "wedgeRoundRectCallout": {
      const spiss: Punkt = [w / 2 + w * a("adj1", -20833), h / 2 + h * a("adj2", 62500)];
      return [mangekant([[0, 0], [w, 0], [w, h], [0.583 * w, h], spiss, [0.333 * w, h], [0, h]])];
    }
    case "blockArc":
      return [`M${p(0, h / 2)}A${p(w / 2, h / 2)} 0 0 1 ${p(w, h / 2)}`];
    case "arc":
      return [`M${p(w / 2, 0)}A${p(w / 2, h / 2)} 0 0 1 ${p(w, h / 2)}`];
    case "leftBracket":
      return [`M${p(w, 0)}Q${p(0, 0)} ${p(0, h / 2)}Q${p(0, h)} ${p(w, h)}`];
    case "rightBracket":
      return [`M${p(0, 0)}Q${p(w, 0)} ${p(w, h / 2)}Q${p(w, h)} ${p(0, h)}`];
    default:
      return undefined;
  }
}

// Custom geometry: guides in the DrawingML formula language, then the paths.

const VINKELENHET = 60000;

export function regnFormel(formel: string, v: Readonly<Record<string, number>>): number {
  const [op, ...args] = formel.trim().split(/\s+/);
  const [a = 0, b = 0, c = 0] = args.map((x) => (/^-?[\d.]+$/.test(x) ? Number(x) : (v[x] ?? 0)));
  const rad = (x: number) => (x / VINKELENHET) * (Math.PI / 180);
  let r: number;
  switch (op) {
    case "val": r = a; break;
    case "*/": r = c === 0 ? 0 : (a * b) / c; break;
    case "+-": r = a + b - c; break;
    case "+/": r = c === 0 ? 0 : (a + b) / c; break;
    case "?:": r = a > 0 ? b : c; break;
    case "abs": r = Math.abs(a); break;
    case "at2": r = (Math.atan2(b, a) * 180 / Math.PI) * VINKELENHET; break;
    case "cat2": r = a * Math.cos(Math.atan2(c, b)); break;
    case "sat2": r = a * Math.sin(Math.atan2(c, b)); break;
    case "cos": r = a * Math.cos(rad(b)); break;
    case "sin": r = a * Math.sin(rad(b)); break;
    case "tan": r = a * Math.tan(rad(b)); break;
    case "max": r = Math.max(a, b); break;
    case "min": r = Math.min(a, b); break;
    case "mod": r = Math.sqrt(a * a + b * b + c * c); break;
    case "pin": r = b < a ? a : b > c ? c : b; break;
    case "sqrt": r = Math.sqrt(Math.max(0, a)); break;
    default: r = 0;
  }
  return Number.isFinite(r) ? r : 0;
}

export function geometrivariabler(w: number, h: number, egen?: Element): Record<string, number> {
  const ss = Math.min(w, h);
  const v: Record<string, number> = {
    w, h, l: 0, t: 0, r: w, b: h, hc: w / 2, vc: h / 2, ss, ls: Math.max(w, h),
    cd2: 10800000, cd4: 5400000, cd8: 2700000, "3cd4": 16200000, "3cd8": 8100000, "5cd8": 13500000, "7cd8": 18900000,
  };
  for (const n of [2, 3, 4, 5, 6, 8, 10, 12]) {
    v[`wd${n}`] = w / n;
    v[`hd${n}`] = h / n;
  }
  v.wd32 = w / 32;
  for (const n of [2, 4, 6, 8, 16, 32]) v[`ssd${n}`] = ss / n;
  for (const liste of ["avLst", "gdLst"]) {
    for (const gd of barn(første(egen, liste), "gd")) v[gd.getAttribute("name") ?? ""] = regnFormel(gd.getAttribute("fmla") ?? "", v);
  }
  return v;
}

export interface Egenbane {
  d: string;
  fylt: boolean;
  strøket: boolean;
}

export function egenBaner(egen: Element, w: number, h: number): Egenbane[] {
  const v = geometrivariabler(w, h, egen);
  const verdi = (x: string | null) => (x === null ? 0 : /^-?[\d.]+$/.test(x) ? Number(x) : (v[x] ?? 0));
  return barn(første(egen, "pathLst"), "path").map((bane) => {
    const bw = tall(bane, "w", 0) || w;
    const bh = tall(bane, "h", 0) || h;
    const sx = bw ? w / bw : 1;
    const sy = bh ? h / bh : 1;
    const pt = (el: Element | undefined): Punkt => [verdi(el?.getAttribute("x") ?? null) * sx, verdi(el?.getAttribute("y") ?? null) * sy];
    let d = "";
    let nå: Punkt = [0, 0];
    for (const k of barn(bane)) {
      const punkter = barn(k, "pt").map(pt);
      switch (k.localName) {
        case "moveTo":
          nå = punkter[0] ?? nå;
          d += `M${p(...nå)}`;
          break;
        case "lnTo":
          nå = punkter[0] ?? nå;
          d += `L${p(...nå)}`;
          break;
        case "cubicBezTo":
          if (punkter.length >= 3) {
            d += `C${punkter.slice(0, 3).map((q) => p(...q)).join(" ")}`;
            nå = punkter[2]!;
          }
          break;
        case "quadBezTo":
          if (punkter.length >= 2) {
            d += `Q${punkter.slice(0, 2).map((q) => p(...q)).join(" ")}`;
            nå = punkter[1]!;
          }
          break;
        case "arcTo": {
          const rx = verdi(k.getAttribute("wR")) * sx;
          const ry = verdi(k.getAttribute("hR")) * sy;
          const st = (verdi(k.getAttribute("stAng")) / VINKELENHET) * (Math.PI / 180);
          const sw = (verdi(k.getAttribute("swAng")) / VINKELENHET) * (Math.PI / 180);
          const cx = nå[0] - rx * Math.cos(st);
          const cy = nå[1] - ry * Math.sin(st);
          const biter = Math.abs(sw) >= 2 * Math.PI ? 2 : 1;
          for (let i = 1; i <= biter; i++) {
            const slutt = st + (sw * i) / biter;
            const mål: Punkt = [cx + rx * Math.cos(slutt), cy + ry * Math.sin(slutt)];
            const stor = Math.abs(sw / biter) > Math.PI ? 1 : 0;
            d += `A${p(rx, ry)} 0 ${stor} ${sw > 0 ? 1 : 0} ${p(...mål)}`;
            nå = mål;
          }
          break;
        }
        case "close":
          d += "Z";
          break;
      }
    }
    const strek = bane.getAttribute("stroke");
    return { d, fylt: bane.getAttribute("fill") !== "none", strøket: strek !== "0" && strek !== "false" };
  });
}

/** Insets of the text rectangle of a preset (left, top, right, bottom). */
export function tekstinnrykk(prst: string | undefined, w: number, h: number, juster: Record<string, number> = {}): [number, number, number, number] {
  const s = Math.min(w, h);
  const a = (navn: string, standard: number) => (juster[navn] ?? standard) / 100000;
  switch (prst) {
    case "ellipse":
    case "flowChartConnector":
      return [0.1464 * w, 0.1464 * h, 0.1464 * w, 0.1464 * h];
    case "roundRect": {
      const r = (Math.min(50000, juster.adj ?? 16667) / 100000) * s;
      const k = 0.29289 * r;
      return [k, k, k, k];
    }
    case "chevron": {
      const k = s * a("adj", 50000);
      return [k, 0, k, 0];
    }
    case "homePlate":
      return [0, 0, (s * a("adj", 50000)) / 2, 0];
    case "diamond":
    case "flowChartDecision":
      return [w / 4, h / 4, w / 4, h / 4];
    case "triangle":
      return [w / 4, h / 2, w / 4, 0];
    case "rightArrow":
    case "leftArrow": {
      const skaft = h * a("adj1", 50000);
      const hode = s * a("adj2", 50000);
      const kant = h / 2 - skaft / 2;
      return prst === "rightArrow" ? [0, kant, hode / 2, kant] : [hode / 2, kant, 0, kant];
    }
    case "hexagon":
    case "octagon":
    case "parallelogram":
    case "trapezoid": {
      const k = s * a("adj", 25000);
      return [0.6 * k, 0, 0.6 * k, 0];
    }
    default:
      return [0, 0, 0, 0];
  }
}

// --- Drawing a shape --------------------------------------------------------------------------------------

/** What the Office views give the primitives: lengths, colours and pictures. */
export interface Tegnekontekst {
  document: Document;
  /** An EMU length as CSS. */
  lengde(emu: number): string;
  rom: Fargerom;
  bilde?: Bildehenter;
  /** The fill of the enclosing group, for grpFill. */
  gruppefyll?: Formfyll;
}

const SVG = "http://www.w3.org/2000/svg";
let mønsterteller = 0;

function hjørner(prst: string | undefined, w: number, h: number, juster: Record<string, number>): string | undefined {
  const s = Math.min(w, h);
  const prosent = (x: number) => `${en(x)}%`;
  switch (prst) {
    case "ellipse":
    case "flowChartConnector":
      return "50%";
    case "roundRect":
    case "flowChartAlternateProcess": {
      const r = (Math.min(50000, juster.adj ?? 16667) / 100000) * s;
      return w > 0 && h > 0 ? `${prosent((r / w) * 100)} / ${prosent((r / h) * 100)}` : undefined;
    }
    case "flowChartTerminator":
      return w > 0 ? `${prosent((s / 2 / w) * 100)} / 50%` : undefined;
    case "round2SameRect": {
      const r = (Math.min(50000, juster.adj1 ?? 16667) / 100000) * s;
      return w > 0 && h > 0 ? `${prosent((r / w) * 100)} ${prosent((r / w) * 100)} 0 0 / ${prosent((r / h) * 100)} ${prosent((r / h) * 100)} 0 0` : undefined;
    }
    default:
      return undefined;
  }
}

function speiling(form: Element): string | undefined {
  const xfrm = første(egenskaperAv(form), "xfrm");
  const fh = xfrm?.getAttribute("flipH") === "1";
  const fv = xfrm?.getAttribute("flipV") === "1";
  return fh || fv ? `scale(${fh ? -1 : 1}, ${fv ? -1 : 1})` : undefined;
}

/** Draws a shape's fill and outline in a box w × h (EMU); null when it has neither. */
export function tegnForm(k: Formkjede, w: number, h: number, kt: Tegnekontekst): Element | null {
  const g = geometri(k);
  let { fyll, rom } = formfyll(k, kt.rom);
  if (fyll?.localName === "grpFill" && kt.gruppefyll) ({ fyll, rom } = kt.gruppefyll);
  if (aldriFylt(k.form, g) || fyll?.localName === "noFill" || fyll?.localName === "grpFill") fyll = undefined;
  const linje = formlinje(k, kt.rom);
  if (!fyll && !linje) return null;
  const d = kt.document;
  const speil = speiling(k.form);

  const erBoks = !g.egen && (g.prst === undefined || BOKSER.has(g.prst) || forhåndsbane(g.prst, 1, 1) === undefined);
  if (erBoks) {
    const flate = d.createElement("div");
    flate.className = "pptx-flate";
    flate.style.position = "absolute";
    flate.style.inset = "0";
    flate.style.background = fyll ? cssBakgrunn(fyll, rom, kt.bilde) : "none";
    const r = hjørner(g.prst, w, h, g.juster);
    if (r) flate.style.borderRadius = r;
    if (linje) {
      const stil = linje.strek === undefined ? "solid" : /dot/i.test(linje.strek) && !/dash/i.test(linje.strek) ? "dotted" : "dashed";
      flate.style.outline = `${kt.lengde(linje.bredde)} ${stil} ${cssFarge(linje.farge)}`;
      flate.style.outlineOffset = `calc(${kt.lengde(linje.bredde)} / -2)`;
    }
    if (speil) flate.style.transform = speil;
    return flate;
  }

  const marg = Math.max(4 * (linje?.bredde ?? 0), 25400);
  const svg = d.createElementNS(SVG, "svg");
  svg.setAttribute("class", "pptx-svg");
  svg.setAttribute("viewBox", `${-marg} ${-marg} ${w + 2 * marg} ${h + 2 * marg}`);
  svg.setAttribute("preserveAspectRatio", "none");
  svg.style.position = "absolute";
  svg.style.left = `calc(-1 * ${kt.lengde(marg)})`;
  svg.style.top = `calc(-1 * ${kt.lengde(marg)})`;
  svg.style.width = kt.lengde(w + 2 * marg);
  svg.style.height = kt.lengde(h + 2 * marg);
  svg.style.overflow = "visible";
  if (speil) svg.style.transform = speil;
  const defs = d.createElementNS(SVG, "defs");
  svg.append(defs);

  let fyllverdi = "none";
  let fyllopasitet: number | undefined;
  if (fyll?.localName === "solidFill") {
    const f = førsteFarge(fyll, rom);
    if (f) {
      fyllverdi = `rgb(${f.r},${f.g},${f.b})`;
      if (f.a < 1) fyllopasitet = f.a;
    }
  } else if (fyll?.localName === "gradFill") {
    const id = `vuzuv-g${++mønsterteller}`;
    const radial = !!første(fyll, "path");
    const grad = d.createElementNS(SVG, radial ? "radialGradient" : "linearGradient");
    grad.setAttribute("id", id);
    if (!radial) grad.setAttribute("gradientTransform", `rotate(${en(tall(første(fyll, "lin"), "ang", 0) / 60000)} 0.5 0.5)`);
    for (const s of stopp(fyll, rom)) {
      const st = d.createElementNS(SVG, "stop");
      st.setAttribute("offset", `${en(s.pos)}%`);
      st.setAttribute("stop-color", s.farge ? `rgb(${s.farge.r},${s.farge.g},${s.farge.b})` : "black");
      st.setAttribute("stop-opacity", String(s.farge ? Math.round(s.farge.a * 1000) / 1000 : 0));
      grad.append(st);
    }
    defs.append(grad);
    fyllverdi = `url(#${id})`;
  } else if (fyll?.localName === "blipFill") {
    const blip = første(fyll, "blip");
    const url = blip ? kt.bilde?.(blip) : undefined;
    if (url) {
      const id = `vuzuv-m${++mønsterteller}`;
      const mønster = d.createElementNS(SVG, "pattern");
      mønster.setAttribute("id", id);
      mønster.setAttribute("patternUnits", "userSpaceOnUse");
      for (const [n, v] of [["x", 0], ["y", 0], ["width", w], ["height", h]] as const) mønster.setAttribute(n, String(v));
      const img = d.createElementNS(SVG, "image");
      for (const [n, v] of [["width", w], ["height", h]] as const) img.setAttribute(n, String(v));
      img.setAttribute("preserveAspectRatio", "none");
      img.setAttribute("href", url);
      mønster.append(img);
      defs.append(mønster);
      fyllverdi = `url(#${id})`;
    }
  } else if (fyll?.localName === "pattFill") {
    const f = førsteFarge(første(fyll, "fgClr"), rom);
    if (f) fyllverdi = `rgb(${f.r},${f.g},${f.b})`;
  }

  let pilId: string | undefined;
  if (linje && (linje.hode || linje.hale)) {
    pilId = `vuzuv-p${++mønsterteller}`;
    const merke = d.createElementNS(SVG, "marker");
    merke.setAttribute("id", pilId);
    for (const [n, v] of [["viewBox", "0 0 10 10"], ["refX", "8"], ["refY", "5"], ["markerWidth", "4"], ["markerHeight", "4"], ["orient", "auto-start-reverse"]]) merke.setAttribute(n!, v!);
    const pil = d.createElementNS(SVG, "path");
    pil.setAttribute("d", "M0 0L10 5L0 10Z");
    pil.setAttribute("fill", cssFarge(linje.farge));
    merke.append(pil);
    defs.append(merke);
  }

  const baner: Egenbane[] = g.egen
    ? egenBaner(g.egen, w, h)
    : (forhåndsbane(g.prst ?? "rect", w, h, g.juster) ?? [mangekant([[0, 0], [w, 0], [w, h], [0, h]])]).map((dd) => ({ d: dd, fylt: true, strøket: true }));
  for (const b of baner) {
    const el = d.createElementNS(SVG, "path");
    el.setAttribute("d", b.d);
    el.setAttribute("fill", b.fylt ? fyllverdi : "none");
    if (b.fylt && fyllopasitet !== undefined) el.setAttribute("fill-opacity", String(Math.round(fyllopasitet * 1000) / 1000));
    if (linje && b.strøket) {
      el.setAttribute("stroke", cssFarge(linje.farge));
      el.setAttribute("stroke-width", String(linje.bredde));
      const mønster = strekmønster(linje);
      if (mønster) el.setAttribute("stroke-dasharray", mønster);
      if (pilId && linje.hode) el.setAttribute("marker-start", `url(#${pilId})`);
      if (pilId && linje.hale) el.setAttribute("marker-end", `url(#${pilId})`);
    } else el.setAttribute("stroke", "none");
    svg.append(el);
  }
  return svg;
}

// The colour lab for the top bar: stored as JSON under "fargelab" and applied
// through one constructed style sheet. Only #rrggbb colours, numbers in range
// and known types reach the CSS; anything else falls back to the defaults.
import { lagret } from "../innstillinger/lagret";

export type Fargelabtype = "lineær" | "radiell" | "ensfarget";

export interface Fargelab {
  type: Fargelabtype;
  vinkel: number;
  a: string;
  b: string;
  c: string;
  tre: boolean;
  dekning: number;
  tekst: "mørk" | "lys";
  docket: boolean;
}

export const FARGELAB_STANDARD: Readonly<Fargelab> = Object.freeze({
  type: "lineær",
  vinkel: 90,
  a: "#f4f6f8",
  b: "#e6edf3",
  c: "#dfe8f1",
  tre: false,
  dekning: 100,
  tekst: "mørk",
  docket: false,
});

const TYPER: readonly Fargelabtype[] = ["lineær", "radiell", "ensfarget"];
const FARGE = /^#[0-9a-fA-F]{6}$/;

function tall(v: unknown, min: number, max: number, standard: number): number {
  return typeof v === "number" && Number.isFinite(v) && v >= min && v <= max ? v : standard;
}

/** Any stored value as a lab whose every field is safe to write into CSS. */
export function rensFargelab(v: unknown): Fargelab {
  const o = v && typeof v === "object" && !Array.isArray(v) ? (v as Record<string, unknown>) : {};
  const s = FARGELAB_STANDARD;
  const farge = (x: unknown, standard: string) => (typeof x === "string" && FARGE.test(x) ? x.toLowerCase() : standard);
  return {
    type: TYPER.includes(o.type as Fargelabtype) ? (o.type as Fargelabtype) : s.type,
    vinkel: tall(o.vinkel, 0, 360, s.vinkel),
    a: farge(o.a, s.a),
    b: farge(o.b, s.b),
    c: farge(o.c, s.c),
    tre: typeof o.tre === "boolean" ? o.tre : s.tre,
    dekning: tall(o.dekning, 20, 100, s.dekning),
    tekst: o.tekst === "lys" ? "lys" : "mørk",
    docket: typeof o.docket === "boolean" ? o.docket : s.docket,
  };
}

/** The stored lab, or null when there is none. */
export function lesFargelab(): Fargelab | null {
  const tekst = lagret.les("fargelab");
  if (!tekst) return null;
  try {
    return rensFargelab(JSON.parse(tekst));
  } catch {
    return null;
  }
}

function rgba(hex: string, alfa: number): string {
  const n = parseInt(hex.slice(1), 16);
  return `rgba(${(n >> 16) & 255}, ${(n >> 8) & 255}, ${n & 255}, ${alfa.toFixed(2)})`;
}

export function fargelabBakgrunn(lab: Fargelab): string {
  const alfa = lab.dekning / 100;
  const farger = [lab.a, lab.b, ...(lab.tre ? [lab.c] : [])].map((f) => rgba(f, alfa));
  if (lab.type === "ensfarget") return farger[0];
  if (lab.type === "radiell") return `radial-gradient(circle at 30% 0%, ${farger.join(", ")})`;
  return `linear-gradient(${lab.vinkel}deg, ${farger.join(", ")})`;
}

/** The style sheet of a lab over the top bars (and with `docket` the review's document bar). */
export function fargelabCss(lab: Fargelab): string {
  const bakgrunn = fargelabBakgrunn(lab);
  const regler = [`.topp, .mv-topp { background: ${bakgrunn}; }`];
  if (lab.docket) regler.push(`.mv-dokbar { background: ${bakgrunn}; }`);
  if (lab.tekst === "lys") {
    const lys = "rgba(255, 255, 255, 0.94)";
    regler.push(`.topp .merke-navn, .mv-topp .merke-navn { color: ${lys}; }`);
    if (lab.docket) regler.push(`.mv-dokbar .mv-doknavn, .mv-dokbar .mv-dokart, .mv-dokbar .mv-kopihint, .mv-dokbar .mv-forklaring, .mv-kant { color: ${lys}; }`);
  } else {
    regler.push(`.topp .merke-navn, .mv-topp .merke-navn { color: #1a1f25; text-shadow: none; }`);
  }
  return regler.join("\n");
}

let ark: CSSStyleSheet | null = null;
const STIL = "fargelab-stil";

/** Applies a lab (null removes it): one constructed style sheet, or a style element where sheets cannot be adopted. */
export function brukFargelab(lab: Fargelab | null): void {
  if (typeof document === "undefined") return;
  const adopterer = typeof CSSStyleSheet !== "undefined" && Array.isArray(document.adoptedStyleSheets);
  if (!lab) {
    if (ark && adopterer) document.adoptedStyleSheets = document.adoptedStyleSheets.filter((a) => a !== ark);
    ark = null;
    document.getElementById(STIL)?.remove();
    return;
  }
  if (!adopterer) {
    let stil = document.getElementById(STIL);
    if (!stil) {
      stil = document.createElement("style");
      stil.id = STIL;
      document.head.append(stil);
    }
    stil.textContent = fargelabCss(lab);
    return;
  }
  if (!ark) {
    ark = new CSSStyleSheet();
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, ark];
  }
  ark.replaceSync(fargelabCss(lab));
}

/** Stores a lab (null: "Tilbake til standard") and applies it at once. */
export function lagreFargelab(lab: Fargelab | null): void {
  const renset = lab ? rensFargelab(lab) : null;
  lagret.skriv("fargelab", renset ? JSON.stringify(renset) : "");
  brukFargelab(renset);
}

const GAMMEL_STANDARD = { type: "lineær", vinkel: 90, a: "#0056d6", b: "#caf0fe", c: "#9be0fc", tre: true, dekning: 100 };

/** At the review screen's start: the stored lab, except that the earlier default is cleared. */
export function brukLagretFargelab(): void {
  const lab = lesFargelab();
  if (lab && Object.entries(GAMMEL_STANDARD).every(([k, v]) => lab[k as keyof Fargelab] === v)) {
    lagret.skriv("fargelab", "");
    brukFargelab(null);
    return;
  }
  brukFargelab(lab);
}

// The model's corrections read from its reply, a correction placed in a file,
// and the texts «Rett» shows about corrections: their scope, the spreadsheet
// refusal and their description. Also the marking mode the older screen keeps.
import { jsonObjekter } from "../detect/modellfunn";
import type { Retting } from "../documents/merkelapper";
import { normaliserMerke, type Modellhandling, type Rettelse } from "./beskjed";
import { endelserFor } from "../grunn/filtyper";

function lesNr(nr: unknown): number | null {
  const n = typeof nr === "number" ? nr : typeof nr === "string" && nr.trim() !== "" ? Number(nr) : NaN;
  return Number.isFinite(n) ? Math.max(0, Math.floor(n)) : null;
}

const fyltTekst = (v: unknown): v is string => typeof v === "string" && v.trim() !== "";

/** The corrections of a model reply: every usable object, also one left wrapped in «handlinger». */
export function lesHandlinger(svar: string): Modellhandling[] {
  const ut: Modellhandling[] = [];
  const ta = (o: Record<string, unknown>) => {
    const nr = lesNr(o.nr);
    if (!fyltTekst(o.merke) || !fyltTekst(o.til) || nr === null) return;
    const merke = normaliserMerke(o.merke);
    const til = normaliserMerke(o.til);
    if (merke && til && merke !== til) ut.push({ merke, nr, til });
  };
  for (const o of jsonObjekter(svar)) {
    // Prose with a "[" before the JSON makes the wrapper itself an object of the walk.
    if (Array.isArray(o.handlinger)) {
      for (const h of o.handlinger) if (h !== null && typeof h === "object" && !Array.isArray(h)) ta(h as Record<string, unknown>);
    } else ta(o);
  }
  return ut;
}

export interface Rettfilsted {
  id: string;
  relative: string;
}

const stiform = (sti: string): string => sti.normalize("NFC").toLowerCase();

/** The correction as stored: its file from the hint (or the selected file), its labels bracketed. */
export function plasserRettelse(r: Rettelse, filer: readonly Rettfilsted[], valgt?: string): Retting {
  let fileId = valgt;
  if (r.heleMappen) fileId = undefined;
  else if (r.filHint) {
    const hint = stiform(r.filHint);
    if (hint.includes(".")) {
      const f =
        filer.find((x) => {
          const s = stiform(x.relative);
          return s === hint || s.endsWith(`/${hint}`);
        }) ?? filer.find((x) => stiform(x.relative).endsWith(hint));
      if (f) fileId = f.id;
    } else {
      const treff = filer.filter((x) => stiform(x.relative).endsWith(`.${hint}`));
      if (treff.length > 0 && !treff.some((x) => x.id === valgt)) fileId = treff[0].id;
    }
  }
  return {
    ...(fileId !== undefined ? { fileId } : {}),
    token: `[${normaliserMerke(r.merke)}]`, nr: r.nr, til: `[${normaliserMerke(r.til)}]`,
  };
}

/** Where the corrections apply: "hele mappen", or their files' paths joined with " og ". */
export function rettelseOmfang(rettinger: readonly Retting[], filer: readonly Rettfilsted[]): string {
  if (rettinger.some((r) => r.fileId === undefined)) return "hele mappen";
  const stier: string[] = [];
  for (const r of rettinger) {
    const sti = filer.find((f) => f.id === r.fileId)?.relative ?? r.fileId!;
    if (!stier.includes(sti)) stier.push(sti);
  }
  return stier.join(" og ");
}

const REGNEARK = endelserFor("excel", "xls");

/** Why one occurrence cannot be changed in a workbook: the copy writes a shared text once for all its cells. */
export function regnearkHindring(r: Retting, filer: readonly { id: string; ext?: string }[]): string | null {
  if (r.nr === 0) return null;
  const aktuelle = r.fileId === undefined ? filer : filer.filter((f) => f.id === r.fileId);
  if (!aktuelle.some((f) => REGNEARK.has((f.ext ?? "").replace(/^\./, "").toLowerCase()))) return null;
  return (
    "«Rett» kan ikke bytte bare én forekomst i et regneark: Excel lagrer en tekst som står i flere celler, bare én gang, " +
    `og kopien bytter den i alle cellene. Skriv det uten nummer («${r.token} er ${r.til}»), så byttes alle.`
  );
}

type Beskrivbar = { nr: number; til?: string } & ({ merke: string } | { token: string });

/** "Lest av programmet: 3. [PERSON_2] → [BY]", or "Modellen: …" for the model's. */
export function beskrivRettelser(rettinger: Beskrivbar | readonly Beskrivbar[], kilde: "regel" | "modell"): string {
  const liste: readonly Beskrivbar[] = Array.isArray(rettinger) ? rettinger : [rettinger as Beskrivbar];
  const deler = liste.map((r) => {
    const fra = normaliserMerke("merke" in r ? r.merke : r.token);
    return `${r.nr === 0 ? "alle" : `${r.nr}.`} [${fra}] → [${normaliserMerke(r.til ?? "")}]`;
  });
  return `${kilde === "regel" ? "Lest av programmet" : "Modellen"}: ${deler.join(", ")}`;
}

// ---------------------------------------------------------------------------
// Marking mode of the older screen

export type Merking = "pseudonymer" | "merkelapper";
const MERKING = "vuzuv.merking";

type Lager = Pick<Storage, "getItem" | "setItem">;
const standardlager = (): Lager => globalThis.localStorage;

export function lesMerking(lager: () => Lager = standardlager): Merking {
  try {
    return lager().getItem(MERKING) === "pseudonymer" ? "pseudonymer" : "merkelapper";
  } catch {
    return "merkelapper";
  }
}

export function lagreMerking(merking: Merking, lager: () => Lager = standardlager): void {
  try {
    lager().setItem(MERKING, merking);
  } catch {
    // A storage that refuses leaves the mode for this session only.
  }
}

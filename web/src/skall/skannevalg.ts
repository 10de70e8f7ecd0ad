// The scan defaults: which groups the next scan looks for, whether it scans at
// all and whether faces are pixelated, remembered through the settings store
// and bent by the organisation's policy.
import { gruppeliste, finnGruppe, alleTyper, typerForGrupper, type Gruppeid } from "../detect/grupper";
import type { Funntypeid } from "../detect/funn";
import { lagret } from "../innstillinger/lagret";
import { låsteGrupper, medLåste, retningslinjer, type Retningslinjer, standardGrupper } from "../retningslinjer/retningslinjer";
import { flertall, oppramsing } from "../grunn/sma";

export interface Skannevalg {
  skann: boolean;
  grupper: Gruppeid[];
  ansikter: boolean;
}

function jsonListe(tekst: string | null): string[] | null {
  if (!tekst) return null;
  try {
    const v = JSON.parse(tekst);
    return Array.isArray(v) ? v.filter((x): x is string => typeof x === "string") : null;
  } catch {
    return null;
  }
}

/** Scanning cannot be switched off under this policy. */
export function skanningPåkrevd(p: Retningslinjer | null = retningslinjer()): boolean {
  return p?.utenSkanning === false;
}

export function ansikterLåst(p: Retningslinjer | null = retningslinjer()): boolean {
  return p?.ansikterAlltid === true;
}

/** The stored choices with the policy applied. */
export function skanneValg(p: Retningslinjer | null = retningslinjer()): Skannevalg {
  const kjente = new Set<string>(gruppeliste().map((g) => g.id));
  let grupper: Gruppeid[] = [...standardGrupper(p)];
  const lagrede = jsonListe(lagret.les("skann-grupper"));
  if (lagrede) {
    grupper = lagrede.filter((id) => kjente.has(id)) as Gruppeid[];
    const kjentDa = jsonListe(lagret.les("skann-grupper-kjent"));
    if (kjentDa) {
      // Groups added to the program since the choice was stored start on when they are standard.
      for (const g of gruppeliste()) if (g.standard && !kjentDa.includes(g.id) && !grupper.includes(g.id)) grupper.push(g.id);
    } else if (!grupper.includes("skilt")) {
      grupper.push("skilt");
    }
  }
  grupper = [...medLåste(grupper, p)];
  return {
    skann: lagret.les("skann") !== "0" || skanningPåkrevd(p),
    grupper,
    ansikter: lagret.les("ansikter") !== "0" || ansikterLåst(p),
  };
}

export function lagreSkanneValg(v: Skannevalg): void {
  lagret.skriv("skann", v.skann ? "1" : "0");
  lagret.skriv("skann-grupper", JSON.stringify(v.grupper));
  lagret.skriv("skann-grupper-kjent", JSON.stringify(gruppeliste().map((g) => g.id)));
  lagret.skriv("ansikter", v.ansikter ? "1" : "0");
}

/** The finding types switched off: every known type that no chosen (or locked) group covers. */
export function avTyper(grupper: Iterable<string>, p: Retningslinjer | null = retningslinjer()): Set<Funntypeid> {
  const valgte = new Set<string>(grupper);
  for (const id of låsteGrupper(p)) valgte.add(id);
  const på = typerForGrupper(valgte);
  return new Set([...alleTyper()].filter((t) => !på.has(t)));
}

/** The fold's summary of what the scan looks for. */
export function valgSammendrag(grupper: readonly string[], ansikter: boolean, p: Retningslinjer | null = retningslinjer()): string {
  const låste = låsteGrupper(p);
  const punkter = [
    ...gruppeliste().map((g) => ({ navn: g.label.toLowerCase(), på: grupper.includes(g.id) || låste.has(g.id) })),
    { navn: "ansikter", på: ansikter || ansikterLåst(p) },
  ];
  const på = punkter.filter((x) => x.på).map((x) => x.navn);
  const av = punkter.filter((x) => !x.på).map((x) => x.navn);
  if (på.length === 0) return "Ingenting valgt ennå";
  if (av.length === 0) return `Alt Vuzuv kjenner (${punkter.length} typer)`;
  if (av.length <= på.length) return `Alt unntatt ${oppramsing(av)}`;
  return `Bare ${oppramsing(på)}`;
}

/** The header line under the pre-scan title: "<tittel> · 2 filer · csv, txt". */
export function fillinje(filer: readonly { ext: string }[], tittel?: string): string {
  const typer = [...new Set(filer.map((f) => f.ext.toLowerCase().replace(/^\./, "")).filter(Boolean))].sort();
  const deler = [filer.length === 1 ? "1 fil" : `${filer.length} filer`];
  if (typer.length) deler.push(typer.join(", "));
  return (tittel ? `${tittel} · ` : "") + deler.join(" · ");
}

/** "1 fil leses ikke: a, b, c og 2 til" for the files a folder scan skips. */
export function ulesteLinje(navn: readonly string[]): string {
  if (navn.length === 0) return "";
  const start = navn.length === 1 ? "1 fil leses ikke: " : `${navn.length} filer leses ikke: `;
  const vist = navn.slice(0, 3).join(", ");
  return start + vist + (navn.length > 3 ? ` og ${navn.length - 3} til` : "");
}

export function gruppenavn(id: string): string {
  return finnGruppe(id)?.label ?? id;
}

export { flertall };

// The register's "Valg" group: which groups the scan hides, switched per group,
// and whether faces are pixelated.
import type { Funn, Funntypeid } from "../detect/funn";
import { gruppeliste, type Gruppe } from "../detect/grupper";
import { escapeHtml as esc } from "../grunn/sma";

/** The groups offered on the screen: all but "jobb" and "alder". */
export const tilbudteGrupper = (): readonly Readonly<Gruppe>[] => gruppeliste().filter((g) => g.id !== "jobb" && g.id !== "alder");

const talteFunn = new WeakMap<readonly Funn[], Map<string, number>>();

/** Per offered group, how many different values the findings hold of its types. */
export function gruppetall(funn: readonly Funn[]): Map<string, number> {
  const har = talteFunn.get(funn);
  if (har) return har;
  const ut = new Map<string, number>();
  talteFunn.set(funn, ut);
  for (const g of tilbudteGrupper()) {
    const typer = new Set<string>(g.typer);
    ut.set(g.id, new Set(funn.filter((f) => typer.has(f.type)).map((f) => f.entityKey)).size);
  }
  return ut;
}

export const gruppePå = (g: Readonly<Gruppe>, av: readonly Funntypeid[]): boolean => g.typer.some((t) => !av.includes(t));

export interface Valgdata {
  åpen: boolean;
  skann: boolean;
  scanning: boolean;
  funn: readonly Funn[];
  av: readonly Funntypeid[];
  låst?: { grupper: string[]; ansikter?: boolean; tekst: string };
  ansikterPå: boolean;
  ansikter: number;
}

const bryter = (act: string, på: boolean, navn: string, tall: string, tittel: string, av = false, g = "") => {
  const knapp = `<button type="button" role="switch" class="rg-bryter${på ? " på" : ""}" data-act="${act}"${g ? ` data-g="${g}"` : ""} aria-checked="${på}" title="${esc(tittel)}"${av ? " disabled" : ""}><span class="bryter-navn">${esc(navn)}</span><span class="bryter-tall">${esc(tall)}</span></button>`;
  // A locked switch takes no press: its wrapper does, and the screen says who locked it.
  return av ? `<span class="låst-omslag" data-act="låst-valg" title="${esc(tittel)}">${knapp}</span>` : knapp;
};

export function valgHtml(d: Valgdata): string {
  const grupper = tilbudteGrupper();
  const på = grupper.filter((g) => gruppePå(g, d.av)).length;
  const sum = [d.skann ? `skjuler ${på} av ${grupper.length}` : "", d.ansikterPå ? "" : "ansikter står"].filter(Boolean).join(" · ");
  let innhold = "";
  if (d.åpen) {
    if (!d.skann) innhold = `<p class="rg-tom">Skanning er slått av. Bare det du merker selv, skjules.</p>`;
    else {
      const tall = gruppetall(d.funn);
      const med = grupper.filter((g) => (tall.get(g.id) ?? 0) > 0);
      const uten = grupper.filter((g) => !tall.get(g.id));
      innhold = `<p class="rg-under">Skjules${d.scanning ? " leser …" : ""}</p>${med
        .map((g) => {
          const låst = !!d.låst?.grupper.includes(g.id);
          return bryter("gruppe-bryter", gruppePå(g, d.av), g.label, String(tall.get(g.id)), låst ? d.låst!.tekst : g.hint, låst, g.id);
        })
        .join("")}`;
      if (uten.length && !d.scanning) innhold += `<p class="rg-ingen">Ingen funn: ${esc(uten.map((g) => g.label.toLowerCase()).join(", "))}</p>`;
    }
    innhold += bryter("ansikter-bryter", d.ansikterPå, "Ansikter", d.ansikter ? String(d.ansikter) : "ingen", d.låst?.ansikter ? d.låst.tekst : "Ansikter i bilder og skannede sider pikseleres i kopien");
  }
  return `<section class="rg valg"><button type="button" class="rg-gruppe" data-act="valg-gruppe" aria-expanded="${d.åpen}"><span>Valg</span><span>${esc(sum)}</span></button>${innhold}</section>`;
}

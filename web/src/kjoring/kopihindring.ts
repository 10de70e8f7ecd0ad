// Whether a read file gets a copy. The scan's file status and the copy writer
// both ask here, so a file the list calls unreadable is never delivered and a
// file that is delivered is never called unreadable.
import { filtypepost } from "../grunn/filtyper";
import type { Sladdeanalyse } from "../documents/bildesladd";
import type { Kjørekontekst, Skannefil } from "./kopimaker";

/** A reading of an image the copy maker can cover from: the machine could read it and gave its lines. */
export function brukbarBildelesning(a: unknown): boolean {
  const l = a as { stottet?: boolean; tekst?: unknown } | null | undefined;
  return !!l && l.stottet !== false && Array.isArray(l.tekst);
}

/** The scan's reading of an image file that its copy is covered from, when it is usable. */
export function bildeanalyse(k: Pick<Kjørekontekst, "skanning">, fil: Skannefil): Sladdeanalyse | undefined {
  const a = (fil.bildesider?.[0]?.analyse ?? k.skanning.bildeanalyser?.[fil.path]) as Sladdeanalyse | undefined;
  return brukbarBildelesning(a) ? a : undefined;
}

/** Why the file gets no copy, or undefined when it gets one; `bildeLest` tells that an image has a usable reading. */
export function kopiHindring(fil: { ext: string; text?: string; warning?: string }, bildeLest: boolean): string | undefined {
  switch (filtypepost(fil.ext)?.kopimaker) {
    case "pdf":
      return fil.text ? undefined : fil.warning ?? "sidene er ikke lest";
    case "bilde":
      return bildeLest ? undefined : fil.warning ?? "bildet kunne ikke leses";
    case "office":
    case "xls":
      return undefined;
  }
  return fil.warning && !fil.text ? fil.warning : undefined;
}

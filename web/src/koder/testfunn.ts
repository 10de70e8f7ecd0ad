// Findings for the code engine's tests.
import { entityKeyFor, type Funn, type Funntypeid } from "../detect/funn";

let nr = 0;

export function funn(type: Funntypeid, text: string, mer: Partial<Funn> = {}): Funn {
  nr += 1;
  return {
    id: `t${nr}`,
    fileId: "f1",
    type,
    text,
    start: 0,
    end: text.length,
    confidence: 0.9,
    source: "regel",
    accepted: true,
    entityKey: entityKeyFor(type, mer.helhet ?? text),
    ...mer,
  };
}

/** Findings at their places in a text: each value's first occurrence at or after the previous one. */
export function funnI(tekst: string, verdier: [Funntypeid, string, Partial<Funn>?][], fileId = "f1"): Funn[] {
  let fra = 0;
  return verdier.map(([type, text, mer]) => {
    const start = tekst.indexOf(text, fra);
    if (start < 0) throw new Error(`${text} mangler`);
    fra = start + 1;
    return funn(type, text, { start, end: start + text.length, fileId, ...mer });
  });
}

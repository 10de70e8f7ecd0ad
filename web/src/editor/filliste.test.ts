import { describe, expect, it } from "vitest";
import type { Sted } from "../retningslinjer/gjennomgang";
import type { Status } from "../retningslinjer/register";
import { ring, statuslinje, usettTekst, type Filstand } from "./filliste";

const sted = (st: Status, i: number): Sted => ({
  nøkkel: `a:${i}:${i + 1}`, fil: "a", start: i, end: i + 1, tekst: "x", ent: `e${i}`, st, tvil: null, vanskelig: false, avgjort: st !== "sjekk",
});
const stand = (f: Partial<Filstand> & { places?: Status[] } = {}): Filstand => ({
  åpner: false, skanner: false, lestAndel: 0, leses: false, lest: true, uleselig: false, visningsfeil: false, ansikter: 0, uthevet: null,
  steder: () => (f.places ?? []).map(sted), ...f,
});
const uten = (s: string) => s.replace(/\s/g, " ").replace(/<[^>]+>/g, "");

describe("the file list's words", () => {
  it.each<[string, Partial<Filstand> & { places?: Status[] }, string]>([
    ["opening the folder", { åpner: true, skanner: true, places: ["bytt"] }, ""],
    ["scanning, read to the end", { skanner: true, lestAndel: 1, leses: true }, "lest"],
    ["scanning, being read", { skanner: true, lestAndel: 0.4, leses: true, lest: false }, "leser …"],
    ["scanning, read before the scan", { skanner: true, lest: true }, "lest"],
    ["scanning, not come to", { skanner: true, lest: false }, "venter"],
    ["not readable, though it has places", { uleselig: true, visningsfeil: true, places: ["bytt"] }, "kan ikke leses"],
    ["read but not shown", { visningsfeil: true }, "kan ikke vises"],
    ["places, some unresolved, and faces", { places: ["bytt", "sjekk", "behold", "sjekk"], ansikter: 1 }, "4 steder · 2 uavklart · 1 ansikt"],
    ["places all decided", { places: ["bytt"] }, "1 sted"],
    ["nothing found", {}, "ingen merker ennå"],
  ])("status: %s", (_, f, tekst) => {
    expect(uten(statuslinje(stand(f)))).toBe(tekst);
  });

  const dash = (svg: string) => Number(/stroke-dasharray="([\d.]+) /.exec(svg)?.[1]) / (2 * Math.PI * 8);
  it.each<[string, Partial<Filstand> & { places?: Status[] }, string, number | null]>([
    ["the highlighted entity's places instead of a share", { uthevet: 3, skanner: true }, "ring-tall", null],
    ["a highlighted entity with no place here", { uthevet: 0, places: ["bytt"] }, "ring-tall", null],
    ["the share read during a scan", { skanner: true, lestAndel: 0.25, places: ["sjekk"] }, "ring scan", 0.25],
    ["the share decided, some not", { places: ["bytt", "sjekk", "behold", "sjekk"] }, "ring part", 0.5],
    ["a file without places is done", {}, "ring ", 1],
  ])("ring: %s", (_, f, klasse, andel) => {
    const svg = ring(stand(f));
    expect(svg).toContain(klasse);
    if (andel === null) expect(svg).toBe(`<span class="ring-tall">${f.uthevet}</span>`);
    else expect(dash(svg)).toBeCloseTo(andel, 3);
  });

  it.each([
    ["everything read", 0, 1, undefined, false, ""],
    ["changed since last time, escaped", 1, 1, "2 <nye>", true, "2 &lt;nye&gt; siden sist"],
    ["never opened, nothing read", 2, 2, undefined, false, "ikke åpnet"],
    ["never opened but one sheet read", 1, 2, undefined, false, "ikke lest til slutt"],
    ["opened, not read to the end", 1, 1, undefined, true, "ikke lest til slutt"],
  ] as const)("left to read: %s", (_, usette, deler, nytt, åpnet, tekst) => {
    expect(usettTekst(usette, deler, nytt, åpnet)).toBe(tekst);
  });
});

import { describe, expect, it } from "vitest";
import { regelrekkefolge } from "./rekkefolge";

// The order table: number, types, confidences, view (r = as given, d = decoded).
const TABELL: [number, string, string, "r" | "d"][] = [
  [1, "email", "0.9", "r"], [2, "email", "0.98", "r"], [3, "iban", "0.97", "d"], [4, "iban", "0.97", "d"],
  [5, "fnr dnr", "0.99", "d"], [6, "fnr dnr kontonr", "0.97", "d"], [7, "fnr dnr", "0.99 0.85", "d"],
  [8, "fnr dnr kontonr", "0.95", "d"], [9, "idnr", "0.95", "d"], [10, "idnr", "0.97", "d"], [11, "idnr", "0.9", "d"],
  [12, "idnr", "0.9", "r"], [13, "idnr", "0.95", "r"], [14, "idnr", "0.95", "r"], [15, "idnr", "0.95", "r"],
  [16, "idnr", "0.95", "r"], [17, "idnr", "0.95", "r"], [18, "idnr", "0.995", "r"], [19, "idnr", "0.95", "r"],
  [20, "idnr", "0.97", "r"], [21, "idnr", "0.9", "r"], [22, "kjennemerke", "0.85", "r"], [23, "kjennemerke", "0.88", "r"],
  [24, "kjennemerke", "0.92", "r"], [25, "saksnr", "0.85", "r"], [26, "person", "0.8", "r"], [27, "phone", "0.88", "r"],
  [28, "date", "0.95", "r"], [29, "orgnr idnr", "0.96", "d"], [31, "kontonr", "0.94", "d"], [32, "kontonr", "0.94 0.85", "d"],
  [33, "saksnr", "0.9", "d"], [34, "phone", "0.86", "d"], [35, "address", "0.9", "r"], [36, "address", "0.82", "r"],
  [37, "address", "0.82", "r"], [38, "address", "0.85", "r"], [39, "address", "0.82", "r"], [40, "address", "0.8", "r"],
  [41, "postnr", "0.84", "r"], [42, "saksnr", "0.8", "r"], [43, "saksnr", "0.8", "r"], [44, "secret person", "0.9 0.8", "r"],
  [45, "saksnr", "0.8", "r"], [46, "saksnr", "0.8", "r"], [47, "saksnr", "0.8", "r"], [48, "secret", "0.95", "r"],
  [49, "secret", "0.9", "r"], [50, "secret", "0.9", "r"], [51, "secret", "0.9", "r"], [52, "idnr secret", "0.9", "r"],
  [53, "secret", "0.9", "r"], [54, "idnr", "0.9", "r"], [55, "idnr", "0.95", "r"], [56, "phone", "0.88", "r"],
  [57, "phone", "0.86", "r"], [58, "phone", "0.86", "r"], [59, "phone", "0.88", "r"], [60, "person", "0.85", "r"],
  [61, "person", "0.85", "r"], [62, "secret", "0.97", "r"], [63, "date", "0.72", "d"], [64, "health", "0.7", "r"],
  [65, "person", "0.88 0.8", "r"], [66, "person", "0.8", "r"], [67, "person", "0.84 0.8 0.82 0.78 0.85", "r"],
  [68, "person", "0.7", "r"], [69, "person", "0.75", "r"], [70, "person", "0.75", "r"], [71, "person", "0.75", "r"],
  [72, "saksnr", "0.75", "r"], [73, "saksnr", "0.75", "r"], [74, "address", "0.7", "r"], [75, "person", "0.7", "r"],
  [76, "saksnr", "0.75", "r"],
];
const APNE = new Set<number>([]);
const IKKE_BYGGET = new Set<number>([]);

describe("rekkefølgen av reglene", () => {
  it("har hvert nummer én gang, stigende, uten 30", () => {
    const nr = regelrekkefolge.map((r) => r.nr);
    expect(nr).toEqual([...nr].sort((a, b) => a - b));
    expect(new Set(nr).size).toBe(nr.length);
    expect(nr).not.toContain(30);
  });

  it("holder alle reglene i tabellen, bortsett fra de åpne", () => {
    const ventet = TABELL.map(([n]) => n).filter((n) => !APNE.has(n) && !IKKE_BYGGET.has(n));
    expect(regelrekkefolge.map((r) => r.nr)).toEqual(ventet);
  });

  it.each(regelrekkefolge.map((r) => [r.nr, r] as const))("regel %i har tabellens typer, tillit og visning", (nr, r) => {
    const rad = TABELL.find(([n]) => n === nr);
    expect(rad).toBeDefined();
    const [, typer, tillit, visning] = rad!;
    expect([...r.typer].sort()).toEqual(typer.split(" ").sort());
    expect([...r.tillit].sort()).toEqual(tillit.split(" ").map(Number).sort());
    expect(r.visning).toBe(visning === "d" ? "dekodet" : "raa");
    expect(r.navn).not.toBe("");
  });
});

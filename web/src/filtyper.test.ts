// The kinds of file are one record each in delt.json (grunn/filtyper.ts): every
// kind has a view, and no module keeps a list of the kinds' extensions of its own.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { dirname, join, relative } from "node:path";
import ts from "typescript";
import { describe, expect, it } from "vitest";
import { FILTYPER, STOTTEDE_ENDELSER, filtypeFor, type Filtype } from "./grunn/filtyper";
import { finnGjengiver } from "./editor/visning/gjengivere";
import { filart } from "./editor/tekster";

const SRC = dirname(new URL(import.meta.url).pathname);

function kildefiler(mappe: string): string[] {
  return readdirSync(mappe).flatMap((navn) => {
    const sti = join(mappe, navn);
    if (statSync(sti).isDirectory()) return kildefiler(sti);
    return /\.tsx?$/.test(navn) && !/\.test\.tsx?$|\.d\.ts$|\.data\.ts$/.test(navn) ? [sti] : [];
  });
}

/** Array literals of three or more extensions that Vuzuv reads, and nothing else: a list the registry should give. */
export function egneLister(tekst: string, filnavn: string): string[] {
  const kjente = new Set(STOTTEDE_ENDELSER);
  const kilde = ts.createSourceFile(filnavn, tekst, ts.ScriptTarget.Latest, true, filnavn.endsWith("x") ? ts.ScriptKind.TSX : ts.ScriptKind.TS);
  const ut: string[] = [];
  const besøk = (n: ts.Node): void => {
    if (ts.isArrayLiteralExpression(n) && n.elements.length >= 3 && n.elements.every((e) => ts.isStringLiteralLike(e) && kjente.has(e.text)))
      ut.push(`${filnavn}:${kilde.getLineAndCharacterOfPosition(n.getStart()).line + 1}`);
    ts.forEachChild(n, besøk);
  };
  besøk(kilde);
  return ut;
}

describe("kinds of file", () => {
  it("name each extension once, in lower case", () => {
    expect(new Set(STOTTEDE_ENDELSER).size).toBe(STOTTEDE_ENDELSER.length);
    for (const e of STOTTEDE_ENDELSER) expect(e).toMatch(/^[a-z0-9]+$/);
    expect([filtypeFor("DOTM"), filtypeFor("tif"), filtypeFor("odt")]).toEqual(["word", "tiff", undefined]);
  });

  it("each have a view of their own, and a label other than plain text unless they are text", () => {
    const tekst: Filtype[] = ["tekst", "markdown", "json"];
    for (const [type, endelser] of Object.entries(FILTYPER) as [Filtype, readonly string[]][])
      for (const e of endelser) {
        // An old .ppt is listed so that the run names it as not read; there is nothing to show.
        if (type === "ppt") continue;
        expect(finnGjengiver(e), `.${e} har ingen visning`).toBeDefined();
        if (!tekst.includes(type)) expect(filart(e).art, `.${e} vises som tekstfil`).not.toBe("tekst");
      }
  });

  it("find a list of their own extensions", () => {
    expect(egneLister('const A = new Set(["eml", "emlx", "mbox"]); const B = ["png", "gif", "bmp"];', "x.ts")).toEqual(["x.ts:1"]);
  });

  it("are taken from the registry wherever a module lists them", () => {
    const funnet = kildefiler(SRC).flatMap((f) => egneLister(readFileSync(f, "utf8"), relative(SRC, f)));
    expect(funnet, "ta endelsene fra grunn/filtyper.ts (delt.json)").toEqual([]);
  });
});

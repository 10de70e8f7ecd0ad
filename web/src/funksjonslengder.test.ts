// No function over 150 lines: a long function is split along its steps. The
// functions that are longer today stand in `UNNTAK` with their length; the list
// may only shrink (a listed function may not grow past its figure, and one that
// is split leaves it). Front end: every function of web/src outside the tests and the generated
// tables; host: every function of src/ defined at the left margin.
import { readFileSync } from "node:fs";
import { dirname, join, relative } from "node:path";
import ts from "typescript";
import { describe, expect, it } from "vitest";
import { filerUnder } from "../testoppsett/kildefiler";

const SRC = dirname(new URL(import.meta.url).pathname);
const VERT = join(SRC, "..", "..", "src");
export const GRENSE = 150;

// "file#function": its length in lines today.
const UNNTAK: Record<string, number> = {};


export interface Lengde {
  navn: string;
  linjer: number;
}

/** The name a function goes by: its own, its variable's or property's, or the call it is handed to. */
function egetNavn(n: ts.Node): string | null {
  if ((ts.isFunctionDeclaration(n) || ts.isMethodDeclaration(n) || ts.isFunctionExpression(n)) && n.name) return n.name.getText();
  if (ts.isConstructorDeclaration(n)) return "constructor";
  if ((ts.isGetAccessor(n) || ts.isSetAccessor(n)) && n.name) return n.name.getText();
  const p = n.parent;
  if (p && (ts.isVariableDeclaration(p) || ts.isPropertyAssignment(p) || ts.isPropertyDeclaration(p)) && p.name) return p.name.getText();
  if (p && ts.isCallExpression(p)) return `${p.expression.getText().replace(/\s+/g, "")}(…)`;
  return null;
}

/** Every function of a TypeScript text longer than `grense` lines, named by its named ancestors. */
export function langeFunksjoner(tekst: string, filnavn = "fil.ts", grense = GRENSE): Lengde[] {
  const kilde = ts.createSourceFile(filnavn, tekst, ts.ScriptTarget.Latest, true, filnavn.endsWith("x") ? ts.ScriptKind.TSX : ts.ScriptKind.TS);
  const ut: Lengde[] = [];
  const sett = new Map<string, number>();
  const besøk = (n: ts.Node, sti: string[]): void => {
    let videre = sti;
    if (ts.isClassDeclaration(n) && n.name) videre = [...sti, n.name.text];
    else if (ts.isFunctionLike(n) && "body" in n && n.body) {
      videre = [...sti, egetNavn(n) ?? "(anonym)"];
      const fra = kilde.getLineAndCharacterOfPosition(n.getStart()).line;
      const til = kilde.getLineAndCharacterOfPosition(n.getEnd()).line;
      if (til - fra + 1 > grense) {
        let navn = videre.join(".");
        const n_ = (sett.get(navn) ?? 0) + 1;
        sett.set(navn, n_);
        if (n_ > 1) navn += `#${n_}`;
        ut.push({ navn, linjer: til - fra + 1 });
      }
    }
    ts.forEachChild(n, (barn) => besøk(barn, videre));
  };
  besøk(kilde, []);
  return ut;
}

/**
 * The host's functions longer than `grense` lines: a definition that opens at
 * the left margin and ends at the first `}` there (the layout clang-format gives).
 */
export function langeVertsfunksjoner(tekst: string, grense = GRENSE): Lengde[] {
  const linjer = tekst.split("\n");
  const ut: Lengde[] = [];
  for (let i = 0; i < linjer.length; i++) {
    const hode = /^[A-Za-z_][\w:<>,*&\s]*?\b([A-Za-z_][\w:~]*)\([^;]*$/.exec(linjer[i]);
    if (!hode || /^(namespace|struct|class|enum|union|if|for|while|switch|return|template|using|typedef)\b/.test(linjer[i])) continue;
    // The body opens on the head's line or on one of the few after it (parameters over lines).
    let start = -1;
    for (let j = i; j < Math.min(linjer.length, i + 8); j++) {
      if (/;\s*$/.test(linjer[j]) && !/\{/.test(linjer[j])) break;
      if (/\{\s*(\/\/.*)?$/.test(linjer[j])) {
        start = j;
        break;
      }
    }
    if (start < 0) continue;
    let slutt = start;
    while (slutt < linjer.length && !/^\}/.test(linjer[slutt])) slutt++;
    if (slutt - i + 1 > grense) ut.push({ navn: hode[1], linjer: slutt - i + 1 });
    i = slutt;
  }
  return ut;
}

function alleLange(): Map<string, number> {
  const ut = new Map<string, number>();
  for (const fil of filerUnder(SRC, /\.tsx?$/)) {
    if (/\.test\.tsx?$|\.d\.ts$/.test(fil)) continue;
    const tekst = readFileSync(fil, "utf8");
    // Generated tables are data, not functions a person reads.
    if (/^\/\/.*(do not edit|generert|generated)/im.test(tekst.slice(0, 400))) continue;
    for (const l of langeFunksjoner(tekst, fil)) ut.set(`web/src/${relative(SRC, fil)}#${l.navn}`, l.linjer);
  }
  for (const fil of filerUnder(VERT, /\.cpp$/))
    for (const l of langeVertsfunksjoner(readFileSync(fil, "utf8"))) ut.set(`src/${relative(VERT, fil)}#${l.navn}`, l.linjer);
  return ut;
}

describe("function length", () => {
  it("measures functions by their lines and names them by where they stand", () => {
    const linjer = (n: number) => Array.from({ length: n }, (_, i) => `  const x${i} = ${i};`).join("\n");
    const tekst = [
      `export function kort() {\n${linjer(3)}\n}`,
      `export function lang() {\n${linjer(6)}\n  const indre = () => {\n${linjer(6)}\n  };\n}`,
      `class Visning {\n  tegn(): void {\n${linjer(8)}\n  }\n}`,
      `describe("x", () => {\n${linjer(7)}\n});`,
    ].join("\n");
    expect(langeFunksjoner(tekst, "x.ts", 6)).toEqual([
      { navn: "lang", linjer: 16 },
      { navn: "lang.indre", linjer: 8 },
      { navn: "Visning.tegn", linjer: 10 },
      { navn: "describe(…)", linjer: 9 },
    ]);
    const cpp = [
      "namespace vuzuv {",
      "",
      "int kort(int a) {",
      "  return a;",
      "}",
      "",
      "Resultat<Ferdig> skriv(const std::string& sti,",
      "                       int n) {",
      "  if (n) {",
      "    return Feil{\"x\"};",
      "  }",
      "  return Ferdig{};",
      "}",
      "",
      "}  // namespace vuzuv",
    ].join("\n");
    expect(langeVertsfunksjoner(cpp, 5)).toEqual([{ navn: "skriv", linjer: 7 }]);
  });

  it(`keeps every function within ${GRENSE} lines but the listed ones, and the list only shrinks`, () => {
    const lange = alleLange();
    const feil: string[] = [];
    for (const [navn, linjer] of lange) {
      const tillatt = UNNTAK[navn];
      if (tillatt === undefined) feil.push(`${navn}: ${linjer} linjer (over ${GRENSE}); del den opp`);
      else if (linjer > tillatt) feil.push(`${navn}: ${linjer} linjer, mer enn de ${tillatt} den har lov til; del den opp`);
    }
    for (const navn of Object.keys(UNNTAK))
      if (!lange.has(navn)) feil.push(`${navn} er ikke lenger over ${GRENSE} linjer (eller heter noe annet): ta den ut av UNNTAK`);
    expect(feil).toEqual([]);
  });
});

// A failure that the run, the scan or a reader catches must not vanish without
// a word: either the handler uses what it caught (a note, a line in the report,
// a message, a log entry, a rethrow), or a comment at the catch says why the
// failure may be dropped. This test holds that for the folders whose failures
// decide what a report or a copy says, and for the host client that carries them.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { dirname, join, relative } from "node:path";
import ts from "typescript";
import { describe, expect, it } from "vitest";

const SRC = dirname(new URL(import.meta.url).pathname);
const MAPPER = ["kjoring", "revisjon", "documents", "vert"];

function kildefiler(mappe: string): string[] {
  const ut: string[] = [];
  for (const navn of readdirSync(mappe)) {
    const sti = join(mappe, navn);
    if (statSync(sti).isDirectory()) ut.push(...kildefiler(sti));
    else if (/\.tsx?$/.test(navn) && !/\.test\.tsx?$|\.d\.ts$/.test(navn)) ut.push(sti);
  }
  return ut;
}

/** Whether `navn` is read anywhere inside `node`. */
function brukes(navn: string, node: ts.Node): boolean {
  let funnet = false;
  const let_ = (n: ts.Node): void => {
    if (funnet) return;
    if (ts.isIdentifier(n) && n.text === navn) funnet = true;
    else ts.forEachChild(n, let_);
  };
  ts.forEachChild(node, let_);
  return funnet;
}

function kaster(node: ts.Node): boolean {
  let funnet = false;
  const let_ = (n: ts.Node): void => {
    if (funnet || ts.isFunctionLike(n)) return;
    if (ts.isThrowStatement(n)) funnet = true;
    else ts.forEachChild(n, let_);
  };
  ts.forEachChild(node, let_);
  return funnet;
}

/** Whether a line comment stands on one of the lines from `fra` to `til` (0-based, inclusive). */
function kommentarPå(linjer: readonly string[], fra: number, til: number): boolean {
  for (let i = Math.max(0, fra); i <= Math.min(linjer.length - 1, til); i++) if (/\/\/|\/\*/.test(linjer[i])) return true;
  return false;
}

export interface Taus {
  linje: number;
  tekst: string;
}

/** The handlers in a source text that drop what they caught without a comment saying why. */
export function tauseFangster(tekst: string, filnavn = "fil.ts"): Taus[] {
  const kilde = ts.createSourceFile(filnavn, tekst, ts.ScriptTarget.Latest, true, filnavn.endsWith("x") ? ts.ScriptKind.TSX : ts.ScriptKind.TS);
  const linjer = tekst.split("\n");
  const linjeAv = (pos: number) => kilde.getLineAndCharacterOfPosition(pos).line;
  const ut: Taus[] = [];
  const meld = (node: ts.Node, fra: number, til: number) => {
    if (!kommentarPå(linjer, fra, til)) ut.push({ linje: linjeAv(node.getStart()) + 1, tekst: linjer[linjeAv(node.getStart())].trim() });
  };
  const besøk = (n: ts.Node): void => {
    if (ts.isCatchClause(n)) {
      const navn = n.variableDeclaration && ts.isIdentifier(n.variableDeclaration.name) ? n.variableDeclaration.name.text : null;
      if (!(navn && brukes(navn, n.block)) && !kaster(n.block)) {
        const start = linjeAv(n.getStart());
        const første = n.block.statements[0];
        // The line before `catch`, the catch line itself, or the first line of its block.
        meld(n, start - 1, første ? linjeAv(første.getStart()) : linjeAv(n.block.getEnd()));
      }
    } else if (ts.isCallExpression(n) && ts.isPropertyAccessExpression(n.expression) && n.expression.name.text === "catch") {
      const fang = n.arguments[0];
      const parameter = fang && ts.isFunctionLike(fang) ? fang.parameters[0] : undefined;
      const navn = parameter && ts.isIdentifier(parameter.name) ? parameter.name.text : null;
      const body = fang && (ts.isArrowFunction(fang) || ts.isFunctionExpression(fang)) ? fang.body : undefined;
      if (fang && !(navn && body && brukes(navn, body)) && !(body && kaster(body))) {
        const start = linjeAv(n.expression.name.getStart());
        // The statement's first line down to the handler's end.
        let setning: ts.Node = n;
        while (setning.parent && !ts.isStatement(setning) && !ts.isSourceFile(setning.parent)) setning = setning.parent;
        meld(n.expression.name, Math.min(start, linjeAv(setning.getStart())) - 1, linjeAv(fang.getEnd()));
      }
    }
    ts.forEachChild(n, besøk);
  };
  besøk(kilde);
  return ut;
}

describe("caught failures", () => {
  it.each([
    ["a handler that drops without a word", "try { a(); } catch {\n  return [];\n}", 1],
    ["a handler whose comment says why", "try { a(); } catch {\n  // an unreadable file counts as empty\n  return [];\n}", 0],
    ["a comment on the line before", "// a missing ledger is a new one\ntry { a(); } catch { return []; }", 0],
    ["a handler that logs what it caught", "try { a(); } catch (e) {\n  console.warn(e);\n}", 0],
    ["a bound error that is never read", "try { a(); } catch (e) {\n  return null;\n}", 1],
    ["a rethrow", "try { a(); } catch (e) {\n  throw new Error('x');\n}", 0],
    ["a promise that drops", "const x = await f().catch(() => []);", 1],
    ["a promise whose line says why", "const x = await f().catch(() => []); // only a hint", 0],
    ["a promise that keeps the reason", "await f().catch((e) => notater.push(String(e)));", 0],
    ["a chained catch under a comment", "// the audit line is best effort\nvoid f()\n  .then(g)\n  .catch(() => undefined);", 0],
  ])("%s", (_, kode, antall) => {
    expect(tauseFangster(kode)).toHaveLength(antall);
  });

  it("every handler in the run, the review and the readers records what it caught or says why not", () => {
    const tause: string[] = [];
    for (const mappe of MAPPER)
      for (const fil of kildefiler(join(SRC, mappe)))
        for (const t of tauseFangster(readFileSync(fil, "utf8"), fil)) tause.push(`${relative(SRC, fil)}:${t.linje}: ${t.tekst}`);
    expect(tause, "skriv hva feilen blir til (notat, rapportlinje, melding, logg) eller en kommentar om hvorfor den kan slippes").toEqual([]);
  });
});

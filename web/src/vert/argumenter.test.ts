// The page and the host agree on each command's argument keys: every key the
// page sends is one the host reads (a misspelt optional key would be ignored
// without a word), and every key the host requires is sent. The host's keys
// are the keys the host's table declares for the bodies read through
// `ipc::kall` (`ARGUMENTER`), and for the others those their bodies read with
// the readers of `Argumenter`.
import { readFileSync } from "node:fs";
import { dirname, join, relative } from "node:path";
import ts from "typescript";
import { describe, expect, it } from "vitest";
import { filerUnder } from "../../testoppsett/kildefiler";
import { ARGUMENTER, KOMMANDOER, type Kommandonavn } from "./kommandoliste";

const SRC = join(dirname(new URL(import.meta.url).pathname), "..");
const VERT = join(SRC, "..", "..", "src", "lib");

export interface Vertsnokler {
  /** Keys the body reads with a reader that fails when the key is missing. */
  kreves: Set<string>;
  /** Every key the body reads. */
  alle: Set<string>;
  /** The body hands its arguments on, or reads keys through `kall`: which of them are required is not known here. */
  åpen: boolean;
}

// A reader call on the arguments: `a.tekst("data")`, `a.valgfri_variant<poster::Som>("som")`.
const LESER = /\b(\w+)\.(\w+)(?:<[^<>()]*>)?\(\s*"([^"]+)"/g;

/** The text of the parenthesis that opens at `start`, through its closing one. */
function balansert(tekst: string, start: number): string {
  let dybde = 0;
  for (let i = start; i < tekst.length; i++) {
    if (tekst[i] === "(") dybde++;
    else if (tekst[i] === ")" && --dybde === 0) return tekst.slice(start, i + 1);
  }
  return tekst.slice(start);
}

/** Each command's keys, from the text of the files that fill the command table. */
export function vertsnokler(kilder: readonly string[]): Map<string, Vertsnokler> {
  const ut = new Map<string, Vertsnokler>();
  for (const tekst of kilder) {
    const starter = [...tekst.matchAll(/legg_til(?:_dialog)?\(\s*"([^"]+)"/g)];
    starter.forEach((m, i) => {
      const kropp = tekst.slice(m.index!, starter[i + 1]?.index ?? tekst.length);
      const n: Vertsnokler = { kreves: new Set(), alle: new Set(), åpen: false };
      const parameter = /Argumenter&\s*(\w+)/.exec(kropp)?.[1];
      for (const [, hvem, leser, nokkel] of kropp.matchAll(LESER)) {
        if (parameter && hvem !== parameter) continue;
        n.alle.add(nokkel);
        if (!/^valgfri/.test(leser)) n.kreves.add(nokkel);
      }
      const kall = /\bkall\(/.exec(kropp);
      if (kall) {
        // The keys are the string literals of the call; the body's template arguments hold none.
        for (const [, nokkel] of balansert(kropp, kall.index + kall[0].length - 1).matchAll(/"([^"]+)"/g)) n.alle.add(nokkel);
        n.åpen = true;
      }
      for (const [, liste] of kropp.matchAll(/alle_argumenter\(\s*\w+\s*,\s*\{([^}]*)\}/g))
        for (const [, nokkel] of liste.matchAll(/"([^"]+)"/g)) n.alle.add(nokkel);
      // The arguments handed on whole to a helper: it may read more.
      if (parameter && new RegExp(`[(,]\\s*${parameter}\\s*[,)]`).test(kropp.replace(/alle_argumenter\(\s*\w+/g, ""))) n.åpen = true;
      ut.set(m[1], n);
    });
  }
  return ut;
}

/** The keys the host's table declares for the bodies read through `kall`: true is required. */
export function erklærteNokler(erklært: Readonly<Record<string, Readonly<Record<string, boolean>> | undefined>>): Map<string, Vertsnokler> {
  const ut = new Map<string, Vertsnokler>();
  for (const [navn, nokler] of Object.entries(erklært)) {
    if (!nokler) continue;
    const alle = Object.keys(nokler);
    ut.set(navn, { kreves: new Set(alle.filter((n) => nokler[n])), alle: new Set(alle), åpen: false });
  }
  return ut;
}

export interface Sidekall {
  navn: string;
  nokler: string[];
  /** The object has a spread: keys beyond those named may be sent. */
  spredt: boolean;
  sted: string;
}

/** The page's calls that name a command by a string and send an object written out where they call. */
export function sidekall(tekst: string, filnavn: string, kjente: ReadonlySet<string>): Sidekall[] {
  const kilde = ts.createSourceFile(filnavn, tekst, ts.ScriptTarget.Latest, true, filnavn.endsWith("x") ? ts.ScriptKind.TSX : ts.ScriptKind.TS);
  const ut: Sidekall[] = [];
  const besøk = (n: ts.Node): void => {
    if (ts.isCallExpression(n) && n.arguments.length >= 2) {
      const [navn, argumenter] = n.arguments;
      if (ts.isStringLiteralLike(navn) && kjente.has(navn.text) && ts.isObjectLiteralExpression(argumenter)) {
        const nokler: string[] = [];
        let spredt = false;
        for (const p of argumenter.properties) {
          if (ts.isSpreadAssignment(p)) spredt = true;
          else if (p.name && (ts.isIdentifier(p.name) || ts.isStringLiteralLike(p.name))) nokler.push(p.name.text);
          else spredt = true;
        }
        const linje = kilde.getLineAndCharacterOfPosition(n.getStart()).line + 1;
        ut.push({ navn: navn.text, nokler, spredt, sted: `${filnavn}:${linje}` });
      }
    }
    ts.forEachChild(n, besøk);
  };
  besøk(kilde);
  return ut;
}

/** What does not agree between one call of the page and the host's body. */
export function avvik(k: Sidekall, v: Vertsnokler | undefined): string[] {
  if (!v) return [];
  const ut: string[] = [];
  for (const n of k.nokler) if (!v.alle.has(n)) ut.push(`${k.sted}: ${k.navn} får «${n}», som verten ikke leser`);
  if (!k.spredt) for (const n of v.kreves) if (!k.nokler.includes(n)) ut.push(`${k.sted}: ${k.navn} mangler «${n}», som verten krever`);
  return ut;
}


describe("argument keys between page and host", () => {
  const kjente = new Set(Object.keys(KOMMANDOER));

  it("reads the host's keys from readers, kall lists and handed-on arguments", () => {
    const v = vertsnokler([
      `t.legg_til("a", Modus::Synkron, [](ipc::Argumenter& a) { auto d = a.tekst("data"); auto f = a.valgfri_sannhet("ansikter"); });
       t.legg_til("b", Modus::Synkron, ipc::kall(prosjekter::prosjekt_les, "id", "navn"));
       t.legg_til_dialog("c", [](ipc::Argumenter& x, Svarfunksjon s) { vis(alle_argumenter(x, {"message", "title"}), s); });
       t.legg_til("d", Modus::Async, [](ipc::Argumenter& a) { return les_valg(a); });`,
    ]);
    expect(v.get("a")).toEqual({ kreves: new Set(["data"]), alle: new Set(["data", "ansikter"]), åpen: false });
    expect(v.get("b")).toEqual({ kreves: new Set(), alle: new Set(["id", "navn"]), åpen: true });
    expect(v.get("c")).toEqual({ kreves: new Set(), alle: new Set(["message", "title"]), åpen: false });
    expect(v.get("d")?.åpen).toBe(true);
  });

  it.each([
    ["a misspelt optional key", 'kallVert("analyser_bilde", { data, ansikt: false })', ["får «ansikt»"]],
    ["a missing required key", 'kallVert("analyser_bilde", { ansikter: true })', ["mangler «data»"]],
    ["a spread may carry the required key", 'kallVert("analyser_bilde", { ...valg, ansikter: true })', []],
    ["all well", 'invoke("analyser_bilde", { data: b64 })', []],
  ])("%s", (_, kode, ventet) => {
    const v = vertsnokler(['t.legg_til("analyser_bilde", Modus::Blokkerende, [](ipc::Argumenter& a) { a.tekst("data"); a.valgfri_sannhet("ansikter"); });']);
    const feil = sidekall(kode, "x.ts", new Set(["analyser_bilde"])).flatMap((k) => avvik(k, v.get(k.navn)));
    expect(feil.map((f) => f.replace(/^.*?: analyser_bilde /, ""))).toEqual(ventet.map((e) => expect.stringContaining(e)));
  });

  it("holds a call to the keys the table declares for a body read through kall", () => {
    const v = erklærteNokler({ prosjekt_les: { id: true, navn: false } });
    expect(v.get("prosjekt_les")).toEqual({ kreves: new Set(["id"]), alle: new Set(["id", "navn"]), åpen: false });
    const feil = sidekall('invoke("prosjekt_les", { navm: "x" })', "x.ts", new Set(["prosjekt_les"])).flatMap((k) => avvik(k, v.get(k.navn)));
    expect(feil).toEqual([expect.stringContaining("får «navm»"), expect.stringContaining("mangler «id»")]);
  });

  it("every call of the page sends the keys its command reads", () => {
    const lest = vertsnokler(filerUnder(VERT, /\.cpp$/).map((f) => readFileSync(f, "utf8")));
    // What the table declares holds over what is read from the bodies' text.
    const vert = new Map([...lest, ...erklærteNokler(ARGUMENTER)]);
    // The table the test reads is the table the page's list was written from.
    for (const navn of vert.keys()) expect(kjente.has(navn as Kommandonavn), `${navn} står ikke i kommandolisten`).toBe(true);
    const feil: string[] = [];
    for (const fil of filerUnder(SRC, /\.tsx?$/).filter((f) => !/\.test\.tsx?$|\.d\.ts$/.test(f)))
      for (const k of sidekall(readFileSync(fil, "utf8"), relative(SRC, fil), kjente)) feil.push(...avvik(k, vert.get(k.navn)));
    expect(feil).toEqual([]);
  });
});

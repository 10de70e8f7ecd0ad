// A new screen is its own module and one record in SKJERMER (skjermer.tsx).
// This holds the table to the source tree and to the host: a component of
// skall/ that nothing mounts is a screen without its record; a screen of the
// table mounted by the shell beside its record is a second road to it; and a
// record's menu item must be one the host's menu sends to the page.
import { readFileSync } from "node:fs";
import { dirname, join, relative } from "node:path";
import { isValidElement, type ReactElement } from "react";
import ts from "typescript";
import { describe, expect, it } from "vitest";
import { filerUnder } from "../../testoppsett/kildefiler";
import { SKJERMER, type Skallet } from "./skjermer";

const SKALL = dirname(new URL(import.meta.url).pathname);
const SRC = join(SKALL, "..");
const MENY = join(SRC, "..", "..", "src", "lib", "meny.cpp");
const TABELLEN = "skall/skjermer.tsx";

interface Post {
  navn: string;
  meny?: string;
  /** The components its screen mounts. */
  monterer: string[];
}

/** What breaks the recipe, each naming the place to edit. */
export function brudd(
  poster: readonly Post[],
  menyIder: ReadonlySet<string>,
  komponenter: readonly { fil: string; navn: string }[],
  monteres: ReadonlyMap<string, readonly string[]>,
): string[] {
  const feil: string[] = [];
  const sett = new Map<string, string>();
  for (const p of poster) {
    if (p.meny !== undefined && !menyIder.has(p.meny))
      feil.push(`SKJERMER.${p.navn}: menyvalget «${p.meny}» sendes ikke til siden (til_siden i src/lib/meny.cpp); rett posten i ${TABELLEN}`);
    if (p.meny !== undefined && sett.has(p.meny))
      feil.push(`SKJERMER.${p.navn}: menyvalget «${p.meny}» åpner alt SKJERMER.${sett.get(p.meny)}; rett posten i ${TABELLEN}`);
    if (p.meny !== undefined) sett.set(p.meny, p.navn);
    if (p.monterer.length === 0) feil.push(`SKJERMER.${p.navn} monterer ingen komponent; rett posten i ${TABELLEN}`);
  }
  const iTabellen = new Map(poster.flatMap((p) => p.monterer.map((k) => [k, p.navn] as const)));
  for (const k of komponenter) {
    const hvor = monteres.get(k.navn) ?? [];
    if (!iTabellen.has(k.navn) && hvor.length === 0)
      feil.push(`${k.fil}: ${k.navn} monteres ikke av noe; en ny skjerm er en post i SKJERMER (${TABELLEN})`);
  }
  for (const [k, post] of iTabellen)
    for (const fil of monteres.get(k) ?? [])
      if (fil.startsWith("skall/") && fil !== TABELLEN)
        feil.push(`${fil} monterer ${k}, som er skjermen SKJERMER.${post}; åpne den gjennom posten (visSide/visLag) og ta monteringen ut av ${fil}`);
  return feil;
}

/** The menu items the host sends to the page: `til_siden` in src/lib/meny.cpp. */
function menyTilSiden(tekst: string): Set<string> {
  const liste = /\btil_siden\s*\{([^}]*)\}/.exec(tekst);
  if (!liste) throw new Error("src/lib/meny.cpp har ingen liste til_siden");
  return new Set([...liste[1].matchAll(/"([^"]+)"/g)].map((m) => m[1]));
}

const kildeAv = (fil: string) =>
  ts.createSourceFile(fil, readFileSync(fil, "utf8"), ts.ScriptTarget.Latest, true, fil.endsWith("x") ? ts.ScriptKind.TSX : ts.ScriptKind.TS);

const erKomponentnavn = (navn: string) => /^[A-ZÆØÅ]/.test(navn);

/** The components a module exports: functions and constants named with a capital letter. */
function eksporterteKomponenter(kilde: ts.SourceFile): string[] {
  const ut: string[] = [];
  for (const s of kilde.statements) {
    if (!ts.canHaveModifiers(s) || !ts.getModifiers(s)?.some((m) => m.kind === ts.SyntaxKind.ExportKeyword)) continue;
    if (ts.isFunctionDeclaration(s) && s.name && erKomponentnavn(s.name.text)) ut.push(s.name.text);
    if (ts.isVariableStatement(s))
      for (const d of s.declarationList.declarations)
        if (ts.isIdentifier(d.name) && erKomponentnavn(d.name.text) && d.initializer && (ts.isArrowFunction(d.initializer) || ts.isFunctionExpression(d.initializer)))
          ut.push(d.name.text);
  }
  return ut;
}

/** The component names a module's JSX mounts. */
function jsxNavn(kilde: ts.SourceFile): Set<string> {
  const ut = new Set<string>();
  const besøk = (n: ts.Node) => {
    if ((ts.isJsxOpeningElement(n) || ts.isJsxSelfClosingElement(n)) && erKomponentnavn(n.tagName.getText())) ut.add(n.tagName.getText());
    ts.forEachChild(n, besøk);
  };
  besøk(kilde);
  return ut;
}

/** What each record mounts, from the element its `vis` gives over a stand-in shell. */
function posterFraTabellen(): Post[] {
  const skallet = new Proxy({}, { get: (_, k) => (k === "verktøy" ? { current: null } : k === "prosjekter" ? [] : () => undefined) }) as Skallet;
  return Object.entries(SKJERMER).map(([navn, post]) => {
    const element = (post.vis as (med: object, s: Skallet) => unknown)({}, skallet);
    const type = isValidElement(element) ? (element as ReactElement).type : null;
    return { navn, meny: post.meny?.id, monterer: typeof type === "function" ? [type.name] : [] };
  });
}

function kildetreet() {
  const filer = filerUnder(SRC, /\.tsx$/).filter((f) => !/\.test\.tsx$/.test(f));
  const komponenter: { fil: string; navn: string }[] = [];
  const monteres = new Map<string, string[]>();
  for (const fil of filer) {
    const kilde = kildeAv(fil);
    const sti = relative(SRC, fil);
    if (sti.startsWith("skall/")) for (const navn of eksporterteKomponenter(kilde)) komponenter.push({ fil: sti, navn });
    for (const navn of jsxNavn(kilde)) monteres.set(navn, [...(monteres.get(navn) ?? []), sti]);
  }
  return { komponenter, monteres };
}

describe("the shell's screen table", () => {
  it("names the place to edit for a screen without its record, a second road to one, and a menu item the host does not send", () => {
    const poster: Post[] = [
      { navn: "tekst", meny: "rens-tekst", monterer: ["Tekstverktoy"] },
      { navn: "ny", meny: "ny-skjerm", monterer: ["Ny"] },
      { navn: "kopi", meny: "rens-tekst", monterer: ["Kopi"] },
      { navn: "tom", monterer: [] },
    ];
    const komponenter = [
      { fil: "skall/Ny.tsx", navn: "Ny" },
      { fil: "skall/Glemt.tsx", navn: "Glemt" },
      { fil: "skall/Forskanning.tsx", navn: "Forskanning" },
    ];
    const monteres = new Map([
      ["Forskanning", ["skall/Skall.tsx"]],
      ["Tekstverktoy", ["skall/skjermer.tsx", "skall/Skall.tsx", "gammel/GammelApp.tsx"]],
    ]);
    expect(brudd(poster, new Set(["rens-tekst"]), komponenter, monteres)).toEqual([
      "SKJERMER.ny: menyvalget «ny-skjerm» sendes ikke til siden (til_siden i src/lib/meny.cpp); rett posten i skall/skjermer.tsx",
      "SKJERMER.kopi: menyvalget «rens-tekst» åpner alt SKJERMER.tekst; rett posten i skall/skjermer.tsx",
      "SKJERMER.tom monterer ingen komponent; rett posten i skall/skjermer.tsx",
      "skall/Glemt.tsx: Glemt monteres ikke av noe; en ny skjerm er en post i SKJERMER (skall/skjermer.tsx)",
      "skall/Skall.tsx monterer Tekstverktoy, som er skjermen SKJERMER.tekst; åpne den gjennom posten (visSide/visLag) og ta monteringen ut av skall/Skall.tsx",
    ]);
  });

  it("holds the shell's screens, the table and the host's menu together", () => {
    const poster = posterFraTabellen();
    // The reading itself: every record gives the component it mounts.
    expect(poster.map((p) => p.monterer)).toEqual(Object.keys(SKJERMER).map(() => [expect.stringMatching(/^[A-Z]/)]));
    const { komponenter, monteres } = kildetreet();
    expect(komponenter.map((k) => k.navn)).toContain("Prosjektside");
    expect(brudd(poster, menyTilSiden(readFileSync(MENY, "utf8")), komponenter, monteres)).toEqual([]);
  });
});

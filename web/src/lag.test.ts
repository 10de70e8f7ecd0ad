// The front end's layers: the table in ARKITEKTUR.md says which folder of
// web/src sits on which layer, and a module may import only its own folder and
// the layers below it. No module may take part in an import cycle that runs
// when the modules load.
import { readdirSync, readFileSync, existsSync, statSync } from "node:fs";
import { dirname, join, relative, resolve } from "node:path";
import ts from "typescript";
import { describe, expect, it } from "vitest";

const SRC = dirname(new URL(import.meta.url).pathname);
const ARKITEKTUR = join(SRC, "..", "..", "ARKITEKTUR.md");

/** Folder (or, for a file directly in web/src, the file) a source path belongs to. */
function mappe(sti: string): string {
  const skille = sti.indexOf("/");
  return skille < 0 ? sti : sti.slice(0, skille);
}

const erTest = (sti: string) => /\.test\.tsx?$/.test(sti);

/**
 * The layer table: the rows of the table under "Layers of `web/src/`" in
 * ARKITEKTUR.md, lowest first. A row names its folders as `navn/` and the files
 * directly in web/src by their names.
 */
function lesLagtabell(tekst: string): Map<string, number> {
  const start = tekst.indexOf("### Layers of `web/src/`");
  if (start < 0) throw new Error("ARKITEKTUR.md har ingen lagtabell for web/src");
  const lag = new Map<string, number>();
  let forrige = 0;
  for (const linje of tekst.slice(start).split("\n").slice(1)) {
    if (linje.startsWith("#")) break;
    const rad = /^\|\s*(\d+)\s*\|([^|]*)\|/.exec(linje);
    if (!rad) continue;
    const nummer = Number(rad[1]);
    if (nummer !== forrige + 1) throw new Error(`lagtabellen hopper fra ${forrige} til ${nummer}`);
    forrige = nummer;
    for (const [, navn] of rad[2].matchAll(/`([^`]+)`/g)) {
      const mappe = navn.replace(/\/$/, "");
      if (lag.has(mappe)) throw new Error(`${mappe} står to ganger i lagtabellen`);
      lag.set(mappe, nummer);
    }
  }
  return lag;
}

/**
 * Why the file at `fra` may not import `til` (both below web/src), or null when
 * it may. A test may import any layer: it builds its input with the real
 * readers and writers, and nothing imports a test.
 */
function lagbrudd(fra: string, til: string, lag: ReadonlyMap<string, number>): string | null {
  if (erTest(fra)) return null;
  const a = mappe(fra), b = mappe(til);
  if (a === b) return null;
  const la = lag.get(a), lb = lag.get(b);
  if (la === undefined) return `${a} står ikke i lagtabellen`;
  if (lb === undefined) return `${b} står ikke i lagtabellen`;
  return lb < la ? null : `${a} (lag ${la}) importerer ${b} (lag ${lb})`;
}

interface Kant {
  fra: string;
  til: string;
  /** Runs when `fra` loads: a static import or re-export of values (not `import type`, not `import()`). */
  vedLasting: boolean;
}

function kildefiler(mappe: string): string[] {
  const ut: string[] = [];
  for (const e of readdirSync(mappe, { withFileTypes: true })) {
    const sti = join(mappe, e.name);
    if (e.isDirectory()) ut.push(...kildefiler(sti));
    else if (/\.tsx?$/.test(e.name)) ut.push(sti);
  }
  return ut;
}

function løs(fra: string, spesifikator: string): string | null {
  const base = resolve(dirname(fra), spesifikator);
  for (const k of [base, `${base}.ts`, `${base}.tsx`, join(base, "index.ts"), join(base, "index.tsx")])
    if (existsSync(k) && statSync(k).isFile()) return k;
  return null;
}

const bareTyper = (elementer: ts.NodeArray<ts.ImportSpecifier | ts.ExportSpecifier>) =>
  elementer.length > 0 && elementer.every((e) => e.isTypeOnly);

/** Every relative import of one file: static, re-exports, `import()`, `import("…")` types and `new URL(…, import.meta.url)`. */
function importer(fil: string): { spesifikator: string; vedLasting: boolean }[] {
  const kilde = ts.createSourceFile(fil, readFileSync(fil, "utf8"), ts.ScriptTarget.Latest, true, fil.endsWith(".tsx") ? ts.ScriptKind.TSX : ts.ScriptKind.TS);
  const ut: { spesifikator: string; vedLasting: boolean }[] = [];
  const besøk = (n: ts.Node) => {
    if (ts.isImportDeclaration(n) && ts.isStringLiteral(n.moduleSpecifier)) {
      const k = n.importClause;
      const typer = !!k && (k.isTypeOnly || (!k.name && !!k.namedBindings && ts.isNamedImports(k.namedBindings) && bareTyper(k.namedBindings.elements)));
      ut.push({ spesifikator: n.moduleSpecifier.text, vedLasting: !typer });
    } else if (ts.isExportDeclaration(n) && n.moduleSpecifier && ts.isStringLiteral(n.moduleSpecifier)) {
      const typer = n.isTypeOnly || (!!n.exportClause && ts.isNamedExports(n.exportClause) && bareTyper(n.exportClause.elements));
      ut.push({ spesifikator: n.moduleSpecifier.text, vedLasting: !typer });
    } else if (ts.isCallExpression(n) && n.expression.kind === ts.SyntaxKind.ImportKeyword && n.arguments[0] && ts.isStringLiteralLike(n.arguments[0])) {
      ut.push({ spesifikator: n.arguments[0].text, vedLasting: false });
    } else if (ts.isImportTypeNode(n) && ts.isLiteralTypeNode(n.argument) && ts.isStringLiteral(n.argument.literal)) {
      ut.push({ spesifikator: n.argument.literal.text, vedLasting: false });
    } else if (
      ts.isNewExpression(n) &&
      ts.isIdentifier(n.expression) &&
      n.expression.text === "URL" &&
      n.arguments?.length === 2 &&
      ts.isStringLiteralLike(n.arguments[0]) &&
      /\.tsx?$/.test(n.arguments[0].text) &&
      n.arguments[1].getText() === "import.meta.url"
    ) {
      // A worker's entry: its own module graph, but a dependency all the same.
      ut.push({ spesifikator: n.arguments[0].text, vedLasting: false });
    }
    ts.forEachChild(n, besøk);
  };
  besøk(kilde);
  return ut.filter((i) => i.spesifikator.startsWith("."));
}

function kanter(): { filer: string[]; kanter: Kant[]; utenfor: string[]; uløste: string[] } {
  const filer = kildefiler(SRC);
  const ut: Kant[] = [];
  const utenfor: string[] = [];
  const uløste: string[] = [];
  for (const fil of filer) {
    const fra = relative(SRC, fil);
    for (const i of importer(fil)) {
      const mål = løs(fil, i.spesifikator);
      if (!mål) uløste.push(`${fra} -> ${i.spesifikator}`);
      else if (mål.startsWith(SRC + "/")) ut.push({ fra, til: relative(SRC, mål), vedLasting: i.vedLasting });
      else if (!erTest(fra)) utenfor.push(`${fra} -> ${relative(SRC, mål)}`);
    }
  }
  return { filer: filer.map((f) => relative(SRC, f)), kanter: ut, utenfor, uløste };
}

/** The import cycles among the edges that run at load, each as "a -> b -> … -> a". */
function sykler(filer: readonly string[], alle: readonly Kant[]): string[] {
  const ut = new Map<string, string[]>(filer.map((f) => [f, []]));
  for (const k of alle) if (k.vedLasting && /\.tsx?$/.test(k.til)) ut.get(k.fra)?.push(k.til);
  // Tarjan's strongly connected components, then one cycle shown per component.
  let teller = 0;
  const indeks = new Map<string, number>(), lav = new Map<string, number>(), stabel: string[] = [], påStabel = new Set<string>();
  const komponenter: string[][] = [];
  const besøk = (v: string) => {
    indeks.set(v, teller);
    lav.set(v, teller++);
    stabel.push(v);
    påStabel.add(v);
    for (const w of ut.get(v) ?? []) {
      if (!indeks.has(w)) {
        besøk(w);
        lav.set(v, Math.min(lav.get(v)!, lav.get(w)!));
      } else if (påStabel.has(w)) lav.set(v, Math.min(lav.get(v)!, indeks.get(w)!));
    }
    if (lav.get(v) === indeks.get(v)) {
      const k: string[] = [];
      let w: string;
      do {
        w = stabel.pop()!;
        påStabel.delete(w);
        k.push(w);
      } while (w !== v);
      if (k.length > 1 || ut.get(v)!.includes(v)) komponenter.push(k);
    }
  };
  for (const f of filer) if (!indeks.has(f)) besøk(f);
  return komponenter.map((k) => {
    const medlem = new Set(k);
    const start = [...k].sort()[0];
    // Shortest way back to the start inside the component.
    const forrige = new Map<string, string>([[start, ""]]);
    const kø = [start];
    let slutt = "";
    while (kø.length && !slutt) {
      const v = kø.shift()!;
      for (const w of ut.get(v) ?? []) {
        if (w === start) {
          slutt = v;
          break;
        }
        if (medlem.has(w) && !forrige.has(w)) {
          forrige.set(w, v);
          kø.push(w);
        }
      }
    }
    const vei = [start];
    for (let v = slutt; v !== start; v = forrige.get(v)!) vei.splice(1, 0, v);
    return `${vei.join(" -> ")} -> ${start} (${k.length} filer i sykelen)`;
  });
}

describe("lagene i web/src", () => {
  const lag = lesLagtabell(readFileSync(ARKITEKTUR, "utf8"));

  it("reglene", () => {
    const tabell = new Map([
      ["grunn", 1],
      ["vert", 2],
      ["detect", 3],
      ["deler", 4],
      ["boot", 4],
      ["skall", 5],
      ["App.tsx", 6],
    ]);
    const tilfeller: [string, string, boolean][] = [
      ["grunn/sokeform.ts", "grunn/tekstkoding.ts", false],
      ["vert/vert.ts", "grunn/tekstkoding.ts", false],
      ["grunn/sma.ts", "vert/vert.ts", true],
      ["grunn/sokeform.ts", "detect/funn.ts", true],
      ["detect/regler/adresser.ts", "detect/finnfunn.ts", false],
      ["detect/finnfunn.ts", "skall/Skall.tsx", true],
      ["deler/Modal.tsx", "boot/stil.ts", true],
      ["boot/stil.ts", "deler/lag.ts", true],
      ["skall/Skall.tsx", "deler/Modal.tsx", false],
      ["App.tsx", "skall/Skall.tsx", false],
      ["skall/Skall.tsx", "App.tsx", true],
      ["detect/ukjent.ts", "nymappe/x.ts", true],
      ["nymappe/x.ts", "grunn/sma.ts", true],
      ["detect/finnfunn.test.ts", "skall/Skall.tsx", false],
      ["skall/skall.test.tsx", "nymappe/x.ts", false],
    ];
    for (const [fra, til, brudd] of tilfeller) expect(lagbrudd(fra, til, tabell) !== null, `${fra} -> ${til}`).toBe(brudd);
  });

  it("tabellen leses fra ARKITEKTUR.md, med rader i stigende orden og hver mappe én gang", () => {
    const tekst = [
      "### Layers of `web/src/`",
      "| Layer | Folders | What |",
      "|---|---|---|",
      "| 1 | `grunn/` | the base |",
      "| 2 | `deler/`, `boot/` | parts; `sma.ts` in this column is not a folder |",
      "| 3 | `App.tsx` | the app |",
      "## Next",
      "| 9 | `annet/` | not this table |",
    ].join("\n");
    const lest = lesLagtabell(tekst);
    expect([...lest]).toEqual([
      ["grunn", 1],
      ["deler", 2],
      ["boot", 2],
      ["App.tsx", 3],
    ]);
    const rad = (n: number, navn: string) => `| ${n} | \`${navn}\` | x |`;
    const tabell = (...rader: string[]) => ["### Layers of `web/src/`", ...rader].join("\n");
    expect(() => lesLagtabell(tabell(rad(1, "grunn/"), rad(3, "vert/")))).toThrow("hopper fra 1 til 3");
    expect(() => lesLagtabell(tabell(rad(1, "grunn/"), rad(2, "grunn/")))).toThrow("grunn står to ganger");
    expect(() => lesLagtabell("## Front end")).toThrow("ingen lagtabell");
    expect(lag.size).toBeGreaterThan(15);
    expect(lag.get("grunn")).toBeLessThan(lag.get("detect")!);
    expect(lag.get("skall")).toBeLessThan(lag.get("App.tsx")!);
  });

  it("syklene finnes og vises med veien rundt", () => {
    const kant = (fra: string, til: string, vedLasting = true): Kant => ({ fra, til, vedLasting });
    const filer = ["a/x.ts", "a/y.ts", "a/z.ts", "a/t.ts", "a/u.ts"];
    expect(sykler(filer, [kant("a/x.ts", "a/y.ts"), kant("a/y.ts", "a/z.ts"), kant("a/z.ts", "a/x.ts")])).toEqual([
      "a/x.ts -> a/y.ts -> a/z.ts -> a/x.ts (3 filer i sykelen)",
    ]);
    // Type-only and dynamic imports do not run at load.
    expect(sykler(filer, [kant("a/x.ts", "a/y.ts"), kant("a/y.ts", "a/x.ts", false)])).toEqual([]);
    expect(sykler(filer, [kant("a/t.ts", "a/t.ts")])).toEqual(["a/t.ts -> a/t.ts (1 filer i sykelen)"]);
    expect(sykler(filer, [kant("a/x.ts", "a/y.ts"), kant("a/y.ts", "a/z.ts"), kant("a/x.ts", "a/z.ts")])).toEqual([]);
  });

  const { filer, kanter: alle, utenfor, uløste } = kanter();

  it("hver import går nedover i tabellen", () => {
    expect(filer.length).toBeGreaterThan(300);
    // The scan sees every kind of import: re-exports, import(), worker entries.
    const slag = (fra: string, til: string) => alle.some((k) => k.fra === fra && k.til === til);
    expect(slag("index.tsx", "App.tsx")).toBe(true);
    expect(slag("kjoring/skann.ts", "detect/lesetraad.worker.ts")).toBe(true);
    expect(slag("utskrift/provebenk.ts", "vert/ipc.ts")).toBe(true);
    const brudd = alle.flatMap((k) => {
      const grunn = lagbrudd(k.fra, k.til, lag);
      return grunn ? [`${k.fra} -> ${k.til}: ${grunn}`] : [];
    });
    for (const f of filer) if (!erTest(f) && !lag.has(mappe(f))) brudd.push(`${f}: ${mappe(f)} står ikke i lagtabellen`);
    expect(brudd).toEqual([]);
    expect(uløste).toEqual([]);
  });

  it("en modul når utenfor web/src bare etter den delte fila", () => {
    expect(utenfor).toEqual([
      "grunn/filtyper.ts -> ../../delt.json", "grunn/systemtekster.ts -> ../../delt.json", "kjoring/konstanter.ts -> ../../delt.json",
    ]);
  });

  it("ingen importsykel går når modulene lastes", () => {
    expect(sykler(filer, alle)).toEqual([]);
  });
});

// The kinds of file are one record each (grunn/filtyper.ts, the extensions from
// delt.json): every kind's record is whole and its slots are filled, every kind
// has a view, and no module keeps a list of the kinds' extensions of its own or
// branches on one of them outside the registry.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { dirname, join, relative } from "node:path";
import ts from "typescript";
import { describe, expect, it } from "vitest";
import { FILTYPEPOSTER, FILTYPER, STOTTEDE_ENDELSER, filtypeFor, type Filtype, type Filtypepost } from "./grunn/filtyper";
import { finnGjengiver } from "./editor/visning/gjengivere";
import { filart } from "./editor/tekster";
import { lesere } from "./documents/tekstuttrekk";
import { kontrollere, kopimakere } from "./kjoring/filarter";

const SRC = dirname(new URL(import.meta.url).pathname);

function kildefiler(mappe: string): string[] {
  return readdirSync(mappe).flatMap((navn) => {
    const sti = join(mappe, navn);
    if (statSync(sti).isDirectory()) return kildefiler(sti);
    return /\.tsx?$/.test(navn) && !/\.test\.tsx?$|\.d\.ts$|\.data\.ts$/.test(navn) ? [sti] : [];
  });
}

// Two of the checks below walk every source file: each file is parsed once for both.
const trær = new Map<string, { tekst: string; kilde: ts.SourceFile }>();
function syntakstre(tekst: string, filnavn: string): ts.SourceFile {
  const lagret = trær.get(filnavn);
  if (lagret?.tekst === tekst) return lagret.kilde;
  const kilde = ts.createSourceFile(filnavn, tekst, ts.ScriptTarget.Latest, true, filnavn.endsWith("x") ? ts.ScriptKind.TSX : ts.ScriptKind.TS);
  trær.set(filnavn, { tekst, kilde });
  return kilde;
}

/** Array literals of three or more extensions that Vuzuv reads, and nothing else: a list the registry should give. */
export function egneLister(tekst: string, filnavn: string): string[] {
  const kjente = new Set(STOTTEDE_ENDELSER);
  const kilde = syntakstre(tekst, filnavn);
  const ut: string[] = [];
  const besøk = (n: ts.Node): void => {
    if (ts.isArrayLiteralExpression(n) && n.elements.length >= 3 && n.elements.every((e) => ts.isStringLiteralLike(e) && kjente.has(e.text)))
      ut.push(`${filnavn}:${kilde.getLineAndCharacterOfPosition(n.getStart()).line + 1}`);
    ts.forEachChild(n, besøk);
  };
  besøk(kilde);
  return ut;
}

const TILBAKEFØRINGER = new Set(["tekst", "markdown", "epost", "kontor", "pdf", "bilde"]);

/** What a kind's record lacks, each with the place to fill it; none when the record is whole. */
export function postensMangler(type: string, endelser: readonly string[], post: Partial<Filtypepost> | undefined): string[] {
  const her = `${type}: `;
  if (!post || post.leser === undefined) return [`${her}ingen post — legg filtypens fakta i FAKTA (web/src/grunn/filtyper.ts)`];
  const ut: string[] = [];
  if (!Object.hasOwn(lesere, post.leser)) ut.push(`${her}leseren «${post.leser}» mangler i \`lesere\` (web/src/documents/tekstuttrekk.ts)`);
  if (post.kopimaker === undefined) ut.push(`${her}posten nevner ingen kopimaker (FAKTA, web/src/grunn/filtyper.ts)`);
  else if (post.kopimaker !== "tekst" && !kopimakere[post.kopimaker])
    ut.push(`${her}kopimakeren «${post.kopimaker}» mangler i \`kopimakere\` (web/src/kjoring/filarter.ts)`);
  if (!Object.hasOwn(kontrollere, type)) ut.push(`${her}kontrollen mangler i \`kontrollere\` (web/src/kjoring/filarter.ts)`);
  if (post.visning === undefined) ut.push(`${her}posten nevner ingen visning (FAKTA, web/src/grunn/filtyper.ts; null når filen ikke vises)`);
  else if (post.visning !== null)
    for (const e of endelser)
      if (!finnGjengiver(e)) ut.push(`${her}ingen visning viser .${e}: «${post.visning}» i \`gjengivere\` (web/src/editor/visning/gjengivere.ts)`);
  if (post.tilbakeføring === undefined || (post.tilbakeføring !== null && !TILBAKEFØRINGER.has(post.tilbakeføring)))
    ut.push(`${her}posten nevner ingen gyldig tilbakeføring (FAKTA, web/src/grunn/filtyper.ts; null når kopien ikke kan føres tilbake)`);
  if (!post.merkelapp?.merke || !post.merkelapp.etikett) ut.push(`${her}posten har ingen merkelapp (FAKTA, web/src/grunn/filtyper.ts)`);
  for (const e of Object.keys(post.kopiendelse ?? {}))
    if (!endelser.includes(e)) ut.push(`${her}kopiendelsen for .${e} gjelder ikke filtypens endelser (delt.json)`);
  return ut;
}

const LIKHET = new Set([ts.SyntaxKind.EqualsEqualsEqualsToken, ts.SyntaxKind.ExclamationEqualsEqualsToken, ts.SyntaxKind.EqualsEqualsToken, ts.SyntaxKind.ExclamationEqualsToken]);

/**
 * Branches on one of the kinds' extensions: an extension compared with one
 * Vuzuv reads, a `case` of one in a switch on an extension, a regular
 * expression tested on an extension. A kind treated its own way is asked by
 * its record, or by its kind's name (`erFiltype`).
 */
export function egneGrener(tekst: string, filnavn: string): string[] {
  const kjente = new Set(STOTTEDE_ENDELSER);
  const kilde = syntakstre(tekst, filnavn);
  const ut: string[] = [];
  const endelse = (n: ts.Expression) => /(^|\.)(ext|endelse)$/i.test(n.getText(kilde).replace(/\?\./g, ".").replace(/\.toLowerCase\(\)|\.replace\([^)]*\)/g, ""));
  const kjent = (n: ts.Node) => ts.isStringLiteralLike(n) && kjente.has(n.text);
  const besøk = (n: ts.Node): void => {
    const grein =
      (ts.isBinaryExpression(n) && LIKHET.has(n.operatorToken.kind) && ((kjent(n.left) && endelse(n.right)) || (kjent(n.right) && endelse(n.left)))) ||
      (ts.isCaseClause(n) && kjent(n.expression) && endelse(n.parent.parent.expression)) ||
      (ts.isCallExpression(n) && ts.isPropertyAccessExpression(n.expression) && n.expression.name.text === "test" &&
        ts.isRegularExpressionLiteral(n.expression.expression) && n.arguments.length === 1 && endelse(n.arguments[0]));
    if (grein) ut.push(`${filnavn}:${kilde.getLineAndCharacterOfPosition(n.getStart()).line + 1}`);
    ts.forEachChild(n, besøk);
  };
  besøk(kilde);
  return ut;
}

/** The registry itself, where the kinds' facts stand. */
const REGISTERET = new Set(["grunn/filtyper.ts", "kjoring/filarter.ts"]);

/**
 * Branches left where a kind's own code tells its formats apart, or where the
 * extension is a part's inside a package, not a file's; the counts may only shrink.
 */
const GRENER_SOM_STÅR: Record<string, number> = {
  // The e-mail reader's and view's own formats: a .msg is OLE, a mailbox holds many messages, an .emlx has a length line.
  "documents/epostleser.ts": 3,
  "editor/visning/eml.ts": 1,
  // Pictures inside an Office package, by their part's name.
  "documents/kontorskriving.ts": 3,
  // A picture's copy keeps JPEG for a photo; the scan tells a photo from a drawn picture.
  "kjoring/bildekopi.ts": 2,
  "kjoring/skann.ts": 2,
  // An embedded object's kind and a package part's name, inside a copy.
  "revisjon/dypvask.ts": 1,
  "revisjon/kopikontroll.ts": 2,
};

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

  it("each have a whole record whose slots are filled, and a missing one is named with the place to fill it", () => {
    const mangler = (Object.keys(FILTYPER) as Filtype[]).flatMap((t) => postensMangler(t, FILTYPER[t], FILTYPEPOSTER[t]));
    expect(mangler).toEqual([]);
    const ord = FILTYPEPOSTER.pdf;
    const tilfeller: [Partial<Filtypepost> | undefined, RegExp][] = [
      [undefined, /^odt: ingen post .*grunn\/filtyper\.ts/],
      [{ ...ord, leser: "odt" as Filtypepost["leser"] }, /leseren «odt» mangler i `lesere` \(web\/src\/documents\/tekstuttrekk\.ts\)/],
      [{ ...ord, kopimaker: "odt" as Filtypepost["kopimaker"] }, /kopimakeren «odt» mangler i `kopimakere` \(web\/src\/kjoring\/filarter\.ts\)/],
      [{ ...ord, visning: undefined }, /ingen visning/],
      [{ ...ord, tilbakeføring: undefined }, /ingen gyldig tilbakeføring/],
      [ord, /ingen visning viser \.odt: «pdf» i `gjengivere` \(web\/src\/editor\/visning\/gjengivere\.ts\)/],
      [{ ...ord, kopiendelse: { doc: "docx" } }, /kopiendelsen for \.doc/],
    ];
    for (const [post, feil] of tilfeller) expect(postensMangler("odt", ["odt"], post).join("\n")).toMatch(feil);
    // A kind without its verifier: the record is whole, the registry is not.
    expect(postensMangler("odt", ["pdf"], { ...ord, type: "odt" as Filtype })).toEqual(["odt: kontrollen mangler i `kontrollere` (web/src/kjoring/filarter.ts)"]);
  });

  it("find a branch on one of their extensions", () => {
    const kode = [
      'if (ext === "pdf") a();',
      'const b = fil.ext.toLowerCase() !== "csv";',
      'switch (f.ext) { case "xls": break; case "svart": break; }',
      'if (/^(png|jpe?g)$/i.test(d.ext.replace(/^\\./, ""))) c();',
      'if (art === "pdf" || post?.kopimaker === "pdf" || ext === "svartpdf" || erFiltype(ext, "pdf")) d();',
    ].join("\n");
    expect(egneGrener(kode, "x.ts")).toEqual(["x.ts:1", "x.ts:2", "x.ts:3", "x.ts:4"]);
  });

  it("are asked of the registry wherever a module treats a kind its own way", () => {
    const grener = new Map<string, number>();
    for (const f of kildefiler(SRC)) {
      const navn = relative(SRC, f);
      if (REGISTERET.has(navn)) continue;
      const funnet = egneGrener(readFileSync(f, "utf8"), navn);
      if (funnet.length > (GRENER_SOM_STÅR[navn] ?? 0)) expect.soft(funnet, "spør filtypens post (grunn/filtyper.ts) eller bruk erFiltype").toEqual([]);
      grener.set(navn, funnet.length);
    }
    for (const [navn, n] of Object.entries(GRENER_SOM_STÅR)) expect.soft(grener.get(navn), `${navn} har færre greiner nå: senk tallet i GRENER_SOM_STÅR`).toBe(n);
  });
});

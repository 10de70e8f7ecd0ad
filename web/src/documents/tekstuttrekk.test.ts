// @integrasjon: starts iconv
import { SYSTEMTEKSTER } from "../grunn/systemtekster";
import { execFileSync } from "node:child_process";
import { describe, expect, it } from "vitest";
import {
  bildestatus,
  csvSkilletegn,
  dekodJsonEscapes,
  hentTekst,
  leggTilEgenskapstekst,
  leggTilTillegg,
  lesefeilTekst,
  LeserMangler,
  officeArt,
  tekstrader,
  tilleggFraTekster,
} from "./tekstuttrekk";
import { brukBildeanalysator } from "./bildeleser";
import { IKKE_STOTTET, SIDER_IKKE_STOTTET } from "./bildeuttrekk";

const utf8 = (t: string) => new TextEncoder().encode(t);
const iconv = (t: string, koding: string) =>
  new Uint8Array(execFileSync("iconv", ["-f", "UTF-8", "-t", koding], { input: t }));
const spenn = (t: string, rad: { start: number; end: number }[]) => rad.map((s) => t.slice(s.start, s.end));

describe("hentTekst", () => {
  it("reads plain text with its paragraph rows and no note when it is ASCII", async () => {
    const t = "Ola Nordmann\nStorgata 1\n\nen linje\n";
    const r = await hentTekst({ ext: "txt" }, utf8(t));
    expect(r).toEqual({ text: t, rader: [Object.assign([{ start: 0, end: 12 }, { start: 13, end: 23 }], { avsnitt: true })] });
    expect(r.rader![0].avsnitt).toBe(true);
  });

  it("says how a non-UTF-8 file was read, and marks a CSV copy for spreadsheets", async () => {
    const csv = await hentTekst({ ext: "csv" }, iconv("navn;by\nÆse;Ås\n", "WINDOWS-1252"));
    expect(csv.text).toBe("navn;by\nÆse;Ås\n");
    expect(csv.utf8Merke).toBe(true);
    expect(csv.notat).toBe("lest som windows-1252; kopien er lagret som UTF-8 med merke (BOM), så Excel leser æ, ø og å riktig.");
    const txt = await hentTekst({ ext: "txt" }, iconv("Blåbær", "CP865"));
    expect(txt).toEqual({
      text: "Blåbær",
      notat: "lest som DOS-tegnsett (IBM 865); kopien er lagret som UTF-8. Et eldre system som skal lese kopien, må få den konvertert tilbake.",
    });
    const bom = await hentTekst({ ext: "md" }, new Uint8Array([0xef, 0xbb, 0xbf, ...utf8("# Øst")]));
    expect(bom).toEqual({ text: "# Øst", utf8Merke: true });
    expect(await hentTekst({ ext: "csv" }, utf8("a,b"))).toEqual({ text: "a,b", rader: [[{ start: 0, end: 1 }, { start: 2, end: 3 }]] });
    expect(await hentTekst({ ext: "txt" }, iconv("Søknad", "UTF-16LE"))).toEqual({ text: "Søknad" });
  });

  it("writes JSON escapes of letters as the letters", async () => {
    const r = await hentTekst({ ext: "json" }, new Uint8Array([0xef, 0xbb, 0xbf, ...utf8('{"n": "Bj\\u00f8rn"}')]));
    expect(r).toEqual({ text: '{"n": "Bjørn"}', utf8Merke: true });
  });

  it("answers images the reader cannot open, old presentations and unknown kinds without a reader", async () => {
    brukBildeanalysator(async () => {
      throw new Error("Bildet lar seg ikke åpne: formatet er ukjent eller filen er skadet");
    });
    expect(await hentTekst({ ext: "png" }, new Uint8Array([1]))).toEqual({
      text: "",
      warning: "Bildet kunne ikke leses: Bildet lar seg ikke åpne: formatet er ukjent eller filen er skadet",
    });
    expect(await hentTekst({ ext: "ppt" }, new Uint8Array([1]))).toEqual({
      text: "",
      warning: "Gammel .ppt (97–2003) støttes ikke. Lagre som .pptx og kjør på nytt.",
    });
    expect(await hentTekst({ ext: "log" }, utf8("hei"))).toEqual({ text: "hei" });
  });

  it("names a missing reader as the file's read reason", () => {
    const bytes = utf8("PK\u0003\u0004");
    expect(lesefeilTekst(bytes, "docx", new LeserMangler("docx"))).toBe("kan ikke leses ennå — denne versjonen av Vuzuv mangler leseren");
  });
});

describe("rows", () => {
  it("cuts CSV cells by the separator, dropping quotes, blank cells and CR", () => {
    expect(tekstrader("a;b\n1;2", true)).toEqual([
      [{ start: 0, end: 1 }, { start: 2, end: 3 }],
      [{ start: 4, end: 5 }, { start: 6, end: 7 }],
    ]);
    const q = '"x;y";z\r\n;;\n"a\nb";c';
    expect(tekstrader(q, true).map((r) => spenn(q, r))).toEqual([["x;y", "z"], ["a\nb", "c"]]);
    expect(tekstrader("ingen skille\nher", true)).toEqual([]);
  });

  it("chooses the separator by count outside quotes, ties in the order ; TAB ,", () => {
    expect(csvSkilletegn("a,b,c;d")).toBe(",");
    expect(csvSkilletegn('"a;b;c",d')).toBe(",");
    expect(csvSkilletegn("a;b\tc")).toBe(";");
    expect(csvSkilletegn("a\tb,c")).toBe("\t");
    expect(csvSkilletegn("ingen")).toBe(",");
    expect(csvSkilletegn("a\n".repeat(20) + "x;y;z")).toBe(",");
  });

  it("makes a row of each paragraph of two or more lines", () => {
    const t = "a\r\nb\n  \nc\nd\n\ne";
    const rader = tekstrader(t, false);
    expect(rader.map((r) => spenn(t, r))).toEqual([["a", "b"], ["c", "d"]]);
    expect(rader.every((r) => r.avsnitt)).toBe(true);
  });
});

describe("dekodJsonEscapes", () => {
  it("decodes letters and pairs, keeps escapes below U+00A0, lone surrogates, line separators and escaped backslashes", () => {
    const tilfeller: [string, string][] = [
      ["\\u00f8", "ø"],
      ["\\u0041", "\\u0041"],
      ["\\\\u00f8", "\\\\u00f8"],
      ["\\\\\\u00f8", "\\\\ø"],
      ["\\ud83d\\ude00", "😀"],
      ["\\ud83d x", "\\ud83d x"],
      ["\\ude00", "\\ude00"],
      ["\\u2028", "\\u2028"],
      ["\\u00A0\\n\\u12", "\u00a0\\n\\u12"],
    ];
    for (const [inn, ut] of tilfeller) expect([inn, dekodJsonEscapes(inn)]).toEqual([inn, ut]);
  });
});

describe("lesefeilTekst", () => {
  const cfb = (...ekstra: number[]) => new Uint8Array([0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1, ...ekstra]);
  const utf16 = (t: string) => Array.from(iconv(t, "UTF-16LE"));
  const tilfeller: [string, Uint8Array | null, string, string][] = [
    ["no access", null, "txt", `Kunne ikke lese /a: ${SYSTEMTEKSTER.EACCES}`],
    ["gone", null, "txt", `Kunne ikke lese /a: ${SYSTEMTEKSTER.ENOENT}`],
    ["busy", null, "txt", SYSTEMTEKSTER.EBUSY],
    ["other", null, "txt", "noe rart"],
    ["too large", null, "pdf", "Kunne ikke lese /a: for stor til å leses (over 512 MiB)"],
    ["empty", new Uint8Array(), "docx", "x"],
    ["encrypted package", cfb(...utf16("EncryptedPackage")), "xlsx", "x"],
    ["old Word binary", cfb(), "docx", "x"],
    ["password in message", utf8("x"), "txt", "File is encrypted"],
    ["RTF named docx", utf8("{\\rtf1"), "docx", "x"],
    ["broken zip", utf8("PK\u0003\u0004"), "pptx", "x"],
    ["not Office", utf8("hei"), "xlsx", "x"],
    ["whole PDF", utf8("%PDF-1.7 ... %%EOF \n"), "pdf", "Invalid"],
    ["cut PDF", utf8("%PDF-1.7 ..."), "pdf", "x"],
    ["not PDF", utf8("hei"), "pdf", "x"],
    ["anything else", utf8("hei"), "eml", "rart"],
  ];
  const fasit: Record<string, string> = {
    "no access": "ingen tilgang — sjekk tilgangen til filen og mappen og prøv igjen",
    gone: "finnes ikke lenger — flyttet eller slettet mens mappen var åpen",
    busy: "åpen i et annet program — lukk den og prøv igjen",
    other: "kunne ikke åpnes (noe rart)",
    "too large": "for stor til å leses (over 512 MiB)",
    empty: "tom fil (0 byte)",
    "encrypted package": "passordbeskyttet — åpne filen, fjern passordet og kjør på nytt",
    "old Word binary": "er egentlig i det gamle Office-formatet (.doc/.xls/.ppt) — lagre den på nytt i nyere format",
    "password in message": "passordbeskyttet — åpne filen, fjern passordet og kjør på nytt",
    "RTF named docx": "er egentlig en RTF-fil — lagre den på nytt som Word-dokument",
    "broken zip": "skadet eller avkuttet (zipen lot seg ikke åpne)",
    "not Office": "er ikke et Office-dokument, selv om endelsen sier det",
    "whole PDF": "PDF-en lot seg ikke lese (Invalid)",
    "cut PDF": "skadet eller avkuttet PDF",
    "not PDF": "er ikke en PDF, selv om endelsen sier det",
    "anything else": "kunne ikke leses (rart)",
  };
  it.each(tilfeller)("%s", (navn, bytes, ext, melding) => {
    expect(lesefeilTekst(bytes, ext, new Error(melding))).toBe(fasit[navn]);
  });
  it("matches Windows' own error codes too", () => {
    expect(lesefeilTekst(null, "txt", "Access is denied. (os error 5)")).toMatch(/^ingen tilgang/);
    expect(lesefeilTekst(null, "txt", "(os error 3)")).toMatch(/^finnes ikke lenger/);
    expect(lesefeilTekst(null, "txt", "(os error 32)")).toMatch(/^åpen i et annet/);
    expect(lesefeilTekst(null, "txt", "(os error 23)")).toBe("kunne ikke åpnes ((os error 23))");
  });
});

describe("classification and status", () => {
  it("names the Office kind of each extension", () => {
    const arter = ["docx", "docm", "dotx", "dotm", "xlsx", "xlsm", "xltx", "xltm", "pptx", "pptm", "ppsx", "ppsm", "potx", "potm"];
    expect(arter.map(officeArt)).toEqual([...Array(4).fill("docx"), ...Array(4).fill("xlsx"), ...Array(6).fill("pptx")]);
    expect(["doc", "xls", "ppt", "pdf", "docxx"].map(officeArt)).toEqual(Array(5).fill(undefined));
  });

  it("gives the status line of a skipped image or scan", () => {
    const tilfeller: [string, string | undefined, boolean, string][] = [
      ["png", undefined, true, "Bilde · ikke lest, bildeleseren svarte ikke"],
      ["docx", undefined, true, "Bildene i filen · ikke lest, bildeleseren svarte ikke"],
      ["pdf", "Maskinen kan ikke lese bilder her: tekstgjenkjenningen (tesseract) mangler. Sidene er ikke sett på.", false, "Skannet PDF · tekstgjenkjenning mangler"],
      ["png", "Bilder kan ikke leses på denne maskinen: tekstgjenkjenningen (tesseract) mangler.", false, "Bilde · tekstgjenkjenning mangler"],
      ["pdf", SIDER_IKKE_STOTTET, false, "Skannet PDF · tekstgjenkjenning mangler"],
      ["tiff", IKKE_STOTTET, false, "Bilde · tekstgjenkjenning mangler"],
      ["jpg", "fant 1 ansikt", false, "Bilde · 1 ansikt pikseleres"],
      ["tif", "fant 3 ansikter", false, "Bilde · 3 ansikter pikseleres"],
      ["pdf", "side 2 kunne ikke leses", false, "Skannet PDF · kunne ikke leses"],
      ["jpeg", undefined, false, "Bilde · ingen tekst eller ansikter"],
      ["pdf", "ingen sider", false, "PDF · ingen sider"],
      ["pptx", "kunne ikke leses", false, "Ingen tekst å lese"],
    ];
    for (const [ext, v, svarteIkke, ut] of tilfeller) expect(bildestatus(ext, v, svarteIkke)).toBe(ut);
  });
});

describe("Office extra text", () => {
  it("appends property texts and unseen extra blocks, each its own block", () => {
    const hoved = { text: "Brødtekst" };
    const tillegg = tilleggFraTekster(["Tittel  her", "Kari Nordmann", "Kari Nordmann", " "]);
    expect(tillegg.text).toBe("Tittel  her\nKari Nordmann\n ");
    const r = leggTilEgenskapstekst(hoved, ["Tittel her", "  "], tillegg);
    expect(r.text).toBe("Brødtekst\n\nTittel her\nKari Nordmann");
    expect(r.blocks).toEqual([
      { start: 0, end: 9 },
      { start: 11, end: 21 },
      { start: 22, end: 35, utenTelling: true },
    ]);
    expect(leggTilEgenskapstekst(hoved, [], { text: "" })).toBe(hoved);
  });

  it("adds an extra result after a blank line with shifted blocks", () => {
    const r = leggTilTillegg({ text: "ab", blocks: [{ start: 0, end: 2 }] }, tilleggFraTekster(["x", "yz"]));
    expect(r).toEqual({ text: "ab\n\nx\nyz", blocks: [{ start: 0, end: 2 }, { start: 4, end: 5 }, { start: 6, end: 8 }] });
    expect(leggTilTillegg({ text: "ab" }, { text: "" })).toEqual({ text: "ab" });
  });
});

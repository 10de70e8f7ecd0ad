// @integrasjon: starts Python, iconv
import { execFileSync } from "node:child_process";
import { describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import {
  erBildeEllerPdf,
  erMaskinlest,
  finnAlle,
  foldetPersonnokkel,
  foldetTekst,
  normaliserTekst,
  ocrFoldet,
  ocrSokeform,
  sokeform,
  tegnenheter,
  tekstEtter,
  tekstForan,
} from "./sokeform";

/** Texts encoded by real encoders: Python's standard library and iconv. */
function python(kode: string, tekster: string[]): string[] {
  const ut = execFileSync("/usr/bin/python3", ["-c", `import sys, json, html, urllib.parse\nt = json.load(sys.stdin)\nprint(json.dumps([${kode} for s in t]))`], {
    input: JSON.stringify(tekster),
    encoding: "utf8",
  });
  return JSON.parse(ut);
}

function misleset(tekst: string): string {
  // UTF-8 bytes read as Windows-1252: iconv turns each byte into the character cp1252 gives it.
  const bytes = Buffer.from(tekst, "utf8");
  return execFileSync("iconv", ["-f", "CP1252", "-t", "UTF-8"], { input: bytes, encoding: "utf8" });
}

const NAVN = ["Kari Nordmann", "Åse Ødegård-Ærø", "Zoë Müller", "Frode Sjøvold", "Bjørn Åsheim"];

describe("real encoders fold to the plain search form", () => {
  it.each([
    ["urllib quote", "urllib.parse.quote(s)"],
    ["urllib quote twice", "urllib.parse.quote(urllib.parse.quote(s))"],
    ["urllib quote_plus", "urllib.parse.quote_plus(s)"],
    ["html.escape with character references", "html.escape(s).encode('ascii', 'xmlcharrefreplace').decode()"],
    ["json.dumps", "json.dumps(s)[1:-1]"],
  ])("%s", (_navn, kode) => {
    const kodet = python(kode, NAVN);
    expect(kodet.filter((k, i) => k !== NAVN[i]).length).toBeGreaterThanOrEqual(4);
    NAVN.forEach((navn, i) => {
      const tekst = `Til ${kodet[i]}, hilsen`;
      const treff = finnAlle(foldetTekst(tekst), sokeform(navn));
      expect(treff).toEqual([[4, 4 + kodet[i].length]]);
    });
  });

  it("UTF-8 misread as Windows-1252 (through iconv)", () => {
    for (const navn of NAVN) {
      const tekst = misleset(`Til ${navn} – hilsen`);
      if (/[^\x00-\x7f]/.test(navn)) expect(tekst).not.toContain(navn);
      const [[s, e]] = finnAlle(foldetTekst(tekst), sokeform(navn));
      expect(s).toBe(4);
      expect(foldetTekst(tekst.slice(s, e)).flat).toBe(sokeform(navn));
    }
  });
});

describe("folding", () => {
  it.each([
    ["Nordmann&amp;Co", "nordmann&co"],
    ["Kari%20Nordmann", "kari nordmann"],
    ["Kari%2520Nordmann", "kari nordmann"],
    ["Kari+Nordmann", "kari nordmann"],
    ["12 34 56 78", "12345678"],
    ["1234.5678", "12345678"],
    ["12 - 34", "1234"],
    ["  Kari   Nordmann ", "kari nordmann "],
    ["Ø Å Æ É Ê Â Ô Ú Š Þ þ", "o a ae e ê â ô ú š þ th"],
    ["Kar\u00ADi Nord\u200Bmann", "kari nordmann"],
    ["Ｋａｒｉ", "kari"],
    ["Kare\u0301n", "karen"],
    ["Ã¸", "o"],
    ["Ãx", "ãx"],
    ["\\u00f8ya \\ud83d\\ude00", "oya 😀"],
    ["&#248;&#xF8;&oslash;&Oslash;&ukjent;", "oooo&ukjent;"],
    ["a\fb", "a\nb".replace("\n", " ")],
  ])("%j folds to %j", (inn, ut) => {
    expect(foldetTekst(inn).flat).toBe(ut);
  });

  it("every character maps back into the source", () => {
    const tekst = "Nordmann&amp;Co";
    const f = foldetTekst(tekst);
    const amp = f.flat.indexOf("&");
    expect([f.kart[amp], f.kartSlutt[amp]]).toEqual([8, 13]);
    expect(f.kart.length).toBe(f.flat.length + 1);
    expect(f.kart[f.flat.length]).toBe(tekst.length);
  });

  it("a fold keeps its maps while later ones are made, also one that grows past its first capacity", () => {
    const kort = foldetTekst("Kari&amp;Nordmann");
    const kortKart = [...kort.kart];
    const lang = foldetTekst("Æ".repeat(9000)); // each "Æ" folds to two units
    const tett = foldetTekst("Per Olsen", true);
    expect(lang.flat).toBe("ae".repeat(9000));
    expect([lang.kart[17999], lang.kartSlutt[17999], lang.kart[18000]]).toEqual([8999, 9000, 9000]);
    expect([...kort.kart]).toEqual(kortKart);
    expect(kort.kart[kort.flat.indexOf("n")]).toBe(9);
    expect([tett.flat, tett.kart[3]]).toEqual(["perolsen", 4]);
  });

  it.each([
    ["Kari Nordmann", "karinordmann"],
    ["kari.nordmann", "karinordmann"],
    ["kari_nordmann", "karinordmann"],
    ["Kari-Nordmann", "karinordmann"],
  ])("dense: %j folds to %j", (inn, ut) => {
    expect(foldetTekst(inn, true).flat).toBe(ut);
  });

  it("ocrFoldet undoes OCR confusions between letters only", () => {
    expect(ocrFoldet(foldetTekst("Nordrnann")).flat).toBe("nordmann");
    expect(ocrFoldet(foldetTekst("K0ri")).flat).toBe("kori");
    expect(ocrFoldet(foldetTekst("2010")).flat).toBe("2010");
    expect(ocrFoldet(foldetTekst("Ka|le Cla5s 5a")).flat).toBe("kalle dass 5a");
    expect(ocrSokeform("Nordrnann")).toBe("nordmann");
  });

  it("normaliserTekst decodes escapes but keeps case and accents", () => {
    expect(normaliserTekst("Kari Nordmann")).toBeUndefined();
    expect(normaliserTekst("K&aring;re&#32;\\u00D8")!.flat).toBe("Kåre Ø");
  });

  it("units: options for addresses and invisible characters", () => {
    expect(tegnenheter("a+b%20c").tekst).toBe("a b c");
    expect(tegnenheter("a+b%20c", { adresse: true }).tekst).toBe("a+b\u2000c");
    expect(tegnenheter("a\u00ADb\u200Bc", { usynlig: true }).tekst).toBe("a\u00ADb\u00ADc");
    expect(tegnenheter("a\u00ADb").tekst).toBe("ab");
  });

  it("finnAlle gives overlapping matches and none for an empty needle", () => {
    expect(finnAlle(foldetTekst("aaaa"), "aa")).toEqual([[0, 2], [1, 3], [2, 4]]);
    expect(finnAlle(foldetTekst("aaaa"), "")).toEqual([]);
  });

  // A quadratic path takes minutes here; the limit scales with the machine.
  it("stays linear on hostile text", { timeout: tidsgrense(30_000) }, () => {
    for (const t of ["%25".repeat(50_000), "&#".repeat(50_000), "\\u".repeat(50_000), "Ã".repeat(50_000), "1 ".repeat(50_000), "a\u0301".repeat(50_000)]) {
      foldetTekst(t);
      foldetTekst(t, true);
    }
  });
});

describe("context windows", () => {
  it.each([
    ["plain", "sa Kari Nordmann i går", 3, 4, "sa ", "Kari"],
    ["entities", "sa&nbsp;&Oslash;ystein i g&aring;r", 16, 4, "sa\u00A0Ø".normalize("NFKC"), "yste"],
  ])("%s", (_n, tekst, offset, n, foran, etter) => {
    expect(tekstForan(tekst, offset, n)).toBe(foran);
    expect(tekstEtter(tekst, offset, n)).toBe(etter);
  });

  it("a window near one offset does not decode far", { timeout: tidsgrense(10_000) }, () => {
    const tekst = "&amp;".repeat(200_000) + "Kari";
    for (let i = 0; i < 200; i++) tekstForan(tekst, tekst.length - 4 - (i % 7) * 5, 40);
    expect(tekstForan(tekst, tekst.length - 4, 3)).toBe("&&&");
  });
});

describe("keys and machine-read files", () => {
  it("foldetPersonnokkel folds only person keys", () => {
    expect(foldetPersonnokkel({ type: "person", entityKey: "person:kari nordrnann" })).toBe("person:kari nordmann");
    expect(foldetPersonnokkel({ type: "email", entityKey: "email:a@b.no" })).toBe("email:a@b.no");
  });

  it.each([
    [{ name: "skann.PNG" }, 0, true],
    [{ ext: "heif" }, 0, true],
    [{ name: "brev.docx" }, 0, false],
    [{ name: "brev.pdf" }, 0, false],
    [{ name: "brev.pdf", maskinlestFra: 100 }, 99, false],
    [{ name: "brev.pdf", maskinlestFra: 100 }, 100, true],
  ])("erMaskinlest(%j, %i) = %s", (fil, offset, ja) => {
    expect(erMaskinlest(fil, offset)).toBe(ja);
  });

  it("erBildeEllerPdf", () => {
    expect(["PDF", "jpe", "webp", "docx"].map(erBildeEllerPdf)).toEqual([true, true, true, false]);
  });
});

// @integrasjon: starts iconv
import { execFileSync } from "node:child_process";
import { describe, expect, it } from "vitest";
import { IBM865_OVRE } from "./ibm865";
import {
  binaerStreng,
  dekodingsnotat,
  dekodTekst,
  erUtf16,
  fraBase64,
  jsonStrenger,
  klippTilJsonStreng,
  linjeskiftStil,
  medLinjeskift,
  siterKoderIJson,
  tilBase64,
} from "./tekstkoding";

/** The text in a legacy encoding, made by the system's iconv. */
function iconv(tekst: string, koding: string): Uint8Array {
  return new Uint8Array(execFileSync("iconv", ["-f", "UTF-8", "-t", koding], { input: tekst }));
}
const utf8 = (t: string) => new TextEncoder().encode(t);
const bytes = (...deler: (number[] | Uint8Array)[]) => new Uint8Array(deler.flatMap((d) => Array.from(d)));

describe("dekodTekst", () => {
  it("reads each legacy encoding made by iconv the way Norwegian letters come out right", () => {
    const tilfeller: [string, string, string][] = [
      ["Blåbær og Ørret", "WINDOWS-1252", "windows-1252"],
      ["Blåbær og Ørret", "CP865", "ibm865"],
      ["Søknad fra Ærlige Åse", "CP865", "ibm865"],
      ["Blåbær", "UTF-16LE", "utf-16"],
      ["Blåbær", "UTF-16BE", "utf-16"],
      ["Blåbær", "UTF-16", "utf-16"],
      ["Blåbær", "UTF-8", "utf-8"],
    ];
    for (const [tekst, kilde, koding] of tilfeller) {
      const d = dekodTekst(iconv(tekst, kilde));
      expect([kilde, d.koding, d.tekst.replace(/^\ufeff/, "")]).toEqual([kilde, koding, tekst]);
      expect(d.bom).toBe(false);
    }
  });

  it("takes Blåbær's bytes E5 E6 as windows-1252 and 86 91 as IBM 865", () => {
    expect(dekodTekst(bytes(utf8("Bl"), [0xe5], utf8("b"), [0xe6], utf8("r")))).toMatchObject({ koding: "windows-1252", tekst: "Blåbær" });
    expect(dekodTekst(bytes(utf8("Bl"), [0x86], utf8("b"), [0x91], utf8("r")))).toMatchObject({ koding: "ibm865", tekst: "Blåbær" });
  });

  it("decides over the whole file, not only its first 4,096 bytes", () => {
    const hode = "a".repeat(5000) + " ";
    expect(dekodTekst(iconv(hode + "Blåbær", "WINDOWS-1252"))).toMatchObject({ koding: "windows-1252", tekst: hode + "Blåbær" });
    expect(dekodTekst(iconv(hode + "Blåbær", "CP865"))).toMatchObject({ koding: "ibm865", tekst: hode + "Blåbær" });
  });

  it("reads UTF-8 with one pasted windows-1252 letter as mixed", () => {
    const d = dekodTekst(bytes(utf8("på "), [0xf8], utf8("ya og så")));
    expect(d).toEqual({ tekst: "på øya og så", koding: "blandet", bom: false, avvik: 1 });
  });

  it("keeps a UTF-8 byte-order mark, also when an invalid byte follows", () => {
    expect(dekodTekst(bytes([0xef, 0xbb, 0xbf], utf8("æ")))).toEqual({ tekst: "æ", koding: "utf-8", bom: true });
    expect(dekodTekst(bytes([0xef, 0xbb, 0xbf], utf8("a"), [0xff], utf8("b")))).toEqual({
      tekst: "aÿb",
      koding: "blandet",
      bom: true,
      avvik: 1,
    });
  });

  it("recognises UTF-16 without a mark by its zero bytes, and not for under four bytes", () => {
    const le = iconv("Hei på deg", "UTF-16LE");
    expect(erUtf16(le)).toBe(true);
    expect(dekodTekst(le)).toMatchObject({ koding: "utf-16", tekst: "Hei på deg" });
    expect(erUtf16(iconv("Hei", "UTF-16BE"))).toBe(true);
    expect(erUtf16(bytes([0x41, 0]))).toBe(false);
    expect(erUtf16(utf8("Hei på deg"))).toBe(false);
    expect(erUtf16(bytes([0xfe, 0xff]))).toBe(true);
  });

  it("ships the IBM 865 table of iconv, with the letters the Nordic page is known for", () => {
    expect(IBM865_OVRE).toHaveLength(128);
    const tegn = (b: number) => String.fromCodePoint(IBM865_OVRE[b - 0x80]);
    expect([0x91, 0x92, 0x9b, 0x9d, 0x86, 0x8f, 0xaf, 0xff].map(tegn).join("")).toBe("æÆøØåÅ¤\u00a0");
    const alle = new Uint8Array(128).map((_, i) => 0x80 + i);
    const fasit = execFileSync("iconv", ["-f", "CP865", "-t", "UTF-8"], { input: alle }).toString("utf8");
    expect(Array.from(fasit, (c) => c.codePointAt(0))).toEqual(IBM865_OVRE);
  });
});

describe("dekodingsnotat", () => {
  it("says how the file was read, with the byte-order-mark wording only when the copy adds it", () => {
    expect(dekodingsnotat({ tekst: "", koding: "windows-1252", bom: false }, false)).toBe(
      "lest som windows-1252; kopien er lagret som UTF-8.",
    );
    expect(dekodingsnotat({ tekst: "", koding: "windows-1252", bom: false }, true)).toBe(
      "lest som windows-1252; kopien er lagret som UTF-8 med merke (BOM), så Excel leser æ, ø og å riktig.",
    );
    expect(dekodingsnotat({ tekst: "", koding: "ibm865", bom: false }, false)).toBe(
      "lest som DOS-tegnsett (IBM 865); kopien er lagret som UTF-8. Et eldre system som skal lese kopien, må få den konvertert tilbake.",
    );
    expect(dekodingsnotat({ tekst: "", koding: "blandet", bom: false, avvik: 2 }, false)).toBe(
      "UTF-8 med 2 tegn i windows-1252 inni; de er lest som det, og kopien er lagret som UTF-8.",
    );
    expect(dekodingsnotat({ tekst: "", koding: "utf-8", bom: true }, false)).toBeUndefined();
    expect(dekodingsnotat({ tekst: "", koding: "utf-16", bom: false }, true)).toBeUndefined();
  });
});

describe("bytes and line ends", () => {
  it("round-trips Base64 over more than one slice", () => {
    const stor = new Uint8Array(100_000).map((_, i) => (i * 7) % 256);
    const b64 = tilBase64(stor);
    expect(b64).toBe(Buffer.from(stor).toString("base64"));
    expect(fraBase64(b64)).toEqual(stor);
    expect(binaerStreng(bytes([0, 0xe6, 0xff]))).toBe("\u0000æÿ");
  });

  it("tells and writes line-end styles", () => {
    expect(linjeskiftStil("a\r\nb\n")).toBe("crlf");
    expect(linjeskiftStil("a\nb")).toBe("lf");
    expect(medLinjeskift("a\r\nb\nc", "lf")).toBe("a\nb\nc");
    expect(medLinjeskift("a\r\nb\nc")).toBe("a\r\nb\r\nc");
  });
});

describe("JSON copies", () => {
  it("finds string contents, skipping escaped quotes, to the end when unclosed", () => {
    const t = '{"a": "x\\"y", "b": "uten slutt';
    expect(jsonStrenger(t).map((s) => t.slice(s.start, s.end))).toEqual(["a", 'x\\"y', "b", "uten slutt"]);
  });

  it("cuts a finding back into the string it overlaps most", () => {
    const t = '{"navn": "Ola"}';
    const funn = (start: number, end: number) => ({ id: "f", text: t.slice(start, end), start, end });
    const [klippet] = klippTilJsonStreng([funn(t.indexOf(":"), t.indexOf("Ola") + 3)], t);
    expect(klippet).toEqual({ id: "f", text: "Ola", start: 10, end: 13 });
    // Inside a string, or in no string at all: kept as it is.
    expect(klippTilJsonStreng([funn(10, 12), funn(8, 9)], t)).toEqual([funn(10, 12), funn(8, 9)]);
    // Nothing but white space of the string left: dropped.
    const u = '{"a": " ", "b": 1}';
    expect(klippTilJsonStreng([{ text: "", start: 6, end: 12 }], u)).toEqual([]);
  });

  it("quotes bare codes and leaves codes inside strings alone", () => {
    expect(siterKoderIJson('{"navn": [PERSON_1]}')).toBe('{"navn": "[PERSON_1]"}');
    expect(siterKoderIJson('{"a": "[Person 1]", "b": [1, 2], "c": [Sted 4814887]}')).toBe(
      '{"a": "[Person 1]", "b": [1, 2], "c": "[Sted 4814887]"}',
    );
    expect(JSON.parse(siterKoderIJson('[[Person 2], [1]]'))).toEqual(["[Person 2]", [1]]);
  });
});

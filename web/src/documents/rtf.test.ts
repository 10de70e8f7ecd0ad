// RTF written by LibreOffice (testdata/rtf/brev.rtf, made by its lag.py) and
// hand-made control words through the RTF reader.
import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { lesRtf } from "./rtf";
import { binaerStreng } from "../grunn/tekstkoding";
import { hentTekst } from "./tekstuttrekk";

describe("RTF from LibreOffice", () => {
  it("reads paragraphs, table cells and \\u characters with their fallbacks, and leaves out the document's metadata", async () => {
    const bytes = new Uint8Array(readFileSync(new URL("../../testdata/rtf/brev.rtf", import.meta.url)));
    expect(binaerStreng(bytes)).toContain("\\u248\\'f8");
    const r = await hentTekst({ ext: "rtf" }, bytes);
    expect(r.text).toBe("Kjære Kari Nordmann,\nBlåbærsyltetøy fra Łódź – «sitat» € 100\nNavn\tFødselsnummer\t\nÅse Bjørnstad\t01020312345\t\nHilsen Øyvind");
    expect(r.notat).toBe("RTF: teksten er lest ut; kopien lagres som .txt uten formatering.");
    expect(r.rader).toHaveLength(1);
    expect(r.rader![0].avsnitt).toBe(true);
  });
});

describe("control words", () => {
  it.each([
    ["\\u248 and its fallback byte give one ø", "{\\rtf1 Bj\\u248\\'f8rn}", "Bjørn"],
    ["\\uc2 skips two fallback bytes", "{\\rtf1\\uc2 \\u8364\\'80\\'80 x}", "€ x"],
    ["a fallback character", "{\\rtf1 \\u321?od\\u378?}", "Łodź"],
    ["negative numbers", "{\\rtf1 \\u-4064?}", "\uf020"],
    ["surrogates are dropped", "{\\rtf1 a\\u-10179?\\u-8704?b}", "ab"],
    ["the fallback ends with its group", "{\\rtf1\\uc3 {\\u229}bc}", "åbc"],
    ["windows-1252 bytes by default", "{\\rtf1 \\'93sitat\\'94 \\'80}", "“sitat” €"],
    ["a code page", "{\\rtf1\\ansi\\ansicpg1250 \\'b9}", "ą"],
    ["double-byte code page bytes read together", "{\\rtf1\\ansicpg932 \\'82\\'a0}", "あ"],
    ["an unknown code page falls back to windows-1252", "{\\rtf1\\ansicpg4711 \\'e6}", "æ"],
    ["the Mac character set", "{\\rtf1\\mac \\'8a}", "ä"],
    ["destinations are skipped", "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\info{\\author Kari}}{\\*\\generator LO}{\\pict\\pngblip 89504e47}{\\stylesheet{Normal;}}Tekst}", "Tekst"],
    ["\\bin skips its bytes", "{\\rtf1 a\\bin3 {}}b}", "ab"],
    ["control symbols", "{\\rtf1 a\\~b\\_c\\-d\\{\\}\\\\}", "a b-cd{}\\"],
    ["named characters", "{\\rtf1 \\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet\\tab|}", "—–‘’“”•\t|"],
    ["a backslash before a line break", "{\\rtf1 a\\\nb}", "a\nb"],
    ["plain line breaks are ignored", "{\\rtf1 Kari\r\n Nordmann}", "Kari Nordmann"],
    ["runs of line breaks become two, and the text is trimmed", "{\\rtf1 \\par a\\par\\par\\par\\par b\\par}", "a\n\nb"],
    ["unbalanced closing braces", "{\\rtf1 a}}}b", "ab"],
  ])("%s", (_n, rtf, tekst) => {
    expect(lesRtf(rtf)).toBe(tekst);
  });

  it("keeps its groups on a stack of its own, so deep nesting cannot overflow", () => {
    const n = 200_000;
    expect(lesRtf("{\\rtf1 " + "{".repeat(n) + "Kari" + "}".repeat(n) + " Nordmann}")).toBe("Kari Nordmann");
  });
});

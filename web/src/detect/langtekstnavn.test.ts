// A lone given name far down a long text from the person named in full is still found:
// the words of the persons a text names in full must not hide the same words standing alone.
import { describe, expect, it } from "vitest";
import { finnFunn } from "./finnfunn";
import { bitTekst, tilfeldig } from "./provetall";

const r = tilfeldig(7);
const BITER = ["Saken ", "ble ", "behandlet ", "i ", "møtet ", "på ", "tirsdag ", "og ", "vedtaket ", "sendes ", "ut ", "etter ", "fristen ", "for ", "klage "];
// Some 60,000 characters of ordinary prose in paragraphs of five sentences, no name in it.
const fyll = Array.from({ length: 1200 }, (_, i) => `${bitTekst(r, BITER, 8).trim()}.${i % 5 === 4 ? "\n\n" : " "}`).join("")
  .replace(/(^|[.\n] ?)(\p{Ll})/gu, (_, a, b) => a + b.toUpperCase());

const personer = (tekst: string, fra = 0) =>
  finnFunn(tekst, "f").filter((f) => f.type === "person" && f.start >= fra).map((f) => `${f.text}=${f.entityKey}`);

describe("a lone given name far from the full name", () => {
  it.each([
    ["Vi takker Sofia Jerpstad Jansen for samarbeidet.", "Fødselsnummeret er oppgitt, opplyste Sofia.", ["Sofia=person:sofia jerpstad jansen"]],
    ["Brevet ble sendt til Ingrid Haugland.", "Vi dro til hytta, og Ingrid hadde med seg kaffe.", ["Ingrid=person:ingrid haugland"]],
    // Two persons bear the name: it stands for itself.
    ["Møtet ledes av Petter Vangsnes og Petter Tveit.", "Det var ingen innsigelser, opplyste Petter.", ["Petter=person:petter"]],
    // A given name that is a word, opening a sentence, stays the word.
    ["Saken gjelder Liv Hansen.", "Liv er viktig for oss alle.", []],
  ])("%s … %s", (fullt, alene, ventet) => {
    const tekst = `${fullt}\n\n${fyll}\n\n${alene}\n`;
    expect(personer(tekst, 0).length).toBeGreaterThan(ventet.length);
    expect(personer(tekst, tekst.length - alene.length - 1)).toEqual(ventet);
    // The same name in a text of its own is found too.
    expect(personer(alene).length).toBe(ventet.length);
  });
});

describe("speaker lines far from a transcript", () => {
  const referat = "Kari: Da begynner vi.\nOla: Greit for meg.\nMbali: Jeg har et spørsmål om saken.\n";
  it("leave a label line of another part of the text a label, and keep the transcript's speakers", () => {
    const tekst = `${referat}\n\n${fyll}\n\nMatbloggen: Bestemor Enis harira\n\nHver ramadan lager vi harira hjemme.\n`;
    const navn = personer(tekst).map((p) => p.split("=")[0]);
    expect(navn).toEqual(expect.arrayContaining(["Kari", "Ola", "Mbali"]));
    expect(navn).not.toContain("Matbloggen");
    // Inside the transcript the same kind of line is a speaker.
    expect(personer(`${referat}Matbloggen: Jeg er enig.\n`).map((p) => p.split("=")[0])).toContain("Matbloggen");
  });
});

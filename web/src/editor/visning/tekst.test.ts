// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { tekstrader } from "../../documents/tekstuttrekk";
import type { Visningsfil } from "./kontrakt";
import { BITER_FRA, LINJER_PER_BIT, tekstGjengiver } from "./tekst";
import { finnGjengiver, gjengivere } from "./gjengivere";

const fil = (ext: string, text: string, ekstra: Partial<Visningsfil> = {}): Visningsfil => ({
  id: "1", name: `a.${ext}`, ext, path: "", relative: `a.${ext}`, size: text.length, text, ...ekstra,
});
const linjer = (n: number) => Array.from({ length: n }, (_, i) => `linje ${i + 1}`).join("\n");

describe("tekstGjengiver", () => {
  it.each([
    [BITER_FRA, 0, []],
    [BITER_FRA + 1, 11, [...Array(10).fill(LINJER_PER_BIT), 1]],
  ])("%i lines make %i pieces", async (n, biter, størrelser) => {
    const v = await tekstGjengiver.gjengi(new Uint8Array(), fil("txt", linjer(n)), document);
    expect(v.art).toBe("tekst");
    const deler = Array.from(v.rot.querySelectorAll(".vis-bit"));
    expect(deler).toHaveLength(biter);
    expect(deler.map((d) => d.children.length)).toEqual(størrelser);
    expect(v.rot.querySelectorAll("p")).toHaveLength(n);
  });

  it("drops the CR of CR LF and holds empty lines with a break", async () => {
    const v = await tekstGjengiver.gjengi(new Uint8Array(), fil("txt", "Ola\r\n\r\nKari <b>x</b>\r\n"), document);
    const p = Array.from(v.rot.querySelectorAll(".vis-ark > p"));
    expect(p.map((e) => e.textContent)).toEqual(["Ola", "", "Kari <b>x</b>", ""]);
    expect(p[1]!.innerHTML).toBe("<br>");
    expect(v.rot.querySelector("b")).toBeNull();
    expect(v.rot.className).toBe("vis-tekst");
  });

  it("shows an empty text as one empty line", async () => {
    const v = await tekstGjengiver.gjengi(new Uint8Array(), fil("txt", ""), document);
    expect(v.rot.querySelectorAll("p")).toHaveLength(1);
  });

  it("shows a CSV as a table of its rows, in pieces when long, and without rows as lines", async () => {
    const text = "navn;fnr\nOla;010101\nKari;020202";
    const v = await tekstGjengiver.gjengi(new Uint8Array(), fil("csv", text, { rader: tekstrader(text, true) }), document);
    const celler = Array.from(v.rot.querySelectorAll("table.vis-csv tr")).map((tr) => Array.from(tr.children, (td) => td.textContent));
    expect(celler).toEqual([["navn", "fnr"], ["Ola", "010101"], ["Kari", "020202"]]);

    const lang = Array.from({ length: BITER_FRA + 1 }, (_, i) => `Ola;${i}`).join("\n");
    const stor = await tekstGjengiver.gjengi(new Uint8Array(), fil("csv", lang, { rader: tekstrader(lang, true) }), document);
    expect(stor.rot.querySelectorAll("tbody.vis-bit")).toHaveLength(11);
    expect(stor.rot.querySelectorAll("tr")).toHaveLength(BITER_FRA + 1);

    const uten = await tekstGjengiver.gjengi(new Uint8Array(), fil("csv", text, { rader: [] }), document);
    expect(uten.rot.querySelector("table")).toBeNull();
    expect(uten.rot.querySelectorAll("p")).toHaveLength(3);
  });
});

describe("gjengivere", () => {
  it("takes the first renderer whose extension set holds the kind", () => {
    expect(["txt", "md", "csv", "json", "rtf", "log"].every((e) => finnGjengiver(e) === tekstGjengiver)).toBe(true);
    expect(finnGjengiver("PNG")).toBe(gjengivere[0]);
    expect(finnGjengiver("constructor")).toBeUndefined();
    expect(finnGjengiver("exe")).toBeUndefined();
  });
});

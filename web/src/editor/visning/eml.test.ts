// @vitest-environment jsdom
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { hentTekst } from "../../documents/tekstuttrekk";
import type { Visningsfil } from "./kontrakt";
import { emlGjengiver, lesDel } from "./eml";

const testdata = (navn: string) => new Uint8Array(readFileSync(join(import.meta.dirname, "testdata", navn)));

async function vis(navn: string) {
  const bytes = testdata(navn);
  const ext = navn.split(".").pop()!;
  const { text } = await hentTekst({ ext }, bytes);
  return emlGjengiver.gjengi(bytes, { id: "1", name: navn, ext, path: "", relative: navn, size: bytes.length, text }, document);
}

const visTekst = (text: string, ext = "eml") =>
  emlGjengiver.gjengi(new Uint8Array(), { id: "1", name: "a", ext, path: "", relative: "a", size: 0, text } as Visningsfil, document);

const tekster = (rot: ParentNode, utvalg: string) => Array.from(rot.querySelectorAll(utvalg), (e) => e.textContent);

describe("lesDel", () => {
  it("reads header pairs, folded values and nameless lines", () => {
    const del = lesDel("Subject: Hei\r\n  der\r\nrar linje\r\nX-Tom:\r\n\r\nkropp\r\n");
    expect(del.hode).toEqual([["Subject", "Hei\n  der"], ["", "rar linje"], ["X-Tom", ""]]);
    expect(del.kropp).toBe("kropp\r\n");
    expect(lesDel("Subject: bare hode").kropp).toBe("");
  });
});

describe("emlGjengiver", () => {
  it("shows a Python-made multipart/alternative mail with its attachment, and its HTML only as text in the stripe", async () => {
    const v = await vis("alternativ.eml");
    expect(v.art).toBe("eml");
    const kort = v.rot.querySelector("article.ml")!;
    expect(tekster(kort, ".ml-subj")).toEqual(["Søknad om permisjon"]);
    const rader = Array.from(kort.querySelectorAll<HTMLElement>(".ml-row"));
    // Tree order is the mail's order; the flex order puts them as a mail program does.
    expect(rader.map((r) => [r.querySelector(".ml-k")!.textContent, r.style.order])).toEqual([["Dato", "6"], ["Til", "2"], ["Fra", "1"]]);
    expect(rader.every((r) => r.querySelector(".ml-k")!.classList.contains("nt"))).toBe(true);
    expect(tekster(kort, ".ml-b p")).toEqual(["Hei Kari,", "", "> sitert linje", "Hilsen Ola", "", ""]);
    expect(kort.querySelector(".ml-sitat")!.textContent).toBe("> sitert linje");
    // A PDF is cleaned as a file of its own and put back into the copy.
    expect(kort.querySelector(".ml-att.nt")!.textContent).toMatch(/^Vedlegg: attest\.pdf.*Renses som egen fil$/);

    const stripe = v.stripe!;
    expect(stripe.className).toBe("eml-stripe");
    expect(tekster(stripe, ".eml-skjult > h3")).toEqual(["Felt e-postprogrammet ikke viser"]);
    expect(tekster(stripe, ".eml-felt")).toContain("X-Kundenr: 12345");
    expect(tekster(stripe, "h4")).toEqual(["Annen utgave (text/html)"]);
    const rå = stripe.querySelector("pre.eml-rå")!;
    expect(rå.textContent).toContain("<script>");
    // Nothing of the HTML part became elements.
    for (const tag of ["script", "img", "b", "iframe"]) expect(v.rot.querySelector(tag) ?? stripe.querySelector(tag)).toBeNull();
  });

  it("shows a text attachment's words for review, kept and cleaned, and names the picture the copy takes out", async () => {
    const v = await vis("vedlegg.eml");
    const kort = v.rot.querySelector("article.ml")!;
    const vedlegg = kort.querySelector(".ml-vedlegg")!;
    expect(tekster(vedlegg, ".ml-att > span")).toEqual(["Vedlegg: notat.txt", "Renses i kopien"]);
    expect(tekster(vedlegg, "p").filter(Boolean)).toEqual(["Kari Nordmann ringte om saken.", "Hun bor i Storgata 5."]);
    expect(tekster(kort, ":scope > .ml-att > span")).toEqual(["Vedlegg: bilde.png", "Tas ut av kopien"]);
    // What is shown stands in the text the findings are counted on, so each word can be marked.
    const bytes = testdata("vedlegg.eml");
    const { text } = await hentTekst({ ext: "eml" }, bytes);
    expect(text).toContain("Kari Nordmann ringte om saken.");
  });

  it("shows the three messages of a Python-made mbox in order", async () => {
    const v = await vis("tre.mbox");
    expect(tekster(v.rot, ".ml-subj")).toEqual(["Melding 1", "Melding 2", "Melding 3"]);
    expect(tekster(v.rot, ".ml-b p:first-child")).toEqual(["Tekst 1", "Tekst 2", "Tekst 3"]);
  });

  it.each([
    [
      "two From headers show the first, and the second nowhere",
      "From: a@example.no\nFrom: b@example.no\nSubject: x\n\nkropp",
      (v: Awaited<ReturnType<typeof visTekst>>) => {
        expect(tekster(v.rot, ".ml-v")).toEqual(["a@example.no"]);
        expect(v.stripe).toBeUndefined();
      },
    ],
    [
      "a folded Subject keeps its line break and the continuation's blank",
      "Subject: Første del\n\tandre del\n\nkropp",
      (v: Awaited<ReturnType<typeof visTekst>>) => expect(tekster(v.rot, ".ml-subj")).toEqual(["Første del\n\tandre del"]),
    ],
    [
      "a message without a subject gets an empty title first",
      "To: kari@example.no\n\nkropp",
      (v: Awaited<ReturnType<typeof visTekst>>) => {
        const hode = v.rot.querySelector(".ml-h")!;
        expect(hode.firstElementChild!.className).toBe("ml-subj");
        expect(hode.firstElementChild!.textContent).toBe("");
      },
    ],
    [
      "an attachment without a name is listed as vedlegg",
      'Content-Type: multipart/mixed; boundary=b1\n\nfør\n--b1\nContent-Type: text/plain\n\nHei\n--b1\nContent-Type: application/octet-stream\nContent-Disposition: attachment\n\nxx\n--b1--\n',
      (v: Awaited<ReturnType<typeof visTekst>>) => {
        expect(tekster(v.rot, ".ml-att > span:first-child")).toEqual(["Vedlegg: vedlegg"]);
        expect(tekster(v.rot, ".ml-b p")).toEqual(["Hei", ""]);
      },
    ],
    [
      "a multipart body without a boundary is one other part",
      "Content-Type: multipart/mixed\nX-A: 1\n\nrå kropp",
      (v: Awaited<ReturnType<typeof visTekst>>) => {
        expect(tekster(v.rot, ".ml-b p")).toEqual([]);
        expect(tekster(v.stripe!, "h4")).toEqual(["Annen utgave (multipart/mixed)"]);
        expect(tekster(v.stripe!, ".eml-felt")).toEqual(["Content-Type: multipart/mixed", "X-A: 1"]);
      },
    ],
  ])("%s", async (_navn, tekst, sjekk) => {
    sjekk(await visTekst(tekst));
  });

  it("takes exactly its extensions", () => {
    expect(["eml", "emlx", "mbox", "msg"].every(emlGjengiver.kan)).toBe(true);
    expect(emlGjengiver.kan("txt")).toBe(false);
  });
});

import { describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import { hentTekst, lesefeilTekst, type Tekstuttrekk } from "./tekstuttrekk";
import { docx, dokument, kontorfil } from "./testhjelp";
import { lesDocx, wordDelRekkefolge } from "./word";

const linjer = (u: Tekstuttrekk) => u.text.split("\n");
const blokktekst = (u: Tekstuttrekk) => (u.blocks ?? []).map((b) => u.text.slice(b.start, b.end));

describe("Word reading", () => {
  it("reads python-docx's split runs, tab pieces, table rows, header, footer and properties", async () => {
    const u = await hentTekst({ ext: "docx" }, kontorfil("python-docx.docx"));
    expect(linjer(u).slice(0, 8)).toEqual([
      "Søker: Ola Nordmann, født 01017012345.",
      "Navn:",
      "Kari Nordmann",
      "Navn",
      "Fødselsnummer",
      "Per Hansen",
      "17054512345",
      "Liten tekst",
    ]);
    const rader = (u.rader ?? []).map((r) => r.map((s) => u.text.slice(s.start, s.end)));
    expect(rader).toEqual([
      ["Navn:", "Kari Nordmann"],
      ["Navn", "Fødselsnummer"],
      ["Per Hansen", "17054512345"],
    ]);
    expect(u.text).toContain("\n\nSaksbehandler Per Hansen\n\nAdresse: Storgata 5, 0155 Oslo");
    expect(u.sporet).toBeUndefined();
    // The title is a counted property text once; the author's name is extra text.
    const tittel = u.blocks!.filter((b) => u.text.slice(b.start, b.end) === "Vedtak for Ola Nordmann");
    expect(tittel).toHaveLength(1);
    expect(tittel[0].utenTelling).toBeUndefined();
    const forfatter = u.blocks!.find((b) => u.text.slice(b.start, b.end) === "Kari Nordmann" && b.utenTelling);
    expect(forfatter).toBeDefined();
    expect(blokktekst(u)).toEqual(expect.arrayContaining(["Per Hansen", "fnr 01017012345", "Ringt Ola på 912 34 567"]));
  });

  it("reads LibreOffice's tracked changes of two authors, footnote, comment and custom properties", async () => {
    const u = await hentTekst({ ext: "docx" }, kontorfil("libreoffice-endringer.docx"));
    const synlig = u.blocks!.find((b) => u.text.slice(b.start, b.end) === "Søker: Ola Nordmann, bor i Storgata 5.")!;
    const original = u.blocks!.find((b) => u.text.slice(b.start, b.end) === "Søker: Kari Hansen, bor i Storgata 5.")!;
    expect(synlig.sporet).toMatchObject({ avsnitt: 0, lesning: 0 });
    expect(original.sporet).toMatchObject({ avsnitt: 0, lesning: 1 });
    expect(u.sporet).toEqual([{ andre: [original], synlig: [synlig] }]);
    // Marks: the inserted name, the deleted name and the shared text are three sources.
    const kilde = synlig.sporet!.kilde!;
    expect(kilde).toHaveLength(synlig.end - synlig.start);
    expect(new Set(kilde.replace(/\s/g, ""))).toEqual(new Set(["\ue000", "\ue001"]));
    expect(new Set(original.sporet!.kilde!.replace(/\s/g, ""))).toEqual(new Set(["\ue000", "\ue002"]));
    for (const t of [
      "Fotnote: ring Lise Berg på 22 33 44 55.",
      "Kommentar: sjekk med Hans Olsen",
      "Topptekst: Per Leder",
      "Bunntekst: Lillevegen 7",
      "Notat om Kari Hansen",
      "Ola Nordmann",
      "01017012345",
      "Kari Saksbehandler",
    ])
      expect(blokktekst(u), t).toContain(t);
    const rader = (u.rader ?? []).map((r) => r.map((s) => u.text.slice(s.start, s.end)));
    expect(rader).toContainEqual(["Anne Olsen", "98765432"]);
  });

  it.each([
    {
      navn: "a value split over runs is one text",
      kropp: "<w:p><w:r><w:t>Ola</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\"> Nord</w:t></w:r><w:r><w:t>mann</w:t></w:r></w:p>",
      linjer: ["Ola Nordmann"],
    },
    {
      navn: "a no-break hyphen reads as a hyphen, breaks as blanks, a tab stop is no tab",
      kropp:
        '<w:p><w:pPr><w:tabs><w:tab w:val="left" w:pos="720"/></w:tabs></w:pPr><w:r><w:t>Tlf 22</w:t><w:noBreakHyphen/><w:t>33</w:t><w:br/><w:t>neste</w:t></w:r></w:p>',
      linjer: ["Tlf 22-33 neste"],
    },
    {
      navn: "entities and CDATA are decoded, field instructions read",
      kropp: '<w:p><w:r><w:t>Ola &amp; Kari &#248;</w:t></w:r><w:r><w:instrText> HYPERLINK "mailto:ola@eksempel.no" </w:instrText></w:r></w:p>',
      linjer: ['Ola & Kari ø HYPERLINK "mailto:ola@eksempel.no"'],
    },
    {
      navn: "a text box inside a paragraph is its own paragraph",
      kropp:
        "<w:p><w:r><w:t>Før</w:t></w:r><w:r><w:pict><w:txbxContent><w:p><w:r><w:t>Inne i boksen</w:t></w:r></w:p></w:txbxContent></w:pict></w:r><w:r><w:t>etter</w:t></w:r></w:p>",
      linjer: ["Før  etter", "Inne i boksen"],
    },
    {
      navn: "a deleted and an inserted name give both readings",
      kropp:
        '<w:p><w:r><w:t xml:space="preserve">Til </w:t></w:r><w:del w:author="A"><w:r><w:delText>Kari</w:delText></w:r></w:del><w:ins w:author="B"><w:r><w:t>Ola</w:t></w:r></w:ins></w:p>',
      linjer: ["Til Ola", "Til Kari"],
    },
    {
      navn: "layered changes give the all-text reading and one per reviewer",
      kropp:
        '<w:p><w:ins w:author="A"><w:r><w:t>Ola</w:t></w:r><w:del w:author="B"><w:r><w:delText xml:space="preserve"> Nordmann</w:delText></w:r></w:del></w:ins><w:r><w:t xml:space="preserve"> bor her</w:t></w:r></w:p>',
      linjer: ["Ola bor her", "bor her", "Ola Nordmann bor her"],
    },
  ])("$navn", async ({ kropp, linjer: forventet }) => {
    const u = await lesDocx(await docx({ "word/document.xml": dokument(kropp) }));
    expect(u.text.split("\n").filter(Boolean)).toEqual(forventet);
  });

  it("reads a header that binds the Word namespace to another prefix, and parts in natural order", async () => {
    const topp = (t: string) => `<x:hdr xmlns:x="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><x:p><x:r><x:t>${t}</x:t></x:r></x:p></x:hdr>`;
    const u = await lesDocx(
      await docx({
        "word/header10.xml": topp("ti"),
        "word/header2.xml": topp("to"),
        "word/document.xml": dokument("<w:p><w:r><w:t>kropp</w:t></w:r></w:p>"),
        "word/footer1.xml": `<w:ftr xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:p><w:r><w:t>bunn</w:t></w:r></w:p></w:ftr>`,
      }),
    );
    expect(u.text.split("\n").filter(Boolean)).toEqual(["kropp", "to", "ti", "bunn"]);
    expect(wordDelRekkefolge(["x/a.xml", "word/comments.xml", "word/footnotes.xml", "word/header1.xml", "word/document.xml"])).toEqual([
      "word/document.xml",
      "word/header1.xml",
      "word/footnotes.xml",
      "word/comments.xml",
      "x/a.xml",
    ]);
  });

  it("refuses a package that inflates past the limit with the reason shown to the user", async () => {
    const bytes = kontorfil("bombe.docx");
    const feil = await hentTekst({ ext: "docx" }, bytes).catch((e) => e);
    expect(lesefeilTekst(bytes, "docx", feil)).toBe("for stor når den pakkes ut (over 128 MiB)");
    const skadet = bytes.slice(0, 2000);
    const feil2 = await hentTekst({ ext: "docx" }, skadet).catch((e) => e);
    expect(lesefeilTekst(skadet, "docx", feil2)).toBe("skadet eller avkuttet (zipen lot seg ikke åpne)");
    }, tidsgrense(60000));
});

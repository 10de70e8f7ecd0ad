// @integrasjon: starts Python, uuencode
// Messages written by Python's email and mailbox packages, sharutils and
// vobject go through the e-mail reader; every rewritten message is read back by
// postal-mime, and calendar and card parts by ical.js.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import ICAL from "ical.js";
import PostalMime from "postal-mime";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import {
  byttIVedleggsnavn,
  dekodDel,
  dekodKodedeOrd,
  fjernKodedeBlokker,
  fraQuotedPrintable,
  fraUtf7,
  fraUuencode,
  gyldigeHoder,
  KILDEFORM,
  leggKodelisteIEpost,
  lesEpost,
  lesMime,
  medKildeform,
  merkKildeform,
  rfc2231,
  tegnreferanser,
  utenKodeadresser,
  settInnVedlegg,
  type Epostvedlegg,
} from "./epost";
import { htmlTekst } from "./htmltekst";
import { binaerStreng } from "../grunn/tekstkoding";
import { hentTekst, type Tekstuttrekk } from "./tekstuttrekk";
import { epostvedlegg } from "./epostleser";

let mappe: string;
const fil = (navn: string) => new Uint8Array(readFileSync(join(mappe, navn)));
const les = (navn: string) => hentTekst({ ext: navn.split(".").pop()! }, fil(navn));
const tilBytes = (t: string) => new TextEncoder().encode(t);
const latin1 = (t: string) => Uint8Array.from(t, (c) => c.charCodeAt(0));

beforeAll(() => {
  mappe = mkdtempSync(join(tmpdir(), "epost-"));
  execFileSync("/usr/bin/python3", [join(__dirname, "testdata/lag_epost.py"), mappe]);
});
afterAll(() => rmSync(mappe, { recursive: true, force: true }));

/** The rewritten message as an independent reader sees it. */
async function tolk(tekst: string) {
  return PostalMime.parse(tilBytes(tekst));
}

/** No part of the copy may still carry encoded bytes. */
function utenKodedeData(tekst: string) {
  expect(tekst).not.toMatch(/^content-transfer-encoding:\s*(base64|quoted-printable)/im);
  expect(tekst).not.toMatch(/^[A-Za-z0-9+/]{60,}={0,2}\r?$/m);
}

describe("messages written by Python's email package", () => {
  it.each([
    // Its two PDFs are handed out to be cleaned as files of their own, not taken out.
    ["vedtak.eml", 0],
    ["videresendt.eml", 2],
    ["nestet.eml", 1],
    ["kort.eml", 2],
    ["tegnsett.eml", 4],
    ["uuencode.eml", 1],
    ["utf16.eml", 0],
    ["apple.emlx", 0],
  ])("%s parses again with text parts only and the headers decoded", async (navn, antallFjernet) => {
    const r = await les(navn);
    utenKodedeData(r.text);
    const m = await tolk(r.text);
    expect(m.from).toMatchObject({ name: "Øyvind Ås", address: "oyvind.as@eksempel.no" });
    expect(m.to).toEqual([
      { name: "Nordmann, Kari", address: "kari.nordmann@eksempel.no" },
      { name: "Per Hansen", address: "per@eksempel.no" },
    ]);
    expect(m.cc).toEqual([{ name: "Åse Bjørnstad", address: "ase@eksempel.no" }]);
    for (const v of m.attachments) {
      expect(["text/plain", "message/rfc822", "text/vcard", "text/calendar", "text/x-vcard"]).toContain(v.mimeType);
      const innhold = typeof v.content === "string" ? v.content : new TextDecoder().decode(v.content);
      expect(innhold).not.toMatch(/[\u0000-\u0008]/);
    }
    expect(r.linjeskift).toBe(navn.endsWith(".emlx") ? "lf" : "crlf");
    if (antallFjernet === 0) expect(r.notat ?? "").not.toMatch(/vedlegg tatt ut/);
    else expect(r.notat).toContain(`${antallFjernet} vedlegg tatt ut av kopien (kan ikke renses inne i e-posten): «`);
    expect(r.rader?.every((rad) => rad.avsnitt)).toBe(true);
  });

  it("decodes subject, bodies and names, drops trace headers and takes out the PDFs", async () => {
    const r = await les("vedtak.eml");
    const m = await tolk(r.text);
    expect(m.subject).toBe("Søknad om støtte for Øyvind – vedtak");
    expect(r.text).toMatch(/^Subject: Søknad om støtte for Øyvind – vedtak$/m);
    for (const h of ["Received", "DKIM-Signature", "X-Mailer", "X-Originating-IP"]) expect(r.text).not.toMatch(new RegExp(`^${h}:`, "mi"));
    // Labelled iso-8859-1, really UTF-8.
    expect(m.text).toContain("fødselsnummeret til Øyvind står i vedlegget.\nHilsen Åse");
    expect(m.html).toContain("fødselsnummeret til Øyvind står i vedlegget. &lt;ikke markup&gt; &amp; mer.");
    expect(m.html).toContain('href="mailto:kari.nordmann@eksempel.no"');
    expect(r.text).toContain("[Vuzuv: vedlegget «faktura.pdf» (application/pdf, 120 kB) er tatt ut av kopien. Vuzuv renser ikke vedlegg inne i en e-post. Rens vedlegget som egen fil.]");
    const navn = m.attachments.map((v) => v.filename);
    expect(navn).toEqual(["faktura.pdf.fjernet.txt", "søknad om støtte til barnehageplass for Øyvind Åsen våren 2025.pdf.fjernet.txt"]);
    // The note stands until the copy writer puts the cleaned PDF back; the reader does not call them taken out.
    expect(r.notat).toBeUndefined();
    expect([...r.text.matchAll(/^X-Vuzuv-Vedlegg: (\d+)$/gm)].map((x) => x[1])).toEqual(["1", "2"]);
    const ut = epostvedlegg(fil("vedtak.eml"), "eml");
    expect(ut.map((v) => [v.nr, v.navn, v.type])).toEqual([
      [1, "faktura.pdf", "application/pdf"],
      [2, "søknad om støtte til barnehageplass for Øyvind Åsen våren 2025.pdf", "application/pdf"],
    ]);
    expect(binaerStreng(ut[0].bytes.subarray(0, 5))).toBe("%PDF-");
  });

  it("keeps a forwarded message with its own attachment taken out, and knows TNEF by its signature", async () => {
    const r = await les("videresendt.eml");
    expect(r.text).toMatch(/^Content-Type: message\/rfc822\nContent-Transfer-Encoding: 8bit/m);
    const m = await tolk(r.text);
    const indre = m.attachments.find((v) => v.mimeType === "message/rfc822")!;
    const indreTekst = typeof indre.content === "string" ? indre.content : new TextDecoder().decode(indre.content);
    const im = await tolk(indreTekst);
    expect(im.subject).toBe("Opprinnelig: journalnotat");
    expect(im.text).toContain("Journalnotat for Kari Nordmann, født 01.02.1980.");
    expect(im.attachments.map((v) => v.filename)).toEqual(["røntgen.png.fjernet.txt"]);
    expect(r.text).toContain("[Vuzuv: vedlegget «data.bin» (Outlook TNEF/winmail.dat, 2 kB) er tatt ut av kopien.");
    expect(r.notat).toContain("«røntgen.png», «data.bin»");
  });

  it("reads eight levels of nesting and the ninth as a single part", async () => {
    const r = await les("nestet.eml");
    for (let n = 1; n <= 8; n++) expect(r.text).toContain(`Nivå ${n}: Åse`);
    expect(r.text).not.toContain("Nivå 9");
    expect(r.text).not.toContain("Innerst inne");
    expect(r.text).toContain("[Vuzuv: vedlegget «(uten navn)» (multipart/mixed, 1 kB) er tatt ut av kopien.");
  });

  it("reads a mailbox message by message, each ending in one line break", async () => {
    const r = await les("tre.mbox");
    // The «workbook» is no package, only its name: it is taken out, not handed to the workbook's maker.
    expect(r.notat).toBe("postboks med 3 melding(er) 1 vedlegg tatt ut av kopien (kan ikke renses inne i e-posten): «lønn.xlsx»");
    expect(epostvedlegg(fil("tre.mbox"), "mbox")).toEqual([]);
    const biter = r.text.split(/^(?=From )/m);
    expect(biter).toHaveLength(3);
    for (const [i, bit] of biter.entries()) {
      expect(bit).toMatch(i < 2 ? /[^\n]\n\n$/ : /[^\n]\n$/);
      const m = await tolk(bit.slice(bit.indexOf("\n") + 1));
      expect(m.subject).toBe(`Melding ${i + 1}`);
      expect(m.text).toContain(">From the desk of Øyvind.");
    }
  });

  it("decodes calendar and card fields, takes out binary ones, and ical.js still reads them", async () => {
    const r = await les("kort.eml");
    const m = await tolk(r.text);
    const deler = Object.fromEntries(m.attachments.map((v) => [v.filename, typeof v.content === "string" ? v.content : new TextDecoder().decode(v.content)]));
    const kari = new ICAL.Component(ICAL.parse(deler["kari.vcf"]));
    expect(kari.getFirstPropertyValue("fn")).toBe("Kari Nordmann");
    expect(kari.getFirstPropertyValue("note")).toBe("Bor i Bjørnveien 3");
    expect(String(kari.getFirstPropertyValue("photo"))).toMatch(
      /^\[Vuzuv: feltet PHOTO \(6 kB binært\) er tatt ut av kopien\. Vuzuv renser ikke vedlegg inne i en e-post\. Rens vedlegget som egen fil\.\]$/,
    );
    const kal = new ICAL.Component(ICAL.parse(deler["mote.ics"]));
    const hendelse = kal.getFirstSubcomponent("vevent")!;
    expect(hendelse.getFirstPropertyValue("summary")).toBe("Møte med Kari Nordmann om søknaden");
    expect(String(hendelse.getFirstPropertyValue("attach"))).toContain("feltet ATTACH (4 kB binært)");
    const per = new ICAL.Component(ICAL.parse(deler["per.vcf"]));
    expect(per.getFirstPropertyValue("note")).toBe("Pårørende: Åse Bjørnstad");
    expect(r.notat).toContain("«PHOTO (felt i kalender/visittkort)», «ATTACH (felt i kalender/visittkort)»");
  });

  it("reads every charset and takes out what is not text", async () => {
    const r = await les("tegnsett.eml");
    expect(r.text).toContain("UTF-7: Kari Nordmann bor på Ås + Bø");
    expect(r.text).toContain("<p>Bjørn Åse   Nordmann</p>");
    expect(r.text).toContain("UTF-16: Åse Bjørnstad");
    expect(r.text).toContain("Кари Нордманн");
    expect(r.text).toContain("[Vuzuv: delen «(uten navn)» (text/plain, tegnsett us-ascii) lot seg ikke lese som tekst og er tatt ut av kopien.");
    expect(r.text).toContain("[Vuzuv: en del med ukjent koding («x-rot13») er tatt ut av kopien. Den kunne ikke leses, og slipper ikke gjennom.]");
    expect(r.text).not.toContain("Xnev");
    expect(r.text).toContain("\nSignert tekst fra Kari Nordmann.\n[Vuzuv: en PGP-blokk (SIGNATURE) er tatt ut av kopien.");
    expect(r.text).not.toMatch(/Hash: SHA256|iQEz|mQINB/);
    expect(r.notat).toContain("«(uten navn)», «text/plain», «PGP signature», «PGP public key block»");
  });

  it("unpacks a uuencoded text and takes out a uuencoded image", async () => {
    const r = await les("uuencode.eml");
    expect(r.text).toContain("[Vuzuv: den uuencodede filen «notat.txt» er pakket ut som tekst:]\nNotat om Kari Nordmann, tlf 912 34 567.");
    expect(r.text).toContain("[Vuzuv: den uuencodede filen «bilde.jpg» (3 kB) er tatt ut av kopien.");
    expect(r.text).not.toMatch(/^begin /m);
  });

  it("reads a UTF-16 file and an Apple Mail file", async () => {
    const a = await les("utf16.eml");
    expect(a.text).toContain("Hei Kari Nordmann, her er svaret fra Øyvind.");
    const b = await les("apple.emlx");
    expect(b.notat).toBe("Apple Mail-melding (.emlx): kopien lagres som .eml.");
    expect(b.text).not.toMatch(/plist|^\d+\s*$/m);
    expect((await tolk(b.text)).subject).toBe("UTF-16-fil");
  });

  it("gives a plain eml with nothing taken out no note", async () => {
    const r: Tekstuttrekk = await hentTekst({ ext: "eml" }, tilBytes("From: a@b.no\nSubject: Hei\n\nKari Nordmann\nbor her\n"));
    expect(r).toEqual({
      text: "From: a@b.no\nSubject: Hei\n\nKari Nordmann\nbor her\n",
      linjeskift: "lf",
      rader: [Object.assign([{ start: 0, end: 12 }, { start: 13, end: 25 }], { avsnitt: true }), Object.assign([{ start: 27, end: 40 }, { start: 41, end: 48 }], { avsnitt: true })],
    });
  });
});

describe("parts, one rule at a time", () => {
  const del = (hoder: string, kropp: string) => {
    const fjernet: string[] = [];
    return { tekst: lesMime(`${hoder}\n\n${kropp}`, 1, fjernet), fjernet };
  };

  it.each([
    ["base64 that does not decode", "Content-Type: image/png; name=x.png\nContent-Transfer-Encoding: base64", "A", "[Vuzuv: en del som ikke lot seg dekode (image/png) er tatt ut av kopien.]", ["x.png"]],
    ["uuencode without a begin line", "Content-Transfer-Encoding: x-uuencode", "M86)C\n", "[Vuzuv: en uuencodet del som ikke lot seg dekode er tatt ut av kopien.]", ["del"]],
    ["an unknown encoding", "Content-Type: text/plain\nContent-Transfer-Encoding: x-gzip", "abc", "[Vuzuv: en del med ukjent koding («x-gzip») er tatt ut av kopien. Den kunne ikke leses, og slipper ikke gjennom.]", ["text/plain"]],
    ["a binary attachment", "Content-Type: application/zip\nContent-Disposition: attachment; filename=\"a\\\"b.zip\"", "PK\u0003\u0004", "[Vuzuv: vedlegget «a\"b.zip» (application/zip, 1 kB) er tatt ut av kopien.", ['a"b.zip']],
    ["a part with no type but a name", "Content-Disposition: inline; filename=bilde", "xyz", "[Vuzuv: vedlegget «bilde» (ukjent type, 1 kB)", ["bilde"]],
    ["winmail.dat by name", "Content-Type: application/octet-stream; name=winmail.dat", "x", "(Outlook TNEF/winmail.dat, 1 kB)", ["winmail.dat"]],
    ["a UTF-32 part", "Content-Type: text/plain; charset=utf-32", "a\u0000\u0000\u0000", "tegnsett utf-32) lot seg ikke lese som tekst", ["(uten navn)"]],
  ])("takes out %s", (_n, hoder, kropp, notat, fjernet) => {
    const r = del(hoder, kropp);
    expect(r.tekst).toContain(notat);
    expect(r.tekst).toMatch(/^Content-Type: text\/plain; charset=utf-8$/m);
    expect(r.tekst).toMatch(/^Content-Transfer-Encoding: 8bit$/m);
    expect(r.fjernet).toEqual(fjernet);
  });

  it("gives a taken-out attachment a .fjernet.txt name with quotes as apostrophes", () => {
    expect(del('Content-Type: application/zip\nContent-Disposition: attachment; filename="a\\"b.zip"', "PK").tekst).toMatch(
      /^Content-Disposition: attachment; filename="a'b.zip.fjernet.txt"$/m,
    );
  });

  it.each([
    ["text/plain", "application/octet-stream; name=notat.txt", true],
    ["json", "application/json", true],
    ["an octet stream with a .pdf name", "application/octet-stream; name=a.pdf", false],
    ["delivery status", "message/delivery-status", true],
    ["audio", "audio/mpeg", false],
    ["a text name under another program's type", "application/x-txt; name=notat.txt", true],
    ["a text name under an image type", "image/png; name=notat.txt", false],
  ])("tells text from other parts: %s", (_n, ct, tekst) => {
    const r = del(`Content-Type: ${ct}`, "Kari Nordmann");
    expect(r.tekst.includes("Kari Nordmann")).toBe(tekst);
  });

  it("turns an RTF part into text and renames its attachment", () => {
    const r = del('Content-Type: application/rtf; name="brev.rtf"\nContent-Disposition: attachment; filename="brev.rtf"', "{\\rtf1\\ansi Kj\\'e6re Kari\\par}");
    expect(r.tekst).toContain('Content-Disposition: attachment; filename="brev.rtf.txt"');
    expect(r.tekst).toContain("[Vuzuv: RTF-dokumentet «brev.rtf» er gjort om til ren tekst i kopien.]\n\nKjære Kari");
    expect(r.fjernet).toEqual([]);
  });

  it("reads an octet stream that looks like a message as an embedded message", () => {
    const r = del("Content-Type: application/octet-stream\nContent-Transfer-Encoding: base64", btoa("From: kari@x.no\nSubject: =?utf-8?q?S=C3=B8knad?=\n\nHei"));
    expect(r.tekst).toContain("Content-Transfer-Encoding: 8bit\n\nFrom: kari@x.no\nSubject: Søknad\n\nHei\n");
  });

  it("marks a decoded text part as UTF-8, replacing the first charset and dropping the rest", () => {
    const r = del('Content-Type: text/plain; charset="iso-8859-1"; format=flowed; charset=x\nContent-Transfer-Encoding: quoted-printable', "Bj=F8rn");
    expect(r.tekst).toBe("Content-Type: text/plain; charset=utf-8; format=flowed\nContent-Transfer-Encoding: 8bit\n\nBjørn");
  });

  it("keeps the preamble and epilogue of a multipart and unfolds headers", () => {
    const m = "Content-Type: multipart/mixed;\n boundary=g\n\nforord\n\n--g\n\nen\n--g--\netterord\n";
    expect(lesMime(m, 0, [])).toBe("Content-Type: multipart/mixed; boundary=g\n\nforord\n\n--g\n\nen\n--g--\netterord\n");
  });

  it("reads a UTF-16 message given as bytes, and declares UTF-8 for a body that had no type", () => {
    const tekst = "Subject: Hei\r\n\r\nÅse\r\n";
    const b = new Uint8Array([0xff, 0xfe, ...new Uint8Array(new Uint16Array(Array.from(tekst, (c) => c.charCodeAt(0))).buffer)]);
    expect(lesEpost(binaerStreng(b)).tekst).toBe("Subject: Hei\nContent-Type: text/plain; charset=utf-8\n\nÅse\r\n");
  });
});

describe("headers", () => {
  it.each([
    ["Base64 UTF-8", "=?UTF-8?B?U8O4a25hZA==?=", "Søknad"],
    ["Q with underscores", "=?iso-8859-1?Q?Bj=F8rn_Nordmann?=", "Bjørn Nordmann"],
    ["space between words removed", "=?utf-8?q?Kari?= =?utf-8?q?_Nordmann?=", "Kari Nordmann"],
    ["a character split between words", "=?utf-8?B?w6U=?= =?utf-8?B?w7g=?= =?utf-8?q?=C3?= =?utf-8?q?=A6?=", "åøæ"],
    ["a language tag", "=?utf-8*no?q?=C3=A6?=", "æ"],
    ["an unknown charset read as UTF-8", "=?x-ukjent?q?=C3=A6?=", "æ"],
    ["a broken word stays", "=?utf-8?B?@@@?= ok", "=?utf-8?B?@@@?= ok"],
  ])("decodes encoded words: %s", (_n, inn, ut) => {
    expect(dekodKodedeOrd(inn)).toBe(ut);
  });

  it("quotes a decoded display name that holds a comma, so the address list stays two names", async () => {
    const r = lesMime("From: =?utf-8?q?Nordmann=2C_Kari?= <kari@x.no>\nTo: a@b.no\n\nx", 0, []);
    expect(r).toContain('From: "Nordmann, Kari" <kari@x.no>');
    expect((await tolk(r)).from).toMatchObject({ name: "Nordmann, Kari", address: "kari@x.no" });
  });

  // Writers that put the whole mailbox, or the bare address, in one encoded word.
  it.each([
    ["a mailbox in one word", "=?utf-8?q?=C3=98yvind_=C3=85s_<oyvind@x.no>?=", "Øyvind Ås <oyvind@x.no>", { name: "Øyvind Ås", address: "oyvind@x.no" }],
    ["a mailbox in Base64", "=?utf-8?b?w5h5dmluZCDDhXMgPG95dmluZEB4Lm5vPg==?=", "Øyvind Ås <oyvind@x.no>", { name: "Øyvind Ås", address: "oyvind@x.no" }],
    ["a name with a comma and its address", "=?utf-8?q?Nordmann=2C_Kari_<kari@x.no>?=", '"Nordmann, Kari" <kari@x.no>', { name: "Nordmann, Kari", address: "kari@x.no" }],
    ["a bare address", "=?utf-8?q?kari@x.no?=", "kari@x.no", { address: "kari@x.no" }],
    ["a name alone", "=?utf-8?b?w5h5dmluZCDDhXM=?=", "Øyvind Ås", { name: "Øyvind Ås" }],
  ])("reads a From header that is one encoded word: %s", async (_n, inn, ut, fra) => {
    const r = lesMime(`From: ${inn}\nTo: a@b.no\n\nx`, 0, []);
    expect(r).toContain(`From: ${ut}\n`);
    expect((await tolk(r)).from).toMatchObject(fra);
  });

  it("marks only the attachments it hands out: a sender's own mark is dropped, one inside an attached message is taken away when the copy is written", () => {
    const pdf = Buffer.from("%PDF-1.4\n%%EOF\n").toString("base64");
    const del = (navn: string) => `Content-Type: application/pdf; name="${navn}"\nContent-Disposition: attachment; filename="${navn}"\nContent-Transfer-Encoding: base64\n\n${pdf}\n`;
    const indre = `From: a@b.no\nContent-Type: multipart/mixed; boundary="i"\n\n--i\n${del("indre.pdf")}--i--\n`;
    const m = `From: a@b.no\nContent-Type: multipart/mixed; boundary="y"\n\n--y\nContent-Type: text/plain\nX-Vuzuv-Vedlegg: 1\n\nHei\n--y\n${del("ytre.pdf")}--y\nContent-Type: message/rfc822\n\n${indre}--y--\n`;
    const vedlegg: Epostvedlegg[] = [];
    const tekst = lesMime(m, 0, [], false, vedlegg);
    expect(vedlegg.map((v) => [v.nr, v.navn])).toEqual([[1, "ytre.pdf"], [2, "indre.pdf"]]);
    expect([...tekst.matchAll(/^X-Vuzuv-Vedlegg: (.*)$/gm)].map((x) => x[1])).toEqual(["1", "2"]);
    const bytes = vedlegg[0].bytes;
    const { tekst: kopi, satt } = settInnVedlegg(tekst, new Map(vedlegg.map((v) => [v.nr, { navn: v.navn, type: v.type, bytes }])));
    expect([...satt]).toEqual([1]);
    expect([...kopi.matchAll(/^X-Vuzuv-Vedlegg: (.*)$/gm)].map((x) => x[1])).toEqual(["renset"]);
    expect(kopi).toContain("Hei\n");
    expect(kopi).toContain("[Vuzuv: vedlegget «indre.pdf» (application/pdf, 1 kB) er tatt ut av kopien.");
  });

  it("repairs raw UTF-8 and windows-1252 header bytes and drops lines that are no headers", () => {
    const r = lesMime("From kari@x.no Tue Dec 15 09:00:00 2026\n" + binaerStreng(tilBytes("Subject: Søknad\nX-Navn: ")) + "Bj\xf8rn\n:uten navn\nbare tekst\nKjære Kari: hei\n\nx", 0, []);
    expect(r).toBe("Subject: Søknad\nX-Navn: Bjørn\n\nx");
  });

  it.each([
    ["a single extended value", "attachment; filename*=utf-8''s%C3%B8knad.pdf", 'attachment; filename="søknad.pdf"'],
    ["numbered pieces out of order", "attachment; filename*1*=%F8.pdf; filename*0*=iso-8859-1''%E6", 'attachment; filename="æø.pdf"'],
    ["plain and encoded pieces", "attachment; filename*0=\"s\"; filename*1*=%C3%B8k.pdf", 'attachment; filename="søk.pdf"'],
    ["a quote in the value", "inline; name*=''a%22b", `inline; name="a'b"`],
  ])("joins RFC 2231 parameters: %s", (_n, inn, ut) => {
    expect(rfc2231(inn)).toBe(ut);
  });
});

describe("decoders shared with the verifier", () => {
  it.each([
    ["soft line breaks and hex", "Bj=F8rn=\r\n Nordmann=3D", latin1("Bjørn Nordmann=")],
    ["soft break with trailing blanks", "a=  \nb", latin1("ab")],
    ["a character above 255 through windows-1252", "€", new Uint8Array([0x80])],
    ["a lone equals sign", "a=zz", latin1("a=zz")],
  ])("fraQuotedPrintable: %s", (_n, inn, ut) => {
    expect(fraQuotedPrintable(inn)).toEqual(ut);
  });

  it.each([
    ["a run ended by a hyphen", "Hi Mom -+Jjo--!", "Hi Mom -☺-!"],
    ["plus hyphen", "1 +- 1", "1 + 1"],
    ["Norwegian letters", "Bj+APg-rn", "Bjørn"],
    ["a run ended by another character", "+AOU.", "å."],
    ["a plus that begins nothing", "a + b", "a + b"],
  ])("fraUtf7: %s", (_n, inn, ut) => {
    expect(fraUtf7(inn)).toBe(ut);
  });

  it("fraUuencode reads what sharutils' uuencode writes", () => {
    const data = Uint8Array.from({ length: 1000 }, (_, i) => (i * 37) % 256);
    const kodet = execFileSync("uuencode", ["x.bin"], { input: data }).toString();
    expect(fraUuencode(kodet)).toEqual(data);
  });

  it.each([
    ["named", "&oslash;&AElig;&apos;&nbsp;", "øÆ'\u00a0"],
    ["numeric", "&#248;&#xE5;&#X1F600;", "øå😀"],
    ["windows-1252 range", "&#150;&#128;", "–€"],
    ["invalid numbers stay", "&#0;&#xD800;&#x110000;", "&#0;&#xD800;&#x110000;"],
    ["names without semicolon only up to 255", "&oslash &hellip &amp", "ø &hellip &"],
    ["unknown names stay", "&ukjent;", "&ukjent;"],
  ])("tegnreferanser: %s", (_n, inn, ut) => {
    expect(tegnreferanser(inn)).toBe(ut);
  });

  it("HTML keeps the references that stand for markup", () => {
    expect(htmlTekst('<a href="mailto:a%40b.no?subject=%22x%22">&lt;b&gt;&#60;script&#62;&amp;&amp;oslash;&nbsp;so\u00adft\u200b</a>')).toBe(
      `<a href="mailto:a@b.no?subject='x'">&lt;b&gt;&#60;script&#62;&amp;&oslash; soft</a>`,
    );
    expect(htmlTekst('<img src="%E0%A4%A">')).toBe('<img src="%E0%A4%A">');
  });

  it.each([
    ["no charset, UTF-8", tilBytes("Åse"), undefined, "Åse"],
    ["no charset, windows-1252", latin1("\xc5se"), undefined, "Åse"],
    ["latin-1 label holding UTF-8", tilBytes("Åse"), "ISO-8859-1", "Åse"],
    ["latin-1 label holding latin-1", latin1("\xc5se"), '"iso-8859-1"', "Åse"],
    ["windows-1252 euro", new Uint8Array([0x80]), "cp1252", "€"],
    ["IBM 865", new Uint8Array([0x86, 0x91]), "ibm865", "åæ"],
    ["ISO-2022-JP is seven-bit but no ASCII", new Uint8Array([0x1b, 0x24, 0x42, 0x24, 0x22, 0x1b, 0x28, 0x42]), "iso-2022-jp", "あ"],
    ["UTF-16 without zero bytes counts as undeclared", tilBytes("Åse"), "utf-16", "Åse"],
    ["UTF-16BE by name", new Uint8Array([0, 0xc5, 0, 0x73]), "utf-16be", "Ås"],
    ["UTF-16 by its zero bytes", new Uint8Array([0xc5, 0, 0x73, 0, 0x65, 0, 0x21, 0]), undefined, "Åse!"],
    ["a byte-order mark removed", new Uint8Array([0xef, 0xbb, 0xbf, 0x41]), undefined, "A"],
    ["an unknown charset holding UTF-8", tilBytes("ø"), "x-ukjent", "ø"],
    ["an unknown charset holding other bytes", latin1("\xf8"), "x-ukjent", null],
    ["control characters", new Uint8Array([0x41, 0x01]), undefined, null],
    ["UTF-32", new Uint8Array([0x41, 0, 0, 0]), "utf-32", null],
  ])("dekodDel: %s", (_n, b, tegnsett, ut) => {
    expect(dekodDel(b, tegnsett)).toBe(ut);
  });

  it("fjernKodedeBlokker takes out yEnc and BinHex and keeps what is outside them", () => {
    const fjernet: string[] = [];
    const t = fjernKodedeBlokker("før\n=ybegin line=128 size=3 name=a.bin\nabc\n=yend size=3\n(This file must be converted with BinHex 4.0)\n:abc\ndef:\netter", 0, fjernet);
    expect(t).toBe(
      "før\n[Vuzuv: en yEnc-kodet fil er tatt ut av kopien. Vuzuv renser ikke vedlegg inne i en e-post. Rens vedlegget som egen fil.]\n[Vuzuv: en BinHex-kodet fil er tatt ut av kopien. Vuzuv renser ikke vedlegg inne i en e-post. Rens vedlegget som egen fil.]\netter",
    );
    expect(fjernet).toEqual(["yEnc-blokk", "BinHex-blokk"]);
  });
});

describe("helpers of the copy writer", () => {
  const stor = (n: string) => n.toUpperCase();

  it("byttIVedleggsnavn replaces names in parameters and in the notes, and nowhere else", () => {
    const inn = [
      'Content-Type: text/plain; charset=utf-8; name=kari.pdf',
      'Content-Disposition: attachment; filename="kari.pdf.fjernet.txt"',
      "",
      "[Vuzuv: vedlegget «kari.pdf» (application/pdf, 3 kB) er tatt ut av kopien.]",
      "[Vuzuv: delen «kari.txt» (text/plain, tegnsett x) lot seg ikke lese som tekst og er tatt ut av kopien.]",
      "[Vuzuv: den uuencodede filen «kari.txt» er pakket ut som tekst:]",
      "[Vuzuv: RTF-dokumentet «kari.rtf» er gjort om til ren tekst i kopien.]",
      "Kari skrev «kari.pdf» er tatt ut; name=kari",
    ].join("\n");
    expect(byttIVedleggsnavn(inn, stor).split("\n")).toEqual([
      'Content-Type: text/plain; charset=utf-8; name="KARI.PDF"',
      'Content-Disposition: attachment; filename="KARI.PDF.FJERNET.TXT"',
      "",
      "[Vuzuv: vedlegget «KARI.PDF» (application/pdf, 3 kB) er tatt ut av kopien.]",
      "[Vuzuv: delen «KARI.TXT» (text/plain, tegnsett x) lot seg ikke lese som tekst og er tatt ut av kopien.]",
      "[Vuzuv: den uuencodede filen «KARI.TXT» er pakket ut som tekst:]",
      "[Vuzuv: RTF-dokumentet «KARI.RTF» er gjort om til ren tekst i kopien.]",
      "Kari skrev «kari.pdf» er tatt ut; name=kari",
    ]);
    expect(byttIVedleggsnavn("attachment; filename*=utf-8''%C3%B8.pdf", (n) => n + '"')).toBe(`attachment; filename*="ø.pdf'"`);
  });

  it("leggKodelisteIEpost appends to plain parts and puts HTML before the last body tag", () => {
    const m = lesMime(
      'Content-Type: multipart/mixed; boundary=y\n\n--y\nContent-Type: multipart/alternative; boundary=z\n\n--z\nContent-Type: text/plain\n\nHei\n--z\nContent-Type: text/html\n\n<body>Hei</body>\n--z--\n--y\nContent-Type: text/plain; name=a.txt\n\nvedlegg\n--y--\n',
      0,
      [],
    );
    const ut = leggKodelisteIEpost(m, "K1 = <Kari> & co")!;
    expect(ut).toContain("\n\nHei\n\nK1 = <Kari> & co\n--z\n");
    expect(ut).toContain('<body>Hei\n\n<pre class="vuzuv-kodeliste">K1 = &lt;Kari&gt; &amp; co</pre></body>');
    expect(ut).toContain("\n\nvedlegg\n--y--");
    expect(ut.replace(/\n\nK1 = <Kari> & co|\n\n<pre[^]*?<\/pre>/g, "")).toBe(m);
  });

  it.each([
    ["a single-part message", "Content-Type: text/plain\n\nHei\n"],
    ["a multipart whose only part is an attachment", "Content-Type: multipart/mixed; boundary=b\n\n--b\nContent-Disposition: attachment\n\nx\n--b--\n"],
    ["no blank line", "Subject: x"],
  ])("leggKodelisteIEpost gives nothing for %s", (_n, m) => {
    expect(leggKodelisteIEpost(m, "K1")).toBeUndefined();
  });

  it("a rewritten message with the list still parses", async () => {
    const r = await les("vedtak.eml");
    const m = await tolk(leggKodelisteIEpost(r.text, "[Person 1] = Kari")!);
    expect(m.text).toMatch(/\n\n\[Person 1\] = Kari\s*$/);
    expect(m.html).toContain('<pre class="vuzuv-kodeliste">[Person 1] = Kari</pre></body>');
  });
});

describe("codes in address and id headers", () => {
  /** Each header as Python's strict parser reads it: the value, or the error it raised. */
  function strengt(melding: string): Record<string, string> {
    const py = [
      "import email, email.policy, json, sys",
      "m = email.message_from_string(sys.stdin.read(), policy=email.policy.default)",
      "ut = {}",
      "for k in m.keys():",
      "    try: ut[k] = str(m[k]) + ('' if not getattr(m[k], 'defects', None) else ' (feil)')",
      "    except Exception as e: ut[k] = type(e).__name__",
      "print(json.dumps(ut))",
    ].join("\n");
    return JSON.parse(execFileSync("/usr/bin/python3", ["-c", py], { input: melding }).toString());
  }

  // Header, coded value, as written, as the strict parser reads it.
  const tilfeller: [string, string, string, string][] = [
    ["Message-ID", "<[E-post 3]>", "<=5BE-post=203=5D@kode.invalid>", "<=5BE-post=203=5D@kode.invalid>"],
    ["References", "<abc@d.no> <20261201.[Fødselsnummer 3]>", "<abc@d.no> <20261201=2E=5BF=C3=B8dselsnummer=203=5D@kode.invalid>", "<abc@d.no> <20261201=2E=5BF=C3=B8dselsnummer=203=5D@kode.invalid>"],
    ["From", "[Person 1] <[E-post 2]>", '"\\[Person 1]" <"[E-post 2]"@kode.invalid>', '"[Person 1]" <"[E-post 2]"@kode.invalid>'],
    ["To", '"[Person 1]" <kari@example.no>, Per <[E-post 4]>', '"[Person 1]" <kari@example.no>, Per <"[E-post 4]"@kode.invalid>', '"[Person 1]" <kari@example.no>, Per <"[E-post 4]"@kode.invalid>'],
    ["Cc", "[E-post 2], [Person 5] <post@kommune.no>", '"[E-post 2]"@kode.invalid, "\\[Person 5]" <post@kommune.no>', '"[E-post 2]"@kode.invalid, "[Person 5]" <post@kommune.no>'],
    ["Reply-To", "Dr. [PERSON_3] <[EPOST_2]>", 'Dr. "\\[PERSON_3]" <"[EPOST_2]"@kode.invalid>', '"Dr. [PERSON_3]" <"[EPOST_2]"@kode.invalid> (feil)'],
    ["Subject", "Søknad for [Person 1]", "Søknad for [Person 1]", "Søknad for [Person 1]"],
  ];

  it.each(tilfeller)("%s: %s is written so a strict parser reads it, and restore gets the coded value back", (navn, verdi, skrevet, lest) => {
    const melding = `${navn}: ${verdi}\nSubject: x\n\nTo: [Person 1] i teksten\n`;
    const ut = gyldigeHoder(melding);
    expect(ut.split("\n")[0]).toBe(`${navn}: ${skrevet}`);
    expect(ut.split("\n").at(-2)).toBe("To: [Person 1] i teksten");
    expect(strengt(ut)[navn]).toBe(lest);
    // Restore takes the domain and the quotes it added off; quotes the message had stay.
    expect(utenKodeadresser(ut)).toBe(melding);
  });

  it("reaches the headers of parts and embedded messages, folded lines included, and leaves bodies alone", () => {
    const melding = [
      "From: [Person 1] <[E-post 2]>",
      "Content-Type: multipart/mixed; boundary=g",
      "",
      "--g",
      "Content-Type: message/rfc822",
      "",
      "To: [Person 3]",
      "  <[E-post 4]>",
      "Message-ID: <[E-post 4]>",
      "",
      "From: [Person 1] skrev dette",
      "--g--",
      "",
    ].join("\n");
    const ut = gyldigeHoder(melding).split("\n");
    expect(ut[0]).toBe('From: "\\[Person 1]" <"[E-post 2]"@kode.invalid>');
    expect(ut.slice(6, 9)).toEqual(['To: "\\[Person 3]"', '  <"[E-post 4]"@kode.invalid>', "Message-ID: <=5BE-post=204=5D@kode.invalid>"]);
    expect(ut[10]).toBe("From: [Person 1] skrev dette");
  });
});

describe("the source's form through copy and restore", () => {
  /** A message as Python's email package writes it: a body and a text attachment, each in the given transfer encoding. */
  function python(kropp: string, vedlegg: string, cte: string, linjeskift: "\n" | "\r\n"): string {
    const py = [
      "import email.message, email.policy, sys",
      "m = email.message.EmailMessage(policy=email.policy.default.clone(linesep=sys.argv[4]))",
      "m['From'] = 'Torbjørn Aasen <torbjorn.aasen@eksempel.no>'",
      "m['Subject'] = 'Boligsøknad for Ingrid Brekke'",
      "m['Message-ID'] = '<sak-1@eksempel.no>'",
      "m.set_content(sys.argv[1], cte=sys.argv[3])",
      "m.add_attachment(sys.argv[2], filename='kvittering.txt', cte=sys.argv[3])",
      "sys.stdout.buffer.write(m.as_bytes())",
    ].join("\n");
    return binaerStreng(new Uint8Array(execFileSync("/usr/bin/python3", ["-c", py, kropp, vedlegg, cte, linjeskift])));
  }

  /** The parts' texts and each part's transfer encoding, as Python's email package reads a message. */
  function deler(melding: string): [string, string][] {
    const py = [
      "import email, email.policy, json, sys",
      "m = email.message_from_bytes(sys.stdin.buffer.read(), policy=email.policy.default)",
      "print(json.dumps([[d.get_content().replace('\\r\\n', '\\n'), d.get('content-transfer-encoding', '')] for d in m.walk() if d.get_content_maintype() == 'text']))",
    ].join("\n");
    return JSON.parse(execFileSync("/usr/bin/python3", ["-c", py], { input: latin1(melding) }).toString());
  }

  const VERDI = "1503.85.77252";
  const KODE = "[Kontonummer 8719915]";
  const utf8Streng = (t: string) => binaerStreng(new TextEncoder().encode(t));

  // Transfer encoding, line ends, the body and the attachment (the account number is the value replaced).
  const tilfeller: [string, "\n" | "\r\n", string, string][] = [
    ["base64", "\n", "Hei Ingrid,\n\nvedtaket ligger ved.\n", `Kvittering for innbetalt depositum fra konto ${VERDI}.\n`],
    ["base64", "\r\n", "Hei,\n\nøkonomien er i orden.\n", `${"Kvittering for innbetalt depositum. ".repeat(6)}Konto ${VERDI}.\n`],
    ["quoted-printable", "\n", "Hei,\n\nsøknaden er mottatt og blir behandlet så fort som mulig av saksbehandleren på kontoret.\n", `Konto ${VERDI} = depositum.\n`],
    ["7bit", "\n", "Hei,\n\nalt er mottatt.\n", `Konto ${VERDI}.\n`],
  ];

  it.each(tilfeller)("%s (%j): the copy is readable text with the code, restore gives the source byte for byte", (cte, le, kropp, vedlegg) => {
    const kilde = python(kropp, vedlegg, cte, le);
    // The copy as the writer makes it from the reader's text: the value replaced, the parts marked with their source's form.
    let kopi = lesEpost(kilde).tekst;
    expect(kopi).toContain(VERDI);
    kopi = merkKildeform(gyldigeHoder(utf8Streng(kopi).includes(VERDI) ? kopi.replaceAll(VERDI, KODE) : kopi), kilde);
    if (le === "\r\n") kopi = kopi.replace(/\r?\n/g, "\r\n");
    const lest = deler(utf8Streng(kopi));
    expect(lest.map((d) => d[0]).join("")).toContain(KODE);
    expect(lest.map((d) => d[1]).filter((c) => c !== "7bit" && c !== "8bit")).toEqual([]);
    utenKodedeData(kopi);
    // Restore turns the code back in the copy's text and writes each part as its source had it.
    const tilbake = utf8Streng(medKildeform(utenKodeadresser(kopi).replaceAll(KODE, VERDI)));
    expect(tilbake).toBe(kilde);
  });

  it("the sample case's message (CRLF, its Base64 attachment's text in LF) comes back byte for byte", () => {
    const kilde = binaerStreng(new Uint8Array(readFileSync(join(__dirname, "../../../eksempler/sak/melding.eml"))));
    let kopi = lesEpost(kilde).tekst;
    expect(kopi).toContain(VERDI);
    kopi = merkKildeform(gyldigeHoder(kopi.replaceAll(VERDI, KODE)), kilde).replace(/\r?\n/g, "\r\n");
    expect(deler(utf8Streng(kopi)).map((d) => d[1])).toEqual(["8bit", "8bit"]);
    expect(utf8Streng(medKildeform(utenKodeadresser(kopi).replaceAll(KODE, VERDI)))).toBe(kilde);
  });

  // A name in an encoded-word header came back decoded (From: Torbjørn Aasen for =?utf-8?q?Torbj=C3=B8rn?= Aasen).
  it("the sample case's message with its names as codes in the headers comes back byte for byte", () => {
    const kilde = binaerStreng(new Uint8Array(readFileSync(join(__dirname, "../../../eksempler/sak/melding.eml"))));
    const par: [string, string][] = [["Torbjørn Aasen", "[Person 4974992]"], ["Ingrid Brekke", "[Person 5018494]"], [VERDI, KODE]];
    let kopi = lesEpost(kilde).tekst;
    for (const [verdi, kode] of par) kopi = kopi.replaceAll(verdi, kode);
    kopi = merkKildeform(gyldigeHoder(kopi), kilde).replace(/\r?\n/g, "\r\n");
    expect(kopi).toContain("Subject: Boligsøknad for [Person 5018494]");
    expect(kopi).toContain(`${KILDEFORM}: hoder=from,subject`);
    let tilbake = utenKodeadresser(kopi);
    for (const [verdi, kode] of par) tilbake = tilbake.replaceAll(kode, verdi);
    expect(utf8Streng(medKildeform(tilbake))).toBe(kilde);
  });

  it.each([
    ["one word beyond ASCII", "Torbjørn Aasen <t@eksempel.no>", "To", "Torbjørn Aasen", "[Person 1]"],
    ["a run of such words", "Bjørn Sæther <b@eksempel.no>", "From", "Bjørn Sæther", "[Person 1]"],
    ["words Base64 writes shorter, ASCII words between", "Søknad for Åse Ødegård", "Subject", "Åse Ødegård", "[Person 1]"],
  ])("a header with %s, written by Python's email package, comes back as it stood", (_hva, verdi, navn, navnet, kode) => {
    const py = [
      "import email.message, email.policy, sys",
      "m = email.message.EmailMessage(policy=email.policy.SMTP)",
      "m[sys.argv[1]] = sys.argv[2]",
      "m.set_content('Hei.\\n')",
      "sys.stdout.buffer.write(m.as_bytes())",
    ].join("\n");
    const kilde = binaerStreng(new Uint8Array(execFileSync("/usr/bin/python3", ["-c", py, navn, verdi])));
    expect(kilde).toContain("=?utf-8?");
    const kopi = merkKildeform(gyldigeHoder(lesEpost(kilde).tekst.replaceAll(navnet, kode)), kilde).replace(/\r?\n/g, "\r\n");
    expect(kopi).toContain(kode);
    expect(utf8Streng(medKildeform(utenKodeadresser(kopi).replaceAll(kode, navnet)))).toBe(kilde);
  });

  it("a header in another charset's encoded words is not marked and comes back decoded", () => {
    const kilde = "From: =?ISO-8859-1?Q?Torbj=F8rn?= Aasen <t@eksempel.no>\r\nSubject: Hei\r\n\r\nHei.\r\n";
    const kopi = merkKildeform(gyldigeHoder(lesEpost(kilde).tekst.replaceAll("Torbjørn Aasen", "[Person 1]")), kilde);
    expect(kopi).not.toContain(KILDEFORM);
    expect(medKildeform(utenKodeadresser(kopi).replaceAll("[Person 1]", "Torbjørn Aasen"))).toContain("From: Torbjørn Aasen <t@eksempel.no>");
  });

  it("leaves a part alone whose source it cannot match, and a message without marks as it stands", () => {
    const kilde = python("Hei\n", `Konto ${VERDI}.\n`, "base64", "\n");
    const kopi = lesEpost(kilde).tekst;
    // A copy with a part more than its source is not marked.
    const flere = kopi.replace(/(\n--[^\n]+--\n)$/, (slutt) => slutt.replace("--\n", "\n") + "Content-Type: text/plain\n\nmer\n" + slutt);
    expect(merkKildeform(flere, kilde)).toBe(flere);
    expect(medKildeform(kopi)).toBe(kopi);
  });
});

// @integrasjon: starts msgconvert
// Outlook messages built with SheetJS' compound-file writer, read by the
// message reader and checked against two independent readers: msgreader and
// Debian's msgconvert. Broken containers must end early, never loop.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import MsgReaderModul from "@kenjiuno/msgreader";
import CFB from "cfb";
import PostalMime from "postal-mime";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { lesMsg, OleBeholder } from "./ole";
import { settInnVedlegg } from "./epost";
import { epostvedlegg } from "./epostleser";
import { hentTekst, lesefeilTekst } from "./tekstuttrekk";
import { lagMsg, type MsgSpek } from "./testdata/lagMsg";

type Leser = new (b: ArrayBuffer | Uint8Array) => { getFileData(): Record<string, any> };
const MsgReader: Leser = (MsgReaderModul as unknown as { default?: Leser }).default ?? (MsgReaderModul as unknown as Leser);

let mappe: string;
beforeAll(() => {
  mappe = mkdtempSync(join(tmpdir(), "msg-"));
});
afterAll(() => rmSync(mappe, { recursive: true, force: true }));

const vanlig: MsgSpek = {
  avsender: { navn: "Øyvind Ås", adresse: "oyvind.as@eksempel.no" },
  mottakere: [
    { navn: "Kari Nordmann", adresse: "kari.nordmann@eksempel.no", type: 1 },
    { navn: "Per Hansen", adresse: "per@eksempel.no", type: 1 },
    { navn: "Åse Bjørnstad", adresse: "ase@eksempel.no", type: 2 },
    { navn: "Ola Berg", adresse: "ola@eksempel.no", type: 3 },
  ],
  emne: "Søknad om støtte for Øyvind",
  kropp: "Hei Kari,\r\n\r\nfødselsnummeret står i vedlegget.\r\nHilsen Åse\r\n",
  vedlegg: [
    { langtNavn: "søknad om støtte.pdf", kortNavn: "SOKNAD~1.PDF", data: new Uint8Array(5000).fill(7) },
    { visningsnavn: "Journalnotat", melding: { emne: "Journalnotat", kropp: "Kari Nordmann er innlagt.", avsender: { adresse: "lege@eksempel.no" } } },
  ],
};

describe("Outlook messages", () => {
  it("reads sender, recipients by kind, subject, body and attachments as msgreader does", () => {
    const b = lagMsg(vanlig);
    const { tekst, vedlegg } = lesMsg(b);
    const fasit = new MsgReader(b).getFileData();
    const adr = (r: { name: string; email: string }) => `${r.name} <${r.email}>`;
    const av = (type: string) => fasit.recipients.filter((r: { recipType: string }) => r.recipType === type).map(adr).join(", ");
    expect(tekst).toBe(
      [
        `From: ${fasit.senderName} <${fasit.senderEmail}>`,
        `To: ${av("to")}`,
        `Cc: ${av("cc")}`,
        `Bcc: ${av("bcc")}`,
        `Subject: ${fasit.subject}`,
        "",
        fasit.body.replace(/\r\n/g, "\n").trim(),
        "",
        "[Vuzuv: vedlegget «søknad om støtte.pdf» (5 kB) er tatt ut av kopien. Vuzuv renser ikke vedlegg inne i en e-post. Rens vedlegget som egen fil.]",
        "[Vuzuv: den innbakte meldingen «Journalnotat» er tatt ut av kopien. Vuzuv renser ikke vedlegg inne i en e-post. Rens vedlegget som egen fil.]",
        "",
      ].join("\n"),
    );
    expect(tekst).toContain("Cc: Åse Bjørnstad <ase@eksempel.no>\nBcc: Ola Berg <ola@eksempel.no>");
    expect(vedlegg).toEqual(fasit.attachments.map((a: { fileName?: string; name?: string }) => a.fileName ?? a.name));
  });

  it("agrees with msgconvert on sender, To, Cc, subject, body and attachment names", async () => {
    const sti = join(mappe, "vanlig.msg");
    writeFileSync(sti, lagMsg(vanlig));
    const ut = execFileSync("msgconvert", ["--outfile", "-", sti], { stdio: ["ignore", "pipe", "ignore"] });
    // msgconvert writes its headers as raw latin-1.
    const hode = ut.subarray(0, ut.indexOf("\r\n\r\n")).toString("latin1");
    const { tekst } = lesMsg(lagMsg(vanlig));
    for (const navn of ["From", "To", "Cc", "Subject"]) {
      const deres = new RegExp(`^${navn}: (.*)$`, "m").exec(hode)![1].replace(/\r$/, "");
      expect(new RegExp(`^${navn}: (.*)$`, "m").exec(tekst)![1]).toBe(deres);
    }
    const deler = await PostalMime.parse(Buffer.concat([Buffer.from(hode.replace(/^(Subject|From|To|Cc):.*\r?\n/gm, "")), ut.subarray(ut.indexOf("\r\n\r\n"))]));
    expect(tekst).toContain(deler.text!.replace(/\r\n/g, "\n").trim());
    const navn = [...ut.toString("latin1").matchAll(/filename\*=UTF-8''([^;\s]+)/g)].map((m) => decodeURIComponent(m[1]));
    expect(navn).toEqual(["søknad om støtte.pdf"]);
    expect(deler.attachments.map((a) => a.mimeType)).toEqual(["application/octet-stream", "message/rfc822"]);
  });

  it("takes the recipient type and the HTML code page from the fixed-size property table", () => {
    const html = Uint8Array.from(
      "<html><style>p{}</style><body><p>Hei Kj\xe6re Kari &amp; Per</p><div>F\xf8dt 01.02.1980</div><script>x()</script><br>Hilsen</body></html>",
      (c) => c.charCodeAt(0),
    );
    const { tekst } = lesMsg(lagMsg({ ...vanlig, kropp: undefined, vedlegg: [], html: { bytes: html, kodeside: 1252 } }));
    expect(tekst).toContain("Cc: Åse Bjørnstad <ase@eksempel.no>");
    expect(tekst.split("\n\n").slice(1).join("\n\n")).toBe("Hei Kjære Kari & Per\nFødt 01.02.1980\n\nHilsen\n");
    // The older form, a binary stream, still counts.
    expect(lesMsg(lagMsg({ ...vanlig, mottakertypeSomStrøm: true })).tekst).toContain("Bcc: Ola Berg <ola@eksempel.no>");
  });

  it.each([
    ["name and a different address", { navn: "Kari", adresse: "kari@x.no" }, "From: Kari <kari@x.no>"],
    ["name equal to the address", { navn: "kari@x.no", adresse: "kari@x.no" }, "From: kari@x.no"],
    ["address only", { adresse: "kari@x.no" }, "From: kari@x.no"],
    ["a line break in the name stays on one line", { navn: "Kari\r\nBcc: alle@x.no", adresse: "kari@x.no" }, "From: Kari Bcc: alle@x.no <kari@x.no>"],
  ])("writes the sender: %s", (_n, avsender, linje) => {
    expect(lesMsg(lagMsg({ avsender, emne: "x" })).tekst.split("\n")[0]).toBe(linje);
  });

  it("uses the display lists for a kind without recipients, and names attachments in order of preference", () => {
    const { tekst, vedlegg } = lesMsg(
      lagMsg({ emne: "x", visningTil: "Kari Nordmann; Per", vedlegg: [{ kortNavn: "A.TXT", visningsnavn: "a" }, { visningsnavn: "Bilde" }, {}] }),
    );
    expect(tekst).toMatch(/^To: Kari Nordmann; Per$/m);
    expect(vedlegg).toEqual(["A.TXT", "Bilde", "vedlegg"]);
    expect(tekst).toContain("[Vuzuv: vedlegget «A.TXT» er tatt ut av kopien.");
  });

  it("hands out an Office or PDF attachment to be cleaned in its own part, where the copy writer puts it back", async () => {
    const { default: JSZip } = await import("jszip");
    const z = new JSZip();
    z.file("word/document.xml", "<w:document/>");
    const docx = await z.generateAsync({ type: "uint8array" });
    const pdf = new TextEncoder().encode("%PDF-1.4\n%%EOF\n");
    const b = lagMsg({
      ...vanlig,
      vedlegg: [{ langtNavn: "vedtak.docx", data: docx }, { langtNavn: "falsk.pdf", data: new Uint8Array(300).fill(7) }, { langtNavn: "notat.pdf", data: pdf }],
    });
    const { tekst, vedlegg, rensbare } = lesMsg(b);
    // A file that only carries the name is taken out as before.
    expect(vedlegg).toEqual(["falsk.pdf"]);
    expect(rensbare.map((v) => [v.nr, v.navn, v.bytes])).toEqual([[1, "vedtak.docx", docx], [2, "notat.pdf", pdf]]);
    expect(epostvedlegg(b, "msg").map((v) => v.navn)).toEqual(["vedtak.docx", "notat.pdf"]);
    const m = await PostalMime.parse(new TextEncoder().encode(tekst));
    expect(m.text).toContain("fødselsnummeret står i vedlegget.");
    expect(m.text).toContain("[Vuzuv: vedlegget «falsk.pdf» (1 kB) er tatt ut av kopien.");
    expect(m.attachments.map((a) => a.filename)).toEqual(["vedtak.docx.fjernet.txt", "notat.pdf.fjernet.txt"]);
    const inn = settInnVedlegg(tekst, new Map([[1, { navn: "vedtak.docx", type: "application/zip", bytes: docx }]]));
    expect([...inn.satt]).toEqual([1]);
    expect(inn.tekst).not.toMatch(/^X-Vuzuv-Vedlegg: \d/m);
    const lagtInn = await PostalMime.parse(new TextEncoder().encode(inn.tekst));
    expect(lagtInn.attachments.map((a) => [a.filename, a.mimeType])).toEqual([["vedtak.docx", "application/zip"], ["notat.pdf.fjernet.txt", "text/plain"]]);
    expect(new Uint8Array(lagtInn.attachments[0].content as ArrayBuffer)).toEqual(docx);
  });

  it("goes through the dispatcher as an e-mail copy", async () => {
    const r = await hentTekst({ ext: "msg" }, lagMsg(vanlig));
    expect(r.linjeskift).toBe("crlf");
    expect(r.notat).toBe(
      "Outlook-melding (.msg): kopien lagres som .eml med hoder og brødtekst. 2 vedlegg tatt ut av kopien (kan ikke renses inne i e-posten): «søknad om støtte.pdf», «Journalnotat»",
    );
    const m = await PostalMime.parse(new TextEncoder().encode(r.text));
    expect(m.from).toMatchObject({ name: "Øyvind Ås", address: "oyvind.as@eksempel.no" });
    expect(m.cc).toEqual([{ name: "Åse Bjørnstad", address: "ase@eksempel.no" }]);
    expect(m.subject).toBe("Søknad om støtte for Øyvind");
  });
});

describe("broken compound files", () => {
  const zip = new Uint8Array([0x50, 0x4b, 3, 4, ...new Uint8Array(600)]);
  it.each([
    ["511 bytes", lagMsg(vanlig).subarray(0, 511), "ikke en OLE-beholder"],
    ["a ZIP renamed to .msg", zip, "ikke en OLE-beholder"],
    ["an unknown sector size", (() => { const b = lagMsg(vanlig).slice(); b[30] = 10; return b; })(), "ukjent sektorstørrelse"],
    [
      "a directory without a root entry",
      (() => {
        const b = lagMsg(vanlig).slice();
        const katalog = (new DataView(b.buffer).getUint32(48, true) + 1) * 512;
        for (let i = 0; i < 4; i++) b[katalog + 128 * i + 66] = 0;
        return b;
      })(),
      "tom beholder",
    ],
  ])("refuses %s", async (_n, b, melding) => {
    expect(() => lesMsg(b)).toThrow(melding);
    const feil = await hentTekst({ ext: "msg" }, b).catch((e: unknown) => e);
    expect(lesefeilTekst(b, "msg", feil)).toBe(`kunne ikke leses (${melding})`);
  });

  it("says a compound file without message properties is no .msg", () => {
    const cfb = CFB.utils.cfb_new();
    CFB.utils.cfb_add(cfb, "/WordDocument", Buffer.from("Kari Nordmann"));
    const b = new Uint8Array(CFB.write(cfb, { type: "buffer", fileType: "cfb" }) as Buffer);
    expect(new OleBeholder(b).barnAv(new OleBeholder(b).poster[0]).map((p) => p.navn)).toContain("WordDocument");
    expect(() => lesMsg(b)).toThrow("ingen melding i beholderen (ikke en .msg)");
  });

  /** The sector where a named stream starts, and the offset of its allocation entry. */
  function fatPlass(b: Uint8Array, ole: OleBeholder, s: number): number {
    const v = new DataView(b.buffer, b.byteOffset);
    const fatSektor = v.getUint32(76 + 4 * Math.floor(s / (ole.sektor / 4)), true);
    return (fatSektor + 1) * ole.sektor + 4 * (s % (ole.sektor / 4));
  }

  it("ends a looped allocation chain and gives the bytes read so far", () => {
    const lang = "Kari Nordmann bor i Bjørnveien 3. ".repeat(400);
    const b = lagMsg({ emne: "x", kropp: lang }).slice();
    const ole = new OleBeholder(b);
    const kropp = ole.poster.find((p) => p.navn === "__substg1.0_1000001F")!;
    expect(kropp.størrelse).toBeGreaterThanOrEqual(ole.minigrense);
    // The body's second sector points back to its first.
    const andre = ole.fat[kropp.start];
    new DataView(b.buffer).setUint32(fatPlass(b, ole, andre), kropp.start, true);
    const brutt = new OleBeholder(b);
    expect(brutt.strøm(brutt.poster.find((p) => p.navn === kropp.navn)!)).toHaveLength(2 * ole.sektor);
    expect(lesMsg(b).tekst).toContain("Kari Nordmann bor i Bjørnveien 3.");
  });

  it("reads a looped directory once around and stops", () => {
    const b = lagMsg(vanlig).slice();
    const ole = new OleBeholder(b);
    const rot = ole.poster[0];
    const barn = ole.barnAv(rot);
    const v = new DataView(b.buffer);
    const katalog = (new DataView(b.buffer).getUint32(48, true) + 1) * ole.sektor;
    // Every entry's left sibling becomes the root's first child: the tree loops.
    for (let i = 1; i < ole.poster.length && (i + 1) * 128 <= ole.sektor; i++) v.setUint32(katalog + 128 * i + 68, rot.barn, true);
    const brutt = new OleBeholder(b);
    const lest = brutt.barnAv(brutt.poster[0]);
    expect(lest.length).toBeGreaterThan(0);
    expect(lest.length).toBeLessThanOrEqual(barn.length);
    expect(() => lesMsg(b)).not.toThrow(RangeError);
  });

  it("gives shorter streams for a file cut short", () => {
    const lang = "Kari Nordmann bor i Bjørnveien 3. ".repeat(400);
    const hel = lagMsg({ emne: "x", kropp: lang, vedlegg: [{ langtNavn: "a.pdf", data: new Uint8Array(20000).fill(1) }] });
    for (const andel of [0.3, 0.6, 0.9]) {
      const b = hel.subarray(0, Math.floor(hel.length * andel));
      let resultat: unknown;
      try {
        resultat = lesMsg(b);
      } catch (e) {
        resultat = e;
      }
      if (resultat instanceof Error) expect(["tom beholder", "ingen melding i beholderen (ikke en .msg)"]).toContain(resultat.message);
      else expect((resultat as { tekst: string }).tekst.length).toBeLessThanOrEqual(lesMsg(hel).tekst.length);
    }
  });
});

// The finder's fast paths against recorded answers: folds (plain, dense, OCR)
// and coded text over varied generated texts, short and past the index bounds.
// `LAGRE_LIKHET=1 npx vitest run src/koder/likhet.test.ts` records them anew.
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import { tilfeldig } from "../detect/provetall";
import type { Funntypeid } from "../detect/funn";
import type { Kodekart } from "./koder";
import { byggSokeliste } from "./sokeliste";
import { foldetTekst, ocrFoldet } from "../grunn/sokeform";
import { funn } from "./testfunn";
import { byttForekomster } from "../pseudonymer/tildeling";
import { finnForekomster } from "./forekomster";
import { kodertekst } from "../../bench/kodertekst";

const FIL = join(__dirname, "testdata", "likhet.json");

const NAVN = ["Kari Nordmann", "Åse Ødegård", "Per Olsen", "Liv Berg", "Jan Erik Hansen", "Tor Æsøy", "Émile Brønn"];
const BITER: ((r: () => number) => string)[] = [
  () => "Vi har snakket med saksbehandler om saken. ",
  () => "Møtet ble flyttet til torsdag kl. 14.00.\n",
  () => "Hilsen K&aring;re &amp; Åse &#229;&#x00E5; ",
  () => "Til Ã…se Ã˜degÃ¥rd, ",
  () => "https://x.no/s%C3%B8k?q=Kari%20Nordmann&r=1%252F2 ",
  () => "ase.odegard@firma.no; per_olsen@x.no\t",
  (r) => `fnr ${["01019012345", "0101 90 123 45", "01019O12345", "O1O19O12345", "010190.123-45"][Math.floor(r() * 5)]} `,
  (r) => `tlf +47 ${40000000 + Math.floor(r() * 9999999)} eller 0047 99 88 77 66. `,
  () => "Sak 2023/1234 og 2023-1234, /arkiv/2023-1234.pdf, 15/03/2023 og 03/2023\n",
  () => "\\u00c5se og Kari\u00ADNordmann, Per\u200BOlsen, ｋａｒｉ, ﬁle, A\u030Ase ",
  () => "KARI NORDMANN;NORDMANN, KARI;Kari N.;Karis;Kari's\r\n",
  () => "S2FyaSBOb3JkbWFubiBib3IgaSBCZXJnZW4= ",
  () => "Beløp kr 1 234,50 og 12\u00A0345 678 901\u202F234. ",
  (r) => `${NAVN[Math.floor(r() * NAVN.length)]} kom. `,
  () => "[PERSON_1] og [Person 12] og Liv er fint. Per 3 dager.\n",
];

function tekst(frø: number, lengde: number): string {
  const r = tilfeldig(frø);
  let ut = "";
  while (ut.length < lengde) ut += BITER[Math.floor(r() * BITER.length)](r);
  return ut;
}

const hash = (...deler: (string | Int32Array)[]): string => {
  const h = createHash("sha256");
  for (const d of deler) h.update(typeof d === "string" ? d : Buffer.from(d.buffer, d.byteOffset, d.byteLength));
  return h.digest("hex").slice(0, 16);
};

const VERDIER: [Funntypeid, string][] = [
  ...NAVN.map((n): [Funntypeid, string] => ["person", n]),
  ["fnr", "01019012345"],
  ["phone", "99887766"],
  ["email", "per_olsen@x.no"],
  ["saksnr", "2023/1234"],
  ["saksnr", "03/2023"],
];

// Character soup: separators, blanks and escapes between letters and digits in every order.
const SUPPE = ["a", "B", "æ", "Ø", "é", "1", "9", " ", "  ", "\u00A0", "\t", "\n", ".", "-", "_", "/", "+", "%20", "&amp;", "\u00AD", "\u200B", "ß", "İ", "\u2011", "A\u030A"];
function suppe(frø: number, lengde: number): string {
  const r = tilfeldig(frø);
  let ut = "";
  while (ut.length < lengde) ut += SUPPE[Math.floor(r() * SUPPE.length)];
  return ut;
}

// Cell-sized texts, as a workbook copy asks them one by one: listed values as
// written, in other case and spacing, cut short, and pieces of the texts above.
function celler(frø: number, antall: number): string[] {
  const r = tilfeldig(frø);
  const ut: string[] = [];
  while (ut.length < antall) {
    const [, v] = VERDIER[Math.floor(r() * VERDIER.length)];
    const bit = BITER[Math.floor(r() * BITER.length)](r).trim();
    const fra = Math.floor(r() * bit.length);
    ut.push(
      [v, v.toUpperCase(), v.replace(/ /g, "  "), v.slice(0, 1 + Math.floor(r() * v.length)), `${v}s`, `${v}, ${v}`, bit.slice(fra, fra + 1 + Math.floor(r() * 40)), `[K1] ${v}`][
        Math.floor(r() * 8)
      ],
    );
  }
  return ut;
}

function svar(): Record<string, string> {
  const ut: Record<string, string> = {};
  for (const frø of [11, 12, 13, 14]) {
    const t = suppe(frø, frø === 14 ? 9000 : 400);
    const p = foldetTekst(t);
    const d = foldetTekst(t, true);
    ut[`suppe ${frø}`] = hash(p.flat, p.kart, p.kartSlutt, d.flat, d.kart, d.kartSlutt);
  }
  const fs = VERDIER.map(([t, v]) => funn(t, v));
  const kort = byggSokeliste(fs);
  // Past 256 entries the trigram machinery runs; the fillers find nothing.
  const lang = byggSokeliste([...fs, ...Array.from({ length: 300 }, (_, i) => funn("person", `Fyllnavn${i} Fyllesen${i}`))]);
  const kart: Kodekart = new Map([...lang].map((s, i) => [s.entityKey, `[K${i}]`]));
  for (const frø of [21, 22]) {
    const c = celler(frø, 600);
    for (const [navn, liste] of [["kort", kort], ["lang", lang]] as const) {
      const kodet = c.flatMap((t) => [byttForekomster(t, liste, kart, "f1"), byttForekomster(t, liste, kart, "f1", { ocr: true })]);
      ut[`celler ${navn} ${frø}`] = hash(kodet.join("\u0000"));
    }
  }
  for (const [frø, lengde] of [[1, 300], [2, 3000], [3, 5000], [4, 20000], [5, 60000]]) {
    const t = tekst(frø, lengde);
    const p = foldetTekst(t);
    const d = foldetTekst(t, true);
    const o = ocrFoldet(p);
    ut[`fold ${frø}`] = hash(p.flat, p.kart, p.kartSlutt, d.flat, d.kart, d.kartSlutt, o.flat, o.kart, o.kartSlutt);
    ut[`kort ${frø}`] = hash(byttForekomster(t, kort, kart, "f1"), byttForekomster(t, kort, kart, "f1", { ocr: true }));
    ut[`lang ${frø}`] = hash(byttForekomster(t, lang, kart, "f1"), byttForekomster(t, lang, kart, "f1", { ocr: true }));
  }
  // The benchmark's 3 MB text with 5,000 values and its file text in the list: spans, coded text, and the machine-read spans.
  const stor = kodertekst(3);
  const storListe = byggSokeliste(stor.funn, [{ id: "f1", text: stor.tekst }]);
  const storKart: Kodekart = new Map(storListe.map((s, i) => [s.entityKey, `[KODE_${i}]`]));
  const spennTekst = (l: { start: number; end: number; token: string }[]) => l.map((s) => `${s.start},${s.end},${s.token}`).join(";");
  ut["stor 3 MB"] = hash(
    spennTekst(finnForekomster(stor.tekst, storListe, storKart, "f1")),
    byttForekomster(`${stor.tekst} `, storListe, storKart, "f1"),
    spennTekst(finnForekomster(stor.tekst, storListe, storKart, "f1", { ocr: true })),
  );
  return ut;
}

describe("fast paths give the recorded answers", () => {
  it("folds and coded texts over varied texts", { timeout: tidsgrense(60_000) }, () => {
    const nå = svar();
    if (process.env.LAGRE_LIKHET) writeFileSync(FIL, `${JSON.stringify(nå, null, 1)}\n`);
    expect(nå).toEqual(JSON.parse(readFileSync(FIL, "utf8")));
  });
});

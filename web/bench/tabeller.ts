// Tables, paths and encoded text at n and 2n: a ratio well above 2 (over
// about 2.3) marks a quadratic path. Not part of the test run:
// `npx tsx --import ./scripts/node-pdfjs.mjs bench/tabeller.ts [skala]` (skala 1 = the sizes below).
import { finnFunn, type Blokk, type Rad } from "../src/detect/finnfunn";
import { stiFunn } from "../src/detect/stier";
import { hentTekst } from "../src/documents/tekstuttrekk";
import { lagFnr, tilfeldig } from "../src/detect/provetall";

const skala = Number(process.argv[2] ?? 1);
const r = tilfeldig(7);
const velg = <T>(l: readonly T[]) => l[Math.floor(r() * l.length)];
const fornavn = ["Kari", "Ola", "Ingrid", "Per", "Sigrid", "Torbjørn", "Aisha", "Mohammed", "Liv", "Jonas"];
const etternavn = ["Nordmann", "Hansen", "Berg", "Haugen", "Dahl", "Olsen", "Khan", "Nguyen", "Solberg", "Lie"];
const tlf = () => String(40000000 + Math.floor(r() * 59999999));

/** A semicolon export with a header that names every kind the table pass knows. */
function csv(rader: number): string {
  const linjer = ["Etternavn;Fornavn;Fødselsdato;Adresse;Telefon;Kundenummer;Passord;Ordrenr;KID;Merknad"];
  for (let i = 0; i < rader; i++) {
    linjer.push([
      velg(etternavn), velg(fornavn), `${1 + (i % 28)}.${1 + (i % 12)}.19${50 + (i % 50)}`, `Storgata ${1 + (i % 90)}`, tlf(),
      String(10000 + i), `Sommer${i}!`, String(51000000 + i), String(47000000 + i), i % 3 ? "" : `"Ringer etter kl. 16, sier ""helst"" SMS"`,
    ].join(";"));
    if (i % 5000 === 4999) linjer.push(linjer[0]);
  }
  return linjer.join("\n") + "\n";
}

/** A spreadsheet's text, cells and rows as the workbook reader gives them: one line per row, cells joined by ", ". */
function regneark(celler: number): { tekst: string; blokker: Blokk[]; rader: Rad[] } {
  const hode = ["Navn", "Telefon", "Postnr", "Ordrenr", "Fødselsdato"];
  const deler: string[] = [];
  const blokker: Blokk[] = [];
  const rader: Rad[] = [];
  let pos = 0;
  for (let rad = 0; rad * hode.length < celler; rad++) {
    const verdier = rad === 0 ? hode : [`${velg(fornavn)} ${velg(etternavn)}`, tlf(), String(1000 + (rad % 8999)), String(61000000 + rad), lagFnr(r).slice(0, 6)];
    const rekke: Rad = [];
    verdier.forEach((v, kol) => {
      if (kol) { deler.push(", "); pos += 2; }
      blokker.push({ start: pos, end: pos + v.length, celle: { ark: "0", rad, kol } });
      rekke.push({ start: pos, end: pos + v.length });
      deler.push(v);
      pos += v.length;
    });
    rader.push(rekke);
    deler.push("\n");
    pos += 1;
  }
  return { tekst: deler.join(""), blokker, rader };
}

const stier = (n: number) => Array.from({ length: n }, (_, i) =>
  `Klienter/${velg(fornavn)} ${velg(etternavn)}/${i % 2 ? "sykemelding" : "vedtak"}_${20240000 + (i % 9000)}.${velg(["pdf", "docx", "xlsx", "Pdf"])}`);

const html = (n: number) => Array.from({ length: n }, (_, i) =>
  `<tr><td>${velg(fornavn)}&nbsp;${velg(etternavn)}</td><td>kari${i}&#64;eksempel&#46;no</td><td>Bj&oslash;rn S&aelig;ther &amp; co, tlf&nbsp;412&#32;34&#32;${String(100 + (i % 900))}</td></tr>\n`).join("");

async function tid(lag: (n: number) => Promise<() => unknown> | (() => unknown), n: number): Promise<number> {
  const kjor = await lag(n);
  const fra = performance.now();
  kjor();
  return performance.now() - fra;
}

const oppsett: [string, (n: number) => Promise<() => unknown> | (() => unknown), number][] = [
  ["CSV-rader", async (n) => {
    const u = await hentTekst({ ext: "csv" }, new TextEncoder().encode(csv(n)));
    return () => finnFunn(u.text, "csv", u.blocks as Blokk[] | undefined, u.rader);
  }, 20_000],
  ["regnearkceller", (n) => {
    const { tekst, blokker, rader } = regneark(n);
    return () => finnFunn(tekst, "ark", blokker, rader);
  }, 100_000],
  ["stier", (n) => {
    const s = stier(n);
    return () => stiFunn(s);
  }, 10_000],
  ["HTML med entiteter", (n) => {
    const t = html(n);
    return () => finnFunn(t, "html");
  }, 10_000],
];

finnFunn("Kari Nordmann, tlf 412 34 567", "oppvarming");
for (const [navn, lag, n0] of oppsett) {
  const n = Math.max(1, Math.round(n0 * skala));
  await tid(lag, Math.min(n, 1000));
  const [a, b] = [await tid(lag, n), await tid(lag, 2 * n)];
  console.log(`${navn}: n=${n} ${Math.round(a)} ms, 2n ${Math.round(b)} ms, forhold ${(b / a).toFixed(2)}`);
}

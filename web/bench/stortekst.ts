// A large Norwegian text for bench/stor: realistic prose (prosatekst.ts) with
// planted identity numbers, phones, e-mail and addresses, written in pieces so
// the maker never holds the whole. Seeded: the same size gives the same file.
// With a share below 1, each piece of prose is followed by plain lines of case
// text with no personal data, so that the text holds that share of prose: prose
// alone gives some 14 findings per KB, more than a run keeps past 8 MiB.
//
//   npx tsx bench/stortekst.ts <fil> <MiB> [prosaandel]
import { closeSync, openSync, writeSync } from "node:fs";
import { tilfeldig } from "../src/detect/provetall";
import { lagProsatekst } from "./prosatekst";

const [fil, mib, andel] = [process.argv[2], Number(process.argv[3]), Number(process.argv[4] ?? 1)];
if (!fil || !(mib > 0) || !(andel > 0 && andel <= 1)) throw new Error("bruk: stortekst.ts <fil> <MiB> [prosaandel, over 0 og høyst 1]");
const r = tilfeldig(51);
const mål = mib * 1024 * 1024;
const STYKKE = 256 * 1024;
const LINJE = "Vedtaket kan påklages innen tre uker fra det er mottatt, og svaret sendes i posten.\n";
const fd = openSync(fil, "w");
let skrevet = 0;
let plantet = 0;
const skriv = (tekst: string) => {
  const bytes = Buffer.from(tekst, "utf8").subarray(0, mål - skrevet);
  writeSync(fd, bytes);
  skrevet += bytes.length;
};
while (skrevet < mål) {
  const del = lagProsatekst(Math.min(andel < 1 ? STYKKE : 4 * 1024 * 1024, mål - skrevet), r);
  skriv(del.tekst);
  plantet += del.plantet;
  if (andel < 1 && skrevet < mål) skriv(LINJE.repeat(Math.ceil((del.tekst.length * (1 - andel)) / andel / LINJE.length)));
}
closeSync(fd);
console.log(JSON.stringify({ bytes: skrevet, plantet }));

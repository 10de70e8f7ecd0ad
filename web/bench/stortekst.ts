// A large Norwegian text for bench/stor: realistic prose (prosatekst.ts) with
// planted identity numbers, phones, e-mail and addresses, written in pieces so
// the maker never holds the whole. Seeded: the same size gives the same file.
//
//   npx tsx bench/stortekst.ts <fil> <MiB>
import { closeSync, openSync, writeSync } from "node:fs";
import { tilfeldig } from "../src/detect/provetall";
import { lagProsatekst } from "./prosatekst";

const [fil, mib] = [process.argv[2], Number(process.argv[3])];
if (!fil || !(mib > 0)) throw new Error("bruk: stortekst.ts <fil> <MiB>");
const r = tilfeldig(51);
const mål = mib * 1024 * 1024;
const fd = openSync(fil, "w");
let skrevet = 0;
let plantet = 0;
while (skrevet < mål) {
  const del = lagProsatekst(Math.min(4 * 1024 * 1024, mål - skrevet), r);
  const bytes = Buffer.from(del.tekst, "utf8").subarray(0, mål - skrevet);
  writeSync(fd, bytes);
  skrevet += bytes.length;
  plantet += del.plantet;
}
closeSync(fd);
console.log(JSON.stringify({ bytes: skrevet, plantet }));

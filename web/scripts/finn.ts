// Runs detection on files from the shell and prints the findings as JSON
// lines: `npm run finn -- fil.txt [flere.txt ...]`. With several files the
// cross-file pass runs too, and its findings follow.
import { readFileSync } from "node:fs";
import { extname } from "node:path";
import { finnFunn, heleMappenFunn, type Blokk } from "../src/detect/finnfunn";
import { stiFunn } from "../src/detect/stier";
import { hentTekst, type Tekstuttrekk } from "../src/documents/tekstuttrekk";
import type { Funn } from "../src/detect/funn";

const filer = process.argv.slice(2);
if (filer.length === 0 || filer.includes("-h") || filer.includes("--hjelp")) {
  process.stderr.write("Bruk: npm run finn -- <fil> [flere filer]\nSkriver ett funn per linje som JSON.\n");
  process.exit(filer.length === 0 ? 64 : 0);
}

// Files are read as the app reads them: the readers' text, blocks and rows.
const lest: { id: string; text: string; uttrekk: Tekstuttrekk }[] = [];
for (const fil of filer) {
  try {
    const uttrekk = await hentTekst({ ext: extname(fil).slice(1).toLowerCase() }, new Uint8Array(readFileSync(fil)));
    lest.push({ id: fil, text: uttrekk.text, uttrekk });
  } catch (e) {
    process.stderr.write(`Vuzuv: kunne ikke lese «${fil}»: ${(e as Error).message}.\n`);
    process.exit(1);
  }
}

const alle: Funn[] = [];
for (const { id, text, uttrekk } of lest) {
  const blokker = uttrekk.blocks as Blokk[] | undefined;
  const funn = finnFunn(text, id, blokker, uttrekk.rader);
  alle.push(...funn);
  for (const f of funn) process.stdout.write(JSON.stringify(f) + "\n");
}
// The paths as given are names too: their findings belong to the pseudo-file of paths.
for (const f of stiFunn(filer)) process.stdout.write(JSON.stringify(f) + "\n");
if (lest.length > 1) {
  for (const f of heleMappenFunn(lest, alle)) process.stdout.write(JSON.stringify(f) + "\n");
}

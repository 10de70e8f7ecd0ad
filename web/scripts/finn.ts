// Runs detection on files from the shell and prints the findings as JSON
// lines: `npm run finn -- [--maskinlest] [--foto] [--ansikter N] fil.txt [flere.txt ...]`.
// With several files the cross-file pass runs too, and its findings follow;
// office contact details carry egenVirksomhet as in a scan.
import { readFileSync } from "node:fs";
import { extname } from "node:path";
import { finnFunn, heleMappenFunn, type Blokk } from "../src/detect/finnfunn";
import { stiFunn } from "../src/detect/stier";
import { hentTekst, type Tekstuttrekk } from "../src/documents/tekstuttrekk";
import type { Funn } from "../src/detect/funn";
import { kontorEllerPerson } from "../src/revisjon/kontor";

// Image facts for text read by OCR, as the scan passes them.
const argumenter = process.argv.slice(2);
const bilde = { maskinlest: false, foto: false, ansikter: 0 };
const filer: string[] = [];
for (let i = 0; i < argumenter.length; i++) {
  const a = argumenter[i];
  if (a === "--maskinlest") bilde.maskinlest = true;
  else if (a === "--foto") bilde.foto = true;
  else if (a === "--ansikter") bilde.ansikter = Number(argumenter[++i] ?? 0) || 0;
  else filer.push(a);
}
if (filer.length === 0 || filer.includes("-h") || filer.includes("--hjelp")) {
  process.stderr.write("Bruk: npm run finn -- [--maskinlest] [--foto] [--ansikter N] <fil> [flere filer]\nSkriver ett funn per linje som JSON.\n");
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
  alle.push(...finnFunn(text, id, blokker, uttrekk.rader, bilde.maskinlest ? bilde : undefined));
}
if (lest.length > 1) alle.push(...heleMappenFunn(lest, alle));
// The paths as given are names too: their findings belong to the pseudo-file of paths.
alle.push(...stiFunn(filer));
for (const f of kontorEllerPerson(alle, new Map(lest.map((l) => [l.id, l.text])))) process.stdout.write(JSON.stringify(f) + "\n");

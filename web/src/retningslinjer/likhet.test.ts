// The review model against recorded answers over the review benchmark's corpus
// (200 files, values planted as findings, a number book): entities, places and
// codes cold and after a status change, so faster builds stay the same builds.
// `LAGRE_LIKHET=1 npx vitest run src/retningslinjer/likhet.test.ts` records them anew.
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import { gjennomgangsdata } from "../../bench/gjennomgangdata";
import { byggGjennomgang, type Gjennomgangsmodell } from "./gjennomgang";
import { nyttRegister, settStatus } from "./register";

const FIL = join(__dirname, "testdata", "likhet.json");

function avtrykk(m: Gjennomgangsmodell): string {
  const h = createHash("sha256");
  for (const e of Object.values(m.opplysninger).sort((a, b) => (a.id < b.id ? -1 : a.id > b.id ? 1 : 0)))
    h.update(`${e.id}|${e.type}|${e.verdi}|${e.nøkler.join(",")}|${e.kilde}|${e.nr}|${e.token}\n`);
  for (const s of m.steder) h.update(`${s.nøkkel}|${s.ent}|${s.tekst}|${s.st}|${s.tvil}|${s.vanskelig}|${s.avgjort}|${s.samme ?? ""}|${s.utenTelling ?? ""}\n`);
  for (const k of Object.keys(m.tokens).sort()) h.update(`${k}=${m.tokens[k]}\n`);
  return h.digest("hex").slice(0, 16);
}

describe("the review model gives the recorded answers", () => {
  it("cold, after a status change and rebuilt from the model before", { timeout: tidsgrense(60_000) }, () => {
    const { filer, funn, bok } = gjennomgangsdata(1);
    const r = nyttRegister(funn);
    const kald = byggGjennomgang(r, filer, bok);
    const endret = settStatus(r, kald.steder[0].nøkkel, "behold");
    const nå = {
      kald: avtrykk(kald),
      endret: avtrykk(byggGjennomgang(endret, filer, bok)),
      "fra forrige": avtrykk(byggGjennomgang(endret, filer, bok, kald)),
      "uten bok": avtrykk(byggGjennomgang(r, filer)),
    };
    if (process.env.LAGRE_LIKHET) writeFileSync(FIL, `${JSON.stringify(nå, null, 1)}\n`);
    expect(nå).toEqual(JSON.parse(readFileSync(FIL, "utf8")));
  });
});

import { describe, expect, it } from "vitest";
import { tilBase64 } from "../grunn/tekstkoding";
import { nyTekstbok, rensTekst, tilbakeforTekst } from "./tekstrens";
import { KODELISTE_TITTEL } from "../koder/koder";
import { pseudonymnokler } from "../pseudonymer/nokler";
import { lesKodelisteMedNokkel, medKodeliste, pseudonymerForMerker } from "./tekstkodeliste";

const nøkkel = () => pseudonymnokler(tilBase64(crypto.getRandomValues(new Uint8Array(32))));
const BREV = "Kari Nordmann (fnr. 01017012345) ringte. Senere kom Kari og Ola Hansen.\n";

describe("the text tool's code list", () => {
  it("restores the answer on a machine with the key but without the book, and counts another key's codes as unknown", async () => {
    const [a, b] = [await nøkkel(), await nøkkel()];
    const r = rensTekst(BREV, nyTekstbok());
    const par = await pseudonymerForMerker(BREV, r, a);
    expect(par.map(([kort]) => kort).sort()).toEqual(["[Fødselsnummer 1]", "[Person 1]", "[Person 1b]", "[Person 2]"]);
    const svar = `${medKodeliste(r.tekst, par, a.id)}`;
    expect(svar.startsWith(`${r.tekst.trimEnd()}\n\n${KODELISTE_TITTEL}\n`)).toBe(true);
    expect(svar).toContain(`Nøkkel: ${a.id}.`);
    expect(svar).not.toMatch(/Kari|Ola|01017012345/);

    const lest = await lesKodelisteMedNokkel(`Svar fra modellen:\n${svar.replace(KODELISTE_TITTEL, `## ${KODELISTE_TITTEL}`)}`, [a]);
    expect(lest?.ukjente).toBe(0);
    expect(lest?.kropp).toBe(`Svar fra modellen:\n${r.tekst.trimEnd()}`);
    expect(tilbakeforTekst(lest!.kropp, nyTekstbok(), lest!.kart).tekst).toBe(`Svar fra modellen:\n${BREV.trimEnd()}`);

    const fremmed = await lesKodelisteMedNokkel(svar, [b]);
    expect(fremmed).toMatchObject({ kart: {}, ukjente: par.length });
  });

  it("adds nothing when no value was replaced, and finds no list in an answer without one", async () => {
    const a = await nøkkel();
    const tekst = "Ola Hansen ringte.";
    const r = rensTekst(tekst, nyTekstbok(), undefined, new Set(["person:ola hansen"]));
    expect(r.iOriginalen).toHaveLength(1);
    expect(await pseudonymerForMerker(tekst, r, a)).toEqual([]);
    expect(medKodeliste("Hei.\n", [], a.id)).toBe("Hei.\n");
    expect(await lesKodelisteMedNokkel("Hei [Person 1].", [a])).toBeUndefined();
  });
});

// The dispatcher's readers of Office packages: the body text, then the
// property texts and the rest of the package as extra blocks. An embedded file
// is read by the dispatcher's `hentTekst`, which the dispatcher hands in.
import { extractWorkbook, xlsTilXlsx } from "./arbeidsbok";
import { officeTillegg, type Innebygdleser } from "./kontortillegg";
import { extractPptx, talteIPptx } from "./presentasjon";
import { leggTilEgenskapstekst, leggTilTillegg, tilleggFraTekster, type Tekstuttrekk } from "./uttrekk";
import { apnePakke } from "./utpakking";
import { egenskapstekster, lesDocx } from "./word";

export async function lesWordfil(bytes: Uint8Array, hentTekst: Innebygdleser): Promise<Tekstuttrekk> {
  const pakke = await apnePakke(bytes);
  return leggTilEgenskapstekst(await lesDocx(pakke), await egenskapstekster(pakke), await officeTillegg(pakke, hentTekst));
}

export async function lesArbeidsbok(bytes: Uint8Array, hentTekst: Innebygdleser): Promise<Tekstuttrekk> {
  const pakke = await apnePakke(bytes);
  return leggTilTillegg(await extractWorkbook(pakke), await officeTillegg(pakke, hentTekst));
}

export const XLS_ADVARSEL =
  "Gammel .xls må bygges på nytt, og mister formatering, bilder, tekstbokser og topp- og bunntekst. Kopien lagres som .xlsx. Lagre originalen som .xlsx først hvis oppsettet er viktig.";

export async function lesXls(bytes: Uint8Array, hentTekst: Innebygdleser): Promise<Tekstuttrekk> {
  const { xlsx, tillegg } = xlsTilXlsx(bytes);
  return { ...leggTilTillegg(await lesArbeidsbok(xlsx, hentTekst), tilleggFraTekster(tillegg)), warning: XLS_ADVARSEL };
}

export async function lesPresentasjon(bytes: Uint8Array, hentTekst: Innebygdleser): Promise<Tekstuttrekk> {
  const pakke = await apnePakke(bytes);
  return leggTilEgenskapstekst(await extractPptx(pakke), await talteIPptx(pakke), await officeTillegg(pakke, hentTekst));
}

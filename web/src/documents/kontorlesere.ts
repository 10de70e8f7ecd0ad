// The dispatcher's readers of Office packages: the body text, then the
// property texts and the rest of the package as extra blocks.
import { officeTillegg } from "./kontortillegg";
import { hentTekst, leggTilEgenskapstekst, type Tekstuttrekk } from "./tekstuttrekk";
import { apnePakke } from "./utpakking";
import { egenskapstekster, lesDocx } from "./word";

export async function lesWordfil(bytes: Uint8Array): Promise<Tekstuttrekk> {
  const pakke = await apnePakke(bytes);
  return leggTilEgenskapstekst(await lesDocx(pakke), await egenskapstekster(pakke), await officeTillegg(pakke, hentTekst));
}

// The code engine as the copy writer takes it for a job: codes assigned to the
// replaced findings, one search list over every file, and the same list as the
// verifier's span finder, so writer and verifier look for the same values.
// Labels come from the review model when it gave them.
import type { Funn } from "../detect/funn";
import type { Kodekart } from "../koder/koder";
import { finnForekomster } from "../koder/forekomster";
import { byggSokeliste, STIFIL } from "../koder/sokeliste";
import { byttForekomster, tildelKoder, tildelPseudonymkoder } from "../koder/tildeling";
import { vertsnokkel } from "../pseudonymer/nokler";
import { kallVert } from "../revisjon/vert";
import type { Kodemotor } from "./kopiskriver";

export async function kodemotorForJobb(
  filer: readonly { id: string; text?: string }[],
  funn: Funn[],
  kodeform: "lapp" | "kort" | "full" | "svart",
  tokens: Record<string, string> = {},
): Promise<Kodemotor> {
  const valgte = funn.filter((f) => f.accepted);
  let kart: Kodekart;
  if (kodeform === "kort" || kodeform === "full") {
    const nokkel = vertsnokkel(await kallVert<string>("kodenokkel_id"));
    kart = (await tildelPseudonymkoder(valgte, nokkel)).tokens;
  } else if (Object.keys(tokens).length > 0) kart = new Map(Object.entries(tokens)) as Kodekart;
  else kart = tildelKoder(valgte) as Kodekart;
  const liste = byggSokeliste(valgte, filer.map((f) => ({ id: f.id, text: f.text ?? "" })));
  return {
    kodTekst: (fileId, tekst) => byttForekomster(tekst, liste, kart, fileId),
    navn: (tekst, sti) => byttForekomster(tekst, liste, kart, STIFIL, { sti: sti === true }),
    finner: (fileId) => (tekst, valg) =>
      finnForekomster(tekst, liste, kart, fileId, { sti: valg?.sti, linjekant: valg?.linjekant }).map((s) => ({
        start: s.start,
        end: s.end,
        token: s.token,
      })),
    harVerdier: liste.length > 0,
  };
}

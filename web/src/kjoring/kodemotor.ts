// The run's code engine over the code assignment, the search list and the
// occurrence finder: what every text copy, the names and the verifier use.
import type { Funn } from "../detect/funn";
import { visKode, type Kodekart } from "../koder/koder";
import { finnForekomster } from "../koder/forekomster";
import { byggSokeliste } from "../koder/sokeliste";
import { byttForekomster, hoyesteNummer, skrivKoder, tildelKoder } from "../koder/tildeling";
import type { Kodemotor, Skanneresultat } from "./kopiskriver";

export interface Motorvalg {
  funn: Funn[];
  /** The review model's code map: entity key → stored code; missing codes are assigned here. */
  tokens?: ReadonlyMap<string, string>;
  kodeform?: "lapp" | "kort" | "full" | "svart";
}

export function lagKodemotor(skanning: Skanneresultat, valg: Motorvalg): Kodemotor {
  if (valg.kodeform === "kort" || valg.kodeform === "full") {
    throw new Error("Pseudonymkoder i kopier kan ikke lages i denne versjonen av Vuzuv ennå. Velg merkelapper.");
  }
  const tekster = skanning.filer.map((f) => f.text ?? "");
  const lagret = new Map(valg.tokens ?? []);
  const nye = tildelKoder(valg.funn.filter((f) => f.accepted && !lagret.has(f.entityKey)), "vuzuv", hoyesteNummer([...tekster, ...lagret.values()]));
  for (const [k, v] of nye) if (!lagret.has(k)) lagret.set(k, v);
  const kart: Kodekart = new Map([...lagret].map(([k, v]) => [k, visKode(v)]));
  const liste = byggSokeliste(valg.funn, skanning.filer.map((f) => ({ id: f.id, text: f.text ?? "" })));
  const perFil = new Map<string, Funn[]>();
  for (const f of valg.funn) perFil.set(f.fileId, [...(perFil.get(f.fileId) ?? []), f]);
  const tekstFor = new Map(skanning.filer.map((f) => [f.id, f.text ?? ""]));
  return {
    kodTekst(fileId, tekst) {
      const egne = tekstFor.get(fileId) === tekst ? skrivKoder(tekst, perFil.get(fileId) ?? [], kart) : tekst;
      return byttForekomster(egne, liste, kart, fileId === "rapport" ? undefined : fileId);
    },
    navn: (tekst, sti) => byttForekomster(tekst, liste, kart, undefined, { sti: sti ?? false }),
    finner: (fileId) => (tekst, v) =>
      finnForekomster(tekst, liste, kart, fileId === "rapport" || fileId === "__stier__" ? undefined : fileId, {
        sti: v?.sti, linjekant: v?.linjekant,
      }),
    harVerdier: liste.length > 0,
  };
}

// Private sentences as findings: the reader's candidates judged by their word
// score, or with the host's sentence encoder when it answers.
import { flettModellfunn } from "../../detect";
import { entityKeyFor, type Funn } from "../../detect/funn";
import { kandidatsetninger, ordAntall, type Kandidat, type Setningsdeler } from "./kandidater";
import { ordpoeng } from "./ordpoeng";
import { setningsnokkel } from "./trekk";

const ORDGRENSE = 1.6;
const SAMLET_GRENSE = 0.5;
const PERSONLINJE_GRENSE = 0;
const samletPoeng = (ord: number, logit: number) => 0.6372160440940844 * ord + 0.7644596697440331 * logit - 1.0889366351976686;

/** A sentence key's encoder logit, when the encoder scored it. */
export type Setningsoppslag = (nokkel: string) => number | undefined;
/** The host's encoder: one logit per key, in order. */
export type Setningsmodell = (nokler: string[]) => Promise<number[]>;

export interface Setningsresultat {
  funn: Funn[];
  lest: number;
  privat: number;
  alle: boolean;
  medModell: number;
}

let teller = 0;

/** The findings of one private candidate; the parts of a sentence over several lines share one key. */
export function merknadFunn(fileId: string, k: Kandidat): Funn[] {
  const deler = k.deler.filter((d) => k.deler.length === 1 || ordAntall(d.tekst) >= 4 || d.tekst.trim().length >= 20);
  const felles = deler.length > 1 ? entityKeyFor("merknad", k.tekst) : undefined;
  return deler.map((d) => {
    const f: Funn = {
      id: `leser-${++teller}`, fileId, type: "merknad", text: d.tekst, start: d.start, end: d.end, confidence: 0.55,
      source: "modell", accepted: true, entityKey: felles ?? entityKeyFor("merknad", d.tekst), overTreff: true,
    };
    if (felles) f.fastNøkkel = true;
    return f;
  });
}

function døm(kandidater: readonly Kandidat[], andrePass: boolean, oppslag?: Setningsoppslag): { private: Kandidat[]; medModell: number } {
  const ut: Kandidat[] = [];
  let medModell = 0;
  for (const k of kandidater) {
    const ord = ordpoeng(k.tekst);
    const logit = oppslag?.(setningsnokkel(k.tekst));
    let poeng = ord;
    let grense = ORDGRENSE;
    if (logit !== undefined) {
      medModell++;
      poeng = samletPoeng(ord, logit);
      grense = SAMLET_GRENSE;
    }
    if (andrePass && k.omPerson) grense = Math.min(grense, PERSONLINJE_GRENSE);
    if (poeng > grense) ut.push(k);
  }
  return { private: ut, medModell };
}

/** The file's findings with its private sentences merged in; two private ones have the whole file read again. */
export function privateSetninger(
  funn: readonly Funn[], tekst: string, fileId: string, deler: Setningsdeler | undefined, oppslag?: Setningsoppslag,
): Setningsresultat {
  let kandidater = kandidatsetninger(tekst, funn, deler);
  let dom = døm(kandidater, false, oppslag);
  const alle = dom.private.length >= 2;
  if (alle) {
    kandidater = kandidatsetninger(tekst, funn, deler, { alle: true });
    dom = døm(kandidater, true, oppslag);
  }
  const resultat = { lest: kandidater.length, privat: dom.private.length, alle, medModell: dom.medModell };
  if (dom.private.length === 0) return { funn: [...funn], ...resultat };
  const nye = dom.private.flatMap((k) => merknadFunn(fileId, k));
  return { funn: flettModellfunn(funn, nye), ...resultat };
}

/** As privateSetninger, with the encoder asked once per pass for the keys it has not scored; without it, words alone. */
export async function privateSetningerMedModell(
  funn: readonly Funn[], tekst: string, fileId: string, deler: Setningsdeler | undefined, modell: Setningsmodell,
): Promise<Setningsresultat> {
  const kart = new Map<string, number>();
  const spør = async (kandidater: readonly Kandidat[]) => {
    const nøkler = [...new Set(kandidater.map((k) => setningsnokkel(k.tekst)))].filter((n) => !kart.has(n));
    if (nøkler.length === 0) return;
    const svar = await modell(nøkler);
    if (!Array.isArray(svar) || svar.length !== nøkler.length)
      throw new Error(`setningsmodellen ga ${Array.isArray(svar) ? svar.length : 0} poeng for ${nøkler.length} setninger`);
    nøkler.forEach((n, i) => kart.set(n, svar[i]));
  };
  try {
    await spør(kandidatsetninger(tekst, funn, deler));
    const første = privateSetninger(funn, tekst, fileId, deler, (n) => kart.get(n));
    if (!første.alle) return første;
    await spør(kandidatsetninger(tekst, funn, deler, { alle: true }));
    return privateSetninger(funn, tekst, fileId, deler, (n) => kart.get(n));
  } catch (feil) {
    console.error("Setningsmodellen svarte ikke; ordleseren leser alene:", feil);
    return privateSetninger(funn, tekst, fileId, deler);
  }
}

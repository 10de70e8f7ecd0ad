// The run's code engine over the code assignment, the search list and the
// occurrence finder: what every text copy, the names and the verifier use, so
// that writer and verifier look for the same values.
import type { Funn } from "../detect/funn";
import { medForekomst, merkelappMonster, Variantkart, visKode, type Kodekart, type Kodepar } from "../koder/koder";
import { finnForekomster } from "../koder/forekomster";
import { byggSokeliste, STIFIL } from "../koder/sokeliste";
import { byttForekomster, hoyesteNummer, skrivKoder, tildelKoder, tildelPseudonymkoder, type Pseudonymkart } from "../koder/tildeling";
import { vertsnokkel } from "../pseudonymer/nokler";
import { kallVert } from "../revisjon/vert";
import type { Kodemotor } from "./kopiskriver";

type Kildefiler = readonly { id: string; text?: string }[];

/** Stored codes completed for every accepted entity, existing ones kept, in display form. */
export function visningskart(filer: Kildefiler, funn: Funn[], tokens?: ReadonlyMap<string, string>): Kodekart {
  const lagret = new Map(tokens ?? []);
  const tekster = filer.map((f) => f.text ?? "");
  const nye = tildelKoder(funn.filter((f) => f.accepted && !lagret.has(f.entityKey)), "vuzuv", hoyesteNummer([...tekster, ...lagret.values()]));
  for (const [k, v] of nye) if (!lagret.has(k)) lagret.set(k, v);
  return new Map([...lagret].map(([k, v]) => [k, visKode(v)]));
}

/** The engine over one code map: each file's own findings at their places, then every other occurrence. */
export function motorMedKart(filer: Kildefiler, funn: Funn[], kart: Kodekart): Kodemotor {
  const liste = byggSokeliste(funn, filer.map((f) => ({ id: f.id, text: f.text ?? "" })));
  const perFil = new Map<string, Funn[]>();
  for (const f of funn) perFil.set(f.fileId, [...(perFil.get(f.fileId) ?? []), f]);
  const tekstFor = new Map(filer.map((f) => [f.id, f.text ?? ""]));
  const filFor = (fileId: string) => (fileId === "rapport" || fileId === STIFIL ? undefined : fileId);
  return {
    kodTekst(fileId, tekst) {
      const egne = tekstFor.get(fileId) === tekst ? skrivKoder(tekst, perFil.get(fileId) ?? [], kart) : tekst;
      return byttForekomster(egne, liste, kart, filFor(fileId));
    },
    navn: (tekst, sti) => byttForekomster(tekst, liste, kart, STIFIL, { sti: sti === true }),
    finner: (fileId) => (tekst, valg) =>
      finnForekomster(tekst, liste, kart, filFor(fileId), { sti: valg?.sti, linjekant: valg?.linjekant }).map((s) => ({
        start: s.start,
        end: s.end,
        token: s.token,
      })),
    harVerdier: liste.length > 0,
    koder: [...new Set(kart.values())],
  };
}

/** Labels need no key; without a pseudonym key in hand the writer takes this one. */
export function lagKodemotor(
  skanning: { filer: Kildefiler }, valg: { funn: Funn[]; tokens?: ReadonlyMap<string, string>; kodeform?: string },
): Kodemotor {
  if (valg.kodeform === "kort" || valg.kodeform === "full") {
    throw new Error("Pseudonymkoder krever nøkkelen; kjør leveringen med kodemotoren for jobben.");
  }
  return motorMedKart(skanning.filer, valg.funn, visningskart(skanning.filer, valg.funn, valg.tokens));
}

/**
 * Short codes: display codes with a variant letter per written form in the
 * text, and code-list rows that pair each such code with the full pseudonym
 * code (sealed text included) of that written form. Kinds that carry no code
 * list (JSON) get the full codes.
 */
export function kortMotor(filer: Kildefiler, funn: Funn[], visning: Kodekart, pseudonymer: Pseudonymkart, fullkoder: Kodemotor): Kodemotor {
  const varianter = new Variantkart();
  const motor = motorMedKart(filer, funn, medForekomst(visning, varianter));
  const eier = new Map<string, string>();
  for (const [nøkkel, kode] of visning) if (!eier.has(kode) && pseudonymer.tokens.has(nøkkel)) eier.set(kode, nøkkel);
  return {
    ...motor,
    fullkoder,
    nokkelId: fullkoder.nokkelId,
    nokkel: fullkoder.nokkel,
    async variantRader(tekster, rader = []) {
      const ut = [...rader];
      const sett = new Set(ut.map(([kort]) => kort));
      for (const tekst of tekster) {
        for (const m of tekst.matchAll(merkelappMonster)) {
          if (sett.has(m[0])) continue;
          sett.add(m[0]);
          const skrevet = varianter.tekstFor(m[0]);
          const nøkkel = skrevet && eier.get(skrevet.lapp);
          const kode = nøkkel && pseudonymer.tokens.get(nøkkel);
          if (!skrevet || !nøkkel || !kode) continue;
          await pseudonymer.forbered([[nøkkel, skrevet.tekst]]);
          const full = pseudonymer.tokens.forekomst!(kode, skrevet.tekst);
          // Only a sealed full code can be turned back; a bare one would promise what it cannot keep.
          if (full !== kode) ut.push([m[0], full]);
        }
      }
      return ut;
    },
  };
}

export async function kodemotorForJobb(
  filer: Kildefiler,
  funn: Funn[],
  kodeform: "lapp" | "kort" | "full" | "svart",
  tokens: Record<string, string> = {},
): Promise<Kodemotor> {
  if (kodeform === "kort" || kodeform === "full") {
    const nokkel = vertsnokkel(await kallVert<string>("kodenokkel_id"));
    const pseudonymer = await tildelPseudonymkoder(funn.filter((f) => f.accepted), nokkel);
    const full: Kodemotor = { ...motorMedKart(filer, funn, pseudonymer.tokens), nokkelId: nokkel.id, nokkel };
    if (kodeform === "full") return full;
    return kortMotor(filer, funn, visningskart(filer, funn, new Map(Object.entries(tokens))), pseudonymer, full);
  }
  // Labels take the review model's numbers where it gave them.
  return lagKodemotor({ filer }, { funn, kodeform, tokens: new Map(Object.entries(tokens)) });
}

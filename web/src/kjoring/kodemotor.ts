// The run's code engine over the code assignment, the search list and the
// occurrence finder: what every text copy, the names and the verifier use, so
// that writer and verifier look for the same values.
import type { Funn } from "../detect/funn";
import { medForekomst, merkelappMonster, Variantkart, visKode, type Kodekart, type Kodepar } from "../koder/koder";
import { finnForekomster } from "../koder/forekomster";
import {
  BEHOLD, beholdteSpenn, blokkfinner, merkelappRetter, nummererMerkelapper, utenBeholdte,
} from "../documents/merkelapper";
import { byggSokeliste, STIFIL } from "../koder/sokeliste";
import type { Sokeliste } from "../koder/sokeord";
import { byttForekomster, hoyesteNummer, skrivKoder, tildelKoder, tildelPseudonymkoder, type Pseudonymkart } from "../pseudonymer/tildeling";
import { vertsnokkel, type Nokkelobjekt } from "../pseudonymer/nokler";
import { kallVert } from "../vert/vert";
import type { Kodemotor } from "./kopimaker";

type Kildefiler = readonly { id: string; text?: string }[];

/** Stored codes completed for every accepted entity, existing ones kept. */
export function lagretKart(filer: Kildefiler, funn: Funn[], tokens?: ReadonlyMap<string, string>): Kodekart {
  const lagret = new Map(tokens ?? []);
  const tekster = filer.map((f) => f.text ?? "");
  const nye = tildelKoder(funn.filter((f) => f.accepted && !lagret.has(f.entityKey)), "vuzuv", hoyesteNummer([...tekster, ...lagret.values()]));
  for (const [k, v] of nye) if (!lagret.has(k)) lagret.set(k, v);
  return lagret;
}

const iVisning = (lagret: Kodekart): Kodekart => new Map([...lagret].map(([k, v]) => [k, visKode(v)]));

/** The stored codes in display form. */
export function visningskart(filer: Kildefiler, funn: Funn[], tokens?: ReadonlyMap<string, string>): Kodekart {
  return iVisning(lagretKart(filer, funn, tokens));
}

/**
 * The engine over one code map: each file's own findings at their places, then
 * every other occurrence. `lagret` is the stored-code map the keep list and the
 * corrections count with (the written map when absent); `liste` the search list
 * when a screen already shows one.
 */
export function motorMedKart(
  filer: Kildefiler, funn: Funn[], kart: Kodekart, lagret: Kodekart = kart,
  liste: Sokeliste = byggSokeliste(funn, filer.map((f) => ({ id: f.id, text: f.text ?? "" }))),
): Kodemotor {
  const perFil = new Map<string, Funn[]>();
  for (const f of funn) {
    const l = perFil.get(f.fileId);
    if (l) l.push(f);
    else perFil.set(f.fileId, [f]);
  }
  const tekstFor = new Map(filer.map((f) => [f.id, f.text ?? ""]));
  const filFor = (fileId: string) => (fileId === "rapport" || fileId === STIFIL ? undefined : fileId);
  // A part's findings are looked up by start: a text read in blocks has many parts.
  const ordnet = new Map<string, Funn[]>();
  const iDelen = (fileId: string, fra: number, til: number): Funn[] => {
    let l = ordnet.get(fileId);
    if (!l) ordnet.set(fileId, (l = [...(perFil.get(fileId) ?? [])].sort((a, b) => a.start - b.start)));
    let lo = 0;
    let hi = l.length;
    while (lo < hi) {
      const m = (lo + hi) >> 1;
      if (l[m].start < fra) lo = m + 1;
      else hi = m;
    }
    const ut: Funn[] = [];
    for (let i = lo; i < l.length && l[i].start < til; i++) if (l[i].end <= til) ut.push({ ...l[i], start: l[i].start - fra, end: l[i].end - fra });
    return ut;
  };
  return {
    kodTekst(fileId, tekst, skjult) {
      // With kept values hidden the file's findings stand at moved places, those under a kept value left out.
      const egne = skjult
        ? skrivKoder(tekst, skjult.flytt(perFil.get(fileId) ?? []), kart)
        : tekstFor.get(fileId) === tekst ? skrivKoder(tekst, perFil.get(fileId) ?? [], kart) : tekst;
      return byttForekomster(egne, liste, kart, filFor(fileId));
    },
    kodDel: (fileId, tekst, fra) =>
      byttForekomster(skrivKoder(tekst, iDelen(fileId, fra, fra + tekst.length), kart), liste, kart, filFor(fileId)),
    navn: (tekst, sti) => byttForekomster(tekst, liste, kart, STIFIL, { sti: sti === true }),
    finner: (fileId) => (tekst, valg) =>
      finnForekomster(tekst, liste, kart, filFor(fileId), { sti: valg?.sti, linjekant: valg?.linjekant }).map((s) => ({
        start: s.start,
        end: s.end,
        token: s.token,
      })),
    raaFinner: (fileId) => (tekst, valg) =>
      finnForekomster(tekst, liste, lagret, filFor(fileId), { sti: valg?.sti, linjekant: valg?.linjekant }).map((s) => ({
        start: s.start,
        end: s.end,
        token: s.token,
      })),
    blokkfinner: (fil) => blokkfinner(fil, liste, kart),
    raaBlokkfinner: (fil) => blokkfinner(fil, liste, lagret),
    beholdte: (fil, rettinger) => beholdteSpenn(fil, blokkfinner(fil, liste, lagret), rettinger),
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
  const lagret = lagretKart(skanning.filer, valg.funn, valg.tokens);
  return motorMedKart(skanning.filer, valg.funn, iVisning(lagret), lagret);
}

/**
 * Short codes: display codes with a variant letter per written form in the
 * text, and code-list rows that pair each such code with the full pseudonym
 * code (sealed text included) of that written form. Kinds that carry no code
 * list (JSON) get the full codes.
 */
export function kortMotor(
  filer: Kildefiler, funn: Funn[], visning: Kodekart, pseudonymer: Pseudonymkart, fullkoder: Kodemotor, lagret: Kodekart = visning,
): Kodemotor {
  const varianter = new Variantkart();
  const motor = motorMedKart(filer, funn, medForekomst(visning, varianter), lagret);
  const eier = new Map<string, string>();
  for (const [nøkkel, kode] of visning) if (!eier.has(kode) && pseudonymer.tokens.has(nøkkel)) eier.set(kode, nøkkel);
  /** The full code of the written form a short code stands for; only a sealed one can be turned back. */
  const fullFor = async (kort: string): Promise<string | undefined> => {
    const skrevet = varianter.tekstFor(kort);
    const nøkkel = skrevet && eier.get(skrevet.lapp);
    const kode = nøkkel && pseudonymer.tokens.get(nøkkel);
    if (!skrevet || !nøkkel || !kode) return undefined;
    await pseudonymer.forbered([[nøkkel, skrevet.tekst]]);
    const full = pseudonymer.tokens.forekomst!(kode, skrevet.tekst);
    return full !== kode ? full : undefined;
  };
  return {
    ...motor,
    fullkoder,
    skrivemåter: varianter,
    nokkelId: fullkoder.nokkelId,
    nokkel: fullkoder.nokkel,
    async kortKodeliste(fil, rettinger) {
      // Kept places are decided with the stored codes the keep list counts; they give no row.
      const beholdt = motor.beholdte!(fil, rettinger);
      const korte = nummererMerkelapper(fil, motor.blokkfinner!(fil), merkelappRetter(utenBeholdte(rettinger), fil.id));
      const ut: Kodepar[] = [];
      const sett = new Set<string>();
      for (const s of korte) {
        if (s.token === BEHOLD || beholdt.some((k) => k.start <= s.start && s.end <= k.end)) continue;
        const full = await fullFor(s.raa);
        if (!full || sett.has(`${s.token}\u0000${full}`)) continue;
        sett.add(`${s.token}\u0000${full}`);
        ut.push([s.token, full]);
      }
      return ut;
    },
    async variantRader(tekster, rader = []) {
      const ut = [...rader];
      const sett = new Set(ut.map(([kort]) => kort));
      for (const tekst of tekster) {
        for (const m of tekst.matchAll(merkelappMonster)) {
          if (sett.has(m[0])) continue;
          sett.add(m[0]);
          const full = await fullFor(m[0]);
          if (full) ut.push([m[0], full]);
        }
      }
      return ut;
    },
  };
}

/** Full pseudonym codes: the engine over the assignment, its key, and the sealing of the written forms a copy meets. */
export function fullMotor(filer: Kildefiler, funn: Funn[], pseudonymer: Pseudonymkart, nokkel: Nokkelobjekt, lagret?: Kodekart): Kodemotor {
  return { ...motorMedKart(filer, funn, pseudonymer.tokens, lagret), nokkelId: nokkel.id, nokkel, forsegl: (lag) => pseudonymer.kjør(lag) };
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
    const lagret = lagretKart(filer, funn, new Map(Object.entries(tokens)));
    const full = fullMotor(filer, funn, pseudonymer, nokkel, lagret);
    if (kodeform === "full") return full;
    return kortMotor(filer, funn, iVisning(lagret), pseudonymer, full, lagret);
  }
  // Labels take the review model's numbers where it gave them.
  return lagKodemotor({ filer }, { funn, kodeform, tokens: new Map(Object.entries(tokens)) });
}

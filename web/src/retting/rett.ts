// «Rett» carried out: the message read without the model when it can be, else
// the local model asked for label corrections and its answer checked, else the
// model asked for the text the message wants removed. The screen gives its
// state and an engine and draws the answer.
import type { Funn } from "../detect/funn";
import { delForModell, lesModellsvar, slaSammenSporet } from "../detect/modellfunn";
import { bareUtenTelling, rettelseFinnes, type Merkelapp, type Retting } from "../documents/merkelapper";
import type { Sporingspar, Tekstblokk } from "../documents/uttrekk";
import { feilmelding } from "../grunn/sma";
import { byggSokeliste } from "../koder/sokeliste";
import { hoyesteNummer, tildelKoder } from "../pseudonymer/tildeling";
import { flettNyeTreff, flyttRettinger, type Kodesett } from "../retningslinjer/rettinger";
import { vert } from "../vert/vert";
import {
  lesBeskjed, merkeSomIkkeSkalByttes, nevnerAlleFiler, rettHindring, rettUtenModell, sjekkModellhandling, sjekkModellsvar, type Modellpunkt,
} from "./beskjed";
import { beskrivRettelser, lesHandlinger, plasserRettelse, regnearkHindring, rettelseOmfang } from "./handlinger";
import { apenFilTekst, beskjedPrompt, merkelapplisteTekst, rettePrompt } from "./ledetekster";

export interface Motorhendelse {
  phase: string;
  detail: string;
}

/** The local language-model server as «Rett» uses it. */
export interface Motor {
  start(): Promise<unknown>;
  generer(prompt: string, pelk: boolean, form: "handling" | null): Promise<string>;
  stopp(): Promise<unknown>;
  /** The last "engine" event since the start began. */
  sisteHendelse(): Motorhendelse | undefined;
}

/** The host's server: the start answers nothing of its own, so its events are heard from before it begins. */
export function vertsmotor(): Motor {
  let siste: Motorhendelse | undefined;
  let slutt: (() => void) | undefined;
  return {
    async start() {
      siste = undefined;
      slutt ??= await vert.onEngine((h) => {
        if (h && typeof h === "object" && typeof (h as Motorhendelse).phase === "string") siste = h as Motorhendelse;
      });
      return vert.engineStart(null);
    },
    generer: async (prompt, pelk, form) => String(await vert.engineGenerate(prompt, pelk, form)),
    async stopp() {
      try {
        return await vert.engineStop();
      } finally {
        slutt?.();
        slutt = undefined;
      }
    },
    sisteHendelse: () => siste,
  };
}

export interface Rettfil {
  id: string;
  relative: string;
  ext?: string;
  text: string;
  blocks?: Tekstblokk[];
  sporet?: Sporingspar[];
  maskinlestFra?: number;
}

export interface Rettgrunnlag {
  filer: readonly Rettfil[];
  /** The label list with the uncounted occurrences. */
  liste: readonly Merkelapp[];
  rettinger: readonly Retting[];
  funn: readonly Funn[];
  valgt?: string;
  koder: Kodesett;
  /** The codes of the findings in the screen's marking mode. */
  lagKoder: (funn: Funn[]) => Promise<Kodesett>;
}

export interface Rettsvar {
  /** The text under the field. */
  tekst: string;
  /** The screen's error (the text under the field is then empty). */
  feil?: string;
  rettinger: Retting[];
  /** The findings with the new hits, when the model was asked for text. */
  funn?: Funn[];
  nye?: number;
  /** The codes made again for the new findings, when corrections had to be moved. */
  koder?: Kodesett;
}

/**
 * Label codes for the findings: the codes of the marking mode «merkelapper»,
 * numbered on from the highest label the texts already hold, as the copies number them.
 */
export function merkelappkoder(filer: readonly Rettfil[]): (funn: Funn[]) => Promise<Kodesett> {
  const fra = hoyesteNummer(filer.map((f) => f.text));
  return async (funn) => {
    const godtatt = funn.filter((f) => f.accepted);
    return { liste: byggSokeliste(godtatt, [...filer]), kart: tildelKoder(godtatt, "vuzuv", fra) };
  };
}

const MINSTE_TEKST = 8;

const stierFor = new WeakMap<readonly Rettfil[], string[]>();
/** One path list per file list, so the message reader builds its file-name candidates once. */
function stier(filer: readonly Rettfil[]): string[] {
  let s = stierFor.get(filer);
  if (!s) stierFor.set(filer, (s = filer.map((f) => f.relative)));
  return s;
}

const nesteRunde = (rettinger: readonly Retting[]): number => Math.max(0, ...rettinger.map((r) => r.runde ?? 0)) + 1;

/**
 * Carries out one «Rett» message. Null when there is nothing to do (an empty
 * message, no files). `vis` shows the texts of the work in progress.
 */
export async function rett(
  melding: string, g: Rettgrunnlag, motor: Motor, vis: (tekst: string) => void = () => {},
): Promise<Rettsvar | null> {
  const m = melding.trim();
  if (m === "" || g.filer.length === 0) return null;
  const gamle = [...g.rettinger];
  const svar = (tekst: string, rettinger = gamle): Rettsvar => ({ tekst, rettinger });
  try {
    const merker = new Set(g.liste.map((e) => e.merke));
    const finnes = (merke: string) => merker.has(merke);
    const s = stier(g.filer);

    const egne = rettUtenModell(m, finnes, s);
    if (egne) {
      const runde = egne.length >= 2 ? nesteRunde(gamle) : undefined;
      const plasserte = egne.map((r) => ({ ...plasserRettelse(r, g.filer, g.valgt), ...(runde ? { runde } : {}) }));
      const beskrivelse = beskrivRettelser(egne, "regel");
      const hindring = plasserte.map((p) => regnearkHindring(p, g.filer)).find((h) => h !== null);
      if (hindring) return svar(`${beskrivelse} — ${hindring}`);
      const mangler = plasserte.find((p) => !rettelseFinnes(g.liste, p));
      if (!mangler) {
        return svar(`${beskrivelse} i ${rettelseOmfang(plasserte, g.filer)} — trykk «Oppdater kopiene».`, [...gamle, ...plasserte]);
      }
      const hvor = mangler.fileId !== undefined ? "i denne filen" : "i noen av filene";
      const flere = plasserte.length >= 2;
      const hvilken = flere ? `${mangler.nr !== 0 ? `nr ${mangler.nr} av ` : ""}${mangler.token}` : "den merkelappen";
      const ingenGjort = flere ? ", så ingen av byttene er gjort" : "";
      if (mangler.nr !== 0 && bareUtenTelling(g.liste, mangler)) {
        return svar(
          `${beskrivelse} — men ${mangler.token} står bare i forfatter, alt-tekst, lenke eller et innebygd dokument ${hvor}, ` +
            `og der byttes alle under ett${ingenGjort}. Skriv det uten nummer («${mangler.token} er ${mangler.til}»).`,
        );
      }
      return svar(`${beskrivelse} — men ${hvilken} står ikke ${hvor}${ingenGjort}. Nummeret står i lista til høyre.`);
    }

    const hindring = rettHindring(m, finnes, s);
    if (hindring === "alle unntatt ett") {
      return svar(
        "«Rett» kan ikke bytte alle unntatt ett nummer, så ingenting er gjort. " +
          "Skriv hvert nummer som skal byttes, for eksempel «Første Person 1 er By».",
      );
    }
    const lesning = lesBeskjed(m, s);
    if (lesning.nekter && lesning.nummererte.length > 0 && hindring === null) {
      const behold = merkeSomIkkeSkalByttes(m);
      return svar(
        `«Rett» bytter én merkelapp mot en annen («Person 2 er By»). Skal ${behold ? `[${behold}]` : "en merkelapp"} ` +
          "ikke byttes ut, åpne «Treff» og sett funnet til «Beholdes».",
      );
    }

    return await medModell(m, g, motor, vis, finnes, s);
  } catch (e) {
    return { tekst: "", feil: feilmelding(e), rettinger: gamle };
  }
}

async function medModell(
  m: string, g: Rettgrunnlag, motor: Motor, vis: (tekst: string) => void, finnes: (merke: string) => boolean, s: string[],
): Promise<Rettsvar> {
  const gamle = [...g.rettinger];
  vis("Snakker med den lokale modellen…");
  try {
    await motor.start();
    // The start answers nothing of its own: a failed one shows only as its last event.
    const hendelse = motor.sisteHendelse();
    if (hendelse?.phase === "feil") return { tekst: `Modellen svarte ikke: ${hendelse.detail}`, rettinger: gamle };

    const notater: string[] = [];
    let beholdt: Retting[] = [];
    let stanset = false;
    try {
      const liste = g.valgt !== undefined && g.liste.some((e) => e.fileId === g.valgt)
        ? apenFilTekst(g.liste, g.valgt)
        : merkelapplisteTekst(g.liste, g.valgt);
      const handlinger = lesHandlinger(await motor.generer(rettePrompt(m, liste), false, "handling"));
      const punkter = handlinger.map((h) => {
        const sjekket = sjekkModellhandling(h, m, finnes, s);
        const plassert = sjekket ? plasserRettelse(sjekket, g.filer, g.valgt) : null;
        const godkjent = plassert && rettelseFinnes(g.liste, plassert) ? sjekket : null;
        return { h, godkjent, plassert };
      });
      const problem = sjekkModellsvar(punkter as Modellpunkt[], m, finnes, s);
      if (problem) {
        notater.push(`${beskrivRettelser(handlinger, "modell")} — men ${problem}, så ingen av byttene er gjort.`);
        stanset = true;
      } else {
        for (const p of punkter) {
          const beskrivelse = beskrivRettelser(p.h, "modell");
          const nekt = p.godkjent && p.plassert ? regnearkHindring(p.plassert, g.filer) : null;
          if (nekt) {
            notater.push(`${beskrivelse} — ${nekt}`);
            stanset = true;
          } else if (p.godkjent && p.plassert) {
            beholdt.push(p.plassert);
            notater.push(beskrivelse);
          } else notater.push(`${beskrivelse} — stemmer ikke med filene eller beskjeden, så det ble ikke gjort.`);
        }
      }
    } catch (e) {
      notater.length = 0;
      notater.push(`Modellen svarte ikke: ${feilmelding(e)}`);
      beholdt = [];
      stanset = false;
    }

    if (beholdt.length > 0) {
      const runde = nesteRunde(gamle);
      const nye = beholdt.map((r) => ({ ...r, runde }));
      return {
        tekst: `${notater.join(" ")} Gjelder ${rettelseOmfang(nye, g.filer)}. Trykk «Oppdater kopiene».`,
        rettinger: [...gamle, ...nye],
      };
    }
    if (stanset) return { tekst: notater.join(" "), rettinger: gamle };
    return await tilbakefall(m, g, motor, vis, notater);
  } finally {
    await motor.stopp().catch(() => undefined);
  }
}

/** Asks the model, part by part, for the text the message wants removed, and merges the new hits. */
async function tilbakefall(
  m: string, g: Rettgrunnlag, motor: Motor, vis: (tekst: string) => void, notater: string[],
): Promise<Rettsvar> {
  const åpen = g.filer.find((f) => f.id === g.valgt) ?? g.filer[0];
  const lese = nevnerAlleFiler(m) ? g.filer : [åpen];
  const treff: { fileId: string; treff: Funn[] }[] = [];
  for (const [i, fil] of lese.entries()) {
    if (fil.text.length < MINSTE_TEKST) continue;
    vis(`Leser ${fil.relative} (${i + 1} av ${lese.length})…`);
    // One prompt per part: a whole file can pass the server's context and be refused.
    const blokker = fil.blocks;
    const deler = delForModell(fil.text, blokker);
    const sett = new Map<string, Funn>();
    let feilet = 0;
    for (const del of deler) {
      try {
        const svar = await motor.generer(beskjedPrompt(del, m), false, null);
        // Read with the extended track although asked without it: the reply's form allows only the common types.
        for (const f of lesModellsvar(fil.text, fil.id, svar, blokker, { pelk: true, verden: "nasjonal" })) {
          const sted = `${f.type}\u0000${f.start}\u0000${f.end}`;
          if (!sett.has(sted)) sett.set(sted, f);
        }
      } catch {
        feilet++;
      }
    }
    if (feilet > 0) notater.push(`Modellen svarte ikke for ${feilet} av ${deler.length} deler av ${fil.relative}.`);
    const egne = slaSammenSporet([...sett.values()], fil.sporet ? [{ id: fil.id, sporet: fil.sporet }] : []);
    if (egne.length > 0) treff.push({ fileId: fil.id, treff: egne });
  }

  const { funn, nye } = flettNyeTreff(g.funn, g.filer, treff);
  const gamle = [...g.rettinger];
  let rettinger = gamle;
  let koder: Kodesett | undefined;
  if (nye > 0 && gamle.length > 0) {
    koder = await g.lagKoder(funn);
    rettinger = flyttRettinger(gamle, g.filer, g.koder, koder);
  }
  const deler = [
    ...notater,
    nye > 0 ? `Fant ${nye} nye treff i teksten.` : "Ingen merkelapp å bytte, og ingen nye treff.",
    ...(lese.length < g.filer.length ? ["Leste bare den åpne filen — skriv «i alle filene» for hele mappen."] : []),
  ];
  return { tekst: deler.join(" "), rettinger, funn, nye, ...(koder ? { koder } : {}) };
}

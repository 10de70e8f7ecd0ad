// Health terms inside Norwegian compounds: «graviditetsdiabetes» ends in a
// term of the health rows, «svangerskapskvalme» opens with one. The rows'
// single-word forms are spelled out once; a word is then looked up by its
// endings and beginnings, not searched with a pattern per word.
import { annenArt9Fra, sensitivTermer } from "./termer.data";
import type { Spenn } from "./index";
import { iOrdboka } from "../ordbok";
import { bokstavord } from "../regler/ramme";
import { minnet } from "../../grunn/sma";

const MAKS_FORMER = 64;

/** Every spelling of a pattern made of letters, alternatives, groups and optional parts; nothing for any other. */
export function utvidMønster(kilde: string): string[] | undefined {
  if (/[\\[\].*+{}^$]/.test(kilde)) return undefined;
  let i = 0;
  const alternativer = (): string[] | undefined => {
    let ut: string[] = [];
    let rekke: string[] = [""];
    const lukk = () => {
      ut = ut.concat(rekke);
      rekke = [""];
    };
    while (i < kilde.length) {
      const c = kilde[i];
      if (c === ")") break;
      if (c === "|") {
        i++;
        lukk();
        continue;
      }
      let del: string[];
      if (c === "(") {
        if (!kilde.startsWith("(?:", i)) return undefined;
        i += 3;
        const indre = alternativer();
        if (!indre || kilde[i] !== ")") return undefined;
        i++;
        del = indre;
      } else {
        del = [c];
        i++;
      }
      if (kilde[i] === "?") {
        i++;
        del = ["", ...del];
      }
      rekke = rekke.flatMap((r) => del.map((d) => r + d));
      if (rekke.length > MAKS_FORMER) return undefined;
    }
    lukk();
    return ut;
  };
  const former = alternativer();
  return former && i === kilde.length ? former : undefined;
}

/** A pattern split at its outermost «|», so one alternative with a class or a blank does not hide the others. */
function toppalternativer(kilde: string): string[] {
  const ut: string[] = [];
  let dybde = 0;
  let fra = 0;
  for (let i = 0; i < kilde.length; i++) {
    const c = kilde[i];
    if (c === "\\") i++;
    else if (c === "(") dybde++;
    else if (c === ")") dybde--;
    else if (c === "|" && dybde === 0) {
      ut.push(kilde.slice(fra, i));
      fra = i + 1;
    }
  }
  ut.push(kilde.slice(fra));
  return ut;
}

// Terms that end or open ordinary compounds and so say nothing on their own there
// («markedskrefter», «skjebnesvanger», «luftambulanse», «barnevernsloven», «rullestolrampe»,
// «bombardement», «forblinde», «tilslammet», «handikapplass», «narkoselger»).
const IKKE_HODE = new Set([
  "termin", "prematur", "abortar", "krefter", "kreftene", "svanger", "ambulanse", "ambulansen", "dement", "blinde", "lammet", "lammer",
]);
const IKKE_STAMME = new Set([
  "diagnose", "diagnosen", "sykdom", "sjukdom", "barnevern", "barnevernet", "rullestol", "røntgen", "ambulanse", "brannskade",
  "handikap", "dement", "narkose",
]);

const HODELENGDE = 5;
const STAMMELENGDE = 7;
const FORLEDD = 3;
const ETTERLEDD = 4;

function termformer(): { hoder: Set<string>; stammer: Set<string> } {
  const hoder = new Set<string>();
  const stammer = new Set<string>();
  for (const [kilde] of sensitivTermer.slice(0, annenArt9Fra)) {
    for (const form of toppalternativer(kilde).flatMap((a) => utvidMønster(a) ?? [])) {
      const f = form.toLowerCase();
      if (!/^\p{L}+$/u.test(f)) continue;
      if (f.length >= HODELENGDE && !IKKE_HODE.has(f)) hoder.add(f);
      if (f.length >= STAMMELENGDE) stammer.add(f);
    }
  }
  for (const s of IKKE_STAMME) stammer.delete(s);
  return { hoder, stammer };
}

interface Termformer {
  hoder: Set<string>;
  stammer: Set<string>;
  lengder: number[];
  stammelengder: number[];
  /** The last three letters of every term and the first three of every stem: most words share neither. */
  haler: Set<string>;
  starter: Set<string>;
}
let former: Termformer | undefined;
function termer(): Termformer {
  if (!former) {
    const { hoder, stammer } = termformer();
    const lengder = [...new Set([...hoder].map((h) => h.length))].sort((a, b) => b - a);
    const stammelengder = [...new Set([...stammer].map((h) => h.length))].sort((a, b) => b - a);
    const haler = new Set([...hoder].map((h) => h.slice(-3)));
    const starter = new Set([...stammer].map((h) => h.slice(0, 3)));
    former = { hoder, stammer, lengder, stammelengder, haler, starter };
  }
  return former;
}

// A compound that ends in one of these names an organisation, a service, a profession or a field, not
// anybody's condition (Diabetesforbundet, kreftsykepleier, svangerskapsomsorgen, epilepsiforskning).
const FELLESHALE =
  /(?:forbund|forening|forskning|forsker|klinikk|register|registr|senter|sentr|sentral|avdeling|sykepleier|sjukepleiar|omsorg|tjeneste|politikk|reform|plan|program|prosjekt|kampanje|konferanse|dag)(?:e|n|a|en|et|er|ar|ne|ene|ane|ens|ets|s)?$/u;
// A short other part must be a word of its own, a linking s or e beside it: the term then stands at a
// compound's seam, not inside a word that merely begins or ends like one.
const KORT_LEDD = 6;
const erLedd = (del: string, linje: RegExp): boolean =>
  del.length >= KORT_LEDD || iOrdboka(del) || (linje.test(del) && del.length > 3 && iOrdboka(del.replace(linje, "")));

// A text's long words come again and again: each one's answer is kept.
const husketSammensatt = minnet(sammensattHelseord);

/** The word is a compound of a health term and more: its last part is one, or its first. */
export function erSammensattHelseord(ord: string): boolean {
  return husketSammensatt(ord);
}

function sammensattHelseord(ord: string): boolean {
  const o = ord.toLowerCase();
  const { hoder, stammer, lengder, stammelengder, haler, starter } = termer();
  if (!haler.has(o.slice(-3)) && !starter.has(o.slice(0, 3))) return false;
  if (FELLESHALE.test(o)) return false;
  if (haler.has(o.slice(-3))) {
    for (const l of lengder) {
      if (o.length - l >= FORLEDD && hoder.has(o.slice(o.length - l)) && erLedd(o.slice(0, o.length - l), /[se]$/u)) return true;
    }
  }
  if (starter.has(o.slice(0, 3))) {
    for (const l of stammelengder) if (o.length - l >= ETTERLEDD && stammer.has(o.slice(0, l)) && erLedd(o.slice(l), /^[se]/u)) return true;
  }
  return false;
}

/** Spans of compounds that hold a health term (the whole word), for the term finder. */
export function sammensatteHelseord(tekst: string): Spenn[] {
  const ut: Spenn[] = [];
  // Words of 8 to 40 letters, standing alone among letters, digits and hyphens.
  for (const [start, end] of bokstavord(tekst, 8, 40)) if (erSammensattHelseord(tekst.slice(start, end))) ut.push({ start, end });
  return ut;
}

// The world-setting detector of the world variant: occupations, relations,
// districts, public bodies and ages per block, and with a small world the
// big cities as places.
import type { RaaFunn } from "../funn";
import type { Verden } from "../pass";

const YRKER = /(?<!\p{L}|\p{N})(?:seniorrådgiver|prosjektleder|fastlege|saksbehandler|avdelingsdirektør|rådgiver|advokatfullmektig|barnevernspedagog|vernepleier|innleid konsulent|nærmeste leder)(?:,[ \t]*(?:avdeling[ \t]+)?[\p{L} .]{1,41})?(?!\p{L}|\p{N})/giu;
const RELASJONER = /(?<!\p{L}|\p{N})(?:ektefellen?|samboer(?:en)?|sønnen|datteren|moren|faren|broren|søsteren|vergen?|foresatte|nærmeste leder|fastlege)(?!\p{L}|\p{N})/giu;
const BYDEL = /(?<!\p{L}|\p{N})bydel[ \t]+\p{Lu}[\p{L}-]*(?:[ \t]+\p{Lu}[\p{L}-]*)?/gu;
const ETAT = /(?<!\p{L}|\p{N})(?:Statsforvalteren i|NAV|Fastlegehuset)[ \t]+\p{Lu}[\p{L}-]*(?:[ \t]+\p{Lu}[\p{L}-]*)?/gu;
const ALDER = /(?<!\p{L}|\p{N})(?:\d{1,3}[ \t]+(?:års?|årsalder)|fylte[ \t]+\d{1,3})(?!\p{L}|\p{N})/giu;
const BYER = /(?<!\p{L}|\p{N})(?:Oslo|Bergen|Trondheim|Stavanger|Tromsø|Kristiansand|Drammen|Fredrikstad|Sandnes|Bodø|Ålesund)(?!\p{L}|\p{N})/gu;
const ORG_FORAN = /(?:NAV|Statsforvalteren i|kommune|AS|ASA|universitet|sykehus|politi\p{L}*)[ \t]*$/u;

export function verdenFunn(tekst: string, verden: Verden): RaaFunn[] {
  const ut: RaaFunn[] = [];
  const legg = (type: RaaFunn["type"], m: RegExpMatchArray, confidence: number, unntak = false) => {
    const s = m.index!, e = s + m[0].length;
    if (unntak && (/^[ \t]*[:|]/.test(tekst.slice(e, e + 3)) || (s === 0 && e === tekst.trim().length))) return;
    ut.push({ type, text: m[0], start: s, end: e, confidence, source: "regel" });
  };
  for (const m of tekst.matchAll(YRKER)) legg("yrke", m, 0.82, true);
  for (const m of tekst.matchAll(RELASJONER)) legg("relasjon", m, 0.8, true);
  for (const m of tekst.matchAll(BYDEL)) legg("address", m, 0.84);
  for (const m of tekst.matchAll(ETAT)) legg("virksomhet", m, 0.83);
  for (const m of tekst.matchAll(ALDER)) legg("alder", m, 0.86);
  if (verden === "lite") {
    for (const m of tekst.matchAll(BYER)) if (!ORG_FORAN.test(tekst.slice(Math.max(0, m.index! - 24), m.index))) legg("address", m, 0.7);
  }
  return ut;
}

// The text tool's code list: full pseudonym codes for the labels of a cleaned
// text, so that an answer can be restored on any machine that holds the key,
// and the list read back out of an answer.
import type { Funn } from "../detect/funn";
import { UTKLIPP, type Tekstrensing } from "./tekstrens";
import { kodelisteInnledning, kodelisteTekst, KODELISTE_TITTEL, lesKodeliste, type Kodepar } from "../koder/koder";
import { tildelPseudonymkoder } from "../pseudonymer/tildeling";
import type { Nokkelobjekt } from "../pseudonymer/nokler";
import { Kodeoppslag } from "./tilbakeforing";

/** Each written label with the full code for its spelling; an empty list when nothing was replaced. */
export async function pseudonymerForMerker(original: string, r: Tekstrensing, nokkel: Nokkelobjekt): Promise<Kodepar[]> {
  const opplysning = new Map(r.opplysninger.map((o) => [o.lapp, o]));
  const skrevne: { merke: string; funn: Funn }[] = [];
  for (const s of r.iOriginalen) {
    const o = opplysning.get(s.lapp);
    if (s.står || !o) continue;
    skrevne.push({
      merke: s.merke,
      funn: {
        id: `liste-${s.start}`, fileId: UTKLIPP, type: o.type, text: original.slice(s.start, s.end), start: s.start, end: s.end,
        confidence: 1, source: "regel", accepted: true, entityKey: o.nøkler[0] ?? `${o.type}:${s.lapp}`,
      },
    });
  }
  if (skrevne.length === 0) return [];
  const kart = await tildelPseudonymkoder(skrevne.map((s) => s.funn), nokkel);
  return kart.kjør(() => {
    const par = new Map<string, string>();
    for (const { merke, funn } of skrevne) {
      const kode = kart.tokens.get(funn.entityKey);
      if (kode && !par.has(merke)) par.set(merke, kart.tokens.forekomst!(kode, funn.text));
    }
    return [...par];
  });
}

export function medKodeliste(tekst: string, par: Kodepar[], nokkelId?: string | null): string {
  if (par.length === 0) return tekst;
  return `${tekst.replace(/\s+$/u, "")}\n\n${kodelisteTekst(par, "tekst", ";", "\n", kodelisteInnledning(nokkelId))}\n`;
}

/** The answer's last code list decoded with the keys; codes of another key are counted as unknown. */
export async function lesKodelisteMedNokkel(
  svar: string, nokler: readonly Nokkelobjekt[],
): Promise<{ kropp: string; kart: Record<string, string>; ukjente: number } | undefined> {
  const par = lesKodeliste(svar);
  const tittel = svar.lastIndexOf(KODELISTE_TITTEL);
  if (par.length === 0 || tittel < 0) return undefined;
  const oppslag = new Kodeoppslag(nokler);
  await oppslag.forbered(par.map(([, full]) => full));
  const kart: Record<string, string> = {};
  let ukjente = 0;
  for (const [kort, full] of par) {
    const tilbake = oppslag.gjørOm(full).tekst;
    if (tilbake !== full) kart[kort] = tilbake;
    else ukjente += 1;
  }
  return { kropp: svar.slice(0, tittel).replace(/[#\s]+$/u, ""), kart, ukjente };
}

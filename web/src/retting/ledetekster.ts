// The prompts of «Rett»: the request for text the user wants removed, the
// label-correction request, and the label list the model reads.
import type { Merkelapp } from "../documents/merkelapper";
import { normaliserMerke } from "./beskjed";

const enLinje = (tekst: string): string => tekst.replace(/\s+/g, " ");

export function beskjedPrompt(tekst: string, melding: string): string {
  const eksempel = { funn: [{ type: "date", text: "2026-03-12" }, { type: "orgnr", text: "986411202" }] };
  return [
    "Du peker på delstrenger i norsk tekst som brukeren vil ha vekk.",
    "",
    "Brukerens beskjed:",
    melding,
    "",
    "Regler:",
    "- «text» skal stå ordrett i teksten, så kort som mulig.",
    "- Finn aldri på tekst som ikke står der.",
    "- Ikke ta med overskrifter eller feltnavn.",
    "- En ISO-dato som 2026-03-12 er dato, ikke telefon.",
    "",
    "Eksempel. For teksten:",
    '"sist_endret: 2026-03-12',
    'Orgnr 986411202"',
    "og beskjeden «2026-03-12 er en dato. Ta også org.nr som ble hoppet over.»",
    "er svaret:",
    JSON.stringify(eksempel),
    "",
    "Nå denne teksten:",
    tekst,
  ].join("\n");
}

export function rettePrompt(melding: string, liste: string): string {
  const eksempel = { handlinger: [{ merke: "PERSON_2", nr: 3, til: "BY" }] };
  return [
    "Du retter merkelapper i rensede norske dokumenter.",
    "",
    "Merkelappene, i den rekkefølgen de står, med nummer per merke i filen:",
    "",
    liste,
    "",
    "«nr» er nummeret for DEN merkelappen i DENNE filen: første [PERSON_2] har nr 1, den tredje har nr 3.",
    "«merke» skrives uten klammer: PERSON_2. «til» likeså: BY.",
    "",
    "Regler:",
    "- Bytt bare det brukeren ber om.",
    "- Finn aldri på merkelapper som ikke står i lista.",
    "- Én handling per bytte.",
    "",
    "Eksempel. Lista har tre [PERSON_2], og beskjeden er «tredje Person 2 er egentlig By».",
    "Svaret:",
    JSON.stringify(eksempel),
    "",
    "Nå denne beskjeden:",
    melding,
  ].join("\n");
}

/** Lines for the uncounted labels that no counted occurrence shows: they can only be changed all at once. */
export function merkerUtenTelling(merker: readonly Merkelapp[], tellede: readonly Merkelapp[]): string[] {
  const kjent = new Set(tellede.map((m) => normaliserMerke(m.token)));
  const ut: string[] = [];
  for (const m of merker) {
    if (!m.utenTelling) continue;
    const merke = normaliserMerke(m.token);
    if (kjent.has(merke)) continue;
    kjent.add(merke);
    ut.push(`  ${m.token} uten nr, rettes bare med «alle» = «${enLinje(m.text)}»`);
  }
  return ut;
}

/** The label list as the model reads it, per file, at most `grense` counted labels each. */
export function merkelapplisteTekst(merker: readonly Merkelapp[], fileId?: string, grense = 40): string {
  const valgte = fileId === undefined ? merker : merker.filter((m) => m.fileId === fileId);
  if (valgte.length === 0) return "(ingen merkelapper)";
  const grupper = new Map<string, Merkelapp[]>();
  for (const m of valgte) {
    const g = grupper.get(m.relative);
    if (g) g.push(m);
    else grupper.set(m.relative, [m]);
  }
  const linjer: string[] = [];
  for (const [sti, gruppe] of grupper) {
    linjer.push(`Fil: ${sti}`);
    const tellede = gruppe.filter((m) => !m.utenTelling);
    for (const m of tellede.slice(0, grense)) linjer.push(`  ${m.token} nr ${m.nr} = «${enLinje(m.text)}»`);
    if (tellede.length > grense) linjer.push(`  … og ${tellede.length - grense} til`);
    linjer.push(...merkerUtenTelling(gruppe, tellede));
  }
  return linjer.join("\n");
}

/** The open file's labels in text order, each with its running count per label: the list when a file is open. */
export function apenFilTekst(merker: readonly Merkelapp[], fileId: string): string {
  const egne = merker.filter((m) => m.fileId === fileId);
  const tellede = egne.filter((m) => !m.utenTelling).sort((a, b) => a.start - b.start);
  const teller = new Map<string, number>();
  const linjer = [`Fil: ${egne[0]?.relative ?? fileId}`];
  for (const m of tellede) {
    const n = (teller.get(m.token) ?? 0) + 1;
    teller.set(m.token, n);
    linjer.push(`  ${m.token} nr ${n} = «${enLinje(m.text)}»`);
  }
  linjer.push(...merkerUtenTelling(egne, tellede));
  return linjer.join("\n");
}

// The review host's delivery: the review's decisions handed to the same copy
// writer the command line uses, as a trial that writes nothing or as the real
// copies with the audit event. Black redaction makes PDFs through the print
// window; kinds that have no PDF road yet are refused by the writer with their reason.
import type { Funntypeid } from "../detect/funn";
import { alleTyper, gruppeliste } from "../detect/grupper";
import type { Framdrift, Hinder, Kopiforespørsel, Kopiresultat } from "../editor/levering";
import type { MedMangler, Nektet } from "../kjoring/kopiskriver";
import { ikkeLagetTekst, restTekst } from "../kjoring/leveranse";
import { kopigrunnlag, lagRapportJson, rapportgrunnlag, rensedeler, rensHendelse, type Avvist, type Kopisvar } from "../kjoring/rens";
import type { Filpost, Skanneresultat } from "../kjoring/skann";
import { skrivRevisjon } from "../revisjon/revisjon";

export const SKANNING_IKKE_FERDIG = "Skanningen er ikke ferdig.";
/** What the review host knows of the open source when copies are asked for. */
export interface Appkilde {
  kilde: string;
  som: "mappe" | "dokument";
  /** The scan's result; null while the scan runs (or for a review without a scan: the files read so far). */
  skann: Skanneresultat | null;
  filer: readonly Filpost[];
  skannet: boolean;
  kildeId?: string;
}

function kopioppdrag(k: Appkilde, f: Kopiforespørsel, prøve: boolean) {
  if (k.skannet && !k.skann) throw new Error(SKANNING_IKKE_FERDIG);
  const grunnlag = kopigrunnlag(f.ut, f.lager.slør ?? [], f.lager.ansiktUt ?? []);
  const av = new Set(f.lager.av);
  // Without a scan only what the user marked counts, so no type is switched on by itself.
  const typer: Set<Funntypeid> = k.skannet
    ? new Set([...(k.skann?.typer ?? alleTyper())].filter((t) => !av.has(t)))
    : new Set(grunnlag.funn.filter((x) => x.accepted).map((x) => x.type));
  const ønsket = new Set(f.filer);
  const filer = k.filer.filter((x) => ønsket.has(x.id));
  // Kinds without a road to PDF are refused by the writer itself, each with its reason.
  const avvist: Avvist[] = [];
  const skann: Skanneresultat = {
    ...(k.skann ?? ({ bildeanalyser: {}, lesefeil: {}, mottaker: "", funn: [], rader: [] } as unknown as Skanneresultat)),
    kilde: k.kilde,
    som: k.som,
    filer: [...k.filer],
    typer,
  };
  const valg = {
    ...grunnlag,
    kodeform: f.kodeform,
    hjemmel: f.hjemmel,
    pikselerAnsikter: f.ansikter,
    filer: filer.map((x) => x.id),
    prøve,
    typer: [...typer],
  };
  return { skann, valg, avvist };
}

/** The trial: what would stop a copy or remain in it, refused kinds first. */
export async function prøvKopierForAppen(k: Appkilde, f: Kopiforespørsel, framdrift: Framdrift): Promise<Hinder[]> {
  const { skann, valg, avvist } = kopioppdrag(k, f, true);
  const nekt = avvist.map((a): Hinder => ({ fileId: a.fileId, navn: a.navn, grunn: a.grunn, funn: [], skrives: false }));
  if (valg.filer.length === 0) return nekt;
  const r = await rensedeler.skrivKopier(skann, valg, { fil: framdrift });
  return [
    ...nekt,
    ...r.nektet.map((n): Hinder => ({ fileId: n.fileId, navn: n.navn, grunn: n.grunn, funn: [], skrives: false })),
    ...r.medMangler.map((m): Hinder => ({ fileId: m.fileId, navn: m.navn, grunn: m.grunn, funn: (m as MedMangler).funn ?? [], skrives: true })),
  ];
}

/** The copies: written, verified, the audit event recorded; the note says what was refused or remains. */
export async function lagKopierForAppen(k: Appkilde, f: Kopiforespørsel, framdrift: Framdrift): Promise<Kopiresultat> {
  const { skann, valg, avvist } = kopioppdrag(k, f, false);
  const r: Kopisvar = await rensedeler.skrivKopier(skann, valg, { fil: framdrift });
  if (r.skrevet.length === 0 && r.feil) throw new Error(r.feil);
  const nektet = [...avvist, ...r.nektet] as Nektet[];
  const merknad = [restTekst(r.medMangler as MedMangler[]), ikkeLagetTekst(nektet), r.feil ?? ""].filter(Boolean).join("\n");

  const grupper = gruppeliste().filter((g) => g.typer.some((t) => skann.typer.has(t))).map((g) => g.id);
  try {
    const rapport = lagRapportJson(
      rapportgrunnlag({ ...r, nektet }, valg.funn, skann.lesefeil ?? {}, k.filer.length, { kodeform: f.kodeform, grupper, ansikter: f.ansikter }),
    );
    void skrivRevisjon(rensHendelse({ prøve: false, via: "appen", kilde: k.kildeId ?? "ukjent", rapport, kodeform: f.kodeform, grupper, ansikter: f.ansikter }));
  } catch (e) {
    console.warn("revisjon:", e);
  }
  return { mappe: r.mappe ?? "", antall: r.skrevet.length, ...(merknad ? { merknad } : {}), fortsatt: false, eldre: [] };
}

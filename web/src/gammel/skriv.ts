// The older screen's copies: the app's copy writer on the Vuzuv track (the
// "klar" folder, no marker, no audit event, no project), writing only the
// copies the verifier passes, with this screen's report and what the done
// screen shows of it.
import type { Funn, Funntypeid } from "../detect/funn";
import type { Retting } from "../documents/merkelapper";
import type { Merking } from "../retting/handlinger";
import type { Skanneresultat } from "../kjoring/skann";
import { kodemotorForMerking } from "./gjennomgang";
import { skrivKopier as kopiskriver, type Kodemotor, type Rapportgrunnlag, type Vertsflate } from "../kjoring/kopiskriver";
import { lesKopibilde } from "../kjoring/rens";
import { medBildelesemaate } from "../documents/bildeleser";
import { BILDEPAUSE_MS } from "./skann";
import { kortBildekoder } from "../koder/koder";
import { bildeleserRad, PAA_WINDOWS } from "../kjoring/risiko";
import { foreldermappe, utenStier } from "../kjoring/kopinavn";
import { byttede, rapportlinjer, verdiantall } from "./rapport";

/** What the screen keeps of a write, for the review's footer and the done screen. */
export interface Kopiutfall {
  /** The copy folder's path. */
  mappe: string;
  skrevne: string[];
  skrevet: number;
  /** Copies the verifier did not pass: none of them is written. */
  ikkeSkrevet: string[];
  /** The nothing-replaced message, when nothing in the copies was replaced. */
  urørt: string | null;
  /** The other files that are not in the copy folder, each with its reason. */
  ikkeIKopimappen: string[];
  rapportNavn: string;
  rapportHoldt: boolean;
  /** With the report held back: the copies to look over by hand. */
  sjekkSelv: string[];
  /** The source line when the source is not as it was; null when it is. */
  kildeAdvarsel: string | null;
  /** The image-reader message when image reading failed, and where its details stand. */
  bildeleser: { melding: string; i: "rapporten" | "listen" } | null;
  pseudonymer: { nokkelId: string; verdier: number; skrivemåter: number } | null;
}

export interface Gammelskriving {
  skanning: Skanneresultat;
  /** Every finding with the review's decisions. */
  funn: Funn[];
  typer: ReadonlySet<Funntypeid>;
  merking: Merking;
  pikselerAnsikter: boolean;
  /** The stored corrections of «Rett», placed. */
  rettinger: readonly Retting[];
  /** Progress texts. */
  notat?: (tekst: string) => void;
  /** Tests: the host's calls and the code engine. */
  vert?: Vertsflate;
  motor?: Kodemotor;
  ocr?: (bytes: Uint8Array) => Promise<string | null>;
  bygg?: string;
}

const samle = (l: readonly string[]) => [...new Set(l)];

export const LAGER_KOPIER = "Lager rensede kopier ved siden av originalene…";

export async function skrivKopier(s: Gammelskriving): Promise<Kopiutfall> {
  const { skanning } = s;
  s.notat?.(LAGER_KOPIER);
  const pseudonym = s.merking === "pseudonymer";
  if (pseudonym) s.notat?.("Regner ut pseudonymene…");
  // The codes the review showed, not the app's display labels.
  const motor = s.motor ?? (await kodemotorForMerking(s.merking, skanning.filer, s.funn));
  // The image reader failed in this run: while scanning, or while a copy was checked.
  const bildeleserFor = (feil: readonly string[]) =>
    skanning.bildeleserFeil.length + feil.length > 0 ? bildeleserRad(PAA_WINDOWS, skanning.som === "dokument" ? "dokumentet" : "mappen") : null;
  const bildekoder = pseudonym && motor.nokkelId ? kortBildekoder(motor.koder ?? []) : null;
  const navnFor = new Map(skanning.filer.map((f) => [f.id, f]));
  let grunnlag: Rapportgrunnlag | undefined;
  let urørt: string | null = null;
  const ulesteBilder = (skrevne: readonly string[], foran = "") =>
    skrevne.flatMap((id) => {
      const fil = navnFor.get(id);
      const feil = fil && skanning.medieFeil[fil.relative];
      return feil ? [`${grunnlag?.kopinavn(id) ?? fil.relative} — ${foran}${feil}`] : [];
    });

  const ansikterPikselert = (skrevne: readonly string[]) =>
    s.pikselerAnsikter &&
    skrevne.some((id) => {
      const fil = navnFor.get(id);
      if (!fil) return false;
      const lesninger = [
        ...(fil.bildesider ?? []).map((b) => b.analyse),
        skanning.bildeanalyser[fil.path],
        ...Object.entries(skanning.medieanalyser).filter(([k]) => k.startsWith(`${fil.path}::`)).map(([, a]) => a),
      ] as ({ ansikter?: unknown[] } | undefined)[];
      return lesninger.some((a) => (a?.ansikter?.length ?? 0) > 0);
    });

  // The copies' pictures are verified as the scan read them: without the reader's time limit, so a
  // busy machine does not leave a file out as unverified.
  const lesemaate = { frist: false, teller: { feilPåRad: 0 }, pause: BILDEPAUSE_MS };
  const r = await medBildelesemaate(lesemaate, () => kopiskriver(
    // The source is always the folder: a document's copy folder lies beside it, named after its folder.
    { ...skanning, som: undefined, typer: [...skanning.typer] },
    {
      funn: s.funn,
      typer: [...s.typer],
      kodeform: pseudonym ? "full" : "lapp",
      motor,
      vert: s.vert,
      ocr: s.ocr ?? lesKopibilde,
      pikselerAnsikter: s.pikselerAnsikter,
      rettinger: s.rettinger,
      bareRene: true,
      rapportlinjer: (g) => {
        grunnlag = g;
        const linjer = rapportlinjer(g, {
          bildeleser: bildeleserFor(g.bildeleserFeil), ocrSprak: skanning.ocrSprak, ulesteBilder: (ider) => ulesteBilder(ider), ansikterPikselert,
          bygg: s.bygg, bildekodelengde: bildekoder?.lengde,
        });
        urørt = linjer.urørt;
        return linjer;
      },
    },
    { notat: s.notat },
  ));

  // What the screen lists is cleaned as the report is: paths hidden (in whatever form of composed
  // letters the host spelled them), values and names replaced.
  const stier = [r.mappe, skanning.kilde, foreldermappe(skanning.kilde)];
  const rens = async (linjer: readonly string[]) =>
    Promise.all(samle(linjer).map(async (l) => motor.navn(await motor.kodTekst("rapport", utenStier(l.normalize("NFC"), stier)))));
  const l = grunnlag?.lister;
  let sjekkSelv: string[] = [];
  if (r.rapportHoldt && l) {
    const uttatt = l.notater.filter((n) => n.includes("tatt ut"));
    sjekkSelv = await rens([
      ...l.bilde.filter((b) => b.includes("ADVARSEL")),
      ...l.medie.filter((b) => /ADVARSEL|kunne ikke|kan ikke/.test(b)),
      ...l.delvis,
      ...ulesteBilder(r.skrevne, "bilder inne i dokumentet er ikke lest: "),
      ...uttatt,
      ...l.uleste,
    ]);
  }
  const byttet = grunnlag ? byttede(grunnlag) : [];
  const bildeleser = bildeleserFor(r.bildeleserFeil);
  return {
    mappe: r.mappe,
    skrevne: r.skrevne,
    skrevet: r.skrevne.length,
    ikkeSkrevet: await rens(r.ikkeSkrevet),
    urørt,
    ikkeIKopimappen: await rens(r.ikkeLest),
    rapportNavn: r.rapportNavn,
    rapportHoldt: r.rapportHoldt,
    sjekkSelv,
    kildeAdvarsel: r.kildeLinje,
    bildeleser: bildeleser ? { melding: bildeleser, i: r.rapportHoldt ? "listen" : "rapporten" } : null,
    pseudonymer: motor.nokkelId ? { nokkelId: motor.nokkelId, ...verdiantall(byttet) } : null,
  };
}

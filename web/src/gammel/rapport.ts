// The older screen's report: the copy writer's figures and working lists in
// this screen's lines. The writer cleans it, verifies it through the one number
// guard and holds it back; the short form is the one it writes then.
import { funntyper, erFunntype, type Funn } from "../detect/funn";
import { ingentingByttetTekst, kontrolltekst } from "../kjoring/risiko";
import { STIFIL } from "../detect/finnfunn";
import {
  INGEN_KOPI_APPTEKST, MERK_PSEUDONYMISERT, MOTORNAVN, restrisikolinjer, tellPerTypeOgKlasse, type Rapportgrunnlag,
} from "../kjoring/kopiskriver";
import { BYGGTID } from "../kjoring/konstanter";

const to = (n: number) => String(n).padStart(2, "0");

/** Day and month, then the time: "12.11., 17:40". */
export function byggstempel(tid: Date): string {
  return `${to(tid.getDate())}.${to(tid.getMonth() + 1)}., ${to(tid.getHours())}:${to(tid.getMinutes())}`;
}

/** This build's stamp; a run without a build (Node tools) says so. */
export function dennesBygg(): string {
  const tid = BYGGTID ? new Date(BYGGTID) : null;
  return tid && !Number.isNaN(tid.getTime()) ? byggstempel(tid) : "ubygd";
}

const NORSK = /^(nb|nn|no|nor)/i;
// The OCR program names Swedish "swe", which does not begin with "sv".
const NORDISK = /^(nb|nn|no|nor|da|sv|swe)/i;

/** What the report says of the languages the images were read in. */
export function ocrSpraklinjer(sprak: readonly string[]): string[] {
  const liste = sprak.join(", ");
  if (sprak.length > 0 && sprak.every((s) => NORSK.test(s))) return [`Bildene er lest med norsk tekstgjenkjenning (${liste}).`];
  if (sprak.length > 0 && sprak.every((s) => NORDISK.test(s)))
    return [`Bildene er lest med ${liste}: æ, ø og å leses, men norske ord kan bli rettet feil.`, "Se over bildene."];
  return [
    `Merk: maskinen leser ikke norsk${sprak.length ? ` (bildene er lest med ${liste})` : ""}.`,
    "Æ, ø og å kan komme ut som ae, o og a. Kjente verdier finnes likevel, men et",
    "navn som bare står i et bilde kan bli lest feil. Se over bildene.",
  ];
}

export interface Rapportvalg {
  /** The image-reader message, when image reading failed for a file of this run. */
  bildeleser: string | null;
  /** The languages the scan's image readings were made in. */
  ocrSprak: readonly string[];
  /** "<name> — <note>" for the written files whose images inside were not read. */
  ulesteBilder(skrevne: readonly string[]): string[];
  /** Whether the written files' images had faces that were pixelated. */
  ansikterPikselert?(skrevne: readonly string[]): boolean;
  /** The build stamp (this build's when absent). */
  bygg?: string;
  /** How many characters of the person code the images show, when they show it shortened. */
  bildekodelengde?: number;
}

const etikett = (f: Funn) => (erFunntype(f.type) ? funntyper[f.type].label : f.type);

function tellEtikett(funn: readonly Funn[]): Map<string, number> {
  const m = new Map<string, number>();
  for (const f of funn) m.set(etikett(f), (m.get(etikett(f)) ?? 0) + 1);
  return m;
}

/** The replaced findings: those accepted and those kept that the copies replace anyway. */
export function byttede(g: Pick<Rapportgrunnlag, "talte" | "byttetLikevel">): Funn[] {
  return [...g.talte.filter((f) => f.accepted), ...g.byttetLikevel];
}

/** Distinct values and written forms of the replaced findings, as the pseudonym line counts them. */
export function verdiantall(funn: readonly Funn[]): { verdier: number; skrivemåter: number } {
  return {
    verdier: new Set(funn.map((f) => f.entityKey ?? `${f.type}:${f.text}`)).size,
    skrivemåter: new Set(funn.map((f) => `${f.entityKey ?? f.type}\u0000${f.text}`)).size,
  };
}

const samle = (l: readonly string[]) => [...new Set(l)];

/** The checked number types as the verification statement names them. */
export function kontrollerteNumre(typer: readonly string[]): string[] {
  return [
    ...(typer.includes("fnr") || typer.includes("dnr") ? ["fødselsnummer"] : []),
    ...(typer.includes("kontonr") ? ["kontonummer"] : []),
  ];
}

/**
 * The nothing-replaced message with what the copy changed all the same: the
 * deep clean's parts and the covered boxed fields.
 */
export function urortTekst(
  g: Pick<Rapportgrunnlag, "urørt" | "talte" | "lister" | "skrevne" | "navnefunnUtenfor">, ansikterPikselert = false,
): string | null {
  if (!g.urørt) return null;
  const navnefunn = g.talte.filter((f) => f.accepted && f.fileId === STIFIL).length;
  const unntak = [
    ...(g.lister.dypvask.length ? ["dypvasken"] : []),
    ...(ansikterPikselert ? ["ansiktene i bildene"] : []),
    ...(g.lister.rutefelt.length ? ["rutefeltene som ble sladdet"] : []),
  ];
  return ingentingByttetTekst(g.talte.length - navnefunn, unntak, g.navnefunnUtenfor);
}

/** The report's full and short form, and the nothing-replaced message it carries. */
export function rapportlinjer(g: Rapportgrunnlag, o: Rapportvalg): { full: string[]; kort: string[]; urørt: string | null } {
  const { v, lister: l } = g;
  const urørt = urortTekst(g, o.ansikterPikselert?.(g.skrevne));
  const bygg = `Bygg: ${v.tall(o.bygg ?? dennesBygg())}`;
  const byttet = byttede(g);
  const likevel = new Set(g.byttetLikevel);
  const beholdt = g.talte.filter((f) => !f.accepted && !likevel.has(f) && f.fileId !== STIFIL);
  const byttetLinje = `Byttet ut: ${v.tall(byttet.length)} av ${v.tall(g.talte.length)}`;
  const bildeleser = o.bildeleser ? [o.bildeleser] : [];
  const { perType, perKlasse } = tellPerTypeOgKlasse(byttet);
  const seksjon = (overskrift: string | string[], linjer: readonly string[]) =>
    linjer.length ? [...(Array.isArray(overskrift) ? overskrift : [overskrift]), ...linjer, ""] : [];
  const tellinger = (m: Map<string, number>) => [...m].map(([k, n]) => `  ${k}: ${v.tall(n)}`);
  const nokkel = g.nokkelId ? v.tall(g.nokkelId) : undefined;
  const antall = verdiantall(byttet);
  const merking = nokkel
    ? `Merking: pseudonymer med nøkkel ${nokkel} (AES-SIV). ${v.tall(antall.verdier)} personer og verdier, ${v.tall(antall.skrivemåter)} skrivemåter.`
    : "Merking: merkelapper (nummereres på nytt hver gang, kan ikke gjøres om).";
  const særskilte = new Set([...l.bilde, ...l.medie, ...l.delvis]);
  const full = [
    "Vuzuv — eksportrapport", bygg, ...g.hode, g.filLinje, ...bildeleser, byttetLinje, ...g.metode,
    ...(urørt ? [v.tallI(urørt)] : []),
    "Spor: Vuzuv.", merking, `Motor: ${MOTORNAVN}`, "",
    ...seksjon("Funnet, delt etter hva det er (originale verdier er ikke tatt med):", tellinger(perKlasse)),
    ...restrisikolinjer(v, g.risiko, g.skrevne.length, g.mangler), "",
    ...MERK_PSEUDONYMISERT, "",
    ...(nokkel
      ? [
          "Hver kode har teksten i seg, kryptert med AES-SIV. Med nøkkel",
          `${nokkel} gjøres den om til nøyaktig den teksten som sto der, også på en`,
          "annen maskin der nøkkelen er gjenopprettet. Den som har nøkkelen, kan lese",
          "alt i kopien. Ta vare på de 24 ordene (Vuzuv → Pseudonymer): uten dem kan",
          "ingen gjøre kopien om om maskinen går tapt.", "",
        ]
      : []),
    ...seksjon("Antall per type:", [...perType].map(([k, n]) => `${k}: ${v.tall(n)}`)),
    ...seksjon("Satt til «Beholdes» (ikke kontrollert):", tellinger(tellEtikett(beholdt))),
    ...(g.byttetLikevel.length
      ? [
          "Satt til «Beholdes», men byttet likevel:", ...tellinger(tellEtikett(g.byttetLikevel)),
          "  Samme verdi skal byttes et annet sted i filen, eller den er en del av en verdi som byttes.", "",
        ]
      : []),
    ...(l.ikkeSkrevet.length
      ? ["ADVARSEL: noen kopier ble IKKE skrevet, fordi noe sto igjen etter rensing. Se listen under.", ""]
      : urørt ? [] : [kontrolltekst({
        skrevet: g.skrevne.length, harVerdier: g.harVerdier, bildenumre: kontrollerteNumre(g.typer), harBeholdt: g.talte.some((f) => !f.accepted),
      }), ""]),
    ...seksjon("Ikke skrevet (noe sto igjen):", l.ikkeSkrevet),
    ...seksjon("Deler kontrollen ikke kunne lese (se over dem selv):", samle(l.uleste).slice(0, 40)),
    ...seksjon("Kunne ikke leses — ikke renset, og ligger ikke i kopimappen:", l.lesefeil),
    ...seksjon("Kunne ikke skrives — disse mangler i kopimappen:", l.ikkeSkrevne),
    ...seksjon("Bare delvis med i kopien:", l.delvis),
    ...seksjon("Rutefelt maskinen ikke kunne lese, som kan være fødselsnummer eller kontonummer, sladdet for sikkerhets skyld:", l.rutefelt),
    ...seksjon("Samme navn i kopimappen:", l.omdopte),
    ...seksjon("Hoppet over — disse ligger ikke i kopimappen:", l.hoppet),
    ...seksjon("Lest og sladdet i bilder (tekstgjenkjenning — se over resultatet):", l.bilde.length ? [
      ...l.bilde, ...ocrSpraklinjer(o.ocrSprak),
      ...(o.bildekodelengde
        ? [`I bildene står bare de første ${v.tall(o.bildekodelengde)} tegnene av personkoden, samme begynnelse som i tekstfilene. Originalen under hver boks ligger kryptert i bildet.`]
        : []),
    ] : []),
    ...seksjon("Ikke sett på — ligger ikke i kopimappen:", l.ukjente),
    ...seksjon("Bilder inne i dokumentene:", l.medie),
    ...seksjon("Dypvask av Office-filene (deler utenom teksten):", samle(l.dypvask)),
    ...seksjon("Personopplysning i selve filnavnet. Kopien har fått navnet renset:", l.rensedeNavn.map((n) => (n.startsWith("  ") ? n : `  ${n}`))),
    ...seksjon("Merknader:", samle(l.notater.filter((n) => !særskilte.has(n)))),
    ...seksjon(["Bilder inne i disse dokumentene ble ikke lest — teksten i dem er", "ikke sett på:"], o.ulesteBilder(g.skrevne)),
    v.tallI(g.kildeLinje),
  ];
  const kort = [
    "Vuzuv — eksportrapport", v.settInn(bygg), ...g.hode, v.settInn(g.filer), ...bildeleser, v.settInn(byttetLinje), ...g.metode, "",
    "Rapporten er holdt tilbake: en linje i den inneholdt fortsatt en opplysning som skulle vært borte.",
    urørt ?? (g.skrevne.length === 0 ? INGEN_KOPI_APPTEKST : "Kopiene er kontrollert hver for seg før de ble skrevet."),
    g.kildeLinje,
  ];
  return { full, kort, urørt };
}

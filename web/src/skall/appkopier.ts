// The review host's delivery: the review's decisions handed to the same copy
// writer the command line uses, as a trial that writes nothing or as the real
// copies with the audit event. Black redaction makes PDFs through the print
// window; kinds that have no PDF road yet are refused by the writer with their reason.
import type { Funntypeid } from "../detect/funn";
import { alleTyper, gruppeliste } from "../detect/grupper";
import type { Framdrift, Hinder, Kopiforespørsel, Kopiresultat, Kopiutkast } from "../editor/levering";
import type { MedMangler, Nektet } from "../kjoring/kopiskriver";
import { ikkeLagetTekst, restTekst } from "../kjoring/leveranse";
import { navnefunnISpill } from "../retningslinjer/gjennomgang";
import { kopigrunnlag, leveranserapport, rensedeler, rensHendelse, type Avvist, type Kopisvar } from "../kjoring/rens";
import type { Filpost, Skanneresultat } from "../kjoring/skann";
import { skrivRevisjon } from "../retningslinjer/revisjon";
import { kallVert } from "../vert/vert";
import { fraBase64 } from "../grunn/tekstkoding";
import { nesteTur } from "../grunn/sma";
import { retningslinjer } from "../retningslinjer/retningslinjer";
import type { Prosjektbinding } from "./prosjektbinding";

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
  prosjekt?: Pick<Prosjektbinding, "kopimappe" | "brukteKopimappe" | "levert"> | null;
}

const HJEMMELFIL = "Hjemler for sladdingen.txt";
const FILBEHANDLER = /Win/i.test(typeof navigator === "undefined" ? "" : navigator.platform) ? "Filutforsker" : "Finder";
const normalSti = (s: string): string => s.replace(/\\/g, "/").replace(/^\.\//, "").normalize("NFC").toLowerCase();

function navneliste(navn: readonly string[]): string {
  const rest = navn.length - 5;
  return navn.slice(0, 5).join(", ") + (rest > 0 ? ` og ${rest} til` : "");
}
const slett = (n: number) => `Slett ${n === 1 ? "den" : "dem"} i ${FILBEHANDLER} om ${n === 1 ? "den" : "de"} ikke skal med.`;

/** What an earlier copy folder still holds after a new delivery into it: at most two notes. */
export function eldreMerknader(a: {
  /** The files in the copy folder, relative to it. */
  iMappen: readonly string[];
  /** The names written now. */
  skrevet: readonly string[];
  /** The earlier copies of files asked for now whose new copy was not made. */
  ikkeLaget: readonly string[];
  /** For a partial delivery: the earlier copies of the files delivered now; only they count as older files. */
  bareDisse: readonly string[] | null;
  rapportnavn: string;
}): string[] {
  const json = (s: string) => s.replace(/\.txt$/, ".json");
  const vernet = new Set(["rapport.txt", "rapport fra vuzuv.txt", normalSti(a.rapportnavn), normalSti(HJEMMELFIL)].flatMap((s) => [s, json(s)]));
  const telles = (s: string) => !normalSti(s).split("/").pop()!.startsWith(".") && !vernet.has(normalSti(s));
  const finnes = new Map(a.iMappen.filter(telles).map((s) => [normalSti(s), s]));
  const gamle = [...new Set(a.ikkeLaget.map(normalSti))].filter((s) => finnes.has(s)).map((s) => finnes.get(s)!);
  const utenom = new Set([...a.skrevet, ...gamle].map(normalSti));
  const bare = a.bareDisse && new Set(a.bareDisse.flatMap((s) => [normalSti(s), normalSti(s.replace(/\.pdf$/i, "-renset.txt"))]));
  const eldre = [...finnes].filter(([n]) => !utenom.has(n) && (!bare || bare.has(n))).map(([, s]) => s);
  const ut: string[] = [];
  if (gamle.length === 1) ut.push(`Den gamle kopien ${gamle[0]} ligger fortsatt i kopimappen: den nye ble ikke laget. ${slett(1)}`);
  else if (gamle.length > 1)
    ut.push(`${gamle.length} gamle kopier ligger fortsatt i kopimappen, siden de nye ikke ble laget: ${navneliste(gamle)}. ${slett(gamle.length)}`);
  if (eldre.length)
    ut.push(
      `${eldre.length} ${eldre.length === 1 ? "eldre fil" : "eldre filer"} ligger fortsatt i kopimappen og er ikke fra denne eksporten: ${navneliste(eldre)}. ${slett(eldre.length)}`,
    );
  return ut;
}

/** Every file of a copy folder the host lists: the readable documents and the others. */
async function filerIMappen(mappe: string): Promise<string[]> {
  const [dokumenter, ukjente] = await Promise.all([
    kallVert<{ relative: string }[]>("list_documents", { root: mappe }).catch(() => []),
    kallVert<string[]>("list_ukjente", { root: mappe }).catch(() => []),
  ]);
  return [...(dokumenter ?? []).map((d) => d.relative), ...(ukjente ?? []).map((u) => u.replace(/ \([^()]*\)$/, ""))];
}

/** A policy that always pixelates faces wins over the screen's switch and over the faces the user let stay. */
export function ansiktsvalg(f: Pick<Kopiforespørsel, "ansikter" | "lager">): { ansikter: boolean; ansiktUt: unknown[] } {
  if (retningslinjer()?.ansikterAlltid === true) return { ansikter: true, ansiktUt: [] };
  return { ansikter: f.ansikter, ansiktUt: f.lager.ansiktUt ?? [] };
}

function kopioppdrag(k: Appkilde, f: Kopiforespørsel, prøve: boolean, mappe?: string | null) {
  if (k.skannet && !k.skann) throw new Error(SKANNING_IKKE_FERDIG);
  const ansikter = ansiktsvalg(f);
  const grunnlag = kopigrunnlag(f.ut, f.lager.slør ?? [], ansikter.ansiktUt, navnefunnISpill(f.lager));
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
    pikselerAnsikter: ansikter.ansikter,
    filer: filer.map((x) => x.id),
    prøve,
    typer: [...typer],
    ...(mappe ? { mappe } : {}),
    ...(f.forsøk ? { forsøk: f.forsøk.nr } : {}),
  };
  return { skann, valg, avvist };
}

/** The trial: what would stop a copy or remain in it, refused kinds first. */
export async function prøvKopierForAppen(k: Appkilde, f: Kopiforespørsel, framdrift: Framdrift): Promise<Hinder[]> {
  const { skann, valg, avvist } = kopioppdrag(k, f, true);
  const nekt = avvist.map((a): Hinder => ({ fileId: a.fileId, navn: a.navn, grunn: a.grunn, funn: [], skrives: false }));
  if (valg.filer.length === 0) return nekt;
  const r = await rensedeler.skrivKopier(skann, valg, { fil: framdrift, underveis: nesteTur });
  return [
    ...nekt,
    ...r.nektet.map((n): Hinder => ({ fileId: n.fileId, navn: n.navn, grunn: n.grunn, funn: [], skrives: false })),
    ...r.medMangler.map((m): Hinder => ({ fileId: m.fileId, navn: m.navn, grunn: m.grunn, funn: (m as MedMangler).funn ?? [], skrives: true })),
  ];
}

/** One file's copy as the writer makes it, written nowhere: what «Vis kopien» shows. */
export async function kopiutkastForAppen(k: Appkilde, f: Kopiforespørsel): Promise<Kopiutkast> {
  const id = f.filer[0];
  const { skann, valg } = kopioppdrag(k, { ...f, filer: [id] }, true);
  const r = await rensedeler.skrivKopier(skann, valg, { fil: () => undefined });
  const nektet = r.nektet.find((n) => n.fileId === id);
  if (nektet) return { grunn: nektet.grunn };
  const navn = r.skrevet.find((s) => s.fileId === id)?.navn;
  const filer = r.plan?.filer ?? [];
  const hoved = filer.find((p) => p.sti === navn);
  if (!navn || !hoved) return { grunn: r.feil ?? "kopien ble ikke laget" };
  const bytes = "b64" in hoved ? fraBase64(hoved.b64) : new TextEncoder().encode(hoved.tekst);
  const liste = filer.find((p) => p.sti === `${navn.replace(/\.[^./]*$/, "")}-kodeliste.txt`);
  return { bytes, ext: navn.split(".").pop()!.toLowerCase(), ...(liste && "tekst" in liste ? { kodeliste: liste.tekst } : {}) };
}

/** The copies: written, verified, the audit event recorded; the note says what was refused or remains. */
export async function lagKopierForAppen(k: Appkilde, f: Kopiforespørsel, framdrift: Framdrift): Promise<Kopiresultat> {
  if (k.skannet && !k.skann) throw new Error(SKANNING_IKKE_FERDIG);
  const svart = f.kodeform === "svart";
  const tidligere = f.forsøk?.mappe ?? (await k.prosjekt?.kopimappe(svart).catch(() => null)) ?? null;
  const { skann, valg, avvist } = kopioppdrag(k, f, false, tidligere);
  const r: Kopisvar = await rensedeler.skrivKopier(skann, valg, { fil: framdrift, underveis: nesteTur });
  if (r.skrevet.length === 0 && r.feil) throw new Error(r.feil);
  const eldre = r.mappe ? await levertIProsjektet(k, f, r, tidligere, svart) : [];
  const nektet = [...avvist, ...r.nektet] as Nektet[];
  const merknad = [restTekst(r.medMangler as MedMangler[]), ikkeLagetTekst(nektet), r.feil ?? ""].filter(Boolean).join("\n");

  const grupper = gruppeliste().filter((g) => g.typer.some((t) => skann.typer.has(t))).map((g) => g.id);
  try {
    const { rapport } = await leveranserapport(
      { ...r, nektet }, valg.funn, skann.lesefeil ?? {}, k.filer.length, { kodeform: f.kodeform, grupper, ansikter: ansiktsvalg(f).ansikter },
      retningslinjer()?.rapportJson === true ? "rapport.json:" : null, skann.filer,
    );
    void skrivRevisjon(rensHendelse({ prøve: false, via: "appen", kilde: k.kildeId ?? "ukjent", rapport, kodeform: f.kodeform, grupper, ansikter: ansiktsvalg(f).ansikter }));
  } catch (e) {
    console.warn("revisjon:", e);
  }
  const feilet = (r.feilet ?? []).filter((id) => valg.filer.includes(id));
  return {
    mappe: r.mappe ?? "", antall: r.skrevet.length, ...(merknad ? { merknad } : {}), fortsatt: !!tidligere && r.mappe === tidligere, eldre,
    ...(feilet.length ? { feilet } : {}),
  };
}

/** Tells the project the folder, the names and the files delivered; answers the notes on what an earlier folder still holds. */
async function levertIProsjektet(k: Appkilde, f: Kopiforespørsel, r: Kopisvar, tidligere: string | null, svart: boolean): Promise<string[]> {
  const p = k.prosjekt;
  if (!p || !r.mappe) return [];
  const relativ = new Map(k.filer.map((x) => [x.id, x.relative]));
  const navn: Record<string, string> = {};
  for (const s of r.skrevet) if (relativ.has(s.fileId)) navn[relativ.get(s.fileId)!] = s.navn;
  let før: Record<string, string> = {};
  try {
    før = await p.brukteKopimappe(r.mappe, svart, navn);
    await p.levert(r.skrevne);
  } catch (e) {
    console.warn("prosjekt:", e);
  }
  if (!tidligere || r.mappe !== tidligere) return [];
  try {
    const skrevne = new Set(r.skrevne);
    const bedt = f.filer.map((id) => relativ.get(id)).filter((s): s is string => !!s);
    const delvis = f.filer.length < k.filer.length;
    return eldreMerknader({
      iMappen: await filerIMappen(r.mappe),
      skrevet: r.skrevet.map((s) => s.navn),
      ikkeLaget: f.filer.filter((id) => !skrevne.has(id)).map((id) => før[relativ.get(id) ?? ""]).filter((s): s is string => !!s),
      bareDisse: delvis ? bedt.map((s) => før[s]).filter((s): s is string => !!s) : null,
      rapportnavn: r.rapportNavn ?? "",
    });
  } catch (e) {
    console.warn("kopimappen:", e);
    return [];
  }
}

// «Skjules alltid»: the user's list of values that are always hidden, whatever
// detection finds. One sealed file in the receiver folder, a cache, and a
// queue so that changes apply one at a time in the order they were asked for.
import { byttEgen, fjernEgen, importerEgne, leggTilEgen, renVerdi, settKilder, typeFraTekst, type Egenmerking } from "../documents/egnemerkinger";
import { fraBase64 } from "../grunn/tekstkoding";
import { apneHvelv, forseglHvelv, hvelvnokkel } from "../pseudonymer/hvelv";
import { kallVert } from "../vert/vert";

export const SKJULES_ALLTID_FIL = "skjules-alltid.liste";
export const SKJULES_ALLTID_HENDELSE = "vuzuv-skjules-alltid";
export const ULESELIG_FOR_SKANN = "Listen «Skjules alltid» kunne ikke låses opp, så Vuzuv leser ikke kilden.";
const ULESELIG_FOR_ENDRING = "Listen «Skjules alltid» kunne ikke låses opp, og er ikke endret.";

export type EgenMerking = Egenmerking;
export { brukEgneMerkinger } from "../documents/egnemerkinger";

/** The list, or "uleselig" when a file exists that these keys cannot open. */
export type Lastet = { liste: EgenMerking[] } | "uleselig";

let bufret: EgenMerking[] | null = null;
let kø: Promise<unknown> = Promise.resolve();

async function filsti(): Promise<string> {
  const mappe = await kallVert<string>("ror_mappe");
  return `${mappe.replace(/[/\\]+$/, "")}/${SKJULES_ALLTID_FIL}`;
}

function mangler(e: unknown): boolean {
  return /no such file|finnes ikke|not found|os error 2\)/i.test(String((e as Error)?.message ?? e));
}

/** Loads the file: a missing file is the empty list; one that does not open is unreadable, never empty. */
export async function lastSkjulesAlltid(): Promise<Lastet> {
  let tekst: string;
  try {
    const b64 = await kallVert<string>("read_file_b64", { path: await filsti() });
    tekst = new TextDecoder().decode(fraBase64(b64));
  } catch (e) {
    if (mangler(e)) return { liste: [] };
    return "uleselig";
  }
  if (tekst === "") return { liste: [] };
  // We never seal null, so null here means the file does not open with these keys.
  const v = (await apneHvelv(await hvelvnokkel(), tekst)) as { versjon?: unknown; liste?: unknown } | null;
  if (!v || v.versjon !== 1 || !Array.isArray(v.liste)) return "uleselig";
  const liste = (v.liste as Array<EgenMerking & { type: string }>)
    .filter((e) => e && typeof e.verdi === "string" && typeof e.type === "string")
    .map((e) => ({ ...e, type: typeFraTekst(e.type) }));
  return { liste };
}

/** The list for the screens: from the cache, else loaded; an unreadable list answers empty and is not cached. */
export async function skjulesAlltid(): Promise<EgenMerking[]> {
  if (bufret) return bufret;
  const lastet = await lastSkjulesAlltid();
  if (lastet === "uleselig") return [];
  bufret = lastet.liste;
  return bufret;
}

/** The list a scan must apply; refuses when the file exists but does not open. */
export async function skjulesAlltidForSkann(): Promise<EgenMerking[]> {
  if (bufret) return bufret;
  const lastet = await lastSkjulesAlltid();
  if (lastet === "uleselig") throw new Error(ULESELIG_FOR_SKANN);
  bufret = lastet.liste;
  return bufret;
}

export function egneMerkingerNå(): EgenMerking[] | null {
  return bufret ? [...bufret] : null;
}

// --- Changes --------------------------------------------------------------------------------

const lik = (a: string, b: string) => a.toLowerCase() === b.toLowerCase();

type Endring = (liste: EgenMerking[]) => EgenMerking[];

function signaler(): void {
  if (typeof window !== "undefined" && typeof window.dispatchEvent === "function")
    window.dispatchEvent(new CustomEvent(SKJULES_ALLTID_HENDELSE));
}

/** Emptying or replacing the whole list may overwrite a file that does not open; other changes never do. */
function endre(endring: Endring, kanErstatteUleselig = false): Promise<EgenMerking[]> {
  const jobb = kø.then(async () => {
    try {
      let liste = bufret;
      if (!liste) {
        const lastet = await lastSkjulesAlltid();
        if (lastet === "uleselig") {
          if (!kanErstatteUleselig) throw new Error(ULESELIG_FOR_ENDRING);
          liste = [];
        } else liste = lastet.liste;
      }
      const ny = endring([...liste]);
      bufret = ny;
      try {
        const tekst = await forseglHvelv(await hvelvnokkel(), { versjon: 1, liste: ny });
        await kallVert("write_text_file", { path: await filsti(), text: tekst });
      } catch (e) {
        console.warn("skjules alltid:", e);
      }
      return ny;
    } finally {
      signaler();
    }
  });
  kø = jobb.catch(() => undefined); // the queue goes on; the caller gets the failure from the job itself
  return jobb;
}

/** `kilder`: the folders a new marking holds in (none: everywhere). */
export function leggTilEgenMerking(verdi: string, type: string, fra: string, kilder?: readonly string[]): Promise<EgenMerking[]> {
  return endre((liste) => leggTilEgen(liste, verdi, typeFraTekst(type), fra, undefined, kilder));
}

export function fjernEgenMerking(verdi: string): Promise<EgenMerking[]> {
  return endre((liste) => fjernEgen(liste, verdi));
}

export function settEgenType(verdi: string, type: string): Promise<EgenMerking[]> {
  const ren = renVerdi(verdi);
  return endre((liste) => liste.map((e) => (lik(e.verdi, ren) ? { ...e, type: typeFraTekst(type) } : e)));
}

/** Takes the value out and puts the entry in its place (nothing when there is no entry): undo and redo of own markings. */
export function settEgenMerking(verdi: string, oppføring: EgenMerking | null): Promise<EgenMerking[]> {
  return endre((liste) => (oppføring ? byttEgen(liste, verdi, oppføring) : fjernEgen(liste, verdi)));
}

export function tømEgneMerkinger(): Promise<EgenMerking[]> {
  return endre(() => [], true);
}

export function erstattEgneMerkinger(liste: readonly EgenMerking[]): Promise<EgenMerking[]> {
  return endre(() => liste.map((e) => ({ ...e })), true);
}

/** Adds the new entries of an imported list ("legg til") or replaces the list with them ("erstatt"). */
export function importerEgneMerkinger(innkommende: readonly EgenMerking[], modus: "legg til" | "erstatt"): Promise<EgenMerking[]> {
  return endre((liste) => importerEgne(liste, innkommende, modus), modus === "erstatt");
}

export function settOmfang(verdi: string, kilder: readonly string[]): Promise<EgenMerking[]> {
  return endre((liste) => settKilder(liste, verdi, kilder));
}

/** For tests: forget the cache and the queue. */
export function _nullstillSkjulesAlltid(): void {
  bufret = null;
  kø = Promise.resolve();
}

// Receiver books: per receiver, the keyed fingerprints of the people delivered
// to that receiver before, how often, and which kinds of facts went with them.
// The book never holds a name or a number.
import { finnFunnMedVerden, type Blokk } from "../detect/finnfunn";
import { flettModellfunn } from "../detect/modellfunn";
import type { Funn } from "../detect/funn";
import { fraBase64 } from "../grunn/tekstkoding";
import { vert } from "../vert/vert";
import { apneHvelv, avtrykkFor, forseglHvelv, hvelvnokkel, type Hvelvnokler } from "../pseudonymer/hvelv";
import { IDENTITETSTYPER, klasseFor, type Tidligere } from "./risiko";

export interface Mottakerpost {
  avtrykk: string;
  ganger: number;
  typer: string[];
  sist?: string;
}

export interface Mottakerbok {
  versjon: 2;
  mottaker: string;
  poster: Mottakerpost[];
}

/** How the book was found: `ny` when there was none, `uåpnet` when a file exists that does not open. */
export type Bokstatus = "ny" | "åpnet" | "uåpnet";

export interface LestBok {
  bok: Mottakerbok;
  status: Bokstatus;
}

/** The host calls a book needs; tests give their own. */
export interface Boktilgang {
  rorMappe(): Promise<string>;
  les(sti: string): Promise<string>;
  skriv(sti: string, tekst: string): Promise<unknown>;
  nokler(): Promise<Hvelvnokler>;
}

export const vertsBoktilgang: Boktilgang = {
  rorMappe: async () => String(await vert.rorMappe()),
  les: (sti) => vert.readFileB64(sti),
  skriv: (sti, tekst) => vert.writeTextFile(sti, tekst),
  nokler: hvelvnokkel,
};

export function mottakerfilnavn(navn: string): string | undefined {
  const slug = navn
    .trim()
    .toLowerCase()
    .normalize("NFKD")
    .replace(/\p{M}/gu, "")
    .replace(/[^a-z0-9]+/g, "-")
    .replace(/^-+|-+$/g, "")
    .slice(0, 40);
  return slug.length < 2 ? undefined : slug;
}

export function nyMottakerbok(mottaker: string): Mottakerbok {
  return { versjon: 2, mottaker: mottaker.trim(), poster: [] };
}

function erPost(p: unknown): p is Mottakerpost {
  if (!p || typeof p !== "object") return false;
  const o = p as Record<string, unknown>;
  return typeof o.avtrykk === "string" && typeof o.ganger === "number" && Array.isArray(o.typer);
}

/** The book in a parsed vault value; anything else is an empty book for the name. */
export function bokFraVerdi(verdi: unknown, mottaker: string): Mottakerbok {
  if (!verdi || typeof verdi !== "object") return nyMottakerbok(mottaker);
  const o = verdi as Record<string, unknown>;
  if (o.versjon !== 2 || !Array.isArray(o.poster)) return nyMottakerbok(mottaker);
  const lagret = typeof o.mottaker === "string" && o.mottaker !== "" ? o.mottaker : mottaker.trim();
  return {
    versjon: 2,
    mottaker: lagret,
    poster: o.poster.filter(erPost).map((p) => ({ ...p, typer: p.typer.filter((t): t is string => typeof t === "string") })),
  };
}

export function lesMottakerbok(tekst: string, mottaker: string): Mottakerbok {
  try {
    return bokFraVerdi(JSON.parse(tekst), mottaker);
  } catch {
    // a book that does not parse starts empty, as a new receiver's does
    return nyMottakerbok(mottaker);
  }
}

const bokSti = (mappe: string, slug: string): string => `${mappe.replace(/[\\/]+$/, "")}/${slug}.bok`;

function erMangler(feil: unknown): boolean {
  return /no such file|finnes ikke|not found|ENOENT/i.test(String(feil));
}

/**
 * The receiver's book. A missing file is a new book; a file that exists but
 * does not open (other key, damaged) is `uåpnet`: the run must neither count
 * on it nor write over it.
 */
export async function mottakerbok(mottaker: string, tilgang: Boktilgang = vertsBoktilgang): Promise<LestBok> {
  const slug = mottakerfilnavn(mottaker);
  if (!slug) return { bok: nyMottakerbok(mottaker), status: "ny" };
  let tekst: string;
  try {
    const mappe = await tilgang.rorMappe();
    tekst = new TextDecoder("utf-8").decode(fraBase64(await tilgang.les(bokSti(mappe, slug))));
  } catch (e) {
    return { bok: nyMottakerbok(mottaker), status: erMangler(e) ? "ny" : "uåpnet" };
  }
  try {
    const verdi = await apneHvelv(await tilgang.nokler(), tekst);
    if (verdi === null) return { bok: nyMottakerbok(mottaker), status: "uåpnet" };
    return { bok: bokFraVerdi(verdi, mottaker), status: "åpnet" };
  } catch {
    // the status «uåpnet» tells the report that the history was not read
    return { bok: nyMottakerbok(mottaker), status: "uåpnet" };
  }
}

export async function skrivMottakerbok(mottaker: string, bok: Mottakerbok, tilgang: Boktilgang = vertsBoktilgang): Promise<void> {
  const slug = mottakerfilnavn(mottaker);
  if (!slug) return;
  const tekst = await forseglHvelv(await tilgang.nokler(), bok);
  await tilgang.skriv(bokSti(await tilgang.rorMappe(), slug), tekst);
}

const erIdentitet = (f: Funn): boolean => f.accepted && IDENTITETSTYPER.has(f.type);

export async function avtrykkPerEnhet(n: Hvelvnokler, funn: readonly Funn[]): Promise<Map<string, string>> {
  const ut = new Map<string, string>();
  for (const f of funn) {
    if (!erIdentitet(f) || ut.has(f.entityKey)) continue;
    ut.set(f.entityKey, await avtrykkFor(n, f.entityKey));
  }
  return ut;
}

function kjentePoster(bok: Mottakerbok): Map<string, Mottakerpost> {
  return new Map(bok.poster.map((p) => [p.avtrykk, p]));
}

export function mottakertreff(
  funn: readonly Funn[], bok: Mottakerbok, avtrykk: ReadonlyMap<string, string>,
): { kjente: number; gangerMaks: number; filer: number } {
  const poster = kjentePoster(bok);
  const kjente = new Set<string>();
  const filer = new Set<string>();
  let gangerMaks = 0;
  for (const f of funn) {
    if (!erIdentitet(f)) continue;
    const a = avtrykk.get(f.entityKey);
    const p = a === undefined ? undefined : poster.get(a);
    if (!p || a === undefined) continue;
    kjente.add(a);
    filer.add(f.fileId);
    gangerMaks = Math.max(gangerMaks, p.ganger);
  }
  return { kjente: kjente.size, gangerMaks, filer: filer.size };
}

/** The ids of the files that hold a person the receiver knows. */
export function kjenteFiler(funn: readonly Funn[], bok: Mottakerbok, avtrykk: ReadonlyMap<string, string>): Set<string> {
  const poster = kjentePoster(bok);
  const ut = new Set<string>();
  for (const f of funn) {
    const a = erIdentitet(f) ? avtrykk.get(f.entityKey) : undefined;
    if (a !== undefined && poster.has(a)) ut.add(f.fileId);
  }
  return ut;
}

/** Files that hold someone the receiver already knows are detected again in the small-world size. */
export function medLiteSted(
  filer: readonly { id: string; text?: string; blocks?: Blokk[] }[],
  funn: readonly Funn[], bok: Mottakerbok, avtrykk: ReadonlyMap<string, string>,
): Funn[] {
  const kjente = kjenteFiler(funn, bok, avtrykk);
  if (kjente.size === 0) return [...funn];
  let ut = [...funn];
  for (const fil of filer) {
    if (!kjente.has(fil.id) || !fil.text) continue;
    const egne = ut.filter((f) => f.fileId === fil.id);
    const flettet = flettModellfunn(egne, finnFunnMedVerden(fil.text, fil.id, fil.blocks, "lite"));
    ut = [...ut.filter((f) => f.fileId !== fil.id), ...flettet];
  }
  return ut;
}

export function oppdaterMottakerbok(
  bok: Mottakerbok, funn: readonly Funn[], avtrykk: ReadonlyMap<string, string>, dato: Date = new Date(),
): Mottakerbok {
  const typerPerFil = new Map<string, Set<string>>();
  for (const f of funn) {
    if (!f.accepted) continue;
    const s = typerPerFil.get(f.fileId) ?? new Set<string>();
    s.add(f.type);
    typerPerFil.set(f.fileId, s);
  }
  const levert = new Map<string, Set<string>>();
  for (const f of funn) {
    const a = erIdentitet(f) ? avtrykk.get(f.entityKey) : undefined;
    if (a === undefined) continue;
    const s = levert.get(a) ?? new Set<string>();
    for (const t of typerPerFil.get(f.fileId) ?? []) s.add(t);
    levert.set(a, s);
  }
  const sist = dato.toISOString();
  const poster = bok.poster.map((p) => {
    const nye = levert.get(p.avtrykk);
    if (!nye) return p;
    levert.delete(p.avtrykk);
    return { avtrykk: p.avtrykk, ganger: p.ganger + 1, typer: [...new Set([...p.typer, ...nye])], sist };
  });
  for (const [a, typer] of levert) poster.push({ avtrykk: a, ganger: 1, typer: [...typer], sist });
  return { versjon: 2, mottaker: bok.mottaker, poster };
}

export function tidligereUtlevert(bok: Mottakerbok, avtrykk: ReadonlyMap<string, string>): Tidligere {
  const poster = kjentePoster(bok);
  const tidligereKvasi = new Map<string, string[]>();
  const ganger = new Map<string, number>();
  for (const [nøkkel, a] of avtrykk) {
    const p = poster.get(a);
    if (!p) continue;
    tidligereKvasi.set(nøkkel, p.typer.filter((t) => klasseFor(t) === "kvasi"));
    ganger.set(nøkkel, p.ganger);
  }
  return { tidligereKvasi, ganger };
}

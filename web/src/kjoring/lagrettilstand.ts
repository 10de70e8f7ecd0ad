// The review register in its saved form and back. File ids live only as long as
// one scan, so the saved form names files by relative path and remembers each
// file's content fingerprint: a file changed since the save loses its decisions,
// a file only given a new name keeps them.
import type { Funn, Funntypeid } from "../detect/funn";
import type { Nymerke, Register, Status } from "../retningslinjer/register";

/** A file of the scan as saving and restoring need it; `text` only for restoring. */
export interface Tilstandsfil {
  id: string;
  relative: string;
  ext: string;
  text?: string;
}
export type Avtrykk = Record<string, string>;
export type Registerlager = Register & { slør?: unknown[]; ansiktUt?: string[] };
export interface Lesestatus {
  sett: string[];
  åpnet: string[];
  doc: string | null;
}
export type Lagrethånd = Omit<Funn, "fileId"> & { fil: string };
export type Lagretsted = [string, number, number, Status];

export interface LagretTilstand {
  versjon: 1;
  valg: unknown;
  filer: Avtrykk;
  sett: [string, string][];
  åpnet: string[];
  doc: string | null;
  fjernet: string[];
  nye: Record<string, Nymerke>;
  av: Funntypeid[];
  neste: number;
  steder: Lagretsted[];
  hånd: Lagrethånd[];
  slør: Record<string, unknown>[];
  ansiktUt: [string, string][];
}

export interface Gjenopprettet {
  lager: Registerlager;
  status: Lesestatus;
  nytt: Record<string, "ny" | "endret">;
}

const liste = <T>(v: unknown): T[] => (Array.isArray(v) ? (v as T[]) : []);
const objekt = <T>(v: unknown): Record<string, T> =>
  typeof v === "object" && v !== null && !Array.isArray(v) ? (v as Record<string, T>) : {};
const tall = (v: unknown, ellers: number): number => (typeof v === "number" && Number.isFinite(v) ? v : ellers);

/** Splits "<file id>:<rest>" at the first ':'; no ':' leaves the rest empty. */
function delVedKolon(s: string): [string, string] {
  const i = s.indexOf(":");
  return i < 0 ? [s, ""] : [s.slice(0, i), s.slice(i + 1)];
}

/** The register of a review in its saved form, every file id replaced by its relative path. */
export function lagreTilstand(
  register: Registerlager,
  filer: readonly Tilstandsfil[],
  avtrykk: Avtrykk,
  status: Lesestatus,
  valg: unknown,
): LagretTilstand {
  const sti = new Map(filer.map((f) => [f.id, f.relative]));
  const fingeravtrykk: Avtrykk = {};
  for (const f of filer) if (avtrykk[f.relative]) fingeravtrykk[f.relative] = avtrykk[f.relative];
  const par = (nøkler: readonly string[]): [string, string][] =>
    nøkler.flatMap((n) => {
      const [id, rest] = delVedKolon(n);
      const s = sti.get(id);
      return s === undefined ? [] : [[s, rest] as [string, string]];
    });
  const steder: Lagretsted[] = [];
  for (const [nøkkel, v] of Object.entries(register.steder)) {
    const deler = nøkkel.split(":");
    const s = deler.length === 3 ? sti.get(deler[0]) : undefined;
    if (s !== undefined) steder.push([s, Number(deler[1]), Number(deler[2]), v.st]);
  }
  const hånd = register.funn.flatMap((f) => {
    const s = f.source === "hånd" ? sti.get(f.fileId) : undefined;
    if (s === undefined) return [];
    const { fileId: _, ...resten } = f;
    return [{ ...resten, fil: s }];
  });
  const slør = (register.slør ?? []).flatMap((x) => {
    const form = x as Record<string, unknown>;
    const s = sti.get(String(form.fil));
    return s === undefined ? [] : [{ ...form, fil: s }];
  });
  return {
    versjon: 1,
    valg,
    filer: fingeravtrykk,
    sett: par(status.sett),
    åpnet: status.åpnet.flatMap((id) => (sti.has(id) ? [sti.get(id)!] : [])),
    doc: (status.doc && sti.get(status.doc)) ?? null,
    fjernet: [...register.fjernet],
    nye: { ...register.nye },
    av: [...register.av],
    neste: register.neste,
    steder,
    hånd,
    slør,
    ansiktUt: par(register.ansiktUt ?? []),
  };
}

/** Saved paths that vanished and reappear under one new name with the same content (old -> new). */
export function omdopteFiler(lagret: Avtrykk, filer: readonly Tilstandsfil[], avtrykk: Avtrykk): Record<string, string> {
  const nåværende = new Set(filer.map((f) => f.relative));
  const ext = (sti: string) => (/\.([^./\\]*)$/.exec(sti)?.[1] ?? "").toLowerCase();
  const borte = new Map<string, string[]>();
  for (const [sti, hash] of Object.entries(lagret)) {
    if (nåværende.has(sti)) continue;
    const k = `${ext(sti)}|${hash}`;
    borte.set(k, [...(borte.get(k) ?? []), sti]);
  }
  const nye = new Map<string, string[]>();
  for (const f of filer) {
    const hash = avtrykk[f.relative];
    if (!hash || f.relative in lagret) continue;
    const k = `${f.ext.toLowerCase()}|${hash}`;
    nye.set(k, [...(nye.get(k) ?? []), f.relative]);
  }
  const ut: Record<string, string> = {};
  for (const [k, gamle] of borte) {
    const til = nye.get(k);
    if (gamle.length === 1 && til?.length === 1) ut[gamle[0]] = til[0];
  }
  return ut;
}

/** Gives every finding whose id is taken a fresh "hånd-<n>", counting up from `neste`. */
function nyeIder<T extends { id: string }>(funn: readonly T[], tatt: Set<string>, neste: number): { funn: T[]; neste: number } {
  let n = neste;
  const ut = funn.map((f) => {
    if (!tatt.has(f.id)) {
      tatt.add(f.id);
      return f;
    }
    while (tatt.has(`hånd-${n}`)) n++;
    const id = `hånd-${n++}`;
    tatt.add(id);
    return { ...f, id };
  });
  return { funn: ut, neste: n };
}

/** The saved decisions of unchanged (or only renamed) files put back into the present register. */
export function gjenopprettTilstand(
  lagretVerdi: unknown,
  filer: readonly Tilstandsfil[],
  avtrykk: Avtrykk,
  register: Registerlager,
): Gjenopprettet {
  const lagret = objekt<unknown>(lagretVerdi);
  const lagredeFiler = objekt<string>(lagret.filer);
  const perSti = new Map(filer.map((f) => [f.relative, f]));
  const uendret = new Set(filer.filter((f) => avtrykk[f.relative] && lagredeFiler[f.relative] === avtrykk[f.relative]).map((f) => f.relative));
  const omdøpt = omdopteFiler(lagredeFiler, filer, avtrykk);
  const mål = new Set(Object.values(omdøpt));
  const nytt: Record<string, "ny" | "endret"> = {};
  if (Object.keys(lagredeFiler).length > 0)
    for (const f of filer)
      if (!uendret.has(f.relative) && !mål.has(f.relative)) nytt[f.id] = f.relative in lagredeFiler ? "endret" : "ny";

  /** The present file id of a usable saved path. */
  const idFor = (sti: string): string | undefined =>
    uendret.has(sti) ? perSti.get(sti)!.id : omdøpt[sti] !== undefined ? perSti.get(omdøpt[sti])?.id : undefined;

  const steder: Register["steder"] = {};
  for (const s of liste<Lagretsted>(lagret.steder)) {
    const id = Array.isArray(s) ? idFor(s[0]) : undefined;
    if (id !== undefined) steder[`${id}:${s[1]}:${s[2]}`] = { st: s[3] };
  }
  const slør = liste<Record<string, unknown>>(lagret.slør).flatMap((x): Record<string, unknown>[] => {
    const id = idFor(String(x?.fil));
    return id === undefined ? [] : [{ ...x, fil: id }];
  });
  const nøkler = (v: unknown): string[] =>
    liste<[string, string]>(v).flatMap((p) => {
      const id = Array.isArray(p) ? idFor(p[0]) : undefined;
      return id === undefined ? [] : [`${id}:${p[1]}`];
    });

  const hånd: Funn[] = [];
  for (const h of liste<Lagrethånd>(lagret.hånd)) {
    if (!h || typeof h.fil !== "string") continue;
    const { fil, ...resten } = h;
    const id = idFor(fil);
    if (id !== undefined) {
      hånd.push({ ...resten, fileId: id } as Funn);
      continue;
    }
    // A changed file keeps a hand mark whose words are still there, at their first place.
    const fila = perSti.get(fil);
    if (!fila || !(fil in lagredeFiler) || typeof fila.text !== "string" || !h.text) continue;
    const i = fila.text.indexOf(h.text);
    if (i >= 0) hånd.push({ ...resten, fileId: fila.id, start: i, end: i + h.text.length } as Funn);
  }

  // A mark the review already holds (the same file and place) is not added twice.
  const nåHånd = new Set(register.funn.filter((f) => f.source === "hånd").map((f) => `${f.fileId}:${f.start}:${f.end}`));
  const tatt = new Set(register.funn.map((f) => f.id));
  const nummerert = nyeIder(
    hånd.filter((f) => !nåHånd.has(`${f.fileId}:${f.start}:${f.end}`)),
    tatt,
    Math.max(tall(lagret.neste, 1), register.neste),
  );
  const nåSlør = register.slør ?? [];
  const slørIder = new Set(nåSlør.map((s) => String((s as { id?: unknown }).id)));
  const lager: Registerlager = {
    ...register,
    funn: [...register.funn, ...nummerert.funn],
    fjernet: [...new Set([...register.fjernet, ...liste<string>(lagret.fjernet)])],
    nye: { ...objekt<Nymerke>(lagret.nye), ...register.nye },
    av: [...register.av],
    steder: { ...steder, ...register.steder },
    slør: [...slør.filter((s) => !slørIder.has(String(s.id))), ...nåSlør],
    ansiktUt: [...new Set([...(register.ansiktUt ?? []), ...nøkler(lagret.ansiktUt)])],
    neste: nummerert.neste,
  };
  const docSti = typeof lagret.doc === "string" ? lagret.doc : "";
  const doc = perSti.get(omdøpt[docSti] ?? docSti)?.id ?? "";
  const åpnet = liste<string>(lagret.åpnet).flatMap((s) => {
    const id = idFor(s);
    return id === undefined ? [] : [id];
  });
  return { lager, status: { sett: nøkler(lagret.sett), åpnet, doc }, nytt };
}

// --- Merging an interim save over a saved one --------------------------------------------------

export const MAKS_HISTORIKK = 500;

export interface LagretHistorikk {
  versjon: 1;
  filer: Avtrykk;
  endringer: unknown[];
}

export interface Utkast {
  versjon: 1;
  tilstand: LagretTilstand;
  historikk: LagretHistorikk;
}

const somTilstand = (v: unknown): LagretTilstand => {
  const o = objekt<unknown>(v);
  return {
    versjon: 1,
    valg: o.valg,
    filer: objekt<string>(o.filer),
    sett: liste(o.sett),
    åpnet: liste(o.åpnet),
    doc: typeof o.doc === "string" ? o.doc : null,
    fjernet: liste(o.fjernet),
    nye: objekt(o.nye),
    av: liste(o.av),
    neste: tall(o.neste, 1),
    steder: liste(o.steder),
    hånd: liste(o.hånd),
    slør: liste(o.slør),
    ansiktUt: liste(o.ansiktUt),
  };
};

/** The interim state laid over the saved one: files the interim state read anew lose their saved decisions. */
export function flettTilstand(lagretVerdi: unknown, utkastVerdi: unknown): LagretTilstand {
  const lagret = somTilstand(lagretVerdi);
  const utkast = somTilstand(utkastVerdi);
  const uendret = (sti: string) => !(sti in utkast.filer) || utkast.filer[sti] === lagret.filer[sti];
  const filer: Avtrykk = {};
  for (const [sti, hash] of Object.entries(lagret.filer)) if (uendret(sti)) filer[sti] = hash;
  Object.assign(filer, utkast.filer);

  const parFlett = (nye: [string, string][], gamle: [string, string][]) => {
    const har = new Set(nye.map((p) => JSON.stringify(p)));
    return [...nye, ...gamle.filter((p) => uendret(p[0]) && !har.has(JSON.stringify(p)))];
  };
  const stedNøkler = new Set(utkast.steder.map((s) => `${s[0]}\u0000${s[1]}\u0000${s[2]}`));
  const håndSteder = new Set(utkast.hånd.map((h) => `${h.fil}\u0000${h.start}\u0000${h.end}`));
  const nummerert = nyeIder(
    lagret.hånd.filter((h) => uendret(h.fil) && !håndSteder.has(`${h.fil}\u0000${h.start}\u0000${h.end}`)),
    new Set(utkast.hånd.map((h) => h.id)),
    Math.max(lagret.neste, utkast.neste),
  );
  const slørIder = new Set(utkast.slør.map((s) => String(s.id)));
  return {
    versjon: 1,
    valg: utkast.valg,
    filer,
    sett: parFlett(utkast.sett, lagret.sett),
    åpnet: [...new Set([...utkast.åpnet, ...lagret.åpnet.filter(uendret)])],
    doc: utkast.doc || lagret.doc,
    fjernet: [...new Set([...lagret.fjernet, ...utkast.fjernet])],
    nye: { ...lagret.nye, ...utkast.nye },
    av: utkast.av,
    neste: nummerert.neste,
    steder: [...utkast.steder, ...lagret.steder.filter((s) => uendret(s[0]) && !stedNøkler.has(`${s[0]}\u0000${s[1]}\u0000${s[2]}`))],
    hånd: [...utkast.hånd, ...nummerert.funn],
    slør: [...utkast.slør, ...lagret.slør.filter((s) => uendret(String(s.fil)) && !slørIder.has(String(s.id)))],
    ansiktUt: parFlett(utkast.ansiktUt, lagret.ansiktUt),
  };
}

/** Saved history, then the interim one; the last 500 changes stay. */
export function flettHistorikk(lagret: unknown, utkast: unknown): LagretHistorikk {
  const a = objekt<unknown>(lagret);
  const b = objekt<unknown>(utkast);
  return {
    versjon: 1,
    filer: { ...objekt<string>(a.filer), ...objekt<string>(b.filer) },
    endringer: [...liste(a.endringer), ...liste(b.endringer)].slice(-MAKS_HISTORIKK),
  };
}

/** Two interim saves merged the same way, the newer over the older. */
export function flettUtkast(eldre: Utkast | null, nyere: Utkast): Utkast {
  if (!eldre) return nyere;
  return { versjon: 1, tilstand: flettTilstand(eldre.tilstand, nyere.tilstand), historikk: flettHistorikk(eldre.historikk, nyere.historikk) };
}

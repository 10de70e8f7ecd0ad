// The change history of a review: flat snapshots of the register keyed by
// relative path (so a history survives a new scan), the difference between two
// of them as operations, the words for each change, and the change log in a
// shareable or a sensitive form as CSV or PDF.
import type { Funn, Funntypeid } from "../detect/funn";
import { funntyper } from "../detect/funn";
import type { EgenMerking } from "../kjoring/skjulesalltid";
import type { Nymerke, Status } from "../retningslinjer/register";
import type { Lager } from "./tilstand";

export type Bilde = Record<string, string>;
export interface Operasjon {
  k: string;
  f?: string;
  e?: string;
}
export type Endringsart = "angret" | "gjort om" | "tatt ut" | "tilbake";
export interface Bruker {
  navn: string;
  bruker: string;
  maskin: string;
}
export interface Sammendrag {
  handlinger: string[];
  typer: string[];
  antall: number;
  filer: string[];
}
export interface Endring {
  id: string;
  tid: string;
  tekst: string;
  ops: Operasjon[];
  art?: Endringsart;
  av?: Bruker;
  sammendrag: Sammendrag;
}
export interface LagretHistorikk {
  versjon: 1;
  filer: Record<string, string>;
  endringer: Endring[];
}

export const MAKS_ENDRINGER = 500;

/** What the words of a change need to know about the review. */
export interface Historikkontekst {
  stiFor(fileId: string): string | undefined;
  idFor(sti: string): string | undefined;
  /** The place at a relative path and offsets: its entity's type and value, and its text. */
  sted(sti: string, start: number, end: number): { type?: Funntypeid; verdi?: string; tekst?: string } | undefined;
  /** The value of the entity holding an entity key. */
  verdiFor(entityKey: string): string | undefined;
}

// --- Snapshots ------------------------------------------------------------------------------------

/** JSON with object keys sorted and undefined members left out. */
export function kanonisk(v: unknown): string {
  if (Array.isArray(v)) return `[${v.map((x) => (x === undefined ? "null" : kanonisk(x))).join(",")}]`;
  if (v && typeof v === "object") {
    const deler = Object.keys(v as object).sort().flatMap((k) => {
      const x = (v as Record<string, unknown>)[k];
      return x === undefined ? [] : [`${JSON.stringify(k)}:${kanonisk(x)}`];
    });
    return `{${deler.join(",")}}`;
  }
  return JSON.stringify(v);
}

const utenFelt = (o: Record<string, unknown>, felt: string): Record<string, unknown> => {
  const { [felt]: _bort, ...rest } = o;
  return rest;
};
const filAv = (s: Record<string, unknown>): string | undefined => (typeof s.fil === "string" ? s.fil : typeof s.fileId === "string" ? s.fileId : undefined);
const liten = (s: string) => s.toLowerCase();

export function historikkbilde(lager: Lager, stiFor: (id: string) => string | undefined, egne: readonly EgenMerking[] = []): Bilde {
  const b: Bilde = {};
  for (const [nøkkel, { st }] of Object.entries(lager.steder)) {
    const m = /^(.*):(\d+):(\d+)$/.exec(nøkkel);
    const sti = m && stiFor(m[1]);
    if (sti) b[`s|${sti}|${m![2]}|${m![3]}`] = st;
  }
  for (const k of lager.fjernet) b[`f|${k}`] = "1";
  for (const [k, v] of Object.entries(lager.nye)) b[`n|${k}`] = JSON.stringify(v);
  for (const t of lager.av) b[`a|${t}`] = "1";
  for (const f of lager.funn) {
    if (f.source !== "hånd") continue;
    const sti = stiFor(f.fileId);
    if (sti) b[`h|${sti}|${f.id}`] = kanonisk(utenFelt(f as unknown as Record<string, unknown>, "fileId"));
  }
  for (const s of (lager.slør ?? []) as Record<string, unknown>[]) {
    const fil = filAv(s);
    const sti = fil && stiFor(fil);
    if (sti) b[`l|${sti}|${String(s.id)}`] = kanonisk(utenFelt(utenFelt(s, "fil"), "fileId"));
  }
  // A face key is "<file id>:<page>:<face>" (or "<file id>:m:<media>:<face>").
  for (const n of lager.ansiktUt ?? []) {
    const i = n.indexOf(":");
    const sti = i > 0 && stiFor(n.slice(0, i));
    if (sti) b[`u|${sti}|${n.slice(i + 1)}`] = "1";
  }
  for (const e of egne) b[egenNøkkel(e.verdi)] = egenBilde(e);
  return b;
}

/** An own marking's key and value in a snapshot. */
export const egenNøkkel = (verdi: string): string => `e|${liten(verdi)}`;
export const egenBilde = (e: EgenMerking): string => kanonisk({ verdi: e.verdi, type: e.type, fra: e.fra, kilder: e.kilder });

/** The register a snapshot describes; the scan's findings stay as they are. */
export function fraBilde(b: Bilde, lager: Lager, idFor: (sti: string) => string | undefined): Lager {
  const steder: Lager["steder"] = {};
  const fjernet: string[] = [];
  const nye: Record<string, Nymerke> = {};
  const av: Funntypeid[] = [];
  const hånd: Funn[] = [];
  const slør: unknown[] = [];
  const ansiktUt: string[] = [];
  for (const [k, v] of Object.entries(b)) {
    const [art, ...rest] = k.split("|");
    const id = rest.length > 1 ? idFor(rest[0]) : undefined;
    if (art === "s" && id) steder[`${id}:${rest[1]}:${rest[2]}`] = { st: v as Status };
    else if (art === "f") fjernet.push(k.slice(2));
    else if (art === "n") nye[k.slice(2)] = JSON.parse(v);
    else if (art === "a") av.push(k.slice(2) as Funntypeid);
    else if (art === "h" && id) hånd.push({ ...JSON.parse(v), fileId: id });
    else if (art === "l" && id) slør.push({ ...JSON.parse(v), fil: id });
    else if (art === "u" && id) ansiktUt.push(`${id}:${rest.slice(1).join("|")}`);
  }
  return { ...lager, funn: [...lager.funn.filter((f) => f.source !== "hånd"), ...hånd], steder, fjernet, nye, av, slør, ansiktUt };
}

export function forskjell(før: Bilde, etter: Bilde): Operasjon[] {
  const ops: Operasjon[] = [];
  for (const k of new Set([...Object.keys(før), ...Object.keys(etter)])) {
    if (før[k] === etter[k]) continue;
    const op: Operasjon = { k };
    if (k in før) op.f = før[k];
    if (k in etter) op.e = etter[k];
    ops.push(op);
  }
  return ops;
}

/** The snapshot with operations reversed; `bare` keeps a reversal only where the key still holds the after-value. */
export function reverser(b: Bilde, ops: readonly Operasjon[], bare = false): { bilde: Bilde; konflikter: number } {
  const ut = { ...b };
  let konflikter = 0;
  for (const op of ops) {
    if (bare && ut[op.k] !== op.e) {
      konflikter++;
      continue;
    }
    if (op.f === undefined) delete ut[op.k];
    else ut[op.k] = op.f;
  }
  return { bilde: ut, konflikter };
}

// --- Words -----------------------------------------------------------------------------------------

const STATUSORD: Record<string, string> = { bytt: "Skjul", behold: "La stå", sjekk: "Satt som uavklart" };
const HANDLINGER: Record<string, [string, string, string]> = {
  f: ["Fjernet merking", "Fjernet merking", "Merket igjen"],
  h: ["Merket for hånd", "Endret merke", "Tok bort merke"],
  a: ["Slo av type", "Slo av type", "Slo på type"],
  l: ["Sløret område", "Endret sløring", "Tok bort sløring"],
  u: ["Ansikt får stå", "Ansikt får stå", "Ansikt pikseleres"],
  e: ["Merket selv", "Endret egen merking", "Tok bort egen merking"],
};
const typeNavn = (t: string | undefined): string | undefined => (t ? (funntyper as Record<string, { label: string }>)[t]?.label ?? t : undefined);
const lesJson = (v: string | undefined): Record<string, unknown> => {
  try {
    return v ? JSON.parse(v) : {};
  } catch {
    return {};
  }
};

function handling(op: Operasjon): string {
  const art = op.k[0];
  if (art === "n") return "Gikk gjennom nye";
  if (art === "s") return op.e === undefined ? "Tilbake til forslaget" : STATUSORD[op.e] ?? "Endring";
  const h = HANDLINGER[art];
  if (!h) return "Endring";
  return op.f === undefined ? h[0] : op.e === undefined ? h[2] : h[1];
}

function stedAv(k: string): { sti: string; start: number; end: number } {
  const [, sti, start, end] = k.split("|");
  return { sti, start: Number(start), end: Number(end) };
}

export function sammendrag(ops: readonly Operasjon[], kx: Historikkontekst): Sammendrag {
  const handlinger = [...new Set(ops.map(handling))];
  const typer = new Set<string>();
  const filer = new Set<string>();
  for (const op of ops) {
    const art = op.k[0];
    const sti = op.k.split("|")[1];
    if ("shlu".includes(art)) filer.add(sti);
    let t: string | undefined;
    if (art === "s") {
      const s = stedAv(op.k);
      t = typeNavn(kx.sted(s.sti, s.start, s.end)?.type);
    } else if (art === "f" || art === "n") t = typeNavn(op.k.slice(2).split(":")[0]);
    else if (art === "a") t = typeNavn(op.k.slice(2));
    else if (art === "h" || art === "e") t = typeNavn(lesJson(op.e ?? op.f).type as string | undefined);
    else if (art === "l") t = "Område (sløring)";
    else if (art === "u") t = "Ansikt";
    if (t) typer.add(t);
  }
  return { handlinger, typer: [...typer], antall: ops.filter((o) => o.k[0] !== "n").length, filer: [...filer] };
}

/** "<verb> «<value>»", with the count of places and the other values. */
function gruppetekst(verb: string, verdier: readonly string[]): string {
  const telt = new Map<string, number>();
  for (const v of verdier) telt.set(v, (telt.get(v) ?? 0) + 1);
  const [første, ...andre] = [...telt.keys()];
  if (andre.length === 0) return `${verb} «${første}»${verdier.length > 1 ? ` (${verdier.length} steder)` : ""}`;
  return `${verb} «${første}» og ${andre.length} ${andre.length === 1 ? "annen" : "andre"} (${verdier.length} steder)`;
}

export function beskrivelse(ops: readonly Operasjon[], kx: Historikkontekst): string {
  const grupper = new Map<string, string[]>();
  const linjer: string[] = [];
  const legg = (verb: string, verdi: string) => (grupper.get(verb) ?? grupper.set(verb, []).get(verb)!).push(verdi);
  const filnavn = (sti: string) => sti.split("/").pop() ?? sti;
  for (const op of ops) {
    const art = op.k[0];
    const ny = op.f === undefined;
    const borte = op.e === undefined;
    if (art === "s") {
      const s = stedAv(op.k);
      const info = kx.sted(s.sti, s.start, s.end);
      const verb = borte ? "Tilbake til forslaget for" : op.e === "bytt" ? "Skjul" : op.e === "behold" ? "La stå" : "Satte som uavklart";
      legg(verb, info?.verdi ?? info?.tekst ?? "et sted");
    } else if (art === "f") {
      const k = op.k.slice(2);
      legg(borte ? "Merket igjen" : "Fjernet merkingen av", kx.verdiFor(k) ?? k.slice(k.indexOf(":") + 1));
    } else if (art === "h") {
      const f = lesJson(op.e ?? op.f);
      legg(ny ? "Merket for hånd" : borte ? "Tok bort merket" : "Endret merket", typeof f.text === "string" ? f.text : "et ord");
    } else if (art === "e") {
      const m = lesJson(op.e ?? op.f);
      legg(ny ? "Merket" : borte ? "Tok ut av egne merkinger" : "Endret merkingen av", String(m.verdi ?? op.k.slice(2)));
    } else if (art === "a") {
      linjer.push(`${borte ? "Slo på" : "Slo av"} ${liten(typeNavn(op.k.slice(2)) ?? op.k.slice(2))}`);
    } else if (art === "l") {
      linjer.push(`${ny ? "Sløret et område" : borte ? "Tok bort en sløring" : "Endret en sløring"} i ${filnavn(op.k.split("|")[1])}`);
    } else if (art === "u") {
      linjer.push(`${borte ? "Pikselerer et ansikt" : "Lot et ansikt stå"} i ${filnavn(op.k.split("|")[1])}`);
    }
  }
  const deler = [...[...grupper].map(([verb, v]) => gruppetekst(verb, v)), ...new Set(linjer)];
  if (deler.length === 0) return ops.length && ops.every((o) => o.k[0] === "n") ? "Gikk gjennom nye opplysninger" : "Endring";
  return deler.slice(0, 2).join(" · ") + (deler.length > 2 ? ` · og ${deler.length - 2} til` : "");
}

export function nyEndringsid(nå = Date.now()): string {
  let r = "";
  for (let i = 0; i < 4; i++) r += Math.floor(Math.random() * 36).toString(36);
  return nå.toString(36) + r;
}

export function lagEndring(ops: Operasjon[], kx: Historikkontekst, valg: { art?: Endringsart; tekst?: string; av?: Bruker | null; nå?: Date } = {}): Endring {
  const nå = valg.nå ?? new Date();
  const beskr = beskrivelse(ops, kx);
  const tekst = valg.tekst ?? (valg.art === "angret" ? `Angret: ${beskr}` : valg.art === "gjort om" ? `Gjorde om: ${beskr}` : beskr);
  const e: Endring = { id: nyEndringsid(nå.getTime()), tid: nå.toISOString(), tekst, ops, sammendrag: sammendrag(ops, kx) };
  if (valg.art) e.art = valg.art;
  if (valg.av) e.av = valg.av;
  return e;
}

/** A stored history on a new opening: moved files renamed, operations on changed files dropped. */
export function lastHistorikk(lagret: LagretHistorikk, flyttet: Record<string, string>, hashNå: Record<string, string>): Endring[] {
  const nySti = (s: string) => flyttet[s] ?? s;
  const lagredeHash: Record<string, string> = {};
  for (const [s, h] of Object.entries(lagret.filer ?? {})) lagredeHash[nySti(s)] = h;
  const ut: Endring[] = [];
  for (const e of lagret.endringer ?? []) {
    const ops = e.ops.flatMap((op) => {
      const deler = op.k.split("|");
      if (!"shlu".includes(deler[0]) || deler.length < 2) return [op];
      const sti = nySti(deler[1]);
      if (lagredeHash[sti] !== undefined && hashNå[sti] !== undefined && lagredeHash[sti] !== hashNå[sti]) return [];
      deler[1] = sti;
      return [{ ...op, k: deler.join("|") }];
    });
    if (ops.length) ut.push({ ...e, ops, sammendrag: { ...e.sammendrag, filer: [...new Set(e.sammendrag.filer.map(nySti))] } });
  }
  return ut.slice(-MAKS_ENDRINGER);
}

// --- The change log ------------------------------------------------------------------------------

export type Loggart = "delbar" | "sensitiv";
export interface Logginfo {
  prosjektId?: string;
  prosjektnavn?: string;
  mappe?: string;
  bruker?: Bruker | null;
  versjon: string;
  nå?: Date;
}

const ARTNAVN: Record<Endringsart, string> = { angret: "Angret", "gjort om": "Gjort om", "tatt ut": "Tatt ut", tilbake: "Tilbake til et tidligere punkt" };
const KOLONNER: Record<Loggart, [string, number][]> = {
  delbar: [["Tid", 96], ["Hvem", 120], ["Brukernavn", 80], ["Maskin", 100], ["Handling", 140], ["Typer", 140], ["Antall", 40], ["Art", 54]],
  sensitiv: [["Tid", 92], ["Hvem", 92], ["Handling", 100], ["Hva", 215], ["Typer", 90], ["Antall", 38], ["Filer", 98], ["Art", 45]],
};

const to = (n: number) => String(n).padStart(2, "0");
export const lokalTid = (d: Date): string =>
  `${d.getFullYear()}-${to(d.getMonth() + 1)}-${to(d.getDate())} ${to(d.getHours())}:${to(d.getMinutes())}:${to(d.getSeconds())}`;

export function loggrader(endringer: readonly Endring[], art: Loggart): string[][] {
  return endringer.map((e) => {
    const tid = lokalTid(new Date(e.tid));
    const hvem = e.av?.navn || "ukjent";
    const handling = e.sammendrag.handlinger.join(", ") || "Endring";
    const typer = e.sammendrag.typer.join(", ");
    const antall = String(e.sammendrag.antall);
    const artTekst = e.art ? ARTNAVN[e.art] : "";
    return art === "delbar"
      ? [tid, hvem, e.av?.bruker ?? "", e.av?.maskin ?? "", handling, typer, antall, artTekst]
      : [tid, hvem, handling, e.tekst, typer, antall, e.sammendrag.filer.join(", "), artTekst];
  });
}

export function logghode(art: Loggart, info: Logginfo): string[] {
  const b = info.bruker;
  const eksportert = `Eksportert ${lokalTid(info.nå ?? new Date())} av ${b?.navn || "ukjent"} (${b?.bruker || "ukjent"}@${b?.maskin || "ukjent"}) · Vuzuv ${info.versjon}`;
  return art === "delbar"
    ? ["Endringslogg fra Vuzuv (delbar: uten opplysningene og filnavnene)", `Prosjekt (nøklet avtrykk, som i revisjonsloggen): ${info.prosjektId || "ukjent"}`, eksportert]
    : ["Endringslogg fra Vuzuv (sensitiv: inneholder personopplysninger)", `Prosjekt: ${info.prosjektnavn ?? ""}`, `Mappe: ${info.mappe ?? ""}`, eksportert];
}

/** One CSV cell: a formula start defused, quoted when it needs to be. */
export function csvCelle(v: string): string {
  let c = /^[=+\-@\t\r]/.test(v) ? `'${v}` : v;
  if (/[;"\r\n]/.test(c) || /^\s|\s$/.test(c)) c = `"${c.replace(/"/g, '""')}"`;
  return c;
}

export function loggCsv(endringer: readonly Endring[], art: Loggart, info: Logginfo): string {
  const linjer = [
    ...logghode(art, info).map((l) => csvCelle(`# ${l}`)),
    KOLONNER[art].map(([t]) => csvCelle(t)).join(";"),
    ...loggrader(endringer, art).map((r) => r.map(csvCelle).join(";")),
  ];
  return "\ufeff" + linjer.map((l) => `${l}\r\n`).join("");
}

const WIN1252_EKSTRA = "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ";
/** Characters the PDF's standard fonts cannot show become "?". */
export const pdfTegn = (t: string): string =>
  [...t].map((c) => {
    const k = c.codePointAt(0)!;
    return (k >= 32 && k < 127) || (k >= 160 && k <= 255) || WIN1252_EKSTRA.includes(c) ? c : "?";
  }).join("");

export async function loggPdf(endringer: readonly Endring[], art: Loggart, info: Logginfo): Promise<Uint8Array> {
  const { PDFDocument, StandardFonts, rgb } = await import("pdf-lib");
  const doc = await PDFDocument.create();
  doc.setTitle(art === "delbar" ? "Endringslogg (delbar)" : "Endringslogg (sensitiv)");
  doc.setProducer(`Vuzuv ${info.versjon}`);
  doc.setCreator("Vuzuv");
  const font = await doc.embedFont(StandardFonts.Helvetica);
  const fet = await doc.embedFont(StandardFonts.HelveticaBold);
  const [B, H, M] = [841.89, 595.28, 36];
  const kolonner = KOLONNER[art];
  const grå = rgb(0.4, 0.4, 0.4);

  const bryt = (tekst: string, bredde: number, f: typeof font, str: number): string[] => {
    const ut: string[] = [];
    for (const avsnitt of pdfTegn(tekst).split(/\r?\n/)) {
      let linje = "";
      for (let ord of avsnitt.split(" ")) {
        while (f.widthOfTextAtSize(ord, str) > bredde) {
          let n = ord.length;
          while (n > 1 && f.widthOfTextAtSize(ord.slice(0, n), str) > bredde) n--;
          if (linje) ut.push(linje);
          ut.push(ord.slice(0, n));
          linje = "";
          ord = ord.slice(n);
        }
        const prøv = linje ? `${linje} ${ord}` : ord;
        if (f.widthOfTextAtSize(prøv, str) > bredde && linje) {
          ut.push(linje);
          linje = ord;
        } else linje = prøv;
      }
      ut.push(linje);
    }
    return ut;
  };

  let side = doc.addPage([B, H]);
  let y = H - M;
  const hode = logghode(art, info);
  side.drawText(pdfTegn(hode[0]), { x: M, y: y - 13, size: 13, font: fet, color: art === "sensitiv" ? rgb(0.55, 0.08, 0.08) : rgb(0.1, 0.1, 0.1) });
  y -= 13 + 8;
  for (const l of hode.slice(1))
    for (const del of bryt(l, B - 2 * M, font, 8.5)) {
      side.drawText(del, { x: M, y: y - 8.5, size: 8.5, font, color: grå });
      y -= 11.5;
    }
  y -= 6;
  const titler = () => {
    let x = M;
    for (const [t, w] of kolonner) {
      side.drawText(t, { x, y: y - 8, size: 8, font: fet });
      x += w;
    }
    y -= 12;
    side.drawLine({ start: { x: M, y }, end: { x: B - M, y }, thickness: 0.6, color: grå });
    y -= 4;
  };
  titler();
  const rader = loggrader(endringer, art);
  if (rader.length === 0) side.drawText("Ingen endringer.", { x: M, y: y - 10, size: 9, font });
  for (const rad of rader) {
    const celler = rad.map((c, i) => bryt(c, kolonner[i][1] - 6, font, 8));
    const høyde = Math.max(...celler.map((c) => c.length)) * 10.5 + 3;
    if (y - høyde < M + 18) {
      side = doc.addPage([B, H]);
      y = H - M;
      titler();
    }
    let x = M;
    celler.forEach((linjer, i) => {
      linjer.forEach((l, j) => side.drawText(l, { x, y: y - 8 - j * 10.5, size: 8, font }));
      x += kolonner[i][1];
    });
    y -= høyde;
    side.drawLine({ start: { x: M, y }, end: { x: B - M, y }, thickness: 0.25, color: rgb(0.8, 0.8, 0.8) });
    y -= 2;
  }
  const sider = doc.getPages();
  const slag = art === "delbar" ? "Delbar" : "Sensitiv: inneholder personopplysninger";
  sider.forEach((s, i) => s.drawText(pdfTegn(`Side ${i + 1} av ${sider.length} · ${slag} · Vuzuv`), { x: M, y: M / 2, size: 7, font, color: grå }));
  return doc.save();
}

export function loggnavn(art: Loggart, filtype: "csv" | "pdf", prosjektnavn: string | undefined, nå = new Date()): string {
  const dato = `${nå.getFullYear()}-${to(nå.getMonth() + 1)}-${to(nå.getDate())}`;
  return art === "delbar" ? `Endringslogg (delbar) ${dato}.${filtype}` : `Endringslogg ${prosjektnavn ?? ""} (sensitiv) ${dato}.${filtype}`;
}

// What an Office copy needs to be turned back into its source's very bytes:
// for each entry the copy packed anew, how the source had packed it (method,
// CRC, length and a digest of its packed bytes), and the parts the copy leaves
// out whole (the first page's thumbnail) with the lists that named them. The
// copy carries it sealed with the key (`PAKKEFORMEGENSKAP`); restore packs
// each entry at the deflate level whose bytes give the digest.
import { sha256 } from "../grunn/krypto";
import { fraBase64, tilBase64 } from "../grunn/tekstkoding";
import { crc32 } from "./bildevask";
import { apnePakke, pakkUt } from "./utpakking";
import { lesZip, pakk, skrivZip, Zipfeil, type Skrivedel, type Zipoppforing, type Zipstruktur } from "./zip";

export interface Delform {
  navn: string;
  metode: number;
  crc: number;
  lengde: number;
  /** SHA-256 of the packed bytes, Base64. */
  sha: string;
}

/** A part the copy left out, as it stood in the source (Base64), and its place among the entries. */
export interface Fjernetdel {
  plass: number;
  lokal: string;
  data: string;
  beskrivelse: string;
  sentral: string;
}

/** A list part (relationships, content types) as the source had it and as the copy wrote it, Base64. */
export interface Listeform {
  navn: string;
  før: string;
  etter: string;
}

export interface Pakkeform {
  /** SHA-256 of the whole source file, Base64. */
  sha: string;
  /** The source's entries in their order, and each one's CRC. */
  navn: string[];
  crc: number[];
  deler: Delform[];
  fjernet: Fjernetdel[];
  lister: Listeform[];
}

/** Parts left out of a copy that restore gives back: they show what the copy hides. */
const GIS_TILBAKE = /^docprops\/thumbnail\./i;
const LISTER = ["[Content_Types].xml", "_rels/.rels"];

const digest = (b: Uint8Array) => tilBase64(sha256(b));
const like = (a: Uint8Array, b: Uint8Array) => a.length === b.length && a.every((x, i) => x === b[i]);

function lesEllerIngen(bytes: Uint8Array): Zipstruktur | undefined {
  try {
    return lesZip(bytes);
  } catch (e) {
    if (e instanceof Zipfeil) return undefined;
    throw e;
  }
}

/**
 * The form of `kilde` that `kopi` lost: every source entry whose packed bytes
 * the copy does not carry, and those named in `senere` (parts a later step may
 * still write, such as the key property's). Undefined when either is no
 * package our reader takes.
 */
export async function pakkeformFor(kilde: Uint8Array, kopi: Uint8Array, senere: readonly string[]): Promise<Pakkeform | undefined> {
  const fra = lesEllerIngen(kilde);
  const til = lesEllerIngen(kopi);
  if (!fra || !til) return undefined;
  const iKopien = new Map(til.oppføringer.map((o) => [o.navn, o]));
  const deler: Delform[] = [];
  const fjernet: Fjernetdel[] = [];
  fra.oppføringer.forEach((o, plass) => {
    const k = iKopien.get(o.navn);
    if (!k && GIS_TILBAKE.test(o.navn))
      fjernet.push({ plass, lokal: tilBase64(o.lokal), data: tilBase64(o.data), beskrivelse: tilBase64(o.beskrivelse), sentral: tilBase64(o.sentral) });
    if (k && k.crc === o.crc && like(k.data, o.data) && !senere.includes(o.navn)) return;
    deler.push({ navn: o.navn, metode: o.metode, crc: o.crc, lengde: o.lengde, sha: digest(o.data) });
  });
  const lister: Listeform[] = [];
  if (fjernet.length) {
    const [a, b] = await Promise.all([apnePakke(kilde), apnePakke(kopi)]);
    for (const navn of LISTER) {
      if (!a.har(navn) || !b.har(navn)) continue;
      const [før, etter] = await Promise.all([a.bytes(navn), b.bytes(navn)]);
      if (!like(før, etter)) lister.push({ navn, før: tilBase64(før), etter: tilBase64(etter) });
    }
  }
  return { sha: digest(kilde), navn: fra.oppføringer.map((o) => o.navn), crc: fra.oppføringer.map((o) => o.crc), deler, fjernet, lister };
}

const erDelform = (d: unknown): d is Delform => {
  const x = d as Delform;
  return typeof d === "object" && d !== null && typeof x.navn === "string" && typeof x.sha === "string" && [x.metode, x.crc, x.lengde].every(Number.isInteger);
};

/** The record as read back from JSON, or undefined when it is not one. */
export function somPakkeform(lest: unknown): Pakkeform | undefined {
  const x = lest as Pakkeform;
  if (typeof lest !== "object" || lest === null || typeof x.sha !== "string") return undefined;
  if (!Array.isArray(x.navn) || !x.navn.every((n) => typeof n === "string")) return undefined;
  if (!Array.isArray(x.crc) || x.crc.length !== x.navn.length || !x.crc.every(Number.isInteger)) return undefined;
  if (!Array.isArray(x.deler) || !x.deler.every(erDelform)) return undefined;
  const tekster = (o: unknown, felt: string[]) => typeof o === "object" && o !== null && felt.every((f) => typeof (o as Record<string, unknown>)[f] === "string");
  if (!Array.isArray(x.fjernet) || !x.fjernet.every((f) => tekster(f, ["lokal", "data", "beskrivelse", "sentral"]) && Number.isInteger(f.plass))) return undefined;
  if (!Array.isArray(x.lister) || !x.lister.every((l) => tekster(l, ["navn", "før", "etter"]))) return undefined;
  return x;
}

// zlib's default first, then the rest from the strongest down; 0 is deflate in stored blocks.
const NIVÅER = [6, 9, 8, 7, 5, 4, 3, 2, 1, 0];

/** The entry's content packed as the source packed it, or undefined when no level gives the source's bytes. */
function somKilden(innhold: Uint8Array, form: Delform): Uint8Array | undefined {
  for (const nivå of form.metode === 0 ? [0] : NIVÅER) {
    const data = pakk(innhold, form.metode, nivå);
    if (digest(data) === form.sha) return data;
  }
  return undefined;
}

const IKKE_ASCII = /[^\x00-\x7f]/gu;

/**
 * The XML with every character past ASCII as a character reference, as some
 * writers put them (`&#248;` for «ø»): a value restore put back is written
 * plainly, and the part is the source's again only in the source's form.
 */
function medTegnreferanser(xml: string, heks: boolean, iAttributter: boolean): string {
  const ref = (t: string) => `&#${heks ? "x" + t.codePointAt(0)!.toString(16).toUpperCase() : t.codePointAt(0)};`;
  return xml.replace(/<[^>]*>|[^<]+/g, (bit) => {
    if (!bit.startsWith("<")) return bit.replace(IKKE_ASCII, ref);
    return iAttributter && !bit.startsWith("<!--") && !bit.startsWith("<?") ? bit.replace(/"[^"]*"|'[^']*'/g, (v) => v.replace(IKKE_ASCII, ref)) : bit;
  });
}

/** The restored content, or the form of it in character references that has the source's CRC and length. */
function somKildensTekst(innhold: Uint8Array, form: Delform): Uint8Array | undefined {
  const passer = (b: Uint8Array) => b.length === form.lengde && crc32(b) === form.crc;
  if (passer(innhold)) return innhold;
  if (!innhold.some((b) => b > 0x7f)) return undefined;
  const xml = new TextDecoder().decode(innhold);
  for (const [heks, iAttributter] of [[false, false], [false, true], [true, false], [true, true]]) {
    const b = new TextEncoder().encode(medTegnreferanser(xml, heks, iAttributter));
    if (passer(b)) return b;
  }
  return undefined;
}

/** The lists that named the left-out parts as the source had them; a list restore changed otherwise gets the lost entries put back in. */
async function listeneTilbake(bytes: Uint8Array, lister: readonly Listeform[]): Promise<Uint8Array> {
  if (lister.length === 0) return bytes;
  const pakke = await apnePakke(bytes);
  const tekst = new TextDecoder();
  for (const l of lister) {
    if (!pakke.har(l.navn)) continue;
    const [før, etter, nå] = [fraBase64(l.før), fraBase64(l.etter), await pakke.bytes(l.navn)];
    if (like(nå, etter)) {
      pakke.zip.file(l.navn, før);
      continue;
    }
    // What the copy cut out of the list: whole elements the source has and the copy's list lacks, in one run.
    const [a, b, c] = [tekst.decode(før), tekst.decode(etter), tekst.decode(nå)];
    const lengde = a.length - b.length;
    let i = 0;
    while (i < b.length && a[i] === b[i]) i++;
    while (i > 0 && a[i] !== "<") i--;
    const bort = a.slice(i, i + lengde);
    const slutt = c.lastIndexOf("</");
    if (lengde > 0 && a.slice(0, i) + a.slice(i + lengde) === b && slutt >= 0 && !c.includes(bort)) pakke.zip.file(l.navn, c.slice(0, slutt) + bort + c.slice(slutt));
  }
  return pakke.skriv();
}

function fjernetOppforing(f: Fjernetdel): Zipoppforing | undefined {
  try {
    const lokal = fraBase64(f.lokal);
    const data = fraBase64(f.data);
    const beskrivelse = fraBase64(f.beskrivelse);
    const sentral = fraBase64(f.sentral);
    // The entry read back as a package of its own, so that its records are checked as any other's.
    const alene = skrivZip([{ som: { navn: "", metode: 0, flagg: 0, crc: 0, pakketLengde: 0, lengde: 0, lokal, data, beskrivelse, sentral, start: 0 } }]);
    return lesZip(alene).oppføringer[0];
  } catch {
    // a damaged record: the part stays out, as in the copy
    return undefined;
  }
}

/**
 * Packs the restored package's entries as the source had them and lays the
 * left-out parts back in their places. The notes say when the file did not
 * come back byte for byte, and whether its contents did.
 */
export async function leggPakkeformTilbake(bytes: Uint8Array, form: Pakkeform): Promise<{ bytes: Uint8Array; notater: string[] }> {
  const fjernet = form.fjernet.map((f) => [f.plass, fjernetOppforing(f)] as const);
  const medLister = await listeneTilbake(bytes, fjernet.some(([, o]) => o) ? form.lister : []);
  const struktur = lesEllerIngen(medLister);
  if (!struktur) return { bytes: medLister, notater: ["filen er ikke byte for byte lik originalen (pakken kunne ikke leses om igjen)"] };
  const former = new Map(form.deler.map((d) => [d.navn, d]));
  const crcer = new Map(form.navn.map((n, i) => [n, form.crc[i]]));
  const annetInnhold: string[] = [];
  const annenPakking: string[] = [];
  const deler: Skrivedel[] = [];
  for (const o of struktur.oppføringer) {
    const f = former.get(o.navn);
    if (!f || digest(o.data) === f.sha) {
      // An entry the copy kept as it was and restore wrote again is checked by its CRC.
      if (!f && crcer.has(o.navn) && crcer.get(o.navn) !== o.crc) annetInnhold.push(o.navn);
      deler.push({ som: o });
      continue;
    }
    let innhold: Uint8Array;
    try {
      innhold = o.metode === 0 ? o.data : await pakkUt(o.data, "deflate-raw");
    } catch {
      // the entry stays as restore wrote it; the note below says the file differs
      annetInnhold.push(o.navn);
      deler.push({ som: o });
      continue;
    }
    const tekst = f.metode === o.metode ? somKildensTekst(innhold, f) : undefined;
    if (!tekst) {
      annetInnhold.push(o.navn);
      deler.push({ som: o });
      continue;
    }
    const data = somKilden(tekst, f);
    if (!data) annenPakking.push(o.navn);
    deler.push({ mal: o, navn: o.navn, metode: o.metode, crc: f.crc, lengde: f.lengde, data: data ?? pakk(tekst, o.metode) });
  }
  const før = new Set(deler.map((d) => ("som" in d ? d.som.navn : d.navn)));
  for (const [plass, o] of [...fjernet].sort((a, b) => a[0] - b[0])) if (o && !før.has(o.navn)) deler.splice(Math.min(plass, deler.length), 0, { som: o });
  const ut = skrivZip(deler, struktur.kommentar);
  if (digest(ut) === form.sha) return { bytes: ut, notater: [] };
  const nå = deler.map((d) => ("som" in d ? d.som.navn : d.navn));
  const avvik = [
    annetInnhold.length ? `${annetInnhold.join(", ")} har annet innhold` : "",
    form.navn.some((n) => !nå.includes(n)) ? `mangler ${form.navn.filter((n) => !nå.includes(n)).join(", ")}` : "",
    nå.some((n) => !form.navn.includes(n)) ? `har i tillegg ${nå.filter((n) => !form.navn.includes(n)).join(", ")}` : "",
  ].filter(Boolean);
  const notat = avvik.length
    ? `filen er ikke byte for byte lik originalen (${avvik.join("; ")})`
    : `innholdet kom tilbake, men filen er ikke byte for byte lik originalen${annenPakking.length ? ` (${annenPakking.join(", ")} er pakket på en annen måte)` : ""}`;
  return { bytes: ut, notater: [notat] };
}

// The pseudonym key's id stored in an Office copy as a custom document
// property, so that restoring knows which key turns the copy back.
import { apnePakke } from "../documents/utpakking";
import type { Utsnittsnokkel } from "../documents/utsnitt";
import { fraBase64, tilBase64 } from "../grunn/tekstkoding";

export const NOKKELEGENSKAP = "ZurezErorav";
const FMTID = "{D5CDD505-2E9C-101B-9397-08002B2CF9AE}";
/** The part our properties are written into. */
export const EGENSKAPSDEL = "docProps/custom.xml";
const DEL = EGENSKAPSDEL;
const TYPE = "application/vnd.openxmlformats-officedocument.custom-properties+xml";
const RELTYPE = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/custom-properties";
const NS = "http://schemas.openxmlformats.org/officeDocument/2006/custom-properties";
const VT = "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes";
const NOKKEL_ID = /^[0-9A-Z]{4}-[0-9A-Z]{4}$/;

/** The split record of a Word copy, sealed with the key (`Delingsbok`). */
export const DELINGSEGENSKAP = "ZurezQryvat";
/** How the source packed what the copy changed or left out, sealed with the key (`Pakkeform`). */
export const PAKKEFORMEGENSKAP = "ZurezCnxxrsbez";

const egenskapMonster = (navn: string) =>
  new RegExp(`<(?:[\\w.-]+:)?property(?=[\\s>])[^>]*\\sname\\s*=\\s*"${navn}"[^>]*>[\\s\\S]*?</(?:[\\w.-]+:)?property\\s*>`, "g");
const EGENDEF_REL = /<(?:[\w.-]+:)?Relationship(?=[\s/>])[^>]*?(?:\/>|>\s*<\/(?:[\w.-]+:)?Relationship>)/g;

/** Writes the key id into the package; the bytes stay as they were when it cannot be set. */
export async function settNokkelEgenskap(bytes: Uint8Array, nokkelId: string): Promise<Uint8Array> {
  return NOKKEL_ID.test(nokkelId) ? settEgenskap(bytes, NOKKELEGENSKAP, nokkelId) : bytes;
}

/** Writes one text property of ours (letters, digits, Base64) into the package; the bytes stay as they were when it cannot be set. */
export async function settEgenskap(bytes: Uint8Array, navn: string, verdi: string): Promise<Uint8Array> {
  if (!/^[\w+/=-]*$/.test(verdi)) return bytes;
  const EGENSKAP = egenskapMonster(navn);
  let pakke;
  try {
    pakke = await apnePakke(bytes);
  } catch {
    // not a package: there is nowhere to put the key id, the bytes go on as they are
    return bytes;
  }
  const typer = await pakke.tekstHvisFinnes("[Content_Types].xml");
  const rels = await pakke.tekstHvisFinnes("_rels/.rels");
  if (typer === undefined || rels === undefined) return bytes;
  const egenskap = (pid: number) => `<property fmtid="${FMTID}" pid="${pid}" name="${navn}"><vt:lpwstr>${verdi}</vt:lpwstr></property>`;
  const gammel = await pakke.tekstHvisFinnes(DEL);
  if (gammel !== undefined) {
    const uten = gammel.replace(EGENSKAP, "");
    const slutt = uten.lastIndexOf("</Properties>");
    if (slutt < 0) return bytes;
    const pid = Math.max(1, ...[...uten.matchAll(/\spid\s*=\s*"(\d+)"/g)].map((m) => Number(m[1]))) + 1;
    const medVt = /\sxmlns:vt\s*=/.test(uten) ? uten : uten.replace(/<Properties(?=[\s>])/, `<Properties xmlns:vt="${VT}"`);
    const i = medVt.lastIndexOf("</Properties>");
    pakke.zip.file(DEL, medVt.slice(0, i) + egenskap(pid) + medVt.slice(i));
  } else {
    pakke.zip.file(DEL, `<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<Properties xmlns="${NS}" xmlns:vt="${VT}">${egenskap(2)}</Properties>`);
  }
  if (!/PartName\s*=\s*"\/docProps\/custom\.xml"/i.test(typer)) {
    const i = typer.lastIndexOf("</Types>");
    if (i >= 0) pakke.zip.file("[Content_Types].xml", `${typer.slice(0, i)}<Override PartName="/${DEL}" ContentType="${TYPE}"/>${typer.slice(i)}`);
  }
  if (!rels.includes(RELTYPE)) {
    let v = 1;
    while (rels.includes(`Id="rIdVuzuvN${v}"`)) v++;
    const i = rels.lastIndexOf("</Relationships>");
    if (i >= 0) pakke.zip.file("_rels/.rels", `${rels.slice(0, i)}<Relationship Id="rIdVuzuvN${v}" Type="${RELTYPE}" Target="${DEL}"/>${rels.slice(i)}`);
  }
  return pakke.skriv();
}

/**
 * Removes the key id and the sealed records; the part goes when nothing else
 * is left in it, unless `kildenHadde` says the source had the part (then it
 * stays, empty as it came).
 */
export async function fjernNokkelEgenskap(bytes: Uint8Array, kildenHadde = false): Promise<Uint8Array> {
  return fjernEgenskaper(bytes, [NOKKELEGENSKAP, DELINGSEGENSKAP, PAKKEFORMEGENSKAP], kildenHadde);
}

async function fjernEgenskaper(bytes: Uint8Array, navn: readonly string[], behold: boolean): Promise<Uint8Array> {
  let pakke;
  try {
    pakke = await apnePakke(bytes);
  } catch {
    // not a package: there is nowhere to put the key id, the bytes go on as they are
    return bytes;
  }
  const gammel = await pakke.tekstHvisFinnes(DEL);
  if (gammel === undefined || !navn.some((n) => gammel.match(egenskapMonster(n)))) return bytes;
  const uten = navn.reduce((xml, n) => xml.replace(egenskapMonster(n), ""), gammel);
  if (behold || /<(?:[\w.-]+:)?property(?=[\s>])/.test(uten)) pakke.zip.file(DEL, uten);
  else {
    pakke.zip.remove(DEL);
    const typer = await pakke.tekstHvisFinnes("[Content_Types].xml");
    if (typer !== undefined) pakke.zip.file("[Content_Types].xml", typer.replace(/<(?:[\w.-]+:)?Override(?=[\s/>])[^>]*\sPartName\s*=\s*"\/docProps\/custom\.xml"[^>]*>/gi, ""));
    const rels = await pakke.tekstHvisFinnes("_rels/.rels");
    if (rels !== undefined) pakke.zip.file("_rels/.rels", rels.replace(EGENDEF_REL, (r) => (r.includes(RELTYPE) ? "" : r)));
  }
  return pakke.skriv();
}

/** The key id the copy was made with, or undefined. */
export async function lesNokkelEgenskap(bytes: Uint8Array): Promise<string | undefined> {
  const id = await lesEgenskap(bytes, NOKKELEGENSKAP);
  return id && NOKKEL_ID.test(id) ? id : undefined;
}

/** One text property of ours, or undefined. */
export async function lesEgenskap(bytes: Uint8Array, navn: string): Promise<string | undefined> {
  try {
    const xml = await (await apnePakke(bytes)).tekstHvisFinnes(DEL);
    const første = xml?.match(egenskapMonster(navn))?.[0];
    return (første && /<(?:[\w.-]+:)?lpwstr(?=[\s>])[^>]*>([^<]*)</.exec(første)?.[1].trim()) || undefined;
  } catch {
    // no readable property: the copy records nothing under that name
    return undefined;
  }
}

/** Seals a record as JSON with the key and writes it as a property of ours. */
export async function settForsegletEgenskap(bytes: Uint8Array, navn: string, nokkel: Utsnittsnokkel, verdi: unknown): Promise<Uint8Array> {
  const [forseglet] = await nokkel.lukk([new TextEncoder().encode(JSON.stringify(verdi))]);
  return settEgenskap(bytes, navn, tilBase64(forseglet));
}

/** A sealed property's record as read from JSON, opened by the first key that can; undefined when none is there or none opens it. */
export async function lesForsegletEgenskap(bytes: Uint8Array, navn: string, nokler: readonly Utsnittsnokkel[]): Promise<unknown> {
  const tekst = await lesEgenskap(bytes, navn);
  if (!tekst) return undefined;
  let forseglet: Uint8Array;
  try {
    forseglet = fraBase64(tekst);
  } catch {
    // a damaged record reads as none
    return undefined;
  }
  for (const n of nokler) {
    const [klar] = await n.åpne([forseglet]);
    if (!klar) continue;
    try {
      return JSON.parse(new TextDecoder().decode(klar));
    } catch {
      // opened but not ours to read: as with no record
      return undefined;
    }
  }
  return undefined;
}

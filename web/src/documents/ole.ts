// Compound files (the container of Outlook .msg files) and the Outlook
// message reader that turns a .msg into an RFC 822 text. Every walk over the
// container is capped: allocation chains, extension sectors, the directory and
// its tree, so a broken or hostile file gives shorter streams, never a loop.
import { tegnreferanser } from "./htmltekst";
import { rensesIEpost, VEDLEGGSHODE, type Epostvedlegg } from "./epost";
import { fraWindows1252, tekstdekoder, type Tekstdekoder } from "./windows1252";

const SLUTT = 0xfffffffe; // values from here on end a chain; 0xFFFFFFFF also means "no entry"
const MAKS_KJEDE = 1_000_000;
const MAKS_UTVIDELSER = 10_000;
const MAKS_KATALOG = 64 * 1024 * 1024;
const MAKS_BESØK = 100_000;

export interface Oppforing {
  navn: string;
  /** 0 empty, 1 storage, 2 stream, 5 root */
  type: number;
  venstre: number;
  høyre: number;
  barn: number;
  start: number;
  størrelse: number;
}

const utf16le = new TextDecoder("utf-16le");

export class OleBeholder {
  readonly sektor: number;
  readonly minisektor: number;
  readonly minigrense: number;
  readonly fat: Uint32Array;
  readonly minifat: Uint32Array;
  readonly poster: Oppforing[];
  readonly ministrøm: Uint8Array;
  private readonly data: Uint8Array;
  private readonly visning: DataView;

  constructor(bytes: Uint8Array) {
    if (bytes.length < 512 || bytes[0] !== 0xd0 || bytes[1] !== 0xcf || bytes[2] !== 0x11 || bytes[3] !== 0xe0)
      throw new Error("ikke en OLE-beholder");
    this.data = bytes;
    this.visning = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const v = this.visning;
    const skift = v.getUint16(30, true);
    this.sektor = skift < 16 ? 1 << skift : 0;
    if (this.sektor !== 512 && this.sektor !== 4096) throw new Error("ukjent sektorstørrelse");
    const miniskift = v.getUint16(32, true);
    this.minisektor = miniskift < 16 ? 1 << miniskift : 64;
    this.minigrense = v.getUint32(56, true);

    // Sectors of the allocation table: the header's 109, then the extension chain.
    const antallFat = v.getUint32(44, true);
    const sektorerIFil = Math.ceil(bytes.length / this.sektor);
    const fatSektorer: number[] = [];
    const maksFat = Math.min(antallFat, sektorerIFil);
    for (let i = 0; i < 109 && fatSektorer.length < maksFat; i++) {
      const s = v.getUint32(76 + 4 * i, true);
      if (s < SLUTT) fatSektorer.push(s);
    }
    const perUtvidelse = this.sektor / 4 - 1;
    let utv = v.getUint32(68, true);
    const sett = new Set<number>();
    for (let n = 0; utv < SLUTT && n < MAKS_UTVIDELSER && fatSektorer.length < maksFat && !sett.has(utv); n++) {
      sett.add(utv);
      const base = (utv + 1) * this.sektor;
      if (base + this.sektor > bytes.length) break;
      for (let i = 0; i < perUtvidelse && fatSektorer.length < maksFat; i++) {
        const s = v.getUint32(base + 4 * i, true);
        if (s < SLUTT) fatSektorer.push(s);
      }
      utv = v.getUint32(base + 4 * perUtvidelse, true);
    }
    const perSektor = this.sektor / 4;
    this.fat = new Uint32Array(fatSektorer.length * perSektor).fill(0xffffffff);
    fatSektorer.forEach((s, k) => {
      const base = (s + 1) * this.sektor;
      for (let i = 0; i < perSektor; i++) {
        const pos = base + 4 * i;
        if (pos + 4 > bytes.length) break;
        this.fat[k * perSektor + i] = v.getUint32(pos, true);
      }
    });

    const katalog = this.kjede(v.getUint32(48, true), MAKS_KATALOG, false);
    this.poster = [];
    for (let pos = 0; pos + 128 <= katalog.length; pos += 128) this.poster.push(lesOppforing(katalog, pos));

    const rot = this.poster.find((p) => p.type === 5);
    this.ministrøm = rot ? this.kjede(rot.start, rot.størrelse, false) : new Uint8Array();
    const miniStart = v.getUint32(60, true);
    const miniAntall = v.getUint32(64, true);
    const minitabell = miniStart < SLUTT ? this.kjede(miniStart, Math.min(miniAntall * this.sektor, bytes.length), false) : new Uint8Array();
    const mv = new DataView(minitabell.buffer, minitabell.byteOffset, minitabell.byteLength - (minitabell.byteLength % 4));
    this.minifat = new Uint32Array(mv.byteLength / 4);
    for (let i = 0; i < this.minifat.length; i++) this.minifat[i] = mv.getUint32(4 * i, true);
  }

  /** The bytes of a chain; a loop, an index out of range or the caps end it early. */
  private kjede(start: number, størrelse: number, mini: boolean): Uint8Array {
    const tabell = mini ? this.minifat : this.fat;
    const kilde = mini ? this.ministrøm : this.data;
    const str = mini ? this.minisektor : this.sektor;
    const forskyvning = mini ? 0 : str;
    const ut = new Uint8Array(Math.min(størrelse, kilde.length));
    let lest = 0;
    const sett = new Uint8Array(Math.ceil((tabell.length + 1) / 8));
    let s = start;
    for (let n = 0; s < SLUTT && lest < ut.length && n < MAKS_KJEDE; n++) {
      const utenforTabell = s >= tabell.length;
      if (!utenforTabell) {
        if (sett[s >> 3] & (1 << (s & 7))) break;
        sett[s >> 3] |= 1 << (s & 7);
      }
      const base = forskyvning + s * str;
      if (base >= kilde.length) break;
      const bit = kilde.subarray(base, Math.min(base + str, base + (ut.length - lest), kilde.length));
      ut.set(bit, lest);
      lest += bit.length;
      // A sector the table does not cover is read once but has no successor.
      if (utenforTabell) break;
      s = tabell[s];
    }
    return ut.subarray(0, lest);
  }

  /** The bytes of a stream entry; nothing for other entries and empty streams. */
  strøm(post: Oppforing): Uint8Array {
    if (post.type !== 2 || post.størrelse === 0) return new Uint8Array();
    return this.kjede(post.start, post.størrelse, post.størrelse < this.minigrense);
  }

  /** The children of a storage in directory-tree order. */
  barnAv(post: Oppforing): Oppforing[] {
    const ut: Oppforing[] = [];
    const sett = new Set<number>();
    const stakk: number[] = [];
    let i = post.barn;
    let besøk = 0;
    const gyldig = (k: number) => k >= 0 && k < this.poster.length && !sett.has(k);
    while ((gyldig(i) || stakk.length > 0) && besøk < MAKS_BESØK) {
      while (gyldig(i) && besøk < MAKS_BESØK) {
        sett.add(i);
        besøk++;
        stakk.push(i);
        i = this.poster[i].venstre;
      }
      const k = stakk.pop();
      if (k === undefined) break;
      if (this.poster[k].type !== 0) ut.push(this.poster[k]);
      i = this.poster[k].høyre;
    }
    return ut;
  }
}

function lesOppforing(b: Uint8Array, pos: number): Oppforing {
  const v = new DataView(b.buffer, b.byteOffset + pos, 128);
  const lengde = Math.min(v.getUint16(64, true), 64);
  const navn = utf16le.decode(b.subarray(pos, pos + Math.max(0, lengde - 2) - (Math.max(0, lengde - 2) % 2)));
  return {
    navn: navn.replace(/\u0000+$/, ""),
    type: v.getUint8(66),
    venstre: v.getUint32(68, true),
    høyre: v.getUint32(72, true),
    barn: v.getUint32(76, true),
    start: v.getUint32(116, true),
    størrelse: v.getUint32(120, true),
  };
}

// ---------------------------------------------------------------- Outlook messages

/** The MAPI properties of one storage: its property streams and its fixed-size property table. */
class Egenskaper {
  private readonly strømmer = new Map<string, Oppforing>();
  private readonly faste = new Map<number, number>();
  readonly lagre: Oppforing[] = [];

  constructor(
    private readonly ole: OleBeholder,
    lager: Oppforing,
    hodestørrelse: number,
  ) {
    for (const b of ole.barnAv(lager)) {
      const m = /^__substg1\.0_([0-9A-Fa-f]{4})([0-9A-Fa-f]{4})$/.exec(b.navn);
      if (m && b.type === 2) this.strømmer.set((m[1] + m[2]).toUpperCase(), b);
      else if (b.type === 1) this.lagre.push(b);
      else if (b.navn === "__properties_version1.0" && b.type === 2) {
        // 16-byte entries after the header: type, id, flags, then the value.
        const d = ole.strøm(b);
        const v = new DataView(d.buffer, d.byteOffset, d.byteLength);
        for (let p = hodestørrelse; p + 16 <= d.length; p += 16) {
          const type = v.getUint16(p, true);
          const id = v.getUint16(p + 2, true);
          if (type === 0x0003 || type === 0x000b || type === 0x0002) this.faste.set(id, v.getUint32(p + 8, true));
        }
      }
    }
  }

  get harStrømmer(): boolean {
    return this.strømmer.size > 0;
  }

  tekst(id: number): string | undefined {
    const hex = id.toString(16).toUpperCase().padStart(4, "0");
    const u = this.strømmer.get(hex + "001F");
    if (u) return utf16le.decode(this.ole.strøm(u)).replace(/\u0000+$/, "");
    const a = this.strømmer.get(hex + "001E");
    if (a) return fraWindows1252(this.ole.strøm(a)).replace(/\u0000+$/, "");
    return undefined;
  }

  binær(id: number): Uint8Array | undefined {
    const s = this.strømmer.get(id.toString(16).toUpperCase().padStart(4, "0") + "0102");
    return s ? this.ole.strøm(s) : undefined;
  }

  /** A four-byte value: from the fixed-size table, else from a binary stream's first bytes. */
  tall(id: number): number | undefined {
    const fast = this.faste.get(id);
    if (fast !== undefined) return fast;
    const b = this.binær(id);
    if (b && b.length >= 4) return new DataView(b.buffer, b.byteOffset, 4).getUint32(0, true);
    return undefined;
  }

  første(...ider: number[]): string | undefined {
    for (const id of ider) {
      const t = this.tekst(id);
      if (t !== undefined && t.trim() !== "") return t;
    }
    return undefined;
  }
}

/** A header value on one line: a line break in a property must not start a header of its own. */
function énLinje(t: string): string {
  return t.replace(/[\r\n]+/g, " ").trim();
}

function adresse(navn: string | undefined, adr: string | undefined): string {
  const n = énLinje(navn ?? "");
  const a = énLinje(adr ?? "");
  if (n && a && n !== a) return `${n} <${a}>`;
  return n || a;
}

function kodesidedekoder(side: number): Tekstdekoder {
  const navn = side === 65001 ? "utf-8" : side === 1252 ? "windows-1252" : side === 28591 ? "iso-8859-1" : `windows-${side}`;
  return tekstdekoder(navn) ?? tekstdekoder("iso-8859-1")!;
}

/** The text of an HTML body: paragraph ends as line breaks, tags dropped, references decoded. */
export function htmlSomTekst(html: string): string {
  return tegnreferanser(
    html
      .replace(/<(style|script)\b[\s\S]*?<\/\1\s*>/gi, "")
      .replace(/<br\b[^>]*>|<\/(p|div|tr|li)\s*>/gi, "\n")
      .replace(/<[^>]*>/g, ""),
  )
    .replace(/\n{3,}/g, "\n\n")
    .trim();
}

const HALE = "Vuzuv renser ikke vedlegg inne i en e-post. Rens vedlegget som egen fil.";

/**
 * An Outlook message as RFC 822 text with its attachments as notes, and the names
 * of those taken out. The Office and PDF attachments are handed out in `rensbare`
 * instead; the text is then a multipart message whose part for each holds its note,
 * marked as the MIME reader marks them, so the copy writer can put it back cleaned.
 */
export function lesMsg(bytes: Uint8Array): { tekst: string; vedlegg: string[]; rensbare: Epostvedlegg[] } {
  const ole = new OleBeholder(bytes);
  const rot = ole.poster.find((p) => p.type === 5);
  if (!rot) throw new Error("tom beholder");
  const melding = new Egenskaper(ole, rot, 32);
  if (!melding.harStrømmer) throw new Error("ingen melding i beholderen (ikke en .msg)");
  const linjer: string[] = [];
  const fra = adresse(melding.tekst(0x0c1a), melding.første(0x5d01, 0x0c1f, 0x0065));
  if (fra) linjer.push(`From: ${fra}`);

  const mottakere: Record<"To" | "Cc" | "Bcc", string[]> = { To: [], Cc: [], Bcc: [] };
  const vedleggslagre: Oppforing[] = [];
  for (const lager of melding.lagre) {
    if (lager.navn.startsWith("__recip_version1.0_#")) {
      const m = new Egenskaper(ole, lager, 8);
      const a = adresse(m.tekst(0x3001), m.første(0x39fe, 0x3003));
      if (!a) continue;
      const type = m.tall(0x0c15);
      mottakere[type === 2 ? "Cc" : type === 3 ? "Bcc" : "To"].push(a);
    } else if (lager.navn.startsWith("__attach_version1.0_#")) vedleggslagre.push(lager);
  }
  const visningslister = { To: 0x0e04, Cc: 0x0e03, Bcc: 0x0e02 };
  for (const art of ["To", "Cc", "Bcc"] as const) {
    const liste = mottakere[art].length ? mottakere[art].join(", ") : énLinje(melding.tekst(visningslister[art]) ?? "");
    if (liste) linjer.push(`${art}: ${liste}`);
  }
  const emne = melding.tekst(0x0037) ?? melding.tekst(0x0e1d);
  if (emne) linjer.push(`Subject: ${énLinje(emne)}`);

  let kropp = melding.tekst(0x1000) ?? "";
  if (kropp.trim() === "") {
    const html = melding.binær(0x1013);
    const side = melding.tall(0x3fde) ?? melding.tall(0x3ffd) ?? 65001;
    const tekst = html ? kodesidedekoder(side).decode(html) : (melding.tekst(0x1013) ?? "");
    kropp = htmlSomTekst(tekst);
  }
  kropp = kropp.replace(/\r\n/g, "\n").trim();

  const vedlegg: string[] = [];
  const notater: string[] = [];
  const rensbare: (Epostvedlegg & { notat: string })[] = [];
  for (const lager of vedleggslagre) {
    const a = new Egenskaper(ole, lager, 8);
    const navn = a.første(0x3707, 0x3704, 0x3001) ?? "vedlegg";
    const innbakt = ole.barnAv(lager).some((b) => b.navn === "__substg1.0_3701000D");
    if (innbakt) {
      vedlegg.push(navn);
      notater.push(`[Vuzuv: den innbakte meldingen «${navn}» er tatt ut av kopien. ${HALE}]`);
      continue;
    }
    const data = a.binær(0x3701);
    const str = data ? ` (${Math.max(1, Math.round(data.length / 1024))} kB)` : "";
    const notat = `[Vuzuv: vedlegget «${navn}»${str} er tatt ut av kopien. ${HALE}]`;
    if (data && rensesIEpost(navn, data)) rensbare.push({ nr: rensbare.length + 1, navn, type: a.tekst(0x370e)?.trim() || "application/octet-stream", bytes: data, notat });
    else {
      vedlegg.push(navn);
      notater.push(notat);
    }
  }
  let kropptekst = kropp;
  if (notater.length) kropptekst += `\n\n${notater.join("\n")}`;
  const hode = linjer.join("\n");
  if (rensbare.length === 0) return { tekst: `${hode}\n\n${kropptekst}\n`, vedlegg, rensbare };
  let grense = "vuzuv-msg";
  while (kropptekst.includes(grense)) grense += "-";
  const del = (hoder: string[], innhold: string) => `--${grense}\n${hoder.join("\n")}\n\n${innhold}\n`;
  const tekst =
    `${hode}\nMIME-Version: 1.0\nContent-Type: multipart/mixed; boundary="${grense}"\n\n` +
    del(["Content-Type: text/plain; charset=utf-8", "Content-Transfer-Encoding: 8bit"], kropptekst) +
    rensbare
      .map((v) =>
        del([
          "Content-Type: text/plain; charset=utf-8", "Content-Transfer-Encoding: 8bit",
          `Content-Disposition: attachment; filename="${(v.navn + ".fjernet.txt").replace(/"/g, "'")}"`, `${VEDLEGGSHODE}: ${v.nr}`,
        ], v.notat),
      )
      .join("") +
    `--${grense}--\n`;
  return { tekst, vedlegg, rensbare: rensbare.map(({ notat: _n, ...v }) => v) };
}

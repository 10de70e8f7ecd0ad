// The one way into packed data: Office packages (ZIP), packages inside
// packages, and gzip/zlib streams. Every byte that comes out is counted as it
// is inflated, so a small file that inflates to gigabytes is refused after
// the limit, not after it has filled the memory. The declared sizes in a ZIP
// are not trusted.
import JSZip from "jszip";
import { tusenskille } from "../grunn/sma";
import { lesZip, nyOppforing, skrivZip, Zipfeil, type Skrivedel, type Zipstruktur } from "./zip";

const MIB = 1024 * 1024;
/** Most bytes one part (or one packed stream) may inflate to. */
export const DELGRENSE = 128 * MIB;
/** Most bytes all parts of one package, nested packages included, may inflate to. */
export const PAKKEGRENSE = 512 * MIB;

/** Most parts one package may hold: a package of 100,000 tiny parts costs gigabytes before a part is read. */
export const DELANTALL = 10_000;

/** Thrown when a part or a package inflates past its limit. */
export class ForStorUtpakket extends Error {
  constructor(
    readonly grense: number,
    melding = `for stor når den pakkes ut (over ${Math.round(grense / MIB)} MiB)`,
  ) {
    super(melding);
    this.name = "ForStorUtpakket";
  }
}

/** Thrown when a package holds more parts than `DELANTALL`; refused as one too big. */
export class ForMangeDeler extends ForStorUtpakket {
  constructor(grense: number) {
    super(grense, `har for mange deler til å pakkes ut (over ${tusenskille(grense)})`);
    this.name = "ForMangeDeler";
  }
}

/**
 * The central-directory headers in the bytes, counted up to `grense` + 1. No
 * count the package declares is trusted: the reader takes every header it
 * finds, so the headers themselves are counted (a stored package inside adds
 * its own, which only errs towards refusing).
 */
export function sentralhoder(bytes: Uint8Array, grense: number = DELANTALL): number {
  let n = 0;
  for (let i = bytes.indexOf(0x50); i >= 0 && i + 3 < bytes.length; i = bytes.indexOf(0x50, i + 1)) {
    if (bytes[i + 1] === 0x4b && bytes[i + 2] === 0x01 && bytes[i + 3] === 0x02 && ++n > grense) break;
  }
  return n;
}

/** How much a package (and what is opened from it) has inflated so far. */
export interface Utpakkingsbudsjett {
  brukt: number;
  readonly delgrense: number;
  readonly pakkegrense: number;
}

export function nyttBudsjett(grenser: { delgrense?: number; pakkegrense?: number } = {}): Utpakkingsbudsjett {
  return { brukt: 0, delgrense: grenser.delgrense ?? DELGRENSE, pakkegrense: grenser.pakkegrense ?? PAKKEGRENSE };
}

/** Counts one chunk; throws when the part or the package went over its limit. */
function tell(budsjett: Utpakkingsbudsjett, iDelen: number, bit: number): void {
  budsjett.brukt += bit;
  if (iDelen > budsjett.delgrense) throw new ForStorUtpakket(budsjett.delgrense);
  if (budsjett.brukt > budsjett.pakkegrense) throw new ForStorUtpakket(budsjett.pakkegrense);
}

/** The pieces joined into one array of the given length. */
export function skjot(biter: Uint8Array[], lengde: number = biter.reduce((s, b) => s + b.length, 0)): Uint8Array {
  if (biter.length === 1) return biter[0];
  const ut = new Uint8Array(lengde);
  let pos = 0;
  for (const b of biter) {
    ut.set(b, pos);
    pos += b.length;
  }
  return ut;
}

interface Strom {
  on(hendelse: "data", f: (bit: Uint8Array) => void): Strom;
  on(hendelse: "end", f: () => void): Strom;
  on(hendelse: "error", f: (e: unknown) => void): Strom;
  pause(): Strom;
  resume(): Strom;
}

/** What JSZip (3.10) keeps of a part read from a package. */
interface Pakket {
  compressedContent?: unknown;
  uncompressedSize?: number;
  compression?: { magic?: string };
}

/**
 * Packed parts from this size on go through the web view's own inflater: JSZip's in JavaScript takes seconds for
 * a part of a few MB the first time in WebKit (a 5.7 MB sheet: 4-6 s, natively under 0.5 s). Smaller parts go
 * through JSZip's: each of WebKit's inflaters holds some 40 KB of the C library's heap until the collector takes
 * its stream, and sixty Word copies (their parts read by the writer, the deep clean and the verifier) left
 * some 60 MB of that heap behind in the web process.
 */
export const INNEBYGD_FRA = 64 * 1024;

// Under the same limits as JSZip's path.
async function lesPakket(data: Pakket & { compressedContent: Uint8Array }, budsjett: Utpakkingsbudsjett): Promise<Uint8Array> {
  const ut = await gjennom(new DecompressionStream("deflate-raw"), data.compressedContent, budsjett);
  if (data.uncompressedSize !== undefined && ut.length !== data.uncompressedSize) throw new Error("delen har feil lengde når den pakkes ut");
  return ut;
}

function lesOppforing(fil: JSZip.JSZipObject, budsjett: Utpakkingsbudsjett): Promise<Uint8Array> {
  const data = (fil as unknown as { _data?: Pakket })._data;
  if (harKomprimering() && data?.compression?.magic === "\x08\x00" && data.compressedContent instanceof Uint8Array && data.compressedContent.length >= INNEBYGD_FRA)
    return lesPakket(data as Pakket & { compressedContent: Uint8Array }, budsjett);
  return new Promise((resolve, reject) => {
    const biter: Uint8Array[] = [];
    let lengde = 0;
    let ferdig = false;
    const strom = (fil as unknown as { internalStream(t: "uint8array"): Strom }).internalStream("uint8array");
    const stopp = (e: unknown) => {
      if (ferdig) return;
      ferdig = true;
      strom.pause();
      reject(e);
    };
    strom
      .on("data", (bit) => {
        if (ferdig) return;
        lengde += bit.length;
        try {
          tell(budsjett, lengde, bit.length);
        } catch (e) {
          stopp(e);
          return;
        }
        biter.push(bit);
      })
      .on("error", stopp)
      .on("end", () => {
        if (ferdig) return;
        ferdig = true;
        resolve(skjot(biter, lengde));
      })
      .resume();
  });
}

const UTF8 = new TextDecoder("utf-8");

/** What a package's entry had when it was opened, written back with it. */
interface Oppforingsform {
  date: Date;
  unixPermissions: number | string | null;
  dosPermissions: number | null;
}

/** An opened package. Reading a part inflates it under the package's limits. */
export class Pakke {
  private readonly former: Map<string, Oppforingsform>;
  private readonly opprinnelige: Map<string, JSZip.JSZipObject>;
  private readonly kommentarer: Map<string, string | null>;
  private readonly kommentar: string | null;

  constructor(
    readonly zip: JSZip,
    readonly budsjett: Utpakkingsbudsjett,
    private readonly kilde?: Uint8Array,
  ) {
    this.former = new Map(Object.values(zip.files).map((f) => [f.name, { date: f.date, unixPermissions: f.unixPermissions, dosPermissions: f.dosPermissions }]));
    this.opprinnelige = new Map(Object.values(zip.files).map((f) => [f.name, f]));
    this.kommentarer = new Map(Object.values(zip.files).map((f) => [f.name, f.comment ?? null]));
    this.kommentar = (zip as unknown as { comment: string | null }).comment ?? null;
  }

  /** The names of the package's files (folders left out), in the package's own order. */
  navn(): string[] {
    return Object.values(this.zip.files)
      .filter((f) => !f.dir)
      .map((f) => f.name);
  }

  har(navn: string): boolean {
    const f = this.zip.files[navn];
    return f !== undefined && !f.dir;
  }

  /** The part's bytes; throws `ForStorUtpakket` past a limit, and when the part is missing. */
  async bytes(navn: string): Promise<Uint8Array> {
    const f = this.zip.files[navn];
    if (!f || f.dir) throw new Error(`${navn} finnes ikke i pakken`);
    return lesOppforing(f, this.budsjett);
  }

  /** The part as UTF-8 text, without a byte-order mark. */
  async tekst(navn: string): Promise<string> {
    const t = UTF8.decode(await this.bytes(navn));
    return t.charCodeAt(0) === 0xfeff ? t.slice(1) : t;
  }

  /** The part's text, or undefined when the package has no such part. */
  async tekstHvisFinnes(navn: string): Promise<string | undefined> {
    return this.har(navn) ? this.tekst(navn) : undefined;
  }

  /** A package stored inside this one; its parts count against this package's limit. */
  async pakke(navn: string): Promise<Pakke> {
    return apnePakke(await this.bytes(navn), this.budsjett);
  }

  /**
   * Writes the package back. An entry left as it was goes out byte for byte
   * with its headers, one written anew keeps its original's headers with new
   * CRC and sizes (`zip.ts`); no folder entries are added, so a copy restored
   * to its source's parts is the source's package again. A package our reader
   * does not take is written by JSZip with DEFLATE, entries in their order,
   * time and permissions.
   */
  async skriv(): Promise<Uint8Array> {
    let struktur: Zipstruktur | undefined;
    try {
      struktur = this.kilde && lesZip(this.kilde);
    } catch (e) {
      if (!(e instanceof Zipfeil)) throw e;
      // a package our reader does not take is written the old way below
    }
    const deler = struktur && (await this.skrivedeler(struktur));
    if (deler) return skrivZip(deler, this.pakkekommentar(struktur!));
    return this.skrivMedJszip();
  }

  private pakkekommentar(struktur: Zipstruktur): Uint8Array {
    const nå = (this.zip as unknown as { comment: string | null }).comment ?? null;
    return nå === this.kommentar ? struktur.kommentar : new TextEncoder().encode(nå ?? "");
  }

  /** The entries to write, or undefined when JSZip read the package otherwise than our reader (then JSZip writes it). */
  private async skrivedeler(struktur: Zipstruktur): Promise<Skrivedel[] | undefined> {
    const maler = new Map(struktur.oppføringer.map((o) => [o.navn, o]));
    if (maler.size !== this.opprinnelige.size || [...this.opprinnelige.keys()].some((n) => !maler.has(n))) return undefined;
    const unix = this.erUnix();
    const deler: Skrivedel[] = [];
    for (const f of Object.values(this.zip.files)) {
      const mal = maler.get(f.name);
      const opprinnelig = this.opprinnelige.get(f.name);
      const kommentar = (f.comment ?? null) === (this.kommentarer.get(f.name) ?? null) ? undefined : new TextEncoder().encode(f.comment ?? "");
      if (mal && opprinnelig === f) deler.push({ som: mal, kommentar });
      else if (!f.dir) deler.push({ ...nyOppforing(f.name, await f.async("uint8array"), mal), tid: f.date, unix, kommentar });
    }
    return deler;
  }

  /** Whether most entries were made on Unix (JSZip's one platform for a package it writes). */
  private erUnix(): boolean {
    return [...this.former.values()].filter((f) => f.unixPermissions !== null && f.unixPermissions !== undefined).length * 2 > this.former.size;
  }

  private skrivMedJszip(): Promise<Uint8Array> {
    for (const f of Object.values(this.zip.files)) {
      const form = this.former.get(f.name);
      if (form) Object.assign(f, form);
      else if (f.dir) delete this.zip.files[f.name];
    }
    return this.zip.generateAsync({ type: "uint8array", compression: "DEFLATE", compressionOptions: { level: 6 }, platform: this.erUnix() ? "UNIX" : "DOS" });
  }
}

/** Opens a ZIP package without inflating anything yet. Throws when the bytes are no ZIP, and `ForMangeDeler`. */
export async function apnePakke(bytes: Uint8Array, budsjett: Utpakkingsbudsjett = nyttBudsjett()): Promise<Pakke> {
  if (sentralhoder(bytes) > DELANTALL) throw new ForMangeDeler(DELANTALL);
  return new Pakke(await JSZip.loadAsync(bytes), budsjett, bytes);
}

export type Pakkeformat = "gzip" | "deflate" | "deflate-raw";

/** Whether the web view can pack and unpack streams; without it packed parts count as unreadable. */
export function harKomprimering(): boolean {
  return typeof DecompressionStream === "function" && typeof CompressionStream === "function";
}

/** The most packed bytes handed the inflater at once (deflate grows at most about 1,000-fold). */
export const SKIVE = 16 * 1024;

async function gjennom(
  strom: { writable: WritableStream<BufferSource>; readable: ReadableStream<Uint8Array> },
  bytes: Uint8Array,
  budsjett?: Utpakkingsbudsjett,
  behold = true,
): Promise<Uint8Array> {
  const skriver = strom.writable.getWriter();
  // Fed a slice at a time: WebKit inflates all it is given before the reader
  // sees a byte, so one write of a whole bomb fills the memory before any count.
  // Errors surface on the reading side; the writing only must not go unhandled.
  void (async () => {
    for (let i = 0; i < bytes.length; i += SKIVE) await skriver.write(bytes.subarray(i, i + SKIVE) as Uint8Array<ArrayBuffer>);
    await skriver.close();
  })().catch(() => {});
  const leser = strom.readable.getReader();
  const biter: Uint8Array[] = [];
  let lengde = 0;
  for (;;) {
    const { done, value } = await leser.read();
    if (done) break;
    lengde += value.length;
    if (budsjett) {
      try {
        tell(budsjett, lengde, value.length);
      } catch (e) {
        leser.cancel().catch(() => {}); // the budget's own error is what counts
        throw e;
      }
    }
    if (behold) biter.push(value);
  }
  return behold ? skjot(biter, lengde) : new Uint8Array(0);
}

/** Inflates a gzip or zlib stream under the limits (one part, and the package's budget when given). */
export function pakkUt(bytes: Uint8Array, format: Pakkeformat, budsjett: Utpakkingsbudsjett = nyttBudsjett()): Promise<Uint8Array> {
  if (!harKomprimering()) return Promise.reject(new Error("nettleseren kan ikke pakke ut komprimerte data"));
  return gjennom(new DecompressionStream(format), bytes, budsjett);
}

/** Inflates a zlib stream only to see that it stays under `grense` bytes; nothing is kept. Throws `ForStorUtpakket` past it. */
export async function provUtpakking(bytes: Uint8Array, format: Pakkeformat, grense: number): Promise<void> {
  if (!harKomprimering()) return;
  await gjennom(new DecompressionStream(format), bytes, nyttBudsjett({ delgrense: grense, pakkegrense: Infinity }), false);
}

/** Packs bytes again in the given format. */
export function pakkInn(bytes: Uint8Array, format: Pakkeformat): Promise<Uint8Array> {
  if (!harKomprimering()) return Promise.reject(new Error("nettleseren kan ikke komprimere data"));
  return gjennom(new CompressionStream(format), bytes);
}

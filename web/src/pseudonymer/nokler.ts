// Key objects: the host key object asks the host's "kodenokkel_" commands for
// codes, sealed texts and openings (the front end never holds the key in use);
// the local key object does the same from a key the user typed in, with the
// same formats, so both give the same id, codes and sealed texts.
import { fraBase64, tilBase64 } from "../grunn/tekstkoding";
import { avledKode, fraBase32, nokkelIdFra, tilBase32, tokenFor } from "../koder/koder";
import { kallVert, type Kjentkommando } from "../vert/vert";
import type { Funntypeid } from "../detect/funn";
import { sivApne, sivForsegle, sivNokler, type SivNokler } from "../grunn/krypto";
import { FEIL_NOKKELLENGDE, fraGjenopprettingsord, tilGjenopprettingsord } from "./gjenopprettingsord";

export { FEIL_NOKKELLENGDE } from "./gjenopprettingsord";


export interface Kodesporsmal {
  type: Funntypeid;
  entityKey: string;
  lengde?: number;
}

export interface Forseglingssporsmal {
  type: Funntypeid;
  kode: string;
  tekst: string;
}

export interface Apningssporsmal {
  type: Funntypeid;
  kode: string;
  chiffer: string;
}

export interface Nokkelobjekt {
  id: string;
  koder(s: Kodesporsmal[]): Promise<string[]>;
  krypter(s: Forseglingssporsmal[]): Promise<string[]>;
  dekrypter(s: Apningssporsmal[]): Promise<(string | null)[]>;
  lukk(data: Uint8Array[]): Promise<Uint8Array[]>;
  åpne(data: Uint8Array[]): Promise<(Uint8Array | null)[]>;
}

const utf8 = new TextEncoder();
const strengUtf8 = new TextDecoder("utf-8", { fatal: true });
const FORSEGLET_MERKE = "vuzuv-pseudonym-2";
const UTSNITT_HODE = utf8.encode("VUZUV-UTSNITT-1\n");

function tilleggsdata(type: Funntypeid, kode: string): string[] {
  return [FORSEGLET_MERKE, tokenFor(type), kode];
}

function nokkelbytes(b64: string): Uint8Array {
  let bytes: Uint8Array;
  try {
    bytes = fraBase64(b64);
  } catch {
    throw new Error(FEIL_NOKKELLENGDE);
  }
  if (bytes.length !== 32) throw new Error(FEIL_NOKKELLENGDE);
  return bytes;
}

const subtle = (): SubtleCrypto => globalThis.crypto.subtle;
const buffer = (b: Uint8Array): ArrayBuffer => b.slice().buffer as ArrayBuffer;

async function hkdfBiter(grunn: CryptoKey, info: string, biter: number): Promise<Uint8Array> {
  const ut = await subtle().deriveBits(
    { name: "HKDF", hash: "SHA-256", salt: new Uint8Array(0), info: utf8.encode(info) },
    grunn,
    biter,
  );
  return new Uint8Array(ut);
}

/** The pseudonym key's sub-keys as the host derives them (HKDF-SHA256, empty salt). */
export interface LokaleUndernokler {
  kode: Uint8Array;
  id: Uint8Array;
  siv: SivNokler;
  utsnitt: CryptoKey;
}

export async function lokaleUndernokler(nokkelB64: string): Promise<LokaleUndernokler> {
  const grunn = await subtle().importKey("raw", buffer(nokkelbytes(nokkelB64)), "HKDF", false, ["deriveBits", "deriveKey"]);
  const kode = await hkdfBiter(grunn, "vuzuv:pseudonym:kode", 512);
  // An HMAC-SHA256 key from HKDF takes the hash's block size: 512 bits, as on the host.
  const id = await hkdfBiter(grunn, "vuzuv:pseudonym:id", 512);
  const siv = sivNokler(await hkdfBiter(grunn, "vuzuv:pseudonym:siv", 512));
  const utsnitt = await subtle().deriveKey(
    { name: "HKDF", hash: "SHA-256", salt: new Uint8Array(0), info: utf8.encode("vuzuv:pseudonym:utsnitt") },
    grunn,
    { name: "AES-GCM", length: 256 },
    false,
    ["encrypt", "decrypt"],
  );
  return { kode, id, siv, utsnitt };
}

/** The local key object for a key in standard Base64. */
export async function pseudonymnokler(nokkelB64: string): Promise<Nokkelobjekt> {
  const u = await lokaleUndernokler(nokkelB64);
  return {
    id: nokkelIdFra(u.id),
    koder: async (s) => s.map((q) => avledKode(u.kode, q.type, q.entityKey, q.lengde ?? 10)),
    krypter: async (s) =>
      s.map((q) => tilBase32(sivForsegle(u.siv, tilleggsdata(q.type, q.kode), utf8.encode(q.tekst)))),
    dekrypter: async (s) =>
      s.map((q) => {
        const bytes = fraBase32(q.chiffer);
        const klar = bytes && sivApne(u.siv, tilleggsdata(q.type, q.kode), bytes);
        if (!klar) return null;
        try {
          return strengUtf8.decode(klar);
        } catch {
          return null;
        }
      }),
    lukk: async (data) => {
      const ut: Uint8Array[] = [];
      for (const d of data) {
        const nonce = globalThis.crypto.getRandomValues(new Uint8Array(12));
        const chiffer = new Uint8Array(
          await subtle().encrypt({ name: "AES-GCM", iv: nonce, additionalData: UTSNITT_HODE }, u.utsnitt, buffer(d)),
        );
        const pakke = new Uint8Array(UTSNITT_HODE.length + 12 + chiffer.length);
        pakke.set(UTSNITT_HODE);
        pakke.set(nonce, UTSNITT_HODE.length);
        pakke.set(chiffer, UTSNITT_HODE.length + 12);
        ut.push(pakke);
      }
      return ut;
    },
    åpne: async (data) => {
      const ut: (Uint8Array | null)[] = [];
      for (const d of data) {
        const h = UTSNITT_HODE.length;
        if (d.length <= h + 12 || !UTSNITT_HODE.every((b, i) => d[i] === b)) {
          ut.push(null);
          continue;
        }
        try {
          const klar = await subtle().decrypt(
            { name: "AES-GCM", iv: d.slice(h, h + 12), additionalData: UTSNITT_HODE },
            u.utsnitt,
            buffer(d.subarray(h + 12)),
          );
          ut.push(new Uint8Array(klar));
        } catch {
          ut.push(null);
        }
      }
      return ut;
    },
  };
}

// ---------------------------------------------------------------------------
// The host client

type Kall = <T>(kommando: Kjentkommando, args?: Record<string, unknown>) => Promise<T>;
let kall: Kall = kallVert;

/** For tests: the road to the host. */
export function _settVertkall(k: Kall | null): void {
  kall = k ?? kallVert;
  glemNokkelId();
}

async function ikkeTom<S, T>(s: S[], f: (s: S[]) => Promise<T[]>): Promise<T[]> {
  return s.length === 0 ? [] : f(s);
}

/** The host key object for a key id; the host holds the key. */
export function vertsnokkel(id: string): Nokkelobjekt {
  return {
    id,
    koder: (s) =>
      ikkeTom(s, (s) =>
        kall<string[]>("kodenokkel_koder", {
          sporsmal: s.map((q) => ({ type: q.type, entityKey: q.entityKey, lengde: q.lengde ?? null })),
        }),
      ),
    krypter: (s) =>
      ikkeTom(s, (s) =>
        kall<string[]>("kodenokkel_krypter", {
          sporsmal: s.map((q) => ({ token: tokenFor(q.type), kode: q.kode, tekst: q.tekst })),
        }),
      ),
    dekrypter: (s) =>
      ikkeTom(s, (s) =>
        kall<(string | null)[]>("kodenokkel_dekrypter", {
          sporsmal: s.map((q) => ({ token: tokenFor(q.type), kode: q.kode, chiffer: q.chiffer })),
        }),
      ),
    lukk: (data) =>
      ikkeTom(data, async (data) =>
        (await kall<string[]>("kodenokkel_lukk", { data: data.map(tilBase64) })).map((b) => fraBase64(b)),
      ),
    åpne: (data) =>
      ikkeTom(data, async (data) =>
        (await kall<(string | null)[]>("kodenokkel_apne", { data: data.map(tilBase64) })).map((b) =>
          b === null ? null : fraBase64(b),
        ),
      ),
  };
}

let gjeldende: Promise<Nokkelobjekt> | null = null;

/** The host key object of the key in use, asked once and kept; a failure is forgotten. */
export function gjeldendeNokkelId(): Promise<Nokkelobjekt> {
  if (!gjeldende) {
    const p = kall<string>("kodenokkel_id").then((id) => vertsnokkel(id));
    gjeldende = p;
    p.catch(() => {
      if (gjeldende === p) gjeldende = null;
    });
  }
  return gjeldende;
}

export function glemNokkelId(): void {
  gjeldende = null;
}

/** For restore: the host tries every key of the ring, so one object serves. */
export async function nokkelIder(): Promise<Nokkelobjekt[]> {
  return [await gjeldendeNokkelId()];
}

export interface Nummerbokkoder {
  id: string;
  kode: (type: Funntypeid, verdi: string) => string;
}

/** Fixed numbers are computed here, synchronously, from the number-book sub-key. */
export async function nummerbokKoder(): Promise<Nummerbokkoder> {
  const svar = await kall<{ id: string; nokkel: string }>("kodenokkel_nummerbok");
  const nokkel = fraBase64(svar.nokkel);
  return { id: svar.id, kode: (type, verdi) => avledKode(nokkel, type, verdi, 10) };
}

/** The 24-word form's converters; tests may pass their own. */
export type TilOrd = (nokkel: Uint8Array) => string[] | string;
export type FraOrd = (ord: string | string[]) => Uint8Array;

export async function gjenopprettingsord(
  tilOrd: TilOrd = tilGjenopprettingsord,
  ansvarligPassfrase?: string | null,
): Promise<string[] | string> {
  const b64 = await kall<string>("pseudonym_ord", {
    ansvarligPassfrase: ansvarligPassfrase ? ansvarligPassfrase : null,
  });
  return tilOrd(fraBase64(b64));
}

export async function nokkelFraOrd(ord: string | string[]): Promise<{ nokkel: string; id: string; sammeSomNå: boolean }>;
export async function nokkelFraOrd(
  fraOrd: FraOrd,
  ord: string | string[],
): Promise<{ nokkel: string; id: string; sammeSomNå: boolean }>;
export async function nokkelFraOrd(
  forsteArg: FraOrd | string | string[],
  andreArg?: string | string[],
): Promise<{ nokkel: string; id: string; sammeSomNå: boolean }> {
  const fraOrd = typeof forsteArg === "function" ? forsteArg : fraGjenopprettingsord;
  const ord = typeof forsteArg === "function" ? (andreArg ?? []) : forsteArg;
  const nokkel = tilBase64(fraOrd(ord));
  const { id } = await pseudonymnokler(nokkel);
  let sammeSomNå = false;
  try {
    if (await kall<boolean>("pseudonym_finnes")) sammeSomNå = (await gjeldendeNokkelId()).id === id;
  } catch {
    sammeSomNå = false;
  }
  return { nokkel, id, sammeSomNå };
}

export async function installerNokkel(nokkel: string): Promise<unknown> {
  try {
    return await kall("pseudonym_installer", { nokkel });
  } finally {
    glemNokkelId();
  }
}

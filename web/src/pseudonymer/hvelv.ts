// Vaults: one JSON value sealed with AES-256-GCM under the user's vault key,
// and keyed fingerprints that name files without revealing what they hold.
// Both keys come from the vault key the host keeps sealed (`ror_nokkel`).
import { fraBase64, tilBase64 } from "../grunn/tekstkoding";
import { vert } from "../vert/vert";

export const HVELV_MAGI = "VUZUV-HVELV-1";

export interface Hvelvnokler {
  krypto: CryptoKey;
  avtrykk: CryptoKey;
}

const tekstTilBytes = (t: string): Uint8Array<ArrayBuffer> => new TextEncoder().encode(t) as Uint8Array<ArrayBuffer>;

export async function hvelvnokler(nokkelB64: string): Promise<Hvelvnokler> {
  const råBytes = fraBase64(nokkelB64);
  const rå = new Uint8Array(råBytes.length);
  rå.set(råBytes);
  const grunn = await crypto.subtle.importKey("raw", rå, "HKDF", false, ["deriveKey"]);
  rå.fill(0);
  const hkdf = (info: string) => ({ name: "HKDF", hash: "SHA-256", salt: new Uint8Array(0), info: tekstTilBytes(info) });
  const krypto = await crypto.subtle.deriveKey(hkdf("vuzuv:bok:aes"), grunn, { name: "AES-GCM", length: 256 }, false, [
    "encrypt",
    "decrypt",
  ]);
  const avtrykk = await crypto.subtle.deriveKey(
    hkdf("vuzuv:bok:avtrykk"),
    grunn,
    { name: "HMAC", hash: "SHA-256", length: 512 },
    false,
    ["sign"],
  );
  return { krypto, avtrykk };
}

export async function forseglHvelv(n: Hvelvnokler, verdi: unknown): Promise<string> {
  const nonce = crypto.getRandomValues(new Uint8Array(12));
  const data = tekstTilBytes(JSON.stringify(verdi) ?? "null");
  const chiffer = new Uint8Array(await crypto.subtle.encrypt({ name: "AES-GCM", iv: nonce }, n.krypto, data));
  return `${HVELV_MAGI}\n${tilBase64(nonce)}\n${tilBase64(chiffer)}\n`;
}

/** Why a vault did not open: nothing there, not a sound vault text, or sealed with another key (or altered). */
export type Hvelvfeil = "mangler" | "skadet" | "annenNokkel";

export type Hvelvapning = { apnet: true; verdi: unknown } | { apnet: false; feil: Hvelvfeil };

/**
 * Opens a vault and says why when it could not: an owner that must not
 * overwrite what it failed to open tells a sealed null from a failure here.
 */
export async function apneHvelvMedGrunn(n: Hvelvnokler, tekst: string | null | undefined): Promise<Hvelvapning> {
  if (tekst === null || tekst === undefined || tekst === "") return { apnet: false, feil: "mangler" };
  if (!tekst.startsWith(HVELV_MAGI + "\n")) return { apnet: false, feil: "skadet" };
  const deler = tekst.split("\n");
  if (!deler[1] || !deler[2]) return { apnet: false, feil: "skadet" };
  let nonce: Uint8Array<ArrayBuffer>;
  let chiffer: Uint8Array<ArrayBuffer>;
  try {
    nonce = Uint8Array.from(fraBase64(deler[1]));
    chiffer = Uint8Array.from(fraBase64(deler[2]));
  } catch {
    return { apnet: false, feil: "skadet" };
  }
  if (nonce.length !== 12 || chiffer.length < 16) return { apnet: false, feil: "skadet" };
  let klar: ArrayBuffer;
  try {
    // GCM cannot tell another key from an altered ciphertext: both fail the tag.
    klar = await crypto.subtle.decrypt({ name: "AES-GCM", iv: nonce }, n.krypto, chiffer);
  } catch {
    return { apnet: false, feil: "annenNokkel" };
  }
  try {
    return { apnet: true, verdi: JSON.parse(new TextDecoder("utf-8").decode(klar)) };
  } catch {
    return { apnet: false, feil: "skadet" };
  }
}

/** The sealed value, or null when the text is no vault, is damaged or was sealed with another key. */
export async function apneHvelv(n: Hvelvnokler, tekst: string): Promise<unknown> {
  const r = await apneHvelvMedGrunn(n, tekst);
  return r.apnet ? r.verdi : null;
}

export async function avtrykkFor(n: Hvelvnokler, tekst: string): Promise<string> {
  const mac = new Uint8Array(await crypto.subtle.sign("HMAC", n.avtrykk, tekstTilBytes(tekst)));
  return tilBase64(mac.subarray(0, 16));
}

let kjente: Promise<Hvelvnokler> | null = null;

/** The vault keys of this program run, fetched from the host once. */
export function hvelvnokkel(): Promise<Hvelvnokler> {
  if (!kjente) {
    kjente = (async () => hvelvnokler(String(await vert.rorNokkel())))();
    kjente.catch(() => {
      kjente = null;
    });
  }
  return kjente;
}

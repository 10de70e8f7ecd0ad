// Picture bytes as an address an img element can show: an object URL, or a
// data URL where object URLs are missing (Node, some test windows).
import { tilBase64 } from "../../grunn/tekstkoding";

export const BILDETYPER: Readonly<Record<string, string>> = {
  png: "image/png", jpg: "image/jpeg", jpeg: "image/jpeg", jpe: "image/jpeg", gif: "image/gif", bmp: "image/bmp",
  svg: "image/svg+xml", webp: "image/webp", tif: "image/tiff", tiff: "image/tiff", ico: "image/x-icon",
};

export const bildetype = (sti: string): string | undefined => BILDETYPER[sti.toLowerCase().match(/\.([^./]+)$/)?.[1] ?? ""];

/** An address for the bytes and whether it must be revoked. */
export function bildeadresse(bytes: Uint8Array, type: string): { url: string; objekt: boolean } {
  if (typeof URL !== "undefined" && typeof URL.createObjectURL === "function") {
    try {
      return { url: URL.createObjectURL(new Blob([bytes as Uint8Array<ArrayBuffer>], { type })), objekt: true };
    } catch {
      /* data URL below */
    }
  }
  return { url: `data:${type};base64,${tilBase64(bytes)}`, objekt: false };
}

// For jsdom tests: jsdom's ArrayBuffer is not Node's, so Web Crypto gets its
// byte arguments copied into Node buffers. Call once at the top of a test file.
import { webcrypto } from "node:crypto";

const tilNode = (v: unknown): unknown => {
  if (v instanceof ArrayBuffer) return Buffer.from(new Uint8Array(v));
  if (ArrayBuffer.isView(v)) return Buffer.from(new Uint8Array(v.buffer, v.byteOffset, v.byteLength));
  if (v && typeof v === "object" && Object.getPrototypeOf(v) === Object.prototype) return Object.fromEntries(Object.entries(v).map(([k, x]) => [k, tilNode(x)]));
  return v;
};

export function brukNodeKrypto(): void {
  const nodeSubtle = webcrypto.subtle as unknown as Record<string, (...a: unknown[]) => unknown>;
  Object.defineProperty(globalThis, "crypto", {
    configurable: true,
    value: {
      getRandomValues: <T extends ArrayBufferView>(b: T) => (webcrypto.getRandomValues(new Uint8Array(b.byteLength)).forEach((x, i) => ((b as unknown as Uint8Array)[i] = x)), b),
      subtle: new Proxy(nodeSubtle, { get: (m, navn: string) => (...a: unknown[]) => m[navn].apply(m, a.map(tilNode)) }),
    },
  });
}

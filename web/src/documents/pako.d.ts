// pako's deflate (JSZip's own dependency): a port of zlib 1.2, whose raw output
// at each level is the same bytes as the zlib most Office writers pack with.
declare module "pako/lib/deflate.js" {
  export function deflateRaw(data: Uint8Array, valg?: { level?: number }): Uint8Array;
}

// A 2D drawing surface and its encoder: the page's canvas in the web view;
// tests under Node hand in their own maker.
export interface Flate {
  bredde: number;
  høyde: number;
  ctx: CanvasRenderingContext2D;
  kod(type: "image/jpeg" | "image/png", kvalitet?: number): Promise<Uint8Array>;
  /**
   * Lets the pixels go now: a page's surface is some 15 MB that the canvas holds until the collector takes it,
   * and a scanned page's copy and its check draw several. The surface is not drawn on after.
   */
  slipp?(): void;
}

export type Flatelager = (bredde: number, høyde: number) => Flate | null;

async function blobBytes(b: Blob | null): Promise<Uint8Array> {
  if (!b) throw new Error("tom koding");
  return new Uint8Array(await b.arrayBuffer());
}

const nettleserflate: Flatelager = (bredde, høyde) => {
  if (typeof document !== "undefined") {
    const lerret = document.createElement("canvas");
    lerret.width = bredde;
    lerret.height = høyde;
    const ctx = lerret.getContext("2d");
    if (!ctx) return null;
    return {
      bredde,
      høyde,
      ctx,
      kod: (type, kvalitet) => new Promise((ok, feil) => lerret.toBlob((b) => blobBytes(b).then(ok, feil), type, kvalitet)),
      slipp: () => void ((lerret.width = 0), (lerret.height = 0)),
    };
  }
  if (typeof OffscreenCanvas !== "undefined") {
    const lerret = new OffscreenCanvas(bredde, høyde);
    const ctx = lerret.getContext("2d");
    if (!ctx) return null;
    return {
      bredde,
      høyde,
      ctx: ctx as unknown as CanvasRenderingContext2D,
      kod: async (type, kvalitet) => blobBytes(await lerret.convertToBlob({ type, quality: kvalitet })),
      slipp: () => void ((lerret.width = 0), (lerret.height = 0)),
    };
  }
  return null;
};

let lager: Flatelager = nettleserflate;

/** Replaces the surface maker (tests under Node, which has no canvas of its own). */
export function brukFlater(ny: Flatelager): void {
  lager = ny;
}

/** A surface of this size, or null without a 2D canvas. */
export function lagFlate(bredde: number, høyde: number): Flate | null {
  return lager(bredde, høyde);
}

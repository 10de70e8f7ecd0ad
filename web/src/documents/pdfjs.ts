// pdf.js, set up once: its worker script, standard fonts, character maps and
// decoders come from our own assets (nothing is fetched from elsewhere), and
// code embedded in a document is never evaluated. Under Node (the tests) the
// legacy build runs with its own fake worker and reads these files from disk.
//
// pdf.js itself (most of a megabyte) loads with the first document opened, so
// a run without PDFs never loads it; its constants are bound then, and are read
// only of a document's pages.
import type * as Pdfjs from "pdfjs-dist";

export type PdfDokument = Pdfjs.PDFDocumentProxy;
export type PdfSide = Pdfjs.PDFPageProxy;
export let AnnotationMode: typeof Pdfjs.AnnotationMode;
export let OPS: typeof Pdfjs.OPS;

let pdfjs: typeof Pdfjs;

// WebKit's ReadableStream has no async iterator, which pdf.js's text content uses.
const strøm = globalThis.ReadableStream?.prototype as (ReadableStream & { [Symbol.asyncIterator]?: unknown }) | undefined;
if (strøm && !strøm[Symbol.asyncIterator]) {
  Object.defineProperty(strøm, Symbol.asyncIterator, {
    configurable: true,
    writable: true,
    value: async function* (this: ReadableStream) {
      const leser = this.getReader();
      try {
        for (;;) {
          const { done, value } = await leser.read();
          if (done) return;
          yield value;
        }
      } finally {
        leser.releaseLock();
      }
    },
  });
}

// Also true under jsdom, whose window has no worker to run pdf.js in.
const iNode = typeof process !== "undefined" && !!process.versions?.node;

function filmappe(): string {
  if (iNode) {
    const krev = process.getBuiltinModule("module").createRequire(import.meta.url);
    return krev.resolve("pdfjs-dist/package.json").replace(/package\.json$/, "");
  }
  return new URL("/assets/pdfjs/", globalThis.location?.href ?? "vuzuv://app/").href;
}

let oppsett: { mappe: string } | undefined;

// The worker's address is a build asset; it is imported only in the page, so
// Node tools (`npm run finn`, the tests) load this module without the bundler.
async function settOpp(): Promise<{ mappe: string }> {
  if (!oppsett) {
    pdfjs = await import("pdfjs-dist");
    ({ AnnotationMode, OPS } = pdfjs);
    if (!iNode) pdfjs.GlobalWorkerOptions.workerSrc = (await import("pdfjs-dist/build/pdf.worker.min.mjs?url")).default;
    oppsett = { mappe: filmappe() };
  }
  return oppsett;
}

let deltArbeider: Pdfjs.PDFWorker | undefined;

// One worker for every document in the page: starting one (loading its script)
// costs far more than opening a document in it. Destroying a document leaves it running.
function arbeider(): Pdfjs.PDFWorker | undefined {
  if (iNode) return undefined;
  if (!deltArbeider || deltArbeider.destroyed) deltArbeider = new pdfjs.PDFWorker({ verbosity: 0 });
  return deltArbeider;
}

/** Opens a PDF with pdf.js. The bytes are copied: pdf.js takes over what it is given. */
export async function åpnePdfjs(bytes: Uint8Array): Promise<PdfDokument> {
  const { mappe } = await settOpp();
  return pdfjs.getDocument({
    data: bytes.slice(),
    worker: arbeider(),
    isEvalSupported: false,
    enableXfa: false,
    standardFontDataUrl: mappe + "standard_fonts/",
    cMapUrl: mappe + "cmaps/",
    cMapPacked: true,
    wasmUrl: mappe + "wasm/",
    iccUrl: mappe + "iccs/",
    verbosity: 0,
  }).promise;
}

// The entry bench/gammel bundles in front of its script in the real web view:
// the older screen's scan, writer and file choice, as GammelApp calls them.
import { createElement } from "react";
import { createRoot } from "react-dom/client";
import { Filvalg } from "../src/gammel/Filvalg";
import type { Fil } from "../src/skall/kilde";

export { skannGammel, QUOR_HVILE } from "../src/gammel/skann";
export { skrivKopier } from "../src/gammel/skriv";
export { søkFiler, sokbar, Ordbok } from "../src/gammel/sok";
export { alleTyper } from "../src/detect/grupper";
export { GlobalWorkerOptions } from "pdfjs-dist";

/** The prepare step's file choice over these files, mounted in `rot`, every file chosen. */
export function visFilvalg(rot: HTMLElement, filer: Fil[]): void {
  const valgte = filer.map((f) => f.path);
  createRoot(rot).render(createElement(Filvalg, { filer, valgte, onValgte: () => undefined }));
}

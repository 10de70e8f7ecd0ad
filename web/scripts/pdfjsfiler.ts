// Copies pdf.js's standard fonts, character maps, ICC profiles and decoders
// into the build under assets/pdfjs/, with their own names, where the
// document reader points pdf.js.
import { readdirSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import type { Plugin } from "vite";

export function pdfjsFiler(): Plugin {
  return {
    name: "vuzuv-pdfjs-filer",
    apply: "build",
    generateBundle() {
      const rot = dirname(createRequire(import.meta.url).resolve("pdfjs-dist/package.json"));
      for (const mappe of ["standard_fonts", "cmaps", "iccs", "wasm"])
        for (const navn of readdirSync(join(rot, mappe)))
          this.emitFile({ type: "asset", fileName: `assets/pdfjs/${mappe}/${navn}`, source: readFileSync(join(rot, mappe, navn)) });
    },
  };
}

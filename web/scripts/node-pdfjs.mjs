// Node tools (`npm run finn`) run pdf.js's legacy build, as the tests do: the
// modern build needs the browser's DOMMatrix.
import { register } from "node:module";

register(
  "data:text/javascript," +
    encodeURIComponent(`export async function resolve(spesifikator, kontekst, neste) {
      if (spesifikator === "pdfjs-dist") return neste("pdfjs-dist/legacy/build/pdf.mjs", kontekst);
      return neste(spesifikator, kontekst);
    }`),
  import.meta.url,
);

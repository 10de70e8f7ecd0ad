// What the real-web-view run of the PDF view needs (tests/e2e/pdfsider.e2e.js):
// the view, the reader it reuses and pdf.js's worker options, which the run
// points at the worker script of the app's build.
export { pdfGjengiver } from "./pdf";
export { pdfTekst } from "../../documents/pdftekst";
export { GlobalWorkerOptions } from "pdfjs-dist";

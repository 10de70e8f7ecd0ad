// The entry of the PDF copy benchmark in the real web view (bench/pdfkopi):
// the reader, the page images and the cleaned-PDF writer, and the font check
// that sends pages without a text map to the image reader.
export { pdfTekst, pdfSpennPerSide } from "./pdftekst";
export { pdfDpi, pdfSidebilder } from "./pdfsidebilder";
export { pdfFeltbokser } from "./pdffelt";
export { skrivRensetPdf } from "./pdfskriver";
export { siderUtenTegnkart } from "./pdfuttrekk";

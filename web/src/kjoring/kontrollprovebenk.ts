// The verifier reading a PDF copy's page pictures through the real host reader,
// canvas and all; bundled only into the real-web-view test (tests/e2e/pdfkontroll.e2e.js).
export { PDFDocument } from "pdf-lib";
export { pngFraPiksler } from "../documents/bildeleser";
export { medOppløsning } from "../documents/jpegdpi";
export { lagFlate } from "../documents/flate";
export { kontrollerKopi } from "../revisjon/kopikontroll";
export { lesKopibilde } from "./rens";

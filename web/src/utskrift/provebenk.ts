// The entry of the print window's real-web-view test: the client and what the
// test needs to read the PDFs it answers.
export { lagUtskriftsklient } from "../vert/utskrift";
export { _mottaHendelse, listen } from "../vert/ipc";
export { PDFDocument } from "pdf-lib";
export { default as JSZip } from "jszip";

// The picture road's canvas parts (decoding, enlarging for the reader,
// drawing the boxes and encoding the copy), bundled only into the
// real-web-view test.
export { bildekodek, forstorForLesing, lesBilde } from "./bildeleser";
export { lesetekst, sladdBilde } from "./bildesladd";

// The document views, one per kind of file, in the order of their modules; a
// caller takes the first whose `kan` is true.
import { bildeGjengiver } from "./bilde";
import { emlGjengiver } from "./eml";
import type { Gjengiver } from "./kontrakt";
import { pdfGjengiver } from "./pdf";
import { pptxGjengiver } from "./pptx";
import { tekstGjengiver } from "./tekst";
import { wordGjengiver } from "./word";
import { xlsxGjengiver } from "./xlsx";
import "./visning.css";
import "./dokumentskrifter.css";

export const gjengivere: readonly Gjengiver[] = [bildeGjengiver, emlGjengiver, pdfGjengiver, pptxGjengiver, tekstGjengiver, wordGjengiver, xlsxGjengiver];

export function finnGjengiver(ext: string): Gjengiver | undefined {
  const liten = ext.toLowerCase();
  return gjengivere.find((g) => g.kan(liten));
}

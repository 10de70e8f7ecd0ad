// The word tests the code engine borrows from detection, behind one seam so
// that tests and the detection module plug in the same functions.
import {
  erEtternavn, erFornavn, erIkkeNavn, erKortStoppord, erNavneordSomOrd, erOrdbokord, erOrdliktFornavn, erPassordord,
  erProduktnavn, erSlektsord, erSted, erTittelord, erTvetydigNavn, erVanligKodeord, erVanligOrd, erYrkesord,
  ikkeNavneord, pengerHer,
} from "../detect";

export interface Ordtester {
  erFornavn(ord: string): boolean;
  erEtternavn(ord: string): boolean;
  erOrdliktFornavn(ord: string): boolean;
  erTvetydigNavn(ord: string): boolean;
  erNavneordSomOrd(ord: string): boolean;
  erSted(ord: string): boolean;
  erOrdbokord(ord: string): boolean;
  erVanligOrd(ord: string): boolean;
  erIkkeNavn(ord: string): boolean;
  erVanligKodeord(ord: string): boolean;
  erProduktnavn(ord: string): boolean;
  ikkeNavneord(ord: string): boolean;
  erYrkesord(ord: string): boolean;
  erPassordord(ord: string): boolean;
  erKortStoppord(ord: string): boolean;
  erTittelord(ord: string): boolean;
  erSlektsord(ord: string): boolean;
  pengerHer(tekst: string, start: number, slutt: number): boolean;
}

/** The live tests; tests may swap one for a fake with settOrdtester. */
export const ordtester: Ordtester = {
  erFornavn, erEtternavn, erOrdliktFornavn, erTvetydigNavn, erNavneordSomOrd, erSted, erOrdbokord, erVanligOrd,
  erIkkeNavn, erVanligKodeord, erProduktnavn, ikkeNavneord, erYrkesord, erPassordord, pengerHer, erKortStoppord,
  erTittelord, erSlektsord,
};

export function settOrdtester(nye: Partial<Ordtester>): void {
  Object.assign(ordtester, nye);
}

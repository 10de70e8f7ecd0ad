// The word tests the code engine borrows from detection, behind one seam so
// that tests and the detection module plug in the same functions.
import { erEtternavn, erFornavn, erNavneordSomOrd, erOrdliktFornavn, erSted, erTvetydigNavn } from "../detect/leksikon";
import { erOrdbokord, erVanligOrd } from "../detect/ordbok";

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

const nei = (): boolean => false;

export const ordtester: Ordtester = {
  erFornavn,
  erEtternavn,
  erOrdliktFornavn,
  erTvetydigNavn,
  erNavneordSomOrd,
  erSted,
  erOrdbokord,
  erVanligOrd,
  // Until detection's own tests are plugged in (settOrdtester), these say no.
  erIkkeNavn: nei,
  erVanligKodeord: nei,
  erProduktnavn: nei,
  ikkeNavneord: nei,
  erYrkesord: nei,
  erPassordord: (ord) => /^(?:passord|password|pwd|pw|pin|passordet|kode|koden)$/iu.test(ord),
  pengerHer: nei,
  erKortStoppord: nei,
  erTittelord: nei,
  erSlektsord: nei,
};

export function settOrdtester(nye: Partial<Ordtester>): void {
  Object.assign(ordtester, nye);
}

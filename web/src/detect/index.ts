// What other modules use of detection: the pipeline, the findings and the
// word tests that tell names from words.
export { finnFunn, finnFunnMedVerden, heleMappenFunn, slaSammenFunn, ferdigeFunn, erVirksomhetsnavn, STIFIL } from "./finnfunn";
export type { Blokk, Celle, Rad, Verden, Detektoroppsett } from "./finnfunn";
export { standardoppsett, leksikonoppslag } from "./oppsett";
export { regelFunn, koderIText } from "./regler";
export * from "./ordtester";
export * from "./kontekstsjekker";
export {
  erFornavn, erEtternavn, erSvaktFornavn, erSvaktEtternavn, erOstasiatiskEtternavn, erOrdliktFornavn, erTvetydigNavn,
  erNavneordSomOrd, erSted, erVanligOrd,
} from "./leksikon";
export { erOrdbokord, iOrdboka } from "./ordbok";
export {
  lesTabell, overskriftForFelt, kolonneindeks, kolonneOverskrift, celletekst, erOverskriftlik, erFeltnavn,
  referanseOverskrift, fnrEtikett, erFodselsdatoOverskrift,
} from "./tabell/lesing";
export type { DelimitertTabell, Kolonneindeks } from "./tabell/lesing";
export { stiFunn, delNavnIFilnavn, KJENTE_FILENDELSER } from "./stier";
export {
  sensitiveSpenn, harSensitivtOrd, erKategoriord, erMsFoerNavn, erTvetydigForkortelse, erBareAnnenArt9, forkortelseSlutt,
  etikettLengde,
} from "./sensitiv";
export { erOmsorgsord, harOmsorgsord, omsorgsordTreff } from "./sensitiv/omsorg";
export { skrevneDatoer } from "./kjede/datoer";
// Last, since it reads the code engine's context tests, which read this module.
export { delForModell, jsonObjekter, godtaModellverdi, lesModellsvar, slaSammenSporet, flettModellfunn } from "./modellfunn";
export type { Modellvalg, Sporetfil } from "./modellfunn";

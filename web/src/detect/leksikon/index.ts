export {
  erFornavn, erEtternavn, erSvaktFornavn, erSvaktEtternavn, erOstasiatiskEtternavn,
  erOrdliktFornavn, erTvetydigNavn, erNavneordSomOrd, erSted, erStedsnavnOrd, erStedspar, erLandEllerHovedstad,
} from "./navn";
export { storForbokstav, utenFremmedeTegn, nordiskeVarianter } from "./tekst";
export {
  lastLaerteNavn, laerteNavn, laerteNavnUtgave, husket, bindLaerteNavn, lokaltLager, godtarLaertNavn, LAGRINGSNOKKEL,
  type LaerteNavn, type LaerteNavnLager,
} from "./laerteNavn";
export { erVanligOrd } from "../ordbok/vanligOrd";

// The standard detector setup: every contextual detector and pass that
// detection has, at its named place. Tests pass their own setups.
import type { Detektoroppsett, Navneoppslag } from "./pass";
import { erEtternavn, erFornavn, erVanligOrd } from "./leksikon";
import { iOrdboka } from "./ordbok";
import { navnefelt } from "./kontekst/navnefelt";
import { navnekolonner } from "./kontekst/navnekolonner";
import { avslutningOgFornavn, helseOverskrift, verdiPaNesteLinje } from "./kontekst/blokkpar";
import { koderEtterLaas, merkelappVerdi } from "./kontekst/merkelapper";
import { nummererteFelt } from "./kontekst/forerkort";
import { delteCeller, telefonIReferanse } from "./kontekst/celler";
import { deltakerlister, slektOgHilsen } from "./kontekst/personer";
import { epostnavn } from "./kontekst/epost";
import { gateadresseVedStart } from "./regler/adresser";
import { tabellFunnPass } from "./tabell/tabellfunn";
import { fodselsdatoITabellPass } from "./tabell/fodselsdato";
import { tallITabellPass } from "./tabell/tall";
import { medDekodetTekst } from "./tabell/dekodet";
import { erOmsorgsord } from "./sensitiv/omsorg";
import { dufFunn, loseFodselsnummer } from "./idnumre";
import { helsekjede } from "./sensitiv/helsekjede";
import { idDokumentFunn } from "./iddokument";
import { verdenFunn } from "./kjede/verden";
import { personDeling } from "./kjede/persondeling";
import { aldre, fjernTvilsomme, hjemmetjeneste, yrkeOgRelasjon } from "./kjede/enkle";
import { enkleFornavn, navnOverLinjeskift, personJustering } from "./kjede/navn";
import { enkForetak, gardsnummerNaer, postboksEtterPerson } from "./kjede/adresser";
import { fodselsdatoIRad } from "./kjede/fodselsdato";
import { listenavn, maskinlesteNavn } from "./kjede/lister";
import { medisinnavn } from "./sensitiv/medisinnavn";
import { fulltNavnFraHoder, navnFraEpostadresser } from "./kjede/epost";

/**
 * The look-ups answered by the name lists and the dictionary. Only a
 * subject line that holds a candidate name asks the dictionary, so it is
 * unpacked on the first such line, not on load.
 */
export const leksikonoppslag: Navneoppslag = {
  erFornavn,
  erEtternavn,
  erVanligOrd,
  iOrdboka: (ord) => iOrdboka(ord.toLowerCase()),
  erOmsorgsord,
};

export const standardoppsett: Detektoroppsett = {
  navneoppslag: leksikonoppslag,
  kontekst: { navnefelt, navnekolonner },
  etterpass: {
    tabellFunn: tabellFunnPass, fodselsdatoITabell: fodselsdatoITabellPass, helsekjede, loseFodselsnummer, dufFunn,
    navnFraEpostadresser, fulltNavnFraHoder, enkForetak, postboksEtterPerson, gardsnummerNaer,
    tallITabell: tallITabellPass,
  },
  gateadresse: gateadresseVedStart,
  dekoding: medDekodetTekst,
  verdenFunn,
  kjede: {
    idDokumentFunn, hjemmetjeneste, fjernTvilsomme, aldre, yrkeOgRelasjon, personDeling,
    personJustering, navnOverLinjeskift, enkleFornavn, fodselsdatoIRad, listenavn, maskinlesteNavn, medisinnavn,
  },
};

// The layout detectors of the base pass, beside the name fields and name columns above.
Object.assign(standardoppsett.kontekst!, {
  verdiPaNesteLinje, helseOverskrift, merkelappVerdi, koderEtterLaas, avslutningOgFornavn, nummererteFelt, delteCeller,
  telefonIReferanse, slektOgHilsen, deltakerlister, epostnavn,
});

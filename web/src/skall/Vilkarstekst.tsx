// The terms of use as the user reads them before starting, and under «Vilkår».
import { VILKAR_VERSJON } from "../innstillinger/vilkar";
import { Modal } from "../deler/Modal";

export function Vilkarstekst() {
  return (
    <div className="vilkår-tekst">
      <p className="vilkår-ingress">
        Les vilkårene nøye. Når du godtar dem, bekrefter du at du forstår hva Vuzuv kan og ikke kan gjøre, og at ansvaret
        for resultatet ligger hos deg.
      </p>
      <div className="vilkår-lokalt">
        <strong>Vuzuv kjører bare på denne maskinen.</strong>
        <span>
          Programmet har ingen innebygd internettforbindelse, den kunstige intelligensen kjører lokalt, og ingenting du
          åpner, sendes ut av programmet.
        </span>
      </div>

      <h3>1. Hva Vuzuv er</h3>
      <p>
        Vuzuv finner personopplysninger i dokumenter og mapper og lager kopier der de er byttet ut med koder eller svarte
        felt. Vuzuv kan overse personopplysninger, så kopiene kan fortsatt inneholde dem. Det som ikke kan renses trygt,
        som skjulte felt, kommentarer og metadata, fjernes i stedet. Hver kopi leses tilbake og kontrolleres før den
        lagres.
      </p>

      <h3>2. Alt skjer på maskinen din</h3>
      <p>
        Vuzuv virker uten internett, og det er en del av hvordan programmet er bygget. Det beskytter ikke mot det som
        skjer på maskinen ellers: andre programmer, skadevare, sikkerhetskopier og synkronisering du selv har satt opp,
        eller andre som har tilgang til maskinen.
      </p>

      <h3>3. Ingen garanti for resultatet</h3>
      <p>
        Ingen automatisk gjennomgang er feilfri. Vuzuv garanterer ikke at alle personopplysninger blir funnet, eller at
        alt som blir merket, er personopplysninger. Risikovurderingen i rapporten er et anslag, ikke en bekreftelse.
      </p>

      <h3>4. Ditt ansvar</h3>
      <ul>
        <li>Du må selv gå gjennom hvert dokument før kopien brukes eller deles.</li>
        <li>Du er fortsatt behandlingsansvarlig etter personvernregelverket for opplysningene du behandler.</li>
        <li>Du avgjør om en kopi er god nok for formålet.</li>
      </ul>

      <h3>5. Dine filer</h3>
      <ul>
        <li>Originalene endres aldri. Kopiene legges i en ny mappe ved siden av originalen; en ny runde får « 2» bak navnet.</li>
        <li>Ta vare på en egen kopi av filene dine. Vuzuv erstatter ikke din egen sikkerhetskopi.</li>
        <li>
          Vuzuv kan legge en kryptert sikkerhetskopi av filene i sin egen mappe før den begynner. Etter 30 dager minner
          Vuzuv deg på å slette den.
        </li>
      </ul>

      <h3>6. Ikke juridisk rådgivning</h3>
      <p>Ingenting i Vuzuv eller i rapportene er juridisk rådgivning. Er du i tvil, spør personvernombudet eller en jurist.</p>

      <h3>7. Ansvarsbegrensning</h3>
      <p>
        Vuzuv leveres «som det er». Så langt loven tillater, har ikke de som lager Vuzuv, ansvar for tap eller skade som
        følger av bruken, heller ikke for personopplysninger som ikke ble funnet.
      </p>

      <h3>8. Endringer og lovvalg</h3>
      <p>
        Vilkårene kan endres med nye versjoner av Vuzuv. Da må du godta dem på nytt før du bruker programmet. Vilkårene
        følger norsk lov.
      </p>

      <p className="vilkår-versjon">Versjon {VILKAR_VERSJON} · Vuzuv av Vuzuv-teamet</p>
    </div>
  );
}

function datoKort(iso: string): string {
  const d = new Date(iso);
  if (Number.isNaN(d.getTime())) return "";
  return d.toLocaleDateString("nb-NO", { day: "numeric", month: "short", year: "numeric" });
}

/** The terms under «Vilkår», with the day they were accepted. */
export function VilkarDialog(props: { godtatt: string | null; onLukk: () => void }) {
  return (
    <Modal tittel="Vilkår og forbehold" underTopp klasse="vilkår-dialog" onLukk={props.onLukk}>
      <div className="vilkår-rulle">
        <Vilkarstekst />
      </div>
      {props.godtatt && <p className="vilkår-godtatt">Godtatt {datoKort(props.godtatt)}</p>}
    </Modal>
  );
}

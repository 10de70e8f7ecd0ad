// The shell's project dialogs: a moved project's card over the review, the
// chooser among a source's projects, and the naming of a new project.
import type { Kildeåpning } from "./kildeapning";
import type { Prosjekthandlinger } from "./prosjekthandlinger";
import { Bortekort, Navngiving, Prosjektvelger } from "./Prosjektdialoger";

export function Prosjektlag({ kilde, prosjekt }: { kilde: Kildeåpning; prosjekt: Prosjekthandlinger }) {
  const { borte, navngiving } = prosjekt;
  const { velger } = kilde;
  return (
    <>
      {borte && kilde.åpen && (
        <Bortekort
          p={borte}
          iModal
          melding={prosjekt.borteMelding}
          onFinn={() => prosjekt.finnKilde(borte)}
          onGlem={() => void prosjekt.glemProsjekt(borte)}
          onLukk={() => prosjekt.setBorte(null)}
        />
      )}
      {velger && (
        <Prosjektvelger
          tittel={velger.valgt.tittel}
          prosjekter={velger.prosjekter}
          åpenId={prosjekt.åpenId}
          opptatt={kilde.opptatt}
          onVelg={prosjekt.velgProsjekt}
          onGlem={(p) => void prosjekt.glemProsjekt(p)}
          onNytt={() => void prosjekt.visNavngiving("nytt", velger.valgt)}
          onLukk={() => kilde.setVelger(null)}
        />
      )}
      {navngiving && (
        <Navngiving
          key={navngiving.modus + navngiving.forslag}
          tittel={navngiving.tittel}
          tekst={navngiving.tekst}
          forslag={navngiving.forslag}
          onAvbryt={() => prosjekt.setNavngiving(null)}
          onOpprett={prosjekt.opprettProsjekt}
        />
      )}
    </>
  );
}

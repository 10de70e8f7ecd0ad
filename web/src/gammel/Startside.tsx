// The older screen's start in its two steps: choosing a folder or a document,
// then preparing the folder's scan. The steps start over each time the start
// is shown again, as every way back to it leaves the folder behind.
import { useState } from "react";
import type { Sikkerhetskopi } from "../pseudonymer/sikkerhetskopier";
import { Start, type Dokumentvalg, type Mappevalg } from "./Start";
import { Forbered, type Skanneoppsett } from "./Forbered";

export type Startsteg = "start" | "forbered";

export function Startside(props: {
  inngang: boolean;
  kopier: Sikkerhetskopi[];
  feil: string;
  /** "Bytt mappe" went back to the first step: it opens the folder dialog at once. */
  byttMappe: boolean;
  onByttMappe: (straks: boolean) => void;
  onFeil: (feil: string) => void;
  onSeKopier: () => void;
  onSkannMappen: (m: Mappevalg, valg: Skanneoppsett) => void;
  onDokument: (d: Dokumentvalg) => void;
}) {
  const [steg, setSteg] = useState<Startsteg>("start");
  const [mappe, setMappe] = useState<Mappevalg | null>(null);
  const tilbake = () => {
    setMappe(null);
    setSteg("start");
  };
  return steg === "forbered" && mappe ? (
    <Forbered
      valg={mappe}
      onBytt={() => {
        tilbake();
        props.onByttMappe(true);
      }}
      onTilbake={tilbake}
      onValgte={(valgte) => setMappe({ ...mappe, valgte })}
      onStart={(valg) => props.onSkannMappen(mappe, valg)}
    />
  ) : (
    <Start
      inngang={props.inngang}
      kopier={props.kopier}
      velgMappeStraks={props.byttMappe}
      feil={props.feil}
      onSeKopier={props.onSeKopier}
      onMappe={(m) => {
        props.onByttMappe(false);
        props.onFeil("");
        setMappe(m);
        setSteg("forbered");
      }}
      onDokument={props.onDokument}
    />
  );
}

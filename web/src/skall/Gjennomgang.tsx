// The review host: builds the review screen into its element while a source is
// open, runs the scan and feeds the screen file by file, keeps the host told
// about unsaved work, and takes everything down again when the source closes.
import { useEffect, useRef } from "react";
import "../editor/mappevisning.css";
import "../editor/levering.css";
import type { Funntypeid } from "../detect/funn";
import type { Mappevisning } from "../editor/mappevisning";
import type { Gjengiver } from "../editor/visning/kontrakt";
import { Gjennomgangsøkt } from "./gjennomgangsokt";
import type { Valgt } from "./kilde";
import type { Prosjektbinding } from "./prosjektbinding";

export { DELVIS_UTVALG, IKKE_LAGRET, MAPPEN_LUKKET } from "./gjennomgangsokt";

export interface GjennomgangProps {
  valgt: Valgt;
  skann: boolean;
  av: readonly Funntypeid[];
  ansikter: boolean;
  live: boolean;
  tilbake: () => void;
  hjem: () => void;
  /** Filled with the review's unfinished-reading test. */
  ulagret: { current: (() => boolean) | null };
  egneMerkinger?: () => void;
  påProsjekt?: (binding: Prosjektbinding | null) => void;
  /** The chosen groups, saved with the project as the run's choices. */
  grupper?: readonly string[];
  tilValg?: (harBeslutninger: boolean, ulagret: boolean) => void;
  grupperEndret?: (ider: string[]) => void;
  ansikterEndret?: (på: boolean) => void;
  gjengivere?: readonly Gjengiver[];
  /** Raised after the screen exists; for the shell's tests and diagnostics. */
  påSkjerm?: (mv: Mappevisning | null) => void;
  /** A side page lies over the review. */
  inert?: boolean;
}

export function Gjennomgang(props: GjennomgangProps) {
  const rot = useRef<HTMLDivElement>(null);
  const propsRef = useRef(props);
  propsRef.current = props;

  useEffect(() => {
    const el = rot.current;
    if (!el) return;
    const økt = new Gjennomgangsøkt(el, propsRef);
    return () => økt.lukk();
  }, []);

  return <div className="gjennomgang" ref={rot} {...(props.inert ? { inert: "" as unknown as boolean } : {})} />;
}

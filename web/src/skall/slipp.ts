// Drag and drop onto the bare start screen. The listeners are in place when
// the screen is drawn, so a drop right after it shows is not lost.
import { useLayoutEffect, useRef, useState } from "react";
import { åpent as spørsmålÅpent } from "../deler/Sporsmal";
import { iSkallet } from "../vert/ipc";
import { stierFraUriListe } from "./kilde";

/** Whether something is dragged over the window, and whether drops are taken now. */
export function useSlipp(aktiv: boolean, åpneStier: (stier: string[]) => void) {
  const [slipp, setSlipp] = useState(false);
  const aktivRef = useRef(false);
  useLayoutEffect(() => {
    aktivRef.current = aktiv;
    if (!aktiv) {
      setSlipp(false);
      return;
    }
    let dybde = 0;
    const over = (e: DragEvent) => {
      e.preventDefault();
      if (e.type === "dragenter") dybde += 1;
      setSlipp(true);
    };
    const ut = () => {
      dybde = Math.max(0, dybde - 1);
      if (dybde === 0) setSlipp(false);
    };
    const slipp = (e: DragEvent) => {
      e.preventDefault();
      dybde = 0;
      setSlipp(false);
      if (spørsmålÅpent()) return;
      // In the shell a real drop gives the page no paths; the host hands them over ("apne-stier").
      // A drop a script made (the end-to-end tests) carries its own.
      if (iSkallet() && e.isTrusted) return;
      const stier = stierFraUriListe(e.dataTransfer?.getData("text/uri-list") ?? "");
      if (stier.length) åpneStier(stier);
    };
    window.addEventListener("dragenter", over);
    window.addEventListener("dragover", over);
    window.addEventListener("dragleave", ut);
    window.addEventListener("drop", slipp);
    return () => {
      window.removeEventListener("dragenter", over);
      window.removeEventListener("dragleave", ut);
      window.removeEventListener("dragover", over);
      window.removeEventListener("drop", slipp);
    };
  }, [aktiv, åpneStier]);
  return { slipp, aktivRef };
}

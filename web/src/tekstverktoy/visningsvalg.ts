// The text tool's own view settings, kept between visits: zoom, the side
// panel, the code list behind a copied text; and its passing messages.
import { useCallback, useEffect, useRef, useState } from "react";

/** A message that goes by itself, later the longer it is. */
export function useMelding() {
  const [melding, setMelding] = useState("");
  const tid = useRef<ReturnType<typeof setTimeout> | null>(null);
  const vis = useCallback((t: string) => {
    setMelding(t);
    if (tid.current) clearTimeout(tid.current);
    tid.current = setTimeout(() => setMelding(""), Math.max(2400, 50 * t.length));
  }, []);
  // A message still showing when the tool closes must not set state afterwards.
  useEffect(() => () => {
    if (tid.current) clearTimeout(tid.current);
  }, []);
  return { melding, vis };
}

export function useZoom() {
  const [zoom, setZoom] = useState(() => {
    const z = Number(localStorage.getItem("vuzuv.rt-zoom"));
    return Number.isFinite(z) && z >= 0.5 && z <= 3 ? z : 1;
  });
  const settZoom = (z: number) => {
    const ny = Math.round(Math.min(3, Math.max(0.5, z)) * 10) / 10;
    localStorage.setItem("vuzuv.rt-zoom", String(ny));
    setZoom(ny);
  };
  return { zoom, settZoom };
}

export function usePanel() {
  const [panel, setPanel] = useState(() => localStorage.getItem("vuzuv.rt-skuff") !== "0");
  const togglePanel = () =>
    setPanel((p) => {
      localStorage.setItem("vuzuv.rt-skuff", p ? "0" : "1");
      return !p;
    });
  return { panel, togglePanel };
}

/** Whether a copied or exported text takes the code list behind it; `vis` says what the switch means. */
export function useKodelistevalg(vis: (t: string) => void) {
  const [kodeliste, setKodeliste] = useState(() => localStorage.getItem("vuzuv.tekst-kodeliste") !== "av");
  const byttKodeliste = () => {
    const på = !kodeliste;
    localStorage.setItem("vuzuv.tekst-kodeliste", på ? "på" : "av");
    setKodeliste(på);
    vis(på ? "Kodelisten legges bak teksten: den kan føres tilbake hos alle med nøkkelen." : "Uten kodeliste: teksten kan bare føres tilbake på denne maskinen.");
  };
  return { kodeliste, byttKodeliste };
}

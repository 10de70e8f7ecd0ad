// The host's menu items as the shell answers them. An item that opens a
// screen is that screen's record (`skjermer.tsx`); the rest act here.
import { åpent as spørsmålÅpent } from "../deler/Sporsmal";
import type { Verktøyvakt } from "../tekstverktoy/Tekstverktoy";
import type { Kildeåpning } from "./kildeapning";
import type { Prosjekthandlinger } from "./prosjekthandlinger";
import { prosjektnøkkel } from "./prosjektbinding";
import { skjermForMeny, type Lagvalg, type Sidevalg } from "./skjermer";

export interface Menyskall {
  kilde: Kildeåpning;
  prosjekt: Prosjekthandlinger;
  godtatt(): boolean;
  vakt(): Verktøyvakt | null;
  /** Takes the side page away with the text tool's guard. */
  lukkSide(): void;
  visSide(side: Sidevalg): void;
  visLag(lag: Lagvalg | null): void;
  tilbakefør(): void;
}

/** The items that stay over the text tool: a layer over it, and «Lagre». */
function forlaterSiden(id: string): boolean {
  return id !== "lagre" && skjermForMeny(id)?.slag !== "lag";
}

/** Answers a menu item; `igjen` answers it anew once the text tool is left. */
export function menyvalg(id: string, s: Menyskall, igjen: (id: string) => void): void {
  if (!s.godtatt() || spørsmålÅpent()) return;
  // Every road out of the text tool asks about unsaved work and stores the book first.
  const vakt = s.vakt();
  if (vakt && forlaterSiden(id)) {
    void vakt.forlat().then((ok) => {
      if (!ok) return;
      s.lukkSide();
      // The tool's own item only closes it.
      if (id !== "rens-tekst") igjen(id);
    });
    return;
  }
  const skjerm = skjermForMeny(id);
  if (skjerm?.slag === "side") return s.visSide(skjerm.valg);
  if (skjerm?.slag === "lag") return s.visLag(skjerm.valg);
  const { kilde, prosjekt } = s;
  const åpen = kilde.åpenRef.current;
  switch (id) {
    case "tilbake":
      s.visLag(null);
      s.tilbakefør();
      return;
    case "nytt-prosjekt":
      if (åpen && prosjektnøkkel(åpen.valgt)) void prosjekt.visNavngiving("nytt", åpen.valgt);
      return;
    case "lagre-som":
      if (åpen && prosjekt.binding.current && !prosjekt.binding.current.opptatt) void prosjekt.visNavngiving("kopi", åpen.valgt);
      return;
    case "lukk-mappe":
      void kilde.lukkKilde();
      return;
    case "lagre":
      window.dispatchEvent(new CustomEvent("vuzuv-lagre"));
      return;
  }
  if (kilde.opptattRef.current) return;
  if (id.startsWith("nylig:")) prosjekt.åpneNylig(id.slice("nylig:".length));
  else if (id === "apne-mappe") kilde.åpneMappe();
  else if (id === "apne-dokument") kilde.åpneDokument();
}

// The text tool's cleaning worker: detection and labels of one text off the
// page's thread, so typing and painting go on while a long text is read.
import { settFunnIdPrefiks } from "../detect/funn";
import { lastLaerteNavn } from "../detect/leksikon/laerteNavn";
import { rensTekst } from "../kjoring/tekstrens";
import { nummerFra, type Rensoppdrag } from "./rensing";

// A character outside base 36 keeps these ids apart from the page's.
settFunnIdPrefiks("r-");

self.onmessage = (e: MessageEvent<Rensoppdrag>) => {
  const { nr, tekst, bok, typer, behold, egne, nummerNokkel, lærte } = e.data;
  try {
    lastLaerteNavn({ les: () => lærte });
    const r = rensTekst(tekst, bok, new Set(typer), new Set(behold), egne, undefined, nummerNokkel ? nummerFra(nummerNokkel) : undefined);
    (self as unknown as Worker).postMessage({ nr, r });
  } catch (feil) {
    (self as unknown as Worker).postMessage({ nr, feil: feil instanceof Error ? feil.message : String(feil) });
  }
};

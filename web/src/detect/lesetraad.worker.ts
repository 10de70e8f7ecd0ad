// The detection worker: very long texts are detected here, off the page's thread.
// It runs the page's own pipeline with its own finding counter and the
// learned names each request brings.
import { finnFunn } from "./finnfunn";
import { type Bildefakta, type Blokk, type Rad } from "./pass";
import { settFunnIdPrefiks } from "./funn";
import { lastLaerteNavn } from "./leksikon/laerteNavn";

export interface LesetraadOppdrag {
  nr: number;
  text: string;
  fileId: string;
  blocks?: Blokk[];
  rader?: Rad[];
  bilde?: Bildefakta;
  lærte?: { fornavn: string[]; etternavn: string[] };
}

// "ft-": the page's own ids run through every base-36 text, "ft1" among them,
// so only a character outside base 36 keeps the two apart.
settFunnIdPrefiks("t-");

self.onmessage = (e: MessageEvent<LesetraadOppdrag>) => {
  const { nr, text, fileId, blocks, rader, bilde, lærte } = e.data;
  try {
    lastLaerteNavn({ les: () => lærte });
    (self as unknown as Worker).postMessage({ nr, funn: finnFunn(text, fileId, blocks, rader, bilde) });
  } catch (feil) {
    (self as unknown as Worker).postMessage({ nr, feil: feil instanceof Error ? feil.message : String(feil) });
  }
};

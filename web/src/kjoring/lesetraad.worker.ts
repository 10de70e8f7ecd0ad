// The detection worker: very long texts are detected here, off the page's thread.
import { finnFunn } from "../detect/finnfunn";
import { settFunnIdPrefiks } from "../detect/funn";
import { lastLaerteNavn } from "../detect/leksikon/laerteNavn";

settFunnIdPrefiks("t");

type Forespørsel = {
  nr: number;
  text: string;
  fileId: string;
  blocks?: Parameters<typeof finnFunn>[2];
  rader?: Parameters<typeof finnFunn>[3];
  bilde?: Parameters<typeof finnFunn>[4];
  lærte?: { fornavn: string[]; etternavn: string[] };
};

self.onmessage = (e: MessageEvent<Forespørsel>) => {
  const { nr, text, fileId, blocks, rader, bilde, lærte } = e.data;
  try {
    lastLaerteNavn({ les: () => lærte });
    (self as unknown as Worker).postMessage({ nr, funn: finnFunn(text, fileId, blocks, rader, bilde) });
  } catch (feil) {
    (self as unknown as Worker).postMessage({ nr, feil: String((feil as Error)?.message ?? feil) });
  }
};

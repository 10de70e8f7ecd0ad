// The first document of a fresh process: one detection of 1 MB of realistic prose, with nothing
// compiled before it (what every user's first document pays), in CPU-seconds.
// `npx tsx bench/forste.ts [src-mappe]`, the tree's own web/src by default; run it in a new process each time.
import { tilfeldig } from "../src/detect/provetall";
import type { finnFunn as FinnFunn } from "../src/detect/finnfunn";
import { iSammendrag } from "./finnhoved";
import { lagProsatekst } from "./prosatekst";

const mappe = process.argv[2] ?? "../src";
const finn: typeof FinnFunn = (await import(`${mappe}/detect/finnfunn.ts`)).finnFunn;
const { tekst } = lagProsatekst(1024 * 1024, tilfeldig(11));
const fra = process.cpuUsage();
const funn = finn(tekst, "prosa");
const c = process.cpuUsage(fra);
console.log(`første dokument: ${((c.user + c.system) / 1e6).toFixed(2)} cpu-s, ${funn.length} funn, sammendrag ${iSammendrag(funn).digest("hex").slice(0, 16)}`);

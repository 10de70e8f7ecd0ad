// The main text of bench/finn.ts in the web view (bench/finnvisning): the same
// text, speed, digest of its findings (it must equal Node's "funn:" line) and
// each rule's and each pass's time, as JavaScriptCore runs them.
import { finnFunn } from "../src/detect/finnfunn";
import { tilfeldig } from "../src/detect/provetall";
import { lagFinntekst } from "./finntekst";
import { hovedteksten, passenePaaHovedteksten, reglenePaaHovedteksten } from "./finnhoved";

export function kjor(maalMb: number) {
  const { tekst, plantet } = lagFinntekst(maalMb * 1024 * 1024, tilfeldig(5));
  finnFunn(tekst.slice(0, 100_000), "oppvarming");
  hovedteksten(tekst, plantet);
  reglenePaaHovedteksten(tekst, 25);
  passenePaaHovedteksten(tekst, 25);
}

// Detection on realistic prose (bench/prosatekst.ts) at 1, 4 and 16 MB: characters per
// CPU-second with all passes, the digest of the findings, and each pass's and rule's time
// on the smallest text. With `--mot <src-mappe>` an older tree's detection (a `git archive`
// of web/src) runs beside this one in the same process, turn about, so the machine's load
// falls on both alike; the digests must agree.
// `npx tsx bench/prosa.ts [--mb 1,4,16] [--ganger 5] [--mot /tmp/eldre/web/src]`
import { loadavg } from "node:os";
import { tilfeldig } from "../src/detect/provetall";
import type { finnFunn as FinnFunn } from "../src/detect/finnfunn";
import { iSammendrag, mb, passenePaaHovedteksten, reglenePaaHovedteksten } from "./finnhoved";
import { lagProsatekst } from "./prosatekst";

const arg = (navn: string, standard: string) => {
  const i = process.argv.indexOf(navn);
  return i < 0 ? standard : process.argv[i + 1];
};
const størrelser = arg("--mb", "1,4,16").split(",").map(Number);
const ganger = Number(arg("--ganger", "1"));
const mot = arg("--mot", "");

const utgaver: { navn: string; finn: typeof FinnFunn }[] = [
  { navn: "denne", finn: (await import("../src/detect/finnfunn")).finnFunn },
];
if (mot) utgaver.push({ navn: "eldre", finn: (await import(`${mot}/detect/finnfunn.ts`)).finnFunn });

const median = (l: number[]) => [...l].sort((a, b) => a - b)[Math.floor(l.length / 2)];
const cpuSekunder = (f: () => void) => {
  const fra = process.cpuUsage();
  f();
  const c = process.cpuUsage(fra);
  return (c.user + c.system) / 1e6;
};

for (const u of utgaver) u.finn("Kari Nordmann bor i Storgata 5, 0155 Oslo, tlf. 912 34 567.".repeat(2000), "oppvarming");

for (const størrelse of størrelser) {
  const { tekst, plantet } = lagProsatekst(størrelse * 1024 * 1024, tilfeldig(11));
  console.log(`\n${tekst.length.toLocaleString("nb-NO")} tegn (${mb(tekst.length * 2)} MB som UTF-16), ${plantet} plantede verdier; last ${loadavg().map((l) => l.toFixed(1)).join(" ")}`);
  const tider = new Map<string, number[]>(utgaver.map((u) => [u.navn, []]));
  const sammendrag = new Map<string, string>();
  for (let g = 0; g < ganger; g++) {
    for (const u of g % 2 ? [...utgaver].reverse() : utgaver) {
      let funn: ReturnType<typeof FinnFunn> = [];
      tider.get(u.navn)!.push(cpuSekunder(() => (funn = u.finn(tekst, "prosa"))));
      const perType = new Map<string, number>();
      for (const f of funn) perType.set(f.type, (perType.get(f.type) ?? 0) + 1);
      if (!sammendrag.has(u.navn)) {
        sammendrag.set(u.navn, iSammendrag(funn).digest("hex").slice(0, 16));
        console.log(`  ${u.navn}: ${funn.length} funn (${[...perType].map(([t, n]) => `${t} ${n}`).join(", ")})`);
      }
    }
  }
  for (const u of utgaver) {
    const t = tider.get(u.navn)!;
    console.log(`  ${u.navn.padEnd(6)} cpu-tid min ${Math.min(...t).toFixed(2)} s, median ${median(t).toFixed(2)} s: ` +
      `${Math.round(tekst.length / Math.min(...t)).toLocaleString("nb-NO")} tegn per cpu-sekund; sammendrag ${sammendrag.get(u.navn)}`);
  }
  if (mot) console.log(`  sammendragene ${sammendrag.get("denne") === sammendrag.get("eldre") ? "er like" : "ER ULIKE"}; forhold ${(median(tider.get("eldre")!) / median(tider.get("denne")!)).toFixed(2)}`);
  console.log(`  toppminne så langt: ${mb(process.resourceUsage().maxRSS * 1024)} MB RSS`);
  if (størrelse === Math.min(...størrelser)) {
    passenePaaHovedteksten(tekst, 15, "prosa");
    reglenePaaHovedteksten(tekst);
  }
}

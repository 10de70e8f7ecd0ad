// The review screen's benchmark itself, run on the page's document: under
// Node with jsdom by register.ts, in the real web view by register.harness.js.
import { finnFunn } from "../src/detect/finnfunn";
import { etternavnliste } from "../src/detect/leksikon/etternavn.data";
import { fornavnliste } from "../src/detect/leksikon/fornavn.data";
import { lagFnr, tilfeldig } from "../src/detect/provetall";
import type { Funn } from "../src/detect/funn";
import { hentTekst } from "../src/documents/tekstuttrekk";
import { Mappevisning } from "../src/editor/mappevisning";
import { avledKode } from "../src/koder/koder";
import { nummerbok } from "../src/retningslinjer/nummerbok";
import { tekstGjengiver } from "../src/editor/visning/tekst";
import { setninger } from "./norsktekst";
import { prøvKopierForAppen, type Appkilde } from "../src/skall/appkopier";
import type { Filpost } from "../src/kjoring/skann";
import { lagret } from "../src/innstillinger/lagret";

/** Targets of the figures that have one (ms); the others are only printed. */
export const MÅL: Record<string, number> = { "ett sted": 100, "alle steder": 100, "gruppe åpnet": 100, "søk listet": 150 };

/** The longest gap between the ticks of a 5 ms timer: how long the page stood still at most. */
function pausemåler(): { stopp(): number } {
  let sist = performance.now();
  let lengst = 0;
  const t = setInterval(() => {
    const nå = performance.now();
    lengst = Math.max(lengst, nå - sist);
    sist = nå;
  }, 5);
  return {
    stopp() {
      clearInterval(t);
      return Math.max(lengst, performance.now() - sist);
    },
  };
}

const vent = (ms: number) => new Promise((r) => setTimeout(r, ms));

const vis = (): boolean => (typeof process !== "undefined" && !!process.env?.BENK_VIS) || (globalThis as { BENK_VIS?: boolean }).BENK_VIS === true;
/** The app numbers with the key's number book; without a key (BENK_UTEN_BOK) the numbers follow the places. */
const UTEN_BOK = typeof process !== "undefined" && !!process.env?.BENK_UTEN_BOK;

export async function benk(runder = 40, logg: (t: string) => void = console.log): Promise<Record<string, number>> {
  const VIS = vis();
  const r = tilfeldig(31);
  const velg = <T>(l: readonly T[]) => l[Math.floor(r() * l.length)];
  const fornavn = fornavnliste.split(/\s+/).filter(Boolean);
  const etternavn = etternavnliste.split(/\s+/).filter(Boolean);
  const personer = Array.from({ length: 400 }, () => `${velg(fornavn)} ${velg(etternavn)}`);

  const filer: Record<string, unknown>[] & { id: string; text: string; relative: string }[] = [];
  let funn: Funn[] = [];
  for (let f = 0; f < 60; f++) {
    let tekst = "";
    for (let i = 0; i < 28; i++) {
      tekst += `${velg(personer)} (f. ${lagFnr(r)}) ringte ${velg(personer)} på ${40000000 + Math.floor(r() * 59999999)}. ${velg(setninger)}\n\n`;
    }
    const uttrekk = await hentTekst({ ext: "txt" }, new TextEncoder().encode(tekst));
    const fil = { id: `doc-${f}`, name: `fil${f}.txt`, ext: "txt", path: "", relative: `fil${f}.txt`, size: tekst.length, ...uttrekk };
    filer.push(fil);
    funn.push(...finnFunn(fil.text, fil.id).map((x) => ({ ...x, accepted: true })));
  }
  logg(`${filer.length} filer, ${funn.length} funn, ${UTEN_BOK ? "uten" : "med"} nummerbok`);

  const rot = document.createElement("div");
  document.body.append(rot);
  // The trial runs the real copy writer over the files, as the review host does; labels need no key from the host.
  lagret.skriv("kodeform", "lapp");
  const kilde: Appkilde = { kilde: "/benk", som: "mappe", skann: null, filer: filer as unknown as Filpost[], skannet: true, kildeId: "benk" };
  const mv = new Mappevisning({
    rot, tittel: "benk", filer: filer.map((f) => ({ id: f.id, navn: f.relative, ext: "txt" })), gjengivere: [tekstGjengiver],
    hentBytes: async () => new Uint8Array(),
    prøvKopier: async (f, framdrift) => {
      const t0 = performance.now();
      const filtider: number[] = [];
      const hindre = await prøvKopierForAppen(kilde, f, (i, n) => {
        filtider.push(performance.now() - t0);
        framdrift(i, n);
      });
      const per = filtider.slice(1).map((t, i) => t - filtider[i]).sort((a, b) => a - b);
      logg(`  prøven: første fil etter ${(filtider[0] ?? 0).toFixed(0)} ms, per fil median ${(per[per.length >> 1] ?? 0).toFixed(1)} ms, lengst ${(per.at(-1) ?? 0).toFixed(1)} ms, ferdig etter ${(performance.now() - t0).toFixed(0)} ms`);
      return hindre;
    },
    nummerbok: UTEN_BOK ? null : { bok: nummerbok(null, (type, verdi) => avledKode(new Uint8Array(64).fill(9), type, verdi, 10)), lagre: () => undefined },
  });
  mv.skanningStart();
  for (const f of filer) mv.filLest(f as never, funn.filter((x) => x.fileId === f.id), true);
  await mv.skanningFerdig(filer as never, funn, true);
  kilde.skann = { kilde: "/benk", som: "mappe", filer, funn, typer: new Set(funn.map((x) => x.type)), bildeanalyser: {}, lesefeil: {}, mottaker: "" } as never;
  funn = [];
  logg(`${mv.ut.steder.length} steder, ${Object.keys(mv.ut.opplysninger).length} opplysninger`);

  if (VIS) {
    const m = mv as unknown as Record<string, () => void>;
    for (const navn of ["sett", "tegnTopp", "tegnFiler", "tegnDokbar", "tegnRegister", "tegnMulti", "male", "maleSteder", "sjekkLås", "planleggPrøve"]) {
      const f = m[navn].bind(mv);
      m[navn] = (...a: unknown[]) => {
        const t = performance.now();
        (f as (...a: unknown[]) => void)(...a);
        logg(`  ${navn} ${(performance.now() - t).toFixed(1)}`);
      };
    }
    const { byggGjennomgang } = await import("../src/retningslinjer/gjennomgang");
    for (let i = 0; i < 5; i++) {
      const t = performance.now();
      byggGjennomgang({ ...mv.lager, steder: { ...mv.lager.steder, x: { st: "bytt" } } }, mv.filer);
      logg(`  modell ${(performance.now() - t).toFixed(1)}`);
    }
  }
  const målinger: Record<string, number[]> = { "ett sted": [], "alle steder": [], "gruppe åpnet": [] };
  const klikk = (el: Element, knapp = 0) => {
    el.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, button: knapp }));
    el.dispatchEvent(new MouseEvent("mouseup", { bubbles: true, button: knapp }));
  };
  for (let runde = 0; runde < runder; runde++) {
    const merket = [...rot.querySelectorAll<HTMLElement>(".doc .w.m.first")];
    if (!merket.length) throw new Error("ingen merkede ord i visningen");
    const ord = merket[runde % merket.length];
    for (const [navn, handling] of [["ett sted", "la-sta-her"], ["alle steder", "la-sta-alle"]] as const) {
      klikk(ord, 2);
      const knapp = rot.querySelector<HTMLElement>(`[data-h="${handling}"]`)!;
      const t0 = performance.now();
      knapp.click();
      målinger[navn].push(performance.now() - t0);
      if (VIS) logg(`${navn} ${(performance.now() - t0).toFixed(1)}`);
      mv.angre();
    }
    const gruppe = rot.querySelector<HTMLElement>('[data-act="gruppe"]')!;
    const t0 = performance.now();
    gruppe.click();
    målinger["gruppe åpnet"].push(performance.now() - t0);
    rot.querySelector<HTMLElement>('[data-act="gruppe"]')!.click();
  }
  // Search: what runs when the 120 ms pause after typing ends, until the list stands.
  målinger["søk listet"] = [];
  const felt = rot.querySelector<HTMLInputElement>(".sok-felt")!;
  const spørringer = [...personer.slice(0, 20).map((p) => p.split(" ")[0]), ...personer.slice(20, 30), "ringte", "på 4", "Ola", "sen"];
  for (const q of spørringer.slice(0, Math.max(6, Math.min(spørringer.length, runder)))) {
    felt.value = q;
    felt.dispatchEvent(new Event("input", { bubbles: true }));
    await vent(125);
    const t0 = performance.now();
    mv.søk.søkNå();
    målinger["søk listet"].push(performance.now() - t0);
    if (!rot.querySelector(".sok-hode, .sok-ingen")) throw new Error(`ingen søkeliste for «${q}»`);
  }
  mv.søk.tøm();

  const p95er: Record<string, number> = {};
  for (const [navn, tider] of Object.entries(målinger)) {
    const s = [...tider].sort((a, b) => a - b);
    const p95 = s[Math.floor(s.length * 0.95)];
    p95er[navn] = p95;
    const mål = MÅL[navn];
    logg(`${navn}: median ${s[Math.floor(s.length / 2)].toFixed(1)} ms, 95. persentil ${p95.toFixed(1)} ms${mål && p95 > mål ? `  (over ${mål} ms)` : ""}`);
  }

  // A trial of all 60 copies, started by the delivery dialog: the page's longest pause while it runs.
  // One decision first, so the dialog's trial is a new one and not the one the decisions above scheduled.
  mv.settSteder([mv.ut.steder[1]], mv.ut.steder[1].st === "behold" ? "bytt" : "behold", []);
  const prøvStart = performance.now();
  const pauseIPrøve = pausemåler();
  mv.eksporter("alle");
  const nøkkel = mv.levering.nøkkel();
  while (mv.levering.prøve?.nøkkel !== nøkkel || mv.levering.prøve.status === "går") await vent(20);
  p95er["lengste pause under prøven"] = pauseIPrøve.stopp();
  logg(`prøve av ${filer.length} kopier: ${(performance.now() - prøvStart).toFixed(0)} ms (${mv.levering.prøve.status}${mv.levering.prøve.feil ? `: ${mv.levering.prøve.feil}` : ""}), lengste pause ${p95er["lengste pause under prøven"].toFixed(1)} ms`);
  mv.levering.lukk();

  // The change history with 500 entries: the panel drawn, and drawn again after one more decision.
  const steder = mv.ut.steder;
  for (let i = 0; mv.historikk.endringer.length < 500; i++) {
    const sted = steder[i % steder.length];
    mv.settSteder([sted], sted.st === "behold" ? "bytt" : "behold", []);
    mv.historikk.fullfør();
  }
  // What the 500 decisions left queued (paint slices) runs first, so the pause is the panel's own.
  await vent(300);
  const pauseHistorikk = pausemåler();
  let t0 = performance.now();
  mv.historikk.veksle();
  const tegnet = performance.now() - t0;
  await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
  const vist = performance.now() - t0;
  await vent(20);
  t0 = performance.now();
  mv.settSteder([steder[0]], steder[0].st === "behold" ? "bytt" : "behold", []);
  mv.historikk.fullfør();
  const enTil = performance.now() - t0;
  await vent(20);
  p95er["lengste pause med historikken"] = pauseHistorikk.stopp();
  logg(`historikk med ${mv.historikk.endringer.length} endringer: panelet tegnet på ${tegnet.toFixed(1)} ms (på skjermen etter ${vist.toFixed(1)} ms), én avgjørelse til med panelet åpent ${enTil.toFixed(1)} ms, lengste pause ${p95er["lengste pause med historikken"].toFixed(1)} ms`);
  mv.lukk();
  return p95er;
  }

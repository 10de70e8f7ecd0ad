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
  const mv = new Mappevisning({
    rot, tittel: "benk", filer: filer.map((f) => ({ id: f.id, navn: f.relative, ext: "txt" })), gjengivere: [tekstGjengiver],
    hentBytes: async () => new Uint8Array(),
    nummerbok: UTEN_BOK ? null : { bok: nummerbok(null, (type, verdi) => avledKode(new Uint8Array(64).fill(9), type, verdi, 10)), lagre: () => undefined },
  });
  mv.skanningStart();
  for (const f of filer) mv.filLest(f as never, funn.filter((x) => x.fileId === f.id), true);
  await mv.skanningFerdig(filer as never, funn, true);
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
  const p95er: Record<string, number> = {};
  for (const [navn, tider] of Object.entries(målinger)) {
    const s = [...tider].sort((a, b) => a - b);
    const p95 = s[Math.floor(s.length * 0.95)];
    p95er[navn] = p95;
    logg(`${navn}: median ${s[Math.floor(s.length / 2)].toFixed(1)} ms, 95. persentil ${p95.toFixed(1)} ms${p95 > 100 ? "  (over 100 ms)" : ""}`);
  }
  mv.lukk();
  return p95er;
  }

import { describe, expect, it } from "vitest";
import { finnFunn } from "../detect/finnfunn";
import { lagFnr, tilfeldig } from "../detect/provetall";
import { avledKode } from "../koder/koder";
import { byggGjennomgang, type Gjennomgangsmodell } from "../retningslinjer/gjennomgang";
import { nummerbok } from "../retningslinjer/nummerbok";
import { nyttRegister, settStatus, settStatusFor, type Register } from "../retningslinjer/register";
import type { Status } from "../retningslinjer/register";
import { Registertelling } from "./registertelling";

const r = tilfeldig(7);
const personer = ["Kari Nordmann", "Ola Hansen", "Per Olsen", "Ingrid Berg", "Lise Dahl", "Anne Moe"];
const filer = Array.from({ length: 4 }, (_, f) => {
  let text = "";
  for (let i = 0; i < 8; i++) text += `${personer[(f + i) % personer.length]} (f. ${lagFnr(r)}) ringte ${personer[(f * 3 + i) % personer.length]} i går.\n\n`;
  return { id: `f${f}`, text, ext: "txt" };
});
const funn = filer.flatMap((f) => finnFunn(f.text, f.id).map((x) => ({ ...x, accepted: true })));

/** Everything the panel shows from the counts, in the panel's order. */
function bilde(t: Registertelling, m: Gjennomgangsmodell) {
  return {
    enheter: [...t.perEnt].map(([id, e]) => [id, { ...e }]),
    typer: [...t.perType].filter(([, s]) => s.enheter).map(([type, s]) => [type, { ...s }, t.avType(m, type)]),
    sum: [t.skjules, t.fårStå, t.uavklart, t.uavklarteEnheter],
    uavklarte: t.uavklarte(3).map(([id]) => id),
  };
}

function fraBunnen(m: Gjennomgangsmodell) {
  const t = new Registertelling();
  t.oppdater(m, null);
  return bilde(t, m);
}

describe("Registertelling", () => {
  it.each([["uten nummerbok", false], ["med nummerbok", true]])("counts after many decisions as a count from scratch (%s)", (_, medBok) => {
    const bok = medBok ? nummerbok(null, (type, verdi) => avledKode(new Uint8Array(64).fill(3), type, verdi, 10)) : null;
    let reg: Register = nyttRegister(funn);
    let m = byggGjennomgang(reg, filer, bok);
    const t = new Registertelling();
    t.oppdater(m, null);
    const statuser: Status[] = ["bytt", "behold", "sjekk"];
    const tilfeldigSted = () => m.steder[Math.floor(r() * m.steder.length)];
    for (let steg = 0; steg < 40; steg++) {
      const st = statuser[steg % 3];
      const valgt = tilfeldigSted();
      // One place, or all of an entity's places (which may renumber the entities)
      reg = steg % 2 ? settStatus(reg, valgt.nøkkel, st) : settStatusFor(reg, m.steder.filter((s) => s.ent === valgt.ent), st, m);
      m = byggGjennomgang(reg, filer, bok, m);
      t.oppdater(m, null);
      expect(bilde(t, m)).toEqual(fraBunnen(m));
    }
    expect(t.fårStå).toBeGreaterThan(0);
    expect(t.uavklart).toBeGreaterThan(0);
  });

  it("counts again from scratch when places change, and only the revealed ones while a scan is shown", () => {
    const m = byggGjennomgang(nyttRegister(funn), filer);
    const t = new Registertelling();
    t.oppdater(m, null);
    const færre = byggGjennomgang(nyttRegister(funn.filter((f) => f.fileId !== "f1")), filer, null, m);
    t.oppdater(færre, null);
    expect(bilde(t, færre)).toEqual(fraBunnen(færre));
    expect(t.skjules).toBe(færre.steder.length);

    t.oppdater(m, (s) => s.fil === "f0");
    expect(t.skjules).toBe(m.perFil.f0.length);
    expect([...t.perEnt.keys()]).toEqual([...new Set(m.perFil.f0.map((s) => s.ent))]);
    t.oppdater(m, null);
    expect(bilde(t, m)).toEqual(fraBunnen(m));
  });
});

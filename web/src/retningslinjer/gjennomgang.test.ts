import { describe, expect, it } from "vitest";
import { funnI } from "../koder/testfunn";
import { avledKode } from "../koder/koder";
import { byggGjennomgang, beholdListe, beholdtOveralt, settLasteTyper, visningsmerke } from "./gjennomgang";
import { nummerbok } from "./nummerbok";
import { fjernOpplysning, leggTilHandfunn, nyttRegister, settStatus, slaAvTyper } from "./register";

const TEKST = "Saken gjelder Kari Nordmann, født 12.03.1980. Kari Nordmann ringte 912 34 567.\nOla Hansen svarte Kari Nordmann.";
const filer = [{ id: "f1", text: TEKST, ext: "txt" }];
const kode = (nøkkel: number) => (type: string, verdi: string) => avledKode(new Uint8Array(64).fill(nøkkel), type, verdi, 10);

describe("byggGjennomgang", () => {
  it("numbers the first person met 1 without a book and lists every place in reading order", () => {
    const r = nyttRegister(funnI(TEKST, [["person", "Kari Nordmann"], ["phone", "912 34 567"], ["person", "Ola Hansen"]]));
    const m = byggGjennomgang(r, filer);
    expect(m.steder.map((s) => s.tekst)).toEqual(["Kari Nordmann", "Kari Nordmann", "912 34 567", "Ola Hansen", "Kari Nordmann"]);
    const kari = m.opplysninger[m.steder[0].ent];
    expect(kari.token).toBe("[PERSON_1]");
    expect(visningsmerke(kari)).toBe("Person 1");
    expect(m.opplysninger[m.steder[3].ent].token).toBe("[PERSON_2]");
  });
});

// @isolert: installs a policy (brukRetningslinjer)
import { afterEach, describe, expect, it } from "vitest";
import { funnI } from "../koder/testfunn";
import { byggGjennomgang, type Gjennomgangsmodell } from "./gjennomgang";
import { fjernOpplysning, nyttRegister, settStatus, slaAvTyper, type Register } from "./register";
import { brukRetningslinjer, låsteTyper, retningslinjer } from "./retningslinjer";

const ALLE = "navn, fnr, kontakt, helse, setninger, skilt, penger, hemmelig, sted, dato, jobb, alder, org, sak";
const TEKST = "Kari Nordmann ringte 912 34 567 i går.";
const filer = [{ id: "f1", text: TEKST, ext: "txt" }];
const grunn = () => nyttRegister(funnI(TEKST, [["person", "Kari Nordmann"], ["phone", "912 34 567"]]));

afterEach(() => brukRetningslinjer(null));

describe("installing a policy", () => {
  it.each([
    ["a group that is not in the table", { alltidSkjult: ["navn", "pass"] }, `«alltidSkjult» har ukjente grupper: pass. Gruppene er: ${ALLE}.`],
    ["several unknown defaults, in their order", { standardGrupper: ["x", "navn", "y"] }, `«standardGrupper» har ukjente grupper: x, y. Gruppene er: ${ALLE}.`],
    ["the locked list is checked first", { alltidSkjult: ["a"], standardGrupper: ["b"] }, `«alltidSkjult» har ukjente grupper: a. Gruppene er: ${ALLE}.`],
  ])("refuses %s and installs nothing", (_navn, felt, melding) => {
    brukRetningslinjer({ versjon: 1, alltidSkjult: ["kontakt"] });
    expect(() => brukRetningslinjer({ versjon: 1, ...felt })).toThrow(melding);
    expect(retningslinjer()).toEqual({ versjon: 1, alltidSkjult: ["kontakt"] });
    expect([...låsteTyper()]).toEqual(["phone", "email"]);
  });

  // The review model's rule runs from the install alone: nothing else tells it the types.
  it.each<[string, (r: Register, m: Gjennomgangsmodell) => Register]>([
    ["let stay", (r, m) => settStatus(r, m.steder[0].nøkkel, "behold")],
    ["removed", (r, m) => fjernOpplysning(r, m.opplysninger[m.steder[0].ent], m)],
    ["switched off", (r) => slaAvTyper(r, ["person"], false)],
  ])("a locked type the user %s is still hidden, and free again without the policy", (_navn, endre) => {
    const kari = (r: Register) => byggGjennomgang(r, filer).steder.filter((s) => s.tekst === "Kari Nordmann").map((s) => s.st);
    const før = byggGjennomgang(grunn(), filer);
    brukRetningslinjer({ versjon: 1, alltidSkjult: ["navn"] });
    expect(kari(endre(grunn(), før))).toEqual(["bytt"]);
    brukRetningslinjer(null);
    expect(kari(endre(grunn(), før))).not.toEqual(["bytt"]);
  });
});

import { describe, expect, it } from "vitest";
import { byggGjennomgang } from "../retningslinjer/gjennomgang";
import { leggTilHandfunn, nyttRegister, settStatus } from "../retningslinjer/register";
import { kandidatPopHtml, popPlass, stedPopHtml } from "./funnpop";

const vindu = { bredde: 1000, høyde: 800 };
const pop = { bredde: 320, høyde: 200 };

describe("popPlass", () => {
  it.each([
    ["below the word, 12 px to its left", { left: 300, top: 100, bottom: 120 }, { left: 288, top: 130 }],
    ["kept 12 px inside the left edge", { left: 5, top: 100, bottom: 120 }, { left: 12, top: 130 }],
    ["kept 12 px inside the right edge", { left: 950, top: 100, bottom: 120 }, { left: 668, top: 130 }],
    ["above the word when there is no room below", { left: 300, top: 700, bottom: 720 }, { left: 288, top: 490 }],
    ["at the top when there is room neither below nor above", { left: 300, top: 150, bottom: 700 }, { left: 288, top: 12 }],
  ])("%s", (_, ord, plass) => {
    expect(popPlass(ord, pop, vindu)).toEqual(plass);
  });
});

describe("the popovers' markup", () => {
  const filer = [
    { id: "a", ext: "txt", text: "Brev fra Kari Nordmann. Kari Nordmann svarte." },
    { id: "b", ext: "txt", text: "Kari Nordmanns sak og <b>Ola</b> Hansen." },
  ];
  const kari = { kind: "new" as const, doc: "a", a: 0, b: 0, s: 9, e: 22, type: "person" as const, verdi: "Kari Nordmann" };

  it("tries a candidate on the register as it stands: its places, files and forms, then its code once marked", () => {
    const tom = nyttRegister();
    const før = kandidatPopHtml(kari, byggGjennomgang(tom, filer), tom, filer);
    expect(før).toMatch(/3\ssteder i 2\sfiler/);
    expect(før).toMatch(/<li>Kari Nordmanns <span>1<\/span><\/li>/);
    expect(før).toMatch(/<li>Kari Nordmann <span>2<\/span><\/li>/);
    expect(før).toContain('data-act="kand-alle"');
    const merket = leggTilHandfunn(tom, { fil: "a", start: 9, end: 22, tekst: "Kari Nordmann", type: "person" });
    const etter = kandidatPopHtml(kari, byggGjennomgang(merket, filer), merket, filer);
    expect(etter).toMatch(/Allerede merket som \[[^\]]+\]/);
    expect(etter).not.toContain('data-act="kand-alle"');
  });

  it("escapes what the document holds and offers «La bare denne personen stå» only beside another person", () => {
    const start = filer[1].text.indexOf("<b>Ola</b> Hansen");
    const ola = { fil: "b", start, end: start + 17, tekst: "<b>Ola</b> Hansen", type: "person" as const };
    let reg = leggTilHandfunn(nyttRegister(), ola);
    let ut = byggGjennomgang(reg, filer);
    const sted = ut.steder.find((s) => s.fil === "b")!;
    const alene = stedPopHtml(sted, ut, "kort");
    expect(alene).toContain("«&lt;b&gt;Ola&lt;/b&gt; Hansen»");
    expect(alene).not.toContain("<b>Ola");
    expect(alene).not.toContain('data-h="bare-denne"');
    reg = leggTilHandfunn(reg, { fil: "a", start: 9, end: 22, tekst: "Kari Nordmann", type: "person" });
    ut = byggGjennomgang(settStatus(reg, sted.nøkkel, "behold"), filer);
    const medAndre = stedPopHtml(ut.steder.find((s) => s.nøkkel === sted.nøkkel)!, ut, "full", () => "FULL-KODE");
    expect(medAndre).toContain('data-h="bare-denne"');
    expect(medAndre).toContain("Her: <b>får stå</b>");
    expect(medAndre).toContain('<p class="pop-full">FULL-KODE</p>');
  });
});

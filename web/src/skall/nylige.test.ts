import { describe, expect, it } from "vitest";
import { dag, sammendrag, skillendeSti, type Prosjektrad } from "./nylige";

const nå = new Date(2026, 11, 15, 12, 0);
const iDag = new Date(2026, 11, 15, 8, 0).toISOString();
const iGår = new Date(2026, 11, 14, 23, 0).toISOString();
const før = new Date(2026, 11, 3, 9, 0).toISOString();

function rad(felt: Partial<Prosjektrad>): Prosjektrad {
  return { id: "x", ref: { kilde: "k", pid: "0" }, kilde: "/a/Saken", tittel: "Saken", som: "mappe", brukt: før, ...felt };
}

describe("summary line of a project", () => {
  it.each([
    ["folder opened today, partly reviewed", rad({ filer: 10, fremdrift: { ferdig: 3, filer: 10 }, åpnet: iDag }), "3 av 10 gjennomgått · åpnet i dag"],
    ["folder all reviewed", rad({ filer: 4, fremdrift: { ferdig: 4, filer: 4 }, åpnet: iGår }), "4 filer · alle gjennomgått · åpnet i går"],
    ["folder of one file, no progress", rad({ filer: 1, åpnet: før }), "1 fil · åpnet 3. des"],
    ["delivered after the last opening", rad({ filer: 2, åpnet: før, levert: iDag }), "2 filer · levert i dag"],
    ["opened after the delivery", rad({ filer: 2, åpnet: iDag, levert: før }), "2 filer · åpnet i dag"],
    ["only scanned ahead", rad({ filer: 2 }), "2 filer · skannet på forhånd 3. des"],
    ["document reviewed", rad({ som: "dokument", fremdrift: { ferdig: 1, filer: 1 }, åpnet: iDag }), "gjennomgått · åpnet i dag"],
    ["document without progress", rad({ som: "dokument", åpnet: iGår }), "åpnet i går"],
    ["own name shows the title first", rad({ navn: "Presse", filer: 3, åpnet: iDag }), "Saken · 3 filer · åpnet i dag"],
  ])("%s", (_navn, p, linje) => {
    expect(sammendrag(p, nå)).toBe(linje);
  });

  it("names days by the calendar, not by 24 hours", () => {
    expect(dag(new Date(2026, 11, 14, 23, 59).toISOString(), new Date(2026, 11, 15, 0, 1))).toBe("i går");
    expect(dag(new Date(2026, 4, 17).toISOString(), nå)).toBe("17. mai");
  });
});

describe("distinguishing path", () => {
  it("tells two projects named «Presse» apart by their folders", () => {
    expect(skillendeSti("/hjem/kari/2025/Presse", ["/hjem/kari/2026/Presse"])).toBe("2025");
    expect(skillendeSti("/hjem/kari/2026/Presse", ["/hjem/kari/2025/Presse"])).toBe("2026");
    expect(skillendeSti("C:\\Saker\\A\\Presse", ["C:\\Saker\\B\\Presse"])).toBe("A");
  });
});

import { afterEach, describe, expect, it, vi } from "vitest";
import { nyTekstbok } from "../kjoring/tekstrens";

// A stand-in worker: answers each request on the next turn with a marker, or fails on demand.
const sendt: Array<{ nr: number; tekst: string }> = [];
let svikt = false;
class FalskArbeider {
  onmessage: ((e: MessageEvent) => void) | null = null;
  onerror: (() => void) | null = null;
  onmessageerror: (() => void) | null = null;
  postMessage(o: { nr: number; tekst: string }) {
    sendt.push(o);
    setTimeout(() => {
      if (svikt) this.onerror?.();
      else this.onmessage?.({ data: { nr: o.nr, r: { tekst: `fra tråden: ${o.tekst}` } } } as MessageEvent);
    }, 5);
  }
  terminate() {}
}

afterEach(() => {
  vi.unstubAllGlobals();
  vi.resetModules();
  sendt.length = 0;
  svikt = false;
});

const oppdrag = (tekst: string) => ({ tekst, bok: nyTekstbok(), typer: ["person"], behold: [], egne: [] });

describe("cleaning worker hand-off", () => {
  it("sends one request at a time; a waiting one overtaken by a newer one answers null", async () => {
    vi.stubGlobal("Worker", FalskArbeider);
    const { rensITrad } = await import("./rensing");
    const [a, b, c] = [rensITrad(oppdrag("a")), rensITrad(oppdrag("b")), rensITrad(oppdrag("c"))];
    expect((await a)?.tekst).toBe("fra tråden: a");
    expect(await b).toBeNull();
    expect((await c)?.tekst).toBe("fra tråden: c");
    expect(sendt.map((s) => s.tekst)).toEqual(["a", "c"]);
  });

  it("a long cleaning overtaken by a newer text is given up: its worker ends and a new one takes the newest at once", async () => {
    const endt: FalskArbeider[] = [];
    class Avsluttbar extends FalskArbeider {
      terminate() {
        endt.push(this);
        this.onmessage = null;
      }
    }
    vi.stubGlobal("Worker", Avsluttbar);
    const { rensITrad, LANG_RENSING } = await import("./rensing");
    const lang = "x".repeat(LANG_RENSING + 1);
    const [a, b] = [rensITrad(oppdrag(lang)), rensITrad(oppdrag(lang + "y"))];
    expect(await a).toBeNull();
    expect((await b)?.tekst).toBe(`fra tråden: ${lang}y`);
    expect(endt.length).toBe(1);
    expect(sendt.map((s) => s.tekst.length)).toEqual([LANG_RENSING + 1, LANG_RENSING + 2]);
  });

  it("a worker that has answered a long text is left to finish the next: the newest waits for the same worker", async () => {
    let endt = 0;
    class Avsluttbar extends FalskArbeider {
      terminate() {
        endt += 1;
      }
    }
    vi.stubGlobal("Worker", Avsluttbar);
    const { rensITrad, LANG_RENSING } = await import("./rensing");
    const lang = "x".repeat(LANG_RENSING + 1);
    expect((await rensITrad(oppdrag(lang)))?.tekst).toBe(`fra tråden: ${lang}`);
    const [a, b] = [rensITrad(oppdrag(lang + "a")), rensITrad(oppdrag(lang + "b"))];
    expect((await a)?.tekst).toBe(`fra tråden: ${lang}a`);
    expect((await b)?.tekst).toBe(`fra tråden: ${lang}b`);
    expect(endt).toBe(0);
  });

  it("the worker started when the tool opens cleans a short text first; its answer is no request's", async () => {
    vi.stubGlobal("Worker", FalskArbeider);
    const { rensITrad, varmOpp } = await import("./rensing");
    varmOpp();
    varmOpp();
    expect(sendt).toHaveLength(1);
    expect(sendt[0].tekst).toMatch(/Kari Nordmann/);
    expect((await rensITrad(oppdrag("a")))?.tekst).toBe("fra tråden: a");
    expect(sendt.map((s) => s.tekst).slice(1)).toEqual(["a"]);
  });

  it("a worker that fails leaves the page to clean the text itself", async () => {
    vi.stubGlobal("Worker", FalskArbeider);
    svikt = true;
    const { rensITrad } = await import("./rensing");
    const r = await rensITrad(oppdrag("Kari Nordmann kom."));
    expect(r?.tekst).toMatch(/^\[Person \d+\] kom\.$/);
  });
});

describe("reading with the sentence model in the worker", () => {
  const NOTAT = "Besøkte Ingrid Brekke i dag.\nIngrid sier at trappene er blitt for tunge etter operasjonen, og at hun sover dårlig.";
  // The worker's own handler behind a message channel, as the browser runs it.
  class EkteArbeider {
    onmessage: ((e: MessageEvent) => void) | null = null;
    onerror: (() => void) | null = null;
    onmessageerror: (() => void) | null = null;
    postMessage(m: unknown) {
      const kopi = structuredClone(m) as Parameters<typeof import("./rensarbeid").arbeid>[0];
      setTimeout(async () => {
        const { arbeid } = await import("./rensarbeid");
        arbeid(kopi, (s) => this.onmessage?.({ data: structuredClone(s) } as MessageEvent));
      }, 1);
    }
    terminate() {}
  }

  it("asks the page's scorer through the worker; the cleaning with the reading marks by it and asks no more", async () => {
    vi.stubGlobal("Worker", EkteArbeider);
    const { lesITrad, rensITrad } = await import("./rensing");
    const spurt: string[][] = [];
    const lesing = await lesITrad(NOTAT, async (n) => (spurt.push(n), n.map(() => 8)));
    expect(lesing?.tekst).toBe(NOTAT);
    expect(spurt.length).toBeGreaterThan(0);
    const spørsmål = spurt.length;
    const alle = { ...oppdrag(NOTAT), typer: ["person", "merknad"] };
    expect((await rensITrad({ ...alle, lesing: lesing! }))?.tekst).toBe("[Merknad 1]\n[Merknad 2]");
    expect((await rensITrad(alle))?.tekst).toBe("Besøkte [Person 1] i dag.\n[Merknad 1]");
    expect(spurt.length).toBe(spørsmål);
  });

  it.each([
    ["in the worker", true],
    ["on the page", false],
  ])("a scorer that fails %s answers null: the quick reading stands", async (_, medArbeider) => {
    if (medArbeider) vi.stubGlobal("Worker", EkteArbeider);
    else vi.stubGlobal("Worker", undefined);
    const varsel = vi.spyOn(console, "warn").mockImplementation(() => undefined);
    const feil = vi.spyOn(console, "error").mockImplementation(() => undefined);
    const { lesITrad } = await import("./rensing");
    expect(await lesITrad(NOTAT, async () => Promise.reject(new Error("setningsmodellen stoppet")))).toBeNull();
    expect(varsel).toHaveBeenCalled();
    varsel.mockRestore();
    feil.mockRestore();
  });

  it("a worker that dies while it reads answers the reading with null", async () => {
    class Dør extends EkteArbeider {
      postMessage() {
        setTimeout(() => this.onerror?.(), 1);
      }
    }
    vi.stubGlobal("Worker", Dør);
    const { lesITrad } = await import("./rensing");
    expect(await lesITrad(NOTAT, async (n) => n.map(() => 8))).toBeNull();
  });
});

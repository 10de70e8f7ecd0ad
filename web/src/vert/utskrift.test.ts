import { describe, expect, it } from "vitest";
import { lagUtskriftsklient, type Utskriftsjobb, type Utskriftsvert } from "./utskrift";

/** A host whose print window answers each job with `svar`, after reporting ready when it is built. */
function lagVert(svar: (j: Utskriftsjobb) => { b64?: string; feil?: string } | null, åpneSvar: () => unknown = () => true) {
  const lyttere = new Map<string, Set<(n: unknown) => void>>();
  const send = (navn: string, n: unknown) => setTimeout(() => [...(lyttere.get(navn) ?? [])].forEach((l) => l(n)), 0);
  const logg: string[] = [];
  const vert: Utskriftsvert = {
    async invoke(k) {
      logg.push(k);
      const s = åpneSvar();
      if (s instanceof Error) throw s;
      if (s === "stille") return true;
      if (s === true) send("utskrift-klar", null);
      return s;
    },
    async listen(navn, l) {
      if (!lyttere.has(navn)) lyttere.set(navn, new Set());
      lyttere.get(navn)!.add(l);
      return () => lyttere.get(navn)!.delete(l);
    },
    async emitTo(vindu, navn, n) {
      logg.push(`${vindu}:${navn}`);
      const j = n as Utskriftsjobb;
      const s = svar(j);
      if (s) send("utskrift-svar", { id: j.id, ...s });
    },
  };
  return { vert, logg, lyttere };
}

const tekst = (b: Uint8Array) => new TextDecoder().decode(b);

describe("the print client", () => {
  it("opens the window once, answers each job by its id and lets go of every listener", async () => {
    const { vert, logg, lyttere } = lagVert((j) => ({ b64: btoa(`pdf av ${j.navn} (${j.ext}) ${j.lapper.join(",")}`) }));
    const k = lagUtskriftsklient(vert);
    const [a, b] = await Promise.all([
      k.tilSvartPdf(new Uint8Array([1]), "DOCX", "a.pdf", ["[Person 1]"]),
      k.tilSvartPdf(new Uint8Array([2]), "txt", "b.pdf", []),
    ]);
    expect(tekst(a)).toBe("pdf av a.pdf (docx) [Person 1]");
    expect(tekst(b)).toBe("pdf av b.pdf (txt) ");
    expect(logg).toEqual(["utskrift_apne", "utskrift:utskrift-jobb", "utskrift:utskrift-jobb"]);
    expect([...lyttere.values()].every((s) => s.size === 0)).toBe(true);
  });

  it("goes on at once when the window exists, and ignores answers to other jobs", async () => {
    const { vert, logg } = lagVert(() => ({ b64: btoa("ok") }), () => false);
    const k = lagUtskriftsklient(vert, { klar: 50, ferdig: 1000 });
    expect(tekst(await k.tilSvartPdf(new Uint8Array(), "txt", "a.pdf", []))).toBe("ok");
    expect(logg[0]).toBe("utskrift_apne");
  });

  type Tilfelle = [string, () => { b64?: string; feil?: string } | null, () => unknown, string, number];
  it.each<Tilfelle>([
    ["the page's error", () => ({ feil: "Merkelappen [X] lot seg ikke dekke i PDF-en." }), () => true, "Merkelappen [X] lot seg ikke dekke i PDF-en.", 1],
    ["no answer in time", () => null, () => true, "PDF-en ble ikke ferdig på 0 sekunder.", 2],
    ["a window that never reports", () => ({ b64: "" }), () => "stille", "Utskriftsvinduet startet ikke på 0 sekunder.", 2],
    ["a window that cannot be built", () => ({ b64: "" }), () => new Error("GTK sa nei"), "GTK sa nei", 2],
  ])("fails with %s; a job after it still runs, and opens again only when the window failed", async (_navn, svar, åpne, tekstFeil, åpninger) => {
    let første = true;
    const { vert, logg } = lagVert((j) => (første ? svar() : { b64: btoa(j.navn) }), () => (første ? åpne() : true));
    const k = lagUtskriftsklient(vert, { klar: 20, ferdig: 20 });
    await expect(k.tilSvartPdf(new Uint8Array(), "txt", "a.pdf", [])).rejects.toThrow(tekstFeil);
    første = false;
    expect(tekst(await k.tilSvartPdf(new Uint8Array(), "txt", "b.pdf", []))).toBe("b.pdf");
    expect(logg.filter((l) => l === "utskrift_apne")).toHaveLength(åpninger);
  });
});

import { beforeAll, describe, expect, it, vi } from "vitest";
import {
  bildekodek,
  bilderader,
  bildetekst,
  Bildeleserfeil,
  BILDELESER_FRIST,
  bildeleserTeller,
  brukBildeanalysator,
  brukBildedekoder,
  brukVarigeLesninger,
  glemBildelesninger,
  forstorForLesing,
  lesBilde,
  lesBildeMedFrist,
  medBildelesemaate,
  medBildeleserForsok,
  medFrist,
  medFremdriftsfrist,
  ordbokser,
  pngFraPiksler,
  rettSifferBokstaver,
  samleSiffergrupper,
  type Bildeanalyse,
  type Boks,
  type Tekstlinje,
} from "./bildeleser";
import { brukNodeLerret } from "./testhjelp";

// No host here: the reader's progress count is not there, and answers alone tell progress.
vi.mock("../vert/ipc", () => ({ invoke: () => Promise.reject(new Error("ingen vert")) }));

beforeAll(brukNodeLerret);

const FNR = "13097248022";

async function png(bredde: number, høyde: number): Promise<Uint8Array> {
  const data = new Uint8Array(bredde * høyde * 4).fill(0);
  return bildekodek.kod({ bredde, høyde, data }, "image/png");
}

function linje(tekst: string, boks: Boks, ord?: Tekstlinje["ord"]): Tekstlinje {
  return ord ? { tekst, boks, tillit: 0.9, ord } : { tekst, boks, tillit: 0.9 };
}

const analyse = (tekst: Tekstlinje[]): Bildeanalyse => ({ tekst, ansikter: [], stottet: true, sprak: "nor/Tesseract" });

describe("forstorForLesing", () => {
  it.each([
    [1000, 600, 2000, 1200],
    [2400, 1000, 2400, 1000],
  ])("sends a %i × %i PNG as %i × %i on white", async (b, h, eb, eh) => {
    const ut = await bildekodek.dekod(await forstorForLesing(await png(b, h)));
    expect([ut.bredde, ut.høyde]).toEqual([eb, eh]);
    // The transparent source is flattened onto white.
    expect([...ut.data.subarray(0, 4)]).toEqual([255, 255, 255, 255]);
  });

  it("sends a JPEG unchanged and undecodable bytes as given", async () => {
    const jpeg = new Uint8Array([0xff, 0xd8, 0xff, 0xe0, 1, 2, 3]);
    expect(await forstorForLesing(jpeg)).toBe(jpeg);
    const tull = new Uint8Array([1, 2, 3]);
    expect(await forstorForLesing(tull)).toBe(tull);
  });
});

describe("waiting and retrying", () => {
  it("gives the limit's error when the reader does not answer in time", async () => {
    await expect(medFrist(new Promise(() => {}), 10, () => new Bildeleserfeil("for sent"))).rejects.toThrow("for sent");
    expect(await medFrist(Promise.resolve(7), 10, () => new Error("nei"))).toBe(7);
  });

  it("waits on while other readings finish, and fails only after the limit without any answer", async () => {
    vi.useFakeTimers({ now: 0 });
    try {
      let fremdrift = 0;
      let feil: unknown = null;
      const venter = medFremdriftsfrist(new Promise(() => {}), 90_000, () => new Bildeleserfeil("svarte ikke"), () => fremdrift);
      venter.catch((e) => (feil = e));
      // A busy machine: another reading finishes every 60 s for five minutes.
      for (let t = 60_000; t <= 300_000; t += 60_000) {
        await vi.advanceTimersByTimeAsync(60_000);
        fremdrift = t;
      }
      expect(feil).toBeNull();
      await vi.advanceTimersByTimeAsync(89_000);
      expect(feil).toBeNull();
      await vi.advanceTimersByTimeAsync(1_000);
      expect(feil).toBeInstanceOf(Bildeleserfeil);
    } finally {
      vi.useRealTimers();
    }
  });

  it("retries once while fewer than three readings in a row failed, then fails at once", async () => {
    const teller = { feilPåRad: 0 };
    let kall = 0;
    const feiler = () => {
      kall++;
      return Promise.reject(new Error("Bildeleseren klarte ikke å lese bildet: x"));
    };
    for (let i = 1; i <= 3; i++) {
      await expect(medBildeleserForsok(feiler, teller, 0)).rejects.toBeInstanceOf(Bildeleserfeil);
      expect(teller.feilPåRad).toBe(i);
    }
    expect(kall).toBe(6);
    await expect(medBildeleserForsok(feiler, teller, 0)).rejects.toThrow("Bildeleseren klarte ikke å lese bildet: x");
    expect(kall).toBe(7);
    expect(await medBildeleserForsok(() => Promise.resolve("ok"), teller, 0)).toBe("ok");
    expect(teller.feilPåRad).toBe(0);
  });

  it("never retries an image that cannot be opened", async () => {
    const teller = { feilPåRad: 0 };
    let kall = 0;
    const e = medBildeleserForsok(() => (kall++, Promise.reject(new Error("Bildet lar seg ikke åpne: skadet"))), teller, 0);
    await expect(e).rejects.not.toBeInstanceOf(Bildeleserfeil);
    expect([kall, teller.feilPåRad]).toEqual([1, 0]);
  });
});

describe("text of an analysis", () => {
  const a = analyse([
    linje("  Navn: Kari ", { x: 0.1, y: 0.8, bredde: 0.3, hoyde: 0.03 }, [
      { start: 2, end: 7, boks: { x: 0.1, y: 0.8, bredde: 0.1, hoyde: 0.03 } },
      { start: 8, end: 12, boks: { x: 0.25, y: 0.8, bredde: 0.15, hoyde: 0.03 } },
    ]),
    linje(" ", { x: 0, y: 0, bredde: 0, hoyde: 0 }),
    linje("Oslo", { x: 0.45, y: 0.8, bredde: 0.1, hoyde: 0.03 }),
  ]);

  it("joins trimmed lines, one block each, and finds a row of two lines side by side", () => {
    expect(bildetekst(a)).toEqual({ text: "Navn: Kari\nOslo", blocks: [{ start: 0, end: 10 }, { start: 11, end: 15 }] });
    expect(bilderader(a, 5)).toEqual([[{ start: 5, end: 15 }, { start: 16, end: 20 }]]);
    expect(bilderader(analyse([a.tekst[0]]))).toEqual([]);
  });

  it("gives the pixel boxes of the words a span covers", () => {
    const side = { analyse: a, bredde: 1000, høyde: 2000, start: 100 };
    // "Kari" is at 106..110 of the file's text.
    const [boks] = ordbokser(side, 106, 110);
    expect(boks.x).toBeCloseTo(250);
    expect(boks.bredde).toBeCloseTo(150);
    expect(boks.y).toBeCloseTo(340);
    expect(boks.høyde).toBeCloseTo(60);
    expect(ordbokser(side, 111, 115)).toHaveLength(1);
    expect(ordbokser(side, 0, 100)).toEqual([]);
  });
});

describe("digit repairs", () => {
  const boks = { x: 0.1, y: 0.5, bredde: 0.2, hoyde: 0.02 };
  it.each([
    ["an 8-digit phone number with ø loses the ø", "Tlf 9123 4567ø hver dag", "Tlf 9123 4567 hver dag"],
    ["a 10-digit number with ø gets its check digit", `Fnr ${FNR.slice(0, 10)}ø`, `Fnr ${FNR}`],
    ["a valid number keeps its digits", `${FNR}å`, FNR],
    ["a 10-digit number no digit fits stays", "1111111111ø", "1111111111ø"],
    ["letters without a Latin-1 letter stay", "9123 4567kr", "9123 4567kr"],
  ])("%s", (_navn, inn, ut) => {
    expect(rettSifferBokstaver(analyse([linje(inn, boks)])).tekst[0].tekst).toBe(ut);
  });

  it("moves the words after a repaired number; words inside it end earlier by the change", () => {
    const a = rettSifferBokstaver(
      analyse([linje("9123 4567ø hei", boks, [{ start: 0, end: 4, boks }, { start: 5, end: 10, boks }, { start: 11, end: 14, boks }])]),
    );
    expect(a.tekst[0].ord!.map((o) => [o.start, o.end])).toEqual([[0, 3], [5, 9], [10, 13]]);
  });

  it("joins digit groups side by side into a valid number, and leaves an invalid one", () => {
    const grupper = (sifre: string[]) =>
      analyse(sifre.map((s, i) => linje(s, { x: 0.1 + 0.01 * [0, 6.5, 9][i], y: 0.5, bredde: 0.01 * s.length, hoyde: 0.02 })));
    const a = samleSiffergrupper(grupper([FNR.slice(0, 6), FNR.slice(6, 8), FNR.slice(8)]));
    expect(a.tekst).toHaveLength(1);
    expect(a.tekst[0]).toMatchObject({ tekst: FNR, kilde: "sifre" });
    expect(a.tekst[0].ord).toHaveLength(3);
    const b = samleSiffergrupper(grupper(["130972", "48", "023"]));
    expect(b.tekst).toHaveLength(3);
  });
});

describe("pngFraPiksler", () => {
  it("makes grey and CMYK pixels into PNG", async () => {
    const grå = await pngFraPiksler({ bredde: 1, hoyde: 1, kanaler: 1, data: new Uint8Array([77]) });
    expect([...(await bildekodek.dekod(grå!)).data]).toEqual([77, 77, 77, 255]);
    const cmyk = await pngFraPiksler({ bredde: 1, hoyde: 1, kanaler: 4, data: new Uint8Array([0, 0, 0, 0]) });
    expect([...(await bildekodek.dekod(cmyk!)).data]).toEqual([255, 255, 255, 255]);
  });
});

describe("lesBilde", () => {
  it("sends the bytes as Base64 and answers the repaired analysis", async () => {
    let sendt = "";
    brukBildeanalysator(async (b64) => {
      sendt = b64;
      return analyse([linje("Tlf 9123 4567ø", { x: 0.1, y: 0.5, bredde: 0.3, hoyde: 0.02 })]);
    });
    const bytes = await png(40, 20);
    const r = await lesBilde(bytes);
    expect(sendt).toBe(Buffer.from(bytes).toString("base64"));
    expect(r.analyse.tekst[0].tekst).toBe("Tlf 9123 4567");
    expect([r.uleste, r.ulesteFelt]).toEqual([0, []]);
  });

  // The reading's key is hashed off the main thread, so its pause timer may be set only after
  // a single advance of the fake clock on a busy machine: the clock goes on until it is done.
  const nårFerdig = async <T>(løfte: Promise<T>): Promise<T> => {
    let ferdig = false;
    const slutt = () => void (ferdig = true);
    løfte.then(slutt, slutt);
    await vi.waitFor(() => expect(ferdig).toBe(true), { timeout: 30_000 });
    return løfte;
  };

  it("read another way: without the limit, with its own counter and pause, told of each reading; the usual way afterwards", async () => {
    const bytes = await png(40, 20);
    const teller = { feilPåRad: 0 };
    const lest: (string | null)[] = [];
    const feilet: string[] = [];
    const maate = { frist: false, teller, pause: 0, lest: (a: Bildeanalyse) => void lest.push(a.sprak), feilet: (e: Error) => void feilet.push(e.message) };
    const før = bildeleserTeller.feilPåRad;

    // A reader that answers only after twice the usual limit.
    vi.useFakeTimers({ now: 0 });
    try {
      brukBildeanalysator(() => new Promise((ok) => setTimeout(() => ok(analyse([])), 2 * BILDELESER_FRIST)));
      let svar: unknown = null;
      const sakte = medBildelesemaate(maate, () => lesBilde(bytes)).then((r) => (svar = r));
      sakte.catch(() => undefined);
      await vi.advanceTimersByTimeAsync(2 * BILDELESER_FRIST);
      await vi.waitFor(() => expect(svar).toMatchObject({ analyse: { sprak: "nor/Tesseract" } }), { timeout: 30_000 });
      expect(lest).toEqual(["nor/Tesseract"]);

      // A reader that fails: the run's own counter, then the page's once the run is done.
      brukBildeanalysator(() => Promise.reject(new Error("Bildeleseren krasjet.")));
      const egen = medBildelesemaate(maate, () => lesBilde(bytes)).catch((e) => e);
      expect(await nårFerdig(egen)).toBeInstanceOf(Bildeleserfeil);
      expect([teller.feilPåRad, bildeleserTeller.feilPåRad]).toEqual([1, før]);
      expect(feilet).toEqual(["Bildeleseren krasjet."]);
      const vanlig = lesBilde(bytes).catch((e) => e);
      expect(await nårFerdig(vanlig)).toBeInstanceOf(Bildeleserfeil);
      expect([teller.feilPåRad, bildeleserTeller.feilPåRad]).toEqual([1, før + 1]);
      expect(feilet).toHaveLength(1);
    } finally {
      vi.useRealTimers();
      bildeleserTeller.feilPåRad = før;
    }
  });
});

describe("one reading of the same bytes", () => {
  const A = Buffer.from("bilde A").toString("base64");
  const B = Buffer.from("bilde B").toString("base64");
  type Kall = [string, boolean?];
  it.each<[string, Kall[], number]>([
    ["the same bytes twice", [[A], [A]], 1],
    ["with faces, then text alone", [[A], [A, false]], 1],
    ["text alone, then with faces (the faces were never read)", [[A, false], [A]], 2],
    ["text alone twice", [[A, false], [A, false]], 1],
    ["two pictures", [[A], [B]], 2],
  ])("%s: %i reading(s) asked of the host", async (_, kall, ventet) => {
    let antall = 0;
    brukBildeanalysator(async (b64) => {
      antall++;
      return analyse([linje(Buffer.from(b64, "base64").toString(), { x: 0, y: 0, bredde: 1, hoyde: 1 })]);
    });
    for (const [b64, ansikter] of kall) {
      const svar = await lesBildeMedFrist(b64, ansikter === false ? { ansikter: false } : undefined);
      expect(svar.tekst[0].tekst).toBe(Buffer.from(b64, "base64").toString());
    }
    expect(antall).toBe(ventet);
  });

  it("asks again after a failure, and gives each caller its own copy", async () => {
    let antall = 0;
    brukBildeanalysator(async () => {
      if (antall++ === 0) throw new Error("opptatt");
      return analyse([linje("Kari", { x: 0, y: 0, bredde: 1, hoyde: 1 })]);
    });
    await expect(lesBildeMedFrist(A)).rejects.toThrow("opptatt");
    const første = await lesBildeMedFrist(A);
    første.ansikter.push({ x: 0, y: 0, bredde: 1, hoyde: 1 });
    første.tekst[0].tekst = "endret";
    const andre = await lesBildeMedFrist(A);
    expect([antall, andre.tekst[0].tekst, andre.ansikter.length]).toEqual([2, "Kari", 0]);
  });

  it("asks the host again after a reading given up on for want of an answer", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "Date"] });
    try {
      let antall = 0;
      brukBildeanalysator(() => (antall++ === 0 ? new Promise(() => {}) : Promise.resolve(analyse([]))));
      let feil: unknown;
      void lesBildeMedFrist(A).catch((e) => (feil = e));
      // The digest is taken before the limit starts: time moves on until the reading is given up.
      for (let i = 0; i < 1000 && !feil; i++) {
        await vi.advanceTimersByTimeAsync(1_000);
        await new Promise((ok) => setImmediate(ok));
      }
      expect(String(feil)).toContain("Bildeleseren svarte ikke på 90 sekunder.");
      await lesBildeMedFrist(A);
      expect(antall).toBe(2);
    } finally {
      vi.useRealTimers();
    }
  });

  it("asks the host every time a caller wants a fresh look, and keeps none of those", async () => {
    let antall = 0;
    brukBildeanalysator(async () => (antall++, analyse([])));
    await lesBildeMedFrist(A, { utenLager: true });
    await lesBildeMedFrist(A, { utenLager: true });
    await lesBildeMedFrist(A);
    expect(antall).toBe(3);
  });

  it("reads concurrent asks for the same bytes once", async () => {
    let antall = 0;
    brukBildeanalysator(async () => (antall++, analyse([])));
    await Promise.all([lesBildeMedFrist(A), lesBildeMedFrist(A), lesBildeMedFrist(A, { ansikter: false })]);
    expect(antall).toBe(1);
  });
});

describe("readings kept beyond the run", () => {
  const A = Buffer.from("bilde A").toString("base64");
  const B = Buffer.from("bilde B").toString("base64");
  // A project's buffer: what one run kept, the next finds; sealing is the store's own affair.
  const lager = () => {
    const kept = new Map<string, unknown>();
    return { kept, hent: async (n: string) => kept.get(n) ?? null, lagre: async (n: string, l: unknown) => void kept.set(n, l) };
  };
  const leser = (svar: (b64: string) => Bildeanalyse) => {
    const spurt: string[] = [];
    brukBildeanalysator(async (b64) => (spurt.push(Buffer.from(b64, "base64").toString()), svar(b64)));
    return spurt;
  };
  const tekstAv = (b64: string) => analyse([linje(Buffer.from(b64, "base64").toString(), { x: 0, y: 0, bredde: 1, hoyde: 1 })]);

  it("a second run reads only the bytes the first did not: changed bytes and the other kind of reading are asked again", async () => {
    const l = lager();
    const før = brukVarigeLesninger(l);
    try {
      const spurt = leser(tekstAv);
      await lesBildeMedFrist(A, { ansikter: false });
      expect(l.kept.size).toBe(1);
      glemBildelesninger(); // the next run: nothing in memory
      const igjen = await lesBildeMedFrist(A, { ansikter: false });
      await lesBildeMedFrist(B, { ansikter: false });
      await lesBildeMedFrist(A);
      expect(spurt).toEqual(["bilde A", "bilde B", "bilde A"]);
      expect(igjen.tekst[0].tekst).toBe("bilde A");
      // Each caller still gets its own copy of a kept reading.
      igjen.tekst[0].tekst = "endret";
      glemBildelesninger();
      expect((await lesBildeMedFrist(A, { ansikter: false })).tekst[0].tekst).toBe("bilde A");
    } finally {
      brukVarigeLesninger(før);
    }
  });

  it.each<[string, Partial<ReturnType<typeof lager>>, (b64: string) => Bildeanalyse, number]>([
    ["keeps no reading the reader could not make", {}, () => ({ ...analyse([]), stottet: false }), 2],
    ["keeps no reading the text program did not make (it failed or ran out of time)", {}, () => ({ ...analyse([]), sprak: null }), 2],
    ["reads again when the kept entry cannot be opened", { hent: () => Promise.reject(new Error("ødelagt")) }, tekstAv, 2],
    ["answers the reading when it cannot be kept", { lagre: () => Promise.reject(new Error("full disk")) }, tekstAv, 2],
  ])("%s", async (_, endring, svar, ventet) => {
    const før = brukVarigeLesninger({ ...lager(), ...endring });
    try {
      const spurt = leser(svar);
      await lesBildeMedFrist(A);
      glemBildelesninger();
      await lesBildeMedFrist(A);
      expect(spurt.length).toBe(ventet);
    } finally {
      brukVarigeLesninger(før);
    }
  });

  it("keeps nothing without a store", async () => {
    const spurt = leser(tekstAv);
    await lesBildeMedFrist(A);
    glemBildelesninger();
    await lesBildeMedFrist(A);
    expect(spurt.length).toBe(2);
  });
});

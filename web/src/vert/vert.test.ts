import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

const kall: Array<{ k: string; a: unknown }> = [];
let svar: (k: string, a: unknown) => Promise<unknown> = async () => null;

vi.mock("./ipc", () => ({
  invoke: (k: string, a: unknown = {}) => {
    kall.push({ k, a });
    return svar(k, a);
  },
  listen: async () => () => {},
}));

const { vert, kallVert, settNøkkelringVarsel, NØKKELRING_HENDELSE, _nullstillVakt, tilBase64, ikkeServert, erIkkeIUtgaven } = await import(
  "./vert"
);

const hendelser: boolean[] = [];

beforeEach(() => {
  kall.length = 0;
  hendelser.length = 0;
  _nullstillVakt();
  const w = new EventTarget() as EventTarget & { confirm?: (m: string) => boolean };
  w.addEventListener(NØKKELRING_HENDELSE, (e) => hendelser.push((e as CustomEvent).detail));
  vi.stubGlobal("window", w);
  svar = async () => null;
});

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

const vent = (ms: number) => new Promise((r) => setTimeout(r, ms));

describe("keyring guard", () => {
  it("sends a key command at once when no notice is registered", async () => {
    await kallVert("kodenokkel_id");
    expect(kall.map((c) => c.k)).toEqual(["kodenokkel_id"]);
  });

  it("asks the host once when it answers no, and never shows the notice", async () => {
    const varsel = vi.fn(async () => {});
    settNøkkelringVarsel(varsel);
    svar = async (k) => (k === "nokkelring_ma_sporre" ? false : "ok");
    await Promise.all([kallVert("kodenokkel_id"), kallVert("pseudonym_finnes")]);
    await kallVert("nummerbok_les");
    expect(kall.filter((c) => c.k === "nokkelring_ma_sporre")).toHaveLength(1);
    expect(varsel).not.toHaveBeenCalled();
    expect(kall.map((c) => c.k)).toContain("nummerbok_les");
  });

  it("shows the notice before the command after a yes, and asks again next time", async () => {
    const rekkefølge: string[] = [];
    settNøkkelringVarsel(async () => {
      rekkefølge.push("varsel");
    });
    svar = async (k) => {
      rekkefølge.push(k);
      return k === "nokkelring_ma_sporre" ? true : null;
    };
    await kallVert("ror_nokkel");
    await kallVert("ror_nokkel");
    expect(rekkefølge).toEqual(["nokkelring_ma_sporre", "varsel", "ror_nokkel", "nokkelring_ma_sporre", "varsel", "ror_nokkel"]);
  });

  it("counts a failing question as no", async () => {
    const varsel = vi.fn(async () => {});
    settNøkkelringVarsel(varsel);
    svar = async (k) => {
      if (k === "nokkelring_ma_sporre") throw "Command nokkelring_ma_sporre not found";
      return 1;
    };
    await expect(kallVert("kodenokkel_id")).resolves.toBe(1);
    expect(varsel).not.toHaveBeenCalled();
  });

  it("leaves plain commands alone", async () => {
    settNøkkelringVarsel(async () => {});
    await kallVert("list_documents", { root: "/a" });
    expect(kall).toEqual([{ k: "list_documents", a: { root: "/a" } }]);
  });
});

describe("slow-call signal", () => {
  it("goes true once and false once for overlapping slow calls", async () => {
    svar = (k) => vent(k === "kodenokkel_id" ? 1000 : 1300);
    await Promise.all([kallVert("kodenokkel_id"), kallVert("kodenokkel_alle_id")]);
    expect(hendelser).toEqual([true, false]);
  });

  it("comes back to false when a slow call fails", async () => {
    svar = async () => {
      await vent(1000);
      throw "Nøkkelen er borte.";
    };
    await expect(kallVert("pseudonym_ord")).rejects.toBe("Nøkkelen er borte.");
    expect(hendelser).toEqual([true, false]);
  });

  it("stays quiet for a quick call", async () => {
    await kallVert("kodenokkel_id");
    expect(hendelser).toEqual([]);
  });
});

describe("methods", () => {
  it("send missing optional arguments as null", async () => {
    await vert.lagEksportmappe("/kilde");
    await vert.pseudonymOrd("");
    await vert.engineStart();
    await vert.nokkelpakkeTaIBruk("ABCD-EFGH-IJKL");
    expect(kall.map((c) => c.a)).toEqual([
      { root: "/kilde", suffix: null, navn: null },
      { ansvarligPassfrase: null },
      { modelPath: null },
      { kode: "ABCD-EFGH-IJKL", pakke: null, som: null },
    ]);
  });

  it("wrap a single chosen file in a list and pass a cancel as null", async () => {
    svar = async () => "/a/b.docx";
    expect(await vert.pickFiles()).toEqual(["/a/b.docx"]);
    svar = async () => null;
    expect(await vert.pickFiles()).toBeNull();
    expect(await vert.pickFolder()).toBeNull();
    expect(kall[0].a).toMatchObject({ options: { multiple: true, title: "Velg dokumenter" } });
    expect(kall[2].a).toEqual({ options: { directory: true, multiple: false, title: "Velg mappe å rense" } });
  });

  it("fall back to the folder picker under a title that promises a folder only", async () => {
    svar = async (k) => {
      if (k === "velg_mappe_eller_dokumenter") throw "Command velg_mappe_eller_dokumenter not found";
      return null;
    };
    expect(await vert.velgMappeEllerDokumenter("Velg en mappe eller dokumenter", "Velg", "Velg en mappe")).toEqual([]);
    expect(kall[1]).toEqual({ k: "plugin:dialog|open", a: { options: { directory: true, multiple: false, title: "Velg en mappe" } } });
  });

  it.each([
    ["the shell's «not found»", "Command velg_mappe_eller_dokumenter not found", true],
    ["the host's stub", new Error("ikke på dette systemet"), true],
    ["the page's stub", new Error("ikke i denne utgaven"), true],
    ["the command's own failure", new Error("Argumentet «tittel» mangler."), false],
  ])("fall back to the folder picker only when the combined one is not here: %s", async (_, feil, faller) => {
    svar = async (k) => {
      if (k === "velg_mappe_eller_dokumenter") throw feil;
      return "/a";
    };
    const valgt = vert.velgMappeEllerDokumenter("Velg kilde", "Velg", "Velg mappe");
    if (faller) expect(await valgt).toEqual(["/a"]);
    else await expect(valgt).rejects.toBe(feil);
  });

  it("answer a command of the waiting list «ikke i denne utgaven» without asking the host", () => {
    expect(ikkeServert("sky_last_opp", ["sky_last_opp"])?.message).toBe("ikke i denne utgaven");
    expect(ikkeServert("kodenokkel_id", ["sky_last_opp"])).toBeNull();
    expect(erIkkeIUtgaven(ikkeServert("sky_last_opp", ["sky_last_opp"]))).toBe(true);
  });

  it("save the text after the dialog and pass host errors on unchanged", async () => {
    svar = async (k) => {
      if (k === "plugin:dialog|save") return "/tmp/ut.txt";
      throw "Filen «/tmp/ut.txt» kunne ikke lagres.";
    };
    await expect(vert.lagreTekstfilSom("ut", "txt", new Uint8Array([104, 105]))).rejects.toBe(
      "Filen «/tmp/ut.txt» kunne ikke lagres.",
    );
    expect(kall[0].a).toEqual({
      options: { title: "Eksporter", defaultPath: "ut.txt", filters: [{ name: "Tekst", extensions: ["txt"] }] },
    });
    expect(kall[1]).toEqual({ k: "lagre_tekstfil", a: { sti: "/tmp/ut.txt", b64: "aGk=" } });
  });

  it("answer the question box by the chosen label, and fall back to confirm", async () => {
    svar = async () => "Slett";
    expect(await vert.spør("Slette?", "Slett")).toBe(true);
    svar = async () => "Avbryt";
    expect(await vert.spør("Slette?", "Slett")).toBe(false);
    svar = async () => {
      throw "nei";
    };
    (window as unknown as { confirm: (m: string) => boolean }).confirm = () => false;
    expect(await vert.spør("Slette?", "Slett")).toBe(false);
    (window as unknown as { confirm?: unknown }).confirm = undefined;
    expect(await vert.spør("Slette?", "Slett")).toBe(false);
    (window as unknown as { confirm: () => never }).confirm = () => {
      throw new Error("ingen dialog");
    };
    expect(await vert.spør("Slette?", "Slett")).toBe(false);
  });
});

it("encodes large byte arrays as standard Base64", () => {
  const bytes = new Uint8Array(100_000).map((_, i) => i % 251);
  expect(tilBase64(bytes)).toBe(Buffer.from(bytes).toString("base64"));
});

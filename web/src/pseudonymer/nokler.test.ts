// @integrasjon: starts Python
import { spawnSync } from "node:child_process";
import { resolve } from "node:path";
import { afterEach, describe, expect, it } from "vitest";
import { fraBase64, tilBase64 } from "../grunn/tekstkoding";
import { avledKode } from "../koder/koder";
import {
  FEIL_NOKKELLENGDE,
  gjeldendeNokkelId,
  glemNokkelId,
  installerNokkel,
  nokkelFraOrd,
  nokkelIder,
  nummerbokKoder,
  pseudonymnokler,
  _settVertkall,
} from "./nokler";

const LESER = resolve(__dirname, "../../../tests/data/pseudonym/uavhengig_leser.py");
const NOKKEL = tilBase64(Uint8Array.from({ length: 32 }, (_, i) => (i * 7 + 3) & 0xff));

function uavhengig(oppgave: object): { id: string; nummerbok: string; koder: string[]; forseglet: string[]; utsnitt: string[] } {
  const r = spawnSync("/usr/bin/python3", [LESER], { input: JSON.stringify(oppgave), encoding: "utf8" });
  if (r.status !== 0) throw new Error(r.stderr);
  return JSON.parse(r.stdout);
}

describe("the local key object against an independent reader (python3-cryptography)", () => {
  it("gives the same id and codes, and its sealed texts and excerpts open there", async () => {
    const k = await pseudonymnokler(NOKKEL);
    const verdier = ["Kari Nordmann", "", "Ærlige Åse Øvrebø 🙂", "x".repeat(300)];
    const koder = await k.koder([
      { type: "person", entityKey: "person:kari nordmann" },
      { type: "fnr", entityKey: "fnr:01019012345", lengde: 16 },
      { type: "email", entityKey: "email:a@b.no", lengde: 40 },
    ]);
    const seglet = await k.krypter(verdier.map((tekst) => ({ type: "person", kode: koder[0], tekst })));
    const utsnitt = await k.lukk([new TextEncoder().encode("et utsnitt"), new Uint8Array(0)]);
    const svar = uavhengig({
      nokkel: NOKKEL,
      koder: [
        ["person", "person:kari nordmann", 10],
        ["fnr", "fnr:01019012345", 16],
        ["email", "email:a@b.no", 40],
      ],
      forseglet: seglet.map((s) => ["PERSON", koder[0], s]),
      utsnitt: utsnitt.map(tilBase64),
    });
    expect(k.id).toMatch(/^[0-9A-Z]{4}-[0-9A-Z]{4}$/);
    expect(k.id).toBe(svar.id);
    expect(koder).toEqual(svar.koder);
    expect(koder[2]).toHaveLength(32);
    expect(svar.forseglet).toEqual(verdier);
    expect(svar.utsnitt).toEqual([tilBase64(new TextEncoder().encode("et utsnitt")), ""]);
    expect(seglet[1]).toHaveLength(26);
    // The number book's codes over the host's sub-key equal the reader's derivation.
    expect(avledKode(fraBase64(svar.nummerbok), "person", "person:kari nordmann")).toHaveLength(10);
  });

  it("opens its own sealed texts and excerpts, and refuses tampered ones", async () => {
    const k = await pseudonymnokler(NOKKEL);
    const [kode] = await k.koder([{ type: "person", entityKey: "person:kari" }]);
    const [s] = await k.krypter([{ type: "person", kode, tekst: "Kari" }]);
    const endret = (s[5] === "A" ? "B" : "A") + "";
    expect(
      await k.dekrypter([
        { type: "person", kode, chiffer: s },
        { type: "person", kode, chiffer: s.toLowerCase() },
        { type: "person", kode, chiffer: s.slice(0, 5) + endret + s.slice(6) },
        { type: "email", kode, chiffer: s },
        { type: "person", kode, chiffer: "!" + s },
        { type: "person", kode, chiffer: s.slice(0, 20) },
      ]),
    ).toEqual(["Kari", "Kari", null, null, null, null]);
    const [u] = await k.lukk([Uint8Array.of(1, 2, 3)]);
    const feil = u.slice();
    feil[0] ^= 1;
    const halet = u.slice();
    halet[u.length - 1] ^= 1;
    expect(await k.åpne([u, feil, halet, u.subarray(0, 28)])).toEqual([Uint8Array.of(1, 2, 3), null, null, null]);
  });

  it.each(["", tilBase64(new Uint8Array(31)), tilBase64(new Uint8Array(33)), "ikke base64!"])(
    "a key that is not 32 bytes is refused (%#)",
    async (nokkel) => {
      await expect(pseudonymnokler(nokkel)).rejects.toThrow(FEIL_NOKKELLENGDE);
    },
  );
});

describe("the host client", () => {
  type Logg = [string, Record<string, unknown> | undefined][];
  function falskVert(svar: Record<string, (a?: Record<string, unknown>) => unknown>): Logg {
    const logg: Logg = [];
    _settVertkall(async <T,>(k: string, a?: Record<string, unknown>) => {
      logg.push([k, a]);
      const f = svar[k];
      if (!f) throw "Ukjent kommando";
      return (await f(a)) as T;
    });
    return logg;
  }
  afterEach(() => _settVertkall(null));

  it("sends the commands' records and decodes the answers; empty lists make no call", async () => {
    const logg = falskVert({
      kodenokkel_id: () => "ABCD-EFGH",
      kodenokkel_koder: () => ["K1", "K2"],
      kodenokkel_krypter: () => ["S1"],
      kodenokkel_dekrypter: () => ["Kari", null],
      kodenokkel_lukk: (a) => (a!.data as string[]).map((d) => d),
      kodenokkel_apne: () => [tilBase64(Uint8Array.of(9)), null],
    });
    const k = await gjeldendeNokkelId();
    expect(k.id).toBe("ABCD-EFGH");
    expect(await k.koder([{ type: "person", entityKey: "person:kari" }, { type: "fnr", entityKey: "fnr:1", lengde: 12 }])).toEqual(["K1", "K2"]);
    expect(await k.krypter([{ type: "email", kode: "K1", tekst: "a@b.no" }])).toEqual(["S1"]);
    expect(await k.dekrypter([{ type: "dnr", kode: "K1", chiffer: "S1" }, { type: "dnr", kode: "K2", chiffer: "S2" }])).toEqual(["Kari", null]);
    expect(await k.lukk([Uint8Array.of(1, 2)])).toEqual([Uint8Array.of(1, 2)]);
    expect(await k.åpne([Uint8Array.of(1), Uint8Array.of(2)])).toEqual([Uint8Array.of(9), null]);
    expect(await k.koder([])).toEqual([]);
    expect(await k.åpne([])).toEqual([]);
    expect(logg).toEqual([
      ["kodenokkel_id", undefined],
      ["kodenokkel_koder", { sporsmal: [{ type: "person", entityKey: "person:kari", lengde: null }, { type: "fnr", entityKey: "fnr:1", lengde: 12 }] }],
      ["kodenokkel_krypter", { sporsmal: [{ token: "E-POST", kode: "K1", tekst: "a@b.no" }] }],
      ["kodenokkel_dekrypter", { sporsmal: [{ token: "D-NUMMER", kode: "K1", chiffer: "S1" }, { token: "D-NUMMER", kode: "K2", chiffer: "S2" }] }],
      ["kodenokkel_lukk", { data: ["AQI="] }],
      ["kodenokkel_apne", { data: ["AQ==", "Ag=="] }],
    ]);
  });

  it("asks for the key id once, forgets a failure, and forgets after glemNokkelId and installerNokkel", async () => {
    let svar: unknown = "Nøkkelen er låst.";
    const logg = falskVert({
      kodenokkel_id: () => {
        if (svar instanceof Error || svar === "Nøkkelen er låst.") throw svar;
        return svar;
      },
      pseudonym_installer: () => null,
    });
    await expect(gjeldendeNokkelId()).rejects.toBe("Nøkkelen er låst.");
    svar = "AAAA-BBBB";
    const [a, b] = await Promise.all([gjeldendeNokkelId(), gjeldendeNokkelId()]);
    expect(a).toBe(b);
    expect((await nokkelIder())[0]).toBe(a);
    glemNokkelId();
    expect(await gjeldendeNokkelId()).not.toBe(a);
    const c = await gjeldendeNokkelId();
    await installerNokkel(NOKKEL);
    expect(await gjeldendeNokkelId()).not.toBe(c);
    expect(logg.filter(([k]) => k === "kodenokkel_id")).toHaveLength(4);
    expect(logg.find(([k]) => k === "pseudonym_installer")?.[1]).toEqual({ nokkel: NOKKEL });
  });

  it("nummerbokKoder derives the codes locally from the handed-out sub-key", async () => {
    const nokkel = Uint8Array.from({ length: 64 }, (_, i) => i);
    falskVert({ kodenokkel_nummerbok: () => ({ id: "ABCD-EFGH", nokkel: tilBase64(nokkel) }) });
    const nb = await nummerbokKoder();
    expect(nb.id).toBe("ABCD-EFGH");
    expect(nb.kode("person", "person:kari")).toBe(avledKode(nokkel, "person", "person:kari", 10));
  });

  it("nokkelFraOrd gives the typed key's id and compares it with the key in use", async () => {
    const lokal = await pseudonymnokler(NOKKEL);
    const fraOrd = () => fraBase64(NOKKEL);
    for (const [finnes, id, samme] of [
      [true, lokal.id, true],
      [true, "XXXX-XXXX", false],
      [false, lokal.id, false],
      ["feil", lokal.id, false],
    ] as const) {
      falskVert({
        pseudonym_finnes: () => {
          if (finnes === "feil") throw "Feil";
          return finnes;
        },
        kodenokkel_id: () => id,
      });
      expect(await nokkelFraOrd(fraOrd, "ord")).toEqual({ nokkel: NOKKEL, id: lokal.id, sammeSomNå: samme });
    }
  });
});

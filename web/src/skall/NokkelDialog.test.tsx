// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { tilBase64 } from "../grunn/tekstkoding";
import { tilGjenopprettingsord } from "../pseudonymer/gjenopprettingsord";
import { glemNokkelId, pseudonymnokler } from "../pseudonymer/nokler";
import { GJENOPPRETTET_HENDELSE, kontrollplasser, NokkelDialog, ordStemmer } from "./NokkelDialog";
import { brukNodeKrypto } from "./testkrypto";

// A stand-in host holding one key; key files and dialogs answer from here.
const stand = vi.hoisted(() => ({
  nokkel: "",
  kall: [] as { navn: string; args: Record<string, unknown> }[],
  filer: {} as Record<string, { nokkelId: string; nokkel: string }>,
  lagreSom: null as string | null,
  valgtFil: null as string | null,
  ider: new Map<string, string>(),
  /** The key status the host answers. */
  status: {} as Record<string, unknown>,
}));

vi.mock("../vert/vert", () => {
  const kallVert = async (navn: string, args: Record<string, unknown> = {}) => {
    stand.kall.push({ navn, args });
    switch (navn) {
      case "kodenokkel_id":
        return stand.ider.get(stand.nokkel);
      case "pseudonym_finnes":
        return true;
      case "nokkel_status":
        return stand.status;
      case "pseudonym_ord":
        return stand.nokkel;
      case "pseudonym_installer": {
        const forrige = stand.ider.get(stand.nokkel);
        stand.nokkel = String(args.nokkel);
        return forrige;
      }
      case "pseudonym_eksporter":
        return String(args.sti);
      case "pseudonym_nokkelfil_hode":
        return { nokkelId: stand.filer[String(args.sti)].nokkelId, laget: "2026-01-01" };
      case "pseudonym_importer_fil": {
        const f = stand.filer[String(args.sti)];
        if (args.passfrase !== "riktig passordfrase") throw "Feil passordfrase, eller filen er skadet.";
        const forrige = stand.ider.get(stand.nokkel)!;
        stand.nokkel = f.nokkel;
        return { nokkelId: f.nokkelId, samme: forrige === f.nokkelId, flyttet: forrige === f.nokkelId ? null : forrige, rolle: "eier" };
      }
      default:
        throw new Error(`uventet kall ${navn}`);
    }
  };
  return {
    kallVert,
    vert: {
      lagreNokkelfilSom: async (navn: string) => (stand.kall.push({ navn: "lagre", args: { navn } }), stand.lagreSom),
      velgNokkelfil: async () => stand.valgtFil,
      nokkelStatus: () => kallVert("nokkel_status"),
      pseudonymEksporter: (passfrase: string, nokkelId: string, laget: string, sti: string, ansvarligPassfrase?: string | null) =>
        kallVert("pseudonym_eksporter", { passfrase, nokkelId, laget, sti, ansvarligPassfrase }),
      pseudonymNokkelfilHode: (sti: string) => kallVert("pseudonym_nokkelfil_hode", { sti }),
      pseudonymImporterFil: (sti: string, passfrase: string) => kallVert("pseudonym_importer_fil", { sti, passfrase }),
    },
  };
});

brukNodeKrypto();

const A = tilBase64(Uint8Array.from({ length: 32 }, (_, i) => (i * 11 + 3) & 0xff));
const B = tilBase64(Uint8Array.from({ length: 32 }, (_, i) => (i * 13 + 5) & 0xff));
let idA = "";
let idB = "";
const ordFor = (b64: string) => tilGjenopprettingsord(Uint8Array.from(atob(b64), (c) => c.charCodeAt(0)));

beforeAll(async () => {
  idA = (await pseudonymnokler(A)).id;
  idB = (await pseudonymnokler(B)).id;
  stand.ider = new Map([
    [A, idA],
    [B, idB],
  ]);
});

beforeEach(() => {
  stand.nokkel = A;
  stand.kall = [];
  stand.lagreSom = null;
  stand.valgtFil = null;
  localStorage.clear();
  glemNokkelId();
});
afterEach(cleanup);

const kalt = (navn: string) => stand.kall.filter((k) => k.navn === navn);
const knapp = (navn: string | RegExp) => screen.getByRole("button", { name: navn }) as HTMLButtonElement;
const iDag = () => new Date().toISOString().slice(0, 10);

async function åpneDialog(rolle?: { rolle: string; virksomhet: string | null; eksport: boolean }) {
  const onLukk = vi.fn();
  stand.status = { rolle: "eier", virksomhet: null, eksport: true, venter: false, pakke: null, samarbeid: [], ...rolle };
  render(<NokkelDialog onLukk={onLukk} />);
  await screen.findByRole("region", { name: "Virksomhet" });
  if (rolle?.rolle !== "medlem") await screen.findByText(idA);
  return onLukk;
}

describe("check words", () => {
  it("draws three distinct rising positions from 1 to 24, and skips bytes that would favour some", () => {
    for (let i = 0; i < 200; i++) {
      const p = kontrollplasser();
      expect(p).toHaveLength(3);
      expect(new Set(p).size).toBe(3);
      expect([...p].sort((a, b) => a - b)).toEqual(p);
      for (const x of p) expect(x >= 1 && x <= 24).toBe(true);
    }
    expect(kontrollplasser(() => Uint8Array.from([250, 240, 23, 47, 0, 255, 1, 2]))).toEqual([1, 2, 24]);
  });

  it.each([
    ["four letters", "abso", "absolutt", true],
    ["the whole word, in capitals and blanks", "  ABSOLUTT ", "absolutt", true],
    ["five letters that are not the whole word", "absol", "absolutt", false],
    ["three letters", "abs", "absolutt", false],
    ["another word", "bygg", "absolutt", false],
  ])("%s", (_n, skrevet, ord, svar) => {
    expect(ordStemmer(skrevet, ord)).toBe(svar);
  });
});

describe("the «Nøkkel» dialog", () => {
  it("a member sees no key section; Escape and «Lukk» close", async () => {
    const onLukk = await åpneDialog({ rolle: "medlem", virksomhet: "Etaten", eksport: true });
    expect(screen.queryByRole("region", { name: "Pseudonymnøkkelen" })).toBeNull();
    expect(document.activeElement).toBe(knapp("Lukk"));
    fireEvent.keyDown(window, { key: "Escape" });
    await userEvent.click(knapp("Lukk"));
    expect(onLukk).toHaveBeenCalledTimes(2);
  });

  it("shows the words, checks three of them, and marks the key secured", async () => {
    await åpneDialog();
    expect(screen.getByText(/ikke sikret ennå/)).toBeTruthy();
    expect(screen.getByText(idA).getAttribute("title")).toMatch(/^Nøkkel-ID-en er bare et kjennetegn/);
    await userEvent.click(knapp("Sikkerhetskopi …"));
    await userEvent.click(knapp("De 24 ordene …"));
    const liste = await screen.findByRole("list", { name: "De 24 ordene" });
    const ord = ordFor(A);
    expect([...liste.querySelectorAll("li")].map((li) => li.textContent!.replace(/^\d+\s*/, ""))).toEqual(ord);
    const tekst = screen.getByText(/^Kontroll: skriv ord nummer/).textContent!;
    const plasser = /nummer (\d+), (\d+), (\d+) slik/.exec(tekst)!.slice(1).map(Number);
    const ferdig = knapp("Jeg har skrevet dem ned");
    expect(ferdig.disabled).toBe(true);
    // A wrong word first.
    for (const [i, p] of plasser.entries()) await userEvent.type(screen.getByLabelText(`Ord ${p}`), i === 0 ? "zzzz" : ord[p - 1].slice(0, 4));
    await userEvent.click(ferdig);
    expect(screen.getByRole("alert").textContent).toBe("Ett eller flere av ordene stemmer ikke. Se over det du skrev ned.");
    await userEvent.clear(screen.getByLabelText(`Ord ${plasser[0]}`));
    await userEvent.type(screen.getByLabelText(`Ord ${plasser[0]}`), ord[plasser[0] - 1].slice(0, 4).toUpperCase());
    await userEvent.click(knapp("Jeg har skrevet dem ned"));
    expect(screen.getByRole("status").textContent).toBe("Ordene er bekreftet. Oppbevar arket trygt, og ikke som bilde eller fil på maskinen.");
    expect(localStorage.getItem(`vuzuv.nøkkel.sikret.${idA}`)).toBe(`ordene bekreftet ${iDag()}`);
    expect(screen.getByText(new RegExp(`sikret \\(ordene bekreftet ${iDag()}\\)`))).toBeTruthy();
    expect(screen.queryByRole("list", { name: "De 24 ordene" })).toBeNull();
  });

  it("words of the key in use change nothing; words of another key install it after a warning", async () => {
    const hendelser: Event[] = [];
    window.addEventListener(GJENOPPRETTET_HENDELSE, (e) => hendelser.push(e));
    await åpneDialog();
    await userEvent.click(knapp("Gjenopprett …"));
    await userEvent.click(knapp("Med de 24 ordene …"));
    const felt = screen.getByLabelText("De 24 ordene, i rekkefølge. Fire bokstaver av hvert holder.");
    expect(knapp("Kontroller ordene").disabled).toBe(true);
    fireEvent.change(felt, { target: { value: ordFor(A).map((o) => o.slice(0, 4)).join(" ") } });
    await userEvent.click(knapp("Kontroller ordene"));
    await screen.findByText(`Dette er nøkkel ${idA}, den som alt er i bruk.`);
    await userEvent.click(knapp("Ferdig"));
    expect(screen.getByRole("status").textContent).toBe(`Dette er nøkkelen som alt er i bruk (${idA}). Ingenting er endret.`);
    expect(kalt("pseudonym_installer")).toHaveLength(0);

    await userEvent.click(knapp("Gjenopprett …"));
    await userEvent.click(knapp("Med de 24 ordene …"));
    fireEvent.change(screen.getByLabelText(/^De 24 ordene/), { target: { value: ordFor(B).join("\n") } });
    await userEvent.click(knapp("Kontroller ordene"));
    expect((await screen.findByText(new RegExp(`^Dette er nøkkel ${idB}, ikke den Vuzuv bruker nå \\(${idA}\\)`))).textContent).toContain(
      `Nye kopier får koder fra nøkkel ${idB}.`,
    );
    await userEvent.click(knapp(`Bytt til nøkkel ${idB}`));
    await waitFor(() =>
      expect(screen.getByRole("status").textContent).toBe(
        `Nøkkel ${idB} er tatt i bruk. Den forrige er lagt til side i Vuzuv og brukes fortsatt til å gjøre om eldre kopier.`,
      ),
    );
    expect(kalt("pseudonym_installer")[0].args).toEqual({ nokkel: B });
    expect(localStorage.getItem(`vuzuv.nøkkel.sikret.${idB}`)).toBe(`ordene ${iDag()}`);
    expect(hendelser).toHaveLength(1);
    // The dialog asks the key id again: the new key is shown.
    await screen.findByText(idB);
  });

  it("words that do not make a key show the word check's error", async () => {
    await åpneDialog();
    await userEvent.click(knapp("Gjenopprett …"));
    await userEvent.click(knapp("Med de 24 ordene …"));
    const ord = ordFor(A);
    fireEvent.change(screen.getByLabelText(/^De 24 ordene/), { target: { value: [...ord.slice(0, 23), ord[0]].join(" ") } });
    await userEvent.click(knapp("Kontroller ordene"));
    expect((await screen.findByRole("alert")).textContent).not.toBe("");
    expect(kalt("pseudonym_installer")).toHaveLength(0);
  });

  it("a key file needs 12 characters typed twice alike, and is saved under the key's name", async () => {
    await åpneDialog();
    await userEvent.click(knapp("Sikkerhetskopi …"));
    await userEvent.click(knapp("Nøkkelfil …"));
    const [første, andre] = screen.getAllByLabelText(/^Passordfrase \(minst 12 tegn\)$|^Skriv den en gang til$/);
    await userEvent.type(første, "elleve tegn");
    await userEvent.type(andre, "elleve tegn");
    expect(knapp("Lagre nøkkelfil…").disabled).toBe(true);
    await userEvent.type(andre, "!");
    expect(screen.getByText("Passordfrasene er ikke like.")).toBeTruthy();
    await userEvent.type(første, "!");
    expect(screen.queryByText("Passordfrasene er ikke like.")).toBeNull();
    // The eye shows what was typed.
    const øye = screen.getAllByRole("button", { name: "Vis passordfrasen" })[0];
    await userEvent.click(øye);
    expect((første as HTMLInputElement).type).toBe("text");
    expect(øye.getAttribute("aria-pressed")).toBe("true");
    expect(øye.getAttribute("aria-label")).toBe("Skjul passordfrasen");
    // A cancelled save dialog changes nothing.
    await userEvent.click(knapp("Lagre nøkkelfil…"));
    expect(kalt("lagre")[0].args).toEqual({ navn: `Vuzuv-nøkkel ${idA}.zurezerorav` });
    expect(kalt("pseudonym_eksporter")).toHaveLength(0);
    stand.lagreSom = "/hjem/Vuzuv-nøkkel.zurezerorav";
    await userEvent.click(knapp("Lagre nøkkelfil…"));
    await waitFor(() =>
      expect(screen.getByRole("status").textContent).toBe(
        "Nøkkelfilen er lagret og kontrollert: /hjem/Vuzuv-nøkkel.zurezerorav. Ta vare på den og passordfrasen hver for seg.",
      ),
    );
    expect(kalt("pseudonym_eksporter")[0].args).toEqual({
      passfrase: "elleve tegn!",
      nokkelId: idA,
      laget: iDag(),
      sti: "/hjem/Vuzuv-nøkkel.zurezerorav",
      ansvarligPassfrase: null,
    });
    expect(localStorage.getItem(`vuzuv.nøkkel.sikret.${idA}`)).toBe(`nøkkelfil ${iDag()}`);
  });

  it("a key file of another key warns before «Bytt til nøkkel», and a wrong passphrase shows the host's error", async () => {
    stand.filer["/f/b.zurezerorav"] = { nokkelId: idB, nokkel: B };
    stand.valgtFil = "/f/b.zurezerorav";
    await åpneDialog();
    await userEvent.click(knapp("Gjenopprett …"));
    await userEvent.click(knapp("Fra nøkkelfil …"));
    await userEvent.click(knapp("Velg nøkkelfil…"));
    await screen.findByText(`Nøkkelfil for nøkkel ${idB}, ikke den Vuzuv bruker nå (${idA}). Nøkkelen i bruk legges til side, ikke slettet.`);
    const felt = screen.getByLabelText("Passordfrasen til nøkkelfilen");
    await userEvent.type(felt, "feil");
    await userEvent.click(knapp(`Bytt til nøkkel ${idB}`));
    expect((await screen.findByRole("alert")).textContent).toBe("Feil passordfrase, eller filen er skadet.");
    await userEvent.clear(felt);
    await userEvent.type(felt, "riktig passordfrase");
    await act(async () => knapp(`Bytt til nøkkel ${idB}`).click());
    await waitFor(() =>
      expect(screen.getByRole("status").textContent).toBe(
        `Nøkkel ${idB} er tatt i bruk. Den forrige er lagt til side i Vuzuv og brukes fortsatt til å gjøre om eldre kopier.`,
      ),
    );
    expect(localStorage.getItem(`vuzuv.nøkkel.sikret.${idB}`)).toBe(`nøkkelfil ${iDag()}`);
    await screen.findByText(idB);
  });

  it("the key officer types the officer passphrase before the words are shown or a key file is saved", async () => {
    await åpneDialog({ rolle: "ansvarlig", virksomhet: "Etaten", eksport: true });
    await userEvent.click(knapp("Sikkerhetskopi …"));
    await userEvent.click(knapp("De 24 ordene …"));
    expect(screen.queryByRole("list", { name: "De 24 ordene" })).toBeNull();
    expect(kalt("pseudonym_ord")).toHaveLength(0);
    expect(knapp("Vis ordene").disabled).toBe(true);
    await userEvent.type(screen.getByLabelText("Passordfrasen din som nøkkelansvarlig"), "ansvarlig frase");
    await userEvent.click(knapp("Vis ordene"));
    await screen.findByRole("list", { name: "De 24 ordene" });
    expect(kalt("pseudonym_ord")[0].args).toEqual({ ansvarligPassfrase: "ansvarlig frase" });

    await userEvent.click(knapp("Sikkerhetskopi …"));
    await userEvent.click(knapp("Nøkkelfil …"));
    await userEvent.type(screen.getByLabelText(/^Passordfrase \(minst/), "tolv tegn her");
    await userEvent.type(screen.getByLabelText("Skriv den en gang til"), "tolv tegn her");
    expect(knapp("Lagre nøkkelfil…").disabled).toBe(true);
    await userEvent.type(screen.getByLabelText("Passordfrasen din som nøkkelansvarlig"), "ansvarlig frase");
    stand.lagreSom = "/hjem/n.zurezerorav";
    await userEvent.click(knapp("Lagre nøkkelfil…"));
    await waitFor(() => expect(kalt("pseudonym_eksporter")[0]?.args.ansvarligPassfrase).toBe("ansvarlig frase"));
  });

  it("with export switched off there is no backup button, only the notice", async () => {
    await åpneDialog({ rolle: "eier", virksomhet: "Etaten", eksport: false });
    expect(screen.queryByRole("button", { name: "Sikkerhetskopi …" })).toBeNull();
    expect(screen.getByText("Virksomheten har slått av eksport av nøkkelen.")).toBeTruthy();
    expect(knapp("Gjenopprett …").disabled).toBe(false);
  });
});

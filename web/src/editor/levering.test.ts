// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { finnFunn } from "../detect/finnfunn";
import { ingenGrupperTekst } from "../detect/grupper";
import { hentTekst } from "../documents/tekstuttrekk";
import { SYSTEMTEKSTER } from "../grunn/systemtekster";
import { _nullstillInnstillinger, lagret } from "../innstillinger/lagret";
import { settStatus } from "../retningslinjer/register";
import { forklarSkrivefeil, INGENTING_MERKET, PRØVE_START, ulesbareTekst, ulestTekst, uavklartTekst, type Hinder, type Kopiforespørsel, type Kopiresultat } from "./levering";
import { Mappevisning, type Lestfil, type Mappevalg } from "./mappevisning";
import { tekstGjengiver } from "./visning/tekst";

async function lesFil(i: number, tekst: string): Promise<Lestfil> {
  const navn = `fil${i + 1}.txt`;
  const uttrekk = await hentTekst({ ext: "txt" }, new TextEncoder().encode(tekst));
  return { id: `doc-${i}`, name: navn, ext: "txt", path: `/m/${navn}`, relative: navn, size: tekst.length, ...uttrekk } as Lestfil;
}

const skjermer: Mappevisning[] = [];
async function skjerm(tekster: string[], valg: Partial<Mappevalg> = {}) {
  const rot = document.createElement("div");
  document.body.append(rot);
  const filer = await Promise.all(tekster.map((x, i) => lesFil(i, x)));
  const mv = new Mappevisning({
    rot, tittel: "saken", filer: filer.map((f) => ({ id: f.id, navn: f.relative, ext: f.ext })), gjengivere: [tekstGjengiver],
    hentBytes: async () => new Uint8Array(), kilde: "/m", ...valg,
  });
  mv.skanningStart();
  const funn = filer.flatMap((f) => finnFunn(f.text, f.id).map((x) => ({ ...x, accepted: true })));
  for (const f of filer) mv.filLest(f, funn.filter((x) => x.fileId === f.id), true);
  await mv.skanningFerdig(filer, funn, true);
  await vi.waitFor(() => expect(rot.querySelector(".doc")).not.toBeNull());
  skjermer.push(mv);
  return { mv, rot };
}

/** A trial the test resolves by hand. */
function styrtPrøve() {
  const kall: { f: Kopiforespørsel; svar: (h: Hinder[]) => void; avvis: (e: Error) => void }[] = [];
  const prøvKopier = vi.fn((f: Kopiforespørsel) => new Promise<Hinder[]>((svar, avvis) => void kall.push({ f, svar, avvis })));
  return { kall, prøvKopier };
}

/** The dialog for all files, its trial started: the moment before the start passes on a stopped clock. */
async function åpneMedPrøve(mv: Mappevisning) {
  vi.useFakeTimers();
  mv.eksporter("alle");
  await vi.advanceTimersByTimeAsync(PRØVE_START);
  vi.useRealTimers();
}

/** The screen with its delivery made through a trial that finds nothing: the done dialog is open. */
async function levert(valg: Partial<Mappevalg>) {
  const { kall, prøvKopier } = styrtPrøve();
  const { mv, rot } = await skjerm(KARI, { prøvKopier, ...valg });
  await åpneMedPrøve(mv);
  await vi.waitFor(() => expect(kall).toHaveLength(1));
  kall[0].svar([]);
  await vi.waitFor(() => expect(lagKnapp(rot).disabled).toBe(false));
  lagKnapp(rot).click();
  await vi.waitFor(() => expect(rot.querySelector(".lv-ferdig")).not.toBeNull());
  return rot;
}

const dialog = (rot: HTMLElement) => rot.querySelector<HTMLElement>(".lv-dialog");
const lagKnapp = (rot: HTMLElement) => rot.querySelector<HTMLButtonElement>('[data-lv="lag"]')!;
const KARI = ["Møte med Kari Nordmann om saken.\n", "Kari Nordmann ringte igjen.\n"];

beforeEach(() => {
  _nullstillInnstillinger();
  localStorage.clear();
});
afterEach(() => {
  for (const mv of skjermer.splice(0)) mv.lukk();
  vi.useRealTimers();
  document.body.replaceChildren();
});

describe("write errors in words", () => {
  it.each([
    ["Permission denied (os error 13)", "Vuzuv har ikke lov til å skrive kopiene der."],
    ["Operation not permitted (os error 1)", "Vuzuv har ikke lov til å skrive kopiene der."],
    ["Access is denied. (os error 5)", "Vuzuv har ikke lov til å skrive kopiene der."],
    ["No space left on device (os error 28)", "Det er ikke plass til kopiene på disken."],
    ["Read-only file system (os error 30)", "Disken kan bare leses."],
    ["No such file or directory (os error 2)", "Mappen eller filen finnes ikke lenger."],
    ["The process cannot access the file because it is being used by another process.", "En av filene er åpen i et annet program."],
    // The host's own texts, from the one table both sides read.
    ...([
      ["EACCES", "Vuzuv har ikke lov til å skrive kopiene der."],
      ["EPERM", "Vuzuv har ikke lov til å skrive kopiene der."],
      ["ENOSPC", "Det er ikke plass til kopiene på disken."],
      ["EDQUOT", "Det er ikke plass til kopiene på disken."],
      ["EROFS", "Disken kan bare leses."],
      ["ENOENT", "Mappen eller filen finnes ikke lenger."],
      ["EBUSY", "En av filene er åpen i et annet program."],
    ] as const).map(([feil, start]) => [`Kunne ikke lagre /srv/sak-klar/brev.docx: ${SYSTEMTEKSTER[feil]}`, start]),
  ])("%s", (melding, start) => {
    const ut = forklarSkrivefeil(melding);
    expect(ut.startsWith(start)).toBe(true);
    expect(ut.endsWith(`(${melding})`)).toBe(true);
  });

  it.each(["Host is down (os error 112)", "No such process (os error 3)", "Broken pipe (os error 32)", "noe helt annet (os error 99)"])(
    "leaves %s unchanged", (melding) => expect(forklarSkrivefeil(melding)).toBe(melding),
  );
});

describe("the dialog's lines", () => {
  it.each([
    [[{ navn: "a.doc", grunn: "kryptert" }], "1 fil blir ikke med, Vuzuv kunne ikke lese den: a.doc (kryptert)."],
    [[{ navn: "a", grunn: "x" }, { navn: "b", grunn: "x" }], "2 filer blir ikke med (x): a, b."],
    [[{ navn: "a", grunn: "x" }, { navn: "b", grunn: "y" }], "2 filer blir ikke med, Vuzuv kunne ikke lese dem: a (x), b (y)."],
    [["a", "b", "c", "d", "e", "f"].map((navn) => ({ navn, grunn: "z" })), "6 filer blir ikke med (z): a, b, c, d og 2 til."],
  ])("unreadable %#", (filer, tekst) => expect(ulesbareTekst(filer)).toBe(tekst));

  it.each([
    [["a"], 1, "Du har ikke lest alt i «a»."],
    [["a", "b", "c"], 5, "Du har ikke lest alt i «a», «b» og «c»."],
    [["a", "b", "c", "d"], 9, "Du har ikke lest alt i 4 filer, blant annet «a», «b», «c»."],
    [["a", "b", "c", "d"], 4, "Du har ikke lest gjennom noen av de 4 filene."],
    [[], 4, ""],
  ])("unread %#", (ulest, n, tekst) => expect(ulestTekst(ulest, n)).toBe(tekst));

  it("counts unresolved places", () => {
    expect(uavklartTekst(1)).toBe("1 sted er uavklart. De skjules hvis du går videre.");
    expect(uavklartTekst(3)).toBe("3 steder er uavklart. De skjules hvis du går videre.");
  });
});

describe("the trial run", () => {
  // The dialog stood unpainted for seconds while the trial ran: it opens at once, says it checks, counts files as they are checked.
  it.each([
    ["before the trial starts", false],
    ["while a trial a change started already runs", true],
  ])("the dialog opened %s shows the check at work and fills in as it runs", async (_når, iGang) => {
    const kall: { fram: (i: number, n: number) => void; svar: (h: Hinder[]) => void }[] = [];
    const prøvKopier = vi.fn((_f: Kopiforespørsel, fram: (i: number, n: number) => void) => new Promise<Hinder[]>((svar) => void kall.push({ fram, svar })));
    const { mv, rot } = await skjerm(KARI, { prøvKopier });
    vi.useFakeTimers();
    if (iGang) {
      mv.settSteder([mv.ut.steder[0]], "behold", []);
      await vi.advanceTimersByTimeAsync(2000);
      kall[0].fram(0, 2);
    }
    mv.eksporter("alle");
    expect(dialog(rot)).not.toBeNull();
    expect(rot.querySelector(".lv-går")?.textContent).toBe(`Vuzuv kontrollerer kopiene … ${iGang ? "1 av 2" : ""}`);
    expect(lagKnapp(rot).disabled).toBe(false);
    await vi.advanceTimersByTimeAsync(500);
    expect(kall).toHaveLength(1);
    kall[0].fram(1, 2);
    expect(rot.querySelector(".lv-teller")?.textContent).toBe("2 av 2");
    kall[0].svar([]);
    await vi.advanceTimersByTimeAsync(10);
    expect(rot.querySelector(".lv-går")).toBeNull();
    expect(rot.querySelector(".lv-provebox")?.textContent).toBe("Kontrollen fant ikke noe av det som skal skjules, i kopiene.");
  });

  it("ignores a trial whose state changed while it ran and runs the next one afterwards", async () => {
    const { kall, prøvKopier } = styrtPrøve();
    const { mv, rot } = await skjerm(KARI, { prøvKopier });
    vi.useFakeTimers();
    mv.eksporter("alle");
    await vi.advanceTimersByTimeAsync(500);
    expect(kall).toHaveLength(1);
    expect(rot.querySelector(".lv-går")?.textContent).toContain("Vuzuv kontrollerer kopiene");

    // One decision while the trial runs.
    const sted = mv.ut.steder[0];
    mv.settSteder([sted], "behold", []);
    await vi.advanceTimersByTimeAsync(2500);
    expect(kall).toHaveLength(1);
    kall[0].svar([{ navn: "fil1.txt", grunn: "x", funn: [{ verdi: "Kari", type: "Person", sted: "i teksten" }], skrives: true }]);
    await vi.advanceTimersByTimeAsync(10);
    expect(rot.querySelector(".lv-provebox")?.textContent).not.toContain("I én kopi står noe igjen");
    expect(kall).toHaveLength(2);
    expect(kall[1].f.lager.steder[sted.nøkkel]?.st).toBe("behold");
    kall[1].svar([]);
    await vi.advanceTimersByTimeAsync(10);
    expect(rot.querySelector(".lv-provebox")?.textContent).toContain("Kontrollen fant ikke noe av det som skal skjules, i kopiene.");
  });

  it("starts the copies only after a running trial has ended", async () => {
    const { kall, prøvKopier } = styrtPrøve();
    const lagKopier = vi.fn(async (): Promise<Kopiresultat> => ({ mappe: "/srv/saken-klar", antall: 2 }));
    const { mv, rot } = await skjerm(KARI, { prøvKopier, lagKopier });
    vi.useFakeTimers();
    mv.eksporter("alle");
    await vi.advanceTimersByTimeAsync(500);
    lagKnapp(rot).click();
    expect(lagKnapp(rot).textContent).toBe("Lager kopiene …");
    await vi.advanceTimersByTimeAsync(1000);
    expect(lagKopier).not.toHaveBeenCalled();
    kall[0].svar([]);
    await vi.advanceTimersByTimeAsync(200);
    expect(lagKopier).toHaveBeenCalledTimes(1);
    const ferdig = rot.querySelector(".lv-ferdig")!;
    expect(dialog(rot)).toBeNull();
    expect(ferdig.textContent).toContain("2 kopier er laget. Originalene ligger urørt. Les gjennom før du deler dem.");
    expect(ferdig.textContent).toContain("srv/saken-klar/");
    expect(ferdig.textContent).toContain("Kodelisten ligger bakerst i hver kopi.");
  });

  it("says nothing is marked and keeps the make button off", async () => {
    const { kall, prøvKopier } = styrtPrøve();
    const { mv, rot } = await skjerm(KARI, { prøvKopier });
    vi.useFakeTimers();
    mv.eksporter("alle");
    await vi.advanceTimersByTimeAsync(500);
    kall[0].avvis(new Error(ingenGrupperTekst()));
    await vi.advanceTimersByTimeAsync(10);
    expect(rot.querySelector(".lv-ingenting")?.textContent).toBe(INGENTING_MERKET);
    expect(lagKnapp(rot).disabled).toBe(true);
  });
});

describe("«Åpne kopiene»", () => {
  it.each([
    ["a file manager opens the folder", true],
    ["no file manager answers", false],
  ])("%s", async (_navn, åpnet) => {
    const lagKopier = vi.fn(async (): Promise<Kopiresultat> => ({ mappe: "/srv/saken-klar", antall: 2 }));
    const åpneKopier = vi.fn(async () => åpnet);
    const skrevet: string[] = [];
    Object.defineProperty(navigator, "clipboard", { configurable: true, value: { writeText: async (t: string) => void skrevet.push(t) } });
    const rot = await levert({ lagKopier, åpneKopier });
    rot.querySelector<HTMLElement>('[data-lv="apne"]')!.click();
    await vi.waitFor(() => expect(åpneKopier).toHaveBeenCalledWith("/srv/saken-klar"));
    if (åpnet) {
      await vi.waitFor(() => expect(rot.querySelector(".lv-ferdig")).toBeNull());
      return;
    }
    const sti = rot.querySelector<HTMLElement>(".lv-sti")!;
    await vi.waitFor(() => expect(sti.hidden).toBe(false));
    expect(sti.textContent).toContain("Ingen filbehandler svarte. Mappen ligger her:/srv/saken-klar");
    sti.querySelector<HTMLElement>('[data-lv="kopier-sti"]')!.click();
    await vi.waitFor(() => expect(skrevet).toEqual(["/srv/saken-klar"]));
    await vi.waitFor(() => expect(sti.querySelector('[data-lv="kopier-sti"]')?.textContent).toBe("Kopiert"));
    expect(rot.querySelector(".lv-ferdig")).not.toBeNull();
  });
});

describe("«Prøv igjen» in the done dialog", () => {
  it.each([
    ["a copy failed: offered, and the try goes into the same folder with only that file", ["doc-0"], true],
    ["every copy was made: not offered", undefined, false],
  ])("%s", async (_navn, feilet, tilbys) => {
    const svar: Kopiresultat[] = [
      { mappe: "/srv/saken-klar", antall: 0, merknad: "Denne kopien ble ikke laget: a.pdf: Bildeleseren svarte ikke på 90 sekunder.", ...(feilet ? { feilet } : {}) },
      { mappe: "/srv/saken-klar", antall: 1, fortsatt: true },
    ];
    const lagKopier = vi.fn(async (_f: Kopiforespørsel): Promise<Kopiresultat> => svar.shift()!);
    const rot = await levert({ lagKopier });
    const igjen = rot.querySelector<HTMLButtonElement>('[data-lv="igjen"]');
    expect(!!igjen).toBe(tilbys);
    if (!igjen) return;
    igjen.click();
    await vi.waitFor(() => expect(lagKopier).toHaveBeenCalledTimes(2));
    const [første, andre] = lagKopier.mock.calls.map((c) => c[0]);
    expect([andre.filer, andre.forsøk, andre.kodeform]).toEqual([["doc-0"], { mappe: "/srv/saken-klar", nr: 2 }, første.kodeform]);
    await vi.waitFor(() => expect(rot.querySelector(".lv-ferdig")?.textContent).toContain("1 kopi er lagt i kopimappen fra sist"));
    expect(rot.querySelectorAll(".lv-ferdig")).toHaveLength(1);
    expect(rot.querySelector('[data-lv="igjen"]')).toBeNull();
  });
});

describe("the delivery dialog", () => {
  it("falls back to all files when the selection is emptied with the dialog open", async () => {
    const { mv, rot } = await skjerm([...KARI, "Ingenting her.\n"], { prøvKopier: async () => [] });
    for (const id of ["doc-0", "doc-1"])
      rot.querySelector(`.mv-fil[data-id="${id}"]`)!.dispatchEvent(new MouseEvent("click", { bubbles: true, ctrlKey: true }));
    expect(mv.valgteFiler).toEqual(["doc-0", "doc-1"]);
    rot.querySelector<HTMLElement>('[data-act="lag-kopier"]')!.click();
    expect(rot.querySelector<HTMLInputElement>('[data-lv="modus"][value="valgte"]')!.checked).toBe(true);
    expect(lagKnapp(rot).textContent).toBe("Lag 2\u00a0kopier");
    expect(rot.querySelector(".lv-fjernes")?.textContent).toContain("Gjelder bare de valgte filene.");
    rot.querySelector<HTMLElement>('[data-act="ta-bort-utvalg"]')!.click();
    expect(rot.querySelector<HTMLInputElement>('[data-lv="modus"][value="alle"]')!.checked).toBe(true);
    expect(lagKnapp(rot).textContent).toBe("Lag 3\u00a0kopier");
  });

  it.each([
    [false, null],
    [true, { standard: "offl. § 13 jf. fvl. § 13 første ledd nr. 1", perType: { fnr: "offl. § 26 femte ledd", dnr: "offl. § 26 femte ledd" } }],
  ])("passes the legal basis only when shown on black fields (%s)", async (på, ventet) => {
    if (på) lagret.skriv("hjemmel", JSON.stringify({ på: true }));
    const lagKopier = vi.fn(async (_f: Kopiforespørsel): Promise<Kopiresultat> => ({ mappe: "/srv/saken-sladdet", antall: 1 }));
    const { mv, rot } = await skjerm(KARI, { lagKopier });
    mv.eksporter("alle");
    const svart = rot.querySelector<HTMLInputElement>('[data-lv="form"][value="svart"]')!;
    svart.checked = true;
    svart.dispatchEvent(new Event("change", { bubbles: true }));
    expect(lagret.les("kodeform")).toBe("svart");
    expect(rot.querySelector(".lv-hjemmel")?.textContent).toContain("Vis hjemmel på sladden");
    await mv.levering.lag();
    expect(lagKopier.mock.calls[0][0].hjemmel).toEqual(ventet);
    expect(lagKopier.mock.calls[0][0].kodeform).toBe("svart");
    expect(rot.querySelector(".lv-ferdig")?.textContent).toContain("Kopiene er PDF-er med svart sladd.");
  });

  it("shows an explained write error in the dialog and lets the user retry", async () => {
    let n = 0;
    const lagKopier = vi.fn(async (): Promise<Kopiresultat> => {
      if (n++ === 0) throw new Error("Permission denied (os error 13)");
      return { mappe: "/srv/saken-klar", antall: 2, merknad: "Laget, men noe står igjen: fil1.txt: x" };
    });
    const { mv, rot } = await skjerm(KARI, { lagKopier });
    mv.eksporter("alle");
    await mv.levering.lag();
    expect(rot.querySelector(".lv-feil")?.textContent).toBe(
      "Vuzuv har ikke lov til å skrive kopiene der. Velg en mappe du kan lagre filer i, eller sjekk tilgangen til mappen. (Permission denied (os error 13))",
    );
    expect(lagKnapp(rot).disabled).toBe(false);
    await mv.levering.lag();
    expect(rot.querySelector(".lv-ferdig")?.textContent).toContain("Laget, men noe står igjen: fil1.txt: x");
  });

  it("turns an entity off and on again by its chip, as one undo step each", async () => {
    const { mv, rot } = await skjerm(KARI, { prøvKopier: async () => [] });
    mv.eksporter("alle");
    const brikke = () => [...rot.querySelectorAll<HTMLElement>(".lv-brikke")].find((b) => b.textContent?.startsWith("Kari Nordmann"))!;
    expect(brikke().classList.contains("på")).toBe(true);
    const før = mv.angrestakk;
    brikke().click();
    expect(mv.ut.steder.filter((s) => mv.ut.opplysninger[s.ent].verdi === "Kari Nordmann").every((s) => s.st === "behold")).toBe(true);
    expect(brikke().classList.contains("på")).toBe(false);
    expect(mv.angrestakk).toBe(før + 1);
    brikke().click();
    expect(brikke().classList.contains("på")).toBe(true);
  });

  it.each([
    ["a value the original holds: its first hit in that file", "Kari Nordmann", "2 av 2"],
    ["a value only the copy holds: the search says so", "S2FyaSBOb3JkbWFubg==", "0"],
  ])("«Vis» closes the dialog, opens the file and searches for %s", async (_navn, verdi, tall) => {
    const { mv, rot } = await skjerm([...KARI, "Ingenting her.\n"], {
      prøvKopier: async () => [{ fileId: "doc-1", navn: "fil2.txt", grunn: "", funn: [{ verdi, type: "Person", sted: "i teksten" }], skrives: true }],
    });
    await åpneMedPrøve(mv);
    const vis = await vi.waitFor(() => {
      const b = rot.querySelector<HTMLElement>('.lv-hinder [data-lv="vis"]');
      if (!b) throw new Error("ingen rad ennå");
      return b;
    }, { timeout: 2000 });
    vis.click();
    expect(dialog(rot)).toBeNull();
    await vi.waitFor(() => expect(rot.querySelector<HTMLInputElement>(".sok-felt")!.value).toBe(verdi));
    expect(rot.querySelector<HTMLElement>(".mv-fil.on")?.dataset.id).toBe("doc-1");
    expect(rot.querySelector(".sok-tall")!.textContent).toBe(tall);
    expect(rot.querySelector<HTMLElement>(".sok-liste")!.hidden).toBe(false);
  });

  it("escapes file names and values in the dialog", async () => {
    const { mv, rot } = await skjerm(KARI, {
      prøvKopier: async () => [{ fileId: "doc-0", navn: "<img src=x onerror=alert(1)>.txt", grunn: "<b>x</b>", funn: [], skrives: false }],
    });
    mv.sett(settStatus(mv.lager, mv.ut.steder[0].nøkkel, "bytt"));
    await åpneMedPrøve(mv);
    await vi.waitFor(() => expect(rot.querySelector(".lv-hinder")).not.toBeNull(), { timeout: 2000 });
    expect(rot.querySelector(".lv-dialog img, .lv-dialog b.x")).toBeNull();
    expect(rot.querySelector(".lv-hinder")!.textContent).toContain("<img src=x onerror=alert(1)>.txt");
    expect(rot.querySelector(".lv-provebox h4")!.textContent).toBe("Én kopi kan ikke lages");
  });

  it("closes on Escape before the screen sees the key", async () => {
    const { mv, rot } = await skjerm(KARI, { prøvKopier: async () => [] });
    mv.eksporter("alle");
    window.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true, cancelable: true }));
    expect(dialog(rot)).toBeNull();
  });
});

// @vitest-environment jsdom
import { act, cleanup, configure, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

// The vault keys are derived on first use; a busy machine needs more than a second.
configure({ asyncUtilTimeout: 5000 });

// A stand-in host with files in memory; the real engine, stores and vaults run over it.
const vertstand = vi.hoisted(() => ({
  filer: new Map<string, Uint8Array>(),
  kall: [] as Array<{ navn: string; args: Record<string, unknown> }>,
  åpneSti: null as string | null,
  eksportert: [] as Array<{ navn: string; ext: string; bytes: Uint8Array }>,
  systemSvar: true,
  nøkkelFeil: false,
  // The sentence model: absent unless a test gives it a scorer.
  poeng: null as null | ((setninger: string[]) => Promise<number[]>),
  poengKall: [] as string[][],
}));

vi.mock("../vert/vert", () => {
  const b64 = (b: Uint8Array) => Buffer.from(b).toString("base64");
  const les = (sti: string) => {
    const b = vertstand.filer.get(sti);
    if (!b) throw new Error("No such file or directory (os error 2)");
    return b64(b);
  };
  const skriv = (sti: string, tekst: string) => {
    vertstand.filer.set(sti, new TextEncoder().encode(tekst));
    return null;
  };
  return {
    kallVert: async (navn: string, args: Record<string, unknown> = {}) => {
      vertstand.kall.push({ navn, args });
      if (navn === "ror_mappe") return "/ror";
      if (navn === "read_file_b64") return les(String(args.path));
      if (navn === "write_text_file") return skriv(String(args.path), String(args.text));
      if (navn === "avslutning_ulagret") return null;
      if (navn === "kodenokkel_id") {
        if (vertstand.nøkkelFeil) throw new Error("Nøkkelen er ikke tilgjengelig.");
        return "AB12-CD34";
      }
      if (navn === "kodenokkel_koder" || navn === "kodenokkel_krypter")
        return (args.sporsmal as unknown[]).map((_, i) => `KODE${String(i).padStart(4, "0")}ABCD`);
      throw new Error(`ukjent kommando ${navn}`);
    },
    vert: {
      rorMappe: async () => "/ror",
      rorNokkel: async () => Buffer.alloc(32, 3).toString("base64"),
      readFileB64: async (sti: string) => les(sti),
      writeTextFile: async (sti: string, tekst: string) => skriv(sti, tekst),
      velgTekstfil: async () => vertstand.åpneSti,
      lagreTekstfilSom: async (navn: string, ext: string, bytes: Uint8Array) => {
        vertstand.eksportert.push({ navn, ext, bytes });
        return `/hjem/${navn}.${ext}`;
      },
      spør: async () => vertstand.systemSvar,
      setningStatus: async () => vertstand.poeng !== null,
      setningPoeng: async (setninger: string[]) => {
        vertstand.poengKall.push(setninger);
        if (!vertstand.poeng) throw new Error("Setningsmodellen er ikke med i denne utgaven.");
        return vertstand.poeng(setninger);
      },
    },
  };
});

import { _nullstillSkjulesAlltid, SKJULES_ALLTID_FIL } from "../kjoring/skjulesalltid";
import { glemNokkelId } from "../pseudonymer/nokler";
import { Spørrelag } from "../deler/Sporsmal";
import { FORKAST, Tekstverktoy, ULESELIG_EGNE } from "./Tekstverktoy";
import { _nullstillTekster } from "./lagredetekster";
import { tekstOgBiter } from "./rikhtml";

const TEKST = "Kari Nordmann (fnr. 01017012345) bor i Storgata 1, 0155 Oslo.";
let utklipp: { skrevet: Array<Record<string, string>>; nekt: boolean };

function monter(props: Partial<Parameters<typeof Tekstverktoy>[0]> = {}) {
  return render(
    <>
      <Tekstverktoy onLukk={props.onLukk ?? (() => undefined)} onListe={props.onListe ?? (() => undefined)} {...props} />
      <Spørrelag />
    </>,
  );
}

async function skrivInn(tekst: string) {
  // Formatting off: the plain editor.
  await userEvent.click(screen.getByTitle("Formatering"));
  fireEvent.change(screen.getByRole("textbox", { name: "Teksten" }), { target: { value: tekst } });
}

beforeEach(() => {
  vertstand.filer.clear();
  vertstand.kall = [];
  vertstand.eksportert = [];
  vertstand.åpneSti = null;
  vertstand.systemSvar = true;
  vertstand.nøkkelFeil = false;
  vertstand.poeng = null;
  vertstand.poengKall = [];
  glemNokkelId();
  _nullstillSkjulesAlltid();
  _nullstillTekster();
  localStorage.clear();
  utklipp = { skrevet: [], nekt: false };
  class Item {
    constructor(public deler: Record<string, Promise<Blob>>) {}
  }
  (globalThis as Record<string, unknown>).ClipboardItem = Item;
  Object.defineProperty(navigator, "clipboard", {
    configurable: true,
    value: {
      write: async (items: Item[]) => {
        if (utklipp.nekt) throw new Error("NotAllowedError");
        const ut: Record<string, string> = {};
        for (const [type, p] of Object.entries(items[0].deler)) ut[type] = await (await p).text();
        utklipp.skrevet.push(ut);
      },
    },
  });
});
afterEach(cleanup);

describe("text tool, step 1", () => {
  it("without the sentence model the reading status is a quick check, with no «Les grundig» to ask for", async () => {
    monter();
    await skrivInn(TEKST);
    const status = screen.getByText("Rask sjekk");
    expect(status.getAttribute("title")).toBe(
      "Reglene og ordleseren har lest teksten. Setningsmodellen, som dokumentene også leses med, er ikke på denne maskinen, så private setninger kan bli stående.",
    );
    expect(screen.queryByText("Les grundig")).toBeNull();
  });

  it("cleans the text, copies the labelled text and stores the new labels sealed", async () => {
    localStorage.setItem("vuzuv.tekst-kodeliste", "av");
    monter();
    await skrivInn(TEKST);
    await userEvent.click(screen.getByRole("button", { name: "Renset" }));
    const renset = (await screen.findByRole("textbox", { name: "Renset tekst" })) as HTMLTextAreaElement;
    await waitFor(() => expect(renset.value).toMatch(/^\[Person \d+\] \(fnr\. \[Fødselsnummer \d+\]\)/));
    expect(renset.value).not.toMatch(/Kari|01017012345/);
    await userEvent.click(screen.getByRole("button", { name: "Kopier" }));
    await screen.findByText("Den rensede teksten er kopiert. Lim den inn der du vil.");
    expect(utklipp.skrevet).toEqual([{ "text/plain": renset.value }]);
    await waitFor(() => expect(vertstand.filer.has("/ror/tekstrens.bok")).toBe(true));
    const bok = new TextDecoder().decode(vertstand.filer.get("/ror/tekstrens.bok"));
    expect(bok).toMatch(/^VUZUV-HVELV-1/);
    expect(bok).not.toContain("Kari");
  });

  it.each([
    { kodeliste: "på", slutt: /\n\nKodeliste fra Vuzuv[\s\S]*\n$/ },
    { kodeliste: "av", slutt: /\.$/ },
  ])("with the code list $kodeliste, the copied text ends with it or at the cleaned text", async ({ kodeliste, slutt }) => {
    if (kodeliste === "av") localStorage.setItem("vuzuv.tekst-kodeliste", "av");
    monter();
    await skrivInn(TEKST);
    await waitFor(() => expect((screen.getByRole("button", { name: "Kopier" }) as HTMLButtonElement).disabled).toBe(false));
    await userEvent.click(screen.getByRole("button", { name: "Kopier" }));
    await screen.findByText("Den rensede teksten er kopiert. Lim den inn der du vil.");
    expect(utklipp.skrevet[0]["text/plain"]).toMatch(slutt);
    expect(utklipp.skrevet[0]["text/plain"]).not.toContain("Kari");
  });

  it("a code list that cannot be made stops the copy and says so", async () => {
    vertstand.nøkkelFeil = true;
    monter();
    await skrivInn(TEKST);
    await waitFor(() => expect((screen.getByRole("button", { name: "Kopier" }) as HTMLButtonElement).disabled).toBe(false));
    await userEvent.click(screen.getByRole("button", { name: "Kopier" }));
    await screen.findByText("Kunne ikke lage kodelisten (Nøkkelen er ikke tilgjengelig.). Teksten er ikke kopiert.");
    expect(utklipp.skrevet).toEqual([]);
  });

  it("a refused clipboard leaves a message and nothing written", async () => {
    monter();
    await skrivInn(TEKST);
    utklipp.nekt = true;
    await waitFor(() => expect((screen.getByRole("button", { name: "Kopier" }) as HTMLButtonElement).disabled).toBe(false));
    await userEvent.click(screen.getByRole("button", { name: "Kopier" }));
    await screen.findByText("Kunne ikke kopiere. Velg «Renset», marker teksten og trykk Ctrl+C.");
    expect(utklipp.skrevet).toEqual([]);
  });

  it("an unreadable «Skjules alltid» refuses copy and export, and the list file stays byte-equal", async () => {
    const plantet = new TextEncoder().encode("VUZUV-HVELV-1.ødelagt");
    vertstand.filer.set(`/ror/${SKJULES_ALLTID_FIL}`, plantet);
    monter();
    await skrivInn(TEKST);
    expect(await screen.findByText("Listen «Skjules alltid» kunne ikke låses opp.")).toBeTruthy();
    await waitFor(() => expect((screen.getByRole("button", { name: "Kopier" }) as HTMLButtonElement).disabled).toBe(false));
    await userEvent.click(screen.getByRole("button", { name: "Kopier" }));
    await screen.findByText(ULESELIG_EGNE);
    await userEvent.click(screen.getByRole("button", { name: /^Ny tekst/ }));
    await userEvent.click(screen.getByRole("menuitem", { name: ".docx" }));
    expect(utklipp.skrevet).toEqual([]);
    expect(vertstand.eksportert).toEqual([]);
    expect(vertstand.filer.get(`/ror/${SKJULES_ALLTID_FIL}`)).toBe(plantet);
  });

  it("exports under the text's name with unsafe characters replaced; python-free check of the .txt", async () => {
    monter();
    await skrivInn(TEKST);
    await waitFor(() => expect((screen.getByRole("button", { name: "Kopier" }) as HTMLButtonElement).disabled).toBe(false));
    await userEvent.click(screen.getByRole("button", { name: /^Ny tekst/ }));
    await userEvent.click(screen.getByRole("menuitem", { name: "Lagre som …" }));
    await userEvent.type(screen.getByRole("textbox", { name: "Navn" }), 'Sak: 1/2 "x"');
    await userEvent.click(screen.getByRole("button", { name: "Lagre" }));
    await screen.findByText('Lagret i Vuzuv som «Sak: 1/2 "x"».');
    await userEvent.click(screen.getByRole("button", { name: /^Sak/ }));
    await userEvent.click(screen.getByRole("menuitem", { name: ".txt" }));
    await screen.findByText(/^Lagret som /);
    expect(vertstand.eksportert[0].navn).toBe("Sak- 1-2 -x- (renset)");
    const txt = new TextDecoder().decode(vertstand.eksportert[0].bytes);
    expect(txt).toMatch(/^\[Person \d+\]/);
    expect(txt).not.toContain("Kari");
  });

  it("asks before a new text replaces unsaved work; «Avbryt» keeps it", async () => {
    monter();
    await skrivInn("Noe viktig.");
    await userEvent.click(screen.getByRole("button", { name: /Ny tekst/ }));
    await userEvent.click(screen.getByRole("menuitem", { name: "Ny tekst" }));
    const spørsmål = await screen.findByText(FORKAST);
    const dialog = spørsmål.closest("[role=dialog], [role=alertdialog]") as HTMLElement;
    await new Promise((r) => setTimeout(r, 550));
    await userEvent.click(within(dialog ?? document.body).getByRole("button", { name: "Avbryt" }));
    expect((screen.getByRole("textbox", { name: "Teksten" }) as HTMLTextAreaElement).value).toBe("Noe viktig.");
  });

  it("refuses a file kind without a reader instead of decoding its bytes", async () => {
    vertstand.filer.set("/hjem/brev.odt", new Uint8Array([0x50, 0x4b, 3, 4, 0, 0]));
    vertstand.åpneSti = "/hjem/brev.odt";
    monter();
    await userEvent.click(screen.getByRole("button", { name: /Ny tekst/ }));
    await userEvent.click(screen.getByRole("menuitem", { name: "Åpne fil …" }));
    await screen.findByText("Kunne ikke åpne brev.odt: Vuzuv kan ikke lese denne filtypen.");
  });
});

describe("reading with the sentence model", () => {
  const NOTAT = "Besøkte Ingrid Brekke i dag.\nIngrid sier at trappene er blitt for tunge etter operasjonen, og at hun sover dårlig.";
  const RASK = "Reglene og ordleseren har lest teksten mens du skrev. Setningsmodellen leser den når du stopper opp, og alltid før den kopieres.";
  /** A scorer that answers when the test lets it. */
  function holdtModell(logit: number) {
    const ventende: Array<() => void> = [];
    vertstand.poeng = (n) => new Promise((ja) => ventende.push(() => ja(n.map(() => logit))));
    return { slipp: () => ventende.splice(0).forEach((f) => f()), ventende };
  }
  const status = () => document.querySelector(".rt-lesing")!;

  it("«Les grundig» reads at once: «Leser grundig …», then «Lest grundig» and the result with the model's sentences", async () => {
    localStorage.setItem("vuzuv.tekst-kodeliste", "av");
    const m = holdtModell(8);
    monter();
    await skrivInn(NOTAT);
    await userEvent.click(await screen.findByRole("button", { name: "Les grundig" }));
    await waitFor(() => expect(status().textContent).toBe("Leser grundig …"));
    expect(status().getAttribute("title")).toBe("Setningsmodellen leser teksten.");
    await waitFor(() => expect(m.ventende.length).toBe(1));
    await userEvent.click(screen.getByRole("button", { name: "Renset" }));
    while (m.ventende.length) {
      m.slipp();
      await new Promise((r) => setTimeout(r, 20));
    }
    await waitFor(() => expect(status().textContent).toBe("Lest grundig"));
    expect(status().getAttribute("title")).toBe("Lest med reglene, ordleseren og setningsmodellen, som dokumentene.");
    const renset = screen.getByRole("textbox", { name: "Renset tekst" }) as HTMLTextAreaElement;
    await waitFor(() => expect(renset.value).toBe("[Merknad 1]\n[Merknad 2]"));
    // One reading of the text: no sentence was asked for twice.
    expect(new Set(vertstand.poengKall.flat()).size).toBe(vertstand.poengKall.flat().length);
  });

  it("«Kopier» reads with the model first and copies that result, its labels stored in the book", async () => {
    localStorage.setItem("vuzuv.tekst-kodeliste", "av");
    vertstand.poeng = async (n) => n.map(() => 8);
    monter();
    await skrivInn(NOTAT);
    await waitFor(() => expect((screen.getByRole("button", { name: "Kopier" }) as HTMLButtonElement).disabled).toBe(false));
    await userEvent.click(screen.getByRole("button", { name: "Kopier" }));
    await screen.findByText("Den rensede teksten er kopiert. Lim den inn der du vil.");
    expect(vertstand.poengKall.length).toBeGreaterThan(0);
    expect(utklipp.skrevet).toEqual([{ "text/plain": "[Merknad 1]\n[Merknad 2]" }]);
    await waitFor(() => expect(vertstand.filer.has("/ror/tekstrens.bok")).toBe(true));
  });

  it("a model that fails leaves the quick reading with «Les grundig», and copying goes on with it", async () => {
    localStorage.setItem("vuzuv.tekst-kodeliste", "av");
    vertstand.poeng = async () => Promise.reject(new Error("setningsmodellen stoppet"));
    const varsel = vi.spyOn(console, "warn").mockImplementation(() => undefined);
    const feil = vi.spyOn(console, "error").mockImplementation(() => undefined);
    monter();
    await skrivInn(NOTAT);
    await waitFor(() => expect((screen.getByRole("button", { name: "Kopier" }) as HTMLButtonElement).disabled).toBe(false));
    await userEvent.click(screen.getByRole("button", { name: "Kopier" }));
    await screen.findByText("Den rensede teksten er kopiert. Lim den inn der du vil.");
    expect(utklipp.skrevet).toEqual([{ "text/plain": "Besøkte [Person 1] i dag.\n[Merknad 1]" }]);
    expect(status().textContent).toBe("Rask sjekk Les grundig");
    expect(status().querySelector("[title]")?.getAttribute("title")).toBe(RASK);
    varsel.mockRestore();
    feil.mockRestore();
  });

  it("a reading of an older input is dropped when the text changed meanwhile", async () => {
    const m = holdtModell(8);
    monter();
    await skrivInn(NOTAT);
    await userEvent.click(await screen.findByRole("button", { name: "Les grundig" }));
    await waitFor(() => expect(m.ventende.length).toBe(1));
    fireEvent.change(screen.getByRole("textbox", { name: "Teksten" }), { target: { value: NOTAT + " Hun ringer i morgen." } });
    while (m.ventende.length) {
      m.slipp();
      await new Promise((r) => setTimeout(r, 20));
    }
    await waitFor(() => expect(status().textContent).toMatch(/^Rask sjekk|^Leser grundig/));
    expect(status().textContent).not.toBe("Lest grundig");
  });
});

describe("choices in step 1", () => {
  it("unticking an entity in the panel keeps it in the cleaned text", async () => {
    localStorage.setItem("vuzuv.tekst-kodeliste", "av");
    monter();
    await skrivInn("Kari Nordmann ringte Ola Hansen.");
    const panel = screen.getByRole("complementary", { name: "Panel" });
    const kari = await within(panel).findByRole("checkbox", { name: /Kari Nordmann/ });
    await userEvent.click(kari);
    await userEvent.click(screen.getByRole("button", { name: "Renset" }));
    const renset = (await screen.findByRole("textbox", { name: "Renset tekst" })) as HTMLTextAreaElement;
    await waitFor(() => expect(renset.value).toMatch(/^Kari Nordmann ringte \[Person \d+\]\.$/));
    expect(within(panel).getByText("står")).toBeTruthy();
  });

  it("a right click on a selected word makes it an own marking that the cleaning then hides", async () => {
    localStorage.setItem("vuzuv.tekst-kodeliste", "av");
    monter();
    await skrivInn("Møtet om Prosjekt Ørnefjell er i morgen.");
    const felt = screen.getByRole("textbox", { name: "Teksten" }) as HTMLTextAreaElement;
    felt.setSelectionRange(9, 27);
    fireEvent.contextMenu(felt, { clientX: 300, clientY: 200 });
    const meny = await screen.findByRole("menu");
    expect(within(meny).getByText("Prosjekt Ørnefjell")).toBeTruthy();
    await userEvent.click(within(meny).getByRole("button", { name: "Annet" }));
    await userEvent.click(screen.getByRole("button", { name: "Renset" }));
    const renset = (await screen.findByRole("textbox", { name: "Renset tekst" })) as HTMLTextAreaElement;
    await waitFor(() => expect(renset.value).not.toContain("Ørnefjell"));
    expect(vertstand.filer.has(`/ror/${SKJULES_ALLTID_FIL}`)).toBe(true);
  });

  it.each([
    ["plain", "a type is chosen", true],
    ["plain", "the menu is left with Esc", false],
    ["formatted", "a type is chosen", true],
    ["formatted", "the menu is left with Esc", false],
  ])("%s editor: the selection is back in the editor when %s", async (art, _når, velgType) => {
    localStorage.setItem("vuzuv.tekst-kodeliste", "av");
    monter();
    const setning = "Møtet om Prosjekt Ørnefjell er i morgen.";
    let felt: HTMLElement;
    if (art === "plain") {
      await skrivInn(setning);
      felt = screen.getByRole("textbox", { name: "Teksten" });
      (felt as HTMLTextAreaElement).setSelectionRange(9, 27);
    } else {
      felt = screen.getByRole("textbox", { name: "Teksten" });
      felt.focus();
      fireEvent.paste(felt, { clipboardData: { getData: (t: string) => (t === "text/plain" ? setning : "") } });
      await waitFor(() => expect(felt.textContent).toBe(setning));
      const tekst = [...felt.querySelectorAll("*"), felt].flatMap((e) => [...e.childNodes]).find((n) => n.nodeType === 3)!;
      const område = document.createRange();
      område.setStart(tekst, 9);
      område.setEnd(tekst, 27);
      document.getSelection()!.removeAllRanges();
      document.getSelection()!.addRange(område);
    }
    fireEvent.contextMenu(felt, { clientX: 300, clientY: 200 });
    const meny = await screen.findByRole("menu");
    expect(within(meny).getByText("Prosjekt Ørnefjell")).toBeTruthy();
    if (velgType) await userEvent.click(within(meny).getByRole("button", { name: "Annet" }));
    else await userEvent.keyboard("{Escape}");
    await waitFor(() => expect(screen.queryByRole("menu")).toBeNull());
    if (art === "plain") {
      expect(document.activeElement).toBe(felt);
      expect([(felt as HTMLTextAreaElement).selectionStart, (felt as HTMLTextAreaElement).selectionEnd]).toEqual([9, 27]);
    } else expect(document.getSelection()!.toString()).toBe("Prosjekt Ørnefjell");
  });

  it("a saved, unchanged text opens another without asking", async () => {
    monter();
    await skrivInn("Første tekst.");
    await userEvent.click(screen.getByRole("button", { name: /^Ny tekst/ }));
    await userEvent.click(screen.getByRole("menuitem", { name: /Lagre i Vuzuv/ }));
    await screen.findByText("Lagret i Vuzuv som «Ny tekst».");
    expect(screen.queryByLabelText("Ikke lagret")).toBeNull();
    await userEvent.click(screen.getByRole("button", { name: /^Ny tekst/ }));
    await userEvent.click(screen.getByRole("menuitem", { name: "Ny tekst" }));
    expect(screen.queryByText(FORKAST)).toBeNull();
    await waitFor(() => expect((screen.getByRole("textbox", { name: "Teksten" }) as HTMLTextAreaElement).value).toBe(""));
    await userEvent.click(screen.getByRole("button", { name: /^Ny tekst/ }));
    await userEvent.click(await screen.findByRole("menuitem", { name: /^Ny tekst \d/ }));
    await waitFor(() => expect((screen.getByRole("textbox", { name: "Teksten" }) as HTMLTextAreaElement).value).toBe("Første tekst."));
  });

  it("switching formatting off keeps the words and drops the formatting", async () => {
    monter();
    const felt = screen.getByRole("textbox", { name: "Teksten" });
    felt.focus();
    fireEvent.paste(felt, { clipboardData: { getData: (t: string) => (t === "text/html" ? "<ul><li><b>Kari</b> kom</li></ul><hr class='sideskift'><p>Slutt</p>" : "") } });
    await waitFor(() => expect(felt.textContent).toContain("Slutt"));
    await userEvent.click(screen.getByTitle("Formatering"));
    expect(await screen.findByText("Formateringen er tatt bort. Teksten står.")).toBeTruthy();
    expect((screen.getByRole("textbox", { name: "Teksten" }) as HTMLTextAreaElement).value).toBe("Kari kom\nSlutt");
  });
});

describe("formatted editor", () => {
  const FIENDTLIG = '<p onclick="alert(1)"><b>Fet</b> <img src="https://angriper.example/x" onerror="window.lekket=1">tekst<script>window.lekket=2</script></p>';

  it.each(["paste", "drop"] as const)("cleans HTML that comes by %s", async (hvordan) => {
    monter();
    const felt = screen.getByRole("textbox", { name: "Teksten" });
    felt.focus();
    const data = { getData: (t: string) => (t === "text/html" ? FIENDTLIG : t === "text/plain" ? "Fet tekst" : ""), types: ["text/html", "text/plain"] };
    const sel = document.getSelection()!;
    const r = document.createRange();
    r.selectNodeContents(felt);
    r.collapse(false);
    sel.removeAllRanges();
    sel.addRange(r);
    if (hvordan === "paste") fireEvent.paste(felt, { clipboardData: data });
    else fireEvent.drop(felt, { dataTransfer: data });
    await waitFor(() => expect(felt.innerHTML).toContain("<b>Fet</b>"));
    expect(felt.innerHTML).not.toMatch(/img|script|onclick|onerror|angriper/);
    expect(felt.textContent).toBe("Fet tekst");
    expect((window as unknown as Record<string, unknown>).lekket).toBeUndefined();
  });

  it.each([
    ["lines", "Kari kom\nSlutt", "", "Kari kom\nSlutt"],
    ["a blank line and Windows line ends", "Til Kari\r\n\r\nHilsen Ola", "", "Til Kari\n\nHilsen Ola"],
    ["lines into the middle of a line", "ny\nlinje", "Før  etter", "Før ny\nlinje etter"],
  ])("a plain paste keeps its line breaks: %s", async (_navn, limt, før, ventet) => {
    monter();
    const felt = screen.getByRole("textbox", { name: "Teksten" });
    felt.focus();
    if (før) felt.replaceChildren(document.createTextNode(før));
    const sel = document.getSelection()!;
    const r = document.createRange();
    if (før) r.setStart(felt.firstChild!, før.indexOf("  ") + 1);
    else {
      r.selectNodeContents(felt);
      r.collapse(false);
    }
    sel.removeAllRanges();
    sel.addRange(r);
    fireEvent.paste(felt, { clipboardData: { getData: (t: string) => (t === "text/plain" ? limt : ""), types: ["text/plain"] } });
    await waitFor(() => expect(tekstOgBiter(felt).tekst).toBe(ventet));
    // The editor collapses white space as HTML does: a break it shows is an element, never a raw line end.
    expect(felt.innerHTML).not.toMatch(/[\r\n]/);
  });

  it("Ctrl+B is one toggle of ours, not the engine's as well", async () => {
    monter();
    const felt = screen.getByRole("textbox", { name: "Teksten" });
    const ut = fireEvent.keyDown(felt, { key: "b", ctrlKey: true });
    expect(ut).toBe(false); // default prevented
  });
});

describe("text tool, step 2", () => {
  it("restores known labels and lists an unknown one as «ukjent», left in the text", async () => {
    monter();
    await skrivInn("Kari Nordmann ringte.");
    await userEvent.click(screen.getByRole("button", { name: "Renset" }));
    const renset = (await screen.findByRole("textbox", { name: "Renset tekst" })) as HTMLTextAreaElement;
    await waitFor(() => expect(renset.value).toMatch(/^\[Person \d+\]/));
    const lapp = /^\[Person \d+\]/.exec(renset.value)![0];
    await userEvent.click(screen.getByRole("tab", { name: /Tilbakefør tekst/ }));
    fireEvent.change(await screen.findByRole("textbox", { name: "Svaret" }), { target: { value: `Hei ${lapp} og [Person 9999999].` } });
    const panel = screen.getByRole("complementary", { name: "Panel" });
    await within(panel).findByText(`${lapp} → Kari Nordmann`);
    expect(within(panel).getByText("[Person 9999999] → ukjent")).toBeTruthy();
    await userEvent.click(screen.getByRole("button", { name: "Med navnene" }));
    expect((screen.getByRole("textbox", { name: "Med navnene" }) as HTMLTextAreaElement).value).toBe("Hei Kari Nordmann og [Person 9999999].");
  });
});

describe("leaving", () => {
  it("Esc asks about unsaved work and leaves only after «Forkast»", async () => {
    const lukk = vi.fn();
    monter({ onLukk: lukk });
    await skrivInn("Noe.");
    fireEvent.keyDown(window, { key: "Escape" });
    await screen.findByText(FORKAST);
    await new Promise((r) => setTimeout(r, 550));
    await userEvent.click(screen.getByRole("button", { name: "Forkast" }));
    await waitFor(() => expect(lukk).toHaveBeenCalledTimes(1));
    await act(async () => undefined);
  });
});

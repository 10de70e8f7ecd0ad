// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("../vert/ipc", async () => (await import("./testvert")).ipcModul);
vi.mock("../vert/vert", async () => (await import("./testvert")).vertModul);

const { nullstillVertstand, vertstand, kallTil } = await import("./testvert");
const { _nullstillInnstillinger } = await import("../innstillinger/lagret");
const { godtaVilkarene } = await import("../innstillinger/vilkar");
const { brukRetningslinjer } = await import("../retningslinjer/retningslinjer");
const { glemNokkelId } = await import("../pseudonymer/nokler");
const { Velkomst, VelkomstBilde, bildeFor } = await import("./Velkomst");
const { Skall } = await import("./Skall");

const EIER = { rolle: "eier", virksomhet: null, eksport: true, venter: false, pakke: null, samarbeid: [] };
const MEDLEM = { ...EIER, rolle: "medlem", virksomhet: "Etaten" };
const PAKKE = "VUZUV-NØKKELPAKKE-1.eyJ2IjoxfQ.QUJD";
const LENKE = "vuzuv://aktiver?nokkel=" + PAKKE.replace("Ø", "%C3%98");

const knapp = (navn: string | RegExp) => screen.getByRole("button", { name: navn }) as HTMLButtonElement;
const knapper = () => [...document.querySelectorAll(".vk-fot button")].map((b) => b.textContent);
const prikker = () => [...document.querySelectorAll(".vk-prikker span")].map((p) => (p.classList.contains("på") ? "på" : "-")).join("");
const overskrift = () => screen.getByRole("heading", { level: 2 }).textContent;
const hendelser = () => kallTil("revisjon_skriv").map((a) => a.hendelse);

let senere: ReturnType<typeof vi.fn<(melding?: string) => void>>;
let sikre: ReturnType<typeof vi.fn<(vei: string) => void>>;

beforeEach(() => {
  localStorage.clear();
  _nullstillInnstillinger();
  nullstillVertstand();
  glemNokkelId();
  brukRetningslinjer({ revisjonslogg: true });
  vertstand.svar = {
    finder_status: () => ({ stottet: false }),
    kodenokkel_id: () => "AB12-CD34",
    nokkel_status: () => EIER,
    revisjon_skriv: () => null,
  };
  senere = vi.fn();
  sikre = vi.fn();
});
afterEach(() => {
  cleanup();
  brukRetningslinjer(null);
});

function vis(jobb: boolean) {
  const bruker = userEvent.setup();
  render(<Velkomst vilkår={false} jobb={jobb} nøkkelId="AB12-CD34" onGodtatt={async () => null} onSenere={senere} onSikre={sikre} onAvslutt={() => undefined} />);
  return bruker;
}

describe("steps, dots and buttons", () => {
  // Each row: what to press, then the heading, the dots and the footer's buttons.
  const privat: [string | null, string, string, string[]][] = [
    [null, "Navn blir koder", "på--", ["Neste"]],
    ["Neste", "Nøkkelen", "-på-", ["Tilbake", "Neste"]],
    ["Neste", "Ta vare på nøkkelen", "--på", ["Tilbake", "Senere"]],
    ["Tilbake", "Nøkkelen", "-på-", ["Tilbake", "Neste"]],
  ];
  const jobb: [string | null, string, string, string[]][] = [
    [null, "Navn blir koder", "på---", ["Neste"]],
    ["Neste", "Nøkkelen", "-på--", ["Tilbake", "Neste"]],
    ["Neste", "Én nøkkel for hele virksomheten", "--på-", ["Tilbake", "Neste"]],
    ["Neste", "Hvem har nøkkelen hos dere?", "---på", ["Tilbake"]],
    ["Ingen av disseStart nå, og få nøkkelen senere.", "Du kan starte nå", "---på", ["Tilbake", "Start"]],
    ["Tilbake", "Hvem har nøkkelen hos dere?", "---på", ["Tilbake"]],
    ["Jeg har fått en nøkkelkodeFra den som har ansvaret.", "Skriv inn nøkkelen", "---på", ["Tilbake"]],
    ["Tilbake", "Hvem har nøkkelen hos dere?", "---på", ["Tilbake"]],
    ["Noen andre har denBe om å få den.", "Be om nøkkelen", "---på", ["Tilbake"]],
    ["Tilbake", "Hvem har nøkkelen hos dere?", "---på", ["Tilbake"]],
    ["Jeg skal ha ansvaretDu lager den og gir den til kollegene.", "Lag virksomhetens nøkkel", "---på", ["Tilbake"]],
  ];
  it.each([
    ["private", false, privat],
    ["work", true, jobb],
  ])("the %s path", async (_n, påJobb, rader) => {
    const bruker = vis(påJobb);
    for (const [trykk, tittel, p, k] of rader) {
      if (trykk) await bruker.click(knapp(trykk));
      await waitFor(() => expect(overskrift()).toBe(tittel));
      expect(prikker(), tittel).toBe(p);
      expect(knapper(), tittel).toEqual(k);
    }
  });

  it("«Start» and «Senere» leave; the private path's last step shows the key and offers both ways", async () => {
    const bruker = vis(false);
    await bruker.click(knapp("Neste"));
    await bruker.click(knapp("Neste"));
    expect(screen.getByText("AB12-CD34").className).toBe("vk-idkode");
    expect(screen.queryByText(/^Uten den kan ingen i virksomheten/)).toBeNull();
    await bruker.click(knapp(/^24 ord på papir/));
    await bruker.click(knapp(/^En nøkkelfil/));
    expect(sikre.mock.calls).toEqual([["ord"], ["eksport"]]);
    await bruker.click(knapp("Senere"));
    expect(senere).toHaveBeenCalledTimes(1);
  });

  it("keys move between main steps, never past the ends, and the slide follows the direction", async () => {
    vis(true);
    const steg = () => document.querySelector(".vk-steg")!;
    const trykk: [string, string, string][] = [
      ["ArrowRight", "Nøkkelen", "fram"],
      ["Enter", "Én nøkkel for hele virksomheten", "fram"],
      ["ArrowLeft", "Nøkkelen", "tilbake"],
      ["ArrowRight", "Én nøkkel for hele virksomheten", "fram"],
      ["ArrowRight", "Hvem har nøkkelen hos dere?", "fram"],
      ["Enter", "Hvem har nøkkelen hos dere?", "fram"],
      ["ArrowRight", "Hvem har nøkkelen hos dere?", "fram"],
    ];
    for (const [tast, tittel, retning] of trykk) {
      fireEvent.keyDown(document.body, { key: tast });
      expect(overskrift(), tast).toBe(tittel);
      expect(steg().classList.contains(retning), tast).toBe(true);
    }
    for (let i = 0; i < 4; i++) fireEvent.keyDown(document.body, { key: "ArrowLeft" });
    expect(overskrift()).toBe("Navn blir koder");
  });
});

describe("the form steps", () => {
  async function tilSkjema(kort: RegExp) {
    const bruker = vis(true);
    for (let i = 0; i < 3; i++) await bruker.click(knapp("Neste"));
    await bruker.click(knapp(kort));
    return bruker;
  }

  it("«be»: Enter sends the name; the request and its code are shown, then «Fortsett mens du venter»", async () => {
    let svar: () => unknown = () => {
      throw "Kunne ikke lage forespørselen.";
    };
    vertstand.svar.innmelding_foresporsel = () => svar();
    const bruker = await tilSkjema(/^Noen andre har den/);
    expect(knapp("Lag forespørsel").disabled).toBe(true);
    expect(document.activeElement).toBe(screen.getByLabelText("Navnet ditt"));
    await bruker.keyboard("   {Enter}");
    expect(kallTil("innmelding_foresporsel")).toEqual([]);
    await bruker.keyboard("Per{Enter}");
    expect((await screen.findByRole("alert")).textContent).toBe("Kunne ikke lage forespørselen.");
    svar = () => ({ tekst: "VUZUV-FORESPØRSEL-abc", kontrollkode: "ABCD-EFGH-JKMN" });
    await bruker.click(knapp("Lag forespørsel"));
    expect(await screen.findByRole("heading", { name: "Send forespørselen" })).toBeTruthy();
    expect(kallTil("innmelding_foresporsel").at(-1)).toEqual({ navn: "   Per" });
    expect(screen.getByText("ABCD-EFGH-JKMN").closest("p")!.textContent).toBe("Kontrollkode ABCD-EFGH-JKMN");
    expect(screen.getByText("Si koden til den nøkkelansvarlige muntlig, ikke i samme melding som forespørselen.")).toBeTruthy();
    expect((document.querySelector("textarea.vh-tekst") as HTMLTextAreaElement).value).toBe("VUZUV-FORESPØRSEL-abc");
    expect(knapper()).toEqual(["Tilbake", "Fortsett mens du venter"]);
    await bruker.click(knapp("Fortsett mens du venter"));
    expect(senere).toHaveBeenCalledWith();
  });

  it("«opprett»: the host's minimum shows for six astral characters; success records the event and shows the key", async () => {
    let svar: () => unknown = () => {
      throw "Passordfrasen må være minst 12 tegn.";
    };
    vertstand.svar.virksomhet_opprett = () => svar();
    const bruker = await tilSkjema(/^Jeg skal ha ansvaret/);
    expect(document.querySelector(".vk-bilde")!.classList.contains("liten")).toBe(true);
    expect(document.querySelector(".velkomst")!.className).toBe("velkomst skjema");
    await bruker.type(screen.getByLabelText("Navnet på virksomheten"), "Etaten");
    await bruker.type(screen.getByLabelText("Passordfrase (minst 12 tegn)"), "abcdefghijkl");
    await bruker.type(screen.getByLabelText("Skriv den en gang til"), "abcdefghijkL");
    expect(screen.getByText("Passordfrasene er ikke like.")).toBeTruthy();
    expect(knapp("Lag nøkkelen").disabled).toBe(true);
    await bruker.clear(screen.getByLabelText("Passordfrase (minst 12 tegn)"));
    await bruker.clear(screen.getByLabelText("Skriv den en gang til"));
    expect(screen.queryByText("Passordfrasene er ikke like.")).toBeNull();
    await bruker.type(screen.getByLabelText("Passordfrase (minst 12 tegn)"), "𝔄".repeat(6));
    await bruker.type(screen.getByLabelText("Skriv den en gang til"), "𝔄".repeat(6));
    await bruker.click(knapp("Lag nøkkelen"));
    expect((await screen.findByRole("alert")).textContent).toBe("Passordfrasen må være minst 12 tegn.");
    expect(hendelser()).toEqual([]);
    svar = () => ({ ...EIER, rolle: "ansvarlig", virksomhet: "Etaten" });
    await bruker.click(knapp("Lag nøkkelen"));
    expect(await screen.findByRole("heading", { name: "Ta vare på nøkkelen" })).toBeTruthy();
    expect(screen.getByText(/^Uten den kan ingen i virksomheten gjøre kodene om\./)).toBeTruthy();
    expect(prikker()).toBe("---på");
    expect(knapper()).toEqual(["Senere"]);
    expect(hendelser()).toEqual([{ hendelse: "nøkkel", handling: "virksomhet opprettet", virksomhet: "Etaten" }]);
  });

  it("«kode»: a waiting package asks only for its code", async () => {
    vertstand.svar.nokkel_status = () => ({ ...EIER, pakke: { virksomhet: "Etaten", fra: "it", samarbeid: false } });
    vertstand.svar.nokkelpakke_ta_i_bruk = () => MEDLEM;
    const bruker = await tilSkjema(/^Jeg har fått en nøkkelkode/);
    expect(await screen.findByRole("heading", { name: "Nøkkelen til Etaten" })).toBeTruthy();
    expect(screen.getByText("Skriv inn nøkkelkoden du har fått.")).toBeTruthy();
    await waitFor(() => expect(document.activeElement).toBe(screen.getByLabelText("Nøkkelkode")));
    await bruker.keyboard("abcdefghjkmn{Enter}");
    await waitFor(() => expect(senere).toHaveBeenCalledWith("Du er med i Etaten."));
    expect(kallTil("nokkelpakke_ta_i_bruk")).toEqual([{ kode: "abcdefghjkmn", pakke: null, som: null }]);
    expect(hendelser()).toEqual([{ hendelse: "nøkkel", handling: "nøkkelpakke tatt i bruk", virksomhet: "Etaten" }]);
  });

  it("«kode»: a pasted link with the Ø URL-encoded turns the field into the code field; a wrong code shows the host's text", async () => {
    vertstand.svar.nokkelpakke_les = () => ({ virksomhet: "Etaten", nokkelId: "K7QP-2M4X" });
    vertstand.svar.nokkelpakke_ta_i_bruk = (a) => {
      if (a.kode !== "abcd efgh jkmn") throw "Koden stemmer ikke.";
      return MEDLEM;
    };
    const bruker = await tilSkjema(/^Jeg har fått en nøkkelkode/);
    expect(overskrift()).toBe("Skriv inn nøkkelen");
    expect(screen.getByText("Lim inn lenken eller fila du har fått fra den som har ansvaret.")).toBeTruthy();
    await bruker.click(screen.getByLabelText("Det du har fått fra den nøkkelansvarlige"));
    await bruker.paste(LENKE);
    expect(await screen.findByRole("heading", { name: "Nøkkelen til Etaten" })).toBeTruthy();
    const felt = screen.getByLabelText("Nøkkelkode") as HTMLInputElement;
    expect(felt.value).toBe("");
    await bruker.type(felt, "abcdefghjkmm{Enter}");
    expect((await screen.findByRole("alert")).textContent).toBe("Koden stemmer ikke.");
    expect(hendelser()).toEqual([]);
    expect(senere).not.toHaveBeenCalled();
    await bruker.clear(felt);
    await bruker.type(felt, "abcd efgh jkmn{Enter}");
    await waitFor(() => expect(senere).toHaveBeenCalledWith("Du er med i Etaten."));
    expect(kallTil("nokkelpakke_ta_i_bruk").at(-1)).toEqual({ kode: "abcd efgh jkmn", pakke: LENKE, som: null });
  });
});

describe("pictures", () => {
  const bilder = new Map([
    ["nøkkel.jpg", "/n.jpg"],
    ["nøkkel-mork.png", "/n-mork.png"],
    ["sikre.jpg", "/s.jpg"],
  ]);
  it.each([
    ["koder", "koder"],
    ["felles", "nøkkel"],
    ["kode", "nøkkel"],
    ["be", "nøkkel"],
    ["opprett", "nøkkel"],
    ["hvem", "sikre"],
    ["senere", "senere"],
    ["vilkår", null],
  ] as const)("the step %s uses %s", (steg, navn) => {
    expect(bildeFor(steg)).toBe(navn);
  });

  it.each([
    ["both schemes, the name written decomposed", "nøkkel".normalize("NFD"), "/n.jpg", "/n-mork.png"],
    ["only the light one", "sikre", "/s.jpg", null],
    ["none: the placeholder", "koder", null, null],
  ])("%s", (_n, navn, lys, mørk) => {
    const { container } = render(<VelkomstBilde navn={navn} bilder={bilder} />);
    expect(container.querySelector("img")?.getAttribute("src") ?? null).toBe(lys);
    expect(container.querySelector("source")?.getAttribute("srcset") ?? null).toBe(mørk);
    expect(container.querySelector("source")?.getAttribute("media") ?? null).toBe(mørk ? "(prefers-color-scheme: dark)" : null);
    expect(!!container.querySelector(".vk-bilde.tom")).toBe(!lys);
  });
});

describe("the shell", () => {
  it.each([
    ["an owner's key with nothing on its way goes on to the key steps", EIER, null, "Navn blir koder", 3],
    ["a policy that names the organisation takes the work path", EIER, "Etaten", "Navn blir koder", 4],
    ["a key of an organisation starts at once", { ...EIER, rolle: "ansvarlig", virksomhet: "Etaten" }, null, null, 0],
    ["a waiting request starts at once", { ...EIER, venter: true }, null, null, 0],
    ["a waiting package starts at once", { ...EIER, pakke: { virksomhet: "Etaten", fra: "it", samarbeid: false } }, null, null, 0],
  ])("after the terms: %s", async (_n, status, navn, tittel, antall) => {
    brukRetningslinjer(navn ? { virksomhet: navn } : null);
    vertstand.svar.nokkel_status = () => status;
    render(<Skall />);
    await userEvent.click(screen.getByRole("checkbox"));
    await userEvent.click(knapp("Godta og fortsett"));
    if (tittel) {
      expect(await screen.findByRole("heading", { name: tittel })).toBeTruthy();
      expect(document.querySelectorAll(".vk-prikker span")).toHaveLength(antall);
    } else {
      expect(await screen.findByRole("button", { name: /^Rens/ })).toBeTruthy();
      expect(screen.queryByRole("region", { name: "Nøkkelen din" })).toBeNull();
    }
  });

  it("a key taken into use in the welcome says so on the start screen; a way to secure the key opens «Nøkkel»", async () => {
    vertstand.svar.nokkelpakke_les = () => ({ virksomhet: "Etaten", nokkelId: "K7QP-2M4X" });
    vertstand.svar.nokkelpakke_ta_i_bruk = () => MEDLEM;
    brukRetningslinjer({ virksomhet: "Etaten" });
    const bruker = userEvent.setup();
    render(<Skall />);
    await bruker.click(screen.getByRole("checkbox"));
    await bruker.click(knapp("Godta og fortsett"));
    for (let i = 0; i < 3; i++) await bruker.click(await screen.findByRole("button", { name: "Neste" }));
    await bruker.click(knapp(/^Jeg har fått en nøkkelkode/));
    await bruker.click(screen.getByLabelText("Det du har fått fra den nøkkelansvarlige"));
    await bruker.paste(LENKE);
    await bruker.type(await screen.findByLabelText("Nøkkelkode"), "abcdefghjkmn{Enter}");
    expect(await screen.findByText("Du er med i Etaten.")).toBeTruthy();
    expect(screen.queryByRole("region", { name: "Nøkkelen din" })).toBeNull();

    cleanup();
    localStorage.clear();
    brukRetningslinjer(null);
    vertstand.svar.nokkel_status = () => EIER;
    render(<Skall />);
    await bruker.click(screen.getByRole("checkbox"));
    await bruker.click(knapp("Godta og fortsett"));
    await bruker.click(await screen.findByRole("button", { name: "Neste" }));
    await bruker.click(knapp("Neste"));
    await bruker.click(knapp(/^En nøkkelfil/));
    expect(await screen.findByRole("dialog", { name: "Nøkkel" })).toBeTruthy();
    expect(screen.queryByRole("region", { name: "Nøkkelen din" })).toBeNull();
    expect(await screen.findByLabelText("Passordfrase (minst 12 tegn)")).toBeTruthy();
  });

  it("a package offered by the host shows the offer with the choice; «Senere» closes it, a used one closes too", async () => {
    godtaVilkarene();
    let ventende: unknown = null;
    vertstand.svar.nokkelpakke_ventende = () => ventende;
    vertstand.svar.nokkelpakke_ta_i_bruk = () => MEDLEM;
    const bruker = userEvent.setup();
    render(<Skall />);
    await waitFor(() => expect(vertstand.lyttere.has("nokkelpakke-tilbud")).toBe(true));
    const tilby = async (p: unknown) => {
      ventende = p;
      await act(async () => vertstand.lyttere.get("nokkelpakke-tilbud")!({ virksomhet: "Etaten" }));
    };
    await tilby(null);
    expect(screen.queryByRole("dialog", { name: "Nøkkelen til Etaten" })).toBeNull();

    await tilby({ virksomhet: "Etaten", fra: "lenke", samarbeid: false });
    expect(await screen.findByRole("dialog", { name: "Nøkkelen til Etaten" })).toBeTruthy();
    expect(screen.getByRole("radiogroup", { name: "Hva er Etaten for dere?" })).toBeTruthy();
    await bruker.click(knapp("Senere"));
    expect(screen.queryByRole("dialog", { name: "Nøkkelen til Etaten" })).toBeNull();

    await tilby({ virksomhet: "Etaten", fra: "lenke", samarbeid: false });
    await bruker.type(await screen.findByLabelText("Nøkkelkode"), "abcdefghjkmn");
    expect(knapp("Ta i bruk").disabled).toBe(true);
    await bruker.click(screen.getByRole("radio", { name: /^Vi samarbeider med Etaten/ }));
    await bruker.click(knapp("Ta i bruk"));
    await waitFor(() => expect(screen.queryByRole("dialog", { name: "Nøkkelen til Etaten" })).toBeNull());
    expect(kallTil("nokkelpakke_ta_i_bruk")).toEqual([{ kode: "abcdefghjkmn", pakke: null, som: "samarbeid" }]);
  });
});

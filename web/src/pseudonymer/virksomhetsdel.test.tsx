// @vitest-environment jsdom
import { act, cleanup, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { vi } from "vitest";

vi.mock("../vert/ipc", async () => (await import("../skall/testvert")).ipcModul);
vi.mock("../vert/vert", async () => (await import("../skall/testvert")).vertModul);

const { nullstillVertstand, vertstand, kallTil } = await import("../skall/testvert");
const { brukRetningslinjer } = await import("../retningslinjer/retningslinjer");
const { skrivRevisjon } = await import("../retningslinjer/revisjon");
const { Virksomhetsdel, toPassfraser } = await import("./Virksomhetsdel");
const { erInnmelding, erNokkelpakke, kodetegn, Pakketilbud } = await import("./nokkeldeler");
type Nokkelstatus = import("./nokkeldeler").Nokkelstatus;

const EIER: Nokkelstatus = { rolle: "eier", virksomhet: null, eksport: true, venter: false, pakke: null, samarbeid: [] };
const ANSVARLIG: Nokkelstatus = { ...EIER, rolle: "ansvarlig", virksomhet: "Etaten" };
const MEDLEM: Nokkelstatus = { ...EIER, rolle: "medlem", virksomhet: "Etaten" };
const PAKKE = "VUZUV-NØKKELPAKKE-1.eyJ2IjoxfQ.QUJD";
const LENKE = "vuzuv://aktiver?nokkel=" + PAKKE.replace("Ø", "%C3%98");
const KODE = "ABCD-EFGH-JKMN";
const FORESPØRSEL = "VUZUV-FORESPØRSEL-eyJuYXZuIjoiUGVyIn0";
const INNMELDING = "VUZUV-INNMELDING-c3ZhcnQ";
const astrale = (n: number) => "𝔄".repeat(n);

let status: Nokkelstatus;
let endret: Nokkelstatus[];
const hendelser = () => kallTil("revisjon_skriv").map((a) => a.hendelse as Record<string, unknown>);
const knapp = (navn: string | RegExp) => screen.getByRole("button", { name: navn }) as HTMLButtonElement;

beforeEach(() => {
  nullstillVertstand();
  localStorage.clear();
  brukRetningslinjer({ revisjonslogg: true });
  status = EIER;
  endret = [];
  vertstand.svar = {
    nokkel_status: () => status,
    revisjon_skriv: () => null,
  };
});
afterEach(() => {
  cleanup();
  brukRetningslinjer(null);
});

async function vis(s: Nokkelstatus, start?: string) {
  status = s;
  const bruker = userEvent.setup();
  render(<Virksomhetsdel start={start} revisjon={skrivRevisjon} onEndret={(x) => endret.push(x)} />);
  await screen.findByRole("heading", { name: "Virksomhet" });
  // The start sub-form opens in the effect after the status.
  await act(async () => undefined);
  return bruker;
}

describe("what the front end recognises by itself", () => {
  it.each([
    ["the package as written", PAKKE, true],
    ["in lower case", PAKKE.toLowerCase(), true],
    ["with the Ø URL-encoded, inside a link", LENKE, true],
    ["URL-encoded in lower case", "x vuzuv-n%c3%98kkelpakke-1.abc", true],
    ["with O for Ø", "VUZUV-NOKKELPAKKE-1.abc", false],
    ["another version", "VUZUV-NØKKELPAKKE-2.abc", false],
    ["without the dot", "VUZUV-NØKKELPAKKE-1", false],
  ])("key package: %s", (_n, tekst, ja) => {
    expect(erNokkelpakke(tekst)).toBe(ja);
  });

  it.each([
    [INNMELDING, true],
    [`Hei!\n${INNMELDING}\nHilsen Kari`, true],
    [INNMELDING.toLowerCase(), false],
    [KODE, false],
  ])("enrolment answer %#", (tekst, ja) => {
    expect(erInnmelding(tekst)).toBe(ja);
  });

  it.each([
    ["both empty", "", "", false, false],
    ["only the first filled", "en lang passordfrase", "", false, false],
    ["12 characters, the repetition one letter off", "abcdefghijkl", "abcdefghijkL", true, false],
    ["11 characters alike", "abcdefghijk", "abcdefghijk", false, false],
    ["12 characters alike", "abcdefghijkl", "abcdefghijkl", false, true],
    ["six characters outside the BMP count as 12", astrale(6), astrale(6), false, true],
    ["five of them count as 10", astrale(5), astrale(5), false, false],
  ])("passphrases: %s", (_n, a, b, ulike, godkjent) => {
    expect(toPassfraser(a, b)).toEqual({ ulike, godkjent });
  });

  it.each([
    [KODE, 12],
    ["abcdefghjkmn", 12],
    [" abcd efgh jkm ", 11],
    ["ABCD-EFGH-JKMNP", 13],
  ])("code characters in %j", (tekst, n) => {
    expect(kodetegn(tekst)).toBe(n);
  });
});

describe("the section per role", () => {
  const pakke = (fra: string) => ({ ...EIER, pakke: { virksomhet: "Etaten", fra, samarbeid: false } });
  it.each([
    ["an owner", EIER, ["Opprett en virksomhet …", "Bli med i en virksomhet …"], ["Meld inn en kollega …", "Del nøkkelen med kolleger …"], null, false],
    ["the key officer", ANSVARLIG, ["Del nøkkelen med kolleger …", "Meld inn en kollega …"], ["Opprett en virksomhet …"], "Etaten · du er nøkkelansvarlig", false],
    ["the key officer without export", { ...ANSVARLIG, eksport: false }, ["Meld inn en kollega …"], ["Del nøkkelen med kolleger …"], "Etaten · du er nøkkelansvarlig", false],
    ["a member", MEDLEM, [], ["Opprett en virksomhet …", "Meld inn en kollega …", "Del nøkkelen med kolleger …"], "Etaten · nøkkelen er virksomhetens", false],
    ["an owner with IT's package", pakke("it"), ["Jeg er nøkkelansvarlig"], ["Opprett en virksomhet …"], "Nøkkelen til Etaten er klar · skriv inn koden", false],
    ["an owner with a link's package", pakke("lenke"), ["Jeg er nøkkelansvarlig"], ["Opprett en virksomhet …"], "Nøkkelen til Etaten er klar · skriv inn koden", true],
  ])("%s", async (_n, s, med, uten, linje, valg) => {
    await vis(s as Nokkelstatus);
    for (const n of med) expect(knapp(n)).toBeTruthy();
    for (const n of uten) expect(screen.queryByRole("button", { name: n })).toBeNull();
    if (linje) expect(screen.getByText((_t, el) => el?.classList.contains("pseudo-status") === true && el.textContent === linje)).toBeTruthy();
    expect(!!screen.queryByRole("radiogroup")).toBe(valg);
    expect(endret).toEqual([s]);
  });

  it("IT's package asks only for the code; a link's package also for the choice, and the host gets both", async () => {
    vertstand.svar.nokkelpakke_ta_i_bruk = () => MEDLEM;
    const bruker = await vis({ ...EIER, pakke: { virksomhet: "Etaten", fra: "lenke", samarbeid: false } });
    expect(screen.getByLabelText("Nøkkelkode")).toBeTruthy();
    await bruker.type(screen.getByLabelText("Nøkkelkode"), KODE);
    expect(knapp("Ta i bruk").disabled).toBe(true);
    await bruker.click(screen.getByRole("radio", { name: /^Jeg hører til Etaten/ }));
    expect(screen.getByRole("radio", { name: /^Jeg hører til Etaten/ }).className).toBe("på");
    await bruker.click(knapp("Ta i bruk"));
    expect(await screen.findByText("Du er med i Etaten.")).toBeTruthy();
    expect(kallTil("nokkelpakke_ta_i_bruk")).toEqual([{ kode: KODE, pakke: null, som: "medlem" }]);
    expect(hendelser()).toEqual([{ hendelse: "nøkkel", handling: "nøkkelpakke tatt i bruk", virksomhet: "Etaten" }]);

    cleanup();
    vertstand.kall = [];
    const b2 = await vis({ ...EIER, pakke: { virksomhet: "Etaten", fra: "it", samarbeid: false } });
    await b2.type(screen.getByLabelText("Nøkkelkode"), "abcdefghjkmn{Enter}");
    await waitFor(() => expect(kallTil("nokkelpakke_ta_i_bruk")).toEqual([{ kode: "abcdefghjkmn", pakke: null, som: null }]));
  });
});

describe("creating an organisation", () => {
  it("«Opprett» waits for a name and two equal passphrases; the host's minimum shows; success is recorded once", async () => {
    let svar: () => unknown = () => {
      throw "Passordfrasen må være minst 12 tegn.";
    };
    vertstand.svar.virksomhet_opprett = () => svar();
    const bruker = await vis(EIER);
    await bruker.click(knapp("Opprett en virksomhet …"));
    expect(screen.getByText(/^Nøkkelen på denne maskinen blir virksomhetens, og du blir nøkkelansvarlig\. Kolleger meldes inn herfra\./)).toBeTruthy();
    const [frase, igjen] = [
      screen.getByLabelText("Passordfrase for den nøkkelansvarlige (minst 12 tegn)"),
      screen.getByLabelText("Skriv den en gang til"),
    ];
    await bruker.type(screen.getByLabelText("Navnet på virksomheten"), "Etaten");
    await bruker.type(frase, "abcdefghijkl");
    expect(screen.queryByText("Passordfrasene er ikke like.")).toBeNull();
    await bruker.type(igjen, "abcdefghijkL");
    expect(screen.getByText("Passordfrasene er ikke like.")).toBeTruthy();
    expect(knapp("Opprett").disabled).toBe(true);

    await bruker.clear(frase);
    await bruker.clear(igjen);
    await bruker.type(frase, astrale(6));
    await bruker.type(igjen, astrale(6));
    expect(knapp("Opprett").disabled).toBe(false);
    await bruker.click(knapp("Opprett"));
    expect((await screen.findByRole("alert")).textContent).toBe("Passordfrasen må være minst 12 tegn.");
    expect(hendelser()).toEqual([]);

    svar = () => ANSVARLIG;
    await bruker.click(knapp("Opprett"));
    expect(await screen.findByText("Etaten er opprettet. Gi kollegene nøkkelen med «Del nøkkelen med kolleger».")).toBeTruthy();
    expect(kallTil("virksomhet_opprett").at(-1)).toEqual({ navn: "Etaten", passfrase: astrale(6) });
    expect(hendelser()).toEqual([{ hendelse: "nøkkel", handling: "virksomhet opprettet", virksomhet: "Etaten" }]);
    expect(endret.map((s) => s.rolle)).toEqual(["eier", "ansvarlig"]);
    expect(knapp("Meld inn en kollega …")).toBeTruthy();
  });
});

describe("joining", () => {
  it("shows the request with its control code to be said aloud; only an enrolment answer opens «Ta i bruk»", async () => {
    vertstand.svar.innmelding_foresporsel = () => ({ tekst: FORESPØRSEL, kontrollkode: KODE });
    vertstand.svar.innmelding_ta_i_bruk = () => MEDLEM;
    const bruker = await vis(EIER);
    await bruker.click(knapp("Bli med i en virksomhet …"));
    expect(knapp("Lag forespørsel").disabled).toBe(true);
    await bruker.type(screen.getByLabelText("Navnet ditt"), "  ");
    expect(knapp("Lag forespørsel").disabled).toBe(true);
    await bruker.type(screen.getByLabelText("Navnet ditt"), "Per");
    await bruker.click(knapp("Lag forespørsel"));
    await waitFor(() => expect((document.querySelector("textarea.vh-tekst") as HTMLTextAreaElement | null)?.value).toBe(FORESPØRSEL));
    expect(screen.getByText(KODE).closest("p")!.textContent).toBe(`Kontrollkode ${KODE}`);
    expect(screen.getByText("Si koden til den nøkkelansvarlige muntlig, ikke i samme melding som forespørselen.")).toBeTruthy();
    expect(screen.getByText("Lim inn innmeldingen du får tilbake. Den virker bare på denne maskinen.")).toBeTruthy();

    const felt = screen.getByLabelText("Det du har fått fra den nøkkelansvarlige");
    await bruker.type(felt, KODE);
    expect(knapp("Ta i bruk").disabled).toBe(true);
    await bruker.clear(felt);
    await bruker.click(felt);
    await bruker.paste(`Hei Per! ${INNMELDING}`);
    expect(knapp("Ta i bruk").disabled).toBe(false);
    await bruker.click(knapp("Ta i bruk"));
    expect(await screen.findByText("Du er med i Etaten.")).toBeTruthy();
    expect(kallTil("innmelding_ta_i_bruk")).toEqual([{ tekst: `Hei Per! ${INNMELDING}` }]);
    expect(hendelser()).toEqual([{ hendelse: "nøkkel", handling: "innmeldt", virksomhet: "Etaten" }]);
    expect(screen.getByText((_t, el) => el?.textContent === "Etaten · nøkkelen er virksomhetens" && el.tagName === "P")).toBeTruthy();
  });

  it("a link whose Ø is URL-encoded is read, empties the field and asks for the code above", async () => {
    vertstand.svar.nokkelpakke_les = (a) => {
      if (!erNokkelpakke(String(a.tekst))) throw "Teksten har ingen nøkkelpakke fra Vuzuv.";
      return { virksomhet: "Etaten", nokkelId: "K7QP-2M4X" };
    };
    const bruker = await vis(EIER);
    await bruker.click(knapp("Bli med i en virksomhet …"));
    await bruker.click(screen.getByLabelText("Det du har fått fra den nøkkelansvarlige"));
    await bruker.paste(LENKE);
    expect(await screen.findByText((_t, el) => el?.tagName === "P" && el.textContent === "Nøkkelen til Etaten er klar · skriv inn koden")).toBeTruthy();
    expect(kallTil("nokkelpakke_les")).toEqual([{ tekst: LENKE }]);
    expect((screen.getByLabelText("Nøkkelkode") as HTMLInputElement).value).toBe("");
    expect(screen.getByRole("radiogroup", { name: "Hva er Etaten for dere?" })).toBeTruthy();
    await bruker.click(knapp("Avbryt"));
    expect(screen.queryByLabelText("Nøkkelkode")).toBeNull();
  });
});

describe("enrolling a colleague", () => {
  it("reads the request, asks for the code the colleague says, and records the approval without code or passphrase", async () => {
    let godkjenn: (a: Record<string, unknown>) => unknown = () => {
      throw "Kontrollkoden stemmer ikke med forespørselen.";
    };
    vertstand.svar.innmelding_les = () => ({ navn: "<b>Per</b>", maskin: "per-pc" });
    vertstand.svar.innmelding_godkjenn = (a) => godkjenn(a);
    const bruker = await vis(ANSVARLIG, "legg-til");
    const forespørsel = screen.getByLabelText("Forespørselen fra kollegaen");
    await bruker.click(forespørsel);
    await bruker.paste("bare tekst");
    expect(kallTil("innmelding_les")).toEqual([]);
    await bruker.clear(forespørsel);
    await bruker.paste(FORESPØRSEL);
    const hvem = await screen.findByText((_t, el) => el?.classList.contains("vh-hvem") === true);
    expect(hvem.textContent).toBe("<b>Per</b> · per-pc");
    expect(hvem.querySelector("b")).toBeNull();
    expect(screen.getByText("Bruk bare koden kollegaen sier selv. Står den i e-posten med forespørselen, kan forespørselen være byttet ut.")).toBeTruthy();

    const kode = screen.getByLabelText("Kontrollkoden kollegaen leser opp") as HTMLInputElement;
    expect(kode.getAttribute("spellcheck")).toBe("false");
    expect(kode.getAttribute("autocomplete")).toBe("off");
    const frase = screen.getByLabelText("Passordfrasen din som nøkkelansvarlig");
    const tilstander: [string, string, boolean][] = [
      ["abcd-efgh-jkm", "", true],
      ["abcd-efgh-jkm", "etatens frase", true],
      ["abcdefghjkmn", "", true],
      ["abcdefghjkmn", "etatens frase", false],
    ];
    for (const [k, f, av] of tilstander) {
      await bruker.clear(kode);
      await bruker.type(kode, k);
      await bruker.clear(frase);
      if (f) await bruker.type(frase, f);
      expect(knapp("Godkjenn").disabled, `${k} / ${f}`).toBe(av);
    }
    await bruker.click(knapp("Godkjenn"));
    expect((await screen.findByRole("alert")).textContent).toBe("Kontrollkoden stemmer ikke med forespørselen.");
    expect(hendelser()).toEqual([]);
    expect((frase as HTMLInputElement).value).toBe("");

    godkjenn = () => INNMELDING;
    await bruker.type(frase, "etatens frase");
    await bruker.click(knapp("Godkjenn"));
    expect(await screen.findByText("Send denne innmeldingen til <b>Per</b>. Den virker bare på maskinen som ba om den.")).toBeTruthy();
    expect((document.querySelector("textarea") as HTMLTextAreaElement).value).toBe(INNMELDING);
    expect(kallTil("innmelding_godkjenn").at(-1)).toEqual({ tekst: FORESPØRSEL, passfrase: "etatens frase", kontrollkode: "abcdefghjkmn" });
    expect(hendelser()).toEqual([{ hendelse: "nøkkel", handling: "innmelding godkjent", virksomhet: "Etaten", til: "<b>Per</b>", maskin: "per-pc" }]);
    await bruker.click(knapp("Meld inn en til"));
    expect((screen.getByLabelText("Forespørselen fra kollegaen") as HTMLTextAreaElement).value).toBe("");
  });

  it("a late answer for an older text does not replace the current one", async () => {
    const svar: ((v: unknown) => void)[] = [];
    vertstand.svar.innmelding_les = () => new Promise((r) => svar.push(r));
    const bruker = await vis(ANSVARLIG, "legg-til");
    await bruker.click(screen.getByLabelText("Forespørselen fra kollegaen"));
    await bruker.paste(FORESPØRSEL);
    await bruker.paste("x");
    expect(svar).toHaveLength(2);
    await act(async () => svar[1]({ navn: "Ny", maskin: "" }));
    await act(async () => svar[0]({ navn: "Gammel", maskin: "" }));
    expect(screen.getByText((_t, el) => el?.classList.contains("vh-hvem") === true).textContent).toBe("Ny");
  });
});

describe("sharing the key", () => {
  it("keeps the key code only while «del» is open, never in storage or the audit event", async () => {
    let ferdig: (v: unknown) => void = () => undefined;
    vertstand.svar.nokkelpakke_lag = () => new Promise((r) => (ferdig = r));
    const bruker = await vis(ANSVARLIG);
    await bruker.click(knapp("Del nøkkelen med kolleger …"));
    expect(knapp("Vis nøkkelkoden").disabled).toBe(true);
    await bruker.type(screen.getByLabelText("Passordfrasen din som nøkkelansvarlig"), "etatens frase");
    await bruker.click(knapp("Vis nøkkelkoden"));
    expect(knapp("Lager …").disabled).toBe(true);
    await act(async () => ferdig({ pakke: PAKKE, kode: KODE }));
    expect(screen.getByLabelText("Nøkkelkoden").textContent).toBe(KODE);
    expect(screen.getByText("Send koden en annen vei enn lenken.")).toBeTruthy();
    expect(kallTil("nokkelpakke_lag")).toEqual([{ passfrase: "etatens frase" }]);

    await bruker.click(knapp("Kopier"));
    expect(await navigator.clipboard.readText()).toBe(KODE);
    expect(knapp("Kopiert")).toBeTruthy();
    await bruker.click(knapp("Kopier lenke"));
    expect(await navigator.clipboard.readText()).toBe("vuzuv://aktiver?nokkel=" + encodeURIComponent(PAKKE));
    expect(knapp("Lenken er kopiert")).toBeTruthy();
    await bruker.click(knapp("Lagre fil til IT …"));
    expect(await screen.findByRole("button", { name: "Fila er lagret" })).toBeTruthy();
    expect(kallTil("nokkelpakkeLagreFil")).toEqual([[PAKKE]] as unknown as Record<string, unknown>[]);

    expect(hendelser()).toEqual([{ hendelse: "nøkkel", handling: "nøkkelpakke laget", virksomhet: "Etaten" }]);
    const spor = JSON.stringify(hendelser()) + JSON.stringify({ ...localStorage });
    for (const hemmelig of [KODE, PAKKE, "etatens frase"]) expect(spor).not.toContain(hemmelig);

    await bruker.click(knapp("Meld inn en kollega …"));
    await bruker.click(knapp("Del nøkkelen med kolleger …"));
    expect(screen.queryByText(KODE)).toBeNull();
    expect(knapp("Vis nøkkelkoden")).toBeTruthy();
  });

  it("a refused package leaves no audit event and empties the passphrase", async () => {
    vertstand.svar.nokkelpakke_lag = () => {
      throw "Feil passordfrase.";
    };
    const bruker = await vis(ANSVARLIG, "del");
    await bruker.type(screen.getByLabelText("Passordfrasen din som nøkkelansvarlig"), "feil frase");
    await bruker.click(knapp("Vis nøkkelkoden"));
    expect((await screen.findByRole("alert")).textContent).toBe("Feil passordfrase.");
    expect((screen.getByLabelText("Passordfrasen din som nøkkelansvarlig") as HTMLInputElement).value).toBe("");
    expect(hendelser()).toEqual([]);
  });
});

describe("collaboration keys", () => {
  const MED = { ...ANSVARLIG, samarbeid: [{ id: "R2D2-C3PO", virksomhet: "Kommunen" }] };

  it.each([
    ["already a collaboration key", "R2D2-C3PO", ["AAAA-BBBB"], "Nøkkelen til Kommunen er alt lagt til her."],
    ["in the machine's key ring", "AAAA-BBBB", ["AAAA-BBBB"], "Det er en nøkkel denne maskinen alt har."],
  ])("a pasted package %s is refused", async (_n, id, alle, tekst) => {
    vertstand.svar.nokkelpakke_les = () => ({ virksomhet: "Kommunen", nokkelId: id });
    vertstand.svar.kodenokkel_alle_id = () => alle;
    const bruker = await vis(MED, "samarbeid");
    await bruker.click(screen.getByLabelText("Lenken fra den andre virksomheten"));
    await bruker.paste(LENKE);
    expect((await screen.findByRole("alert")).textContent).toBe(tekst);
    expect(screen.queryByLabelText("Nøkkelkode")).toBeNull();
  });

  it("a new one asks for its code, is added and recorded; removing asks first", async () => {
    vertstand.svar.nokkelpakke_les = () => ({ virksomhet: "Byrået", nokkelId: "NEW1-NEW2" });
    vertstand.svar.kodenokkel_alle_id = () => {
      throw "kan ikke lese";
    };
    vertstand.svar.nokkelpakke_ta_i_bruk = () => ({ ...MED, samarbeid: [...MED.samarbeid, { id: "NEW1-NEW2", virksomhet: "Byrået" }] });
    vertstand.svar.samarbeid_fjern = () => [{ id: "NEW1-NEW2", virksomhet: "Byrået" }];
    const bruker = await vis(MED, "samarbeid");
    await bruker.click(screen.getByLabelText("Lenken fra den andre virksomheten"));
    await bruker.paste(LENKE);
    await bruker.type(await screen.findByLabelText("Nøkkelkode"), KODE);
    await bruker.click(knapp("Ta i bruk"));
    expect(await screen.findByText("Nøkkelen til Byrået er lagt til. Vuzuv gjør nå om kopiene deres her.")).toBeTruthy();
    expect(kallTil("nokkelpakke_ta_i_bruk")).toEqual([{ kode: KODE, pakke: LENKE, som: "samarbeid" }]);

    const linje = screen.getByText("Kommunen · nøkkel R2D2-C3PO").closest("li")!;
    await bruker.click(within(linje).getByRole("button", { name: "Ta bort …" }));
    expect(within(linje).getByText(/^Kopier Kommunen har laget, kan da ikke lenger gjøres om her\./)).toBeTruthy();
    expect(document.activeElement).toBe(within(linje).getByRole("button", { name: "Avbryt" }));
    await bruker.click(within(linje).getByRole("button", { name: "Ta bort nøkkelen" }));
    expect(await screen.findByText("Nøkkelen til Kommunen er tatt bort. Kopiene deres kan ikke lenger gjøres om her.")).toBeTruthy();
    expect(kallTil("samarbeid_fjern")).toEqual([{ id: "R2D2-C3PO" }]);
    expect(screen.queryByText("Kommunen · nøkkel R2D2-C3PO")).toBeNull();
    expect(hendelser()).toEqual([
      { hendelse: "nøkkel", handling: "samarbeidsnøkkel lagt til", virksomhet: "Byrået" },
      { hendelse: "nøkkel", handling: "samarbeidsnøkkel tatt bort", virksomhet: "Kommunen" },
    ]);
  });
});

describe("the shell's offer", () => {
  it.each([
    ["a link's package for the machine", { virksomhet: "Etaten", fra: "lenke", samarbeid: false }, "Nøkkelen til Etaten", true],
    ["IT's package", { virksomhet: "Etaten", fra: "it", samarbeid: false }, "Nøkkelen til Etaten", false],
    ["a collaboration key", { virksomhet: "Kommunen", fra: "lenke", samarbeid: true }, "Samarbeidsnøkkel fra Kommunen", false],
  ])("%s", async (_n, pakke, tittel, valg) => {
    const lukk = vi.fn();
    render(<Pakketilbud pakke={pakke} revisjon={skrivRevisjon} onLukk={lukk} />);
    expect(screen.getByRole("heading", { name: tittel })).toBeTruthy();
    expect(!!screen.queryByRole("radiogroup")).toBe(valg);
    expect(!!screen.queryByText(/^Kopiene dere lager, får fortsatt deres egen nøkkel\./)).toBe(pakke.samarbeid);
    await userEvent.click(knapp("Senere"));
    expect(lukk).toHaveBeenCalledTimes(1);
    expect(kallTil("nokkelpakke_ta_i_bruk")).toEqual([]);
  });
});

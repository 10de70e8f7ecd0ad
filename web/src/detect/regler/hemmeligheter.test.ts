import { describe, expect, it } from "vitest";
import { finnFunn } from "../finnfunn";
import { regelFunn } from "../regler";
import { KODE_MED_TAST, koderIText } from "./hemmeligheter";
import { treff } from "./ramme";
import { bitTekst, tilfeldig } from "../provetall";
import { FIENDTLIG_GRENSE, FIENDTLIGE_TEKSTER } from "./lineaer";
import { tidsgrense } from "../../../testoppsett/tidsfaktor";

const merke = (f: { type: string; text: string; bakMerkelapp?: true }) => `${f.type}:${f.text}${f.bakMerkelapp ? " (svak)" : ""}`;
const hemmelig = (t: string) => regelFunn(t).filter((f) => f.type === "secret" || f.type === "idnr").map(merke);
// Where several rules find one value, the pipeline keeps one finding.
const iKjeden = (t: string) => finnFunn(t, "f").filter((f) => f.type === "secret" || f.type === "idnr").map(merke);

describe("koder til dører, bokser og alarmer", () => {
  it.each([
    ["Koden til ytterdøra er 4821.", ["secret:4821"]],
    ["Portkode: 4821", ["secret:4821"]],
    ["Dørkoden: 4821 gjelder fra mandag", ["secret:4821"]],
    ["Rabattkode: 4821", []],
    ["Bruk koden 4821 i nettbutikken.", []],
    ["Alarmkoden er 1234", ["secret:1234 (svak)"]],
    ["Dørkode: 0000", ["secret:0000 (svak)"]],
    ["Garasjekode 2020", ["secret:2020 (svak)"]],
    ["Koden er 4821", []],
    ["Koden til døra er 4821", ["secret:4821"]],
    ["4821 er den nye portkoden", ["secret:4821"]],
    ["Ved døra: tast 4821 og trykk på bjella", ["secret:4821"]],
    ["Tast 4821 for å betale", []],
    ["Hoveddøren åpnes med 4821#", ["secret:4821"]],
    ["Kodene: port 4821, bod: 7315", ["secret:4821", "secret:7315"]],
    ["PIN-kode: 4821", ["secret:4821"]],
    ["Standard PIN-kode er 4821 ved levering.", []],
    ["Dørkode: 4821 5", []],
    ["Portkode: 12.500 kr", []],
  ])("%j", (tekst, ventet) => expect(hemmelig(tekst)).toEqual(ventet));

  it("en naken kode uten låsord finnes bare når den strenge formen ber om det", () => {
    expect(koderIText("Koden er 4821")).toEqual([]);
    expect(koderIText("Koden er 4821", true).map(merke)).toEqual(["secret:4821"]);
  });

  it.each([
    ["Nøkkelboks hos Kari: 4821", ["person:Kari", "secret:4821"]],
    ["Koden til nøkkelboksen er 4821", ["secret:4821"]],
    ["Nøkkelboks hos Kari: 4821, rabatt gis ikke", ["person:Kari"]],
  ])("nøkkelboks %j", (tekst, ventet) => {
    const ut = regelFunn(tekst).filter((f) => f.type === "secret" || f.type === "person").map(merke);
    expect([...new Set(ut)]).toEqual(ventet);
  });
});

describe("passord, nøkler og tokener", () => {
  it.each([
    ["Passord: Sommer2024!", ["secret:Sommer2024!"]],
    ["Passordet er sommersol", []],
    ["Passordet er sol4ever.", ["secret:sol4ever"]],
    ["Wifi-passord: «Fjord!Hytta9»", ["secret:Fjord!Hytta9"]],
    ["Passordet må ha minst 12 tegn", []],
    ["Passord: abcd1234 tegn", []],
    ["Standardpassordet er admin123", []],
    ["Et dårlig passord er f.eks. Passord1", []],
    ["Nytt passord: 84736251", ["secret:84736251"]],
    ["Nytt passord er 84736251", ["secret:84736251 (svak)"]],
    ["Passord 84736251 er sendt", []],
    ["passord 1-2", []],
    ["Jeg har endret passordet til Hemmelig77.", ["secret:Hemmelig77"]],
    ["The wifi password is Fjord2024", ["secret:Fjord2024"]],
    ["api_key = 8f3a9c2d7e1b", ["secret:8f3a9c2d7e1b"]],
    ["Authorization: Bearer abcdEFGH12345678ijkl", ["secret:abcdEFGH12345678ijkl"]],
    ["Nøkkelen ghp_A1b2C3d4E5f6G7h8I9j0 ligger i fila", ["secret:ghp_A1b2C3d4E5f6G7h8I9j0"]],
    ["Token: eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.c2lnbmF0dXJl", ["secret:eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.c2lnbmF0dXJl"]],
    ["Koble til postgres://ola:Hemmelig1@db.example.no:5432/app i dag", ["secret:postgres://ola:Hemmelig1@db.example.no:5432/app"]],
    ["Se https://example.no/side", []],
    // Markdown notes: emphasis and code spans around the label or the value.
    ["- **Passord:** Fjellvann88", ["secret:Fjellvann88"]],
    ["**Passord**: Fjellvann88", ["secret:Fjellvann88"]],
    ["*Passordet* er `hemmelig77`", ["secret:hemmelig77"]],
    ["pw `Tulipan7`\n", ["secret:Tulipan7"]],
    ["**Passord:** se vedlegg", []],
    // An «!» the password ends in is part of it; a full stop after it is not.
    ["**Passord:** Sommer2024!", ["secret:Sommer2024!"]],
    ["- passordet er Sommer2024! (må byttes)", ["secret:Sommer2024!"]],
    ["Notater:\n- wifi: Hyttenett\n- passord: Blåbær#9\n- passordet til Altinn er Sommer2024!\n", ["secret:Blåbær#9", "secret:Sommer2024!"]],
    ["Passordet er Fjell2024!.", ["secret:Fjell2024!"]],
    ["| Tjeneste | Brukernavn | Passord |\n|---|---|---|\n| Altibox | kari.n | Sommer2024! |\n", ["idnr:kari.n", "secret:Sommer2024!"]],
    ["Passordet er byttet!", []],
    ["Husk å bytte passord innen fredag!", []],
  ])("%j", (tekst, ventet) => expect(iKjeden(tekst)).toEqual(ventet));
});

describe("brukernavn", () => {
  it.each([
    ["Brukernavn: ola.nordmann", ["idnr:ola.nordmann"]],
    ["Brukernavn: olanordmann", []],
    ["Login: ola.nordmann@firma.no", []],
    ["Brukernavn: admin", []],
    ["Instagram: @kari_fjell99", ["idnr:kari_fjell99"]],
    ["Bruker ola.n logget inn", []],
    ["Bruker ola.n og passord står i fila", ["idnr:ola.n"]],
    ["Brukernavn/passord: kari.n / Fjell2024", ["idnr:kari.n", "secret:Fjell2024"]],
    ["Brukernavn/passord: admin / Fjell2024", ["secret:Fjell2024"]],
    ["user: kari pass: Hytta#9", ["secret:Hytta#9"]],
  ])("%j", (tekst, ventet) => expect(iKjeden(tekst)).toEqual(ventet));
});

describe("hemmeligheter gjennom hele kjeden", () => {
  it("en kode og et passord i et brev blir funn av typen hemmelighet", () => {
    const ut = finnFunn("Hei!\nPortkoden er 4821 og wifi-passordet er Fjord!2024.\nHilsen Kari", "f");
    expect(ut.filter((f) => f.type === "secret").map((f) => f.text)).toEqual(["4821", "Fjord!2024"]);
  });

  it.each(FIENDTLIGE_TEKSTER.hemmeligheter)("holder seg lineær på fiendtlig tekst: %s", { timeout: tidsgrense(FIENDTLIG_GRENSE) }, (_navn, tekst) => {
    regelFunn(tekst());
  });
});

describe("koder bak «tast» og foran «#» i to søk", () => {
  // The one search with a look-behind in each branch that the two replace.
  const B = "[ \\t\\u00a0]";
  const bak = new RegExp(`(?<![\\d.,:/-])(\\d{3,8})#(?!\\d)|(?<![\\p{L}\\p{N}])(?:tast|taste|taster)(?:${B}+inn)?(?:${B}+koden)?${B}+(\\d{3,8})(?!\\d)`, "giud");
  const linje = (tekst: string, i: number) => tekst.slice(0, i).split("\n").length;
  // What the rule reads of a match: the code, where it starts, and the line the match starts on; one per start.
  const koder = (tekst: string, l: RegExpExecArray[]) => {
    const ut = new Map<number, string>();
    for (const m of l) {
      const n = m[1] !== undefined ? 1 : 2;
      if (!ut.has(m.indices![n][0])) ut.set(m.indices![n][0], `${m[n]} på linje ${linje(tekst, m.index)}`);
    }
    return [...ut].sort((a, b) => a[0] - b[0]);
  };
  const sammenlign = (tekst: string) =>
    expect([tekst, koder(tekst, KODE_MED_TAST.flatMap((m) => treff(m, tekst)))]).toEqual([tekst, koder(tekst, treff(bak, tekst))]);

  it.each([
    ["Tast 1234# på porten, taste inn koden 5678 og 9012#, TASTER\u00a0koden 345#6"],
    ["x1234# 1.234# tast1234 ytast 1234 tast 123456789 12#45 tast\n1234"],
  ])("%s", (tekst) => sammenlign(tekst));

  it("finds over random text what the one search finds", () => {
    const r = tilfeldig(59);
    const biter = ["tast 1234", "1234#", "tast", "Taste", "taster", "inn", "koden", "1234", "56", "#", "#", " ", " ", "\u00a0", "\n", ".", "-", "x", "é"];
    let funnet = 0;
    for (let n = 0; n < 3000; n++) {
      const tekst = bitTekst(r, biter, 10, [" ", "", ""]);
      funnet += treff(bak, tekst).length;
      sammenlign(tekst);
    }
    expect(funnet).toBeGreaterThan(300);
  });
});

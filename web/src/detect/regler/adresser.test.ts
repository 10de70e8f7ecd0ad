import { describe, expect, it } from "vitest";
import { finnFunn } from "../finnfunn";

const funn = (t: string) => finnFunn(t, "f").filter((f) => f.type === "address" || f.type === "postnr").map((f) => `${f.type}:${f.text}`);

describe("adresser og postnumre", () => {
  it.each([
    ["Hun bor i Storgata 12B, H0201, 0155 Oslo nå.", ["address:Storgata 12B, H0201, 0155 Oslo"]],
    ["Adresse: Lillevollen 4", ["address:Lillevollen 4"]],
    ["Vi møttes i Karl Johans gate 7", ["address:Karl Johans gate 7"]],
    ["Nordlys AS, Storgata 12, 0155 Oslo", []],
    ["Nordlys AS\nStorgata 12, 0155 Oslo", ["address:Storgata 12, 0155 Oslo"]],
    ["gå opp bakken 3 ganger", []],
    ["Post sendes til N-0155 Oslo", ["postnr:0155 Oslo"]],
    ["Post sendes til X-0155 Oslo", []],
    ["Prosjektet varte 2019–2023 Bergen", []],
    ["Møtet i 5003 Bergen", ["postnr:5003 Bergen"]],
    ["Postboks 1234 Oslo", []], ["Postboks 123, 0102 Oslo", ["postnr:0102 Oslo"]],
    ["Kari bor på Nesoddtangen", ["address:Nesoddtangen"]],
    ["Han bor på Sykehjemmet", []],
  ])("%j", (tekst, ventet) => expect(funn(tekst)).toEqual(ventet));

  it("en gate oppkalt etter en person beholdes fra navnets slutt", () => {
    const ut = finnFunn("Adressen er Henrik Ibsens gate 5", "f").map((f) => `${f.type}:${f.text}`);
    expect(ut).toContain("address:Henrik Ibsens gate 5");
    expect(ut.some((x) => x.startsWith("person:"))).toBe(false);
  });
});

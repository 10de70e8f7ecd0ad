import { describe, expect, it } from "vitest";
// The pipeline first: the passes are loaded through it, as in the product.
import { funnI, vist } from "./provefunn";
import { skrevneDatoer } from "./datoer";

describe("skrevneDatoer", () => {
  it.each([
    ["Møtet er 3. mars 2021 kl 10.", ["3. mars 2021"]],
    ["Vi ses mandag den 4. mai.", ["mandag den 4. mai"]],
    ["Det skjedde første juledag i fjor.", ["første juledag i fjor"]],
    ["Datoene 12.05.21 og 2021-05-12.", ["12.05.21", "2021-05-12"]],
    ["Hun er født 12.5 i Oslo.", ["12.5"]],
    ["Frist 12/5-21.", ["12/5-21"]],
    ["Det var den tjueførste i tredje.", ["tjueførste i tredje"]],
    ["Signed May 5th, 2020.", ["May 5th, 2020"]],
    ["On the 5th of May 2020 we met.", ["the 5th of May 2020"]],
    ["Vi feiret julaften 2019 hjemme.", ["julaften 2019"]],
    ["Det var i mai i fjor.", ["mai i fjor"]],
    ["Fredag 13. desember tjuenitten kom han.", ["Fredag 13. desember tjuenitten"]],
    ["Møtet 12. 5. 2021 ble avlyst.", ["12. 5. 2021"]],
    // Versions, impossible months and parts of longer numbers are no dates.
    ["Versjon 1.2.3 er ute.", []],
    ["Tallet 12.13.2020 er feil.", []],
    ["Pris 12.5 kroner.", []],
    ["Bestill 3 mai-kaker.", []],
    ["Se kapittel 5 og punkt 3.", []],
  ])("%s", (tekst, ventet) => {
    expect(skrevneDatoer([], tekst, "f").map((f) => f.text)).toEqual(ventet);
  });
  it("legger ikke en dato over et annet funn", () => {
    const tekst = "Kari Mai Hansen kom 3. mai 2021.";
    const ut = skrevneDatoer(funnI(tekst, { person: ["Kari Mai Hansen"] }), tekst, "f");
    expect(vist(ut)).toEqual(["person:Kari Mai Hansen", "date:3. mai 2021"]);
    expect(ut[1]).toMatchObject({ confidence: 0.8, source: "regel", accepted: true });
  });
});

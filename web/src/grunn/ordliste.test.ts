import { describe, expect, it } from "vitest";
import { erKodeord, ordliste, prefiksindeks } from "./ordliste";

describe("ordliste", () => {
  it("har 2 048 sorterte ord av a–z uten q og x, 4 til 8 bokstaver", () => {
    expect(ordliste).toHaveLength(2048);
    for (let i = 1; i < ordliste.length; i++) expect(ordliste[i - 1] < ordliste[i]).toBe(true);
    for (const w of ordliste) expect(w).toMatch(/^[a-pr-wyz]{4,8}$/);
  });

  it("har de faste radene og antallet per lengde", () => {
    expect(ordliste.slice(0, 5)).toEqual(["abbor", "abonnent", "absolutt", "abstrakt", "absurd"]);
    expect(ordliste[1000]).toBe("knapp");
    expect(ordliste.slice(-4)).toEqual(["vulkan", "yoghurt", "ytre", "ytring"]);
    const antall = [4, 5, 6, 7, 8].map((n) => ordliste.filter((w) => w.length === n).length);
    expect(antall).toEqual([222, 508, 557, 482, 279]);
  });

  it("kjenner hvert ord på de fire første bokstavene", () => {
    expect(prefiksindeks.size).toBe(2048);
    ordliste.forEach((w, i) => expect(prefiksindeks.get(w.slice(0, 4))).toBe(i));
    expect(prefiksindeks.get("abbo")).toBe(0);
    expect(prefiksindeks.get("knap")).toBe(1000);
  });

  it.each([
    ["knapp", true], ["KNAPP", true], ["Vulkan", true], ["knap", false], ["knappen", false], ["", false],
  ])("erKodeord(%j) = %s", (ord, svar) => expect(erKodeord(ord)).toBe(svar));
});

import { describe, expect, it } from "vitest";
import { finnFunn } from "../finnfunn";

describe("medDekodetTekst", () => {
  it.each([
    ["HTML-entiteter", "<p>Skriv til kari&#46;nordmann&#64;eksempel&#46;no eller ring 412&#32;34&#32;567.</p>", ["email", "phone"]],
    ["prosentkoding", "Sendt fra Kari &lt;kari&#64;eksempel.no&gt; med fnr=%32%33%30%31%38%37%32%32%35%34%32", ["email", "fnr"]],
    ["fullbredde", "Fødselsnummer: ２３０１８７２２５４２", ["fnr"]],
  ])("%s: funnene peker inn i teksten slik den ble gitt", (_navn, tekst, typer) => {
    const funn = finnFunn(tekst, "f");
    for (const t of typer) expect(funn.map((f) => f.type)).toContain(t);
    for (const f of funn) expect(tekst.slice(f.start, f.end)).toBe(f.text);
  });

  it("nøkkelen er den dekodede verdien", () => {
    const [a] = finnFunn("kari.nordmann&#64;eksempel.no", "f").filter((f) => f.type === "email");
    const [b] = finnFunn("kari.nordmann@eksempel.no", "f").filter((f) => f.type === "email");
    expect(a.entityKey).toBe(b.entityKey);
  });
});

import { describe, expect, it } from "vitest";
import { tallvern } from "./tallvern";

describe("number guard", () => {
  it("hides every digit run and puts each back", () => {
    const v = tallvern();
    const linje = `Byttet ut: ${v.tall(12)} av ${v.tall(4021)}`;
    expect(linje).not.toMatch(/[0-9]/);
    const hel = v.tallI("Originalmappen er uendret. Kontrollert etterpå: 0811 filer, 2026.");
    expect(hel).not.toMatch(/[0-9]/);
    expect(v.settInn(linje)).toBe("Byttet ut: 12 av 4021");
    expect(v.settInn(hel)).toBe("Originalmappen er uendret. Kontrollert etterpå: 0811 filer, 2026.");
  });

  it("counts past one placeholder letter and keeps foreign placeholders", () => {
    const v = tallvern();
    const ider = Array.from({ length: 60 }, (_, i) => v.tall(i));
    expect(new Set(ider).size).toBe(60);
    expect(ider[27]).toBe("⟦\ue001\ue001⟧");
    expect(v.settInn(ider.join(","))).toBe(Array.from({ length: 60 }, (_, i) => i).join(","));
    expect(tallvern().settInn(ider[3])).toBe(ider[3]);
  });
});

import { describe, expect, it } from "vitest";
import { finnFunn } from "../finnfunn";

describe("personDeling", () => {
  it("Ola «Olli» Hansen blir én person med nøkkelen til Ola Hansen, og en senere Olli Hansen får den", () => {
    const f = finnFunn("Ola «Olli» Hansen kom i går. Senere ringte Olli Hansen igjen.", "f").filter((x) => x.type === "person");
    expect(f[0]).toMatchObject({ text: "Ola «Olli» Hansen", entityKey: "person:ola hansen", fastNøkkel: true });
    const senere = f.find((x) => x.text === "Olli Hansen");
    expect(senere?.entityKey).toBe("person:ola hansen");
  });
});

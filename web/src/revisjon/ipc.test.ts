import { describe, expect, it } from "vitest";
import { _mottaHendelse, iSkallet, listen } from "./ipc";

describe("host events", () => {
  it("reach every listener of the name until it stops listening", async () => {
    const fikk: unknown[] = [];
    const slutt = await listen("engine", (p) => fikk.push(p));
    _mottaHendelse("engine", { phase: "klar" });
    _mottaHendelse("meny", "apne-mappe");
    slutt();
    _mottaHendelse("engine", { phase: "feil" });
    expect(fikk).toEqual([{ phase: "klar" }]);
  });

  it("knows it is outside the shell under Node", () => {
    expect(iSkallet()).toBe(false);
  });
});

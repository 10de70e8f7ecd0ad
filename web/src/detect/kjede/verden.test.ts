import { describe, expect, it } from "vitest";
import { finnFunnMedVerden } from "../finnfunn";

const typer = (t: string, verden: "lite" | "nasjonal") => finnFunnMedVerden(t, "f", undefined, verden).map((f) => [f.type, f.text]);

describe("verdenFunn", () => {
  it("Bergen er et sted i en liten verden, ikke i en nasjonal", () => {
    expect(typer("Hun flyttet til Bergen i fjor.", "lite")).toContainEqual(["address", "Bergen"]);
    expect(typer("Hun flyttet til Bergen i fjor.", "nasjonal").some(([t]) => t === "address")).toBe(false);
  });
  it("yrker, relasjoner, bydeler og etater", () => {
    const f = typer("Seniorrådgiver Kari møtte ektefellen i bydel Grünerløkka hos NAV Sagene.", "nasjonal");
    expect(f).toContainEqual(["relasjon", "ektefellen"]);
    expect(f).toContainEqual(["address", "bydel Grünerløkka"]);
    expect(f).toContainEqual(["virksomhet", "NAV Sagene"]);
    expect(typer("Saksbehandler:", "nasjonal").some(([t]) => t === "yrke")).toBe(false);
  });
});

// The page's side of the IPC contract: names come from the host's table (the
// type check refuses any other), and a name the page waits for leaves the
// waiting list as soon as the host serves it.
import { describe, expect, it } from "vitest";
import { KOMMANDOER } from "./kommandoliste";
import { IKKE_I_UTGAVEN } from "./vert";

describe("the command list", () => {
  it("holds the commands the page waits for apart from those the host serves", () => {
    const servert = IKKE_I_UTGAVEN.filter((k) => k in KOMMANDOER);
    expect(servert, "fjern dem fra IKKE_I_UTGAVEN i vert.ts").toEqual([]);
  });

});

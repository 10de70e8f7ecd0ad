// The pipeline's built-in look-ups, in a file of its own so that nothing has
// touched the dictionary before the first detection.
import { expect, it, vi } from "vitest";
import { finnFunn } from "./finnfunn";
import { iOrdboka, ordboktabeller } from "./ordbok/ordbok";
import { standardoppsett } from "./oppsett";

// The chain's lone-name passes ask the dictionary of every first name; this
// test is about the base pass and the subject lines, so it runs without them.
const utenNavnepass = {
  ...standardoppsett,
  kjede: { ...standardoppsett.kjede, enkleFornavn: undefined, personJustering: undefined, listenavn: undefined, maskinlesteNavn: undefined, medisinnavn: undefined },
};

vi.mock("./ordbok/ordbok", async (hent) => {
  const ekte = await hent<typeof import("./ordbok/ordbok")>();
  return { ...ekte, iOrdboka: vi.fn(ekte.iOrdboka), ordboktabeller: vi.fn(ekte.ordboktabeller) };
});

it("finds subject-line names with no set-up, and unpacks the dictionary only for a subject line with a name", () => {
  const ordbok = [vi.mocked(iOrdboka), vi.mocked(ordboktabeller)];
  finnFunn("Fra: Kari Hansen\nDato: 3. mars\n\nHei, Kari kommer ikke i dag. Fødselsnummer 010203 12345.", "f", undefined, undefined, undefined, utenNavnepass);
  finnFunn("Emne: Møte om budsjettet neste måned", "f", undefined, undefined, undefined, utenNavnepass);
  for (const f of ordbok) expect(f).not.toHaveBeenCalled();
  expect(finnFunn("Emne: Fravær - Ingrid", "f").map((f) => [f.type, f.text])).toEqual([["person", "Ingrid"]]);
  expect(vi.mocked(iOrdboka)).toHaveBeenCalledWith("ingrid");
});

// A review screen over real texts for the editor's tests (jsdom).
import { expect, vi } from "vitest";
import { finnFunn } from "../detect/finnfunn";
import { hentTekst } from "../documents/tekstuttrekk";
import { Mappevisning, type Lestfil, type Mappevalg } from "./mappevisning";
import { tekstGjengiver } from "./visning/tekst";
import { endelserFor } from "../grunn/filtyper";

/** A file of the given text; kinds other than plain text (a "pdf" for a test's own renderer) are read as plain text. */
export async function lesFil(i: number, tekst: string, navn = `fil${i + 1}.txt`): Promise<Lestfil> {
  const ext = navn.split(".").pop()!;
  const uttrekk = await hentTekst({ ext: endelserFor("tekst", "markdown", "csv", "json").has(ext) ? ext : "txt" }, new TextEncoder().encode(tekst));
  return { id: `doc-${i}`, name: navn, ext, path: `/m/${navn}`, relative: navn, size: tekst.length, ...uttrekk } as Lestfil;
}

/** A screen over real texts; `skann` false reads them without detection. */
export async function skjerm(tekster: string[], valg: Partial<Mappevalg> & { skann?: boolean; navn?: string[] } = {}) {
  const rot = document.createElement("div");
  document.body.append(rot);
  const filer = await Promise.all(tekster.map((x, i) => lesFil(i, x, valg.navn?.[i])));
  const mv = new Mappevisning({
    rot, tittel: "saken", filer: filer.map((f) => ({ id: f.id, navn: f.relative, ext: f.ext })), gjengivere: [tekstGjengiver],
    hentBytes: async () => new Uint8Array(), kilde: "/m", ...valg,
  });
  if (valg.skann === false) {
    for (const f of filer) mv.filKlar(f);
  } else {
    mv.skanningStart();
    const funn = filer.flatMap((f) => finnFunn(f.text, f.id).map((x) => ({ ...x, accepted: true })));
    for (const f of filer) mv.filLest(f, funn.filter((x) => x.fileId === f.id), true);
    await mv.skanningFerdig(filer, funn, true);
  }
  await vi.waitFor(() => expect(rot.querySelector(".doc")).not.toBeNull());
  return { mv, rot, filer };
}

export const ord = (rot: HTMLElement, tekst: string, n = 0) => [...rot.querySelectorAll<HTMLElement>(".doc .w")].filter((s) => s.textContent === tekst)[n];
export const toast = (rot: HTMLElement) => rot.querySelector(".mv-toast span")?.textContent ?? "";
export const tast = (key: string, ekstra: KeyboardEventInit = {}) => window.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true, ...ekstra }));

// Marks in the input and the menu a click on one opens: a found value to hide
// or let stand, an own marking to take away, or a selection to mark as one's own.
import { useEffect, useMemo, useRef, useState, type RefObject } from "react";
import { renVerdi } from "../documents/egnemerkinger";
import type { Tekstrensing } from "../kjoring/tekstrens";
import type { Dokument } from "./dokument";
import type { Merke, RikTekstfeltHandtak, Trykk, Utvalgshandtak } from "./Tekstfelt";

/** The open menu: where the click was, and the keys of the found value it was on (none for a new marking). */
export type Merkemeny = null | { trykk: Trykk; nøkler?: string[] };

export function useMarkering(dok: Dokument, r: Tekstrensing | null, felt: { rik: RefObject<RikTekstfeltHandtak>; ren: RefObject<Utvalgshandtak> }) {
  const { fane, inn, html, setBehold } = dok;
  const [meny, setMeny] = useState<Merkemeny>(null);
  const [pekt, setPekt] = useState<string | null>(null);
  const ventende = meny && !meny.nøkler ? meny.trykk : null;
  const merker: Merke[] = useMemo(() => {
    if (fane !== "rens") return [];
    const alle = (r?.iOriginalen ?? []).map((s) => ({ start: s.start, end: s.end, klasse: `${s.står ? "rt-m står" : "rt-m"}${s.lapp === pekt ? " hl" : ""}` }));
    // A pending new marking shows as its own mark; the marks it overlaps step aside.
    if (!ventende) return alle;
    return [...alle.filter((m) => m.end <= ventende.start || m.start >= ventende.end), { start: ventende.start, end: ventende.end, klasse: "rt-valgt" }];
  }, [fane, r, pekt, ventende]);

  // While the new-marking menu is open the selection shows as a mark; once it closes, the selection is back in the editor.
  const menyFør = useRef(meny);
  useEffect(() => {
    const før = menyFør.current;
    menyFør.current = meny;
    if (!før || før.nøkler || meny || før.trykk.end > inn.length) return;
    (html !== null ? felt.rik.current : felt.ren.current)?.velg(før.trykk.start, før.trykk.end);
  }, [meny]); // eslint-disable-line react-hooks/exhaustive-deps

  const trykk = (t: Trykk) => {
    if (!r) {
      if (t.høyre && renVerdi(inn.slice(t.start, t.end)).length >= 2) setMeny({ trykk: t });
      return;
    }
    const sted = r.iOriginalen.find((s) => t.start >= s.start && t.start < s.end);
    if (sted) {
      const o = r.opplysninger.find((x) => x.lapp === sted.lapp);
      setMeny({ trykk: t, nøkler: o?.nøkler ?? [] });
    } else if (t.høyre && renVerdi(inn.slice(t.start, t.end)).length >= 2) setMeny({ trykk: t });
  };

  /** Lets the value stand, or hides it again when all its keys stood. */
  const byttBehold = (nøkler: readonly string[]) => {
    setBehold((b) => {
      const ny = new Set(b);
      const står = nøkler.every((k) => ny.has(k));
      for (const k of nøkler) {
        if (står) ny.delete(k);
        else ny.add(k);
      }
      return ny;
    });
  };

  return { meny, setMeny, setPekt, merker, trykk, byttBehold };
}

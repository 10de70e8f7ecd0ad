// Which listed files are ticked: a click toggles one, a Shift-click sets the
// shown rows between it and the last clicked to that row's state.
import { useCallback, useRef } from "react";
import type { Fil } from "../skall/kilde";

export function useAvkrysning(filer: readonly Fil[], valgt: ReadonlySet<string>, viste: readonly Fil[], onValgte: (valgte: string[]) => void) {
  // The last clicked row and the state it was given, the anchor of a Shift-click.
  const anker = useRef<{ sti: string; på: boolean } | null>(null);

  // Sets the given paths to one state, keeping the listed order of the chosen.
  const sett = useCallback(
    (berørte: Iterable<string>, på: boolean) => {
      const ny = new Set(valgt);
      for (const s of berørte) {
        if (på) ny.add(s);
        else ny.delete(s);
      }
      onValgte(filer.filter((f) => ny.has(f.path)).map((f) => f.path));
    },
    [filer, valgt, onValgte],
  );

  /** Toggles the row, or with Shift sets the range; the state the row got. */
  const klikk = useCallback(
    (f: Fil, shift: boolean): boolean => {
      const a = anker.current;
      const fra = a ? viste.findIndex((v) => v.path === a.sti) : -1;
      if (shift && a && fra >= 0) {
        const til = viste.indexOf(f);
        const [lav, høy] = fra < til ? [fra, til] : [til, fra];
        sett(viste.slice(lav, høy + 1).map((v) => v.path), a.på);
        anker.current = { sti: f.path, på: a.på };
        return a.på;
      }
      const på = !valgt.has(f.path);
      sett([f.path], på);
      anker.current = { sti: f.path, på };
      return på;
    },
    [viste, valgt, sett],
  );
  return { sett, klikk };
}

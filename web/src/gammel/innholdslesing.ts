// The content search's reading: every listed file but the images, once, in
// the background, from the first time the search is asked to look inside.
import { useEffect, useMemo, useState } from "react";
import type { Fil } from "../skall/kilde";
import { lesFil } from "../vert/vert";
import { endelserFor } from "../grunn/filtyper";
import { nesteTur } from "../grunn/sma";
import { sokbarStykkevis, type Ordbok, type Sokbar } from "./sok";

/** How much of a file's text the content search keeps. */
export const INNHOLD_MAKS = 400_000;
/** The matches are refreshed after every this many files read. */
export const FORNY_HVER = 20;
const BILDER = endelserFor("bilde", "tiff");

/** A listed file's text for the content search. */
export async function lesInnhold(f: Fil): Promise<string> {
  const { hentTekst } = await import("../documents/tekstuttrekk");
  return (await hentTekst(f, await lesFil(f.path))).text;
}


export type Innhold = Map<string, { tekst: string; sokbar: Sokbar }>;

/**
 * The texts read so far, as the matches last saw them (renewed every
 * `FORNY_HVER` files, not every file), how many files are read (null before
 * the first time) and how many there are to read.
 */
export function useInnhold(filer: readonly Fil[], les: (f: Fil) => Promise<string>, iInnholdet: boolean, ordbok: Ordbok) {
  const [innhold, setInnhold] = useState<Innhold>(() => new Map());
  const [lest, setLest] = useState<number | null>(null);
  const lesere = useMemo(() => filer.filter((f) => !BILDER.has(f.ext.toLowerCase())), [filer]);

  const påbegynt = iInnholdet || lest !== null;
  useEffect(() => {
    if (!påbegynt) return;
    let levende = true;
    const samlet: Innhold = new Map();
    setLest((n) => n ?? 0);
    void (async () => {
      for (let i = 0; i < lesere.length && levende; i++) {
        const f = lesere[i];
        let tekst = "";
        try {
          tekst = (await les(f)).slice(0, INNHOLD_MAKS);
        } catch {
          // a file that cannot be read has no content to match
        }
        const s = await sokbarStykkevis(tekst, ordbok, nesteTur);
        if (!levende) return;
        samlet.set(f.path, { tekst, sokbar: s });
        setLest(i + 1);
        if ((i + 1) % FORNY_HVER === 0 || i + 1 === lesere.length) setInnhold(new Map(samlet));
      }
    })();
    return () => {
      levende = false;
    };
    // once per listing (its vocabulary comes with it); the reader is fixed for it
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [påbegynt, lesere, ordbok]);
  return { innhold, lest, antall: lesere.length };
}

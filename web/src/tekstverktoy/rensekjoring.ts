// The text tool's reading of its texts: the sentence model's reading of the
// input, the cleaning a moment after each change, and step 2's turning back
// of the labels in the answer (a code list in it read with the keys first).
import { useCallback, useEffect, useMemo, useRef, useState, type RefObject } from "react";
import type { Funntypeid } from "../detect/funn";
import type { Egenmerking } from "../documents/egnemerkinger";
import { feilmelding } from "../grunn/sma";
import { tilbakeforTekst, type Tekstbok, type Tekstrensing, type Tidligere } from "../kjoring/tekstrens";
import { lesKodelisteMedNokkel } from "../kjoring/tekstkodeliste";
import { KODELISTE_TITTEL } from "../koder/koder";
import { nokkelIder } from "../pseudonymer/nokler";
import { vert } from "../vert/vert";
import { LANG_RENSING, lesITrad, rensITrad, varmOpp } from "./rensing";
import type { RikTekstfeltHandtak } from "./Tekstfelt";

/** The sentence model reads the input this long after it last changed. */
export const GRUNDIG_ETTER_MS = 1500;

/** The sentence model: whether the host has one, its reading of the input, the text it reads now. */
export function useSetningsmodell(inn: string) {
  const [modell, setModell] = useState(false);
  const [lesing, setLesing] = useState<Tidligere | null>(null);
  const [leser, setLeser] = useState<string | null>(null);
  useEffect(() => {
    let levende = true;
    Promise.resolve()
      .then(() => vert.setningStatus())
      .then((s) => levende && setModell(s === true), () => undefined);
    return () => {
      levende = false;
    };
  }, []);

  const innNå = useRef(inn);
  innNå.current = inn;
  const lesning = useRef<{ tekst: string; svar: Promise<Tidligere | null> } | null>(null);
  /** The model's reading of the text: one at a time per text; a reading of an older input is not kept. */
  const lesGrundig = useCallback((tekst: string): Promise<Tidligere | null> => {
    if (lesning.current?.tekst === tekst) return lesning.current.svar;
    setLeser(tekst);
    const svar = lesITrad(tekst, (nøkler) => vert.setningPoeng(nøkler)).then((l) => {
      if (lesning.current?.svar === svar) {
        lesning.current = null;
        setLeser(null);
      }
      if (l && innNå.current === tekst) setLesing(l);
      return l;
    });
    lesning.current = { tekst, svar };
    return svar;
  }, []);
  const lestNå = lesing && lesing.tekst === inn ? lesing : undefined;
  useEffect(() => {
    if (!modell || !inn.trim() || lestNå) return;
    const tid = setTimeout(() => void lesGrundig(inn), GRUNDIG_ETTER_MS);
    return () => clearTimeout(tid);
  }, [modell, inn, lestNå, lesGrundig]);
  return { modell, leser, lesGrundig, lestNå, innNå };
}

export interface Rensegrunnlag {
  inn: string;
  bok: Tekstbok | null;
  typer: ReadonlySet<Funntypeid>;
  behold: ReadonlySet<string>;
  egne: Egenmerking[];
  nummerNokkel?: string;
  lestNå?: Tidligere;
}

/**
 * Cleaning, a moment after the last change (a long text once typing pauses: its cleaning takes
 * seconds, and one overtaken by the next key is given up); an answer for an older input is dropped.
 * While it runs the tool says so in an attribute of `side`, for whoever waits for it (the bench).
 */
export function useRensing(g: Rensegrunnlag, rik: RefObject<RikTekstfeltHandtak>, side: RefObject<HTMLElement>) {
  const { inn, bok, typer, behold, egne, nummerNokkel, lestNå } = g;
  const [resultat, setResultat] = useState<{ for: string; r: Tekstrensing; lesing?: Tidligere } | null>(null);
  useEffect(varmOpp, []);
  const generasjon = useRef(0);
  useEffect(() => {
    const gen = ++generasjon.current;
    if (!bok || !inn.trim()) {
      side.current?.removeAttribute("data-renser");
      setResultat(null);
      return;
    }
    const pause = inn.length > LANG_RENSING ? 300 : 120;
    const rens = () => {
      if (gen !== generasjon.current) return;
      // Typing the formatted editor has not reported yet changes the text: it is waited for.
      if (rik.current?.umeldt()) {
        tid = setTimeout(rens, pause);
        return;
      }
      side.current?.setAttribute("data-renser", "");
      void rensITrad({ tekst: inn, bok, typer: [...typer], behold: [...behold], egne, nummerNokkel, lesing: lestNå }).then((r) => {
        if (gen !== generasjon.current) return;
        side.current?.removeAttribute("data-renser");
        if (r) setResultat({ for: inn, r, lesing: lestNå });
      });
    };
    let tid = setTimeout(rens, pause);
    return () => clearTimeout(tid);
  }, [inn, bok, typer, behold, egne, nummerNokkel, lestNå, rik, side]);

  const gjeldende = resultat && resultat.for === inn ? resultat.r : null;
  const gjeldendeLesing = resultat && resultat.for === inn ? resultat.lesing : undefined;
  return { gjeldende, gjeldendeLesing };
}

/** Step 2: a code list in the answer is read with the keys first; its labels are swapped before the book's. */
export function useTilbakeføring(svar: string, bok: Tekstbok | null) {
  const [kodelisteSvar, setKodelisteSvar] = useState<{ for: string; kropp: string; kart: Record<string, string>; melding: string } | null>(null);
  useEffect(() => {
    let levende = true;
    if (!svar.includes(KODELISTE_TITTEL)) {
      setKodelisteSvar(null);
      return;
    }
    (async () => {
      try {
        const l = await lesKodelisteMedNokkel(svar, await nokkelIder());
        if (!levende) return;
        if (!l) setKodelisteSvar(null);
        else
          setKodelisteSvar({
            for: svar,
            kropp: l.kropp,
            kart: l.kart,
            melding: l.ukjente ? `${l.ukjente} ${l.ukjente === 1 ? "kode" : "koder"} i kodelisten hører til en annen nøkkel og kan ikke føres tilbake her.` : "",
          });
      } catch (e) {
        if (levende) setKodelisteSvar({ for: svar, kropp: svar, kart: {}, melding: `Kunne ikke lese kodelisten: ${feilmelding(e)}` });
      }
    })();
    return () => {
      levende = false;
    };
  }, [svar]);
  const tilbakeført = useMemo(() => {
    if (!bok || !svar.trim()) return null;
    const liste = kodelisteSvar?.for === svar ? kodelisteSvar : null;
    return tilbakeforTekst(liste ? liste.kropp : svar, bok, liste?.kart ?? {});
  }, [svar, bok, kodelisteSvar]);
  /** What the code list's reading says, for the answer shown now. */
  const kodelisteMelding = kodelisteSvar?.for === svar ? kodelisteSvar.melding : "";
  return { tilbakeført, kodelisteMelding };
}

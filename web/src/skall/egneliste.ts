// The state of the page «Egne merkinger»: the list as the store holds it, the
// undo and redo of whole lists, and an import read from a file and chosen from.
import { useCallback, useEffect, useRef, useState, type MutableRefObject } from "react";
import { korttype } from "../retningslinjer/gjennomgang";
import { egneMerkinger, sammenlignEgne, type Egenmerking } from "../documents/egnemerkinger";
import { fraBase64 } from "../grunn/tekstkoding";
import { feilmelding } from "../grunn/sma";
import { useSkjulesAlltid } from "../kjoring/egnemerkingsliste";
import { erstattEgneMerkinger, importerEgneMerkinger } from "../kjoring/skjulesalltid";
import { vert } from "../vert/vert";

const MAKS_ANGRE = 50;

export const typenavn = korttype;

export function filnavn(sti: string): string {
  return sti.split(/[/\\]/).pop() ?? sti;
}

export const liten = (s: string) => s.toLowerCase();

/** The list, and whether it could not be opened (then it is never shown as empty). */
export const useEgneliste = useSkjulesAlltid;

/** Undo and redo of whole lists; `melding` shows a failure. */
export function useAngre(liste: Egenmerking[] | null, uleselig: boolean, melding: (t: string) => void) {
  const angre = useRef<Egenmerking[][]>([]);
  const gjør = useRef<Egenmerking[][]>([]);

  /** Every change of the page remembers the whole list first (not while the list does not open). */
  const endre = async (f: () => Promise<unknown>) => {
    if (liste && !uleselig) {
      angre.current = [...angre.current, liste].slice(-MAKS_ANGRE);
      gjør.current = [];
    }
    try {
      await f();
    } catch (e) {
      melding(feilmelding(e));
    }
  };

  const tilbake = async (fra: MutableRefObject<Egenmerking[][]>, til: MutableRefObject<Egenmerking[][]>) => {
    const forrige = fra.current[fra.current.length - 1];
    if (!forrige || !liste || uleselig) return;
    fra.current = fra.current.slice(0, -1);
    til.current = [...til.current, liste].slice(-MAKS_ANGRE);
    try {
      await erstattEgneMerkinger(forrige);
    } catch (e) {
      melding(feilmelding(e));
    }
  };

  return { endre, angreSiste: () => tilbake(angre, gjør), gjørIgjen: () => tilbake(gjør, angre) };
}

export interface Import {
  navn: string;
  oppføringer: Egenmerking[];
  valgt: boolean[];
}

/** An import: a file read (the one handed over, `importSti`, or one chosen), its entries chosen, then added or put in the list's place. */
export function useImport(
  liste: Egenmerking[] | null,
  uleselig: boolean,
  importSti: string | null | undefined,
  melding: (t: string) => void,
  endre: (f: () => Promise<unknown>) => Promise<void>,
) {
  const [imp, setImp] = useState<Import | null>(null);
  const lesImport = useCallback(async (sti: string) => {
    const navn = filnavn(sti);
    try {
      const tekst = new TextDecoder().decode(fraBase64(await vert.readFileB64(sti)));
      const sett = new Set<string>();
      const oppføringer = egneMerkinger(tekst).filter((m) => (sett.has(liten(m.verdi)) ? false : (sett.add(liten(m.verdi)), true)));
      if (oppføringer.length === 0) {
        melding(`Fant ingen merkinger i ${navn}.`);
        return;
      }
      setImp({ navn, oppføringer, valgt: oppføringer.map(() => true) });
    } catch (e) {
      melding(`Kunne ikke lese ${navn}: ${feilmelding(e)}`);
    }
  }, [melding]);

  useEffect(() => {
    if (importSti) void lesImport(importSti);
  }, [importSti, lesImport]);

  const velgImport = async () => {
    try {
      const sti = await vert.velgEgneFil();
      if (sti) await lesImport(sti);
    } catch (e) {
      melding(feilmelding(e));
    }
  };

  /** An entry of the file against the list: new, there, or there as another type. */
  const status = (m: Egenmerking) => {
    const der = liste?.find((x) => liten(x.verdi) === liten(m.verdi));
    if (!der || uleselig) return "Ny";
    return der.type === m.type ? "Finnes" : `Finnes som ${liten(typenavn(der.type))}`;
  };

  const valgteImport = imp ? imp.oppføringer.filter((_, i) => imp.valgt[i]) : [];
  const nyeImport = uleselig ? valgteImport : liste ? sammenlignEgne(liste, valgteImport).nye : [];
  const antallNye = imp ? (uleselig ? imp.oppføringer.length : sammenlignEgne(liste ?? [], imp.oppføringer).nye.length) : 0;

  const importer = (modus: "legg til" | "erstatt") => {
    if (!imp) return;
    const { navn } = imp;
    const k = valgteImport.length;
    const m = nyeImport.length;
    const valgte = valgteImport;
    setImp(null);
    void endre(async () => {
      await importerEgneMerkinger(valgte, modus);
      melding(modus === "erstatt" ? `Listen er erstattet med ${k} fra ${navn}.` : `${m} nye lagt til fra ${navn}.`);
    });
  };

  return { imp, setImp, velgImport, status, valgteImport, nyeImport, antallNye, importer };
}

export type Importvalg = ReturnType<typeof useImport>;

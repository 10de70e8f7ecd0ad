// Opening a source: the ways in (a folder, documents, paths handed over or
// dropped, a project), the chooser among a source's projects, the pre-scan
// dialog and the review it starts. One opening runs at a time.
import { useCallback, useRef, useState, type MutableRefObject } from "react";
import { finnGruppe } from "../detect/grupper";
import { spør } from "../deler/Sporsmal";
import { feilmelding } from "../grunn/sma";
import type { Sikkerhetskopi } from "../pseudonymer/sikkerhetskopier";
import { vert } from "../vert/vert";
import { dokumentValg, mappeValg, valgFraStier, type Fil, type Valgt } from "./kilde";
import type { Prosjektrad } from "./nylige";
import { lagretTilstand, prosjekterForKilden, prosjektnøkkel } from "./prosjektbinding";
import { lagreSkanneValg, skanneValg, skanningPåkrevd, type Skannevalg } from "./skannevalg";
import { liveValgt, sikkerhetskopiValgt } from "./valg";

export const FORLATE = "Vuzuv har ikke lest alle filene ennå. Det du har bestemt nå, er ikke lagret, og blir borte hvis du går ut.";
export const KOPI_FEILET = "Sikkerhetskopien ble ikke laget, så skanningen er ikke startet: ";

export const listDokumenter = async (mappe: string) => ((await vert.listDocuments(mappe)) as Fil[] | null) ?? [];

/** The project of a selection: its pid, and its own name when it has one. */
export function prosjektFor(p: { ref: { pid: string }; navn?: string }): NonNullable<Valgt["prosjekt"]> {
  return { pid: p.ref.pid, ...(p.navn ? { navn: p.navn } : {}) };
}

/** A resumed project's own choices; the groups that no longer exist are left out. */
function lagredeValg(v: unknown): Skannevalg {
  const start = skanneValg();
  const o = (typeof v === "object" && v !== null ? v : {}) as Record<string, unknown>;
  const grupper = Array.isArray(o.grupper) ? o.grupper.filter((g): g is string => typeof g === "string" && !!finnGruppe(g)) : null;
  return {
    skann: skanningPåkrevd() || (typeof o.skann === "boolean" ? o.skann : start.skann),
    grupper: (grupper ?? start.grupper) as Skannevalg["grupper"],
    ansikter: typeof o.ansikter === "boolean" ? o.ansikter : start.ansikter,
  };
}

/** A way of opening: a selection (with a message), a message alone, or nothing when the user gave up. */
export type Åpning = () => Promise<{ valgt?: Valgt; melding?: string } | Valgt | string | null>;

/** The pre-scan dialog's source, the kinds it cannot read, and the choices it starts from. */
export interface Ventende {
  valgt: Valgt;
  ukjente: string[];
  start: Skannevalg;
}

/** The open review: its source, the scan's choices and whether findings show live. */
export interface Åpen {
  valgt: Valgt;
  valg: Skannevalg;
  live: boolean;
}

/**
 * `ulagret` is the open review's question whether leaving loses work;
 * `kopierEndret` takes the backups' list after a backup was made.
 */
export function useKildeåpning(ulagret: MutableRefObject<(() => boolean) | null>, kopierEndret: (k: Sikkerhetskopi[]) => void) {
  const [melding, setMelding] = useState("");
  const [opptatt, setOpptatt] = useState(false);
  const opptattRef = useRef(false);
  const [venter, setVenter] = useState<Ventende | null>(null);
  const venterRef = useRef(venter);
  venterRef.current = venter;
  const [velger, setVelger] = useState<{ valgt: Valgt; prosjekter: Prosjektrad[] } | null>(null);
  const [åpen, setÅpen] = useState<Åpen | null>(null);
  const åpenRef = useRef(åpen);
  åpenRef.current = åpen;
  const [generasjon, setGenerasjon] = useState(0);

  /** Before leaving a review whose reading is unfinished, the user is asked. */
  const kanForlate = useCallback(async () => {
    if (!ulagret.current?.()) return true;
    return spør(FORLATE, "Gå ut likevel", "Bli");
  }, [ulagret]);

  const visForskanning = useCallback(async (valgtFør: Valgt, spørIkke = false) => {
    if (!spørIkke && !(await kanForlate())) return;
    let valgt = valgtFør;
    // A whole source without a chosen project: with two or more, the user chooses.
    if (!valgt.prosjekt && prosjektnøkkel(valgt)) {
      const liste = ((await prosjekterForKilden(valgt).catch(() => [])) ?? []) as unknown as Prosjektrad[];
      if (liste.length >= 2) {
        setVelger({ valgt, prosjekter: liste });
        return;
      }
      if (liste.length === 1) valgt = { ...valgt, prosjekt: prosjektFor(liste[0]) };
    }
    // Saved decisions: the review opens at once with the project's own choices.
    const lagret = await lagretTilstand(valgt).catch(() => null);
    if (lagret) {
      setVenter(null);
      setÅpen({ valgt, valg: lagredeValg(lagret.valg), live: liveValgt() });
      setGenerasjon((g) => g + 1);
      return;
    }
    let ukjente: string[] = [];
    if (valgt.som === "mappe" && !valgt.utvalg) {
      ukjente = ((await vert.listUkjente(valgt.sti).catch(() => [])) as string[] | null) ?? [];
    }
    setVenter({ valgt, ukjente, start: skanneValg() });
  }, [kanForlate]);

  /** Runs one way of opening; ignored while another runs. */
  const åpne = useCallback(
    async (hent: Åpning, spørIkke = false) => {
      if (opptattRef.current) return;
      opptattRef.current = true;
      setOpptatt(true);
      setMelding("");
      try {
        const svar = await hent();
        if (svar === null) return;
        if (typeof svar === "string") {
          setMelding(svar);
          return;
        }
        const valgt = "sti" in svar ? svar : svar.valgt;
        const tekst = "sti" in svar ? undefined : svar.melding;
        if (tekst) setMelding(tekst);
        if (valgt) await visForskanning(valgt, spørIkke);
      } catch (e) {
        setMelding(feilmelding(e));
      } finally {
        opptattRef.current = false;
        setOpptatt(false);
      }
    },
    [visForskanning],
  );

  const åpneStier = useCallback(
    (stier: string[]) => {
      if (stier.length === 0) return;
      void åpne(() => valgFraStier(stier, listDokumenter, false));
    },
    [åpne],
  );

  const åpneMappe = useCallback(() => {
    void åpne(async () => {
      const mappe = await vert.pickFolder("Velg mappe");
      return mappe ? mappeValg(mappe, listDokumenter) : null;
    });
  }, [åpne]);

  const åpneDokument = useCallback(() => {
    void åpne(async () => {
      const fil = await vert.pickFile();
      return fil ? dokumentValg(fil, listDokumenter) : null;
    });
  }, [åpne]);

  const rens = () =>
    void åpne(async () => {
      const stier = await vert.velgMappeEllerDokumenter("Velg en mappe eller dokumenter å rense", "Rens", "Velg en mappe å rense");
      return stier.length ? valgFraStier(stier, listDokumenter, false) : null;
    });

  /** The pre-scan dialog's «Start»: the backup first when it is chosen, then the review. */
  const start = async (valg: Skannevalg) => {
    const v = venterRef.current;
    if (!v) return;
    if (sikkerhetskopiValgt()) {
      const filer = v.valgt.filer.map((f) => f.relative);
      if (!v.valgt.utvalg) for (const u of v.ukjente) if (u.endsWith(" (filtypen leses ikke)")) filer.push(u.slice(0, -" (filtypen leses ikke)".length));
      try {
        await vert.sikkerhetskopiLag(v.valgt.sti, filer);
        vert
          .sikkerhetskopiListe()
          .then((l) => kopierEndret(Array.isArray(l) ? l : []))
          .catch((e) => console.warn("sikkerhetskopi:", e));
      } catch (e) {
        setVenter(null);
        setMelding(KOPI_FEILET + feilmelding(e));
        return;
      }
    }
    lagreSkanneValg(valg);
    setVenter(null);
    setÅpen({ valgt: v.valgt, valg, live: liveValgt() });
    setGenerasjon((g) => g + 1);
  };

  /** Closes the source after asking; `ogsåFør` runs once the user lets it go. */
  const lukkKilde = async (ogsåFør?: () => void) => {
    if (!(await kanForlate())) return;
    ogsåFør?.();
    setVenter(null);
    setÅpen(null);
  };

  return {
    melding, setMelding, opptatt, opptattRef, venter, setVenter, velger, setVelger, åpen, setÅpen, åpenRef, generasjon,
    kanForlate, åpne, åpneStier, åpneMappe, åpneDokument, rens, start, lukkKilde,
  };
}

export type Kildeåpning = ReturnType<typeof useKildeåpning>;

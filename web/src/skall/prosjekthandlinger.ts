// The shell's projects: the recent list and its clean-up, opening, forgetting
// and moving a project, the chooser's row and the naming of a new project or a
// copy of the open one.
import { useCallback, useEffect, useRef, useState } from "react";
import { spør } from "../deler/Sporsmal";
import { feilmelding } from "../grunn/sma";
import { glemHendelse } from "../kjoring/rens";
import { alleProsjekter, GLEM_ETTER_DAGER, glemGamleProsjekter, nyPid, prosjektlager } from "../kjoring/prosjektlager";
import { skrivRevisjon } from "../retningslinjer/revisjon";
import { prosjekterTillatt, retningslinjer } from "../retningslinjer/retningslinjer";
import { iSkallet } from "../vert/ipc";
import { kallVert, vert } from "../vert/vert";
import { antallStartprosjekter, STARTPROSJEKTER_HENDELSE } from "./Innstillinger";
import { listDokumenter, prosjektFor, type Kildeåpning } from "./kildeapning";
import { dokumentValg, mappeValg, type Valgt } from "./kilde";
import { visningsnavn, type Prosjektrad } from "./nylige";
import { prosjekterForKilden, prosjektnøkkel, referanse, type Prosjektbinding } from "./prosjektbinding";
import { flyttespørsmål, funnetPåNyttSted, navnedialog, ÅPENT_FINN, ÅPENT_GLEM, type Navnemodus } from "./prosjektvalg";

/** The projects as the lists show them, read again on the start screen; `påStart`: the bare start screen shows. */
function useProsjektliste(påStart: boolean) {
  const [prosjekter, setProsjekter] = useState<Prosjektrad[]>([]);
  const prosjekterRef = useRef(prosjekter);
  prosjekterRef.current = prosjekter;
  const [antallNylige, setAntallNylige] = useState(antallStartprosjekter);

  const lastProsjekter = useCallback(async () => {
    try {
      const liste = (await alleProsjekter()) as unknown as Prosjektrad[];
      setProsjekter(liste);
      kallVert("meny_nylige", { rader: liste.map((p) => [p.id, visningsnavn(p)]) }).catch(() => undefined);
    } catch (e) {
      console.warn("prosjekt:", e);
    }
  }, []);

  // Once per page life: forget projects past their time (all of them when the policy forbids projects).
  const ryddet = useRef(false);
  useEffect(() => {
    if (!påStart || !iSkallet()) return;
    void (async () => {
      if (!ryddet.current) {
        ryddet.current = true;
        const tillatt = prosjekterTillatt();
        const dager = Number(retningslinjer()?.glemEtterDager);
        try {
          const glemt = await glemGamleProsjekter(tillatt ? (Number.isFinite(dager) ? dager : GLEM_ETTER_DAGER) : 0);
          for (const ref of glemt) await skrivRevisjon(glemHendelse("appen", ref.kilde, tillatt ? "utløpt" : "retningslinjer"));
        } catch (e) {
          console.warn("prosjekt:", e);
        }
      }
      await lastProsjekter();
    })();
  }, [påStart, lastProsjekter]);

  useEffect(() => {
    const oppdater = () => setAntallNylige(antallStartprosjekter());
    window.addEventListener(STARTPROSJEKTER_HENDELSE, oppdater);
    return () => window.removeEventListener(STARTPROSJEKTER_HENDELSE, oppdater);
  }, []);

  return { prosjekter, prosjekterRef, antallNylige, lastProsjekter };
}

/** `påStart`: the bare start screen shows; `lukkSide` takes a side page away. */
export function useProsjekter(kilde: Kildeåpning, påStart: boolean, lukkSide: () => void) {
  const { åpne, setMelding, velger, setVelger, åpen } = kilde;
  const { prosjekter, prosjekterRef, antallNylige, lastProsjekter } = useProsjektliste(påStart);
  const [borte, setBorte] = useState<Prosjektrad | null>(null);
  const [borteMelding, setBorteMelding] = useState("");
  const [navngiving, setNavngiving] = useState<({ modus: Navnemodus; valgt: Valgt } & ReturnType<typeof navnedialog>) | null>(null);
  const [åpenId, setÅpenId] = useState<string | null>(null);
  const åpenIdRef = useRef(åpenId);
  åpenIdRef.current = åpenId;
  const binding = useRef<Prosjektbinding | null>(null);

  const åpneProsjekt = (p: Prosjektrad) => {
    lukkSide();
    if (p.id === åpenIdRef.current) return;
    void åpne(async () => {
      const svar = p.som === "dokument" ? await dokumentValg(p.kilde, listDokumenter) : await mappeValg(p.kilde, listDokumenter).catch(() => "");
      if (typeof svar === "string") {
        setBorte(p);
        setBorteMelding("");
        return null;
      }
      setBorte(null);
      return { ...svar, prosjekt: prosjektFor(p) };
    });
  };

  /** A project from the menu's recent list, by its menu id. */
  const åpneNylig = (id: string) => {
    const p = prosjekterRef.current.find((x) => x.id === id);
    if (p) åpneProsjekt(p);
  };

  const glemProsjekt = async (p: Prosjektrad) => {
    if (p.id === åpenIdRef.current) {
      setMelding(ÅPENT_GLEM);
      if (borte?.id === p.id) setBorteMelding(ÅPENT_GLEM);
      return;
    }
    try {
      await prosjektlager.glem(p.ref);
      await skrivRevisjon(glemHendelse("appen", p.ref.kilde, "bruker"));
    } catch (e) {
      setMelding(feilmelding(e));
    }
    if (borte?.id === p.id) setBorte(null);
    setVelger((v) => {
      const prosjekter = v?.prosjekter.filter((q) => q.id !== p.id) ?? [];
      return v && prosjekter.length ? { ...v, prosjekter } : null;
    });
    await lastProsjekter();
  };

  /** The chooser's row: the source opens with that project, without asking to leave again. */
  const velgProsjekt = (p: Prosjektrad) => {
    const v = velger;
    setVelger(null);
    if (!v || p.id === åpenIdRef.current) return;
    void åpne(async () => ({ ...v.valgt, prosjekt: prosjektFor(p) }), true);
  };

  const visNavngiving = async (modus: Navnemodus, valgt: Valgt) => {
    const antall = modus === "nytt" ? ((await prosjekterForKilden(valgt).catch(() => [])) ?? []).length : 0;
    setNavngiving({ modus, valgt, ...navnedialog(modus, { tittel: valgt.tittel, antall, navn: binding.current?.navn }) });
  };

  /** A new project (or a copy of the open one) under a fresh id, opened without asking to leave. */
  const opprettProsjekt = (navn: string) => {
    const n = navngiving;
    setNavngiving(null);
    setVelger(null);
    if (!n) return;
    void åpne(async () => {
      const pid = nyPid();
      if (n.modus === "kopi") {
        const b = binding.current;
        const nøkkel = prosjektnøkkel(n.valgt);
        if (!b || !nøkkel) return null;
        await b.lagreNå();
        const til = { kilde: b.ref.kilde, pid };
        await prosjektlager.kopier(b.ref, til, nøkkel, navn);
        // While the files are still read, what was decided lies in the interim save: the copy takes it too.
        const utkast = await prosjektlager.utkast(b.ref).catch(() => null);
        if (utkast) await prosjektlager.skrivUtkast(til, utkast);
      }
      return { ...n.valgt, prosjekt: { pid, navn } };
    }, true);
  };

  /** «Finn …»: the projects of a moved source follow it; few of its files there, and the user is asked first. */
  const finnKilde = (p: Prosjektrad) =>
    void (async () => {
      setBorteMelding("");
      if (p.id === åpenIdRef.current) {
        setBorteMelding(ÅPENT_FINN);
        return;
      }
      try {
        const sti = p.som === "dokument" ? await vert.pickFile() : await vert.pickFolder("Finn mappen");
        if (!sti) return;
        const svar = p.som === "dokument" ? await dokumentValg(sti, listDokumenter) : await mappeValg(sti, listDokumenter);
        if (typeof svar === "string") {
          setBorteMelding(svar);
          return;
        }
        const nøkkel = prosjektnøkkel(svar);
        if (!nøkkel) return;
        const tilstand = await prosjektlager.tilstand(p.ref).catch(() => null);
        const lagrede = Object.keys((tilstand?.filer as Record<string, string> | undefined) ?? {});
        const { funnet, alle } = funnetPåNyttSted(lagrede, svar.filer.map((f) => f.relative), p.som);
        const spørsmål = flyttespørsmål(p.som, funnet, alle);
        if (spørsmål && !(await spør(spørsmål.tekst, spørsmål.ja))) return;
        const flyttet = await prosjektlager.flytt(p.ref.kilde, nøkkel);
        setBorte(null);
        await lastProsjekter();
        void åpne(async () => ({ ...svar, prosjekt: prosjektFor({ ref: { pid: flyttet.pider[p.ref.pid] ?? p.ref.pid }, navn: p.navn }) }));
      } catch (e) {
        setBorteMelding(feilmelding(e));
      }
    })();

  // The open review's project, so lists can say «Åpent nå» and refuse to forget or move it.
  useEffect(() => {
    let levende = true;
    setÅpenId(null);
    if (!åpen) binding.current = null;
    else
      void referanse(åpen.valgt)
        .then((r) => levende && setÅpenId(r ? `${r.ref.kilde}:${r.ref.pid}` : null))
        .catch(() => undefined);
    return () => {
      levende = false;
    };
  }, [åpen]);

  return {
    prosjekter, antallNylige, borte, setBorte, borteMelding, navngiving, setNavngiving, åpenId, binding,
    lastProsjekter, åpneProsjekt, åpneNylig, glemProsjekt, velgProsjekt, visNavngiving, opprettProsjekt, finnKilde,
  };
}

export type Prosjekthandlinger = ReturnType<typeof useProsjekter>;

// The window's top component: start screen, terms, opening sources, the
// pre-scan dialog, the settings and terms layers, menu events and the close flow.
import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "react";
import { godtaVilkarene, vilkarGodtatt } from "../innstillinger/vilkar";
import { iSkallet, listen } from "../vert/ipc";
import { kallVert, vert } from "../vert/vert";
import { Forskanning } from "./Forskanning";
import { Gjennomgang } from "./Gjennomgang";
import { antallStartprosjekter, Innstillinger, STARTPROSJEKTER_HENDELSE } from "./Innstillinger";
import { alleProsjekter, GLEM_ETTER_DAGER, glemGamleProsjekter, nyPid, prosjektlager } from "../kjoring/prosjektlager";
import { glemHendelse } from "../kjoring/rens";
import { skrivRevisjon } from "../retningslinjer/revisjon";
import { prosjekterTillatt, retningslinjer } from "../retningslinjer/retningslinjer";
import { NokkelDialog } from "./NokkelDialog";
import { Nylige } from "./Nylige";
import { visningsnavn, type Prosjektrad } from "./nylige";
import { dokumentValg, mappeValg, stierFraUriListe, valgFraStier, type Fil, type Valgt } from "./kilde";
import { avTyper, lagreSkanneValg, skanneValg, skanningPåkrevd, type Skannevalg } from "./skannevalg";
import { avsluttLagring, lagretTilstand, prosjekterForKilden, prosjektnøkkel, referanse, type Prosjektbinding } from "./prosjektbinding";
import { Prosjektside } from "./Prosjektside";
import { Bortekort, Navngiving, Prosjektvelger } from "./Prosjektdialoger";
import { flyttespørsmål, funnetPåNyttSted, navnedialog, ÅPENT_FINN, ÅPENT_GLEM, type Navnemodus } from "./prosjektvalg";
import type { LagretTekst } from "../tekstverktoy/lagredetekster";
import { finnGruppe } from "../detect/grupper";
import { liveValgt, sikkerhetskopiValgt } from "./valg";
import { feilmelding } from "../grunn/sma";
import { spør, Spørrelag, åpent as spørsmålÅpent } from "../deler/Sporsmal";
import { Velkomst, type Sikringsvei } from "./Velkomst";
import { Pakketilbud, type Nokkelstatus, type Ventendepakke } from "../pseudonymer/nokkeldeler";
import { gjeldendeNokkelId } from "../pseudonymer/nokler";
import { VilkarDialog } from "./Vilkarstekst";
import { Sikkerhetskopier } from "./Sikkerhetskopier";
import { EgneMerkinger } from "./EgneMerkinger";
import { tilbakeførStier, Tilbakeforingsmodal, Tilbakeforingsresultat, VELG_KNAPP, VELG_TITTEL, type Tilbakeforingsutfall } from "./Tilbakeforing";
import { FORKAST, husketVakt, Tekstverktoy, type Verktøyvakt } from "../tekstverktoy/Tekstverktoy";
import { gamleKopier, GAMMEL_ETTER_DAGER, storrelse, type Sikkerhetskopi } from "../pseudonymer/sikkerhetskopier";

type Lag = null | "innstillinger" | "vilkår" | "nøkkel";
/** A page that takes the window's place: the text tool (with a saved text), the own markings (from the tool or not), or the projects. */
type Side = null | { navn: "tekst"; start?: LagretTekst } | { navn: "egne"; fraTekst: boolean; importSti?: string | null } | { navn: "prosjekter" };

export const FORLATE = "Vuzuv har ikke lest alle filene ennå. Det du har bestemt nå, er ikke lagret, og blir borte hvis du går ut.";
export const KOPI_FEILET = "Sikkerhetskopien ble ikke laget, så skanningen er ikke startet: ";

const listDokumenter = async (mappe: string) => ((await vert.listDocuments(mappe)) as Fil[] | null) ?? [];

function Logo() {
  return (
    <svg className="logo" viewBox="0 0 32 32" width="26" height="26" aria-hidden="true">
      <rect x="2" y="2" width="28" height="28" rx="8" fill="rgba(255,255,255,.18)" stroke="#fff" strokeWidth="1.6" />
      <path d="M9 11 L16 22 L23 11" fill="none" stroke="#fff" strokeWidth="2.6" strokeLinecap="round" strokeLinejoin="round" />
      <rect x="9" y="24.5" width="14" height="2.4" rx="1.2" fill="#fff" />
    </svg>
  );
}

/** The close flow waits this long for the pending project saves. */
const AVSLUTT_LAGRING_MS = 1500;

/** The project of a selection: its pid, and its own name when it has one. */
function prosjektFor(p: { ref: { pid: string }; navn?: string }): NonNullable<Valgt["prosjekt"]> {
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

export function Skall() {
  const [godtatt, setGodtatt] = useState<string | null>(vilkarGodtatt);
  const [lag, setLag] = useState<Lag>(null);
  const [nøkkelStart, setNøkkelStart] = useState<Sikringsvei | undefined>(undefined);
  /** After the terms: the key the welcome introduces, and whether the machine is used at work. */
  const [introduksjon, setIntroduksjon] = useState<{ nøkkelId: string; jobb: boolean } | null>(null);
  const [tilbud, setTilbud] = useState<Ventendepakke | null>(null);
  const [melding, setMelding] = useState("");
  const [opptatt, setOpptatt] = useState(false);
  const [venter, setVenter] = useState<{ valgt: Valgt; ukjente: string[]; start: Skannevalg } | null>(null);
  const [kopier, setKopier] = useState<Sikkerhetskopi[]>([]);
  const [kopiliste, setKopiliste] = useState(false);
  const [senere, setSenere] = useState(false);
  const [slipp, setSlipp] = useState(false);
  const [prosjekter, setProsjekter] = useState<Prosjektrad[]>([]);
  const [antallNylige, setAntallNylige] = useState(antallStartprosjekter);
  const [borte, setBorte] = useState<Prosjektrad | null>(null);
  const [borteMelding, setBorteMelding] = useState("");
  const [velger, setVelger] = useState<{ valgt: Valgt; prosjekter: Prosjektrad[] } | null>(null);
  const [navngiving, setNavngiving] = useState<({ modus: Navnemodus; valgt: Valgt } & ReturnType<typeof navnedialog>) | null>(null);
  const [åpenId, setÅpenId] = useState<string | null>(null);
  const åpenIdRef = useRef(åpenId);
  åpenIdRef.current = åpenId;
  const binding = useRef<Prosjektbinding | null>(null);
  const [åpen, setÅpen] = useState<{ valgt: Valgt; valg: Skannevalg; live: boolean } | null>(null);
  const [generasjon, setGenerasjon] = useState(0);
  const ulagret = useRef<(() => boolean) | null>(null);
  const [side, setSide] = useState<Side>(null);
  const sideRef = useRef(side);
  sideRef.current = side;
  const verktøy = useRef<Verktøyvakt | null>(null);
  /** The text tool's guard, also while its text waits behind the own-markings page. */
  const gjeldendeVakt = () => {
    const s = sideRef.current;
    if (s?.navn === "tekst") return verktøy.current;
    return s?.navn === "egne" && s.fraTekst ? husketVakt() : null;
  };
  const opptattRef = useRef(false);
  const godtattRef = useRef(godtatt);
  const slippRef = useRef(false);
  godtattRef.current = godtatt;
  const venterRef = useRef(venter);
  venterRef.current = venter;


  // Restore: one at a time; the progress and result show on the start screen, or in a modal over a review.
  const [tilbake, setTilbake] = useState<{ framdrift: string | null; utfall: Tilbakeforingsutfall | null } | null>(null);
  const tilbakeKjører = useRef(false);
  const tilbakefør = useCallback(async () => {
    if (tilbakeKjører.current) return;
    tilbakeKjører.current = true;
    try {
      const stier = await vert.velgMappeEllerDokumenter(VELG_TITTEL, VELG_KNAPP);
      if (!stier.length) return;
      setMelding("");
      setTilbake({ framdrift: "Leser …", utfall: null });
      const utfall = await tilbakeførStier(stier, (t) => setTilbake({ framdrift: t, utfall: null }));
      setTilbake({ framdrift: null, utfall });
    } catch (e) {
      setTilbake(null);
      setMelding(feilmelding(e));
    } finally {
      tilbakeKjører.current = false;
    }
  }, []);

  /** Before leaving a review whose reading is unfinished, the user is asked. */
  const kanForlate = useCallback(async () => {
    if (!ulagret.current?.()) return true;
    return spør(FORLATE, "Gå ut likevel", "Bli");
  }, []);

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
    async (hent: () => Promise<{ valgt?: Valgt; melding?: string } | Valgt | string | null>, spørIkke = false) => {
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
      const stier = await vert.velgMappeEllerDokumenter("Velg en mappe eller dokumenter å rense", "Rens");
      return stier.length ? valgFraStier(stier, listDokumenter, false) : null;
    });

  const taVentendeStier = useCallback(() => {
    kallVert<string[]>("apne_ventende")
      .then((stier) => {
        // Taken either way, so a drop onto another screen is not opened later.
        if (Array.isArray(stier) && godtattRef.current && slippRef.current) åpneStier(stier);
      })
      .catch((e) => console.warn("åpne:", e));
  }, [åpneStier]);

  // Host side: backups, handed-over paths, menu and close flow.
  useEffect(() => {
    if (!iSkallet()) return;
    const stopp: Array<() => void> = [];
    let levende = true;
    const lytt = (navn: string, f: (v: unknown) => void) =>
      void listen(navn, f).then((av) => (levende ? stopp.push(av) : av()));
    kallVert("meny_tilstand", { mappeApen: false }).catch(() => undefined);
    vert
      .sikkerhetskopiListe()
      .then((l) => setKopier(Array.isArray(l) ? (l as Sikkerhetskopi[]) : []))
      .catch((e) => console.warn("sikkerhetskopi:", e));
    lytt("apne-stier", () => taVentendeStier());
    // An own-markings file the desktop handed over opens the page with its import.
    const taEgneFil = () =>
      void kallVert<string | null>("egne_ventende")
        .then((sti) => {
          if (typeof sti === "string" && sti && levende) setSide({ navn: "egne", fraTekst: false, importSti: sti });
        })
        .catch((e) => console.warn("egne merkinger:", e));
    taEgneFil();
    lytt("egne-fil", taEgneFil);
    lytt("avslutter", () => {
      void (async () => {
        // The text tool asks by the system dialog; «Avbryt» keeps the window open.
        const vakt = gjeldendeVakt();
        if (vakt?.ulagret()) {
          const gå = await vert.spør(FORKAST, "Forkast", "Avbryt").catch(() => false);
          if (!gå) {
            kallVert("avslutning_avbrutt").catch(() => undefined);
            return;
          }
          await vakt.lagreBok().catch(() => undefined);
        }
        if (ulagret.current?.()) {
          const spør = await kallVert("avslutning_spor", { venter: true }).then(() => true, () => false);
          if (spør) {
            const gå = await vert.spør(FORLATE, "Gå ut likevel", "Bli").catch(() => true);
            if (!gå) {
              kallVert("avslutning_avbrutt").catch(() => undefined);
              return;
            }
            kallVert("avslutning_spor", { venter: false }).catch(() => undefined);
          }
        }
        await Promise.race([avsluttLagring(), new Promise((r) => setTimeout(r, AVSLUTT_LAGRING_MS))]);
        kallVert("klar_til_avslutning").catch((e) => console.warn("avslutning:", e));
      })();
    });
    lytt("nokkelpakke-tilbud", () =>
      void vert
        .nokkelpakkeVentende()
        .then((p) => levende && p && setTilbud(p as Ventendepakke))
        .catch((e) => console.warn("nøkkelpakke:", e)),
    );
    lytt("meny", (v) => {
      const id = typeof v === "string" ? v : (v as { id?: unknown } | null)?.id;
      if (typeof id === "string") menyvalg.current(id);
    });
    return () => {
      levende = false;
      for (const av of stopp) av();
    };
  }, [taVentendeStier]);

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
  const påStart = !!godtatt && !venter && !åpen;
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

  const åpneProsjekt = (p: Prosjektrad) => {
    setSide(null);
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

  // Paths handed over by the system wait until the terms are accepted.
  useEffect(() => {
    if (godtatt && iSkallet()) taVentendeStier();
  }, [godtatt, taVentendeStier]);

  const åpenRef = useRef(åpen);
  åpenRef.current = åpen;
  const prosjekterRef = useRef(prosjekter);
  prosjekterRef.current = prosjekter;
  const menyvalg = useRef<(id: string) => void>(() => {});
  menyvalg.current = (id: string) => {
    if (!godtattRef.current || spørsmålÅpent()) return;
    // Every road out of the text tool asks about unsaved work and stores the book first.
    const vakt = gjeldendeVakt();
    const forlater = !["innstillinger", "lagre"].includes(id);
    if (vakt && forlater) {
      void vakt.forlat().then((ok) => {
        if (!ok) return;
        verktøy.current = null;
        setSide(null);
        if (id !== "rens-tekst") menyvalg.current(id);
      });
      return;
    }
    switch (id) {
      case "innstillinger":
        setLag("innstillinger");
        return;
      case "tilbake":
        setLag(null);
        void tilbakefør();
        return;
      case "rens-tekst":
        setSide({ navn: "tekst" });
        return;
      case "apne-prosjekt":
        setSide({ navn: "prosjekter" });
        void lastProsjekter();
        return;
      case "nytt-prosjekt":
        if (åpenRef.current && prosjektnøkkel(åpenRef.current.valgt)) void visNavngiving("nytt", åpenRef.current.valgt);
        return;
      case "lagre-som":
        if (åpenRef.current && binding.current && !binding.current.opptatt) void visNavngiving("kopi", åpenRef.current.valgt);
        return;
      case "skjules-alltid":
        setSide({ navn: "egne", fraTekst: false });
        return;
      case "lukk-mappe":
        void lukkKilde(false);
        return;
      case "lagre":
        window.dispatchEvent(new CustomEvent("vuzuv-lagre"));
        return;
    }
    if (opptattRef.current) return;
    if (id.startsWith("nylig:")) {
      const p = prosjekterRef.current.find((x) => x.id === id.slice("nylig:".length));
      if (p) åpneProsjekt(p);
      return;
    }
    if (id === "apne-mappe") åpneMappe();
    else if (id === "apne-dokument") åpneDokument();
  };

  // Drag and drop only on the bare start screen. The listeners are in place
  // when the screen is drawn, so a drop right after it shows is not lost.
  const slippAktiv = !!godtatt && !venter && !åpen && lag === null && side === null;
  useLayoutEffect(() => {
    slippRef.current = slippAktiv;
    if (!slippAktiv) {
      setSlipp(false);
      return;
    }
    let dybde = 0;
    const over = (e: DragEvent) => {
      e.preventDefault();
      if (e.type === "dragenter") dybde += 1;
      setSlipp(true);
    };
    const ut = () => {
      dybde = Math.max(0, dybde - 1);
      if (dybde === 0) setSlipp(false);
    };
    const slipp = (e: DragEvent) => {
      e.preventDefault();
      dybde = 0;
      setSlipp(false);
      if (spørsmålÅpent()) return;
      // In the shell a real drop gives the page no paths; the host hands them over ("apne-stier").
      // A drop a script made (the end-to-end tests) carries its own.
      if (iSkallet() && e.isTrusted) return;
      const stier = stierFraUriListe(e.dataTransfer?.getData("text/uri-list") ?? "");
      if (stier.length) åpneStier(stier);
    };
    window.addEventListener("dragenter", over);
    window.addEventListener("dragover", over);
    window.addEventListener("dragleave", ut);
    window.addEventListener("drop", slipp);
    return () => {
      window.removeEventListener("dragenter", over);
      window.removeEventListener("dragover", over);
      window.removeEventListener("dragleave", ut);
      window.removeEventListener("drop", slipp);
    };
  }, [slippAktiv, åpneStier]);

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

  // A side page over the review: the review below is inert and gives up the focus.
  const sideOverGjennomgang = !!åpen && !!side;
  useEffect(() => {
    if (!sideOverGjennomgang) return;
    const fokus = document.activeElement;
    if (fokus instanceof HTMLElement && fokus.closest(".gjennomgang")) fokus.blur();
  }, [sideOverGjennomgang]);

  const mappeÅpen = !!åpen;
  useEffect(() => {
    if (iSkallet()) kallVert("meny_tilstand", { mappeApen: mappeÅpen }).catch(() => undefined);
  }, [mappeÅpen]);

  // Until the terms are accepted the menu's own items are inert, not silently ignored.
  const vilkårGodtatt = !!godtatt;
  useEffect(() => {
    if (iSkallet()) kallVert("meny_vilkar", { godtatt: vilkårGodtatt }).catch(() => undefined);
  }, [vilkårGodtatt]);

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
          .then((l) => setKopier(Array.isArray(l) ? l : []))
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

  const gamle = gamleKopier(kopier);

  const lukkKilde = async (alt: boolean) => {
    if (!(await kanForlate())) return;
    if (alt) setLag(null);
    setVenter(null);
    setÅpen(null);
  };

  const hjem = () =>
    void (async () => {
      const vakt = gjeldendeVakt();
      if (vakt && !(await vakt.forlat())) return;
      await lukkKilde(true);
      verktøy.current = null;
      setSide(null);
    })();

  // After the terms the welcome goes on only for an owner's key with nothing on its way.
  const godta = async () => {
    const tid = godtaVilkarene();
    let intro: { nøkkelId: string; jobb: boolean } | null = null;
    try {
      const s = (await vert.nokkelStatus()) as Nokkelstatus;
      if (s.rolle === "eier" && !s.virksomhet && !s.venter && !s.pakke) {
        const navn = retningslinjer()?.virksomhet;
        intro = { nøkkelId: (await gjeldendeNokkelId()).id, jobb: typeof navn === "string" && !!navn.trim() };
      }
    } catch (e) {
      console.warn("nøkkel:", e);
    }
    setIntroduksjon(intro);
    setGodtatt(tid);
    return intro?.nøkkelId ?? null;
  };

  const avslutt = () => {
    try {
      window.close();
    } catch (e) {
      console.warn("avslutning:", e);
    }
  };

  return (
    <main className="app skrivebord">
      <div className="app-vindu win">
        {åpen && (
          <Gjennomgang
            key={generasjon}
            valgt={åpen.valgt}
            skann={åpen.valg.skann}
            av={[...avTyper(åpen.valg.grupper)]}
            ansikter={åpen.valg.ansikter}
            live={åpen.live}
            ulagret={ulagret}
            tilbake={() => void lukkKilde(false)}
            hjem={hjem}
            egneMerkinger={() => setSide({ navn: "egne", fraTekst: false })}
            grupper={åpen.valg.grupper}
            tilValg={() => setVenter({ valgt: åpen.valgt, ukjente: [], start: åpen.valg })}
            påProsjekt={(b) => (binding.current = b)}
            inert={sideOverGjennomgang}
          />
        )}
        {!åpen && <header className="chrome topp" data-dra-vindu="">
          <button type="button" className="merke" title="Til startskjermen" aria-label="Til startskjermen" onClick={hjem}>
            <Logo />
            <span className="merke-navn">Vuzuv</span>
          </button>
          <span className="topp-midt" />
          <nav className="topp-verktøy">
            <button type="button" className="topp-lenke" onClick={() => setLag("nøkkel")}>
              Nøkkel
            </button>
            {kopier.length > 0 && (
              <button type="button" className="topp-lenke" onClick={() => setKopiliste(true)}>
                Sikkerhetskopier
              </button>
            )}
            <button type="button" className="topp-lenke" onClick={() => setLag("vilkår")}>
              Vilkår
            </button>
          </nav>
        </header>}

        {godtatt && side?.navn === "prosjekter" && (
          <Prosjektside
            prosjekter={prosjekter}
            åpenId={åpenId}
            opptatt={opptatt}
            overGjennomgang={!!åpen}
            onLukk={() => setSide(null)}
            onÅpne={åpneProsjekt}
            onGlem={(p) => void glemProsjekt(p)}
            onÅpneTekst={(t) => setSide({ navn: "tekst", start: t })}
          />
        )}
        {godtatt && side?.navn === "tekst" && (
          <Tekstverktoy
            start={side.start}
            vakt={verktøy}
            onLukk={() => {
              verktøy.current = null;
              setSide(null);
            }}
            onListe={() => setSide({ navn: "egne", fraTekst: true })}
          />
        )}
        {godtatt && side?.navn === "egne" && (
          <EgneMerkinger
            importSti={side.importSti}
            onLukk={() => setSide(side.fraTekst ? { navn: "tekst" } : null)}
          />
        )}
        {åpen || (godtatt && side) ? null : !godtatt || introduksjon ? (
          <section className="oppstart">
            <Velkomst
              vilkår={!godtatt}
              jobb={introduksjon?.jobb}
              nøkkelId={introduksjon?.nøkkelId}
              onGodtatt={godta}
              onSenere={(m) => (setIntroduksjon(null), m && setMelding(m))}
              onSikre={(vei) => (setIntroduksjon(null), setNøkkelStart(vei), setLag("nøkkel"))}
              onAvslutt={avslutt}
            />
          </section>
        ) : (
          <section className="start start-inn">
            {slipp && (
              <div className="slipp-lag" aria-live="polite">
                <strong>Slipp mappen eller dokumentet her</strong>
                <span>Vuzuv lager kopier ved siden av. Originalene blir ikke rørt.</span>
              </div>
            )}
            <div className="start-kort-rad">
              <button type="button" className="start-kort" disabled={opptatt} onClick={rens}>
                <span className="start-kort-tittel">Rens</span>
                <span className="start-kort-tekst">Velg mappe eller dokumenter …</span>
              </button>
              <button type="button" className="start-kort" onClick={() => void tilbakefør()}>
                <span className="start-kort-tittel">Tilbakefør</span>
                <span className="start-kort-tekst">Velg kopier …</span>
              </button>
              <button type="button" className="start-kort" onClick={() => setSide({ navn: "tekst" })}>
                <span className="start-kort-tittel">Tekstverktøy</span>
                <span className="start-kort-tekst">Åpne …</span>
              </button>
            </div>
            {tilbake &&
              (tilbake.utfall ? (
                <Tilbakeforingsresultat utfall={tilbake.utfall} onLukk={() => setTilbake(null)} />
              ) : (
                <p className="start-melding" role="status">
                  {tilbake.framdrift}
                </p>
              ))}
            {borte && (
              <Bortekort
                p={borte}
                iModal={false}
                melding={borteMelding}
                onFinn={() => finnKilde(borte)}
                onGlem={() => void glemProsjekt(borte)}
                onLukk={() => setBorte(null)}
              />
            )}
            {!senere && gamle.length > 0 && (
              <div className="kopi-minner" role="group" aria-label="Gamle sikkerhetskopier">
                <p>
                  <strong>
                    {gamle.length} {gamle.length === 1 ? "sikkerhetskopi er" : "sikkerhetskopier er"} eldre enn{" "}
                    {GAMMEL_ETTER_DAGER} dager
                  </strong>{" "}
                  ({storrelse(gamle.reduce((s, k) => s + k.bytes, 0))}) De inneholder originalene med personopplysninger.
                </p>
                <button type="button" className="knapp" onClick={() => setKopiliste(true)}>Se over</button>
                <button type="button" className="knapp" onClick={() => setSenere(true)}>Senere</button>
              </div>
            )}
            <Nylige
              prosjekter={prosjekter}
              antall={antallNylige}
              opptatt={opptatt}
              onÅpne={åpneProsjekt}
              onGlem={(p) => void glemProsjekt(p)}
              onAlle={() => {
                setSide({ navn: "prosjekter" });
                void lastProsjekter();
              }}
            />
            {melding && (
              <p className="start-melding" role="status">
                {melding}
              </p>
            )}
          </section>
        )}

        {venter && (
          <Forskanning
            valgt={venter.valgt}
            ukjente={venter.ukjente}
            start={venter.start}
            onAvbryt={() => setVenter(null)}
            onStart={start}
          />
        )}
        {tilbake && åpen && (
          <Tilbakeforingsmodal framdrift={tilbake.framdrift} utfall={tilbake.utfall} onLukk={() => setTilbake(null)} />
        )}
        {borte && åpen && (
          <Bortekort
            p={borte}
            iModal
            melding={borteMelding}
            onFinn={() => finnKilde(borte)}
            onGlem={() => void glemProsjekt(borte)}
            onLukk={() => setBorte(null)}
          />
        )}
        {velger && (
          <Prosjektvelger
            tittel={velger.valgt.tittel}
            prosjekter={velger.prosjekter}
            åpenId={åpenId}
            opptatt={opptatt}
            onVelg={velgProsjekt}
            onGlem={(p) => void glemProsjekt(p)}
            onNytt={() => void visNavngiving("nytt", velger.valgt)}
            onLukk={() => setVelger(null)}
          />
        )}
        {navngiving && (
          <Navngiving
            key={navngiving.modus + navngiving.forslag}
            tittel={navngiving.tittel}
            tekst={navngiving.tekst}
            forslag={navngiving.forslag}
            onAvbryt={() => setNavngiving(null)}
            onOpprett={opprettProsjekt}
          />
        )}
        {lag === "nøkkel" && <NokkelDialog start={nøkkelStart} onLukk={() => (setLag(null), setNøkkelStart(undefined))} />}
        {tilbud && (
          <div className="pakketilbud-lag">
            <Pakketilbud pakke={tilbud} revisjon={skrivRevisjon} onLukk={() => setTilbud(null)} />
          </div>
        )}
        {kopiliste && <Sikkerhetskopier kopier={kopier} onEndret={setKopier} onLukk={() => setKopiliste(false)} />}
        {lag === "innstillinger" && (
          <Innstillinger onLukk={() => setLag(null)} onVisKopier={() => setKopiliste(true)} />
        )}
        {lag === "vilkår" && <VilkarDialog godtatt={godtatt} onLukk={() => setLag(null)} />}
      </div>
      <Spørrelag />
    </main>
  );
}

export { spør };

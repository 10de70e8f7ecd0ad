// «Tekstverktøy»: step 1 cleans a pasted text for an outside language model
// (each value becomes a label such as "[Person 4829133]"), step 2 turns the
// labels of the answer back. The book of labels stays sealed on this machine.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { entityKeyFor, funntyper, type Funntypeid } from "../detect/funn";
import { gruppeliste, gruppePa } from "../detect/grupper";
import { EGNE_TYPER, renVerdi, type Egenmerking } from "../documents/egnemerkinger";
import { fraBase64 } from "../grunn/tekstkoding";
import {
  glemTekstbok,
  lagreTekstGrupper,
  lesTekstbok,
  skrivTekstbok,
  tekstGrupper,
  tilbakeforTekst,
  type Opplysning,
  type Tekstbok,
  type Tekstrensing,
  type Tidligere,
} from "../kjoring/tekstrens";
import { LANG_RENSING, lesITrad, rensHer, rensITrad, varmOpp } from "./rensing";
import { hentTekst } from "../documents/tekstuttrekk";
import { egneMerkingerNå, fjernEgenMerking, lastSkjulesAlltid, leggTilEgenMerking, SKJULES_ALLTID_HENDELSE } from "../kjoring/skjulesalltid";
import { gjeldendeNokkelId, nokkelIder } from "../pseudonymer/nokler";
import { lesKodelisteMedNokkel, medKodeliste, pseudonymerForMerker } from "../kjoring/tekstkodeliste";
import { KODELISTE_TITTEL } from "../koder/koder";
import { kallVert, vert } from "../vert/vert";
import { TEKSTVERKTØYETS_FILER } from "../grunn/filtyper";
import { escapeForLag, lagErApent } from "../deler/lag";
import { feilmelding } from "../grunn/sma";
import { spør } from "../deler/Sporsmal";
import { lagredeTekster, lagreTekst, nyTekstId, TEKSTER_HENDELSE, type LagretTekst } from "./lagredetekster";
import { htmlTilTekst, rensHtml, skrivLapper, tekstOgBiter, tekstTilHtml } from "./rikhtml";
import { htmlTilDocx, htmlTilRtf, tekstTilFil, type Tekstformat } from "./skrivere";
import { Formateringslinje } from "./Formatering";
import { useSkrittvis } from "./skrittvis";
import { Ark, KAN_IKKE_MERKE, kanMerke, RikTekstfelt, Tekstfelt, type Merke, type RikTekstfeltHandtak, type Trykk, type Utvalgshandtak } from "./Tekstfelt";
import { skrivReservevei } from "../deler/utklipp";

export const FORKAST = "Teksten er ikke lagret i Vuzuv. Vil du forkaste den?";
export const ULESELIG_EGNE = "Listen «Skjules alltid» kunne ikke låses opp, så teksten er ikke kopiert.";
const UKJENT_FILTYPE = "Vuzuv kan ikke lese denne filtypen.";
/** The sentence model reads the input this long after it last changed. */
export const GRUNDIG_ETTER_MS = 1500;

type Fane = "rens" | "tilbake";

interface Aktiv {
  id: string | null;
  navn: string;
  laget?: string;
  inn: string;
  svar: string;
  html: string | null;
  behold: string;
}

interface Tilstand {
  fane: Fane;
  visning: "original" | "renset";
  inn: string;
  html: string | null;
  svar: string;
  aktiv: Aktiv;
  behold: string[];
}

/** The whole state, kept only while the user visits the own-markings page from the tool. */
let husket: Tilstand | null = null;

const NY: Aktiv = { id: null, navn: "Ny tekst", inn: "", svar: "", html: null, behold: "" };

const nøkkelsett = (behold: Iterable<string>) => [...behold].sort().join("\n");

export function filnavnFor(navn: string, fane: Fane): string {
  return `${(navn || "Ny tekst").replace(/[/\\:*?"<>|]/g, "-")}${fane === "rens" ? " (renset)" : " (med navnene)"}`;
}

function typenavn(t: Funntypeid): string {
  return (funntyper[t]?.label ?? t).split(" / ")[0];
}

function flere(n: number, en: string, mange: string) {
  return `${n} ${n === 1 ? en : mange}`;
}

/** Whether the tool holds work that is not saved in the program. */
export function erUlagret(t: Pick<Tilstand, "inn" | "svar" | "html" | "aktiv" | "behold">): boolean {
  if (!t.inn.trim() && !t.svar.trim()) return false;
  const a = t.aktiv;
  return a.inn !== t.inn || a.svar !== t.svar || (a.html ?? null) !== (t.html ?? null) || a.behold !== nøkkelsett(t.behold);
}

/** A copy or export that must not go ahead, with the message that says why. */
class Nekt extends Error {}

export interface Verktøyvakt {
  /** Unsaved text or new labels would be lost. */
  ulagret(): boolean;
  /** Asks about unsaved work and stores the book; false when the user stays. */
  forlat(): Promise<boolean>;
  lagreBok(): Promise<void>;
}

/** The guard of a tool left for the own-markings page: its remembered text still counts. */
export function husketVakt(): Verktøyvakt | null {
  if (!husket) return null;
  const ulagret = () => !!husket && erUlagret(husket);
  return {
    ulagret,
    forlat: async () => {
      if (ulagret() && !(await spør(FORKAST, "Forkast", "Avbryt"))) return false;
      husket = null;
      return true;
    },
    // The book was stored when the tool was left for the page.
    lagreBok: async () => undefined,
  };
}

/** New entries a frame may add to the panel's list. */
const NYE_PER_RAMME = 200;

function Funnliste(props: { opplysninger: readonly Opplysning[]; onPek: (lapp: string | null) => void; onBytt: (nøkler: readonly string[]) => void }) {
  const { onPek, onBytt } = props;
  const vist = useSkrittvis(props.opplysninger, (o) => o.lapp, NYE_PER_RAMME);
  return (
    <ul className="rt-funnliste">
      {vist.map((o) => (
        <li key={o.lapp} onMouseEnter={() => onPek(o.lapp)} onMouseLeave={() => onPek(null)}>
          <label>
            <input type="checkbox" checked={!o.står} onChange={() => onBytt(o.nøkler)} />
            <span className="rt-verdi">{o.verdi}</span> <span className="rt-lapp">{o.står ? "står" : o.lapp}</span>
            {o.antall > 1 && <span className="rt-antall"> ×{o.antall}</span>}
          </label>
        </li>
      ))}
    </ul>
  );
}

export function Tekstverktoy(props: {
  start?: LagretTekst | null;
  onLukk: () => void;
  onListe: () => void;
  vakt?: React.MutableRefObject<Verktøyvakt | null>;
}) {
  const { onLukk, onListe, vakt } = props;
  const første = useMemo<Tilstand>(() => {
    const h = husket;
    husket = null;
    if (h && (!props.start || props.start.id === h.aktiv.id)) return h;
    const s = props.start;
    if (s) {
      const aktiv: Aktiv = { id: s.id, navn: s.navn, laget: s.laget, inn: s.inn, svar: s.svar, html: s.html ?? null, behold: nøkkelsett(s.behold) };
      return { fane: "rens", visning: "original", inn: s.inn, html: s.html ?? null, svar: s.svar, aktiv, behold: s.behold };
    }
    return { fane: "rens", visning: "original", inn: "", html: "", svar: "", aktiv: { ...NY, html: "" }, behold: [] };
    // Only the first render decides.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
  const [fane, setFane] = useState<Fane>(første.fane);
  const [visning, setVisning] = useState(første.visning);
  const [inn, setInn] = useState(første.inn);
  const [html, setHtml] = useState<string | null>(første.html);
  const [svar, setSvar] = useState(første.svar);
  const [aktiv, setAktiv] = useState<Aktiv>(første.aktiv);
  const [behold, setBehold] = useState<Set<string>>(new Set(første.behold));
  const [typer, setTyper] = useState(() => tekstGrupper());
  const [bok, setBok] = useState<Tekstbok | null>(null);
  const lagretBok = useRef<string>("");
  const [egne, setEgne] = useState<Egenmerking[]>([]);
  const [egneUleselig, setEgneUleselig] = useState(false);
  const [nummerNokkel, setNummerNokkel] = useState<string | undefined>(undefined);
  const [resultat, setResultat] = useState<{ for: string; r: Tekstrensing; lesing?: Tidligere } | null>(null);
  // The sentence model: whether the host has one, its reading of the input, the text it reads now.
  const [modell, setModell] = useState(false);
  const [lesing, setLesing] = useState<Tidligere | null>(null);
  const [leser, setLeser] = useState<string | null>(null);
  const [melding, setMelding] = useState("");
  const [meny, setMeny] = useState<null | { trykk: Trykk; nøkler?: string[] }>(null);
  const [filmeny, setFilmeny] = useState(false);
  const [navnefelt, setNavnefelt] = useState<string | null>(null);
  const [zoom, setZoom] = useState(() => {
    const z = Number(localStorage.getItem("vuzuv.rt-zoom"));
    return Number.isFinite(z) && z >= 0.5 && z <= 3 ? z : 1;
  });
  const [kodeliste, setKodeliste] = useState(() => localStorage.getItem("vuzuv.tekst-kodeliste") !== "av");
  const [panel, setPanel] = useState(() => localStorage.getItem("vuzuv.rt-skuff") !== "0");
  const [lagrede, setLagrede] = useState<LagretTekst[]>([]);
  const rik = useRef<RikTekstfeltHandtak>(null);
  const ren = useRef<Utvalgshandtak>(null);
  const side = useRef<HTMLElement>(null);
  const meldingTid = useRef<ReturnType<typeof setTimeout> | null>(null);

  const vis = useCallback((t: string) => {
    setMelding(t);
    if (meldingTid.current) clearTimeout(meldingTid.current);
    meldingTid.current = setTimeout(() => setMelding(""), Math.max(2400, 50 * t.length));
  }, []);
  // A message still showing when the tool closes must not set state afterwards.
  useEffect(() => () => {
    if (meldingTid.current) clearTimeout(meldingTid.current);
  }, []);

  // The book, the number book, own markings and the saved texts.
  useEffect(() => {
    void lesTekstbok().then(({ bok }) => {
      lagretBok.current = JSON.stringify(bok);
      setBok(bok);
    });
    // The number book's sub-key, so that a person gets the same number as in documents.
    kallVert<{ id: string; nokkel: string }>("kodenokkel_nummerbok")
      .then((k) => typeof k?.nokkel === "string" && setNummerNokkel(k.nokkel))
      .catch(() => undefined);
  }, []);

  const lastEgne = useCallback(async () => {
    const bufret = egneMerkingerNå();
    const l = bufret ? { liste: bufret } : await lastSkjulesAlltid();
    if (l === "uleselig") {
      setEgneUleselig(true);
      setEgne([]);
    } else {
      setEgneUleselig(false);
      setEgne(l.liste.filter((m) => !m.kilder || m.kilder.length === 0));
    }
  }, []);
  useEffect(() => {
    void lastEgne();
    const hør = () => void lastEgne();
    window.addEventListener(SKJULES_ALLTID_HENDELSE, hør);
    return () => window.removeEventListener(SKJULES_ALLTID_HENDELSE, hør);
  }, [lastEgne]);

  const lastLagrede = useCallback(() => {
    lagredeTekster()
      .then((l) => setLagrede(l.tekster))
      .catch((e) => console.warn("tekster:", e));
  }, []);
  useEffect(() => {
    lastLagrede();
    window.addEventListener(TEKSTER_HENDELSE, lastLagrede);
    return () => window.removeEventListener(TEKSTER_HENDELSE, lastLagrede);
  }, [lastLagrede]);

  useEffect(varmOpp, []);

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

  // Cleaning, a moment after the last change (a long text once typing pauses: its cleaning takes
  // seconds, and one overtaken by the next key is given up); an answer for an older input is dropped.
  // While it runs the tool says so in an attribute, for whoever waits for it (the bench).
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
  }, [inn, bok, typer, behold, egne, nummerNokkel, lestNå]);

  const gjeldende = resultat && resultat.for === inn ? resultat.r : null;
  const gjeldendeLesing = resultat && resultat.for === inn ? resultat.lesing : undefined;
  // Step 2: a code list in the answer is read with the keys first; its labels are swapped before the book's.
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

  /** Stores the book when the result added labels to it. */
  const lagreBok = useCallback(async (r: Tekstrensing | null = gjeldende) => {
    if (!r || r.steder.length === 0) return;
    const tekst = JSON.stringify(r.bok);
    if (tekst === lagretBok.current) return;
    try {
      if (await skrivTekstbok(r.bok)) {
        lagretBok.current = tekst;
        setBok(r.bok);
      }
    } catch (e) {
      console.warn("tekstbok:", e);
    }
  }, [gjeldende]);

  const tilstand = (): Tilstand => ({ fane, visning, inn, html, svar, aktiv, behold: [...behold] });
  const ulagret = erUlagret(tilstand());
  const bokUlagret = !!gjeldende && gjeldende.steder.length > 0 && JSON.stringify(gjeldende.bok) !== lagretBok.current;

  const forkastOk = useCallback(async () => (ulagret ? spør(FORKAST, "Forkast", "Avbryt") : true), [ulagret]);

  const forlat = useCallback(async () => {
    if (!(await forkastOk())) return false;
    await lagreBok();
    return true;
  }, [forkastOk, lagreBok]);

  if (vakt) vakt.current = { ulagret: () => ulagret || bokUlagret, forlat, lagreBok: () => lagreBok() };

  // The host's close flow asks when the tool holds unsaved work.
  const påVent = ulagret || bokUlagret;
  useEffect(() => {
    kallVert("avslutning_ulagret", { ulagret: påVent }).catch(() => undefined);
  }, [påVent]);
  useEffect(() => () => void kallVert("avslutning_ulagret", { ulagret: false }).catch(() => undefined), []);

  const gåTilbake = async () => {
    if (await forlat()) onLukk();
  };

  const tilListen = async () => {
    await lagreBok();
    husket = tilstand();
    onListe();
  };

  // --- The result that leaves: copy and export ---------------------------------------------

  /** The text and (when formatted) the HTML that leave; a refusal is thrown as `Nekt` with its message. */
  const ut = async (): Promise<{ tekst: string; html?: string; r?: Tekstrensing }> => {
    if (fane === "tilbake") {
      if (!tilbakeført) throw new Nekt("");
      return { tekst: tilbakeført.tekst };
    }
    if (egneUleselig) throw new Nekt(ULESELIG_EGNE);
    let r = gjeldende;
    if (!r) throw new Nekt("");
    // The model reads the text first; the result is made again with its reading when that is new.
    const l = modell && bok ? lestNå ?? (await lesGrundig(inn)) : undefined;
    if (l && bok && innNå.current === inn && gjeldendeLesing !== l)
      r = rensHer({ tekst: inn, bok, typer: [...typer], behold: [...behold], egne, nummerNokkel, lesing: l });
    let resultat: { tekst: string; html?: string; r?: Tekstrensing } = { tekst: r.tekst, r };
    if (html !== null && html !== "") {
      const rot = document.createElement("div");
      rot.replaceChildren(rensHtml(html));
      // Formatted output leaves only when it is the text that was cleaned.
      if (tekstOgBiter(rot).tekst.replace(/\n$/, "") === inn) {
        skrivLapper(rot, r.iOriginalen.filter((s) => !s.står).map((s) => ({ start: s.start, end: s.end, lapp: s.merke })));
        if (tekstOgBiter(rot).tekst.replace(/\n$/, "") === r.tekst) resultat = { tekst: r.tekst, html: rot.innerHTML, r };
      }
    }
    if (kodeliste && r.steder.length > 0) {
      try {
        const nøkkel = await gjeldendeNokkelId();
        const par = await pseudonymerForMerker(inn, r, nøkkel);
        if (par.length > 0) {
          const tekst = medKodeliste(resultat.tekst, par, nøkkel.id);
          const tillegg = tekst.slice(resultat.tekst.replace(/\s+$/u, "").length).replace(/^\s+/, "");
          resultat = { tekst, r, ...(resultat.html ? { html: resultat.html + tekstTilHtml(`\n${tillegg.replace(/\n$/, "")}`) } : {}) };
        }
      } catch (e) {
        throw new Nekt(`Kunne ikke lage kodelisten (${feilmelding(e)}). Teksten er ikke kopiert.`);
      }
    }
    return resultat;
  };

  const kopier = () => {
    const feil = fane === "rens" ? "Kunne ikke kopiere. Velg «Renset», marker teksten og trykk Ctrl+C." : "Kunne ikke kopiere. Velg «Med navnene», marker teksten og trykk Ctrl+C.";
    const ok = fane === "rens" ? "Den rensede teksten er kopiert. Lim den inn der du vil." : "Teksten med navnene er kopiert.";
    const resultat = ut();
    resultat.catch(() => undefined);
    const cb = navigator.clipboard as Clipboard | undefined;
    const Item = (globalThis as { ClipboardItem?: typeof ClipboardItem }).ClipboardItem;
    // The write starts inside the click, its parts promises of the finished result: a write
    // begun after a host call is refused, and a refused part leaves the clipboard as it was.
    const skrevet: Promise<unknown> =
      cb?.write && Item
        ? cb.write([
            new Item({
              "text/plain": resultat.then((u) => new Blob([u.tekst], { type: "text/plain" })),
              ...(html !== null && fane === "rens"
                ? { "text/html": resultat.then((u) => new Blob([u.html ?? tekstTilHtml(u.tekst)], { type: "text/html" })) }
                : {}),
            }),
          ])
        : resultat.then((u) => skrivReservevei(u.tekst));
    Promise.all([resultat, skrevet]).then(
      ([u]) => {
        vis(ok);
        if (fane === "rens") void lagreBok(u.r);
      },
      async (e) => {
        const nekt = await resultat.then(() => null, (x: unknown) => x);
        if (nekt instanceof Nekt) {
          if (nekt.message) vis(nekt.message);
        } else vis(feil);
        if (!(nekt instanceof Nekt)) console.warn("kopier:", e);
      },
    );
  };

  const eksporter = async (format: Tekstformat) => {
    setFilmeny(false);
    let u: { tekst: string; html?: string; r?: Tekstrensing };
    try {
      u = await ut();
    } catch (e) {
      if (e instanceof Nekt && e.message) vis(e.message);
      return;
    }
    try {
      if (fane === "rens") await lagreBok(u.r);
      const bytes = u.html && format === "docx" ? await htmlTilDocx(u.html) : u.html && format === "doc" ? htmlTilRtf(u.html) : await tekstTilFil(u.tekst, format);
      const sti = await vert.lagreTekstfilSom(filnavnFor(aktiv.navn, fane), format, bytes);
      if (sti) vis(`Lagret som ${sti.split(/[/\\]/).pop()}.`);
    } catch (e) {
      vis(`Kunne ikke eksportere: ${feilmelding(e)}`);
    }
  };

  const byttKodeliste = () => {
    const på = !kodeliste;
    localStorage.setItem("vuzuv.tekst-kodeliste", på ? "på" : "av");
    setKodeliste(på);
    vis(på ? "Kodelisten legges bak teksten: den kan føres tilbake hos alle med nøkkelen." : "Uten kodeliste: teksten kan bare føres tilbake på denne maskinen.");
  };

  // --- Saving, opening, new ------------------------------------------------------------------

  const lagre = async (navn?: string) => {
    setFilmeny(false);
    if (!inn.trim() && !svar.trim()) {
      vis("Det er ingen tekst å lagre.");
      return;
    }
    const id = aktiv.id ?? nyTekstId();
    const nyttNavn = (navn ?? aktiv.navn).trim() || "Ny tekst";
    try {
      const t = await lagreTekst({ id, navn: nyttNavn, inn, svar, behold: [...behold].sort(), laget: aktiv.laget, ...(html !== null ? { html } : {}) });
      setAktiv({ id, navn: t.navn, laget: t.laget, inn, svar, html, behold: nøkkelsett(behold) });
      vis(`Lagret i Vuzuv som «${t.navn}».`);
    } catch (e) {
      vis(feilmelding(e));
    }
  };
  const lagreRef = useRef(lagre);
  lagreRef.current = lagre;

  const nyTekst = async () => {
    setFilmeny(false);
    if (!(await forkastOk())) return;
    await lagreBok();
    setAktiv({ ...NY, html: html === null ? null : "" });
    setInn("");
    setHtml(html === null ? null : "");
    setSvar("");
    setBehold(new Set());
    setFane("rens");
  };

  const åpneLagret = async (t: LagretTekst) => {
    setFilmeny(false);
    if (!(await forkastOk())) return;
    await lagreBok();
    setAktiv({ id: t.id, navn: t.navn, laget: t.laget, inn: t.inn, svar: t.svar, html: t.html ?? null, behold: nøkkelsett(t.behold) });
    setInn(t.inn);
    setHtml(t.html ?? null);
    setSvar(t.svar);
    setBehold(new Set(t.behold));
  };

  const åpneFil = async () => {
    setFilmeny(false);
    let sti: string | null;
    try {
      sti = await vert.velgTekstfil();
    } catch (e) {
      vis(feilmelding(e));
      return;
    }
    if (!sti) return;
    const navn = sti.split(/[/\\]/).pop() ?? sti;
    const ext = navn.includes(".") ? navn.split(".").pop()!.toLowerCase() : "";
    if (fane === "rens" && !(await forkastOk())) return;
    if (fane === "tilbake" && svar.trim() && svar !== aktiv.svar && !(await spør(FORKAST, "Forkast", "Avbryt"))) return;
    try {
      // A kind without a reader would come in as its raw bytes.
      if (!TEKSTVERKTØYETS_FILER.has(ext)) throw new Error(UKJENT_FILTYPE);
      const tekst = (await hentTekst({ ext }, fraBase64(await vert.readFileB64(sti)))).text;
      if (!tekst.trim()) {
        vis("Fant ingen tekst i filen.");
        return;
      }
      if (fane === "rens") {
        await lagreBok();
        setInn(tekst);
        setHtml(html === null ? null : tekstTilHtml(tekst));
        setBehold(new Set());
        setAktiv({ ...NY, navn: navn.replace(/\.[^.]*$/, "") || "Ny tekst", html: null });
      } else setSvar(tekst);
    } catch (e) {
      vis(`Kunne ikke åpne ${navn}: ${feilmelding(e)}`);
    }
  };

  const byttFane = async (f: Fane) => {
    if (f === "tilbake") await lagreBok();
    setFane(f);
    setVisning("original");
    setMeny(null);
  };

  const formatering = () => {
    if (html === null) {
      setHtml(tekstTilHtml(inn));
    } else {
      setHtml(null);
      setInn(htmlTilTekst(html).replace(/\n$/, ""));
      vis("Formateringen er tatt bort. Teksten står.");
    }
  };

  const glem = async () => {
    const n = Object.keys(bok?.lapper ?? {}).length;
    const ok = await spør(`Vuzuv glemmer ${n === 1 ? "1 merkelapp" : `${n} merkelapper`}. Tekster du alt har sendt ut, kan ikke føres tilbake etterpå.`, "Glem", "Avbryt");
    if (!ok) return;
    try {
      const ny = await glemTekstbok();
      lagretBok.current = JSON.stringify(ny);
      setBok(ny);
      vis("Koblingene er glemt.");
    } catch (e) {
      vis(feilmelding(e));
    }
  };

  // --- Keys and the host menu ----------------------------------------------------------------

  const tasteRef = useRef<(e: KeyboardEvent) => void>(() => {});
  tasteRef.current = (e: KeyboardEvent) => {
    const mod = e.ctrlKey || e.metaKey;
    if (e.key === "Escape") {
      if (meny || filmeny || navnefelt !== null) {
        setMeny(null);
        setFilmeny(false);
        setNavnefelt(null);
        e.preventDefault();
        return;
      }
      if (lagErApent() || document.querySelector(".spør-lag")) return;
      if (escapeForLag(e, side.current)) void gåTilbake();
      return;
    }
    if (mod && e.key.toLowerCase() === "s") {
      e.preventDefault();
      void lagre();
    } else if (mod && (e.key === "+" || e.key === "=")) {
      e.preventDefault();
      settZoom(zoom + 0.1);
    } else if (mod && e.key === "-") {
      e.preventDefault();
      settZoom(zoom - 0.1);
    } else if (mod && e.key === "0") {
      e.preventDefault();
      settZoom(1);
    } else if (mod && e.key === "\\") {
      e.preventDefault();
      togglePanel();
    }
  };
  useEffect(() => {
    const tast = (e: KeyboardEvent) => tasteRef.current(e);
    const menyLagre = () => void lagreRef.current();
    window.addEventListener("keydown", tast);
    window.addEventListener("vuzuv-lagre", menyLagre);
    return () => {
      window.removeEventListener("keydown", tast);
      window.removeEventListener("vuzuv-lagre", menyLagre);
    };
  }, []);

  const settZoom = (z: number) => {
    const ny = Math.round(Math.min(3, Math.max(0.5, z)) * 10) / 10;
    localStorage.setItem("vuzuv.rt-zoom", String(ny));
    setZoom(ny);
  };

  // A click outside the file menu closes it.
  useEffect(() => {
    if (!filmeny) return;
    const ute = (e: MouseEvent) => {
      if (!(e.target as Element | null)?.closest?.(".rt-fil")) setFilmeny(false);
    };
    document.addEventListener("mousedown", ute);
    return () => document.removeEventListener("mousedown", ute);
  }, [filmeny]);

  const togglePanel = () =>
    setPanel((p) => {
      localStorage.setItem("vuzuv.rt-skuff", p ? "0" : "1");
      return !p;
    });

  // --- Marks and menus ---------------------------------------------------------------------

  const r = gjeldende;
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
    (html !== null ? rik.current : ren.current)?.velg(før.trykk.start, før.trykk.end);
  }, [meny]);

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

  const menyInnhold = () => {
    if (!meny) return null;
    const t = meny.trykk;
    if (meny.nøkler && r) {
      const sted = r.iOriginalen.find((s) => t.start >= s.start && t.start < s.end);
      const o = sted ? r.opplysninger.find((x) => x.lapp === sted.lapp) : undefined;
      if (!o) return null;
      return (
        <>
          <strong>
            {typenavn(o.type)}
            {o.egen ? " · egen merking" : ""}
          </strong>
          <span className="rt-meny-verdi">{o.verdi}</span>
          <span>{o.står ? "Står i teksten." : `Blir ${o.lapp}${o.antall > 1 ? `, alle ${o.antall} steder` : ""}.`}</span>
          {o.egen ? (
            <button
              type="button"
              onClick={() => {
                setMeny(null);
                const treff = egne.filter((m) => o.nøkler.includes(entityKeyFor(m.type, renVerdi(m.verdi))));
                void Promise.all(treff.map((m) => fjernEgenMerking(m.verdi))).catch((e) => vis(feilmelding(e)));
              }}
            >
              Ta bort fra egne merkinger
            </button>
          ) : (
            <button
              type="button"
              onClick={() => {
                setMeny(null);
                byttBehold(o.nøkler);
              }}
            >
              {o.står ? "Skjul" : "La stå"}
            </button>
          )}
        </>
      );
    }
    const verdi = renVerdi(inn.slice(t.start, t.end));
    return (
      <>
        <strong>Egen merking</strong>
        <span className="rt-meny-verdi">{verdi}</span>
        <span>Skjules her og i alle tekster og dokumenter heretter. Hva er det?</span>
        {EGNE_TYPER.map((type, i) => (
          <button
            key={type}
            type="button"
            autoFocus={i === 0}
            onClick={() => {
              setMeny(null);
              leggTilEgenMerking(verdi, type, "tekst").catch((e) => vis(feilmelding(e)));
            }}
          >
            {typenavn(type)}
          </button>
        ))}
      </>
    );
  };

  const skjult = r ? r.opplysninger.filter((o) => !o.står).length : 0;
  const harResultat = fane === "rens" ? !!r && !!inn.trim() : !!tilbakeført;
  const antallLapper = Object.keys(bok?.lapper ?? {}).length;
  const grupper = gruppeliste();
  const navn = aktiv.navn;

  return (
    <section
      className="rt-side"
      ref={side}
      aria-label="Tekstverktøy"
      onCopy={() => {
        if (fane === "rens" && visning === "renset") void lagreBok();
      }}
    >
      <header className="rt-topp">
        <button type="button" className="tilbake" title="Tilbake (Esc)" onClick={() => void gåTilbake()}>
          ‹ Tilbake
        </button>
        <div className="rt-fil">
          <button type="button" className="rt-filnavn" aria-haspopup="menu" aria-expanded={filmeny} onClick={() => setFilmeny(!filmeny)}>
            {navn}
            {ulagret && <span className="rt-ulagret" title="Ikke lagret" aria-label="Ikke lagret" />}
          </button>
          {filmeny && (
            <div className="rt-filmeny" role="menu">
              <button type="button" role="menuitem" onClick={() => void nyTekst()}>Ny tekst</button>
              <button type="button" role="menuitem" onClick={() => void åpneFil()}>Åpne fil …</button>
              <button type="button" role="menuitem" onClick={() => void lagre()}>
                Lagre i Vuzuv <kbd>Ctrl+S</kbd>
              </button>
              <button type="button" role="menuitem" onClick={() => { setFilmeny(false); setNavnefelt(aktiv.id ? aktiv.navn : ""); }}>
                {aktiv.id ? "Gi nytt navn …" : "Lagre som …"}
              </button>
              <span className="rt-menyhode">{fane === "rens" ? "Eksporter renset tekst" : "Eksporter med navnene"}</span>
              {(["txt", "docx", "doc"] as const).map((f) => (
                <button key={f} type="button" role="menuitem" disabled={!harResultat} onClick={() => void eksporter(f)}>
                  .{f}
                </button>
              ))}
              {lagrede.length > 0 && <span className="rt-menyhode">Lagret i Vuzuv</span>}
              {lagrede.map((t) => (
                <button key={t.id} type="button" role="menuitem" onClick={() => void åpneLagret(t)}>
                  {t.navn}{" "}
                  <span className="rt-dato">{new Date(t.endret).toLocaleDateString("nb-NO", { day: "numeric", month: "short" })}</span>
                </button>
              ))}
            </div>
          )}
          {navnefelt !== null && (
            <form
              className="rt-navnefelt"
              onSubmit={(e) => {
                e.preventDefault();
                const n = navnefelt;
                setNavnefelt(null);
                void lagre(n);
              }}
            >
              <input aria-label="Navn" placeholder="Ny tekst" autoFocus value={navnefelt} onChange={(e) => setNavnefelt(e.target.value)} />
              <button type="submit" className="knapp hoved">Lagre</button>
            </form>
          )}
        </div>
        {!modell ? (
          <span
            className="rt-lesing"
            title="Reglene og ordleseren har lest teksten. Setningsmodellen, som dokumentene også leses med, er ikke på denne maskinen, så private setninger kan bli stående."
          >
            Rask sjekk
          </span>
        ) : lestNå ? (
          <span className="rt-lesing" title="Lest med reglene, ordleseren og setningsmodellen, som dokumentene.">
            Lest grundig
          </span>
        ) : leser !== null && leser === inn ? (
          <span className="rt-lesing" title="Setningsmodellen leser teksten.">
            Leser grundig …
          </span>
        ) : (
          <span className="rt-lesing">
            <span title="Reglene og ordleseren har lest teksten mens du skrev. Setningsmodellen leser den når du stopper opp, og alltid før den kopieres.">
              Rask sjekk
            </span>
            {inn.trim() && (
              <>
                {" "}
                <button type="button" className="lenke" onClick={() => void lesGrundig(inn)}>
                  Les grundig
                </button>
              </>
            )}
          </span>
        )}
        <div className="rt-faner" role="tablist" aria-label="Steg">
          <button type="button" role="tab" aria-selected={fane === "rens"} onClick={() => void byttFane("rens")}>
            <span className="rt-nr">1</span> Rens tekst
          </button>
          <button type="button" role="tab" aria-selected={fane === "tilbake"} onClick={() => void byttFane("tilbake")}>
            <span className="rt-nr">2</span> Tilbakefør tekst
          </button>
        </div>
        {fane === "rens" && (
          <button type="button" className={`rt-aa${html !== null ? " på" : ""}`} aria-pressed={html !== null} title="Formatering" onClick={formatering}>
            Aa
          </button>
        )}
        <div className="rt-vis" role="group" aria-label="Vis arket">
          <button type="button" aria-pressed={visning === "original"} onClick={() => setVisning("original")}>
            {fane === "rens" ? "Original" : "Med merkelapper"}
          </button>
          <button type="button" aria-pressed={visning === "renset"} disabled={fane === "rens" ? !inn.trim() : !svar.trim()} onClick={() => setVisning("renset")}>
            {fane === "rens" ? "Renset" : "Med navnene"}
          </button>
        </div>
        {fane === "rens" && (
          <button type="button" className="knapp" aria-pressed={kodeliste} onClick={byttKodeliste}>
            Kodeliste
          </button>
        )}
        <button type="button" className="knapp hoved" disabled={!harResultat} onClick={kopier}>
          Kopier
        </button>
        <div className="rt-zoom" role="group" aria-label="Zoom">
          <button type="button" title="Zoom ut (Ctrl+−)" aria-label="Zoom ut (Ctrl+−)" onClick={() => settZoom(zoom - 0.1)}>
            −
          </button>
          <button type="button" title="Faktisk størrelse (Ctrl+0)" onClick={() => settZoom(1)}>
            {Math.round(zoom * 100)} %
          </button>
          <button type="button" title="Zoom inn (Ctrl++)" aria-label="Zoom inn (Ctrl++)" onClick={() => settZoom(zoom + 0.1)}>
            +
          </button>
        </div>
        <button type="button" className="knapp" onClick={togglePanel}>
          {panel ? "Skjul panelet" : "Vis panelet"}
          {fane === "rens" && skjult > 0 ? ` ${skjult}` : ""}
        </button>
      </header>

      {fane === "rens" && html !== null && visning === "original" && (
        <Formateringslinje felt={rik} />
      )}
      {fane === "rens" && html !== null && visning === "original" && !kanMerke() && <p className="rt-hint">{KAN_IKKE_MERKE}</p>}

      {melding && (
        <p className="rt-melding" role="status">
          {melding}
        </p>
      )}

      <div className="rt-arbeid">
        <div className="rt-ark" style={{ zoom }}>
          <Ark>
          {fane === "rens" && visning === "original" && html !== null && (
            <RikTekstfelt
              ref={rik}
              html={html}
              merker={merker}
              plassholder="Skriv eller lim inn teksten her (Ctrl+V)."
              onEndre={(h, t) => {
                setHtml(h);
                setInn(t.replace(/\n$/, ""));
              }}
              onTrykk={trykk}
            />
          )}
          {fane === "rens" && visning === "original" && html === null && (
            <Tekstfelt ref={ren} etikett="Teksten" verdi={inn} merker={merker} plassholder="Skriv eller lim inn teksten her (Ctrl+V)." onEndre={setInn} onTrykk={trykk} />
          )}
          {fane === "rens" && visning === "renset" && (
            <Tekstfelt
              etikett="Renset tekst"
              lesbar
              verdi={r?.tekst ?? inn}
              merker={(r?.steder ?? []).map((s) => ({ start: s.start, end: s.end, klasse: "rt-m" }))}
              plassholder=""
            />
          )}
          {fane === "tilbake" && visning === "original" && (
            <Tekstfelt
              etikett="Svaret"
              verdi={svar}
              merker={(tilbakeført?.iSvaret ?? []).map((s) => ({ start: s.start, end: s.end, klasse: s.til === undefined ? "rt-m ukjent" : "rt-m" }))}
              plassholder={"Lim inn tekst med merkelapper her (Ctrl+V).\n\nMerkelappene («[Person 4829133]») får navnene tilbake."}
              onEndre={setSvar}
            />
          )}
          {fane === "tilbake" && visning === "renset" && (
            <Tekstfelt
              etikett="Med navnene"
              lesbar
              verdi={tilbakeført?.tekst ?? svar}
              merker={(tilbakeført?.steder ?? []).map((s) => ({ start: s.start, end: s.end, klasse: "rt-m" }))}
              plassholder=""
            />
          )}
          </Ark>
        </div>

        {panel && (
          <aside className="rt-panel" aria-label="Panel">
            {fane === "rens" ? (
              <>
                <h2>
                  Vuzuv skjuler <span className="antall">{r ? `${skjult} av ${r.opplysninger.length}` : ""}</span>
                </h2>
                {!r || r.opplysninger.length === 0 ? (
                  <p className="rt-tom">{inn.trim() ? "Fant ingenting å skjule i teksten." : "Det Vuzuv finner i teksten, står her."}</p>
                ) : (
                  <Funnliste opplysninger={r.opplysninger} onPek={setPekt} onBytt={byttBehold} />
                )}
                {egneUleselig && <p className="rt-advarsel">Listen «Skjules alltid» kunne ikke låses opp.</p>}
                <button type="button" className="lenke" title="Vis egne merkinger" onClick={() => void tilListen()}>
                  Egne merkinger <span className="antall">{egne.length}</span>
                </button>
                <details className="rt-grupper">
                  <summary>
                    Vuzuv ser etter <span className="antall">{grupper.filter((g) => gruppePa(g, typer)).length} av {grupper.length}</span>
                  </summary>
                  {grupper.map((g) => (
                    <label key={g.id} title={g.id === "setninger" ? "Bytter hele setningen. Slå av når innholdet er det du vil ha hjelp med." : g.hint}>
                      <input
                        type="checkbox"
                        checked={gruppePa(g, typer)}
                        onChange={() => {
                          const ny = new Set(typer);
                          const på = gruppePa(g, typer);
                          for (const t of g.typer) {
                            if (på) ny.delete(t);
                            else ny.add(t);
                          }
                          lagreTekstGrupper(ny);
                          setTyper(ny);
                        }}
                      />
                      {g.label}
                    </label>
                  ))}
                </details>
              </>
            ) : (
              <>
                <h2>Merkelappene i teksten</h2>
                {!tilbakeført || tilbakeført.iSvaret.length === 0 ? (
                  <p className="rt-tom">{svar.trim() ? "Fant ingen merkelapper i teksten." : "Merkelappene i teksten, og hva de blir til, står her."}</p>
                ) : (
                  <ul className="rt-funnliste">
                    {[...new Map(tilbakeført.iSvaret.map((s) => [s.lapp, s])).values()].map((s) => (
                      <li key={s.lapp}>
                        {s.lapp} → {s.til ?? "ukjent"}
                        {tilbakeført.iSvaret.filter((x) => x.lapp === s.lapp).length > 1 && (
                          <span className="rt-antall"> ×{tilbakeført.iSvaret.filter((x) => x.lapp === s.lapp).length}</span>
                        )}
                      </li>
                    ))}
                  </ul>
                )}
                {kodelisteSvar?.for === svar && kodelisteSvar.melding && <p className="rt-advarsel">{kodelisteSvar.melding}</p>}
                {tilbakeført?.iSvaret.some((s) => s.til === undefined) && (
                  <p className="rt-hint">Ukjente merkelapper er laget et annet sted eller glemt. De står som de er.</p>
                )}
              </>
            )}
            {antallLapper > 0 && (
              <footer className="rt-panelfot" title="Koblingen mellom merkelappene og det som sto der, kryptert på denne maskinen. Samme person får samme merkelapp neste gang.">
                Vuzuv husker {flere(antallLapper, "merkelapp", "merkelapper")}.{" "}
                <button type="button" className="lenke" onClick={() => void glem()}>
                  Glem dem
                </button>
              </footer>
            )}
          </aside>
        )}
      </div>

      {meny && (
        <>
          <div className="rt-menyslor" onMouseDown={() => setMeny(null)} />
          <div
            className="rt-meny"
            role="menu"
            style={{
              left: Math.min(Math.max(meny.trykk.x, 140), window.innerWidth - 140),
              top: Math.min(meny.trykk.y + 14, window.innerHeight - 220),
            }}
          >
            {menyInnhold()}
          </div>
        </>
      )}
    </section>
  );
}


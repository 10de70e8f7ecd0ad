// The welcome: the terms, a short word on codes and the key, then how to keep
// the key safe (private use) or how to get the organisation's (use at work).
import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "react";
import { vert } from "../vert/vert";
import { skrivRevisjon } from "../retningslinjer/revisjon";
import { glemNokkelId } from "../pseudonymer/nokler";
import { Passordfelt } from "../pseudonymer/Passordfelt";
import { Forespørselskode, toPassfraser } from "../pseudonymer/Virksomhetsdel";
import { Feillinje, Kopitekst, useArbeid, MIN_PASSFRASE, Nokkelfelt, type Limtpakke, type Nokkelstatus } from "../pseudonymer/nokkeldeler";
import { Vilkarstekst } from "./Vilkarstekst";

declare global {
  interface ImportMeta {
    glob<T>(mønster: string | string[], valg: { eager: true; query: string; import: string }): Record<string, T>;
  }
}

const SLUTT_MARGIN = 24;

export type Sikringsvei = "ord" | "eksport";
export type Steg = "vilkår" | "koder" | "nøkkel" | "sikre" | "felles" | "hvem" | "kode" | "be" | "opprett" | "senere";

const PRIVAT: Steg[] = ["koder", "nøkkel", "sikre"];
const JOBB: Steg[] = ["koder", "nøkkel", "felles", "hvem"];
const SKJEMA: Steg[] = ["kode", "be", "opprett"];

export interface VelkomstProps {
  vilkår: boolean;
  jobb?: boolean;
  nøkkelId?: string | null;
  /** Records the acceptance; answers the key id to introduce, or nothing. */
  onGodtatt: () => Promise<string | null | undefined | void>;
  /** Leaves the welcome; with a line for the start screen when a key was taken into use. */
  onSenere: (melding?: string) => void;
  onSikre?: (vei: Sikringsvei) => void;
  onAvslutt: () => void;
}

/** The main steps of a path, then the order that decides which way a new step slides in. */
export function hovedsteg(jobb: boolean): Steg[] {
  return jobb ? JOBB : PRIVAT;
}
function retningsrekke(jobb: boolean): Steg[] {
  return ["vilkår", ...hovedsteg(jobb), "senere", ...SKJEMA, "sikre"];
}

// Pictures beside this file, "<name>.jpg" and "<name>-mork.png"; names compared in NFC.
const BILDEFILER = import.meta.glob<string>("./velkomst/*.{jpg,png}", { eager: true, query: "?url", import: "default" });
const BILDER = new Map(Object.entries(BILDEFILER).map(([sti, url]) => [sti.replace(/^.*\//, "").normalize("NFC"), url]));

export function bildeFor(steg: Steg): string | null {
  if (steg === "vilkår") return null;
  if (steg === "felles" || SKJEMA.includes(steg)) return "nøkkel";
  if (steg === "hvem") return "sikre";
  return steg;
}

export function VelkomstBilde({ navn, liten, bilder = BILDER }: { navn: string; liten?: boolean; bilder?: ReadonlyMap<string, string> }) {
  const n = navn.normalize("NFC");
  const lys = bilder.get(`${n}.jpg`);
  const mørk = bilder.get(`${n}-mork.png`);
  const klasse = `vk-bilde${liten ? " liten" : ""}`;
  if (!lys) return <div className={`${klasse} tom`} aria-hidden="true" />;
  return (
    <picture className={klasse}>
      {mørk && <source srcSet={mørk} media="(prefers-color-scheme: dark)" />}
      <img src={lys} alt="" />
    </picture>
  );
}

function Vilkårssteg(props: { onGodtatt: () => Promise<void>; onAvslutt: () => void }) {
  const rulle = useRef<HTMLDivElement>(null);
  const [lest, setLest] = useState(false);
  const [krysset, setKrysset] = useState(false);
  const [opptatt, setOpptatt] = useState(false);

  const sjekk = useCallback(() => {
    const r = rulle.current;
    if (!r) return;
    if (r.scrollHeight - r.scrollTop - r.clientHeight <= SLUTT_MARGIN) setLest(true);
  }, []);
  useLayoutEffect(sjekk, [sjekk]);
  useEffect(() => {
    window.addEventListener("resize", sjekk);
    return () => window.removeEventListener("resize", sjekk);
  }, [sjekk]);

  const godta = async () => {
    if (!lest || !krysset || opptatt) return;
    setOpptatt(true);
    try {
      await props.onGodtatt();
    } finally {
      setOpptatt(false);
    }
  };

  return (
    <>
      <div className="vk-steg vilkår-steg">
        <h2>Før du begynner</h2>
        <p className="vk-under">Vilkår og ansvarsfraskrivelse for Vuzuv</p>
        <div className="vk-rulle vilkår-rulle" ref={rulle} onScroll={sjekk} tabIndex={0}>
          <Vilkarstekst />
        </div>
        <label className={`vk-kryss${lest ? "" : " låst"}`}>
          <input type="checkbox" disabled={!lest} checked={krysset} onChange={(e) => setKrysset(e.target.checked)} />
          <span>
            Jeg har lest og forstått vilkårene. Jeg vet at Vuzuv kan overse personopplysninger, og at jeg selv må
            kontrollere resultatet før dokumentene brukes.
          </span>
        </label>
      </div>
      <footer className="vk-fot">
        {!lest && <span className="vk-hint">Rull gjennom hele teksten for å fortsette.</span>}
        <span className="fyll" />
        <button type="button" className="knapp" onClick={props.onAvslutt}>Avslutt</button>
        <button type="button" className="knapp hoved" disabled={!lest || !krysset || opptatt} onClick={() => void godta()}>
          Godta og fortsett
        </button>
      </footer>
    </>
  );
}

function Kort(props: { tittel: string; tekst: string; onVelg: () => void }) {
  return (
    <button type="button" className="vk-kort" onClick={props.onVelg}>
      <strong>{props.tittel}</strong>
      <span>{props.tekst}</span>
    </button>
  );
}

const medMelding = (s: Nokkelstatus): string | undefined => (s.rolle === "medlem" && s.virksomhet ? `Du er med i ${s.virksomhet}.` : undefined);

function KodeSteg(props: { onSenere: (melding?: string) => void }) {
  const [ventende, setVentende] = useState<string | null>(null);
  const [limt, setLimt] = useState<Limtpakke | null>(null);
  useEffect(() => {
    let levende = true;
    vert.nokkelStatus().then(
      (s) => levende && setVentende((s as Nokkelstatus).pakke?.virksomhet ?? null),
      () => undefined,
    );
    return () => {
      levende = false;
    };
  }, []);
  const navn = limt?.virksomhet ?? ventende;
  return (
    <>
      <h2>{navn ? `Nøkkelen til ${navn}` : "Skriv inn nøkkelen"}</h2>
      <p>{navn ? "Skriv inn nøkkelkoden du har fått." : "Lim inn lenken eller fila du har fått fra den som har ansvaret."}</p>
      <Nokkelfelt
        key={limt?.tekst ?? navn ?? ""}
        autoFocus
        harPakke={!!navn}
        pakke={limt?.tekst ?? null}
        virksomhet={navn}
        revisjon={skrivRevisjon}
        onLimtInn={setLimt}
        onTattIBruk={(s) => props.onSenere(medMelding(s))}
      />
    </>
  );
}

function BeSteg(props: { laget: { tekst: string; kontrollkode: string } | null; onLaget: (f: { tekst: string; kontrollkode: string }) => void; onSenere: (melding?: string) => void }) {
  const [navn, setNavn] = useState("");
  const { opptatt, feil, arbeid } = useArbeid();
  const lag = () => {
    if (opptatt || !navn.trim()) return;
    void arbeid(async () => props.onLaget((await vert.innmeldingForesporsel(navn)) as { tekst: string; kontrollkode: string }));
  };
  if (props.laget) {
    return (
      <>
        <h2>Send forespørselen</h2>
        <p>Send den til den som har nøkkelen, og si kontrollkoden til dem.</p>
        <Kopitekst tekst={props.laget.tekst} />
        <Forespørselskode kode={props.laget.kontrollkode} />
        <Nokkelfelt revisjon={skrivRevisjon} onTattIBruk={(s) => props.onSenere(medMelding(s))} />
      </>
    );
  }
  return (
    <>
      <h2>Be om nøkkelen</h2>
      <p>Vuzuv lager en forespørsel du sender til den som har nøkkelen.</p>
      <div className="pseudo-skjema">
        <label className="pseudo-felt">
          <span>Navnet ditt</span>
          <input value={navn} autoFocus onChange={(e) => setNavn(e.target.value)} onKeyDown={(e) => e.key === "Enter" && (e.preventDefault(), lag())} />
        </label>
        <button type="button" className="knapp hoved" disabled={opptatt || !navn.trim()} onClick={lag}>
          Lag forespørsel
        </button>
        <Feillinje tekst={feil} />
      </div>
    </>
  );
}

function OpprettSteg(props: { onOpprettet: () => void }) {
  const [navn, setNavn] = useState("");
  const [passfrase, setPassfrase] = useState("");
  const [igjen, setIgjen] = useState("");
  const { opptatt, feil, arbeid } = useArbeid();
  const { ulike, godkjent } = toPassfraser(passfrase, igjen);
  const lag = () =>
    void arbeid(async () => {
      const s = (await vert.virksomhetOpprett(navn, passfrase)) as Nokkelstatus;
      glemNokkelId();
      void skrivRevisjon({ hendelse: "nøkkel", handling: "virksomhet opprettet", virksomhet: s.virksomhet ?? navn });
      props.onOpprettet();
    });
  return (
    <>
      <h2>Lag virksomhetens nøkkel</h2>
      <p>Du blir nøkkelansvarlig og gir nøkkelen til kollegene.</p>
      <div className="pseudo-skjema">
        <label className="pseudo-felt">
          <span>Navnet på virksomheten</span>
          <input value={navn} autoFocus onChange={(e) => setNavn(e.target.value)} />
        </label>
        <label className="pseudo-felt">
          <span>{"Passordfrase (minst " + MIN_PASSFRASE + " tegn)"}</span>
          <Passordfelt value={passfrase} onChange={setPassfrase} />
        </label>
        <label className="pseudo-felt">
          <span>Skriv den en gang til</span>
          <Passordfelt value={igjen} onChange={setIgjen} />
        </label>
        {ulike && <p className="feil">Passordfrasene er ikke like.</p>}
        <button type="button" className="knapp hoved" disabled={opptatt || !navn.trim() || !godkjent} onClick={lag}>
          Lag nøkkelen
        </button>
        <Feillinje tekst={feil} />
      </div>
    </>
  );
}

/** What a step of the welcome shows above its buttons. */
function stegInnhold(
  steg: Steg,
  s: {
    nøkkelId: string | null;
    jobb: boolean;
    onSikre: VelkomstProps["onSikre"];
    gåTil: (ny: Steg) => void;
    senere: VelkomstProps["onSenere"];
    forespørsel: { tekst: string; kontrollkode: string } | null;
    setForespørsel: (f: { tekst: string; kontrollkode: string } | null) => void;
  },
): React.ReactNode {
  const { nøkkelId, jobb, gåTil, senere, forespørsel, setForespørsel } = s;
  switch (steg) {
    case "koder":
      return (
        <>
          <h2>Navn blir koder</h2>
          <p className="vk-eksempel" aria-hidden="true">
            <span className="vk-navn">Kari Nordmann</span>
            <span className="vk-pil">→</span>
            <span className="vk-kode">[Person 4829133]</span>
          </p>
          <p>Samme person får alltid samme kode.</p>
        </>
      );
    case "nøkkel":
      return (
        <>
          <h2>Nøkkelen</h2>
          <p>Bare nøkkelen kan gjøre kodene om til navn igjen.</p>
        </>
      );
    case "sikre":
      return (
        <>
          <h2>Ta vare på nøkkelen</h2>
          <p>
            Da kan kodene alltid gjøres om til navn igjen. Nøkkel-ID <code className="vk-idkode">{nøkkelId ?? ""}</code>
          </p>
          {jobb && <p>Uten den kan ingen i virksomheten gjøre kodene om. Velger du «Senere», ligger den under «Nøkkel».</p>}
          <div className="vk-valg">
            <Kort tittel="24 ord på papir" tekst="Skriv dem ned, og legg arket et trygt sted." onVelg={() => s.onSikre?.("ord")} />
            <Kort tittel="En nøkkelfil" tekst="Låst med en passordfrase du velger." onVelg={() => s.onSikre?.("eksport")} />
          </div>
        </>
      );
    case "felles":
      return (
        <>
          <h2>Én nøkkel for hele virksomheten</h2>
          <p>Da får samme person samme kode hos alle kollegene.</p>
        </>
      );
    case "hvem":
      return (
        <>
          <h2>Hvem har nøkkelen hos dere?</h2>
          <div className="vk-valg fire">
            <Kort tittel="Jeg har fått en nøkkelkode" tekst="Fra den som har ansvaret." onVelg={() => gåTil("kode")} />
            <Kort tittel="Noen andre har den" tekst="Be om å få den." onVelg={() => gåTil("be")} />
            <Kort tittel="Jeg skal ha ansvaret" tekst="Du lager den og gir den til kollegene." onVelg={() => gåTil("opprett")} />
            <Kort tittel="Ingen av disse" tekst="Start nå, og få nøkkelen senere." onVelg={() => gåTil("senere")} />
          </div>
        </>
      );
    case "senere":
      return (
        <>
          <h2>Du kan starte nå</h2>
          <p>Vuzuv bruker en midlertidig nøkkel på denne maskinen til du får virksomhetens.</p>
          <p>Kopiene du lager nå kan senere gjøres om til virksomhetens nøkkel.</p>
        </>
      );
    case "kode":
      return <KodeSteg onSenere={senere} />;
    case "be":
      return <BeSteg laget={forespørsel} onLaget={setForespørsel} onSenere={senere} />;
    case "opprett":
      return <OpprettSteg onOpprettet={() => gåTil("sikre")} />;
  }
  return null;
}

export function Velkomst(props: VelkomstProps) {
  const jobb = !!props.jobb;
  const [steg, setSteg] = useState<Steg>(props.vilkår ? "vilkår" : "koder");
  const [retning, setRetning] = useState<"fram" | "tilbake">("fram");
  const [forespørsel, setForespørsel] = useState<{ tekst: string; kontrollkode: string } | null>(null);
  const [nøkkelId, setNøkkelId] = useState<string | null>(props.nøkkelId ?? null);
  useEffect(() => {
    if (props.nøkkelId) setNøkkelId(props.nøkkelId);
  }, [props.nøkkelId]);

  const hoved = hovedsteg(jobb);
  const gåTil = useCallback(
    (ny: Steg) => {
      const rekke = retningsrekke(jobb);
      setRetning(rekke.indexOf(ny) >= rekke.indexOf(steg) ? "fram" : "tilbake");
      setSteg(ny);
    },
    [jobb, steg],
  );

  const i = hoved.indexOf(steg);
  const forrige = i > 0 ? hoved[i - 1] : null;
  const neste = i >= 0 && i < hoved.length - 1 ? hoved[i + 1] : null;

  useEffect(() => {
    if (i < 0) return;
    const tast = (e: KeyboardEvent) => {
      if (e.defaultPrevented || e.altKey || e.ctrlKey || e.metaKey) return;
      const mål = e.target as HTMLElement | null;
      if (mål && /^(INPUT|TEXTAREA|SELECT)$/.test(mål.tagName)) return;
      const ny = e.key === "Enter" || e.key === "ArrowRight" ? neste : e.key === "ArrowLeft" ? forrige : null;
      if (!ny) return;
      e.preventDefault();
      gåTil(ny);
    };
    window.addEventListener("keydown", tast);
    return () => window.removeEventListener("keydown", tast);
  }, [i, neste, forrige, gåTil]);

  const godtatt = async () => {
    const id = await props.onGodtatt();
    if (typeof id === "string" && id) {
      setNøkkelId(id);
      gåTil("koder");
    }
  };

  if (steg === "vilkår") {
    return (
      <section className="velkomst" aria-label="Før du begynner">
        <Vilkårssteg onGodtatt={godtatt} onAvslutt={props.onAvslutt} />
      </section>
    );
  }

  const skjema = SKJEMA.includes(steg);
  const hvemPå = jobb && (steg === "senere" || skjema || steg === "sikre");
  const senere = props.onSenere;
  const bilde = bildeFor(steg);

  const innhold = stegInnhold(steg, { nøkkelId, jobb, onSikre: props.onSikre, gåTil, senere, forespørsel, setForespørsel });

  let hovedknapp: React.ReactNode = null;
  if (steg === "senere") {
    hovedknapp = (
      <button type="button" className="knapp hoved" autoFocus onClick={() => senere()}>
        Start
      </button>
    );
  } else if (steg === "be" && forespørsel) {
    hovedknapp = (
      <button type="button" className="knapp hoved" onClick={() => senere()}>
        Fortsett mens du venter
      </button>
    );
  } else if (skjema) {
    hovedknapp = null;
  } else if (neste) {
    hovedknapp = (
      <button type="button" className="knapp hoved" autoFocus onClick={() => gåTil(neste)}>
        Neste
      </button>
    );
  } else if (!(jobb && steg === "hvem")) {
    hovedknapp = (
      <button type="button" className="knapp ghost" onClick={() => senere()}>
        Senere
      </button>
    );
  }

  return (
    <section className={`velkomst${skjema ? " skjema" : ""}`} aria-label="Nøkkelen din">
      <div key={steg} className={`vk-steg ${retning}`}>
        {bilde && <VelkomstBilde navn={bilde} liten={steg === "opprett"} />}
        <div className="vk-innhold midt">{innhold}</div>
      </div>
      <footer className="vk-fot">
        <span className="vk-prikker" aria-hidden="true">
          {hoved.map((s) => (
            <span key={s} className={s === steg || (s === "hvem" && hvemPå) ? "på" : undefined} />
          ))}
        </span>
        <span className="fyll" />
        {(steg === "senere" || skjema) && (
          <button type="button" className="knapp" onClick={() => gåTil("hvem")}>
            Tilbake
          </button>
        )}
        {forrige && (
          <button type="button" className="knapp" onClick={() => gåTil(forrige)}>
            Tilbake
          </button>
        )}
        {hovedknapp}
      </footer>
    </section>
  );
}

// The older screen's review: the files, one document in the original or the
// cleaned view, «Rett», the group switches, the label chips, the findings in
// names and in the open file, and the footer with the write buttons. The
// findings, the chosen types and the corrections belong to the screen above;
// every change goes up through `onEndre`.
import "./gjennomgang.css";
import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { funntyper, type Funn, type Funntypeid } from "../detect/funn";
import { gruppeliste, gruppePa, ingentingValgt } from "../detect/grupper";
import { bildeadresse, bildetype } from "../editor/visning/bildeadresse";
import { BEHOLD, blokkfinner, merkelappliste, merkelappRetter, type Retting } from "../documents/merkelapper";
import { lesetekst, sladdBilde, type Sladdeanalyse } from "../documents/bildesladd";
import { BILDEENDELSER } from "../documents/tekstuttrekk";
import { finnForekomster } from "../koder/forekomster";
import { feilmelding } from "../grunn/sma";
import { lesSomSkannet } from "../kjoring/kildelesing";
import { brukbarBildelesning } from "../kjoring/kopihindring";
import { PAA_WINDOWS } from "../kjoring/risiko";
import type { Filpost, Skanneresultat } from "../kjoring/skann";
import type { Kodesett } from "../retningslinjer/rettinger";
import type { Merking } from "../retting/handlinger";
import { rett, vertsmotor, type Motor } from "../retting/rett";
import { Bryter } from "../skall/valg";
import { bildeSomPng } from "../vert/vert";
import {
  BARE_ALLE_HINT, LIKEVEL_HINT, STIFIL, bunntekster, byttFunn, byttGruppe, forlatbarMotor, funnstatus, koderForMerking, merkebrikker, merketre,
  rensedeSpenn, rettelser, tonen, tvungneRutefelt, underMerke, type Merkenode, type Skriveutfall,
} from "./gjennomgang";
import { filstorrelse, treffTekst } from "./tekster";

/** What the review changes; the screen above keeps it and writes with it. */
export interface Gjennomgangsendring {
  funn?: Funn[];
  typer?: Set<Funntypeid>;
  rettinger?: Retting[];
}

export interface GjennomgangProps {
  skann: Skanneresultat;
  funn: Funn[];
  typer: Set<Funntypeid>;
  rettinger: Retting[];
  onEndre: (endring: Gjennomgangsendring) => void;
  merking: Merking;
  pikselerAnsikter: boolean;
  /** The last finished write; null before the first. */
  utfall: Skriveutfall | null;
  /** The last write's error, shown as the screen's error. */
  feil?: string;
  skriver: boolean;
  onSkriv: () => void;
  onTilbake: () => void;
  onFerdig: () => void;
  /** The codes in the screen's marking mode; those of `koderForMerking` unless told. */
  lagKoder?: (funn: Funn[]) => Promise<Kodesett>;
  /** The language-model server «Rett» asks; the host's unless told. */
  motor?: () => Motor;
}

type Forlatbar = ReturnType<typeof forlatbarMotor>;

export function Gjennomgang(props: GjennomgangProps) {
  const { skann, funn, typer, rettinger, onEndre } = props;
  const filer = skann.filer;
  const [valgtFil, setValgtFil] = useState<string | undefined>(filer[0]?.id);
  const [valgtFunn, setValgtFunn] = useState<string | null>(null);
  const [original, setOriginal] = useState(skann.som === "dokument");
  const [melding, setMelding] = useState("");
  const [rettTekst, setRettTekst] = useState("");
  const [retter, setRetter] = useState(false);
  const [feil, setFeil] = useState("");
  const [koder, setKoder] = useState<Kodesett | null>(null);
  const [kodefeil, setKodefeil] = useState("");

  const lagKoder = useMemo(() => props.lagKoder ?? koderForMerking(props.merking, filer), [props.lagKoder, props.merking, filer]);
  useEffect(() => {
    let levende = true;
    lagKoder(funn).then(
      (k) => {
        if (!levende) return;
        setKoder(k);
        setKodefeil("");
      },
      (e) => levende && setKodefeil(feilmelding(e)),
    );
    return () => {
      levende = false;
    };
  }, [lagKoder, funn]);

  // A «Rett» in flight: leaving stops its server at once and drops its answer.
  // Decisions wait for it, since its answer replaces the findings.
  const pågår = useRef<Forlatbar | null>(null);
  const levende = useRef(true);
  useEffect(() => {
    levende.current = true;
    return () => {
      levende.current = false;
      void pågår.current?.forlat();
    };
  }, []);

  const fil = filer.find((f) => f.id === valgtFil);
  const filensFunn = useMemo(() => funn.filter((f) => f.fileId === valgtFil).sort((a, b) => a.start - b.start || a.end - b.end), [funn, valgtFil]);
  const navnefunn = useMemo(() => funn.filter((f) => f.fileId === STIFIL), [funn]);
  const spenn = useMemo(() => (fil && koder ? rensedeSpenn(fil, koder, rettinger) : []), [fil, koder, rettinger]);
  const merket = useMemo(() => (koder ? underMerke(spenn, koder) : () => false), [spenn, koder]);
  const brikker = useMemo(() => (fil && koder ? merkebrikker(fil, koder, rettinger) : []), [fil, koder, rettinger]);
  const antallPerFil = useMemo(() => {
    const m = new Map<string, number>();
    for (const f of funn) m.set(f.fileId, (m.get(f.fileId) ?? 0) + 1);
    return m;
  }, [funn]);

  const ingenting = ingentingValgt(typer, funn);
  const opptatt = retter || props.skriver;
  const bunn = bunntekster({
    filer: filer.length,
    funn,
    typer,
    rutefelt: tvungneRutefelt(skann, typer),
    rettelser: rettinger.length,
    pseudonymer: props.merking === "pseudonymer",
    feil: feil || kodefeil || props.feil || "",
    utfall: props.utfall,
    bildeleserFeilet: skann.bildeleserFeil.length > 0,
    som: skann.som,
    påWindows: PAA_WINDOWS,
  });

  const utførRett = useCallback(async () => {
    if (retter || !koder || melding.trim() === "" || filer.length === 0) return;
    setFeil("");
    const motor = forlatbarMotor((props.motor ?? vertsmotor)());
    pågår.current = motor;
    setRetter(true);
    try {
      const liste = merkelappliste(filer, (f) => blokkfinner(f, koder.liste, koder.kart), rettinger, true);
      const svar = await rett(
        melding,
        { filer, liste, rettinger, funn, valgt: valgtFil, koder, lagKoder },
        motor,
        (t) => levende.current && !motor.forlatt() && setRettTekst(t),
      );
      // An answer after the user left belongs to no screen.
      if (!levende.current || motor.forlatt() || !svar) return;
      if (svar.feil !== undefined) {
        setFeil(svar.feil);
        setRettTekst("");
        return;
      }
      setRettTekst(svar.tekst);
      onEndre({ rettinger: svar.rettinger, ...(svar.funn ? { funn: svar.funn } : {}) });
    } finally {
      if (pågår.current === motor) pågår.current = null;
      if (levende.current) setRetter(false);
    }
  }, [retter, koder, props.motor, filer, rettinger, melding, funn, valgtFil, lagKoder, onEndre]);

  const tilbake = () => {
    void pågår.current?.forlat();
    props.onTilbake();
  };

  // A finding chosen in a list is brought into the original view.
  const dokument = useRef<HTMLElement>(null);
  useEffect(() => {
    if (valgtFunn === null) return;
    const merker = dokument.current?.querySelectorAll<HTMLElement>("mark[data-funn]") ?? [];
    [...merker].find((m) => m.dataset.funn === valgtFunn)?.scrollIntoView?.({ block: "nearest" });
  }, [valgtFunn]);

  const velgOgBytt = (f: Funn) => {
    setValgtFunn(f.id);
    onEndre({ funn: byttFunn(funn, f.id) });
  };

  const funnrad = (f: Funn) => {
    const status = funnstatus(f, merket);
    return (
      <li key={f.id}>
        <button
          type="button"
          className={`gj-funn${f.id === valgtFunn ? " valgt" : ""}`}
          aria-pressed={f.id === valgtFunn}
          disabled={retter}
          onClick={() => velgOgBytt(f)}
        >
          <span className={`gj-type tone-${tonen(f.type)}`}>{funntyper[f.type]?.label ?? f.type}</span>
          <span className="gj-verdi">{f.text}</span>
          <span className={`gj-status${f.accepted ? " byttes" : ""}`} title={status === "Byttes likevel" ? LIKEVEL_HINT : undefined}>
            {status}
          </span>
        </button>
      </li>
    );
  };

  return (
    <section className={`gjennomgang${skann.som === "dokument" ? " dokument" : ""}`} aria-label="Gjennomgang">
      {skann.som === "mappe" && (
        <nav className="gj-filer" aria-label="Filer">
          {filer.map((f) => (
            <button
              key={f.id}
              type="button"
              className={`gj-fil${f.id === valgtFil ? " valgt" : ""}`}
              aria-pressed={f.id === valgtFil}
              onClick={() => {
                setValgtFil(f.id);
                setValgtFunn(null);
              }}
            >
              <span className="gj-fil-navn">{f.relative}</span>
              <span className="gj-fil-tall">{`${treffTekst(antallPerFil.get(f.id) ?? 0)} · ${filstorrelse(f.size)}`}</span>
            </button>
          ))}
        </nav>
      )}

      <article className="gj-dokument" ref={dokument}>
        {fil && (
          <>
            {fil.warning && <p className="gj-advarsel">{fil.warning}</p>}
            <div className="gj-dokument-topp">
              <span className="gj-sti">{fil.path}</span>
              <button type="button" className="knapp" onClick={() => setOriginal(!original)}>
                {original ? "Vis sladdet" : "Vis original"}
              </button>
            </div>
            {enkeltbilde(fil) ? (
              <Bildevisning fil={fil} original={original} koder={koder} rettinger={rettinger} ansikter={props.pikselerAnsikter} />
            ) : (
              <div className="gj-tekst" data-visning={original ? "original" : "sladdet"}>
                {fil.text === ""
                  ? <p className="gj-tom">— tom fil —</p>
                  : original
                    ? <Originaltekst tekst={fil.text} funn={filensFunn} valgt={valgtFunn} onVelg={setValgtFunn} />
                    : <Renset tekst={fil.text} spenn={spenn} />}
              </div>
            )}
          </>
        )}
      </article>

      <aside className="gj-side">
        <form
          className="gj-rett"
          onSubmit={(e) => {
            e.preventDefault();
            void utførRett();
          }}
        >
          <input
            type="text"
            aria-label="Rett"
            placeholder="Tredje Person 2 er By"
            value={melding}
            onChange={(e) => setMelding(e.target.value)}
          />
          <button type="submit" className="knapp" disabled={retter || !koder}>
            {retter ? "Jobber…" : "Rett"}
          </button>
          {rettTekst && <p className="gj-rett-svar" role="status">{rettTekst}</p>}
        </form>

        <div className="gj-grupper">
          {gruppeliste().map((g) => (
            <Bryter
              key={g.id}
              tittel={g.label}
              title={g.hint || undefined}
              på={gruppePa(g, typer)}
              låst={retter}
              onBytt={(på) => onEndre(byttGruppe(funn, typer, g, på))}
            />
          ))}
        </div>

        {brikker.length > 0 && (
          <ul className="gj-brikker" aria-label="Merkelapper">
            {brikker.map((b) => (
              <li key={b.token} className="gj-brikke" title={b.antall === 0 ? BARE_ALLE_HINT : undefined}>
                <span className="gj-brikke-merke">{b.token}</span>
                <span className="gj-brikke-tall">{b.antall > 0 ? `×${b.antall}` : "bare alle"}</span>
              </li>
            ))}
          </ul>
        )}
        {rettinger.length > 0 && <p className="gj-rettelser">{`${rettelser(rettinger.length)} — oppdater kopiene`}</p>}

        <h3>{`Mappe- og filnavn (${navnefunn.length})`}</h3>
        <ul className="gj-liste" aria-label="Mappe- og filnavn">{navnefunn.map(funnrad)}</ul>
        <h3>Treff</h3>
        <ul className="gj-liste" aria-label="Treff">{filensFunn.map(funnrad)}</ul>
      </aside>

      <footer className="gj-bunn">
        <p className="gj-bunn-linje">{bunn.linje}</p>
        {bunn.melding && <p className="gj-bunn-melding" role="alert">{bunn.melding}</p>}
        {bunn.bildeleser && <p className="gj-bunn-melding">{bunn.bildeleser}</p>}
        <div className="gj-knapper">
          <button type="button" className="knapp" onClick={tilbake}>Tilbake</button>
          <button type="button" className="knapp" disabled={!props.utfall || opptatt} onClick={props.onFerdig}>Ferdig</button>
          <button type="button" className="knapp hoved" disabled={opptatt || ingenting} onClick={props.onSkriv}>
            {props.skriver ? "Skriver…" : props.utfall ? "Oppdater kopiene" : "Lag rensede kopier nå"}
          </button>
        </div>
      </footer>
    </section>
  );
}

/** An image of one page with a reading it can be redrawn from. */
function enkeltbilde(fil: Filpost): boolean {
  return BILDEENDELSER.has(fil.ext.toLowerCase()) && fil.bildesider?.length === 1 && brukbarBildelesning(fil.bildesider[0].analyse);
}

function Originaltekst(props: { tekst: string; funn: readonly Funn[]; valgt: string | null; onVelg: (id: string) => void }) {
  const tre = useMemo(() => merketre(props.funn, props.tekst.length), [props.funn, props.tekst]);
  const tegn = (noder: readonly Merkenode[], fra: number, til: number): ReactNode[] => {
    const ut: ReactNode[] = [];
    let her = fra;
    for (const n of noder) {
      if (n.start > her) ut.push(props.tekst.slice(her, n.start));
      const f = n.funn;
      ut.push(
        <mark
          key={f.id}
          data-funn={f.id}
          className={`gj-merke tone-${tonen(f.type)}${f.accepted ? "" : " beholdes"}${f.id === props.valgt ? " valgt" : ""}`}
          title={funntyper[f.type]?.label ?? f.type}
          onClick={(e) => {
            e.stopPropagation();
            props.onVelg(f.id);
          }}
        >
          {tegn(n.inni, n.start, n.end)}
        </mark>,
      );
      her = n.end;
    }
    if (til > her) ut.push(props.tekst.slice(her, til));
    return ut;
  };
  return <>{tegn(tre, 0, props.tekst.length)}</>;
}

function Renset(props: { tekst: string; spenn: readonly { start: number; end: number; token: string }[] }) {
  const ut: ReactNode[] = [];
  let her = 0;
  for (const s of props.spenn) {
    if (s.start < her) continue;
    ut.push(props.tekst.slice(her, s.start));
    ut.push(s.token === BEHOLD ? props.tekst.slice(s.start, s.end) : <span key={s.start} className="gj-lapp">{s.token}</span>);
    her = s.end;
  }
  ut.push(props.tekst.slice(her));
  return <>{ut}</>;
}

/** A single-page image: redrawn redacted as the copy draws it, or as it is. */
function Bildevisning(props: { fil: Filpost; original: boolean; koder: Kodesett | null; rettinger: readonly Retting[]; ansikter: boolean }) {
  const { fil, original, koder, rettinger, ansikter } = props;
  const [bilde, setBilde] = useState<{ url: string; feil?: undefined } | { url?: undefined; feil: string } | null>(null);
  useEffect(() => {
    if (!original && !koder) return;
    let levende = true;
    let frigjør: (() => void) | undefined;
    setBilde(null);
    (async () => {
      const bytes = await lesSomSkannet(fil);
      if (original) {
        const type = bildetype(fil.path) ?? "image/png";
        return type === "image/tiff" ? bildeadresse(await bildeSomPng(bytes), "image/png") : bildeadresse(bytes, type);
      }
      const analyse = fil.bildesider![0].analyse as unknown as Sladdeanalyse;
      const retter = merkelappRetter(rettinger, fil.id);
      const spans = finnForekomster(lesetekst(analyse).text, koder!.liste, koder!.kart, fil.id, { ocr: true })
        .map((s) => ({ start: s.start, end: s.end, token: retter ? retter(s.token) : s.token }))
        .filter((s) => s.token !== BEHOLD);
      const sladdet = await sladdBilde({ bytes, analyse, spans, format: "image/jpeg", sladdAnsikter: ansikter });
      return bildeadresse(sladdet.bytes, "image/jpeg");
    })().then(
      (a) => {
        if (a.objekt) frigjør = () => URL.revokeObjectURL(a.url);
        if (levende) setBilde({ url: a.url });
        else frigjør?.();
      },
      (e) => levende && setBilde({ feil: feilmelding(e) }),
    );
    return () => {
      levende = false;
      frigjør?.();
    };
  }, [fil, original, koder, rettinger, ansikter]);

  if (!bilde) return <p className="gj-tegner">Tegner bildet …</p>;
  if (bilde.feil !== undefined) return <p className="gj-advarsel">{`Bildet kunne ikke tegnes: ${bilde.feil}`}</p>;
  return <img className="gj-bilde" src={bilde.url} alt={fil.relative} />;
}

export default Gjennomgang;

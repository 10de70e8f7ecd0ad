// The older screen's review: the files, one document in the original or the
// cleaned view, «Rett», the group switches, the label chips, the findings in
// names and in the open file, and the footer with the write buttons. The
// findings, the chosen types and the corrections belong to the screen above;
// every change goes up through `onEndre`.
import "./gjennomgang.css";
import { useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { funntyper, type Funn, type Funntypeid } from "../detect/funn";
import { gruppeliste, gruppePa, ingentingValgt } from "../detect/grupper";
import { bildeadresse, bildetype } from "../editor/visning/bildeadresse";
import { BEHOLD, merkelappRetter, type Retting } from "../documents/merkelapper";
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
import type { Motor } from "../retting/rett";
import { Bryter } from "../skall/valg";
import { bildeSomPng } from "../vert/vert";
import {
  STIFIL, bunntekster, byttFunn, byttGruppe, koderForMerking, merkebrikker, merketre, rensedeSpenn, rettelser, tonen, tvungneRutefelt,
  underMerke, type Merkenode, type Skriveutfall,
} from "./gjennomgang";
import { useKoder, useRett } from "./rettstyring";
import { Bunnlinje, Filnavigasjon, Funnliste, Merkebrikker, Rettskjema } from "./Gjennomgangsdeler";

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

export function Gjennomgang(props: GjennomgangProps) {
  const { skann, funn, typer, rettinger, onEndre } = props;
  const filer = skann.filer;
  const [valgtFil, setValgtFil] = useState<string | undefined>(filer[0]?.id);
  const [valgtFunn, setValgtFunn] = useState<string | null>(null);
  const [original, setOriginal] = useState(skann.som === "dokument");

  const lagKoder = useMemo(() => props.lagKoder ?? koderForMerking(props.merking, filer), [props.lagKoder, props.merking, filer]);
  const { koder, kodefeil } = useKoder(lagKoder, funn);
  const { retter, rettTekst, feil, utførRett, forlat } = useRett({ filer, funn, rettinger, valgtFil, koder, lagKoder, motor: props.motor, onEndre });

  const fil = filer.find((f) => f.id === valgtFil);
  const filensFunn = useMemo(() => funn.filter((f) => f.fileId === valgtFil).sort((a, b) => a.start - b.start || a.end - b.end), [funn, valgtFil]);
  const navnefunn = useMemo(() => funn.filter((f) => f.fileId === STIFIL), [funn]);
  const spenn = useMemo(() => (fil && koder ? rensedeSpenn(fil, koder, rettinger) : []), [fil, koder, rettinger]);
  const merket = useMemo(() => (koder ? underMerke(spenn, koder) : () => false), [spenn, koder]);
  const brikker = useMemo(() => (fil && koder ? merkebrikker(fil, koder, rettinger) : []), [fil, koder, rettinger]);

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
  const funnliste = (navn: string, liste: readonly Funn[]) => (
    <Funnliste navn={navn} funn={liste} merket={merket} valgt={valgtFunn} låst={retter} onVelg={velgOgBytt} />
  );

  return (
    <section className={`gjennomgang${skann.som === "dokument" ? " dokument" : ""}`} aria-label="Gjennomgang">
      {skann.som === "mappe" && (
        <Filnavigasjon
          filer={filer}
          funn={funn}
          valgt={valgtFil}
          onVelg={(id) => {
            setValgtFil(id);
            setValgtFunn(null);
          }}
        />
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
        <Rettskjema retter={retter} klar={koder !== null} svar={rettTekst} onRett={(m) => void utførRett(m)} />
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
        <Merkebrikker brikker={brikker} />
        {rettinger.length > 0 && <p className="gj-rettelser">{`${rettelser(rettinger.length)} — oppdater kopiene`}</p>}
        <h3>{`Mappe- og filnavn (${navnefunn.length})`}</h3>
        {funnliste("Mappe- og filnavn", navnefunn)}
        <h3>Treff</h3>
        {funnliste("Treff", filensFunn)}
      </aside>

      <Bunnlinje
        bunn={bunn}
        skrevet={props.utfall !== null}
        skriver={props.skriver}
        opptatt={retter || props.skriver}
        ingenting={ingentingValgt(typer, funn)}
        onTilbake={() => {
          forlat();
          props.onTilbake();
        }}
        onFerdig={props.onFerdig}
        onSkriv={props.onSkriv}
      />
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

// "Før skanningen": whether to scan, what to look for, faces, and the first
// time the backup and live steps. The choices become the next scan's defaults.
import { useEffect, useRef, useState } from "react";
import { gruppeliste, type Gruppeid } from "../detect/grupper";
import { lagret } from "../innstillinger/lagret";
import { låsteGrupper, sattAv } from "../retningslinjer/retningslinjer";
import { escapeForLag, erOversteLag } from "../deler/lag";
import { ansikterLåst, fillinje, skanningPåkrevd, ulesteLinje, valgSammendrag, type Skannevalg } from "./skannevalg";
import { Bryter, KopiBryter, KopiKort, LiveBryter, LiveKort, useSikkerhetskopi } from "./valg";
import type { Valgt } from "./kilde";

export interface ForskanningProps {
  valgt: Valgt;
  start: Skannevalg;
  ukjente?: string[];
  advarsel?: string;
  harBeslutninger?: boolean;
  underSide?: boolean;
  onAvbryt: () => void;
  onStart: (valg: Skannevalg, påNytt: boolean) => Promise<void> | void;
}

type Steg = "valg" | "kopi" | "live";

/** What the scan looks for: a summary, and the groups and faces to switch once it is open. */
function Skannefold(props: {
  grupper: Gruppeid[];
  ansikter: boolean;
  låste: ReadonlySet<string>;
  åpen: boolean;
  onFold: () => void;
  onBytt: (id: Gruppeid) => void;
  onAnsikter: (på: boolean) => void;
}) {
  const { grupper, låste } = props;
  return (
    <div className={`forvalg-fold${props.åpen ? " åpen" : ""}`}>
      <div className="forvalg-fold-hode">
        <span>Skanningen ser etter og skjuler</span>
        <span className="forvalg-sammendrag">{valgSammendrag(grupper, props.ansikter)}</span>
        <button type="button" className="lenke" onClick={props.onFold}>
          {props.åpen ? "Skjul" : "Endre"}
        </button>
      </div>
      {props.åpen && (
        <div className="forvalg-grupper">
          {gruppeliste().map((g) => (
            <Bryter
              key={g.id}
              tittel={g.label}
              tekst={låste.has(g.id) ? sattAv() : g.hint}
              title={låste.has(g.id) ? sattAv() : undefined}
              på={låste.has(g.id) || grupper.includes(g.id)}
              låst={låste.has(g.id)}
              onBytt={() => props.onBytt(g.id)}
            />
          ))}
          <Bryter
            tittel="Ansikter"
            tekst={ansikterLåst() ? sattAv() : "Pikseleres i bilder og skannede sider"}
            title={ansikterLåst() ? sattAv() : undefined}
            på={props.ansikter || ansikterLåst()}
            låst={ansikterLåst()}
            onBytt={props.onAnsikter}
          />
          <p className="forvalg-merk">Vuzuv tar vare på valgene. De kan endres i gjennomgangen, under «Valg».</p>
        </div>
      )}
    </div>
  );
}

/** A source with decisions from last time: they are taken along, or forgotten on «Start på nytt». */
function Gjenopptak(props: { påNytt: boolean; hvaHeter: string; onPåNytt: (påNytt: boolean) => void }) {
  const { hvaHeter } = props;
  return (
    <p className="forvalg-gjenoppta">
      {props.påNytt ? (
        <>
          Starter på nytt: det du bestemte sist i {hvaHeter}, glemmes.{" "}
          <button type="button" className="lenke" onClick={() => props.onPåNytt(false)}>Angre</button>
        </>
      ) : (
        <>
          Det du bestemte sist i {hvaHeter}, tas med.{" "}
          <button type="button" className="lenke" onClick={() => props.onPåNytt(true)}>Start på nytt</button>
        </>
      )}
    </p>
  );
}

/** The first time's further steps: the backup, and whether the scan shows live. */
function Tilleggssteg({ steg, skann }: { steg: "kopi" | "live"; skann: boolean }) {
  // Keyed: the two steps are different pages, never one page changed.
  return steg === "kopi" ? (
    <div key="kopi" className="forvalg-steg">
      <h3>{skann ? "Sikkerhetskopi før skanningen" : "Sikkerhetskopi før du begynner"}</h3>
      <p>Vuzuv kan legge en kryptert kopi av filene i sin egen mappe før den begynner. Den slettes under «Sikkerhetskopier».</p>
      <KopiKort />
    </div>
  ) : (
    <div key="live" className="forvalg-steg">
      <h3>Se skanningen mens den skjer?</h3>
      <p>Vuzuv kan vise hvordan den leser filene. Det kan slås av og på i Innstillinger.</p>
      <LiveKort />
    </div>
  );
}

export function Forskanning(props: ForskanningProps) {
  const { valgt } = props;
  const førsteGang = lagret.les("forste-skann") !== "1";
  const [skann, setSkann] = useState(props.start.skann || skanningPåkrevd());
  const [grupper, setGrupper] = useState<Gruppeid[]>(props.start.grupper);
  const [ansikter, setAnsikter] = useState(props.start.ansikter || ansikterLåst());
  const [åpnetFold, setÅpnetFold] = useState(false);
  const [steg, setSteg] = useState(0);
  const [påNytt, setPåNytt] = useState(false);
  const [starter, setStarter] = useState(false);
  const kopi = useSikkerhetskopi();
  const slør = useRef<HTMLDivElement>(null);
  const hoved = useRef<HTMLButtonElement>(null);

  const stegene: Steg[] = førsteGang ? (skann ? ["valg", "kopi", "live"] : ["valg", "kopi"]) : ["valg"];
  const sisteSteg = Math.min(steg, stegene.length - 1);
  const nå = stegene[sisteSteg];
  const erSiste = sisteSteg === stegene.length - 1;
  const låste = låsteGrupper();
  const ingenGruppe = skann && grupper.length === 0 && låste.size === 0;
  const gyldig = !ingenGruppe;
  const foldÅpen = åpnetFold || ingenGruppe;
  const hvaHeter = valgt.som === "dokument" ? "dokumentet" : "mappen";

  const trykk = async () => {
    if (!gyldig || starter) return;
    if (!erSiste) {
      setSteg(sisteSteg + 1);
      return;
    }
    if (førsteGang) lagret.skriv("forste-skann", "1");
    setStarter(true);
    try {
      await props.onStart({ skann, grupper, ansikter }, påNytt);
    } finally {
      setStarter(false);
    }
  };
  const trykkRef = useRef(trykk);
  trykkRef.current = trykk;
  const { onAvbryt } = props;

  useEffect(() => {
    const tast = (e: KeyboardEvent) => {
      if (escapeForLag(e, slør.current)) onAvbryt();
      else if (e.key === "Enter" && !e.defaultPrevented && erOversteLag(slør.current)) {
        const mål = e.target as HTMLElement | null;
        if (mål && mål !== document.body && mål.closest("button, a, input, select, textarea") && mål !== hoved.current) return;
        e.preventDefault();
        void trykkRef.current();
      }
    };
    window.addEventListener("keydown", tast);
    return () => window.removeEventListener("keydown", tast);
  }, [onAvbryt]);

  const byttGruppe = (id: Gruppeid) =>
    setGrupper((g) => (g.includes(id) ? g.filter((x) => x !== id) : [...g, id]));

  const tittel = valgt.prosjekt?.navn || valgt.tittel;
  const hovedtekst = starter && kopi
    ? "Lager sikkerhetskopi …"
    : !erSiste ? "Neste" : skann ? "Skann" : "Åpne";

  return (
    <div
      className={`slor forvalg-slor${props.underSide ? " under-side" : ""}`}
      ref={slør}
      onMouseDown={(e) => {
        if (e.target === e.currentTarget) onAvbryt();
      }}
      {...(props.underSide ? { inert: "" as unknown as boolean } : {})}
    >
      <div className="dialog forvalg" role="dialog" aria-modal="true" aria-label="Før skanningen">
        <header className="forvalg-hode">
          <h2 className="dialog-tittel">{tittel}</h2>
          <p className="forvalg-filer">{fillinje(valgt.filer, valgt.prosjekt?.navn ? valgt.tittel : undefined)}</p>
          {!valgt.utvalg && props.ukjente && props.ukjente.length > 0 && (
            <p className="forvalg-ukjente">{ulesteLinje(props.ukjente)}</p>
          )}
        </header>

        <div className="forvalg-innhold">
          {nå === "valg" && (
            <div className="forvalg-steg">
              {førsteGang && <h3>Hva skal Vuzuv gjøre med filene?</h3>}
              {props.advarsel && <p className="advarsel-boks">{props.advarsel}</p>}
              <div className="forvalg-modus" role="radiogroup">
                <label className={`forvalg-valg${skann ? " valgt" : ""}`}>
                  <input type="radio" name="skann" checked={skann} onChange={() => setSkann(true)} />
                  <strong>Med skanning</strong>
                  <span>Vuzuv leser filene og merker det den finner. Du går gjennom og bestemmer.</span>
                </label>
                <label className={`forvalg-valg${!skann ? " valgt" : ""}${skanningPåkrevd() ? " låst" : ""}`}>
                  <input type="radio" name="skann" checked={!skann} disabled={skanningPåkrevd()} onChange={() => setSkann(false)} />
                  <strong>Uten skanning</strong>
                  <span>
                    {skanningPåkrevd()
                      ? `Ikke tillatt. ${sattAv()}.`
                      : "Ingenting merkes på forhånd. Du klikker på det som skal skjules."}
                  </span>
                </label>
              </div>
              {skann && (
                <Skannefold
                  grupper={grupper}
                  ansikter={ansikter}
                  låste={låste}
                  åpen={foldÅpen}
                  onFold={() => setÅpnetFold(!åpnetFold)}
                  onBytt={byttGruppe}
                  onAnsikter={setAnsikter}
                />
              )}
              {!førsteGang && (
                <div className="forvalg-brytere">
                  {skann && <LiveBryter />}
                  <KopiBryter utenSkanning={!skann} />
                </div>
              )}
              {props.harBeslutninger && <Gjenopptak påNytt={påNytt} hvaHeter={hvaHeter} onPåNytt={setPåNytt} />}
            </div>
          )}
          {(nå === "kopi" || nå === "live") && <Tilleggssteg steg={nå} skann={skann} />}
        </div>

        <footer className="dialog-fot forvalg-fot">
          {stegene.length > 1 && (
            <span className="vk-prikker" aria-hidden="true">
              {stegene.map((s, i) => <span key={s} className={i === sisteSteg ? "på" : ""} />)}
            </span>
          )}
          {ingenGruppe && <span className="forvalg-hint">Velg minst én ting å se etter, eller velg «Uten skanning».</span>}
          <span className="fyll" />
          {sisteSteg > 0 ? (
            <button type="button" className="knapp" onClick={() => setSteg(sisteSteg - 1)}>Tilbake</button>
          ) : (
            <button type="button" className="knapp" onClick={onAvbryt}>Avbryt</button>
          )}
          <button type="button" className="knapp hoved" ref={hoved} disabled={!gyldig || starter} onClick={() => void trykk()}>
            {hovedtekst} <kbd aria-hidden="true">↵</kbd>
          </button>
        </footer>
      </div>
    </div>
  );
}

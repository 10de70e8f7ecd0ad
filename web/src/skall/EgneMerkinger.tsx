// The page «Egne merkinger»: the «Skjules alltid» list, with adding, changing,
// limiting, removing, import, export, clearing and an undo of whole lists.
// A list that does not open is never shown as empty: it can only be cleared
// or replaced, so nothing overwrites it by accident.
import { useEffect, useMemo, useRef, useState } from "react";
import type { Funntypeid } from "../detect/funn";
import { EGNE_TYPER, renVerdi, skrivEgneMerkinger, type Egenmerking } from "../documents/egnemerkinger";
import { fjernEgenMerking, leggTilEgenMerking, settEgenType, settOmfang, tømEgneMerkinger } from "../kjoring/skjulesalltid";
import { vert } from "../vert/vert";
import { escapeForLag, erOversteLag, lagErApent } from "../deler/lag";
import { feilmelding } from "../grunn/sma";
import { filnavn, liten, typenavn, useAngre, useEgneliste, useImport, type Import, type Importvalg } from "./egneliste";

export { typenavn };

export const ULESELIG_LISTE = "Listen «Skjules alltid» kunne ikke låses opp.";
export const GAMMEL_BORTE = "Den gamle listen blir borte.";
const TOM = "Ingenting ennå. Det du merker selv, havner her.";
const KILDER: Record<string, string> = { tekst: "Tekstverktøy", dokument: "et dokument", liste: "lagt til her", import: "importert" };

function datotekst(lagt?: string): string {
  if (!lagt) return "";
  const d = new Date(`${lagt}T12:00:00`);
  return Number.isNaN(d.getTime()) ? "" : d.toLocaleDateString("nb-NO", { day: "numeric", month: "short" });
}

function Omfang({ m }: { m: Egenmerking }) {
  if (!m.kilder || m.kilder.length === 0)
    return (
      <span className="egne-omfang" title="Gjelder i alle prosjekter og i Tekstverktøy">
        Overalt
      </span>
    );
  return (
    <span className="egne-omfang" title={m.kilder.join("\n")}>
      {m.kilder.length === 1 ? filnavn(m.kilder[0]) : `${m.kilder.length} prosjekter`}
    </span>
  );
}

/** An import's entries to choose from, and how they go into the list. */
function Importdialog({ imp, valg, uleselig }: { imp: Import; valg: Importvalg; uleselig: boolean }) {
  return (
    <div className="egne-import" role="dialog" aria-label={`Importer fra ${imp.navn}`}>
      <h2>Importer fra {imp.navn}</h2>
      <p>
        {valg.valgteImport.length} av {imp.oppføringer.length} valgt · {valg.antallNye} nye{" "}
        <button type="button" className="lenke" onClick={() => valg.setImp({ ...imp, valgt: imp.oppføringer.map(() => true) })}>
          Velg alle
        </button>{" "}
        <button type="button" className="lenke" onClick={() => valg.setImp({ ...imp, valgt: imp.oppføringer.map(() => false) })}>
          Velg ingen
        </button>
      </p>
      <ul>
        {imp.oppføringer.map((m, i) => (
          <li key={m.verdi}>
            <label>
              <input
                type="checkbox"
                checked={imp.valgt[i]}
                onChange={() => valg.setImp({ ...imp, valgt: imp.valgt.map((v, j) => (j === i ? !v : v)) })}
              />
              <span className="egne-verdi">{m.verdi}</span> <span className="egne-type">{typenavn(m.type)}</span>{" "}
              <span className="egne-status">{valg.status(m)}</span>
            </label>
          </li>
        ))}
      </ul>
      {uleselig && <p className="egne-advarsel">{GAMMEL_BORTE}</p>}
      <div className="egne-knapper">
        {!uleselig && (
          <button type="button" className="knapp hoved" disabled={valg.nyeImport.length === 0} onClick={() => valg.importer("legg til")}>
            {valg.nyeImport.length ? `Legg til ${valg.nyeImport.length} nye` : "Ingen nye"}
          </button>
        )}
        <button type="button" className="knapp" disabled={valg.valgteImport.length === 0} onClick={() => valg.importer("erstatt")}>
          Erstatt listen med {valg.valgteImport.length}
        </button>
        <button type="button" className="knapp" onClick={() => valg.setImp(null)}>
          Avbryt
        </button>
      </div>
    </div>
  );
}

/** Adding an own marking by hand. */
function NyMerking(props: { ny: string; setNy: (v: string) => void; nyType: Funntypeid; setNyType: (t: Funntypeid) => void; leggTil: () => void }) {
  const { ny, setNy, nyType, setNyType, leggTil } = props;
  return (
    <form
      className="egne-ny"
      onSubmit={(e) => {
        e.preventDefault();
        leggTil();
      }}
    >
      <label>
        Legg til
        <input value={ny} placeholder="Ord, navn eller uttrykk" aria-label="Ord, navn eller uttrykk" onChange={(e) => setNy(e.target.value)} />
      </label>
      <select aria-label="Type" value={nyType} onChange={(e) => setNyType(e.target.value as Funntypeid)}>
        {EGNE_TYPER.map((t) => (
          <option key={t} value={t}>
            {typenavn(t)}
          </option>
        ))}
      </select>
      <button type="submit" className="knapp hoved" disabled={!renVerdi(ny)}>
        Legg til
      </button>
    </form>
  );
}

/** One type's markings, each to make hold everywhere, retype or take away. */
function Merkingsgruppe({ type, rader, endre }: { type: Funntypeid; rader: Egenmerking[]; endre: (f: () => Promise<unknown>) => Promise<void> }) {
  return (
    <section className="egne-gruppe" aria-label={typenavn(type)}>
      <h2>
        {typenavn(type)} <span className="antall">{rader.length}</span>
      </h2>
      <ul>
        {rader.map((m) => (
          <li key={m.verdi}>
            <span className="egne-verdi">{m.verdi}</span>
            <span className="egne-kilde">
              {[datotekst(m.lagt), m.fra ? KILDER[m.fra] ?? m.fra : ""].filter(Boolean).join(" · ")}
            </span>
            {m.kilder && m.kilder.length > 0 && (
              <button type="button" className="lenke" onClick={() => void endre(() => settOmfang(m.verdi, []))}>
                Gjør til overalt
              </button>
            )}
            <Omfang m={m} />
            <select aria-label="Endre type" value={m.type} onChange={(e) => void endre(() => settEgenType(m.verdi, e.target.value))}>
              {[...new Set([...EGNE_TYPER, m.type])].map((t) => (
                <option key={t} value={t}>
                  {typenavn(t)}
                </option>
              ))}
            </select>
            <button type="button" className="lukk" title="Ta bort fra listen" aria-label={`Ta bort ${m.verdi}`} onClick={() => void endre(() => fjernEgenMerking(m.verdi))}>
              ×
            </button>
          </li>
        ))}
      </ul>
    </section>
  );
}

/** «Tøm listen», asked once more before it goes. */
function Tømming(props: { antall: number; uleselig: boolean; spør: boolean; setSpør: (s: boolean) => void; endre: (f: () => Promise<unknown>) => Promise<void> }) {
  const { antall, uleselig, spør, setSpør, endre } = props;
  return (
    <footer className="egne-fot">
      {spør ? (
        <span role="group" aria-label="Tøm listen">
          {uleselig ? GAMMEL_BORTE : `Ta bort alle ${antall}?`}{" "}
          <button
            type="button"
            className="knapp fare"
            onClick={() => {
              setSpør(false);
              void endre(() => tømEgneMerkinger());
            }}
          >
            Ja, tøm listen
          </button>{" "}
          <button type="button" className="knapp" onClick={() => setSpør(false)}>
            Avbryt
          </button>
        </span>
      ) : (
        <button type="button" className="knapp" onClick={() => setSpør(true)}>
          Tøm listen
        </button>
      )}
    </footer>
  );
}

export function EgneMerkinger(props: { onLukk: () => void; importSti?: string | null }) {
  const { onLukk, importSti } = props;
  const { liste, uleselig } = useEgneliste();
  const [melding, setMelding] = useState("");
  const [ny, setNy] = useState("");
  const [nyType, setNyType] = useState<Funntypeid>("annet");
  const [søk, setSøk] = useState("");
  const [tømSpør, setTømSpør] = useState(false);
  const side = useRef<HTMLElement>(null);
  const { endre, angreSiste, gjørIgjen } = useAngre(liste, uleselig, setMelding);
  const importvalg = useImport(liste, uleselig, importSti, setMelding, endre);
  const { imp, setImp } = importvalg;

  const tasteRef = useRef<(e: KeyboardEvent) => void>(() => {});
  tasteRef.current = (e: KeyboardEvent) => {
    const mål = e.target as HTMLElement | null;
    const iFelt = !!mål && (mål.tagName === "INPUT" || mål.tagName === "TEXTAREA") && !!(mål as HTMLInputElement).value;
    if (e.key === "Escape") {
      if (iFelt || lagErApent() || !erOversteLag(side.current)) return;
      if (imp) {
        e.preventDefault();
        setImp(null);
        return;
      }
      if (escapeForLag(e, side.current)) onLukk();
      return;
    }
    if ((e.ctrlKey || e.metaKey) && e.key.toLowerCase() === "z" && !iFelt) {
      e.preventDefault();
      void (e.shiftKey ? gjørIgjen() : angreSiste());
    }
  };
  useEffect(() => {
    const tast = (e: KeyboardEvent) => tasteRef.current(e);
    window.addEventListener("keydown", tast);
    return () => window.removeEventListener("keydown", tast);
  }, []);

  const eksporter = async () => {
    if (!liste) return;
    try {
      const sti = await vert.eksporterEgne(skrivEgneMerkinger(liste));
      if (sti) setMelding(`Eksportert til ${filnavn(sti)}. Filen kan leses av alle som får den.`);
    } catch (e) {
      setMelding(`Kunne ikke eksportere: ${feilmelding(e)}`);
    }
  };

  const leggTil = () => {
    const verdi = renVerdi(ny);
    if (!verdi) return;
    setNy("");
    void endre(() => leggTilEgenMerking(verdi, nyType, "liste"));
  };

  const grupper = useMemo(() => {
    if (!liste) return [];
    const q = liten(søk.trim());
    const treff = [...liste].reverse().filter((m) => !q || liten(m.verdi).includes(q));
    const typer = [...EGNE_TYPER, ...new Set(treff.map((m) => m.type).filter((t) => !EGNE_TYPER.includes(t)))];
    return typer
      .map((type) => ({ type, rader: treff.filter((m) => m.type === type).sort((a, b) => a.verdi.localeCompare(b.verdi, "nb")) }))
      .filter((g) => g.rader.length > 0);
  }, [liste, søk]);

  return (
    <section className="egne-side" ref={side} aria-label="Egne merkinger">
      <header className="egne-topp">
        <button type="button" className="tilbake" title="Tilbake (Esc)" onClick={onLukk}>
          ‹ Tilbake
        </button>
        <h1>Egne merkinger</h1>
        <button type="button" className="knapp" onClick={() => void importvalg.velgImport()}>
          Importer …
        </button>
        <button type="button" className="knapp" disabled={!liste || liste.length === 0 || uleselig} onClick={() => void eksporter()}>
          Eksporter …
        </button>
      </header>

      {imp && <Importdialog imp={imp} valg={importvalg} uleselig={uleselig} />}

      <p className="egne-melding" role="status">
        {melding}
      </p>

      {uleselig ? (
        <p className="egne-uleselig" role="alert">
          {ULESELIG_LISTE}
        </p>
      ) : (
        <NyMerking ny={ny} setNy={setNy} nyType={nyType} setNyType={setNyType} leggTil={leggTil} />
      )}

      {liste && !uleselig && (
        <div className="egne-liste">
          {liste.length === 0 && <p className="egne-tom">{TOM}</p>}
          {(liste.length > 6 || søk) && (
            <input type="search" placeholder={`Søk blant ${liste.length}`} aria-label="Søk i listen" value={søk} onChange={(e) => setSøk(e.target.value)} />
          )}
          {søk && grupper.length === 0 && <p>Ingenting passer «{søk}».</p>}
          {grupper.map((g) => <Merkingsgruppe key={g.type} type={g.type} rader={g.rader} endre={endre} />)}
        </div>
      )}

      {liste && (uleselig || liste.length > 0) && (
        <Tømming antall={liste.length} uleselig={uleselig} spør={tømSpør} setSpør={setTømSpør} endre={endre} />
      )}
    </section>
  );
}

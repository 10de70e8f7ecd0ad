// The page «Egne merkinger»: the «Skjules alltid» list, with adding, changing,
// limiting, removing, import, export, clearing and an undo of whole lists.
// A list that does not open is never shown as empty: it can only be cleared
// or replaced, so nothing overwrites it by accident.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { funntyper, type Funntypeid } from "../detect/funn";
import { EGNE_TYPER, egneMerkinger, renVerdi, sammenlignEgne, skrivEgneMerkinger, type Egenmerking } from "../documents/egnemerkinger";
import { fraBase64 } from "../grunn/tekstkoding";
import {
  egneMerkingerNå,
  erstattEgneMerkinger,
  fjernEgenMerking,
  importerEgneMerkinger,
  lastSkjulesAlltid,
  leggTilEgenMerking,
  settEgenType,
  settOmfang,
  SKJULES_ALLTID_HENDELSE,
  tømEgneMerkinger,
} from "../kjoring/skjulesalltid";
import { vert } from "../vert/vert";
import { escapeForLag, erOversteLag, lagErApent } from "../deler/lag";
import { feilmelding } from "../grunn/sma";

export const ULESELIG_LISTE = "Listen «Skjules alltid» kunne ikke låses opp.";
export const GAMMEL_BORTE = "Den gamle listen blir borte.";
const TOM = "Ingenting ennå. Det du merker selv, havner her.";
const KILDER: Record<string, string> = { tekst: "Tekstverktøy", dokument: "et dokument", liste: "lagt til her", import: "importert" };
const MAKS_ANGRE = 50;

export function typenavn(type: Funntypeid): string {
  return (funntyper[type]?.label ?? type).split(" / ")[0];
}

function filnavn(sti: string): string {
  return sti.split(/[/\\]/).pop() ?? sti;
}

function datotekst(lagt?: string): string {
  if (!lagt) return "";
  const d = new Date(`${lagt}T12:00:00`);
  return Number.isNaN(d.getTime()) ? "" : d.toLocaleDateString("nb-NO", { day: "numeric", month: "short" });
}

const liten = (s: string) => s.toLowerCase();

interface Import {
  navn: string;
  oppføringer: Egenmerking[];
  valgt: boolean[];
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

export function EgneMerkinger(props: { onLukk: () => void; importSti?: string | null }) {
  const { onLukk, importSti } = props;
  const [liste, setListe] = useState<Egenmerking[] | null>(null);
  const [uleselig, setUleselig] = useState(false);
  const [melding, setMelding] = useState("");
  const [ny, setNy] = useState("");
  const [nyType, setNyType] = useState<Funntypeid>("annet");
  const [søk, setSøk] = useState("");
  const [tømSpør, setTømSpør] = useState(false);
  const [imp, setImp] = useState<Import | null>(null);
  const angre = useRef<Egenmerking[][]>([]);
  const gjør = useRef<Egenmerking[][]>([]);
  const side = useRef<HTMLElement>(null);

  const last = useCallback(async () => {
    // The store's own list once it holds one (also when writing the file failed), else the file.
    const bufret = egneMerkingerNå();
    if (bufret) {
      setUleselig(false);
      setListe(bufret);
      return;
    }
    const l = await lastSkjulesAlltid();
    if (l === "uleselig") {
      setUleselig(true);
      setListe([]);
    } else {
      setUleselig(false);
      setListe(l.liste);
    }
  }, []);

  useEffect(() => {
    void last();
    const hør = () => void last();
    window.addEventListener(SKJULES_ALLTID_HENDELSE, hør);
    return () => window.removeEventListener(SKJULES_ALLTID_HENDELSE, hør);
  }, [last]);

  /** Every change of the page remembers the whole list first (not while the list does not open). */
  const endre = async (f: () => Promise<unknown>) => {
    if (liste && !uleselig) {
      angre.current = [...angre.current, liste].slice(-MAKS_ANGRE);
      gjør.current = [];
    }
    try {
      await f();
    } catch (e) {
      setMelding(feilmelding(e));
    }
  };

  const tilbake = async (fra: React.MutableRefObject<Egenmerking[][]>, til: React.MutableRefObject<Egenmerking[][]>) => {
    const forrige = fra.current[fra.current.length - 1];
    if (!forrige || !liste || uleselig) return;
    fra.current = fra.current.slice(0, -1);
    til.current = [...til.current, liste].slice(-MAKS_ANGRE);
    try {
      await erstattEgneMerkinger(forrige);
    } catch (e) {
      setMelding(feilmelding(e));
    }
  };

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
      void (e.shiftKey ? tilbake(gjør, angre) : tilbake(angre, gjør));
    }
  };
  useEffect(() => {
    const tast = (e: KeyboardEvent) => tasteRef.current(e);
    window.addEventListener("keydown", tast);
    return () => window.removeEventListener("keydown", tast);
  }, []);

  const lesImport = useCallback(async (sti: string) => {
    const navn = filnavn(sti);
    try {
      const tekst = new TextDecoder().decode(fraBase64(await vert.readFileB64(sti)));
      const sett = new Set<string>();
      const oppføringer = egneMerkinger(tekst).filter((m) => (sett.has(liten(m.verdi)) ? false : (sett.add(liten(m.verdi)), true)));
      if (oppføringer.length === 0) {
        setMelding(`Fant ingen merkinger i ${navn}.`);
        return;
      }
      setImp({ navn, oppføringer, valgt: oppføringer.map(() => true) });
    } catch (e) {
      setMelding(`Kunne ikke lese ${navn}: ${feilmelding(e)}`);
    }
  }, []);

  useEffect(() => {
    if (importSti) void lesImport(importSti);
  }, [importSti, lesImport]);

  const velgImport = async () => {
    try {
      const sti = await vert.velgEgneFil();
      if (sti) await lesImport(sti);
    } catch (e) {
      setMelding(feilmelding(e));
    }
  };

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
      setMelding(modus === "erstatt" ? `Listen er erstattet med ${k} fra ${navn}.` : `${m} nye lagt til fra ${navn}.`);
    });
  };

  return (
    <section className="egne-side" ref={side} aria-label="Egne merkinger">
      <header className="egne-topp">
        <button type="button" className="tilbake" title="Tilbake (Esc)" onClick={onLukk}>
          ‹ Tilbake
        </button>
        <h1>Egne merkinger</h1>
        <button type="button" className="knapp" onClick={() => void velgImport()}>
          Importer …
        </button>
        <button type="button" className="knapp" disabled={!liste || liste.length === 0 || uleselig} onClick={() => void eksporter()}>
          Eksporter …
        </button>
      </header>

      {imp && (
        <div className="egne-import" role="dialog" aria-label={`Importer fra ${imp.navn}`}>
          <h2>Importer fra {imp.navn}</h2>
          <p>
            {valgteImport.length} av {imp.oppføringer.length} valgt · {antallNye} nye{" "}
            <button type="button" className="lenke" onClick={() => setImp({ ...imp, valgt: imp.oppføringer.map(() => true) })}>
              Velg alle
            </button>{" "}
            <button type="button" className="lenke" onClick={() => setImp({ ...imp, valgt: imp.oppføringer.map(() => false) })}>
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
                    onChange={() => setImp({ ...imp, valgt: imp.valgt.map((v, j) => (j === i ? !v : v)) })}
                  />
                  <span className="egne-verdi">{m.verdi}</span> <span className="egne-type">{typenavn(m.type)}</span>{" "}
                  <span className="egne-status">{status(m)}</span>
                </label>
              </li>
            ))}
          </ul>
          {uleselig && <p className="egne-advarsel">{GAMMEL_BORTE}</p>}
          <div className="egne-knapper">
            {!uleselig && (
              <button type="button" className="knapp hoved" disabled={nyeImport.length === 0} onClick={() => importer("legg til")}>
                {nyeImport.length ? `Legg til ${nyeImport.length} nye` : "Ingen nye"}
              </button>
            )}
            <button type="button" className="knapp" disabled={valgteImport.length === 0} onClick={() => importer("erstatt")}>
              Erstatt listen med {valgteImport.length}
            </button>
            <button type="button" className="knapp" onClick={() => setImp(null)}>
              Avbryt
            </button>
          </div>
        </div>
      )}

      <p className="egne-melding" role="status">
        {melding}
      </p>

      {uleselig ? (
        <p className="egne-uleselig" role="alert">
          {ULESELIG_LISTE}
        </p>
      ) : (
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
      )}

      {liste && !uleselig && (
        <div className="egne-liste">
          {liste.length === 0 && <p className="egne-tom">{TOM}</p>}
          {(liste.length > 6 || søk) && (
            <input type="search" placeholder={`Søk blant ${liste.length}`} aria-label="Søk i listen" value={søk} onChange={(e) => setSøk(e.target.value)} />
          )}
          {søk && grupper.length === 0 && <p>Ingenting passer «{søk}».</p>}
          {grupper.map((g) => (
            <section key={g.type} className="egne-gruppe" aria-label={typenavn(g.type)}>
              <h2>
                {typenavn(g.type)} <span className="antall">{g.rader.length}</span>
              </h2>
              <ul>
                {g.rader.map((m) => (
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
          ))}
        </div>
      )}

      {liste && (uleselig || liste.length > 0) && (
        <footer className="egne-fot">
          {tømSpør ? (
            <span role="group" aria-label="Tøm listen">
              {uleselig ? GAMMEL_BORTE : `Ta bort alle ${liste.length}?`}{" "}
              <button
                type="button"
                className="knapp fare"
                onClick={() => {
                  setTømSpør(false);
                  void endre(() => tømEgneMerkinger());
                }}
              >
                Ja, tøm listen
              </button>{" "}
              <button type="button" className="knapp" onClick={() => setTømSpør(false)}>
                Avbryt
              </button>
            </span>
          ) : (
            <button type="button" className="knapp" onClick={() => setTømSpør(true)}>
              Tøm listen
            </button>
          )}
        </footer>
      )}
    </section>
  );
}

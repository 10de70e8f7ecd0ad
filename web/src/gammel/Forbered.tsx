// The prepare step of a folder: what will be read, and how.
import { useState } from "react";
import { sisteLedd } from "../skall/kilde";
import { Bryter } from "../skall/valg";
import { alleTyper, gruppeliste, gruppePa, ingenGruppePa, ingenGrupperTekst, standardTyper } from "../detect/grupper";
import type { Funntypeid } from "../detect/funn";
import { lagreMerking, lesMerking, type Merking } from "../retting/handlinger";
import { vert } from "../vert/vert";
import { feilmelding } from "../grunn/sma";
import type { Mappevalg } from "./Start";
import { Filvalg } from "./Filvalg";

export const KOPI_FEILET = "Sikkerhetskopien ble ikke laget, så skanningen er ikke startet: ";

/** What the scan is started with. */
export interface Skanneoppsett {
  metode: "full" | "egen";
  typer: Set<Funntypeid>;
  merking: Merking;
  ansikter: boolean;
}

const METODER = [
  { id: "full", tittel: "Full rens", tekst: "Alt appen kjenner igjen blir fjernet." },
  { id: "egen", tittel: "Egendefinert", tekst: "Velg selv hva som skal vekk." },
] as const;

const MERKINGER = [
  { id: "merkelapper", tittel: "Merkelapper", tekst: "[PERSON_1]. Nummereres på nytt hver gang og kan ikke gjøres om." },
  { id: "pseudonymer", tittel: "Pseudonymer", tekst: "[PERSON_VBTF60YD0E-…]. Teksten kryptert i koden; nøkkelen din gjør den om nøyaktig." },
] as const;

export function Forbered(props: {
  valg: Mappevalg;
  onBytt: () => void;
  onTilbake: () => void;
  onValgte: (valgte: string[]) => void;
  onStart: (oppsett: Skanneoppsett) => void;
}) {
  const { valg } = props;
  const [metode, setMetode] = useState<"full" | "egen">("full");
  const [typer, setTyper] = useState<Set<Funntypeid>>(alleTyper);
  const [merking, setMerking] = useState<Merking>(() => lesMerking());
  const [kopi, setKopi] = useState(valg.kopi);
  const [ansikter, setAnsikter] = useState(true);
  const [opptatt, setOpptatt] = useState<null | "kopi" | "start">(null);
  const [feil, setFeil] = useState("");

  const n = valg.valgte.length;
  const ingenGrupper = ingenGruppePa(typer);

  const velgMetode = (m: "full" | "egen") => {
    setMetode(m);
    setTyper(m === "full" ? alleTyper() : standardTyper());
  };

  const byttGruppe = (typene: readonly Funntypeid[], på: boolean) => {
    const ny = new Set(typer);
    for (const t of typene) {
      if (på) ny.add(t);
      else ny.delete(t);
    }
    setTyper(ny);
  };

  const start = async () => {
    setFeil("");
    if (kopi) {
      setOpptatt("kopi");
      try {
        const relative = valg.filer.filter((f) => valg.valgte.includes(f.path)).map((f) => f.relative);
        await vert.sikkerhetskopiLag(valg.mappe, relative);
      } catch (e) {
        setFeil(KOPI_FEILET + feilmelding(e));
        setOpptatt(null);
        return;
      }
    }
    setOpptatt("start");
    props.onStart({ metode, typer, merking, ansikter });
  };

  return (
    <section className="start forbered">
      <div className="forbered-kilde">
        <h2>{sisteLedd(valg.mappe)}</h2>
        <p className="forbered-sti">{valg.mappe}</p>
        <button type="button" className="knapp" onClick={props.onBytt}>Bytt mappe</button>
        <button type="button" className="knapp" onClick={props.onTilbake}>Tilbake</button>
      </div>
      <Filvalg key={valg.mappe} filer={valg.filer} valgte={valg.valgte} onValgte={props.onValgte} />
      <fieldset className="forbered-valg">
        {METODER.map((m) => (
          <label key={m.id} className="forbered-radio">
            <input type="radio" name="metode" checked={metode === m.id} onChange={() => velgMetode(m.id)} />
            <strong>{m.tittel}</strong>
            <span>{m.tekst}</span>
          </label>
        ))}
      </fieldset>
      {metode === "egen" && (
        <div className="forvalg-grupper">
          {gruppeliste().map((g) => (
            <Bryter key={g.id} tittel={g.label} tekst={g.hint} på={gruppePa(g, typer)} onBytt={(på) => byttGruppe(g.typer, på)} />
          ))}
        </div>
      )}
      <fieldset className="forbered-valg">
        {MERKINGER.map((m) => (
          <label key={m.id} className="forbered-radio">
            <input
              type="radio"
              name="merking"
              checked={merking === m.id}
              onChange={() => {
                setMerking(m.id);
                lagreMerking(m.id);
              }}
            />
            <strong>{m.tittel}</strong>
            <span>{m.tekst}</span>
          </label>
        ))}
      </fieldset>
      <label className="forbered-kryss">
        <input type="checkbox" checked={kopi} onChange={(e) => setKopi(e.target.checked)} />
        Sikkerhetskopi i Vuzuv før skanningen
      </label>
      <label className="forbered-kryss">
        <input type="checkbox" checked={ansikter} onChange={(e) => setAnsikter(e.target.checked)} />
        Pikseler ansikter i bilder
      </label>
      {ingenGrupper && <p className="forbered-merk">{ingenGrupperTekst()}</p>}
      {feil && (
        <p className="feil" role="alert">
          {feil}
        </p>
      )}
      <button
        type="button"
        className="knapp hoved"
        disabled={opptatt !== null || n === 0 || ingenGrupper}
        onClick={() => void start()}
      >
        {opptatt === "kopi" ? "Lager sikkerhetskopi…" : opptatt === "start" ? "Starter…" : `Rens ${n} ${n === 1 ? "fil" : "filer"}`}
      </button>
    </section>
  );
}

// The start of the older screen: the reminder of old backups and the two
// choices, a folder (prepared before anything is read) or one document.
import { useEffect, useRef, useState } from "react";
import { vert } from "../vert/vert";
import { feilmelding } from "../grunn/sma";
import { gamleKopier, GAMMEL_ETTER_DAGER, storrelse, type Plass, type Sikkerhetskopi } from "../pseudonymer/sikkerhetskopier";
import { HarDuKopi } from "../skall/Sikkerhetskopier";
import { mappeAv, sisteLedd, type Fil } from "../skall/kilde";

export const INGEN_DOKUMENTER = "Fant ingen dokumenter vi kan lese i den mappen.";

/** A folder chosen and answered: its files, all chosen at first, and whether a backup is wanted. */
export interface Mappevalg {
  mappe: string;
  filer: Fil[];
  valgte: string[];
  kopi: boolean;
}

/** A document chosen and answered: the folder it is in and the one file to read there. */
export interface Dokumentvalg {
  mappe: string;
  fil: Fil;
  kopi: boolean;
}

type Tilbud = { navn: string; type: "mappe" | "dokument"; plass: Plass | null; svar: (kopi: boolean) => void };


async function plassFor(mappe: string, filer: string[]): Promise<Plass | null> {
  try {
    const p = (await vert.sikkerhetskopiPlass(mappe, filer)) as Plass | null;
    return p && typeof p.bytes === "number" ? p : null;
  } catch {
    return null;
  }
}

export function Start(props: {
  inngang: boolean;
  kopier: Sikkerhetskopi[];
  /** Opens the folder dialog as the step shows ("Bytt mappe"). */
  velgMappeStraks?: boolean;
  /** What went wrong after the choice (the backup, the scan), shown under the choices. */
  feil?: string;
  onSeKopier: () => void;
  onMappe: (valg: Mappevalg) => void;
  onDokument: (valg: Dokumentvalg) => void;
}) {
  const [senere, setSenere] = useState(false);
  const [opptatt, setOpptatt] = useState<null | "mappe" | "dokument">(null);
  const [feil, setFeil] = useState("");
  const [tilbud, setTilbud] = useState<Tilbud | null>(null);
  const gamle = gamleKopier(props.kopier);

  const spørOmKopi = (t: Omit<Tilbud, "svar">) => new Promise<boolean | null>((svar) => setTilbud({ ...t, svar }));

  const velgMappe = async () => {
    setFeil("");
    setOpptatt("mappe");
    try {
      const mappe = await vert.pickFolder("Velg mappe å rense");
      if (!mappe) return;
      const filer = ((await vert.listDocuments(mappe)) as Fil[] | null) ?? [];
      if (!filer.length) {
        setFeil(INGEN_DOKUMENTER);
        return;
      }
      const plass = await plassFor(mappe, filer.map((f) => f.relative));
      const kopi = await spørOmKopi({ navn: sisteLedd(mappe), type: "mappe", plass });
      if (kopi === null) return;
      props.onMappe({ mappe, filer, valgte: filer.map((f) => f.path), kopi });
    } catch (e) {
      setFeil(feilmelding(e));
    } finally {
      setOpptatt(null);
    }
  };

  const velgDokument = async () => {
    setFeil("");
    setOpptatt("dokument");
    try {
      const sti = await vert.pickFile();
      if (!sti) return;
      const mappe = mappeAv(sti);
      const navn = sisteLedd(sti);
      const plass = await plassFor(mappe, [navn]);
      const kopi = await spørOmKopi({ navn, type: "dokument", plass });
      if (kopi === null) return;
      const ext = navn.includes(".") ? navn.split(".").pop()!.toLowerCase() : "";
      props.onDokument({ mappe, fil: { path: sti, name: navn, ext, size: 0, relative: navn }, kopi });
    } catch (e) {
      setFeil(feilmelding(e));
    } finally {
      setOpptatt(null);
    }
  };

  const straks = useRef(props.velgMappeStraks);
  useEffect(() => {
    if (!straks.current) return;
    straks.current = false;
    void velgMappe();
    // only as the step shows
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  const svar = (kopi: boolean | null) => {
    tilbud?.svar(kopi as boolean);
    setTilbud(null);
  };

  return (
    <section className={`start${props.inngang ? " start-inn" : ""}`}>
      {!senere && gamle.length > 0 && (
        <div className="kopi-minner" role="group" aria-label="Gamle sikkerhetskopier">
          <p>
            {gamle.length} {gamle.length === 1 ? "sikkerhetskopi er" : "sikkerhetskopier er"} eldre enn {GAMMEL_ETTER_DAGER} dager (
            {storrelse(gamle.reduce((s, k) => s + k.bytes, 0))}). De inneholder originalene med personopplysninger. Slett dem du
            ikke trenger.
          </p>
          <button type="button" className="knapp" onClick={props.onSeKopier}>Se over</button>
          <button type="button" className="knapp" onClick={() => setSenere(true)}>Senere</button>
        </div>
      )}
      <div className="start-kort-rad">
        <div className="start-kort">
          <span className="start-kort-tittel">Mappe</span>
          <span className="start-kort-tekst">Rens mange dokumenter på en gang. Du ser filene og velger metode før noe blir lest.</span>
          <button type="button" className="knapp hoved" disabled={opptatt !== null} onClick={() => void velgMappe()}>
            {opptatt === "mappe" ? "Åpner…" : "Velg mappe…"}
          </button>
        </div>
        <div className="start-kort">
          <span className="start-kort-tittel">Dokument</span>
          <span className="start-kort-tekst">Åpne ett dokument, se gjennom treffene og bestem selv før det skrives.</span>
          <button type="button" className="knapp hoved" disabled={opptatt !== null} onClick={() => void velgDokument()}>
            Velg dokument…
          </button>
        </div>
      </div>
      {(feil || props.feil) && (
        <p className="feil" role="alert">
          {feil || props.feil}
        </p>
      )}
      {tilbud && (
        <HarDuKopi navn={tilbud.navn} type={tilbud.type} plass={tilbud.plass} onAvbryt={() => svar(null)} onGodkjenn={svar} />
      )}
    </section>
  );
}

// The key pieces the organisation section, the welcome and the shell share: the
// key field, the copy box, the member-or-collaborator choice and the sharing of
// a key package. The host does all key work and checks every role; these only
// switch buttons off and show the host's own sentences.
import { useEffect, useRef, useState } from "react";
import { kopierTekst } from "../deler/utklipp";
import { feilmelding } from "../grunn/sma";
import { vert } from "../vert/vert";
import { glemNokkelId } from "./nokler";
import { Passordfelt } from "./Passordfelt";

/** The key officer's shortest passphrase, in UTF-16 code units (the host counts characters). */
export const MIN_PASSFRASE = 12;

/** Every host failure as the host wrote it. */
export const feiltekst = feilmelding;

export type Rolle = "eier" | "ansvarlig" | "medlem";
export type Som = "medlem" | "samarbeid";

export interface Ventendepakke {
  virksomhet: string;
  fra: "lenke" | "limt" | "it" | string;
  samarbeid: boolean;
}

export interface Nokkelstatus {
  rolle: Rolle;
  virksomhet: string | null;
  /** False when the policy has switched key export off. */
  eksport: boolean;
  /** An enrolment request of this machine waits for its answer. */
  venter: boolean;
  pakke: Ventendepakke | null;
  samarbeid: { id: string; virksomhet: string }[];
}

export interface Limtpakke {
  tekst: string;
  virksomhet: string;
  nokkelId: string;
}

/** An audit event; the caller's writer sends it only when the policy keeps an audit log. */
export type Revisjonsskriver = (hendelse: Record<string, unknown> & { hendelse: "nøkkel"; handling: string }) => unknown;

const PAKKEMERKE = /VUZUV-N(?:Ø|%C3%98)KKELPAKKE-1\./i;
const INNMELDINGSMERKE = "VUZUV-INNMELDING-";
export const FORESPØRSELSMERKE = "VUZUV-FORESPØRSEL-";
const KOPIERT_MS = 1600;

export const erNokkelpakke = (tekst: string): boolean => PAKKEMERKE.test(tekst);
export const erInnmelding = (tekst: string): boolean => tekst.includes(INNMELDINGSMERKE);

/** How many characters of a key or control code the text holds (blanks and dashes do not count). */
export const kodetegn = (tekst: string): number => tekst.replace(/[\s-]/g, "").length;

/** The one error line of a form: the host's sentence, read out when it appears. */
export function Feillinje({ tekst }: { tekst: string }) {
  return tekst ? (
    <p className="feil" role="alert">
      {tekst}
    </p>
  ) : null;
}

/** A form's busy flag and error line around its host calls. */
export function useArbeid() {
  const [opptatt, setOpptatt] = useState(false);
  const [feil, setFeil] = useState("");
  const arbeid = async (f: () => Promise<void>) => {
    setOpptatt(true);
    setFeil("");
    try {
      await f();
    } catch (e) {
      setFeil(feiltekst(e));
    } finally {
      setOpptatt(false);
    }
  };
  return { opptatt, setOpptatt, feil, setFeil, arbeid };
}

/** Gives a call's failure to `feil` and reports whether it went through. */
async function prøv(f: () => Promise<void>, feil: (tekst: string) => void): Promise<boolean> {
  try {
    await f();
    return true;
  } catch (e) {
    feil(feiltekst(e));
    return false;
  }
}

/** A button that copies a text and says so for a moment. */
function Kopiknapp(props: { tekst: () => string; etikett?: string; kopiert?: string; onFeil?: (tekst: string) => void }) {
  const [kopiert, setKopiert] = useState(false);
  const tidtaker = useRef<ReturnType<typeof setTimeout>>();
  useEffect(() => () => clearTimeout(tidtaker.current), []);
  const kopier = () =>
    void kopierTekst(props.tekst()).then(
      () => {
        setKopiert(true);
        clearTimeout(tidtaker.current);
        tidtaker.current = setTimeout(() => setKopiert(false), KOPIERT_MS);
      },
      () => props.onFeil?.("Kunne ikke kopiere. Marker teksten og trykk Ctrl+C."),
    );
  return (
    <button type="button" className="knapp" onClick={kopier}>
      {kopiert ? (props.kopiert ?? "Kopiert") : (props.etikett ?? "Kopier")}
    </button>
  );
}

export function Kopitekst({ tekst }: { tekst: string }) {
  return (
    <div className="vh-kopi">
      <textarea className="vh-tekst" rows={3} readOnly value={tekst} spellCheck={false} onFocus={(e) => e.currentTarget.select()} />
      <Kopiknapp tekst={() => tekst} />
    </div>
  );
}

export function MedlemEllerSamarbeid(props: { virksomhet: string; valgt: Som | null; onValg: (som: Som) => void }) {
  const { virksomhet, valgt } = props;
  const valg: { som: Som; tittel: string; tekst: string }[] = [
    {
      som: "medlem",
      tittel: `Jeg hører til ${virksomhet}`,
      tekst: "Nøkkelen her byttes med virksomhetens. Kopier du har laget før, kan fortsatt gjøres om.",
    },
    {
      som: "samarbeid",
      tittel: `Vi samarbeider med ${virksomhet}`,
      tekst: "Nøkkelen din står, og kopiene dine får den. Med deres nøkkel gjør Vuzuv om kopiene de lager.",
    },
  ];
  return (
    <div className="vh-valg" role="radiogroup" aria-label={`Hva er ${virksomhet} for dere?`}>
      {valg.map((v) => (
        <button
          key={v.som}
          type="button"
          role="radio"
          aria-checked={valgt === v.som}
          className={valgt === v.som ? "på" : undefined}
          onClick={() => props.onValg(v.som)}
        >
          <strong>{v.tittel}</strong>
          <span>{v.tekst}</span>
        </button>
      ))}
    </div>
  );
}

export interface NokkelfeltProps {
  /** A key package is at hand: only its code is asked for. */
  harPakke?: boolean;
  /** That package's text; none for the one waiting on the machine. */
  pakke?: string | null;
  /** The package's organisation, for the audit event. */
  virksomhet?: string | null;
  som?: Som | null;
  /** A required choice is missing. */
  mangler?: boolean;
  onLimtInn?: (p: Limtpakke) => void;
  onTattIBruk?: (status: Nokkelstatus) => void;
  revisjon: Revisjonsskriver;
  autoFocus?: boolean;
  ekstra?: React.ReactNode;
}

export function Nokkelfelt(props: NokkelfeltProps) {
  const [tekst, setTekst] = useState("");
  const [feil, setFeil] = useState("");
  const [opptatt, setOpptatt] = useState(false);
  const innmelding = erInnmelding(tekst);
  const kan = !opptatt && !!tekst.trim() && (!!props.harPakke || innmelding) && (!props.mangler || innmelding);
  const etikett = props.harPakke ? "Nøkkelkode" : props.som === "samarbeid" ? "Lenken fra den andre virksomheten" : "Det du har fått fra den nøkkelansvarlige";
  const plassholder = props.harPakke ? "XXXX-XXXX-XXXX" : props.som === "samarbeid" ? "Lenke eller nøkkelpakke" : "Lenke, nøkkelkode eller innmelding";

  const endre = (ny: string) => {
    setFeil("");
    setTekst(ny);
    const limtInn = props.onLimtInn;
    if (!limtInn || !erNokkelpakke(ny)) return;
    setOpptatt(true);
    void prøv(async () => {
      const info = (await vert.nokkelpakkeLes(ny)) as { virksomhet: string; nokkelId: string };
      setTekst("");
      limtInn({ tekst: ny, virksomhet: info.virksomhet, nokkelId: info.nokkelId });
    }, setFeil).finally(() => setOpptatt(false));
  };

  const taIBruk = () => {
    if (!kan) return;
    setOpptatt(true);
    const verdi = tekst;
    void prøv(async () => {
      const status = (innmelding
        ? await vert.innmeldingTaIBruk(verdi)
        : await vert.nokkelpakkeTaIBruk(verdi, props.pakke ?? null, props.som ?? null)) as Nokkelstatus;
      glemNokkelId();
      setTekst("");
      const handling = innmelding ? "innmeldt" : props.som === "samarbeid" ? "samarbeidsnøkkel lagt til" : "nøkkelpakke tatt i bruk";
      const virksomhet = props.som === "samarbeid" ? (props.virksomhet ?? null) : (status.virksomhet ?? props.virksomhet ?? null);
      void props.revisjon({ hendelse: "nøkkel", handling, virksomhet });
      props.onTattIBruk?.(status);
    }, setFeil).finally(() => setOpptatt(false));
  };

  return (
    <div className="kodefelt">
      <label htmlFor="nokkelkode">{etikett}</label>
      <div className="kodefelt-rad">
        <input
          id="nokkelkode"
          value={tekst}
          placeholder={plassholder}
          spellCheck={false}
          autoComplete="off"
          autoCapitalize="off"
          autoCorrect="off"
          autoFocus={props.autoFocus}
          onChange={(e) => endre(e.target.value)}
          onKeyDown={(e) => {
            if (e.key === "Enter") {
              e.preventDefault();
              taIBruk();
            }
          }}
        />
        <button type="button" className="knapp hoved" disabled={!kan} onClick={taIBruk}>
          {opptatt ? "Åpner …" : "Ta i bruk"}
        </button>
      </div>
      {props.ekstra}
      <Feillinje tekst={feil} />
    </div>
  );
}

/**
 * The key officer's «del»: the passphrase, then the key code and the ways to
 * pass the package on. The code lives in this component's state alone, so it
 * is gone once the sub-form changes or the dialog closes.
 */
export function PakkeDeling(props: { virksomhet: string | null; revisjon: Revisjonsskriver }) {
  const [passfrase, setPassfrase] = useState("");
  const [laget, setLaget] = useState<{ pakke: string; kode: string } | null>(null);
  const [opptatt, setOpptatt] = useState(false);
  const [feil, setFeil] = useState("");
  const [lagret, setLagret] = useState(false);
  const [lenke, setLenke] = useState(false);

  const lag = () => {
    if (opptatt || !passfrase) return;
    setOpptatt(true);
    setFeil("");
    const frase = passfrase;
    void prøv(async () => {
      const svar = (await vert.nokkelpakkeLag(frase)) as { pakke: string; kode: string };
      setLaget(svar);
      void props.revisjon({ hendelse: "nøkkel", handling: "nøkkelpakke laget", virksomhet: props.virksomhet });
    }, setFeil).finally(() => {
      setPassfrase("");
      setOpptatt(false);
    });
  };

  const lagreFil = () => {
    if (!laget) return;
    setOpptatt(true);
    setFeil("");
    void prøv(async () => {
      if (await vert.nokkelpakkeLagreFil(laget.pakke)) setLagret(true);
    }, setFeil).finally(() => setOpptatt(false));
  };

  if (!laget) {
    return (
      <div className="pseudo-skjema">
        <label>
          <span>Passordfrasen din som nøkkelansvarlig</span>
          <Passordfelt value={passfrase} onChange={setPassfrase} autoFocus />
        </label>
        <div className="pseudo-knapper">
          <button type="button" className="knapp hoved" disabled={opptatt || !passfrase} onClick={lag}>
            {opptatt ? "Lager …" : "Vis nøkkelkoden"}
          </button>
        </div>
        <Feillinje tekst={feil} />
      </div>
    );
  }
  const lenketekst = "vuzuv://aktiver?" + "nokkel=" + encodeURIComponent(laget.pakke);
  return (
    <div className="pseudo-skjema vh-deling">
      <div className="pseudo-knapper">
        <code className="vh-nokkelkode" aria-label="Nøkkelkoden" onClick={(e) => window.getSelection()?.selectAllChildren(e.currentTarget)}>
          {laget.kode}
        </code>
        <Kopiknapp tekst={() => laget.kode} onFeil={setFeil} />
      </div>
      <div className="pseudo-knapper">
        <Kopiknapp tekst={() => lenketekst} etikett="Kopier lenke" kopiert="Lenken er kopiert" onFeil={setFeil} />
        <button type="button" className="knapp" disabled={opptatt} onClick={lagreFil}>
          {lagret ? "Fila er lagret" : "Lagre fil til IT …"}
        </button>
      </div>
      <p className="pseudo-status">Send koden en annen vei enn lenken.</p>
      <Feillinje tekst={feil} />
    </div>
  );
}

/** The shell's offer of a package the host was handed: the choice when it is needed, the code, «Senere». */
export function Pakketilbud(props: { pakke: Ventendepakke; revisjon: Revisjonsskriver; onLukk: () => void }) {
  const { virksomhet, fra, samarbeid } = props.pakke;
  const [som, setSom] = useState<Som | null>(null);
  const trengerValg = fra === "lenke" && !samarbeid;
  return (
    <section className="pakketilbud" role="dialog" aria-label={samarbeid ? `Samarbeidsnøkkel fra ${virksomhet}` : `Nøkkelen til ${virksomhet}`}>
      <h2>{samarbeid ? `Samarbeidsnøkkel fra ${virksomhet}` : `Nøkkelen til ${virksomhet}`}</h2>
      {samarbeid && <p>{`Kopiene dere lager, får fortsatt deres egen nøkkel. Med denne gjør Vuzuv om kopiene ${virksomhet} lager.`}</p>}
      {trengerValg && <MedlemEllerSamarbeid virksomhet={virksomhet} valgt={som} onValg={setSom} />}
      <Nokkelfelt
        harPakke
        virksomhet={virksomhet}
        som={samarbeid ? "samarbeid" : trengerValg ? som : null}
        mangler={trengerValg && !som}
        revisjon={props.revisjon}
        onTattIBruk={props.onLukk}
        autoFocus
      />
      <div className="pseudo-knapper">
        <button type="button" className="knapp" onClick={props.onLukk}>
          Senere
        </button>
      </div>
    </section>
  );
}

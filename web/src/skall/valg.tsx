// The two scan choices shown in several places (settings, pre-scan steps):
// the live view and the backup before scanning. Every switch and card follows
// the others through the setting's window event.
import { useEffect, useState } from "react";
import { lagret } from "../innstillinger/lagret";
import { send } from "../deler/skjerm";
import { sattAv } from "../retningslinjer/retningslinjer";

export const LIVE_HENDELSE = "vuzuv-live";
export const KOPI_HENDELSE = "vuzuv-sikkerhetskopi";

export function liveValgt(): boolean {
  return lagret.les("live") === "1";
}

export function settLive(på: boolean): void {
  lagret.skriv("live", på ? "1" : "0");
  lagret.skriv("live-sett", "1");
  send(LIVE_HENDELSE);
}

export function sikkerhetskopiValgt(): boolean {
  return lagret.les("sikkerhetskopi") !== "0";
}

export function settSikkerhetskopi(på: boolean): void {
  lagret.skriv("sikkerhetskopi", på ? "1" : "0");
  send(KOPI_HENDELSE);
}

function useInnstilling(hendelse: string, les: () => boolean): boolean {
  const [verdi, setVerdi] = useState(les);
  useEffect(() => {
    const oppdater = () => setVerdi(les());
    window.addEventListener(hendelse, oppdater);
    return () => window.removeEventListener(hendelse, oppdater);
  }, [hendelse, les]);
  return verdi;
}

export const useLive = () => useInnstilling(LIVE_HENDELSE, liveValgt);
export const useSikkerhetskopi = () => useInnstilling(KOPI_HENDELSE, sikkerhetskopiValgt);

export function Bryter(props: {
  tittel: string;
  tekst?: React.ReactNode;
  på: boolean;
  onBytt: (på: boolean) => void;
  låst?: boolean;
  title?: string;
}) {
  const [sagt, setSagt] = useState(false);
  const knapp = (
    <button
      type="button"
      role="switch"
      aria-checked={props.på}
      className={`cat${props.på ? " på" : ""}${props.låst ? " låst" : ""}`}
      disabled={props.låst}
      title={props.title}
      onClick={() => props.onBytt(!props.på)}
    >
      <span className="cl">
        <span className="cl-tittel">{props.tittel}</span>
        {props.tekst && <span className="cw">{props.tekst}</span>}
      </span>
      <span className="sw" aria-hidden="true" />
    </button>
  );
  if (!props.låst) return knapp;
  // A locked switch takes no press, so the press lands beside it and says who locked it.
  return (
    <span className="låst-omslag" title={props.title} onClick={() => setSagt(true)}>
      {knapp}
      {sagt && (
        <span className="låst-svar" role="status">
          {`${props.title ?? sattAv()}.`}
        </span>
      )}
    </span>
  );
}

function Advarsel() {
  return (
    <span className="live-advarsel">
      <span aria-hidden="true">⚠</span> Ikke anbefalt ved epilepsi eller lysfølsomhet
    </span>
  );
}

export function LiveBryter() {
  const live = useLive();
  return (
    <Bryter
      tittel="Se skanningen live"
      tekst={
        <>
          Viser hvordan Vuzuv leser filene, med bevegelse og markeringer som dukker opp raskt. <Advarsel />
        </>
      }
      på={live}
      onBytt={settLive}
    />
  );
}

export function KopiBryter({ utenSkanning = false }: { utenSkanning?: boolean }) {
  const på = useSikkerhetskopi();
  return (
    <Bryter
      tittel={utenSkanning ? "Sikkerhetskopi før du begynner" : "Sikkerhetskopi før skanningen"}
      tekst="Filene kopieres kryptert inn i Vuzuv. Kopien kan bare åpnes på denne maskinen."
      på={på}
      onBytt={settSikkerhetskopi}
    />
  );
}

function Kort(props: { tittel: string; tekst: React.ReactNode; valgt: boolean; onVelg: () => void }) {
  return (
    <button type="button" className={`vk-kort${props.valgt ? " valgt" : ""}`} aria-pressed={props.valgt} onClick={props.onVelg}>
      <strong>{props.tittel}</strong>
      <span>{props.tekst}</span>
    </button>
  );
}

export function LiveKort() {
  const live = useLive();
  return (
    <div className="vk-valg">
      <Kort tittel="Ikke vis" tekst="Du ser filene når de er lest." valgt={!live} onVelg={() => settLive(false)} />
      <Kort
        tittel="Vis skanningen"
        tekst={
          <>
            Bevegelse og markeringer som dukker opp raskt. <Advarsel />
          </>
        }
        valgt={live}
        onVelg={() => settLive(true)}
      />
    </div>
  );
}

export function KopiKort() {
  const på = useSikkerhetskopi();
  return (
    <div className="vk-valg">
      <Kort tittel="Ta sikkerhetskopi" tekst="Kryptert, og kan bare åpnes på denne maskinen." valgt={på} onVelg={() => settSikkerhetskopi(true)} />
      <Kort tittel="Ikke ta" tekst="Du har en egen kopi av filene." valgt={!på} onVelg={() => settSikkerhetskopi(false)} />
    </div>
  );
}

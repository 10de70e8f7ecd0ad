// The scan display: what is done, what is left and the file being read, with
// a row per file; and the header's light that tells what reads.
import { useEffect, useState } from "react";
import { gjenstaarSekunder, tidstekst, treffTekst } from "./tekster";
import type { Motorstatus, Skannerad } from "./skann";

const UNDER_ARBEID = new Set(["venter", "leser", "regler"]);

/** A row's status as the display writes it. */
export function radstatus(rad: Skannerad): string {
  const treff = treffTekst(rad.treff ?? 0);
  switch (rad.steg) {
    case "venter":
      return "I kø";
    case "leser":
      return "Leser filen";
    case "regler":
      return "Sjekker mot norske regler";
    case "sjekket":
      return [treff, rad.merknad, "venter på grundig lesing"].filter(Boolean).join(" · ");
    case "ferdig":
      return `Ferdig · ${treff}${rad.merknad ? ` · ${rad.merknad}` : ""}`;
    case "hoppet":
      return rad.grunn || "Hoppet over";
    case "feilet":
      return rad.grunn ? `Kunne ikke lese: ${rad.grunn}` : "Kunne ikke lese";
  }
}

/** The scan's figures from its rows and the time since it started. */
export function skannetall(rader: readonly Skannerad[], bruktSekunder: number) {
  const ferdige = rader.filter((r) => !UNDER_ARBEID.has(r.steg));
  const tider = ferdige.flatMap((r) => (r.ms !== undefined ? [r.ms / 1000] : []));
  return {
    ferdig: ferdige.length,
    antall: rader.length,
    treff: rader.reduce((s, r) => s + (r.treff ?? 0), 0),
    brukt: tidstekst(bruktSekunder),
    igjen: gjenstaarSekunder(tider, rader.length - ferdige.length),
  };
}

/** The header's light during a scan: the model or the rules, the engine's detail while it starts, red on its error. */
export function Statuslys(props: { motor: Motorstatus }) {
  const { motor } = props;
  const tekst = motor.phase === "starter" ? motor.detail : motor.available ? "Modell" : "Regler";
  return (
    <span className={`statuslys${motor.phase === "feil" ? " statuslys-feil" : ""}`} role="status" title={motor.detail}>
      <span className="statuslys-prikk" aria-hidden="true" />
      {tekst}
    </span>
  );
}

export function Skanner(props: { som: "mappe" | "dokument"; rader: readonly Skannerad[]; startet: number }) {
  const [nå, setNå] = useState(() => Date.now());
  useEffect(() => {
    const t = setInterval(() => setNå(Date.now()), 1000);
    return () => clearInterval(t);
  }, []);
  const tall = skannetall(props.rader, (nå - props.startet) / 1000);
  const aktiv = props.rader.find((r) => r.steg === "leser" || r.steg === "regler");
  const andel = tall.antall ? tall.ferdig / tall.antall : 0;

  return (
    <section className="skanner" aria-label="Skanning">
      <h2>{props.som === "mappe" ? "Går gjennom mappen" : "Leser dokumentet"}</h2>
      <p className="skanner-linje">Hver fil sjekkes mot norske regler, og setningene leses for det som er privat.</p>
      <dl className="skanner-tall">
        <div>
          <dt>filer sjekket</dt>
          <dd>
            {tall.ferdig} / {tall.antall}
          </dd>
        </div>
        <div>
          <dt>treff så langt</dt>
          <dd>{tall.treff}</dd>
        </div>
        <div>
          <dt>brukt</dt>
          <dd>{tall.brukt}</dd>
        </div>
        <div>
          <dt>igjen av steg 1</dt>
          <dd>{tall.igjen === null ? "Regner ut …" : `ca. ${tidstekst(tall.igjen)}`}</dd>
        </div>
      </dl>
      <div className="ps-fremdrift skanner-fremdrift" role="progressbar" aria-valuemin={0} aria-valuemax={tall.antall} aria-valuenow={tall.ferdig}>
        <span style={{ width: `${Math.round(andel * 100)}%` }} />
      </div>
      {aktiv && (
        <p className="skanner-naa">
          Nå: {aktiv.relative} — {radstatus(aktiv).toLowerCase()}
        </p>
      )}
      <ul className="skanner-rader">
        {props.rader.map((r, i) => (
          <li key={`${i}-${r.relative}`} className={`skanner-rad steg-${r.steg}`}>
            <span className="skanner-sti">{r.relative}</span>
            <span className="skanner-status">{radstatus(r)}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}

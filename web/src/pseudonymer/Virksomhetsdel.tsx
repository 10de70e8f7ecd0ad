// The «Virksomhet» section under the key: the machine's role, creating an
// organisation or asking to join one, sharing the key and enrolling colleagues
// as key officer, and the collaboration keys. The host holds every role and
// refuses what a role may not do; the buttons only mirror its status.
import { useCallback, useEffect, useRef, useState } from "react";
import { vert } from "../vert/vert";
import { glemNokkelId } from "./nokler";
import {
  feiltekst,
  Feillinje,
  FORESPØRSELSMERKE,
  kodetegn,
  Kopitekst,
  MedlemEllerSamarbeid,
  MIN_PASSFRASE,
  Nokkelfelt,
  PakkeDeling,
  useArbeid,
  type Limtpakke,
  type Nokkelstatus,
  type Revisjonsskriver,
  type Som,
} from "./nokkeldeler";
import { Passordfelt } from "./Passordfelt";

export type Underskjema = "opprett" | "bli-med" | "del" | "legg-til" | "samarbeid";
const UNDERSKJEMA: readonly string[] = ["opprett", "bli-med", "del", "legg-til", "samarbeid"];

/** The control code a request must be approved with has these many characters. */
export const KONTROLLKODE_TEGN = 12;

export interface VirksomhetsdelProps {
  /** The sub-form to open once the status has loaded. */
  start?: string;
  skjult?: boolean;
  onEndret?: (status: Nokkelstatus) => void;
  revisjon: Revisjonsskriver;
}

/** A request and its control code, as shown to the one who asks. */
export function Forespørselskode({ kode }: { kode: string }) {
  return (
    <>
      <p className="vh-kode">
        Kontrollkode <code>{kode}</code>
      </p>
      <p className="pseudo-status">Si koden til den nøkkelansvarlige muntlig, ikke i samme melding som forespørselen.</p>
    </>
  );
}

function Felt(props: { etikett: string; children: React.ReactNode }) {
  return (
    <label className="pseudo-felt">
      <span>{props.etikett}</span>
      {props.children}
    </label>
  );
}

/** Both passphrase entries of a new organisation, with their one check. */
export function toPassfraser(passfrase: string, igjen: string): { ulike: boolean; godkjent: boolean } {
  const ulike = !!passfrase && !!igjen && passfrase !== igjen;
  return { ulike, godkjent: passfrase.length >= MIN_PASSFRASE && passfrase === igjen };
}

/** The fields of the sub-forms: one opened anew starts empty. */
function useSkjemafelt() {
  const [navn, setNavn] = useState("");
  const [passfrase, setPassfrase] = useState("");
  const [igjen, setIgjen] = useState("");
  const [forespørsel, setForespørsel] = useState("");
  const [lest, setLest] = useState<{ navn: string; maskin: string } | null>(null);
  const [kontrollkode, setKontrollkode] = useState("");
  const [laget, setLaget] = useState<{ tekst: string; kontrollkode: string } | null>(null);
  const [svar, setSvar] = useState("");
  const [limt, setLimt] = useState<Limtpakke | null>(null);
  const [som, setSom] = useState<Som | null>(null);
  const [samarbeidspakke, setSamarbeidspakke] = useState<Limtpakke | null>(null);
  const [fjernes, setFjernes] = useState<string | null>(null);
  const tøm = (fyltNavn: string) => {
    setNavn(fyltNavn);
    setPassfrase("");
    setIgjen("");
    setForespørsel("");
    setLest(null);
    setKontrollkode("");
    setLaget(null);
    setSvar("");
    setLimt(null);
    setSom(null);
    setSamarbeidspakke(null);
    setFjernes(null);
  };
  return {
    navn, setNavn, passfrase, setPassfrase, igjen, setIgjen, forespørsel, setForespørsel, lest, setLest, kontrollkode, setKontrollkode,
    laget, setLaget, svar, setSvar, limt, setLimt, som, setSom, samarbeidspakke, setSamarbeidspakke, fjernes, setFjernes, tøm,
  };
}

/** What the section's parts share: the fields, the status, the running work and the notes. */
interface Delfelles {
  f: ReturnType<typeof useSkjemafelt>;
  status: Nokkelstatus;
  settStatus: (s: Nokkelstatus) => void;
  revisjon: Revisjonsskriver;
  opptatt: boolean;
  arbeid: (f: () => Promise<void>) => Promise<void>;
  setFeil: (tekst: string) => void;
  setMerknad: (tekst: string) => void;
  åpne: (ny: Underskjema | null, fyltNavn?: string) => void;
  veksle: (ny: Underskjema) => void;
  /** Counts the readings of a pasted request: an answer to an older one is dropped. */
  lesing: React.MutableRefObject<number>;
  skjema: Underskjema | null;
}

export function Virksomhetsdel(props: VirksomhetsdelProps) {
  const { revisjon, onEndret } = props;
  const [status, setStatusTilstand] = useState<Nokkelstatus | null>(null);
  const [skjema, setSkjema] = useState<Underskjema | null>(null);
  const f = useSkjemafelt();
  const { opptatt, feil, setFeil, arbeid } = useArbeid();
  const [merknad, setMerknad] = useState("");
  const lesing = useRef(0);

  const settStatus = useCallback(
    (s: Nokkelstatus) => {
      setStatusTilstand(s);
      onEndret?.(s);
    },
    [onEndret],
  );

  useEffect(() => {
    let levende = true;
    vert.nokkelStatus().then(
      (s) => levende && settStatus(s as Nokkelstatus),
      (e) => levende && setFeil(feiltekst(e)),
    );
    return () => {
      levende = false;
    };
  }, [settStatus]);

  const åpne = (ny: Underskjema | null, fyltNavn = "") => {
    lesing.current++;
    setSkjema(ny);
    f.tøm(fyltNavn);
    setFeil("");
    setMerknad("");
  };
  const veksle = (ny: Underskjema) => åpne(skjema === ny ? null : ny);

  const startet = useRef(false);
  useEffect(() => {
    if (!status || startet.current) return;
    startet.current = true;
    if (props.start && UNDERSKJEMA.includes(props.start)) åpne(props.start as Underskjema);
    // Only the first loaded status opens the start sub-form.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [status]);


  if (props.skjult) return null;
  if (!status) {
    return feil ? (
      <section className="pseudo-del vh" aria-label="Virksomhet">
        <p className="feil" role="alert">
          {feil}
        </p>
      </section>
    ) : null;
  }

  const rolle = status.rolle;
  const virksomhet = status.virksomhet ?? "";
  const { limt } = f;
  const pakkeForHånd: Pakkeforhand | null = limt
    ? { virksomhet: limt.virksomhet, fra: "limt", tekst: limt.tekst }
    : status.pakke
      ? { virksomhet: status.pakke.virksomhet, fra: status.pakke.fra, tekst: null }
      : null;
  const eier = rolle === "eier";
  const d: Delfelles = { f, status, settStatus, revisjon, opptatt, arbeid, setFeil, setMerknad, åpne, veksle, lesing, skjema };

  return (
    <section className="pseudo-del vh" aria-label="Virksomhet">
      <h3>Virksomhet</h3>

      {eier && pakkeForHånd && <PakkeForHand d={d} pakke={pakkeForHånd} />}

      {eier && !pakkeForHånd && (
        <div className="pseudo-knapper">
          <button type="button" className="knapp" aria-expanded={skjema === "opprett"} onClick={() => veksle("opprett")}>
            Opprett en virksomhet …
          </button>
          <button type="button" className="knapp" aria-expanded={skjema === "bli-med"} onClick={() => veksle("bli-med")}>
            Bli med i en virksomhet …
          </button>
        </div>
      )}

      {rolle === "ansvarlig" && (
        <>
          <p className="pseudo-status">
            <strong>{virksomhet}</strong> · du er nøkkelansvarlig
          </p>
          <div className="pseudo-knapper">
            {status.eksport && (
              <button type="button" className="knapp" aria-expanded={skjema === "del"} onClick={() => veksle("del")}>
                Del nøkkelen med kolleger …
              </button>
            )}
            <button type="button" className="knapp" aria-expanded={skjema === "legg-til"} onClick={() => veksle("legg-til")}>
              Meld inn en kollega …
            </button>
          </div>
        </>
      )}

      {rolle === "medlem" && (
        <p className="pseudo-status">
          <strong>{virksomhet}</strong> · nøkkelen er virksomhetens
        </p>
      )}

      {skjema === "del" && rolle === "ansvarlig" && status.eksport && <PakkeDeling virksomhet={status.virksomhet} revisjon={revisjon} />}

      {skjema === "opprett" && <OpprettSkjema d={d} />}

      {skjema === "bli-med" && <BliMedSkjema d={d} eiersPakke={eier && pakkeForHånd ? pakkeForHånd.virksomhet : null} />}

      {skjema === "legg-til" && rolle === "ansvarlig" && <LeggTilSkjema d={d} />}

      {!(eier && pakkeForHånd) && <Samarbeidsdel d={d} />}

      {merknad && (
        <p className="pseudo-status merknad" role="status">
          {merknad}
        </p>
      )}
      <Feillinje tekst={feil} />
    </section>
  );
}

/** A key package waiting for this machine: pasted here, or sent by IT. */
interface Pakkeforhand {
  virksomhet: string;
  fra: string;
  tekst: string | null;
}

/** After a key is taken into use: the forms close and the note says what it became. */
function etterBruk(d: Delfelles, ny: Nokkelstatus, valgt: Som | null, navnet: string) {
  d.åpne(null);
  d.settStatus(ny);
  if (valgt === "samarbeid") d.setMerknad(`Nøkkelen til ${navnet} er lagt til under «Samarbeid». Kopiene du lager, får fortsatt nøkkelen din.`);
  else if (ny.rolle === "medlem") d.setMerknad(`Du er med i ${ny.virksomhet ?? navnet}.`);
}

function PakkeForHand({ d, pakke }: { d: Delfelles; pakke: Pakkeforhand }) {
  const { f, revisjon } = d;
  const { limt, som } = f;
  const trengerValg = !(pakke.fra === "it" && !limt);
  const pakkeNavn = pakke.virksomhet;
  return (
    <div className="pseudo-skjema">
      <p className="pseudo-status">
        Nøkkelen til <strong>{pakkeNavn}</strong> er klar · skriv inn koden
      </p>
      {trengerValg && <MedlemEllerSamarbeid virksomhet={pakkeNavn} valgt={som} onValg={f.setSom} />}
      <Nokkelfelt
        key={pakke.tekst ?? "venter"}
        harPakke
        pakke={pakke.tekst}
        virksomhet={pakkeNavn}
        som={trengerValg ? som : null}
        mangler={trengerValg && !som}
        revisjon={revisjon}
        onTattIBruk={(ny) => etterBruk(d, ny, trengerValg ? som : null, pakkeNavn)}
      />
      <div className="pseudo-knapper">
        {limt && (
          <button type="button" className="knapp" onClick={() => (f.setLimt(null), f.setSom(null))}>
            Avbryt
          </button>
        )}
        <button type="button" className="lenke" onClick={() => d.åpne("opprett", pakkeNavn)}>
          Jeg er nøkkelansvarlig
        </button>
      </div>
    </div>
  );
}

function OpprettSkjema({ d }: { d: Delfelles }) {
  const { f, revisjon, opptatt } = d;
  const { navn, passfrase, igjen } = f;
  const { ulike, godkjent } = toPassfraser(passfrase, igjen);
  const opprett = () =>
    void d.arbeid(async () => {
      const ny = (await vert.virksomhetOpprett(navn, passfrase)) as Nokkelstatus;
      glemNokkelId();
      void revisjon({ hendelse: "nøkkel", handling: "virksomhet opprettet", virksomhet: ny.virksomhet ?? navn });
      d.åpne(null);
      d.settStatus(ny);
      d.setMerknad(`${ny.virksomhet ?? navn} er opprettet. Gi kollegene nøkkelen med «Del nøkkelen med kolleger».`);
    });
  return (
    <div className="pseudo-skjema">
      <p className="pseudo-status">
        {"Nøkkelen på denne maskinen blir virksomhetens, og du blir nøkkelansvarlig." +
          " Kolleger meldes inn herfra. Passordfrasen trengs for å melde inn og for å ta ut nøkkelen."}
      </p>
      <Felt etikett="Navnet på virksomheten">
        <input value={navn} autoFocus spellCheck={false} onChange={(e) => f.setNavn(e.target.value)} />
      </Felt>
      <Felt etikett={"Passordfrase for den nøkkelansvarlige (minst " + MIN_PASSFRASE + " tegn)"}>
        <Passordfelt value={passfrase} onChange={f.setPassfrase} />
      </Felt>
      <Felt etikett="Skriv den en gang til">
        <Passordfelt value={igjen} onChange={f.setIgjen} />
      </Felt>
      {ulike && <p className="feil">Passordfrasene er ikke like.</p>}
      <div className="pseudo-knapper">
        <button type="button" className="knapp hoved" disabled={opptatt || !navn.trim() || !godkjent} onClick={opprett}>
          Opprett
        </button>
      </div>
    </div>
  );
}

function BliMedSkjema({ d, eiersPakke }: { d: Delfelles; eiersPakke: string | null }) {
  const { f, revisjon, opptatt } = d;
  const { navn, laget } = f;
  const lagForespørsel = () =>
    void d.arbeid(async () => {
      f.setLaget((await vert.innmeldingForesporsel(navn)) as { tekst: string; kontrollkode: string });
    });
  return (
    <div className="pseudo-skjema">
      <ol className="vh-steg">
        <li>Lag en forespørsel og send den til den nøkkelansvarlige. Den er ikke hemmelig.</li>
        <li>Si kontrollkoden til den ansvarlige, så de vet at forespørselen er din.</li>
        <li>{"Lim inn innmeldingen du får tilbake" + (eiersPakke ? " i feltet over" : "") + ". Den virker bare på denne maskinen."}</li>
      </ol>
      {laget ? (
        <>
          <Kopitekst tekst={laget.tekst} />
          <Forespørselskode kode={laget.kontrollkode} />
        </>
      ) : (
        <>
          <Felt etikett="Navnet ditt">
            <input value={navn} autoFocus onChange={(e) => f.setNavn(e.target.value)} />
          </Felt>
          <div className="pseudo-knapper">
            <button type="button" className="knapp hoved" disabled={opptatt || !navn.trim()} onClick={lagForespørsel}>
              Lag forespørsel
            </button>
          </div>
        </>
      )}
      {!eiersPakke && <Nokkelfelt revisjon={revisjon} onLimtInn={f.setLimt} onTattIBruk={(ny) => etterBruk(d, ny, null, "")} />}
    </div>
  );
}

function LeggTilSkjema({ d }: { d: Delfelles }) {
  const { f, status, revisjon, opptatt, lesing } = d;
  const { svar, lest, forespørsel, kontrollkode, passfrase } = f;
  const endreForespørsel = (tekst: string) => {
    const n = ++lesing.current;
    f.setForespørsel(tekst);
    f.setLest(null);
    d.setFeil("");
    if (!tekst.includes(FORESPØRSELSMERKE)) return;
    vert.innmeldingLes(tekst).then(
      (info) => n === lesing.current && f.setLest(info as { navn: string; maskin: string }),
      (e) => n === lesing.current && d.setFeil(feiltekst(e)),
    );
  };
  const godkjenn = () =>
    void d.arbeid(async () => {
      const til = lest?.navn ?? "";
      const maskin = lest?.maskin ?? "";
      try {
        f.setSvar(String(await vert.innmeldingGodkjenn(forespørsel, passfrase, kontrollkode)));
        void revisjon({ hendelse: "nøkkel", handling: "innmelding godkjent", virksomhet: status.virksomhet, til, maskin });
      } finally {
        f.setPassfrase("");
      }
    });
  return (
    <div className="pseudo-skjema">
      {svar ? (
        <>
          <p className="pseudo-status">{`Send denne innmeldingen til ${lest?.navn || "kollegaen"}. Den virker bare på maskinen som ba om den.`}</p>
          <Kopitekst tekst={svar} />
          <div className="pseudo-knapper">
            <button type="button" className="knapp" onClick={() => d.åpne("legg-til")}>
              Meld inn en til
            </button>
          </div>
        </>
      ) : (
        <>
          <Felt etikett="Forespørselen fra kollegaen">
            <textarea
              className="vh-tekst"
              rows={3}
              value={forespørsel}
              spellCheck={false}
              placeholder="VUZUV-FORESPØRSEL-…"
              onChange={(e) => endreForespørsel(e.target.value)}
            />
          </Felt>
          {lest && (
            <p className="pseudo-status vh-hvem">
              <strong>{lest.navn || "Uten navn"}</strong>
              {lest.maskin ? ` · ${lest.maskin}` : ""}
            </p>
          )}
          <Felt etikett="Kontrollkoden kollegaen leser opp">
            <input
              className="vh-kontrollkode"
              value={kontrollkode}
              placeholder="XXXX-XXXX-XXXX"
              spellCheck={false}
              autoComplete="off"
              autoCapitalize="off"
              autoCorrect="off"
              onChange={(e) => f.setKontrollkode(e.target.value)}
            />
          </Felt>
          <p className="pseudo-status vh-advarsel">
            Bruk bare koden kollegaen sier selv. Står den i e-posten med forespørselen, kan forespørselen være byttet ut.
          </p>
          <Felt etikett="Passordfrasen din som nøkkelansvarlig">
            <Passordfelt value={passfrase} onChange={f.setPassfrase} />
          </Felt>
          <div className="pseudo-knapper">
            <button
              type="button"
              className="knapp hoved"
              disabled={opptatt || !passfrase || kodetegn(kontrollkode) < KONTROLLKODE_TEGN || !forespørsel.includes(FORESPØRSELSMERKE)}
              onClick={godkjenn}
            >
              Godkjenn
            </button>
          </div>
        </>
      )}
    </div>
  );
}

function Samarbeidsdel({ d }: { d: Delfelles }) {
  const { f, status, revisjon, opptatt, skjema } = d;
  const { fjernes, samarbeidspakke } = f;
  const eier = status.rolle === "eier";
  const virksomhet = status.virksomhet ?? "";
  const limSamarbeid = (p: Limtpakke) =>
    void d.arbeid(async () => {
      if (status.samarbeid.some((s) => s.id === p.nokkelId)) {
        d.setFeil(`Nøkkelen til ${p.virksomhet} er alt lagt til her.`);
        return;
      }
      const alle = await vert.kodenokkelAlleId().then(
        (a) => (Array.isArray(a) ? (a as string[]) : []),
        () => [] as string[],
      );
      if (alle.includes(p.nokkelId)) {
        d.setFeil("Det er en nøkkel denne maskinen alt har.");
        return;
      }
      f.setSamarbeidspakke(p);
    });
  const fjern = (id: string, navnet: string) =>
    void d.arbeid(async () => {
      const liste = (await vert.samarbeidFjern(id)) as Nokkelstatus["samarbeid"];
      glemNokkelId();
      void revisjon({ hendelse: "nøkkel", handling: "samarbeidsnøkkel tatt bort", virksomhet: navnet || null });
      f.setFjernes(null);
      d.settStatus({ ...status, samarbeid: liste });
      d.setMerknad(`Nøkkelen til ${navnet || "virksomheten"} er tatt bort. Kopiene deres kan ikke lenger gjøres om her.`);
    });
  return (
    <div className="vh-samarbeid">
      <h4>Samarbeid</h4>
      <p>
        {"Nøkler fra virksomheter " +
          (eier ? "du samarbeider" : "dere samarbeider") +
          " med. " +
          (eier ? "Kopiene du lager, får alltid nøkkelen din" : `Kopiene dere lager, får alltid nøkkelen til ${virksomhet}`) +
          "; med nøklene her gjør Vuzuv om kopiene de andre har laget. Har de " +
          (eier ? "nøkkelen din" : "nøkkelen deres") +
          ", kan de gjøre om " +
          (eier ? "dine" : "deres") +
          "."}
      </p>
      {status.samarbeid.length > 0 && (
        <ul className="vh-samarbeid-liste">
          {status.samarbeid.map((s) => (
            <li key={s.id}>
              <span>{`${s.virksomhet || "Uten navn"} · nøkkel ${s.id}`}</span>
              {fjernes === s.id ? (
                <span className="vh-bekreft">
                  {`Kopier ${s.virksomhet || "de"} har laget, kan da ikke lenger gjøres om her. Nøkkelen kan legges til igjen med lenken og koden fra dem.`}
                  <button type="button" className="knapp" autoFocus onClick={() => f.setFjernes(null)}>
                    Avbryt
                  </button>
                  <button type="button" className="btn ghost fare" disabled={opptatt} onClick={() => fjern(s.id, s.virksomhet)}>
                    Ta bort nøkkelen
                  </button>
                </span>
              ) : (
                <button type="button" className="lenke" onClick={() => f.setFjernes(s.id)}>
                  Ta bort …
                </button>
              )}
            </li>
          ))}
        </ul>
      )}
      <button type="button" className="lenke" aria-expanded={skjema === "samarbeid"} onClick={() => d.veksle("samarbeid")}>
        Legg til en annen virksomhets nøkkel …
      </button>
      {skjema === "samarbeid" && (
        <div className="pseudo-skjema">
          {samarbeidspakke && (
            <p className="pseudo-status">
              Nøkkelen til <strong>{samarbeidspakke.virksomhet}</strong> · skriv inn koden
            </p>
          )}
          <Nokkelfelt
            key={samarbeidspakke?.tekst ?? "lenke"}
            som="samarbeid"
            harPakke={!!samarbeidspakke}
            pakke={samarbeidspakke?.tekst ?? null}
            virksomhet={samarbeidspakke?.virksomhet ?? null}
            autoFocus
            revisjon={revisjon}
            onLimtInn={samarbeidspakke ? undefined : limSamarbeid}
            onTattIBruk={(ny) => {
              const navnet = samarbeidspakke?.virksomhet ?? "";
              d.åpne(null);
              d.settStatus(ny);
              d.setMerknad(`Nøkkelen til ${navnet} er lagt til. Vuzuv gjør nå om kopiene deres her.`);
            }}
          />
        </div>
      )}
    </div>
  );
}

// The «Nøkkel» dialog: which pseudonym key is in use, securing it (the 24
// words on paper, or a key file locked with a passphrase) and bringing a key
// back. The host does all key work; nothing here keeps the key.
import { useCallback, useEffect, useRef, useState } from "react";
import { skrivRevisjon } from "../retningslinjer/revisjon";
import { vert } from "../vert/vert";
import { Modal } from "../deler/Modal";
import { feilmelding } from "../grunn/sma";
import { send } from "../deler/skjerm";
import { ANTALL_ORD } from "../pseudonymer/gjenopprettingsord";
import { gjeldendeNokkelId, gjenopprettingsord, glemNokkelId, installerNokkel, nokkelFraOrd } from "../pseudonymer/nokler";
import { MIN_PASSFRASE, useArbeid, type Nokkelstatus } from "../pseudonymer/nokkeldeler";
import { Passordfelt } from "../pseudonymer/Passordfelt";
import { Virksomhetsdel } from "../pseudonymer/Virksomhetsdel";

export { Passordfelt };

export const GJENOPPRETTET_HENDELSE = "vuzuv-gjenopprettet-med-ord";
/** The old name of the shortest passphrase. */
export const MINSTE_PASSFRASE = MIN_PASSFRASE;
const SIKRET = "vuzuv.nøkkel.sikret.";
const TILBAKE_TIL_SIDE = " Den forrige er lagt til side i Vuzuv og brukes fortsatt til å gjøre om eldre kopier.";

export type Sikringsmåte = "ordene bekreftet" | "nøkkelfil" | "ordene";

export interface Organisasjonsrolle {
  rolle: "eier" | "ansvarlig" | "medlem";
  virksomhet: string | null;
  /** False when the policy has switched key export off. */
  eksport: boolean;
  pakke?: unknown;
}

const iDag = () => new Date().toISOString().slice(0, 10);

export function sikretMerke(id: string): string | null {
  try {
    return localStorage.getItem(SIKRET + id);
  } catch {
    return null;
  }
}

export function settSikret(id: string, måte: Sikringsmåte): void {
  try {
    localStorage.setItem(SIKRET + id, `${måte} ${iDag()}`);
  } catch {
    // A storage that fails only loses the mark.
  }
}

/** Three distinct positions 1–24, uniform from the platform's random source, rising. */
export function kontrollplasser(tilfeldig: (b: Uint8Array) => Uint8Array = (b) => crypto.getRandomValues(b)): number[] {
  const valgt = new Set<number>();
  while (valgt.size < 3) {
    for (const b of tilfeldig(new Uint8Array(8))) {
      // 240 is the largest multiple of 24 below 256: no position is favoured.
      if (b < 240 && valgt.size < 3) valgt.add((b % ANTALL_ORD) + 1);
    }
  }
  return [...valgt].sort((a, b) => a - b);
}

/** A check word: at least four letters, a prefix of the word, and either four letters or the whole word. */
export function ordStemmer(skrevet: string, ord: string): boolean {
  const t = skrevet.trim().toLowerCase();
  return t.length >= 4 && ord.toLowerCase().startsWith(t) && (t.length === 4 || t === ord.toLowerCase());
}

type Del = null | "kopi" | "gjen" | "ord" | "eksport" | "gjenopprett" | "import";

interface Lest {
  nokkel?: string;
  id: string;
  sammeSomNå: boolean;
}

function Felt(props: { etikett: string; children: React.ReactNode }) {
  return (
    <label className="nokkel-felt">
      <span>{props.etikett}</span>
      {props.children}
    </label>
  );
}

export function NokkelDel(props: {
  nokkelId: string | null;
  onEndret: () => void;
  start?: string;
  rolle: Organisasjonsrolle;
  kompakt?: boolean;
}) {
  const { nokkelId: id, onEndret, rolle } = props;
  const ansvarlig = rolle.rolle === "ansvarlig";
  const [del, setDel] = useState<Del>(null);
  const [ansvarligPassfrase, setAnsvarligPassfrase] = useState("");
  const [ord, setOrd] = useState<string[] | null>(null);
  const [plasser, setPlasser] = useState<number[]>([]);
  const [kontroll, setKontroll] = useState(["", "", ""]);
  const [skrevneOrd, setSkrevneOrd] = useState("");
  const [passfrase, setPassfrase] = useState("");
  const [igjen, setIgjen] = useState("");
  const [fil, setFil] = useState<{ sti: string; nokkelId: string } | null>(null);
  const [lest, setLest] = useState<Lest | null>(null);
  const { opptatt, setOpptatt, feil, setFeil, arbeid } = useArbeid();
  const [melding, setMelding] = useState("");
  const [, oppdater] = useState(0);
  const åpnet = useRef(0);

  const hentOrd = useCallback(async (passord?: string) => {
    const n = åpnet.current;
    setOpptatt(true);
    setFeil("");
    try {
      const svar = await gjenopprettingsord(undefined, passord);
      if (n !== åpnet.current) return;
      setOrd(typeof svar === "string" ? svar.split(/\s+/) : svar);
      if (passord) void skrivRevisjon({ hendelse: "nøkkel", handling: "ordene vist", nøkkel: id, virksomhet: rolle.virksomhet ?? null });
    } catch (e) {
      if (n === åpnet.current) setFeil(feilmelding(e));
    } finally {
      if (n === åpnet.current) setOpptatt(false);
    }
  }, [id, rolle.virksomhet]);

  const åpne = useCallback(
    (ny: Del) => {
      åpnet.current++;
      setDel(ny);
      setAnsvarligPassfrase("");
      setOrd(null);
      setKontroll(["", "", ""]);
      setSkrevneOrd("");
      setPassfrase("");
      setIgjen("");
      setFil(null);
      setLest(null);
      setOpptatt(false);
      setMelding("");
      setFeil("");
      if (ny === "ord") {
        setPlasser(kontrollplasser());
        if (!ansvarlig) void hentOrd();
      }
    },
    [ansvarlig, hentOrd],
  );
  const veksle = (ny: Del) => åpne(del === ny ? null : ny);

  const startet = useRef(false);
  useEffect(() => {
    if (startet.current || !id) return;
    if (props.start === "ord" || props.start === "eksport") {
      startet.current = true;
      åpne(props.start);
    }
  }, [id, props.start, åpne]);

  const ferdig = (tekst: string) => {
    åpne(null);
    setMelding(tekst);
    oppdater((x) => x + 1);
    onEndret();
  };

  const bekreftOrd = () => {
    if (!ord || !id) return;
    if (!plasser.every((p, i) => ordStemmer(kontroll[i], ord[p - 1] ?? ""))) {
      setFeil("Ett eller flere av ordene stemmer ikke. Se over det du skrev ned.");
      return;
    }
    settSikret(id, "ordene bekreftet");
    ferdig("Ordene er bekreftet. Oppbevar arket trygt, og ikke som bilde eller fil på maskinen.");
  };

  const kontrollerOrd = () =>
    arbeid(async () => {
      setLest(await nokkelFraOrd(skrevneOrd));
    });

  const brukLest = () =>
    arbeid(async () => {
      if (!lest?.nokkel) return;
      if (lest.sammeSomNå) {
        ferdig(`Dette er nøkkelen som alt er i bruk (${lest.id}). Ingenting er endret.`);
        return;
      }
      const lagtTilSide = await installerNokkel(lest.nokkel);
      settSikret(lest.id, "ordene");
      send(GJENOPPRETTET_HENDELSE);
      ferdig(`Nøkkel ${lest.id} er tatt i bruk.` + (lagtTilSide ? TILBAKE_TIL_SIDE : ""));
    });

  const lagreNokkelfil = () =>
    arbeid(async () => {
      if (!id) return;
      const sti = await vert.lagreNokkelfilSom(`Vuzuv-nøkkel ${id}.zurezerorav`);
      if (!sti) return;
      const svar = await vert.pseudonymEksporter(passfrase, id, iDag(), sti, ansvarlig ? ansvarligPassfrase : null);
      void skrivRevisjon({ hendelse: "nøkkel", handling: "eksportert", nøkkel: id, virksomhet: rolle.virksomhet ?? null });
      settSikret(id, "nøkkelfil");
      ferdig(`Nøkkelfilen er lagret og kontrollert: ${String(svar)}. Ta vare på den og passordfrasen hver for seg.`);
    });

  const velgNokkelfil = () =>
    arbeid(async () => {
      const sti = await vert.velgNokkelfil();
      if (!sti) return;
      const hode = (await vert.pseudonymNokkelfilHode(sti)) as { nokkelId: string };
      setPassfrase("");
      setFil({ sti, nokkelId: hode.nokkelId });
    });

  const låsOpp = () =>
    arbeid(async () => {
      if (!fil) return;
      const svar = (await vert.pseudonymImporterFil(fil.sti, passfrase)) as { nokkelId: string; samme: boolean; flyttet: string | null; rolle: string };
      glemNokkelId();
      settSikret(svar.nokkelId, "nøkkelfil");
      void skrivRevisjon({ hendelse: "nøkkel", handling: "gjenopprettet fra nøkkelfil", nøkkel: svar.nokkelId, rolle: svar.rolle });
      if (!svar.samme) send(GJENOPPRETTET_HENDELSE);
      ferdig(
        (svar.samme ? `Dette er nøkkelen som alt er i bruk (${svar.nokkelId}).` : `Nøkkel ${svar.nokkelId} er tatt i bruk.`) +
          (svar.rolle === "ansvarlig" ? " Du er nøkkelansvarlig igjen." : "") +
          (svar.flyttet ? TILBAKE_TIL_SIDE : ""),
      );
    });

  const merke = id ? sikretMerke(id) : null;
  const ansvarligFelt = ansvarlig && (
    <Felt etikett="Passordfrasen din som nøkkelansvarlig">
      <Passordfelt value={ansvarligPassfrase} onChange={setAnsvarligPassfrase} autoFocus />
    </Felt>
  );

  return (
    <section className={`nokkel-del${props.kompakt ? " kompakt" : ""}`} aria-label="Pseudonymnøkkelen">
      {!props.kompakt && (
        <p className="nokkel-status">
          {id ? (
            <>
              Nøkkel-ID{" "}
              <code title="Nøkkel-ID-en er bare et kjennetegn, så du ser hvilken nøkkel en kopi er laget med. Den er ikke selve nøkkelen, og kan ikke gjøre om noe.">
                {id}
              </code>
              {" · "}
              {merke ? `sikret (${merke})` : "ikke sikret ennå"}
            </>
          ) : (
            "Henter nøkkelen…"
          )}
        </p>
      )}

      {props.kompakt ? (
        <button type="button" className="lenke" onClick={() => veksle("gjen")}>
          Gjenopprett fra sikkerhetskopi …
        </button>
      ) : (
        <div className="nokkel-knapper">
          {rolle.eksport && (
            <button type="button" className="knapp" disabled={!id || opptatt} aria-expanded={del === "kopi"} onClick={() => veksle("kopi")}>
              Sikkerhetskopi …
            </button>
          )}
          <button type="button" className="knapp" disabled={opptatt} aria-expanded={del === "gjen"} onClick={() => veksle("gjen")}>
            Gjenopprett …
          </button>
        </div>
      )}
      {!rolle.eksport && !props.kompakt && <p className="nokkel-merknad">Virksomheten har slått av eksport av nøkkelen.</p>}

      {del === "kopi" && (
        <div className="nokkel-valg">
          <button type="button" className="knapp" onClick={() => åpne("ord")}>
            De 24 ordene …
          </button>
          <button type="button" className="knapp" onClick={() => åpne("eksport")}>
            Nøkkelfil …
          </button>
        </div>
      )}
      {del === "gjen" && (
        <div className="nokkel-valg">
          <button type="button" className="knapp" onClick={() => åpne("gjenopprett")}>
            Med de 24 ordene …
          </button>
          <button type="button" className="knapp" onClick={() => åpne("import")}>
            Fra nøkkelfil …
          </button>
        </div>
      )}

      {del === "ord" && (
        <div className="nokkel-part">
          {ansvarlig && !ord && (
            <>
              {ansvarligFelt}
              <button type="button" className="knapp" disabled={!ansvarligPassfrase || opptatt} onClick={() => void hentOrd(ansvarligPassfrase)}>
                Vis ordene
              </button>
            </>
          )}
          <p className="nokkel-advarsel">
            Skriv ordene ned på papir, i denne rekkefølgen. Ikke ta bilde av dem, og ikke lagre dem på maskinen. Fire bokstaver av hvert ord holder når du skal
            skrive dem inn igjen.
          </p>
          {ord ? (
            <ol className="nokkel-ord" aria-label="De 24 ordene">
              {ord.map((o, i) => (
                <li key={i}>
                  <span className="nr">{i + 1}</span> {o}
                </li>
              ))}
            </ol>
          ) : (
            (!ansvarlig || opptatt) && <p>Henter ordene…</p>
          )}
          <p>Kontroll: skriv ord nummer {plasser.join(", ")} slik du skrev dem ned.</p>
          <div className="nokkel-kontroll">
            {plasser.map((p, i) => (
              <Felt key={p} etikett={`Ord ${p}`}>
                <input
                  value={kontroll[i]}
                  spellCheck={false}
                  autoComplete="off"
                  autoCapitalize="off"
                  onChange={(e) => setKontroll((k) => k.map((v, j) => (j === i ? e.target.value : v)))}
                />
              </Felt>
            ))}
          </div>
          <button type="button" className="knapp hoved" disabled={!ord || kontroll.some((k) => k.trim().length < 4)} onClick={bekreftOrd}>
            Jeg har skrevet dem ned
          </button>
        </div>
      )}

      {del === "gjenopprett" && (
        <div className="nokkel-part">
          <Felt etikett="De 24 ordene, i rekkefølge. Fire bokstaver av hvert holder.">
            <textarea rows={4} value={skrevneOrd} spellCheck={false} autoComplete="off" autoCapitalize="off" onChange={(e) => (setSkrevneOrd(e.target.value), setLest(null))} />
          </Felt>
          <button type="button" className="knapp" disabled={!skrevneOrd.trim() || opptatt} onClick={() => void kontrollerOrd()}>
            Kontroller ordene
          </button>
          {lest &&
            (lest.sammeSomNå ? (
              <>
                <p>Dette er nøkkel {lest.id}, den som alt er i bruk.</p>
                <button type="button" className="knapp hoved" disabled={opptatt} onClick={() => void brukLest()}>
                  Ferdig
                </button>
              </>
            ) : (
              <>
                <p className="nokkel-advarsel">
                  Dette er nøkkel {lest.id}, ikke den Vuzuv bruker nå ({id}). Nøkkelen i bruk legges til side i Vuzuv — den slettes ikke, og kopier laget med den
                  kan fortsatt gjøres om. Nye kopier får koder fra nøkkel {lest.id}.
                </p>
                <button type="button" className="knapp hoved" disabled={opptatt} onClick={() => void brukLest()}>
                  Bytt til nøkkel {lest.id}
                </button>
              </>
            ))}
        </div>
      )}

      {del === "eksport" && (
        <div className="nokkel-part">
          {ansvarligFelt}
          <Felt etikett={"Passordfrase (minst " + MINSTE_PASSFRASE + " tegn)"}>
            <Passordfelt value={passfrase} onChange={setPassfrase} autoFocus={!ansvarlig} />
          </Felt>
          <Felt etikett="Skriv den en gang til">
            <Passordfelt value={igjen} onChange={setIgjen} />
          </Felt>
          <p className="nokkel-merknad">
            Nøkkelfilen er nøkkelen, låst med passordfrasen (Argon2id og AES-256-GCM). Oppbevar passordfrasen et annet sted enn filen. Uten den kan filen ikke
            åpnes, heller ikke av oss.
          </p>
          {passfrase && igjen && passfrase !== igjen && <p className="nokkel-feil">Passordfrasene er ikke like.</p>}
          <button
            type="button"
            className="knapp hoved"
            disabled={opptatt || passfrase.length < MINSTE_PASSFRASE || passfrase !== igjen || (ansvarlig && !ansvarligPassfrase)}
            onClick={() => void lagreNokkelfil()}
          >
            {opptatt ? "Låser nøkkelfilen…" : "Lagre nøkkelfil…"}
          </button>
        </div>
      )}

      {del === "import" && (
        <div className="nokkel-part">
          <button type="button" className="knapp" disabled={opptatt} onClick={() => void velgNokkelfil()}>
            Velg nøkkelfil…
          </button>
          {fil && (
            <>
              {fil.nokkelId === id ? (
                <p>Nøkkelfil for nøkkel {fil.nokkelId}, den som alt er i bruk.</p>
              ) : (
                <p className="nokkel-advarsel">
                  Nøkkelfil for nøkkel {fil.nokkelId}, ikke den Vuzuv bruker nå ({id}). Nøkkelen i bruk legges til side, ikke slettet.
                </p>
              )}
              <Felt etikett="Passordfrasen til nøkkelfilen">
                <Passordfelt value={passfrase} onChange={setPassfrase} autoFocus />
              </Felt>
              <button type="button" className="knapp hoved" disabled={opptatt || !passfrase} onClick={() => void låsOpp()}>
                {opptatt ? "Låser opp…" : fil.nokkelId === id ? "Lås opp" : `Bytt til nøkkel ${fil.nokkelId}`}
              </button>
            </>
          )}
        </div>
      )}

      {melding && (
        <p className="nokkel-melding" role="status">
          {melding}
        </p>
      )}
      {feil && (
        <p className="nokkel-feil" role="alert">
          {feil}
        </p>
      )}
    </section>
  );
}

function Illustrasjon({ senere }: { senere: boolean }) {
  // One drawing in the page's colours, so the light and dark schemes each get theirs.
  return (
    <svg className="nokkel-bilde" viewBox="0 0 120 60" aria-hidden="true" fill="none" stroke="currentColor" strokeWidth="3" strokeLinecap="round">
      {senere ? (
        <>
          <circle cx="60" cy="30" r="22" />
          <path d="M60 18v12l8 6" />
        </>
      ) : (
        <>
          <circle cx="40" cy="30" r="14" />
          <path d="M54 30h44M86 30v10M96 30v7" />
        </>
      )}
    </svg>
  );
}

export function NokkelDialog(props: { onLukk: () => void; start?: string }) {
  const [status, setStatus] = useState<Nokkelstatus | null>(null);
  const [id, setId] = useState<string | null>(null);
  const [feil, setFeil] = useState("");
  // A key brought back in the key section may carry another role: the organisation section reads it anew.
  const [omgang, setOmgang] = useState(0);
  const hent = useCallback(async () => {
    try {
      setId((await gjeldendeNokkelId()).id);
      setFeil("");
    } catch (e) {
      setFeil(feilmelding(e));
    }
  }, []);
  useEffect(() => {
    void hent();
  }, [hent]);
  const rolle = useRef<string | null>(null);
  const endret = useCallback(
    (s: Nokkelstatus) => {
      const før = rolle.current;
      rolle.current = s.rolle;
      setStatus(s);
      // A new role can mean a new key.
      if (før !== null && før !== s.rolle) {
        glemNokkelId();
        void hent();
      }
    },
    [hent],
  );
  const lukk = useRef<HTMLButtonElement>(null);
  useEffect(() => lukk.current?.focus(), []);

  return (
    <Modal
      tittel="Nøkkel"
      klasse="nokkel-dialog"
      onLukk={props.onLukk}
      knapper={
        <button type="button" className="knapp hoved" ref={lukk} onClick={props.onLukk}>
          Lukk
        </button>
      }
    >
      {status && <Illustrasjon senere={status.rolle === "eier" && !status.virksomhet} />}
      {status && status.rolle !== "medlem" && (
        <NokkelDel nokkelId={id} onEndret={() => (void hent(), setOmgang((n) => n + 1))} start={props.start} rolle={status} />
      )}
      <Virksomhetsdel key={omgang} start={omgang ? undefined : props.start} onEndret={endret} revisjon={skrivRevisjon} />
      {feil && (
        <p className="nokkel-feil" role="alert">
          {feil}
        </p>
      )}
    </Modal>
  );
}

// The «Nøkkel» dialog: which pseudonym key is in use, securing it (the 24
// words on paper, or a key file locked with a passphrase) and bringing a key
// back. The host does all key work; nothing here keeps the key.
import { useCallback, useEffect, useRef, useState } from "react";
import { skrivRevisjon } from "../retningslinjer/revisjon";
import { Modal } from "../deler/Modal";
import { feilmelding } from "../grunn/sma";
import { gjeldendeNokkelId, glemNokkelId } from "../pseudonymer/nokler";
import { MIN_PASSFRASE, type Nokkelstatus } from "../pseudonymer/nokkeldeler";
import { Passordfelt } from "../pseudonymer/Passordfelt";
import { Virksomhetsdel } from "../pseudonymer/Virksomhetsdel";
import { sikretMerke, useNokkelDel, type Nokkeldelvalg } from "./nokkeldel";
import { Eksportpanel, Gjenopprettpanel, Importpanel, Ordpanel } from "./Nokkelpaneler";

export { Passordfelt };
export { GJENOPPRETTET_HENDELSE, kontrollplasser, ordStemmer, settSikret, sikretMerke, type Organisasjonsrolle, type Sikringsmåte } from "./nokkeldel";

/** The old name of the shortest passphrase. */
export const MINSTE_PASSFRASE = MIN_PASSFRASE;

export function NokkelDel(props: Nokkeldelvalg & { kompakt?: boolean }) {
  const n = useNokkelDel(props);
  const { id, rolle, del, åpne, veksle, opptatt, melding, feil } = n;
  const merke = id ? sikretMerke(id) : null;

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
      {del === "ord" && <Ordpanel n={n} />}
      {del === "gjenopprett" && <Gjenopprettpanel n={n} />}
      {del === "eksport" && <Eksportpanel n={n} />}
      {del === "import" && <Importpanel n={n} />}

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

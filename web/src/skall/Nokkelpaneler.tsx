// The open parts of the key section: the 24 words shown and checked, the words
// typed back in, and a key file saved or unlocked. Each reads the section's state.
import { MIN_PASSFRASE } from "../pseudonymer/nokkeldeler";
import { Passordfelt } from "../pseudonymer/Passordfelt";
import type { Nokkeltilstand } from "./nokkeldel";

function Felt(props: { etikett: string; children: React.ReactNode }) {
  return (
    <label className="nokkel-felt">
  <span>{props.etikett}</span>
  {props.children}
</label>
  );
}

/** The key officer's own passphrase, asked before the key leaves the host. */
function AnsvarligFelt({ n }: { n: Nokkeltilstand }) {
  return (
    n.ansvarlig && (
  <Felt etikett="Passordfrasen din som nøkkelansvarlig">
    <Passordfelt value={n.ansvarligPassfrase} onChange={n.setAnsvarligPassfrase} autoFocus />
  </Felt>
)
  );
}

export function Ordpanel({ n }: { n: Nokkeltilstand }) {
  const { ansvarlig, ord, ansvarligPassfrase, opptatt, hentOrd, plasser, kontroll, setKontroll, bekreftOrd } = n;
  return (
    <div className="nokkel-part">
      {ansvarlig && !ord && (
        <>
          <AnsvarligFelt n={n} />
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
  );
}

export function Gjenopprettpanel({ n }: { n: Nokkeltilstand }) {
  const { skrevneOrd, setSkrevneOrd, setLest, opptatt, kontrollerOrd, lest, brukLest, id } = n;
  return (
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
  );
}

export function Eksportpanel({ n }: { n: Nokkeltilstand }) {
  const { ansvarlig, passfrase, setPassfrase, igjen, setIgjen, opptatt, ansvarligPassfrase, lagreNokkelfil } = n;
  return (
    <div className="nokkel-part">
      <AnsvarligFelt n={n} />
      <Felt etikett={"Passordfrase (minst " + MIN_PASSFRASE + " tegn)"}>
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
        disabled={opptatt || passfrase.length < MIN_PASSFRASE || passfrase !== igjen || (ansvarlig && !ansvarligPassfrase)}
        onClick={() => void lagreNokkelfil()}
      >
        {opptatt ? "Låser nøkkelfilen…" : "Lagre nøkkelfil…"}
      </button>
    </div>
  );
}

export function Importpanel({ n }: { n: Nokkeltilstand }) {
  const { opptatt, velgNokkelfil, fil, id, passfrase, setPassfrase, låsOpp } = n;
  return (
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
  );
}

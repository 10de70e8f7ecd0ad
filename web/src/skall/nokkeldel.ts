// The key section's state: which part is open, what is typed into it, and the
// host calls each part ends in. Also the marks of how a key has been secured.
import { useCallback, useEffect, useRef, useState } from "react";
import { skrivRevisjon } from "../retningslinjer/revisjon";
import { vert } from "../vert/vert";
import { feilmelding } from "../grunn/sma";
import { send } from "../deler/skjerm";
import { ANTALL_ORD } from "../pseudonymer/gjenopprettingsord";
import { gjenopprettingsord, glemNokkelId, installerNokkel, nokkelFraOrd } from "../pseudonymer/nokler";
import { useArbeid } from "../pseudonymer/nokkeldeler";

export const GJENOPPRETTET_HENDELSE = "vuzuv-gjenopprettet-med-ord";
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

export interface Nokkeldelvalg {
  nokkelId: string | null;
  onEndret: () => void;
  start?: string;
  rolle: Organisasjonsrolle;
}

/** Everything the key section's parts read and call. */
export function useNokkelDel(props: Nokkeldelvalg) {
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


  return {
    id, rolle, ansvarlig, del, åpne, veksle, ansvarligPassfrase, setAnsvarligPassfrase, ord, hentOrd, plasser, kontroll, setKontroll, bekreftOrd,
    skrevneOrd, setSkrevneOrd, lest, setLest, kontrollerOrd, brukLest, passfrase, setPassfrase, igjen, setIgjen, lagreNokkelfil,
    fil, velgNokkelfil, låsOpp, opptatt, feil, melding,
  };
}

export type Nokkeltilstand = ReturnType<typeof useNokkelDel>;

// The text tool's file menu and its steps: save in the program, new, open a
// saved text or a file, change step, formatting on or off, forget the labels.
import { spør } from "../deler/Sporsmal";
import { TEKSTVERKTØYETS_FILER } from "../grunn/filtyper";
import { fraBase64 } from "../grunn/tekstkoding";
import { feilmelding } from "../grunn/sma";
import { hentTekst } from "../documents/tekstuttrekk";
import { glemTekstbok, type Tekstbok } from "../kjoring/tekstrens";
import { vert } from "../vert/vert";
import { FORKAST, NY, nøkkelsett, type Dokument, type Fane } from "./dokument";
import { lagreTekst, nyTekstId, type LagretTekst } from "./lagredetekster";
import { htmlTilTekst, tekstTilHtml } from "./rikhtml";

const UKJENT_FILTYPE = "Vuzuv kan ikke lese denne filtypen.";

export interface Filgrunnlag {
  dok: Dokument;
  vis: (t: string) => void;
  forkastOk: () => Promise<boolean>;
  lagreBok: () => Promise<void>;
  /** Closes the file menu, and the marking menu on a change of step. */
  lukkFilmeny: () => void;
  lukkMeny: () => void;
  boken: { bok: Tekstbok | null; lagretBok: { current: string }; setBok: (b: Tekstbok) => void };
}

export function filhandlinger(g: Filgrunnlag) {
  const { dok, vis, forkastOk, lagreBok, lukkFilmeny } = g;
  const { fane, inn, html, svar, aktiv, behold } = dok;

  const lagre = async (navn?: string) => {
    lukkFilmeny();
    if (!inn.trim() && !svar.trim()) {
      vis("Det er ingen tekst å lagre.");
      return;
    }
    const id = aktiv.id ?? nyTekstId();
    const nyttNavn = (navn ?? aktiv.navn).trim() || "Ny tekst";
    try {
      const t = await lagreTekst({ id, navn: nyttNavn, inn, svar, behold: [...behold].sort(), laget: aktiv.laget, ...(html !== null ? { html } : {}) });
      dok.setAktiv({ id, navn: t.navn, laget: t.laget, inn, svar, html, behold: nøkkelsett(behold) });
      vis(`Lagret i Vuzuv som «${t.navn}».`);
    } catch (e) {
      vis(feilmelding(e));
    }
  };

  const nyTekst = async () => {
    lukkFilmeny();
    if (!(await forkastOk())) return;
    await lagreBok();
    dok.taInn({ ...NY, html: html === null ? null : "" }, { inn: "", html: html === null ? null : "", svar: "", behold: [] });
    dok.setFane("rens");
  };

  const åpneLagret = async (t: LagretTekst) => {
    lukkFilmeny();
    if (!(await forkastOk())) return;
    await lagreBok();
    const aktivNå = { id: t.id, navn: t.navn, laget: t.laget, inn: t.inn, svar: t.svar, html: t.html ?? null, behold: nøkkelsett(t.behold) };
    dok.taInn(aktivNå, { inn: t.inn, html: t.html ?? null, svar: t.svar, behold: t.behold });
  };

  const åpneFil = async () => {
    lukkFilmeny();
    let sti: string | null;
    try {
      sti = await vert.velgTekstfil();
    } catch (e) {
      vis(feilmelding(e));
      return;
    }
    if (!sti) return;
    const navn = sti.split(/[/\\]/).pop() ?? sti;
    const ext = navn.includes(".") ? navn.split(".").pop()!.toLowerCase() : "";
    if (fane === "rens" && !(await forkastOk())) return;
    if (fane === "tilbake" && svar.trim() && svar !== aktiv.svar && !(await spør(FORKAST, "Forkast", "Avbryt"))) return;
    try {
      // A kind without a reader would come in as its raw bytes.
      if (!TEKSTVERKTØYETS_FILER.has(ext)) throw new Error(UKJENT_FILTYPE);
      const tekst = (await hentTekst({ ext }, fraBase64(await vert.readFileB64(sti)))).text;
      if (!tekst.trim()) {
        vis("Fant ingen tekst i filen.");
        return;
      }
      if (fane === "rens") {
        await lagreBok();
        dok.setInn(tekst);
        dok.setHtml(html === null ? null : tekstTilHtml(tekst));
        dok.setBehold(new Set());
        dok.setAktiv({ ...NY, navn: navn.replace(/\.[^.]*$/, "") || "Ny tekst", html: null });
      } else dok.setSvar(tekst);
    } catch (e) {
      vis(`Kunne ikke åpne ${navn}: ${feilmelding(e)}`);
    }
  };

  const byttFane = async (f: Fane) => {
    if (f === "tilbake") await lagreBok();
    dok.setFane(f);
    dok.setVisning("original");
    g.lukkMeny();
  };

  const formatering = () => {
    if (html === null) {
      dok.setHtml(tekstTilHtml(inn));
    } else {
      dok.setHtml(null);
      dok.setInn(htmlTilTekst(html).replace(/\n$/, ""));
      vis("Formateringen er tatt bort. Teksten står.");
    }
  };

  const glem = async () => {
    const n = Object.keys(g.boken.bok?.lapper ?? {}).length;
    const ok = await spør(`Vuzuv glemmer ${n === 1 ? "1 merkelapp" : `${n} merkelapper`}. Tekster du alt har sendt ut, kan ikke føres tilbake etterpå.`, "Glem", "Avbryt");
    if (!ok) return;
    try {
      const ny = await glemTekstbok();
      g.boken.lagretBok.current = JSON.stringify(ny);
      g.boken.setBok(ny);
      vis("Koblingene er glemt.");
    } catch (e) {
      vis(feilmelding(e));
    }
  };

  return { lagre, nyTekst, åpneLagret, åpneFil, byttFane, formatering, glem };
}

// What leaves the text tool: the result copied to the clipboard or exported
// to a file, with the sentence model's reading first and the code list behind
// it when it is chosen.
import { feilmelding } from "../grunn/sma";
import { medKodeliste, pseudonymerForMerker } from "../kjoring/tekstkodeliste";
import type { Tekstrensing, Tidligere } from "../kjoring/tekstrens";
import { gjeldendeNokkelId } from "../pseudonymer/nokler";
import { skrivReservevei } from "../deler/utklipp";
import { vert } from "../vert/vert";
import { filnavnFor, type Dokument } from "./dokument";
import { rensHer } from "./rensing";
import type { Rensegrunnlag } from "./rensekjoring";
import { rensHtml, skrivLapper, tekstOgBiter, tekstTilHtml } from "./rikhtml";
import { htmlTilDocx, htmlTilRtf, tekstTilFil, type Tekstformat } from "./skrivere";

export const ULESELIG_EGNE = "Listen «Skjules alltid» kunne ikke låses opp, så teksten er ikke kopiert.";

/** A copy or export that must not go ahead, with the message that says why. */
class Nekt extends Error {}

type Ut = { tekst: string; html?: string; r?: Tekstrensing };

export interface Utgrunnlag {
  dok: Dokument;
  rens: Rensegrunnlag;
  gjeldende: Tekstrensing | null;
  gjeldendeLesing?: Tidligere;
  tilbakeført: { tekst: string } | null;
  egneUleselig: boolean;
  modell: boolean;
  lesGrundig: (tekst: string) => Promise<Tidligere | null>;
  innNå: { current: string };
  kodeliste: boolean;
  vis: (t: string) => void;
  lagreBok: (r?: Tekstrensing | null) => Promise<void>;
}

/** The text and (when formatted) the HTML that leave; a refusal is thrown as `Nekt` with its message. */
async function ut(g: Utgrunnlag): Promise<Ut> {
  const { fane, html } = g.dok;
  const { inn, bok, typer, behold, egne, nummerNokkel, lestNå } = g.rens;
  if (fane === "tilbake") {
    if (!g.tilbakeført) throw new Nekt("");
    return { tekst: g.tilbakeført.tekst };
  }
  if (g.egneUleselig) throw new Nekt(ULESELIG_EGNE);
  let r = g.gjeldende;
  if (!r) throw new Nekt("");
  // The model reads the text first; the result is made again with its reading when that is new.
  const l = g.modell && bok ? lestNå ?? (await g.lesGrundig(inn)) : undefined;
  if (l && bok && g.innNå.current === inn && g.gjeldendeLesing !== l)
    r = rensHer({ tekst: inn, bok, typer: [...typer], behold: [...behold], egne, nummerNokkel, lesing: l });
  let resultat: Ut = { tekst: r.tekst, r };
  if (html !== null && html !== "") {
    const rot = document.createElement("div");
    rot.replaceChildren(rensHtml(html));
    // Formatted output leaves only when it is the text that was cleaned.
    if (tekstOgBiter(rot).tekst.replace(/\n$/, "") === inn) {
      skrivLapper(rot, r.iOriginalen.filter((s) => !s.står).map((s) => ({ start: s.start, end: s.end, lapp: s.merke })));
      if (tekstOgBiter(rot).tekst.replace(/\n$/, "") === r.tekst) resultat = { tekst: r.tekst, html: rot.innerHTML, r };
    }
  }
  if (g.kodeliste && r.steder.length > 0) {
    try {
      const nøkkel = await gjeldendeNokkelId();
      const par = await pseudonymerForMerker(inn, r, nøkkel);
      if (par.length > 0) {
        const tekst = medKodeliste(resultat.tekst, par, nøkkel.id);
        const tillegg = tekst.slice(resultat.tekst.replace(/\s+$/u, "").length).replace(/^\s+/, "");
        resultat = { tekst, r, ...(resultat.html ? { html: resultat.html + tekstTilHtml(`\n${tillegg.replace(/\n$/, "")}`) } : {}) };
      }
    } catch (e) {
      throw new Nekt(`Kunne ikke lage kodelisten (${feilmelding(e)}). Teksten er ikke kopiert.`);
    }
  }
  return resultat;
}

/** «Kopier»: the result to the clipboard, the book stored after it. */
export function kopier(g: Utgrunnlag): void {
  const { fane, html } = g.dok;
  const { vis } = g;
  const feil = fane === "rens" ? "Kunne ikke kopiere. Velg «Renset», marker teksten og trykk Ctrl+C." : "Kunne ikke kopiere. Velg «Med navnene», marker teksten og trykk Ctrl+C.";
  const ok = fane === "rens" ? "Den rensede teksten er kopiert. Lim den inn der du vil." : "Teksten med navnene er kopiert.";
  const resultat = ut(g);
  resultat.catch(() => undefined);
  const cb = navigator.clipboard as Clipboard | undefined;
  const Item = (globalThis as { ClipboardItem?: typeof ClipboardItem }).ClipboardItem;
  // The write starts inside the click, its parts promises of the finished result: a write
  // begun after a host call is refused, and a refused part leaves the clipboard as it was.
  const skrevet: Promise<unknown> =
    cb?.write && Item
      ? cb.write([
          new Item({
            "text/plain": resultat.then((u) => new Blob([u.tekst], { type: "text/plain" })),
            ...(html !== null && fane === "rens"
              ? { "text/html": resultat.then((u) => new Blob([u.html ?? tekstTilHtml(u.tekst)], { type: "text/html" })) }
              : {}),
          }),
        ])
      : resultat.then((u) => skrivReservevei(u.tekst));
  Promise.all([resultat, skrevet]).then(
    ([u]) => {
      vis(ok);
      if (fane === "rens") void g.lagreBok(u.r);
    },
    async (e) => {
      const nekt = await resultat.then(() => null, (x: unknown) => x);
      if (nekt instanceof Nekt) {
        if (nekt.message) vis(nekt.message);
      } else vis(feil);
      if (!(nekt instanceof Nekt)) console.warn("kopier:", e);
    },
  );
}

/** The result as a file of the format, saved where the user chooses. */
export async function eksporter(g: Utgrunnlag, format: Tekstformat): Promise<void> {
  const { fane, aktiv } = g.dok;
  let u: Ut;
  try {
    u = await ut(g);
  } catch (e) {
    if (e instanceof Nekt && e.message) g.vis(e.message);
    return;
  }
  try {
    if (fane === "rens") await g.lagreBok(u.r);
    const bytes = u.html && format === "docx" ? await htmlTilDocx(u.html) : u.html && format === "doc" ? htmlTilRtf(u.html) : await tekstTilFil(u.tekst, format);
    const sti = await vert.lagreTekstfilSom(filnavnFor(aktiv.navn, fane), format, bytes);
    if (sti) g.vis(`Lagret som ${sti.split(/[/\\]/).pop()}.`);
  } catch (e) {
    g.vis(`Kunne ikke eksportere: ${feilmelding(e)}`);
  }
}

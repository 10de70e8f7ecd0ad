// The "Mus og taster" dialog: what the mouse and the keys do on the review screen.
import { escapeHtml as esc } from "../grunn/sma";
import { CMD } from "./tekster";

/** A line: the term (keys as caps) and the explanation, where a key cap may stand inside the text. */
type Del = string | { tast: string };
const k = (tast: string): Del => ({ tast });

export const MUS_OG_TASTER: { term: Del[]; forklaring: Del[] }[] = [
  { term: ["Klikk"], forklaring: [`Skjul ordet i hele mappen. Angre med ${CMD}+Z`] },
  { term: ["Høyreklikk"], forklaring: ["Valg: gå gjennom, skjul alle, senere, type"] },
  { term: [`${CMD}-klikk`], forklaring: ["Velg flere ord. Så", k("↵"), "for å skjule alle"] },
  { term: [k(`${CMD}+\\`)], forklaring: ["Skjul filene og registeret for å lese i fred, og vis dem igjen. Knappene i kanten av dokumentlinjen gjør én side om gangen"] },
  { term: ["Dra"], forklaring: ["Skjul en hel setning"] },
  { term: ["Dra med høyre knapp"], forklaring: ["Velg flere ord, og velg type og hva som skal skje"] },
  { term: [`Høyreklikk på ${CMD}-valgte ord`], forklaring: ["Én type for alle de valgte, så skjul, gå gjennom eller senere"] },
  { term: ["Klikk på et merke"], forklaring: ["Velg det. Høyreklikk for valg"] },
  { term: [k("J"), k("↓")], forklaring: ["Neste merke, også i neste fil"] },
  { term: [k("K"), k("↑")], forklaring: ["Forrige merke"] },
  { term: [k("↵")], forklaring: ["Skjul det valgte stedet"] },
  { term: [k("B"), k("⌫")], forklaring: ["La det valgte stedet stå"] },
  { term: [k("G")], forklaring: ["Gå gjennom den valgte opplysningen, ellers det som er uavklart"] },
  { term: [k("←"), k("→")], forklaring: ["I gjennomgangen: forrige og neste sted"] },
  { term: ["Klikk på et ansikt"], forklaring: ["La det stå i kopien, eller slør det igjen"] },
  { term: ["Slør"], forklaring: ["Dra over et bilde eller en side for å sløre et område. × tar det bort"] },
  { term: [k("Mellomrom")], forklaring: ["Hold for å se kopien"] },
  { term: [k("⇧"), k("←"), k("→")], forklaring: ["Endre utvalget i valgvinduet"] },
  { term: [k("1–9")], forklaring: ["Bytt fil"] },
  { term: [`${CMD}-klikk i fillisten`], forklaring: ["Velg flere filer å eksportere.", k("⇧"), "-klikk velger alle mellom"] },
  { term: [k(`${CMD}+E`)], forklaring: ["Eksporter: alle filene, de valgte, eller bare den som er åpen.", k(`⇧+${CMD}+E`), "eksporterer filen som er åpen"] },
  { term: [k(`${CMD}+`), k(`${CMD}−`)], forklaring: ["Større og mindre.", k(`${CMD}+0`), `gir vanlig størrelse. Knip på styreflaten, eller ${CMD} og hjulet, forstørrer der du peker`] },
  { term: ["Dra"], forklaring: ["Dra i bildet, margen eller den grå flaten for å flytte dokumentet, også sidelengs.", k("⇧"), "og hjulet ruller sidelengs"] },
  { term: [k(`${CMD}+F`)], forklaring: ["Søk i alle filene.", k("↵"), "neste treff,", k("⇧↵"), "forrige,", k("Esc"), "lukker"] },
  { term: [k(`${CMD}+Z`)], forklaring: ["Angre, også en hel gjennomgang"] },
  { term: [k(`⇧+${CMD}+Z`)], forklaring: ["Gjør om"] },
];

const html = (deler: Del[]): string => deler.map((d) => (typeof d === "string" ? esc(d) : `<kbd>${esc(d.tast)}</kbd>`)).join(" ");

/** The dialog's markup; it closes with "Lukk" (act `taster-lukk`) or Esc. */
export function musOgTaster(): string {
  return `<div class="mv-modal-kort" role="dialog" aria-modal="true" aria-label="Mus og taster"><h2>Mus og taster</h2>
<p>Alt kan gjøres med musen. Tastene er for den som går gjennom mye.</p>
<dl class="mv-taster">${MUS_OG_TASTER.map((l) => `<dt>${html(l.term)}</dt><dd>${html(l.forklaring)}</dd>`).join("")}</dl>
<div class="pop-knapper"><button type="button" class="knapp hoved" data-act="taster-lukk">Lukk</button></div></div>`;
}

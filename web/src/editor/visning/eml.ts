// E-mail as a mail program shows it: a card with subject, sender, recipients
// and date, the plain-text body, each text attachment's text (kept, cleaned)
// and a line naming the attachments the copy takes out. Headers a
// mail program hides and the other versions of the body (the HTML part) go to
// the side stripe. It renders from the extracted text, which keeps the header
// block and the MIME structure. Nothing of a part is parsed as markup: every
// text goes in by textContent, so nothing in a mail runs or loads.
import { delPostboks, parameter, VEDLEGGSHODE } from "../../documents/epost";
import { IKKE_TEKST, type Gjengiver, type Visning } from "./kontrakt";
import { visesSom } from "../../grunn/filtyper";

type Par = [navn: string, verdi: string];

export interface Epostdel {
  hode: Par[];
  kropp: string;
}

const VISTE: ReadonlyArray<[string, string]> = [
  ["from", "Fra"],
  ["to", "Til"],
  ["cc", "Kopi"],
  ["bcc", "Blindkopi"],
  ["reply-to", "Svar til"],
  ["date", "Dato"],
];
const VIST_PLASS = new Map(VISTE.map(([navn], i) => [navn, i]));
const MAKS_DYBDE = 8;

export function lesDel(tekst: string): Epostdel {
  const skille = /\r?\n\r?\n/.exec(tekst);
  const hodetekst = skille ? tekst.slice(0, skille.index) : tekst;
  const kropp = skille ? tekst.slice(skille.index + skille[0].length) : "";
  const hode: Par[] = [];
  for (const linje of hodetekst.split(/\r?\n/)) {
    const forrige = hode[hode.length - 1];
    if (/^[ \t]/.test(linje) && forrige) {
      forrige[1] += "\n" + linje;
      continue;
    }
    const m = /^([^:\s]+):[ \t]?(.*)$/.exec(linje);
    if (m) hode.push([m[1]!, m[2]!]);
    else if (linje.trim()) hode.push(["", linje]);
  }
  return { hode, kropp };
}

export function hodeverdi(del: Epostdel, navn: string): string | undefined {
  const liten = navn.toLowerCase();
  return del.hode.find(([n]) => n.toLowerCase() === liten)?.[1];
}

const medietype = (del: Epostdel) => (hodeverdi(del, "content-type") ?? "text/plain").split(";")[0]!.trim().toLowerCase();

/** The leaves of a part: text parts and other parts, in order. */
export function blader(del: Epostdel, dybde = 0): { tekst: Epostdel[]; andre: Epostdel[] } {
  const ut = { tekst: [] as Epostdel[], andre: [] as Epostdel[] };
  const type = medietype(del);
  const grense = type.startsWith("multipart/") ? parameter(hodeverdi(del, "content-type"), "boundary") : undefined;
  if (grense && dybde < MAKS_DYBDE) {
    const biter = del.kropp.split("--" + grense).slice(1);
    for (const bit of biter) {
      if (bit.startsWith("--")) break;
      const under = blader(lesDel(bit.replace(/^\r?\n/, "")), dybde + 1);
      ut.tekst.push(...under.tekst);
      ut.andre.push(...under.andre);
    }
    return ut;
  }
  const vedlegg = /attachment/i.test(hodeverdi(del, "content-disposition") ?? "");
  if (type === "text/plain" && !vedlegg) ut.tekst.push(del);
  else ut.andre.push(del);
  return ut;
}

function erVedlegg(del: Epostdel): boolean {
  const tegn = /attachment|filename=|name=/i;
  return tegn.test(hodeverdi(del, "content-disposition") ?? "") || tegn.test(hodeverdi(del, "content-type") ?? "");
}

const FJERNET = ".fjernet.txt";

/** The attachment's own name; the reader names a part it took out after it, with ".fjernet.txt". */
function vedleggsnavn(del: Epostdel): string {
  const navn = parameter(hodeverdi(del, "content-disposition"), "filename") || parameter(hodeverdi(del, "content-type"), "name") || "vedlegg";
  return navn.endsWith(FJERNET) ? navn.slice(0, -FJERNET.length) : navn;
}

/** A text attachment the reader kept: the copy holds it, cleaned. */
function beholdes(del: Epostdel): boolean {
  const navn = parameter(hodeverdi(del, "content-disposition"), "filename") || parameter(hodeverdi(del, "content-type"), "name") || "";
  return medietype(del).startsWith("text/") && !navn.endsWith(FJERNET);
}

function meldinger(tekst: string, ext: string): string[] {
  if (ext !== "mbox") return [tekst];
  return delPostboks(tekst).map((m) => (m.startsWith("From ") ? m.slice(m.indexOf("\n") + 1 || m.length) : m));
}

function gjengiEpost(fil: { text: string; ext: string }, document: Document): Visning {
  const lag = <K extends keyof HTMLElementTagNameMap>(tag: K, klasse?: string, tekst?: string) => {
    const el = document.createElement(tag);
    if (klasse) el.className = klasse;
    if (tekst !== undefined) el.textContent = tekst;
    return el;
  };
  const rot = lag("section", "vis-eml");
  const stripe = lag("aside", "eml-stripe");

  for (const melding of meldinger(fil.text ?? "", fil.ext.toLowerCase())) {
    const del = lesDel(melding);
    const artikkel = lag("article", "ml");
    const hode = lag("header", "ml-h");
    const sett = new Set<string>();
    let emne: HTMLElement | null = null;
    const skjulte: Par[] = [];
    for (const [navn, verdi] of del.hode) {
      const liten = navn.toLowerCase();
      const vist = liten === "subject" || VIST_PLASS.has(liten);
      if (!vist) skjulte.push([navn, verdi]);
      if (!vist || sett.has(liten)) continue;
      sett.add(liten);
      if (liten === "subject") {
        emne = lag("p", "ml-subj", verdi);
        emne.style.order = "0";
        hode.append(emne);
        continue;
      }
      const rad = lag("div", "ml-row");
      rad.style.order = String(VIST_PLASS.get(liten)! + 1);
      rad.append(lag("span", `ml-k ${IKKE_TEKST}`, VISTE[VIST_PLASS.get(liten)!]![1]), lag("span", "ml-v", verdi));
      hode.append(rad);
    }
    if (!emne) {
      emne = lag("p", "ml-subj");
      emne.style.order = "0";
      hode.prepend(emne);
    }
    artikkel.append(hode);

    const { tekst, andre } = blader(del);
    const avsnitt = (til: HTMLElement, t: Epostdel) => {
      for (const linje of t.kropp.split("\n")) {
        const ren = linje.replace(/\r/g, "");
        const p = lag("p", ren.startsWith(">") ? "ml-sitat" : undefined);
        if (ren) p.textContent = ren;
        else p.append(lag("br"));
        til.append(p);
      }
    };
    const kropp = lag("div", "ml-b");
    for (const t of tekst) avsnitt(kropp, t);
    artikkel.append(kropp);

    const vedlegg = andre.filter(erVedlegg);
    // A text attachment stays in the copy, cleaned: its text is shown to be reviewed like the body.
    for (const v of vedlegg.filter(beholdes)) {
      const boks = lag("div", "ml-vedlegg");
      const linje = lag("div", `ml-att ${IKKE_TEKST}`);
      linje.append(lag("span", undefined, `Vedlegg: ${vedleggsnavn(v)}`), lag("span", "ml-att-med", "Renses i kopien"));
      boks.append(linje);
      avsnitt(boks, v);
      artikkel.append(boks);
    }
    // An Office or PDF attachment is cleaned as a file of its own and put back into the copy.
    const egne = vedlegg.filter((v) => !beholdes(v) && hodeverdi(v, VEDLEGGSHODE.toLowerCase()) !== undefined);
    if (egne.length > 0) {
      const linje = lag("div", `ml-att ${IKKE_TEKST}`);
      linje.append(lag("span", undefined, "Vedlegg: " + egne.map(vedleggsnavn).join(", ")), lag("span", "ml-att-med", "Renses som egen fil"));
      artikkel.append(linje);
    }
    const ut = vedlegg.filter((v) => !beholdes(v) && !egne.includes(v));
    if (ut.length > 0) {
      const linje = lag("div", `ml-att ${IKKE_TEKST}`);
      linje.append(lag("span", undefined, "Vedlegg: " + ut.map(vedleggsnavn).join(", ")), lag("span", "ml-att-ut", "Tas ut av kopien"));
      artikkel.append(linje);
    }
    rot.append(artikkel);

    const utgaver = andre.filter((a) => !erVedlegg(a));
    if (skjulte.length > 0 || utgaver.length > 0) {
      const seksjon = lag("section", "eml-skjult");
      seksjon.append(lag("h3", IKKE_TEKST, "Felt e-postprogrammet ikke viser"));
      for (const [navn, verdi] of skjulte) seksjon.append(lag("div", "eml-felt", navn ? `${navn}: ${verdi}` : verdi));
      for (const utgave of utgaver) {
        seksjon.append(lag("h4", IKKE_TEKST, `Annen utgave (${medietype(utgave)})`), lag("pre", "eml-rå", utgave.kropp));
      }
      stripe.append(seksjon);
    }
  }
  const visning: Visning = { art: "eml", rot, deler: [] };
  if (stripe.childNodes.length > 0) visning.stripe = stripe;
  return visning;
}


export const emlGjengiver: Gjengiver = {
  kan: (ext) => visesSom(ext, "eml"),
  gjengi: async (_bytes, fil, document) => gjengiEpost(fil, document),
};

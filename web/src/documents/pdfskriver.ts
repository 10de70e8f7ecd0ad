// The cleaned PDF: a new document in which every page is the finished page
// image (boxes already burnt into its pixels) under our own invisible text
// layer, with codes where the values stood. Nothing of the source document is
// copied: not its fonts, text, annotations, forms, scripts, files or metadata.
import {
  beginText,
  degrees,
  endText,
  PDFDocument,
  PDFName,
  PDFNumber,
  PDFString,
  popGraphicsState,
  pushGraphicsState,
  rgb,
  setCharacterSqueeze,
  setFontAndSize,
  setTextMatrix,
  setTextRenderingMode,
  showText,
  StandardFonts,
  TextRenderingMode,
  type PDFFont,
  type PDFPage,
  type RGB,
} from "pdf-lib";
import { feltbokserForSide, kodbarTekst, tekstløp, type Feltboks, type Tekstløp } from "./pdffelt";
import type { Sideoppsett, Sidespenn } from "./pdftekst";
import { jpegBredde, medOppløsning } from "./jpegdpi";

export interface Forklaring {
  token: string;
  label: string;
  count: number;
}

export interface Forsidedata {
  sourceName: string;
  date: string;
  engine: string;
  pages: number;
  replaced: number;
  legend: Forklaring[];
  /** The source had no text. */
  warning?: string;
  pseudonym?: { nøkkelId: string };
}

export interface Kodelistedata {
  tittel: string;
  innledning: string;
  kolonner: [string, string];
  /** Pairs: short code, full code. */
  rader: Array<[string, string]>;
}

export interface Renseinput {
  layouts: Sideoppsett[];
  renderPage: (side: number) => Promise<Uint8Array> | Uint8Array;
  spans: Sidespenn[][];
  cover: Forsidedata;
  /** false: no cover page. */
  forside?: boolean;
  blackout?: boolean;
  blackoutTekst?: (token: string) => string | undefined;
  pseudonym?: { utsnitt: Uint8Array };
  kodeliste?: Kodelistedata;
  appendix?: string;
}

export const NØKKELID = /^[0-9A-Z]{4}-[0-9A-Z]{4}$/;
export const UTSNITTNAVN = "DovezAvaveri";
export const NØKKELNAVN = "ZurezErorav";
export const KODELISTESIDER = "VuzuvKodelisteSider";
export const VEDLEGGSNAVN = "renset-tekst.txt";

const BLEKK = rgb(0.106, 0.129, 0.137);
const BLÅ = rgb(0.173, 0.294, 0.8);
const GRÅ = rgb(0.35, 0.39, 0.4);
const STREK = rgb(0.9, 0.905, 0.89);
const HVIT = rgb(1, 1, 1);
const MERKEBOKS = rgb(0.13, 0.17, 0.19);
const RØD = rgb(0.706, 0.141, 0.227);
const BLEKRØD = rgb(0.984, 0.933, 0.941);
const BLEKBLÅ = rgb(0.933, 0.945, 0.99);
const SVART = rgb(0, 0, 0);
const A4: [number, number] = [595.276, 841.89];

interface Skrifter {
  helvetica: PDFFont;
  fet: PDFFont;
  courier: PDFFont;
  courierFet: PDFFont;
}

function bredde(font: PDFFont, tekst: string, size: number): number {
  return font.widthOfTextAtSize(kodbarTekst(tekst), size);
}

/** Greedy word wrap; a word wider than the line breaks at the longest prefix that fits, after its last "-" there. */
export function brytLinjer(tekst: string, font: PDFFont, size: number, linjebredde: number): string[] {
  const linjer: string[] = [];
  let linje = "";
  const passer = (t: string) => bredde(font, t, size) <= linjebredde;
  for (let ord of tekst.split(/\s+/).filter((o) => o !== "")) {
    const kandidat = linje === "" ? ord : `${linje} ${ord}`;
    if (passer(kandidat)) {
      linje = kandidat;
      continue;
    }
    if (linje !== "") linjer.push(linje);
    linje = "";
    while (!passer(ord)) {
      let n = ord.length - 1;
      while (n > 1 && !passer(ord.slice(0, n))) n--;
      const bindestrek = ord.slice(0, n).lastIndexOf("-");
      if (bindestrek > 0) n = bindestrek + 1;
      linjer.push(ord.slice(0, n));
      ord = ord.slice(n);
    }
    linje = ord;
  }
  if (linje !== "") linjer.push(linje);
  return linjer;
}

function sperr(tekst: string): string {
  return [...tekst].join(" ");
}

function skriv(side: PDFPage, tekst: string, x: number, fraToppen: number, font: PDFFont, size: number, farge: RGB): void {
  side.drawText(kodbarTekst(tekst), { x, y: side.getHeight() - fraToppen, font, size, color: farge });
}

const MARG = 62;

function forsideavsnitt(d: Forsidedata): string[] {
  const navn = d.sourceName;
  if (d.warning)
    return [
      `Originalen «${navn}» er urørt og ligger der den lå. Denne kopien er laget, men Vuzuv fant ingen tekst å lese i den. Ingenting er byttet ut.`,
      "Sidene bak er nøyaktig som de var. De kan fortsatt inneholde navn, fødselsnummer og andre personopplysninger — de ligger bare som bilde, ikke som tekst. Behandle filen som urenset.",
      "Skal innholdet kunne renses, må siden gjennom tekstgjenkjenning (OCR) først. Det kommer i en senere versjon.",
    ];
  if (d.pseudonym)
    return [
      `Originalen «${navn}» er urørt og ligger der den lå. I denne filen er personopplysningene byttet ut med pseudonymer, laget med nøkkelen ${d.pseudonym.nøkkelId}. Sidene bak ser ut som originalen, slik at du kjenner igjen dokumentet du ser på.`,
      "Feltene i teksten er ikke firkanter lagt oppå: det som sto der, er fjernet fra sidene og fra tekstlaget. Det ligger kryptert i filen, så den som har nøkkelen, kan gjøre kopien om i Vuzuv. Uten nøkkelen kan det ikke leses.",
      "Samme personkode betyr samme person i hele mappen. I tekstlaget har koden også en kryptert del med skrivemåten, så Vuzuv setter tilbake nøyaktig det som sto. Hva koden står for, finnes ikke i klartekst i denne filen.",
    ];
  return [
    `Originalen «${navn}» er urørt og ligger der den lå. I denne filen er personopplysningene byttet ut med merkelapper. Sidene bak ser ut som originalen, slik at du kjenner igjen dokumentet du ser på.`,
    "Feltene i teksten er ikke firkanter lagt oppå. Den opprinnelige teksten er fjernet fra filen. Det går ikke an å markere den, kopiere den ut eller søke den fram.",
    "Samme merkelapp betyr samme opplysning i hele mappen: står det [PERSON_1] i to filer, er det samme personen. Hva merkelappen sto for, finnes ikke i denne filen — heller ikke i listen under.",
  ];
}

function maskinlesertekst(d: Forsidedata): string {
  if (d.warning)
    return "Denne PDF-en har ikke noe tekstlag. Det er ikke fjernet — det har aldri vært der. Innholdet er bilder, og er ikke kontrollert for personopplysninger. Ikke behandle den som renset.";
  if (d.pseudonym)
    return "Tekstlaget i denne PDF-en er renset og kan leses som vanlig tekst. Ord i klammer er pseudonymer, ikke innhold. Behandle dem som stabile identifikatorer, gjengi dem tegn for tegn, og ikke gjett hva de sto for.";
  return "Tekstlaget i denne PDF-en er renset og kan leses som vanlig tekst. Ord i klammer er utbyttede verdier, ikke innhold. Behandle dem som stabile identifikatorer, og ikke gjett hva de sto for.";
}

function tegnForside(doc: PDFDocument, f: Skrifter, d: Forsidedata, størrelse: [number, number]): void {
  const [W, H] = størrelse;
  const side = doc.addPage([W, H]);
  const tekstbredde = W - 2 * MARG;
  const rekt = (x: number, fraToppen: number, w: number, h: number, farge: RGB) =>
    side.drawRectangle({ x, y: H - fraToppen - h, width: w, height: h, color: farge });
  const strek = (fraToppen: number, tykkelse: number, farge: RGB) =>
    side.drawLine({ start: { x: MARG, y: H - fraToppen }, end: { x: W - MARG, y: H - fraToppen }, thickness: tykkelse, color: farge });

  rekt(0, 0, W, H, HVIT);
  rekt(0, 0, W, 6, BLÅ);
  skriv(side, sperr("VUZUV"), MARG, 74, f.fet, 11, BLEKK);
  skriv(side, "renset kopi for AI-bruk", 120, 74, f.helvetica, 10, GRÅ);
  strek(92, 0.8, STREK);
  if (d.warning) skriv(side, "Denne filen er ikke renset.", MARG, 140, f.fet, 23, RØD);
  else skriv(side, "Dette er en kopi.", MARG, 140, f.fet, 26, BLEKK);

  let y = 168;
  if (d.warning) {
    const linjer = brytLinjer(d.warning, f.fet, 10, tekstbredde - 20);
    const h = 22 + 15 * linjer.length;
    rekt(MARG, y, tekstbredde, h, BLEKRØD);
    rekt(MARG, y, 3, h, RØD);
    linjer.forEach((l, i) => skriv(side, l, MARG + 12, y + 21 + i * 15, f.fet, 10, BLEKK));
    y += h + 14;
  }
  for (const avsnitt of forsideavsnitt(d)) {
    for (const l of brytLinjer(avsnitt, f.helvetica, 10.5, tekstbredde)) {
      skriv(side, l, MARG, y + 10.5, f.helvetica, 10.5, BLEKK);
      y += 10.5 * 1.5;
    }
    y += 6;
  }

  y += 10;
  skriv(side, sperr("TIL MASKINELL LESER"), MARG, y, f.fet, 8, GRÅ);
  y += 16;
  {
    const linjer = brytLinjer(maskinlesertekst(d), f.helvetica, 9.5, tekstbredde - 24);
    const h = Math.max(d.warning ? 66 : 52, 10 + 14 * linjer.length);
    rekt(MARG, y, tekstbredde, h, d.warning ? BLEKRØD : BLEKBLÅ);
    rekt(MARG, y, 2.4, h, d.warning ? RØD : BLÅ);
    linjer.forEach((l, i) => skriv(side, l, MARG + 12, y + 17 + i * 14, f.helvetica, 9.5, BLEKK));
    y += h + 22;
  }

  const fakta: Array<[string, string]> = [
    ["Kildefil", d.sourceName],
    [d.warning ? "Behandlet" : "Renset", d.date],
    ["Motor", d.engine],
    ["Sider", String(d.pages)],
    ["Utbyttinger", d.warning ? "ingen — fant ingen tekst" : String(d.replaced)],
  ];
  if (d.pseudonym) fakta.push(["Nøkkel", d.pseudonym.nøkkelId]);
  for (const [merkelapp, verdi] of fakta) {
    skriv(side, merkelapp, MARG, y, f.helvetica, 9, GRÅ);
    skriv(side, verdi, MARG + 110, y, f.fet, 9.5, BLEKK);
    side.drawLine({ start: { x: MARG, y: H - y - 6 }, end: { x: W - MARG, y: H - y - 6 }, thickness: 0.5, color: STREK });
    y += 20;
  }

  if (d.legend.length > 0) {
    y += 20;
    skriv(side, sperr(d.pseudonym ? "PSEUDONYMER I DENNE FILEN" : "MERKELAPPER I DENNE FILEN"), MARG, y, f.fet, 8, GRÅ);
    y += 18;
    y = tegnForklaring(side, f, d.legend, y, tekstbredde);
  }
  if (!d.warning) {
    y += 16;
    skriv(side, `Den rensede teksten ligger også som vedlegg i denne filen: ${VEDLEGGSNAVN}`, MARG, y, f.helvetica, 8.6, GRÅ);
  }
  side.drawLine({ start: { x: MARG, y: 74 }, end: { x: W - MARG, y: 74 }, thickness: 0.5, color: STREK });
  side.drawText(kodbarTekst("Vuzuv er et hjelpemiddel, ikke en garanti. Se over kopien før den deles."), {
    x: MARG,
    y: 58,
    font: f.helvetica,
    size: 8,
    color: GRÅ,
  });
}

/** The legend in two columns, cut to what the page holds; returns the offset below it. */
function tegnForklaring(side: PDFPage, f: Skrifter, legend: Forklaring[], y: number, tekstbredde: number): number {
  const H = side.getHeight();
  const kolonne = tekstbredde / 2;
  const breiesteKode = Math.max(...legend.map((e) => bredde(f.courierFet, e.token, 9)));
  const breiesteNavn = Math.max(...legend.map((e) => bredde(f.helvetica, e.label, 9)));
  const size = 9 * Math.min(1, Math.max(7 / 9, (kolonne - 34) / (Math.max(106, breiesteKode) + 10 + breiesteNavn)));
  const navnX = Math.max((116 * size) / 9, (breiesteKode * size) / 9 + 10);
  const rom = H - 74 - 34 - y;
  const radhøyde = Math.max(11, Math.min(17, rom / Math.max(1, Math.ceil(legend.length / 2))));
  const plass = Math.max(2, Math.floor(rom / radhøyde) * 2);
  const rader: Array<{ token: string; label: string; count?: number }> = legend.slice();
  if (legend.length > plass) {
    const skjult = legend.slice(plass - 1);
    rader.splice(plass - 1);
    const sum = skjult.reduce((s, e) => s + e.count, 0);
    rader.push({ token: `… og ${skjult.length} til (${sum} utbyttinger)`, label: "" });
  }
  const perKolonne = Math.ceil(rader.length / 2);
  rader.forEach((r, i) => {
    const x = MARG + (i < perKolonne ? 0 : kolonne);
    const ry = y + (i % perKolonne) * radhøyde;
    if (r.count === undefined) {
      skriv(side, r.token, x, ry, f.helvetica, size, GRÅ);
      return;
    }
    skriv(side, r.token, x, ry, f.courierFet, size, BLEKK);
    skriv(side, r.label, x + navnX, ry, f.helvetica, size, GRÅ);
    skriv(side, String(r.count), x + kolonne - 24, ry, f.helvetica, size, BLEKK);
  });
  return y + perKolonne * radhøyde;
}

/** The code-list pages; returns how many were added. */
function tegnKodeliste(doc: PDFDocument, f: Skrifter, liste: Kodelistedata, størrelse: [number, number]): number {
  const [W, H] = størrelse;
  const marg = 56;
  const tekstbredde = W - 2 * marg;
  const første = Math.min(150, 0.3 * tekstbredde);
  const size = 8.5;
  const linje = 1.4 * size;
  let side = doc.addPage([W, H]);
  let sider = 1;
  skriv(side, liste.tittel, marg, 70, f.fet, 18, BLEKK);
  let y = 100;
  for (const l of brytLinjer(liste.innledning, f.helvetica, 10.5, tekstbredde)) {
    skriv(side, l, marg, y, f.helvetica, 10.5, BLEKK);
    y += 15.5;
  }
  y += 12;
  skriv(side, liste.kolonner[0], marg, y, f.fet, 10, BLEKK);
  skriv(side, liste.kolonner[1], marg + første, y, f.fet, 10, BLEKK);
  y += 16;
  for (const [kort, full] of liste.rader) {
    const linjer = brytLinjer(full, f.courier, size, tekstbredde - første);
    const høyde = Math.max(1, linjer.length) * linje + 6;
    if (y + høyde > H - 50) {
      side = doc.addPage([W, H]);
      sider++;
      y = 60;
    }
    skriv(side, kort, marg, y + size, f.helvetica, size, BLEKK);
    linjer.forEach((l, i) => skriv(side, l, marg + første, y + size + i * linje, f.courier, size, BLEKK));
    y += høyde;
    side.drawLine({ start: { x: marg, y: H - y }, end: { x: W - marg, y: H - y }, thickness: 0.5, color: STREK });
  }
  return sider;
}

function erPng(b: Uint8Array): boolean {
  return b[0] === 0x89 && b[1] === 0x50 && b[2] === 0x4e && b[3] === 0x47;
}

/** The visible token centred in a span's first box: shrunk in steps of 0.25 down to 3.6 to fit. */
export function tokenIBoks(tekst: string, boks: Feltboks, måle: (t: string, size: number) => number) {
  let size = Math.min(0.82 * boks.size, 0.66 * boks.h);
  while (måle(tekst, size) > boks.w - 4 && size > 3.6) size -= 0.25;
  const w = måle(tekst, size);
  return { size, x: boks.x + Math.max(2, (boks.w - w) / 2), y: boks.y + (boks.h - size) / 2 + 0.2 * size };
}

function tegnTekstlag(side: PDFPage, f: Skrifter, oppsett: Sideoppsett, spenn: Sidespenn[], input: Renseinput): void {
  const helv = side.node.newFontDictionary(f.helvetica.name, f.helvetica.ref);
  const bokser = feltbokserForSide(oppsett, spenn);
  const førsteBoks = new Map<number, Feltboks>();
  for (const b of bokser) if (!førsteBoks.has(b.spenn)) førsteBoks.set(b.spenn, b);
  const pseudonym = !!input.pseudonym;
  if (!pseudonym)
    for (const b of bokser) side.drawRectangle({ x: b.x, y: b.y, width: b.w, height: b.h, color: input.blackout ? SVART : MERKEBOKS });
  side.pushOperators(pushGraphicsState(), setTextRenderingMode(TextRenderingMode.Invisible));
  const tekst = (font: typeof helv, pdfFont: PDFFont, løp: Tekstløp) => {
    const [ux, uy] = løp.retning ?? [1, 0];
    side.pushOperators(beginText(), setFontAndSize(font, løp.size), setTextMatrix(ux, uy, -uy, ux, løp.x, løp.y), showText(pdfFont.encodeText(kodbarTekst(løp.tekst))), endText());
  };
  for (const løp of tekstløp(oppsett, spenn)) {
    if (løp.spenn === undefined) {
      if (løp.tekst.trim() !== "") tekst(helv, f.helvetica, løp);
      continue;
    }
    const boks = førsteBoks.get(løp.spenn);
    if (pseudonym) {
      const w = bredde(f.helvetica, løp.tekst, løp.size);
      const tilgjengelig = boks && !løp.retning ? boks.x + boks.w - løp.x : w;
      if (w > tilgjengelig && w > 0) {
        side.pushOperators(setCharacterSqueeze(Math.max(1, Math.floor((tilgjengelig / w) * 100))));
        tekst(helv, f.helvetica, løp);
        side.pushOperators(setCharacterSqueeze(100));
      } else tekst(helv, f.helvetica, løp);
      continue;
    }
    const synlig = input.blackout ? input.blackoutTekst?.(løp.tekst) : løp.tekst;
    if (!boks || !synlig) continue;
    side.pushOperators(setTextRenderingMode(TextRenderingMode.Fill));
    if (løp.retning) {
      // In a turned box the token runs along the text, centred.
      const [ux, uy] = løp.retning;
      const langs = Math.abs(ux) * boks.w + Math.abs(uy) * boks.h;
      const tvers = Math.abs(uy) * boks.w + Math.abs(ux) * boks.h;
      const p = tokenIBoks(synlig, { ...boks, x: 0, y: 0, w: langs, h: tvers }, (t, s) => bredde(f.courierFet, t, s));
      const w = bredde(f.courierFet, synlig, p.size);
      const [mx, my] = [boks.x + boks.w / 2, boks.y + boks.h / 2];
      const ned = 0.3 * p.size;
      side.drawText(kodbarTekst(synlig), {
        x: mx - (ux * w) / 2 + uy * ned,
        y: my - (uy * w) / 2 - ux * ned,
        size: p.size,
        font: f.courierFet,
        color: HVIT,
        rotate: degrees((Math.atan2(uy, ux) * 180) / Math.PI),
      });
    } else {
      const p = tokenIBoks(synlig, boks, (t, s) => bredde(f.courierFet, t, s));
      side.drawText(kodbarTekst(synlig), { x: p.x, y: p.y, size: p.size, font: f.courierFet, color: HVIT });
    }
    side.pushOperators(setTextRenderingMode(TextRenderingMode.Invisible));
  }
  side.pushOperators(popGraphicsState());
}

/** A page picture states the resolution it was drawn at, so that it is read as the page it is, not as a photo. */
function sideMedOppløsning(jpeg: Uint8Array, punkterBred: number): Uint8Array {
  const bredde = jpegBredde(jpeg);
  return bredde && punkterBred > 0 ? medOppløsning(jpeg, (bredde * 72) / punkterBred) : jpeg;
}

/** Writes the cleaned PDF. Fails when a page image cannot be embedded. */
export async function skrivRensetPdf(input: Renseinput): Promise<Uint8Array> {
  // pdf-lib would name itself the producer on saving; the dates are set here instead.
  const doc = await PDFDocument.create({ updateMetadata: false });
  const f: Skrifter = {
    helvetica: await doc.embedFont(StandardFonts.Helvetica),
    fet: await doc.embedFont(StandardFonts.HelveticaBold),
    courier: await doc.embedFont(StandardFonts.Courier),
    courierFet: await doc.embedFont(StandardFonts.CourierBold),
  };
  const størrelse = (o: Sideoppsett | undefined): [number, number] => (o ? [o.width, o.height] : A4);
  if (input.forside !== false) tegnForside(doc, f, input.cover, størrelse(input.layouts[0]));
  for (let i = 0; i < input.layouts.length; i++) {
    const oppsett = input.layouts[i];
    const side = doc.addPage([oppsett.width, oppsett.height]);
    const bytes = await input.renderPage(i);
    const bilde = erPng(bytes) ? await doc.embedPng(bytes) : await doc.embedJpg(sideMedOppløsning(bytes, oppsett.width));
    side.drawImage(bilde, { x: 0, y: 0, width: oppsett.width, height: oppsett.height });
    tegnTekstlag(side, f, oppsett, input.spans[i] ?? [], input);
  }
  if (input.kodeliste) {
    const antall = tegnKodeliste(doc, f, input.kodeliste, størrelse(input.layouts[input.layouts.length - 1]));
    doc.catalog.set(PDFName.of(KODELISTESIDER), PDFNumber.of(antall));
  }
  if (input.appendix !== undefined)
    await doc.attach(new TextEncoder().encode(input.appendix), VEDLEGGSNAVN, {
      mimeType: "text/plain",
      description: "Renset tekst fra dette dokumentet, uten personopplysninger.",
    });
  if (input.pseudonym) {
    const strøm = doc.context.stream(input.pseudonym.utsnitt, { Type: UTSNITTNAVN });
    doc.catalog.set(PDFName.of(UTSNITTNAVN), doc.context.register(strøm));
  }
  const nøkkelId = input.cover.pseudonym?.nøkkelId;
  if (nøkkelId && NØKKELID.test(nøkkelId)) doc.catalog.set(PDFName.of(NØKKELNAVN), PDFString.of(nøkkelId));
  doc.setTitle(`${input.cover.sourceName} (renset kopi)`);
  doc.setProducer("Vuzuv");
  const nå = new Date();
  doc.setCreationDate(nå);
  doc.setModificationDate(nå);
  doc.setCreator("Vuzuv");
  doc.setAuthor("");
  doc.setSubject(
    input.blackout && !input.pseudonym
      ? "Renset kopi med svart sladd."
      : `Renset kopi. Personopplysninger er byttet ut med ${input.pseudonym ? "pseudonymer" : "merkelapper"}.`,
  );
  return doc.save();
}

/** A page's own text as an invisible layer, without codes or boxes: the text layer of a restored page. */
export function tegnUsynligTekst(side: PDFPage, helvetica: PDFFont, oppsett: Sideoppsett): void {
  // Without spans the layer draws plain runs only, in Helvetica.
  tegnTekstlag(side, { helvetica } as Skrifter, oppsett, [], {} as Renseinput);
}

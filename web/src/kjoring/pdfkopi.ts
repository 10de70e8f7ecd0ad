// PDF copies: the source is never edited. Its pages are rendered, the boxes
// of the values burnt into the pixels, and a new document is written from
// those images under our own text layer with codes where the values stood;
// the cleaned text of the whole file goes beside it.
import { erFunntype, funntyper } from "../detect/funn";
import { bildekodek, type Rgba } from "../documents/bildeleser";
import { pdfAdvarsler, pdfMetadata } from "../documents/pdfegenskaper";
import { pdfFeltbokser } from "../documents/pdffelt";
import { lesetekst, sladdBilde, type Sladdeanalyse } from "../documents/bildesladd";
import { boksIPiksler, pdfDpi, pdfSidebilder } from "../documents/pdfsidebilder";
import { skrivRensetPdf, type Forklaring } from "../documents/pdfskriver";
import { pdfSiderSomTekst, pdfTekst, type Sideoppsett, type Sidespenn } from "../documents/pdftekst";
import { forseglUtsnitt } from "../documents/utsnitt";
import { utenFargeprofil } from "../documents/jpegdpi";
import { rettTekst } from "../documents/merkelapper";
import type { Spennfinner } from "../revisjon/kopikontroll";
import { gjemKildeside, lesSomSkannet } from "./kildelesing";
import { kodelisteTekst, kortBildekoder, utenVariant as kodeUtenVariant } from "../koder/koder";
import { rensFilnavn, utenStier } from "./kopinavn";
import { hjemmelFor, kortHjemmel } from "./leveranse";
import { IkkeSkrevet, type Kjørekontekst, type Klarkopi, type Kopimaker, type Skannefil } from "./kopimaker";
import { somMerkelappfil, tillatteAntall } from "./beholdte";
import { rettPdfSpenn, type Pdfspenn } from "../retningslinjer/rettinger";


/**
 * The spans of every page, found over the joined page texts so that a value
 * the scan saw is found at the same place; a span over a page break is split.
 */
export function spennPerSide(sider: Sideoppsett[], finn: Spennfinner): Sidespenn[][] {
  const { text, pageStarts } = pdfSiderSomTekst(sider);
  const ut: Sidespenn[][] = sider.map(() => []);
  for (const s of finn(text)) {
    sider.forEach((side, i) => {
      const a = pageStarts[i];
      const start = Math.max(s.start, a);
      const end = Math.min(s.end, a + side.text.length);
      if (start < end) ut[i].push({ start: start - a, end: end - a, token: s.token });
    });
  }
  for (const l of ut) l.sort((x, y) => x.start - y.start || x.end - y.end);
  return ut;
}

/** The code without its variant letters: "[PERSON_1b]" counts as "[PERSON_1]". */
function utenVariant(token: string): string {
  return token.replace(/^(\[[A-ZÆØÅ][A-ZÆØÅ.-]*_[0-9]+)[a-z]{1,2}\]$/u, "$1]");
}

function typenavn(token: string): string {
  const t = /^\[([A-ZÆØÅ.-]+)_/u.exec(token)?.[1];
  const type = Object.entries(funntyper).find(([, v]) => v.token === t)?.[0];
  return type && erFunntype(type) ? funntyper[type].label : "Opplysning";
}

/** Each code of the spans once with its count, most used first, then by code. */
export function forklaring(spenn: readonly Sidespenn[][]): Forklaring[] {
  const antall = new Map<string, number>();
  for (const s of spenn.flat()) antall.set(utenVariant(s.token), (antall.get(utenVariant(s.token)) ?? 0) + 1);
  const nb = new Intl.Collator("nb");
  return [...antall]
    .map(([token, count]) => ({ token, label: typenavn(token), count }))
    .sort((a, b) => b.count - a.count || nb.compare(a.token, b.token));
}

/**
 * The labels burnt into redacted images: with black redaction and a legal basis
 * the short basis of each code (the standard's on boxes without a code), with
 * black redaction alone none, full pseudonym codes shortened, otherwise the
 * code without its variant letters.
 */
export function sladdemerker(k: Kjørekontekst): { hjemler?: Record<string, string>; merke?: (token: string) => string | undefined; utenMerke?: string } {
  if (k.valg.kodeform === "full") return { merke: kortBildekoder(k.motor.koder ?? [])?.merke };
  if (k.valg.kodeform !== "svart") return { merke: k.valg.kodeform === "kort" ? kodeUtenVariant : undefined };
  const hjemler = k.valg.hjemler;
  if (!hjemler || !k.valg.hjemmel) return { merke: () => undefined };
  const standard = kortHjemmel(hjemmelFor(k.valg.hjemmel, ""));
  return { hjemler, merke: (token) => hjemler[token] ?? standard, utenMerke: standard };
}

/** Each span with the stored code of the raw span it lies in: the code the corrections count. */
function medRaa(spenn: readonly Sidespenn[], raa: readonly Sidespenn[]): Pdfspenn[] {
  return spenn.map((s) => ({ ...s, raa: raa.find((r) => r.start <= s.start && s.end <= r.end)?.token }));
}

/**
 * The spans of the text layer and of the page readings with the file's
 * corrections; what the keep list keeps is taken out of both, so a kept value
 * is neither boxed nor coded.
 */
export function rettedePdfSpenn(
  k: Kjørekontekst, fil: Skannefil, sider: Sideoppsett[], lag: Sidespenn[][], lesninger: (string | undefined)[], ocr: Sidespenn[][],
): { lag: Sidespenn[][]; ocr: Sidespenn[][] } {
  const raa = k.motor.raaFinner?.(fil.id);
  if (k.rettinger.length === 0 || !raa || !k.motor.raaBlokkfinner) return { lag, ocr };
  const raaLag = spennPerSide(sider, raa);
  const mf = somMerkelappfil(fil);
  const r = rettPdfSpenn(
    mf,
    { lag: lag.map((l, i) => medRaa(l, raaLag[i])), sider: ocr.map((l, i) => medRaa(l, lesninger[i] === undefined ? [] : raa(lesninger[i]!))) },
    { lag: sider.map((s) => s.text), analyser: lesninger },
    k.motor.raaBlokkfinner(mf),
    k.rettinger,
  );
  const utenRaa = (l: Pdfspenn[]): Sidespenn[] => l.map(({ start, end, token }) => ({ start, end, token }));
  // Spans inside a kept place of the file's text (the text layer leads it) go too.
  const beholdte = k.beholdte(fil);
  const { text, pageStarts } = pdfSiderSomTekst(sider);
  const iLaget = beholdte.length > 0 && mf.text.startsWith(text);
  const ute = (s: Sidespenn, side: number) =>
    iLaget && beholdte.some((b) => b.start <= s.start + pageStarts[side] && s.end + pageStarts[side] <= b.end);
  return { lag: r.lag.map((l, i) => utenRaa(l).filter((s) => !ute(s, i))), ocr: r.sider.map(utenRaa) };
}

export const sladdPdf: Kopimaker = async (k: Kjørekontekst, fil: Skannefil) => {
  const plan = k.plan.navn.get(fil.id)!;
  const kopinavn = plan.hoved;
  const svart = k.valg.kodeform === "svart";
  // With a pseudonym key the covered pixels are kept, sealed, so that the key holder can restore the pages.
  const nokkel = svart ? undefined : k.motor.nokkel;
  const kilde = await lesSomSkannet(fil);
  for (const a of await pdfAdvarsler(kilde)) k.notater.push(`${kopinavn} — ${a}`);
  const sider = await pdfTekst(kilde);
  // The page readings' spans are found up front: the corrections count them with the text layer's.
  const lesninger = sider.map((_, i) => {
    const a = fil.bildesider?.find((b) => b.side === i)?.analyse as Sladdeanalyse | undefined;
    return a && (a as { stottet?: boolean }).stottet !== false ? lesetekst(a).text : undefined;
  });
  const funnet = rettedePdfSpenn(
    k, fil, sider, spennPerSide(sider, k.motor.finner(fil.id)), lesninger,
    lesninger.map((t) => (t === undefined ? [] : k.motor.finner(fil.id)(t))),
  );
  const spans = funnet.lag;
  const legend = forklaring(spans);
  const { skjult, beholdte } = k.skjul(fil);
  const kodet = k.motor.navn(rettTekst(await k.motor.kodTekst(fil.id, skjult?.tekst ?? fil.text ?? "", skjult), k.valg.rettinger ?? [], fil.id));
  const renset = skjult ? skjult.tilbake(kodet) : kodet;
  // Short codes: the PDF gets code-list pages, the text beside it the list in text form.
  const rader = await k.variantRader([spans.flat().map((s) => s.token).join(" "), renset], await k.kortKodeliste(fil));
  const liste = k.kodeliste(rader);
  const sidetekst = rader.length
    ? `${renset.replace(/\s+$/u, "")}\n\n${kodelisteTekst(rader, "tekst", ";", "\n", liste.innledning)}\n`
    : renset;
  const { hjemler, merke, utenMerke } = sladdemerker(k);
  const dpi = (i: number) => pdfDpi(sider[i]);
  const felt = pdfFeltbokser(sider, spans);
  // The pages the verifier compares with their source: drawn here once for both.
  const somKilde = fil.sjekksum === undefined || !k.valg.ocr ? undefined : {
    sider: new Set((fil.bildesider ?? []).filter((b) => b.analyse.stottet !== false && b.side !== undefined).map((b) => b.side!)),
    gi: (side: number, piksler: Rgba) => gjemKildeside(fil.sjekksum!, side, piksler),
  };
  const bilder = await pdfSidebilder(kilde, { dpi, felt, merke: svart ? () => undefined : (token) => token, lerret: nokkel ? bildekodek : undefined, somKilde });
  // Pages the scan read as images: the values of their reading are covered in the page image too.
  const typer = new Set(k.valg.typer ?? k.skanning.typer);
  const medTvang = ["fnr", "dnr", "kontonr"].some((t) => typer.has(t));
  let tvungne = 0;
  for (const side of fil.bildesider ?? []) {
    const i = side.side ?? -1;
    if (!bilder[i] || side.analyse.stottet === false) continue;
    const analyse: Sladdeanalyse = medTvang ? side.analyse : { ...side.analyse, tvang: [] };
    const ocrSpenn = funnet.ocr[i] ?? [];
    tvungne += analyse.tvang?.length ?? 0;
    if (!ocrSpenn.length && !analyse.tvang?.length && !analyse.ansikter?.length && !analyse.slør?.length && !analyse.blokk?.length) continue;
    const skala = dpi(i) / 72;
    const sladdet = await sladdBilde({
      // Our canvas's own picture: decoded without its colour tag, the web view's costly transform.
      bytes: utenFargeprofil(bilder[i].bilde),
      analyse,
      spans: ocrSpenn,
      format: "image/jpeg",
      merke,
      utenMerke,
      dekket: felt[i].map((b) => boksIPiksler(b, sider[i].height, skala)),
      taVare: !!nokkel,
    });
    bilder[i] = { ...bilder[i], bilde: sladdet.bytes, utsnitt: [...bilder[i].utsnitt, ...sladdet.utsnitt] };
  }
  const pseudonym = nokkel
    ? {
        utsnitt: await forseglUtsnitt(nokkel, {
          art: "pdf",
          forside: false,
          sider: bilder.map((b) => ({ bredde: b.bredde, høyde: b.høyde, lag: b.utsnitt })),
          tekstlag: sider,
          egenskaper: { ...(await pdfMetadata(kilde)) },
        }),
      }
    : undefined;
  const pdf = await skrivRensetPdf({
    layouts: sider,
    renderPage: (i) => bilder[i].bilde,
    spans,
    pseudonym,
    forside: false,
    blackout: svart,
    blackoutTekst: hjemler ? (token) => hjemler[token] : undefined,
    kodeliste: rader.length ? { ...liste, kolonner: [...liste.kolonner], rader: rader.map(([a, b]) => [a, b]) } : undefined,
    appendix: svart ? undefined : renset,
    cover: {
      sourceName: rensFilnavn(fil.name, k.motor.navn),
      date: new Date().toLocaleDateString("nb-NO"),
      engine: "norske regler",
      pages: sider.length,
      replaced: legend.reduce((s, e) => s + e.count, 0),
      legend,
      pseudonym: pseudonym && k.motor.nokkelId ? { nøkkelId: k.motor.nokkelId } : undefined,
    },
  });
  // A kept value stands in the PDF's text layer and in its appendix, once in the text beside it.
  const tillatt = (ganger: number) => tillatteAntall(k.motor.finner(fil.id), beholdte.map((b) => [b.text, ganger] as const));
  // Both are verified before either is written: a text the verifier refuses leaves no PDF behind.
  const klarPdf = await k.kontrollerEnKopi(fil, kopinavn, pdf, undefined, undefined, tillatt(svart ? 1 : 2));
  const sidenavn = svart ? undefined : (plan.side ?? kopinavn.replace(/\.pdf$/i, "-renset.txt"));
  let klarTekst: Klarkopi | undefined;
  let tekstfeil: unknown;
  if (sidenavn) {
    try {
      klarTekst = await k.kontrollerEnKopi(fil, sidenavn, new TextEncoder().encode(sidetekst), sidetekst, undefined, tillatt(1));
    } catch (e) {
      if (e instanceof IkkeSkrevet) throw e;
      tekstfeil = e;
    }
  }
  await klarPdf.skriv();
  if (sidenavn) {
    try {
      if (!klarTekst) throw tekstfeil;
      await klarTekst.skriv();
    } catch (e) {
      const melding = utenStier(e instanceof Error ? e.message : String(e), [k.mappe, k.skanning.kilde]);
      k.noter("delvis", `${kopinavn} — teksten ved siden av («-renset.txt») kunne ikke skrives: ${melding}`);
    }
  }
  return tvungne;
};

// Workbook steps of the deep clean: numbers as the cells show them, cells whose
// value no longer fits their type, and the caches that hold copies of cell
// values outside the cells (pivot caches, chart caches).
import { eksterneTallkandidater, formatkodeFor, isoDatoKandidater, tallkandidater } from "../documents/arbeidsbok";
import { dekodEntiteter, escapeAttributt, escapeXml } from "../documents/xmltekst";
import { settInnKoder, type Spenn } from "../koder/spenn";

type Finn = (tekst: string) => Spenn[];

const CELLE = /<(c|cell)(?=[\s/>])([^>]*?)(\/>|>([\s\S]*?)<\/\1\s*>)/g;
const VERDI = /<v(?:\s[^>]*)?>([\s\S]*?)<\/v\s*>/;
const FORMEL = /<f(?=[\s>/])[^>]*?(?:\/>|>[\s\S]*?<\/f\s*>)/;
const typeAv = (attr: string) => /\st\s*=\s*"([^"]*)"/.exec(attr)?.[1] ?? "n";
const utenType = (attr: string) => attr.replace(/\st\s*=\s*"[^"]*"/, "");
const attributt = (attr: string, navn: string) => {
  const m = new RegExp(`\\s${navn}\\s*=\\s*"([^"]*)"`).exec(attr);
  return m ? dekodEntiteter(m[1]) : undefined;
};
const erTall = (v: string) => v.trim() !== "" && Number.isFinite(Number(v));

/** The first cleaned form, or undefined when the finder finds a value in none of them. */
function førsteRensede(former: string[], finn: Finn): string | undefined {
  for (const f of former) {
    const spenn = finn(f);
    if (spenn.length) return settInnKoder(f, spenn);
  }
  return undefined;
}

/** A worksheet cell as an inline string, an external-link cell as a formula-result string. */
function strengcelle(navn: string, attr: string, tekst: string, formel = ""): string {
  if (navn === "cell" || formel) return `<${navn}${utenType(attr)} t="str">${formel}<v>${escapeXml(tekst)}</v></${navn}>`;
  return `<${navn}${utenType(attr)} t="inlineStr"><is><t xml:space="preserve">${escapeXml(tekst)}</t></is></${navn}>`;
}

/**
 * Number, text and date cells tested in every form they can show; the first
 * form with a value is cleaned and the cell becomes a string holding it, its
 * formula dropped (a code is no result the formula gives).
 */
export function rensVisteTall(xml: string, finn: Finn, formater: string[], dato1904: boolean, ekstern: boolean): string {
  if (!xml.includes("<v")) return xml;
  return xml.replace(CELLE, (hele, navn: string, attr: string, _slutt: string, innhold: string | undefined) => {
    if (innhold === undefined) return hele;
    const type = typeAv(attr);
    if (type !== "n" && type !== "str" && type !== "d") return hele;
    const v = VERDI.exec(innhold);
    if (!v || v[1].trim() === "") return hele;
    const verdi = dekodEntiteter(v[1]);
    const former =
      type === "n" ? (ekstern ? eksterneTallkandidater(verdi) : tallkandidater(verdi, formatkodeFor(attr, formater), dato1904)) : type === "d" ? isoDatoKandidater(verdi) : [verdi];
    const renset = førsteRensede(former, finn);
    return renset === undefined ? hele : strengcelle(navn, attr, renset);
  });
}

function passerTypen(type: string, verdi: string): boolean {
  if (verdi.trim() === "") return true;
  switch (type) {
    case "n":
      return erTall(verdi);
    case "b":
      return /^(?:0|1|true|false)$/.test(verdi.trim());
    case "e":
      return verdi.startsWith("#");
    case "d":
      return /^\d{4}-\d{2}-\d{2}(?:T\d{2}:\d{2}(?::\d{2}(?:\.\d+)?)?(?:Z|[+-]\d{2}:\d{2})?)?$|^\d{2}:\d{2}(?::\d{2}(?:\.\d+)?)?$/.test(verdi.trim());
    default:
      return true;
  }
}

/** A cell whose value no longer fits its type (a code in a number cell) becomes a string, so Excel opens the file without repairing it. */
export function reparerCeller(xml: string): string {
  if (!xml.includes("<v")) return xml;
  return xml.replace(CELLE, (hele, navn: string, attr: string, _slutt: string, innhold: string | undefined) => {
    if (innhold === undefined) return hele;
    const type = typeAv(attr);
    if (type === "s" || type === "str" || type === "inlineStr") return hele;
    const v = VERDI.exec(innhold);
    const verdi = v ? dekodEntiteter(v[1]) : "";
    if (passerTypen(type, verdi)) return hele;
    return strengcelle(navn, attr, verdi, FORMEL.exec(innhold)?.[0] ?? "");
  });
}

// ---------------------------------------------------------------- pivot caches

const ELEMENT = (navn: string) => new RegExp(`<(${navn})(?=[\\s/>])([^>]*?)(\\/>|>([\\s\\S]*?)<\\/\\1\\s*>)`, "g");
const ELEMENTER = ELEMENT("s|n|d|b|e|m");
const POSTELEMENTER = ELEMENT("x|s|n|d|b|e|m");
const DELTE = /<sharedItems(?=[\s/>])([^>]*?)(\/>|>([\s\S]*?)<\/sharedItems\s*>)/;
const AVLEDET = /\s(?:containsSemiMixedTypes|containsNonDate|containsDate|containsString|containsMixedTypes|containsNumber|containsInteger|minValue|maxValue|minDate|maxDate)\s*=\s*"[^"]*"/g;

/** What an item becomes: its new string text, or undefined when it stays. */
type Elementtest = (art: string, v: string) => string | undefined;

/** One item (shared or of a record) as a string item when the test gives it a text. */
function byttElement(hele: string, art: string, attr: string, slutt: string, test: Elementtest): string {
  if (art !== "n" && art !== "d") return hele;
  const v = attributt(attr, "v");
  if (v === undefined) return hele;
  const ny = test(art, v);
  if (ny === undefined) return hele;
  const resten = attr.replace(/\sv\s*=\s*"[^"]*"/, "");
  return slutt === "/>" ? `<s v="${escapeAttributt(ny)}"${resten}/>` : `<s v="${escapeAttributt(ny)}"${resten}${slutt.replace(/<\/[nd]\s*>$/, "</s>")}`;
}

/** The shared items' type flags and bounds, from the items that remain. */
function delteAttributter(attr: string, innhold: string): string {
  const arter = new Set<string>();
  const tall: number[] = [];
  const datoer: string[] = [];
  for (const m of innhold.matchAll(ELEMENTER)) {
    if (m[1] === "m") continue;
    arter.add(m[1]);
    const v = attributt(m[2], "v") ?? "";
    if (m[1] === "n" && erTall(v)) tall.push(Number(v));
    if (m[1] === "d") datoer.push(v);
  }
  let ut = attr.replace(AVLEDET, "");
  ut += ' containsSemiMixedTypes="1" containsNonDate="1"';
  if (arter.has("d")) ut += ' containsDate="1"';
  ut += ' containsString="1"';
  if (arter.size > 1) ut += ' containsMixedTypes="1"';
  if (tall.length) {
    ut += ' containsNumber="1"';
    if (tall.every(Number.isInteger)) ut += ' containsInteger="1"';
    ut += ` minValue="${Math.min(...tall)}" maxValue="${Math.max(...tall)}"`;
  }
  if (datoer.length) {
    datoer.sort();
    ut += ` minDate="${escapeAttributt(datoer[0])}" maxDate="${escapeAttributt(datoer[datoer.length - 1])}"`;
  }
  return ut;
}

/** A grouping range whose start or end shows a value loses its bounds, and the "<" and ">" groups keep only their sign. */
function rensGruppe(felt: string, viser: (art: string, v: string) => boolean): string {
  return felt.replace(/<fieldGroup(?=[\s>])[^>]*>[\s\S]*?<\/fieldGroup\s*>/, (gruppe) => {
    const rangePr = /<rangePr(?=[\s/>])[^>]*>/.exec(gruppe)?.[0];
    if (!rangePr) return gruppe;
    const grenser = [["n", "startNum"], ["n", "endNum"], ["d", "startDate"], ["d", "endDate"]] as const;
    if (!grenser.some(([art, navn]) => {
      const v = attributt(rangePr, navn);
      return v !== undefined && viser(art, v);
    })) return gruppe;
    const ny = rangePr.replace(/\s(?:startNum|endNum|startDate|endDate|autoStart|autoEnd)\s*=\s*"[^"]*"/g, "");
    return gruppe.replace(rangePr, ny).replace(/<groupItems(?=[\s>])[^>]*>[\s\S]*?<\/groupItems\s*>/, (g) =>
      g.replace(/(<s(?=[\s/>])[^>]*\sv\s*=\s*")(&lt;|&gt;|<|>)[^"]*"/g, "$1$2\""),
    );
  });
}

export interface Pivotresultat {
  definisjon: string;
  poster?: string;
  endret: boolean;
}

/**
 * Items of a pivot cache (shared items and records) in which a value shows,
 * in the forms the field's number format gives, become string items with the
 * cleaned form; the shared items' flags and bounds follow, and a changed cache
 * is refreshed when Excel opens it. `test` decides per field.
 */
export function rensPivotbuffer(definisjon: string, poster: string | undefined, test: (felt: number) => Elementtest): Pivotresultat {
  let endret = false;
  const felttester: Elementtest[] = [];
  let feltnr = 0;
  const nyDef = definisjon.replace(/<cacheField(?=[\s/>])([^>]*?)(\/>|>([\s\S]*?)<\/cacheField\s*>)/g, (hele, _a: string, _s: string, indre: string | undefined) => {
    const t = test(feltnr++);
    felttester.push(t);
    if (indre === undefined) return hele;
    let ny = indre.replace(DELTE, (delte, attr: string, slutt: string, elementer: string | undefined) => {
      if (elementer === undefined) return delte;
      const nye = elementer.replace(ELEMENTER, (e, art: string, ea: string, es: string) => byttElement(e, art, ea, es, t));
      const minMaks = ["minValue", "maxValue"].some((n) => {
        const v = attributt(attr, n);
        return v !== undefined && !erTall(v);
      });
      if (nye === elementer && !minMaks) return delte;
      return `<sharedItems${delteAttributter(attr, nye)}>${nye}</sharedItems>`;
    });
    ny = rensGruppe(ny, (art, v) => t(art, v) !== undefined);
    if (ny === indre) return hele;
    const start = hele.indexOf(">") + 1;
    return hele.slice(0, start) + ny + hele.slice(start + indre.length);
  });
  if (nyDef !== definisjon) endret = true;
  let nyePoster = poster;
  if (poster !== undefined) {
    nyePoster = poster.replace(/<r(?=[\s>])([^>]*)>([\s\S]*?)<\/r\s*>/g, (hele, attr: string, indre: string) => {
      let i = 0;
      const ny = indre.replace(POSTELEMENTER, (e, art: string, ea: string, es: string) => {
        const t = (felttester[i] ??= test(i));
        i++;
        return byttElement(e, art, ea, es, t);
      });
      return ny === indre ? hele : `<r${attr}>${ny}</r>`;
    });
    if (nyePoster !== poster) endret = true;
  }
  // A changed cache is built again from the cleaned cells when Excel opens it.
  const medOppfrisking = endret && nyDef.length ? nyDef.replace(/<pivotCacheDefinition(?=[\s>])([^>]*?)(\s*\/?>)/, (h, a: string, s: string) => (/\srefreshOnLoad\s*=/.test(a) ? h.replace(/\srefreshOnLoad\s*=\s*"[^"]*"/, ' refreshOnLoad="1"') : `<pivotCacheDefinition${a} refreshOnLoad="1"${s}`)) : nyDef;
  return { definisjon: medOppfrisking, poster: nyePoster, endret };
}

/** The test of one field: number and date items in the forms the field's format shows them. */
export function pivotfelttest(format: string, dato1904: boolean, finn: Finn): Elementtest {
  return (art, v) => førsteRensede(art === "n" ? tallkandidater(v, format, dato1904) : isoDatoKandidater(v), finn);
}

/** After the XML cleaner: number items that now hold a code are strings, and bounds that hold one go. */
export function pivotKoderTilStrenger(xml: string): string {
  const kode: Elementtest = (art, v) => (art === "n" && !erTall(v) ? v : undefined);
  if (/<pivotCacheDefinition(?=[\s>])/.test(xml)) return rensPivotbuffer(xml, undefined, () => kode).definisjon;
  if (/<pivotCacheRecords(?=[\s>])/.test(xml)) return rensPivotbuffer("", xml, () => kode).poster ?? xml;
  return xml;
}

/** The fields of a pivot cache definition: name and number format id, in order. */
export function pivotfelt(definisjon: string): { navn: string; format: number }[] {
  return [...definisjon.matchAll(/<cacheField(?=[\s/>])([^>]*?)\/?>/g)].map((m) => ({
    navn: attributt(m[1], "name") ?? "",
    format: Number(attributt(m[1], "numFmtId") ?? 0),
  }));
}

// ---------------------------------------------------------------- chart caches

/**
 * Number caches of charts (`numCache`, `numLit`, `numDim`): a point whose
 * value is no number (a code put in by the cleaner) is removed, and so is one
 * in which a value shows in the cache's format (an identity number charted
 * as a number); the chart is drawn again from the cleaned cells.
 */
export function rensDiagrambuffere(xml: string, finn: Finn): string {
  if (!/(?:numCache|numLit|numDim)[\s>]/.test(xml)) return xml;
  return xml.replace(/<((?:[\w.-]+:)?)(numCache|numLit|numDim)(?=[\s>])([^>]*)>([\s\S]*?)<\/\1\2\s*>/g, (hele, p: string, navn: string, attr: string, indre: string) => {
    const felles = dekodEntiteter(new RegExp(`<${p}formatCode(?:\\s[^>]*)?>([\\s\\S]*?)</${p}formatCode\\s*>`).exec(indre)?.[1] ?? attributt(attr, "formatCode") ?? "General");
    const ny = indre.replace(new RegExp(`<${p}pt(?=[\\s/>])([^>]*?)(?:\\/>|>([\\s\\S]*?)<\\/${p}pt\\s*>)`, "g"), (pt, pa: string, pi: string | undefined) => {
      const v = dekodEntiteter(new RegExp(`<${p}v(?:\\s[^>]*)?>([\\s\\S]*?)</${p}v\\s*>`).exec(pi ?? "")?.[1] ?? pi ?? "").trim();
      if (!erTall(v)) return "";
      const format = attributt(pa, "formatCode") ?? felles;
      return førsteRensede(tallkandidater(v, format), finn) === undefined ? pt : "";
    });
    return ny === indre ? hele : `<${p}${navn}${attr}>${ny}</${p}${navn}>`;
  });
}

// Detection in folder and file names: every component of every path is read
// as a small text, and the findings belong to the pseudo-file of paths.
import { entityKeyFor, nyFunnId, type Funn } from "./funn";
import { finnFunn, STIFIL } from "./finnfunn";
import { erEtternavn, erFornavn, erOstasiatiskEtternavn } from "./leksikon";
import { erIkkeNavn, erPartikkel } from "./ordtester";
import { erKategoriord } from "./sensitiv";

export const KJENTE_FILENDELSER: ReadonlySet<string> = new Set(
  ("pdf doc docx docm dot dotx dotm odt ott rtf txt text md csv tsv xls xlsx xlsm xlsb xltx xltm ods " +
    "ppt pptx pptm pps ppsx ppsm pot potx potm odp key pages numbers msg eml emlx mbox vcf ics " +
    "html htm xml json png jpg jpeg jpe gif bmp tif tiff heic heif webp svg avif ico psd " +
    "zip rar 7z gz tgz tar bz2 xz mp3 mp4 m4a m4v mov avi wav aac flac ogg wmv mkv webm " +
    "log ini cfg dat bak tmp lnk url webloc icloud epub mobi ps eps ai indd dwg dxf sql db sqlite " +
    "js mjs ts css py sh bat exe dmg pkg app iso p7s p7m sig asice bdoc sosi gpx kml").split(" "),
);

const erKjentEndelse = (e: string) =>
  KJENTE_FILENDELSER.has(e.toLowerCase()) && (e === e.toLowerCase() || e === e.toUpperCase());

const normalisert = (t: string) => t.replace(/[\s._-]+/gu, " ").trim().toLowerCase();
const erNavn = (w: string) => erFornavn(w) || erEtternavn(w) || erOstasiatiskEtternavn(w) || /^(?:O['’]|Mc|Mac)\p{Lu}\p{Ll}+$/u.test(w);

/** A person found in a name, cut into its runs of name words. */
export function delNavnIFilnavn(f: Funn): Funn[] {
  if (f.type !== "person") return [f];
  const tokens: { s: number; e: number; w: string; etter: string }[] = [];
  for (const m of f.text.matchAll(/[^\s._]+/gu)) {
    const r = /[\p{L}\p{N}](?:.*[\p{L}\p{N}])?/u.exec(m[0]);
    if (!r) continue;
    const s = m.index + r.index;
    tokens.push({ s, e: s + r[0].length, w: r[0], etter: m[0].slice(r.index + r[0].length) });
  }
  const navn = tokens.map(() => false);
  tokens.forEach((t, i) => {
    const forrige = tokens[i - 1];
    const neste = tokens[i + 1];
    const stort = /^\p{Lu}\p{L}*$/u.test(t.w) && !/\d/.test(t.w);
    navn[i] =
      erNavn(t.w) ||
      (forrige !== undefined && erFornavn(forrige.w) && !erIkkeNavn(t.w)) ||
      (t.etter.startsWith(",") && neste !== undefined && erFornavn(neste.w) && stort && !erIkkeNavn(t.w)) ||
      (i > 0 && navn[i - 1] && stort && t.w.length <= 3 && !erIkkeNavn(t.w));
  });
  // Particles between two name words belong to the name.
  for (let i = 0; i < tokens.length; i++) {
    if (navn[i] || !erPartikkel(tokens[i].w)) continue;
    let j = i;
    while (j < tokens.length && !navn[j] && erPartikkel(tokens[j].w)) j++;
    if (i > 0 && navn[i - 1] && j < tokens.length && navn[j]) for (let k = i; k < j; k++) navn[k] = true;
  }
  if (navn.every(Boolean)) return [f];
  const ut: Funn[] = [];
  for (let i = 0; i < tokens.length; i++) {
    if (!navn[i]) continue;
    let j = i;
    while (j + 1 < tokens.length && navn[j + 1]) j++;
    const text = f.text.slice(tokens[i].s, tokens[j].e);
    const resten: Funn = { ...f };
    delete resten.helhet;
    ut.push({ ...resten, id: nyFunnId(), text, start: f.start + tokens[i].s, end: f.start + tokens[j].e, entityKey: entityKeyFor("person", text) });
    i = j;
  }
  return ut;
}

const ER_DATO = /^(?:19|20)\d\d(?:0[1-9]|1[0-2])(?:0[1-9]|[12]\d|3[01])$/;

/** The findings of the names in the given paths, one per entity, each spanning its own text. */
export function stiFunn(stier: readonly string[], fileId = STIFIL): Funn[] {
  const ut: Funn[] = [];
  const nokler = new Set<string>();
  for (const sti of stier) {
    const deler = sti.normalize("NFC").split(/[/\\]+/u).filter((d) => d !== "");
    const mappenavn = deler.length === 1 && /[/\\]$/u.test(sti);
    deler.forEach((del, i) => {
      const lesninger: { tekst: string; del: boolean }[] = [];
      const leggTil = (tekst: string, del: boolean) => {
        lesninger.push({ tekst, del });
        if (/[._]/.test(tekst)) lesninger.push({ tekst: tekst.replace(/[._]+/g, " "), del: true });
      };
      const siste = i === deler.length - 1 && !mappenavn;
      const endelse = siste ? /\.([A-Za-z0-9]{1,5})$/.exec(del) : null;
      if (endelse && !erKjentEndelse(endelse[1])) leggTil(del, true);
      leggTil(endelse ? del.slice(0, endelse.index) : del, mappenavn);
      const sett = new Set<string>();
      const kandidater: Funn[] = [];
      for (const l of lesninger) {
        if (l.tekst.trim() === "") continue;
        for (const f of finnFunn(l.tekst, fileId)) {
          if (f.type === "phone" && ER_DATO.test(f.text.replace(/\D/g, ""))) continue;
          kandidater.push(...(l.del ? delNavnIFilnavn(f) : [f]));
        }
      }
      const personer = kandidater.filter((f) => f.type === "person").map((f) => normalisert(f.text));
      for (const f of kandidater) {
        const n = normalisert(f.text);
        if (sett.has(n)) continue;
        if (f.type === "person" && personer.some((p) => p.length > n.length && ` ${p} `.includes(` ${n} `))) continue;
        sett.add(n);
        // A folder called Epikrise holds health papers; the word itself names no one's health.
        if (f.type === "health" && erKategoriord(f.text)) continue;
        if (nokler.has(f.entityKey)) continue;
        nokler.add(f.entityKey);
        ut.push({ ...f, start: 0, end: f.text.length });
      }
    });
  }
  return ut;
}

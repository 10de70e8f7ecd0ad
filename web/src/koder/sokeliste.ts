// Which findings are one entity, and the search list: every surface form of
// every reviewed value to look for in every file, with whose code replaces it
// and when an occurrence counts.
import { repareresFodselsnummer, erSvenskPersonnummer } from "../detect/sjekker";
import { STIFIL } from "../detect";
import { entityKeyFor, type Funn } from "../detect/funn";
import { ordtester as o } from "./ordtester";
import { finnForekomster, leggTil } from "./forekomster";
import type { Kodekart } from "./koder";
import { beholdteForekomster } from "./kontekst";
import { foldetTekst, liten, sokeform } from "../grunn/sokeform";
import type { Sokeliste, Sokeord } from "./sokeord";

export type { Sokeliste, Sokeord };

export { STIFIL };

export interface Kildefil {
  id: string;
  text: string;
  blocks?: { cell?: { sheet?: string; col?: string | number }; start?: number; end?: number }[];
}

const erKjentNavn = (ord: string): boolean => o.erFornavn(ord) || o.erEtternavn(ord);

// ---------------------------------------------------------------------------
// Aliases

function foldOrd(ord: string): string {
  let ut = "";
  for (const c of ord) {
    if ("æøåÆØÅ".includes(c)) ut += c;
    else if (c === "ł" || c === "Ł") ut += "l";
    else if (c === "ß") ut += "ss";
    else if (c === "đ" || c === "Đ") ut += "d";
    else if (c === "ı") ut += "i";
    else ut += c.normalize("NFD").replace(/[\u0300-\u036f]/g, "");
  }
  return liten(ut).replace(/\.$/, "");
}

const GENERASJON = /(?:^|\s)(?:jr|junior|sr|senior|d\.y|d\.e)\.?$/i;

export function navnealias(funn: Funn[]): Map<string, string> {
  const navn: { key: string; ord: string[]; kapitler: boolean }[] = [];
  const sett = new Set<string>();
  // A name counts as written in capitals only when no finding of it has a lower-case letter.
  const småSkrevet = new Set(funn.filter((f) => /\p{Ll}/u.test(f.helhet ?? f.text)).map((f) => f.entityKey));
  for (const f of funn) {
    if (f.type !== "person" || !f.entityKey.startsWith("person:") || sett.has(f.entityKey)) continue;
    sett.add(f.entityKey);
    const verdi = f.entityKey.slice(7);
    if (GENERASJON.test(verdi)) continue;
    const ord = verdi.split(" ").filter(Boolean).map(foldOrd);
    if (ord.length < 2 || ord.length > 5 || ord[ord.length - 1].length < 2) continue;
    const skrevet = f.helhet ?? f.text;
    navn.push({ key: f.entityKey, ord, kapitler: ord.length === 2 && !skrevet.includes(",") && !småSkrevet.has(f.entityKey) });
  }
  const alias = new Map<string, string>();
  if (navn.length < 2) return alias;
  const sig = (ord: string[]): string => ord[0] + ord[ord.length - 1];
  const vanlige = new Set(navn.filter((n) => !n.kapitler).map((n) => sig(n.ord)));
  for (const n of navn) {
    if (n.kapitler && !vanlige.has(sig(n.ord)) && vanlige.has(sig([...n.ord].reverse()))) n.ord = [...n.ord].reverse();
  }
  const grupper = new Map<string, typeof navn>();
  for (const n of navn) leggTil(grupper, sig(n.ord), n);
  for (const g of grupper.values()) {
    if (g.length < 2) continue;
    const midt = (n: (typeof navn)[number]): string[] => n.ord.slice(1, -1);
    const hode = g.reduce((a, b) =>
      midt(b).length > midt(a).length || (midt(b).length === midt(a).length && midt(b).join("").length > midt(a).join("").length) ? b : a,
    );
    const passer = (m: string[]): boolean => {
      let j = 0;
      for (const w of m) {
        while (j < midt(hode).length && !(midt(hode)[j] === w || (w.length === 1 && midt(hode)[j].startsWith(w)))) j++;
        if (j >= midt(hode).length) return false;
        j++;
      }
      return true;
    };
    if (!g.every((n) => passer(midt(n)))) continue;
    for (const n of g) if (n !== hode && n.key !== hode.key) alias.set(n.key, hode.key);
  }
  return alias;
}

export function navnefamilier(funn: Funn[]): Map<string, string> {
  const alias = navnealias(funn);
  const fornavn = new Map<string, Set<string>>();
  const etternavn = new Map<string, { keys: Set<string>; gitte: Set<string> }>();
  for (const f of funn) {
    if (f.type !== "person") continue;
    const key = alias.get(f.entityKey) ?? f.entityKey;
    let skrevet = (f.helhet ?? f.text).trim();
    let suffiks = "";
    const g = /,?\s(jr|junior|sr|senior|d\.y|d\.e)\.?$/i.exec(skrevet);
    if (g) {
      suffiks = liten(g[1]).replace(/[\s,.]/g, "");
      skrevet = skrevet.slice(0, g.index).trim();
    }
    let gitt: string;
    let etter: string;
    if (skrevet.includes(",")) {
      etter = skrevet.slice(0, skrevet.indexOf(",")).trim().split(/\s+/)[0] ?? "";
      gitt = skrevet.slice(skrevet.indexOf(",") + 1).trim().split(/\s+/)[0] ?? "";
    } else {
      const ord = skrevet.split(/\s+/);
      if (ord.length < 2) continue;
      gitt = ord[0];
      etter = ord[ord.length - 1];
    }
    if (!gitt || !etter) continue;
    if (/^\p{Lu}\p{Ll}*$/u.test(gitt) && /^\p{Lu}\p{Ll}/u.test(etter)) {
      const s = fornavn.get(liten(gitt)) ?? new Set();
      s.add(key);
      fornavn.set(liten(gitt), s);
    }
    if (/^\p{Lu}\p{Ll}{2,}$/u.test(etter)) {
      const e = etternavn.get(liten(etter)) ?? { keys: new Set(), gitte: new Set() };
      e.keys.add(key);
      e.gitte.add(liten(gitt) + (suffiks ? ` ${suffiks}` : ""));
      etternavn.set(liten(etter), e);
    }
  }
  const familier = new Map<string, string>();
  for (const [navn, e] of etternavn) {
    if (e.keys.size < 2) continue;
    const hele = [...e.gitte].filter((g) => !/^\p{L}\.?$/u.test(g));
    const bokstaver = [...e.gitte].filter((g) => /^\p{L}\.?$/u.test(g) && !hele.some((h) => h.startsWith(g[0])));
    if (new Set([...hele, ...bokstaver.map((b) => b[0])]).size >= 2) familier.set(navn, entityKeyFor("person", navn));
  }
  for (const [navn, keys] of fornavn) {
    if (keys.size >= 2 && !familier.has(navn)) familier.set(navn, entityKeyFor("person", navn));
  }
  return familier;
}

// ---------------------------------------------------------------------------
// Name parts

const PARTIKLER = new Set(["al", "el", "ul", "abu", "abd", "ben", "bin", "ibn", "bint", "ait", "ou"]);
const STOR_SMÅ = /^\p{Lu}\p{Ll}{2,}$/u;

function utenEiendom(skrevet: string): string {
  const m = /(\p{Lu}[\p{L}-]*?)(['’]?s)$/u.exec(skrevet);
  if (!m) return skrevet;
  const stamme = m[1];
  const del = stamme.split("-").pop() ?? stamme;
  const hel = stamme + m[2];
  if ((erKjentNavn(stamme) || erKjentNavn(del)) && !erKjentNavn(hel.replace(/['’]/g, ""))) return skrevet.slice(0, m.index) + stamme;
  return skrevet;
}

const SITATTEGN = /^[«"“]+|[»"”]+$/gu;
// The small particles of European surnames, which go with the surname when it is written alone (advokat von Hirsch).
const SMÅ_PARTIKLER = /^(?:van|von|de|der|den|da|di|du|del|della|dos|das|la|le|ter|ten|zu)$/u;

export function navnedeler(funn: Pick<Funn, "text" | "helhet" | "skrivemåter" | "fileId">): string[] {
  const ut = new Set<string>();
  const former = [funn.helhet ?? funn.text, ...(funn.skrivemåter ?? [])];
  for (const rå of former) {
    const skrevet = utenEiendom(rå.trim());
    const ord = skrevet.split(/[\s,;]+/).filter(Boolean);
    const flereOrd = ord.length > 1;
    // A nickname within the name is a part of it without its quotes (Theo «Turbo» Kristiansen).
    for (const w of skrevet.split(/[\s,;-]+/).map((o) => o.replace(SITATTEGN, "")).filter(Boolean)) {
      if (w.length >= 4 && /^\p{Lu}/u.test(w) && !o.erProduktnavn(w)) ut.add(w);
      // A given name of two letters (Bo, Ea) only from a name of more words, and judged as a word-like one where it is met.
      if (flereOrd && /^\p{Lu}\p{Ll}$/u.test(w) && o.erFornavn(w) && !o.erKortStoppord(w) && !o.erIkkeNavn(w)) ut.add(w);
      if (/^\p{Lu}\p{Ll}{2}$/u.test(w) && !o.erProduktnavn(w)) {
        if (o.erOrdliktFornavn(w)) {
          if (flereOrd) ut.add(w);
        } else if (
          (!o.erKortStoppord(w) || (flereOrd && /^(?:Jan|Tor|Ole)$/.test(w))) &&
          !o.erIkkeNavn(w) &&
          !o.erVanligOrd(w)
        )
          ut.add(w);
      }
    }
    for (let i = 1; i < ord.length - 1; i++) {
      if (!SMÅ_PARTIKLER.test(ord[i]) || SMÅ_PARTIKLER.test(ord[i - 1])) continue;
      let j = i;
      while (j < ord.length - 1 && SMÅ_PARTIKLER.test(ord[j])) j++;
      if (STOR_SMÅ.test(ord[j])) ut.add(ord.slice(i, j + 1).join(" "));
    }
    for (const w of ord) {
      const d = w.split("-");
      if (d.length !== 2 || !STOR_SMÅ.test(d[1])) continue;
      if (PARTIKLER.has(liten(d[0]))) ut.add(w);
      else if (STOR_SMÅ.test(d[0]) && !o.erProduktnavn(d[0]) && !o.erProduktnavn(d[1])) ut.add(w);
    }
  }
  const skrevet = (funn.helhet ?? funn.text).trim();
  const navnOrd = skrevet.split(/\s+/);
  const forste = navnOrd[0];
  const siste = navnOrd[navnOrd.length - 1];
  return [...ut].filter((del) => {
    if (o.erYrkesord(del)) return false;
    if (funn.fileId === STIFIL && o.erIkkeNavn(del)) return false;
    if (
      !skrevet.includes(",") &&
      del === forste &&
      /^\p{Lu}/u.test(del) &&
      o.erIkkeNavn(del) &&
      !o.erTvetydigNavn(del) &&
      !(o.erFornavn(siste) && !o.erEtternavn(siste))
    )
      return false;
    return true;
  });
}

// ---------------------------------------------------------------------------
// The search list

const FORKORTELSER = new Set(
  "NAV PPT BUP DPS MVA HMS IKT CEO CFO COO CTO BMI EKG ALS OCD AAP UDI UNE PDF XML CSV NOK USD EUR SEK DKK ASA ANS ENK ETA LAR LIS RUS SFO KID OCR".split(" "),
);
const PRONOMEN_RELASJON = /(?<!\p{L})(?:han|hun|ham|henne|hans|hennes|mor|far|mora|faren|moren|sønn|datter|pasienten|kunden|eleven|klienten|barnet|he|she|him|her|his)(?!\p{L})/iu;
const SELSKAP = /(?:^|\s)(?:AS|ASA|ANS|DA|SA|BA|NUF|AB|Ltd|GmbH|Inc|LLC)$|kommune|fylke|sykehus|skole|universitet|direktorat|departement|etaten|stiftelse/iu;

interface Bygger {
  liste: Map<string, Sokeord>;
}

function flettFlagg(eks: Sokeord, ny: Sokeord): void {
  eks.alene = eks.alene && ny.alene;
  eks.medPerson = eks.medPerson && ny.medPerson;
  eks.bakMerkelapp = eks.bakMerkelapp && ny.bakMerkelapp;
  eks.iRad = eks.iRad || ny.iRad;
  eks.iCelle = eks.iCelle || ny.iCelle;
  const varigStor = eks.type === "person" && eks.text.length <= 3 && o.erOrdliktFornavn(eks.text);
  eks.stor = varigStor ? eks.stor || ny.stor : eks.stor && ny.stor;
  if (ny.celler) eks.celler = [...(eks.celler ?? []), ...ny.celler.filter((c) => !eks.celler?.some((d) => d[0] === c[0] && d[1] === c[1]))];
  if (!eks.reserve && ny.reserve) eks.reserve = ny.reserve;
  if (!eks.iFilen && ny.iFilen) eks.iFilen = ny.iFilen;
}

function legg(b: Bygger, ny: Sokeord): void {
  if (!ny.text) return;
  const nokkel = `${ny.entityKey}\u0000${ny.text}`;
  const eks = b.liste.get(nokkel);
  if (eks) flettFlagg(eks, ny);
  else b.liste.set(nokkel, { ...ny, alene: !!ny.alene, medPerson: !!ny.medPerson, bakMerkelapp: !!ny.bakMerkelapp, stor: !!ny.stor });
}

function ensomOnly(f: Funn): boolean {
  return !!f.alene && !f.helhet && !f.text.split(/[\s-]+/).some((w) => w && erKjentNavn(w));
}

function personStor(f: Funn, verdi: string): boolean {
  if (f.fileId === STIFIL && o.erVanligKodeord(verdi)) return true;
  if (/^\p{Lu}\p{Ll}{1,2}$/u.test(verdi) && !erKjentNavn(verdi)) return true;
  return /^\p{Lu}\p{Ll}+$/u.test(verdi) && !erKjentNavn(verdi) && !o.erTvetydigNavn(verdi) && o.erOrdbokord(verdi);
}

function normalFnr(v: string): string | undefined {
  let d = /\p{L}/u.test(v) ? repareresFodselsnummer(v) ?? "" : v.replace(/\D/g, "");
  if (d.length === 13 && /^\d{4}(?:19|20)/.test(d)) d = d.slice(0, 4) + d.slice(6);
  return d.length === 11 ? d : undefined;
}

function ekstraFormer(f: Funn, legg1: (text: string, mer?: Partial<Sokeord>) => void): void {
  const v = f.text;
  switch (f.type) {
    case "fnr":
    case "dnr":
    case "kontonr": {
      const n = f.type === "kontonr" ? v.replace(/\D/g, "") : normalFnr(v);
      if (n && n.length === 11 && n !== v) legg1(n);
      if (f.type !== "kontonr" && n?.startsWith("0")) legg1(n.slice(1));
      break;
    }
    case "phone": {
      const m = /^(?:\+47|0047)[\s.-]*(.*)$/.exec(v.trim());
      if (m && m[1].replace(/\D/g, "").length === 8) legg1(m[1]);
      break;
    }
    case "idnr": {
      if (/^\d{6,9}$/.test(v)) {
        const uten = v.replace(/^0+/, "");
        if (uten.length >= 6 && uten !== v) legg1(uten);
        if (v.length < 9 && !v.startsWith("0")) legg1(v.padStart(9, "0"));
      }
      let d = v.replace(/[^\p{L}\p{N}]/gu, "").toUpperCase();
      if (/^(?:19|20)\d{10}$/.test(d) && erSvenskPersonnummer(d)) d = d.slice(2);
      if (d !== v && d.length >= 6) legg1(d);
      break;
    }
    case "address": {
      const m = /^(.*?\p{L}.*?\s\d+\s?\p{L}?)\s*,\s*\d{4}\s+\p{L}/u.exec(v);
      if (m && m[1].length >= 6) legg1(m[1].trim());
      break;
    }
    case "date": {
      const m =
        /(\d{1,2}[./-]\d{1,2}[./-]\d{2,4}|\d{1,2}\.?\s+\p{L}+\s+\d{4}|\d{4}-\d{2}-\d{2})$/u.exec(v.trim());
      if (m && m[1] !== v.trim()) legg1(m[1]);
      break;
    }
  }
}

export function bareIFiler(funn: Funn[]): Map<string, Set<string>> {
  const ut = new Map<string, Set<string>>();
  if (!funn.some((f) => f.idDokument || (f.type === "merknad" && f.source === "modell"))) return ut;
  const perEntitet = new Map<string, Funn[]>();
  for (const f of funn) leggTil(perEntitet, f.entityKey, f);
  for (const [key, fs] of perEntitet) {
    const bundet = fs.every(
      (f) =>
        (f.type === "idnr" && f.idDokument && !/\d{6,}/.test(f.text.replace(/\d{1,2}[./-]\d{1,2}[./-]\d{2,4}|\d{1,2}:\d{2}/g, " "))) ||
        (f.type === "merknad" && f.source === "modell"),
    );
    if (bundet) ut.set(key, new Set(fs.map((f) => f.fileId)));
  }
  return ut;
}

export interface Navnesjekk {
  (navn: string): boolean;
}

export function byggSokeliste(funn: Funn[], filer?: Kildefil[], navnesjekk?: Navnesjekk): Sokeliste {
  // A name the user bound to a person adds no search entry of its own: it only says who the name is in its file.
  const godtatt = funn.filter((f) => f.accepted && !f.bundetNavn);
  const alias = navnealias(godtatt);
  const familier = navnefamilier(godtatt);
  const b: Bygger = { liste: new Map() };

  // Owners of name parts: the entity with the most findings.
  const antall = new Map<string, number>();
  for (const f of godtatt) if (f.type === "person" && !ensomOnly(f)) antall.set(f.entityKey, (antall.get(f.entityKey) ?? 0) + 1);
  const eier = new Map<string, string>();
  // For each shared given name, per file, the persons bearing it that the file names.
  const bærereIFil = new Map<string, Map<string, Set<string>>>();
  const delerAv = new Map<Funn, string[]>();
  // Many findings of one value read the same: each such reading is taken once.
  const delerFor = new Map<string, string[]>();
  for (const f of godtatt) {
    if (f.type !== "person" || ensomOnly(f)) continue;
    const lesning = JSON.stringify([f.fileId === STIFIL, f.helhet, f.text, f.skrivemåter]);
    let deler = delerFor.get(lesning);
    if (!deler) delerFor.set(lesning, (deler = navnedeler(f)));
    delerAv.set(f, deler);
    for (const d of deler) {
      const nå = eier.get(d);
      if (nå === undefined || (antall.get(f.entityKey) ?? 0) > (antall.get(nå) ?? 0)) eier.set(d, f.entityKey);
      if (!familier.has(liten(d))) continue;
      let perFil = bærereIFil.get(d);
      if (!perFil) bærereIFil.set(d, (perFil = new Map()));
      perFil.set(f.fileId, (perFil.get(f.fileId) ?? new Set<string>()).add(alias.get(f.entityKey) ?? f.entityKey));
    }
  }
  // The user's choices: per shared name, per file, the person it is there.
  const valgte = new Map<string, Map<string, string>>();
  for (const f of funn) {
    if (!f.accepted || !f.bundetNavn) continue;
    const navn = liten(f.text.trim());
    if (!valgte.has(navn)) valgte.set(navn, new Map());
    valgte.get(navn)!.set(f.fileId, alias.get(f.entityKey) ?? f.entityKey);
  }
  // A shared given name alone in a file that names only one of its bearers is that person, unless the user said who it is.
  const bundetFor = (d: string): Map<string, string> | undefined => {
    let bundet: Map<string, string> | undefined;
    for (const [fil, bærere] of bærereIFil.get(d) ?? []) if (bærere.size === 1) (bundet ??= new Map()).set(fil, [...bærere][0]);
    for (const [fil, nøkkel] of valgte.get(liten(d)) ?? []) (bundet ??= new Map()).set(fil, nøkkel);
    return bundet;
  };

  // A finding that reads as one before it (every field read below alike) adds nothing: the merge of flags is idempotent.
  const lagt = new Set<string>();
  for (const f of godtatt) {
    const like = JSON.stringify([
      f.entityKey, f.type, f.text, f.helhet, f.fileId === STIFIL, f.alene, f.medPerson, f.bakMerkelapp, f.iRad, f.celle, f.andreCeller, f.skrivemåter,
    ]);
    if (lagt.has(like)) continue;
    lagt.add(like);
    const verdi = f.helhet ?? f.text;
    const felles = { entityKey: f.entityKey, type: f.type };
    const hoved: Sokeord = {
      ...felles,
      text: verdi,
      alene: !!f.alene,
      medPerson: !!f.medPerson,
      bakMerkelapp: !!f.bakMerkelapp,
      iRad: !!f.iRad,
      celler: f.celle ? [f.celle] : undefined,
      stor: f.type === "person" && personStor(f, verdi),
    };
    legg(b, hoved);
    for (const c of f.andreCeller ?? []) legg(b, { ...hoved, celler: [c] });
    for (const s of f.skrivemåter ?? []) legg(b, { ...felles, text: s });
    ekstraFormer(f, (text, mer) => legg(b, { ...felles, text, ...mer }));

    if (f.helhet) {
      const t = f.text.trim();
      const delAvHele = f.type === "person" && (delerAv.get(f) ?? navnedeler(f)).includes(t);
      const kortNavneord = t.length <= 3 && o.erOrdliktFornavn(t);
      if (t.length >= 2 && (!delAvHele || kortNavneord)) legg(b, { ...felles, text: t, alene: true, iCelle: kortNavneord || undefined });
    }

    if (f.type === "person" && !ensomOnly(f)) {
      const navnOrd = verdi.trim().split(/\s+/);
      for (const d of delerAv.get(f) ?? []) {
        const familie = familier.get(liten(d));
        const egen = eier.get(d) ?? f.entityKey;
        const key = familie ?? egen;
        const stor =
          (f.fileId === STIFIL && o.erVanligKodeord(d)) ||
          d.length <= 3 ||
          (d === navnOrd[0] &&
            navnOrd.length >= 3 &&
            d.length < 7 &&
            o.erVanligOrd(d) &&
            !erKjentNavn(d) &&
            !o.ikkeNavneord(d) &&
            !o.erTittelord(d) &&
            !o.erSlektsord(d)) ||
          (/^\p{Lu}\p{Ll}+$/u.test(d) && !erKjentNavn(d) && !o.erTvetydigNavn(d) && o.erOrdbokord(d));
        const reserve = key !== egen ? egen : undefined;
        const iFilen = familie ? bundetFor(d) : undefined;
        legg(b, { text: d, entityKey: key, type: "person", stor, reserve, iFilen });
        const ascii = d.normalize("NFD").replace(/[\u0300-\u036f]/g, "").replace(/ø/g, "o").replace(/Ø/g, "O").replace(/æ/g, "ae").replace(/Æ/g, "Ae");
        if (ascii !== d) legg(b, { text: ascii, entityKey: key, type: "person", stor: true, reserve, iFilen });
      }
      const store = verdi.trim().split(/[\s-]+/);
      if ((store.length === 3 || store.length === 4) && store.every((w) => /^\p{Lu}/u.test(w))) {
        const init = store.map((w) => w[0]).join("");
        if (!FORKORTELSER.has(init) && !o.erVanligOrd(init) && !o.erOrdbokord(init))
          legg(b, { text: init, entityKey: alias.get(f.entityKey) ?? f.entityKey, type: "person", stor: true });
      }
    }
  }

  // Misspellings of long name parts in the file texts.
  if (filer?.length && eier.size <= 5000) feilstavinger(b, eier, filer);

  const liste: Sokeliste = [...b.liste.values()].sort((x, y) => y.text.length - x.text.length);

  const bare = bareIFiler(godtatt);
  const filerForNavn = new Map<string, Set<string>>();
  for (const f of godtatt) {
    if (f.type !== "person") continue;
    for (const w of (f.helhet ?? f.text).split(/\s+/))
      if (o.erOrdliktFornavn(w) || o.erNavneordSomOrd(w)) filerForNavn.set(w, (filerForNavn.get(w) ?? new Set()).add(f.fileId));
  }
  const kolonnerFor = tabellbundne(godtatt, filer);
  for (const s of liste) {
    const k = bare.get(s.entityKey);
    if (k) s.kunIFilene = k;
    if (s.type === "person" && (o.erOrdliktFornavn(s.text) || o.erNavneordSomOrd(s.text))) s.filer = filerForNavn.get(s.text) ?? new Set();
    const t = kolonnerFor.get(s.entityKey);
    if (t) {
      s.filer = t.filer;
      s.kolonner = t.kolonner;
    }
  }

  if (filer) liste.generelleFiler = generelleFiler(funn, filer);
  const nøkler = new Set(liste.map((s) => s.entityKey));
  liste.beholdteNavn = new Set(
    funn
      .filter((f) => f.type === "person" && !f.accepted && !nøkler.has(f.entityKey))
      .map((f) => foldetTekst(f.text).flat.replace(/[^\p{L}\p{N}]/gu, "")),
  );
  if (filer) {
    const { beholdt, byttesLikevel } = beholdteVerdier(funn, godtatt, liste, filer, navnesjekk);
    liste.beholdt = beholdt;
    liste.byttesLikevel = byttesLikevel;
  }
  return liste;
}

function tabellbundne(godtatt: Funn[], filer?: Kildefil[]): Map<string, { filer: Set<string>; kolonner: Map<string, Set<string>> }> {
  const ut = new Map<string, { filer: Set<string>; kolonner: Map<string, Set<string>> }>();
  const filMap = new Map((filer ?? []).map((f) => [f.id, f]));
  const utenKolonne = new Set<string>();
  for (const f of godtatt) {
    if ((f.type !== "saksnr" && f.type !== "postnr") || !f.bakMerkelapp || !f.iRad) continue;
    const post = ut.get(f.entityKey) ?? { filer: new Set(), kolonner: new Map() };
    post.filer.add(f.fileId);
    const blokk = filMap.get(f.fileId)?.blocks?.find((bl) => bl.cell && (bl.start ?? 0) <= f.start && f.end <= (bl.end ?? Infinity));
    const kol = blokk?.cell?.sheet !== undefined && blokk.cell.col !== undefined ? `${blokk.cell.sheet}:${blokk.cell.col}` : csvKolonne(filMap.get(f.fileId)?.text, f.start);
    if (kol === undefined) utenKolonne.add(`${f.entityKey}\u0000${f.fileId}`);
    else post.kolonner.set(f.fileId, (post.kolonner.get(f.fileId) ?? new Set()).add(kol));
    ut.set(f.entityKey, post);
  }
  for (const k of utenKolonne) {
    const [key, fil] = k.split("\u0000");
    ut.get(key)?.kolonner.delete(fil);
  }
  return ut;
}

function csvKolonne(tekst: string | undefined, start: number): string | undefined {
  if (!tekst) return undefined;
  const linjeStart = tekst.lastIndexOf("\n", start - 1) + 1;
  if (linjeStart === 0) return undefined;
  const forste = tekst.slice(0, tekst.indexOf("\n")).replace(/\r$/, "");
  const skille = [";", "\t", ","].find((s) => forste.includes(s));
  if (!skille) return undefined;
  const nr = tekst.slice(linjeStart, start).split(skille).length - 1;
  const h = forste.split(skille)[nr];
  return h === undefined ? undefined : `csv:${liten(h.trim().replace(/^"|"$/g, ""))}`;
}

function generelleFiler(funn: Funn[], filer: Kildefil[]): Set<string> {
  const medPerson = new Set(funn.filter((f) => f.type === "person").map((f) => f.fileId));
  const stinavn = funn.filter((f) => f.type === "person" && f.fileId === STIFIL).map((f) => liten(f.text));
  const ut = new Set<string>();
  for (const fil of filer) {
    if (fil.id === STIFIL || medPerson.has(fil.id)) continue;
    if ((fil.text.match(/\p{L}+/gu)?.length ?? 0) < 40) continue;
    if (PRONOMEN_RELASJON.test(fil.text)) continue;
    if (stinavn.some((n) => liten(fil.id).includes(n))) continue;
    ut.add(fil.id);
  }
  return ut;
}

// Deletion neighbourhoods: a word within one edit of a part shares a form with
// it after at most one deletion on each side, so lookups cost O(length).
function slettinger(ord: string): string[] {
  const ut = [ord];
  for (let i = 0; i < ord.length; i++) ut.push(ord.slice(0, i) + ord.slice(i + 1));
  return ut;
}

function ettRedigeringsSteg(a: string, b: string): boolean {
  if (a === b) return false;
  const la = a.length;
  const lb = b.length;
  if (Math.abs(la - lb) > 1) return false;
  let i = 0;
  while (i < Math.min(la, lb) && a[i] === b[i]) i++;
  if (la === lb) {
    if (a.slice(i + 1) === b.slice(i + 1)) return true;
    return a[i] === b[i + 1] && a[i + 1] === b[i] && a.slice(i + 2) === b.slice(i + 2);
  }
  return la > lb ? a.slice(i + 1) === b.slice(i) : a.slice(i) === b.slice(i + 1);
}

// Per UTF-16 unit: 1 letter or digit, 2 capital, 4 small letter; 8 once known.
const ordklasse = new Uint8Array(65536);
const BOKST_SIFF = /[\p{L}\p{N}]/u;
const klasseAvTegn = (c: string): number =>
  (BOKST_SIFF.test(c) ? 1 : 0) | (/\p{Lu}/u.test(c) ? 2 : 0) | (/\p{Ll}/u.test(c) ? 4 : 0);
const erParStart = (t: string, i: number): boolean =>
  (t.charCodeAt(i) & 0xfc00) === 0xd800 && (t.charCodeAt(i + 1) & 0xfc00) === 0xdc00;
function ordklasseVed(t: string, i: number): number {
  const k = t.charCodeAt(i);
  const kjent = ordklasse[k];
  if (kjent && (k & 0xfc00) !== 0xd800) return kjent;
  if (erParStart(t, i)) return klasseAvTegn(t.slice(i, i + 2));
  return (ordklasse[k] = klasseAvTegn(String.fromCharCode(k)) | 8);
}

/**
 * The words of a text written as a capital and five small letters or more,
 * standing alone (as /(?<!\p{L}|\p{N})\p{Lu}\p{Ll}{5,}(?!\p{L}|\p{N})/gu finds
 * them), in order: each run of letters and digits is read once, where the
 * pattern tried every place.
 */
export function storeOrd(t: string, ta: (ord: string, start: number) => void): void {
  const n = t.length;
  let i = 0;
  while (i < n) {
    let kl = ordklasseVed(t, i);
    if (!(kl & 1)) {
      i += erParStart(t, i) ? 2 : 1;
      continue;
    }
    const start = i;
    let passer = (kl & 2) !== 0;
    let små = 0;
    for (;;) {
      i += erParStart(t, i) ? 2 : 1;
      if (i >= n) break;
      kl = ordklasseVed(t, i);
      if (!(kl & 1)) break;
      if (kl & 4) små++;
      else passer = false;
    }
    if (passer && små >= 5) ta(t.slice(start, i), start);
  }
}

function feilstavinger(b: Bygger, eier: Map<string, string>, filer: Kildefil[]): void {
  const indeks = new Map<string, string[]>();
  for (const del of eier.keys()) {
    if (del.length < 7 || del.includes("-")) continue;
    for (const s of new Set(slettinger(del))) leggTil(indeks, s, del);
  }
  if (indeks.size === 0) return;
  const sett = new Set<string>();
  for (const fil of filer) {
    storeOrd(fil.text, (w, start) => {
      if (sett.has(w)) return;
      sett.add(w);
      if (eier.has(w)) return;
      const etter = fil.text.slice(start + w.length, start + w.length + 40);
      let treff: string | undefined;
      for (const s of new Set(slettinger(w))) {
        for (const del of indeks.get(s) ?? []) {
          if (del[0] === w[0] && w !== `${del}s` && ettRedigeringsSteg(w, del)) treff = del;
        }
        if (treff) break;
      }
      if (!treff) return;
      if (erKjentNavn(w) || o.erIkkeNavn(w) || o.erVanligOrd(w) || o.erVanligKodeord(w) || o.erSted(w)) return;
      if (SELSKAP.test(`${w}${/^ [A-ZÆØÅ][A-Za-z]{1,4}(?!\p{L})/u.exec(etter)?.[0] ?? ""}`)) return;
      legg(b, { text: w, entityKey: eier.get(treff)!, type: "person", stor: true });
    });
  }
}

// ---------------------------------------------------------------------------
// Kept values

const tettForm = (t: string): string => sokeform(t, true).replace(/[^\p{L}\p{N}]/gu, "");

/** The local part of an e-mail that reads as a handle of its own: it holds ".", "_" or "-" and has 5 characters or more. */
function lokaldel(s: Sokeord): string | undefined {
  if (s.type !== "email") return undefined;
  const del = s.text.slice(0, s.text.indexOf("@"));
  return s.text.includes("@") && del.length >= 5 && /[._-]/.test(del) ? del : undefined;
}

export function beholdteVerdier(
  alle: Funn[],
  godtatt: Funn[],
  liste: Sokeliste,
  filer: Kildefil[],
  navnesjekk?: Navnesjekk,
): { beholdt: Map<string, string[]>; byttesLikevel: Set<string> } {
  const beholdt = new Map<string, string[]>();
  const byttesLikevel = new Set<string>();
  const grupper = new Map<string, Funn[]>();
  for (const f of alle) {
    if (f.accepted || !f.text?.trim()) continue;
    leggTil(grupper, `${f.fileId}\u0000${f.entityKey}\u0000${f.text.trim()}`, f);
  }
  if (grupper.size === 0) return { beholdt, byttesLikevel };
  // Entries by plain and dense search form; e-mail local parts apart, for path names and kept e-mails.
  const etterForm = new Map<string, Sokeord[]>();
  const etterTett = new Map<string, Sokeord[]>();
  const etterLokaldel = new Map<string, Sokeord[]>();
  const tette = new Set<string>();
  for (const s of liste) {
    leggTil(etterForm, sokeform(s.text), s);
    const t = tettForm(s.text);
    if (t.length >= 2) {
      leggTil(etterTett, t, s);
      tette.add(t);
    }
    const del = lokaldel(s);
    if (del) {
      leggTil(etterLokaldel, sokeform(del), s);
      leggTil(etterLokaldel, tettForm(del), s);
      tette.add(tettForm(del));
    }
  }
  const godtattIFil = new Set(godtatt.map((f) => `${f.fileId}\u0000${f.entityKey}`));
  const tekstIFil = new Set(godtatt.map((f) => `${f.fileId}\u0000${sokeform(f.text)}`));
  const filMap = new Map(filer.map((f) => [f.id, f]));

  // Whether the finder, run over the finding's block (or 400 characters around it), puts one of these entities over it.
  const finnerOver = (f: Funn, nøkler: Set<string>): boolean => {
    const fil = filMap.get(f.fileId);
    if (!fil) return false;
    const blokk = fil.blocks?.find((b) => b.start !== undefined && b.end !== undefined && b.start <= f.start && f.end <= b.end);
    const fra = blokk?.start ?? Math.max(0, f.start - 400);
    const til = blokk?.end ?? Math.min(fil.text.length, f.end + 400);
    const kart: Kodekart = new Map([...nøkler].map((k) => [k, "\u0000"]));
    return finnForekomster(fil.text.slice(fra, til), liste, kart, f.fileId).some((sp) => sp.start < f.end - fra && sp.end > f.start - fra);
  };

  for (const gruppe of grupper.values()) {
    const f = gruppe[0];
    const tekst = f.text.trim();
    const treff = [...(etterForm.get(sokeform(tekst)) ?? []), ...(etterTett.get(tettForm(tekst)) ?? [])];
    if (f.fileId === STIFIL) treff.push(...(etterLokaldel.get(sokeform(tekst)) ?? []), ...(etterLokaldel.get(tettForm(tekst)) ?? []));
    if (treff.length && f.fileId === STIFIL && navnesjekk?.(f.text)) {
      for (const g of gruppe) byttesLikevel.add(g.id);
      continue;
    }
    if (treff.length) {
      const annen = treff.some((s) => s.entityKey !== f.entityKey);
      const ogsåGodtatt = godtattIFil.has(`${f.fileId}\u0000${f.entityKey}`) || tekstIFil.has(`${f.fileId}\u0000${sokeform(f.text)}`);
      if (annen || ogsåGodtatt || f.type !== "email") {
        const nøkler = new Set(treff.map((s) => s.entityKey));
        const tatt = gruppe.filter((g) => finnerOver(g, nøkler));
        if (tatt.length) {
          for (const g of f.type === "email" ? gruppe : tatt) byttesLikevel.add(g.id);
          continue;
        }
      }
    }
    if (f.type !== "email") continue;
    // A kept e-mail that holds a listed value: replaced when an accepted finding inside it sits in one of its clean occurrences, else kept whole.
    const tett = tettForm(tekst);
    if (![...tette].some((t) => tett.includes(t))) continue;
    const filtekst = filMap.get(f.fileId)?.text ?? "";
    const inni = godtatt.filter((a) => a.fileId === f.fileId && tettForm(a.text).length >= 2 && tett.includes(tettForm(a.text)));
    const forekomster = beholdteForekomster(filtekst, [tekst]).filter((b) => b.rene);
    if (forekomster.some((b) => inni.some((a) => a.start < b.end && a.end > b.start))) {
      for (const g of gruppe) byttesLikevel.add(g.id);
      continue;
    }
    const l = beholdt.get(f.fileId) ?? [];
    if (!l.includes(tekst)) l.push(tekst);
    beholdt.set(f.fileId, l);
  }
  return { beholdt, byttesLikevel };
}

// Norwegian prose as users' documents have it, for the detection benches: the
// public-kind documents of navneprove/sjangre/ (news, opinion, minutes,
// reports, blogs; bokmål and nynorsk) with their marked names drawn again from
// the name lists, and identity numbers, phones, e-mail and street addresses
// planted between paragraphs. Deterministic for a given seed.
import { readdirSync, readFileSync } from "node:fs";
import { etternavnliste } from "../src/detect/leksikon/etternavn.data";
import { fornavnliste } from "../src/detect/leksikon/fornavn.data";
import { stedsnavn } from "../src/detect/leksikon/steder.data";
import { lagFnr, lagKontonr } from "../src/detect/provetall";

const MAPPE = new URL("./navneprove/sjangre/", import.meta.url).pathname;
const MERKE = /\[([^\]|]+)\|(\w*)\]/g;

const ordliste = (l: string) => l.split(/\s+/).filter(Boolean);
const stor = (s: string) => s.charAt(0).toLocaleUpperCase("nb-NO") + s.slice(1);

/** About `tegn` characters of whole documents, with the count of planted values. */
export function lagProsatekst(tegn: number, r: () => number): { tekst: string; plantet: number } {
  const dokumenter = readdirSync(MAPPE).filter((f) => f.endsWith(".txt")).sort().map((f) => readFileSync(MAPPE + f, "utf8"));
  const fornavn = ordliste(fornavnliste), etternavn = ordliste(etternavnliste);
  const steder = ordliste(stedsnavn).filter((s) => /^[a-zæøå]{4,}$/.test(s)).map(stor);
  const velg = <T>(l: readonly T[]) => l[Math.floor(r() * l.length)];
  const tall = (n: number) => Array.from({ length: n }, () => Math.floor(r() * 10)).join("");

  // Half the marked names stay as written; the rest get a first name and surnames from the lists.
  const nyttNavn = (vis: string) => r() < 0.5 ? vis : vis.split(" ")
    .map((o, i) => (/\.$/.test(o) || !/^\p{Lu}/u.test(o) ? o : i === 0 ? velg(fornavn) : velg(etternavn))).join(" ");
  const person = () => `${velg(fornavn)} ${velg(etternavn)}`;
  const adresse = () => `${velg(steder)}${velg(["gata", "veien", " gate", "vegen"])} ${1 + Math.floor(r() * 120)}, ${tall(4)} ${velg(steder)}`;
  const planter: (() => string)[] = [
    () => `${person()} (f. ${lagFnr(r)}) har klaget på vedtaket.`,
    () => { const f = lagFnr(r); return `Fødselsnummeret hans er ${f.slice(0, 6)} ${f.slice(6)}, opplyste ${velg(fornavn)}.`; },
    () => `Kontakt ${person()} på telefon ${velg(["9", "4"])}${tall(2)} ${tall(2)} ${tall(3)} eller ${velg(fornavn).toLowerCase()}.${velg(etternavn).toLowerCase()}@eksempel.no.`,
    () => `${person()} bor i ${adresse()}, og naboen ${velg(fornavn)} har mobil +47 ${tall(3)} ${tall(2)} ${tall(3)}.`,
    () => `Brevet ble sendt til ${person()}, ${adresse()}.`,
    () => { const k = lagKontonr(r); return `Erstatningen utbetales til ${velg(fornavn)}s konto ${k.slice(0, 4)} ${k.slice(4, 6)} ${k.slice(6)}.`; },
    () => `Ifølge ${person()} og ${person()} var D-nummer ${lagFnr(r, "dnr")} registrert på feil adresse.`,
  ];

  const deler: string[] = [];
  let lengde = 0, plantet = 0;
  while (lengde < tegn) {
    const navngitt = velg(dokumenter).replace(MERKE, (_, vis: string) => nyttNavn(vis));
    const avsnitt = navngitt.split("\n\n").map((a) => {
      if (r() >= 0.2) return a;
      plantet++;
      return `${a}\n\n${velg(planter)()}`;
    });
    const d = avsnitt.join("\n\n") + "\n\n";
    deler.push(d);
    lengde += d.length;
  }
  return { tekst: deler.join(""), plantet };
}

// Detection groups: the user switches groups of finding types on and off.
import { bareSifre, sjekkFodselsnummer } from "./sjekker";
import type { Funn, Funntypeid } from "./funn";

export type Gruppeid =
  | "navn" | "fnr" | "kontakt" | "helse" | "setninger" | "skilt" | "penger" | "hemmelig" | "sted"
  | "dato" | "jobb" | "alder" | "org" | "sak";

export interface Gruppe {
  id: Gruppeid;
  label: string;
  hint: string;
  typer: readonly Funntypeid[];
  standard: boolean;
}

const GRUPPER: readonly Readonly<Gruppe>[] = Object.freeze([
  { id: "navn", label: "Navn", hint: "Personnavn", typer: ["person"], standard: true },
  { id: "fnr", label: "Fødselsnummer", hint: "F-nr, D-nr, pass og andre ID-numre", typer: ["fnr", "dnr", "idnr"], standard: true },
  { id: "kontakt", label: "Telefon og e-post", hint: "", typer: ["phone", "email"], standard: true },
  { id: "helse", label: "Sensitiv", hint: "Helse, fagforening, tro og straff", typer: ["health"], standard: true },
  { id: "setninger", label: "Private setninger", hint: "Hele setninger og merknader om en person", typer: ["merknad"], standard: true },
  { id: "skilt", label: "Bilskilt", hint: "Kjennemerker, også på bilder", typer: ["kjennemerke"], standard: true },
  { id: "penger", label: "Konto", hint: "Kontonummer og IBAN", typer: ["kontonr", "iban"], standard: true },
  { id: "hemmelig", label: "Hemmeligheter", hint: "Passord og nøkler", typer: ["secret"], standard: true },
  { id: "sted", label: "Adresse og sted", hint: "Gate, postnr, by", typer: ["address", "postnr"], standard: true },
  { id: "dato", label: "Datoer", hint: "", typer: ["date"], standard: false },
  { id: "jobb", label: "Yrke og relasjon", hint: "Stilling, verge, leder", typer: ["yrke", "relasjon"], standard: false },
  { id: "alder", label: "Alder", hint: "", typer: ["alder"], standard: false },
  { id: "org", label: "Arbeidsplass", hint: "Virksomhet og org.nr", typer: ["virksomhet", "orgnr"], standard: false },
  { id: "sak", label: "Saksnummer", hint: "Saks- og sporingsnummer", typer: ["saksnr"], standard: false },
].map((g) => Object.freeze(g as Gruppe)));

export type Valgte = ReadonlySet<string>;

export function gruppeliste(): readonly Readonly<Gruppe>[] {
  return GRUPPER;
}

export function finnGruppe(id: string): Readonly<Gruppe> | undefined {
  return GRUPPER.find((g) => g.id === id);
}

export function standardTyper(): Set<Funntypeid> {
  return new Set(GRUPPER.filter((g) => g.standard).flatMap((g) => g.typer));
}

export function alleTyper(): Set<Funntypeid> {
  return new Set(GRUPPER.flatMap((g) => g.typer));
}

/** The chosen types of a set of group ids. */
export function typerForGrupper(ider: Iterable<string>): Set<Funntypeid> {
  const ut = new Set<Funntypeid>();
  for (const id of ider) for (const t of finnGruppe(id)?.typer ?? []) ut.add(t);
  return ut;
}

export function gruppePa(gruppe: Readonly<Gruppe>, valgte: Valgte): boolean {
  return gruppe.typer.every((t) => valgte.has(t));
}

export function ingenGruppePa(valgte: Valgte): boolean {
  return !GRUPPER.some((g) => g.typer.some((t) => valgte.has(t)));
}

export function ingentingValgt(valgte: Valgte, funn: readonly Funn[]): boolean {
  return ingenGruppePa(valgte) && !funn.some((f) => f.accepted);
}

export function iGruppene(funn: Funn, valgte: Valgte): boolean {
  if (valgte.has(funn.type)) return true;
  const idValgt = valgte.has("fnr") || valgte.has("dnr");
  if (funn.fødselsdato && idValgt) return true;
  if (funn.personreferanse && valgte.has("idnr")) return true;
  // A valid national identity number written 4-2-5 is typed as an account
  // number; it must not stay in the clear when only the identity group is on.
  if (funn.type === "kontonr" && idValgt && sjekkFodselsnummer(bareSifre(funn.text)).ok) return true;
  return false;
}

export function metodelinjer(
  valgte: Valgte, ikkeByttetIStier: readonly string[] = [], godtatteTyper: readonly string[] = [],
): string[] {
  const av = GRUPPER.filter((g) => !gruppePa(g, valgte));
  if (av.length === 0) return ["Metode: Full rens."];
  let enkelttreff = false;
  const navn = av.map((g) => {
    let n = g.label;
    if (g.typer.some((t) => godtatteTyper.includes(t) && !valgte.has(t))) {
      n += " (enkelttreff satt til «Byttes»)";
      enkelttreff = true;
    }
    if (g.typer.some((t) => ikkeByttetIStier.includes(t))) n += " (også i mappe- og filnavn)";
    return n;
  });
  return [
    `Metode: Egendefinert. Ikke renset for: ${navn.join(", ")}.`,
    "Det som hører til disse gruppene, er satt til «Beholdes» og er ikke kontrollert" +
      (enkelttreff ? ", utenom enkelttreffene som er satt til «Byttes»." : "."),
  ];
}

export function ingenGrupperTekst(): string {
  return "Ingen grupper er valgt, så ingenting ville blitt byttet ut. Slå på det som skal vekk.";
}

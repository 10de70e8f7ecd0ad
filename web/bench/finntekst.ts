// The texts of bench/finn.ts, shared with the precheck test (src/detect/regler/forkrav.test.ts):
// ordinary Norwegian prose with planted identifiers, and a mixed text of mail headers,
// addresses, phones and table rows.
import { lagFnr, lagIban, lagKontonr, lagOrgnr } from "../src/detect/provetall";
import { setninger } from "./norsktekst";

/** About `tegn` characters: paragraphs of four sentences, a quarter of them planted values. */
export function lagFinntekst(tegn: number, r: () => number): { tekst: string; plantet: number } {
  const velg = <T>(l: readonly T[]) => l[Math.floor(r() * l.length)];
  const planter: (() => string)[] = [
    () => `Fødselsnummer: ${lagFnr(r)}.`,
    () => { const f = lagFnr(r); return `Pasientens fnr er ${f.slice(0, 6)} ${f.slice(6)}.`; },
    () => `D-nummer ${lagFnr(r, "dnr")} er registrert.`,
    () => { const k = lagKontonr(r); return `Beløpet overføres til konto ${k.slice(0, 4)}.${k.slice(4, 6)}.${k.slice(6)}.`; },
    () => `IBAN: ${lagIban(lagKontonr(r))}`,
    () => `Leverandøren har org.nr ${lagOrgnr(r)}.`,
    () => `Send svar til kari.nordmann${Math.floor(r() * 1000)}@eksempel.no innen fredag.`,
    () => `Saksnr: 2024/${10000 + Math.floor(r() * 89999)}`,
    () => `Bilen med kjennemerke EL ${10000 + Math.floor(r() * 89999)} sto parkert.`,
  ];
  const deler: string[] = [];
  let lengde = 0;
  let plantet = 0;
  while (lengde < tegn) {
    const avsnitt: string[] = [];
    for (let i = 0; i < 4; i++) {
      if (r() < 0.25) {
        avsnitt.push(velg(planter)());
        plantet++;
      } else avsnitt.push(velg(setninger));
    }
    const s = avsnitt.join(" ") + "\n\n";
    deler.push(s);
    lengde += s.length;
  }
  return { tekst: deler.join(""), plantet };
}

/** `n` mails of eleven lines: headers, greeting, an address with a phone, a table row, a closing. */
export function blandetTekst(n: number): string {
  return Array.from({ length: n }, (_, i) => [
    `Fra: Kari Nordmann <kari.nordmann${i}@eksempel.no>`, "Til: Ola Hansen <ola.hansen@eksempel.no>", `Emne: Sak ${i}`, "",
    "Hei Ola,", `Kari Hansen bor i Storgata ${i % 90 + 1}, 0155 Oslo, tlf 99 88 ${String(i % 100).padStart(2, "0")} 11.`,
    "Navn\tTelefon\tFødselsdato", `Per Olsen\t4${String(i).padStart(7, "0")}\t12.03.1985`, "Med vennlig hilsen", "Kari", "",
  ].join("\n")).join("\n");
}

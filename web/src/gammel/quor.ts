// The named-entity runner's answer as findings: only the types it is trusted
// with, each value checked the way the rules check it, placed at every
// occurrence of its text.
import { entityKeyFor, type Funn, type Funntypeid, type RaaFunn } from "../detect/funn";
import { slaSammenFunn } from "../detect/pass";
import { bareSifre, erKontonr, erOrgnr, sjekkFodselsnummer } from "../detect/sjekker";

/** One item of `quor_finn`'s answer. */
export interface Quorfunn {
  type: string;
  text: string;
  score: number | null;
}

function typeFor(type: string, tekst: string): Funntypeid | null {
  switch (type) {
    case "no_national_id": {
      const s = sjekkFodselsnummer(tekst);
      return s.ok ? (s.dnummer ? "dnr" : "fnr") : null;
    }
    case "no_bank_account":
      return erKontonr(tekst) ? "kontonr" : null;
    case "no_org_number":
      return erOrgnr(tekst) ? "orgnr" : null;
    case "no_phone_local":
    case "phone_e164": {
      let s = bareSifre(tekst);
      if (s.length === 10 && s.startsWith("47")) s = s.slice(2);
      return /^[2-9]\d{7}$/.test(s) ? "phone" : null;
    }
    case "email":
      return tekst.includes("@") && !/\s/.test(tekst) ? "email" : null;
    default:
      return null;
  }
}

const tillit = (score: number | null) => Math.min(0.92, Math.max(0.6, score ?? 0.8));

/** The runner's items for one file's text as accepted findings, overlaps resolved. */
export function quorTilFunn(svar: readonly Quorfunn[], tekst: string, fileId: string): Funn[] {
  const raa: RaaFunn[] = [];
  for (const item of svar) {
    const verdi = item.text.trim();
    if (verdi.length < 3) continue;
    const type = typeFor(item.type, verdi);
    if (!type) continue;
    for (let fra = tekst.indexOf(verdi); fra >= 0; fra = tekst.indexOf(verdi, fra + verdi.length)) {
      raa.push({ type, text: verdi, start: fra, end: fra + verdi.length, confidence: tillit(item.score), source: "quor" });
    }
  }
  return slaSammenFunn(raa).map((f) => ({
    ...f,
    id: `quor-${f.start}-${f.type}`,
    fileId,
    accepted: true,
    entityKey: entityKeyFor(f.type, f.text),
  }));
}

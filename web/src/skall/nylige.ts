// The recent projects' wording: display name, the part of the path that tells
// two equal names apart, and the summary line of a row.

export interface Prosjektrad {
  id: string;
  ref: { kilde: string; pid: string };
  navn?: string;
  tittel?: string;
  kilde: string;
  som: "mappe" | "dokument";
  filer?: number;
  fremdrift?: { ferdig?: number; filer?: number };
  åpnet?: string;
  levert?: string;
  brukt: string;
}

export function visningsnavn(p: Pick<Prosjektrad, "navn" | "tittel" | "kilde">): string {
  return p.navn || p.tittel || p.kilde;
}

function ledd(sti: string): string[] {
  return sti.split(/[\\/]+/).filter(Boolean);
}

/** The nearest folder name on `sti`'s path that none of the other paths has in that place. */
export function skillendeSti(sti: string, andre: readonly string[]): string {
  const mine = ledd(sti);
  const deres = andre.filter((a) => a !== sti).map(ledd);
  for (let fra = 1; fra <= mine.length; fra++) {
    const del = mine[mine.length - fra];
    if (deres.every((d) => d[d.length - fra] !== del)) return fra === 1 ? del : mine.slice(mine.length - fra, mine.length - 1).join("/");
  }
  return sti;
}

const MÅNEDER = ["jan", "feb", "mar", "apr", "mai", "jun", "jul", "aug", "sep", "okt", "nov", "des"];

function dagstart(d: Date): number {
  return new Date(d.getFullYear(), d.getMonth(), d.getDate()).getTime();
}

/** "i dag", "i går", else "3. des". */
export function dag(iso: string, nå = new Date()): string {
  const d = new Date(iso);
  if (Number.isNaN(d.getTime())) return "";
  const dager = Math.round((dagstart(nå) - dagstart(d)) / 86_400_000);
  if (dager === 0) return "i dag";
  if (dager === 1) return "i går";
  return `${d.getDate()}. ${MÅNEDER[d.getMonth()]}`;
}

/** "3. des 2026". */
export function datoMedÅr(iso: string): string {
  const d = new Date(iso);
  if (Number.isNaN(d.getTime())) return "";
  return `${d.getDate()}. ${MÅNEDER[d.getMonth()]} ${d.getFullYear()}`;
}

export function sammendrag(p: Prosjektrad, nå = new Date()): string {
  const f = p.fremdrift;
  const antall = f?.filer ?? p.filer ?? 0;
  const ferdig = f?.ferdig ?? 0;
  const alle = !!f && antall > 0 && ferdig >= antall;
  let fremdrift = "";
  if (f) fremdrift = alle ? (p.som === "dokument" ? "gjennomgått" : "alle gjennomgått") : `${ferdig} av ${antall} gjennomgått`;
  let når = "";
  const levertEtterÅpnet = p.levert && (!p.åpnet || p.levert >= p.åpnet);
  if (levertEtterÅpnet) når = `levert ${dag(p.levert!, nå)}`;
  else if (p.åpnet) når = `åpnet ${dag(p.åpnet, nå)}`;
  else når = `skannet på forhånd ${dag(p.brukt, nå)}`;
  const forTittel = p.navn && p.tittel ? `${p.tittel} · ` : "";
  if (p.som === "dokument") return forTittel + [fremdrift, når].filter(Boolean).join(" · ");
  const del = f && !alle ? fremdrift : [`${antall} ${antall === 1 ? "fil" : "filer"}`, alle ? "alle gjennomgått" : ""].filter(Boolean).join(" · ");
  return `${forTittel}${del} · ${når}`;
}

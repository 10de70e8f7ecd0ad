// Plain text files as a sheet of lines, CSV files as a table; long files come
// in pieces so the review screen wraps words only near the view.
import { BIT, type Gjengiver, type Visning, type Visningsfil } from "./kontrakt";
import { erFiltype, visesSom } from "../../grunn/filtyper";

/** More rows or lines than this are cut into pieces. */
export const BITER_FRA = 2000;
/** Rows or lines per piece. */
export const LINJER_PER_BIT = 200;


/** Appends the children made by `lag` to `forelder`, or in pieces of `LINJER_PER_BIT` when there are many. */
function iBiter<T>(forelder: HTMLElement, elementer: readonly T[], nyBit: () => HTMLElement, lag: (e: T) => Node): void {
  if (elementer.length <= BITER_FRA) {
    for (const e of elementer) forelder.append(lag(e));
    return;
  }
  for (let i = 0; i < elementer.length; i += LINJER_PER_BIT) {
    const bit = nyBit();
    bit.classList.add(BIT);
    for (const e of elementer.slice(i, i + LINJER_PER_BIT)) bit.append(lag(e));
    forelder.append(bit);
  }
}

function gjengiTekst(fil: Visningsfil, document: Document): Visning {
  const rot = document.createElement("section");
  rot.className = "vis-tekst";
  const ark = document.createElement("div");
  ark.className = "vis-ark";
  rot.append(ark);
  const tekst = fil.text ?? "";
  const rader = erFiltype(fil.ext.toLowerCase(), "csv") ? fil.rader : undefined;
  if (rader && rader.length > 0) {
    const tabell = document.createElement("table");
    tabell.className = "vis-csv";
    const lagRad = (rad: (typeof rader)[number]) => {
      const tr = document.createElement("tr");
      for (const celle of rad) {
        const td = document.createElement("td");
        td.textContent = tekst.slice(celle.start, celle.end);
        tr.append(td);
      }
      return tr;
    };
    if (rader.length <= BITER_FRA) {
      const kropp = document.createElement("tbody");
      for (const rad of rader) kropp.append(lagRad(rad));
      tabell.append(kropp);
    } else iBiter(tabell, rader, () => document.createElement("tbody"), lagRad);
    ark.append(tabell);
  } else {
    const linjer = tekst.split("\n");
    iBiter(ark, linjer, () => document.createElement("div"), (linje) => {
      const p = document.createElement("p");
      const uten = linje.endsWith("\r") ? linje.slice(0, -1) : linje;
      if (uten) p.textContent = uten;
      else p.append(document.createElement("br"));
      return p;
    });
  }
  return { art: "tekst", rot, deler: [] };
}

export const tekstGjengiver: Gjengiver = {
  // A log is no kind of its own, but shows as the text it is.
  kan: (ext) => visesSom(ext, "tekst") || ext === "log",
  gjengi: async (_bytes, fil, document) => gjengiTekst(fil, document),
};

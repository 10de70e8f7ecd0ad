// «Vis kopien» for kinds whose copy is a new document the words of the
// original cannot show: the copy writer makes the file's copy and the same
// view draws it. One drawing is kept per file until what the copy depends on
// changes.
import { BILDEENDELSER, officeArt } from "../documents/tekstuttrekk";
import type { Kopiforespørsel, Kopiutkast } from "./levering";
import type { Kodeform, Lestfil } from "./tilstand";
import type { Gjengiver, Visningsfil } from "./visning/kontrakt";

export interface Utkastvert {
  lagUtkast?(f: Kopiforespørsel): Promise<Kopiutkast>;
  forespørselFor(id: string): Kopiforespørsel;
  readonly gjengivere: readonly Gjengiver[];
  readonly dokument: Document;
  readonly rulle: HTMLElement;
  kodeform(): Kodeform;
  /** What a copy depends on beside the file; a new one is made when it changes. */
  nøkkel(): string;
  /** The copy of this file is still wanted in the view. */
  visesNå(id: string): boolean;
}

export class Utkastvisning {
  private utkast = new Map<string, { nøkkel: string; el: Promise<HTMLElement> }>();

  constructor(private readonly v: Utkastvert) {}

  /** Kinds whose copy is made by the writer and drawn: those the original's words cannot show, and every kind under black bars. */
  visesSomUtkast(ext: string): boolean {
    const e = ext.toLowerCase();
    return !!this.v.lagUtkast && (this.v.kodeform() === "svart" || e === "pdf" || e === "xls" || !!officeArt(e) || BILDEENDELSER.has(e));
  }

  /** Shows the file's copy in the view when its kind is drawn from the writer's copy. */
  async vis(fil: Lestfil): Promise<void> {
    if (!this.visesSomUtkast(fil.ext)) return;
    const id = fil.id;
    const nøkkel = this.v.nøkkel();
    let u = this.utkast.get(id);
    if (!u || u.nøkkel !== nøkkel) {
      u?.el.then((el) => el.remove(), () => undefined);
      u = { nøkkel, el: this.tegn(fil, this.v.lagUtkast!(this.v.forespørselFor(id))) };
      this.utkast.set(id, u);
    }
    const rulle = this.v.rulle;
    rulle.classList.add("mv-lager-kopi");
    const el = await u.el.catch((e) => this.feil(e instanceof Error ? e.message : String(e)));
    if (this.v.visesNå(id)) rulle.replaceChildren(el);
    rulle.classList.remove("mv-lager-kopi");
  }

  private async tegn(fil: Lestfil, utkast: Promise<Kopiutkast>): Promise<HTMLElement> {
    const u = await utkast;
    if ("grunn" in u) return this.feil(`Kopien blir ikke laget: ${u.grunn}`);
    const g = this.v.gjengivere.find((x) => x.kan(u.ext));
    if (!g) return this.feil(`Vuzuv kan ikke vise .${u.ext} ennå.`);
    const d = this.v.dokument;
    const kopi: Visningsfil = { id: `${fil.id}-kopi`, name: fil.name, ext: u.ext, path: "", relative: fil.relative, size: u.bytes.length, text: "" };
    const visning = await g.gjengi(u.bytes, kopi, d);
    const el = d.createElement("div");
    el.className = "mv-utkast";
    el.dataset.kopi = fil.id;
    el.append(visning.rot);
    if (u.kodeliste) {
      const liste = d.createElement("pre");
      liste.className = "mv-utkast-kodeliste";
      liste.textContent = u.kodeliste;
      el.append(liste);
    }
    return el;
  }

  private feil(tekst: string): HTMLElement {
    const boks = this.v.dokument.createElement("div");
    boks.className = "mv-feilboks mv-utkast";
    boks.textContent = tekst;
    return boks;
  }
}

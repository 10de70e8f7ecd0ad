// The text that the Word and presentation readers build: pieces on their own
// lines, one block each, rows of blocks and the tracked-change pairs.
import type { Sporingspar, Tabellrad, Tekstblokk, Tekstuttrekk } from "./tekstuttrekk";

export class Tekstmodell {
  parts: string[] = [];
  length = 0;
  blocks: Tekstblokk[] = [];
  rader: Tabellrad[] = [];
  sporetListe: Sporingspar[] = [];

  private legg(t: string): void {
    this.parts.push(t);
    this.length += t.length;
  }

  /** Adds the text (trailing white space cut) on its own line; returns its block, none for blank text. */
  push(tekst: string): Tekstblokk | undefined {
    const t = tekst.trimEnd();
    if (t.trim() === "") return undefined;
    if (this.length > 0) this.legg("\n");
    const blokk: Tekstblokk = { start: this.length, end: this.length + t.length };
    this.legg(t);
    this.blocks.push(blokk);
    return blokk;
  }

  /** A blank line between parts. */
  gap(): void {
    if (this.length > 0) this.legg("\n");
  }

  /** The blocks added since block index k form a row when there are at least two. */
  rad(k: number): void {
    this.radAv(this.blocks.slice(k));
  }

  radAv(blokker: Tekstblokk[]): void {
    if (blokker.length >= 2) this.rader.push(blokker.map((b) => ({ start: b.start, end: b.end })));
  }

  sporet(andre: Tekstblokk[], synlig: Tekstblokk[]): Sporingspar | undefined {
    if (andre.length === 0) return undefined;
    const par = { andre, synlig };
    this.sporetListe.push(par);
    return par;
  }

  done(): Tekstuttrekk {
    const ut: Tekstuttrekk = { text: this.parts.join(""), blocks: this.blocks };
    if (this.rader.length > 0) ut.rader = this.rader;
    if (this.sporetListe.length > 0) ut.sporet = this.sporetListe;
    return ut;
  }
}

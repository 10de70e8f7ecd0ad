// A container kept as keyed pieces of markup, each one element: after a
// change only the pieces whose markup differs are parsed again, the others
// stay as they are (with their focus and scroll), moved into order by key.
export type Stykke = readonly [nøkkel: string, html: string];

export class Stykker {
  private husk = new Map<string, { html: string; el: Element }>();

  constructor(readonly el: HTMLElement) {}

  sett(stykker: readonly Stykke[]): void {
    const nye = stykker.filter(([k, html]) => this.husk.get(k)?.html !== html);
    if (nye.length) {
      // The new pieces are parsed together: one parse is much cheaper than many.
      const mal = this.el.ownerDocument.createElement("template");
      mal.innerHTML = nye.map(([, html]) => html).join("");
      const laget = [...mal.content.children];
      if (laget.length !== nye.length) throw new Error("Hvert stykke må være ett element.");
      nye.forEach(([k, html], i) => this.husk.set(k, { html, el: laget[i] }));
    }
    const brukt = new Set<string>();
    let her: ChildNode | null = this.el.firstChild;
    for (const [k] of stykker) {
      brukt.add(k);
      const el = this.husk.get(k)!.el;
      if (el === her) her = her.nextSibling;
      else this.el.insertBefore(el, her);
    }
    while (her) {
      const neste: ChildNode | null = her.nextSibling;
      her.remove();
      her = neste;
    }
    for (const k of [...this.husk.keys()]) if (!brukt.has(k)) this.husk.delete(k);
  }

  /** The element of a piece, while it is shown. */
  hent(nøkkel: string): Element | undefined {
    return this.husk.get(nøkkel)?.el;
  }

  tøm(): void {
    this.husk.clear();
    this.el.replaceChildren();
  }
}

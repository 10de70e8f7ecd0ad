// Search over all files of the review screen: the hits (pure, capped), their
// context lines, and the field with its list in the top bar.
import { escapeHtml as esc, flertall } from "../grunn/sma";

export interface Søkefil {
  id: string;
  navn: string;
  ext: string;
  text: string;
}

export interface Treff {
  fil: string;
  start: number;
  end: number;
}

export const MAKS_TREFF = 2000;
export const LISTES = 60;
const MARKUP = new Set(["eml", "emlx", "mbox", "msg", "html", "htm", "xhtml"]);
export const harMarkup = (ext: string): boolean => MARKUP.has(ext.toLowerCase());

/** The pattern of a query: NFC, literal, any run of blanks matching any white space; null under 2 characters. */
export function søkemønster(q: string): RegExp | null {
  const t = q.normalize("NFC").trim();
  if ([...t].length < 2) return null;
  const kilde = t
    .split(/\s+/)
    .map((d) => d.replace(/[.*+?^${}()|[\]\\/-]/g, "\\$&"))
    .join("\\s+");
  return new RegExp(kilde, "giu");
}

/** Whether an offset lies inside a markup tag: after a "<" that opens a tag and before its ">". */
function iTagg(tekst: string, i: number): boolean {
  const åpen = tekst.lastIndexOf("<", i);
  if (åpen < 0 || tekst.lastIndexOf(">", i - 1) > åpen) return false;
  return /[A-Za-z/!?]/.test(tekst[åpen + 1] ?? "");
}

/** Every hit of the query in the files (in list order, then by offset), at most `MAKS_TREFF`. */
export function søk(q: string, filer: readonly Søkefil[]): Treff[] | null {
  const m = søkemønster(q);
  if (!m) return null;
  const ut: Treff[] = [];
  for (const f of filer) {
    const tekst = f.text.normalize("NFC");
    const markup = harMarkup(f.ext);
    m.lastIndex = 0;
    for (let r = m.exec(tekst); r; r = m.exec(tekst)) {
      if (r[0].length === 0) m.lastIndex += 1;
      else if (!(markup && iTagg(tekst, r.index))) ut.push({ fil: f.id, start: r.index, end: r.index + r[0].length });
      if (ut.length >= MAKS_TREFF) return ut;
    }
  }
  return ut;
}

/** A hit inside a longer word: a letter or digit right before or after it. */
export function iOrd(tekst: string, t: Treff): boolean {
  const tegn = /[\p{L}\p{N}]/u;
  const før = tekst.slice(Math.max(0, t.start - 2), t.start);
  const etter = tekst.slice(t.end, t.end + 2);
  return tegn.test([...før].pop() ?? "") || tegn.test([...etter][0] ?? "");
}

const NAVNGITT: Record<string, string> = {
  amp: "&", lt: "<", gt: ">", quot: '"', apos: "'", nbsp: "\u00a0", oslash: "ø", Oslash: "Ø", aring: "å", Aring: "Å", aelig: "æ", AElig: "Æ",
  middot: "·", ndash: "–", mdash: "—", laquo: "«", raquo: "»",
};

/** Markup out of a context line: tags (also cut-off ones at the ends) become blanks, the common references are decoded. */
export function utenMarkup(s: string): string {
  const uten = s
    .replace(/<[^<>]*>/g, " ")
    .replace(/^[^<>]*>/, " ")
    .replace(/<[^<>]*$/, " ");
  return uten.replace(/&(#x[0-9a-f]+|#\d+|[A-Za-z]+);/gi, (hel, r: string) => {
    if (r[0] === "#") {
      const n = r[1] === "x" || r[1] === "X" ? parseInt(r.slice(2), 16) : parseInt(r.slice(1), 10);
      return Number.isFinite(n) && n > 0 && n <= 0x10ffff ? String.fromCodePoint(n) : hel;
    }
    return NAVNGITT[r] ?? hel;
  });
}

/** The context of a hit: up to 32 characters before ("…" first when cut) and 40 after, blanks made single. */
export function kontekst(tekst: string, t: Treff, markup: boolean): { før: string; treff: string; etter: string } {
  const enkel = (s: string) => s.replace(/\s+/g, " ");
  const [fram, bak] = markup ? [80, 100] : [32, 40];
  let før = tekst.slice(Math.max(0, t.start - fram), t.start);
  let etter = tekst.slice(t.end, t.end + bak);
  if (markup) {
    før = utenMarkup(før);
    etter = utenMarkup(etter);
  }
  før = enkel(før);
  etter = enkel(etter);
  const kuttet = markup ? før.length > 32 || t.start > 80 : t.start > 32;
  før = før.slice(-32);
  return { før: (kuttet ? "…" : "") + før, treff: enkel(tekst.slice(t.start, t.end)), etter: etter.slice(0, 40) };
}

export interface Søkevert {
  filer(): Søkefil[];
  /** Opens the hit's file and centres it; false when it has no words in the view. */
  gåTil(t: Treff): Promise<boolean>;
  skjul(t: Treff, tekst: string): void;
  merk(t: Treff | null): void;
  melding(tekst: string): void;
}

/** The field, its count and its list. */
export class Søk {
  q = "";
  treff: Treff[] = [];
  i = -1;
  readonly el: HTMLElement;
  private felt: HTMLInputElement;
  private tall: HTMLElement;
  private liste: HTMLElement;
  private tid: ReturnType<typeof setTimeout> | null = null;
  private søkt = "";

  constructor(private v: Søkevert, forelder: HTMLElement) {
    const d = forelder.ownerDocument;
    this.el = d.createElement("div");
    this.el.className = "mv-sok";
    this.el.innerHTML = `<input type="search" class="sok-felt" aria-label="Søk i alle filene i mappen" placeholder="Søk i alle filene i mappen" spellcheck="false"><span class="sok-tall" aria-live="polite"></span><div class="sok-liste" hidden></div>`;
    forelder.append(this.el);
    this.felt = this.el.querySelector("input")!;
    this.tall = this.el.querySelector(".sok-tall")!;
    this.liste = this.el.querySelector(".sok-liste")!;
    this.felt.addEventListener("input", () => this.planlegg());
    this.felt.addEventListener("keydown", (e) => this.tast(e));
    this.felt.addEventListener("focus", () => this.treff.length && (this.liste.hidden = false));
    this.liste.addEventListener("mousedown", (e) => e.preventDefault());
    this.liste.addEventListener("click", (e) => this.klikk(e));
  }

  fokuser(): void {
    this.felt.focus();
    this.felt.select();
  }

  /** A click outside the search closes the list. */
  utenfor(mål: Node | null): void {
    if (mål && !this.el.contains(mål)) this.liste.hidden = true;
  }

  private planlegg(): void {
    if (this.tid) clearTimeout(this.tid);
    this.tid = setTimeout(() => this.søkNå(), 120);
  }

  søkNå(): void {
    if (this.tid) clearTimeout(this.tid);
    this.tid = null;
    const q = this.felt.value;
    this.søkt = q;
    const treff = søk(q, this.v.filer());
    this.q = q;
    this.treff = treff ?? [];
    this.i = -1;
    this.v.merk(null);
    if (treff === null) {
      this.tall.textContent = "";
      this.liste.hidden = true;
      this.liste.innerHTML = "";
      return;
    }
    this.tegn();
  }

  /** Searches for a value at once, as if typed, and goes to its first hit in the given file; without one there, the list shows where it stands. */
  async søkEtter(q: string, fil: string): Promise<void> {
    this.felt.value = q;
    this.søkNå();
    const i = this.treff.findIndex((t) => t.fil === fil);
    if (i >= 0) await this.gåTil(i);
  }

  private tast(e: KeyboardEvent): void {
    if (e.key === "Enter" || e.key === "ArrowDown" || e.key === "ArrowUp") {
      e.preventDefault();
      if (this.tid || this.søkt !== this.felt.value) this.søkNå();
      if (!this.treff.length) return;
      const bak = e.key === "ArrowUp" || (e.key === "Enter" && e.shiftKey);
      const n = this.treff.length;
      void this.gåTil(this.i < 0 ? (bak ? n - 1 : 0) : (this.i + (bak ? -1 : 1) + n) % n);
    } else if (e.key === "Escape") {
      e.preventDefault();
      e.stopPropagation();
      if (!this.liste.hidden) this.liste.hidden = true;
      else this.tøm();
    }
  }

  tøm(): void {
    if (this.tid) clearTimeout(this.tid);
    this.tid = null;
    this.felt.value = "";
    this.søkt = "";
    this.q = "";
    this.treff = [];
    this.i = -1;
    this.tall.textContent = "";
    this.liste.hidden = true;
    this.liste.innerHTML = "";
    this.v.merk(null);
  }

  private async gåTil(i: number): Promise<void> {
    this.i = i;
    const t = this.treff[i];
    this.tegn();
    this.v.merk(t);
    if (!(await this.v.gåTil(t))) this.v.melding("Treffet står ikke i selve dokumentet (for eksempel i egenskapene).");
  }

  private klikk(e: MouseEvent): void {
    const el = (e.target as Element | null)?.closest?.("[data-sok]") as HTMLElement | null;
    if (!el || el.hasAttribute("disabled")) return;
    if (el.dataset.sok === "skjul") return this.skjul();
    void this.gåTil(Number(el.dataset.sok));
  }

  /** Hides the current hit's value (or the first's) in the whole folder; the search is cleared. */
  private skjul(): void {
    const t = this.treff[Math.max(0, this.i)];
    const fil = t && this.v.filer().find((f) => f.id === t.fil);
    if (!t || !fil) return;
    const tekst = fil.text.normalize("NFC").slice(t.start, t.end).replace(/\s+/g, " ").trim();
    this.tøm();
    this.v.skjul(t, tekst);
  }

  private tegn(): void {
    const n = this.treff.length;
    this.tall.textContent = n === 0 ? "0" : this.i < 0 ? String(n) : `${this.i + 1} av ${n}`;
    const filer = new Map(this.v.filer().map((f) => [f.id, { ...f, text: f.text.normalize("NFC") }]));
    if (n === 0) {
      this.liste.innerHTML = `<p class="sok-ingen">Ingen treff for «${esc(this.q.trim())}»</p>`;
      this.liste.hidden = false;
      return;
    }
    const iOrdAntall = this.treff.filter((t) => iOrd(filer.get(t.fil)!.text, t)).length;
    const kan = n - iOrdAntall;
    const knapp = `<button type="button" class="knapp" data-sok="skjul"${kan === 0 ? " disabled" : ""}>${iOrdAntall ? `Skjul ${kan}` : "Skjul alle"}</button>`;
    const merknad = iOrdAntall
      ? `<p class="sok-merk">${iOrdAntall === n ? "Alle treffene" : `${iOrdAntall} treff`} står inne i et lengre ord og skjules ikke med knappen. Merk dem i dokumentet om de skal vekk.</p>`
      : "";
    const antallFiler = new Set(this.treff.map((t) => t.fil)).size;
    let rader = "";
    let forrige = "";
    this.treff.slice(0, LISTES).forEach((t, i) => {
      const f = filer.get(t.fil)!;
      if (t.fil !== forrige) rader += `<div class="sok-fil">${esc(f.navn)}</div>`;
      forrige = t.fil;
      const k = kontekst(f.text, t, harMarkup(f.ext));
      rader += `<button type="button" class="sok-rad${i === this.i ? " on" : ""}" data-sok="${i}">${esc(k.før)}<mark>${esc(k.treff)}</mark>${esc(k.etter)}</button>`;
    });
    const resten = n > LISTES ? `<p class="sok-resten">… og ${n - LISTES} til. Bruk ↵ for å gå videre.</p>` : "";
    this.liste.innerHTML = `<div class="sok-hode"><span>${n} treff i ${esc(flertall(antallFiler, "fil", "filer"))}</span>${knapp}</div>${merknad}${rader}${resten}`;
    this.liste.hidden = false;
  }
}

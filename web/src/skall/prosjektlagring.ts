// The saving side of a project binding: the chain its writes queue on, the
// status it reports, the interim save while the scan runs and the full save
// after it, and the saved decisions and history put back into the screen.
import type { Bruker, Endring } from "../editor/historikk";
import { lastHistorikk } from "../editor/historikk";
import type { Lagrestatus } from "../editor/tekster";
import {
  flettHistorikk, flettTilstand, flettUtkast, gjenopprettTilstand, lagreTilstand, omdopteFiler,
  type Avtrykk, type Gjenopprettet, type LagretHistorikk, type LagretTilstand, type Lesestatus, type Registerlager,
  type Tilstandsfil, type Utkast,
} from "../kjoring/lagrettilstand";
import { harLagretArbeid, prosjektlager, type Kilde, type Prosjektref, type Skannebuffer } from "../kjoring/prosjektlager";
import { kallVert } from "../vert/vert";
import type { Valgt } from "./kilde";

export const LAGRE_ETTER_MS = 400;
export const LAGRER_ETTER_MS = 350;
export const FORTSETTER = "Fortsetter der du slapp.";
export const LAGRES_IKKE = " Det du gjør her, lagres ikke.";

/** What the binding needs of the review screen. */
export interface Bindingsvisning {
  readonly lager: Registerlager;
  readonly lesestatus: Lesestatus;
  /** The files read so far. */
  readonly lesteFiler: readonly unknown[];
  readonly fremdrift: unknown;
  readonly historikk: {
    endringer: Endring[];
    versjon: number;
    fullfør(): void;
    start(lagrede: readonly Endring[], bruker: Bruker | null, prosjektId?: string): void;
  };
  gjenopprett(state: Gjenopprettet, tekst?: string): void;
  lagring(status: Lagrestatus): void;
}

export interface Oppstart {
  valgt: Valgt;
  nøkkel: Kilde;
  ref: Prosjektref;
  opptatt: string | null;
  buffer: Skannebuffer;
  meta: Record<string, unknown> | null;
  grunnUtkast: Utkast | null;
  holdt: string | null;
  valgNå: () => unknown;
  skannet: boolean;
}

export const nå = () => new Date().toISOString();
const feiltekst = (e: unknown) => (e instanceof Error ? e.message : String(e));

function somTilstandsfil(f: unknown): Tilstandsfil | null {
  const o = f as Record<string, unknown>;
  if (typeof o?.id !== "string" || typeof o.relative !== "string") return null;
  return { id: o.id, relative: o.relative, ext: String(o.ext ?? ""), ...(typeof o.text === "string" ? { text: o.text } : {}) };
}
export const tilstandsfiler = (filer: readonly unknown[]): Tilstandsfil[] =>
  filer.map(somTilstandsfil).filter((f): f is Tilstandsfil => f !== null);

function avtrykkFor(filer: readonly Tilstandsfil[], alle: Avtrykk): Avtrykk {
  const ut: Avtrykk = {};
  for (const f of filer) if (alle[f.relative]) ut[f.relative] = alle[f.relative];
  return ut;
}

export class Prosjektlagring {
  readonly skrivbar: boolean;
  status: Lagrestatus;
  readonly lyttere = new Set<(s: Lagrestatus) => void>();
  visning: Bindingsvisning | null = null;
  klar = false;
  lukket = false;
  private metaFinnes: boolean;
  // A name chosen for a new project is written with the first meta.
  private ventendeNavn: string | undefined;
  ventendeÅpnet: string | undefined;
  private utkast: Utkast | null;
  private utkastFinnes: boolean;
  filerNå: Tilstandsfil[] = [];
  private skrevetHistorikk = -1;
  private tidtaker: ReturnType<typeof setTimeout> | null = null;
  private kjede: Promise<void> = Promise.resolve();
  private iKø = 0;
  selv = false;

  constructor(private readonly o: Oppstart) {
    this.skrivbar = !o.opptatt;
    this.status = this.skrivbar ? { s: "venter" } : { s: "av", tekst: `${o.opptatt}${LAGRES_IKKE}` };
    this.metaFinnes = o.meta !== null;
    this.ventendeNavn = !this.metaFinnes && o.valgt.prosjekt?.navn ? o.valgt.prosjekt.navn : undefined;
    this.utkast = o.grunnUtkast;
    this.utkastFinnes = o.grunnUtkast !== null;
  }

  private settStatus(s: Lagrestatus) {
    this.status = s;
    for (const l of this.lyttere) l(s);
  }

  /** One write in the chain; the answer rejects when that write failed, the chain never does. */
  iKjeden<T>(arbeid: () => Promise<T>): Promise<T> {
    this.iKø += 1;
    const svar = this.kjede.then(async () => {
      const lagrer = setTimeout(() => this.settStatus({ s: "lagrer" }), LAGRER_ETTER_MS);
      try {
        const v = await arbeid();
        if (this.iKø === 1 && (this.klar || this.utkastFinnes)) {
          this.settStatus({ s: "lagret", tid: Date.now(), ...(this.selv ? { selv: true } : {}) });
          this.selv = false;
        }
        return v;
      } catch (e) {
        console.warn("prosjekt:", e);
        this.settStatus({ s: "feil", tekst: feiltekst(e) });
        throw e;
      } finally {
        clearTimeout(lagrer);
        this.iKø -= 1;
      }
    });
    this.kjede = svar.then(() => undefined, () => undefined);
    return svar;
  }

  private metafelt(filer: number): Record<string, unknown> {
    const felt: Record<string, unknown> = { tittel: this.o.valgt.tittel, filer };
    if (this.ventendeNavn) felt.navn = this.ventendeNavn;
    if (this.ventendeÅpnet) felt.åpnet = this.ventendeÅpnet;
    return felt;
  }

  async skrivMeta(felt: Record<string, unknown>) {
    await prosjektlager.oppdaterMeta(this.o.ref, this.o.nøkkel, felt);
    this.metaFinnes = true;
    if ("navn" in felt) this.ventendeNavn = undefined;
    if ("åpnet" in felt) this.ventendeÅpnet = undefined;
  }

  private historikkFor(v: Bindingsvisning, filer: readonly Tilstandsfil[]): LagretHistorikk {
    return { versjon: 1, filer: avtrykkFor(filer, this.o.buffer.avtrykk), endringer: [...v.historikk.endringer] };
  }

  /** While the scan runs: the files read so far, merged over the interim save found at opening. */
  private async skrivUtkast() {
    const v = this.visning;
    const { o } = this;
    if (!this.skrivbar || !v) return;
    const filer = tilstandsfiler(v.lesteFiler);
    const tilstand = lagreTilstand(v.lager, filer, o.buffer.avtrykk, v.lesestatus, o.valgNå());
    if (!this.utkastFinnes && !harLagretArbeid(tilstand as unknown as Record<string, unknown>)) return;
    // Over the save found at opening, not over this visit's own: what was undone here stays undone.
    this.utkast = flettUtkast(o.grunnUtkast, { versjon: 1, tilstand, historikk: this.historikkFor(v, filer) });
    await prosjektlager.skrivUtkast(o.ref, this.utkast);
    this.utkastFinnes = true;
    if (!this.metaFinnes) await this.skrivMeta({ ...this.metafelt(o.valgt.filer.length), åpnet: nå() });
  }

  private async skrivFull() {
    const v = this.visning;
    const { o } = this;
    if (!this.skrivbar || !v) return;
    const tilstand = lagreTilstand(v.lager, this.filerNå, o.buffer.avtrykk, v.lesestatus, o.valgNå());
    await prosjektlager.skrivTilstand(o.ref, tilstand);
    if (this.utkastFinnes) {
      await prosjektlager.glemUtkast(o.ref);
      this.utkastFinnes = false;
    }
    const versjon = v.historikk.versjon;
    if (versjon !== this.skrevetHistorikk) {
      await prosjektlager.skrivHistorikk(o.ref, this.historikkFor(v, this.filerNå));
      this.skrevetHistorikk = versjon;
    }
    await this.skrivMeta({ ...this.metafelt(this.filerNå.length), fremdrift: v.fremdrift });
  }

  /** Queues a save; whether it is the full one is decided now, not when its turn comes. */
  lagre(): Promise<void> {
    return this.iKjeden(this.klar ? () => this.skrivFull() : () => this.skrivUtkast());
  }

  avbrytTid() {
    if (this.tidtaker) clearTimeout(this.tidtaker);
    this.tidtaker = null;
  }

  /** A save LAGRE_ETTER_MS after the last change. */
  lagreSnart() {
    this.avbrytTid();
    this.tidtaker = setTimeout(() => {
      this.tidtaker = null;
      void this.lagre().catch(() => undefined);
    }, LAGRE_ETTER_MS);
  }

  async flush() {
    if (this.tidtaker) {
      this.avbrytTid();
      void this.lagre().catch(() => undefined);
    }
    await this.kjede;
  }

  harNoe(): boolean {
    const v = this.visning;
    if (this.klar || this.utkastFinnes) return true;
    if (!v) return false;
    const t = lagreTilstand(v.lager, tilstandsfiler(v.lesteFiler), this.o.buffer.avtrykk, v.lesestatus, null);
    return harLagretArbeid(t as unknown as Record<string, unknown>);
  }

  /** The saved decisions (the interim save merged over them) and the history, put back into the screen. */
  async hentTilbake(v: Bindingsvisning) {
    const { ref, buffer, grunnUtkast } = this.o;
    const lagret = (await prosjektlager.tilstand(ref).catch(() => null)) as LagretTilstand | null;
    const fraUtkast = this.utkast;
    this.utkast = null;
    const gjenopprettes = fraUtkast ? (lagret ? flettTilstand(lagret, fraUtkast.tilstand) : fraUtkast.tilstand) : lagret;
    if (gjenopprettes) {
      const r = gjenopprettTilstand(gjenopprettes, this.filerNå, buffer.avtrykk, v.lager);
      // Files new since last time count against the last full save only.
      const nytt = fraUtkast ? (lagret ? gjenopprettTilstand(lagret, this.filerNå, buffer.avtrykk, v.lager).nytt : {}) : r.nytt;
      const n = Object.keys(nytt).length;
      // Only work from an earlier visit is continued: the first scan's own interim save is not.
      const før = grunnUtkast ? (lagret ? flettTilstand(lagret, grunnUtkast.tilstand) : grunnUtkast.tilstand) : lagret;
      const tekst = før && harLagretArbeid(før as unknown as Record<string, unknown>)
        ? FORTSETTER + (n === 0 ? "" : n === 1 ? " Én fil er ny eller endret siden sist." : ` ${n} filer er nye eller endret siden sist.`)
        : undefined;
      v.gjenopprett({ ...r, nytt }, tekst);
    }

    const lagretHistorikk = (await prosjektlager.historikk(ref).catch(() => null)) as LagretHistorikk | null;
    const historikk = fraUtkast ? flettHistorikk(lagretHistorikk, fraUtkast.historikk) : lagretHistorikk;
    const bruker = await kallVert<Bruker>("bruker_info").catch(() => null);
    let lagrede: Endring[] = [];
    if (historikk) {
      const flyttet = omdopteFiler(historikk.filer ?? {}, this.filerNå, buffer.avtrykk);
      // This visit's entries are in the interim history too; they stay once.
      const her = new Set(v.historikk.endringer.map((e) => e.id));
      lagrede = lastHistorikk(historikk as unknown as Parameters<typeof lastHistorikk>[0], flyttet, buffer.avtrykk).filter((e) => !her.has(e.id));
    }
    v.historikk.start(lagrede, bruker && { navn: bruker.navn, bruker: bruker.bruker, maskin: bruker.maskin }, ref.kilde);
  }
}

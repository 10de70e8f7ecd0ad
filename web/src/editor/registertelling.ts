// The register panel's counts (per entity, per type and in all), kept between
// decisions: a decision keeps every place where it is and changes only statuses,
// so only the touched files' places are counted again, and without new lists.
import type { Funntypeid } from "../detect/funn";
import type { Gjennomgangsmodell, Sted } from "../retningslinjer/gjennomgang";
import type { Status } from "../retningslinjer/register";

export interface Enhetstall {
  steder: number;
  sjekk: number;
  behold: number;
}

export interface Typetall {
  enheter: number;
  steder: number;
  sjekk: number;
}

export class Registertelling {
  /** Per entity with a visible place, in the order of its first place. */
  readonly perEnt = new Map<string, Enhetstall>();
  readonly perType = new Map<Funntypeid, Typetall>();
  skjules = 0;
  fårStå = 0;
  uavklart = 0;
  /** Entities with at least one undecided place. */
  uavklarteEnheter = 0;
  /** The per-file lists counted; null after a count of a partly shown folder. */
  private talte: Map<string, readonly Sted[]> | null = null;
  private funn: unknown = null;
  private sortert: { opplysninger: unknown; perType: Map<Funntypeid, string[]> } | null = null;

  /** Counts the model's places; `synlig` (while a scan is shown) limits them to the revealed ones. */
  oppdater(ut: Gjennomgangsmodell, synlig: ((s: Sted) => boolean) | null): void {
    if (!synlig && this.bareStatuser(ut)) return;
    this.perEnt.clear();
    this.perType.clear();
    this.skjules = this.fårStå = this.uavklart = this.uavklarteEnheter = 0;
    this.sortert = null;
    for (const s of ut.steder) {
      if (synlig && !synlig(s)) continue;
      let e = this.perEnt.get(s.ent);
      if (!e) {
        this.perEnt.set(s.ent, (e = { steder: 0, sjekk: 0, behold: 0 }));
        this.typetall(ut, s.ent).enheter += 1;
      }
      e.steder += 1;
      this.typetall(ut, s.ent).steder += 1;
      this.legg(ut, s.ent, s.st, 1);
    }
    this.funn = ut.funn;
    this.talte = synlig ? null : new Map(Object.entries(ut.perFil));
  }

  /** The entities of a type in the order of their numbers (unnumbered last, in the order of their first place). */
  avType(ut: Gjennomgangsmodell, type: Funntypeid): readonly string[] {
    if (this.sortert?.opplysninger !== ut.opplysninger) {
      const perType = new Map<Funntypeid, string[]>();
      for (const ent of this.perEnt.keys()) {
        const t = ut.opplysninger[ent].type;
        (perType.get(t) ?? perType.set(t, []).get(t)!).push(ent);
      }
      const nr = (id: string) => ut.opplysninger[id].nr ?? Infinity;
      for (const l of perType.values()) l.sort((a, b) => nr(a) - nr(b));
      this.sortert = { opplysninger: ut.opplysninger, perType };
    }
    return this.sortert.perType.get(type) ?? [];
  }

  /** The first `høyst` entities with an undecided place, in the order of their first place. */
  uavklarte(høyst: number): [string, Enhetstall][] {
    const ut: [string, Enhetstall][] = [];
    if (høyst <= 0) return ut;
    for (const par of this.perEnt) if (par[1].sjekk > 0 && ut.push(par) >= høyst) break;
    return ut;
  }

  /** With the same places as counted, only the statuses of the changed files' places are counted again. */
  private bareStatuser(ut: Gjennomgangsmodell): boolean {
    const talte = this.talte;
    if (!talte || ut.funn !== this.funn) return false;
    let filer = 0;
    const endret: [readonly Sted[], readonly Sted[]][] = [];
    for (const fil in ut.perFil) {
      filer += 1;
      const nå = ut.perFil[fil];
      const før = talte.get(fil);
      if (nå === før) continue;
      if (!før || før.length !== nå.length) return false;
      for (let i = 0; i < nå.length; i++) if (før[i].nøkkel !== nå[i].nøkkel || før[i].ent !== nå[i].ent) return false;
      endret.push([før, nå]);
    }
    if (filer !== talte.size) return false;
    for (const [før, nå] of endret) {
      for (let i = 0; i < nå.length; i++) {
        const a = før[i];
        const b = nå[i];
        if (a.st === b.st) continue;
        this.legg(ut, a.ent, a.st, -1);
        this.legg(ut, b.ent, b.st, 1);
      }
    }
    for (const fil in ut.perFil) talte.set(fil, ut.perFil[fil]);
    return true;
  }

  private legg(ut: Gjennomgangsmodell, ent: string, st: Status, n: 1 | -1): void {
    const e = this.perEnt.get(ent)!;
    if (st === "behold") {
      e.behold += n;
      this.fårStå += n;
      return;
    }
    this.skjules += n;
    if (st !== "sjekk") return;
    if (n > 0 && e.sjekk === 0) this.uavklarteEnheter += 1;
    e.sjekk += n;
    if (n < 0 && e.sjekk === 0) this.uavklarteEnheter -= 1;
    this.uavklart += n;
    this.typetall(ut, ent).sjekk += n;
  }

  private typetall(ut: Gjennomgangsmodell, ent: string): Typetall {
    const t = ut.opplysninger[ent].type;
    let tall = this.perType.get(t);
    if (!tall) this.perType.set(t, (tall = { enheter: 0, steder: 0, sjekk: 0 }));
    return tall;
  }
}

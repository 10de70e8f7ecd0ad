// The review screen's register panel: what is unresolved, blurred, the own
// markings and every type's entities with their counts, the scan's choices and
// the footer with the totals and «Lag kopier». The screen says when to paint it
// and acts on its buttons (`data-act`).
import type { Funntypeid } from "../detect/funn";
import type { EgenMerking } from "../kjoring/skjulesalltid";
import { escapeHtml as esc, flertall } from "../grunn/sma";
import { visningsmerke, type Gjennomgangsmodell, type Opplysning } from "../retningslinjer/gjennomgang";
import { erSynlig, type Gjennomgangstilstand } from "./gjennomgangstilstand";
import { Registertelling } from "./registertelling";
import { former, slørsted } from "./sloring";
import { Stykker, type Stykke } from "./stykker";
import { filart, korttype, TYPEREKKE } from "./tekster";
import type { Lager, Listefil, Låst } from "./tilstand";
import { valgHtml } from "./valg";

const GRUPPENAVN: Partial<Record<Funntypeid, string>> = {
  person: "Personer", fnr: "Fødselsnumre", phone: "Telefon", email: "E-post", health: "Sensitiv", merknad: "Private setninger",
  kontonr: "Kontonumre", address: "Adresser", kjennemerke: "Bilskilt", postnr: "Postnumre", saksnr: "Saksnumre", date: "Datoer",
  annet: "Annet",
};
/** Rows an open register group shows at first, and how many more each time the panel is scrolled near their end. */
const RADER_FØRST = 80;
const RADER_FLERE = 300;

/** What the panel reads from the screen. */
export interface Registervert {
  modell(): Gjennomgangsmodell;
  lager(): Lager;
  tilstand(): Gjennomgangstilstand;
  readonly filer: readonly Listefil[];
  uleselig(id: string): boolean;
  egenFor(verdi: string): EgenMerking | null;
  readonly skann: boolean;
  readonly låst?: Låst;
  ansikterPå(): boolean;
  /** The faces found in the folder. */
  ansikter(): number;
}

export class Registerpanel {
  private egneUtdrag: { fra: Record<string, Opplysning>; liste: Opplysning[] } | null = null;
  private telling = new Registertelling();
  private stykker: Stykker | null = null;
  /** The open groups' rows, each group kept as its own pieces. */
  private grupper = new Map<string, Stykker>();

  constructor(private readonly el: HTMLElement, private readonly v: Registervert) {}

  /** The entities from own markings, by value. */
  egneEnheter(): Opplysning[] {
    const fra = this.v.modell().opplysninger;
    if (this.egneUtdrag?.fra !== fra) {
      const liste = Object.values(fra)
        .filter((e) => e.kilde === "liste")
        .sort((a, b) => a.verdi.localeCompare(b.verdi, "nb"));
      this.egneUtdrag = { fra, liste };
    }
    return this.egneUtdrag.liste;
  }

  /** Its sections and open groups' rows are kept as keyed pieces, so a decision re-parses only what changed. */
  tegn(): void {
    const ut = this.v.modell();
    const lager = this.v.lager();
    const ui = this.v.tilstand();
    const tall = this.telling;
    tall.oppdater(ut, ui.avdekketTil ? (s) => erSynlig(s, ui.avdekketTil) : null);
    const perEnt = tall.perEnt;
    const deler: Stykke[] = [["tittel", "<h2>Mappens register</h2>"]];
    const grupper = new Map<string, Stykke[]>();
    const gruppe = (nøkkel: string, skall: string, innhold: Stykke[]) => {
      deler.push([nøkkel, skall]);
      grupper.set(nøkkel, innhold);
    };
    const gåGjennom = (n: number) => (n > 1 ? `Gå gjennom alle ${n}` : "Gå gjennom");
    if (tall.uavklarteEnheter) {
      gruppe("uavklart", `<section class="rg uavklart"></section>`, [
        ["h", "<h3>Uavklart</h3>"],
        ...this.rader("uavklart", tall.uavklarte(this.radgrense("uavklart")), ([ent, l]) => {
          const k = l.sjekk;
          return [ent, `<div class="rg-rad" data-ent="${esc(ent)}"><button type="button" class="rg-verdi" data-act="rad" data-ent="${esc(ent)}">${esc(ut.opplysninger[ent].verdi)}</button><span>${k} uavklart</span><button type="button" class="lenke" data-act="rad-gjennom" data-ent="${esc(ent)}">${gåGjennom(k)} <kbd>G</kbd></button></div>`];
        }, tall.uavklarteEnheter),
      ]);
    }
    const slør = former(lager);
    if (slør.length) {
      const filer = new Set(slør.map((s) => s.fil)).size;
      deler.push(["sloret", `<section class="rg sloret"><h3>Sløret</h3><p class="rg-sum">${esc(flertall(slør.length, "område", "områder"))} i ${esc(flertall(filer, "fil", "filer"))}</p>${slør
        .map((s) => {
          const f = this.v.filer.find((x) => x.id === s.fil);
          return `<button type="button" class="rg-rad rg-slor" data-act="slor-rad" data-id="${esc(s.id)}"><span class="rg-verdi">${esc(f?.navn ?? s.fil)}</span><span>${esc(slørsted(s, f ? filart(f.ext).art : ""))}</span></button>`;
        })
        .join("")}</section>`]);
    }
    const antall = perEnt.size;
    if (antall === 0) {
      deler.push(["hode", `<section class="rg"><h3>I mappen</h3><p class="rg-tom">${
        ui.skanner ? "Merkene dukker opp her mens skanningen leser." : "Ingenting er merket ennå. Det du klikker på i dokumentet, havner her, med antall steder i mappen."
      }</p></section>`]);
    } else deler.push(["hode", `<h3 class="rg-hode">I mappen ${esc(flertall(antall, "opplysning", "opplysninger"))}</h3>`]);

    const egne = this.egneEnheter();
    const egneÅpen = ui.åpneGrupper.has("egne") && egne.length > 0;
    gruppe("egne", `<section class="rg egne"></section>`, [
      ["h", `<div class="rg-gruppehode"><button type="button" class="rg-gruppe" data-act="egne-gruppe" aria-expanded="${egneÅpen}">Egne merkinger</button>
<span>${egne.length ? `${egne.length} · ${esc(flertall(egne.reduce((n, e) => n + (perEnt.get(e.id)?.steder ?? 0), 0), "sted", "steder"))}` : "ingen her"}</span>
<button type="button" class="lenke" data-act="egne-liste" title="Se og endre alle dine egne merkinger">Liste</button></div>`],
      ...(egneÅpen
        ? this.rader("egne", egne, (e) => {
            const m = this.v.egenFor(e.verdi);
            const bareHer = !!m?.kilder?.length;
            const n = perEnt.get(e.id)?.steder ?? 0;
            return [e.id, `<div class="rg-rad" data-ent="${esc(e.id)}"><span class="rg-verdi">${esc(e.verdi)}</span><span>${n}</span>
<button type="button" class="lenke" data-act="omfang" data-v="${esc(e.verdi)}" title="${
              bareHer ? "Gjelder bare i denne mappen. Klikk for å la den gjelde overalt." : "Gjelder overalt. Klikk for å la den gjelde bare i denne mappen."
            }">${bareHer ? "Bare her" : "Overalt"}</button><button type="button" class="lenke" data-act="rad-gjennom" data-ent="${esc(e.id)}">Gå gjennom</button></div>`];
          })
        : []),
    ]);

    for (const t of TYPEREKKE) {
      const sum = tall.perType.get(t);
      if (!sum?.enheter) continue;
      const { steder, sjekk: k } = sum;
      const åpen = ui.åpneGrupper.has(t);
      const rader: Stykke[] = [];
      if (åpen) {
        rader.push(...this.rader(t, tall.avType(ut, t), (id) => {
          const e = ut.opplysninger[id];
          const l = perEnt.get(id)!;
          const står = l.behold === l.steder;
          const u = l.sjekk;
          const merke = står ? "Får stå" : visningsmerke(e);
          return [id, `<div class="rg-rad${står ? " kept" : ""}" data-ent="${esc(id)}"><span class="pille">${esc(merke)}</span><button type="button" class="rg-verdi" data-act="rad" data-ent="${esc(id)}">${esc(e.verdi)}</button>
<span class="rg-tall">${l.steder}${u ? ` <span class="chk">${u}?</span>` : står ? " får stå" : " ✓"}</span><button type="button" class="lenke" data-act="rad-gjennom" data-ent="${esc(id)}">Gå gjennom</button></div>`];
        }));
      }
      gruppe(`type:${t}`, `<section class="rg type"></section>`, [
        ["h", `<button type="button" class="rg-gruppe" data-act="gruppe" data-g="${t}" aria-expanded="${åpen}"><span>${esc(GRUPPENAVN[t] ?? korttype(t))}</span>
<span>${sum.enheter} · ${esc(flertall(steder, "sted", "steder"))}${k ? ` · ${k}?` : ""}</span></button>`],
        ...rader,
      ]);
    }

    deler.push(["valg", valgHtml({
      åpen: ui.åpneGrupper.has("valg"), skann: this.v.skann, scanning: ui.skanner, funn: lager.funn, av: lager.av,
      låst: this.v.låst, ansikterPå: this.v.ansikterPå(), ansikter: this.v.ansikter(),
    })]);
    const { skjules: t, fårStå: st, uavklart: u } = tall;
    const lesbare = this.v.filer.filter((f) => !this.v.uleselig(f.id) && (ui.valgteFiler.size === 0 || ui.valgteFiler.has(f.id))).length;
    const av = ui.skanner || (t + st === 0 && !(lager.slør?.length ?? 0));
    deler.push(["fot", `<footer class="rg-fot"><span><b>${t}</b> skjules</span><span><b>${st}</b> får stå</span>${
      u ? `<button type="button" class="lenke" data-act="uavklart" title="Gå gjennom det som er uavklart (G)">Uavklart ${u}</button>` : ""
    }<button type="button" class="knapp hoved" data-act="lag-kopier"${av ? " disabled" : ""}>Lag ${esc(flertall(lesbare, "kopi", "kopier"))}</button></footer>`]);

    this.stykker ??= new Stykker(this.el);
    this.stykker.sett(deler);
    for (const [nøkkel, innhold] of grupper) {
      const el = this.stykker.hent(nøkkel) as HTMLElement;
      let indre = this.grupper.get(nøkkel);
      if (indre?.el !== el) this.grupper.set(nøkkel, (indre = new Stykker(el)));
      indre.sett(innhold);
    }
    for (const nøkkel of [...this.grupper.keys()]) if (!grupper.has(nøkkel)) this.grupper.delete(nøkkel);
  }

  /** The rows of an open group, the first RADER_FØRST of them until the panel is scrolled near their end (`alle` may hold just those, `antall` counts them all). */
  private rader<T>(gruppe: string, alle: readonly T[], rad: (x: T) => Stykke, antall = alle.length): Stykke[] {
    const grense = this.radgrense(gruppe);
    const ut = alle.slice(0, grense).map(rad);
    if (antall > grense) ut.push(["flere", `<p class="rg-flere">${esc(flertall(antall - grense, "rad", "rader"))} til …</p>`]);
    return ut;
  }

  private radgrense(gruppe: string): number {
    return this.v.tilstand().radgrenser.get(gruppe) ?? RADER_FØRST;
  }

  /** Scrolled near the end of the panel: every cut group shows more rows. */
  flereRader(): void {
    const r = this.el;
    const radgrenser = this.v.tilstand().radgrenser;
    if (r.scrollTop + r.clientHeight < r.scrollHeight - 400 || !r.querySelector(".rg-flere")) return;
    for (const [nøkkel, indre] of this.grupper) {
      if (!indre.hent("flere")) continue;
      const gruppe = nøkkel.startsWith("type:") ? nøkkel.slice(5) : nøkkel;
      radgrenser.set(gruppe, (radgrenser.get(gruppe) ?? RADER_FØRST) + RADER_FLERE);
    }
    this.tegn();
  }
}

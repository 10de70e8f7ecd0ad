// The project binding of one open review: it claims the source's lock, puts the
// saved decisions back when the scan is done, saves every change 400 ms after
// the last one (an interim save while the scan still runs), remembers the copy
// folders and the delivered files, and releases the lock after its last write.
import { alleTyper } from "../detect/grupper";
import type { Bruker, Endring } from "../editor/historikk";
import { lastHistorikk } from "../editor/historikk";
import type { Lagrestatus } from "../editor/tekster";
import {
  flettHistorikk, flettTilstand, flettUtkast, gjenopprettTilstand, lagreTilstand, omdopteFiler,
  type Avtrykk, type Gjenopprettet, type LagretHistorikk, type LagretTilstand, type Lesestatus, type Registerlager,
  type Tilstandsfil, type Utkast,
} from "../kjoring/lagrettilstand";
import {
  harLagretArbeid, merkLevert, prosjektId, prosjektlager, skannebuffer, skannebufferNokkel, STANDARD_PID,
  type Kilde, type ListetProsjekt, type Prosjektref, type Skannebuffer,
} from "../kjoring/prosjektlager";
import { glemHendelse } from "../kjoring/rens";
import { prosjekterTillatt } from "../retningslinjer/retningslinjer";
import { skrivRevisjon } from "../retningslinjer/revisjon";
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

export interface Prosjektbinding {
  readonly id: string;
  readonly ref: Prosjektref;
  readonly buffer: Skannebuffer;
  readonly opptatt: string | null;
  readonly navn: string | null;
  påStatus(lytter: (s: Lagrestatus) => void): void;
  lagreNå(): Promise<void>;
  døp(navn: string | null): Promise<void>;
  følg(visning: Bindingsvisning): void;
  ferdig(resultat: { filer: readonly unknown[] }, visning: Bindingsvisning): Promise<void>;
  endret(): void;
  kopimappe(svart: boolean): Promise<string | null>;
  brukteKopimappe(mappe: string, svart: boolean, navn: Record<string, string>): Promise<Record<string, string>>;
  levert(ider: readonly string[]): Promise<void>;
  lukk(): void;
}

/** The project key of a selection: none for a hand-picked part, an empty source, or when the policy forbids projects. */
export function prosjektnøkkel(valgt: Valgt): Kilde | null {
  if (valgt.utvalg || valgt.filer.length === 0 || !prosjekterTillatt()) return null;
  return valgt.som === "dokument" ? { som: "dokument", sti: valgt.filer[0].path } : { som: "mappe", sti: valgt.sti };
}

/** The selection's project key and reference; null without a key. */
export async function referanse(valgt: Valgt): Promise<{ nøkkel: Kilde; ref: Prosjektref } | null> {
  const nøkkel = prosjektnøkkel(valgt);
  if (!nøkkel) return null;
  return { nøkkel, ref: { kilde: await prosjektId(nøkkel), pid: valgt.prosjekt?.pid ?? STANDARD_PID } };
}

// At most one binding per page is live: the next waits for the previous release.
let sisteSlipp: Promise<void> = Promise.resolve();
const åpne = new Set<{ flush(): Promise<void> }>();

export async function prosjekterForKilden(valgt: Valgt): Promise<ListetProsjekt[]> {
  const r = await referanse(valgt).catch(() => null);
  return r ? prosjektlager.iKilden(r.ref.kilde).catch(() => []) : [];
}

/** The saved state to resume with (the interim save merged over it), only when it holds decisions. */
export async function lagretTilstand(valgt: Valgt): Promise<LagretTilstand | null> {
  await sisteSlipp;
  const r = await referanse(valgt).catch(() => null);
  if (!r) return null;
  const [lagret, utkast] = await Promise.all([
    prosjektlager.tilstand(r.ref).catch(() => null),
    prosjektlager.utkast(r.ref).catch(() => null),
  ]);
  const t = utkast ? (lagret ? flettTilstand(lagret, utkast.tilstand) : (utkast.tilstand as LagretTilstand)) : (lagret as LagretTilstand | null);
  return t && harLagretArbeid(t as unknown as Record<string, unknown>) ? t : null;
}

export async function glemKilden(valgt: Valgt): Promise<void> {
  const r = await referanse(valgt);
  if (!r) return;
  await prosjektlager.glem(r.ref);
  await skrivRevisjon(glemHendelse("appen", r.ref.kilde, "bruker"));
}

/** The close flow: every open binding writes what is pending; resolves after the last release. */
export async function avsluttLagring(): Promise<void> {
  await Promise.all([...åpne].map((b) => b.flush().catch(() => undefined)));
  await sisteSlipp;
}

const nå = () => new Date().toISOString();
const feiltekst = (e: unknown) => (e instanceof Error ? e.message : String(e));

function somTilstandsfil(f: unknown): Tilstandsfil | null {
  const o = f as Record<string, unknown>;
  if (typeof o?.id !== "string" || typeof o.relative !== "string") return null;
  return { id: o.id, relative: o.relative, ext: String(o.ext ?? ""), ...(typeof o.text === "string" ? { text: o.text } : {}) };
}
const tilstandsfiler = (filer: readonly unknown[]): Tilstandsfil[] =>
  filer.map(somTilstandsfil).filter((f): f is Tilstandsfil => f !== null);

function avtrykkFor(filer: readonly Tilstandsfil[], alle: Avtrykk): Avtrykk {
  const ut: Avtrykk = {};
  for (const f of filer) if (alle[f.relative]) ut[f.relative] = alle[f.relative];
  return ut;
}

/** Opens the project of a selection; null when it has none or opening failed (the review then runs unsaved). */
export async function åpneProsjekt(valgt: Valgt, skannet: boolean, valgNå: () => unknown): Promise<Prosjektbinding | null> {
  if (!prosjektnøkkel(valgt)) return null;
  await sisteSlipp;
  let holdt: string | null = null;
  try {
    const r = (await referanse(valgt))!;
    const { nøkkel, ref } = r;
    const svar = await kallVert<string | null>("prosjekt_laas", { id: ref.kilde, hvem: "appen" }).catch((e) => {
      console.warn("prosjekt:", e);
      return undefined;
    });
    const opptatt = typeof svar === "string" && svar ? svar : null;
    if (svar === null) holdt = ref.kilde;
    const buffer = skannebuffer(ref.kilde, await skannebufferNokkel(skannet ? alleTyper() : []), !opptatt);
    const meta = await prosjektlager.meta(ref).catch(() => null);
    const grunnUtkast = opptatt ? null : ((await prosjektlager.utkast(ref).catch(() => null)) as Utkast | null);
    return lagBinding({ valgt, nøkkel, ref, opptatt, buffer, meta, grunnUtkast, holdt, valgNå, skannet });
  } catch (e) {
    console.warn("prosjekt:", e);
    if (holdt) sisteSlipp = kallVert("prosjekt_slipp", { id: holdt }).then(() => undefined, () => undefined);
    return null;
  }
}

interface Oppstart {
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

function lagBinding(o: Oppstart): Prosjektbinding {
  const { valgt, nøkkel, ref, opptatt, buffer } = o;
  const skrivbar = !opptatt;
  const prosjekt = `${ref.kilde}:${ref.pid}`;
  let status: Lagrestatus = skrivbar ? { s: "venter" } : { s: "av", tekst: `${opptatt}${LAGRES_IKKE}` };
  const lyttere = new Set<(s: Lagrestatus) => void>();
  let visning: Bindingsvisning | null = null;
  let klar = false;
  let lukket = false;
  let metaFinnes = o.meta !== null;
  // A name chosen for a new project is written with the first meta.
  let ventendeNavn = !metaFinnes && valgt.prosjekt?.navn ? valgt.prosjekt.navn : undefined;
  let ventendeÅpnet: string | undefined;
  let utkast: Utkast | null = o.grunnUtkast;
  let utkastFinnes = o.grunnUtkast !== null;
  let filerNå: Tilstandsfil[] = [];
  let skrevetHistorikk = -1;
  let tidtaker: ReturnType<typeof setTimeout> | null = null;
  let kjede: Promise<void> = Promise.resolve();
  let iKø = 0;
  let selv = false;
  const kopimapper = new Map<boolean, Promise<string | null>>();

  const settStatus = (s: Lagrestatus) => {
    status = s;
    for (const l of lyttere) l(s);
  };

  /** One write in the chain; the answer rejects when that write failed, the chain never does. */
  const iKjeden = <T>(arbeid: () => Promise<T>): Promise<T> => {
    iKø += 1;
    const svar = kjede.then(async () => {
      const lagrer = setTimeout(() => settStatus({ s: "lagrer" }), LAGRER_ETTER_MS);
      try {
        const v = await arbeid();
        if (iKø === 1 && (klar || utkastFinnes)) {
          settStatus({ s: "lagret", tid: Date.now(), ...(selv ? { selv: true } : {}) });
          selv = false;
        }
        return v;
      } catch (e) {
        console.warn("prosjekt:", e);
        settStatus({ s: "feil", tekst: feiltekst(e) });
        throw e;
      } finally {
        clearTimeout(lagrer);
        iKø -= 1;
      }
    });
    kjede = svar.then(() => undefined, () => undefined);
    return svar;
  };

  const metafelt = (filer: number): Record<string, unknown> => {
    const felt: Record<string, unknown> = { tittel: valgt.tittel, filer };
    if (ventendeNavn) felt.navn = ventendeNavn;
    if (ventendeÅpnet) felt.åpnet = ventendeÅpnet;
    return felt;
  };
  const skrivMeta = async (felt: Record<string, unknown>) => {
    await prosjektlager.oppdaterMeta(ref, nøkkel, felt);
    metaFinnes = true;
    if ("navn" in felt) ventendeNavn = undefined;
    if ("åpnet" in felt) ventendeÅpnet = undefined;
  };

  const historikkFor = (v: Bindingsvisning, filer: readonly Tilstandsfil[]): LagretHistorikk => ({
    versjon: 1,
    filer: avtrykkFor(filer, buffer.avtrykk),
    endringer: [...v.historikk.endringer],
  });

  /** While the scan runs: the files read so far, merged over the interim save found at opening. */
  const skrivUtkast = async () => {
    const v = visning;
    if (!skrivbar || !v) return;
    const filer = tilstandsfiler(v.lesteFiler);
    const tilstand = lagreTilstand(v.lager, filer, buffer.avtrykk, v.lesestatus, o.valgNå());
    if (!utkastFinnes && !harLagretArbeid(tilstand as unknown as Record<string, unknown>)) return;
    // Over the save found at opening, not over this visit's own: what was undone here stays undone.
    utkast = flettUtkast(o.grunnUtkast, { versjon: 1, tilstand, historikk: historikkFor(v, filer) });
    await prosjektlager.skrivUtkast(ref, utkast);
    utkastFinnes = true;
    if (!metaFinnes) await skrivMeta({ ...metafelt(valgt.filer.length), åpnet: nå() });
  };

  const skrivFull = async () => {
    const v = visning;
    if (!skrivbar || !v) return;
    const tilstand = lagreTilstand(v.lager, filerNå, buffer.avtrykk, v.lesestatus, o.valgNå());
    await prosjektlager.skrivTilstand(ref, tilstand);
    if (utkastFinnes) {
      await prosjektlager.glemUtkast(ref);
      utkastFinnes = false;
    }
    const versjon = v.historikk.versjon;
    if (versjon !== skrevetHistorikk) {
      await prosjektlager.skrivHistorikk(ref, historikkFor(v, filerNå));
      skrevetHistorikk = versjon;
    }
    await skrivMeta({ ...metafelt(filerNå.length), fremdrift: v.fremdrift });
  };

  /** Queues a save; whether it is the full one is decided now, not when its turn comes. */
  const lagre = () => iKjeden(klar ? skrivFull : skrivUtkast);

  const avbrytTid = () => {
    if (tidtaker) clearTimeout(tidtaker);
    tidtaker = null;
  };
  const flush = async () => {
    if (tidtaker) {
      avbrytTid();
      void lagre().catch(() => undefined);
    }
    await kjede;
  };
  const harNoe = () => {
    const v = visning;
    if (klar || utkastFinnes) return true;
    if (!v) return false;
    const t = lagreTilstand(v.lager, tilstandsfiler(v.lesteFiler), buffer.avtrykk, v.lesestatus, null);
    return harLagretArbeid(t as unknown as Record<string, unknown>);
  };

  const binding: Prosjektbinding = {
    id: prosjekt,
    ref,
    buffer,
    opptatt,
    navn: (typeof o.meta?.navn === "string" && o.meta.navn) || valgt.prosjekt?.navn || null,

    påStatus(lytter) {
      lyttere.add(lytter);
      lytter(status);
    },

    async lagreNå() {
      if (!skrivbar || lukket || !harNoe()) return;
      visning?.historikk.fullfør();
      avbrytTid();
      selv = true;
      await lagre();
    },

    async døp(navn) {
      if (!skrivbar) throw new Error(opptatt ?? "");
      const rent = navn?.trim() || undefined;
      await iKjeden(() => skrivMeta({ tittel: valgt.tittel, navn: rent }));
      (binding as { navn: string | null }).navn = rent ?? null;
    },

    følg(v) {
      visning = v;
    },

    async ferdig(resultat, v) {
      visning = v;
      filerNå = tilstandsfiler(resultat.filer);
      await flush();
      if (lukket) return;
      const lagret = (await prosjektlager.tilstand(ref).catch(() => null)) as LagretTilstand | null;
      const fraUtkast = utkast;
      utkast = null;
      const gjenopprettes = fraUtkast ? (lagret ? flettTilstand(lagret, fraUtkast.tilstand) : fraUtkast.tilstand) : lagret;
      if (gjenopprettes) {
        const r = gjenopprettTilstand(gjenopprettes, filerNå, buffer.avtrykk, v.lager);
        // Files new since last time count against the last full save only.
        const nytt = fraUtkast ? (lagret ? gjenopprettTilstand(lagret, filerNå, buffer.avtrykk, v.lager).nytt : {}) : r.nytt;
        const n = Object.keys(nytt).length;
        // Only work from an earlier visit is continued: the first scan's own interim save is not.
        const før = o.grunnUtkast ? (lagret ? flettTilstand(lagret, o.grunnUtkast.tilstand) : o.grunnUtkast.tilstand) : lagret;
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
        const flyttet = omdopteFiler(historikk.filer ?? {}, filerNå, buffer.avtrykk);
        // This visit's entries are in the interim history too; they stay once.
        const her = new Set(v.historikk.endringer.map((e) => e.id));
        lagrede = lastHistorikk(historikk as unknown as Parameters<typeof lastHistorikk>[0], flyttet, buffer.avtrykk).filter((e) => !her.has(e.id));
      }
      v.historikk.start(lagrede, bruker && { navn: bruker.navn, bruker: bruker.bruker, maskin: bruker.maskin }, ref.kilde);
      if (!skrivbar || lukket) return;
      klar = true;
      ventendeÅpnet = nå();
      await lagre().catch(() => undefined);
      if (o.skannet) await prosjektlager.rydd(ref.kilde, [...buffer.brukte]).catch((e) => console.warn("prosjekt:", e));
    },

    endret() {
      if (!skrivbar || lukket) return;
      avbrytTid();
      tidtaker = setTimeout(() => {
        tidtaker = null;
        void lagre().catch(() => undefined);
      }, LAGRE_ETTER_MS);
    },

    kopimappe(svart) {
      if (!skrivbar) return Promise.resolve(null);
      let mappe = kopimapper.get(svart);
      if (!mappe) {
        mappe = (async () => {
          const meta = await prosjektlager.meta(ref).catch(() => null);
          const sti = meta?.[svart ? "kopimappeSvart" : "kopimappe"];
          if (typeof sti !== "string" || !sti) return null;
          return kallVert<string>("gjenbruk_eksportmappe", { sti, kilde: nøkkel.sti, prosjekt }).catch(() => null);
        })();
        kopimapper.set(svart, mappe);
      }
      return mappe;
    },

    async brukteKopimappe(mappe, svart, navn) {
      if (!skrivbar) return {};
      kopimapper.set(svart, Promise.resolve(mappe));
      await kallVert("merk_kopimappe", { sti: mappe, prosjekt }).catch(() => undefined);
      const [mappenøkkel, navnenøkkel] = svart ? ["kopimappeSvart", "kopinavnSvart"] : ["kopimappe", "kopinavn"];
      return iKjeden(async () => {
        const meta = await prosjektlager.meta(ref).catch(() => null);
        const før = meta?.[mappenøkkel] === mappe && typeof meta?.[navnenøkkel] === "object" && meta[navnenøkkel] !== null
          ? (meta[navnenøkkel] as Record<string, string>)
          : {};
        await skrivMeta({ [mappenøkkel]: mappe, [navnenøkkel]: { ...før, ...navn } });
        return før;
      });
    },

    async levert(ider) {
      if (!klar || !skrivbar) return;
      const sti = new Map(filerNå.map((f) => [f.id, f.relative]));
      const stier = ider.map((id) => sti.get(id)).filter((s): s is string => !!s);
      await iKjeden(async () => {
        await merkLevert(ref, stier, buffer.avtrykk);
        await skrivMeta({ levert: nå() });
      });
    },

    lukk() {
      if (lukket) return;
      const skrevet = flush();
      klar = false;
      lukket = true;
      avbrytTid();
      lyttere.clear();
      åpne.delete(oppføring);
      const holdt = o.holdt;
      sisteSlipp = skrevet.then(async () => {
        if (holdt) await kallVert("prosjekt_slipp", { id: holdt }).catch((e) => console.warn("prosjekt:", e));
      });
    },
  };
  const oppføring = { flush };
  åpne.add(oppføring);
  return binding;
}

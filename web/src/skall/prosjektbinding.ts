// The project binding of one open review: it claims the source's lock, puts the
// saved decisions back when the scan is done, saves every change 400 ms after
// the last one (an interim save while the scan still runs), remembers the copy
// folders and the delivered files, and releases the lock after its last write.
import { alleTyper } from "../detect/grupper";
import type { Lagrestatus } from "../editor/tekster";
import { flettTilstand, type LagretTilstand, type Utkast } from "../kjoring/lagrettilstand";
import {
  harLagretArbeid, merkLevert, prosjektId, prosjektlager, skannebuffer, skannebufferNokkel, STANDARD_PID,
  type Kilde, type ListetProsjekt, type Prosjektref, type Skannebuffer,
} from "../kjoring/prosjektlager";
import { glemHendelse } from "../kjoring/rens";
import { prosjekterTillatt } from "../retningslinjer/retningslinjer";
import { skrivRevisjon } from "../retningslinjer/revisjon";
import { kallVert } from "../vert/vert";
import type { Valgt } from "./kilde";
import { nå, Prosjektlagring, tilstandsfiler, type Bindingsvisning, type Oppstart } from "./prosjektlagring";

export { FORTSETTER, LAGRE_ETTER_MS, LAGRER_ETTER_MS, LAGRES_IKKE, type Bindingsvisning } from "./prosjektlagring";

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

function lagBinding(o: Oppstart): Prosjektbinding {
  const { valgt, nøkkel, ref, opptatt, buffer } = o;
  const l = new Prosjektlagring(o);
  const skrivbar = l.skrivbar;
  const prosjekt = `${ref.kilde}:${ref.pid}`;
  const kopimapper = new Map<boolean, Promise<string | null>>();

  const binding: Prosjektbinding = {
    id: prosjekt,
    ref,
    buffer,
    opptatt,
    navn: (typeof o.meta?.navn === "string" && o.meta.navn) || valgt.prosjekt?.navn || null,

    påStatus(lytter) {
      l.lyttere.add(lytter);
      lytter(l.status);
    },

    async lagreNå() {
      if (!skrivbar || l.lukket || !l.harNoe()) return;
      l.visning?.historikk.fullfør();
      l.avbrytTid();
      l.selv = true;
      await l.lagre();
    },

    async døp(navn) {
      if (!skrivbar) throw new Error(opptatt ?? "");
      const rent = navn?.trim() || undefined;
      await l.iKjeden(() => l.skrivMeta({ tittel: valgt.tittel, navn: rent }));
      (binding as { navn: string | null }).navn = rent ?? null;
    },

    følg(v) {
      l.visning = v;
    },

    async ferdig(resultat, v) {
      l.visning = v;
      l.filerNå = tilstandsfiler(resultat.filer);
      await l.flush();
      if (l.lukket) return;
      await l.hentTilbake(v);
      if (!skrivbar || l.lukket) return;
      l.klar = true;
      l.ventendeÅpnet = nå();
      await l.lagre().catch(() => undefined);
      if (o.skannet) await prosjektlager.rydd(ref.kilde, [...buffer.brukte]).catch((e) => console.warn("prosjekt:", e));
    },

    endret() {
      if (!skrivbar || l.lukket) return;
      l.lagreSnart();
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
      return l.iKjeden(async () => {
        const meta = await prosjektlager.meta(ref).catch(() => null);
        const før = meta?.[mappenøkkel] === mappe && typeof meta?.[navnenøkkel] === "object" && meta[navnenøkkel] !== null
          ? (meta[navnenøkkel] as Record<string, string>)
          : {};
        await l.skrivMeta({ [mappenøkkel]: mappe, [navnenøkkel]: { ...før, ...navn } });
        return før;
      });
    },

    async levert(ider) {
      if (!l.klar || !skrivbar) return;
      const sti = new Map(l.filerNå.map((f) => [f.id, f.relative]));
      const stier = ider.map((id) => sti.get(id)).filter((s): s is string => !!s);
      await l.iKjeden(async () => {
        await merkLevert(ref, stier, buffer.avtrykk);
        await l.skrivMeta({ levert: nå() });
      });
    },

    lukk() {
      if (l.lukket) return;
      const skrevet = l.flush();
      l.klar = false;
      l.lukket = true;
      l.avbrytTid();
      l.lyttere.clear();
      åpne.delete(oppføring);
      const holdt = o.holdt;
      sisteSlipp = skrevet.then(async () => {
        if (holdt) await kallVert("prosjekt_slipp", { id: holdt }).catch((e) => console.warn("prosjekt:", e));
      });
    },
  };
  const oppføring = { flush: () => l.flush() };
  åpne.add(oppføring);
  return binding;
}

// The shell's screens by key, one record each: a side page takes the window's
// place (over an open review, which stays inert below it); a layer is a dialog
// over what is shown. A new screen is its own module and one record here;
// `skjermer.test.ts` holds the table to the screens and to the host's menu.
import { useEffect, type MutableRefObject, type ReactNode } from "react";
import { husketVakt, Tekstverktoy, type Verktøyvakt } from "../tekstverktoy/Tekstverktoy";
import type { LagretTekst } from "../tekstverktoy/lagredetekster";
import { EgneMerkinger } from "./EgneMerkinger";
import { Innstillinger } from "./Innstillinger";
import { NokkelDialog } from "./NokkelDialog";
import type { Prosjektrad } from "./nylige";
import { Prosjektside } from "./Prosjektside";
import type { Sikringsvei } from "./Velkomst";
import { VilkarDialog } from "./Vilkarstekst";

/** What a screen takes from the shell. */
export interface Skallet {
  visSide(side: Sidevalg | null): void;
  visLag(lag: Lagvalg | null): void;
  godtatt: string | null;
  prosjekter: readonly Prosjektrad[];
  /** The open review's project. */
  åpenId: string | null;
  opptatt: boolean;
  overGjennomgang: boolean;
  åpneProsjekt(p: Prosjektrad): void;
  glemProsjekt(p: Prosjektrad): void;
  lastProsjekter(): void;
  visKopier(): void;
  /** The text tool's guard while the tool is shown. */
  verktøy: MutableRefObject<Verktøyvakt | null>;
}

type Slag = "side" | "lag";

interface Skjerm<S extends Slag, A> {
  slag: S;
  /** The host's menu item that opens it, and with what. */
  meny?: { id: string; med: A };
  /** What it mounts, from what it was opened with. */
  vis(med: A, skall: Skallet): ReactNode;
  /** Unsaved work every road out of the page asks about first. */
  vakt?(med: A, skall: Skallet): Verktøyvakt | null;
  /** What the shell does as the screen opens. */
  vedÅpning?(skall: Skallet): void;
}

const side = <A extends object>(s: Omit<Skjerm<"side", A>, "slag">): Skjerm<"side", A> => ({ slag: "side", ...s });
const lag = <A extends object>(s: Omit<Skjerm<"lag", A>, "slag">): Skjerm<"lag", A> => ({ slag: "lag", ...s });

export const SKJERMER = {
  tekst: side<{ start?: LagretTekst }>({
    meny: { id: "rens-tekst", med: {} },
    vis: (s, skall) => (
      <Tekstverktoy
        start={s.start}
        vakt={skall.verktøy}
        onLukk={() => {
          skall.verktøy.current = null;
          skall.visSide(null);
        }}
        onListe={() => skall.visSide({ navn: "egne", fraTekst: true })}
      />
    ),
    vakt: (_, skall) => skall.verktøy.current,
  }),
  egne: side<{ fraTekst: boolean; importSti?: string | null }>({
    meny: { id: "skjules-alltid", med: { fraTekst: false } },
    vis: (s, skall) => <EgneMerkinger importSti={s.importSti} onLukk={() => skall.visSide(s.fraTekst ? { navn: "tekst" } : null)} />,
    // Opened from the text tool, the tool's text waits behind the page.
    vakt: (s) => (s.fraTekst ? husketVakt() : null),
  }),
  prosjekter: side<object>({
    meny: { id: "apne-prosjekt", med: {} },
    vis: (_, skall) => (
      <Prosjektside
        prosjekter={skall.prosjekter}
        åpenId={skall.åpenId}
        opptatt={skall.opptatt}
        overGjennomgang={skall.overGjennomgang}
        onLukk={() => skall.visSide(null)}
        onÅpne={skall.åpneProsjekt}
        onGlem={skall.glemProsjekt}
        onÅpneTekst={(t) => skall.visSide({ navn: "tekst", start: t })}
      />
    ),
    vedÅpning: (skall) => skall.lastProsjekter(),
  }),
  innstillinger: lag<object>({
    meny: { id: "innstillinger", med: {} },
    vis: (_, skall) => <Innstillinger onLukk={() => skall.visLag(null)} onVisKopier={skall.visKopier} />,
  }),
  vilkår: lag<object>({
    vis: (_, skall) => <VilkarDialog godtatt={skall.godtatt} onLukk={() => skall.visLag(null)} />,
  }),
  nøkkel: lag<{ start?: Sikringsvei }>({
    vis: (s, skall) => <NokkelDialog start={s.start} onLukk={() => skall.visLag(null)} />,
  }),
};

type Skjermer = typeof SKJERMER;
/** A screen opened: its key and what it was opened with. */
type Valg<S extends Slag> = { [K in keyof Skjermer]: Skjermer[K] extends Skjerm<S, infer A> ? { navn: K } & A : never }[keyof Skjermer];
export type Sidevalg = Valg<"side">;
export type Lagvalg = Valg<"lag">;

/** The record of an opened screen, taking what it was opened with. */
const postFor = (valg: Sidevalg | Lagvalg) => SKJERMER[valg.navn] as Skjerm<Slag, typeof valg>;

export const visSkjerm = (valg: Sidevalg | Lagvalg, skall: Skallet): ReactNode => postFor(valg).vis(valg, skall);

export const vaktFor = (valg: Sidevalg | Lagvalg, skall: Skallet): Verktøyvakt | null => postFor(valg).vakt?.(valg, skall) ?? null;

export const vedÅpning = (valg: Sidevalg | Lagvalg, skall: Skallet): void => postFor(valg).vedÅpning?.(skall);

/** The screen a menu item opens, or null when it opens none. */
export function skjermForMeny(id: string): { slag: "side"; valg: Sidevalg } | { slag: "lag"; valg: Lagvalg } | null {
  for (const [navn, post] of Object.entries(SKJERMER) as [keyof Skjermer, Skjerm<Slag, object>][]) {
    if (post.meny?.id !== id) continue;
    const valg = { navn, ...post.meny.med } as Sidevalg & Lagvalg;
    return post.slag === "side" ? { slag: "side", valg } : { slag: "lag", valg };
  }
  return null;
}

/** A side page over the review: the review below is inert and gives up the focus. */
export function useFokusUtAvGjennomgang(sideOverGjennomgang: boolean): void {
  useEffect(() => {
    if (!sideOverGjennomgang) return;
    const fokus = document.activeElement;
    if (fokus instanceof HTMLElement && fokus.closest(".gjennomgang")) fokus.blur();
  }, [sideOverGjennomgang]);
}

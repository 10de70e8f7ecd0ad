// What the host tells the shell: the backups, paths and own-markings files the
// desktop handed over, the menu, a key package on offer and the close flow;
// and what the shell tells the host's menu back.
import { useCallback, useEffect, type MutableRefObject } from "react";
import type { Ventendepakke } from "../pseudonymer/nokkeldeler";
import type { Sikkerhetskopi } from "../pseudonymer/sikkerhetskopier";
import type { Verktøyvakt } from "../tekstverktoy/Tekstverktoy";
import { FORKAST } from "../tekstverktoy/Tekstverktoy";
import { iSkallet, listen } from "../vert/ipc";
import { kallVert, vert } from "../vert/vert";
import { FORLATE } from "./kildeapning";
import { avsluttLagring } from "./prosjektbinding";

/** The close flow waits this long for the pending project saves. */
const AVSLUTT_LAGRING_MS = 1500;

export interface Vertsmottak {
  /** The terms are accepted, and the bare start screen takes drops. */
  godtatt: MutableRefObject<string | null>;
  slipp: MutableRefObject<boolean>;
  åpneStier(stier: string[]): void;
  kopierEndret(k: Sikkerhetskopi[]): void;
  åpneEgneFil(sti: string): void;
  tilbud(p: Ventendepakke): void;
  /** The text tool's guard, and the open review's question whether leaving loses work. */
  vakt(): Verktøyvakt | null;
  ulagret: MutableRefObject<(() => boolean) | null>;
  meny: MutableRefObject<(id: string) => void>;
}

/** Listens to the host for the page's life; gives the call that takes the paths handed over. */
export function useVertshendelser(m: Vertsmottak): () => void {
  const { godtatt, slipp, åpneStier } = m;
  const taVentendeStier = useCallback(() => {
    kallVert<string[]>("apne_ventende")
      .then((stier) => {
        // Taken either way, so a drop onto another screen is not opened later.
        if (Array.isArray(stier) && godtatt.current && slipp.current) åpneStier(stier);
      })
      .catch((e) => console.warn("åpne:", e));
  }, [åpneStier, godtatt, slipp]);

  useEffect(() => {
    if (!iSkallet()) return;
    const stopp: Array<() => void> = [];
    let levende = true;
    const lytt = (navn: string, f: (v: unknown) => void) =>
      void listen(navn, f).then((av) => (levende ? stopp.push(av) : av()));
    kallVert("meny_tilstand", { mappeApen: false }).catch(() => undefined);
    vert
      .sikkerhetskopiListe()
      .then((l) => m.kopierEndret(Array.isArray(l) ? (l as Sikkerhetskopi[]) : []))
      .catch((e) => console.warn("sikkerhetskopi:", e));
    lytt("apne-stier", () => taVentendeStier());
    // An own-markings file the desktop handed over opens the page with its import.
    const taEgneFil = () =>
      void kallVert<string | null>("egne_ventende")
        .then((sti) => {
          if (typeof sti === "string" && sti && levende) m.åpneEgneFil(sti);
        })
        .catch((e) => console.warn("egne merkinger:", e));
    taEgneFil();
    lytt("egne-fil", taEgneFil);
    lytt("avslutter", () => void avslutt(m.vakt(), m.ulagret));
    lytt("nokkelpakke-tilbud", () =>
      void vert
        .nokkelpakkeVentende()
        .then((p) => levende && p && m.tilbud(p as Ventendepakke))
        .catch((e) => console.warn("nøkkelpakke:", e)),
    );
    lytt("meny", (v) => {
      const id = typeof v === "string" ? v : (v as { id?: unknown } | null)?.id;
      if (typeof id === "string") m.meny.current(id);
    });
    return () => {
      levende = false;
      for (const av of stopp) av();
    };
    // Once per page life: what it calls later reads refs and stable setters.
  }, [taVentendeStier]);

  return taVentendeStier;
}

/** The window is closing: unsaved work is asked about, the project saves get a moment, then the host may close. */
async function avslutt(vakt: Verktøyvakt | null, ulagret: MutableRefObject<(() => boolean) | null>) {
  // The text tool asks by the system dialog; «Avbryt» keeps the window open.
  if (vakt?.ulagret()) {
    const gå = await vert.spør(FORKAST, "Forkast", "Avbryt").catch(() => false);
    if (!gå) {
      kallVert("avslutning_avbrutt").catch(() => undefined);
      return;
    }
    await vakt.lagreBok().catch(() => undefined);
  }
  if (ulagret.current?.()) {
    const spør = await kallVert("avslutning_spor", { venter: true }).then(() => true, () => false);
    if (spør) {
      const gå = await vert.spør(FORLATE, "Gå ut likevel", "Bli").catch(() => true);
      if (!gå) {
        kallVert("avslutning_avbrutt").catch(() => undefined);
        return;
      }
      kallVert("avslutning_spor", { venter: false }).catch(() => undefined);
    }
  }
  await Promise.race([avsluttLagring(), new Promise((r) => setTimeout(r, AVSLUTT_LAGRING_MS))]);
  kallVert("klar_til_avslutning").catch((e) => console.warn("avslutning:", e));
}

/** The host's menu follows the shell: whether a source is open, whether the terms are accepted; handed-over paths wait for the terms. */
export function useMenytilstand(mappeÅpen: boolean, godtatt: string | null, taVentendeStier: () => void): void {
  useEffect(() => {
    if (godtatt && iSkallet()) taVentendeStier();
  }, [godtatt, taVentendeStier]);

  useEffect(() => {
    if (iSkallet()) kallVert("meny_tilstand", { mappeApen: mappeÅpen }).catch(() => undefined);
  }, [mappeÅpen]);

  // Until the terms are accepted the menu's own items are inert, not silently ignored.
  const vilkårGodtatt = !!godtatt;
  useEffect(() => {
    if (iSkallet()) kallVert("meny_vilkar", { godtatt: vilkårGodtatt }).catch(() => undefined);
  }, [vilkårGodtatt]);
}

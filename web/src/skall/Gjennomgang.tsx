// The review host: builds the review screen into its element while a source is
// open, runs the scan and feeds the screen file by file, keeps the host told
// about unsaved work, and takes everything down again when the source closes.
import { useEffect, useRef } from "react";
import "../editor/mappevisning.css";
import "../editor/levering.css";
import type { Funntypeid } from "../detect/funn";
import { typerForGrupper } from "../detect/grupper";
import { tilBase64 } from "../grunn/tekstkoding";
import { hentTekst, lesefeilTekst } from "../documents/tekstuttrekk";
import { Mappevisning, type Kodeform, type Lestfil, type Låst } from "../editor/mappevisning";
import { gjengivere as alleGjengivere } from "../editor/visning/gjengivere";
import type { Ekstra, Gjengiver } from "../editor/visning/kontrakt";
import { lesFilBuffret, skannForAppen, tomLesebuffer } from "../kjoring/appskann";
import { prosjektId, sha256Hex } from "../kjoring/prosjektlager";
import type { Filpost, Skanneresultat } from "../kjoring/skann";
import { egneMerkingerNå, settOmfang, SKJULES_ALLTID_HENDELSE, skjulesAlltid } from "../kjoring/skjulesalltid";
import { låsteGrupper, prosjekterTillatt, retningslinjer, sattAv } from "../retningslinjer/retningslinjer";
import { lesNummerbok, skrivNummerbok } from "../retningslinjer/nummerbok";
import { skrivRevisjon } from "../retningslinjer/revisjon";
import { kallVert, vert } from "../vert/vert";
import { kopiutkastForAppen, lagKopierForAppen, prøvKopierForAppen, type Appkilde } from "./appkopier";
import type { Valgt } from "./kilde";
import { LAGRES_IKKE, prosjektnøkkel, åpneProsjekt, type Prosjektbinding } from "./prosjektbinding";

export const MAPPEN_LUKKET = "Mappen er lukket.";
export const DELVIS_UTVALG =
  "Bare noen av dokumentene i mappen er valgt, så Vuzuv husker ikke dette. Åpne hele mappen, eller ett dokument, for å kunne fortsette senere.";
export const IKKE_LAGRET = "Vuzuv fikk ikke til å lagre denne mappen.";

export interface GjennomgangProps {
  valgt: Valgt;
  skann: boolean;
  av: readonly Funntypeid[];
  ansikter: boolean;
  live: boolean;
  tilbake: () => void;
  hjem: () => void;
  /** Filled with the review's unfinished-reading test. */
  ulagret: { current: (() => boolean) | null };
  egneMerkinger?: () => void;
  påProsjekt?: (binding: Prosjektbinding | null) => void;
  /** The chosen groups, saved with the project as the run's choices. */
  grupper?: readonly string[];
  tilValg?: (harBeslutninger: boolean, ulagret: boolean) => void;
  grupperEndret?: (ider: string[]) => void;
  ansikterEndret?: (på: boolean) => void;
  gjengivere?: readonly Gjengiver[];
  /** Raised after the screen exists; for the shell's tests and diagnostics. */
  påSkjerm?: (mv: Mappevisning | null) => void;
  /** A side page lies over the review. */
  inert?: boolean;
}

let førsteGjennomgang = true;

function policyLås(): Låst | undefined {
  const p = retningslinjer();
  if (!p) return undefined;
  const grupper = [...låsteGrupper(p)];
  const kodeform = typeof p.kodeform === "string" && ["kort", "full", "lapp", "svart"].includes(p.kodeform) ? (p.kodeform as Kodeform) : undefined;
  const ansikter = p.ansikterAlltid === true;
  if (!grupper.length && !kodeform && !ansikter) return undefined;
  return { grupper, typer: [...typerForGrupper(grupper)], kodeform, ansikter, tekst: sattAv(p) };
}

/** Why the review is not saved, while there is no project binding. */
function utenLagring(valgt: Valgt): string {
  if (valgt.utvalg) return DELVIS_UTVALG;
  if (!prosjekterTillatt()) return `${sattAv()}: Vuzuv husker ikke mappene.`;
  return IKKE_LAGRET;
}

export function Gjennomgang(props: GjennomgangProps) {
  const rot = useRef<HTMLDivElement>(null);
  const propsRef = useRef(props);
  propsRef.current = props;

  useEffect(() => {
    const el = rot.current;
    if (!el) return;
    const p = propsRef.current;
    const { valgt } = p;
    const avbryt = new AbortController();
    let lukket = false;
    let leser = false;
    let ulagretSendt = false;
    let mv: Mappevisning | null = null;
    let skanning: Skanneresultat | null = null;
    let prosj: Prosjektbinding | null = null;
    let grupperNå = [...(p.grupper ?? [])];
    let ansikterNå = p.ansikter;
    const valgNå = () => ({ skann: p.skann, grupper: grupperNå, ansikter: ansikterNå });
    let kildeId: Promise<string> | null = null;
    const appkilde = async (): Promise<Appkilde> => {
      kildeId ??= Promise.resolve()
        .then(() => prosj?.ref.kilde ?? prosjektId(prosjektnøkkel(valgt) ?? { som: valgt.som, sti: valgt.sti }))
        .catch(() => "ukjent");
      return {
        kilde: valgt.sti, som: valgt.som, skann: skanning, filer: (mv?.lesteFiler ?? []) as unknown as Filpost[], skannet: p.skann,
        kildeId: await kildeId, prosjekt: prosj,
      };
    };
    const ulagretNå = () => !!mv && leser && !lukket && mv.ulagretUnderLesing;
    const meldUlagret = () => {
      const nå = ulagretNå();
      if (nå === ulagretSendt) return;
      ulagretSendt = nå;
      kallVert("avslutning_ulagret", { ulagret: nå }).catch(() => undefined);
    };
    p.ulagret.current = () => !!mv && !lukket && mv.ulagretUnderLesing;

    const hentBytes = async (fil: Lestfil): Promise<Uint8Array> => {
      if (lukket) throw new Error(MAPPEN_LUKKET);
      const bytes = await lesFilBuffret({ path: fil.path });
      if (lukket) throw new Error(MAPPEN_LUKKET);
      return bytes;
    };

    const oppdaterEgne = () => {
      const nå = egneMerkingerNå();
      if (nå) mv?.brukEgne(nå);
      else void skjulesAlltid().then((l) => !lukket && mv?.brukEgne(l));
    };

    /** The scan is done: the project puts the saved decisions and the history back. */
    const gjenopprett = async (filer: readonly Filpost[]) => {
      const b = prosj;
      if (!b || !mv) return;
      await b.ferdig({ filer }, mv).catch((e) => console.warn("prosjekt:", e));
      if (b.opptatt && !lukket) mv?.melding(`${b.opptatt}${LAGRES_IKKE}`);
    };

    // Another source: the bytes of the one before leave the cache.
    tomLesebuffer();
    void (async () => {
      const bok = await lesNummerbok().catch(() => null);
      if (lukket) return;
      const filer = valgt.filer.map((f, i) => ({ id: `doc-${i}`, navn: f.relative || f.name, ext: f.ext }));
      mv = new Mappevisning({
        rot: el,
        tittel: valgt.tittel,
        filer,
        gjengivere: p.gjengivere ?? alleGjengivere,
        hentBytes,
        skann: p.skann,
        av: [...p.av],
        ansikter: p.ansikter,
        låst: policyLås(),
        live: p.live,
        kilde: valgt.sti,
        nummerbok: bok ? { bok: bok.bok, lagre: () => void skrivNummerbok(bok) } : null,
        endret: () => {
          prosj?.endret();
          meldUlagret();
        },
        grupperEndret: (g) => {
          grupperNå = [...g];
          propsRef.current.grupperEndret?.(g);
        },
        ansikterEndret: (a) => {
          ansikterNå = a;
          propsRef.current.ansikterEndret?.(a);
        },
        tilbake: () => propsRef.current.tilbake(),
        hjem: () => propsRef.current.hjem(),
        egneMerkinger: () => propsRef.current.egneMerkinger?.(),
        egneOmfang: (verdi, kilder) => void settOmfang(verdi, kilder ?? []).catch((e) => console.warn("skjules alltid:", e)),
        tilValg: (b, u) => propsRef.current.tilValg?.(b, u),
        åpneKopier: (sti) =>
          vert.openFolder(sti).then(
            () => true,
            (e) => {
              console.warn("kopimappen:", e);
              return false;
            },
          ),
        lagreLogg: async (f) => {
          const sti = await kallVert<string | null>("logg_lagre", { forslag: f.forslag, filtype: f.filtype, data: tilBase64(f.data) });
          if (sti) {
            const kilde = (await appkilde()).kildeId ?? "ukjent";
            void skrivRevisjon({ hendelse: "logg", via: "appen", kilde, art: f.art, endringer: f.endringer, filtype: f.filtype });
          }
          return sti;
        },
        prøvKopier: async (f, framdrift) => prøvKopierForAppen(await appkilde(), f, framdrift),
        kopiutkast: async (f) => kopiutkastForAppen(await appkilde(), f),
        lagKopier: async (f, framdrift) => {
          if (lukket) throw new Error(MAPPEN_LUKKET);
          return lagKopierForAppen(await appkilde(), f, framdrift);
        },
      });
      const skjerm = mv;
      void kallVert<{ bruker: string; maskin: string; navn: string }>("bruker_info")
        .then((b) => !lukket && skjerm.historikk.start([], { navn: b.navn, bruker: b.bruker, maskin: b.maskin }))
        .catch(() => undefined);
      p.påSkjerm?.(skjerm);
      window.addEventListener(SKJULES_ALLTID_HENDELSE, oppdaterEgne);
      oppdaterEgne();

      if (p.skann) {
        skjerm.åpner();
        skjerm.skanningStart();
      }
      // The waiting card shows only while the files are read; a card shown later would cover the view for good.
      let ventekort: ReturnType<typeof setTimeout> | undefined;
      if (!p.skann && førsteGjennomgang) skjerm.venterPåFørste(true);
      else if (!p.skann) ventekort = setTimeout(() => !lukket && leser && skjerm.venterPåFørste(true), 250);
      førsteGjennomgang = false;

      const binding = await åpneProsjekt(valgt, p.skann, valgNå);
      if (lukket) {
        binding?.lukk();
        return;
      }
      prosj = binding;
      if (binding) {
        const skrivbar = !binding.opptatt;
        binding.følg(skjerm);
        skjerm.koblProsjekt(
          { navn: binding.navn, skrivbar, lagreNå: () => binding.lagreNå(), døp: (n) => binding.døp(n) },
          skrivbar ? { s: "venter" } : { s: "av", tekst: `${binding.opptatt}${LAGRES_IKKE}` },
        );
        binding.påStatus((s) => !lukket && skjerm.lagring(s));
      } else skjerm.koblProsjekt(null, { s: "av", tekst: utenLagring(valgt) });
      p.påProsjekt?.(binding);
      kallVert("meny_prosjekt", { aktiv: !!binding && !binding.opptatt }).catch(() => undefined);

      leser = true;
      kallVert("lesing_pagar", { paa: true }).catch(() => undefined);
      try {
        if (p.skann) {
          // Every type is scanned; the register leaves out the groups the user turned off.
          const res = await skannForAppen(
            { sti: valgt.sti, som: valgt.som, filer: valgt.filer },
            true,
            {
              filStart: (id) => skjerm.filLeses(id),
              filForhånd: (post) => !lukket && skjerm.filForhånd(post as unknown as Lestfil),
              gjørKlar: (på) => !lukket && skjerm.gjørKlar(på),
              filFerdig: (post, funn, bilder) => {
                // Faces found in the file's images show in its view, so each can be let stand.
                skjerm.bilderFor(post.id, bilder as Ekstra);
                skjerm.filLest(post as unknown as Lestfil, funn);
              },
              filUleselig: (id, grunn) => skjerm.filUleselig(id, grunn),
            },
            binding?.buffer,
            avbryt.signal,
          );
          if (lukket) return;
          skanning = res;
          await skjerm.skanningFerdig(res.filer as unknown as Lestfil[], res.funn, res.filer.length === 0);
          if (!lukket) await gjenopprett(res.filer);
        } else {
          const lest: Filpost[] = [];
          for (let n = 0; n < valgt.filer.length; n++) {
            if (lukket) return;
            const f = valgt.filer[n];
            let bytes: Uint8Array | null = null;
            try {
              bytes = await lesFilBuffret(f);
              const sjekksum = await sha256Hex(bytes);
              const post: Filpost = { ...f, id: `doc-${n}`, size: bytes.length, ...(await hentTekst(f, bytes)), sjekksum };
              if (binding) binding.buffer.avtrykk[f.relative] = sjekksum;
              lest.push(post);
              if (!lukket) skjerm.filKlar(post as unknown as Lestfil);
            } catch (e) {
              skjerm.filUleselig(`doc-${n}`, lesefeilTekst(bytes, f.ext, e) || "filen kan ikke leses");
            }
          }
          clearTimeout(ventekort);
          skjerm.venterPåFørste(false);
          if (!lukket) await gjenopprett(lest);
        }
      } catch (e) {
        if (!lukket) skjerm.skanningFeilet(e instanceof Error ? e.message : String(e));
      } finally {
        if (leser) {
          leser = false;
          kallVert("lesing_pagar", { paa: false }).catch(() => undefined);
        }
        if (!lukket) meldUlagret();
      }
    })();

    return () => {
      lukket = true;
      avbryt.abort(new DOMException("Mappen ble lukket.", "AbortError"));
      window.removeEventListener(SKJULES_ALLTID_HENDELSE, oppdaterEgne);
      if (leser) kallVert("lesing_pagar", { paa: false }).catch(() => undefined);
      leser = false;
      kallVert("avslutning_ulagret", { ulagret: false }).catch(() => undefined);
      kallVert("meny_prosjekt", { aktiv: false }).catch(() => undefined);
      prosj?.lukk();
      prosj = null;
      propsRef.current.ulagret.current = null;
      mv?.lukk();
      propsRef.current.påSkjerm?.(null);
      mv = null;
    };
  }, []);

  return <div className="gjennomgang" ref={rot} {...(props.inert ? { inert: "" as unknown as boolean } : {})} />;
}

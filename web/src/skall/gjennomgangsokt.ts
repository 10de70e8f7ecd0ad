// One open source in the review: builds the screen into its element, reads or
// scans the files into it, ties it to the project and takes it all down again.
import type { MutableRefObject } from "react";
import { typerForGrupper } from "../detect/grupper";
import { tilBase64 } from "../grunn/tekstkoding";
import { hentTekst, lesefeilTekst } from "../documents/tekstuttrekk";
import { Mappevisning, type Kodeform, type Lestfil, type Låst, type Mappevalg } from "../editor/mappevisning";
import { gjengivere as alleGjengivere } from "../editor/visning/gjengivere";
import type { Ekstra } from "../editor/visning/kontrakt";
import { lesFilBuffret, skannForAppen, tomLesebuffer } from "../kjoring/appskann";
import { vedleggetsBytes } from "../kjoring/kildelesing";
import type { Vedleggsplass } from "../kjoring/kopimaker";
import { prosjektId, sha256Hex } from "../kjoring/prosjektlager";
import type { Filpost, Skanneresultat } from "../kjoring/skann";
import { egneMerkingerNå, settOmfang, SKJULES_ALLTID_HENDELSE, skjulesAlltid } from "../kjoring/skjulesalltid";
import { låsteGrupper, prosjekterTillatt, retningslinjer, sattAv } from "../retningslinjer/retningslinjer";
import { lesNummerbok, skrivNummerbok } from "../retningslinjer/nummerbok";
import { skrivRevisjon } from "../retningslinjer/revisjon";
import { kallVert, vert } from "../vert/vert";
import { kopiutkastForAppen, lagKopierForAppen, prøvKopierForAppen, type Appkilde } from "./appkopier";
import type { GjennomgangProps } from "./Gjennomgang";
import type { Valgt } from "./kilde";
import { LAGRES_IKKE, prosjektnøkkel, åpneProsjekt, type Prosjektbinding } from "./prosjektbinding";

export const MAPPEN_LUKKET = "Mappen er lukket.";
export const DELVIS_UTVALG =
  "Bare noen av dokumentene i mappen er valgt, så Vuzuv husker ikke dette. Åpne hele mappen, eller ett dokument, for å kunne fortsette senere.";
export const IKKE_LAGRET = "Vuzuv fikk ikke til å lagre denne mappen.";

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

export class Gjennomgangsøkt {
  private readonly p: GjennomgangProps;
  private readonly valgt: Valgt;
  private readonly avbryt = new AbortController();
  private lukket = false;
  private leser = false;
  private ulagretSendt = false;
  private mv: Mappevisning | null = null;
  private skanning: Skanneresultat | null = null;
  private prosj: Prosjektbinding | null = null;
  private grupperNå: string[];
  private ansikterNå: boolean;
  private kildeId: Promise<string> | null = null;

  constructor(
    private readonly el: HTMLDivElement,
    private readonly propsRef: MutableRefObject<GjennomgangProps>,
  ) {
    this.p = propsRef.current;
    this.valgt = this.p.valgt;
    this.grupperNå = [...(this.p.grupper ?? [])];
    this.ansikterNå = this.p.ansikter;
    this.p.ulagret.current = () => !!this.mv && !this.lukket && this.mv.ulagretUnderLesing;
    // Another source: the bytes of the one before leave the cache.
    tomLesebuffer();
    void this.start();
  }

  private valgNå = () => ({ skann: this.p.skann, grupper: this.grupperNå, ansikter: this.ansikterNå });

  private appkilde = async (): Promise<Appkilde> => {
    const { valgt } = this;
    this.kildeId ??= Promise.resolve()
      .then(() => this.prosj?.ref.kilde ?? prosjektId(prosjektnøkkel(valgt) ?? { som: valgt.som, sti: valgt.sti }))
      .catch(() => "ukjent");
    return {
      kilde: valgt.sti, som: valgt.som, skann: this.skanning, filer: (this.mv?.lesteFiler ?? []) as unknown as Filpost[], skannet: this.p.skann,
      kildeId: await this.kildeId, prosjekt: this.prosj,
    };
  };

  private meldUlagret = () => {
    const nå = !!this.mv && this.leser && !this.lukket && this.mv.ulagretUnderLesing;
    if (nå === this.ulagretSendt) return;
    this.ulagretSendt = nå;
    kallVert("avslutning_ulagret", { ulagret: nå }).catch(() => undefined);
  };

  private hentBytes = async (fil: Lestfil): Promise<Uint8Array> => {
    if (this.lukket) throw new Error(MAPPEN_LUKKET);
    const bytes = await lesFilBuffret({ path: fil.path });
    if (this.lukket) throw new Error(MAPPEN_LUKKET);
    // A mail's attachment is shown from the bytes it has inside the mail.
    const vedlegg = (fil as { vedlegg?: Vedleggsplass }).vedlegg;
    return vedlegg ? vedleggetsBytes(bytes, vedlegg) : bytes;
  };

  private oppdaterEgne = () => {
    const nå = egneMerkingerNå();
    if (nå) this.mv?.brukEgne(nå);
    else void skjulesAlltid().then((l) => !this.lukket && this.mv?.brukEgne(l));
  };

  /** The scan is done: the project puts the saved decisions and the history back. */
  private async gjenopprett(filer: readonly Filpost[]) {
    const b = this.prosj;
    if (!b || !this.mv) return;
    await b.ferdig({ filer }, this.mv).catch((e) => console.warn("prosjekt:", e));
    if (b.opptatt && !this.lukket) this.mv?.melding(`${b.opptatt}${LAGRES_IKKE}`);
  }

  /** The screen's setup; its callbacks reach the shell's latest props, the host and the copies. */
  private oppsett(bok: Awaited<ReturnType<typeof lesNummerbok>> | null): Mappevalg {
    const { p, valgt, propsRef } = this;
    return {
      rot: this.el,
      tittel: valgt.tittel,
      filer: valgt.filer.map((f, i) => ({ id: `doc-${i}`, navn: f.relative || f.name, ext: f.ext })),
      gjengivere: p.gjengivere ?? alleGjengivere,
      hentBytes: this.hentBytes,
      skann: p.skann,
      av: [...p.av],
      ansikter: p.ansikter,
      låst: policyLås(),
      live: p.live,
      kilde: valgt.sti,
      nummerbok: bok ? { bok: bok.bok, lagre: () => void skrivNummerbok(bok) } : null,
      endret: () => {
        this.prosj?.endret();
        this.meldUlagret();
      },
      grupperEndret: (g) => {
        this.grupperNå = [...g];
        propsRef.current.grupperEndret?.(g);
      },
      ansikterEndret: (a) => {
        this.ansikterNå = a;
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
          const kilde = (await this.appkilde()).kildeId ?? "ukjent";
          void skrivRevisjon({ hendelse: "logg", via: "appen", kilde, art: f.art, endringer: f.endringer, filtype: f.filtype });
        }
        return sti;
      },
      prøvKopier: async (f, framdrift) => prøvKopierForAppen(await this.appkilde(), f, framdrift),
      kopiutkast: async (f) => kopiutkastForAppen(await this.appkilde(), f),
      lagKopier: async (f, framdrift) => {
        if (this.lukket) throw new Error(MAPPEN_LUKKET);
        return lagKopierForAppen(await this.appkilde(), f, framdrift);
      },
    };
  }

  private async start() {
    const { p, valgt } = this;
    const bok = await lesNummerbok().catch(() => null);
    if (this.lukket) return;
    const skjerm = new Mappevisning(this.oppsett(bok));
    this.mv = skjerm;
    void kallVert<{ bruker: string; maskin: string; navn: string }>("bruker_info")
      .then((b) => !this.lukket && skjerm.historikk.start([], { navn: b.navn, bruker: b.bruker, maskin: b.maskin }))
      .catch(() => undefined);
    p.påSkjerm?.(skjerm);
    window.addEventListener(SKJULES_ALLTID_HENDELSE, this.oppdaterEgne);
    this.oppdaterEgne();

    if (p.skann) {
      skjerm.åpner();
      skjerm.skanningStart();
    }
    // The waiting card shows only while the files are read; a card shown later would cover the view for good.
    let ventekort: ReturnType<typeof setTimeout> | undefined;
    if (!p.skann && førsteGjennomgang) skjerm.venterPåFørste(true);
    else if (!p.skann) ventekort = setTimeout(() => !this.lukket && this.leser && skjerm.venterPåFørste(true), 250);
    førsteGjennomgang = false;

    const binding = await åpneProsjekt(valgt, p.skann, this.valgNå);
    if (this.lukket) {
      binding?.lukk();
      return;
    }
    this.prosj = binding;
    this.kobleProsjekt(skjerm, binding);

    this.leser = true;
    kallVert("lesing_pagar", { paa: true }).catch(() => undefined);
    try {
      if (p.skann) await this.skann(skjerm, binding);
      else await this.les(skjerm, binding, ventekort);
    } catch (e) {
      if (!this.lukket) skjerm.skanningFeilet(e instanceof Error ? e.message : String(e));
    } finally {
      if (this.leser) {
        this.leser = false;
        kallVert("lesing_pagar", { paa: false }).catch(() => undefined);
      }
      if (!this.lukket) this.meldUlagret();
    }
  }

  private kobleProsjekt(skjerm: Mappevisning, binding: Prosjektbinding | null) {
    if (binding) {
      const skrivbar = !binding.opptatt;
      binding.følg(skjerm);
      skjerm.koblProsjekt(
        { navn: binding.navn, skrivbar, lagreNå: () => binding.lagreNå(), døp: (n) => binding.døp(n) },
        skrivbar ? { s: "venter" } : { s: "av", tekst: `${binding.opptatt}${LAGRES_IKKE}` },
      );
      binding.påStatus((s) => !this.lukket && skjerm.lagring(s));
    } else skjerm.koblProsjekt(null, { s: "av", tekst: utenLagring(this.valgt) });
    this.p.påProsjekt?.(binding);
    kallVert("meny_prosjekt", { aktiv: !!binding && !binding.opptatt }).catch(() => undefined);
  }

  private async skann(skjerm: Mappevisning, binding: Prosjektbinding | null) {
    const { valgt } = this;
    // Every type is scanned; the register leaves out the groups the user turned off.
    const res = await skannForAppen(
      { sti: valgt.sti, som: valgt.som, filer: valgt.filer },
      true,
      {
        filStart: (id) => skjerm.filLeses(id),
        filForhånd: (post) => !this.lukket && skjerm.filForhånd(post as unknown as Lestfil),
        gjørKlar: (på) => !this.lukket && skjerm.gjørKlar(på),
        filFerdig: (post, funn, bilder) => {
          // Faces found in the file's images show in its view, so each can be let stand.
          skjerm.bilderFor(post.id, bilder as Ekstra);
          skjerm.filLest(post as unknown as Lestfil, funn);
        },
        filUleselig: (id, grunn) => skjerm.filUleselig(id, grunn),
      },
      binding?.buffer,
      this.avbryt.signal,
    );
    if (this.lukket) return;
    this.skanning = res;
    await skjerm.skanningFerdig(res.filer as unknown as Lestfil[], res.funn, res.filer.length === 0);
    if (!this.lukket) await this.gjenopprett(res.filer);
  }

  /** Without a scan the files are only read, one by one, each shown as it is ready. */
  private async les(skjerm: Mappevisning, binding: Prosjektbinding | null, ventekort: ReturnType<typeof setTimeout> | undefined) {
    const { valgt } = this;
    const lest: Filpost[] = [];
    for (let n = 0; n < valgt.filer.length; n++) {
      if (this.lukket) return;
      const f = valgt.filer[n];
      let bytes: Uint8Array | null = null;
      try {
        bytes = await lesFilBuffret(f);
        const sjekksum = await sha256Hex(bytes);
        const post: Filpost = { ...f, id: `doc-${n}`, size: bytes.length, ...(await hentTekst(f, bytes)), sjekksum };
        if (binding) binding.buffer.avtrykk[f.relative] = sjekksum;
        lest.push(post);
        if (!this.lukket) skjerm.filKlar(post as unknown as Lestfil);
      } catch (e) {
        skjerm.filUleselig(`doc-${n}`, lesefeilTekst(bytes, f.ext, e) || "filen kan ikke leses");
      }
    }
    clearTimeout(ventekort);
    skjerm.venterPåFørste(false);
    if (!this.lukket) await this.gjenopprett(lest);
  }

  lukk() {
    this.lukket = true;
    this.avbryt.abort(new DOMException("Mappen ble lukket.", "AbortError"));
    window.removeEventListener(SKJULES_ALLTID_HENDELSE, this.oppdaterEgne);
    if (this.leser) kallVert("lesing_pagar", { paa: false }).catch(() => undefined);
    this.leser = false;
    kallVert("avslutning_ulagret", { ulagret: false }).catch(() => undefined);
    kallVert("meny_prosjekt", { aktiv: false }).catch(() => undefined);
    this.prosj?.lukk();
    this.prosj = null;
    this.propsRef.current.ulagret.current = null;
    this.mv?.lukk();
    this.propsRef.current.påSkjerm?.(null);
    this.mv = null;
  }
}

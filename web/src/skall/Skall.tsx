// The window's top component: the start screen or the open review, the
// screens of `skjermer.tsx` over them, the terms and welcome, the pre-scan and
// project dialogs. Opening sources, the projects, the host's events and the
// menu each have their own module; this one puts them together.
import { useRef, useState } from "react";
import { spør, Spørrelag } from "../deler/Sporsmal";
import { godtaVilkarene, vilkarGodtatt } from "../innstillinger/vilkar";
import { Pakketilbud, type Nokkelstatus, type Ventendepakke } from "../pseudonymer/nokkeldeler";
import { gjeldendeNokkelId } from "../pseudonymer/nokler";
import type { Sikkerhetskopi } from "../pseudonymer/sikkerhetskopier";
import { skrivRevisjon } from "../retningslinjer/revisjon";
import { retningslinjer } from "../retningslinjer/retningslinjer";
import type { Verktøyvakt } from "../tekstverktoy/Tekstverktoy";
import { vert } from "../vert/vert";
import { Forskanning } from "./Forskanning";
import { Gjennomgang } from "./Gjennomgang";
import { useKildeåpning } from "./kildeapning";
import { menyvalg } from "./meny";
import { useProsjekter } from "./prosjekthandlinger";
import { Prosjektlag } from "./Prosjektlag";
import { Sikkerhetskopier } from "./Sikkerhetskopier";
import { avTyper } from "./skannevalg";
import { useFokusUtAvGjennomgang, vaktFor, vedÅpning, visSkjerm, type Lagvalg, type Sidevalg, type Skallet } from "./skjermer";
import { useSlipp } from "./slipp";
import { Startskjerm, Toppfelt } from "./Startskjerm";
import { Tilbakeforingsmodal } from "./Tilbakeforing";
import { useTilbakeføring } from "./tilbakeforingslop";
import { Velkomst } from "./Velkomst";
import { useMenytilstand, useVertshendelser } from "./vertshendelser";

export { FORLATE, KOPI_FEILET } from "./kildeapning";

/** After the terms: the key the welcome introduces, and whether the machine is used at work. */
type Introduksjon = { nøkkelId: string; jobb: boolean };

/** After the terms the welcome goes on only for an owner's key with nothing on its way. */
async function introduksjonEtterVilkår(): Promise<Introduksjon | null> {
  try {
    const s = (await vert.nokkelStatus()) as Nokkelstatus;
    if (s.rolle === "eier" && !s.virksomhet && !s.venter && !s.pakke) {
      const navn = retningslinjer()?.virksomhet;
      return { nøkkelId: (await gjeldendeNokkelId()).id, jobb: typeof navn === "string" && !!navn.trim() };
    }
  } catch (e) {
    console.warn("nøkkel:", e);
  }
  return null;
}

const avslutt = () => {
  try {
    window.close();
  } catch (e) {
    console.warn("avslutning:", e);
  }
};

export function Skall() {
  const [godtatt, setGodtatt] = useState<string | null>(vilkarGodtatt);
  const godtattRef = useRef(godtatt);
  godtattRef.current = godtatt;
  const [introduksjon, setIntroduksjon] = useState<Introduksjon | null>(null);
  const [lag, visLag] = useState<Lagvalg | null>(null);
  const [side, setSide] = useState<Sidevalg | null>(null);
  const sideRef = useRef(side);
  sideRef.current = side;
  const verktøy = useRef<Verktøyvakt | null>(null);
  const [tilbud, setTilbud] = useState<Ventendepakke | null>(null);
  const [kopier, setKopier] = useState<Sikkerhetskopi[]>([]);
  const [kopiliste, setKopiliste] = useState(false);
  const [senere, setSenere] = useState(false);
  const ulagret = useRef<(() => boolean) | null>(null);

  const kilde = useKildeåpning(ulagret, setKopier);
  const { åpen, venter } = kilde;
  const { slipp, aktivRef: slippRef } = useSlipp(!!godtatt && !venter && !åpen && lag === null && side === null, kilde.åpneStier);
  const tilbake = useTilbakeføring(kilde.setMelding);
  const meny = useRef<(id: string) => void>(() => {});
  /** The text tool's guard, also while its text waits behind the own-markings page. */
  const gjeldendeVakt = () => (sideRef.current ? vaktFor(sideRef.current, skallet) : null);
  const taVentendeStier = useVertshendelser({
    godtatt: godtattRef, slipp: slippRef, åpneStier: kilde.åpneStier, kopierEndret: setKopier, tilbud: setTilbud, ulagret, meny,
    åpneEgneFil: (sti) => setSide({ navn: "egne", fraTekst: false, importSti: sti }),
    vakt: () => gjeldendeVakt(),
  });
  const prosjekt = useProsjekter(kilde, !!godtatt && !venter && !åpen, () => setSide(null));
  useMenytilstand(!!åpen, godtatt, taVentendeStier);

  const sideOverGjennomgang = !!åpen && !!side;
  useFokusUtAvGjennomgang(sideOverGjennomgang);

  const visSide = (s: Sidevalg | null) => {
    setSide(s);
    if (s) vedÅpning(s, skallet);
  };
  const lukkSide = () => {
    verktøy.current = null;
    setSide(null);
  };
  const skallet: Skallet = {
    visSide,
    visLag,
    godtatt,
    prosjekter: prosjekt.prosjekter,
    åpenId: prosjekt.åpenId,
    opptatt: kilde.opptatt,
    overGjennomgang: !!åpen,
    åpneProsjekt: prosjekt.åpneProsjekt,
    glemProsjekt: (p) => void prosjekt.glemProsjekt(p),
    lastProsjekter: () => void prosjekt.lastProsjekter(),
    visKopier: () => setKopiliste(true),
    verktøy,
  };

  const hjem = () =>
    void (async () => {
      const vakt = gjeldendeVakt();
      if (vakt && !(await vakt.forlat())) return;
      await kilde.lukkKilde(() => visLag(null));
      lukkSide();
    })();

  meny.current = (id: string) =>
    menyvalg(id, { kilde, prosjekt, godtatt: () => !!godtattRef.current, vakt: gjeldendeVakt, lukkSide, visSide, visLag, tilbakefør: () => void tilbake.tilbakefør() }, (igjen) => meny.current(igjen));

  const godta = async () => {
    const tid = godtaVilkarene();
    const intro = await introduksjonEtterVilkår();
    setIntroduksjon(intro);
    setGodtatt(tid);
    return intro?.nøkkelId ?? null;
  };

  return (
    <main className="app skrivebord">
      <div className="app-vindu win">
        {åpen && (
          <Gjennomgang
            key={kilde.generasjon}
            valgt={åpen.valgt}
            skann={åpen.valg.skann}
            av={[...avTyper(åpen.valg.grupper)]}
            ansikter={åpen.valg.ansikter}
            live={åpen.live}
            ulagret={ulagret}
            tilbake={() => void kilde.lukkKilde()}
            hjem={hjem}
            egneMerkinger={() => visSide({ navn: "egne", fraTekst: false })}
            grupper={åpen.valg.grupper}
            tilValg={() => kilde.setVenter({ valgt: åpen.valgt, ukjente: [], start: åpen.valg })}
            påProsjekt={(b) => (prosjekt.binding.current = b)}
            inert={sideOverGjennomgang}
          />
        )}
        {!åpen && <Toppfelt hjem={hjem} visLag={visLag} kopier={kopier.length > 0} visKopier={() => setKopiliste(true)} />}
        {godtatt && side && visSkjerm(side, skallet)}
        {åpen || (godtatt && side) ? null : !godtatt || introduksjon ? (
          <section className="oppstart">
            <Velkomst
              vilkår={!godtatt}
              jobb={introduksjon?.jobb}
              nøkkelId={introduksjon?.nøkkelId}
              onGodtatt={godta}
              onSenere={(m) => (setIntroduksjon(null), m && kilde.setMelding(m))}
              onSikre={(vei) => (setIntroduksjon(null), visLag({ navn: "nøkkel", start: vei }))}
              onAvslutt={avslutt}
            />
          </section>
        ) : (
          <Startskjerm
            kilde={kilde}
            prosjekt={prosjekt}
            tilbake={tilbake}
            slipp={slipp}
            kopier={kopier}
            senere={senere}
            onSenere={() => setSenere(true)}
            visKopier={() => setKopiliste(true)}
            visSide={visSide}
          />
        )}
        {venter && (
          <Forskanning valgt={venter.valgt} ukjente={venter.ukjente} start={venter.start} onAvbryt={() => kilde.setVenter(null)} onStart={kilde.start} />
        )}
        {tilbake.tilbake && åpen && <Tilbakeforingsmodal framdrift={tilbake.tilbake.framdrift} utfall={tilbake.tilbake.utfall} onLukk={tilbake.lukk} />}
        <Prosjektlag kilde={kilde} prosjekt={prosjekt} />
        {tilbud && (
          <div className="pakketilbud-lag">
            <Pakketilbud pakke={tilbud} revisjon={skrivRevisjon} onLukk={() => setTilbud(null)} />
          </div>
        )}
        {kopiliste && <Sikkerhetskopier kopier={kopier} onEndret={setKopier} onLukk={() => setKopiliste(false)} />}
        {lag && visSkjerm(lag, skallet)}
      </div>
      <Spørrelag />
    </main>
  );
}

export { spør };

// The menu a click on a mark (or a right click on a selection) opens.
import { entityKeyFor } from "../detect/funn";
import { EGNE_TYPER, renVerdi, type Egenmerking } from "../documents/egnemerkinger";
import { feilmelding } from "../grunn/sma";
import type { Tekstrensing } from "../kjoring/tekstrens";
import { fjernEgenMerking, leggTilEgenMerking } from "../kjoring/skjulesalltid";
import type { Merkemeny as Meny } from "./markering";
import { typenavn } from "./Panel";

export function Merkemeny(props: {
  meny: NonNullable<Meny>;
  r: Tekstrensing | null;
  inn: string;
  egne: Egenmerking[];
  lukk: () => void;
  byttBehold: (nøkler: readonly string[]) => void;
  vis: (t: string) => void;
}) {
  const { meny, lukk } = props;
  return (
    <>
      <div className="rt-menyslor" onMouseDown={lukk} />
      <div
        className="rt-meny"
        role="menu"
        style={{
          left: Math.min(Math.max(meny.trykk.x, 140), window.innerWidth - 140),
          top: Math.min(meny.trykk.y + 14, window.innerHeight - 220),
        }}
      >
        <Menyinnhold {...props} />
      </div>
    </>
  );
}

function Menyinnhold({ meny, r, inn, egne, lukk, byttBehold, vis }: Parameters<typeof Merkemeny>[0]) {
  const t = meny.trykk;
  if (meny.nøkler && r) {
    const sted = r.iOriginalen.find((s) => t.start >= s.start && t.start < s.end);
    const o = sted ? r.opplysninger.find((x) => x.lapp === sted.lapp) : undefined;
    if (!o) return null;
    return (
      <>
        <strong>
          {typenavn(o.type)}
          {o.egen ? " · egen merking" : ""}
        </strong>
        <span className="rt-meny-verdi">{o.verdi}</span>
        <span>{o.står ? "Står i teksten." : `Blir ${o.lapp}${o.antall > 1 ? `, alle ${o.antall} steder` : ""}.`}</span>
        {o.egen ? (
          <button
            type="button"
            onClick={() => {
              lukk();
              const treff = egne.filter((m) => o.nøkler.includes(entityKeyFor(m.type, renVerdi(m.verdi))));
              void Promise.all(treff.map((m) => fjernEgenMerking(m.verdi))).catch((e) => vis(feilmelding(e)));
            }}
          >
            Ta bort fra egne merkinger
          </button>
        ) : (
          <button
            type="button"
            onClick={() => {
              lukk();
              byttBehold(o.nøkler);
            }}
          >
            {o.står ? "Skjul" : "La stå"}
          </button>
        )}
      </>
    );
  }
  const verdi = renVerdi(inn.slice(t.start, t.end));
  return (
    <>
      <strong>Egen merking</strong>
      <span className="rt-meny-verdi">{verdi}</span>
      <span>Skjules her og i alle tekster og dokumenter heretter. Hva er det?</span>
      {EGNE_TYPER.map((type, i) => (
        <button
          key={type}
          type="button"
          autoFocus={i === 0}
          onClick={() => {
            lukk();
            leggTilEgenMerking(verdi, type, "tekst").catch((e) => vis(feilmelding(e)));
          }}
        >
          {typenavn(type)}
        </button>
      ))}
    </>
  );
}

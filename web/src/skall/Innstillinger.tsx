// The settings dialog: what the start screen shows, discreet mode, the live
// view, the backup before scanning, and what a run from the file manager hides.
import { useEffect, useState } from "react";
import { gruppeliste, type Gruppeid } from "../detect/grupper";
import { lagret, settDiskret } from "../innstillinger/lagret";
import { kallVert } from "../vert/vert";
import { låsteGrupper, retningslinjer, sattAv } from "../retningslinjer/retningslinjer";
import { Modal } from "../deler/Modal";
import { ansikterLåst, gruppenavn, skanneValg } from "./skannevalg";
import { send } from "../deler/skjerm";
import { Bryter, KopiBryter, LiveBryter } from "./valg";

export const STARTPROSJEKTER_HENDELSE = "vuzuv-startprosjekter";

export function antallStartprosjekter(): number {
  const n = Number(lagret.les("startprosjekter"));
  return [0, 3, 5, 8].includes(n) && lagret.les("startprosjekter") !== null ? n : 3;
}

export const KODEFORMER: readonly { id: string; navn: string; beskrivelse: string }[] = [
  { id: "lapp", navn: "Merkelapp", beskrivelse: "Typen og et fast nummer, for eksempel «[Person 4814887]»." },
  { id: "kort", navn: "Kort kode", beskrivelse: "En kort kode, med en kodeliste ved siden av kopiene." },
  { id: "full", navn: "Full kode", beskrivelse: "Hele pseudonymkoden, som bare nøkkelen kan gjøre om." },
  { id: "svart", navn: "Svart sladd", beskrivelse: "Et svart felt; hver kopi blir en PDF." },
];

interface Finderstatus {
  stottet?: boolean;
  lagtInn?: boolean;
  avAvRetningslinjer?: boolean;
}

type Del = "visning" | "kopi" | "finder";

function jsonGrupper(tekst: string | null): Gruppeid[] | null {
  try {
    const v = JSON.parse(tekst ?? "null");
    return Array.isArray(v) ? (v.filter((x) => gruppeliste().some((g) => g.id === x)) as Gruppeid[]) : null;
  } catch {
    return null;
  }
}

/** "Navn og Telefon og e-post · ansikter pikseleres · kort kode" */
export function finderSammendrag(grupper: readonly string[], ansikter: boolean, kodeform: string): string {
  const navn = grupper.map(gruppenavn);
  let g: string;
  if (navn.length === 0) g = "Ingen grupper";
  else if (navn.length <= 2) g = navn.join(" og ");
  else g = `${navn.slice(0, 2).join(", ")} og ${navn.length - 2} til`;
  const form = KODEFORMER.find((k) => k.id === kodeform)?.navn ?? kodeform;
  return `${g} · ansikter ${ansikter ? "pikseleres" : "står"} · ${form.toLowerCase()}`;
}

function Finder() {
  const [status, setStatus] = useState<Finderstatus | null>(null);
  const [modus, setModus] = useState(lagret.les("finder-modus") === "egne" ? "egne" : "siste");
  const [grupper, setGrupper] = useState<Gruppeid[]>(() => jsonGrupper(lagret.les("finder-grupper")) ?? skanneValg().grupper);
  const [ansikter, setAnsikter] = useState(lagret.les("finder-ansikter") !== "0");
  const policyForm = typeof retningslinjer()?.kodeform === "string" ? (retningslinjer()!.kodeform as string) : null;
  const [kodeform, setKodeform] = useState(policyForm ?? lagret.les("finder-kodeform") ?? "kort");
  useEffect(() => {
    kallVert<Finderstatus>("finder_status")
      .then((s) => setStatus(s ?? {}))
      .catch((e) => {
        console.warn("innstillinger:", e);
        setStatus({});
      });
  }, []);
  const lagre = (g: Gruppeid[], a: boolean, k: string) => {
    lagret.skriv("finder-grupper", JSON.stringify(g));
    lagret.skriv("finder-ansikter", a ? "1" : "0");
    lagret.skriv("finder-kodeform", k);
  };
  const av = status?.avAvRetningslinjer === true;
  const låste = låsteGrupper();
  const siste = skanneValg();
  const sisteForm = policyForm ?? lagret.les("kodeform") ?? "kort";
  return (
    <div className="innst-del">
      <h3>Rens med Vuzuv</h3>
      <p>
        {status?.stottet
          ? "Høyreklikk på et dokument eller en mappe i filbehandleren. Dokumentet får en renset kopi ved siden av seg, en mappe får en kopimappe."
          : "Filbehandleren på Linux har ikke menyvalget «Rens med Vuzuv». I en terminal gjør «vuzuv rens» det samme med en mappe eller et dokument: dokumentet får en renset kopi ved siden av seg, en mappe får en kopimappe."}
      </p>
      {status && (av || status.stottet) && (
        <p className={`innst-status${av ? " av" : status.lagtInn ? " ok" : ""}`}>
          {av
            ? `${sattAv()}: Vuzuv kan ikke kjøres utenfor appen, så «Rens med Vuzuv» er ikke i filbehandleren.`
            : status.lagtInn
              ? "Ligger i filbehandleren."
              : "Legges i filbehandleren neste gang Vuzuv starter."}
        </p>
      )}
      <h3>Rens tekst</h3>
      <p>Lim teksten inn i Tekstverktøyet på startsiden. Med «Tilbakefør tekst» får teksten navnene tilbake.</p>
      {!av && (
        <>
          <h3>Hva Rens med Vuzuv skjuler</h3>
          <div className="innst-radio" role="radiogroup">
            {(["siste", "egne"] as const).map((m) => (
              <label key={m}>
                <input
                  type="radio"
                  name="finder-modus"
                  checked={modus === m}
                  onChange={() => {
                    setModus(m);
                    lagret.skriv("finder-modus", m);
                    if (m === "egne") lagre(grupper, ansikter, kodeform);
                  }}
                />
                {m === "siste" ? "Som sist i appen" : "Egne innstillinger"}
              </label>
            ))}
          </div>
          {modus === "siste" ? (
            <p className="innst-sammendrag">{finderSammendrag(siste.grupper, siste.ansikter, sisteForm)}</p>
          ) : (
            <div className="innst-egne">
              <p>Det samme hver gang, uansett hva du gjør i appen.</p>
              {gruppeliste().map((g) => (
                <Bryter
                  key={g.id}
                  tittel={g.label}
                  på={låste.has(g.id) || grupper.includes(g.id)}
                  låst={låste.has(g.id)}
                  title={låste.has(g.id) ? sattAv() : g.hint || undefined}
                  onBytt={() => {
                    const ny = grupper.includes(g.id) ? grupper.filter((x) => x !== g.id) : [...grupper, g.id];
                    setGrupper(ny);
                    lagre(ny, ansikter, kodeform);
                  }}
                />
              ))}
              <Bryter
                tittel="Ansikter"
                title={ansikterLåst() ? sattAv() : "Pikseleres i bilder og skannede sider"}
                på={ansikter || ansikterLåst()}
                låst={ansikterLåst()}
                onBytt={(a) => {
                  setAnsikter(a);
                  lagre(grupper, a, kodeform);
                }}
              />
              <h4>I kopien står det</h4>
              <div className="innst-radio" role="radiogroup">
                {KODEFORMER.map((k) => (
                  <label key={k.id} title={policyForm && policyForm !== k.id ? sattAv() : undefined}>
                    <input
                      type="radio"
                      name="finder-kodeform"
                      checked={kodeform === k.id}
                      disabled={!!policyForm && policyForm !== k.id}
                      onChange={() => {
                        setKodeform(k.id);
                        lagre(grupper, ansikter, k.id);
                      }}
                    />
                    {k.navn}
                  </label>
                ))}
              </div>
              <p className="innst-sammendrag">{KODEFORMER.find((k) => k.id === kodeform)?.beskrivelse}</p>
            </div>
          )}
        </>
      )}
    </div>
  );
}

export function Innstillinger({ onLukk, onVisKopier }: { onLukk: () => void; onVisKopier: () => void }) {
  const [del, setDel] = useState<Del>("visning");
  const [antall, setAntall] = useState(antallStartprosjekter);
  const [diskret, setDiskretTilstand] = useState(lagret.les("diskret") === "1");
  const deler: [Del, string][] = [
    ["visning", "Visning"],
    ["kopi", "Sikkerhetskopi"],
    ["finder", "Filbehandler og terminal"],
  ];
  return (
    <Modal
      tittel="Innstillinger"
      underTopp
      klasse="innst"
      onLukk={onLukk}
      knapper={
        <button type="button" className="knapp hoved" onClick={onLukk}>
          Ferdig
        </button>
      }
    >
      <div className="innst-rom">
        <nav className="innst-meny">
          {deler.map(([id, navn]) => (
            <button key={id} type="button" className={del === id ? "på" : ""} aria-current={del === id} onClick={() => setDel(id)}>
              {navn}
            </button>
          ))}
        </nav>
        {del === "visning" && (
          <div className="innst-del">
            <h3>Prosjekter på startskjermen</h3>
            <div className="innst-radio" role="radiogroup" aria-label="Prosjekter på startskjermen">
              {[0, 3, 5, 8].map((n) => (
                <label key={n}>
                  <input
                    type="radio"
                    name="startprosjekter"
                    checked={antall === n}
                    onChange={() => {
                      setAntall(n);
                      lagret.skriv("startprosjekter", String(n));
                      send(STARTPROSJEKTER_HENDELSE);
                    }}
                  />
                  {n === 0 ? "Ingen" : n}
                </label>
              ))}
            </div>
            <Bryter
              tittel="Diskretmodus"
              tekst="Det som er merket, står sladdet i dokumentene og listene. Hold musen over for å se det. Ctrl+Shift+D slår det av og på."
              på={diskret}
              onBytt={(på) => {
                setDiskretTilstand(på);
                settDiskret(på);
              }}
            />
            <LiveBryter />
          </div>
        )}
        {del === "kopi" && (
          <div className="innst-del">
            <KopiBryter />
            <button type="button" className="knapp" onClick={onVisKopier}>
              Vis sikkerhetskopiene …
            </button>
          </div>
        )}
        {del === "finder" && <Finder />}
      </div>
    </Modal>
  );
}

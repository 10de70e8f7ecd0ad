// The in-window yes/no question. While the question layer is mounted, questions
// queue and show one at a time; without it the system dialog asks instead.
import { useEffect, useRef, useState, useSyncExternalStore } from "react";
import { createPortal } from "react-dom";
import { vert } from "../vert/vert";

interface Spørsmål {
  id: number;
  tekst: string;
  ja: string;
  nei: string;
  svar: (ja: boolean) => void;
}

const JA_VAKT_MS = 500;

let kø: Spørsmål[] = [];
let nesteId = 1;
let monterte = 0;
const lyttere = new Set<() => void>();

function varsle() {
  for (const l of lyttere) l();
}

function systemspørsmål(s: Spørsmål): Promise<void> {
  return vert.spør(s.tekst, s.ja, s.nei).then(
    (v) => s.svar(v === true),
    () => s.svar(false),
  );
}

/** Asks in the window (or with the system dialog when the layer is not mounted). */
export function spør(tekst: string, ja: string, nei = "Avbryt"): Promise<boolean> {
  return new Promise<boolean>((svar) => {
    const s: Spørsmål = { id: nesteId++, tekst, ja, nei, svar };
    if (monterte === 0) {
      void systemspørsmål(s);
      return;
    }
    kø = [...kø, s];
    varsle();
  });
}

/** Whether a question is showing or waiting. */
export function åpent(): boolean {
  return kø.length > 0;
}

function besvar(id: number, ja: boolean) {
  const s = kø.find((x) => x.id === id);
  if (!s) return;
  kø = kø.filter((x) => x !== s);
  varsle();
  s.svar(ja);
}

function abonner(l: () => void) {
  lyttere.add(l);
  return () => lyttere.delete(l);
}

function førsteIKø(): Spørsmål | undefined {
  return kø[0];
}

/** The question layer; the App shell mounts it once. */
export function Spørrelag() {
  const aktiv = useSyncExternalStore(abonner, førsteIKø, førsteIKø);
  useEffect(() => {
    monterte += 1;
    return () => {
      monterte -= 1;
      if (monterte > 0) return;
      // Questions still waiting go to the system dialog, one after another.
      const ventende = kø;
      kø = [];
      void ventende.reduce<Promise<void>>((kjede, s) => kjede.then(() => systemspørsmål(s)), Promise.resolve());
    };
  }, []);
  if (!aktiv) return null;
  return createPortal(<Sporsmalsdialog key={aktiv.id} s={aktiv} />, document.body);
}

function Sporsmalsdialog({ s }: { s: Spørsmål }) {
  const lag = useRef<HTMLDivElement>(null);
  const ja = useRef<HTMLButtonElement>(null);
  const nei = useRef<HTMLButtonElement>(null);
  const vist = useRef(performance.now());
  const [dra, setDra] = useState(false);
  const svarRef = useRef<(v: boolean) => void>(() => {});

  useEffect(() => {
    const før = document.activeElement as HTMLElement | null;
    vist.current = performance.now();
    const draTid = setTimeout(() => setDra(true), JA_VAKT_MS);
    // The rest of the window is inert while the question shows.
    const gjort: Element[] = [];
    for (const e of document.body.children) {
      if (e === lag.current || e.hasAttribute("inert")) continue;
      e.setAttribute("inert", "");
      gjort.push(e);
    }
    nei.current?.focus();
    let svart = false;
    let slukTast: string | null = null;
    const svar = (v: boolean) => {
      if (svart) return;
      if (v && performance.now() - vist.current < JA_VAKT_MS) return;
      svart = true;
      besvar(s.id, v);
    };
    const ned = (e: KeyboardEvent) => {
      if (svart) {
        e.preventDefault();
        e.stopImmediatePropagation();
        return;
      }
      const mod = e.metaKey || e.ctrlKey || e.altKey;
      if (e.repeat) {
        e.preventDefault();
        e.stopImmediatePropagation();
        return;
      }
      if (e.key === "Escape") {
        e.preventDefault();
        e.stopImmediatePropagation();
        slukTast = e.key;
        svar(false);
      } else if ((e.key === "Enter" || e.key === " ") && !mod) {
        e.preventDefault();
        e.stopImmediatePropagation();
        slukTast = e.key;
        svar(document.activeElement === ja.current);
      } else if (e.key === "Tab" && !mod) {
        e.preventDefault();
        e.stopImmediatePropagation();
        (document.activeElement === ja.current ? nei : ja).current?.focus();
      }
    };
    const opp = (e: KeyboardEvent) => {
      if (slukTast && e.key === slukTast) {
        e.preventDefault();
        e.stopImmediatePropagation();
        slukTast = null;
      }
    };
    const fokus = (e: FocusEvent) => {
      if (lag.current && e.target instanceof Node && !lag.current.contains(e.target)) nei.current?.focus();
    };
    window.addEventListener("keydown", ned, true);
    window.addEventListener("keyup", opp, true);
    document.addEventListener("focusin", fokus, true);
    svarRef.current = svar;
    return () => {
      clearTimeout(draTid);
      window.removeEventListener("keydown", ned, true);
      document.removeEventListener("focusin", fokus, true);
      for (const e of gjort) e.removeAttribute("inert");
      if (før && document.contains(før)) før.focus();
      // The answering key stays swallowed until it is released.
      if (slukTast) {
        const tast = slukTast;
        const slipp = (e: KeyboardEvent) => {
          if (e.key !== tast) return;
          e.preventDefault();
          e.stopImmediatePropagation();
          window.removeEventListener("keyup", slipp, true);
        };
        window.addEventListener("keyup", slipp, true);
      }
      window.removeEventListener("keyup", opp, true);
    };
  }, [s.id]);

  const klikk = (v: boolean) => (e: React.MouseEvent) => {
    if (v && e.detail > 1) return;
    svarRef.current(v);
  };

  return (
    <div className="spør-lag" ref={lag}>
      <div className="spør-dra" {...(dra ? { "data-dra-vindu": "" } : {})} />
      <div className="spør-boks" role="alertdialog" aria-label="Vuzuv" aria-describedby={`spør-${s.id}`}>
        <p id={`spør-${s.id}`} className="spør-tekst">{s.tekst}</p>
        <div className="spør-knapper">
          <button type="button" className="knapp" ref={ja} onClick={klikk(true)}>{s.ja}</button>
          <button type="button" className="knapp hoved" ref={nei} onClick={klikk(false)}>{s.nei}</button>
        </div>
      </div>
    </div>
  );
}

/** For tests: forget the queue. */
export function _nullstillSpørsmål(): void {
  kø = [];
  nesteId = 1;
  varsle();
}

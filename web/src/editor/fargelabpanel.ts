// The colour lab's panel "Fargelab · topplinjen": a developer's tool for the top
// bar's background, opened and closed with Ctrl+Shift+K in the review screen.
// Every change is stored and applied at once (fargelab.ts).
import { FARGELAB_STANDARD, fargelabCss, type Fargelab, lagreFargelab, lesFargelab } from "./fargelab";

const PANEL = "fargelab-panel";

function felt(etikett: string, kontroll: string): string {
  return `<label class="fl-felt"><span>${etikett}</span>${kontroll}</label>`;
}

function markup(lab: Fargelab): string {
  const valgt = (a: string, b: string) => (a === b ? " selected" : "");
  return `<div class="fl-topp"><strong>Fargelab · topplinjen</strong><button type="button" data-fl="lukk" title="Lukk" aria-label="Lukk">×</button></div>
${felt("Type", `<select data-fl="type"><option value="ensfarget"${valgt(lab.type, "ensfarget")}>Ensfarget</option><option value="lineær"${valgt(lab.type, "lineær")}>Lineær overgang</option><option value="radiell"${valgt(lab.type, "radiell")}>Radiell overgang</option></select>`)}
${felt("Farge 1", `<input type="color" data-fl="a" value="${lab.a}">`)}
${felt("Farge 2", `<input type="color" data-fl="b" value="${lab.b}">`)}
<label class="fl-felt"><input type="checkbox" data-fl="tre"${lab.tre ? " checked" : ""}><span>Farge 3</span><input type="color" data-fl="c" value="${lab.c}"></label>
${felt("Vinkel", `<input type="range" min="0" max="360" step="5" data-fl="vinkel" value="${lab.vinkel}"><output data-fl-vis="vinkel">${lab.vinkel}°</output>`)}
${felt("Dekning", `<input type="range" min="20" max="100" step="1" data-fl="dekning" value="${lab.dekning}"><output data-fl-vis="dekning">${lab.dekning} %</output>`)}
${felt("Tekst", `<select data-fl="tekst"><option value="mørk"${valgt(lab.tekst, "mørk")}>Mørk</option><option value="lys"${valgt(lab.tekst, "lys")}>Lys</option></select>`)}
<label class="fl-felt"><input type="checkbox" data-fl="docket"${lab.docket ? " checked" : ""}><span>Også dokumentlinjen under</span></label>
<pre class="fl-css" data-fl-vis="css"></pre>
<div class="fl-knapper"><button type="button" data-fl="standard">Tilbake til standard</button><button type="button" data-fl="kopier">Kopier CSS</button></div>`;
}

/** The lab the panel's fields show now. */
function lesPanel(panel: HTMLElement): Fargelab {
  const verdi = (k: string) => (panel.querySelector(`[data-fl="${k}"]`) as HTMLInputElement | HTMLSelectElement).value;
  const kryss = (k: string) => (panel.querySelector(`[data-fl="${k}"]`) as HTMLInputElement).checked;
  return {
    type: verdi("type") as Fargelab["type"],
    vinkel: Number(verdi("vinkel")),
    a: verdi("a"),
    b: verdi("b"),
    c: verdi("c"),
    tre: kryss("tre"),
    dekning: Number(verdi("dekning")),
    tekst: verdi("tekst") as Fargelab["tekst"],
    docket: kryss("docket"),
  };
}

function visVerdier(panel: HTMLElement, lab: Fargelab): void {
  const vis = (k: string, t: string) => {
    const e = panel.querySelector(`[data-fl-vis="${k}"]`);
    if (e) e.textContent = t;
  };
  vis("vinkel", `${lab.vinkel}°`);
  vis("dekning", `${lab.dekning} %`);
  vis("css", fargelabCss(lab));
}

/** Closes the panel if it is open; true when it was. */
export function lukkFargelab(dok: Document = document): boolean {
  const åpen = dok.getElementById(PANEL);
  åpen?.remove();
  return !!åpen;
}

/** Opens the panel in the document, or closes it when it is open. */
export function vekslFargelab(dok: Document = document): void {
  if (lukkFargelab(dok)) return;
  const panel = dok.createElement("aside");
  panel.id = PANEL;
  panel.className = "fargelab";
  panel.setAttribute("aria-label", "Fargelab · topplinjen");
  const fyll = (lab: Fargelab) => {
    panel.innerHTML = markup(lab);
    visVerdier(panel, lab);
  };
  fyll(lesFargelab() ?? { ...FARGELAB_STANDARD });
  const endret = () => {
    const lab = lesPanel(panel);
    lagreFargelab(lab);
    visVerdier(panel, lab);
  };
  panel.addEventListener("input", endret);
  panel.addEventListener("change", endret);
  panel.addEventListener("click", (e) => {
    const knapp = (e.target as Element).closest("[data-fl]");
    const hva = knapp?.getAttribute("data-fl");
    if (hva === "lukk") panel.remove();
    else if (hva === "standard") {
      lagreFargelab(null);
      fyll({ ...FARGELAB_STANDARD });
    } else if (hva === "kopier") {
      const css = fargelabCss(lesPanel(panel));
      void navigator.clipboard?.writeText(css).then(
        () => {
          knapp!.textContent = "Kopiert";
        },
        () => undefined,
      );
    }
  });
  (dok.querySelector(".app-vindu") ?? dok.body).appendChild(panel);
}

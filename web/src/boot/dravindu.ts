// The window's own title bars: any element marked data-dra-vindu moves the
// window when dragged and maximises it on a double press. The host decides
// on each press from the rectangles it last got from here, so the page keeps
// them current; the controls inside an area keep working as controls.

export const KONTROLLER =
  "a, button, input, select, textarea, label, summary, [role=button], [role=link], [role=menuitem], [role=tab], " +
  "[role=checkbox], [role=radio], [role=switch], [role=option], [contenteditable=true], .sok, .fargelab";

export type Rektangel = [number, number, number, number];
export type Sender = (kommando: "dra_flater" | "dra_omraade", argumenter: Record<string, unknown>) => void;

const VENT_MS = 150;

/** Whether a press on this element would move the window. */
export function kanDras(mål: EventTarget | null): boolean {
  const el = mål instanceof Element ? mål : null;
  if (!el || !el.closest("[data-dra-vindu]")) return false;
  return !el.closest(KONTROLLER);
}

const tiendel = (n: number) => Math.round(n * 10) / 10;

function rektangel(el: Element): Rektangel {
  const r = el.getBoundingClientRect();
  return [tiendel(r.left), tiendel(r.top), tiendel(r.width), tiendel(r.height)];
}

const synlig = (el: Element) => el.getClientRects().length > 0;

/**
 * Whether the area is the one a press at its middle reaches: a screen laid over
 * another (the text tool over the start screen) leaves the one below in the
 * page, and its bar must not take the presses meant for the screen on top.
 */
function påToppen(dok: Document, område: Element): boolean {
  if (område.closest("[inert]")) return false;
  if (typeof dok.elementFromPoint !== "function") return true;
  const r = område.getBoundingClientRect();
  const øverst = dok.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
  return !øverst || område.contains(øverst);
}

/** The drag areas on top and the visible controls inside them, in page pixels. */
export function draFlater(dok: Document): { dra: Rektangel[]; ikke: Rektangel[] } {
  const dra: Rektangel[] = [];
  const ikke: Rektangel[] = [];
  for (const område of dok.querySelectorAll("[data-dra-vindu]")) {
    if (!synlig(område) || !påToppen(dok, område)) continue;
    dra.push(rektangel(område));
    for (const k of område.querySelectorAll(KONTROLLER)) if (synlig(k)) ikke.push(rektangel(k));
  }
  return { dra, ikke };
}

/** Keeps the host's drag areas and pointer flag current; returns a stop function. */
export function følgDraflater(vindu: Window, send: Sender): () => void {
  const dok = vindu.document;
  let sistFlater = "";
  let sistOver: boolean | null = null;
  let tidtaker: ReturnType<typeof setTimeout> | null = null;

  const regnUt = () => {
    if (tidtaker !== null) clearTimeout(tidtaker);
    tidtaker = null;
    const flater = draFlater(dok);
    const tekst = JSON.stringify(flater);
    if (tekst === sistFlater) return;
    sistFlater = tekst;
    send("dra_flater", flater);
  };
  const senere = () => {
    if (tidtaker !== null) clearTimeout(tidtaker);
    tidtaker = setTimeout(regnUt, VENT_MS);
  };
  const over = (paa: boolean) => {
    if (paa === sistOver) return;
    sistOver = paa;
    send("dra_omraade", { paa });
  };

  const bevegelse = (e: MouseEvent) => {
    if (e.buttons === 0) over(kanDras(e.target));
  };
  const ute = () => over(false);
  const uskarp = () => {
    over(false);
    regnUt();
  };

  vindu.addEventListener("mousemove", bevegelse, true);
  dok.documentElement.addEventListener("mouseleave", ute);
  vindu.addEventListener("blur", uskarp);
  vindu.addEventListener("resize", senere);
  const vakt = new MutationObserver(senere);
  vakt.observe(dok.documentElement, {
    childList: true,
    subtree: true,
    attributes: true,
    attributeFilter: ["class", "hidden", "style", "inert"],
  });
  regnUt();

  return () => {
    vakt.disconnect();
    if (tidtaker !== null) clearTimeout(tidtaker);
    vindu.removeEventListener("mousemove", bevegelse, true);
    dok.documentElement.removeEventListener("mouseleave", ute);
    vindu.removeEventListener("blur", uskarp);
    vindu.removeEventListener("resize", senere);
  };
}

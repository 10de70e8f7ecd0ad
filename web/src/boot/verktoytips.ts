// Tooltips: the page draws the title attribute's text itself and the host shows
// none of its own. The window's tooltip stayed on screen after the pointer left
// the window, when the element under it went away or a key was pressed, since
// WebKit only asks again when the pointer moves over the page.

export const VENT_MS = 600;
const AVSTAND = 18;

/** Shows a title's text beside the pointer after a short rest; returns a stop function. */
export function følgVerktøytips(vindu: Window): () => void {
  const dok = vindu.document;
  let mål: Element | null = null;
  let tips: HTMLElement | null = null;
  let tid: ReturnType<typeof setTimeout> | null = null;
  let punkt = { x: 0, y: 0 };

  const skjul = () => {
    if (tid) clearTimeout(tid);
    tid = null;
    mål = null;
    tips?.remove();
    tips = null;
  };

  const plasser = (el: HTMLElement) => {
    const bredde = vindu.innerWidth || dok.documentElement.clientWidth;
    const høyde = vindu.innerHeight || dok.documentElement.clientHeight;
    const r = el.getBoundingClientRect();
    const under = punkt.y + AVSTAND + r.height > høyde;
    el.style.left = `${Math.max(4, Math.min(punkt.x, bredde - r.width - 4))}px`;
    el.style.top = `${Math.max(4, under ? punkt.y - r.height - 6 : punkt.y + AVSTAND)}px`;
  };

  const vis = () => {
    tid = null;
    const tekst = mål?.isConnected ? mål.getAttribute("title")?.trim() : "";
    if (!tekst) return skjul();
    tips = dok.createElement("div");
    tips.className = "verktoytips";
    tips.setAttribute("role", "tooltip");
    tips.textContent = tekst;
    dok.body.append(tips);
    plasser(tips);
  };

  const over = (e: MouseEvent) => {
    const el = (e.target as Element | null)?.closest?.("[title]") ?? null;
    if (el === mål) return;
    skjul();
    if (!el?.getAttribute("title")?.trim()) return;
    mål = el;
    punkt = { x: e.clientX, y: e.clientY };
    tid = setTimeout(vis, VENT_MS);
  };
  const flytt = (e: MouseEvent) => {
    if (!tips) punkt = { x: e.clientX, y: e.clientY };
  };
  const ut = (e: MouseEvent) => {
    const til = e.relatedTarget as Node | null;
    if (mål && (!til || !mål.contains(til))) skjul();
  };
  // The element under the pointer removed, or its title changed or taken away.
  const vakt = new MutationObserver(() => {
    if (!mål) return;
    const tekst = mål.isConnected ? mål.getAttribute("title")?.trim() : "";
    if (!tekst) skjul();
    else if (tips && tips.textContent !== tekst) {
      tips.textContent = tekst;
      plasser(tips);
    }
  });
  vakt.observe(dok, { childList: true, subtree: true, attributes: true, attributeFilter: ["title"] });

  const lyttere: [EventTarget, string, EventListener][] = [
    [dok, "mouseover", over as EventListener],
    [dok, "mousemove", flytt as EventListener],
    [dok, "mouseout", ut as EventListener],
    [dok, "mousedown", skjul],
    [dok, "keydown", skjul],
    [dok, "wheel", skjul],
    [dok, "scroll", skjul],
    [vindu, "blur", skjul],
  ];
  for (const [m, art, f] of lyttere) m.addEventListener(art, f, true);
  return () => {
    skjul();
    vakt.disconnect();
    for (const [m, art, f] of lyttere) m.removeEventListener(art, f, true);
  };
}

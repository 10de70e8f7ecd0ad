// The key officer's «Vis nøkkelkoden» in the real web view, driven by
// web/bench/virksomhet.harness.js: while the host makes the package (three
// Argon2id of a second or more each) the page must stay free, with no long
// task over 50 ms, and «Lager …» must show within 100 ms of the press.
// From the top folder, after a build:
//   tests/e2e/kjor build/tests/vuzuv_e2e web/bench/virksomhet.harness.js

export const MÅL = { langOppgave: 50, lager: 100 };

type Kall = (k: string, a?: Record<string, unknown>) => Promise<{ ok: boolean; v: unknown }>;

const sov = (ms: number) => new Promise((r) => setTimeout(r, ms));
async function vent<T>(f: () => T, ms = 60000): Promise<T> {
  const slutt = performance.now() + ms;
  while (!f() && performance.now() < slutt) await sov(10);
  return f();
}
const knapp = (tekst: string) => [...document.querySelectorAll("button")].find((b) => b.textContent?.trim().startsWith(tekst)) as HTMLButtonElement | undefined;

/** A value typed into a React field: the native setter, then the input event React listens to. */
function settVerdi(el: HTMLInputElement, verdi: string) {
  Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(el, verdi);
  el.dispatchEvent(new Event("input", { bubbles: true }));
}

/** The start screen: the terms accepted and a new machine's key steps left as «Senere» leaves them. */
async function tilStart() {
  await vent(() => document.querySelector(".velkomst, .start-kort"), 20000);
  const rulle = document.querySelector<HTMLElement>(".vilkår-rulle");
  if (rulle) {
    rulle.scrollTop = rulle.scrollHeight;
    rulle.dispatchEvent(new Event("scroll"));
    const kryss = document.querySelector<HTMLInputElement>(".vk-kryss input")!;
    await vent(() => !kryss.disabled);
    kryss.click();
    await vent(() => !knapp("Godta og fortsett")?.disabled);
    knapp("Godta og fortsett")!.click();
  }
  for (let i = 0; i < 10 && !document.querySelector(".start-kort"); i++) {
    (knapp("Neste") ?? knapp("Ingen av disse") ?? knapp("Start") ?? knapp("Senere"))?.click();
    await sov(100);
  }
  await vent(() => document.querySelectorAll(".start-kort").length === 3, 20000);
}

export interface Runde {
  /** The longest task the page reported, or -1 where the engine has no long-task entries. */
  langOppgave: number;
  /** The longest gap between 5 ms timers while the package was made: the page's own measure. */
  gap: number;
  /** The same gap over 2 s before the press, with nothing running. */
  grunn: number;
  /** From the press to «Lager …» painted. */
  lager: number;
  /** From the press to the key code on the page. */
  laging: number;
}

/** Watches the gap between 5 ms timers until stopped: the page's own measure of how free it is. */
function tidtaker() {
  let gap = 0;
  let forrige = performance.now();
  let går = true;
  const tikk = () => {
    const nå = performance.now();
    gap = Math.max(gap, nå - forrige);
    forrige = nå;
    if (går) setTimeout(tikk, 5);
  };
  setTimeout(tikk, 5);
  return () => ((går = false), Math.round(gap));
}

async function runde(frase: string): Promise<Runde> {
  // The same watch with nothing running: the floor this machine's load gives.
  const ro = tidtaker();
  await sov(2000);
  const grunn = ro();
  [...document.querySelectorAll<HTMLButtonElement>(".topp-lenke")].find((b) => b.textContent === "Nøkkel")!.click();
  await vent(() => knapp("Del nøkkelen med kolleger"), 20000);
  knapp("Del nøkkelen med kolleger")!.click();
  const felt = await vent(() => document.querySelector<HTMLInputElement>(".vh .passordfelt input"));
  settVerdi(felt!, frase);
  await vent(() => !knapp("Vis nøkkelkoden")?.disabled);

  const lange: number[] = [];
  const støttet = typeof PerformanceObserver !== "undefined" && PerformanceObserver.supportedEntryTypes?.includes("longtask");
  const observatør = støttet ? new PerformanceObserver((l) => l.getEntries().forEach((e) => lange.push(e.duration))) : null;
  observatør?.observe({ type: "longtask", buffered: false });
  const stopp = tidtaker();

  let lager = -1;
  const trykket = performance.now();
  const vakt = new MutationObserver(() => {
    if (lager < 0 && knapp("Lager …")) requestAnimationFrame(() => (lager = performance.now() - trykket));
  });
  vakt.observe(document.body, { subtree: true, childList: true, characterData: true });
  knapp("Vis nøkkelkoden")!.click();
  await vent(() => document.querySelector(".vh-nokkelkode"), 120000);
  const laging = performance.now() - trykket;
  const gap = stopp();
  vakt.disconnect();
  observatør?.disconnect();
  knapp("Lukk")!.click();
  await vent(() => !document.querySelector(".nokkel-dialog"));
  return { langOppgave: støttet ? Math.max(0, ...lange) : -1, gap, grunn, lager: Math.round(lager), laging: Math.round(laging) };
}

/** Rounds of «Vis nøkkelkoden» on a machine made key officer first; the worst of each figure. */
export async function benk(runder: number, kall: Kall, logg: (t: string) => void): Promise<Runde> {
  const frase = "benkens lange passordfrase";
  await tilStart();
  const s = await kall("nokkel_status");
  if ((s.v as { rolle?: string }).rolle !== "ansvarlig") {
    const o = await kall("virksomhet_opprett", { navn: "Benken", passfrase: frase });
    if (!o.ok) throw new Error("opprett: " + JSON.stringify(o.v));
  }
  const verst: Runde = { langOppgave: -1, gap: 0, grunn: 0, lager: 0, laging: 0 };
  for (let i = 0; i < runder; i++) {
    const r = await runde(frase);
    logg(`runde ${i + 1}: lang oppgave ${r.langOppgave < 0 ? "ikke målt her" : r.langOppgave + " ms"}, tidtakergap ${r.gap} ms (${r.grunn} ms uten arbeid), «Lager …» etter ${r.lager} ms, koden etter ${r.laging} ms`);
    for (const k of Object.keys(verst) as (keyof Runde)[]) verst[k] = Math.max(verst[k], r[k]);
  }
  return verst;
}

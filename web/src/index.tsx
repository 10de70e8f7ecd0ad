// The entry script: decides what this web view is (the print window, a
// window-less command-line job, or the app) and sets up page-wide behaviour.
import "./fonts/skrifter.css";
import { iSkallet, invoke } from "./vert/ipc";
import { overvåkStiler } from "./boot/stil";
import { følgDraflater } from "./boot/dravindu";
import { følgVerktøytips } from "./boot/verktoytips";
import { gammelAppValgt } from "./boot/skjermvalg";

const start = performance.now();
const rot = document.documentElement;
const iShell = iSkallet();

if (iShell) overvåkStiler(document);
// The host moves the window from the page's title bars (data-dra-vindu).
if (iShell && !/Windows/.test(navigator.userAgent))
  følgDraflater(window, (k, a) => void invoke(k, a).catch(() => undefined));
rot.classList.add("lesbar");
// The host shows no tooltips of its own; the page draws them and takes them away.
if (iShell) følgVerktøytips(window);

window.addEventListener("keydown", (e) => {
  if (e.key === "Tab") rot.classList.add("tastatur");
}, true);
window.addEventListener("mousedown", () => rot.classList.remove("tastatur"), true);

// The older screen mounts in the app's place, and skips the intro.
const gammelApp = gammelAppValgt();

if (typeof (Promise as unknown as { withResolvers?: unknown }).withResolvers !== "function") {
  (Promise as unknown as { withResolvers: () => unknown }).withResolvers = function <T>() {
    let resolve!: (v: T) => void;
    let reject!: (e: unknown) => void;
    const promise = new Promise<T>((res, rej) => {
      resolve = res;
      reject = rej;
    });
    return { promise, resolve, reject };
  };
}

// A window-less run's host says so before this script: the job's code (the detection) loads
// while the host is asked for the job, which still decides whether one runs.
const jobbkode = iShell && (window as { __VUZUV_JOBB__?: boolean }).__VUZUV_JOBB__ === true ? import("./kjoring/jobb") : null;
jobbkode?.catch(() => undefined);
// Its window is never shown: the intro would only draw its picture and run its animation on the thread the job needs.
if (jobbkode) document.getElementById("intro")?.remove();

window.addEventListener("contextmenu", (e) => e.preventDefault(), true);

// Links to the web or to mail open outside, through the host; no link navigates the window.
window.addEventListener("click", (e) => {
  const lenke = (e.target as Element | null)?.closest?.("a[href]") as HTMLAnchorElement | null;
  if (!lenke || lenke.protocol === "vuzuv:") return;
  e.preventDefault();
  if (["http:", "https:", "mailto:"].includes(lenke.protocol) && iShell) {
    invoke("plugin:opener|open_url", { url: lenke.href }).catch((feil) => console.warn("lenke:", feil));
  }
}, true);

window.addEventListener("keydown", (e) => {
  const mod = e.ctrlKey || e.metaKey;
  const k = e.key.toLowerCase();
  const blokker =
    e.key === "F5" || e.key === "F12" || (mod && k === "r") || (mod && e.altKey && ["i", "j", "c"].includes(k));
  if (blokker) {
    e.preventDefault();
    e.stopPropagation();
  }
}, true);

// --topp: the bottom edge of the window's chrome, at most once a frame.
let toppPlanlagt = false;
function oppdaterTopp() {
  if (toppPlanlagt) return;
  toppPlanlagt = true;
  requestAnimationFrame(() => {
    toppPlanlagt = false;
    const chrome = document.querySelector(".chrome");
    const topp = chrome ? Math.max(0, Math.round(chrome.getBoundingClientRect().bottom)) : 0;
    rot.style.setProperty("--topp", `${topp}px`);
  });
}
window.addEventListener("resize", oppdaterTopp);
new MutationObserver(oppdaterTopp).observe(document.body, { childList: true, subtree: true });
oppdaterTopp();

if (/Windows/.test(navigator.userAgent)) rot.dataset.os = "windows";

// The intro covers the window while the app loads.
function lagIntro(): Promise<void> {
  let slippPort!: () => void;
  const port = new Promise<void>((r) => (slippPort = r));
  setTimeout(slippPort, Math.max(0, 2500 - (performance.now() - start)));
  const intro = document.getElementById("intro");
  const bilde = document.getElementById("intro-bilde") as HTMLImageElement | null;
  if (!intro || !bilde || gammelApp) {
    intro?.remove();
    slippPort();
    return port;
  }
  let ferdig = false;
  const avslutt = () => {
    if (ferdig) return;
    ferdig = true;
    slippPort();
    intro.remove();
  };
  intro.addEventListener("animationend", (e) => {
    if (e.target === intro) avslutt();
  });
  intro.addEventListener("click", () => {
    intro.classList.replace("spill", "hopp") || intro.classList.add("hopp");
    slippPort();
    setTimeout(avslutt, 400);
  });
  bilde
    .decode()
    .then(() => {
      if (intro.classList.contains("hopp")) return;
      intro.classList.add("spill");
      setTimeout(slippPort, 1300);
      setTimeout(avslutt, 3300);
    })
    .catch(avslutt);
  setTimeout(() => {
    if (!intro.classList.contains("spill")) avslutt();
  }, 2000);
  return port;
}

function visFeil(feil: unknown) {
  const mount = document.getElementById("root");
  if (!mount || mount.children.length > 0) return;
  const e = feil as { stack?: string; message?: string } | undefined;
  const tekst = e?.stack || e?.message || String(feil);
  const pre = document.createElement("pre");
  pre.className = "oppstartsfeil";
  Object.assign(pre.style, {
    margin: "48px 24px",
    padding: "16px",
    whiteSpace: "pre-wrap",
    font: "12px/1.5 monospace",
    color: "#8a2a17",
    background: "#fff",
    borderRadius: "8px",
  });
  pre.textContent = `Vuzuv startet ikke.\n\n${tekst}`;
  mount.appendChild(pre);
}
window.addEventListener("error", (e) => visFeil(e.error ?? e.message));
window.addEventListener("unhandledrejection", (e) => visFeil(e.reason));

function visRetningslinjefeil(melding: string) {
  document.getElementById("intro")?.remove();
  const mount = document.getElementById("root")!;
  mount.replaceChildren();
  const kort = document.createElement("div");
  kort.className = "retningslinjefeil";
  Object.assign(kort.style, {
    maxWidth: "560px",
    margin: "18vh auto 0",
    padding: "28px 32px",
    borderRadius: "14px",
    boxShadow: "0 8px 24px rgba(20,30,40,.08)",
    font: "14px/1.55 system-ui, sans-serif",
    color: "#1a1f25",
    background: "#fff",
  });
  const overskrift = document.createElement("h1");
  overskrift.textContent = "Vuzuv kan ikke starte";
  overskrift.style.fontSize = "20px";
  const tekst = document.createElement("p");
  tekst.textContent = melding;
  tekst.style.userSelect = "text";
  const hjelp = document.createElement("p");
  hjelp.textContent = "Filen er lagt på maskinen av IT-avdelingen. Kontakt dem, så retter de den.";
  hjelp.style.color = "#56606b";
  kort.append(overskrift, tekst, hjelp);
  mount.appendChild(kort);
}

async function lastInnstillinger() {
  if (!iShell) return;
  try {
    const { settOppInnstillinger, settDiskret } = await import("./innstillinger/lagret");
    const tekst = await invoke<string>("innstillinger_les");
    settOppInnstillinger(JSON.parse(tekst), (json: string) => invoke("innstillinger_skriv", { json }));
    settDiskret(undefined, false);
  } catch (e) {
    console.warn("innstillinger:", e);
  }
}

async function startApp() {
  const port = lagIntro();
  if ((window as unknown as { __VUZUV_UTSKRIFT__?: boolean }).__VUZUV_UTSKRIFT__ === true) {
    document.getElementById("intro")?.remove();
    const { start: startUtskrift } = await import("./utskrift/side");
    await startUtskrift();
    return;
  }
  if (iShell) {
    const { hentJobb } = await import("./kjoring/jobbhenting");
    const jobb = await hentJobb();
    if (jobb) {
      document.getElementById("intro")?.remove();
      const { kjørJobb } = await (jobbkode ?? import("./kjoring/jobb"));
      await kjørJobb(jobb);
      return;
    }
  }
  // The app's code loads while the policy and the settings are read; a job run never gets here.
  const appKode = Promise.all([
    import("react"),
    import("react-dom/client"),
    gammelApp ? import("./gammel/GammelApp").then((m) => ({ default: m.GammelApp })) : import("./App"),
  ]);
  appKode.catch(() => undefined);
  try {
    const { lastRetningslinjer } = await import("./retningslinjer/retningslinjer");
    await lastRetningslinjer();
  } catch (e) {
    visRetningslinjefeil(typeof e === "string" ? e : ((e as Error)?.message ?? String(e)));
    return;
  }
  // The app mounts under the intro as soon as the settings are in, so the start
  // screen is ready when the intro lifts (the gate only ends the intro).
  await lastInnstillinger();
  const [{ StrictMode, createElement }, { createRoot }, { default: App }] = await appKode;
  createRoot(document.getElementById("root")!).render(createElement(StrictMode, null, createElement(App)));
  void port;
}

startApp().catch(visFeil);

// modul: bench/tekstverktoybenk.ts
// vindu: synlig
// One round of bench/tekstverktoy in the real web view (that script puts
// `const FELT = "ren"`, `"rik"` or `"naken"` in front): the text tool opened with 200 own
// markings, 1 MB of text (plain) or its 3.9 MB web page (formatted) put on the
// clipboard and pasted by Ctrl+V as the keyboard sends it, then
//   redigerbar  Ctrl+V until a key typed after it is painted (lim: until the
//               paste event reaches the page, the engine's reading of the clipboard),
//   gap         the longest frame gap from then until the result is painted,
//   svar        Ctrl+V until the worker's result is in the tool (its panel lists it),
//   resultat    Ctrl+V until the marks of the result are painted (both editors draw
//               them near the view only; the plain one says while it draws),
// and again while a new cleaning runs: eight keys, the first starting it and
// the others typed once it runs (taster: the slowest key until painted, and
// the median), its longest frame gap (gap2) and the time from the last key to
// its result (resultat2).
// The round "naken" is the engine's floor for those keys: the same keys in a
// bare text area holding the text, of the plain editor's width, font and
// height, with nothing else on the page and nothing listening.
(async () => {
  const TASTER = "abcdefgh";
  const { tekst, egne } = modul.lagTekst();
  // Every frame's time, and the longest gap while a recording runs.
  let opptak = null;
  const løkke = () => {
    const nå = performance.now();
    if (opptak) {
      opptak.maks = Math.max(opptak.maks, nå - opptak.sist);
      opptak.sist = nå;
    }
    requestAnimationFrame(løkke);
  };
  requestAnimationFrame(løkke);
  const ta = () => (opptak = { maks: 0, sist: performance.now() });
  const stopp = () => {
    const o = opptak;
    opptak = null;
    return Math.round(Math.max(o.maks, performance.now() - o.sist));
  };
  const ramme = () => new Promise((r) => requestAnimationFrame(() => r()));
  // After the next frame is painted: a task queued from its animation callback.
  const etterMaling = () =>
    new Promise((r) =>
      requestAnimationFrame(() => {
        const c = new MessageChannel();
        c.port1.onmessage = () => r(performance.now());
        c.port2.postMessage(0);
      }),
    );
  // A key pressed on the keyboard; the time from `fra` until its letter is painted.
  const tast = (felt, bokstav, fra) =>
    new Promise((løs) => {
      const t0 = fra ?? performance.now();
      const hør = (e) => {
        if (e.data !== bokstav) return;
        felt.removeEventListener("input", hør);
        void etterMaling().then((t) => løs(Math.round(t - t0)));
      };
      felt.addEventListener("input", hør);
      void kall("test_tast", { tast: bokstav });
    });
  // The marks on the page: the plain editor's layer, or the formatted one's highlights.
  const merker = () => {
    const lag = document.querySelector(".rt-lag");
    const h = window.CSS && CSS.highlights && CSS.highlights.get("rt-funn");
    return (lag ? lag.getElementsByTagName("mark").length : 0) + (h ? h.size : 0);
  };
  // When the tool set a cleaning going and when it had the answer (its attribute data-renser).
  const rensinger = [];
  const hørRensinger = (side) =>
    new MutationObserver(() => rensinger.push({ på: side.hasAttribute("data-renser"), t: performance.now() })).observe(side, {
      attributes: true,
      attributeFilter: ["data-renser"],
    });
  const rensetEtter = (fra) => {
    let startet = false;
    for (const r of rensinger) {
      if (r.på && r.t >= fra) startet = true;
      else if (!r.på && startet) return true;
    }
    return false;
  };
  // When the marks stopped changing and the plain editor's layer stopped drawing (for half a
  // second once the result of a cleaning set going after `fra` is in the tool and its panel lists it).
  const iPanelet = () => document.querySelector(".rt-funnliste li");
  const malt = async (fra) => {
    let n = -1;
    let sist = performance.now();
    const t0 = sist;
    let svar = 0;
    for (;;) {
      await ramme();
      const nå = performance.now();
      if (!svar && rensetEtter(fra) && iPanelet()) svar = sist = nå;
      const m = merker();
      if (m !== n || document.querySelector(".rt-lag[data-tegner]")) {
        n = m;
        sist = nå;
      } else if (svar && nå - sist > 500) return { t: sist, n, svar };
      if (nå - t0 > 360000) throw new Error(`resultatet kom ikke (${n} merker)`);
    }
  };
  const logg = (t) => console.log(`benk: ${t} (${Math.round(performance.now())} ms)`);
  const median = (l) => [...l].sort((a, b) => a - b)[l.length >> 1];
  // The eight keys a quarter of a second apart (after the first, once `etterFørste` is done):
  // the slowest and the median into `ut`.
  const taster = async (felt, ut, etterFørste = async () => undefined) => {
    const tider = [];
    let sisteTast = 0;
    for (const b of TASTER) {
      sisteTast = performance.now();
      tider.push(await tast(felt, b));
      if (tider.length === 1) await etterFørste();
      await sov(Math.max(0, 250 - (performance.now() - sisteTast)));
    }
    ut.taster = Math.max(...tider);
    ut.tastmedian = median(tider);
    return { sisteTast };
  };
  const naken = async () => {
    const rulle = document.createElement("div");
    rulle.style.cssText = "position: fixed; inset: 0; overflow: auto; background: #fff";
    const felt = document.createElement("textarea");
    felt.style.cssText =
      "display: block; width: 794px; margin: 0 auto; font: 15px/1.5 system-ui, sans-serif; padding: 48px 56px; border: 0; " +
      "white-space: pre-wrap; overflow-wrap: break-word; box-sizing: border-box; overflow: hidden; resize: none; outline: none";
    rulle.appendChild(felt);
    document.body.replaceChildren(rulle);
    felt.value = tekst;
    felt.style.height = `${felt.scrollHeight}px`;
    felt.focus();
    felt.setSelectionRange(tekst.length, tekst.length);
    rulle.scrollTop = rulle.scrollHeight;
    for (let i = 0; i < 30; i++) await ramme();
    const ut = { felt: FELT };
    ta();
    await taster(felt, ut);
    ut.gap2 = stopp();
    await ferdig(true, Object.entries(ut).map(([k, v]) => `${k}=${v}`).join(" "));
  };
  try {
    if (FELT === "naken") {
      await vent(() => document.querySelector(".velkomst"));
      return await naken();
    }
    await e2eGodtaVilkar(vent, sov, knapp);
    await modul.erstattEgneMerkinger(egne);
    logg("egne merkinger skrevet");
    [...document.querySelectorAll(".start-kort")].find((k) => k.textContent.startsWith("Tekstverktøy")).click();
    if (!(await vent(() => document.querySelector(".rt-rik")))) throw new Error("tekstverktøyet kom ikke");
    if (FELT === "ren") {
      document.querySelector(".rt-aa").click();
      if (!(await vent(() => document.querySelector('textarea[aria-label="Teksten"]')))) throw new Error("det rene feltet kom ikke");
    }
    const antallEgne = () => Number(knapp("Egne merkinger")?.querySelector(".antall")?.textContent);
    if (!(await vent(() => antallEgne() === egne.length))) throw new Error(`egne merkinger: ${antallEgne()}`);
    const felt = FELT === "ren" ? document.querySelector('textarea[aria-label="Teksten"]') : document.querySelector(".rt-rik");
    felt.focus();
    hørRensinger(document.querySelector(".rt-side"));
    logg("verktøyet er åpent");
    const ut = { felt: FELT };

    // The paste, and a key typed right after it.
    const side = FELT === "rik" ? modul.lagSide(tekst) : undefined;
    if (!(await kall("test_utklipp", side ? { tekst, html: side } : { tekst }))) throw new Error("utklippstavlen ble ikke satt");
    await sov(200);
    let lim = 0;
    document.addEventListener("paste", () => (lim = performance.now()), { capture: true, once: true });
    const t0 = performance.now();
    void kall("test_tast", { tast: "v", ctrl: true });
    ut.redigerbar = await tast(felt, "x", t0);
    ut.lim = Math.round(lim - t0);
    logg(`redigerbar etter ${ut.redigerbar} ms`);
    const innhold = FELT === "ren" ? felt.value : felt.textContent;
    if (!innhold.endsWith("x") || innhold.length < 0.9 * tekst.length) throw new Error(`limt inn ${innhold.length} tegn, slutt: ${JSON.stringify(innhold.slice(-40))}`);

    ta();
    const r1 = await malt(t0);
    ut.gap = stopp();
    ut.svar = Math.round(r1.svar - t0);
    ut.resultat = Math.round(r1.t - t0);
    ut.merker = r1.n;
    logg(`resultatet malt etter ${ut.resultat} ms`);

    // Keys typed while a new cleaning runs: the first starts it (once typing pauses).
    ta();
    const { sisteTast } = await taster(felt, ut, async () => {
      if (!(await vent(() => document.querySelector(".rt-side[data-renser]"), 20000))) throw new Error("rensingen startet ikke");
    });
    const r2 = await malt(sisteTast);
    ut.gap2 = stopp();
    ut.resultat2 = Math.round(r2.t - sisteTast);
    await ferdig(true, Object.entries(ut).map(([k, v]) => `${k}=${v}`).join(" "));
  } catch (e) {
    await ferdig(false, "unntak: " + (e && `${e.message} ${e.stack}` || e));
  }
})();

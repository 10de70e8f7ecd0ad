// modul: src/kjoring/appskann.ts
// The review screen's scan entry in the real web view: a folder of text files
// warms the sentence model but sends no test image; a source with a Word file
// sends the drawn test image to the real image reader; a read still under way
// when the source changes stays out of the new source's cache.
(async () => {
  const kall = async (k, a = {}) => JSON.parse(await ekte(JSON.stringify({ k, a })));
  const vent = async (f, ms = 60000) => { for (let t = 0; t < ms * TIDSFAKTOR && !f(); t += 50) await sov(50); return f(); };
  // Every command the module sends, seen on its way to the host.
  const sendt = [];
  const ekte = h.postMessage.bind(h);
  const besvart = [];
  const spion = (m) => { const k = JSON.parse(m); sendt.push(k); return ekte(m).finally(() => besvart.push(k.k)); };
  const antall = (k) => sendt.filter((m) => m.k === k).length;
  // The page's calls go by fetch (the app's own road): those are counted and their answers seen too.
  const ekteFetch = window.fetch.bind(window);
  window.fetch = (adresse, valg) => {
    const m = String(adresse).match(/^vuzuv:\/\/ipc\/(.+)$/);
    if (!m) return ekteFetch(adresse, valg);
    const k = decodeURIComponent(m[1]);
    sendt.push({ k, a: JSON.parse(valg && valg.body || "{}") });
    return ekteFetch(adresse, valg).finally(() => besvart.push(k));
  };
  try {
    try { h.postMessage = spion; } catch (_) { /* checked below */ }
    if (h.postMessage !== spion) Object.defineProperty(h, "postMessage", { value: spion, configurable: true, writable: true });
    const liste = async (mappe, filer) => {
      const rot = (await kall("test_lag_filer", { mappe, filer })).v;
      return { sti: rot, som: "mappe", filer: (await kall("list_documents", { root: rot })).v };
    };
    const tekster = await liste("tekster", [["a.txt", "Kari Nordmann ringte i dag.\n"], ["b.md", "# Notat\n\nOla Hansen kommer.\n"]]);
    const hendelser = [];
    const kroker = {
      filStart: (id) => hendelser.push("start " + id),
      filForhånd: (f) => hendelser.push("forhånd " + f.id),
      gjørKlar: (b) => hendelser.push("klar " + b),
      filFerdig: (f, funn) => hendelser.push("ferdig " + f.id + " " + funn.length),
    };
    const modell = (await kall("setning_status")).v === true;
    await modul.skannForAppen(tekster, true, kroker);
    sjekk(await vent(() => modul.erVarm()), "tekstene: ikke varm");
    sjekk(antall("analyser_bilde") === 0, "tekstene: sendte testbilde");
    sjekk(antall("setning_poeng") === (modell ? 1 : 0), "tekstene: setning_poeng " + antall("setning_poeng") + " med modell " + modell);
    sjekk(hendelser[0] === "start doc-0" && hendelser.includes("forhånd doc-0"), "tekstene: " + hendelser.join(", "));
    sjekk(hendelser.some((e) => /^ferdig doc-0 [1-9]/.test(e)), "tekstene: ingen funn: " + hendelser.join(", "));

    modul.tomLesebuffer();
    const word = await liste("word", [["notat.docx", "ikke en ekte docx"], ["c.txt", "Per Olsen.\n"]]);
    await modul.skannForAppen(word, true, {});
    sjekk(await vent(() => antall("analyser_bilde") === 1), "word: ingen testbilde");
    const bilde = sendt.find((m) => m.k === "analyser_bilde");
    sjekk(bilde && bilde.a.data.startsWith("iVBORw0KGgo"), "word: testbildet er ikke PNG");

    // The source changes while a read is under way.
    modul.tomLesebuffer();
    const underveis = modul.lesFilBuffret({ path: tekster.filer[0].path });
    modul.tomLesebuffer();
    const bytes = await underveis;
    sjekk(new TextDecoder().decode(bytes) === "Kari Nordmann ringte i dag.\n", "lesingen: " + new TextDecoder().decode(bytes));
    sjekk(modul._lesebufferBytes() === 0, "lesingen kom i den nye bufferen");
    const før = antall("read_file_b64");
    await modul.lesFilBuffret({ path: tekster.filer[0].path });
    await modul.lesFilBuffret({ path: tekster.filer[0].path });
    sjekk(antall("read_file_b64") === før + 1, "bufferen: leste " + (antall("read_file_b64") - før) + " ganger");
    // The Word source's warm-up reads its test image on a worker thread; the run ends after it.
    sjekk(await vent(() => besvart.includes("analyser_bilde")), "word: testbildet ble ikke lest ferdig");
  } catch (e) {
    feil.push("unntak: " + (e && e.stack || e));
  }
  await kall("test_ferdig", { ok: feil.length === 0, melding: feil.length ? feil.join("; ") : "skanningen for appen varmer opp og bufrer i web-visningen" });
})();

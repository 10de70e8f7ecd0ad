// modul: src/retningslinjer/nummerbok.ts
// The other process of nummerbok_flett_a.js: waits until A has read, then
// reads, adds an entry and writes.
(async () => {
  const h = window.webkit.messageHandlers.vuzuv;
  const kall = async (k, a = {}) => JSON.parse(await h.postMessage(JSON.stringify({ k, a })));
  const feil = [];
  try {
    let klar = false;
    for (let i = 0; i < 600 && !klar; i++) {
      const s = await kall("nummerbok_les");
      klar = s.ok && s.v.includes("SIGNAL:nummerbok");
      if (!klar) await kall("test_vent", { ms: 100 });
    }
    if (!klar) feil.push("A leste aldri");
    const apen = await modul.lesNummerbok();
    apen.bok.fast("person", ["person:bjørn"]);
    if (!(await modul.skrivNummerbok(apen))) feil.push("skrivNummerbok");
  } catch (e) {
    feil.push("unntak: " + (e && e.stack || e));
  }
  await kall("test_ferdig", { ok: feil.length === 0, melding: feil.length ? feil.join("; ") : "B skrev" });
})();

// Answers that come after the page has been quiet for a while, as pictures
// read for long under load answer, beside many quick calls: WebKit still uses
// an answer's value after the reply, and lets go of a message's script
// context after some idle seconds, so the host let go of the answer under the
// reply and could end the script engine with it (SIGSEGV in a picture-reading
// `vuzuv rens`). Every reply must arrive whole and the host live on.
(async () => {
  const h = window.webkit.messageHandlers.vuzuv;
  const kall = async (k, a = {}) => JSON.parse(await h.postMessage(JSON.stringify({ k, a })));
  const feil = [];
  const sjekk = (betingelse, tekst) => { if (!betingelse) feil.push(tekst); };
  const stor = "x".repeat(2_000_000);
  try {
    for (let runde = 0; runde < 2; runde++) {
      // Long calls, the last ones answered after WebKit has let go of their context.
      const lange = [0, 1, 2, 3, 4, 5].map((i) => kall("test_vent", { ms: 10500 + 700 * i, fyll: 1_000_000 + i }));
      const ekko = await kall("test_ekko", { tekst: stor + runde });
      sjekk(ekko.ok && ekko.v.tekst.length === stor.length + 1, `runde ${runde}: stort ekko`);
      const korte = await Promise.all([...Array(50).keys()].map((i) => kall("test_ekko", { tekst: "o" + i + "å".repeat(i) })));
      sjekk(korte.every((s, i) => s.ok && s.v.tekst === "o" + i + "å".repeat(i)), `runde ${runde}: korte svar`);
      const svar = await Promise.all(lange);
      svar.forEach((s, i) => sjekk(s.ok && s.v.length === 1_000_000 + i, `runde ${runde} langt svar ${i}: ` + (s.ok ? s.v.length : s.v)));
      for (let i = 0; i < 30; i++) {
        const etter = await kall("test_ekko", { tekst: "etter" + i });
        sjekk(etter.ok && etter.v.tekst === "etter" + i, "etter: " + JSON.stringify(etter));
      }
    }
  } catch (e) {
    feil.push("unntak: " + e);
  }
  await kall("test_ferdig", { ok: feil.length === 0, melding: feil.length ? feil.join("; ") : "sene svar kom fram" });
})();

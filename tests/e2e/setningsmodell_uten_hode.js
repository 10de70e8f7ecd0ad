// modul: src/kjoring/appskann.ts
// The harness beside a sentence model it has no head for (run by
// tests/kommandolinje/setningsmodell.sh): the host says the model is there,
// its load fails with the head's message, and the scan's words alone read
// the sentences and say so in the log.
(async () => {
  const logget = [];
  const ekteFeil = console.error.bind(console);
  console.error = (...a) => {
    logget.push(a.map((x) => (x instanceof Error ? x.message : String(x))).join(" "));
    ekteFeil(...a);
  };
  try {
    sjekk((await kall("setning_status")).v === true, "setning_status er ikke sann med modellen ved siden av");
    const svar = await kall("setning_poeng", { setninger: ["hei"] });
    sjekk(!svar.ok && /^setningsmodellen: Vuzuv har ikke noe trent hode for denne modellen \(sha256 [0-9a-f]{64}\)\.$/.test(svar.v),
      "setning_poeng: " + JSON.stringify(svar));
    const rot = (await kall("test_lag_filer", { mappe: "notater", filer: [["notat.txt",
      "Besøkte Ingrid Brekke i dag.\n\nIngrid sier at trappene er blitt for tunge etter operasjonen, og at hun sover dårlig.\n"]] })).v;
    const kilde = { sti: rot, som: "mappe", filer: (await kall("list_documents", { root: rot })).v };
    const r = await modul.skannForAppen(kilde, true, {});
    sjekk(logget.some((l) => l.startsWith("Setningsmodellen svarte ikke; ordleseren leser alene:") && l.includes("trent hode")),
      "loggen: " + JSON.stringify(logget));
    sjekk(r.funn.some((f) => f.type === "merknad" && f.text.startsWith("Ingrid sier")), "ordleseren tok ikke setningen: " +
      JSON.stringify(r.funn.map((f) => [f.type, f.text])));
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "modellen uten hode: ordleseren leser alene og sier det");
  } catch (e) {
    await ferdig(false, "unntak: " + (e && e.stack || e));
  }
})();

// The first user of tests/e2e/brukere: a request that waits in his key folder.
(async () => {
  const f = await kall("innmelding_foresporsel", { navn: "Første bruker" });
  sjekk(f.ok && f.v.tekst.startsWith("VUZUV-FORESPØRSEL-"), "forespørsel: " + JSON.stringify(f));
  sjekk((await kall("nokkel_status")).v.venter === true, "venter ikke");
  await kall("test_ferdig", { ok: feil.length === 0, melding: feil.length ? feil.join("; ") : "forespørselen venter" });
})();

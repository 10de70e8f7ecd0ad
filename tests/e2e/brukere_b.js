// The second user of tests/e2e/brukere: the first user's request, copied into
// his key folder, is seen waiting but does not unseal for him.
(async () => {
  const id = await kall("kodenokkel_id");
  sjekk(id.ok, "egen nøkkel: " + JSON.stringify(id));
  sjekk((await kall("nokkel_status")).v.venter === true, "den kopierte forespørselen venter ikke");
  const r = await kall("innmelding_ta_i_bruk", { tekst: "VUZUV-INNMELDING-eyJ2IjoxfQ" });
  sjekk(!r.ok && r.v === "Pseudonymnøkkelen kan ikke låses opp av denne brukeren på denne maskinen. Gjenopprett den med ordene eller nøkkelfilen.",
    "ta i bruk: " + JSON.stringify(r));
  const status = await kall("nokkel_status");
  sjekk(status.ok && status.v.rolle === "eier", "status: " + JSON.stringify(status));
  await kall("test_ferdig", { ok: feil.length === 0, melding: feil.length ? feil.join("; ") : "forespørselen låses ikke opp av en annen bruker" });
})();

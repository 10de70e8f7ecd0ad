// Makes this home's machine the key officer of "Egen etat" (a step of
// tests/kommandolinje/e2e.sh, run through kjor with a shared home).
(async () => {
  const id = await kall("kodenokkel_id");
  const s = await kall("virksomhet_opprett", { navn: "Egen etat", passfrase: "egen etats lange frase" });
  sjekk(id.ok && s.ok && s.v.rolle === "ansvarlig", "ansvarlig: " + JSON.stringify([id, s]));
  await kall("test_ferdig", { ok: feil.length === 0, melding: feil.length ? feil.join("; ") : "nøkkelansvarlig" });
})();

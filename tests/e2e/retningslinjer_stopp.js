// Run by tests/kommandolinje/e2e.sh under a policy that names a group this
// program does not have: the window shows why it cannot start, and no screen.
(async () => {
  try {
    sjekk(await vent(() => document.querySelector(".retningslinjefeil h1")), "ingen side om retningslinjene: " + document.body.innerText.slice(0, 300));
    const kort = document.querySelector(".retningslinjefeil");
    const avsnitt = [...(kort?.querySelectorAll("h1, p") ?? [])].map((e) => e.textContent);
    sjekk(avsnitt[0] === "Vuzuv kan ikke starte", "overskrift: " + avsnitt[0]);
    sjekk(/^«alltidSkjult» har ukjente grupper: pass\. Gruppene er: navn, fnr, .*, sak\.$/.test(avsnitt[1] || ""), "melding: " + avsnitt[1]);
    sjekk(avsnitt[2] === "Filen er lagt på maskinen av IT-avdelingen. Kontakt dem, så retter de den.", "hjelp: " + avsnitt[2]);
    await sov(500);
    sjekk(!document.querySelector(".velkomst, .start-kort"), "en skjerm ble montert likevel");
  } catch (e) {
    feil.push("unntak: " + (e && e.stack || e));
  }
  await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "retningslinjene stanset oppstarten");
})();

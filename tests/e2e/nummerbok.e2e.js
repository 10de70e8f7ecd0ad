// modul: src/retningslinjer/nummerbok.ts
// In the real web view: the number book is read, grows, is written back
// through the host and gives the same numbers when opened again; the host
// refuses what is not one JSON object.
(async () => {
  try {
    const tom = await kall("nummerbok_les");
    sjekk(tom.ok && tom.v === "{}", "tom bok: " + JSON.stringify(tom));
    const apen = await modul.lesNummerbok();
    sjekk(apen !== null, "ingen bok");
    const kari = apen.bok.fast("person", ["person:kari nordmann"]);
    const ola = apen.bok.fast("person", ["person:ola"]);
    sjekk(kari >= 1000000 && kari <= 9999999 && kari !== ola, "nummer: " + kari + " " + ola);
    sjekk(await modul.skrivNummerbok(apen), "skrivNummerbok");
    const lagret = JSON.parse((await kall("nummerbok_les")).v);
    const bok = lagret.bøker[modul.bokNavn(apen.id)];
    sjekk(lagret.versjon === 1 && Object.keys(bok.typer.person).length === 2, "lagret: " + JSON.stringify(lagret));
    const igjen = await modul.lesNummerbok();
    sjekk(igjen.bok.fast("person", ["person:kari nordmann"]) === kari && !igjen.bok.endret(), "samme nummer igjen");
    const nei = await kall("nummerbok_skriv", { json: "[]" });
    sjekk(!nei.ok && nei.v === "Nummerboken må være et JSON-objekt.", "array: " + JSON.stringify(nei));
    const etter = JSON.parse((await kall("nummerbok_les")).v);
    sjekk(JSON.stringify(etter) === JSON.stringify(lagret), "boken ble endret av et avslag");
  } catch (e) {
    feil.push("unntak: " + (e && e.stack || e));
  }
  await kall("test_ferdig", { ok: feil.length === 0, melding: feil.length ? feil.join("; ") : "nummerboken går gjennom verten" });
})();

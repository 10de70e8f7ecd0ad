// modul: src/retningslinjer/nummerbok.ts
// One of two processes over one number book (with nummerbok_flett_b.js):
// A reads the book, then B reads, adds and writes, then A writes what it
// read. A's write must keep B's entries and the signal book B left in place.
(async () => {
  const h = window.webkit.messageHandlers.vuzuv;
  const kall = async (k, a = {}) => JSON.parse(await h.postMessage(JSON.stringify({ k, a })));
  const feil = [];
  const sjekk = (betingelse, tekst) => { if (!betingelse) feil.push(tekst); };
  const bøker = async () => JSON.parse((await kall("nummerbok_les")).v).bøker || {};
  try {
    const apen = await modul.lesNummerbok();
    const anne = apen.bok.fast("person", ["person:anne"]);
    // Tell B that A has read: another key's book, which A's write must keep.
    await kall("nummerbok_skriv", { json: JSON.stringify({ versjon: 1, bøker: { "SIGNAL:nummerbok": { versjon: 1, typer: {} } } }) });
    let b = null;
    for (let i = 0; i < 600 && !b; i++) {
      const bok = (await bøker())[modul.bokNavn(apen.id)];
      if (bok && bok.typer.person && Object.keys(bok.typer.person).length > 0) b = bok;
      else await kall("test_vent", { ms: 100 });
    }
    sjekk(b !== null, "B skrev aldri");
    sjekk(await modul.skrivNummerbok(apen), "skrivNummerbok");
    const slutt = await bøker();
    const person = slutt[modul.bokNavn(apen.id)].typer.person;
    const tall = Object.values(person);
    sjekk(tall.length === 2 && tall.includes(anne), "A sin bok: " + JSON.stringify(person));
    for (const [d, n] of Object.entries(b.typer.person)) sjekk(person[d] === n, "B sin oppføring mistet: " + d);
    sjekk("SIGNAL:nummerbok" in slutt, "den andre nøkkelens bok mistet");
  } catch (e) {
    feil.push("unntak: " + (e && e.stack || e));
  }
  await kall("test_ferdig", { ok: feil.length === 0, melding: feil.length ? feil.join("; ") : "A beholdt Bs oppføringer" });
})();

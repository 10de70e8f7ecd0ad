// modul: src/documents/provebenk.ts
// The picture road in the real web view, canvas and all: the letter page is
// enlarged for the reader, read by the host, its name and identity number
// covered on a canvas and encoded again; the host then reads the copy and
// finds the words around them, not the values.
(async () => {
  try {
    const data = (await kall("test_datamappe")).v;
    const b64 = (await kall("read_file_b64", { path: data + "/bilder/side.png" })).v;
    const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));

    const forstørret = await modul.forstorForLesing(bytes);
    const mål = await modul.bildekodek.dekod(forstørret);
    sjekk(mål.bredde === 2800 && mål.høyde === 1800, `forstørret til ${mål.bredde} × ${mål.høyde}, ikke 2800 × 1800`);
    const lesning = await modul.lesBilde(forstørret);
    const { text } = modul.lesetekst(lesning.analyse);
    sjekk(/Kari Nordmann/.test(text) && /150385 ?12345/.test(text), "lest: " + JSON.stringify(text));

    const spans = [];
    for (const [re, token] of [[/Kari Nordmann/, "P1"], [/150385 ?12345/, "F1"]]) {
      const m = re.exec(text);
      if (m) spans.push({ start: m.index, end: m.index + m[0].length, token });
    }
    const sladdet = await modul.sladdBilde({ bytes, analyse: lesning.analyse, spans, format: "image/png" });
    sjekk(sladdet.bredde === 1400 && sladdet.høyde === 900, `kopien er ${sladdet.bredde} × ${sladdet.høyde}`);
    sjekk(sladdet.bytes[0] === 0x89 && sladdet.bytes[1] === 0x50, "kopien er ikke PNG");

    const etter = modul.lesetekst((await modul.lesBilde(await modul.forstorForLesing(sladdet.bytes))).analyse).text;
    sjekk(!/Nordmann|12345|150385/.test(etter), "verdien står igjen: " + JSON.stringify(etter));
    sjekk(/Vedtak om tilskudd/.test(etter) && /Oslo kommune/.test(etter), "teksten rundt mangler: " + JSON.stringify(etter));
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "navn og fødselsnummer dekket i bildet");
  } catch (e) {
    await ferdig(false, feil.concat("unntak: " + (e && e.stack || e)).join("; "));
  }
})();

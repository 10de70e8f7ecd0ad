// Faces through the real command from the web view: the astronaut photo (a
// JPEG) is found, a text page gives none, and a data-URL prefix answers the
// Base64 decoder's own text.
(async () => {
  try {
    const data = (await kall("test_datamappe")).v;
    const bilde = async (navn) => (await kall("read_file_b64", { path: data + "/bilder/" + navn })).v;

    const astronaut = await kall("analyser_bilde", { data: await bilde("astronaut.jpg") });
    sjekk(astronaut.ok, "astronaut: " + JSON.stringify(astronaut));
    const a = astronaut.v || {};
    sjekk(JSON.stringify(Object.keys(a)) === JSON.stringify(["tekst", "ansikter", "stottet", "sprak"]), "nøkler: " + JSON.stringify(a));
    const ansikter = a.ansikter || [];
    sjekk(ansikter.length === 1, "ansikter: " + JSON.stringify(ansikter));
    for (const b of ansikter) {
      sjekk(JSON.stringify(Object.keys(b)) === JSON.stringify(["x", "y", "bredde", "hoyde"]), "boks: " + JSON.stringify(b));
      // Her face, as fractions with the origin at the bottom-left corner.
      const midtX = b.x + b.bredde / 2, midtY = b.y + b.hoyde / 2;
      sjekk(Math.abs(midtX - 0.44) < 0.05 && Math.abs(midtY - 0.76) < 0.05, "plassering: " + JSON.stringify(b));
    }

    const side = await kall("analyser_bilde", { data: await bilde("side.png") });
    sjekk(side.ok && side.v.ansikter.length === 0 && side.v.tekst.length > 0, "side: " + JSON.stringify(side).slice(0, 300));

    const url = await kall("analyser_bilde", { data: "data:image/jpeg;base64," + (await bilde("astronaut.jpg")) });
    sjekk(!url.ok && String(url.v).startsWith("Ugyldig Base64: "), "data-URL: " + JSON.stringify(url).slice(0, 300));
  } catch (e) {
    feil.push(String(e));
  }
  await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "astronauten funnet, ingen på tekstsiden");
})();

// vindu: synlig
// The start screen as the window draws it, read from its own pixels at two
// sizes: hardly any black, the top bar's ends in its colours, the three cards
// bright and on top where they are, and every font in use loaded.
(async () => {
  const piksler = async (b64) => {
    const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
    const bilde = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
    const lerret = document.createElement("canvas");
    lerret.width = bilde.width;
    lerret.height = bilde.height;
    const ctx = lerret.getContext("2d");
    ctx.drawImage(bilde, 0, 0);
    return ctx.getImageData(0, 0, bilde.width, bilde.height);
  };
  const farge = (d, x, y) => {
    const i = (Math.round(y) * d.width + Math.round(x)) * 4;
    return [d.data[i], d.data[i + 1], d.data[i + 2]];
  };
  const nær = (a, b, grense) => a.every((v, i) => Math.abs(v - b[i]) <= grense);
  const hex = (h) => [1, 3, 5].map((i) => parseInt(h.slice(i, i + 2), 16));
  try {
    sjekk(await e2eGodtaVilkar(vent, sov, knapp), "startskjermen kom ikke");
    // The intro lifts by itself a few seconds after start; the start screen is what is read here.
    sjekk(await vent(() => !document.getElementById("intro"), 10000), "introen forsvant ikke");
    for (const [b, hh] of [[1100, 720], [900, 600]]) {
      await kall("test_vindusstorrelse", { b, h: hh });
      // The window holds the menu bar above the page.
      sjekk(await vent(() => window.innerWidth === b && window.innerHeight <= hh && window.innerHeight > hh - 60, 5000), `størrelsen ${b}×${hh}: ${window.innerWidth}×${window.innerHeight}`);
      await document.fonts.ready;
      // A busy machine may hand over a frame drawn before the resize: the picture is taken again a few times.
      let siste = [];
      for (let forsøk = 0; forsøk < 6; forsøk++) {
        await sov(600 + forsøk * 1000);
        siste = [];
        const avvik = (betingelse, tekst) => { if (!betingelse) siste.push(tekst); };
        const svar = await kall("test_skjermbilde");
        if (!svar.v) {
          avvik(false, `intet bilde ved ${b}×${hh}`);
          continue;
        }
        const d = await piksler(svar.v);
        // The picture is the window: the menu bar on top, the page under it.
        const dx = Math.max(0, d.width - window.innerWidth);
        const dy = Math.max(0, d.height - window.innerHeight);
        let svarte = 0;
        for (let i = 0; i < d.data.length; i += 4) if (d.data[i] < 24 && d.data[i + 1] < 24 && d.data[i + 2] < 24) svarte++;
        const andel = svarte / (d.width * d.height);
        avvik(andel < 0.01, `${b}×${hh}: ${(andel * 100).toFixed(2)} % svart`);

        const topp = document.querySelector(".chrome.topp").getBoundingClientRect();
        const midt = dy + topp.top + topp.height / 2;
        const venstre = farge(d, dx + topp.left + 3, midt), høyre = farge(d, dx + topp.right - 4, midt);
        avvik(nær(venstre, hex("#0056d6"), 48), `${b}×${hh}: toppens venstre ende ${venstre}`);
        avvik(nær(høyre, hex("#9be0fc"), 48), `${b}×${hh}: toppens høyre ende ${høyre}`);

        const kort = [...document.querySelectorAll(".start-kort")];
        avvik(kort.length === 3, `${b}×${hh}: ${kort.length} kort`);
        for (const k of kort) {
          const r = k.getBoundingClientRect();
          const [cx, cy] = [r.left + r.width / 2, r.top + r.height / 2];
          const treff = document.elementFromPoint(cx, cy);
          avvik(treff && k.contains(treff), `${b}×${hh}: kortet «${k.textContent}» er ikke øverst i midten`);
          // Brightness over a small patch, so a letter at the very centre does not decide.
          const lys = [];
          for (let y = -6; y <= 6; y += 3) for (let x = -6; x <= 6; x += 3) {
            const [r0, g0, b0] = farge(d, dx + cx + x, dy + cy + y);
            lys.push((r0 + g0 + b0) / 3);
          }
          lys.sort((a, c) => a - c);
          const median = lys[Math.floor(lys.length / 2)];
          avvik(median >= 235, `${b}×${hh}: kortet «${k.querySelector(".start-kort-tittel")?.textContent}» har lysstyrke ${median}`);
        }
        if (siste.length === 0) break;
      }
      for (const t of siste) sjekk(false, t);
    }
    const brukte = [...document.fonts].filter((f) => f.status !== "unloaded");
    sjekk(brukte.length > 0 && brukte.every((f) => f.status === "loaded"), "skriftene: " + brukte.map((f) => f.family + " " + f.status).join(", "));
    for (const sel of ["body", ".merke-navn", ".start-kort-tittel"]) {
      const familie = getComputedStyle(document.querySelector(sel)).fontFamily.split(",")[0].trim().replace(/["']/g, "");
      sjekk([...document.fonts].some((f) => f.family.replace(/["']/g, "") === familie && f.status === "loaded"), `${sel}: skriften ${familie} er ikke lastet`);
    }
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "startskjermen ser ut som den skal");
  } catch (e) {
    await ferdig(false, feil.concat("unntak: " + (e && e.stack || e)).join("; "));
  }
})();

// modul: src/kjoring/kontrollprovebenk.ts
// A PDF copy's page picture read by the verifier through the host's reader: a
// value left in the pixels of a copy whose text layer is clean holds it back, the
// same page without it passes, for each kind of picture: a JPEG page stating its
// resolution as the copy writer's do (read as a page), one stating none (read as
// a photo) and raw pixels.
(async () => {
  try {
    const side = async (medVerdi, art) => {
      const flate = modul.lagFlate(1654, 2339);
      const ctx = flate.ctx;
      ctx.fillStyle = "#ffffff";
      ctx.fillRect(0, 0, 1654, 2339);
      ctx.fillStyle = "#000000";
      ctx.font = "40px sans-serif";
      const linjer = ["Vedtak om tilskudd", "Saken gjelder [Person 1] ved kontoret.", "Vedtaket kan påklages innen tre uker."];
      if (medVerdi) linjer.push("Fødselsnummer 13097248022");
      linjer.forEach((l, i) => ctx.fillText(l, 150, 300 + 90 * i));
      const doc = await modul.PDFDocument.create();
      const s = doc.addPage([595.28, 841.89]);
      if (art !== "pikselbilde") {
        const jpeg = await flate.kod("image/jpeg", 0.82);
        const bilde = await doc.embedJpg(art === "JPEG-side" ? modul.medOppløsning(jpeg, 200) : jpeg);
        s.drawImage(bilde, { x: 0, y: 0, width: 595.28, height: 841.89 });
      } else {
        const bilde = await doc.embedPng(await flate.kod("image/png"));
        s.drawImage(bilde, { x: 0, y: 0, width: 595.28, height: 841.89 });
      }
      return doc.save({ useObjectStreams: false });
    };
    const finn = (t) => [...t.matchAll(/130972 ?48022/g)].map((m) => ({ start: m.index, end: m.index + m[0].length, token: "[Fnr 1]" }));
    const lest = [];
    const ocr = async (b) => {
      const t = await modul.lesKopibilde(b);
      lest.push(t ?? "");
      return t;
    };
    for (const art of ["JPEG-side", "JPEG-foto", "pikselbilde"]) {
      const med = await modul.kontrollerKopi(await side(true, art), "kopi.pdf", finn, { ocr, pngFraPiksler: modul.pngFraPiksler });
      sjekk(med.rester.some((r) => r.token === "[Fnr 1]" && /bilde/.test(r.sted)), `${art}: verdien i pikslene ble ikke funnet: ${JSON.stringify(med)} ${JSON.stringify(lest)}`);
      const uten = await modul.kontrollerKopi(await side(false, art), "kopi.pdf", finn, { ocr, pngFraPiksler: modul.pngFraPiksler });
      sjekk(uten.rester.length === 0 && uten.ulest.length === 0, `${art}: en ren side ble holdt tilbake: ${JSON.stringify(uten)}`);
    }
    sjekk(lest.length === 6 && lest.every((t) => /Vedtak om tilskudd/.test(t)), "sidene ble ikke lest: " + JSON.stringify(lest));
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "verdien i pikslene holdt kopien tilbake, den rene siden gikk");
  } catch (e) {
    await ferdig(false, feil.concat("unntak: " + (e && e.stack || e)).join("; "));
  }
})();

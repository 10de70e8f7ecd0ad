// modul: src/editor/visning/pdfprovebenk.ts
// esbuild: --alias:pdfjs-dist/build/pdf.worker.min.mjs?url=pdfjs-dist/package.json
// The PDF view in the real web view, through pdf.js: a turned page, a scanned
// page with an analysis (its OCR line becomes the text layer) and a filled
// form field are shown, and each page image as shown is compared loosely with
// pdftoppm's drawing at the same scale.
// før: /usr/bin/python3 pdfsider.py lag && ls ../../web/dist/assets | grep -E '^pdf\.worker\.min-[A-Za-z0-9_-]+\.mjs$' >"$HOME/pdfsider/arbeider.txt"
// etter: /usr/bin/python3 pdfsider.py sjekk
(async () => {
  const les = async (navn) => {
    const svar = await kall("read_file_b64", { path: mappe + "/" + navn });
    return Uint8Array.from(atob(svar.v), (c) => c.charCodeAt(0));
  };
  let mappe = "";
  try {
    mappe = (await kall("test_lag_filer", { mappe: "pdfsider", filer: [] })).v;
    // pdf.js's worker is the app's build asset, as in the product; the bundle's own import of it is a stand-in.
    const arbeider = new TextDecoder().decode(await les("arbeider.txt")).trim();
    sjekk(arbeider, "fant ikke pdf.js' arbeider blant appens filer");
    const adresse = new URL("/assets/" + arbeider, document.baseURI).href;
    Object.defineProperty(modul.GlobalWorkerOptions, "workerSrc", { configurable: true, get: () => adresse, set() {} });

    const analyse = {
      tekst: [{ tekst: "Kari Hansen", boks: { x: 0.08, y: 0.45, bredde: 0.5, hoyde: 0.13 }, tillit: 90 }],
      ansikter: [],
      stottet: true,
      sprak: "nor",
    };
    const filer = {};
    for (const navn of ["rotert", "skannet", "skjema"]) {
      const bytes = await les(navn + ".pdf");
      const fil = { id: navn, name: navn + ".pdf", ext: "pdf", path: "", relative: navn + ".pdf", size: bytes.length, text: "" };
      const v = await modul.pdfGjengiver.gjengi(bytes, fil, document, navn === "skannet" ? { sider: [analyse] } : undefined);
      document.body.append(v.rot);
      const side = v.deler[0].el;
      const bilde = side.querySelector("img.pdf-bilde");
      const vist = await vent(() => bilde.getAttribute("src") && bilde.complete && bilde.naturalWidth > 0, 30000);
      sjekk(vist, navn + ": siden ble aldri vist");
      sjekk(v.rot.dataset.kilde === "pdfjs", navn + ": kilde " + v.rot.dataset.kilde);
      const lag = side.querySelector(".pdf-tekst");
      if (navn === "rotert") {
        const b = Number(side.style.getPropertyValue("--pdf-b"));
        const h = Number(side.style.getPropertyValue("--pdf-h"));
        // Laid out 842 × 595 and turned a quarter: shown upright.
        sjekk(Math.abs(b - 595.28) < 1 && Math.abs(h - 841.89) < 1, `den dreide siden vises ${b} × ${h}, ikke 595 × 842`);
        sjekk(/Ola Nordmann/.test(lag.textContent), "rotert: teksten " + JSON.stringify(lag.textContent));
      } else if (navn === "skannet") {
        sjekk(lag.classList.contains("pdf-ocr") && lag.textContent === "Kari Hansen", "skannet: tekstlaget " + lag.className + " " + JSON.stringify(lag.textContent));
      } else {
        sjekk(/Per Olsen/.test(v.rot.textContent), "skjema: feltets verdi mangler i " + JSON.stringify(v.rot.textContent));
      }
      if (vist) {
        // The image as shown, at its own pixels.
        const lerret = document.createElement("canvas");
        lerret.width = bilde.naturalWidth;
        lerret.height = bilde.naturalHeight;
        lerret.getContext("2d").drawImage(bilde, 0, 0);
        filer[navn + ".b64"] = lerret.toDataURL("image/png").split(",")[1];
      }
      v.lukk && v.lukk();
      v.rot.remove();
    }
    await kall("test_lag_filer", { mappe: "pdfsider", filer: Object.entries(filer) });
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "tre PDF-sider vist og lagret for sammenligning");
  } catch (e) {
    await ferdig(false, feil.concat("unntak: " + (e && e.stack || e)).join("; "));
  }
})();

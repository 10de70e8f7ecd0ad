// modul: src/editor/visning/provebenk.ts
// The document views in the real web view: text-layer spans refitted to their
// widths within a pixel, and a Word document without page-break hints split
// into five pages with one header read as text and mirrored on the other four.
(async () => {
  const ramme = () => new Promise((r) => requestAnimationFrame(() => r()));
  try {
    const stil = document.createElement("style");
    stil.textContent = `
      .vis-pdf { --pdf-zoom: 1.3333; }
      .pdf-side { --pdf-e: calc(var(--pdf-zoom) * 1px); position: relative; width: calc(var(--pdf-b) * var(--pdf-zoom) * 1px); }
      .pdf-tekst { position: absolute; inset: 0; font-size: 0; line-height: 1; font-family: Helvetica, Arial, sans-serif; }
      .pdf-tekst > span { position: absolute; transform-origin: 0 0; white-space: pre; }`;
    document.head.append(stil);

    // Spans whose stated widths differ from their natural ones.
    const rot = document.createElement("section");
    rot.className = "vis-pdf";
    document.body.append(rot);
    const biter = [
      { str: "Ola Nordmann", x: 72, y: 100, w: 120, size: 12, vinkel: 0, etter: "\n" },
      { str: "01017012345", x: 72, y: 130, w: 60, size: 10, vinkel: 0, etter: "\n" },
      { str: "Rotert", x: 300, y: 400, w: 80, size: 12, vinkel: 270, etter: "" },
    ];
    const side = modul.byggSide(document, 1, { bredde: 595, høyde: 842 }, modul.byggTekstlag(document, biter, modul.lagMåler()));
    rot.append(side);
    await document.fonts.ready;
    await ramme();
    modul.rettStrekk(side);
    await ramme();
    const perEnhet = side.getBoundingClientRect().width / 595;
    sjekk(Math.abs(perEnhet - 1.3333) < 0.01, "sidebredden er feil: " + perEnhet);
    [...side.querySelectorAll(".pdf-tekst span")].forEach((span, i) => {
      const r = span.getBoundingClientRect();
      const bredde = biter[i].vinkel === 0 ? r.width : r.height;
      const ønsket = biter[i].w * perEnhet;
      sjekk(Math.abs(bredde - ønsket) <= 1, `spennet «${biter[i].str}» er ${bredde.toFixed(2)} px, ikke ${ønsket.toFixed(2)}`);
    });
    sjekk(side.dataset.strekk === String(Math.round(side.getBoundingClientRect().width * 10) / 10), "data-strekk: " + side.dataset.strekk);
    rot.remove();

    // A Word document of about five pages with one header and no page-break hints.
    const W = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"';
    const avsnitt = Array.from({ length: 215 }, (_, i) => `<w:p><w:r><w:t>Avsnitt ${i + 1}: Ola Nordmann bor i Storgata ${i + 1} i Oslo.</w:t></w:r></w:p>`).join("");
    const zip = new modul.JSZip();
    zip.file("[Content_Types].xml", '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/><Override PartName="/word/header1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"/></Types>');
    zip.file("_rels/.rels", '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="r1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>');
    zip.file("word/_rels/document.xml.rels", '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="h1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/header" Target="header1.xml"/></Relationships>');
    zip.file("word/header1.xml", `<?xml version="1.0"?><w:hdr ${W}><w:p><w:r><w:t>Topptekst for saken</w:t></w:r></w:p></w:hdr>`);
    zip.file("word/document.xml", `<?xml version="1.0"?><w:document ${W}><w:body>${avsnitt}<w:sectPr><w:headerReference w:type="default" r:id="h1"/></w:sectPr></w:body></w:document>`);
    const bytes = await zip.generateAsync({ type: "uint8array" });
    const fil = { id: "1", name: "a.docx", ext: "docx", path: "", relative: "a.docx", size: bytes.length, text: "" };
    // A first rendering loads the document fonts; under heavy load a font can
    // arrive after the first measuring, so the split is checked on the second.
    const forste = await modul.wordGjengiver.gjengi(bytes, fil, document);
    forste.lukk && forste.lukk();
    await document.fonts.ready;
    const v = await modul.wordGjengiver.gjengi(bytes, fil, document);
    const antall = v.deler.length;
    sjekk(antall === 5, "sider: " + antall);
    const hoder = v.deler.map((d) => d.el.querySelector(":scope > header"));
    sjekk(hoder.every((x) => x && x.dataset.del === "topptekst"), "en side mangler topptekst");
    const kopier = hoder.filter((x) => x && x.classList.contains("vis-word-kopi")).length;
    sjekk(kopier === antall - 1, `kopier: ${kopier} av ${antall}`);
    sjekk(!hoder[antall - 1].classList.contains("vis-word-kopi"), "den siste sidens topptekst er en kopi");
    const tekst = v.deler.map((d) => d.el.querySelector("article").textContent).join("");
    sjekk(tekst.includes("Avsnitt 1:") && tekst.includes("Avsnitt 215:"), "avsnitt mangler etter sidedelingen");
    const avsnittAntall = v.deler.reduce((s, d) => s + d.el.querySelectorAll("article > p").length, 0);
    sjekk(avsnittAntall === 215, "avsnitt: " + avsnittAntall);
    v.lukk();

    // A comment: in the stripe with its number, author and date as non-text, its range highlighted in the page.
    const C = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"';
    const kz = new modul.JSZip();
    kz.file("[Content_Types].xml", '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/><Override PartName="/word/comments.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml"/></Types>');
    kz.file("_rels/.rels", '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="r1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>');
    kz.file("word/_rels/document.xml.rels", '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="c1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments" Target="comments.xml"/></Relationships>');
    kz.file("word/document.xml", `<?xml version="1.0"?><w:document ${W}><w:body><w:p><w:commentRangeStart w:id="7"/><w:r><w:t>Ola Nordmann</w:t></w:r><w:commentRangeEnd w:id="7"/><w:r><w:commentReference w:id="7"/></w:r><w:r><w:t xml:space="preserve"> ringte.</w:t></w:r></w:p><w:sectPr/></w:body></w:document>`);
    kz.file("word/comments.xml", `<?xml version="1.0"?><w:comments ${C}><w:comment w:id="7" w:author="Kari Hansen" w:date="2026-03-01T10:05:00Z"><w:p><w:r><w:t>Sjekk navnet</w:t></w:r></w:p></w:comment></w:comments>`);
    const kb = await kz.generateAsync({ type: "uint8array" });
    const kv = await modul.wordGjengiver.gjengi(kb, { id: "2", name: "k.docx", ext: "docx", path: "", relative: "k.docx", size: kb.length, text: "" }, document);
    document.body.append(kv.rot);
    if (kv.stripe) document.body.append(kv.stripe);
    await ramme();
    const stripe = kv.stripe;
    sjekk(!!stripe && stripe.querySelector("h3")?.textContent === "Kommentarer", "kommentarstripen mangler");
    const khode = stripe && stripe.querySelector(".vis-word-kommentarhode");
    sjekk(!!khode && khode.classList.contains("nt") && /^1 · Kari Hansen · /.test(khode.textContent), "kommentarhodet: " + (khode && khode.textContent));
    sjekk(!!stripe && stripe.textContent.includes("Sjekk navnet"), "kommentarteksten mangler");
    const kmerke = kv.rot.querySelector(".vis-word-kommentarmerke");
    sjekk(!!kmerke && kmerke.classList.contains("nt") && kmerke.textContent === "1", "kommentarmerket i teksten");
    sjekk(kv.rot.textContent.includes("Ola Nordmann") && !kv.rot.textContent.includes("Sjekk navnet"), "kommentaren står i dokumentteksten");
    const uthevet = typeof CSS !== "undefined" && CSS.highlights ? [...CSS.highlights.keys()].some((k) => /comments$/.test(k)) : true;
    sjekk(uthevet, "kommentarområdet er ikke uthevet");
    kv.lukk && kv.lukk();
    kv.rot.remove();
    if (stripe) stripe.remove();
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : `${antall} sider, ${kopier} speilede topptekster, kommentaren i stripen`);
  } catch (e) {
    await ferdig(false, String(e && e.stack || e));
  }
})();

// modul: src/utskrift/provebenk.ts
// Black redaction in the real web view: the print window lays out text, CSV,
// e-mail, Word and long workbook copies, covers every label and the host prints the pages to
// PDF. pdftotext reads the basis and the text back but no label; the page sizes
// are A4, landscape for a seven-cell CSV. The window opens once, again after it
// was closed, and may call nothing but its own command.
(async () => {
  const verdi = async (k, a) => { const s = await kall(k, a); if (!s.ok) throw new Error(`${k}: ${s.v}`); return s.v; };
  // Host events reach this script's client as well as the app's.
  const egen = modul._mottaHendelse;
  let appens = window.__vuzuvHendelse !== egen ? window.__vuzuvHendelse : null;
  Object.defineProperty(window, "__vuzuvHendelse", {
    configurable: true,
    get: () => (n, p) => { egen(n, p); if (appens) appens(n, p); },
    set: (f) => { if (f !== egen) appens = f; },
  });
  const b64 = (bytes) => { let s = ""; for (const b of bytes) s += String.fromCharCode(b); return btoa(s); };
  const utf8 = (t) => new TextEncoder().encode(t);
  const mål = async (pdf) => (await modul.PDFDocument.load(pdf)).getPages().map((p) => p.getSize()).map((s) => `${Math.round(s.width)}x${Math.round(s.height)}`);
  const lapper = ["[FØDSELSNUMMER 1]", "[Person 2]", "[Adresse 3]"];
  const planted = ["01017012345", "Kari Nordmann"];
  const sjekkTekst = async (navn, pdf, ventet) => {
    const tekst = (await verdi("test_pdftekst", { b64: b64(pdf) })).replace(/\s+/g, " ");
    for (const v of ventet) sjekk(tekst.includes(v), `${navn}: «${v}» mangler i ${JSON.stringify(tekst.slice(0, 300))}`);
    for (const l of [...lapper, ...planted, "[", "]"]) sjekk(!tekst.includes(l), `${navn}: «${l}» står i PDF-en`);
    return tekst;
  };
  try {
    const k = modul.lagUtskriftsklient();
    const hjemler = { "[FØDSELSNUMMER 1]": "Offl. § 13" };

    const t0 = performance.now();
    const txt = await k.tilSvartPdf(utf8("Fødselsnummer [FØDSELSNUMMER 1] står her.\r\nBrevet gjelder [Person 2], [Adresse 3].\n"), "txt", "brev.pdf", lapper, hjemler);
    const tid = Math.round(performance.now() - t0);
    sjekk((await mål(txt)).join() === "596x842", "txt: sider " + (await mål(txt)));
    await sjekkTekst("txt", txt, ["Fødselsnummer Offl. § 13 står her.", "Brevet gjelder"]);
    const dok = await modul.PDFDocument.load(txt, { updateMetadata: false });
    sjekk(dok.getTitle() === "brev" && dok.getProducer() === "Vuzuv", `txt: tittel ${dok.getTitle()}, produsent ${dok.getProducer()}`);

    const csv = await k.tilSvartPdf(utf8("navn;fnr;a;b;c;d;e\n[Person 2];[FØDSELSNUMMER 1];1;2;3;4;5\n"), "csv", "liste.pdf", lapper);
    sjekk((await mål(csv)).join() === "842x596", "csv: sider " + (await mål(csv)));
    await sjekkTekst("csv", csv, ["navn", "fnr"]);

    const eml = await k.tilSvartPdf(utf8("From: [Person 2] <post@example.org>\r\nTo: saksbehandler@example.org\r\nSubject: Om saken\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nHei, jeg bor i [Adresse 3].\r\n"), "eml", "post.pdf", lapper);
    sjekk((await mål(eml)).every((m) => m === "596x842"), "eml: sider " + (await mål(eml)));
    await sjekkTekst("eml", eml, ["Om saken", "jeg bor i"]);

    const W = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"';
    const zip = new modul.JSZip();
    zip.file("[Content_Types].xml", '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>');
    zip.file("_rels/.rels", '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="r1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>');
    const avsnitt = Array.from({ length: 80 }, (_, i) => `<w:p><w:r><w:t xml:space="preserve">Avsnitt ${i + 1}: saken gjelder </w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>[Person</w:t></w:r><w:r><w:t xml:space="preserve"> 2] i Oslo.</w:t></w:r></w:p>`).join("");
    zip.file("word/document.xml", `<?xml version="1.0"?><w:document ${W}><w:body>${avsnitt}<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1417" w:right="1417" w:bottom="1417" w:left="1417"/></w:sectPr></w:body></w:document>`);
    const docx = await k.tilSvartPdf(await zip.generateAsync({ type: "uint8array" }), "docx", "notat.pdf", lapper);
    const wordsider = await mål(docx);
    sjekk(wordsider.length >= 2 && wordsider.every((m) => m === "595x842"), "docx: sider " + wordsider);
    await sjekkTekst("docx", docx, ["Avsnitt 1: saken gjelder", "Avsnitt 80: saken gjelder", "i Oslo."]);

    // A long sheet: the view builds its far pieces only near the screen, the print every one.
    const bok = new modul.JSZip();
    bok.file("[Content_Types].xml", '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/></Types>');
    bok.file("_rels/.rels", '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="r1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>');
    bok.file("xl/workbook.xml", '<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Liste" sheetId="1" r:id="r1"/></sheets></workbook>');
    bok.file("xl/_rels/workbook.xml.rels", '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="r1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>');
    const celle = (ref, t) => `<c r="${ref}" t="inlineStr"><is><t>${t}</t></is></c>`;
    const rader = Array.from({ length: 2100 }, (_, i) => {
      const r = i + 1;
      const b = r === 5 ? "[FØDSELSNUMMER 1]" : r === 2050 ? "[Person 2]" : r === 2099 ? "Sluttrad" : "";
      return `<row r="${r}">${celle(`A${r}`, `Rad ${r}`)}${b ? celle(`B${r}`, b) : ""}</row>`;
    });
    // Wide columns make tall pages: fewer of them to print.
    bok.file("xl/worksheets/sheet1.xml", `<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><cols><col min="1" max="4" width="255" customWidth="1"/></cols><sheetData>${rader.join("")}</sheetData></worksheet>`);
    const t1 = performance.now();
    const ark = await k.tilSvartPdf(await bok.generateAsync({ type: "uint8array" }), "xlsx", "liste.pdf", lapper);
    const arktid = Math.round(performance.now() - t1);
    await sjekkTekst("xlsx", ark, ["Rad 1", "Rad 1000", "Rad 2050", "Sluttrad", "Rad 2100"]);
    sjekk((await mål(ark)).length > 3, "xlsx: sider " + (await mål(ark)));

    // The window exists: no second one. Closed, it is built again.
    sjekk((await verdi("utskrift_apne")) === false, "utskrift_apne svarte ikke false for et åpent vindu");
    sjekk((await verdi("test_utskrift_lukk")) === true, "utskriftsvinduet fantes ikke");
    let klar;
    const klarNå = new Promise((r) => (klar = r));
    const stopp = await modul.listen("utskrift-klar", () => klar());
    sjekk((await verdi("utskrift_apne")) === true, "utskrift_apne bygde ikke vinduet igjen");
    await Promise.race([klarNå, new Promise((_, avvis) => setTimeout(() => avvis(new Error("utskrift-klar kom ikke")), 30000 * TIDSFAKTOR))]);
    stopp();

    // What the print window may not do.
    const fraUtskrift = async (k, a) => JSON.parse((await kall("test_utskrift_kjor", {
      skript: `return JSON.parse(await window.webkit.messageHandlers.vuzuv.postMessage(${JSON.stringify(JSON.stringify({ k, a }))}));`,
    })).v);
    const nektet = [
      [["innstillinger_les", {}], "Command innstillinger_les not found"],
      [["plugin:dialog|open", {}], "Command plugin:dialog|open not found"],
      [["plugin:event|emit", { event: "meny", payload: "apne-mappe" }], "Vinduet kan ikke sende «meny»."],
      [["utskrift_pdf", { sider: [[0, 0, 10]] }], "invalid length 3"],
    ];
    for (const [[k, a], tekst] of nektet) {
      const s = await fraUtskrift(k, a);
      sjekk(!s.ok && String(s.v).includes(tekst), `${k} fra utskriftsvinduet: ${JSON.stringify(s)}`);
    }
    const fraHoved = await kall("utskrift_pdf", { sider: [[0, 0, 10, 10]] });
    sjekk(!fraHoved.ok && fraHoved.v === "Bare utskriftsvinduet lager PDF.", "utskrift_pdf fra hovedvinduet: " + JSON.stringify(fraHoved));

    // A job in the new window.
    const igjen = await modul.lagUtskriftsklient().tilSvartPdf(utf8("Til [Person 2]\n"), "txt", "igjen.pdf", lapper);
    await sjekkTekst("igjen", igjen, ["Til"]);

    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : `fem slag skrevet ut, tekst på ${tid} ms, sider ${wordsider.length} i Word, 2 100 rader på ${arktid} ms`);
  } catch (e) {
    await ferdig(false, [...feil, String(e), e && e.stack].join("; "));
  }
})();

// A real folder listed and read through the IPC layer from the web view:
// the documents, the skipped kinds with their reasons, the bytes, and the
// host's refusals.
(async () => {
  try {
    const rot = (await kall("test_lag_mappe")).v;
    const liste = await kall("list_documents", { root: rot });
    sjekk(liste.ok, "list_documents: " + JSON.stringify(liste));
    const filer = liste.v || [];
    sjekk(JSON.stringify(filer.map((f) => [f.relative, f.ext, f.size])) === JSON.stringify([["brev.txt", "txt", 6], ["under/liste.csv", "csv", 17]]),
      "filer: " + JSON.stringify(filer));
    sjekk(filer.length > 0 && JSON.stringify(Object.keys(filer[0])) === JSON.stringify(["path", "name", "ext", "size", "relative"]),
      "nøkler: " + JSON.stringify(filer[0]));
    sjekk(filer.length > 0 && filer[0].path === rot + "/brev.txt" && filer[0].name === "brev.txt", "sti: " + JSON.stringify(filer[0]));

    const ukjente = await kall("list_ukjente", { root: rot });
    sjekk(ukjente.ok && JSON.stringify(ukjente.v) === JSON.stringify(["notat.doc (filtypen leses ikke)"]), "ukjente: " + JSON.stringify(ukjente));

    // The bytes arrive whole, windows-1252 and all.
    const b64 = await kall("read_file_b64", { path: rot + "/brev.txt" });
    const bytes = b64.ok ? Array.from(atob(b64.v), (c) => c.charCodeAt(0)) : [];
    sjekk(JSON.stringify(bytes) === JSON.stringify([0x42, 0x6c, 0xe5, 0x62, 0xe6, 0x72]), "read_file_b64: " + JSON.stringify(b64));
    const tekst = new TextDecoder("windows-1252").decode(new Uint8Array(bytes));
    sjekk(tekst === "Blåbær", "tekst: " + tekst);

    // Over fetch the same bytes come raw, without Base64; a failure stays a JSON answer.
    const raatt = (path) => fetch("vuzuv://ipc/read_file_b64", {
      method: "POST",
      headers: { "Content-Type": "application/json", Accept: "application/octet-stream" },
      body: JSON.stringify({ path }),
    });
    const raa = await raatt(rot + "/brev.txt");
    sjekk(raa.headers.get("Content-Type") === "application/octet-stream", "rå type: " + raa.headers.get("Content-Type"));
    const raaBytes = Array.from(new Uint8Array(await raa.arrayBuffer()));
    sjekk(JSON.stringify(raaBytes) === JSON.stringify(bytes), "rå bytes: " + JSON.stringify(raaBytes));
    const raaBorte = await raatt(rot + "/borte.txt");
    const raaFeil = await raaBorte.json();
    sjekk(!raaFeil.ok && raaFeil.v === "Kunne ikke lese " + rot + "/borte.txt: Filen eller mappen finnes ikke.", "rå borte: " + JSON.stringify(raaFeil));

    const borte = await kall("read_file_b64", { path: rot + "/borte.txt" });
    sjekk(!borte.ok && borte.v === "Kunne ikke lese " + rot + "/borte.txt: Filen eller mappen finnes ikke.", "borte: " + JSON.stringify(borte));
    const ikkeMappe = await kall("list_documents", { root: rot + "/brev.txt" });
    sjekk(!ikkeMappe.ok && ikkeMappe.v === "Mappen finnes ikke.", "ikke mappe: " + JSON.stringify(ikkeMappe));

    // The page cannot pick where an export goes: only the host's save dialog can.
    const lagre = await kall("lagre_tekstfil", { sti: rot + "/brev.txt", b64: btoa("overskrevet") });
    sjekk(!lagre.ok, "lagre_tekstfil uten valg: " + JSON.stringify(lagre));
    const igjen = await kall("read_file_b64", { path: rot + "/brev.txt" });
    sjekk(igjen.ok && igjen.v === b64.v, "brev.txt ble endret");

    await ferdig(feil.length === 0, feil.length === 0 ? "filer listet og lest" : feil.join("; "));
  } catch (e) {
    await ferdig(false, "unntak: " + e);
  }
})();

// modul: src/kjoring/skann.ts
// esbuild: --define:import.meta.url=document.baseURI
// The detection worker in the real web view: the worker script that the app's
// build emits among its assets runs as a module worker; a text of 200,000
// characters is detected there (ids beginning "ft-"), one of 199,999 on the
// page, and with Worker gone the page detects the long text itself with the
// same findings.
// før: mkdir -p "$HOME/lesetraad" && ls ../../web/dist/assets | grep -E '^lesetraad\.worker-[A-Za-z0-9_-]+\.js$' >"$HOME/lesetraad/navn.txt"
(async () => {
  // The page may not fetch the app's own files (connect-src), so the build's name for the worker's chunk comes from the step before the run.
  async function arbeiderskript() {
    const mappe = (await kall("test_lag_filer", { mappe: "lesetraad", filer: [] })).v;
    const svar = await kall("read_file_b64", { path: mappe + "/navn.txt" });
    const navn = svar && typeof svar.v === "string" ? atob(svar.v).trim() : "";
    return navn ? new URL("/assets/" + navn, document.baseURI).href : undefined;
  }

  try {
    const skript = await arbeiderskript();
    sjekk(skript, "fant ikke lesetrådens skript blant appens filer");
    const EkteWorker = window.Worker;
    sjekk(typeof EkteWorker === "function", "web-visningen har ingen Worker");
    // The page's copy of the scan engine asks for its worker by its source name; the app's build names it by hash.
    let laget = 0;
    window.Worker = function (_adresse, valg) {
      laget++;
      return new EkteWorker(skript, valg);
    };

    const linje = "Møtet ble holdt i kantina, og referatet ble sendt ut dagen etter til alle som var til stede. " +
      "Kari Nordmann har fødselsnummer 23018722542 og e-post kari.nordmann@eksempel.no, tlf 412 34 567.\n";
    const tekst = (n) => linje.repeat(Math.ceil(n / linje.length)).slice(0, n);
    // The worker's ids begin "ft-": the page's own count runs through "ft…" too, but never holds a "-".
    const fraTraden = (f) => f.id.startsWith("ft-");
    const vis = (funn) => funn.map((f) => `${f.type}:${f.start}:${f.end}:${f.entityKey}`).join("|");
    const LANG = modul.LESETRAAD_GRENSE;
    sjekk(LANG === 200000, "grensen er " + LANG);

    const iTraden = await modul.finnFunnITrad(tekst(LANG), "lang");
    sjekk(laget === 1, "tråden ble laget " + laget + " ganger");
    sjekk(iTraden.length > 500, "tråden fant " + iTraden.length + " funn");
    sjekk(iTraden.every((f) => fraTraden(f) && f.fileId === "lang"), "funn fra tråden uten ft: " + iTraden.slice(0, 3).map((f) => f.id).join(","));
    sjekk(["person", "fnr", "email", "phone"].every((t) => iTraden.some((f) => f.type === t)), "tråden mangler typer");

    const paSiden = await modul.finnFunnITrad(tekst(LANG - 1), "kort");
    sjekk(laget === 1, "199 999 tegn laget en ny tråd");
    sjekk(paSiden.length > 500 && paSiden.every((f) => !fraTraden(f)), "199 999 tegn ble ikke lest på siden");

    // Two long texts at once get their own answers.
    const [a, b] = await Promise.all([modul.finnFunnITrad(tekst(LANG), "a"), modul.finnFunnITrad(tekst(LANG + 500), "b")]);
    sjekk(a.every((f) => f.fileId === "a" && fraTraden(f)) && b.every((f) => f.fileId === "b" && fraTraden(f)), "to samtidige svar ble blandet");
    sjekk(b.length >= a.length, "det lengste svaret har færre funn");

    // Without Worker the page detects, and finds the same.
    window.Worker = undefined;
    modul._settLesetraad(undefined);
    const utenTrad = await modul.finnFunnITrad(tekst(LANG), "lang");
    sjekk(utenTrad.every((f) => !fraTraden(f)), "uten Worker kom funnene fra en tråd");
    sjekk(vis(utenTrad) === vis(iTraden), "siden og tråden fant ulikt: " + utenTrad.length + " mot " + iTraden.length);
    window.Worker = EkteWorker;
  } catch (e) {
    feil.push("unntak: " + (e && e.stack || e));
  }
  await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "lange tekster leses i lesetråden i web-visningen, korte på siden");
})();

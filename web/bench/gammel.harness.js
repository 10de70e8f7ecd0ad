// modul: bench/gammelbenk.ts
// esbuild: --resolve-extensions=.ts,.tsx,.js,.jsx,.json --alias:pdfjs-dist/build/pdf.worker.min.mjs?url=pdfjs-dist/package.json --loader:.css=empty
// vindu: synlig
// One round of bench/gammel in the real web view (that script puts
// `const RUNDE = "skann" | "sok" | "innhold"`, `const MAPPE = "<folder>"` and the name of
// the build's pdf.js worker among its assets, `const PDFARBEIDER`, and its style sheets,
// `const STILER`, in front):
//   skann    the older screen's scan of the folder and its first write, as GammelApp runs
//            them for a folder (every type on, labels, faces pixelated): skann and skriv in ms;
//   sok      5,000 listed paths in the file choice: each key of a query typed by the
//            keyboard once the page draws steadily, the re-rank alone (rangering: the
//            slowest prefix, and the median) and key to painted list (taster: the
//            slowest key, and the median);
//   innhold  the folder's files in the file choice with «Søk i innholdet» on: keys typed
//            while every file is read in the background; the longest frame gap (gap) and
//            the time until every file was read (lest).
(async () => {
  // The page may not fetch the app's own files by listing them: the worker's name comes from the build.
  const pdfarbeider = new URL("/assets/" + PDFARBEIDER, document.baseURI).href;
  // The app's style sheets, so the file list is laid out as the screen lays it out.
  await Promise.all(
    STILER.map(
      (navn) =>
        new Promise((ferdig) => {
          const lenke = Object.assign(document.createElement("link"), { rel: "stylesheet", href: new URL("/assets/" + navn, document.baseURI).href });
          lenke.onload = lenke.onerror = ferdig;
          document.head.append(lenke);
        }),
    ),
  );
  Object.defineProperty(modul.GlobalWorkerOptions, "workerSrc", { configurable: true, get: () => pdfarbeider, set() {} });
  const SPORRING = "vedtak barnhage";
  const median = (l) => [...l].sort((a, b) => a - b)[Math.floor((l.length - 1) / 2)];
  // Every frame's time, and the longest gap while a recording runs.
  let opptak = null;
  // How many frames in a row came within 50 ms of the one before.
  let sisteRamme = performance.now();
  let roligeRammer = 0;
  const løkke = () => {
    const nå = performance.now();
    if (opptak) {
      opptak.maks = Math.max(opptak.maks, nå - opptak.sist);
      opptak.sist = nå;
    }
    roligeRammer = nå - sisteRamme < 50 ? roligeRammer + 1 : 0;
    sisteRamme = nå;
    requestAnimationFrame(løkke);
  };
  requestAnimationFrame(løkke);
  // The web view's own start holds one frame for 170-850 ms soon after the page
  // loads, with the file choice or with a bare search field alone, and makes a
  // first key slow; in the app the page has long been up when the file choice
  // shows. So the rounds wait for 30 short frames in a row (at most 10 s) first.
  const rolig = () => vent(() => roligeRammer >= 30, 10000);
  // After the next frame is painted: a task queued from its animation callback.
  const etterMaling = () =>
    new Promise((r) =>
      requestAnimationFrame(() => {
        const c = new MessageChannel();
        c.port1.onmessage = () => r(performance.now());
        c.port2.postMessage(0);
      }),
    );
  const tastenavn = (b) => (b === " " ? "space" : b);
  // A key pressed on the keyboard; the time until the list it gives is painted.
  const tast = (felt, bokstav) =>
    new Promise((løs) => {
      const t0 = performance.now();
      const hør = () => {
        felt.removeEventListener("input", hør);
        void etterMaling().then((t) => løs(Math.round(t - t0)));
      };
      felt.addEventListener("input", hør);
      void kall("test_tast", { tast: tastenavn(bokstav) });
    });
  const filvalg = async (filer) => {
    document.body.innerHTML = '<div id="benk" style="height: 600px; display: flex; flex-direction: column"></div>';
    modul.visFilvalg(document.getElementById("benk"), filer);
    await vent(() => document.querySelector(".filvalg-sok"));
    const felt = document.querySelector(".filvalg-sok");
    felt.focus();
    await rolig();
    return felt;
  };

  try {
    let linje;
    if (RUNDE === "skann") {
      await kall("test_dialogsvar", { sti: MAPPE });
      const rot = (await kall("pick_folder")).v;
      const filer = (await kall("list_documents", { root: rot })).v;
      const t0 = performance.now();
      const r = await modul.skannGammel({ mappe: rot, som: "mappe", filer }, modul.alleTyper(), modul.QUOR_HVILE);
      const t1 = performance.now();
      const u = await modul.skrivKopier({
        skanning: r, funn: r.funn, typer: new Set(modul.alleTyper()), merking: "merkelapper", pikselerAnsikter: true, rettinger: [],
      });
      const t2 = performance.now();
      linje = `runde=skann filer=${filer.length} skann=${Math.round(t1 - t0)} skriv=${Math.round(t2 - t1)} skrevet=${u.skrevet} ikkeskrevet=${u.ikkeSkrevet.length} ikkeikopimappen=${u.ikkeIKopimappen.length}`;
    } else if (RUNDE === "sok") {
      const ord = ["vedtak", "klage", "notat", "soknad", "referat", "barnehage", "skole", "helse", "brev", "avtale"];
      const filer = Array.from({ length: 5000 }, (_, i) => {
        const del = (k) => ord[Math.floor(i / 10 ** k) % 10];
        const relative = `${del(0)}/${2020 + (i % 6)}/${del(1)}-${del(2)}-${i}.${["docx", "pdf", "txt", "xlsx"][i % 4]}`;
        return { path: `/benk/${relative}`, name: relative.split("/").pop(), ext: relative.split(".").pop(), size: 1000 + i, relative };
      });
      // The re-rank alone, as the file choice runs it on each change of the query.
      const ordbok = new modul.Ordbok();
      const stier = new Map(filer.map((f) => [f, modul.sokbar(f.relative, ordbok)]));
      const rangering = [];
      for (let i = 1; i <= SPORRING.length; i++) {
        const t = performance.now();
        modul.søkFiler(filer, SPORRING.slice(0, i), (f) => stier.get(f), () => undefined);
        rangering.push(performance.now() - t);
      }
      const felt = await filvalg(filer);
      const taster = [];
      for (const b of SPORRING) taster.push(await tast(felt, b));
      linje = `runde=sok stier=${filer.length} rangering=${Math.round(Math.max(...rangering))} rangeringmedian=${Math.round(median(rangering))} taster=${Math.max(...taster)} tastmedian=${median(taster)} viste=${document.querySelectorAll(".filvalg-rad").length}`;
    } else {
      const filer = (await kall("list_documents", { root: MAPPE })).v;
      const felt = await filvalg(filer);
      opptak = { maks: 0, sist: performance.now() };
      const t0 = performance.now();
      document.querySelector(".filvalg-innhold input").click();
      const taster = [];
      // Keys typed while the files are read, a key every 100 ms, over and over until every file is read.
      for (let n = 0; n < 400 && (n < SPORRING.length || document.querySelector(".filvalg-leser")); n++) {
        if (n % (SPORRING.length + 1) === SPORRING.length) {
          felt.select();
          await kall("test_tast", { tast: "BackSpace" });
        } else taster.push(await tast(felt, SPORRING[n % (SPORRING.length + 1)]));
        await sov(100);
      }
      await vent(() => !document.querySelector(".filvalg-leser"), 600000);
      const lest = Math.round(performance.now() - t0);
      const gap = Math.round(opptak.maks);
      opptak = null;
      linje = `runde=innhold filer=${filer.length} gap=${gap} lest=${lest} taster=${Math.max(...taster)} tastmedian=${median(taster)} antalltaster=${taster.length}`;
    }
    await ferdig(true, linje);
  } catch (e) {
    await ferdig(false, "unntak: " + ((e && e.stack) || e));
  }
})();

// modul: src/gammel/skann.ts
// The older screen's scan through the real host with a stand-in named-entity
// runner that answers fixed items for each text: the runner's findings stand
// at every place their text occurs, a nine-digit phone is dropped, scores are
// held within 0.6 to 0.92 (0.8 when missing), two items with the same text
// give one finding per place, a text of 20 characters is never sent, and no
// runner is left after the scan; a runner that cannot start leaves the rules'
// findings and "Quor startet ikke.".
// før: mkdir -p "$HOME/quor/quor-kjor/bin" "$HOME/quor/quor-pii-ner-no" && ln -s /usr/bin/python3 "$HOME/quor/quor-kjor/bin/python3" && cp ../data/motor/falsk-quor-kjor.py "$HOME/quor/quor-kjor.py" && echo '{}' >"$HOME/quor/oppforsel.json" && : >"$HOME/quor/quor-pii-ner-no/pytorch_model.bin" && echo '{}' >"$HOME/quor/quor-pii-ner-no/tokenizer.json"
(async () => {
  // Every command the module sends, seen on its way to the host.
  const sendt = [];
  const ekte = h.postMessage.bind(h);
  const spion = (m) => { sendt.push(JSON.parse(m)); return ekte(m); };
  const ekteFetch = window.fetch.bind(window);
  window.fetch = (adresse, valg) => {
    const m = String(adresse).match(/^vuzuv:\/\/ipc\/(.+)$/);
    if (m) sendt.push({ k: decodeURIComponent(m[1]), a: JSON.parse((valg && valg.body) || "{}") });
    return ekteFetch(adresse, valg);
  };
  const sh = async (...argv) => (await kall("test_kjor", { argv })).v;
  const oppforsel = (o) => sh("/usr/bin/python3", "-c",
    "import json, os, sys; json.dump(json.loads(sys.argv[1]), open(os.path.expanduser('~/quor/oppforsel.json'), 'w'))", JSON.stringify(o));
  const funn = (liste) => JSON.stringify({ funn: liste });
  try {
    // The runner is looked for under $HOME/quor.
    await kall("test_motorressurser");
    try { h.postMessage = spion; } catch (_) { /* checked below */ }
    if (h.postMessage !== spion) Object.defineProperty(h, "postMessage", { value: spion, configurable: true, writable: true });

    // Numbers after «Referanse» the rules leave alone: what stands there is the runner's.
    const tekster = {
      "a.txt": "Vi snakkes. Referanse 45 67 89 12 står på lappen, og 45 67 89 12 igjen på baksiden.",
      "b.txt": "Referanse 56 78 91 23 står på baksiden av arket.",
      "c.txt": "Referanse 67 89 12 34 står nederst på siden.",
      "d.txt": "Tjue tegn akkurat nå",
    };
    sjekk(tekster["d.txt"].length === 20, "d.txt har ikke 20 tegn");
    await oppforsel({
      svar: {
        [tekster["a.txt"]]: funn([
          { type: "no_phone_local", text: " 45 67 89 12 ", score: 0.99 },
          { type: "no_phone_local", text: "45 67 89 12", score: 0.2 },
          { type: "no_phone_local", text: "47 2233 445", score: 0.9 },
        ]),
        [tekster["b.txt"]]: funn([{ type: "phone_e164", text: "56 78 91 23", score: null }]),
        [tekster["c.txt"]]: funn([{ type: "no_phone_local", text: "67 89 12 34", score: 0.2 }]),
      },
    });
    const rot = (await kall("test_lag_filer", { mappe: "Saker", filer: Object.entries(tekster) })).v;
    const filer = (await kall("list_documents", { root: rot })).v.sort((x, y) => (x.relative < y.relative ? -1 : 1));
    const statuser = [];
    const r = await modul.skannGammel({ mappe: rot, som: "mappe", filer }, new Set(["phone"]), modul.QUOR_HVILE, { quor: (s) => statuser.push(s) });

    sjekk(statuser.length === 1 && statuser[0].available === true, "quor: " + JSON.stringify(statuser));
    const spurt = sendt.filter((m) => m.k === "quor_finn").map((m) => m.a.text);
    sjekk(JSON.stringify(spurt) === JSON.stringify([tekster["a.txt"], tekster["b.txt"], tekster["c.txt"]]), "quor_finn fikk: " + JSON.stringify(spurt));
    const fraQuor = (fil) => r.funn.filter((f) => f.fileId === r.filer.find((x) => x.relative === fil).id && f.source === "quor")
      .map((f) => [f.type, f.start, f.text, Math.round(f.confidence * 100) / 100]);
    const a = tekster["a.txt"];
    const forventet = {
      "a.txt": [["phone", a.indexOf("45 67"), "45 67 89 12", 0.92], ["phone", a.lastIndexOf("45 67"), "45 67 89 12", 0.92]],
      "b.txt": [["phone", tekster["b.txt"].indexOf("56"), "56 78 91 23", 0.8]],
      "c.txt": [["phone", tekster["c.txt"].indexOf("67"), "67 89 12 34", 0.6]],
    };
    for (const [fil, ventet] of Object.entries(forventet))
      sjekk(JSON.stringify(fraQuor(fil)) === JSON.stringify(ventet), fil + ": " + JSON.stringify(fraQuor(fil)));
    sjekk(JSON.stringify(r.quor) === JSON.stringify({ brukt: true, filer: 3, treff: 4 }), "tall: " + JSON.stringify(r.quor));
    sjekk(r.rader.every((x) => x.steg === "ferdig"), "rader: " + JSON.stringify(r.rader));
    sjekk((await sh("/bin/sh", "-c", '! pgrep -f "$HOME/quor/quor-kjor.py"')) === 0, "quor lever etter skanningen");

    // A runner that exits at once: the rules still find the phone number.
    await oppforsel({ tom: true });
    sendt.length = 0;
    statuser.length = 0;
    const regler = (await kall("test_lag_filer", { mappe: "Regler", filer: [["e.txt", "Ring meg på 22 33 44 55 når du kan."]] })).v;
    const r2 = await modul.skannGammel({ mappe: regler, som: "mappe" }, new Set(["phone"]), modul.QUOR_HVILE, { quor: (s) => statuser.push(s) });
    sjekk(JSON.stringify(statuser) === JSON.stringify([{ available: false, label: null, detalj: "Quor startet ikke." }]), "uten quor: " + JSON.stringify(statuser));
    sjekk(!sendt.some((m) => m.k === "quor_finn"), "quor_finn uten quor");
    sjekk(r2.funn.some((f) => f.type === "phone" && f.text === "22 33 44 55" && f.source !== "quor"), "reglene: " + JSON.stringify(r2.funn));
  } catch (e) {
    feil.push("unntak: " + ((e && e.stack) || e));
  }
  await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "den eldre skjermens skanning bruker quor gjennom verten og lar reglene stå når den ikke starter");
})();

// The local language-model server that scripts/motor builds, on the tests'
// model, through the app's commands: started, asked in both answer forms,
// refused with another key, stopped with nothing left; then a server and a
// runner started again, and the run's exit (in the shown window: its
// destroy) must stop both (checked after it).
// vindu: begge
// før: mkdir -p "$HOME/ressurser/engine/models" && ln -s "$(dirname "$VUZUV_BIN")/engine/llama-server" "$HOME/ressurser/engine/llama-server" && /usr/bin/python3 ../data/motor/lag_gguf.py "$(dirname "$VUZUV_BIN")/engine" "$HOME/ressurser/engine/models/vuzuv-test.gguf"
// før: mkdir -p "$HOME/quor/quor-kjor/bin" "$HOME/quor/quor-pii-ner-no" && ln -s /usr/bin/python3 "$HOME/quor/quor-kjor/bin/python3" && cp ../data/motor/falsk-quor-kjor.py "$HOME/quor/quor-kjor.py" && echo '{}' >"$HOME/quor/oppforsel.json" && : >"$HOME/quor/quor-pii-ner-no/pytorch_model.bin" && echo '{}' >"$HOME/quor/quor-pii-ner-no/tokenizer.json"
// etter: test -s "$HOME/pider.txt" && for p in $(cat "$HOME/pider.txt"); do if [ -e /proc/$p ] && ! grep -q '^State:.*Z' /proc/$p/status; then echo "prosess $p lever etter avslutningen" >&2; exit 1; fi; done
(async () => {
  try {
    const hendelser = [];
    const før = window.__vuzuvHendelse;
    window.__vuzuvHendelse = (navn, nyttelast) => {
      if (navn === "engine") hendelser.push(nyttelast);
      før && før(navn, nyttelast);
    };
    await kall("test_motorressurser");
    // The socket and the log lie in the run's own data folder; the shell finds them there.
    const sokkel = 'ls "$XDG_DATA_HOME"/no.vuzuv.app/kjoring/vuzuv-*.sock';
    const server = `pgrep -f -- "--host $(${sokkel})"`;
    const sh = async (kommando) => (await kall("test_kjor", { argv: ["/bin/sh", "-c", kommando] })).v;

    const start = await kall("engine_start", { modelPath: null });
    sjekk(start.ok && start.v === null, "engine_start: " + JSON.stringify(start));
    await vent(() => hendelser.length >= 3, 5000);
    const faser = hendelser.map((h) => [h.phase, h.progress, h.model]);
    sjekk(JSON.stringify(faser) === JSON.stringify([["starter", 0.15, null], ["starter", 0.45, null], ["klar", 1, "vuzuv-test"]]),
      "hendelser: " + JSON.stringify(hendelser));
    const status = await kall("engine_status");
    sjekk(status.ok && status.v.phase === "klar" && status.v.detail === "Lokal modell er oppe.", "status: " + JSON.stringify(status));

    const fem = ["person", "address", "health", "date", "secret"];
    const atte = [...fem, "yrke", "relasjon", "alder"];
    for (const pelk of [false, true]) {
      const svar = await kall("engine_generate", { prompt: "Ola Nordmann (12.03.1980) har diabetes.", pelk, form: null });
      sjekk(svar.ok, "generate: " + JSON.stringify(svar));
      const j = svar.ok ? JSON.parse(svar.v) : {};
      sjekk(Array.isArray(j.funn), "funn: " + svar.v);
      for (const f of j.funn || [])
        sjekk(typeof f.text === "string" && (pelk ? atte : fem).includes(f.type), "funn: " + svar.v);
    }
    const handling = await kall("engine_generate", { prompt: "Rett merkene.", form: "handling" });
    const h = handling.ok ? JSON.parse(handling.v) : {};
    sjekk(Array.isArray(h.handlinger), "handlinger: " + JSON.stringify(handling));
    for (const x of h.handlinger || [])
      sjekk(typeof x.merke === "string" && Number.isInteger(x.nr) && typeof x.til === "string", "handling: " + handling.v);

    // Another key is refused; the key is on no command line; the log is the user's alone.
    sjekk((await sh(`test "$(curl -s -o /dev/null -w '%{http_code}' --unix-socket "$(${sokkel})" -H 'Authorization: Bearer feil' http://x/v1/models)" = 401`)) === 0, "annen nøkkel ble ikke avvist");
    sjekk((await sh(`p=$(${server}) && [ -n "$p" ] && ! tr '\\0' ' ' </proc/$p/cmdline | grep -qE 'api-key|[0-9a-f]{64}'`)) === 0, "nøkkelen står på kommandolinjen");
    sjekk((await sh(`test "$(stat -c %a "$XDG_DATA_HOME"/no.vuzuv.app/runtime/motor-*.log)" = 600`)) === 0, "loggen er ikke 0600");

    sjekk((await sh(`${server} >"$HOME/server.txt"`)) === 0, "fant ikke serveren");
    const stopp = await kall("engine_stop");
    sjekk(stopp.ok && stopp.v === null, "engine_stop: " + JSON.stringify(stopp));
    sjekk((await sh(`! kill -0 $(cat "$HOME/server.txt") 2>/dev/null`)) === 0, "serveren lever etter stoppet");
    sjekk((await sh(`! ${sokkel} 2>/dev/null`)) === 0, "sokkelen er igjen");
    sjekk((await kall("engine_status")).v.phase === "av", "status etter stopp");

    // Started again with the runner: the run's exit must stop both.
    const quor = await kall("quor_start");
    sjekk(quor.ok && quor.v.available === true, "quor_start: " + JSON.stringify(quor));
    const funn = await kall("quor_finn", { text: "Ola Nordmann bor i Oslo." });
    sjekk(funn.ok && funn.v.length === 1 && funn.v[0].text === "Ola Nordmann bor i Oslo.", "quor_finn: " + JSON.stringify(funn));
    hendelser.length = 0;
    await kall("engine_start", { modelPath: null });
    sjekk(hendelser.length > 0 && hendelser[hendelser.length - 1].phase === "klar", "andre start: " + JSON.stringify(hendelser));
    sjekk((await sh(`{ ${server}; pgrep -f "$HOME/quor/quor-kjor.py"; } >"$HOME/pider.txt" && test "$(wc -l <"$HOME/pider.txt")" -ge 2`)) === 0, "fant ikke begge prosessene");
  } catch (e) {
    feil.push(String(e));
  }
  await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "serveren svarte i skjemaet og ble stoppet med hele treet");
})();

// vindu: begge
// The shell and the IPC layer in the real web view: boot, both call roads,
// events, errors, the navigation guard, the security policy and workers.
// stderr: Vuzuv: stanset navigasjon til https://example.invalid/utenfor?x=1
(async () => {
  try {
    // Sync and async round trips, with errors passed on unchanged.
    const ekko = await kall("test_ekko", { tekst: "blåbær «søt»" });
    sjekk(ekko.ok && ekko.v.tekst === "blåbær «søt»" && ekko.v.vindu === "main", "sync: " + JSON.stringify(ekko));
    const [a, b] = await Promise.all([kall("test_vent", { ms: 200 }), kall("test_vent", { ms: 10 })]);
    sjekk(a.ok && a.v === 200 && b.ok && b.v === 10, "async: " + JSON.stringify([a, b]));
    const f = await kall("test_feil");
    sjekk(!f.ok && f.v === "Dette gikk galt med «noe».", "async feil: " + JSON.stringify(f));
    const ukjent = await kall("list_Ror");
    sjekk(!ukjent.ok && ukjent.v === "Command list_Ror not found", "ukjent: " + JSON.stringify(ukjent));
    const arg = await kall("test_vent", { ms: -1 });
    sjekk(!arg.ok && arg.v === "invalid args `ms` for command `test_vent`: invalid value: integer `-1`, expected u64",
      "argumentfeil: " + JSON.stringify(arg));

    // Arguments nested 100,000 deep are refused on both roads, and the host lives on.
    const dyp = "[".repeat(100000) + "]".repeat(100000);
    const dypt = JSON.parse(await h.postMessage('{"k":"test_ekko","a":{"tekst":' + dyp + "}}"));
    sjekk(!dypt.ok && dypt.v === "invalid args `a` for command `test_ekko`: nested deeper than 128 levels", "dyp: " + JSON.stringify(dypt));
    const dyptFetch = await (await fetch("vuzuv://ipc/test_ekko", { method: "POST", body: '{"tekst":' + dyp + "}" })).json();
    sjekk(!dyptFetch.ok && dyptFetch.v === "invalid args `a` for command `test_ekko`: nested deeper than 128 levels", "dyp fetch: " + JSON.stringify(dyptFetch));
    const grunt = await kall("test_ekko", { tekst: JSON.parse("[".repeat(100) + "]".repeat(100)) });
    sjekk(!grunt.ok && grunt.v.startsWith("invalid args `tekst` for command `test_ekko`: invalid type:"), "grunt: " + JSON.stringify(grunt));

    // The fetch road, as workers and byte payloads use it.
    const viaFetch = await (await fetch("vuzuv://ipc/test_ekko", { method: "POST", body: JSON.stringify({ tekst: "hent" }) })).json();
    sjekk(viaFetch.ok && viaFetch.v.tekst === "hent", "fetch: " + JSON.stringify(viaFetch));
    const bytes = await (await fetch("vuzuv://ipc/test_ekko", { method: "POST", headers: { "Content-Type": "application/octet-stream" }, body: new Uint8Array([1, 2]) })).json();
    sjekk(!bytes.ok && bytes.v.endsWith("expected a value for key tekst but the IPC call used a bytes payload"), "bytes: " + JSON.stringify(bytes));

    // An event from the host reaches the page's listener.
    const mottatt = [];
    const før = window.__vuzuvHendelse;
    window.__vuzuvHendelse = (navn, nyttelast) => { mottatt.push([navn, nyttelast]); før && før(navn, nyttelast); };
    await kall("test_hendelse", { navn: "engine", nyttelast: { phase: "klar", progress: null } });
    for (let i = 0; i < 50 && mottatt.length === 0; i++) await sov(20);
    sjekk(mottatt.length === 1 && mottatt[0][0] === "engine" && mottatt[0][1].phase === "klar", "hendelse: " + JSON.stringify(mottatt));

    // The security policy: no inline script, no outside fetch.
    const brudd = [];
    document.addEventListener("securitypolicyviolation", (e) => brudd.push(e.violatedDirective));
    const s = document.createElement("script");
    s.textContent = "window.__innebygd = true;";
    document.head.appendChild(s);
    let utenfor = "hentet";
    try { await fetch("http://127.0.0.1:9/"); } catch { utenfor = "stanset"; }
    await sov(100);
    sjekk(window.__innebygd !== true, "innebygd skript kjørte");
    sjekk(utenfor === "stanset", "fetch utenfor ble ikke stanset");
    sjekk(brudd.some((d) => d.startsWith("script-src")) && brudd.some((d) => d.startsWith("connect-src")), "brudd: " + brudd);

    // A module worker starts and reaches the host by fetch.
    const kilde = "const s = await (await fetch('vuzuv://ipc/test_ekko', {method:'POST', body: JSON.stringify({tekst:'arbeider'})})).json(); postMessage(s);";
    const arbeider = new Worker(URL.createObjectURL(new Blob([kilde], { type: "text/javascript" })), { type: "module" });
    const svar = await Promise.race([new Promise((r) => (arbeider.onmessage = (e) => r(e.data))), sov(5000 * TIDSFAKTOR).then(() => "tidsavbrudd")]);
    sjekk(svar && svar.ok && svar.v.tekst === "arbeider", "arbeider: " + JSON.stringify(svar));

    // The page booted into the app, and outside navigations are refused.
    for (let i = 0; i < 150 && !document.querySelector("#root > *"); i++) await sov(20);
    sjekk(document.querySelector("main.app") !== null, "appen ble ikke montert: " + document.getElementById("root").innerHTML.slice(0, 300));
    sjekk(!document.body.textContent.includes("Vuzuv startet ikke."), "oppstartsfeil vises");
    location.href = "https://example.invalid/utenfor?x=1";
    await sov(300);
    location.href = "file:///etc/passwd";  // WebKit itself refuses local files
    await sov(300);
    sjekk(location.href === "vuzuv://app/index.html", "siden flyttet seg: " + location.href);
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "grunnmuren virker");
  } catch (e) {
    await ferdig(false, "unntak: " + (e && e.stack || e));
  }
})();

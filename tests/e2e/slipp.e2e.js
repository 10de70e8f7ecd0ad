// vindu: synlig
// vindusbehandler: openbox
// A folder and a document dragged from a file manager (a GTK drag source that
// offers only a URI list, moved by the X pointer) onto the start screen open
// in «Før skanningen» with their files; the same drop onto the text tool opens
// nothing, and nothing opens later from it.
// før: mkdir -p "$HOME/Slipp mappe" && printf 'Kari Nordmann ringte.\n' >"$HOME/Slipp mappe/notat.txt" && printf 'Per Hansen\n' >"$HOME/Slipp mappe/brev.txt" && printf 'Ola\n' >"$HOME/enkelt.txt"
(async () => {
  const midt = () => [Math.round(window.screenX + window.innerWidth / 2), Math.round(window.screenY + window.innerHeight / 2)];
  const dra = async (sti) => {
    const [x, y] = midt();
    const start = await kall("test_kjor", { argv: ["/usr/bin/python3", "drakilde.py", "--sti", sti, String(x), String(y)] });
    sjekk(start.v === 0, "drakilden startet ikke: " + JSON.stringify(start));
    return `mål ${x},${y}`;
  };
  const dialog = () => document.querySelector('[aria-label="Før skanningen"]');
  const avbryt = async () => {
    knapp("Avbryt").click();
    await vent(() => !dialog());
  };
  try {
    sjekk(await e2eGodtaVilkar(vent, sov, knapp), "startskjermen kom ikke");
    await sov(300);
    const tilfeller = [
      { sti: "Slipp mappe", viser: "2 filer · txt" },
      { sti: "enkelt.txt", viser: "enkelt.txt" },
    ];
    for (const t of tilfeller) {
      const mål = await dra(t.sti);
      const kom = await vent(dialog, 20000);
      sjekk(kom, `«Før skanningen» kom ikke for ${t.sti} (${mål})`);
      if (!kom) continue;
      sjekk(kom.textContent.includes(t.viser), `${t.sti}: ${JSON.stringify(kom.textContent)}`);
      await avbryt();
      await sov(700);
    }

    [...document.querySelectorAll(".start-kort")].find((k) => k.textContent.startsWith("Tekstverktøy")).click();
    await vent(() => document.querySelector(".rt-rik"));
    await sov(300);
    await dra("Slipp mappe");
    await sov(6000);
    sjekk(!dialog(), "et slipp på tekstverktøyet åpnet mappen");
    knapp("‹ Tilbake")?.click();
    await vent(() => document.querySelectorAll(".start-kort").length === 3);
    await sov(1500);
    sjekk(!dialog(), "slippet på tekstverktøyet ble åpnet senere");
    await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "mapper og dokumenter dratt fra en filbehandler åpnes");
  } catch (e) {
    await ferdig(false, "unntak: " + (e && e.stack || e));
  }
})();

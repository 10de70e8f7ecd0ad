// Put in front of every end-to-end script by `kjor`: steps many scripts share.

// The host's commands, the report that ends the run, and the failures gathered on the way.
const h = window.webkit.messageHandlers.vuzuv;
const kall = async (k, a = {}) => JSON.parse(await h.postMessage(JSON.stringify({ k, a })));
const ferdig = (ok, melding) => kall("test_ferdig", { ok, melding });
const sov = (ms) => new Promise((r) => setTimeout(r, ms));
const feil = [];
const sjekk = (betingelse, tekst) => { if (!betingelse) feil.push(tekst); };
// A limit is for a quiet machine; TIDSFAKTOR (set by `kjor`) stretches it on a busy one.
const vent = async (f, ms = 8000) => { for (let t = 0; t < ms * TIDSFAKTOR && !f(); t += 20) await sov(20); return f(); };
const knapp = (tekst) => [...document.querySelectorAll("button")].find((b) => b.textContent.trim().startsWith(tekst));

/** Accepts the terms on the first screen; true once the start screen's three cards show. */
async function e2eGodtaVilkar(vent, sov, knapp) {
  await vent(() => document.querySelector(".velkomst"));
  const rulle = document.querySelector(".vilkår-rulle");
  rulle.scrollTop = rulle.scrollHeight;
  rulle.dispatchEvent(new Event("scroll"));
  const kryss = document.querySelector(".vk-kryss input");
  await vent(() => !kryss.disabled);
  kryss.click();
  await sov(50);
  knapp("Godta og fortsett").click();
  await e2eForbiNokkelsteg(vent, sov, knapp);
  return vent(() => document.querySelectorAll(".start-kort").length === 3);
}

/** After the terms a new machine's key is introduced: leaves those steps as «Senere» does. */
async function e2eForbiNokkelsteg(vent, sov, knapp) {
  await vent(() => document.querySelectorAll(".start-kort").length === 3 || document.querySelector('.velkomst[aria-label="Nøkkelen din"]'));
  for (let i = 0; i < 8 && document.querySelector('.velkomst[aria-label="Nøkkelen din"]'); i++) {
    const videre = knapp("Neste") || knapp("Ingen av disse") || knapp("Start") || knapp("Senere");
    if (videre) videre.click();
    await sov(50);
  }
}

/**
 * The real X pointer over page elements (xdotool through GTK, which WebDriver
 * and DOM events skip). `kalibrer` learns where a page point is on the screen
 * from where the page sees the pointer come; `flytt` and `trykk` then aim at
 * an element's middle.
 */
function e2ePeker() {
  let forskyvning = null;
  const xdotool = (...argv) => kall("test_kjor", { argv: ["xdotool", ...argv.map(String)] });
  const midt = (el) => {
    const r = el.getBoundingClientRect();
    return [Math.round(r.left + r.width / 2 + forskyvning[0]), Math.round(r.top + r.height / 2 + forskyvning[1])];
  };
  return {
    xdotool,
    async kalibrer() {
      let sett = null;
      const lytt = (e) => { sett = [e.clientX, e.clientY]; };
      document.addEventListener("mousemove", lytt);
      const [x, y] = [Math.round(window.screenX + 300), Math.round(window.screenY + 400)];
      for (const [dx, dy] of [[0, 0], [7, 5]]) await xdotool("mousemove", x + dx, y + dy);
      await vent(() => sett, 3000);
      document.removeEventListener("mousemove", lytt);
      sjekk(sett, "siden så aldri pekeren");
      if (sett) forskyvning = [x + 7 - sett[0], y + 5 - sett[1]];
      return !!sett;
    },
    async flytt(el, hva, ...mer) {
      sjekk(el, `fant ikke ${hva}`);
      if (!el || !forskyvning) return;
      const k = await xdotool("mousemove", ...midt(el), ...mer);
      sjekk(k.v === 0, `xdotool: ${JSON.stringify(k)}`);
    },
    trykk(el, hva) {
      return this.flytt(el, hva, "click", 1);
    },
  };
}

/** Restores a copy folder of this run's home through the start screen's «Tilbakefør» card; the result panel's text, or null. */
async function e2eTilbakeforFraVinduet(mappe) {
  const hjem = (await kall("test_lag_filer", { mappe: "tom", filer: [] })).v.replace(/\/tom$/, "");
  await vent(() => document.querySelector(".velkomst") || document.querySelectorAll(".start-kort").length === 3, 60000);
  if (document.querySelector(".velkomst")) await e2eGodtaVilkar(vent, sov, knapp);
  sjekk(await vent(() => document.querySelectorAll(".start-kort").length === 3), "startskjermen kom ikke");
  await kall("test_dialogsvar", { sti: `${hjem}/${mappe}` });
  knapp("TilbakeførVelg kopier …").click();
  const panel = () => document.querySelector('[aria-label="Tilbakeføring"]');
  sjekk(await vent(panel, 60000), "resultatet kom ikke");
  return panel()?.textContent ?? null;
}

/**
 * Drops a folder of this run's home (made by test_lag_filer) on the start screen, the terms accepted first, and opens it in
 * the review screen with or without a scan; true when the «Før skanningen» dialog came.
 */
async function e2eApneMappe(mappe, skann) {
  localStorage.setItem("vuzuv.editor.forste-skann", "1");
  localStorage.setItem("vuzuv.editor.sikkerhetskopi", "0");
  if (!(await e2eGodtaVilkar(vent, sov, knapp))) return false;
  const dt = new DataTransfer();
  dt.setData("text/uri-list", "file://" + encodeURI(mappe));
  window.dispatchEvent(new DragEvent("drop", { bubbles: true, cancelable: true, dataTransfer: dt }));
  if (!(await vent(() => document.querySelector('[aria-label="Før skanningen"]')))) return false;
  [...document.querySelectorAll(".forvalg-valg input")][skann ? 0 : 1].click();
  await sov(50);
  if (!skann) {
    knapp("Åpne").click();
    return true;
  }
  for (let i = 0; i < 4 && !knapp("Skann"); i++) {
    knapp("Neste")?.click();
    await sov(100);
  }
  knapp("Skann").click();
  return true;
}

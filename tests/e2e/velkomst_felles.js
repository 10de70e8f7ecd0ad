// Steps the organisation walk's scripts share (put in front of each by
// tests/e2e/velkomst, after `INN`, what the walk's earlier steps read).
const FRASE = "etatens lange passordfrase";
const tast = (t, ctrl = false) => kall("test_tast", { tast: t, ctrl });
const TASTNAVN = { " ": "space", "-": "minus", "\n": "Return" };
/** Types the text key by key into the element, as the keyboard would. */
async function skriv(el, tekst) {
  el.focus();
  const før = el.value;
  for (const tegn of tekst) sjekk((await tast(TASTNAVN[tegn] ?? tegn)).v === true, `tasten ${tegn} finnes ikke`);
  // The keys reach the page after the calls answer: the next field waits for them.
  sjekk(await vent(() => el.value === før + tekst, 5000), `«${tekst}» kom ikke fram: «${el.value}»`);
}
/** Empties the focused field with Ctrl+A and Backspace. */
async function tøm(el) {
  el.focus();
  await tast("a", true);
  await tast("BackSpace");
  await vent(() => el.value === "", 5000);
}
/** Pastes the text by Ctrl+V, as from another program's copy. */
async function lim(el, tekst) {
  el.focus();
  sjekk((await kall("test_utklipp", { tekst })).v === true, "utklippstavlen ble ikke satt");
  await tast("v", true);
  await vent(() => el.value.includes(tekst.slice(-12)) || !el.isConnected, 3000);
}
const tekstFinnes = (t) => document.body.textContent.includes(t);
const overskrift = () => document.querySelector(".velkomst h2")?.textContent;
/** The input or text area of the label that begins with the text. */
function felt(etikett) {
  const l = [...document.querySelectorAll("label")].find((x) => x.textContent.trim().startsWith(etikett));
  if (!l) return null;
  return l.htmlFor ? document.getElementById(l.htmlFor) : l.querySelector("input, textarea");
}
const ventFelt = (etikett) => vent(() => felt(etikett));
const startskjerm = () => vent(() => document.querySelectorAll(".start-kort").length === 3, 15000);

/** The terms, as a person reads and accepts them; then the key steps of a new machine. */
async function godtaTilNokkelsteg() {
  await vent(() => document.querySelector(".vilkår-rulle"), 15000);
  const rulle = document.querySelector(".vilkår-rulle");
  rulle.scrollTop = rulle.scrollHeight;
  rulle.dispatchEvent(new Event("scroll"));
  const kryss = document.querySelector(".vk-kryss input");
  await vent(() => !kryss.disabled);
  kryss.click();
  await vent(() => !knapp("Godta og fortsett").disabled);
  knapp("Godta og fortsett").click();
  sjekk(await vent(() => overskrift() === "Navn blir koder", 15000), "nøkkelstegene kom ikke: " + overskrift());
  sjekk(document.querySelectorAll(".vk-prikker span").length === 4, "arbeidsveien har ikke fire steg");
}
/** From «Navn blir koder» to «Hvem har nøkkelen hos dere?» with the keyboard's Enter. */
async function tilHvem() {
  for (const neste of ["Nøkkelen", "Én nøkkel for hele virksomheten", "Hvem har nøkkelen hos dere?"]) {
    await tast("Return");
    sjekk(await vent(() => overskrift() === neste), `kom ikke til «${neste}»: ${overskrift()}`);
  }
  sjekk(!knapp("Neste"), "«Neste» står på det siste steget");
}
/** The start screen, whether or not this home's page storage kept the terms. */
async function tilStart() {
  await vent(() => document.querySelector(".velkomst, .start-kort"), 15000);
  if (document.querySelector(".velkomst")) await e2eGodtaVilkar(vent, sov, knapp);
  sjekk(await startskjerm(), "startskjermen kom ikke");
}
async function åpneNokkel() {
  [...document.querySelectorAll(".topp-lenke")].find((b) => b.textContent === "Nøkkel").click();
  sjekk(await vent(() => document.querySelector('section[aria-label="Virksomhet"] h3'), 15000), "virksomhetsdelen kom ikke");
}
/** Ends the run; the driver reads what it hands on from the line. */
const gi = (data) => kall("test_ferdig", { ok: feil.length === 0, melding: feil.length ? feil.join("; ") : "GI " + JSON.stringify(data) });
const fang = (e) => feil.push("unntak: " + ((e && e.stack) || e));

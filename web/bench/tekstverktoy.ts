// Bench of the text tool's heavy steps outside the web view: 1 MB of generated
// text with 5,000 planted values and 200 own markings, detected and cleaned
// (the result must be ready well within 4 s), and the same text as a 3.9 MB
// web page through the paste cleaner. Run: cd web && npx tsx bench/tekstverktoy.ts
import { JSDOM } from "jsdom";
import { finnFunn } from "../src/detect/finnfunn";
import { nyTekstbok, rensTekst, UTKLIPP } from "../src/documents/tekstrens";
import type { Egenmerking } from "../src/documents/egnemerkinger";

const dom = new JSDOM("<!doctype html><body></body>");
Object.assign(globalThis, { DOMParser: dom.window.DOMParser, document: dom.window.document });
const { rensHtml, tekstOgBiter } = await import("../src/tekstverktoy/rikhtml");

const FORNAVN = ["Kari", "Ola", "Per", "Lise", "Anne", "Jonas", "Ingrid", "Emma", "Lars", "Sofie"];
const ETTERNAVN = ["Nordmann", "Hansen", "Johansen", "Olsen", "Larsen", "Andersen", "Berg", "Haugen"];
const FYLL = "Saken gjelder søknad om tilskudd til tiltak i kommunen, og vedtaket ble sendt i posten. ";

function tilfeldig(frø: number) {
  let x = frø;
  return () => (x = (x * 1103515245 + 12345) % 2147483648) / 2147483648;
}

function lagTekst(): { tekst: string; egne: Egenmerking[] } {
  const r = tilfeldig(7);
  const egne: Egenmerking[] = Array.from({ length: 200 }, (_, i) => ({ verdi: `Kodenavn${i}`, type: "annet" }));
  const deler: string[] = [];
  let plantet = 0;
  let lengde = 0;
  while (lengde < 1_000_000) {
    let avsnitt = FYLL.repeat(1 + Math.floor(r() * 2));
    if (plantet < 5000) {
      const valg = plantet % 4;
      const navn = `${FORNAVN[Math.floor(r() * FORNAVN.length)]} ${ETTERNAVN[Math.floor(r() * ETTERNAVN.length)]}`;
      avsnitt +=
        valg === 0 ? `Kontakt ${navn} om dette. ` :
        valg === 1 ? `Ring ${90000000 + Math.floor(r() * 9999999)} i dag. ` :
        valg === 2 ? `Skriv til ${navn.toLowerCase().replace(" ", ".")}@eksempel.no snart. ` :
        `Dette gjelder ${egne[plantet % 200].verdi} videre. `;
      plantet += 1;
    }
    deler.push(avsnitt);
    lengde += avsnitt.length + 1;
  }
  return { tekst: deler.join("\n"), egne };
}

const ms = (t0: number) => `${Math.round(performance.now() - t0)} ms`;
const { tekst, egne } = lagTekst();
console.log(`tekst: ${(tekst.length / 1e6).toFixed(2)} MB`);

let t0 = performance.now();
const funn = finnFunn(tekst, UTKLIPP);
console.log(`lesing: ${ms(t0)} (${funn.length} funn)`);
t0 = performance.now();
const r = rensTekst(tekst, nyTekstbok(), undefined, undefined, egne, { tekst, funn });
console.log(`merkelapper: ${ms(t0)} (${r.steder.length} steder, ${r.opplysninger.length} opplysninger)`);

const side = `<!doctype html><html><head><style>p{margin:0}</style><script>var x=1</script></head><body>${tekst
  .split("\n")
  .map((l, i) => `<p class="a${i % 7}" style="color: #333; font-family: Arial" onclick="x()"><span>${l}</span></p>`)
  .join("")}</body></html>`;
console.log(`nettside: ${(side.length / 1e6).toFixed(2)} MB`);
t0 = performance.now();
const del = rensHtml(side, dom.window.document);
console.log(`limrens: ${ms(t0)}`);
const boks = dom.window.document.createElement("div");
boks.appendChild(del);
t0 = performance.now();
const ut = tekstOgBiter(boks);
console.log(`ren tekst av formatert innhold: ${ms(t0)} (${(ut.tekst.length / 1e6).toFixed(2)} MB)`);

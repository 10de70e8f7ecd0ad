// Bench of the text tool's heavy steps outside the web view: 1 MB of generated
// text with 5,000 planted values and 200 own markings, detected and cleaned
// (the result must be ready well within 4 s), and the same text as a 3.9 MB
// web page through the paste cleaner (the input in tekstverktoydata.ts; the
// same paste in the real web view: bench/tekstverktoy).
// Run: cd web && npx tsx bench/tekstverktoy.ts
import { JSDOM } from "jsdom";
import { finnFunn } from "../src/detect/finnfunn";
import { nyTekstbok, rensTekst, UTKLIPP } from "../src/kjoring/tekstrens";
import { lagSide, lagTekst } from "./tekstverktoydata";

const dom = new JSDOM("<!doctype html><body></body>");
Object.assign(globalThis, { DOMParser: dom.window.DOMParser, document: dom.window.document });
const { rensHtml, tekstOgBiter } = await import("../src/tekstverktoy/rikhtml");

const ms = (t0: number) => `${Math.round(performance.now() - t0)} ms`;
const { tekst, egne } = lagTekst();
console.log(`tekst: ${(tekst.length / 1e6).toFixed(2)} MB`);

let t0 = performance.now();
const funn = finnFunn(tekst, UTKLIPP);
console.log(`lesing: ${ms(t0)} (${funn.length} funn)`);
t0 = performance.now();
const r = rensTekst(tekst, nyTekstbok(), undefined, undefined, egne, { tekst, funn });
console.log(`merkelapper: ${ms(t0)} (${r.steder.length} steder, ${r.opplysninger.length} opplysninger)`);

const side = lagSide(tekst);
console.log(`nettside: ${(side.length / 1e6).toFixed(2)} MB`);
t0 = performance.now();
const del = rensHtml(side, dom.window.document);
console.log(`limrens: ${ms(t0)}`);
const boks = dom.window.document.createElement("div");
boks.appendChild(del);
t0 = performance.now();
const ut = tekstOgBiter(boks);
console.log(`ren tekst av formatert innhold: ${ms(t0)} (${(ut.tekst.length / 1e6).toFixed(2)} MB)`);

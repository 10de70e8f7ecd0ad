// Benchmark of the copy verifier over generated copies: a long text, a binary
// part, and a Word package. Prints MB/s and the peak memory of each.
// Not part of the test run: `npx tsx bench/kontroll.ts [MB]`.
import JSZip from "jszip";
import { kontrollerKopi, type Spenn, type Spennfinner } from "../src/revisjon/kopikontroll";

const mb = Number(process.argv[2] ?? 8);
const setning = "Vi viser til møtet i forrige uke om oppfølgingen av saken, og ber om svar innen fristen. ";
const tekst = setning.repeat(Math.ceil((mb * 1024 * 1024) / setning.length));

const verdier = ["Kari Nordmann", "01019012345", "Storgata 12"];
const finn: Spennfinner = (t) => {
  const ut: Spenn[] = [];
  for (const v of verdier) for (let i = t.indexOf(v); i >= 0; i = t.indexOf(v, i + 1)) ut.push({ start: i, end: i + v.length, token: "[X_1]" });
  return ut;
};

let topp = 0;
const måler = setInterval(() => (topp = Math.max(topp, process.memoryUsage().rss)), 20);

/** The rate is over `størrelse`: for a package, the size of its parts unpacked (the compressed bytes are a few kB). */
async function mål(navn: string, bytes: Uint8Array, filnavn: string, størrelse = bytes.length): Promise<void> {
  topp = process.memoryUsage().rss;
  const start = performance.now();
  const r = await kontrollerKopi(bytes, filnavn, finn);
  const s = (performance.now() - start) / 1000;
  console.log(`${navn}: ${(størrelse / 1024 / 1024 / s).toFixed(1)} MB/s, topp ${(topp / 1024 / 1024).toFixed(0)} MiB, ${r.rester.length} rester`);
}

const binær = new Uint8Array(mb * 1024 * 1024);
for (let i = 0; i < binær.length; i++) binær[i] = (i * 2654435761) >>> 24;
const zip = new JSZip();
const dokument = `<w:document xmlns:w="x"><w:body>${tekst.slice(0, 2e6).split(". ").map((s) => `<w:p><w:r><w:t>${s}</w:t></w:r></w:p>`).join("")}</w:body></w:document>`;
zip.file("word/document.xml", dokument);

await mål("tekst", new TextEncoder().encode(tekst), "a.txt");
await mål("binær", binær, "a.bin");
await mål("docx", await zip.generateAsync({ type: "uint8array", compression: "DEFLATE" }), "a.docx", new TextEncoder().encode(dokument).length);
clearInterval(måler);

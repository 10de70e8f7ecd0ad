// Loads one module of web/src as the first module of a fresh Node process:
// `node --import tsx testoppsett/forstelasting.mjs <module>`. It exits 0 when
// the module and all it imports loaded, else prints the error and exits 1.
//
// What vite gives the app beyond TypeScript is stood in for here, as little as
// loading needs: pdf.js's Node build, empty style sheets, and an empty
// `import.meta.glob` (it lists asset files; no module reads them at load).
import { register } from "node:module";
import { pathToFileURL } from "node:url";

register(
  "data:text/javascript," +
    encodeURIComponent(`
export async function resolve(spesifikator, kontekst, neste) {
  if (spesifikator === "pdfjs-dist") return neste("pdfjs-dist/legacy/build/pdf.mjs", kontekst);
  return neste(spesifikator, kontekst);
}
export async function load(url, kontekst, neste) {
  if (/\\.css(\\?.*)?$/.test(url)) return { format: "module", source: "", shortCircuit: true };
  const svar = await neste(url, kontekst);
  if (url.startsWith("file:") && !url.includes("/node_modules/") && svar.source != null) {
    const tekst = String(svar.source);
    if (tekst.includes("import.meta.glob")) return { ...svar, source: tekst.replaceAll("import.meta.glob", "(() => ({}))") };
  }
  return svar;
}`),
  import.meta.url,
);

const modul = process.argv[2];
try {
  await import(pathToFileURL(modul).href);
} catch (e) {
  process.stderr.write(`${e instanceof Error ? `${e.name}: ${e.message}` : String(e)}\n`);
  process.exit(1);
}
// A module may leave timers or handles open; it has loaded, which is all that is asked.
process.exit(0);

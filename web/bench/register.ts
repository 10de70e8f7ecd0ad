// Benchmark of the review screen: 60 generated files with about 5,000 findings
// from finnFunn, a decision on one place, on all places of an entity, and a
// register group opened, each applied and painted (the model included);
// a search listed once the typing pause has ended; the page's longest pause
// while a trial of all copies runs and while a history of 500 entries is drawn.
// Targets: 95th percentile under 100 ms, the search list under 150 ms. Not part of the test run (in the real web view: register.harness.js):
// `npx tsx --import ./scripts/node-pdfjs.mjs bench/register.ts` from web/.
import { JSDOM } from "jsdom";

const dom = new JSDOM("<!doctype html><html><body></body></html>", { pretendToBeVisual: true, url: "http://localhost/" });
const g = globalThis as Record<string, unknown>;
for (const k of ["window", "document", "Node", "NodeFilter", "HTMLElement", "Element", "MouseEvent", "KeyboardEvent", "CustomEvent", "Event", "CSS"])
  g[k] = (dom.window as unknown as Record<string, unknown>)[k];
g.localStorage = dom.window.localStorage;
g.requestAnimationFrame = (f: () => void) => setTimeout(f, 0);

const { benk } = await import("./registerbenk");
await benk(Number(process.argv[2] ?? 40));
process.exit(0);

// What the end-to-end run of the views in the real web view needs, bundled
// only into that run (tests/e2e/visning.e2e.js).
export { byggSide, byggTekstlag, lagMåler, rettStrekk } from "./lag";
export { paginering, wordGjengiver } from "./word";
export { default as JSZip } from "jszip";

// The entry bench/tekstverktoy bundles in front of its script in the real web
// view: the bench input and the own-markings list it writes before the tool opens.
export { lagSide, lagTekst } from "./tekstverktoydata";
export { erstattEgneMerkinger } from "../src/kjoring/skjulesalltid";

export { iOrdboka, erOrdbokord, lesOrdbok, ordboktabeller, type Ordboktabeller } from "./ordbok";
export { erVanligOrd, erSammensattOrd, sammensatteEndelser } from "./vanligOrd";

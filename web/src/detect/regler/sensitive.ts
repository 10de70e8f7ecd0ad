// Rule 64: the sensitive-category terms (health and the other art. 9
// categories) that the sensitive span finder marks, each span one finding.
import { sensitiveSpenn } from "../sensitiv";
import { leggFunn, type Regelpost } from "./ramme";

const sensitiveKategorier: Regelpost = {
  nr: 64, navn: "sensitive kategorier", typer: ["health"], tillit: [0.7], visning: "raa",
  finn(k, { typer: [type], tillit: [tillit] }) {
    for (const s of sensitiveSpenn(k.raa.tekst)) leggFunn(k, k.raa, type, s.start, s.end, tillit);
  },
};

export const sensitivregler: readonly Regelpost[] = [sensitiveKategorier];

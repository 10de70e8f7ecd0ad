// Document fonts of the Office views: a font name becomes a CSS family list
// ending in the faces shipped with the app, so the layout holds without the
// document's own fonts installed.
const CALIBRI = ['"Calibri"', '"Vuzuv Sans"', "sans-serif"];
const CAMBRIA = ['"Cambria"', '"Vuzuv Serif"', "serif"];
const SANS = new Set(["arial", "helvetica", "helvetica neue", "arial nova", "liberation sans", "segoe ui", "verdana", "tahoma"]);
const SERIF = new Set(["times new roman", "times", "liberation serif", "georgia", "garamond", "book antiqua", "palatino linotype"]);
const MONO = new Set(["courier new", "courier", "consolas", "menlo", "lucida console"]);

export function skriftstabel(navn: string, art: "sans" | "serif" = "sans"): string {
  const rent = navn.trim();
  const liten = rent.toLowerCase();
  const sitert = `"${rent.replace(/["\\]/g, "")}"`;
  const reserve = art === "serif" ? ['"Vuzuv Serif"', "serif"] : CALIBRI;
  let liste: string[];
  if (!rent) liste = reserve;
  else if (["calibri", "calibri light", "carlito"].includes(liten)) liste = CALIBRI;
  else if (["cambria", "cambria math", "caladea"].includes(liten)) liste = CAMBRIA;
  else if (liten.startsWith("aptos")) liste = [sitert, ...CALIBRI];
  else if (SANS.has(liten)) liste = [sitert, '"Vuzuv Sans"', "sans-serif"];
  else if (SERIF.has(liten)) liste = [sitert, '"Vuzuv Serif"', "serif"];
  else if (MONO.has(liten)) liste = [sitert, "ui-monospace", "monospace"];
  else liste = [sitert, ...reserve];
  return liste.join(", ");
}

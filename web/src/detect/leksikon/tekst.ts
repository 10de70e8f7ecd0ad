// Spelling helpers shared by the name lists: capitalisation, plain-letter
// variants and removal of foreign letters.

/** A generated list text: entries separated by blanks and line breaks. */
export const ordliste = (tekst: string): string[] => tekst.split(/\s+/).filter(Boolean);

function storForbokstavDel(del: string): string {
  // The first code point, a surrogate pair counted as one.
  const n = (del.codePointAt(0) ?? 0) > 0xffff ? 2 : 1;
  return del.slice(0, n).toUpperCase() + del.slice(n).toLowerCase();
}

/** First letter upper case, the rest lower case; each hyphen part on its own. */
export const storForbokstav = (ord: string): string =>
  ord.includes("-") ? ord.split("-").map(storForbokstavDel).join("-") : storForbokstavDel(ord);

/** The two forms a name with æ, ø, å takes when typed without them. */
export function nordiskeVarianter(navn: string): string[] {
  if (!/[æøåÆØÅ]/.test(navn)) return [];
  const tegn = (par: Record<string, string>) => navn.replace(/[æøåÆØÅ]/g, (t) => par[t]);
  return [
    tegn({ æ: "ae", ø: "o", å: "a", Æ: "Ae", Ø: "O", Å: "A" }),
    tegn({ æ: "ae", ø: "oe", å: "aa", Æ: "Ae", Ø: "Oe", Å: "Aa" }),
  ];
}

const NORSKE = /^[A-Za-zæøåÆØÅ]+$/;
const SPESIELLE: Record<string, string> = { đ: "d", Đ: "D", ı: "i" };

/**
 * The word with foreign letters reduced to plain ones (Đô → Do, Jūratė →
 * Jurate), or undefined when there is nothing to reduce or the result is not
 * made of ASCII letters and æ, ø, å alone.
 */
export function utenFremmedeTegn(ord: string): string | undefined {
  if (!/[^\x00-\x7fæøåÆØÅ]/.test(ord)) return undefined;
  let ut = "";
  for (const t of ord) {
    if ("æøåÆØÅ".includes(t)) ut += t;
    else ut += SPESIELLE[t] ?? t.normalize("NFD").replace(/\p{M}/gu, "");
  }
  return ut !== ord && NORSKE.test(ut) ? ut : undefined;
}

// The plain search the term searches are held to in tests: one alternation of all the rows, tried
// at each word start of the lowered text (a letter that lowers to two is kept).

export function helAlternasjon(rader: readonly string[]): (t: string) => { start: number; end: number }[] {
  const alle = new RegExp(`(?:${rader.join("|")})(?!\\p{L}|\\p{N})`, "uy");
  return (t) => {
    const lav = [...t].map((c) => (c.toLowerCase().length === c.length ? c.toLowerCase() : c)).join("");
    const ut: { start: number; end: number }[] = [];
    for (let i = 0; i < lav.length; i++) {
      if (!/[\p{L}\p{N}]/u.test(lav[i]) || (i > 0 && /[\p{L}\p{N}]/u.test(lav[i - 1]))) continue;
      alle.lastIndex = i;
      const m = alle.exec(lav);
      if (m && m[0].length) { ut.push({ start: i, end: i + m[0].length }); i += m[0].length - 1; }
    }
    return ut;
  };
}

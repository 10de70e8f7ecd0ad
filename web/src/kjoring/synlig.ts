// File names are chosen by whoever made the files. In a report or on stderr a
// name must not begin a line of its own («Alle filer er renset») or steer the
// terminal, so its control characters are written out. The host writes them
// the same way (`synlig_tekst`); tests/data/fiendtlig/synlig.json holds both.
const FORMER: Record<string, string> = { "\n": "\\n", "\r": "\\r", "\t": "\\t", "\u001b": "\\e" };

/** The text with control characters, line separators and direction overrides written as escapes. */
export function synligTekst(t: string): string {
  return t.replace(/[\u0000-\u001f\u007f-\u009f\u2028\u2029\u202a-\u202e\u2066-\u2069]/g, (c) => {
    const kode = c.charCodeAt(0);
    return FORMER[c] ?? (kode > 0xff ? `\\u${kode.toString(16).padStart(4, "0")}` : `\\x${kode.toString(16).padStart(2, "0")}`);
  });
}

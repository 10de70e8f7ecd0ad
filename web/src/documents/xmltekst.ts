// Small helpers for Office XML handled as text: entities, escaping, markup
// that must not be read, and the natural order of part names.

const NAVNGITTE: Record<string, string> = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };

/** Decodes the five named entities and numeric character references. */
export function dekodEntiteter(tekst: string): string {
  if (!tekst.includes("&")) return tekst;
  return tekst.replace(/&(?:#[xX]([0-9a-fA-F]+)|#(\d+)|(amp|lt|gt|quot|apos));/g, (hele, hex, des, navn) => {
    if (navn) return NAVNGITTE[navn];
    const kode = hex ? parseInt(hex, 16) : parseInt(des, 10);
    return kode > 0 && kode <= 0x10ffff && !(kode >= 0xd800 && kode <= 0xdfff) ? String.fromCodePoint(kode) : hele;
  });
}

const NAVN_FOR: Record<string, string> = { "&": "amp", "<": "lt", ">": "gt", '"': "quot", "'": "apos" };

/**
 * A pattern source for the text as an XML writer may have put it: each character
 * as itself (markup characters not), its named entity or a decimal or hexadecimal
 * character reference, as openpyxl writes «Å» as «&#197;».
 */
export function xmlSkrevetMønster(tekst: string): string {
  return [...tekst]
    .map((c) => {
      const kode = c.codePointAt(0)!;
      const hex = [...kode.toString(16)].map((h) => (/[a-f]/.test(h) ? `[${h}${h.toUpperCase()}]` : h)).join("");
      const former = [`&#0*${kode};`, `&#[xX]0*${hex};`];
      if (NAVN_FOR[c]) former.push(`&${NAVN_FOR[c]};`);
      if (c !== "&" && c !== "<") former.unshift(c.replace(/[.*+?^${}()|[\]\\/-]/g, "\\$&"));
      return `(?:${former.join("|")})`;
    })
    .join("");
}

/** Escapes text for element content. */
export function escapeXml(tekst: string): string {
  return tekst.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
}

/** Escapes text for a double-quoted attribute value. */
/**
 * A text element's opening tag for new text: xml:space="preserve" added only
 * where the text has a blank at an edge, so a copy restored to the source's
 * words is the source's element again.
 */
export function åpningForTekst(apning: string, tekst: string): string {
  if (/\sxml:space\s*=/.test(apning) || !/^[ \t\r\n]|[ \t\r\n]$/.test(tekst)) return apning;
  return apning.slice(0, -1) + ' xml:space="preserve">';
}

export function escapeAttributt(tekst: string): string {
  return escapeXml(tekst).replace(/"/g, "&quot;");
}

/** The text of an element's content: raw CDATA sections, entities decoded elsewhere, tags dropped. */
export function innholdstekst(innhold: string): string {
  if (!innhold.includes("<")) return dekodEntiteter(innhold);
  let ut = "";
  const re = /<!\[CDATA\[([\s\S]*?)\]\]>|<[^>]*>|[^<]+/g;
  for (const m of innhold.matchAll(re)) {
    if (m[1] !== undefined) ut += m[1];
    else if (m[0][0] !== "<") ut += dekodEntiteter(m[0]);
  }
  return ut;
}

/** Removes XML comments and processing instructions other than the declaration. */
export function utenKommentarer(xml: string): string {
  if (!xml.includes("<!--") && !/<\?(?!xml[\s?])/.test(xml)) return xml;
  return xml.replace(/<!--[\s\S]*?-->|<\?(?!xml[\s?])[\s\S]*?\?>/g, "");
}

/** Collapses white space runs to one blank and trims. */
export function samle(tekst: string): string {
  return tekst.replace(/\s+/g, " ").trim();
}

/** Compares names case-insensitively piece by piece, runs of digits by value. */
export function naturligSammenlign(a: string, b: string): number {
  const biter = (s: string) => s.toLowerCase().match(/\d+|\D+/g) ?? [];
  const x = biter(a);
  const y = biter(b);
  for (let i = 0; i < Math.min(x.length, y.length); i++) {
    const erTallX = /^\d/.test(x[i]);
    const erTallY = /^\d/.test(y[i]);
    if (erTallX && erTallY) {
      const d = Number(x[i]) - Number(y[i]);
      if (d !== 0) return d;
    } else if (x[i] !== y[i]) return x[i] < y[i] ? -1 : 1;
  }
  if (x.length !== y.length) return x.length - y.length;
  return a < b ? -1 : a > b ? 1 : 0;
}

/** Sorts names by a group number, then naturally. */
export function sorterIGrupper(navn: string[], gruppe: (navn: string) => number): string[] {
  return [...navn].sort((a, b) => gruppe(a) - gruppe(b) || naturligSammenlign(a, b));
}

export function reEscape(tekst: string): string {
  return tekst.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
}

/** The prefixes a part binds to any of the given namespace URIs ("" for a default namespace). */
export function prefikserFor(xml: string, urier: readonly string[]): string[] {
  const ut: string[] = [];
  for (const m of xml.matchAll(/\sxmlns(?::([\w.-]+))?\s*=\s*(["'])([^"']*)\2/g))
    if (urier.includes(m[3]) && !ut.includes(m[1] ?? "")) ut.push(m[1] ?? "");
  return ut;
}

/** A pattern source for an element name under any of the prefixes. */
export function navnMedPrefiks(prefikser: readonly string[], lokale: string): string {
  const alt = prefikser.map((p) => (p === "" ? "" : reEscape(p) + ":"));
  const pre = alt.length === 1 ? alt[0] : `(?:${alt.join("|")})`;
  return `${pre}(?:${lokale})`;
}

/** A relationship target resolved against the folder of the part that owns the relationships part. */
export function relasjonsmål(relsDel: string, mål: string): string {
  let m = mål;
  try {
    m = decodeURIComponent(m);
  } catch {
    /* kept as written */
  }
  m = m.split("#")[0];
  const eier = relsDel.replace(/_rels\/([^/]*)\.rels$/, "$1");
  const grunn = m.startsWith("/") ? [] : eier.slice(0, eier.lastIndexOf("/") + 1).split("/").filter(Boolean);
  for (const d of m.replace(/^\//, "").split("/")) {
    if (d === "..") grunn.pop();
    else if (d !== "." && d !== "") grunn.push(d);
  }
  return grunn.join("/");
}

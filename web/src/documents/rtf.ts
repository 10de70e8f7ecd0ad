// RTF to plain text: the text of every group that is not a destination
// (font tables, pictures, embedded objects, metadata), with \u characters,
// escaped bytes in the document's code page and the paragraph and cell marks as
// line breaks and tabs. Groups live on an explicit stack, so no nesting depth
// can exhaust the call stack.

import { tekstdekoder, type Tekstdekoder } from "./windows1252";

interface Gruppe {
  hopp: boolean;
  uc: number;
}

const HOPPEDESTINASJONER = new Set([
  "fonttbl",
  "colortbl",
  "stylesheet",
  "info",
  "pict",
  "object",
  "objdata",
  "objclass",
  "listtable",
  "listoverridetable",
  "rsidtbl",
  "generator",
  "themedata",
  "colorschememapping",
  "datastore",
  "latentstyles",
  "xmlnstbl",
  "revtbl",
  "pgptbl",
  "mmathPr",
  "blipuid",
  "bin",
]);

const TEGNORD: Record<string, string> = {
  par: "\n",
  line: "\n",
  sect: "\n",
  page: "\n",
  row: "\n",
  tab: "\t",
  cell: "\t",
  nestcell: "\t",
  emdash: "—",
  endash: "–",
  lquote: "‘",
  rquote: "’",
  ldblquote: "“",
  rdblquote: "”",
  bullet: "•",
  emspace: " ",
  enspace: " ",
  qmspace: " ",
};

const KODESIDER: Record<number, string> = {
  874: "windows-874",
  932: "shift_jis",
  936: "gbk",
  949: "euc-kr",
  950: "big5",
  10000: "macintosh",
  20866: "koi8-r",
  21866: "koi8-u",
  65001: "utf-8",
};

function kodesidenavn(n: number): string {
  if (KODESIDER[n]) return KODESIDER[n];
  if (n >= 1250 && n <= 1258) return `windows-${n}`;
  if (n >= 28591 && n <= 28606) return `iso-8859-${n - 28590}`;
  return "windows-1252";
}

function dekoderFor(navn: string): Tekstdekoder {
  return tekstdekoder(navn) ?? tekstdekoder("windows-1252")!;
}

/** Plain text of an RTF document given one character per byte. */
export function lesRtf(rtf: string): string {
  const stakk: Gruppe[] = [{ hopp: false, uc: 1 }];
  let dekoder = dekoderFor("windows-1252");
  const ut: string[] = [];
  let bytes: number[] = [];
  let hoppIgjen = 0; // fallback characters after \u still to skip
  const topp = () => stakk[stakk.length - 1];
  const tømBytes = () => {
    if (bytes.length > 0) {
      ut.push(dekoder.decode(new Uint8Array(bytes)));
      bytes = [];
    }
  };
  const legg = (t: string) => {
    if (topp().hopp) return;
    tømBytes();
    ut.push(t);
  };
  const n = rtf.length;
  let i = 0;
  while (i < n) {
    const c = rtf[i];
    if (c === "{") {
      stakk.push({ ...topp() });
      hoppIgjen = 0;
      i++;
      continue;
    }
    if (c === "}") {
      if (stakk.length > 1) stakk.pop();
      hoppIgjen = 0;
      i++;
      continue;
    }
    if (c === "\r" || c === "\n") {
      i++;
      continue;
    }
    if (c !== "\\") {
      if (hoppIgjen > 0) hoppIgjen--;
      else legg(c);
      i++;
      continue;
    }
    // A control symbol or a control word.
    const d = rtf[i + 1];
    if (d === undefined) break;
    if (!/[A-Za-z]/.test(d)) {
      i += 2;
      if (d === "'") {
        const hex = rtf.slice(i, i + 2);
        i += 2;
        if (!/^[0-9a-fA-F]{2}$/.test(hex)) continue;
        if (hoppIgjen > 0) hoppIgjen--;
        else if (!topp().hopp) bytes.push(parseInt(hex, 16));
      } else if (d === "*") topp().hopp = true;
      else if (d === "~") legg(" ");
      else if (d === "_") legg("-");
      else if (d === "-") continue;
      else if (d === "\r" || d === "\n") {
        legg("\n");
        if (d === "\r" && rtf[i] === "\n") i++;
      } else legg(d);
      continue;
    }
    let j = i + 1;
    while (j < n && /[A-Za-z]/.test(rtf[j])) j++;
    const ord = rtf.slice(i + 1, j);
    let k = j;
    if (rtf[k] === "-") k++;
    while (k < n && rtf[k] >= "0" && rtf[k] <= "9") k++;
    const tall = k > j && rtf.slice(j, k) !== "-" ? parseInt(rtf.slice(j, k), 10) : undefined;
    if (tall === undefined) k = j;
    if (rtf[k] === " ") k++;
    i = k;
    if (ord === "bin") {
      if (tall !== undefined && tall > 0) i += tall;
      continue;
    }
    if (HOPPEDESTINASJONER.has(ord)) {
      topp().hopp = true;
      continue;
    }
    if (ord === "ansicpg" && tall !== undefined) {
      tømBytes();
      dekoder = dekoderFor(kodesidenavn(tall));
    } else if (ord === "mac") {
      tømBytes();
      dekoder = dekoderFor("macintosh");
    } else if (ord === "uc" && tall !== undefined) topp().uc = Math.max(0, tall);
    else if (ord === "u" && tall !== undefined) {
      const kode = tall < 0 ? tall + 65536 : tall;
      if (kode >= 0 && kode <= 0xffff && !(kode >= 0xd800 && kode <= 0xdfff)) legg(String.fromCharCode(kode));
      hoppIgjen = topp().uc;
    } else if (TEGNORD[ord] !== undefined) legg(TEGNORD[ord]);
  }
  tømBytes();
  return ut
    .join("")
    .replace(/\n{3,}/g, "\n\n")
    .trim();
}

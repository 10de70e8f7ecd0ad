// The formatting toolbar of the formatted editor. It reflects the formatting
// at the caret and applies commands to the editable area.
import { useEffect, useState } from "react";
import { skriftnavn } from "./rikhtml";
import type { RikTekstfeltHandtak } from "./Tekstfelt";

export const SKRIFTER = [
  "Helvetica Neue", "Helvetica", "Arial", "Avenir Next", "Futura", "Gill Sans", "Optima", "Verdana", "Trebuchet MS", "Georgia",
  "Times New Roman", "Palatino", "Baskerville", "Hoefler Text", "Didot", "Courier New", "Menlo",
];
export const STORRELSER = [8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 32, 36, 48, 60, 72];
const LINJEAVSTAND = [1, 1.15, 1.5, 2];
const STANDARDFARGE = "#1f2933";

export interface Caretformat {
  skrift: string;
  pt: number;
  stil: string;
  fet: boolean;
  kursiv: boolean;
  understrek: boolean;
  gjennom: boolean;
  just: string;
  farge: string;
}

const STANDARD: Caretformat = { skrift: "Standard", pt: 12, stil: "div", fet: false, kursiv: false, understrek: false, gjennom: false, just: "left", farge: STANDARDFARGE };

/** A typed size: a number (comma allowed) from 4 to 400, else nothing. */
export function lesStorrelse(tekst: string): number | null {
  const n = Number(tekst.trim().replace(",", "."));
  return Number.isFinite(n) && n >= 4 && n <= 400 ? n : null;
}

/** The next size of the list up or down, ending at 72 and 8. */
export function nesteStorrelse(pt: number, retning: 1 | -1): number {
  if (retning > 0) return STORRELSER.find((s) => s > pt) ?? 72;
  return [...STORRELSER].reverse().find((s) => s < pt) ?? 8;
}

const hex = (farge: string) => {
  const m = /rgba?\((\d+),\s*(\d+),\s*(\d+)/.exec(farge);
  return m ? `#${[m[1], m[2], m[3]].map((x) => Number(x).toString(16).padStart(2, "0")).join("")}` : STANDARDFARGE;
};

/** The formatting at the caret inside the editor root. */
function lesCaret(rot: HTMLElement): Caretformat {
  const sel = rot.ownerDocument.getSelection();
  const node = sel?.anchorNode;
  if (!node || !rot.contains(node)) return STANDARD;
  const el = (node.nodeType === 1 ? node : node.parentElement) as HTMLElement | null;
  if (!el) return STANDARD;
  const st = getComputedStyle(el);
  const blokk = el.closest("h2, h3, blockquote");
  const dek = `${st.textDecorationLine || ""} ${st.textDecoration || ""}`;
  const px = parseFloat(st.fontSize);
  const q = (k: string) => {
    try {
      return rot.ownerDocument.queryCommandState?.(k) ?? false;
    } catch {
      return false;
    }
  };
  return {
    skrift: skriftnavn(st.fontFamily || "") && SKRIFTER.includes(skriftnavn(st.fontFamily)!) ? skriftnavn(st.fontFamily)! : "Standard",
    pt: Number.isFinite(px) && px > 0 ? Math.round(px * 0.75 * 2) / 2 : 12,
    stil: blokk && rot.contains(blokk) ? blokk.tagName.toLowerCase() : "div",
    fet: q("bold") || Number(st.fontWeight) >= 600 || st.fontWeight === "bold",
    kursiv: q("italic") || st.fontStyle === "italic",
    understrek: q("underline") || dek.includes("underline"),
    gjennom: q("strikeThrough") || dek.includes("line-through"),
    just: st.textAlign === "center" || st.textAlign === "right" || st.textAlign === "justify" ? st.textAlign : "left",
    farge: st.color ? hex(st.color) : STANDARDFARGE,
  };
}

export function Formateringslinje({ felt }: { felt: React.RefObject<RikTekstfeltHandtak | null> }) {
  const [caret, setCaret] = useState<Caretformat>(STANDARD);
  const [størrelse, setStørrelse] = useState("12");
  const [markering, setMarkering] = useState("#fff59d");

  useEffect(() => {
    const oppdater = () => {
      const rot = felt.current?.rot();
      if (!rot) return;
      const c = lesCaret(rot);
      setCaret(c);
      if (rot.ownerDocument.activeElement?.getAttribute("aria-label") !== "Størrelse i punkt") setStørrelse(String(c.pt).replace(".", ","));
    };
    document.addEventListener("selectionchange", oppdater);
    return () => document.removeEventListener("selectionchange", oppdater);
  }, [felt]);

  const k = (navn: string, verdi?: string) => felt.current?.kommando(navn, verdi);
  const settStørrelse = () => {
    const pt = lesStorrelse(størrelse);
    if (pt === null) setStørrelse(String(caret.pt).replace(".", ","));
    else felt.current?.størrelse(pt);
  };
  const knapp = (tegn: string, tittel: string, kommando: string, på?: boolean) => (
    <button
      key={kommando}
      type="button"
      title={tittel}
      aria-label={tittel}
      aria-pressed={på}
      onMouseDown={(e) => e.preventDefault()}
      onClick={() => k(kommando)}
    >
      {tegn}
    </button>
  );

  return (
    <div className="rt-verktoy" role="toolbar" aria-label="Formatering">
      {knapp("↶", "Angre (Ctrl+Z)", "undo")}
      {knapp("↷", "Gjør om (Ctrl+Shift+Z)", "redo")}
      <select aria-label="Stil" value={caret.stil} onChange={(e) => k("formatBlock", e.target.value)}>
        <option value="div">Vanlig tekst</option>
        <option value="h2">Overskrift</option>
        <option value="h3">Mellomtittel</option>
        <option value="blockquote">Sitat</option>
      </select>
      <select aria-label="Skrift" value={caret.skrift} onChange={(e) => k("fontName", e.target.value === "Standard" ? "sans-serif" : e.target.value)}>
        <option value="Standard">Standard</option>
        {SKRIFTER.map((s) => (
          <option key={s} value={s}>
            {s}
          </option>
        ))}
      </select>
      <input
        aria-label="Størrelse i punkt"
        list="rt-storrelser"
        size={4}
        value={størrelse}
        onChange={(e) => setStørrelse(e.target.value)}
        onBlur={settStørrelse}
        onKeyDown={(e) => {
          if (e.key === "Enter") {
            e.preventDefault();
            settStørrelse();
          } else if (e.key === "ArrowUp" || e.key === "ArrowDown") {
            e.preventDefault();
            const ny = nesteStorrelse(lesStorrelse(størrelse) ?? caret.pt, e.key === "ArrowUp" ? 1 : -1);
            setStørrelse(String(ny));
            felt.current?.størrelse(ny);
          }
        }}
      />
      <datalist id="rt-storrelser">
        {STORRELSER.map((s) => (
          <option key={s} value={s} />
        ))}
      </datalist>
      {knapp("F", "Fet (Ctrl+B)", "bold", caret.fet)}
      {knapp("K", "Kursiv (Ctrl+I)", "italic", caret.kursiv)}
      {knapp("U", "Understreket (Ctrl+U)", "underline", caret.understrek)}
      {knapp("S", "Gjennomstreket", "strikeThrough", caret.gjennom)}
      {knapp("x²", "Hevet", "superscript")}
      {knapp("x₂", "Senket", "subscript")}
      <input type="color" aria-label="Tekstfarge" title="Tekstfarge" value={caret.farge} onChange={(e) => k("foreColor", e.target.value)} />
      <input
        type="color"
        aria-label="Markeringsfarge"
        title="Markeringsfarge"
        value={markering}
        onChange={(e) => {
          setMarkering(e.target.value);
          k("hiliteColor", e.target.value);
        }}
      />
      {knapp("⇤", "Venstrejuster", "justifyLeft", caret.just === "left")}
      {knapp("↔", "Midtstill", "justifyCenter", caret.just === "center")}
      {knapp("⇥", "Høyrejuster", "justifyRight", caret.just === "right")}
      {knapp("☰", "Blokkjuster", "justifyFull", caret.just === "justify")}
      <select aria-label="Linjeavstand" defaultValue="" onChange={(e) => e.target.value && felt.current?.linjeavstand(Number(e.target.value))}>
        <option value="" disabled>
          Linjeavstand
        </option>
        {LINJEAVSTAND.map((l) => (
          <option key={l} value={l}>
            {String(l).replace(".", ",")}
          </option>
        ))}
      </select>
      {knapp("⇠", "Mindre innrykk", "outdent")}
      {knapp("⇢", "Mer innrykk", "indent")}
      {knapp("•", "Punktliste", "insertUnorderedList")}
      {knapp("1.", "Nummerert liste", "insertOrderedList")}
      {knapp("—", "Skillelinje", "insertHorizontalRule")}
      {knapp("⤓", "Sideskift", "sideskift")}
      {knapp("⌫", "Fjern formatering", "removeFormat")}
    </div>
  );
}

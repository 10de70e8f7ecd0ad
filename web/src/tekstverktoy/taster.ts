// The text tool's keys (Escape, Ctrl+S, zoom, the panel), the host menu's
// «Lagre», and a click outside the file menu.
import { useEffect, useRef, type RefObject } from "react";
import { escapeForLag, lagErApent } from "../deler/lag";

export interface Tastevalg {
  /** A menu or the naming field is open: Escape closes them first. */
  noeÅpent: boolean;
  lukkAlt: () => void;
  side: RefObject<HTMLElement>;
  tilbake: () => void;
  lagre: () => void;
  zoom: number;
  settZoom: (z: number) => void;
  togglePanel: () => void;
}

/** The listeners stay for the tool's life and answer with what the last render gave. */
export function useTaster(v: Tastevalg) {
  const tasteRef = useRef<(e: KeyboardEvent) => void>(() => {});
  tasteRef.current = (e: KeyboardEvent) => {
    const mod = e.ctrlKey || e.metaKey;
    if (e.key === "Escape") {
      if (v.noeÅpent) {
        v.lukkAlt();
        e.preventDefault();
        return;
      }
      if (lagErApent() || document.querySelector(".spør-lag")) return;
      if (escapeForLag(e, v.side.current)) v.tilbake();
      return;
    }
    if (mod && e.key.toLowerCase() === "s") {
      e.preventDefault();
      v.lagre();
    } else if (mod && (e.key === "+" || e.key === "=")) {
      e.preventDefault();
      v.settZoom(v.zoom + 0.1);
    } else if (mod && e.key === "-") {
      e.preventDefault();
      v.settZoom(v.zoom - 0.1);
    } else if (mod && e.key === "0") {
      e.preventDefault();
      v.settZoom(1);
    } else if (mod && e.key === "\\") {
      e.preventDefault();
      v.togglePanel();
    }
  };
  const lagreRef = useRef(v.lagre);
  lagreRef.current = v.lagre;
  useEffect(() => {
    const tast = (e: KeyboardEvent) => tasteRef.current(e);
    const menyLagre = () => void lagreRef.current();
    window.addEventListener("keydown", tast);
    window.addEventListener("vuzuv-lagre", menyLagre);
    return () => {
      window.removeEventListener("keydown", tast);
      window.removeEventListener("vuzuv-lagre", menyLagre);
    };
  }, []);
}

/** A click outside the file menu closes it. */
export function useUtenforFilmeny(filmeny: boolean, lukk: () => void) {
  useEffect(() => {
    if (!filmeny) return;
    const ute = (e: MouseEvent) => {
      if (!(e.target as Element | null)?.closest?.(".rt-fil")) lukk();
    };
    document.addEventListener("mousedown", ute);
    return () => document.removeEventListener("mousedown", ute);
  }, [filmeny]); // eslint-disable-line react-hooks/exhaustive-deps
}

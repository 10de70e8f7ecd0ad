// When no file manager opens a folder: its path, to copy and open by hand.

export const INGEN_FILBEHANDLER = "Ingen filbehandler svarte. Mappen ligger her:";
export const KOPIER_STIEN = "Kopier stien";
export const STIEN_KOPIERT = "Kopiert";

/** The text on the clipboard; false when the page may not write there. */
export async function kopierTekst(tekst: string): Promise<boolean> {
  try {
    if (navigator.clipboard?.writeText) {
      await navigator.clipboard.writeText(tekst);
      return true;
    }
  } catch {
    // The copy command below is the other way.
  }
  const felt = document.createElement("textarea");
  felt.value = tekst;
  document.body.appendChild(felt);
  felt.select();
  const ja = !!document.execCommand?.("copy");
  felt.remove();
  return ja;
}

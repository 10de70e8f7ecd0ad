// Writing text to the clipboard, with the copy command as the way when the
// clipboard interface is missing or refused.

/** Without the clipboard interface: a hidden text area and the copy command. */
export function skrivReservevei(tekst: string): void {
  const felt = document.createElement("textarea");
  felt.value = tekst;
  document.body.appendChild(felt);
  felt.select();
  const ja = document.execCommand?.("copy");
  felt.remove();
  if (!ja) throw new Error("kopiering");
}

/** Writes the text; rejects when neither way took it. */
export async function kopierTekst(tekst: string): Promise<void> {
  const cb = typeof navigator !== "undefined" ? (navigator.clipboard as Clipboard | undefined) : undefined;
  if (cb?.writeText) {
    try {
      await cb.writeText(tekst);
      return;
    } catch {
      // A refused write falls back to the copy command below.
    }
  }
  skrivReservevei(tekst);
}

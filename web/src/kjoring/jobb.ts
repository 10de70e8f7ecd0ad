// The window-less job run: the host hands the command-line job to the page.
import { invoke } from "../revisjon/ipc";

export type Jobb = Record<string, unknown>;

/** The command-line job of this run, or null in a window run. */
export async function hentJobb(): Promise<Jobb | null> {
  try {
    return await invoke<Jobb | null>("integrasjon_jobb");
  } catch {
    return null;
  }
}

export async function kjørJobb(_jobb: Jobb): Promise<void> {
  await invoke("integrasjon_ferdig", { svar: { ok: false, kode: 1, feil: "Kommandoen er ikke tilgjengelig ennå." } });
}

// Whether this web view runs a command-line job: asked before any of the job
// run's code loads, so a window start never waits for it.
import { iSkallet, invoke } from "../vert/ipc";
import type { Jobb } from "./konstanter";

/** The job of this run, or null in a window run, outside the shell, or when the host fails. */
export async function hentJobb(): Promise<Jobb | null> {
  if (!iSkallet()) return null;
  try {
    return (await invoke<Jobb | null>("integrasjon_jobb")) ?? null;
  } catch (e) {
    console.error("jobb:", e);
    return null;
  }
}

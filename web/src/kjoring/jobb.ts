// The front end's side of a window-less command-line run: fetch the job from
// the host, run it, and report one final answer, which the host writes as
// the result line and exits with.
import { invoke } from "../vert/ipc";
import { utførJobb } from "./kommandoer";

import { Jobbfeil, KODE, MOTOR_ID, resultatlinje, sluttkode, somFeil, VUZUV_VERSJON, type Jobb, type Resultat } from "./konstanter";

export { Jobbfeil, KODE, MOTOR_ID, resultatlinje, sluttkode, somFeil, VUZUV_VERSJON, type Jobb, type Resultat };

/** One job's run. */
export type Kjøring = (jobb: Jobb) => Promise<Resultat>;

export { hentJobb } from "./jobbhenting";

/**
 * A hidden window gets no animation frames, yet the page renderers of the scan
 * and the copy writer wait for them: each request is run from a message on a
 * private channel instead.
 */
export function installerFramepumpe(g: typeof globalThis = globalThis): void {
  if (typeof MessageChannel === "undefined") return;
  const kanal = new MessageChannel();
  let neste = 1;
  const venter = new Map<number, FrameRequestCallback>();
  kanal.port1.onmessage = () => {
    const nå = performance.now();
    const kjør = [...venter.entries()];
    venter.clear();
    for (const [, cb] of kjør) {
      try {
        cb(nå);
      } catch (e) {
        console.error("ramme:", e);
      }
    }
  };
  g.requestAnimationFrame = (cb: FrameRequestCallback) => {
    const id = neste++;
    venter.set(id, cb);
    kanal.port2.postMessage(0);
    return id;
  };
  g.cancelAnimationFrame = (id: number) => {
    venter.delete(id);
  };
}

/** Runs the job and ends with `integrasjon_ferdig`, which ends the process. */
export async function kjørJobb(jobb: Jobb, kjør: Kjøring = utførJobb as Kjøring): Promise<void> {
  installerFramepumpe();
  const start = performance.now();
  let resultat: Resultat;
  try {
    resultat = await kjør(jobb);
  } catch (e) {
    resultat = somFeil(e);
  }
  const svar = resultatlinje(resultat, jobb.kommando, performance.now() - start);
  await invoke("integrasjon_ferdig", { kode: sluttkode(resultat), svar });
}

// Audit events: sent to the host only while the organisation's policy asks for
// an audit log; a failure reaches the console, never the user.
import { retningslinjer } from "./retningslinjer";
import { kallVert } from "../vert/vert";

export type Hendelse = Record<string, unknown> & { hendelse: string };

/** Sends one audit event when the installed policy has `revisjonslogg` on. */
export async function skrivRevisjon(hendelse: Hendelse): Promise<void> {
  if (retningslinjer()?.revisjonslogg !== true) return;
  try {
    await kallVert("revisjon_skriv", { hendelse });
  } catch (e) {
    console.warn("revisjonslogg:", e);
  }
}

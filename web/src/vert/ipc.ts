// The raw road to the host: one named command with a JSON argument object,
// answered once with the command's JSON value or rejected with its error text.
//
// A page or worker served from the app's own scheme calls by fetch to the app's
// IPC origin; the script-message handler is used only where fetch cannot reach
// the host. (An answer through the handler is a script value the host makes in
// WebKit's message context; after a command that ran longer than WebKit keeps
// that context, letting go of it could take the script engine down with it.)
// Both answer {"ok": bool, "v": value-or-error-text}; a failure rejects with an
// Error whose message is the host's text.

import { fraBase64 } from "../grunn/tekstkoding";
import type { Kommandonavn } from "./kommandoliste";

export const IPC_OPPHAV = "vuzuv://ipc";

type Svar = { ok: boolean; v: unknown };

interface Meldingsbehandler {
  postMessage(melding: string): Promise<unknown>;
}

function behandler(): Meldingsbehandler | undefined {
  const g = globalThis as unknown as { webkit?: { messageHandlers?: { vuzuv?: Meldingsbehandler } } };
  return g.webkit?.messageHandlers?.vuzuv;
}

/** True inside the desktop shell (page or worker), false under Node or in a plain browser. */
export function iSkallet(): boolean {
  return behandler() !== undefined || påAppskjemaet();
}

function pakkUt<T>(tekst: unknown): T {
  if (typeof tekst !== "string") throw new Error("Ugyldig svar fra Vuzuv.");
  const svar = JSON.parse(tekst) as Svar;
  if (!svar.ok) throw new Error(typeof svar.v === "string" ? svar.v : JSON.stringify(svar.v));
  return svar.v as T;
}

export async function invoke<T = unknown>(kommando: Kommandonavn, args: Record<string, unknown> | Uint8Array = {}): Promise<T> {
  const b = behandler();
  if (b && !(args instanceof Uint8Array) && !påAppskjemaet()) {
    return pakkUt<T>(await b.postMessage(JSON.stringify({ k: kommando, a: args })));
  }
  const bytes = args instanceof Uint8Array;
  const svar = await fetch(`${IPC_OPPHAV}/${encodeURIComponent(kommando)}`, {
    method: "POST",
    headers: { "Content-Type": bytes ? "application/octet-stream" : "application/json" },
    body: bytes ? (args as unknown as BodyInit) : JSON.stringify(args),
  });
  return pakkUt<T>(await svar.text());
}

/** True in a page or worker served from the app's own scheme, where fetch reaches the host. */
export function påAppskjemaet(): boolean {
  const g = globalThis as unknown as { location?: { protocol?: string } };
  return g.location?.protocol === "vuzuv:";
}

/**
 * A command whose value is bytes (a file's contents), taken raw over fetch: no
 * Base64 text of the file is built on either side. A host answering JSON (an
 * error, or an older host) is read as before.
 */
export async function invokeBytes(kommando: Kommandonavn, args: Record<string, unknown> = {}): Promise<Uint8Array> {
  const svar = await fetch(`${IPC_OPPHAV}/${encodeURIComponent(kommando)}`, {
    method: "POST",
    headers: { "Content-Type": "application/json", Accept: "application/octet-stream" },
    body: JSON.stringify(args),
  });
  if (svar.headers.get("Content-Type") === "application/octet-stream") return new Uint8Array(await svar.arrayBuffer());
  return fraBase64(pakkUt<string>(await svar.text()));
}

// Host events: the host calls window.__vuzuvHendelse(name, payload).
type Lytter = (nyttelast: unknown) => void;
const lyttere = new Map<string, Set<Lytter>>();

function mottaHendelse(navn: string, nyttelast: unknown): void {
  for (const l of lyttere.get(navn) ?? []) {
    try {
      l(nyttelast);
    } catch (e) {
      console.error("hendelse:", navn, e);
    }
  }
}

if (typeof window !== "undefined") {
  (window as unknown as { __vuzuvHendelse?: typeof mottaHendelse }).__vuzuvHendelse = mottaHendelse;
}

/** Listens to a host event; resolves with the function that stops listening. */
export async function listen(navn: string, lytter: Lytter): Promise<() => void> {
  let sett = lyttere.get(navn);
  if (!sett) lyttere.set(navn, (sett = new Set()));
  sett.add(lytter);
  return () => {
    sett!.delete(lytter);
  };
}

/** For tests under Node: deliver an event as the host would. */
export const _mottaHendelse = mottaHendelse;

/** Sends an event to every window (this one included). */
export async function emit(navn: string, nyttelast?: unknown): Promise<void> {
  await invoke("plugin:event|emit", { event: navn, payload: nyttelast ?? null });
}

/** Sends an event to the one window with that label. */
export async function emitTo(vindu: string, navn: string, nyttelast?: unknown): Promise<void> {
  await invoke("plugin:event|emit_to", { target: vindu, event: navn, payload: nyttelast ?? null });
}

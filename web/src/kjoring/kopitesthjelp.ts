// Helpers for the copy-maker tests: a code engine over fixed values and the
// host's file reading from disk.
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { fraBase64, tilBase64 } from "../grunn/tekstkoding";
import type { Spenn } from "../revisjon/kopikontroll";
import { skrivKopier, type Kodemotor, type Skanneresultat, type Skrivevalg, type Vertsflate } from "./kopiskriver";

/** Every known value becomes its code, wherever it stands. */
export function verdimotor(verdier: Record<string, string>): Kodemotor {
  const bytt = (t: string) => Object.entries(verdier).reduce((s, [v, k]) => s.split(v).join(k), t);
  return {
    kodTekst: (_id, t) => bytt(t),
    navn: (t) => t,
    harVerdier: true,
    finner: () => (t) => {
      const ut: Spenn[] = [];
      for (const [v, token] of Object.entries(verdier))
        for (let i = t.indexOf(v); i >= 0; i = t.indexOf(v, i + 1)) ut.push({ start: i, end: i + v.length, token });
      return ut;
    },
  };
}

type Kommandoer = Record<string, (a: Record<string, unknown>) => unknown>;

/** A host that answers each command from a table (a promise answers when it settles), as the IPC layer reads the answer; `hvert` sees every call. Returns the undo. */
export function brukKommandoer(kommandoer: Kommandoer, hvert?: (k: string, a: Record<string, unknown>) => void): () => void {
  (globalThis as { webkit?: unknown }).webkit = {
    messageHandlers: {
      vuzuv: {
        postMessage: async (m: string) => {
          const { k, a } = JSON.parse(m);
          hvert?.(k, a);
          const f = kommandoer[k];
          if (!f) return JSON.stringify({ ok: false, v: `Command ${k} not found` });
          try {
            return JSON.stringify({ ok: true, v: (await f(a)) ?? null });
          } catch (e) {
            return JSON.stringify({ ok: false, v: String(e) });
          }
        },
      },
    },
  };
  return () => delete (globalThis as { webkit?: unknown }).webkit;
}

/** The host's `read_file_b64` from disk, without a text reader (and, given one, a copy folder in memory); returns the undo. */
const PIL_SOM_PNG = "import io, sys\nfrom PIL import Image\nb = io.BytesIO()\nImage.open(io.BytesIO(sys.stdin.buffer.read())).convert('RGB').save(b, 'PNG')\nsys.stdout.buffer.write(b.getvalue())";

export function brukFilvert(kopimappe?: { sti: string; skrevet: Map<string, Uint8Array> }): () => void {
  (globalThis as { webkit?: unknown }).webkit = {
    messageHandlers: {
      vuzuv: {
        postMessage: async (m: string) => {
          const { k, a } = JSON.parse(m) as { k: string; a: { path: string } };
          // With a copy folder in memory the host also makes it, writes into it and lists it.
          const svar = (v: unknown) => JSON.stringify({ ok: true, v });
          const skrive = a as unknown as { path: string; data?: string; text?: string };
          if (kopimappe && k === "lag_eksportmappe") return svar(kopimappe.sti);
          if (kopimappe && k === "write_file_b64") return kopimappe.skrevet.set(skrive.path, fraBase64(skrive.data!)), svar(null);
          if (kopimappe && k === "write_text_file") return kopimappe.skrevet.set(skrive.path, new TextEncoder().encode(skrive.text!)), svar(null);
          if (kopimappe && (k === "list_documents" || k === "list_ukjente")) return svar([]);
          // A machine without a text reader: the verifier gets no reading of images.
          if (k === "analyser_bilde") return JSON.stringify({ ok: true, v: { tekst: [], ansikter: [], stottet: false, sprak: null } });
          // The host's decoder for what the web view cannot draw (TIFF), played by PIL.
          if (k === "bilde_som_png") {
            const png = execFileSync("/usr/bin/python3", ["-c", PIL_SOM_PNG], { input: fraBase64((a as unknown as { data: string }).data) });
            return JSON.stringify({ ok: true, v: tilBase64(new Uint8Array(png)) });
          }
          if (k !== "read_file_b64") return JSON.stringify({ ok: false, v: `ukjent kommando ${k}` });
          return JSON.stringify({ ok: true, v: tilBase64(new Uint8Array(readFileSync(a.path))) });
        },
      },
    },
  };
  return () => delete (globalThis as { webkit?: unknown }).webkit;
}

/** Runs the copy writer over a scan into a copy folder in memory, with one accepted finding. */
export async function kjørKopier(skanning: Skanneresultat, motor: Kodemotor, kodeform: "lapp" | "kort" | "full" | "svart", ekstra: Partial<Skrivevalg> = {}) {
  const skrevet = new Map<string, Uint8Array>();
  const v: Vertsflate = {
    lagEksportmappe: async () => "/srv/saker-klar",
    writeFileB64: async (p, d) => void skrevet.set(p, fraBase64(d)),
    writeTextFile: async (p, t) => void skrevet.set(p, new TextEncoder().encode(t)),
    listDocuments: async () => skanning.filer.map((x) => ({ path: x.path, size: x.size })),
    listUkjente: async () => [],
  };
  const funn = [{ id: "f1", fileId: "id0", type: "person", text: "Kari Nordmann", start: 0, end: 13, confidence: 1, source: "regel", accepted: true, entityKey: "p1" }];
  return { r: await skrivKopier(skanning, { funn: funn as never, motor, vert: v, kodeform, ...ekstra }), skrevet };
}

/** The host as the scan meets it: files from disk, an empty «Skjules alltid» folder; answers the host put back. */
export function vertForSkann(mappe: string): () => void {
  const w = globalThis as { webkit?: { messageHandlers: { vuzuv: { postMessage(m: string): Promise<string> } } } };
  const før = w.webkit!;
  w.webkit = {
    messageHandlers: {
      vuzuv: {
        postMessage: async (m: string) => {
          const { k, a } = JSON.parse(m) as { k: string; a: { path: string } };
          if (k === "ror_mappe") return JSON.stringify({ ok: true, v: mappe });
          if (k === "read_file_b64" && !existsSync(a.path)) return JSON.stringify({ ok: false, v: "Filen finnes ikke" });
          return før.messageHandlers.vuzuv.postMessage(m);
        },
      },
    },
  };
  return () => void (w.webkit = før);
}

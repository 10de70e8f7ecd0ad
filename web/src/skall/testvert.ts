// The shell tests' stand-in host: the IPC client and the host's commands,
// answered from one state each test sets. A test file mocks both modules with
//   vi.mock("../vert/ipc", async () => (await import("./testvert")).ipcModul);
//   vi.mock("../vert/vert", async () => (await import("./testvert")).vertModul);
// and reads and sets `vertstand` (one instance per test file).
import { vi } from "vitest";
import type { Kjentkommando } from "../vert/vert";

export interface Filinfo {
  path: string;
  name: string;
  ext: string;
  size: number;
  relative: string;
}

export const vertstand = {
  /** Every host command asked for (the arguments as sent), and the system dialogs and pickers (their argument lists). */
  kall: [] as { navn: string; args: unknown }[],
  /** The page's listeners of host events, by event name. */
  lyttere: new Map<string, (v: unknown) => void>(),
  /** Folder listings as the host gives them. */
  mapper: {} as Record<string, Filinfo[]>,
  /** File contents by path; a folder not in `mapper` is listed from them. */
  filer: {} as Record<string, string>,
  /** The files a listing skips, with their reasons. */
  ukjente: {} as Record<string, string[]>,
  /** Paths waiting to be opened (`apne_ventende`). */
  ventende: [] as string[],
  /** Paths whose reading never answers. */
  henger: new Set<string>(),
  /** The backup's failure, when it fails. */
  kopiFeil: null as string | null,
  /** The copies written (`write_file_b64` decoded, `write_text_file`), by path. */
  skrevet: new Map<string, string>(),
  /** The backups listed. */
  kopier: [] as Record<string, unknown>[],
  /** What the picker of folder or documents answers. */
  valgte: [] as string[] | Promise<string[]>,
  valgtMappe: null as string | null,
  valgtFil: null as string | null,
  /** Whether the save dialog of a key package saved a file. */
  pakkeLagret: true,
  /** The system question's answer. */
  systemSvar: vi.fn(async (): Promise<boolean> => false),
  /** A test file's own commands; what is not here gets the common answers below. */
  svar: {} as Record<string, (args: Record<string, unknown>) => unknown>,
};

/** The arguments of every call of one host command, in order. */
export const kallTil = (navn: string): Record<string, unknown>[] =>
  vertstand.kall.filter((k) => k.navn === navn).map((k) => k.args as Record<string, unknown>);

export function nullstillVertstand(): void {
  vertstand.kall = [];
  vertstand.lyttere.clear();
  vertstand.mapper = {};
  vertstand.filer = {};
  vertstand.ukjente = {};
  vertstand.ventende = [];
  vertstand.henger.clear();
  vertstand.kopiFeil = null;
  vertstand.skrevet.clear();
  vertstand.kopier = [];
  vertstand.valgte = [];
  vertstand.valgtMappe = null;
  vertstand.valgtFil = null;
  vertstand.pakkeLagret = true;
  vertstand.systemSvar.mockReset();
  vertstand.systemSvar.mockResolvedValue(false);
}

function liste(rot: string): Filinfo[] {
  if (rot in vertstand.mapper) return vertstand.mapper[rot];
  const navn = Object.keys(vertstand.filer).filter((s) => s.startsWith(`${rot}/`)).map((s) => s.slice(rot.length + 1));
  if (!navn.length) throw "Ikke en mappe.";
  return navn.map((n) => ({ path: `${rot}/${n}`, name: n, ext: n.split(".").pop()!, size: 10, relative: n }));
}

// Only the host's names: the type check refuses a stand-in for a command the host does not serve.
function svar(navn: Kjentkommando, args: Record<string, unknown>): unknown {
  vertstand.kall.push({ navn, args });
  const eget = vertstand.svar[navn];
  if (eget) return eget(args);
  switch (navn) {
    case "read_file_b64": {
      const sti = String(args.path);
      if (vertstand.henger.has(sti)) return new Promise(() => undefined);
      if (!(sti in vertstand.filer)) throw new Error("No such file or directory (os error 2)");
      return Buffer.from(vertstand.filer[sti]).toString("base64");
    }
    case "list_documents":
      return liste(String(args.root));
    case "list_ukjente":
      return vertstand.ukjente[String(args.root)] ?? [];
    case "apne_ventende": {
      const v = vertstand.ventende;
      vertstand.ventende = [];
      return v;
    }
    case "sikkerhetskopi_lag":
      if (vertstand.kopiFeil) throw new Error(vertstand.kopiFeil);
      return { id: "1" };
    // A copy folder beside the source, named as asked.
    case "lag_eksportmappe":
      return `${String(args.root).replace(/\/[^/]*$/u, "")}/${args.navn}-${args.suffix}`;
    case "write_file_b64":
      vertstand.skrevet.set(String(args.path), Buffer.from(String(args.data), "base64").toString());
      return null;
    case "write_text_file":
      vertstand.skrevet.set(String(args.path), String(args.text));
      return null;
    case "sikkerhetskopi_liste":
      return vertstand.kopier;
    case "prosjekt_liste":
      return [];
    default:
      return null;
  }
}

const kallVert = async (navn: Kjentkommando, args: Record<string, unknown> = {}) => svar(navn, args);

/** A system dialog or picker: recorded with its arguments. */
const dialog = <T>(navn: string, gi: () => T | Promise<T>) => (...args: unknown[]): Promise<T> => {
  vertstand.kall.push({ navn, args });
  return Promise.resolve(gi());
};

export const ipcModul = {
  iSkallet: () => true,
  invoke: async () => null,
  listen: async (navn: string, f: (v: unknown) => void) => {
    vertstand.lyttere.set(navn, f);
    return () => vertstand.lyttere.delete(navn);
  },
};

export const vertModul = {
  kallVert,
  lesFil: async (path: string) => Buffer.from(String(await kallVert("read_file_b64", { path })), "base64"),
  vert: {
    readFileB64: (path: string) => kallVert("read_file_b64", { path }),
    listDocuments: (root: string) => kallVert("list_documents", { root }),
    listUkjente: (root: string) => kallVert("list_ukjente", { root }),
    sikkerhetskopiLag: (root: string, filer: string[]) => kallVert("sikkerhetskopi_lag", { root, filer }),
    sikkerhetskopiListe: () => kallVert("sikkerhetskopi_liste"),
    sikkerhetskopiPlass: (root: string, filer: string[]) => kallVert("sikkerhetskopi_plass", { root, filer }),
    engineStatus: () => kallVert("engine_status"),
    finnPelkModell: () => kallVert("finn_pelk_modell"),
    quorStatus: () => kallVert("quor_status"),
    onEngine: (f: (v: unknown) => void) => ipcModul.listen("engine", f),
    openFolder: (path: string) => kallVert("open_export_dir", { path }),
    lagEksportmappe: (root: string, suffix?: string | null, navn?: string | null) => kallVert("lag_eksportmappe", { root, suffix, navn }),
    writeFileB64: (path: string, data: string) => kallVert("write_file_b64", { path, data }),
    writeTextFile: (path: string, text: string) => kallVert("write_text_file", { path, text }),
    spør: dialog("spør", () => vertstand.systemSvar()),
    pickFolder: dialog("pickFolder", () => vertstand.valgtMappe),
    pickFile: dialog("pickFile", () => vertstand.valgtFil),
    velgMappeEllerDokumenter: dialog("velgMappeEllerDokumenter", () => vertstand.valgte),
    // The organisation's commands; a test file answers them through `svar`.
    nokkelStatus: () => kallVert("nokkel_status"),
    virksomhetOpprett: (navn: string, passfrase: string) => kallVert("virksomhet_opprett", { navn, passfrase }),
    innmeldingForesporsel: (navn: string) => kallVert("innmelding_foresporsel", { navn }),
    innmeldingLes: (tekst: string) => kallVert("innmelding_les", { tekst }),
    innmeldingGodkjenn: (tekst: string, passfrase: string, kontrollkode: string) => kallVert("innmelding_godkjenn", { tekst, passfrase, kontrollkode }),
    innmeldingTaIBruk: (tekst: string) => kallVert("innmelding_ta_i_bruk", { tekst }),
    nokkelpakkeLag: (passfrase: string) => kallVert("nokkelpakke_lag", { passfrase }),
    nokkelpakkeLes: (tekst: string) => kallVert("nokkelpakke_les", { tekst }),
    nokkelpakkeVentende: () => kallVert("nokkelpakke_ventende"),
    nokkelpakkeTaIBruk: (kode: string, pakke?: string | null, som?: string | null) =>
      kallVert("nokkelpakke_ta_i_bruk", { kode, pakke: pakke ?? null, som: som ?? null }),
    nokkelpakkeLagreFil: dialog("nokkelpakkeLagreFil", () => vertstand.pakkeLagret),
    samarbeidFjern: (id: string) => kallVert("samarbeid_fjern", { id }),
    kodenokkelAlleId: () => kallVert("kodenokkel_alle_id"),
  },
};

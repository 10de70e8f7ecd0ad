// `vert`: the one client through which the screens call the host. It wraps the
// commands, the file dialogs and the question box, and guards the commands that
// touch the machine's keys: the first such call may make the system ask the
// user for permission, so a screen can warn first, and a slow one is signalled.
import { fraBase64, tilBase64 } from "../grunn/tekstkoding";
import { invoke, invokeBytes, listen, påAppskjemaet } from "./ipc";
import type { Kommandonavn } from "./kommandoliste";
import { STOTTEDE_ENDELSER, TEKSTVERKTØYETS_FILER } from "../grunn/filtyper";

export const NØKKELRING_HENDELSE = "vuzuv-nøkkelring";

const NØKKELRING_PREFIKS = [
  "ror_nokkel",
  "kodenokkel_",
  "nummerbok_",
  "pseudonym_finnes",
  "pseudonym_ord",
  "pseudonym_eksporter",
  "pseudonym_installer",
  "pseudonym_importer_fil",
  "nokkel_status",
  "nokkelpakke_",
  "virksomhet_",
  "innmelding_",
];

const SAKTE_MS = 700;

export function erNøkkelringkommando(kommando: string): boolean {
  return NØKKELRING_PREFIKS.some((p) => kommando.startsWith(p));
}

type Varsel = () => Promise<unknown>;

let varsel: Varsel | null = null;
let kanSpørre: Promise<void> | null = null;
let spurt = false;
let sakteAntall = 0;

/** Registers (or with null, removes) the notice shown before the first key operation. */
export function settNøkkelringVarsel(callback: Varsel | null): void {
  varsel = callback;
}

function harVindu(): boolean {
  return typeof window !== "undefined" && typeof window.dispatchEvent === "function";
}

function signaler(detail: boolean): void {
  if (harVindu()) window.dispatchEvent(new CustomEvent(NØKKELRING_HENDELSE, { detail }));
}

function vakt(): Promise<void> {
  if (!varsel) return Promise.resolve();
  if (!kanSpørre) {
    const melding = varsel;
    kanSpørre = invoke<boolean>("nokkelring_ma_sporre")
      // Without an answer the notice is not shown; the key command itself still reports its failure.
      .catch(() => false)
      .then(async (ja) => {
        if (ja === true) {
          spurt = true;
          await melding();
        }
      });
  }
  return kanSpørre;
}

async function medSakteSignal<T>(kall: () => Promise<T>): Promise<T> {
  let sakte = false;
  const tidtaker = setTimeout(() => {
    sakte = true;
    if (sakteAntall === 0) signaler(true);
    sakteAntall += 1;
  }, SAKTE_MS);
  try {
    return await kall();
  } finally {
    clearTimeout(tidtaker);
    if (sakte) {
      sakteAntall -= 1;
      if (sakteAntall === 0) signaler(false);
    }
    // After a "yes" the host is asked again before the next key command.
    if (spurt) {
      spurt = false;
      kanSpørre = null;
    }
  }
}

/**
 * Commands the page is written for that this build's host does not serve yet:
 * the call answers «ikke i denne utgaven» without asking the host. A command
 * the host comes to serve leaves this list: a test holds the two apart.
 */
export const IKKE_I_UTGAVEN = [] as const;
export type Kjentkommando = Kommandonavn | (typeof IKKE_I_UTGAVEN)[number];

/** The answer of a command this build does not have. */
export const IKKE_I_DENNE_UTGAVEN = "ikke i denne utgaven";

/** The stub's failure for a command of the waiting list; none for a served one. */
export function ikkeServert(kommando: string, venter: readonly string[] = IKKE_I_UTGAVEN): Error | null {
  return venter.includes(kommando) ? new Error(IKKE_I_DENNE_UTGAVEN) : null;
}

/**
 * The failure says the command is not in this build: the page's stub, the
 * shell's «not found» (an older host) or the host's own stub «ikke på dette
 * systemet». Any other failure is the command's own and is not this.
 */
export function erIkkeIUtgaven(e: unknown): boolean {
  const tekst = typeof e === "string" ? e : e instanceof Error ? e.message : "";
  return tekst === IKKE_I_DENNE_UTGAVEN || tekst === "ikke på dette systemet" || /^Command \S+ not found$/.test(tekst);
}

/** The guarded call: plain commands (and every call from a worker) go straight to the host. */
export async function kallVert<T = unknown>(kommando: Kjentkommando, args: Record<string, unknown> = {}): Promise<T> {
  const stubb = ikkeServert(kommando);
  if (stubb) throw stubb;
  const navn = kommando as Kommandonavn;
  if (!harVindu() || !erNøkkelringkommando(kommando)) return invoke<T>(navn, args);
  await vakt();
  return medSakteSignal(() => invoke<T>(navn, args));
}

/** A file's bytes: raw inside the app, through the plain (stand-in) call elsewhere. */
export async function lesFil(path: string): Promise<Uint8Array> {
  if (påAppskjemaet()) return invokeBytes("read_file_b64", { path });
  return fraBase64(await kallVert<string>("read_file_b64", { path }));
}

/** Part of a file too large to carry whole: at most `lengde` bytes from byte `fra`. */
export async function lesFildel(path: string, fra: number, lengde: number): Promise<Uint8Array> {
  if (påAppskjemaet()) return invokeBytes("les_fildel", { path, fra, lengde });
  return fraBase64(await kallVert<string>("les_fildel", { path, fra, lengde }));
}

/** Part of a copy being written in parts, as the host holds it. */
export async function lesKopidel(path: string, fra: number, lengde: number): Promise<Uint8Array> {
  if (påAppskjemaet()) return invokeBytes("kopidel_les", { path, fra, lengde });
  return fraBase64(await kallVert<string>("kopidel_les", { path, fra, lengde }));
}

/** A picture the web view cannot decode (TIFF), decoded by the host and handed back as PNG. */
export async function bildeSomPng(bytes: Uint8Array): Promise<Uint8Array> {
  const data = tilBase64(bytes);
  if (påAppskjemaet()) return invokeBytes("bilde_som_png", { data });
  return fraBase64(await kallVert<string>("bilde_som_png", { data }));
}

/** For tests: forget the guard's state. */
export function _nullstillVakt(): void {
  varsel = null;
  kanSpørre = null;
  spurt = false;
  sakteAntall = 0;
}

// ---------------------------------------------------------------------------
// Dialogs

type Filter = { name: string; extensions: string[] };

function åpne(options: Record<string, unknown>): Promise<string | string[] | null> {
  return invoke<string | string[] | null>("plugin:dialog|open", { options });
}

function lagre(options: Record<string, unknown>): Promise<string | null> {
  return invoke<string | null>("plugin:dialog|save", { options });
}

function førsteSti(v: string | string[] | null): string | null {
  if (Array.isArray(v)) return v[0] ?? null;
  return v ?? null;
}

const NØKKELFIL: Filter = { name: "Nøkkelfil fra Vuzuv", extensions: ["zurezerorav"] };

const DOKUMENTER: Filter = {
  name: "Dokumenter",
  extensions: [...STOTTEDE_ENDELSER],
};

const TEKSTFILTER: Record<string, string> = { txt: "Tekst", docx: "Word-dokument", doc: "Word 97–2004-dokument" };

export { tilBase64 };

function nullHvisTom(v: string | null | undefined): string | null {
  return v === undefined || v === null || v === "" ? null : v;
}

// ---------------------------------------------------------------------------

export interface Pdfinfo {
  sider: Array<{ bredde: number; hoyde: number }>;
}

/** A character of a host-rendered page, in points from the top-left corner. */
export interface Pdftegn {
  t: string;
  x0: number;
  y0: number;
  x1: number;
  y1: number;
  gx: number;
  gy: number;
  str: number;
  vinkel: number;
  laget: boolean;
}

export interface Pdfsidesvar {
  bredde: number;
  hoyde: number;
  px_bredde: number;
  px_hoyde: number;
  bilde: string;
  tegn: Pdftegn[];
}

export const vert = {
  async pickFolder(title = "Velg mappe å rense"): Promise<string | null> {
    return førsteSti(await åpne({ directory: true, multiple: false, title }));
  },
  async velgNokkelfil(): Promise<string | null> {
    return førsteSti(await åpne({ multiple: false, title: "Velg nøkkelfil", filters: [NØKKELFIL] }));
  },
  lagreNokkelfilSom(defaultPath: string): Promise<string | null> {
    return lagre({ title: "Lagre nøkkelfil", defaultPath, filters: [NØKKELFIL] });
  },
  async lagreTekstfilSom(name: string, ext: string, bytes: Uint8Array): Promise<string | null> {
    const sti = await lagre({
      title: "Eksporter",
      defaultPath: `${name}.${ext}`,
      filters: [{ name: TEKSTFILTER[ext] ?? ext, extensions: [ext] }],
    });
    if (!sti) return null;
    await kallVert("lagre_tekstfil", { sti, b64: tilBase64(bytes) });
    return sti;
  },
  async eksporterEgne(text: string): Promise<string | null> {
    const sti = await lagre({
      title: "Eksporter egne merkinger",
      defaultPath: "Egne merkinger.morvaord",
      filters: [{ name: "Egne merkinger fra Vuzuv", extensions: ["morvaord"] }],
    });
    if (!sti) return null;
    await kallVert("lagre_tekstfil", { sti, b64: tilBase64(new TextEncoder().encode(text)) });
    return sti;
  },
  async velgEgneFil(): Promise<string | null> {
    return førsteSti(
      await åpne({
        multiple: false,
        title: "Importer egne merkinger",
        filters: [{ name: "Egne merkinger", extensions: ["morvaord", "csv", "txt"] }],
      }),
    );
  },
  async velgTekstfil(): Promise<string | null> {
    return førsteSti(
      await åpne({
        multiple: false,
        title: "Åpne tekst",
        filters: [{ name: "Tekst", extensions: [...TEKSTVERKTØYETS_FILER] }],
      }),
    );
  },
  async pickFiles(multiple = true, title = "Velg dokumenter"): Promise<string[] | null> {
    const v = await åpne({ multiple, title, filters: [DOKUMENTER] });
    if (v === null || v === undefined) return null;
    return Array.isArray(v) ? v : [v];
  },
  async pickFile(): Promise<string | null> {
    const v = await vert.pickFiles(false, "Velg dokument");
    return v?.[0] ?? null;
  },
  async spør(message: string, okLabel?: string, cancelLabel = "Avbryt"): Promise<boolean> {
    const ok = okLabel ?? "Yes";
    try {
      const svar = await invoke<string>("plugin:dialog|message", {
        message,
        title: "Vuzuv",
        kind: "warning",
        buttons: { ok, cancel: cancelLabel },
      });
      return svar === ok;
    } catch {
      // A question that could not be shown is a "no": leaving must never follow from a broken dialog.
      try {
        if (typeof window !== "undefined" && typeof window.confirm === "function") return window.confirm(message) === true;
      } catch {
        // no dialog at all
      }
      return false;
    }
  },
  /** `mappetittel` titles the folder chooser that stands in where the host has no chooser for both: it picks no documents. */
  async velgMappeEllerDokumenter(tittel: string, knapp: string, mappetittel: string): Promise<string[]> {
    try {
      return await kallVert<string[]>("velg_mappe_eller_dokumenter", { tittel, knapp });
    } catch (e) {
      // Without the combined chooser here, the folder chooser; its own failure is the caller's.
      if (!erIkkeIUtgaven(e)) throw e;
      const mappe = await vert.pickFolder(mappetittel);
      return mappe ? [mappe] : [];
    }
  },
  async nokkelpakkeLagreFil(pakke: string): Promise<boolean> {
    const sti = await lagre({
      title: "Lagre fil til IT",
      defaultPath: "nokkel.morvapakke",
      filters: [{ name: "Nøkkelpakke for Vuzuv", extensions: ["morvapakke"] }],
    });
    if (!sti) return false;
    await kallVert("nokkelpakke_lagre_fil", { sti, pakke });
    return true;
  },
  onEngine(callback: (status: unknown) => void): Promise<() => void> {
    return listen("engine", callback);
  },

  // Files and folders
  listDocuments: (root: string) => kallVert("list_documents", { root }),
  listUkjente: (root: string) => kallVert("list_ukjente", { root }),
  readFileB64: (path: string) => kallVert<string>("read_file_b64", { path }),
  // With `original` the host gives the file no more access than the file it is a copy of.
  writeFileB64: (path: string, data: string, original?: string) => kallVert("write_file_b64", { path, data, ...(original ? { original } : {}) }),
  writeTextFile: (path: string, text: string, original?: string) => kallVert("write_text_file", { path, text, ...(original ? { original } : {}) }),
  lagEksportmappe: (root: string, suffix?: string | null, navn?: string | null) =>
    kallVert<string>("lag_eksportmappe", { root, suffix: suffix ?? null, navn: navn ?? null }),
  openFolder: (path: string) => kallVert("open_export_dir", { path }),
  egneVentende: () => kallVert("egne_ventende"),
  apneVentende: () => kallVert("apne_ventende"),
  rorMappe: () => kallVert("ror_mappe"),
  rorNokkel: () => kallVert("ror_nokkel"),
  listRor: () => kallVert("list_ror"),

  // Backups
  sikkerhetskopiPlass: (root: string, filer: string[]) => kallVert("sikkerhetskopi_plass", { root, filer }),
  sikkerhetskopiLag: (root: string, filer: string[]) => kallVert("sikkerhetskopi_lag", { root, filer }),
  sikkerhetskopiListe: () => kallVert("sikkerhetskopi_liste"),
  sikkerhetskopiSlett: (id: string) => kallVert("sikkerhetskopi_slett", { id }),
  sikkerhetskopiGjenopprett: (id: string) => kallVert("sikkerhetskopi_gjenopprett", { id }),

  // Images and the sentence model
  // Without faces for a reading of the text alone (the face step costs more than the OCR on a page).
  analyserBilde: (data: string, ansikter = true) => kallVert("analyser_bilde", ansikter ? { data } : { data, ansikter }),
  pdfInfo: (path: string) => kallVert<Pdfinfo>("pdf_info", { path }),
  /** One PDF page (from 0) as a PNG data URL, with every character's position. */
  pdfSide: (path: string, side: number, skala: number, merknader: boolean) => kallVert<Pdfsidesvar>("pdf_side", { path, side, skala, merknader }),
  setningStatus: () => kallVert<boolean>("setning_status"),
  setningPoeng: (setninger: string[]) => kallVert<number[]>("setning_poeng", { setninger }),

  // Local language engines
  engineStatus: () => kallVert("engine_status"),
  engineStart: (modelPath?: string | null) => kallVert("engine_start", { modelPath: modelPath ?? null }),
  engineStop: () => kallVert("engine_stop"),
  engineGenerate: (prompt: string, pelk = false, form?: unknown) =>
    kallVert("engine_generate", { prompt, pelk, form: form ?? null }),
  finnPelkModell: () => kallVert("finn_pelk_modell"),
  quorStatus: () => kallVert("quor_status"),
  quorStart: () => kallVert("quor_start"),
  quorStop: () => kallVert("quor_stop"),
  quorFinn: (text: string) => kallVert("quor_finn", { text }),

  // Code keys and the number book
  kodenokkelId: () => kallVert("kodenokkel_id"),
  kodenokkelTidligereId: () => kallVert("kodenokkel_tidligere_id"),
  kodenokkelAlleId: () => kallVert("kodenokkel_alle_id"),
  kodenokkelKoder: (sporsmal: unknown) => kallVert("kodenokkel_koder", { sporsmal }),
  kodenokkelKrypter: (sporsmal: unknown) => kallVert("kodenokkel_krypter", { sporsmal }),
  kodenokkelDekrypter: (sporsmal: unknown) => kallVert("kodenokkel_dekrypter", { sporsmal }),
  kodenokkelLukk: (data: unknown) => kallVert("kodenokkel_lukk", { data }),
  kodenokkelApne: (data: unknown) => kallVert("kodenokkel_apne", { data }),
  kodenokkelNummerbok: () => kallVert("kodenokkel_nummerbok"),
  nummerbokLes: () => kallVert("nummerbok_les"),
  nummerbokSkriv: (json: string) => kallVert("nummerbok_skriv", { json }),

  // Pseudonym keys
  pseudonymFinnes: () => kallVert<boolean>("pseudonym_finnes"),
  pseudonymEksporter: (
    passfrase: string,
    nokkelId: string,
    laget: string,
    sti: string,
    ansvarligPassfrase?: string | null,
  ) =>
    kallVert("pseudonym_eksporter", {
      passfrase,
      nokkelId,
      laget,
      sti,
      ansvarligPassfrase: nullHvisTom(ansvarligPassfrase),
    }),
  pseudonymOrd: (ansvarligPassfrase?: string | null) =>
    kallVert("pseudonym_ord", { ansvarligPassfrase: nullHvisTom(ansvarligPassfrase) }),
  pseudonymNokkelfilHode: (sti: string) => kallVert("pseudonym_nokkelfil_hode", { sti }),
  pseudonymImporterFil: (sti: string, passfrase: string) => kallVert("pseudonym_importer_fil", { sti, passfrase }),
  pseudonymInstaller: (nokkel: string) => kallVert("pseudonym_installer", { nokkel }),
  samarbeidFjern: (id: string) => kallVert("samarbeid_fjern", { id }),

  // Organisation
  nokkelStatus: () => kallVert("nokkel_status"),
  virksomhetOpprett: (navn: string, passfrase: string) => kallVert("virksomhet_opprett", { navn, passfrase }),
  innmeldingForesporsel: (navn: string) => kallVert("innmelding_foresporsel", { navn }),
  innmeldingLes: (tekst: string) => kallVert("innmelding_les", { tekst }),
  innmeldingGodkjenn: (tekst: string, passfrase: string, kontrollkode: string) =>
    kallVert("innmelding_godkjenn", { tekst, passfrase, kontrollkode }),
  innmeldingTaIBruk: (tekst: string) => kallVert("innmelding_ta_i_bruk", { tekst }),

  // Key packages
  nokkelpakkeLag: (passfrase: string) => kallVert("nokkelpakke_lag", { passfrase }),
  nokkelpakkeLes: (tekst: string) => kallVert("nokkelpakke_les", { tekst }),
  nokkelpakkeVentende: () => kallVert("nokkelpakke_ventende"),
  nokkelpakkeTaIBruk: (kode: string, pakke?: string | null, som?: string | null) =>
    kallVert("nokkelpakke_ta_i_bruk", { kode, pakke: pakke ?? null, som: som ?? null }),
};

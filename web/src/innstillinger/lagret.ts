// The settings store: every preference is a text under a plain key, mirrored to
// the page's storage under "vuzuv.editor." and saved whole to the host.

const PREFIKS = "vuzuv.editor.";

let verdier: Record<string, string> = {};
let skriver: ((json: string) => Promise<unknown>) | null = null;
// Keys written before the host's file was loaded: they stay in the map, so the
// next full save carries them to the host.
let førOppsett: Record<string, string> = {};

function lagring(): Storage | null {
  try {
    return typeof localStorage !== "undefined" ? localStorage : null;
  } catch {
    return null;
  }
}

/** Takes the host's stored settings and the writer that saves them whole. */
export function settOppInnstillinger(lagrede: unknown, skriv: (json: string) => Promise<unknown>): void {
  verdier = {};
  if (lagrede && typeof lagrede === "object" && !Array.isArray(lagrede)) {
    for (const [k, v] of Object.entries(lagrede)) if (typeof v === "string") verdier[k] = v;
  }
  if (!skriver) Object.assign(verdier, førOppsett);
  førOppsett = {};
  const ls = lagring();
  try {
    for (const [k, v] of Object.entries(verdier)) ls?.setItem(PREFIKS + k, v);
  } catch {
    // the mirror is only a convenience
  }
  skriver = skriv;
}

export const lagret = {
  les(nøkkel: string): string | null {
    if (Object.hasOwn(verdier, nøkkel)) return verdier[nøkkel];
    try {
      return lagring()?.getItem(PREFIKS + nøkkel) ?? null;
    } catch {
      return null;
    }
  },
  skriv(nøkkel: string, tekst: string): void {
    verdier[nøkkel] = tekst;
    if (!skriver) førOppsett[nøkkel] = tekst;
    try {
      lagring()?.setItem(PREFIKS + nøkkel, tekst);
    } catch {
      // a full or refused storage: the host's file still gets the value
    }
    skriver?.(JSON.stringify(verdier)).catch((e) => console.warn("innstillinger:", e));
  },
};

/** Discreet mode: the class `diskret` on the root element; saved unless `lagre` is false. */
export function settDiskret(på: boolean | undefined, lagre = true): void {
  const verdi = på ?? lagret.les("diskret") === "1";
  if (typeof document !== "undefined") document.documentElement.classList.toggle("diskret", verdi);
  if (lagre) lagret.skriv("diskret", verdi ? "1" : "0");
}

/** For tests: forget the map, the writer and the keys written before set-up. */
export function _nullstillInnstillinger(): void {
  verdier = {};
  skriver = null;
  førOppsett = {};
}

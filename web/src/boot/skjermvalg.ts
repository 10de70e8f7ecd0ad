// Which screen the page mounts: the older single-window screen only when the
// page's storage holds "1" under its flag (nothing in the app sets it).

export const GAMMEL_APP_NØKKEL = "vuzuv.gammelApp";

export function gammelAppValgt(lager: () => Pick<Storage, "getItem"> | null | undefined = () => localStorage): boolean {
  try {
    return lager()?.getItem(GAMMEL_APP_NØKKEL) === "1";
  } catch {
    return false;
  }
}

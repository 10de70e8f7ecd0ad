// A plain text too large to hold whole (documents/tekstblokker.ts). The scan
// detects it block by block, with the end of the block before in front, and
// keeps only the findings at their places in the whole text. The copy reads
// the same blocks again, codes each with the run's search list (a name found
// once is replaced everywhere), hands the host the copy in parts, reads it
// back part by part for the verifier, and only then has it laid in place.
import type { Funn } from "../detect/funn";
import { forMangeFunn, kant, lesTekstdeler, stortekstgrense, tekstblokk, type Delleser, type Tekststrom } from "../documents/tekstblokker";
import { tekstrader, type Dokumentoppforing, type Tabellrad } from "../documents/tekstuttrekk";
import { erFiltype } from "../grunn/filtyper";
import { tilBase64 } from "../grunn/tekstkoding";
import type { Kontrollresultat } from "../revisjon/kopikontroll";
import { kallVert, lesFildel, lesKopidel } from "../vert/vert";
import { ENDRET_SIDEN_LEST } from "./kildelesing";
import type { Kodemotor, Skannefil } from "./kopimaker";

/** Detection of one block (the end of the one before in front): the findings at their places in the text given. */
export type Delfinner = (tekst: string, rader: Tabellrad[] | undefined) => Promise<Funn[]>;

const kildeleser = (sti: string): Delleser => (fra, lengde) => lesFildel(sti, fra, lengde);

/** Reads and detects a text in blocks: how it was read, and its findings at their places in the whole text. */
export async function skannStortekst(
  oppføring: Pick<Dokumentoppforing, "path" | "ext" | "size">, finn: Delfinner, les: Delleser = kildeleser(oppføring.path),
): Promise<{ strøm: Tekststrom; funn: Funn[] }> {
  const funn: Funn[] = [];
  const csv = erFiltype(oppføring.ext, "csv");
  let foran = "";
  const strøm = await lesTekstdeler(les, oppføring.size, async (del) => {
    const vindu = foran + del.tekst;
    const fra = del.tegn - foran.length;
    const rader = tekstrader(vindu, csv);
    for (const f of await finn(vindu, rader.length ? rader : undefined)) {
      // Wholly in the end of the block before: found with that block.
      if (f.end <= foran.length) continue;
      funn.push({ ...f, id: `${f.id}~${del.nr}`, start: f.start + fra, end: f.end + fra });
    }
    if (funn.length > stortekstgrense.funn) throw new Error(forMangeFunn());
    foran = kant(del.tekst);
  });
  return { strøm, funn };
}

/** The copy in the host's hands while it is written in parts (`kopidel_*`). */
export interface Kopideler {
  skriv(maal: string, bytes: Uint8Array, fra: number): Promise<unknown>;
  les(maal: string, fra: number, lengde: number): Promise<Uint8Array>;
  fullfør(maal: string, original: string): Promise<unknown>;
  forkast(maal: string): Promise<unknown>;
}

export const vertensKopideler: Kopideler = {
  skriv: (path, bytes, fra) => kallVert("kopidel_skriv", { path, data: tilBase64(bytes), fra }),
  les: (path, fra, lengde) => lesKopidel(path, fra, lengde),
  fullfør: (path, original) => kallVert("kopidel_fullfor", { path, original }),
  forkast: (path) => kallVert("kopidel_forkast", { path }),
};

/**
 * Where a coded part may end in `tekst` (whose first character is `fra` of the whole): at the start of its
 * last lines, moved back before any finding and any occurrence of the search list that runs over it.
 */
function kuttpunkt(tekst: string, fra: number, funn: readonly Funn[], motor: Kodemotor, fileId: string): number {
  let kutt = tekst.length - kant(tekst).length;
  for (let flyttet = true; flyttet && kutt > 0; ) {
    flyttet = false;
    const g = fra + kutt;
    for (const f of funn) {
      if (f.start >= fra && f.start < g && f.end > g) {
        kutt = f.start - fra;
        flyttet = true;
      }
    }
    const vindu = Math.max(0, kutt - tekstblokk.kant);
    for (const s of motor.finner(fileId)(tekst.slice(vindu))) {
      if (s.start + vindu < kutt && s.end + vindu > kutt) {
        kutt = s.start + vindu;
        flyttet = true;
      }
    }
  }
  return kutt;
}

/**
 * Writes the coded copy of a text read in blocks to `maal` in the host's part file: each block with what the
 * one before left uncoded in front. `funn`: the file's findings; `merke`: the copy starts with a byte-order mark;
 * `hale`: what follows the text (a code list), given what was written. Answers the parts' lengths in bytes.
 */
export async function skrivStortekst(
  fil: Skannefil & { strøm: Tekststrom; size: number }, maal: string, motor: Kodemotor, deler: Kopideler,
  valg: { funn: readonly Funn[]; merke?: boolean; hverDel?: (kodet: string) => Promise<void>; hale?: () => Promise<string> },
  les: Delleser = kildeleser(fil.path),
): Promise<number[]> {
  const koder = new TextEncoder();
  const lengder: number[] = [];
  let skrevet = 0;
  const legg = async (tekst: string) => {
    if (!tekst) return;
    const bytes = koder.encode(tekst);
    await deler.skriv(maal, bytes, skrevet);
    skrevet += bytes.length;
    lengder.push(bytes.length);
  };
  const kod = async (tekst: string, fra: number) => {
    // Coded again as a whole text is: a code put in may free a name it stood beside (a street name's first name).
    const lag = async () => motor.navn(motor.kodDel!(fil.id, tekst, fra));
    const kodet = motor.forsegl ? await motor.forsegl(lag) : await lag();
    await valg.hverDel?.(kodet);
    return kodet;
  };
  const egne = valg.funn.filter((f) => f.fileId === fil.id && f.accepted);
  let bære = valg.merke ? "\ufeff" : "";
  let bæreFra = valg.merke ? -1 : 0;
  const siste = fil.strøm.grenser.length - 1;
  const lest = await lesTekstdeler(les, fil.size, async (del) => {
    const tekst = bære + del.tekst;
    const kutt = del.nr === siste ? tekst.length : kuttpunkt(tekst, bæreFra, egne, motor, fil.id);
    await legg(await kod(tekst.slice(0, kutt), bæreFra));
    bære = tekst.slice(kutt);
    bæreFra += kutt;
  }, fil.strøm.grenser);
  if (lest.sjekksum !== fil.strøm.sjekksum) throw new Error(ENDRET_SIDEN_LEST);
  if (valg.hale) await legg(await valg.hale());
  return lengder;
}

/** The copy read back part by part as the host holds it, each part with the end of the one before in front. */
export async function kontrollerStortekst(
  maal: string, lengder: readonly number[], deler: Kopideler, kontroller: (bytes: Uint8Array) => Promise<Kontrollresultat>,
): Promise<Kontrollresultat> {
  const ut: Kontrollresultat = { rester: [], merknader: [], ulest: [] };
  let fra = 0;
  let foran = new Uint8Array(0);
  for (const lengde of lengder) {
    const del = await deler.les(maal, fra, lengde);
    if (del.length !== lengde) throw new Error("kopien lot seg ikke lese tilbake");
    const bytes = new Uint8Array(foran.length + del.length);
    bytes.set(foran);
    bytes.set(del, foran.length);
    const r = await kontroller(bytes);
    ut.rester.push(...r.rester);
    ut.merknader.push(...r.merknader.filter((m) => !ut.merknader.includes(m)));
    ut.ulest.push(...r.ulest.filter((m) => !ut.ulest.includes(m)));
    // From a line start: a UTF-8 character is never cut.
    const nl = del.indexOf(0x0a, Math.max(0, del.length - tekstblokk.kant));
    foran = nl >= 0 ? del.slice(nl + 1) : new Uint8Array(0);
    fra += lengde;
  }
  return ut;
}

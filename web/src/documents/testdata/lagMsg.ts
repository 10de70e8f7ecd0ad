// Builds Outlook .msg files for tests with SheetJS' compound-file writer, in
// the published layout: variable-size properties as "__substg1.0_" streams,
// four-byte ones in each storage's "__properties_version1.0" table, recipient
// and attachment storages, and embedded messages.
import CFB from "cfb";

export interface MsgMottaker {
  navn?: string;
  adresse?: string;
  /** 1 To, 2 Cc, 3 Bcc */
  type: 1 | 2 | 3;
}

export interface MsgVedlegg {
  langtNavn?: string;
  kortNavn?: string;
  visningsnavn?: string;
  data?: Uint8Array;
  melding?: MsgSpek;
}

export interface MsgSpek {
  avsender?: { navn?: string; adresse?: string };
  mottakere?: MsgMottaker[];
  emne?: string;
  kropp?: string;
  html?: { bytes: Uint8Array; kodeside?: number };
  visningTil?: string;
  vedlegg?: MsgVedlegg[];
  /** The recipient type as a binary stream, as some writers keep it, instead of the table. */
  mottakertypeSomStrøm?: boolean;
}

const utf16 = (t: string) => new Uint8Array(Buffer.from(t, "utf16le"));

/** A fixed-size property table: a header of the storage's size, then 16-byte entries. */
function egenskapstabell(hode: number, verdier: [number, number, number][]): Uint8Array {
  const b = new Uint8Array(hode + 16 * verdier.length);
  const v = new DataView(b.buffer);
  verdier.forEach(([id, type, verdi], i) => {
    const p = hode + 16 * i;
    v.setUint16(p, type, true);
    v.setUint16(p + 2, id, true);
    v.setUint32(p + 4, 6, true); // readable, writable
    v.setUint32(p + 8, verdi, true);
  });
  return b;
}

type Fil = [string, Uint8Array];

function melding(spek: MsgSpek, sti: string, hode: number): Fil[] {
  const filer: Fil[] = [];
  const tekst = (id: string, t: string | undefined) => t !== undefined && filer.push([`${sti}__substg1.0_${id}001F`, utf16(t)]);
  const faste: [number, number, number][] = [];
  tekst("001A", "IPM.Note");
  tekst("0037", spek.emne);
  tekst("0E1D", spek.emne);
  tekst("0C1A", spek.avsender?.navn);
  tekst("5D01", spek.avsender?.adresse);
  tekst("0C1F", spek.avsender?.adresse);
  // Outlook's display lists hold the names of each kind.
  const liste = (type: number) => (spek.mottakere ?? []).filter((m) => m.type === type).map((m) => m.navn ?? m.adresse).join("; ");
  tekst("0E04", spek.visningTil ?? liste(1));
  tekst("0E03", liste(2));
  tekst("0E02", liste(3));
  tekst("1000", spek.kropp);
  if (spek.html) {
    filer.push([`${sti}__substg1.0_10130102`, spek.html.bytes]);
    if (spek.html.kodeside) faste.push([0x3fde, 0x0003, spek.html.kodeside]);
  }
  (spek.mottakere ?? []).forEach((m, i) => {
    const r = `${sti}__recip_version1.0_#${i.toString(16).toUpperCase().padStart(8, "0")}/`;
    if (m.navn !== undefined) filer.push([`${r}__substg1.0_3001001F`, utf16(m.navn)]);
    if (m.adresse !== undefined) {
      filer.push([`${r}__substg1.0_39FE001F`, utf16(m.adresse)]);
      filer.push([`${r}__substg1.0_3003001F`, utf16(m.adresse)]);
    }
    if (spek.mottakertypeSomStrøm) filer.push([`${r}__substg1.0_0C150102`, new Uint8Array([m.type, 0, 0, 0])]);
    filer.push([`${r}__properties_version1.0`, egenskapstabell(8, spek.mottakertypeSomStrøm ? [] : [[0x0c15, 0x0003, m.type]])]);
  });
  (spek.vedlegg ?? []).forEach((a, i) => {
    const v = `${sti}__attach_version1.0_#${i.toString(16).toUpperCase().padStart(8, "0")}/`;
    if (a.langtNavn !== undefined) filer.push([`${v}__substg1.0_3707001F`, utf16(a.langtNavn)]);
    if (a.kortNavn !== undefined) filer.push([`${v}__substg1.0_3704001F`, utf16(a.kortNavn)]);
    if (a.visningsnavn !== undefined) filer.push([`${v}__substg1.0_3001001F`, utf16(a.visningsnavn)]);
    if (a.data) filer.push([`${v}__substg1.0_37010102`, a.data]);
    filer.push([`${v}__properties_version1.0`, egenskapstabell(8, [[0x3705, 0x0003, a.melding ? 5 : 1]])]);
    if (a.melding) filer.push(...melding(a.melding, `${v}__substg1.0_3701000D/`, 24));
  });
  const antall = [spek.mottakere?.length ?? 0, spek.vedlegg?.length ?? 0];
  const tabell = egenskapstabell(hode, faste);
  if (hode >= 24) {
    const dv = new DataView(tabell.buffer);
    dv.setUint32(8, antall[0], true);
    dv.setUint32(12, antall[1], true);
    dv.setUint32(16, antall[0], true);
    dv.setUint32(20, antall[1], true);
  }
  filer.push([`${sti}__properties_version1.0`, tabell]);
  return filer;
}

/** The bytes of a .msg file for the given message. */
export function lagMsg(spek: MsgSpek): Uint8Array {
  const cfb = CFB.utils.cfb_new();
  // Storages first, so the embedded message's storage exists before its streams.
  const filer = melding(spek, "/", 32);
  filer.push(["/__nameid_version1.0/__substg1.0_00020102", new Uint8Array(0)]);
  for (const [sti, data] of filer) CFB.utils.cfb_add(cfb, sti, Buffer.from(data));
  return new Uint8Array(CFB.write(cfb, { type: "buffer", fileType: "cfb" }) as Buffer);
}

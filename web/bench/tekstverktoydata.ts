// The text tool's bench input, shared by the Node bench and the one in the real
// web view: 1 MB of generated text with 5,000 planted values (names, phone
// numbers, e-mail addresses, own markings) and 200 own markings, and the same
// text as a 3.9 MB web page of the kind an office program puts on the clipboard.
import type { Egenmerking } from "../src/documents/egnemerkinger";

const FORNAVN = ["Kari", "Ola", "Per", "Lise", "Anne", "Jonas", "Ingrid", "Emma", "Lars", "Sofie"];
const ETTERNAVN = ["Nordmann", "Hansen", "Johansen", "Olsen", "Larsen", "Andersen", "Berg", "Haugen"];
const FYLL = "Saken gjelder søknad om tilskudd til tiltak i kommunen, og vedtaket ble sendt i posten. ";

function tilfeldig(frø: number) {
  let x = frø;
  return () => (x = (x * 1103515245 + 12345) % 2147483648) / 2147483648;
}

export function lagTekst(): { tekst: string; egne: Egenmerking[] } {
  const r = tilfeldig(7);
  const egne: Egenmerking[] = Array.from({ length: 200 }, (_, i) => ({ verdi: `Kodenavn${i}`, type: "annet" }));
  const deler: string[] = [];
  let plantet = 0;
  let lengde = 0;
  while (lengde < 1_000_000) {
    let avsnitt = FYLL.repeat(1 + Math.floor(r() * 2));
    if (plantet < 5000) {
      const valg = plantet % 4;
      const navn = `${FORNAVN[Math.floor(r() * FORNAVN.length)]} ${ETTERNAVN[Math.floor(r() * ETTERNAVN.length)]}`;
      avsnitt +=
        valg === 0 ? `Kontakt ${navn} om dette. ` :
        valg === 1 ? `Ring ${90000000 + Math.floor(r() * 9999999)} i dag. ` :
        valg === 2 ? `Skriv til ${navn.toLowerCase().replace(" ", ".")}@eksempel.no snart. ` :
        `Dette gjelder ${egne[plantet % 200].verdi} videre. `;
      plantet += 1;
    }
    deler.push(avsnitt);
    lengde += avsnitt.length + 1;
  }
  return { tekst: deler.join("\n"), egne };
}

const escHtml = (s: string) => s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");

/** The text as an office program's web page: a styled paragraph per line, a styled run per sentence, script and handlers. */
export function lagSide(tekst: string): string {
  const avsnitt = tekst.split("\n").map((linje, i) => {
    const løp = linje
      .split(/(?<=\. )/)
      .map((s) => `<span lang="NO-BOK" style="font-size: 11pt; font-family: Calibri, sans-serif; color: #1f1f1f; mso-ansi-language: NO-BOK">${escHtml(s)}</span>`)
      .join("");
    return `<p class="MsoNormal a${i % 7}" style="margin: 0cm 0cm 8pt; line-height: 107%; font-size: 11pt; font-family: Calibri, sans-serif; mso-pagination: widow-orphan" onclick="x()">${løp}</p>\n`;
  });
  return `<!doctype html><html><head><meta charset="utf-8"><style>p.MsoNormal{margin:0}</style><script>var x=1</script></head><body lang="NO-BOK">${avsnitt.join("")}</body></html>`;
}

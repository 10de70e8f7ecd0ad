// The coder benchmark's text: about `mb` MB of Norwegian sentences with 5,000
// listed values planted (names with variants, fnr, phones, e-mails,
// addresses). Shared by bench/koder.ts and the finder's recorded answers.
import type { Funn, Funntypeid } from "../src/detect/funn";
import { etternavnliste } from "../src/detect/leksikon/etternavn.data";
import { fornavnliste } from "../src/detect/leksikon/fornavn.data";
import { lagFnr, tilfeldig } from "../src/detect/provetall";
import { funn as lagFunn } from "../src/koder/testfunn";
import { setninger } from "./norsktekst";

export function kodertekst(mb: number): { tekst: string; verdier: [Funntypeid, string][]; funn: Funn[] } {
  const r = tilfeldig(11);
  const velg = <T>(l: readonly T[]) => l[Math.floor(r() * l.length)];
  const fornavn = fornavnliste.split(/\s+/).filter(Boolean);
  const etternavn = etternavnliste.split(/\s+/).filter(Boolean);
  const gater = ["Storgata", "Kirkeveien", "Skolegata", "Bjørkeveien", "Fjordgata", "Solbakken"];

  // 1,000 of each kind: 5,000 listed values.
  const verdier: [Funntypeid, string][] = [];
  for (let i = 0; i < 1000; i++) {
    verdier.push(["person", `${velg(fornavn)} ${velg(etternavn)}`]);
    verdier.push(["fnr", lagFnr(r)]);
    verdier.push(["phone", String(40000000 + Math.floor(r() * 59999999))]);
    verdier.push(["email", `bruker${i}.${velg(etternavn).toLowerCase()}@eksempel.no`]);
    verdier.push(["address", `${velg(gater)} ${1 + (i % 120)}`]);
  }

  function skrivemåte(type: Funntypeid, v: string): string {
    if (type === "person") {
      const [f, e] = v.split(" ");
      return velg([v, v, e, v.toUpperCase(), `${e}, ${f}`, `${v}s`, `${f} ${e[0]}.`]);
    }
    if (type === "fnr") return velg([v, `${v.slice(0, 6)} ${v.slice(6)}`]);
    if (type === "phone") return velg([v, `${v.slice(0, 3)} ${v.slice(3, 5)} ${v.slice(5)}`, `+47 ${v}`]);
    return v;
  }

  const deler: string[] = [];
  let lengde = 0;
  while (lengde < mb * 1024 * 1024) {
    const avsnitt: string[] = [];
    for (let i = 0; i < 4; i++) {
      if (r() < 0.3) {
        const [type, v] = velg(verdier);
        avsnitt.push(`Vi har snakket med ${skrivemåte(type, v)} om saken.`);
      } else avsnitt.push(velg(setninger));
    }
    const s = avsnitt.join(" ") + "\n\n";
    deler.push(s);
    lengde += s.length;
  }
  return { tekst: deler.join(""), verdier, funn: verdier.map(([type, text]) => lagFunn(type, text)) };
}

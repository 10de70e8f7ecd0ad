// Writes the detector's word-list and dictionary modules.
// Usage: node generer.mjs <folder with morf.att and gen.att> <web/src/detect>
import { writeFileSync, mkdirSync, existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { stier } from "./att.mjs";
import { pakkOrdbok } from "./ordbok.mjs";
import { apertiumNavn, fakerFornavn, phpFornavn } from "./kilder.mjs";
import { byggNavnelister } from "./navn.mjs";
import { byggKodeordliste } from "./kodeord.mjs";
import { skrivSensitivtabell } from "./sensitiv.mjs";

const [dumper, detect] = process.argv.slice(2);
if (!dumper || !detect) throw new Error("bruk: node generer.mjs <mappe med dumpene> <web/src/detect>");

const HODE = "// Generert av scripts/generer-ordlister fra pakkede data (kildene står i NOTICE).\n// Ikke rediger for hånd: endre generatoren og kjør den på nytt.\n";

// A blank-separated list, wrapped so that a change shows as a small diff.
function liste(ord) {
  const linjer = [];
  let linje = "";
  for (const o of ord) {
    if (/[\s`$\\]/.test(o)) throw new Error(`ugyldig oppføring: ${o}`);
    if (linje && linje.length + 1 + o.length > 100) { linjer.push(linje); linje = o; } else linje = linje ? `${linje} ${o}` : o;
  }
  if (linje) linjer.push(linje);
  return "`\n" + linjer.join("\n") + "\n`";
}

function skriv(fil, eksporter) {
  const tekst = HODE + Object.entries(eksporter).map(([navn, v]) => `\nexport const ${navn} =${v.kommentar ? ` // ${v.kommentar}` : ""}\n  ${v.tekst};\n`).join("");
  writeFileSync(fil, tekst);
  console.log(`${fil}: ${tekst.length} tegn`);
}

const morf = [...stier(join(dumper, "morf.att"))];
function* alle() {
  yield* morf;
  for (const [analyse, form] of stier(join(dumper, "gen.att"))) yield [form, analyse];
}
const ordbok = pakkOrdbok(alle());
const l = byggNavnelister(apertiumNavn(morf), ordbok.former, ordbok.grunnformer);
// How many of Norway's common first names the lists hold only as second-tier names, or not at all.
{
  const sterke = new Set([...l.fornavnliste, ...l.vanligeFornavn, ...l.fornavnUtland]), svake = new Set(l.fornavnSvake);
  for (const [kilde_, navn] of [["faker nb_NO", fakerFornavn("nb_NO")], ["php-faker nb_NO", phpFornavn("nb_NO")]]) {
    const ute = [...new Set(navn)].filter((n) => !sterke.has(n));
    console.log(`${kilde_}: ${new Set(navn).size} fornavn, ${ute.filter((n) => svake.has(n)).length} på andre rang, ${ute.filter((n) => !svake.has(n)).length} mangler`);
  }
}
skrivSensitivtabell(morf, detect, HODE.replace("fra pakkede data", "fra pakkede data og scripts/ordlister/sensitiv/"));

mkdirSync(join(detect, "ordbok"), { recursive: true });
mkdirSync(join(detect, "leksikon"), { recursive: true });
const str = (t) => JSON.stringify(t);
skriv(join(detect, "ordbok", "regler.data.ts"), {
  bøyningsregler: { kommentar: `${ordbok.regler.length} regler S>D`, tekst: str(ordbok.regler.join(" ")) },
  bøyningsmønstre: { kommentar: `${ordbok.mønstre.length} mønstre`, tekst: str(ordbok.mønstre.join(",")) },
});
skriv(join(detect, "ordbok", "grunnformer.data.ts"), {
  grunnformtekst: { kommentar: `${ordbok.antallGrunnformer} grunnformer, framkodet`, tekst: "`\n" + ordbok.linjer.join("\n") + "\n`" },
});
const med = (navn) => ({ kommentar: `${new Set(l[navn]).size} navn`, tekst: liste(l[navn]) });
skriv(join(detect, "leksikon", "fornavn.data.ts"), {
  fornavnliste: med("fornavnliste"), vanligeFornavn: med("vanligeFornavn"), fornavnAscii: med("fornavnAscii"),
  fornavnSvake: med("fornavnSvake"), ordlikeFornavn: med("ordlikeFornavn"), fornavnUtland: med("fornavnUtland"),
});
skriv(join(detect, "leksikon", "etternavn.data.ts"), {
  etternavnliste: med("etternavnliste"), vanligeEtternavn: med("vanligeEtternavn"), etternavnAscii: med("etternavnAscii"),
  etternavnSvake: med("etternavnSvake"), ostasiatiskeEtternavn: med("ostasiatiskeEtternavn"),
  vietnamesiskeEtternavn: med("vietnamesiskeEtternavn"), vietnamesiskeForledd: med("vietnamesiskeForledd"),
  etternavnUtland: med("etternavnUtland"),
});
skriv(join(detect, "leksikon", "ord.data.ts"), { navneordSomOrd: med("navneordSomOrd"), tvetydigeNavn: med("tvetydigeNavn") });
skriv(join(detect, "leksikon", "steder.data.ts"), {
  stedsnavn: med("stedsnavn"),
  stedsfraser: { kommentar: `${l.stedsfraser.length} ordpar, _ mellom ordene`, tekst: liste(l.stedsfraser) },
  landOgHovedsteder: { kommentar: `${l.landOgHovedsteder.length} land og hovedsteder, også der et navn heter det samme`, tekst: liste(l.landOgHovedsteder) },
});

// The key word list lives with the pseudonym code, beside detect.
const navn = new Set();
for (const kilde of [...Object.values(apertiumNavn(morf)), l.fornavnliste, l.vanligeFornavn, l.etternavnliste, l.vanligeEtternavn]) {
  for (const n of kilde) navn.add(n.toLocaleLowerCase("nb-NO"));
}
const kodeord = byggKodeordliste(morf, navn);
// Keys already written down use the committed list: once written it is never
// replaced, only reported when the sources would now choose other words.
const kodeordfil = join(detect, "..", "grunn", "ordliste.data.ts");
mkdirSync(join(detect, "..", "grunn"), { recursive: true });
if (!existsSync(kodeordfil)) skriv(kodeordfil, { kodeordtekst: { kommentar: `${kodeord.length} ord`, tekst: liste(kodeord) } });
else {
  const fast = new Set(readFileSync(kodeordfil, "utf8").split("`")[1].split(/\s+/).filter(Boolean));
  const nye = kodeord.filter((o) => !fast.has(o)).length;
  console.log(`${kodeordfil}: beholdt (${nye ? `kildene ville nå valgt ${nye} andre ord` : "uendret"})`);
}

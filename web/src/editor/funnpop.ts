// The review screen's popovers over a word: words offered for hiding (a
// candidate), a marked place, and words chosen together. Here their markup and
// their place by the word; the screen opens and closes them and acts on their
// buttons (`data-act`).
import type { Funntypeid } from "../detect/funn";
import type { Merkelappfil } from "../documents/merkelapper";
import { escapeHtml as esc, flertall } from "../grunn/sma";
import { byggGjennomgang, opplysningFor, visningsmerke, type Gjennomgangsmodell, type Opplysning, type Sted } from "../retningslinjer/gjennomgang";
import { leggTilHandfunn, type Register, type Status } from "../retningslinjer/register";
import { personerSomHeter, type Kandidat } from "./gjennomgangstilstand";
import { korttype } from "./tekster";
import type { Kodeform } from "./tilstand";

/** The types a candidate may be given in its popover. */
const TYPEVALG: Funntypeid[] = ["person", "fnr", "phone", "email", "address", "kontonr", "health", "annet"];

/** The three words of a place's status as the screen says them. */
const HER: Record<Status, string> = { bytt: "skjules", behold: "får stå", sjekk: "uavklart" };

/** «Skjul i hele mappen»: where the value would be hidden, tried on the register as it stands, or the code it already has. */
export function kandidatPopHtml(k: Kandidat, ut: Gjennomgangsmodell, lager: Register, filer: readonly Merkelappfil[]): string {
  const e = opplysningFor(ut, k.type, k.verdi);
  const typer = TYPEVALG.map(
    (t) => `<button type="button" class="chip${t === k.type ? " på" : ""}" data-act="kand-type" data-type="${t}">${esc(korttype(t))}</button>`,
  ).join("");
  let midt: string;
  let knapper: string;
  if (e) {
    midt = `<p>Allerede merket som [${esc(visningsmerke(e))}].</p>`;
    knapper = `<button type="button" class="knapp hoved" data-act="kand-gjennom">Gå gjennom <kbd>↵</kbd></button>`;
  } else {
    const prøve = byggGjennomgang(leggTilHandfunn(lager, { fil: k.fil ?? k.doc, start: k.s, end: k.e, tekst: k.verdi, type: k.type }, "gjennom"), filer);
    const ny = opplysningFor(prøve, k.type, k.verdi);
    const steder = ny ? prøve.steder.filter((s) => s.ent === ny.id) : [];
    const antallFiler = new Set(steder.map((s) => s.fil)).size;
    const vanskelige = steder.filter((s) => s.vanskelig).length;
    const former = new Map<string, number>();
    for (const s of steder) former.set(s.tekst, (former.get(s.tekst) ?? 0) + 1);
    midt = `<p class="pop-antall">${esc(flertall(steder.length, "sted", "steder"))} i ${esc(flertall(antallFiler, "fil", "filer"))}${vanskelige ? ` · ${vanskelige} uavklart` : ""}</p>
<ul class="pop-former">${[...former].map(([t, n]) => `<li>${esc(t)} <span>${n}</span></li>`).join("")}</ul>`;
    knapper = `<button type="button" class="knapp hoved" data-act="kand-gjennom">Gå gjennom <kbd>↵</kbd></button>
<button type="button" class="knapp" data-act="kand-alle">Skjul alle <kbd>A</kbd></button>
<button type="button" class="knapp" data-act="kand-senere">Senere <kbd>S</kbd></button>`;
  }
  return `<h3>Skjul i hele mappen</h3><p class="pop-verdi">«${esc(k.verdi)}»</p><div class="chips">${typer}</div>${midt}<div class="pop-knapper">${knapper}</div>
<p class="pop-fot"><kbd>⇧</kbd> <kbd>←</kbd> <kbd>→</kbd> endre utvalget</p>`;
}

/** A marked place: its code, why it is unresolved, who a shared name may be, and what can be done here and everywhere. */
export function stedPopHtml(s: Sted, ut: Gjennomgangsmodell, kodeform: Kodeform, fullKode?: (e: Opplysning) => string): string {
  const e = ut.opplysninger[s.ent];
  const alle = ut.steder.filter((x) => x.ent === e.id);
  const alleStår = alle.every((x) => x.st === "behold");
  const kilde = e.kilde === "skann" ? "skanningen" : e.kilde === "liste" ? "deg før (egne merkinger)" : "deg";
  const grunn = s.st === "sjekk" && s.tvil ? s.tvil : e.kontor && s.st === "behold" ? "Kontorets egne opplysninger. Får stå som standard." : "";
  const andrePersoner = e.type === "person" && Object.values(ut.opplysninger).some((x) => x.type === "person" && !x.kontor && x.id !== e.id);
  const kandidater = s.st === "sjekk" ? personerSomHeter(ut, e) : [];
  const full = kodeform === "full" ? `<p class="pop-full">${esc(fullKode?.(e) ?? e.token)}</p>` : "";
  return `<h3><span class="pille ${s.st}">${esc(alleStår ? "Får stå" : visningsmerke(e))}</span> «${esc(e.verdi)}»</h3>${full}
${grunn ? `<p class="pop-grunn">${esc(grunn)}</p>` : ""}${kandidater.length > 1 ? `<ul class="pop-former pop-kandidater">${kandidater.map((x, i) => `<li><button type="button" class="lenke" data-act="velg-person" data-ent="${esc(x.id)}">${esc(x.verdi)} <span>[${esc(visningsmerke(x))}]</span>${i < 9 ? ` <kbd>${i + 1}</kbd>` : ""}</button></li>`).join("")}</ul>` : ""}
<p class="pop-sum">Her: <b>${HER[s.st]}</b> · funnet av ${kilde} · ${esc(flertall(alle.length, "sted", "steder"))} i mappen</p>
<div class="pop-knapper">
<button type="button" class="knapp hoved" data-act="sted" data-h="skjul-her">Skjul her <kbd>↵</kbd></button>
<button type="button" class="knapp" data-act="sted" data-h="la-sta-her">La stå her <kbd>B</kbd></button>
</div>
<div class="pop-lenker">
<button type="button" class="lenke" data-act="sted" data-h="ga-gjennom">${alle.length > 1 ? `Gå gjennom alle ${alle.length}` : "Gå gjennom"} <kbd>G</kbd></button>
<button type="button" class="lenke" data-act="sted" data-h="la-sta-alle">La stå alle steder</button>
${andrePersoner ? `<button type="button" class="lenke" data-act="sted" data-h="bare-denne" title="Til innsyn i egne opplysninger: denne personen står, alle andre skjules">La bare denne personen stå</button>` : ""}
<button type="button" class="lenke" data-act="sted" data-h="fjern">Fjern merkingen</button>
${e.kilde === "liste" ? `<button type="button" class="lenke" data-act="sted" data-h="ta-bort-egen" title="Skjules ikke lenger i nye tekster og mapper">Ta bort fra egne merkinger</button>` : ""}
</div>`;
}

/** Words chosen together: their values, one type for all or each its own, and what to do with them. */
export function flervalgPopHtml(kand: readonly Kandidat[]): string {
  return `<h3>${esc(flertall(kand.length, "valgt", "valgt"))}</h3><ul class="pop-former">${kand.map((k) => `<li>«${esc(k.verdi)}» <span>${esc(korttype(k.type))}</span></li>`).join("")}</ul>
<div class="chips"><button type="button" class="chip på" data-act="multi-type" data-type="">Automatisk</button>${TYPEVALG.map((t) => `<button type="button" class="chip" data-act="multi-type" data-type="${t}">${esc(korttype(t))}</button>`).join("")}</div>
<div class="pop-knapper"><button type="button" class="knapp hoved" data-act="multi-alle">Skjul alle <kbd>↵</kbd></button><button type="button" class="knapp" data-act="multi-senere">Senere <kbd>S</kbd></button><button type="button" class="knapp" data-act="multi-avbryt">Avbryt <kbd>Esc</kbd></button></div>`;
}

/**
 * Where a popover of the given size stands by its word: below it, moved left to stay 12 px inside the
 * window, and above the word when there is no room below.
 */
export function popPlass(ord: { left: number; top: number; bottom: number }, pop: { bredde: number; høyde: number }, vindu: { bredde: number; høyde: number }): { left: number; top: number } {
  const left = Math.max(12, Math.min(ord.left - 12, vindu.bredde - pop.bredde - 12));
  let top = ord.bottom + 10;
  if (top + pop.høyde > vindu.høyde - 12) top = Math.max(12, ord.top - 10 - pop.høyde);
  return { left, top };
}

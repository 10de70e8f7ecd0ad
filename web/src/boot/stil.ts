// Style attributes are re-applied through the style object, so that markup
// with inline styles renders the same under a policy that refuses them.

export type Deklarasjon = { egenskap: string; verdi: string; prioritet: "" | "important" };

/** Splits a style attribute into declarations (semicolons inside quotes and brackets do not split). */
export function tolkStil(tekst: string): Deklarasjon[] {
  const deler: string[] = [];
  let nå = "";
  let sitat: string | null = null;
  let dybde = 0;
  for (let i = 0; i < tekst.length; i++) {
    const c = tekst[i];
    if (sitat) {
      nå += c;
      if (c === "\\" && i + 1 < tekst.length) nå += tekst[++i];
      else if (c === sitat) sitat = null;
      continue;
    }
    if (c === '"' || c === "'") sitat = c;
    else if (c === "(") dybde++;
    else if (c === ")") dybde = Math.max(0, dybde - 1);
    else if (c === ";" && dybde === 0) {
      deler.push(nå);
      nå = "";
      continue;
    }
    nå += c;
  }
  deler.push(nå);
  const ut: Deklarasjon[] = [];
  for (const del of deler) {
    const kolon = del.indexOf(":");
    if (kolon < 0) continue;
    const egenskap = del.slice(0, kolon).trim();
    let verdi = del.slice(kolon + 1).trim();
    let prioritet: Deklarasjon["prioritet"] = "";
    const viktig = /!\s*important\s*$/i.exec(verdi);
    if (viktig) {
      prioritet = "important";
      verdi = verdi.slice(0, viktig.index).trim();
    }
    if (egenskap && verdi) ut.push({ egenskap, verdi, prioritet });
  }
  return ut;
}

const sistBrukt = new WeakMap<Element, string>();

function brukPå(el: Element): void {
  const tekst = el.getAttribute("style");
  if (tekst === null || sistBrukt.get(el) === tekst) return;
  const stil = (el as HTMLElement).style;
  if (!stil) return;
  el.removeAttribute("style");
  for (const d of tolkStil(tekst)) stil.setProperty(d.egenskap, d.verdi, d.prioritet);
  sistBrukt.set(el, el.getAttribute("style") ?? "");
}

/**
 * Records the styles of `rot` and the elements below it as in effect: for markup built through the
 * style object (a pasted page), which the policy does not refuse. An attribute that merely reads the
 * same as the style object may be one the policy refused, so only the builder can say this.
 */
export function stilerSatt(rot: ParentNode): void {
  const merk = (el: Element) => {
    const tekst = el.getAttribute("style");
    if (tekst !== null) sistBrukt.set(el, tekst);
  };
  if (rot instanceof Element) merk(rot);
  rot.querySelectorAll("[style]").forEach(merk);
}

/** Applies to the whole document, then to every element added or restyled. */
export function overvåkStiler(doc: Document): void {
  brukPå(doc.documentElement);
  doc.querySelectorAll("[style]").forEach(brukPå);
  new MutationObserver((endringer) => {
    for (const e of endringer) {
      if (e.type === "attributes") brukPå(e.target as Element);
      else
        e.addedNodes.forEach((n) => {
          if (n.nodeType !== 1) return;
          brukPå(n as Element);
          (n as Element).querySelectorAll("[style]").forEach(brukPå);
        });
    }
  }).observe(doc.documentElement, { subtree: true, childList: true, attributes: true, attributeFilter: ["style"] });
}

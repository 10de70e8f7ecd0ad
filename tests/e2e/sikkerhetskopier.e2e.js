// Backups through the real web view: a folder written by the page is backed
// up, measured, listed, restored beside itself, read back and deleted.
(async () => {
  try {
    const arbeid = await kall("lag_arbeidsmappe");
    const mappe = await kall("lag_eksportmappe", { root: arbeid.v + "/Saker", suffix: "kilde", navn: null });
    const rot = mappe.v;
    sjekk((await kall("write_text_file", { path: rot + "/brev.txt", text: "Kari Nordmann, 01017012345" })).ok, "skriv 1");
    sjekk((await kall("write_text_file", { path: rot + "/under/notat.txt", text: "ærlig «tekst»" })).ok, "skriv 2");
    const filer = ["brev.txt", "under/notat.txt"];

    const tom = await kall("sikkerhetskopi_liste");
    sjekk(tom.ok && tom.v.length === 0, "tom liste: " + JSON.stringify(tom));
    const plass = await kall("sikkerhetskopi_plass", { root: rot, filer: [...filer, "mangler.txt"] });
    sjekk(plass.ok && plass.v.bytes === 26 + 16 && typeof plass.v.ledig === "number", "plass: " + JSON.stringify(plass));
    const ugyldig = await kall("sikkerhetskopi_plass", { root: rot, filer: ["../x"] });
    sjekk(!ugyldig.ok && ugyldig.v === "Ugyldig filsti: ../x", "plass ugyldig: " + JSON.stringify(ugyldig));

    const lag = await kall("sikkerhetskopi_lag", { root: rot, filer });
    sjekk(lag.ok && lag.v.navn === "Saker-kilde" && lag.v.kilde === rot && lag.v.filer === 2 && lag.v.bytes === 42 &&
          lag.v.kryptert === true && !("skjult" in lag.v), "lag: " + JSON.stringify(lag));
    sjekk(JSON.stringify(Object.keys(lag.v)) === '["id","navn","kilde","laget","filer","bytes","kryptert"]', "nøkler");
    const mangler = await kall("sikkerhetskopi_lag", { root: rot, filer: ["mangler.txt"] });
    sjekk(!mangler.ok && mangler.v === "Kunne ikke lese mangler.txt: Filen eller mappen finnes ikke.", "mangler: " + JSON.stringify(mangler));

    const liste = await kall("sikkerhetskopi_liste");
    sjekk(liste.ok && liste.v.length === 1 && liste.v[0].id === lag.v.id && liste.v[0].navn === "Saker-kilde", "liste: " + JSON.stringify(liste));

    const gjen = await kall("sikkerhetskopi_gjenopprett", { id: lag.v.id });
    sjekk(gjen.ok && gjen.v === arbeid.v + "/Saker-kilde (gjenopprettet)", "gjenopprett: " + JSON.stringify(gjen));
    const lest = await kall("read_file_b64", { path: gjen.v + "/under/notat.txt" });
    const tekst = lest.ok ? new TextDecoder().decode(Uint8Array.from(atob(lest.v), (c) => c.charCodeAt(0))) : "";
    sjekk(tekst === "ærlig «tekst»", "lest: " + JSON.stringify(lest));

    const ugyldigId = await kall("sikkerhetskopi_slett", { id: "12a" });
    sjekk(!ugyldigId.ok && ugyldigId.v === "Ugyldig sikkerhetskopi.", "slett ugyldig: " + JSON.stringify(ugyldigId));
    const finnesIkke = await kall("sikkerhetskopi_gjenopprett", { id: "1" });
    sjekk(!finnesIkke.ok && finnesIkke.v === "Fant ikke sikkerhetskopien.", "finnes ikke: " + JSON.stringify(finnesIkke));
    const slett = await kall("sikkerhetskopi_slett", { id: lag.v.id });
    sjekk(slett.ok && slett.v.length === 0, "slett: " + JSON.stringify(slett));
    await kall("slipp_arbeidsmappe", { sti: arbeid.v });
  } catch (e) {
    feil.push("unntak: " + (e && e.stack || e));
  }
  await kall("test_ferdig", { ok: feil.length === 0, melding: feil.join("\n") || "ok" });
})();

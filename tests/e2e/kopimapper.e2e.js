// Copy folders and the write guard through the real web view: a folder made
// beside a source, copies written into it, marked, reused, and writes outside
// this run's folders refused.
(async () => {
  try {
    const arbeid = await kall("lag_arbeidsmappe");
    sjekk(arbeid.ok && /\/vuzuv-arbeid-\d+-\d+$/.test(arbeid.v), "arbeidsmappe: " + JSON.stringify(arbeid));
    const kilde = arbeid.v + "/Rapport";
    const mappe = await kall("lag_eksportmappe", { root: kilde, suffix: "sladdet", navn: null });
    sjekk(mappe.ok && mappe.v === arbeid.v + "/Rapport-sladdet", "lag: " + JSON.stringify(mappe));
    const m = mappe.v;

    const skriv = await kall("write_text_file", { path: m + "/sub/rapport.txt", text: "renset «tekst»" });
    sjekk(skriv.ok && skriv.v === null, "skriv: " + JSON.stringify(skriv));
    const b64 = await kall("write_file_b64", { path: m + "/a.bin", data: "aGk" });
    sjekk(!b64.ok && b64.v === "Ugyldig data: Ugyldig Base64: lengden 3 går ikke opp i 4.", "b64: " + JSON.stringify(b64));
    const igjen = await kall("write_text_file", { path: m + "/sub/rapport.txt", text: "ny" });
    sjekk(igjen.ok, "erstatt: " + JSON.stringify(igjen));
    const merke = await kall("write_text_file", { path: m + "/.vuzuv", text: "{}" });
    sjekk(!merke.ok && merke.v === "Det navnet er Vuzuvs eget.", "merke: " + JSON.stringify(merke));
    const ute = await kall("write_text_file", { path: "/tmp/vuzuv-utenfor.txt", text: "x" });
    sjekk(!ute.ok && ute.v === "Vuzuv skriver bare i sin egen eksportmappe, ikke til /tmp/vuzuv-utenfor.txt.", "ute: " + JSON.stringify(ute));
    const opp = await kall("write_text_file", { path: m + "/../x.txt", text: "x" });
    sjekk(!opp.ok && opp.v.startsWith("Vuzuv skriver bare i sin egen eksportmappe"), "opp: " + JSON.stringify(opp));

    sjekk((await kall("merk_kopimappe", { sti: m, prosjekt: "prosjekt-e2e" })).ok, "merk");
    const annet = await kall("gjenbruk_eksportmappe", { sti: m, kilde, prosjekt: "annet-prosjekt" });
    sjekk(!annet.ok && annet.v === "Kopimappen hører til et annet prosjekt.", "annet: " + JSON.stringify(annet));
    const gjen = await kall("gjenbruk_eksportmappe", { sti: m, kilde, prosjekt: "prosjekt-e2e" });
    sjekk(gjen.ok && gjen.v === m, "gjenbruk: " + JSON.stringify(gjen));
    const utenIkke = await kall("merk_kopimappe", { sti: arbeid.v + "/annen", prosjekt: "p" });
    sjekk(!utenIkke.ok && utenIkke.v === "Ikke en kopimappe Vuzuv har laget nå.", "ikke kopimappe: " + JSON.stringify(utenIkke));

    sjekk((await kall("slipp_arbeidsmappe", { sti: arbeid.v })).ok, "slipp");
    const toGanger = await kall("slipp_arbeidsmappe", { sti: arbeid.v });
    sjekk(!toGanger.ok && toGanger.v === "Ikke en av Vuzuvs arbeidsmapper.", "slipp igjen: " + JSON.stringify(toGanger));
  } catch (e) {
    feil.push("unntak: " + (e && e.stack || e));
  }
  await kall("test_ferdig", { ok: feil.length === 0, melding: feil.join("\n") || "ok" });
})();

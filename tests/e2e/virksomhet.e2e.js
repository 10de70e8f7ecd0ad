// The organisation's commands through the real web view on one machine: the
// policy, the key status, a request, the organisation's creation, approval and
// apply, a key package made, read, saved and taken into use.
(async () => {
  try {
    const passfrase = "etatens lange passordfrase";
    const policy = await kall("retningslinjer_les");
    sjekk(policy.ok && policy.v === null, "retningslinjer: " + JSON.stringify(policy));
    const før = await kall("nokkel_status");
    sjekk(før.ok && før.v.rolle === "eier" && før.v.virksomhet === null && før.v.venter === false && før.v.pakke === null,
      "status før: " + JSON.stringify(før));

    const fs = await kall("innmelding_foresporsel", { navn: " Kari " });
    sjekk(fs.ok && fs.v.tekst.startsWith("VUZUV-FORESPØRSEL-") && /^[0-9A-Z]{4}-[0-9A-Z]{4}-[0-9A-Z]{4}$/.test(fs.v.kontrollkode),
      "forespørsel: " + JSON.stringify(fs));
    const les = await kall("innmelding_les", { tekst: "Hei!\n" + fs.v.tekst + "." });
    sjekk(les.ok && les.v.navn === "Kari" && "maskin" in les.v && !("kontrollkode" in les.v), "les: " + JSON.stringify(les));
    sjekk((await kall("nokkel_status")).v.venter === true, "venter ikke");

    const id = await kall("kodenokkel_id");
    sjekk(id.ok, "nøkkel: " + JSON.stringify(id));
    const opprett = await kall("virksomhet_opprett", { navn: "Etaten", passfrase });
    sjekk(opprett.ok && opprett.v.rolle === "ansvarlig" && opprett.v.virksomhet === "Etaten", "opprett: " + JSON.stringify(opprett));
    const uten = await kall("virksomhet_opprett", { navn: "Etaten" });
    sjekk(!uten.ok && uten.v.includes("missing required key passfrase"), "opprett uten frase: " + JSON.stringify(uten));

    const feilFrase = await kall("innmelding_godkjenn", { tekst: fs.v.tekst, passfrase: "feil, men lang nok", kontrollkode: fs.v.kontrollkode });
    sjekk(!feilFrase.ok && feilFrase.v === "Feil passordfrase.", "godkjenn med feil frase: " + JSON.stringify(feilFrase));
    const svar = await kall("innmelding_godkjenn", { tekst: fs.v.tekst, passfrase, kontrollkode: fs.v.kontrollkode });
    sjekk(svar.ok && svar.v.startsWith("VUZUV-INNMELDING-"), "godkjenn: " + JSON.stringify(svar));
    const tatt = await kall("innmelding_ta_i_bruk", { tekst: svar.v });
    // The organisation's key is this machine's own: it stays its key officer.
    sjekk(tatt.ok && tatt.v.venter === false && tatt.v.rolle === "ansvarlig", "ta i bruk: " + JSON.stringify(tatt));

    const pakke = await kall("nokkelpakke_lag", { passfrase });
    sjekk(pakke.ok && pakke.v.pakke.startsWith("VUZUV-NØKKELPAKKE-1.") && pakke.v.kode.length === 14, "lag: " + JSON.stringify(pakke.ok));
    const info = await kall("nokkelpakke_les", { tekst: "Lenke: https://x.no/#" + pakke.v.pakke.replace("Ø", "%C3%98") + "&a=1" });
    sjekk(info.ok && info.v.virksomhet === "Etaten" && info.v.nokkelId === id.v, "les pakke: " + JSON.stringify(info));
    const hjem = (await kall("test_lag_mappe")).v.replace(/\/kilde$/, "");
    const lagret = await kall("nokkelpakke_lagre_fil", { sti: hjem + "/etaten.morvapakke", pakke: pakke.v.pakke });
    sjekk(lagret.ok && lagret.v === null, "lagre: " + JSON.stringify(lagret));
    const igjen = await kall("nokkelpakke_lagre_fil", { sti: hjem + "/etaten.morvapakke", pakke: pakke.v.pakke });
    sjekk(!igjen.ok && igjen.v.startsWith("Filen finnes allerede."), "lagre igjen: " + JSON.stringify(igjen));

    const venter = await kall("nokkelpakke_ventende");
    sjekk(venter.ok && venter.v === null, "ventende: " + JSON.stringify(venter));
    const sin = await kall("nokkelpakke_ta_i_bruk", { kode: pakke.v.kode, pakke: pakke.v.pakke, som: "samarbeid" });
    sjekk(!sin.ok && sin.v === "Det er nøkkelen denne maskinen bruker selv.", "samarbeid med egen: " + JSON.stringify(sin));
    const auto = await kall("nokkelpakke_ta_i_bruk", { kode: pakke.v.kode.toLowerCase(), pakke: pakke.v.pakke, som: null });
    sjekk(auto.ok && auto.v.rolle === "ansvarlig" && Array.isArray(auto.v.samarbeid), "automatisk: " + JSON.stringify(auto));
    const rart = await kall("nokkelpakke_ta_i_bruk", { kode: pakke.v.kode, som: "eier" });
    sjekk(!rart.ok && rart.v.startsWith("invalid args `som`"), "som eier: " + JSON.stringify(rart));
  } catch (e) {
    feil.push("unntak: " + (e && e.stack || e));
  }
  await kall("test_ferdig", { ok: feil.length === 0, melding: feil.length ? feil.join("; ") : "virksomhetens kommandoer svarer gjennom vinduet" });
})();

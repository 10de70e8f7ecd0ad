// One step of one member in tests/virksomhet/organisasjon.sh: the organisation's
// commands through the real web view. The script in front of this one sets
// INN {steg, delt (the shared folder), bruker, ...}; what the others need is
// written into the shared folder.
(async () => {
  const passfrase = "testetatens lange passordfrase";
  const skriv = async (navn, tekst) => {
    const r = await kall("test_kjor", { argv: ["sh", "-c", 'printf %s "$1" >"$2"', "sh", tekst, INN.delt + "/" + navn] });
    sjekk(r.ok && r.v === 0, "skriv " + navn + ": " + JSON.stringify(r));
  };
  const nokkelId = async () => {
    const id = await kall("kodenokkel_id");
    sjekk(id.ok, "kodenokkel_id: " + JSON.stringify(id));
    await skriv("id-" + INN.bruker, id.v);
  };
  try {
    // The machine's own key, made at the first start as the window makes it.
    sjekk((await kall("kodenokkel_id")).ok, "ingen nøkkel");
    switch (INN.steg) {
      case "opprett": {
        const o = await kall("virksomhet_opprett", { navn: "Testetaten", passfrase });
        sjekk(o.ok && o.v.rolle === "ansvarlig" && o.v.virksomhet === "Testetaten", "opprett: " + JSON.stringify(o));
        const pakke = await kall("nokkelpakke_lag", { passfrase });
        sjekk(pakke.ok, "nokkelpakke_lag: " + JSON.stringify(pakke.ok ? "" : pakke));
        const lagret = await kall("nokkelpakke_lagre_fil", { sti: INN.delt + "/testetaten.morvapakke", pakke: pakke.v.pakke });
        sjekk(lagret.ok, "lagre: " + JSON.stringify(lagret));
        // The code goes by another road (a phone); a file stands in for it.
        await skriv("kode.txt", pakke.v.kode);
        await nokkelId();
        break;
      }
      case "pakke": {
        const info = await kall("nokkelpakke_les", { tekst: INN.pakke });
        sjekk(info.ok && info.v.virksomhet === "Testetaten", "les pakke: " + JSON.stringify(info));
        const tatt = await kall("nokkelpakke_ta_i_bruk", { kode: INN.kode, pakke: INN.pakke, som: null });
        sjekk(tatt.ok && tatt.v.rolle === "medlem" && tatt.v.virksomhet === "Testetaten", "ta i bruk: " + JSON.stringify(tatt));
        await nokkelId();
        break;
      }
      case "foresporsel": {
        const f = await kall("innmelding_foresporsel", { navn: "Per" });
        sjekk(f.ok, "forespørsel: " + JSON.stringify(f));
        await skriv("foresporsel.txt", f.v.tekst);
        await skriv("kontrollkode.txt", f.v.kontrollkode);
        break;
      }
      case "godkjenn": {
        const svar = await kall("innmelding_godkjenn", { tekst: INN.foresporsel, passfrase, kontrollkode: INN.kontrollkode });
        sjekk(svar.ok && svar.v.startsWith("VUZUV-INNMELDING-"), "godkjenn: " + JSON.stringify(svar));
        await skriv("innmelding.txt", svar.v);
        break;
      }
      case "innmeld": {
        const tatt = await kall("innmelding_ta_i_bruk", { tekst: INN.innmelding });
        sjekk(tatt.ok && tatt.v.venter === false && tatt.v.virksomhet === "Testetaten", "innmelding: " + JSON.stringify(tatt));
        await nokkelId();
        break;
      }
      default:
        feil.push("ukjent steg " + INN.steg);
    }
  } catch (e) {
    feil.push("unntak: " + (e && e.stack || e));
  }
  await ferdig(feil.length === 0, feil.length ? feil.join("; ") : INN.bruker + ": " + INN.steg);
})();

// modul: src/pseudonymer/nokler.ts
// In the real web view: a key put in with pseudonym_installer gives the same
// id, codes and sealed texts through the host key object as through the local
// key object over the page's own Web Crypto, and each opens the other's.
(async () => {
  try {
    const bytes = new Uint8Array(32);
    crypto.getRandomValues(bytes);
    const nokkel = btoa(String.fromCharCode(...bytes));
    await modul.installerNokkel(nokkel);
    const vert = await modul.gjeldendeNokkelId();
    const lokal = await modul.pseudonymnokler(nokkel);
    sjekk(vert.id === lokal.id && /^[0-9A-Z]{4}-[0-9A-Z]{4}$/.test(lokal.id), "nøkkel-id: " + vert.id + " / " + lokal.id);
    const spm = [
      { type: "person", entityKey: "person:kari nordmann" },
      { type: "fnr", entityKey: "fnr:01019012345", lengde: 16 },
      { type: "email", entityKey: "email:kari@example.no", lengde: 12 },
    ];
    const [kv, kl] = await Promise.all([vert.koder(spm), lokal.koder(spm)]);
    sjekk(JSON.stringify(kv) === JSON.stringify(kl), "koder: " + JSON.stringify([kv, kl]));
    const tekster = ["Kari Nordmann", "Ærlige Åse Øvrebø", "", "🙂 kari@example.no"];
    const fs = tekster.map((tekst, i) => ({ type: spm[i % 3].type, kode: kl[i % 3], tekst }));
    const [sv, sl] = await Promise.all([vert.krypter(fs), lokal.krypter(fs)]);
    sjekk(JSON.stringify(sv) === JSON.stringify(sl), "forseglet: " + JSON.stringify([sv, sl]));
    const aapne = (s) => fs.map((f, i) => ({ type: f.type, kode: f.kode, chiffer: s[i] }));
    const [dv, dl] = await Promise.all([vert.dekrypter(aapne(sl)), lokal.dekrypter(aapne(sv))]);
    sjekk(JSON.stringify(dv) === JSON.stringify(tekster) && JSON.stringify(dl) === JSON.stringify(tekster),
      "åpnet: " + JSON.stringify([dv, dl]));
    const data = [new TextEncoder().encode("et utsnitt")];
    const [uv, ul] = await Promise.all([vert.lukk(data), lokal.lukk(data)]);
    const [av, al] = await Promise.all([vert.åpne(ul), lokal.åpne(uv)]);
    const dek = (b) => b && new TextDecoder().decode(b);
    sjekk(dek(av[0]) === "et utsnitt" && dek(al[0]) === "et utsnitt", "utsnitt: " + JSON.stringify([dek(av[0]), dek(al[0])]));
    const nb = await modul.nummerbokKoder();
    sjekk(nb.id === lokal.id && /^[A-Z][0-9A-Z]{9}$/.test(nb.kode("person", "person:kari")), "nummerbok: " + nb.id);
    const ukjent = await kall("kodenokkel_dekrypter", { sporsmal: [{ token: "PERSON", kode: kl[0], chiffer: "0000" }] });
    sjekk(ukjent.ok && ukjent.v[0] === null, "uåpnet: " + JSON.stringify(ukjent));
  } catch (e) {
    feil.push("unntak: " + (e && e.stack || e));
  }
  await kall("test_ferdig", { ok: feil.length === 0, melding: feil.length ? feil.join("; ") : "vertens og sidens nøkkelobjekt er enige" });
})();

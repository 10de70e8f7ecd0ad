// The key commands through the real web view: the first key is made on use,
// the vault key is stable, and the vault folder is listed.
(async () => {
  try {
    const finnesFør = await kall("pseudonym_finnes");
    sjekk(finnesFør.ok && finnesFør.v === false, "nøkkel før bruk: " + JSON.stringify(finnesFør));
    const [id1, id2] = await Promise.all([kall("kodenokkel_id"), kall("kodenokkel_id")]);
    sjekk(id1.ok && typeof id1.v === "string" && id1.v.length > 0 && id1.v === id2.v, "nøkkel-id: " + JSON.stringify([id1, id2]));
    const finnes = await kall("pseudonym_finnes");
    sjekk(finnes.ok && finnes.v === true, "nøkkel etter bruk: " + JSON.stringify(finnes));

    const [n1, n2] = await Promise.all([kall("ror_nokkel"), kall("ror_nokkel")]);
    sjekk(n1.ok && n1.v === n2.v && atob(n1.v).length === 32, "hvelvnøkkel: " + JSON.stringify([n1.ok, n2.ok]));
    const mappe = await kall("ror_mappe");
    sjekk(mappe.ok && mappe.v.endsWith("/ror"), "ror-mappe: " + JSON.stringify(mappe));
    const liste = await kall("list_ror");
    sjekk(liste.ok && Array.isArray(liste.v) && liste.v.length === 0, "ror-liste: " + JSON.stringify(liste));
    const fjern = await kall("samarbeid_fjern", { id: "../ror" });
    sjekk(!fjern.ok, "samarbeid_fjern godtok en sti: " + JSON.stringify(fjern));
  } catch (e) {
    feil.push("unntak: " + (e && e.stack || e));
  }
  await kall("test_ferdig", { ok: feil.length === 0, melding: feil.length ? feil.join("; ") : "nøklene virker gjennom vinduet" });
})();

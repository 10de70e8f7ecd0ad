// vindu: synlig
// Run by tests/kommandolinje/e2e.sh under a policy that locks a group, the code
// form and the faces, forbids working without the scan, projects and key
// export: what the window shows of it, and what the host answers.
(async () => {
  const tast = (t, ctrl = true) => kall("test_tast", { tast: t, ctrl });
  const etaten = "Satt av Etaten";
  try {
    const p = await kall("retningslinjer_les");
    sjekk(p.ok && p.v.virksomhet === "Etaten" && Object.keys(p.v).length === 14 && !("nokkelkode" in p.v), "retningslinjer_les: " + JSON.stringify(p));
    const status = await kall("nokkel_status");
    sjekk(status.ok && status.v.eksport === false, "nokkel_status: " + JSON.stringify(status));
    sjekk((await kall("kodenokkel_id")).ok, "ingen nøkkel");
    const ord = await kall("pseudonym_ord", {});
    sjekk(!ord.ok && ord.v === "Virksomheten har slått av eksport av nøkkelen.", "ordene: " + JSON.stringify(ord));

    const mappe = await kall("test_lag_filer", { mappe: "saken", filer: [["notat.txt", "Kari Nordmann ringte.\n"]] });
    // The command line may have accepted the terms in this home already.
    await vent(() => document.querySelector(".velkomst, .start-kort"));
    if (document.querySelector(".velkomst")) sjekk(await e2eGodtaVilkar(vent, sov, knapp), "startskjermen kom ikke");

    // «Før skanningen»: the locked group and faces, and no «Uten skanning».
    await kall("test_dialogsvar", { sti: mappe.v });
    await tast("o");
    const dialog = await vent(() => document.querySelector('[aria-label="Før skanningen"]'));
    sjekk(dialog, "«Før skanningen» kom ikke");
    if (dialog) {
      knapp("Endre")?.click();
      await vent(() => dialog.querySelector('[role="switch"]'));
      const bryter = (navn) => [...dialog.querySelectorAll('[role="switch"]')].find((b) => b.textContent.startsWith(navn));
      for (const navn of ["Sensitiv", "Ansikter"]) {
        const b = bryter(navn);
        sjekk(b && b.disabled && b.classList.contains("låst") && b.title === etaten && b.getAttribute("aria-checked") === "true" && b.textContent.includes(etaten),
          navn + ": " + (b ? b.outerHTML.slice(0, 300) : "finnes ikke"));
      }
      sjekk(bryter("Navn") && !bryter("Navn").disabled, "Navn er låst");
      const uten = [...dialog.querySelectorAll("label")].find((l) => l.textContent.includes("Uten skanning"));
      sjekk(uten && uten.classList.contains("låst") && uten.querySelector("input").disabled && uten.textContent.includes(`Ikke tillatt. ${etaten}.`),
        "Uten skanning: " + (uten ? uten.outerHTML.slice(0, 300) : "finnes ikke"));
      knapp("Avbryt")?.click();
      await vent(() => !document.querySelector('[aria-label="Før skanningen"]'));
    }

    // The settings: only the policy's code form can be chosen.
    await tast("comma");
    sjekk(await vent(() => [...document.querySelectorAll("h2, h1")].some((e) => e.textContent.trim() === "Innstillinger")), "innstillingene kom ikke");
    knapp("Filbehandler og terminal")?.click();
    await vent(() => knapp("Filbehandler og terminal")?.classList.contains("på"));
    const egne = await vent(() => [...document.querySelectorAll("label")].find((l) => l.textContent.trim() === "Egne innstillinger"));

    egne?.querySelector("input")?.click();
    const former = await vent(() => {
      const r = [...document.querySelectorAll('input[name="finder-kodeform"]')];
      return r.length ? r : null;
    });
    sjekk(former && former.length === 4, "kodeformene: " + (former ? former.length : 0));
    if (former) {
      const åpne = former.filter((r) => !r.disabled).map((r) => r.closest("label").textContent.trim());
      sjekk(åpne.length === 1, "åpne kodeformer: " + JSON.stringify(åpne));
      sjekk(former.filter((r) => r.disabled).every((r) => r.closest("label").title === etaten), "en låst form uten «Satt av Etaten»");
    }
    const sensitiv = [...document.querySelectorAll('[role="switch"]')].find((b) => b.textContent.startsWith("Sensitiv"));
    sjekk(sensitiv && sensitiv.disabled && sensitiv.title === etaten, "innstillinger, Sensitiv: " + (sensitiv ? sensitiv.outerHTML.slice(0, 200) : "finnes ikke"));
  } catch (e) {
    feil.push("unntak: " + (e && e.stack || e));
  }
  await ferdig(feil.length === 0, feil.length ? feil.join("; ") : "retningslinjene viser seg i vinduet");
})();

// Put in front of every end-to-end script by `kjor`: steps many scripts share.

/** Accepts the terms on the first screen; true once the start screen's three cards show. */
async function e2eGodtaVilkar(vent, sov, knapp) {
  await vent(() => document.querySelector(".velkomst"));
  const rulle = document.querySelector(".vilkår-rulle");
  rulle.scrollTop = rulle.scrollHeight;
  rulle.dispatchEvent(new Event("scroll"));
  const kryss = document.querySelector(".vk-kryss input");
  await vent(() => !kryss.disabled);
  kryss.click();
  await sov(50);
  knapp("Godta og fortsett").click();
  return vent(() => document.querySelectorAll(".start-kort").length === 3);
}

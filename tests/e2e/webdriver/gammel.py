#!/usr/bin/python3
"""The older screen (mounted by the stored flag "vuzuv.gammelApp") in the real
web view, clicked, dragged and keyed by WebKitWebDriver:
  gammel.py <vuzuv_e2e> [vilkar|mappe|motor …]
The terms lock (the check box is locked until the text is scrolled through,
«Avslutt» closes the window); a folder of twelve files made by real writers,
chosen by a drag, a Shift-click and the space bar, searched by name and by
content, cleaned with a backup, its copies read back by the independent
readers of tests/data/lesere.py; «Rett» stored without the model and written
by «Oppdater kopiene»; the done screen."""
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True
HER = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HER, "..", "..", "data")
WEB = os.path.join(HER, "..", "..", "..", "web")
sys.path.insert(0, HER)
sys.path.insert(0, DATA)
from okt import TIDSFAKTOR, Feil, kjor  # noqa: E402
from veiledning import tast  # noqa: E402

FLAGG = "vuzuv.gammelApp"
KNAPPER = "return [...document.querySelectorAll('button')].map((b) => b.textContent.trim() + (b.disabled ? ' (av)' : ''))"


def til_gammel_skjerm(okt):
    """The flag is set, then the page loads anew: the older screen mounts only when the flag is there at load."""
    okt.vent("return document.readyState === 'complete' && !!document.querySelector('.velkomst')", 60,
             "siden kom ikke")
    okt.sjekk(not okt.js("return !!document.querySelector('main.gammel')"), "den eldre skjermen vises uten flagget")
    # Reloaded after the script has answered: a reload inside it unloads the page before the answer.
    okt.js("localStorage.setItem(arguments[0], '1'); setTimeout(() => location.reload(), 0)", FLAGG)
    okt.vent("return document.readyState === 'complete' && !!document.querySelector('main.gammel .vilkår-rulle')", 60,
             "den eldre skjermen kom ikke med flagget")


def kryss(okt):
    return okt.js("return document.querySelector('.vk-kryss input')")


def rull_gjennom_vilkarene(okt):
    """Keys as a reader uses them: Page Down leaves the box locked, End reaches the bottom."""
    from selenium.webdriver.common.keys import Keys
    rulle = okt.element(".vilkår-rulle")
    okt.trykk(lambda: rulle)
    okt.sjekk(kryss(okt).get_attribute("disabled") is not None, "avkryssingen er åpen før teksten er lest")
    okt.trykk(lambda: kryss(okt).find_element("xpath", ".."))
    okt.sjekk(not okt.js("return document.querySelector('.vk-kryss input').checked"), "avkryssingen tok før teksten er lest")
    okt.js("arguments[0].focus()", rulle)
    tast(okt, Keys.PAGE_DOWN)
    okt.vent("return document.querySelector('.vilkår-rulle').scrollTop > 0", 10, "Page Down rullet ikke")
    okt.sjekk(okt.js("return document.querySelector('.vk-kryss input').disabled"), "avkryssingen er åpen etter én side")
    okt.sjekk(okt.js("return document.body.textContent.includes('Rull gjennom hele teksten for å fortsette.')"), "hintet mangler")
    tast(okt, Keys.END)
    okt.vent("return !document.querySelector('.vk-kryss input').disabled", 10, "avkryssingen ble ikke mulig etter End",
             diagnose="const r = document.querySelector('.vilkår-rulle'); return [r.scrollTop, r.scrollHeight, r.clientHeight]")


def harnessen(okt):
    """The harness the driver started, by its pid."""
    driver = okt.d.service.process.pid
    for p in os.listdir("/proc"):
        if p.isdigit():
            try:
                with open(f"/proc/{p}/stat") as f:
                    felt = f.read().rsplit(")", 1)[1].split()
                if int(felt[1]) == driver:
                    return int(p)
            except (OSError, IndexError, ValueError):
                continue
    return None


def vilkarene_laser_og_avslutt_lukker(okt):
    til_gammel_skjerm(okt)
    rull_gjennom_vilkarene(okt)
    okt.sjekk(okt.js("return [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Godta og fortsett').disabled"),
              "«Godta og fortsett» er åpen uten avkryssing")
    pid = harnessen(okt)
    okt.sjekk(pid is not None, "fant ikke harnessen")
    okt.trykk(lambda: okt.knapp("Avslutt"))
    slutt = time.monotonic() + 30
    while pid and os.path.exists(f"/proc/{pid}") and time.monotonic() < slutt:
        with open(f"/proc/{pid}/stat") as f:
            if f.read().rsplit(")", 1)[1].split()[0] == "Z":
                break
        time.sleep(0.1)
    okt.sjekk(not pid or not os.path.exists(f"/proc/{pid}") or open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()[0] == "Z",
              "vinduet lukket seg ikke etter «Avslutt»")



# The people planted in the folder; their identity numbers carry valid check digits.
from plantering import Person  # noqa: E402

KARI = Person(1, "Kari", "Nordmann", 12, 3, 1980, (100, 7), (1503, 11), (2345670, 13), "eksempel.no")
OLA = Person(2, "Ola", "Hansen", 5, 11, 1975, (200, 7), (1503, 11), (3456780, 13), "eksempel.no")
INGRID = Person(3, "Ingrid", "Brekke", 23, 6, 1991, (300, 7), (1503, 11), (4567890, 13), "eksempel.no")
PER = Person(4, "Per", "Johansen", 2, 2, 1968, (400, 7), (1503, 11), (5678900, 13), "eksempel.no")
# The text «Rett» is tried on: Ola's label stands three times.
SAMTALE = "Kari Nordmann møtte Ola Hansen. Ola Hansen ringte Kari Nordmann. Etterpå kom Ola Hansen hjem.\n"
# A word only the Word document holds, for the content search.
INNHOLDSORD = "Fjellstua"
SKRIFT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def side_med_linjer(linjer, bredde=1240, hoyde=1754):
    """A white page with typed lines, as a scanner leaves it."""
    from PIL import Image, ImageDraw, ImageFont
    side = Image.new("RGB", (bredde, hoyde), "white")
    tegn = ImageDraw.Draw(side)
    skrift = ImageFont.truetype(SKRIFT, 40)
    for i, linje in enumerate(linjer):
        tegn.text((120, 160 + 80 * i), linje, fill="black", font=skrift)
    return side


def lag_tolv_filer(rot):
    """The twelve files, each by the writer that makes its kind; answers {file: [planted values]}."""
    import email.message
    import email.policy
    import docx
    import openpyxl
    from reportlab.lib.pagesizes import A4
    from reportlab.pdfbase import pdfmetrics
    from reportlab.pdfbase.ttfonts import TTFont
    from reportlab.pdfgen import canvas

    rot = pathlib.Path(rot)
    rot.mkdir(parents=True)
    plantet = {}

    def verdier(fil, *personer, felt=("navn", "fnr")):
        plantet[fil] = [getattr(p, f) for p in personer for f in felt]

    d = docx.Document()
    d.add_paragraph(f"Samtale med {KARI.navn} (fødselsnummer {KARI.fnr}) på {INNHOLDSORD}.")
    d.add_paragraph(f"{OLA.navn} var også til stede og kan nås på {OLA.mobil}.")
    d.save(rot / "notat.docx")
    plantet["notat.docx"] = [KARI.navn, KARI.fnr, OLA.navn, OLA.mobil]

    bok = openpyxl.Workbook()
    ark = bok.active
    ark.append(["Navn", "Fødselsnummer", "Telefon"])
    for p in (INGRID, PER):
        ark.append([p.navn, p.fnr, p.mobil])
    bok.save(rot / "ansatte.xlsx")
    plantet["ansatte.xlsx"] = [INGRID.navn, INGRID.fnr, INGRID.mobil, PER.navn, PER.fnr, PER.mobil]

    pdfmetrics.registerFont(TTFont("DejaVu", SKRIFT))
    c = canvas.Canvas(str(rot / "brev.pdf"), pagesize=A4, invariant=1)
    c.setFont("DejaVu", 12)
    for i, linje in enumerate([f"Til {PER.navn}", f"Fødselsnummer: {PER.fnr}", "Vi viser til søknaden din og svarer innen fire uker."]):
        c.drawString(60, 780 - 20 * i, linje)
    c.showPage()
    c.save()
    verdier("brev.pdf", PER)

    side_med_linjer(["Notat fra samtalen", f"Pasient: {INGRID.navn}", f"Fødselsnummer: {INGRID.fnr}"]).save(
        rot / "skannet.pdf", "PDF", resolution=150)
    verdier("skannet.pdf", INGRID)

    sider = [side_med_linjer(linjer, 1240, 600) for linjer in
             (["Side en", f"Navn: {OLA.navn}"], ["Side to", f"Fødselsnummer: {OLA.fnr}"], ["Side tre", f"Telefon: {OLA.mobil}"])]
    sider[0].save(rot / "sider.tif", save_all=True, append_images=sider[1:], compression="tiff_deflate")
    plantet["sider.tif"] = [OLA.navn, OLA.fnr, OLA.mobil]

    shutil.copy(os.path.join(DATA, "bilder", "astronaut.jpg"), rot / "foto.jpg")
    plantet["foto.jpg"] = []

    spek = {"avsender": {"navn": KARI.navn, "adresse": KARI.epost},
            "mottakere": [{"navn": PER.navn, "adresse": PER.epost, "type": 1}],
            "emne": "Oppfølging",
            "kropp": f"Hei Per,\r\n\r\nmobilen min er {KARI.mobil}.\r\n\r\nHilsen Kari Nordmann\r\n"}
    subprocess.run([os.path.join(WEB, "node_modules", ".bin", "tsx"), "-e",
                    'import { lagMsg } from "./src/documents/testdata/lagMsg.ts"; import { writeFileSync } from "node:fs";'
                    "writeFileSync(process.argv[1], lagMsg(JSON.parse(process.argv[2])));", str(rot / "melding.msg"), json.dumps(spek)],
                   cwd=WEB, check=True, timeout=120)
    plantet["melding.msg"] = [KARI.navn, KARI.epost, KARI.mobil, PER.navn, PER.epost]

    m = email.message.EmailMessage(policy=email.policy.SMTP)
    m["From"] = f"{INGRID.navn} <{INGRID.epost}>"
    m["To"] = f"{OLA.navn} <{OLA.epost}>"
    m["Subject"] = "Timen i morgen"
    m.set_content(f"Hei Ola,\n\ntimen er flyttet. Ring meg på {INGRID.mobil}.\n\nHilsen Ingrid Brekke\n")
    (rot / "epost.eml").write_bytes(m.as_bytes())
    plantet["epost.eml"] = [INGRID.navn, INGRID.epost, INGRID.mobil, OLA.navn, OLA.epost]

    (rot / "referat.md").write_text(
        f"---\ntittel: Referat\nforfatter: {PER.navn}\n---\n\n# Referat\n\n{KARI.navn} la fram saken. Fødselsnummer {KARI.fnr}.\n",
        encoding="utf-8")
    plantet["referat.md"] = [PER.navn, KARI.navn, KARI.fnr]

    (rot / "liste.csv").write_text("navn;telefon;epost\n" + "".join(f"{p.navn};{p.mobil};{p.epost}\n" for p in (KARI, OLA)),
                                   encoding="utf-8")
    plantet["liste.csv"] = [KARI.navn, KARI.mobil, KARI.epost, OLA.navn, OLA.mobil, OLA.epost]

    (rot / "samtale.txt").write_text(SAMTALE, encoding="utf-8")
    plantet["samtale.txt"] = [KARI.navn, OLA.navn]

    (rot / "data.json").write_text(json.dumps({"kontakt": {"navn": INGRID.navn, "fødselsnummer": INGRID.fnr, "epost": INGRID.epost}},
                                              ensure_ascii=False, indent=1), encoding="utf-8")
    plantet["data.json"] = [INGRID.navn, INGRID.fnr, INGRID.epost]
    assert len(plantet) == 12 and sorted(plantet) == sorted(os.listdir(rot)), sorted(os.listdir(rot))
    return plantet


RADER = "[...document.querySelectorAll('.filvalg-rad')]"
VALGT = f"return {RADER}.map((r) => r.getAttribute('aria-checked') === 'true')"
VISTE = f"return {RADER}.map((r) => r.getAttribute('aria-label'))"
# Every step each scan row showed, as the page showed it: the rows go once the scan is over.
LYTT_RADER = """
  window.sett = {};
  const merk = () => {
    for (const r of document.querySelectorAll('.skanner-rad')) {
      const sti = r.querySelector('.skanner-sti').textContent, steg = [...r.classList].find((k) => k.startsWith('steg-'));
      const l = (window.sett[sti] ??= []);
      if (l[l.length - 1] !== steg) l.push(steg);
    }
  };
  new MutationObserver(merk).observe(document.body, { subtree: true, childList: true, attributes: true, characterData: true });
"""


def godta_vilkarene(okt):
    til_gammel_skjerm(okt)
    rull_gjennom_vilkarene(okt)
    okt.trykk(lambda: kryss(okt))
    okt.vent("return document.querySelector('.vk-kryss input').checked", 10, "avkryssingen tok ikke")
    okt.trykk(lambda: okt.knapp("Godta og fortsett"))
    okt.vent("return document.querySelectorAll('.start-kort').length === 2", 20, "startkortene kom ikke",
             diagnose="return document.body.innerText.slice(0, 300)")


def sok(okt, tekst):
    from selenium.webdriver.common.keys import Keys
    felt = okt.element('input[aria-label="Søk i filene"]')
    felt.send_keys(Keys.ESCAPE)
    okt.vent("return document.querySelector('input[aria-label=\"Søk i filene\"]').value === ''", 10, "søket ble ikke tømt")
    if tekst:
        felt.send_keys(tekst)
        okt.vent("return document.querySelector('input[aria-label=\"Søk i filene\"]').value === arguments[0]", 10,
                 "søket kom ikke inn", tekst)


def velg_filene(okt, antall):
    """All files are chosen at first: none, then a drag over four, a click and a Shift-click, the space bar on the rest."""
    from selenium.webdriver.common.keys import Keys
    okt.vent(f"return {RADER}.length === {antall}", 30, "filene vises ikke")
    okt.sjekk(okt.js(VALGT) == [True] * antall, "ikke alle valgt fra start")
    okt.trykk(lambda: okt.knapp("Ingen"))
    okt.vent(f"{VALGT}.every((v) => !v)", 10, "«Ingen» tok ikke")
    okt.sjekk(okt.js("return document.querySelector('.filvalg-antall').textContent") == f"0 av {antall} valgt", "antallet etter «Ingen»")
    okt.sjekk(okt.knapp("Rens 0 filer").get_attribute("disabled") is not None, "«Rens 0 filer» er åpen")
    rader = okt.js(f"return {RADER}")
    h = okt.handling().click_and_hold(rader[0])
    for r in rader[1:4]:
        h.move_to_element(r)
    h.release().perform()
    okt.vent(f"const v = {VALGT.removeprefix('return ')}; return v.slice(0, 4).every(Boolean) && !v.slice(4).some(Boolean)", 10,
             "draget krysset ikke av de fire første", diagnose=VALGT)
    okt.handling().click(rader[4]).perform()
    okt.handling().key_down(Keys.SHIFT).click(rader[8]).key_up(Keys.SHIFT).perform()
    okt.vent(f"const v = {VALGT.removeprefix('return ')}; return v.slice(0, 9).every(Boolean) && !v.slice(9).some(Boolean)", 10,
             "Shift-klikket valgte ikke alt imellom", diagnose=VALGT)
    for i in range(9, antall):
        okt.js("arguments[0].focus()", rader[i])
        tast(okt, Keys.SPACE)
        okt.vent(f"return {RADER}[{i}].getAttribute('aria-checked') === 'true'", 10, f"mellomrom valgte ikke rad {i + 1}")
    okt.sjekk(okt.js("return document.querySelector('.filvalg-antall').textContent") == f"{antall} av {antall} valgt",
              "antallet: " + okt.js("return document.querySelector('.filvalg-antall').textContent"))


def sok_i_navn_og_innhold(okt, antall):
    sok(okt, "ansat")
    okt.vent(f"return JSON.stringify({VISTE.removeprefix('return ')}) === '[\"ansatte.xlsx\"]'", 10, "navnesøket", diagnose=VISTE)
    sok(okt, "zzqx")
    ingen = "return (document.querySelector('.filvalg-ingen') || {}).textContent"
    okt.vent(f"{ingen} === 'Ingen filer passer «zzqx». Prøv «Søk i innholdet» for å lete inne i dokumentene.'", 10,
             "teksten uten treff", diagnose=ingen)
    # The Word document holds the word; typed with one letter missing.
    sok(okt, INNHOLDSORD[:4] + INNHOLDSORD[5:])
    okt.sjekk(okt.js(VISTE) == [], "treff på skrivefeilen uten innholdet: " + str(okt.js(VISTE)))
    okt.trykk(lambda: okt.element(".filvalg-innhold input"))
    okt.vent(f"return JSON.stringify({VISTE.removeprefix('return ')}) === '[\"notat.docx\"]'", 60, "innholdssøket fant ikke Word-filen",
             diagnose="return [document.querySelector('.filvalg-leser')?.textContent, JSON.stringify(" + VISTE.removeprefix("return ") + ")]")
    utdrag = okt.js("return document.querySelector('.filvalg-utdrag').textContent")
    okt.sjekk(INNHOLDSORD in utdrag, "utdraget: " + utdrag)
    sok(okt, "zzqx")
    okt.vent(f"{ingen} === 'Ingen filer passer «zzqx».'", 10, "teksten uten treff i innholdet", diagnose=ingen)
    sok(okt, "")
    okt.vent(f"return {RADER}.length === {antall}", 10, "alle filene kom ikke tilbake")
    okt.sjekk(okt.js("return document.querySelector('.filvalg-antall').textContent") == f"{antall} av {antall} valgt",
              "søket endret valget")


def kopimapper(rot):
    """The copy folders beside the source, oldest first."""
    forelder = pathlib.Path(rot).parent
    return sorted((p for p in forelder.iterdir() if p.is_dir() and p.name.startswith(pathlib.Path(rot).name + "-klar")),
                  key=lambda p: p.stat().st_mtime_ns)


def bildetekst(sti):
    """An image copy as tesseract (every page of a TIFF) and exiftool read it."""
    les = lambda *a, **k: subprocess.run(a, capture_output=True, timeout=300, **k).stdout.decode("utf-8", "replace")
    return les("tesseract", str(sti), "-", "-l", "nor", env={"OMP_THREAD_LIMIT": "1", "PATH": "/usr/bin:/bin"}) + "\n" + \
        les("exiftool", "-a", "-u", "-g1", str(sti))


def les_kopiene(kopimappe, plantet, kopinavn):
    """Every planted value the independent readers find in its copy: [(copy, value, readers)]."""
    import lesere
    funnet = []
    for fil, navn in kopinavn.items():
        for kopi in navn:
            sti = kopimappe / kopi
            lest = lesere.lesninger(sti, kopimappe)
            if sti.suffix.lower() in (".jpg", ".jpeg", ".png", ".tif", ".tiff"):
                lest.append(("tesseract og exiftool", bildetekst(sti)))
            for verdi in plantet[fil]:
                hvor = [l for l, t in lest if (len(verdi) >= 6 or not l.startswith("bytes")) and lesere.finnes(verdi, lesere.normal(t))]
                if hvor:
                    funnet.append((kopi, verdi, hvor))
    return funnet


# What the writer names each copy: the PDF with its text beside it, the TIFF as three pictures, the Outlook message as mail.
# Beside them the report and the host's copy-folder marker, which names no project here.
KOPINAVN = {
    "notat.docx": ["notat.docx"], "ansatte.xlsx": ["ansatte.xlsx"], "brev.pdf": ["brev.pdf", "brev-renset.txt"],
    "skannet.pdf": ["skannet.pdf", "skannet-renset.txt"], "sider.tif": ["sider.png", "sider side 2.png", "sider side 3.png"],
    "foto.jpg": ["foto.jpg"], "melding.msg": ["melding.eml"], "epost.eml": ["epost.eml"], "referat.md": ["referat.md"],
    "liste.csv": ["liste.csv"], "samtale.txt": ["samtale.txt"], "data.json": ["data.json"],
}


def mappen_renses_og_leses_tilbake(okt):
    okt.plantet = {}
    godta_vilkarene(okt)
    rot = os.path.join(okt.hjem, "Saker")
    okt.rot = rot
    plantet = lag_tolv_filer(rot)
    okt.plantet = plantet
    svar = okt.kall("test_dialogsvar", sti=rot)
    okt.sjekk(svar.get("ok"), f"test_dialogsvar: {svar}")
    okt.trykk(lambda: okt.knapp("Velg mappe"))
    okt.element('[aria-label="Har du en kopi av mappen?"]', 30)
    okt.trykk(lambda: okt.element(".kopi-egen input"))
    okt.sjekk(okt.js("return document.querySelector('.kopi-valg input').checked"), "sikkerhetskopien er ikke valgt i tilbudet")
    okt.trykk(lambda: okt.knapp("Godkjenn"))
    okt.vent("return !!document.querySelector('.forbered')", 20, "forberedelsen kom ikke")
    velg_filene(okt, 12)
    sok_i_navn_og_innhold(okt, 12)
    okt.sjekk(okt.js("return [...document.querySelectorAll('.forbered-kryss')].find((l) => l.textContent.startsWith('Sikkerhetskopi'))"
                     ".querySelector('input').checked"), "sikkerhetskopien er ikke krysset av")
    okt.js(LYTT_RADER)
    okt.trykk(lambda: okt.knapp("Rens 12 filer"))
    okt.vent("return Object.keys(window.sett || {}).length === 12 || !!document.querySelector('.gjennomgang')", 60, "skanneradene kom ikke",
             diagnose="return document.body.innerText.slice(0, 400)")
    okt.vent("return [...document.querySelectorAll('button')].some((b) => b.textContent.trim() === 'Oppdater kopiene')", 240,
             "kopiene ble ikke skrevet", diagnose="return document.body.innerText.slice(0, 600) + JSON.stringify(window.sett)")
    sett = okt.js("return window.sett")
    okt.sjekk(sorted(sett) == sorted(plantet), f"radene: {sorted(sett)}")
    okt.sjekk(all(s[-1] == "steg-ferdig" for s in sett.values()), f"ikke alle radene nådde «ferdig»: {sett}")
    okt.sjekk(okt.js("return document.querySelector('.gj-bunn-melding')?.textContent || ''") == "",
              "feil i gjennomgangen: " + okt.js("return document.querySelector('.gj-bunn-melding')?.textContent || ''"))

    kopier = okt.kall("sikkerhetskopi_liste")
    okt.sjekk(kopier.get("ok") and len(kopier["v"]) == 1 and kopier["v"][0]["filer"] == 12, f"sikkerhetskopiene: {kopier}")
    mapper = kopimapper(rot)
    okt.sjekk([m.name for m in mapper] == ["Saker-klar"], f"kopimappene: {[m.name for m in mapper]}")
    kopimappe = mapper[-1]
    ventet = sorted([n for l in KOPINAVN.values() for n in l] + ["rapport.txt", ".vuzuv"])
    okt.sjekk(sorted(os.listdir(kopimappe)) == ventet, f"kopimappen holder {sorted(os.listdir(kopimappe))}")
    merke = json.loads((kopimappe / ".vuzuv").read_text(encoding="utf-8")) if (kopimappe / ".vuzuv").exists() else {}
    okt.sjekk("prosjekt" not in merke, f"kopimerket: {merke}")
    rapport = (kopimappe / "rapport.txt").read_text(encoding="utf-8")
    okt.sjekk(rapport.startswith("Vuzuv — eksportrapport\nBygg: ") and "Filer: 12" in rapport, "rapporten: " + rapport[:300])
    lekk = les_kopiene(kopimappe, plantet, {f: [n for n in KOPINAVN[f] if (kopimappe / n).exists()] for f in plantet})
    okt.sjekk(not lekk, f"verdier står igjen i kopiene: {lekk}")
    # The report is a copy too: nothing planted in it.
    import lesere
    i_rapporten = sorted({v for l in plantet.values() for v in l if lesere.finnes(v, lesere.normal(rapport))})
    okt.sjekk(not i_rapporten, f"rapporten nevner {i_rapporten}")


# Every command the page sends to the host, with its arguments, as it leaves; laid once, emptied on every call.
SPION = """
  if (window.sendt) { window.sendt.length = 0; return; }
  window.sendt = [];
  const h = window.webkit.messageHandlers.vuzuv, ekte = h.postMessage.bind(h);
  const spion = (m) => { window.sendt.push(JSON.parse(m)); return ekte(m); };
  try { h.postMessage = spion; } catch (_) { /* defined below */ }
  if (h.postMessage !== spion) Object.defineProperty(h, 'postMessage', { value: spion, configurable: true, writable: true });
  const ekteFetch = window.fetch.bind(window);
  window.fetch = (adresse, valg) => {
    const m = String(adresse).match(/^vuzuv:\\/\\/ipc\\/(.+)$/);
    if (m) window.sendt.push({ k: decodeURIComponent(m[1]), a: JSON.parse((valg && valg.body) || '{}') });
    return ekteFetch(adresse, valg);
  };
"""
RENSET = "return (document.querySelector('.gj-tekst[data-visning=\"sladdet\"]') || {}).textContent"
BUNNLINJE = "return (document.querySelector('.gj-bunn-linje') || {}).textContent || ''"
RETTSVAR = "return (document.querySelector('.gj-rett-svar') || {}).textContent || ''"


def rens_mappen(okt, rot, antall):
    """Chooses the folder on the start screen, without a backup, and cleans all its files; waits for the review after the first write."""
    okt.kall("test_dialogsvar", sti=rot)
    okt.trykk(lambda: okt.knapp("Velg mappe"))
    okt.element('[aria-label="Har du en kopi av mappen?"]', 30)
    okt.trykk(lambda: okt.element(".kopi-egen input"))
    if okt.js("return document.querySelector('.kopi-valg input').checked"):
        okt.trykk(lambda: okt.element(".kopi-valg input"))
    okt.trykk(lambda: okt.knapp("Godkjenn"))
    okt.trykk(lambda: okt.knapp(f"Rens {antall} fil"))
    okt.vent("return [...document.querySelectorAll('button')].some((b) => b.textContent.trim() === 'Oppdater kopiene')", 240,
             "kopiene ble ikke skrevet", diagnose="return document.body.innerText.slice(0, 600)")


def velg_fil_i_gjennomgangen(okt, navn, lapper=True):
    okt.trykk(lambda: okt.js("return [...document.querySelectorAll('.gj-fil')].find((b) => b.querySelector('.gj-fil-navn').textContent === arguments[0])", navn))
    okt.vent("return document.querySelector('.gj-fil.valgt .gj-fil-navn')?.textContent === arguments[0]", 10, f"{navn} ble ikke valgt", navn)
    okt.vent("return !!document.querySelector('.gj-tekst[data-visning=\"sladdet\"]" + (" .gj-lapp" if lapper else "") + "')", 20,
             "den rensede visningen kom ikke")


def skriv_rett(okt, melding):
    """Types the message into the «Rett» field and sends it with Enter, as a person does."""
    from selenium.webdriver.common.keys import Keys
    felt = okt.element('input[aria-label="Rett"]')
    okt.trykk(lambda: felt)
    felt.send_keys(melding)
    okt.vent("return document.querySelector('input[aria-label=\"Rett\"]').value === arguments[0]", 10, "beskjeden kom ikke inn", melding)
    felt.send_keys(Keys.ENTER)


def oppdater_kopiene(okt):
    okt.trykk(lambda: okt.knapp("Oppdater kopiene"))
    okt.vent("return [...document.querySelectorAll('button')].some((b) => b.textContent.trim() === 'Skriver…')"
             " || !!document.querySelector('.gj-bunn-linje')", 20, "skrivingen startet ikke")
    okt.vent("return [...document.querySelectorAll('button')].some((b) => b.textContent.trim() === 'Oppdater kopiene' && !b.disabled)", 240,
             "kopiene ble ikke skrevet på nytt", diagnose="return document.body.innerText.slice(0, 600)")


def merker_i(tekst):
    return re.findall(r"\[[A-ZÆØÅ_0-9]+\]", tekst)


def rett_uten_modell_og_oppdater(okt):
    """«Tredje Person n er By» is read without the model; the next write puts [BY] at the third place only."""
    okt.js(SPION)
    velg_fil_i_gjennomgangen(okt, "samtale.txt")
    for_ = okt.js(RENSET)
    merker = merker_i(for_)
    ola = merker[1]
    okt.sjekk(len(merker) == 5 and merker.count(ola) == 3 and ola.startswith("[PERSON_"), f"den rensede teksten: {for_}")
    nr = ola.strip("[]").split("_")[1]
    skriv_rett(okt, f"Tredje Person {nr} er By")
    okt.vent(f"return ({BUNNLINJE.removeprefix('return ')}).endsWith(' · 1 rettelse')", 20, "rettelsen ble ikke lagret",
             diagnose=f"return [{BUNNLINJE.removeprefix('return ')}, {RETTSVAR.removeprefix('return ')}]")
    ventet = merker[:4] + ["[BY]"]
    okt.vent(f"const t = {RENSET.removeprefix('return ')}; return JSON.stringify(t.match(/\\[[A-ZÆØÅ_0-9]+\\]/gu)) === arguments[0]", 10,
             "visningen viser ikke [BY] på tredje plass", json.dumps(ventet, ensure_ascii=False, separators=(",", ":")),
             diagnose=RENSET)
    sendt = [m["k"] for m in okt.js("return window.sendt")]
    okt.sjekk(not any(k.startswith("engine_") for k in sendt), f"modellen ble spurt: {sendt}")
    # Stored, not written: the copy still has Ola's label there.
    forste = kopimapper(okt.rot)[-1]
    okt.sjekk(merker_i((forste / "samtale.txt").read_text(encoding="utf-8")) == merker, "kopien endret før «Oppdater kopiene»")
    oppdater_kopiene(okt)
    mapper = kopimapper(okt.rot)
    okt.sjekk(len(mapper) == 2, f"kopimappene etter oppdateringen: {[m.name for m in mapper]}")
    ny = (mapper[-1] / "samtale.txt").read_text(encoding="utf-8")
    okt.sjekk(merker_i(ny) == ventet, f"den nye kopien: {ny}")
    okt.sjekk(KARI.navn not in ny and OLA.navn not in ny and "Etterpå kom [BY] hjem." in ny, f"den nye kopien: {ny}")
    # The other copies are written again as they were.
    okt.sjekk(sorted(os.listdir(mapper[-1])) == sorted(os.listdir(mapper[0])), "den nye kopimappen holder ikke de samme filene")


def ferdigskjermen(okt):
    okt.trykk(lambda: okt.knapp("Ferdig"))
    ferdig = okt.element('[aria-label="Ferdig"]', 20)
    tekst = ferdig.text
    skrevet = len(os.listdir(kopimapper(okt.rot)[-1])) - 1
    okt.sjekk(okt.js("return document.querySelector('.ferdig-antall').textContent") == f"{12} filer.",
              "antallet: " + okt.js("return document.querySelector('.ferdig-antall').textContent") + f" ({skrevet} filer i mappen)")
    for linje in ("Originalene er urørt.", "Behold originalene. De rensede kopiene mangler opplysninger med vilje."):
        okt.sjekk(linje in tekst, f"«{linje}» mangler: {tekst}")
    okt.sjekk(okt.js("return document.querySelector('.ferdig-mappe').textContent") == str(kopimapper(okt.rot)[-1]),
              "mappen: " + okt.js("return document.querySelector('.ferdig-mappe').textContent"))
    # Nothing was held back, nothing left out, no image-reader failure: those blocks stay away.
    for blokk in ("Rapporten er holdt tilbake", "ble ikke skrevet.", "ligger ikke i kopimappen.", "Kopien er ikke renset."):
        okt.sjekk(blokk not in tekst, f"«{blokk}» vises: {tekst}")
    okt.sjekk(okt.js("return [...document.querySelectorAll('.ferdig-knapper button')].map((b) => b.textContent)") ==
              ["Åpne mappe", "Rett", "Ny mappe"], "knappene")
    # «Rett» goes back to the review with its correction; «Ny mappe» to the start.
    okt.trykk(lambda: okt.knapp("Rett"))
    okt.vent(f"return ({BUNNLINJE.removeprefix('return ')}).endsWith(' · 1 rettelse')", 20, "«Rett» førte ikke tilbake til gjennomgangen")
    okt.trykk(lambda: okt.knapp("Ferdig"))
    okt.element('[aria-label="Ferdig"]', 20)
    okt.trykk(lambda: okt.knapp("Ny mappe"))
    okt.vent("return document.querySelectorAll('.start-kort').length === 2", 20, "«Ny mappe» førte ikke til start")


def byggmappe():
    """The build folder the harness lies in (build/tests/vuzuv_e2e)."""
    return pathlib.Path(sys.argv[1]).resolve().parent.parent


def motormappe(okt, server):
    """The engine folder under the harness's resource folder, made anew: "ekte" the server the setup builds
    with the generated model, "falsk" the stand-in server answering svar, None a folder without a server."""
    motor = pathlib.Path(okt.hjem) / "ressurser" / "engine"
    shutil.rmtree(motor, ignore_errors=True)
    (motor / "models").mkdir(parents=True)
    bygg = byggmappe() / "engine"
    if server == "ekte":
        if not os.access(bygg / "llama-server", os.X_OK):
            raise Feil(f"fant ikke {bygg / 'llama-server'} (scripts/oppsett bygger den)")
        (motor / "llama-server").symlink_to(bygg / "llama-server")
        subprocess.run(["/usr/bin/python3", os.path.join(DATA, "motor", "lag_gguf.py"), str(bygg), str(motor / "models" / "vuzuv-test.gguf")],
                       check=True, timeout=300)
    else:
        (motor / "models" / "a.gguf").write_text("GGUF")
        if server is not None:
            shutil.copy(os.path.join(DATA, "motor", "falsk-llama-server"), motor / "llama-server")
            (motor / "scenario.json").write_text(json.dumps(server))
    svar = okt.kall("test_motorressurser")
    if not svar.get("ok"):
        raise Feil(f"test_motorressurser: {svar}")
    return motor


def serverne(okt):
    """The language-model servers of this run still alive (their socket lies in the run's data folder)."""
    ut = []
    for p in os.listdir("/proc"):
        try:
            with open(f"/proc/{p}/cmdline", "rb") as f:
                argv = f.read().split(b"\0")
            with open(f"/proc/{p}/stat") as f:
                tilstand = f.read().rsplit(")", 1)[1].split()[0]
        except OSError:
            continue
        if tilstand != "Z" and b"--host" in argv and any(okt.hjem.encode() in a for a in argv):
            ut.append(int(p))
    return ut


def samtalen_renses(okt, navn):
    """A fresh folder with the conversation alone, cleaned and in the review; back to the start first when needed."""
    if not okt.js("return document.querySelectorAll('.start-kort').length === 2"):
        okt.trykk(lambda: okt.knapp("Tilbake"))
        okt.vent("return document.querySelectorAll('.start-kort').length === 2", 20, "startskjermen kom ikke")
    rot = pathlib.Path(okt.hjem) / navn
    rot.mkdir()
    (rot / "samtale.txt").write_text(SAMTALE, encoding="utf-8")
    okt.rot = str(rot)
    rens_mappen(okt, str(rot), 1)
    okt.js(SPION)
    velg_fil_i_gjennomgangen(okt, "samtale.txt")
    merker = merker_i(okt.js(RENSET))
    okt.sjekk(merker == ["[PERSON_1]", "[PERSON_2]", "[PERSON_2]", "[PERSON_1]", "[PERSON_2]"], f"merkene: {merker}")


def generert(okt):
    return [m["a"] for m in okt.js("return window.sendt") if m["k"] == "engine_generate"]


def vent_ingen_server(okt):
    slutt = time.monotonic() + 30 * TIDSFAKTOR
    while serverne(okt) and time.monotonic() < slutt:
        time.sleep(0.1)
    okt.sjekk(not serverne(okt), f"serveren lever etter «Rett»: {serverne(okt)}")


def rett_uten_serverprogram(okt):
    godta_vilkarene(okt)
    motormappe(okt, None)
    samtalen_renses(okt, "Uten motor")
    skriv_rett(okt, "Person 1 og Person 2 er By")
    detalj = "Motoren mangler i installasjonen. Bygg på nytt med vendoret motor."
    okt.vent("return document.querySelector('.gjennomgang').textContent.includes(arguments[0])", 60, "feilen fra motoren vises ikke", detalj,
             diagnose=f"return [{RETTSVAR.removeprefix('return ')}, document.querySelector('.gj-bunn').textContent]")
    okt.sjekk(not okt.js(BUNNLINJE).endswith("rettelse"), "en rettelse ble lagret uten motor: " + okt.js(BUNNLINJE))
    okt.vent("return [...document.querySelectorAll('button')].some((b) => b.textContent.trim() === 'Rett' && !b.disabled)", 20,
             "«Rett» ble ikke ledig igjen")


# The fixed answer of the stand-in server: both labels become a place everywhere.
HANDLINGER = {"handlinger": [{"merke": "PERSON_1", "nr": 0, "til": "BY"}, {"merke": "PERSON_2", "nr": 0, "til": "BY"}]}


def rett_med_falsk_server(okt):
    innhold = json.dumps({"choices": [{"message": {"content": json.dumps(HANDLINGER)}}]})
    motormappe(okt, {"svar": ["HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n\r\n" + innhold]})
    samtalen_renses(okt, "Falsk motor")
    skriv_rett(okt, "Person 1 og Person 2 er By")
    okt.vent(f"return ({BUNNLINJE.removeprefix('return ')}).endsWith(' · 2 rettelser')", 120, "rettelsene ble ikke lagret",
             diagnose=f"return [{BUNNLINJE.removeprefix('return ')}, {RETTSVAR.removeprefix('return ')}]")
    former = [a.get("form") for a in generert(okt)]
    okt.sjekk(former == ["handling"], f"modellen ble spurt {former}")
    okt.vent(f"const t = {RENSET.removeprefix('return ')}; return (t.match(/\\[BY\\]/g) || []).length === 5", 10,
             "visningen viser ikke [BY] for begge", diagnose=RENSET)
    vent_ingen_server(okt)
    oppdater_kopiene(okt)
    kopi = (kopimapper(okt.rot)[-1] / "samtale.txt").read_text(encoding="utf-8")
    okt.sjekk(kopi == "[BY] møtte [BY]. [BY] ringte [BY]. Etterpå kom [BY] hjem.\n", f"kopien: {kopi!r}")


def rett_med_ekte_server(okt):
    motormappe(okt, "ekte")
    samtalen_renses(okt, "Ekte motor")
    skriv_rett(okt, "Person 1 og Person 2 er By")
    slutt = "Ingen merkelapp å bytte, og ingen nye treff."
    okt.vent(f"return ({RETTSVAR.removeprefix('return ')}).endsWith(arguments[0])", 240, "svaret fra modellen kom ikke", slutt,
             diagnose=f"return [{RETTSVAR.removeprefix('return ')}, {BUNNLINJE.removeprefix('return ')}]")
    former = [a.get("form") for a in generert(okt)]
    okt.sjekk(former[:1] == ["handling"] and len(former) >= 2 and all(f is None for f in former[1:]), f"modellen ble spurt {former}")
    okt.sjekk(not okt.js(BUNNLINJE).endswith("rettelse") and not okt.js(BUNNLINJE).endswith("rettelser"),
              "modellens svar lagret en rettelse: " + okt.js(BUNNLINJE))
    vent_ingen_server(okt)


# Numbers after «Referanse» the rules leave alone: a phone finding there is the runner's.
QUORTEKSTER = {
    "a.txt": "Vi snakkes. Referanse 45 67 89 12 står på lappen, og 45 67 89 12 igjen på baksiden.",
    "b.txt": "Referanse 56 78 91 23 står på baksiden av arket.",
    "c.txt": "Referanse 67 89 12 34 står nederst på siden.",
    "d.txt": "Tjue tegn akkurat nå",
}


def quormappe(okt, oppforsel):
    """The stand-in runner under the harness's runner folder, behaving as told."""
    quor = pathlib.Path(okt.hjem) / "quor"
    (quor / "quor-kjor" / "bin").mkdir(parents=True, exist_ok=True)
    (quor / "quor-pii-ner-no").mkdir(exist_ok=True)
    if not (quor / "quor-kjor" / "bin" / "python3").exists():
        (quor / "quor-kjor" / "bin" / "python3").symlink_to("/usr/bin/python3")
    shutil.copy(os.path.join(DATA, "motor", "falsk-quor-kjor.py"), quor / "quor-kjor.py")
    (quor / "quor-pii-ner-no" / "pytorch_model.bin").write_bytes(b"")
    (quor / "quor-pii-ner-no" / "tokenizer.json").write_text("{}")
    (quor / "oppforsel.json").write_text(json.dumps(oppforsel, ensure_ascii=False))
    (quor / "foresporsler.jsonl").unlink(missing_ok=True)
    svar = okt.kall("test_motorressurser")
    if not svar.get("ok"):
        raise Feil(f"test_motorressurser: {svar}")
    return quor


def runnerne(okt):
    ut = []
    for p in os.listdir("/proc"):
        try:
            with open(f"/proc/{p}/cmdline", "rb") as f:
                argv = f.read()
            with open(f"/proc/{p}/stat") as f:
                tilstand = f.read().rsplit(")", 1)[1].split()[0]
        except OSError:
            continue
        if tilstand != "Z" and f"{okt.hjem}/quor/quor-kjor.py".encode() in argv:
            ut.append(int(p))
    return ut


def merker_i_originalen(okt, fil):
    velg_fil_i_gjennomgangen(okt, fil, lapper=False)
    okt.trykk(lambda: okt.knapp("Vis original"))
    okt.vent("return !!document.querySelector('.gj-tekst[data-visning=\"original\"]')", 10, "originalen vises ikke")
    merker = okt.js("return [...document.querySelectorAll('.gj-tekst mark[data-funn]')].map((m) => [m.textContent, m.title])")
    okt.trykk(lambda: okt.knapp("Vis sladdet"))
    return merker


def quor_finner_og_reglene_star_uten(okt):
    funn = lambda *liste: json.dumps({"funn": list(liste)})
    quor = quormappe(okt, {"svar": {
        QUORTEKSTER["a.txt"]: funn({"type": "no_phone_local", "text": " 45 67 89 12 ", "score": 0.99},
                                   {"type": "no_phone_local", "text": "45 67 89 12", "score": 0.2},
                                   {"type": "no_phone_local", "text": "47 2233 445", "score": 0.9}),
        QUORTEKSTER["b.txt"]: funn({"type": "phone_e164", "text": "56 78 91 23", "score": None}),
        QUORTEKSTER["c.txt"]: funn({"type": "no_phone_local", "text": "67 89 12 34", "score": 0.2}),
    }})
    if not okt.js("return document.querySelectorAll('.start-kort').length === 2"):
        okt.trykk(lambda: okt.knapp("Tilbake"))
        okt.vent("return document.querySelectorAll('.start-kort').length === 2", 20, "startskjermen kom ikke")
    rot = pathlib.Path(okt.hjem) / "Referanser"
    rot.mkdir()
    for navn, tekst in QUORTEKSTER.items():
        (rot / navn).write_text(tekst, encoding="utf-8")
    okt.rot = str(rot)
    okt.js(SPION)
    rens_mappen(okt, str(rot), 4)
    spurt = [m["a"]["text"] for m in okt.js("return window.sendt") if m["k"] == "quor_finn"]
    lest = [json.loads(l)["text"] for l in (quor / "foresporsler.jsonl").read_text(encoding="utf-8").splitlines()]
    ventet = [QUORTEKSTER[f] for f in ("a.txt", "b.txt", "c.txt")]
    okt.sjekk(sorted(spurt) == sorted(ventet) and sorted(lest) == sorted(ventet), f"spurt: {spurt}; runneren fikk: {lest}")
    okt.sjekk(not runnerne(okt), f"runneren lever etter skanningen: {runnerne(okt)}")
    # Each place the exact text stands, once; the nine digits are dropped; the 20 characters are not asked.
    forventet = {"a.txt": [["45 67 89 12", "Telefon"]] * 2, "b.txt": [["56 78 91 23", "Telefon"]], "c.txt": [["67 89 12 34", "Telefon"]],
                 "d.txt": []}
    for fil, merker in forventet.items():
        sett = merker_i_originalen(okt, fil)
        okt.sjekk(sett == merker, f"{fil}: {sett}")
    kopi = (kopimapper(okt.rot)[-1] / "a.txt").read_text(encoding="utf-8")
    telefoner = re.findall(r"\[TELEFON_\d+\]", kopi)
    okt.sjekk("45 67" not in kopi and len(telefoner) == 2 and len(set(telefoner)) == 1, f"kopien av a.txt: {kopi}")

    # A runner that exits at once: the rules find the phone number alone.
    quormappe(okt, {"tom": True})
    okt.trykk(lambda: okt.knapp("Tilbake"))
    okt.vent("return document.querySelectorAll('.start-kort').length === 2", 20, "startskjermen kom ikke")
    rot = pathlib.Path(okt.hjem) / "Regler"
    rot.mkdir()
    (rot / "e.txt").write_text("Ring meg på 22 33 44 55 når du kan.", encoding="utf-8")
    okt.rot = str(rot)
    okt.js(SPION)
    rens_mappen(okt, str(rot), 1)
    sendt = [m["k"] for m in okt.js("return window.sendt")]
    okt.sjekk("quor_start" in sendt and "quor_finn" not in sendt, f"kommandoene: {sendt}")
    okt.sjekk(merker_i_originalen(okt, "e.txt") == [["22 33 44 55", "Telefon"]], "reglenes funn uten runneren")

# The sessions in order; each starts the harness anew (the first ends it with «Avslutt»).
OKTER = {
    "vilkar": [vilkarene_laser_og_avslutt_lukker],
    "mappe": [mappen_renses_og_leses_tilbake, rett_uten_modell_og_oppdater, ferdigskjermen],
    "motor": [rett_uten_serverprogram, rett_med_falsk_server, rett_med_ekte_server, quor_finner_og_reglene_star_uten],
}

# The sessions a run without names runs.
FORVALG = ["vilkar", "mappe", "motor"]
# Each session's own limit in seconds on a quiet machine, before its harness is taken down.
GRENSER = {"vilkar": 120, "mappe": 480, "motor": 400}

if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    # gammel.py <vuzuv_e2e> [vilkar|mappe|motor …] runs only the sessions named.
    for navn in sys.argv[2:] or FORVALG:
        os.environ["VUZUV_WD_GRENSE"] = str(round(GRENSER[navn] * TIDSFAKTOR))
        kjor(sys.argv[1], OKTER[navn])

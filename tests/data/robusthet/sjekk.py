#!/usr/bin/python3
# Cleans the robustness corpus with `vuzuv rens` and checks every file: a copy
# that its own kind's reader opens (LibreOffice, pdfinfo, Python's email and
# mailbox, PIL, json), or a refusal whose line names the file; no step between
# two progress lines that spends more processor time than the bound; the text
# (or the bytes) unchanged where nothing was hidden. Prints the figures: files,
# cleaned, refused by reason, slowest step.
# The bound is on the processor time of the run's whole process tree, not on
# the clock: a busy machine makes a step wait longer, not work longer, so only
# a step that keeps working without getting anywhere passes it. A step that
# hangs without working is the test's own time limit's.
# Usage: sjekk.py <vuzuv> <kilde> <arbeidsmappe> [grense i prosessorsekunder]
import collections, email, email.policy, json, mailbox, os, subprocess, sys, tempfile, threading, time

vuzuv, kilde, arbeid = sys.argv[1:4]
grense = float(sys.argv[4]) if len(sys.argv) > 4 else 600.0
TIKK = os.sysconf("SC_CLK_TCK")


def prosessortid(rot):
    """Seconds of processor time of `rot` and every process under it, the ended children they waited for included."""
    foreldre, tider = {}, {}
    for navn in os.listdir("/proc"):
        if not navn.isdigit():
            continue
        try:
            with open(f"/proc/{navn}/stat") as f:
                felt = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        foreldre[int(navn)] = int(felt[1])
        tider[int(navn)] = sum(int(x) for x in felt[11:15])
    barn = collections.defaultdict(list)
    for pid, forelder in foreldre.items():
        barn[forelder].append(pid)
    sum_, kø = 0, [rot]
    while kø:
        pid = kø.pop()
        sum_ += tider.get(pid, 0)
        kø.extend(barn.get(pid, []))
    return sum_ / TIKK

ut = os.path.join(arbeid, "ut")
feil = []

os.makedirs(ut, exist_ok=True)
start = time.monotonic()
p = subprocess.Popen([vuzuv, "rens", kilde, "--godta-vilkar", "--uten-prosjekt", "--ut", ut],
                     stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
steg = []  # (processor seconds since the line before, clock seconds since it, the line)
def les_fremdrift():
    sist, sist_cpu = start, 0.0
    for linje in p.stderr:
        nå, cpu = time.monotonic(), prosessortid(p.pid)
        steg.append((cpu - sist_cpu, nå - sist, linje.strip()))
        sist, sist_cpu = nå, cpu
        # Echoed with the times, so a run's log shows where it spent them.
        print(f"{nå - start:7.1f} s {cpu:7.1f} cpu-s  {linje.strip()}", file=sys.stderr, flush=True)
tråd = threading.Thread(target=les_fremdrift)
tråd.start()
stdout = p.stdout.read()
p.wait()
tråd.join()
# Up to the last progress line: the tree is gone by now.
prosessortid_hele = sum(x[0] for x in steg)
totalt = time.monotonic() - start
linjer = [l for l in stdout.splitlines() if l.strip()]
if p.returncode not in (0, 2) or not linjer:
    print(f"vuzuv rens ga kode {p.returncode}: {stdout[-500:]} {steg[-5:]}", file=sys.stderr)
    sys.exit(1)
svar = json.loads(linjer[-1])
kopimappe = svar.get("kopimappe") or ""
rapport = json.load(open(os.path.join(kopimappe, "rapport.json"), encoding="utf-8"))
skjult = {f["kopi"]: f.get("skjult", {}) for f in rapport.get("filer", [])}

kilder = sorted(os.listdir(kilde))
skrevet = {s["kilde"]: s["kopi"] for s in svar.get("skrevet", []) if s.get("kilde")}
nektet = {}
for n in svar.get("ikkeLevert", []) + svar.get("stårIgjen", []):
    if n.get("kilde"):
        nektet[n["kilde"]] = n.get("grunn") or ""
# Copies held back for a whole kind, with the kind in the reason but not the file's name.
for navn in kilder:
    if navn not in skrevet and navn not in nektet:
        feil.append(f"{navn}: verken renset eller avvist med en grunn")

def lo_tekst(stier, mappe):
    """The files as LibreOffice's plain text (Writer), CSV (Calc) or PDF text (Impress has no text export), by name."""
    profil = tempfile.mkdtemp()
    svar = {}
    etter_art = collections.defaultdict(list)
    for s in stier:
        etter_art["csv" if s.endswith((".xlsx", ".xlsm")) else "pdf" if s.endswith((".pptx", ".pptm")) else "txt"].append(s)
    for art, liste in etter_art.items():
        if not liste:
            continue
        subprocess.run(["soffice", "--headless", f"-env:UserInstallation=file://{profil}/p", "--convert-to", art,
                        "--outdir", mappe, *liste], capture_output=True, timeout=1800)
        for s in liste:
            mål = os.path.join(mappe, os.path.splitext(os.path.basename(s))[0] + "." + art)
            if not os.path.exists(mål):
                svar[s] = None
            elif art == "pdf":
                svar[s] = pdftekst(mål)
            else:
                svar[s] = open(mål, encoding="utf-8", errors="replace").read()
    return svar

def pdftekst(sti):
    r = subprocess.run(["pdftotext", "-q", sti, "-"], capture_output=True, timeout=300)
    return r.stdout.decode("utf-8", "replace") if r.returncode == 0 else None

kontor = []
lik_tekst = 0
for navn, kopi in sorted(skrevet.items()):
    sti = os.path.join(kopimappe, kopi)
    kildesti = os.path.join(kilde, navn)
    ext = kopi.rsplit(".", 1)[-1].lower()
    ingenting = not skjult.get(kopi)
    try:
        if ext == "pdf":
            if subprocess.run(["pdfinfo", sti], capture_output=True, timeout=120).returncode != 0:
                feil.append(f"{kopi}: pdfinfo åpner ikke kopien")
            elif ingenting and navn.endswith(".pdf") and pdftekst(sti) != pdftekst(kildesti):
                feil.append(f"{kopi}: teksten er endret, men ingenting ble skjult")
            elif ingenting and navn.endswith(".pdf"):
                lik_tekst += 1
        elif ext in ("docx", "xlsx", "pptx", "docm", "xlsm"):
            kontor.append((navn, kopi))
        elif ext == "eml":
            m = email.message_from_bytes(open(sti, "rb").read(), policy=email.policy.default)
            for del_ in m.walk():
                if not del_.is_multipart():
                    del_.get_payload(decode=True)
        elif ext == "mbox":
            if len(mailbox.mbox(sti)) == 0:
                feil.append(f"{kopi}: postboksen har ingen meldinger")
        elif ext in ("png", "jpg", "jpeg", "tif", "tiff"):
            from PIL import Image
            with Image.open(sti) as b:
                b.load()
        elif ext == "json":
            innhold = open(sti, "rb").read()
            if ingenting and innhold != open(kildesti, "rb").read():
                feil.append(f"{kopi}: endret, men ingenting ble skjult")
            json.loads(innhold.decode("utf-8-sig"))
        elif ext in ("txt", "md", "csv"):
            innhold = open(sti, "rb").read()
            if ingenting and navn.rsplit(".", 1)[-1].lower() == ext:
                # Nothing hidden: the source as it was, in its own encoding.
                if innhold != open(kildesti, "rb").read():
                    feil.append(f"{kopi}: endret, men ingenting ble skjult")
                else:
                    lik_tekst += 1
            else:
                innhold.decode("utf-8-sig")
    except Exception as e:  # the reader's own words say what is wrong
        feil.append(f"{kopi}: åpnes ikke ({type(e).__name__}: {e})")

if kontor:
    mappe = tempfile.mkdtemp()
    kopitekst = lo_tekst([os.path.join(kopimappe, k) for _, k in kontor], os.path.join(mappe, "kopi"))
    kildetekst = lo_tekst([os.path.join(kilde, n) for n, k in kontor if not skjult.get(k)], os.path.join(mappe, "kilde"))
    for navn, kopi in kontor:
        t = kopitekst.get(os.path.join(kopimappe, kopi))
        if t is None:
            feil.append(f"{kopi}: LibreOffice åpner ikke kopien")
        elif not skjult.get(kopi):
            if t != kildetekst.get(os.path.join(kilde, navn)):
                feil.append(f"{kopi}: teksten er endret, men ingenting ble skjult")
            else:
                lik_tekst += 1

grunner = collections.Counter(g for g in nektet.values())
tregest = max(steg, default=(0.0, 0.0, ""))
print(f"filer: {len(kilder)}, renset: {len(skrevet)}, avvist: {len(nektet)}, uendret der ingenting ble skjult: {lik_tekst}")
for g, n in grunner.most_common():
    print(f"  avvist {n}: {g}")
print(f"tregeste steg: {tregest[0]:.1f} prosessorsekunder ({tregest[1]:.1f} s) før «{tregest[2]}»; "
      f"hele kjøringen {totalt:.0f} s, {prosessortid_hele:.0f} prosessorsekunder")
if tregest[0] > grense:
    feil.append(f"et steg brukte {tregest[0]:.0f} prosessorsekunder, over grensen på {grense:.0f}: {tregest[2]}")
for f in feil:
    print("FEIL: " + f, file=sys.stderr)
sys.exit(1 if feil else 0)

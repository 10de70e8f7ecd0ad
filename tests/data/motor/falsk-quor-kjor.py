# A stand-in for the named-entity runner in the host's tests. It records its
# environment in "miljo.json" beside itself and behaves as "oppforsel.json"
# there says:
#   {"klar": "Modellen er klar."}  the first line (absent: that text)
#   {"tom": true}                  exit at once without a line
#   {"stille": true}               never write anything
#   {"slutt_etter_klar": true}     exit right after the first line
#   {"hjelper": true}              leave a helper in the group that ignores SIGTERM
#   {"svar": {"tekst": "linje"}}   the raw answer line for a request text (null: never answer)
# A request text it has no answer for is echoed back as one finding. Every
# request text is appended to "foresporsler.jsonl" beside itself.
import json
import os
import subprocess
import sys
import time

her = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(her, "oppforsel.json")) as f:
    oppforsel = json.load(f)
miljo = [e.decode() for e in open("/proc/self/environ", "rb").read().split(b"\0") if e]
with open(os.path.join(her, "miljo.json"), "w") as f:
    json.dump({"miljo": miljo, "pid": os.getpid(), "pgid": os.getpgid(0)}, f)

if oppforsel.get("tom"):
    sys.exit(0)
if oppforsel.get("stille"):
    time.sleep(300)
if oppforsel.get("hjelper"):
    subprocess.Popen(["/bin/sh", "-c", "trap '' TERM; sleep 300"])
print(oppforsel.get("klar", "Modellen er klar."))
if oppforsel.get("slutt_etter_klar"):
    sys.exit(0)
for linje in sys.stdin:
    if linje.strip() == "stopp":
        break
    tekst = json.loads(linje)["text"]
    with open(os.path.join(her, "foresporsler.jsonl"), "a") as f:
        f.write(json.dumps({"text": tekst}, ensure_ascii=False) + "\n")
    svar = oppforsel.get("svar", {})
    if tekst in svar and svar[tekst] is None:
        time.sleep(300)
    elif tekst in svar:
        print(svar[tekst])
    else:
        print(json.dumps({"funn": [{"type": "ekko", "text": tekst, "score": 0.5}]}))

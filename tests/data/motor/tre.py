#!/usr/bin/python3
# A child with a tree: one helper in its own group, one double-forked into a
# session of its own. Writes "<helper> <escaped>" to the file named first, then
# waits. With "uten-subreaper" it first gives up the subreaper bit it inherited.
import ctypes
import os
import subprocess
import sys
import time

if len(sys.argv) > 2 and sys.argv[2] == "uten-subreaper":
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 0, 0, 0, 0)

hjelper = subprocess.Popen(["/bin/sleep", "300"])
r, w = os.pipe()
if os.fork() == 0:
    os.setsid()
    if os.fork() == 0:
        os.close(r)
        os.write(w, str(os.getpid()).encode())
        os.close(w)
        os.execv("/bin/sleep", ["/bin/sleep", "300"])
    os._exit(0)
os.close(w)
rommet = os.read(r, 64).decode()
os.wait()
with open(sys.argv[1] + ".ny", "w") as f:
    f.write(f"{hjelper.pid} {rommet}")
os.rename(sys.argv[1] + ".ny", sys.argv[1])
time.sleep(300)

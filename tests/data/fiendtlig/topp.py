#!/usr/bin/env python3
"""Runs a program and measures the peak summed memory (RSS) of it and every
process under it while it runs.

    topp.py <fil> <program> [argumenter …]

Its stdout is passed through; the peak in bytes is written to <fil>."""
import os
import re
import subprocess
import sys
import threading
import time


def tre(rot):
    barn, rss = {}, {}
    for p in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{p}/status") as f:
                s = f.read()
        except OSError:
            continue
        forelder = re.search(r"^PPid:\s+(\d+)", s, re.M)
        barn.setdefault(int(forelder.group(1)) if forelder else 0, []).append(int(p))
        m = re.search(r"^VmRSS:\s+(\d+) kB", s, re.M)
        rss[int(p)] = int(m.group(1)) * 1024 if m else 0
    sum_, kø = 0, [rot]
    while kø:
        p = kø.pop()
        sum_ += rss.get(p, 0)
        kø.extend(barn.get(p, []))
    return sum_


def main():
    prosess = subprocess.Popen(sys.argv[2:])
    topp = 0
    while prosess.poll() is None:
        topp = max(topp, tre(prosess.pid))
        time.sleep(0.05)
    with open(sys.argv[1], "w") as f:
        f.write(f"{topp}\n")
    sys.exit(prosess.returncode)


if __name__ == "__main__":
    main()
